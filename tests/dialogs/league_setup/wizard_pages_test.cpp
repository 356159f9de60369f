// wizard_pages_test.cpp - the wizard's rules, schedule, pictures and
// manager pages, and a whole new game made through the wizard.
#include "dialogs/league_setup/wizard/wizard_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "dialogs/game/select_file_dialog.h"
#include "faces/face_startup.h"
#include "faces/face_system.h"
#include "faces/opengl/offscreen_gl.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "model/teams/team.h"
#include "setup/historical/historical_folder.h"
#include "setup/new_game/create_game.h"
#include "setup/presets/league_presets.h"
#include "setup/world/new_world_builders.h"
#include "support/source_data.h"
#include "ui/game/date_selector.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "wizard_fixture.h"

namespace {

// Tests of single pages set the wizard's kind, step and league directly instead of pressing
// through the earlier pages. They change a control, send its value to the wizard's callback
// through fire and then read the league, world or database. A callback can rebuild the page, so
// look a control up again before using it after a change that alters the page.
class WizardPagesTest : public WizardTest {
protected:
    // The wizard on a step of a fictional league of the new game.
    WIZARD_DIALOG *open_on(int32_t kind, int32_t step, int32_t league_id)
    {
        // open has already shown the wizard and run two frames, so it stands on its opening page
        // here. The three fields only say where to go; setup then builds the controls for them.
        WIZARD_DIALOG *wizard = open(new_game());
        wizard->kind = kind;
        wizard->step = step;
        wizard->league_id = league_id;
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this
        // function must hand back the wizard.
        EXPECT_TRUE(wizard->setup());
        return wizard;
    }
    // Makes a league whose divisions all lie under index 0 with four teams each, so fictional(3)
    // has twelve teams. The returned id is what open_on and get_league take.
    int32_t fictional(int divisions)
    {
        LEAGUE_STRUCTURE_COUNTS shape;
        shape.division_count[0] = divisions;
        for (int d = 0; d < divisions; ++d)
            shape.team_count[0][d] = 4;
        return create_fictional_league(new_game(), shape, 0, 1, 0, nullptr);
    }
    // Setting the selector's date alone tells the wizard nothing; fire then runs the callback that
    // stores it. A failed ASSERT leaves only this helper, and the calling test goes on.
    void choose_date(WIZARD_DIALOG *wizard, intptr_t value, int month, int year, int day)
    {
        auto *selector = dynamic_cast<DATE_SELECTOR *>(wizard->find_control(value));
        ASSERT_NE(selector, nullptr);
        CALENDAR_DATE date;
        date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
        selector->set_date(date);
        fire(wizard, value);
    }
    // The historical database folder the setting names is that folder.
    static bool names_folder(const std::string &setting, const FOLDER &folder)
    {
        // Resolves the setting to a folder and compares folders, not text, so the check does not
        // depend on how the path is written in the setting.
        FOLDER named;
        return point_at_historical_folder(setting.c_str(), &named) && named.same_path(folder);
    }
    // Replaces the whole text and fires once, however many characters there are. The wizard's
    // callback reads the number or name out of the field.
    void type(WIZARD_DIALOG *wizard, intptr_t value, const char *text)
    {
        auto *field = dynamic_cast<WM_TEXT_EDIT *>(wizard->find_control(value));
        ASSERT_NE(field, nullptr) << value;
        field->set_text(text);
        fire(wizard, value);
    }
};

TEST_F(WizardPagesTest, RulesPageDraftDatesAndStandardSeasons)
{
    const int32_t id = fictional(1);
    LEAGUE *league = new_game()->world->get_league(id);
    // Both values must be in place before the page is built: the page replaces the year 0, and the
    // draft date control exists only while the amateur draft is on.
    league->historical_year = 0;
    league->rules_amateur_draft = 1;
    WIZARD_DIALOG *wizard = open_on(WIZARD_FICTIONAL, 4, id);
    // Building the page has turned the year 0 into 2011, and the season list below selects that
    // same year.
    EXPECT_EQ(2011, league->historical_year);
    auto *seasons = dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_STANDARD_SEASON));
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(142, seasons->item_count());
    EXPECT_EQ(2011, seasons->get_selected_value());

    // The chosen date, then the month and day the league should hold, then whether a message box
    // comes up. The year has no second column because it must be stored unchanged.
    struct CASE {
        int month, year, day;
        int stored_month, stored_day;
        bool box;
    };
    // A February date moves to March with its day kept: 15 February 2012 becomes 15 March and the
    // leap day becomes 29 March, both with a box. 4 June 2013 is late enough and is stored as it
    // is.
    const CASE cases[] = {{2, 2012, 15, 3, 15, true}, {2, 2012, 29, 3, 29, true}, {6, 2013, 4, 6, 4, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.day);
        choose_date(wizard, WIZARD_DRAFT_DATE, c.month, c.year, c.day);
        EXPECT_EQ(c.stored_month, league->draft_date.month);
        EXPECT_EQ(c.stored_day, league->draft_date.day);
        EXPECT_EQ(c.year, league->draft_date.year);
        // With no box open the wizard itself is the top dialog, so comparing the two tells whether
        // a message came up.
        DIALOG_BASE *box = top_dialog();
        EXPECT_EQ(c.box, box != wizard);
        if (box != wizard) {
            EXPECT_EQ("The draft is only possible in March or later!", message_of(box));
            press(box->button_of_kind(DIALOG_BUTTON_POSITIVE));
        }
        // The next date needs the wizard back on top, so a box that did not close ends the test
        // here.
        ASSERT_EQ(wizard, top_dialog());
    }
    // No draft, no date or rounds.
    auto *draft = dynamic_cast<WM_CHECK_BOX *>(wizard->find_control(WIZARD_AMATEUR_DRAFT));
    draft->set_checked(false);
    fire(wizard, WIZARD_AMATEUR_DRAFT);
    EXPECT_EQ(nullptr, wizard->find_control(WIZARD_DRAFT_DATE));
    // The percent sign after the digits does not spoil the number: "45%" is stored as 45.
    type(wizard, WIZARD_FOREIGNER_PERCENTAGE, "45%");
    EXPECT_EQ(45, league->foreigner_percentage);
    // Taken off the screen before the second wizard opens, so that one does not stack on top of
    // it.
    remove_dialog_from_screen(page->area_root(), wizard, true);

    // A standard setup keeps its own season.
    create_korean_baseball_organization(new_game());
    const LEAGUE *korean = new_game()->world->get_league(KOREAN_BASEBALL_ORGANIZATION_ID);
    wizard = open_on(WIZARD_STANDARD, 3, KOREAN_BASEBALL_ORGANIZATION_ID);
    EXPECT_EQ(korean->historical_year,
              dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_STANDARD_SEASON))->get_selected_value());
}

