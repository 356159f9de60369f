// league_web_space_test.cpp - the commissioner's own web space: the file
// list follows the upload dialog's choices, the archive packs what it lists
// under the league-relative folders, and the general manager's download
// fetches it back by FTP (loopback server) or HTTP.
#include "online/league_files/league_web_space.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "league_files_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/ftp_test_account.h"
#include "support/ftp_test_server.h"
#include "ui/toolkit/check_box.h"

using league_files_test::run_command;

namespace {

// Follows a league archive on its round trip: the choices decide which lines go into a list file,
// the archive is packed from that list, and a download brings it back by FTP or HTTP. The list
// lies in the import/export folder with a folder code, a tab and a file name on each line, so a
// test can have it created or write it by hand. One choices object carries the options in and
// takes results such as the file count, archive name and status text back out. The download tests
// build on the same setup and pack their archive before they start, because they need something to
// serve.
class LeagueWebSpaceTest : public LeagueFilesFixture {
protected:
    // Picks the world's first league as the single entry. The destination lies beneath the test
    // folder, where the archive tests later look for the result.
    LeagueWebSpaceTest()
    {
        auto entry = std::make_unique<LEAGUE_FILES_UPLOAD_ENTRY>();
        entry->league = league.world->leagues.get(0);
        entry->name = entry->league->name;
        choices.entries.push_back(std::move(entry));
        choices.destination = (folder() + "/upload_out").c_str();
    }

    // A played game of the world's list on that day of April.
    int32_t add_played_game(int day)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        // Ids go on from the number of games: with 10 games in the schedule the new one gets 11.
        // This gives a free id as long as the ids in use do not exceed the count.
        game->game_id = league.world->schedule.count() + 1;
        game->played = 1;
        game->day = uint8_t(day);
        game->month = 4;
        game->year = 2026;
        // Taken before the move below, after which game no longer holds the object.
        const int32_t id = game->game_id;
        league.world->schedule.add(std::move(game));
        return id;
    }

    // Reads the list back from disk, the same file from which the archive step takes its lines.
    std::vector<std::string> list_lines()
    {
        return lines_of(file_text(league.import_export_folder->native_path(LEAGUE_FILES_LIST_NAME)));
    }

    // Compares whole lines, so a right file name under a wrong folder code does not count as
    // found.
    static bool has(const std::vector<std::string> &lines, const std::string &line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // set_date() takes month, year, day. Month and year match those of add_played_game(), so a day
    // given here can be compared directly with a game's day.
    static CALENDAR_DATE april(int day)
    {
        CALENDAR_DATE date;
        date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2026), CALENDAR_DAY(day));
        return date;
    }

    // Input and output of the list and archive steps. Settings stay as they were left, so a later
    // call in the same test starts from the earlier one's values.
    LEAGUE_FILES_UPLOAD_CHOICES choices;
};

