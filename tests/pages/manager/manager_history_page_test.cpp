// manager_history_page_test.cpp - the manager history page: the seasons
// shown and totalled, the current season's cells, the thresholds of its
// styles, the games-behind text, the transactions newest first, a tab
// click, and its page link.
#include "pages/manager/manager_history_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/leagues/league_trans.h"
#include "model/people/player.h"
#include "model/teams/team_history.h"
#include "app/app_framework.h"
#include "model/world/world.h"
#include "pages/headless/link_defaults.h"
#include "pages/page_factory.h"
#include "pages/program_links.h"
#include "panels/widgets/article_panel.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"

namespace {

// Gives a human manager a career of season rows and transactions, shows his history page and reads
// its grid back as text. Tests add their rows first and call show() afterwards, so that the page
// is built from them.
class ManagerHistoryPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        // The year matters: a row for 2031 is the season in progress, while 2029 and 2030 are
        // finished ones.
        world().current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(2));
        user = add_manager(false);
        user->set_first_name(database.get(), "Ann");
        user->set_last_name(database.get(), "Boss");
        user->league_id = 3;
        register_page_constructor(MANAGER_HISTORY_PAGE_ID, make_manager_history_page);
    }
    void TearDown() override
    {
        register_page_constructor(MANAGER_HISTORY_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // Adds a season with place 2 and a score of 50 to the manager's history, which then owns it.
    // The returned pointer lets a test set the playoffs, award or games-behind fields before the
    // page is shown.
    TEAM_HISTORY *season(int32_t year, int16_t wins, int16_t losses)
    {
        auto row = std::make_unique<TEAM_HISTORY>(1);
        row->year = year;
        row->league_id = 3;
        row->g = static_cast<int16_t>(wins + losses);
        row->w = wins;
        row->l = losses;
        // A season without games gets 0 here, as 0 divided by 0 would give a value that is not a
        // number.
        row->pct = row->g ? double(wins) / row->g : 0;
        row->pos = 2;
        row->season_score = 50;
        TEAM_HISTORY *kept = row.get();
        user->history.push_back(std::move(row));
        return kept;
    }
    MANAGER_HISTORY_PAGE *show(int32_t tab)
    {
        auto *page = new MANAGER_HISTORY_PAGE(manager, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    MANAGER_HISTORY_PAGE *shown()
    {
        // Null if the content area holds a page of another type, so the tests assert on it before
        // reading its fields.
        return dynamic_cast<MANAGER_HISTORY_PAGE *>(static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT)));
    }
    // Takes the column first and then the row, the reverse of get_cell_object. Text comes back as
    // it is, a button's caption in square brackets, any other object as "?" and an empty cell or a
    // missing grid as "". A test can thus tell a link from plain text.
    static std::string cell(WM_GRID *grid, int column, int row)
    {
        WM_SCREEN_OBJECT *object = grid ? grid->get_cell_object(row, column) : nullptr;
        if (auto *script = dynamic_cast<WM_SCRIPT *>(object))
            return script->get_text() ? script->get_text() : "";
        if (auto *button = dynamic_cast<WM_BUTTON *>(object))
            return std::string("[") + button->get_caption() + "]";
        return object ? "?" : "";
    }

    HUMAN_MANAGER *user = nullptr;
};

TEST(ManagerHistoryTexts, GamesBehindAndTheStyleThresholds)
{
    // A whole number loses its decimals, a half keeps one, and 0 becomes a dash.
    EXPECT_EQ(season_games_behind_text(2.0), "2");
    EXPECT_EQ(season_games_behind_text(2.5), "2.5");
    EXPECT_EQ(season_games_behind_text(0), "-");
    // Both 0.45 and 0.55 still count as normal; red begins below the one and green above the
    // other. The season score differs at its upper end, where 60 itself is already green.
    EXPECT_STREQ(winning_pct_style(0.45), "GRID_ENTRY_RIGHT");
    EXPECT_STREQ(winning_pct_style(0.55), "GRID_ENTRY_RIGHT");
    EXPECT_STREQ(winning_pct_style(0.449), "GRID_ENTRY_RED_RIGHT");
    EXPECT_STREQ(winning_pct_style(0.551), "GRID_ENTRY_GREEN_RIGHT");
    EXPECT_STREQ(season_score_style(29), "GRID_ENTRY_RED_RIGHT");
    EXPECT_STREQ(season_score_style(30), "GRID_ENTRY_RIGHT");
    EXPECT_STREQ(season_score_style(60), "GRID_ENTRY_GREEN_RIGHT");
    EXPECT_STREQ(manager_transaction_text(9), "Extension Signed");
    // A code without a text gives an empty string and not null, so a cell can show it directly.
    EXPECT_STREQ(manager_transaction_text(10), "");
}

TEST_F(ManagerHistoryPageTest, NoSeasonsShowsTheHeaderAnEmptyRowAndTheTotals)
{
    season(2029, 0, 0);   // no games: neither shown nor totalled
    MANAGER_HISTORY_PAGE *page = show(MANAGER_HISTORY_TAB_SEASONS);
    ASSERT_TRUE(page && page->grid);
    EXPECT_EQ(cell(page->grid, 0, 0), "Year");
    EXPECT_EQ(cell(page->grid, 0, 1), "");
    // The empty row takes the place of the seasons, which puts the totals in row 2.
    EXPECT_EQ(cell(page->grid, 0, 2), "TOTAL");
    // No games are totalled, so the percentage has to come out as .000 instead of from a division
    // by zero.
    EXPECT_EQ(cell(page->grid, 2, 2), "0-0, .000 PCT");
    EXPECT_EQ(cell(page->grid, 8, 2), "0 time(s) qualified");
    EXPECT_NE(page->page_title.find("Boss - Manager History"), std::string::npos) << page->page_title;
}

TEST_F(ManagerHistoryPageTest, SeasonsPlayoffsScoresAndTheAward)
{
    // Three seasons fill rows 1 to 3, row 4 is left between them and the totals, and the totals
    // stand in row 5 with the award note in row 6.
    TEAM_HISTORY *won = season(2029, 90, 72);
    won->won_playoffs = won->made_playoffs = 1;
    won->award_flag = 1;
    won->gb = 0;
    TEAM_HISTORY *made = season(2030, 60, 102);
    made->made_playoffs = 1;
    made->gb = 2.5;
    made->season_score = 30;
    TEAM_HISTORY *current = season(2031, 40, 30);
    current->made_playoffs = 1;
    current->gb = 2.0;
    // While the league is in its regular season, the 2031 row must leave its playoffs and score
    // cells empty although made_playoffs is 1 and the score is 50.
    world().get_league(3)->league_state = LEAGUE_STATE_REGULAR_SEASON;
    MANAGER_HISTORY_PAGE *page = show(MANAGER_HISTORY_TAB_SEASONS);
    ASSERT_TRUE(page && page->grid);
    WM_GRID *grid = page->grid;
    EXPECT_EQ(cell(grid, 0, 1), "2029*");
    EXPECT_EQ(cell(grid, 2, 1), "90-72, .556 PCT, - GB");
    EXPECT_EQ(cell(grid, 8, 1), "WON Playoffs");
    EXPECT_EQ(cell(grid, 2, 2), "60-102, .370 PCT, 2.5 GB");
    EXPECT_EQ(cell(grid, 8, 2), "Made Playoffs");
    EXPECT_EQ(cell(grid, 9, 2), "30");
    EXPECT_EQ(cell(grid, 2, 3), "40-30, .571 PCT, 2 GB");
    EXPECT_EQ(cell(grid, 8, 3), "");
    EXPECT_EQ(cell(grid, 9, 3), "");   // no score until the offseason
    EXPECT_EQ(cell(grid, 0, 5), "TOTAL");
    // The running season does count towards the record: 90 + 60 + 40 = 190 wins and 72 + 102 + 30
    // = 204 losses, and 190 / 394 = .482.
    EXPECT_EQ(cell(grid, 2, 5), "190-204, .482 PCT");
    EXPECT_EQ(cell(grid, 8, 5), "2 time(s) qualified, won 1");   // this season not counted
    EXPECT_EQ(cell(grid, 0, 6), "* Won Manager of the Year Award in 2029");
    // In the offseason the score of 50 appears, but the playoffs cell of that row stays empty. The
    // page is built anew because the state is changed after the first one was made.
    world().get_league(3)->league_state = LEAGUE_STATE_OFFSEASON;
    page = show(MANAGER_HISTORY_TAB_SEASONS);
    EXPECT_EQ(cell(page->grid, 9, 3), "50");
    EXPECT_EQ(cell(page->grid, 8, 3), "");
}

TEST_F(ManagerHistoryPageTest, TransactionsNewestFirstADeletedPlayerLeavingHisCellEmpty)
{
    auto *player = new PLAYER();
    database->add_player(std::unique_ptr<PLAYER>(player));
    player->set_last_name(database.get(), "Mover");
    player->position = 1;
    player->role = 11;
    user->add_transaction(player->player_id, 1, 2, 1, "for cash", 0);
    // No player has this id. The entry was added last and so comes first, in row 1, and must keep
    // its row with an empty name cell.
    user->add_transaction(99999, 2, 0, 7, "gone", 1);
    MANAGER_HISTORY_PAGE *page = show(MANAGER_HISTORY_TAB_TRANSACTIONS);
    ASSERT_TRUE(page && page->grid);
    WM_GRID *grid = page->grid;
    EXPECT_EQ(cell(grid, 3, 0), "Transaction Type");
    EXPECT_EQ(cell(grid, 1, 1), "-");
    EXPECT_EQ(cell(grid, 2, 1), "");
    EXPECT_EQ(cell(grid, 3, 1), "Released");
    EXPECT_EQ(cell(grid, 5, 1), " ");
    EXPECT_EQ(cell(grid, 1, 2), "+");
    // The bracket comes from cell(), so this also checks that the name is a button and not plain
    // text. The "SP" follows from the position and role set above.
    EXPECT_NE(cell(grid, 2, 2).find("[SP "), std::string::npos) << page->page_title;
    EXPECT_EQ(cell(grid, 3, 2), "Trade");
    EXPECT_EQ(cell(grid, 6, 2), "for cash");
}

// With the program's installs a manager's name in an article opens his
// page: another manager's career, or for the user his own home page.
TEST_F(ManagerHistoryPageTest, AManagersNameInAnArticleOpensHisPage)
{
    const LINK_TABLES_KEPT kept;
    install_all_links();
    HUMAN_MANAGER *other = add_manager(false);
    other->set_first_name(database.get(), "Bob");
    other->set_last_name(database.get(), "Rival");
    // The user is named both in the database and in the world, so that the link can tell his own
    // name from another manager's.
    database->active_human_manager = user;
    world().current_manager_id = user->player_id;
    // The word's button, as the article panel makes it for the tag.
    for (HUMAN_MANAGER *named : {other, user}) {
        WM_BUTTON word(0, nullptr, 0, 0, 10, 10, nullptr, "name");
        set_hyper_text_button_callback_info(TAGGED_LINK{"manager", named->player_id}, &word);
        SCOPED_TRACE(named->get_full_name().c_str());
        // The callback only asks for the page change by its return value; the new page is in the
        // content area after the install call that follows.
        EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(&word, word.user_data, word.extra), PMC_INSTALL_PAGES);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        WM_PAGE_BASE *page = static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT));
        ASSERT_NE(page, nullptr);
        if (named == other) {
            ASSERT_NE(shown(), nullptr);
            EXPECT_EQ(shown()->user_id, other->player_id);
            EXPECT_EQ(shown()->page_title, "Bob Rival - Manager History");
        } else {
            EXPECT_EQ(page->page_id, MANAGER_HOME_PAGE_ID);
        }
    }
}

