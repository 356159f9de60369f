// platform_error_test.cpp - fatal errors reach the installed handler and end
// the program; the settings-file error texts carry their detail.
#include "platform/platform_error.h"

#include <gtest/gtest.h>

#include <string>

#include "support/platform_error_catcher.h"

// Checks how errors are reported. Fatal codes go to a replaceable handler, which here records the
// message and throws, so that control returns to the test instead of ending the process; the
// earlier handler is put back because the lambda refers to locals of this test. The default
// handler is run in a death test. Config file errors are kept as state: one call sets code and
// detail, and the text is then read from them.
TEST(PlatformError, HandlerSeesCodeAndMessageThenTheProgramEnds)
{
    int seen_code = -1;
    std::string seen_message;
    PLATFORM_ERROR_CATCHER catcher;
    const PLATFORM_ERROR_HANDLER thrower = set_platform_error_handler(
        [&](int code, const char *message) {
            seen_code = code;
            seen_message = message;
            throw PLATFORM_ERROR_RAISED{code};
        });
    EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by([] { report_platform_error(0x15); }), 0x15);
    EXPECT_EQ(seen_message, "Unable to allocate dynamic memory for data file cache");
    EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by([] { report_platform_error(0x7777); }), 0x7777);
    EXPECT_EQ(seen_message, "Undefined error encountered");
    set_platform_error_handler(thrower);
}

TEST(PlatformErrorDeathTest, DefaultHandlerWritesToStandardErrorAndExits)
{
    // The code is printed as four hex digits, 0xC as 000C. The expected text is a regular
    // expression, hence the escaped parentheses.
    EXPECT_EXIT(report_platform_error(0xC), testing::ExitedWithCode(EXIT_FAILURE),
                "ERROR: 000C:\nPath type constant passed to function FOLDER::set\\(\\) was invalid");
}

TEST(ConfigFileError, TextsFillInTheDetail)
{
    set_config_file_error("width", CONFIG_ERROR_KEY_NOT_FOUND);
    EXPECT_STREQ(config_file_error_text(),
                 "Warning: The requested entry was not found in the config file (width).");
    set_config_file_error("100%s", CONFIG_ERROR_OPEN_FAILED);   // the detail is not a format
    EXPECT_STREQ(config_file_error_text(), "Error: Error trying to open the config file 100%s.");
    // The detail is cut to 1023 characters, and this code's text does not include it.
    set_config_file_error(std::string(2000, 'x').c_str(), 4096);
    EXPECT_EQ(std::string(config_file_error_detail()).size(), 1023u);
    EXPECT_STREQ(config_file_error_text(), "Error: Colour darkening percentage was over 100% or "
                                           "less than -100% which makes no sense.");
    // A null detail is accepted, with known and unknown codes alike.
    set_config_file_error(nullptr, 12345);
    EXPECT_STREQ(config_file_error_text(), "Unknown Error Code");
    set_config_file_error(nullptr, CONFIG_ERROR_NONE);
    EXPECT_STREQ(config_file_error_text(), "No Error");
}
