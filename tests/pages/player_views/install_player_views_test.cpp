// install_player_views_test.cpp - the program's links fill the game page's
// profile views and content panels that this folder owns.
#include "pages/player_views/install_player_views.h"

#include <gtest/gtest.h>

#include "app/app_area_hooks.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/player_views.h"
#include "pages/program_links.h"
#include "support/test_home.h"

// Clears both link tables, runs the program's installer and checks that the entries are filled
// again, then checks that resetting the filters restores their defaults. The tables and settings
// are shared by the whole process, so the test puts the saved tables back at the end.
TEST(InstallPlayerViews, TheProgramsLinksFillEveryEntryThisFolderOwns)
{
    TEST_HOME home;
    // Taken by value: a reference would show the cleared table after the next lines.
    const GAME_PAGE_PLAYER_VIEWS saved_views = game_page_player_views();
    const GAME_PAGE_CONTENT_PANELS saved_panels = game_page_content_panels();
    // Without clearing first, entries left by an earlier test could pass for installed ones.
    set_game_page_player_views(GAME_PAGE_PLAYER_VIEWS());
    set_game_page_content_panels(GAME_PAGE_CONTENT_PANELS());
    install_all_links();
    const GAME_PAGE_PLAYER_VIEWS &views = game_page_player_views();
    EXPECT_NE(views.ratings_summary, nullptr);
    EXPECT_NE(views.contract, nullptr);
    EXPECT_NE(views.show_message, nullptr);
    EXPECT_NE(views.reset_filters, nullptr);
    const GAME_PAGE_CONTENT_PANELS &panels = game_page_content_panels();
    EXPECT_NE(panels.create_message_list_panel, nullptr);
    EXPECT_NE(panels.create_browser_panel, nullptr);
    EXPECT_NE(panels.make_player_report_page, nullptr);

    PLAYER_VIEW_SETTINGS &settings = player_view_settings();
    // Both values differ from the defaults, 1 and 0, so a reset that did nothing would be noticed.
    settings.double_split = 6;
    settings.versus_team = 9;
    reset_player_view_filters();
    EXPECT_EQ(settings.double_split, 1);
    EXPECT_EQ(settings.versus_team, 0);

    set_game_page_player_views(saved_views);
    set_game_page_content_panels(saved_panels);
    reset_app_area_hooks();
}
