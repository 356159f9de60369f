// coach_contract_dialog_test.cpp - the coach's answer to each kind of offer,
// the extension and signing paths with finances off, and the one stored
// offer per team with finances on.
#include "dialogs/game/coach_contract_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/staff/slots.h"
#include "model/people/coach.h"
#include "support/dialog_league_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Team 3 makes the offers; team 1 is the affiliate whose jobs it can also fill.
constexpr int32_t HUMAN_TEAM = 3, AFFILIATE = 1, MINOR_LEAGUE = 2;

// The human manager runs team 3 of a weak league (a coach's interest in it
// is 30) with team 1 of the strong main league as its affiliate (interest
// 70).
class CoachContractDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since the league and the teams changed below come
        // from it.
        DialogLeagueTest::SetUp();
        league->avg_rating_overall = 100;
        league->salary_step = 1000;
        auto minor = std::make_unique<LEAGUE>();
        minor->league_id = MINOR_LEAGUE;
        minor->world = &world();
        minor->name.set("Minor League");
        minor->league_level = 1;
        minor->salary_step = 1000;
        minor->rules_average_coach_salary = 400000;
        // Kept before the move, so that tests can still change the league's rules once the world
        // holds it.
        minor_league = minor.get();
        world().leagues.add(std::move(minor));
        team(HUMAN_TEAM).league_id = MINOR_LEAGUE;
        team(HUMAN_TEAM).level = 1;
        // The link is written on both sides: the parent lists the affiliate, and the affiliate
        // names its parent.
        team(HUMAN_TEAM).affiliate_team_ids[0] = AFFILIATE;
        team(AFFILIATE).parent_team_id = HUMAN_TEAM;
        team(AFFILIATE).level = 2;
        add_human_manager(HUMAN_TEAM);
    }

    // Experience and seed_1 are what the offer cases vary. With experience 10 and an interest of
    // 30, the default seed of 50 leads to a refusal and 20 to an acceptance. The database takes
    // the coach over, and the returned pointer stays usable for the test.
    COACH *add_coach(uint8_t experience, int32_t seed_1 = 50)
    {
        auto made = std::make_unique<COACH>();
        made->experience = experience;
        made->position = COACH_MANAGER;
        made->manager_value = 120;
        made->seed_1 = seed_1;
        made->seed_2 = 1;
        COACH *kept = made.get();
        database.add_coach(std::move(made));
        return kept;
    }
    // The dialog on the job of the team, as chosen in its lists.
    COACH_CONTRACT_DIALOG *offer(COACH *coach, int32_t team_id, int32_t job)
    {
        auto *dialog = open(new COACH_CONTRACT_DIALOG(coach, false));
        // The dialog may open with this team already chosen; then the lists are left alone.
        if (team_id != dialog->team_id) {
            EXPECT_TRUE(dialog->team_control()->select_item_by_value(team_id, false));
            // Gives the dialog time to act on the new team before its job list is used.
            frames(3);
        }
        // Asked for after the team change, because a team without vacancies has no job list at
        // all. Job 0 leaves the job unchosen.
        if (job != 0 && dialog->job_control()) {
            EXPECT_TRUE(dialog->job_control()->select_item_by_value(job, false));
            frames(3);
        }
        return dialog;
    }
    void close(DIALOG_BASE *dialog)
    {
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames();
    }

    // Borrowed from the world, which holds the league. Tests switch its finances off through this
    // pointer.
    LEAGUE *minor_league = nullptr;
};

