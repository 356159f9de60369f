// standings_bench.cpp - the daily standings of a 30-team league (two sub
// leagues of three five-team divisions, one wild card each) and its
// standings up to a date over a played 162-game, 2,430-game season.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Builds a complete league, plays its season with seeded random scores and times two standings
// calculations over the result. Each benchmark constructs its own BENCH_LEAGUE before the loop, so
// building is not timed. The constructor goes from world to teams to schedule to results, each
// step needing the one before. The team totals are filled in as the games are played, so they
// agree with the schedule.
constexpr int32_t LEAGUE_ID = 1;
constexpr int SUB_LEAGUES = 2;
constexpr int DIVISIONS = 3;
constexpr int TEAMS_PER_DIVISION = 5;

class BENCH_LEAGUE {
public:
    BENCH_LEAGUE() : database("Standings.lg")
    {
        // Seeded before any score is drawn, so both benchmarks work on the same season.
        set_game_random_seed(13);
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2026), CALENDAR_DAY(5));
        app_state.database = &database;
        auto made = std::make_unique<LEAGUE>();
        // The raw pointer stays good after the move further down, because moving a unique_ptr
        // hands over ownership without moving the league itself.
        league = made.get();
        league->league_id = LEAGUE_ID;
        league->world = database.world.get();
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->num_wild_cards = 1;
        for (int s = 0; s < SUB_LEAGUES; ++s) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            for (int d = 0; d < DIVISIONS; ++d) {
                auto division = std::make_unique<DIVISION>();
                for (int t = 0; t < TEAMS_PER_DIVISION; ++t) {
                    auto team = std::make_unique<TEAM>("Team", "TM", "Nine");
                    team->league_id = LEAGUE_ID;
                    team->sub_league_id = s;
                    database.add_team(std::move(team));
                    // The count after adding serves as the new team's id, which relies on ids
                    // being given in order from 1. The first team of the second sub league is the
                    // 16th added and gets 16.
                    division->add_team_id(database.teams.count());
                }
                sub_league->divisions.add(std::move(division));
            }
            league->sub_leagues.add(std::move(sub_league));
        }
        database.world->leagues.add(std::move(made));
        schedule_season();
        play_every_game();
        // July 15 is 105 days after the opening day, so 105 x 15 = 1,575 games lie before it and
        // 15 on it.
        mid_season.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
    }
    // The database dies with this object, so the global pointer to it is dropped first.
    ~BENCH_LEAGUE() { app_state.database = nullptr; }
    // A copy would leave app_state and league pointing into the original, so copying is ruled out.
    BENCH_LEAGUE(const BENCH_LEAGUE &) = delete;
    BENCH_LEAGUE &operator=(const BENCH_LEAGUE &) = delete;

    int32_t games = 0;
    LEAGUE *league = nullptr;
    CALENDAR_DATE mid_season;

private:
    // 162 days of 15 games, the teams paired by the circle method: 2,430
    // games, 162 for every team.
    void schedule_season()
    {
        constexpr int TEAMS = SUB_LEAGUES * DIVISIONS * TEAMS_PER_DIVISION;
        int circle[TEAMS];
        for (int t = 0; t < TEAMS; ++t)
            circle[t] = t + 1;
        CALENDAR_DATE day;
        day.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2026), CALENDAR_DAY(1));
        for (int d = 0; d < 162; ++d) {
            // Opposite ends of the circle meet: 1 with 30, 2 with 29 and so on to 15 with 16. An
            // odd number of teams would leave one without a game.
            for (int k = 0; k < TEAMS / 2; ++k) {
                auto game = std::make_unique<SCHEDULED_GAME>();
                game->league_id = LEAGUE_ID;
                game->away_team = circle[k];
                game->home_team = circle[TEAMS - 1 - k];
                game->day = static_cast<uint8_t>(day.day);
                game->month = static_cast<uint8_t>(day.month);
                game->year = static_cast<uint16_t>(day.year);
                database.world->add_scheduled_game(std::move(game));
            }
            // Slot 0 stays put while the others move up one place and the last comes round to slot
            // 1. Copying from the top down keeps values from being overwritten. Day two therefore
            // pairs 1 with 29 and 30 with 28. The pairings repeat after 29 days.
            const int last = circle[TEAMS - 1];
            for (int t = TEAMS - 1; t > 1; --t)
                circle[t] = circle[t - 1];
            circle[1] = last;
            day.add_days(1);
        }
    }

    void play_every_game()
    {
        for (int32_t i = 0; i < database.world->schedule.count(); ++i) {
            SCHEDULED_GAME *game = database.world->schedule.get(i);
            if (game->deleted || game->game_type != GT_REGULAR)
                continue;
            game->played = 1;
            game->runs0 = static_cast<uint8_t>(get_random_number(10));
            game->runs1 = static_cast<uint8_t>(get_random_number(10));
            // A level score gets one more home run scored, so 4-4 becomes 4-5 and every game has a
            // winner.
            if (game->runs0 == game->runs1)
                ++game->runs1;
            TEAM *away = database.get_team(game->away_team);
            TEAM *home = database.get_team(game->home_team);
            // The conditional picks which team's counter to raise. With ties gone, a home side
            // that is not ahead has lost.
            ++(game->runs1 > game->runs0 ? home->w : away->w);
            ++(game->runs1 > game->runs0 ? away->l : home->l);
            ++games;
        }
        // Done once after all games, since both values follow from the final wins and losses: 81
        // and 81 give 162 games and .500. A team without games gets 0 instead of a division by
        // zero.
        for (int32_t i = 0; i < database.teams.count(); ++i) {
            TEAM *team = database.teams.get(i);
            team->g = static_cast<int16_t>(team->w + team->l);
            team->pct = team->g ? static_cast<double>(team->w) / team->g : 0;
        }
    }

    DATABASE database;
};

void BM_UpdateStandings(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    // Repeated passes see the same input, as no game is played between them.
    for (auto _ : state)
        bench.league->update_standings(true, false);
    state.counters["games"] = bench.games;
}
BENCHMARK(BM_UpdateStandings)->Unit(benchmark::kMicrosecond);

void BM_StandingsUpToDate(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    for (auto _ : state)
        bench.league->compute_standings_up_to_date(&bench.mid_season);
    state.counters["games"] = bench.games;
}
BENCHMARK(BM_StandingsUpToDate)->Unit(benchmark::kMicrosecond);

} // namespace
