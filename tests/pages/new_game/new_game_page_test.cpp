// new_game_page_test.cpp - the new-game page driven as the player drives
// it: the empty world, the standard boxes and the league list, minor and
// historical leagues, the name and year edits, tab changes and the grid's
// scroll, the historical import over a scripted link, templates, F1, and
// Start Game into the game's first page.
#include "pages/new_game/new_game_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_framework.h"
#include "dialogs/game/load_template_dialog.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/add_manager_dialog.h"
#include "dialogs/league_setup/import_historical_dialog.h"
#include "dialogs/league_setup/wizard/wizard_dialog.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "platform/ptr_array.h"
#include "pages/start/entry_page.h"
#include "platform/linked_list.h"
#include "model/leagues/league_structure.h"
#include "new_game_page_fixture.h"

#include <cctype>
#include "pages/info/database_info_page.h"
#include "pages/info/info_pages.h"
#include "pages/manager/manager_home_page.h"
#include "pages/options/option_grid.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "setup/links/historical_import.h"
#include "setup/new_game/new_game_options.h"
#include "ui/game/date_selector.h"
#include "setup/presets/league_presets.h"
#include "setup/world/new_world_builders.h"
#include "setup/world/world_completion.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Counts rows that contain the text, so a row with two matches counts once. The search respects
// case: "League" does not match the header "ALL INCLUDED LEAGUE (click to edit)".
int count_buttons(const std::vector<std::string> &rows, const std::string &part)
{
    int count = 0;
    for (const std::string &row : rows)
        count += row.find(part) != std::string::npos;
    return count;
}

// The text must follow a space and end its line. So "Strategy" is not found in a line ending with
// "Strategy & More", and the tests can tell the short tab captions from the long ones.
bool shows(const std::string &tree, const std::string &text)
{
    return tree.find(" " + text + "\n") != std::string::npos;
}

TEST_F(NewGamePageTest, EmptyWorldGreysStartGameAndSelectsNoLeague)
{
    NEW_GAME_PAGE *shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(manager->areas[AREA_START_PAGE].root->visible, 0);
    EXPECT_EQ(manager->areas[AREA_CONTENT].root->visible, 1);
    EXPECT_FALSE(shown->start_button->is_enabled());
    EXPECT_EQ(shown->page_title, "Create New Game");
    // The header, then only blank rows.
    const std::vector<std::string> rows = rows_of(shown->league_list);
    // Blank rows fill the height the panel has left, 20 to a row, and a remainder is dropped. A
    // content height of 749 would give (749 - 349) / 20 = 20 blank rows, or 21 rows with the
    // header.
    const int blank_rows = (shown->left_panel->get_content_height() - 349) / 20;
    ASSERT_EQ(rows.size(), static_cast<size_t>(1 + blank_rows));
    EXPECT_EQ(rows[0], "ALL INCLUDED LEAGUE (click to edit)");
    // A blank row holds one space and is not an empty text.
    EXPECT_EQ(rows[1], " ");
    EXPECT_STREQ(shown->right_panel->get_title(), "NO LEAGUE SELECTED");
    const std::string right = tree_of(shown->right_panel);
    for (const char *tab : {"Structure", "Names & Affiliations", "Rules", "Financials", "Options", "Strategy & More"})
        EXPECT_TRUE(shows(right, tab)) << tab << "\n" << right;
    EXPECT_FALSE(shows(right, "Historical Settings"));
    // The menus and the option grid are built only for a selected league, so these pointers are
    // null here and code that uses them has to allow for that.
    EXPECT_EQ(shown->action_menu, nullptr);
    EXPECT_EQ(shown->minor_league_menu, nullptr);
    EXPECT_EQ(shown->option_grid, nullptr);
    // The game name and start year the new database was made with.
    EXPECT_STREQ(shown->name_edit->get_text(), db().saved_game_name.c_str());
    EXPECT_STREQ(shown->start_year_edit->get_text(), "2012");
}

// Clicks go through the input queue to the box's button, so hit testing and the box's own tick are
// covered as well as the page's callback.
TEST_F(NewGamePageTest, BoxesTickedThroughTheInputQueueAddAndRemoveTheirLeagues)
{
    open();
    click(page()->standard_league_boxes[0]->box_button());
    ASSERT_NE(world().get_league(1), nullptr);
    EXPECT_EQ(page()->state.selected_league_id, 1);
    EXPECT_TRUE(page()->standard_league_boxes[0]->is_checked());
    EXPECT_TRUE(page()->start_button->is_enabled());
    const std::vector<std::string> rows = rows_of(page()->league_list);
    EXPECT_EQ(rows[1], "Major American League");
    // The text includes the brackets, so each count takes one level. The 17 are the league's own
    // row and the minor leagues that came with it; the header and the blank rows do not match.
    EXPECT_EQ(count_buttons(rows, " (AAA)"), 2);
    EXPECT_EQ(count_buttons(rows, " (R)"), 4);
    EXPECT_EQ(count_buttons(rows, "League"), 17);
    ASSERT_NE(page()->action_menu, nullptr);
    ASSERT_NE(page()->minor_league_menu, nullptr);
    EXPECT_STREQ(page()->right_panel->get_title(), "SELECTED LEAGUE: MAJOR AMERICAN LEAGUE");
    // A built-in league's structure is shown, not edited.
    const std::vector<std::string> structure = rows_of(page()->option_grid);
    // Stops the test before structure[5] is read if the grid came out too short.
    ASSERT_GT(structure.size(), 6u);
    EXPECT_EQ(structure[0], "LEAGUE OVERVIEW");
    EXPECT_EQ(structure[1], "League Level | Major League Level");
    EXPECT_EQ(structure[5], "LEAGUE STRUCTURE (cannot be edited because this is a standard or historical league)");

    click(page()->standard_league_boxes[1]->box_button());
    // Box 1 brings league 2 and its minor league 12, and the second click must take out both.
    EXPECT_NE(world().get_league(12), nullptr);
    EXPECT_EQ(page()->state.selected_league_id, 2);
    click(page()->standard_league_boxes[1]->box_button());
    EXPECT_EQ(world().get_league(2), nullptr);
    EXPECT_EQ(world().get_league(12), nullptr);
    // League 1 is still in the world, yet the selection goes to none when the selected league is
    // removed; it does not jump to another league.
    EXPECT_EQ(page()->state.selected_league_id, 0);
    EXPECT_FALSE(page()->standard_league_boxes[1]->is_checked());

    click(page()->standard_league_boxes[0]->box_button());
    EXPECT_EQ(world().get_league(1), nullptr);
    EXPECT_EQ(world().get_league(53), nullptr);
    // With the last league gone the button is grey again, as in the empty world.
    EXPECT_FALSE(page()->start_button->is_enabled());
}

