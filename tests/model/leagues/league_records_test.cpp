// league_records_test.cpp - the league's small records: their stored forms,
// defaults and the ownership of their lists.
#include "model/leagues/career_record_book.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/player_league_leader.h"
#include "model/leagues/record_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/calendar_dates.h"
#include "support/memory_device.h"
#include "support/stored_bytes.h"

TEST(LeagueRecords, LeagueLeaderKeepsItsStoredOrder)
{
    PLAYER_LEAGUE_LEADER leader;
    // Each byte differs, so a field written in the wrong byte order cannot match.
    leader.league_id = 0x01020304;
    leader.sub_league = 1;
    leader.year = 2031;
    leader.category = 59;
    leader.rank = 10;
    leader.value = 0.347;
    for (bool swapped : {false, true}) {
        STORED_BYTES expected(swapped);
        // The category is stored before the year, unlike the order of the assignments above. The
        // fields add up to 4 + 1 + 1 + 2 + 1 + 8 = 17 bytes.
        expected.i32(0x01020304).u8(1).u8(59).i16(2031).u8(10).f64(0.347);
        ASSERT_EQ(static_cast<size_t>(PLAYER_LEAGUE_LEADER::STORED_SIZE), expected.size());
        expect_golden_bytes(leader, expected.bytes(), swapped);
    }
    // -1 means that no shortened copy of the bytes was accepted; a load must fail wherever the
    // data ends early.
    EXPECT_EQ(-1, first_truncation_that_reads(saved_bytes(leader),
                                              [] { return std::make_unique<PLAYER_LEAGUE_LEADER>(); }));
}

TEST(LeagueRecords, AccomplishmentKeepsYearAndFiveValues)
{
    LEAGUE_ACCOMPLISHMENT feat;
    feat.player_id = 77;
    feat.team_id = 5;
    feat.date = make_date(2030, 9, 28, 21, 5, 9);
    feat.kind = ACCOMPLISHMENT_TRIPLE_CROWN;
    feat.year = -2;
    // The limits of int16_t and the negative values would come back changed if a value were stored
    // narrower or without its sign.
    const int16_t values[] = {-32768, 32767, 1, -1, 300};
    for (int i = 0; i < ACCOMPLISHMENT_VALUES; ++i)
        feat.values[i] = values[i];
    LEAGUE_ACCOMPLISHMENT copy;
    ASSERT_TRUE(load_from_bytes(copy, saved_bytes(feat)));
    EXPECT_EQ(-2, copy.year);
    for (int i = 0; i < ACCOMPLISHMENT_VALUES; ++i)
        EXPECT_EQ(values[i], copy.values[i]);
    EXPECT_TRUE(copy.date.same_day(feat.date));
    EXPECT_EQ(-1, first_truncation_that_reads(saved_bytes(feat),
                                              [] { return std::make_unique<LEAGUE_ACCOMPLISHMENT>(); }));
}

TEST(LeagueRecords, HistoricalLineupKeepsEachPlayerWithHisPosition)
{
    LEAGUE_HISTORICAL_LINEUP lineup;
    lineup.date = make_date(1927, 5, 3);
    lineup.game_number = 2;
    lineup.lineup_ref_a.set("game");
    lineup.lineup_ref_b.set("visitor");
    lineup.lineup_ref_c.set("home");
    lineup.lineup_ref_d.set("park");
    lineup.lineup_used = 1;
    // Positions count from 1 in the first lineup and from 20 in the second, and the names carry
    // lineup and index, so a mixed-up slot or lineup shows at once.
    for (int k = 0; k < HISTORICAL_LINEUP_SLOTS; ++k) {
        lineup.first_lineup[k].player_ref.set(("first" + std::to_string(k)).c_str());
        lineup.first_lineup[k].position = static_cast<uint8_t>(k + 1);
        lineup.second_lineup[k].player_ref.set(("second" + std::to_string(k)).c_str());
        lineup.second_lineup[k].position = static_cast<uint8_t>(20 + k);
    }
    const std::vector<uint8_t> bytes = saved_bytes(lineup);
    LEAGUE_HISTORICAL_LINEUP copy;
    ASSERT_TRUE(load_from_bytes(copy, bytes));
    for (int k = 0; k < HISTORICAL_LINEUP_SLOTS; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ("first" + std::to_string(k), copy.first_lineup[k].player_ref.c_str());
        EXPECT_EQ(k + 1, copy.first_lineup[k].position);
        EXPECT_EQ("second" + std::to_string(k), copy.second_lineup[k].player_ref.c_str());
        EXPECT_EQ(20 + k, copy.second_lineup[k].position);
    }
    EXPECT_STREQ("home", copy.lineup_ref_c.c_str());
    EXPECT_STREQ("visitor", copy.lineup_ref_b.c_str());
    // The stored form puts the second lineup's slot before the first's.
    STORED_BYTES head;
    // The seven leading zeros only hold a place, as the comparison skips those bytes on both
    // sides. After them come lineup_used, game_number and the texts in the order c, a, d, b, not
    // in the order of their names.
    head.zeros(7).u8(1).u8(2).text("home").text("game").text("park").text("visitor").u8(20).text("second0");
    EXPECT_TRUE(std::equal(head.bytes().begin() + 7, head.bytes().end(), bytes.begin() + 7));
    EXPECT_EQ(-1, first_truncation_that_reads(bytes, [] { return std::make_unique<LEAGUE_HISTORICAL_LINEUP>(); }));
}

