// streaks_view.h - a player's batting or pitching streaks in one grid in
// the upper half of the view: the running ones, then the longest ended one
// of each league and kind.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class PLAYER;
class PLAYER_STREAK;
class WM_SCREEN_OBJECT;

// League id, then streak kind, ascending with the flag; a missing streak
// compares equal to any other.
int compare_player_streaks(const PLAYER_STREAK *a, const PLAYER_STREAK *b, bool ascending);

// "Hitting Streak" .. "Undefeated Streak"; empty past kind 7.
const char *streak_kind_label(int kind);
// "1 Game" for 0 or 1, else "12 Games", "3 Decisions", "7 Opportunities".
std::string streak_length_text(int kind, int length);

// Sorts the player's own list (the order stays in his record), then builds
// the grid from x left to holder's right edge in its upper half: kinds 0
// to 3 for the batting view, 4 to 7 for the pitching one.
void create_streaks_grid(WM_SCREEN_OBJECT *holder, const DATABASE &database, PLAYER &player, int left,
                         bool pitching);
