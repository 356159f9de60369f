// home_time_zone.cpp - the home team's UTC offset, from the world's places.
#include "model/leagues/schedule/home_time_zone.h"

// No world keeps teams, cities or nations yet, so no home team is found.
bool find_home_team_utc_offset(int32_t /*home_team*/, float *offset_hours)
{
    *offset_hours = 0;
    return false;
}
