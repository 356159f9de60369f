// browser_view_links.cpp - the in-game browser as the browser panel's view:
// the members of BROWSER_VIEW_LINK and the outside openers, filled from the
// browser area below.
#include "panels/browser_panel/browser_view_links.h"

#include "browser/browser.h"
#include "browser/links/browser_outside.h"
#include "browser/browser_navigation.h"
#include "browser/widgets/browser_element_callback.h"
#include "browser/widgets/html_image.h"
#include "browser/widgets/html_link.h"
#include "browser/widgets/html_list_box.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/browser_panel/outside_links.h"
#include "panels/links/browser_view.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/page_link.h"

namespace {

WM_SCREEN_OBJECT *create_browser(int x, int y, int width, int height)
{
    // BROWSER takes two corners, not a corner and a size: x 10, y 20, width 300 and height 200
    // give the far corner 310, 220.
    return new BROWSER(x, y, x + width, y + height);
}

bool get_current_page(WM_SCREEN_OBJECT *view, FOLDER *folder, std::string *address)
{
    const auto *browser = dynamic_cast<const BROWSER *>(view);
    // The pointer cast yields null both for a null view and for a view of some other class, so
    // either one ends here, as does a browser without an address. Folder and address are left
    // untouched on false.
    if (!browser || browser->address.is_empty())
        return false;
    folder->assign(browser->folder);
    *address = browser->address.c_str();
    return true;
}

WM_GRID *page_grid(WM_SCREEN_OBJECT *view)
{
    const auto *browser = dynamic_cast<const BROWSER *>(view);
    return browser ? browser->page_grid() : nullptr;
}

// Tries the clickable element classes in turn and fills just the fields that class has. The caller
// must set up BROWSER_CLICK beforehand, because the other fields keep what they held, and on false
// nothing is written.
bool get_click(WM_SCREEN_OBJECT *source, BROWSER_CLICK *click)
{
    if (const auto *link = dynamic_cast<const HTML_LINK *>(source)) {
        click->data_command = link->data_command;
        click->id = link->data;
        click->address = link->address.c_str();
        return true;
    }
    if (const auto *image = dynamic_cast<const HTML_IMAGE *>(source)) {
        click->address = image->address.c_str();
        return true;
    }
    if (const auto *box = dynamic_cast<const HTML_LIST_BOX *>(source)) {
        click->list_template = box->address.c_str();
        click->chosen_value = static_cast<int32_t>(box->get_selected_value());
        return true;
    }
    return false;
}

// The cast runs first, so sort_active_browser_table is never called with null; a source that is no
// HTML_LINK gives false.
bool sort_table(WM_SCREEN_OBJECT *header_link)
{
    auto *link = dynamic_cast<HTML_LINK *>(header_link);
    return link && sort_active_browser_table(link);
}

// A page built, or a panel's new page in place (no page: it stays the
// game page of the current entry).
void add_to_main_history(WM_PAGE_BASE *page, WM_SCREEN_OBJECT *view)
{
    PAGE_LINK link;
    const auto *game_page = dynamic_cast<const PAGE_BASE *>(page);
    // The entry's identity comes from the first source that fits: the link a game page was visited
    // by, with its title and state bytes; else the bare page_id of the page; else, with no page at
    // all, the current history entry. With none of them the link goes on as constructed.
    if (const PAGE_LINK *visited = game_page ? game_page->visited_link() : nullptr) {
        link.page_id = visited->page_id;
        link.title = visited->title;
        link.set_bytes(visited->bytes(), visited->size());
    } else if (page) {
        link.page_id = page->page_id;
    } else if (const BROWSER_HISTORY_ENTRY *current = browser_navigation().main_history.get_history_entry()) {
        // Id, title and state bytes are taken over together, so an in-place page change records an
        // entry that leads back to the same game page.
        link.page_id = current->page_id;
        link.title = VOND_STRING(current->title.c_str());
        link.set_bytes(current->page_state.data(), static_cast<int32_t>(current->page_state.size()));
    }
    add_page_history_entry(link, dynamic_cast<const BROWSER *>(view), page);
}

bool open_local_file(const std::string &path) { return open_local_report_file(path); }
bool open_web_address(const std::string &address) { return open_outside_web_address(address); }

}   // namespace

// The functions above have internal linkage, so other files reach them only through the pointers
// set here. A new member of either link structure needs its own assignment before the matching
// install call.
void install_browser_view_links()
{
    BROWSER_VIEW_LINK view;
    view.create_browser = create_browser;
    view.get_current_page = get_current_page;
    view.page_grid = page_grid;
    view.get_click = get_click;
    view.sort_browser_table = sort_table;
    view.add_page_history_entry = add_to_main_history;
    install_browser_view_link(view);
    BROWSER_OUTSIDE_LINK outside;
    outside.open_local_file = open_local_file;
    outside.open_web_address = open_web_address;
    install_browser_outside_link(outside);
    browser_element_callback = BROWSER_PANEL::handle_callback;
}
