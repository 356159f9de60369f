// season_calendar.cpp - a league's season dates and the events of its
// calendar: the season's in-season and offseason events and the next
// opening day.
#include "model/leagues/league.h"

#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/world.h"

namespace {

// A day at midnight; a day beyond the month's length leaves no day.
void set_day(CALENDAR_DATE *date, int day, int month, int year)
{
    date->set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    date->hour = date->minute = date->second = 0;
}

constexpr uint16_t TUESDAY = 3;

} // namespace

void LEAGUE::set_season_dates(int16_t year)
{
    const int season = year < 0 ? 0 : year;
    set_day(&roster_expand_date, 1, 9, season);
    if (historical_league)
        set_day(&draft_date, 1, 11, season);
    else
        set_day(&draft_date, 15, 6, season);
    set_day(&trade_deadline_date, 31, 7, season);
    set_day(&start_date, 1, 4, season);
    preferred_start_date = start_date;
    set_day(&rule_5_draft_date, 1, 12, season);
    set_day(&allstar_date, 1, 7, season);

    const bool short_season = league_level == LEAGUE_LEVEL_SHORT_SEASON_A || league_level == LEAGUE_LEVEL_ROOKIE;
    const bool full_minor_season = league_level == LEAGUE_LEVEL_TRIPLE_A || league_level == LEAGUE_LEVEL_DOUBLE_A
        || league_level == LEAGUE_LEVEL_SINGLE_A;
    if (short_season || full_minor_season) {
        if (short_season)
            set_day(&start_date, 20, 6, season);
        else
            set_day(&start_date, 8, 4, season);
        preferred_start_date = start_date;
        rules_schedule_auto_adjust_dates = 1;
        rules_schedule_preferred_start_day = TUESDAY;
        rules_schedule_force_start_day = 1;
        if (short_season)
            set_day(&allstar_date, 10, 8, season);
        else
            set_day(&allstar_date, 7, 7, season);
    }

    inaugural_draft.league_id = league_id;
    first_year_player_draft.league_id = league_id;
}

// A game whose stored date is no whole date (a damaged schedule) cannot end
// the season and is passed over.
CALENDAR_DATE LEAGUE::get_season_end_date() const
{
    CALENDAR_DATE end = start_date;
    if (!world)
        return end;
    for (int32_t i = 0; i < world->schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world->schedule.get(i);
        if (!game || game->deleted || game->game_type != GT_REGULAR || league_id == 0
            || !world->game_belongs_to_league(*game, league_id))
            continue;
        CALENDAR_DATE day;
        set_day(&day, game->day, game->month, game->year);
        if (day.is_set() && end.is_before(day))
            end = day;
    }
    return end;
}
