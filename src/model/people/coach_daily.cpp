// coach_daily.cpp - a coach's day: his age and ratings, his quick looks,
// his scouting tasks and the reports they file, the scouting director's
// look at the next opponent, the slow growth of his skills, and his status
// line.
#include "model/people/coach.h"

#include <cmath>
#include <memory>
#include <utility>

#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/scouting_assignments.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/schedule_series.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Advances a coach by one day, with daily_update as the driver and the other methods feeding or
// reading his task queue. The work in hand, current_task, is a copy of a queue entry, or of the
// standing task when the queue gives none. The copy is linked to the queue only by type and data,
// so both day counters have to be moved together. A finished task leaves the queue, may file a
// player report, and hands over to select_next_task. Skill growth and then the job offers close
// the day.
constexpr int SLOT_MANAGER = 2;
constexpr int SLOT_BENCH_COACH = 3;
constexpr int SLOT_PITCHING_COACH = 4;
constexpr int SLOT_HITTING_COACH = 5;
constexpr int COACH_DAILY_SLOT_SCOUTING_DIRECTOR = 6;
constexpr int SLOT_TEAM_TRAINER = 12;
constexpr int16_t TOP_SKILL = 200;

bool coach_daily_is_human_run(const TEAM *team)
{
    // Only one step up is looked at: a team with no human of its own counts through its direct
    // parent, and a null team counts as not human run.
    if (!team)
        return false;
    if (team->human_team)
        return true;
    const TEAM *parent = team->parent_team_id > 0 ? get_loaded_team(team->parent_team_id) : nullptr;
    return parent && parent->human_team;
}

// A task the coach cannot work on: no target, and not the next opponent.
bool lacks_target(const COACH_TASK &task)
{
    return task.busy && task.data == 0 && task.type != TASK_SCOUT_NEXT_OPPONENT;
}

void drop(COACH_TASK *task)
{
    // Type and data stay as they were. daily_update still reads them for the report after the
    // drop, and select_next_task uses them to find his place in the queue.
    task->busy = 0;
    task->days_left = 0;
}

bool same_target(const COACH_TASK &a, const COACH_TASK &b)
{
    // Flag and days left are not compared, so two queue entries for the same target count as one
    // task wherever this is used.
    return a.type == b.type && a.data == b.data;
}

// One chance in 2000 per point of chance; a skill at the top stays.
bool grow(COACH &coach, int16_t *skill, int chance)
{
    if (*skill >= TOP_SKILL)
        return false;
    // The product comes before the division, since in whole numbers the quotient alone would
    // nearly always be 0. A chance of 10 succeeds on draws 1 to 10 of 2000, or 0.5% a day.
    const int n = 1 + 2000 * game_rand() / GAME_RAND_MAX;
    if (n > chance)
        return false;
    ++*skill;
    coach.changed = 1;
    return true;
}

void grow_skills(COACH &coach)
{
    // Each skill rolls on its own, so several can grow on one day. The post he holds picks the
    // list, and a coach in any other post gains nothing.
    switch (coach.occupation) {
    case SLOT_MANAGER:
    case SLOT_BENCH_COACH:
        grow(coach, &coach.handle_veterans, 10);
        grow(coach, &coach.handle_rookies, 10);
        grow(coach, &coach.teach_hitting, 6);
        grow(coach, &coach.teach_pitching, 6);
        grow(coach, &coach.teach_fielding, 6);
        break;
    case SLOT_PITCHING_COACH:
        grow(coach, &coach.teach_pitching, 10);
        grow(coach, &coach.handle_veterans, 6);
        grow(coach, &coach.handle_rookies, 6);
        break;
    case SLOT_HITTING_COACH:
        grow(coach, &coach.teach_hitting, 10);
        grow(coach, &coach.handle_veterans, 6);
        grow(coach, &coach.handle_rookies, 6);
        break;
    case COACH_DAILY_SLOT_SCOUTING_DIRECTOR:
        grow(coach, &coach.scout_major, 10);
        grow(coach, &coach.scout_minor, 10);
        grow(coach, &coach.scout_international, 10);
        grow(coach, &coach.scout_amateur, 10);
        // Neither this post nor the trainer grows a handling skill, so both return before
        // handle_players is worked out again.
        return;
    case SLOT_TEAM_TRAINER:
        grow(coach, &coach.heal_legs, 10);
        grow(coach, &coach.heal_arms, 10);
        grow(coach, &coach.heal_back, 10);
        grow(coach, &coach.heal_rest, 10);
        grow(coach, &coach.heal_other, 10);
        return;
    default: return;
    }
    // Keeps handle_players the rounded mean of its two parts after either may have grown: 100 and
    // 101 give 100.5, stored as 101.
    coach.handle_players = static_cast<int16_t>(std::lround((coach.handle_veterans + coach.handle_rookies) / 2.0));
}

