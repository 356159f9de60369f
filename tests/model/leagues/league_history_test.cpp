// league_history_test.cpp - season archives, playoff series, transaction
// lines, the career record book and calendar events survive a save in each
// league record version; damaged ones fail cleanly; closing a season sums
// the sub-leagues and keeps the award winners.
#include "model/leagues/league_history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "model/leagues/career_record_book.h"
#include "model/leagues/league.h"
#include "model/leagues/league_trans.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/world/league_event.h"
#include "support/calendar_dates.h"
#include "support/loaded_league.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

PLAYOFF_FIXTURE fixture(int32_t team0, int32_t team1, int32_t winner, uint8_t round)
{
    PLAYOFF_FIXTURE made;
    made.team_id0 = team0;
    made.team_id1 = team1;
    made.winner = winner;
    made.finished = winner != 0;
    made.best_of = 7;
    made.played = winner != 0 ? 6 : 2;
    made.round = round;
    made.result0 = winner == team0 ? 4 : 1;
    made.result1 = winner == team1 ? 4 : 2;
    return made;
}

std::unique_ptr<SUB_LEAGUE> sub_league(int32_t id, const char *name, int32_t first_team)
{
    auto made = std::make_unique<SUB_LEAGUE>();
    made->sub_league_id = id;
    made->name.set(name);
    made->abbr.set(id == 0 ? "EL" : "WL");
    made->gender = id;
    made->designated_hitter = static_cast<uint8_t>(1 - id);
    for (int32_t d = 0; d < 2; ++d) {
        auto division = std::make_unique<DIVISION>();
        division->division_id = d;
        division->name.set(d == 0 ? "North" : "South");
        for (int32_t t = 0; t < 3; ++t)
            division->add_team_id(first_team + d * 3 + t);
        made->divisions.add(std::move(division));
    }
    return made;
}

// Two sub-leagues of two divisions of three teams, two series, awards and
// totals in both blocks.
std::unique_ptr<LEAGUE_HISTORY> sample_history()
{
    auto history = std::make_unique<LEAGUE_HISTORY>();
    history->league_id = 3;
    history->year = 2031;
    for (int s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
        history->batting_stats[s].ab = 5500 + s;
        history->batting_stats[s].pa = 6100 + s;   // a pa of 0 is rebuilt on reading
        history->batting_stats[s].avg = 0.261;
        history->pitching_stats[s].k = 1200 + s;
        history->fielding_stats[s].po = 4300 + s;
        history->best_hitter_id[s] = 10 + s;
        history->custom_award_winner_id[s] = 20 + s;
        history->best_pitcher_id[s] = 30 + s;
        history->best_rookie_id[s] = 40 + s;
        history->best_fielder_id[s][9] = 50 + s;
        history->all_star[s][0] = 60 + s;
        history->all_star[s][29] = 90 + s;
    }
    history->position_fielding_stats[2].e = 77;
    history->play_off_mode = 1;
    history->round = 2;
    history->max_round = 3;
    history->num_wild_cards = 1;
    for (int r = 0; r < LEAGUE_HISTORY_ROUNDS; ++r)
        history->best_of[r] = static_cast<int16_t>(r + 1);
    history->round_names[0].set("Division Series");
    history->round_names[2].set("Final");
    history->split_season = 1;
    history->allstar_winner_homefield = 1;
    history->allstar_winner = 1;
    history->winner = 4;
    history->fixtures.add(std::make_unique<PLAYOFF_FIXTURE>(fixture(1, 4, 4, 0)));
    history->fixtures.add(std::make_unique<PLAYOFF_FIXTURE>(fixture(7, 0, 7, 0)));
    history->sub_leagues.add(sub_league(0, "Eastern League", 1));
    history->sub_leagues.add(sub_league(1, "Western League", 7));
    return history;
}

std::unique_ptr<LEAGUE_HISTORY> make_history() { return std::make_unique<LEAGUE_HISTORY>(); }

