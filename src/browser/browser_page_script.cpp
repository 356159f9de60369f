// browser_page_script.cpp - the page widget of a browser, placing 32-bit
// page positions on the 16-bit screen.
#include "browser/browser_page_script.h"

#include <algorithm>

#include "browser/widgets/html_image.h"
#include "browser/widgets/html_link.h"
#include "browser/widgets/html_list_box.h"
#include "platform/image.h"
#include "ui/game/fixed_size_script.h"
#include "ui/toolkit/dirty_rects.h"

namespace {

// Widgets further than this outside the view wait here, off every screen.
constexpr int32_t NEAR_VIEW = 4096, PARKED = -30000;

// Matches the object's run-time type and hands out the addresses of the widget's own page
// position, so a later change of page_x or page_y is seen without registering the widget again. On
// a mismatch the outputs stay as they were, which lets the caller try one type after another.
template <typename WIDGET>
bool page_position_of(WM_SCREEN_OBJECT *object, const int32_t **page_x, const int32_t **page_y)
{
    auto *widget = dynamic_cast<WIDGET *>(object);
    if (!widget)
        return false;
    *page_x = &widget->page_x;
    *page_y = &widget->page_y;
    return true;
}

}   // namespace

// The base takes inclusive right and bottom edges, hence the - 1. View sizes are narrowed to 16
// bits, while the page height stays 32-bit.
BROWSER_PAGE_SCRIPT::BROWSER_PAGE_SCRIPT(const WM_STYLE_SET *style, int left, int top, int view_width,
                                         int view_height, int32_t page_height)
    : WM_SCRIPT(style, left, top, left + view_width - 1, top + view_height - 1, ""), page_pixels(page_height)
{
    width = static_cast<int16_t>(view_width);
    height = static_cast<int16_t>(view_height);
    fixed_size = 1;
}

void BROWSER_PAGE_SCRIPT::add_child(WM_SCREEN_OBJECT *child, bool relative)
{
    if (!child)
        return;
    PLACED placed{child, nullptr, nullptr};
    if (page_position_of<FIXED_SIZE_WM_SCRIPT>(child, &placed.page_x, &placed.page_y)
        || page_position_of<HTML_LINK>(child, &placed.page_x, &placed.page_y)
        || page_position_of<HTML_IMAGE>(child, &placed.page_x, &placed.page_y)
        || page_position_of<HTML_LIST_BOX>(child, &placed.page_x, &placed.page_y)) {
        // Passed as not relative because place() sets the screen position right afterwards.
        WM_SCRIPT::add_child(child, false);
        widgets.push_back(placed);
        place(placed);
        return;
    }
    WM_SCRIPT::add_child(child, relative);
}

// The record goes before the base call: with delete_it the child may be destroyed there, and a
// record left behind would give place_widgets() dangling pointers.
void BROWSER_PAGE_SCRIPT::remove_child(WM_SCREEN_OBJECT *child, bool delete_it, bool relative)
{
    const auto found = std::find_if(widgets.begin(), widgets.end(),
                                    [child](const PLACED &placed) { return placed.widget == child; });
    if (found != widgets.end())
        widgets.erase(found);
    WM_SCRIPT::remove_child(child, delete_it, relative);
}

void BROWSER_PAGE_SCRIPT::place(const PLACED &placed)
{
    // Worked out in 32 bits before any 16-bit place is set. With page_y 40000, scrolled 39500 and
    // y 100, top is 500 and the widget lands at 600; unscrolled, top is 40000, too far below, and
    // it is parked.
    const int32_t top = *placed.page_y - scrolled_pixels;
    const bool near = top > -NEAR_VIEW && top < height + NEAR_VIEW;
    const int32_t screen_y = near ? y + top : PARKED;
    placed.widget->move_to(x + *placed.page_x, static_cast<int>(screen_y));
}

void BROWSER_PAGE_SCRIPT::place_widgets()
{
    for (const PLACED &placed : widgets)
        place(placed);
}

void BROWSER_PAGE_SCRIPT::scroll_page_to(int32_t scrolled)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    scrolled = std::clamp<int32_t>(scrolled, 0, std::max<int32_t>(0, page_pixels));
    if (scrolled == scrolled_pixels)
        return;
    scrolled_pixels = scrolled;
    place_widgets();
    if (visible)
        invalidate(this);
}

void BROWSER_PAGE_SCRIPT::move_to(int new_x, int new_y)
{
    if (new_x == x && new_y == y)
        return;
    // Invalidated twice: here for the area being left, and again below for the new one. x and y
    // must change before place_widgets(), which adds them to each position.
    if (visible)
        invalidate(this);
    x = static_cast<int16_t>(new_x);
    y = static_cast<int16_t>(new_y);
    place_widgets();
    if (visible)
        invalidate(this);
}

void BROWSER_PAGE_SCRIPT::render()
{
    IMAGE *image = wm_toolkit.target_image;
    if (!image) {
        WM_SCRIPT::render();
        return;
    }
    // The clip belongs to the shared target image, so it is put back afterwards; otherwise
    // whatever is drawn next would stay confined to this view.
    const int16_t saved[4] = {image->clip_left, image->clip_top, image->clip_right, image->clip_bottom};
    image->narrow_clip_rect(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1));
    WM_SCRIPT::render();
    image->clip_left = saved[0];
    image->clip_top = saved[1];
    image->clip_right = saved[2];
    image->clip_bottom = saved[3];
}

void BROWSER_PAGE_SCRIPT::draw()
{
    if (IMAGE *image = wm_toolkit.target_image)
        image->fill_rect(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1), background,
                         false);
    WM_SCRIPT::draw();
}
