// new_game_leagues.cpp - the built-in groups, the rebuild of a fictional
// league, regions, affiliations and the start year of the new world.
#include "setup/new_game/new_game_leagues.h"

#include <string>
#include <vector>

#include "ai/organization/affiliates.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "platform/ptr_array.h"
#include "setup/new_game/new_game_state.h"
#include "setup/presets/league_presets.h"
#include "setup/setup_area.h"
#include "setup/world/team_names.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"

namespace {

constexpr int32_t LOWEST_START_YEAR = 1800;
constexpr int32_t HIGHEST_START_YEAR = 3000;
// Ids from here up count as fictional; rebuild_selected_league leaves lower ones alone.
constexpr int32_t FIRST_FICTIONAL_LEAGUE_ID = 100;

// Leading digits, 0 when there are none; a sign is read, digits past the
// range only keep it out of range.
int32_t leagues_leading_number(const char *text)
{
    if (!text)
        return 0;
    bool negative = false;
    // Steps past either sign, but sets negative for a minus alone.
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    int64_t value = 0;
    // Once the value reaches a million, further digits are skipped, so it stays below ten million
    // and fits the result. "20050000" gives 2005000, which the start year limit then cuts to 3000.
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value < 1000000)
            value = value * 10 + (*text - '0');
    return static_cast<int32_t>(negative ? -value : value);
}

}   // namespace

int32_t calendar_year(const WORLD &world)
{
    // Callers that move the calendar must read this before they write current_date or start_year.
    return world.current_date.year > 0 ? world.current_date.year : world.start_year;
}

LEAGUE *get_selected_new_game_league(const NEW_GAME_STATE &state)
{
    DATABASE *database = get_new_game_database();
    if (!database || !database->world || state.selected_league_id == 0)
        return nullptr;
    return database->get_league(state.selected_league_id);
}

void set_built_in_league_box(NEW_GAME_STATE *state, const STANDARD_SETUP &setup, bool checked)
{
    DATABASE *database = get_new_game_database();
    if (!database || !database->world)
        return;
    if (!checked) {
        // The whole group goes, not just its main league, and the selection is cleared because it
        // may name one of them.
        for (int i = 0; i < setup.league_id_count; ++i)
            database->delete_league(setup.league_ids[i], true);
        state->selected_league_id = 0;
        return;
    }
    // A box shown checked already holds its leagues; a second group of the
    // same ids is never made.
    if (!database->get_league(setup.main_league_id))
        setup.create(database);
    // The selection comes first, since load_structure works from the state. This also holds when
    // the group was already there and nothing was created.
    state->selected_league_id = setup.main_league_id;
    load_structure(state);
    if (app_state.config.is_on("keep_it_real"))
        return;
    for (int i = 0; i < setup.league_id_count; ++i)
        if (LEAGUE *league = database->get_league(setup.league_ids[i]))
            get_random_team_nickname(database, league);
}

void rebuild_selected_league(NEW_GAME_STATE *state)
{
    DATABASE *database = get_new_game_database();
    LEAGUE *league = get_selected_new_game_league(*state);
    // Only fictional leagues have an editable structure.
    if (!league || league->league_id < FIRST_FICTIONAL_LEAGUE_ID || league->historical_league)
        return;
    // The old league supplies its parent, level and nation and is passed in as the one to build
    // on. Afterwards only the returned id is used, not the old pointer.
    const int32_t id = create_fictional_league(database, state->structure, league->parent_league_id,
                                               league->league_level, league->nation_id, league);
    state->selected_league_id = id;
    database->world->delete_league_games(id, false);
}

