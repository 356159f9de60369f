// global_options_test.cpp - the world-wide options of the league options
// page's "Global Setup", "Player & Picture Options" and "AI Options" tabs
// and of the new-game page's "Game Options" view: the grids and their rows,
// what a stored value does after it is stored, the picture buttons'
// enabling, the picture commands' questions and routines, the beard edits
// and the rebuild of every team's picture files.
#include "league_options_fixture.h"

#include <fstream>

#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "model/people/player.h"
#include "pages/new_game/new_game_page.h"
#include "pages/options/global_options.h"
#include "pages/options/option_grid.h"
#include "pages/options/picture_functions.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "setup/new_game/new_game_options.h"
#include "ui/game/panel_frame.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// The widget of a grid sent with id (a widget id or a command).
template <typename WIDGET> WIDGET *widget_of(const WM_GRID *grid, intptr_t id)
{
    // A null grid ends the loop before its first step, so a page without a right grid yields null
    // here, not a crash. Cells are read row by row and the first match wins.
    for (int row = 0; grid && row < grid->get_row_count(); ++row)
        for (int column = 0; column < grid->get_row_cell_count(row); ++column) {
            // The cast gives null for an empty cell and for a widget of another type, so both are
            // passed over.
            auto *found = dynamic_cast<WIDGET *>(grid->get_cell_object(row, column));
            const auto *list = dynamic_cast<const WM_LIST_BOX *>(found);
            // A list box is matched by list_extra alone. The other widgets are matched by either
            // extra or user_data, so a command such as 5092 finds its button.
            if (found && (list ? list->list_extra == id : found->extra == id || found->user_data == id))
                return found;
        }
    return nullptr;
}

// Every row's texts, scrolled out of view or not, a line per cell.
std::string grid_text(const WM_GRID *grid)
{
    std::string text;
    for (int row = 0; grid && row < grid->get_row_count(); ++row)
        for (int column = 0; column < grid->get_row_cell_count(row); ++column)
            if (const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column)) {
                // A check box may keep its caption in a button of its own. The text is then taken
                // from that button, or the row's label would be absent from the result.
                const auto *box = dynamic_cast<const WM_CHECK_BOX *>(cell);
                text += (box && box->caption_button() ? shown_text(*box->caption_button()) : shown_text(*cell)) + "\n";
            }
    return text;
}

bool has(const std::string &tree, const std::string &text)
{
    return tree.find(text) != std::string::npos;
}

// The lambdas in RECORDED capture nothing, so they reach the list through this function. The list
// outlives a single test, which is why SetUp empties it.
std::vector<std::string> &routine_calls()
{
    static std::vector<std::string> calls;
    return calls;
}

void record(const std::string &call)
{
    routine_calls().push_back(call);
}

// The picture runs recorded, not run.
const PICTURE_ROUTINES RECORDED = {
    [](int32_t league, bool force) {
        // A call is kept as one string: its routine, its league and, when forced, " force". League
        // 3 forced gives "players 3 force", and -1 in the league's place stands for all leagues.
        record("players " + std::to_string(league) + (force ? " force" : ""));
        return true;
    },
    [](int32_t league) { record("generate " + std::to_string(league)); },
    [](int32_t league, bool force) {
        record("coaches " + std::to_string(league) + (force ? " force" : ""));
        return true;
    },
    [](int32_t league) { record("reset coaches " + std::to_string(league)); },
    [](int32_t league, bool force) {
        record("managers " + std::to_string(league) + (force ? " force" : ""));
        return true;
    },
    [](int32_t league) { record("reset managers " + std::to_string(league)); },
    [](int32_t year) { record("cards " + std::to_string(year)); },
};