TEST_F(NewGamePageTest, EveryBoxGivesTheLeaguesAndSelectionOfItsTableRow)
{
    open();
    int count = 0;
    const STANDARD_SETUP *setups = get_standard_setups(&count);
    // The loop below uses the same index for the table row and for the box, so box i must be built
    // from row i. The count is fixed here so that a changed table is noticed.
    ASSERT_EQ(count, 10);
    for (int i = 0; i < count; ++i) {
        const STANDARD_SETUP &setup = setups[i];
        SCOPED_TRACE(setup.label);
        EXPECT_EQ(page()->standard_league_boxes[i]->caption_button()->get_caption(), std::string(setup.label));
        click(page()->standard_league_boxes[i]->box_button());
        EXPECT_EQ(page()->state.selected_league_id, setup.main_league_id);
        for (int l = 0; l < setup.league_id_count; ++l)
            EXPECT_NE(world().get_league(setup.league_ids[l]), nullptr) << setup.league_ids[l];
        // The second click also empties the world again, so every row starts from the same state
        // and leagues of an earlier row cannot hide a missing one.
        click(page()->standard_league_boxes[i]->box_button());
        EXPECT_EQ(page()->state.selected_league_id, 0);
        for (int l = 0; l < setup.league_id_count; ++l)
            EXPECT_EQ(world().get_league(setup.league_ids[l]), nullptr) << setup.league_ids[l];
    }
    // The page has more slots than standard setups. The unused last one stays null, so a loop over
    // all slots has to check for null.
    EXPECT_EQ(page()->standard_league_boxes[NEW_GAME_BOX_SLOTS - 1], nullptr);
}

// The league is deleted without touching its box. The tick must therefore come from the leagues in
// the world and not from the last click on the box.
TEST_F(NewGamePageTest, ALeagueDeletedFromTheActionMenuShowsUntickedAndUnselected)
{
    open();
    click(page()->standard_league_boxes[2]->box_button());
    ASSERT_EQ(page()->state.selected_league_id, 4);
    ASSERT_TRUE(page()->standard_league_boxes[2]->is_checked());
    command(NEW_GAME_DELETE_LEAGUE_COMMAND);
    EXPECT_EQ(page()->state.selected_league_id, 0);
    EXPECT_FALSE(page()->standard_league_boxes[2]->is_checked());
    EXPECT_STREQ(page()->right_panel->get_title(), "NO LEAGUE SELECTED");
}

TEST_F(NewGamePageTest, MinorLeagueHasNoMinorMenuAndItsOwnRulesGroups)
{
    open();
    click(page()->standard_league_boxes[0]->box_button());
    // The league is chosen by the number added to the command; the cell only serves as the source
    // of the callback.
    fire(page()->league_list->get_cell_object(3, 0), NEW_GAME_SELECT_LEAGUE_COMMAND + 20);
    ASSERT_EQ(page()->state.selected_league_id, 20);
    EXPECT_NE(page()->action_menu, nullptr);
    EXPECT_EQ(page()->minor_league_menu, nullptr);
    command(NGP_RIGHT_TAB, 3);
    // The tab change goes through a new page, and the selected league has to be carried over to
    // it.
    EXPECT_EQ(page()->state.selected_league_id, 20);
    // Compares the whole list, so a row added, dropped or moved makes the test fail, not just a
    // changed text.
    EXPECT_EQ(rows_of(page()->option_grid),
              (std::vector<std::string>{"DESIGNATED HITTER RULE", "Sub League 1 Designated Hitter Rule | ",
                                        "ROSTER RULES", "Roster Size | No Limit",
                                        "NOTE: Do not set the roster limit of the lowest minor league level below 35.",
                                        "Disabled List Length | 7 Days",
                                        "Other Roster & Financial Rules from Parent League apply!"}));
}

