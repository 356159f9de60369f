// debug_stream_test.cpp - streams write what their flags ask for, where they
// ask for it, and the registry keeps its order as streams come and go.
#include "platform/debug_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <regex>
#include <string>

#include "platform/folder.h"
#include "platform/platform_error.h"
#include "platform/platform_streams.h"
#include "support/headless_platform.h"
#include "support/test_home.h"

namespace {

// Sends one line through the stream and returns all that reached the console. The loop in
// ConsolePrefixesFollowTheFlags matches the whole result on every pass, so each install has to
// hand back a console with nothing in it.
std::string console_of(DEBUG_STREAM *stream, const char *source, int line, const char *text, bool newline)
{
    HEADLESS_BACKEND *headless = install_headless_platform();
    write_debug_stream(source, stream, line, text, newline);
    // None of the flag sets used with this helper include DEBUG_TO_POPUP, so a message box here is
    // output on the wrong channel.
    EXPECT_TRUE(headless->message_boxes().empty());
    return headless->console_output();
}

}  // namespace

// With no settings file for its name a stream starts from defaults: no flags, the name plus ".txt"
// as its file, and a rolling limit of 100.
TEST(DebugStream, SilentWithoutSettings)
{
    DEBUG_STREAM stream("no settings stream");
    EXPECT_EQ(stream.get_flags(), 0);
    EXPECT_FALSE(stream.is_on());
    EXPECT_STREQ(stream.get_file_name(), "no settings stream.txt");
    EXPECT_EQ(stream.get_rolling_limit(), 100);
    // With flags 0 even the requested newline is dropped, so the result is empty and not "\n".
    EXPECT_EQ(console_of(&stream, "a.cpp", 3, "nothing", true), "");
}

// Prefixes come in a fixed order whatever order the flags are written in: name, time, location,
// then the text. A null source drops the whole location, line number included, although
// DEBUG_CODE_LOCATION is set.
TEST(DebugStream, ConsolePrefixesFollowTheFlags)
{
    DEBUG_STREAM stream("prefix stream");
    const struct {
        uint16_t flags;
        const char *source;
        bool newline;
        // Parentheses, dots and backslashes of the output must be escaped here; the fourth case
        // stands for the printed text (.\core\tools,42).
        const char *expected;   // a regular expression
    } cases[] = {
        {DEBUG_TO_CONSOLE, "tools", true, "text\n"},
        {DEBUG_TO_CONSOLE, "tools", false, "text"},
        {DEBUG_TO_CONSOLE | DEBUG_STREAM_NAME, "tools", true, "<prefix stream>: text\n"},
        {DEBUG_TO_CONSOLE | DEBUG_CODE_LOCATION, ".\\core\\tools", true, "\\(\\.\\\\core\\\\tools,42\\) text\n"},
        {DEBUG_TO_CONSOLE | DEBUG_CODE_LOCATION, nullptr, true, "text\n"},
        {DEBUG_TO_CONSOLE | DEBUG_STREAM_NAME | DEBUG_TIME_STAMP | DEBUG_CODE_LOCATION, "tools", true,
         "<prefix stream>: [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} GMT \\(tools,42\\) text\n"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.expected);
        stream.set_flags(entry.flags);
        const std::string printed = console_of(&stream, entry.source, 42, "text", entry.newline);
        // regex_match has to consume the whole string, so a stray prefix or a missing or doubled
        // newline fails the case.
        EXPECT_TRUE(std::regex_match(printed, std::regex(entry.expected))) << printed;
    }
}

// The box title already carries the stream name, so DEBUG_STREAM_NAME adds nothing to the text,
// while the code location is still put in front. The newline asked for does not reach the box
// either.
TEST(DebugStream, PopupShowsTheLineWithoutTheNamePrefix)
{
    DEBUG_STREAM stream("popup stream");
    stream.set_flags(DEBUG_TO_POPUP | DEBUG_STREAM_NAME | DEBUG_CODE_LOCATION);
    HEADLESS_BACKEND *headless = install_headless_platform();
    write_debug_stream("src", &stream, 7, "boxed", true);
    EXPECT_EQ(headless->console_output(), "");
    // An ASSERT, because the lines below index the first box and would read past an empty vector.
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    EXPECT_EQ(headless->message_boxes()[0].title_utf8, "popup stream");
    EXPECT_EQ(headless->message_boxes()[0].text_utf8, "(src,7) boxed");
    EXPECT_EQ(headless->message_boxes()[0].icon, MESSAGE_BOX_ICON::WARNING);
}

