// league_files_load_test.cpp - a general manager's copy of the league takes
// the commissioner's published archive: a good one replaces the league and
// loads it; a damaged, hostile or killed one leaves the last save whole and
// the league loaded again.
#include "online/league_files/league_files_load.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/hostile_http_server.h"
#include "app/app_state.h"
#include "app/cipher_key.h"
#include "league_files_fixture.h"
#include "online/ftp/ftp_client.h"
#include "online/http/http_progress.h"
#include "support/tar_bytes.h"
#include "model/people/human_manager.h"
#include "model/people/manager_rights.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_transaction.h"
#include "model/world/world.h"
#include "online/league_files/league_web_space.h"
#include "model/world/ftp_settings.h"
#include "support/ftp_test_server.h"
#include "support/ftp_test_account.h"
#include "online/team_files/team_file_run.h"
#include "online/server_mode/server_mode.h"
#include "online/ftp/ftp_transfers.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "support/loopback_client.h"
#include "support/spawned_server.h"
#include "utilities/date_text.h"
#include "utilities/tar_file.h"

namespace {

namespace fs = std::filesystem;

// The league's record files that an archive carries, with the time of
// writing blanked: a game in progress is this copy's own.
FOLDER_SNAPSHOT online_dat_files(const std::string &path)
{
    FOLDER_SNAPSHOT files = saved_league::dat_files_without_time(path);
    files.erase("games_in_progress.dat");
    return files;
}

// Holds two copies of one league: the commissioner's "league" from the base fixture and the
// manager's "gm" in "GM.lg" beside it. publish() or serve_tar_bytes() puts an archive where the
// server finds it, load() makes the manager's copy fetch it, and the tests compare the folder on
// disk with the snapshots "before" and "published". app_state.database names the league being
// worked on, so code that switches it to the commissioner's league has to switch it back to gm
// before the next load().
class LeagueFilesLoadTest : public LeagueFilesFixture {
protected:
    LeagueFilesLoadTest()
    {
        // The base fixture gave the league an online id. It is cleared and saved before the folder
        // is copied, so both copies start without one; the login test sets it again for itself.
        league.world->online_world_id = 0;
        EXPECT_TRUE(league.save_database(false));
        gm_path = fs::path(folder()).parent_path().string() + "/GM.lg";
        fs::copy(folder(), gm_path, fs::copy_options::recursive);
        gm = std::make_unique<DATABASE>("GM.lg");
        // Switched before load_database(), so that the manager's copy is already the current
        // league while it loads.
        app_state.database = gm.get();
        EXPECT_TRUE(gm->load_database(true));
        point_at_served_archive();
        EXPECT_TRUE(gm->save_database(false));
        // Taken after the copy has been loaded and saved once, so later comparisons are with files
        // this copy wrote itself.
        before = online_dat_files(gm_path);
    }
    // The destructor body runs before the members are destroyed, so app_state.database no longer
    // points at gm when gm goes away, and the base destructor finds the commissioner's league
    // current.
    ~LeagueFilesLoadTest() override { app_state.database = &league; }

    // The download account lives in the league's account file, which this
    // copy has none of: it is set again after each load.
    void point_at_served_archive()
    {
        // With use_ftp at 0 the download goes to the web address. The name carries no extension:
        // "Fixture" leads to a download of "Fixture.tar.gz".
        FTP_SETTINGS &account = gm->world->league_file_download;
        account.use_ftp = 0;
        account.url = files.address("/files").c_str();
        account.league_file_name = "Fixture";
    }

    // The commissioner plays a day and serves his league's record files
    // and a league news text as "Fixture.tar.gz".
    void publish()
    {
        app_state.database = &league;
        // The new date and team name make the published files differ from "before". Without a
        // difference the tests could not tell a replaced league from an untouched one.
        league.world->current_date.add_days(1);
        league.get_team(1)->name.set("Changed Overnight");
        ASSERT_TRUE(league.save_database(false));
        write_file_text(league.league_news_folder->native_path("league_1_news.txt"), "overnight news");
        // Each list line is a letter, a tab and a file name. The "m" file ends up under
        // "news/txt/leagues" in the manager's copy, the "z" files in the league folder itself.
        // games_in_progress.dat is not listed.
        std::string list = "m\tleague_1_news.txt\n";
        for (const auto &[name, bytes] : saved_league::dat_files(folder()))
            if (name != "games_in_progress.dat")
                list += "z\t" + name + "\n";
        write_file_text(league.import_export_folder->native_path(LEAGUE_FILES_LIST_NAME), list);
        LEAGUE_FILES_UPLOAD_CHOICES choices;
        // The pointer stays valid because served_root() returns a string that lives as long as the
        // program.
        choices.destination = league_files_test::served_root().c_str();
        ASSERT_TRUE(create_league_files_archive(&choices));
        // Read while the commissioner's saved files are on disk and before the manager's league
        // becomes current again.
        published = online_dat_files(folder());
        app_state.database = gm.get();
    }

