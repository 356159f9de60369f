// league_readiness.cpp - the level a player's value is ready for.
#include <algorithm>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "utilities/game_random.h"

namespace {

// Grades a player's value against a reference value for his roster slot and answers with a level,
// where a lower number is a higher league. With ghost players the league's own table is used and
// GHOST_STEPS gives the level directly. Otherwise the player's present league supplies the
// reference, and the answer is its level or one step up or down. Borderline values set the
// uncertain flag.
constexpr int LOWEST_READINESS_LEVEL = 6;
constexpr int NO_LEAGUE_LEVEL = 50;

struct READINESS_STEP {
    double share;
    int level;
    bool uncertain;
};

// With ghost players the organisation's own reference value grades every level.
constexpr READINESS_STEP GHOST_STEPS[] = {{0.9, 1, false},  {0.85, 1, true}, {0.7, 2, false},  {0.65, 2, true},
                                         {0.6, 3, false},  {0.55, 3, true}, {0.52, 4, false}, {0.48, 4, true},
                                         {0.43, 5, false}, {0.38, 5, true}};

// A slot outside the table is moved to its nearest end, so a player without a usable slot is still
// graded.
double reference_value(const LEAGUE &league, int slot)
{
    return league.value_grade_table[std::clamp(slot, static_cast<int>(POSITION_PITCHER), LEAGUE_VALUE_TABLE_SIZE - 1)];
}

}   // namespace

// uncertain must not be null, as it is written first. A pitcher's roster_slot is changed on the
// player himself.
int LEAGUE::get_readiness_level(PLAYER &player, bool *uncertain) const
{
    *uncertain = false;
    const bool pitcher = player.position == POSITION_PITCHER;
    if (pitcher)
        player.roster_slot = POSITION_PITCHER;
    const int value = pitcher ? player.values.pitching_value : player.values.overall_value;
    if (allow_ghost_players) {
        const double reference = reference_value(*this, player.roster_slot);
        // The shares fall from step to step, so the first match is the best level. With a
        // reference of 100, 72 gives level 2, 67 gives 2 with doubt, and 37 matches nothing.
        for (const READINESS_STEP &step : GHOST_STEPS)
            if (value >= round_to_int(reference * step.share)) {
                *uncertain = step.uncertain;
                return step.level;
            }
        return LOWEST_READINESS_LEVEL;
    }
    const LEAGUE *own = get_loaded_league(player.league_id);
    if (!own)
        return NO_LEAGUE_LEVEL;
    const double reference = reference_value(*own, player.roster_slot);
    const int level = own->league_level;
    // Nothing lies above the major league.
    const int higher = std::max(level - 1, static_cast<int>(LEAGUE_LEVEL_MAJOR));
    // With a reference of 100, above 125 is one level up, 116 to 125 up with doubt, 80 to 115 the
    // same level, 74 to 79 down with doubt, and below 74 down.
    if (value > round_to_int(reference * 1.25))
        return higher;
    if (value > round_to_int(reference * 1.15)) {
        *uncertain = true;
        return higher;
    }
    // The lowest level has nothing beneath it, so a weak value there keeps its level.
    if (level < LOWEST_READINESS_LEVEL) {
        if (value < round_to_int(reference / 1.35))
            return level + 1;
        if (value < round_to_int(reference / 1.25)) {
            *uncertain = true;
            return level + 1;
        }
    }
    return level;
}
