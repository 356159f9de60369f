// team_history_test.cpp - history rows keep their stored form in every team
// version, read older rows with the later fields at 0, and fail cleanly on
// cut or forged data.
#include "model/teams/team_history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

// Sample row shared by the storage tests. Most fields get a value of their own, so that two fields
// stored in the wrong order show up as a mismatch instead of cancelling out.
TEAM_HISTORY team_history_sample_history()
{
    TEAM_HISTORY history;
    history.year = 2031;
    history.batting.year = 2031;
    history.batting.h = 1402;
    history.batting.avg = 0.271;
    history.pitching.year = 2031;
    history.pitching.k = 1188;
    history.fielding.year = 2031;
    history.fielding.e = 97;
    history.g = 162;
    history.w = 95;
    history.l = 67;
    history.pos = 1;
    history.pct = 0.586;
    history.gb = -4.5;
    history.streak = -3;
    history.magic_number = 7;
    TEAM_FINANCES &money = history.finances;
    // In these patterns no byte repeats within a field or between the fields that use them, so a
    // wrong byte order, a shifted offset or a swapped pair changes the bytes. The negative amounts
    // check that the sign survives.
    money.gate_revenue = 0x01020304;
    money.media_revenue = 0x05060708;
    money.merchandising_revenue = 0x090A0B0C;
    money.revenue_sharing = -1200;
    money.playoff_revenue = 0x0D0E0F10;
    money.cash = -5;
    money.player_expenses = 0x11121314;
    money.staff_expenses = 0x15161718;
    money.attendance = 2400000;
    money.fan_interest = 61;
    money.fan_loyalty = 62;
    money.fan_modifier = -3;
    money.national_media_contract = 0x191A1B1C;
    money.national_media_contract_expires = 2034;
    money.budget = 0x1D1E1F20;
    money.local_media_contract = 0x21222324;
    money.local_media_contract_expires = 2033;
    money.market = 4;
    money.development_budget = 0x25262728;
    money.draft_budget = 0x292A2B2C;
    money.draft_bonus_expenses = 0x2D2E2F30;
    money.cash_from_owner = 0x31323334;
    money.cash_from_trades = 0x35363738;
    history.name = "Harbour City";
    history.nickname = "Gulls";
    history.abbr = "HCG";
    history.team_id = 12;
    history.best_hitter_id = 101;
    history.best_pitcher_id = 102;
    history.best_rookie_id = 103;
    history.manager_id = 104;
    history.league_id = 3;
    history.sub_league_id = 1;
    history.division_id = 2;
    history.made_playoffs = 1;
    history.won_playoffs = 1;
    history.fired = 1;
    history.position_in_division = 1;
    // The last id is the largest an int32_t can hold, so the list is also tried at the top of its
    // range.
    history.roster_ids = {501, 502, 0x7FFFFFFF};
    history.season_score = 88;
    history.human_season = 1;
    history.award_flag = 1;
    history.occupation = 2;
    // Entries 2 to 8 keep their defaults on purpose. The array is stored whole, so entry 9 reads
    // back properly only if the unused entries before it are written too.
    history.series[0] = {21, 1, 3, 1};
    history.series[1] = {22, 2, 4, 3};
    history.series[9] = {29, 10, 2, 4};
    return history;
}

// The stat lines supply their own bytes through their own save code. The expected form therefore
// checks where each line stands in the row, not how the line is laid out inside.
std::vector<uint8_t> line_bytes(DATA_DEVICE_CLIENT &line, bool swapped)
{
    return saved_bytes(line, swapped);
}

