// coach_market_test.cpp - how much a coach likes a team, whether he would
// consider it, what he asks of it, and how he answers his job offers day by
// day until he signs or extends.
#include "model/people/coach.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/links/team_pages.h"
#include "model/people/human_manager.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "support/organization_league.h"
#include "utilities/game_random.h"

namespace {

// One reaction the code under test sent. The team is kept as a pointer and later matched by
// identity, so entries hold good only while the fixture's teams live.
struct REACTION_MAIL {
    const TEAM *team;
    int32_t reaction;
};

// Kept outside the fixture because the lambdas installed in its constructor capture nothing and
// can reach only static storage. The constructor empties it, so one test's reactions do not leak
// into the next.
std::vector<REACTION_MAIL> reactions;
// Read by the team pages lambda when it is called, not when it is installed, so a test can switch
// it halfway through.
bool move_override = false;

// Replaces the outgoing news and team page links with recorders and fixes the money rules, so that
// the salaries, years and reactions below can be worked out by hand.
class CoachMarket : public OrganizationFixture {
protected:
    CoachMarket()
    {
        reactions.clear();
        move_override = false;
        news_staff_link.send_offer_reaction_message = [](TEAM *team, COACH *, int32_t reaction) {
            reactions.push_back({team, reaction});
        };
        const TEAM_PAGES_LINK pages{[] { return move_override; }};
        install_team_pages_link(&pages);
        // The salaries expected in the demand tests are built on this average. The small step
        // below keeps rounding from hiding a difference between two demands.
        major->rules_average_coach_salary = 200000;
        major->salary_step = 100;
        auto nation = std::make_unique<NATION>();
        nation->id = 1;
        home_nation = nation.get();
        loaded.world->nations.add(std::move(nation));
        // A fixed seed makes the chance-driven answers repeat from run to run. Tests that count
        // outcomes set their own seed again.
        set_game_random_seed(7);
    }
    // The links are global and outlive the fixture, so both are reset here. Otherwise a later test
    // would still write into the recorders above.
    ~CoachMarket() override
    {
        news_staff_link = NEWS_STAFF_LINK{};
        install_team_pages_link(nullptr);
    }

    // A coach of no team, with every term of his interest neutral.
    COACH *coach(uint8_t kind = COACH_PITCHING_COACH)
    {
        // Experience 10 matters: it is the lowest value in these tests at which a step down from
        // the majors costs interest, while 9 still counts as a newcomer.
        COACH *made = add_coach();
        made->position = kind;
        made->experience = 10;
        made->age = 40;
        return made;
    }
    // All cities share one longitude, so the distance between two of them depends on latitude
    // alone. The world owns the city and the nation merely lists it, which is why the raw pointer
    // is taken before the move.
    CITY *city(int32_t id, double latitude)
    {
        auto made = std::make_unique<CITY>();
        made->id = id;
        made->latitude = latitude;
        made->longitude = -80.0;
        CITY *added = made.get();
        loaded.world->cities.add(std::move(made));
        home_nation->cities.push_back(added);
        return added;
    }
    // Adds a finished season to the team's history. Rows pile up, so a test that runs several
    // cases has to clear the history between them.
    static void archive_season(TEAM *team, double pct, bool made, bool won)
    {
        auto row = std::make_unique<TEAM_HISTORY>();
        row->pct = pct;
        row->made_playoffs = made;
        row->won_playoffs = won;
        team->history.add(std::move(row));
    }
    // Five days of waiting make the offer due for an answer at the next call of
    // process_job_offers. The coach owns the offer, so the returned pointer dies when he signs and
    // his offers are cleared; use it afterwards only where the offer is expected to stay.
    COACH_CONTRACT *offer(COACH *to, TEAM *offering, TEAM *job, int32_t salary, uint8_t years, int slot = 4)
    {
        auto made = std::make_unique<COACH_CONTRACT>();
        made->salary = salary;
        made->years = years;
        made->offering_team_id = offering->team_id;
        made->job_team_id = job->team_id;
        made->coach_id = to->player_id;
        made->staff_slot = slot;
        made->days_waiting = 5;
        made->offer_date = loaded.world->current_date;
        to->offers.push_back(std::move(made));
        return to->offers.back().get();
    }
    // Returns the codes in the order they were sent, so the expected lists below check sequence as
    // well as content.
    static std::vector<int32_t> reactions_to(const TEAM *team)
    {
        std::vector<int32_t> codes;
        for (const REACTION_MAIL &mail : reactions)
            if (mail.team == team)
                codes.push_back(mail.reaction);
        return codes;
    }
    // Starts from -1 and 99, values that no test expects, so a demand of 0 for 0 years proves that
    // both outputs were really written. The years are widened to int to compare easily with pairs
    // of literals.
    std::pair<int32_t, int> demand(const COACH *of, const TEAM *job, bool extension = false)
    {
        int32_t salary = -1;
        uint8_t years = 99;
        of->calc_contract_demand(job->team_id, extension, &salary, &years);
        return {salary, years};
    }