// The printf form passes on neither a newline nor a source. The two texts therefore run together,
// and DEBUG_CODE_LOCATION prints nothing, as with a null source above.
TEST(DebugStream, PrintfFormatsAndBoundsItsText)
{
    DEBUG_STREAM stream("printf stream");
    stream.set_flags(DEBUG_TO_CONSOLE | DEBUG_CODE_LOCATION);
    HEADLESS_BACKEND *headless = install_headless_platform();
    debug_stream_printf(&stream, "%d-%s", 12, "ab");
    // 5000 characters are cut to 2047, so the console ends up with 5 + 2047 characters. The null
    // stream on the next line adds none and must not crash.
    debug_stream_printf(&stream, "%s", std::string(5000, 'x').c_str());
    debug_stream_printf(nullptr, "%s", "ignored");
    EXPECT_EQ(headless->console_output(), "12-ab" + std::string(2047, 'x'));
}

TEST(DebugStream, RegistryKeepsOrderAsStreamsComeAndGo)
{
    // The platform's own streams are registered already, so the test works with positions relative
    // to this count. It holds as long as no other test leaves a stream alive.
    const int platform_count = get_debug_stream_count();
    ASSERT_GE(platform_count, PLATFORM_STREAM_COUNT);
    // These positions pin the registration order of the platform streams; inserting one before
    // index 8 breaks the check.
    EXPECT_STREQ(get_debug_stream(0)->get_name(), "Default Path Trace");
    EXPECT_STREQ(get_debug_stream(8)->get_name(), "Shows HTTP protocol debug");
    EXPECT_EQ(platform_debug_stream(PLATFORM_STREAM::VOND_PLATFORM), find_debug_stream("VOND Platform"));
    EXPECT_EQ(get_debug_stream(-1), nullptr);

    auto first = std::make_unique<DEBUG_STREAM>("first extra");
    // A null name is replaced by a generated one. Just its first 15 characters, "Debug Stream 0x",
    // are compared below, as the rest is not fixed.
    auto second = std::make_unique<DEBUG_STREAM>(nullptr);
    EXPECT_EQ(get_debug_stream(platform_count), first.get());
    EXPECT_EQ(get_debug_stream(platform_count + 1), second.get());
    EXPECT_EQ(std::strncmp(second->get_name(), "Debug Stream 0x", 15), 0) << second->get_name();

    // Destroying a stream unregisters it and closes the gap: the second moves from platform_count
    // + 1 to platform_count, and its old position answers null.
    first.reset();   // the later stream moves down
    EXPECT_EQ(get_debug_stream(platform_count), second.get());
    EXPECT_EQ(get_debug_stream(platform_count + 1), nullptr);
    second.reset();
    EXPECT_EQ(get_debug_stream_count(), platform_count);
}

namespace {

// write_settings opens a file here before any stream has written, so the folder must exist once
// set_path returns.
FOLDER debug_folder()
{
    FOLDER folder;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function returning FOLDER.
    EXPECT_TRUE(folder.set_path("$USERPREFS/debug", true));
    return folder;
}

// Reads the file byte for byte. An absent file gives "(missing)", so the tests can tell it from an
// empty one.
std::string debug_stream_file_text(const FOLDER &folder, const char *name)
{
    FILE *file = folder.open_file("rb", name);
    if (!file)
        return "(missing)";
    std::string text;
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    std::fclose(file);
    return text;
}

void write_lines(DEBUG_STREAM *stream, int first, int last)
{
    for (int line = first; line <= last; ++line)
        write_debug_stream(nullptr, stream, 0, ("line " + std::to_string(line)).c_str(), true);
}

// Drops a settings file for a stream, as a user switching tracing on does.
void write_settings(const char *stream_name, const std::string &entries)
{
    // Call this before constructing the DEBUG_STREAM, since the tests find the settings in force
    // as soon as the constructor returns. "wb" replaces what an earlier call wrote for the same
    // stream.
    const FOLDER folder = debug_folder();
    FILE *file = folder.open_file("wb", (std::string(stream_name) + "_release.cfg").c_str());
    ASSERT_NE(file, nullptr);
    std::fputs(entries.c_str(), file);
    std::fclose(file);
}

class DebugStreamFile : public TestHomeFixture {};

}  // namespace

