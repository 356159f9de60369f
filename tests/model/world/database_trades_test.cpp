// database_trades_test.cpp - trades filed, found, marked and cancelled, and
// the rule that keeps players about to leave out of offseason trades.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/player.h"
#include "model/world/world.h"

namespace {

// Each test gets a fresh database with a world but no teams or leagues, so the team and player ids
// in the trades are plain numbers unless a test adds the records behind them.
class DatabaseTrades : public ::testing::Test {
protected:
    DatabaseTrades()
    {
        app_state.database = &loaded;
        loaded.world = std::make_unique<WORLD>(&loaded);
        loaded.world->current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2019), CALENDAR_DAY(15));
    }
    // `app_state` outlives the fixture, so the pointer to `loaded` is taken back before that
    // member is destroyed.
    ~DatabaseTrades() override { app_state.database = nullptr; }

    // A submitted trade of team a giving `given` to team b for `taken`.
    TRADE *file_trade(int32_t a, int32_t b, std::initializer_list<int32_t> given,
                      std::initializer_list<int32_t> taken)
    {
        // Side 0 of `players` holds what team a gives and side 1 what it takes, each filled from
        // slot 0. `offered` is set before filing, so the trade counts as submitted, not as a
        // proposal still being composed.
        auto trade = std::make_unique<TRADE>();
        trade->team_a_id = a;
        trade->team_b_id = b;
        trade->offered = 1;
        int slot = 0;
        for (int32_t id : given)
            trade->players[0][slot++] = id;
        slot = 0;
        for (int32_t id : taken)
            trade->players[1][slot++] = id;
        // The raw pointer is read before the move, which leaves `trade` null. It stays usable only
        // while `loaded` keeps the trade.
        TRADE *filed = trade.get();
        loaded.add_trade(std::move(trade));
        return filed;
    }

    DATABASE loaded{"Trades.lg"};
};

TEST_F(DatabaseTrades, ANewTradeReusesTheFirstDeadSlotWithoutTheComputerMark)
{
    struct CASE {
        const char *name;
        uint8_t first_has_mark;
        int32_t expected_id;
    };
    // Trades 1 and 2 are filed and trade 1 dies. Without the mark the third filing takes id 1 and
    // the count stays 2; with it the dead trade keeps its slot, so the new one gets id 3 and the
    // count is 3.
    for (const CASE &c : {CASE{"dead trade reused", 0, 1}, CASE{"marked dead trade kept", 1, 3}}) {
        SCOPED_TRACE(c.name);
        // The second case expects id 3, which holds only if numbering starts again from an empty
        // table.
        loaded.trades.clear();
        TRADE *first = file_trade(1, 2, {5}, {6});
        file_trade(1, 3, {7}, {8});
        first->deleted = 1;
        first->pending_computer_offer = c.first_has_mark;
        TRADE *added = file_trade(2, 3, {9}, {});
        EXPECT_EQ(added->trade_id, c.expected_id);
        EXPECT_EQ(loaded.get_trade(c.expected_id), added);
        EXPECT_EQ(loaded.trades.count(), c.expected_id == 1 ? 2 : 3);
    }
    // The last case leaves ids 1 to 3, so 0 and 4 lie just outside the range on either side.
    EXPECT_EQ(loaded.get_trade(0), nullptr);
    EXPECT_EQ(loaded.get_trade(4), nullptr);
}

TEST_F(DatabaseTrades, FindOrCreateReturnsTheProposalStillBeingComposed)
{
    // A team id of 0 gives null and files nothing, as the count shows.
    EXPECT_EQ(loaded.find_or_create_trade(1, 0), nullptr);
    EXPECT_EQ(loaded.trades.count(), 0);
    TRADE *created = loaded.find_or_create_trade(1, 2);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->trade_id, 1);
    EXPECT_TRUE(created->date.same_day(loaded.world->current_date));
    EXPECT_EQ(loaded.find_or_create_trade(1, 2), created);
    EXPECT_NE(loaded.find_or_create_trade(2, 1), created);   // the other direction is another proposal
    // Either change ends the composing stage: being offered here, or carrying the computer mark
    // below while `offered` is still 0. The next call then makes a new proposal.
    created->offered = 1;
    TRADE *next = loaded.find_or_create_trade(1, 2);
    EXPECT_NE(next, created);
    next->pending_computer_offer = 1;
    EXPECT_NE(loaded.find_or_create_trade(1, 2), next);
}