// Swaps the picture routines for the recorded ones and undoes after each test the globals that a
// test may have changed. The helpers send widgets and values to the open page as a user's edit
// would.
class GlobalOptionsTest : public LeagueOptionsPageTest {
protected:
    void SetUp() override
    {
        LeagueOptionsPageTest::SetUp();
        app_state.current_league_id = major_id;
        routine_calls().clear();
        // Set before a test opens its page, so that a confirmed command adds a line to
        // routine_calls() and no picture is made.
        picture_routines = RECORDED;
    }
    // The routines, the face system and the beard styles are globals. Left in place they would
    // reach the next test, and one that expects the faces to be off would find them on.
    void TearDown() override
    {
        reset_picture_routines();
        face_system.reset();
        // start_faces() appends to the lists, so styles left behind would pile up from test to
        // test.
        clear_beard_styles();
        LeagueOptionsPageTest::TearDown();
    }
    // An edit's text sent as the widget sends it.
    void type(int32_t id, const char *text)
    {
        // This edit stands alone and is not the page's own. It carries only the id and the text,
        // so a test that looks at the edit afterwards must fetch the page's widget with
        // widget_of().
        WM_TEXT_EDIT edit(0, nullptr, nullptr, 0, 0, 100, 50, text, id);
        fire(&edit, id);
    }
    // Works on the page's real list, since a value can be selected only if the row offers it. The
    // left grid is searched first, then the right. A failed ASSERT leaves this helper only and the
    // test goes on, with the id in its message.
    void choose(int32_t id, int32_t value)
    {
        WM_LIST_BOX *list = widget_of<WM_LIST_BOX>(page()->option_grid, id);
        if (!list)
            list = widget_of<WM_LIST_BOX>(page()->right_option_grid, id);
        ASSERT_NE(list, nullptr) << id;
        ASSERT_TRUE(list->select_item_by_value(value, true)) << id;
        fire(list, id);
    }
    void tick(int32_t id, bool on)
    {
        WM_CHECK_BOX box(0, nullptr, 0, 0, nullptr, "", id);
        // The state is set before the box is sent, because the page reads it from the widget it is
        // handed.
        box.set_checked(on);
        fire(&box, id);
    }
    // A started face system, as far as the page asks: it exists, with two
    // beard styles in each of the five lists.
    void start_faces()
    {
        face_system = std::make_unique<FACE_SYSTEM>();
        // Colours count from 1, so the list at index 0 gets nothing here. Each list holds stubble
        // at [0] and chin_strap at [1], both with a share of 15.
        for (int colour = 1; colour <= FACE_HAIR_COLOURS; ++colour)
            for (const char *name : {"stubble", "chin_strap"}) {
                auto style = std::make_unique<FACE_STYLE>();
                style->name = name;
                style->frequency = 15;
                beard_styles[colour].push_back(std::move(style));
            }
    }
    // Collects the ids of the disabled buttons in row order, each followed by a space, as in "5063
    // 5072 ". One comparison then checks both which buttons are greyed and their order. Menus are
    // buttons too and are left out.
    std::string greyed_right_buttons()
    {
        std::string greyed;
        const WM_GRID *grid = page()->right_option_grid;
        // Only the first cell of a row is looked at. A row without a button there gives null and
        // is skipped.
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            if (const WM_BUTTON *button = grid->get_cell_button(row, 0);
                button && !dynamic_cast<const WM_MENU *>(button) && !button->is_enabled())
                greyed += std::to_string(button->user_data) + " ";
        return greyed;
    }
};

TEST_F(GlobalOptionsTest, GlobalSetupShowsItsGroupsInTwoGridsAndTheAccuracyRowOnlyWithScouting)
{
    GAME_SETUP_PAGE *shown = open(major_id, SETUP_TAB_GLOBAL);
    ASSERT_NE(shown->option_grid, nullptr);
    ASSERT_NE(shown->right_option_grid, nullptr);
    // The two grids share the content's width with a gap of 3 between them. A content 803 wide
    // gives a left grid of 800 / 2 + 1 = 401 and a right grid that starts 404 further on than the
    // left one.
    const int width = shown->frame->content()->width;
    EXPECT_EQ(shown->option_grid->width, (width - 3) / 2 + 1);
    EXPECT_EQ(shown->right_option_grid->x - shown->option_grid->x, (width - 3) / 2 + 4);
    const std::string left = grid_text(shown->option_grid);
    const std::string right = grid_text(shown->right_option_grid);
    for (const char *header : {"GAME OPTIONS", "FINANCIAL MODIFIERS", "SUSPENSIONS, INJURY & FATIGUE OPTIONS",
                               "RATING SCALES", "Scouting Accuracy"})
        EXPECT_TRUE(has(left, header)) << header << "\n" << left;
    for (const char *header : {"REPORT OPTIONS", "MISC. OPTIONS", "AUTO-SAVE & LOG OPTIONS",
                               "GLOBAL DATABASE FUNCTIONS", "Re-Import Injury Database"})
        EXPECT_TRUE(has(right, header)) << header << "\n" << right;
    EXPECT_NE(widget_of<WM_BUTTON>(shown->right_option_grid, 5092), nullptr);

    // The rows are chosen when the tab is built, so the page is opened again after the switch
    // changes.
    world().use_scouts = 0;
    shown = open(major_id, SETUP_TAB_GLOBAL);
    EXPECT_FALSE(has(grid_text(shown->option_grid), "Scouting Accuracy"));
    // The list must be gone along with its label, or a row without a caption would still accept a
    // choice.
    EXPECT_EQ(widget_of<WM_LIST_BOX>(shown->option_grid, 4094), nullptr);
    // The coaching row moved up into the accuracy row's place.
    EXPECT_EQ(shown->option_grid->get_cell_object(2, 0), widget_of<WM_CHECK_BOX>(shown->option_grid, 4001));
}

