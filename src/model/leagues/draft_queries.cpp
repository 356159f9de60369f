// draft_queries.cpp - what a draft record answers by itself: its picks by
// round and place, the team on the clock, the round counts, the due pick's
// slot bonus, and the merge of owed compensation picks.
#include "model/leagues/draft.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/setup.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"

namespace {

constexpr int32_t SUPPLEMENTAL_SLOT_TYPE = 2;   // the slot tables' number of the supplemental round
constexpr int32_t MERGE_ROUND_WEIGHT = 500;      // more places than any round holds

bool is_at(const DRAFT_PICK *entry, int32_t round, int32_t pick)
{
    return entry && entry->round == round && entry->pick == pick;
}

} // namespace

// The draft walks its order one place at a time, so the entry asked for
// is nearly always beside the last one found; the scan is the fallback.
DRAFT_PICK *DRAFT::find_pick(int32_t round, int32_t pick) const
{
    for (int32_t index = find_hint - 1; index <= find_hint + 1; ++index)
        if (index >= 0 && index < picks.count() && is_at(picks.get(index), round, pick)) {
            find_hint = index;
            return picks.get(index);
        }
    for (int32_t index = 0; index < picks.count(); ++index)
        if (is_at(picks.get(index), round, pick)) {
            find_hint = index;
            return picks.get(index);
        }
    return nullptr;
}

int32_t DRAFT::get_pick_team_id(int32_t round, int32_t pick, bool supplemental) const
{
    if (supplemental) {
        const DRAFT_SUPPLEMENTAL_PICK *entry =
            pick >= 1 && pick <= supplemental_picks.count() ? supplemental_picks.get(pick - 1) : nullptr;
        return entry ? entry->team_id : 0;
    }
    const DRAFT_PICK *entry = find_pick(round, pick);
    return entry ? entry->team_id : 0;
}

int32_t DRAFT::get_current_team_id() const
{
    return get_pick_team_id(current_round, in_supplemental_round ? supplemental_pick : current_pick,
                            in_supplemental_round != 0);
}

TEAM *DRAFT::get_current_team() const
{
    const DATABASE *database = get_loaded_database();
    const int32_t team_id = get_current_team_id();
    return database && team_id != 0 ? database->get_team(team_id) : nullptr;
}

int32_t DRAFT::count_picks_in_round(int32_t round, bool slot_numbering) const
{
    if (slot_numbering && round == SUPPLEMENTAL_SLOT_TYPE && supplemental_picks.count() > 0)
        return supplemental_picks.count();
    if (slot_numbering && round >= SUPPLEMENTAL_SLOT_TYPE)
        --round;
    int32_t count = 0;
    for (int32_t i = 0; i < picks.count(); ++i)
        if (picks.get(i)->round == round)
            ++count;
    return count;
}

int32_t DRAFT::count_team_picks(int32_t team_id, int32_t round) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < picks.count(); ++i) {
        const DRAFT_PICK *entry = picks.get(i);
        if (entry->round == round && entry->team_id == team_id && !entry->supplemental)
            ++count;
    }
    return count;
}

int32_t DRAFT::get_current_slot_bonus() const
{
    if (in_supplemental_round)
        return setup_draft_slot_link.get_draft_slot_bonus(owner, SUPPLEMENTAL_SLOT_TYPE, supplemental_pick);
    const int32_t slot_type =
        current_round > 1 && supplemental_picks.count() > 0 ? current_round + 1 : current_round;
    return setup_draft_slot_link.get_draft_slot_bonus(owner, slot_type, current_pick);
}

void DRAFT::merge_compensation_picks()
{
    std::vector<DRAFT_PICK> owed;
    for (int32_t i = 0; i < compensation_picks.count(); ++i)
        owed.push_back(*compensation_picks.get(i));
    std::stable_sort(owed.begin(), owed.end(), [](const DRAFT_PICK &a, const DRAFT_PICK &b) {
        return a.round * MERGE_ROUND_WEIGHT + a.pick < b.round * MERGE_ROUND_WEIGHT + b.pick;
    });
    for (const DRAFT_PICK &copy : owed) {
        for (int32_t i = 0; i < picks.count(); ++i) {
            DRAFT_PICK *entry = picks.get(i);
            if (entry->round == copy.round && entry->pick >= copy.pick)
                ++entry->pick;
        }
        picks.add(std::make_unique<DRAFT_PICK>(copy));
    }
}
