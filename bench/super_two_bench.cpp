// super_two_bench.cpp - asking whether each 40-man player of 30 teams is a
// super two, through the league's kept class and by the full walk each
// call; one pass asks all 1,200 once, the kept class built afresh per pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

constexpr int TEAM_COUNT = 30;
constexpr int FORTY_MAN = 40;
constexpr int MINOR_LEAGUERS_PER_TEAM = 110;   // the rest of an organization
constexpr int32_t SEASON = 2010;

// Builds the world both benchmarks question and keeps the ids of the 40-man players in
// forty_man_ids. While it lives, app_state.database points at its own database member.
class BENCH_LEAGUE {
public:
    BENCH_LEAGUE() : database("Bench.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(SEASON), CALENDAR_DAY(20));
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->season_year = SEASON;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->world = database.world.get();
        database.world->leagues.add(std::move(league));
        // A fixed start makes the players the same in every run, so timings and group sizes can be
        // compared between runs.
        uint32_t draw = 2024;
        for (int32_t t = 1; t <= TEAM_COUNT; ++t) {
            auto team = std::make_unique<TEAM>();
            team->league_id = 1;
            // The raw pointer is taken before the move empties the unique_ptr; the roster below is
            // filled through it.
            TEAM *added = team.get();
            database.add_team(std::move(team));
            for (int p = 0; p < FORTY_MAN + MINOR_LEAGUERS_PER_TEAM; ++p) {
                // The first 40 of a team's 150 players are the major leaguers, so p is also their
                // roster slot, 0 to 39.
                const bool major = p < FORTY_MAN;
                database.add_player(make_player(t, major, &draw));
                if (major) {
                    // make_player sets no id, so it is read back from the player just added, which
                    // must be the last of active_players.
                    added->roster_40_man[p] = database.active_players.back()->player_id;
                    forty_man_ids.push_back(added->roster_40_man[p]);
                }
            }
        }
        app_state.database = &database;
    }
    ~BENCH_LEAGUE() { app_state.database = nullptr; }
    // A copy's destructor would clear app_state.database while the first object still needs it.
    BENCH_LEAGUE(const BENCH_LEAGUE &) = delete;
    BENCH_LEAGUE &operator=(const BENCH_LEAGUE &) = delete;

    LEAGUE &league() const { return *database.world->get_league(1); }

    DATABASE database;
    std::vector<int32_t> forty_man_ids;

private:
    // Linear congruential step with unsigned wraparound; range must not be 0.
    static uint32_t next(uint32_t *draw, uint32_t range)
    {
        *draw = *draw * 1103515245u + 12345u;
        // Takes the upper 16 bits. From 2024 the first step leaves 131,874,305, whose upper half
        // is 2012, so range 10 gives 2: the first player's service years.
        return (*draw >> 16) % range;
    }

    // Major leaguers carry this season's line and days; everyone carries
    // three older seasons of lines, as the walk's line test sees them.
    static std::unique_ptr<PLAYER> make_player(int32_t team_id, bool major, uint32_t *draw)
    {
        auto player = std::make_unique<PLAYER>();
        player->team_id = team_id;
        player->league_id = 1;
        // Every call advances the shared draw, so adding, dropping or reordering calls changes all
        // players made afterwards. Service years run 0 to 9 for major leaguers, 0 to 3 for the
        // others.
        player->mlb_service_years = static_cast<uint8_t>(major ? next(draw, 10) : next(draw, 4));
        player->mlb_service_days = static_cast<int16_t>(next(draw, 172));
        // 20 to 171 days for a major leaguer; the others get 0 without using a draw.
        player->mlb_service_days_this_year = static_cast<int16_t>(major ? 20 + next(draw, 152) : 0);
        // Years 2007 to 2010: four lines for a major leaguer, three for the others, who skip 2010.
        for (int32_t year = SEASON - 3; year <= SEASON; ++year) {
            if (year == SEASON && !major)
                continue;
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = static_cast<int16_t>(year);
            line->team_id = team_id;
            line->league_id = major ? 1 : 2;
            line->split_id = 1;
            player->batting_lines.add(std::move(line));
        }
        return player;
    }
};

// Built at the first call and shared by both benchmarks, so neither times the building and both
// ask about the same players.
BENCH_LEAGUE &bench_league()
{
    static BENCH_LEAGUE league;
    return league;
}

void BM_SuperTwoKeptClass(benchmark::State &state)
{
    BENCH_LEAGUE &bench = bench_league();
    const LEAGUE &league = bench.league();
    int64_t in_group = 0;
    for (auto _ : state) {
        // Dropping the class inside the timed loop charges each pass with one rebuild, spread over
        // its 1,200 questions; without this only the first pass would pay for it.
        league.forget_super_two_class();
        for (int32_t id : bench.forty_man_ids)
            in_group += league.is_super_two(id, true) ? 1 : 0;
    }
    state.counters["questions_per_pass"] = static_cast<double>(bench.forty_man_ids.size());
    // Summed over all passes, then divided by them. Both benchmarks report this figure, so a
    // difference between them means the two methods disagree about some player.
    state.counters["group_per_pass"] = static_cast<double>(in_group) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SuperTwoKeptClass)->Unit(benchmark::kMillisecond);

// Puts the same ids and the same second argument to the walk, so the two times compare directly.
// Nothing needs forgetting between passes here.
void BM_SuperTwoWalkEachCall(benchmark::State &state)
{
    BENCH_LEAGUE &bench = bench_league();
    const LEAGUE &league = bench.league();
    int64_t in_group = 0;
    for (auto _ : state)
        for (int32_t id : bench.forty_man_ids)
            in_group += league.is_super_two_by_walk(id, true) ? 1 : 0;
    state.counters["questions_per_pass"] = static_cast<double>(bench.forty_man_ids.size());
    state.counters["group_per_pass"] = static_cast<double>(in_group) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SuperTwoWalkEachCall)->Unit(benchmark::kMillisecond);

} // namespace