TEST_F(GlobalOptionsTest, TypedAndChosenValuesStoreAsTheRowsSay)
{
    open(major_id, SETUP_TAB_GLOBAL);
    // Neither a zero nor a text without a number may become a factor, and both store 1.0. The
    // coefficient is put at 3.0 before each try, so a value merely left alone would fail the
    // check.
    for (const char *text : {"0", "x"}) {
        world().financial_coefficient = 3.0;
        type(4006, text);
        EXPECT_EQ(world().financial_coefficient, 1.0) << text;
    }
    type(4006, "0.5");
    EXPECT_EQ(world().financial_coefficient, 0.5);
    // The edits show three decimals and drop a leading zero: 0.5 reads ".500", while 1.5 further
    // down reads "1.500". The tab is opened again so that the text comes from the stored number.
    open(major_id, SETUP_TAB_GLOBAL);
    EXPECT_STREQ(widget_of<WM_TEXT_EDIT>(page()->option_grid, 4006)->get_text(), ".500");

    // The list's value and the stored flag run opposite ways here: 0 is chosen and 1 is stored.
    choose(4063, 0);   // "YES": ratings above the maximum are shown
    EXPECT_EQ(world().show_ratings_above_max, 1);
    choose(4058, 5);   // the displays' copy follows at once
    EXPECT_EQ(world().player_ratings_scale, 5);
    EXPECT_EQ(rating_scales.actual, RATING_SCALE::TWENTY_TO_EIGHTY);
    choose(4092, 1);
    choose(4111, 1);
    EXPECT_EQ(world().top_prospect_list, 1);
    EXPECT_EQ(world().preseason_predictions, 1);

    open(major_id, SETUP_TAB_PLAYER_OPTIONS);
    // The number is held between 1 and 200. "0" and "-5" rise to 1, "250" and "9999" drop to 200,
    // and "150" is kept as typed.
    const std::pair<const char *, int> randomness[] = {{"0", 1}, {"250", 200}, {"9999", 200}, {"-5", 1}, {"150", 150}};
    for (const auto &[text, stored] : randomness) {
        type(4091, text);
        EXPECT_EQ(world().talent_change_randomness, stored) << text;
    }
    type(4002, "1.5");
    EXPECT_EQ(world().batter_aging_speed, 1.5);
    open(major_id, SETUP_TAB_PLAYER_OPTIONS);
    EXPECT_STREQ(widget_of<WM_TEXT_EDIT>(page()->option_grid, 4002)->get_text(), "1.500");

    open(major_id, SETUP_TAB_AI);
    // The AI tab fills one grid only, so code that looks for a widget on the right must accept a
    // null grid, as choose() does through widget_of().
    EXPECT_EQ(page()->right_option_grid, nullptr);
    // The weight is a whole number and the fraction is cut off, not rounded: 12.9 becomes 12.
    type(4072, "12.9");
    EXPECT_EQ(world().eval_ratings_weight, 12);
    choose(4071, 0);
    EXPECT_EQ(world().lineup_selection, 0);
    // Opened again to show that the list selects the stored value, here 0.
    open(major_id, SETUP_TAB_AI);
    EXPECT_EQ(widget_of<WM_LIST_BOX>(page()->option_grid, 4071)->get_selected_value(), 0);
}

