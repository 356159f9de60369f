// running_commentary_test.cpp - runners and steals told with the shipped
// texts: the tag-up phrase, the steal called off taking its line and cues
// with it, the season's steal and catcher lines (counted once, regular
// season only), the run a double play already told, and the catcher's
// pickoff throw through the dispatcher.
#include "engine/commentary/running_commentary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/commentary/crowd.h"
#include "engine/commentary/dispatch.h"
#include "engine/commentary/pitch_commentary.h"
#include "engine/fielding_credits.h"
#include "engine/play_framework.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/fielding_lines.h"
#include "model/people/stats_league.h"
#include "radio_fixture.h"

namespace {

// Tells runners going, tagging up, stealing and advancing, and compares the lines with the
// expected categories or phrases. The constructor empties the bases and the count and makes it a
// regular-season game; fresh() reseeds and clears the lines, but runners stay until a test changes
// them. The tests on steals and catchers first credit the attempt, as the engine does, because the
// commentary reads statistics that already contain it. Taking back a called-off steal rests on
// pitch_delivery_line, the index of the line to remove, which goes to -1 once it is gone.
class RunnerCalls : public RadioFixture {
protected:
    RunnerCalls()
    {
        made->balls = made->strikes = made->outs = 0;
        for (PLAYER *&runner : made->runner)
            runner = nullptr;
        made->scheduled_game->game_type = GT_REGULAR;
    }
    std::string last_name(const PLAYER *player) const { return player->get_last_name(); }
    int cues_on_lines() const
    {
        // Counts the cues attached to lines; those still waiting in play_sound_cues are not among
        // them.
        int cues = 0;
        for (int32_t i = 0; i < made->play_pbp_lines.count(); ++i)
            cues += made->play_pbp_lines.get(i)->sounds.count();
        return cues;
    }
    // The catcher's season at catcher before this game.
    PLAYER *catcher_faced(int16_t attempts)
    {
        PLAYER *catcher = fielder(2);
        // His old lines go and the season slot is emptied with them, since a slot left behind
        // would point to a line that no longer exists.
        catcher->fielding_lines.clear_elements();
        catcher->cur_season_fielding_line = nullptr;
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        // League, year, team, level and split are filled in so that the line can stand as his
        // season in this league, at position 2.
        line->league_id = made->league->league_id;
        line->year = static_cast<int16_t>(stats_league_year(line->league_id));
        line->team_id = catcher->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->position = 2;
        line->sba = attempts;
        // One runner already thrown out, whatever the number of attempts; the test on his record
        // counts on it.
        line->rto = 1;
        // Taken before the move, which leaves the unique_ptr empty. The list owns the line and the
        // season slot merely points to it.
        BASIC_FIELDING_STATS *kept = line.get();
        catcher->fielding_lines.add(std::move(line));
        catcher->cur_season_fielding_line = kept;
        return catcher;
    }
};

TEST_F(RunnerCalls, ARunnerTaggingUpAtSecondIsToldWithHisBase)
{
    PLAYER *runner = hitter(4);
    const std::string name = last_name(runner);
    const std::set<std::string> phrases = {"Tagging up at second is " + name + "...", name + " tags up at second...",
                                           name + " goes back to second to tag...", name + " is tagging at second..."};
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        fresh(seed);
        made->runner[1] = runner;
        comment_runner_advancing(made.get(), play_event(2, 1));
        ASSERT_EQ(pbp_lines().size(), 1u);
        seen.insert(pbp_lines()[0]);
    }
    // Equality works both ways: thirty seeds must bring up all four phrases and no fifth.
    EXPECT_EQ(seen, phrases);
    // The draw of 2 is the second phrase.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        fresh(seed);
        // Peeks at the draw this seed gives first. The reseeding that follows lets the commentary
        // make the same draw, so the check holds only while the phrase is the first thing drawn in
        // the call.
        const bool second = get_random_number(4) == 2;
        fresh(seed);
        made->runner[1] = runner;
        comment_runner_advancing(made.get(), play_event(2, 1));
        if (second) {
            EXPECT_EQ(pbp_lines()[0], name + " tags up at second...");
        }
    }
}

// The runner's line when he went with the pitch, else the delivery itself;
// its cues go with it.
TEST_F(RunnerCalls, AStealCalledOffTakesBackTheLineOfTheRunnerGoing)
{
    for (const bool runner_line : {true, false}) {
        SCOPED_TRACE(runner_line);
        fresh(2);
        made->runner[0] = hitter(4);
        // With the runner going, the delivery is followed by a line of his own; without it the
        // delivery is the sole line.
        made->runner_going[0] = runner_line ? 1 : 0;
        made->human_offense[made->batting_side] = 0;
        // Queued before the delivery, so that its lines can pick up a cue and the count below has
        // something to keep.
        queue_hit_sound(made.get(), false);
        comment_pitch_delivery(made.get());
        std::vector<std::string> before = told();
        ASSERT_EQ(before.size(), runner_line ? 2u : 1u);
        if (runner_line) {
            EXPECT_EQ(before[1], "#19");
            // Index 1 is the runner's line, so the delivery at index 0 is not the one to be taken
            // back.
            EXPECT_EQ(made->pitch_delivery_line, 1);
            // A cue hung on the runner's line by hand; it has to disappear together with the line.
            made->play_pbp_lines.get(1)->sounds.add(std::make_unique<GAME_PBP_SOUND>());
        }
        // Everything but the cue added by hand must stay: with one on the delivery the total is 2
        // and 1 is kept. When the delivery itself is taken back, no cue is left.
        const int kept_cues = runner_line ? cues_on_lines() - 1 : 0;
        comment_stolen_base(made.get(), play_event(4));
        // The expected telling is the old one without its last line.
        before.pop_back();
        EXPECT_EQ(told(), before);
        EXPECT_EQ(cues_on_lines(), kept_cues);
        // The index is withdrawn with the line, so the second call below cannot remove another
        // one.
        EXPECT_EQ(made->pitch_delivery_line, -1);
        comment_stolen_base(made.get(), play_event(4));   // nothing left to take
        EXPECT_EQ(told(), before);
    }
    // With a human in charge of the batting side, the same event adds a line about the runner
    // called back instead of being silent.
    made->human_offense[made->batting_side] = 1;
    made->steal_called_off_runner = hitter(4);
    comment_stolen_base(made.get(), play_event(4));
    EXPECT_EQ(told().back(), "#140");
}