void append(std::vector<uint8_t> &bytes, const std::vector<uint8_t> &more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// The row's form in a team version, written out field by field.
std::vector<uint8_t> history_bytes(TEAM_HISTORY &history, int version, bool swapped = false)
{
    const TEAM_FINANCES &money = history.finances;
    // The head takes 4 + 1 + 4 = 9 bytes. The forged-count test relies on this size to find the
    // roster count.
    std::vector<uint8_t> bytes =
        STORED_BYTES(swapped).i32(history.team_id).u8(history.fired).i32(history.year).bytes();
    append(bytes, line_bytes(history.batting, swapped));
    append(bytes, line_bytes(history.pitching, swapped));
    append(bytes, line_bytes(history.fielding, swapped));
    STORED_BYTES middle(swapped);
    // This run is 64 bytes up to the roster count: 8 + 16 + 4 + 16 + 4 + 16. The order is that of
    // the stored form, not of the structure, so finance fields stand among the season's results. A
    // field added here moves the count and breaks the offset used by the forged-count test.
    middle.i16(history.g).i16(history.w).i16(history.l).i16(history.pos)
        .f64(history.pct).f64(history.gb).i16(history.streak).i16(history.magic_number)
        .i32(money.gate_revenue).i32(money.playoff_revenue).i32(money.media_revenue)
        .i32(money.merchandising_revenue)
        .i16(history.season_score).u8(history.human_season).u8(history.award_flag)
        .i32(money.revenue_sharing).i32(money.cash).i32(money.player_expenses).i32(money.staff_expenses)
        .i32(static_cast<int32_t>(history.roster_ids.size()));
    for (int32_t id : history.roster_ids)
        middle.i32(id);
    middle.i16(money.fan_interest).i16(money.fan_loyalty).i16(money.fan_modifier)
        .i32(money.national_media_contract).i32(money.national_media_contract_expires)
        .i16(money.market).i32(money.budget).i32(money.attendance)
        .i32(history.best_hitter_id).i32(history.best_pitcher_id).i32(history.best_rookie_id)
        .i32(history.manager_id)
        .u8(history.made_playoffs).u8(history.won_playoffs).u8(history.position_in_division);
    // The series carry no count of their own. Each entry takes 4 + 2 + 1 + 1 = 8 bytes, whether
    // used or not.
    for (const TEAM_HISTORY_SERIES &entry : history.series)
        middle.i32(entry.opponent_team_id).i16(entry.round).u8(entry.games_won).u8(entry.games_lost);
    middle.i32(history.league_id).i32(history.sub_league_id).i32(history.division_id)
        .text(history.name.c_str()).text(history.nickname.c_str()).text(history.abbr.c_str());
    // Later fields are only ever added at the end, each group behind its own version test, so an
    // older row is a shorter one. Version 10 adds nothing, version 11 adds 8 bytes, version 15
    // adds 28, and version 16 adds 29, as does 22.
    if (version > 10)
        middle.i32(money.cash_from_owner).i32(money.cash_from_trades);
    if (version > 11)
        middle.i32(money.local_media_contract).i32(money.local_media_contract_expires)
            .i32(money.development_budget);
    if (version > 12)
        middle.i32(money.draft_budget);
    if (version > 13)
        middle.i32(money.draft_bonus_expenses);
    if (version > 15)
        middle.u8(history.occupation);
    append(bytes, middle.bytes());
    return bytes;
}

} // namespace

TEST(TeamHistoryIo, CurrentFormIsExactInBothByteOrders)
{
    // Record versions are shared state that decides which fields are read and written, so the
    // guard is declared before they are touched.
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    // The expected bytes are built for version 22 by number. If the current version moves on, the
    // test stops here instead of reporting confusing byte differences.
    ASSERT_EQ(current_record_version(RECORD_KIND::TEAM), 22);
    TEAM_HISTORY history = team_history_sample_history();
    for (bool swapped : {false, true}) {
        const std::vector<uint8_t> expected = history_bytes(history, 22, swapped);
        expect_golden_bytes(history, expected, swapped);
        TEAM_HISTORY copy;
        // Loading starts from the hand-written bytes, not from saved ones, so an error made alike
        // in saving and loading cannot hide.
        ASSERT_TRUE(load_from_bytes(copy, expected, swapped));
        EXPECT_EQ(copy.roster_ids, history.roster_ids);
        EXPECT_EQ(copy.series[1].opponent_team_id, 22);
        EXPECT_EQ(copy.series[9].games_lost, 4);
        EXPECT_EQ(copy.occupation, 2);
        EXPECT_STREQ(copy.nickname.c_str(), "Gulls");
    }

    // With no roster ids and no names, what remains is the fixed part of the row, including the
    // roster count of 0. The constant has to change whenever a fixed field is added.
    TEAM_HISTORY empty;
    EXPECT_EQ(saved_bytes(empty).size(), static_cast<size_t>(TEAM_HISTORY::STORED_SIZE_WITHOUT_LISTS));
}

TEST(TeamHistoryIo, UnstoredFinancesReadBackAsZero)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    TEAM_HISTORY history = team_history_sample_history();
    // These finance fields have no place in the stored row. They are set to nonzero values so that
    // one which did get stored would read back as something other than 0.
    history.finances.other_revenue = 9;
    history.finances.stadium_expenses = 9;
    history.finances.ticket_price = 14.5;
    history.finances.previous_balance = 9;
    history.finances.owner_expectation = 3;
    history.finances.scouting_budget = 9;
    history.finances.scouting_international = 9;
    TEAM_HISTORY copy;
    ASSERT_TRUE(load_from_bytes(copy, saved_bytes(history)));
    EXPECT_EQ(copy.finances.other_revenue, 0);
    EXPECT_EQ(copy.finances.stadium_expenses, 0);
    EXPECT_EQ(copy.finances.ticket_price, 0);
    EXPECT_EQ(copy.finances.previous_balance, 0);
    EXPECT_EQ(copy.finances.owner_expectation, 0);
    EXPECT_EQ(copy.finances.scouting_budget, 0);
    EXPECT_EQ(copy.finances.scouting_international, 0);
    // Shows that finances were loaded at all; without it, a load that skipped them entirely would
    // pass the checks for 0.
    EXPECT_EQ(copy.finances.budget, history.finances.budget);
}

