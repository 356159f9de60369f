// league_options_page_test.cpp - the league options page of a running game:
// its tabs, frame and holder menus, the league list, the widget callback's
// own ids, the option rows through the shared store step, the tabs shown
// in two grids side by side, the empty page of an unverified
// commissioner, the real-time title, F1 and the link.
#include "league_options_fixture.h"

#include "dialogs/league_setup/league_color_dialog.h"
#include "dialogs/league_setup/wizard/wizard_dialog.h"
#include "pages/options/financial_options.h"
#include "pages/options/league_options_menus.h"
#include "pages/options/strategy_options.h"
#include "setup/new_game/new_game_options.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// A plain substring search over the whole dump: a text also counts when it is only part of a
// longer caption, and a negative check therefore forbids the words anywhere in the tree.
bool tree_has(const std::string &tree, const std::string &text)
{
    return tree.find(text) != std::string::npos;
}

TEST_F(LeagueOptionsPageTest, AHistoricalLeagueAddsTheHistoricalTab)
{
    // The dump is a string taken at that moment, so after the flag changes the page has to be
    // opened and dumped again before the new tab can be looked for.
    std::string tree = screen_tree_lines("page", open(major_id, 2)->frame);
    EXPECT_TRUE(tree_has(tree, "Names & Affiliations")) << tree;
    EXPECT_FALSE(tree_has(tree, "Historical")) << tree;
    major()->historical_league = 1;
    tree = screen_tree_lines("page", open(major_id, 2)->frame);
    EXPECT_TRUE(tree_has(tree, "Historical")) << tree;
}