    // A served "Fixture.tar.gz" holding these bytes as its tar file.
    void serve_tar_bytes(const std::string &bytes)
    {
        // The plain tar file is only a step on the way: it is written into the served folder,
        // compressed there and removed, so that only "Fixture.tar.gz" is left to download.
        const std::string tar = league_files_test::served_root() + "/Fixture.tar";
        write_file_text(tar, bytes);
        FOLDER served;
        ASSERT_TRUE(served.set_from_existing_path(league_files_test::served_root().c_str()));
        ASSERT_TRUE(gzip_file("Fixture.tar", served, "Fixture.tar.gz"));
        fs::remove(tar);
    }

    std::string load(bool *must_log_in_again = nullptr)
    {
        // Stands in for callers that do not ask about the login, so the load always gets a valid
        // pointer.
        bool flag = false;
        const VOND_STRING text = load_online_league_files(must_log_in_again ? must_log_in_again : &flag);
        // The text is copied into the returned std::string before the local VOND_STRING is
        // destroyed.
        return text.c_str();
    }

    bool gm_is_loaded() const { return gm->initialized && gm->world; }

    // The commissioner's published record files as archive entries.
    std::vector<std::pair<std::string, std::string>> published_entries() const
    {
        // Reads the commissioner's folder from disk at the time of the call, so it gives the new
        // day's files only after publish(). The entries are copies, which a test may damage
        // without touching the league.
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto &[name, bytes] : saved_league::dat_files(folder()))
            if (name != "games_in_progress.dat")
                entries.emplace_back(name, bytes);
        return entries;
    }
    std::pair<std::string, std::string> honest_entry(const std::string &name) const
    {
        for (const auto &entry : published_entries())
            if (entry.first == name)
                return entry;
        // Marks the test as failed but lets it go on with an empty entry, since a function that
        // returns a value cannot use ASSERT.
        ADD_FAILURE() << "no published " << name;
        return {};
    }

    std::string gm_path;
    std::unique_ptr<DATABASE> gm;
    // The manager's record files before the load under test, and the commissioner's as last
    // published. After a load the folder has to equal one of the two, never a mix.
    FOLDER_SNAPSHOT before;
    FOLDER_SNAPSHOT published;
};


TEST_F(LeagueFilesLoadTest, AGoodArchiveReplacesTheLeagueAndLoadsItWithTheManagerKept)
{
    publish();
    // Kept as a number, so that the check after the load does not rely on a pointer into the
    // league that was replaced.
    const int32_t manager_id = gm->active_human_manager->player_id;
    // Starts as true, so the false expected below must come from the load.
    bool must_log_in_again = true;
    const std::string text = load(&must_log_in_again);
    ASSERT_TRUE(gm_is_loaded()) << text;
    // The expected date is taken from the commissioner's league, which is a day ahead of the copy
    // before the download.
    EXPECT_EQ(text, "Success! The league files have been updated. The new game date is "
                        + std::string(get_date_text(DATE_STYLE_MONTH_DAY_YEAR, league.world->current_date).c_str())
                        + ".");
    EXPECT_STREQ(gm->get_team(1)->name.c_str(), "Changed Overnight");
    // Compares lists of names instead of a yes or no, so a failure prints which files differ.
    EXPECT_EQ(saved_league::names_differing(online_dat_files(gm_path), published),
              std::vector<std::string>{});
    EXPECT_EQ(file_text(gm_path + "/news/txt/leagues/league_1_news.txt"), "overnight news");
    ASSERT_NE(gm->active_human_manager, nullptr);
    EXPECT_EQ(gm->active_human_manager->player_id, manager_id);
    EXPECT_FALSE(must_log_in_again);
    std::string problem;
    FOLDER gm_folder;
    ASSERT_TRUE(gm_folder.set_from_existing_path(gm_path.c_str()));
    // The files on disk are checked too, since a league that is fine in memory says nothing about
    // what the next start would read.
    EXPECT_TRUE(check_league_files(gm_folder, &problem)) << problem;
    EXPECT_FALSE(fs::exists(gm_path + "/import_export/league_files_unpacked"));
    // The last state before the load waits in "auto-save".
    EXPECT_EQ(saved_league::names_differing(online_dat_files(gm_path + "/auto-save"), before),
              std::vector<std::string>{});
}

