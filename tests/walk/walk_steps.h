// walk_steps.h - the walk itself: what a fan does at each step, and what
// must be on the screen after it.
#pragma once

#include <string>

class WALK_DRIVER;

// "first": a fresh home to the league saved and the program quit through
// its menu; "second": the program started again, the league loaded, played
// to its champion and written out as its website; "clicks": the league
// saved on opening day loaded again for the clicks through its pages
// (walk_click_steps.h).
void run_walk_part(WALK_DRIVER *walk, const std::string &part);
