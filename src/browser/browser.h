// browser.h - BROWSER, the in-game browser: a screen object showing one
// local page, parsed and laid out into one page widget over a scrolling
// grid. It is never reloaded: to show another page its owner deletes it and
// makes a new one, whose constructor reads the pending values of
// browser_navigation() (target folder and address, pending id and scroll)
// and opens the page at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "browser/html/html_style.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "ui/toolkit/screen_object.h"

class BROWSER_PAGE_SCRIPT;
class HTML_ELEMENT_NODE;
class HTML_LINK;
class HTML_PARSER;
class WM_GRID;

class BROWSER : public WM_SCREEN_OBJECT {
public:
    // An owner for a parser alone: no area, opens nothing, not listed.
    BROWSER();
    // The browser over the area (edges inclusive of left and top) on the
    // pending page; listed in browser_list until deleted.
    BROWSER(int left, int top, int right, int bottom);
    // Keeps the grid's scroll in the history entry of this browser's id,
    // then deletes the element tree before the page widget.
    ~BROWSER() override;
    BROWSER(const BROWSER &) = delete;
    BROWSER &operator=(const BROWSER &) = delete;

    int monitor() override;
    // The whole area in the page's background first: a page without a
    // scroll bar leaves no earlier page's bar showing beside it.
    void draw() override;

    // Opens the address: true when a page was parsed and laid out; false
    // when it went to another program or could not be read.
    bool open_address();

    // A new empty rule: in html_style_list when global (a linked sheet),
    // else in the page's own rules (its style elements).
    HTML_STYLE *add_style_rule(bool global);
    VOND_STRING get_page_title() const { return VOND_STRING(page_title.c_str()); }

    WM_GRID *page_grid() const { return grid; }
    BROWSER_PAGE_SCRIPT *get_page_script() const { return page_script; }
    HTML_ELEMENT_NODE *get_body() const { return body; }
    int32_t get_browser_id() const { return browser_id; }
    bool is_tall() const { return tall; }
    int32_t get_body_height() const { return body_height; }

    FOLDER folder;             // of the page
    VOND_STRING address;       // the page's file name in the folder
    int16_t content_width = 0;   // the body's width: the area less the scroll bar
    std::string page_title;    // set when the page's title element closes
    HTML_STYLE_RULES page_style_rules;

private:
    bool parse_page();
    bool layout_page();
    void show_too_big_page_outside();

    int16_t left_edge = 0, right_edge = 0, top_edge = 0, bottom_edge = 0;
    int16_t view_height = 0;
    int32_t body_height = 0;
    int32_t initial_scroll = -1;
    int32_t browser_id = -1;
    bool tall = false;
    std::unique_ptr<HTML_PARSER> parser;
    HTML_ELEMENT_NODE *html = nullptr, *head = nullptr, *style = nullptr, *body = nullptr;
    WM_GRID *grid = nullptr;                    // a child
    BROWSER_PAGE_SCRIPT *page_script = nullptr;   // a child, over the grid
};

// The live browsers, oldest first.
extern std::vector<BROWSER *> browser_list;
// The last live browser; null when none lives.
BROWSER *get_active_browser();

// The folder and address of the last page a browser opened; the address is
// empty until one did.
extern FOLDER last_browser_folder;
extern std::string last_browser_address;

// Sorts the table of the header link's page and places the moved rows on
// screen; false when no browser lives or the link stands in no table.
bool sort_active_browser_table(HTML_LINK *header_link);

class PAGE_LINK;
class WM_PAGE_BASE;
struct BROWSER_HISTORY_ENTRY;

// A game page (its link, the browser its panel shows or null, the page or
// null) into the main history; the entry now current.
BROWSER_HISTORY_ENTRY *add_page_history_entry(const PAGE_LINK &link, const BROWSER *browser,
                                              const WM_PAGE_BASE *page);
