// out_commentary_test.cpp - outs, double and triple plays and errors told
// with the shipped texts: the relay's scoring call, the run that scores on
// a double play, the liners doubled off without a pitch, the first
// baseman's missing short form, the error count and the wet field.
#include "engine/commentary/out_commentary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/model/hit_zones.h"
#include "engine/play_framework.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/fielding_lines.h"
#include "model/people/stats_league.h"
#include "radio_fixture.h"

namespace {

// A line of the fielder's count of errors, whatever its numbers.
bool is_error_count(const std::string &line)
{
    // Each wording of the count that the tests expect holds at least one of these fragments, and
    // none of them includes a name, a number or a position, so a line with a wrong count is still
    // recognised as a count and can then be checked in full.
    for (const char *mark : {"this year", "commits his", "of the season", "miscue", "Make it", "now has"})
        if (line.find(mark) != std::string::npos)
            return true;
    return false;
}

class OutCalls : public RadioFixture {
protected:
    // A ground ball with the bases empty at 0-0 and nobody out.
    void grounder(int32_t fielder, int32_t pivot = 0, int32_t receiver = 0)
    {
        // Puts a complete, known play into the game, so call it after fresh() and before a case's
        // own settings: it clears the count, the outs, the bases and the rain, and would wipe
        // anything set earlier.
        made->batted_ball_type = BB_GROUNDBALL;
        made->fielder = fielder;
        made->throw_target = pivot;
        made->relay_target = receiver;
        made->hit_zone = 40;
        made->ball_direction = 2;
        made->ball_column = 3;
        made->ball_depth = 0;
        made->ball_speed = 1;
        made->fielder_range = 1;
        made->converging_fielder = 0;
        made->is_foul = 0;
        made->balls = made->strikes = made->outs = 0;
        made->runner[0] = made->runner[1] = made->runner[2] = nullptr;
        made->third_runner_held = 0;
        // Starts at zero because the double play test reads this field after the call as 0 or 1.
        made->run_scores_said = 0;
        made->raining = 0;
    }
    std::vector<std::string> after_swing() const
    {
        // Gives what was told after the first "#189". The result is empty both when nothing
        // follows that line and when the line is missing, so an empty result alone doesn't prove a
        // swing was told.
        const std::vector<std::string> lines = told();
        const auto swing = std::find(lines.begin(), lines.end(), "#189");
        return swing == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(swing + 1, lines.end());
    }
    int count_of(const std::string &line) const
    {
        const std::vector<std::string> lines = told();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // The shortstop's season so far: one line with his errors.
    PLAYER *shortstop_with_errors(int16_t errors)
    {
        // Replaces all the fielding lines of the player at position 6 with a single one, so no
        // other season, team or position can add to the count.
        PLAYER *shortstop = fielder(6);
        shortstop->fielding_lines.clear_elements();
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->league_id = made->league->league_id;
        // The year comes from the league itself, not a fixed number, so the line belongs to the
        // season being played.
        line->year = static_cast<int16_t>(stats_league_year(line->league_id));
        line->team_id = shortstop->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->position = 6;
        line->e = errors;
        shortstop->fielding_lines.add(std::move(line));
        return shortstop;
    }
};

TEST_F(OutCalls, ARelayFromThePivotManEndsWithItsScoringInDigits)
{
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        fresh(seed);
        grounder(6, 4, 3);
        made->runner[0] = hitter(4);
        comment_double_play(made.get(), play_event(20));
        // The digits are fielder, pivot and receiver in the order given to grounder(): 6, 4 and 3
        // give "6-4-3".
        EXPECT_EQ(pbp_lines().back(), "They turned a 6-4-3 double play!");
        EXPECT_EQ(made->commentary_play_kind, 4);
    }
}

// The run check comes after the outs: nobody out before the play, a runner
// on third the engine did not hold.
TEST_F(OutCalls, TheRunOnADoublePlayIsToldOnceAndMarkedForTheRunnersLines)
{
    // The field told serves twice: as the number of "#676" lines and as the value of
    // run_scores_said after the call.
    struct CASE {
        const char *what;
        int16_t outs;
        bool on_third, held;
        int told;
    };
    // The first row meets every condition for the run; each later row breaks just one of them, so
    // a failure points at the condition that was ignored.
    const CASE cases[] = {
        {"nobody out, runner on third", 0, true, false, 1},
        {"the runner held", 0, true, true, 0},
        {"one out", 1, true, false, 0},
        {"nobody on third", 0, false, false, 0},
    };
    for (const CASE &c : cases)
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            fresh(seed);
            grounder(6, 4, 3);
            // These settings must follow grounder(), which has just emptied the bases and put the
            // outs and the held flag back to zero.
            made->outs = c.outs;
            made->runner[0] = hitter(4);
            made->runner[2] = c.on_third ? hitter(5) : nullptr;
            made->third_runner_held = c.held ? 1 : 0;
            comment_double_play(made.get(), play_event(18));
            EXPECT_EQ(count_of("#676"), c.told);
            EXPECT_EQ(made->run_scores_said, c.told);
        }
}

