// team_stats_pages.h - a team's batting and pitching statistics pages:
// every player who appeared for the team this season, with his totals of
// one statistics kind and one split, "team_<id>_batting_stats_<kind>_
// <split>.html" and "team_<id>_pitching_stats_<kind>_<split>.html".
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

// Batting kinds 0 and 1, pitching kinds 0 to 3; batting splits 1 to 74,
// pitching splits 1 to 32. Split 0 shows split 1 but the file name keeps
// the 0 it was asked for, because the name is set first.
void make_team_batting_stats_report(VOND_STRING *file_name, int32_t team_id, int16_t kind, int16_t split);
void make_team_pitching_stats_report(VOND_STRING *file_name, int32_t team_id, int16_t kind, int16_t split);

// The same, telling whether the file was written.
bool write_team_batting_stats_report(VOND_STRING *file_name, int32_t team_id, int16_t kind, int16_t split);
bool write_team_pitching_stats_report(VOND_STRING *file_name, int32_t team_id, int16_t kind, int16_t split);

