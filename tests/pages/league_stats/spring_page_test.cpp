// spring_page_test.cpp - the spring training page: the standings of every
// division with their games behind, the link, the tabs, the commands of the
// boards' menus and the choices the boards carry between pages.
#include "pages/league_stats/spring_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "pages/league_stats/family_leaders_board.h"
#include "pages/league_stats/leaders_boxes.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "panels/player_list/player_list_settings.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// The texts of a grid's row, column by column.
std::vector<std::string> row_texts(const WM_GRID &grid, int row)
{
    std::vector<std::string> texts;
    const GRID_ROW *cells = grid.get_row(row);
    // A row the grid does not have gives a null pointer, which ends the loop at once and returns
    // an empty list. A missing cell still adds an empty string, so index n of the list stays
    // column n of the grid.
    for (size_t column = 0; cells && column < cells->cells.size(); ++column)
        texts.push_back(cells->cell(static_cast<int>(column)) ? shown_text(*cells->cell(static_cast<int>(column))) : "");
    return texts;
}

TEST(SpringPageTexts, GamesBehindKeepTheirDecimalPoint)
{
    // Whole margins print without a fraction and half games with one digit. Zero is a dash, the
    // same text the standings show for the top team of a division.
    const struct {
        double value;
        const char *text;
    } cases[] = {{0, "-"}, {0.5, "0.5"}, {1.5, "1.5"}, {2, "2"}, {3.5, "3.5"}, {12, "12"}};
    // The value is streamed after each check, so a failure names the margin that went wrong.
    for (const auto &c : cases)
        EXPECT_EQ(decimal_games_behind_text(c.value), c.text) << c.value;
}

TEST(SpringPageBoards, CategoriesFollowTheBoardAndTheChoice)
{
    // The same box number means different categories on different boards: box 4 is 530 on the
    // spring batting board but 532 on the team batting board. A change to one board's list must
    // not move the other's.
    EXPECT_EQ(family_category(FAMILY_BOARD::SPRING_BATTING, 4, 0).code, 530);
    EXPECT_EQ(family_category(FAMILY_BOARD::TEAM_BATTING, 4, 0).code, 532);
    // Box 4 of the pitching boards also depends on the players choice: choice 1 gives 601, while
    // 0, 2 and 3 give 602.
    EXPECT_EQ(family_category(FAMILY_BOARD::SPRING_PITCHING, 4, 1).code, 601);
    for (int32_t choice : {0, 2, 3})
        EXPECT_EQ(family_category(FAMILY_BOARD::TEAM_PITCHING, 4, choice).code, 602) << choice;
    // Box 17 is the last of the 18, and here too the spring and the team board differ, 644 against
    // 649.
    EXPECT_EQ(family_category(FAMILY_BOARD::SPRING_PITCHING, 17, 0).code, 644);
    EXPECT_EQ(family_category(FAMILY_BOARD::TEAM_PITCHING, 17, 0).code, 649);
    EXPECT_STREQ(family_category(FAMILY_BOARD::TEAM_PITCHING, 17, 0).suffix, " R/9");
    // Exactly seven pitching boxes list the smallest first.
    int ascending = 0;
    for (int b = 0; b < 18; ++b)
        ascending += family_category(FAMILY_BOARD::SPRING_PITCHING, b, 0).ascending ? 1 : 0;
    EXPECT_EQ(ascending, 7);
    EXPECT_EQ(family_box_count(FAMILY_BOARD::TEAM_FIELDING), 12);
    EXPECT_EQ(family_category(FAMILY_BOARD::TEAM_FIELDING, 9, 0).format, LEADERS_FORMAT::SIGNED_1);

    // Heights, tops and rows of each board on a 1000 x 600 content.
    const struct {
        // The bottom is counted from the box's own top, so it is the box height too. Three rows of
        // spring batting boxes share 600 - 32 pixels, 568 / 3 = 189 in whole pixels. The fielding
        // board has 12 boxes instead of 18, so its two rows are taller and hold 18 lines.
        FAMILY_BOARD board;
        int top, bottom, rows;
    } geometries[] = {{FAMILY_BOARD::SPRING_BATTING, 26, 189, 10}, {FAMILY_BOARD::TEAM_BATTING, 0, 198, 10},
                      {FAMILY_BOARD::TEAM_PITCHING, 24, 189, 10}, {FAMILY_BOARD::TEAM_FIELDING, 24, 285, 18}};
    for (const auto &g : geometries) {
        const LEADERS_GEOMETRY geometry = family_geometry(g.board, 1000, 600);
        EXPECT_EQ(geometry.first_top, g.top);
        EXPECT_EQ(geometry.box_bottom, g.bottom);
        EXPECT_EQ(geometry.rows, g.rows);
        // Boxes run six to a row, so box 6 opens the second row, one box height and a gap of 2
        // below the first. For spring batting that is 26 + 189 + 2 = 217.
        EXPECT_EQ(leaders_box_rect(geometry, 6).top, g.top + g.bottom + 2);
    }
    // 79 pixels high: no rows.
    EXPECT_LE(family_geometry(FAMILY_BOARD::SPRING_BATTING, 1000, 3 * 79 + 32).rows, 0);
}

