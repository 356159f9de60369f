// fixed_size_script.h - FIXED_SIZE_WM_SCRIPT, a label that keeps its size
// when its area is resized, and a text run of the in-game browser's pages.
#pragma once

#include <cstdint>

#include "ui/toolkit/script.h"

// The browser's layout sizes it through WM_SCRIPT::resize itself; a resize
// asked of it (by a container, or after its text changed) is ignored.
class FIXED_SIZE_WM_SCRIPT : public WM_SCRIPT {
public:
    using WM_SCRIPT::WM_SCRIPT;
    // A text run at (0, 0), sized to its text.
    FIXED_SIZE_WM_SCRIPT(const WM_STYLE_SET *style, const char *text)
        : WM_SCRIPT(style, 0, 0, -1, -1, text)
    {
    }

    void resize(int /*new_width*/, int /*new_height*/, bool /*children_too*/) override {}
    // A longer text does not widen it either.
    void set_text(const char *new_text, bool /*grow*/ = false) override
    {
        WM_SCRIPT::set_text(new_text, false);
    }

    // Where the layout put it: inside its element's current line, and on
    // the page. attached: handed to the page script, which now owns it.
    int32_t line_x = 0, line_y = 0;
    int32_t page_x = 0, page_y = 0;
    uint8_t attached = 0;
};
