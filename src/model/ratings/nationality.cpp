// nationality.cpp - where a new person comes from: his nation by the
// league's region, the fixed table of baseball countries or the league's
// share of foreigners; his languages, names, ethnicity and birth city.
#include "model/people/player_creation.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/person.h"
#include "model/people/player.h"
#include "model/ratings/creation_state.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// The nations of the fixed table with the top of their band of
// 7001..10000; a draw above the last band goes to any other nation.
struct FIXED_ORIGIN {
    int highest;
    const char *nation;
};

constexpr FIXED_ORIGIN fixed_origins[] = {
    {7869, "Dominican Republic"}, {8599, "Venezuela"}, {9009, "Puerto Rico"}, {9439, "Mexico"},
    {9569, "Canada"}, {9649, "Cuba"}, {9719, "Japan"}, {9789, "Panama"}, {9829, "Australia"},
    {9859, "South Korea"}, {9879, "Germany"}, {9889, "Aruba"}, {9899, "England"},
    {9909, "The Netherlands"}, {9919, "Italy"}, {9929, "Spain"}, {9949, "Taiwan"},
};

constexpr int DOMINICAN_LANGUAGE = 1;

bool holds_language(const PERSON &person, int32_t language_id)
{
    return person.language_ids[0] == language_id || person.language_ids[1] == language_id;
}

// The region's cities, kept while the same region of the same world is
// asked for again (a new league asks once per player).
const std::vector<CITY *> &region_cities(const WORLD &world, const REGION &region)
{
    static std::vector<CITY *> cities;
    static const WORLD *cached_world = nullptr;
    static const REGION *cached_region = nullptr;
    static int32_t cached_city_count = -1;
    if (cached_world != &world || cached_region != &region || cached_city_count != world.cities.count()) {
        world.get_region_cities(&cities, &region);
        cached_world = &world;
        cached_region = &region;
        cached_city_count = world.cities.count();
    }
    return cities;
}

// Step 3: a city of the region makes the nation; without one, a nation of
// the region, else the USA, else the world's first nation.
NATION *region_nation(WORLD *world, const REGION &region, PERSON *person)
{
    if (CITY *city = draw_city_by_population(region_cities(*world, region)); city && city->nation) {
        person->city_of_birth_id = city->id;
        person->nation_id = city->nation->id;
        return city->nation;
    }
    person->city_of_birth_id = 0;
    std::vector<NATION *> nations;
    world->get_region_areas(&nations, region.id);
    NATION *nation = nullptr;
    if (!nations.empty())
        nation = nations[static_cast<size_t>(get_random_number(static_cast<int>(nations.size())) - 1)];
    else if (NATION *usa = world->get_nation(world->get_usa_nation_id()))
        nation = usa;
    else
        nation = world->get_nation_at(0);
    if (nation)
        person->nation_id = nation->id;
    return nation;
}

// Step 4: the USA by the league's share of natives, else the fixed table.
NATION *fixed_origin_nation(WORLD *world, const LEAGUE &league, NATION *nation, int32_t nation_id, PERSON *person)
{
    if (coin_flip() && !holds_language(*person, 0))
        person->add_language(0);
    const int foreigners = league.rules_foreigner_limit == -1 ? 0 : league.foreigner_percentage;
    if (get_random_number(10000) <= (100 - foreigners) * 100) {
        person->nation_id = world->get_usa_nation_id();
        return nation;
    }
    const int drawn = 7000 + get_random_number(3000);
    int32_t chosen = 0;
    for (const FIXED_ORIGIN &origin : fixed_origins) {
        if (drawn <= origin.highest) {
            chosen = world->get_nation_id_by_name(origin.nation);
            if (origin.highest == fixed_origins[0].highest && !holds_language(*person, DOMINICAN_LANGUAGE))
                person->add_language(DOMINICAN_LANGUAGE);
            break;
        }
    }
    // Past the table, or a table name the world does not carry: any other
    // nation, so that no player is left without one.
    if (chosen == 0)
        chosen = world->pick_random_nation(nation_id, false);
    person->nation_id = chosen;
    return world->get_nation(chosen);
}

// Step 5: abroad by the league's (or its parent's) share of foreigners.
NATION *foreigner_share_nation(WORLD *world, const LEAGUE &league, int32_t nation_id, PERSON *person)
{
    const LEAGUE *setting = &league;
    if (league.parent_league_id > 0 && league.fed_league_id <= 0)
        if (const LEAGUE *parent = world->get_league(league.parent_league_id))
            setting = parent;
    if (get_random_number(100) <= setting->foreigner_percentage) {
        person->nation_id = world->pick_random_nation(nation_id, false);
        person->city_of_birth_id = 0;
    } else if (person->nation_id == 0) {
        person->nation_id = nation_id;
    }
    return world->get_nation(person->nation_id);
}

