// league_index_pages.h - the league's entrance pages: its teams by
// division, its players by initial letter and its history section.
#pragma once

#include <cstdint>
#include <string>

class PLAYER;
class TEMPLATES_ENGINE;

// league_<id>_teams.html.
std::string make_league_teams_page(int32_t league_id);

// league_<id>_players_<letter>.html for one ASCII letter (either case),
// league_<id>_players.html, the overview, for an empty one. Any other text
// writes nothing and gives an empty name, so that no page name is made of
// it.
std::string make_league_players_page(int32_t league_id, const std::string &letter);

// league_<id>_history.html.
std::string make_league_history_page(int32_t league_id);

// A player's line of the player lists: PLAYER_URL, PLAYER_NAME ("Last,
// First"), Pos, Team (a link, "Free Agent" without one), Age, DOB, POB,
// Nationality, Bats, Throws, Height, Weight and Salary ("-" without a
// major-league salary this year).
void set_player_line_tokens(TEMPLATES_ENGINE &line, const PLAYER &player);
