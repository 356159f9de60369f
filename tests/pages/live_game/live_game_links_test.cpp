// live_game_links_test.cpp - the installer fills the live game link's
// members of this screen, which find the shown page, raise its question
// flag and take its play-by-play line back, never below 0.
#include "pages/live_game/live_game_links.h"

#include <gtest/gtest.h>

#include "engine/links/live_game.h"
#include "game_page_fixture.h"

TEST_F(GamePageTest, TheInstalledLinkReachesTheShownPage)
{
    install_live_game_links();
    const LIVE_GAME_LINK &link = live_game_link();
    ASSERT_NE(link.current_game_page, nullptr);
    ASSERT_NE(link.set_question_flag, nullptr);
    ASSERT_NE(link.step_back_pbp_counter, nullptr);

    PAGE_MANAGER *held = app_state.page_manager.release();
    app_state.page_manager.reset(manager);
    EXPECT_EQ(link.current_game_page(), nullptr) << "no page yet";
    show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(link.current_game_page(), shown);

    link.set_question_flag(shown, true);
    EXPECT_EQ(shown->question_open, 1);
    link.set_question_flag(shown, false);
    EXPECT_EQ(shown->question_open, 0);
    shown->pbp_line_index = 2;
    link.step_back_pbp_counter(shown);
    EXPECT_EQ(shown->pbp_line_index, 1);
    link.step_back_pbp_counter(shown);
    link.step_back_pbp_counter(shown);
    EXPECT_EQ(shown->pbp_line_index, 0);

    manager->areas[AREA_LIVE_GAME].root->hide(false, true);
    EXPECT_EQ(link.current_game_page(), nullptr) << "a hidden screen is not shown";
    app_state.page_manager.release();
    app_state.page_manager.reset(held);
    set_live_game_link(LIVE_GAME_LINK());
}
