// browser_navigation.cpp - the browser navigation state and the four
// histories.
#include "browser/browser_navigation.h"

#include <algorithm>

#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"

namespace {

BROWSER_NAVIGATION navigation;

// The folder joined with the address; empty without an address.
std::string full_path(const BROWSER_HISTORY_ENTRY &entry)
{
    return entry.address.empty() ? std::string() : entry.folder.native_path(entry.address.c_str());
}

bool passed_over_by_skip(int32_t page_id)
{
    return page_id == PLAYER_PAGE_ID || page_id == COACH_PAGE_ID || page_id == PLAYER_CONTRACT_PAGE_ID;
}

}   // namespace

BROWSER_HISTORY_ENTRY *NAVIGATION_HISTORY::append(BROWSER_HISTORY_ENTRY entry, bool same_as_last)
{
    if (!same_as_last) {
        if (entries.size() >= MAX_ENTRIES)
            entries.erase(entries.begin());
        entries.push_back(std::make_unique<BROWSER_HISTORY_ENTRY>(std::move(entry)));
    }
    current = static_cast<int32_t>(entries.size()) - 1;
    return entries.back().get();
}

BROWSER_HISTORY_ENTRY *NAVIGATION_HISTORY::add_browser_history_entry(const FOLDER &folder,
                                                                     const std::string &address,
                                                                     int32_t browser_id,
                                                                     const std::string &browser_title)
{
    if (current >= 0 && static_cast<size_t>(current) + 1 < entries.size())
        entries.resize(static_cast<size_t>(current) + 1);
    BROWSER_HISTORY_ENTRY entry;
    entry.folder.assign(folder);
    entry.address = address;
    entry.has_browser = true;
    entry.browser_id = browser_id;
    entry.browser_title = browser_title;
    const bool same = !entries.empty() && full_path(*entries.back()) == full_path(entry);
    if (same)
        entries.back()->browser_id = browser_id;   // the view now showing it
    return append(std::move(entry), same);
}

BROWSER_HISTORY_ENTRY *NAVIGATION_HISTORY::add_page_entry(BROWSER_HISTORY_ENTRY entry)
{
    if (current >= 0 && static_cast<size_t>(current) + 1 < entries.size())
        entries.resize(static_cast<size_t>(current) + 1);
    entry.has_page_state = true;
    if (entry.page_state.size() > HISTORY_PAGE_STATE_LIMIT)
        entry.page_state.resize(HISTORY_PAGE_STATE_LIMIT);
    bool same = false;
    if (!entries.empty()) {
        const BROWSER_HISTORY_ENTRY &last = *entries.back();
        same = last.page_id == entry.page_id && last.title == entry.title && last.page_state == entry.page_state
               && full_path(last) == full_path(entry);
    }
    return append(std::move(entry), same);
}

bool NAVIGATION_HISTORY::history_go_forward()
{
    if (current < 0 || static_cast<size_t>(current) + 1 >= entries.size())
        return false;
    ++current;
    return true;
}

bool NAVIGATION_HISTORY::history_go_back(bool skip)
{
    if (current <= 0)
        return false;
    --current;
    while (skip && current > 0 && passed_over_by_skip(entries[static_cast<size_t>(current)]->page_id))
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
    return current >= 0 ? entries[static_cast<size_t>(current)].get() : nullptr;
}

BROWSER_HISTORY_ENTRY *NAVIGATION_HISTORY::get_history_entry()
{
    return current >= 0 ? entries[static_cast<size_t>(current)].get() : nullptr;
}

bool NAVIGATION_HISTORY::store_browser_scroll(int32_t browser_id, int32_t scroll_position)
{
    if (browser_id < 0)
        return false;
    for (const auto &entry : entries)
        if (entry->has_browser && entry->browser_id == browser_id) {
            entry->scroll_position = scroll_position;
            return true;
        }
    return false;
}

bool NAVIGATION_HISTORY::holds(const BROWSER_HISTORY_ENTRY *entry) const
{
    return std::any_of(entries.begin(), entries.end(), [entry](const auto &held) { return held.get() == entry; });
}

BROWSER_HISTORY_ENTRY *NAVIGATION_HISTORY::entry_of_page(const WM_PAGE_BASE *page)
{
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (page && (*entry)->page == page)
            return entry->get();
    return nullptr;
}

NAVIGATION_HISTORY *BROWSER_NAVIGATION::history_of(BROWSER_PANEL_KIND kind)
{
    switch (kind) {
    case BROWSER_PANEL_KIND::HELP_DIALOG: return histories[0].get();
    case BROWSER_PANEL_KIND::GAME_SCREEN: return histories[1].get();
    case BROWSER_PANEL_KIND::RECAP_EDITOR: return histories[2].get();
    case BROWSER_PANEL_KIND::MAIN: break;
    }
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
    navigation.last_browser_id = -1;
    navigation.current_browser_panel = nullptr;
    navigation.last_panel_browser = nullptr;
    navigation.main_history.clear_navigation_history();
    for (auto &history : navigation.histories)
        history.reset();
}

void request_browser_page(const FOLDER &folder, const std::string &address)
{
    navigation.browser_target_folder.assign(folder);
    navigation.browser_target_address = address;
    navigation.browser_reload_requested = true;
}

void store_browser_scroll_in_histories(int32_t browser_id, int32_t scroll_position)
{
    if (navigation.main_history.store_browser_scroll(browser_id, scroll_position))
        return;
    for (auto &history : navigation.histories)
        if (history && history->store_browser_scroll(browser_id, scroll_position))
            return;
}

bool restore_page_link_from_history(PAGE_LINK *link)
{
    const BROWSER_HISTORY_ENTRY *entry = navigation.main_history.get_history_entry();
    if (!link || !entry)
        return false;
    link->page_id = entry->page_id;
    link->title = VOND_STRING(entry->title.c_str());
    link->set_bytes(entry->page_state.data(), static_cast<int32_t>(entry->page_state.size()));
    return true;
}

bool update_history_page_state(const PAGE_LINK &link, BROWSER_HISTORY_ENTRY *entry)
{
    if (!navigation.main_history.holds(entry) || !entry->has_page_state)
        return false;
    const size_t size = std::min(static_cast<size_t>(link.size()), HISTORY_PAGE_STATE_LIMIT);
    entry->page_state.assign(reinterpret_cast<const char *>(link.bytes()), size);
    return true;
}

void refresh_page_history_entry(WM_PAGE_BASE *page, const PAGE_LINK &link)
{
    BROWSER_HISTORY_ENTRY *entry = navigation.main_history.entry_of_page(page);
    if (entry && update_history_page_state(link, entry))
        entry->title = link.title.c_str();
}
