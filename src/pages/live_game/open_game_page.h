// open_game_page.h - how every opener brings up the live game screen.
#pragma once

class GAME;
class PAGE_MANAGER;
class SCHEDULED_GAME;

// Makes the game, loads its park's picture (the night one from a start at
// 1900), hides areas 0, 2 and 1 and asks for a game page in area 3: view 7
// ("Options & Preview") for a new game, view 0 for one resumed in progress.
// Returns the code that installs the page (10), or 0 when no game could be
// made, and then nothing changes.
int open_game_page(PAGE_MANAGER *manager, SCHEDULED_GAME *scheduled);
// Takes a game of the real-time day over from the world onto the screen in
// view 0: no longer played automatically, with its crowd, and the manager
// deciding for his own side. 0 when the game is not one of the day's
// running games.
int open_game_page(PAGE_MANAGER *manager, GAME *live);