// Puts league 3 into spring training on 10 March 2031 and drives the page through the page
// manager. The helpers write played games into the world and hand back the page that is installed,
// so the tests read what a user would see.
class SpringPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, since the database and the world used below come from
        // it.
        WorldEditorTest::SetUp();
        league = database->get_league(3);
        league->season_year = 2031;
        league->league_state = LEAGUE_STATE_SPRING_TRAINING;
        world().current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        app_state.current_league_id = 3;
        // The choices are shared by all pages and outlive a test, so they are reset before and
        // after each one; otherwise the result would depend on the order of the tests.
        reset_stats_choices();
        // Registers the constructor and the page number opener that create_page_from_link and
        // open_page_by_number rely on. TearDown takes both out again by registering null.
        install_league_stats_pages();
    }
    void TearDown() override
    {
        register_page_constructor(LEAGUE_STATS_PAGE_ID, nullptr);
        register_page_constructor(SPRING_PAGE_ID, nullptr);
        register_page_number_opener(LEAGUE_STATS_PAGE_NUMBER, nullptr);
        register_page_number_opener(SPRING_PAGE_NUMBER, nullptr);
        reset_stats_choices();
        // Showing the page writes to these shared list settings, the split among them, so they are
        // put back by hand; reset_stats_choices is called for the other set of choices.
        player_list_settings.split = 1;
        player_list_settings.stats_scope_level = 0;
        WorldEditorTest::TearDown();
    }
    SPRING_PAGE *show(int32_t tab)
    {
        // The page is not deleted here, because it is handed to the manager by the installation
        // below.
        auto *page = new SPRING_PAGE(manager, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        // The page is looked up again in the content area instead of returning the pointer from
        // new, so the tests see what was really installed. Take the returned pointer afresh after
        // each call, as the tests do.
        return current();
    }
    // Gives null when the content area holds a page of another type, which is why tests assert on
    // the result before using it.
    SPRING_PAGE *current() { return dynamic_cast<SPRING_PAGE *>(area_page(manager, AREA_CONTENT)); }
    TEAM *team(LEAGUE *in, int s, int d, int t) const
    {
        // s is the sub league, d the division and t the place in the division's team list. The
        // division stores ids, so the team itself comes from the database.
        return database->get_team(in->get_division(s, d)->get_team_id(t));
    }
    // A played spring game of league 3 that the first team wins or loses.
    void spring_game(TEAM *a, TEAM *b, bool a_wins)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = a->league_id;
        // The first team is the visitor and runs0 are the visitor's runs: it wins 5-2 or loses
        // 1-4. Ties are never made.
        game->away_team = a->team_id;
        game->home_team = b->team_id;
        game->runs0 = a_wins ? 5 : 1;
        game->runs1 = a_wins ? 2 : 4;
        // 5 March lies before the current date of 10 March and in the league's season, so the game
        // belongs to the spring already played.
        game->day = 5;
        game->month = 3;
        game->year = 2031;
        game->game_type = GT_SPRING;
        game->played = 1;
        world().add_scheduled_game(std::move(game));
    }
    // The team's spring record against sparring partners of the other sub
    // league.
    void record(TEAM *club, int wins, int losses)
    {
        // The partner collects the opposite results, so it must stand in a division no test reads.
        // It sits in the third division of the second sub league, which leaves the first division
        // there without games.
        TEAM *partner = team(league, 1, 2, 0);
        for (int k = 0; k < wins; ++k)
            spring_game(club, partner, true);
        for (int k = 0; k < losses; ++k)
            spring_game(club, partner, false);
    }
    LEAGUE *league = nullptr;
};

