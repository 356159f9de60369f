// game_log_view.h - a player's games one row each, batting or pitching: the
// date, the opponent and the result as links, his line of the game and the
// season-to-date figures of his level and the game's type up to that row.
#pragma once

#include <cstdint>
#include <string>

class BASIC_PITCHING_STATS;
class DATABASE;
class PITCHING_STATS;
class PLAYER;
class SCHEDULED_GAME;
class WM_SCREEN_OBJECT;

// The result link's command: this plus the game id, to the page's handle.
constexpr intptr_t GAME_LOG_RESULT_COMMAND = 600000;
constexpr int GAME_LOG_LEVELS = 12, GAME_LOG_GAME_TYPES = 5;

// "4/9/2012": month, day and year without leading zeros.
std::string game_log_date_text(const SCHEDULED_GAME &game);
// The side (0 away, 1 home) of a line of team_id: home when it is the home
// team.
int game_log_side(const SCHEDULED_GAME &game, int32_t team_id);
// "ABC" at home, "@ABC" on the road; *opponent_id the other team.
std::string game_log_opponent_text(const DATABASE &database, const SCHEDULED_GAME &game, int side,
                                   int32_t *opponent_id);
// "Win, 5-3" when his side scored more, else "Loss, 3-3".
std::string game_log_result_text(const SCHEDULED_GAME &game, int side);
// The starter's game score: 42 + 5 IP + outs + K - 2 (H + R + ER) - BB.
int pitching_game_score(const BASIC_PITCHING_STATS &line);
// "W (5-3)", "L (5-4)", "SV (12)", "-", with ", BS (2)" or "BS (1)" for a
// blown save; the counts from the running line that holds this game.
std::string pitching_decision_text(const SCHEDULED_GAME &game, int32_t pitcher_id, const BASIC_PITCHING_STATS &line,
                                   const PITCHING_STATS &running);

// The grid from x left to holder's right edge, top to bottom, into holder.
void create_batting_game_log_grid(WM_SCREEN_OBJECT *holder, const DATABASE &database, const PLAYER &player,
                                  int left);
void create_pitching_game_log_grid(WM_SCREEN_OBJECT *holder, const DATABASE &database, const PLAYER &player,
                                   int left);