// The refusals, each naming what was wrong; after each the league folder,
// its "auto-save" (the league as it was before the load) and its settings
// are as they were, nothing reached outside it, and the league is loaded.
TEST_F(LeagueFilesLoadTest, ABadOrHostileArchiveIsRefusedByNameAndLeavesTheLeagueAsItWas)
{
    publish();
    const std::vector<std::pair<std::string, std::string>> honest = published_entries();
    const auto without = [&](const std::string &name) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto &entry : honest)
            if (entry.first != name)
                entries.push_back(entry);
        return entries;
    };
    // Takes the honest entry out before adding the new one, so the archive holds a single file of
    // that name; a name that is not in the honest set is simply added.
    const auto with = [&](const std::string &name, const std::string &bytes) {
        std::vector<std::pair<std::string, std::string>> entries = without(name);
        entries.emplace_back(name, bytes);
        return entries;
    };
    // A restore that used an "auto-save" overwritten from the archive would bring back the junk
    // copy. The comparison of "auto-save" with "before" below catches that.
    std::vector<std::pair<std::string, std::string>> junk_and_its_backup = with("players.dat", "junk players");
    junk_and_its_backup.emplace_back("auto-save/players.dat", "junk backup");
    std::vector<std::pair<std::string, std::string>> climbing = honest;
    // Two steps up from "import_export" is the folder that holds GM.lg; two steps up from
    // "import_export/league_files_unpacked" is GM.lg itself. That is why both places are searched
    // for escaped.dat below.
    climbing.emplace_back("../../escaped.dat", "out");
    struct ARCHIVE_CASE {
        const char *what;
        std::string tar_bytes;
        const char *problem;
    };
    // The cases run from a broken container to broken contents. In "cut short" 512 of the 1200
    // bytes kept are the tar header, so 688 of the promised 2000 bytes remain. teams.dat under the
    // name players.dat is a whole, valid record file, so only a check of what kind of file it is
    // can refuse it.
    const ARCHIVE_CASE cases[] = {
        {"no tar file", "this is plain text, not a tar archive at all", "damaged"},
        {"cut short", tar_entry_bytes("teams.dat", std::string(2000, 'x')).substr(0, 1200), "damaged"},
        {"climbs out", tar_archive_bytes(climbing), "outside the league"},
        {"empty", tar_archive_bytes({}), "The league archive is empty."},
        {"only teams.dat", tar_archive_bytes({honest_entry("teams.dat")}), "lacks world.dat"},
        {"without the names file", tar_archive_bytes(without("names.dat")), "lacks names.dat"},
        {"junk players.dat and a junk auto-save copy", tar_archive_bytes(junk_and_its_backup),
         "players.dat is damaged"},
        {"teams.dat under the name players.dat", tar_archive_bytes(with("players.dat", honest_entry("teams.dat").second)),
         "players.dat is damaged"},
        {"an empty world.dat", tar_archive_bytes(with("world.dat", "")), "world.dat is empty"},
    };
    // Taken once before the loop, so damage from an earlier case would also show in the later
    // ones.
    const FOLDER_SNAPSHOT settings_before = saved_league::dat_files(gm_path + "/settings");
    for (const ARCHIVE_CASE &one : cases) {
        SCOPED_TRACE(one.what);
        serve_tar_bytes(one.tar_bytes);
        // Repeated in each round, because a refused archive still ends with the league being
        // loaded again, and that load does not bring the download account back.
        point_at_served_archive();
        const std::string text = load();
        // rfind() with position 0 can only match at the start, so this tests how the text begins
        // without searching the rest.
        EXPECT_EQ(text.rfind("Error: could not unpack files from archive. ", 0), 0u) << text;
        EXPECT_NE(text.find(one.problem), std::string::npos) << text;
        EXPECT_TRUE(gm_is_loaded());
        EXPECT_EQ(saved_league::names_differing(online_dat_files(gm_path), before),
                  std::vector<std::string>{});
        EXPECT_EQ(saved_league::names_differing(online_dat_files(gm_path + "/auto-save"), before),
                  std::vector<std::string>{});
        EXPECT_EQ(saved_league::dat_files(gm_path + "/settings"), settings_before);
        EXPECT_FALSE(fs::exists(fs::path(gm_path).parent_path() / "escaped.dat"));
        EXPECT_FALSE(fs::exists(gm_path + "/escaped.dat"));
        // Neither the unpack folder nor the staging folder may be left behind by a refusal.
        EXPECT_FALSE(fs::exists(gm_path + "/import_export/league_files_unpacked"));
        EXPECT_FALSE(fs::exists(gm_path + "/" + SAVE_STAGING_FOLDER_NAME));
    }
}

