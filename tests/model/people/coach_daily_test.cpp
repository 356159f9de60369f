// coach_daily_test.cpp - a coach's day: his quick looks, the course of his
// scouting tasks and the reports they file, the scouting director's look at
// the next opponent, the growth of his skills and his status line.
#include "model/people/coach.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/links/news.h"
#include "model/ratings/scouting_assignments.h"
#include "model/ratings/scouting_report.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/nation.h"
#include "support/organization_league.h"
#include "utilities/game_random.h"

namespace {

// Holds the pointers exactly as the hook received them. They are compared by identity and not
// owned, so they are valid only as long as the league of the running test.
struct REPORT_MAIL {
    const PLAYER *player;
    const COACH *scout;
    const SCOUTING_REPORT *report;
};

// The hooks capture nothing and therefore write to variables at file level. These outlive a single
// test, which is why the fixture empties them each time it is built.
std::vector<REPORT_MAIL> report_mails;
int opponent_reports = 0;

// Gives each test a human-run team with one scout who is also its scouting director. The message
// hooks are global, so the constructor puts recording ones in place and the destructor takes them
// out again; otherwise a later test would still write into these variables.
class CoachDay : public OrganizationFixture {
protected:
    CoachDay()
    {
        report_mails.clear();
        opponent_reports = 0;
        news_staff_link.send_scouting_report_message = [](PLAYER *player, COACH *scout, SCOUTING_REPORT *report) {
            report_mails.push_back({player, scout, report});
        };
        news_staff_link.send_opponent_scouting_report = [](COACH *, const SCHEDULE_SERIES *) { ++opponent_reports; };
        // Needed for the task tests: on a computer-run team the daily update throws away both the
        // queue and the current task.
        top->human_team = 1;
        scout = add_coach();
        scout->position = COACH_SCOUTING_DIRECTOR;
        scout->occupation = 6;
        // 120 is high enough for scouting work and leaves room below the top of 200, so growth can
        // be seen.
        scout->scout_major = scout->scout_minor = 120;
        scout->set_team(top->team_id, top->team_id, major->league_id);
        top->head_scout = scout->player_id;
        scout->repeat_tasks = 0;
        // Skill growth is drawn at random. A fixed seed makes the long runs below give the same
        // result each time.
        set_game_random_seed(11);
    }
    ~CoachDay() override { news_staff_link = NEWS_STAFF_LINK{}; }

    static std::unique_ptr<COACH_TASK> task(int32_t type, int32_t target, int32_t days)
    {
        auto made = std::make_unique<COACH_TASK>();
        made->type = type;
        made->data = target;
        made->days_left = days;
        return made;
    }
    void queue(int32_t type, int32_t target, int32_t days) { scout->tasks.push_back(task(type, target, days)); }
    // The current task is a copy of the queued one with its own count of days, so working it off
    // leaves the queue entry's days_left alone. The index must name an entry already queued.
    void work_on(int index, int32_t days)
    {
        const COACH_TASK &queued = *scout->tasks[index];
        scout->current_task_index = static_cast<int16_t>(index);
        scout->current_task.type = queued.type;
        scout->current_task.data = queued.data;
        scout->current_task.days_left = days;
        scout->current_task.busy = 1;
    }
    // Durations depend on scout and target, so the tests ask the model for them and do not fix
    // numbers that would break with any change to the rating rules.
    int32_t days_for(int32_t type, int32_t target) const
    {
        return get_scouting_task_days(scout->player_id, type, target);
    }

    COACH *scout = nullptr;
};

} // namespace

TEST(CoachQuickLooks, GrowWithTheScoutValue)
{
    // Below 50 there is no quick look at all. From 50 on the rows fit value / 25 + 1: 50 gives 3,
    // 100 gives 5 and 250 gives 11, so the count is not capped at 200.
    const int cases[][2] = {{0, 0}, {49, 0}, {50, 3}, {100, 5}, {200, 9}, {250, 11}};
    for (const auto &c : cases)
        EXPECT_EQ(daily_quick_looks(c[0]), c[1]) << c[0];
}

