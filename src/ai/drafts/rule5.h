// rule5.h - the Rule 5 draft: its pool of unprotected players, its order by
// record, the step to the next pick, and the picks themselves, made by the
// computer or by a human manager, with the loops that finish the draft.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class PLAYER;
class PLAYER_CONTRACT;
class RULE5_DRAFT;

// ---- Pool, order and advance (rule5.cpp). Each does nothing without the
// draft's league.

// Every player of the draft teams' organisations whom nobody protects: off
// the 40-man roster, not on the 60-day disabled list, not a designated
// veteran, past his protection years, not bound to an active roster, and
// one the league lets any team sign. In the teams' order.
void make_player_pool(RULE5_DRAFT *draft);
// Worst last winning percentage first, equal ones by team id; every round
// the same.
void make_draft_order(RULE5_DRAFT *draft);
void make_random_draft_order(RULE5_DRAFT *draft);
// The next pick, or the end of the draft: an empty pool, a round in which
// nobody was taken, or the last round done.
void advance_pick(RULE5_DRAFT *draft);
// The same after a pick: only the organisations the pick changed (none
// for a pass) are gathered again, as nothing else moved.
void advance_after_pick(RULE5_DRAFT *draft, const std::vector<int32_t> &changed_organizations);
// Whether he is in the draft's pool.
bool is_in_rule5_pool(const RULE5_DRAFT &draft, const PLAYER *player);

// ---- Picks (rule5_picks.cpp).

// Each team's view of the pool, kept across the picks of one loop so that
// each pick walks lists already sorted. Opaque.
class RULE5_CHOICES;
struct RULE5_CHOICES_DELETER {
    void operator()(RULE5_CHOICES *choices) const;
};
using RULE5_CHOICES_PTR = std::unique_ptr<RULE5_CHOICES, RULE5_CHOICES_DELETER>;
RULE5_CHOICES_PTR make_rule5_choices();

// Whether a team would pay a man his current salary for what he would ask
// for: at most three times the demand's yearly value, or at most 1,500,000
// above it.
bool is_worth_current_salary(int32_t current_salary, const PLAYER_CONTRACT &demand);

// The computer's choice for the team on the clock; null for none (and a
// message box when nobody is on the clock).
PLAYER *choose_player(RULE5_DRAFT *draft, RULE5_CHOICES *choices = nullptr);
// The pick of the team on the clock: the player, or a pass for none or a
// full 40-man roster; then the next pick. Nothing without a team on the
// clock.
void make_pick(RULE5_DRAFT *draft, PLAYER *player);
// The team's draft list first; then a human-run team passes and the
// computer chooses for any other.
void make_computer_pick(RULE5_DRAFT *draft, RULE5_CHOICES *choices = nullptr);
// The user's pick; 0 passes. False, changing nothing, for a full 40-man
// roster, an unknown player, one not in the pool, one the league bars, or
// a team roster without a free slot.
bool draft_player(RULE5_DRAFT *draft, int32_t player_id);
// The id choose_player gives, or 0.
int32_t suggest_pick(RULE5_DRAFT *draft);
void auto_complete(RULE5_DRAFT *draft);
void auto_complete_round(RULE5_DRAFT *draft);
// Stops when the team on the clock is the one the user plays.
void auto_pick_until_user(RULE5_DRAFT *draft);

// The Rule 5 members of the model's draft link.
void install_rule5_draft_links();
