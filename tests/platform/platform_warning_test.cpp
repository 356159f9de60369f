// platform_warning_test.cpp - fatal errors reach the handler with their code
// and message, and error and warning boxes say what the tables hold.
#include "platform/platform_warning.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/platform_error.h"
#include "support/headless_platform.h"

namespace {

// Carries a fatal error's code and message out of the handler as an exception, so a test can look
// at them while the program lives on. The other tests either let the error end a child process,
// compare the composed box text directly, or read the boxes back from the headless backend. Across
// them an unknown code falls back to a fixed text instead of failing the lookup.
struct CAUGHT_ERROR {
    int code;
    std::string message;
};

}  // namespace

TEST(PlatformErrors, FatalErrorIsCaughtThroughTheHandler)
{
    const struct {
        int code;
        const char *message;
    } cases[] = {
        {0x13, "Unable to open the window"},
        {0x1025, "Unable to open competition file"},
        {0x7777, "Undefined error encountered"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.code);
        // The handler throws, so control leaves report_platform_error without reaching the code
        // that ends the program. The lambda captures nothing, which lets it serve as a plain
        // function pointer.
        const PLATFORM_ERROR_HANDLER saved = set_platform_error_handler(
            [](int code, const char *message) { throw CAUGHT_ERROR{code, message}; });
        try {
            report_platform_error(entry.code);
            ADD_FAILURE() << "report_platform_error returned";
        } catch (const CAUGHT_ERROR &caught) {
            EXPECT_EQ(caught.code, entry.code);
            EXPECT_EQ(caught.message, entry.message);
        }
        // Restored in each round, after the catch, so that the throwing handler does not stay in
        // place for later tests.
        set_platform_error_handler(saved);
    }
}

TEST(PlatformErrorsDeathTest, UnknownCodeStillEndsTheProgram)
{
    install_headless_platform();
    // The statement runs in a child process, and the pattern is searched for in what that child
    // writes to stderr. Unlike the box text for an unknown code, this output does carry the
    // number, 7777.
    EXPECT_EXIT(report_platform_error(0x7777), testing::ExitedWithCode(EXIT_FAILURE),
                "ERROR: 7777:\nUndefined error encountered\nApplication was unable to continue");
}

TEST(PlatformErrors, BoxTextsFollowTheTables)
{
    // The code is printed as four hex digits, so 0x23 becomes 0023. A space follows the message,
    // and a detail, if there is one, comes after a blank line. Codes without an entry, -1 among
    // them, give the fallback text with no number.
    const struct {
        int code;
        const char *text;
    } cases[] = {
        {0x1, "ERROR: 0001:\nUnable to open screen mode "},
        {0x0, "ERROR: 0000:\nMain window pointer invalid \n\nUnable to create main window"},
        {0x23, "ERROR: 0023:\nUnable to allocate dynamic memory for font \n\nDynamic memory failed to allocate, "
               "this is normally due to a lack of free system memory"},
        {0x1011, "ERROR: 1011:\nUnknown token read from dungeon map config file "},
        {0x1234, "ERROR: Undefined error encountered"},
        {-1, "ERROR: Undefined error encountered"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.code);
        EXPECT_STREQ(platform_error_box_text(entry.code), entry.text);
    }
    // Every entry said to have a detail has one.
    for (int code : {0x0, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x9, 0xB, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x20, 0x22,
                     0x23, 0x26, 0x27, 0x40, 0x41, 0x42, 0x50, 0x51, 0x60, 0x69, 0x6A, 0x6C, 0x73, 0x91, 0x1001,
                     0x1010, 0x1020, 0x1021, 0x1022, 0x1025}) {
        EXPECT_NE(platform_error_detail(code), nullptr) << code;
        EXPECT_NE(platform_error_message(code), nullptr) << code;
    }
    // Code 0x1 has a message but no detail, which is why its box text above ends right after the
    // message and its space.
    EXPECT_EQ(platform_error_detail(0x1), nullptr);
}

TEST(PlatformErrors, ErrorBoxIsAWarningCaptionedError)
{
    HEADLESS_BACKEND *headless = install_headless_platform();
    show_platform_error_box(0x51, "Unable to open sockets");
    // Stops the test here if no box was recorded, since the lines below index the first one.
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    EXPECT_EQ(headless->message_boxes()[0].title_utf8, "Error");
    EXPECT_EQ(headless->message_boxes()[0].text_utf8,
              "ERROR: 0051:\nUnable to open sockets \n\nUnable to open the listen sockets to allow incoming "
              "TCP/IP connections");
    EXPECT_EQ(headless->message_boxes()[0].icon, MESSAGE_BOX_ICON::WARNING);
}

TEST(PlatformWarnings, BoxAppendsTheCallersTextWhereTheEntrySays)
{
    // One backend serves all the cases and its boxes pile up, so each round looks at the last box.
    // A null text must add nothing: code 0x2 then ends at the space after its message. Codes 0x10
    // and 0x20 leave the caller's text out, and 0x99 has no entry at all.
    HEADLESS_BACKEND *headless = install_headless_platform();
    const struct {
        int code;
        const char *text;
        const char *box;
    } cases[] = {
        {0x0, "hello", "WARNING: 0000:\nDEBUG MESSAGE: hello"},
        {0x2, "trace.txt", "WARNING: 0002:\nUnable to open debug file trace.txt"},
        {0x2, nullptr, "WARNING: 0002:\nUnable to open debug file "},
        {0x20, "ignored", "WARNING: 0020:\nScrollbar dimentions are invalid "},
        {0x10, "ignored", "WARNING: 0010:\nToo many colour for a 256 Palette \n\nThere were more that 256 colours "
                          "when tring to save an image, all unsaved colours have been defaulted to palette entry 0"},
        {0x99, "ignored", "WARNING: Undefined warning encountered"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.code);
        EXPECT_EQ(report_platform_warning(entry.code, entry.text), 0);
        ASSERT_FALSE(headless->message_boxes().empty());
        EXPECT_EQ(headless->message_boxes().back().title_utf8, "Warning");
        EXPECT_EQ(headless->message_boxes().back().text_utf8, entry.box);
    }
    EXPECT_STREQ(platform_warning_message(0x21), "Slider bar width is invalid");
    // The lookup itself answers null for a code without an entry; the fallback wording appears
    // only in the box.
    EXPECT_EQ(platform_warning_message(0x22), nullptr);
}