TEST_F(NewGamePageTest, MinorLeagueMenuAddsOneLeagueOfTheLevelUnderTheSelectedOne)
{
    open();
    fire(page()->standard_league_boxes[0], 3);
    const int32_t parent = page()->state.selected_league_id;
    ASSERT_NE(parent, 0);
    // A new league is appended, so the count taken before is also its index afterwards: with n
    // leagues before, get(n) is the new one.
    const int32_t before = world().leagues.count();
    fire(page()->minor_league_menu, 14);   // "Double A"
    ASSERT_EQ(world().leagues.count(), before + 1);
    const LEAGUE *added = world().leagues.get(before);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->parent_league_id, parent);
    EXPECT_EQ(added->league_level, 3);
    // The selection stays on the parent, so the player can add further levels one after the other.
    EXPECT_EQ(page()->state.selected_league_id, parent);
    // The closing bracket keeps the Triple A rows out: " (AAA)" does not contain " (AA)".
    EXPECT_EQ(count_buttons(rows_of(page()->league_list), " (AA)"), 1);
}

TEST_F(NewGamePageTest, NameRefusesAForbiddenAndA29thCharacterAndYearsAreLimited)
{
    open();
    click(page()->name_edit);
    type_keys(VK_END, 1);
    // End and the backspaces clear the name the database was made with; anything left of it would
    // show up in the comparison below.
    type_keys(VK_BACK, 12);
    type_text("Korven/ Baseball League 1234567890XYZ");
    // The slash is refused and typing stops counting at 28 characters: "Korven Baseball League "
    // is 23 long, so only 12345 still fits. The stored name is checked as well as the field,
    // because the edit writes through to the database while typing.
    EXPECT_EQ(std::string(db().saved_game_name.c_str()), "Korven Baseball League 12345");
    EXPECT_EQ(std::string(page()->name_edit->get_text()), "Korven Baseball League 12345");

    struct CASE {
        const char *typed;
        int32_t stored;
    };
    // Years are held to 1800 through 3000: 1700 is raised to 1800, 3500 is lowered to 3000, and
    // 1995 passes unchanged.
    for (const CASE &c : {CASE{"1700", 1800}, CASE{"3500", 3000}, CASE{"1995", 1995}}) {
        SCOPED_TRACE(c.typed);
        click(page()->start_year_edit);
        type_keys(VK_END, 1);
        // Each case starts from the year the one before it left, so the four digits are removed
        // before the new ones are typed.
        type_keys(VK_BACK, 4);
        type_text(c.typed);
        EXPECT_EQ(world().start_year, c.stored);
    }
}

// Eighty check boxes of an id the world's options rebuild on, so the
// view scrolls and a change rebuilds it.
void long_options_view(OPTION_GRID &grid, LEAGUE *, WORLD *)
{
    grid.header("Long View");
    for (int i = 0; i < 80; ++i)
        grid.check_box(("Option " + std::to_string(i)).c_str(), 4000, false);
}

TEST_F(NewGamePageTest, RebuildKeepsTheGridScrollAndATabChangeStartsAtTheTop)
{
    // Puts the long view in place of tab 4 before the page opens. The null builder at the end of
    // the test takes it out again, since the registration outlives this page.
    register_option_view_builder(OPTION_PAGE_KIND::NEW_GAME, 4, long_options_view);
    open();
    click(page()->standard_league_boxes[3]->box_button());
    command(NGP_RIGHT_TAB, 4);
    command(NGP_LEFT_TAB, NEW_GAME_OPTIONS_TAB);
    // Changing the left view must not disturb the right side: the tab and the league both stay as
    // they were.
    EXPECT_EQ(page()->state.league_tab, 4);
    EXPECT_EQ(page()->state.left_tab, NEW_GAME_OPTIONS_TAB);
    EXPECT_EQ(page()->state.selected_league_id, 5);
    WM_GRID *grid = page()->option_grid;
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->is_scrollable());
    EXPECT_EQ(grid->scroll_value(), grid->scroll_range());   // at the top
    // Halfway is neither end of the range, so a grid reset to the top or the bottom cannot pass by
    // chance.
    const int32_t scrolled = grid->scroll_range() / 2;
    grid->set_parameter(scrolled);
    frames(1);
    // An option change that rebuilds the page.
    fire(grid->get_cell_object(3, 0), 4000);
    // The grid is fetched from the page again, because the rebuild replaced the one that grid
    // points to.
    EXPECT_EQ(page()->option_grid->scroll_value(), scrolled);
    // The other tab: a new page, at the top again.
    command(NGP_RIGHT_TAB, 14);
    command(NGP_RIGHT_TAB, 4);
    EXPECT_EQ(page()->state.selected_league_id, 5);
    EXPECT_EQ(page()->option_grid->scroll_value(), page()->option_grid->scroll_range());
    register_option_view_builder(OPTION_PAGE_KIND::NEW_GAME, 4, nullptr);
}