TEST_F(OutCalls, ARunnerDoubledOffALinerIsToldWithoutAPitchOrASwing)
{
    // Both kinds with both values of back, over six seeds each, make 24 plays that must all open
    // alike.
    for (const int32_t kind : {0, 1})
        for (const int32_t back : {0, 1})
            for (uint32_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(back) + ", seed " + std::to_string(seed));
                fresh(seed);
                grounder(6, 4);
                // Turns the prepared grounder into a liner and makes the count 1-0, with the
                // runner to be doubled off on second.
                made->batted_ball_type = BB_LINE_DRIVE;
                made->balls = 1;
                made->runner[1] = hitter(4);
                comment_double_play(made.get(), play_event(kind, 2, back));
                const std::vector<std::string> lines = told();
                // Stops here if nothing was told, since front() on an empty vector is undefined.
                ASSERT_FALSE(lines.empty());
                EXPECT_EQ(lines.front(), "the runner tries to get back...");
                // The marks cover the delivery lines and the swing "#189"; none may appear
                // anywhere in the play, not just at its start.
                for (const char *pitch : {"#185", "#186", "#187", "#188", "#194", "#12", "#189"})
                    EXPECT_EQ(std::count(lines.begin(), lines.end(), pitch), 0) << pitch;
                EXPECT_EQ(made->commentary_play_kind, 5);
            }
}

// Drawn the short form, the shortstop's grounder is one line; the same
// draw on the first baseman's leaves nothing after the swing.
TEST_F(OutCalls, TheFirstBasemanHasNoShortFormOfAnOrdinaryGrounder)
{
    // Counts the seeds that drew the short form; without the check after the loop, the test would
    // pass even if none did.
    int short_forms = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        fresh(seed);
        grounder(6, 3);
        comment_grounder(made.get(), play_event(1, 1));
        if (after_swing() != std::vector<std::string>{"#168"})
            continue;
        ++short_forms;
        // Starting again from the same seed repeats the same draws, so the fielder, 3 in place of
        // 6, is the only difference between the two calls.
        fresh(seed);
        grounder(3, 3);
        comment_grounder(made.get(), play_event(1, 1));
        EXPECT_EQ(after_swing(), std::vector<std::string>{});
        // Shows that the first baseman's play was told at all, which the empty result above can't
        // show.
        EXPECT_FALSE(told().empty());
    }
    EXPECT_GT(short_forms, 5);
}

