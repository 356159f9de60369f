// front_office_bench.cpp - the computer general manager's hot paths on a
// built league: the season benches' league of thirty teams, each the top of
// an organisation with one affiliate at each of the five minor levels
// (filled as a new league fills its teams), and a thousand free agents;
// about 6,000 players. Measured: whether a candidate would make a team's
// projected active roster (each candidate of a pass after the first), the
// evaluator's view of one whole organisation (computed afresh, and as the
// kept copies), the roster strength of every team, the choice of an
// organisation's active roster and affiliate rosters (also with the caches
// cold, as are the waivers' judgements of every team), every organisation's
// roster listed, the daily roster work of every organisation on a quiet day
// and on a day of full review, the trim of every organisation, and the
// players' daily status and morale passes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "ai/drafts/computer_pick.h"
#include "ai/drafts/pool.h"
#include "ai/drafts/rule5.h"
#include "ai/front_office.h"
#include "ai/organization/affiliates.h"
#include "ai/players/daily_status.h"
#include "ai/players/morale.h"
#include "ai/roster/active_roster.h"
#include "ai/roster/gm_view.h"
#include "ai/roster/manage_roster.h"
#include "ai/roster/projection.h"
#include "ai/roster/selection.h"
#include "ai/roster/strength.h"
#include "ai/roster/trim.h"
#include "ai/signings/free_agent_market.h"
#include "ai/signings/market_choice.h"
#include "ai/signings/signings.h"
#include "ai/signings/waivers.h"
#include "ai/trades/evaluate.h"
#include "ai/trades/search.h"
#include "ai/trades/strategies.h"
#include "engine/engine_link.h"
#include "model/links/league_passes.h"
#include "model/links/trade.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/coach_creation.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/team_position_queries.h"
#include "cache_sweep.h"
#include "farm_levels.h"
#include "scratch_home.h"
#include "season_league.h"

namespace {

constexpr int FREE_AGENTS = 1000;

class FRONT_OFFICE_LEAGUE {
public:
    FRONT_OFFICE_LEAGUE() : league((prepare(), SEASON_LEAGUE_SHAPE{.seed = 2109}), "FrontOffice.lg")
    {
        for (uint8_t level = LEAGUE_LEVEL_TRIPLE_A; level <= LEAGUE_LEVEL_ROOKIE; ++level)
            add_farm_level(league, level);
        sign_farm_players_to_minor_contracts(league);
        for (int i = 0; i < FREE_AGENTS; ++i) {
            std::unique_ptr<PLAYER> created =
                create_player(0, &league.database, CREATED_PRO, &league.league(), nullptr, false, false, false, false);
            if (!created)
                continue;
            PLAYER *player = created.get();
            league.database.add_player(std::move(created));
            player->free_agent = 1;
            free_agents.push_back(player);
        }
        std::printf("front office league: %d teams, %zu players, %zu free agents\n", league.database.teams.count(),
                    league.database.active_players.size(), free_agents.size());
    }

    TEAM *top_team(int index) { return league.database.get_team(league.team_ids[index]); }

    SEASON_LEAGUE league;
    std::vector<PLAYER *> free_agents;

private:
    static void prepare()
    {
        use_scratch_home();
        install_game_engine();
        install_front_office();
    }

};

FRONT_OFFICE_LEAGUE &bench_league()
{
    static FRONT_OFFICE_LEAGUE built;
    return built;
}

// The signing passes ask for one candidate after another; the first of a
// pass sorts the organisation, the others are merged into it.
void BM_WouldMakeActiveRosterPerCandidate(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    TEAM *team = bench.top_team(0);
    would_make_active_roster(team, bench.free_agents[0], true, false);
    size_t next = 1;
    int64_t wanted = 0;
    for (auto _ : state) {
        PLAYER *candidate = bench.free_agents[next];
        next = next + 1 < bench.free_agents.size() ? next + 1 : 1;
        wanted += would_make_active_roster(team, candidate, true, false) ? 1 : 0;
    }
    state.counters["wanted_share"] = benchmark::Counter(static_cast<double>(wanted) / state.iterations());
    state.counters["organization"] = team->players.count();
}
BENCHMARK(BM_WouldMakeActiveRosterPerCandidate)->Unit(benchmark::kMicrosecond);

// An organisation's players as entries of its projection pool, with the
// values its evaluator sees.
std::vector<SELECTION_ENTRY> projection_entries(TEAM *team)
{
    team->get_organization_roster();
    compute_values_seen_by(get_team_evaluator_id(*team), nullptr, team);
    const SELECTION_CONTEXT context(*team);
    std::vector<SELECTION_ENTRY> entries;
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i))
            entries.push_back(context.make_entry(*player, PROJECTED_ROSTER_SELECTION));
    return entries;
}

// The pool emptied, given the entries in their order and sorted in its four
// orders, as each sort the benches time.
void sort_pool_of(SELECTION_POOL *pool, const std::vector<SELECTION_ENTRY> &entries)
{
    pool->clear();
    for (const SELECTION_ENTRY &entry : entries)
        pool->add(entry);
    pool->sort();
    benchmark::DoNotOptimize(pool->order(SELECTION_POOL::BY_GENERAL).data());
}

// A projection pool of one organisation made and sorted in its four orders,
// as each team's first waiver judgement of a day does: the organisation's
// players with the values its evaluator sees.
void BM_SortOrganizationPool(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const std::vector<SELECTION_ENTRY> entries = projection_entries(bench.top_team(1));
    SELECTION_POOL pool;
    for (auto _ : state)
        sort_pool_of(&pool, entries);
    state.counters["organization"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_SortOrganizationPool)->Unit(benchmark::kMicrosecond);

// The same for every organisation in turn, each pool from its own players,
// as the day's first waiver judgements sort them: no pool is still in the
// cache from its last sort.
void BM_SortOrganizationPoolsAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    std::vector<std::vector<SELECTION_ENTRY>> pools(static_cast<size_t>(teams));
    for (int t = 0; t < teams; ++t)
        pools[static_cast<size_t>(t)] = projection_entries(bench.top_team(t));
    SELECTION_POOL pool;
    for (auto _ : state)
        for (const std::vector<SELECTION_ENTRY> &entries : pools)
            sort_pool_of(&pool, entries);
    state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_SortOrganizationPoolsAllTeams)->Unit(benchmark::kMicrosecond);

// Pools of the sizes the signing pass sorts, from a team's projection (~30)
// through a minor-league ranking (~150) to a market (~600), entries in the
// order of their adds with value-like keys and ids, sorted in the four
// orders from scratch.
void BM_SortPoolOfSize(benchmark::State &state)
{
    const auto size = static_cast<size_t>(state.range(0));
    std::vector<SELECTION_ENTRY> entries(size);
    uint32_t seed = 1901;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (SELECTION_ENTRY &entry : entries) {
        entry.player_id = static_cast<int32_t>(next() % 40000);
        entry.general_key = static_cast<int16_t>(next() % 1500);
        entry.pitching_key = static_cast<int16_t>(next() % 1500);
        entry.vs_left_key = static_cast<int16_t>(next() % 1500);
        entry.hitting_key = static_cast<int16_t>(next() % 1500);
    }
    SELECTION_POOL pool;
    for (auto _ : state)
        sort_pool_of(&pool, entries);
}
BENCHMARK(BM_SortPoolOfSize)->Arg(30)->Arg(90)->Arg(100)->Arg(160)->Arg(250)->Arg(600)->Unit(benchmark::kMicrosecond);

