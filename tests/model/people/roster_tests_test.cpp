// roster_tests_test.cpp - the questions roster moves ask of a player: free
// agency ahead, a no-trade clause, refusing a demotion or a removal from the
// 40-man roster, a recent signing, the tone of his letters.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include "support/contract_league.h"
#include "utilities/game_random.h"

namespace {

// Each test starts from a player who passes the pending free agent check as he stands. Contract
// years count from 0, so current_year 2 of 3 is the last season and salary[2] is that season's
// pay.
class RosterTests : public ContractFixture {
protected:
    RosterTests()
    {
        player->contract.is_major = 1;
        player->contract.years = 3;
        player->contract.current_year = 2;
        player->contract.salary[2] = 2000000;
        player->mlb_service_years = 6;
    }
    // Morale is the base value / 10 + 50 with every component at 0.
    void set_morale(int level) { player->morale = static_cast<int16_t>(level * 10 - 500); }
    // The shortstops' average at which his value is that share of it.
    void grade_at_share(double share)
    {
        // Solves share = value / average for the average. A value of 490 at a share of 0.98 needs
        // an average of 500. The value is computed afresh on each call, so set the player's fields
        // before calling this.
        PLAYER_VALUES block;
        player->compute_values(nullptr, &block, false);
        league->value_grade_table[6] = static_cast<int16_t>(round_to_int(block.overall_value / share));
    }
};

} // namespace