TEST(LeagueRecords, HistoricalTransactionAndValueRoundTrip)
{
    LEAGUE_HISTORICAL_TRANSACTION move;
    move.date = make_date(1931, 6, 15);
    move.kind = 14;
    move.player_ref.set("ruthba01");
    move.from_team_ref.set("BOS");
    move.to_team_ref.set("NYA");
    move.applied = 1;
    STORED_BYTES expected;
    expected.text("ruthba01").text("BOS").text("NYA").u8(14);
    const std::vector<uint8_t> bytes = saved_bytes(move);
    // std::equal reads as many bytes from the saved form as expected has, so the saved form must
    // be at least that long. It starts with the three texts and the kind, although date and kind
    // are set first here.
    ASSERT_GT(bytes.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.bytes().begin(), expected.bytes().end(), bytes.begin()));
    LEAGUE_HISTORICAL_TRANSACTION copy;
    ASSERT_TRUE(load_from_bytes(copy, bytes));
    EXPECT_EQ(1, copy.applied);
    EXPECT_STREQ("NYA", copy.to_team_ref.c_str());

    LEAGUE_VALUE value;
    value.position = 13;
    value.value = -9;
    STORED_BYTES value_bytes;
    value_bytes.u8(13).i32(-9);
    expect_golden_bytes(value, value_bytes.bytes(), false);
}

TEST(LeagueRecords, NewRecordsHaveTheirDefaults)
{
    const EXPANSION_TEAM_ENTRY entry;
    EXPECT_STREQ("New Team", entry.name.c_str());
    EXPECT_STREQ("Stars", entry.nickname.c_str());
    EXPECT_STREQ("NT", entry.abbr.c_str());
    EXPECT_EQ(EXPANSION_NO_TARGET_DIVISION, entry.target_division);

    const LEAGUE_TRANS trans;
    EXPECT_FALSE(trans.date.is_set());
    EXPECT_EQ(0, trans.other_team_id);
    EXPECT_TRUE(trans.text.is_empty());
}

TEST(RecordBook, ListsOrderBestFirstThenLaterDay)
{
    RECORD_BOOK book;
    // A list number or slot outside the range gives a null pointer. The slot is checked by itself,
    // so one past the last does not run on into the next statistic's lists.
    EXPECT_EQ(nullptr, book.get_list(-1));
    EXPECT_EQ(nullptr, book.get_list(RECORD_BOOK_LISTS));
    EXPECT_EQ(nullptr, book.get_list(RECORD_STATISTIC::HITS, RECORD_BOOK_SLOTS));
    RECORD_BOOK_LIST *hits = book.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_PLAYOFF);
    // The lists lie in one row, six slots to a statistic: hits is statistic 1 and the playoff slot
    // is 2, so 1 x 6 + 2 = 8 is the same list.
    ASSERT_EQ(book.get_list(1 * 6 + 2), hits);
    struct ENTRY {
        int16_t value;
        int day;
        int32_t player_id;
    };
    for (const ENTRY &e : {ENTRY{5, 3, 1}, ENTRY{6, 1, 2}, ENTRY{5, 9, 3}, ENTRY{5, 3, 4}}) {
        auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
        entry->value = e.value;
        // Later days get earlier hours, 14 for the 9th against 20 for the 3rd, so a sort by the
        // time of day would give another order.
        entry->date = make_date(2030, 5, e.day, 23 - e.day);
        entry->player_id = e.player_id;
        hits->add(std::move(entry));
    }
    sort_record_book_list(hits);
    // The 6 leads, then among the fives the 9th comes before the 3rd, and players 1 and 4 tie on
    // both and stay as added.
    const int32_t order[] = {2, 3, 1, 4};   // same value, same day: kept in order
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(order[i], hits->get(i)->player_id) << i;

    // The list object itself outlives the clearing, so the pointer taken earlier still serves.
    book.clear();
    EXPECT_EQ(0, hits->count());
}

