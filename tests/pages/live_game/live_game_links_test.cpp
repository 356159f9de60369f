// live_game_links_test.cpp - the installer fills the live game link's
// members of this screen, which find the shown page, raise its question
// flag and take its play-by-play line back, never below 0.
#include "pages/live_game/live_game_links.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/foul_balls.h"
#include "engine/game_replay.h"
#include "engine/links/live_game.h"
#include "game_page_fixture.h"
#include "ui/toolkit/grid.h"

// Each member of the installed link is called on a page of the fixture's manager, which app_state
// holds just for the length of the test. The order matters: the page lookup is tried before a page
// exists, with one shown, and again after its area is hidden.
TEST_F(GamePageTest, TheInstalledLinkReachesTheShownPage)
{
    install_live_game_links();
    const LIVE_GAME_LINK &link = live_game_link();
    ASSERT_NE(link.current_game_page, nullptr);
    ASSERT_NE(link.set_question_flag, nullptr);
    ASSERT_NE(link.step_back_pbp_counter, nullptr);

    // The real owner's pointer is set aside and the fixture's manager is lent to app_state. At the
    // end it is released before the old pointer goes back, since a plain reset would delete a
    // manager that is only on loan.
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
    // From 2 the first step gives 1, and two more give 0 rather than -1.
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
    // An empty link goes back in, so that tests run later in this process do not reach this
    // screen's functions.
    set_live_game_link(LIVE_GAME_LINK());
}

TEST_F(GamePageTest, TheEnginesQuestionShowsThePendingLinesFirst)
{
    install_live_game_links();
    PAGE_MANAGER *held = app_state.page_manager.release();
    app_state.page_manager.reset(manager);
    hold_live_loop = true;
    app_state.local_user.pbp_delay_ms = 0;   // the lines all at once
    GAME *played = show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(played, nullptr);
    GAME_PAGE *shown = page();
    shown->question_open = 0;
    played->automatic = 0;
    played->play_pbp_lines.clear();
    for (const char *text : {"A drive to deep left", "It is caught"}) {
        auto line = std::make_unique<GAME_PBP>();
        line->text.set(text);
        played->play_pbp_lines.add(std::move(line));
    }
    // -1 stands before the first line, so both lines at 0 and 1 are still pending when the
    // question comes.
    shown->pbp_line_index = -1;
    shown->pbp_line_time = 0;
    ask_manager_question(played, "Send the runner?");
    ASSERT_FALSE(shown_boxes().empty());
    EXPECT_EQ(shown_boxes().back().text, "Send the runner?");
    EXPECT_NE(shown->pbp_grid->get_cell_object(1, 0), nullptr) << "both lines shown first";
    EXPECT_EQ(shown->pbp_line_index, 1) << "the counter taken back by one";
    EXPECT_EQ(shown->question_open, 0);
    app_state.page_manager.release();
    app_state.page_manager.reset(held);
    set_live_game_link(LIVE_GAME_LINK());
}
