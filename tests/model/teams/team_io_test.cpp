// team_io_test.cpp - the team record's stored form: a full team survives a
// save, disabled-list slots beyond the stored ones are kept, older versions
// and templates read as their form says, and damaged records fail.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/ratings/scouting_report.h"
#include "model/world/record_versions.h"
#include "support/loaded_league.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

// Serves only as a lower bound on a fixture's size: OlderFixturesReadAsTheirVersionSays gives up
// on a missing or cut-off fixture before it reads one.
constexpr size_t LEADING_BLOCK_SIZE = 5651;
// The one byte in which a version 22 fixture and its resaved copy differ: it is stored as 0, the
// load turns it into 1, and the save writes that 1.
constexpr size_t NEXT_STARTER_OFFSET = 2314;

// A file that cannot be opened gives an empty vector, not an error, so a test has to check the
// size or the result of the read before it looks at offsets.
std::vector<uint8_t> fixture(const char *name)
{
    // Without the binary flag Windows would translate line endings and every offset behind one
    // would shift.
    std::ifstream file(std::string(KVRN_TEST_DATA_DIR) + "/model/teams/data/" + name, std::ios::binary);
    // The stream-buffer iterators hand over raw bytes; the formatted istream_iterator would skip
    // those that look like white space.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Reads the team under the version and reports where the read stopped.
bool read_team(TEAM *team, const std::vector<uint8_t> &bytes, int version, int64_t *stopped_at = nullptr)
{
    SCOPED_RECORD_VERSIONS versions;
    // Only the TEAM kind is given the version under test; the versions of other record kinds are
    // left as they stand.
    set_record_version(RECORD_KIND::TEAM, version);
    MEMORY_DEVICE device(bytes);
    const bool read = team->get_from_data_device(&device);
    // The position is taken after a failed read too, so the caller can print how far the read
    // came.
    if (stopped_at)
        *stopped_at = device.tell();
    return read;
}

// Reads any stored 32-bit value, list counts as well as the end marker, in the machine's byte
// order. Nothing checks the range: at + 4 must not go past the end of bytes.
int32_t read_marker(const std::vector<uint8_t> &bytes, int64_t at)
{
    int32_t marker = 0;
    // Copied byte by byte because a record's fields are not aligned: the game-result count, for
    // one, starts at the odd offset 10877.
    std::memcpy(&marker, bytes.data() + at, sizeof marker);
    return marker;
}

// Every list and block holds something.
std::unique_ptr<TEAM> filled_team()
{
    auto team = std::make_unique<TEAM>("Dayton", "DAY", "Flyers");
    team->team_id = 7;
    // Values go to high indexes of the nested arrays, so a save or load loop that stops too soon
    // loses them and the round trip shows it.
    team->depth_chart[3][12].backups[3] = {99, 7, 0};
    team->lineups[2][8] = {98, 10};
    team->daily_lineups[6][8] = {97, 9};
    team->daily_starting_pitchers[6] = 96;
    team->pitching_staff.rotation[5] = 95;
    team->pitching_staff.spot_starters[1] = {94, 40};
    team->pitching_staff.closers[1] = 93;
    team->pitching_staff.rotation_size = 5;
    // Must not be 0: a load turns a stored 0 into 1, and the second save would then differ from
    // the first.
    team->pitching_staff.next_starter = 2;
    team->pitching_staff.rotation_mode = 1;
    // Each cell gets a figure that names its place, so entry 35, value 22 holds 3522 and a shifted
    // or transposed table is noticed.
    for (int entry = 0; entry < STRATEGY_ENTRIES; ++entry)
        for (int value = 0; value < STRATEGY_ENTRY_VALUES; ++value)
            team->player_strategy[entry][value] = entry * 100 + value;
    for (int i = 0; i < STRATEGY_VALUE_COUNT; ++i)
        team->strategy_values[i] = 50 + i;
    team->strategy_flags[0] = 11;
    team->strategy_flags[1] = 12;
    team->season_stats.bullpen_pitching.k = 400;
    // 0.625, like the ticket price 31.25 below, is a sum of powers of two and so exact in binary;
    // the round trip can compare with EXPECT_EQ instead of a tolerance.
    team->pct = 0.625;
    team->finances.ticket_price = 31.25;
    team->last_finances.draft_bonus_expenses = 123;
    team->finances.cash_from_trades = -5;
    // Each list counts from its own thousand, so a load that mixed up two of them would not write
    // the same bytes again.
    for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
        team->roster.set(slot, 1000 + slot);
        // Even slots stay 0 and odd ones hold an id, slot 3 for example 2003: the gaps must come
        // back where they were, not be closed up.
        team->active_roster[slot] = slot % 2 ? 2000 + slot : 0;
        team->roster_40_man[slot] = 3000 + slot;
        team->playoff_roster[slot] = 5000 + slot;
    }
    // Fills just the 166 slots the form stores. Players in later slots would find no free place at
    // the save and be lost, and the copy would no longer match this team.
    for (int slot = 0; slot < 166; ++slot)
        team->disabled_list[slot] = 4000 + slot;
    team->affiliate_team_ids[19] = 8;
    team->background_color_id = 0xFF112233;
    team->jersey_pin_stripes_color_id = 0xFF445566;
    team->jersey_style = 4;
    team->historical_franchise_id.set("DAYF");
    team->team_file_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2030), CALENDAR_DAY(2));
    // Two entries to a list: the second reads correctly only if the read of the first ended at the
    // right byte.
    for (int i = 0; i < 2; ++i) {
        auto result = std::make_unique<GAME_RESULT>();
        result->opponent = 30 + i;
        // The list takes over the object and leaves the local pointer null, so an entry has to be
        // complete before it is added.
        team->game_results.add(std::move(result));
        auto season = std::make_unique<TEAM_HISTORY>();
        season->year = 2020 + i;
        // A list inside a list entry: its length decides where the next season starts, which the
        // check of the second season's roster_ids relies on.
        season->roster_ids = {1, 2, 3};
        team->history.add(std::move(season));
        auto report = std::make_unique<SCOUTING_REPORT>();
        report->player_id = 40 + i;
        report->scouting_date.set_date(CALENDAR_MONTH(8), CALENDAR_YEAR(2030), CALENDAR_DAY(1 + i));
        team->scouting_reports.add(std::move(report));
        auto entry = std::make_unique<DRAFT_LIST>();
        entry->player_id = 50 + i;
        entry->position = i + 1;
        team->draft_lists.add(std::move(entry));
        team->unsigned_draft_picks.push_back(60 + i);
        team->scouted_nations.push_back(70 + i);
    }
    auto record = std::make_unique<RECORD_BOOK_ENTRY>();
    record->player_id = 80;
    record->value = 6;
    record->date.set_date_time(CALENDAR_MONTH(7), CALENDAR_YEAR(2030), CALENDAR_DAY(4), 15, 30, 0);
    // The round trip looks for the entry under this same statistic and slot, so one that came back
    // in another list would be missed there.
    team->record_book.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_PLAYOFF)->add(std::move(record));
    team->record_book.leading_value = 3;
    team->playoff_replacements_allowed = 2;
    team->wild_card_qualifier = 1;
    team->expansion_players_lost = 3;
    team->projected_budget = 777;
    return team;
}

} // namespace

