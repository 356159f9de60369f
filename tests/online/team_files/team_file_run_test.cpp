// team_file_run_test.cpp - the commissioner's fetch of the teams' files:
// which teams get a row, the status files, the run's start delay and
// texts, and real runs against the loopback FTP server and the fake league
// server.
#include "online/team_files/team_file_run.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <zlib.h>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_file.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/server/online_league_interface.h"
#include "platform/data_file.h"
#include "support/buffered_txt_lines.h"
#include "support/file_contents.h"
#include "support/ftp_test_account.h"
#include "support/ftp_test_server.h"
#include "support/online_session_fixture.h"
#include "support/scripted_team_file_run.h"
#include "utilities/program_log.h"

namespace {

namespace fs = std::filesystem;

// Keeps the rows' order, so a comparison checks the sorting as well as the selection.
std::vector<int32_t> row_ids(const std::vector<std::unique_ptr<TEAM_FILE_ROW>> &rows)
{
    std::vector<int32_t> ids;
    for (const auto &row : rows)
        ids.push_back(row->team_id);
    return ids;
}

// The one moment shared by the tests below: as a server's time string it is 20120305071500, and
// the FTP test gives the served file the same time.
CALENDAR_DATE march_5_2012_at_7_15()
{
    CALENDAR_DATE date;
    date.set_date_time(CALENDAR_MONTH(3), CALENDAR_YEAR(2012), CALENDAR_DAY(5), 7, 15, 0);
    return date;
}

// Compares the calendar day and the second within it, which is all that a stored or parsed time
// has to preserve.
bool same_moment(const CALENDAR_DATE &a, const CALENDAR_DATE &b)
{
    return a.same_day(b) && a.seconds_of_day() == b.seconds_of_day();
}

using TeamFileRowsTest = SavedLeagueFixture;

// What the left-out cases change on a team, to put back.
struct TEAM_FLAGS_BACKUP {
    uint8_t allstar_team;
    int32_t parent_team_id;
    uint8_t deleted;
    int32_t league_id;
    // Puts back all four fields, whichever one was changed, so that the next case again starts
    // from an ordinary team.
    void put_back(TEAM *team) const
    {
        team->allstar_team = allstar_team;
        team->parent_team_id = parent_team_id;
        team->deleted = deleted;
        team->league_id = league_id;
    }
};

TEST_F(TeamFileRowsTest, OnlyTopLeagueTeamsOfTheirOwnGetARowByNameWithTheirStatusDate)
{
    // Easton (2), Harbourton (1), Millbrook (3), Stonefield (4).
    EXPECT_EQ(row_ids(build_team_file_rows(league)), (std::vector<int32_t>{2, 1, 3, 4}));
    EXPECT_STREQ(build_team_file_rows(league)[0]->name.c_str(), "Easton Pilots, FL");
    // The child-league case needs an existing league 2 below league 1. Otherwise its team would
    // point to no league and could be left out for that reason instead.
    auto child = std::make_unique<LEAGUE>();
    child->league_id = 2;
    child->parent_league_id = 1;
    child->world = league.world.get();
    league.world->leagues.add(std::move(child));
    struct LEFT_OUT {
        const char *what;
        void (*mark)(TEAM *);
    };
    // Each case changes a single field, so a missing row has only one possible cause. The lambdas
    // capture nothing and so convert to plain function pointers.
    const LEFT_OUT cases[] = {
        {"all-star", [](TEAM *t) { t->allstar_team = 1; }},
        {"affiliate", [](TEAM *t) { t->parent_team_id = 1; }},
        {"removed", [](TEAM *t) { t->deleted = 1; }},
        {"child league", [](TEAM *t) { t->league_id = 2; }},
    };
    for (const LEFT_OUT &one : cases) {
        SCOPED_TRACE(one.what);
        TEAM *team = league.get_team(3);
        // The values are given in the order of the struct's members, and the two uint8_t flags
        // could be swapped without an error.
        const TEAM_FLAGS_BACKUP kept{team->allstar_team, team->parent_team_id, team->deleted, team->league_id};
        one.mark(team);
        // Millbrook, team 3, loses its row while the others keep their order.
        EXPECT_EQ(row_ids(build_team_file_rows(league)), (std::vector<int32_t>{2, 1, 4}));
        kept.put_back(team);
    }
    // Team 4 is the last row by name, index 3, and is the only team with a status file. Row 0 must
    // therefore have no date.
    ASSERT_TRUE(write_team_file_status(*league.settings_folder, 4, march_5_2012_at_7_15()));
    const auto rows = build_team_file_rows(league);
    EXPECT_TRUE(same_moment(rows[3]->local_date, march_5_2012_at_7_15()));
    EXPECT_FALSE(rows[0]->local_date.is_set());
}

TEST_F(TeamFileRowsTest, StatusFilesKeepTheirDateAndADamagedOneGivesNone)
{
    const FOLDER &settings = *league.settings_folder;
    // Team 7 needs no place in the league: a status file depends only on the folder, the id and
    // the date.
    ASSERT_TRUE(write_team_file_status(settings, 7, march_5_2012_at_7_15()));
    EXPECT_TRUE(settings.file_exists("online_league_file_team_7.kvrn.cfg"));
    CALENDAR_DATE read;
    ASSERT_TRUE(read_team_file_status(settings, 7, &read));
    EXPECT_TRUE(same_moment(read, march_5_2012_at_7_15()));
    const std::string bytes = file_text(settings.native_path("online_league_file_team_7.kvrn.cfg"));
    // Every shorter length is tried, from the empty file to one byte missing. The first pass
    // starts with a valid date in read, so the check also shows that a failure clears the caller's
    // date instead of leaving an old one.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        write_file_text(settings.native_path("online_league_file_team_7.kvrn.cfg"), bytes.substr(0, cut));
        EXPECT_FALSE(read_team_file_status(settings, 7, &read));
        EXPECT_FALSE(read.is_set());
    }
    // Writing an unset date removes the file, so no status file exists without a date.
    ASSERT_TRUE(write_team_file_status(settings, 7, CALENDAR_DATE()));
    EXPECT_FALSE(settings.file_exists("online_league_file_team_7.kvrn.cfg"));
}

