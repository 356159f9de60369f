// league_lists_bench.cpp - the league's season leader list over a
// 6,000-player database (players walked per second) and the choice of both
// All-Star rosters for a 30-team league.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_leader_lists.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "support/allocation_counter.h"

namespace {

// Times the season leader lists and the choice of the All-Star rosters on one league of 6,000
// made-up players. The benchmarks share a fixture that is built at the first call and puts its
// database in app_state. The list benchmarks refill one list in each pass, for a single league or
// for seventeen. The roster benchmark also reports how many allocations a call makes and how many
// players the first side holds.
constexpr int PLAYER_COUNT = 6000;
constexpr int TEAM_COUNT = 30;
constexpr int DIVISIONS_PER_SUB_LEAGUE = 3;
constexpr int SEASONS = 5;
constexpr int ACTIVE_ROSTER = 26;
constexpr int GAMES_PER_TEAM = 162;
constexpr int32_t SEASON = 2026;

// Two sub leagues of three five-team divisions; each player has five seasons
// of batting lines (every fifth player also pitching lines), the last one
// this season's, and the first 26 players of each team make its active
// roster.
class LISTS_LEAGUE {
public:
    LISTS_LEAGUE() : database("Lists.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(SEASON), CALENDAR_DAY(10));
        auto created = std::make_unique<LEAGUE>();
        // Taken before created is moved into the world's list, which empties the unique_ptr but
        // leaves the league where it is.
        league = created.get();
        league->league_id = 1;
        league->season_year = SEASON;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_schedule_games_per_team = GAMES_PER_TEAM;
        league->allstar_game = 1;
        league->world = database.world.get();
        for (int s = 0; s < 2; ++s) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            sub_league->sub_league_id = s;
            for (int d = 0; d < DIVISIONS_PER_SUB_LEAGUE; ++d) {
                auto division = std::make_unique<DIVISION>();
                division->division_id = d;
                // Fifteen teams a side over three divisions make five each. The 5 in the id below
                // is that same number written out, so a change of the team or division count must
                // change it too. The last id is 1 + 15 + 10 + 4 = 30.
                for (int t = 0; t < TEAM_COUNT / 2 / DIVISIONS_PER_SUB_LEAGUE; ++t)
                    division->add_team_id(1 + s * TEAM_COUNT / 2 + d * 5 + t);
                sub_league->divisions.add(std::move(division));
            }
            league->sub_leagues.add(std::move(sub_league));
        }
        database.world->leagues.add(std::move(created));
        for (int t = 0; t < TEAM_COUNT; ++t) {
            auto team = std::make_unique<TEAM>("Team", "TM", "Club");
            team->league_id = 1;
            // Must agree with the divisions above: indexes 0 to 14 are the teams 1 to 15, which
            // those of sub league 0 list.
            team->sub_league_id = t < TEAM_COUNT / 2 ? 0 : 1;
            team->g = GAMES_PER_TEAM / 2;
            database.add_team(std::move(team));
        }
        // The next free roster place of each team, by team id less one. Players come round the
        // teams in turn, 200 to each, and those after the 26th get no place.
        int on_roster[TEAM_COUNT] = {};
        for (int p = 0; p < PLAYER_COUNT; ++p) {
            std::unique_ptr<PLAYER> player = make_player(p);
            // Keeps hold of the player after the move. His player_id is read only once he has been
            // added, as make_player sets none.
            PLAYER *kept = player.get();
            database.add_player(std::move(player));
            const int team_index = kept->team_id - 1;
            if (on_roster[team_index] < ACTIVE_ROSTER)
                database.get_team(kept->team_id)->active_roster[on_roster[team_index]++] = kept->player_id;
        }
        app_state.database = &database;
        // Comes last, when the thirty regular teams have been added and app_state points at the
        // database, so the All-Star teams cannot take the ids 1 to 30 that the divisions list.
        league->create_allstar_teams();
    }
    ~LISTS_LEAGUE() { app_state.database = nullptr; }
    // The world, the league and app_state hold addresses within this object, so a copy would share
    // them with the first one.
    LISTS_LEAGUE(const LISTS_LEAGUE &) = delete;
    LISTS_LEAGUE &operator=(const LISTS_LEAGUE &) = delete;