TEST_F(RunnerCalls, TheFirstStealOfTheSeasonIsToldAsTheFirstOnlyInTheRegularSeason)
{
    PLAYER *runner = hitter(4);
    // With no batting lines at all, the steal credited below is his first of the season.
    runner->batting_lines.clear_elements();
    runner->cur_season_batting_line = nullptr;
    // The regular season goes first, while he still has no line at all.
    for (const int16_t type : {GT_REGULAR, GT_EXHIBITION}) {
        SCOPED_TRACE(type);
        made->scheduled_game->game_type = type;
        fresh(3);
        made->runner[0] = runner;
        // The commentary does not add the steal itself; it reads a season total that must hold it
        // already.
        credit_steal_attempt(made.get(), runner, false);   // as the engine does first
        clear_lines();                                      // and any game record it told
        comment_stolen_base(made.get(), play_event(1, 0, 1));
        std::vector<std::string> lines = told();
        std::vector<std::string> expected = {"#302"};
        if (type == GT_REGULAR)
            expected.push_back("That's the first steal for " + last_name(runner) + " this season.");
        EXPECT_EQ(lines, expected);
    }
}

// Three attempts against him, this one included, before his record is told.
TEST_F(RunnerCalls, ACatchersRecordIsToldFromHisThirdAttemptOn)
{
    // These are the attempts before this one: 1 + 1 = 2 is too few to be told, 2 + 1 = 3 is
    // enough.
    for (const int16_t earlier : {1, 2}) {
        SCOPED_TRACE(earlier);
        PLAYER *catcher = catcher_faced(earlier);
        fresh(4);
        made->runner[0] = hitter(4);
        credit_steal_attempt(made.get(), made->runner[0], true);
        clear_lines();
        comment_stolen_base(made.get(), play_event(1, 1));
        const std::string last = pbp_lines().back();
        // The line counts as his record when it has both his name and the three attempts; a name
        // alone could belong to an ordinary line.
        const bool record = last.find(last_name(catcher)) != std::string::npos && last.find(" 3") != std::string::npos;
        EXPECT_EQ(record, earlier == 2) << last;
        if (earlier == 2) {
            EXPECT_NE(last.find(" 2 "), std::string::npos) << last;   // his one earlier out and this one
        }
    }
}

TEST_F(RunnerCalls, TheRunnersAdvancesAndTheRunADoublePlayAlreadyTold)
{
    struct CASE {
        int32_t base, bases;
        bool said;
        std::vector<std::string> lines;
    };
    // The base reached picks the category: one base from first is "#13", while two from first and
    // one from second both give "#14". Coming home is "#15", from third even with 0 bases. A
    // runner on second sent three bases is not told, nor is a run already announced.
    const CASE cases[] = {
        {0, 1, false, {"#13"}}, {0, 2, false, {"#14"}}, {0, 3, false, {"#15"}}, {1, 1, false, {"#14"}},
        {1, 2, false, {"#15"}}, {1, 3, false, {}},      {2, 0, false, {"#15"}}, {2, 0, true, {}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + "/" + std::to_string(c.bases) + (c.said ? " said" : ""));
        fresh(5);
        // Set after fresh(), which does not reset it, so each case has to write its own value.
        made->run_scores_said = c.said ? 1 : 0;
        comment_runner_advances(made.get(), play_event(c.base, c.bases));
        EXPECT_EQ(told(), std::vector<std::string>{});   // nobody on that base
        made->runner[c.base] = hitter(4);
        // No fresh() in between: the call with the empty base must have said nothing, so every
        // line here belongs to this call.
        comment_runner_advances(made.get(), play_event(c.base, c.bases));
        EXPECT_EQ(told(), c.lines);
        // Emptied again so that the next case can begin with nobody on its base.
        made->runner[c.base] = nullptr;
    }
}

TEST_F(RunnerCalls, TheCatchersPickoffThrowIsToldOnlyToFirst)
{
    made->runner[0] = hitter(4);
    // For first base the result picks one of three neighbouring categories, 0 to "#359" up to 2 to
    // "#361"; the same results at second say nothing.
    const struct {
        int32_t base, result;
        std::vector<std::string> lines;
    } cases[] = {{0, 0, {"#359"}}, {0, 1, {"#360"}}, {0, 2, {"#361"}}, {1, 1, {}}, {1, 2, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + "/" + std::to_string(c.result));
        fresh(6);
        comment_play_event(made.get(), CC_CATCHER_THROW, play_event(c.base, c.result));
        EXPECT_EQ(told(), c.lines);
    }
}

}   // namespace
