// league_versions_test.cpp - league records of older versions, written by
// scripts/make_league_fixtures.py from the record table, load with the
// repairs and defaults their versions call for.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

#include "model/world/sim_interrupt.h"
#include "platform/folder.h"
#include "support/memory_device.h"
#include "support/run_program.h"
#include "support/scoped_record_versions.h"
#include "support/test_home.h"

namespace {

// One folder a process: ctest runs these tests side by side, and a second
// writer would cut the files the first is reading. It goes when the process
// ends.
class LEAGUE_FIXTURE_FOLDER {
public:
    // One run of the script writes all the fixtures into the folder passed as its last argument. A
    // failed run is reported here, but the constructor goes on.
    LEAGUE_FIXTURE_FOLDER()
        : owner(getpid()),
          path(std::filesystem::temp_directory_path() / ("kvrn_league_fixtures_" + std::to_string(owner)))
    {
        std::filesystem::create_directories(path);
        // The scripts folder is looked for beside the test data folder, hence the step up to the
        // parent.
        const std::string script =
            (std::filesystem::path(KVRN_TEST_DATA_DIR).parent_path() / "scripts" / "make_league_fixtures.py").string();
        EXPECT_EQ(run_program({"python3", script, path.string()}), 0);
    }
    ~LEAGUE_FIXTURE_FOLDER()
    {
        // With an error code, remove_all reports a file system failure through it instead of
        // throwing, and an exception leaving a destructor would end the process.
        std::error_code ignored;
        if (getpid() == owner)   // a forked child leaves it to its parent
            std::filesystem::remove_all(path, ignored);
    }

