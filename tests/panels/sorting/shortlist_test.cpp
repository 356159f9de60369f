// shortlist_test.cpp - tagged players are held once each in the order
// tagged, and stay tagged across the player page and history steps while
// any other new page drops them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "panels/sorting/shortlist_pages.h"
#include "support/screen_fixture.h"
#include "support/test_home.h"
#include "ui/game/page_base.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/page_ids.h"

namespace {

// Tags players on a database's shortlist, first by direct calls and then while pages change.
// held() copies the list out so that its order can be compared with plain vectors. For the page
// tests the fixture hooks keep_or_clear_shortlist into page creation, and open() asks for a page
// and then installs it through show(), so the hook has run by the time a test looks at the tags.
std::vector<PLAYER *> held(const DATABASE &database)
{
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < database.get_shortlist().count(); ++i)
        players.push_back(database.get_shortlist().get_as<PLAYER>(i));
    return players;
}

TEST(Shortlist, HeldOnceInTheOrderTagged)
{
    DATABASE database("Tags.lg");
    PLAYER one;
    PLAYER two;
    PLAYER three;
    database.add_to_shortlist(&two);
    database.add_to_shortlist(&two);
    database.add_to_shortlist(nullptr);
    EXPECT_EQ(held(database), (std::vector<PLAYER *>{&two}));
    EXPECT_TRUE(database.is_on_shortlist(&two));
    EXPECT_FALSE(database.is_on_shortlist(&one));

    PTRARRAY listed;
    // `two` is held already and `three` comes twice, so the call may append just `three` and
    // `one`, in that order.
    for (PLAYER *player : {&three, &two, &one, &three})
        listed.add(player);
    database.add_list_to_shortlist(listed);
    EXPECT_EQ(held(database), (std::vector<PLAYER *>{&two, &three, &one}));

    PLAYER absent;
    // Removing a player who was never tagged must leave the others and their order alone.
    database.remove_from_shortlist(&absent);
    EXPECT_EQ(held(database), (std::vector<PLAYER *>{&two, &three, &one}));
    database.remove_from_shortlist(&three);
    EXPECT_EQ(held(database), (std::vector<PLAYER *>{&two, &one}));
    database.clear_shortlist();
    EXPECT_TRUE(held(database).empty());
}

class NUMBERED_PAGE : public PAGE_BASE {
public:
    using PAGE_BASE::PAGE_BASE;
    void create(PAGE_MANAGER *) override {}
};

class ShortlistPages : public SCREEN_TEST {
protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        app_state.database = &database;
        UI_GAME_HOOKS hooks;
        hooks.page_creating = keep_or_clear_shortlist;
        install_ui_game_hooks(hooks);
    }
    // The hooks, the database pointer and the history flag are global; left set, they would reach
    // into the next test after this fixture's database is gone.
    void TearDown() override
    {
        install_ui_game_hooks(UI_GAME_HOOKS{});
        app_state.database = nullptr;
        page_history_navigation = false;
        SCREEN_TEST::TearDown();
    }

    // Installs what the content area was asked for, as the frame after a
    // page's install code does.
    void show(int32_t page_id)
    {
        manager->install_area_page(AREA_CONTENT);
        ASSERT_EQ(manager->get_area_page_id(AREA_CONTENT), page_id);
    }
    void open(int32_t page_id)
    {
        (new NUMBERED_PAGE(manager, page_id))->install_content_page(1);
        show(page_id);
    }

    // `home` is declared before the database, so it is built first and destroyed last.
    TEST_HOME home;
    DATABASE database{"Tags.lg"};
    PLAYER tagged;
};

TEST_F(ShortlistPages, PlayerPageAndHistoryKeepTagsOtherPagesDropThem)
{
    open(TEAM_PAGE_ID);
    // Remembers the team page's place in the history, the target of the step back below.
    const int team_entry = manager->areas[AREA_CONTENT].current;
    database.add_to_shortlist(&tagged);

    open(PLAYER_PAGE_ID);
    EXPECT_TRUE(database.is_on_shortlist(&tagged));

    ASSERT_TRUE(step_page_history(manager, team_entry));
    show(TEAM_PAGE_ID);
    EXPECT_TRUE(database.is_on_shortlist(&tagged));
    EXPECT_FALSE(page_history_navigation);

    // No entry 99 exists. The failed step must leave the flag false, or the team page opened next
    // would pass for a history step and keep its tags.
    EXPECT_FALSE(step_page_history(manager, 99));
    EXPECT_FALSE(page_history_navigation);
    open(TEAM_PAGE_ID);
    EXPECT_FALSE(database.is_on_shortlist(&tagged));
}

}   // namespace
