// team_test.cpp - a new team's values, what a team frees, and the helpers
// that work on the whole record.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/ratings/scouting_report.h"
#include "platform/image.h"
#include "support/loaded_league.h"
#include "support/memory_device.h"

// Checks a team record on its own and then inside a loaded league. The plain tests build teams
// directly and cover starting values, release of owned lists, simple figures, file order tables
// and the byte form of two small records. The fixture tests need a league because their answers
// depend on other objects: players with historical ids, a parent team, or the sub-league a team
// belongs to. Several of them put a decoy first or use a nonzero index, so that a default value or
// the first match cannot pass by luck.
TEST(Team, NewTeamHasTheConstructorsValues)
{
    TEAM team("Dayton", "DAY", "Flyers");
    EXPECT_STREQ(team.name.c_str(), "Dayton");
    EXPECT_STREQ(team.abbr.c_str(), "DAY");
    EXPECT_STREQ(team.nickname.c_str(), "Flyers");
    EXPECT_STREQ(team.logo_file.c_str(), "");
    EXPECT_EQ(team.background_color_id, 1u);
    EXPECT_EQ(team.third_color_id, 2u);
    EXPECT_EQ(team.text_color_id, 0u);
    for (uint32_t colour : {team.ballcaps_main_color_id, team.ballcaps_visor_color_id, team.jersey_main_color_id,
                            team.jersey_secondary_color_id, team.jersey_pin_stripes_color_id})
        EXPECT_EQ(colour, 0u);
    EXPECT_EQ(team.jersey_style, -1);
    EXPECT_EQ(team.beards_allowed, 1);
    EXPECT_EQ(team.team_id, 0);
    EXPECT_EQ(team.game_results.capacity(), 200);
    EXPECT_EQ(team.players.capacity(), 200);
    EXPECT_EQ(team.game_players.capacity(), 200);
    EXPECT_EQ(team.game_results.count(), 0);
    EXPECT_EQ(team.players.count(), 0);
    for (int list = 0; list < RECORD_BOOK_LISTS; ++list)
        ASSERT_EQ(team.record_book.get_list(list)->count(), 0) << list;
    // One past the last list gives null, so a caller that runs over the end gets no stray list.
    EXPECT_EQ(team.record_book.get_list(RECORD_BOOK_LISTS), nullptr);
    EXPECT_EQ(team.pitching_staff.rotation_size, 0);
    // These are high indexes in the nested arrays, so a constructor that cleared just the first
    // elements would be caught.
    EXPECT_EQ(team.depth_chart[3][12].backups[3].player_id, 0);
    EXPECT_EQ(team.player_strategy[35][22], 0);
    EXPECT_EQ(team.roster[199], 0);
    EXPECT_EQ(team.finances.cash, 0);
    EXPECT_EQ(team.uniform_picture, nullptr);
}

// Under the sanitizers a double or missing free of any owned element fails
// this test.
TEST(Team, FullTeamFreesEveryOwnedListOnce)
{
    auto team = std::make_unique<TEAM>();
    for (int i = 0; i < 3; ++i) {
        team->history.add(std::make_unique<TEAM_HISTORY>());
        team->game_results.add(std::make_unique<GAME_RESULT>());
        team->scouting_reports.add(std::make_unique<SCOUTING_REPORT>());
        team->draft_lists.add(std::make_unique<DRAFT_LIST>());
        team->scouted_nations.push_back(i);
        team->unsigned_draft_picks.push_back(i);
        team->logo_images.add(std::make_unique<IMAGE>(4, 4));
        // Spreads the entries over record book lists 0, 7 and 14, so that freeing the first list
        // alone would leak.
        team->record_book.get_list(i * 7)->add(std::make_unique<RECORD_BOOK_ENTRY>());
    }
    team->uniform_picture = std::make_unique<TEAM_FACE_PICTURE>();
    team->uniform_picture->pixels.assign(16, 1);
    team->logo_picture = std::make_unique<TEAM_FACE_PICTURE>();
    team->leader_cache = std::make_unique<PTRARRAY>();
    // The team is put into its own cache on purpose: a cache that deleted its elements would
    // destroy the team a second time during reset.
    team->leader_cache->add(team.get());   // the cache owns the list, not its elements
    team->clear_game_results();
    EXPECT_EQ(team->game_results.count(), 0);
    // Clearing removes the results but keeps the reserved room, so the list need not grow again
    // for the next ones.
    EXPECT_EQ(team->game_results.capacity(), 200);
    // Adds a result after clearing, so the destructor also meets a list that has been emptied and
    // used again.
    team->game_results.add(std::make_unique<GAME_RESULT>());
    team.reset();
}

