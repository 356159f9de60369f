// player_messages_view_test.cpp - view 24: the list and the message share
// the holder by rows, a player named nowhere gets no message, a filter
// choice moves to the new list's first message, and coming back keeps the
// one chosen.
#include "pages/player_views/player_messages_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "game_page_fixture.h"
#include "model/world/mail_message.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/install_player_views.h"
#include "panels/message_list/message_list_panel.h"

namespace {

// Shows a roster player's profile on a real game page and checks which mail message the messages
// view selects. The tests post messages into the database, open the page and then drive it with
// the same command numbers its menus send. After a filter choice or a view change the new list
// appears only once frames() has run, so the checks on its panels come after that call. The
// installed views and panels are shared outside the fixture, so they are saved before installing
// and put back before the base class tears down.
class PlayerMessagesTest : public GamePageTest {
protected:
    void SetUp() override
    {
        GamePageTest::SetUp();
        saved_views = game_page_player_views();
        saved_panels = game_page_content_panels();
        install_player_views();
        shown_id = team(HOME_TEAM).roster[14];
    }
    void TearDown() override
    {
        set_game_page_player_views(saved_views);
        set_game_page_content_panels(saved_panels);
        GamePageTest::TearDown();
    }

    // Files a message that names the player in the first slot only and returns the id the database
    // gave it. A later day makes it newer, which decides its place in the list.
    int32_t post(int day, int32_t news_type, int32_t player_id)
    {
        auto made = std::make_unique<MAIL_MESSAGE>();
        made->delivery = 3;
        made->news_type = news_type;
        made->player_ids[0] = player_id;
        made->date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(SEASON), CALENDAR_DAY(day));
        made->set_subject("A subject");
        made->set_body("A body.");
        return database.add_message(std::move(made))->id;
    }
    // Changes the view the way a tab does: the page is rebuilt for the same player, installed, and
    // then run for some frames.
    void come_back(int32_t view)
    {
        page()->rebuild_with_view(view, shown_id);
        manager->install_area_pages(AREA_LIVE_GAME);
        frames();
    }

    int32_t shown_id = 0;
    GAME_PAGE_PLAYER_VIEWS saved_views;
    GAME_PAGE_CONTENT_PANELS saved_panels;
};

}   // namespace

TEST(PlayerMessageLayout, TheListEndsOnAWholeRow)
{
    EXPECT_EQ(message_list_bottom(603), 260);   // (603 - 3) / 2 - 22 = 278, 13 rows
    // (645 - 3) / 2 - 22 = 299, which rounds down to 14 rows of 20.
    EXPECT_EQ(message_list_bottom(645), 280);
}

TEST_F(PlayerMessagesTest, APlayerNamedNowhereGetsNoMessage)
{
    post(10, 0, team(HOME_TEAM).roster[2]);
    show_page(PLAYER_VIEW_MESSAGES, shown_id, true);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->selected_message, -1);
    EXPECT_EQ(page()->message_panel, nullptr);
    EXPECT_NE(dynamic_cast<MESSAGE_LIST_PANEL *>(page()->message_list), nullptr) << "the list shows, empty";
}

TEST_F(PlayerMessagesTest, FiltersPickTheFirstAndComingBackKeepsTheChoice)
{
    const int32_t older_transaction = post(8, 1, shown_id);
    const int32_t general = post(12, 0, shown_id);
    const int32_t newest_transaction = post(14, 1, shown_id);
    show_page(PLAYER_VIEW_MESSAGES, shown_id, true);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->selected_message, newest_transaction) << "the newest first";
    ASSERT_NE(page()->message_panel, nullptr);
    WM_SCREEN_OBJECT *content = page()->frame->content();
    // For a content height of 603 the list is 261 high and the message starts at 262.
    EXPECT_EQ(page()->message_panel->y - content->y, message_list_bottom(content->height) + 2);
    EXPECT_EQ(page()->message_panel->y + page()->message_panel->height, content->y + content->height);
    EXPECT_EQ(page()->message_list->height, message_list_bottom(content->height) + 1);

    page()->handle(nullptr, GAME_COMMAND_OPEN_MESSAGE, older_transaction);
    EXPECT_EQ(page()->selected_message, older_transaction);
    // A marker value: opening a profile afresh sets the team back to 0, so a surviving 15 shows
    // that the page was rebuilt and not started anew.
    player_view_settings().versus_team = 15;
    come_back(1);
    come_back(PLAYER_VIEW_MESSAGES);
    EXPECT_EQ(page()->selected_message, older_transaction) << "kept over another view";
    EXPECT_EQ(player_view_settings().versus_team, 15) << "a tab change is no new profile";

    page()->handle(nullptr, MESSAGE_FILTER_GENERAL_NEWS, 0);
    frames();
    EXPECT_EQ(page()->message_filter, MESSAGE_FILTER_GENERAL_NEWS);
    EXPECT_EQ(page()->selected_message, general) << "the new list's first";
    // The posted messages have the news types 0 and 1, so this filter leaves an empty list, and
    // the selection must fall to -1 instead of keeping the general message.
    page()->handle(nullptr, 2014, 0);
    frames();
    EXPECT_EQ(page()->selected_message, -1) << "contract news: none";
    EXPECT_EQ(page()->message_panel, nullptr);
}
