// report_upload_test.cpp - the file-by-file upload and the archive uploads
// against the loopback FTP server: the folder tree, the counts of the final
// line, missing and refused files, a server that goes away, Escape, and the
// unpack script of the MySQL method.
#include "online/reports/report_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/platform_clock.h"
#include "report_transfer_fixture.h"
#include "support/loopback_client.h"
#include "support/run_program.h"
#include "support/spawned_server.h"

namespace {

using report_transfer_fixture::ReportTransferFixture;

class ReportUploadTest : public ReportTransferFixture {
protected:
    void SetUp() override
    {
        // A skip here keeps the test body from running, but TearDown still runs. area is then
        // still empty, which is what stops TearDown from removing anything under the server's
        // root.
        if (!use_test_server())
            GTEST_SKIP() << "no test FTP server (scripts/services start)";
    }
    // Runs the upload to its end; the calls made.
    int run_upload()
    {
        EXPECT_TRUE(transfer.start_upload());
        int calls = 0;
        // uploading turns false when the list is used up or the upload is given up. The bound of
        // 10,000 calls lets a test fail rather than hang if that never happens.
        while (transfer.uploading && calls < 10000) {
            transfer.upload_next_file();
            ++calls;
        }
        return calls;
    }
    bool logged(const std::string &line) const
    {
        // The whole line has to match, numbers included; part of a line is not enough.
        return std::find(log_lines.begin(), log_lines.end(), line) != log_lines.end();
    }
};

TEST_F(ReportUploadTest, FilesGoIntoTheirFoldersAndLinesWithoutAFolderCountAsErrors)
{
    add_file('a', "index.html", "home");
    add_file('b', "league_1.html", "league");
    add_file('s', "player_1.png", "face");
    add_file('t', "team_1.png", "logo");
    // Adds seven files, one for each code that has no FTP folder.
    add_league_only_files("file_");
    add_line("not a file line");
    write_list();
    run_upload();
    EXPECT_EQ(file_text(served("/html/index.html")), "home");
    EXPECT_EQ(file_text(served("/html/leagues/league_1.html")), "league");
    EXPECT_EQ(file_text(served("/html/images/person_pictures/player_1.png")), "face");
    EXPECT_EQ(file_text(served("/html/images/team_logos/team_1.png")), "logo");
    // The total counts list lines: 4 uploaded, 7 without a folder and 1 that is no file line make
    // 12. That last line is neither uploaded nor an error, so 4 and 7 add up to only 11.
    EXPECT_EQ(log_lines.back(), "Uploaded 4 files, out of 12, with 7 errors");
    EXPECT_TRUE(logged("Uploading league_1.html (2 out of 12)"));
    EXPECT_EQ(transfer.client != nullptr, true);   // kept until stop_upload
    transfer.stop_upload();
    EXPECT_EQ(transfer.client, nullptr);
}

TEST_F(ReportUploadTest, AFileGoneAfterListingCountsFailedAndTheNextFollows)
{
    add_file('c', "team_1.html");
    add_file('c', "team_2.html");
    add_file('c', "team_3.html");
    write_list();
    // The file is removed after the list is written, so the list still names it.
    std::filesystem::remove(league.html_teams_folder->native_path("team_2.html"));
    ASSERT_TRUE(transfer.start_upload());
    EXPECT_TRUE(transfer.upload_next_file());
    // The result is true although this file failed: it says that the upload goes on, not that the
    // file arrived. The failure shows in get_last_error and in the final count.
    EXPECT_TRUE(transfer.upload_next_file());
    EXPECT_STREQ(transfer.get_last_error().c_str(),
                 "Could not upload file because source file does not exist: team_2.html");
    while (transfer.uploading)
        transfer.upload_next_file();
    EXPECT_TRUE(std::filesystem::exists(served("/html/teams/team_3.html")));
    EXPECT_EQ(log_lines.back(), "Uploaded 2 files, out of 3, with 1 errors");
}

TEST_F(ReportUploadTest, AFileRefusedAfterAGoodReconnectionCountsFailedOnce)
{
    add_file('d', "player_1.html");
    add_file('d', "player_2.html");
    add_file('d', "player_3.html");
    write_list();
    // A folder where the file should go: the server refuses it every time.
    std::filesystem::create_directories(served("/html/players/player_2.html/inside"));
    run_upload();
    // The first refusal is taken for a connection fault and leads to one reconnection. That
    // succeeds, so the next refusal is put down to the file, which counts as one error, and
    // player_3 follows.
    EXPECT_TRUE(logged("FTP error, trying to reconnect (1st attempt)"));
    EXPECT_FALSE(logged("FTP error, trying to reconnect (2nd attempt)"));
    EXPECT_TRUE(std::filesystem::exists(served("/html/players/player_3.html")));
    EXPECT_EQ(log_lines.back(), "Uploaded 2 files, out of 3, with 1 errors");
}

TEST_F(ReportUploadTest, EscapeCancelsTheUpload)
{
    add_file('c', "team_1.html");
    add_file('c', "team_2.html");
    write_list();
    ASSERT_TRUE(transfer.start_upload());
    // The key is put in place before the call, as upload_next_file looks at last_key itself.
    last_key = VK_ESCAPE;
    transfer.upload_next_file();
    EXPECT_FALSE(transfer.uploading);
    EXPECT_STREQ(transfer.get_last_error().c_str(), "Upload cancelled");
    // The key press is used up, so it cannot cancel something else afterwards.
    EXPECT_EQ(last_key, -1);
    EXPECT_FALSE(std::filesystem::exists(served("/html/teams/team_2.html")));
}

TEST_F(ReportUploadTest, TheInteractiveStartsWaitTwoFramesAndMissingSettingsStopThem)
{
    add_file('c', "team_1.html");
    write_list();
    // An unattended start connects on its first call. With the flag off, the first three calls
    // return false and only move upload_step on to 3; the fourth starts the upload and sets the
    // step back to 0.
    transfer.unattended = false;
    EXPECT_FALSE(transfer.start_upload());
    EXPECT_FALSE(transfer.start_upload());
    EXPECT_FALSE(transfer.start_upload());
    EXPECT_EQ(transfer.upload_step, 3);
    EXPECT_TRUE(transfer.start_upload());
    EXPECT_EQ(transfer.upload_step, 0);
    // Drops the client of the first start, so that the null check at the end speaks for the
    // refused start alone.
    transfer.stop_upload();

    transfer.unattended = true;
    league.world->report_upload.port = 0;
    // Boxes shown earlier stay in the back end's list, so the test looks for exactly one more than
    // before.
    const size_t before = backend->message_boxes().size();
    EXPECT_FALSE(transfer.start_upload());
    ASSERT_EQ(backend->message_boxes().size(), before + 1);
    EXPECT_EQ(backend->message_boxes().back().text_utf8,
              "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.");
    EXPECT_EQ(transfer.client, nullptr);
}

TEST_F(ReportUploadTest, ThePlainArchiveIsUploadedUnderItsName)
{
    add_file('a', "index.html");
    write_list();
    ASSERT_TRUE(transfer.create_archive());
    // The argument picks the archive: false sends the plain one, true the PHP one. Either has to
    // be created first.
    ASSERT_TRUE(transfer.start_archive_upload(false));
    EXPECT_EQ(transfer.archive_upload_state, REPORT_ARCHIVE_PLAIN);
    EXPECT_GT(transfer.archive_size, 0);
    EXPECT_TRUE(transfer.upload_archive());
    EXPECT_TRUE(logged("Archive file has been uploaded"));
    // Both files are read back whole, so a cut or altered upload would show.
    EXPECT_EQ(file_text(served("/reports.tar.gz")), file_text(export_path("reports.tar.gz")));
    // No partial file may be left beside the finished archive.
    EXPECT_FALSE(std::filesystem::exists(served("/reports.tar.gz.part")));
    // upload_archive lets its client go by itself, unlike the file-by-file upload, which keeps it
    // until stop_upload.
    EXPECT_EQ(transfer.client, nullptr);
    EXPECT_FALSE(transfer.open_unpack_script);
}

// A server that keeps fewer bytes than it was sent: the archive is not
// reported uploaded, nor is the unpack script sent after it.
TEST_F(ReportUploadTest, AnArchiveTheServerDidNotKeepWholeIsNotReportedUploaded)
{
    const int32_t port = free_loopback_port();
    SPAWNED_SERVER ftp;
    ASSERT_TRUE(ftp.start({"/usr/bin/python3", std::string(KVRN_TEST_DATA_DIR) + "/online/ftp/hostile_ftp_server.py",
                           std::to_string(port)},
                          port));
    // SetUp has pointed the account at the shared test server; these lines turn it to the server
    // started here.
    FTP_SETTINGS &account = league.world->report_upload;
    account.host = "127.0.0.1";
    account.user_name = "ok";
    account.password = "x";
    account.port = port;
    account.mode = FTP_SETTINGS::MODE_PASSIVE;
    add_file('a', "index.html");
    write_list();
    ASSERT_TRUE(transfer.create_php_archive());
    ASSERT_TRUE(transfer.start_archive_upload(true));
    // True means the transfer has come to its end, not that it worked. Only the log lines and
    // open_unpack_script tell success from failure.
    EXPECT_TRUE(transfer.upload_archive());
    EXPECT_TRUE(logged("Error: Could not upload archive file")) << ::testing::PrintToString(log_lines);
    EXPECT_FALSE(logged("Archive file has been uploaded"));
    EXPECT_FALSE(transfer.open_unpack_script);
}

TEST_F(ReportUploadTest, TheMysqlArchiveNeedsTheUnpackScript)
{
    add_file('b', "league_1.html");
    write_list();
    ASSERT_TRUE(transfer.create_php_archive());
    ASSERT_TRUE(transfer.start_mysql_archive_upload());
    EXPECT_TRUE(transfer.upload_archive());
    EXPECT_TRUE(logged("Archive file has been uploaded"));
    // Either message is right here, depending on whether the scripts folder already exists. In
    // both cases the archive itself has gone up and only the script is lacking.
    EXPECT_TRUE(logged("Error: Could not open local online_scripts directory") ||
                logged("Error: file unpackreports.php not found"));
    EXPECT_FALSE(transfer.open_unpack_script);

    FOLDER scripts("$MYCUSTDATA/online_scripts", true);
    // A finished upload has to be started anew, while the archive made at the top serves all three
    // rounds.
    ASSERT_TRUE(transfer.start_mysql_archive_upload());
    EXPECT_TRUE(transfer.upload_archive());
    EXPECT_TRUE(logged("Error: file unpackreports.php not found"));
    EXPECT_FALSE(transfer.open_unpack_script);

    write_file_text(scripts.native_path(REPORT_UNPACK_SCRIPT), "<?php ?>");
    ASSERT_TRUE(transfer.start_mysql_archive_upload());
    EXPECT_TRUE(transfer.upload_archive());
    EXPECT_TRUE(logged("File unpackreports.php has been uploaded"));
    // The flag is set only in the round where the script reached the server too, since the archive
    // is of no use there without it.
    EXPECT_TRUE(transfer.open_unpack_script);
    // The script goes to the top of the site, where the archive lies as well.
    EXPECT_EQ(file_text(served("/unpackreports.php")), "<?php ?>");
}

// A server of the test's own, stopped in the middle of the upload.
class ReportUploadLostServerTest : public ReportTransferFixture {
protected:
    bool start_server()
    {
        root = home.path() + "/served";
        std::filesystem::create_directories(root);
        port = free_loopback_port();
        // -w grants the write access that uploads need, and -d serves a folder under the test's
        // home, so the results can be read straight from disk.
        return server_process.start({"/usr/bin/python3", "-m", "pyftpdlib", "-i", "127.0.0.1", "-p",
                                     std::to_string(port), "-w", "-d", root, "-u", "lost", "-P", "secret"},
                                    port);
    }

