// team_position_queries.h - the best players of a position code in a team's
// working list, by the front office's view of them (gm_values'
// overall_value, higher first, ties: higher id first).
#pragma once

class PLAYER;
class TEAM;

// Codes: 2..9 a field position, 10 any position player, 11 a pitcher graded
// a starter in the team's league, 12 and 13 one graded below. The top player
// is the best, for 11 and 12 the first, second or third at random; the
// spare counts only players aged 25 or more and is the second, for 11 and 12
// the third or fourth at even chance. Null when there are not that many.
PLAYER *get_top_player_at_position(const TEAM &team, int code);
PLAYER *get_spare_player_at_position(const TEAM &team, int code);