TEST_F(GlobalOptionsTest, ScoutingSwitchRescoutsOrFallsBackToTheAgency)
{
    std::vector<TEAM *> teams = teams_of(*major());
    ASSERT_GE(teams.size(), 2u);
    major()->rules_financials = 1;
    open(major_id, SETUP_TAB_GLOBAL);
    // 12345 is a marker. A budget that still holds it was not touched, and any other number means
    // it was computed again or cleared.
    for (TEAM *team : teams)
        team->finances.scouting_budget = 12345;
    // No human team: only the agency's pass, no team's budget touched.
    tick(4000, true);
    for (TEAM *team : teams)
        EXPECT_EQ(team->finances.scouting_budget, 12345);
    // A human team's budget is recomputed after its director's pass.
    teams[0]->human_team = 1;
    // Ticked on a second time with no off between the two. The scouting pass therefore follows
    // each report of the box, not only a change of the stored value.
    tick(4000, true);
    EXPECT_NE(teams[0]->finances.scouting_budget, 12345);
    // The second team has no human manager, so its marker must survive the pass made for the
    // first.
    EXPECT_EQ(teams[1]->finances.scouting_budget, 12345);
    // Off: the agency's reports show and every budget is 0.
    app_state.current_scouting_director_id = 77;
    // 77 stands for a director the user had been viewing. Switching off must replace it with -1,
    // and the budgets go to 0 for teams with and without a human manager alike.
    tick(4000, false);
    EXPECT_EQ(world().use_scouts, 0);
    EXPECT_EQ(app_state.current_scouting_director_id, -1);
    for (TEAM *team : teams)
        EXPECT_EQ(team->finances.scouting_budget, 0);
}

TEST_F(GlobalOptionsTest, WeightsClearTheValueCachesAndApplyNowRescalesThem)
{
    open(major_id, SETUP_TAB_AI);
    // The value caches belong to players, so the league needs some first. The command asks and
    // 5017 confirms.
    command(5016);   // fictional players for every team
    confirm(5017);
    close_dialogs();
    PLAYER *player = nullptr;
    // An id's slot can be empty and give null, so the loop goes on until it meets a player or runs
    // out of ids.
    for (int32_t i = 0; i < database->players_by_id.count() && !player; ++i)
        player = database->players_by_id.get(i);
    ASSERT_NE(player, nullptr);
    player->stats_value_valid = player->pitching_stats_value_valid = 1;
    // Read before the edits and later compared for inequality only, since four edits may raise the
    // revision more than once.
    const uint32_t revision = player->value_revision;
    // All four weights go to 0, which clears the caches and also sets up the hardest case for the
    // rescaling below.
    for (int32_t id : {4072, 4073, 4074, 4075})
        type(id, "0");
    EXPECT_EQ(player->stats_value_valid, 0);
    EXPECT_EQ(player->pitching_stats_value_valid, 0);
    EXPECT_NE(player->value_revision, revision);   // no evaluator's view of him stands
    // With a second league in the world, a message shown once per league would push the box count
    // past boxes + 1.
    add_league(0, 1);
    const size_t boxes = headless->message_boxes().size();
    command(4093);
    // Four zeros offer no proportions to scale from. The command leaves 40 + 40 + 15 + 5 = 100.
    EXPECT_EQ(world().eval_ratings_weight, 40);
    EXPECT_EQ(world().eval_current_year_weight, 40);
    EXPECT_EQ(world().eval_previous_year_weight, 15);
    EXPECT_EQ(world().eval_two_years_ago_weight, 5);
    EXPECT_EQ(box_text(), "Operation complete. Player ratings have been updated and adjusted.");
    close_dialogs();
    EXPECT_LE(headless->message_boxes().size(), boxes + 1);
}

TEST_F(GlobalOptionsTest, PlayerOptionsGreyTheSpeedsWhileDevelopmentIsOff)
{
    // Set before the page is opened, because the edits take their enabling from it when the rows
    // are built.
    world().disable_player_development = 1;
    GAME_SETUP_PAGE *shown = open(major_id, SETUP_TAB_PLAYER_OPTIONS);
    for (int32_t id : {4002, 4003, 4004, 4005, 4091}) {
        WM_TEXT_EDIT *edit = widget_of<WM_TEXT_EDIT>(shown->option_grid, id);
        ASSERT_NE(edit, nullptr) << id;
        EXPECT_FALSE(edit->is_enabled()) << id;
    }
    tick(4007, false);
    // The grid is fetched through page() again and not through the pointer taken earlier, so the
    // check also holds if the switch rebuilt the rows.
    EXPECT_TRUE(widget_of<WM_TEXT_EDIT>(page()->option_grid, 4002)->is_enabled());
    const std::string left = grid_text(page()->option_grid);
    EXPECT_TRUE(has(left, "PLAYER OPTIONS")) << left;
    EXPECT_TRUE(has(left, "RETIRING PLAYERS OPTIONS")) << left;
}