    // Not owned: the world holds the nation. It is kept so that city() can add to its list.
    NATION *home_nation = nullptr;
};

} // namespace

TEST_F(CoachMarket, InterestWeighsWinningLeagueLoyaltyAndLevel)
{
    // Neutral terms: no cities (distance 100), an unrated main league (50),
    // no record (50), no loyalty: (100 + 2 x 50 + 50 + 0) / 5 = 50.
    struct CASE {
        const char *name;
        std::function<void(COACH *)> setup;
        TEAM *const *team;
        int32_t interest;
    };
    // The league term counts double and the winning term once. A record at the lower bound gives
    // 0, so (100 + 100 + 0) / 5 = 40; at the upper bound it gives 100, so 300 / 5 = 60; 0.38 lies
    // three tenths of the way up, so 230 / 5 = 46. A title at 0.35 also reaches 60, and a playoff
    // place adds 50 to the 30 of 0.38, so 280 / 5 = 56.
    const std::vector<CASE> cases = {
        {"neutral", [](COACH *) {}, &top, 50},
        {"loyalty 10", [](COACH *c) { c->personality_loyalty = 11; }, &top, 51},
        {"winning at p + 0.35", [this](COACH *) { top->g = 30; top->pct = 0.35; }, &top, 40},
        {"between the bounds", [this](COACH *) { top->g = 30; top->pct = 0.38; }, &top, 46},
        {"at p + 0.45", [this](COACH *) { top->g = 30; top->pct = 0.45; }, &top, 60},
        {"p raises the bounds", [this](COACH *c) {
             // The same 0.45 that scored 100 for a neutral coach now scores 0, because his wish
             // for a winner has moved both bounds up.
             c->personality_play_for_winner = 100;
             top->g = 30;
             top->pct = 0.45;
         }, &top, 40},
        {"20 games do not count", [this](COACH *) { top->g = 20; top->pct = 0.35; }, &top, 50},
        {"last season averaged in", [this](COACH *) {
             // This season and the last are averaged: (0.35 + 0.41) / 2 = 0.38, hence the same 46
             // as in the case between the bounds.
             top->g = 30;
             top->pct = 0.35;
             archive_season(top, 0.41, false, false);
         }, &top, 46},
        {"champion", [this](COACH *) { archive_season(top, 0.35, true, true); }, &top, 60},
        {"playoff team", [this](COACH *) { archive_season(top, 0.38, true, false); }, &top, 56},
        {"league at the main league's average", [this](COACH *) {
             // A league level with the main league scores 100 instead of the unrated 50: (100 + 2
             // x 100 + 50) / 5 = 70.
             major->avg_rating_overall = 500;
             minor->avg_rating_overall = 500;
         }, &top, 70},
        {"league half the main league's", [this](COACH *) {
             // At half the main league's rating the league term falls to 0, leaving (100 + 50) / 5
             // = 30.
             major->avg_rating_overall = 500;
             minor->avg_rating_overall = 250;
         }, &farm, 30},
        {"missing league", [this](COACH *c) {
             // With no league to be found the result is a flat 50. The high loyalty is there to
             // show that the usual sum is not used, since it would have raised the figure.
             top->league_id = 99;
             c->personality_loyalty = 100;
         }, &top, 50},
        {"former team, free agent", [this](COACH *c) {
             // A free agent has no interest at all in the team he has just left, whatever the
             // other terms say.
             c->free_agent = 1;
             c->last_team_id = top->team_id;
         }, &top, 0},
        {"former organisation", [this](COACH *c) { c->last_organization_id = top->team_id; },
         &top, 16},
        {"from the majors down, experienced", [this](COACH *c) {
             // A drop in level cuts the neutral 50 to a third, and whole-number division makes
             // that 16.
             c->free_agent = 1;
             c->last_team_id = rival->team_id;
         }, &farm, 16},
        {"from the majors down, a newcomer", [this](COACH *c) {
             c->free_agent = 1;
             c->last_team_id = rival->team_id;
             c->experience = 9;
         }, &farm, 50},
        {"up to the majors", [this](COACH *c) {
             c->free_agent = 1;
             c->last_team_id = farm->team_id;
         }, &rival, 100},
        {"employed on the farm, asked up", [this](COACH *c) {
             // For an employed coach the level of his present team is compared, not that of a last
             // team, so he needs no free agent flag to gain from the step up.
             c->set_team(farm->team_id, top->team_id, minor->league_id);
         }, &rival, 100},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases change shared teams and leagues, so whatever a setup may touch is put back
        // first. The coach is new in each round and needs no reset.
        top->g = 0;
        top->pct = 0;
        top->league_id = major->league_id;
        top->history.clear();
        major->avg_rating_overall = 0;
        minor->avg_rating_overall = 0;
        COACH *candidate = coach();
        c.setup(candidate);
        EXPECT_EQ(candidate->calc_interest_in_team((*c.team)->team_id), c.interest);
    }
    // An unknown team id gives 0 instead of failing.
    EXPECT_EQ(coach()->calc_interest_in_team(12345), 0);
}

