// league_leader_lists.h - what the league's list builders (LEAGUE::
// build_leader_list and its neighbours) share with their callers: the list
// kinds, the streak codes, the team-season entry and the season-leader
// categories.
#pragma once

#include <cstdint>
#include <vector>

// List kinds: 0 qualified, 1 rookies or relievers, 2 every batter or rookie
// pitchers, 3 every pitcher. Sub league -1 and position 0 mean all.
constexpr int LEAGUE_LIST_ALL_SUB_LEAGUES = -1;
constexpr int FIRST_STREAK_CODE = 800;
constexpr int LAST_STREAK_CODE = 809;

// One team season of the best and worst team-season lists.
struct TEAM_SEASON_ENTRY {
    int32_t team_id = 0;
    int32_t year = 0;
    double value = 0;
};
// Codes 401..404 record, 501..512 batting, 601..612 pitching, for
// LEAGUE::build_team_season_lists; seasons whose figure is 0 are left out.

// The leader code of each of the 60 leader categories, in category order.
int season_leader_category_code(int category);
constexpr int SEASON_LEADER_CATEGORY_COUNT = 60;

class DATABASE;

// While one is held, the leader lists of a current season take their
// candidates (the active players with a line of the season in the league)
// from one walk of the active players made for every league at once, not
// one walk a list. Hold it only where no season line is added or removed
// and the active players stay as they are (the weekly columns of every
// league, the season's leaders).
class SEASON_CANDIDATES_SCOPE {
public:
    explicit SEASON_CANDIDATES_SCOPE(const DATABASE &database);
    ~SEASON_CANDIDATES_SCOPE();
    SEASON_CANDIDATES_SCOPE(const SEASON_CANDIDATES_SCOPE &) = delete;
    SEASON_CANDIDATES_SCOPE &operator=(const SEASON_CANDIDATES_SCOPE &) = delete;

private:
    bool owner = false;
};

class PLAYER;

// The active players with a line of the season in the league (league id
// not 0), in the order of the active players, from the scope held for the
// database; null when none is held.
const std::vector<PLAYER *> *held_season_candidates_of(const DATABASE &database, int32_t year, int32_t league_id);