TEST(TeamIo, FullTeamRoundTripsToTheSameBytes)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    std::unique_ptr<TEAM> team = filled_team();
    const std::vector<uint8_t> first = saved_bytes(*team);
    // Two empty saves would compare equal, so an empty first one has to stop the test here.
    ASSERT_FALSE(first.empty());
    TEAM read;
    ASSERT_TRUE(load_from_bytes(read, first));
    EXPECT_EQ(saved_bytes(read), first);
    // Equal bytes cannot show a field that both the save and the load leave out: it would be
    // absent from both copies. These checks compare chosen fields with the values filled_team()
    // gave them.
    EXPECT_EQ(read.depth_chart[3][12].backups[3].starts, 7);
    EXPECT_EQ(read.daily_lineups[6][8].player_id, 97);
    EXPECT_EQ(read.pitching_staff.spot_starters[1].start_percentage, 40);
    EXPECT_EQ(read.pitching_staff.next_starter, 2);
    EXPECT_EQ(read.player_strategy[35][22], 3522);
    EXPECT_EQ(read.strategy_flags[1], 12);
    EXPECT_EQ(read.season_stats.bullpen_pitching.k, 400);
    EXPECT_EQ(read.finances.ticket_price, 31.25);
    EXPECT_EQ(read.last_finances.draft_bonus_expenses, 123);
    EXPECT_EQ(read.disabled_list[165], 4165);
    EXPECT_EQ(read.playoff_roster[199], 5199);
    EXPECT_EQ(read.history.get(1)->roster_ids.size(), 3u);
    EXPECT_EQ(read.scouting_reports.get(1)->player_id, 41);
    EXPECT_EQ(read.draft_lists.get(1)->player_id, 51);
    EXPECT_EQ(read.unsigned_draft_picks, (std::vector<int32_t>{60, 61}));
    EXPECT_EQ(read.scouted_nations, (std::vector<int32_t>{70, 71}));
    EXPECT_EQ(read.record_book.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_PLAYOFF)->get(0)->player_id, 80);
    EXPECT_EQ(read.projected_budget, 777);
    EXPECT_STREQ(read.historical_franchise_id.c_str(), "DAYF");
}