TEST_F(GlobalOptionsTest, HiddenPlayersSwitchedOnAreMadeAtOnce)
{
    open(major_id, SETUP_TAB_PLAYER_OPTIONS);
    // Switched off first, so the tick below is a real change from 0 to 1. The players are counted
    // between the two, and any growth comes from that tick.
    tick(4068, false);
    const int32_t players = database->players_by_id.count();
    EXPECT_EQ(world().hidden_players, 0);
    tick(4068, true);
    EXPECT_EQ(world().hidden_players, 1);
    EXPECT_GT(database->players_by_id.count(), players);
}

TEST_F(GlobalOptionsTest, LeagueSettingsGoToTheSettingsFileOnlyWithOne)
{
    open(major_id, SETUP_TAB_PLAYER_OPTIONS);
    // No league folder yet: the switches change and no file is written.
    database->settings_file.reset();
    // With no settings file the pointer is null. The switches must still change the value in
    // memory, as the cards flag shows, and must not write through the pointer.
    tick(4099, false);
    tick(4101, false);
    EXPECT_EQ(database->bb_cards_enabled, 0);

    FOLDER folder;
    ASSERT_TRUE(folder.set_from_existing_path(home.path().c_str()));
    database->settings_file = std::make_unique<CONFIG_FILE>(folder, "db.cfg");
    // Two switches go off and two go on, so a handler that stored one fixed value for all of them
    // would fail.
    tick(4099, false);
    tick(4098, true);
    tick(4101, true);
    tick(4100, false);
    int32_t value = -1;
    // The result of read_int comes first in each check. A key that was never written then fails at
    // once, and the value left by the read before it is not compared.
    EXPECT_TRUE(database->settings_file->read_int("load_real_pictures", &value) && value == 0);
    EXPECT_TRUE(database->settings_file->read_int("load_photofit_files", &value) && value == 1);
    EXPECT_TRUE(database->settings_file->read_int("bb_cards_enabled", &value) && value == 1);
    EXPECT_TRUE(database->settings_file->read_int("storylines_enabled", &value) && value == 0);
    EXPECT_EQ(database->storylines_enabled, 0);
    open(major_id, SETUP_TAB_PLAYER_OPTIONS);
    EXPECT_FALSE(widget_of<WM_CHECK_BOX>(page()->right_option_grid, 4099)->is_checked());
}

TEST_F(GlobalOptionsTest, PictureButtonsFollowTheFaceSystemAndThePictureSettings)
{
    // Faces off: four headers say so, only the cards button is enabled.
    GAME_SETUP_PAGE *shown = open(major_id, SETUP_TAB_PLAYER_OPTIONS);
    std::string right = grid_text(shown->right_option_grid);
    for (const char *header : {"FICTIONAL PICTURE OPTIONS DISABLED - FACEGEN NOT INITIALIZED",
                               "PLAYER PICTURE FUNCTIONS DISABLED - FACEGEN NOT INITIALIZED",
                               "COACH PICTURE FUNCTIONS DISABLED - FACEGEN NOT INITIALIZED",
                               "HUMAN MANAGER PICTURE FUNCTIONS DISABLED - FACEGEN NOT INITIALIZED",
                               "TEAM PICTURE FUNCTIONS DISABLED - FACEGEN NOT INITIALIZED", "ALPHA LEAGUE-SPECIFIC",
                               "Generate New Player Pictures for ALP"})
        EXPECT_TRUE(has(right, header)) << header << "\n" << right;
    // The cards button does not depend on the face system, while the player update (5063) and the
    // beard edit (999) do.
    EXPECT_TRUE(widget_of<WM_BUTTON>(shown->right_option_grid, 5112)->is_enabled());
    EXPECT_FALSE(widget_of<WM_BUTTON>(shown->right_option_grid, 5063)->is_enabled());
    EXPECT_FALSE(widget_of<WM_TEXT_EDIT>(shown->right_option_grid, 999)->is_enabled());

    // The page is opened again after each change of settings below, since a button's enabling is
    // decided when its row is built.
    start_faces();
    world().player_pictures_for = 0;
    shown = open(major_id, SETUP_TAB_PLAYER_OPTIONS);
    right = grid_text(shown->right_option_grid);
    EXPECT_FALSE(has(right, "NOT INITIALIZED")) << right;
    // The beard shares, named as a person reads them.
    EXPECT_TRUE(has(right, "Chin strap")) << right;
    // The underscore becomes a space and the first letter a capital, so the raw name must not show
    // through anywhere in the grid.
    EXPECT_FALSE(has(right, "chin_strap")) << right;
    // With player_pictures_for at 0 the three player commands for all leagues are greyed, and so
    // are all nine for a single league. The coach and manager commands for all leagues stay
    // enabled.
    EXPECT_EQ(greyed_right_buttons(), "5063 5072 5062 5079 5086 5078 5076 5088 5074 5077 5090 5075 ");
    world().coach_pictures_for = 0;
    world().player_pictures_for = 2;
    open(major_id, SETUP_TAB_PLAYER_OPTIONS);
    // The settings are now the other way round. The coach and human manager commands for all
    // leagues are greyed, both kinds by coach_pictures_for, while the player commands and the
    // league's own are enabled.
    EXPECT_EQ(greyed_right_buttons(), "5058 5065 5054 5059 5060 5055 ");
}

