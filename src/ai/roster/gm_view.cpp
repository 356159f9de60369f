// gm_view.cpp - the evaluator's view of players, kept per player so that
// an unchanged player is not valued again.
#include "ai/roster/gm_view.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/people/player_values.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "platform/prefetch.h"
#include "platform/ptr_array.h"

namespace {

using FAVORS = decltype(PLAYER::SEEN_VALUES::favors);

// The evaluator's leanings, which his view of every player follows; none
// without an evaluator.
void read_favors(const COACH *evaluator, FAVORS &favors)
{
    if (!evaluator)
        return;
    const int32_t leanings[] = {evaluator->favor_speed_to_power, evaluator->favor_avg_to_obp,
                                evaluator->favor_defense_to_offense, evaluator->favor_pitching_to_hitting,
                                evaluator->favor_veterans_to_prospects};
    static_assert(std::size(leanings) == std::size(FAVORS{}));
    std::copy(std::begin(leanings), std::end(leanings), std::begin(favors));
}

bool still_holds(const PLAYER::SEEN_VALUES &seen, const PLAYER &player, int32_t evaluator_id, const FAVORS &favors)
{
    return seen.is_valid && seen.evaluator_id == evaluator_id && seen.revision == player.value_revision
           && seen.league_id == player.league_id && seen.age == player.age && seen.position == player.position
           && std::equal(std::begin(favors), std::end(favors), std::begin(seen.favors));
}

const COACH *evaluator_of(int32_t staff_id)
{
    return staff_id > 0 ? get_loaded_coach(staff_id) : nullptr;
}

void note_seen(PLAYER::SEEN_VALUES &seen, const PLAYER &player, int32_t evaluator_id, const FAVORS &favors)
{
    seen.block = player.gm_values;
    seen.is_valid = true;
    seen.evaluator_id = evaluator_id;
    seen.revision = player.value_revision;
    seen.league_id = player.league_id;
    seen.age = player.age;
    seen.position = player.position;
    // Fixed-size: std::copy of the array was a call to memmove.
    static_assert(sizeof seen.favors == sizeof favors);
    std::memcpy(seen.favors, favors, sizeof seen.favors);
}

// The statistics parts a computation's blends read: with them unchanged
// (and the revision, which a blend that fills them moves) a computation
// again takes the same path and gives the same block.
bool reads_same_parts(const PLAYER::KEPT_VIEW &kept, const PLAYER &player)
{
    return kept.stats_value == player.values.stats_value
           && kept.pitching_stats_value == player.values.pitching_stats_value
           && kept.stats_mod == player.values.stats_mod && kept.stats_value_valid == player.stats_value_valid
           && kept.pitching_stats_value_valid == player.pitching_stats_value_valid;
}

PLAYER::KEPT_VIEW *kept_view_of(PLAYER &player, int32_t evaluator_id, const FAVORS &favors)
{
    for (PLAYER::KEPT_VIEW &kept : player.gm_views_kept)
        if (still_holds(kept.seen, player, evaluator_id, favors) && reads_same_parts(kept, player))
            return &kept;
    return nullptr;
}

// Keeps a computation that left the player unchanged: the slot of the same
// evaluator or one gone stale, else the next in turn.
void keep_view(PLAYER &player, int32_t evaluator_id, const FAVORS &favors)
{
    PLAYER::KEPT_VIEW *slot = nullptr;
    for (PLAYER::KEPT_VIEW &kept : player.gm_views_kept)
        if (!slot && (!kept.seen.is_valid || kept.seen.evaluator_id == evaluator_id
                      || kept.seen.revision != player.value_revision))
            slot = &kept;
    if (!slot) {
        slot = &player.gm_views_kept[player.gm_views_next];
        player.gm_views_next = static_cast<uint8_t>((player.gm_views_next + 1) % PLAYER::GM_VIEWS_KEPT);
    }
    note_seen(slot->seen, player, evaluator_id, favors);
    slot->stats_value = player.values.stats_value;
    slot->pitching_stats_value = player.values.pitching_stats_value;
    slot->stats_mod = player.values.stats_mod;
    slot->stats_value_valid = player.stats_value_valid;
    slot->pitching_stats_value_valid = player.pitching_stats_value_valid;
}

// The fields a view's check reads first and the block it writes: a walk
// over an organisation or the wire otherwise waits on each player's in turn.
// A kept view takes a few nanoseconds, so they are asked for eight ahead
// (two ahead measured no faster).
// At fixed offsets, one instruction a line (offsetof of a class with a
// virtual table is gcc's, exact for a class without virtual bases).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
void prefetch_view_fields(const PLAYER *player)
{
    if (!player)
        return;
    prefetch_lines_at<offsetof(PLAYER, value_revision), offsetof(PLAYER, league_id), offsetof(PLAYER, age),
                      offsetof(PLAYER, position)>(player);
    // The block written (beside his own value block, which the market's
    // walk reads with it) and the view read.
    prefetch_fixed_range<offsetof(PLAYER, gm_values), offsetof(PLAYER, roster_slot) + sizeof(PLAYER::roster_slot)>(
        player);
    prefetch_fixed_range<offsetof(PLAYER, gm_values_seen),
                         offsetof(PLAYER, gm_values_seen) + sizeof(PLAYER::gm_values_seen)>(player);
}
#pragma GCC diagnostic pop

// A view that does not hold: from a kept block, else computed. Out of line,
// so that the walk over players whose views hold (most) keeps no registers
// for it.
[[gnu::noinline]] void view_afresh(const COACH *evaluator, int32_t evaluator_id, const FAVORS &favors, PLAYER *player)
{
    PLAYER::SEEN_VALUES &seen = player->gm_values_seen;
    // Another evaluator's view came between: this evaluator's kept block
    // is what a computation into gm_values would write now.
    if (const PLAYER::KEPT_VIEW *kept = kept_view_of(*player, evaluator_id, favors)) {
        copy_computed_values(kept->seen.block, player->position == POSITION_PITCHER, &player->gm_values);
        note_seen(seen, *player, evaluator_id, favors);
        return;
    }
    const uint32_t revision = player->value_revision;
    player->compute_values(evaluator, &player->gm_values);
    // Read after the computation: a first blend with his statistics marks
    // his values changed.
    note_seen(seen, *player, evaluator_id, favors);
    if (player->value_revision == revision)
        keep_view(*player, evaluator_id, favors);
}

// evaluator_id: the staff id with an evaluator, else 0; favors: his.
[[gnu::always_inline]] inline void view_player(const COACH *evaluator, int32_t evaluator_id, const FAVORS &favors,
                                               PLAYER *player)
{
    const PLAYER::SEEN_VALUES &seen = player->gm_values_seen;
    if (still_holds(seen, *player, evaluator_id, favors)) [[likely]] {
        player->gm_values = seen.block;
        return;
    }
    view_afresh(evaluator, evaluator_id, favors, player);
}

void compute_values_seen_by_evaluator(const COACH *evaluator, int32_t staff_id, PLAYER *player)
{
    FAVORS favors = {};
    read_favors(evaluator, favors);
    view_player(evaluator, evaluator ? staff_id : 0, favors, player);
}

}   // namespace

int32_t get_team_evaluator_id(const TEAM &team)
{
    return team.human_team ? team.manager : team.general_manager;
}

void compute_player_values_seen_by(int32_t staff_id, PLAYER *player)
{
    if (player)
        compute_values_seen_by_evaluator(evaluator_of(staff_id), staff_id, player);
}

void compute_values_seen_by(int32_t staff_id, const PTRARRAY *players, TEAM *team)
{
    const PTRARRAY *list = players ? players : team ? &team->players : nullptr;
    if (!list)
        return;
    // One evaluator for the whole list, and his leanings: nothing of a
    // valuation changes him.
    const COACH *evaluator = evaluator_of(staff_id);
    const int32_t evaluator_id = evaluator ? staff_id : 0;
    FAVORS favors = {};
    read_favors(evaluator, favors);
    const int32_t count = list->count();
    for (int32_t i = 0; i < count; ++i) {
        if (i + 8 < count)
            prefetch_view_fields(list->get_as<PLAYER>(i + 8));
        if (PLAYER *player = list->get_as<PLAYER>(i))
            view_player(evaluator, evaluator_id, favors, player);
    }
}

