// live_game_links.h - the live game screen's answers to the engine's
// questions about it (LIVE_GAME_LINK), installed as one table.
#pragma once

void install_live_game_links();