// Where an int32 count sits: found by the bytes around it.
size_t find_bytes(const std::vector<uint8_t> &bytes, const std::vector<uint8_t> &pattern)
{
    for (size_t at = 0; at + pattern.size() <= bytes.size(); ++at)
        if (std::memcmp(bytes.data() + at, pattern.data(), pattern.size()) == 0)
            return at;
    return bytes.size();
}

void put_int32_at(std::vector<uint8_t> &bytes, size_t at, int32_t value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

} // namespace

TEST(LeagueHistoryIo, TwoSubLeaguesWithFixturesWriteReadWriteIdentically)
{
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        std::unique_ptr<LEAGUE_HISTORY> history = sample_history();
        const std::vector<uint8_t> bytes = saved_bytes(*history, swapped);
        ASSERT_FALSE(bytes.empty());
        LEAGUE_HISTORY copy;
        ASSERT_TRUE(load_from_bytes(copy, bytes, swapped));
        EXPECT_EQ(saved_bytes(copy, swapped), bytes);

        EXPECT_EQ(copy.batting_stats[1].ab, 5501);
        EXPECT_EQ(copy.best_rookie_id[1], 41);
        EXPECT_EQ(copy.best_fielder_id[0][9], 50);
        EXPECT_EQ(copy.all_star[1][29], 91);
        EXPECT_EQ(copy.position_fielding_stats[2].e, 77);
        EXPECT_STREQ(copy.round_names[2].c_str(), "Final");
        EXPECT_EQ(copy.best_of[49], 50);
        EXPECT_EQ(copy.max_round, 3);
        EXPECT_EQ(copy.winner, 4);
        ASSERT_EQ(copy.fixtures.count(), 2);
        EXPECT_EQ(copy.fixtures.get(1)->team_id1, 0);
        EXPECT_EQ(copy.fixtures.get(0)->result1, 4);
        ASSERT_EQ(copy.sub_leagues.count(), 2);
        const SUB_LEAGUE *west = copy.get_sub_league(1);
        EXPECT_STREQ(west->abbr.c_str(), "WL");
        EXPECT_EQ(west->designated_hitter, 0);
        ASSERT_EQ(west->division_count(), 2);
        EXPECT_STREQ(west->get_division(1)->name.c_str(), "South");
        EXPECT_EQ(west->get_division(1)->get_team_id(2), 12);
    }
}

TEST(LeagueHistoryIo, FixtureKeepsItsStoredOrder)
{
    PLAYOFF_FIXTURE series = fixture(0x01020304, 9, 9, 2);
    for (bool swapped : {false, true}) {
        STORED_BYTES expected(swapped);
        expected.u8(7).u8(1).u8(6).u8(1).u8(4).u8(2).i32(0x01020304).i32(9).i32(9);
        expect_golden_bytes(series, expected.bytes(), swapped);
    }
    EXPECT_EQ(first_truncation_that_reads(saved_bytes(series), [] { return std::make_unique<PLAYOFF_FIXTURE>(); }),
              -1);
}

TEST(LeagueHistoryIo, EveryTruncationFails)
{
    const std::vector<uint8_t> bytes = saved_bytes(*sample_history());
    EXPECT_EQ(first_truncation_that_reads(bytes, make_history), -1);
}

