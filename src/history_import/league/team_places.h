// team_places.h - where a historical team plays: its nation, its city (a
// team named after a state in that state's major city) and its park with
// the season's park factor.
#pragma once

#include <string>

class DATABASE;
class PARK;
class TEAM;
class WORLD;

// The USA, or Canada for "Toronto" and "Montreal"; the city of that name in
// the nation, 0 when none. "California" goes to california_city.
void set_team_nation_and_city(WORLD &world, TEAM *team, const std::string &city, const char *california_city);

// A default park of that name, every factor from the batting park factor
// text, added to the database as the team's park.
PARK *add_historical_park(DATABASE *database, TEAM *team, const std::string &name, const std::string &factor_text);
