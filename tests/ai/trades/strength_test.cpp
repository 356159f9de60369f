// strength_test.cpp - a team's strength for trades: the replacement credit
// of an empty roster, each mode's scores against the league's averages and
// their floors, the trading block's discount, and the rotation's last
// places.
#include "ai/trades/strength.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ai/roster/gm_view.h"
#include "platform/ptr_array.h"
#include "support/money_league.h"
#include "utilities/game_random.h"

namespace {

class TradeStrength : public MoneyFixture {
protected:
    TradeStrength()
    {
        major->rules_active_roster_limit = 25;
        major->strategy.strategy_rotation_size = 5;
        major->strategy.strategy_relievers = 0;
        major->strategy.strategy_pitcher_stamina = 0;
        for (int code = 0; code < LEAGUE_VALUE_TABLE_SIZE; ++code) {
            major->value_grade_table[code] = 50;
            major->potential_grade_table[code] = 50;
        }
    }

    // The GM view the valuation will find for him: the block kept for the
    // team's evaluator, whose values are all these.
    static void seen_as(PLAYER *player, int16_t value, int16_t talent)
    {
        PLAYER_VALUES block;
        block.overall_value = block.offensive_value = block.pitching_value = block.pitching_value_vsl = value;
        block.career_value = value;
        block.talent_value = talent;
        PLAYER::SEEN_VALUES &seen = player->gm_values_seen;
        seen.block = block;
        seen.is_valid = true;
        seen.evaluator_id = 0;
        seen.revision = player->value_revision;
        seen.league_id = player->league_id;
        seen.age = player->age;
        seen.position = player->position;
    }
    PLAYER *hitter(int16_t value, int16_t talent, uint8_t position = 6)
    {
        PLAYER *player = player_on(top, "Hitter", position);
        player->age = 30;
        seen_as(player, value, talent);
        return player;
    }
    // A pitcher of a starter's stamina and repertoire, or a reliever's
    // stamina.
    PLAYER *pitcher(int16_t value, bool starts)
    {
        PLAYER *player = player_on(top, "Pitcher", POSITION_PITCHER);
        player->age = 30;
        player->true_pitching_ratings.misc.stamina = starts ? 180 : 0;
        for (PITCH pitch : {PITCH::FASTBALL, PITCH::SLIDER, PITCH::CHANGEUP, PITCH::CURVEBALL}) {
            player->true_pitching_ratings.pitches[pitch] = 160;
            player->true_pitching_ratings.pitches_talent[pitch] = 160;
        }
        seen_as(player, value, value);
        return player;
    }
    int32_t strength_of(const std::vector<PLAYER *> &players, int mode)
    {
        PTRARRAY list;
        for (PLAYER *player : players)
            list.add(player);
        return compute_trade_strength(top, &list, mode);
    }
    // The player's score in the mode, alone on the list.
    int score_alone(PLAYER *player, int mode)
    {
        strength_of({player}, mode);
        return player->gm_scratch_value;
    }
};

}   // namespace

TEST_F(TradeStrength, AnEmptyListScoresTheReplacementCreditOfEveryPlace)
{
    // Without a designated hitter 27 places: 2 catchers, 7 fielders, 1
    // designated hitter, 5 starters, 5 relievers, 4 + 4 on the benches. The
    // talent mode adds 4 starters, 3 relievers and 3 on each bench.
    struct CASE {
        int mode;
        int32_t expected;
    };
    const CASE cases[] = {
        // 15 x 660 + 5 x 360 + 8 x 220 = 13460; x 25 / 27
        {STRENGTH_CURRENT, 12463},
        // 15 x 495 + 5 x 270 + 8 x 165 = 10095
        {STRENGTH_CAREER, 9347},
        // 19 x 803 + 8 x 438 + 14 x 803 = 30003; x 25 / 40
        {STRENGTH_TALENT, 18752},
    };
    const PTRARRAY empty;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(compute_trade_strength(top, &empty, c.mode), c.expected);
    }
}

TEST_F(TradeStrength, ScoresFloorsAndTheTradingBlock)
{
    struct CASE {
        const char *name;
        int kind;   // 0 hitter, 1 starter, 2 reliever
        int16_t value;
        int mode;
        int expected;
    };
    const CASE cases[] = {
        {"hitter now", 0, 60, STRENGTH_CURRENT, 1320},   // 1100 x 60 / 50
        {"hitter now, floor", 0, 0, STRENGTH_CURRENT, 682},
        {"hitter career, floor", 0, 0, STRENGTH_CAREER, 517},
        {"hitter talent, floor", 0, 0, STRENGTH_TALENT, 825},
        {"starter now", 1, 60, STRENGTH_CURRENT, 1440},   // 1200 x 60 / 50
        {"starter now, floor", 1, 0, STRENGTH_CURRENT, 744},
        {"starter career, floor", 1, 0, STRENGTH_CAREER, 517},
        {"reliever now", 2, 60, STRENGTH_CURRENT, 1200},   // 1000 x 60 / 50
        {"reliever now, floor", 2, 0, STRENGTH_CURRENT, 620},
        {"reliever career, floor", 2, 0, STRENGTH_CAREER, 282},
        {"reliever talent, floor", 2, 0, STRENGTH_TALENT, 450},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER *player = c.kind == 0 ? hitter(c.value, c.value) : pitcher(c.value, c.kind == 1);
        player->age = 22;   // no age step in the talent mode
        seen_as(player, c.value, c.value);
        EXPECT_EQ(score_alone(player, c.mode), c.expected);
        player->trade_status = 2;
        EXPECT_EQ(score_alone(player, c.mode), round_to_int(0.8 * c.expected));
        // On another organisation's block he counts in full.
        player->organization_id = rival->team_id;
        EXPECT_EQ(score_alone(player, c.mode), c.expected);
    }
}

