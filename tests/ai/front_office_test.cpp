// front_office_test.cpp - the front office answers every link member it owns
// once installed.
#include "ai/front_office.h"

#include <gtest/gtest.h>

#include "engine/links/ai.h"
#include "engine/links/roster.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/links/league_passes.h"
#include "model/links/teams.h"

namespace {

// Checks that installing the front office replaces the link members listed here, without calling
// any of them. Both tests follow the same path: reset the links, copy them, install, then compare
// members with the copies. A member that the installation leaves alone still equals its copy and
// fails its line. The engine's links are compared with null instead, after being set to fresh
// structs. The links are shared by the whole process, so the order of reset, copy and install
// matters.
TEST(FrontOffice, InstallsTheMoneyRulesFocusAndStandIns)
{
    // The resets come before the copies. If an earlier test had left the front office installed, a
    // copy taken now would hold its functions, and the comparisons below would find no change.
    install_ai_finance_link(nullptr);
    install_ai_passes_link(nullptr);
    install_ai_roster_moves_link(nullptr);
    set_engine_ai_link(ENGINE_AI_LINK{});
    set_engine_roster_link(ENGINE_ROSTER_LINK{});
    // These are copies by value, not references. A reference would follow the installation and
    // compare each member with itself. Comparing with a copy instead of null also works whether a
    // reset leaves a member null or gives it a default.
    const AI_FINANCE_LINK finance = ai_finance_link;
    const AI_PASSES_LINK passes = ai_passes_link;
    const AI_ROSTER_MOVES_LINK moves = ai_roster_moves_link;
    // The day gates, staff and upkeep links follow the same rule, each reset just before its copy
    // and all three before the installation.
    install_ai_day_gates_link(nullptr);
    const AI_DAY_GATES_LINK day_gates = ai_day_gates_link;
    install_ai_staff_link(nullptr);
    const AI_STAFF_LINK staff = ai_staff_link;
    reset_team_upkeep_link();
    const TEAM_UPKEEP_LINK upkeep = team_upkeep_link;

    install_front_office();
    // A changed pointer shows that something was installed here, not which function it is. What
    // the functions do is left to the tests of their own areas.
    EXPECT_NE(ai_finance_link.set_team_focus, finance.set_team_focus);
    EXPECT_NE(ai_finance_link.get_next_season_payroll, finance.get_next_season_payroll);
    EXPECT_NE(ai_finance_link.get_remaining_budget, finance.get_remaining_budget);
    EXPECT_NE(ai_finance_link.payroll, finance.payroll);
    EXPECT_NE(ai_finance_link.staff_payroll, finance.staff_payroll);
    // The finance link has a get_remaining_budget too. They are separate fields, so setting one
    // does not fill the other, and both are checked.
    EXPECT_NE(ai_passes_link.get_remaining_budget, passes.get_remaining_budget);
    EXPECT_NE(ai_passes_link.get_max_contract_offer, passes.get_max_contract_offer);
    EXPECT_NE(ai_passes_link.can_afford_offer, passes.can_afford_offer);
    EXPECT_NE(ai_passes_link.trade_is_valid, passes.trade_is_valid);
    EXPECT_NE(ai_passes_link.evaluate_trade, passes.evaluate_trade);
    EXPECT_NE(ai_roster_moves_link.react_to_player_move, moves.react_to_player_move);
    EXPECT_NE(ai_roster_moves_link.can_afford_contract, moves.can_afford_contract);
    EXPECT_NE(engine_ai_link().remove_ghost_players, nullptr);
    EXPECT_NE(ai_finance_link.get_active_roster_strength, finance.get_active_roster_strength);
    EXPECT_NE(ai_passes_link.wants_player, passes.wants_player);
    EXPECT_NE(ai_roster_moves_link.manage_roster, moves.manage_roster);
    EXPECT_NE(ai_roster_moves_link.clear_strategies, moves.clear_strategies);
    EXPECT_NE(engine_roster_link().manage_roster, nullptr);
    // The loop walks pointers to members. The list must deduce to one type, so only members with
    // the same signature can share it, and a member with another signature needs a line of its
    // own.
    for (auto member : {&AI_PASSES_LINK::sign_offseason_free_agents, &AI_PASSES_LINK::sign_minor_league_free_agents,
                        &AI_PASSES_LINK::withdraw_claimed_waiver_players, &AI_PASSES_LINK::make_waiver_claims})
        EXPECT_NE(ai_passes_link.*member, passes.*member);
    EXPECT_NE(ai_passes_link.sign_free_agents, passes.sign_free_agents);
    EXPECT_NE(ai_passes_link.get_signing_demand_salary, passes.get_signing_demand_salary);
    EXPECT_NE(engine_roster_link().sign_free_agents, nullptr);
    EXPECT_NE(ai_day_gates_link.resolve_expired_dfa_players, day_gates.resolve_expired_dfa_players);
    EXPECT_NE(ai_passes_link.offer_contracts_to_own_players, passes.offer_contracts_to_own_players);
    EXPECT_NE(ai_passes_link.update_player_morale, passes.update_player_morale);
    EXPECT_NE(ai_passes_link.grant_clause_free_agency, passes.grant_clause_free_agency);
    EXPECT_NE(ai_passes_link.update_daily_player_status, passes.update_daily_player_status);
    // The passes link has a member of the same name, checked above, and this is the finance link's
    // own field.
    EXPECT_NE(ai_finance_link.offer_contracts_to_own_players, finance.offer_contracts_to_own_players);
    EXPECT_NE(ai_finance_link.review_staff_contracts, finance.review_staff_contracts);
    EXPECT_NE(ai_passes_link.review_staff_dismissals, passes.review_staff_dismissals);
    EXPECT_NE(ai_passes_link.fill_staff_vacancies, passes.fill_staff_vacancies);
    EXPECT_NE(ai_passes_link.set_staff_pass_league, passes.set_staff_pass_league);
    EXPECT_NE(ai_passes_link.trim_organization, passes.trim_organization);
    EXPECT_NE(ai_passes_link.recall_40_man_roster, passes.recall_40_man_roster);
    EXPECT_NE(ai_passes_link.would_offer_job, passes.would_offer_job);
    EXPECT_NE(ai_roster_moves_link.hire_staff_member, moves.hire_staff_member);
    EXPECT_NE(ai_staff_link.fire_staff_member, staff.fire_staff_member);
    EXPECT_NE(team_upkeep_link.replace_owner, upkeep.replace_owner);
    // The engine's roster check acquires through the waiver claims.
    EXPECT_NE(engine_roster_link().acquire_players_by_need, nullptr);
    // Puts a fresh struct back, so the installed roster functions do not reach a later test in the
    // same process.
    set_engine_roster_link(ENGINE_ROSTER_LINK{});
}

// Does the same for the draft link, with the roster moves link beside it because two questions
// about traded picks are kept there.
TEST(FrontOffice, InstallsTheDraftsPoolOrderAndPicks)
{
    reset_ai_draft_link();
    install_ai_roster_moves_link(nullptr);
    const AI_DRAFT_LINK draft = ai_draft_link;
    const AI_ROSTER_MOVES_LINK moves = ai_roster_moves_link;
    install_front_office();
    // These five share a signature and fit one list, while the members after them are compared one
    // by one.
    for (auto member : {&AI_DRAFT_LINK::make_player_pool, &AI_DRAFT_LINK::make_draft_order,
                        &AI_DRAFT_LINK::make_random_draft_order, &AI_DRAFT_LINK::order_supplemental_round,
                        &AI_DRAFT_LINK::advance_pick})
        EXPECT_NE(ai_draft_link.*member, draft.*member);
    EXPECT_NE(ai_draft_link.apply_traded_picks, draft.apply_traded_picks);
    EXPECT_NE(ai_draft_link.picks_held_in_round, draft.picks_held_in_round);
    EXPECT_NE(ai_draft_link.draft_player, draft.draft_player);
    EXPECT_NE(ai_draft_link.make_pick, draft.make_pick);
    EXPECT_NE(ai_draft_link.auto_complete_draft, draft.auto_complete_draft);
    EXPECT_NE(ai_roster_moves_link.team_has_pick_in_round, moves.team_has_pick_in_round);
    EXPECT_NE(ai_roster_moves_link.add_traded_pick, moves.add_traded_pick);
    // The Rule 5 draft has its own members in the same link, so filling the first-year draft's
    // members would not make these pass.
    for (auto member : {&AI_DRAFT_LINK::make_rule5_player_pool, &AI_DRAFT_LINK::make_rule5_draft_order,
                        &AI_DRAFT_LINK::make_rule5_random_draft_order})
        EXPECT_NE(ai_draft_link.*member, draft.*member);
    EXPECT_NE(ai_draft_link.auto_complete_rule5_draft, draft.auto_complete_rule5_draft);
    // Both links go back to their reset state, so later tests do not start with the front office's
    // draft functions.
    reset_ai_draft_link();
    install_ai_roster_moves_link(nullptr);
}

} // namespace
