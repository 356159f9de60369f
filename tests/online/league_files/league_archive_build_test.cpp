// league_archive_build_test.cpp - the commissioner's builds: the first is
// complete, the next after a day a delta that xdelta3 decodes, the version
// numbers follow the info file, the disk and the server, and the news and
// images follow the archive time.
#include <gtest/gtest.h>
#include <utime.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league_files_fixture.h"
#include "model/world/database.h"
#include "platform/config_file.h"
#include "platform/file_ops.h"
#include "utilities/tar_file.h"

using league_files_test::run_command;

namespace {

class LeagueArchiveBuildTest : public LeagueFilesFixture {
protected:
    std::vector<std::string> tar_names(const std::string &archive)
    {
        return lines_of(run_command("tar -tzf '" + archive + "'"));
    }

    std::string archive_path(int version)
    {
        VOND_STRING name;
        EXPECT_TRUE(league.get_league_archive_name(&name, version));
        return version_path(version) + "/" + name.c_str();
    }

    static bool has(const std::vector<std::string> &names, const std::string &name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(LeagueArchiveBuildTest, FirstBuildIsCompleteVersionOneWithEveryOnlineFileChecksummed)
{
    write_file_text(path("games_in_progress.dat"), "in progress");
    write_file_text(league.league_news_folder->native_path("league_1_news.txt"), "news");
    write_file_text(league.team_logos_folder->native_path("logo.png"), "png");
    ASSERT_TRUE(build(0));
    EXPECT_TRUE(engine.has_message("Building a full league file because KVRN could not open league file version folder"));
    EXPECT_STREQ(engine.archive_name.c_str(), "Fixture.1.tar.gz");
    EXPECT_GT(engine.archive_size, 0u);
    const std::vector<std::string> names = tar_names(archive_path(1));
    for (const char *expected : {"world.dat", "players.dat", "teams.dat", "league_files_status.cfg",
                                 "news/txt/leagues/league_1_news.txt", "news/html/images/team_logos/logo.png"})
        EXPECT_TRUE(has(names, expected)) << expected;
    EXPECT_FALSE(has(names, "games_in_progress.dat"));
    EXPECT_FALSE(path_exists(version_path(1) + "/games_in_progress.dat"));
    EXPECT_FALSE(path_exists(version_path(1) + "/Fixture.tar"));

    // The status file: key lines and tab-value lines, one CRC line per
    // online file, each the value Python's zlib gives.
    const std::string script =
        "import sys, zlib\n"
        "folder = sys.argv[1]\n"
        "lines = open(folder + '/league_files_status.cfg', 'rb').read().decode().split('\\n')\n"
        "assert lines[-1] == '', 'no final line end'\n"
        "lines = lines[:-1]\n"
        "assert len(lines) % 2 == 0\n"
        "pairs = [(lines[i], lines[i + 1]) for i in range(0, len(lines), 2)]\n"
        "assert all(v.startswith('\\t') and not k.startswith('\\t') for k, v in pairs)\n"
        "keys = [k for k, v in pairs]\n"
        "assert keys[:4] == ['Type', 'GameDate', 'Created', 'Version'], keys\n"
        "values = dict((k, v[1:]) for k, v in pairs)\n"
        "assert values['Type'] == 'C' and values['Version'] == '1'\n"
        "crcs = [k for k in keys if k.startswith('CRC32-')]\n"
        "assert len(crcs) == 15 and 'CRC32-games_in_progress.dat' not in crcs\n"
        "for key in crcs:\n"
        "    name = key[6:]\n"
        "    try: data = open(folder + '/' + name, 'rb').read(); want = zlib.crc32(data) & 0xffffffff\n"
        "    except FileNotFoundError: want = 0\n"
        "    assert int(values[key]) == want, (name, values[key], want)\n"
        "print('checked', len(crcs))\n";
    write_file_text(home.path() + "/check_status.py", script);
    EXPECT_EQ(run_command("python3 '" + home.path() + "/check_status.py' '" + version_path(1) + "' 2>&1"),
              "checked 15\n");
}

TEST_F(LeagueArchiveBuildTest, BuildAfterADayIsADeltaThatXdelta3DecodesWithinTwiceItsOwnSize)
{
    ASSERT_TRUE(build(0));
    play_one_day();
    ASSERT_TRUE(build(1));
    EXPECT_STREQ(engine.archive_name.c_str(), "Fixture.2.tar.gz");
    CONFIG_FILE status(engine.version_folder, LEAGUE_FILES_STATUS_FILE_NAME);
    VOND_STRING type;
    ASSERT_TRUE(status.read_string("Type", &type));
    EXPECT_STREQ(type.c_str(), "D");
    const std::vector<std::string> names = tar_names(archive_path(2));
    int deltas = 0;
    for (const std::string &name : names) {
        if (name.find('/') != std::string::npos || name == LEAGUE_FILES_STATUS_FILE_NAME)
            continue;
        EXPECT_TRUE(name.size() > 11 && name.substr(name.size() - 11) == ".dat.vcdiff") << name;
        ++deltas;
    }
    EXPECT_GE(deltas, 12);
    std::vector<FOLDER_ITEM> left;
    list_folder_entries(engine.version_folder, &left, false, ".vcdiff", MATCH_ENDS_WITH);
    EXPECT_TRUE(left.empty());

    const std::string unpacked = home.path() + "/unpacked";
    std::filesystem::create_directories(unpacked);
    run_command("tar -xzf '" + archive_path(2) + "' -C '" + unpacked + "'");
    for (const std::string &name : names) {
        if (name.find(".vcdiff") == std::string::npos)
            continue;
        const std::string data = name.substr(0, name.size() - 7);
        SCOPED_TRACE(data);
        const std::string rebuilt = home.path() + "/rebuilt";
        int status_code = -1;
        run_command("xdelta3 -d -f -s '" + version_path(1) + "/" + data + "' '" + unpacked + "/" + name + "' '" + rebuilt
                        + "' 2>&1",
                    &status_code);
        ASSERT_EQ(status_code, 0);
        EXPECT_EQ(file_text(rebuilt), file_text(version_path(2) + "/" + data));
        const std::string theirs = home.path() + "/theirs";
        run_command("xdelta3 -e -f -s '" + version_path(1) + "/" + data + "' '" + version_path(2) + "/" + data + "' '"
                    + theirs + "'");
        EXPECT_LE(std::filesystem::file_size(unpacked + "/" + name), 2 * std::filesystem::file_size(theirs));
    }
}

// The version number and kind from the info file, the folders and the
// server.
TEST_F(LeagueArchiveBuildTest, VersionNumbersFollowTheInfoTheDiskAndTheServer)
{
    struct CASE {
        int server;
        bool force;
        int expected_version;
        const char *expected_type;
    };
    for (const CASE &c : {CASE{4, false, 5, "D"}, CASE{6, false, 7, "C"}, CASE{4, true, 5, "C"}}) {
        SCOPED_TRACE(c.server * 10 + c.force);
        std::filesystem::remove_all(folder() + "/league_files");
        for (int v = 1; v <= 4; ++v) {
            std::filesystem::create_directories(version_path(v));
            for (const auto &[name, bytes] : saved_league::dat_files(folder()))
                write_file_text(version_path(v) + "/" + name, bytes);
        }
        ASSERT_TRUE(write_league_file_version_info(*league.settings_folder, 0, 4));
        ASSERT_TRUE(build(c.server, c.force));
        EXPECT_TRUE(path_exists(version_path(c.expected_version) + "/league_files_status.cfg"));
        CONFIG_FILE status(engine.version_folder, LEAGUE_FILES_STATUS_FILE_NAME);
        VOND_STRING type;
        int32_t version = 0;
        ASSERT_TRUE(status.read_string("Type", &type));
        ASSERT_TRUE(status.read_int("Version", &version));
        EXPECT_STREQ(type.c_str(), c.expected_type);
        EXPECT_EQ(version, c.expected_version);
    }
}

TEST_F(LeagueArchiveBuildTest, ADeltaTakesTextsChangedAfterTheArchiveTimeAndImagesFromIt)
{
    const uint32_t archive_time = 1700000000;
    const auto stamp = [](const std::string &file, time_t when) {
        struct utimbuf times = {when, when};
        ASSERT_EQ(utime(file.c_str(), &times), 0);
    };
    const std::string text = league.league_news_folder->native_path("league_1_news.txt");
    const std::string newer = league.league_news_folder->native_path("league_1_injuries.txt");
    const std::string image = league.images_folder->native_path("at_time.png");
    const std::string older_image = league.images_folder->native_path("before.png");
    for (const std::string &file : {text, newer, image, older_image})
        write_file_text(file, "x");
    stamp(text, archive_time);
    stamp(newer, archive_time + 1);
    stamp(image, archive_time);
    stamp(older_image, archive_time - 1);
    FOLDER version(*league.league_folder);
    ASSERT_TRUE(version.enter_subfolder("build_here", true));
    for (const uint32_t since : {0u, archive_time}) {
        SCOPED_TRACE(since);
        VOND_STRING name;
        ASSERT_TRUE(write_online_league_files_status_file(&engine, version, true, 3));
        ASSERT_TRUE(build_online_league_archive(&engine, version, "Fixture", true, since, 3, &name));
        const std::vector<std::string> names = tar_names(version.native_path(name.c_str()));
        EXPECT_EQ(has(names, "news/txt/leagues/league_1_news.txt"), since == 0);
        EXPECT_TRUE(has(names, "news/txt/leagues/league_1_injuries.txt"));
        EXPECT_TRUE(has(names, "news/html/images/at_time.png"));
        EXPECT_EQ(has(names, "news/html/images/before.png"), since == 0);
    }
}

}   // namespace
