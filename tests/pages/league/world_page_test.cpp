// world_page_test.cpp - the world page: its link and tab clicks, the order
// of the league list with its summaries, the nation counts and sorts, and
// the map menu's exports.
#include "pages/league/world_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/nation.h"
#include "pages/league/league_home_page.h"
#include "pages/page_factory.h"
#include "platform/headless/headless_backend.h"
#include "platform/folder.h"
#include "support/report_templates.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Fixture for the world page on the headless backend. It adds three nations to the editor world,
// and show() puts a page in the content area and runs frames, so that a test can call handle_page
// directly and read the result from the page, the world or the screen tree.
class WorldPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base must be set up first, since the world used below comes from it. TearDown runs
        // the other way round and leaves the base for last.
        WorldEditorTest::SetUp();
        world().current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        app_state.current_league_id = 3;
        install_league_pages();
        // The starting order, Cuba, Aruba, Japan, is sorted neither by name nor by population, so
        // a sort on either column has to move something.
        const struct {
            const char *name, *abbreviation;
            int32_t population;
        } nations[] = {{"Cuba", "CUB", 11000000}, {"Aruba", "ARU", 100000}, {"Japan", "JPN", 125000000}};
        for (const auto &n : nations) {
            auto nation = std::make_unique<NATION>();
            nation->name.set(n.name);
            nation->short_name.set(n.name);
            nation->abbreviation.set(n.abbreviation);
            nation->population = n.population;
            nation->id = world().nations.count() + 1;
            world().nations.add(std::move(nation));
        }
    }
    void TearDown() override
    {
        // Page constructors are registered outside the fixture object, so these two are cleared by
        // hand and do not stay for the next test.
        register_page_constructor(WORLD_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // Returns the page found in the area after the frames, not the one just made, so a null result
    // means that the area does not hold a world page.
    WORLD_PAGE *show(int32_t tab)
    {
        auto *page = new WORLD_PAGE(manager, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return current();
    }
    WORLD_PAGE *current() { return dynamic_cast<WORLD_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // Reads the world's own list, not the page's, because a sort on the page reorders that list.
    // The result looks like "JPN CUB ARU".
    std::string nation_order() const
    {
        std::string order;
        for (int32_t i = 0; i < database->world->nations.count(); ++i)
            order += std::string(i ? " " : "") + database->world->nations.get(i)->abbreviation.c_str();
        return order;
    }
};

TEST_F(WorldPageTest, TheLinkCarriesTheTabAndATabClickMakesANewPage)
{
    WORLD_PAGE *page = show(WORLD_TAB_NATIONS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->page_title, "Explore World");
    PAGE_LINK link;
    link.page_id = WORLD_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // This page is never installed in the manager, so the test owns it and deletes it.
    std::unique_ptr<WM_PAGE_BASE> made(create_page_from_link(manager, link));
    auto *read = dynamic_cast<WORLD_PAGE *>(made.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->tab, WORLD_TAB_NATIONS);
    // The link brings back the tab but no sort choice, and the new page still counts as equal to
    // the one on show.
    EXPECT_EQ(read->sort_key, WORLD_NO_SORT_KEY);
    EXPECT_TRUE(read->equal_values(page));
    // A click that comes from the panel frame is a tab click and asks for new pages, while the
    // sort commands below only ask for a rebuild.
    EXPECT_EQ(page->handle_page(page->panel_frame, 0, 0), PMC_INSTALL_PAGES);
}

TEST_F(WorldPageTest, TopLeaguesComeFirstEachWithItsMinors)
{
    LEAGUE *minor_a = add_league(7, "Gamma League", "GL", 1, 1);
    LEAGUE *minor_b = add_league(8, "Delta Rookie League", "DL", 1, 1);
    minor_a->league_level = LEAGUE_LEVEL_TRIPLE_A;
    minor_b->league_level = LEAGUE_LEVEL_ROOKIE;
    // Both minors belong to league 5, the Beta League, so they must be listed right after it and
    // before the Alpha League, which has the lower rating.
    minor_a->parent_league_id = minor_b->parent_league_id = 5;
    database->get_league(3)->avg_rating_overall = 40;
    database->get_league(5)->avg_rating_overall = 60;   // the stronger major league first
    WORLD_PAGE *page = show(WORLD_TAB_HOME);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->listed_leagues, "Beta League, Gamma League, Delta Rookie League, Alpha League");
    EXPECT_EQ(page->page_title, "Game Home Screen");
    const std::string tree = screen_tree_lines("t", page->panel_frame);
    // The brackets hold the parent's abbreviation, BL, and not the minor's own GL. The level AAA
    // is added for Triple-A, while the rookie league shows no level.
    EXPECT_NE(tree.find("Gamma League (BL, AAA)"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Delta Rookie League (BL)"), std::string::npos) << tree;
    EXPECT_NE(tree.find("The league is in pre-season mode."), std::string::npos);
}

TEST_F(WorldPageTest, ABoxShowsTodayEventsAndNarrowsWhenTheListScrolls)
{
    CALENDAR_DATE today = world().current_date;
    world().add_league_event(today, 5, 3, "Opening Day");
    // Each date is a copy, so moving it leaves today as it is. The events fall on March 13, March
    // 10 and March 9, and only the last must be left out.
    CALENDAR_DATE later = today;
    later.add_days(3);
    world().add_league_event(later, 6, 3, "Rivalry weekend");
    CALENDAR_DATE earlier = today;
    earlier.subtract_days(1);
    world().add_league_event(earlier, 6, 3, "Gone by");
    WORLD_PAGE *page = show(WORLD_TAB_HOME);
    ASSERT_NE(page, nullptr);
    const std::string tree = screen_tree_lines("t", page->panel_frame);
    EXPECT_NE(tree.find("Today: Opening Day"), std::string::npos) << tree;
    EXPECT_NE(tree.find(": Rivalry weekend"), std::string::npos);
    EXPECT_EQ(tree.find("Gone by"), std::string::npos);
    // Kept as a plain number because the second show() replaces this page.
    const int wide = page->summary_width;
    // Six more leagues make the list long enough to scroll, and each box then gives up 16 of its
    // width.
    for (int32_t id = 20; id < 26; ++id)
        add_league(id, ("League " + std::to_string(id)).c_str(), "LX", 1, 1);
    page = show(WORLD_TAB_HOME);
    EXPECT_EQ(page->summary_width, wide - 16);
}

TEST_F(WorldPageTest, NationsCountAndSortByEachColumn)
{
    NATION *cuba = world().nations.get(0);
    database->get_league(3)->nation_id = cuba->id;
    TEAM *team = database->teams.get(0);
    team->nation_id = cuba->id;
    for (int k = 0; k < 3; ++k) {
        PLAYER *player = add_roster_player(*database, team, "Al", "Cubano", 3);
        player->nation_id = cuba->id;
        // Only the third player is retired, and retired players are not counted, so Cuba ends with
        // two.
        player->retired = k == 2;
    }
    WORLD_PAGE *page = show(WORLD_TAB_NATIONS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(cuba->league_count, 1);
    EXPECT_EQ(cuba->team_count, 1);
    EXPECT_EQ(cuba->player_count, 2);
    // Each page starts a column's first choice with names A to Z and
    // numbers largest first; the same column again reverses it. The list
    // keeps its order from page to page.
    const struct {
        // In the column of command 16 Cuba leads and the other two tie. Tied nations keep the
        // order they had: after "JPN CUB ARU" the first click gives "CUB JPN ARU" and the second
        // "JPN ARU CUB", with Japan before Aruba both times.
        bool new_page;
        int32_t command;
        const char *order;
    } clicks[] = {{false, 13, "JPN CUB ARU"}, {false, 13, "ARU CUB JPN"}, {true, 10, "ARU CUB JPN"},
                  {false, 10, "JPN CUB ARU"}, {true, 16, "CUB JPN ARU"}, {false, 16, "JPN ARU CUB"}};
    for (const auto &click : clicks) {
        SCOPED_TRACE(click.command);
        if (click.new_page)
            show(WORLD_TAB_NATIONS);
        // The order is compared right after the call, with no frame between, so the sort has to be
        // done inside handle_page.
        EXPECT_EQ(current()->handle_page(nullptr, click.command, 0), PMC_REBUILD_PAGE);
        EXPECT_EQ(nation_order(), click.order);
    }
    const std::string tree = screen_tree_lines("t", current()->panel_frame);
    EXPECT_NE(tree.find("125,000,000"), std::string::npos);
}

TEST_F(WorldPageTest, TheMapItemsExportByTheirScopeAndOpenTheFile)
{
    REPORT_TEMPLATES_SCOPE templates;
    report_templates::install_shipped_templates();
    const std::string html = home.path() + "/html";
    // The folder must be on disk first, because set_from_existing_path is asked to take an
    // existing path.
    std::filesystem::create_directories(html);
    FOLDER root;
    ASSERT_TRUE(root.set_from_existing_path(html.c_str()));
    set_custom_folder_root("$HTML", root);
    app_state.current_team_id = database->teams.get(0)->team_id;
    WORLD_PAGE *page = show(WORLD_TAB_HOME);
    ASSERT_NE(page, nullptr);
    for (int32_t item = 100; item <= 107; ++item) {
        SCOPED_TRACE(item);
        // The backend's list of opened addresses grows through the loop, so each item is measured
        // against the count just before it. The ASSERT on the new count also makes sure that
        // back() has an entry to read.
        const size_t opened = headless->opened_addresses().size();
        EXPECT_EQ(page->handle_page(nullptr, item, 0), PMC_NOTHING);
        ASSERT_EQ(headless->opened_addresses().size(), opened + 1);
        EXPECT_NE(headless->opened_addresses().back().find(".kml"), std::string::npos);
    }
    // A team that does not exist exports nothing and opens nothing.
    app_state.current_team_id = 999;
    // Items 104 and 105 depend on the current team and leave the count as it was. Item 106 does
    // not, so it still opens one file with the same bad team id.
    const size_t opened = headless->opened_addresses().size();
    page->handle_page(nullptr, 104, 0);
    page->handle_page(nullptr, 105, 0);
    EXPECT_EQ(headless->opened_addresses().size(), opened);
    page->handle_page(nullptr, 106, 0);
    EXPECT_EQ(headless->opened_addresses().size(), opened + 1);
}

}  // namespace