TEST_F(WizardPagesTest, ScheduleRowsFollowTheDivisionsAndThePlayoffSwitch)
{
    struct CASE {
        int divisions;
        bool split_row;
        int modes;
    };
    // Three divisions give no split-season row and one playoff mode; four give the row and two
    // modes. Each pass adds another league to the same database and opens a new wizard on it.
    for (const CASE c : {CASE{3, false, 1}, CASE{4, true, 2}}) {
        SCOPED_TRACE(c.divisions);
        WIZARD_DIALOG *wizard = open_on(WIZARD_FICTIONAL, 5, fictional(c.divisions));
        EXPECT_EQ(c.split_row, wizard->find_control(WIZARD_SPLIT_SEASON) != nullptr);
        auto *modes = dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_PLAYOFF_MODE));
        ASSERT_NE(modes, nullptr);
        EXPECT_EQ(c.modes, modes->item_count());
        // Round name fields are numbered upwards from WIZARD_ROUND_NAME, so this looks for the one
        // numbered 1.
        EXPECT_NE(nullptr, wizard->find_control(WIZARD_ROUND_NAME + 1));
        auto *disable = dynamic_cast<WM_CHECK_BOX *>(wizard->find_control(WIZARD_DISABLE_PLAYOFFS));
        disable->set_checked(true);
        // The rebuild after this callback drops the mode list and the round names, which is why
        // both are looked up afresh below.
        fire(wizard, WIZARD_DISABLE_PLAYOFFS);
        EXPECT_EQ(nullptr, wizard->find_control(WIZARD_PLAYOFF_MODE));
        EXPECT_EQ(nullptr, wizard->find_control(WIZARD_ROUND_NAME + 1));
        EXPECT_EQ(1, wizard->current_league()->disable_playoffs);
        remove_dialog_from_screen(page->area_root(), wizard, true);
    }
}

