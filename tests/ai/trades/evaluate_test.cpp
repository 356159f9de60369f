// evaluate_test.cpp - a computer general manager's answer to a trade: the
// grades of the ratio and the reasons that come first, the weights, the
// difficulty and the balance of players, and whole valuations of a small
// league that change nothing they read.
#include "ai/trades/evaluate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/links/trade.h"
#include "platform/vond_string.h"
#include "support/memory_device.h"
#include "support/money_league.h"

// Tests the computer's answer to a trade in two layers. The first tests feed plain numbers to the
// steps of the calculation: grading a ratio, choosing weights, scaling for difficulty, adjusting
// for the balance of players and dividing the weighted sums. The fixture tests then run evaluate
// on whole trades between two small rosters, mostly for side 1, and read either the answer code or
// figures picked out of the text account it writes. Positive answers are graded gains, and
// negative ones are refusals graded by shortfall or naming a reason.
TEST(TradeAnswer, TheRatioIsGradedAfterTheReasons)
{
    struct CASE {
        const char *name;
        double ratio;
        TRADE_DECISION_FACTS facts;
        int expected;
    };
    const TRADE_DECISION_FACTS none;
    const TRADE_DECISION_FACTS untouchable{.gives_up_untouchable = true};
    const TRADE_DECISION_FACTS overpaid{.takes_overpaid_player = true};
    // The limits of the grades are exclusive: 1.001 still gives 0 and 0.998 still gives -1, and an
    // exactly even trade gets -1. Reasons come before the grade. Money for nothing gives 1 even at
    // 0.9 and with an untouchable; a leaving free agent gives -8 at 1.05, where the ratio alone
    // would earn 5. An untouchable is released from 1.015 and an overpaid player accepted from
    // 1.005, and then the usual grade applies.
    const CASE cases[] = {
        {"exactly even", 1.0, none, -1},
        {"a little above", 1.0005, none, 0},
        {"at 1.001", 1.001, none, 0},
        {"above 1.001", 1.0011, none, 1},
        {"above 1.003", 1.0031, none, 2},
        {"above 1.007", 1.0071, none, 3},
        {"above 1.01", 1.0101, none, 4},
        {"above 1.02", 1.0201, none, 5},
        {"at 0.998", 0.998, none, -1},
        {"below 0.998", 0.9979, none, -2},
        {"below 0.995", 0.9949, none, -3},
        {"below 0.992", 0.9919, none, -4},
        {"below 0.985", 0.9849, none, -5},
        {"an untouchable, short of 1.015", 1.0149, untouchable, -7},
        {"an untouchable at 1.015", 1.015, untouchable, 4},
        {"an untouchable below 1.02", 1.0199, untouchable, 4},
        {"an untouchable for a great deal", 1.03, untouchable, 5},
        {"money for nothing, untouchable or not", 0.9, {.gains_money_losing_nothing = true, .gives_up_untouchable = true}, 1},
        {"an overpaid player", 1.0049, overpaid, -6},
        {"an overpaid player, a good deal", 1.005, overpaid, 2},
        {"a leaving free agent", 1.05, {.takes_leaving_free_agent = true}, -8},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decide_trade_answer(c.ratio, c.facts), c.expected);
    }
}