// A record file whose header passes but whose records the load refuses:
// the load's own check gives way to the last good copy, from "auto-save",
// and the result says so by the file's name.
TEST_F(LeagueFilesLoadTest, ARecordFileTheLoadRefusesBringsTheLeagueBackAsItWas)
{
    publish();
    std::vector<std::pair<std::string, std::string>> entries = published_entries();
    // The entries are taken by reference so that the shortened bytes stay in the list that is
    // served. The commissioner's own file is not changed.
    for (auto &[name, bytes] : entries)
        if (name == "players.dat")
            bytes.resize(bytes.size() - 40);   // the header counts records that are not all there
    serve_tar_bytes(tar_archive_bytes(entries));
    point_at_served_archive();
    const std::string text = load();
    // A different opening from that of a refused archive: here the unpack accepted the files, and
    // the failure came only when the league was loaded.
    EXPECT_EQ(text.rfind("Error: the downloaded league could not be loaded (players.dat is damaged", 0), 0u) << text;
    EXPECT_NE(text.find("the league as it was before the download is loaded again."), std::string::npos) << text;
    ASSERT_TRUE(gm_is_loaded());
    EXPECT_EQ(saved_league::names_differing(online_dat_files(gm_path), before), std::vector<std::string>{});
}

// Members outside the league's file set never reach the league folder: the
// league's own "auto-save", lists, settings and version folders stay its own.
TEST_F(LeagueFilesLoadTest, MembersOutsideTheFileSetAreLeftOut)
{
    publish();
    std::vector<std::pair<std::string, std::string>> entries = published_entries();
    // A copy of players.dat for the backup, two manifests, a flag file, settings, a version
    // folder, a game in progress and a news text one folder too deep. Any of them that got through
    // would leave the text "hostile" behind.
    for (const char *name : {"auto-save/players.dat", "auto-save/save_manifest.txt", "save_manifest.txt",
                             "db_save_flag.txt", "settings/db.cfg", "league_files/version_9/world.dat",
                             "games_in_progress.dat", "news/txt/leagues/deeper/x.txt"})
        entries.emplace_back(name, "hostile");
    entries.emplace_back("news/txt/leagues/league_1_news.txt", "overnight news");
    serve_tar_bytes(tar_archive_bytes(entries));
    point_at_served_archive();
    // Read before the load, since the expected settings are this text with one entry added at its
    // end.
    const std::string settings_before = file_text(gm_path + "/settings/db.cfg");
    const std::string text = load();
    // Unlike a path that climbs out of the league, these names do not make the load refuse the
    // archive: they are skipped and the rest goes in.
    ASSERT_EQ(text.rfind("Success!", 0), 0u) << text;
    EXPECT_EQ(saved_league::names_differing(online_dat_files(gm_path), published), std::vector<std::string>{});
    EXPECT_EQ(saved_league::names_differing(online_dat_files(gm_path + "/auto-save"), before),
              std::vector<std::string>{});
    // The settings keep their own, with the mark of a downloaded copy.
    EXPECT_EQ(file_text(gm_path + "/settings/db.cfg"), settings_before + "downloaded_league_copy\r\n\t1\r\n");
    // This member has a full path that belongs to the file set, so it arrives, while the one in
    // "deeper" does not.
    EXPECT_EQ(file_text(gm_path + "/news/txt/leagues/league_1_news.txt"), "overnight news");
    EXPECT_NE(file_text(gm_path + "/games_in_progress.dat"), "hostile");
    EXPECT_FALSE(fs::exists(gm_path + "/league_files/version_9"));
    EXPECT_FALSE(fs::exists(gm_path + "/news/txt/leagues/deeper"));
    std::string problem;
    FOLDER gm_folder;
    ASSERT_TRUE(gm_folder.set_from_existing_path(gm_path.c_str()));
    EXPECT_TRUE(check_league_files(gm_folder, &problem)) << problem;
}

