// front_office_test.cpp - the front office answers every link member it owns
// once installed.
#include "ai/front_office.h"

#include <gtest/gtest.h>

#include "engine/links/ai.h"
#include "engine/links/roster.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/links/league_passes.h"

namespace {

TEST(FrontOffice, InstallsTheMoneyRulesFocusAndStandIns)
{
    install_ai_finance_link(nullptr);
    install_ai_passes_link(nullptr);
    install_ai_roster_moves_link(nullptr);
    set_engine_ai_link(ENGINE_AI_LINK{});
    set_engine_roster_link(ENGINE_ROSTER_LINK{});
    const AI_FINANCE_LINK finance = ai_finance_link;
    const AI_PASSES_LINK passes = ai_passes_link;
    const AI_ROSTER_MOVES_LINK moves = ai_roster_moves_link;

    install_front_office();
    EXPECT_NE(ai_finance_link.set_team_focus, finance.set_team_focus);
    EXPECT_NE(ai_finance_link.get_next_season_payroll, finance.get_next_season_payroll);
    EXPECT_NE(ai_finance_link.get_remaining_budget, finance.get_remaining_budget);
    EXPECT_NE(ai_finance_link.payroll, finance.payroll);
    EXPECT_NE(ai_finance_link.staff_payroll, finance.staff_payroll);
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
    // What others own keeps its default.
    EXPECT_EQ(ai_passes_link.sign_free_agents, passes.sign_free_agents);
    EXPECT_EQ(engine_roster_link().sign_free_agents, nullptr);
    set_engine_roster_link(ENGINE_ROSTER_LINK{});
}

} // namespace
