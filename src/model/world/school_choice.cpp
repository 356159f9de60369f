// school_choice.cpp - WORLD::pick_school: a school for a new player, near
// his birth city or in the league's nation, weighted by quality.
#include <algorithm>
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

void collect_schools(const WORLD &world, int32_t kind, int32_t nation_id, std::vector<SCHOOL *> *list)
{
    for (int32_t i = 0; i < world.schools.count(); ++i) {
        SCHOOL *school = world.schools.get(i);
        if (school && school->is_college == kind && school->nation_id == nation_id)
            list->push_back(school);
    }
}

}   // namespace

SCHOOL *WORLD::pick_school(int32_t city_id, int32_t kind, int32_t league_id, int32_t nation_id)
{
    LEAGUE *league = get_league(league_id);
    const bool near_home = !league || league->nation_id == nation_id || draw_scaled(5) == 0;
    std::vector<SCHOOL *> candidates;
    const CITY *city = near_home ? get_city_of_nation(nation_id, city_id) : nullptr;
    if (city) {
        const bool look_near = kind == 0 ? draw_scaled(8) != 0 : draw_scaled(100) < 50;
        if (look_near) {
            std::vector<SCHOOL *> nearby;
            collect_schools(*this, kind, nation_id, &nearby);
            for (SCHOOL *school : nearby)
                school->work_value = school->distance_from_city(city);
            std::stable_sort(nearby.begin(), nearby.end(), [](const SCHOOL *a, const SCHOOL *b) {
                return a->work_value < b->work_value;
            });
            for (size_t i = 0; i < nearby.size(); ++i) {
                if (static_cast<int32_t>(i) >= NEAR_SCHOOL_COUNT && nearby[i]->work_value > NEAR_SCHOOL_MILES)
                    break;
                candidates.push_back(nearby[i]);
            }
        }
    }
    if (candidates.empty() && league)
        collect_schools(*this, kind, league->nation_id, &candidates);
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