    // Must stay declared before path: members are initialised in the order of their declaration,
    // and the folder's name is built from this id.
    const pid_t owner;
    const std::filesystem::path path;
};

std::filesystem::path fixture_folder()
{
    // Built on the first call and kept until the process ends, so the script runs once however
    // many fixtures are read, and not at all when the tests skip for want of Python.
    static const LEAGUE_FIXTURE_FOLDER folder;
    return folder.path;
}

std::vector<uint8_t> fixture_bytes(const std::string &name)
{
    // Read as binary so that no byte is translated. A file that cannot be opened gives an empty
    // vector and no error.
    std::ifstream file(fixture_folder() / name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

TEST(LeagueVersions, OlderRecordsLoadWithTheirRepairs)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "python3 writes the fixtures";
    // Holds only what differs between versions; the checks that do not use c apply to all of them.
    // The values need not move in one direction: salary_step is 10000 for version 6, 1 for 13, 10
    // for 23 and 10000 again from 45 on.
    const struct {
        int version;
        int32_t salary_step;
        uint8_t disabled_list_length;
        uint8_t foreigner_limit_by_team_nation;
        double error_modifier;
        double range_modifier;
        uint8_t ten_five_rule;
        bool hidden_values_stored;
        int32_t compensation_picks;
        uint8_t compensation_supplemental;
    } cases[] = {
        {6, 10000, 15, 0, 1.5, 1.0, 1, false, 0, 0},
        {13, 1, 15, 1, 1.5, 1.0, 1, false, 0, 0},
        {23, 10, 12, 1, 0.75, 1.25, 1, false, 0, 0},
        {45, 10000, 12, 1, 0.75, 1.25, 0, false, 1, 1},
        {48, 10000, 12, 1, 0.75, 1.25, 0, true, 1, 0},
        {63, 10000, 12, 1, 0.75, 1.25, 0, true, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        // Set up before the load, because it decides which version the record is read as. It lives
        // for one turn of the loop, so each case gets its own.
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::LEAGUE, c.version);
        const std::vector<uint8_t> bytes = fixture_bytes("league_v" + std::to_string(c.version) + ".bin");
        ASSERT_FALSE(bytes.empty());
        // A new league for each case, so that a value left from the previous version cannot pass
        // for a repaired one.
        LEAGUE league;
        ASSERT_TRUE(load_from_bytes(league, bytes));

        EXPECT_EQ(league.rules_revenue_sharing, 1);
        EXPECT_EQ(league.revenue_share_percent, 20);
        EXPECT_EQ(league.soft_cap_percent, 120);
        EXPECT_EQ(league.rules_salary_arbitration_minimum_years, 0);
        EXPECT_EQ(league.salary_step, c.salary_step);
        EXPECT_EQ(league.draft_generate_rounds, 15);
        EXPECT_EQ(league.salary_market_factor, 1.0);
        EXPECT_EQ(league.league_totals_pa, 5450);
        EXPECT_EQ(league.player_creation_modifier_stamina, 1.0);
        EXPECT_EQ(league.winner, 0);
        EXPECT_EQ(league.allstar_winner, 0);
        EXPECT_EQ(league.draft_pool_reveal_days, 30);
        EXPECT_EQ(league.rules_disabled_list_length, c.disabled_list_length);
        EXPECT_EQ(league.foreigner_limit_by_team_nation, c.foreigner_limit_by_team_nation);
        EXPECT_EQ(league.ten_five_rule, c.ten_five_rule);
        for (int p = 0; p < LEAGUE_FIELDING_POSITIONS; ++p) {
            EXPECT_EQ(league.position_error_modifiers[p], c.error_modifier) << p;
            EXPECT_EQ(league.position_range_modifiers[p], c.range_modifier) << p;
        }
        for (int i = 0; i < LEAGUE_HIDDEN_RANDOM_VALUES; ++i) {
            // From 48 on the record holds the values, written as 11, 22, 33 and so on, and they
            // must come through unchanged. In the older cases they are drawn at load and differ
            // from run to run, so only their range can be checked.
            if (c.hidden_values_stored) {
                EXPECT_EQ(league.hidden_random_values[i], 11 * (i + 1));
            } else {
                EXPECT_TRUE(league.hidden_random_values[i] >= 1 && league.hidden_random_values[i] <= 10000000);
            }
        }
        // Version 6 holds 11 qualifier rows per sub league; the last cell of
        // the last stored row is marked.
        const int last_row = c.version == 6 ? 10 : LEAGUE_QUALIFIER_ROWS - 1;
        EXPECT_EQ(league.playoff_qualifiers[1][last_row][49], 7);
        if (c.version == 6) {
            // Row 50 lies beyond what version 6 stored and must be zero, not filled with bytes
            // that belong to the next field.
            EXPECT_EQ(league.playoff_qualifiers[1][50][49], 0);
        }

        // The drafts: their league, kinds and the lists their version holds.
        EXPECT_EQ(league.first_year_player_draft.league_id, 5);
        EXPECT_EQ(league.first_year_player_draft.draft_type, DRAFT_TYPE_FIRST_YEAR);
        EXPECT_EQ(league.inaugural_draft.draft_type, DRAFT_TYPE_INAUGURAL);
        EXPECT_EQ(league.rule_5_draft.league_id, 5);
        EXPECT_EQ(league.career_record_book.league_id, 5);
        // Stops here on a wrong count, since the first pick is read next.
        ASSERT_EQ(league.first_year_player_draft.picks.count(), 1);
        EXPECT_EQ(league.first_year_player_draft.picks.get(0)->supplemental, 0);
        ASSERT_EQ(league.first_year_player_draft.compensation_picks.count(), c.compensation_picks);
        // The versions up to 23 have no compensation pick to look at. Version 45 gives its pick a
        // supplemental mark of 1, versions 48 and 63 one of 0.
        if (c.compensation_picks) {
            EXPECT_EQ(league.first_year_player_draft.compensation_picks.get(0)->supplemental,
                      c.compensation_supplemental);
        }
        EXPECT_EQ(league.first_year_player_draft.association_id, 0);
        ASSERT_EQ(league.sub_league_count(), 1);
        EXPECT_EQ(league.get_division(0, 0)->get_team_id(1), 2);
    }
}

// A world record below version 4 ends each league after its histories.
TEST(LeagueVersions, LegacyWorldStopsAfterTheHistories)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "python3 writes the fixtures";
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::LEAGUE, 6);
    // Has to be set before the load, as it makes the league's read end early. The bytes come from
    // a fixture written for that shorter form.
    set_world_legacy_format(true);
    const std::vector<uint8_t> bytes = fixture_bytes("league_v6_world_v3.bin");
    ASSERT_FALSE(bytes.empty());
    LEAGUE league;
    ASSERT_TRUE(load_from_bytes(league, bytes));
    EXPECT_EQ(league.sub_league_count(), 1);
    EXPECT_EQ(league.average_scouting_budget, 4000000);   // the constructor's
}

