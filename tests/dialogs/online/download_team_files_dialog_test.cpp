// download_team_files_dialog_test.cpp - the FTP team-file dialog over a
// scripted run: the start delay as frames show it, one team per frame,
// the cells a run leaves (the team dates coloured), an empty league and
// the stop.
#include "dialogs/online/download_team_files_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/teams/team.h"
#include "support/dialog_league_fixture.h"
#include "support/scripted_team_file_run.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

namespace {

// These count the cells of a row in DOWNLOAD_LEAGUE_FILES. They don't fit
// ZEFT_DOWNLOAD_TEAM_FILES, whose extra "Uploaded by" column moves the same cells one to the
// right.
constexpr int TEAM_DATE_COLUMN = 5, IMPORT_COLUMN = 4, DOWNLOAD_COLUMN = 3;

class DownloadTeamFilesDialogTest : public DialogLeagueTest {
protected:
    // A dialog still on the stack must go before the base class takes its fixture down. The
    // pointer stays null in a test that never calls open_dialog().
    void TearDown() override
    {
        if (dialog && is_on_dialog_stack(dialog))
            remove_dialog_from_screen(page->area_root(), dialog, true);
        DialogLeagueTest::TearDown();
    }
    // The dialog over a scripted run; teams AWY (1), HOM (2), THR (3).
    void open_dialog()
    {
        // The dialog takes ownership of the run, so the raw pointer kept in run is good just as
        // long as the dialog lives.
        auto made = std::make_unique<SCRIPTED_TEAM_FILE_RUN>(&database, TEAM_FILE_RUN_SHOWN);
        run = made.get();
        // Outcomes are keyed by team id. The second number ends up in the import cell: 0 shows as
        // "OK" and 7 as "Error 7".
        run->outcomes[1] = {TEAM_FILE_LOADED, 0};
        run->outcomes[2] = {TEAM_FILE_LOADED, 7};
        run->outcomes[3] = {TEAM_FILE_NOT_FOUND, -1};
        dialog = open(new DOWNLOAD_LEAGUE_FILES(std::move(made)));
    }
    // Calls the handler directly, so its return code comes back to the test and isn't acted on by
    // the page. After a stop the dialog can still be read.
    int press(intptr_t value)
    {
        const int code = TEAM_FILES_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), value);
        return code;
    }
    void one_frame() { frames(1); }

    DOWNLOAD_LEAGUE_FILES *dialog = nullptr;
    SCRIPTED_TEAM_FILE_RUN *run = nullptr;
};

// Counted in frames after the press: 1 shows the status text, 2 waits, 3 opens the connection, 4
// names the first file and 5 processes the first team.
TEST_F(DownloadTeamFilesDialogTest, StartConnectsTwoFramesAfterSayingSoThenOneTeamAFrame)
{
    open_dialog();
    // The header row and three teams.
    ASSERT_EQ(dialog->grid_control()->get_row_count(), 4);
    EXPECT_STREQ(dialog->cell_text(0, 0), "Team");
    EXPECT_STREQ(dialog->cell_text(1, 0), "AWY Club, EL");
    EXPECT_STREQ(dialog->cell_text(1, 2), "");   // no local file date yet
    press(DOWNLOAD_LEAGUE_FILES_START);
    one_frame();
    EXPECT_STREQ(dialog->status_line()->get_text(), "Connecting to server...");
    EXPECT_EQ(run->opened, 0);
    one_frame();
    EXPECT_EQ(run->opened, 0);
    one_frame();
    EXPECT_EQ(run->opened, 1);
    EXPECT_EQ(run->processed, 0);
    one_frame();   // index -1
    EXPECT_STREQ(dialog->status_line()->get_text(), "Loading team_1.kvrn...");
    one_frame();
    EXPECT_EQ(run->processed, 1);
    // One team is done by now, so these four frames cover teams 2 and 3 and the closing status.
    frames(4);
    EXPECT_EQ(run->processed, 3);
    EXPECT_STREQ(dialog->status_line()->get_text(), "FTP download complete.");
    EXPECT_STREQ(dialog->cell_text(1, DOWNLOAD_COLUMN), "Loaded");
    EXPECT_STREQ(dialog->cell_text(1, IMPORT_COLUMN), "OK");
    EXPECT_STREQ(dialog->cell_text(2, IMPORT_COLUMN), "Error 7");
    EXPECT_STREQ(dialog->cell_text(3, DOWNLOAD_COLUMN), "Not found");
    EXPECT_STREQ(dialog->error_line()->get_text(), "File not found");
}

