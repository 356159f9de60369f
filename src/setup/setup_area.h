// setup_area.h - the new league generation's start-up and the slot of the
// new-game database, the second complete database a new game is built in.
#pragma once

#include <memory>

class DATABASE;

// Installs the links the model asks of the set-up; main calls it once.
void install_setup_area();

// The new-game database, null while none is being built.
DATABASE *get_new_game_database();
// Takes the database into the slot, destroying the one held before.
void set_new_game_database(std::unique_ptr<DATABASE> database);
// Hands the held database out and empties the slot.
std::unique_ptr<DATABASE> release_new_game_database();
