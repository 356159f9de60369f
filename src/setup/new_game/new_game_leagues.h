// new_game_leagues.h - the new-game page's operations on whole leagues of
// the new-game database: the built-in groups, rebuilding a fictional
// league, a league's region, a team's affiliation and the start year.
#pragma once

#include <cstdint>

struct NEW_GAME_STATE;
struct NEW_GAME_VALUE;
struct STANDARD_SETUP;
class DATABASE;
class LEAGUE;
class TEAM;
class WORLD;

// The selected league of the new-game world; null when none is selected or
// it is not there.
LEAGUE *get_selected_new_game_league(const NEW_GAME_STATE &state);

// Checked: the group's presets, the main league selected, the counts
// reloaded, and random nicknames for every league of the group unless
// keep_it_real is on. Unchecked: every league of the group removed, none
// selected.
void set_built_in_league_box(NEW_GAME_STATE *state, const STANDARD_SETUP &setup, bool checked);

// The selected fictional league built again with the state's counts, its
// parent, level and nation kept; the new id selected and its games flagged
// deleted. Built-in and historical leagues are left as they are.
void rebuild_selected_league(NEW_GAME_STATE *state);

// Region 0 lets 30 % of the players be foreigners; a region lets none and
// gives the league the nation of a random member. Every team of the league
// in that database then takes the league's nation and a new city.
void set_league_region(DATABASE *database, LEAGUE *league, int32_t region_id);

// The team leaves its parent's every slot, then joins the team of that id
// (none: it stays unaffiliated).
void set_team_affiliation(DATABASE *database, TEAM *team, int32_t parent_team_id);

// The name edits of a league (200, 400), its sub leagues (201/202,
// 401/402), divisions (250..., 301...) and awards (500..503, 514); false
// for any other id.
bool set_league_text(LEAGUE *league, int32_t id, const char *text);
// The team edits 10000 / 20000 / 30000 + team id (name, its city looked up
// in its nation; nickname; abbreviation) and 40000 + team id (affiliation);
// false for any other id.
bool set_team_value(DATABASE *database, int32_t id, const NEW_GAME_VALUE &value);
// The team's nation, then its city looked up again by its name there.
void set_team_nation(DATABASE *database, int32_t team_id, int32_t nation_id);

// The start year from an edit's text (leading digits, 0 when none) into
// 1800..3000; below 3000 the leagues' dates, the games, the league events
// and today move to the new year.
void set_new_game_start_year(DATABASE *database, const char *text);

// The year the world's calendar stands in: today's year (the start year
// when today is unset). A stored start year of 3000 moves nothing, so the
// next move starts from here, not from the stored year.
int32_t calendar_year(const WORLD &world);

// The league's dates the new-game page shows (the season start, the
// all-star game, roster expansion, the trading deadline, both drafts) moved
// to the year, day and month kept, so that the page's date rows, which
// offer the start year and the next, show them.
void move_league_dates_to_year(LEAGUE *league, int32_t year);

// Games and events of the world from old_year to new_year: a game takes
// the new year, an event moves by the difference and the first old year in
// its text becomes its new one.
void move_world_calendar(DATABASE *database, int32_t old_year, int32_t new_year);