TEST_F(SpringPageTest, TheStandingsRankEachDivisionByItsBestMargin)
{
    // 3-1 and 2-0 are both two games over even, so neither team is behind the other.
    TEAM *a = team(league, 0, 0, 0), *b = team(league, 0, 0, 1);
    record(a, 3, 1);
    record(b, 2, 0);
    // c is 4 - 2 = 2 over even and d is 2 - 3 = 1 under, so d is (2 + 1) / 2 = 1.5 games behind.
    TEAM *c = team(league, 0, 1, 0), *d = team(league, 0, 1, 1);
    record(c, 4, 2);
    record(d, 2, 3);
    TEAM *e = team(league, 0, 2, 0), *f = team(league, 0, 2, 1);
    record(f, 2, 4);   // listed after e whatever the id
    record(e, 4, 2);
    SPRING_PAGE *page = show(SPRING_TAB_STANDINGS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->page_title, "Alpha League Spring Coverage");
    // One grid for each sub league. The size is asserted because both grids are indexed below.
    ASSERT_EQ(page->standings_grids.size(), 2u);
    const WM_GRID &east = *page->standings_grids[0];
    using ROW = std::vector<std::string>;
    EXPECT_EQ(row_texts(east, 0), (ROW{" ", "East Division 1", "W", "L", "PCT", "GB", "G"}));
    const struct {
        // A division takes a title row and one row for each team. With two teams in each, the
        // titles are rows 0, 3 and 6 and the teams rows 1-2, 4-5 and 7-8.
        int row;
        TEAM *club;
        ROW figures;
    } rows[] = {
        // Equal margins: both at the top, by team id.
        {1, a, {"3", "1", ".750", "-", "4"}},
        {2, b, {"2", "0", "1.000", "-", "2"}},
        {4, c, {"4", "2", ".667", "-", "6"}},
        {5, d, {"2", "3", ".400", "1.5", "5"}},
        {7, e, {"4", "2", ".667", "-", "6"}},
        {8, f, {"2", "4", ".333", "2", "6"}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        const ROW texts = row_texts(east, r.row);
        // Must be an assertion: the lines below index column 1 and step two columns into the list,
        // which a shorter row would not allow.
        ASSERT_EQ(texts.size(), 7u);
        EXPECT_EQ(texts[1], r.club->get_name_copy(true).c_str());
        EXPECT_EQ(ROW(texts.begin() + 2, texts.end()), r.figures);
    }
    // No games: nothing behind.
    const WM_GRID &west = *page->standings_grids[1];
    EXPECT_EQ(row_texts(west, 0)[1], "West Division 1");
    // This team is in the first division of the second sub league, away from the sparring partner,
    // so its record is still empty and PCT must cope with zero games.
    const ROW idle = row_texts(west, 1);
    EXPECT_EQ(ROW(idle.begin() + 2, idle.end()), (ROW{"0", "0", ".000", "-", "0"}));
    // The second grid starts beside the first.
    EXPECT_EQ(west.x - east.x, page->panel_frame->content()->width / 2 + 1);
}

TEST_F(SpringPageTest, OneSubLeagueTakesTheLeftHalfAndALoneTeamIsNotBehind)
{
    LEAGUE *beta = database->get_league(5);
    auto division = std::make_unique<DIVISION>();
    // The new division is added behind the league's two others, so its index is 2 as well, and
    // that is the index add_team takes.
    division->division_id = 2;
    division->name.set("Island");
    beta->get_sub_league(0)->divisions.add(std::move(division));
    TEAM *alone = add_team(beta, 0, 2, "Lone Club");
    alone->sort_value_2 = 7;   // an earlier view's working value
    app_state.current_league_id = 5;
    SPRING_PAGE *page = show(SPRING_TAB_STANDINGS);
    ASSERT_EQ(page->standings_grids.size(), 1u);
    const WM_GRID &grid = *page->standings_grids[0];
    // The grid's x is taken relative to the content, so the test measures the right edge inside
    // the page and not on the screen.
    EXPECT_LT(grid.x + grid.width - page->panel_frame->content()->x, page->panel_frame->content()->width / 2);
    // Two divisions of a title and two teams fill rows 0 to 5, so the new division's title is row
    // 6 and its lone team row 7.
    EXPECT_EQ(row_texts(grid, 6)[1], "East Island");
    EXPECT_EQ(row_texts(grid, 7)[5], "-");
}

TEST_F(SpringPageTest, TheLinkRestoresTheLeagueAndTheTab)
{
    app_state.current_league_id = 5;
    SPRING_PAGE *page = show(SPRING_TAB_PITCHING);
    ASSERT_NE(page, nullptr);
    PAGE_LINK link;
    link.page_id = SPRING_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Switches to another league first; without this the check for league 5 below would pass even
    // if the link were not read.
    app_state.current_league_id = 3;
    // This page is created but never installed, so the test owns it and deletes it.
    auto *read = dynamic_cast<SPRING_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->tab_item_id, SPRING_TAB_PITCHING);
    EXPECT_EQ(app_state.current_league_id, 5);
    EXPECT_TRUE(read->equal_values(page));
    delete read;
    // Cut before either value: an error box, the league kept.
    const char *const messages[] = {"SPRING_PAGE::SPRING_PAGE - unable to read user id from page link",
                                    "SPRING_PAGE::SPRING_PAGE - unable to read tab item id from page link"};
    for (int values = 0; values < 2; ++values) {
        // Error boxes pile up in the record, so it is cleared for each pass to let the count of
        // one hold.
        world_editor_record().boxes.clear();
        PAGE_LINK cut;
        cut.page_id = SPRING_PAGE_ID;
        // The first pass leaves the link empty, the second writes a league id but no tab, so each
        // pass stops at a different read.
        if (values > 0)
            cut.put_int32(3);
        auto *cut_page = dynamic_cast<SPRING_PAGE *>(create_page_from_link(manager, cut));
        ASSERT_NE(cut_page, nullptr);
        EXPECT_EQ(cut_page->tab_item_id, 0);
        ASSERT_EQ(world_editor_record().boxes.size(), 1u);
        EXPECT_EQ(world_editor_record().boxes[0], messages[values]);
        delete cut_page;
    }
    // The second link did hold league 3, yet the current league is still 5: a league is taken over
    // only when the tab could be read too.
    EXPECT_EQ(app_state.current_league_id, 5);
    // A tab outside the row: the frame and the title only.
    page = show(9);
    ASSERT_NE(page->panel_frame, nullptr);
    EXPECT_EQ(page->page_title, "Beta League Spring Coverage");
    EXPECT_EQ(page->panel_frame->content()->child_list().first, nullptr);
    // The page number opens the standings.
    EXPECT_EQ(open_page_by_number(SPRING_PAGE_NUMBER), PMC_INSTALL_PAGES);
}