void set_league_region(DATABASE *database, LEAGUE *league, int32_t region_id)
{
    league->region_id = region_id;
    if (region_id != 0) {
        league->foreigner_percentage = 0;
        std::vector<NATION *> areas;
        database->world->get_region_areas(&areas, region_id);
        // A region without areas leaves the league's nation as it was.
        if (!areas.empty()) {
            // The draw counts from 1, so with 4 areas a draw of 3 takes index 2.
            const int pick = get_random_number(static_cast<int>(areas.size()));
            if (const NATION *nation = areas[static_cast<size_t>(pick - 1)])
                league->nation_id = nation->id;
        }
    } else {
        league->foreigner_percentage = 30;
    }
    // Through the database given: the wizard sets regions in a running
    // game as well as in the new one.
    PTRARRAY teams;
    // Teams are gathered through the sub leagues into one list, which does not own them.
    for (int32_t s = 0; s < league->sub_league_count(); ++s)
        list_sub_league_teams(*league->get_sub_league(s), database, &teams);
    for (int32_t i = 0; i < teams.count(); ++i)
        if (TEAM *team = teams.get_as<TEAM>(i))
            team->nation_id = league->nation_id;
    // Comes last, so that the teams already have their new nation when the cities are chosen.
    create_random_team_cities(database, league);
}

void set_team_affiliation(DATABASE *database, TEAM *team, int32_t parent_team_id)
{
    // The old parent's slots are cleared while parent_team_id still names it. If that parent no
    // longer exists, just the id is dropped.
    if (team->parent_team_id != 0)
        if (TEAM *parent = database->get_team(team->parent_team_id))
            remove_affiliate(parent, team->team_id, false);
    team->parent_team_id = 0;
    TEAM *parent = parent_team_id != 0 ? database->get_team(parent_team_id) : nullptr;
    // An unknown id, or the team's own, ends here with the team unaffiliated, as the old link is
    // already gone.
    if (!parent || parent == team)
        return;
    team->parent_team_id = parent->team_id;
    add_affiliate(parent, team->team_id, false);
}

void move_world_calendar(DATABASE *database, int32_t old_year, int32_t new_year)
{
    WORLD &world = *database->world;
    for (int32_t i = 0; i < world.schedule.count(); ++i)
        if (SCHEDULED_GAME *game = world.schedule.get(i))
            game->year = static_cast<uint16_t>(new_year);
    // Events keep their distance from the calendar year: moving from 2005 to 2010, an event in
    // 2006 goes to 2011 and the first "2006" in its name becomes "2011".
    const int32_t shift = new_year - old_year;
    for (int32_t i = 0; i < world.league_events.count(); ++i) {
        LEAGUE_EVENT *event = world.league_events.get(i);
        if (!event)
            continue;
        const int32_t event_year = event->start_date.year;
        event->start_date.set_year(CALENDAR_YEAR(event_year + shift));
        if (event_year <= 0)
            continue;   // an undated event names no year
        int32_t position = 0;
        event->name.replace_next(std::to_string(event_year).c_str(), std::to_string(event_year + shift).c_str(),
                                 &position);
    }
}

void move_league_dates_to_year(LEAGUE *league, int32_t year)
{
    for (CALENDAR_DATE *date : {&league->preferred_start_date, &league->allstar_date, &league->roster_expand_date,
                                &league->draft_date, &league->trade_deadline_date, &league->rule_5_draft_date})
        date->set_year(CALENDAR_YEAR(year));
}

void set_new_game_start_year(DATABASE *database, const char *text)
{
    WORLD &world = *database->world;
    // Must be read before start_year changes, because calendar_year falls back on start_year when
    // today is unset.
    const int32_t old_year = calendar_year(world);
    int32_t year = leagues_leading_number(text);
    if (year < LOWEST_START_YEAR)
        year = LOWEST_START_YEAR;
    if (year > HIGHEST_START_YEAR)
        year = HIGHEST_START_YEAR;
    // Empty text parses to 0 and so becomes 1800.
    world.start_year = year;
    // The top of the range is stored but moves nothing.
    if (year >= HIGHEST_START_YEAR)
        return;
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        move_league_dates_to_year(league, year);
        // A historical league keeps its historical year; for others it follows the start year.
        if (!league->historical_league)
            league->historical_year = static_cast<int16_t>(year);
    }
    // Games and events move before today's date does; both years are passed in, so the move does
    // not depend on the world's current date.
    move_world_calendar(database, old_year, year);
    world.current_date.set_year(CALENDAR_YEAR(year));
}
