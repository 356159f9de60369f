// out_of_town_scores.h - the broadcast view's "Out of Town Scores" widget:
// the day's other real-time games of the page's league, one at a time in
// its normal size, the league's scoring updates and every game's card when
// expanded; and its three buttons.
#pragma once

#include <cstdint>

class GAME;
class GAME_PAGE;
struct SCORE_UPDATE;

// The widget's step buttons and its pause switch.
constexpr int32_t GAME_COMMAND_SCORES_PREVIOUS = 255;
constexpr int32_t GAME_COMMAND_SCORES_PAUSE = 256;
constexpr int32_t GAME_COMMAND_SCORES_NEXT = 257;

// Acts on one of the three commands: the shown game's index steps round
// the list (either end leads to the other), the pause switch toggles, and
// a refresh of the widget is asked for. Other commands do nothing; the
// page manager's code is returned.
int apply_scores_command(GAME_PAGE &page, intptr_t command);

// A game of another club belongs to the widget when its league, or the
// league of either of its teams, is league_id.
bool game_belongs_to_league(const GAME &game, int32_t league_id);
bool score_update_belongs_to_league(const SCORE_UPDATE &update, int32_t league_id);
