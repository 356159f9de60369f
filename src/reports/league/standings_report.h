// standings_report.h - the league's standings report: a table per division
// and, where the league plays for wild cards, a wild-card table per sub
// league.
#pragma once

#include <cstdint>
#include <string>

// league_<id>_standings.html.
std::string make_league_standings_report(int32_t league_id);

class TEAM;
class TEMPLATES_ENGINE;

// A division line's TEAM_URL, TEAM_NAME (with nickname), W, L, PCT and GB.
void set_team_standing_tokens(TEMPLATES_ENGINE &line, const TEAM &team);

// The tables into the report piece buffer; empty for an unknown league.
void get_standings_report_table(int32_t league_id);
