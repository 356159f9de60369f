// list_box.cpp - WM_LIST_BOX: a menu whose items select an entry, whose
// button shows the selection, and over which the wheel steps; disabled
// (set_enabled), it shows its entry greyed and takes no input.
#include "ui/toolkit/menu.h"

#include <string>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"

// Lets the user pick one row of a popup and tells the owner about it later, not at the moment of
// the pick. A clicked item, the wheel and select_index all set selected_index and refresh the
// caption at once. Then monitor compares it with reported_index and calls list_callback if the
// change was not a silent one. Row numbers count separators too, so rows_used must stay in step
// with the popup's rows.
WM_LIST_BOX::WM_LIST_BOX(const WM_STYLE_SET *item_style, const WM_STYLE_SET *popup_style,
                         const WM_STYLE_SET *button_style, int left, int top, int right,
                         int bottom, WM_CALLBACK callback, intptr_t data, intptr_t extra_word,
                         const WM_STYLE_SET *alternate_item_style,
                         const WM_STYLE_SET *up_arrow_style, const WM_STYLE_SET *down_arrow_style)
    : WM_MENU(left, top, right, bottom, button_style, "", MENU_BELOW, popup_style, item_style,
              alternate_item_style, nullptr, up_arrow_style, down_arrow_style, nullptr),
      list_callback(callback), list_user_data(data), list_extra(extra_word)
{
    init_list_mode();
}

std::unique_ptr<WM_LIST_BOX> WM_LIST_BOX::WM_LIST_BOX_styled(const WM_STYLE_SET *button_style,
                                             const WM_STYLE_SET *popup_style,
                                             const WM_STYLE_SET *item_style,
                                             const WM_STYLE_SET *alternate_item_style,
                                             const WM_STYLE_SET *up_arrow_style,
                                             const WM_STYLE_SET *down_arrow_style, int right,
                                             int bottom, WM_CALLBACK callback, intptr_t data)
{
    // The constructor takes the item style first and the button style third, the reverse of the
    // order here.
    return std::make_unique<WM_LIST_BOX>(item_style, popup_style, button_style, 0, 0, right,
                                         bottom, callback, data, 0, alternate_item_style,
                                         up_arrow_style, down_arrow_style);
}

WM_LIST_BOX::~WM_LIST_BOX() = default;

void WM_LIST_BOX::init_list_mode()
{
    flags |= WMF_LIST_BOX;
    show_item_icon = 1;
    rows_used = 0;
    caption_out_of_date = 0;
    mouse_inside_last = 0;
    // -1 in both indexes means nothing is selected and nothing waits to be reported, so even a
    // first choice of row 0 counts as a change.
    selected_index = -1;
    reported_index = -1;
}

WM_BUTTON *WM_LIST_BOX::add_item(const char *caption, bool separator_before, intptr_t value)
{
    if (!caption || !popup)
        return nullptr;
    // A separator takes a row of its own. After two plain items, one with a separator lands in row
    // 3, and rows_used goes from 2 to 4.
    if (separator_before)
        ++rows_used;
    WM_BUTTON *item = popup->add_item(caption, &WM_LIST_BOX::item_callback,
                                      reinterpret_cast<intptr_t>(this), value, separator_before);
    position_popup();
    if (!item) {
        // The separator may already have been counted, so the number is read back from the popup.
        rows_used = static_cast<int16_t>(popup->get_row_count());
        return nullptr;
    }
    // Here rows_used is still the row of the new item, which is why it is raised only afterwards.
    if (rows_used == selected_index || (separator_before && rows_used - 1 == selected_index))
        update_caption();
    ++rows_used;
    return item;
}

// Out-of-range indexes are clamped: with 5 rows, 9 selects row 4 and -3 selects row 0. An empty
// list or an unchanged row returns false and leaves changed_by_user alone.
bool WM_LIST_BOX::select_index(int index, bool silent)
{
    if (rows_used <= 0)
        return false;
    if (index < 0)
        index = 0;
    if (index > rows_used - 1)
        index = rows_used - 1;
    if (index == selected_index)
        return false;
    selected_index = static_cast<int16_t>(index);
    update_caption();
    if (visible)
        redraw();
    changed_by_user = silent ? 0 : 1;
    return true;
}

