// coach_day_bench.cpp - the coaches' day: 3,000 coaches of 100 teams (every
// tenth team human-run, its scouting director working a queue of player
// looks) and the free-agent pool, one daily_update each, the date moving on
// a day per iteration through a season of 365 days. Milliseconds per day.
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
#include "utilities/game_random.h"

#include "money_league.h"

namespace {

constexpr int TEAM_COUNT = 100;
constexpr int COACH_COUNT = 3000;
constexpr int DAYS = 365;

// Owns the league and keeps the global database pointer on its own member for as long as it lives.
// The vectors hold plain pointers and ids into that database, so they are valid only while it
// exists.
class COACH_DAY {
public:
    COACH_DAY() : database("Bench.lg")
    {
        add_money_league(&database, 4, 1, LEAGUE_STATE_REGULAR_SEASON, 100);
        for (int t = 0; t < TEAM_COUNT; ++t) {
            auto team = std::make_unique<TEAM>();
            team->league_id = 1;
            team->level = 1;
            team->human_team = t % 10 == 0;
            TEAM *added = team.get();
            database.add_team(std::move(team));
            teams.push_back(added);
        }
        for (int p = 0; p < 200; ++p) {
            auto player = std::make_unique<PLAYER>();
            // Positions run from 2 to 9 in turn.
            player->position = static_cast<uint8_t>(p % 8 + 2);
            PLAYER *added = player.get();
            database.add_player(std::move(player));
            players.push_back(added->player_id);
        }
        app_state.database = &database;
        // A fixed seed gives each run the same sequence of random draws.
        set_game_random_seed(41);
        constexpr uint8_t SLOTS[] = {1, 2, 3, 4, 5, 6, 7, 8, 12};
        for (int c = 0; c < COACH_COUNT; ++c) {
            auto made = std::make_unique<COACH>();
            COACH *coach = made.get();
            // The ratings cycle with different lengths (100, 120, 150 and 90), so coaches vary
            // without a random draw. Coach 130, for example, gets 90 for scouting, 60 for
            // handling, 170 for teaching and 110 for healing.
            coach->scout_major = coach->scout_minor = static_cast<int16_t>(60 + c % 100);
            coach->handle_veterans = coach->handle_rookies = static_cast<int16_t>(50 + c % 120);
            coach->teach_hitting = coach->teach_pitching = static_cast<int16_t>(40 + c % 150);
            coach->heal_legs = coach->heal_arms = static_cast<int16_t>(70 + c % 90);
            coach->age = static_cast<int16_t>(35 + c % 30);
            database.add_coach(std::move(made));
            // Nine in ten hold a slot; the rest are free agents.
            if (c % 10 == 9) {
                // A free agent leaves the loop here, so no occupation, position or team is set for
                // him. This takes 300 of the 3,000 coaches.
                coach->free_agent = 1;
                continue;
            }
            TEAM *team = teams[static_cast<size_t>(c % TEAM_COUNT)];
            // The remainder by TEAM_COUNT picks the team and the quotient picks the slot, so each
            // block of 100 coaches shares one slot. Coach 520 goes to teams[20] with SLOTS[5],
            // which is 6, and so becomes a scouting director.
            coach->occupation = SLOTS[c / TEAM_COUNT % 9];
            coach->position = coach->occupation == 6 ? COACH_SCOUTING_DIRECTOR : COACH_MANAGER;
            coach->set_team(team->team_id, team->team_id, 1);
            if (coach->occupation == 6) {
                team->head_scout = coach->player_id;
                directors.push_back(coach);
            }
        }
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // database still exists.
    ~COACH_DAY() { app_state.database = nullptr; }
    // A copy would hold pointers into the other object's database, and both destructors would
    // clear the same global pointer.
    COACH_DAY(const COACH_DAY &) = delete;
    COACH_DAY &operator=(const COACH_DAY &) = delete;

    // A queue of player looks for every director of a human-run team.
    void queue_looks()
    {
        for (COACH *director : directors) {
            // Clearing first keeps the queue at five looks however often this is called.
            director->clear_tasks();
            for (int i = 0; i < 5; ++i)
                director->add_player_task(players[static_cast<size_t>((director->player_id + i * 37) % 200)]);
        }
    }

    void run_day()
    {
        // Walks the ids from 1 and skips any that yields no coach. The date moves on only after
        // the loop, so all coaches work on the same day.
        for (int32_t id = 1; id <= COACH_COUNT; ++id)
            if (COACH *coach = database.get_coach(id))
                coach->daily_update();
        database.world->current_date.add_days(1);
    }

    DATABASE database;
    std::vector<TEAM *> teams;
    std::vector<COACH *> directors;
    std::vector<int32_t> players;
};

void BM_CoachDay(benchmark::State &state)
{
    COACH_DAY day;
    day.queue_looks();
    // A second clock runs beside the library's own and covers run_day alone, so ms_per_day leaves
    // out resetting the season.
    double elapsed_ms = 0;
    int days = 0;
    for (auto _ : state) {
        // True on day 0 and then every 365 days. As the benchmark is registered for exactly 365
        // iterations, a run resets just once, at its start. From 1 April 2031 the last day played
        // is 30 March 2032, because 2032 is a leap year.
        if (days % DAYS == 0) {
            state.PauseTiming();
            day.database.world->current_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
            day.queue_looks();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        day.run_day();
        elapsed_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++days;
    }
    state.counters["ms_per_day"] = days > 0 ? elapsed_ms / days : 0;
    state.counters["coaches"] = COACH_COUNT;
}
BENCHMARK(BM_CoachDay)->Iterations(DAYS)->Unit(benchmark::kMillisecond);

} // namespace