TEST_F(TradeStrength, APitcherNowIsMeasuredAgainstAllPitchers)
{
    PLAYER *starter = pitcher(100, true);
    major->value_grade_table[1] = 50;
    major->value_grade_table[11] = 100;
    EXPECT_EQ(score_alone(starter, STRENGTH_CURRENT), 2400);   // 1200 x 100 / 50
    EXPECT_EQ(score_alone(starter, STRENGTH_CAREER), 1100);    // 1100 x 100 / 100
    major->value_grade_table[11] = 200;
    EXPECT_EQ(score_alone(starter, STRENGTH_CURRENT), 2400);
    EXPECT_EQ(score_alone(starter, STRENGTH_CAREER), 550);
    // A league without an average there divides by nothing: the floor.
    major->value_grade_table[1] = 0;
    EXPECT_EQ(score_alone(starter, STRENGTH_CURRENT), 744);
}

TEST_F(TradeStrength, TheTalentModeDiscountsAgeAndRewardsTheBest)
{
    // Born on 10 January, 59 days before the league's day.
    struct CASE {
        int16_t age;
        int16_t talent_average;
        int expected;
    };
    const CASE cases[] = {
        {24, 55, 1320},   // t 1200, no age step; above 1100: 1200 x 1.1
        {30, 55, 825},    // 1200 - round(6.16 x 120) = 461, below the floor
        {30, 22, 1211},   // 3000 - round(6.16 x 300) = 1152; x 1.052
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.age);
        PLAYER *player = hitter(60, 60);
        player->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2025 - c.age), CALENDAR_DAY(10));
        player->age = c.age;
        seen_as(player, 60, 60);
        for (int code = 0; code < LEAGUE_VALUE_TABLE_SIZE; ++code)
            major->potential_grade_table[code] = c.talent_average;
        EXPECT_EQ(score_alone(player, STRENGTH_TALENT), c.expected);
        EXPECT_EQ(player->gm_values.talent_value, c.expected);
    }
}

TEST_F(TradeStrength, TheStartersThatRoundOutTheRotationCountNinetyPercent)
{
    struct CASE {
        int mode;
        int fewer;      // starters without the last ones
        int more;
        double credit;   // what an open rotation place earns
        int roster_size;
    };
    const CASE cases[] = {
        {STRENGTH_CURRENT, 4, 5, 660, 27},
        {STRENGTH_CAREER, 4, 5, 495, 27},
        {STRENGTH_TALENT, 4, 9, 803, 40},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.mode);
        std::vector<PLAYER *> starters;
        for (int i = 0; i < c.more; ++i) {
            starters.push_back(pitcher(60, true));
            starters.back()->age = 22;
            seen_as(starters.back(), 60, 60);
        }
        const int32_t with_all = strength_of(starters, c.mode);
        const int score = starters.back()->gm_scratch_value;
        starters.resize(static_cast<size_t>(c.fewer));
        const int32_t with_fewer = strength_of(starters, c.mode);
        const int added = c.more - c.fewer;
        const double expected = added * (round_to_int(0.9 * score) - c.credit) * 25 / c.roster_size;
        EXPECT_LE(std::abs(with_all - with_fewer - expected), 1.0) << with_all - with_fewer << " vs " << expected;
    }
}

// A trade weighed against the kept base comes to the strengths of the
// organisation as it would be, whether a few players arrive or many, and
// with arrivals whose values equal those already there.
TEST_F(TradeStrength, AfterATradeTheKeptBaseGivesTheStrengthsOfTheNewOrganisation)
{
    std::vector<PLAYER *> organization;
    for (int i = 0; i < 12; ++i)
        organization.push_back(hitter(static_cast<int16_t>(40 + (i % 4) * 5), 50, static_cast<uint8_t>(2 + i % 8)));
    for (int i = 0; i < 10; ++i)
        organization.push_back(pitcher(static_cast<int16_t>(45 + (i % 3) * 5), i % 2 == 0));
    for (const int arriving_count : {1, 3, 8, 9, 14}) {
        SCOPED_TRACE(arriving_count);
        TRADE_STRENGTH_WORK work(*top);
        work.base_strengths(organization);
        const std::vector<int32_t> leaving = {organization[1]->player_id, organization[14]->player_id};
        std::vector<PLAYER *> arriving;
        for (int i = 0; i < arriving_count; ++i)
            arriving.push_back(i % 2 == 0 ? hitter(static_cast<int16_t>(40 + (i % 4) * 5), 50, 6)
                                          : pitcher(static_cast<int16_t>(45 + (i % 3) * 5), true));
        int32_t strengths[TRADE_STRENGTH_MODES] = {};
        work.after_trade(leaving, arriving, strengths);
        std::vector<PLAYER *> after;
        for (PLAYER *player : organization)
            if (player != organization[1] && player != organization[14])
                after.push_back(player);
        after.insert(after.end(), arriving.begin(), arriving.end());
        for (int mode = 0; mode < TRADE_STRENGTH_MODES; ++mode)
            EXPECT_EQ(strengths[mode], TRADE_STRENGTH_WORK(*top).strength_in_mode(after, mode)) << "mode " << mode;
    }
}
