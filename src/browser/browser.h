// browser.h - BROWSER, the in-game browser showing one local page. Here:
// what its HTML parser and style-sheet reader use of it.
#pragma once

#include <cstdint>
#include <string>

#include "browser/html/html_style.h"
#include "platform/folder.h"
#include "platform/vond_string.h"

class BROWSER {
public:
    BROWSER();
    ~BROWSER();
    BROWSER(const BROWSER &) = delete;
    BROWSER &operator=(const BROWSER &) = delete;

    // A new empty rule: in html_style_list when global (a linked sheet),
    // else in the page's own rules (its style elements).
    HTML_STYLE *add_style_rule(bool global);
    VOND_STRING get_page_title() const { return VOND_STRING(page_title.c_str()); }

    FOLDER folder;             // of the page
    VOND_STRING address;       // the page's file name in the folder
    int16_t content_width = 0;   // the body's width
    std::string page_title;    // set when the page's title element closes
    HTML_STYLE_RULES page_style_rules;
};