TEST_F(CoachMarket, DistanceFromHomeWeighsByHisAttachment)
{
    // The team's city must be in the nation's list, since the lookup goes through nation and city
    // id together.
    top->nation_id = 1;
    top->city_id = city(1, 0.0)->id;
    struct CASE {
        // The mile ranges below are asserted before the interest, so a change in the distance
        // formula fails there and is not mistaken for a change in interest. The middle row gives
        // (20 + 2 x 50 + 50) / 5 = 34; the nearest and farthest rows keep the full 100 and so stay
        // at 50.
        double latitude;
        int32_t low_miles, high_miles;
        int32_t interest;
    };
    // 1,000..1,049 miles: D = 80, H = 80 with attachment 200, M = 20.
    const CASE cases[] = {
        {3.6, 240, 250, 50},
        {14.6, 1000, 1049, 34},
        {76.3, 5250, 5299, 50},
    };
    // Id 1 is taken by the team's city.
    int32_t id = 2;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.latitude);
        CITY *home = city(id++, c.latitude);
        const int32_t miles = CITY::get_distance(home, *loaded.world->get_city_of_nation(1, 1));
        ASSERT_GE(miles, c.low_miles);
        ASSERT_LE(miles, c.high_miles);
        COACH *candidate = coach();
        candidate->nation_id = 1;
        candidate->city_of_birth_id = home->id;
        candidate->home_attachment = 200;
        EXPECT_EQ(candidate->calc_interest_in_team(top->team_id), c.interest);
    }
    // City 77 is not in the nation's list. Without a known birthplace distance cannot count
    // against the team, so even a strong attachment leaves the neutral 50.
    COACH *unknown_home = coach();
    unknown_home->nation_id = 1;
    unknown_home->city_of_birth_id = 77;
    unknown_home->home_attachment = 200;
    EXPECT_EQ(unknown_home->calc_interest_in_team(top->team_id), 50);
}

