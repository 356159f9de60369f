// dialogs_live_game_link.h - the live game screen as the dialogs open it
// (DIALOGS_LIVE_GAME_LINK).
#pragma once

// Fills the dialogs' link with the game page's opener.
void install_dialogs_live_game_link();
