// review_test.cpp - staff are fired in a losing season and reviewed at its
// end by the odds the rules give, human managers are promoted and offered
// jobs, and a league's staff stay whole through a season end.
#include "ai/staff/review.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ai/staff/hiring.h"
#include "ai/staff/slots.h"
#include "ai/staff/staff_links.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/world/sim_interrupt.h"
#include "staff_fixture.h"
#include "utilities/game_random.h"

namespace {

// Puts the organisation into a state with known odds, runs the daily firing check or the
// season-end review, and reads back the slots, the day's text, the mails and the tallies. The
// league figures set in the constructor are the yardstick: against an OPS of .700 and an ERA of
// 4.00, a team at .500 and 6.00 is clearly poor. The helpers below write team fields directly, so
// a test has to set what it needs before it calls the rules.
class StaffReview : public StaffFixture {
protected:
    StaffReview()
    {
        major->rules_schedule_games_per_team = 162;
        major->league_batting_stats[0].ops = 0.700;
        major->league_pitching_stats.era = 4.00;
        // Several tests measure rates over many random draws. The fixed seed makes a run
        // repeatable, but an extra draw ahead of a loop shifts the ones after it.
        set_game_random_seed(119);
    }

    // A season going nowhere: 100 games played at .200, ten losses in a row.
    void lose_season(TEAM *team, bool won_last_game)
    {
        // These totals are written by hand and are not derived from the ten results added below:
        // .200 over 100 games stands for 20 wins.
        team->g = 100;
        team->pct = 0.2;
        team->streak = -10;
        team->finances.owner_expectation = 3;
        team->season_stats.batting.ops = 0.500;
        team->season_stats.pitching.era = 6.00;
        for (int i = 0; i < 10; ++i) {
            auto game = std::make_unique<GAME_RESULT>();
            game->runs_allowed = 5;
            // The games are 1-5 losses, but with won_last_game the one at index 9 becomes a 6-5
            // win. The streak stays at -10 either way, so the last result is what tells the two
            // cases apart.
            game->runs_scored = (won_last_game && i == 9) ? 6 : 1;
            team->game_results.add(std::move(game));
        }
    }
    // Counts the lines that begin with start, so a match in the middle of a line does not count.
    // For "Fired A\nSigned B\nFired C\n" and "Fired " the scan stands at 0, 8 and 17 and returns
    // 2. Empty text gives 0.
    static int count_lines(const std::string &text, const std::string &start)
    {
        int count = 0;
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find('\n', at);
            if (text.compare(at, start.size(), start) == 0)
                ++count;
            // A last line without a newline has to jump to the end of the text: npos + 1 wraps
            // round to 0 and would start the scan again for ever.
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return count;
    }
    // Adds one past season to the team's record, which the promotion of a human manager is judged
    // by. The list takes ownership of the row.
    void add_history(TEAM *team, double pct, bool made, bool won)
    {
        auto row = std::make_unique<TEAM_HISTORY>(team->team_id);
        row->pct = pct;
        row->made_playoffs = made;
        row->won_playoffs = won;
        team->history.add(std::move(row));
    }
};

TEST_F(StaffReview, ATeamThatWonItsLastGameFiresNobodyThatDay)
{
    lose_season(top, true);
    COACH *general = staff_of(top, &TEAM::general_manager, COACH_GENERAL_MANAGER, STAFF_GENERAL_MANAGER);
    COACH *manager = staff_of(top, &TEAM::manager, COACH_MANAGER, STAFF_MANAGER);
    staff_of(top, &TEAM::hitting_coach, COACH_HITTING_COACH, STAFF_HITTING_COACH);
    staff_of(top, &TEAM::pitching_coach, COACH_PITCHING_COACH, STAFF_PITCHING_COACH);
    // Firing is a matter of chance, so one quiet day would prove little. Over 500 days even small
    // daily odds would almost surely show.
    for (int day = 0; day < 500; ++day)
        consider_firing_staff(top);
    EXPECT_EQ(all_lines(top), "");

    // After a loss the same season costs the general manager and the
    // manager their jobs soon; outside the season nobody goes.
    top->game_results.get(9)->runs_scored = 0;
    // The last game is now a 0-5 loss, so the league state is what holds the firing back here.
    major->league_state = LEAGUE_STATE_OFFSEASON;
    consider_firing_staff(top);
    EXPECT_EQ(all_lines(top), "");
    major->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // The loop ends on the day the general manager goes. The manager gets no further days after
    // that, so the check on him below also requires that he is gone by then.
    for (int day = 0; day < 100 && top->general_manager; ++day)
        consider_firing_staff(top);
    EXPECT_EQ(top->general_manager, 0);
    EXPECT_EQ(top->manager, 0);
    EXPECT_TRUE(general->free_agent);
    EXPECT_TRUE(manager->free_agent);
    // At least two, because the hitting and pitching coaches may be fired in the same days.
    EXPECT_GE(count_lines(all_lines(top), "Fired "), 2);
}

TEST_F(StaffReview, AHumanGeneralManagerIsFiredInALosingSeasonUnlessHeCannotBe)
{
    lose_season(top, false);
    HUMAN_MANAGER *human = add_manager();
    human->team_id = top->team_id;
    top->human_team = 1;
    top->human_id = human->player_id;
    // The exemption is tried first, on the same losing season that costs him the job once it is
    // lifted. The second loop therefore shows that the first was not just luck.
    human->cannot_be_fired = 1;
    for (int day = 0; day < 200; ++day)
        consider_firing_staff(top);
    EXPECT_TRUE(top->human_team);

    human->cannot_be_fired = 0;
    for (int day = 0; day < 200 && top->human_team; ++day)
        consider_firing_staff(top);
    EXPECT_FALSE(top->human_team);
    EXPECT_EQ(human->team_id, 0);
    EXPECT_TRUE(top->general_manager_fired);
    // Takes down the interrupt that the firing may have raised, so that it does not reach into a
    // later test.
    request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
}

TEST_F(StaffReview, ScoutsLeaveAtTheirContractsEndAndGoodDirectorsMostlyStay)
{
    // Slot 9 belongs to scouts2: the five scout slots run from 7 for scouts0 to 11 for scouts4.
    // Field and number have to agree, since the rules reach the slot by number.
    COACH *scout = staff_of(top, &TEAM::scouts2, COACH_SCOUT, 9);
    scout->contract_years = 1;
    review_staff_contracts(top);
    EXPECT_EQ(top->scouts2, 0);
    EXPECT_TRUE(scout->free_agent);
    EXPECT_EQ(all_lines(top), "Scout " + link(scout) + " leaves the team, his contract was not renewed.\n");
    EXPECT_TRUE(staff_mails.empty());   // no personnel mail for a computer team

    COACH *director = staff_of(top, &TEAM::head_scout, COACH_SCOUTING_DIRECTOR, STAFF_SCOUTING_DIRECTOR);
    director->scout_value = 151;
    constexpr int RUNS = 2000;
    int stayed = 0;
    // A review may have sent him away, so each run puts both sides of the tie back, the team's
    // slot and his own team ids, and sets the contract to its last year again.
    for (int run = 0; run < RUNS; ++run) {
        top->head_scout = director->player_id;
        director->set_team(top->team_id, top->team_id, major->league_id);
        director->contract_years = 1;
        review_staff_contracts(top);
        stayed += top->head_scout == director->player_id ? 1 : 0;
    }
    // With 2000 runs at 0.9 the standard deviation is about 0.007, so a margin of 0.03 is wider
    // than four of them.
    EXPECT_NEAR(stayed / static_cast<double>(RUNS), 0.9, 0.03);
    EXPECT_NE(all_lines(top).find("Signed Scouting Director " + link(director) + " to a "), std::string::npos);
}

TEST_F(StaffReview, AHittingCoachOfAWeakOffenseIsFiredAboutOneSeasonInTen)
{
    top->season_stats.batting.ops = 0.560;   // 20 % below the league
    COACH *coach = staff_of(top, &TEAM::hitting_coach, COACH_HITTING_COACH, STAFF_HITTING_COACH);
    constexpr int RUNS = 2000;
    int fired = 0;
    for (int run = 0; run < RUNS; ++run) {
        top->hitting_coach = coach->player_id;
        coach->set_team(top->team_id, top->team_id, major->league_id);
        // Three years keep the contract from running out in the review. An empty slot afterwards
        // then means a firing and not an expiry.
        coach->contract_years = 3;
        review_staff_contracts(top);
        fired += top->hitting_coach == 0 ? 1 : 0;
    }
    // A draw of 1..100 below 10.
    EXPECT_NEAR(fired / static_cast<double>(RUNS), 0.09, 0.02);
    // The tally has to equal the vacancies counted by the loop, which ties each vacancy to a
    // recorded firing.
    EXPECT_EQ(loaded.season_log_counters.fired_major, fired);
    EXPECT_FALSE(top->hitting_coach_fired);   // the review clears the season's flags
}

TEST_F(StaffReview, AHumanRunTeamHearsWhoLeftAndAGoodBenchCoachStepsUp)
{
    HUMAN_MANAGER *human = add_manager();
    top->human_team = 1;
    top->human_id = human->player_id;
    COACH *doctor = staff_of(top, &TEAM::doctor, COACH_TEAM_TRAINER, STAFF_TEAM_DOCTOR);
    doctor->doctor_value = 40;
    COACH *bench = staff_of(top, &TEAM::bench_coach, COACH_BENCH_COACH, STAFF_BENCH_COACH);
    bench->manager_value = 170;
    bench->contract_years = 3;
    // An easily recognised value: it should turn up in the team's player strategy once he manages
    // the team.
    bench->stealing = 9;
    // The doctor leaves on the first lost coin flip.
    for (int run = 0; run < 50 && top->doctor; ++run) {
        // Set back to the last year before each review, since a renewal would give him a longer
        // contract and take him out of the draw. Fifty reviews make it all but certain that he
        // leaves.
        doctor->contract_years = 1;
        review_staff_contracts(top);
    }
    EXPECT_EQ(top->doctor, 0);
    ASSERT_FALSE(staff_mails.empty());
    EXPECT_EQ(staff_mails.back().kind, "leaving");
    // Searched for and not compared whole, because the text also holds the bench coach's
    // appointment and perhaps earlier renewals of the doctor.
    EXPECT_NE(all_lines(top).find("Team Trainer " + link(doctor) + " leaves the team, his contract was not renewed."),
              std::string::npos);
    // Without a manager the bench coach of manager value 170 takes over.
    EXPECT_EQ(top->manager, bench->player_id);
    EXPECT_EQ(top->bench_coach, 0);
    EXPECT_EQ(bench->occupation, STAFF_MANAGER);
    EXPECT_EQ(bench->position, COACH_MANAGER);
    // The first value of a strategy entry is the manager's stealing setting. Entry 5 serves as a
    // sample, and the 9 shows that the promotion loads his settings as a hiring does.
    EXPECT_EQ(top->player_strategy[5][0], 9);
    EXPECT_NE(all_lines(top).find("Appointed Bench Coach " + link(bench) + " to be the new manager of the team."),
              std::string::npos);
}

TEST_F(StaffReview, ASuccessfulHumanManagerOfAnAffiliateIsPromoted)
{
    HUMAN_MANAGER *human = add_manager();
    assign_human_manager(farm, human);
    // One season of .600 with a playoff title, set against an owner's expectation of 3, is record
    // enough for the promotion.
    add_history(farm, 0.600, true, true);
    farm->finances.owner_expectation = 3;
    // The review runs on the affiliate but changes two teams: the farm loses its human manager and
    // the parent gains him. The checks therefore look at both teams and at his own team id.
    review_staff_contracts(farm);
    EXPECT_FALSE(farm->human_team);
    EXPECT_TRUE(top->human_team);
    EXPECT_EQ(top->human_id, human->player_id);
    EXPECT_EQ(human->team_id, top->team_id);
    ASSERT_FALSE(staff_mails.empty());
    EXPECT_EQ(staff_mails.back().kind, "promotion");
    // The promotion also stops the simulation with a message, which is compared in full and then
    // cleared so that the raised state does not linger.
    EXPECT_TRUE(is_sim_interrupt_raised());
    EXPECT_EQ(std::string(get_sim_interrupt().message.c_str()),
              "Congratulations!\nYou have been promoted, you now manage the " + std::string(top->get_name(true).c_str())
                  + " in the Korven League!");
    request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
}

TEST_F(StaffReview, JobOffersFollowTheManagersRecordUnlessHeIsCommissioner)
{
    HUMAN_MANAGER *human = add_manager();
    // Rival has no affiliates and no general manager: a newcomer is offered it.
    EXPECT_TRUE(would_offer_job(human, rival));
    // An organisation with affiliates expects more than a newcomer's record.
    EXPECT_FALSE(would_offer_job(human, top));
    // A filled job is not offered, nor his own team.
    staff_of(rival, &TEAM::general_manager, COACH_GENERAL_MANAGER, STAFF_GENERAL_MANAGER);
    EXPECT_FALSE(would_offer_job(human, rival));
    // Only his side of the tie is set here, which is enough for the rule to see that the team is
    // his own.
    human->team_id = south->team_id;
    EXPECT_FALSE(would_offer_job(human, south));
    // An affiliate's manager job: the level just below the majors expects
    // too much of a newcomer, the lowest levels do not.
    EXPECT_FALSE(would_offer_job(human, farm));
    // The same team and the same newcomer, with the level alone changed, turn the refusal into an
    // offer. The level is put back afterwards.
    farm->level = 5;
    EXPECT_TRUE(would_offer_job(human, farm));
    farm->level = 2;

    play_as_commissioner(human);
    // A null manager is accepted while playing as commissioner. The rival still has its general
    // manager and the top team its affiliates, so the reasons for refusal above no longer count.
    EXPECT_TRUE(would_offer_job(nullptr, rival));
    EXPECT_TRUE(would_offer_job(nullptr, top));
    EXPECT_TRUE(would_offer_job(nullptr, south));
}

TEST_F(StaffReview, NoHumanIsFiredWhileTheWorldOrHisOwnSettingsForbidIt)
{
    struct CASE {
        const char *name;
        uint8_t world_rule;
        uint8_t exemption_a;
        uint8_t exemption_b;
    };
    // Each case turns on one of the three switches by itself, which shows that any one of them is
    // enough.
    const CASE cases[] = {
        {"the world's rule", 1, 0, 0},
        {"his first exemption", 0, 1, 0},
        {"his second exemption", 0, 0, 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh team and manager for each case keep one case's state out of the next.
        TEAM *team = add_team(major, 0, 0, c.name);
        lose_season(team, false);
        HUMAN_MANAGER *human = add_manager();
        human->team_id = team->team_id;
        team->human_team = 1;
        team->human_id = human->player_id;
        loaded.world->humans_cannot_be_fired = c.world_rule;
        human->firing_exemptions[0] = c.exemption_a;
        human->firing_exemptions[1] = c.exemption_b;
        for (int day = 0; day < 200; ++day)
            consider_firing_staff(team);
        EXPECT_TRUE(team->human_team);
        // The world's rule also keeps his owner's confidence where it was.
        human->expectation_score = 0;
        // The score is zeroed just before the review because the daily checks may have moved it.
        // It is compared under the world's rule alone, as the personal exemptions make no promise
        // about it.
        review_staff_contracts(team);
        if (c.world_rule) {
            EXPECT_EQ(human->expectation_score, 0);
        }
        loaded.world->humans_cannot_be_fired = 0;
    }
    request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
}

TEST_F(StaffReview, UnemployedManagersHearOnceFromEachTeamThatWouldHireThem)
{
    std::vector<std::pair<const HUMAN_MANAGER *, const TEAM *>> sent;
    // A lambda that captures nothing can still use a static local, so the recorder reaches this
    // test's vector through the pointer. It is set anew on each run because the vector lives no
    // longer than the test.
    static std::vector<std::pair<const HUMAN_MANAGER *, const TEAM *>> *messages;
    messages = &sent;
    news_day_link.send_job_offer_message = [](HUMAN_MANAGER *manager, TEAM *team) {
        messages->push_back({manager, team});
    };
    // The world's pass asks the staff rules through the passes link.
    install_staff_links();
    HUMAN_MANAGER *human = add_manager();
    HUMAN_MANAGER *employed = add_manager();
    employed->team_id = top->team_id;
    farm->level = 5;
    // A newcomer: the two top teams without affiliates or general manager,
    // and the lowest affiliate.
    EXPECT_EQ(offer_jobs_to_unemployed_managers(), 3);
    const std::vector<std::pair<const HUMAN_MANAGER *, const TEAM *>> expected = {
        {human, rival}, {human, south}, {human, farm}};
    // Vectors compare in order, so this fixes the sequence of the offers as well as the pairs: top
    // teams first, then the affiliate.
    EXPECT_EQ(sent, expected);
    ASSERT_EQ(human->team_marks.size(), 3U);
    EXPECT_TRUE(human->team_marks[0].date.same_day(loaded.world->current_date));
    EXPECT_TRUE(employed->team_marks.empty());
    // Offered once only.
    EXPECT_EQ(offer_jobs_to_unemployed_managers(), 0);

    // A league feeding another is left out; an online world makes none.
    HUMAN_MANAGER *later = add_manager();
    // Leaving out the minor league drops the farm, so the new manager hears from rival and south:
    // two offers. The first manager adds none, as he has already heard from both.
    minor->feeder_for_league_id = major->league_id;
    EXPECT_EQ(offer_jobs_to_unemployed_managers(), 2);
    EXPECT_EQ(later->team_marks.size(), 2U);
    HUMAN_MANAGER *online = add_manager();
    loaded.world->online_league = 1;
    EXPECT_EQ(offer_jobs_to_unemployed_managers(), 0);
    EXPECT_TRUE(online->team_marks.empty());
    loaded.world->online_league = 0;
    // Nor does a commissioner hear from anyone.
    play_as_commissioner(online);
    EXPECT_EQ(offer_jobs_to_unemployed_managers(), 0);
    // The recorder points at a vector that dies with this test, so the link must go back to its
    // empty state before anything else sends an offer.
    news_day_link = NEWS_DAY_LINK{};
    install_ai_passes_link(nullptr);
}

TEST_F(StaffReview, TheNextHigherTeamIsOneLevelUpTheOrganization)
{
    TEAM *low = add_team(minor, 0, 0, "Low");
    low->level = 4;
    low->parent_team_id = top->team_id;
    // Index 0 of the affiliates is the farm, so the new team takes index 1. At level 4 its next
    // step up is the farm at level 2: the search goes to the nearest team above, even when a level
    // between has no team.
    top->affiliate_team_ids[1] = low->team_id;
    EXPECT_EQ(get_next_higher_team(top), nullptr);
    EXPECT_EQ(get_next_higher_team(low), farm);
    EXPECT_EQ(get_next_higher_team(farm), top);
}

// A season end and a month of daily staff passes on an organisation staffed
// as a new league staffs it: every slot of every computer team is filled or
// asked for, nobody holds two slots, and the firing tallies match the lines.
TEST_F(StaffReview, ASeasonEndKeepsEveryComputerTeamStaffed)
{
    TEAM *teams[] = {top, rival, south, farm};
    for (TEAM *team : teams) {
        lose_season(team, false);
        team->create_default_staff(true);
    }
    // Three free people of each kind give the teams a market to fill vacancies from.
    for (uint8_t kind = COACH_MANAGER; kind <= COACH_TEAM_TRAINER; ++kind)
        for (int i = 0; i < 3; ++i)
            free_coach(kind, static_cast<uint8_t>(i));
    major->league_state = LEAGUE_STATE_OFFSEASON;
    minor->league_state = LEAGUE_STATE_OFFSEASON;
    major->review_league_staff();
    minor->review_league_staff();
    // The date moves before the passes, so each pass sees a new day. Forty days leave time for
    // offers to be made and answered.
    for (int day = 0; day < 40; ++day) {
        loaded.world->current_date.add_days(1);
        major->run_staff_pass();
        minor->run_staff_pass();
    }

    std::set<int32_t> holders;
    int held = 0;
    int fired_lines = 0;
    for (TEAM *team : teams) {
        fired_lines += count_lines(all_lines(team), "Fired ");
        // Stops at the team doctor, slot 12, which leaves out the owner in slot 13.
        for (int slot = 1; slot <= STAFF_TEAM_DOCTOR; ++slot) {
            const int32_t id = team->*staff_slot_field(slot);
            if (id) {
                holders.insert(id);
                ++held;
            }
            if (!has_staff_slot(*team, slot) || id)
                continue;
            bool asked = false;
            // A vacant slot still passes if somebody holds an unanswered offer from this very team
            // for this very slot. Offers are kept with the person, so the whole list of coaches is
            // searched.
            for (int32_t i = 0; i < loaded.coaches.count(); ++i)
                for (const auto &offer : loaded.coaches.get(i)->offers)
                    asked = asked || (offer->job_team_id == team->team_id && offer->staff_slot == slot && !offer->answered);
            EXPECT_TRUE(asked) << team->name.c_str() << " slot " << slot;
        }
    }
    // The set drops repeated ids while held counts each filled slot. One person in two slots would
    // give, say, 19 holders for 20 slots held.
    EXPECT_EQ(static_cast<int>(holders.size()), held);
    // Both leagues' tallies together must match the lines of all four teams, so a firing that
    // counts without a line, or the reverse, shows up here.
    EXPECT_EQ(loaded.season_log_counters.fired_major + loaded.season_log_counters.fired_minor, fired_lines);
}

} // namespace
