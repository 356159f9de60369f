// text_handlers.h - the text engine's conditions and tokens that read the
// game's records (persons, teams, leagues, contracts, the running game and
// the statistics lines), plugged into the engine's tables.
#pragma once

// Installs every condition test and token handler; the program's main calls
// it once at start-up. Installing again changes nothing.
void install_text_handlers();
// Puts the engine's built-in handlers back and removes the tests (tests).
void remove_text_handlers();
