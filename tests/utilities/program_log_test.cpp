// program_log_test.cpp - log and trace line formats, the switches, the
// pending text, and the error routines with their boxes.
#include "utilities/program_log.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "support/file_contents.h"
#include "support/test_home.h"

namespace {

struct BOX {
    MESSAGE_BOX_KIND kind;
    std::string title;
    std::string text;
};

std::vector<BOX> boxes;

void capture_box(MESSAGE_BOX_KIND kind, const char *title, const char *text, const char *)
{
    boxes.push_back({kind, title, text});
}

const std::string STAMP = R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})";

// Every test in a home of its own: a log file started here, with whatever
// earlier tests left pending, stays out of the installed data.
class ProgramLog : public TestHomeFixture {
protected:
    void SetUp() override
    {
        boxes.clear();
        set_message_box_presenter(capture_box);
        set_log_server_mode(false);
    }

    void TearDown() override
    {
        // Starting a silent log empties whatever a test left pending.
        init_program_log({});
        shutdown_program_log();
        set_message_box_presenter(nullptr);
        set_log_server_mode(false);
    }

    // Starts the log and points the chosen stream at the console, where the
    // test can read it.
    void start(bool logging, bool storyline)
    {
        init_program_log({logging, storyline});
        if (logging)
            get_log_stream()->set_flags(DEBUG_TO_CONSOLE);
        if (storyline)
            get_storyline_trace_stream()->set_flags(DEBUG_TO_CONSOLE);
    }

    template <typename ACTION> static std::string console_of(ACTION action)
    {
        testing::internal::CaptureStdout();
        action();
        return testing::internal::GetCapturedStdout();
    }
};

} // namespace

TEST_F(ProgramLog, LineCarriesLocalTimeTagAndMessage)
{
    CALENDAR_DATE moment;
    moment.set_date_time(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(5), 9, 5, 7);
    VOND_STRING line;
    format_log_line(&line, moment, "TEAM::save", "saved 3 files");
    EXPECT_STREQ(line.c_str(), "2012-01-05 09:05:07 TEAM::save: saved 3 files");

    start(true, false);
    const std::string out = console_of([] { add_to_log_file("TEAM::save", "saved"); });
    EXPECT_TRUE(std::regex_match(out, std::regex(STAMP + " TEAM::save: saved\n"))) << out;
}

TEST_F(ProgramLog, SwitchesComeFromTheCommandLine)
{
    char program[] = "kvrn13", trace[] = "-tracemode", storyline[] = "storyline_trace_mode=1",
         other[] = "trace";
    char *both[] = {program, trace, storyline};
    const PROGRAM_LOG_SWITCHES on = log_switches_from_command_line(3, both);
    EXPECT_TRUE(on.logging);
    EXPECT_TRUE(on.storyline_trace);
    char *neither[] = {program, other};
    const PROGRAM_LOG_SWITCHES off = log_switches_from_command_line(2, neither);
    EXPECT_FALSE(off.logging);
    EXPECT_FALSE(off.storyline_trace);
}

TEST_F(ProgramLog, StreamsWriteTheirFileOnlyWhileSwitchedOn)
{
    init_program_log({true, false});
    ASSERT_NE(get_log_stream(), nullptr);
    EXPECT_STREQ(get_log_stream()->get_name(), "kvrn_trace");
    EXPECT_STREQ(get_log_stream()->get_file_name(), "kvrn_trace.txt");
    EXPECT_EQ(get_log_stream()->get_flags(), DEBUG_TO_FILE | DEBUG_TRUNCATE_FIRST);
    EXPECT_STREQ(get_storyline_trace_stream()->get_name(), "storyline_trace");
    EXPECT_EQ(get_storyline_trace_stream()->get_flags(), 0);
    set_logging_switch(false);
    EXPECT_EQ(get_log_stream()->get_flags(), 0);
    EXPECT_FALSE(is_logging_on());
    set_logging_switch(true);
    EXPECT_EQ(get_log_stream()->get_flags(), DEBUG_TO_FILE | DEBUG_TRUNCATE_FIRST);
    shutdown_program_log();
    EXPECT_EQ(get_log_stream(), nullptr);
}

