// strategy_options.cpp - the strategy tab of both option pages: the era
// import, the computer managers' tendencies, the player creation
// modifiers, the league totals with their modifiers, the engine and
// position modifiers; and what the league options page does after them.
#include "pages/options/strategy_options.h"

#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/league_options_page.h"
#include "pages/options/option_grid.h"
#include "pages/options/setup_option_effects.h"
#include "platform/vond_string.h"
#include "setup/historical/era_data.h"
#include "setup/historical/total_modifier_adjustment.h"
#include "setup/new_game/new_game_options.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Builds the strategy tab of both option pages and carries out the commands its rows send on the
// league options page. One view builder serves both: the new game page gets every row in one grid,
// while the league options page has the totals and modifiers in its right grid. Rows take their
// values from the league when the grid is built, so effects that change many fields ask for a
// rebuild. Importing era settings and restoring defaults take two commands, a question and then
// the work. register_strategy_options has to run before the pages can find any of this.
constexpr int FIRST_ERA_YEAR = 2011, LAST_ERA_YEAR = 1871, FIRST_MODERN_YEAR = 2012;
constexpr int32_t ROTATION_SIZE_ID = 3003, ROTATION_MODE_ID = 3078, IMPORT_CREATION_ID = 3057,
                  ADJUST_TOTALS_ID = 3059, RESTORE_DEFAULTS_ASK = 3068, RESTORE_DEFAULTS = 3069;
constexpr const char *RESTORE_QUESTION = "ARE YOU SURE?\nThis will set the league totals & modifiers to the default "
                                         "values.";

// The second number of each choice is the value held in the league, not a position in the list, so
// reordering the choices is harmless but renumbering them changes what stored leagues mean.
const OPTION_CHOICE FREQUENCY[] = {{"Very Rarely", -2}, {"Rarely", -1}, {"Normal", 0}, {"Often", 1}, {"Very Often", 2}};
const OPTION_CHOICE STAMINA[] = {{"Very Low", -2}, {"Low", -1}, {"Normal", 0}, {"High", 1}, {"Very High", 2}};
const OPTION_CHOICE ROTATION_SIZE[] = {{"1 Man Rotation", 1}, {"2 Man Rotation", 2}, {"3 Man Rotation", 3},
                                     {"4 Man Rotation", 4}, {"5 Man Rotation", 5}, {"6 Man Rotation", 6}};
const OPTION_CHOICE ROTATION_MODE[] = {{"Default", 0},
                                     {"Start Highest-Rested", 1},
                                     {"Strict Rotation", 2},
                                     {"Strict Rotation, occasionally highest rested", 3}};

// "Select Year", then 2011 down to 1871 with the suffix; the captions live
// as long as the list.
struct YEAR_ITEMS {
    explicit YEAR_ITEMS(const char *suffix)
    {
        // Each item points at the text of a caption, so the vector must not reallocate while it
        // fills: short strings keep their characters inside the string object, and moving them
        // would leave earlier items dangling. The reserve covers 2011 - 1871 + 1 = 141 captions,
        // exactly the number the loop adds.
        captions.reserve(FIRST_ERA_YEAR - LAST_ERA_YEAR + 1);
        items.push_back({"Select Year", 0});
        for (int year = FIRST_ERA_YEAR; year >= LAST_ERA_YEAR; --year) {
            captions.push_back(std::to_string(year) + suffix);
            items.push_back({captions.back().c_str(), year});
        }
    }
    // A copy of this struct would have items that still point into the captions of the original,
    // so it is built in place and passed on by its items.
    std::vector<std::string> captions;
    std::vector<OPTION_CHOICE> items;
};

void decimal_edit(OPTION_GRID &grid, const char *label, int32_t id, double value)
{
    // The text is a temporary that lives until the number_edit call has returned.
    grid.number_edit(label, id, option_decimal_text(value).c_str());
}