TEST_F(LeagueFilesLoadTest, AFailedDownloadLeavesTheLeagueOpenAndUnsaved)
{
    // Nothing was published and the fixture starts with an empty served folder, so the download
    // finds no file. The write time of world.dat shows whether the league was saved.
    const uint64_t saves_before = fs::last_write_time(gm_path + "/world.dat").time_since_epoch().count();
    EXPECT_EQ(load().rfind("Error: could not load file ", 0), 0u);
    EXPECT_TRUE(gm_is_loaded());
    EXPECT_EQ(uint64_t(fs::last_write_time(gm_path + "/world.dat").time_since_epoch().count()), saves_before);
}

// A web space that fails or turns hostile: the download ends with its
// reason before anything is saved, and the league stays open as it was.
TEST_F(LeagueFilesLoadTest, AFailingWebSpaceEndsTheDownloadWithItsReason)
{
    HOSTILE_HTTP_SERVER web_space;
    ASSERT_TRUE(web_space.is_running());
    app_state.config.set_for_run(HTTP_TIMEOUT_SETTING, HTTP_LEAST_TIMEOUT_MS);
    // A limit of 1 stands for 1048576 bytes, the number in the expected reasons. The two huge
    // replies are for 8388608 bytes, eight times as much.
    app_state.config.set_for_run(LEAGUE_FILE_DOWNLOAD_LIMIT_SETTING, 1);
    struct CASE {
        const char *folder;
        const char *reason;
    };
    // Stalled replies must name the time-out, oversized ones the limit and a server error its
    // status. For a cut or reset connection only the common opening is checked.
    const CASE cases[] = {
        {"/files/silent", "1 second"},
        {"/files/trickle", "1 second"},
        {"/files/cut", "Error: could not load file "},
        {"/files/reset", "Error: could not load file "},
        {"/files/huge/8388608", "the reply is larger than 1048576 bytes"},
        {"/files/hugelength/8388608", "the reply is larger than 1048576 bytes"},
        {"/files/error500", "HTTP status 500"},
    };
    const auto saved_at = [&] { return fs::last_write_time(gm_path + "/world.dat"); };
    const auto before_download = saved_at();
    for (const CASE &one : cases) {
        SCOPED_TRACE(one.folder);
        // Has to come before the next line, because it sets the url back to the good server.
        point_at_served_archive();
        gm->world->league_file_download.url = web_space.address(one.folder).c_str();
        const std::string text = load();
        EXPECT_EQ(text.rfind("Error: could not load file ", 0), 0u) << text;
        EXPECT_NE(text.find(one.reason), std::string::npos) << text;
        EXPECT_TRUE(gm_is_loaded());
        EXPECT_EQ(saved_at(), before_download);
        // Neither the finished name nor the partial file may remain, or a later step could take
        // half a download for an archive.
        EXPECT_FALSE(fs::exists(gm_path + "/import_export/Fixture.tar.gz"));
        EXPECT_FALSE(fs::exists(gm_path + "/import_export/Fixture.tar.gz.partial"));
    }
    // app_state outlives this test, so the short time-out and the small limit are put back for the
    // tests that follow.
    app_state.config.set_for_run(HTTP_TIMEOUT_SETTING, HTTP_DEFAULT_TIMEOUT_MS);
    app_state.config.set_for_run(LEAGUE_FILE_DOWNLOAD_LIMIT_SETTING, 1024);
}

