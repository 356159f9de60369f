// injury_course_test.cpp - an injury's course day by day: the doctor's
// effect, setbacks that end careers, the end with rust, proneness and
// stamina loss, delayed diagnoses and the disabled-list notice.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "injury_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Runs PLAYER::update_injury one day at a time and checks how the length, setbacks, aftereffects,
// diagnosis and disabled-list count move. Most tests put a fresh player on WEST_TEAM, which the
// human manager does not run, then either step him to the end or set him one day before it. Chance
// outcomes are covered by many runs from a fixed seed. Injury mails gather in a list shared by the
// whole test and are emptied when the fixture goes. The constructor drops the text line cache, so
// a test that reads those lines has to install it again.
class InjuryCourse : public InjuryLeagueFixture {
protected:
    InjuryCourse() { app_state.txt_file_cache.reset(); }   // the long runs write no lines

    PLAYER &hurt_player(int32_t injury_id, int days, uint8_t position = 6)
    {
        PLAYER &player = add_player(WEST_TEAM, position);
        player.organization_id = WEST_TEAM;
        injure(player, injury_id, days);
        return player;
    }

    // Days of injury steps until he is healed or his career is over.
    static int days_to_end(PLAYER &player)
    {
        int days = 0;
        // A career-ending setback also stops the count, and the 2000-day limit keeps a course that
        // does not end from hanging the test.
        while (player.injury_is_injured && !player.injury_career_ending && days < 2000) {
            player.update_injury();
            ++days;
        }
        return days;
    }
};

} // namespace

// Skill 100 is the neutral point: a 6-day injury lasts exactly 6 days in each of the 300 runs.
// Skill 200 may shorten it to 3 days but not lengthen it, and skill 0 may stretch it to 60 but not
// shorten it.
TEST_F(InjuryCourse, ADoctorOf100NeverChangesTheLength)
{
    world().use_coaches = 1;
    const struct {
        int16_t skill;
        int fewest;   // over the runs
        int most;
    } doctors[] = {{100, 6, 6}, {200, 3, 6}, {0, 6, 60}};
    for (const auto &doctor : doctors) {
        SCOPED_TRACE(doctor.skill);
        hire_doctor(WEST_TEAM, doctor.skill);
        set_game_random_seed(21);
        int fewest = 1000;
        int most = 0;
        for (int run = 0; run < 300; ++run) {
            PLAYER &player = hurt_player(SPRAINED_ANKLE, 6);   // too short for setbacks
            const int days = days_to_end(player);
            fewest = std::min(fewest, days);
            most = std::max(most, days);
        }
        // Checked in both directions: the neutral doctor must not vary, and the other two must
        // vary at least once.
        EXPECT_EQ(doctor.skill == 100, fewest == 6 && most == 6);
        EXPECT_GE(fewest, doctor.fewest);
        EXPECT_LE(most, doctor.most);
        // Reads as "a skill above 100 implies some run under 6 days"; without it, a doctor who did
        // nothing would pass the bounds above. The next line is the mirror for skills below 100.
        EXPECT_TRUE(doctor.skill <= 100 || fewest < 6);
        EXPECT_TRUE(doctor.skill >= 100 || most > 6);
    }
}

TEST_F(InjuryCourse, SetbacksEndCareersOnlyAfterInjuriesOf90Days)
{
    // One length on either side of the 90-day limit. Both must show setbacks, or the missing
    // career ends at 80 days would prove nothing.
    for (const int length : {95, 80}) {
        SCOPED_TRACE(length);
        set_game_random_seed(3);
        int setbacks = 0;
        int careers_ended = 0;
        for (int run = 0; run < 3000; ++run) {
            PLAYER &player = hurt_player(SORE_ELBOW, length);
            // The neutral doctor adds no day: a longer course had a setback.
            setbacks += days_to_end(player) > length || player.injury_career_ending ? 1 : 0;
            // The flag is final only once days_to_end has run, which is also why the line above
            // calls it before looking at the flag.
            careers_ended += player.injury_career_ending;
        }
        EXPECT_GT(setbacks, 0);
        EXPECT_EQ(careers_ended > 0, length == 95) << careers_ended;
    }
    // The list still holds the mails of both lengths, since nothing empties it between them.
    const auto setback_news = std::count_if(sent_injury_mails().begin(), sent_injury_mails().end(),
                                            [](const SENT_INJURY_MAIL &mail) { return mail.kind == "setback news"; });
    EXPECT_GT(setback_news, 0);   // every career ended by a setback makes news
}

// Rust and added proneness follow the full injury length, not the days left, which is why
// injury_left can be cut to 1. They step separately: 10 and 20 days both leave rust 10 but add 6
// and 10 to proneness.
TEST_F(InjuryCourse, AnEndedInjuryLeavesRustAndProneness)
{
    const struct {
        int length;
        int16_t rust;
        int proneness;   // added with the neutral doctor
    } cases[] = {{3, 5, 0}, {10, 10, 6}, {20, 10, 10}, {45, 15, 12}, {75, 25, 15}, {100, 40, 23}, {150, 40, 30}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.length);
        PLAYER &player = hurt_player(SPRAINED_ANKLE, test.length);
        player.injury_left = 1;   // the last day
        // These fields are filled with leftovers so that the checks below show the end of the
        // injury clearing them.
        player.injury_dtd_injury = 1;
        player.dtd_injury_effect = 10;
        player.injury_setbacks = 1;
        player.injury_text.set("twisted");
        player.prone_leg = 20;
        player.prone_overall = 195;
        player.dl_date = world().current_date;
        player.update_injury();
        EXPECT_EQ(player.injury_is_injured, 0);
        EXPECT_EQ(player.injury_dtd_injury, 0);
        EXPECT_EQ(player.dtd_injury_effect, 0);
        EXPECT_EQ(player.injury_setbacks, 0);
        EXPECT_TRUE(player.injury_text.is_empty());
        EXPECT_EQ(player.dl_date.year, 1800);
        EXPECT_EQ(player.rust, test.rust);
        EXPECT_EQ(player.prone_leg, 20 + test.proneness);
        // Overall proneness is capped at 200: after 10 days 195 + 6 gives 200, while the leg goes
        // from 20 to 26.
        EXPECT_EQ(player.prone_overall, std::min(200, 195 + test.proneness));
        // An ankle raises the leg's proneness and leaves the arm's alone.
        EXPECT_EQ(player.prone_arm, 0);
    }
}

