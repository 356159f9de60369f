// zeft_upload_dialog_test.cpp - the league file upload dialog on a league
// saved to disk, against the fake league server and the loopback FTP
// server: the status, creating a full file then a patch, the upload with
// its registration (act 122), a failed upload's transfer log, and the
// success shown as good news.
#include "dialogs/online/zeft_upload_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "zeft_dialog_fixture.h"
#include "support/ftp_test_account.h"
#include "support/ftp_test_server.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"

namespace {

// Checks the way from a saved league to an archive, its upload and its registration. The fixture
// saves a league to disk and logs in; the tests then create an archive, send it to the loopback
// FTP server and compare the status, the log rows and the requests received. An archive has to be
// made before it can be uploaded, and registration follows only a successful transfer. Tests that
// need a real transfer are skipped when no FTP server is configured, while the others run without
// one.
std::string one_world_file(int version)
{
    return fake_reply("<SUCCESS sessionid=\"41\"/><WORLDFILES><WORLDFILE filename=\"Upload." + std::to_string(version)
                      + ".tar.gz\" version=\"" + std::to_string(version)
                      + "\" screenname=\"jim\" patchfile=\"0\" gamedate=\"2026-06-15\" "
                        "filecreated=\"2026-06-16\"/></WORLDFILES>");
}

class ZeftUploadDialogTest : public ZeftDialogTest {
protected:
    void SetUp() override
    {
        ZeftDialogTest::SetUp();
        // The archive is built from files on disk, so the league needs its names and folders
        // before it is saved, and has to be saved before any dialog opens.
        database.folder_name.set("Upload.lg");
        database.saved_game_name.set("Upload");
        ASSERT_TRUE(database.set_up_league_folders());
        ASSERT_TRUE(database.save_database(false));
        ASSERT_TRUE(log_in());
        // A missing FTP server is no failure here: the flag stays false and the transfer tests
        // skip themselves.
        has_ftp = read_ftp_test_server(&ftp);
        if (has_ftp) {
            area = make_ftp_test_area(ftp.root, "upload_dialog");
            point_at_test_server(&world().league_file_upload, ftp, "/" + area + "/files");
            world().league_file_upload.use_secure_connection = 0;
        }
    }
    ZEFT_UPLOAD_DIALOG *open_dialog()
    {
        return open(new ZEFT_UPLOAD_DIALOG(1, 2, ignore_opener, 0, false));
    }
    // Log rows count from 1, and `next_log_row` is one past the last. With a next row of 4, rows 1
    // to 3 are copied to indexes 0 to 2, so row r is found at r - 1.
    static std::vector<std::string> log_lines(const ZEFT_UPLOAD_DIALOG *dialog)
    {
        std::vector<std::string> lines;
        for (int32_t row = 1; row < dialog->next_log_row(); ++row)
            lines.push_back(dialog->log_line(row));
        return lines;
    }
    // Compares complete lines, so a line that merely contains the text does not count.
    static bool logged(const ZEFT_UPLOAD_DIALOG *dialog, const std::string &line)
    {
        for (const std::string &shown : log_lines(dialog))
            if (shown == line)
                return true;
        return false;
    }
    // Joins the log for failure messages, so a failed check shows what the dialog had written.
    static std::string all_lines(const ZEFT_UPLOAD_DIALOG *dialog)
    {
        std::string all;
        for (const std::string &shown : log_lines(dialog))
            all += shown + "\n";
        return all;
    }