TEST_F(GlobalOptionsTest, PictureCommandsAskThenRunTheirRoutine)
{
    // The face system is not started in this test. The commands ask their question and, once
    // confirmed, call their routine all the same.
    open(major_id, SETUP_TAB_PLAYER_OPTIONS);
    // One case pairs the command that asks with the one that confirms, the end of the question's
    // text and the single call the confirmation must make.
    struct CASE {
        int32_t command, confirmed;
        const char *question_end;
        std::string call;
    };
    const std::string league = std::to_string(major_id);
    const CASE cases[] = {
        {5063, 5071, "update pictures for all players where necessary and will create all missing pictures!",
         "players -1"},
        {5072, 5073, "force an update for all player pictures and will create all missing pictures!",
         "players -1 force"},
        {5062, 5070, "overwrite all the fictional pictures of all players!", "generate -1"},
        {5058, 5068, "where necessary and will create all missing pictures!", "coaches -1"},
        {5065, 5066, "scouts and managers and will create all missing pictures!", "coaches -1 force"},
        {5054, 5064, "of all coaches, scouts and managers!", "reset coaches -1"},
        {5059, 5069, "human managers where necessary and will create all missing pictures!", "managers -1"},
        {5060, 5061, "human managers and will create all missing pictures!", "managers -1 force"},
        {5055, 5067, "of all human managers!", "reset managers -1"},
        {5079, 5085, "players in this league where necessary and will create all missing pictures!",
         "players " + league},
        {5086, 5087, "player pictures in this league and will create all missing pictures!",
         "players " + league + " force"},
        {5078, 5084, "of all players in this league!", "generate " + league},
        {5076, 5081, "managers in this league where necessary and will create all missing pictures!",
         "coaches " + league},
        {5088, 5089, "scouts and managers in this league and will create all missing pictures!",
         "coaches " + league + " force"},
        {5074, 5080, "coaches, scouts and managers in this league!", "reset coaches " + league},
        {5077, 5083, "human managers in this league where necessary and will create all missing pictures!",
         "managers " + league},
        {5090, 5091, "all human managers in this league and will create all missing pictures!",
         "managers " + league + " force"},
        {5075, 5082, "of all human managers in this league!", "reset managers " + league},
    };
    for (const CASE &each : cases) {
        SCOPED_TRACE(each.command);
        // Emptied for each case, so the comparison below sees this case's call alone.
        routine_calls().clear();
        command(each.command);
        const std::string text = box_text();
        // rfind with position 0 tests only the start of the text. The opening is common to all the
        // questions, and the part that differs is checked at the end.
        EXPECT_EQ(text.rfind("ARE YOU SURE?\nThis will ", 0), 0u) << text;
        EXPECT_TRUE(text.ends_with(each.question_end)) << text;
        // Asking must not start anything yet; the routine belongs to the confirmation.
        EXPECT_TRUE(routine_calls().empty());
        EXPECT_EQ(confirm(each.confirmed), PMC_REMOVE_FROM_DIALOG_STACK);
        // Compared as a whole list, so a second call or one with another league or force flag
        // fails as well.
        EXPECT_EQ(routine_calls(), std::vector<std::string>{each.call});
        close_dialogs();
    }
    routine_calls().clear();
    world().current_date.year = 2031;
    EXPECT_EQ(command(5112), PMC_NOTHING);   // nothing asked
    // Without a database there is no world date to take the year from, and the routine gets -1
    // instead. The pointer is put back right after the call, before other code needs the database.
    app_state.database = nullptr;
    page()->handle(nullptr, 5112, 0);
    app_state.database = database;
    EXPECT_EQ(routine_calls(), (std::vector<std::string>{"cards 2031", "cards -1"}));
    // Only the question is checked. The dialog is closed without a confirmation, so no team's file
    // is rebuilt here.
    command(5099);
    EXPECT_EQ(box_text(), "ARE YOU SURE?\nThis will delete and rebuild the current picture file for each team in the "
                          "database!");
    close_dialogs();
}