TEST(TeamFileTexts, TimesAndCellTextsReadAsTheServerAndTheImportGiveThem)
{
    CALENDAR_DATE date;
    // Fourteen digits: four for the year, then two each for month, day, hour, minute and second.
    EXPECT_TRUE(parse_remote_file_time("20120305071500", &date));
    EXPECT_TRUE(same_moment(date, march_5_2012_at_7_15()));
    // In order: year zero, month zero, day zero, one digit too few, the letter O in place of a
    // zero, and nothing. The date still holds the good value before the first of these, so a
    // failure must reset it.
    for (const char *bad : {"00000305071500", "20120005071500", "20120300071500", "2012030507150", "2012O305071500", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parse_remote_file_time(bad, &date));
        EXPECT_FALSE(date.is_set());
    }
    EXPECT_FALSE(parse_remote_file_time(nullptr, &date));
    // Code -1 means that no import was tried and leaves the cell blank. Codes without a text of
    // their own show their number, as 7 and 999 do.
    const std::map<int32_t, std::string> imports = {{-1, ""},           {0, "OK"},           {1, "Cannot open"},
                                                    {2, "Wrong date"},  {3, "Wrong # games"}, {4, "Wrong team ID"},
                                                    {5, "Wrong version"}, {7, "Error 7"},     {999, "Error 999"}};
    for (const auto &[code, text] : imports)
        EXPECT_EQ(team_file_import_text(code), text) << code;
    EXPECT_STREQ(team_file_download_text(TEAM_FILE_NOT_TRIED), "");
    EXPECT_STREQ(team_file_download_text(TEAM_FILE_LOADED), "Loaded");
    EXPECT_STREQ(team_file_download_text(TEAM_FILE_NOT_FOUND), "Not found");
    EXPECT_STREQ(team_file_download_text(TEAM_FILE_DOWNLOAD_FAILED), "Error");
}