void add_tendency_rows(OPTION_GRID &grid, const LEAGUE &league)
{
    const LEAGUE::STRATEGY_TENDENCIES &s = league.strategy;
    grid.header("General Strategic Tendencies");
    grid.drop_down("Use of Relievers", 3000, FREQUENCY, s.strategy_relievers);
    grid.drop_down("Use of Closers", 3001, FREQUENCY, s.strategy_closers);
    grid.drop_down("Pitcher Stamina", 3002, STAMINA, s.strategy_pitcher_stamina);
    // Size and mode have named ids because STRATEGY_EFFECTS ties a roster pass to them; the other
    // tendencies have no effect in that table and are only stored.
    grid.drop_down("Typical Starting Rotation Size", ROTATION_SIZE_ID, ROTATION_SIZE, s.strategy_rotation_size);
    grid.drop_down("Starting Rotation Mode", ROTATION_MODE_ID, ROTATION_MODE, s.strategy_rotation_mode);
    grid.drop_down("Pinch Hit for Pitchers", 3004, FREQUENCY, s.strategy_pinch_hit_pitchers);
    grid.drop_down("Pinch Hit for Position Players", 3005, FREQUENCY, s.strategy_pinch_hit_position_players);
    grid.drop_down("Defensive Substitutions", 3006, FREQUENCY, s.strategy_defensive_subs);
    grid.drop_down("Stealing Bases", 3007, FREQUENCY, s.strategy_stealing);
    grid.drop_down("Hit & Run", 3008, FREQUENCY, s.strategy_hit_and_run);
    grid.drop_down("Bunting", 3009, FREQUENCY, s.strategy_bunting);
}

void add_creation_rows(OPTION_GRID &grid, const LEAGUE &league)
{
    const bool new_game = grid.page_kind() == OPTION_PAGE_KIND::NEW_GAME;
    // The adjust switch stands here on the new game page and among the totals on the league
    // options page, so a page shows id 3059 once.
    if (new_game) {
        grid.header("Historical Modifier & Totals Options");
        grid.check_box("Automatically adjust league totals modifiers after each season for accuracy",
                       ADJUST_TOTALS_ID, league.auto_adjust_totals_modifiers != 0);
    }
    // A league with a parent gets neither the import switch nor the traditional modifiers; the
    // sabermetric rows below are shown for every league.
    if (league.parent_league_id == 0) {
        const bool import_box = league.import_historical_creation_modifiers != 0;
        if (new_game) {
            grid.check_box("Automatically import historical player-creation modifiers", IMPORT_CREATION_ID,
                           import_box);
            grid.header("Traditional KVRN Player Creation Modifiers (1.000 equals Modern-Day Performance)");
        } else {
            grid.header("Traditional KVRN Player Creation Modifiers (1.000 equals Default)");
            grid.check_box("Automatically import historical player-creation modifiers", IMPORT_CREATION_ID,
                           import_box);
        }
        decimal_edit(grid, "Batting Contact", 3046, league.player_creation_modifier_contact);
        decimal_edit(grid, "Batting Gap Power", 3047, league.player_creation_modifier_gap);
        decimal_edit(grid, "Batting Power", 3048, league.player_creation_modifier_power);
        decimal_edit(grid, "Batting Eye", 3049, league.player_creation_modifier_eye);
        decimal_edit(grid, "Batting Avoid K's", 3050, league.player_creation_modifier_strikeouts);
        decimal_edit(grid, "Pitching Stuff", 3051, league.player_creation_modifier_stuff);
        // Ids do not follow the order on screen: movement is 3054 but stands between stuff, 3051,
        // and control, 3052. Each id belongs to its field, so moving a row must not renumber it.
        decimal_edit(grid, "Pitching Movement", 3054, league.player_creation_modifier_movement);
        decimal_edit(grid, "Pitching Control", 3052, league.player_creation_modifier_control);
        decimal_edit(grid, "Pitching Stamina", 3053, league.player_creation_modifier_stamina);
        decimal_edit(grid, "Running Speed", 3055, league.player_creation_modifier_speed);
        decimal_edit(grid, "Fielding Ratings", 3056, league.player_creation_modifier_fielding);
    }
    grid.header("Sabermetric Player Creation Modifiers");
    decimal_edit(grid, "Batting Average", 3010, league.ml_equivalencies_avg);
    decimal_edit(grid, "Extra-Base Hits", 3011, league.ml_equivalencies_eb);
    decimal_edit(grid, "Home Runs", 3012, league.ml_equivalencies_hr);
    decimal_edit(grid, "Walks", 3013, league.ml_equivalencies_bb);
    decimal_edit(grid, "Strikeouts", 3014, league.ml_equivalencies_k);
}

// Tells whether modifiers may be recalculated: only in preseason or spring training, and not while
// the next draft is the inaugural one. It decides both whether the button is shown and whether a
// totals import also adjusts the modifiers.
bool can_auto_calc(const LEAGUE &league)
{
    return (league.league_state == LEAGUE_STATE_PRESEASON || league.league_state == LEAGUE_STATE_SPRING_TRAINING)
        && league.next_draft_type != DRAFT_TYPE_INAUGURAL;
}

