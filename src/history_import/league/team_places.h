// team_places.h - where a historical team plays: its nation, its city (a
// team named after a state in that state's major city) and its park with
// the season's park factor.
#pragma once

#include <cstdint>
#include <string>

#include "history_import/historical_row.h"

class DATABASE;
class PARK;
class TEAM;
class WORLD;

// What the structure and team imports take of a Teams row.
struct HISTORICAL_TEAM_ROW {
    explicit HISTORICAL_TEAM_ROW(const ROW_FIELDS &row)
        : league(row.text(1)), team_id(row.text(2)), franchise_id(row.text(3)), division(row.text(4)),
          name(row.text(40)), park(row.text(41)), park_factor(row.text(43))
    {
    }
    std::string league;
    std::string team_id;
    std::string franchise_id;
    std::string division;
    std::string name;
    std::string park;
    std::string park_factor;
};

// The team's historical codes, the placeholder colours 1, 2 and 0, its
// league and the major level.
void set_historical_team_identity(TEAM *team, const std::string &team_code, const std::string &franchise_code,
                                  int32_t league_id);

// A division's name by its bucket (0 east, 1 central, 2 west): a lone
// division keeps the empty name.
const char *historical_division_name(int bucket, bool several);

// The USA, or Canada for "Toronto" and "Montreal"; the city of that name in
// the nation, 0 when none. "California" goes to california_city.
void set_team_nation_and_city(WORLD &world, TEAM *team, const std::string &city, const char *california_city);

// A default park of that name, every factor from the batting park factor
// text, added to the database as the team's park.
PARK *add_historical_park(DATABASE *database, TEAM *team, const std::string &name, const std::string &factor_text);