TEST_F(SpringPageTest, TheMenusStoreTheirChoicesAndATabResetsThePosition)
{
    SPRING_PAGE *page = show(SPRING_TAB_STANDINGS);
    // Opening the page is enough to switch the shared list settings to the spring split.
    EXPECT_EQ(player_list_settings.split, SPRING_TRAINING_SPLIT);
    const struct {
        intptr_t extra;
        // A pointer to member lets one table cover four different choices.
        int32_t STATS_CHOICES::*choice;
        // The split, players and position items are numbered in blocks, and the value is the
        // distance from the block's start: 8 - 6 = 2, 13 - 10 = 3, 30 - 20 = 10. The league scope
        // items do not follow this, since 3 stores -1.
        int32_t value;
    } cases[] = {
        {1, &STATS_CHOICES::stats_league_scope_choice, 0},    {2, &STATS_CHOICES::stats_league_scope_choice, 1},
        {3, &STATS_CHOICES::stats_league_scope_choice, -1},   {6, &STATS_CHOICES::stats_pitching_split_choice, 0},
        {8, &STATS_CHOICES::stats_pitching_split_choice, 2},  {10, &STATS_CHOICES::stats_players_choice, 0},
        {13, &STATS_CHOICES::stats_players_choice, 3},        {20, &STATS_CHOICES::stats_position_choice, 0},
        {30, &STATS_CHOICES::stats_position_choice, 10},      {26, &STATS_CHOICES::stats_position_choice, 6},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(page->handle_page(nullptr, LEADERS_FILTER_COMMAND, c.extra), PMC_REBUILD_PAGE) << c.extra;
        EXPECT_EQ(stats_choices.*c.choice, c.value) << c.extra;
    }
    // These numbers lie in the gaps around the blocks 1-3, 6-8, 10-13 and 20-30, so they catch a
    // range that is one too wide at either end.
    for (intptr_t ignored : {0, 4, 5, 9, 14, 19, 31})
        EXPECT_EQ(page->handle_page(nullptr, LEADERS_FILTER_COMMAND, ignored), PMC_NOTHING) << ignored;
    // A tab, the same one too: a new page with the position at Combined.
    EXPECT_EQ(page->handle_page(page->panel_frame, 0, SPRING_TAB_STANDINGS), PMC_INSTALL_PAGES);
    // The last case of the table left 6 here, so 0 shows that the tab did the reset.
    EXPECT_EQ(stats_choices.stats_position_choice, 0);
}