TEST_F(OutCalls, TheErrorCountNamesTheFieldersErrorsOnlyInTheRegularSeason)
{
    // Set once before the loops, so the fielding line has to survive every fresh() below.
    PLAYER *shortstop = shortstop_with_errors(10);
    const std::string name = shortstop->get_last_name();
    // The season line holds 10 errors and the one being told counts too, so each wording must say
    // 11 or 11th.
    const std::set<std::string> counted = {
        "That's the 11th error for " + name + " this year at shortstop.",
        name + " commits his 11th error at shortstop.",
        "It goes down as the 11th error of the season for " + name + " at shortstop.",
        "That miscue gives " + name + " 11 errors at shortstop.",
        name + " now has 11 errors at shortstop this season.",
        "Make it 11 errors for " + name + " at shortstop this year.",
    };
    std::set<std::string> seen;
    const int16_t kept_type = made->scheduled_game->game_type;
    // The exhibition pass sits between two regular ones, which also shows that the count comes
    // back once the game type does.
    for (const int16_t type : {GT_REGULAR, GT_EXHIBITION, GT_REGULAR}) {
        made->scheduled_game->game_type = type;
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(std::to_string(type) + ", seed " + std::to_string(seed));
            fresh(seed);
            grounder(6);
            comment_error(made.get(), play_event(0, 6));
            // Read from the written lines because the check is on the words, with the name and
            // number filled in.
            const std::string last = pbp_lines().back();
            if (type != GT_REGULAR) {
                EXPECT_FALSE(is_error_count(last)) << last;
                continue;
            }
            // A regular season error may go without a count, so a missing one is no failure here;
            // the comparison after the loops demands that all six wordings turned up over the 300
            // regular plays.
            if (is_error_count(last)) {
                EXPECT_TRUE(counted.count(last)) << last;
                seen.insert(last);
            }
        }
    }
    // The game type is put back before the loop over odd positions, which therefore runs under the
    // game's own type.
    made->scheduled_game->game_type = kept_type;
    EXPECT_EQ(seen, counted);

    // A position beyond the field or an empty one counts nothing.
    for (const int32_t position : {10, 12}) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            fresh(seed);
            grounder(6);
            comment_error(made.get(), play_event(0, position));
            EXPECT_FALSE(is_error_count(pbp_lines().back())) << pbp_lines().back();
        }
    }
}

TEST_F(OutCalls, ABootedGrounderBlamesTheWetFieldOnlyInTheRainAndOnACoin)
{
    for (const bool raining : {false, true}) {
        int wet = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            fresh(seed);
            grounder(6);
            made->raining = raining ? 1 : 0;
            // An exhibition brings no error count, so the wet field is the only thing that may
            // follow the booted ball; a count would break the check on the end of the lines.
            made->scheduled_game->game_type = GT_EXHIBITION;
            comment_error(made.get(), play_event(0, 6));
            const std::vector<std::string> lines = told();
            const auto booted = std::find(lines.begin(), lines.end(), "#294");
            ASSERT_NE(booted, lines.end());
            // The end is tested first, because booted[1] would read past the vector when "#294" is
            // the last line.
            const bool told_wet = booted + 1 != lines.end() && booted[1] == "#397";
            wet += told_wet ? 1 : 0;
            // Nothing else may follow: the lines end one past "#294", or two past it when the wet
            // field was told.
            EXPECT_EQ(booted + (told_wet ? 2 : 1), lines.end());
        }
        if (raining) {
            // An even coin gives about 20 of 40; 9 to 31 leaves room for chance but catches a line
            // that is told nearly always or hardly ever.
            EXPECT_GT(wet, 8);
            EXPECT_LT(wet, 32);
        } else {
            EXPECT_EQ(wet, 0);
        }
    }
}

TEST_F(OutCalls, ABreakupWithoutARunnerNamesNobody)
{
    std::set<std::string> lines;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        fresh(seed);
        comment_double_play_breakup(made.get(), fielder(4), nullptr);
        for (const std::string &line : pbp_lines()) {
            // A "[%" left in the text would be a placeholder that was not filled in.
            EXPECT_EQ(line.find("[%"), std::string::npos) << line;
            lines.insert(line);
        }
    }
    // Collected over 40 seeds, the lines must include one that names the fielder alone and one
    // where the absent runner's name is simply left out.
    EXPECT_TRUE(lines.count(std::string(fielder(4)->get_last_name()) + " jumps to avoid the sliding runner..."));
    EXPECT_TRUE(lines.count("as slides in hard..."));
}

}   // namespace
