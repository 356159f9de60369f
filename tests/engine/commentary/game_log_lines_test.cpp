// game_log_lines_test.cpp - the game log's lines: the count before a pitch
// and after it on the display, the batted ball's location, the fielders,
// runners, substitutions and the half inning's summary, and the crowd's
// cues of balls in play on the display.
#include "engine/commentary/game_log_lines.h"

#include <gtest/gtest.h>

#include <functional>

#include "commentary_fixture.h"
#include "engine/commentary/dispatch.h"
#include "engine/model/hit_zones.h"
#include "engine/play_framework.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/person_links.h"
#include "utilities/number_text.h"

namespace {

// Each test sets fields of the shared game by hand, calls the log writer and reads the text back,
// so no pitch has to be simulated. log_line_to_display decides where a line lands: at 0 it is read
// from log_lines(), at 1 from pbp_lines().
class GameLogLines : public CommentaryFixture {
protected:
    GameLogLines() { watched(); }

    // The lines an event writes, without their prefixes, joined by " | ";
    // "" for none.
    std::string line_of(int code, const PLAY_EVENT &event = PLAY_EVENT())
    {
        // Clearing first keeps lines of an earlier call out of the joined text, since one test may
        // call this helper many times.
        clear_lines();
        write_game_log_values(made.get(), code, event);
        std::string joined;
        // The cut falls just after the first tab, so "[%N]", a tab and "12-0: Ball" become "12-0:
        // Ball". A line without a tab is kept whole, because npos + 1 wraps to 0.
        for (const std::string &line : log_lines())
            joined += (joined.empty() ? "" : " | ") + line.substr(line.find('\t') + 1);
        return joined;
    }
    // The same event shown on the display.
    std::string shown_line_of(int code, const PLAY_EVENT &event = PLAY_EVENT())
    {
        clear_lines();
        // The flag is raised around this one call and lowered again, so a later line_of() still
        // writes to the stored log.
        made->log_line_to_display = 1;
        write_game_log_values(made.get(), code, event);
        made->log_line_to_display = 0;
        const std::vector<std::string> lines = pbp_lines();
        // An EXPECT is used because ASSERT macros cannot return from a function that has a result;
        // the return below therefore copes with an empty list itself.
        EXPECT_LE(lines.size(), 1u);
        return lines.empty() ? "" : lines[0];
    }
    // Expected texts take their anchors from here, so the tests do not depend on the anchor's
    // exact markup.
    std::string link(int slot) const { return get_person_html_link(*hitter(slot)).c_str(); }
    void count(int balls, int strikes)
    {
        made->balls = static_cast<int16_t>(balls);
        made->strikes = static_cast<int16_t>(strikes);
    }
    // The numbers are fielding positions in the order the ball travels: fielder 3, second 6 and
    // third 3 is the first baseman throwing to the shortstop. Which of them a line prints depends
    // on the event too: that ball reads "U3-6" as a double play but "U3" when only the batter is
    // out.
    void ball_in_play(int32_t type, int32_t zone, int32_t fielder, int32_t second = 0, int32_t third = 0)
    {
        made->batted_ball_type = type;
        made->hit_zone = zone;
        made->fielder = fielder;
        made->throw_target = second;
        made->relay_target = third;
    }
};

TEST_F(GameLogLines, APitchShowsTheCountBeforeItAndOnTheDisplayTheCountAfter)
{
    count(1, 1);
    EXPECT_EQ(line_of(1), "1-1: Swinging Strike");
    EXPECT_EQ(shown_line_of(1), "1-1 Pitch: Swinging Strike, count goes to 1-2...");
    // This line still starts at 1-1 although the one before announced 1-2: the writer works out
    // the new count for the text and leaves balls and strikes as they were.
    EXPECT_EQ(shown_line_of(2), "1-1 Pitch: Ball, count goes to 2-1...");
    made->hit_zone = 86;
    EXPECT_EQ(shown_line_of(3), "1-1 Pitch: Foul Ball, location: 2F, count goes to 1-2...");
    // With two strikes a foul changes nothing, so the display line also loses its "count goes to"
    // part.
    count(1, 2);
    EXPECT_EQ(shown_line_of(3), "1-2 Pitch: Foul Ball, location: 2F...");   // two strikes stay two
    // A foul with a zone outside the names prints the number after UNKNOWN, while the fly out to
    // zone 87 in the next test prints UNKNOWN alone.
    made->hit_zone = 90;
    EXPECT_EQ(line_of(3), "1-2: Foul Ball, location: UNKNOWN 90");
}

TEST_F(GameLogLines, PlaysReadTheirValuesAndTheGamesState)
{
    // Each row fills in just the fields its line reads, and the loop below clears the rest. An
    // expected "" means that nothing may be written.
    const struct {
        const char *name;
        std::function<void()> set_up;
        int code;
        PLAY_EVENT event;
        std::string line;
    } cases[] = {
        {"runners on first and third make a three-run homer",
         [&] {
             // First and third are occupied and second stays empty; these two runners and the
             // batter make the 3 of the expected text.
             made->runner[0] = hitter(3);
             made->runner[2] = hitter(4);
             made->runners_scored.add(hitter(4));
             made->home_run_distance = 402;
             ball_in_play(BB_FLYBALL, 82, 8);
         },
         12, play_event(0), "0-0:  <b>3-RUN HOME RUN</b>  (Flyball, W C), Distance : 402 ft"},
        {"a zone past the table is unknown", [&] { ball_in_play(BB_FLYBALL, 87, 8); }, 14, PLAY_EVENT(),
         "0-0:  Fly out, F8  (Flyball, UNKNOWN)"},
        {"the first baseman takes first and throws to second",
         [&] { ball_in_play(BB_GROUNDBALL, 13, 3, 6, 3); }, 15, play_event(21, 0, 0, 0),
         "0-0: Grounds into double play, U3-6 (Groundball, 34)"},
        {"the same play with only the out at first", [&] { ball_in_play(BB_GROUNDBALL, 13, 3, 6, 3); }, 15,
         play_event(21, 1, 0, 1), "0-0: Grounds out, U3 (Groundball, 34)"},
        {"a liner caught with the runner back is a fly out", [&] { ball_in_play(BB_LINE_DRIVE, 38, 6, 4); }, 15,
         play_event(1, 2, 1), "0-0:  Fly out, F6  (Line Drive, 6)"},
        {"a fielder's choice at home with the runner safe",
         [&] { ball_in_play(BB_GROUNDBALL, 38, 6, 2); }, 13, play_event(6, 4, 1),
         "0-0: Fielders Choice attempt at home, Runner SAFE. 6-2 (Groundball, 6)"},
        {"a deflection to first", [&] { ball_in_play(BB_GROUNDBALL, 3, 4, 3); }, 13, play_event(4, 1, 0),
         "0-0: Ground out 1-4-3 (Groundball, 15S)"},
        {"a kind of error the engine never sends", nullptr, 17, play_event(9, 6), ""},
        {"an error on a ground ball", [&] { ball_in_play(BB_GROUNDBALL, 28, 5); }, 17, play_event(0, 5),
         "0-0: Reached on error, E5 (Groundball, 5)"},
        {"a runner from first goes two", [&] { made->runner[0] = hitter(3); }, 18, play_event(0, 2),
         link(3) + " to third"},
        {"a runner from third scores", [&] { made->runner[2] = hitter(4); }, 18, play_event(2, 0),
         "<b>" + link(4) + " scores</b>"},
        {"an empty base moves nobody", nullptr, 18, play_event(1, 1), ""},
        {"a trailing runner caught behind the run home", [&] { made->runner[2] = hitter(4); }, 20,
         play_event(3, 0, 0, 3, 1),
         "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, OUT at third!</b>"},
        {"a steal of home that fails keeps its bold marks closed", [&] { made->runner[2] = hitter(4); }, 21,
         play_event(3, 1), "<b>Steal of home, " + link(4) + " is out</b>"},
        {"a steal on strike three", [&] { made->runner[0] = hitter(3); }, 21, play_event(1, 0, 0, 1),
         link(3) + " steals 2nd base | A strikeout!"},
        {"a sacrifice thrown out at second", [&] { ball_in_play(BB_GROUNDBALL, 0, 1, 6); }, 27,
         play_event(3, 2, 1), "0-0: Sac Bunt - play at second, runner OUT! 1-6"},
        {"a bunt in the air", [&] { ball_in_play(BB_POPUP, 0, 2); }, 27, play_event(3, 5, 0),
         "0-0: Bunt - Flyout! F2"},
        {"a pinch runner", [&] { made->runner[1] = hitter(5); }, 28, play_event(2),
         "Pinch Runner at 2nd " + link(5) + ": "},
        {"a defensive change in the outfield", nullptr, 30, play_event(8),
         "Now in CF: " + std::string(get_person_html_link(*fielder(8)).c_str())},
        {"a defensive change without a player there", nullptr, 30, play_event(10), ""},
        {"the appeal on a missed base", nullptr, 36, play_event(1),
         "SINGLE, but batter called out on appeal for missing first base!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one game, so what the last row set must go first. The throws are passed
        // as -1 explicitly, since their defaults would leave 0 there.
        ball_in_play(-1, -1, -1, -1, -1);
        made->runners_scored.clear_elements();
        // The loop variable is a reference to the pointer, so the assignment empties the base
        // itself and not a copy.
        for (PLAYER *&runner : made->runner)
            runner = nullptr;
        // A row with nullptr holds an empty function, and calling one would throw.
        if (c.set_up)
            c.set_up();
        EXPECT_EQ(line_of(c.code, c.event), c.line);
    }
}

// Each kind of line keeps its prefix, and a line shown on the display
// leaves nothing in the stored lines around it.
TEST_F(GameLogLines, StoredLinesKeepTheirKindsPrefixWhateverWasShownBetween)
{
    // The steal line starts with this runner's link, which is why its row below expects an anchor
    // right after the tab.
    made->runner[0] = hitter(3);
    made->batter = hitter(2);
    count(12, 0);   // a count past one digit is written whole
    const struct {
        int code;
        PLAY_EVENT event;
        const char *prefix;
    } cases[] = {
        {2, PLAY_EVENT(), "[%N]\t12-0: Ball"},
        {17, play_event(2, 5), "[%N]\tError on foul ball, E5"},
        {21, play_event(1, 0), "[%N]\t<a "},
        {28, PLAY_EVENT(), "[%B]\tBatting: "},
        {29, PLAY_EVENT(), "[%B]\tPitching: "},
        {30, play_event(2), "[%B]\tNow at C: "},
        {32, PLAY_EVENT(), "[%T]\tGame Over ... "},
        {34, PLAY_EVENT(), "[%T]\tTop of the 1st -  "},
        {33, PLAY_EVENT(), "[%F]\tTop of the 1st over -  "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        clear_lines();
        write_game_log_values(made.get(), c.code, c.event);
        // The shown line is placed between two identical stored ones. Two stored lines and one
        // display line must result, and the equality below fails if the shown one changed anything
        // the writer reads.
        made->log_line_to_display = 1;
        write_game_log_values(made.get(), c.code, c.event);
        made->log_line_to_display = 0;
        write_game_log_values(made.get(), c.code, c.event);
        const std::vector<std::string> stored = log_lines();
        ASSERT_EQ(stored.size(), 2u);
        // rfind with position 0 can match only at the start, which makes this a test for the
        // prefix.
        EXPECT_EQ(stored[0].rfind(c.prefix, 0), 0u) << stored[0];
        EXPECT_EQ(stored[1], stored[0]);
        EXPECT_EQ(pbp_lines().size(), 1u);
    }
}

TEST_F(GameLogLines, APickoffThrowThatChangesNothingIsLoggedOnlyInAWatchedGame)
{
    made->runner[0] = hitter(3);
    // The event's first value is the base, 0 for first, and the second is the outcome: 0 nothing,
    // 1 out, 2 an error.
    EXPECT_EQ(line_of(25, play_event(0, 0)), "Pickoff Throw to First - No movement.");
    EXPECT_EQ(line_of(25, play_event(0, 1)), "Pickoff Throw to First - Out!");
    // With automatic at 1 the throw without a result disappears from the log, but the error is
    // still written because it changes the game.
    made->automatic = 1;
    EXPECT_EQ(line_of(25, play_event(0, 0)), "");
    EXPECT_EQ(line_of(25, play_event(0, 2)), "Pickoff Throw to First - Error! E1");
    EXPECT_EQ(line_of(25, play_event(1, 1)), "");   // nobody on second
}

TEST_F(GameLogLines, TheHalfInningSummaryCountsTheRunsOfTheThirdOutPlay)
{
    // The score fields stay at 2 and 1 while one runner waits in runners_scored. The summary must
    // add him in both places: 1 run for the inning, and 2 + 1 = 3 for the visitors.
    game->runs0 = 2;
    game->runs1 = 1;
    made->inning_hits = 3;
    made->inning_left_on_base = 1;
    made->outs = 3;
    made->runners_scored.add(hitter(4));
    // This goes through the event dispatcher and not straight to the line writer, so the path from
    // the event to its line is covered as well.
    write_commentary_event(made.get(), CC_HALF_INNING_OVER);
    ASSERT_EQ(log_lines().size(), 1u);
    EXPECT_EQ(log_lines()[0], "[%F]\tTop of the 1st over -  1 run(s), 3 hit(s), 0 error(s), 1 left on base; "
                              "AWY 3 - HOM 1");
}

// The anchor once went through the shared buffer, which cut a name too long
// for it; the log keeps the same bytes.
TEST_F(GameLogLines, ALinkTooLongForTheSharedBufferIsCutAsBefore)
{
    hitter(3)->set_last_name(&database, std::string(SHARED_URL_BUFFER_SIZE + 100, 'x').c_str());
    made->runner[0] = hitter(3);
    const std::string cut = link(3);
    // The cut link is one short of the buffer size, which leaves room for the terminating zero.
    // Without this check the test could pass with a link that was not cut.
    ASSERT_EQ(cut.size(), static_cast<size_t>(SHARED_URL_BUFFER_SIZE - 1));
    // Sizes first: a failure would print forty thousand characters.
    const std::string line = line_of(18, play_event(0, 1));
    // The words after the link survive, so the limit applies to the anchor and not to the whole
    // line.
    EXPECT_EQ(line.size(), cut.size() + std::string(" to second").size());
    EXPECT_TRUE(line == cut + " to second");
}

TEST_F(GameLogLines, OnTheDisplayBallsInPlayQueueTheCrowdsSound)
{
    ball_in_play(BB_GROUNDBALL, 38, 6);
    made->crowd_base = 60;
    // The volume checked below is the sum of the two: 60 + 30 = 90.
    made->crowd_excitement = 30;
    shown_line_of(8, play_event(0));
    ASSERT_EQ(made->play_pbp_lines.count(), 1);
    const GAME_PBP *single = made->play_pbp_lines.get(0);
    ASSERT_EQ(single->sounds.count(), 1);
    EXPECT_EQ(single->sounds.get(0)->sound_id, 9);
    EXPECT_EQ(single->sounds.get(0)->volume, 90);
    // Excitement goes back to 0 so that the 30 plays no part in the second volume; 85 is still
    // above the base of 60.
    made->crowd_excitement = 0;
    shown_line_of(13, play_event(2, 1, 0));
    ASSERT_EQ(made->play_pbp_lines.get(0)->sounds.count(), 1);
    EXPECT_EQ(made->play_pbp_lines.get(0)->sounds.get(0)->sound_id, 10);
    EXPECT_EQ(made->play_pbp_lines.get(0)->sounds.get(0)->volume, 85);
    line_of(13, play_event(2, 1, 0));   // the stored log queues nothing
    // The cues of a shown play hang on its display line, so this list has to be empty after a
    // stored line.
    EXPECT_EQ(made->play_sound_cues.count(), 0);
}

}   // namespace