// A signing team's choice over a day's market of 480 free agents, as the
// in-season signings make it: the team's own 45 players sorted into a pool,
// then the run over them and the market's candidates its passes reach (arg
// 0: how many in a thousand the candidate test turns down).
void BM_SigningChoiceFromAMarket(benchmark::State &state)
{
    constexpr size_t MARKET = 480;
    constexpr size_t OWN = 45;
    const auto dropped_per_mille = static_cast<uint32_t>(state.range(0));
    uint32_t seed = 1907;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    std::vector<std::unique_ptr<PLAYER>> players;
    const auto any_entry = [&] {
        players.push_back(std::make_unique<PLAYER>());
        PLAYER &player = *players.back();
        player.player_id = static_cast<int32_t>(players.size());
        SELECTION_ENTRY entry;
        entry.player = &player;
        entry.player_id = player.player_id;
        entry.is_pitcher = next() % 2 == 0;
        entry.slot = entry.is_pitcher ? SLOT_PITCHER : static_cast<int32_t>(2 + next() % 8);
        entry.starter_grade = static_cast<int8_t>(next() % 5);
        entry.general_key = static_cast<int16_t>(next() % 1500);
        entry.pitching_key = static_cast<int16_t>(entry.is_pitcher ? next() % 1500 : next() % 100);
        entry.vs_left_key = static_cast<int16_t>(next() % 1500);
        entry.hitting_key = static_cast<int16_t>(next() % 1500);
        for (int position = SLOT_CATCHER; position <= SLOT_RIGHT_FIELD; ++position)
            entry.defense[position] = static_cast<int16_t>(next() % 200);
        return entry;
    };
    std::vector<SELECTION_ENTRY> market_entries(MARKET);
    for (SELECTION_ENTRY &entry : market_entries)
        entry = any_entry();
    SELECTION_POOL market;
    sort_pool_of(&market, market_entries);
    std::vector<SELECTION_ENTRY> own(OWN);
    for (SELECTION_ENTRY &entry : own)
        entry = any_entry();
    std::vector<uint8_t> keep(players.size() + 1);
    for (uint8_t &mark : keep)
        mark = next() % 1000 < dropped_per_mille ? 0 : 1;
    const TEAM team;   // no league: nobody is foreign
    const SELECTION_CONTEXT context(team);
    const ROSTER_TEMPLATE roster_template = make_roster_template(ROSTER_TEMPLATE_SETTINGS{});
    SIGNING_SCRATCH scratch;
    size_t chosen = 0;
    for (auto _ : state) {
        sort_pool_of(&scratch.pool, own);
        chosen += choose_over_market(scratch, market, context, roster_template, FREE_AGENT_SELECTION,
                                     [&](PLAYER &player) { return keep[static_cast<size_t>(player.player_id)] != 0; })
                      .size();
    }
    benchmark::DoNotOptimize(chosen);
}
BENCHMARK(BM_SigningChoiceFromAMarket)->Arg(0)->Arg(5)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

// Every organisation's selection entries made, as the waiver claims and the
// roster choices make them for every player many times a day: each pitcher's
// entry asks for his starter grade in the team's league.
void BM_MakeSelectionEntriesAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    std::vector<SELECTION_CONTEXT> contexts;
    for (int i = 0; i < teams; ++i) {
        TEAM *team = bench.top_team(i);
        team->get_organization_roster();
        compute_values_seen_by(get_team_evaluator_id(*team), nullptr, team);
        contexts.emplace_back(*team);
    }
    int64_t made = 0;
    for (auto _ : state)
        for (int i = 0; i < teams; ++i) {
            TEAM *team = bench.top_team(i);
            for (int32_t p = 0; p < team->players.count(); ++p)
                if (PLAYER *player = team->players.get_as<PLAYER>(p)) {
                    benchmark::DoNotOptimize(contexts[i].make_entry(*player, PROJECTED_ROSTER_SELECTION));
                    ++made;
                }
        }
    state.SetItemsProcessed(made);
}
BENCHMARK(BM_MakeSelectionEntriesAllTeams)->Unit(benchmark::kMicrosecond);

// Every player's starter grade in his own league and his potential one. Here
// every player's ratings are in cache; in a year most asks first miss on the
// player's two lines of ratings, which this does not show.
void BM_StarterGradesAllPlayers(benchmark::State &state)
{
    const std::vector<PLAYER *> &players = bench_league().league.database.active_players;
    int64_t graded = 0;
    for (auto _ : state)
        for (const PLAYER *player : players) {
            benchmark::DoNotOptimize(player->get_starting_pitcher_grade(player->league_id, false)
                                     + player->get_starting_pitcher_grade(0, true));
            graded += 2;
        }
    state.SetItemsProcessed(graded);
}
BENCHMARK(BM_StarterGradesAllPlayers)->Unit(benchmark::kMicrosecond);

enum class VIEWS { AFRESH, KEPT, AFRESH_OWN_HELD };

void values_seen_by_organization(benchmark::State &state, VIEWS views)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    TEAM *team = bench.top_team(1);
    team->get_organization_roster();
    const int32_t evaluator_id = get_team_evaluator_id(*team);
    if (views == VIEWS::AFRESH_OWN_HELD)
        for (int32_t i = 0; i < team->players.count(); ++i)
            team->players.get_as<PLAYER>(i)->update_values();
    for (auto _ : state) {
        for (int32_t i = 0; i < team->players.count(); ++i) {
            PLAYER *player = team->players.get_as<PLAYER>(i);
            if (views == VIEWS::AFRESH) {
                player->mark_values_changed();
            } else if (views == VIEWS::AFRESH_OWN_HELD) {
                // Only the evaluator's views are forgotten: his own block,
                // valued by the day's upkeep, still holds.
                player->gm_values_seen.is_valid = false;
                for (PLAYER::KEPT_VIEW &kept : player->gm_views_kept)
                    kept.seen.is_valid = false;
            }
        }
        compute_values_seen_by(evaluator_id, nullptr, team);
    }
    state.SetItemsProcessed(state.iterations() * team->players.count());
    state.counters["organization"] = team->players.count();
}

void BM_ComputeValuesSeenByOrganization(benchmark::State &state)
{
    values_seen_by_organization(state, VIEWS::AFRESH);
}
BENCHMARK(BM_ComputeValuesSeenByOrganization)->Unit(benchmark::kMicrosecond);

// Every view computed again while each player's own block holds: the views
// a day's change of a player leaves to be made after the upkeep valued him.
void BM_ComputeValuesSeenByOrganizationOwnHeld(benchmark::State &state)
{
    values_seen_by_organization(state, VIEWS::AFRESH_OWN_HELD);
}
BENCHMARK(BM_ComputeValuesSeenByOrganizationOwnHeld)->Unit(benchmark::kMicrosecond);

void BM_ComputeValuesSeenByOrganizationKept(benchmark::State &state)
{
    values_seen_by_organization(state, VIEWS::KEPT);
}
BENCHMARK(BM_ComputeValuesSeenByOrganizationKept)->Unit(benchmark::kMicrosecond);

