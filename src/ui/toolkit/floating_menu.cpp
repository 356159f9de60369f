// floating_menu.cpp - WM_FLOATING_MENU: items, layout on the screen, scroll
// arrows, keys, type-ahead and closing.
#include "ui/toolkit/floating_menu.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Builds a popup menu as a dialog holding a one-column grid, where each row is an item, a submenu
// or a separator. Changes to the rows or the title end in layout_items, which sizes the menu,
// keeps it on the screen and places the scroll arrows. An arrow temporarily replaces the object in
// a grid cell, so remove_scroll_arrows has to run before rows are cleared. monitor handles input
// on each call: it compares key and button states with those of the previous call and chooses an
// item or closes the menu on release.
uint64_t menu_now_ms()
{
    return wm_toolkit.frame_time_ms ? wm_toolkit.frame_time_ms : get_tick_count_ms();
}

int screen_width()
{
    return wm_toolkit.target_image ? wm_toolkit.target_image->width : 1024;
}

int screen_height()
{
    return wm_toolkit.target_image ? wm_toolkit.target_image->height : 768;
}

// A negative font_y_sz means unset: the target image's font height is used then, or 22 without an
// image.
int font_height_of(const WM_STYLE_SET &style)
{
    if (style.font_y_sz >= 0)
        return style.font_y_sz;
    return wm_toolkit.target_image ? wm_toolkit.target_image->font_height : 22;
}

std::unique_ptr<WM_STYLE_SET> copy_of(const WM_STYLE_SET *style)
{
    if (!style)
        return nullptr;
    auto copy = std::make_unique<WM_STYLE_SET>();
    copy->copy_from(*style);
    return copy;
}

// Clears what a button shows of a press, hover or focus.
void clear_button_state(WM_BUTTON *button)
{
    if (!button)
        return;
    button->reset_press_state();
    if (button->visible)
        button->redraw();
}

}   // namespace

// A long pause starts a new search text. A character beyond the maximum length is dropped but
// still renews the time, so continued typing does not restart the search.
void type_ahead_add(std::string *text, uint64_t *last_ms, char character, uint64_t now_ms)
{
    if (now_ms - *last_ms > TYPE_AHEAD_PAUSE_MS || text->empty())
        text->assign(1, character);
    else if (text->size() < TYPE_AHEAD_LENGTH)
        text->push_back(character);
    *last_ms = now_ms;
}