TEST_F(DebugStreamFile, RollingBackupKeepsTheLastFullFile)
{
    // In a settings file a key stands on its own line with its value on the next one after a tab,
    // and a line starting with # is skipped.
    write_settings("rolling", "# rolls every three lines\nwrite_to_file\n\t1\nfile_rolling_backup\n\t1\n"
                              "file_rolling_limit\n\t3\n");
    DEBUG_STREAM stream("rolling");
    ASSERT_EQ(stream.get_flags(), DEBUG_TO_FILE | DEBUG_ROLLING_BACKUP);
    ASSERT_EQ(stream.get_rolling_limit(), 3);
    const FOLDER folder = debug_folder();

    // Three lines fill the file to its limit without rolling it; the roll waits for the write that
    // would exceed the limit, so no backup exists yet.
    write_lines(&stream, 1, 3);
    EXPECT_EQ(debug_stream_file_text(folder, "rolling.txt"), "line 1\nline 2\nline 3\n");
    EXPECT_EQ(debug_stream_file_text(folder, "rolling.txt.bak"), "(missing)");

    write_lines(&stream, 4, 4);   // the 4th line starts a new file
    EXPECT_EQ(debug_stream_file_text(folder, "rolling.txt"), "line 4\n");
    EXPECT_EQ(debug_stream_file_text(folder, "rolling.txt.bak"), "line 1\nline 2\nline 3\n");

    write_lines(&stream, 5, 7);   // the 7th replaces the backup
    EXPECT_EQ(debug_stream_file_text(folder, "rolling.txt"), "line 7\n");
    EXPECT_EQ(debug_stream_file_text(folder, "rolling.txt.bak"), "line 4\nline 5\nline 6\n");
}

TEST_F(DebugStreamFile, TruncatesOnlyOnTheFirstWriteOfARun)
{
    const FOLDER folder = debug_folder();
    FILE *old = folder.open_file("wb", "truncating.txt");
    std::fputs("from an earlier run\n", old);
    std::fclose(old);

    // Both passes write the same file. The second finds the first one's text there and must
    // truncate it again, or the lines would appear twice.
    for (uint16_t keep_open : {uint16_t(0), DEBUG_KEEP_FILE_OPEN}) {
        SCOPED_TRACE(keep_open);
        // A new object counts as a new run: its first write truncates and its later ones append.
        DEBUG_STREAM stream("truncating");
        stream.set_flags(uint16_t(DEBUG_TO_FILE | DEBUG_TRUNCATE_FIRST | keep_open));
        write_lines(&stream, 1, 2);
        write_debug_stream(nullptr, &stream, 0, "no newline", false);
        write_lines(&stream, 3, 3);
        // Checked while the stream is alive, so the text cannot owe its place on disk to the
        // destructor closing the file.
        if (keep_open) {   // written out although still open
            EXPECT_EQ(debug_stream_file_text(folder, "truncating.txt"), "line 1\nline 2\nno newlineline 3\n");
        }
    }
    EXPECT_EQ(debug_stream_file_text(folder, "truncating.txt"), "line 1\nline 2\nno newlineline 3\n");

    // Without truncation a new run appends.
    DEBUG_STREAM stream("truncating");
    stream.set_flags(DEBUG_TO_FILE);
    write_lines(&stream, 4, 4);
    EXPECT_EQ(debug_stream_file_text(folder, "truncating.txt"), "line 1\nline 2\nno newlineline 3\nline 4\n");
}

// The header is written once, ahead of the first line, while the name, time and location prefixes
// repeat on both lines. The byte E9 of the name becomes C3 A9 in the file's text.
TEST_F(DebugStreamFile, HeaderAndStampsOnEveryLine)
{
    DEBUG_STREAM stream("stamped \xE9");   // a Latin-1 name: the file holds UTF-8
    stream.set_flags(DEBUG_TO_FILE | DEBUG_FILE_HEADER | DEBUG_STREAM_NAME | DEBUG_CODE_LOCATION |
                     DEBUG_TIME_STAMP);
    write_debug_stream("tools", &stream, 9, "first", true);
    write_debug_stream("tools", &stream, 10, "second", true);
    const std::string date = "[A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} GMT";
    const std::string expected = "======================================\n> Debug stream: stamped \xC3\xA9\n"
                                 "> Written: " + date + "\n\n"
                                 "<stamped \xC3\xA9>: " + date + " \\(tools,9\\) first\n"
                                 "<stamped \xC3\xA9>: " + date + " \\(tools,10\\) second\n";
    const std::string text = debug_stream_file_text(debug_folder(), "stamped \xE9.txt");
    EXPECT_TRUE(std::regex_match(text, std::regex(expected))) << text;
}