TEST_F(ManagerHistoryPageTest, ATabClickBuildsANewPageTheLinkKeepsTheTab)
{
    MANAGER_HISTORY_PAGE *page = show(MANAGER_HISTORY_TAB_SEASONS);
    ASSERT_TRUE(page && page->frame);
    EXPECT_EQ(page->usage_tab, MANAGER_HISTORY_TAB_SEASONS);
    // A callback that does not come from the page's frame must be ignored, and the page shown
    // stays the very same object.
    EXPECT_EQ(page->handle(nullptr, 1000, 2), PMC_NOTHING);
    EXPECT_EQ(shown(), page);
    // The tab click does not change this page. It asks for an install, and after that a new page
    // with the other tab is found through shown().
    EXPECT_EQ(page->handle(page->frame, 1000, MANAGER_HISTORY_TAB_TRANSACTIONS), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->tab_item_id, MANAGER_HISTORY_TAB_TRANSACTIONS);
    EXPECT_EQ(shown()->usage_tab, MANAGER_HISTORY_TAB_TRANSACTIONS);

    PAGE_LINK link;
    link.page_id = MANAGER_HISTORY_PAGE_ID;
    ASSERT_TRUE(shown()->write_to_page_link(&link));
    // The page read back is never installed in an area, so the test owns it and frees it through
    // the unique_ptr.
    std::unique_ptr<WM_PAGE_BASE> read(create_page_from_link(manager, link));
    auto *copy = dynamic_cast<MANAGER_HISTORY_PAGE *>(read.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->tab_item_id, MANAGER_HISTORY_TAB_TRANSACTIONS);
    PAGE_LINK empty;
    empty.page_id = MANAGER_HISTORY_PAGE_ID;
    // A link that holds a page id and nothing else still gives a page, with -1 as its user, and
    // reports the failed read in a message box.
    std::unique_ptr<WM_PAGE_BASE> cut(create_page_from_link(manager, empty));
    EXPECT_EQ(dynamic_cast<MANAGER_HISTORY_PAGE *>(cut.get())->user_id, -1);
    EXPECT_NE(last_box().find("unable to read user id"), std::string::npos) << page->page_title;
}

}  // namespace
