// retirement_bench.cpp - the 1 January retirements of players and staff in
// a league of standard size: the season benches' thirty organisations, each
// with an affiliate at the five minor levels (180 teams with their staff),
// a thousand free agents and two thousand hidden amateurs in the nations'
// pools, every player with a line of the season just ended.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "farm_levels.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/world/nation.h"
#include "scratch_home.h"
#include "season_league.h"

namespace {

// Builds a league with farm teams, free agents and hidden amateurs, moves it to the January after
// its season and times the two retirement calls. The fixture's constructor does the preparing in a
// fixed order: people first, then experience and season lines, then the date and league states.
// Each iteration gets its own fixture, since retiring changes the players that the next run would
// measure.
constexpr int FREE_AGENTS = 1000;
constexpr int HIDDEN_PLAYERS = 2000;

void add_season_line(PLAYER *player, int32_t year)
{
    // A player without a team, or whose team isn't found, gets a line with team 0 in the main
    // league at the major level.
    const TEAM *team = player->team_id ? app_state.database->get_team(player->team_id) : nullptr;
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = static_cast<int16_t>(year);
    line->league_id = team ? team->league_id : SEASON_LEAGUE::LEAGUE_ID;
    line->team_id = team ? team->team_id : 0;
    line->level_id = team ? team->level : LEAGUE_LEVEL_MAJOR;
    line->split_id = 1;
    line->g = 100;
    line->ab = 350;
    // Gives 70 to 109 hits in 350 at-bats, an average of .200 to .311; player 45 gets 75.
    line->h = static_cast<int16_t>(70 + player->player_id % 40);
    // A pitcher gets both lines. The pitching line copies its year, league, team and level from
    // the batting line, so it must be filled before that line is moved away at the end.
    if (player->position == POSITION_PITCHER) {
        auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
        pitching->year = line->year;
        pitching->league_id = line->league_id;
        pitching->team_id = line->team_id;
        pitching->level_id = line->level_id;
        pitching->split_id = 1;
        pitching->g = 30;
        // Odd ids start 25 of their 30 games, even ids none, so the league has both starters and
        // relievers.
        pitching->gs = static_cast<int16_t>(player->player_id % 2 ? 25 : 0);
        player->pitching_lines.add(std::move(pitching));
    }
    player->batting_lines.add(std::move(line));
}

class RETIREMENT_LEAGUE {
public:
    // The comma expression runs use_scratch_home() before the league member is constructed; its
    // value is the shape. A call in the constructor's body would come too late.
    RETIREMENT_LEAGUE() : league((use_scratch_home(), SEASON_LEAGUE_SHAPE{.seed = 3107}), "Retirements.lg")
    {
        for (uint8_t level = LEAGUE_LEVEL_TRIPLE_A; level <= LEAGUE_LEVEL_ROOKIE; ++level)
            add_farm_level(league, level);
        DATABASE &database = league.database;
        for (int i = 0; i < FREE_AGENTS; ++i) {
            std::unique_ptr<PLAYER> created =
                create_player(0, &database, CREATED_PRO, &league.league(), nullptr, false, false, false, false);
            // A player who can't be created is skipped, so FREE_AGENTS is an upper limit.
            if (!created)
                continue;
            created->free_agent = 1;
            database.add_player(std::move(created));
        }
        WORLD &world = league.world();
        for (int i = 0; i < HIDDEN_PLAYERS; ++i) {
            // Deals the amateurs out to the nations in turn. The world must hold at least one
            // nation, or the remainder would divide by zero.
            NATION *nation = world.get_nation_at(i % world.nations.count());
            if (!nation)
                continue;
            nation->add_new_pool_player(&database);
            // The pool's last id, read right after the add, is taken as the new player's. He is
            // then hidden and aged 16 to 23.
            if (PLAYER *player = database.get_player(nation->amateur_pool.back())) {
                player->hidden = 1;
                player->age = static_cast<int16_t>(16 + i % 8);
            }
        }
        const int32_t season = league.league().season_year;
        for (int32_t i = 0; i < database.players_by_id.count(); ++i)
            if (PLAYER *player = database.players_by_id.get(i); player && !player->hidden) {
                // Age 30 gives 9 years of experience and age 23 gives 2; anyone of 22 or younger
                // gets 1. Hidden amateurs are passed over and get no season line.
                player->experience = static_cast<int16_t>(player->age > 22 ? player->age - 21 : 1);
                add_season_line(player, season);
            }
        // The season's year was read before this step, so the lines written above belong to the
        // year before the new date.
        world.current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(season + 1), CALENDAR_DAY(1));
        for (int32_t i = 0; i < world.leagues.count(); ++i)
            world.leagues.get(i)->league_state = LEAGUE_STATE_OFFSEASON;
    }

    SEASON_LEAGUE league;
};

int count_retired(const DATABASE &database)
{
    int count = 0;
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        const PLAYER *player = database.players_by_id.get(i);
        count += player && player->retired ? 1 : 0;
    }
    return count;
}

// The retirements change the league: each run builds it afresh, untimed.
void BM_YearlyRetirements(benchmark::State &state)
{
    for (auto _ : state) {
        // Building, counting and destroying the league happen with the timer paused; only the two
        // retirement calls are measured.
        state.PauseTiming();
        auto bench = std::make_unique<RETIREMENT_LEAGUE>();
        DATABASE &database = bench->league.database;
        state.counters["teams"] = database.teams.count();
        state.counters["players"] = static_cast<double>(database.active_players.size());
        state.counters["coaches"] = database.coaches.count();
        state.ResumeTiming();

        database.world->retire_players(0);
        database.world->retire_coaches(0);

        state.PauseTiming();
        // Counters are overwritten by each iteration, so the printed figures are those of the last
        // one.
        state.counters["retired"] = count_retired(database);
        bench.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_YearlyRetirements)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