TEST_F(CoachContractDialogTest, TheCoachAnswersEachOffer)
{
    // Pins the two interest values that the case names below rely on. These coaches serve for
    // nothing else.
    ASSERT_EQ(add_coach(10)->calc_interest_in_team(HUMAN_TEAM), 30);
    ASSERT_EQ(add_coach(10)->calc_interest_in_team(AFFILIATE), 70);
    const std::string refused = "I have no interest in working for THR.";
    const std::string lost = "You had your chance. I lost my interest in working for THR.";
    // One row per offer. An empty answer means that the coach accepts, and the expected sentence
    // is then worked out from his own demand.
    const struct {
        const char *name;
        uint8_t experience;
        int32_t seed_1;
        bool free_agent_of_team;
        int16_t earlier_answers;   // -1: no earlier offer
        int32_t team_id, job;
        std::string answer;        // empty: an acceptance with his terms
    } cases[] = {
        {"no job yet", 2, 50, false, -1, HUMAN_TEAM, 0, "You have not offered a job yet."},
        {"a young coach", 2, 50, false, -1, HUMAN_TEAM, 2, ""},
        {"a free agent back to his last team", 2, 50, true, -1, HUMAN_TEAM, 2, refused},
        {"interest above 50", 10, 50, false, -1, AFFILIATE, 2, ""},
        {"interest 30, his number too high", 10, 50, false, -1, HUMAN_TEAM, 2, refused},
        {"interest 30, his number low enough", 10, 20, false, -1, HUMAN_TEAM, 2, ""},
        {"three answers at threshold three", 10, 20, false, 3, HUMAN_TEAM, 2, ""},
        {"the fourth offer", 10, 20, false, 4, HUMAN_TEAM, 2, lost},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        COACH *coach = add_coach(c.experience, c.seed_1);
        coach->personality_greed = 200;   // asks half as much again
        // The same young coach accepts in the row before. Being a free agent whose last team is
        // the one offering is what turns the answer into a refusal.
        if (c.free_agent_of_team) {
            coach->free_agent = 1;
            coach->last_team_id = c.team_id;
        }
        // Earlier answers are counted on the stored offer of the offering team. With 3 the coach
        // still accepts, with 4 he has lost interest.
        if (c.earlier_answers >= 0) {
            auto earlier = std::make_unique<COACH_CONTRACT>();
            earlier->offering_team_id = HUMAN_TEAM;
            earlier->answers = c.earlier_answers;
            coach->offers.push_back(std::move(earlier));
        }
        COACH_CONTRACT_DIALOG *dialog = offer(coach, c.team_id, c.job);
        EXPECT_EQ(dialog->job, c.job);
        std::string expected = c.answer;
        if (expected.empty()) {
            int32_t demand = 0;
            uint8_t years = 0;
            coach->calc_contract_demand(c.team_id, false, &demand, &years);
            // One and a half times the demand, cut down to whole thousands, the league's salary
            // step. A demand of 301000 gives 451500 and then 451000.
            const int32_t asked = demand * 3 / 2 / 1000 * 1000;
            expected = "I would sign a " + std::to_string(years) + "-year contract, for "
                       + database.format_money(asked).c_str() + " per season.";
            // The salary field must already hold the sum he asks for, so submitting without typing
            // offers exactly that.
            EXPECT_STREQ(dialog->salary_control()->get_text(), database.format_money(asked).c_str());
        }
        ASSERT_NE(dialog->comment_text(), nullptr);
        EXPECT_EQ(dialog->comment_text()->get_text(), expected);
        // The offer can be submitted just when he accepts.
        EXPECT_EQ(dialog->positive_control()->is_enabled(), c.answer.empty());
        EXPECT_STREQ(dialog->positive_control()->get_caption(), "Submit Offer");
        // Closed before the next case, so that each offer starts without an older dialog on the
        // screen.
        close(dialog);
    }
}

