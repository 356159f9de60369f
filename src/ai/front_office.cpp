// front_office.cpp - the front office's answers, installed into the model's
// links.
#include "ai/front_office.h"

#include "ai/organization/affiliates.h"
#include "ai/organization/control_switches.h"
#include "ai/organization/major_league_contracts.h"
#include "ai/organization/position_conversion.h"
#include "ai/organization/roster_flags.h"
#include "ai/roster/ghost_players.h"
#include "ai/roster/playoff_roster.h"
#include "ai/roster/projection.h"
#include "ai/roster/protection.h"
#include "ai/roster/strength.h"
#include "engine/links/ai.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/links/ai_roster_upkeep.h"
#include "model/links/league_passes.h"

namespace {

// The signing passes' question: would he make the active roster, judged
// with the whole organisation.
bool wants_player(TEAM *team, PLAYER *player)
{
    return would_make_active_roster(team, player, true, false);
}

int get_active_roster_strength(TEAM *team)
{
    return compute_roster_strength(team);
}

}   // namespace

void install_front_office()
{
    const AI_CONTROL_LINK control{computer_handles};
    install_ai_control_link(&control);
    const AI_TEAM_LINK team{get_affiliates_by_level, has_affiliates};
    install_ai_team_link(&team);
    ai_roster_upkeep_link.update_roster_flags = update_roster_flags;
    ai_roster_upkeep_link.make_playoff_injury_replacement = name_playoff_replacement;
    AI_PLAYOFF_LINK playoff = ai_playoff_link;
    playoff.apply_morale_event_to_roster = apply_morale_event_to_roster;
    playoff.fill_playoff_roster = set_playoff_roster_from_active;
    install_ai_playoff_link(&playoff);
    const AI_SEASON_END_LINK season_end{convert_positions, release_ineligible_players};
    install_ai_season_end_link(&season_end);
    // Each of these links has members other areas answer: only ours change.
    AI_PASSES_LINK passes = ai_passes_link;
    passes.wants_player = wants_player;
    install_ai_passes_link(&passes);
    AI_DAY_GATES_LINK day_gates = ai_day_gates_link;
    day_gates.make_expansion_protection_list = make_expansion_protection_list;
    install_ai_day_gates_link(&day_gates);
    AI_FINANCE_LINK finance = ai_finance_link;
    finance.get_active_roster_strength = get_active_roster_strength;
    install_ai_finance_link(&finance);
    ENGINE_AI_LINK engine = engine_ai_link();
    engine.remove_ghost_players = remove_ghost_players;
    set_engine_ai_link(engine);
}
