// team_index_pages.h - a league's index of its franchises (active ones,
// then earlier ones) and a team's index of its seasons with totals.
#pragma once

#include <cstdint>
#include <vector>

class DATA_FILE;
class LEAGUE;
class PLAYER;
class TEAM;

// The seasons a team's history pages cover: from its first history row
// (else the league's first season on record, else the current season) to
// the current season, or an inactive team's last history row.
struct TEAM_SEASON_RANGE {
    int32_t first = 0;
    int32_t last = 0;
};
TEAM_SEASON_RANGE team_season_range(const TEAM &team);

// The players who count for the team in the year, once each in id order:
// from the team's involvement cache during a report run, else from the
// player table.
std::vector<PLAYER *> team_year_players(const TEAM &team, int32_t year);

// The team of a team history page with its present league, the page-result
// text emptied first; null without a file, for an id outside the team
// table, a missing team or one whose league is unknown.
TEAM *history_page_team(DATA_FILE *file, int32_t team_id, LEAGUE **league);

// False, writing nothing, without a file or for an unknown league.
bool write_history_all_teams_index(DATA_FILE *file, int32_t league_id);
// False, writing nothing, without a file, for a team id outside the team
// table, a missing team or one whose league is unknown.
bool write_history_team_index(DATA_FILE *file, int32_t team_id);