// Every organisation's kept views in turn, from memory as a day's walks
// find them: a buffer larger than the caches is swept (not timed) before
// each round, as the day's other passes push the players out.
void BM_ComputeValuesSeenByAllOrganizationsKeptCold(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    int64_t players = 0;
    for (int t = 0; t < teams; ++t) {
        TEAM *team = bench.top_team(t);
        team->get_organization_roster();
        compute_values_seen_by(get_team_evaluator_id(*team), nullptr, team);
        players += team->players.count();
    }
    std::vector<uint64_t> sweep(size_t{64} << 17);   // 64 MB
    for (auto _ : state) {
        state.PauseTiming();
        for (uint64_t &word : sweep)
            word += 1;
        benchmark::ClobberMemory();
        state.ResumeTiming();
        for (int t = 0; t < teams; ++t) {
            TEAM *team = bench.top_team(t);
            compute_values_seen_by(get_team_evaluator_id(*team), nullptr, team);
        }
    }
    state.SetItemsProcessed(state.iterations() * players);
}
BENCHMARK(BM_ComputeValuesSeenByAllOrganizationsKeptCold)->Unit(benchmark::kMicrosecond);

// The organisation's own blocks valued again with nothing changed (as the
// trade search's roster grades and the league averages ask, several times a
// day), then judged by its evaluator: his kept views stand, since only a
// change of a block moves its revision.
void BM_ComputeValuesSeenByOrganizationAfterOwnValuations(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    TEAM *team = bench.top_team(1);
    team->get_organization_roster();
    const int32_t evaluator_id = get_team_evaluator_id(*team);
    for (auto _ : state) {
        for (int32_t i = 0; i < team->players.count(); ++i)
            team->players.get_as<PLAYER>(i)->compute_values();
        compute_values_seen_by(evaluator_id, nullptr, team);
    }
    state.SetItemsProcessed(state.iterations() * team->players.count());
    state.counters["organization"] = team->players.count();
}
BENCHMARK(BM_ComputeValuesSeenByOrganizationAfterOwnValuations)->Unit(benchmark::kMicrosecond);

// The organisation judged by its own evaluator and another in turn, as the
// day's passes do (an affiliate's general manager, the trade search, the
// waiver claims): nothing changes between the turns, so each evaluator's
// kept view stands in for a computation.
void BM_ComputeValuesSeenByOrganizationTwoEvaluators(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    TEAM *team = bench.top_team(1);
    team->get_organization_roster();
    const int32_t own = get_team_evaluator_id(*team);
    const int32_t other = get_team_evaluator_id(*bench.top_team(2));
    for (auto _ : state) {
        compute_values_seen_by(own, nullptr, team);
        compute_values_seen_by(other, nullptr, team);
    }
    state.SetItemsProcessed(state.iterations() * 2 * team->players.count());
    state.counters["evaluators differ"] = own != other ? 1 : 0;
}
BENCHMARK(BM_ComputeValuesSeenByOrganizationTwoEvaluators)->Unit(benchmark::kMicrosecond);

// The main league's pitching averages moved, as the league averages find
// them on many days: every player they valued is marked changed, though a
// hitter's view reads none of them. Then the organisation judged.
void BM_ComputeValuesSeenByOrganizationAfterLeagueAverages(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    TEAM *team = bench.top_team(1);
    team->get_organization_roster();
    const int32_t evaluator_id = get_team_evaluator_id(*team);
    LEAGUE *main_league = get_loaded_main_league();
    if (!main_league) {
        state.SkipWithError("no main league");
        return;
    }
    const int32_t stuff = main_league->avg_rating_stuff;
    int pitchers = 0;
    for (int32_t i = 0; i < team->players.count(); ++i)
        pitchers += team->players.get_as<PLAYER>(i)->position == POSITION_PITCHER;
    int turn = 0;
    for (auto _ : state) {
        main_league->avg_rating_stuff = stuff + (++turn % 2);
        for (int32_t i = 0; i < team->players.count(); ++i)
            team->players.get_as<PLAYER>(i)->mark_values_changed();
        compute_values_seen_by(evaluator_id, nullptr, team);
    }
    main_league->avg_rating_stuff = stuff;
    state.SetItemsProcessed(state.iterations() * team->players.count());
    state.counters["organization"] = team->players.count();
    state.counters["pitchers"] = pitchers;
}
BENCHMARK(BM_ComputeValuesSeenByOrganizationAfterLeagueAverages)->Unit(benchmark::kMicrosecond);

// The organisation judged by the evaluators of six teams in turn, as a
// day's trade searches and claims judge a player: nothing changes between
// the turns.
void BM_ComputeValuesSeenByOrganizationSixEvaluators(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    TEAM *team = bench.top_team(1);
    team->get_organization_roster();
    int32_t evaluators[6] = {};
    for (int t = 0; t < 6; ++t)
        evaluators[t] = get_team_evaluator_id(*bench.top_team(1 + t));
    for (auto _ : state)
        for (const int32_t evaluator_id : evaluators)
            compute_values_seen_by(evaluator_id, nullptr, team);
    state.SetItemsProcessed(state.iterations() * 6 * team->players.count());
}
BENCHMARK(BM_ComputeValuesSeenByOrganizationSixEvaluators)->Unit(benchmark::kMicrosecond);

// Every organisation's roster listed, as the daily passes ask for it many
// times a day: the list is only resolved ids, so it costs a pass over the
// roster slots and no write to a player.
void BM_OrganizationRosterAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    int64_t listed = 0;
    for (auto _ : state)
        for (int i = 0; i < teams; ++i) {
            TEAM *team = bench.top_team(i);
            team->get_organization_roster();
            listed += team->players.count();
        }
    state.SetItemsProcessed(listed);
}
BENCHMARK(BM_OrganizationRosterAllTeams)->Unit(benchmark::kMicrosecond);

// The list getters a day's roster passes ask of every top team: each walks
// 200-slot lists that are mostly free slots.
void BM_RosterGettersAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    int64_t listed = 0;
    for (auto _ : state)
        for (int i = 0; i < teams; ++i) {
            TEAM *team = bench.top_team(i);
            team->get_roster();
            listed += team->players.count();
            team->get_active_roster(false);
            listed += team->players.count();
            team->get_reserve_roster();
            listed += team->players.count();
        }
    state.SetItemsProcessed(listed);
}
BENCHMARK(BM_RosterGettersAllTeams)->Unit(benchmark::kMicrosecond);

void BM_ComputeRosterStrengthAllTeams(benchmark::State &state)
{
    DATABASE &database = bench_league().league.database;
    const int32_t teams = database.teams.count();
    for (auto _ : state)
        for (int32_t id = 1; id <= teams; ++id)
            if (TEAM *team = database.get_team(id))
                benchmark::DoNotOptimize(compute_roster_strength(team));
    state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_ComputeRosterStrengthAllTeams)->Unit(benchmark::kMillisecond);

// The daily roster choice of an organisation: its active roster with its
// call-ups and 40-man roster, then the rest spread over its five
// affiliates; per organisation, and for all thirty.
void choose_organization_rosters(TEAM *team)
{
    team->get_organization_roster();
    compute_values_seen_by(get_team_evaluator_id(*team), nullptr, team);
    build_active_roster(team, false);
}

void BM_ChooseOrganizationRosters(benchmark::State &state)
{
    TEAM *team = bench_league().top_team(2);
    for (auto _ : state)
        choose_organization_rosters(team);
    state.counters["organization"] = team->players.count();
}
BENCHMARK(BM_ChooseOrganizationRosters)->Unit(benchmark::kMicrosecond);

void BM_ChooseOrganizationRostersAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    for (auto _ : state)
        for (int i = 0; i < teams; ++i)
            choose_organization_rosters(bench.top_team(i));
    state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_ChooseOrganizationRostersAllTeams)->Unit(benchmark::kMillisecond);

// The cold benches below sweep every player's lines out of the caches, as
// the day's other passes leave them before the roster work reaches an
// organisation: the walks over its players then wait on memory unless they
// ask for their fields ahead.

