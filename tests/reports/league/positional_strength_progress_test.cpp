// positional_strength_progress_test.cpp - the positional strength pages on
// a headless screen: each opens the progress dialog while it computes and
// closes it after, and leaves a dialog that was already open as it was.
#include "reports/league/positional_strength_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/links/reports.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "reports/engine/template_cache.h"
#include "support/game_dialog_fixture.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/image_cache.h"

namespace {

// What the dialog showed while the page scored its players.
std::string hint_while_scoring;
// Kept at namespace level because the scorer is a plain function that cannot reach the test
// object.
int32_t steps_while_scoring = 0;

// Called in place of the real scoring, in the middle of a page's work, so it sees the dialog as it
// is then. With no dialog it records a text and a step count that no expectation accepts.
void record_the_dialog(PTRARRAY *, int32_t, int)
{
    const KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    hint_while_scoring = dialog ? dialog->get_hint() : "(no dialog)";
    steps_while_scoring = dialog ? dialog->get_steps() : -1;
}

class PositionalStrengthProgressTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        show_default_skin_on_screen(640, 400);
        install_game_progress_dialog();
        league.league_folder = std::make_unique<FOLDER>();
        ASSERT_TRUE(league.league_folder->set_path("$SAVEDGAMES/Fixture.lg", true));
        saved_database = app_state.database;
        // The page writers find their league through app_state, so the fixture's own database
        // stands there until TearDown puts the saved one back.
        app_state.database = &league;
        league_fixture::fill_league(league);
        app_state.compress_report_html = false;
        ASSERT_TRUE(league.set_up_league_folders());
        report_templates::install_shipped_templates();
        const PLAYER_SCORES_LINK scores = {record_the_dialog, record_the_dialog};
        install_player_scores_link(&scores);
    }
    void TearDown() override
    {
        reset_player_scores_link();
        // Closes a dialog that a failed ASSERT may have left open in the middle of the test.
        close_progress_bar_dialog();
        clear_templates();
        app_state.database = saved_database;
        WIDGET_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    DATABASE league{"Fixture.lg"};

private:
    DATABASE *saved_database = nullptr;
};

}   // namespace

TEST_F(PositionalStrengthProgressTest, EachPageOpensTheDialogOnlyWhenNoneIsOpen)
{
    for (const auto writer : {make_positional_strength_teams_page, make_positional_strength_positions_page}) {
        // Emptied for each writer, so a page that skips the scorer cannot pass on the text of the
        // page before it.
        hint_while_scoring.clear();
        writer(1);
        EXPECT_EQ(hint_while_scoring, "Compiling Report");
        // The two pages size their own dialog differently: 4 steps for the teams page, 10 for the
        // positions page.
        EXPECT_EQ(steps_while_scoring, writer == make_positional_strength_teams_page ? 4 : 10);
        EXPECT_FALSE(is_progress_bar_dialog_open());

        // Text and step count differ from the pages' own, so a page that replaced or resized the
        // open dialog would be noticed.
        open_progress_bar_dialog("Report run", "Writing the site", 7);
        writer(1);
        EXPECT_EQ(hint_while_scoring, "Writing the site");
        EXPECT_EQ(steps_while_scoring, 7);
        // An ASSERT, because the next line uses the dialog's pointer.
        ASSERT_TRUE(is_progress_bar_dialog_open());
        EXPECT_STREQ(get_progress_bar_dialog()->get_hint(), "Writing the site");
        // Leaves no dialog open, as the next writer's first half expects to open its own.
        close_progress_bar_dialog();
    }
}
