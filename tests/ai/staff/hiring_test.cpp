// hiring_test.cpp - the computer's job offers for vacant slots go to the
// right kind of coach once a day, and the links hire at the coach's demand.
#include "ai/staff/hiring.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/staff/review.h"
#include "ai/staff/slots.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/links/league_passes.h"
#include "staff_fixture.h"

namespace {

using StaffHiring = StaffFixture;

const COACH_CONTRACT *offer_for(const COACH &coach, const TEAM &team, int slot)
{
    for (const auto &offer : coach.offers)
        if (offer->job_team_id == team.team_id && offer->staff_slot == slot)
            return offer.get();
    return nullptr;
}

TEST_F(StaffHiring, TheFrontOfficeInstallsTheStaffDecisions)
{
    EXPECT_EQ(ai_staff_link.fire_staff_member, &fire_staff_member);
    EXPECT_EQ(ai_passes_link.review_staff_dismissals, &consider_firing_staff);
    EXPECT_EQ(ai_passes_link.fill_staff_vacancies, &fill_staff_vacancies_in_pass);
    EXPECT_EQ(ai_passes_link.set_staff_pass_league, &set_staff_pass_league);
    EXPECT_NE(ai_finance_link.review_staff_contracts, nullptr);
}

TEST_F(StaffHiring, AGeneralManagerVacancyIsOfferedOnlyToGeneralManagers)
{
    loaded.world->use_scouts = 0;
    // Every slot but the general manager's is filled.
    staff_of(top, &TEAM::manager, COACH_MANAGER, STAFF_MANAGER);
    staff_of(top, &TEAM::bench_coach, COACH_BENCH_COACH, STAFF_BENCH_COACH);
    staff_of(top, &TEAM::pitching_coach, COACH_PITCHING_COACH, STAFF_PITCHING_COACH);
    staff_of(top, &TEAM::hitting_coach, COACH_HITTING_COACH, STAFF_HITTING_COACH);
    staff_of(top, &TEAM::doctor, COACH_TEAM_TRAINER, STAFF_TEAM_DOCTOR);
    COACH *veteran_manager = free_coach(COACH_MANAGER, 3);
    veteran_manager->manager_value = 200;
    COACH *general = free_coach(COACH_GENERAL_MANAGER, 1);
    COACH *owner = free_coach(COACH_OWNER, 3);

    fill_staff_vacancies(top);
    EXPECT_TRUE(veteran_manager->offers.empty());
    EXPECT_TRUE(owner->offers.empty());
    const COACH_CONTRACT *offer = offer_for(*general, *top, STAFF_GENERAL_MANAGER);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->offer_date.same_day(loaded.world->current_date));
    EXPECT_FALSE(offer->answered);
    // The offer pays his demand: 2.05 times the league's 200,000, one money
    // step up, for 2 years by his interest of 50 and one by his seeds.
    EXPECT_EQ(offer->salary, 420000);
    EXPECT_EQ(offer->years, 3);

    // Asked today already: no second offer until it is answered.
    EXPECT_FALSE(needs_staff_member(*top, STAFF_GENERAL_MANAGER));
    fill_staff_vacancies(top);
    fill_staff_vacancies_in_pass(top);
    EXPECT_EQ(general->offers.size(), 1U);
}

TEST_F(StaffHiring, TheBestCandidatesOfTheSlotsOwnSkillAreAsked)
{
    // The affiliate lacks only its pitching coach.
    staff_of(farm, &TEAM::manager, COACH_MANAGER, STAFF_MANAGER);
    staff_of(farm, &TEAM::hitting_coach, COACH_HITTING_COACH, STAFF_HITTING_COACH);
    COACH *weak = free_coach(COACH_PITCHING_COACH);
    weak->pitching_coach_value = 60;
    COACH *strong = free_coach(COACH_PITCHING_COACH);
    strong->pitching_coach_value = 140;
    COACH *taken = free_coach(COACH_PITCHING_COACH);
    taken->pitching_coach_value = 250;
    auto unanswered = std::make_unique<COACH_CONTRACT>();
    unanswered->offering_team_id = farm->team_id;
    unanswered->job_team_id = farm->team_id;
    unanswered->staff_slot = STAFF_HITTING_COACH;
    taken->offers.push_back(std::move(unanswered));
    // One interested candidate is left, so the choice cannot fall elsewhere.
    for (int32_t i = 0; i < loaded.coaches.count(); ++i)
        if (COACH *coach = loaded.coaches.get(i); coach && coach != strong && coach != taken)
            coach->experience = 30;   // not interested any more
    fill_staff_vacancies(farm);
    EXPECT_NE(offer_for(*strong, *farm, STAFF_PITCHING_COACH), nullptr);
    EXPECT_EQ(offer_for(*weak, *farm, STAFF_PITCHING_COACH), nullptr);
    EXPECT_EQ(offer_for(*taken, *farm, STAFF_PITCHING_COACH), nullptr);   // already holds one of ours
}