// Adds the totals, the engine modifiers and the position modifiers. It runs on the shared grid of
// the new game page and on the right grid of the league options page, where it also offers the
// year import, the calibration button and the restore button.
void add_totals_rows(OPTION_GRID &grid, const LEAGUE &league, WORLD *world)
{
    const bool new_game = grid.page_kind() == OPTION_PAGE_KIND::NEW_GAME;
    grid.headings({"League Totals", "", "Modifiers"});
    if (!new_game) {
        const YEAR_ITEMS years(" totals");
        // A league year of 1985 preselects "1985 totals"; 2012 or later is past the end of the
        // list, so 0 selects "Select Year".
        const int32_t shown = league.historical_year < FIRST_MODERN_YEAR ? league.historical_year : 0;
        grid.command_drop_down("Totals from year:", SETUP_TOTALS_YEAR_COMMAND, years.items, shown);
    }
    // The third column holds the calibration button, not a modifier.
    grid.edits_row("At Bats", {{3015, std::to_string(league.league_totals_ab).c_str()}, {}});
    // The button goes into column 2 of the last row added, so this has to stay directly after the
    // At Bats row.
    if (!new_game && can_auto_calc(league))
        grid.add_to_last_row(2, new WM_BUTTON(SETUP_AUTO_CALC_COMMAND, page_owner_callback, 0, 0, 100, 19,
                                              skin_style_set("PANEL_BUTTON_SMALL"), "Auto-Calc Modifiers"));
    struct TOTAL {
        const char *label;
        int32_t id;
        int32_t total;
        double modifier;
    };
    const TOTAL totals[] = {{"Hits", 3016, league.league_totals_h, league.league_totals_mod_h},
                            {"Doubles", 3017, league.league_totals_d, league.league_totals_mod_d},
                            {"Triples", 3018, league.league_totals_t, league.league_totals_mod_t},
                            {"Home Runs", 3019, league.league_totals_hr, league.league_totals_mod_hr},
                            {"Bases On Balls", 3020, league.league_totals_bb, league.league_totals_mod_bb},
                            {"Hit by Pitches", 3021, league.league_totals_hp, league.league_totals_mod_hp},
                            {"Strikeouts", 3022, league.league_totals_k, league.league_totals_mod_k}};
    // A modifier's id is its total's id plus 8: Hits pairs 3016 with 3024 and Strikeouts 3022 with
    // 3030. BABIP's 3023 lies between the two runs, so a further total cannot simply take the next
    // id.
    for (const TOTAL &each : totals) {
        // Named strings keep the characters alive while edits_row reads the pointers.
        const std::string total = std::to_string(each.total), modifier = option_decimal_text(each.modifier);
        grid.edits_row(each.label, {{each.id, total.c_str()}, {each.id + 8, modifier.c_str()}});
    }
    grid.edits_row("BABIP", {{3023, option_decimal_text(league.league_totals_babip).c_str()}, {}});
    if (!new_game)
        grid.check_box("Automatically adjust league totals modifiers for accuracy", ADJUST_TOTALS_ID,
                       league.auto_adjust_totals_modifiers != 0);
    // The engine control switch is left out for a league with a fed_league_id.
    if (league.fed_league_id == 0) {
        WM_CHECK_BOX *box = grid.check_box(
            new_game ? "Automatically control in-game engine to match league totals (only recommended for minors)"
                     : "Automatically control in-game engine (only recommended for minors)",
            3045, league.auto_control_engine_totals != 0);
        // The box is greyed out when the parent league adjusts its own totals modifiers, though it
        // still shows this league's stored setting. With no world or no parent the box stays
        // enabled.
        const LEAGUE *parent =
            world && league.parent_league_id != 0 ? world->get_league(league.parent_league_id) : nullptr;
        if (parent && parent->auto_adjust_totals_modifiers)
            box->set_enabled(false);
    }
    decimal_edit(grid, "Starting Pitcher Stamina", 3033, league.engine_mod_sp_stamina);
    decimal_edit(grid, "Relief Pitcher Stamina", 3034, league.engine_mod_rp_stamina);
    decimal_edit(grid, "Groundball Percentage", 3035, league.engine_mod_groundballs);
    decimal_edit(grid, "Wild Pitches", 3036, league.engine_mod_wild_pitches);
    decimal_edit(grid, "Balks", 3038, league.engine_mod_balks);
    decimal_edit(grid, "Passed Balls", 3037, league.engine_mod_passed_balls);
    decimal_edit(grid, "Sac Flies", 3040, league.engine_mod_sac_flies);
    decimal_edit(grid, "Sac Bunts", 3039, league.engine_mod_sac_bunts);
    decimal_edit(grid, "Stolen Base Attempts", 3041, league.engine_mod_sb_attempts);
    decimal_edit(grid, "Stolen Base Success %", 3042, league.engine_mod_sb_success);
    decimal_edit(grid, new_game ? "Fielding Grounder Double-Plays" : "Fielding Ground Double-Plays", 3043,
                 league.engine_mod_grounder_dp);
    decimal_edit(grid, "Fielding Line Drive Double-Plays", 3044, league.engine_mod_line_drive_dp);
    decimal_edit(grid, "Outfield Assists", 3076, league.engine_mod_outfield_assists);
    if (!new_game)
        grid.command_button("Restore Defaults", RESTORE_DEFAULTS_ASK);
    grid.headings({"Position Modifiers", "Range", "Errors"});
    // Positions count from 1, so element 0 of both modifier arrays is not shown. The two edits of
    // a row share the position as their id and are told apart only by their command: for position
    // 6 both carry 6, one with the range command and one with the errors command.
    for (int position = 1; position <= 9; ++position) {
        const std::string range = option_decimal_text(league.position_range_modifiers[position]);
        const std::string errors = option_decimal_text(league.position_error_modifiers[position]);
        grid.edits_row(get_position_name(position, true, true).c_str(),
                       {{position, range.c_str(), NEW_GAME_POSITION_RANGE_COMMAND},
                        {position, errors.c_str(), NEW_GAME_POSITION_ERRORS_COMMAND}});
    }
}

