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

class PLAYER;
class TEAM;

// An injured player's time out: "Career Over!", "Diagnosis pending" for
// days out of 1000, else the duration in small letters.
std::string injury_out_for_text(const PLAYER &player);
// "Not on DL", "<n> day(s) left" or "On DL, eligible for return", with
// " (60-day DL)" on the 60-day list (the team's or an affiliate's).
std::string injury_disabled_list_text(const TEAM &team, const PLAYER &player);

// "+1.3" above 0, else "%.1f" ("-1.0", "0.0").
std::string zone_rating_text(double zone_rating);
