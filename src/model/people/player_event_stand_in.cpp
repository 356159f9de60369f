// player_event_stand_in.cpp - the player events that morale and popularity
// are built from, until those rules exist: an event changes nothing yet.
#include "model/people/player.h"

int PLAYER::add_player_event(int)
{
    return 0;
}
