// storyline_league_conditions.cpp - what the league and world conditions
// read: the league's season state, year, level and calendar, and the
// world's date.
#include "news/storylines/storyline_condition_tests.h"

#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/calendar_date.h"

namespace {

// Reads subject.league without a null check, as the league readers below do, so a subject must
// carry a league before any of them is called.
CONDITION_VALUE state_is(const STORYLINE_CONDITION_SUBJECT &subject, uint8_t state)
{
    return condition_flag(subject.league->league_state == state);
}

// Holds for every state but the given one. "Not in season" is therefore true in spring training
// and in the offseason alike, and in any further state a league may have.
CONDITION_VALUE state_is_not(const STORYLINE_CONDITION_SUBJECT &subject, uint8_t state)
{
    return condition_flag(subject.league->league_state != state);
}

// Null when the subject has no database, the database has no world, or the world's date is not set
// yet. The pointer leads into the world itself, not to a copy. The readers that need today's date
// turn a null into CONDITION_FAILS.
const CALENDAR_DATE *world_today(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const WORLD *world = subject.database ? subject.database->world.get() : nullptr;
    return world && world->current_date.is_set() ? &world->current_date : nullptr;
}

}  // namespace

// Counts calendar days, not spans of 24 hours: the time of day is cleared on two copies first, so
// 23:00 on the 4th to 01:00 on the 5th is one day. The callers' dates stay untouched. The trading
// deadline reader relies on a negative result when "to" lies before "from".
int calendar_days_from(const CALENDAR_DATE &from, const CALENDAR_DATE &to)
{
    CALENDAR_DATE start = from;
    CALENDAR_DATE end = to;
    start.hour = start.minute = start.second = 0;
    end.hour = end.minute = end.second = 0;
    return end.days_between(start);
}

CONDITION_VALUE read_league_in_season(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return state_is(subject, LEAGUE_STATE_REGULAR_SEASON);
}

CONDITION_VALUE read_league_in_offseason(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return state_is(subject, LEAGUE_STATE_OFFSEASON);
}

CONDITION_VALUE read_league_in_spring(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return state_is(subject, LEAGUE_STATE_SPRING_TRAINING);
}

CONDITION_VALUE read_league_not_in_season(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return state_is_not(subject, LEAGUE_STATE_REGULAR_SEASON);
}

CONDITION_VALUE read_league_not_in_spring(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return state_is_not(subject, LEAGUE_STATE_SPRING_TRAINING);
}

CONDITION_VALUE read_league_not_in_offseason(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return state_is_not(subject, LEAGUE_STATE_OFFSEASON);
}

CONDITION_VALUE read_league_year(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(subject.league->season_year);
}

// A parent id of 0 stands for no parent league.
CONDITION_VALUE read_league_has_parent(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(subject.league->parent_league_id != 0);
}

CONDITION_VALUE read_league_level(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(subject.league->league_level);
}

CONDITION_VALUE read_league_nation(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(subject.league->nation_id);
}

// Gives 0 on the day of the game and 1 on the day after. Without a world date or a game date there
// is nothing to count from, and the condition fails instead of reading as 0.
CONDITION_VALUE read_league_days_after_allstar_game(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const CALENDAR_DATE *today = world_today(subject);
    if (!today || !subject.league->allstar_date.is_set())
        return CONDITION_FAILS;
    return condition_value(calendar_days_from(subject.league->allstar_date, *today));
}

CONDITION_VALUE read_league_days_until_trading_deadline(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const CALENDAR_DATE *today = world_today(subject);
    if (!today || !subject.league->trade_deadline_date.is_set())
        return CONDITION_FAILS;
    const int days = calendar_days_from(*today, subject.league->trade_deadline_date);
    // The deadline day itself still counts, with 0. From the next day on the difference is -1 or
    // less and the condition fails, so that a test for "at most 10 days" cannot match a deadline
    // that has passed.
    return days < 0 ? CONDITION_FAILS : condition_value(days);
}

CONDITION_VALUE read_league_pct_schedule_completed(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(subject.league->get_season_progress_percent());
}

// The year of the world's date, which is a separate value from the season_year that
// read_league_year gives.
CONDITION_VALUE read_world_year(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const CALENDAR_DATE *today = world_today(subject);
    return today ? condition_value(today->year) : CONDITION_FAILS;
}

CONDITION_VALUE read_world_month(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const CALENDAR_DATE *today = world_today(subject);
    return today ? condition_value(today->month) : CONDITION_FAILS;
}

CONDITION_VALUE read_world_day(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const CALENDAR_DATE *today = world_today(subject);
    return today ? condition_value(today->day) : CONDITION_FAILS;
}

CONDITION_VALUE read_world_day_of_week(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const CALENDAR_DATE *today = world_today(subject);
    return today ? condition_value(today->get_day_of_week()) : CONDITION_FAILS;
}