TEST_F(SpringPageTest, TheBoardsCarryThePlayersChoice)
{
    using TEXTS = std::vector<std::string>;
    // Looks for texts anywhere in the page's tree, so it proves that they are shown but not where
    // or in what order.
    auto shows = [](const SPRING_PAGE &page, const TEXTS &texts) {
        const std::string tree = screen_tree_lines("t", page.panel_frame);
        for (const std::string &text : texts)
            EXPECT_NE(tree.find(text), std::string::npos) << text;
    };
    // "All Pitchers": the button says every player (the item, every
    // pitcher); the batting board then
    // opens on its first choice.
    stats_choices.stats_players_choice = 3;
    // Set to a value other than the first choice so that the 0 read after opening the page shows a
    // reset.
    stats_choices.stats_league_scope_choice = 1;
    SPRING_PAGE *page = show(SPRING_TAB_PITCHING);
    shows(*page, {"Players: All Players", "Games Started", "Baserunners per 9 IP"});
    EXPECT_EQ(stats_choices.stats_league_scope_choice, 0);
    EXPECT_EQ(page->position_menu, nullptr);
    page = show(SPRING_TAB_BATTING);
    // Choice 3 has no counterpart among the batters, so opening the batting board changes the
    // stored choice itself and not just the button's text.
    EXPECT_EQ(stats_choices.stats_players_choice, 0);
    shows(*page, {"Players: Qualified Players", "Position: Combined", "Runs Created / 27 Outs", "VORP"});
    EXPECT_EQ(page->position_menu->x - page->players_menu->x, 302);
    // "All Players" on the batting board is "Qualified Rookies" for the
    // pitchers.
    ASSERT_EQ(page->handle_page(nullptr, LEADERS_FILTER_COMMAND, 12), PMC_REBUILD_PAGE);
    // Item 12 stored 12 - 10 = 2. The number is carried over unchanged, but each board has its own
    // names for the choices.
    page = show(SPRING_TAB_PITCHING);
    shows(*page, {"Players: Qualified Rookies"});
    stats_choices.stats_players_choice = 1;
    // Position 2 survives the next call because show builds the page directly; going through the
    // tab command would set it back to 0.
    stats_choices.stats_position_choice = 2;
    page = show(SPRING_TAB_BATTING);
    shows(*page, {"Players: Qualified Rookies", "Position: C"});
    page = show(SPRING_TAB_PITCHING);
    shows(*page, {"Players: Qualified Relievers", "Games Pitched"});
    // No player in spring: titles only.
    EXPECT_EQ(page->boxes_filled, 0);
}

