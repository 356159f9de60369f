// team_depth_charts.cpp - the depth-chart edits of the lineup screens and
// the drag-and-drop handler: clearing, removing and placing a player, and
// the drop of a player from one entry onto a slot of another.
#include "model/teams/team.h"

namespace {

// The starter test covers only entries 2 to 10, while leave_starter_fields goes over the whole
// chart. A player who starts only in entry 0 or 1 therefore does not count as a starter.
constexpr int FIRST_CHART_POSITION = 2;
constexpr int LAST_CHART_POSITION = 10;
constexpr int STARTER_SLOT = 0;
constexpr int DEFENSIVE_SUB_SLOT = 3;

bool depth_charts_is_kind(int kind) { return kind >= 0 && kind < LINEUP_KINDS; }
bool is_position(int position) { return position >= 0 && position < DEPTH_CHART_POSITIONS; }

// Slot 0 is the starter field; 1..4 the backups.
int32_t *slot_id(DEPTH_CHART_ENTRY &entry, int slot)
{
    // Slot n of 1 or more is backups[n - 1], so slot 3 is backups[2]. A slot out of range gives
    // null, which swap_depth_chart_slots relies on as its range check.
    if (slot == STARTER_SLOT)
        return &entry.starter;
    return slot >= 1 && slot <= DEPTH_CHART_BACKUPS ? &entry.backups[slot - 1].player_id : nullptr;
}

// The slot of the entry holding him: the starter first, then the backups;
// -1 when none does.
int slot_holding(const DEPTH_CHART_ENTRY &entry, int32_t player_id)
{
    if (entry.starter == player_id)
        return STARTER_SLOT;
    for (int b = 0; b < DEPTH_CHART_BACKUPS; ++b)
        if (entry.backups[b].player_id == player_id)
            return b + 1;
    return -1;
}

void leave_starter_fields(DEPTH_CHART_ENTRY *chart, int32_t player_id)
{
    for (int position = 0; position < DEPTH_CHART_POSITIONS; ++position)
        if (chart[position].starter == player_id)
            chart[position].starter = 0;
}

// The starter field and the first two (or three) backups lose him; a
// cleared backup never starts.
void leave_entry(DEPTH_CHART_ENTRY &entry, int32_t player_id, bool with_slot_3)
{
    // Slot 4 is not touched here: with_slot_3 clears slots 0 to 3, otherwise slots 0 to 2. The
    // whole backup record is reset, not just its id.
    if (entry.starter == player_id)
        entry.starter = 0;
    for (int b = 0; b < (with_slot_3 ? 3 : 2); ++b)
        if (entry.backups[b].player_id == player_id)
            entry.backups[b] = DEPTH_CHART_BACKUP{};
}

} // namespace

bool is_depth_chart_starter(const DEPTH_CHART_ENTRY *chart, int32_t player_id)
{
    for (int position = FIRST_CHART_POSITION; position <= LAST_CHART_POSITION; ++position)
        if (chart[position].starter == player_id)
            return true;
    return false;
}

void TEAM::clear_depth_chart(int kind)
{
    if (!depth_charts_is_kind(kind))
        return;
    for (DEPTH_CHART_ENTRY &entry : depth_chart[kind])
        entry = DEPTH_CHART_ENTRY{};
}

void TEAM::remove_starter_everywhere(int kind, int32_t player_id)
{
    if (depth_charts_is_kind(kind))
        leave_starter_fields(depth_chart[kind], player_id);
}

void TEAM::remove_from_depth_chart(int kind, int position, int32_t player_id, bool with_slot_3)
{
    if (depth_charts_is_kind(kind) && is_position(position))
        leave_entry(depth_chart[kind][position], player_id, with_slot_3);
}

void TEAM::put_in_depth_chart(int kind, int position, int32_t player_id, int slot)
{
    if (!depth_charts_is_kind(kind) || !is_position(position) || slot < STARTER_SLOT || slot > DEPTH_CHART_BACKUPS)
        return;
    DEPTH_CHART_ENTRY *chart = depth_chart[kind];
    DEPTH_CHART_ENTRY &entry = chart[position];
    // A new starter gives up slots 0 to 3 of this entry and any other starting place in the chart.
    // Both clearings come before the write, or they would wipe the id just stored. The former
    // starter is overwritten, not moved to the bench.
    if (slot == STARTER_SLOT) {
        leave_entry(entry, player_id, true);
        leave_starter_fields(chart, player_id);
        entry.starter = player_id;
        return;
    }
    // Slot 3 costs him his starting places across the chart but leaves his backup slots here
    // alone. Any other backup slot clears him from slots 0 to 2 of this entry only, so he may
    // still start at another position.
    if (slot == DEFENSIVE_SUB_SLOT)
        leave_starter_fields(chart, player_id);
    else
        leave_entry(entry, player_id, false);
    entry.backups[slot - 1] = {player_id, static_cast<int16_t>(slot == 1 ? 1 : 0), 0};
}

void TEAM::swap_depth_chart_slots(int kind, int target_position, int source_position, int32_t player_id,
                                  int target_slot)
{
    if (!depth_charts_is_kind(kind) || !is_position(target_position) || !is_position(source_position))
        return;
    DEPTH_CHART_ENTRY *chart = depth_chart[kind];
    DEPTH_CHART_ENTRY &source = chart[source_position];
    int32_t *target = slot_id(chart[target_position], target_slot);
    const int source_slot = slot_holding(source, player_id);
    if (!target || source_slot < 0 || (target_position == source_position && target_slot == source_slot))
        return;
    // Read before any write, because target points straight into the chart and the displaced
    // player is needed for the exchange.
    const int32_t occupant = *target;
    // Onto a starter slot the two players trade places: if A starts at 5 and B at 7, dropping A on
    // 7 leaves B starting at 5. A backup who moves up first leaves his other starting places, so
    // *target is written last.
    if (target_slot == STARTER_SLOT) {
        if (source_slot == STARTER_SLOT) {
            source.starter = occupant;
        } else {
            source.backups[source_slot - 1].player_id = occupant;
            leave_starter_fields(chart, player_id);
        }
        *target = player_id;
        return;
    }
    // The displaced backup takes over the source's starting place, after leaving any other he held
    // so that he starts only once.
    if (source_slot == STARTER_SLOT) {
        leave_starter_fields(chart, occupant);
        source.starter = occupant;
    } else if (target_slot != DEFENSIVE_SUB_SLOT) {
        source.backups[source_slot - 1].player_id = occupant;
    }
    *target = player_id;
}