// A team just made, never run through a game or the staff builder, reads
// back as it is: its staff starts at the first rotation spot, which is what
// a load makes of a stored 0.
TEST(TeamIo, ANewTeamRoundTripsToTheSameBytes)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    TEAM made("Dayton", "DAY", "Flyers");
    // If a new team started with 0 here, the first save would hold 0, the loaded team 1, and the
    // two saves would differ.
    EXPECT_EQ(made.pitching_staff.next_starter, 1);
    const std::vector<uint8_t> first = saved_bytes(made);
    TEAM read;
    ASSERT_TRUE(load_from_bytes(read, first));
    EXPECT_EQ(saved_bytes(read), first);
}

TEST(TeamIo, DisabledPlayersBeyondTheStoredSlotsAreKept)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    TEAM team;
    team.disabled_list[0] = 500;
    // Slots 169 to 179 lie behind the 166 stored ones and get the ids 769 to 779. That makes 11
    // players, 12 with the one in slot 0.
    for (int slot = 169; slot < 180; ++slot)
        team.disabled_list[slot] = 600 + slot;
    TEAM read;
    ASSERT_TRUE(load_from_bytes(read, saved_bytes(team)));
    // The player who already had a stored slot keeps it; the others go into free slots around him.
    EXPECT_EQ(read.disabled_list[0], 500);
    for (int slot = 169; slot < 180; ++slot)
        EXPECT_TRUE(read.is_on_disabled_list(600 + slot, true)) << slot;
    // The count would be above 12 if a moved player had been written twice, and below it if one
    // had been dropped.
    EXPECT_EQ(read.count_disabled_list(false), 12);
    // The load fills stored slots only, so the moved players are now found below 166 and not where
    // the first team had them.
    for (int slot = 166; slot < TEAM_ROSTER_SLOTS; ++slot)
        ASSERT_EQ(read.disabled_list[slot], 0) << slot;
    EXPECT_EQ(team.disabled_list[170], 770);   // the team written keeps its slots

    TEAM crowded;   // 200 players: the 34 the form cannot hold are logged and lost
    for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
        crowded.disabled_list[slot] = 1 + slot;
    TEAM read_crowded;
    // Losing the surplus players does not make the save or the load fail.
    ASSERT_TRUE(load_from_bytes(read_crowded, saved_bytes(crowded)));
    EXPECT_EQ(read_crowded.count_disabled_list(false), 166);
}