TEST(LeagueHistoryIo, VersionBeforePositionTotalsReadsWithoutThem)
{
    std::unique_ptr<LEAGUE_HISTORY> history = sample_history();
    std::vector<uint8_t> bytes = saved_bytes(*history);
    bytes.resize(bytes.size() - LEAGUE_HISTORY_FIELDING_POSITIONS * FIELDING_STATS::STORED_SIZE);

    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::LEAGUE, LEAGUE_VERSION_HISTORY_POSITION_FIELDING - 1);
    LEAGUE_HISTORY old;
    ASSERT_TRUE(load_from_bytes(old, bytes));
    EXPECT_EQ(old.position_fielding_stats[2].e, 0);
    EXPECT_EQ(old.fixtures.count(), 2);
    EXPECT_EQ(old.get_sub_league(1)->get_division(0)->get_team_id(0), 7);

    // Written again, it carries the newest form with empty position totals.
    FIELDING_STATS empty;
    const std::vector<uint8_t> empty_line = saved_bytes(empty);
    std::vector<uint8_t> expected = bytes;
    for (int p = 0; p < LEAGUE_HISTORY_FIELDING_POSITIONS; ++p)
        expected.insert(expected.end(), empty_line.begin(), empty_line.end());
    EXPECT_EQ(saved_bytes(old), expected);
}

TEST(LeagueHistoryIo, CountsLargerThanTheDataFailBeforeAllocating)
{
    const std::vector<uint8_t> bytes = saved_bytes(*sample_history());
    // The fixture count follows allstar_winner_homefield, the team count of
    // the first division follows its gender (0) after the name "North".
    const size_t fixtures_at = find_bytes(bytes, {2, 0, 0, 0, 7, 1, 6});
    const size_t teams_at = find_bytes(bytes, {'N', 'o', 'r', 't', 'h', 0, 0, 0, 0}) + 9;
    ASSERT_LT(fixtures_at, bytes.size());
    ASSERT_LT(teams_at, bytes.size());
    for (size_t at : {fixtures_at, teams_at}) {
        for (int32_t count : {0x7fffffff, -1, 0x40000000}) {
            SCOPED_TRACE(testing::Message() << "at " << at << " count " << count);
            std::vector<uint8_t> forged = bytes;
            put_int32_at(forged, at, count);
            for (bool knows_size : {true, false}) {
                LEAGUE_HISTORY read;
                EXPECT_FALSE(load_from_bytes(read, forged, false, knows_size));
            }
        }
    }
}

TEST(LeagueTransIo, EachVersionReadsItsOwnFields)
{
    LEAGUE_TRANS line;
    line.date = make_date(2031, 8, 1, 14, 30, 5);
    line.trans_type = 6;
    line.player_id = 812;
    line.team_id = 14;
    line.other_team_id = 22;
    line.text.set("Acquired in a trade.");
    line.other_side = 1;
    const std::vector<uint8_t> full = saved_bytes(line);
    const std::vector<uint8_t> date_bytes = saved_bytes(line.date);

    struct CASE {
        int version;
        size_t stored_size;   // of the full form's leading bytes
        int32_t other_team_id;
        const char *text;
        uint8_t other_side;
    };
    const size_t base = 4 + 4 + 1 + date_bytes.size();
    const size_t with_text = base + 4 + 4 + std::strlen("Acquired in a trade.");
    const CASE cases[] = {
        {48, base, 0, "", 0},
        {49, with_text, 22, "Acquired in a trade.", 0},
        {50, with_text + 1, 22, "Acquired in a trade.", 1},
    };
    ASSERT_EQ(full.size(), with_text + 1);
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.version);
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::LEAGUE, test.version);
        const std::vector<uint8_t> stored(full.begin(), full.begin() + static_cast<long>(test.stored_size));
        LEAGUE_TRANS read;
        ASSERT_TRUE(load_from_bytes(read, stored));
        EXPECT_EQ(read.player_id, 812);
        EXPECT_EQ(read.team_id, 14);
        EXPECT_EQ(read.trans_type, 6);
        EXPECT_TRUE(read.date.same_day(line.date));
        EXPECT_EQ(read.other_team_id, test.other_team_id);
        EXPECT_STREQ(read.text.c_str(), test.text);
        EXPECT_EQ(read.other_side, test.other_side);
        // Always the newest form.
        EXPECT_EQ(saved_bytes(read).size(), with_text + 1 - std::strlen("Acquired in a trade.") + std::strlen(test.text));
        EXPECT_EQ(first_truncation_that_reads(stored, [] { return std::make_unique<LEAGUE_TRANS>(); }), -1);
    }
}