// The delay belongs to the mode chosen at construction: a shown run needs its frames stepped,
// while an unattended one connects inside start_download.
TEST_F(TeamFileRowsTest, AShownRunConnectsTwoFramesAfterItsFirstAndAnUnattendedOneAtOnce)
{
    SCRIPTED_TEAM_FILE_RUN shown(&league, TEAM_FILE_RUN_SHOWN);
    EXPECT_FALSE(shown.start_download());   // the button
    // The first step sets the text, the second only waits, and the third opens the connection and
    // returns true. This leaves frames in which the text can be drawn before the connection holds
    // up the window.
    EXPECT_FALSE(shown.step_start_delay());
    EXPECT_STREQ(shown.status_text.c_str(), "Connecting to server...");
    EXPECT_EQ(shown.opened, 0);
    EXPECT_FALSE(shown.step_start_delay());
    EXPECT_EQ(shown.opened, 0);
    EXPECT_TRUE(shown.step_start_delay());
    EXPECT_EQ(shown.opened, 1);
    EXPECT_TRUE(shown.running);

    SCRIPTED_TEAM_FILE_RUN unattended(&league, TEAM_FILE_RUN_UNATTENDED);
    EXPECT_TRUE(unattended.start_download());
    EXPECT_EQ(unattended.opened, 1);

    // With all four teams removed the run has no rows. It still goes through the same delay and
    // text, but it ends without opening a connection or processing a file.
    for (int32_t id = 1; id <= 4; ++id)
        league.get_team(id)->deleted = 1;
    SCRIPTED_TEAM_FILE_RUN empty(&league, TEAM_FILE_RUN_SHOWN);
    EXPECT_TRUE(empty.rows.empty());
    empty.start_download();
    empty.step_start_delay();
    EXPECT_STREQ(empty.status_text.c_str(), "Connecting to server...");
    empty.step_start_delay();
    // True means that the delay is over, not that a download has begun; running is what tells the
    // two apart.
    EXPECT_TRUE(empty.step_start_delay());
    EXPECT_FALSE(empty.running);
    EXPECT_EQ(empty.opened, 0);
    EXPECT_EQ(empty.processed, 0);
}

TEST_F(TeamFileRowsTest, EachRowGivesItsResultAndTheLastErrorSaysWhy)
{
    // The outcomes are keyed by team id and hold the download status and the import result. The
    // rows run in name order, so they are used in the order 2, 1, 3, 4.
    SCRIPTED_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_UNATTENDED);
    run.outcomes[2] = {TEAM_FILE_LOADED, 0};
    run.outcomes[1] = {TEAM_FILE_LOADED, 7};
    run.outcomes[3] = {TEAM_FILE_NOT_FOUND, -1};
    run.outcomes[4] = {TEAM_FILE_DOWNLOAD_FAILED, -1};
    ASSERT_TRUE(run.start_download());
    // The first call only moves from index -1 to the first row and announces its file. Four rows
    // therefore take five calls.
    EXPECT_TRUE(run.next_file());   // index -1: nothing
    EXPECT_STREQ(run.status_text.c_str(), "Loading team_2.kvrn...");
    EXPECT_TRUE(run.next_file());
    // The file was loaded but its import failed, so the call returns false and the error names the
    // import. The download errors further down have another beginning.
    EXPECT_FALSE(run.next_file());
    EXPECT_STREQ(run.get_last_error().c_str(), "Could not load team file. Error 7");
    EXPECT_STREQ(run.get_last_team().c_str(), "Harbourton Gulls");
    EXPECT_FALSE(run.next_file());
    EXPECT_STREQ(run.get_last_error().c_str(), "Error during FTP download. Not found");
    EXPECT_STREQ(run.error_line.c_str(), "File not found");
    // Three rows are done and one is left, so the run goes on after an error. A failed team does
    // not stop the others.
    EXPECT_TRUE(run.running);
    EXPECT_FALSE(run.next_file());
    EXPECT_STREQ(run.get_last_error().c_str(), "Error during FTP download. Error");
    // The last row ends the run within its own call, so no extra call is needed to finish it.
    EXPECT_FALSE(run.running);
    EXPECT_TRUE(run.done);
    EXPECT_STREQ(run.status_text.c_str(), "FTP download complete.");
    EXPECT_EQ(run.processed, 4);
}