TEST(TeamIo, OlderFixturesReadAsTheirVersionSays)
{
    struct CASE {
        const char *file;
        int version;
    } cases[] = {{"team_v6.bin", 6}, {"team_v8.bin", 8}, {"team_v13.bin", 13}, {"team_v22.bin", 22}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> bytes = fixture(c.file);
        ASSERT_GT(bytes.size(), LEADING_BLOCK_SIZE);
        TEAM team;
        int64_t stopped_at = 0;
        ASSERT_TRUE(read_team(&team, bytes, c.version, &stopped_at)) << stopped_at;
        EXPECT_EQ(read_marker(bytes, stopped_at), 0x5A5A5A5A);   // the whole record, nothing more
        // The marker is the last four bytes of a fixture, so the read has to end exactly four
        // bytes before the end of the file.
        EXPECT_EQ(stopped_at + 4, static_cast<int64_t>(bytes.size()));
        EXPECT_EQ(team.depth_chart[2][5].starter, 2050);
        EXPECT_EQ(team.depth_chart[2][5].backups[3].player_id, 2054);
        EXPECT_EQ(team.player_strategy[1][0], 100);    // coach index 0, stealing, written last
        EXPECT_EQ(team.player_strategy[1][10], 110);   // bunt, written first
        EXPECT_EQ(team.strategy_values[0], 50);
        EXPECT_EQ(team.strategy_flags[0], 60);
        EXPECT_EQ(team.pitching_staff.next_starter, 1);   // stored as 0
        EXPECT_EQ(team.pitching_staff.rotation_mode, 2);
        EXPECT_EQ(team.pitching_staff.rotation_size, 5);
        EXPECT_EQ(team.pitching_staff.spot_starters[1].player_id, 4101);
        EXPECT_EQ(team.pitching_staff.mopup_relievers[0], 4200);
        EXPECT_EQ(team.pitching_staff.closers[1], 4211);
        EXPECT_EQ(team.finances.gate_revenue, 100000);
        EXPECT_EQ(team.finances.ticket_price, 25.5);
        EXPECT_EQ(team.last_finances.owner_expectation, 29);
        EXPECT_EQ(team.disabled_list[165], 7165);
        EXPECT_EQ(team.daily_lineups[6][8].player_id, 3068);
        EXPECT_EQ(team.doctor, 9012);
        EXPECT_EQ(team.team_id, 7);
        EXPECT_STREQ(team.nickname.c_str(), "Flyers");
        EXPECT_EQ(team.text_color_id, 0xFFFFFFFFu);
        EXPECT_EQ(team.affiliate_team_ids[1], 21);
        EXPECT_EQ(team.game_results.get(1)->opponent, 21);
        EXPECT_EQ(team.finances.scouting_international, 300004);
        EXPECT_EQ(team.last_finances.scouting_international, 300009);
        // From here on a field is expected only if the record's version is above the one named,
        // and otherwise keeps its empty value. The limits 2 and 4 are passed by all four fixtures,
        // so these two lines expect the stored value each time.
        EXPECT_EQ(team.draft_lists.count(), c.version > 2 ? 1 : 0);
        EXPECT_EQ(team.draft_pool_allowance, c.version > 4 ? 750000 : 0);
        // Version 8 tests both sides of a step: the unsigned picks (above 7) are there, while
        // playoff_mark (above 8) still reads 0.
        EXPECT_EQ(team.unsigned_draft_picks.size(), c.version > 7 ? 2u : 0u);
        EXPECT_EQ(team.playoff_mark, c.version > 8 ? 1 : 0);
        EXPECT_EQ(team.record_book.leading_value, c.version > 9 ? 17 : 0);
        EXPECT_EQ(team.finances.cash_from_owner, c.version > 10 ? 1001 : 0);
        EXPECT_EQ(team.last_finances.development_budget, c.version > 11 ? 2013 : 0);
        // Version 13 is the other close pair: draft_budget (above 12) reads 1021, but
        // draft_bonus_expenses (above 13) stays 0.
        EXPECT_EQ(team.finances.draft_budget, c.version > 12 ? 1021 : 0);
        EXPECT_EQ(team.last_finances.draft_bonus_expenses, c.version > 13 ? 2031 : 0);
        EXPECT_EQ(team.count_playoff_roster(), c.version > 17 ? 25 : 0);
        EXPECT_EQ(team.playoff_replacements_allowed, c.version > 17 ? 3 : 0);
        EXPECT_EQ(team.scouted_nations.size(), c.version > 18 ? 3u : 0u);
        EXPECT_EQ(team.expansion_players_lost, c.version > 20 ? 4 : 0);
        EXPECT_EQ(team.projected_budget, c.version > 21 ? 123456 : 0);

        // Written again: the current form, which reads back the same.
        SCOPED_RECORD_VERSIONS versions;
        reset_record_versions();
        const std::vector<uint8_t> current = saved_bytes(team);
        TEAM again;
        ASSERT_TRUE(load_from_bytes(again, current));
        // An older fixture has a different layout and cannot be compared with the new save
        // directly, so the new form is checked against its own reload.
        EXPECT_EQ(saved_bytes(again), current);
        // Version 22 is the current form, so here the new save can be held against the fixture
        // itself, without the four marker bytes and with the corrected next starter.
        if (c.version == 22) {
            std::vector<uint8_t> expected(bytes.begin(), bytes.end() - 4);
            expected[NEXT_STARTER_OFFSET] = 1;
            EXPECT_EQ(current, expected);
        }
    }
}

