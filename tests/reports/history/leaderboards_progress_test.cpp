// leaderboards_progress_test.cpp - the leaderboards page on a headless
// screen: it shows the progress dialog while it builds its lists unless one
// is open already, and closes its own on every way out.
#include "reports/history/leaderboards_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "platform/folder.h"
#include "reports/engine/template_cache.h"
#include "reports/history/history_report.h"
#include "support/game_dialog_fixture.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/image_cache.h"
#include "utilities/program_log.h"

namespace {

// What the dialog showed when the page's missing template was reported.
std::string hint_while_writing;

void record_the_dialog(MESSAGE_BOX_KIND, const char *, const char *, const char *)
{
    const KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    hint_while_writing = dialog ? dialog->get_hint() : "(no dialog)";
}

class LeaderboardsProgressTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        show_default_skin_on_screen(640, 400);
        install_game_progress_dialog();
        league.league_folder = std::make_unique<FOLDER>();
        ASSERT_TRUE(league.league_folder->set_path("$SAVEDGAMES/Fixture.lg", true));
        saved_database = app_state.database;
        app_state.database = &league;
        league_fixture::fill_league(league);
        app_state.compress_report_html = false;
        ASSERT_TRUE(league.set_up_league_folders());
        report_templates::install_shipped_templates();
        // Its load fails while the page writes its first table.
        std::filesystem::remove(
            report_templates::user_templates_folder().native_path("history_leaderboard_leaders_table_end.tpl"));
        set_message_box_presenter(record_the_dialog);
    }
    void TearDown() override
    {
        set_message_box_presenter(nullptr);
        close_progress_bar_dialog();
        clear_templates();
        app_state.database = saved_database;
        WIDGET_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    void write_page(int32_t sub_league, int16_t group)
    {
        hint_while_writing.clear();
        clear_templates();
        forget_failed_template_loads();
        make_history_report("", 54, 1, sub_league, -1, -1, -1, group, -1, -1);
    }

    DATABASE league{"Fixture.lg"};

private:
    DATABASE *saved_database = nullptr;
};

}   // namespace

TEST_F(LeaderboardsProgressTest, ThePageOpensTheDialogOnlyWhenNoneIsOpenAndClosesItOnEveryPath)
{
    write_page(0, 0);
    EXPECT_EQ(hint_while_writing, "Building Report");
    EXPECT_FALSE(is_progress_bar_dialog_open());

    write_page(-1, 1);   // team leaderboards without their sub league: nothing written
    EXPECT_EQ(hint_while_writing, "");
    EXPECT_FALSE(is_progress_bar_dialog_open());

    open_progress_bar_dialog("Report run", "Writing the site", 7);
    write_page(0, 2);
    EXPECT_EQ(hint_while_writing, "Writing the site");
    ASSERT_TRUE(is_progress_bar_dialog_open());
    EXPECT_STREQ(get_progress_bar_dialog()->get_hint(), "Writing the site");
}
