// team_strategy_file_test.cpp - strategy files: their fixed layout, a safe
// name inside "import_export", and no change from a short file.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/loaded_league.h"

namespace {

// Exports strategy tables to files, reads them back and compares both the bytes and the tables in
// memory. The fixture sets up the import and export folder first, because exports write there and
// the tests open the results through the same folder. Each table is filled with values that reveal
// their own position, so a misplaced field shows up. The later tests feed in bad files and make
// file operations fail, to prove that a failure leaves the old data whole. The size is a literal
// so that a layout change is noticed: 36 entries of 23 four-byte values make 3312 bytes.
constexpr size_t STRATEGY_FILE_BYTES = 3312;

class TeamStrategyFile : public LoadedLeagueFixture {
protected:
    TeamStrategyFile()
    {
        loaded.import_export_folder = std::make_unique<FOLDER>();
        // EXPECT is used because googletest's ASSERT macros return from the function, which a
        // constructor does not permit.
        EXPECT_TRUE(loaded.import_export_folder->set_path("$SAVEDGAMES/Teams.lg/import_export", true));
    }

    // Fields stay below 100, so no two cells share a value: with base 0, entry 2 field 5 holds
    // 205.
    static void fill_strategy(TEAM *team, int32_t base)
    {
        for (int entry = 0; entry < STRATEGY_ENTRIES; ++entry)
            for (int field = 0; field < STRATEGY_ENTRY_VALUES; ++field)
                team->player_strategy[entry][field] = base + entry * 100 + field;
    }

    std::string path(const char *name) const { return loaded.import_export_folder->native_path(name); }
    const FOLDER &folder() const { return *loaded.import_export_folder; }
};

TEST_F(TeamStrategyFile, AFileWrittenForOneTeamReadsIntoAnother)
{
    TEAM *source = add_team(nullptr, 0, 0, "Harbourton");
    source->nickname.set("Gulls");
    fill_strategy(source, 0);
    ASSERT_TRUE(source->export_strategy_file());
    const std::vector<uint8_t> bytes = file_bytes(path("Harbourton Gulls.str"));
    ASSERT_EQ(bytes.size(), STRATEGY_FILE_BYTES);
    // Entry 0 begins with bunt (index 10), then bunt_hit (9); the file
    // ends with the last entry's stealing (0).
    int32_t first = 0;
    int32_t second = 0;
    int32_t last = 0;
    // Copying with memcpy avoids reading an int32_t through a byte pointer that may not be aligned
    // for it.
    std::memcpy(&first, bytes.data(), 4);
    std::memcpy(&second, bytes.data() + 4, 4);
    std::memcpy(&last, bytes.data() + STRATEGY_FILE_BYTES - 4, 4);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 9);
    // Stealing is field 0, so the last value is just the last entry's number times 100, which is
    // 3500 for entry 35.
    EXPECT_EQ(last, (STRATEGY_ENTRIES - 1) * 100);

    TEAM *target = add_team(nullptr, 0, 0, "Easton");
    ASSERT_TRUE(target->import_strategy_file(folder(), "Harbourton Gulls.str"));
    EXPECT_EQ(std::memcmp(target->player_strategy, source->player_strategy, sizeof source->player_strategy), 0);

    // A second export replaces the first.
    fill_strategy(source, 5000);
    ASSERT_TRUE(source->export_strategy_file());
    ASSERT_TRUE(target->import_strategy_file(folder(), "Harbourton Gulls.str"));
    // The first import left 0 in this cell, so 5000 proves that the new file was read.
    EXPECT_EQ(target->player_strategy[0][0], 5000);
}

TEST_F(TeamStrategyFile, ANameWithASlashStaysInsideTheFolder)
{
    TEAM *team = add_team(nullptr, 0, 0, "A/B");
    team->nickname.set("..");
    ASSERT_TRUE(team->export_strategy_file());
    EXPECT_EQ(file_bytes(path("A_B ...str")).size(), STRATEGY_FILE_BYTES);
    // The slash becomes an underscore, while the dots of the nickname stay and run into the
    // extension's dot. Without a separator the name cannot lead out of the folder.
    EXPECT_STREQ(team->get_strategy_file_name().c_str(), "A_B ...str");
}

TEST_F(TeamStrategyFile, AShortOrMissingFileChangesNothing)
{
    TEAM *source = add_team(nullptr, 0, 0, "Harbourton");
    fill_strategy(source, 0);
    ASSERT_TRUE(source->export_strategy_file());
    const std::vector<uint8_t> bytes = file_bytes(path(source->get_strategy_file_name().c_str()));
    // The 3000 bytes still hold 750 complete values, more than 32 entries. An import that stored
    // values while reading would therefore already have overwritten entry 0 before it met the end.
    write_file_bytes(path("short.str"), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 3000));

    TEAM *target = add_team(nullptr, 0, 0, "Easton");
    fill_strategy(target, 7);
    EXPECT_FALSE(target->import_strategy_file(folder(), "short.str"));
    EXPECT_FALSE(target->import_strategy_file(folder(), "missing.str"));
    EXPECT_EQ(target->player_strategy[0][0], 7);
    EXPECT_EQ(target->player_strategy[STRATEGY_ENTRIES - 1][STRATEGY_ENTRY_VALUES - 1],
              7 + (STRATEGY_ENTRIES - 1) * 100 + STRATEGY_ENTRY_VALUES - 1);
}

TEST_F(TeamStrategyFile, AFailedExportKeepsTheEarlierFile)
{
    TEAM *team = add_team(nullptr, 0, 0, "Harbourton");
    // The name is copied into a std::string, so it stays valid in the callbacks whatever happens
    // to the returned object.
    const std::string name = team->get_strategy_file_name().c_str();
    std::vector<uint8_t> before;
    std::vector<uint8_t> after;
    // The expected new contents are recorded from a successful export before any fault is
    // introduced.
    fill_strategy(team, 9000);
    ASSERT_TRUE(team->export_strategy_file());
    after = file_bytes(path(name.c_str()));
    check_each_file_fault(
        [&] {
            fill_strategy(team, 0);
            EXPECT_TRUE(team->export_strategy_file());
            before = file_bytes(path(name.c_str()));
            // The file now holds the base 0 table while memory holds the base 9000 one, so old and
            // new contents can be told apart.
            fill_strategy(team, 9000);
        },
        [&] { return team->export_strategy_file(); },
        [&](bool ok, const FILE_FAULT &fault) {
            SCOPED_TRACE(describe_file_fault(fault));
            // The file must match the reported result exactly: the new bytes on success, the old
            // ones on failure, and never a mixture.
            EXPECT_EQ(file_bytes(path(name.c_str())), ok ? after : before);
            // The temporary file must be gone in both cases, whether it was renamed or given up.
            EXPECT_FALSE(path_exists(path((name + ".partial").c_str())));
        });
}

}   // namespace