// The team dates are set before open_dialog(), so that the grid is built from them.
TEST_F(DownloadTeamFilesDialogTest, TeamDatesAreRedBeforeTodayGreenFromTodayAndNoneIsRed)
{
    CALENDAR_DATE yesterday = world().current_date;
    yesterday.subtract_days(1);
    team(1).team_file_date = yesterday;
    team(2).team_file_date = world().current_date;
    team(3).team_file_date = CALENDAR_DATE();
    open_dialog();
    EXPECT_EQ(dialog->cell_colour(1, TEAM_DATE_COLUMN), TEAM_DATE_OLD_COLOUR);
    EXPECT_EQ(dialog->cell_colour(2, TEAM_DATE_COLUMN), TEAM_DATE_CURRENT_COLOUR);
    EXPECT_STREQ(dialog->cell_text(3, TEAM_DATE_COLUMN), "None");
    EXPECT_EQ(dialog->cell_colour(3, TEAM_DATE_COLUMN), TEAM_DATE_OLD_COLOUR);
}

TEST_F(DownloadTeamFilesDialogTest, AnEmptyLeagueShowsTheHeaderAloneAndRunsNothing)
{
    // A deleted team gets no row, so deleting all three leaves the league empty for the dialog.
    for (int32_t id = 1; id <= 3; ++id)
        team(id).deleted = 1;
    open_dialog();
    EXPECT_EQ(dialog->grid_control()->get_row_count(), 1);
    press(DOWNLOAD_LEAGUE_FILES_START);
    // With teams the connection opens in the third frame, so six frames show that it is not merely
    // late.
    frames(6);
    EXPECT_STREQ(dialog->status_line()->get_text(), "Connecting to server...");
    EXPECT_EQ(run->opened, 0);
    EXPECT_EQ(run->processed, 0);
}

TEST_F(DownloadTeamFilesDialogTest, StopEndsTheRunAndClosesTheDialog)
{
    open_dialog();
    press(DOWNLOAD_LEAGUE_FILES_START);
    // The fourth frame lies after the opening and before the first team is processed, so the stop
    // meets a run under way.
    frames(4);
    ASSERT_TRUE(run->running);
    EXPECT_EQ(press(DOWNLOAD_LEAGUE_FILES_STOP), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_FALSE(run->running);
    EXPECT_STREQ(dialog->status_line()->get_text(), "Download canceled.");
}

}   // namespace

namespace {

TEST_F(DownloadTeamFilesDialogTest, TheServiceTwinAddsTheUploaderColumn)
{
    // Held in a local and not in the fixture's dialog member, so TearDown does not see it and the
    // test has to remove it itself.
    auto *service = open(new ZEFT_DOWNLOAD_TEAM_FILES(TEAM_FILE_RUN_SHOWN));
    const char *expected[] = {"Team", "ID", "Uploaded by", "Local file date/time", "Download", "Import", "Team date"};
    for (int column = 0; column < 7; ++column)
        EXPECT_STREQ(service->cell_text(0, column), expected[column]) << column;
    EXPECT_EQ(service->dialog_id, ZEFT_DOWNLOAD_TEAM_FILES_DIALOG_ID);
    remove_dialog_from_screen(page->area_root(), service, true);
}

}   // namespace
