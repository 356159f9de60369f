// team_names_bench.cpp - naming a 30-team league's teams after cities in a
// world of 217 teams, and the logos of all 217.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "scratch_home.h"
#include "setup/presets/league_presets.h"
#include "setup/setup_area.h"
#include "setup/world/new_world_builders.h"
#include "setup/world/team_logos.h"
#include "setup/world/team_names.h"
#include "setup/world/world_completion.h"
#include "utilities/game_random.h"

namespace {

// The standard league, six minor leagues of 30 under it and a top league
// of 7: 217 teams in the default world's geography.
DATABASE *world_of_217_teams()
{
    // The scratch home comes first because it sets up the folder roots that the $MYCUSTDATA paths
    // below go through. It is made once per process, so both benches here share it.
    use_scratch_home();
    install_setup_area();
    // Seeding on each call starts every world from the same point of the random sequence, also
    // when the library calls a bench again to settle its iteration count.
    set_game_random_seed(13);
    create_new_saved_game();
    DATABASE *database = get_new_game_database();
    app_state.database = database;
    create_major_american_league(database);
    const int32_t top = database->world->leagues.get(0)->league_id;
    // Two sub-leagues of three divisions with five teams each: 2 * 3 * 5 = 30 teams.
    LEAGUE_STRUCTURE_COUNTS minor;
    minor.sub_league_count = 2;
    for (int s = 0; s < 2; ++s) {
        minor.division_count[s] = 3;
        for (int d = 0; d < 3; ++d)
            minor.team_count[s][d] = 5;
    }
    // Levels 2 to 7 make six leagues, 180 teams, each given the top league's id. With the standard
    // league's 30 and the 7 below, that is 217.
    for (uint8_t level = 2; level <= 7; ++level)
        create_fictional_league(database, minor, top, level, 0, nullptr);
    LEAGUE_STRUCTURE_COUNTS small;
    small.team_count[0][0] = 7;
    create_fictional_league(database, small, 0, 1, 0, nullptr);
    database->team_logos_folder = std::make_unique<FOLDER>("$MYCUSTDATA/bench/team_logos", true);
    database->league_logos_folder = std::make_unique<FOLDER>("$MYCUSTDATA/bench/league_logos", true);
    return database;
}

void BM_NameThirtyTeamLeague(benchmark::State &state)
{
    DATABASE *database = world_of_217_teams();
    LEAGUE *league = database->world->leagues.get(0);
    state.counters["teams"] = static_cast<double>(database->teams.count());
    for (auto _ : state)
        create_random_team_cities(database, league);
}
BENCHMARK(BM_NameThirtyTeamLeague)->Unit(benchmark::kMillisecond);

void BM_CreateAllTeamLogos(benchmark::State &state)
{
    DATABASE *database = world_of_217_teams();
    for (auto _ : state) {
        state.PauseTiming();
        // The colour ids are put back while the clock is stopped, so each pass starts from the
        // same three.
        for (int32_t i = 0; i < database->teams.count(); ++i)
            if (TEAM *team = database->teams.get(i)) {
                team->background_color_id = 1;
                team->third_color_id = 2;
                team->text_color_id = 0;
            }
        state.ResumeTiming();
        create_team_logos(database, false);
    }
}
// The fixed count of two passes replaces the library's own search for one.
BENCHMARK(BM_CreateAllTeamLogos)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