TEST_F(TeamFileRowsTest, TheUnattendedRunLogsALinePerTeam)
{
    // The run is built as a shown one and the test steps no frames, so run_team_files_unattended
    // has to take it through its delay by itself.
    SCRIPTED_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_SHOWN);
    run.outcomes[2] = {TEAM_FILE_LOADED, 0};
    run.outcomes[1] = {TEAM_FILE_LOADED, 4};
    run.outcomes[3] = {TEAM_FILE_NOT_FOUND, -1};
    run.outcomes[4] = {TEAM_FILE_LOADED, 0};
    // The logging switch is shared by the whole program, so its state is remembered and put back
    // before the checks, which may fail.
    const bool was_logging = is_logging_on();
    set_logging_switch(true);
    // The pending log may already hold earlier text, so only what comes after this length is
    // searched.
    const size_t pending_before = size_t(get_pending_log_text().length());
    // The result is true although two teams fail below. It tells that the run was carried out, and
    // the log tells how each team fared.
    ASSERT_TRUE(run_team_files_unattended(&run));
    const std::string log = std::string(get_pending_log_text().c_str()).substr(pending_before);
    set_logging_switch(was_logging);
    // A failure line joins the team's name with the run's last error, so the error must be read
    // before the next row replaces it. Import code 4 appears as "Wrong team ID", as in the text
    // table above.
    for (const char *line : {"download_team_files: Successfully imported team Easton Pilots from server",
                             "download_team_files: Error: Could not import team Harbourton Gulls from server. "
                             "Could not load team file. Wrong team ID",
                             "download_team_files: Error: Could not import team Millbrook Otters from server. "
                             "Error during FTP download. Not found",
                             "download_team_files: Successfully imported team Stonefield Rams from server"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\nin\n" << log;
}

// The league's team-file account pointed at a folder of the loopback FTP
// server; team 1's own file is what the server holds.
class TeamFileFtpRunTest : public SavedLeagueFixture {
protected:
    void SetUp() override
    {
        if (!read_ftp_test_server(&server))
            GTEST_SKIP() << "no test FTP server (scripts/services start)";
        area = make_ftp_test_area(server.root, "team_files");
        point_at_test_server(&league.world->team_file_transfer, server, area);
        team = league.get_team(1);
        // The bytes are kept in memory and the local export is deleted. A team_1.kvrn found in
        // that folder later can then only have come from a download.
        ASSERT_TRUE(team->export_team_file());
        own_file = file_text(league.import_export_folder->native_path("team_1.kvrn"));
        fs::remove(league.import_export_folder->native_path("team_1.kvrn"));
    }
    // This also runs after a skip, when area is still empty. Without the check the path would then
    // be the server's root itself, and everything in it would be deleted.
    void TearDown() override
    {
        if (!area.empty())
            fs::remove_all(server.root + "/" + area);
        // The setting belongs to the shared application state, so it goes back to 0 for the tests
        // that follow.
        app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 0);
    }
    std::string served(const std::string &name) const { return server.root + "/" + area + "/" + name; }
    // Team 1's file as the league stands now, on the server alone.
    void serve_export()
    {
        // The export always goes to the local folder. It is therefore copied to the server's disk
        // and removed here, which leaves one copy for the run to fetch.
        ASSERT_TRUE(team->export_team_file());
        write_file_text(served("team_1.kvrn"), file_text(league.import_export_folder->native_path("team_1.kvrn")));
        fs::remove(league.import_export_folder->native_path("team_1.kvrn"));
    }
    // A whole run, unattended; the row of team 1.
    const TEAM_FILE_ROW &run_once(FTP_TEAM_FILE_RUN *run)
    {
        // Calls next_file until the run ends, whatever the single results are. The returned
        // reference points into the run's own rows, so the run has to outlive its use.
        EXPECT_TRUE(run->start_download()) << run->get_last_error().c_str();
        while (run->running)
            run->next_file();
        for (const auto &row : run->rows)
            if (row->team_id == 1)
                return *row;
        // Reached only if team 1 has no row. It keeps the reference valid, and at() throws if
        // there are no rows at all.
        return *run->rows.at(0);
    }
    static std::vector<std::string> names_in(const std::string &path)
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, and sorting keeps the printed lists stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    FTP_TEST_SERVER server;
    std::string area;
    TEAM *team = nullptr;
    std::string own_file;
};

