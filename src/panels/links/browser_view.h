// browser_view.h - what the browser panel asks of the in-game browser's HTML
// view, installed by the browser when it exists. Without it a panel has no
// view: it shows its frame and buttons over an empty area, and its clicks
// and keys do nothing.
#pragma once

#include <cstdint>
#include <string>

class FOLDER;
class WM_GRID;
class WM_PAGE_BASE;
class WM_SCREEN_OBJECT;

// What a clicked element of the view holds: a link's data command, id and
// address; a linked image's address; a list box's link template and the
// value of the item chosen.
struct BROWSER_CLICK {
    int32_t data_command = 0;
    int32_t id = 0;
    std::string address;
    std::string list_template;
    int32_t chosen_value = 0;
};

struct BROWSER_VIEW_LINK {
    // Makes the view at (x, y) sized width x height on
    // browser_navigation()'s target page, taking its pending id and scroll
    // (the caller resets the id); null when none could be made.
    WM_SCREEN_OBJECT *(*create_browser)(int x, int y, int width, int height) = nullptr;
    // The page the view shows; false when it shows none.
    bool (*get_current_page)(WM_SCREEN_OBJECT *browser, FOLDER *folder,
                             std::string *address) = nullptr;
    // The laid-out page's grid, which the keys scroll; null before layout.
    WM_GRID *(*page_grid)(WM_SCREEN_OBJECT *browser) = nullptr;
    // The data of a clicked link, linked image or list box; false when the
    // source is none of them.
    bool (*get_click)(WM_SCREEN_OBJECT *source, BROWSER_CLICK *click) = nullptr;
    // Sorts the table of the first live view by the clicked header link;
    // false when no view lives.
    bool (*sort_browser_table)(WM_SCREEN_OBJECT *header_link) = nullptr;
    // Records a page (with the view it shows, or none) in the main page
    // history.
    void (*add_page_history_entry)(WM_PAGE_BASE *page, WM_SCREEN_OBJECT *browser) = nullptr;
};

// Replaces the whole table (tests install scripted views).
void install_browser_view_link(const BROWSER_VIEW_LINK &link);
const BROWSER_VIEW_LINK &browser_view_link();