TEST_F(CoachMarket, WouldConsiderByExperienceInterestAndSeeds)
{
    const int32_t id = top->team_id;
    struct CASE {
        const char *name;
        uint8_t experience;
        uint8_t loyalty;   // 11 raises the interest to 51
        // The first draw is the remainder of team id plus seed_1 by 100, and the rows subtract the
        // id to fix it: 149 leaves 49, which is below an interest of 50, while 150 leaves 50,
        // which is not. A remainder of 60 is still accepted for a newcomer or at interest 51.
        int32_t seed_1, seed_2;
        bool free_agent_of_top;
        bool considers;
    };
    const CASE cases[] = {
        {"a newcomer", 3, 0, 60 - id, 0, false, true},
        {"interest 51", 10, 11, 60 - id, 0, false, true},
        {"interest 50, seed below it", 10, 0, 149 - id, 0, false, true},
        {"interest 50, seed at it", 10, 0, 150 - id, 0, false, false},
        {"his former team, newcomer", 0, 100, 0, 0, true, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        COACH *candidate = coach();
        candidate->experience = c.experience;
        candidate->personality_loyalty = c.loyalty;
        candidate->seed_1 = c.seed_1;
        candidate->seed_2 = c.seed_2;
        if (c.free_agent_of_top) {
            // Interest 0 in his former team refuses even a newcomer, so low experience does not
            // override it.
            candidate->free_agent = 1;
            candidate->last_team_id = id;
        }
        EXPECT_EQ(candidate->would_consider_team(id), c.considers);
    }
    // Interest 16 (a major leaguer asked down to the farm): only one seed
    // remainder in four lets the last draw decide.
    for (int32_t seed_2 = 0; seed_2 < 4; ++seed_2) {
        // Passing the first draw is not enough at so low an interest. The second draw needs team
        // id plus seed_2 to leave 1 when divided by 4, which happens once in four consecutive
        // seeds.
        COACH *candidate = coach();
        candidate->free_agent = 1;
        candidate->last_team_id = rival->team_id;
        candidate->seed_1 = 100 - farm->team_id;   // remainder 0 < 16
        candidate->seed_2 = seed_2;
        ASSERT_EQ(candidate->calc_interest_in_team(farm->team_id), 16);
        EXPECT_EQ(candidate->would_consider_team(farm->team_id), (farm->team_id + seed_2) % 4 == 1) << seed_2;
    }
}

TEST_F(CoachMarket, DemandScalesBySkillLevelAndLeague)
{
    struct CASE {
        const char *name;
        uint8_t kind;
        std::function<void(COACH *)> setup;
        TEAM *const *team;
        bool extension;
        int32_t salary;
    };
    // The job asked for sets the scale, not just the skill: a manager value of 150 is worth
    // 650,000 as manager, 430,000 on the farm and 190,000 as bench coach. Experience takes the
    // place of skill for a general manager and stops counting at a cap.
    const std::vector<CASE> cases = {
        {"manager", COACH_MANAGER, [](COACH *c) { c->manager_value = 150; }, &top, false, 650000},
        {"manager on the farm", COACH_MANAGER, [](COACH *c) { c->manager_value = 150; }, &farm, false,
         430000},
        {"general manager", COACH_GENERAL_MANAGER, [](COACH *c) { c->experience = 20; }, &top, false,
         650000},
        {"general manager at the cap", COACH_GENERAL_MANAGER, [](COACH *c) { c->experience = 255; },
         &top, false, 1050000},
        {"bench coach", COACH_BENCH_COACH, [](COACH *c) { c->manager_value = 150; }, &top, false,
         190000},
        {"manager staying on as bench coach", COACH_MANAGER, [](COACH *c) {
             // For an extension the job he holds (occupation 3) decides, not his position as
             // manager, so he is priced as a bench coach at 190,000.
             c->manager_value = 150;
             c->occupation = 3;
         }, &top, true, 190000},
        {"bench coach's extension keeps his salary", COACH_BENCH_COACH, [](COACH *c) {
             // His skill alone would ask 190,000. An extension does not go below what he earns
             // now, so 250,000 stands.
             c->manager_value = 150;
             c->contract_salary = 250000;
         }, &top, true, 250000},
        {"pitching coach", COACH_PITCHING_COACH, [](COACH *c) { c->pitching_coach_value = 200; }, &top,
         false, 310000},
        {"hitting coach", COACH_HITTING_COACH, [](COACH *c) { c->hitting_coach_value = 100; }, &top,
         false, 105000},
        {"team trainer", COACH_TEAM_TRAINER, [](COACH *c) { c->doctor_value = 150; }, &top, false,
         410000},
        {"scout at the floor", COACH_SCOUT, [](COACH *c) { c->scout_value = 0; }, &top, false, 41000},
        {"scouting director", COACH_SCOUTING_DIRECTOR, [](COACH *c) { c->scout_value = 150; }, &top,
         false, 210000},
        {"salary step", COACH_MANAGER, [this](COACH *c) {
             c->manager_value = 140;   // 580,000, stepped down to 500,000, then up one money step
             major->salary_step = 100000;
         }, &top, false, 510000},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The salary step case changes this value, so it is put back to keep the other cases
        // independent of their order.
        major->salary_step = 100;
        COACH *candidate = coach(c.kind);
        c.setup(candidate);
        EXPECT_EQ(demand(candidate, *c.team, c.extension).first, c.salary);
    }
    // With financials switched off in the rules he asks neither money nor years.
    major->rules_financials = 0;
    EXPECT_EQ(demand(coach(COACH_MANAGER), top), std::make_pair(0, 0));
    EXPECT_EQ(demand(coach(COACH_MANAGER), farm), std::make_pair(0, 0));   // the parent league decides
}

TEST_F(CoachMarket, DemandedYearsFollowSkillInterestAndSeeds)
{
    // Below f 0.7 the seeds give 1 or 2, plus 0 or 1; from 0.7 on the
    // interest / 20 does, plus 0 or 1, and 0 becomes 1; never above 5.
    struct CASE {
        const char *name;
        int32_t hitting_value;    // 100: f 0.5, 200: f 1.5
        int first_parity, second_parity;
        bool free_agent_of_farm;  // interest 100 in a major team
        bool free_agent_of_rival; // interest 0
        int years;
    };
    // Traced by hand: both odd at low skill gives 2 + 1 = 3; interest 50 gives 50 / 20 = 2, plus 1
    // when the second seed is odd; interest 100 gives 5 + 1, held at 5; interest 0 gives 0 + 1 =
    // 1.
    const CASE cases[] = {
        {"low skill, even seeds", 100, 0, 0, false, false, 1},
        {"low skill, odd first", 100, 1, 0, false, false, 2},
        {"low skill, both odd", 100, 1, 1, false, false, 3},
        {"interest 50", 200, 0, 0, false, false, 2},
        {"interest 50, odd second", 200, 0, 1, false, false, 3},
        {"interest 100 at the cap", 200, 0, 1, true, false, 5},
        {"no interest", 200, 0, 1, false, true, 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        COACH *candidate = coach(COACH_HITTING_COACH);
        candidate->hitting_coach_value = static_cast<uint8_t>(c.hitting_value);
        // Age and team id are added to each seed, so taking them out of 1000 leaves just the
        // wanted parity. The id must be that of the team asked, here the rival.
        const int32_t base = candidate->age + rival->team_id;
        candidate->seed_1 = 1000 - base + c.first_parity;
        candidate->seed_2 = 1000 - base + c.second_parity;
        if (c.free_agent_of_farm || c.free_agent_of_rival) {
            candidate->free_agent = 1;
            candidate->last_team_id = c.free_agent_of_farm ? farm->team_id : rival->team_id;
        }
        EXPECT_EQ(demand(candidate, rival).second, c.years);
    }
}

// ---- The daily decision.

TEST_F(CoachMarket, MissingOrExtraYearsMoveTheSalaryAskedByTenPercent)
{
    // Pitching coach of value 200 asks 310,000 for 2 years of the top team.
    struct CASE {
        uint8_t years;
        int32_t salary;
        bool accepted;
    };
    // One year too few raises the price to 310,000 x 1.1 = 341,000, and one too many lowers it to
    // 310,000 x 0.9 = 279,000. Each limit is tried exactly and one unit below, so the comparison
    // must include the limit itself.
    const CASE cases[] = {
        {1, 341000, true}, {1, 340999, false}, {3, 279000, true}, {3, 278999, false}, {2, 310000, true},
    };
    for (const CASE &c : cases) {
        // Packs years and salary into one number for the failure message, such as 1341000 for one
        // year at 341,000.
        SCOPED_TRACE(c.years * 1000000 + c.salary);
        reactions.clear();
        // An accepted coach from an earlier case still fills the job, so it is emptied before the
        // next one.
        top->pitching_coach = 0;
        COACH *candidate = coach();
        candidate->pitching_coach_value = 200;
        candidate->seed_1 = 1000 - candidate->age - top->team_id;   // 2 years at interest 50
        candidate->seed_2 = candidate->seed_1;
        // Guards the premise: should the demand itself change, the test stops here and does not
        // blame the ten percent rule.
        ASSERT_EQ(demand(candidate, top), std::make_pair(310000, 2));
        COACH_CONTRACT *made = offer(candidate, top, top, c.salary, c.years);
        candidate->process_job_offers();
        if (c.accepted) {
            EXPECT_EQ(top->pitching_coach, candidate->player_id);
            EXPECT_EQ(candidate->contract_salary, c.salary);
            EXPECT_EQ(candidate->contract_years, c.years);
            EXPECT_TRUE(candidate->offers.empty());
            // Code 5 tells the team that its offer now leads, and 0 that he has signed. Both
            // arrive within one call, in that order.
            EXPECT_EQ(reactions_to(top), (std::vector<int32_t>{5, 0}));
        } else {
            EXPECT_EQ(top->pitching_coach, 0);
            EXPECT_EQ(made->status, COACH_CONTRACT::STATUS_TURNED_DOWN);
            EXPECT_EQ(made->answers, 1);
            EXPECT_EQ(reactions_to(top), std::vector<int32_t>{1});
        }
    }
}

TEST_F(CoachMarket, AnOfferIsAnsweredOnItsFifthWaitingDayAlways)
{
    // Out of season he signs no unanswered offer the same day.
    major->league_state = LEAGUE_STATE_OFFSEASON;
    // Offers that had waited four days and were still left open after the call.
    int unanswered_early = 0;
    set_game_random_seed(1234);
    // The loop variable only labels the round. The generator is seeded once above and runs on, so
    // the rounds differ in their draws.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        for (int16_t waited : {int16_t(4), int16_t(5)}) {
            COACH *candidate = coach();
            COACH_CONTRACT *made = offer(candidate, top, top, 1, 1);   // turned down when answered
            made->days_waiting = waited;
            candidate->process_job_offers();
            if (waited == 5) {
                // On the fifth day nothing is left to chance, and answering sets the waiting count
                // back to 0.
                EXPECT_EQ(made->answered, 1) << seed;
                EXPECT_EQ(made->days_waiting, 0);
            } else if (!made->answered) {
                // An open offer moves from 4 to 5 days, which makes the next call certain to
                // answer it.
                EXPECT_EQ(made->days_waiting, 5);
                ++unanswered_early;
            }
        }
    }
    // Wide bounds on 40 rounds: they show that an early answer is a matter of chance, neither
    // certain nor ruled out, without fixing the exact odds.
    EXPECT_GT(unanswered_early, 5);
    EXPECT_LT(unanswered_early, 35);
    // Opening day within two weeks answers every offer at once.
    CALENDAR_DATE opening = loaded.world->current_date;
    opening.add_days(10);
    loaded.world->add_league_event(opening, 12, top->league_id, "Opening Day");
    for (int day = 0; day < 20; ++day) {
        COACH *candidate = coach();
        COACH_CONTRACT *made = offer(candidate, top, top, 1, 1);
        // No waiting at all, so the near opening day is the one thing that can force an answer.
        // Twenty rounds make a run of lucky draws an unlikely explanation.
        made->days_waiting = 0;
        candidate->process_job_offers();
        EXPECT_EQ(made->answered, 1) << day;
    }
}