TEST_F(InjuryCourse, APitcherLosesAtMost35PercentOfHisStaminaAfter100Days)
{
    set_game_random_seed(8);
    int largest_loss = 0;
    int losses = 0;
    for (int run = 0; run < 3000; ++run) {
        PLAYER &pitcher = hurt_player(SORE_ELBOW, 100, 1);
        pitcher.injury_left = 1;
        // Starting at 100 makes the points lost equal to the percentage lost.
        pitcher.true_pitching_ratings.misc.stamina = 100;
        pitcher.update_injury();
        const int loss = 100 - pitcher.true_pitching_ratings.misc.stamina;
        if (loss == 0)
            continue;
        ++losses;
        largest_loss = std::max(largest_loss, loss);
        EXPECT_GE(loss, 11);
        const int restore = pitcher.aux_3;
        // aux_3 holds one of three levels: full, half the loss regained, or nothing regained. For
        // a loss of 35 these are 100, 83 (35 / 2 is 17) and 65.
        EXPECT_TRUE(restore == 100 || restore == 100 - loss / 2 || restore == 100 - loss) << restore;
    }
    EXPECT_GT(losses, 0);
    // An exact match, so the runs have to reach the limit as well as respect it.
    EXPECT_EQ(largest_loss, 35);
}

TEST_F(InjuryCourse, ADelayedDiagnosisComesAfterTheInjuryDay)
{
    install_empty_txt_file_cache();
    PLAYER &player = hurt_player(0, 0);
    // While a diagnosis is pending, injury_left holds 1000 and is not counted down; the real
    // length and id wait in the pending fields.
    player.injury_left = 1000;
    player.pending_injury_left = 20;
    player.pending_injury_id = SPRAINED_ANKLE;
    player.dl_date = world().current_date;
    player.update_injury();   // the day of the injury: still pending
    EXPECT_EQ(player.injury_left, 1000);

    player.dl_date.subtract_days(10);   // ten days on, a draw of 5 always diagnoses
    player.update_injury();
    // Still the full 20: the day of the diagnosis does not use up a day of the injury.
    EXPECT_EQ(player.injury_left, 20);
    EXPECT_EQ(player.injury_id, SPRAINED_ANKLE);
    EXPECT_EQ(player.pending_injury_left, 0);
    EXPECT_EQ(player.pending_injury_id, 0);
    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "[I]Injured on 06/05/2026, diagnosed with sprained ankle, will miss 3 weeks.");
    EXPECT_NE(lines[1].text.find("</a> diagnosed with sprained ankle, will miss 3 weeks."), std::string::npos)
        << lines[1].text;
    EXPECT_TRUE(sent_injury_mails().empty());   // a computer team, a short injury

    // A date in the future diagnoses at once.
    PLAYER &later = hurt_player(0, 0);
    later.injury_left = 1000;
    later.pending_injury_left = 130;
    later.pending_injury_id = SORE_ELBOW;
    later.dl_date = world().current_date;
    later.dl_date.add_days(3);
    later.update_injury();
    EXPECT_EQ(later.injury_left, 130);
    ASSERT_EQ(sent_injury_mails().size(), 1u);
    EXPECT_EQ(sent_injury_mails()[0].kind, "news");   // 120 days or more
}

// The notice comes when the count reaches 0, so a count of 2 is silent on the first day.
// EAST_RIVAL qualifies through its parent team, which is the user's.
TEST_F(InjuryCourse, TheDisabledListNoticeStopsOnlyForTheUsersOrganization)
{
    team(EAST_RIVAL).parent_team_id = EAST_TEAM;
    const struct {
        int32_t team_id;
        bool stops;
    } cases[] = {{EAST_TEAM, true}, {EAST_RIVAL, true}, {WEST_TEAM, false}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.team_id);
        PLAYER &player = add_player(test.team_id, 6);
        player.set_last_name(&database, "Dale");
        player.injury_dl_left = 2;
        player.update_injury();
        EXPECT_FALSE(is_sim_interrupt_raised());
        player.update_injury();
        EXPECT_EQ(is_sim_interrupt_raised(), test.stops);
        if (test.stops) {
            EXPECT_NE(interrupt_message().find(" is eligible to come off the DL!"), std::string::npos);
        }
        // The interrupt outlasts the player, and left raised it would fail the next case's first
        // check.
        request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
    }
    // With the manager's own option off, even his own team's player does not stop the run.
    database.active_human_manager->stop_on_dl_eligible = 0;
    PLAYER &player = add_player(EAST_TEAM, 6);
    player.injury_dl_left = 1;
    player.update_injury();
    EXPECT_FALSE(is_sim_interrupt_raised());
}
