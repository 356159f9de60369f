// sub_league_season_page.h - the history page of one sub league's season:
// standings, post-season series, team batting, pitching and other figures,
// then (for a season on record) the award winners and All-Stars, and the
// league's batting and pitching leader boxes.
#pragma once

#include <cstdint>

class DATA_FILE;

// False, writing nothing, for a null file, an unknown league, a sub-league
// index the league has not, or a recorded season whose structure lacks it.
bool write_history_sub_league_stats(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year);

// The awards of the players who played for the team that season, won then
// or earlier in the team's present league (league 0 for an unknown team).
struct TEAM_AWARD_WINNERS {
    int32_t all_stars_in_season = 0;
    int32_t all_stars = 0;
    int32_t hitter_awards = 0;
    int32_t pitcher_awards = 0;
    int32_t rookie_awards = 0;
    int32_t defense_awards = 0;
};
TEAM_AWARD_WINNERS count_team_award_winners(int32_t year, int32_t team_id);