TEST(TeamHistoryIo, OlderVersionsReadTheLaterFieldsAsZero)
{
    struct CASE {
        int version;
        bool has_owner_cash;
        bool has_local_media;
        bool has_draft_budget;
        bool has_draft_bonus;
        bool has_occupation;
    };
    // The versions sit on both sides of two steps: 10 and 11 for the owner's cash, 15 and 16 for
    // the occupation. The fields added in versions 12 to 14 are checked together at 15.
    const CASE cases[] = {
        {10, false, false, false, false, false},
        {11, true, false, false, false, false},
        {15, true, true, true, true, false},
        {16, true, true, true, true, true},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.version);
        // The row itself holds no version number, so the reader depends on this setting. It must
        // match the version the bytes are built for, or the reader would expect more or fewer
        // fields at the end.
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::TEAM, test.version);
        TEAM_HISTORY sample = team_history_sample_history();
        TEAM_HISTORY history;
        ASSERT_TRUE(load_from_bytes(history, history_bytes(sample, test.version)));
        const TEAM_FINANCES &money = history.finances;
        EXPECT_EQ(money.budget, sample.finances.budget);
        EXPECT_STREQ(history.abbr.c_str(), "HCG");
        EXPECT_EQ(money.cash_from_owner, test.has_owner_cash ? sample.finances.cash_from_owner : 0);
        EXPECT_EQ(money.cash_from_trades, test.has_owner_cash ? sample.finances.cash_from_trades : 0);
        EXPECT_EQ(money.local_media_contract_expires, test.has_local_media ? 2033 : 0);
        EXPECT_EQ(money.development_budget, test.has_local_media ? sample.finances.development_budget : 0);
        EXPECT_EQ(money.draft_budget, test.has_draft_budget ? sample.finances.draft_budget : 0);
        EXPECT_EQ(money.draft_bonus_expenses, test.has_draft_bonus ? sample.finances.draft_bonus_expenses : 0);
        EXPECT_EQ(history.occupation, test.has_occupation ? 2 : 0);
    }
}

TEST(TeamHistoryIo, EveryTruncationFails)
{
    // The three versions end differently: with no later fields, with all but the occupation, and
    // with the full current form. Cuts are thus tried inside each of these endings.
    for (int version : {10, 15, 22}) {
        SCOPED_TRACE(version);
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::TEAM, version);
        TEAM_HISTORY sample = team_history_sample_history();
        const std::vector<uint8_t> bytes = history_bytes(sample, version);
        // The result is the length of the first cut that still loads, with -1 for none. Each
        // attempt gets a new row from the lambda, so nothing is left over from an earlier partial
        // read.
        EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<TEAM_HISTORY>(); }), -1);
    }
}

TEST(TeamHistoryIo, RefusesForgedRosterCountsAndLaterVersions)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    TEAM_HISTORY sample = team_history_sample_history();
    std::vector<uint8_t> bytes = saved_bytes(sample);
    // The roster count stands after the head, the lines and 64 fixed bytes.
    const size_t count_at = 9 + BATTING_STATS::STORED_SIZE + PITCHING_STATS::STORED_SIZE
        + FIELDING_STATS::STORED_SIZE + 64;
    // Confirms that the offset really lands on the count, 3 for the sample's three ids. If the
    // layout before it changes, the test stops here instead of damaging some other field.
    ASSERT_EQ(bytes[count_at], 3);
    // One count is negative. The others are far beyond the data: 0x10000000 ids of 4 bytes would
    // need 1 GiB, and the byte size for 0x7FFFFFFF no longer fits in 32 bits.
    for (int32_t forged : {-1, 0x10000000, 0x7FFFFFFF}) {
        SCOPED_TRACE(forged);
        std::vector<uint8_t> damaged = bytes;
        std::memcpy(&damaged[count_at], &forged, sizeof forged);
        // The count must be refused whether or not the device knows its size, so the reader cannot
        // rely on comparing it with the bytes that remain.
        for (bool knows_size : {true, false}) {
            TEAM_HISTORY history;
            MEMORY_DEVICE device(damaged, knows_size);
            EXPECT_FALSE(history.get_from_data_device(&device));
            EXPECT_TRUE(device.failed);
        }
    }

    // Version 23 is one past the current 22. The bytes were saved before this change and are
    // undamaged, so the version alone causes the refusal, and position 0 shows that it comes
    // before anything is read.
    set_record_version(RECORD_KIND::TEAM, 23);
    TEAM_HISTORY history;
    MEMORY_DEVICE device(bytes);
    EXPECT_FALSE(history.get_from_data_device(&device));
    EXPECT_EQ(device.tell(), 0);
}

TEST(TeamHistory, NewRowKeepsItsTeamAndStartsEmpty)
{
    // The constructor's argument goes to the team id alone; the league id, for one, stays 0 until
    // it is set.
    const TEAM_HISTORY history(7);
    EXPECT_EQ(history.team_id, 7);
    EXPECT_EQ(history.league_id, 0);
    EXPECT_EQ(history.season_score, 0);
    EXPECT_TRUE(history.roster_ids.empty());
    EXPECT_TRUE(history.name.is_empty());
    EXPECT_EQ(history.series[9].opponent_team_id, 0);
}
