// advanced_info_view.h - what the Advanced Info tab computes before it
// draws: payroll and salaries against the league, the cost of what the
// money buys, the most and least cost-effective players, and attendance.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "pages/team/finance_display.h"

class LEAGUE;
class PLAYER;
class TEAM;

// A team whose divisor is 0 or less costs this; it ranks last and shows "-".
constexpr double NO_COST = 100000000.0;
double cost_per(int64_t expenses, double divisor);

// Every team's current-season VORP (batting and pitching) of the league's
// active players, each player's lines walked once.
std::unordered_map<int32_t, double> league_vorp_totals(const LEAGUE &league);

// The left column: general information, highest paid, payroll by roster,
// most popular.
FINANCE_ROWS advanced_general_rows(TEAM *team);
// The middle column: the five cost ranks, then the cost-effective players.
FINANCE_ROWS cost_efficiency_rows(TEAM *team);
// The players of the cost-effectiveness list, most effective first, with
// each one's VORP / salary x the league minimum.
struct COST_EFFECTIVE_PLAYER {
    PLAYER *player = nullptr;
    double effectiveness = 0;
};
std::vector<COST_EFFECTIVE_PLAYER> cost_effective_players(TEAM *team, const LEAGUE &league);

// The right column's grid: total, per game, change and history.
FINANCE_ROWS attendance_info_rows(TEAM *team);
// This season's figure, else last season's.
int32_t team_attendance_figure(const TEAM &team);
// The crowds of the team's played home games of the regular season and
// playoffs, in schedule order: one bar each.
std::vector<int32_t> attendance_chart_crowds(const TEAM &team);