// The organisation's report on the player, filed or looked at again, then
// mailed to the coach's manager.
void report_on_player(COACH &coach, int32_t player_id)
{
    DATABASE *database = get_loaded_database();
    if (!database)
        return;
    SCOUTING_REPORT *report = database->find_scouting_report(coach.player_id, player_id);
    if (report) {
        report->scout_player(false);
    } else {
        auto made = std::make_unique<SCOUTING_REPORT>();
        made->player_id = player_id;
        made->scout_id = coach.player_id;
        // The plain pointer is taken before the move, because made is empty afterwards and the
        // report is still needed for its ratings and the mail.
        report = made.get();
        // Without the organisation's parent team the report has no home.
        if (database->add_scouting_report(std::move(made)))
            return;
        report->compute_scouted_ratings(player_id, coach.player_id, false);
    }
    news_staff_link.send_scouting_report_message(database->get_player(player_id), &coach, report);
}

} // namespace

uint16_t daily_quick_looks(int scout_value)
{
    // Truncated toward zero: 50 gives 3, 100 gives 5, 250 gives 11.
    return static_cast<uint16_t>(scout_value < 50 ? 0 : (scout_value - 100) / 25 + 5);
}

void COACH::daily_update()
{
    update_age();
    calc_derived_ratings();
    // The allowance is set afresh each day, so looks left over from yesterday are lost.
    quick_left = daily_quick_looks(scout_value);

    TEAM *team = team_id > 0 ? get_loaded_team(team_id) : nullptr;
    const bool human_run = coach_daily_is_human_run(team);
    if (!human_run) {
        // Without a human in charge no queued work survives the day; the selection below can then
        // still fall back on the standing task.
        current_task.busy = 0;
        clear_tasks();
    }
    // This runs before the busy test, so a task without a target makes room for the next one on
    // the same day.
    if (lacks_target(current_task))
        drop(&current_task);
    if (!current_task.busy)
        select_next_task();

    const WORLD *world = get_loaded_world();
    const bool scouts_on = world && world->use_scouts;
    // human_run must be tested before the director lookup: it is true only for a non-null team,
    // which that call dereferences.
    if (scouts_on && auto_scout_opponent && human_run && get_scouting_director_id(*team) == player_id) {
        SCHEDULE_SERIES series;
        world->get_new_series(team->team_id, &series);
        // A series that stays all zero means that none begins, and no report is sent.
        const bool begins = series.home_team_id != 0 || series.away_team_id != 0 || series.game_count != 0;
        if (begins && send_opponent_report)
            news_staff_link.send_opponent_scouting_report(this, &series);
    }

    // With scouting switched off the task stays in hand but its days stand still.
    if (current_task.busy && scouts_on) {
        --current_task.days_left;
        count_down_queued_tasks();
        if (current_task.days_left < 1) {
            // Erasing the finished entry moves its successors up by one. With no match left in the
            // queue, select_next_task goes by current_task_index: after entry 1 of 0, 1, 2 is
            // removed, the old entry 2 sits at 1 and is taken next.
            std::erase_if(tasks, [&](const std::unique_ptr<COACH_TASK> &task) {
                return same_target(*task, current_task);
            });
            drop(&current_task);
            // The report has to come before the next selection, which overwrites the type and data
            // read here.
            if (current_task.type == TASK_SCOUT_PLAYER)
                report_on_player(*this, current_task.data);
            select_next_task();
        }
    }

    if (!free_agent && world && (world->use_coaches || world->use_scouts))
        grow_skills(*this);

    // Offers come last because signing one can move him to another team, while the steps above
    // work with the team he had this morning.
    process_job_offers();
}

void COACH::select_next_task()
{
    if (team_id <= 0)
        return;
    const int size = static_cast<int>(tasks.size());
    // The stored index serves only when the current task is no longer in the queue; a match found
    // below overrides it.
    int position = current_task_index;
    // Searching from the back makes the last of several equal entries decide. The matched entry
    // gets its full days back and the one after it is next: a match at 1 gives position 2.
    for (int i = size - 1; i >= 0; --i) {
        if (same_target(*tasks[i], current_task)) {
            tasks[i]->days_left = get_scouting_task_days(player_id, tasks[i]->type, tasks[i]->data);
            position = i + 1;
            break;
        }
    }
    auto take_up = [&](int index) {
        const COACH_TASK &task = *tasks[index];
        current_task_index = static_cast<int16_t>(index);
        current_task.type = task.type;
        current_task.data = task.data;
        current_task.flag = task.flag;
        // A task of zero days is taken up as one day, so the status line does not start out
        // promising 0 more days.
        current_task.days_left = task.days_left == 0 ? 1 : task.days_left;
        current_task.busy = 1;
    };
    if (position >= 0 && position < size) {
        take_up(position);
    } else if (repeat_tasks && size > 0) {
        // The queue has run past its end and starts over, so every entry needs its full days again
        // before the first is taken up.
        for (std::unique_ptr<COACH_TASK> &task : tasks)
            task->days_left = get_scouting_task_days(player_id, task->type, task->data);
        take_up(0);
    } else if (standing_task.type > 0) {
        current_task.type = standing_task.type;
        current_task.data = standing_task.data;
        current_task.flag = standing_task.flag;
        current_task.days_left = get_scouting_task_days(player_id, standing_task.type, standing_task.data);
        current_task.busy = 1;
        // With the index at 0, entries queued while the standing task runs are later taken from
        // the front.
        current_task_index = 0;
    } else {
        drop(&current_task);
    }
    // A queued or standing task may itself carry no target, so the choice is checked again and he
    // is left idle if it does.
    if (lacks_target(current_task))
        drop(&current_task);
}