// Compares without regard to case: "sa" fits "Save", but "save as" does not, because the caption
// ends first. The casts are needed since tolower is undefined for negative char values. An empty
// text matches nothing.
bool caption_begins_with(const char *caption, const std::string &text)
{
    if (!caption || text.empty())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!caption[i])
            return false;
        if (std::tolower(static_cast<unsigned char>(caption[i]))
            != std::tolower(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// The 50 by 50 size handed to WM_DIALOG is provisional; layout_items at the end works out the real
// one. The grid has to exist before the title label and the layout, which both build on it.
WM_FLOATING_MENU::WM_FLOATING_MENU(const WM_STYLE_SET *title_style, const char *title_text,
                                   int menu_x, int menu_y, const WM_STYLE_SET *menu_popup_style,
                                   const WM_STYLE_SET *menu_item_style,
                                   const WM_STYLE_SET *alternate_item_style, bool close_on_outside,
                                   bool is_persistent, const WM_STYLE_SET *separator,
                                   const WM_STYLE_SET *up_arrow, const WM_STYLE_SET *down_arrow,
                                   const WM_DIALOG_SETTINGS *dialog_settings)
    : WM_DIALOG(menu_popup_style, menu_x, menu_y, 50, 50, title_text, title_style, menu_item_style,
                dialog_settings)
{
    if (menu_popup_style)
        popup_style.copy_from(*menu_popup_style);
    // Unset border gaps keep the dialog's one-pixel frame and its background
    // round the rows, so the menu reads as a box over whatever lies beneath.
    for (int16_t *gap : {&popup_style.border_left_gap, &popup_style.border_right_gap,
                         &popup_style.border_top_gap, &popup_style.border_bottom_gap})
        if (*gap < 0)
            *gap = 1;
    if (menu_item_style)
        item_style.copy_from(*menu_item_style);
    // Without an alternate style the rows all use the item style, so style_for_item needs no
    // special case.
    alternate_style.copy_from(alternate_item_style ? *alternate_item_style : item_style);
    grid_style.colours[WM_STYLE_SET::BG_COLOUR] = popup_style.colours[WM_STYLE_SET::BG_COLOUR]
                                                      ? popup_style.colours[WM_STYLE_SET::BG_COLOUR]
                                                      : 0xFFC0C0C0;
    grid_style.drawing_flags = 0;
    grid_style.extended_flags = SSEF_GRID_SCROLL_BY_LINE | SSEF_GRID_NO_SCROLLBAR;
    grid_style.y_spacing = 0;
    closes_on_outside = close_on_outside ? 1 : 0;
    persistent = is_persistent ? 1 : 0;
    separator_style = copy_of(separator);
    up_arrow_style = copy_of(up_arrow);
    down_arrow_style = copy_of(down_arrow);
    if (title_style)
        this->title_style.copy_from(*title_style);
    if (title_text)
        title = title_text;
    const int row_height = font_height_of(popup_style) + style_gap(popup_style.cell_top_gap)
                           + (popup_style.y_spacing > 0 ? popup_style.y_spacing : 0)
                           + style_gap(popup_style.cell_bottom_gap);
    grid = new WM_GRID(x, y, x + 49, y + 49, row_height, 1, nullptr, &grid_style, &grid_style);
    grid->keyboard_navigation = 0;
    acquire_key_buffer();   // type-ahead reads the typed characters
    // Creating the grid may have made it the wheel's target; a menu that is only being built must
    // not hold it.
    if (wheel_target == grid)
        wheel_target = nullptr;
    content()->add_child(grid, false);
    make_title_label();
    layout_items();
    flags |= WMF_FLOATING_MENU;
}

// The base class's hide is called directly, because this class's own could start a close.
// clear_items has to come before the arrows are reset: it takes them out of the grid's cells,
// where they would otherwise be deleted a second time.
WM_FLOATING_MENU::~WM_FLOATING_MENU()
{
    if (current_floating_menu == this)
        current_floating_menu = nullptr;
    WM_DIALOG::hide(false, false);
    set_keyboard_navigation(false);
    clear_items();
    up_arrow.reset();
    down_arrow.reset();
    release_key_buffer();
}

const WM_STYLE_SET *WM_FLOATING_MENU::style_for_item(bool alternate) const
{
    return alternate ? &alternate_style : &item_style;
}

// Returns null without a caption or when the grid refuses the cell; the new button is then deleted
// with its unique_ptr. On success the grid owns it and the returned pointer is only borrowed. Note
// the argument order: set_cell takes the column first, get_cell_object the row.
WM_BUTTON *WM_FLOATING_MENU::add_item(const char *caption, WM_CALLBACK callback, intptr_t data,
                                      intptr_t value, bool separator_before)
{
    if (!caption || !grid)
        return nullptr;
    if (separator_before)
        add_separator();
    int x1, y1, x2, y2;
    grid->get_template_cell_rect(&x1, &y1, &x2, &y2);
    auto made = std::make_unique<WM_BUTTON>(data, callback, x1, y1, x2, y2,
                                            style_for_item(item_counter & 1), caption, nullptr,
                                            value, BUTTON_ON_RELEASE);
    made->sticky_hover = true;
    made->focusable = keyboard_navigation_on;
    if (!grid->set_cell(0, row_count, made.get()))
        return nullptr;
    WM_BUTTON *button = made.release();   // the grid's now
    ++row_count;
    // Counts items and submenus but not separators, so the two styles keep alternating across a
    // separator: with two items and a separator above it, the next item is row 3 but number 2, and
    // gets the plain item style.
    ++item_counter;
    layout_items();
    return button;
}

// The submenu takes the opposite pair of styles for its own items, so its first item has the look
// of the entry that opens it.
WM_MENU *WM_FLOATING_MENU::add_submenu(const char *caption, bool separator_before)
{
    if (!caption || !grid)
        return nullptr;
    if (separator_before)
        add_separator();
    int x1, y1, x2, y2;
    grid->get_template_cell_rect(&x1, &y1, &x2, &y2);
    const bool odd = (item_counter & 1) != 0;
    auto made = std::make_unique<WM_MENU>(
        x1, y1, x2, y2, style_for_item(odd), caption, 3,
        submenu_popup_style ? submenu_popup_style : &popup_style, style_for_item(odd),
        style_for_item(!odd), separator_style.get(), up_arrow_style.get(),
        down_arrow_style.get(), nullptr);
    // shut_parents climbs this link: it leads to the menu button that opened this menu, or to this
    // menu itself when it has no owner.
    made->parent = owner ? static_cast<WM_SCREEN_OBJECT *>(owner) : this;
    made->click_behaviour = CLICK_AUTO_ACTIVATE;
    made->callback_mode = BUTTON_ON_PRESS;   // pointing at it presses it
    made->focusable = 0;
    if (!grid->set_cell(0, row_count, made.get()))
        return nullptr;
    WM_MENU *menu = made.release();   // the grid's now
    ++row_count;
    ++item_counter;
    if (WM_FLOATING_MENU *popup = menu->get_popup()) {
        // Makes the popup's items at least as wide as this menu's grid. The popup stays hidden
        // until it is opened.
        popup->requested_item_width = static_cast<int16_t>(grid->width);
        menu->position_popup();
        popup->hide(false, false);
    }
    layout_items();
    return menu;
}

void WM_FLOATING_MENU::add_separator()
{
    if (!grid)
        return;
    // The grid's row height is changed only while the separator's row is made, then restored for
    // the items that follow.
    const int saved_height = grid->get_row_height();
    std::unique_ptr<WM_SCRIPT> script;
    int separator_height = 3;
    if (separator_style) {
        script = std::make_unique<WM_SCRIPT>(separator_style.get(), 0, 0, 10, 2, "");
        const FRAME_IMAGE_SET &frame = script->background_image;
        // An image frame sets the height by its middle column: pieces 2, 1 and 2 high give 5.
        // Without such pieces the style's own row height is used.
        int sum = 0;
        for (int slot : {FRAME_IMAGE_SET::TOP_MID, FRAME_IMAGE_SET::MID, FRAME_IMAGE_SET::BOTTOM_MID})
            if (const IMAGE *piece = frame.piece(slot))
                sum += piece->height;
        separator_height = sum > 0 ? sum : WM_STYLE_SET_METRICS::get_row_height(*separator_style);
    } else {
        script = std::make_unique<WM_SCRIPT>(nullptr, 0, 0, 10, 2, "");
        // Text and background both take the menu's background colour, so a separator without a
        // style is just a blank gap.
        script->background_colour = grid_style.colours[WM_STYLE_SET::BG_COLOUR];
        script->text_colour = script->background_colour;
    }
    grid->set_row_height(separator_height);
    if (grid->set_cell(0, row_count, script.get())) {
        script.release();   // the grid's now
        ++row_count;
    }
    grid->set_row_height(saved_height);
}

// Gives the item that belongs to a row even while a scroll arrow stands in its cell. Separators
// and submenus give null, so callers that loop over the rows must test the result.
WM_BUTTON *WM_FLOATING_MENU::get_item(int index) const
{
    if (!grid || index < 0 || index >= row_count)
        return nullptr;
    WM_SCREEN_OBJECT *object = grid->get_cell_object(index, 0);
    if (up_arrow && index == up_arrow_row && object == up_arrow.get())
        object = stashed_up;
    if (down_arrow && index == down_arrow_row && object == down_arrow.get())
        object = stashed_down;
    if (!object || !(object->flags & WMF_BUTTON) || (object->flags & WMF_MENU))
        return nullptr;
    return static_cast<WM_BUTTON *>(object);
}

// The arrows go first: clearing the rows would otherwise delete a button the menu still owns and
// lose the stashed item.
void WM_FLOATING_MENU::clear_items()
{
    remove_scroll_arrows();
    if (grid)
        grid->clear_rows(true);
    row_count = item_counter = hidden_item_count = last_shown_item = 0;
    hidden_height = 0;
    mouse_down_last = escape_down_last = enter_down_last = 0;
}

// Gives the width the whole menu would need for this row, including grid and popup gaps, so that
// layout_items can compare it directly with the menu's width. The casts rely on rows holding only
// buttons, submenus or WM_SCRIPT separators.
int WM_FLOATING_MENU::item_width_need(WM_SCREEN_OBJECT *object) const
{
    const WM_STYLE_SET &style = item_style;
    const char *text = nullptr;
    if (object->flags & WMF_BUTTON)
        text = static_cast<WM_BUTTON *>(object)->get_caption();
    else
        text = static_cast<WM_SCRIPT *>(object)->get_text();
    // A gap of -1 means unset and is replaced by the width of the style's shading border.
    const int left = style.border_left_gap == -1 ? shading_border_width(style.shading_type) : style.border_left_gap;
    const int right = style.border_right_gap == -1 ? shading_border_width(style.shading_type) : style.border_right_gap;
    const int width_of_text = text && *text ? text_width(false, wm_toolkit.target_image, style.font_id == 255 ? -1 : style.font_id,
                                                         style.font_x_sz, style.font_y_sz, text)
                                            : 0;
    // An item's icon stands before its text.
    int icon_width = 0;
    // The space between icon and text is x_spacing, or the left border when that is negative.
    if (object->flags & WMF_BUTTON)
        if (const IMAGE &icon = static_cast<WM_BUTTON *>(object)->icon; icon.width > 0)
            icon_width = icon.width + (style.x_spacing >= 0 ? style.x_spacing : left);
    const WM_STYLE_SET &grid_cells = grid->get_cell_style();
    return left + right + icon_width + width_of_text + WM_STYLE_SET_METRICS::get_horizontal_borders(grid_cells)
           + style_gap(grid_cells.cell_left_gap) + style_gap(grid_cells.cell_right_gap)
           + style_gap(popup_style.border_left_gap) + style_gap(popup_style.border_right_gap)
           + style_gap(popup_style.cell_left_gap) + style_gap(popup_style.cell_right_gap);
}

void WM_FLOATING_MENU::draw()
{
    WM_DIALOG::draw();
    // A bevel's light edges vanish over a light page: one dark line all round
    // keeps the menu a box that reads apart from the text beneath it.
    uint32_t dark = 0, light = 0;
    get_frame_colours(this, (colour >> 24) ? colour : 0xFFC0C0C0, &dark, &light);
    wm_toolkit.target_image->draw_rect(x, y, static_cast<int16_t>(x + width - 1),
                                       static_cast<int16_t>(y + height - 1), dark, 1, EDGE_ALL);
}

// The grid's scroll value counts from the bottom: with a range of 100, a top offset of 30 is
// stored as 70. A value of 0 therefore means scrolled to the end, which other methods test for.
void WM_FLOATING_MENU::set_top_offset(int32_t top)
{
    grid->set_parameter(grid->scroll_range() - std::clamp<int32_t>(top, 0, grid->scroll_range()));
}

// Works in a fixed order: count the rows scrolled off the top, find the widest row, add rows until
// the screen is full, resize, restore the scroll offset, move onto the screen and finally place
// the arrows. Each step uses the numbers of the one before.
void WM_FLOATING_MENU::layout_items()
{
    if (!grid)
        return;
    const int side = style_gap(popup_style.border_left_gap) + style_gap(popup_style.border_right_gap)
                     + style_gap(popup_style.cell_left_gap) + style_gap(popup_style.cell_right_gap);
    const int dialog_vertical = style_gap(popup_style.border_top_gap) + style_gap(popup_style.border_bottom_gap);
    const int grid_vertical = WM_STYLE_SET_METRICS::get_vertical_borders(grid->get_cell_style());
    int title_width = 0, title_height = 0;
    if (title_label && !title.empty()) {
        measure_text(&title_style, title.c_str(), &title_width, &title_height);
        title_width += style_gap(popup_style.border_left_gap) + style_gap(popup_style.border_right_gap);
        title_height += style_gap(popup_style.cell_top_gap);
    }
    int menu_width = title_width;
    int menu_height = dialog_vertical + grid_vertical + title_height;
    const int limit = screen_height() - 1;
    int32_t hidden_top = grid->is_scrollable() ? grid->top_offset() : 0;
    const int32_t kept_top = hidden_top;
    hidden_item_count = 0;
    hidden_height = 0;
    int index = 0;
    // Turns the pixel offset into whole hidden rows; a rest below 3 pixels is ignored. With rows
    // 20 high, an offset of 41 leaves 21, then 1: two rows are hidden and hidden_height is 40.
    while (index < row_count && hidden_top >= 3) {
        const int h = grid->get_row(index)->height;
        ++hidden_item_count;
        hidden_height += h;
        hidden_top -= h;
        ++index;
    }
    // Rows scrolled out of sight are measured too, so the menu keeps its width while it scrolls.
    // For an arrow, the item it replaces is measured.
    for (int r = 0; r < row_count; ++r) {
        WM_SCREEN_OBJECT *object = grid->get_cell_object(r, 0);
        if (object == up_arrow.get())
            object = stashed_up;
        else if (object == down_arrow.get())
            object = stashed_down;
        if (object)
            menu_width = std::max(menu_width, item_width_need(object));
    }
    bool all_fit = true;
    last_shown_item = static_cast<int16_t>(row_count - 1);
    for (int r = index; r < row_count; ++r) {
        const int h = grid->get_row(r)->height;
        // The first row that does not fit ends the menu, and the rows from there on are reached by
        // scrolling.
        if (menu_height + h > limit) {
            all_fit = false;
            int last = r - 1;
            // A separator never ends a cut-off menu.
            while (last > index && grid->get_row(last)->cell_count > 0 && grid->get_cell_object(last, 0)
                   && !(grid->get_cell_object(last, 0)->flags & WMF_BUTTON)) {
                menu_height -= grid->get_row(last)->height;
                --last;
            }
            last_shown_item = static_cast<int16_t>(last);
            break;
        }
        menu_height += h;
    }
    // The requested width covers the item area alone, hence the side gaps are added to it.
    menu_width = std::max(menu_width, requested_item_width + side);
    const bool scrolls = hidden_item_count > 0 || !all_fit;
    if (menu_width < side + 4)
        menu_width = side + 4;
    // The base version is called because this class's own resize would lead back into this method.
    WM_SCREEN_OBJECT::resize(menu_width, menu_height, false);
    const int inner_x = x + style_gap(popup_style.border_left_gap) + style_gap(popup_style.cell_left_gap);
    const int inner_y = y + style_gap(popup_style.border_top_gap) + title_height;
    WM_MANAGER *holder = content();
    holder->x = x;
    holder->y = y;
    holder->width = static_cast<int16_t>(menu_width);
    holder->height = static_cast<int16_t>(menu_height);
    grid->move_to(inner_x, inner_y);
    grid->resize(menu_width - side, menu_height - dialog_vertical - title_height, false);
    if (title_label) {
        title_label->move_to(inner_x, y + style_gap(popup_style.border_top_gap));
        title_label->resize(menu_width - side, std::max(1, title_height - style_gap(popup_style.cell_top_gap)), false);
    }
    // Resizing the grid can change its scroll range, so the offset is set anew. If the first
    // visible row is a separator, it is scrolled off as well, so that a scrolled menu does not
    // begin with one.
    if (scrolls) {
        if (hidden_item_count > 0 && index < row_count && grid->get_cell_object(index, 0)
            && !(grid->get_cell_object(index, 0)->flags & WMF_BUTTON))
            set_top_offset(hidden_height + grid->get_row(index)->height);
        else
            set_top_offset(kept_top);
    }
    // A menu 200 wide at x 900 on a 1024 wide screen would end at 1099, so it moves to 824.
    int nx = std::max<int>(0, x), ny = std::max<int>(0, y);
    if (nx + menu_width - 1 > screen_width() - 1)
        nx = screen_width() - menu_width;
    if (ny + menu_height - 1 > screen_height() - 1)
        ny = screen_height() - menu_height;
    if (nx != x || ny != y)
        move_to(nx, ny);
    // Placed last, since the arrows take their size and position from the cells they cover.
    update_scroll_arrows();
    if (visible)
        invalidate(this);
}

// Puts the stashed objects back into their cells. Each arrow must be released from its cell before
// the reset, which would otherwise delete a button the menu owns too. With no arrow placed, the
// cells are left as they are, so it can be called freely.
void WM_FLOATING_MENU::remove_scroll_arrows()
{
    if (!grid)
        return;
    if (up_arrow && up_arrow_row >= 0) {
        if (GRID_ROW *row = grid->get_row(up_arrow_row))
            if (!row->cells.empty() && row->cells[0].get() == up_arrow.get()) {
                row->cells[0].release();   // the arrow is the menu's again
                row->cells[0].reset(stashed_up);
            }
        up_arrow->hide(false, false);
    }
    if (down_arrow && down_arrow_row >= 0) {
        if (GRID_ROW *row = grid->get_row(down_arrow_row))
            if (!row->cells.empty() && row->cells[0].get() == down_arrow.get()) {
                row->cells[0].release();
                row->cells[0].reset(stashed_down);
            }
        down_arrow->hide(false, false);
    }
    up_arrow_row = down_arrow_row = -1;
    stashed_up = stashed_down = nullptr;
    if (visible)
        invalidate(this);
}

int WM_FLOATING_MENU::arrow_callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t extra)
{
    (void)source;
    // The data is the menu's address and extra is 1 for the up arrow, 0 for the down arrow, as
    // make_arrow sets them.
    reinterpret_cast<WM_FLOATING_MENU *>(data)->scroll_by_arrow(extra == 1);
    return 0;
}

// Scrolls by one row. With rows 20 high and two of them hidden, up sets the offset to 40 - 20 + 1
// = 21, which layout_items counts as one hidden row, dropping the spare pixel; down sets 60 and
// hides three.
void WM_FLOATING_MENU::scroll_by_arrow(bool up)
{
    remove_scroll_arrows();
    if (up) {
        const int last_hidden = hidden_item_count - 1;
        const int h = last_hidden >= 0 ? grid->get_row(last_hidden)->height : 0;
        set_top_offset(hidden_height - h + 1);
    } else {
        const int first = hidden_item_count;
        const int h = first < row_count ? grid->get_row(first)->height : 0;
        set_top_offset(hidden_height + h);
    }
    layout_items();
    // At either end the arrow is no longer placed, so its pressed or hovered look is cleared
    // before it is needed again.
    if (up && hidden_item_count == 0 && up_arrow)
        clear_button_state(up_arrow.get());
    if (!up && grid->scroll_value() == 0 && down_arrow)
        clear_button_state(down_arrow.get());
}

// Starts from a grid without arrows and places those that are needed. The buttons are made on
// first need and kept for reuse.
void WM_FLOATING_MENU::update_scroll_arrows()
{
    remove_scroll_arrows();
    if (!grid || !grid->is_scrollable() || row_count == 0)
        return;
    const bool hide_text = (item_style.extended_flags & SSEF_FM_HIDE_SCROLLING_ARROWS) != 0;
    auto make_arrow = [&](bool up) {
        const WM_STYLE_SET *style = up ? up_arrow_style.get() : down_arrow_style.get();
        auto arrow = std::make_unique<WM_BUTTON>(
            reinterpret_cast<intptr_t>(this), &WM_FLOATING_MENU::arrow_callback, 0, 0, 9, 9,
            style ? style : &item_style, hide_text ? "" : (up ? "^" : "v"), nullptr, up ? 1 : 0,
            BUTTON_ON_PRESS);
        arrow->click_behaviour = CLICK_AUTO_ACTIVATE;
        arrow->focusable = keyboard_navigation_on;
        arrow->set_input_level(input_level);
        return arrow;
    };
    // While an arrow is placed, both the cell and the menu's own pointer hold it. It takes the
    // size and position of the object it covers, so the row looks unchanged in layout.
    auto place = [&](WM_BUTTON *arrow, int row, WM_SCREEN_OBJECT **stash) {
        GRID_ROW *r = grid->get_row(row);
        if (!r || r->cells.empty())
            return false;
        // The arrow stands in for the cell's object, which waits in the
        // stash; remove_scroll_arrows swaps them back before any clear.
        *stash = r->cells[0].release();
        r->cells[0].reset(arrow);
        if (*stash) {
            arrow->resize((*stash)->width, (*stash)->height, false);
            arrow->move_to((*stash)->x, (*stash)->y);
            (*stash)->hide(false, false);
        }
        arrow->show(false);
        return true;
    };
    if (hidden_item_count > 0) {
        if (!up_arrow)
            up_arrow = make_arrow(true);
        if (place(up_arrow.get(), hidden_item_count, &stashed_up))
            up_arrow_row = hidden_item_count;
    }
    // A scroll value of 0 means the end is in view and nothing lies below. When only one row is
    // shown, the up arrow already has that cell and no down arrow is placed.
    if (grid->scroll_value() != 0 && last_shown_item >= 0 && last_shown_item != up_arrow_row) {
        if (!down_arrow)
            down_arrow = make_arrow(false);
        if (place(down_arrow.get(), last_shown_item, &stashed_down))
            down_arrow_row = last_shown_item;
    }
}

// Items can take the focus only while navigation is on. Stashed items are reached as well, because
// get_item looks behind the arrows; submenus are not changed here.
void WM_FLOATING_MENU::set_keyboard_navigation(bool on)
{
    keyboard_navigation_on = on ? 1 : 0;
    if (grid) {
        grid->keyboard_navigation = keyboard_navigation_on;
        for (int r = 0; r < row_count; ++r)
            if (WM_BUTTON *item = get_item(r))
                item->focusable = keyboard_navigation_on;
    }
    if (up_arrow)
        up_arrow->focusable = keyboard_navigation_on;
    if (down_arrow)
        down_arrow->focusable = keyboard_navigation_on;
}

void WM_FLOATING_MENU::reset_items()
{
    for (int r = 0; r < row_count; ++r)
        if (WM_BUTTON *item = get_item(r))
            clear_button_state(item);
    mouse_down_last = escape_down_last = enter_down_last = 0;
    type_ahead.clear();
    type_ahead_ms = 0;
    while (get_key_from_buffer() != 0) {
        // characters typed while the menu was closed are not a search
    }
    // The click or shortcut that opens the menu may still be held; these two flags keep its
    // release from choosing an item and the key from closing the menu.
    just_opened = 1;
    shortcut_held = 1;
}

// Submenus are hidden before the menu itself, down to the deepest level.
void WM_FLOATING_MENU::hide_tree()
{
    for (int r = 0; grid && r < row_count; ++r) {
        WM_SCREEN_OBJECT *object = grid->get_cell_object(r, 0);
        if (object && (object->flags & WMF_MENU))
            if (WM_FLOATING_MENU *popup = static_cast<WM_MENU *>(object)->get_popup())
                popup->hide_tree();
    }
    hide(false, false);
}

void WM_FLOATING_MENU::hide_parents(bool two_levels)
{
    shut_parents(two_levels, false);
}

void WM_FLOATING_MENU::close_parents(bool two_levels)
{
    shut_parents(two_levels, true);
}

// The parent is either a menu button, whose popup is closed, or a floating menu, which is closed
// itself. In the second case two_levels goes one step further up, and the false passed on stops
// the climb there.
void WM_FLOATING_MENU::shut_parents(bool two_levels, bool animated)
{
    WM_SCREEN_OBJECT *parent = owner ? owner->parent : nullptr;
    if (!parent)
        return;
    if (parent->flags & WMF_MENU) {
        auto *menu = static_cast<WM_MENU *>(parent);
        if (animated)
            menu->close_popup_animated(false);
        else
            menu->close_popup(false);
        return;
    }
    if (parent->flags & WMF_FLOATING_MENU) {
        auto *menu = static_cast<WM_FLOATING_MENU *>(parent);
        if (animated)
            menu->close_menu();
        else
            menu->hide(false, false);
        if (two_levels)
            menu->shut_parents(false, animated);
    }
}

// Submenu popups lie outside this menu's rectangle, so they are asked in turn. A hidden menu
// contains no point, even if one of its submenus were still visible.
bool WM_FLOATING_MENU::contains_point_tree(int px, int py)
{
    if (!visible)
        return false;
    if (point_in_rect(px, py))
        return true;
    for (int r = 0; grid && r < row_count; ++r) {
        WM_SCREEN_OBJECT *object = grid->get_cell_object(r, 0);
        if (object && (object->flags & WMF_MENU)) {
            auto *menu = static_cast<WM_MENU *>(object);
            if (menu->contains_point_or_popup(px, py))
                return true;
        }
    }
    return false;
}

// A persistent menu is reset and hidden for its next use; any other closes with result 0 and
// leaves the dialog stack when the closing ends.
void WM_FLOATING_MENU::close_menu()
{
    if (persistent) {
        reset_items();
        hide(false, false);
        return;
    }
    close(0);
}

void WM_FLOATING_MENU::show(bool all_children)
{
    // Tested before the base call, which makes the menu visible. The start time lets hide tell
    // whether the opening is still running.
    if (!visible && !no_animation_once && settings.animation_ms > 0) {
        opening_animation = 1;
        opened_at_ms = menu_now_ms();
    }
    WM_DIALOG::show(all_children);
}

void WM_FLOATING_MENU::hide(bool dialogs, bool children)
{
    // An opening animation still running would show the menu again: the
    // menu leaves the dialog stack at once instead (a persistent one is
    // kept, hidden).
    if (visible && opening_animation
        && menu_now_ms() < opened_at_ms + static_cast<uint64_t>(settings.animation_ms)
        && is_on_dialog_stack(this)) {
        opening_animation = 0;
        // Makes close skip its animation and end at the next update. close also clears is_opening,
        // so the base hide below does not cancel that pending end.
        no_animation_once = 1;
        close(0);
    }
    opening_animation = 0;
    WM_DIALOG::hide(dialogs, children);
    set_keyboard_navigation(false);
}

// The requested size serves only as a signal: the menu's size always follows from its items.
void WM_FLOATING_MENU::resize(int new_width, int new_height, bool /*children_too*/)
{
    if (new_width != width || new_height != height)
        layout_items();
}

// A label is made once, when there is a title to show; an untitled menu reserves no room for one.
void WM_FLOATING_MENU::make_title_label()
{
    if (title.empty() || title_label)
        return;
    title_label = new WM_SCRIPT(&title_style, x, y, 0, 0, title.c_str());
    content()->add_child(title_label, false);
}

void WM_FLOATING_MENU::set_title(const char *text)
{
    title = text ? text : "";
    if (title_label)
        title_label->set_text(title.c_str());
    else
        make_title_label();
    layout_items();
}

int WM_FLOATING_MENU::focused_row() const
{
    int column, row;
    if (grid && grid->find_focused_cell(&column, &row, false))
        return row;
    return -1;
}

// Returns true when a key was used up. last_key is then set to -1, so that nobody else acts on it.
bool WM_FLOATING_MENU::handle_keys()
{
    if (last_key < 0)
        return false;
    const int key = last_key;
    // The virtual key codes from VK_PRIOR to VK_DOWN are contiguous: Page Up, Page Down, End, Home
    // and the four arrow keys.
    const bool navigation_key = key >= VK_PRIOR && key <= VK_DOWN;
    if (!keyboard_navigation_on) {
        if (!navigation_key)
            return false;
        last_key = -1;
        set_keyboard_navigation(true);
        // The first key shows where the focus starts.
        for (int r = hidden_item_count; r < row_count; ++r)
            if (WM_BUTTON *item = get_item(r)) {
                item->take_focus();
                break;
            }
        return true;
    }
    WM_SCREEN_OBJECT *focused = wm_toolkit.focused_object;
    if (focused && (focused == up_arrow.get() || focused == down_arrow.get())) {
        scroll_by_arrow(focused == up_arrow.get());
        return false;
    }
    const int r = focused_row();
    if (r < 0)
        return false;
    int target = -1;
    switch (key) {
    // Moves by the number of rows in view: with 5 rows hidden, row 14 shown last and the focus on
    // row 10, Page Up gives 10 + 5 - 14 = 1 and Page Down 10 + 14 - 5 - 1 = 18, each held within
    // the list.
    case VK_PRIOR:
        target = std::max(0, r + hidden_item_count - last_shown_item);
        break;
    case VK_NEXT:
        target = std::min(row_count - 1, r + last_shown_item - hidden_item_count - 1);
        break;
    case VK_END:
        target = row_count - 1;
        break;
    case VK_HOME:
        target = 0;
        break;
    default:
        return false;
    }
    last_key = -1;
    // The target's cell may hold an arrow; the real item must be back in place before it is given
    // the focus.
    remove_scroll_arrows();
    // Separators cannot take the focus: the nearest item in the key's direction.
    const int step = (key == VK_PRIOR || key == VK_HOME) ? 1 : -1;
    while (target >= 0 && target < row_count && !get_item(target))
        target += (key == VK_HOME || key == VK_PRIOR) ? step : step;
    if (target >= 0 && target < row_count) {
        grid->focus_row(target);
        grid->scroll_to_row(target);
    }
    layout_items();
    return true;
}

// Takes one character per call and ignores control characters such as Return or Escape, which
// monitor handles as keys.
void WM_FLOATING_MENU::handle_type_ahead()
{
    const uint8_t character = get_key_from_buffer();
    if (character == 0 || character < 0x20)
        return;
    type_ahead_add(&type_ahead, &type_ahead_ms, static_cast<char>(character), menu_now_ms());
    const int start = focused_row();
    for (int i = 1; i <= row_count; ++i) {
        // The search starts below the focused row, wraps round and tries that row last: with 5
        // rows and the focus on 3 the order is 4, 0, 1, 2, 3. Without a focus, start is -1 and the
        // search begins at row 0. An empty menu does not enter the loop, so there is no division
        // by zero.
        const int r = (start + i + row_count) % row_count;
        WM_BUTTON *item = get_item(r);
        if (!item || !caption_begins_with(item->get_caption(), type_ahead))
            continue;
        if (!keyboard_navigation_on)
            set_keyboard_navigation(true);
        remove_scroll_arrows();
        item->take_focus();
        grid->scroll_to_row(r);
        layout_items();
        return;
    }
}

// Puts away this menu and its parents; the item's own callback is not called here. The removal
// waits for the next monitor call through remove_next_frame, so the menu stays on the stack for
// the rest of this one.
void WM_FLOATING_MENU::choose_item()
{
    hide(false, false);
    hide_parents(true);
    if (!persistent)
        remove_next_frame = 1;
    if (owner) {
        clear_button_state(owner);
    }
}

// The order matters: keys are handled before the base class sees the input, the releases are
// judged after it, and the states of this call are stored at the very end for comparison in the
// next.
int WM_FLOATING_MENU::monitor()
{
    if (remove_next_frame) {
        remove_next_frame = 0;
        close_result = 1;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    if (visible && !visible_last) {
        just_opened = 1;
        shortcut_held = 1;
    }
    visible_last = visible;
    handle_keys();
    handle_type_ahead();
    // The shortcut key works like Escape, but only after it has been seen released since the menu
    // opened.
    const bool escape_down = is_key_pressed(VK_ESCAPE)
                             || (shortcut_key >= 0 && !shortcut_held && is_key_pressed(shortcut_key));
    const bool enter_down = is_key_pressed(VK_RETURN);
    const bool mouse_down = (mouse_buttons & (MOUSE_LEFT | MOUSE_RIGHT | MOUSE_MIDDLE)) != 0;
    const int32_t value_before = grid ? grid->scroll_value() : 0;
    // Set on each call, so that the press which opened the menu does not count as a click outside
    // it.
    close_on_outside_click = closes_on_outside && !just_opened;
    // The global names the menu being monitored during the base call only; the former value is
    // restored because menus can be nested.
    WM_FLOATING_MENU *outer = current_floating_menu;
    current_floating_menu = this;
    int code = WM_DIALOG::monitor();
    current_floating_menu = outer;
    // Something in the base call, such as the wheel, scrolled the grid. The first layout counts
    // the hidden rows, the offset is then set to their full height, and the second layout works
    // from that. With rows 20 high, an offset of 50 becomes 60.
    if (grid && grid->scroll_value() != value_before && visible) {
        remove_scroll_arrows();
        layout_items();
        set_top_offset(hidden_height);
        layout_items();
    }
    bool chosen = false;
    // Acts on the release, which needs a previous call that saw the key down; a key released while
    // the menu is hidden does nothing.
    if (escape_down_last && !escape_down && visible) {
        close_menu();
        close_parents(true);
    } else if (enter_down_last && !enter_down && visible) {
        if (focused_row() >= 0) {
            choose_item();
            chosen = true;
        } else {
            close_menu();
            close_parents(true);
        }
    } else if (mouse_down_last && !mouse_down && !just_opened && visible) {
        // The point belongs to the owner but lies outside its own rectangle, as in something it
        // has opened; such a release is not judged here.
        const bool on_owner_outside = owner && owner->contains_point(mouse_x, mouse_y)
                                      && !owner->point_in_rect(mouse_x, mouse_y);
            if (!on_owner_outside) {
            for (int r = 0; r < row_count; ++r) {
                WM_SCREEN_OBJECT *object = grid->get_cell_object(r, 0);
                // A release on a submenu entry or a separator chooses nothing, and one on a scroll
                // arrow does not either, so the menu stays open.
                if (!object || (object->flags & WMF_MENU) || !(object->flags & WMF_BUTTON))
                    continue;
                            if (object == up_arrow.get() || object == down_arrow.get())
                    continue;
                if (object->point_in_rect(mouse_x, mouse_y)) {
                    choose_item();
                    chosen = true;
                    break;
                }
            }
            // A release that hit no item but lies within the menu or an open submenu leaves
            // everything as it is.
            if (chosen || !contains_point_tree(mouse_x, mouse_y)) {
                if (!chosen) {
                    close_menu();
                }
            }
        }
    }
    // Cleared only after the release has been judged, so letting go of the opening click is still
    // ignored above.
    if (!mouse_down)
        just_opened = 0;
    // A negative shortcut_key means there is none. Otherwise the flag falls once the key is up,
    // and the next press counts.
    if (shortcut_key < 0 || !is_key_pressed(shortcut_key))
        shortcut_held = 0;
    escape_down_last = escape_down;
    enter_down_last = enter_down;
    mouse_down_last = mouse_down;
    return code;
}