TEST_F(LeagueWebSpaceTest, TheListFollowsTheSwitchesDayLimitsAndBoxes)
{
    // The two games lie on either side of the limit used below: with 5 April as first date, the
    // game of the 4th drops out and that of the 5th stays.
    const int32_t early = add_played_game(4);
    const int32_t late = add_played_game(5);
    // Both games get a box score and a log, which lets the second case show that the box score
    // limit leaves the logs alone.
    for (int32_t id : {early, late}) {
        write_file_text(league.box_scores_folder->native_path(("game_box_" + std::to_string(id) + ".html").c_str()),
                        "box");
        write_file_text(league.league_news_folder->native_path(("log_" + std::to_string(id) + ".txt").c_str()),
                        "log");
    }
    write_file_text(league.league_news_folder->native_path("league_1_news.txt"), "news");
    write_file_text(path("names.dat"), "names");
    write_file_text(path("retired.dat"), "retired");
    // This file exists and must still stay out of the list, even with each switch on.
    write_file_text(path("games_in_progress.dat"), "in progress");
    // The pair tests the kind of file: the capital .JPG counts as an image, the .txt in the same
    // folder does not.
    for (const char *name : {"photo.JPG", "notes.txt"})
        write_file_text(league.images_folder->native_path(name), "image");
    write_file_text(league.team_logos_folder->native_path("old.png"), "old");
    // Sets the time that images are compared with. At 2000000000 it lies between the 1000000000
    // given to old.png and the 2100000000 given to the two files in the images folder.
    ASSERT_TRUE(write_league_file_version_info(*league.settings_folder, 2000000000u, 1));
    // The old logo dates from before the last archive.
    struct utimbuf old_time = {1000000000, 1000000000};
    ASSERT_EQ(utime(league.team_logos_folder->native_path("old.png").c_str(), &old_time), 0);
    // notes.txt gets the newer time as well, so its absence from the list is due to its kind and
    // not its age. The times are set after the files are written, because writing would renew
    // them.
    struct utimbuf new_time = {2100000000, 2100000000};
    for (const char *name : {"photo.JPG", "notes.txt"})
        ASSERT_EQ(utime(league.images_folder->native_path(name).c_str(), &new_time), 0);

    const std::string early_box = "e\tgame_box_" + std::to_string(early) + ".html";
    const std::string late_box = "e\tgame_box_" + std::to_string(late) + ".html";
    const std::string early_log = "m\tlog_" + std::to_string(early) + ".txt";
    WM_CHECK_BOX unchecked(0, nullptr, 0, 0, nullptr, "League news");
    struct LIST_CASE {
        const char *what;
        bool switches;
        int32_t box_score_days;
        WM_CHECK_BOX *league_news_box;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The first case has a limit of 0 days and no news box, the second a limit of 3 days and an
    // unchecked box. A null box leaves the league news in the list, while an unchecked one takes
    // it out.
    const LIST_CASE cases[] = {
        {"everything, limits of 0", true, 0, nullptr,
         {"z\tworld.dat", "z\tnames.dat", "z\tretired.dat", "i\tphoto.JPG", early_box, late_box, early_log,
          "m\tleague_1_news.txt"},
         {"z\tgames_in_progress.dat", "i\tnotes.txt", "t\told.png"}},
        {"switches off, box scores from 5 April, league news unchecked", false, 3, &unchecked,
         {"z\tworld.dat", late_box, early_log},
         {"z\tnames.dat", "z\tretired.dat", "i\tphoto.JPG", early_box, "m\tleague_1_news.txt"}},
    };
    for (const LIST_CASE &one : cases) {
        SCOPED_TRACE(one.what);
        choices.include_names = choices.include_retired = choices.include_changed_images = one.switches;
        choices.box_scores.days = one.box_score_days;
        // Set in both cases, yet with 0 days the game of 4 April is listed all the same: 0 means
        // no limit, whatever the first date says.
        choices.box_scores.first_date = april(5);
        choices.entries[0]->league_news_box = one.league_news_box;
        ASSERT_TRUE(create_league_files_list(&choices));
        const std::vector<std::string> lines = list_lines();
        EXPECT_EQ(choices.listed_files, int32_t(lines.size()));
        for (const std::string &line : one.present)
            EXPECT_TRUE(has(lines, line)) << line;
        for (const std::string &line : one.absent)
            EXPECT_FALSE(has(lines, line)) << line;
    }
    // The data files keep their order: names before players, retired
    // before the changed images, world last of them.
    choices.include_names = choices.include_retired = choices.include_changed_images = true;
    // Only the three switches are turned back on. The day limit and the unchecked box remain from
    // the last case, which does no harm as the order is checked on data files and images alone.
    ASSERT_TRUE(create_league_files_list(&choices));
    const std::vector<std::string> lines = list_lines();
    // Gives the position of a line in the list; for an absent line that is lines.size(), beyond
    // each real position.
    const auto at = [&](const char *line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    EXPECT_LT(at("z\tnames.dat"), at("z\tplayers.dat"));
    EXPECT_LT(at("z\tretired.dat"), at("i\tphoto.JPG"));
    EXPECT_LT(at("i\tphoto.JPG"), at("z\tworld.dat"));
}

TEST_F(LeagueWebSpaceTest, TheArchivePacksTheListedFilesUnderTheirFolders)
{
    // The colon becomes an underscore in the file name and the blank stays, so "Spring: 2026"
    // gives "Spring_ 2026.tar.gz".
    league.world->league_file_upload.league_file_name = "Spring: 2026";
    write_file_text(league.league_news_folder->native_path("league_1_news.txt"), "news");
    write_file_text(league.messages_folder->native_path("message7.txt"), "mail");
    // Three lines that count, one of them ending in CR LF, then three that are passed over without
    // failing the archive: a blank instead of the tab, a path leading out of the folder, and an
    // empty name.
    write_file_text(league.import_export_folder->native_path(LEAGUE_FILES_LIST_NAME),
                    "z\tworld.dat\nm\tleague_1_news.txt\r\np\tmessage7.txt\nz world.dat\nz\t../world.dat\nz\t\n");
    ASSERT_TRUE(create_league_files_archive(&choices));
    EXPECT_STREQ(choices.archive_name.c_str(), "Spring_ 2026.tar.gz");
    EXPECT_EQ(choices.archive_folder.native_path(), folder() + "/upload_out");
    EXPECT_STREQ(choices.status_text.c_str(), "Created archive file Spring_ 2026.tar.gz in destination folder");
    const std::string archive = folder() + "/upload_out/Spring_ 2026.tar.gz";
    // The entries keep the order of the list, and the code picks the folder: z the league's root,
    // m news/txt/leagues, p messages. The quotes in the command are needed for the blank in the
    // archive name.
    EXPECT_EQ(lines_of(run_command("tar -tzf '" + archive + "'")),
              (std::vector<std::string>{"world.dat", "news/txt/leagues/league_1_news.txt", "messages/message7.txt"}));
    // The plain tar must not stay behind next to the compressed one.
    EXPECT_FALSE(std::filesystem::exists(folder() + "/upload_out/Spring_ 2026.tar"));
}

TEST_F(LeagueWebSpaceTest, AnUnknownCodeOrAnEmptyListFailsTheArchive)
{
    struct ARCHIVE_CASE {
        const char *list;
        const char *box;   // null: none
    };
    // In the first case a good line comes before the unknown code q, and still no archive may be
    // left. The empty list fails as well, but without a message box.
    for (const ARCHIVE_CASE &one : {ARCHIVE_CASE{"z\tworld.dat\nq\tworld.dat\n",
                                                 "LEAGUE_FILES_UPLOAD_DIALOG::create_archive - unknown path code"},
                                    ARCHIVE_CASE{"", nullptr}}) {
        SCOPED_TRACE(one.list);
        // The record of boxes is shared, so it is cleared in each round for the exact comparison
        // below.
        saved_league::boxes_seen.clear();
        write_file_text(league.import_export_folder->native_path(LEAGUE_FILES_LIST_NAME), one.list);
        EXPECT_FALSE(create_league_files_archive(&choices));
        EXPECT_STREQ(choices.status_text.c_str(), "Error! Could not create archive file Fixture.tar.gz");
        EXPECT_EQ(saved_league::boxes_seen, one.box ? std::vector<std::string>{one.box} : std::vector<std::string>{});
        EXPECT_FALSE(std::filesystem::exists(folder() + "/upload_out/Fixture.tar.gz"));
    }
    // A list that is absent differs from an empty one: it does bring up a box.
    std::filesystem::remove(league.import_export_folder->native_path(LEAGUE_FILES_LIST_NAME));
    EXPECT_FALSE(create_league_files_archive(&choices));
    EXPECT_TRUE(saved_league::box_was_shown("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not open text file"));
}

// The archive built from a list of two files, ready to serve.
class LeagueFileDownloadTest : public LeagueWebSpaceTest {
protected:
    // Runs after the base constructor has filled the choices, which the packing needs. The checks
    // are EXPECT because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    LeagueFileDownloadTest()
    {
        write_file_text(league.import_export_folder->native_path(LEAGUE_FILES_LIST_NAME),
                        "z\tworld.dat\nz\tteams.dat\n");
        EXPECT_TRUE(create_league_files_archive(&choices));
        // The folder has to exist before target can be set from its path.
        std::filesystem::create_directories(folder() + "/download_in");
        EXPECT_TRUE(target.set_from_existing_path((folder() + "/download_in").c_str()));
        league.world->online_world_id = 0;
    }
    std::string archive() const { return folder() + "/upload_out/Fixture.tar.gz"; }

    FOLDER target;
    // name works both ways: by HTTP it says which file to fetch, and after a successful download
    // it holds the local name without .gz.
    VOND_STRING name, error_text, remote_time;
};

TEST_F(LeagueFileDownloadTest, ByFtpANewServerTimeFetchesTheArchiveAndAnUnchangedOneDoesNot)
{
    FTP_TEST_SERVER server;
    if (!read_ftp_test_server(&server))
        GTEST_SKIP() << "no test FTP server (scripts/services start)";
    // The process id keeps test runs that share one server root out of each other's folder.
    const std::string area = "web_space_" + std::to_string(getpid());
    std::filesystem::create_directories(server.root + "/" + area);
    std::filesystem::copy_file(archive(), server.root + "/" + area + "/Fixture.tar.gz");
    FTP_SETTINGS &account = league.world->league_file_download;
    point_at_test_server(&account, server, area);
    // The account names no file, and the archive lying in the server folder is fetched all the
    // same.
    account.league_file_name = "";
    account.use_ftp = 1;

    ONLINE_LEAGUE_FILE_ENGINE engine;
    EXPECT_TRUE(engine.download_league_file(target, &name, &error_text, &remote_time)) << error_text.c_str();
    // The .gz ending is gone because the file arrives unpacked, so tar lists it without the z
    // switch.
    EXPECT_STREQ(name.c_str(), "Fixture.tar");
    EXPECT_EQ(remote_time.length(), 14);
    EXPECT_EQ(lines_of(run_command("tar -tf '" + target.native_path("Fixture.tar") + "'")),
              (std::vector<std::string>{"world.dat", "teams.dat"}));

    // Stores the server time just received, which turns the unchanged archive into one already
    // fetched for the next call.
    ASSERT_TRUE(write_online_league_file_time(*league.settings_folder, remote_time.c_str()));
    name = "";
    // Nothing new also returns false, as a failure does; only the error text tells them apart. The
    // server time is still filled in.
    EXPECT_FALSE(engine.download_league_file(target, &name, &error_text, &remote_time));
    EXPECT_STREQ(error_text.c_str(), "There is no updated league file available on the server.");
    EXPECT_EQ(remote_time.length(), 14);

    struct ACCOUNT_CASE {
        const char *what;
        void (*spoil)(FTP_SETTINGS *);
        const char *error;
    };
    // Host and port each have a message of their own, while a wrong password is reported as a
    // connection that could not be opened.
    const ACCOUNT_CASE cases[] = {
        {"no host", [](FTP_SETTINGS *a) { a->host = ""; },
         "Please enter a host name first. You'll find the FTP options in the Game Setup screen."},
        {"port 0", [](FTP_SETTINGS *a) { a->port = 0; },
         "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen."},
        {"wrong password", [](FTP_SETTINGS *a) { a->password = "wrong"; },
         "Error: Could not open a connection to the FTP server."},
    };
    for (const ACCOUNT_CASE &one : cases) {
        SCOPED_TRACE(one.what);
        // A copy of the whole account, put back at the end of the round, so that each case has
        // exactly one thing wrong.
        const FTP_SETTINGS kept = account;
        one.spoil(&account);
        name = "";
        EXPECT_FALSE(engine.download_league_file(target, &name, &error_text, &remote_time));
        EXPECT_STREQ(error_text.c_str(), one.error);
        account = kept;
    }
    // The server's root lies outside the test's own folder, so the area is removed here.
    std::filesystem::remove_all(server.root + "/" + area);
}

TEST_F(LeagueFileDownloadTest, ByHttpTheNamedArchiveIsFetchedAndAMissingOneReported)
{
    std::filesystem::copy_file(archive(), league_files_test::served_root() + "/Fixture.tar.gz");
    FTP_SETTINGS &account = league.world->league_file_download;
    // Zero selects HTTP, where url is the address of the folder and name the file in it.
    account.use_ftp = 0;
    account.url = files.address("/files").c_str();
    ONLINE_LEAGUE_FILE_ENGINE engine;
    name = "Fixture.tar.gz";
    EXPECT_TRUE(engine.download_league_file(target, &name, &error_text, &remote_time)) << error_text.c_str();
    EXPECT_STREQ(name.c_str(), "Fixture.tar");
    EXPECT_TRUE(std::filesystem::exists(target.native_path("Fixture.tar")));

    name = "Missing.tar.gz";
    EXPECT_FALSE(engine.download_league_file(target, &name, &error_text, &remote_time));
    // rfind() with position 0 tests for the beginning only; the rest of the message is left open.
    EXPECT_EQ(std::string(error_text.c_str()).rfind("Error: could not load file ", 0), 0u) << error_text.c_str();
    // A failed download must not leave a file under the requested name.
    EXPECT_FALSE(std::filesystem::exists(target.native_path("Missing.tar.gz")));
    // A name leading out of the folder is refused as invalid, with a message other than that for a
    // file that could not be loaded.
    name = "../Fixture.tar.gz";
    EXPECT_FALSE(engine.download_league_file(target, &name, &error_text, &remote_time));
    EXPECT_STREQ(error_text.c_str(), "Error: invalid league file name ../Fixture.tar.gz");
}

}   // namespace
