// staff_links.cpp - the staff decisions installed into the model's links.
#include "ai/staff/staff_links.h"

#include "ai/staff/hiring.h"
#include "ai/staff/review.h"
#include "ai/staff/slots.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/links/league_passes.h"
#include "model/links/teams.h"
#include "model/people/coach.h"
#include "model/teams/team.h"

namespace {

// Fills the model's function links with the staff decisions, so that model code reaches them
// through those tables. Three small adapters fit functions to the signatures of their entries; the
// others go in directly. Four of the five links start as copies of the current link, and the staff
// link is built whole.
void hire_on_contract(TEAM *team, COACH *coach, int slot, int32_t salary, int years)
{
    // The answer is dropped here, so a refused hire goes unreported to the link's caller.
    hire_staff_member(team, coach, slot, salary, years);
}

bool needs_member(const TEAM *team, int slot)
{
    // No team reads as no need; the reference is formed only from a team that exists.
    return team && needs_staff_member(*team, slot);
}

void review_contracts(TEAM *team)
{
    review_staff_contracts(team);
}

} // namespace

void install_staff_links()
{
    // Starting from the current link keeps the entries not set here; a fresh one would blank them.
    AI_ROSTER_MOVES_LINK moves = ai_roster_moves_link;
    moves.hire_staff_member = hire_on_contract;
    moves.needs_staff_member = needs_member;
    install_ai_roster_moves_link(&moves);

    const AI_STAFF_LINK staff{fire_staff_member};
    install_ai_staff_link(&staff);

    AI_PASSES_LINK passes = ai_passes_link;
    passes.review_staff_dismissals = consider_firing_staff;
    passes.fill_staff_vacancies = fill_staff_vacancies_in_pass;
    passes.set_staff_pass_league = set_staff_pass_league;
    passes.would_offer_job = would_offer_job_to_non_commissioner;
    install_ai_passes_link(&passes);

    AI_FINANCE_LINK finance = ai_finance_link;
    finance.review_staff_contracts = review_contracts;
    install_ai_finance_link(&finance);

    TEAM_UPKEEP_LINK upkeep = team_upkeep_link;
    upkeep.replace_owner = replace_owner;
    install_team_upkeep_link(&upkeep);
}
