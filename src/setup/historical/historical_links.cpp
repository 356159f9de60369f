// historical_links.cpp - the era data installed into the model's links.
#include "setup/historical/historical_links.h"

#include "model/links/setup.h"
#include "setup/historical/draft_slot_bonus.h"
#include "setup/historical/era_data.h"
#include "setup/historical/historical_moves.h"
#include "setup/historical/historical_players.h"
#include "setup/historical/team_changes.h"
#include "setup/historical/league_evolution.h"
#include "setup/historical/total_modifier_adjustment.h"
#include "setup/historical/total_modifiers.h"

namespace {

// Pass 0 comes before the season's books are closed, pass 1 after; only
// the second scales the attendance.
void import_financials_of_pass(LEAGUE *league, int pass)
{
    import_historical_financials(league, pass != 0);
}

}   // namespace

// Hands the functions of the historical setup to the model through three link tables: the
// financial import, the season steps and the draft slot bonus. The model's code can then call them
// through the tables without including these headers. Until this has run, the tables are not
// installed by this code.
void install_historical_links()
{
    // The tables are static because their addresses are handed over; a local table would be gone
    // once this function returns.
    static constexpr SETUP_HISTORICAL_FINANCIALS_LINK financials_link = {import_financials_of_pass};
    install_setup_historical_financials_link(&financials_link);
    // The entries are matched to the link's members by position, so their order must follow
    // SETUP_SEASON_LINK. The two lambdas give adjust_total_modifiers the one-argument and
    // two-argument forms.
    static constexpr SETUP_SEASON_LINK season_link = {
        [](LEAGUE *league) { adjust_total_modifiers(league); },
        [](LEAGUE *league, bool use_league_totals) { adjust_total_modifiers(league, use_league_totals); },
        import_historical_totals,
        reset_total_modifiers,
        set_historical_era_settings,
        import_historical_creation_modifiers,
        import_ballparks,
        load_historical_transactions,
        apply_historical_transactions,
        load_historical_lineups,
        apply_historical_team_changes,
        import_historical_players,
        apply_missed_seasons,
        import_historical_draft_pool,
        clear_free_agent_compensation_types,
        run_league_evolution,
        set_draft_pool_bonus_demands,
        calibrate_opening_total_modifiers,
    };
    install_setup_season_link(&season_link);
    static constexpr SETUP_DRAFT_SLOT_LINK slot_link = {get_draft_slot_bonus};
    install_setup_draft_slot_link(&slot_link);
}
