// install_commentary.h - plugs the play-by-play commentary and the game
// sound into the engine's commentary link at start-up.
#pragma once

// Sets the whole COMMENTARY_LINK: every member the commentary owns.
void install_commentary();
