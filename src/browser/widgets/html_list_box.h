// html_list_box.h - HTML_LIST_BOX, a select element of a browser page.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"
#include "ui/toolkit/menu.h"

class HTML_ELEMENT_NODE;

class HTML_LIST_BOX : public WM_LIST_BOX {
public:
    // Reports a choice to browser_element_callback with the select node and
    // HTML_LIST_BOX_CHOSEN; the layout sizes and fills it.
    explicit HTML_LIST_BOX(HTML_ELEMENT_NODE *select_node);

    void resize(int /*new_width*/, int /*new_height*/, bool /*children_too*/) override {}

    int32_t line_x = 0, line_y = 0;
    int32_t page_x = 0, page_y = 0;
    uint8_t attached = 0;   // owned by the page script once set
    VOND_STRING address;    // the select's change address
};
