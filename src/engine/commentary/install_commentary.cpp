// install_commentary.cpp - the commentary's members of the engine's
// commentary link, one line each.
#include "engine/commentary/install_commentary.h"

#include "engine/commentary/crowd.h"
#include "engine/links/commentary.h"

void install_commentary()
{
    COMMENTARY_LINK link;
    link.update_crowd_excitement = update_crowd_excitement;
    link.start_crowd_loop = start_crowd_loop;
    link.stop_all_game_sounds = stop_all_game_sounds;
    set_commentary_link(link);
}
