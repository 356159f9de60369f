// database_save_progress_test.cpp - a league save shown in the progress
// dialog on a headless screen: one step for each record file, in the order
// the files are written, the dialog still showing the file whose write
// failed when the error box comes, and closed once the save ends.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "support/game_dialog_fixture.h"
#include "support/league_fixture.h"
#include "support/saved_league.h"
#include "support/scoped_record_versions.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/image_cache.h"
#include "utilities/program_log.h"

namespace {

// What the dialog showed when each error box came.
std::vector<std::pair<std::string, int32_t>> shown_at_error;
std::vector<int32_t> step_counts_at_error;

void record_the_dialog(MESSAGE_BOX_KIND, const char *, const char *, const char *)
{
    const KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    shown_at_error.emplace_back(dialog ? dialog->get_hint() : "(no dialog)", dialog ? dialog->get_position() : -1);
    step_counts_at_error.push_back(dialog ? dialog->get_steps() : -1);
}

int answer_by_default(const MSGBOX_REQUEST &request)
{
    return msgbox_default_answer(request.kind);
}

class DatabaseSaveProgressTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        show_default_skin_on_screen(640, 400);
        install_game_progress_dialog();
        app_state.config.load(app_settings_folder());
        memory.move_saved_games();
        league.league_folder = std::make_unique<FOLDER>();
        ASSERT_TRUE(league.league_folder->set_path("$SAVEDGAMES/Fixture.lg", true));
        saved_database = app_state.database;
        app_state.database = &league;
        league_fixture::fill_league(league);
        ASSERT_TRUE(league.set_up_league_folders());
        league.initialized = 1;
        shown_at_error.clear();
        step_counts_at_error.clear();
        set_msgbox_presenter(answer_by_default);
        set_message_box_presenter(record_the_dialog);
    }
    void TearDown() override
    {
        disarm_file_fault_seam();
        close_progress_bar_dialog();
        set_msgbox_presenter(nullptr);
        set_message_box_presenter(nullptr);
        league.initialized = 0;
        app_state.database = saved_database;
        WIDGET_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    SCOPED_RECORD_VERSIONS versions;
    saved_league::SAVED_GAMES_IN_MEMORY memory;
    DATABASE league{"Fixture.lg"};

private:
    DATABASE *saved_database = nullptr;
};

}   // namespace

TEST_F(DatabaseSaveProgressTest, EachRecordFileIsAStepAndAFailedOneIsStillShown)
{
    ASSERT_TRUE(league.save_database(false));
    EXPECT_FALSE(is_progress_bar_dialog_open());
    EXPECT_TRUE(shown_at_error.empty());

    // Each file call of the save failing in turn: the error box of a
    // failed record file comes while the dialog shows that file.
    count_file_calls();
    ASSERT_TRUE(league.save_database(false));
    disarm_file_fault_seam();
    const int64_t calls = file_calls_counted();
    std::vector<std::pair<std::string, int32_t>> steps;
    for (int64_t call = 1; call <= calls; ++call) {
        shown_at_error.clear();
        fail_file_call(call);
        const bool saved = league.save_database(false);
        disarm_file_fault_seam();
        EXPECT_FALSE(is_progress_bar_dialog_open()) << "call " << call;
        if (saved || shown_at_error.empty())
            continue;
        // Later saves make a few calls more before their files (the last
        // save's files go to "auto-save"), so a step may come twice.
        if (std::find(steps.begin(), steps.end(), shown_at_error.front()) == steps.end())
            steps.push_back(shown_at_error.front());
    }
    // The players' writer steps once more for each of its two files.
    const std::vector<std::pair<std::string, int32_t>> expected = {
        {"Saving names", 1},     {"Saving players", 4},        {"Saving coaches", 5},
        {"Saving teams", 6},     {"Saving weather", 7},        {"Saving ballparks", 8},
        {"Saving leagues", 9},   {"Saving scouting sets", 10}, {"Saving contract offers", 11},
        {"Saving trades", 12},   {"Saving messages", 13},      {"Saving managers", 14},
        {"Saving faces", 15},    {"Saving storylines", 16},
    };
    // Before the first file the dialog shows its opening text; the games
    // in progress and the commit come under the last step.
    ASSERT_GE(steps.size(), expected.size());
    std::vector<std::pair<std::string, int32_t>> record_steps;
    for (const auto &step : steps)
        if (step.second >= 1)
            record_steps.push_back(step);
    EXPECT_EQ(record_steps, expected);
    for (const auto &step : steps)
        if (step.second < 1) {
            EXPECT_EQ(step.first, "Initializing");
        }
    // The record files, news, closing the league and the close.
    for (const int32_t count : step_counts_at_error)
        EXPECT_EQ(count, 19);
}
