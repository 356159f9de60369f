// league_archive_import_test.cpp - a general manager's empty copy brings in
// the commissioner's versions from a loopback HTTP server; a version that
// fails its checksum, a killed import and a hostile archive leave the last
// save whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "league_files_fixture.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_transaction.h"
#include "online/server/online_records.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"

using league_files_test::run_command;
using league_files_test::world_file_record;
using league_files_test::world_files_reply;

namespace {

class LeagueArchiveImportTest : public LeagueFilesFixture {
protected:
    LeagueArchiveImportTest()
    {
        // Beside the commissioner's league, so that it opens as a league.
        gm_path = std::filesystem::path(folder()).parent_path().string() + "/GM.lg";
        std::filesystem::create_directories(gm_path + "/settings");
        EXPECT_TRUE(gm.set_from_existing_path(gm_path.c_str()));
        EXPECT_TRUE(gm_settings.set_from_existing_path((gm_path + "/settings").c_str()));
        world.worldid = 7;
        world.leaguefilesurl.set(files.address("/files/").c_str());
    }

    // Versions 1 and 2 built, one day apart, and served; their data files
    // kept for comparison.
    void publish_two_versions()
    {
        ASSERT_TRUE(build(0));
        serve(1);
        first = saved_league::dat_files(version_path(1));
        play_one_day();
        ASSERT_TRUE(build(1));
        serve(2);
        second = saved_league::dat_files(version_path(2));
    }

