// team_position_queries.h - the best players of a position code in a team's
// working list, by the front office's view of them (gm_values'
// overall_value, higher first, ties: higher id first).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/teams/kept_team_slots.h"

class PLAYER;
class TEAM;

// Teams' working lists split by position, for a search that asks the same
// lists many times: each ask walks only the players its code can take. A
// team's split holds while its working list holds the same players in the
// same order (compared at each ask); their positions are taken to stand
// as long as the owner keeps the split, so the owner clears it whenever a
// player may have changed position or team.
class TEAM_POSITION_LISTS {
public:
    static constexpr size_t POSITIONS = 16;   // by position; the last takes the rest
    struct SPLIT {
        const TEAM *team = nullptr;
        std::vector<PLAYER *> list;      // the working list it was made from
        std::vector<PLAYER *> grouped;   // its players by position, each in list order
        std::array<uint32_t, POSITIONS + 1> starts{};   // where each position begins in grouped

        std::span<PLAYER *const> at(size_t position) const
        {
            return {grouped.data() + starts[position], grouped.data() + starts[position + 1]};
        }
    };
    // The team's split of its working list, made afresh when the list changed.
    const SPLIT &of(const TEAM &team);
    // Forgets every split; their room stays for the next ones, as a search
    // clears them after each trade and splits its teams again.
    void clear() { splits.clear(); }

private:
    KEPT_TEAM_SLOTS<SPLIT> splits;
};

// Codes: 2..9 a field position, 10 any position player, 11 a pitcher graded
// a starter in the team's league, 12 and 13 one graded below. The top player
// is the best, for 11 and 12 the first, second or third at random; the
// spare counts only players aged 25 or more and is the second, for 11 and 12
// the third or fourth at even chance. Null when there are not that many.
// With kept lists the answers are the same, from the team's split.
PLAYER *get_top_player_at_position(const TEAM &team, int code, TEAM_POSITION_LISTS *kept = nullptr);
PLAYER *get_spare_player_at_position(const TEAM &team, int code, TEAM_POSITION_LISTS *kept = nullptr);
