// power_rankings.h - the league's weekly team power rankings: each team's
// points and movement, and the news that lists them.
#pragma once

class LEAGUE;
class PTRARRAY;

// Points = streak + winning percentage x 180 + (wins - losses) of the
// team's last ten regular-season games, and the tendency against last
// week's rank, for every team of the league. The weekly run then stores
// each team's place as its rank of last week; any other run keeps them.
void compute_power_rankings(LEAGUE *league, bool weekly);
// Highest points first; equal points: the higher team id first.
void sort_teams_by_power_ranking(PTRARRAY *teams);
// "Weekly Team Power Rankings", from the points computed last; nothing when
// the leading team has no points.
void send_power_rankings_message(LEAGUE *league);
