// page_history_navigation.h - Back and Forward through the main page
// history: the frame areas' buttons and the global commands -1027 and
// -1001 step it and show the entry stepped to.
#pragma once

// Steps the main history (back, with skip passing over player, coach and
// contract pages; or forward) and shows the entry: the browser panel on
// screen reloads in place when the entry is its page's, a browser page
// shows a browser entry of no other page, and any other game page is made
// again from its link with its browser page restored. 10 (install the
// pages) when a page was made, else 0; 0 and nothing changed at either end.
int navigate_page_history(bool back, bool skip);

// -1027 (Back, skipping) and -1001 (one step back).
void install_page_history_commands();