// Keys left out keep their defaults. "disabled" set to 1 outweighs the other switches and leaves
// flags 0, "trigger_breakpoint" is read without setting a flag, and a limit of -5 is raised to 1.
TEST_F(DebugStreamFile, SettingsFileSetsTheFlags)
{
    const struct {
        const char *settings;
        uint16_t flags;
        const char *file_name;
        int16_t rolling_limit;
    } cases[] = {
        {"write_to_console\n\t1\nwrite_stream_name\n\t1\nwrite_code_location\n\t0\n",
         DEBUG_TO_CONSOLE | DEBUG_STREAM_NAME, "configured.txt", 100},
        {"filename\n\ttrace.log\nwrite_to_file\n\t1\nkeep_file_open\n\t1\ntruncate_file_on_first_write\n\t1\n"
         "write_file_header\n\t1\nwrite_to_popup_dialog\n\t1\nfile_rolling_limit\n\t20\n",
         DEBUG_TO_FILE | DEBUG_KEEP_FILE_OPEN | DEBUG_TRUNCATE_FIRST | DEBUG_FILE_HEADER | DEBUG_TO_POPUP,
         "trace.log", 20},
        {"disabled\n\t1\nwrite_to_console\n\t1\n", 0, "configured.txt", 100},
        {"disabled\n\t0\nwrite_to_console\n\t1\ntrigger_breakpoint\n\t1\n", DEBUG_TO_CONSOLE,
         "configured.txt", 100},
        // A file name that leaves the debug folder is not taken.
        {"filename\n\t../../escaped.txt\nwrite_to_file\n\t1\n", DEBUG_TO_FILE, "configured.txt", 100},
        {"file_rolling_limit\n\t-5\n", 0, "configured.txt", 1},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.settings);
        write_settings("configured", entry.settings);
        // Clears the shared error code first, so that the last check of the pass sees what
        // constructing the stream did to it.
        set_config_file_error("before", CONFIG_ERROR_NONE);
        DEBUG_STREAM stream("configured");
        EXPECT_EQ(stream.get_flags(), entry.flags);
        EXPECT_STREQ(stream.get_file_name(), entry.file_name);
        EXPECT_EQ(stream.get_rolling_limit(), entry.rolling_limit);
        // Keys a settings file leaves out are no error of anyone else's.
        EXPECT_EQ(config_file_error_code(), CONFIG_ERROR_NONE);
    }
}

TEST_F(DebugStreamFile, SettingsSavedAtTheEndComeBack)
{
    {
        // The settings are written when this stream is destroyed, because DEBUG_SAVE_SETTINGS is
        // set; the inner block ends its life before the file is read.
        DEBUG_STREAM stream("saved");
        stream.set_flags(DEBUG_TO_FILE | DEBUG_CODE_LOCATION | DEBUG_BREAKPOINT | DEBUG_SAVE_SETTINGS);
        stream.set_rolling_limit(42);
    }
    const std::string saved = debug_stream_file_text(debug_folder(), "saved_release.cfg");
    EXPECT_NE(saved.find("disabled"), std::string::npos) << saved;
    EXPECT_NE(saved.find("trigger_breakpoint"), std::string::npos) << saved;

    DEBUG_STREAM stream("saved");
    // Of the four flags set above two come back. DEBUG_BREAKPOINT does not, although its key is in
    // the file, and neither does DEBUG_SAVE_SETTINGS.
    EXPECT_EQ(stream.get_flags(), DEBUG_TO_FILE | DEBUG_CODE_LOCATION);
    EXPECT_EQ(stream.get_rolling_limit(), 42);
    EXPECT_STREQ(stream.get_file_name(), "saved.txt");
}
