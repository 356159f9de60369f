// setup.h - what the league model asks of the new league generation. The
// set-up installs its functions at start-up; until then no new game is ever
// being set up.
#pragma once

// --- The new-game database ---
struct SETUP_NEW_GAME_LINK {
    // True while the new-game set-up has its own database (a new game is
    // being built and no league's spring training may be renewed).
    bool (*new_game_being_set_up)();
};

extern SETUP_NEW_GAME_LINK setup_new_game_link;

// A null member of an installed link keeps its default; null puts every
// default back.
void install_setup_new_game_link(const SETUP_NEW_GAME_LINK *link);
void reset_setup_new_game_link();

// --- The new-game database itself ---
class DATABASE;

struct SETUP_NEW_GAME_DATABASE_LINK {
    // The DATABASE the new-game set-up builds before the game exists; null
    // while none is being built.
    DATABASE *(*get_new_game_database)();
};

extern SETUP_NEW_GAME_DATABASE_LINK setup_new_game_database_link;

// A null member keeps its default; null puts the default back.
void install_setup_new_game_database_link(const SETUP_NEW_GAME_DATABASE_LINK *link);
void reset_setup_new_game_database_link();
