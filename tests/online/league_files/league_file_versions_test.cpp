// league_file_versions_test.cpp - the version folders, the newest complete
// one, the clean-up, the version info file, the checksum texts and the
// message lines.
#include "online/league_files/league_file_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/config_file.h"
#include "support/file_contents.h"
#include "support/test_home.h"

namespace {

// Exercises the parts of the league file engine that need no server: finding numbered version
// folders, choosing the newest complete one, cleaning up, and reading checksums and messages. The
// tests start from an almost empty league folder, and make_version() fills version folders from
// the same file list the engine functions use, so the two agree on what complete means. That list
// is shared by the whole process, so the constructor fills it before a test body runs and the
// destructor deletes it again.
class LeagueFileVersionsTest : public TestHomeFixture {
protected:
    LeagueFileVersionsTest()
    {
        fill_league_file_list();
        league_path = home.path() + "/Versions.lg";
        // Creates the league folder and its settings folder in one call, before the two FOLDER
        // objects are set from paths that have to exist. No "league_files" folder is made, because
        // the first version search is tested without one.
        std::filesystem::create_directories(league_path + "/settings");
        EXPECT_TRUE(league.set_from_existing_path(league_path.c_str()));
        EXPECT_TRUE(settings.set_from_existing_path((league_path + "/settings").c_str()));
    }
    ~LeagueFileVersionsTest() override { delete_league_file_list(); }

    // An empty name gives the "league_files" folder itself, which several tests use to look at or
    // remove the whole folder.
    std::string version(const std::string &name) const { return league_path + "/league_files/" + name; }

    // A version folder holding every critical file but the one left out.
    void make_version(int number, const char *left_out = nullptr)
    {
        const std::string path = version("version_" + std::to_string(number));
        std::filesystem::create_directories(path);
        for (int32_t i = 0; i < league_file_list().count(); ++i) {
            const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
            // Non-critical files are never written, so a folder made here also shows that their
            // absence does no harm. make_version(5, "teams.dat") gives a "version_5" that lacks
            // just one critical file.
            if (entry->critical && (!left_out || !entry->equals_text(left_out)))
                write_file_text(path + "/" + entry->c_str(), "data");
        }
    }

