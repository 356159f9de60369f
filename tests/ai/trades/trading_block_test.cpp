// trading_block_test.cpp - the trading block sweeps of a computer team, and
// the random picks of a prospect and of a blocked player.
#include "ai/trades/trading_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/money_league.h"
#include "utilities/game_random.h"

namespace {

constexpr uint8_t AVAILABLE = 0;
constexpr uint8_t UNTOUCHABLE = 1;
constexpr uint8_t ON_BLOCK = 2;

class TradingBlock : public MoneyFixture {
protected:
    TradingBlock()
    {
        loaded.world->use_coaches = 0;
        loaded.world->use_scouts = 0;
        top->finances.budget = 0;   // it can pay nobody's demand
    }
    // In the last year of his contract, with the service for free agency.
    PLAYER *expiring(TEAM *team, const char *name = "Expiring")
    {
        PLAYER *player = player_on(team, name);
        player->contract.years = 1;
        player->contract.salary[0] = 3000000;
        player->mlb_service_years = 8;
        return player;
    }
    // Enough money for any demand, this season and next.
    void make_rich(TEAM *team)
    {
        team->finances.budget = 900000000;
        team->projected_budget = 900000000;
    }
};

TEST_F(TradingBlock, OnlyAComputerTopTeamOfATradingLeagueSweeps)
{
    PLAYER *player = expiring(top);
    PLAYER *farmhand = expiring(farm, "Farmhand");
    major->rules_trading = 0;
    put_on_trading_block(top);
    EXPECT_EQ(player->trade_status, AVAILABLE);
    major->rules_trading = 1;
    top->human_team = 1;
    put_on_trading_block(top);
    EXPECT_EQ(player->trade_status, AVAILABLE);
    put_on_trading_block(farm);
    EXPECT_EQ(farmhand->trade_status, AVAILABLE);

    top->human_team = 0;
    take_buffered_txt_lines();
    put_on_trading_block(top);
    EXPECT_EQ(player->trade_status, ON_BLOCK);
    const std::string line = std::string("Put ") + player->get_html_link().c_str() + " on the trading block.";
    EXPECT_EQ(news_lines(TXT_FILE_TEAM_NEWS, top->team_id), std::vector<std::string>{line});
    put_on_trading_block(top);   // already on it: no second line
    EXPECT_TRUE(news_lines(TXT_FILE_TEAM_NEWS, top->team_id).empty());

    top->human_team = 1;
    remove_from_trading_block(top);
    EXPECT_EQ(player->trade_status, ON_BLOCK);   // a human team's block is his own
}

TEST_F(TradingBlock, WhoGoesOnTheBlock)
{
    PLAYER *unpaid = expiring(top, "Unpaid");
    PLAYER *extended = expiring(top, "Extended");
    extended->contract_extension.years = 1;
    extended->contract_extension.salary[0] = 3000000;
    PLAYER *young = expiring(top, "Young");
    young->mlb_service_years = 3;   // not yet free to leave
    PLAYER *signed_on = expiring(top, "Signed");
    signed_on->contract.years = 2;
    put_on_trading_block(top);
    EXPECT_EQ(unpaid->trade_status, ON_BLOCK);
    EXPECT_EQ(extended->trade_status, AVAILABLE);
    EXPECT_EQ(young->trade_status, AVAILABLE);
    EXPECT_EQ(signed_on->trade_status, AVAILABLE);
}

TEST_F(TradingBlock, ASmallMarketLetsAStarsSalaryGo)
{
    make_rich(top);
    PLAYER *star = expiring(top, "Star");
    CONTRACT_OFFER demand;
    star->get_extension_demand(top->team_id, &demand);
    ASSERT_GT(demand.salary[0], 0);
    major->rules_player_salary[6] = demand.salary[0];
    top->finances.market = 5;
    put_on_trading_block(top);
    EXPECT_EQ(star->trade_status, AVAILABLE);   // affordable, and the market can bear him
    top->finances.market = 4;
    put_on_trading_block(top);
    EXPECT_EQ(star->trade_status, ON_BLOCK);
}

TEST_F(TradingBlock, TakingTheBlockDownLeavesTheUntouchable)
{
    PLAYER *blocked = player_on(top, "Blocked");
    blocked->trade_status = ON_BLOCK;
    PLAYER *untouchable = player_on(top, "Kept");
    untouchable->trade_status = UNTOUCHABLE;
    take_buffered_txt_lines();
    remove_from_trading_block(top);
    EXPECT_EQ(blocked->trade_status, AVAILABLE);
    EXPECT_EQ(untouchable->trade_status, UNTOUCHABLE);
    const std::string line = std::string("Removed ") + blocked->get_html_link().c_str() + " from the trading block.";
    EXPECT_EQ(news_lines(TXT_FILE_TEAM_NEWS, top->team_id), std::vector<std::string>{line});
}

TEST_F(TradingBlock, ProspectClassesByPotential)
{
    struct CASE {
        int rating;
        int prospect_class;
    };
    for (const CASE &entry : {CASE{80, 1}, CASE{70, 1}, CASE{69, 2}, CASE{50, 2}, CASE{49, 3}, CASE{35, 3},
                              CASE{34, 4}, CASE{22, 4}, CASE{21, 0}, CASE{20, 0}}) {
        SCOPED_TRACE(entry.rating);
        EXPECT_EQ(prospect_class_of(entry.rating), entry.prospect_class);
    }
}

// Shortstops graded by the league's default tables: ratings of 100 give a
// potential of 53 (class 2), 120 one of 73 (class 1), 20 one of 21 (none).
TEST_F(TradingBlock, AProspectIsYoungShortOfHisLevelAndOfTheClassAskedOrBelow)
{
    const auto prospect = [this](int16_t age, uint8_t rating, int16_t value, int16_t talent) {
        PLAYER *player = player_on(top, "Prospect", 6);
        player->age = age;
        rate(player, rating);
        player->values.overall_value = value;
        player->values.talent_value = talent;
        return player;
    };
    major->position_overall_values[6] = 1000;
    PLAYER *raw = prospect(22, 100, 500, 1000);        // far below his talent
    ASSERT_EQ(prospect_class_of(raw->get_ability_rating(major->league_id, false)), 2);
    PLAYER *old = prospect(25, 120, 500, 1000);        // too old
    PLAYER *ready = prospect(22, 120, 700, 1000);      // at 0.6 of his talent and 0.7 of the league's shortstops
    PLAYER *kept = prospect(21, 120, 100, 1000);
    kept->trade_status = UNTOUCHABLE;
    ASSERT_EQ(prospect_class_of(old->get_ability_rating(major->league_id, false)), 1);
    top->get_roster();
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_EQ(pick_trade_prospect(top, 1), raw);   // no class 1 prospect: class 2, the only one
    EXPECT_EQ(pick_trade_prospect(top, 5), nullptr);   // no class above 4
    major->position_overall_values[6] = 1001;          // 0.7 of it is 701: now short of the league
    EXPECT_EQ(pick_trade_prospect(top, 1), ready);
    EXPECT_EQ(pick_trade_prospect(top, 0), ready);     // below 1 starts at 1

    PLAYER *low = prospect(20, 20, 10, 1000);
    ASSERT_EQ(prospect_class_of(low->get_ability_rating(major->league_id, false)), 0);
    top->players.clear_elements();
    top->players.add(low);
    top->players.add(old);
    EXPECT_EQ(pick_trade_prospect(top, 1), nullptr);
}

// A kept class stands only for the same player at the same place of the
// list with the same value revision: new ratings valued again (which marks
// the revision), or another player in his place, are worked out again.
TEST_F(TradingBlock, AKeptProspectClassFollowsItsPlayer)
{
    const auto rate_short_of_talent = [](PLAYER *player, uint8_t rating) {
        rate(player, rating);
        player->values.overall_value = 100;
        player->values.talent_value = 1000;
    };
    const auto prospect = [&](uint8_t rating) {
        PLAYER *player = player_on(top, "Prospect", 6);
        player->age = 22;
        rate_short_of_talent(player, rating);
        return player;
    };
    major->position_overall_values[6] = 1000;
    PLAYER *fair = prospect(100);   // class 2
    PLAYER *low = prospect(20);     // no class
    top->get_roster();
    TRADE_PROSPECT_CACHE kept;
    EXPECT_EQ(pick_trade_prospect(top, 1, &kept), fair);

    rate_short_of_talent(low, 120);   // class 1 now
    EXPECT_EQ(pick_trade_prospect(top, 1, &kept), low);

    PLAYER *star = prospect(120);   // class 1, put in the low one's place
    rate_short_of_talent(low, 20);
    top->players.clear_elements();
    top->players.add(fair);
    top->players.add(star);
    EXPECT_EQ(pick_trade_prospect(top, 1, &kept), star);
    top->players.set(1, low);
    EXPECT_EQ(pick_trade_prospect(top, 1, &kept), fair);
}

TEST_F(TradingBlock, ABlockedPlayerIsPickedFromTheTeamsPlayers)
{
    top->get_roster();
    EXPECT_EQ(pick_trading_block_player(top), nullptr);
    PLAYER *only = player_on(top, "Only");
    only->trade_status = ON_BLOCK;
    player_on(top, "Other");
    top->get_roster();
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(pick_trading_block_player(top), only);
}

} // namespace