void BM_ChooseOrganizationRostersAllTeamsCold(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    for (auto _ : state) {
        state.PauseTiming();
        sweep_caches();
        state.ResumeTiming();
        for (int i = 0; i < teams; ++i)
            choose_organization_rosters(bench.top_team(i));
    }
    state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_ChooseOrganizationRostersAllTeamsCold)->Unit(benchmark::kMillisecond);

// The waivers' judgement of one candidate by every organisation, each
// gathering its organisation afresh, with the caches cold.
void BM_WouldMakeActiveRosterAllTeamsCold(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    PLAYER *candidate = bench.free_agents[0];
    for (auto _ : state) {
        state.PauseTiming();
        sweep_caches();
        state.ResumeTiming();
        for (int i = 0; i < teams; ++i)
            benchmark::DoNotOptimize(would_make_active_roster(bench.top_team(i), candidate, true, true));
    }
    state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_WouldMakeActiveRosterAllTeamsCold)->Unit(benchmark::kMillisecond);

// The trade search's position queries over every organisation's list: the
// top and the spare of each code, a field position, any hitter, the
// starters and the relievers, with the caches cold as a trade day finds
// them (first argument 1) or warm (0), each walking the working list
// (second argument 0) or the search's kept split of it (1).
void BM_PositionQueriesAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    for (int i = 0; i < teams; ++i)
        bench.top_team(i)->get_organization_roster();
    TEAM_POSITION_LISTS lists;
    TEAM_POSITION_LISTS *kept = state.range(1) == 1 ? &lists : nullptr;
    int64_t asked = 0;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            state.PauseTiming();
            sweep_caches();
            state.ResumeTiming();
        }
        for (int i = 0; i < teams; ++i) {
            const TEAM &team = *bench.top_team(i);
            for (int code = 2; code <= 13; ++code) {
                benchmark::DoNotOptimize(get_top_player_at_position(team, code, kept));
                benchmark::DoNotOptimize(get_spare_player_at_position(team, code, kept));
                asked += 2;
            }
        }
    }
    state.SetItemsProcessed(asked);
}
BENCHMARK(BM_PositionQueriesAllTeams)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The organisation's roster lists as id sets, as the daily roster work
// gathers them: the top team's three kinds once, and its disabled lists
// again for each affiliate's fill.
void BM_OrganizationRosterIdSetsAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    int held = 0;
    for (auto _ : state)
        for (int i = 0; i < teams; ++i) {
            const TEAM &top = *bench.top_team(i);
            const ROSTER_ID_SET all(top);
            held += all.lists_of(top.roster[0]);
            for (int32_t id : top.affiliate_team_ids)
                if (id > 0) {
                    const ROSTER_ID_SET disabled(top, ROSTER_ID_SET::DISABLED);
                    held += disabled.holds(id, ROSTER_ID_SET::DISABLED);
                }
        }
    benchmark::DoNotOptimize(held);
    state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_OrganizationRosterIdSetsAllTeams)->Unit(benchmark::kMicrosecond);

// The status pass's question of every organisation player: which of the
// top team's lists hold him, the set made once for the team.
void BM_OrganizationRosterIdLookupsAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    std::vector<std::vector<int32_t>> ids(static_cast<size_t>(teams));
    for (int i = 0; i < teams; ++i) {
        TEAM &top = *bench.top_team(i);
        top.get_organization_roster();
        for (int32_t p = 0; p < top.players.count(); ++p)
            ids[static_cast<size_t>(i)].push_back(top.players.get_as<PLAYER>(p)->player_id);
    }
    int held = 0;
    size_t asked = 0;
    for (auto _ : state)
        for (int i = 0; i < teams; ++i) {
            const ROSTER_ID_SET all(*bench.top_team(i));
            for (int32_t id : ids[static_cast<size_t>(i)])
                held += all.lists_of(id);
            asked += ids[static_cast<size_t>(i)].size();
        }
    benchmark::DoNotOptimize(held);
    state.SetItemsProcessed(static_cast<int64_t>(asked));
}
BENCHMARK(BM_OrganizationRosterIdLookupsAllTeams)->Unit(benchmark::kMicrosecond);

// Every affiliate's active roster filled from its roster list.
void BM_FillAffiliateRostersAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    std::vector<TEAM *> affiliates;
    for (size_t i = 0; i < bench.league.team_ids.size(); ++i)
        for (int32_t id : bench.top_team(static_cast<int>(i))->affiliate_team_ids)
            if (TEAM *affiliate = id > 0 ? bench.league.database.get_team(id) : nullptr)
                affiliates.push_back(affiliate);
    for (auto _ : state)
        for (TEAM *affiliate : affiliates)
            build_active_roster(affiliate, false);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(affiliates.size()));
}
BENCHMARK(BM_FillAffiliateRostersAllTeams)->Unit(benchmark::kMicrosecond);

// The second daily pass on a quiet day in season (no signing, neither a
// Monday nor the 1st): every organisation's roster work with only what is
// needed, its affiliates included.
void BM_ManageRosterQuietDayAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    CALENDAR_DATE &today = bench.league.world().current_date;
    while (today.get_day_of_week() != 3 || today.day == 1)
        today.add_days(1);
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    for (int i = 0; i < teams; ++i)   // the signings of the league's making are looked at once
        manage_roster(bench.top_team(i), true, false, false);
    for (auto _ : state)
        for (int i = 0; i < teams; ++i)
            manage_roster(bench.top_team(i), true, true, false);
    state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_ManageRosterQuietDayAllTeams)->Unit(benchmark::kMillisecond);

// A day on which every organisation is reviewed in full: the roster work
// a user's command asks for.
void BM_ManageRosterFullReviewAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    for (auto _ : state)
        for (int i = 0; i < teams; ++i)
            manage_roster(bench.top_team(i), false, false, false);
    state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_ManageRosterFullReviewAllTeams)->Unit(benchmark::kMillisecond);

// The trim of every organisation's bottom level; the first run releases,
// the later ones judge a pool already within its keep tests.
void BM_TrimAllOrganizations(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    for (auto _ : state)
        for (int i = 0; i < teams; ++i)
            benchmark::DoNotOptimize(trim_organization(bench.top_team(i)));
    state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_TrimAllOrganizations)->Unit(benchmark::kMillisecond);

