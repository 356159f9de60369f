// dispatch_test.cpp - which events reach the game log, the commentary and
// the dump, by the game's switches and "Short PbP", and the codes with a
// rule of their own.
#include "engine/commentary/dispatch.h"

#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "engine/commentary/pbp_lines.h"
#include "engine/play_framework.h"

namespace {

// The scripted routine is a lambda without captures, so it records its calls here. The list
// outlives a single test, which is why the Dispatch constructor clears it.
std::vector<std::string> &routines_run()
{
    static std::vector<std::string> run;
    return run;
}

// A scripted routine in one slot for the length of a test.
class ScriptedRoutine {
public:
    // Swaps the routine of one code for one that notes the event's fifth value, and keeps the old
    // routine for the destructor. The table is shared by the program, so the slot must be put back
    // even when an assertion leaves the test early.
    explicit ScriptedRoutine(int code) : code(code)
    {
        previous = replace_commentary_routine(code, [](GAME *, const PLAY_EVENT &event) {
            routines_run().push_back("routine " + std::to_string(event.values[4]));
        });
    }
    ~ScriptedRoutine() { replace_commentary_routine(code, previous); }
    // A copy would put the old routine back a second time, possibly over a newer script.
    ScriptedRoutine(const ScriptedRoutine &) = delete;
    ScriptedRoutine &operator=(const ScriptedRoutine &) = delete;

private:
    int code;
    COMMENTARY_ROUTINE previous = nullptr;
};

class Dispatch : public CommentaryFixture {
protected:
    Dispatch()
    {
        routines_run().clear();
        watched();
    }
    // The event's fifth value names the call to the scripted routine.
    static PLAY_EVENT tagged(int32_t a, int32_t b, int32_t tag) { return play_event(a, b, 0, 0, tag); }
};

TEST_F(Dispatch, TheCatchersThrowIsSpokenAndLoggedOnlyForAThrowToFirst)
{
    ScriptedRoutine catcher(CC_CATCHER_THROW);
    made->runner[0] = hitter(3);
    // The first event, whose first value is 1, does not reach the routine, while the three with 0
    // do. The log is narrower: four events leave two lines, an out and an error, both for throws
    // to first.
    write_commentary_event(made.get(), CC_CATCHER_THROW, tagged(1, 1, 1));
    write_commentary_event(made.get(), CC_CATCHER_THROW, tagged(0, 1, 2));
    write_commentary_event(made.get(), CC_CATCHER_THROW, tagged(0, 2, 3));
    write_commentary_event(made.get(), CC_CATCHER_THROW, tagged(0, 0, 4));
    EXPECT_EQ(routines_run(), (std::vector<std::string>{"routine 2", "routine 3", "routine 4"}));
    EXPECT_EQ(log_lines(), (std::vector<std::string>{"[%N]\tPickoff Throw by Catcher to First - Out!",
                                                     "[%N]\tPickoff Throw by Catcher to First - Error! E2"}));
    made->runner[0] = nullptr;
    // With first base empty the throw adds nothing to the log, so the size stays at 2.
    write_commentary_event(made.get(), CC_CATCHER_THROW, tagged(0, 1, 5));
    EXPECT_EQ(log_lines().size(), 2u);
}

TEST_F(Dispatch, TheThirdOutCountsThePlaysRunsEvenInAGameWithoutCommentary)
{
    made->automatic = 1;
    made->detailed = 0;
    made->commentary_dump = 0;
    // One run is booked and two runners have scored on the play that ends the half, so the line
    // must say 1 + 2 = 3. The three switches above silence the commentary, which shows that the
    // counting does not hang on it.
    made->inning_runs = 1;
    made->runners_scored.add(hitter(1));
    made->runners_scored.add(hitter(2));
    write_commentary_event(made.get(), CC_HALF_INNING_OVER);
    EXPECT_EQ(made->inning_runs, 3);
    ASSERT_EQ(log_lines().size(), 1u);
    EXPECT_EQ(log_lines()[0].rfind("[%F]\tTop of the 1st over -  3 run(s)", 0), 0u) << log_lines()[0];
    EXPECT_TRUE(pbp_lines().empty());
}

TEST_F(Dispatch, ShortPbpShowsLogLinesButKeepsTheIntroductionsAndSkipsTheRecords)
{
    // Each of the three codes gets a script, so the list of calls tells which still go to a
    // routine under Short PbP: the introduction does, while the record is dropped and the ball is
    // shown through its log line instead.
    ScriptedRoutine pitching_change(CC_INTRODUCE_PITCHER);
    ScriptedRoutine record(CC_GAME_RECORD);
    ScriptedRoutine ball(CC_BALL);
    short_pbp_switch() = true;
    write_commentary_event(made.get(), CC_GAME_RECORD, tagged(0, 0, 1));
    write_commentary_event(made.get(), CC_INTRODUCE_PITCHER, tagged(0, 0, 2));
    write_commentary_event(made.get(), CC_BALL, tagged(0, 0, 3));
    EXPECT_EQ(routines_run(), (std::vector<std::string>{"routine 2"}));
    EXPECT_EQ(pbp_lines(), (std::vector<std::string>{"0-0 Pitch: Ball, count goes to 1-0..."}));
    EXPECT_EQ(log_lines(), (std::vector<std::string>{"[%N]\t0-0: Ball"}));   // 1029 is logged by the engine itself
    EXPECT_EQ(made->log_line_to_display, 0);
}

TEST_F(Dispatch, ABackgroundGameWithoutReplayKeepsItsLogButSaysNothing)
{
    ScriptedRoutine ball(CC_BALL);
    made->automatic = 1;
    made->detailed = 0;
    made->commentary_dump = 0;
    // One event tries both ways out, the log and the routine. The log line comes, the routine does
    // not run, and text handed straight to write_commentary_line is dropped as well.
    write_commentary_event(made.get(), CC_BALL, tagged(0, 0, 1));
    write_commentary_line(made.get(), "Nobody hears this.");
    EXPECT_EQ(log_lines(), (std::vector<std::string>{"[%N]\t0-0: Ball"}));
    EXPECT_TRUE(routines_run().empty());
    EXPECT_TRUE(pbp_lines().empty());
    EXPECT_TRUE(dumped_lines().empty());
}

TEST_F(Dispatch, TheDumpSeparatesEveryEventAlsoWhenItsRoutineSaysNothing)
{
    made->commentary_dump = 1;
    short_pbp_switch() = true;
    // Three events give three separators, though only the ball has text of its own.
    write_commentary_event(made.get(), CC_BALL);
    write_commentary_event(made.get(), CC_RUNNER_GOES, play_event(1, 0));   // no line of its own
    write_commentary_event(made.get(), CC_HALF_INNING_BEGINS);
    EXPECT_EQ(dumped_lines(), (std::vector<std::string>{"-----------", "0-0 Pitch: Ball, count goes to 1-0...",
                                                        "-----------", "-----------"}));
    EXPECT_TRUE(pbp_lines().empty());   // flushed after each event
}

TEST_F(Dispatch, CodesWithoutALineAndCodesOutsideTheTablesWriteNothing)
{
    // With a runner on first, the silence of these codes cannot be put down to empty bases.
    made->runner[0] = hitter(1);
    for (int code : {10, 19, 31, 35, -1, 37, 40}) {
        SCOPED_TRACE(code);
        write_game_log_values(made.get(), code, play_event(0, 1, 1, 1, 1));
        EXPECT_TRUE(log_lines().empty());
    }
    // Both entry points must withstand codes outside the table, and so must the replacement of a
    // routine, which answers with a null pointer below.
    for (int code : {999, 1039, -1}) {
        SCOPED_TRACE(code);
        write_commentary_event(made.get(), code);
        comment_play_event(made.get(), code, PLAY_EVENT());
        EXPECT_TRUE(log_lines().empty());
    }
    EXPECT_EQ(replace_commentary_routine(1039, nullptr), nullptr);
}

TEST_F(Dispatch, ThePitcherLineIsWrittenOnlyForAGameThatKeepsItsLog)
{
    made->keep_game_log = 0;
    // The log writer takes the code less COMMENTARY_CODE_BASE, unlike write_commentary_event,
    // which takes the full one. The same call is made with the log off and on, so the switch alone
    // makes the difference.
    write_game_log_event(made.get(), CC_INTRODUCE_PITCHER - COMMENTARY_CODE_BASE);
    EXPECT_TRUE(log_lines().empty());
    made->keep_game_log = 1;
    write_game_log_event(made.get(), CC_INTRODUCE_PITCHER - COMMENTARY_CODE_BASE);
    ASSERT_EQ(log_lines().size(), 1u);
    EXPECT_EQ(log_lines()[0].rfind("[%B]\tPitching: ", 0), 0u);
}

}   // namespace
