// platform_options_test.cpp - the "--vond" options print what they promise,
// end or go on as they should, and hand the other arguments on.
#include "platform/platform_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/app_hooks.h"
#include "platform/debug_stream.h"
#include "platform/main_window.h"
#include "platform/platform_streams.h"
#include "support/headless_platform.h"

namespace {

// Feeds command lines to the platform option parser over a headless backend and checks what is
// printed, whether the program goes on, and which arguments are left for it. Most tests go through
// run_options, which returns its findings in this struct; exit_status keeps its -1 unless the
// parser sets it. Debug stream flags outlive a run, so tests that change them use a fixture that
// restores them. The last tests drive platform_main with a recording entry and split argument file
// text directly.
struct OPTIONS_RUN {
    bool goes_on = false;
    int exit_status = -1;
    std::vector<std::string> remaining;
    std::string output;
};

// Runs the options over a command line and, when they go on, collects what
// the application entry would be given.
OPTIONS_RUN run_options(std::vector<std::string> command_line, const char *file_path = nullptr)
{
    // The program path must go in before the pointers below are taken, since inserting moves the
    // strings they point into.
    command_line.insert(command_line.begin(), "/opt/kvrn13/kvrn13");
    std::vector<char *> arguments;
    for (std::string &argument : command_line)
        arguments.push_back(argument.data());
    // The list ends with a null like the one main receives; the count passed on leaves it out.
    arguments.push_back(nullptr);

    OPTIONS_RUN run;
    int count = -1;
    char **vector = nullptr;
    // Each run installs its own backend, so the output collected below belongs to this run alone.
    HEADLESS_BACKEND *headless = install_headless_platform();
    run.goes_on = parse_platform_options_with_file(int(command_line.size()), arguments.data(), file_path,
                                                   &count, &vector, &run.exit_status);
    run.output = headless->console_output();
    if (run.goes_on) {
        // The strings are copied here, so the result does not depend on the parser's vector once
        // release_platform_options has run.
        for (int i = 0; i < count; ++i)
            run.remaining.push_back(vector[i]);
        EXPECT_EQ(vector[count], nullptr);
    }
    release_platform_options();
    return run;
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// Streams are process-wide: put back their flags after a test changes them.
class StreamFlags : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < get_debug_stream_count(); ++i)
            saved.push_back(get_debug_stream(i)->get_flags());
    }
    void TearDown() override
    {
        // The position in saved is the stream's number, as SetUp filled it in that order.
        for (size_t i = 0; i < saved.size(); ++i)
            get_debug_stream(int(i))->set_flags(saved[i]);
    }
    std::vector<uint16_t> saved;
};

// Writes the text in binary mode, so carriage returns and line feeds reach the parser exactly as
// given. fputs stops at a zero byte, so the text cannot contain one. The name is fixed: a second
// call overwrites the first file, and the caller removes it.
std::string write_arguments_file(const char *text)
{
    const std::string path = testing::TempDir() + "vond_args_test.txt";
    FILE *file = std::fopen(path.c_str(), "wb");
    std::fputs(text, file);
    std::fclose(file);
    return path;
}

}  // namespace

TEST(PlatformOptions, PrintingOptionsEndOrGoOn)
{
    // The upper-case entry shows that option names match regardless of case. The -continue forms
    // print and go on, the plain ones print and end.
    const struct {
        const char *option;
        bool goes_on;
        const char *printed;
    } cases[] = {
        {"--vond", false, "usage: /opt/kvrn13/kvrn13 [--vond | --vond-listdebug"},
        {"--vond-varsz", false, "Standard Varible Sizes\n--------------------\n\nINT_S8 = 1 bytes (8 bits)\n"},
        {"--vond-varsz-continue", true, "PTR = 8 bytes (64 bits)\nsize_t = 8 bytes (64 bits)\n\n"},
        {"--vond-info", false, "Running a 64bit application\n\nApp:                     Korvenfield Baseball\n"},
        {"--VOND-INFO-CONTINUE", true, "OS:                      Intel Linux\n"},
        {"--vond-info-continue", true, "Disk 0 Free:"},
        {"--vond-version", false, "Korvenfield Baseball (64 bit) "},
        {"--vond-version-continue", true, "Korvenfield Baseball (64 bit) "},
        {"--vond-listdebug", false, "ID   Name\n--------------------\n\n 0   Default Path Trace\n"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.option);
        const OPTIONS_RUN run = run_options({"first", entry.option, "second"});
        EXPECT_EQ(run.goes_on, entry.goes_on);
        EXPECT_TRUE(contains(run.output, entry.printed)) << run.output;
        if (entry.goes_on) {
            // The option is taken out from between its neighbours, which keep their order.
            EXPECT_EQ(run.remaining, (std::vector<std::string>{"/opt/kvrn13/kvrn13", "first", "second"}));
        } else {
            EXPECT_EQ(run.exit_status, PLATFORM_OPTIONS_EXIT_DONE);
        }
    }
}

