// league_configuration_page_test.cpp - the structure editor's rows, its
// structure commands and their confirmations, renames, the schedule
// generation's boxes and flag, the historical team import and its link.
#include "pages/world_editors/league_configuration_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/import_historical_dialog.h"
#include "pages/page_factory.h"
#include "pages/program_links.h"
#include "pages/world_editors/world_editor_pages.h"
#include "setup/links/historical_import.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Drives a structure editor page through its command handler and checks the outcome in the league
// model, the message boxes and the grid's cells. show() installs a page for one league and runs
// the frames before a test looks at the widgets. A test then sends a command number and its extra
// value straight to handle(). Commands aimed at one team or sub-league add its number to the
// command, while extra holds the rest of the target. A model field set behind the page's back
// needs mark_area_changed() and more frames before the grid is read again.
class LeagueConfigurationTest : public WorldEditorTest {
protected:
    // The page is made with new and handed over by install_content_page, so a test keeps the
    // pointer for looking and never deletes it. Reading frame, structure_grid or league_menu is
    // left until frames() has run. League 3 is Alpha, with two sub-leagues; tests that need a
    // single sub-league pass 5 for Beta.
    LEAGUE_CONFIGURATION_PAGE *show(int32_t league_id = 3)
    {
        auto *page = new LEAGUE_CONFIGURATION_PAGE(manager, league_id);
        page->install_content_page(1);
        frames();
        return page;
    }
    // Looks the league up again on each call and dereferences the result unchecked, so the
    // fixture's world has to hold a league 3.
    LEAGUE &alpha() { return *world().get_league(3); }
    // The grid of the page's frame, null when the page shows none.
    static WM_GRID *grid_of(LEAGUE_CONFIGURATION_PAGE *page) { return page->structure_grid; }
    // Each row's cells as text: a label's or button's caption, an edit's
    // text in brackets, a menu's caption in braces.
    static std::vector<std::string> rows_of(WM_GRID *grid)
    {
        std::vector<std::string> rows;
        for (int row = 0; row < grid->get_row_count(); ++row) {
            std::string line;
            for (int column = 0; column < grid->get_row_cell_count(row); ++column) {
                WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
                // The separator depends on the column and not on the text so far, so an empty cell
                // still keeps its place: cells "A", nothing, "B" give "A |  | B".
                if (column)
                    line += " | ";
                if (auto *menu = dynamic_cast<WM_MENU *>(cell))
                    line += std::string("{") + menu->get_caption() + "}";
                else if (auto *button = dynamic_cast<WM_BUTTON *>(cell))
                    line += button->get_caption();
                else if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(cell))
                    line += std::string("[") + edit->get_text() + "]";
                else if (auto *label = dynamic_cast<WM_SCRIPT *>(cell))
                    line += label->get_text() ? label->get_text() : "";
            }
            rows.push_back(line);
        }
        return rows;
    }
};

// The row positions follow from the counts. East stands at 2, its three divisions with two teams
// each fill 3 to 11, West stands at 12, its divisions and teams fill 13 to 21, and the bottom row
// is 22. The rename test relies on the same layout for its rows 4 and 13.
TEST_F(LeagueConfigurationTest, PreseasonRowsListSubLeaguesDivisionsAndTeamsByName)
{
    LEAGUE_CONFIGURATION_PAGE *page = show();
    ASSERT_NE(page->frame, nullptr);
    WM_GRID *grid = grid_of(page);
    ASSERT_NE(grid, nullptr);
    const std::vector<std::string> rows = rows_of(grid);
    // Title, top row, 2 sub-leagues, 6 divisions, 12 teams, bottom row.
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_EQ(rows[0], "Alpha League Structure Configuration (Hit ENTER after editing names!)");
    EXPECT_EQ(rows[1], "WARNING: After changing the structure you may have to rebuild the schedule! | Generate Schedule");
    EXPECT_EQ(rows[2], "East | Delete Subleague | Add Division");
    EXPECT_EQ(rows[3], "[Division 1] | Import Hist. Team | Add Team | Delete Division");
    // Capitals sort before small letters.
    EXPECT_EQ(rows[4], "[AL A1 Zebras] | [Nick] | [T] | ID 1 | Remove Team | {Move Team}");
    EXPECT_EQ(rows[5], "[AL A1 apes] | [Nick] | [T] | ID 2 | Remove Team | {Move Team}");
    EXPECT_EQ(rows[12], "West | Delete Subleague | Add Division");
    // The bottom row repeats the warning and the Generate Schedule button of the top row, so it is
    // compared with that row instead of a second copy of the text.
    EXPECT_EQ(rows[22], rows[1]);
    EXPECT_EQ(page->frame->get_title(), std::string("ALPHA LEAGUE CONFIGURATION"));
}