TEST(TeamIo, ThreeHundredNationsAreReadAndNoneKept)
{
    const std::vector<uint8_t> bytes = fixture("team_v22_300_nations.bin");
    TEAM team;
    int64_t stopped_at = 0;
    ASSERT_TRUE(read_team(&team, bytes, 22, &stopped_at));
    // The whole list is dropped, not cut down to some permitted length, and the read still
    // succeeds.
    EXPECT_TRUE(team.scouted_nations.empty());
    EXPECT_EQ(team.wild_card_qualifier, 1);
    EXPECT_EQ(team.draft_as_worst, 1);
    EXPECT_EQ(team.expansion_players_lost, 4);
    EXPECT_EQ(team.projected_budget, 123456);
    // The marker stands at the stopping place only if the bytes of all 300 dropped nations were
    // consumed.
    EXPECT_EQ(read_marker(bytes, stopped_at), 0x5A5A5A5A);
}

TEST_F(LoadedLeagueFixture, TeamFromATemplateStopsAfterItsHistory)
{
    // The same file and version as in the plain version 22 read; this flag alone makes the read
    // end early, and it still reports success.
    loaded.loading_world_template = 1;
    const std::vector<uint8_t> bytes = fixture("team_v22.bin");
    TEAM team;
    int64_t stopped_at = 0;
    ASSERT_TRUE(read_team(&team, bytes, 22, &stopped_at));
    EXPECT_EQ(team.game_results.count(), 2);
    EXPECT_EQ(read_marker(bytes, stopped_at), 0);   // the empty scouting-report list comes next
    // The values checked from here are not simply absent from the file: a full read of this
    // fixture gives one draft list, a leading value of 17 and a projected budget of 123456.
    EXPECT_EQ(team.finances.scouting_budget, 0);
    EXPECT_EQ(team.draft_lists.count(), 0);
    EXPECT_EQ(team.record_book.leading_value, 0);
    EXPECT_EQ(team.projected_budget, 0);
}

TEST(TeamIo, DamagedRecordsFail)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    const std::vector<uint8_t> bytes = saved_bytes(*filled_team());
    // -1 means that no shortened copy of the record was accepted as a team.
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<TEAM>(); }), -1);

    // The fixture's game-result count, the first field after the fixed parts.
    const std::vector<uint8_t> fixture_bytes = fixture("team_v22.bin");
    // Holds for the version 22 fixture only. If the fixed parts change size this number has to
    // follow, or the damage below lands in some other field.
    constexpr size_t GAME_COUNT_OFFSET = 10877;
    // One count promises far more results than the file has bytes for, the other is negative; the
    // read must refuse both.
    for (int32_t count : {INT32_MAX, -1}) {
        std::vector<uint8_t> damaged = fixture_bytes;
        // Proves that the offset still points at the count, which is 2 in this fixture, before it
        // is overwritten.
        ASSERT_EQ(read_marker(damaged, GAME_COUNT_OFFSET), 2);
        std::memcpy(damaged.data() + GAME_COUNT_OFFSET, &count, 4);
        TEAM team;
        EXPECT_FALSE(read_team(&team, damaged, 22)) << count;
        // A refused count must not leave half-read results behind in the team.
        EXPECT_EQ(team.game_results.count(), 0);
    }
}