// An FTP server that refuses, cuts or stalls: each way ends within its
// time-out with the reason, before anything is saved, and the league stays
// open as it was.
TEST_F(LeagueFilesLoadTest, AFailingFtpServerEndsTheDownloadWithItsReason)
{
    const int32_t port = free_loopback_port();
    SPAWNED_SERVER ftp;
    ASSERT_TRUE(ftp.start({"/usr/bin/python3", std::string(KVRN_TEST_DATA_DIR) + "/online/ftp/hostile_ftp_server.py",
                           std::to_string(port)},
                          port));
    // 1000 milliseconds, which the expected texts report as "1 second".
    app_state.config.set_for_run(FTP_TIMEOUT_SETTING, 1000);
    app_state.config.set_for_run(LEAGUE_FILE_DOWNLOAD_LIMIT_SETTING, 1);
    struct CASE {
        const char *user;   // how the server misbehaves
        const char *error;
    };
    // The texts are compared as openings, so details may follow them, as after the last colon of
    // "cut". "refuse" and "stall" fail before there is a session and share one text; the others
    // fail during the transfer.
    const CASE cases[] = {
        {"refuse", "Error: Could not open a connection to the FTP server."},
        {"stall", "Error: Could not open a connection to the FTP server."},
        {"stalldata", "Error: Could not download file: the server sent next to nothing for 1 second."},
        {"trickle", "Error: Could not download file: the server sent next to nothing for 1 second."},
        {"cut", "Error: Could not download file: "},
        {"huge", "Error: Could not download file: the file is larger than 1048576 bytes"},
    };
    const auto before_download = fs::last_write_time(gm_path + "/world.dat");
    for (const CASE &one : cases) {
        SCOPED_TRACE(one.user);
        // Gives the account its archive name and turns FTP off, so use_ftp has to be set to 1
        // after this call.
        point_at_served_archive();
        FTP_SETTINGS &account = gm->world->league_file_download;
        account.use_ftp = 1;
        account.host = "127.0.0.1";
        account.port = port;
        account.user_name = one.user;
        account.password = "any";
        account.remote_path = "/league";
        account.mode = FTP_SETTINGS::MODE_PASSIVE;
        const std::string text = load();
        EXPECT_EQ(text.rfind(one.error, 0), 0u) << text;
        EXPECT_TRUE(gm_is_loaded());
        // An unchanged write time shows that the download failed before the save that a load
        // makes.
        EXPECT_EQ(fs::last_write_time(gm_path + "/world.dat"), before_download);
        EXPECT_FALSE(fs::exists(gm_path + "/import_export/Fixture.tar.gz"));
        EXPECT_FALSE(fs::exists(gm_path + "/import_export/Fixture.tar.gz.partial"));
    }
    app_state.config.set_for_run(FTP_TIMEOUT_SETTING, 30000);
    app_state.config.set_for_run(LEAGUE_FILE_DOWNLOAD_LIMIT_SETTING, 1024);
}

// An archive that unpacks to far more than any league is refused before
// its tar file is written out, and nothing is saved or closed.
TEST_F(LeagueFilesLoadTest, AnArchiveThatUnpacksToFarTooMuchIsRefused)
{
    const std::string served = league_files_test::served_root() + "/Fixture.tar.gz";
    // Writes 200 blocks of 1048576 zero bytes, 209715200 bytes unpacked. Zeros compress to a small
    // fraction of that, so the download goes through and the refusal comes from the unpack. Error
    // output is joined to the normal output, so a Python failure makes the text non-empty and
    // stops the test.
    ASSERT_EQ(league_files_test::run_command("python3 -c \"import gzip,sys\n"
                                             "with gzip.open(sys.argv[1], 'wb', 9) as f:\n"
                                             "    for _ in range(200): f.write(bytes(1 << 20))\" '" + served + "' 2>&1"),
              "");
    const auto before_download = fs::last_write_time(gm_path + "/world.dat");
    const std::string text = load();
    // The whole text is compared. It differs from that of a bad tar file, as the load stops while
    // still decompressing.
    EXPECT_EQ(text, "Error: could not unpack Fixture.tar.gz");
    EXPECT_TRUE(gm_is_loaded());
    EXPECT_EQ(fs::last_write_time(gm_path + "/world.dat"), before_download);
    EXPECT_FALSE(fs::exists(gm_path + "/import_export/Fixture.tar"));
}

