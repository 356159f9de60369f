// retirement_bench.cpp - the 1 January retirements of players and staff in
// the standard new game (17 leagues, 217 teams, with their free agents and
// the nations' hidden amateur pools), a year after it starts.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "app/new_game_request.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "scratch_home.h"
#include "setup/new_game/headless_new_game.h"
#include "utilities/game_random.h"

namespace {

void drop_current()
{
    if (app_state.database) {
        app_state.database->clear_database();
        delete app_state.database;
        app_state.database = nullptr;
    }
}

int count_players(const DATABASE &database, bool retired)
{
    int count = 0;
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        const PLAYER *player = database.players_by_id.get(i);
        if (player && !player->deleted && (player->retired != 0) == retired)
            ++count;
    }
    return count;
}

// Each run builds a new game untimed: the retirements change the league.
void BM_YearlyRetirements(benchmark::State &state)
{
    use_scratch_home();
    for (auto _ : state) {
        state.PauseTiming();
        set_game_random_seed(9);
        NEW_GAME_REQUEST request;
        const NEW_GAME_RESULT result = create_new_game(request);
        if (!result.created || !app_state.database) {
            state.SkipWithError("the standard new game could not be created");
            break;
        }
        DATABASE &database = *app_state.database;
        WORLD &world = *database.world;
        world.current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(request.start_year + 1), CALENDAR_DAY(1));
        state.counters["teams"] = database.teams.count();
        state.counters["players"] = count_players(database, false);
        state.ResumeTiming();

        world.retire_players(0);
        world.retire_coaches(0);

        state.PauseTiming();
        state.counters["retired"] = count_players(database, true);
        drop_current();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_YearlyRetirements)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
