// player_links.cpp - the players' passes answer the day step, the daily
// computer-GM pass and the season end.
#include "ai/players/player_links.h"

#include "ai/players/daily_status.h"
#include "ai/players/extensions.h"
#include "ai/players/morale.h"
#include "model/links/ai_finances.h"
#include "model/links/league_passes.h"

namespace {

void offer_daily(TEAM *team, int all_expiring, int season_end)
{
    offer_contract_extensions(team, all_expiring != 0, season_end != 0);
}

void offer_at_season_end(TEAM *team) { offer_contract_extensions(team, false, true); }

} // namespace

void install_player_links()
{
    // Each link has members other areas answer: only ours change.
    AI_PASSES_LINK passes = ai_passes_link;
    passes.offer_contracts_to_own_players = offer_daily;
    passes.update_player_morale = update_player_morale;
    passes.grant_clause_free_agency = grant_clause_free_agency;
    passes.update_daily_player_status = update_daily_player_status;
    install_ai_passes_link(&passes);
    AI_FINANCE_LINK finance = ai_finance_link;
    finance.offer_contracts_to_own_players = offer_at_season_end;
    install_ai_finance_link(&finance);
}