// One trim with work to do: twelve players more than the bottom level
// holds, put there before each run and taken away after it (neither is
// timed). The last free agents of the league serve, so the other benches'
// candidates stay as they were.
void BM_TrimOverItsLimit(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    TEAM *top = bench.top_team(3);
    PTRARRAY affiliates;
    get_affiliates_by_level(top, &affiliates);
    TEAM *bottom = affiliates.get_as<TEAM>(affiliates.count() - 1);
    const std::vector<PLAYER *> extra(bench.free_agents.end() - 12, bench.free_agents.end());
    const auto put = [](int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id) {
        if (int32_t *free = std::find(std::begin(list), std::end(list), 0); free != std::end(list))
            *free = id;
    };
    int released = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (PLAYER *player : extra) {
            put(bottom->roster.edit(), player->player_id);
            put(bottom->active_roster, player->player_id);
            player->set_team(bottom->team_id, top->team_id, bottom->league_id);
            player->free_agent = 0;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(trim_organization(top));
        state.PauseTiming();
        for (PLAYER *player : extra) {
            released += player->team_id == 0 ? 1 : 0;
            bottom->remove_player(player->player_id);
            player->set_team(0, 0, 0);
            player->free_agent = 1;
        }
        // The day's texts would grow from run to run, as no day ends here.
        for (TEAM *team : {top, bottom})
            for (VOND_STRING *text : {&team->day_transactions_text, &team->day_all_transactions_text,
                                      &team->day_league_transactions_text, &team->day_league_all_transactions_text,
                                      &team->players_lost_text, &team->players_received_text})
                text->set("");
        state.ResumeTiming();
    }
    state.counters["released"] = benchmark::Counter(released, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TrimOverItsLimit)->Unit(benchmark::kMicrosecond);

// The league's free-agent list holds the first count free agents, more
// made when the league has too few.
void list_free_agents(FRONT_OFFICE_LEAGUE &bench, size_t count)
{
    LEAGUE &league = bench.league.league();
    while (bench.free_agents.size() < count) {
        std::unique_ptr<PLAYER> created =
            create_player(0, &bench.league.database, CREATED_PRO, &league, nullptr, false, false, false, false);
        if (!created)
            break;
        created->free_agent = 1;
        bench.free_agents.push_back(created.get());
        bench.league.database.add_player(std::move(created));
    }
    league.free_agent_pool.clear_elements();
    for (size_t i = 0; i < count && i < bench.free_agents.size(); ++i)
        if (bench.free_agents[i]->free_agent)
            league.free_agent_pool.add(bench.free_agents[i]);
}

// The signing benches run last: their signings and offers stay, so each
// day measured is the one after the day before, on a calendar day of its
// own (nothing kept for a day carries over to the next).
void signing_day(benchmark::State &state, uint8_t league_state, size_t free_agents, bool offseason)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    const uint8_t kept_state = league.league_state;
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    int signed_up = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.league.world().current_date.add_days(1);
        league.league_state = league_state;
        list_free_agents(bench, free_agents);
        state.ResumeTiming();
        for (int i = 0; i < teams; ++i)
            signed_up += (offseason ? sign_offseason_free_agents(bench.top_team(i))
                                    : sign_free_agents(bench.top_team(i), false))
                             ? 1
                             : 0;
    }
    league.league_state = kept_state;
    league.free_agent_pool.clear_elements();
    state.counters["teams_signing"] = benchmark::Counter(signed_up, benchmark::Counter::kAvgIterations);
    state.counters["free_agents"] = static_cast<double>(free_agents);
}

void BM_SignOffseasonFreeAgentsDay(benchmark::State &state)
{
    signing_day(state, LEAGUE_STATE_OFFSEASON, 2000, true);
}
BENCHMARK(BM_SignOffseasonFreeAgentsDay)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SignFreeAgentsInSeasonDay(benchmark::State &state)
{
    signing_day(state, LEAGUE_STATE_REGULAR_SEASON, 300, false);
}
BENCHMARK(BM_SignFreeAgentsInSeasonDay)->Unit(benchmark::kMillisecond)->Iterations(5);

// A free agent's salary grade asked by each organisation in turn, as the
// market's entries ask it: every ask of another organisation looks at the
// league's grading again (its tables and value distributions) before the
// kept grade answers.
void BM_FreeAgentSalaryGradeEachTeamInTurn(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    PLAYER &player = *bench.free_agents[0];
    int64_t grades = 0;
    for (auto _ : state)
        for (int i = 0; i < teams; ++i)
            grades += free_agent_salary_grade(player, *bench.top_team(i));
    benchmark::DoNotOptimize(grades);
    state.SetItemsProcessed(state.iterations() * teams);
    state.counters["league_values"] =
        static_cast<double>(league.league_values.count() + league.league_potential_values.count());
}
BENCHMARK(BM_FreeAgentSalaryGradeEachTeamInTurn)->Unit(benchmark::kMicrosecond);

// The league's free-agent listing, which the signing pass makes before and
// after the teams' calls: the free agents among the active players (kept
// while no flag and no active player changed), each asked
// whether the league may take him (his lines of this season among it).
// After the signing benches, so that it makes no players of its own before
// them.
void BM_ListLeagueFreeAgents(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    list_free_agents(bench, 2000);
    PTRARRAY listed;
    for (auto _ : state) {
        league.get_free_agents(&listed);
        benchmark::DoNotOptimize(listed.count());
    }
    league.free_agent_pool.clear_elements();
    state.counters["listed"] = listed.count();
    state.counters["active_players"] = static_cast<double>(bench.league.database.active_players.size());
}
BENCHMARK(BM_ListLeagueFreeAgents)->Unit(benchmark::kMicrosecond);

// The same listing after a free agent's flag changed (a signing taken back):
// the kept free agents are walked for again from every active player.
void BM_ListLeagueFreeAgentsAfterAFlagChange(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    list_free_agents(bench, 2000);
    PTRARRAY listed;
    PLAYER *changing = bench.free_agents.front();
    for (auto _ : state) {
        changing->free_agent = 0;
        changing->free_agent = 1;
        league.get_free_agents(&listed);
        benchmark::DoNotOptimize(listed.count());
    }
    league.free_agent_pool.clear_elements();
    state.counters["listed"] = listed.count();
}
BENCHMARK(BM_ListLeagueFreeAgentsAfterAFlagChange)->Unit(benchmark::kMicrosecond);

