// projection.h - whether a player would make a team's projected active
// roster, and that roster's players counted by position. Both build the
// roster on paper with the roster template and its selection passes and
// never change a roster list; they overwrite the players' working fields.
#pragma once

#include <vector>

#include <cstdint>

class PLAYER;
class TEAM;

// Whether the candidate (a free agent, a waiver claim, a Rule 5 pick, a
// player of the organisation) would be on the team's active roster if it
// were chosen today from the team's working list and him. With
// refresh_organization the working list is first filled with the whole
// organisation; with as_claim he is judged as a player on waivers and the
// team's other waiver claims join the pool. False for no candidate.
//
// Everyone is valued as the team's evaluator sees him; players on the
// active roster or just signed are preferred a little, the candidate judged
// a little harder, and players out for 30 days or more (but the candidate)
// are left out. The organisation's part of the pool is kept sorted from
// call to call while nothing in it changes, so the candidates of one pass
// cost little after the first.
//
// A pass judging many waiver candidates for one team keeps CLAIM_JUDGEMENTS
// between them: the team's claims on the league's wire, in the wire's
// order, so that a judgement need not walk the wire; and whether the
// organisation's part of the pool stands as the last judgement left it, so
// that the next one values only its candidate. The pass clears that as
// soon as it does anything else that may touch the team's players.
struct CLAIM_JUDGEMENTS {
    std::vector<PLAYER *> team_claims;
    const TEAM *judged_for = nullptr;
    uint64_t judgement = 0;   // the pass's last: it stands only if it was the last of all
    uint64_t gathering = 0;   // the organisation's last gathering for the pass
    bool organization_stands = false;
};
bool would_make_active_roster(TEAM *team, PLAYER *candidate, bool refresh_organization, bool as_claim,
                              CLAIM_JUDGEMENTS *kept = nullptr);

// While the pass's last judgement for the team stands (the last of all,
// and nothing owned up to since), the number of the organisation's
// gathering it stands on, the same for every judgement on it; else 0.
uint64_t standing_organization(const CLAIM_JUDGEMENTS &kept, const TEAM &team);

// Codes 2..10 field positions and designated hitter, 11 starters, 12
// relievers, 13 closers.
constexpr int PROJECTED_POSITION_CODES = 14;

// Adds one to the code of every player of the roster projected from the
// team's working list (which the caller fills, like the counts it clears),
// by the players' gm_values and roster_slot as the caller left them: the
// slot he was chosen for, a bench player's own slot, and for a player added
// only to make up the roster size his position, or his role for a pitcher.
// healthy_only leaves out players with 14 or more days of injury left.
void count_projected_roster_positions(int32_t counts[PROJECTED_POSITION_CODES], TEAM *team, bool healthy_only);
