// allstar_events.cpp - the All-Star game's events of a league's calendar.
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Puts the All-Star Game on a league's calendar: it makes sure the two teams exist, schedules the
// game, then replaces the two league events that announce the teams and mark the game day. Both
// dates come from the league's allstar_date, which must be set before the call.
constexpr int ANNOUNCEMENT_DAYS_BEFORE = 2;
constexpr int ALLSTAR_EVENTS_LOG_DATE_STYLE = 2;

VOND_STRING event_name(const LEAGUE &league, const char *what)
{
    // Season 2024 gives "2024 All-Star Game".
    VOND_STRING name;
    name.set_int(league.season_year);
    name.append(" ");
    name.append(what);
    return name;
}

void allstar_events_log_line(const LEAGUE &league, const char *what)
{
    VOND_STRING line("League = ");
    line.append(league.name);
    line.append(what);
    add_to_log_file("make_allstar_game_events", line.c_str());
}

} // namespace

void make_allstar_game_events(LEAGUE *league)
{
    DATABASE *database = app_state.database;
    WORLD *world = database ? database->world.get() : nullptr;
    if (!league || !world)
        return;
    if (league->allstar_team_id0 == 0 || league->allstar_team_id1 == 0)
        league->create_allstar_teams();
    // Creation gives up before the first team when the league cannot or will not hold the game,
    // and then no event is wanted.
    if (league->allstar_team_id0 == 0)
        return;
    league->schedule_allstar_game();
    // Old events go first, so a repeated call leaves no duplicates.
    world->delete_league_events(league->league_id, LE_ALLSTAR_GAME);
    world->delete_league_events(league->league_id, LE_ALLSTAR_TEAMS);
    allstar_events_log_line(*league, " - deleted all star game events");
    // A copy, since subtract_days changes the date it is called on: a game on July 10 is announced
    // on July 8.
    CALENDAR_DATE announcement = league->allstar_date;
    announcement.subtract_days(ANNOUNCEMENT_DAYS_BEFORE);
    world->add_league_event(announcement, LE_ALLSTAR_TEAMS, league->league_id,
                            event_name(*league, "All-Star Teams announced").c_str());
    world->add_league_event(league->allstar_date, LE_ALLSTAR_GAME, league->league_id,
                            event_name(*league, "All-Star Game").c_str());
    VOND_STRING done(" - created all star game events, allstar_date=");
    done.append(get_date_text(ALLSTAR_EVENTS_LOG_DATE_STYLE, league->allstar_date));
    allstar_events_log_line(*league, done.c_str());
}