TEST_F(CoachDay, ATaskWithoutTargetIsDroppedUnlessItIsTheNextOpponent)
{
    // With scouting switched off the update still checks the target but takes no day away. The
    // next-opponent task can therefore be expected to keep exactly 3 days, while the others drop
    // to 0 and stop being busy.
    loaded.world->use_scouts = 0;   // no day is worked off
    for (int32_t type : {int32_t(TASK_SCOUT_NEXT_OPPONENT), int32_t(TASK_SCOUT_TEAM), int32_t(TASK_SCOUT_PLAYER)}) {
        SCOPED_TRACE(type);
        scout->current_task.type = type;
        scout->current_task.data = 0;
        scout->current_task.days_left = 3;
        scout->current_task.busy = 1;
        scout->daily_update();
        EXPECT_EQ(scout->current_task.busy, type == TASK_SCOUT_NEXT_OPPONENT);
        EXPECT_EQ(scout->current_task.days_left, type == TASK_SCOUT_NEXT_OPPONENT ? 3 : 0);
    }
}

TEST_F(CoachDay, AnEndedTaskLeavesWithItsDuplicatesAndTheNextStartsTheSameDay)
{
    PLAYER *looked_at = player_on(rival, "Varn");
    PLAYER *next = player_on(rival, "Osk");
    // The queue holds Varn, Osk, Varn, and the first look has one day left. One update finishes
    // it, removes both Varn entries and starts Osk, who thereby moves from index 1 to index 0.
    queue(TASK_SCOUT_PLAYER, looked_at->player_id, 4);
    queue(TASK_SCOUT_PLAYER, next->player_id, 0);
    queue(TASK_SCOUT_PLAYER, looked_at->player_id, 4);
    work_on(0, 1);
    scout->daily_update();

    ASSERT_EQ(scout->tasks.size(), 1U);
    EXPECT_EQ(scout->tasks[0]->data, next->player_id);
    EXPECT_EQ(scout->current_task.busy, 1);
    EXPECT_EQ(scout->current_task.data, next->player_id);
    EXPECT_EQ(scout->current_task.days_left, 1);   // a queued 0 starts as 1
    EXPECT_EQ(scout->current_task_index, 0);

    // The organisation's report is filed and mailed once; the next look renews it.
    SCOUTING_REPORT *filed = loaded.find_scouting_report(scout->player_id, looked_at->player_id);
    ASSERT_NE(filed, nullptr);
    ASSERT_EQ(report_mails.size(), 1U);
    EXPECT_EQ(report_mails[0].player, looked_at);
    EXPECT_EQ(report_mails[0].scout, scout);
    EXPECT_EQ(report_mails[0].report, filed);
    // Osk was started with one day, so this second update finishes him and sends the second mail.
    // Had his queued 0 been kept as 0, the count could not be worked down in the same way.
    scout->daily_update();
    ASSERT_EQ(report_mails.size(), 2U);
    EXPECT_EQ(report_mails[1].player, next);
}

TEST_F(CoachDay, PastTheQueueTheRepeatRuleThenTheStandingTaskThenIdle)
{
    struct CASE {
        const char *name;
        bool repeat;
        int32_t standing_type;   // 0: none
        bool busy;
        int32_t type, target_of_rival;   // target: rival's id when set, else the player
    };
    // The first row sets a standing task as well, which shows that the repeat rule comes before
    // it. The second has repeat off, and the third has neither, so the coach ends up idle.
    const CASE cases[] = {
        {"the queue starts over", true, TASK_SCOUT_LEAGUE, true, TASK_SCOUT_PLAYER, 0},
        {"the standing task", false, TASK_SCOUT_TEAM, true, TASK_SCOUT_TEAM, 1},
        {"idle", false, 0, false, TASK_SCOUT_PLAYER, 0},
    };
    PLAYER *first = player_on(rival, "Varn");
    PLAYER *second = player_on(rival, "Osk");
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the queue left by the previous row. It does not end the current task, which
        // work_on overwrites a few lines further down.
        scout->clear_tasks();
        scout->repeat_tasks = c.repeat;
        scout->standing_task.type = c.standing_type;
        scout->standing_task.data = rival->team_id;
        queue(TASK_SCOUT_PLAYER, first->player_id, 0);
        queue(TASK_SCOUT_PLAYER, second->player_id, 1);
        // Works on the last entry with one day left, so the update runs past the end of the queue
        // and has to pick one of the three ways on.
        work_on(1, 1);
        scout->daily_update();
        EXPECT_EQ(scout->current_task.busy, c.busy);
        // An idle coach has no current target worth checking; his old type and data may still be
        // there, and only busy tells whether they count.
        if (!c.busy)
            continue;
        EXPECT_EQ(scout->current_task_index, 0);
        EXPECT_EQ(scout->current_task.type, c.type);
        const int32_t target = c.target_of_rival ? rival->team_id : first->player_id;
        EXPECT_EQ(scout->current_task.data, target);
        // The first player is queued with 0 days, so the expected length comes from the model's
        // estimate, raised to at least one day as for any task that starts.
        EXPECT_EQ(scout->current_task.days_left, std::max(days_for(c.type, target), 1));
    }
}

