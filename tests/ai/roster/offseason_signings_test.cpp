// offseason_signings_test.cpp - the offseason market's gates and injuries, the
// salary test of a star, and the minor-league signings' candidates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "rated_organization.h"
#include "ai/roster/keep_bonus.h"
#include "ai/signings/signing_common.h"
#include "ai/signings/signings.h"
#include "model/people/contract_offer.h"
#include "utilities/game_random.h"

namespace {

class Offseason : public RatedOrganization {
protected:
    Offseason()
    {
        major->rules_financials = 0;
        major->league_state = LEAGUE_STATE_OFFSEASON;
        std::fill(std::begin(major->value_grade_table), std::end(major->value_grade_table), 30000);
    }
    PLAYER *free_agent(uint8_t level, uint8_t position = POSITION_PITCHER)
    {
        PLAYER *player = rated(nullptr, level, position);
        player->values = fresh_values(player);
        major->free_agent_pool.add(player);
        return player;
    }
};

TEST_F(Offseason, InThePlayoffsOnlyAnEliminatedTeamSigns)
{
    major->league_state = LEAGUE_STATE_PLAYOFFS;
    PLAYER *player = free_agent(50);
    // A pairing still to be played holds the rival in the playoffs.
    major->create_playoff_series(rival->team_id, south->team_id);
    EXPECT_FALSE(sign_offseason_free_agents(rival));
    EXPECT_EQ(player->team_id, 0);
    major->playoff_fixtures.clear();
    EXPECT_TRUE(sign_offseason_free_agents(rival));
    EXPECT_EQ(player->team_id, rival->team_id);
    EXPECT_EQ(player->contract.is_major, 1);   // no books, a top league: a major-league year
    EXPECT_FALSE(sign_offseason_free_agents(farm));   // affiliates have no offseason market
}

TEST_F(Offseason, AnInjuredOwnPlayerCountsWhenBackWithinNinetyDaysOfOpeningDay)
{
    struct CASE {
        const char *name;
        int opening_in_days;
        bool counted;
    };
    for (const CASE &c : {CASE{"opening in 40 days", 40, true}, CASE{"opening in 20 days", 20, false}}) {
        SCOPED_TRACE(c.name);
        rival->roster.clear();
        std::fill(std::begin(rival->active_roster), std::end(rival->active_roster), 0);
        // Twenty-two healthy players and no hole: the injured catcher is
        // the one more that keeps the team from being short-handed.
        for (uint8_t position : {2, 3, 4, 5, 6, 7, 8, 9, 3, 4, 7})
            rated(rival, 60, position);
        for (int i = 0; i < 11; ++i) {
            PLAYER *starter = rated(rival, 60, POSITION_PITCHER);
            starter->true_pitching_ratings.misc.stamina = 180;
            for (PITCH pitch : {PITCH::FASTBALL, PITCH::SLIDER, PITCH::CHANGEUP, PITCH::CURVEBALL})
                starter->true_pitching_ratings.pitches[pitch] = 160;
        }
        PLAYER *injured = rated(rival, 60, 2);
        injured->injury_is_injured = 1;
        injured->injury_left = 120;
        major->start_date = loaded.world->current_date;
        major->start_date.add_days(c.opening_in_days);
        major->free_agent_pool.clear_elements();
        PLAYER *catcher = free_agent(40, 2);
        sign_offseason_free_agents(rival);
        // Counted, he leaves the roster wanting nothing, so the weaker free
        // agent is not signed.
        EXPECT_EQ(catcher->team_id == 0, c.counted);
    }
}

TEST_F(Offseason, AStarWhoWouldNotCrackTheLineupIsNotWorthHisSalary)
{
    major->rules_player_salary[3] = 1000000;
    major->rules_player_salary[4] = 5000000;
    for (uint8_t position : {2, 3, 4, 5, 6, 7, 8, 9})
        rated(rival, 95, position);
    PLAYER *pitcher = rated(nullptr, 10, POSITION_PITCHER);
    PLAYER *bench_star = rated(nullptr, 10, 3);
    EXPECT_TRUE(is_worth_salary(rival, pitcher, 50000000));     // pitchers always are
    EXPECT_TRUE(is_worth_salary(rival, bench_star, 1000000));   // within the third tier
    const double stars = bench_star->get_ability_stars();
    rival->finances.market = stars >= 3.0 ? 1 : 0;   // a bar of 3 stars
    // Not in the best lineup: a star is not worth it, a lesser player is
    // while he costs no more than the fourth tier.
    EXPECT_EQ(is_worth_salary(rival, bench_star, 4000000), stars < 3.0);
    EXPECT_FALSE(is_worth_salary(rival, bench_star, 6000000));
}

TEST_F(Offseason, AFreshDemandRisesWithTheMoneyAndHalfAsMuchAboveTheStarTier)
{
    major->rules_financials = 1;
    rival->finances.budget = 0;
    rival->finances.cash = 80000001;   // M above 70,000,000
    struct CASE {
        const char *name;
        int32_t star_tier;
        double factor;
    };
    for (const CASE &c : {CASE{"below the star tier", 2000000000, 1.2}, CASE{"above the star tier", 1, 1.1}}) {
        SCOPED_TRACE(c.name);
        major->rules_player_salary[6] = c.star_tier;
        major->free_agent_pool.clear_elements();
        PLAYER *player = free_agent(50);
        CONTRACT_OFFER demand;
        player->get_contract_demand(rival->team_id, &demand);
        ASSERT_GT(demand.years, 0);
        const int32_t expected = std::max(
            round_up_money_amount(static_cast<int>(std::llround(demand.salary[0] * c.factor)), true),
            major->rules_minimum_salary);
        // One chosen player in three gets an offer on a day.
        const CONTRACT_OFFER *made = nullptr;
        for (int day = 0; day < 40 && !made; ++day) {
            sign_offseason_free_agents(rival);
            for (const CONTRACT_OFFER *offer : player->offers)
                if (offer->contract_team_id == rival->team_id)
                    made = offer;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->salary[0], expected);
    }
}

// The offers of the market's bargaining: a rival's best major-league offer,
// the team's own rejected one and a best offer id that resolves to nothing.
class Bargaining : public Offseason {
protected:
    Bargaining()
    {
        major->rules_financials = 1;
        rival->finances.budget = 0;
        player = free_agent(50);      // a pitcher: always worth his salary
    }
    CONTRACT_OFFER *offer_of(TEAM *team, int32_t salary, bool answered)
    {
        bool created = false;
        CONTRACT_OFFER *offer = player->get_draft_offer(CONTRACT_OFFER::KIND_NEW, team->team_id, &created);
        offer->prepare(CONTRACT_OFFER::KIND_NEW, team->team_id, player->player_id, false);
        offer->is_major = 1;
        offer->years = 2;
        offer->salary[0] = salary;
        offer->salary[1] = salary;
        player->submit_contract_offer(offer);
        offer->answered = answered ? 1 : 0;
        return offer;
    }
    // The team's open offer (submitted or still its draft, as the money
    // allows) after the days it takes one chosen player in three to be
    // bargained over.
    const CONTRACT_OFFER *bargain_until_offered()
    {
        for (int day = 0; day < 40; ++day) {
            sign_offseason_free_agents(rival);
            for (const CONTRACT_OFFER *offer : player->offers)
                if (offer->contract_team_id == rival->team_id && !offer->answered)
                    return offer;
        }
        return nullptr;
    }
    static int32_t raised(int32_t salary, double factor)
    {
        return round_up_money_amount(static_cast<int>(std::llround(salary * factor)), true);
    }
    PLAYER *player = nullptr;
};

TEST_F(Bargaining, WithOverFortyMillionARivalsBestOfferIsBetteredAsTheTeamsOwn)
{
    rival->finances.cash = 80000001;   // 1.25 above 70,000,000
    CONTRACT_OFFER *best = offer_of(south, 3000000, false);
    player->best_contract_offer_id = best->offer_id;
    const CONTRACT_OFFER *made = bargain_until_offered();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->offer_id, best->offer_id);
    EXPECT_EQ(made->player_id, player->player_id);
    EXPECT_EQ(made->years, 2);
    EXPECT_EQ(made->salary[0], raised(3000000, 1.25));
    EXPECT_EQ(made->salary[1], raised(3000000, 1.25));
    // The rival's offer stands as it was.
    EXPECT_EQ(best->contract_team_id, south->team_id);
    EXPECT_EQ(best->salary[0], 3000000);
    EXPECT_TRUE(best->submitted);
}