TEST_F(RosterTests, PendingFreeAgentsAndWhoTestsTheMarket)
{
    EXPECT_TRUE(player->is_pending_free_agent());
    // An extension in hand means the contract's end no longer makes him a free agent.
    player->contract_extension.years = 2;
    EXPECT_FALSE(player->is_pending_free_agent());
    player->contract_extension.years = 0;
    player->mlb_service_years = 5;
    EXPECT_FALSE(player->is_pending_free_agent());
    player->mlb_service_years = 6;
    // A minimum of 0 switches free agency off. It does not mean that anyone qualifies, since his 6
    // years would pass a plain comparison with 0.
    league->rules_fa_minimum_years = 0;
    EXPECT_FALSE(player->is_pending_free_agent());
    league->rules_fa_minimum_years = 6;

    struct CASE {
        const char *what;
        int morale;
        uint8_t loyalty;
        // The second and third rows differ in this number alone: at morale 50 and loyalty 100, a 1
        // tests the market and a 99 stays.
        int32_t hidden_1;
        bool expected;
    };
    // Loyalty to his team after no season with it: personality / 20.
    const CASE cases[] = {
        {"unhappy", 15, 100, 99, true},
        {"content and keen", 50, 100, 1, true},
        {"content, the quirk says stay", 50, 100, 99, false},
        {"happy", 85, 100, 1, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        set_morale(c.morale);
        player->personality_loyalty = c.loyalty;
        player->hidden_number_1 = c.hidden_1;
        EXPECT_EQ(c.expected, player->wants_to_test_free_agency(team->team_id));
    }
    // Loyal beyond his greed: never.
    set_morale(50);
    // This is the number that sent the content player to the market above, so the refusal below
    // has to come from the higher loyalty and the ten seasons of lines from 2010 to 2019.
    player->hidden_number_1 = 1;
    player->personality_loyalty = 200;
    for (int16_t year = 2010; year < 2020; ++year)
        add_line(player->batting_lines, year);
    EXPECT_FALSE(player->wants_to_test_free_agency(team->team_id));
}

TEST_F(RosterTests, NoTradeClauseForOlderStarsByLoyaltyHomeAndAge)
{
    struct CASE {
        int16_t age;
        double share;   // of the shortstops' average: 0.98 tier 5, 0.72 tier 2
        // At 34 the limit lies exactly between 219 and 220. At 30 the rows show 199 passing and
        // 900 failing.
        int32_t hidden_2;
        bool expected;
    };
    player->personality_loyalty = 100;
    player->home_attachment = 100;
    const CASE cases[] = {
        {29, 0.98, 0, false}, {30, 0.98, 199, true}, {30, 0.98, 700 + 200, false},
        {34, 0.98, 219, true}, {34, 0.98, 220, false}, {34, 0.72, 0, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " hidden " << c.hidden_2);
        player->age = c.age;
        player->hidden_number_2 = c.hidden_2;
        // The average is set last, so that the share holds for the age just given.
        grade_at_share(c.share);
        EXPECT_EQ(c.expected, player->wants_no_trade_clause());
    }
}

TEST_F(RosterTests, VeteransRefuseDemotionsAndRemovals)
{
    player->mlb_service_years = 8;
    player->personality_loyalty = 30;   // round(1) + 6 = 7 years suffice
    // Against so high an average his value counts for next to nothing, which leaves service time
    // as the reason to decline. The conditions below are then broken one at a time and restored,
    // so each failure has one cause.
    league->value_grade_table[6] = 30000;
    EXPECT_TRUE(player->declines_assignment(0));
    league->no_refuse_minor_assignment = 1;
    EXPECT_FALSE(player->declines_assignment(0));
    league->no_refuse_minor_assignment = 0;
    player->contract.salary[2] = 0;
    EXPECT_FALSE(player->declines_assignment(0));
    player->contract.salary[2] = 2000000;
    // With no affiliate in the first slot the answer turns to false, whatever his service.
    team->affiliate_team_ids[0] = 0;
    EXPECT_FALSE(player->declines_assignment(0));
    team->affiliate_team_ids[0] = farm->team_id;

    // Below the years, his value decides.
    player->mlb_service_years = 6;
    EXPECT_FALSE(player->declines_assignment(team->team_id));
    // An average of 1 makes his value a huge share. That is enough at 6 years of service, but not
    // at 4.
    league->value_grade_table[6] = 1;
    EXPECT_TRUE(player->declines_assignment(team->team_id));
    player->mlb_service_years = 4;
    EXPECT_FALSE(player->declines_assignment(team->team_id));

    // Three years are enough here, fewer than the 4 that failed for a demotion, as long as his
    // value is high.
    player->mlb_service_years = 3;
    EXPECT_TRUE(player->refuses_removal_from_secondary_roster());
    player->is_on_dl60 = 1;
    EXPECT_FALSE(player->refuses_removal_from_secondary_roster());
    player->is_on_dl60 = 0;
    league->value_grade_table[6] = 30000;
    EXPECT_FALSE(player->refuses_removal_from_secondary_roster());
    league->value_grade_table[6] = 1;
    league->rules_secondary_roster_limit = 0;
    EXPECT_FALSE(player->refuses_removal_from_secondary_roster());
}

TEST_F(RosterTests, RecentSigningsWaitAThirdOfTheSeason)
{
    player->contract.season_year = 2020;
    // A third of 162 games is 54, so game 53 is the last that still counts as recent.
    team->g = 53;
    EXPECT_TRUE(player->is_recently_signed());
    team->g = 54;
    EXPECT_FALSE(player->is_recently_signed());
    player->draft_year = 2020;
    EXPECT_TRUE(player->is_recently_signed());   // drafted this season, no professional service
    loaded.world->start_year = 2020;
    EXPECT_FALSE(player->is_recently_signed());   // the world's first season
    loaded.world->start_year = 2015;
    // With the start year back at 2015 the draft year would count again, so the false below comes
    // from the offseason.
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_FALSE(player->is_recently_signed());
}

TEST_F(RosterTests, ReplyMoodFollowsMorale)
{
    set_morale(15);
    EXPECT_EQ(2, player->get_reply_mood(team->team_id));
    set_morale(90);
    const int happy = player->get_reply_mood(team->team_id);
    EXPECT_GE(happy, 10);   // round(5) + 5 and his interest
    EXPECT_EQ(player->get_interest_in_team(other_team->team_id, false) / 15 + 4,
              player->get_reply_mood(other_team->team_id));
}
