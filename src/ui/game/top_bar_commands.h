// top_bar_commands.h - the top bar's command table: the entries of its menus
// "Game" and "League", each with its caption, command number, enabling test
// and action, filled by the pages area at start-up; and the few calls the
// bar makes into the areas above it (the date, the search).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class WM_SCREEN_OBJECT;

// The menus in the bar's order (a menu without entries is not shown), then
// the buttons under the menus (the mail count) and those of the bottom bar
// (the news button among them).
enum class TOP_BAR_MENU { GAME, LEAGUE, MANAGER, AUTO_PLAY, TOP_BAR_BUTTONS, BOTTOM_BAR };

struct TOP_BAR_COMMAND {
    TOP_BAR_MENU menu = TOP_BAR_MENU::GAME;
    const char *caption = "";
    int32_t command = 0;
    // Null: enabled whenever there is an action.
    bool (*is_enabled)() = nullptr;
    // Returns a page manager code. Null: the entry shows greyed, since the
    // page or dialog it opens is not part of the program yet.
    int (*action)() = nullptr;
    bool separator_before = false;
    // A caption made when the bar is built (a count, the next game's date);
    // null: caption. A menu leaves out an entry whose made caption is empty.
    std::string (*caption_text)() = nullptr;
    // The caption of the sub-menu the entry sits in, opened by pointing at
    // it; entries with the same caption share it, placed where the first
    // of them would be (with its separator). Null: the menu itself.
    const char *submenu = nullptr;
};

// The caption the bar shows for the entry now.
std::string shown_top_bar_caption(const TOP_BAR_COMMAND &entry);
// Whether some entry belongs to the menu.
bool has_top_bar_entries(TOP_BAR_MENU menu);

// An entry with a command already in the table replaces it in place;
// another joins the end of its menu.
void add_top_bar_command(const TOP_BAR_COMMAND &entry);
void clear_top_bar_commands();
const std::vector<TOP_BAR_COMMAND> &top_bar_commands();
const TOP_BAR_COMMAND *find_top_bar_command(int32_t command);
bool is_top_bar_command_enabled(const TOP_BAR_COMMAND &entry);
// The entry's action when it is enabled at the moment of the call (the test
// runs again, so a menu built earlier cannot run a command gone stale);
// PMC_NOTHING otherwise.
int run_top_bar_command(int32_t command);

struct TOP_BAR_LINK {
    // The game's date as the bar shows it; "" without a loaded game.
    std::string (*date_text)() = nullptr;
    // Opens the results of a search for the trimmed, non-empty text; a page
    // manager code.
    int (*open_search)(const char *text) = nullptr;
    // Opens the manager selection (the start screen's request in an
    // online league).
    void (*open_select_manager)() = nullptr;
    // The answers of the dialogs the menus opened, which come back to the
    // top bar's page; a page manager code.
    int (*reply_to_dialog)(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) = nullptr;
    // Back (-1) and Forward (1) through the game's page history: whether a
    // step is there, and the step itself (a page manager code). Without
    // them the bars step the content area's own history.
    bool (*can_step_history)(int direction) = nullptr;
    int (*step_history)(int direction) = nullptr;
    // The score ticker's line: the manager's game of the day, live or
    // final, and the score updates of his league; "" for none.
    std::string (*score_ticker_text)() = nullptr;
};
void install_top_bar_link(const TOP_BAR_LINK &link);
const TOP_BAR_LINK &top_bar_link();
