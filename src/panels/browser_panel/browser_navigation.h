// browser_navigation.h - what the in-game browser's panels, the page base
// and the report links share: the page the next HTML view opens, the reload
// request one frame raises and the next frame serves, the panel made last,
// and the back-and-forward histories of the three kinds of panel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"

class BROWSER_PANEL;
class WM_SCREEN_OBJECT;

// One page a panel showed: where it lies, where it was scrolled to when its
// view went away (-1 until then), and the view that shows it (null once
// that view is gone).
struct BROWSER_HISTORY_ENTRY {
    FOLDER folder;
    std::string address;
    int32_t scroll_position = -1;
    const WM_SCREEN_OBJECT *browser = nullptr;
};

// The pages of one kind of panel, oldest first, with the one shown.
class NAVIGATION_HISTORY {
public:
    static constexpr size_t MAX_ENTRIES = 100;

    // Drops the entries after the current one and appends the page unless
    // the last entry is the same file; the oldest goes past 100 entries.
    // The page appended (or the last one) becomes current.
    void add_browser_history_entry(const FOLDER &folder, const std::string &address,
                                   const WM_SCREEN_OBJECT *browser);
    // One entry forward or back; false (nothing moved) at either end.
    bool history_go_forward();
    bool history_go_back();
    void clear_navigation_history();
    // The current entry; null in an empty history.
    const BROWSER_HISTORY_ENTRY *get_history_entry() const;
    // The scroll the view had when it went away, kept in its entries.
    void store_browser_scroll(const WM_SCREEN_OBJECT *browser, int32_t scroll_position);

    int32_t current_index() const { return current; }
    size_t size() const { return entries.size(); }
    const BROWSER_HISTORY_ENTRY &entry(size_t index) const { return entries[index]; }

private:
    std::vector<BROWSER_HISTORY_ENTRY> entries;
    int32_t current = -1;
};

// The kinds of panel that keep their own history; a panel of none records
// its pages in the main page history.
enum class BROWSER_PANEL_KIND : uint8_t { MAIN, HELP_DIALOG, GAME_SCREEN, RECAP_EDITOR };

struct BROWSER_NAVIGATION {
    FOLDER browser_target_folder;
    std::string browser_target_address;   // empty: the next view opens nothing
    FOLDER browser_restore_folder;
    // Set by the page history before it rebuilds a page; a panel made while
    // it is not empty shows it instead of its own page.
    std::string browser_restore_address;
    bool browser_reload_requested = false;
    // The reload comes from Back, Forward or the page history: no new entry.
    bool browser_history_navigation = false;
    int32_t browser_pending_scroll_position = -1;
    int32_t browser_pending_id = -1;
    BROWSER_PANEL *current_browser_panel = nullptr;
    WM_SCREEN_OBJECT *last_panel_browser = nullptr;
    // One per kind (help dialog, game screen, recap editor); null while no
    // panel of the kind exists.
    std::unique_ptr<NAVIGATION_HISTORY> histories[3];

    NAVIGATION_HISTORY *history_of(BROWSER_PANEL_KIND kind);
};

// The one instance.
BROWSER_NAVIGATION &browser_navigation();
// Everything back to its start (tests).
void reset_browser_navigation();

// Asks the current panel to show the page on its next frame, making a new
// history entry.
void request_browser_page(const FOLDER &folder, const std::string &address);