TEST_F(CoachDay, AddingAPlayerFindsHimQueuedOrStartsAtOnce)
{
    PLAYER *first = player_on(rival, "Varn");
    PLAYER *second = player_on(rival, "Osk");
    EXPECT_EQ(scout->get_status_text(), VOND_STRING(" "));

    // The returned number is the player's index in the queue. An idle coach starts on him in the
    // same call, and adding him again returns the existing index without a second entry.
    EXPECT_EQ(scout->add_player_task(first->player_id), 0);   // idle: he starts
    EXPECT_EQ(scout->current_task.busy, 1);
    EXPECT_EQ(scout->current_task.data, first->player_id);
    EXPECT_EQ(scout->add_player_task(first->player_id), 0);   // queued already
    EXPECT_EQ(scout->add_player_task(second->player_id), 1);
    EXPECT_EQ(scout->current_task.data, first->player_id);    // busy: queued only
    // Clearing empties the queue but leaves the look in progress. Adding that same player is then
    // answered with 0 from the current task, and the queue stays empty.
    scout->clear_tasks();
    EXPECT_EQ(scout->add_player_task(first->player_id), 0);   // his current look
    EXPECT_TRUE(scout->tasks.empty());

    scout->current_task.days_left = 3;
    const std::string status = scout->get_status_text().c_str();
    EXPECT_EQ(status, std::string(scout->get_full_name().c_str()) + " is busy scouting Player "
                          + loaded.get_player_name(first->player_id, false).c_str() + ", it'll take him 3 more day(s).");

    // Without further input the new task is aimed at the coach's own team, with the days already
    // worked out. The caller gets a pointer to it and can change the target.
    COACH_TASK *added = scout->add_team_task();
    EXPECT_EQ(added->type, TASK_SCOUT_TEAM);
    EXPECT_EQ(added->data, top->team_id);
    EXPECT_EQ(added->days_left, days_for(TASK_SCOUT_TEAM, top->team_id));
}

TEST_F(CoachDay, AComputerTeamsCoachKeepsNoTasks)
{
    top->human_team = 0;
    queue(TASK_SCOUT_TEAM, rival->team_id, 5);
    // Five days are left, so the task cannot have ended by itself: it is gone because the team is
    // no longer run by a human.
    work_on(0, 5);
    scout->daily_update();
    EXPECT_TRUE(scout->tasks.empty());
    EXPECT_EQ(scout->current_task.busy, 0);
}

TEST_F(CoachDay, TheScoutingDirectorMailsTheOpponentOnASeriesFirstDay)
{
    auto game = std::make_unique<SCHEDULED_GAME>();
    // The game is dated today and the date never moves in this test, so each update below falls on
    // the first day of the same series and would send a report if its conditions held.
    const CALENDAR_DATE &today = loaded.world->current_date;
    game->day = static_cast<uint8_t>(today.day);
    game->month = static_cast<uint8_t>(today.month);
    game->year = static_cast<uint16_t>(today.year);
    game->home_team = top->team_id;
    game->away_team = rival->team_id;
    game->league_id = major->league_id;
    loaded.world->add_scheduled_game(std::move(game));

    scout->daily_update();
    EXPECT_EQ(opponent_reports, 1);
    // From here on one condition at a time is switched off and the one before is restored, so a
    // count that stays at 1 can be put down to that condition alone.
    loaded.world->use_scouts = 0;
    scout->daily_update();
    EXPECT_EQ(opponent_reports, 1);
    loaded.world->use_scouts = 1;
    scout->send_opponent_report = 0;
    scout->daily_update();
    EXPECT_EQ(opponent_reports, 1);
    // The scout still has the position of scouting director. Only the team's head_scout changes,
    // so it is the team's field that decides who sends the report.
    top->head_scout = 0;   // no longer the director
    scout->send_opponent_report = 1;
    scout->daily_update();
    EXPECT_EQ(opponent_reports, 1);
}