TEST_F(CoachMarket, AHumanTeamTurnedDownKeepsHimFromSigningThatDay)
{
    // The rival's 1,000 is far too little and is turned down in both rounds; only who runs the
    // rival differs. With a computer team he signs the good offer the same day, with a human team
    // he does not.
    for (bool human : {false, true}) {
        SCOPED_TRACE(human);
        reactions.clear();
        top->pitching_coach = 0;
        rival->human_team = human;
        COACH *candidate = coach();
        candidate->pitching_coach_value = 200;
        offer(candidate, rival, rival, 1000, 2);
        offer(candidate, top, top, 900000, 2);
        candidate->process_job_offers();
        EXPECT_EQ(top->pitching_coach != 0, !human);
        EXPECT_EQ(reactions_to(rival).front(), 1);
        if (human) {
            // Checked with ASSERT because the lines below index the second offer. The good offer
            // is answered and still standing, so it can be signed on a later day.
            ASSERT_EQ(candidate->offers.size(), 2U);
            EXPECT_EQ(candidate->offers[1]->answered, 1);
            EXPECT_EQ(candidate->offers[1]->status, COACH_CONTRACT::STATUS_STANDING);
            EXPECT_EQ(reactions_to(top), std::vector<int32_t>{5});
        }
    }
}