void add_first_language(PERSON *person, const NATION *nation)
{
    int32_t first = 0;
    int32_t second = 0;
    choose_languages(nation, &first, &second);
    if (first >= 0)
        person->add_language(first);
}

int64_t drawn_population(int64_t total)
{
    return std::min<int64_t>(static_cast<int64_t>(game_random_unit() * static_cast<double>(total)) + 1, total);
}

// The running population sums of the nations' city lists drawn from while
// held, by nation.
struct HELD_CITY_DRAWS {
    int holds = 0;
    std::unordered_map<const NATION *, std::vector<int64_t>> sums;
};

HELD_CITY_DRAWS &held_city_draws()
{
    static HELD_CITY_DRAWS held;
    return held;
}

const std::vector<int64_t> &running_sums(const NATION &nation)
{
    std::vector<int64_t> &sums = held_city_draws().sums[&nation];
    if (sums.size() != nation.cities.size()) {
        sums.clear();
        sums.reserve(nation.cities.size());
        int64_t sum = 0;
        for (const CITY *city : nation.cities) {
            sum += std::max(city->population, 0);
            sums.push_back(sum);
        }
    }
    return sums;
}

} // namespace

CITY *draw_city_by_population(const std::vector<CITY *> &cities)
{
    int64_t total = 0;
    for (const CITY *city : cities)
        total += std::max(city->population, 0);
    if (total <= 0)
        return nullptr;
    const int64_t drawn = drawn_population(total);
    int64_t sum = 0;
    for (CITY *city : cities) {
        sum += std::max(city->population, 0);
        if (sum >= drawn)
            return city;
    }
    return nullptr;
}

CITY *draw_nation_city_by_population(const NATION &nation)
{
    if (held_city_draws().holds == 0)
        return draw_city_by_population(nation.cities);
    const std::vector<int64_t> &sums = running_sums(nation);
    if (sums.empty() || sums.back() <= 0)
        return nullptr;
    // The first city whose running sum reaches the draw, as the walk finds it.
    const int64_t drawn = drawn_population(sums.back());
    const auto reached = std::lower_bound(sums.begin(), sums.end(), drawn);
    return nation.cities[static_cast<size_t>(reached - sums.begin())];
}

CITY_DRAWS_HELD::CITY_DRAWS_HELD()
{
    ++held_city_draws().holds;
}

CITY_DRAWS_HELD::~CITY_DRAWS_HELD()
{
    HELD_CITY_DRAWS &held = held_city_draws();
    if (--held.holds == 0)
        held.sums.clear();
}

void choose_languages(const NATION *nation, int32_t *first, int32_t *second)
{
    const LANGUAGE_SHARE_LIST *list = nation ? nation->language_shares.get() : nullptr;
    if (!list || list->count() == 0) {
        *first = 0;
        *second = 0;
        return;
    }
    *first = list->pick_random_language();
    *second = one_in(50) ? list->pick_random_language() : *first;
}

void choose_player_nationality(DATABASE *database, PERSON *person, int32_t nation_id, LEAGUE *league)
{
    if (!database || !person || nation_id == 0)
        return;
    WORLD *world = database->world.get();
    person->facial_type = 0;
    NATION *nation = world ? world->get_nation(nation_id) : nullptr;
    if (!league || !world) {
        person->nation_id = nation_id;
        add_first_language(person, nation);
    } else {
        const REGION *region = league->region_id > 0 ? world->get_region(league->region_id) : nullptr;
        if (region) {
            nation = region_nation(world, *region, person);
            nation_id = nation ? nation->id : nation_id;
        }
        if (nation && nation->use_hardcoded_ml_player_origins && !region)
            nation = fixed_origin_nation(world, *league, nation, nation_id, person);
        else
            nation = foreigner_share_nation(world, *league, nation_id, person);
        add_first_language(person, nation);
    }
    if (nation && coin_flip()) {
        const int32_t main_language = nation->get_main_language();
        if (!holds_language(*person, main_language))
            person->add_language(main_language);
    }
    database->assign_random_name(person->language_ids[1], person, person->language_ids[0]);
    if (app_state.database)
        person->facial_type = pick_random_ethnicity(person->language_ids[0], person->nation_id);
    if (person->city_of_birth_id == 0 && world) {
        if (NATION *home = world->get_nation(person->nation_id); home && !home->cities.empty()) {
            CITY *city = draw_nation_city_by_population(*home);
            person->city_of_birth_id = (city ? city : home->cities.front())->id;
        }
    }
}