TEST_F(ProgramLog, MissingParametersShowABoxEvenWithLoggingOff)
{
    init_program_log({false, false});
    add_to_log_file(nullptr, "message");
    add_to_log_file("tag", nullptr, true);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].kind, MESSAGE_BOX_KIND::SYSTEM_ERROR);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].text, "add_to_log_file - missing parameter!");

    sl_trace(nullptr, nullptr, nullptr);   // storyline trace off: returns first
    EXPECT_EQ(boxes.size(), 2u);
    set_storyline_trace_switch(true);
    sl_trace(nullptr, "tag", nullptr);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].text, "sl_trace - missing parameter!");
}

TEST_F(ProgramLog, ForcedLinesNeedAStreamThatWrites)
{
    shutdown_program_log();
    init_program_log({});   // empties the pending text
    shutdown_program_log();

    // No stream yet: unforced lines with logging off are dropped, forced ones kept.
    add_to_log_file("early", "dropped");
    add_to_log_file("early", "kept", true);
    const std::string pending = get_pending_log_text().c_str();
    EXPECT_TRUE(std::regex_match(pending, std::regex(STAMP + " early: kept\n"))) << pending;

    // The start-up writes the pending text as one entry and empties it.
    init_program_log({false, false});
    EXPECT_STREQ(get_pending_log_text().c_str(), "");

    // With logging off the log stream is silent: a forced line goes nowhere.
    const std::string out = console_of([] { add_to_log_file("late", "forced", true); });
    EXPECT_EQ(out, "");
    EXPECT_STREQ(get_pending_log_text().c_str(), "");
}

// With no stream ever opened (headless runs) the pending text stops at its
// limit, with one note in place of what was left out, and starts again
// empty once the log has taken it.
TEST_F(ProgramLog, PendingTextStopsAtItsLimit)
{
    shutdown_program_log();
    init_program_log({});
    shutdown_program_log();
    const std::string line(999, 'x');
    for (int i = 0; i < 2000; ++i)
        append_to_pending_log_text((line + "\n").c_str());
    const std::string pending = get_pending_log_text().c_str();
    EXPECT_LE(pending.size(), size_t{1} << 20);
    EXPECT_GT(pending.size(), (size_t{1} << 20) - 2000);
    EXPECT_EQ(pending.size(), static_cast<size_t>(get_pending_log_text().length()));
    const std::string note = "(later lines were left out: the text kept before the log opened was full)\n";
    ASSERT_GT(pending.size(), note.size());
    EXPECT_EQ(pending.substr(pending.size() - note.size()), note);
    EXPECT_EQ(pending.find(note), pending.size() - note.size());
    EXPECT_EQ(pending.substr(0, 1000), line + "\n");

    init_program_log({});
    shutdown_program_log();
    append_to_pending_log_text("after\n");
    EXPECT_STREQ(get_pending_log_text().c_str(), "after\n");
}

TEST_F(ProgramLog, StorylineTraceLines)
{
    start(false, true);
    CALENDAR_DATE game_date;
    game_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2012), CALENDAR_DAY(2));
    EXPECT_EQ(console_of([] { sl_trace(nullptr, "rivalry", "started"); }), "rivalry - started\n");
    EXPECT_EQ(console_of([&] { sl_trace(&game_date, "rivalry", "ended"); }),
              "2012-04-02 rivalry - ended\n");
    set_storyline_trace_switch(false);
    EXPECT_EQ(console_of([] { sl_trace(nullptr, "rivalry", "quiet"); }), "");
}