TEST_F(WizardPagesTest, PictureListsShowTheWorldButWaitForTheFaceSystem)
{
    // Set before the page is built, so the list must take its selection from the world. The list
    // stays disabled because this test starts no face system.
    new_game()->world->player_pictures_for = 1;
    WIZARD_DIALOG *wizard = open_on(WIZARD_FICTIONAL, 6, fictional(1));
    auto *players = dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_PLAYER_PICTURES));
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(1, players->get_selected_value());
    EXPECT_FALSE(players->is_enabled());
}

TEST_F(WizardPagesTest, WithTheFaceSystemThePictureListsChangeTheWorld)
{
    // The league being made has no manager yet; the lists need only the
    // face-picture system running.
    const std::string custom = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
    std::filesystem::copy(source_data_folder() + "/faces", custom + "/faces",
                          std::filesystem::copy_options::recursive);
    // Set ahead of start_face_system, so that the system starts on an off-screen context and needs
    // no display.
    fg_opengl_without_display = true;
    const char *arguments[] = {"kvrn13"};
    start_face_system(1, const_cast<char **>(arguments));
    // A null face_system after the start means this machine cannot run it. The test is then
    // skipped, not failed, and there is nothing to stop.
    if (!face_system)
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    // Opened only now, with the face system running, because the page built without it shows its
    // picture lists disabled.
    WIZARD_DIALOG *wizard = open_on(WIZARD_FICTIONAL, 6, fictional(1));
    WORLD &world = *new_game()->world;
    const struct {
        intptr_t control;
        int32_t chosen;
        // A pointer to the WORLD member that the list should change, which lets one loop check all
        // five lists.
        int32_t WORLD::*option;
    } lists[] = {{WIZARD_PLAYER_PICTURES, 0, &WORLD::player_pictures_for},
                 {WIZARD_COACH_PICTURES, 0, &WORLD::coach_pictures_for},
                 {WIZARD_CREATE_PICTURES, 1, &WORLD::create_player_pictures},
                 {WIZARD_UPDATE_PICTURES, 2, &WORLD::update_player_pictures},
                 {WIZARD_PICTURE_COLOUR, 2, &WORLD::facegen_color_mode}};
    for (const auto &list : lists) {
        SCOPED_TRACE(list.control);
        auto *box = dynamic_cast<WM_LIST_BOX *>(wizard->find_control(list.control));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->is_enabled());
        ASSERT_TRUE(box->select_item_by_value(list.chosen, true));
        fire(wizard, list.control);
        // Reads as world.*(list.option): the dot binds tighter than the pointer-to-member
        // operator.
        EXPECT_EQ(world.*list.option, list.chosen);
    }
    // The face system is global, and the test above expects its lists disabled, so it must not
    // stay running after this one.
    stop_face_system();
}

