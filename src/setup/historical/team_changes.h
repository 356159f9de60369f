// team_changes.h - a historical league following the real teams from one
// season to the next: the coming season's lines of the historical
// database's "Teams.csv", the real name split into city and nickname, the
// park factor, the schedule length of the era.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "utilities/text_routines.h"

class LEAGUE;
class TEAM;
class VOND_STRING;

constexpr const char *HISTORICAL_TEAMS_FILE = "Teams.csv";
constexpr int HISTORICAL_TEAMS_LINE_LIMIT = 1024;
// The last season whose following season the changes know.
constexpr int32_t LAST_HISTORICAL_TEAM_CHANGES_SEASON = 2007;

// The fields of "Teams.csv" the changes read.
enum HISTORICAL_TEAM_FIELD : int {
    TEAM_FIELD_YEAR = 0,
    TEAM_FIELD_LEAGUE = 1,
    TEAM_FIELD_TEAM_ID = 2,
    TEAM_FIELD_FRANCHISE_ID = 3,
    TEAM_FIELD_DIVISION = 4,
    TEAM_FIELD_NAME = 40,
    TEAM_FIELD_PARK = 41,
    TEAM_FIELD_PARK_FACTOR = 43,
};

// The "AL" and "NL" lines of the year, in file order. False (and no lines)
// when the file does not open or a line of the year ends after its year;
// a line longer than the limit goes on as the next line.
bool read_historical_team_lines(const char *folder_path, int32_t year,
                                std::vector<std::unique_ptr<CSV_FIELD_LIST>> *lines);

// "Boston Red Sox" gives "Boston" and "Red Sox": the nickname is the last
// word, with the word before it while it is only "Sox", "Jays" and the like.
void split_historical_team_name(const char *full_name, std::string *city, std::string *nickname);

// A batting park factor (100 neutral) as the park's factor: (F + 100) / 200.
double historical_park_factor(const VOND_STRING &field);

// The games per team of a real season.
int historical_games_per_team(int32_t year);

// The league's moves still to come that name a team by its old abbreviation
// or historical id are pointed at the new text.
void retarget_historical_transactions(LEAGUE *league, const char *old_abbr, const char *old_historical_id,
                                      const char *new_text);

// The league's teams brought in line with the coming real season: names,
// ids, nations, cities and parks; new clubs made, departed ones set
// inactive; the divisions rebuilt and the era's rules set. Nothing for a
// season after 2007, without the file or without a line of the year.
void apply_historical_team_changes(LEAGUE *league);
