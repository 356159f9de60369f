// report_site_round_trip_test.cpp - the PHP/MySQL report site end to end:
// the reports created, the PHP archive and the unpack script uploaded to
// the loopback FTP server, the unpack address opened by the dialog fetched
// from "php -S" serving the FTP folder, one table row per report in the
// test MariaDB, and a team page served back equal to the local file with
// TAB, CR and LF as spaces. The server scripts are the shipped ones, made
// as the commissioner's "Create PHP server script files" makes them.
#include "dialogs/online/ftp_upload_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "online/settings/server_script_files.h"
#include "platform/mysql/mysql_database.h"
#include "report_dialogs_fixture.h"
#include "reports/engine/reports_set.h"
#include "support/ftp_test_server.h"
#include "support/loopback_report_site.h"
#include "support/run_program.h"
#include "support/source_data.h"
#include "support/spawned_server.h"
#include "support/sqldb_server.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

using report_dialogs_fixture::ReportDialogsTest;

int site_owner_callback(WM_SCREEN_OBJECT *, intptr_t, intptr_t) { return PMC_NOTHING; }

// Team pages with the characters a batch line may not hold.
std::string team_page(const REPORT_PAGE_REQUEST &request)
{
    std::string name = report_dialogs_fixture::scripted_page(request);
    if (request.team_id >= 0)
        write_file_text(report_code_folder('c')->native_path(name.c_str()),
                        "<html>\tteam " + name + "\r\nsecond line\n</html>");
    return name;
}

class ReportSiteRoundTripTest : public ReportDialogsTest {
protected:
    void SetUp() override
    {
        ReportDialogsTest::SetUp();
        mysql = read_service_env("mariadb-default.env");
        if (!read_ftp_test_server(&server) || mysql["KVRN_MYSQL_PORT"].empty())
            GTEST_SKIP() << "no test FTP or MariaDB server (scripts/services start)";
        if (!php_runs_report_sites())
            GTEST_SKIP() << "php with mysqli and Phar is not installed";
        for (REPORT_PAGE_WRITER &writer : report_page_writers.by_key)
            writer = team_page;
        area = make_ftp_test_area(server.root, "report_site");
        served = server.root + "/" + area;
        web_port = free_loopback_port();
        report_dialogs_fixture::use_report_server(&world().report_upload, server, area);
        world().report_upload.url = ("http://127.0.0.1:" + std::to_string(web_port)).c_str();
        world().report_upload_mode = 2;
        // The unpack script the upload sends, and the site's other scripts
        // as the commissioner makes them and the league files upload puts
        // them there.
        std::string error;
        ASSERT_TRUE(site.start(&database, mysql, "reports_round_trip_" + std::to_string(getpid()), served, web_port,
                               world().report_upload.url.c_str(), &error))
            << error;
    }
    void TearDown() override
    {
        site.stop();
        if (!area.empty())
            std::filesystem::remove_all(served);
        ReportDialogsTest::TearDown();
    }
    // The body at the address (below the site unless absolute).
    std::string fetch(const std::string &address)
    {
        const std::string url = address.rfind("http", 0) == 0
                                    ? address
                                    : "http://127.0.0.1:" + std::to_string(web_port) + "/" + address;
        const std::string out = home.path() + "/fetched.txt";
        std::filesystem::remove(out);
        run_program({"/usr/bin/python3", "-c",
                     "import sys, urllib.request\n"
                     "open(sys.argv[2], 'wb').write(urllib.request.urlopen(sys.argv[1], timeout=60).read())\n",
                     url, out});
        return file_text(out);
    }

    FTP_TEST_SERVER server;
    std::map<std::string, std::string> mysql;
    std::string area, served;
    int32_t web_port = 0;
    LOOPBACK_REPORT_SITE site;
};

TEST_F(ReportSiteRoundTripTest, TheUnpackedSiteServesEachReportFromItsTable)
{
    auto *dialog = open(new FTP_UPLOAD_DIALOG(site_owner_callback, FTP_UPLOAD_CLOSE, "Create Reports & FTP Upload",
                                              "reports_set_online_league", "Previous page", 0, FTP_UPLOAD_PAGE, "Close",
                                              0, FTP_UPLOAD_MODE_INTERACTIVE, true));
    auto press = [&](intptr_t code) {
        FTP_UPLOAD_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), code);
        frames(6);   // the connecting frames, the upload, the unpack script
    };
    press(FTP_UPLOAD_CREATE_REPORTS);
    ASSERT_TRUE(dialog->reports_created);
    press(FTP_UPLOAD_CREATE_PHP_ARCHIVE);
    ASSERT_TRUE(dialog->transfer.php_archive_created);
    press(FTP_UPLOAD_UPLOAD_MYSQL);
    ASSERT_TRUE(std::filesystem::exists(served + "/reports.tar.gz"));
    ASSERT_TRUE(std::filesystem::exists(served + "/unpackreports.php"));
    ASSERT_FALSE(headless->opened_addresses().empty());
    const std::string unpack_address = headless->opened_addresses().back();
    EXPECT_EQ(unpack_address, "http://127.0.0.1:" + std::to_string(web_port) + "/unpackreports.php");

    // The reports the list names, b to h pages.
    int32_t reports = 0;
    std::string team_name;
    for (const std::string &line : lines_of(listed_text("reports_set_online_league"))) {
        if (line.size() < 8 || line[0] < 'b' || line[0] > 'h' || line.substr(line.size() - 5) != ".html")
            continue;
        ++reports;
        if (line[0] == 'c' && team_name.empty())
            team_name = line.substr(2, line.size() - 7);
    }
    ASSERT_GT(reports, 0);
    ASSERT_FALSE(team_name.empty());
    EXPECT_EQ(fetch(unpack_address).rfind("Reports stored: " + std::to_string(reports) + "\n", 0), 0u);

    std::string local = file_text(database.html_teams_folder->native_path((team_name + ".html").c_str()));
    std::replace_if(local.begin(), local.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    EXPECT_EQ(fetch("index.php?folder=teams&report=" + team_name), local);
    EXPECT_NE(local.find("  second line </html>"), std::string::npos);
}

} // namespace
