// roster_age.h - how old a team's major-league roster is, for its focus:
// the active roster with the disabled list.
#pragma once

class TEAM;

// The mean exact age (whole years plus the part of the year since the last
// birthday) of the active roster and the disabled list, which fill the
// team's players; 0 for nobody.
double get_average_roster_age(TEAM *team);

// More than two of the seven best players (by overall value) of the team's
// players as they stand are 34 or older; with fewer than seven, of all of
// them. Sorts the team's players.
bool has_old_core(TEAM *team);