TEST_F(TeamFileFtpRunTest, TheListingIsSearchedForTheWholeNameAndAGoodImportMarksBothCopies)
{
    // Two near misses: one name begins with team_1 but goes on with another digit, and the other
    // contains the whole name followed by more. Neither may be taken for team_1.kvrn.
    write_file_text(served("team_11.kvrn"), "another team's file");
    write_file_text(served("team_1.kvrn.imported_20120101_000000"), "imported before");
    {
        FTP_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_UNATTENDED);
        const TEAM_FILE_ROW &row = run_once(&run);
        // Finding the other name here shows that the listing did arrive, so "not found" is the
        // result of the search and not of an empty listing.
        EXPECT_NE(std::string(run.listing.c_str()).find("team_11.kvrn"), std::string::npos) << run.listing.c_str();
        EXPECT_EQ(row.download_status, TEAM_FILE_NOT_FOUND);
        EXPECT_STREQ(run.status_text.c_str(), "FTP download complete.");
    }
    write_file_text(served("team_1.kvrn"), own_file);
    // A tm counts years from 1900 and months from 0, so 2 is March. timegm reads it as UTC, and
    // the row must show 7:15 whatever the time zone of the machine.
    struct tm moment = {};
    moment.tm_year = 2012 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 5;
    moment.tm_hour = 7;
    moment.tm_min = 15;
    const time_t stamp = timegm(&moment);
    const struct utimbuf times = {stamp, stamp};
    ASSERT_EQ(utime(served("team_1.kvrn").c_str(), &times), 0);
    // With the setting at 2 a good import renames both the server's copy and the local one, as the
    // checks at the end show.
    app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 2);

    FTP_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_UNATTENDED);
    const TEAM_FILE_ROW &row = run_once(&run);
    EXPECT_EQ(row.download_status, TEAM_FILE_LOADED);
    EXPECT_EQ(row.import_result, 0) << run.get_last_error().c_str();
    EXPECT_TRUE(same_moment(row.local_date, march_5_2012_at_7_15()));
    CALENDAR_DATE stored;
    // The status file takes the time of the file on the server and not the time of the run.
    ASSERT_TRUE(read_team_file_status(*league.settings_folder, 1, &stored));
    EXPECT_TRUE(same_moment(stored, march_5_2012_at_7_15()));
    const auto marked = [](const std::vector<std::string> &names) {
        return std::count_if(names.begin(), names.end(), [](const std::string &name) {
            return name.rfind("team_1.kvrn.imported_", 0) == 0;
        });
    };
    const std::vector<std::string> on_server = names_in(server.root + "/" + area);
    // One of the two is the copy planted at the start and the other is the file just imported.
    EXPECT_EQ(marked(on_server), 2) << ::testing::PrintToString(on_server);
    EXPECT_FALSE(fs::exists(served("team_1.kvrn")));
    EXPECT_TRUE(fs::exists(served("team_11.kvrn")));
    const std::vector<std::string> local = names_in(league.import_export_folder->native_path());
    EXPECT_EQ(marked(local), 1) << ::testing::PrintToString(local);
    EXPECT_FALSE(league.import_export_folder->file_exists("team_1.kvrn"));
}

TEST_F(TeamFileFtpRunTest, AFailedImportLeavesTheServerCopyAndTheStatusFile)
{
    // These bytes download without trouble and only fail at the import, so the row shows a loaded
    // file with a nonzero import result.
    write_file_text(served("team_1.kvrn"), "not a team file at all");
    // The earlier date must survive, because the status file is to change only after a good
    // import.
    ASSERT_TRUE(write_team_file_status(*league.settings_folder, 1, march_5_2012_at_7_15()));
    app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 1);
    FTP_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_UNATTENDED);
    const TEAM_FILE_ROW &row = run_once(&run);
    EXPECT_EQ(row.download_status, TEAM_FILE_LOADED);
    EXPECT_NE(row.import_result, 0);
    EXPECT_TRUE(fs::exists(served("team_1.kvrn")));
    // The local copy also keeps its plain name, since a failed import marks neither side.
    EXPECT_TRUE(league.import_export_folder->file_exists("team_1.kvrn"));
    CALENDAR_DATE stored;
    ASSERT_TRUE(read_team_file_status(*league.settings_folder, 1, &stored));
    EXPECT_TRUE(same_moment(stored, march_5_2012_at_7_15()));

    // A refused login ends the run inside start_download with the same error as a failed
    // connection, and no row is tried.
    league.world->team_file_transfer.password = "wrong";
    FTP_TEAM_FILE_RUN refused(&league, TEAM_FILE_RUN_UNATTENDED);
    EXPECT_FALSE(refused.start_download());
    EXPECT_EQ(refused.error_code, -101);
    EXPECT_STREQ(refused.get_last_error().c_str(), "Connect error");
}

