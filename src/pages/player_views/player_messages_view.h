// player_messages_view.h - the messages that name the page's player: the
// list in the upper half of the frame's holder, the chosen message below.
#pragma once

class GAME_PAGE;
class PANEL_FRAME;
class PTRARRAY;
class WM_SCREEN_OBJECT;

#include <cstdint>

// The list's bottom edge in a holder that high: half the holder less the
// title, in whole rows of 20 (603 gives 260); the message starts 2 below.
int message_list_bottom(int holder_height);

// Replaces the page's message panel by one of its selected message; none
// for an id that names no message.
void show_player_message(GAME_PAGE *page);

// The league-messages list of the messages in parent from (0, 0), width
// wide and down to height, its table titled, for the frame that shows it.
WM_SCREEN_OBJECT *make_player_message_list(PTRARRAY *messages, int x, int y, int width, int height,
                                           WM_SCREEN_OBJECT *parent, int32_t selected_message, const char *title,
                                           PANEL_FRAME *frame);
