// top_bar_menus.h - the top bar's menus beyond "Game" and the frame's own
// "League" entries: the league's pages on their tabs, the manager's own
// pages (his home, options, mailbox, team, history, statistics and the
// jobs open to him), the auto-play targets and the help request.
#pragma once

// Adds the entries to the top bar's command table (install_frame_commands).
void install_top_bar_menus();