TEST_F(DatabaseTrades, ComputerMarksAreClearedByTheBimonthlyPass)
{
    TRADE *offer = file_trade(1, 2, {5}, {6});
    offer->pending_computer_offer = 1;
    // The second argument is the team that made the offer, and the player has to be on the side it
    // asks for: team 1 asked for 6 and gave 5.
    EXPECT_TRUE(loaded.has_pending_offer_for_player(6, 1));
    EXPECT_FALSE(loaded.has_pending_offer_for_player(5, 1));   // his own side
    EXPECT_FALSE(loaded.has_pending_offer_for_player(6, 2));
    // A mark set on 15 March goes on 1 April, the first of an even month.
    loaded.clear_pending_offer_marks();
    EXPECT_FALSE(loaded.has_pending_offer_for_player(6, 1));
    EXPECT_EQ(offer->pending_computer_offer, 0);
}

TEST_F(DatabaseTrades, CarryingOutATradeKillsOnlyTheTradesNamingItsPlayers)
{
    // Players 7 and 20 change teams here. Other trades die for naming either one, on either side
    // and in any slot, whichever teams they are between.
    TRADE *done = file_trade(1, 2, {7}, {20});
    TRADE *seven_given = file_trade(1, 3, {7, 8}, {30});
    TRADE *seven_asked = file_trade(4, 1, {40}, {9, 7});
    TRADE *twenty = file_trade(2, 5, {20}, {});
    // Player 8 also stands in the cancelled `seven_given`, but the cancelling doesn't spread from
    // there: only the players of `done` count.
    TRADE *unrelated = file_trade(1, 3, {8}, {31});
    loaded.cancel_trades_sharing_players(*done);
    EXPECT_EQ(done->deleted, 0);
    EXPECT_EQ(seven_given->deleted, 1);
    EXPECT_EQ(seven_asked->deleted, 1);
    EXPECT_EQ(twenty->deleted, 1);
    EXPECT_EQ(unrelated->deleted, 0);
}

TEST_F(DatabaseTrades, ActiveTradesWithATeam)
{
    TRADE *trade = file_trade(1, 2, {7}, {20});
    EXPECT_TRUE(loaded.is_player_in_active_trade_with(7, 2));
    // The team asked about is the one across the table from the player, so 20 of team 2 is matched
    // with team 1.
    EXPECT_TRUE(loaded.is_player_in_active_trade_with(20, 1));
    EXPECT_FALSE(loaded.is_player_in_active_trade_with(7, 1));
    trade->answered = 1;   // answered no: dead for the test
    EXPECT_FALSE(loaded.is_player_in_active_trade_with(7, 2));
    trade->accepted = 1;
    EXPECT_TRUE(loaded.is_player_in_active_trade_with(7, 2));
}

TEST_F(DatabaseTrades, Tradability)
{
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 1;
    league->rules_fa_minimum_years = 6;
    LEAGUE *major = league.get();
    loaded.world->leagues.add(std::move(league));
    // A free-agent-eligible player in the last year of a major contract.
    auto player = std::make_unique<PLAYER>();
    // Six service years just reach the league's minimum of 6, and `current_year` counts from 0, so
    // 2 is the last of 3 years.
    player->league_id = 1;
    player->mlb_service_years = 6;
    player->contract.years = 3;
    player->contract.current_year = 2;
    player->contract.is_major = 1;
    loaded.add_player(std::move(player));
    PLAYER *leaving = loaded.get_player(1);

    struct CASE {
        const char *name;
        uint8_t state;
        uint8_t filing_done;
        uint8_t online;
        uint8_t extension_years;
        bool tradable;
    };
    // Each later row changes one field of the first, showing that any single one of them lifts the
    // bar.
    const CASE cases[] = {
        {"offseason before the filing", LEAGUE_STATE_OFFSEASON, 0, 0, 0, false},
        {"online league", LEAGUE_STATE_OFFSEASON, 0, 1, 0, true},
        {"after the filing", LEAGUE_STATE_OFFSEASON, 1, 0, 0, true},
        {"regular season", LEAGUE_STATE_REGULAR_SEASON, 0, 0, 0, true},
        {"extension signed", LEAGUE_STATE_OFFSEASON, 0, 0, 2, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        major->league_state = c.state;
        major->season_end_contracts_done = c.filing_done;
        loaded.world->online_league = c.online;
        leaving->contract_extension.years = c.extension_years;
        EXPECT_EQ(loaded.is_player_tradable(1), c.tradable);
    }

    // In the regular season the rule about leaving players doesn't apply, so only the state of the
    // trade decides the answers below.
    major->league_state = LEAGUE_STATE_REGULAR_SEASON;
    TRADE *trade = file_trade(1, 2, {1}, {});
    trade->offered = 0;
    EXPECT_TRUE(loaded.is_player_tradable(1));   // still being composed
    trade->offered = 1;
    EXPECT_FALSE(loaded.is_player_tradable(1));   // offered, unanswered
    trade->answered = 1;
    EXPECT_TRUE(loaded.is_player_tradable(1));   // answered with a no
}

}  // namespace
