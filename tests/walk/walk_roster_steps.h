// walk_roster_steps.h - a start of its own after the first season's walk:
// the league saved on opening day loaded, then the two roster chores that
// stop the auto-play done from their own tabs by drags, as a general
// manager does them: a player designated for assignment and taken back on
// the Waivers & DFA tab; a player fit again stopping the auto-play, whose
// box leads to the Disabled List tab, where he is activated; and a
// designated player whose time runs out stopping it, released from the
// Waivers & DFA tab its box leads to.
#pragma once

class WALK_DRIVER;

// The walk part "roster".
void run_walk_roster_chores(WALK_DRIVER *walk);