TEST_F(LeagueFilesLoadTest, AKillAnywhereInTheUnpackLeavesALeagueThatLoadsWhole)
{
    publish();
    // This test calls the unpack step itself instead of load(), so the save, the fetching of the
    // archive and the decompressing are done by hand here.
    ASSERT_TRUE(gm->save_database(true));
    FOLDER gm_folder;
    FOLDER import_export;
    ASSERT_TRUE(gm_folder.set_from_existing_path(gm_path.c_str()));
    ASSERT_TRUE(import_export.set_from_existing_path((gm_path + "/import_export").c_str()));
    fs::copy_file(league_files_test::served_root() + "/Fixture.tar.gz", gm_path + "/import_export/Fixture.tar.gz");
    ASSERT_TRUE(gunzip_file("Fixture.tar", "Fixture.tar.gz", import_export, 0));
    // The state that every round starts from; it is laid out again before each kill.
    const FOLDER_SNAPSHOT start = saved_league::save_state(gm_path);
    const auto put = [&] { put_league_archive_into_league(import_export, "Fixture.tar", gm_folder); };
    // A complete first run counts the file calls, which tells the loop below where a kill can
    // happen. The seam is disarmed afterwards so that the test's own file work is not counted.
    count_file_calls();
    put();
    const int64_t calls = file_calls_counted();
    disarm_file_fault_seam();
    ASSERT_GT(calls, 10);
    // Spreads at most 24 kills over the run. With 100 calls the step is 100 / 24 + 1 = 5, which
    // gives 20 kills at calls 1, 6, 11 and so on up to 96. The + 1 keeps the step above zero when
    // there are fewer than 24 calls.
    for (int64_t call = 1; call <= calls; call += calls / 24 + 1) {
        SCOPED_TRACE("killed at call " + std::to_string(call) + " of " + std::to_string(calls));
        // The counting run and each killed run change the folder, so every round first gets the
        // old save back and loses any leftover unpack folder.
        saved_league::lay_out_save_state(gm_path, start);
        fs::remove_all(gm_path + "/import_export/league_files_unpacked");
        ASSERT_TRUE(run_killed_at_file_call(call, put));
        // A fresh DATABASE stands for the next start of the program; gm still holds the old league
        // in memory and would prove nothing.
        DATABASE opened("GM.lg");
        app_state.database = &opened;
        ASSERT_TRUE(opened.load_database(true));
        // Read after the load, so the folder is judged as the load leaves it and not as the kill
        // left it.
        const FOLDER_SNAPSHOT now = online_dat_files(gm_path);
        const bool is_new = saved_league::names_differing(now, published).empty();
        EXPECT_TRUE(is_new || saved_league::names_differing(now, before).empty()) << "a mix of old and new";
        // "auto-save" holds every file its list names, as a restore needs.
        FOLDER auto_save = gm_folder;
        std::string problem;
        ASSERT_TRUE(auto_save.enter_subfolder(AUTO_SAVE_FOLDER_NAME, false));
        EXPECT_TRUE(check_league_files(auto_save, &problem)) << problem;
        // Cleared while it is still the current league. app_state.database is then moved off it,
        // since "opened" is destroyed at the end of the round.
        opened.clear_database();
        app_state.database = &league;
    }
}

TEST_F(LeagueFilesLoadTest, AnOfficialLeagueWithoutLoginIsRefusedAndStaysLoaded)
{
    gm->world->online_world_registered = 1;
    gm->world->online_world_id = 7;
    // The fixture logged in, so the session has to be cleared to look logged out. Nothing was
    // published either: the login text instead of a file error shows that the login is checked
    // before the download.
    online_league_interface()->session_id = 0;
    EXPECT_EQ(load(), "Error: you need to log in first.");
    EXPECT_TRUE(gm_is_loaded());
}

TEST_F(LeagueFilesLoadTest, AManagerTheNewLeagueLacksLeavesNoneActiveAndAsksForTheLogin)
{
    auto stranger = std::make_unique<HUMAN_MANAGER>();
    // A number past the managers already there, so the commissioner's league has nobody with this
    // id.
    stranger->player_id = gm->human_managers.count() + 1;
    stranger->set_first_name(gm.get(), "Late");
    stranger->set_last_name(gm.get(), "Comer");
    // Kept before the move, which leaves "stranger" empty; from then on gm owns the manager.
    HUMAN_MANAGER *added = stranger.get();
    gm->add_human_manager(std::move(stranger));
    gm->active_human_manager = added;
    publish();
    // Starts as false, so the true expected below must come from the load.
    bool must_log_in_again = false;
    const std::string text = load(&must_log_in_again);
    ASSERT_TRUE(gm_is_loaded()) << text;
    EXPECT_EQ(text.rfind("Success!", 0), 0u) << text;
    // The manager is not swapped for another one: with no match in the new league, nobody is
    // active until the next login.
    EXPECT_EQ(gm->active_human_manager, nullptr);
    EXPECT_TRUE(must_log_in_again);
}

