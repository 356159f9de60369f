// league_stat_figures.h - the figures the league statistics page and the
// history pages of a sub-league season share: the leader categories of the
// batting and pitching leaderboards with their value texts, a leader box of
// the first five of a list, and the tokens of a team's batting or pitching
// line with the averages per team.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class PLAYER;
class PTRARRAY;
class TEMPLATES_ENGINE;
class BATTING_STATS;
class PITCHING_STATS;

enum class STAT_VALUE_TEXT { WHOLE, RATE_3, RATE_2, ONE_DECIMAL, TWO_DECIMALS, INNINGS };

struct STATS_LEADER_CATEGORY {
    const char *label;
    int code;
    STAT_VALUE_TEXT text;
    double (*value)(const PLAYER &player);   // from the player's summed lines
};

// The 25 batting and 26 pitching leaderboard categories, in page order.
std::span<const STATS_LEADER_CATEGORY> batting_leader_categories();
std::span<const STATS_LEADER_CATEGORY> pitching_leader_categories();

// The category's value in the player's summed line, as the boxes show it.
std::string leader_value_text(const STATS_LEADER_CATEGORY &category, const PLAYER &player);

// Fills a box's Title and, for its first five players, Player_IDn,
// Player_Namen, Team_Namen (from team_text, told whether the category is a
// pitching one), Valuen, CLASSn and LINKCLASSn:
// everybody whose value text equals the first one's is a leader, in bold.
void fill_leader_box(TEMPLATES_ENGINE &box, const PTRARRAY &list, const STATS_LEADER_CATEGORY &category,
                     std::string (*team_text)(const PLAYER &player, bool pitching, int32_t year), int32_t year);

// The counts per game with one decimal; 0.0 without games.
std::string per_game_text(int32_t count, int32_t games);
// A total per team, rounded half away from zero; "0" without teams.
std::string average_text(int32_t total, size_t teams);

// RG, R, G ... OPS (batting) or RG, R, G ... BABIP (pitching), each name
// after the prefix.
void set_batting_figures(TEMPLATES_ENGINE &piece, const BATTING_STATS &line, const std::string &prefix);
void set_pitching_figures(TEMPLATES_ENGINE &piece, const PITCHING_STATS &line, const std::string &prefix);
// AvgR, AvgG ... of the totals over that many teams (the innings average
// counts whole innings only).
void set_batting_averages(TEMPLATES_ENGINE &piece, const BATTING_STATS &totals, size_t teams);
void set_pitching_averages(TEMPLATES_ENGINE &piece, const PITCHING_STATS &totals, size_t teams);