TEST_F(WizardPagesTest, ManagerPageMakesTheManagerAndNamesTheGame)
{
    const int32_t id = fictional(1);
    WIZARD_DIALOG *wizard = open_on(WIZARD_FICTIONAL, 7, id);
    // Building step 7 has created the manager and put him in the database, with a default name and
    // birth date.
    ASSERT_NE(wizard->manager, nullptr);
    EXPECT_EQ(1, new_game()->human_managers.count());
    EXPECT_STREQ("Jim", wizard->manager->get_first_name());
    EXPECT_STREQ("Smith", wizard->manager->get_last_name());
    EXPECT_EQ(1977, wizard->manager->date_of_birth.year);
    EXPECT_EQ(3, wizard->manager->date_of_birth.month);
    EXPECT_EQ(15, wizard->manager->date_of_birth.day);

    // A team leaves the menu once chosen; "Start Unemployed" brings it back.
    auto *menu = dynamic_cast<WM_MENU *>(wizard->find_control(WIZARD_MANAGER_TEAM));
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ("Start Unemployed", menu->get_caption());
    const TEAM *team = new_game()->get_team(new_game()->world->get_league(id)->get_division(0, 0)->get_team_id(0));
    // A menu choice arrives as WIZARD_MANAGER_TEAM plus the team id, so team 3 would be the base
    // value plus 3. No control is looked up by that sum; the menu is passed as the source, and
    // frames(1) does the rebuild that fire would do.
    WIZARD_DIALOG::handle_callback(menu, reinterpret_cast<intptr_t>(wizard), WIZARD_MANAGER_TEAM + team->team_id);
    frames(1);
    EXPECT_EQ(team->team_id, wizard->manager->team_id);
    menu = dynamic_cast<WM_MENU *>(wizard->find_control(WIZARD_MANAGER_TEAM));
    // The team as a person names it: its city and nickname fit the button.
    EXPECT_EQ(std::string(team->name.c_str()) + " " + team->nickname.c_str(), menu->get_caption());
    WIZARD_DIALOG::handle_callback(menu, reinterpret_cast<intptr_t>(wizard), WIZARD_UNEMPLOYED);
    frames(1);
    EXPECT_EQ(0, wizard->manager->team_id);

    // Years are clamped; at 3000 the world's date keeps its year.
    const int16_t today = new_game()->world->current_date.year;
    type(wizard, WIZARD_START_YEAR, "3100");
    EXPECT_EQ(3000, new_game()->world->start_year);
    EXPECT_EQ(today, new_game()->world->current_date.year);
    // Text without a number ends at the lower limit, 1800, and this time the world's current date
    // moves along with the start year.
    type(wizard, WIZARD_START_YEAR, "ab");
    EXPECT_EQ(1800, new_game()->world->start_year);
    EXPECT_EQ(1800, new_game()->world->current_date.year);

    // The game name takes what a folder's name can hold: no path separator.
    auto *name = dynamic_cast<WM_TEXT_EDIT *>(wizard->find_control(WIZARD_GAME_NAME));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->filter, nullptr);
    EXPECT_FALSE(name->filter('/'));
    EXPECT_FALSE(name->filter('\\'));
    EXPECT_TRUE(name->filter(','));
    EXPECT_TRUE(name->filter(0xF1));   // n with a tilde
    EXPECT_TRUE(name->filter('K'));
    type(wizard, WIZARD_GAME_NAME, "Korven Run");
    EXPECT_STREQ("Korven Run.lg", new_game()->folder_name.c_str());

    // A second build takes the same manager; typed names reach him at the finish.
    type(wizard, WIZARD_FIRST_NAME, "Ada");
    // Builds the page again by hand. It must reuse the manager, not add a second, and must not yet
    // copy the typed first name to him.
    wizard->setup();
    EXPECT_EQ(1, new_game()->human_managers.count());
    EXPECT_STREQ("Jim", wizard->manager->get_first_name());
    // Next on the last page copies the typed names, raises the start request and asks to be
    // closed. It does not create the game itself.
    EXPECT_EQ(PMC_REMOVE_FROM_DIALOG_STACK, fire(wizard, WIZARD_NEXT));
    EXPECT_STREQ("Ada", wizard->manager->get_first_name());
    EXPECT_TRUE(app_state.new_game_start_requested);
}

TEST_F(WizardPagesTest, AWholeFictionalGameThroughTheWizardIsCreated)
{
    new_game()->set_game_name("Wizard Game");
    WIZARD_DIALOG *wizard = open(new_game());
    fire(wizard, WIZARD_CHOOSE_FICTIONAL);
    // Choosing a fictional league leads to step 1, so six presses of Next reach step 7, the
    // manager page.
    for (int step = 1; step < 7; ++step)
        fire(wizard, WIZARD_NEXT);
    ASSERT_EQ(7, wizard->step);
    ASSERT_NE(wizard->manager, nullptr);
    const LEAGUE *league = wizard->current_league();
    const int32_t team_id = league->get_division(0, 0)->get_team_id(0);
    WIZARD_DIALOG::handle_callback(wizard, reinterpret_cast<intptr_t>(wizard), WIZARD_MANAGER_TEAM + team_id);
    frames(1);
    EXPECT_EQ(PMC_REMOVE_FROM_DIALOG_STACK, fire(wizard, WIZARD_NEXT));
    ASSERT_TRUE(app_state.new_game_start_requested);
    // Lowered by hand because this test calls create_game itself.
    app_state.new_game_start_requested = false;
    // The callback's return code only asks for the removal, and fire does not act on it.
    remove_dialog_from_screen(page->area_root(), wizard, true);

    const CREATE_GAME_RESULT created = create_game();
    ASSERT_TRUE(created.created) << created.text;
    ASSERT_NE(app_state.database, nullptr);
    // The fixture now owns the created database, so TearDown clears and frees it.
    running.reset(app_state.database);
    const TEAM *team = running->get_team(team_id);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(1, team->human_team);
}

