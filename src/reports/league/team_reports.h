// team_reports.h - the league pages that show every team side by side: the
// team batting, pitching and fielding reports (by division in standings
// order, each sub league closed by its totals) and the injuries report.
#pragma once

#include <cstdint>
#include <string>

// league_<id>_batting_report.html, _pitching_report.html and
// _fielding_report.html.
std::string make_league_batting_report(int32_t league_id);
std::string make_league_pitching_report(int32_t league_id);
std::string make_league_fielding_report(int32_t league_id);
// league_<id>_injuries_report.html: a table for each team, by name, with
// injured players.
std::string make_league_injuries_report(int32_t league_id);

// "+1.3" above 0, else "%.1f" ("-1.0", "0.0").
std::string zone_rating_text(double zone_rating);