TEST_F(CoachMarket, InTheOffseasonHeSignsAfterTheDeadlineOrOnOneDrawInSix)
{
    major->league_state = LEAGUE_STATE_OFFSEASON;
    set_game_random_seed(1234);
    // Plays one day for a new coach with one good offer dated the given number of days ago, and
    // tells whether he took the job. The job is emptied first so that a previous signing cannot
    // block or imitate this one.
    const auto signs = [&](int deadline_days_ago) {
        top->pitching_coach = 0;
        COACH *candidate = coach();
        COACH_CONTRACT *made = offer(candidate, top, top, 900000, 2);
        made->answered = 1;   // answered before; greed 0: two days to wait
        made->offer_date.add_days(-deadline_days_ago);
        candidate->process_job_offers();
        return top->pitching_coach == candidate->player_id;
    };
    int signed_early = 0;
    // Two days is still within the wait, so one draw in six decides: about 100 of 600. The bounds
    // of 60 and 140 lie more than four standard deviations away.
    for (int day = 0; day < 600; ++day)
        signed_early += signs(2);
    EXPECT_GT(signed_early, 60);
    EXPECT_LT(signed_early, 140);
    // On the third day the wait is over and he signs without a draw.
    for (int day = 0; day < 20; ++day)
        EXPECT_TRUE(signs(3)) << day;
    // During the season the wait does not apply, so an offer made today is signed today.
    major->league_state = LEAGUE_STATE_REGULAR_SEASON;
    for (int day = 0; day < 20; ++day)
        EXPECT_TRUE(signs(0)) << day;
}