// The first row with the value wins when several share it. True means the value was found, even if
// its row was already selected.
bool WM_LIST_BOX::select_item_by_value(intptr_t value, bool silent)
{
    for (int r = 0; r < rows_used; ++r) {
        WM_BUTTON *item = popup ? popup->get_item(r) : nullptr;
        if (item && item->extra == value) {
            select_index(r, silent);
            return true;
        }
    }
    return false;
}

void WM_LIST_BOX::update_caption()
{
    WM_BUTTON *item = popup ? popup->get_item(selected_index) : nullptr;
    if (!item) {
        set_caption("");
        return;
    }
    selected_value = item->extra;
    if (show_item_icon)
        set_image(&item->icon);
    set_caption(item->get_caption());
}

// Cuts characters off the end until the text fits between the gaps; a negative gap counts as 0, so
// width 100 with gaps 10 and -1 leaves 90. The button keeps only the shortened text, so fitting it
// to a wider box has to start from the item's caption again.
void WM_LIST_BOX::set_caption(const char *text)
{
    std::string shown = text ? text : "";
    const WIDGET_FONT font = drawn_font();
    const int room = width - (left_gap < 0 ? 0 : left_gap) - (right_gap < 0 ? 0 : right_gap);
    while (!shown.empty() && widget_text_width(font, shown.c_str()) > room)
        shown.pop_back();
    WM_BUTTON::set_caption(shown.c_str());
    caption_out_of_date = 0;
}

// The data is the box that add_item passed in, and the row is found by comparing item pointers.
// The owner is not called here: changed_by_user leaves that to monitor.
int WM_LIST_BOX::item_callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t /*extra*/)
{
    auto *box = reinterpret_cast<WM_LIST_BOX *>(data);
    if (!box || !box->popup)
        return 0;
    for (int r = 0; r < box->rows_used; ++r) {
        if (box->popup->get_item(r) != source)
            continue;
        if (r != box->selected_index) {
            box->selected_index = static_cast<int16_t>(r);
            box->update_caption();
            box->redraw();
            box->changed_by_user = 1;
        }
        break;
    }
    return 0;
}

int WM_LIST_BOX::monitor()
{
    const int code = WM_MENU::monitor();
    if (code != 0)
        return code;
    // A disabled box only shows its entry: the wheel passes it by.
    const bool inside = visible && is_enabled() && point_in_rect(mouse_x, mouse_y);
    // The wheel counts only if the pointer was already inside on the last pass. On entry the
    // stored movement is thrown away, so scrolling done elsewhere does not step the list.
    if (inside && mouse_inside_last) {
        const int32_t movement = get_wheel_movement();
        if (movement != 0) {
            reset_wheel_movement();
            // Positive movement goes towards row 0: from row 3, a movement of 1 selects row 2 and
            // -2 selects row 5, or the last row if there are fewer.
            select_index(selected_index - movement, false);
        }
    } else if (inside) {
        reset_wheel_movement();
    }
    mouse_inside_last = inside ? 1 : 0;
    if (selected_index == reported_index && !caption_out_of_date)
        return 0;
    if (caption_out_of_date)
        update_caption();
    int result = 0;
    if (selected_index != reported_index && changed_by_user && list_callback) {
        result = list_callback(this, list_user_data, list_extra);
    }
    changed_by_user = 0;
    // Read after the callback, so a selection the callback makes itself counts as reported and
    // does not call it again.
    reported_index = selected_index;
    return result;
}

void WM_LIST_BOX::resize(int new_width, int new_height, bool children_too)
{
    if (new_width == width && new_height == height)
        return;
    WM_MENU::resize(new_width, new_height, children_too);
    // The next monitor pass that gets beyond the base class refits the caption from the item's
    // full text.
    caption_out_of_date = 1;
}
