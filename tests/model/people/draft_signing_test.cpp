// draft_signing_test.cpp - a draftee's signability, demands and answers to
// the team's offers, up to the signing deadline.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

constexpr int32_t DEADLINE_EVENT = 26;

// The draftee starts as a 22-year-old college player taken in round 2 who wants a bonus of
// 1,000,000. Tests change the few fields their case turns on.
class DraftSigning : public LoadedLeagueFixture {
protected:
    DraftSigning()
    {
        loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(10));
        league = add_league();
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->season_year = 2020;
        league->rules_minimum_salary = 100000;
        league->salary_step = 100;
        league->rules_salary_arbitration_minimum_years = 3;
        add_sub_league(league, "A", "A", {"East"});
        team = add_team(league, 0, 0);
        player = add_player("Draftee");
        player->age = 22;
        player->college = 1;
        player->draft_league_id = league->league_id;
        player->draft_team_id = team->team_id;
        player->draft_round = 2;
        player->draft_pick = 10;
        player->draft_overall_pick = 40;
        player->draft_bonus_demand = 1000000;
        player->personality_greed = 100;
        player->personality_intelligence = 100;
        player->hidden_number_1 = 1;   // never greedy enough for a major-league demand at 100
        player->hidden_number_2 = 2;
        player->hidden_number_3 = 2;
    }

    // offer_bonus() hands out a reference to the stored figure, so the bonus is set before the
    // offer is submitted. Submitting again reopens talks with a player who has already answered.
    void offer(int32_t bonus)
    {
        player->offer_bonus() = bonus;
        player->submit_draft_offer();
    }
    // On deadline day he decides at once, while before it chance plays a part. Tests that need a
    // certain answer call this before asking for one.
    void make_deadline_day()
    {
        loaded.world->add_league_event(loaded.world->current_date, DEADLINE_EVENT, league->league_id, nullptr);
    }

    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
    PLAYER *player = nullptr;
};

} // namespace

TEST_F(DraftSigning, SignabilityByBackground)
{
    struct CASE {
        const char *what;
        uint8_t college;
        int16_t age;
        bool with_team;
        int32_t hidden_1, hidden_2;
        uint8_t intelligence, returned, round;
        int expected;
    };
    // Results run from 1, hardest to sign, to 5. Having returned to the draft adds two: the
    // sensible high-school player rises from 2 to 4, and the last row stops at 5.
    const CASE cases[] = {
        {"college 21 asked without a team", 1, 21, false, 1, 2, 100, 0, 2, 3},
        {"college 20 loses two", 1, 20, false, 1, 2, 100, 0, 2, 2},
        {"college 23 with a team", 1, 23, true, 4, 2, 100, 0, 2, 5},
        {"high school, sensible", 0, 18, false, 10, 2, 100, 0, 1, 2},
        {"high school, not", 0, 18, false, 199, 2, 100, 0, 1, 5},
        {"high school, clever quirk", 0, 18, false, 199, 5, 130, 0, 1, 1},
        {"college bound", 0, 18, false, 199, 5, 100, 0, 3, 1},
        {"returned to the draft", 0, 18, false, 10, 2, 100, 1, 1, 4},
        {"returned, held to five", 1, 23, false, 1, 2, 100, 1, 2, 5},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        player->college = c.college;
        player->age = c.age;
        player->hidden_number_1 = c.hidden_1;
        player->hidden_number_2 = c.hidden_2;
        player->personality_intelligence = c.intelligence;
        player->failed_to_sign_draft = c.returned;
        player->projected_round() = c.round;
        EXPECT_EQ(c.expected, player->get_draft_signability(c.with_team ? team->team_id : 0));
    }
}

TEST_F(DraftSigning, CollegeBoundProspectTakesOnlyHisFullDemand)
{
    player->college = 0;
    player->age = 18;
    player->projected_round() = 3;
    player->hidden_number_2 = 121 * 7 + 5;
    ASSERT_TRUE(player->intends_to_go_to_college());
    EXPECT_EQ(1, player->get_draft_signability(team->team_id));
    EXPECT_FALSE(player->signs_for_slot(team->team_id));
    EXPECT_EQ(2, player->get_draft_patience(team->team_id));

    // At signability 1 the offer is the full demand with nothing added; the easier player in the
    // last test gets 825,000 on the same demand.
    player->make_draft_offer_at_demand(team->team_id);
    EXPECT_EQ(1000000, player->offer_bonus());
    EXPECT_EQ(1, player->draft_offer_status());

    make_deadline_day();
    offer(999900);
    // The answers are 0 for a refusal, 1 for signing, 2 for the end of the talks and 3 for no
    // decision. Being 100 short is enough for a refusal here.
    EXPECT_EQ(0, player->respond_to_draft_offer());
    EXPECT_EQ(2, player->draft_offer_status());
    EXPECT_EQ(3, player->respond_to_draft_offer());   // answered already
    offer(1000000);
    EXPECT_EQ(1, player->respond_to_draft_offer());
    EXPECT_EQ(1, player->draft_offer_status());
}

