// league_passes.cpp - the defaults of the daily passes' links.
#include "model/links/league_passes.h"

#include "model/links/trade.h"
#include "app/app_state.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

bool no_withdrawal(TEAM *) { return false; }
bool signs_nobody(TEAM *, int) { return false; }
bool signs_nobody_else(TEAM *) { return false; }
void offers_nothing(TEAM *, int, int) {}
void keeps_staff(TEAM *) {}
// A budget of 100 with 60 of player and 25 of staff expenses leaves 15. Nothing clamps the result,
// so an overspent team gets a negative number.
int32_t budget_less_expenses(const TEAM *team)
{
    const TEAM_FINANCES &money = team->finances;
    return money.budget - money.player_expenses - money.staff_expenses;
}
bool wants_nobody(TEAM *, PLAYER *) { return false; }
int32_t offers_no_salary(const TEAM *) { return 0; }
bool affords_every_offer(const TEAM *, const CONTRACT_OFFER *) { return true; }
bool no_offering_team(AI_TRADE_SEARCH *, int32_t) { return false; }
void no_offer_step(AI_TRADE_SEARCH *, int) {}
// Empties the three lists but leaves state and values_only alone. The default set-up and offer
// step never touch state, so the defaults have nothing there to release.
void empty_search(AI_TRADE_SEARCH *search)
{
    search->offering_teams.clear_elements();
    search->partner_teams.clear_elements();
    search->partner_values.clear_elements();
}
bool always_valid(const TRADE *) { return true; }
// The answer is -1 whichever side is asked, and the trade is not changed.
int rejects(TRADE *, int) { return -1; }
// Serves both execute_trade and transfer_trade_assets. It only marks the trade deleted: no player
// or other asset changes teams.
void closes(TRADE *trade) { trade->deleted = 1; }
bool never_blocked(const TRADE *) { return false; }
bool frees_nobody(TEAM *) { return false; }
void no_player_pass(TEAM *) {}
void no_staff_market(LEAGUE *) {}
void recalls_nobody(TEAM *) {}
bool offers_no_job(const HUMAN_MANAGER *, TEAM *) { return false; }
// The salary stays 0 when there is no database or the team is not found, and the player is not
// touched then.
int32_t market_salary(PLAYER *player, int32_t team_id)
{
    const DATABASE *database = app_state.database;
    const TEAM *team = database ? database->get_team(team_id) : nullptr;
    int32_t salary = 0;
    int years = 0;
    // The demand is worked out for the team's league, not for the team itself. The years are an
    // output the call needs and are dropped here.
    if (team)
        player->compute_market_demand(team->league_id, false, &salary, &years);
    return salary;
}

// Filled by position, so the order must follow AI_PASSES_LINK. Many neighbours share the signature
// bool (TEAM *) or void (TEAM *), so a swapped pair would compile unnoticed. Some defaults fill
// several slots: no_withdrawal also stands for make_waiver_claims, and frees_nobody also for
// trim_organization.
constexpr AI_PASSES_LINK DEFAULT_AI_PASSES = {
    no_withdrawal,      signs_nobody,      signs_nobody_else, signs_nobody_else, offers_nothing,
    keeps_staff,        keeps_staff,       budget_less_expenses, wants_nobody,   offers_no_salary,
    affords_every_offer, no_offering_team, no_offer_step,     empty_search,      always_valid,
    rejects,            closes,            never_blocked,     closes,            market_salary,
    no_withdrawal,
    no_player_pass,     frees_nobody,      no_player_pass,
    no_staff_market,
    frees_nobody,       recalls_nobody,    offers_no_job,
};

void no_claim_mail(TEAM *, TEAM *, PLAYER *) {}
void no_trade_mail(TEAM *, TEAM *) {}
void no_reaction_mail(TEAM *, TEAM *, TRADE *, int) {}
void no_bonus_mail(TEAM *, PLAYER *, int) {}
void no_team_mail(TEAM *) {}
void no_discovery_mail(PLAYER *, COACH *, NATION *, SCOUTING_REPORT *) {}

