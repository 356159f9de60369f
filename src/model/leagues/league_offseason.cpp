// league_offseason.cpp - the league's own steps when its offseason starts:
// the season's books, retirements and staff, and for a league without free
// agency the expiring contracts.
#include "model/leagues/league.h"

#include "model/links/setup.h"
#include "model/world/world.h"

namespace {

constexpr int IMPORT_BEFORE_CLOSING = 0;
constexpr int IMPORT_AFTER_CLOSING = 1;

} // namespace

void LEAGUE::run_offseason_pass()
{
    const bool import_yearly = rules_financials && import_financial_settings_yearly;
    if (import_yearly)
        setup_historical_financials_link.import_historical_financials(this, IMPORT_BEFORE_CLOSING);
    close_season_finances();
    if (import_yearly)
        setup_historical_financials_link.import_historical_financials(this, IMPORT_AFTER_CLOSING);
    send_season_end_messages();
    if (world) {
        world->retire_players(league_id);
        world->retire_coaches(league_id);
    }
    run_hall_of_fame_election();
    review_league_staff();
    // With free agency this waits for the filing day.
    if (rules_fa_minimum_years == 0 && rules_financials && parent_league_id == 0)
        process_expiring_contracts();
}
