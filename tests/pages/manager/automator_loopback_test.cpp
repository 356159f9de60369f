// automator_loopback_test.cpp - Automator runs and the panel's FTP export
// against the real loopback services: team files fetched from the test FTP
// server, the league file, the reports and the status page sent to it, the
// status page and the unpack script served from that folder by "php -S"
// into the test MariaDB, and the result e-mails taken by the SMTP sink.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/online_links.h"
#include "online/settings/server_script_files.h"
#include "pages/manager/automator.h"
#include "pages/manager/manager_home_page.h"
#include "platform/folder.h"
#include "platform/mysql/mysql_database.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/reports_set.h"
#include "reports/links/mail_sender.h"
#include "support/box_texts.h"
#include "support/dialog_league_fixture.h"
#include "support/file_contents.h"
#include "support/ftp_test_account.h"
#include "support/ftp_test_server.h"
#include "support/loopback_report_site.h"
#include "support/report_templates.h"
#include "support/run_program.h"
#include "support/smtp_sink.h"
#include "support/source_data.h"
#include "support/spawned_server.h"
#include "support/sqldb_server.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "utilities/performance_profiler.h"
#include "utilities/program_log.h"

namespace fs = std::filesystem;

namespace {

// A small page per report, so that a run makes every report quickly.
std::string loopback_report_page(const REPORT_PAGE_REQUEST &request)
{
    const std::string name = "page_" + std::to_string(request.key) + "_" + std::to_string(request.team_id) + "_" +
                             std::to_string(request.person_id) + ".html";
    if (const FOLDER *folder = report_code_folder(request.team_id >= 0 ? 'c' : 'b'))
        write_file_text(folder->native_path(name.c_str()), "<html>report " + name + "</html>");
    return name;
}

std::vector<std::string> lines_of_text(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class AutomatorLoopbackTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        mysql = read_service_env("mariadb-default.env");
        if (!read_ftp_test_server(&server) || !read_smtp_sink(&smtp_host, &smtp_port, &maildir)
            || mysql["KVRN_MYSQL_PORT"].empty())
            GTEST_SKIP() << "no test FTP, SMTP or MariaDB server (scripts/services start)";
        if (!php_runs_report_sites())
            GTEST_SKIP() << "php with mysqli and Phar is not installed";
        automator_services() = default_automator_services();
        automator_log.clear();
        set_up_league();
        set_up_accounts();
        set_up_site();
        install_online_links();
        report_templates::install_shipped_templates();
    }
    void TearDown() override
    {
        automator_services() = default_automator_services();
        install_mail_sender_link(nullptr);
        reset_report_page_writers();
        site.stop();
        if (!area.empty())
            fs::remove_all(served);
        app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 0);
        database.initialized = 0;
        DialogLeagueTest::TearDown();
    }

    void set_up_league()
    {
        database.folder_name.set("online.lg");
        database.saved_game_name.set("Online League");
        database.league_folder = std::make_unique<FOLDER>();
        ASSERT_TRUE(database.league_folder->set_path("$SAVEDGAMES/online.lg", true));
        ASSERT_TRUE(database.set_up_league_folders());
        database.initialized = 1;
        for (REPORT_PAGE_WRITER &writer : report_page_writers.by_key)
            writer = loopback_report_page;
        report_page_writers.history = loopback_report_page;
        world().online_league = 1;
        human = add_human_manager(1);
        ASSERT_TRUE(human->set_rights_code(true));
        human->set_first_name(&database, "Glen");
        human->set_last_name(&database, "Marsh");
        gm_address = "gm" + std::to_string(getpid()) + "@example.com";
        human->email_address.set(gm_address.c_str());
        world().smtp_server.set(smtp_host.c_str());
        world().smtp_port = smtp_port;
        world().sender_name.set("Commissioner");
        world().sender_email_address.set("commish@example.com");
    }
    // Team files in the area itself, the league file below it in "files",
    // the reports and the status page in the area that the site serves.
    void set_up_accounts()
    {
        area = make_ftp_test_area(server.root, "automator");
        served = server.root + "/" + area;
        point_at_test_server(&world().team_file_transfer, server, area);
        point_at_test_server(&world().league_file_upload, server, "/" + area + "/files");
        point_at_test_server(&world().report_upload, server, "/" + area);
        web_port = free_loopback_port();
        world().report_upload.url = ("http://127.0.0.1:" + std::to_string(web_port)).c_str();
        world().report_upload_mode = 2;
    }
    // The server scripts as the commissioner makes them, the unpack script
    // where the upload takes it from, and "php -S" over the served folder.
    void set_up_site()
    {
        std::string error;
        ASSERT_TRUE(site.start(&database, mysql, "automator_reports_" + std::to_string(getpid()), served, web_port,
                               world().report_upload.url.c_str(), &error))
            << error;
    }

    MANAGER_HOME_PAGE *show()
    {
        auto *home_page = new MANAGER_HOME_PAGE(manager, MANAGER_VIEW_COMMISSIONER);
        home_page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames(3);
        return dynamic_cast<MANAGER_HOME_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    static void check_only(MANAGER_HOME_PAGE *home_page, const std::vector<AUTOMATOR_OPTION> &options)
    {
        for (WM_CHECK_BOX *box : home_page->automator_boxes)
            if (box)
                box->set_checked(false);
        for (AUTOMATOR_OPTION option : options)
            if (home_page->automator_boxes[option])
                home_page->automator_boxes[option]->set_checked(true);
    }
    static bool logged(const std::string &line)
    {
        for (const std::string &shown : lines_of_text(automator_log))
            if (shown == line)
                return true;
        return false;
    }
    // Team 1's own file waits on the server, as its manager sent it.
    void put_team_file_on_server()
    {
        ASSERT_TRUE(team(1).export_team_file());
        const std::string local = database.import_export_folder->native_path("team_1.kvrn");
        fs::copy_file(local, served + "/team_1.kvrn");
        fs::remove(local);
    }
    // The body at the address below the site, or at the whole address.
    std::string fetch(const std::string &address)
    {
        const std::string url =
            address.rfind("http", 0) == 0 ? address : "http://127.0.0.1:" + std::to_string(web_port) + "/" + address;
        const std::string out = home.path() + "/fetched.txt";
        fs::remove(out);
        run_program({"/usr/bin/python3", "-c",
                     "import sys, urllib.request\n"
                     "open(sys.argv[2], 'wb').write(urllib.request.urlopen(sys.argv[1], timeout=60).read())\n",
                     url, out});
        return file_text(out);
    }
    // The sink's mail to the address, whole; empty when none came.
    std::string mail_to(const std::string &address) const
    {
        for (const auto &entry : fs::directory_iterator(maildir + "/new")) {
            const std::string text = file_text(entry.path().string());
            if (text.find("<" + address + ">") != std::string::npos)
                return text;
        }
        return "";
    }
    // The texts of the boxes shown, logged or still open; the open ones closed.
    std::vector<std::string> take_boxes()
    {
        frames();
        return take_box_texts(&dialog_league_record().boxes, *headless, &answered_boxes);
    }

    FTP_TEST_SERVER server;
    std::string smtp_host, maildir;
    int32_t smtp_port = 0;
    std::map<std::string, std::string> mysql;
    std::string area, served, gm_address;
    int32_t web_port = 0;
    LOOPBACK_REPORT_SITE site;
    HUMAN_MANAGER *human = nullptr;
    size_t answered_boxes = 0;
};