TEST_F(LeagueConfigurationTest, OneSubLeagueOffersAddSubleague)
{
    // Beta has just one sub-league, so the place that reads Delete Subleague in Alpha's rows
    // offers Add Subleague here.
    LEAGUE_CONFIGURATION_PAGE *page = show(5);
    const std::vector<std::string> rows = rows_of(grid_of(page));
    EXPECT_EQ(rows[2], "East | Add Subleague | Add Division");
}

TEST_F(LeagueConfigurationTest, OutsidePreseasonAndOffseasonOnlyTheFrameAndMenuShow)
{
    LEAGUE_CONFIGURATION_PAGE *page = show();
    // The offseason comes last on purpose: by then the grid has been null for three states, so the
    // last pass also shows that it comes back on the same page.
    for (uint8_t state : {LEAGUE_STATE_SPRING_TRAINING, LEAGUE_STATE_REGULAR_SEASON, LEAGUE_STATE_PLAYOFFS,
                          LEAGUE_STATE_OFFSEASON}) {
        // The cast makes the trace print a number; a uint8_t streamed as it is would come out as a
        // character.
        SCOPED_TRACE(int(state));
        alpha().league_state = state;
        // The state was written straight into the model, so the page has to be told to rebuild
        // before the frames run.
        page->mark_area_changed();
        frames();
        ASSERT_NE(page->league_menu, nullptr);
        EXPECT_EQ(grid_of(page) != nullptr, state == LEAGUE_STATE_OFFSEASON);
    }
}

TEST_F(LeagueConfigurationTest, MenusListLeaguesAndEveryDivisionWithTheirCodes)
{
    LEAGUE_CONFIGURATION_PAGE *page = show();
    WM_FLOATING_MENU *leagues = page->league_menu->get_popup();
    ASSERT_NE(leagues, nullptr);
    WM_MENU *move = nullptr;
    WM_GRID *grid = grid_of(page);
    // Stops at the first menu in row order, which is the Move Team menu of row 4, the row of team
    // 1. Testing move in both loop conditions ends the outer loop as well as the inner one.
    for (int row = 0; row < grid->get_row_count() && !move; ++row)
        for (int column = 0; column < grid->get_row_cell_count(row) && !move; ++column)
            move = dynamic_cast<WM_MENU *>(grid->get_cell_object(row, column));
    ASSERT_NE(move, nullptr);
    std::vector<std::string> captions;
    std::vector<intptr_t> codes;
    for (int i = 0; i < move->get_popup()->get_row_count(); ++i) {
        WM_BUTTON *item = move->get_popup()->get_item(i);
        // A popup row can have no button, so the captions are counted from the items found and not
        // from get_row_count().
        if (!item)
            continue;
        captions.push_back(item->get_caption());
        codes.push_back(item->extra);
        // The team travels in the command number and the target in extra, so each item of team 1's
        // menu has the same user_data and differs by its code.
        EXPECT_EQ(item->user_data, LCP_MOVE_TEAM + 1);
    }
    ASSERT_EQ(captions.size(), 8u);   // 6 of Alpha, 2 of Beta
    EXPECT_EQ(captions[0], "to AL - East Division 1");
    EXPECT_EQ(captions[5], "to AL - West Division 3");
    EXPECT_EQ(captions[6], "to BL - East Division 1");
    // The digits name the target as league, sub-league and division, the last two counted from 0:
    // 31002 is league 3, sub-league 1, division 2, shown as "West Division 3". In the same way
    // 50001 is league 5, sub-league 0, division 1.
    EXPECT_EQ(codes[5], 31002);
    EXPECT_EQ(codes[7], 50001);
}

