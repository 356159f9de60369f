// front_office_money_bench.cpp - the money queries a computer manager asks before
// each decision: the payroll with open offers and the affordability of a
// one-year offer, for an organisation of 200 players (a top team and four
// affiliates) in a league holding 5,000 open offers.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ai/front_office.h"
#include "ai/money/affordability.h"
#include "ai/money/payroll.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

#include "money_league.h"

namespace {

// Builds one league in memory and times get_payroll and can_afford_offer on it for team 1. The
// four benchmarks take the same object from bench_league, so what one of them changes is seen by
// those that run after it. The two-year benchmarks therefore put the team's finances back after
// their loops, while the schedule that one of them adds stays in the league.
constexpr int TEAM_COUNT = 30;
constexpr int AFFILIATES = 4;
constexpr int ORGANIZATION_PLAYERS = 200;
constexpr int FREE_AGENTS = 2000;
constexpr int OPEN_OFFERS = 5000;

class FRONT_OFFICE_LEAGUE {
public:
    FRONT_OFFICE_LEAGUE() : database("Bench.lg")
    {
        add_money_league(&database, 6, 20, LEAGUE_STATE_REGULAR_SEASON, 1000);
        // The global points at this object's own member, so the object must stay at one address
        // and clear the pointer when it goes.
        app_state.database = &database;
        install_front_office();
        // A fixed seed makes the game's random draws repeat from run to run.
        set_game_random_seed(31);

        // The lookups below rely on ids running from 1 in the order of adding: 1 to 30 are the
        // league's teams, 31 to 34 the affiliates.
        for (int t = 0; t < TEAM_COUNT + AFFILIATES; ++t) {
            auto team = std::make_unique<TEAM>();
            team->league_id = 1;
            team->finances.budget = 600000000;
            team->g = 70;
            database.add_team(std::move(team));
        }
        top = database.get_team(1);
        for (int a = 0; a < AFFILIATES; ++a) {
            TEAM *affiliate = database.get_team(TEAM_COUNT + 1 + a);
            affiliate->parent_team_id = top->team_id;
            top->affiliate_team_ids[a] = affiliate->team_id;
        }
        for (int32_t *slot : {&top->manager, &top->general_manager, &top->pitching_coach, &top->head_scout}) {
            auto coach = std::make_unique<COACH>();
            coach->contract_salary = 300000;
            // The raw pointer is taken before the move empties the unique_ptr; the id is read
            // through it after the database has the coach.
            COACH *hired = coach.get();
            database.add_coach(std::move(coach));
            *slot = hired->player_id;
        }
        for (int p = 0; p < ORGANIZATION_PLAYERS; ++p) {
            // The first 40 players go to the top team, the other 160 in turn to the affiliates, 40
            // each. Player 47 gives 47 - 40 = 7, so team 31 + 7 % 4 = 34 and slot 7 / 4 = 1.
            TEAM *team = p < 40 ? top : database.get_team(TEAM_COUNT + 1 + (p - 40) % AFFILIATES);
            PLAYER *player = add_player(p);
            player->contract.is_major = p < 40 ? 1 : 0;
            player->contract.years = static_cast<uint8_t>(1 + p % 5);
            player->contract.salary[0] = 500000 + 100000 * (p % 30);
            const int slot = p < 40 ? p : (p - 40) / AFFILIATES;
            team->roster.set(slot, player->player_id);
            if (p < 26)
                team->active_roster[slot] = player->player_id;
        }
        for (int p = 0; p < FREE_AGENTS; ++p) {
            PLAYER *player = add_player(p);
            player->free_agent = 1;
            free_agents.push_back(player);
        }
        for (int o = 0; o < OPEN_OFFERS; ++o) {
            auto offer = std::make_unique<CONTRACT_OFFER>();
            // 5,000 offers over 2,000 free agents give the first 1,000 three offers each and the
            // rest two. The teams take turns, so team 1 makes 167 of them, and no team bids twice
            // for one player.
            const PLAYER *player = free_agents[static_cast<size_t>(o % FREE_AGENTS)];
            offer->prepare(CONTRACT_OFFER::KIND_NEW, o % TEAM_COUNT + 1, player->player_id, true);
            offer->salary[0] = 600000 + 50000 * (o % 40);
            offer->submitted = 1;
            database.add_contract_offer(std::move(offer));
        }
        // A good free agent offered what he asks, so that every rule is asked.
        PLAYER *wanted = free_agents[60];
        CONTRACT_OFFER demand;
        wanted->get_contract_demand(top->team_id, &demand);
        // The probe is never added to the database. Team 1 already has an open offer to this
        // player from the loop above: o = 60 gives team 60 % 30 + 1 = 1 and a salary of 600000 +
        // 50000 * 20 = 1,600,000.
        probe.prepare(CONTRACT_OFFER::KIND_NEW, top->team_id, wanted->player_id, true);
        probe.salary[0] = demand.get_average_salary();
    }
    // The body runs before the members are destroyed, so the global is cleared while the database
    // still exists.
    ~FRONT_OFFICE_LEAGUE() { app_state.database = nullptr; }
    FRONT_OFFICE_LEAGUE(const FRONT_OFFICE_LEAGUE &) = delete;
    FRONT_OFFICE_LEAGUE &operator=(const FRONT_OFFICE_LEAGUE &) = delete;