TEST_F(LeagueOptionsPageTest, ALeagueTabCarriesTheHolderMenusInOrder)
{
    GAME_SETUP_PAGE *shown = open(major_id, SETUP_TAB_FUNCTIONS);
    ASSERT_NE(shown->selected_league_menu, nullptr);
    EXPECT_EQ(std::string(shown->selected_league_menu->get_caption()), "Selected League: Alpha League");
    // Fatal on a mismatch, because the loop below indexes four entries whatever the real size is.
    ASSERT_EQ(shown->holder_menus.size(), 4u);
    const char *captions[] = {"Import/Export", "Colors & Graphics", "Functions", "Add Minor League"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(std::string(shown->holder_menus[i]->get_caption()), captions[i]);
    for (WM_GRID *column : shown->function_columns)
        EXPECT_NE(column, nullptr);
    // A minor league has no "Add Minor League"; a global tab no league menus.
    const int32_t minor_id = add_league(major_id, 3);
    EXPECT_EQ(open(minor_id, SETUP_TAB_FUNCTIONS)->holder_menus.size(), 3u);
    shown = open(major_id, SETUP_TAB_GLOBAL);
    EXPECT_EQ(shown->selected_league_menu, nullptr);
    EXPECT_NE(shown->option_grid, nullptr);
}

TEST_F(LeagueOptionsPageTest, TheLeagueListSelectsALeagueAndLoadsItsCounts)
{
    // The 6 given here is what must come back as the first division's team count once this league
    // is selected.
    const int32_t second_id = add_league(0, 1, 6);
    league(second_id)->name.set("Beta League");
    GAME_SETUP_PAGE *shown = open(0, SETUP_TAB_LEAGUE_LIST);
    EXPECT_EQ(shown->league_id, major_id);   // none chosen: the world's first
    ASSERT_NE(shown->league_list, nullptr);
    const std::string tree = screen_tree_lines("list", shown->league_list);
    EXPECT_TRUE(tree_has(tree, "SELECT LEAGUE:")) << tree;
    EXPECT_TRUE(tree_has(tree, "Beta League")) << tree;
    // The button's id is a base plus the league's own id, so one id range serves every league in
    // the list; the command further down carries the league id as a separate value instead. After
    // each of them page() is asked again rather than reading shown, so the checks hold even when
    // the selection puts a new page in place.
    fire(shown->league_list, SETUP_SELECT_LEAGUE_ID + second_id);
    EXPECT_EQ(page()->league_id, second_id);
    EXPECT_EQ(page()->structure_counts.sub_league_count, 1);
    EXPECT_EQ(page()->structure_counts.team_count[0][0], 6);
    EXPECT_EQ(page()->structure_counts.team_count[0][1], 2);
    command(SETUP_SELECT_LEAGUE_COMMAND, major_id);
    EXPECT_EQ(page()->league_id, major_id);
}

TEST_F(LeagueOptionsPageTest, TheCallbackAnswersItsOwnIds)
{
    GAME_SETUP_PAGE *shown = open(major_id, SETUP_TAB_FUNCTIONS);
    // The presenter lambda captures nothing, so the texts it collects need static storage. Statics
    // outlive one run of the test, hence the clear before use.
    static std::vector<std::string> errors;
    errors.clear();
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
        errors.push_back(text ? text : "");
    });
    // First a null widget with a valid page, then a valid widget with a zero page pointer. Each
    // call is refused with one message box and no action for the manager, which gives the two
    // equal strings compared below.
    EXPECT_EQ(GAME_SETUP_PAGE::handle_callback(nullptr, reinterpret_cast<intptr_t>(shown), 510), PMC_NOTHING);
    EXPECT_EQ(GAME_SETUP_PAGE::handle_callback(shown->frame, 0, 510), PMC_NOTHING);
    // The presenter is taken out before the dialogs below are opened, so boxes from later steps no
    // longer land in the collected errors.
    set_message_box_presenter(nullptr);
    EXPECT_EQ(errors, std::vector<std::string>(2, "GAME_SETUP_PAGE::handle_callback - invalid object"));
    EXPECT_EQ(shown->open_wizard, 0);

    fire(shown->frame, SETUP_ADD_LEAGUE_ID);
    // The cast gives null both for no dialog and for a dialog of another type, so this one check
    // covers the two cases.
    EXPECT_NE(dynamic_cast<WIZARD_DIALOG *>(top_dialog()), nullptr);
    EXPECT_EQ(page()->open_wizard, 0);
    close_dialogs();

    fire(shown->frame, SETUP_LEAGUE_COLORS_ID);
    auto *colours = dynamic_cast<LEAGUE_COLOR_DIALOG *>(top_dialog());
    ASSERT_NE(colours, nullptr);
    fire(colours, LEAGUE_COLOR_HELP);
    ASSERT_FALSE(league_options_help_record().empty());
    EXPECT_EQ(league_options_help_record().back().first, 1011);
    // Called directly so that the returned code can be compared. The code only asks for the
    // dialogs to be deleted; the test does that itself with close_dialogs before it tries the same
    // id again without a dialog.
    EXPECT_EQ(GAME_SETUP_PAGE::handle_callback(colours, reinterpret_cast<intptr_t>(page()), LEAGUE_COLOR_OK),
              PMC_DELETE_DIALOGS);
    close_dialogs();
    // With the dialog gone there is nothing to apply: it stays as it is.
    EXPECT_EQ(GAME_SETUP_PAGE::handle_callback(page()->frame, reinterpret_cast<intptr_t>(page()), LEAGUE_COLOR_OK),
              PMC_NOTHING);
}

TEST_F(LeagueOptionsPageTest, OptionRowsStoreThroughTheSharedTableThenTheirEffect)
{
    GAME_SETUP_PAGE *shown = open(major_id, SETUP_TAB_FUNCTIONS);
    // A typed number beyond the field's width is its nearest value, not its low bits.
    WM_TEXT_EDIT edit(0, nullptr, nullptr, 0, 0, 100, 10, "300", 0);
    // Makes sure the table has a row for 1036 before the edit is fired with that id. The edit box
    // stands outside the page, so the store step works from the widget's text and the id alone.
    const NEW_GAME_OPTION_ROW *gate = find_new_game_option_row(1036);
    ASSERT_NE(gate, nullptr);
    fire(&edit, 1036);
    EXPECT_EQ(major()->visiting_gate_share, 100);   // a share stays at most 100
    edit.set_text("300");
    // 300 does not fit a byte: its low bits would be 44, while the nearest value is 255. In the
    // same way -7 must become 0 and not 249.
    fire(&edit, 2316);   // age_maximum, a byte
    EXPECT_EQ(major()->age_maximum, 255);
    edit.set_text("-7");
    fire(&edit, 2316);
    EXPECT_EQ(major()->age_maximum, 0);

    // An id of the table with an effect: stored first, the effect after.
    static int effects_seen;
    effects_seen = 0;
    // The effect is registered for 2316 alone and reads the league's field itself, so it can see
    // 41 only if the value was stored before it ran. A failed ASSERT inside the lambda leaves just
    // the lambda; effects_seen then stays 0 and the check after the callback fails as well. The
    // code given last is what handle_callback must return.
    const SETUP_OPTION_EFFECT effect = {2316, 2316, [](const SETUP_OPTION_CONTEXT &c) {
                                            ASSERT_TRUE(c.stored);
                                            effects_seen = c.league->age_maximum;
                                        },
                                        false, PMC_REBUILD_PAGE};
    register_setup_option_effects({&effect, 1});
    edit.set_text("41");
    EXPECT_EQ(GAME_SETUP_PAGE::handle_callback(&edit, reinterpret_cast<intptr_t>(shown), 2316), PMC_REBUILD_PAGE);
    EXPECT_EQ(effects_seen, 41);
    // A new-game dependent change is not the setup page's: 2001 only stores.
    WM_CHECK_BOX box(0, nullptr, 0, 0, nullptr, "Hold Draft", 2001);
    box.set_checked(true);
    // Remembered before the box is fired, because the check is that this field keeps its value
    // while start_fantasy_draft changes.
    const int32_t next_type = major()->next_draft_type;
    fire(&box, 2001);
    EXPECT_EQ(major()->start_fantasy_draft, 1);
    EXPECT_EQ(major()->next_draft_type, next_type);
}