TEST_F(ProgramLog, ErrorRoutinesLogAndShow)
{
    start(true, false);
    std::string out = console_of([] { silent_error_msg("Roster file damaged", ""); });
    EXPECT_TRUE(std::regex_match(out, std::regex(STAMP + " ERROR: Roster file damaged\n"))) << out;
    out = console_of([] { silent_error_msg("Roster file damaged", "roster.dat"); });
    EXPECT_TRUE(std::regex_match(
        out, std::regex(STAMP + " ERROR: Roster file damaged\n" + STAMP + " Data: roster.dat\n")))
        << out;
    EXPECT_TRUE(boxes.empty());

    out = console_of([] { visible_error_msg("League could not be saved"); });
    EXPECT_TRUE(std::regex_match(out, std::regex(STAMP + " ERROR: League could not be saved\n" + STAMP
                                                 + " error_msgbox: League could not be saved\n")))
        << out;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, MESSAGE_BOX_KIND::ERROR);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].text, "League could not be saved");

    boxes.clear();
    console_of([] { visible_error_msg(nullptr); });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Error, visible_error_msg called with invalid parameter");
    EXPECT_EQ(boxes[1].text, "add_to_log_file - missing parameter!");
    EXPECT_EQ(boxes[2].text, "error_msgbox() called with invalid parameters!");

    // Server mode shows no boxes; the error line is still logged.
    boxes.clear();
    set_log_server_mode(true);
    out = console_of([] { visible_error_msg("Job failed"); });
    EXPECT_TRUE(std::regex_match(out, std::regex(STAMP + " ERROR: Job failed\n"))) << out;
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ProgramLog, ConsoleEchoPrintsTheMessageAsItStands)
{
    start(true, false);
    EXPECT_EQ(console_of([] { write_console_and_log("50% done"); }), "50% done");
    set_logging_switch(false);
    EXPECT_EQ(console_of([] { write_console_and_log("quiet"); }), "");
    set_log_server_mode(true);
    EXPECT_EQ(console_of([] { write_console_and_log("100% sure\n"); }), "100% sure\n");
}

TEST_F(ProgramLog, InfoAndSystemMessagesFormatTheirText)
{
    show_info_message("%d teams loaded", 30);
    show_system_error_message("%s is missing", "skin.bin");
    show_system_error_message(nullptr);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].kind, MESSAGE_BOX_KIND::INFO);
    EXPECT_EQ(boxes[0].title, "Info");
    EXPECT_EQ(boxes[0].text, "30 teams loaded");
    EXPECT_EQ(boxes[1].text, "skin.bin is missing");
}

TEST_F(ProgramLog, StandInBoxesGoToStandardErrorAndTheLog)
{
    set_message_box_presenter(nullptr);
    start(true, false);
    testing::internal::CaptureStderr();
    const std::string out = console_of([] { show_info_message("Season %d starts", 2012); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Info: Season 2012 starts\n");
    EXPECT_TRUE(std::regex_match(out, std::regex(STAMP + " show_info_message: Season 2012 starts\n"))) << out;
}

namespace {

std::string log_file_text(const char *name)
{
    const FOLDER debug_folder = FOLDER::FOLDER_from_path("$USERPREFS/debug");
    return file_text(debug_folder.native_path(name));
}

class ProgramLogFile : public TestHomeFixture {
protected:
    void TearDown() override { shutdown_program_log(); }
};

} // namespace

TEST_F(ProgramLogFile, EachRunStartsAFreshLogUnderTheUserRoot)
{
    append_to_pending_log_text("before start-up\n");
    init_program_log({true, false});
    add_to_log_file("TEAM::save", "saved");
    silent_error_msg("Roster file damaged");
    sl_trace(nullptr, "rivalry", "not traced");
    const std::string first = log_file_text("kvrn_trace.txt");
    EXPECT_TRUE(std::regex_match(first, std::regex(STAMP + " startup: before start-up\n\n" + STAMP
                                                   + " TEAM::save: saved\n" + STAMP
                                                   + " ERROR: Roster file damaged\n")))
        << first;
    EXPECT_EQ(log_file_text("storyline_trace.txt"), "");

    // A new run truncates on its first line.
    shutdown_program_log();
    init_program_log({true, true});
    add_to_log_file("APP", "second run");
    sl_trace(nullptr, "rivalry", "traced");
    const std::string second = log_file_text("kvrn_trace.txt");
    EXPECT_TRUE(std::regex_match(second, std::regex(STAMP + " APP: second run\n"))) << second;
    EXPECT_EQ(log_file_text("storyline_trace.txt"), "rivalry - traced\n");

    // Logging switched off at run time: even forced lines stay out.
    set_logging_switch(false);
    add_to_log_file("APP", "forced", true);
    EXPECT_EQ(log_file_text("kvrn_trace.txt"), second);
}

// A program that starts the log and ends without shutting it down must not
// touch the stream registry after it is gone. The child is a fresh run of
// this test alone, so its statics are made in the order the program makes them.
TEST(ProgramLogExit, EndingWithoutShutdownIsClean)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TEST_HOME home;
    EXPECT_EXIT(
        {
            init_program_log({true, true});
            add_to_log_file("test", "one line before exit");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