TEST(Team, DefensiveEfficiencyNeedsBallsInPlay)
{
    TEAM team;
    EXPECT_EQ(team.get_defensive_efficiency(), 0.0);
    PITCHING_STATS &pitching = team.season_stats.pitching;
    pitching.bf = 30;
    pitching.hp = 1;
    pitching.bb = 4;
    pitching.k = 20;
    pitching.hra = 5;
    // Balls in play are the batters faced less hit batters, walks, strikeouts and home runs: 30 -
    // 1 - 4 - 20 - 5 = 0. The method has to return 0.0 here instead of dividing by zero.
    EXPECT_EQ(team.get_defensive_efficiency(), 0.0);   // nothing in play
    pitching.bf = 50;                                   // 20 in play
    pitching.ha = 10;                                   // 5 of them home runs
    team.season_stats.fielding.roe = 1;
    // Of the 20 balls in play, 10 - 5 = 5 were hits that stayed in the park and 1 was reached on
    // an error, so 6 were not turned into outs and the result is 0.7.
    EXPECT_DOUBLE_EQ(team.get_defensive_efficiency(), 1.0 - 6.0 / 20.0);
}

TEST(Team, AffiliatesCountOnlyPositiveIds)
{
    TEAM team;
    team.affiliate_team_ids[0] = -3;
    team.affiliate_team_ids[19] = 0;
    EXPECT_EQ(team.count_affiliates(), 0);
    team.affiliate_team_ids[4] = 7;
    team.affiliate_team_ids[19] = 8;
    // The two ids sit in slots 4 and 19 with unused slots before and between them, so the count
    // must go through the whole array and not stop at the first empty slot.
    EXPECT_EQ(team.count_affiliates(), 2);
}

TEST(TeamStrategy, FileOrdersFollowTheSingleTeamFileNames)
{
    const char *const entry_names[STRATEGY_ENTRY_VALUES] = {
        "bunt",        "bunt_hit",    "closer",       "corners_in",       "guard_lines", "hit_run",
        "run_hit",     "hold_runner", "hook_relief",  "hook_start",       "infield_in",  "intentional_walk",
        "lr_matchup",  "outfield_in", "pinchhit_pitch", "pinchhit_pos",   "pinchrun",    "pitch_around",
        "running",     "shift_if",    "shift_of",     "squeeze",          "stealing",
    };
    for (int i = 0; i < STRATEGY_ENTRY_VALUES; ++i)
        EXPECT_STREQ(STRATEGY_ENTRY_NAMES[STRATEGY_ENTRY_FILE_ORDER[i]], entry_names[i]) << i;
    const char *const value_names[STRATEGY_VALUE_COUNT] = {
        "favor_avg_to_obp", "favor_defense_to_offense", "favor_speed_to_power",
        "favor_veterans_to_prospects", "favor_pitching_to_hitting",
    };
    for (int i = 0; i < STRATEGY_VALUE_COUNT; ++i)
        EXPECT_STREQ(STRATEGY_VALUE_NAMES[STRATEGY_VALUE_FILE_ORDER[i]], value_names[i]) << i;
    EXPECT_STREQ(STRATEGY_FLAG_NAMES[STRATEGY_FLAG_FILE_ORDER[0]], "num_hitters");
    EXPECT_STREQ(STRATEGY_FLAG_NAMES[STRATEGY_FLAG_FILE_ORDER[1]], "num_pitchers");
}

TEST(TeamRecords, GameResultAndDraftListKeepTheirBytes)
{
    GAME_RESULT result;
    result.day = 3;
    result.month = 9;
    // 70000 does not fit in 16 bits, so a narrower stored field would come back changed.
    result.opponent = 70000;
    result.runs_scored = 12;
    result.runs_allowed = 1;
    result.home = 1;
    DRAFT_LIST entry;
    entry.player_id = 41;
    entry.list_number = 2;
    // 999 does not fit in one byte, which checks the stored width of this field.
    entry.position = 999;
    entry.flag = 1;
    const std::vector<uint8_t> result_bytes = saved_bytes(result);
    const std::vector<uint8_t> entry_bytes = saved_bytes(entry);
    EXPECT_EQ(result_bytes.size(), size_t{GAME_RESULT::STORED_SIZE});
    EXPECT_EQ(entry_bytes.size(), size_t{DRAFT_LIST::STORED_SIZE});
    GAME_RESULT read_result;
    DRAFT_LIST read_entry;
    ASSERT_TRUE(load_from_bytes(read_result, result_bytes));
    ASSERT_TRUE(load_from_bytes(read_entry, entry_bytes));
    EXPECT_EQ(read_result.opponent, 70000);
    EXPECT_EQ(read_result.runs_scored, 12);
    EXPECT_EQ(read_result.home, 1);
    EXPECT_EQ(read_entry.position, 999);
    EXPECT_EQ(read_entry.flag, 1);
    // A result of -1 means that no shortened copy of the bytes was accepted, so a cut-off record
    // is reported as a failure.
    EXPECT_EQ(first_truncation_that_reads(result_bytes, [] { return std::make_unique<GAME_RESULT>(); }), -1);
    EXPECT_EQ(first_truncation_that_reads(entry_bytes, [] { return std::make_unique<DRAFT_LIST>(); }), -1);
}