TEST(RecordBook, ListComparatorsTurnWithTheFlag)
{
    RECORD_BOOK_ENTRY early;
    early.value = 5;
    early.date = make_date(2030, 5, 3, 22);
    RECORD_BOOK_ENTRY late = early;
    late.date = make_date(2030, 5, 9, 1);
    RECORD_BOOK_ENTRY same_day_high = early;
    same_day_high.value = 7;
    // This is the same day as early but 21 hours before it. The pair is expected to be equal by
    // date, so the hour plays no part.
    same_day_high.date = make_date(2030, 5, 3, 1);
    struct CASE {
        const RECORD_BOOK_ENTRY *a;
        const RECORD_BOOK_ENTRY *b;
        int16_t by_value;   // flag 0; the non-zero flag gives the negation
        int16_t by_date;
    };
    for (const CASE &c : {CASE{&early, &late, 1, 1}, CASE{&same_day_high, &early, -1, 0},
                          CASE{&late, &same_day_high, 1, -1}, CASE{&early, &early, 0, 0}}) {
        // A result of 1 puts the second entry first. Early against late gives 1 by value although
        // both hold 5, because the later day decides a tie.
        EXPECT_EQ(c.by_value, compare_record_book_entries(c.a, c.b, 0));
        EXPECT_EQ(-c.by_value, compare_record_book_entries(c.a, c.b, 1));
        EXPECT_EQ(c.by_date, compare_record_book_entries_by_date(c.a, c.b, 0));
        EXPECT_EQ(-c.by_date, compare_record_book_entries_by_date(c.a, c.b, 1));
        const int typed = compare_record_book_entries(c.a, c.b);
        // The two-argument form is checked for its sign only, so its result is reduced to -1, 0 or
        // 1 first.
        EXPECT_EQ(c.by_value, typed < 0 ? -1 : typed > 0 ? 1 : 0);
    }

    LEAGUE_VALUE low;
    low.value = 40;
    LEAGUE_VALUE high;
    high.value = 65;
    EXPECT_EQ(1, compare_league_values(&low, &high, 0));
    EXPECT_EQ(-1, compare_league_values(&low, &high, 1));
    EXPECT_EQ(0, compare_league_values(&low, &low, 1));
}

TEST(RecordBook, CareerBookHas22ListsAndClears)
{
    CAREER_RECORD_BOOK book;
    EXPECT_EQ(0, book.league_id);
    EXPECT_EQ(nullptr, book.get_list(CAREER_RECORD_BOOK_LISTS));
    ASSERT_NE(nullptr, book.get_list(21));
    // The last and the first valid index, 21 and 0, are both filled, so a clearing that misses
    // either end is noticed.
    book.get_list(21)->add(std::make_unique<RECORD_BOOK_ENTRY>());
    book.get_list(0)->add(std::make_unique<RECORD_BOOK_ENTRY>());
    book.clear();
    EXPECT_EQ(0, book.get_list(21)->count());
    EXPECT_EQ(0, book.get_list(0)->count());
}

TEST(LeagueHistory, ArchiveCopiesTheStructureWithNewCells)
{
    LEAGUE league;
    league.league_id = 3;
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    sub_league->name.set("North");
    sub_league->abbr.set("N");
    sub_league->designated_hitter = 1;
    auto division = std::make_unique<DIVISION>();
    division->division_id = 0;
    division->name.set("East");
    division->add_team_id(8);
    division->add_team_id(9);
    sub_league->divisions.add(std::move(division));
    league.sub_leagues.add(std::move(sub_league));

    // A shallow copy would be left with destroyed sub-leagues once the league is cleared, so the
    // names, the flag and the team ids are read only after that.
    auto history = std::make_unique<LEAGUE_HISTORY>(league);
    EXPECT_EQ(3, history->league_id);
    league.sub_leagues.clear();   // the archive must not share the league's cells
    ASSERT_NE(nullptr, history->get_sub_league(0));
    EXPECT_STREQ("North", history->get_sub_league(0)->name.c_str());
    EXPECT_EQ(1, history->get_sub_league(0)->designated_hitter);
    ASSERT_NE(nullptr, history->get_sub_league(0)->get_division(0));
    EXPECT_STREQ("East", history->get_sub_league(0)->get_division(0)->name.c_str());
    EXPECT_EQ(9, history->get_sub_league(0)->get_division(0)->get_team_id(1));
    EXPECT_EQ(nullptr, history->get_sub_league(1));
}

TEST(LeagueHistory, FindGivesTheFirstOfAYear)
{
    // 2030 is entered twice; comparing pointers and not years tells the entry at index 1 from the
    // one at index 2. A year that is absent gives null.
    LEAGUE league;
    for (int32_t year : {2029, 2030, 2030}) {
        auto history = std::make_unique<LEAGUE_HISTORY>();
        history->year = year;
        league.histories.add(std::move(history));
    }
    EXPECT_EQ(league.histories.get(1), league.find_league_history(2030));
    EXPECT_EQ(nullptr, league.find_league_history(2031));
}
