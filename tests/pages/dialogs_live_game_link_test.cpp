// dialogs_live_game_link_test.cpp - the live game installer fills the
// dialogs' link, which brings up the game page on the scheduled game at the
// view asked for.
#include "pages/dialogs_live_game_link.h"

#include <gtest/gtest.h>

#include "dialogs/links/live_game.h"
#include "engine/links/live_game.h"
#include "live_game/game_page_fixture.h"
#include "pages/live_game/live_game_links.h"

TEST_F(GamePageTest, TheDialogsLinkOpensTheGamePageAtTheViewAsked)
{
    install_live_game_links();
    for (int32_t view : {int32_t{LIVE_GAME_OPTIONS_VIEW}, int32_t{GAME_VIEW_BROADCAST}}) {
        SCOPED_TRACE(view);
        ASSERT_TRUE(dialogs_live_game_link().open_game_page(game, view));
        manager->install_area_pages(AREA_LIVE_GAME);
        frames();
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->view_id, view);
        ASSERT_NE(page()->game, nullptr);
        EXPECT_EQ(page()->game->scheduled_game, game);
        EXPECT_FALSE(manager->areas[AREA_CONTENT].root->visible);
    }
    EXPECT_TRUE(shown_boxes().empty());
    reset_dialogs_live_game_link();
    set_live_game_link(LIVE_GAME_LINK());
}