// A general manager's downloaded copy holds no commissioner key: turning
// the online mode off and on there makes nobody commissioner, while the
// commissioner's own league still makes its manager one.
TEST_F(LeagueFilesLoadTest, ADownloadedCopyNeverMakesItsManagerCommissioner)
{
    publish();
    const std::string text = load();
    ASSERT_TRUE(gm_is_loaded()) << text;
    ASSERT_NE(gm->active_human_manager, nullptr);
    EXPECT_FALSE(hand_online_commissioner_rights(*gm));
    EXPECT_FALSE(gm->active_human_manager->is_commissioner());
    CIPHER_KEY key;
    // The reason for the refusal above: the settings of the downloaded copy hold no key to be
    // found.
    EXPECT_FALSE(get_commissioner_key(gm->settings_file.get(), false, &key));

    app_state.database = &league;
    // The same call succeeds on the commissioner's league, so the refusal above comes from the
    // copy and not from a call that always says no.
    EXPECT_TRUE(hand_online_commissioner_rights(league));
    EXPECT_TRUE(league.active_human_manager->is_commissioner());
    app_state.database = gm.get();
}

// The whole round of an online league on loopback servers: the commissioner
// publishes, the manager downloads, changes his strategy and sends his team
// file over FTP, the commissioner fetches and imports it and plays on, then
// publishes again, and the manager's next download still holds his change.
TEST_F(LeagueFilesLoadTest, AManagersChangeSurvivesTheRoundOfPublishSendImportPlayAndPublish)
{
    FTP_TEST_SERVER ftp;
    // The test needs a real FTP server and is skipped, not failed, where none is set up.
    if (!read_ftp_test_server(&ftp))
        GTEST_SKIP() << "no test FTP server (scripts/services start)";
    const std::string area = make_ftp_test_area(ftp.root, "round");
    publish();
    std::string text = load();
    ASSERT_EQ(text.rfind("Success!", 0), 0u) << text;

    TEAM *own = gm->get_team(1);
    // The strategy change only counts if the active manager runs this team, so that is settled
    // before the change is made.
    ASSERT_EQ(own->human_id, gm->active_human_manager->player_id);
    // 77 is the mark followed through the whole round: exported, sent, imported, saved, played on,
    // published and downloaded again.
    own->player_strategy[3][4] = 77;
    ASSERT_TRUE(own->export_team_file());
    FTP_SETTINGS &sending = gm->world->team_file_transfer;
    point_at_test_server(&sending, ftp, area);
    // The upload reads the file from the import_export folder, where the export above has put it,
    // and returns 0 on success.
    ASSERT_EQ(ftp_upload_file(sending.host.c_str(), sending.password.c_str(), *gm->import_export_folder,
                              own->get_team_file_name().c_str(), sending.remote_path.c_str(),
                              sending.user_name.c_str(), static_cast<uint16_t>(sending.port), sending.mode,
                              sending.use_secure_connection),
              0);

    app_state.database = &league;
    // The commissioner's account points at the same server area that the manager sent to;
    // otherwise the run would find no team file.
    point_at_test_server(&league.world->team_file_transfer, ftp, area);
    {
        FTP_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_UNATTENDED);
        ASSERT_TRUE(run.start_download()) << run.get_last_error().c_str();
        // Each call takes the run one step further, and the loop ends when the run itself clears
        // "running".
        while (run.running)
            run.next_file();
        for (const auto &row : run.rows) {
            // Only team 1 sent a file, so the results of the other rows are left unchecked.
            if (row->team_id == 1) {
                EXPECT_EQ(row->import_result, 0) << run.get_last_error().c_str();
            }
        }
    }
    EXPECT_EQ(league.get_team(1)->player_strategy[3][4], 77);
    // The commissioner's days are played on his league as it loads from disk.
    ASSERT_TRUE(league.save_database(false));
    // The save above must come first: clearing drops the league in memory, and with it the
    // imported strategy if it were not yet on disk.
    league.clear_database();
    ASSERT_TRUE(league.load_database(true));
    league.active_human_manager->clear_notes();   // no reminder waits for an answer
    ASSERT_TRUE(simulate_server_days(2, false, 0));
    publish();
    // Read after publish(), which moves the date on by one more day, so this is the date the
    // archive carries.
    const CALENDAR_DATE played = league.world->current_date;

    // The first download loaded the league anew, and the account did not come with it.
    point_at_served_archive();
    text = load();
    ASSERT_EQ(text.rfind("Success!", 0), 0u) << text;
    EXPECT_TRUE(gm->world->current_date.same_day(played));
    // The change came back through the commissioner's archive: the download replaced the manager's
    // own files, so the 77 seen here is the imported one.
    EXPECT_EQ(gm->get_team(1)->player_strategy[3][4], 77);
    fs::remove_all(ftp.root + "/" + area);
}

}   // namespace