TEST(CareerRecordBookIo, ListsComeBackSortedWithSameDayTiesInFileOrder)
{
    CAREER_RECORD_BOOK book;
    struct ENTRY {
        int32_t player_id;
        int16_t value;
        int day;
    };
    // Value descending, then the later day; 3 and 4 share value and day.
    const ENTRY unsorted[] = {{1, 30, 5}, {2, 45, 3}, {3, 30, 9}, {4, 30, 9}, {5, 12, 1}};
    for (const ENTRY &entry : unsorted) {
        auto made = std::make_unique<RECORD_BOOK_ENTRY>();
        made->player_id = entry.player_id;
        made->team_id = 100 + entry.player_id;
        made->value = entry.value;
        made->date = make_date(2030, 7, entry.day, entry.player_id, 0, 0);
        made->game_id = -entry.player_id;   // carried through unchanged
        book.get_list(13)->add(std::move(made));
    }
    book.get_list(0)->add(std::make_unique<RECORD_BOOK_ENTRY>());
    const std::vector<uint8_t> bytes = saved_bytes(book);

    CAREER_RECORD_BOOK read;
    ASSERT_TRUE(load_from_bytes(read, bytes));
    const RECORD_BOOK_LIST &list = *read.get_list(13);
    ASSERT_EQ(list.count(), 5);
    const int32_t expected_order[] = {2, 3, 4, 1, 5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.get(i)->player_id, expected_order[i]) << i;
        EXPECT_EQ(list.get(i)->team_id, 100 + expected_order[i]);
        EXPECT_EQ(list.get(i)->game_id, -expected_order[i]);
    }
    EXPECT_EQ(read.get_list(0)->count(), 1);
    EXPECT_EQ(read.get_list(21)->count(), 0);

    // A sorted book writes what it read.
    const std::vector<uint8_t> sorted = saved_bytes(read);
    CAREER_RECORD_BOOK again;
    ASSERT_TRUE(load_from_bytes(again, sorted));
    EXPECT_EQ(saved_bytes(again), sorted);
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<CAREER_RECORD_BOOK>(); }), -1);

    // An empty book is 22 zero counts.
    CAREER_RECORD_BOOK empty;
    EXPECT_EQ(saved_bytes(empty), std::vector<uint8_t>(CAREER_RECORD_BOOK_LISTS * 4, 0));
}

TEST(LeagueEventIo, KeepsItsStoredOrderWithoutTheGender)
{
    LEAGUE_EVENT event;
    event.event_id = 12;
    event.league_id = 3;
    event.type = 30;
    event.start_date = make_date(2031, 10, 2);
    event.name.set("Playoffs");
    event.event_over = 1;
    event.deleted = 0;
    event.needs_human_action = 1;
    event.gender = 1;
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        STORED_BYTES expected(swapped);
        expected.i32(12).i32(3).i32(30);
        const std::vector<uint8_t> date_bytes = saved_bytes(event.start_date, swapped);
        std::vector<uint8_t> bytes = expected.bytes();
        bytes.insert(bytes.end(), date_bytes.begin(), date_bytes.end());
        STORED_BYTES tail(swapped);
        tail.text("Playoffs").u8(1).u8(0).u8(1);
        bytes.insert(bytes.end(), tail.bytes().begin(), tail.bytes().end());
        EXPECT_EQ(saved_bytes(event, swapped), bytes);
        LEAGUE_EVENT read;
        ASSERT_TRUE(load_from_bytes(read, bytes, swapped));
        EXPECT_EQ(read.gender, 0);
        EXPECT_EQ(saved_bytes(read, swapped), bytes);
        EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<LEAGUE_EVENT>(); }, swapped), -1);
    }
}

