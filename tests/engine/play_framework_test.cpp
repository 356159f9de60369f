// play_framework_test.cpp - the announcement of a play's event by the
// output switches, and the plate appearance's records and finish.
#include "engine/play_framework.h"

#include <gtest/gtest.h>

#include "engine/links/live_game.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "support/started_game.h"

namespace {

// Checks what announcing an event writes and what closing a plate appearance stores, on a started
// fixture game. The recorder takes down commentary calls as short strings in the order they come,
// so a test compares whole sequences and notices an extra call as well as an absent one. The live
// game link is global: a test may replace it, and the destructor puts a blank one back for the
// next test.
class PlayFramework : public StartedGameFixture {
protected:
    PlayFramework() { start(); }
    ~PlayFramework() override { set_live_game_link(LIVE_GAME_LINK()); }
    RecordedCommentary commentary;
};

TEST_F(PlayFramework, TheOutputSwitchesChooseWhatAnEventWrites)
{
    struct CASE {
        const char *name;
        uint8_t automatic;
        uint8_t detailed;
        uint8_t dump;
        bool short_pbp;
        std::vector<std::string> calls;
    };
    // Event 18 is commented as 1018. With automatic on and detail off just the log line is
    // written; detail or the dump flag adds the comment. In the short mode the log line comes a
    // second time, between display on and display off, and no comment follows.
    const CASE cases[] = {
        {"background game", 1, 0, 0, false, {"log 18"}},
        {"live game", 0, 1, 0, false, {"log 18", "comment 1018"}},
        {"recorded background game", 1, 1, 0, false, {"log 18", "comment 1018"}},
        {"Short PbP", 0, 1, 0, true, {"log 18", "display on", "log 18", "display off"}},
        {"dumped background game", 1, 0, 1, false, {"log 18", "dump", "comment 1018"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        LIVE_GAME_LINK live;
        if (c.short_pbp)
            live.short_pbp_mode = [] { return true; };
        // Set in each case, even when blank, so that a short mode from the case before does not
        // carry over.
        set_live_game_link(live);
        made->keep_game_log = 1;
        made->automatic = c.automatic;
        made->detailed = c.detailed;
        made->commentary_dump = c.dump;
        commentary.calls().calls.clear();
        announce_play_event(made.get(), 18, play_event(1));
        EXPECT_EQ(commentary.calls().calls, c.calls);
    }
}

TEST_F(PlayFramework, RecordEventsWriteNoLogLine)
{
    made->keep_game_log = 1;
    made->automatic = 0;
    commentary.calls().calls.clear();
    write_commentary_event(made.get(), 1038);
    write_commentary_event(made.get(), 1029);
    EXPECT_EQ(commentary.calls().calls, (std::vector<std::string>{"comment 1038", "comment 1029"}));
}

TEST_F(PlayFramework, TheThirdOutLeavesTheBattersRunnersOnBase)
{
    PLAYER *batter = made->batter;
    // Two runners were on and one of them scores, so one is left when the third out is made. The
    // batter, the side and the inning are all charged with that one.
    batter->game_block.runners_left_on_base = 2;
    made->runners_scored.add(hitter(5));
    made->outs = 3;
    finish_plate_appearance(made.get(), PA_FLY_OUT);
    EXPECT_EQ(batter->game_block.runners_left_on_base, 1);
    EXPECT_EQ(batter->game_block.outs_left_on_base, 1);
    EXPECT_EQ(made->left_on_base[0], 1);
    EXPECT_EQ(made->inning_left_on_base, 1);
    // The newest outcome stands in the last place of the list.
    EXPECT_EQ(made->recent_outcomes[0][GAME_RECENT_OUTCOMES - 1], PA_FLY_OUT);
    EXPECT_EQ(made->pa_over, 1);
    EXPECT_EQ(made->outcome_pending, 1);
}

TEST_F(PlayFramework, ASacrificeIsNoAtBatAndChecksNoRecord)
{
    PLAYER *batter = made->batter;
    PLATE_APPEARANCE_CLOSE close;
    close.outcome = PA_GROUND_OUT;
    close.sacrifice = true;
    close_plate_appearance(made.get(), close);
    EXPECT_EQ(batter->cur_game_batting_line->pa, 1);
    EXPECT_EQ(batter->cur_game_batting_line->ab, 0);
    EXPECT_EQ(batter->cur_game_batting_line->sh, 1);
    EXPECT_EQ(made->pitcher->cur_game_pitching_line->sh, 1);
    // A plain at-bat would be a candidate for the record list, so an empty list shows that no
    // record was checked.
    EXPECT_EQ(league->record_books[0].get_list(RECORD_STATISTIC::AT_BATS, RECORD_SLOT_REGULAR)->count(), 0);
    ASSERT_NE(batter->cur_plate_appearance_line, nullptr);
    EXPECT_EQ(batter->cur_plate_appearance_line->sac, 1);
    EXPECT_EQ(batter->cur_plate_appearance_line->spot, 1);
}

TEST_F(PlayFramework, AppearancesAreKeptInTheHistoryOnlyFromStatsDetailTwo)
{
    PLAYER *batter = made->batter;
    PLATE_APPEARANCE_CLOSE close;
    close.outcome = PA_FLY_OUT;
    made->stats_detail = 1;
    close_plate_appearance(made.get(), close);
    // At detail 1 the appearance takes a place in the game's store but stays out of the batter's
    // history. The second one, at detail 2, enters both, hence one history line against two game
    // lines.
    EXPECT_EQ(batter->at_bat_lines.count(), 0);
    EXPECT_EQ(made->appearance_store.count_in_use(), 1);
    made->stats_detail = 2;
    close_plate_appearance(made.get(), close);
    EXPECT_EQ(batter->at_bat_lines.count(), 1);
    EXPECT_EQ(batter->game_at_bat_lines.size(), 2u);
    EXPECT_EQ(batter->cur_game_batting_line->ab, 2);
}

}   // namespace
