// option_change_bench.cpp - what one "Active Roster Size" change on the
// league options page costs in the standard new game (the 17 leagues and
// 217 teams of the North American group): the value stored, its cascade
// and every computer-managed team fitting its rosters to the rule.
#include <benchmark/benchmark.h>

#include "ai/front_office.h"
#include "app/app_state.h"
#include "app/new_game_request.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/setup_option_effects.h"
#include "pages/options/structure_rules_options.h"
#include "scratch_home.h"
#include "setup/new_game/headless_new_game.h"
#include "setup/new_game/new_game_options.h"
#include "setup/setup_area.h"
#include "utilities/game_random.h"

namespace {

void BM_ActiveRosterSizeChange(benchmark::State &state)
{
    use_scratch_home();
    set_game_random_seed(9);
    // The computer managers' roster work, as the program installs it.
    install_front_office();
    NEW_GAME_REQUEST request;
    request.game_name.clear();
    if (!create_new_game(request).created || !app_state.database) {
        state.SkipWithError("no standard new game");
        return;
    }
    register_structure_rules_options();
    DATABASE *database = app_state.database;
    WORLD *world = database->world.get();
    LEAGUE *league = world->leagues.get(0);
    const NEW_GAME_OPTION_ROW *row = find_new_game_option_row(1000);
    const SETUP_OPTION_EFFECT *effect = find_setup_option_effect(1000);
    if (!league || !row || !effect || !effect->effect) {
        state.SkipWithError("no league or no roster row");
        return;
    }
    state.counters["teams"] = static_cast<double>(database->teams.count());
    int32_t size = 25;
    for (auto _ : state) {
        size = size == 25 ? 26 : 25;
        NEW_GAME_VALUE value;
        value.item = size;
        store_new_game_option(*row, 1000, database, league, value);
        effect->effect(SETUP_OPTION_CONTEXT{nullptr, database, league, world, &value, 1000, 0, true});
        benchmark::DoNotOptimize(league->rules_active_roster_limit);
    }
    database->clear_database();
    delete database;
    app_state.database = nullptr;
}
BENCHMARK(BM_ActiveRosterSizeChange)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