TEST_F(GlobalOptionsTest, BeardEditsStoreOnEnterAndRewriteTheStoredNumber)
{
    start_faces();
    GAME_SETUP_PAGE *shown = open(major_id, SETUP_TAB_PLAYER_OPTIONS);
    ASSERT_NE(shown->no_beard_edit, nullptr);
    // One edit stands for a style in all hair colours: the five lists hold ten entries between
    // them, but only two edits are made.
    ASSERT_EQ(shown->text_edits.size(), 2u);
    // Typing alone sends nothing: the edit reports on Enter only.
    EXPECT_FALSE(shown->no_beard_edit->notify_on_change);
    // Kept to compare at the end, because one of the ids used below also belongs to a league row.
    const uint16_t roster_limit = major()->rules_active_roster_limit;
    // The digits at the front count and the rest is dropped: "85x" stores 85, and the edit is
    // rewritten to show "85".
    shown->no_beard_edit->set_text("85x");
    // The page's own edit is handed over, unlike in type(), because the text the page writes back
    // into it is checked next.
    act(shown->handle(shown->no_beard_edit, 999, 0));
    EXPECT_EQ(world().no_beard_share, 85);
    EXPECT_STREQ(shown->no_beard_edit->get_text(), "85");
    // Style edits are numbered from 1000 by their index, so [1] sends 1001. With both shares at 0
    // no beard can be drawn, and beards_enabled must fall to 0.
    shown->text_edits[1]->set_text("0");
    act(shown->handle(shown->text_edits[1], 1001, 0));
    shown->text_edits[0]->set_text("0");
    act(shown->handle(shown->text_edits[0], 1000, 0));
    // A single edit has to reach the same style in each colour's list, not just in the first.
    for (int colour = 1; colour <= FACE_HAIR_COLOURS; ++colour)
        EXPECT_EQ(beard_styles[colour][1]->frequency, 0);
    EXPECT_EQ(world().beards_enabled, 0);
    shown->text_edits[0]->set_text("40");
    act(shown->handle(shown->text_edits[0], 1000, 0));
    // Any one list will do as a sample; colour 3 shows again that the edit is not limited to the
    // first. One share above 0 is enough to switch beards back on.
    EXPECT_EQ(beard_styles[3][0]->frequency, 40);
    EXPECT_EQ(world().beards_enabled, 1);
    // 1000 is also a league row's id: the beard edit's Enter leaves it alone.
    EXPECT_EQ(major()->rules_active_roster_limit, roster_limit);
}

TEST_F(GlobalOptionsTest, TeamPictureRebuildReportsAFileItCannotDeleteAndGoesOn)
{
    std::vector<TEAM *> teams = teams_of(*major());
    ASSERT_GE(teams.size(), 3u);
    const std::string folder_path = home.path() + "/jerseys_test";
    std::filesystem::create_directories(folder_path);
    auto jerseys = std::make_unique<FOLDER>();
    ASSERT_TRUE(jerseys->set_from_existing_path(folder_path.c_str()));
    // The database takes ownership of the folder, and the rebuild looks for the teams' files in
    // it.
    database->jerseys_folder = std::move(jerseys);
    std::vector<std::string> names;
    for (size_t i = 0; i < 3; ++i) {
        VOND_STRING name;
        teams[i]->make_jerseys_file_name(&name, true);
        // An empty name would make the path below point at the folder itself, so the test stops
        // here.
        ASSERT_FALSE(name.is_empty());
        names.push_back(name.c_str());
        // The second team's name is held by a folder, which no delete removes.
        if (i == 1)
            std::filesystem::create_directories(folder_path + "/" + names.back() + "/kept");
        else
            std::ofstream(folder_path + "/" + names.back()) << "old";
    }
    // Static so that the lambda can use it without a capture. It keeps its contents if the test is
    // run again in the same process, hence the clear.
    static std::vector<std::string> errors;
    errors.clear();
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
        errors.push_back(text ? text : "");
    });
    // The three names now exist as a file, a filled folder and a file, so the failure falls in the
    // middle of the run.
    regenerate_team_picture_files(*database, 5105);
    regenerate_team_picture_files(*database, 5106);   // no such kind: nothing
    // Taken off before the checks, so boxes shown by later tests do not end up in this list.
    set_message_box_presenter(nullptr);
    // Exactly one error is allowed. It names the second team's file, and it also shows that the
    // unknown kind 5106 reported nothing.
    EXPECT_EQ(errors, std::vector<std::string>{"Could not delete file '" + names[1]
                                               + "'! It's probably in use or write-protected."});
    EXPECT_FALSE(std::filesystem::exists(folder_path + "/" + names[0]));
    // The third team comes after the failure, so its missing file proves that the loop went on.
    EXPECT_FALSE(std::filesystem::exists(folder_path + "/" + names[2]));
    // The progress dialog must be closed on this path too, even though one of the deletes failed.
    EXPECT_FALSE(is_progress_bar_dialog_open());
}