TEST_F(DraftSigning, MajorLeagueContractDemands)
{
    player->draft_round = 1;
    player->draft_overall_pick = 3;
    player->age = 21;
    player->personality_greed = 150;
    player->hidden_number_1 = 180 * 11 + 40;
    EXPECT_TRUE(player->demands_major_league_contract(league->league_id));
    player->draft_overall_pick = 8;
    EXPECT_FALSE(player->demands_major_league_contract(league->league_id));   // hidden 3 mod 4 is 2
    // At pick 8 this number decides: 2 mod 4 fails and 5 mod 4 = 1 passes. Pick 3 passed above
    // with the same 2.
    player->hidden_number_3 = 5;
    EXPECT_TRUE(player->demands_major_league_contract(league->league_id));
    player->age = 19;
    EXPECT_FALSE(player->demands_major_league_contract(league->league_id));
    player->age = 21;
    league->cba_2012_rules = 1;
    EXPECT_FALSE(player->demands_major_league_contract(league->league_id));
    // Starting from -1 shows that a player without a demand gets both results written as 0, not
    // left alone.
    int years = -1;
    int32_t salary = -1;
    player->compute_draft_ml_contract_demand(&years, &salary);
    EXPECT_EQ(0, years);
    EXPECT_EQ(0, salary);

    // The first overall pick with an even hidden number asks a year more.
    league->cba_2012_rules = 0;
    player->draft_overall_pick = 1;
    player->hidden_number_1 = 180 * 12;
    player->personality_greed = 100;
    player->hidden_number_3 = 50;
    player->draft_bonus_demand = 3000000;
    player->compute_draft_ml_contract_demand(&years, &salary);
    EXPECT_EQ(4, years);
    // b = 3,000,000 + 750,000 + (1,500,000 + 1,500,000) / 4; 500 x (b / 3 / 1000) / 2
    EXPECT_EQ(375000, salary);
    // An offer without the major-league part is refused for it alone.
    make_deadline_day();
    // The bonus is above his demand of 3,000,000, so money cannot be the reason. Status 3 sets
    // this refusal apart from status 2, given when the bonus is short.
    offer(5000000);
    EXPECT_EQ(0, player->respond_to_draft_offer());
    EXPECT_EQ(3, player->draft_offer_status());
}

TEST_F(DraftSigning, PatienceAndWorseOffers)
{
    make_deadline_day();
    player->college = 0;
    player->age = 18;
    player->projected_round() = 1;
    player->hidden_number_1 = 199;   // odd: signability 5, patience 199 mod 3 + 7
    player->hidden_number_3 = 3;
    ASSERT_EQ(5, player->get_draft_signability(team->team_id));
    // 199 mod 3 is 1, and 1 + 7 = 8.
    EXPECT_EQ(8, player->get_draft_patience(team->team_id));

    // Signability 1: the second rejection ends the negotiation.
    player->hidden_number_2 = 5;
    player->personality_intelligence = 130;
    ASSERT_EQ(1, player->get_draft_signability(team->team_id));
    offer(100000);
    EXPECT_EQ(0, player->respond_to_draft_offer());
    // This offer is better than the first, so it counts once, and two offers reach his patience of
    // 2.
    offer(200000);
    EXPECT_EQ(2, player->respond_to_draft_offer());

    // A worse offer counts twice: with patience 2 it ends the talks at once.
    player->clear_draft_negotiation();
    EXPECT_EQ(1, player->projected_round());
    offer(300000);
    EXPECT_EQ(0, player->respond_to_draft_offer());
    offer(200000);
    EXPECT_EQ(2, player->respond_to_draft_offer());
    EXPECT_EQ(7, player->draft_offer_status());
    // The first offer counted 1 and the lower one 2.
    EXPECT_EQ(3, player->draft_offer_count());
}

TEST_F(DraftSigning, DecidesByTheDaysWaitedOrOnDeadlineDay)
{
    // Counts how many of 400 offers get a decision, refusals included. Clearing stops the offer
    // count from carrying over between trials, back-dating the offer stands in for waiting, and
    // the fixed seed makes the count repeatable.
    const auto decisions = [&](int days_waited) {
        int decided = 0;
        set_game_random_seed(12345);
        for (int trial = 0; trial < 400; ++trial) {
            player->clear_draft_negotiation();
            offer(1);
            player->draft_offer_date().subtract_days(days_waited);
            decided += player->respond_to_draft_offer() != 3 ? 1 : 0;
        }
        return decided;
    };
    // About half are decided after eleven days, and fewer than 70 of 400 on the day of the offer.
    // Both are measured before the deadline event is added, since that makes a decision certain.
    const int after_eleven = decisions(11);
    EXPECT_GT(after_eleven, 150);
    EXPECT_LT(after_eleven, 250);
    EXPECT_LT(decisions(0), 70);
    make_deadline_day();
    EXPECT_EQ(400, decisions(0));
    // Without a pending offer there is nothing to answer, even on deadline day.
    player->draft_offer_pending() = 0;
    EXPECT_EQ(3, player->respond_to_draft_offer());
}

TEST_F(DraftSigning, OfferAtDemandAndSigningForTheSlot)
{
    // College 22, no team given: signability 4, p = 100/20 + 70 = 75.
    player->make_draft_offer_at_demand(0);
    EXPECT_EQ(825000, player->offer_bonus());   // 750,000 and a tenth
    EXPECT_EQ(0, player->offer_includes_ml());

    struct CASE {
        const char *what;
        uint8_t college, round;
        int16_t age;
        uint8_t age_maximum;
        bool expected;
    };
    // A first-round projection rules out signing for the slot. In round 2 reaching the age limit
    // is enough: 22 against 22 signs, 21 against 23 does not.
    const CASE cases[] = {
        {"first-round projection", 1, 1, 22, 0, false},
        {"college at the age limit", 1, 2, 22, 22, true},
        {"college below the limit, round 2, signability 1", 1, 2, 21, 23, false},
        {"round 3", 0, 3, 18, 0, true},
    };
    // Puts him in the league whose age_maximum the loop changes.
    player->league_id = league->league_id;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        player->college = c.college;
        player->projected_round() = c.round;
        player->age = c.age;
        player->hidden_number_2 = 50;   // not college bound
        league->age_maximum = c.age_maximum;
        EXPECT_EQ(c.expected, player->signs_for_slot(team->team_id));
    }
}
