// walk_season_gm_steps.h - the regular season as a general manager plays
// it on screen, none of his team's decisions left to the computer: opening
// day's active roster cut to its limit by drags, the All-Star ballot voted,
// a free agent offered a contract from the free-agent list, and every box
// that stops the auto-play answered from its own box and tab (a mail read
// in the mailbox and a trade proposal answered there, an injured player
// put on the disabled list, a fit one activated, a designation run out, an
// illegal roster), each counted by its kind.
#pragma once

class WALK_DRIVER;

// From the manager's home on opening day: the roster made legal, the free
// agent's offer, the first week played (the ballot lists candidates once
// they have played), the ballot; the auto-play's boxes are handled as
// they come from then on (season_walk::auto_play_box_handler), the free
// agent's mail pictured when it is the one that stopped the days.
bool general_manager_opening_day(WALK_DRIVER *walk);

// The stops met so far, reported as "stops N: kind x, kind y" (the walk's
// report value "stops"), with the free agent's and the trade's outcome.
void report_auto_play_stops(WALK_DRIVER *walk);
