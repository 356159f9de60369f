// walk_click_steps.h - a start of its own after the first season's walk:
// the league saved on opening day loaded, then what a person clicks on the
// way through it, each step failing on any error box the path does not
// expect: the manager home page's links, Back and Forward across league,
// team, player, schedule and world pages, the League menu's sub-menus to
// the transactions tabs and the season's pages, the top bar's menus and the
// bottom bar's buttons, a box's OK and Cancel, the score ticker of a
// real-time day, Back and Forward through a browser page, and a trade
// offer submitted whose answer is read in the mailbox.
#pragma once

#include <cstdint>
#include <string>

class WALK_DRIVER;

// The first in-text link of that kind and number on the screen (-1: any
// number), and a point on it; false when none shows.
bool find_text_link(WALK_DRIVER *walk, const std::string &kind, int32_t number, int *x, int *y);

// The walk part "clicks".
void run_walk_clicks(WALK_DRIVER *walk);