TEST_F(GlobalOptionsTest, TheNewGamePageOnlyStores)
{
    // The new-game view's groups, in order, and its own labels.
    WM_GRID *grid = option_sized_grid(0, 0, 600, 700, 2, nullptr, 35);
    // The rows are built into a bare grid with no page around it, so the test owns the grid and
    // deletes it itself.
    OPTION_GRID rows(grid, OPTION_PAGE_KIND::NEW_GAME, nullptr, 0, 2012, 2013);
    build_option_view(rows, GAME_OPTIONS_VIEW, nullptr, &world());
    const std::string tree = grid_text(grid);
    // Each search starts where the last header was found, which checks the order as well as the
    // presence. A missing header leaves the position alone, so the ones after it are still looked
    // for.
    size_t at = 0;
    for (const char *header : {"GAME OPTIONS", "FICTIONAL PICTURE OPTIONS", "PLAYER OPTIONS",
                               "RETIRING PLAYERS OPTIONS", "FINANCIAL MODIFIERS", "AI OPTIONS",
                               "AI PLAYER EVALUATION OPTIONS", "TRADING OPTIONS", "SUSPENSIONS, INJURY & FATIGUE",
                               "RATING SCALES", "AUTO-SAVE & LOG OPTIONS"}) {
        const size_t found = tree.find(header, at);
        EXPECT_NE(found, std::string::npos) << header << "\n" << tree;
        at = found == std::string::npos ? at : found;
    }
    EXPECT_TRUE(has(tree, "Prev. Year Stats Weight"));
    // These rows belong to the league options page and must not slip into the shared view.
    EXPECT_FALSE(has(tree, "Apply Changes Now"));
    EXPECT_FALSE(has(tree, "Talent Change Randomness"));
    EXPECT_FALSE(has(tree, "REPORT OPTIONS"));
    delete grid;

    // The shared table stores; the scouting, hidden-player and scale
    // effects are the league options page's alone.
    major()->rules_financials = 1;
    TEAM *team = teams_of(*major())[0];
    team->human_team = 1;
    // The same marker as in the scouting test, with a human team again. There the switch
    // recomputes the budget; here it must leave 12345 standing.
    team->finances.scouting_budget = 12345;
    const int32_t players = database->players_by_id.count();
    world().hidden_players = 0;
    for (const auto &[id, checked] : std::vector<std::pair<int32_t, bool>>{{4000, true}, {4068, true}}) {
        NEW_GAME_VALUE value;
        value.checked = checked;
        // The row found is dereferenced at once, so both ids must be in the new-game table.
        apply_new_game_option(*find_new_game_option_row(id), id, database, nullptr, value);
    }
    EXPECT_EQ(world().hidden_players, 1);
    EXPECT_EQ(team->finances.scouting_budget, 12345);
    // The flag is 1 by now, yet no hidden player has been made. On the league options page the
    // same switch raises this count at once.
    EXPECT_EQ(database->players_by_id.count(), players);
}

// Needs neither a page nor a league, so it is a plain TEST without the fixture. The world is built
// on its own and read before anything can change it.
TEST(GlobalOptionsDefaults, ANewWorldStartsWithTheDocumentedChoices)
{
    WORLD world(nullptr);
    EXPECT_EQ(world.player_ratings_scale, 4);
    EXPECT_EQ(world.potential_ratings_scale, 4);
    EXPECT_EQ(world.other_ratings_scale, 4);
    EXPECT_EQ(world.coach_ratings_scale, 4);
    EXPECT_EQ(world.save_box_scores_from, 4);
    EXPECT_EQ(world.save_game_logs_from, 4);
    EXPECT_EQ(world.save_replays_from, 3);
    EXPECT_EQ(world.auto_save, 1);
    // One sum covers the three log settings: it is 0 when each of them starts at 0.
    EXPECT_EQ(world.keep_news_logs + world.keep_injury_logs + world.keep_transaction_logs, 0);
}

}  // namespace
