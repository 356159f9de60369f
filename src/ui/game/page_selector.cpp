// page_selector.cpp - the page bar: four buttons round the page shown.
#include "ui/game/page_selector.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"

namespace {

// Lays out four buttons round a page number field and keeps the current page within 1 and the page
// count. A click passes its button's step to button_clicked, which works out a target for turn_to;
// that clamps it, refreshes the bar and tells the owner only if the page moved. Calls from the
// program to set_current_page or set_page_count take the same clamp and refresh but never run the
// callback. The step values double as indexes into the buttons array.
enum STEP : intptr_t { STEP_FIRST, STEP_BACK, STEP_NEXT, STEP_LAST };

}   // namespace

PAGE_SELECTOR::PAGE_SELECTOR(int right_edge, int initial_page, int initial_count,
                             WM_CALLBACK callback, intptr_t data)
    : WM_SCREEN_OBJECT(true, callback, data)
{
    const int bar_height = style_constant_or("PAGE_SELECTOR_HEIGHT", 22);
    const int button_width = style_constant_or("PAGE_SELECTOR_BUTTON_WIDTH", 24);
    const int field_width = style_constant_or("PAGE_SELECTOR_PAGE_WIDTH", 48);
    width = static_cast<int16_t>(4 * button_width + field_width);
    height = static_cast<int16_t>(bar_height);
    // The right edge is inclusive, hence the + 1: with the fallback sizes the bar is 4 * 24 + 48 =
    // 144 wide, so a right_edge of 799 puts x at 656.
    x = static_cast<int16_t>(right_edge - width + 1);
    y = 0;
    const WM_STYLE_SET *button_style = get_style_set(nullptr, "PAGE_SELECTOR_BUTTON");
    const char *captions[4] = {"<<", "<", ">", ">>"};
    int left = x;
    for (int i = 0; i < 4; ++i) {
        if (i == 2) {
            page_field = new WM_SCRIPT(get_style_set(nullptr, "PAGE_SELECTOR_PAGE"), left, y,
                                       left + field_width - 1, y + bar_height - 1, "1");
            add_child(page_field, false);
            left += field_width;
        }
        buttons[i] = new WM_BUTTON(reinterpret_cast<intptr_t>(this), button_clicked, left, y,
                                   left + button_width - 1, y + bar_height - 1, button_style,
                                   captions[i], nullptr, i);
        add_child(buttons[i], false);
        left += button_width;
    }
    // The count has to be set before the page, which is clamped against it, and both come after
    // the loop because show_state uses the field and all four buttons.
    page_count = static_cast<uint16_t>(std::clamp(initial_count, 1, 0xFFFF));
    set_current_page(initial_page);
}

void PAGE_SELECTOR::set_current_page(int page)
{
    current_page = static_cast<uint16_t>(std::clamp(page, 1, static_cast<int>(page_count)));
    show_state();
}

void PAGE_SELECTOR::set_page_count(int count)
{
    page_count = static_cast<uint16_t>(std::clamp(count, 1, 0xFFFF));
    // Setting the same page again pulls it into the new range and refreshes the buttons: page 7 of
    // 9 becomes page 4 when the count drops to 4.
    set_current_page(current_page);
}

void PAGE_SELECTOR::show_state()
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(current_page));
    if (std::string_view(page_field->get_text()) != text)
        page_field->set_text(text);
    const bool has_earlier = current_page > 1, has_later = current_page < page_count;
    buttons[STEP_FIRST]->set_enabled(has_earlier);
    buttons[STEP_BACK]->set_enabled(has_earlier);
    buttons[STEP_NEXT]->set_enabled(has_later);
    buttons[STEP_LAST]->set_enabled(has_later);
}

int PAGE_SELECTOR::turn_to(int page)
{
    const uint16_t before = current_page;
    set_current_page(page);
    // The comparison comes after the clamp, so a step past the end, such as 6 on page 5 of 5,
    // counts as no turn and the owner is not called.
    if (current_page == before || !owner_callback)
        return PMC_NOTHING;
    return owner_callback(this, user_data, current_page);
}

int PAGE_SELECTOR::button_clicked(WM_SCREEN_OBJECT *, intptr_t selector, intptr_t step)
{
    auto *self = reinterpret_cast<PAGE_SELECTOR *>(selector);
    const int page = self->current_page;
    switch (step) {
    case STEP_FIRST: return self->turn_to(1);
    case STEP_BACK: return self->turn_to(page - 1);
    case STEP_NEXT: return self->turn_to(page + 1);
    default: return self->turn_to(self->page_count);
    }
}