// The first two slots are the claim mails and the next two the waiver trade mails. Within each
// pair the signatures are the same, so the compiler does not check their order.
constexpr NEWS_PASSES_LINK DEFAULT_NEWS_PASSES = {
    no_claim_mail,   no_claim_mail, no_trade_mail, no_trade_mail,
    no_reaction_mail, no_bonus_mail, no_team_mail, no_discovery_mail,
};

// The pointer to member names one slot, which is then read and written in all three links. The
// member type is deduced, so one template covers every signature in both structs.
template <typename LINK, typename MEMBER> void keep_or_default(MEMBER LINK::*member, LINK &target, const LINK &chosen,
                                                               const LINK &fallback)
{
    // Tests the function pointer held in the slot, not the pointer to member.
    target.*member = chosen.*member ? chosen.*member : fallback.*member;
}

} // namespace

// Both links start complete, so the passes can call through them before anything is installed.
AI_PASSES_LINK ai_passes_link = DEFAULT_AI_PASSES;
NEWS_PASSES_LINK news_passes_link = DEFAULT_NEWS_PASSES;

void install_ai_passes_link(const AI_PASSES_LINK *link)
{
    // With null, chosen is the default link itself, so each line below copies a default and no
    // separate reset is needed. The caller's link is only read during this call, and it may be a
    // temporary.
    const AI_PASSES_LINK &chosen = link ? *link : DEFAULT_AI_PASSES;
    const AI_PASSES_LINK &d = DEFAULT_AI_PASSES;
    AI_PASSES_LINK &t = ai_passes_link;
    // Each member needs its own line. A member added to the struct without one here would keep its
    // old value through every install, a null one included.
    keep_or_default(&AI_PASSES_LINK::withdraw_claimed_waiver_players, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::sign_free_agents, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::sign_offseason_free_agents, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::sign_minor_league_free_agents, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::offer_contracts_to_own_players, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::review_staff_dismissals, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::fill_staff_vacancies, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::get_remaining_budget, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::wants_player, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::get_max_contract_offer, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::can_afford_offer, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::init_ai_trade_search, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::run_offer_step, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::free_ai_trade_search, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::trade_is_valid, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::evaluate_trade, t, chosen, d);
    // Chosen apart from transfer_trade_assets, although both share a default: installing one
    // leaves the other only closing the trade.
    keep_or_default(&AI_PASSES_LINK::execute_trade, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::trade_is_blocked_by_deadline, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::transfer_trade_assets, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::get_signing_demand_salary, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::make_waiver_claims, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::update_player_morale, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::grant_clause_free_agency, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::update_daily_player_status, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::set_staff_pass_league, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::trim_organization, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::recall_40_man_roster, t, chosen, d);
    keep_or_default(&AI_PASSES_LINK::would_offer_job, t, chosen, d);
}

void install_news_passes_link(const NEWS_PASSES_LINK *link)
{
    // Works like the install above, on the mail link: null selects the defaults for all members,
    // and a partial link replaces only the mails it sets.
    const NEWS_PASSES_LINK &chosen = link ? *link : DEFAULT_NEWS_PASSES;
    const NEWS_PASSES_LINK &d = DEFAULT_NEWS_PASSES;
    NEWS_PASSES_LINK &t = news_passes_link;
    // The executed and finished mails are separate slots, so a recorder in one does not see calls
    // of the other.
    keep_or_default(&NEWS_PASSES_LINK::send_claim_executed_message, t, chosen, d);
    keep_or_default(&NEWS_PASSES_LINK::send_claim_finished_message, t, chosen, d);
    keep_or_default(&NEWS_PASSES_LINK::send_waiver_trade_cancelled_message, t, chosen, d);
    keep_or_default(&NEWS_PASSES_LINK::send_waiver_trade_completed_message, t, chosen, d);
    keep_or_default(&NEWS_PASSES_LINK::send_trade_proposal_reaction_message, t, chosen, d);
    keep_or_default(&NEWS_PASSES_LINK::send_signing_bonus_reaction_message, t, chosen, d);
    keep_or_default(&NEWS_PASSES_LINK::send_compensation_picks_message, t, chosen, d);
    keep_or_default(&NEWS_PASSES_LINK::send_player_discovered_message, t, chosen, d);
}
