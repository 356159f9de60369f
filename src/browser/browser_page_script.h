// browser_page_script.h - BROWSER_PAGE_SCRIPT, the widget carrying a whole
// laid-out page. Screen objects hold 16-bit places and sizes, and a long
// list page is taller than 32,767 pixels: the script covers only the view
// and places every widget from its 32-bit page position less the rows
// scrolled out above, parking the ones far outside the view.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/toolkit/script.h"

class BROWSER_PAGE_SCRIPT : public WM_SCRIPT {
public:
    // Over the view at (left, top), view_width x view_height, for a page of
    // page_height pixels.
    BROWSER_PAGE_SCRIPT(const WM_STYLE_SET *style, int left, int top, int view_width, int view_height,
                        int32_t page_height);

    // A page widget (text run, link, picture, list box) is placed from its
    // page position; any other child keeps its place relative to the page.
    void add_child(WM_SCREEN_OBJECT *child, bool relative) override;
    void remove_child(WM_SCREEN_OBJECT *child, bool delete_it, bool relative) override;
    void move_to(int new_x, int new_y) override;
    void resize(int /*new_width*/, int /*new_height*/, bool /*children_too*/) override {}
    // Its children draw inside the view only, over the page's background:
    // the view is filled whole, so no earlier scroll shows through.
    void render() override;
    void draw() override;

    // The page shown from scrolled pixels below its top.
    void scroll_page_to(int32_t scrolled);
    // Every widget again from its page position (after a sort moved rows).
    void place_widgets();
    int32_t page_height() const { return page_pixels; }
    // The body's background; white when the page gives none.
    static constexpr uint32_t BLANK_PAGE = 0xFFFFFFFF;
    uint32_t background = BLANK_PAGE;
    int32_t scrolled() const { return scrolled_pixels; }

private:
    struct PLACED {
        WM_SCREEN_OBJECT *widget;
        const int32_t *page_x, *page_y;
    };
    void place(const PLACED &placed);

    std::vector<PLACED> widgets;
    int32_t page_pixels = 0, scrolled_pixels = 0;
};