// Every truncation of an older record fails too.
TEST(LeagueVersions, TruncatedOldRecordFails)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "python3 writes the fixtures";
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::LEAGUE, 23);
    const std::vector<uint8_t> bytes = fixture_bytes("league_v23.bin");
    // Tries each length near the start and strides of 4099 in the middle to save time, then single
    // bytes again within 1500 of the end. With 10000 bytes the cuts run 0 to 1500, then 5599 and
    // 9698, then one by one to 9999. The full length is left out because that load should succeed.
    for (size_t cut = 0; cut < bytes.size(); cut += (cut < 1500 || cut + 1500 > bytes.size()) ? 1 : 4099) {
        // The device is told of the first cut bytes only, so the read runs out exactly there.
        MEMORY_DEVICE device(bytes.data(), cut);
        LEAGUE league;
        ASSERT_FALSE(league.get_from_data_device(&device)) << "cut at " << cut;
    }
}

namespace {

// A historical league that imports rookies, its database at path.
std::vector<uint8_t> historical_league_bytes(const char *path)
{
    // Saves a league with both historical settings on and the given path. The check runs when a
    // test loads these bytes into another league.
    LEAGUE league;
    league.historical_league = 1;
    league.rules_historical_import_rookies = 1;
    league.historical_import_path.set(path);
    return saved_bytes(league);
}

void touch(const std::filesystem::path &file)
{
    // One byte is enough, since these tests turn on whether the file is there and not on what it
    // holds.
    std::ofstream(file) << "x";
}

// Runs each test with a home folder from TestHomeFixture. The raised interrupt is state outside
// the fixture, so the destructor lowers it, or the next test would see this one's message.
class HistoricalCheck : public TestHomeFixture {
protected:
    // The versions member is built before this body runs, so the reset already happens within its
    // scope.
    HistoricalCheck() { reset_record_versions(); }
    ~HistoricalCheck() override { request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0); }

    SCOPED_RECORD_VERSIONS versions;
};

} // namespace

TEST_F(HistoricalCheck, MissingOdbRaisesItsMessageAndTheReadGoesOn)
{
    const std::filesystem::path stats = std::filesystem::path(home.path()) / "my_stats";
    std::filesystem::create_directories(stats);
    // Only the master file is made, which leaves the .odb as the one missing piece.
    touch(stats / "Master.csv");
    std::string stored = stats.string();
    for (char &c : stored)
        if (c == '/')
            c = '\\';   // as a case-blind system stored it
    LEAGUE league;
    // The load succeeds although the file is missing: the problem is reported through the
    // interrupt, not through the result.
    ASSERT_TRUE(load_from_bytes(league, historical_league_bytes(stored.c_str())));
    // The backslashes have been turned into forward slashes, and the message below quotes the path
    // in that repaired form.
    EXPECT_STREQ(league.historical_import_path.c_str(), stats.string().c_str());
    ASSERT_TRUE(is_sim_interrupt_raised());
    EXPECT_EQ(std::string(get_sim_interrupt().message.c_str()),
              "Unable to open the historical database file historical_database.odb in '" + stats.string()
                  + "'! Please check your database path in Game Options/League Setup/Historical!");
    EXPECT_EQ(get_sim_interrupt().page, 1);
}

TEST_F(HistoricalCheck, UnknownPathFallsBackToTheStatsFolder)
{
    FOLDER custom;
    ASSERT_TRUE(custom.set_path("$MYCUSTDATA"));
    const std::filesystem::path stats = std::filesystem::path(custom.native_path()) / "stats";
    std::filesystem::create_directories(stats);
    // Both files are present in the fallback folder, so the load has nothing to report and the
    // interrupt must stay down.
    touch(stats / "Master.csv");
    touch(stats / "historical_database.odb");
    LEAGUE league;
    // This folder does not exist, so the stored path is replaced by the stats folder under the
    // custom data, without a message.
    ASSERT_TRUE(load_from_bytes(league, historical_league_bytes("/no/such/folder")));
    FOLDER expected;
    ASSERT_TRUE(expected.set_path("$MYCUSTDATA/stats"));
    EXPECT_STREQ(league.historical_import_path.c_str(), expected.path());
    EXPECT_FALSE(is_sim_interrupt_raised());
}

TEST_F(HistoricalCheck, MissingMasterFileIsNamedFirst)
{
    // The folder exists but is empty, so both files are missing and the message shows which of
    // them is reported.
    const std::filesystem::path stats = std::filesystem::path(home.path()) / "empty_stats";
    std::filesystem::create_directories(stats);
    LEAGUE league;
    ASSERT_TRUE(load_from_bytes(league, historical_league_bytes(stats.string().c_str())));
    ASSERT_TRUE(is_sim_interrupt_raised());
    EXPECT_NE(std::string(get_sim_interrupt().message.c_str()).find("file Master.csv in"), std::string::npos);
}