    std::string league_path;
    FOLDER league;
    FOLDER settings;
};

TEST_F(LeagueFileVersionsTest, TheListHoldsSixteenFilesAndOnlyTheLastIsNotOnline)
{
    // An ASSERT, since the lookups below go up to index 15 and need all sixteen entries.
    ASSERT_EQ(league_file_list().count(), 16);
    EXPECT_STREQ(league_file_list().get(0)->c_str(), "world.dat");
    const LEAGUE_FILE_ENTRY *last = league_file_list().get(15);
    EXPECT_STREQ(last->c_str(), "games_in_progress.dat");
    EXPECT_FALSE(last->online_file);
    EXPECT_FALSE(league_file_list().get(2)->critical);    // faces.dat
    EXPECT_FALSE(league_file_list().get(14)->critical);   // storylines.dat
}

TEST_F(LeagueFileVersionsTest, FindingVersionsReadsOnlyNumberedFolders)
{
    // Both start at -1, so the zeros expected below must have been written by the call.
    int32_t highest = -1;
    int32_t second = -1;
    // With no "league_files" folder yet the search still succeeds, reports 0 for both numbers and
    // leaves the folder created.
    ASSERT_TRUE(find_league_file_versions(league, &highest, &second));
    EXPECT_EQ(highest, 0);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(std::filesystem::is_directory(version("")));

    // 10 must beat 7 as a number; compared as text, "version_7" would come last. The two names
    // without a number must not count.
    for (const char *name : {"version_3", "version_10", "version_7", "version_", "version_x"})
        std::filesystem::create_directories(version(name));
    // Were plain files counted, the highest would be 40 and the second 10.
    write_file_text(version("version_40"), "a file, not a folder");
    ASSERT_TRUE(find_league_file_versions(league, &highest, &second));
    EXPECT_EQ(highest, 10);
    EXPECT_EQ(second, 7);
}

TEST_F(LeagueFileVersionsTest, NewestCompleteVersionIsNotAboveTheInfo)
{
    EXPECT_EQ(get_complete_league_file_version(league, settings), 0);   // no info file
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so reading it back below
    // shows that the time stays unsigned.
    ASSERT_TRUE(write_league_file_version_info(settings, 4000000000u, 5));
    // The two empty results differ: 0 means there is no version info, -1 that the info names
    // version 5 but no complete folder qualifies.
    EXPECT_EQ(get_complete_league_file_version(league, settings), -1);
    make_version(3);
    make_version(4);
    // Version 5 matches the info but lacks a critical file, and version 6 is complete but above
    // the info's 5. That leaves 3 and 4, and the higher one wins.
    make_version(5, "teams.dat");
    make_version(6);
    EXPECT_EQ(get_complete_league_file_version(league, settings), 4);
    int32_t read_version = 0;
    uint32_t archive_time = 0;
    ASSERT_TRUE(read_league_file_version_info(&read_version, settings, &archive_time));
    EXPECT_EQ(read_version, 5);
    EXPECT_EQ(archive_time, 4000000000u);
}

TEST_F(LeagueFileVersionsTest, RemovingOldVersionsKeepsTheNewerAndTidiesTheKeptOne)
{
    // One version below the kept number and one above it. 12 also shows that numbers are compared,
    // since as text "12" sorts before "6".
    for (int number : {5, 6, 12})
        make_version(number);
    const std::string kept = version("version_6");
    // The status file is the one extra that has to survive the tidying; the archives, the delta,
    // the file without an extension and the subfolder must all go.
    write_file_text(kept + "/league_files_status.cfg", "Type\n\tC\n");
    write_file_text(kept + "/Fixture.tar", "tar");
    write_file_text(kept + "/Fixture.6.tar.gz", "gz");
    write_file_text(kept + "/players.dat.vcdiff", "delta");
    write_file_text(kept + "/NOEXTENSION", "x");
    std::filesystem::create_directories(kept + "/news/txt");
    ASSERT_TRUE(remove_old_league_file_versions(6, league));
    EXPECT_FALSE(path_exists(version("version_5")));
    EXPECT_TRUE(path_exists(version("version_12/players.dat")));
    EXPECT_TRUE(path_exists(kept + "/players.dat"));
    EXPECT_TRUE(path_exists(kept + "/league_files_status.cfg"));
    for (const char *gone : {"/Fixture.tar", "/Fixture.6.tar.gz", "/players.dat.vcdiff", "/NOEXTENSION", "/news"})
        EXPECT_FALSE(path_exists(kept + gone)) << gone;

    EXPECT_FALSE(remove_old_league_file_versions(7, league));   // no such folder
    // Keeping version -1 means keeping none: versions 6 and 12 go too, while the "league_files"
    // folder itself stays.
    ASSERT_TRUE(remove_old_league_file_versions(-1, league));
    EXPECT_TRUE(std::filesystem::is_empty(version("")));
    std::filesystem::remove_all(version(""));
    EXPECT_FALSE(remove_old_league_file_versions(1, league));
}

TEST_F(LeagueFileVersionsTest, ChecksumTextsReadBackIntoThirtyTwoBits)
{
    struct CASE {
        const char *text;
        bool ok;
        uint32_t value;
    };
    // 4294967295 is 2^32 - 1, the largest value that fits, and 4294967296 is one too many.
    // 2147483648 is 2^31, which a signed 32-bit parse would lose. A sign, trailing letters and an
    // empty text are refused.
    for (const CASE &c : {CASE{"4294967295", true, 4294967295u}, CASE{"2147483648", true, 2147483648u},
                          CASE{"0", true, 0}, CASE{"4294967296", false, 0}, CASE{"-1", false, 0},
                          CASE{"12x", false, 0}, CASE{"", false, 0}}) {
        SCOPED_TRACE(c.text);
        uint32_t value = 0;
        EXPECT_EQ(parse_crc32_text(c.text, &value), c.ok);
        // After a refusal only the result counts; the test makes no claim about the value left
        // behind.
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST_F(LeagueFileVersionsTest, ChecksumTestNamesTheFirstFileThatFails)
{
    const std::string path = version("version_1");
    make_version(1);
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_existing_path(path.c_str()));
    // "data" has the CRC-32 2918445923, above 2^31.
    std::string status;
    // Builds entries such as "CRC32-teams.dat", then a tab and 2918445923 on the next line.
    // Non-critical online files get 0 and are not in the folder, so the first check also shows
    // that a missing non-critical file passes.
    for (int32_t i = 0; i < league_file_list().count(); ++i) {
        const LEAGUE_FILE_ENTRY *entry = league_file_list().get(i);
        if (entry->online_file)
            status += std::string("CRC32-") + entry->c_str() + "\n\t" + (entry->critical ? "2918445923" : "0") + "\n";
    }
    write_file_text(path + "/league_files_status.cfg", status);
    ONLINE_LEAGUE_FILE_ENGINE engine;
    {
        CONFIG_FILE file(folder, LEAGUE_FILES_STATUS_FILE_NAME);
        EXPECT_TRUE(check_online_league_files_crc32_checksums(&engine, &file, folder)) << engine.last_error.c_str();
    }
    // The recorded checksum stays that of "data", so teams.dat alone no longer matches.
    write_file_text(path + "/teams.dat", "changed");
    {
        CONFIG_FILE file(folder, LEAGUE_FILES_STATUS_FILE_NAME);
        EXPECT_FALSE(check_online_league_files_crc32_checksums(&engine, &file, folder));
        EXPECT_STREQ(engine.last_error.c_str(), "CRC32 checksum test failed for file 'teams.dat'");
    }
    // A missing critical file gets its own message, distinct from a checksum that differs.
    std::filesystem::remove(path + "/teams.dat");
    CONFIG_FILE file(folder, LEAGUE_FILES_STATUS_FILE_NAME);
    EXPECT_FALSE(check_online_league_files_crc32_checksums(&engine, &file, folder));
    EXPECT_STREQ(engine.last_error.c_str(), "Missing critical online league file 'teams.dat'");
}

TEST_F(LeagueFileVersionsTest, MessageLinesShowTheKindAndTheCount)
{
    ONLINE_LEAGUE_FILE_ENGINE engine;
    engine.add_message(LEAGUE_FILE_COUNT, "Successfully created CRC32 checksums", 14);
    engine.add_message(LEAGUE_FILE_ERROR, "Could not open league files folder");
    // A null text is stored as an empty message, and it still counts as one.
    engine.add_message(LEAGUE_FILE_INFO, nullptr);
    ASSERT_EQ(engine.count(), 3);
    EXPECT_STREQ(ONLINE_LEAGUE_FILE_ENGINE::message_line(*engine.get(0)).c_str(),
                 "Successfully created CRC32 checksums: 14");
    EXPECT_STREQ(ONLINE_LEAGUE_FILE_ENGINE::message_line(*engine.get(1)).c_str(),
                 "ERROR - Could not open league files folder");
    // last_error holds the bare text without the "ERROR - " prefix, and the later info message has
    // not replaced it.
    EXPECT_STREQ(engine.last_error.c_str(), "Could not open league files folder");
    EXPECT_STREQ(engine.get(2)->text.c_str(), "");
    engine.clear_messages();
    EXPECT_EQ(engine.count(), 0);
}

}   // namespace
