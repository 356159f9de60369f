// computer_pick.h - the computer's draft choice: the team's own draft list,
// else a strategy, a position need and the best affordable player; the
// draft board and the suggested pick; and the loops that let the computer
// finish a round, the draft, or pick until the human's team is due.
#pragma once

#include <cstdint>
#include <memory>

class DRAFT;
class PLAYER;
class PTRARRAY;
class TEAM;

// Need codes: 0 anyone, 2..10 the fielding positions C..DH, 11 starter,
// 12 middle reliever, 13 closer.
constexpr int DRAFT_NEED_ANY = 0;
constexpr int DRAFT_NEED_STARTER = 11;
constexpr int DRAFT_NEED_RELIEVER = 12;
constexpr int DRAFT_NEED_CLOSER = 13;

// The pool sorted by each ranking value, kept across the picks of one loop
// so that a pick scans from the top instead of sorting again. Opaque.
class DRAFT_RANKINGS;
struct DRAFT_RANKINGS_DELETER {
    void operator()(DRAFT_RANKINGS *rankings) const;
};
using DRAFT_RANKINGS_PTR = std::unique_ptr<DRAFT_RANKINGS, DRAFT_RANKINGS_DELETER>;
DRAFT_RANKINGS_PTR make_draft_rankings();

// Each does nothing (none, 0, false) when no team is on the clock. A round
// of 0 means the current round.
void make_computer_pick(DRAFT *draft, DRAFT_RANKINGS *rankings = nullptr);
int choose_draft_strategy(DRAFT *draft, int round);
int choose_position_need(DRAFT *draft, int round);
bool can_afford_draftee(DRAFT *draft, PLAYER *player, bool strict);
PLAYER *choose_draftee(DRAFT *draft, int need, int strategy, int round, DRAFT_RANKINGS *rankings = nullptr);
// Every acceptable player for the team (null: the team on the clock), best
// first; affordability plays no part.
void make_draft_board(TEAM *team, DRAFT *draft, int need, int strategy, int round, PTRARRAY *board);
// 0 when there is nobody to suggest.
int32_t suggest_pick(DRAFT *draft);
void auto_complete(DRAFT *draft);
void auto_complete_round(DRAFT *draft);
void auto_pick_until_user(DRAFT *draft);
