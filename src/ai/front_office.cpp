// front_office.cpp - the front office's answers, installed into the model's
// and the engine's links.
#include "ai/front_office.h"

#include "ai/drafts/draft_links.h"
#include "ai/drafts/rule5.h"
#include "ai/money/affordability.h"
#include "ai/money/budget.h"
#include "ai/money/fans.h"
#include "ai/money/payroll.h"
#include "ai/organization/affiliates.h"
#include "ai/organization/control_switches.h"
#include "ai/organization/major_league_contracts.h"
#include "ai/organization/position_conversion.h"
#include "ai/organization/roster_flags.h"
#include "ai/players/player_links.h"
#include "ai/roster/ghost_players.h"
#include "ai/roster/levels.h"
#include "ai/roster/manage_roster.h"
#include "ai/roster/playoff_roster.h"
#include "ai/roster/projection.h"
#include "ai/roster/protection.h"
#include "ai/roster/strength.h"
#include "ai/roster/trim.h"
#include "ai/signings/signings.h"
#include "ai/staff/staff_links.h"
#include "ai/trades/checks.h"
#include "ai/trades/evaluate.h"
#include "ai/trades/focus.h"
#include "ai/trades/trade_links.h"
#include "engine/links/ai.h"
#include "engine/links/roster.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/links/ai_roster_upkeep.h"
#include "model/links/league_passes.h"
#include "model/people/contract_offer.h"
#include "model/teams/team.h"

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

// A null trade answers false here, because the short circuit stops before the dereference that
// is_valid needs.
bool trade_is_valid(const TRADE *trade)
{
    return trade && is_valid(*trade);
}

// The link passes a pointer while evaluate takes a reference, so a null trade gets
// TRADE_ANSWER_NO_TEAM instead of being dereferenced.
int evaluate_trade(TRADE *trade, int side)
{
    return trade ? evaluate(*trade, side) : TRADE_ANSWER_NO_TEAM;
}


// The money queries refill only the team's run-time player list, so the
// links' const teams are safe to hand on.
TEAM *working(const TEAM *team)
{
    return const_cast<TEAM *>(team);
}


int32_t budget_left(TEAM *team)
{
    return get_remaining_budget(team, nullptr, true);
}

// Same query as budget_left, for the link member that hands over a const team. Both must pass the
// same arguments, or the two links would report different budgets for one team.
int32_t budget_left_of(const TEAM *team)
{
    return get_remaining_budget(working(team), nullptr, true);
}

int32_t most_for_a_free_agent(const TEAM *team)
{
    // The false selects the signing branch of get_max_contract_offer, which works from this
    // season's remaining budget. The player is read only in the extension branch, so null is
    // enough here.
    return get_max_contract_offer(working(team), false, nullptr);
}

// A null offer counts as not affordable, so a caller cannot tell it from an offer that is too
// expensive.
bool affords_offer(const TEAM *team, const CONTRACT_OFFER *offer)
{
    return offer && can_afford_offer(working(team), *offer);
}

bool affords_contract(const TEAM *team, const PLAYER_CONTRACT *contract)
{
    return contract && can_afford_contract(working(team), *contract);
}

void fans_react(TEAM *team, PLAYER *player, bool gained, bool extension)
{
    // The link says whether the player was gained, while react_to_player_move takes the opposite
    // sense, hence the negation: gained = true arrives there as false. Passing it straight through
    // would swap the reactions to arrivals and departures.
    react_to_player_move(team, player, !gained, extension);
}

void manage_roster_of(TEAM *team, bool automatic, int only_when_needed, int even_if_eliminated)
{
    // The link carries the last two switches as ints, and any nonzero value counts as true.
    manage_roster(team, automatic, only_when_needed != 0, even_if_eliminated != 0);
}

// Before a game: the computer's own check, also for a team already out.
void manage_roster_before_game(TEAM *team)
{
    // In the order manage_roster_of uses: automatic, not only when needed, and even if eliminated.
    manage_roster(team, true, false, true);
}