TEST_F(NewGamePageTest, GameOptionsViewShowsItsGroupsInOrder)
{
    open();
    command(NGP_LEFT_TAB, NEW_GAME_OPTIONS_TAB);
    // The header rows: upper-cased, with no widget beside them.
    std::vector<std::string> rows;
    // Picks the headers by their looks: not empty, without the " | " that joins a label to its
    // widget, and without a lower-case letter. The cast is needed because islower() is undefined
    // for negative char values.
    for (const std::string &row : rows_of(page()->game_options_grid))
        if (!row.empty() && row.find(" | ") == std::string::npos
            && std::none_of(row.begin(), row.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
            rows.push_back(row);
    const std::vector<std::string> expected = {"GAME OPTIONS", "FICTIONAL PICTURE OPTIONS", "PLAYER OPTIONS",
                                               "RETIRING PLAYERS OPTIONS", "FINANCIAL MODIFIERS", "AI OPTIONS",
                                               "AI PLAYER EVALUATION OPTIONS", "TRADING OPTIONS",
                                               "SUSPENSIONS, INJURY & FATIGUE", "RATING SCALES",
                                               "AUTO-SAVE & LOG OPTIONS"};
    EXPECT_EQ(rows, expected);
    // The left panel builds one view at a time, so the league list does not exist while the
    // options are shown.
    EXPECT_EQ(page()->league_list, nullptr);
}

// ---- The historical import over a scripted importer.

struct SCRIPTED_IMPORT {
    // A test sets this to false before importing to play the failed import.
    bool succeeds = true;
    // Counts calls, so a test can tell that one confirmation leads to exactly one import.
    int runs = 0;
};
// Global because the importer is a free function with no state of its own. SetUp() puts it back to
// its defaults for each test.
SCRIPTED_IMPORT scripted_import;

// Plays the importer. A failure returns before the run or the settings are touched, so the page
// must leave its state alone; a success hands back a league of four teams and the year 1977.
bool scripted_csv_import(HISTORICAL_IMPORT_RUN *run)
{
    ++scripted_import.runs;
    if (!scripted_import.succeeds)
        return false;
    LEAGUE_STRUCTURE_COUNTS counts;
    counts.sub_league_count = 1;
    counts.division_count[0] = 1;
    counts.team_count[0][0] = 4;
    run->league_id = create_fictional_league(run->database, counts, 0, 1, 0, nullptr);
    run->database->world->get_league(run->league_id)->historical_league = 1;
    // The page takes its new start year from this setting: the world begins at 2012 and stands at
    // 1977 after the import.
    historical_import_settings.import_year = 1977;
    historical_import_settings.keep_season_statistics = 0;
    return true;
}

// Adds the scripted importer to the page fixture. The base is set up first and torn down last, so
// the link is in place only while the fixture's world exists.
class NewGameImportTest : public NewGamePageTest {
protected:
    void SetUp() override
    {
        NewGamePageTest::SetUp();
        scripted_import = SCRIPTED_IMPORT();
        SETUP_HISTORICAL_IMPORT_LINK link{};
        link.import_historical_league = scripted_csv_import;
        install_setup_historical_import_link(&link);
    }
    void TearDown() override
    {
        install_setup_historical_import_link(nullptr);
        NewGamePageTest::TearDown();
    }
    // The chooser, its "Confirm", then "Import League".
    int import_league()
    {
        fire(page()->start_button, NGW_HISTORICAL_LEAGUE);
        // Each step checks the kind of dialog on top before it fires the next id, so a break in
        // the chain shows at the step where it happens.
        EXPECT_NE(dynamic_cast<SELECT_FILE_DIALOG *>(top_dialog()), nullptr);
        fire(top_dialog(), NGW_CHOOSER_CONFIRM);
        EXPECT_NE(dynamic_cast<IMPORT_HISTORICAL_DIALOG *>(top_dialog()), nullptr);
        // Hands back the answer to the last step, which lets a test check that a successful import
        // asks for the dialog to be closed.
        return fire(top_dialog(), NGW_IMPORT_LEAGUE);
    }
};

TEST_F(NewGameImportTest, SuccessSelectsTheLeagueMovesTheYearAndShowsSevenTabs)
{
    open();
    EXPECT_EQ(import_league(), PMC_REMOVE_FROM_DIALOG_STACK);
    frames();
    EXPECT_EQ(scripted_import.runs, 1);
    ASSERT_NE(page()->state.selected_league_id, 0);
    EXPECT_TRUE(world().get_league(page()->state.selected_league_id)->historical_league);
    EXPECT_EQ(world().start_year, 1977);
    const std::string right = tree_of(page()->right_panel);
    for (const char *tab : {"Structure", "Names", "Rules", "Financials", "Options", "Historical Settings", "Strategy"})
        EXPECT_TRUE(shows(right, tab)) << tab;
    // With a seventh tab the captions get shorter: "Strategy & More" becomes "Strategy" and "Names
    // & Affiliations" becomes "Names".
    EXPECT_FALSE(shows(right, "Strategy & More"));
    command(NGP_RIGHT_TAB, NEW_GAME_HISTORICAL_TAB);
    EXPECT_EQ(rows_of(page()->option_grid).front(), "HISTORICAL TRANSACTIONS / LINEUPS");
    // The league's dates came along to 1977, so the date rows, which offer
    // the start year and the next, show them.
    LEAGUE *imported = world().get_league(page()->state.selected_league_id);
    // These two fields make the all-star date a manual one. They are set in the model directly, so
    // the tab command below is needed to build the rows from them.
    imported->allstar_game = 1;
    imported->auto_schedule_allstar = 0;
    command(NGP_RIGHT_TAB, 4);
    for (const NEW_GAME_DATE_SELECTOR slot : {NEW_GAME_DATE_SELECTOR::SEASON_START, NEW_GAME_DATE_SELECTOR::ALL_STAR}) {
        SCOPED_TRACE(static_cast<int>(slot));
        const DATE_SELECTOR *selector = page()->date_selectors[static_cast<int>(slot)];
        ASSERT_NE(selector, nullptr);
        // The date and the year list are compared separately, as a list could stand on another
        // year than the date it belongs to.
        EXPECT_EQ(selector->get_date().year, 1977);
        EXPECT_EQ(selector->year_list()->get_selected_value(), 1977);
    }
}

TEST_F(NewGameImportTest, FailureShowsTheBoxAndCancelsAndHelpAnswer)
{
    open();
    scripted_import.succeeds = false;
    import_league();
    EXPECT_EQ(page()->state.selected_league_id, 0);
    EXPECT_EQ(last_box(), "The historical league import failed!");
    // The failed import never set an import year, and the start year must not move either.
    EXPECT_EQ(world().start_year, 2012);

    fire(page()->start_button, NGW_HISTORICAL_LEAGUE);
    fire(top_dialog(), NGW_CHOOSER_HELP);
    ASSERT_FALSE(new_game_page_record().help.empty());
    EXPECT_EQ(new_game_page_record().help.back().first, HISTORICAL_DATABASE_HELP_TOPIC);
    // All three cancel ids get the same answer. The callback is called directly and its result
    // only asks for the removal, so no dialog is closed between the passes.
    for (int32_t cancel : {NGW_CHOOSER_CANCEL, NGW_IMPORT_CANCEL, NGW_ADD_MANAGER_CANCEL})
        EXPECT_EQ(NEW_GAME_PAGE::handle_callback(top_dialog(), reinterpret_cast<intptr_t>(page()), cancel),
                  PMC_REMOVE_FROM_DIALOG_STACK);
}

// ---- Templates, F1, the start.

TEST_F(NewGamePageTest, TemplatesMenuOpensTheChooserAndTheNameDialog)
{
    open();
    command(NGP_LOAD_TEMPLATE);
    EXPECT_NE(dynamic_cast<LOAD_TEMPLATE_DIALOG *>(top_dialog()), nullptr);
    // Takes the chooser away, so the next top_dialog() can only be the prompt.
    remove_dialog_from_screen(nullptr, top_dialog(), true);
    command(NGP_SAVE_TEMPLATE_ASK);
    auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
    ASSERT_NE(prompt, nullptr);
    // The same limit of 28 characters as for the game name.
    EXPECT_EQ(prompt->text_field()->maximum_length, 28);
    prompt->set_text("korven_world");
    // The command reads the name from the prompt on top, so the text must be set and the prompt
    // still open at this point.
    EXPECT_EQ(command(NEW_GAME_SAVE_TEMPLATE_COMMAND), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(last_box(), "Saved template successfully!");
}

TEST_F(NewGamePageTest, F1OpensTheHelpOfTheViewShownAndNotOverADialog)
{
    open();
    press_key(VK_F1);
    ASSERT_EQ(new_game_page_record().help.size(), 1u);
    // The first view is looked up by a help name, while the checks below compare a pair of page id
    // and view id.
    EXPECT_EQ(new_game_page_record().help_names.back(), "advanced_mode_overview");
    command(NGP_LEFT_TAB, NEW_GAME_OPTIONS_TAB);
    press_key(VK_F1);
    ASSERT_EQ(new_game_page_record().help.size(), 2u);
    EXPECT_EQ(new_game_page_record().help.back(), std::make_pair(NEW_GAME_PAGE_ID, NEW_GAME_OPTIONS_TAB));
    command(NGP_LEFT_TAB, NEW_GAME_CREATE_TAB);
    click(page()->standard_league_boxes[3]->box_button());
    command(NGP_RIGHT_TAB, 14);
    press_key(VK_F1);
    ASSERT_EQ(new_game_page_record().help.size(), 3u);
    EXPECT_EQ(new_game_page_record().help.back(), std::make_pair(NEW_GAME_PAGE_ID, 14));
    // A tab the league lacks shows the structure, and its help.
    command(NGP_RIGHT_TAB, NEW_GAME_HISTORICAL_TAB);
    // League 5 is not historical, so the page falls back to tab 1. The help must follow the tab
    // that is shown and not the one that was asked for, which is why the pair below ends in 1.
    EXPECT_EQ(rows_of(page()->option_grid).front(), "LEAGUE OVERVIEW");
    press_key(VK_F1);
    EXPECT_EQ(new_game_page_record().help.back(), std::make_pair(NEW_GAME_PAGE_ID, 1));
    command(NGP_SAVE_TEMPLATE_ASK);
    ASSERT_NE(top_dialog(), nullptr);
    // Help asked for earlier in this test is already in the record, so only entries from this
    // index on are looked at.
    const size_t before = new_game_page_record().help.size();
    press_key(VK_F1);
    // The dialog may answer F1 itself; the page does not.
    for (size_t i = before; i < new_game_page_record().help.size(); ++i)
        EXPECT_NE(new_game_page_record().help[i].first, NEW_GAME_PAGE_ID);
}

TEST_F(NewGamePageTest, ANameClashShowsItsBoxAndNoDialog)
{
    open();
    click(page()->standard_league_boxes[3]->box_button());
    db().set_game_name("Korven");
    FOLDER taken;
    // A game called Korven is kept in "Korven.lg" among the saved games. The folder's existence
    // alone makes the clash; it holds no game.
    ASSERT_TRUE(taken.set_path("$SAVEDGAMES/Korven.lg", true));
    command(NEW_GAME_START_GAME_COMMAND);
    // The name is checked before the manager dialog opens, so the player sees the message without
    // filling in the dialog first.
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_EQ(last_box(), "A game with the same name already exists!");
}

TEST_F(NewGamePageTest, CancelOfTheManagerDialogLeavesThePageAsItWas)
{
    open();
    click(page()->standard_league_boxes[3]->box_button());
    // Kept to compare addresses later: cancelling must leave the very same page object, not a
    // rebuilt one that looks alike.
    NEW_GAME_PAGE *before = page();
    command(NEW_GAME_START_GAME_COMMAND);
    auto *dialog = dynamic_cast<ADD_MANAGER_DIALOG *>(top_dialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(fire(dialog, NGW_ADD_MANAGER_CANCEL), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_EQ(page(), before);
    EXPECT_EQ(page()->state.selected_league_id, 5);
    // Neither the request nor a game may remain, or the next frame would start a game the player
    // has cancelled.
    EXPECT_FALSE(app_state.new_game_start_requested);
    EXPECT_EQ(app_state.database, nullptr);
}

TEST_F(NewGamePageTest, StartGameCreatesTheGameOnTheNextFrameAndShowsTheFirstPage)
{
    // Registers the manager pages, which the factory needs to build the game's first page.
    install_manager_pages();
    open();
    click(page()->standard_league_boxes[3]->box_button());
    // A link from an earlier game. Starting the new one has to clear it, as the count of 0 below
    // checks, since it would lead to a page of another world.
    PAGE_LINK recent;
    recent.page_id = MANAGER_HOME_PAGE_ID;
    APP_FRAMEWORK::add_recent_page_link(recent);
    command(NEW_GAME_START_GAME_COMMAND);
    auto *dialog = dynamic_cast<ADD_MANAGER_DIALOG *>(top_dialog());
    ASSERT_NE(dialog, nullptr);
    // set_text() changes the field alone; the callback that follows is what makes the dialog take
    // over the name.
    dialog->first_name_field()->set_text("Ada");
    ADD_MANAGER_DIALOG::handle_callback(dialog->first_name_field(), reinterpret_cast<intptr_t>(dialog),
                                        MANAGER_FIRST_NAME);
    // The dialog's Start Game only asks; the next frame creates the game.
    EXPECT_EQ(NEW_GAME_PAGE::handle_callback(dialog, reinterpret_cast<intptr_t>(page()), NEW_GAME_START_GAME_ID),
              PMC_REMOVE_FROM_DIALOG_STACK);
    // The callback leaves a request and creates nothing yet. The page and the dialog are still in
    // use while it runs, and the frame loop does the work afterwards.
    EXPECT_TRUE(app_state.new_game_start_requested);
    EXPECT_EQ(app_state.database, nullptr);
    // The callback was called directly, so the removal it asks for is carried out here by hand.
    remove_dialog_from_screen(nullptr, dialog, true);
    frames(4);
    ASSERT_NE(app_state.database, nullptr);
    // The new-game slot is empty once the game runs, so code that still asks for the new-game
    // database gets null from here on.
    EXPECT_EQ(get_new_game_database(), nullptr);
    EXPECT_EQ(manager->get_area_page_id(AREA_CONTENT), MANAGER_HOME_PAGE_ID);
    EXPECT_EQ(APP_FRAMEWORK::get_recent_page_link_count(), 0);
    // The first page stands alone in the area; the new-game page is not kept behind it.
    EXPECT_EQ(manager->areas[AREA_CONTENT].count, 1);
    // The game's bars stand around the first page, as a loaded game's do.
    for (const int bar : {AREA_TOP_BAR, AREA_BOTTOM_BAR}) {
        EXPECT_TRUE(manager->areas[bar].root->visible) << bar;
        EXPECT_NE(manager->areas[bar].root->child_list().first, nullptr) << bar;
    }
}

TEST_F(NewGamePageTest, AFailedCheckKeepsThePageAndItsLeagues)
{
    open();
    click(page()->standard_league_boxes[3]->box_button());
    command(NEW_GAME_START_GAME_COMMAND);
    ASSERT_NE(top_dialog(), nullptr);
    // Written straight into the world, because the year field would raise 1700 to 1800 and the
    // check at the start would never see it.
    world().start_year = 1700;
    fire(top_dialog(), NEW_GAME_START_GAME_ID);
    frames(3);
    EXPECT_EQ(app_state.database, nullptr);
    // The page and its leagues survive the refusal, so the player can correct the year and start
    // again.
    ASSERT_NE(page(), nullptr);
    EXPECT_NE(world().get_league(5), nullptr);
    EXPECT_EQ(last_box(), "No start years before 1800 or after 3000 are allowed!");
}

TEST_F(NewGamePageTest, TheFactoryBuildsTheDefaultPage)
{
    // The page works on the new-game database, so one is made before the factory is called.
    create_new_saved_game();
    PAGE_LINK link;
    link.page_id = NEW_GAME_PAGE_ID;
    // The link carries a value although the page takes none from it: the state below must hold the
    // defaults.
    link.put_int32(77);
    auto *made = dynamic_cast<NEW_GAME_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->state.selected_league_id, 0);
    EXPECT_EQ(made->state.league_tab, 1);
    EXPECT_EQ(made->state.left_tab, NEW_GAME_CREATE_TAB);
    EXPECT_EQ(made->state.open_wizard, 0);
    // The page was never installed in an area, so no manager owns it and the test deletes it
    // itself.
    delete made;
}

}  // namespace

namespace {

// The shown object under root whose caption or text is text; null when none.
WM_SCREEN_OBJECT *find_shown(WM_SCREEN_OBJECT *root, const std::string &text)
{
    // A hidden object ends the search for its whole branch, so a test cannot click something the
    // player does not see. The null check also covers grid cells without an object.
    if (!root || !root->visible)
        return nullptr;
    if (shown_text(*root) == text)
        return root;
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        if (WM_SCREEN_OBJECT *found = find_shown(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), text))
            return found;
    // Cells are asked for through the grid, after the child list has been searched. The first
    // match in this order wins, so a caption used twice gives the earlier one.
    if (auto *grid = dynamic_cast<WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row)
            for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                if (WM_SCREEN_OBJECT *found = find_shown(grid->get_cell_object(row, column), text))
                    return found;
    return nullptr;
}

// Runs the whole way with clicks and keys: start screen, league, manager, first page. It then
// reads the saved game back from disk and opens a second new game beside the running one.
TEST_F(NewGamePageTest, ScriptedRunFromTheStartScreenToTheFirstPageAndTheSavedLeagueLoadsAgain)
{
    install_manager_pages();
    // Marks the question as already asked before the start screen opens, so that it does not stand
    // in the way of the first click.
    app_state.config.set_for_run("asked_for_usage_tracking_confirmation", 1);
    create_entry_page(manager);
    frames();
    click(find_shown(manager->areas[AREA_START_PAGE].root.get(), "Custom League"));
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(manager->areas[AREA_START_PAGE].root->visible, 0);
    click(page()->standard_league_boxes[3]->box_button());   // Taiwan
    ASSERT_NE(world().get_league(5), nullptr);
    // Copied now, because db() is the new-game database, which is no longer there once the game
    // has started.
    const std::string name = db().saved_game_name.c_str();
    click(page()->start_button);
    auto *dialog = dynamic_cast<ADD_MANAGER_DIALOG *>(top_dialog());
    ASSERT_NE(dialog, nullptr);
    click(dialog->first_name_field());
    type_keys(VK_END, 1);
    type_keys(VK_BACK, 3);
    type_text("Ada");
    EXPECT_TRUE(dialog->first_name_field()->is_focused());
    click(find_shown(dialog, "Start Game"));
    frames(3);
    ASSERT_NE(app_state.database, nullptr);
    EXPECT_EQ(manager->get_area_page_id(AREA_CONTENT), MANAGER_HOME_PAGE_ID);
    ASSERT_NE(app_state.database->active_human_manager, nullptr);
    EXPECT_STREQ(app_state.database->active_human_manager->get_first_name(), "Ada");
    EXPECT_EQ(app_state.remembered_manager_first_name, "Ada");

    // A second database object reads the folder on its own, so the checks below rest on what was
    // saved and not on what the running game holds in memory.
    DATABASE again(app_state.database->folder_name.c_str());
    ASSERT_TRUE(again.load_database(true));
    ASSERT_NE(again.world, nullptr);
    EXPECT_NE(again.world->get_league(5), nullptr);
    EXPECT_STREQ(again.saved_game_name.c_str(), name.c_str());
    again.clear_database();

    // The top bar's New Game in the running game: a fresh new-game world
    // beside the loaded game.
    DATABASE *running = app_state.database;
    act(open_new_game_page(false));
    ASSERT_NE(page(), nullptr);
    ASSERT_NE(get_new_game_database(), nullptr);
    // The two databases must be separate objects, or editing the new world would change the game
    // that is still running.
    EXPECT_NE(get_new_game_database(), running);
    EXPECT_EQ(app_state.database, running);
    // world() now means the fresh world. League 5 belongs to the running game and must not show up
    // here.
    EXPECT_EQ(world().get_league(5), nullptr);
    EXPECT_FALSE(page()->start_button->is_enabled());
}

TEST_F(NewGamePageTest, HistoricalLeagueOpensTheHistoricalWizardOnTheFirstFrame)
{
    act(open_new_game_page(true));
    auto *wizard = dynamic_cast<WIZARD_DIALOG *>(top_dialog());
    ASSERT_NE(wizard, nullptr);
    // The request is used up when the wizard opens. If it stayed set, later frames could open the
    // wizard again.
    EXPECT_EQ(page()->state.open_wizard, 0);
    EXPECT_TRUE(wizard->is_new_game_mode());
}

}  // namespace

namespace {

// The value beside the row's label in the grid's rows ("label | value").
std::string row_value(const std::vector<std::string> &rows, const std::string &label)
{
    // rfind() with position 0 tests for a prefix, so the label must begin the row. The value
    // starts three characters after it, past " | ": the 20 characters of "Average Team Revenue"
    // put it at index 23. A label that is not found gives an empty text.
    for (const std::string &row : rows)
        if (row.rfind(label + " | ", 0) == 0)
            return row.substr(label.size() + 3);
    return "";
}

TEST_F(NewGamePageTest, TheProjectionCountsTeamsOfEveryMarketAsAverage)
{
    open();
    click(page()->standard_league_boxes[0]->box_button());
    LEAGUE *league = world().get_league(page()->state.selected_league_id);
    ASSERT_NE(league, nullptr);
    // The financial rules are switched on before the tab is opened, as the projection is read from
    // the rows built then.
    league->rules_financials = 1;
    command(NGP_RIGHT_TAB, 14);
    const std::string revenue = row_value(rows_of(page()->option_grid), "Average Team Revenue");
    // Without this check a missing row would give two empty texts, and the comparison at the end
    // would pass with nothing compared.
    ASSERT_FALSE(revenue.empty());
    // Markets, loyalty and interest as far apart as they go: the same books.
    PTRARRAY teams;
    league->get_teams_in_new_game(&teams);
    ASSERT_GT(teams.count(), 1);
    // Teams with an even index get market 10 and loyalty and interest 100, those with an odd index
    // get 1 for all three. The ASSERT on the count makes sure there is at least one of each.
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM_FINANCES &money = teams.get_as<TEAM>(i)->finances;
        money.market = i % 2 ? 1 : 10;
        money.fan_loyalty = money.fan_interest = i % 2 ? 1 : 100;
    }
    // The teams were changed behind the page's back, so the rows have to be built again before
    // they are read.
    command(NEW_GAME_REFRESH_COMMAND);
    EXPECT_EQ(row_value(rows_of(page()->option_grid), "Average Team Revenue"), revenue);
}

TEST_F(NewGamePageTest, CancelLeavesForTheDatabasePageOfTheFactory)
{
    install_info_pages();   // as the program's links do
    open();
    EXPECT_EQ(command(NGP_CANCEL), PMC_INSTALL_PAGES);
    EXPECT_EQ(manager->get_area_page_id(AREA_CONTENT), DATABASE_INFO_PAGE_ID);
    EXPECT_NE(dynamic_cast<DATABASE_INFO_PAGE *>(area_page(manager, AREA_CONTENT)), nullptr);
}

}  // namespace

namespace {

// Finds a list box by the id it carries, going through the rows from the top. A null grid ends the
// loop at once and gives null, as does an id that no list has.
WM_LIST_BOX *structure_list(const WM_GRID *grid, int32_t id)
{
    for (int row = 0; grid && row < grid->get_row_count(); ++row)
        for (int column = 0; column < grid->get_row_cell_count(row); ++column)
            if (auto *list = dynamic_cast<WM_LIST_BOX *>(grid->get_cell_object(row, column));
                list && list->list_extra == id)
                return list;
    return nullptr;
}

TEST_F(NewGamePageTest, AFictionalLeaguesStructureIsEditedAndASecondSubLeagueTakesTheFirstsShape)
{
    open();
    // Only the first sub league gets a division count. The second is added through the page later,
    // and its shape must then come from the first.
    LEAGUE_STRUCTURE_COUNTS shape;
    shape.division_count[0] = 2;
    // Division 0 gets four teams, division 1 six and the rest two. The unequal sizes show whether
    // the second sub league copies the divisions in their order.
    for (int d = 0; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
        shape.team_count[0][d] = shape.team_count[1][d] = d == 0 ? 4 : d == 1 ? 6 : 2;
    const int32_t made = create_fictional_league(&db(), shape, 0, 1, 0, nullptr);
    // Made leagues have ids from 100 up, clear of the built-in ones such as 1, 5 and 12.
    ASSERT_GE(made, 100);
    fire(page()->league_list, NEW_GAME_SELECT_LEAGUE_COMMAND + made);
    ASSERT_EQ(page()->state.selected_league_id, made);
    command(NGP_RIGHT_TAB, 1);
    const std::vector<std::string> editor = rows_of(page()->option_grid);
    ASSERT_GT(editor.size(), 5u);
    EXPECT_EQ(editor[5], "LEAGUE STRUCTURE (editing will reset team names and affiliations)");
    WM_LIST_BOX *sub_leagues = structure_list(page()->option_grid, 27);
    ASSERT_NE(sub_leagues, nullptr);
    // Selecting the value changes just the list; the callback with the same id is what applies the
    // two sub leagues.
    ASSERT_TRUE(sub_leagues->select_item_by_value(2, true));
    fire(sub_leagues, 27);
    // The league is looked up by id again after the edit, so the checks do not depend on a pointer
    // from before the structure was rebuilt.
    const LEAGUE *league = world().get_league(page()->state.selected_league_id);
    ASSERT_NE(league, nullptr);
    ASSERT_EQ(league->sub_league_count(), 2);
    for (int s = 0; s < 2; ++s) {
        ASSERT_EQ(league->get_sub_league(s)->division_count(), 2) << s;
        EXPECT_EQ(league->get_division(s, 0)->team_count(), 4) << s;
        EXPECT_EQ(league->get_division(s, 1)->team_count(), 6) << s;
    }
    const std::vector<std::string> rows = rows_of(page()->option_grid);
    // The two headings share one row because the sub leagues are edited side by side.
    EXPECT_NE(std::find(rows.begin(), rows.end(), "SUB LEAGUE 1 | SUB LEAGUE 2"), rows.end());
    // The second sub league's divisions then change on their own.
    WM_LIST_BOX *divisions = structure_list(page()->option_grid, 29);
    ASSERT_NE(divisions, nullptr);
    // Raises the second sub league from two divisions to three while the first keeps two. This
    // also sets up the unequal counts that the start is refused for below.
    ASSERT_TRUE(divisions->select_item_by_value(3, true));
    fire(divisions, 29);
    league = world().get_league(page()->state.selected_league_id);
    EXPECT_EQ(league->get_sub_league(0)->division_count(), 2);
    EXPECT_EQ(league->get_sub_league(1)->division_count(), 3);
    EXPECT_NE(structure_list(page()->option_grid, 103), nullptr) << testing::PrintToString(rows_of(page()->option_grid));
    EXPECT_EQ(structure_list(page()->option_grid, 52), nullptr);
    // Unequal division counts: the manager dialog's Start Game is refused
    // and the league stays as it was.
    command(NEW_GAME_START_GAME_COMMAND);
    ASSERT_NE(dynamic_cast<ADD_MANAGER_DIALOG *>(top_dialog()), nullptr);
    fire(top_dialog(), NEW_GAME_START_GAME_ID);
    frames(3);
    EXPECT_EQ(app_state.database, nullptr);
    ASSERT_NE(page(), nullptr);
    // Compares the beginning of the message only, so text after the first sentence does not
    // matter.
    EXPECT_EQ(last_box().rfind("Both subleagues have to have the same number of divisions!", 0), 0u) << last_box();
    league = world().get_league(made);
    ASSERT_NE(league, nullptr);
    // The refusal must not repair the league by itself: the third division is still there for the
    // player to deal with.
    EXPECT_EQ(league->get_sub_league(1)->division_count(), 3);
}

}  // namespace
