// team_names.h - fictional teams named after real cities: the cities, names,
// abbreviations and nicknames of a league's teams, and the identity of a
// single new or relocating team.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;
class LEAGUE;
class TEAM;
class VOND_STRING;

// Upper-cased: the first letter and the one after the first blank when the
// name is longer than 2 and holds a blank past its start, else its first
// three characters; a name of 1 or 2 characters whole.
void make_team_abbreviation(const char *name, VOND_STRING *abbr);

// Gives every team of the league that is not carried over a city of its
// nation (or of the league's region), its name and abbreviation, then names
// the divisions by geography and refills them north to south or east to
// west. Works on the database given, the new-game one or the loaded one.
void create_random_team_cities(DATABASE *database, LEAGUE *league);

// The lines of "team_nick_names.txt", each cut to 255 characters; empty
// when no sound copy of the file could be read.
std::vector<std::string> read_team_nickname_pool();

// With nickname: one line of "team_nick_names.txt" into it, nothing else
// changes. Without: every team of the league not carried over gets a
// nickname no other team got in this call; a carried-over team keeps its
// own and loses its mark. A pool that runs out is read again whole.
void get_random_team_nickname(DATABASE *database, LEAGUE *league, VOND_STRING *nickname = nullptr);

// A city's name, abbreviation and a nickname for a new team of the loaded
// database's league; the texts stay as they were without a city.
void make_random_team_name(int32_t league_id, VOND_STRING *name, VOND_STRING *abbr, VOND_STRING *nickname);

// A city of the team's nation, names, colours, logo, a new ballpark and
// budgets for the team, in the loaded database. False, the team unchanged,
// without league or city.
bool fill_random_team(LEAGUE *league, TEAM *team);
