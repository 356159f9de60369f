// browser_navigation.h - what the in-game browsers, their panels, the page
// base and the report links share: the page the next browser opens (the
// pending values its constructor reads), the reload request one frame
// raises and the next frame serves, the panel made last, and the four
// back-and-forward histories: the main page history and one per kind of
// panel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"

class BROWSER_PANEL;
class PAGE_LINK;
class WM_PAGE_BASE;
class WM_SCREEN_OBJECT;

// The longest page state an entry keeps.
constexpr size_t HISTORY_PAGE_STATE_LIMIT = 32768;

// One page seen: a browser page (folder and address, where it was scrolled
// to when its browser went away, -1 until then, and the id of the browser
// that showed it) and, in the main history, the game page around it.
struct BROWSER_HISTORY_ENTRY {
    FOLDER folder;
    std::string address;
    int32_t scroll_position = -1;
    bool has_browser = false;
    bool has_page_state = false;
    int32_t page_id = 0;
    std::string title;           // the game page's link title
    std::string page_state;      // the game page's link bytes
    std::string browser_title;   // the browser page's own title
    int32_t browser_id = -1;
    const WM_PAGE_BASE *page = nullptr;   // the game page that made it
};

// The pages of one history, oldest first, with the one shown.
class NAVIGATION_HISTORY {
public:
    static constexpr size_t MAX_ENTRIES = 100;

    // Drops the entries after the current one and appends the page unless
    // the last entry is the same file; the oldest goes past 100 entries.
    // The page appended (or the last one) becomes current.
    BROWSER_HISTORY_ENTRY *add_browser_history_entry(const FOLDER &folder, const std::string &address,
                                                     int32_t browser_id, const std::string &browser_title = "");
    // The same for a game page: an entry equal to the last in page id,
    // title, page state and full path adds nothing.
    BROWSER_HISTORY_ENTRY *add_page_entry(BROWSER_HISTORY_ENTRY entry);
    // One entry forward or back; false (nothing moved) at either end. With
    // skip, Back passes over player, coach and contract pages.
    bool history_go_forward();
    bool history_go_back(bool skip = false);
    void clear_navigation_history();
    // The current entry; null in an empty history.
    const BROWSER_HISTORY_ENTRY *get_history_entry() const;
    BROWSER_HISTORY_ENTRY *get_history_entry();
    // The scroll a browser had when it went away, into the first entry of
    // its id; false when none holds it.
    bool store_browser_scroll(int32_t browser_id, int32_t scroll_position);
    bool holds(const BROWSER_HISTORY_ENTRY *entry) const;
    // The newest entry the page made; null when none.
    BROWSER_HISTORY_ENTRY *entry_of_page(const WM_PAGE_BASE *page);

    int32_t current_index() const { return current; }
    size_t size() const { return entries.size(); }
    const BROWSER_HISTORY_ENTRY &entry(size_t index) const { return *entries[index]; }

private:
    BROWSER_HISTORY_ENTRY *append(BROWSER_HISTORY_ENTRY entry, bool same_as_last);

    // Each entry stays where it is: a game page keeps a pointer to its own.
    std::vector<std::unique_ptr<BROWSER_HISTORY_ENTRY>> entries;
    int32_t current = -1;
};

// The kinds of panel that keep their own history; a panel of none records
// its pages in the main page history.
enum class BROWSER_PANEL_KIND : uint8_t { MAIN, HELP_DIALOG, GAME_SCREEN, RECAP_EDITOR };

struct BROWSER_NAVIGATION {
    // The next browser's page: empty address, it opens nothing.
    FOLDER browser_target_folder;
    std::string browser_target_address;
    FOLDER browser_restore_folder;
    // Set by the page history before it rebuilds a page; a panel made while
    // it is not empty shows it instead of its own page.
    std::string browser_restore_address;
    bool browser_reload_requested = false;
    // The step through a history in progress: the reload or the page it
    // makes adds no new entry.
    bool browser_history_navigation = false;
    // The next browser's scroll (-1 none) and id (-1 a new one).
    int32_t browser_pending_scroll_position = -1;
    int32_t browser_pending_id = -1;
    // The id of the browser made last, for its creator's history entry.
    int32_t last_browser_id = -1;
    BROWSER_PANEL *current_browser_panel = nullptr;
    WM_SCREEN_OBJECT *last_panel_browser = nullptr;
    NAVIGATION_HISTORY main_history;
    // One per kind (help dialog, game screen, recap editor); null while no
    // panel of the kind exists.
    std::unique_ptr<NAVIGATION_HISTORY> histories[3];

    NAVIGATION_HISTORY *history_of(BROWSER_PANEL_KIND kind);
};

// The one instance.
BROWSER_NAVIGATION &browser_navigation();
// Everything back to its start (tests, and the shutdown's deleting of the
// four histories).
void reset_browser_navigation();

// Asks the current panel to show the page on its next frame, making a new
// history entry.
void request_browser_page(const FOLDER &folder, const std::string &address);

// The scroll of a browser going away, into the first entry of its id: the
// main history first, then the help, game and recap histories.
void store_browser_scroll_in_histories(int32_t browser_id, int32_t scroll_position);

// The main history's current game page into link (page id, title, then its
// bytes); false without a current entry.
bool restore_page_link_from_history(PAGE_LINK *link);
// A game page's state now, into its own entry of the main history; false
// when the entry is not one of it or holds no page state.
bool update_history_page_state(const PAGE_LINK &link, BROWSER_HISTORY_ENTRY *entry);
// A page's visit: the newest main history entry the page made takes the
// link's title and state.
void refresh_page_history_entry(WM_PAGE_BASE *page, const PAGE_LINK &link);