void build_strategy_view(OPTION_GRID &grid, LEAGUE *league, WORLD *world)
{
    const bool new_game = grid.page_kind() == OPTION_PAGE_KIND::NEW_GAME;
    grid.header(new_game ? "League Strategy, AI and Modifier Settings" : "League Strategy, AI and Modifiers");
    // Without a league the tab shows its header alone, and the row functions below can take a
    // reference.
    if (!league)
        return;
    grid.header("Import Settings");
    const YEAR_ITEMS years(" settings");
    // The list opens on "Select Year" because the era last imported is not shown here; the choice
    // is a command rather than a stored option.
    grid.command_drop_down("Select which settings to import", NEW_GAME_SETTINGS_YEAR_COMMAND, years.items, 0);
    add_tendency_rows(grid, *league);
    add_creation_rows(grid, *league);
    // The league options page starts a grid of its own with the totals.
    if (new_game)
        add_totals_rows(grid, *league, world);
}

// Fills the right grid of the league options page, which stays empty when there is no league.
void build_setup_strategy_right(OPTION_GRID &grid, LEAGUE *league, WORLD *world)
{
    if (league)
        add_totals_rows(grid, *league, world);
}

// ---- The league options page's effects.

void complete()
{
    show_help_box(0, 0, "Information", "Operation complete!");
}

// Only puts the question; the work is done when OK sends ok_command to the page, which looks up
// that command's own row in STRATEGY_EFFECTS.
void ask(const SETUP_OPTION_CONTEXT &context, int32_t ok_command, const char *question)
{
    VOND_STRING title("Question");
    VOND_STRING text(question);
    show_ok_cancel_box(context.page, ok_command, title, text,
                       ERA_SETTINGS_QUESTION_HELP, PAGE_BOX_CANCEL);
}

// Runs the roster pass at once after a change of rotation size or mode, so the computer teams need
// not wait for a later one to follow it.
void manage_rosters(const SETUP_OPTION_CONTEXT &context)
{
    if (context.world)
        context.world->manage_all_ai_rosters(1, 0);
}

void ask_settings_year(const SETUP_OPTION_CONTEXT &context)
{
    // The confirmed command does not bring the year with it, so the page holds it in between:
    // picking 1985 stores 1985 here, and import_settings_year reads it back after OK. It must be
    // set before the question goes up.
    context.page->settings_import_year = context.value ? context.value->item : 0;
    ask(context, NEW_GAME_SETTINGS_IMPORT_COMMAND, ERA_SETTINGS_QUESTION);
}

void import_settings_year(const SETUP_OPTION_CONTEXT &context)
{
    import_era_settings(context.league, context.page->settings_import_year);
}

void auto_calc(const SETUP_OPTION_CONTEXT &context)
{
    if (context.league)
        adjust_total_modifiers(context.league, true);
}

void import_totals_year(const SETUP_OPTION_CONTEXT &context)
{
    // The "Select Year" item has the value 0, which the year test below keeps from being imported.
    const int32_t year = context.value ? context.value->item : 0;
    if (context.league && year > 0)
        import_league_totals_of_year(*context.league, year);
    complete();
}