// The manager's copy edited before its export, sent over FTP: his lineup
// comes through; his player's contract and rehab days and his coach's
// salary stay the league's, each change named.
TEST_F(TeamFileFtpRunTest, AManagersFileTakesOnlyHisDecisionsAndNamesWhatItKept)
{
    PLAYER *player = league.get_player(team->roster.read()[0]);
    COACH *coach = league.get_coach(team->manager);
    ASSERT_TRUE(player && coach);
    // The league's own values are held so that they can be put back after the export. The import
    // then meets a file that differs from the league in exactly the four edited places.
    const uint8_t held_years = player->contract.years;
    const int16_t held_rehab = player->rehab_days;
    const int32_t held_salary = coach->contract_salary;
    const int32_t held_leadoff = team->lineups[0][0].player_id;
    const int32_t chosen_leadoff = team->roster.read()[3];
    player->contract.years = 9;
    player->rehab_days = 77;
    coach->contract_salary = 9999999;
    team->lineups[0][0].player_id = chosen_leadoff;
    // Exported while the edits are in place, so the file carries them. The lines after it undo
    // them in the league alone.
    serve_export();
    player->contract.years = held_years;
    player->rehab_days = held_rehab;
    coach->contract_salary = held_salary;
    team->lineups[0][0].player_id = held_leadoff;

    FTP_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_UNATTENDED);
    const TEAM_FILE_ROW &row = run_once(&run);
    ASSERT_EQ(row.import_result, 0) << run.get_last_error().c_str();
    // The lineup is the manager's to decide, so the file's value replaces the restored one.
    EXPECT_EQ(team->lineups[0][0].player_id, chosen_leadoff);
    EXPECT_EQ(player->contract.years, held_years);
    EXPECT_EQ(player->rehab_days, held_rehab);
    EXPECT_EQ(coach->contract_salary, held_salary);
    const std::string changes = ::testing::PrintToString(row.kept_changes);
    // Three entries for four edits: the lineup change was accepted and so is not listed. A fourth
    // entry would mean that another field had been held back.
    EXPECT_EQ(row.kept_changes.size(), 3u) << changes;
    for (const char *named : {"contract years 9 in the file", "rehab days 77 in the file",
                              "contract salary 9999999 in the file"})
        EXPECT_NE(changes.find(named), std::string::npos) << changes;
}

// Markup a manager put into his day's texts reaches the league's news, and
// so its pages and every copy, as the words it is; the game's own anchors
// stay links.
TEST_F(TeamFileFtpRunTest, TheDayTextsOfAFileReachTheNewsAsText)
{
    const std::string own_line = std::string(team->get_html_link(false).c_str()) + " signed a player";
    const std::string forged = "<script>alert(1)</script><b>FAKE</b>: released all 40 players";
    // The forged line goes into both texts and the team's own line into the first alone. This is
    // why the counts below are two and one.
    team->day_transactions_text.set((own_line + "\n" + forged + "\n").c_str());
    team->day_league_transactions_text.set((forged + "\n").c_str());
    serve_export();
    // Cleared after the export, so the lines that reach the news can only come from the imported
    // file.
    team->day_transactions_text.clear();
    team->day_league_transactions_text.clear();
    // The import files its news lines through this cache and the test reads them back from there,
    // so it has to be in place before the run.
    install_empty_txt_file_cache();

    FTP_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_UNATTENDED);
    ASSERT_EQ(run_once(&run).import_result, 0) << run.get_last_error().c_str();
    std::vector<std::string> filed;
    for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
        filed.push_back(line.text);
    // Only the angle brackets change, and the words stay readable. The own line is compared
    // unescaped, so its anchor must come through exactly as the game made it.
    const std::string escaped = "&lt;script&gt;alert(1)&lt;/script&gt;&lt;b&gt;FAKE&lt;/b&gt;: released all 40 players";
    EXPECT_EQ(std::count(filed.begin(), filed.end(), escaped), 2) << ::testing::PrintToString(filed);
    EXPECT_EQ(std::count(filed.begin(), filed.end(), own_line), 1) << ::testing::PrintToString(filed);
    app_state.txt_file_cache.reset();
}