// Every outside step at once: what each service received, the run log,
// and the status page served back holding the log up to its own step.
TEST_F(AutomatorLoopbackTest, AWholeRunReachesEveryService)
{
    put_team_file_on_server();
    app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 1);
    MANAGER_HOME_PAGE *home_page = show();
    ASSERT_NE(home_page, nullptr);
    check_only(home_page, {AUTOMATOR_BACKUP, AUTOMATOR_RETRIEVE_SERVER, AUTOMATOR_RELEASE_DFA, AUTOMATOR_LEAGUE_FILE,
                           AUTOMATOR_REPORTS, AUTOMATOR_STATUS_REPORT, AUTOMATOR_SEND_EMAILS});
    world().automator_numbers[AUTOMATOR_DFA_DAYS] = 0;
    CALENDAR_DATE week_ago = world().current_date;
    week_ago.subtract_days(7);
    world().last_sim_email_date = week_ago;

    PERFORMANCE_PROFILER profiler;
    performance_profiler = &profiler;
    set_logging_switch(true);
    const auto log_before = static_cast<size_t>(get_pending_log_text().length());
    home_page->execute();
    set_logging_switch(false);
    performance_profiler = nullptr;
    const std::string program_log = std::string(get_pending_log_text().c_str()).substr(log_before);

    for (const char *line : {"Finished backup successfully", "Successfully imported team AWY Club from server",
                             "Finished retrieving teams from server", "Finished release_dfa successfully",
                             "Finished creation and uploading of the league file successfully",
                             "Opened external browser to run the script to unpack the reports",
                             "Finished creation and uploading of the reports successfully",
                             "Sent sim emails to GMs. Successfully sent: 1. Sending failed: 0. ", "No error messages."})
        EXPECT_TRUE(logged(line)) << line << "\n" << automator_log;
    EXPECT_TRUE(logged("Successfully uploaded the online league status report to /" + area)) << automator_log;
    EXPECT_EQ(lines_of_text(automator_log).back(), "(End of file)");
    std::string written = file_text(database.import_export_folder->native_path("online_league_status.txt"));
    written.erase(std::remove(written.begin(), written.end(), '\r'), written.end());   // written with CR LF
    EXPECT_EQ(written, automator_log);
    EXPECT_TRUE(world().last_sim_email_date.same_day(world().current_date));

    // The team file came in and the server's copy went.
    EXPECT_FALSE(fs::exists(served + "/team_1.kvrn"));
    EXPECT_TRUE(team(1).team_file_date.is_set());
    // The league file, the reports' archive and its unpack script arrived.
    ASSERT_TRUE(fs::is_directory(served + "/files"));
    EXPECT_FALSE(fs::is_empty(served + "/files"));
    EXPECT_TRUE(fs::exists(served + "/reports.tar.gz"));
    EXPECT_TRUE(fs::exists(served + "/unpackreports.php"));
    ASSERT_FALSE(headless->opened_addresses().empty());
    const std::string unpack_address = headless->opened_addresses().back();
    EXPECT_EQ(unpack_address, "http://127.0.0.1:" + std::to_string(web_port) + "/unpackreports.php");
    EXPECT_EQ(fetch(unpack_address).rfind("Reports stored: ", 0), 0u);

    // The status page holds the log up to its own step, and no password.
    const std::string status_page = fetch("online_league_status.html");
    EXPECT_NE(status_page.find("Starting to upload the online league status report..."), std::string::npos)
        << status_page;
    EXPECT_NE(status_page.find("Finished creation and uploading of the reports successfully"), std::string::npos);
    EXPECT_EQ(status_page.find("Successfully uploaded the online league status report"), std::string::npos);
    EXPECT_EQ(status_page.find("Sent sim emails"), std::string::npos);
    for (const std::string &text : {status_page, automator_log, program_log})
        EXPECT_EQ(text.find(server.password), std::string::npos) << "the account's password shown";

    // The general manager's result mail reached the sink.
    EXPECT_NE(mail_to(gm_address), "");

    // The league file step's phases went to the program log only.
    const std::string tag = "archive_and_upload_league_file performance: list/archive/open ftp/upload: ";
    const size_t at = program_log.find(tag);
    ASSERT_NE(at, std::string::npos) << program_log;
    const std::string line = program_log.substr(at + tag.size(), program_log.find('\n', at) - at - tag.size());
    const size_t total_at = line.find(" - Total: ");
    ASSERT_NE(total_at, std::string::npos) << line;
    const std::vector<std::string> fields = [&] {
        std::vector<std::string> split;
        std::istringstream in(line.substr(0, total_at));
        for (std::string field; std::getline(in, field, '\t');)
            split.push_back(field);
        return split;
    }();
    EXPECT_EQ(fields.size(), 4u) << line;
    EXPECT_EQ(automator_log.find("performance"), std::string::npos);
}