    DATABASE database;
    LEAGUE *league = nullptr;

private:
    static std::unique_ptr<PLAYER> make_player(int seed)
    {
        auto player = std::make_unique<PLAYER>();
        const bool pitches = seed % 5 == 0;
        // Five seeds in a row make one pitcher and four fielders of the same position: 40 pitches,
        // and 41 to 44 have 8 % 9 = 8 and so position 10. Seed 46 starts again at 2.
        player->position = pitches ? 1 : static_cast<uint8_t>(2 + seed / 5 % 9);
        // An even seed gives a pitcher role 11 and the higher stamina, an odd one role 12; the
        // games started below follow the same split.
        player->role = pitches ? static_cast<uint8_t>(seed % 2 == 0 ? 11 : 12) : 0;
        player->pitching_ratings.misc.stamina = static_cast<uint8_t>(seed % 2 == 0 ? 150 : 60);
        player->team_id = 1 + seed % TEAM_COUNT;
        player->league_id = 1;
        for (int season = 0; season < SEASONS; ++season) {
            // Gives 2022 to 2026. The last has to be SEASON, or the lists of the current season
            // would find no lines.
            const int16_t year = static_cast<int16_t>(SEASON - SEASONS + 1 + season);
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = year;
            line->team_id = player->team_id;
            line->league_id = 1;
            line->level_id = 1;
            line->split_id = 1;
            // The figures depend on the seed alone, so a player's five seasons are alike but for
            // the year. Seed 29 has 49 games, 196 pa, 176 ab and 44 + 29 = 73 hits, an average of
            // .415, the highest there is; the lowest is .250.
            line->g = static_cast<int16_t>(20 + seed % 60);
            line->pa = static_cast<int16_t>(line->g * 4);
            line->ab = static_cast<int16_t>(line->pa - 20);
            line->h = static_cast<int16_t>(line->ab / 4 + seed % 30);
            line->hr = static_cast<uint8_t>(seed % 25);
            line->rbi = static_cast<int16_t>(seed % 80);
            player->batting_lines.add(std::move(line));
            if (pitches) {
                auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
                pitching->year = year;
                pitching->team_id = player->team_id;
                pitching->league_id = 1;
                pitching->level_id = 1;
                pitching->split_id = 1;
                pitching->g = static_cast<int8_t>(10 + seed % 20);
                // Role 11 starts all its games and role 12 none: seed 10 has g and gs 20, ip 100
                // and er 33, while seed 5 has g 15, gs 0, ip 75 and er 25.
                pitching->gs = static_cast<int8_t>(seed % 2 == 0 ? pitching->g : 0);
                pitching->ip = static_cast<int16_t>(pitching->g * 5);
                pitching->er = static_cast<int16_t>(pitching->ip / 3);
                pitching->w = static_cast<int8_t>(seed % 12);
                player->pitching_lines.add(std::move(pitching));
            }
        }
        return player;
    }
};

LISTS_LEAGUE &lists_league()
{
    static LISTS_LEAGUE league;
    return league;
}

// Average, home runs and ERA of the current season over every active player.
void BM_LeagueLeaderList(benchmark::State &state)
{
    LISTS_LEAGUE &fixture = lists_league();
    PTRARRAY list;
    for (auto _ : state) {
        fixture.league->build_leader_list(&list, static_cast<int>(state.range(0)), LEAGUE_LIST_ALL_SUB_LEAGUES, 0, 0,
                                          0, false, 1);
        benchmark::DoNotOptimize(list.count());
    }
    // The length of the last list built, while the rate below counts all 6,000 players for each
    // call however few are listed.
    state.counters["listed"] = list.count();
    state.counters["players_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * PLAYER_COUNT, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LeagueLeaderList)->Arg(526)->Arg(511)->Arg(634)->Unit(benchmark::kMicrosecond);

// The weekly columns' average list of seventeen leagues (the fixture's and
// sixteen with no players), each list walking the active players (0) or
// every list taking its candidates from one held walk (1).
void BM_SeventeenLeaguesSeasonLists(benchmark::State &state)
{
    LISTS_LEAGUE &fixture = lists_league();
    // These leagues only point at the fixture's world and are not added to it, so the other
    // benchmarks do not see them and they go when this function ends. No player carries the ids 2
    // to 17.
    std::vector<std::unique_ptr<LEAGUE>> others;
    for (int32_t id = 2; id <= 17; ++id) {
        auto other = std::make_unique<LEAGUE>();
        other->league_id = id;
        other->season_year = SEASON;
        other->rules_schedule_games_per_team = GAMES_PER_TEAM;
        other->world = fixture.database.world.get();
        others.push_back(std::move(other));
    }
    const bool held = state.range(0) != 0;
    PTRARRAY list;
    int64_t listed = 0;
    for (auto _ : state) {
        // Made anew in each pass, so the walk it holds is timed along with the lists. No list call
        // is handed it: it works by being alive while they run, and so must be made before the
        // first and last beyond the seventeenth.
        std::optional<SEASON_CANDIDATES_SCOPE> candidates;
        if (held)
            candidates.emplace(fixture.database);
        fixture.league->build_leader_list(&list, 526, LEAGUE_LIST_ALL_SUB_LEAGUES, 0, 0, 0, false, 1);
        // Read before the other leagues are given the same list, after which its count would no
        // longer be the fixture's.
        listed = list.count();
        for (const auto &other : others)
            other->build_leader_list(&list, 526, LEAGUE_LIST_ALL_SUB_LEAGUES, 0, 0, 0, false, 1);
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_SeventeenLeaguesSeasonLists)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Both sides: 390 candidates each, scored, ranked and picked, then the
// depth charts, lineups and staff of the two teams.
void BM_SelectAllStarTeams(benchmark::State &state)
{
    LISTS_LEAGUE &fixture = lists_league();
    // Read after the fixture exists, so that building its 6,000 players does not count towards the
    // calls.
    const int64_t before = allocations_so_far();
    for (auto _ : state)
        fixture.league->select_allstar_teams(false);
    state.counters["allocations_per_call"] =
        static_cast<double>(allocations_so_far() - before) / static_cast<double>(state.iterations());
    const TEAM *side = fixture.database.get_team(fixture.league->allstar_team_id0);
    // Counts the filled places of the first side only, 0 being an empty one, as a check that the
    // calls did choose a team.
    int selected = 0;
    for (int32_t id : side->active_roster)
        selected += id != 0 ? 1 : 0;
    state.counters["selected"] = selected;
}
BENCHMARK(BM_SelectAllStarTeams)->Unit(benchmark::kMicrosecond);

} // namespace
