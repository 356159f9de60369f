// player_links.h - installs the players' daily passes and the extension
// offers into the model's links.
#pragma once

// Called by install_front_office().
void install_player_links();