TEST_F(Bargaining, ARejectedOfferIsReopenedRaisedWhenTheRivalIsNotBettered)
{
    rival->finances.cash = 30000001;   // 1.02 at or below 35,000,000
    rival->finances.market = 0;        // and the 1..20 draw never betters the rival
    player->best_contract_offer_id = offer_of(south, 3000000, false)->offer_id;
    CONTRACT_OFFER *rejected = offer_of(rival, 1000000, true);
    const CONTRACT_OFFER *made = bargain_until_offered();
    ASSERT_EQ(made, rejected);   // the same offer, open again
    EXPECT_EQ(made->salary[0], raised(1000000, 1.02));
    EXPECT_EQ(made->years, 2);
}

TEST_F(Bargaining, AnEmptyListEntryIsSkippedAndABestOfferIdOfNothingIsNoOffer)
{
    rival->finances.cash = 80000001;
    major->free_agent_pool.add(nullptr);
    player->best_contract_offer_id = 987654;   // resolves to no offer
    CONTRACT_OFFER demand;
    player->get_contract_demand(rival->team_id, &demand);
    ASSERT_GT(demand.years, 0);
    const CONTRACT_OFFER *made = bargain_until_offered();
    ASSERT_NE(made, nullptr);   // a fresh demand, as without a best offer
    EXPECT_EQ(made->salary[0], std::max(raised(demand.salary[0], 1.2), major->rules_minimum_salary));
}