void install_roster_work_links()
{
    // Start from the installed link, not from an empty one: install_money_links has already put
    // react_to_player_move and can_afford_contract into it, and a fresh struct would lose both.
    AI_ROSTER_MOVES_LINK moves = ai_roster_moves_link;
    moves.manage_roster = manage_roster_of;
    moves.clear_strategies = clear_player_strategies;
    install_ai_roster_moves_link(&moves);
    AI_PASSES_LINK passes = ai_passes_link;
    passes.trim_organization = trim_organization;
    passes.recall_40_man_roster = recall_40_man_roster;
    install_ai_passes_link(&passes);
    ENGINE_ROSTER_LINK roster = engine_roster_link();
    roster.manage_roster = manage_roster_before_game;
    set_engine_roster_link(roster);
}

void install_money_links()
{
    AI_FINANCE_LINK finance = ai_finance_link;   // the roster strength and season-end decisions are not ours
    finance.set_team_focus = set_team_focus;
    finance.get_next_season_payroll = get_next_season_payroll;
    finance.get_remaining_budget = budget_left;
    finance.payroll = get_payroll;
    finance.staff_payroll = get_staff_payroll;
    install_ai_finance_link(&finance);

    // This link is filled in three steps, here, in install_roster_work_links and in
    // install_front_office. Each step reads the global again just before changing it, so that it
    // carries the members set earlier.
    AI_PASSES_LINK passes = ai_passes_link;
    passes.get_remaining_budget = budget_left_of;
    passes.get_max_contract_offer = most_for_a_free_agent;
    passes.can_afford_offer = affords_offer;
    install_ai_passes_link(&passes);

    AI_ROSTER_MOVES_LINK moves = ai_roster_moves_link;
    moves.react_to_player_move = fans_react;
    moves.can_afford_contract = affords_contract;
    install_ai_roster_moves_link(&moves);
}

}   // namespace

// Puts the front office's functions into the links in sequence. Links that are built whole replace
// what was there, while the others are copied, changed in a few members and installed again. A new
// member of a shared link should follow the second pattern.
void install_front_office()
{
    const AI_CONTROL_LINK control{computer_handles};
    install_ai_control_link(&control);
    // Filled by position, so the functions must stand in the order in which the struct declares
    // its members.
    const AI_TEAM_LINK team{get_affiliates_by_level, has_affiliates};
    install_ai_team_link(&team);
    // These two members are assigned in place, which leaves the rest of the link as it was without
    // a copy.
    ai_roster_upkeep_link.update_roster_flags = update_roster_flags;
    ai_roster_upkeep_link.make_playoff_injury_replacement = name_playoff_replacement;
    AI_PLAYOFF_LINK playoff = ai_playoff_link;
    playoff.apply_morale_event_to_roster = apply_morale_event_to_roster;
    playoff.fill_playoff_roster = set_playoff_roster_from_active;
    install_ai_playoff_link(&playoff);
    const AI_SEASON_END_LINK season_end{convert_positions, release_ineligible_players};
    install_ai_season_end_link(&season_end);
    install_money_links();
    install_roster_work_links();
    install_signing_links();
    install_player_links();
    // Each of these links has members other areas answer: only ours change.
    AI_PASSES_LINK passes = ai_passes_link;
    passes.wants_player = wants_player;
    passes.trade_is_valid = trade_is_valid;
    passes.evaluate_trade = evaluate_trade;
    install_ai_passes_link(&passes);
    install_trade_links();
    install_staff_links();
    install_draft_links();
    install_rule5_draft_links();
    AI_DAY_GATES_LINK day_gates = ai_day_gates_link;
    day_gates.make_expansion_protection_list = make_expansion_protection_list;
    install_ai_day_gates_link(&day_gates);
    // Second change to the finance link: the copy is taken after install_money_links has run, so
    // the payroll and budget members set there stay in it.
    AI_FINANCE_LINK finance = ai_finance_link;
    finance.get_active_roster_strength = get_active_roster_strength;
    install_ai_finance_link(&finance);
    // The engine's link is reached through a getter and a setter, but the rule is the same: read
    // it, change one member, write it back.
    ENGINE_AI_LINK engine = engine_ai_link();
    engine.remove_ghost_players = remove_ghost_players;
    set_engine_ai_link(engine);
}
