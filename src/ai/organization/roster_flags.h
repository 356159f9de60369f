// roster_flags.h - two team-wide passes run after a team has changed: the
// players' roster status brought in line with the lists, and one morale
// event for the whole roster.
#pragma once

#include "model/world/storyline_events.h"

class TEAM;

// For a top-level team (an affiliate is left alone): free agents still
// listed leave the organisation's lists; each player's active, 40-man and
// disabled-list bytes follow the lists; an active player holds a paid
// major-league contract in a league with financials (not on opening day);
// a designation ends once he is active, disabled or gone. Installed for the
// roster moves.
void update_roster_flags(TEAM *team);

// The player event (a PLAYER_EVENT type) for every player of the team's
// roster, while the world uses player morale; a player whose morale falls
// below 30, or else below 10, fires the unhappy or angry storyline.
void apply_morale_event_to_roster(TEAM *team, int event_type);

// The storyline of a morale that fell below 30 (unhappy), else below 10
// (angry); NOT_SET when neither.
STORYLINE_TRIGGER_EVENT morale_storyline_event(int before, int after);
