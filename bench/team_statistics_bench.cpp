// team_statistics_bench.cpp - one team's leader list over a 6,000-player
// database (players walked per second) and one split record over a
// 2,430-game season schedule (games walked per second).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

constexpr int PLAYER_COUNT = 6000;
constexpr int TEAM_COUNT = 30;
constexpr int SEASONS = 5;
constexpr int GAMES_PER_TEAM = 162;
// Halved because each game fills a place in two teams' schedules.
constexpr int SCHEDULE_GAMES = TEAM_COUNT * GAMES_PER_TEAM / 2;   // 2,430
constexpr int32_t SEASON = 2026;

// One 30-team major league; each player has five seasons of batting and
// fielding lines (every fifth also pitching lines), changing teams every
// other season, and the season's schedule is played.
class BENCH_LEAGUE {
public:
    BENCH_LEAGUE() : database("Bench.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(SEASON), CALENDAR_DAY(1));
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->season_year = SEASON;
        league->rules_schedule_games_per_team = GAMES_PER_TEAM;
        league->world = database.world.get();
        database.world->leagues.add(std::move(league));
        // Player lines and games refer to teams as 1 to 30, so they rely on add_team numbering
        // these teams in that order.
        for (int t = 0; t < TEAM_COUNT; ++t) {
            auto team = std::make_unique<TEAM>();
            team->league_id = 1;
            team->g = GAMES_PER_TEAM;
            database.add_team(std::move(team));
        }
        for (int p = 0; p < PLAYER_COUNT; ++p)
            database.add_player(make_player(p));
        for (int game = 0; game < SCHEDULE_GAMES; ++game)
            database.world->add_scheduled_game(make_game(game));
        app_state.database = &database;
    }
    // Clears the global pointer set by the constructor, so it does not outlive the database member
    // it points to.
    ~BENCH_LEAGUE() { app_state.database = nullptr; }
    // Not copyable: the world, the league and app_state hold addresses inside this one object.
    BENCH_LEAGUE(const BENCH_LEAGUE &) = delete;
    BENCH_LEAGUE &operator=(const BENCH_LEAGUE &) = delete;

    DATABASE database;

private:
    static std::unique_ptr<PLAYER> make_player(int seed)
    {
        auto player = std::make_unique<PLAYER>();
        // Position goes by blocks of thirty seeds, so each team gets the same mix. Seeds 0 to 29
        // are pitchers (1), 30 to 59 get 2 + 1 = 3, and 150 to 179 are pitchers again; the others
        // stay within 2 to 9.
        player->position = seed / TEAM_COUNT % 5 == 0 ? 1 : static_cast<uint8_t>(2 + seed / TEAM_COUNT % 8);
        for (int season = 0; season < SEASONS; ++season) {
            // Integer division keeps a player two seasons with a team, then moves him seven on,
            // wrapping after 30. Seed 20 has teams 21, 21, 28, 28 and 5.
            const int32_t team_id = 1 + (seed + season / 2 * 7) % TEAM_COUNT;
            // Seasons 0 to 4 become 2022 to 2026, oldest first.
            const int16_t year = static_cast<int16_t>(SEASON - SEASONS + 1 + season);
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = year;
            line->team_id = team_id;
            line->league_id = 1;
            line->level_id = 1;
            line->split_id = 1;
            // Games run from 20 to 159 and the other figures follow from them. Seed 0 gives 20
            // games, 80 pa, 40 ab and 10 h; h stays below ab even at the fewest games, at most 10
            // + 29 against 40.
            line->g = static_cast<int16_t>(20 + seed % 140);
            line->pa = static_cast<int16_t>(line->g * 4);
            line->ab = static_cast<int16_t>(line->pa - 40);
            line->h = static_cast<int16_t>(line->ab / 4 + seed % 30);
            auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
            fielding->year = year;
            fielding->team_id = team_id;
            fielding->league_id = 1;
            fielding->level_id = 1;
            fielding->position = player->position;
            fielding->g = line->g;
            fielding->po = static_cast<int16_t>(line->g * 2);
            if (player->position == 1) {
                auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
                pitching->year = year;
                pitching->team_id = team_id;
                pitching->league_id = 1;
                pitching->level_id = 1;
                pitching->split_id = 1;
                pitching->g = static_cast<uint8_t>(10 + seed % 47);
                pitching->ip = static_cast<int16_t>(pitching->g * 4);
                pitching->er = static_cast<int16_t>(pitching->ip / 3);
                player->pitching_lines.add(std::move(pitching));
            }
            // Moved in only now, because the fielding line above still reads its games from the
            // batting line.
            player->batting_lines.add(std::move(line));
            player->fielding_lines.add(std::move(fielding));
        }
        // The same formula as the season loop with its last index, 4, so the current team matches
        // the 2026 lines.
        player->team_id = 1 + (seed + (SEASONS - 1) / 2 * 7) % TEAM_COUNT;
        player->league_id = 1;
        return player;
    }

