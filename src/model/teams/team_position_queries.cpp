// team_position_queries.cpp - the best and the spare player of a position
// code in the team's working list.
#include "model/teams/team_position_queries.h"

#include <algorithm>

#include "model/people/player.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "platform/inline_vector.h"
#include "platform/prefetch.h"
#include "utilities/game_random.h"

namespace {

constexpr int SPARE_MINIMUM_AGE = 25;
constexpr int32_t PREFETCH_AHEAD = 4;

bool is_pitcher_code(int code)
{
    return code >= 11 && code <= 13;
}

// What a code asks of the player's position alone: a pitcher code asks his
// grade besides (graded_for).
bool position_fits(const PLAYER &player, int code)
{
    const bool pitcher = player.position == 1;
    if (code == 10)
        return !pitcher;
    if (is_pitcher_code(code))
        return pitcher;
    return !pitcher && player.position == code;
}

bool graded_for(const PLAYER &pitcher, int code, int32_t league_id)
{
    const bool starter = pitcher.get_starting_pitcher_grade(league_id, false) >= STARTER_GRADE;
    return code == 11 ? starter : !starter;
}

struct RANKED_ENTRY {
    int32_t value;
    int32_t id;
    PLAYER *player;
};
// An organisation's list fits: asked many times a trade day, no allocation.
using RANKED = INLINE_VECTOR<RANKED_ENTRY, 256>;

size_t bucket_of(const PLAYER &player)
{
    return std::min<size_t>(player.position, TEAM_POSITION_LISTS::POSITIONS - 1);
}

// The players of the list a code may take, in list order: the working list
// itself, or the buckets of a kept split.
template <typename VISIT> void for_each_candidate(const TEAM &team, const TEAM_POSITION_LISTS::SPLIT *split, int code,
                                                  VISIT visit)
{
    if (!split) {
        const int32_t count = team.players.count();
        for (int32_t i = 0; i < count; ++i) {
            // The trade day finds the players' lines cold: the walk asks for
            // what it reads of each a few players ahead.
            if (i + PREFETCH_AHEAD < count)
                if (const PLAYER *ahead = team.players.get_as<PLAYER>(i + PREFETCH_AHEAD)) {
                    prefetch_line(&ahead->position);
                    prefetch_line(&ahead->age);
                    prefetch_line(&ahead->gm_values.overall_value);
                }
            if (PLAYER *player = team.players.get_as<PLAYER>(i))
                visit(player);
        }
        return;
    }
    const auto walk = [&visit](std::span<PLAYER *const> bucket) {
        const size_t count = bucket.size();
        for (size_t i = 0; i < count; ++i) {
            if (i + PREFETCH_AHEAD < count) {
                prefetch_line(&bucket[i + PREFETCH_AHEAD]->age);
                prefetch_line(&bucket[i + PREFETCH_AHEAD]->gm_values.overall_value);
            }
            visit(bucket[i]);
        }
    };
    if (is_pitcher_code(code)) {
        walk(split->at(POSITION_PITCHER));
    } else if (code == 10) {
        for (size_t position = 0; position < TEAM_POSITION_LISTS::POSITIONS; ++position)
            if (position != POSITION_PITCHER)
                walk(split->at(position));
    } else if (code >= 0) {
        walk(split->at(std::min<size_t>(static_cast<size_t>(code), TEAM_POSITION_LISTS::POSITIONS - 1)));
    }
}

// The list's player of the code at the place (1 the best), null when there
// are fewer. Ranked by position first and graded down the ranking only
// until the place is reached: a grade reads two of a pitcher's cold lines,
// and the place is at most the fourth. The ranking is a total order, so the
// order the candidates come in does not count.
PLAYER *ranked_at(const TEAM &team, int code, bool spares_only, int place, TEAM_POSITION_LISTS *kept)
{
    if (place < 1)
        return nullptr;
    RANKED found;
    for_each_candidate(team, kept ? &kept->of(team) : nullptr, code, [&](PLAYER *player) {
        if ((!spares_only || player->age >= SPARE_MINIMUM_AGE) && position_fits(*player, code))
            found.push_back({player->gm_values.overall_value, player->player_id, player});
    });
    const auto better = [](const RANKED_ENTRY &a, const RANKED_ENTRY &b) {
        if (a.value != b.value)
            return a.value > b.value;
        return a.id > b.id;
    };
    if (!is_pitcher_code(code)) {
        // Ids differ, so the order is total: the first places are those of
        // the whole sort.
        const size_t at = static_cast<size_t>(place);
        if (at > found.size())
            return nullptr;
        std::partial_sort(found.begin(), found.begin() + at, found.end(), better);
        return found[at - 1].player;
    }
    std::sort(found.begin(), found.end(), better);
    for (const RANKED_ENTRY &entry : found)
        if (graded_for(*entry.player, code, team.league_id) && --place == 0)
            return entry.player;
    return nullptr;
}

}   // namespace

const TEAM_POSITION_LISTS::SPLIT &TEAM_POSITION_LISTS::of(const TEAM &team)
{
    const int32_t count = team.players.count();
    // The list's pointers compared as bytes: asked before every query.
    const auto holds = [&](const SPLIT &split) {
        return split.list.size() == static_cast<size_t>(count)
               && team.players.holds_exactly(reinterpret_cast<void *const *>(split.list.data()), count);
    };
    bool made = false;
    SPLIT *split = &splits.of(team, &made);
    if (!made && holds(*split))
        return *split;
    split->list.clear();
    std::array<uint32_t, POSITIONS + 1> counts{};
    for (int32_t i = 0; i < count; ++i) {
        PLAYER *player = team.players.get_as<PLAYER>(i);
        split->list.push_back(player);
        if (player)
            ++counts[bucket_of(*player) + 1];
    }
    for (size_t position = 0; position < POSITIONS; ++position)
        counts[position + 1] += counts[position];
    split->starts = counts;
    split->grouped.resize(counts[POSITIONS]);
    for (PLAYER *player : split->list)
        if (player)
            split->grouped[counts[bucket_of(*player)]++] = player;
    return *split;
}

// The ranking draws nothing: the place is drawn before it as it was after.
PLAYER *get_top_player_at_position(const TEAM &team, int code, TEAM_POSITION_LISTS *kept)
{
    const int place = code == 11 || code == 12 ? get_random_in_range(1, 3) : 1;
    return ranked_at(team, code, false, place, kept);
}

PLAYER *get_spare_player_at_position(const TEAM &team, int code, TEAM_POSITION_LISTS *kept)
{
    const int place = code == 11 || code == 12 ? get_random_in_range(3, 4) : 2;
    return ranked_at(team, code, true, place, kept);
}
