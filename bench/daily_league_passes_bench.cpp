// daily_league_passes_bench.cpp - one day of the daily league chain for a
// world of 30 top teams, each with an affiliate in five minor leagues, 26
// players per team and a pool of free agents; a few players of every
// organization are on waivers. The computer managers are the stand-ins, so
// this measures what the chain itself walks: the standings, the waiver wire
// over every organization, the free-agent list twice per league, the staff
// lists and the random team orders.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/daily_league_passes.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Builds one fixed league world and times the daily chain over it. The PASSES_WORLD constructor
// makes the leagues first, then their teams and rostered players from the top level down, then the
// free agents and coaches, and it publishes its database through the global app_state. The
// benchmark builds that world once, outside the timed loop, so each iteration starts from the
// state the one before it left. An iteration runs the passes first and then the trades.
constexpr int TOP_TEAMS = 30;
constexpr int MINOR_LEVELS = 5;
constexpr int PLAYERS_PER_TEAM = 26;
constexpr int FREE_AGENTS = 1500;
constexpr int FREE_COACHES = 300;

class PASSES_WORLD {
public:
    PASSES_WORLD() : database("Bench.lg")
    {
        // The global points into this object, so the object must outlive whatever reads
        // app_state.database during the run.
        app_state.database = &database;
        database.world = std::make_unique<WORLD>(&database);
        WORLD &world = *database.world;
        world.current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        for (int level = 0; level <= MINOR_LEVELS; ++level) {
            auto league = std::make_unique<LEAGUE>();
            league->league_id = level + 1;
            league->league_level = static_cast<uint8_t>(LEAGUE_LEVEL_MAJOR + level);
            // Level 0 gets id 1 and no parent; levels 1 to 5 get ids 2 to 6 and name league 1 as
            // their parent.
            league->parent_league_id = level == 0 ? 0 : 1;
            league->league_state = LEAGUE_STATE_REGULAR_SEASON;
            league->season_year = 2031;
            league->trade_deadline_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(31));
            league->world = &world;
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            sub_league->divisions.add(std::make_unique<DIVISION>());
            league->sub_leagues.add(std::move(sub_league));
            world.leagues.add(std::move(league));
        }
        for (int level = 0; level <= MINOR_LEVELS; ++level) {
            LEAGUE *league = world.leagues.get(level);
            for (int t = 0; t < TOP_TEAMS; ++t) {
                auto team = std::make_unique<TEAM>("Bench", "BEN", "Nine");
                team->league_id = league->league_id;
                team->level = league->league_level;
                // The raw pointer is taken before the move, which leaves team null. The id is read
                // from it only after add_team, since the bench assigns none itself.
                TEAM *added = team.get();
                database.add_team(std::move(team));
                league->get_division(0, 0)->add_team_id(added->team_id);
                if (level > 0) {
                    // Relies on the top teams having been added first with ids 1 to 30. For level
                    // 2 and t = 4 the parent is team 5, and the new team goes into its affiliate
                    // slot 1.
                    TEAM *parent = database.get_team(t + 1);
                    added->parent_team_id = parent->team_id;
                    parent->affiliate_team_ids[level - 1] = added->team_id;
                }
                for (int p = 0; p < PLAYERS_PER_TEAM; ++p) {
                    auto player = std::make_unique<PLAYER>();
                    player->age = 25;
                    player->position = static_cast<uint8_t>(p % 9 + 1);
                    PLAYER *joined = player.get();
                    database.add_player(std::move(player));
                    // The second argument is the parent's id, t + 1, at every level, so a top team
                    // and its five affiliates share it.
                    joined->set_team(added->team_id, t + 1, league->league_id);
                    added->add_player(joined);
                    // One player a team, 180 in the whole world, starts on waivers with two days
                    // left.
                    if (p == 0) {
                        joined->is_on_waivers = 1;
                        joined->days_on_waivers_left = 2;
                    }
                }
            }
        }
        for (int p = 0; p < FREE_AGENTS; ++p) {
            auto player = std::make_unique<PLAYER>();
            player->age = 28;
            player->free_agent = 1;
            // Values run from 0 to 79 and repeat, so the list holds many ties.
            player->values.overall_value = static_cast<int16_t>(p % 80);
            database.add_player(std::move(player));
        }
        for (int c = 0; c < FREE_COACHES; ++c) {
            auto coach = std::make_unique<COACH>();
            coach->free_agent = 1;
            database.add_coach(std::move(coach));
        }
    }
    // Runs before the database member is destroyed, so the global never points at a dead database.
    ~PASSES_WORLD() { app_state.database = nullptr; }
    // A copy's destructor would clear the global while the first object still needed it.
    PASSES_WORLD(const PASSES_WORLD &) = delete;
    PASSES_WORLD &operator=(const PASSES_WORLD &) = delete;

    DATABASE database;
};

void BM_DailyLeaguePasses(benchmark::State &state)
{
    PASSES_WORLD bench;
    for (auto _ : state) {
        run_daily_league_passes(bench.database.world.get());
        run_daily_league_trades(bench.database.world.get());
    }
    // An item is one team: 30 x 6 = 180 an iteration.
    state.SetItemsProcessed(state.iterations() * TOP_TEAMS * (MINOR_LEVELS + 1));
}
BENCHMARK(BM_DailyLeaguePasses)->Unit(benchmark::kMillisecond);

} // namespace
