// ai_finances.cpp - the defaults of the computer managers' finance hooks.
#include "model/links/ai_finances.h"

namespace {

void no_focus_review(TEAM *, bool) {}

int no_roster_strength(TEAM *)
{
    return 0;
}

int32_t nothing_owed(TEAM *, bool)
{
    return 0;
}

int32_t no_budget_left(TEAM *)
{
    return 0;
}

void no_team_decision(TEAM *) {}

// Matched by position: no_team_decision fills both the contract offers and the staff review, while
// the two payroll entries are real sums rather than stubs.
constexpr AI_FINANCE_LINK DEFAULT_FINANCE_LINK = {no_focus_review, no_roster_strength, nothing_owed,
                                                  no_budget_left,  no_team_decision,   no_team_decision,
                                                  plain_payroll,   plain_staff_payroll};

// The pointer to member lets one template handle fields of different function types. The link is
// tested before its member is read, so a null link gives the default for the field named.
template <typename MEMBER> void take(MEMBER AI_FINANCE_LINK::*member, const AI_FINANCE_LINK *link)
{
    ai_finance_link.*member = link && link->*member ? link->*member : DEFAULT_FINANCE_LINK.*member;
}

} // namespace

AI_FINANCE_LINK ai_finance_link = DEFAULT_FINANCE_LINK;

// A member without a line here would keep its previous function.
void install_ai_finance_link(const AI_FINANCE_LINK *link)
{
    take(&AI_FINANCE_LINK::set_team_focus, link);
    take(&AI_FINANCE_LINK::get_active_roster_strength, link);
    take(&AI_FINANCE_LINK::get_next_season_payroll, link);
    take(&AI_FINANCE_LINK::get_remaining_budget, link);
    take(&AI_FINANCE_LINK::offer_contracts_to_own_players, link);
    take(&AI_FINANCE_LINK::review_staff_contracts, link);
    take(&AI_FINANCE_LINK::payroll, link);
    take(&AI_FINANCE_LINK::staff_payroll, link);
}
