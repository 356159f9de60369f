// manage_roster.h - the computer general manager's daily roster check and
// fix of one team and, through its affiliates, of its whole organisation:
// the active and 40-man rosters, the moves between the levels, the roster
// flags and contracts, and the lineups, depth charts and pitching staff
// when the roster changed.
#pragma once

class TEAM;

// automatic: the computer acts on its own, every control switch counts;
// false is a user's or a set-up's request (only "Prevent any AI roster
// changes" still holds). only_when_needed: the active roster is rebuilt
// only after a signing or on opening day. even_if_eliminated: also for a
// team whose playoff series is over.
void manage_roster(TEAM *team, bool automatic, bool only_when_needed, bool even_if_eliminated);

// A player of the team's organisation (the team and its affiliates) has
// signed since the roster work last looked. Fills the team's working list
// only when a signing may have happened.
bool has_new_signings(TEAM *team);

// The base-running strategies of the team's players from their stealing
// and running values; a historical top league also sets the stealing
// strategy of the slow and makes it the team's own.
void set_running_strategies(TEAM *team);

// Every organisation player's strategy block back to zero.
void clear_player_strategies(TEAM *team);
