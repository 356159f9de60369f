// league_options_tab.cpp - the rows of the league "Options" tab on both
// option pages and the league options page's effects after they stored.
// The setup page shows the groups in two grids (left: evolution,
// progressing, player options, statistics, Hall of Fame; right: spring
// training, schedule, all-star game, playoffs); the new-game page in one,
// in its own order.
#include "pages/options/league_options_tab.h"

#include <array>
#include <string>

#include "app/app_state.h"
#include "dialogs/league_setup/playoff_dialog.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/season_events.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/league_options_page.h"
#include "pages/options/option_grid.h"
#include "pages/options/setup_option_effects.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "setup/new_game/new_game_options.h"
#include "ui/game/date_selector.h"
#include "ui/game/help_box.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/calendar_date.h"
#include "utilities/number_text.h"

namespace {

using KIND = OPTION_PAGE_KIND;

// The control id ties the path row to its entry in the effects table. The length is applied twice:
// as the edit's maximum, and again when import_path_typed stores the text.
constexpr int32_t IMPORT_PATH_ID = 1049, IMPORT_PATH_LENGTH = 200;
// Each of these ids is used both by the row or box that shows the option and by
// SEASON_OPTIONS_EFFECTS, so the two places must keep the same number.
constexpr int32_t ALLSTAR_HOME_FIELD_ID = 2324, CUSTOM_PLAYOFFS_ID = 3073;
// The slots index the page's date selectors. The row built with a slot and the effect that reads
// or registers it have to use the same one.
constexpr int32_t SEASON_START_SLOT = static_cast<int32_t>(NEW_GAME_DATE_SELECTOR::SEASON_START);
constexpr int32_t ALLSTAR_SLOT = static_cast<int32_t>(NEW_GAME_DATE_SELECTOR::ALL_STAR);

// The position in this list is the change number: it travels as the extra word of
// EVOLUTION_CHANGE_COMMAND and indexes league.evolution_flags. Reordering the captions would
// therefore make boxes switch other flags than they name.
constexpr std::array<const char *, EVOLUTION_CHANGE_BOXES> SETUP_CHANGES = {
    "Expansion",          "Team relocation",       "Team nickname",          "Schedule length",
    "Active roster size", "Expanded roster size",  "40-man roster size",     "DL length",
    "Designated hitter rule", "Refuse demotion right", "Options years",     "DFA period length",
    "Waiver period length", "FA minimum service",  "Arbitr. min. service",   "More/Less offense",
    "More/less pitching"};

// The new-game page words two captions differently, numbers 2 and 14; all other numbers use the
// shared list. The number is not range-checked here, and evolution_group passes 0 to 16.
const char *change_caption(KIND kind, int number)
{
    if (kind == KIND::NEW_GAME && number == 2)
        return "Team nickname change";
    if (kind == KIND::NEW_GAME && number == 14)
        return "Arbitr. minimum service";
    return SETUP_CHANGES[static_cast<size_t>(number)];
}

bool is_setup(const OPTION_GRID &grid)
{
    return grid.page_kind() == KIND::SETUP;
}

bool is_top_level(const LEAGUE &league)
{
    return league.parent_league_id == 0;
}

// The setup page lets the spring training and schedule rows be edited only in these two states;
// the new-game page does not ask.
bool in_off_phase(const LEAGUE &league)
{
    return league.league_state == LEAGUE_STATE_PRESEASON || league.league_state == LEAGUE_STATE_OFFSEASON;
}

// A check box that sends its clicks to the page's command handler (the
// page's handle) as command, with extra as the extra word.
WM_CHECK_BOX *command_box(const char *label, int32_t command, int32_t extra, bool checked)
{
    // The box receives only the current state, not the league's field. On the league options page
    // the click comes back as a command, and evolution_switched or evolution_change_switched
    // writes the flag.
    auto *box = new WM_CHECK_BOX(command, page_owner_callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"), label, extra);
    box->set_checked(checked);
    return box;
}

// Callers pass the c_str() of the returned temporary straight into a row call. That pointer is
// valid only until the end of the full expression, so it must not be kept in a variable.
VOND_STRING count_text(int32_t value)
{
    VOND_STRING text;
    text.set(std::to_string(value).c_str());
    return text;
}

// Takes row before column, while the grid's own cell calls take column before row; the swap
// happens here.
void label_cell(OPTION_GRID &grid, int row, int column, const char *text)
{
    grid.grid()->set_cell_text(column, row, text, skin_style_set("GRID_ENTRY_LEFT"));
}

// ---- Left groups.

void evolution_group(OPTION_GRID &grid, LEAGUE &league)
{
    // Child leagues, leagues with a fed_league_id and historical leagues before 2012 get no
    // evolution rows. A historical league in 2011 is left out and one in 2012 gets them; for a
    // fictional league the year does not matter.
    if (!is_top_level(league) || league.fed_league_id != 0
        || (league.historical_league && league.historical_year < 2012))
        return;
    grid.header(is_setup(grid) ? "Dynamically Evolving League Options" : "Dynamically Evolving League");
    grid.grid()->set_cell(0, grid.take_row(1),
                          command_box("Enable automatic evolution of the league", EVOLUTION_COMMAND, 0,
                                      league.evolution_enabled != 0));
    // The single changes count only under the main switch, so their boxes are not built while it
    // is off. Their flags are left as they are.
    if (!league.evolution_enabled)
        return;
    grid.note("Select the things you want to change/happen from time to time:");
    // Lays the 17 boxes out three to a row, with first running 0, 3, 6 up to 15. The last row
    // holds only 15 and 16, which is why the inner loop also tests the total; number 16 lands in
    // column 16 - 15 = 1.
    for (int first = 0; first < EVOLUTION_CHANGE_BOXES; first += 3) {
        const int row = grid.take_row(3);
        for (int number = first; number < first + 3 && number < EVOLUTION_CHANGE_BOXES; ++number)
            grid.grid()->set_cell(number - first, row,
                                  command_box(change_caption(grid.page_kind(), number), EVOLUTION_CHANGE_COMMAND,
                                              number, league.evolution_flags[number] != 0));
    }
}

void progressing_group(OPTION_GRID &grid, LEAGUE &league)
{
    // Historical leagues leave here because the historical tab shows the shared yearly and rookie
    // rows for them.
    if (league.historical_league)
        return;
    const bool setup = is_setup(grid);
    grid.header(setup ? "Progressing Options" : "League Progressing Options");
    if (setup)
        grid.note("Settings apply when league is pre-2012.");
    // This call can change the league as well as show it: the yearly financial import is cleared
    // when the league plays without financials.
    add_yearly_adjustment_rows(grid, league);
    grid.check_box("Automatically adjust league totals modifiers after each season for accuracy", 3059,
              league.auto_adjust_totals_modifiers);
    grid.note("(Intended for fictional historical leagues)");
    grid.check_box("Automatically import historical player-creation modifiers", 3057,
              league.import_historical_creation_modifiers);
    add_rookie_import_rows(grid, league, "Automatically import real historical rookies");
}

void player_options_group(OPTION_GRID &grid, LEAGUE &league)
{
    grid.header("Player Options");
    grid.number_edit("Foreigner Percentage", 2303, count_text(league.foreigner_percentage).c_str());
    if (is_top_level(league)) {
        grid.check_box("Allow incomplete minor league rosters (ghost players)", 1050, league.allow_ghost_players);
        if (league.historical_league) {
            // Ghost players fill the gaps fictional players would reach.
            if (league.allow_ghost_players)
                league.block_fictional_players = 0;
            // With ghost players on, the row stays visible but cannot be clicked, and the flag
            // cleared just above makes it show as off. Drawing the tab is thus enough to drop an
            // earlier setting.
            grid.check_box("Block fictional player from reaching majors", 1051, league.block_fictional_players)
                ->set_enabled(!league.allow_ghost_players);
        }
    }
    grid.number_edit("Created Age Min. (0 = Default)", 2314, count_text(league.created_age_min).c_str());
    grid.number_edit("Created Age Max. (0 = Default)", 2315, count_text(league.created_age_max).c_str());
    grid.note("(Please set both age values! Otherwise they will be ignored.)");
}

void statistics_group(OPTION_GRID &grid, LEAGUE &league)
{
    static constexpr OPTION_CHOICE DETAIL[] = {
        {"Low Detail", 0}, {"Normal Detail", 1}, {"High Detail", 2}, {"Very High Detail", 3}};
    grid.header("Tracked Statistics Detail");
    grid.drop_down("Select Stats Detail", 2000, DETAIL, league.stats_detail);
}

void hall_of_fame_group(OPTION_GRID &grid, LEAGUE &league)
{
    // The second member of each pair is the value kept in hof_waiting_years, here the number of
    // years itself, with 0 for no waiting period.
    static constexpr OPTION_CHOICE WAITING[] = {{"None", 0},     {"1 Year", 1},   {"2 Years", 2},  {"3 Years", 3},
                                              {"4 Years", 4},  {"5 Years", 5},  {"6 Years", 6},  {"7 Years", 7},
                                              {"8 Years", 8},  {"9 Years", 9},  {"10 Years", 10}};
    grid.header("Hall of Fame Requirements for automatic Induction");
    grid.check_box("Disable automatic HoF Induction", 5128, league.hof_disabled);
    grid.drop_down("Waiting Period prior to Induction", 1062, WAITING, league.hof_waiting_years);
    grid.number_edit("Minimum Hits", 2304, count_text(league.hof_hits).c_str());
    grid.number_edit("Minimum Home Runs", 2305, count_text(league.hof_homeruns).c_str());
    grid.number_edit("Minimum AVG", 2307, double_to_string(league.hof_avg, 3).c_str());
    grid.number_edit("Hits minimum for AVG above", 2308, count_text(league.hof_avg_hits).c_str());
    // Taking a row and ignoring its index leaves a blank line, here between the batting thresholds
    // and VORP and further down between VORP and the pitching thresholds.
    grid.take_row(1);
    grid.number_edit("Minimum VORP", 2306, count_text(league.hof_vorp).c_str());
    grid.take_row(1);
    grid.number_edit("Minimum Wins", 2309, count_text(league.hof_wins).c_str());
    grid.number_edit("Minimum Saves", 2310, count_text(league.hof_saves).c_str());
    grid.number_edit("Maximum ERA", 2311, double_to_string(league.hof_era, 2).c_str());
    grid.number_edit("Minimum Wins for ERA above", 2312, count_text(league.hof_era_wins).c_str());
}

// ---- Right groups.

void spring_training_group(OPTION_GRID &grid, LEAGUE &league)
{
    if (!is_top_level(league))
        return;
    grid.header(is_setup(grid) ? "Spring Training Options " : "Spring Training Options");
    // Outside preseason and offseason the setup page shows a note in place of the box, so the
    // setting cannot be changed from here. The new-game page offers the box in every state.
    if (is_setup(grid) && !in_off_phase(league)) {
        grid.note("The Spring Training Settings can only be changed in the Offseason or Preseason!");
        return;
    }
    grid.check_box("Schedule Spring Training", 1047, league.rules_spring_training);
}

// Click callback of the ">" button. It carries the league's id instead of a pointer and looks the
// league up at click time, so a league or world that is gone by then makes the click do nothing. A
// which of 2 picks the second file, any other value the first.
int open_schedule_file(WM_SCREEN_OBJECT *, intptr_t league_id, intptr_t which)
{
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    const LEAGUE *league = world ? world->get_league(static_cast<int32_t>(league_id)) : nullptr;
    if (!league)
        return 0;
    // The name is checked again here, since the league's file may have changed after the button
    // was built. A refused name comes back empty and nothing is opened.
    const char *name =
        safe_schedule_file_name((which == 2 ? league->schedule_file_2 : league->schedule_file_1).c_str());
    if (*name) {
        const FOLDER folder("$MYCUSTDATA/schedules");
        shell_open(&folder, name);
    }
    return 0;
}

void schedule_file_row(OPTION_GRID &grid, const LEAGUE &league, const std::string &caption, const VOND_STRING &file,
                       int which)
{
    const int row = grid.take_row(3);
    label_cell(grid, row, 0, caption.c_str());
    label_cell(grid, row, 1, file.c_str());
    // A refused name is still shown as text but gets no button. A file called "../al.xml", for
    // example, appears in the second column with the third left empty.
    if (!*safe_schedule_file_name(file.c_str()))
        return;
    // The league id and which become the two words open_schedule_file receives, so their order
    // must match its parameters.
    WM_BUTTON *button = grid.grid()->set_cell_button(2, row, ">", skin_style_set("PANEL_BUTTON_SMALL"),
                                                      open_schedule_file, league.league_id, which,
                                                      BUTTON_ON_RELEASE);
    if (button)
        button->set_tooltip((std::string("Open ") + file.c_str()).c_str());
}

void schedule_file_rows(OPTION_GRID &grid, const LEAGUE &league)
{
    // The first file decides: when it is empty, a second file name is not looked at.
    if (league.schedule_file_1.is_empty()) {
        grid.note("Schedule has been created automatically or has been edited");
        return;
    }
    // Two files are listed only when a second one is named and there are two sub-leagues to match
    // them. Sub-league 0 goes with schedule_file_1 and sub-league 1 with schedule_file_2, each
    // caption led by the sub-league's abbreviation, or by nothing if the sub-league is missing.
    // Otherwise only the first file gets a row.
    if (!league.schedule_file_2.is_empty() && league.sub_league_count() >= 2) {
        for (int which = 1; which <= 2; ++which) {
            const SUB_LEAGUE *sub = league.get_sub_league(which - 1);
            schedule_file_row(grid, league, std::string(sub ? sub->abbr.c_str() : "") + " schedule loaded from file:",
                              which == 1 ? league.schedule_file_1 : league.schedule_file_2, which);
        }
        return;
    }
    schedule_file_row(grid, league, "Schedule loaded from file:", league.schedule_file_1, 1);
}

void weekday_row(OPTION_GRID &grid, LEAGUE &league)
{
    static constexpr OPTION_CHOICE DAYS[] = {{"Sunday", 1},   {"Monday", 2}, {"Tuesday", 3}, {"Wednesday", 4},
                                           {"Thursday", 5}, {"Friday", 6}, {"Saturday", 7}};
    // One row carries two option ids, 2009 for the box and 2010 for the weekday. The weekday
    // choice is enabled only while the force flag is set. Days are stored as 1 for Sunday up to 7
    // for Saturday.
    grid.box_and_drop_down("Force Start on Certain Weekday", 2009, league.rules_schedule_force_start_day, 2010, DAYS,
                           league.rules_schedule_preferred_start_day)
        ->set_enabled(league.rules_schedule_force_start_day != 0);
}

// False when the phase keeps the schedule and all-star rows away.
bool schedule_group(OPTION_GRID &grid, LEAGUE &league)
{
    static constexpr OPTION_CHOICE SERIES[] = {
        {"1 Game", 1}, {"2 Games", 2}, {"3 Games", 3}, {"4 Games", 4}, {"5 Games", 5}};
    const bool setup = is_setup(grid);
    grid.header("Schedule Options");
    // Only the setup page can be turned away here, which is why the new-game view may ignore the
    // return value.
    if (setup && !in_off_phase(league)) {
        grid.note("The Schedule can only be changed in the Offseason or Preseason!");
        return false;
    }
    if (setup)
        grid.note("NOTE: Changes only take effect when re-generating the schedule!");
    // season_start_chosen later finds this selector through the same slot and decides whether the
    // chosen day is kept.
    grid.date_row("Season Start Date", SEASON_START_SLOT, league.preferred_start_date);
    weekday_row(grid, league);
    grid.check_box("Auto adjust date if matching XML schedule found", 2008, league.rules_schedule_auto_adjust_dates);
    grid.number_edit("Number of Games per Team", 2003, count_text(league.rules_schedule_games_per_team).c_str());
    grid.labeled_check_box("Schedule Balance", 2004, "Use Balanced Schedule Format", league.rules_schedule_balanced);
    grid.drop_down("Select Typical Series Length", 2005, SERIES, league.rules_schedule_typical_series);
    // Shown for exactly two sub-leagues; a league with one or three gets no interleague row, and
    // its stored flag is left alone.
    if (league.sub_league_count() == 2)
        grid.labeled_check_box("Interleague Play", 2006, "Enabled", league.rules_schedule_inter_league);
    if (setup)
        schedule_file_rows(grid, league);
    return true;
}

void allstar_group(OPTION_GRID &grid, LEAGUE &league)
{
    grid.header("All-Star Game Options");
    grid.check_box("Hold All-Star Game", 2011, league.allstar_game);
    if (!league.allstar_game)
        return;
    grid.check_box("Automatically Schedule All-Star Game", 2012, league.auto_schedule_allstar);
    // The date can be picked only while automatic scheduling is off. On the league options page a
    // pick ends in allstar_date_chosen, which makes the game's events anew.
    if (!league.auto_schedule_allstar)
        grid.date_row("All-Star Game Date", ALLSTAR_SLOT, league.allstar_date);
    if (is_setup(grid))
        grid.check_box("All-Star Game decides home field for final playoff round", ALLSTAR_HOME_FIELD_ID,
                  league.allstar_winner_homefield);
}

bool is_power_of_two(int32_t value)
{
    // Subtracting one flips the lowest set bit and the bits below it, so the AND is zero only when
    // a single bit was set: 4 & 3 is 0, while 6 & 5 is 4. The test for a positive value keeps 0
    // out, which would otherwise pass.
    return value > 0 && (value & (value - 1)) == 0;
}

void playoff_group(OPTION_GRID &grid, LEAGUE &league)
{
    static constexpr OPTION_CHOICE BEST_OF[] = {{"Best Of One", 1},
                                              {"Best Of Three", 3},
                                              {"Best Of Five", 5},
                                              {"Best Of Seven", 7},
                                              {"Best Of Nine", 9}};
    const bool setup = is_setup(grid);
    grid.header("Playoff Options");
    if (!setup)
        grid.note("NOTE: Custom Playoff Options are only available after league creation.");
    grid.check_box("Disable Playoffs", 2313, league.disable_playoffs);
    // With playoffs disabled the remaining rows have no use, and setup_playoff_rounds is not
    // called either.
    if (league.disable_playoffs)
        return;
    if (setup) {
        // Custom playoffs and a split season exclude each other in these rows: the box is disabled
        // while the season is split, and the button below is left out then too.
        grid.check_box("Use Custom Playoffs", CUSTOM_PLAYOFFS_ID, league.custom_playoffs)
            ->set_enabled(!league.split_season);
        // A custom structure replaces all the standard rows, so the function ends here before
        // setup_playoff_rounds can derive rounds for the league.
        if (league.custom_playoffs) {
            if (!league.split_season) {
                const int row = grid.take_row(2);
                grid.grid()->set_cell_button(1, row, "Customize Playoffs", skin_style_set("PANEL_BUTTON_SMALL"),
                                             page_owner_callback, CUSTOMIZE_PLAYOFFS_ID, 0, BUTTON_ON_RELEASE);
            }
            return;
        }
    }
    // The derived rounds and wildcards the rows show.
    league.setup_playoff_rounds();
    // The first sub-league alone supplies the division count that decides which formats are
    // offered. A league without sub-leagues counts as having 0 divisions.
    const SUB_LEAGUE *first = league.get_sub_league(0);
    const int32_t divisions = first ? first->division_count() : 0;
    // The split season is offered for 1, 2, 4 or 8 divisions, but not for 0, 3 or 6.
    if (is_power_of_two(divisions))
        grid.labeled_check_box("Split Season Format", 2007, "Enabled", league.split_season);
    // A split season has no mode, wildcard or round rows, so the group ends here.
    if (league.split_season)
        return;
    std::vector<OPTION_CHOICE> modes;
    // Division winners alone are offered as a field for fewer than three divisions or for a power
    // of two. With 2 or 4 divisions both modes appear; with 3, 5 or 6 the list holds only the
    // wildcard mode.
    if (divisions < 3 || is_power_of_two(divisions))
        modes.push_back({"No Wildcards, Division Winners qualify", 0});
    modes.push_back({"Division Winners plus Wildcard(s) qualify", 1});
    // The mode is locked while the playoffs are being played, since a change would derive other
    // rounds under a running bracket.
    grid.drop_down(setup ? "Play-Off Mode" : "Playoff Mode", 2014, modes, league.play_off_mode)
        ->set_enabled(league.league_state != LEAGUE_STATE_PLAYOFFS);
    // The next two rows are plain labels, not edits: both numbers are derived from the league's
    // set-up and follow the mode chosen above.
    int row = grid.take_row(2);
    label_cell(grid, row, 0, "Number of Wildcard Teams per Sub-League");
    label_cell(grid, row, 1, count_text(league.num_wild_cards).c_str());
    row = grid.take_row(2);
    label_cell(grid, row, 0, "Number of Playoff Rounds");
    label_cell(grid, row, 1, count_text(league.max_round).c_str());
    // The ids are built from the round number: round 1 uses 2200 for its name and 2100 for its
    // series length, round 2 uses 2201 and 2101. The arrays start at 0, hence round - 1. The
    // second limit keeps the loop inside them should max_round ever be larger.
    for (int round = 1; round <= league.max_round && round <= LEAGUE_PLAYOFF_ROUNDS; ++round) {
        const std::string number = std::to_string(round);
        grid.number_edit(("Name of Round " + number).c_str(), 2199 + round,
                                              league.round_names[round - 1].c_str());
        // The stored value is the number of games in the series, 1, 3, 5, 7 or 9, not the position
        // in the list.
        grid.drop_down(("Best Of in Round " + number).c_str(), 2099 + round, BEST_OF, league.best_of[round - 1]);
    }
}

void setup_options_left(OPTION_GRID &grid, LEAGUE *league, WORLD *)
{
    if (!league)
        return;
    evolution_group(grid, *league);
    progressing_group(grid, *league);
    player_options_group(grid, *league);
    statistics_group(grid, *league);
    hall_of_fame_group(grid, *league);
}

void setup_options_right(OPTION_GRID &grid, LEAGUE *league, WORLD *)
{
    if (!league)
        return;
    spring_training_group(grid, *league);
    // When the phase locks the schedule, the all-star rows stay away with it. The playoff group
    // follows in either case.
    if (schedule_group(grid, *league))
        allstar_group(grid, *league);
    playoff_group(grid, *league);
}

void new_game_league_options_view(OPTION_GRID &grid, LEAGUE *league, WORLD *)
{
    if (!league)
        return;
    // The draft row belongs to top-level leagues; for a child league the page begins with the
    // groups below.
    if (is_top_level(*league)) {
        grid.header("Team Rosters / Draft");
        grid.check_box("Hold Draft", NEW_GAME_INAUGURAL_DRAFT_ID, league->start_fantasy_draft);
    }
    evolution_group(grid, *league);
    player_options_group(grid, *league);
    statistics_group(grid, *league);
    spring_training_group(grid, *league);
    schedule_group(grid, *league);
    allstar_group(grid, *league);
    playoff_group(grid, *league);
    progressing_group(grid, *league);
    hall_of_fame_group(grid, *league);
}

// ---- The league options page's effects.

const NEW_GAME_VALUE &value_of(const SETUP_OPTION_CONTEXT &c)
{
    // Effects can run without a value. One shared default object stands in then, so they can read
    // a member without testing the pointer, and the returned reference stays valid after the call.
    static const NEW_GAME_VALUE none;
    return c.value ? *c.value : none;
}

void rebuild_every_page(const SETUP_OPTION_CONTEXT &c)
{
    // Marks the pages for recreation instead of building them here, so the effect can finish while
    // its own page still exists. Without a page or manager nothing happens.
    if (c.page && c.page->manager)
        c.page->manager->mark_all_pages_for_recreation();
}

void evolution_switched(const SETUP_OPTION_CONTEXT &c)
{
    if (!c.league)
        return;
    // The command box does not store anything itself, so the switch is written here.
    c.league->evolution_enabled = value_of(c).checked ? 1 : 0;
    // Only switching on touches the single changes, through enable_all_evolution. Switching off
    // leaves evolution_flags alone, and evolution_group hides their boxes.
    if (c.league->evolution_enabled)
        c.league->enable_all_evolution();
}

void evolution_change_switched(const SETUP_OPTION_CONTEXT &c)
{
    // extra is the change number from the clicked box. It is checked against the size of the flag
    // array, and a number outside it is ignored.
    if (c.league && c.extra >= 0 && c.extra < LEAGUE_EVOLUTION_ITEMS)
        c.league->evolution_flags[c.extra] = value_of(c).checked ? 1 : 0;
}


void import_path_typed(const SETUP_OPTION_CONTEXT &c)
{
    // Cuts the text to the first 200 characters; a shorter one is kept whole, since substr stops
    // at the end of the string.
    if (c.league)
        c.league->historical_import_path.set(value_of(c).text.substr(0, IMPORT_PATH_LENGTH).c_str());
}

void spring_training_switched(const SETUP_OPTION_CONTEXT &c)
{
    if (!c.league || !c.world)
        return;
    // Reads the league's flag and not the clicked value, so it relies on the row having been
    // stored before this effect runs.
    if (c.league->rules_spring_training) {
        // The event is placed 30 days ahead of the league's start date: a start on April 1 puts it
        // on March 2.
        CALENDAR_DATE day = c.league->start_date;
        day.add_days(-SPRING_TRAINING_LEAD_DAYS);
        c.world->add_league_event(day, LE_SPRING_TRAINING, c.league->league_id, "Spring Training begins");
    } else {
        c.world->delete_league_events(c.league->league_id, LE_SPRING_TRAINING);
    }
    rebuild_every_page(c);
}

// The season start's selector reports here before its date is stored: a
// day on or before today is refused and the selector shows the stored day.
void season_start_chosen(const SETUP_OPTION_CONTEXT &c)
{
    // The selector is taken from the page by slot. If the row was not built, for instance in a
    // phase that locks the schedule, there is nothing to read and the effect ends.
    DATE_SELECTOR *selector = c.page ? c.page->date_selectors[SEASON_START_SLOT] : nullptr;
    if (!c.league || !c.world || !selector)
        return;
    const CALENDAR_DATE chosen = selector->get_date();
    // With March 10 as the current date, March 10 is refused and March 11 is stored.
    if (chosen.is_after(c.world->current_date)) {
        c.league->preferred_start_date = chosen;
    } else {
        show_help_box(0, 0, "Error", "Date must be in the future.");
        selector->set_date(c.league->preferred_start_date);
    }
    // Runs on both paths, so the spring training event is also renewed after a refusal, with the
    // stored start date unchanged.
    c.league->create_spring_training_event();
}

void allstar_home_field(const SETUP_OPTION_CONTEXT &c)
{
    if (c.league)
        c.league->allstar_winner_homefield = value_of(c).checked ? 1 : 0;
}

void custom_playoffs_switched(const SETUP_OPTION_CONTEXT &c)
{
    if (!c.league)
        return;
    c.league->custom_playoffs = value_of(c).checked ? 1 : 0;
    // Switching custom playoffs off also resets the playoff structure; playoff_group then goes
    // back to the standard rows and their derived rounds.
    if (!c.league->custom_playoffs)
        c.league->reset_playoff_structure();
}

void customize_playoffs(const SETUP_OPTION_CONTEXT &c)
{
    if (!c.league || !c.page)
        return;
    // The dialog is handed to the page before it is shown, so it is already the page's dialog when
    // it appears.
    auto *dialog = new PLAYOFF_DIALOG(c.league, c.database);
    c.page->open_dialog(dialog, false);
    dialog->show(true);
}

// Date effects receive only the league and the world, not the option context, so this one goes
// through the toolkit's global page manager instead of rebuild_every_page.
void allstar_date_chosen(LEAGUE *league, WORLD *)
{
    if (!league)
        return;
    make_allstar_game_events(league);
    if (wm_toolkit.page_manager)
        wm_toolkit.page_manager->mark_all_pages_for_recreation();
}

// Each entry begins with the first and last id it covers: 2011 to 2012 takes both all-star boxes,
// and the last entry takes the series length of every playoff round. An entry with nullptr has no
// function of its own to run. Entries with run_option_row_change reuse the dependent change from
// the new-game option table.
constexpr SETUP_OPTION_EFFECT SEASON_OPTIONS_EFFECTS[] = {
    {EVOLUTION_COMMAND, EVOLUTION_COMMAND, evolution_switched, true, 0},
    {EVOLUTION_CHANGE_COMMAND, EVOLUTION_CHANGE_COMMAND, evolution_change_switched, false, 0},
    {3057, 3057, run_option_row_change, true, 0},
    {3059, 3059, run_option_row_change, true, 0},
    {1048, 1048, nullptr, true, 0},
    {1072, 1072, nullptr, true, 0},
    {4112, 4112, nullptr, true, 0},
    {IMPORT_PATH_ID, IMPORT_PATH_ID, import_path_typed, false, 0},
    {1050, 1050, nullptr, true, 0},
    {2000, 2000, nullptr, true, 0},
    {1062, 1062, nullptr, true, 0},
    {1047, 1047, spring_training_switched, false, 0},
    {SETUP_SEASON_START_ID, SETUP_SEASON_START_ID, season_start_chosen, false, 0},
    {2009, 2009, run_option_row_change, true, 5},
    {2010, 2010, run_option_row_change, false, 0},
    {2011, 2012, nullptr, true, 0},
    {ALLSTAR_HOME_FIELD_ID, ALLSTAR_HOME_FIELD_ID, allstar_home_field, false, 0},
    {2313, 2313, nullptr, true, 0},
    {CUSTOM_PLAYOFFS_ID, CUSTOM_PLAYOFFS_ID, custom_playoffs_switched, true, 0},
    {CUSTOMIZE_PLAYOFFS_ID, CUSTOMIZE_PLAYOFFS_ID, customize_playoffs, true, 0},
    {2007, 2007, run_option_row_change, true, 0},
    {2014, 2014, run_option_row_change, true, 0},
    {2100, 2099 + LEAGUE_PLAYOFF_ROUNDS, nullptr, true, 0},
};

}  // namespace

// Building these rows can write to the league. An import flag set earlier is lost once the rows
// are built without financials, and turning financials on again does not bring it back by itself.
void add_yearly_adjustment_rows(OPTION_GRID &grid, LEAGUE &league)
{
    grid.check_box("Automatically adjust League Strategy", 3066, league.auto_adjust_league_strategy);
    // Without financials there are no settings to import.
    if (!league.rules_financials)
        league.import_financial_settings_yearly = 0;
    else
        grid.check_box("Import adjusted financial settings after each year", 3067,
                       league.import_financial_settings_yearly);
}

void add_rookie_import_rows(OPTION_GRID &grid, LEAGUE &league, const char *import_caption)
{
    const bool setup = is_setup(grid);
    grid.check_box(import_caption, 1048, league.rules_historical_import_rookies);
    grid.check_box("Use random rookies from all eras", 1072, league.random_rookies_all_eras);
    grid.note(setup ? "(Disable Amateur Draft in order to assign rookies to original teams or as free agents)"
                    : "(Disable Amateur Draft in order to assign imported rookies to original teams or as free "
                      "agents)");
    // Imported rookies can become free agents only when no amateur draft takes them, so the box is
    // disabled while the draft is on; its stored value is kept.
    grid.check_box("Import rookies as free agents", 4112, league.import_rookies_as_free_agents)
        ->set_enabled(!league.rules_amateur_draft);
    if (!setup)
        return;
    // The edit is created empty and filled only after its maximum length is set, so the limit is
    // in place before the stored path goes in.
    WM_TEXT_EDIT *path = grid.number_edit("Database Path: ", IMPORT_PATH_ID, "");
    path->maximum_length = IMPORT_PATH_LENGTH;
    path->set_text(league.historical_import_path.c_str());
}

void run_option_row_change(const SETUP_OPTION_CONTEXT &c)
{
    // Looks the id up in the new-game option table and runs that row's after step, if it has one.
    // Nothing runs unless the value was really stored. The last context member is the offset
    // inside the row's id range: for a range starting at 2100, id 2102 gives 2.
    const NEW_GAME_OPTION_ROW *row = find_new_game_option_row(c.id);
    if (c.stored && c.league && row && row->after)
        row->after(NEW_GAME_OPTION_CONTEXT{c.database, c.league, c.world, c.value, c.id - row->first_id});
}

const char *safe_schedule_file_name(const char *name)
{
    // The copy serves only the tests. What is returned is the caller's own pointer or an empty
    // literal, so a result must not outlive the string passed in. Null is treated like an empty
    // name. "al.xml" passes, while "old/al.xml" and "al..xml" come back empty.
    const std::string text = name ? name : "";
    if (text.empty() || text == "." || text.find('/') != std::string::npos || text.find('\\') != std::string::npos
        || text.find("..") != std::string::npos)
        return "";
    return name;
}

// The setup page needs two builders, one per grid, the right one under the view number plus
// OPTION_RIGHT_GRID; the new-game page needs one. The all-star date is registered by slot, whereas
// the season start goes through the effects table by id.
void register_league_options_tab()
{
    register_option_view_builder(KIND::SETUP, OPTIONS_TAB_VIEW, setup_options_left);
    register_option_view_builder(KIND::SETUP, OPTIONS_TAB_VIEW + OPTION_RIGHT_GRID, setup_options_right);
    register_option_view_builder(KIND::NEW_GAME, OPTIONS_TAB_VIEW, new_game_league_options_view);
    register_setup_option_effects(SEASON_OPTIONS_EFFECTS);
    register_setup_date_effect(ALLSTAR_SLOT, allstar_date_chosen);
    register_historical_options_tab();
}
