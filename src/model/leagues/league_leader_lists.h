// league_leader_lists.h - the player lists of a league (season and streak
// leaders, statistics tables, best single seasons, career leaders) and the
// best and worst team seasons. Each builder empties its list first; the
// player lists hold players they do not own, with the code's figure left in
// each player's cached totals.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"

class LEAGUE;
class PLAYER_LEAGUE_LEADER;

// List kinds: 0 qualified, 1 rookies or relievers, 2 every batter or rookie
// pitchers, 3 every pitcher. Sub league -1 and position 0 mean all.
constexpr int LEAGUE_LIST_ALL_SUB_LEAGUES = -1;
constexpr int FIRST_STREAK_CODE = 800;
constexpr int LAST_STREAK_CODE = 809;

// Year 0 is the current season; split 1 the overall lines, 19 spring
// training; codes 800..809 rank the best streaks of kind code - 800.
void build_league_leader_list(LEAGUE &league, PTRARRAY *list, int code, int32_t sub_league, int position, int kind,
                              int32_t year, bool projected, int split);
// Type 1 batting, 2 pitching (each with a playing-time minimum), any other
// type none; left unsorted.
void build_league_player_stats_list(LEAGUE &league, PTRARRAY *list, int type, bool rookies_only,
                                    int32_t sub_league);
// The entries carry the player id in league_id, the season in year and the
// sub league 255.
void build_league_single_season_list(LEAGUE &league, OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> *list, int code,
                                     int position);
void build_league_career_list(LEAGUE &league, PTRARRAY *list, int code, int position, bool current_players);

// One team season of the best and worst team-season lists.
struct TEAM_SEASON_ENTRY {
    int32_t team_id = 0;
    int32_t year = 0;
    double value = 0;
};
// Codes 401..404 record, 501..512 batting, 601..612 pitching. The best
// list owns the entries, the worst list points at them; seasons whose
// figure is 0 are left out.
void build_league_team_season_lists(const LEAGUE &league, std::vector<std::unique_ptr<TEAM_SEASON_ENTRY>> *best,
                                    std::vector<const TEAM_SEASON_ENTRY *> *worst, int code, int32_t sub_league);

// The season's top ten of every sub-league and leader category go into the
// players' leader lists (tied figures share the rank of the first of them,
// every player tied for tenth is kept); a batter first in home runs, runs
// batted in and average gets the triple-crown milestone, and the .400
// seasons, triple crowns and batting titles are sent as news. Called once
// per season when a top league's regular season is over; every call adds
// the entries again.
void record_league_season_leaders(LEAGUE &league);
// The leader code of each of the 60 leader categories, in category order.
int season_leader_category_code(int category);
constexpr int SEASON_LEADER_CATEGORY_COUNT = 60;
