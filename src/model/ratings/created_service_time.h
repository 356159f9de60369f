// created_service_time.h - the finishing steps of a new player: talents at
// least the current ratings, the service time of a created veteran, and a
// father among the league's former players for a few prospects.
#pragma once

class DATABASE;
class LEAGUE;
class PLAYER;

// Raises each talent below its current rating and sets the development
// ceilings (the second talents) from the talents.
void raise_talent_to_current(PLAYER *player);
// Service days and years, options and Rule 5 protection from experience and
// age; nothing without a league or for a league feeding a draft pool.
void set_created_service_time(const LEAGUE *league, PLAYER *player);
// With more than 10 former players of the league 18..43 years older, one
// of them becomes his father; false when too few qualify.
bool make_prospect_a_junior(DATABASE *database, PLAYER *player, const LEAGUE *league);