    static std::unique_ptr<SCHEDULED_GAME> make_game(int number)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = 1;
        game->game_type = GT_REGULAR;
        game->home_team = 1 + number % TEAM_COUNT;
        // The offset from home to away runs from 1 to 29, so a team never meets itself. Game 0 is
        // team 1 against 2, game 30 is 1 against 3. Each round of thirty games has every team home
        // once and away once, and 81 rounds make 162 games a team.
        game->away_team = 1 + (number + 1 + number / TEAM_COUNT % (TEAM_COUNT - 1)) % TEAM_COUNT;
        game->year = SEASON;
        // Spreads the games evenly over months 4 to 9, 405 in each: game 0 falls in month 4, game
        // 2,429 in month 9. Days stop at 28, which every month has.
        game->month = static_cast<uint8_t>(4 + number * 6 / SCHEDULE_GAMES);
        game->day = static_cast<uint8_t>(1 + number % 28);
        game->played = 1;
        game->innings = static_cast<uint8_t>(number % 11 == 0 ? 10 : 9);
        game->runs0 = static_cast<uint8_t>(number % 7);
        game->runs1 = static_cast<uint8_t>(number % 5 + 1);
        return game;
    }
};

BENCH_LEAGUE &bench_league()
{
    // Built on the first call and then shared by both benches and all their arguments, so the
    // setup is paid once and outside the timed loops.
    static BENCH_LEAGUE league;
    return league;
}

// Batting average of a past season: the whole player table is walked.
void BM_TeamLeaderList(benchmark::State &state)
{
    BENCH_LEAGUE &league = bench_league();
    TEAM *team = league.database.get_team(7);
    PTRARRAY list;
    for (auto _ : state) {
        // SEASON - 1 is 2025, when team 7 had the 200 players whose seed leaves 29 on division by
        // 30. They have moved to team 14 since, so their current team does not show them.
        team->build_leader_list(&list, static_cast<int>(state.range(0)), 0, 0, SEASON - 1);
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["listed"] = list.count();
    state.counters["players_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * PLAYER_COUNT, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TeamLeaderList)->Arg(526)->Arg(634)->Arg(709)->Unit(benchmark::kMicrosecond);

void BM_TeamSplitRecord(benchmark::State &state)
{
    BENCH_LEAGUE &league = bench_league();
    const TEAM *team = league.database.get_team(7);
    TEAM_SEASON_RECORD record;
    for (auto _ : state) {
        team->compute_split_record(&record, GT_REGULAR, static_cast<int>(state.range(0)), 0, nullptr);
        benchmark::DoNotOptimize(record.w);
    }
    state.counters["games_counted"] = record.g;
    // The rate counts the whole schedule for each iteration, not just the 162 games that involve
    // the team.
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * SCHEDULE_GAMES, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TeamSplitRecord)->Arg(0)->Arg(4)->Arg(19)->Arg(21)->Unit(benchmark::kMicrosecond);

} // namespace
