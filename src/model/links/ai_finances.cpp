// ai_finances.cpp - the defaults of the computer managers' finance hooks.
#include "model/links/ai_finances.h"

namespace {

void no_focus_review(TEAM *, bool) {}

int no_roster_strength(TEAM *)
{
    return 0;
}

constexpr AI_FINANCE_LINK DEFAULT_FINANCE_LINK = {no_focus_review, no_roster_strength};

} // namespace

AI_FINANCE_LINK ai_finance_link = DEFAULT_FINANCE_LINK;

void install_ai_finance_link(const AI_FINANCE_LINK *link)
{
    ai_finance_link.set_team_focus =
        link && link->set_team_focus ? link->set_team_focus : DEFAULT_FINANCE_LINK.set_team_focus;
    ai_finance_link.get_active_roster_strength = link && link->get_active_roster_strength
                                                     ? link->get_active_roster_strength
                                                     : DEFAULT_FINANCE_LINK.get_active_roster_strength;
}