TEST_F(CoachMarket, AnExtensionSignedRemovesEveryOtherOffer)
{
    COACH *pitching = coach();
    pitching->pitching_coach_value = 200;
    pitching->occupation = 4;
    pitching->set_team(top->team_id, top->team_id, major->league_id);
    // Both sides of the employment are set by hand: the coach knows his team, and the team's slot
    // names the coach.
    top->pitching_coach = pitching->player_id;
    COACH_CONTRACT *extension = offer(pitching, top, top, 2000000, 3);
    // The flag makes this a prolongation of his present job; without it the offer would be a new
    // contract with the same team.
    extension->extension = 1;
    offer(pitching, rival, rival, 400000, 2);
    offer(pitching, south, south, 1000, 2);
    pitching->process_job_offers();
    EXPECT_TRUE(pitching->offers.empty());
    // The terms go into the separate extension fields, leaving the running contract's own fields
    // to the current deal.
    EXPECT_EQ(pitching->contract_extension_salary, 2000000);
    EXPECT_EQ(pitching->contract_extension_years, 3);
    // The extending team hears only of the signing. The rival offered enough and is told that he
    // signed elsewhere (2), while 1,000 from the south team was too little and is turned down (1).
    EXPECT_EQ(reactions_to(top), std::vector<int32_t>{0});
    EXPECT_EQ(reactions_to(rival), std::vector<int32_t>{2});
    EXPECT_EQ(reactions_to(south), std::vector<int32_t>{1});
    EXPECT_NE(all_lines(top).find("Signed Pitching Coach " + std::string(pitching->get_html_link().c_str())
                                  + " to a 3-year contract extension."),
              std::string::npos);
}

