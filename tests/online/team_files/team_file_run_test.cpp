// team_file_run_test.cpp - the commissioner's fetch of the teams' files:
// which teams get a row, the status files, the run's start delay and
// texts, and real runs against the loopback FTP server and the fake league
// server.
#include "online/team_files/team_file_run.h"

#include <gtest/gtest.h>
#include <utime.h>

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
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/server/online_league_interface.h"
#include "platform/data_file.h"
#include "support/file_contents.h"
#include "support/ftp_test_server.h"
#include "support/online_session_fixture.h"
#include "utilities/program_log.h"

namespace {

namespace fs = std::filesystem;

std::vector<int32_t> row_ids(const std::vector<std::unique_ptr<TEAM_FILE_ROW>> &rows)
{
    std::vector<int32_t> ids;
    for (const auto &row : rows)
        ids.push_back(row->team_id);
    return ids;
}

CALENDAR_DATE march_5_2012_at_7_15()
{
    CALENDAR_DATE date;
    date.set_date_time(CALENDAR_MONTH(3), CALENDAR_YEAR(2012), CALENDAR_DAY(5), 7, 15, 0);
    return date;
}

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
    auto child = std::make_unique<LEAGUE>();
    child->league_id = 2;
    child->parent_league_id = 1;
    child->world = league.world.get();
    league.world->leagues.add(std::move(child));
    struct LEFT_OUT {
        const char *what;
        void (*mark)(TEAM *);
    };
    const LEFT_OUT cases[] = {
        {"all-star", [](TEAM *t) { t->allstar_team = 1; }},
        {"affiliate", [](TEAM *t) { t->parent_team_id = 1; }},
        {"removed", [](TEAM *t) { t->deleted = 1; }},
        {"child league", [](TEAM *t) { t->league_id = 2; }},
    };
    for (const LEFT_OUT &one : cases) {
        SCOPED_TRACE(one.what);
        TEAM *team = league.get_team(3);
        const TEAM_FLAGS_BACKUP kept{team->allstar_team, team->parent_team_id, team->deleted, team->league_id};
        one.mark(team);
        EXPECT_EQ(row_ids(build_team_file_rows(league)), (std::vector<int32_t>{2, 1, 4}));
        kept.put_back(team);
    }
    ASSERT_TRUE(write_team_file_status(*league.settings_folder, 4, march_5_2012_at_7_15()));
    const auto rows = build_team_file_rows(league);
    EXPECT_TRUE(same_moment(rows[3]->local_date, march_5_2012_at_7_15()));
    EXPECT_FALSE(rows[0]->local_date.is_set());
}

TEST_F(TeamFileRowsTest, StatusFilesKeepTheirDateAndADamagedOneGivesNone)
{
    const FOLDER &settings = *league.settings_folder;
    ASSERT_TRUE(write_team_file_status(settings, 7, march_5_2012_at_7_15()));
    EXPECT_TRUE(settings.file_exists("online_league_file_team_7.kvrn.cfg"));
    CALENDAR_DATE read;
    ASSERT_TRUE(read_team_file_status(settings, 7, &read));
    EXPECT_TRUE(same_moment(read, march_5_2012_at_7_15()));
    const std::string bytes = file_text(settings.native_path("online_league_file_team_7.kvrn.cfg"));
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        write_file_text(settings.native_path("online_league_file_team_7.kvrn.cfg"), bytes.substr(0, cut));
        EXPECT_FALSE(read_team_file_status(settings, 7, &read));
        EXPECT_FALSE(read.is_set());
    }
    ASSERT_TRUE(write_team_file_status(settings, 7, CALENDAR_DATE()));
    EXPECT_FALSE(settings.file_exists("online_league_file_team_7.kvrn.cfg"));
}

