// front_office.cpp - the front office's answers, installed into the model's
// links.
#include "ai/front_office.h"

#include "ai/organization/affiliates.h"
#include "ai/organization/control_switches.h"
#include "ai/organization/major_league_contracts.h"
#include "ai/organization/position_conversion.h"
#include "ai/organization/roster_flags.h"
#include "model/links/ai.h"
#include "model/links/ai_roster_upkeep.h"

void install_front_office()
{
    const AI_CONTROL_LINK control{computer_handles};
    install_ai_control_link(&control);
    const AI_TEAM_LINK team{get_affiliates_by_level, has_affiliates};
    install_ai_team_link(&team);
    ai_roster_upkeep_link.update_roster_flags = update_roster_flags;
    AI_PLAYOFF_LINK playoff = ai_playoff_link;   // the playoff roster is not ours
    playoff.apply_morale_event_to_roster = apply_morale_event_to_roster;
    install_ai_playoff_link(&playoff);
    const AI_SEASON_END_LINK season_end{convert_positions, release_ineligible_players};
    install_ai_season_end_link(&season_end);
}