// A team's live offer counts whether the player's list holds it or only his
// best offer names it; an answered or withdrawn one does not.
TEST_F(Bargaining, APendingOfferIsSeenInTheListOrAsTheBestOfferAlone)
{
    EXPECT_FALSE(is_pending_with(*player, rival->team_id));   // no offers at all
    CONTRACT_OFFER *answered = offer_of(south, 1000000, true);
    EXPECT_FALSE(is_pending_with(*player, south->team_id));
    CONTRACT_OFFER *open = offer_of(rival, 2000000, false);
    EXPECT_TRUE(is_pending_with(*player, rival->team_id));
    EXPECT_FALSE(is_pending_with(*player, top->team_id));
    // Named by the best offer alone, out of the list.
    player->offers.clear();
    player->best_contract_offer_id = open->offer_id;
    EXPECT_TRUE(is_pending_with(*player, rival->team_id));
    EXPECT_FALSE(is_pending_with(*player, south->team_id));
    open->withdrawn = 1;
    EXPECT_FALSE(is_pending_with(*player, rival->team_id));
    player->best_contract_offer_id = answered->offer_id;
    EXPECT_TRUE(is_pending_with(*player, south->team_id));   // the best offer's own test: live unless withdrawn
}

class MinorLeague : public Offseason {
protected:
    MinorLeague()
    {
        major->league_state = LEAGUE_STATE_REGULAR_SEASON;
        std::fill(std::begin(major->value_grade_table), std::end(major->value_grade_table), 1000);
        // Nobody's talent makes him a major-league player to the teams.
        std::fill(std::begin(major->potential_grade_table), std::end(major->potential_grade_table), 30000);
    }
};

