// top_bar_menus.h - the top bar's menus beyond "Game" and the frame's own
// "League" entries: the league's pages on their tabs, the manager's own
// pages (his home, options, mailbox, team, history, statistics and the
// jobs open to him), the auto-play targets (his next game among them), the
// play-next-game command, today in real time, the help request, the mail
// count under the menus and the bottom bar's buttons with the news button.
#pragma once

#include <string>

// Adds the entries to the top bar's command table (install_frame_commands).
void install_top_bar_menus();
// The score ticker's line of the top bar (TOP_BAR_LINK::score_ticker_text).
std::string score_ticker_text();