TEST_F(CoachContractDialogTest, ATeamWithoutVacanciesOffersNoJob)
{
    // Puts an id from 901 to 906, or 912, into each listed staff slot. A nonzero id counts as a
    // filled job, so nothing is left to offer.
    for (int slot : {1, 2, 3, 4, 5, 6, 12})
        team(HUMAN_TEAM).*staff_slot_field(slot) = 900 + slot;
    // Job 0 keeps offer() away from the job list, which does not exist here; a text stands in its
    // place.
    COACH_CONTRACT_DIALOG *dialog = offer(add_coach(2), HUMAN_TEAM, 0);
    EXPECT_EQ(dialog->job_control(), nullptr);
    ASSERT_NE(dialog->job_text(), nullptr);
    EXPECT_STREQ(dialog->job_text()->get_text(), "No Jobs Available!");
    EXPECT_STREQ(dialog->comment_text()->get_text(), "You have not offered a job yet.");
    EXPECT_FALSE(dialog->positive_control()->is_enabled());
    // The affiliate has its jobs; a job chosen there is no job of the team.
    dialog->team_control()->select_item_by_value(AFFILIATE, false);
    frames(3);
    dialog->job_control()->select_item_by_value(4, false);
    frames(3);
    dialog->team_control()->select_item_by_value(HUMAN_TEAM, false);
    frames(3);
    // Job 4 was chosen for the affiliate. It must fall back to 0 here, or the button would allow
    // an offer for a filled slot.
    EXPECT_EQ(dialog->job, 0);
    EXPECT_FALSE(dialog->positive_control()->is_enabled());
    // Value 0 is the entry for no team, which has a text of its own, different from that of a team
    // without vacancies.
    dialog->team_control()->select_item_by_value(0, false);
    frames(3);
    EXPECT_STREQ(dialog->job_text()->get_text(), "No Team Selected!");
}

TEST_F(CoachContractDialogTest, WithFinancesOffAnExtensionIsSignedAtTheDemand)
{
    minor_league->rules_financials = 0;
    COACH *coach = add_coach(2);
    // The job is recorded on both sides: the team's slot holds the coach's id, and the coach holds
    // his team and occupation.
    team(HUMAN_TEAM).*staff_slot_field(STAFF_MANAGER) = coach->player_id;
    coach->team_id = HUMAN_TEAM;
    coach->occupation = STAFF_MANAGER;
    coach->contract_salary = 300000;
    coach->contract_years = 2;
    // The true opens the dialog as an extension. Team and job are then shown but locked, since he
    // stays where he is.
    auto *dialog = open(new COACH_CONTRACT_DIALOG(coach, true));
    EXPECT_STREQ(dialog->get_title(), "Offer Contract");
    EXPECT_EQ(dialog->width, 600);
    EXPECT_EQ(dialog->height, 280);
    EXPECT_FALSE(dialog->team_control()->is_enabled());
    EXPECT_STREQ(dialog->team_control()->get_caption(), "THR (Major League Level)");
    ASSERT_NE(dialog->job_control(), nullptr);
    EXPECT_FALSE(dialog->job_control()->is_enabled());
    EXPECT_STREQ(dialog->job_control()->get_caption(), "Manager");
    EXPECT_STREQ(dialog->positive_control()->get_caption(), "Sign Extension");
    EXPECT_STREQ(dialog->comment_text()->get_text(), "I would like to work for the team!");
    press_key(VK_F1);
    EXPECT_EQ(dialog_league_record().help_topics, (std::vector<int32_t>{COACH_CONTRACT_DIALOG_ID}));
    // Escape must not close the dialog; the test still needs it open for the signing below.
    press_key(VK_ESCAPE);   // its buttons are its own
    EXPECT_EQ(top_dialog(), dialog);
    // Start values that no real answer should match, so a demand left unset would fail the
    // comparison below. The demand is asked for before the click, while the old contract still
    // stands.
    int32_t demand = -1;
    uint8_t years = 99;
    coach->calc_contract_demand(HUMAN_TEAM, true, &demand, &years);
    // Signing closes the dialog, so from here on the checks read the coach and leave the dialog
    // pointer alone.
    click(dialog->positive_control());
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_EQ(coach->contract_salary, demand);
    EXPECT_EQ(coach->contract_years, years);
    EXPECT_EQ(coach->occupation, STAFF_MANAGER);
}