void COACH::count_down_queued_tasks()
{
    // Keeps the queued copy in step with current_task, whose own counter the caller lowers. A
    // queued counter stops at 0.
    for (std::unique_ptr<COACH_TASK> &task : tasks)
        if (same_target(*task, current_task) && task->days_left > 0)
            --task->days_left;
}

COACH_TASK *COACH::add_team_task()
{
    // The task is always appended, even when the same one is queued, and is not started here. The
    // queue owns it; the returned pointer survives later additions but not the removal of the
    // entry.
    auto task = std::make_unique<COACH_TASK>();
    task->type = TASK_SCOUT_TEAM;
    task->data = team_id;
    task->days_left = get_scouting_task_days(player_id, TASK_SCOUT_TEAM, team_id);
    tasks.push_back(std::move(task));
    return tasks.back().get();
}

int COACH::add_player_task(int32_t target_player_id)
{
    // Taken before anything is added, so it is also the index the new entry will get.
    const int size = static_cast<int>(tasks.size());
    for (int i = 0; i < size; ++i)
        if (tasks[i]->type == TASK_SCOUT_PLAYER && tasks[i]->data == target_player_id)
            return i;
    // He is already on this player outside the queue. Nothing is added, and the result is one past
    // the last entry rather than the index of a real one.
    if (current_task.busy && current_task.type == TASK_SCOUT_PLAYER && current_task.data == target_player_id)
        return size;
    auto task = std::make_unique<COACH_TASK>();
    task->type = TASK_SCOUT_PLAYER;
    task->data = target_player_id;
    task->flag = 1;
    task->days_left = get_scouting_task_days(player_id, TASK_SCOUT_PLAYER, target_player_id);
    tasks.push_back(std::move(task));
    // An idle coach starts the new task at once; a busy one reaches it through select_next_task.
    if (!current_task.busy) {
        const COACH_TASK &added = *tasks.back();
        current_task_index = static_cast<int16_t>(size);
        current_task.type = added.type;
        current_task.data = added.data;
        current_task.flag = added.flag;
        current_task.days_left = added.days_left == 0 ? 1 : added.days_left;
        current_task.busy = 1;
    }
    return size;
}

VOND_STRING COACH::get_status_text() const
{
    // An idle coach gives a single space, not an empty text.
    if (!current_task.busy)
        return VOND_STRING(" ");
    // Without a database the sentence is still built, only with the name left out.
    const DATABASE *database = get_loaded_database();
    VOND_STRING text(get_full_name());
    auto take_days = [&] {
        text.append(", it'll take him ");
        text.append_int(current_task.days_left);
        text.append(" more day(s).");
    };
    const int32_t target = current_task.data;
    switch (current_task.type) {
    case TASK_SCOUT_PLAYER:
    case TASK_QUICK_SCOUT_PLAYER:
        text.append(" is busy scouting Player ");
        if (database)
            text.append(database->get_player_name(target, false));
        take_days();
        break;
    case TASK_SCOUT_TEAM:
    case TASK_QUICK_SCOUT_TEAM:
    case TASK_SCOUT_ORGANIZATION:
    case TASK_QUICK_SCOUT_ORGANIZATION:
        text.append(" is busy scouting the ");
        if (database)
            text.append(database->get_team_name(target, true));
        if (current_task.type == TASK_SCOUT_ORGANIZATION || current_task.type == TASK_QUICK_SCOUT_ORGANIZATION)
            text.append(" organization");
        take_days();
        break;
    case TASK_SCOUT_LEAGUE:
    case TASK_QUICK_SCOUT_LEAGUE:
        text.append(" is busy scouting the ");
        if (database)
            text.append(database->get_league_abbr(target));
        take_days();
        break;
    case TASK_SCOUT_DRAFT_POOL:
        text.append(" is busy scouting the ");
        if (database)
            text.append(database->get_league_abbr(target));
        text.append(" draft pool, ");
        text.append(" it'll take him ");
        text.append_int(current_task.days_left);
        text.append(" more day(s).");
        break;
    case TASK_SCOUT_NATION: {
        text.append(" is busy scouting ");
        const WORLD *world = get_loaded_world();
        const char *nation = world ? world->get_nation_name(target) : nullptr;
        text.append(nation ? nation : "");
        text.append(".");
        break;
    }
    case TASK_SCOUT_NEXT_OPPONENT: text.append(" is busy scouting next opponent."); break;
    default: break;
    }
    return text;
}
