// school_choice.cpp - WORLD::pick_school: a school for a new player, near
// his birth city or in the league's nation, weighted by quality.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/school.h"
#include "model/world/city.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int32_t NEAR_SCHOOL_COUNT = 10;
constexpr int32_t NEAR_SCHOOL_MILES = 9;

// (int)(r / 32767.0 * n) of one fresh draw.
int draw_scaled(int n)
{
    return static_cast<int>(game_rand() / static_cast<double>(GAME_RAND_MAX) * n);
}

// A measured school in the order the choice ranks them: nearer first, and
// among the same miles the one earlier in the world's list.
struct MEASURED_SCHOOL {
    int32_t miles = 0;
    int32_t order = 0;
    SCHOOL *school = nullptr;
};

// The schools of the list nearest the city: the first NEAR_SCHOOL_COUNT by
// rank and after them every one within NEAR_SCHOOL_MILES, nearer first.
// Only those that could be among them are measured: the ten nearest by a
// flat-earth guess set a reach the tenth nearest is not past, and a school
// whose least distance lies beyond the reach (and the near miles) can be
// neither.
void add_near_schools(const std::vector<SCHOOL *> &nearby, const CITY &city, std::vector<SCHOOL *> *candidates)
{
    const int32_t n = static_cast<int32_t>(nearby.size());
    constexpr int32_t NOT_MEASURED = -1;
    std::vector<int32_t> miles(static_cast<size_t>(n), NOT_MEASURED);
    const auto measure = [&](int32_t i) {
        int32_t &kept = miles[static_cast<size_t>(i)];
        if (kept == NOT_MEASURED)
            kept = nearby[static_cast<size_t>(i)]->distance_from_city(&city);
        return kept;
    };
    int32_t reach = std::numeric_limits<int32_t>::max();   // a short list is measured whole
    if (n > NEAR_SCHOOL_COUNT) {
        // Degrees of longitude shrink away from the equator; any ten would
        // do, the guess only keeps the reach short.
        const double squeeze = std::cos(city.latitude * std::numbers::pi / 180);
        std::array<std::pair<double, int32_t>, NEAR_SCHOOL_COUNT> guessed;   // a heap, the farthest on top
        for (int32_t i = 0; i < n; ++i) {
            const SCHOOL &school = *nearby[static_cast<size_t>(i)];
            const double north = school.latitude - city.latitude;
            const double east = (school.longitude - city.longitude) * squeeze;
            const double flat = north * north + east * east;
            const double guess = std::isnan(flat) ? std::numeric_limits<double>::infinity() : flat;
            if (i < NEAR_SCHOOL_COUNT) {
                guessed[static_cast<size_t>(i)] = {guess, i};
                std::push_heap(guessed.begin(), guessed.begin() + i + 1);
            } else if (guess < guessed.front().first) {
                std::pop_heap(guessed.begin(), guessed.end());
                guessed.back() = {guess, i};
                std::push_heap(guessed.begin(), guessed.end());
            }
        }
        reach = NEAR_SCHOOL_MILES;
        for (const auto &[guess, i] : guessed)
            reach = std::max(reach, measure(i));
    }
    std::vector<MEASURED_SCHOOL> measured;
    for (int32_t i = 0; i < n; ++i) {
        SCHOOL *school = nearby[static_cast<size_t>(i)];
        if (school->least_distance_from_city(city) <= reach)
            measured.push_back({measure(i), i, school});
    }
    std::sort(measured.begin(), measured.end(), [](const MEASURED_SCHOOL &a, const MEASURED_SCHOOL &b) {
        return a.miles != b.miles ? a.miles < b.miles : a.order < b.order;
    });
    for (size_t i = 0; i < measured.size(); ++i) {
        if (static_cast<int32_t>(i) >= NEAR_SCHOOL_COUNT && measured[i].miles > NEAR_SCHOOL_MILES)
            break;
        candidates->push_back(measured[i].school);
    }
}

}   // namespace

const std::vector<SCHOOL *> &WORLD::schools_of(int32_t kind, int32_t nation_id)
{
    if (!school_groups.known || school_groups.revision != schools.revision()) {
        school_groups.groups.clear();
        school_groups.known = true;
        school_groups.revision = schools.revision();
    }
    const auto [found, added] = school_groups.groups.try_emplace({kind, nation_id});
    if (added)
        for (int32_t i = 0; i < schools.count(); ++i) {
            SCHOOL *school = schools.get(i);
            if (school && school->is_college == kind && school->nation_id == nation_id)
                found->second.push_back(school);
        }
    return found->second;
}

SCHOOL *WORLD::pick_school(int32_t city_id, int32_t kind, int32_t league_id, int32_t nation_id)
{
    LEAGUE *league = get_league(league_id);
    const bool near_home = !league || league->nation_id == nation_id || draw_scaled(5) == 0;
    std::vector<SCHOOL *> near;
    const CITY *city = near_home ? get_city_of_nation(nation_id, city_id) : nullptr;
    if (city) {
        const bool look_near = kind == 0 ? draw_scaled(8) != 0 : draw_scaled(100) < 50;
        if (look_near)
            add_near_schools(schools_of(kind, nation_id), *city, &near);
    }
    const std::vector<SCHOOL *> &candidates = !near.empty() || !league ? near : schools_of(kind, league->nation_id);
    if (candidates.empty())
        return nullptr;
    int64_t total = 0;
    for (SCHOOL *school : candidates) {
        school->work_value = school->weight * school->weight;
        total += school->work_value;
    }
    if (total == 0)
        return nullptr;
    int64_t wanted = static_cast<int64_t>(game_rand() / static_cast<double>(GAME_RAND_MAX) * total) + 1;
    wanted = std::min(wanted, total);
    int64_t sum = 0;
    for (SCHOOL *school : candidates) {
        sum += school->work_value;
        if (sum >= wanted)
            return school;
    }
    return nullptr;
}
