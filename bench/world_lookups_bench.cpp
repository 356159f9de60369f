// world_lookups_bench.cpp - the world lookups the inner loops of every
// subsystem make: leagues by id, nations by id and by name, the nation text
// getters, the distance between two cities and the editors' city search.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "app/app_state.h"
#include "dialogs/game/chooser_menus.h"
#include "model/leagues/league.h"
#include "model/people/person.h"
#include "model/world/database.h"
#include "model/world/state.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"

namespace {

// The nations get ids 1 to this count, and the benchmarks that step through them wrap back to 1 at
// the same constant, so changing it keeps both in step.
constexpr int32_t NATION_COUNT = 250;
constexpr int32_t LEAGUE_COUNT = 40;

// Each call builds a separate world with no database behind it, so the benchmarks share no state.
// Nations differ by id and name but all carry the same abbreviation and demonym.
std::unique_ptr<WORLD> sample_world()
{
    auto world = std::make_unique<WORLD>(nullptr);
    char name[32];
    for (int32_t id = 1; id <= NATION_COUNT; ++id) {
        auto nation = std::make_unique<NATION>();
        nation->id = id;
        std::snprintf(name, sizeof name, "Nation %d", id);
        nation->name.set(name);
        nation->abbreviation.set("NAT");
        nation->demonym.set("Nationish");
        world->add_nation(std::move(nation));
    }
    world->sort_nations_by_id();
    for (int32_t id = 0; id < LEAGUE_COUNT; ++id) {
        auto league = std::make_unique<LEAGUE>();
        // The index 0 to 39 becomes an id from 180 to 219: index 19 gives 199, the last id the
        // cached benchmark asks for, and index 20 gives 200, the first of the uncached one. The id
        // loops in both benchmarks repeat these bounds as literals, so a change here or to
        // LEAGUE_COUNT has to be carried over to them.
        league->league_id = id + 180;   // ids on both sides of the cache's end
        world->leagues.add(std::move(league));
    }
    return world;
}

void BM_GetLeagueCached(benchmark::State &state)
{
    std::unique_ptr<WORLD> world = sample_world();
    int32_t id = 180;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world->get_league(id));
        // Cycles through 180 to 199, twenty ids that all exist in the sample world, so every
        // lookup has a league to find.
        id = id == 199 ? 180 : id + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetLeagueCached);

void BM_GetLeagueUncached(benchmark::State &state)
{
    std::unique_ptr<WORLD> world = sample_world();
    int32_t id = 200;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world->get_league(id));
        // The same cycle length as the cached benchmark, twenty ids from 200 to 219, which keeps
        // the two timings comparable.
        id = id == 219 ? 200 : id + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetLeagueUncached);

void BM_GetNation(benchmark::State &state)
{
    std::unique_ptr<WORLD> world = sample_world();
    int32_t id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world->get_nation(id));
        id = id == NATION_COUNT ? 1 : id + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetNation);

void BM_GetNationIdByName(benchmark::State &state)
{
    std::unique_ptr<WORLD> world = sample_world();
    // The first two differ in letter case from the stored "Nation 3" and "Nation 17", the third
    // matches its stored spelling near the end of the ids, and the last names no nation, since the
    // ids stop at 250.
    const char *names[] = {"nation 3", "NATION 17", "Nation 240", "Nation 999"};
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world->get_nation_id_by_name(names[index]));
        // The mask wraps the index only because there are four names: 3 + 1 = 4, and 4 & 3 = 0.
        // Another number of names needs another wrap.
        index = (index + 1) & 3;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetNationIdByName);

void BM_NationTextGetters(benchmark::State &state)
{
    std::unique_ptr<WORLD> world = sample_world();
    int32_t id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world->get_nation_name(id));
        benchmark::DoNotOptimize(world->get_nation_abbr(id));
        benchmark::DoNotOptimize(world->get_nation_demonym(id));
        id = id == NATION_COUNT ? 1 : id + 1;
    }
    // Three getters run in each pass, so the item rate is per getter call and not per nation.
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_NationTextGetters);

void BM_CityDistance(benchmark::State &state)
{
    CITY first;
    first.latitude = 40.71;
    first.longitude = -74.01;
    CITY second;
    second.latitude = 34.05;
    second.longitude = -118.24;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CITY::get_distance(&first, second));
        // Moving the second city a little on each pass gives every call a new input, so one
        // computed distance can't stand for all. A million passes shift it by one degree.
        second.latitude += 1e-6;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CityDistance);

// The editors' city search over a nation of 50,000 cities: every third
// name matches, so the walk stops at its cap of 101 matches and the menu
// holds 103 items.
void BM_CityChooserSearch(benchmark::State &state)
{
    DATABASE database("Bench.lg");
    database.world = std::make_unique<WORLD>(&database);
    WORLD &world = *database.world;
    auto made = std::make_unique<NATION>();
    made->id = 1;
    made->name.set("Korvenia");
    // The plain pointer is taken before the move below empties the unique_ptr; the calls that add
    // the state and the cities still need it.
    NATION *nation = made.get();
    world.add_nation(std::move(made));
    auto region = std::make_unique<STATE>();
    region->id = 1;
    region->name.set("North");
    STATE *state_of_cities = region.get();
    world.add_state(std::move(region), nation);
    char name[32];
    for (int32_t id = 1; id <= 50000; ++id) {
        auto city = std::make_unique<CITY>();
        city->id = id;
        // Ids divisible by 3 become "Burg": 3, 6, 9 and so on. Taken in id order, the 101st match
        // is city 303.
        std::snprintf(name, sizeof name, id % 3 == 0 ? "Burg %d" : "Town %d", id);
        city->name.set(name);
        world.add_city(std::move(city), nation, state_of_cities);
    }
    app_state.database = &database;
    WM_LIST_BOX menu(nullptr, nullptr, nullptr, 0, 0, 199, 19, nullptr, 0, 0);
    WM_TEXT_EDIT field(0, nullptr, nullptr, 0, 0, 100, 50, "", 0);
    PERSON person;
    VOND_STRING search;
    for (auto _ : state) {
        // Set afresh inside the timed loop, so each pass starts from the same text whatever the
        // previous call left in it.
        search.set("burg");
        fill_city_chooser_menu(&search, &person, nullptr, nation, &menu, &field);
        benchmark::DoNotOptimize(menu.item_count());
    }
    // Read after the last pass, so a menu that grew from one search to the next would show up here
    // as a larger count.
    state.counters["items"] = menu.item_count();
    // The global points at a local database, so it is cleared before that object is destroyed on
    // return.
    app_state.database = nullptr;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CityChooserSearch);

}   // namespace
