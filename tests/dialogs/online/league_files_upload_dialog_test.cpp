// league_files_upload_dialog_test.cpp - the league files dialog on the
// headless screen: day counts, league rows, the settings file kept per
// league count, Create Files saving once, the upload's refusals and
// failures, the time stamp, and the unattended run to the loopback FTP
// server.
#include "dialogs/online/league_files_upload_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "model/leagues/league.h"
#include "online/league_files/league_file_engine.h"
#include "online/settings/league_files_upload_settings.h"
#include "online_dialog_fixture.h"
#include "platform/file_ops.h"
#include "support/ftp_test_account.h"
#include "support/ftp_test_server.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace fs = std::filesystem;

namespace {

// Drives the dialog without a user: open_files builds it, call sends it the codes its buttons and
// edits would send, and the tests then read its choices, grids and status text. The world, the
// settings folder and the recorded message boxes belong to the fixture, so a second dialog opened
// in the same test sees what the first one left behind. The file steps run in a fixed order:
// create_files_step, create_archive_step, start_upload, finish_upload. The test that really
// transfers a file is skipped when no loopback server can be read.
class LeagueFilesUploadDialogTest : public OnlineDialogTest {
protected:
    // Settings mode has its own title, button texts and codes. Interactive and unattended dialogs
    // are built with the same ones and differ only in the mode passed last.
    LEAGUE_FILES_UPLOAD_DIALOG *open_files(int32_t mode = LEAGUE_FILES_INTERACTIVE)
    {
        const bool settings_only = mode == LEAGUE_FILES_SETTINGS;
        return open(new LEAGUE_FILES_UPLOAD_DIALOG(0, LEAGUE_FILES_UPLOAD_DIALOG::handle_callback,
                                                   settings_only ? "Archive & Upload League Files - Settings"
                                                                 : "Archive & Upload League Files",
                                                   settings_only ? "Save settings" : "Create Files",
                                                   settings_only ? LEAGUE_FILES_SAVE_SETTINGS : LEAGUE_FILES_CREATE,
                                                   settings_only ? "Cancel" : "Close",
                                                   settings_only ? LEAGUE_FILES_CANCEL : LEAGUE_FILES_CLOSE, mode));
    }
    // The handler is static and gets the dialog as an integer parameter, with the edit or button
    // that raised the code as source. Its result tells the page manager what to do; here nobody
    // acts on it, so a test that gets PMC_REMOVE_FROM_DIALOG_STACK calls close_dialog itself.
    static int call(LEAGUE_FILES_UPLOAD_DIALOG *dialog, intptr_t code, WM_SCREEN_OBJECT *source = nullptr)
    {
        return LEAGUE_FILES_UPLOAD_DIALOG::handle_callback(source, reinterpret_cast<intptr_t>(dialog), code);
    }
    // Column 1 of the options grid holds the day counts: row 1 box scores, 2 game logs, 3 replays,
    // 4 messages. The result is null when the cell holds something other than a text edit, hence
    // the ASSERT_NE where the rows are looped over.
    static WM_TEXT_EDIT *day_edit(LEAGUE_FILES_UPLOAD_DIALOG *dialog, int row)
    {
        return dynamic_cast<WM_TEXT_EDIT *>(dialog->options_grid()->get_cell_object(row, 1));
    }
    // Upload settings that reach the loopback server.
    bool use_test_server(FTP_TEST_SERVER *server, std::string *area)
    {
        // On false neither the area nor the world's upload settings have been touched, and the
        // caller skips its test.
        if (!read_ftp_test_server(server))
            return false;
        *area = make_ftp_test_area(server->root, "league_files");
        // The server sees the folder as "/area/files"; on disk it is the same path below
        // server->root, which is where the upload test reads the file back.
        point_at_test_server(&world().league_file_upload, *server, "/" + *area + "/files");
        return true;
    }
    void close_dialog(DIALOG_BASE *dialog)
    {
        // The frames after the removal let the page run without the dialog before the test opens
        // the next one.
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames();
    }
};

TEST_F(LeagueFilesUploadDialogTest, DayCountsOutsideZeroToFiveThousandStoreZero)
{
    LEAGUE_FILES_UPLOAD_DIALOG *dialog = open_files();
    EXPECT_EQ(dialog->choices().box_scores.days, LEAGUE_FILES_DAYS_DEFAULT);
    // The first date is counted back from the world's current date, not from the computer's clock,
    // and the default count reaches back seven days.
    CALENDAR_DATE week_ago = world().current_date;
    week_ago.subtract_days(7);
    EXPECT_TRUE(dialog->choices().box_scores.first_date.same_day(week_ago));
    struct CASE {
        int row;
        intptr_t code;
        const char *typed;
        int32_t days;
    };
    // Both ends of the range matter: 5000 is kept, while 5001 becomes 0 and is not cut down to
    // 5000. Text that is no number also gives 0. Each case uses its own row and code, so a count
    // stored in the wrong field shows up in the checks below.
    for (const CASE &one : {CASE{1, LEAGUE_FILES_BOX_SCORE_DAYS, "abc", 0}, CASE{2, LEAGUE_FILES_GAME_LOG_DAYS, "-1", 0},
                            CASE{3, LEAGUE_FILES_REPLAY_DAYS, "5001", 0}, CASE{4, LEAGUE_FILES_MESSAGE_DAYS, "5000", 5000}}) {
        WM_TEXT_EDIT *edit = day_edit(dialog, one.row);
        ASSERT_NE(edit, nullptr);
        edit->set_text(one.typed);
        call(dialog, one.code, edit);
        EXPECT_STREQ(edit->get_text(), one.typed);   // until Create Files writes the count back
    }
    EXPECT_EQ(dialog->choices().box_scores.days, 0);
    EXPECT_EQ(dialog->choices().game_logs.days, 0);
    EXPECT_EQ(dialog->choices().replays.days, 0);
    EXPECT_EQ(dialog->choices().messages.days, 5000);
    // Creating the files replaces the typed text with the stored count, so row 1 changes from
    // "abc" to "0".
    dialog->create_files_step();
    EXPECT_STREQ(day_edit(dialog, 1)->get_text(), "0");
}

TEST_F(LeagueFilesUploadDialogTest, SelectRowsOnlyWithTwoLeaguesOrMore)
{
    LEAGUE_FILES_UPLOAD_DIALOG *single = open_files();
    EXPECT_EQ(single->leagues_grid()->get_row_count(), 2);   // header and the league
    close_dialog(single);

    add_leagues(1);
    LEAGUE_FILES_UPLOAD_DIALOG *dialog = open_files();
    // A header, two leagues and two select rows make 5. With one league the select rows are left
    // out, which gives the 2 above.
    EXPECT_EQ(dialog->leagues_grid()->get_row_count(), 5);
    // The code is a base plus the number of the column to clear. Offset 1 is league news, so the
    // team news boxes in the same rows must stay checked.
    EXPECT_EQ(call(dialog, LEAGUE_FILES_NONE + 1), PMC_NOTHING);
    for (const auto &entry : dialog->choices().entries) {
        EXPECT_FALSE(entry->league_news_box->is_checked());
        EXPECT_TRUE(entry->team_news_box->is_checked());
    }
    call(dialog, LEAGUE_FILES_ALL + 1);
    for (const auto &entry : dialog->choices().entries)
        EXPECT_TRUE(entry->league_news_box->is_checked());
}

TEST_F(LeagueFilesUploadDialogTest, SettingsSavedForThreeLeaguesAreIgnoredWithFour)
{
    add_leagues(2);
    LEAGUE_FILES_UPLOAD_DIALOG *dialog = open_files();
    // Offset 2 is the player history column. One cleared column and one typed count together show
    // that both kinds of choice reach the file.
    call(dialog, LEAGUE_FILES_NONE + 2);
    WM_TEXT_EDIT *edit = day_edit(dialog, 2);
    edit->set_text("30");
    call(dialog, LEAGUE_FILES_GAME_LOG_DAYS, edit);
    EXPECT_EQ(call(dialog, LEAGUE_FILES_CLOSE), PMC_REMOVE_FROM_DIALOG_STACK);
    close_dialog(dialog);   // a mode 0 dialog saves as it goes

    LEAGUE_FILES_UPLOAD_DIALOG *again = open_files();
    // The count must come back in the choices as well as in the edit, since the two are filled
    // separately from what the user sees.
    EXPECT_EQ(again->choices().game_logs.days, 30);
    EXPECT_STREQ(day_edit(again, 2)->get_text(), "30");
    EXPECT_FALSE(again->choices().entries[0]->player_history_box->is_checked());
    close_dialog(again);

    add_leagues(1);   // now four: the file is ignored
    world().leagues.get(3)->league_id = 9;
    LEAGUE_FILES_UPLOAD_DIALOG *four = open_files();
    // Nothing of the three-league file may leak in: the count is the default again instead of 30,
    // and player history is checked in every row although it was saved cleared.
    EXPECT_EQ(four->choices().game_logs.days, LEAGUE_FILES_DAYS_DEFAULT);
    for (const auto &entry : four->choices().entries)
        EXPECT_TRUE(entry->player_history_box->is_checked());
}

TEST_F(LeagueFilesUploadDialogTest, SettingsModesCancelLeavesTheFileAlone)
{
    LEAGUE_FILES_UPLOAD_DIALOG *dialog = open_files(LEAGUE_FILES_SETTINGS);
    // Settings mode has no archive button at all, so the pointer is null here and must not be used
    // without a check.
    EXPECT_EQ(dialog->archive_button(), nullptr);
    WM_TEXT_EDIT *edit = day_edit(dialog, 1);
    edit->set_text("99");
    call(dialog, LEAGUE_FILES_BOX_SCORE_DAYS, edit);
    EXPECT_EQ(call(dialog, LEAGUE_FILES_CANCEL), PMC_REMOVE_FROM_DIALOG_STACK);
    close_dialog(dialog);
    // Unlike the interactive dialog, this one keeps a typed count in memory until it is saved. Had
    // the edit's code written the file, it would exist here despite the cancel.
    EXPECT_FALSE(database.settings_folder->file_exists(LEAGUE_FILES_UPLOAD_SETTINGS_NAME));

    // The same entry is made again and only the closing code differs, so a stored 99 can come from
    // nothing but Save settings.
    LEAGUE_FILES_UPLOAD_DIALOG *saving = open_files(LEAGUE_FILES_SETTINGS);
    edit = day_edit(saving, 1);
    edit->set_text("99");
    call(saving, LEAGUE_FILES_BOX_SCORE_DAYS, edit);
    EXPECT_EQ(call(saving, LEAGUE_FILES_SAVE_SETTINGS), PMC_REMOVE_FROM_DIALOG_STACK);
    LEAGUE_FILES_UPLOAD_SETTINGS stored;
    // The load is given the number of leagues, 1 here, and has to match the count the file was
    // saved for.
    ASSERT_TRUE(stored.load(*database.settings_folder, 1));
    EXPECT_EQ(stored.box_score_days, 99);
}

TEST_F(LeagueFilesUploadDialogTest, CreateFilesSavesTheLeagueOnceAndEnablesTheArchive)
{
    LEAGUE_FILES_UPLOAD_DIALOG *dialog = open_files();
    EXPECT_FALSE(dialog->archive_button()->is_enabled());
    EXPECT_FALSE(dialog->upload_button()->is_enabled());
    EXPECT_TRUE(dialog->create_files_step());
    EXPECT_TRUE(dialog->has_saved_league());
    EXPECT_STREQ(dialog->status_text(), "Files have been created. Click on 'Create Archive'.");
    EXPECT_GT(dialog->choices().listed_files, 0);
    EXPECT_TRUE(dialog->archive_button()->is_enabled());
    // Deleting the saved world file makes a second save visible: if Create Files saved the league
    // again, world.dat would be back after the call.
    const fs::path world_file = database.league_folder->native_path("world.dat");
    ASSERT_TRUE(fs::exists(world_file));
    fs::remove(world_file);
    EXPECT_TRUE(call(dialog, LEAGUE_FILES_CREATE) == PMC_NOTHING);
    EXPECT_FALSE(fs::exists(world_file));   // not saved a second time
}

TEST_F(LeagueFilesUploadDialogTest, TheUploadRefusesMissingLoginDataWithoutConnecting)
{
    // An unattended dialog checks the login data inside start_upload itself; an interactive one
    // would only get to it some frames later.
    LEAGUE_FILES_UPLOAD_DIALOG *dialog = open_files(LEAGUE_FILES_UNATTENDED);
    // This is a reference into the world, so the cases below change the account after the dialog
    // was opened, and each attempt must read it afresh.
    FTP_SETTINGS &account = world().league_file_upload;
    account.host = "127.0.0.1";
    account.user_name = "user";
    struct CASE {
        const char *host, *user;
        int32_t port;
        const char *text;
    };
    // Each case spoils one field and leaves the other two usable, so the message names exactly
    // that field. Port 0 counts as invalid.
    for (const CASE &one :
         {CASE{"", "user", 21, "Please enter a host name first."}, CASE{"127.0.0.1", "", 21, "Please enter the FTP user name first."},
          CASE{"127.0.0.1", "user", 0, "Please enter a valid FTP port first."}}) {
        account.host = one.host;
        account.user_name = one.user;
        account.port = one.port;
        // The boxes pile up over the test, so they are cleared to make the size of 1 hold for each
        // case.
        online_dialog_boxes().clear();
        EXPECT_FALSE(dialog->start_upload());
        EXPECT_FALSE(dialog->has_ftp_client());
        ASSERT_EQ(online_dialog_boxes().size(), 1u);
        EXPECT_EQ(online_dialog_boxes()[0].title, "Cannot start FTP Upload");
        EXPECT_EQ(online_dialog_boxes()[0].text,
                  std::string(one.text) + " You'll find the FTP options in the Game Setup screen.");
        // The status is reset to a single space, not to an empty text.
        EXPECT_STREQ(dialog->status_text(), " ");
    }
}

TEST_F(LeagueFilesUploadDialogTest, AnInteractiveUploadWaitsTwoFramesBeforeConnecting)
{
    // The empty host makes the delayed attempt end in a refusal, so the wait can be tested with no
    // server at all.
    world().league_file_upload.host = "";
    LEAGUE_FILES_UPLOAD_DIALOG *dialog = open_files();
    // False does not mean a failure here: the upload has only been scheduled, which step 1 shows,
    // and no box has appeared yet.
    EXPECT_FALSE(dialog->start_upload());
    EXPECT_EQ(dialog->upload_step(), 1);
    EXPECT_TRUE(online_dialog_boxes().empty());
    frames(1);
    EXPECT_STREQ(dialog->status_text(), "Please wait, connecting to server...");
    // After these frames the attempt has been made and refused, and the step is back at 0, so no
    // further attempt is pending.
    frames(3);
    EXPECT_EQ(dialog->upload_step(), 0);
    ASSERT_FALSE(online_dialog_boxes().empty());
    EXPECT_EQ(online_dialog_boxes().back().title, "Cannot start FTP Upload");
}

TEST_F(LeagueFilesUploadDialogTest, TheTimeStampNeedsTheArchive)
{
    LEAGUE_FILES_UPLOAD_DIALOG *dialog = open_files();
    call(dialog, LEAGUE_FILES_LOG_DATE);
    EXPECT_TRUE(box_shown("Could not save timestamp", "Attention: KVRN could not save the league file creation date "
                                                      "& time because the league file does not exist!"));
    EXPECT_STREQ(dialog->status_text(), "Could not save league file timestamp!");
    // The time stamp is taken from the archive file, so both steps have to run before the same
    // code can succeed.
    ASSERT_TRUE(dialog->create_files_step());
    ASSERT_TRUE(dialog->create_archive_step());
    call(dialog, LEAGUE_FILES_LOG_DATE);
    EXPECT_STREQ(dialog->status_text(), "League file timestamp saved.");
    int32_t version = 0;
    uint32_t archive_time = 0;
    ASSERT_TRUE(read_league_file_version_info(&version, *database.settings_folder, &archive_time));
    EXPECT_EQ(version, -1);
    FILE_INFO info;
    ASSERT_TRUE(dialog->choices().archive_folder.get_file_info(dialog->choices().archive_name.c_str(), &info));
    // The stored value is the archive's own file time, not the moment of the click. It is widened
    // to 64 bits to compare it with the signed file time.
    EXPECT_EQ(int64_t(archive_time), info.time);
}

TEST_F(LeagueFilesUploadDialogTest, TheUnattendedRunUploadsTheArchiveTheServerKeeps)
{
    FTP_TEST_SERVER server;
    std::string area;
    // The account has to point at the loopback server before any upload step runs, and the area
    // name is needed later to find the file on disk.
    if (!use_test_server(&server, &area))
        GTEST_SKIP() << "no test FTP server (scripts/services start)";
    LEAGUE_FILES_UPLOAD_DIALOG *dialog = open_files(LEAGUE_FILES_UNATTENDED);
    ASSERT_TRUE(dialog->create_files_step());
    ASSERT_TRUE(dialog->create_archive_step());
    ASSERT_TRUE(dialog->start_upload());
    ASSERT_TRUE(dialog->finish_upload()) << dialog->status_text();
    EXPECT_STREQ(dialog->status_text(), "Archive file has been uploaded. Timestamp saved.");
    // A finished upload gives up its client, whereas a failed connection keeps it, as the end of
    // this test shows.
    EXPECT_FALSE(dialog->has_ftp_client());
    const std::string name = dialog->choices().archive_name.c_str();
    const std::string local = dialog->choices().archive_folder.native_path(name.c_str());
    EXPECT_EQ(file_bytes(server.root + "/" + area + "/files/" + name), file_bytes(local));
    // Two empty results would also compare equal above, so the local archive must have content for
    // that check to mean anything.
    EXPECT_FALSE(file_bytes(local).empty());

    // The archive gone from the folder: no transfer.
    fs::remove(local);
    EXPECT_FALSE(dialog->start_upload());
    EXPECT_STREQ(dialog->status_text(), "Error: could not open source file");
    // The failed attempt is stopped first, so that the next one has to log in again and meets the
    // wrong password.
    dialog->stop_upload();
    world().league_file_upload.password = "wrong";
    online_dialog_boxes().clear();
    EXPECT_FALSE(dialog->start_upload());
    EXPECT_TRUE(box_shown("Error", "Could not connect to FTP server!"));
    EXPECT_TRUE(dialog->has_ftp_client());   // kept until the next attempt
    fs::remove_all(server.root + "/" + area);
}

}  // namespace