TEST_F(MinorLeague, OnlyAFreeAgentUnderTwentySevenAtTheAverageTalentIsACandidate)
{
    struct CASE {
        const char *name;
        int16_t age;
        int16_t talent;
        bool candidate;
    };
    const CASE cases[] = {
        {"26, at the average", 26, 1000, true},
        {"27, at the average", 27, 1000, false},
        {"26, one point below", 26, 999, false},
    };
    PLAYER *own = rated(farm, 40, POSITION_PITCHER);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        major->free_agent_pool.clear_elements();
        PLAYER *player = free_agent(40);
        player->age = c.age;
        player->values.talent_value = c.talent;
        player->values.overall_value = 100;   // a minor-league player's figure
        ASSERT_EQ(player->get_salary_grade_for_team(top->team_id, true), 2);
        own->gm_values.talent_value = 4321;
        const bool signed_up = sign_minor_league_free_agents(top);
        // Without a candidate nothing is worked out, not even the
        // organisation's values.
        EXPECT_EQ(own->gm_values.talent_value != 4321, c.candidate);
        if (!c.candidate) {
            EXPECT_FALSE(signed_up);
            EXPECT_EQ(player->team_id, 0);
        }
    }
}

// A candidate at the average talent with a minor-league player's figure.
PLAYER *candidate(PLAYER *player, uint8_t home_attachment, int16_t average_talent = 1000)
{
    player->age = 22;
    player->values.talent_value = average_talent;
    player->values.overall_value = 100;
    player->home_attachment = home_attachment;
    return player;
}

// The days a chosen candidate takes to sign, at most the given number; his
// interest (0..100) is drawn against 1..500 each day.
int days_to_sign(TEAM *team, PLAYER *player, int days)
{
    for (int day = 1; day <= days; ++day) {
        sign_minor_league_free_agents(team);
        if (player->team_id != 0)
            return day;
    }
    return 0;
}

TEST_F(MinorLeague, NoInterestNeverSignsAndSomeSignsWithinTheDays)
{
    struct CASE {
        const char *name;
        uint8_t home_attachment;
        bool signs;
    };
    for (const CASE &c : {CASE{"interest 0", 0, false}, CASE{"interest above 0", 200, true}}) {
        SCOPED_TRACE(c.name);
        major->free_agent_pool.clear_elements();
        PLAYER *player = candidate(free_agent(40), c.home_attachment);
        ASSERT_EQ(player->get_interest_in_team(top->team_id, false) > 0, c.signs);
        EXPECT_EQ(days_to_sign(top, player, 400) > 0, c.signs);
    }
}

// The young of the list are kept for the list and the day: a list made
// again is walked again, and a kept young one is asked every test again.
// Values are worked out only when there is a candidate.
TEST_F(MinorLeague, AListMadeAgainIsWalkedAgainAndTheKeptYoungAreAskedAgain)
{
    PLAYER *own = rated(farm, 40, POSITION_PITCHER);
    major->free_agent_pool.clear_elements();
    PLAYER *old = candidate(free_agent(40), 0);
    old->age = 30;
    const auto has_candidate = [&] {
        own->gm_values.talent_value = 4321;
        sign_minor_league_free_agents(top);
        return own->gm_values.talent_value != 4321;
    };
    EXPECT_FALSE(has_candidate());
    PLAYER *young = candidate(free_agent(40), 0);   // no interest: he stays listed
    EXPECT_TRUE(has_candidate()) << "a young one listed since";
    ASSERT_EQ(young->team_id, 0);
    young->age = 27;
    EXPECT_FALSE(has_candidate()) << "the kept young one turned 27";
}

TEST_F(MinorLeague, ActiveRosterPlayersNeverTakeACandidatesPlace)
{
    // Strong pitchers on the big-league roster: active they stay out of the
    // ranking; off the active roster they fill every place before him.
    std::fill(std::begin(major->value_grade_table), std::end(major->value_grade_table), 300);
    for (int i = 0; i < 30; ++i)
        rated(top, 90, POSITION_PITCHER);
    struct CASE {
        const char *name;
        bool active;
        bool signs;
    };
    for (const CASE &c : {CASE{"on the active roster", true, true}, CASE{"off the active roster", false, false}}) {
        SCOPED_TRACE(c.name);
        if (!c.active)
            std::fill(std::begin(top->active_roster), std::end(top->active_roster), 0);
        major->free_agent_pool.clear_elements();
        PLAYER *player = candidate(free_agent(40), 200, 300);
        ASSERT_EQ(player->get_salary_grade_for_team(top->team_id, true), 2);
        EXPECT_EQ(days_to_sign(top, player, 400) > 0, c.signs);
    }
}

}   // namespace