TEST(TradeAnswer, WeightsDifficultyAndThePlayerBalance)
{
    struct WEIGHTS_CASE {
        int focus;
        int preference;
        TRADE_WEIGHTS expected;
    };
    // In the first case a preference of 2 shifts the Neutral weights of 2.5, 1.0 and 2.0 to 1.5,
    // 0.5 and 3.0: less for now, more for talent.
    const WEIGHTS_CASE weights[] = {
        {0, 2, {1.5, 0.5, 3.0}},   // Neutral, Heavily Favor Prospects
        {0, 0, {2.5, 1.0, 2.0}},
        {1, 0, {5.5, 1.0, 2.0}},
        {2, -2, {3.8, 1.8, 2.0}},
        {9, 0, {2.5, 1.0, 2.0}},   // any other focus is Neutral
    };
    for (const WEIGHTS_CASE &c : weights) {
        // The label packs both inputs into one number, for instance 2 and -2 into 18.
        SCOPED_TRACE(c.focus * 10 + c.preference);
        const TRADE_WEIGHTS got = trade_focus_weights(c.focus, c.preference);
        EXPECT_DOUBLE_EQ(got.current, c.expected.current);
        EXPECT_DOUBLE_EQ(got.career, c.expected.career);
        EXPECT_DOUBLE_EQ(got.talent, c.expected.talent);
    }
    // Each step of difficulty is worth 0.007, so 2 gives 1 - 0.014 = 0.986. With the flag false
    // the setting has no effect.
    EXPECT_DOUBLE_EQ(trade_difficulty_factor(true, 2), 0.986);     // Very Hard
    EXPECT_DOUBLE_EQ(trade_difficulty_factor(true, -2), 1.014);    // Very Easy
    EXPECT_DOUBLE_EQ(trade_difficulty_factor(false, 2), 1.0);

    struct BALANCE_CASE {
        int core;
        int depth;
        int expected;
    };
    // Losses weigh more than gains: one core player gained is worth 20 and one lost costs 50.
    // Extra depth earns nothing, but losing it costs. In the last case the 20 gained and the 20
    // lost cancel out.
    const BALANCE_CASE balances[] = {
        {1, 0, 20}, {2, 0, 50}, {-1, 0, -50}, {-2, 0, -125}, {0, -1, -20}, {0, -3, -100}, {0, 3, 0}, {1, -1, 0},
    };
    for (const BALANCE_CASE &c : balances) {
        SCOPED_TRACE(c.core * 10 + c.depth);
        EXPECT_EQ(core_depth_adjustment(c.core, c.depth), c.expected);
    }
}

TEST(TradeAnswer, ARatioNeedsABeforeSumToDivideBy)
{
    const TRADE_WEIGHTS weights{2.5, 1.0, 2.0};
    const int64_t before[3] = {1000, 1000, 1000};
    const int64_t after[3] = {1100, 1000, 1000};
    double ratio = 0;
    ASSERT_TRUE(compute_trade_ratio(before, after, weights, 0.5, &ratio));
    // Before: 2.5 * 1000 + 1.0 * 1000 + 2.0 * 1000 = 5500. After, the first term grows to 2750,
    // making 5750. The factor of 0.5 multiplies the quotient.
    EXPECT_DOUBLE_EQ(ratio, 0.5 * 5750 / 5500);
    const int64_t zero_sum[3] = {1000, -500, -1000};   // 2500 - 500 - 2000
    // The marker shows that a refused division leaves the caller's ratio alone, so the return
    // value must be looked at first.
    ratio = 7;
    EXPECT_FALSE(compute_trade_ratio(zero_sum, after, weights, 1.0, &ratio));
    EXPECT_EQ(ratio, 7);
}

namespace {

class TradeValuation : public MoneyFixture {
protected:
    TradeValuation()
    {
        // Both teams get the same six players, rated 60 to 85 in steps of 5 at positions 2 to 7,
        // so neither starts ahead.
        for (TEAM *team : {top, rival}) {
            team->finances.budget = 200000000;
            for (int i = 0; i < 6; ++i)
                rated_player(team, static_cast<uint8_t>(60 + 5 * i), static_cast<uint8_t>(2 + i));
        }
        // One flat grade for every code keeps the league's tables from favouring a player; a test
        // that needs a difference changes a single entry.
        for (int code = 0; code < LEAGUE_VALUE_TABLE_SIZE; ++code) {
            major->value_grade_table[code] = 40;
            major->potential_grade_table[code] = 40;
        }
        // The other way round from the trade check tests: here side 1 is top, the team whose
        // answer most tests ask for.
        trade.team_a_id = rival->team_id;   // the rival proposes
        trade.team_b_id = top->team_id;
    }

    PLAYER *rated_player(TEAM *team, uint8_t rating, uint8_t position)
    {
        PLAYER *player = signed_player(team, 1000000);
        player->position = position;
        // One fixed age, so that a comparison of two players rests on rating and position.
        player->age = 27;
        rate(player, rating);
        return player;
    }
    // The ratio the account of the valuation ends with.
    static double ratio_in(const VOND_STRING &text)
    {
        const std::string account = text.c_str();
        const size_t at = account.find("accepted):\n");
        // The 11 skips the searched text itself, line break included, to reach the number. If the
        // wording of the account changes, -1 comes back and the caller's check for a positive
        // ratio fails.
        return at == std::string::npos ? -1 : std::atof(account.c_str() + at + 11);
    }

