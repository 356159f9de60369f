// team_schedule_page.h - a team's month calendar of the current year,
// "team_<id>_schedule_<month>.html": links to the twelve months, then six
// weeks of days with the opponent, the start time and the results.
#pragma once

#include <cstdint>
#include <string>

#include "platform/vond_string.h"

class TEAM;

// One day of the calendar: the last game of the team that day (or the
// league's All-Star Game), the results of all of them.
struct SCHEDULE_DAY_CELL {
    bool all_star = false;
    int month = 0;
    int year = 0;
    int32_t game_id = 0;
    int32_t home_team_id = -1;   // -1 while the day holds no game
    int32_t away_team_id = -1;
    const TEAM *home_team = nullptr;
    const TEAM *away_team = nullptr;
    std::string home_abbr;
    std::string away_abbr;
    std::string time_text;
    std::string result_text;
    bool won = false;            // any game of the day
    bool second_game = false;
};

// A month below 1 is the world's current month, in the file name too.
void make_team_schedule_page(VOND_STRING *file_name, int32_t team_id, int32_t month);
// The same, telling whether the file was written.
bool write_team_schedule_page(VOND_STRING *file_name, int32_t team_id, int32_t month);
