// league_file_progress_test.cpp - the league file download moves the global
// progress bar in steps of at least 4 percent.
#include "online/http/league_file_progress.h"

#include <gtest/gtest.h>

#include "support/game_dialog_fixture.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/skin.h"

namespace {

class LeagueFileProgressTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        show_default_skin_on_screen(640, 400);
        install_game_progress_dialog();
    }
    void TearDown() override
    {
        close_progress_bar_dialog();
        WIDGET_TEST::TearDown();
        free_current_skin();
    }
};

TEST_F(LeagueFileProgressTest, BarFollowsInStepsOfFour)
{
    reset_league_file_download_progress();
    EXPECT_FALSE(league_file_download_progress(50));   // no dialog: nothing to move
    reset_league_file_download_progress();
    open_progress_bar_dialog("Downloading", "League file");
    struct STEP {
        int32_t percentage;
        int32_t position;
    };
    const STEP steps[] = {{3, 0}, {5, 5}, {8, 5}, {9, 9}, {9, 9}, {100, 100}};
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.percentage);
        EXPECT_FALSE(league_file_download_progress(step.percentage));
        EXPECT_EQ(get_progress_bar_dialog()->get_position(), step.position);
    }
}

}   // namespace
