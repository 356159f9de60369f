// strength.cpp - the active roster's strength figure and slot grades.
#include "ai/roster/strength.h"

#include <algorithm>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "utilities/game_random.h"

namespace {

constexpr int CODES = 14;   // position codes 0..13
constexpr int POSITION_CATCHER = 2;
constexpr int POSITION_DESIGNATED_HITTER = 10;
constexpr int CODE_STARTER = 11;
constexpr int CODE_RELIEVER = 12;
constexpr int CODE_CLOSER = 13;
constexpr int STRENGTH_RELIEVERS = 4;
constexpr int GRADED_RELIEVERS = 5;
constexpr int ROSTER_STARTER_STAMINA = 100;

// The active roster, every player's own values computed afresh, split into
// hitters by overall value and pitchers by pitching value, the best first
// (equal values to the higher id).
struct ACTIVE_ROSTER {
    std::vector<PLAYER *> hitters;
    std::vector<PLAYER *> pitchers;

    explicit ACTIVE_ROSTER(TEAM &team)
    {
        team.get_active_roster(false);
        hitters.reserve(static_cast<size_t>(team.players.count()));
        pitchers.reserve(static_cast<size_t>(team.players.count()));
        for (int32_t i = 0; i < team.players.count(); ++i) {
            PLAYER *player = team.players.get_as<PLAYER>(i);
            if (!player)
                continue;
            player->compute_values();
            (player->position == POSITION_PITCHER ? pitchers : hitters).push_back(player);
        }
        sort_by(&hitters, &PLAYER_VALUES::overall_value);
        sort_by(&pitchers, &PLAYER_VALUES::pitching_value);
    }

    // The id settles every tie between two players, so a plain sort gives
    // the stable order without its working buffer.
    static void sort_by(std::vector<PLAYER *> *list, int16_t PLAYER_VALUES::*field)
    {
        std::sort(list->begin(), list->end(), [field](const PLAYER *a, const PLAYER *b) {
            if (a->values.*field != b->values.*field)
                return a->values.*field > b->values.*field;
            return a->player_id > b->player_id;
        });
    }
};

int rotation_size(const TEAM &team)
{
    return team.pitching_staff.rotation_size;
}

int pitcher_role_code(const PLAYER &player)
{
    return player.role >= CODE_STARTER && player.role <= CODE_CLOSER ? player.role : CODE_RELIEVER;
}

// Full value while a place of the code is left, half once they are used.
int64_t take_place(int places[CODES], int code, int value)
{
    if (code >= 0 && code < CODES && places[code] > 0) {
        --places[code];
        return value;
    }
    return value / 2;
}

struct GRADE_BANDS {
    double low[3];    // -3, -2, -1 below these shares of the average
    double high[3];   // +3, +2, +1 above these
};
constexpr GRADE_BANDS POOLED_BANDS{{0.9, 0.93, 0.98}, {1.15, 1.08, 1.03}};   // rotation, bullpen
constexpr GRADE_BANDS SINGLE_BANDS{{0.7, 0.85, 0.95}, {1.25, 1.15, 1.05}};   // closer, field positions

int16_t grade_against(int mean, int average, const GRADE_BANDS &bands)
{
    for (int i = 0; i < 3; ++i)
        if (mean < round_to_int(average * bands.low[i]))
            return static_cast<int16_t>(i - 3);
    for (int i = 0; i < 3; ++i)
        if (mean > round_to_int(average * bands.high[i]))
            return static_cast<int16_t>(3 - i);
    return 0;
}

}   // namespace

int32_t compute_roster_strength(TEAM *team)
{
    if (!team)
        return 0;
    const ACTIVE_ROSTER roster(*team);
    int places[CODES] = {};
    for (int code = POSITION_PITCHER; code <= POSITION_DESIGNATED_HITTER; ++code)
        places[code] = 1;
    places[CODE_STARTER] = std::max(1, rotation_size(*team) - 1);
    places[CODE_RELIEVER] = STRENGTH_RELIEVERS;
    places[CODE_CLOSER] = 1;
    int64_t strength = 0;
    for (const PLAYER *player : roster.hitters)
        strength += take_place(places, player->position, player->values.overall_value);
    for (const PLAYER *player : roster.pitchers) {
        const int code = player->true_pitching_ratings.misc.stamina >= ROSTER_STARTER_STAMINA ? CODE_STARTER
                                                                                        : pitcher_role_code(*player);
        strength += take_place(places, code, player->values.pitching_value);
    }
    return static_cast<int32_t>(std::clamp<int64_t>(strength, INT32_MIN, INT32_MAX));
}

void grade_roster_slots(TEAM *team, int16_t grades[ROSTER_GRADE_ENTRIES])
{
    std::fill(grades, grades + ROSTER_GRADE_ENTRIES, int16_t{0});
    if (!team)
        return;
    const ACTIVE_ROSTER roster(*team);
    int capacity[CODES] = {};
    for (int code = POSITION_CATCHER; code <= POSITION_DESIGNATED_HITTER; ++code)
        capacity[code] = 1;
    capacity[CODE_STARTER] = rotation_size(*team);
    capacity[CODE_RELIEVER] = GRADED_RELIEVERS;
    capacity[CODE_CLOSER] = 1;
    int used[CODES] = {};
    int64_t sums[CODES] = {};
    auto fill = [&](int code, int value) {
        ++used[code];
        sums[code] += value;
    };
    for (const PLAYER *player : roster.hitters) {
        const int code = player->position;
        if (code >= POSITION_CATCHER && code <= POSITION_DESIGNATED_HITTER && used[code] < capacity[code])
            fill(code, player->values.overall_value);
    }
    for (const PLAYER *player : roster.pitchers) {
        // A full rotation asks no more grades: a grade reads the pitcher's
        // cold lines and draws nothing.
        if (used[CODE_STARTER] < capacity[CODE_STARTER]
            && player->get_starting_pitcher_grade(team->league_id, false) >= STARTER_GRADE)
            fill(CODE_STARTER, player->values.overall_value);
        else if (used[CODE_CLOSER] < capacity[CODE_CLOSER])
            fill(CODE_CLOSER, player->values.pitching_value);
        else if (used[CODE_RELIEVER] < capacity[CODE_RELIEVER])
            fill(CODE_RELIEVER, player->values.pitching_value);
    }

    const LEAGUE *league = get_loaded_league(team->league_id);
    for (int code = POSITION_CATCHER; code <= CODE_CLOSER; ++code) {
        if (code == POSITION_DESIGNATED_HITTER)
            continue;
        // A rotation of no places has no mean to speak of: it counts as empty.
        const int mean = capacity[code] > 0 ? round_to_int(static_cast<double>(sums[code]) / capacity[code]) : 0;
        const int yardstick_code = code == CODE_RELIEVER || code == CODE_CLOSER ? POSITION_PITCHER : code;
        const int average = league ? league->value_grade_table[yardstick_code] : 0;
        const bool pooled = code == CODE_STARTER || code == CODE_RELIEVER;
        grades[code + 2] = grade_against(mean, average, pooled ? POOLED_BANDS : SINGLE_BANDS);
    }
}