    FTP_TEST_SERVER ftp;
    bool has_ftp = false;
    std::string area;
};

TEST_F(ZeftUploadDialogTest, WithoutFilesTheStatusSaysSoAndTheFolderButtonIsOff)
{
    ZEFT_UPLOAD_DIALOG *dialog = open_dialog();
    EXPECT_EQ(dialog->width, 900);
    EXPECT_EQ(dialog->height, 560);
    EXPECT_EQ(dialog->dialog_id, ZEFT_UPLOAD_DIALOG_ID);
    // The status has a local part and an online part, and each says for itself that nothing was
    // found.
    EXPECT_EQ(dialog->status(), "No local league file found.\nNo league file record found in online database.\n");
    EXPECT_FALSE(dialog->button(ZEFT_UPLOAD_OPEN_FOLDER)->is_enabled());
    // Opening the dialog already asks the server for its file list, with act 121.
    EXPECT_EQ(acts(), std::vector<std::string>{"121"});

    server.reset();
    server.queue_reply(fake_reply("<ERROR code=\"1100\" text=\"Down\"/>"));
    dialog->refresh_status();
    // A server error must read differently from an empty list: the data could not be read, which
    // is not the same as having no record.
    EXPECT_EQ(dialog->status(), "No local league file found.\nCould not read league file data from online database");
    server.queue_reply(one_world_file(3));
    dialog->refresh_status();
    EXPECT_EQ(dialog->status(), "No local league file found.\n"
                                "Current league file version in online database is #3\n"
                                "Created by jim on 16th Jun. 2026\n"
                                "The game date in the league file is 15th Jun. 2026\n"
                                "The current local game date is 15th Jun. 2026\n\n");
}

TEST_F(ZeftUploadDialogTest, CreatingDisablesBothCreateButtonsAndTheNextDialogMakesAPatch)
{
    ZEFT_UPLOAD_DIALOG *dialog = open_dialog();
    VOND_STRING line;
    ASSERT_TRUE(dialog->make_league_file(false, &line)) << all_lines(dialog);
    // Only the text up to the file size is compared, because the size depends on the saved data.
    const std::string expected = std::string("Successfully created league file '") + dialog->league_file_name().c_str()
                                 + "', file size = ";
    EXPECT_EQ(std::string(line.c_str()).substr(0, expected.size()), expected);
    EXPECT_EQ(log_lines(dialog).back(), line.c_str());
    EXPECT_TRUE(logged(dialog, "Successfully added *.dat files: 14")) << all_lines(dialog);
    EXPECT_FALSE(dialog->button(ZEFT_UPLOAD_CREATE)->is_enabled());
    EXPECT_FALSE(dialog->button(ZEFT_UPLOAD_CREATE_FULL)->is_enabled());
    EXPECT_TRUE(dialog->button(ZEFT_UPLOAD_OPEN_FOLDER)->is_enabled());
    // The size is kept in a global, which `upload_progress` reads for its hint.
    EXPECT_GT(zeft_league_file_size, 0);
    dialog->refresh_status();
    // The expected sentence is 55 characters long; what follows it in the status is left
    // unchecked.
    EXPECT_EQ(dialog->status().substr(0, 55), "The youngest local league file found has the version #1");
    EXPECT_STREQ(dialog->button(ZEFT_UPLOAD_OPEN_FOLDER)->get_caption(), "Open league file folder #1");
    remove_dialog_from_screen(page->area_root(), dialog, true);
    frames();

    // The server has version 1: the next file is a patch against it.
    world().current_date.add_days(1);
    ASSERT_TRUE(database.save_database(false));
    ZEFT_UPLOAD_DIALOG *next = open_dialog();
    // Queued after the dialog has opened, since its own status request would otherwise use up the
    // reply that `make_league_file` needs.
    server.queue_reply(one_world_file(1));
    // The same false as in the first call, which had no earlier version and packed the *.dat
    // files. Now the server reports version 1, and a patch for each of the 14 files results. The
    // text argument may be null.
    ASSERT_TRUE(next->make_league_file(false, nullptr)) << all_lines(next);
    EXPECT_TRUE(logged(next, "Successfully added *.vcdiff files: 14")) << all_lines(next);
}

TEST_F(ZeftUploadDialogTest, UploadingWithoutALocalFileFindsNoArchive)
{
    if (!has_ftp)
        GTEST_SKIP() << "no FTP test server (scripts/services start)";
    ZEFT_UPLOAD_DIALOG *dialog = open_dialog();
    VOND_STRING text;
    EXPECT_FALSE(dialog->upload_league_file(&text));
    // The message comes back to the caller and also forms the last log row.
    EXPECT_STREQ(text.c_str(), "Error: Archive file not found");
    EXPECT_EQ(log_lines(dialog).back(), "Error: Archive file not found");
}

TEST_F(ZeftUploadDialogTest, AnUploadIsRegisteredAndShownAsGoodNews)
{
    if (!has_ftp)
        GTEST_SKIP() << "no FTP test server (scripts/services start)";
    ZEFT_UPLOAD_DIALOG *dialog = open_dialog();
    // True asks for a full file, whatever the server holds.
    ASSERT_TRUE(dialog->make_league_file(true, nullptr)) << all_lines(dialog);
    server.reset();
    ZEFT_UPLOAD_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), ZEFT_UPLOAD_UPLOAD);
    frames(2);
    // The FTP server's folder lies on this machine, so the arrival can be checked on disk instead
    // of through the dialog.
    const std::string uploaded = ftp.root + "/" + area + "/files/" + dialog->league_file_name().c_str();
    EXPECT_TRUE(std::filesystem::exists(uploaded)) << all_lines(dialog);
    const std::vector<std::string> sent = acts();
    // Other requests may surround the registration, so the list is searched for 122 and not
    // compared as a whole.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "122"), sent.end()) << "registered";
    const char *success = "Archive file has been uploaded. League file info in online database has been updated.";
    EXPECT_EQ(log_lines(dialog).back(), success);
    EXPECT_TRUE(box_shown("Upload league file", success)) << boxes_text();
    // The same text under the title "Error" would present a success as a failure.
    EXPECT_FALSE(box_shown("Error", success)) << "a success is no error";
    EXPECT_FALSE(is_progress_bar_dialog_open());
}