TEST_F(LeagueConfigurationTest, MovingATeamLandsAtTheEndOfTheTargetDivision)
{
    LEAGUE_CONFIGURATION_PAGE *page = show();
    TEAM *team = database->get_team(1);
    // Sends what the menu item would send: team 1 in the command, and league 3, sub-league 1,
    // division 2 packed into extra by move_target_code.
    EXPECT_EQ(page->handle(nullptr, LCP_MOVE_TEAM + 1, move_target_code(3, 1, 2)), PMC_NOTHING);
    const DIVISION *target = alpha().get_division(1, 2);
    // Alpha's divisions start with two teams each, so the moved team makes three and its index at
    // the end is 2.
    ASSERT_EQ(target->team_count(), 3);
    EXPECT_EQ(target->get_team_id(2), team->team_id);
    EXPECT_FALSE(alpha().get_division(0, 0)->has_team(1));
    EXPECT_EQ(alpha().structure_changed, 1);
}

TEST_F(LeagueConfigurationTest, StructureCommandsChangeTheLeagueAndRaiseTheFlag)
{
    LEAGUE_CONFIGURATION_PAGE *page = show(5);
    LEAGUE &beta = *world().get_league(5);
    // Beta starts with one sub-league. The new one is second, and its name "Sub League 2" and
    // abbreviation "SL2" carry that number; it comes with one division so that it is not empty.
    page->handle(nullptr, LCP_ADD_SUB_LEAGUE, 0);
    ASSERT_EQ(beta.sub_league_count(), 2);
    EXPECT_STREQ(beta.get_sub_league(1)->name.c_str(), "Sub League 2");
    EXPECT_STREQ(beta.get_sub_league(1)->abbr.c_str(), "SL2");
    EXPECT_EQ(beta.get_sub_league(1)->division_count(), 1);
    EXPECT_EQ(beta.structure_changed, 1);

    // Lowered by hand so that the check below proves that adding a division raises the flag by
    // itself, and does not just see the value left by the sub-league command.
    beta.structure_changed = 0;
    // Extra is the sub-league's index here, so 0 is East, which had two divisions before.
    page->handle(nullptr, LCP_ADD_DIVISION, 0);
    ASSERT_EQ(beta.get_sub_league(0)->division_count(), 3);
    // The new division sits at index 2 but has id 3, so an index and a division_id must not be
    // used for one another.
    EXPECT_EQ(beta.get_sub_league(0)->get_division(2)->division_id, 3);
    EXPECT_STREQ(beta.get_sub_league(0)->get_division(2)->name.c_str(), "Division 3");
    EXPECT_EQ(beta.structure_changed, 1);
}

TEST_F(LeagueConfigurationTest, ConfirmationsCarryTheirTextsHelpAndCommands)
{
    // One request and the box it should open. The help id is expected on the box's third button,
    // and ok_command on the positive one, which must also pass on the same extra; otherwise the
    // confirmed deletion would hit another target than the one asked about.
    struct CASE {
        int32_t command;
        intptr_t extra;
        const char *text;
        int32_t help_id;
        int32_t ok_command;
    };
    // For a division the sub-league is added to the command and extra is the division, so
    // LCP_DELETE_DIVISION + 1 with 2 means division 2 of sub-league 1. The OK command has to keep
    // that + 1.
    const CASE cases[] = {
        {LCP_REMOVE_TEAM, 2,
         "ARE YOU SURE? This will remove the team from the league, free all players and unaffiliate all minor "
         "league teams of that team.",
         20000008, LCP_REMOVE_TEAM_OK},
        {LCP_DELETE_SUB_LEAGUE, 0,
         "ARE YOU SURE? This will remove the subleague and  its divisions, deleting its teams from the league.",
         20000007, LCP_DELETE_SUB_LEAGUE_OK},
        {LCP_DELETE_DIVISION + 1, 2,
         "ARE YOU SURE? This will remove the divisions, deleting its teams from the league.", 20000006,
         LCP_DELETE_DIVISION_OK + 1},
    };
    LEAGUE_CONFIGURATION_PAGE *page = show();
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.command);
        page->handle(nullptr, c.command, c.extra);
        frames();
        EXPECT_EQ(top_box_text(), c.text);
        DIALOG_BASE *box = top_dialog();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->button_of_kind(DIALOG_BUTTON_OTHER)->user_data, c.help_id);
        EXPECT_EQ(box->button_of_kind(DIALOG_BUTTON_POSITIVE)->user_data, c.ok_command);
        EXPECT_EQ(box->button_of_kind(DIALOG_BUTTON_POSITIVE)->extra, c.extra);
        // Cancel only closes the box.
        EXPECT_EQ(box->trigger_button(DIALOG_BUTTON_NEGATIVE), PMC_REMOVE_FROM_DIALOG_STACK);
        // trigger_button only reports the code for closing, so the test takes the box down itself.
        // Left open, it would still be on the dialog stack when the next case asks for the top
        // one.
        close_top_dialog();
    }
    // Three deletions were asked for and cancelled, so the league must still have both sub-leagues
    // and an unraised flag: opening a confirmation changes nothing.
    EXPECT_EQ(alpha().sub_league_count(), 2);
    EXPECT_EQ(alpha().structure_changed, 0);
}