    DATABASE database;
    TEAM *top = nullptr;
    CONTRACT_OFFER probe;   // a one-year offer to a free agent

private:
    PLAYER *add_player(int p)
    {
        auto made = std::make_unique<PLAYER>();
        PLAYER *player = made.get();
        player->position = static_cast<uint8_t>(p % 9 + 1);
        player->role = player->position == 1 ? 11 : 0;
        player->age = static_cast<int16_t>(20 + p % 15);
        // Ratings run from 60 to 139, which fits uint8_t; free agent 60 gets 120.
        const uint8_t rating = static_cast<uint8_t>(60 + p % 80);
        for (BATTING_RATING_SET *set : {&player->true_batting_ratings.overall, &player->true_batting_ratings.vsr,
                                        &player->true_batting_ratings.vsl, &player->true_batting_ratings.talent})
            *set = {rating, rating, rating, rating, 50, rating, rating};
        player->batting_ratings = player->true_batting_ratings;
        database.add_player(std::move(made));
        // The values are computed from the ratings, so this comes after they are filled in.
        player->compute_values();
        return player;
    }

    std::vector<PLAYER *> free_agents;
};

FRONT_OFFICE_LEAGUE &bench_league()
{
    // Built on the first call, which each benchmark makes before its timed loop, so the set-up is
    // not measured.
    static FRONT_OFFICE_LEAGUE league;
    return league;
}

void BM_PayrollWithOpenOffers(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &league = bench_league();
    for (auto _ : state)
        benchmark::DoNotOptimize(get_payroll(league.top, true, false));
}
BENCHMARK(BM_PayrollWithOpenOffers)->Unit(benchmark::kMicrosecond);

void BM_CanAffordOffer(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &league = bench_league();
    bool affordable = false;
    for (auto _ : state) {
        affordable = can_afford_offer(league.top, league.probe);
        benchmark::DoNotOptimize(affordable);
    }
    state.counters["affordable"] = affordable ? 1 : 0;
    state.counters["salary"] = league.probe.salary[0];
}
BENCHMARK(BM_CanAffordOffer)->Unit(benchmark::kMicrosecond);

// A two-year offer asks for next season's projected budget too, whose home
// games come from the world's schedule: a season's 30 x 162 games in the
// league and as many in another, half of them played. Argument 0: no gate
// taken yet (the preseason's and the opening days' offers), 1: the gate
// of the games played.
void BM_CanAffordTwoYearOffer(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &league = bench_league();
    WORLD &world = *league.database.world;
    // The library may call this function several times, for each argument and while it settles the
    // iteration count; the check keeps the games from being added again.
    if (world.schedule.count() == 0)
        for (int32_t league_id : {1, 2})
            for (int g = 0; g < TEAM_COUNT * 162 / 2; ++g) {
                auto game = std::make_unique<SCHEDULED_GAME>();
                game->league_id = league_id;
                game->home_team = g % TEAM_COUNT + 1;
                // The offset from the home team runs from 1 to 29 and grows by one each round of
                // 30 games, so no team meets itself. Game 0 is team 1 against 2, game 30 team 1
                // against 3.
                game->away_team = (g + 1 + g / TEAM_COUNT % (TEAM_COUNT - 1)) % TEAM_COUNT + 1;
                // The first 1,215 games are played, which leaves team 1 with 41 home games behind
                // it and 40 to come.
                game->played = g < TEAM_COUNT * 81 / 2 ? 1 : 0;
                world.add_scheduled_game(std::move(game));
            }
    // A copy, so that the shared probe stays a one-year offer for the other benchmarks.
    CONTRACT_OFFER offer = league.probe;
    offer.years = 2;
    offer.salary[1] = offer.salary[0];
    TEAM_FINANCES &money = league.top->finances;
    const TEAM_FINANCES kept = money;
    money.gate_revenue = state.range(0) != 0 ? 30000000 : 0;
    bool affordable = false;
    for (auto _ : state) {
        affordable = can_afford_offer(league.top, offer);
        benchmark::DoNotOptimize(affordable);
    }
    money = kept;
    state.counters["affordable"] = affordable ? 1 : 0;
}
BENCHMARK(BM_CanAffordTwoYearOffer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same offer asked again and again as a team acting on its signing
// choices asks it: its payrolls kept while it only makes offers.
void BM_CanAffordTwoYearOfferWhileActingOnSignings(benchmark::State &state)
{
    FRONT_OFFICE_LEAGUE &league = bench_league();
    CONTRACT_OFFER offer = league.probe;
    offer.years = 2;
    offer.salary[1] = offer.salary[0];
    TEAM_FINANCES &money = league.top->finances;
    const TEAM_FINANCES kept_money = money;
    money.gate_revenue = 0;   // as BM_CanAffordTwoYearOffer/0
    bool affordable = false;
    {
        // Made once before the loop, so its construction is not timed and every call runs while it
        // is alive. It is made after the gate is set, and the block ends it before the finances
        // are put back.
        const KEPT_NEXT_SEASON_PAYROLL kept(*league.top);
        for (auto _ : state) {
            affordable = can_afford_offer(league.top, offer);
            benchmark::DoNotOptimize(affordable);
        }
    }
    money = kept_money;
    state.counters["affordable"] = affordable ? 1 : 0;
}
BENCHMARK(BM_CanAffordTwoYearOfferWhileActingOnSignings)->Unit(benchmark::kMicrosecond);

} // namespace