    TRADE trade;
};

}   // namespace

TEST_F(TradeValuation, CashForNothingIsTakenAndMissingTeamsAreRefused)
{
    trade.cash[0] = 1000000;   // above the league's lowest salary tier
    EXPECT_EQ(evaluate(trade, 1), TRADE_ANSWER_GAINS_MONEY);
    TRADE nobody = trade;
    nobody.team_b_id = 0;
    EXPECT_EQ(evaluate(nobody, 1), TRADE_ANSWER_NO_TEAM);
    // An id that belongs to no team is treated like a missing one.
    nobody.team_b_id = 999;
    EXPECT_EQ(evaluate(nobody, 1), TRADE_ANSWER_NO_TEAM);
}

TEST_F(TradeValuation, AnUntouchableGoesOnlyForABigGain)
{
    PLAYER *star = rated_player(top, 90, 6);
    trade.players[1][0] = star->player_id;
    // A token amount for a star rated 90, so the trade is refused on its ratio before he is marked
    // untouchable.
    trade.cash[0] = 1;
    const int for_little = evaluate(trade, 1);
    EXPECT_LT(for_little, 0);
    // The trade is the same; marking him replaces the graded refusal with the one that names the
    // reason.
    star->trade_status = 1;
    EXPECT_EQ(evaluate(trade, 1), TRADE_ANSWER_UNTOUCHABLE);
    // For two good players in return it is a great deal.
    trade.players[0][0] = rated_player(rival, 95, 6)->player_id;
    trade.players[0][1] = rated_player(rival, 95, 7)->player_id;
    // Grade 5 means a ratio above 1.02, past the 1.015 at which an untouchable may go.
    EXPECT_EQ(evaluate(trade, 1), 5);
}

TEST_F(TradeValuation, APlayerTheLeagueCannotTakeIsRefused)
{
    PLAYER *old = rated_player(rival, 90, 6);
    old->age = 41;
    // One year under the player's age. The check concerns the side that receives him, which is why
    // side 0 gets a different answer for the same trade.
    major->age_maximum = 40;
    trade.players[0][0] = old->player_id;
    trade.players[1][0] = rated_player(top, 60, 6)->player_id;
    EXPECT_EQ(evaluate(trade, 1), TRADE_ANSWER_NOT_ELIGIBLE);
    EXPECT_NE(evaluate(trade, 0), TRADE_ANSWER_NOT_ELIGIBLE);   // the rival may take the other one
}

TEST_F(TradeValuation, APlayerAboutToLeaveLateInTheSeasonIsRefused)
{
    PLAYER *leaving = rated_player(rival, 95, 6);
    // The second and last year of a contract together with six years of service makes him one who
    // can leave after the season.
    leaving->contract.years = 2;
    leaving->contract.current_year = 1;
    leaving->mlb_service_years = 6;
    trade.players[0][0] = leaving->player_id;
    trade.cash[0] = 5000000;
    // 90 % of 162 is 145.8 games, so 150 is late enough to refuse him and 140 is not.
    top->g = 150;   // more than 90 % of 162 games
    EXPECT_EQ(evaluate(trade, 1), TRADE_ANSWER_LEAVING_FREE_AGENT);
    top->g = 140;
    EXPECT_NE(evaluate(trade, 1), TRADE_ANSWER_LEAVING_FREE_AGENT);
    // Back to the refused state, so that the extension alone explains the change of answer.
    top->g = 150;
    leaving->contract_extension.years = 3;   // he has signed on
    EXPECT_NE(evaluate(trade, 1), TRADE_ANSWER_LEAVING_FREE_AGENT);
}