TEST_F(CoachDay, SkillsGrowByOccupationAndNeverPastTheTop)
{
    COACH *manager = add_coach();
    manager->occupation = 2;
    manager->set_team(top->team_id, top->team_id, major->league_id);
    // Starting one point below the top shows the cap, since 3000 days leave ample time to go past
    // 200. Rookies start at 100 to show plain growth.
    manager->handle_veterans = 199;
    manager->handle_rookies = 100;
    COACH *free_coach = add_coach();
    free_coach->occupation = 2;
    // Same occupation as the manager, but a free agent: his skills must stay at 0, so growth needs
    // a team and not just the right occupation.
    free_coach->free_agent = 1;
    scout->scout_amateur = scout->scout_international = 200;
    for (int day = 0; day < 3000; ++day) {
        manager->daily_update();
        free_coach->daily_update();
        scout->daily_update();
    }
    EXPECT_EQ(manager->handle_veterans, 200);
    EXPECT_GT(manager->handle_rookies, 100);
    // handle_players is derived, not drawn: the mean of the two other skills, rounded up. With
    // rookies at 121 it would be (200 + 121 + 1) / 2 = 161, where the exact mean is 160.5.
    EXPECT_EQ(manager->handle_players, (200 + manager->handle_rookies + 1) / 2);
    EXPECT_GT(manager->teach_hitting, 0);
    EXPECT_EQ(manager->scout_major, 0);
    EXPECT_EQ(free_coach->handle_rookies, 0);
    EXPECT_EQ(free_coach->teach_hitting, 0);
    EXPECT_GT(scout->scout_major, 120);
    EXPECT_GT(scout->scout_minor, 120);
    EXPECT_EQ(scout->scout_amateur, 200);
    EXPECT_EQ(scout->scout_international, 200);
    EXPECT_EQ(scout->teach_hitting, 0);
    EXPECT_EQ(scout->handle_rookies, 0);
    EXPECT_EQ(scout->heal_legs, 0);
}

TEST_F(CoachDay, AChanceTenSkillRisesTenTimesInTwoThousand)
{
    loaded.world->use_scouts = 0;
    COACH *trainer = add_coach();
    trainer->occupation = 12;
    trainer->set_team(top->team_id, top->team_id, major->league_id);
    constexpr int DRAWS = 200000;
    int rises = 0;
    for (int day = 0; day < DRAWS; ++day) {
        // The skill is set back to 100 each day, so all draws start from the same value and the
        // cap is never reached. Each day then adds only that day's rise to the sum.
        trainer->heal_legs = 100;
        trainer->daily_update();
        rises += trainer->heal_legs - 100;
    }
    // p = 10 / 2000: 1000 expected, 31.5 the standard deviation.
    EXPECT_GT(rises, 1000 - 95);
    // The band of 95 is about three standard deviations to either side, wide enough for chance but
    // narrow enough to notice a chance of 9 or 11 in 2000 in most runs.
    EXPECT_LT(rises, 1000 + 95);
}

TEST_F(CoachDay, TheStatusLineNamesTheTargetByTheTaskType)
{
    major->abbr.set("KL");
    auto nation = std::make_unique<NATION>();
    // The task's data is a bare number whose meaning depends on the type: a team id, a league id
    // or, as here, a nation id. The nation has to be in the world before its name can be looked
    // up.
    nation->id = 4;
    nation->name.set("Varnia");
    loaded.world->nations.add(std::move(nation));
    const std::string who = scout->get_full_name().c_str();
    const std::string rival_name = loaded.get_team_name(rival->team_id, true).c_str();
    struct CASE {
        int32_t type;
        int32_t target;
        std::string text;
    };
    // The wording is compared to the letter, including the two spaces in the draft pool line. The
    // nation and next-opponent lines name no days although days_left is 2 for them too.
    const std::vector<CASE> cases = {
        {TASK_QUICK_SCOUT_TEAM, rival->team_id, " is busy scouting the " + rival_name + ", it'll take him 2 more day(s)."},
        {TASK_SCOUT_ORGANIZATION, rival->team_id,
         " is busy scouting the " + rival_name + " organization, it'll take him 2 more day(s)."},
        {TASK_SCOUT_LEAGUE, major->league_id, " is busy scouting the KL, it'll take him 2 more day(s)."},
        {TASK_SCOUT_DRAFT_POOL, major->league_id, " is busy scouting the KL draft pool,  it'll take him 2 more day(s)."},
        {TASK_SCOUT_NATION, 4, " is busy scouting Varnia."},
        {TASK_SCOUT_NEXT_OPPONENT, 0, " is busy scouting next opponent."},
    };
    for (const CASE &c : cases) {
        // The status comes from the current task alone, so the fields are set directly and the
        // queue stays empty.
        scout->current_task.type = c.type;
        scout->current_task.data = c.target;
        scout->current_task.days_left = 2;
        scout->current_task.busy = 1;
        EXPECT_EQ(std::string(scout->get_status_text().c_str()), who + c.text) << c.type;
    }
}
