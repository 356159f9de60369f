// html_link.h - HTML_LINK, a link or sortable table header of a browser page.
#pragma once

#include <cstdint>

#include "platform/folder.h"
#include "platform/vond_string.h"
#include "ui/toolkit/button.h"

class HTML_ELEMENT_NODE;

// What a click on a link asks of browser_element_callback.
constexpr int32_t HTML_LINK_OPEN_ADDRESS = 23, HTML_LINK_TEAM_PAGE = 25,
                  HTML_LINK_PLAYER_PAGE = 26, HTML_LINK_SORT_TABLE = 27,
                  HTML_LINK_COACH_PAGE = 53;

class HTML_LINK : public WM_BUTTON {
public:
    // At (0, 0), sized to the caption; the layout sets the callback, the
    // click mode and what the link does.
    HTML_LINK(const WM_STYLE_SET *style, const char *caption);

    void resize(int /*new_width*/, int /*new_height*/, bool /*children_too*/) override {}

    FOLDER folder;
    VOND_STRING address;
    HTML_ELEMENT_NODE *node = nullptr;   // the element it stands for
    int32_t line_x = 0, line_y = 0;
    int32_t page_x = 0, page_y = 0;
    uint8_t attached = 0;    // owned by the page script once set
    int32_t data = 0;        // the player, team or coach id
    int32_t data_command = 0;
    int16_t sort_kind = 0;   // 0 to 6
};
