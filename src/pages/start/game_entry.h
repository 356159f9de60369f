// game_entry.h - the way into a loaded game: the start screen gives way to
// the game's areas and the game's first page is made by the page factory.
// Every entry (the start screen's commands, a new game's Start Game) goes
// through here.
#pragma once

#include <cstdint>

class PAGE_MANAGER;
class WM_PAGE_BASE;

// The start screen's area hidden, the bars and the content area shown.
void leave_start_screen(PAGE_MANAGER *manager);
// The page of page_id from the page factory, else the database page; null
// when neither is registered.
WM_PAGE_BASE *make_game_first_page(PAGE_MANAGER *manager, int32_t page_id);
// Installs the game's first page in its area, both bars rebuilt; keep as
// for WM_PAGE_BASE::install. The code that switches to it, or nothing
// without a page.
int show_game_first_page(PAGE_MANAGER *manager, WM_PAGE_BASE *page, uint8_t keep);
// Enters the loaded game: the start screen left, every page marked for
// re-creation, then the starting link's page, else the home page of
// manager 1, else the database page. A starting link that makes no page is
// logged and passed over.
int enter_game(PAGE_MANAGER *manager);
// The same, with the dialogs that close by themselves closed first.
int enter_game_after_dialog(PAGE_MANAGER *manager);
// Enters a game whose managers were just set up: as enter_game, but always
// on the home page of manager 1 (else the database page).
int enter_set_up_game(PAGE_MANAGER *manager);