TEST_F(CoachMarket, ReactionsReachAHumanTeamOnlyByThePassOnRule)
{
    // The top team (human) offers for its farm's job and loses out to the
    // rival: reaction 3, passed on or dropped.
    HUMAN_MANAGER *manager = nullptr;
    {
        // The container takes over ownership, so the raw pointer is saved first. The case lambdas
        // copy that pointer, which is why the manager must exist before the table is built.
        auto made = std::make_unique<HUMAN_MANAGER>();
        manager = made.get();
        loaded.add_human_manager(std::move(made));
    }
    struct CASE {
        const char *name;
        std::function<void()> setup;
        std::vector<int32_t> told;
    };
    // A computer team is always told. A human team is told when its manager controls the staff
    // himself, or when moves are prevented and the override is off. During a vacation the vacation
    // setting takes the place of the normal one.
    const std::vector<CASE> cases = {
        // He then signs with the rival: reaction 2 follows.
        {"computer team", [this] { top->human_team = 0; }, {3, 2}},
        {"human team, computer runs its staff", [] {}, {}},
        {"moves prevented", [this] { top->prevent_any_moves = 1; }, {3}},
        {"moves prevented, override on", [this] {
             top->prevent_any_moves = 1;
             move_override = true;
         }, {}},
        {"manager runs the staff", [manager] { manager->team_controls[2] = 0; }, {3}},
        {"manager on vacation, computer runs it", [manager] {
             manager->team_controls[2] = 0;
             manager->on_vacation = 1;
             manager->vacation_controls[2] = 1;
         }, {}},
        {"manager on vacation, keeps control", [manager] {
             manager->team_controls[2] = 0;
             manager->on_vacation = 1;
         }, {3}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        reactions.clear();
        move_override = false;
        // Puts the human team back to staff run by the computer, the case in which nothing is
        // passed on. Each setup then changes only what its row is about, so these lines must come
        // before it.
        top->human_team = 1;
        top->human_id = manager->player_id;
        top->prevent_any_moves = 0;
        manager->team_controls[2] = 1;
        manager->on_vacation = 0;
        manager->vacation_controls[2] = 0;
        c.setup();
        COACH *candidate = coach();
        candidate->pitching_coach_value = 200;
        // The offering team and the team with the job differ here, and the reaction belongs to the
        // one that made the offer.
        offer(candidate, top, farm, 400000, 2);
        offer(candidate, rival, rival, 900000, 2);
        candidate->process_job_offers();
        EXPECT_EQ(reactions_to(top), c.told);
        // A human team's lost offer keeps him from signing that day.
        EXPECT_EQ(rival->pitching_coach == candidate->player_id, !top->human_team);
        // Empties the job after a signing, so the next round's check cannot see an old coach in
        // it.
        rival->pitching_coach = 0;
    }
}

TEST_F(CoachMarket, BestOfferIsTheFirstOfTheHighestValue)
{
    COACH *candidate = coach();
    // No offers gives a null pointer, so callers have to check.
    EXPECT_EQ(candidate->get_best_offer(true), nullptr);
    // The two offers are equal in salary, years and slot, so their order decides between them.
    COACH_CONTRACT *first = offer(candidate, top, top, 500000, 2);
    COACH_CONTRACT *second = offer(candidate, rival, rival, 500000, 2);
    COACH_CONTRACT *unanswered = offer(candidate, south, south, 900000, 2);
    first->answered = second->answered = 1;
    // With false, offers he has not answered are passed over, which hides the higher 900,000. With
    // true they compete as well.
    EXPECT_EQ(candidate->get_best_offer(false), first);
    EXPECT_EQ(candidate->get_best_offer(true), unanswered);
    // A turned-down offer stays in the list but no longer counts, so the second of the equal pair
    // moves up.
    first->status = COACH_CONTRACT::STATUS_TURNED_DOWN;
    EXPECT_EQ(candidate->get_best_offer(false), second);
    EXPECT_EQ(candidate->find_offer_by_team(south->team_id), unanswered);
    EXPECT_EQ(candidate->find_offer_by_team(farm->team_id), nullptr);
}

TEST_F(CoachMarket, LosingTheBestOfferTodayIsToldToItsTeam)
{
    major->league_state = LEAGUE_STATE_OFFSEASON;
    set_game_random_seed(3);
    COACH *candidate = coach();
    candidate->pitching_coach_value = 200;
    rival->human_team = 1;   // a lost human offer keeps him from signing
    // Already answered and standing, this is the best offer when the day begins. South's 900,000
    // then overtakes it, so the top team is told of the loss (4) and south of its new lead (5).
    COACH_CONTRACT *held = offer(candidate, top, top, 350000, 2);
    held->answered = 1;
    offer(candidate, rival, rival, 1000, 2);
    offer(candidate, south, south, 900000, 2);
    candidate->process_job_offers();
    // No code 0 or 2 shows up in the lists because the human rival's refusal stops him from
    // signing today.
    EXPECT_EQ(reactions_to(rival), std::vector<int32_t>{1});
    EXPECT_EQ(reactions_to(top), std::vector<int32_t>{4});
    EXPECT_EQ(reactions_to(south), std::vector<int32_t>{5});
}

TEST_F(CoachMarket, ANewScoutingDirectorOfTheUsersTeamBecomesTheScoutingShown)
{
    HUMAN_MANAGER *user = nullptr;
    {
        auto made = std::make_unique<HUMAN_MANAGER>();
        user = made.get();
        loaded.add_human_manager(std::move(made));
    }
    // The user runs the farm team, while the scouting shown is that of the whole organisation. The
    // expected id is therefore the parent's and not the user's own team.
    user->team_id = farm->team_id;
    loaded.active_human_manager = user;
    // Cleared first so that the value checked below can only come from the signing.
    app_state.current_scouting_organization_id = 0;
    COACH *director = coach(COACH_SCOUTING_DIRECTOR);
    offer(director, farm, farm, 900000, 2, 6);
    director->process_job_offers();
    EXPECT_EQ(farm->head_scout, director->player_id);
    EXPECT_EQ(app_state.current_scouting_organization_id, top->team_id);   // the farm's organisation
    // The application state outlives this test, so both settings are put back for those that
    // follow.
    loaded.active_human_manager = nullptr;
    app_state.current_scouting_organization_id = 0;
}