    void serve(int version)
    {
        VOND_STRING name;
        ASSERT_TRUE(league.get_league_archive_name(&name, version));
        std::filesystem::copy_file(version_path(version) + "/" + name.c_str(),
                                   league_files_test::served_root() + "/" + name.c_str(),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The requests of the import are the only ones recorded.
    bool import(const std::string &records)
    {
        files.reset();
        files.queue_reply(world_files_reply(records));
        return import_online_league_archive(&engine, &world, gm_settings, gm);
    }

    // The general manager's online data files, as the league folder holds
    // them (the list of the save left out).
    std::map<std::string, std::string> gm_data_files() const
    {
        std::map<std::string, std::string> files_found;
        for (const auto &[name, bytes] : saved_league::dat_files(gm_path))
            if (name != "games_in_progress.dat")
                files_found[name] = bytes;
        return files_found;
    }

    int32_t gm_info_version() const
    {
        int32_t version = -1;
        uint32_t time = 0;
        read_league_file_version_info(&version, gm_settings, &time);
        return version;
    }

    std::string gm_path;
    FOLDER gm;
    FOLDER gm_settings;
    ONLINE_WORLD_INFO world;
    FOLDER_SNAPSHOT first;
    FOLDER_SNAPSHOT second;
    const std::string both = world_file_record("Fixture.1.tar.gz", 1, false) + world_file_record("Fixture.2.tar.gz", 2, true);
};

TEST_F(LeagueArchiveImportTest, EmptyCopyImportsBothVersionsByteForByteAndLoads)
{
    publish_two_versions();
    ASSERT_TRUE(import(both)) << engine.last_error.c_str();
    const FAKE_REQUEST asked = files.requests().at(0);
    EXPECT_EQ(asked.at("act"), "123");
    EXPECT_EQ(asked.at("v2"), "0");
    EXPECT_EQ(gm_data_files(), second);
    EXPECT_FALSE(path_exists(gm_path + "/league_files/version_1"));
    std::vector<std::string> left;
    for (const auto &entry : std::filesystem::directory_iterator(gm_path + "/league_files/version_2"))
        left.push_back(entry.path().filename().string());
    for (const std::string &name : left) {
        const std::string extension = name.substr(name.rfind('.') + 1);
        EXPECT_TRUE(extension == "dat" || extension == "cfg") << name;
    }
    EXPECT_EQ(gm_info_version(), 2);
    std::string problem;
    EXPECT_TRUE(check_league_files(gm, &problem)) << problem;

    {
        DATABASE opened{"GM.lg"};
        app_state.database = &opened;
        EXPECT_TRUE(opened.load_database(true));
        const TEAM *team = opened.get_team(1);
        EXPECT_STREQ(team ? team->name.c_str() : "", "Changed Overnight");
        opened.initialized = 0;
        app_state.database = &league;
    }
}

TEST_F(LeagueArchiveImportTest, AVersionFailingItsChecksumKeepsTheSaveAndIsAskedForAgain)
{
    publish_two_versions();
    ASSERT_TRUE(import(world_file_record("Fixture.1.tar.gz", 1, false)));
    ASSERT_EQ(gm_data_files(), first);
    // Version 2's status file claims another CRC for teams.dat.
    const std::string served = league_files_test::served_root() + "/Fixture.2.tar.gz";
    const std::string script =
        "import io, sys, tarfile\n"
        "source = tarfile.open(sys.argv[1], 'r:gz'); members = [(m, source.extractfile(m).read()) for m in source]\n"
        "out = tarfile.open(sys.argv[1], 'w:gz', format=tarfile.USTAR_FORMAT)\n"
        "for m, data in members:\n"
        "    if m.name == 'league_files_status.cfg':\n"
        "        lines = data.decode().split('\\n'); i = lines.index('CRC32-teams.dat')\n"
        "        lines[i + 1] = '\\t12345'; data = '\\n'.join(lines).encode(); m.size = len(data)\n"
        "    out.addfile(m, io.BytesIO(data))\n"
        "out.close()\n";
    write_file_text(home.path() + "/damage.py", script);
    ASSERT_EQ(run_command("python3 '" + home.path() + "/damage.py' '" + served + "' 2>&1"), "");
    EXPECT_FALSE(import(world_file_record("Fixture.2.tar.gz", 2, true)));
    EXPECT_TRUE(engine.has_message("CRC32 checksum test failed for file 'teams.dat'"));
    EXPECT_EQ(gm_data_files(), first);
    EXPECT_EQ(gm_info_version(), 1);
    std::string problem;
    EXPECT_TRUE(check_league_files(gm, &problem)) << problem;
    import("");
    EXPECT_EQ(files.requests().at(0).at("v2"), "1");
    EXPECT_TRUE(engine.has_message("No newer league file available"));
}

TEST_F(LeagueArchiveImportTest, KilledImportLeavesTheLastOrTheNewSaveWhole)
{
    publish_two_versions();
    ASSERT_TRUE(import(world_file_record("Fixture.1.tar.gz", 1, false)));
    const FOLDER_SNAPSHOT before = snapshot_folder(gm_path);
    const auto lay_out_before = [&] {
        std::filesystem::remove_all(gm_path);
        for (const auto &[name, bytes] : before) {
            if (name.back() == '/')
                std::filesystem::create_directories(gm_path + "/" + name);
            else {
                std::filesystem::create_directories(std::filesystem::path(gm_path + "/" + name).parent_path());
                write_file_text(gm_path + "/" + name, bytes);
            }
        }
    };
    const auto run_import = [&] {
        files.queue_reply(world_files_reply(world_file_record("Fixture.2.tar.gz", 2, true)));
        import_online_league_archive(&engine, &world, gm_settings, gm);
    };
    lay_out_before();
    count_file_calls();
    run_import();
    disarm_file_fault_seam();
    const int64_t calls = file_calls_counted();
    ASSERT_GT(calls, 10);
    ASSERT_EQ(gm_data_files(), second);
    const int64_t stride = calls > 60 ? calls / 60 : 1;
    int new_saves = 0;
    int old_saves = 0;
    for (int64_t call = 1; call <= calls; call += stride) {
        SCOPED_TRACE("killed at file call " + std::to_string(call));
        lay_out_before();
        files.reset();
        ASSERT_TRUE(run_killed_at_file_call(call, run_import));
        // What the next open does first: a committed save is finished.
        drop_unreadable_commit(gm);
        if (has_committed_save(gm)) {
            ASSERT_TRUE(finish_committed_save(gm));
        }
        drop_staged_save(gm);
        std::string problem;
        EXPECT_TRUE(check_league_files(gm, &problem)) << problem;
        // "auto-save" holds every file its list names, as a restore needs.
        FOLDER auto_save = gm;
        ASSERT_TRUE(auto_save.enter_subfolder(AUTO_SAVE_FOLDER_NAME, false));
        EXPECT_TRUE(check_league_files(auto_save, &problem)) << problem;
        const auto found = gm_data_files();
        EXPECT_TRUE(found == first || found == second);
        new_saves += found == second;
        old_saves += found == first;
    }
    EXPECT_GT(new_saves, 0);
    EXPECT_GT(old_saves, 0);
}

TEST_F(LeagueArchiveImportTest, ArchiveEntriesLeavingTheVersionFolderWriteNothing)
{
    ASSERT_TRUE(build(0));
    const std::string outside = home.path() + "/outside_target";
    std::filesystem::create_directories(outside);
    const std::string script =
        "import io, sys, tarfile\n"
        "source = tarfile.open(sys.argv[1], 'r:gz'); members = [(m, source.extractfile(m).read()) for m in source]\n"
        "out = tarfile.open(sys.argv[2], 'w:gz', format=tarfile.USTAR_FORMAT)\n"
        "for name in ['../evil.txt', sys.argv[3] + '/absolute.txt', 'news/txt/leagues/../../../../../evil2.txt',\n"
        "             '../world.dat']:\n"
        "    info = tarfile.TarInfo(name); data = b'evil'; info.size = len(data); out.addfile(info, io.BytesIO(data))\n"
        "for m, data in members:\n"
        "    out.addfile(m, io.BytesIO(data))\n"
        "out.close()\n";
    write_file_text(home.path() + "/evil.py", script);
    const std::string served = league_files_test::served_root() + "/Fixture.1.tar.gz";
    ASSERT_EQ(run_command("python3 '" + home.path() + "/evil.py' '" + version_path(1) + "/Fixture.1.tar.gz' '" + served
                          + "' '" + outside + "' 2>&1"),
              "");
    import(world_file_record("Fixture.1.tar.gz", 1, false));
    for (const auto &entry : std::filesystem::recursive_directory_iterator(home.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name != "evil.txt" && name != "evil2.txt" && name != "absolute.txt") << entry.path();
    }
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    EXPECT_NE(file_text(gm_path + "/world.dat"), "evil");
}

TEST_F(LeagueArchiveImportTest, NothingNewerAndAMissingBaseVersionFail)
{
    EXPECT_FALSE(import(""));
    EXPECT_STREQ(engine.last_error.c_str(), "No newer league file available");
    std::filesystem::create_directories(gm_path + "/league_files");
    EXPECT_FALSE(import(world_file_record("Fixture.5.tar.gz", 5, true)));
    EXPECT_STREQ(engine.last_error.c_str(), "Could not open league file version folder");
    EXPECT_FALSE(path_exists(gm_path + "/league_files/version_5"));

    // A version number beyond 31 bits names no folder and removes none.
    std::filesystem::create_directories(gm_path + "/league_files/version_3");
    EXPECT_FALSE(import(world_file_record("Fixture.x.tar.gz", 1, false).replace(
        std::string("<WORLDFILE filename=\"Fixture.x.tar.gz\" version=\"").size(), 1, "4294967295")));
    EXPECT_TRUE(engine.has_message("could not open world file object"));
    EXPECT_TRUE(path_exists(gm_path + "/league_files/version_3"));
}

TEST_F(LeagueArchiveImportTest, AFailedDownloadSaysWhatWasMissing)
{
    EXPECT_FALSE(import(world_file_record("Missing.1.tar.gz", 1, false)));
    EXPECT_TRUE(engine.has_message(
        (std::string("Error: could not load file ") + files.address("/files/Missing.1.tar.gz") + ": HTTP status 404.").c_str()));
    EXPECT_TRUE(engine.has_message("Could not read file mod timestamp of league files archive"));
    EXPECT_TRUE(engine.has_message("Could not open the league archive file 'Missing.1.tar'"));
    EXPECT_EQ(gm_info_version(), 0);
}

}   // namespace
