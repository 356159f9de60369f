// ai_playoffs.cpp - the defaults of the playoff morale and roster hooks.
#include "model/links/ai.h"

namespace {

void no_morale_change(TEAM *, int) {}

// Answers false without looking at the team, and leaves it unchanged.
bool no_playoff_roster(TEAM *)
{
    return false;
}

constexpr AI_PLAYOFF_LINK DEFAULT_AI_PLAYOFF_LINK = {no_morale_change, no_playoff_roster};

} // namespace

AI_PLAYOFF_LINK ai_playoff_link = DEFAULT_AI_PLAYOFF_LINK;

// The two hooks are settled separately: a link that sets just fill_playoff_roster installs it and
// puts the morale default back, even if another morale function was in place. The link is tested
// first, so null restores both.
void install_ai_playoff_link(const AI_PLAYOFF_LINK *link)
{
    ai_playoff_link.apply_morale_event_to_roster = link && link->apply_morale_event_to_roster
                                                       ? link->apply_morale_event_to_roster
                                                       : DEFAULT_AI_PLAYOFF_LINK.apply_morale_event_to_roster;
    ai_playoff_link.fill_playoff_roster = link && link->fill_playoff_roster
                                              ? link->fill_playoff_roster
                                              : DEFAULT_AI_PLAYOFF_LINK.fill_playoff_roster;
}