TEST(TeamFileTexts, TimesAndCellTextsReadAsTheServerAndTheImportGiveThem)
{
    CALENDAR_DATE date;
    EXPECT_TRUE(parse_remote_file_time("20120305071500", &date));
    EXPECT_TRUE(same_moment(date, march_5_2012_at_7_15()));
    for (const char *bad : {"00000305071500", "20120005071500", "20120300071500", "2012030507150", "2012O305071500", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parse_remote_file_time(bad, &date));
        EXPECT_FALSE(date.is_set());
    }
    EXPECT_FALSE(parse_remote_file_time(nullptr, &date));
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

// A run whose transport is a table: per team id the download status and
// the import result it gives.
class SCRIPTED_TEAM_FILE_RUN : public TEAM_FILE_RUN {
public:
    using TEAM_FILE_RUN::TEAM_FILE_RUN;
    std::map<int32_t, std::pair<int32_t, int32_t>> outcomes;
    int opened = 0;
    int processed = 0;

protected:
    bool open_connection() override
    {
        ++opened;
        return true;
    }
    void process_row(TEAM_FILE_ROW *row) override
    {
        ++processed;
        last_team = row->team->get_name_copy(true);
        const auto [download, import] = outcomes[row->team_id];
        row->download_status = download;
        row->import_result = import;
        if (download != TEAM_FILE_LOADED)
            error_code = -104;
    }
    const char *end_text() const override { return "FTP download complete."; }
    const char *failure_prefix() const override { return "Error during FTP download. "; }
};

TEST_F(TeamFileRowsTest, AShownRunConnectsTwoFramesAfterItsFirstAndAnUnattendedOneAtOnce)
{
    SCRIPTED_TEAM_FILE_RUN shown(&league, TEAM_FILE_RUN_SHOWN);
    EXPECT_FALSE(shown.start_download());   // the button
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

    for (int32_t id = 1; id <= 4; ++id)
        league.get_team(id)->deleted = 1;
    SCRIPTED_TEAM_FILE_RUN empty(&league, TEAM_FILE_RUN_SHOWN);
    EXPECT_TRUE(empty.rows.empty());
    empty.start_download();
    empty.step_start_delay();
    EXPECT_STREQ(empty.status_text.c_str(), "Connecting to server...");
    empty.step_start_delay();
    EXPECT_TRUE(empty.step_start_delay());
    EXPECT_FALSE(empty.running);
    EXPECT_EQ(empty.opened, 0);
    EXPECT_EQ(empty.processed, 0);
}

TEST_F(TeamFileRowsTest, EachRowGivesItsResultAndTheLastErrorSaysWhy)
{
    SCRIPTED_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_UNATTENDED);
    run.outcomes[2] = {TEAM_FILE_LOADED, 0};
    run.outcomes[1] = {TEAM_FILE_LOADED, 7};
    run.outcomes[3] = {TEAM_FILE_NOT_FOUND, -1};
    run.outcomes[4] = {TEAM_FILE_DOWNLOAD_FAILED, -1};
    ASSERT_TRUE(run.start_download());
    EXPECT_TRUE(run.next_file());   // index -1: nothing
    EXPECT_STREQ(run.status_text.c_str(), "Loading team_2.kvrn...");
    EXPECT_TRUE(run.next_file());
    EXPECT_FALSE(run.next_file());
    EXPECT_STREQ(run.get_last_error().c_str(), "Could not load team file. Error 7");
    EXPECT_STREQ(run.get_last_team().c_str(), "Harbourton Gulls");
    EXPECT_FALSE(run.next_file());
    EXPECT_STREQ(run.get_last_error().c_str(), "Error during FTP download. Not found");
    EXPECT_STREQ(run.error_line.c_str(), "File not found");
    EXPECT_TRUE(run.running);
    EXPECT_FALSE(run.next_file());
    EXPECT_STREQ(run.get_last_error().c_str(), "Error during FTP download. Error");
    EXPECT_FALSE(run.running);
    EXPECT_TRUE(run.done);
    EXPECT_STREQ(run.status_text.c_str(), "FTP download complete.");
    EXPECT_EQ(run.processed, 4);
}

TEST_F(TeamFileRowsTest, TheUnattendedRunLogsALinePerTeam)
{
    SCRIPTED_TEAM_FILE_RUN run(&league, TEAM_FILE_RUN_SHOWN);
    run.outcomes[2] = {TEAM_FILE_LOADED, 0};
    run.outcomes[1] = {TEAM_FILE_LOADED, 4};
    run.outcomes[3] = {TEAM_FILE_NOT_FOUND, -1};
    run.outcomes[4] = {TEAM_FILE_LOADED, 0};
    const bool was_logging = is_logging_on();
    set_logging_switch(true);
    const size_t pending_before = size_t(get_pending_log_text().length());
    ASSERT_TRUE(run_team_files_unattended(&run));
    const std::string log = std::string(get_pending_log_text().c_str()).substr(pending_before);
    set_logging_switch(was_logging);
    for (const char *line : {"download_team_files: Successfully imported team Easton Pilots from server",
                             "download_team_files: Error: Could not import team Harbourton Gulls from server. "
                             "Could not load team file. Wrong team ID",
                             "download_team_files: Error: Could not import team Millbrook Otters from server. "
                             "Error during FTP download. Not found",
                             "download_team_files: Successfully imported team Stonefield Rams from server"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\nin\n" << log;
}

}   // namespace