TEST_F(SpringPageTest, SpringVorpReadsADashWhereTheTeamBoardsShowTheFigure)
{
    // Spring games set no VORP, so a spring board's 0.0 would pass for a
    // replacement player's value.
    PLAYER *player = add_roster_player(*database, nullptr, "Ray", "Avila", 6);
    // Both figures are set for all four boards, so a dash on a spring board comes from the board
    // and not from a missing value.
    player->batting_totals.vorp = 3.4;
    player->pitching_totals.vorp = 2.6;
    // The source ignores the box number and offers the same player to every box. It captures by
    // reference, so it must not outlive this test's variables.
    const FAMILY_LIST_SOURCE one = [&](PTRARRAY *list, int) { list->add(player); };
    const struct {
        FAMILY_BOARD board;
        const char *shown;
    } boards[] = {{FAMILY_BOARD::SPRING_BATTING, "- VORP"},
                  {FAMILY_BOARD::SPRING_PITCHING, "- VORP"},
                  {FAMILY_BOARD::TEAM_BATTING, "3.4 VORP"},
                  {FAMILY_BOARD::TEAM_PITCHING, "2.6 VORP"}};
    for (const auto &b : boards) {
        // Corners 0,0 to 999,599 make a holder of 1000 x 600, the size used for the geometry
        // figures above.
        WM_SCRIPT holder(skin_style_set("BOX_STATS_ALT"), 0, 0, 999, 599, "");
        build_family_board(&holder, b.board, 0, one);
        const std::string tree = screen_tree_lines("t", &holder);
        EXPECT_NE(tree.find(b.shown), std::string::npos) << b.shown << "\n" << tree;
        // The dash could appear beside a wrong figure, so the zero is ruled out separately.
        EXPECT_EQ(tree.find("0.0 VORP"), std::string::npos) << b.shown;
    }
}

TEST_F(SpringPageTest, NamesAndLogosFollowTheBoardsRules)
{
    // No manager's team: a player without a team is the "own" one.
    PLAYER *leader = add_roster_player(*database, nullptr, "Ray", "Avila", 6);
    PLAYER *second = add_roster_player(*database, nullptr, "Al", "Brooks", 6);
    const std::vector<LEADERS_ROW> rows = {{leader, 2, "2"}, {second, 1, "1"}};
    const LEADERS_RECT rect = {0, 0, 160, 189};
    const struct {
        // Just the leader's colour rule changes between the two passes. The rule for the rows
        // below stays on, so the second player must be red both times.
        bool leader_red;
        const char *leader_style;
    } boards[] = {{false, "VERDANA_BLUE_BOLD_SMALL_BUTTON"}, {true, "VERDANA_RED_BOLD_SMALL_BUTTON"}};
    for (const auto &board : boards) {
        SCOPED_TRACE(board.leader_red);
        WM_SCRIPT holder(skin_style_set("BOX_STATS_ALT"), 0, 0, 999, 999, "");
        LEADERS_BOX_LOOK look;
        look.leader_red_without_team = board.leader_red;
        look.rows_red_without_team = true;
        add_leaders_box(&holder, rect, 3, look, rows);
        const std::string tree = screen_tree_lines("t", &holder);
        // The added space makes sure the style name ends there and is not the start of a longer
        // one.
        EXPECT_NE(tree.find(std::string(board.leader_style) + " "), std::string::npos) << tree;
        EXPECT_NE(tree.find("VERDANA_RED_SMALL_BUTTON"), std::string::npos);
    }
    // The logo only for a team that exists.
    const struct {
        int32_t team_id;
        bool logo;
    } teams[] = {{team(league, 0, 0, 0)->team_id, true}, {0, false}, {9999, false}};
    for (const auto &t : teams) {
        WM_SCRIPT holder(skin_style_set("BOX_STATS_ALT"), 0, 0, 999, 999, "");
        WM_SCRIPT *slot = add_leaders_slot_frame(&holder, rect);
        add_leaders_team_logo(slot, rect, t.team_id);
        // A slot without a logo has no first child, so the result is null. The stored pointer is
        // first turned back into the screen object base, because dynamic_cast needs a class type
        // to start from.
        const auto *logo = slot->child_list().first
                               ? dynamic_cast<const WM_IMAGE *>(static_cast<const WM_SCREEN_OBJECT *>(
                                     PTRLLIST::stored_pointer(slot->child_list().first)))
                               : nullptr;
        EXPECT_EQ(logo != nullptr, t.logo) << t.team_id;
        if (logo) {
            // The logo is 67 wide and flush with the right edge of the 160 wide slot, so it begins
            // at 93.
            EXPECT_EQ(logo->x - slot->x, 160 - 67);
            EXPECT_EQ(logo->width, 67);
        }
    }
    // A team id that names no team: the comma and a dash.
    leader->team_id = 9999;
    // An unknown id is not the same as no team: with team id 0 the caption ends after the name,
    // without the comma.
    EXPECT_EQ(leaders_name_caption(*leader), "R. Avila, -");
}

}  // namespace