// A file made on a copy by a manager who does not run the team, as one who
// gave himself commissioner rights there would make it, is refused with
// its reason and changes nothing; the server keeps it.
TEST_F(TeamFileFtpRunTest, AFileMadeByAnotherManagerIsRefused)
{
    auto other = std::make_unique<HUMAN_MANAGER>();
    // The sender manages team 2, while the file is for team 1. That mismatch is what the import
    // has to notice.
    other->team_id = 2;
    // The plain pointer is taken first, because ownership moves to the league in the next
    // statement.
    HUMAN_MANAGER *sender = other.get();
    league.add_human_manager(std::move(other));
    HUMAN_MANAGER *own_manager = league.active_human_manager;
    const int32_t held_leadoff = team->lineups[0][0].player_id;
    team->lineups[0][0].player_id = team->roster.read()[3];
    // The export records the active manager as the file's maker, so the sender is active only
    // while the file is written. Afterwards the league's own manager and lineup are put back.
    league.active_human_manager = sender;
    serve_export();
    league.active_human_manager = own_manager;
    team->lineups[0][0].player_id = held_leadoff;

    FTP_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_UNATTENDED);
    const TEAM_FILE_ROW &row = run_once(&run);
    // The refusal has a code of its own, which gives the commissioner the specific message checked
    // next.
    EXPECT_EQ(row.import_result, TEAM_FILE_FOREIGN_SENDER);
    EXPECT_STREQ(get_team_file_import_message(row.import_result).c_str(),
                 "Team file was not made by the manager of this team");
    // The file held another leadoff batter, so an unchanged lineup shows that nothing was applied
    // before the refusal.
    EXPECT_EQ(team->lineups[0][0].player_id, held_leadoff);
    EXPECT_TRUE(fs::exists(served("team_1.kvrn")));
}

// The process-wide interface logged in to the fake league server.
class TeamFileServiceRunTest : public OnlineSessionFixture {
protected:
    TeamFileServiceRunTest()
    {
        league.world->online_world_id = 7;
        league.world->online_world_key.set("WorldKey20Characters");
        league.world->online_world_name.set("ServerKeyDb");
        // These services exist once per process, so the destructor deletes them. The endpoint is
        // set afterwards and before the login, which then goes to the fake server.
        create_online_services(0, nullptr);
        set_online_endpoint({server.host(), "/zeft/index.php", false});
        // The reply is queued before the call that uses it. The later tests depend on its session
        // id 41, which their replies repeat.
        server.queue_reply(fake_reply("<SUCCESS code=\"ok\" sessionid=\"41\" sessionkey=\"sk41\"/>"));
        EXPECT_TRUE(online_league_interface()->login("jim", "secret"));
        // Forgets the login request, so a test sees only its own requests.
        server.reset();
    }
    ~TeamFileServiceRunTest() override { delete_online_services(); }

    // A reply carrying the bytes as a team file uploaded at that time.
    void queue_team_file(const std::string &bytes, const char *timestamp)
    {
        // Each reply gets its own file, because several may be waiting at once and a shared name
        // would let a later one overwrite an earlier one.
        const std::string path = home.path() + "/served_team_file_" + std::to_string(queued++);
        write_file_text(path, bytes);
        // The checksum is taken from the bytes being served, so a failing file in these tests does
        // not fail for a wrong checksum.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(bytes.data()), uInt(bytes.size()));
        ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><TEAMFILE crc32=\"" + std::to_string(crc)
                                                  + "\" timestamp=\"" + timestamp + "\"/>"),
                                       path));
    }

    int queued = 0;
};

