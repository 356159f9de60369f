// in_season_signings_test.cpp - in-season signings: who may sign when, the injured
// free agents left out, the one-year contracts of a league without books,
// the raised second offer, the pending free agent who counts as signed and
// the slot a free agent is weighed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rated_organization.h"
#include "ai/money/affordability.h"
#include "ai/signings/free_agent_market.h"
#include "ai/signings/signing_common.h"
#include "ai/signings/signings.h"
#include "model/people/contract_offer.h"
#include "model/teams/roster_moves.h"
#include "utilities/game_random.h"

namespace {

class InSeason : public RatedOrganization {
protected:
    InSeason()
    {
        major->rules_financials = 0;
        // Every free agent is a minor-league player to the teams.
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

TEST_F(InSeason, WithoutBooksAShortTeamSignsForOneYearOnAMinorLeagueContract)
{
    PLAYER *player = free_agent(50);
    EXPECT_TRUE(sign_free_agents(rival, false));
    EXPECT_EQ(player->team_id, rival->team_id);
    EXPECT_EQ(player->free_agent, 0);
    EXPECT_EQ(player->contract.is_major, 0);
    EXPECT_EQ(player->contract.years, 1);
    EXPECT_TRUE(player->offers.empty());
    const std::string line = "Signed " + label(player, roster_position_abbreviation(*player).c_str()) + ".";
    EXPECT_NE(major_lines(rival).find(line), std::string::npos) << major_lines(rival);
}

TEST_F(InSeason, InjuredFreeAgentsAreLeftOutLongerInTheRegularSeason)
{
    struct CASE {
        const char *name;
        int16_t injury_days;
        uint8_t state;
        bool signed_up;
    };
    const CASE cases[] = {
        {"31 days in spring training", 31, LEAGUE_STATE_SPRING_TRAINING, false},
        {"30 days in spring training", 30, LEAGUE_STATE_SPRING_TRAINING, true},
        {"30 days in the regular season", 30, LEAGUE_STATE_REGULAR_SEASON, false},
        {"29 days in the regular season", 29, LEAGUE_STATE_REGULAR_SEASON, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        major->free_agent_pool.clear_elements();
        major->league_state = c.state;
        PLAYER *player = free_agent(50);
        player->injury_is_injured = 1;
        player->injury_left = c.injury_days;
        EXPECT_EQ(sign_free_agents(south, false), c.signed_up);
        EXPECT_EQ(player->team_id == south->team_id, c.signed_up);
    }
}

TEST_F(InSeason, ATopTeamInThePlayoffsSignsNobodyAndTheOffseasonStopsEveryone)
{
    PLAYER *for_the_farm = free_agent(50);
    major->league_state = LEAGUE_STATE_PLAYOFFS;
    EXPECT_FALSE(sign_free_agents(top, false));   // the farm signed, yet the top team reports nothing
    EXPECT_EQ(for_the_farm->team_id, farm->team_id);

    PLAYER *nobody_signs = free_agent(50);
    major->league_state = LEAGUE_STATE_OFFSEASON;
    minor->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_FALSE(sign_free_agents(top, false));
    EXPECT_FALSE(sign_free_agents(farm, false));
    EXPECT_FALSE(sign_free_agents(rival, false));
    EXPECT_EQ(nobody_signs->team_id, 0);
}

TEST_F(InSeason, WithoutMoneyOnlyMinorLeaguePlayersAreLookedAtAndAnOpenOfferIsNotMadeAgain)
{
    major->rules_financials = 1;
    struct CASE {
        const char *name;
        int32_t budget;
        int32_t cash;
        int32_t salary_cap;
        size_t offers;
    };
    const CASE cases[] = {
        {"room under the cap below 5 % of the budget", 100000000, 1000000, 1, 0},
        {"money to spend", 0, 1000000, 0, 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        major->free_agent_pool.clear_elements();
        rival->roster.clear();
        std::fill(std::begin(rival->active_roster), std::end(rival->active_roster), 0);
        rival->finances.budget = c.budget;
        rival->finances.cash = c.cash;
        major->rules_salary_cap = c.salary_cap;
        PLAYER *minor_leaguer = free_agent(30);
        // A major-league salary makes him a major-league player to anyone.
        PLAYER *major_leaguer = free_agent(60);
        major_leaguer->contract.is_major = 1;
        major_leaguer->contract.years = 1;
        major_leaguer->contract.salary[0] = 1000000;
        ASSERT_EQ(major_leaguer->get_salary_grade_for_team(rival->team_id, true), 0);
        ASSERT_EQ(minor_leaguer->get_salary_grade_for_team(rival->team_id, true), 2);

        EXPECT_TRUE(sign_free_agents(rival, false));
        EXPECT_EQ(minor_leaguer->team_id, rival->team_id);   // signed at once, no best offer elsewhere
        EXPECT_EQ(minor_leaguer->contract.is_major, 0);
        EXPECT_EQ(major_leaguer->team_id, 0);
        const auto submitted = [&] {
            return static_cast<size_t>(std::count_if(major_leaguer->offers.begin(), major_leaguer->offers.end(),
                                                     [](const CONTRACT_OFFER *o) { return o->submitted; }));
        };
        EXPECT_EQ(submitted(), c.offers);
        sign_free_agents(rival, false);   // an open offer stands: none is added
        EXPECT_EQ(submitted(), c.offers);
    }
}

TEST_F(InSeason, AnOfferUpToOneAndAHalfTimesTheMinimumIsMadeEvenWhenUnaffordable)
{
    major->rules_financials = 1;
    rival->finances.budget = 0;
    rival->finances.cash = 1000000;
    major->rules_salary_cap = 100000;   // room to look, none to pay a demand
    PLAYER *player = free_agent(40);
    player->contract.is_major = 1;   // a major-league player to anyone
    player->contract.years = 1;
    player->contract.salary[0] = 1000000;
    CONTRACT_OFFER demand;
    player->get_contract_demand(rival->team_id, &demand);
    ASSERT_LE(demand.salary[0], round_to_int(1.5 * major->rules_minimum_salary));
    ASSERT_FALSE(can_afford_offer(rival, demand));
    sign_free_agents(rival, false);
    EXPECT_TRUE(player->has_offer_from_team(CONTRACT_OFFER::KIND_NEW, rival->team_id));
}

// A full team with no hole signs only when some open free agent beats its
// weakest player by a tenth. The strong one refuses the team; the other is
// better than the weakest reliever, yet not by a tenth: when the refusal is
// overlooked, the selection that follows takes the lesser one.
TEST_F(InSeason, AFullTeamLooksAtTheMarketOnlyForAnOpenFreeAgentATenthBetter)
{
    rival->pitching_staff.rotation_size = 1;
    const uint8_t hitter_positions[] = {2, 2, 3, 3, 4, 4, 5, 6, 6, 7, 7, 8, 9, 9};
    for (uint8_t position : hitter_positions)
        rated(rival, 50, position);
    for (int i = 0; i < 12; ++i)
        rated(rival, 70, POSITION_PITCHER);
    const int32_t weakest = fresh_values(rated(nullptr, 70, POSITION_PITCHER)).pitching_value;
    uint8_t lesser_level = 70;
    while (fresh_values(rated(nullptr, lesser_level, POSITION_PITCHER)).pitching_value < weakest * 1.04)
        ++lesser_level;
    struct CASE {
        const char *name;
        bool refuses;
        bool signs;
    };
    for (const CASE &c : {CASE{"the strong one refuses", true, false}, CASE{"the strong one is open", false, true}}) {
        SCOPED_TRACE(c.name);
        major->free_agent_pool.clear_elements();
        PLAYER *lesser = free_agent(lesser_level);
        ASSERT_GT(weakest, round_to_int(0.9 * lesser->values.pitching_value));
        PLAYER *strong = free_agent(99);
        strong->last_organization_id = rival->team_id;
        strong->was_released = c.refuses ? 1 : 0;
        EXPECT_EQ(sign_free_agents(rival, false), c.signs);
        if (c.refuses) {
            EXPECT_EQ(lesser->team_id, 0);
        }
        EXPECT_EQ(strong->team_id == rival->team_id, c.signs);
    }
}

// A full team of starters that sees no free agent better than its own
// weighs the market's starters in the starter's slot and looks no further:
// each free agent is left in his best position's slot all the same, as
// the market would leave him. A call again hands the slot back to those
// it gave it to, and so to a starter listed since as well, who holds the
// slot from his last team.
TEST_F(InSeason, AFullTeamSeeingNoneBetterLeavesEveryFreeAgentInHisPositionsSlot)
{
    rival->pitching_staff.rotation_size = 1;
    const uint8_t hitter_positions[] = {2, 2, 3, 3, 4, 4, 5, 6, 6, 7, 7, 8, 9, 9};
    for (uint8_t position : hitter_positions)
        rated(rival, 50, position);
    for (int i = 0; i < 12; ++i)
        rated(rival, 70, POSITION_PITCHER)->true_pitching_ratings.misc.stamina = STARTER_STAMINA;
    std::vector<PLAYER *> listed;
    for (int i = 0; i < 3; ++i) {
        listed.push_back(free_agent(40));
        listed.back()->true_pitching_ratings.misc.stamina = STARTER_STAMINA;
    }
    const auto expect_all_in_pitchers_slot = [&listed] {
        for (size_t i = 0; i < listed.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(listed[i]->team_id, 0);
            EXPECT_EQ(listed[i]->roster_slot, POSITION_PITCHER);
        }
    };
    EXPECT_FALSE(sign_free_agents(rival, false));
    expect_all_in_pitchers_slot();
    {
        SCOPED_TRACE("the same list");
        EXPECT_FALSE(sign_free_agents(rival, false));
        expect_all_in_pitchers_slot();
    }
    {
        SCOPED_TRACE("a list made again with a starter holding his slot");
        PLAYER *released = rated(nullptr, 40, POSITION_PITCHER);
        released->values = fresh_values(released);
        released->true_pitching_ratings.misc.stamina = STARTER_STAMINA;
        released->roster_slot = 11;
        major->free_agent_pool.clear_elements();
        major->free_agent_pool.add(released);
        for (PLAYER *player : listed)
            major->free_agent_pool.add(player);
        listed.insert(listed.begin(), released);
        EXPECT_FALSE(sign_free_agents(rival, false));
        expect_all_in_pitchers_slot();
    }
}

// A full team whose one starter is hurt, asked for the injured only, has a
// hole in its rotation that its projected roster of the healthy shows: it
// signs a starter though he is no better than the hurt one. A starter who
// holds its open offer counts as signed and fills the hole, so then it
// signs nobody.
TEST_F(InSeason, AFullTeamWithItsStarterHurtSignsOneUnlessOneHoldsItsOffer)
{
    rival->pitching_staff.rotation_size = 2;
    const uint8_t hitter_positions[] = {2, 2, 3, 3, 4, 4, 5, 6, 6, 7, 7, 8, 9, 9};
    for (uint8_t position : hitter_positions)
        rated(rival, 50, position);
    for (int i = 0; i < 11; ++i)
        rated(rival, 70, POSITION_PITCHER);
    PLAYER *hurt = rated(rival, 70, POSITION_PITCHER);
    hurt->true_pitching_ratings.misc.stamina = STARTER_STAMINA;
    hurt->injury_left = 40;
    const auto starter = [this] {
        PLAYER *player = free_agent(30);
        player->true_pitching_ratings.misc.stamina = STARTER_STAMINA;
        return player;
    };
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "a starter holds its offer" : "no offer out");
        major->free_agent_pool.clear_elements();
        if (pending) {
            PLAYER *holder = starter();
            bool created = false;
            CONTRACT_OFFER *offer = holder->get_draft_offer(CONTRACT_OFFER::KIND_NEW, rival->team_id, &created);
            offer->prepare(CONTRACT_OFFER::KIND_NEW, rival->team_id, holder->player_id, false);
            offer->years = 1;
            holder->submit_contract_offer(offer);
        }
        PLAYER *signable = starter();
        EXPECT_EQ(sign_free_agents(rival, true), !pending);
        EXPECT_EQ(signable->team_id == rival->team_id, !pending);
    }
}

TEST_F(InSeason, ARejectedOfferIsRaisedTwoPercentDownToTheSalaryStep)
{
    struct CASE {
        int32_t salary;
        int32_t step;
        int32_t raised;
    };
    for (const CASE &c : {CASE{1234567, 1000, 1259000}, CASE{1000000, 1000, 1020000}, CASE{0, 1000, 0},
                          CASE{500, 0, 510}}) {
        SCOPED_TRACE(c.salary);
        EXPECT_EQ(raise_rejected_salary(c.salary, c.step), c.raised);
    }
}

// Six entries far below any player in every class: a player's standing at
// the top, not the class average, rates him.
void rank_below(OWNED_PTRARRAY<LEAGUE_VALUE> &list)
{
    for (uint8_t position_class = 0; position_class < LEAGUE_VALUE_TABLE_SIZE; ++position_class)
        for (int i = 0; i < 6; ++i) {
            auto entry = std::make_unique<LEAGUE_VALUE>();
            entry->position = position_class;
            entry->value = -1'000'000;
            list.add(std::move(entry));
        }
}

// The market keeps each free agent's salary grade for the league's day and
// looks at the league's grading again when another organisation asks: a
// change of it between two asks is seen by the second.
TEST_F(InSeason, AKeptSalaryGradeFollowsTheLeaguesGradingFromOneOrganisationToTheNext)
{
    PLAYER *player = free_agent(50);
    const int value = std::max(1, static_cast<int>(player->values.overall_value));
    // The asking figure at 0.72 of the class average in a drafted league
    // (factor 0.8): a marginal grade in spring training, else a minor one.
    const auto base_average = static_cast<int16_t>(std::lround(0.8 * value / 0.72));
    const int16_t age = player->age;
    // By standing: a talent above the class average lets his ability
    // ratings decide, and at 20 the current one is asked as well as the
    // potential; both are read from the value distributions.
    const auto reset = [&](bool by_standing) {
        std::fill(std::begin(major->value_grade_table), std::end(major->value_grade_table), base_average);
        std::fill(std::begin(major->potential_grade_table), std::end(major->potential_grade_table),
                  by_standing ? int16_t{1} : INT16_MAX);
        player->age = by_standing ? int16_t{20} : age;
        major->league_state = LEAGUE_STATE_REGULAR_SEASON;
        major->next_draft_type = DRAFT_TYPE_INAUGURAL + 1;
        major->league_values.clear_elements();
        major->league_potential_values.clear_elements();
    };
    struct CASE {
        const char *name;
        void (*change)(LEAGUE &);
        bool by_standing = false;
    };
    const CASE cases[] = {
        {"the class averages", [](LEAGUE &league) { std::fill_n(league.value_grade_table, LEAGUE_VALUE_TABLE_SIZE, int16_t{1}); }},
        {"the league's state", [](LEAGUE &league) { league.league_state = LEAGUE_STATE_SPRING_TRAINING; }},
        {"the draft type", [](LEAGUE &league) { league.next_draft_type = DRAFT_TYPE_INAUGURAL; }},
        {"the value lists", [](LEAGUE &league) { rank_below(league.league_values); rank_below(league.league_potential_values); }, true},
    };
    // A grader made before the change sees it too: the grading is looked at
    // when it asks, not when it is made.
    for (const bool through_graders : {false, true})
        for (const CASE &c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(through_graders ? "graders made first" : "one ask at a time");
            reset(c.by_standing);
            const FREE_AGENT_GRADER top_grader(*top);
            const FREE_AGENT_GRADER rival_grader(*rival);
            const int before = player->get_salary_grade_for_team(top->team_id, true);
            ASSERT_EQ(through_graders ? top_grader.grade(*player) : free_agent_salary_grade(*player, *top), before);
            c.change(*major);
            const int after = player->get_salary_grade_for_team(rival->team_id, true);
            ASSERT_NE(after, before);
            EXPECT_EQ(through_graders ? rival_grader.grade(*player) : free_agent_salary_grade(*player, *rival), after);
        }
}

// The kept holders list stands only while nothing may have given a listed
// free agent his first offer: a draft offer is taken in where it is noted,
// and an offer filled in elsewhere or a changed list makes it walked again.
TEST_F(InSeason, TheKeptOfferHoldersTakeInEveryFreeAgentGivenAnOffer)
{
    PLAYER *first = free_agent(30);
    PLAYER *second = free_agent(30);
    PLAYER *third = free_agent(30);
    PLAYER *fourth = free_agent(30);
    PLAYER *outsider = rated(nullptr, 30, POSITION_PITCHER);
    PLAYER *joining = rated(nullptr, 30, POSITION_PITCHER);
    const auto draft_offer = [](PLAYER *player, TEAM *team) {
        bool created = false;
        player->get_draft_offer(CONTRACT_OFFER::KIND_NEW, team->team_id, &created);
    };
    struct STEP {
        const char *name;
        std::function<void()> change;
        std::vector<const PLAYER *> holders;
    };
    const STEP steps[] = {
        {"nobody holds an offer", [] {}, {}},
        {"a draft offer, noted", [&] { draft_offer(third, rival); }, {third}},
        {"a player off the list", [&] { draft_offer(outsider, rival); }, {third}},
        {"one filled in and listed elsewhere",
         [&] {
             auto offer = std::make_unique<CONTRACT_OFFER>();
             offer->prepare(CONTRACT_OFFER::KIND_NEW, south->team_id, second->player_id, false);
             CONTRACT_OFFER *filed = offer.get();
             loaded.add_contract_offer(std::move(offer));
             second->offers.push_back(filed);
         },
         {second, third}},
        {"one joining the list with a best offer",
         [&] {
             joining->best_contract_offer_id = second->offers.front()->offer_id;
             major->free_agent_pool.add(joining);
         },
         {second, third, joining}},
        {"one leaving it, then a draft offer",
         [&] {
             major->free_agent_pool.remove(0);
             draft_offer(first, south);
         },
         {second, third, joining}},
        {"a draft offer, taken in at his place", [&] { draft_offer(fourth, top); }, {second, third, fourth, joining}},
    };
    OFFER_HOLDERS holders;
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        std::vector<const PLAYER *> held;
        for (const int32_t place : holders.of(*major))
            if (const PLAYER *player = major->free_agent_pool.get_as<PLAYER>(place);
                player && (!player->offers.empty() || player->best_contract_offer_id != 0))
                held.push_back(player);
        EXPECT_EQ(held, step.holders);
    }
}

// The slot reads a kept best position in place: it must still be the answer
// get_best_position(false) gives, worked out where none is kept.
TEST(SigningSlot, IsTheBestPositionOrTheStarterSlotAsAsked)
{
    struct CASE {
        const char *name;
        uint8_t position;
        int32_t kept;
        int stamina;
        bool starters_by_stamina;
        int slot;
    };
    const CASE cases[] = {
        {"a pitcher of starter stamina starts", POSITION_PITCHER, 0, STARTER_STAMINA, true, 11},
        {"not unless asked", POSITION_PITCHER, 0, STARTER_STAMINA, false, 1},
        {"one below it relieves", POSITION_PITCHER, 0, STARTER_STAMINA - 1, true, 1},
        {"a pitcher's kept fielding answer is passed over", POSITION_PITCHER, 7, 0, true, 1},
        {"a kept answer is taken as it is", 3, 7, 0, true, 7},
        {"none kept is worked out", 0, 0, 0, true, 3},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER player;
        player.position = c.position;
        player.best_position_cache = c.kept;
        player.true_pitching_ratings.misc.stamina = static_cast<uint8_t>(c.stamina);
        set_signing_slot(player, c.starters_by_stamina);
        EXPECT_EQ(player.roster_slot, c.slot);
    }
}

}   // namespace