// Every cell's text of a grid, one to a line.
std::string grid_lines(const WM_GRID *grid)
{
    std::string lines;
    // The null test sits in the loop condition, so a missing grid gives an empty string; the side
    // by side test depends on that for tabs without a right grid. Rows may differ in their number
    // of cells, so the count is asked for each row.
    for (int row = 0; grid && row < grid->get_row_count(); ++row)
        for (int column = 0; column < grid->get_row_cell_count(row); ++column)
            if (const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                lines += shown_text(*cell) + "\n";
    return lines;
}

TEST_F(LeagueOptionsPageTest, TabsOfTwoHalvesShowTheirGroupsSideBySide)
{
    // Three leagues cover the layouts: the major league with both halves, its minor league, and a
    // top league with financials switched off; the last two fill the left half alone on the tabs
    // tried here.
    const int32_t minor_id = add_league(major_id, 3);
    const int32_t plain_id = add_league(0, 1);
    league(plain_id)->rules_financials = 0;
    struct CASE {
        int32_t tab, league_id;
        const char *left, *right;   // right null: one grid in the left half
        const char *left_only_header;
    };
    const CASE cases[] = {
        {2, major_id, "LEAGUE NAME SETUP", "AWARD NAMES SETUP", "BASIC LEAGUE SETTINGS"},
        {3, major_id, "ROSTER RULES", "TRADE RULES", "FEEDING INTO DRAFT POOL OF ANOTHER LEAGUE"},
        {3, minor_id, "DESIGNATED HITTER RULE", nullptr, "ROSTER RULES"},
        {SETUP_TAB_FINANCIALS, major_id, "TEAM REVENUE SETTINGS", "TEAM EXPENSES & SALARY SETTINGS",
         "ATTENDANCE SETTINGS"},
        {SETUP_TAB_FINANCIALS, plain_id, "ATTENDANCE SETTINGS", nullptr, "FINANCIAL & FREE AGENCY SETTINGS"},
        {SETUP_TAB_STRATEGY, major_id, "GENERAL STRATEGIC TENDENCIES", "LEAGUE TOTALS",
         "SABERMETRIC PLAYER CREATION MODIFIERS"},
    };
    for (const CASE &each : cases) {
        SCOPED_TRACE(std::to_string(each.tab) + " of league " + std::to_string(each.league_id));
        GAME_SETUP_PAGE *shown = open(each.league_id, each.tab);
        const int width = shown->frame->content()->width;
        ASSERT_NE(shown->option_grid, nullptr);
        // A content width of 1000 gives 997 / 2 = 498, plus 1 = 499. The same width is expected
        // when there is no right grid, so a lone grid must not spread over the whole page.
        EXPECT_EQ(shown->option_grid->width, (width - 3) / 2 + 1);
        const std::string left = grid_lines(shown->option_grid), right = grid_lines(shown->right_option_grid);
        EXPECT_TRUE(tree_has(left, each.left)) << left;
        EXPECT_TRUE(tree_has(left, each.left_only_header)) << left;
        EXPECT_FALSE(tree_has(right, each.left_only_header)) << right;
        if (!each.right) {
            EXPECT_EQ(shown->right_option_grid, nullptr);
            continue;
        }
        ASSERT_NE(shown->right_option_grid, nullptr);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // starts-with test: the group's title has to be the first text in the right grid, not just
        // somewhere in it.
        EXPECT_EQ(right.rfind(each.right, 0), 0u) << right;   // the right grid starts with its group
        EXPECT_FALSE(tree_has(left, each.right)) << left;
    }
}

TEST_F(LeagueOptionsPageTest, AnUnverifiedCommissionerSeesAnEmptyPage)
{
    world().online_league = 1;
    // An online league with a password set and pass_accepted false is the unverified state; all
    // three are put in place before the page is opened.
    ASSERT_TRUE(world().set_password("Secret1"));
    world().pass_accepted = false;
    GAME_SETUP_PAGE *shown = open(major_id, SETUP_TAB_FUNCTIONS);
    EXPECT_EQ(shown->frame, nullptr);
    // Called on a page that has no frame: it must return without building columns.
    shown->create_popular_functions_view();
    EXPECT_EQ(shown->function_columns[0], nullptr);
    // check_password also sets pass_accepted: a wrong word leaves it false, the right one turns it
    // true, and the page opened afterwards has its frame again.
    EXPECT_FALSE(world().check_password("wrong"));
    EXPECT_FALSE(world().pass_accepted);
    EXPECT_TRUE(world().check_password("Secret1"));
    EXPECT_TRUE(world().pass_accepted);
    EXPECT_NE(open(major_id, SETUP_TAB_FUNCTIONS)->frame, nullptr);
}

TEST_F(LeagueOptionsPageTest, DuringTheRealTimeSimOnlyTheTitleAndTabsShow)
{
    world().real_time_running = 1;
    GAME_SETUP_PAGE *shown = open(major_id, SETUP_TAB_FUNCTIONS);
    EXPECT_EQ(shown->page_title, "Game Setup Unavailable during real time sim");
    EXPECT_NE(shown->frame, nullptr);
    EXPECT_EQ(shown->selected_league_menu, nullptr);
    EXPECT_EQ(shown->function_columns[0], nullptr);
    // The title is read from a page opened after the flag is cleared, since it is settled for each
    // page when that page is made.
    world().real_time_running = 0;
    EXPECT_EQ(open(major_id, SETUP_TAB_FUNCTIONS)->page_title, "Game Setup");
}

TEST_F(LeagueOptionsPageTest, TabsHelpAndTheLinkKeepTheLeagueAndTab)
{
    GAME_SETUP_PAGE *shown = open(major_id, 3);
    // The help item is the tab's number, 3 here, but the league list has an item of its own. Both
    // calls land in one record, in the order made.
    shown->open_page_help();
    open(major_id, SETUP_TAB_LEAGUE_LIST)->open_page_help();
    EXPECT_EQ(league_options_help_record(),
              (std::vector<std::pair<int32_t, int32_t>>{{21, 3}, {21, SETUP_LEAGUE_LIST_HELP_ITEM}}));
    // A tab click makes the page again on that tab.
    act(page()->handle(page()->frame, SETUP_TAB_COMMAND, 14));
    EXPECT_EQ(page()->tab, 14);
    EXPECT_EQ(page()->league_id, major_id);

    // A round trip: page_id is set by the caller, while the league and tab must come back from
    // what write_to_page_link stored. The page made is not installed anywhere, so the test deletes
    // it, through the base pointer it received.
    PAGE_LINK link;
    link.page_id = GAME_SETUP_PAGE_ID;
    page()->write_to_page_link(&link);
    WM_PAGE_BASE *made = create_page_from_link(manager, link);
    auto *again = dynamic_cast<GAME_SETUP_PAGE *>(made);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->league_id, major_id);
    EXPECT_EQ(again->tab, 14);
    delete made;
    // A link with nothing but the page id must still make a page: no league chosen, and the
    // functions tab as the default.
    PAGE_LINK empty;
    empty.page_id = GAME_SETUP_PAGE_ID;
    made = create_page_from_link(manager, empty);
    again = dynamic_cast<GAME_SETUP_PAGE *>(made);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->league_id, 0);
    EXPECT_EQ(again->tab, SETUP_TAB_FUNCTIONS);
    delete made;
}

}  // namespace
