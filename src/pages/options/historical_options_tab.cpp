// historical_options_tab.cpp - a historical league's "Historical" tab on
// both option pages (real transactions and lineups, progressing, rookies,
// ratings recalculation, statistical accuracy) and what the league options
// page does after its rows stored: the history loads, the switch-offs and
// the recalculation after a change of the rating bases.
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/links/setup.h"
#include "model/world/world.h"
#include "pages/options/league_options_page.h"
#include "pages/options/league_options_tab.h"
#include "pages/options/option_grid.h"
#include "pages/options/setup_option_effects.h"
#include "setup/new_game/new_game_options.h"
#include "ui/game/help_box.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"

namespace {

using KIND = OPTION_PAGE_KIND;

// Draws the rows of one option view straight from a league's fields and does the follow-up work
// when some of them change. Both halves return at once for a null league or one that is not
// historical, so the view then gets no rows. The two pages share the same group functions, so a
// row added to a group shows on both. Row ids tie drawing to effects: an effect is looked up by
// the id its row was drawn with, and its handler reads the new value from the LEAGUE, where it is
// already stored.
constexpr int32_t HISTORICAL_VIEW = 13;
constexpr int32_t TRANSACTIONS_ID = 1069, LINEUPS_ID = 1070;
// Compared with the league's historical_year: 1900 hides the whole transactions group, 1901 shows
// it.
constexpr int16_t FIRST_TRANSACTIONS_YEAR = 1901;
constexpr int MOST_PROTECTED_PLAYERS = 60;

constexpr OPTION_CHOICE BASE_PERIODS[] = {{"Current Season", 0}, {"3-Year Period", 1}, {"Entire Career", 2}};

void transactions_group(OPTION_GRID &grid, LEAGUE &league)
{
    // A league with child leagues gets neither box, whatever its year, so both flags can only be
    // set from this view for a league without children.
    if (league.historical_year < FIRST_TRANSACTIONS_YEAR || league.has_child_leagues())
        return;
    grid.header("Historical Transactions / Lineups");
    grid.check_box("Use real historical transactions", TRANSACTIONS_ID, league.use_historical_transactions);
    grid.note("If you enable the use of real historic transactions, the following rules/options will be "
              "automatically disabled: Amateur draft, financial system, trades");
    // The lineups box can be clicked only while real transactions are on. Greying it does not
    // touch the stored flag, which is why transactions_switched deals with the lineups as well.
    grid.check_box("Use real historical lineups", LINEUPS_ID, league.use_historical_lineups)
        ->set_enabled(league.use_historical_transactions != 0);
    grid.note("If you enable the use of real historic lineups, the following rules/options will be "
              "automatically disabled: Roster limits, injuries, suspensions");
}

// Drawing this group can write to the league: the expansion mode is corrected here, not in an
// effect, so the stored value holds only after the view was built.
void historical_progressing_group(OPTION_GRID &grid, LEAGUE &league)
{
    static constexpr OPTION_CHOICE MODES[] = {{"Hold Expansion Draft", 1}, {"No Expansion Draft", 0}};
    static constexpr OPTION_CHOICE ROLES[] = {{"AI evaluation", 0}, {"Real life stats", 1}};
    grid.header("Historical Progressing Options");
    grid.check_box("Automatically expand league", 3060, league.auto_expand_league);
    if (league.auto_expand_league) {
        // Real transactions bring the real expansion teams: no draft.
        if (league.use_historical_transactions)
            league.expansion_mode = 0;
        // The mode has to be forced to 0 before this row reads it. With real transactions the row
        // then shows "No Expansion Draft", is locked, and the test below leaves out the protected
        // players.
        grid.drop_down("Expansion Mode", 3061, MODES, league.expansion_mode)
            ->set_enabled(!league.use_historical_transactions);
        if (league.expansion_mode == 1) {
            std::vector<OPTION_CHOICE> counts = {{"None", 0}};
            // OPTION_CHOICE is given bare c_str() pointers, so the strings live in a static vector
            // that outlasts this call and is filled only the first time.
            static std::vector<std::string> captions;
            if (captions.empty())
                for (int n = 1; n <= MOST_PROTECTED_PLAYERS; ++n)
                    captions.push_back(std::to_string(n));
            // Pointers are taken only after the last caption was pushed, because a growing vector
            // moves its strings and would leave earlier pointers dangling. Value n uses captions[n
            // - 1]: 1 reads "1" at index 0, 60 reads "60" at index 59, and with "None" the list
            // has 61 entries.
            for (int n = 1; n <= MOST_PROTECTED_PLAYERS; ++n)
                counts.push_back({captions[static_cast<size_t>(n - 1)].c_str(), n});
            grid.drop_down("Protected Players per Team", 3062, counts, league.expansion_protected_players);
        }
    }
    grid.drop_down("Base roles/positions on", 3071, ROLES, league.roles_base);
    add_yearly_adjustment_rows(grid, league);
    grid.check_box("Retire players according to history", 3072, league.retire_per_history);
    grid.check_box("Players miss seasons according to history", 1061, league.miss_seasons_per_history);
}

void rookies_group(OPTION_GRID &grid, LEAGUE &league)
{
    const bool setup = grid.page_kind() == KIND::SETUP;
    grid.header("Historical Rookies Options");
    add_rookie_import_rows(grid, league,
                           setup ? "Automatically Import Historical Rookies" : "Automatically import historical rookies");
    if (!setup)
        grid.note("Database Path: Please set after game has been created!");
}

void ratings_group(OPTION_GRID &grid, LEAGUE &league)
{
    static constexpr OPTION_CHOICE PERIODS[] = {{"1 year", 0}, {"3 years", 1}, {"5 years", 2}};
    static constexpr OPTION_CHOICE BASES[] = {{"Real stats", 0}, {"Neutralized Stats", 1}};
    static constexpr OPTION_CHOICE POTENTIAL[] = {{"Selected Recalc Period Only", 0},
                                                {"Remaining Years of Career", 1},
                                                {"Peak Seasons of Career", 2},
                                                {"Remaining Peak Seasons", 3}};
    // The yearly recalculation box governs the four rows after it: off, they still show their
    // stored values but cannot be changed.
    const bool recalc = league.recalc_ratings_from_stats != 0;
    grid.header("Player Ratings");
    grid.check_box("Recalc player ratings based on real stats after each year", 3063, recalc);
    grid.drop_down("Ratings recalculation base", 3064, PERIODS, league.ratings_recalc_years)->set_enabled(recalc);
    grid.check_box("Double weight of current year stats", 3070, league.double_weight_current_year)
        ->set_enabled(recalc);
    grid.drop_down("Base Ratings on...", 2318, BASES, league.ratings_base)->set_enabled(recalc);
    grid.drop_down("Base Potential Ratings on...", 2323, POTENTIAL, league.potential_ratings_base)
        ->set_enabled(recalc);
    // This row and the next do not depend on the yearly recalculation and stay open when it is
    // off. They share BASE_PERIODS, whose values differ in meaning from PERIODS above: 1 is a
    // 3-year period in both, but 2 is the entire career here and five years there.
    grid.drop_down("Base Rookie Fielding Ratings on...", 2319, BASE_PERIODS, league.rookie_fielding_ratings_base);
    grid.drop_down("Base Pitcher Stamina on...", 2320, BASE_PERIODS, league.pitcher_stamina_base);
}

void accuracy_group(OPTION_GRID &grid, LEAGUE &league)
{
    grid.header("Statistical Accuracy");
    grid.check_box("Automatically adjust league totals modifiers after each season for accuracy", 3059,
                   league.auto_adjust_totals_modifiers);
}

// The world parameter is unused but belongs to the signature shared by the view builders.
void historical_left(OPTION_GRID &grid, LEAGUE *league, WORLD *)
{
    if (!league || !league->historical_league)
        return;
    transactions_group(grid, *league);
    historical_progressing_group(grid, *league);
    rookies_group(grid, *league);
}

void historical_right(OPTION_GRID &grid, LEAGUE *league, WORLD *)
{
    if (!league || !league->historical_league)
        return;
    ratings_group(grid, *league);
    accuracy_group(grid, *league);
}

// The new-game page's one grid holds both halves.
void historical_view(OPTION_GRID &grid, LEAGUE *league, WORLD *world)
{
    historical_left(grid, league, world);
    historical_right(grid, league, world);
}

// ---- The league options page's effects.

// The lineups' switch-offs: no roster limits, injuries or suspensions.
void switch_off_for_lineups(LEAGUE &league, WORLD &world)
{
    // Zero stands for "no limit" here, for the active, secondary and reserve rosters alike.
    league.rules_active_roster_limit = league.rules_secondary_roster_limit = league.rules_reserve_roster_limit = 0;
    league.postseason_roster_rules = 0;
    // These switches belong to the world, not to the league, so turning on lineups for one league
    // changes them for the whole world. Position player fatigue goes off too, although the note
    // beside the box does not mention it.
    world.suspensions_enabled = 0;
    world.injuries_enabled = 0;
    world.position_player_fatigue = 0;
}

void load_lineups(LEAGUE &league)
{
    open_progress_bar_dialog("Please wait...", "Loading Lineups Database");
    setup_season_link.load_historical_lineups(&league);
    close_progress_bar_dialog();
}

// Runs for both directions of the box. The shared row change comes first, since it adjusts the
// other fields, and only a box that is now ticked goes on to load data and clear events.
void transactions_switched(const SETUP_OPTION_CONTEXT &c)
{
    if (!c.league || !c.world)
        return;
    LEAGUE &league = *c.league;
    // The switch-offs (or, off, the lineups flag) as on the new-game page.
    run_option_row_change(c);
    if (!league.use_historical_transactions)
        return;
    open_progress_bar_dialog("Please wait...", "Loading Transactions Database");
    setup_season_link.load_historical_transactions(&league, true);
    close_progress_bar_dialog();
    // Real transactions replace the amateur draft, so this league's draft and draft pool events
    // are taken off the schedule. Other leagues keep theirs, as the calls name the league id.
    c.world->delete_league_events(league.league_id, LE_FIRST_YEAR_DRAFT);
    c.world->delete_league_events(league.league_id, LE_DRAFT_POOL_PUBLISHED);
    // The lineups flag may already be set when transactions are ticked. Then the lineup work has
    // to be done here, because lineups_switched runs only for its own row.
    if (!league.use_historical_lineups)
        return;
    c.world->delete_league_events(league.league_id, LE_ROSTER_EXPANSION);
    c.world->drug_suspensions_enabled = 0;
    switch_off_for_lineups(league, *c.world);
    load_lineups(league);
}

// Unticked, only the flag clears here; nothing is switched back on.
void lineups_switched(const SETUP_OPTION_CONTEXT &c)
{
    if (!c.league || !c.world || !c.league->use_historical_lineups)
        return;
    switch_off_for_lineups(*c.league, *c.world);
    load_lineups(*c.league);
}

// Runs for either choice of the roles row, so changing back to "AI evaluation" also reworks the
// rosters.
void roles_based(const SETUP_OPTION_CONTEXT &c)
{
    if (!c.league)
        return;
    c.league->run_team_roster_ai(false);
    show_help_box(0, 0, "Information", "All AI-controlled teams have been properly modified.");
}

// Last season's totals and the average ratings again on the new bases.
void recalculate(const SETUP_OPTION_CONTEXT &c)
{
    if (!c.league)
        return;
    LEAGUE &league = *c.league;
    const int32_t year = league.season_year;
    // The league totals are computed for the year in season_year, so it is set back for that one
    // call. With 1950 stored, the totals run for 1949; the year must be 1950 again before the
    // average ratings, and an early return in between would leave the league a year behind.
    league.season_year = year - 1;
    league.compute_league_totals();
    league.season_year = year;
    league.compute_average_ratings();
}

// The first two numbers are the first and last row id an entry covers: 3060 to 3062 takes in the
// expansion box, the mode and the protected players. A null handler means that nothing more than
// storing the value is needed from this file.
constexpr SETUP_OPTION_EFFECT HISTORICAL_EFFECTS[] = {
    {TRANSACTIONS_ID, TRANSACTIONS_ID, transactions_switched, true, 0},
    {LINEUPS_ID, LINEUPS_ID, lineups_switched, false, 0},
    {3060, 3062, nullptr, true, 0},
    {3071, 3071, roles_based, false, 0},
    {3063, 3063, run_option_row_change, true, 0},
    {3064, 3064, recalculate, true, 0},
    {2323, 2323, recalculate, true, 0},
    {2319, 2320, recalculate, false, 0},
};

}  // namespace

// The options page has two grids, so its right half is registered under the view number plus
// OPTION_RIGHT_GRID; the new-game page has one grid and gets the combined builder.
void register_historical_options_tab()
{
    register_option_view_builder(KIND::SETUP, HISTORICAL_VIEW, historical_left);
    register_option_view_builder(KIND::SETUP, HISTORICAL_VIEW + OPTION_RIGHT_GRID, historical_right);
    register_option_view_builder(KIND::NEW_GAME, HISTORICAL_VIEW, historical_view);
    register_setup_option_effects(HISTORICAL_EFFECTS);
}
