// game_test.cpp - a game is built from its scheduled game: links, per-game
// blocks, allowances and the small queries on its state.
#include "engine/game.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "engine/game_parts.h"
#include "engine/game_replay.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "support/engine_league.h"

namespace {

// Tests here build a GAME on the fixture's scheduled game with a plain set of options. The
// destructor puts the default game parts back, so parts swapped in during one test cannot reach
// the next.
class GameConstruction : public EngineLeagueFixture {
protected:
    ~GameConstruction() override { set_game_parts(default_game_parts()); }
    GAME_OPTIONS options;
};

TEST_F(GameConstruction, LinksTeamsParkAndClearsThePositions)
{
    // A leftover entry goes in before the game is built. Without it, the null check further down
    // would pass even if the constructor left the positions alone.
    team(HOME_TEAM).position_player[1] = database.get_player(1);
    GAME made(game, &options);
    EXPECT_EQ(made.teams[0], &team(AWAY_TEAM));
    EXPECT_EQ(made.teams[1], &team(HOME_TEAM));
    EXPECT_EQ(made.league, league);
    EXPECT_EQ(made.park, database.get_park(1));   // the first park stands in for park 0
    EXPECT_EQ(made.pregame, 1);
    EXPECT_EQ(made.fielding_side, 1);
    EXPECT_EQ(made.roster_pitchers[0], PITCHERS);
    EXPECT_EQ(team(HOME_TEAM).game_players.count(), 26);
    EXPECT_EQ(team(HOME_TEAM).position_player[1], nullptr);
    // The inning belongs to the scheduled game, as the runs do, so it is read from game and not
    // from made.
    EXPECT_EQ(game->innings, 1);
    EXPECT_EQ(made.night_game, 1);
    // The start is in seconds since midnight: 19:05 is 68400 + 300 = 68700.
    EXPECT_EQ(made.start_seconds, 19 * 3600 + 5 * 60);
    // Fielding positions run from 1 to 9, so 10 is the first number past them and must give null,
    // not a read beyond the list.
    EXPECT_EQ(made.get_fielder_at(10), nullptr);
}

// The stat fields need not share one type. FIELD is deduced from the field passed in, so a plain
// int expression is converted to whatever type that field has.
template <typename FIELD> void put(FIELD &field, int value)
{
    field = static_cast<FIELD>(value);
}

// Season lines go in first, then the game is built, and then the ranks are worked out a second
// time from the league's full sorted lists. The two must agree for each player and category, ties
// included.
TEST_F(GameConstruction, ADetailedGameMarksTheLeadersTheWholeListsRank)
{
    // Season lines with many equal figures: twenty pitchers share the lead
    // in saves and eighteen batters in steals, past the places a list has
    // sorted first.
    int pitchers = 0;
    int batters = 0;
    // Ids 1 to 52 are the two rosters of 26.
    for (int32_t id = 1; id <= 2 * 26; ++id) {
        PLAYER &player = *database.get_player(id);
        if (player.position == 1) {
            // Pitchers and batters are counted separately from 0. The remainders of i below then
            // spread the figures evenly within each group, wherever its players stand in the id
            // order.
            const int i = pitchers++;
            auto line = std::make_unique<BASIC_PITCHING_STATS>();
            line->year = SEASON;
            line->team_id = player.team_id;
            line->league_id = LEAGUE_ID;
            line->level_id = 1;
            line->split_id = 1;
            put(line->g, 5);
            put(line->w, i % 3);
            // Of 26 pitchers, the six at i = 3, 7, 11, 15, 19 and 23 get no save, which leaves
            // twenty tied at one.
            put(line->s, i % 4 != 3 ? 1 : 0);
            put(line->ip, 10 + i % 5);
            put(line->er, i % 4);
            put(line->k, 5 + i % 2);
            put(line->bf, 40);
            // The list takes the line over, so line must not be used after this.
            player.pitching_lines.add(std::move(line));
        } else {
            const int i = batters++;
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = SEASON;
            line->team_id = player.team_id;
            line->league_id = LEAGUE_ID;
            line->level_id = 1;
            line->split_id = 1;
            put(line->g, 5);
            put(line->pa, 20);
            put(line->ab, 20);
            put(line->h, 4 + i % 2);
            put(line->hr, i % 3);
            put(line->rbi, i % 2);
            put(line->r, 1);
            // Of 26 batters, the eight at i = 2, 5, 8 and so on up to 23 get no steal, which
            // leaves eighteen tied at two.
            put(line->sb, i % 3 != 2 ? 2 : 0);
            player.batting_lines.add(std::move(line));
        }
    }
    // This has to be set before the game is built, since detailed is checked straight after
    // construction and the ranks are expected to be there by then.
    world().save_replays_from = SAVE_ALL_LEAGUES;
    GAME made(game, &options);
    ASSERT_TRUE(made.detailed);

    // The ranks as the whole sorted lists give them.
    const int codes[] = {603, 607, 634, 625, 612, 526, 511, 514, 515, 512};
    // Rows are indexed by player id, so row 0 stays unused. A rank of 0 means the player is not
    // among the leaders of that category.
    std::vector<std::vector<int>> expected(2 * 26 + 1, std::vector<int>(std::size(codes), 0));
    for (size_t category = 0; category < std::size(codes); ++category) {
        PTRARRAY list;
        league->build_leader_list(&list, codes[category], 0, 0, 0, 0, false, 1);
        // Category 2 is the earned run average, the one figure here where less is better.
        const bool smaller_better = category == 2;
        double previous = smaller_better ? 0 : 1000;
        int rank = 0;
        for (int32_t i = 0; i < list.count(); ++i) {
            const PLAYER &player = *list.get_as<PLAYER>(i);
            const double value = category == 0   ? player.pitching_totals.w
                                 : category == 1 ? player.pitching_totals.s
                                 : category == 2 ? player.pitching_totals.era
                                 : category == 3 ? player.pitching_totals.k
                                 : category == 4 ? player.pitching_totals.ip + 0.33 * player.pitching_totals.ipf
                                 : category == 5 ? player.batting_totals.avg
                                 : category == 6 ? player.batting_totals.hr
                                 : category == 7 ? player.batting_totals.rbi
                                 : category == 8 ? player.batting_totals.r
                                                 : player.batting_totals.sb;
            // Equal values share a rank, and the next value takes its place in the list: after
            // twenty tied at rank 1 comes rank 21. The rank == 0 test gives the first player rank
            // 1 even when his value equals the starting one, as an average of 0.00 does.
            if ((smaller_better ? value > previous : value < previous) || rank == 0)
                rank = i + 1;
            previous = value;
            // The cut is by rank, not by place, so the twentieth man of a tie for first is still
            // marked. The list is sorted, so nobody after this point can rank better.
            if (rank > 5)
                break;
            expected[static_cast<size_t>(player.player_id)][category] = rank;
        }
    }
    int marked = 0;
    for (int32_t id = 1; id <= 2 * 26; ++id)
        for (size_t category = 0; category < std::size(codes); ++category) {
            // leader_rank is indexed in the same order as codes, so the two have to be kept in
            // step.
            const int rank = database.get_player(id)->game_block.leader_rank[category];
            EXPECT_EQ(rank, expected[static_cast<size_t>(id)][category]) << "player " << id << " code " << codes[category];
            marked += rank != 0;
        }
    // Two empty sets of ranks would also agree. More than 38 marks means that categories besides
    // the tied saves and steals were filled in.
    EXPECT_GT(marked, 20 + 18);
}

TEST_F(GameConstruction, QueriesReadTheScore)
{
    GAME made(game, &options);
    // The score is changed after the game was built, so the queries must read it from the
    // scheduled game at the time of the call. Side 0 has 3 runs and side 1 has 5, a margin of 2.
    game->runs0 = 3;
    game->runs1 = 5;
    EXPECT_TRUE(game_margin_within(&made, 2));
    EXPECT_FALSE(game_margin_within(&made, 1));
    EXPECT_TRUE(game_lead_at_least(&made, 2));
    EXPECT_TRUE(side_trails_within(&made, 0, 2));
    // Side 1 is ahead by two. Being within two runs is not enough; the side must be behind.
    EXPECT_FALSE(side_trails_within(&made, 1, 2));
    EXPECT_FALSE(tied_in_late_bottom(&made));
    // Index 1 is second base. One runner makes the bases neither empty nor loaded, so both queries
    // must say no.
    made.runner[1] = database.get_player(20);
    EXPECT_EQ(count_runners_on_base(&made), 1);
    EXPECT_FALSE(made.bases_empty());
    EXPECT_FALSE(made.bases_loaded());
}

// A game takes the storage of the game before it: it must find every list,
// text and record as a new game's, whatever the last one left in them.
TEST_F(GameConstruction, TheNextGameFindsTheLastGamesStorageEmpty)
{
    PLAYER *player = database.get_player(20);
    // These two are kept for their addresses only. They are compared after the first game is gone
    // and are not read through.
    const GAME_PITCH *last_pitch = nullptr;
    const SHORT_BATTING_STATS *last_record = nullptr;
    {
        // The inner block ends the first game before the next one is built, which is what lets the
        // next one take over its storage.
        GAME first(game, &options);
        for (int side = 0; side < GAME_SIDES; ++side) {
            first.pitchers_used[side].add(player);
            // Filling the last slot shows up a clearing loop that stops short.
            first.lineup_slot_players[side][GAME_LINEUP_SLOTS - 1].add(player);
            first.double_play_names[side].set("Doe-Roe-Poe");
            first.triple_play_names[side].set("Doe-Roe-Poe-Zoe");
        }
        first.runners_scored.add(player);
        first.charged_runners.add(player);
        first.play_pbp_lines.add(std::make_unique<GAME_PBP>());
        first.queued_play_items.add(std::make_unique<GAME_PBP>());
        for (VOND_STRING *text : {&first.game_notes, &first.recap_title, &first.recap_text, &first.injury_context,
                                  &first.play_summary})
            text->set("left over");
        GAME_PITCH *pitch = first.pitch_store.acquire();
        // A foul differs from the PR_BALL expected of a fresh pitch, so a record handed out again
        // without being reset would be noticed.
        pitch->result = PR_FOUL;
        first.pa_pitches.add(pitch);
        last_pitch = pitch;
        SHORT_BATTING_STATS *record = first.appearance_store.acquire();
        record->result = PA_HOME_RUN;
        last_record = record;
    }
    GAME next(game, &options);
    for (int side = 0; side < GAME_SIDES; ++side) {
        EXPECT_EQ(next.pitchers_used[side].count(), 0);
        for (const PTRARRAY &slot : next.lineup_slot_players[side])
            EXPECT_EQ(slot.count(), 0);
        EXPECT_TRUE(next.double_play_names[side].is_empty());
        EXPECT_TRUE(next.triple_play_names[side].is_empty());
    }
    EXPECT_EQ(next.runners_scored.count(), 0);
    EXPECT_EQ(next.charged_runners.count(), 0);
    EXPECT_EQ(next.pa_pitches.count(), 0);
    EXPECT_EQ(next.play_pbp_lines.count(), 0);
    EXPECT_EQ(next.queued_play_items.count(), 0);
    EXPECT_EQ(next.play_sound_cues.count(), 0);
    for (const VOND_STRING *text : {&next.game_notes, &next.recap_title, &next.recap_text, &next.injury_context,
                                    &next.play_summary})
        EXPECT_TRUE(text->is_empty());
    // Counted before anything is acquired below, since each acquire puts a record in use.
    EXPECT_EQ(next.pitch_store.count_in_use(), 0);
    EXPECT_EQ(next.appearance_store.count_in_use(), 0);
    // The same records come back, as a new store's would be.
    const GAME_PITCH *pitch = next.pitch_store.acquire();
    // The same address shows that the storage was reused, and the result on the next line shows
    // that its content was not.
    EXPECT_EQ(pitch, last_pitch);
    EXPECT_EQ(pitch->result, PR_BALL);
    const SHORT_BATTING_STATS *record = next.appearance_store.acquire();
    EXPECT_EQ(record, last_record);
    // Compared with a newly made record instead of a fixed value, so the test holds if the default
    // changes.
    EXPECT_EQ(record->result, SHORT_BATTING_STATS().result);
}

TEST_F(GameConstruction, PitchStoreReusesItsPitches)
{
    GAME_PITCH_STORE store;
    GAME_PITCH *first = store.acquire();
    first->result = PR_FOUL;
    // After the reset, first and again point to one and the same record; the foul written through
    // first must be gone when read through again.
    store.reset();
    GAME_PITCH *again = store.acquire();
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->result, PR_BALL);
    // The test did not write these cells, so they are the values a pitch starts with.
    EXPECT_EQ(again->location_x_cell, 3);
    EXPECT_EQ(again->location_y_cell, 4);
}

}   // namespace
