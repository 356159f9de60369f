// shortlist_pages.h - the player shortlist across page changes: tags stay
// while the user opens a player's page or moves through the history, and
// go with every other new page.
#pragma once

#include <cstdint>

// The game UI's page_creating hook: empties the loaded league's shortlist
// unless the page is the player page or page_history_navigation is set,
// then clears that flag.
void keep_or_clear_shortlist(int32_t page_id);
