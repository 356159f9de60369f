// browser_navigation.cpp - the browser navigation state and the panel
// histories.
#include "panels/browser_panel/browser_navigation.h"

#include <cstring>

namespace {

// Holds the single navigation state that the browser panels share, together with the
// back-and-forward list each kind of panel keeps. A history is a vector plus an index: adding a
// page cuts off whatever lay ahead of the index, and stepping only moves the index. Page requests
// are just recorded here; a panel picks them up on a later frame.
BROWSER_NAVIGATION navigation;

bool same_page(const BROWSER_HISTORY_ENTRY &entry, const FOLDER &folder,
               const std::string &address)
{
    return entry.address == address && std::strcmp(entry.folder.path(), folder.path()) == 0;
}

}   // namespace

void NAVIGATION_HISTORY::add_browser_history_entry(const FOLDER &folder,
                                                   const std::string &address,
                                                   const WM_SCREEN_OBJECT *browser)
{
    // A page opened after going back replaces the forward branch: with 5 entries and current at 2,
    // entries 3 and 4 are dropped.
    if (current >= 0 && static_cast<size_t>(current) + 1 < entries.size())
        entries.resize(static_cast<size_t>(current) + 1);
    // Showing the last page again only hands the entry to the new view; its stored scroll stays.
    if (!entries.empty() && same_page(entries.back(), folder, address)) {
        entries.back().browser = browser;
    } else {
        if (entries.size() >= MAX_ENTRIES)
            entries.erase(entries.begin());
        BROWSER_HISTORY_ENTRY entry;
        entry.folder.assign(folder);
        entry.address = address;
        entry.browser = browser;
        entries.push_back(std::move(entry));
    }
    current = static_cast<int32_t>(entries.size()) - 1;
}

bool NAVIGATION_HISTORY::history_go_forward()
{
    // An empty history has current at -1, which must be caught before the cast to an unsigned
    // size.
    if (current < 0 || static_cast<size_t>(current) + 1 >= entries.size())
        return false;
    ++current;
    return true;
}

bool NAVIGATION_HISTORY::history_go_back()
{
    // Covers both the oldest entry (0) and the empty history (-1).
    if (current <= 0)
        return false;
    --current;
    return true;
}

void NAVIGATION_HISTORY::clear_navigation_history()
{
    entries.clear();
    current = -1;
}

const BROWSER_HISTORY_ENTRY *NAVIGATION_HISTORY::get_history_entry() const
{
    // The pointer leads into the vector, so it is good only until entries are next added or
    // cleared.
    return current >= 0 ? &entries[static_cast<size_t>(current)] : nullptr;
}

void NAVIGATION_HISTORY::store_browser_scroll(const WM_SCREEN_OBJECT *browser,
                                              int32_t scroll_position)
{
    // Entries whose view is gone hold null, so a null view would match them all and overwrite
    // their scroll.
    if (!browser)
        return;
    for (BROWSER_HISTORY_ENTRY &entry : entries)
        if (entry.browser == browser) {
            entry.scroll_position = scroll_position;
            // Unlinking the entry keeps a later view allocated at the same address from being
            // taken for this one.
            entry.browser = nullptr;
        }
}

NAVIGATION_HISTORY *BROWSER_NAVIGATION::history_of(BROWSER_PANEL_KIND kind)
{
    switch (kind) {
    case BROWSER_PANEL_KIND::HELP_DIALOG: return histories[0].get();
    case BROWSER_PANEL_KIND::GAME_SCREEN: return histories[1].get();
    case BROWSER_PANEL_KIND::RECAP_EDITOR: return histories[2].get();
    case BROWSER_PANEL_KIND::MAIN: break;
    }
    // The main kind has no slot here, so callers must expect null.
    return nullptr;
}

BROWSER_NAVIGATION &browser_navigation()
{
    return navigation;
}

void reset_browser_navigation()
{
    navigation.browser_target_folder = FOLDER();
    navigation.browser_target_address.clear();
    navigation.browser_restore_folder = FOLDER();
    navigation.browser_restore_address.clear();
    navigation.browser_reload_requested = false;
    navigation.browser_history_navigation = false;
    navigation.browser_pending_scroll_position = -1;
    navigation.browser_pending_id = -1;
    navigation.current_browser_panel = nullptr;
    navigation.last_panel_browser = nullptr;
    for (auto &history : navigation.histories)
        history.reset();
}

void request_browser_page(const FOLDER &folder, const std::string &address)
{
    navigation.browser_target_folder.assign(folder);
    navigation.browser_target_address = address;
    // A second request before the reload is served replaces the first.
    navigation.browser_reload_requested = true;
}