TEST(PlatformOptions, ListShowsThePlatformStreamsInOrder)
{
    const OPTIONS_RUN run = run_options({"--vond-listdebug"});
    // The order matters because the number listed is the one --vond-showdebug takes: 2 selects the
    // HTTP Request Trace.
    EXPECT_TRUE(contains(run.output, " 0   Default Path Trace\n 1   Image Class Debug\n 2   HTTP Request Trace\n"
                                     " 3   Translation Debug\n 4   WAV file loading debug\n"
                                     " 5   Sound Manager Debug\n 6   VOND Platform\n 7   VOND Modules\n"
                                     " 8   Shows HTTP protocol debug\n"))
        << run.output;
}

TEST(PlatformOptions, UnknownOptionsEndWithTheUsage)
{
    // A known name with something added, such as --vond-info-later, is still unknown. A stream
    // number that is missing, negative or not a number gets the same error, which quotes the
    // option as it was typed.
    for (const char *option : {"--vondfoo", "--vond-info-later", "--VOND-nothing", "--vond-showdebug=x",
                               "--vond-showdebug=-1", "--vond-showdebug="}) {
        SCOPED_TRACE(option);
        const OPTIONS_RUN run = run_options({option, "later"});
        EXPECT_FALSE(run.goes_on);
        EXPECT_EQ(run.exit_status, PLATFORM_OPTIONS_EXIT_BAD_OPTION);
        EXPECT_TRUE(contains(run.output, std::string("ERROR: Command line option \"") + option + "\" is not known\n\n"))
            << run.output;
    }
    EXPECT_TRUE(contains(run_options({"--vondfoo"}).output, "  --vond-version-continue - show version info"));
}

TEST(PlatformOptions, OtherArgumentsPassUntouched)
{
    // Near misses of the prefix: one dash, one letter short, and the prefix in the middle of a
    // word. An argument has to begin with --vond to be taken as an option.
    const OPTIONS_RUN run = run_options({"-vond", "--von", "trace_mode", "x--vond"});
    EXPECT_TRUE(run.goes_on);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.remaining,
              (std::vector<std::string>{"/opt/kvrn13/kvrn13", "-vond", "--von", "trace_mode", "x--vond"}));
}

TEST_F(StreamFlags, ShowDebugTurnsOneStreamOn)
{
    DEBUG_STREAM *stream = platform_debug_stream(PLATFORM_STREAM::HTTP_REQUEST_TRACE);
    ASSERT_EQ(stream, get_debug_stream(2));
    // Both streams start with no flags, so the checks below can tell that stream 2 was switched on
    // and its neighbour left alone.
    stream->set_flags(0);
    get_debug_stream(3)->set_flags(0);
    const OPTIONS_RUN run = run_options({"--vond-showdebug=2", "next"});
    EXPECT_TRUE(run.goes_on);
    EXPECT_EQ(run.output, "Enabling debug channel 2\n");
    EXPECT_EQ(stream->get_flags(), DEBUG_TO_CONSOLE);
    EXPECT_EQ(get_debug_stream(3)->get_flags(), 0);
    EXPECT_EQ(run.remaining, (std::vector<std::string>{"/opt/kvrn13/kvrn13", "next"}));

    // Its lines now reach the console, without any settings file.
    HEADLESS_BACKEND *headless = install_headless_platform();
    // The flag set by the run above is still in place, though the backend is a new one with an
    // empty console.
    write_debug_stream("tools", stream, 12, "hello", true);
    EXPECT_EQ(headless->console_output(), "hello\n");
}

TEST_F(StreamFlags, ShowDebugOfAMissingStreamEnds)
{
    const OPTIONS_RUN run = run_options({"--vond-showdebug=250"});
    EXPECT_FALSE(run.goes_on);
    EXPECT_EQ(run.exit_status, PLATFORM_OPTIONS_EXIT_BAD_OPTION);
    // 250 is a well-formed number, so the enabling line is printed before the lookup fails;
    // --vond-showdebug=x is rejected as an unknown option instead.
    EXPECT_EQ(run.output, "Enabling debug channel 250\nERROR: Stream 250 was not found\n\n");
}

TEST_F(StreamFlags, ArgumentsFileAddsOptionsAndArguments)
{
    for (int i = 0; i < get_debug_stream_count(); ++i)
        get_debug_stream(i)->set_flags(0);
    // The text has a byte order mark, CRLF and LF line ends, an empty line, a line of spaces and a
    // last line without an end. Three arguments come out of it: the option, from_file and last.
    const std::string path = write_arguments_file("\xEF\xBB\xBF--vond-showdebug=all\r\n\r\nfrom_file\n  \nlast");
    const OPTIONS_RUN run = run_options({"from_line"}, path.c_str());
    EXPECT_TRUE(run.goes_on);
    EXPECT_TRUE(contains(run.output, "Enabling all "));
    for (int i = 0; i < get_debug_stream_count(); ++i)
        EXPECT_EQ(get_debug_stream(i)->get_flags(), DEBUG_TO_CONSOLE) << i;
    // Arguments from the file follow those of the command line, and the option in the file is
    // consumed like a typed one.
    EXPECT_EQ(run.remaining,
              (std::vector<std::string>{"/opt/kvrn13/kvrn13", "from_line", "from_file", "last"}));
    std::remove(path.c_str());
}