TEST_F(TradeValuation, TheAccountShowsTheWeightsAndTheDifficultyScalesTheRatio)
{
    trade.players[0][0] = rated_player(rival, 80, 6)->player_id;
    trade.players[1][0] = rated_player(top, 75, 6)->player_id;
    loaded.world->trading_preference = 2;
    VOND_STRING text;
    evaluate(trade, 1, &text);
    // The account prints the weights in another order than the struct: talent appears as Prospects
    // and career as Future.
    EXPECT_NE(std::string(text.c_str()).find("Current 1.50 - Prospects 3.00 - Future 0.50\n"), std::string::npos)
        << text.c_str();
    const double plain = ratio_in(text);
    ASSERT_GT(plain, 0);

    // Until now no team was marked human and the ratio was unscaled. With the proposer human, the
    // difficulty counts.
    rival->human_team = 1;
    for (int difficulty : {2, -2}) {
        SCOPED_TRACE(difficulty);
        loaded.world->trading_difficulty = difficulty;
        VOND_STRING scaled;
        evaluate(trade, 1, &scaled);
        // Difficulty 2 multiplies the plain ratio by 0.986 and -2 by 1.014. Both ratios are read
        // back from text, hence the tolerance.
        EXPECT_NEAR(ratio_in(scaled), plain * (1 - 0.007 * difficulty), 0.0002);
    }
}

TEST_F(TradeValuation, MoneyWeighsInTheCurrentStrengthOnlyWithASalaryTier)
{
    trade.players[0][0] = rated_player(rival, 80, 6)->player_id;
    // The money's worth is read from the league's value at third base: at
    // 4,000 per tier of 6,000,000, cut to 1/40 by a Neutral focus and to
    // 1/10 by the team's ample room, 5,000,000 more are worth 8 or 9.
    major->value_grade_table[5] = 4000;
    auto current_after = [&](int32_t cash) {
        TRADE offer = trade;
        // Side 1 pays this cash and is the one valued, so more of it must lower its strength after
        // the trade.
        offer.cash[1] = cash;
        VOND_STRING text;
        evaluate(offer, 1, &text);
        const std::string account = text.c_str();
        const size_t at = account.find("(incl. effect of $$)= ");
        return at == std::string::npos ? -1 : std::atoi(account.c_str() + at + 22);
    };
    const int without_money = current_after(0);
    ASSERT_GT(without_money, 0);
    // Less than the strength minus 7 means a drop of at least 8, the lower of the two values
    // worked out above.
    EXPECT_LT(current_after(5000000), without_money - 7);
    // With the tier at 0 there is nothing to measure the money by, and the 5,000,000 must make no
    // difference.
    major->rules_player_salary[4] = 0;
    EXPECT_EQ(current_after(5000000), current_after(0));
}

TEST_F(TradeValuation, KeptBeforeStrengthsGiveTheSameAnswersAndNothingChanges)
{
    std::vector<TRADE> trades;
    // The offers differ in rating, position and cash: none in the first, 2,000,000 from side 1 in
    // the second and 4,000,000 from side 0 in the third.
    for (int i = 0; i < 3; ++i) {
        TRADE offer = trade;
        offer.players[0][0] = rated_player(rival, static_cast<uint8_t>(70 + 10 * i), 6)->player_id;
        offer.players[1][0] = rated_player(top, 80, static_cast<uint8_t>(3 + i))->player_id;
        offer.cash[i % 2] = 2000000 * i;
        trades.push_back(offer);
    }
    // The snapshot comes after the last signing, since adding players changes the teams. The
    // second one below walks the same objects in the same order, or the two could not be compared.
    std::vector<std::vector<uint8_t>> before;
    for (PLAYER *player : loaded.active_players)
        before.push_back(saved_bytes(*player));
    for (TEAM *team : {top, rival})
        before.push_back(saved_bytes(*team));
    for (TRADE &offer : trades)
        before.push_back(saved_bytes(offer));

    // One cache serves three offers and both sides, so strengths kept from an earlier offer are
    // put to use in the later ones.
    TRADE_STRENGTH_CACHE cache;
    for (size_t i = 0; i < trades.size(); ++i) {
        SCOPED_TRACE(i);
        for (int side : {0, 1}) {
            VOND_STRING fresh;
            VOND_STRING kept;
            EXPECT_EQ(evaluate(trades[i], side, &fresh), evaluate(trades[i], side, &kept, &cache));
            // Comparing the accounts as well catches a kept value that is wrong but too close to
            // change the answer code.
            EXPECT_STREQ(fresh.c_str(), kept.c_str());
        }
    }

    std::vector<std::vector<uint8_t>> after;
    for (PLAYER *player : loaded.active_players)
        after.push_back(saved_bytes(*player));
    for (TEAM *team : {top, rival})
        after.push_back(saved_bytes(*team));
    for (TRADE &offer : trades)
        after.push_back(saved_bytes(offer));
    EXPECT_TRUE(after == before);
}