    SPAWNED_SERVER server_process;
    int32_t port = 0;
    std::string root;
};

TEST_F(ReportUploadLostServerTest, FourReconnectionsThenLostConnection)
{
    // Without the module the server could not start and the test would fail, so its absence is
    // turned into a skip first.
    if (run_program({"/usr/bin/python3", "-c", "import pyftpdlib"}) != 0)
        GTEST_SKIP() << "python3-pyftpdlib is not installed";
    ASSERT_TRUE(start_server());
    FTP_SETTINGS &account = league.world->report_upload;
    account.host = "127.0.0.1";
    account.user_name = "lost";
    account.password = "secret";
    account.port = port;
    account.mode = FTP_SETTINGS::MODE_PASSIVE;
    account.remote_path = "/site";
    add_file('c', "team_1.html");
    add_file('c', "team_2.html");
    add_file('c', "team_3.html");
    write_list();
    ASSERT_TRUE(transfer.start_upload());
    // One file goes through while the server is up, so the loss hits a connection that has already
    // worked.
    EXPECT_TRUE(transfer.upload_next_file());
    server_process.stop();
    const uint64_t before = get_tick_count_ms();
    // This single call runs through all four attempts and the waits between them, then gives up.
    // It returns false and clears uploading, so team_3 is not tried.
    EXPECT_FALSE(transfer.upload_next_file());
    EXPECT_FALSE(transfer.uploading);
    EXPECT_STREQ(transfer.get_last_error().c_str(), "Lost connection");
    std::vector<std::string> reconnects;
    // rfind with position 0 matches only at the start of the line.
    for (const std::string &line : log_lines)
        if (line.rfind("FTP error", 0) == 0)
            reconnects.push_back(line);
    // Comparing whole vectors checks the order and the wording, and that no fifth attempt was
    // made.
    EXPECT_EQ(reconnects, (std::vector<std::string>{"FTP error, trying to reconnect (1st attempt)",
                                                    "FTP error, trying to reconnect (2nd attempt)",
                                                    "FTP error, trying to reconnect (3rd attempt)",
                                                    "FTP error, trying to reconnect (4th attempt)"}));
    EXPECT_EQ(log_lines.back(), "Lost connection");
    // The waits between the attempts run on the back end's clock.
    EXPECT_GE(get_tick_count_ms() - before, 4u * REPORT_TRANSFER::RECONNECT_WAIT_MS);
    // What arrived before the loss stays on the server. The path is the served root, then the
    // account's /site, then the folder for code c.
    EXPECT_TRUE(std::filesystem::exists(root + "/site/html/teams/team_1.html"));
}

} // namespace