TEST_F(CoachContractDialogTest, WithFinancesOffAContractHiresAtOnce)
{
    minor_league->rules_financials = 0;
    COACH *coach = add_coach(2);
    // A free agent again, but last_team_id is not set to team 3 as in the refusal case above, and
    // he accepts.
    coach->free_agent = 1;
    COACH_CONTRACT_DIALOG *dialog = offer(coach, HUMAN_TEAM, STAFF_PITCHING_COACH);
    // The caption in the job list ends in a blank, which the comparison needs.
    EXPECT_STREQ(dialog->job_control()->get_caption(), "Pitching Coach ");
    EXPECT_STREQ(dialog->positive_control()->get_caption(), "Sign Contract");
    ASSERT_TRUE(dialog->positive_control()->is_enabled());
    click(dialog->positive_control());
    EXPECT_EQ(top_dialog(), nullptr);
    // With finances off no answer is waited for: the click fills the team's slot and sets the
    // coach's team and occupation together.
    EXPECT_EQ(team(HUMAN_TEAM).*staff_slot_field(STAFF_PITCHING_COACH), coach->player_id);
    EXPECT_EQ(coach->team_id, HUMAN_TEAM);
    EXPECT_EQ(coach->occupation, STAFF_PITCHING_COACH);
}

TEST_F(CoachContractDialogTest, TwoSubmitsFromOneTeamKeepOneOffer)
{
    COACH *coach = add_coach(2);
    COACH_CONTRACT_DIALOG *dialog = offer(coach, HUMAN_TEAM, STAFF_BENCH_COACH);
    WM_LIST_BOX *length = dialog->length_control();
    // The first entry is one year. The length is then chosen by value, 4 for four years, which
    // need not equal its place in the list.
    length->select_index(0, true);
    EXPECT_STREQ(length->get_caption(), "1 Years");
    length->select_item_by_value(4, false);
    frames(3);
    WM_TEXT_EDIT *salary = dialog->salary_control();
    const intptr_t self = reinterpret_cast<intptr_t>(dialog);
    salary->set_text("$250,000");
    // Setting the text alone does not tell the dialog about it. The static callback is called by
    // hand with the dialog's address, as if the field had reported the edit.
    COACH_CONTRACT_DIALOG::handle_callback(salary, self, COACH_CONTRACT_SALARY);
    salary->set_text("lots");   // no amount: the salary typed before stays
    COACH_CONTRACT_DIALOG::handle_callback(salary, self, COACH_CONTRACT_SALARY);
    click(dialog->positive_control());
    EXPECT_EQ(top_dialog(), nullptr);
    // Fatal, because the next line takes the first element. That reference is not used after the
    // second submit, which may put another object in its place.
    ASSERT_EQ(coach->offers.size(), 1u);
    const COACH_CONTRACT &first = *coach->offers[0];
    EXPECT_EQ(first.salary, database.parse_money("$250,000"));
    EXPECT_EQ(first.years, 4);
    EXPECT_EQ(first.staff_slot, STAFF_BENCH_COACH);
    EXPECT_EQ(first.job_team_id, HUMAN_TEAM);
    EXPECT_EQ(first.offering_team_id, HUMAN_TEAM);
    EXPECT_EQ(first.coach_id, coach->player_id);
    EXPECT_TRUE(first.offer_date.same_day(world().current_date));
    EXPECT_NE(first.value, 0);

    // Answered once; the second offer goes to the affiliate's job.
    coach->offers[0]->answered = 1;
    coach->offers[0]->answers = 1;
    coach->offers[0]->status = COACH_CONTRACT::STATUS_TURNED_DOWN;
    dialog = offer(coach, AFFILIATE, STAFF_MANAGER);
    click(dialog->positive_control());
    // Still one offer, although the job is now at another team: offers are kept per offering team,
    // and that is team 3 both times.
    ASSERT_EQ(coach->offers.size(), 1u);
    EXPECT_EQ(coach->offers[0]->job_team_id, AFFILIATE);
    EXPECT_EQ(coach->offers[0]->staff_slot, STAFF_MANAGER);
    EXPECT_EQ(coach->offers[0]->answered, 0);
    EXPECT_EQ(coach->offers[0]->status, COACH_CONTRACT::STATUS_STANDING);
    // The new terms reset the answered mark and the status, but the number of answers carries
    // over. Otherwise a team could offer forever without reaching the count at which the coach
    // loses interest.
    EXPECT_EQ(coach->offers[0]->answers, 1);
}

}  // namespace