TEST_F(WizardPagesTest, HistoricalSeasonPageSettings)
{
    new_game()->historical_season = 1850;
    WIZARD_DIALOG *wizard = open(new_game(), true);
    auto *eras = dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_ERA));
    ASSERT_NE(eras, nullptr);
    EXPECT_EQ(0, eras->get_selected_value());
    eras->select_item_by_value(1, true);
    fire(wizard, WIZARD_ERA);
    EXPECT_EQ(1901, new_game()->historical_season);
    auto *history = dynamic_cast<WM_CHECK_BOX *>(wizard->find_control(WIZARD_COMPLETE_HISTORY));
    ASSERT_NE(history, nullptr);
    EXPECT_STREQ("Import complete history up to 1901", history->caption_button()->get_caption());

    auto *optimize = dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_OPTIMIZE_RATINGS));
    ASSERT_NE(optimize, nullptr);
    // Starts at 2, a value neither choice stores, so the change to 0 is sure to come from the
    // callback. Choice 1 turns single season replay on and sets both bases to 0; choice 0 sets
    // them to 1.
    new_game()->historical_fielding_basis = 2;
    optimize->select_item_by_value(1, true);
    fire(wizard, WIZARD_OPTIMIZE_RATINGS);
    EXPECT_EQ(1, app_state.local_user.single_season_replay);
    EXPECT_EQ(0, new_game()->historical_fielding_basis);
    EXPECT_EQ(0, new_game()->historical_stamina_basis);
    optimize->select_item_by_value(0, true);
    fire(wizard, WIZARD_OPTIMIZE_RATINGS);
    EXPECT_EQ(1, new_game()->historical_fielding_basis);
    EXPECT_EQ(1, new_game()->historical_stamina_basis);

    // The at-bats adjustment is an advanced setting, so the advanced part is opened before its
    // field is looked up.
    fire(wizard, WIZARD_TOGGLE_ADVANCED);
    struct CASE {
        const char *typed;
        int32_t stored;
    };
    // A negative number is raised to 0 and text without digits counts as 0, while "120ab" keeps
    // its leading 120.
    for (const CASE c : {CASE{"-5", 0}, CASE{"ab", 0}, CASE{"120", 120}, CASE{"120ab", 120}}) {
        SCOPED_TRACE(c.typed);
        type(wizard, WIZARD_ADJUST_HITTERS, c.typed);
        EXPECT_EQ(c.stored, new_game()->historical_adjust_hitters_ab);
    }
}

TEST_F(WizardPagesTest, TheDatabaseFolderComesFromTheChooserAndIsRemembered)
{
    namespace fs = std::filesystem;
    const std::string chosen = home.path() + "/lahman";
    fs::create_directories(chosen);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // chooser opens.
    std::ofstream(chosen + "/People.csv") << "playerID\n";
    WIZARD_DIALOG *wizard = open(new_game(), true);
    fire(wizard, WIZARD_TOGGLE_ADVANCED);
    // Returns null when no chooser is on top; the callers assert on it, since ASSERT cannot be
    // used in a lambda that returns a value.
    auto open_chooser = [&] {
        fire(wizard, WIZARD_DATABASE_PATH);
        auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(top_dialog());
        EXPECT_NE(chooser, nullptr);
        return chooser;
    };
    SELECT_FILE_DIALOG *chooser = open_chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser, wizard->open_database_chooser_dialog());
    // Help must leave the chooser open, while confirm and cancel below both ask for its removal.
    EXPECT_EQ(WIZARD_DIALOG::handle_callback(chooser, reinterpret_cast<intptr_t>(wizard), WIZARD_DATABASE_HELP),
              PMC_NOTHING);
    EXPECT_TRUE(is_open(chooser));
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_existing_path(chosen.c_str()));
    // Stands in for browsing: confirm takes whatever folder the chooser currently shows.
    chooser->current_folder.assign(folder);
    EXPECT_EQ(WIZARD_DIALOG::handle_callback(chooser, reinterpret_cast<intptr_t>(wizard), WIZARD_DATABASE_CONFIRM),
              PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_TRUE(names_folder(new_game()->historical_folder, folder)) << new_game()->historical_folder;
    remove_dialog_from_screen(root, chooser, true);
    frames(2);
    // Once the chooser is gone the wizard must no longer report it as open.
    EXPECT_EQ(wizard->open_database_chooser_dialog(), nullptr);

    // The next chooser starts in the folder confirmed last; a cancel keeps it.
    chooser = open_chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->current_folder.same_path(folder));
    EXPECT_EQ(WIZARD_DIALOG::handle_callback(chooser, reinterpret_cast<intptr_t>(wizard), WIZARD_BOX_CANCEL),
              PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_TRUE(names_folder(new_game()->historical_folder, folder)) << new_game()->historical_folder;
}