void ask_restore_defaults(const SETUP_OPTION_CONTEXT &context)
{
    ask(context, RESTORE_DEFAULTS, RESTORE_QUESTION);
}

// Second half of the restore: command 3068 asks and 3069, sent by OK, does the work. The rebuild
// in its table row then shows the default values.
void restore_defaults(const SETUP_OPTION_CONTEXT &context)
{
    if (context.league)
        context.league->set_default_modifiers();
    complete();
}

// The table finds this effect by the command in id, so the position has to come in the extra word.
// The store is left to the new game page's command handler, here with a null first argument and
// the running league.
void position_modifier(const SETUP_OPTION_CONTEXT &context)
{
    if (context.value)
        new_game_option_command(nullptr, context.database, context.league, context.id,
                                static_cast<int32_t>(context.extra), *context.value);
}

// Each row gives the first and last id, the effect, whether the page is built again, and the code
// answered. The two commands sent by a question's OK answer 4 to close that question box; the
// others answer 0. Rows that only ask do not rebuild, since nothing has changed yet. The last row
// spans two commands, and its lower id must come first or the lookup would match neither.
const SETUP_OPTION_EFFECT STRATEGY_EFFECTS[] = {
    {ROTATION_SIZE_ID, ROTATION_SIZE_ID, manage_rosters, false, 0},
    {ROTATION_MODE_ID, ROTATION_MODE_ID, manage_rosters, false, 0},
    // Plate appearances follow at bats, walks and hit batsmen; the import
    // and adjustment switches run once when switched on.
    {3015, 3015, run_shared_option_change, false, 0},
    {3020, 3021, run_shared_option_change, false, 0},
    {IMPORT_CREATION_ID, IMPORT_CREATION_ID, run_shared_option_change, true, 0},
    {ADJUST_TOTALS_ID, ADJUST_TOTALS_ID, run_shared_option_change, true, 0},
    {NEW_GAME_SETTINGS_YEAR_COMMAND, NEW_GAME_SETTINGS_YEAR_COMMAND, ask_settings_year, false, 0},
    {NEW_GAME_SETTINGS_IMPORT_COMMAND, NEW_GAME_SETTINGS_IMPORT_COMMAND, import_settings_year, true, 4},
    {SETUP_AUTO_CALC_COMMAND, SETUP_AUTO_CALC_COMMAND, auto_calc, true, 0},
    {SETUP_TOTALS_YEAR_COMMAND, SETUP_TOTALS_YEAR_COMMAND, import_totals_year, true, 0},
    {RESTORE_DEFAULTS_ASK, RESTORE_DEFAULTS_ASK, ask_restore_defaults, false, 0},
    {RESTORE_DEFAULTS, RESTORE_DEFAULTS, restore_defaults, true, 4},
    {NEW_GAME_POSITION_ERRORS_COMMAND, NEW_GAME_POSITION_RANGE_COMMAND, position_modifier, false, 0},
};

}  // namespace

// Imports one year's totals by lending the league that year, because import_historical_totals is
// given the league alone. For a historical league at 1927 importing 1985, the field reads 1985
// through the import and the adjustment, then 1927 again; a fictional league stays at 1985, which
// the year list then preselects.
void import_league_totals_of_year(LEAGUE &league, int32_t year)
{
    const int16_t kept_year = league.historical_year;
    league.historical_year = static_cast<int16_t>(year);
    import_historical_totals(&league);
    // The adjustment must follow the import, as it works on the new totals, and come before the
    // year is put back. Outside the allowed states the totals change and the modifiers stay as
    // they were.
    if (can_auto_calc(league))
        adjust_total_modifiers(&league, true);
    // A fictional league measures its later adjustments against this year.
    if (league.historical_league)
        league.historical_year = kept_year;
}

void register_strategy_options()
{
    register_option_view_builder(OPTION_PAGE_KIND::SETUP, SETUP_TAB_STRATEGY, build_strategy_view);
    // The right grid has a key of its own, the tab plus OPTION_RIGHT_GRID. The new game page
    // registers no such builder because build_strategy_view already adds the totals there;
    // registering one would show them twice.
    register_option_view_builder(OPTION_PAGE_KIND::SETUP, SETUP_TAB_STRATEGY + OPTION_RIGHT_GRID,
                                 build_setup_strategy_right);
    register_option_view_builder(OPTION_PAGE_KIND::NEW_GAME, SETUP_TAB_STRATEGY, build_strategy_view);
    // These rows replace any held rows whose ids overlap them, so the order of registration
    // matters if another group claims the same ids.
    register_setup_option_effects(STRATEGY_EFFECTS);
}
