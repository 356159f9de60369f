// team_season_score.h - the season score of a team (1..100: its winning
// percentage against the owner's target plus its postseason), the owner's
// view of it, and whether a postseason team may move players now.
#pragma once

#include <cstdint>

class COACH;
class TEAM;

// 0 when the team's league does not resolve; early in the season it leans
// on last season's percentage and score.
int32_t compute_team_season_score(const TEAM &team);
// The score raised for a rebuilding team and weighed by the owner's
// patience; 1..100 when the team has an owner.
int32_t get_team_season_score(const TEAM &team);
// False while the team's series of the current playoff round is under way,
// or while it is out of a postseason still running.
bool team_roster_moves_allowed(const TEAM &team);

// The owner's patience (1..10), until the owners keep it: 5.
struct OWNER_PATIENCE_LINK {
    int (*get_owner_patience)(const COACH &owner);
};
inline constexpr OWNER_PATIENCE_LINK DEFAULT_OWNER_PATIENCE_LINK = {[](const COACH &) { return 5; }};
inline OWNER_PATIENCE_LINK owner_patience_link = DEFAULT_OWNER_PATIENCE_LINK;
