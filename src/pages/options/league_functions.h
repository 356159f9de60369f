// league_functions.h - the league functions of the league options page's
// holder menus and functions view: deleting the league, the editors,
// expansion, the inaugural draft, minor and feeder leagues, fictional
// financials and contracts, random cities, nicknames and names, the
// rescout, the roster and control functions, and the resets. The handlers
// ask and report through boxes; the pieces under them work on a DATABASE.
#pragma once

#include <cstdint>

#include "setup/world/new_world_builders.h"

class DATABASE;
class GAME_SETUP_PAGE;
class LEAGUE;

// The command handler's league functions; false for an id they lack,
// else *code takes the page-manager code.
bool run_league_function(GAME_SETUP_PAGE &page, int32_t id, intptr_t extra, int *code);
// The resets and database functions.
bool run_league_reset(GAME_SETUP_PAGE &page, int32_t id, int *code);

// "Add Minor League": 10 all levels, 13 to 17 levels 2 to 6, 20 and 21
// the college and high school feeder leagues.
bool is_minor_league_command(int32_t id);
int add_minor_leagues(GAME_SETUP_PAGE &page, int32_t id);

// The minor or feeder leagues of the command made under parent with the
// structure counts, their teams coloured and staffed; the parent's two
// draft round counts grow by 5 for each minor level made (never for a
// feeder league, nor for a level that could not be made). Answers the id
// of the last league made, 0 for none.
int32_t create_minor_leagues(DATABASE &database, LEAGUE &parent, int32_t id, const LEAGUE_STRUCTURE_COUNTS &counts);

// The rounds of the league's inaugural draft: the largest organisation of
// its teams (the team and its filled affiliate slots) times the active
// roster limit (25 when none); 20 more when that is the limit itself.
int16_t inaugural_draft_rounds(const DATABASE &database, const LEAGUE &league);
// Every league of the league's association (the league alone without one):
// its free agents eligible, its players released into the draft, the
// draft's rounds, order, values and pool, and its inaugural draft event
// today.
void schedule_inaugural_draft(DATABASE &database, LEAGUE &league);

// Every player scouted by the agency, then by the scouting director of
// every human team that is not a special team, a progress dialog each;
// with_budgets (the scouting system switched on) also recomputes those
// teams' scouting budgets where their league keeps financials.
void rescout_all_players(DATABASE &database, bool with_budgets);