// A farm league's free-agent list, which the signing pass makes before and
// after its teams' calls: arg 0 lists it as any league's (the walk asks
// every free agent whether the league may take him), arg 1 as the pass
// does now that its teams, all affiliates, sign from the parent's list
// (no list; only what the listing writes into the free agents). The
// parent's listing runs first, as in the day, so the best positions are
// stored.
void BM_ListFarmLeagueFreeAgentsForSignings(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    list_free_agents(bench, 2000);
    LEAGUE *farm = nullptr;
    for (int32_t i = 0; i < bench.league.world().leagues.count() && !farm; ++i)
        if (LEAGUE *other = bench.league.world().leagues.get(i); other && other->parent_league_id == league.league_id)
            farm = other;
    if (!farm) {
        state.SkipWithError("no farm league");
        return;
    }
    PTRARRAY listed;
    league.get_free_agents(&listed);
    const bool as_the_pass = state.range(0) == 1;
    for (auto _ : state) {
        if (as_the_pass)
            farm->list_free_agents_for_signings();
        else
            farm->get_free_agents(&farm->free_agent_pool);
        benchmark::DoNotOptimize(farm->free_agent_pool.count());
    }
    state.counters["listed"] = farm->free_agent_pool.count();
    state.counters["read"] = farm->free_agent_list_is_read() ? 1 : 0;
    state.counters["parent_listed"] = listed.count();
    farm->free_agent_pool.clear_elements();
    league.free_agent_pool.clear_elements();
}
BENCHMARK(BM_ListFarmLeagueFreeAgentsForSignings)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The day's kept free-agent market asked by each team in turn, as the
// signing pass asks it, over 2,000 free agents: after the first ask each
// one checks the market's members and writes its view into them again.
// arg 1 gives the view a farm yardstick. After the listing benches, whose
// free agents it reuses.
void BM_KeptFreeAgentMarketEachTeamInTurn(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    list_free_agents(bench, 2000);
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    const FREE_AGENT_VIEW view{&FREE_AGENT_SELECTION, 29, state.range(0) == 1 ? &league : nullptr};
    size_t entries = 0;
    for (auto _ : state)
        for (int i = 0; i < teams; ++i) {
            const TEAM &team = *bench.top_team(i);
            const SELECTION_CONTEXT context(team);
            entries += free_agent_market(league, team, context, view).size();
        }
    benchmark::DoNotOptimize(entries);
    state.counters["free_agents"] = league.free_agent_pool.count();
    state.counters["entries"] = benchmark::Counter(static_cast<double>(entries) / teams, benchmark::Counter::kAvgIterations);
    league.free_agent_pool.clear_elements();
}
BENCHMARK(BM_KeptFreeAgentMarketEachTeamInTurn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One team's claims on a wire of fifty other teams' players; the claims
// are taken back between runs (not timed).
void BM_MakeWaiverClaims(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    TEAM *team = bench.top_team(0);
    league.waiver_wire.clear_elements();
    for (size_t t = 1; t < bench.league.team_ids.size() && league.waiver_wire.count() < 50; ++t) {
        TEAM *other = bench.top_team(static_cast<int>(t));
        for (int32_t id : other->roster)
            if (PLAYER *player = id ? bench.league.database.get_player(id) : nullptr;
                player && league.waiver_wire.count() < 50 && !player->is_on_waivers) {
                player->is_on_waivers = 1;
                player->days_on_waivers_left = 3;
                league.waiver_wire.add(player);
                if (league.waiver_wire.count() % 2 == 0)
                    break;
            }
    }
    int claims = 0;
    for (auto _ : state) {
        claims += make_waiver_claims(team) ? 1 : 0;
        state.PauseTiming();
        for (int32_t i = 0; i < league.waiver_wire.count(); ++i)
            league.waiver_wire.get_as<PLAYER>(i)->claimed_team_id = 0;
        state.ResumeTiming();
    }
    for (int32_t i = 0; i < league.waiver_wire.count(); ++i)
        league.waiver_wire.get_as<PLAYER>(i)->clear_waiver_status();
    league.waiver_wire.clear_elements();
    state.counters["wire"] = 50;
    state.counters["claiming_runs"] = benchmark::Counter(claims, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MakeWaiverClaims)->Unit(benchmark::kMicrosecond);

// Free agents put on the league's waiver wire at one age for a bench's runs
// and taken off, their own ages given back, at its end.
struct BENCH_WIRE {
    LEAGUE &league;
    std::vector<std::pair<PLAYER *, int16_t>> ages;

    BENCH_WIRE(LEAGUE &of, const std::vector<PLAYER *> &players, size_t count, int16_t age) : league(of)
    {
        league.waiver_wire.clear_elements();
        for (size_t i = 0; i < count && i < players.size(); ++i) {
            PLAYER *player = players[i];
            ages.emplace_back(player, player->age);
            player->age = age;
            player->is_on_waivers = 1;
            player->days_on_waivers_left = 3;
            league.waiver_wire.add(player);
        }
    }
    ~BENCH_WIRE()
    {
        for (const auto &[player, age] : ages) {
            player->clear_waiver_status();
            player->age = age;
        }
        league.waiver_wire.clear_elements();
    }
    BENCH_WIRE(const BENCH_WIRE &) = delete;
    BENCH_WIRE &operator=(const BENCH_WIRE &) = delete;

    void take_claims_back() const
    {
        for (int32_t i = 0; i < league.waiver_wire.count(); ++i)
            league.waiver_wire.get_as<PLAYER>(i)->claimed_team_id = 0;
    }
};

// Every team's claims in turn on the wire: how many teams claimed.
int claims_of_every_team(FRONT_OFFICE_LEAGUE &bench)
{
    int claims = 0;
    for (size_t t = 0; t < bench.league.team_ids.size(); ++t)
        claims += make_waiver_claims(bench.top_team(static_cast<int>(t))) ? 1 : 0;
    return claims;
}

// Every team's claims in turn on one wire of 300 young free agents, each
// worth a claim off the active roster (the league's yardsticks emptied for
// the run), so that the teams' 40-man dry runs run for nearly all of them,
// as on the days the wire holds thousands. Claims are taken back between
// runs (not timed). With argument 1 each run is a new day: between runs
// every player's own block is computed again, as the day's upkeep does,
// which moves his value revision though nothing he is valued by changed.
void BM_MakeWaiverClaimsEveryTeam(benchmark::State &state)
{
    constexpr size_t WIRE = 300;
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    int16_t yardsticks[LEAGUE_VALUE_TABLE_SIZE];
    std::copy(std::begin(league.value_table_b), std::end(league.value_table_b), std::begin(yardsticks));
    const auto forty_man_limit = league.rules_secondary_roster_limit;
    const auto waiver_period = league.rules_waiver_period_length;
    std::fill(std::begin(league.value_table_b), std::end(league.value_table_b), int16_t{0});
    league.rules_secondary_roster_limit = 30;
    league.rules_waiver_period_length = 3;
    int claims = 0;
    {
        const BENCH_WIRE wire(league, bench.free_agents, WIRE, 22);
        for (auto _ : state) {
            claims += claims_of_every_team(bench);
            state.PauseTiming();
            wire.take_claims_back();
            if (state.range(0) != 0)
                for (PLAYER *player : bench.league.database.active_players)
                    player->compute_values(nullptr, nullptr);
            state.ResumeTiming();
        }
        state.counters["wire"] = static_cast<double>(wire.ages.size());
    }
    std::copy(std::begin(yardsticks), std::end(yardsticks), std::begin(league.value_table_b));
    league.rules_secondary_roster_limit = forty_man_limit;
    league.rules_waiver_period_length = waiver_period;
    state.counters["teams"] = static_cast<double>(bench.league.team_ids.size());
    state.counters["claiming_teams"] = benchmark::Counter(claims, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MakeWaiverClaimsEveryTeam)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

// Every team's claims in turn on a wire of the 100 weakest free agents,
// made 30 (too old to be worth a claim off the active roster): as on most
// days of a year, each team gathers its organisation once and judges the
// rest of the wire against it. Claims are taken back between runs (not
// timed).
void BM_MakeWaiverClaimsOnAStandingOrganization(benchmark::State &state)
{
    constexpr size_t WIRE = 100;
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    const auto waiver_period = league.rules_waiver_period_length;
    league.rules_waiver_period_length = 3;
    std::vector<PLAYER *> weakest = bench.free_agents;
    std::stable_sort(weakest.begin(), weakest.end(), [](const PLAYER *a, const PLAYER *b) {
        return a->values.overall_value < b->values.overall_value;
    });
    int claims = 0;
    {
        const BENCH_WIRE wire(league, weakest, WIRE, 30);
        for (auto _ : state) {
            claims += claims_of_every_team(bench);
            state.PauseTiming();
            wire.take_claims_back();
            state.ResumeTiming();
        }
        state.counters["wire"] = static_cast<double>(wire.ages.size());
    }
    league.rules_waiver_period_length = waiver_period;
    state.counters["teams"] = static_cast<double>(bench.league.team_ids.size());
    state.counters["claiming_teams"] = benchmark::Counter(claims, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MakeWaiverClaimsOnAStandingOrganization)->Unit(benchmark::kMillisecond);

// Every team's look for claims on its own players to take back, over a
// wire of every free agent with none claimed, with the caches cold: each
// team walks the whole wire for the few it owns. The day's pass hands it a
// wire of the claimed alone (standard_day_bench's waiver withdrawals); this
// is the walk's cost where a caller lists every waived player.
void BM_WithdrawClaimedWaiversEveryTeamCold(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    const BENCH_WIRE wire(league, bench.free_agents, bench.free_agents.size(), 30);
    int withdrew = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sweep_caches();
        state.ResumeTiming();
        for (int i = 0; i < teams; ++i)
            withdrew += withdraw_claimed_waivers(bench.top_team(i)) ? 1 : 0;
    }
    state.counters["wire"] = static_cast<double>(wire.ages.size());
    state.counters["withdrew"] = benchmark::Counter(withdrew, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_WithdrawClaimedWaiversEveryTeamCold)->Unit(benchmark::kMicrosecond)->Iterations(300);

}   // namespace

namespace {

// The valuation of a trade between two organisations grown to 200 players
// each, with free agents on their lowest farm team: afresh, and with their
// before-strengths kept as a trade search keeps them. The organisations
// are grown on the first run of these benches, which are registered last.
constexpr int TRADE_ORGANIZATION = 200;

void grow_organization(FRONT_OFFICE_LEAGUE &bench, TEAM *team)
{
    TEAM *farm = nullptr;
    for (int32_t id : team->affiliate_team_ids)
        if (TEAM *affiliate = id > 0 ? bench.league.database.get_team(id) : nullptr)
            farm = affiliate;
    team->get_organization_roster();
    int missing = TRADE_ORGANIZATION - team->players.count();
    for (int32_t &slot : farm->roster.edit()) {
        if (missing <= 0 || bench.free_agents.empty())
            break;
        if (slot != 0)
            continue;
        PLAYER *player = bench.free_agents.back();
        bench.free_agents.pop_back();
        player->free_agent = 0;
        slot = player->player_id;
        player->set_team(farm->team_id, team->team_id, farm->league_id);
        --missing;
    }
}

struct TRADE_BENCH {
    TEAM *offering = nullptr;
    TEAM *receiving = nullptr;
    std::vector<int32_t> offered;   // players of the offering organisation, one candidate each
    int32_t wanted[2] = {};
};

TRADE_BENCH &trade_bench()
{
    static TRADE_BENCH built = [] {
        FRONT_OFFICE_LEAGUE &bench = bench_league();
        TRADE_BENCH made;
        made.offering = bench.top_team(3);
        made.receiving = bench.top_team(4);
        for (TEAM *team : {made.offering, made.receiving})
            grow_organization(bench, team);
        made.offering->get_organization_roster();
        for (int32_t i = 0; i < made.offering->players.count(); i += 4)
            made.offered.push_back(made.offering->players.get_as<PLAYER>(i)->player_id);
        made.receiving->get_organization_roster();
        made.wanted[0] = made.receiving->players.get_as<PLAYER>(0)->player_id;
        made.wanted[1] = made.receiving->players.get_as<PLAYER>(10)->player_id;
        std::printf("trade organisations: %d and %d players\n", made.offering->players.count(),
                    TRADE_ORGANIZATION);
        return made;
    }();
    return built;
}

// One candidate trade after another, each answered by one side in turn, as
// the computer's trade search asks both teams.
void evaluate_trades(benchmark::State &state, bool kept)
{
    TRADE_BENCH &bench = trade_bench();
    TRADE_STRENGTH_CACHE cache;
    size_t next = 0;
    int64_t accepted = 0;
    for (auto _ : state) {
        TRADE trade;
        trade.team_a_id = bench.offering->team_id;
        trade.team_b_id = bench.receiving->team_id;
        trade.players[0][0] = bench.offered[next % bench.offered.size()];
        trade.players[0][1] = bench.offered[(next + 7) % bench.offered.size()];
        trade.players[1][0] = bench.wanted[0];
        trade.players[1][1] = bench.wanted[1];
        const int side = static_cast<int>(next % 2);
        ++next;
        accepted += evaluate(trade, side, nullptr, kept ? &cache : nullptr) >= 0 ? 1 : 0;
    }
    state.counters["accepted_share"] = benchmark::Counter(static_cast<double>(accepted) / state.iterations());
}

void BM_EvaluateTrade(benchmark::State &state)
{
    evaluate_trades(state, false);
}
BENCHMARK(BM_EvaluateTrade)->Unit(benchmark::kMicrosecond);

void BM_EvaluateTradeWithKeptBeforeStrengths(benchmark::State &state)
{
    evaluate_trades(state, true);
}
BENCHMARK(BM_EvaluateTradeWithKeptBeforeStrengths)->Unit(benchmark::kMicrosecond);
// The world's day for the players of every organisation: the status pass
// of each top team, and the morale upkeep of the top team and each of its
// affiliates.
void BM_PlayerStatusAndMoraleAllTeams(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    const auto teams = static_cast<int>(bench.league.team_ids.size());
    std::vector<TEAM *> every_team;
    for (int i = 0; i < teams; ++i) {
        TEAM *top = bench.top_team(i);
        every_team.push_back(top);
        for (int32_t id : top->affiliate_team_ids)
            if (TEAM *affiliate = id > 0 ? bench.league.database.get_team(id) : nullptr)
                every_team.push_back(affiliate);
    }
    for (auto _ : state) {
        for (int i = 0; i < teams; ++i)
            update_daily_player_status(bench.top_team(i));
        for (TEAM *team : every_team)
            update_player_morale(team);
    }
    state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_PlayerStatusAndMoraleAllTeams)->Unit(benchmark::kMillisecond);

}   // namespace

// The trade search's day at "Very High" for the whole league: the set-up,
// the seven strategies once and the release. Trades it closes stay made, so
// later days search a league that has traded.
namespace {

void BM_TradeSearchDayAtVeryHigh(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    DATABASE &database = bench.league.database;
    database.world->ai_trading_frequency = 2;
    LEAGUE &league = bench.league.league();
    league.rules_trading = 1;
    for (PLAYER *player : database.active_players)
        player->new_signing_days = 0;
    const int64_t valuations_before = count_trade_search_valuations();
    for (auto _ : state) {
        AI_TRADE_SEARCH search;
        if (init_ai_trade_search(&search, league.league_id))
            for (int step = 1; step <= TRADE_OFFER_STRATEGIES; ++step)
                run_trade_offer_step(search, step);
        free_ai_trade_search(&search);
    }
    const double valuations = static_cast<double>(count_trade_search_valuations() - valuations_before);
    state.counters["valuations_per_day"] = benchmark::Counter(valuations / state.iterations());
    state.counters["valuations_per_second"] = benchmark::Counter(valuations, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TradeSearchDayAtVeryHigh)->Unit(benchmark::kMillisecond);

// The search's set-up and release alone: every partner's slots graded and
// players valued by his evaluator; with the argument 1, as a day whose
// rounds come out none makes it, only the partners' own values kept up.
void BM_TradeSearchSetUpAndRelease(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    league.rules_trading = 1;
    for (auto _ : state) {
        AI_TRADE_SEARCH search;
        search.values_only = state.range(0) == 1;
        benchmark::DoNotOptimize(init_ai_trade_search(&search, league.league_id));
        free_ai_trade_search(&search);
    }
}
BENCHMARK(BM_TradeSearchSetUpAndRelease)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}   // namespace

// A regular-season day of the staff pass for every league of the world:
// each team's firing check and its job offers for vacant slots, with the
// day's coach market built once per league. Every team is staffed as a new
// league staffs it, one slot in four left open, and 300 free coaches wait.
namespace {

void staff_every_team(FRONT_OFFICE_LEAGUE &bench)
{
    DATABASE &database = bench.league.database;
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (TEAM *team = database.teams.get(i); team && !team->manager) {
            team->create_default_staff(true);
            team->g = 60;
            team->pct = 0.3 + 0.01 * (i % 30);
            team->streak = static_cast<int16_t>(-(i % 6));
        }
    for (int i = 0; i < 300; ++i) {
        const auto kind = static_cast<uint8_t>(COACH_MANAGER + i % COACH_TEAM_TRAINER);
        std::unique_ptr<COACH> coach = create_coach(&database, kind, &bench.league.league(), false, i % 2 == 0, nullptr);
        if (!coach)
            continue;
        coach->free_agent = 1;
        coach->experience = static_cast<uint8_t>(i % 8);
        database.add_coach(std::move(coach));
    }
}

void BM_StaffPassDayAllLeagues(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    static const bool staffed = (staff_every_team(bench), true);
    (void)staffed;
    WORLD &world = bench.league.world();
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        world.leagues.get(i)->league_state = LEAGUE_STATE_REGULAR_SEASON;
    for (auto _ : state) {
        world.current_date.add_days(1);
        for (int32_t i = 0; i < world.leagues.count(); ++i)
            world.leagues.get(i)->run_staff_pass();
    }
    state.SetItemsProcessed(state.iterations() * bench.league.database.teams.count());
}
BENCHMARK(BM_StaffPassDayAllLeagues)->Unit(benchmark::kMillisecond);

}   // namespace

// The first-year draft of the front office league, forty rounds for the
// thirty teams over 3,000 amateur prospects: one team's draft board, then
// the whole draft completed by the computer (once: it signs 1,200 players).
namespace {

constexpr int DRAFT_PROSPECTS = 3000;
constexpr int16_t DRAFT_ROUNDS = 40;

DRAFT &bench_draft()
{
    static DRAFT *prepared = [] {
        FRONT_OFFICE_LEAGUE &bench = bench_league();
        LEAGUE &league = bench.league.league();
        for (int i = 0; i < DRAFT_PROSPECTS; ++i) {
            std::unique_ptr<PLAYER> created = create_player(0, &bench.league.database, CREATED_PROSPECT, &league,
                                                            nullptr, false, false, false, false);
            if (!created)
                continue;
            created->draft_eligible = 1;
            created->free_agent = 1;
            bench.league.database.add_player(std::move(created));
        }
        DRAFT &draft = league.first_year_player_draft;
        draft.league_id = league.league_id;
        draft.owner = &league;
        draft.draft_type = DRAFT_TYPE_FIRST_YEAR;
        draft.rounds = DRAFT_ROUNDS;
        draft.clear_picks();
        for (int32_t round = 1; round <= DRAFT_ROUNDS; ++round)
            for (size_t place = 0; place < bench.league.team_ids.size(); ++place)
                draft.picks.add(std::make_unique<DRAFT_PICK>(
                    DRAFT_PICK{round, static_cast<int32_t>(place) + 1, bench.league.team_ids[place], 0}));
        draft.current_round = 1;
        draft.current_pick = 1;
        make_player_pool(&draft);
        std::printf("draft pool: %d players\n", draft.pool.count());
        return &draft;
    }();
    return *prepared;
}

void BM_MakeDraftBoardOneTeam(benchmark::State &state)
{
    DRAFT &draft = bench_draft();
    PTRARRAY board;
    for (auto _ : state)
        make_draft_board(nullptr, &draft, 0, 2, 1, &board);
    state.counters["board"] = board.count();
}
BENCHMARK(BM_MakeDraftBoardOneTeam)->Unit(benchmark::kMillisecond);

void BM_AutoCompleteFirstYearDraft(benchmark::State &state)
{
    DRAFT &draft = bench_draft();
    for (auto _ : state)
        auto_complete(&draft);
    state.counters["finished"] = draft.finished;
}
BENCHMARK(BM_AutoCompleteFirstYearDraft)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

// The Rule 5 draft of the front office league: ten rounds for the thirty
// teams over 500 unprotected minor leaguers, completed by the computer
// (once: its picks move players).
namespace {

constexpr int RULE5_ELIGIBLE = 500;

void BM_AutoCompleteRule5Draft(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &bench = bench_league();
    LEAGUE &league = bench.league.league();
    int eligible = 0;
    for (PLAYER *player : bench.league.database.active_players) {
        if (!player->team_id || player->is_on_secondary || player->must_be_active)
            continue;
        player->years_protected_from_rule_5 = eligible < RULE5_ELIGIBLE ? 0 : 99;
        ++eligible;
    }
    RULE5_DRAFT &draft = league.rule_5_draft;
    draft.league_id = league.league_id;
    draft.rounds = RULE5_DRAFT::DEFAULT_ROUNDS;
    make_draft_order(&draft);
    make_player_pool(&draft);
    std::printf("rule 5 pool: %d players\n", draft.pool.count());
    for (auto _ : state)
        auto_complete(&draft);
    state.counters["finished"] = draft.finished;
    state.counters["round"] = draft.current_round;
}
BENCHMARK(BM_AutoCompleteRule5Draft)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

// The class the trade strength and the contract passes put a player in
// (determine_role), for 130 players of ten seasons each: every season a
// batting line and fielding lines at two positions in the league and one in
// another, a pitcher's lines for every fifth. The players are made apart
// from the bench league, once, when the bench first runs.
namespace {

constexpr int ROLE_PLAYERS = 130;
constexpr int ROLE_SEASONS = 10;

std::vector<std::unique_ptr<PLAYER>> &role_players()
{
    static std::vector<std::unique_ptr<PLAYER>> made = [] {
        FRONT_OFFICE_LEAGUE &bench = bench_league();
        const LEAGUE &league = bench.league.league();
        std::vector<std::unique_ptr<PLAYER>> players;
        for (int i = 0; i < ROLE_PLAYERS; ++i) {
            auto player = std::make_unique<PLAYER>();
            player->player_id = 900000 + i;
            player->position = i % 5 == 0 ? POSITION_PITCHER : static_cast<int16_t>(2 + i % 8);
            for (int season = 0; season < ROLE_SEASONS; ++season) {
                const auto year = static_cast<int16_t>(league.season_year - ROLE_SEASONS + 1 + season);
                auto batting = std::make_unique<BASIC_BATTING_STATS>();
                batting->year = year;
                batting->league_id = league.league_id;
                batting->split_id = 1;
                batting->g = 120;
                player->batting_lines.add(std::move(batting));
                for (int at : {2 + i % 8, 2 + (i + 3) % 8, 2 + (i + 5) % 8}) {
                    auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
                    fielding->year = year;
                    fielding->league_id = at == 2 + (i + 5) % 8 ? league.league_id + 1 : league.league_id;
                    fielding->position = static_cast<int16_t>(at);
                    fielding->g = static_cast<int16_t>(at == 2 + i % 8 ? 100 : 20);
                    fielding->po = 150;
                    player->fielding_lines.add(std::move(fielding));
                }
                if (player->position == POSITION_PITCHER) {
                    auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
                    pitching->year = year;
                    pitching->league_id = league.league_id;
                    pitching->split_id = 1;
                    pitching->g = 30;
                    pitching->gs = 30;
                    player->pitching_lines.add(std::move(pitching));
                }
            }
            players.push_back(std::move(player));
        }
        return players;
    }();
    return made;
}

void BM_DetermineRoleOfVeterans(benchmark::State &state)
{
    const int32_t league_id = bench_league().league.league().league_id;
    std::vector<std::unique_ptr<PLAYER>> &players = role_players();
    int64_t classes = 0;
    for (auto _ : state)
        for (const std::unique_ptr<PLAYER> &player : players)
            classes += player->determine_role(league_id);
    benchmark::DoNotOptimize(classes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(players.size()));
}
BENCHMARK(BM_DetermineRoleOfVeterans)->Unit(benchmark::kMicrosecond);

}   // namespace