TEST_F(TeamFileServiceRunTest, TheServiceListNamesTheUploaderAndEachTeamIsAskedForItsFile)
{
    league.get_team(2)->human_id = league.active_human_manager->player_id;   // the file's maker runs it
    ASSERT_TRUE(league.get_team(2)->export_team_file());
    const std::string easton = file_text(league.import_export_folder->native_path("team_2.kvrn"));
    fs::remove(league.import_export_folder->native_path("team_2.kvrn"));
    // Team 4 has a local status but will not be in the service's list, so its row must fall back
    // to this date.
    ASSERT_TRUE(write_team_file_status(*league.settings_folder, 4, march_5_2012_at_7_15()));
    // The list is requested while the run is being constructed, so its reply has to be queued
    // beforehand. It names team 2 alone.
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><TEAMDATA datteamid=\"2\" crc32=\"1\" "
                                              "timestamp=\"2025-03-01 10:00:00\" gm_screenname=\"jim\" "
                                              "gm_userid=\"5\"/>")));
    SERVICE_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_UNATTENDED);
    ASSERT_EQ(row_ids(run.rows), (std::vector<int32_t>{2, 1, 3, 4}));
    EXPECT_TRUE(run.rows[0]->has_server_record);
    EXPECT_STREQ(run.rows[0]->server_record.gm_screenname.c_str(), "jim");
    // Where the service lists a team, the row takes the service's date.
    EXPECT_EQ(run.rows[0]->local_date.year, 2025);
    EXPECT_FALSE(run.rows[3]->has_server_record);
    EXPECT_TRUE(same_moment(run.rows[3]->local_date, march_5_2012_at_7_15()));

    // Drops the request for the list, so that the check at the end sees only the downloads.
    server.reset();
    // The replies are used in row order: a good file for team 2, an error for team 1, a success
    // without a file for team 3, and for team 4 a file without a timestamp.
    queue_team_file(easton, "2025-03-02 11:30:00");
    ASSERT_TRUE(server.queue_reply(fake_reply("<ERROR code=\"2012\" text=\"no file\"/>")));
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>")));
    queue_team_file("not a team file", "");
    ASSERT_TRUE(run.start_download());
    std::vector<bool> results;
    while (run.running)
        results.push_back(run.next_file());
    // The first true is the step that only announces the first row, and the second is the good
    // import for team 2. The three failures follow without ending the run early.
    EXPECT_EQ(results, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(run.rows[0]->download_status, TEAM_FILE_LOADED);
    EXPECT_EQ(run.rows[0]->import_result, 0) << run.get_last_error().c_str();
    CALENDAR_DATE stored;
    ASSERT_TRUE(read_team_file_status(*league.settings_folder, 2, &stored));
    // The stored date is 2 March at 11:30, from the reply that carried the file, and not 1 March
    // at 10:00 from the earlier list.
    EXPECT_EQ(stored.day, 2);
    EXPECT_EQ(stored.hour, 11);
    EXPECT_EQ(run.rows[1]->download_status, TEAM_FILE_NOT_FOUND);
    // A success reply without a TEAMFILE element counts the same as the error reply: the team has
    // no file on the service.
    EXPECT_EQ(run.rows[2]->download_status, TEAM_FILE_NOT_FOUND);
    EXPECT_EQ(run.rows[3]->download_status, TEAM_FILE_DOWNLOAD_FAILED);
    // The import was not tried, so the result keeps its starting value. Over FTP a file with bad
    // contents counts as loaded and fails at the import instead.
    EXPECT_EQ(run.rows[3]->import_result, -1);
    EXPECT_STREQ(run.get_last_error().c_str(), "Error during download. Error");
    EXPECT_STREQ(run.status_text.c_str(), "Download complete.");
    // A failed download leaves the row's earlier date alone.
    EXPECT_TRUE(same_moment(run.rows[3]->local_date, march_5_2012_at_7_15()));
    std::vector<std::string> acts;
    for (const FAKE_REQUEST &request : server.requests())
        acts.push_back(request.at("act") + ":" + request.at("v4"));
    // One request for each team, in row order, with the team id in v4. Failed teams are not asked
    // for again.
    EXPECT_EQ(acts, (std::vector<std::string>{"111:2", "111:1", "111:3", "111:4"}));
}

}   // namespace
