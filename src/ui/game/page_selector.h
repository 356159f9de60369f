// page_selector.h - PAGE_SELECTOR, the bar that pages through a long list:
// first, back, the page shown, next and last, right-aligned on an edge.
#pragma once

#include <cstdint>

#include "ui/toolkit/screen_object.h"

class WM_BUTTON;
class WM_SCRIPT;

class PAGE_SELECTOR : public WM_SCREEN_OBJECT {
public:
    // The bar's right edge stands at right_edge, its top at 0; the owner adds
    // it as a child with the relative flag. After the user turns a page the
    // owner callback runs with (selector, user data, new page).
    PAGE_SELECTOR(int right_edge, int current_page, int page_count, WM_CALLBACK owner_callback,
                  intptr_t user_data);

    // Kept within 1..page count; shown as "%d"; the buttons that lead
    // nowhere are disabled.
    void set_current_page(int page);
    // At least 1; the current page is kept within it.
    void set_page_count(int count);
    uint16_t get_current_page() const { return current_page; }
    uint16_t get_page_count() const { return page_count; }

private:
    static int button_clicked(WM_SCREEN_OBJECT *source, intptr_t selector, intptr_t step);
    int turn_to(int page);
    void show_state();

    uint16_t current_page = 1;
    uint16_t page_count = 1;
    WM_BUTTON *buttons[4] = {};
    WM_SCRIPT *page_field = nullptr;
};