TEST_F(ZeftUploadDialogTest, AFailedUploadLogsTheTransferLogLineByLineAndRegistersNothing)
{
    if (!has_ftp)
        GTEST_SKIP() << "no FTP test server (scripts/services start)";
    ZEFT_UPLOAD_DIALOG *dialog = open_dialog();
    ASSERT_TRUE(dialog->make_league_file(true, nullptr)) << all_lines(dialog);
    // A folder where the archive would go: the server refuses the file.
    std::filesystem::create_directories(ftp.root + "/" + area + "/files/" + dialog->league_file_name().c_str());
    // Opens the folder to everyone, so that the refusal comes from the directory in the archive's
    // place and not from access rights.
    std::filesystem::permissions(ftp.root + "/" + area + "/files", std::filesystem::perms::all);
    server.reset();
    // The row that the next log line will take, remembered before the upload writes anything.
    const int32_t first_row = dialog->next_log_row();
    VOND_STRING text;
    EXPECT_FALSE(dialog->upload_league_file(&text));
    EXPECT_STREQ(text.c_str(), "Error: Could not upload archive file");
    const std::vector<std::string> lines = log_lines(dialog);
    ASSERT_GT(lines.size(), size_t(first_row));
    // Row `first_row` is at index `first_row` - 1 and holds the heading; the transfer log begins
    // one index later. With a first row of 5, the heading is at index 4 and the log starts at 5.
    EXPECT_EQ(lines[size_t(first_row - 1)],
              "Error: Could not upload archive file. The following lines show the FTP log:");
    // The subtraction is unsigned and would wrap around if there were too few lines; the ASSERT
    // above rules that out.
    const size_t transfer_lines = lines.size() - size_t(first_row);
    EXPECT_GE(transfer_lines, 1u) << all_lines(dialog);
    // Each row must be a single, non-empty line, so the log may not be added as one block or keep
    // its line ends.
    for (size_t i = size_t(first_row); i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].empty()) << "row " << i + 1;
        EXPECT_EQ(lines[i].find('\n'), std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].find('\r'), std::string::npos) << lines[i];
    }
    const std::vector<std::string> sent = acts();
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "122"), sent.end()) << "nothing registered";
}

TEST_F(ZeftUploadDialogTest, TheAutomationDrivesTheStepsWithoutShowingTheDialog)
{
    // Replaces the settings from `SetUp`, so the connection fails with or without an FTP server
    // and this test needs no skip.
    world().league_file_upload.host.set("127.0.0.1");
    world().league_file_upload.port = 1;   // nothing listens there
    shown_online_boxes().clear();
    // The 1 in fourth place selects automation. The dialog is not passed to `open`, so the test
    // owns it and the `unique_ptr` deletes it.
    auto dialog = std::make_unique<ZEFT_UPLOAD_DIALOG>(1, 2, ignore_opener, 1, false);
    EXPECT_FALSE(dialog->visible);
    EXPECT_TRUE(dialog->is_automation());
    VOND_STRING text;
    EXPECT_TRUE(dialog->make_league_file(false, &text));
    // `rfind` with position 0 can match at the start alone, which makes this a prefix test.
    EXPECT_EQ(std::string(text.c_str()).rfind("Successfully created league file '", 0), 0u) << text.c_str();
    EXPECT_FALSE(dialog->upload_league_file(&text));
    EXPECT_STREQ(text.c_str(), "Error, could not connect to FTP server!");
    EXPECT_FALSE(is_progress_bar_dialog_open());
    // With nobody there to close a box, results and errors have to come back through the text
    // argument.
    EXPECT_TRUE(shown_online_boxes().empty()) << boxes_text();
}

TEST_F(ZeftUploadDialogTest, TheProgressMovesTheBarAndEscapeCancels)
{
    // The return value tells the transfer whether to stop: true cancels. Without a progress dialog
    // it is false.
    EXPECT_FALSE(upload_progress(10)) << "no progress dialog, nothing to cancel";
    // 10240 bytes divided by 1024 give the "10.00 KB" of the hint.
    zeft_league_file_size = 10240;
    open_progress_bar_dialog("Uploading League File", "Please wait...", 100, 1);
    EXPECT_FALSE(upload_progress(40));
    ASSERT_NE(get_progress_bar_dialog(), nullptr);
    EXPECT_EQ(get_progress_bar_dialog()->get_position(), 40);
    EXPECT_STREQ(get_progress_bar_dialog()->get_hint(), "Uploading 10.00 KB");
    // Set by hand in place of a key event; the next progress call must notice it and report the
    // cancel.
    last_key = VK_ESCAPE;
    EXPECT_TRUE(upload_progress(41)) << "a cancel aborts the transfer";
    close_progress_bar_dialog();
    // The dialog and the size are global, so both are put back for the tests that follow.
    zeft_league_file_size = 0;
}

TEST(ZeftUploadTransferLog, EachLineIsItsOwnRowWithoutEmptyOnes)
{
    // Lines are split at the line feed, and a carriage return just before it is dropped. The third
    // log leaves "\r" as its last piece, which becomes empty and is left out. A last line without
    // a line feed still counts, as in "two".
    struct CASE {
        const char *log;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"Failed FTP upload: 550", {"Failed FTP upload: 550"}},
        {"> STOR a\r\n< 550 No\r\n\r\n", {"> STOR a", "< 550 No"}},
        {"\none\n\ntwo", {"one", "two"}},
        {"a\rb\n", {"a\rb"}},   // a lone carriage return is part of its line
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.log);
        EXPECT_EQ(transfer_log_lines(c.log), c.lines);
    }
}

}  // namespace
