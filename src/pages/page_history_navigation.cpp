// page_history_navigation.cpp - the main page history's Back and Forward.
#include "pages/page_history_navigation.h"

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "browser/browser_navigation.h"
#include "pages/page_factory.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/program_log.h"

namespace {

// The browser the step rebuilds takes its entry's id and scroll.
void set_pending_browser(const BROWSER_HISTORY_ENTRY &entry)
{
    BROWSER_NAVIGATION &navigation = browser_navigation();
    navigation.browser_pending_id = entry.browser_id;
    navigation.browser_pending_scroll_position = entry.scroll_position;
}

// Shows an entry without making its page again. With a panel on screen it only leaves the target
// and a reload request in the shared navigation state; without one it opens a browser page through
// the global command.
int show_browser_entry_on_screen(const BROWSER_HISTORY_ENTRY &entry)
{
    BROWSER_NAVIGATION &navigation = browser_navigation();
    set_pending_browser(entry);
    navigation.browser_history_navigation = true;
    if (navigation.current_browser_panel) {
        navigation.browser_target_folder.assign(entry.folder);
        navigation.browser_target_address = entry.address;
        navigation.browser_reload_requested = true;
        return PMC_NOTHING;
    }
    if (!global_command_link.open_browser_page) {
        // Nothing will load, so the flag raised above must not stay up for a later, unrelated
        // load.
        navigation.browser_history_navigation = false;
        return PMC_NOTHING;
    }
    return global_command_link.open_browser_page(entry.folder, entry.address.c_str());
}

// The two commands differ only in the skip argument; the screen object and value they are called
// with play no part.
int go_back(WM_SCREEN_OBJECT *, intptr_t) { return navigate_page_history(true, true); }
int go_back_one_step(WM_SCREEN_OBJECT *, intptr_t) { return navigate_page_history(true, false); }

}   // namespace

int navigate_page_history(bool back, bool skip)
{
    BROWSER_NAVIGATION &navigation = browser_navigation();
    NAVIGATION_HISTORY &history = navigation.main_history;
    // The history moves its own position here. At either end the step fails and returns before the
    // navigation state is touched. skip has no effect when going forward.
    if (!(back ? history.history_go_back(skip) : history.history_go_forward()))
        return PMC_NOTHING;
    const BROWSER_HISTORY_ENTRY &entry = *history.get_history_entry();
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    const WM_PAGE_BASE *shown = manager ? current_page(manager) : nullptr;
    // The entry is of the page on screen: its own page object, or (a
    // panel's page opened in place) a page of the same id.
    const bool same_page = entry.has_page_state && (shown ? shown->page_id : 0) == entry.page_id
                           && (!entry.page || entry.page == shown);
    // No new page is needed when the entry has only a browser, or when its page is already shown.
    // An entry with page state for id 12 while page 5 is on screen is not the same page, so it
    // goes on to be built from its link.
    if (entry.has_browser && (!entry.has_page_state || same_page))
        return show_browser_entry_on_screen(entry);
    if (!manager)
        return PMC_NOTHING;
    // Stored before the page is made, so that its browser finds the folder, address, id and scroll
    // position waiting.
    if (entry.has_browser) {
        navigation.browser_restore_folder.assign(entry.folder);
        navigation.browser_restore_address = entry.address;
        set_pending_browser(entry);
    }
    PAGE_LINK link;
    restore_page_link_from_history(&link);
    navigation.browser_history_navigation = true;
    WM_PAGE_BASE *page = create_page_from_link(manager, link);
    if (!page) {
        // Withdraws the flag and the address that were meant for the page that could not be made.
        navigation.browser_history_navigation = false;
        navigation.browser_restore_address.clear();
        error_msgbox("The page of this history entry could not be made again.");
        return PMC_NOTHING;
    }
    // Until this call the new page belongs to this function, as create_page_from_link hands it
    // over.
    page->install(1);
    return PMC_INSTALL_PAGES;
}

void install_page_history_commands()
{
    global_command_link.go_back = go_back;
    global_command_link.go_back_one_step = go_back_one_step;
}