TEST(PlatformOptions, MissingArgumentsFileIsNoError)
{
    const std::string path = testing::TempDir() + "no_such_vond_args.txt";
    const OPTIONS_RUN run = run_options({"a"}, path.c_str());
    EXPECT_TRUE(run.goes_on);
    EXPECT_EQ(run.remaining, (std::vector<std::string>{"/opt/kvrn13/kvrn13", "a"}));
}

TEST(PlatformOptions, ClosingCallWithoutArguments)
{
    int count = 5;
    // Any non-null address will do here: count starts at 5 and vector non-null so that the 0 and
    // null below prove that the call wrote both.
    char **vector = reinterpret_cast<char **>(&count);
    EXPECT_TRUE(parse_platform_options(0, nullptr, &count, &vector, nullptr));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(vector, nullptr);
}

namespace {

std::vector<std::string> entry_arguments;
int entry_calls = 0;

// Copies the arguments into the globals above, where the test reads them after platform_main has
// returned.
void recording_entry(int count, char **arguments)
{
    ++entry_calls;
    entry_arguments.assign(arguments, arguments + count);
}

}  // namespace

TEST(PlatformOptions, EntryRunsOnlyWhenTheOptionsGoOn)
{
    const struct {
        const char *option;
        int entry_calls;
        int exit_status;
    } cases[] = {
        {"--vond-info-continue", 1, 0}, {"--vond-version-continue", 1, 0}, {"--vond-varsz-continue", 1, 0},
        {"--vond-info", 0, 0}, {"--vond-listdebug", 0, 0}, {"--vond-bad", 0, PLATFORM_OPTIONS_EXIT_BAD_OPTION},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.option);
        HEADLESS_BACKEND *headless = install_headless_platform();
        app_entry = recording_entry;
        // The count is shared by the cases, so it starts again from zero for each.
        entry_calls = 0;
        // Strings rather than literals, because the argument array needs pointers to writable
        // characters.
        std::string program = "kvrn13";
        std::string option = entry.option;
        std::string other = "league_name=x";
        char *arguments[] = {program.data(), option.data(), other.data(), nullptr};
        EXPECT_EQ(platform_main(3, arguments), entry.exit_status);
        EXPECT_EQ(entry_calls, entry.entry_calls);
        EXPECT_FALSE(headless->console_output().empty());
        if (entry.entry_calls) {
            // The size is asserted first, so that the indexing below cannot run past the end when
            // an argument is missing.
            ASSERT_EQ(entry_arguments.size(), 2u);
            // The entry gets the program path as its first argument, and the platform option is
            // gone from between it and the other one.
            EXPECT_EQ(entry_arguments[0], program_path());
            EXPECT_EQ(entry_arguments[1], "league_name=x");
        }
    }
    install_headless_platform();
}

TEST(ArgumentLines, DamageStopsTheReadingAndKeepsWhatCameBefore)
{
    const std::string too_long(ARGUMENT_LINE_LIMIT + 1, 'x');
    // The zero byte case passes its length, 7, because a plain literal would end at the zero. The
    // byte order mark is a separate literal so that the following a is not read as part of its hex
    // escape. Blanks are trimmed at the end of a line but kept at its start, and a line of exactly
    // the limit is accepted while one character more is damage.
    const struct {
        std::string text;
        bool is_whole;
        std::vector<std::string> lines;
    } cases[] = {
        {"", true, {}},
        {"\xEF\xBB\xBF" "a\r\nb", true, {"a", "b"}},
        {"a \t\n\n\r\n b\n", true, {"a", " b"}},
        {std::string("a\nb\0c\nd", 7), false, {"a"}},
        {"a\n" + too_long + "\nb", false, {"a"}},
        {std::string(ARGUMENT_LINE_LIMIT, 'y'), true, {std::string(ARGUMENT_LINE_LIMIT, 'y')}},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.text.substr(0, 20));
        std::vector<std::string> lines;
        EXPECT_EQ(split_argument_lines(entry.text.data(), entry.text.size(), &lines), entry.is_whole);
        EXPECT_EQ(lines, entry.lines);
    }
    std::string many;
    // The loop runs one past the limit, so there is one line too many: splitting reports failure
    // but keeps the lines up to the limit.
    for (int i = 0; i <= ARGUMENT_LINE_COUNT_LIMIT; ++i)
        many += "z\n";
    std::vector<std::string> lines;
    EXPECT_FALSE(split_argument_lines(many.data(), many.size(), &lines));
    EXPECT_EQ(lines.size(), size_t(ARGUMENT_LINE_COUNT_LIMIT));
}
