// play_summaries_test.cpp - the real-time scoreboard's play summaries,
// scoring updates and milestones, made only while the real-time simulation
// runs.
#include "engine/commentary/play_summaries.h"

#include <gtest/gtest.h>

#include "commentary_fixture.h"
#include "engine/play_framework.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/score_update.h"
#include "model/world/world.h"

namespace {

// Sets up one play of a watched game, has add_play_summary or add_game_highlight tell it, and
// compares the play's own summary with the texts that land in the world's score updates. The
// constructor switches the real-time simulation on, since the updates depend on it, and the last
// test switches it off again. The updates pile up in one list of the world, so a test that tells
// several plays clears that list before each of them. The batter's game line and runners_scored
// are the inputs that decide between a scoring update, a milestone and silence.
class PlaySummaries : public CommentaryFixture {
protected:
    PlaySummaries()
    {
        watched();
        world().real_time_running = 1;
        batter = hitter(0);
        made->batter = batter;
    }

    static std::string full(const PLAYER *player) { return player->get_full_name().c_str(); }
    static std::string last(const PLAYER *player) { return player->get_last_name(); }
    std::vector<std::string> update_texts() const
    {
        // Copied in list order, so comparing the whole vector checks the number and the order of
        // the updates as well as their wording.
        std::vector<std::string> texts;
        for (int32_t i = 0; i < database.world->score_updates.count(); ++i)
            texts.push_back(database.world->score_updates.get(i)->text.c_str());
        return texts;
    }
    void set_hits(int singles, int doubles, int triples, int home_runs)
    {
        BASIC_BATTING_STATS *line = batter->cur_game_batting_line;
        // A missing game line fails the test here and leaves the helper before the pointer is
        // used.
        ASSERT_NE(line, nullptr);
        // h counts hits of every kind, so singles show up only as the remainder: two singles and a
        // double give h 3 and d 1.
        line->h = singles + doubles + triples + home_runs;
        line->d = doubles;
        line->t = triples;
        line->hr = home_runs;
    }

    PLAYER *batter = nullptr;
};

TEST_F(PlaySummaries, AVisitorsSingleScoringTwoNamesBothRunnersInTheSummaryAndTheUpdate)
{
    // The run on the board from before the play; with the two runners below, first_team_runs must
    // come to 1 + 2 = 3.
    game->runs0 = 1;
    made->runners_scored.add(hitter(3));
    made->runners_scored.add(hitter(4));
    add_play_summary(made.get(), PA_SINGLE, 0);
    const std::string expected =
        "AWY: " + full(batter) + " singles. " + last(hitter(3)) + " and " + last(hitter(4)) + " score.";
    EXPECT_EQ(std::string(made->play_summary.c_str()), expected);
    EXPECT_EQ(made->last_play_scored, 1);
    ASSERT_EQ(update_texts(), (std::vector<std::string>{expected}));
    const SCORE_UPDATE &update = *database.world->score_updates.get(0);
    EXPECT_EQ(update.first_team_runs, 3);
    EXPECT_EQ(update.second_team_runs, 0);
    EXPECT_EQ(update.scoring_side, 0);
    // A scoring update carries flag 1, while the milestones further down must carry 0.
    EXPECT_EQ(update.flag, 1);
    EXPECT_EQ(update.first_team, made->teams[0]);
    EXPECT_EQ(update.league_id, LEAGUE_ID);
}

TEST_F(PlaySummaries, TheScoringUpdateShortensTheKindOfPlay)
{
    // Added once for all the cases: each of them expects this same runner to score, so the call
    // must leave the list as it is.
    made->runners_scored.add(hitter(3));
    const struct {
        int32_t event;
        // For these outs a detail of 1 reads as a double play and 2 as a triple play; the
        // fielder's choice has detail 0 and comes from alternative.
        int detail, alternative;
        const char *summary, *update;
    } cases[] = {
        {PA_GROUND_OUT, 1, 0, " grounds into a double play.", " grounds into a DP."},
        {PA_GROUND_OUT, 0, 1, " grounds into fielders choice.", " grounds into FC."},
        {PA_FLY_OUT, 2, 0, " lines into a triple play.", " lines into a TP."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.summary);
        // Without this the second case would find the first case's text in front of its own.
        database.world->clear_score_updates();
        add_play_summary(made.get(), c.event, c.detail, 0, c.alternative);
        const std::string scores = " " + last(hitter(3)) + " scores.";
        EXPECT_EQ(std::string(made->play_summary.c_str()), "AWY: " + full(batter) + c.summary + scores);
        EXPECT_EQ(update_texts(), (std::vector<std::string>{"AWY: " + full(batter) + c.update + scores}));
    }
}

TEST_F(PlaySummaries, MilestonesCountTheHitBeingMade)
{
    // The four counts are the hits before the play and the event adds one: a triple after two
    // singles and a double makes 2 + 1 + 1 = 4 hits. Both cycle rows also reach four hits, yet
    // only the cycle is expected. The last row stops at three hits and tells nothing.
    const struct {
        int32_t event;
        int singles, doubles, triples, home_runs;
        std::vector<std::string> highlights;
    } cases[] = {
        {PA_HOME_RUN, 0, 0, 0, 1, {" has hit 2 home runs in the game."}},
        {PA_HOME_RUN, 1, 1, 1, 0, {" has hit for the cycle."}},
        {PA_TRIPLE, 2, 1, 0, 0, {" has 4 hits in the game."}},
        {PA_SINGLE, 0, 1, 1, 1, {" has hit for the cycle."}},
        {PA_SINGLE, 1, 1, 0, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.event << " after " << c.singles << c.doubles << c.triples << c.home_runs);
        database.world->clear_score_updates();
        // Overwrites the line instead of adding to it, so no case inherits hits from the one
        // before.
        set_hits(c.singles, c.doubles, c.triples, c.home_runs);
        add_play_summary(made.get(), c.event, 0);
        std::vector<std::string> expected;
        for (const std::string &highlight : c.highlights)
            expected.push_back("AWY: " + full(batter) + highlight);
        // Nobody is in runners_scored, so the milestones are the sole updates and an empty list is
        // a valid outcome.
        EXPECT_EQ(update_texts(), expected);
        for (int32_t i = 0; i < database.world->score_updates.count(); ++i)
            EXPECT_EQ(database.world->score_updates.get(i)->flag, 0);
    }
}

TEST_F(PlaySummaries, AGameOverHighlightStandsWithoutTheTeam)
{
    // Both highlights are given side 1, but just the second gets the "HOM: " prefix.
    commentary_link().add_game_highlight(made.get(), 1, "Game over: HOM wins.");
    commentary_link().add_game_highlight(made.get(), 1, "A fine catch.");
    EXPECT_EQ(update_texts(), (std::vector<std::string>{"Game over: HOM wins.", "HOM: A fine catch."}));
}

TEST_F(PlaySummaries, NothingIsMadeWhileTheRealTimeSimulationIsOff)
{
    world().real_time_running = 0;
    // A text that is already there tells a summary left alone from one that was emptied.
    made->play_summary.set("before");
    made->runners_scored.add(hitter(3));
    // One home run before the play would make the next one his second, a milestone if the
    // simulation were running.
    set_hits(0, 0, 0, 1);
    add_play_summary(made.get(), PA_HOME_RUN, 0);
    commentary_link().add_game_highlight(made.get(), 0, "A highlight.");
    EXPECT_EQ(std::string(made->play_summary.c_str()), "before");
    EXPECT_TRUE(update_texts().empty());
}

}   // namespace
