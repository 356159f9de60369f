// walk_screens_steps.h - what a new user sees on the walk's way, checked
// as he meets it: the draft's end asked once, Continue going on with the
// saved league, a game name typed with accents, a quick Ctrl+A, the box
// score's summary lines, a dragged player and a refused drop.
#pragma once

#include <string>

class WALK_DRIVER;

// After the inaugural draft's question was answered: no second one comes.
bool draft_end_asked_once(WALK_DRIVER *walk);
// A later start: the start screen's Continue opens the saved league on its
// manager's home page, on the day it was saved (the walk's state file).
bool continue_the_saved_league(WALK_DRIVER *walk, const std::string &start_shot);
// The major-league quick start's name field: "Liga \xF1and\xFA" is taken as
// typed, a "/" refused with its reason under the field, and Ctrl and A
// pressed and let go between two frames select the whole name; the dialog
// is cancelled.
bool quick_ctrl_a_selects_all(WALK_DRIVER *walk);
// The browser's box score: every summary title ("BATTING", "BASERUNNING",
// "FIELDING", "PITCHING") stands alone on its line, its first caption on
// the next.
bool box_score_summaries_apart(WALK_DRIVER *walk);
// On the managed team's roster overview, its active roster full: a minor
// leaguer off the 40-man roster dragged onto the active roster. Held there,
// his row is drawn under the pointer (the picture
// "player_row_under_the_pointer"); let go, the drop is refused by a box
// saying why ("refused_drop_box_0") and he stays in the minors.
bool refused_drop_says_why(WALK_DRIVER *walk, int width);
