// rescout_bench.cpp - the league options page's "Run KSA & Human Teams
// Rescout": 3,000 players of 30 teams, three of them human-run with a
// scouting director, scouted by the agency and by each director. Players
// scouted per second (each look by the agency or a director counts once).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/league_functions.h"
#include "utilities/game_random.h"

#include "money_league.h"

namespace {

// Fills a database with teams, scouting directors and players, then times rescout_all_players()
// over it. The league is built once, before the loop, and each iteration scouts the same players
// again. The database is also reached through app_state.database, which is set for the fixture's
// lifetime.
constexpr int TEAM_COUNT = 30;
constexpr int PLAYER_COUNT = 3000;
constexpr int HUMAN_TEAMS = 3;

class RESCOUT_LEAGUE {
public:
    RESCOUT_LEAGUE() : database("Bench.lg")
    {
        add_money_league(&database, 4, 1, LEAGUE_STATE_REGULAR_SEASON, 100);
        database.world->use_scouts = 1;
        // The global points at this object's own member. That is why copying is deleted and why
        // the destructor clears the pointer.
        app_state.database = &database;
        // A fixed seed makes the random draws repeat from one run to the next.
        set_game_random_seed(43);
        for (int t = 0; t < TEAM_COUNT; ++t) {
            auto team = std::make_unique<TEAM>();
            team->league_id = 1;
            team->level = 1;
            team->human_team = t < HUMAN_TEAMS;
            // Taken before the move, which leaves the unique_ptr empty; the team is still needed
            // below.
            TEAM *added = team.get();
            database.add_team(std::move(team));
            if (!added->human_team)
                continue;
            auto director = std::make_unique<COACH>();
            COACH *coach = director.get();
            coach->scout_major = coach->scout_minor = 120;
            // Team and coach are both in the database before their ids are read to tie them
            // together: the coach gets the team's id, the team's head_scout the coach's.
            database.add_coach(std::move(director));
            coach->occupation = 6;
            coach->position = COACH_SCOUTING_DIRECTOR;
            coach->set_team(added->team_id, added->team_id, 1);
            added->head_scout = coach->player_id;
        }
        for (int p = 0; p < PLAYER_COUNT; ++p) {
            auto player = std::make_unique<PLAYER>();
            // Positions run 1 to 9 and ages 18 to 37, so player 25 has position 8 and age 23. A
            // pair of position and age comes back after 180 players.
            player->position = static_cast<uint8_t>(p % 9 + 1);
            player->age = static_cast<int16_t>(18 + p % 20);
            database.add_player(std::move(player));
        }
    }
    ~RESCOUT_LEAGUE() { app_state.database = nullptr; }
    RESCOUT_LEAGUE(const RESCOUT_LEAGUE &) = delete;
    RESCOUT_LEAGUE &operator=(const RESCOUT_LEAGUE &) = delete;

    DATABASE database;
};

void BM_Rescout(benchmark::State &state)
{
    RESCOUT_LEAGUE league;
    double elapsed_s = 0;
    int64_t looks = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        rescout_all_players(league.database, false);
        elapsed_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Counted by arithmetic, not reported by the rescout: 3,000 players times one agency and
        // three directors makes 12,000 looks an iteration.
        looks += static_cast<int64_t>(PLAYER_COUNT) * (1 + HUMAN_TEAMS);
    }
    state.counters["players_per_second"] = elapsed_s > 0 ? static_cast<double>(looks) / elapsed_s : 0;
    state.counters["players"] = PLAYER_COUNT;
}
BENCHMARK(BM_Rescout)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