TEST_F(WizardPagesTest, NationListsShowTheNationsFlags)
{
    const int32_t id = fictional(1);
    WIZARD_DIALOG *wizard = open_on(WIZARD_FICTIONAL, 7, id);
    auto *nations = dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_NATIONALITY));
    ASSERT_NE(nations, nullptr);
    ASSERT_GT(nations->item_count(), 0);
    const WORLD &world = *new_game()->world;
    int flagged = 0;
    for (int i = 0; i < nations->item_count(); ++i) {
        const WM_BUTTON *item = nations->get_popup()->get_item(i);
        ASSERT_NE(item, nullptr);
        // Each list item carries its nation's id in extra. A nation without a flag image must have
        // an icon of width 0.
        const IMAGE *flag = world.get_nation_flag_image(static_cast<int32_t>(item->extra));
        EXPECT_EQ(item->icon.width, flag ? flag->width : 0) << item->get_caption();
        flagged += item->icon.width > 0;
    }
    // Without this count the loop would also pass if no flag had loaded at all, since both widths
    // would then be 0 everywhere.
    EXPECT_GT(flagged, 100);
}

TEST_F(WizardPagesTest, SeasonRecapsFromTheRecapFile)
{
    VOND_STRING recap;
    WIZARD_DIALOG::get_season_recap(1927, &recap);
    EXPECT_STREQ("No season recap found for this year.", recap.c_str());
    FOLDER misc;
    ASSERT_TRUE(misc.set_path("$MYCUSTDATA/misc", true));
    // The doubled backslash writes a backslash and an n into the file, which the reader must turn
    // into a line break. The last two years test a line with nothing after its comma and one with
    // no comma.
    std::ofstream(std::string(misc.path()) + "/historical_recaps.txt")
        << "1926,Another year\n1927,Sixty home runs\\nfor one man\n1928,\n1929\n";
    struct CASE {
        int32_t year;
        const char *recap;
    };
    // 1928 gives an empty recap, 1929 gives its whole line, and 1930 is not in the file and gives
    // the message. The same string is reused, so each call must replace the text of the one
    // before.
    for (const CASE c : {CASE{1927, "Sixty home runs\nfor one man"}, CASE{1928, ""}, CASE{1929, "1929"},
                         CASE{1930, "No season recap found for this year."}}) {
        SCOPED_TRACE(c.year);
        WIZARD_DIALOG::get_season_recap(c.year, &recap);
        EXPECT_STREQ(c.recap, recap.c_str());
    }
}

TEST_F(WizardPagesTest, HistoricalOptionsPage)
{
    const int32_t id = fictional(1);
    LEAGUE *league = new_game()->world->get_league(id);
    // Set before the page is built, so that automatic expansion and its draft both start switched
    // on.
    league->historical_league = 1;
    league->auto_expand_league = 1;
    league->expansion_mode = 1;
    WIZARD_DIALOG *wizard = open_on(WIZARD_HISTORICAL, 4, id);
    auto choose = [&](intptr_t item) {
        auto *list = dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_DEVELOPMENT));
        ASSERT_NE(list, nullptr);
        list->select_item_by_value(item, true);
        fire(wizard, WIZARD_DEVELOPMENT);
    };
    // Item 2 stops player development and has ratings recalculated from statistics; item 0 below
    // must undo both.
    choose(2);
    EXPECT_EQ(1, new_game()->world->disable_player_development);
    EXPECT_EQ(1, league->recalc_ratings_from_stats);
    choose(0);
    EXPECT_EQ(0, new_game()->world->disable_player_development);
    EXPECT_EQ(0, league->recalc_ratings_from_stats);
    EXPECT_EQ(0, league->roles_base);

    auto *expand = dynamic_cast<WM_CHECK_BOX *>(wizard->find_control(WIZARD_AUTO_EXPAND));
    expand->set_checked(false);
    fire(wizard, WIZARD_AUTO_EXPAND);
    // The expansion draft box stays on the page when automatic expansion goes off, but it is
    // cleared and disabled, and the league's mode falls from 1 to 0.
    auto *draft = dynamic_cast<WM_CHECK_BOX *>(wizard->find_control(WIZARD_EXPANSION_DRAFT));
    ASSERT_NE(draft, nullptr);
    EXPECT_FALSE(draft->is_checked());
    EXPECT_FALSE(draft->box_button()->is_enabled());
    EXPECT_EQ(0, league->expansion_mode);
}

}  // namespace