namespace {

// A league of two sub-leagues whose teams 1..12 live in the main database;
// four of them carry season totals, the last with a sub-league index
// outside the two blocks.
class SeasonHistory : public LoadedLeagueFixture {
protected:
    void SetUp() override
    {
        for (int32_t id = 1; id <= 2; ++id)
            add_league();
        LEAGUE &league = *add_league();
        league.league_id = 3;
        league.season_year = 2031;
        league.sub_leagues.add(sub_league(0, "Eastern League", 1));
        league.sub_leagues.add(sub_league(1, "Western League", 7));
        league.playoff_fixtures.add(std::make_unique<PLAYOFF_FIXTURE>(fixture(1, 4, 4, 0)));
        league.playoff_fixtures.add(std::make_unique<PLAYOFF_FIXTURE>(fixture(4, 9, 0, 1)));
        league.play_off_mode = 1;
        league.round = 1;
        league.max_round = 2;
        league.num_wild_cards = 2;
        league.split_season = 1;
        league.allstar_winner = 1;
        league.winner = 4;
        league.best_of[1] = 9;
        league.round_names[1].set("Championship");
        league.league_fielding_stats[5].e = 17;
        for (int32_t id = 1; id <= 12; ++id)
            teams.push_back(add_team(nullptr, 0, 0));
        const int32_t carrying[] = {1, 7, 2, 3};
        const int32_t sub_leagues[] = {0, 1, 0, 2};
        for (int i = 0; i < 4; ++i) {
            TEAM *team = teams[carrying[i] - 1];
            team->league_id = 3;
            team->sub_league_id = sub_leagues[i];
            team->season_stats.batting.ab = 500 + i;
            team->season_stats.batting.pa = 560 + i;
            team->season_stats.batting.h = 130 + i;
            team->season_stats.pitching.k = 900 + i;
            team->season_stats.fielding.po = 4000 + i;
        }
    }

    LEAGUE &league_3() { return *loaded.world->get_league(3); }

    std::vector<TEAM *> teams;
};

void add_award(PLAYER *player, int32_t league_id, int16_t year, uint8_t kind, uint8_t sub_league,
               uint8_t position = 0)
{
    auto award = std::make_unique<PLAYER_AWARD>();
    award->league_id = league_id;
    award->year = year;
    award->award_id = kind;
    award->sub_league_id = sub_league;
    award->position = position;
    player->awards.add(std::move(award));
}

} // namespace

TEST_F(SeasonHistory, ClosingSumsEachSubLeagueAndCopiesThePlayoffs)
{
    LEAGUE &league = league_3();
    LEAGUE_HISTORY *history = league.add_season_history();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(league.histories.count(), 1);
    EXPECT_EQ(league.find_league_history(2031), history);
    EXPECT_EQ(history->league_id, 3);

    // Teams 1 and 2 in the first block, team 7 in the second, team 3 skipped.
    EXPECT_EQ(history->batting_stats[0].ab, 500 + 502);
    EXPECT_EQ(history->batting_stats[0].h, 130 + 132);
    EXPECT_EQ(history->pitching_stats[1].k, 901);
    EXPECT_EQ(history->fielding_stats[0].po, 4000 + 4002);
    EXPECT_EQ(history->fielding_stats[1].po, 4001);
    EXPECT_EQ(history->position_fielding_stats[5].e, 17);

    ASSERT_EQ(history->fixtures.count(), 2);
    EXPECT_EQ(history->fixtures.get(1)->team_id1, 9);
    EXPECT_NE(history->fixtures.get(0), league.playoff_fixtures.get(0));   // a copy
    EXPECT_EQ(history->play_off_mode, 1);
    EXPECT_EQ(history->round, 1);
    EXPECT_EQ(history->max_round, 2);
    EXPECT_EQ(history->num_wild_cards, 2);
    EXPECT_EQ(history->split_season, 1);
    EXPECT_EQ(history->allstar_winner, 1);
    EXPECT_EQ(history->winner, 4);
    EXPECT_EQ(history->best_of[1], 9);
    EXPECT_STREQ(history->round_names[1].c_str(), "Championship");
    ASSERT_EQ(history->sub_leagues.count(), 2);
    EXPECT_EQ(history->get_sub_league(1)->get_division(1)->get_team_id(2), 12);

    // The archive stores and reads back whole.
    const std::vector<uint8_t> bytes = saved_bytes(*history);
    LEAGUE_HISTORY copy;
    ASSERT_TRUE(load_from_bytes(copy, bytes));
    EXPECT_EQ(saved_bytes(copy), bytes);
}