TEST_F(LeagueConfigurationTest, ConfirmedDeletionsRemoveTeamsAndRenumberTheSubLeague)
{
    LEAGUE_CONFIGURATION_PAGE *page = show();
    // The OK commands are sent without opening their boxes first. East is deleted last because the
    // team check before it looks into East's second division, and that division goes with it.
    EXPECT_EQ(page->handle(nullptr, LCP_DELETE_DIVISION_OK + 1, 2), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(alpha().get_sub_league(1)->division_count(), 2);
    EXPECT_EQ(page->handle(nullptr, LCP_REMOVE_TEAM_OK, 3), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_FALSE(alpha().get_division(0, 1)->has_team(3));
    EXPECT_EQ(page->handle(nullptr, LCP_DELETE_SUB_LEAGUE_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    ASSERT_EQ(alpha().sub_league_count(), 1);
    // West was index 1 and moves up to 0 once East is gone. Its own id has to follow, and so do
    // the ids stored in its teams, which the loop below checks.
    EXPECT_EQ(alpha().get_sub_league(0)->sub_league_id, 0);
    PTRARRAY teams;
    alpha().get_teams(&teams, true);
    // Without this check an empty list would let the loop pass without testing one team.
    ASSERT_GT(teams.count(), 0);
    for (int32_t i = 0; i < teams.count(); ++i)
        EXPECT_EQ(static_cast<TEAM *>(teams.get(i))->sub_league_id, 0);
    EXPECT_EQ(alpha().structure_changed, 1);
}

TEST_F(LeagueConfigurationTest, RenamesApplyOnEnterWithoutARebuild)
{
    LEAGUE_CONFIGURATION_PAGE *page = show();
    WM_GRID *grid = grid_of(page);
    auto *edit = dynamic_cast<WM_TEXT_EDIT *>(grid->get_cell_object(4, 0));
    ASSERT_NE(edit, nullptr);
    edit->set_text("Lions");
    EXPECT_STREQ(database->get_team(1)->name.c_str(), "AL A1 Zebras");   // not before ENTER
    // Passes the edit as the sender with its own command and extra, which is how ENTER reaches the
    // page. The handler takes the new name from the edit's text.
    EXPECT_EQ(page->handle(edit, edit->user_data, edit->extra), PMC_NOTHING);
    EXPECT_STREQ(database->get_team(1)->name.c_str(), "Lions");
    // Row 13 is the first division of West, right below the sub-league's row 12.
    auto *division = dynamic_cast<WM_TEXT_EDIT *>(grid->get_cell_object(13, 0));
    ASSERT_NE(division, nullptr);
    division->set_text("Coast");
    page->handle(division, division->user_data, division->extra);
    EXPECT_STREQ(alpha().get_division(1, 0)->name.c_str(), "Coast");
    // The grid must be the very same object: a rename that rebuilt it would replace the edits
    // while the user is still typing names. The unraised flag below shows that a new name does not
    // count as a change of structure.
    EXPECT_EQ(grid_of(page), grid);
    EXPECT_EQ(alpha().structure_changed, 0);
    // A division that is gone changes nothing.
    EXPECT_EQ(page->handle(division, LCP_RENAME_DIVISION + 1, 9), PMC_NOTHING);
}

TEST_F(LeagueConfigurationTest, GenerateScheduleClearsTheFlag)
{
    LEAGUE_CONFIGURATION_PAGE *page = show();
    alpha().structure_changed = 1;
    alpha().rules_schedule_games_per_team = 20;
    alpha().rules_schedule_typical_series = 2;
    // The season starts on 1 April 2026 and the current date is 1 January, so the whole schedule
    // lies ahead. set_date takes month, year and day in that order, and the wrapper types keep the
    // numbers from being mixed up.
    alpha().start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2026), CALENDAR_DAY(1));
    world().current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2026), CALENDAR_DAY(1));
    // Empties the record of boxes, so last_box() below can only be one shown by this command.
    clear_boxes();
    EXPECT_EQ(page->handle(nullptr, LCP_GENERATE_SCHEDULE, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(last_box(), "Schedule generated!");
    EXPECT_EQ(alpha().structure_changed, 0);
}

TEST_F(LeagueConfigurationTest, SelectLeagueSwitchesTheEditedLeague)
{
    LEAGUE_CONFIGURATION_PAGE *page = show();
    // Extra is the league's id. The page object stays the same and takes on the new league, so its
    // grid is fetched again after the frames.
    page->handle(nullptr, LCP_SELECT_LEAGUE, 5);
    frames();
    EXPECT_EQ(page->league_id, 5);
    EXPECT_EQ(rows_of(grid_of(page)).size(), 10u);   // title, top, 1 sub-league, 2 divisions, 4 teams, bottom
}

TEST_F(LeagueConfigurationTest, HistoricalTeamImportGoesThroughTheDialogAndTheLink)
{
    // Static locals can be used by lambdas without a capture, so the replaced link functions below
    // can report to the test and take their answers from it.
    static bool dialog_opened = false;
    static const char *selected = nullptr;
    static int32_t imported_division = -1;
    static bool succeeds = false;
    dialog_opened = false;
    HISTORICAL_TEAM_DIALOG_LINK dialog;
    // Records success only when the page hands over exactly its own import and cancel commands,
    // because the dialog's answer comes back to the page through them.
    dialog.open = [](WM_PAGE_BASE *, int32_t import_command, int32_t cancel_command) {
        dialog_opened = import_command == LCP_IMPORT_DIALOG_IMPORT && cancel_command == LCP_IMPORT_DIALOG_CANCEL;
        return true;
    };
    dialog.selected_team_id = [] { return selected; };
    historical_team_dialog_link = dialog;
    // Starts as a copy of the default link and replaces just import_team. It takes effect only
    // when it is installed further down, after the failing case has run.
    SETUP_HISTORICAL_IMPORT_LINK importer = DEFAULT_SETUP_HISTORICAL_IMPORT_LINK;
    importer.import_team = [](DATABASE *, const char *, bool, int32_t, int32_t division, const char *id) {
        imported_division = std::string(id) == "NYA" ? division : -1;
        return succeeds;
    };

    LEAGUE_CONFIGURATION_PAGE *page = show();
    // Asks for an import into division 2 of sub-league 1. The commands that follow carry 0 as
    // extra, so the page has to remember this target until the importer receives it.
    page->handle(nullptr, LCP_IMPORT_TEAM + 1, 2);
    frames();
    ASSERT_NE(league_configuration_file_chooser, nullptr);
    EXPECT_EQ(page->handle(nullptr, LCP_FILE_CHOOSER_CONFIRM, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_TRUE(dialog_opened);

    clear_boxes();
    // selected is still null, so the page must ask for a team and not call the importer.
    EXPECT_EQ(page->handle(nullptr, LCP_IMPORT_DIALOG_IMPORT, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(last_box(), "Select a team please!");

    selected = "NYA";
    clear_boxes();
    install_setup_historical_import_link(nullptr);
    EXPECT_EQ(page->handle(nullptr, LCP_IMPORT_DIALOG_IMPORT, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(last_box(), "The historical team import failed!");   // the default importer
    EXPECT_EQ(alpha().structure_changed, 0);

    install_setup_historical_import_link(&importer);
    succeeds = true;
    clear_boxes();
    page->handle(nullptr, LCP_IMPORT_DIALOG_IMPORT, 0);
    // The division chosen at the very start arrives at the importer; it would be -1 had another
    // team id been passed.
    EXPECT_EQ(imported_division, 2);
    EXPECT_EQ(last_box(), "The historical team import succeeded!");
    EXPECT_EQ(alpha().structure_changed, 1);
    // Both links outlive the test, so the default ones are put back for the tests that run after
    // it.
    install_setup_historical_import_link(nullptr);
    historical_team_dialog_link = HISTORICAL_TEAM_DIALOG_LINK();
}

// With the program's installs: the chooser confirmed in the historical
// database's folder opens the team-mode import dialog listing the season's
// teams, and the team chosen there is imported into the division.
TEST_F(LeagueConfigurationTest, InstalledImporterBringsTheHistoricalTeam)
{
    install_all_links();
    // The history import's own test database.
    const std::string folder = home.path() + "/historical";
    // Copies the data into the test's home folder, so the import works on a copy. Without a
    // recursive option copy takes the files directly in the folder and leaves subfolders out.
    std::filesystem::copy(KVRN_TEST_DATA_DIR "/history_import/data/fixture", folder);
    app_state.database->historical_season = 1927;
    LEAGUE_CONFIGURATION_PAGE *page = show();
    page->handle(nullptr, LCP_IMPORT_TEAM + 1, 2);
    frames();
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(league_configuration_file_chooser);
    ASSERT_NE(nullptr, chooser);
    // Sets the chooser's folder directly, in place of a user browsing to it; confirming then uses
    // this folder.
    ASSERT_TRUE(chooser->current_folder.set_from_existing_path(folder.c_str()));
    page->handle(nullptr, LCP_FILE_CHOOSER_CONFIRM, 0);
    frames();
    // The dialog on top is the last one on the stack. back() on an empty vector is undefined,
    // hence the test for empty first.
    auto *dialog = dynamic_cast<IMPORT_HISTORICAL_DIALOG *>(
        wm_toolkit.dialog_stack.empty() ? nullptr : wm_toolkit.dialog_stack.back());
    ASSERT_NE(nullptr, dialog) << "no import dialog opened";
    EXPECT_EQ(IMPORT_KIND_TEAM, dialog->kind);
    int32_t yankees = -1;
    for (size_t i = 0; i < dialog->teams.size(); ++i)
        if (dialog->teams[i].key == "NYA")
            yankees = static_cast<int32_t>(i);
    ASSERT_NE(-1, yankees) << "the 1927 teams are not listed";
    clear_boxes();
    EXPECT_EQ(page->handle(nullptr, LCP_IMPORT_DIALOG_IMPORT, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(last_box(), "Select a team please!") << "none is chosen yet";

    // chosen_team is a position in the dialog's teams list and not a team id, which is why the
    // loop above looked for the index.
    dialog->chosen_team = yankees;
    const int32_t current_league = app_state.current_league_id;
    // The import runs with Alpha as the current league, and the former value is put back at the
    // end.
    app_state.current_league_id = 3;
    const int32_t teams = alpha().count_teams(-1);
    clear_boxes();
    page->handle(nullptr, LCP_IMPORT_DIALOG_IMPORT, 0);
    EXPECT_EQ(last_box(), "The historical team import succeeded!");
    EXPECT_EQ(alpha().count_teams(-1), teams + 1);
    EXPECT_EQ(alpha().structure_changed, 1);
    app_state.current_league_id = current_league;
    install_setup_historical_import_link(nullptr);
}

TEST_F(LeagueConfigurationTest, PageLinkRoundTripsAndAFailedReadStillMakesThePage)
{
    register_world_editor_pages();
    LEAGUE_CONFIGURATION_PAGE written(manager, 5);
    PAGE_LINK link;
    link.page_id = LEAGUE_CONFIGURATION_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    // The link holds just the league id as a 32-bit number: 5 is stored as the bytes 5, 0, 0, 0.
    ASSERT_EQ(link.size(), 4);
    EXPECT_EQ(link.bytes()[0], 5);   // little-endian
    WM_PAGE_BASE *read = create_page_from_link(manager, link);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<LEAGUE_CONFIGURATION_PAGE *>(read)->league_id, 5);
    // Pages made from a link here are never installed, so the test owns them and deletes them.
    delete read;

    PAGE_LINK empty;
    empty.page_id = LEAGUE_CONFIGURATION_PAGE_ID;
    // A link with a page id but no bytes cannot supply the league id. The page is still made, and
    // the failure is reported in a box, so a caller cannot take a non-null page as proof of a good
    // read.
    read = create_page_from_link(manager, empty);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(last_box(), "LEAGUE_CONFIGURATION_PAGE::LEAGUE_CONFIGURATION_PAGE - unable to read user id from page link");
    delete read;

    PAGE_LINK unknown;
    unknown.page_id = 999;
    // No page is registered under 999, and this is the case where null comes back.
    EXPECT_EQ(create_page_from_link(manager, unknown), nullptr);
}

}  // namespace
