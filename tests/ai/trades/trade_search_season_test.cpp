// trade_search_season_test.cpp - a small league of organisations whose
// computer general managers search for trades every day between their
// games, at the busiest trading frequency: afterwards nobody is on two
// organisations, every active roster keeps its limit, and every trade the
// search left open is one it may leave.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "ai/front_office.h"
#include "ai/trades/search.h"
#include "ai/trades/strategies.h"
#include "engine/engine_link.h"
#include "model/links/league_passes.h"
#include "model/links/trade.h"
#include "model/world/game_engine_link.h"
#include "support/farm_levels.h"
#include "support/season_league.h"
#include "support/test_home.h"

namespace {

class TradeSearchSeason : public TestHomeFixture {
protected:
    TradeSearchSeason()
    {
        install_game_engine();
        install_front_office();
    }
    ~TradeSearchSeason() override { install_game_engine_link(nullptr); }
};

// The closed trades of a few seeded search days, as (proposer, asked,
// first player of each side), in the order of the trade table.
std::vector<std::array<int32_t, 4>> trades_of_seeded_days(uint32_t seed)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4,
                                             .games_per_team = 162, .seed = seed});
    add_farm_level(league, LEAGUE_LEVEL_TRIPLE_A);
    sign_farm_players_to_minor_contracts(league);
    DATABASE &database = league.database;
    database.world->ai_trading_frequency = 2;
    league.league().rules_trading = 1;
    for (PLAYER *player : database.active_players)
        player->new_signing_days = 0;
    for (int day = 0; day < 3; ++day) {
        AI_TRADE_SEARCH search;
        if (init_ai_trade_search(&search, league.league().league_id))
            for (int step = 1; step <= TRADE_OFFER_STRATEGIES; ++step)
                run_trade_offer_step(search, step);
        free_ai_trade_search(&search);
    }
    std::vector<std::array<int32_t, 4>> closed;
    for (int32_t i = 0; i < database.trades.count(); ++i) {
        const TRADE *trade = database.trades.get(i);
        if (trade->deleted && trade->has_items())
            closed.push_back({trade->team_a_id, trade->team_b_id, trade->players[0][0], trade->players[1][0]});
    }
    return closed;
}

}   // namespace

TEST_F(TradeSearchSeason, ASeededLeagueMakesTheSameTradesAgain)
{
    const std::vector<std::array<int32_t, 4>> first = trades_of_seeded_days(1182);
    EXPECT_EQ(trades_of_seeded_days(1182), first);
}

TEST_F(TradeSearchSeason, DailySearchesKeepEveryOrganisationSound)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4,
                                             .games_per_team = 162, .seed = 1181});
    ASSERT_TRUE(league.imported_world && league.scheduled);
    add_farm_level(league, LEAGUE_LEVEL_TRIPLE_A);
    add_farm_level(league, LEAGUE_LEVEL_DOUBLE_A);
    sign_farm_players_to_minor_contracts(league);
    DATABASE &database = league.database;
    database.world->ai_trading_frequency = 2;
    LEAGUE &major = league.league();
    major.rules_trading = 1;
    // A built league has just signed everybody; months later nobody is new.
    for (PLAYER *player : database.active_players)
        player->new_signing_days = 0;
    int traded = 0;
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE(day);
        AI_TRADE_SEARCH search;
        const bool ok = init_ai_trade_search(&search, major.league_id);
        if (ok)
            for (int step = 1; step <= TRADE_OFFER_STRATEGIES; ++step)
                run_trade_offer_step(search, step);
        free_ai_trade_search(&search);
        EXPECT_EQ(search.state, nullptr);

        std::map<int32_t, int32_t> organisation_of;
        for (int32_t top_id : league.team_ids) {
            TEAM *top = database.get_team(top_id);
            top->get_organization_roster();
            for (int32_t i = 0; i < top->players.count(); ++i) {
                const PLAYER *player = top->players.get_as<PLAYER>(i);
                const auto [where, fresh] = organisation_of.emplace(player->player_id, top_id);
                EXPECT_TRUE(fresh) << "player " << player->player_id << " in " << where->second << " and " << top_id;
                EXPECT_EQ(player->organization_id, top_id) << "player " << player->player_id;
            }
            int active = 0;
            for (int32_t id : top->active_roster)
                active += id != 0;
            EXPECT_LE(active, major.rules_active_roster_limit);
            EXPECT_GT(active, 0);
        }
        for (int32_t i = 0; i < database.trades.count(); ++i) {
            const TRADE *trade = database.trades.get(i);
            EXPECT_TRUE(trade->deleted || !trade->offered) << "trade " << trade->trade_id;
        }
        league.play_day();
    }
    for (PLAYER *player : database.active_players)
        traded += player->was_traded;
    RecordProperty("players_traded", traded);
    EXPECT_GT(traded, 0);   // the seeded days do trade
}