TEST_F(SeasonHistory, AwardsFillTheSeasonsRecordAndStopAtThirtyAllStars)
{
    LEAGUE &league = league_3();
    std::vector<PLAYER *> players;
    for (int32_t id = 1; id <= 32; ++id)
        players.push_back(add_player());
    ASSERT_EQ(players[31]->player_id, 32);
    EXPECT_EQ(league.record_season_awards_in_history(), nullptr);   // no season record yet
    league.add_season_history();

    for (int i = 0; i < 31; ++i)
        add_award(players[i], 3, 2031, 9, 1);   // 31 All-Stars of the second sub-league
    add_award(players[0], 3, 2031, 9, 0);
    add_award(players[1], 3, 2031, 4, 0);
    add_award(players[2], 3, 2031, 4, 0);      // a later pitcher award overwrites
    add_award(players[3], 3, 2031, 5, 1);
    add_award(players[4], 3, 2031, 6, 0);
    add_award(players[5], 3, 2031, 10, 1);
    add_award(players[6], 3, 2031, 7, 0, 8);
    add_award(players[31], 4, 2031, 5, 0);     // another league
    add_award(players[31], 3, 2030, 6, 1);     // another season
    add_award(players[31], 3, 2031, 5, 2);     // a third sub-league has no block

    LEAGUE_HISTORY *history = league.record_season_awards_in_history();
    ASSERT_NE(history, nullptr);
    for (int i = 0; i < LEAGUE_HISTORY_ALL_STARS; ++i)
        EXPECT_EQ(history->all_star[1][i], i + 1) << i;
    EXPECT_EQ(history->all_star[0][0], 1);
    EXPECT_EQ(history->all_star[0][1], 0);
    EXPECT_EQ(history->best_pitcher_id[0], 3);
    EXPECT_EQ(history->best_hitter_id[1], 4);
    EXPECT_EQ(history->best_hitter_id[0], 0);
    EXPECT_EQ(history->best_rookie_id[0], 5);
    EXPECT_EQ(history->best_rookie_id[1], 0);
    EXPECT_EQ(history->custom_award_winner_id[1], 6);
    EXPECT_EQ(history->best_fielder_id[0][8], 7);
}

TEST_F(SeasonHistory, TeamQueriesResolveTheSeasonsStructure)
{
    LEAGUE &league = league_3();
    LEAGUE_HISTORY *history = league.add_season_history();
    ASSERT_NE(history, nullptr);
    PTRARRAY list;
    history->get_sub_league_teams(1, &list);
    ASSERT_EQ(list.count(), 6);
    EXPECT_EQ(list.get_as<TEAM>(0), teams[6]);
    EXPECT_EQ(list.get_as<TEAM>(5), teams[11]);
    history->get_division_teams(0, &list, 1);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.get_as<TEAM>(0), teams[3]);
    history->get_division_teams(0, &list, 2);
    EXPECT_EQ(list.count(), 0);
    history->get_sub_league_teams(2, &list);
    EXPECT_EQ(list.count(), 0);
    // An id that names no team is skipped.
    history->get_sub_league(1)->get_division(0)->add_team_id(99);
    history->get_sub_league_teams(1, &list);
    EXPECT_EQ(list.count(), 6);
}