// Refused uploads: the reports step stops the run with the transfer's own
// error (a refused login, or an archive whose unpack script could not
// follow it), and a failed status upload is logged without stopping the
// mails. No password enters the log.
TEST_F(AutomatorLoopbackTest, RefusedUploadsLogTheTransfersError)
{
    const struct {
        const char *name;
        bool wrong_password;
        std::vector<AUTOMATOR_OPTION> boxes;
        const char *first, *error_line;
        bool mailed;
    } cases[] = {
        {"refused login", true, {AUTOMATOR_REPORTS, AUTOMATOR_STATUS_REPORT, AUTOMATOR_SEND_EMAILS},
         "Finished creation and uploading of the reports with ERROR",
         "Last error during FTP upload: Could not connect to FTP server!", false},
        {"no unpack script", false, {AUTOMATOR_REPORTS, AUTOMATOR_STATUS_REPORT, AUTOMATOR_SEND_EMAILS},
         "Finished creation and uploading of the reports with ERROR",
         "Last error during FTP upload: Error: file unpackreports.php not found", false},
        {"status report", true, {AUTOMATOR_STATUS_REPORT, AUTOMATOR_SEND_EMAILS},
         "Starting to upload the online league status report...", nullptr, true},
    };
    FOLDER online_scripts("$MYCUSTDATA/online_scripts", true);
    ASSERT_TRUE(fs::remove(online_scripts.native_path("unpackreports.php"))) << online_scripts.native_path();
    ASSERT_FALSE(online_scripts.file_exists("unpackreports.php"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        automator_log.clear();
        world().report_upload.password = c.wrong_password ? "not-the-password" : server.password.c_str();
        const size_t opened_before = headless->opened_addresses().size();
        MANAGER_HOME_PAGE *home_page = show();
        ASSERT_NE(home_page, nullptr);
        check_only(home_page, c.boxes);
        home_page->execute();
        take_boxes();
        EXPECT_TRUE(logged(c.first)) << automator_log;
        if (c.error_line) {
            EXPECT_TRUE(logged(c.error_line)) << automator_log;
        } else {
            const std::string prefix = "Error: could not upload the online league status report to /" + area + ". ";
            bool has_error_line = false;
            for (const std::string &line : lines_of_text(automator_log))
                has_error_line = has_error_line || (line.rfind(prefix, 0) == 0 && line.size() > prefix.size());
            EXPECT_TRUE(has_error_line) << automator_log;
        }
        EXPECT_EQ(headless->opened_addresses().size(), opened_before);   // no unpacking of what did not arrive
        EXPECT_FALSE(logged("Opened external browser to run the script to unpack the reports"));
        EXPECT_EQ(logged("No error messages."), c.mailed) << automator_log;
        EXPECT_EQ(automator_log.find("not-the-password"), std::string::npos);
        EXPECT_FALSE(fs::exists(served + "/online_league_status.html"));
    }
}

// "Export Team via FTP" sends his own team's file to the team-file account;
// a refused login names the FTP error.
TEST_F(AutomatorLoopbackTest, ExportViaFtpSendsHisTeamsFile)
{
    MANAGER_HOME_PAGE *home_page = show();
    ASSERT_NE(home_page, nullptr);
    take_boxes();
    EXPECT_EQ(home_page->handle_page(nullptr, MANAGER_EXPORT_TEAM_FTP_COMMAND, 0), PMC_NOTHING);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"The file has been uploaded."}));
    EXPECT_EQ(file_text(served + "/team_1.kvrn"),
              file_text(database.import_export_folder->native_path("team_1.kvrn")));
    EXPECT_FALSE(file_text(served + "/team_1.kvrn").empty());

    fs::remove(served + "/team_1.kvrn");
    world().team_file_transfer.password = "not-the-password";
    home_page->handle_page(nullptr, MANAGER_EXPORT_TEAM_FTP_COMMAND, 0);
    const std::vector<std::string> boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Could not upload file. Error ", 0), 0u) << boxes[0];
    EXPECT_EQ(boxes[0].find("not-the-password"), std::string::npos);
    EXPECT_FALSE(fs::exists(served + "/team_1.kvrn"));
}

}  // namespace
