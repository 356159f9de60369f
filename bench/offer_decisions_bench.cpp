// offer_decisions_bench.cpp - one day's decision pass over 2,000 free
// agents of an offseason market, each holding three offers of computer-run
// teams on the day he makes up his mind: microseconds per player. The
// offers are put back between the timed days, outside the timing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

#include "money_league.h"

namespace {

// Times how long one day's contract decisions take for a whole market of free agents. MARKET
// builds the league, the players and their offers once, keeps a copy of each offer as it was made
// beside a pointer to the live one, and publishes its database through app_state for as long as it
// lives. The benchmark then alternates reset() and run_day(): the first restores the offers with
// the timer paused, the second asks every active player to decide. Without the reset a later day
// would start from whatever the day before had left.
constexpr int TEAM_COUNT = 30;
constexpr int OFFERS_EACH = 3;

class MARKET {
public:
    explicit MARKET(int free_agents) : database("Bench.lg")
    {
        add_money_league(&database, 11, 20, LEAGUE_STATE_OFFSEASON, 100);
        WORLD &world = *database.world;
        for (int t = 0; t < TEAM_COUNT; ++t) {
            auto team = std::make_unique<TEAM>();
            team->league_id = 1;
            database.add_team(std::move(team));
        }
        app_state.database = &database;
        // Seeded once per MARKET, so each one starts from the same random sequence; reset() does
        // not seed again.
        set_game_random_seed(29);

        CALENDAR_DATE offered = world.current_date;
        offered.subtract_days(20);   // every one of them decides today
        for (int p = 0; p < free_agents; ++p) {
            auto made = std::make_unique<PLAYER>();
            PLAYER *player = made.get();
            player->position = static_cast<uint8_t>(p % 8 + 2);
            player->age = static_cast<int16_t>(24 + p % 12);
            player->personality_greed = static_cast<uint8_t>(p % 200);
            // 97 and 89 share no factor, so the pair of hidden numbers first repeats after 8,633
            // players, and no two of the 2,000 have the same pair.
            player->hidden_number_1 = p % 97;
            player->hidden_number_2 = p % 89;
            const uint8_t rating = static_cast<uint8_t>(60 + p % 80);
            for (BATTING_RATING_SET *set : {&player->true_batting_ratings.overall, &player->true_batting_ratings.vsr,
                                            &player->true_batting_ratings.vsl, &player->true_batting_ratings.talent})
                *set = {rating, rating, rating, rating, 50, rating, rating};
            player->batting_ratings = player->true_batting_ratings;
            player->free_agent = 1;
            database.add_player(std::move(made));
            player->compute_values();
            for (int o = 0; o < OFFERS_EACH; ++o) {
                auto offer = std::make_unique<CONTRACT_OFFER>();
                // Steps of 7 around 30 teams keep a player's three bidders different: player 0
                // hears from teams 1, 8 and 15. The offer takes player_id from the player, so it
                // is prepared after add_player has taken him.
                offer->prepare(CONTRACT_OFFER::KIND_NEW, (p + 7 * o) % TEAM_COUNT + 1, player->player_id, true);
                offer->years = static_cast<uint8_t>(1 + (p + o) % 4);
                // The pay is the same in each year of an offer. For p = 1 and o = 2 the factor is
                // (3 + 10) % 17 = 13, which gives 3,850,000; the range is 600,000 to 4,600,000.
                for (int year = 0; year < offer->years; ++year)
                    offer->salary[year] = 600000 + 250000 * ((p * 3 + o * 5) % 17);
                offer->submitted = 1;
                offer->offer_number = 1;
                offer->offer_date = offered;
                // The three offers are dated 20, 19 and 18 days before today.
                offer->offer_date.add_days(o);
                CONTRACT_OFFER *added = offer.get();
                database.add_contract_offer(std::move(offer));
                player->offers.push_back(added);
                // fresh and held grow together, so index i means the same offer in both; reset()
                // depends on that.
                fresh.push_back(*added);
                held.push_back({player, added});
            }
        }
    }
    // The body runs before the members are destroyed, so app_state lets go of the database while
    // it still exists.
    ~MARKET() { app_state.database = nullptr; }
    // app_state and held point into this object's own database, and a copy would still refer to
    // the first one.
    MARKET(const MARKET &) = delete;
    MARKET &operator=(const MARKET &) = delete;

    // Every offer as it was made: submitted, unanswered, on its player's list.
    void reset()
    {
        for (PLAYER *player : database.active_players) {
            // Emptied before the refill below; otherwise each day would add three more entries to
            // the player's list.
            player->offers.clear();
            player->best_contract_offer_id = 0;
        }
        for (size_t i = 0; i < held.size(); ++i) {
            // The assignment overwrites the whole offer, so its current id is carried across by
            // hand.
            const int32_t id = held[i].offer->offer_id;
            *held[i].offer = fresh[i];
            held[i].offer->offer_id = id;
            held[i].player->offers.push_back(held[i].offer);
        }
    }

    int answered() const
    {
        int count = 0;
        for (const HELD &entry : held)
            count += entry.offer->answered;
        return count;
    }

    void run_day()
    {
        for (PLAYER *player : database.active_players)
            player->decide_on_contract_offers(nullptr);
    }

    struct HELD {
        PLAYER *player;
        CONTRACT_OFFER *offer;
    };
    // Declared first and so destroyed last, after the vectors that refer to its offers and
    // players.
    DATABASE database;
    std::vector<CONTRACT_OFFER> fresh;
    std::vector<HELD> held;
};

void BM_OfferDecisionPass(benchmark::State &state)
{
    MARKET market(static_cast<int>(state.range(0)));
    double elapsed_us = 0;
    int answered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        market.reset();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        market.run_day();
        // Only run_day() lies between the two clock readings, so us_per_player leaves out the
        // pause, the resume and the count of answers below.
        elapsed_us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        answered = market.answered();
    }
    const double players = static_cast<double>(state.iterations()) * static_cast<double>(state.range(0));
    state.SetItemsProcessed(static_cast<int64_t>(players));
    state.counters["us_per_player"] = players > 0 ? elapsed_us / players : 0;
    state.counters["offers_answered"] = answered;   // of the last day; every offer when all decide
}
BENCHMARK(BM_OfferDecisionPass)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