TEST_F(StaffHiring, ThePassAsksTheMarketItBeganWithOnceAChangeHasTakenIt)
{
    // The affiliate lacks only its pitching coach; its pass's market is
    // built when first needed, or when taken before a change.
    staff_of(farm, &TEAM::manager, COACH_MANAGER, STAFF_MANAGER);
    staff_of(farm, &TEAM::hitting_coach, COACH_HITTING_COACH, STAFF_HITTING_COACH);
    LEAGUE *league = loaded.get_league(farm->league_id);
    ASSERT_NE(league, nullptr);
    set_staff_pass_league(league);
    take_staff_pass_market();
    // Freed after the market was taken: the pass does not know him yet.
    COACH *late = free_coach(COACH_PITCHING_COACH);
    fill_staff_vacancies_in_pass(farm);
    EXPECT_EQ(offer_for(*late, *farm, STAFF_PITCHING_COACH), nullptr);

    // A new pass, never taken, builds its market at the vacancy.
    set_staff_pass_league(league);
    fill_staff_vacancies_in_pass(farm);
    set_staff_pass_league(nullptr);
    EXPECT_NE(offer_for(*late, *farm, STAFF_PITCHING_COACH), nullptr);
}

TEST_F(StaffHiring, TheMarketRanksByTheKeysOfItsBuildHighestFirstAndTiesInListingOrder)
{
    COACH *a = free_coach(COACH_PITCHING_COACH);
    COACH *b = free_coach(COACH_PITCHING_COACH);
    COACH *c = free_coach(COACH_PITCHING_COACH);
    a->pitching_coach_value = 100;
    b->pitching_coach_value = 200;
    c->pitching_coach_value = 100;
    const auto order_of_three = [&](STAFF_MARKET &market) {
        std::vector<int32_t> order;
        for (int32_t id : market.ranked_for(STAFF_PITCHING_COACH))
            if (id == a->player_id || id == b->player_id || id == c->player_id)
                order.push_back(id);
        return order;
    };
    STAFF_MARKET market;
    market.build(loaded);
    // Moved after the build, before the order is first asked for: the
    // market ranks by the keys it was built with.
    a->pitching_coach_value = 255;
    c->pitching_coach_value = 0;
    EXPECT_EQ(order_of_three(market), (std::vector<int32_t>{b->player_id, a->player_id, c->player_id}));
    market.build(loaded);   // a new build ranks afresh
    EXPECT_EQ(order_of_three(market), (std::vector<int32_t>{a->player_id, b->player_id, c->player_id}));
}

TEST_F(StaffHiring, EachPassListsTheFreeCoachesAsTheyStandWhenItsMarketIsTaken)
{
    // The affiliate lacks only its pitching coach; nobody else is interested.
    staff_of(farm, &TEAM::manager, COACH_MANAGER, STAFF_MANAGER);
    staff_of(farm, &TEAM::hitting_coach, COACH_HITTING_COACH, STAFF_HITTING_COACH);
    for (int32_t i = 0; i < loaded.coaches.count(); ++i)
        if (COACH *coach = loaded.coaches.get(i))
            coach->experience = 30;
    LEAGUE *league = loaded.get_league(farm->league_id);
    ASSERT_NE(league, nullptr);
    COACH *first = free_coach(COACH_PITCHING_COACH);
    const auto pass = [&] {
        set_staff_pass_league(league);
        fill_staff_vacancies_in_pass(farm);
        set_staff_pass_league(nullptr);
    };
    pass();
    ASSERT_NE(offer_for(*first, *farm, STAFF_PITCHING_COACH), nullptr);

    // Hired elsewhere before the next day's pass, and another set free.
    first->free_agent = 0;
    first->clear_offers();
    COACH *second = free_coach(COACH_PITCHING_COACH);
    loaded.world->current_date.add_days(1);
    pass();
    EXPECT_EQ(offer_for(*first, *farm, STAFF_PITCHING_COACH), nullptr);
    EXPECT_NE(offer_for(*second, *farm, STAFF_PITCHING_COACH), nullptr);
}

TEST_F(StaffHiring, AHumanRunTeamMakesNoOffersUnlessHeHandsThemOver)
{
    COACH *coach = free_coach(COACH_PITCHING_COACH);
    HUMAN_MANAGER *human = add_manager();
    top->human_team = 1;
    top->human_id = human->player_id;
    fill_staff_vacancies(top);
    EXPECT_TRUE(coach->offers.empty());
    human->team_controls[static_cast<int>(CONTROL_KIND::TRANSACTIONS)] = 1;
    fill_staff_vacancies(top);
    // His first vacancy, the manager's: he has no general manager slot.
    EXPECT_NE(offer_for(*coach, *top, STAFF_MANAGER), nullptr);
}

TEST_F(StaffHiring, TheLinksHireOnTheContractGivenIntoANeededSlot)
{
    COACH *coach = free_coach(COACH_HITTING_COACH);
    EXPECT_TRUE(ai_roster_moves_link.needs_staff_member(top, STAFF_HITTING_COACH));
    ai_roster_moves_link.hire_staff_member(top, coach, STAFF_HITTING_COACH, 250000, 3);
    EXPECT_EQ(top->hitting_coach, coach->player_id);
    EXPECT_EQ(coach->contract_salary, 250000);
    EXPECT_EQ(coach->contract_years, 3);
    EXPECT_FALSE(ai_roster_moves_link.needs_staff_member(top, STAFF_HITTING_COACH));
    EXPECT_FALSE(ai_roster_moves_link.needs_staff_member(nullptr, STAFF_HITTING_COACH));
    COACH *second = free_coach(COACH_HITTING_COACH);
    ai_roster_moves_link.hire_staff_member(top, second, STAFF_HITTING_COACH, 1, 1);
    EXPECT_EQ(top->hitting_coach, coach->player_id);
    EXPECT_TRUE(second->free_agent);
}

} // namespace