class TeamHelpers : public LoadedLeagueFixture {};

TEST_F(TeamHelpers, HistoricalIdMatchesByteForByteAndSkipsDeletedPlayers)
{
    TEAM *team = add_loose_team();
    PLAYER *blank = add_player();
    PLAYER *deleted = add_player();
    deleted->historical_id.set("ruthba01");
    deleted->deleted = 1;
    PLAYER *kept = add_player();
    kept->historical_id.set("ruthba01");
    // The deleted player stands before the kept one with the same id, so a search that ignored the
    // deleted flag would return the wrong player.
    for (PLAYER *player : {blank, deleted, kept})
        team->players.add(player);
    EXPECT_EQ(team->find_player_by_historical_id("ruthba01"), kept);
    EXPECT_EQ(team->find_player_by_historical_id("RUTHBA01"), nullptr);
    EXPECT_EQ(team->find_player_by_historical_id(""), blank);
    blank->historical_id.set("x");
    EXPECT_EQ(team->find_player_by_historical_id(""), nullptr);
}

TEST_F(TeamHelpers, ClearingReportsSparesAHumanRunParent)
{
    TEAM *parent = add_loose_team();
    TEAM *affiliate = add_loose_team();
    affiliate->parent_team_id = parent->team_id;
    for (TEAM *team : {parent, affiliate})
        team->scouting_reports.add(std::make_unique<SCOUTING_REPORT>());
    parent->human_team = 1;
    // Clearing an affiliate's reports also reaches its parent, unless a human runs the parent. The
    // affiliate's own list is emptied either way.
    affiliate->clear_scouting_reports();
    EXPECT_EQ(affiliate->scouting_reports.count(), 0);
    EXPECT_EQ(parent->scouting_reports.count(), 1);
    parent->human_team = 0;
    // The first call emptied this list, so it is filled again to give the second call something to
    // remove.
    affiliate->scouting_reports.add(std::make_unique<SCOUTING_REPORT>());
    affiliate->clear_scouting_reports();
    EXPECT_EQ(affiliate->scouting_reports.count(), 0);
    EXPECT_EQ(parent->scouting_reports.count(), 0);
}

TEST_F(TeamHelpers, DesignatedHitterComesFromTheTeamsSubLeague)
{
    LEAGUE *league = add_league();
    // Just the first sub-league gets the flag, so the two teams can differ only through the
    // sub-league they are placed in.
    add_sub_league(league, "American", "AL", {"East"})->designated_hitter = 1;
    add_sub_league(league, "National", "NL", {"East"});
    TEAM *american = add_team(league, 0, 0);
    TEAM *national = add_team(league, 1, 0);
    EXPECT_TRUE(american->uses_dh());
    EXPECT_FALSE(national->uses_dh());
    // A team without a league has no sub-league to ask, and the answer must be false.
    EXPECT_FALSE(add_loose_team()->uses_dh());
}

TEST_F(TeamHelpers, HistoryRowTakesTheTeamsPlaceAsItStandsNow)
{
    LEAGUE *league = add_league();
    add_sub_league(league, "American", "AL", {"East"});
    add_sub_league(league, "National", "NL", {"East", "West"});
    // Both indexes are 1, so a row that merely kept zeros would fail. The American sub-league is
    // there to push National to index 1.
    TEAM *team = add_team(league, 1, 1);
    const TEAM_HISTORY row(team->team_id);
    EXPECT_EQ(row.league_id, league->league_id);
    EXPECT_EQ(row.sub_league_id, 1);
    EXPECT_EQ(row.division_id, 1);
    // No team has this id, so the lookup finds nothing and the league id stays 0.
    const TEAM_HISTORY unknown(99);
    EXPECT_EQ(unknown.league_id, 0);
}
