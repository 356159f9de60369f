// lower_area_page.cpp - the bottom bar page and its refresh mark.
#include "ui/game/lower_area_page.h"

#include <string>

#include "ui/game/fixed_size_script.h"
#include "ui/game/skin_loader.h"
#include "ui/game/top_bar_commands.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/screen_object.h"

namespace {

// Builds a row of fixed-width buttons from the command table's bottom bar entries and runs their
// commands when clicked. Changes elsewhere don't touch the buttons: they set a refresh mark on the
// page shown in the bottom area, and that page's monitor turns the mark into an area change. The
// bar_buttons_on switch is read both when buttons are built and when one is clicked.
constexpr int BOTTOM_BUTTON_WIDTH = 120, BOTTOM_BUTTON_GAP = 6, BOTTOM_BUTTON_MARGIN = 4;

int bottom_bar_callback(WM_SCREEN_OBJECT *, intptr_t command, intptr_t)
{
    // Checked again at the click, because a button keeps the enabled state of its build: one
    // clicked after the switch went off but before the rebuild does nothing.
    return bar_buttons_on ? run_top_bar_command(static_cast<int32_t>(command)) : PMC_NOTHING;
}

}  // namespace

LOWER_AREA_PAGE::LOWER_AREA_PAGE(PAGE_MANAGER *page_manager, int32_t id)
    : AREA_BAR_PAGE(page_manager, AREA_BOTTOM_BAR, id, LOWER_AREA_STYLE, true)
{
}

int LOWER_AREA_PAGE::band_height()
{
    // A skin without the constant keeps the style's line height.
    const int height = get_style_constant("LOWER_AREA_HEIGHT");
    return height > 0 ? height : AREA_BAR_PAGE::band_height();
}

void LOWER_AREA_PAGE::create(PAGE_MANAGER *page_manager)
{
    AREA_BAR_PAGE::create(page_manager);
    // Emptied before the early return, so a build without a band leaves no pointers from the build
    // before it.
    buttons.clear();
    if (!band)
        return;
    // Edges are inclusive, hence the -1: a band at y 700 with height 40 gives buttons from 704 to
    // 735.
    const int top = band->y + BOTTOM_BUTTON_MARGIN, bottom = band->y + band->height - 1 - BOTTOM_BUTTON_MARGIN;
    int left = BOTTOM_BUTTON_GAP;
    for (const TOP_BAR_COMMAND &entry : top_bar_commands()) {
        if (entry.menu != TOP_BAR_MENU::BOTTOM_BAR)
            continue;
        // The right edge is inclusive too: the first button covers 6 to 125 and the next starts at
        // 132, which leaves 6 free pixels between them.
        auto *button = new WM_BUTTON(entry.command, bottom_bar_callback, left, top, left + BOTTOM_BUTTON_WIDTH - 1,
                                     bottom, skin_style_set("PANEL_BUTTON"), shown_top_bar_caption(entry).c_str(), "");
        button->set_enabled(bar_buttons_on && is_top_bar_command_enabled(entry));
        add_child(button, false);
        buttons.push_back(button);
        left += BOTTOM_BUTTON_WIDTH + BOTTOM_BUTTON_GAP;
    }
}

void LOWER_AREA_PAGE::refresh_news_button()
{
    set_refresh_mark();
    UPPER_AREA_PAGE::refresh_mail_count();
}

void LOWER_AREA_PAGE::set_refresh_mark()
{
    // The cast gives null both for an empty area and for a page of another class, so one test
    // covers both.
    auto *page = dynamic_cast<LOWER_AREA_PAGE *>(area_page(wm_toolkit.page_manager, AREA_BOTTOM_BAR));
    if (page != nullptr)
        page->is_refresh_marked = true;
}

void LOWER_AREA_PAGE::refresh_buttons(bool on)
{
    // The switch is set before the marks, since the rebuild they lead to reads it to enable or
    // grey the buttons.
    bar_buttons_on = on;
    set_refresh_mark();
    UPPER_AREA_PAGE::refresh_score_ticker();
}

int LOWER_AREA_PAGE::monitor()
{
    if (is_refresh_marked) {
        is_refresh_marked = false;
        manager->mark_area_changed(area_index);
    }
    return PMC_NOTHING;
}
