// content_panels.h - the in-game browser and the message list the game page
// shows its box score, game log, report page and a player's messages in,
// reached through a table their owner fills. Without an entry the view
// shows its frame and buttons and an empty content area.
#pragma once

#include <cstdint>
#include <string>

class FOLDER;
class GAME_PAGE;
class PANEL_FRAME;
class PTRARRAY;
class WM_SCREEN_OBJECT;

struct GAME_PAGE_CONTENT_PANELS {
    // A browser panel on the file, sized width x height, added to parent;
    // null when it could not be made.
    WM_SCREEN_OBJECT *(*create_browser_panel)(const FOLDER &folder, const char *file_name,
                                              int width, int height,
                                              WM_SCREEN_OBJECT *parent) = nullptr;
    // The message list (type 2) of the messages, added to parent at
    // (x, y); its table's upper title is set to the title. Its rows are
    // filled at once, for the frame that shows it.
    WM_SCREEN_OBJECT *(*create_message_list_panel)(PTRARRAY *messages, int x, int y, int width,
                                                   int height, WM_SCREEN_OBJECT *parent,
                                                   int32_t selected_message, const char *title,
                                                   PANEL_FRAME *frame) = nullptr;
    // The report file of the game log (in the game-log folder) and of a
    // player's page (in the players' folder), its name given back; false
    // when it could not be written.
    bool (*make_game_log_page)(int32_t game_id, std::string *file_name) = nullptr;
    bool (*make_player_report_page)(int32_t player_id, std::string *file_name) = nullptr;
};

const GAME_PAGE_CONTENT_PANELS &game_page_content_panels();
void set_game_page_content_panels(const GAME_PAGE_CONTENT_PANELS &panels);
