// gm_view.h - players as a team's evaluator sees them: the GM-view value
// block (PLAYER::gm_values) the front-office routines judge by.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "model/people/player.h"

class DATABASE;
class PLAYER;
class PTRARRAY;
class TEAM;

// The staff id that judges players for the team: its manager when a human
// runs it, else its general manager (0 for none).
int32_t get_team_evaluator_id(const TEAM &team);

// Each player's gm_values as the staff member of that id sees him (plain
// values when the id is 0 or names nobody). A player whose ratings and
// values are unchanged since the block was last computed for the same
// evaluator gets that block copied back, so what a routine added to
// gm_values is gone and nothing is worked out twice.
void compute_player_values_seen_by(int32_t staff_id, PLAYER *player);

// Evaluators' blocks of players kept outside them, for a pass in which many
// evaluators look at the same players in turn (every team judging every
// player on the waiver wire), more than a player keeps of his own. A block
// is kept and used as a player keeps his own; all are dropped when a slot
// of the player table gets another record, and when they grow many.
class KEPT_VIEWS_TABLE {
public:
    const PLAYER::KEPT_VIEW *find(const PLAYER &player, int32_t evaluator_id);
    void keep(const PLAYER &player, const PLAYER::KEPT_VIEW &view);
    size_t size() const { return views.size(); }

private:
    struct KEY {
        const PLAYER *player = nullptr;
        int32_t evaluator_id = 0;
        bool operator==(const KEY &other) const = default;
    };
    struct KEY_HASH {
        size_t operator()(const KEY &key) const
        {
            return std::hash<const void *>()(key.player) ^ (static_cast<size_t>(key.evaluator_id) * 0x9E3779B97F4A7C15ull);
        }
    };
    bool holds_for_table();

    std::unordered_map<KEY, PLAYER::KEPT_VIEW, KEY_HASH> views;
    const DATABASE *database = nullptr;
    uint64_t slots_stamp = 0;
};
// compute_player_values_seen_by, the table's blocks used beside the
// player's own and a fresh one kept in both.
void compute_player_values_seen_by(int32_t staff_id, PLAYER *player, KEPT_VIEWS_TABLE *table);
// The same for every player of the list, or of the team's working list
// without one.
void compute_values_seen_by(int32_t staff_id, const PTRARRAY *players, TEAM *team);

// The value with a share f of itself added (f may be negative), rounded half
// away from zero and held to the 16-bit range.
int16_t apply_share(int16_t value, double share);
