// menu.cpp - WM_MENU: the popup's opening, placement with flipping, the
// ring of a menu bar and closing.
#include "ui/toolkit/menu.h"

#include "platform/image.h"
#include "platform/input.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/style_set.h"

namespace {

// Joins a button to a popup it owns: a press runs open_callback, which opens the popup through
// open or closes it again. While it is open, update watches the pointer and may hand over to
// another menu of the same ring, and monitor tidies up once the popup has gone. Both rely on
// popup_open, which stays set after a close until it is noticed. Changes of place, size or items
// end in position_popup, which picks the side with room. The helper here lets update leave a popup
// alone while its drawn place or alpha has not settled.
bool dialog_is_animating(WM_DIALOG *dialog)
{
    return dialog->get_x() != dialog->x || dialog->get_y() != dialog->y || dialog->alpha != 255;
}

}   // namespace

WM_MENU::WM_MENU(int left, int top, int right, int bottom, const WM_STYLE_SET *button_style,
                 const char *caption, int direction, const WM_STYLE_SET *popup_style,
                 const WM_STYLE_SET *item_style, const WM_STYLE_SET *alternate_item_style,
                 const WM_STYLE_SET *separator_style, const WM_STYLE_SET *up_arrow_style,
                 const WM_STYLE_SET *down_arrow_style, const WM_DIALOG_SETTINGS *dialog_settings)
    : WM_BUTTON(0, &WM_MENU::open_callback, left, top, right, bottom, button_style, caption)
{
    // open_callback gets this pointer back as its data and casts it to the menu.
    user_data = reinterpret_cast<intptr_t>(this);
    direction_mode = direction;
    if (button_style) {
        x_gap = static_cast<int16_t>(style_gap(button_style->x_spacing));
        y_gap = static_cast<int16_t>(style_gap(button_style->y_spacing));
    }
    // Without an item style, one is derived from the popup's colours and font. The member owns it,
    // so it outlives the constructor.
    if (!item_style && popup_style) {
        made_item_style = std::make_unique<WM_STYLE_SET>();
        for (int c : {WM_STYLE_SET::FG_COLOUR, WM_STYLE_SET::BG_COLOUR, WM_STYLE_SET::HIGHLIGHT_COLOUR,
                      WM_STYLE_SET::HIGHLIGHT_TEXT_COLOUR})
            made_item_style->colours[c] = popup_style->colours[c];
        made_item_style->font_id = popup_style->font_id;
        made_item_style->font_x_sz = popup_style->font_x_sz;
        made_item_style->font_y_sz = popup_style->font_y_sz;
        made_item_style->drawing_flags = SSF_LEFT_JUSTIFY_TEXT;
        made_item_style->extended_flags = 0x40;   // auto depress
        item_style = made_item_style.get();
    }
    WM_DIALOG_SETTINGS settings;
    if (dialog_settings)
        settings = *dialog_settings;
    // Set after the caller's settings are copied, so it holds whatever they ask for.
    settings.close_on_outside_click = false;
    popup = std::make_unique<WM_FLOATING_MENU>(popup_style, nullptr, x, y, popup_style, item_style,
                                               alternate_item_style, false, true, separator_style,
                                               up_arrow_style, down_arrow_style, &settings);
    popup->owner = this;
    popup->requested_item_width = static_cast<int16_t>(requested_width_for_popup());
    click_behaviour = menu_mode == 2 ? CLICK_AUTO_ACTIVATE : CLICK_NORMAL;
    if (click_behaviour == CLICK_AUTO_ACTIVATE)
        callback_mode = BUTTON_ON_PRESS;   // pointing at it presses it
    flags |= WMF_MENU;
    // Comes last because it needs the popup, the gaps and the requested item width.
    position_popup();
}

WM_MENU::~WM_MENU()
{
    // The neighbours in the ring must stop pointing here before the object goes.
    unlink();
    if (popup) {
        // A popup still on the dialog stack is taken off before it is freed, or the stack would
        // keep a dangling pointer.
        if (is_on_dialog_stack(popup.get())) {
            invalidate(popup.get());
            remove_dialog_from_screen(nullptr, popup.get(), false);
        }
        popup.reset();
    }
}

int WM_MENU::requested_width_for_popup() const
{
    if (!popup)
        return width;
    return width;   // the popup subtracts its own side gaps when it lays out
}

WM_BUTTON *WM_MENU::add_command_item(const char *caption, WM_CALLBACK callback, intptr_t data,
                                     intptr_t value, bool separator_before)
{
    if (!popup)
        return nullptr;
    WM_BUTTON *item = popup->add_item(caption, callback, data, value, separator_before);
    // A new item changes the popup's size, which moves a popup that opens above or to the left and
    // may make it flip.
    position_popup();
    return item;
}

WM_MENU *WM_MENU::add_submenu(const char *caption, bool separator_before)
{
    if (!popup)
        return nullptr;
    WM_MENU *menu = popup->add_submenu(caption, separator_before);
    position_popup();
    return menu;
}

// Places the popup beside the button, then checks whether that side has room. Without a target
// image a screen of 1024 x 768 is assumed.
void WM_MENU::position_popup()
{
    if (!popup)
        return;
    const int screen_w = wm_toolkit.target_image ? wm_toolkit.target_image->width : 1024;
    const int screen_h = wm_toolkit.target_image ? wm_toolkit.target_image->height : 768;
    // The second pass places the popup again after a flip; the limit of two keeps it from
    // switching sides for ever.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The size of the items as they are now: a popup opening above its
        // button must clear it by its whole height, separators included.
        popup->layout_items();
        const int pw = popup->width, ph = popup->height;
        int px = x, py = y;
        switch (direction_mode) {
        case MENU_ABOVE:
            py = y - y_gap - ph;
            break;
        case MENU_LEFT:
            px = x - x_gap - pw;
            break;
        case MENU_RIGHT:
            px = x + width + x_gap;
            break;
        default:
            py = y + height + y_gap;
            break;
        }
        popup->move_to(px, py);
        popup->layout_items();
        int flipped = direction_mode;
        // It flips only if the other side has room, otherwise it stays and may cross the edge. On
        // a screen 768 high, a button at y 700, 20 high with a gap of 2 and a popup of 100, ends
        // at 822 below but starts at 598 above, so it opens above.
        const int below_end = y + height + y_gap + ph, above_start = y - y_gap - ph;
        const int left_start = x - x_gap - pw, right_end = x + width + x_gap + pw;
        if (direction_mode == MENU_BELOW && below_end > screen_h - 1 && above_start > 0)
            flipped = MENU_ABOVE;
        else if (direction_mode == MENU_ABOVE && below_end < screen_h - 1 && above_start < 0)
            flipped = MENU_BELOW;
        else if (direction_mode == MENU_LEFT && left_start < 0 && right_end < screen_w - 1)
            flipped = MENU_RIGHT;
        else if (direction_mode == MENU_RIGHT && left_start > 0 && right_end > screen_w - 1)
            flipped = MENU_LEFT;
        if (flipped == direction_mode)
            return;
        // The new side is kept, so the next call starts from it and not from the side first asked
        // for.
        direction_mode = flipped;
    }
}

void WM_MENU::clear_state()
{
    reset_press_state();
    if (visible)
        redraw();
}

// Hides the popup at once, with its open sub-menus. popup_open is left set, so that monitor still
// sees the closing and does its part.
void WM_MENU::close_popup(bool close_parents)
{
    if (!popup)
        return;
    popup->hide_tree();
    if (close_parents)
        popup->hide_parents(true);
    clear_state();
}

// The counterpart of close_popup that goes through close_menu and close_parents, and closes the
// popup only if it is showing.
void WM_MENU::close_popup_animated(bool close_parents)
{
    if (!popup)
        return;
    if (popup->visible)
        popup->close_menu();
    if (close_parents)
        popup->close_parents(true);
    clear_state();
}

// A sub-menu can sit under another WM_MENU, whose popup then holds it, or directly in a floating
// menu; both cases lead to one holder to test.
bool WM_MENU::on_holding_menu()
{
    WM_MENU *parent_menu = get_parent_menu();
    WM_FLOATING_MENU *holder = parent_menu ? parent_menu->popup.get() : get_parent_floating_menu();
    return holder && holder->visible && holder->point_in_rect(mouse_x, mouse_y);
}

WM_MENU *WM_MENU::get_parent_menu() const
{
    // The flag is what makes the cast valid: the constructor sets WMF_MENU on each menu.
    return parent && (parent->flags & WMF_MENU) ? static_cast<WM_MENU *>(parent) : nullptr;
}

WM_FLOATING_MENU *WM_MENU::get_parent_floating_menu() const
{
    return parent && (parent->flags & WMF_FLOATING_MENU) ? static_cast<WM_FLOATING_MENU *>(parent)
                                                         : nullptr;
}

// Inserts the other menu straight after this one in a circular list. If A links B and then C, the
// order is A, C, B and back to A.
void WM_MENU::link(WM_MENU *other)
{
    if (!other || other == this)
        return;
    // Must come before the test of ring_next: if the two already form a ring of two, this call
    // leaves both single and the ring has to be started afresh.
    other->unlink();
    if (!ring_next) {
        ring_next = ring_previous = this;
    }
    other->ring_next = ring_next;
    other->ring_previous = this;
    ring_next->ring_previous = other;
    ring_next = other;
}

// A single menu has null ring pointers, not a ring of one, so the partner left over from a pair is
// cleared too.
void WM_MENU::unlink()
{
    if (!ring_next)
        return;
    WM_MENU *next = ring_next, *previous = ring_previous;
    if (next == previous) {
        // A ring of two becomes two single menus.
        next->ring_next = next->ring_previous = nullptr;
    } else {
        previous->ring_next = next;
        next->ring_previous = previous;
    }
    ring_next = ring_previous = nullptr;
}

// Goes round the ring once, starting here, and can return this menu itself, so update checks for
// that.
WM_MENU *WM_MENU::find_in_ring(int px, int py)
{
    if (!ring_next)
        return nullptr;
    WM_MENU *menu = this;
    do {
        if (menu->visible && menu->point_in_rect(px, py))
            return menu;
        menu = menu->ring_next;
    } while (menu && menu != this);
    return nullptr;
}

bool WM_MENU::contains_point_or_popup(int px, int py)
{
    return point_in_rect(px, py) || (popup && popup->contains_point_tree(px, py));
}

// The popup must exist; open_callback checks it first. before_open runs ahead of everything else,
// so items it changes are already in place when the popup is laid out and shown.
void WM_MENU::open()
{
    if (before_open)
        before_open(this, before_open_first, before_open_second);
    if (!is_on_dialog_stack(popup.get()))
        add_dialog_to_screen(popup.get(), this, false);
    popup->reset_items();
    popup->show(true);
    position_popup();
    popup_open = 1;
}

int WM_MENU::open_callback(WM_SCREEN_OBJECT * /*source*/, intptr_t data, intptr_t /*extra*/)
{
    auto *menu = reinterpret_cast<WM_MENU *>(data);
    if (!menu || !menu->popup.get())
        return 0;
    // Pressing the button of an open menu closes it.
    if (is_on_dialog_stack(menu->popup.get()) && menu->popup->visible) {
        menu->popup->close_menu();
        return 0;
    }
    menu->open();
    return 0;
}

void WM_MENU::hide(bool dialogs, bool children)
{
    WM_BUTTON::hide(dialogs, children);
    if (popup)
        popup->hide_tree();
}

void WM_MENU::set_enabled(bool is_enabled)
{
    WM_BUTTON::set_enabled(is_enabled);
    // A disabled menu does not keep its popup open.
    if (!is_enabled && popup && popup->visible)
        close_popup(false);
}

int WM_MENU::monitor()
{
    // popup_open with a hidden popup means it has closed since the last pass. Clearing the flag
    // makes this run once for each closing.
    if (popup_open && popup && !popup->visible) {
        if (is_on_dialog_stack(popup.get())) {
            invalidate(this);
            // An input level of -5 gives the popup 3 and -2 gives 0; from -1 upwards it is 0 as
            // well.
            popup->set_input_level(input_level < -1 ? static_cast<int16_t>(-input_level - 2) : 0);
        }
        popup_open = 0;
    }
    return WM_BUTTON::monitor();
}

int WM_MENU::update(bool dialog_mode)
{
    if (!visible)
        return 0;
    const int code = WM_BUTTON::update(dialog_mode);
    if (code != 0)
        return code;
    if (!popup_open || !popup || !popup->visible)
        return 0;
    // The pointer over the button, the popup or one of its sub-menus leaves everything as it is.
    if (contains_point_or_popup(mouse_x, mouse_y))
        return 0;
    // A popup still sliding open stays, unless the pointer has moved on to
    // another item of the menu holding this sub-menu: that item opens now.
    if (dialog_is_animating(popup.get()) && !(click_behaviour == CLICK_AUTO_ACTIVATE && on_holding_menu()))
        return 0;
    // With one menu of a bar open, pointing at another enabled one switches to it without a click.
    WM_MENU *other = find_in_ring(mouse_x, mouse_y);
    if (other && other != this && other->is_enabled()) {
        // Set before hide_tree so that the switch is immediate; the other popup gets the same
        // before it is shown.
        popup->no_animation_once = 1;
        popup->hide_tree();
        popup_open = 0;
        clear_state();
        other->position_popup();
        if (other->before_open)
            other->before_open(other, other->before_open_first, other->before_open_second);
        // From here the steps are those of open, but the popup is first hidden and then shown
        // without its animation.
        other->popup->hide(false, false);
        other->popup->no_animation_once = 1;
        if (!is_on_dialog_stack(other->popup.get()))
            add_dialog_to_screen(other->popup.get(), other, false);
        other->popup->reset_items();
        other->popup->show(true);
        other->popup_open = 1;
        other->redraw();
        return 0;
    }
    // A menu that opens by pointing also closes when the pointer leaves. One opened by a click
    // stays open here.
    if (click_behaviour == CLICK_AUTO_ACTIVATE) {
        popup->hide_tree();
        clear_state();
    }
    return 0;
}

void WM_MENU::move_to(int new_x, int new_y)
{
    if (new_x == x && new_y == y)
        return;
    WM_BUTTON::move_to(new_x, new_y);
    // The popup's place is worked out from the button's, so it has to follow each move.
    position_popup();
}

void WM_MENU::resize(int new_width, int new_height, bool children_too)
{
    if (new_width == width && new_height == height)
        return;
    WM_BUTTON::resize(new_width, new_height, children_too);
    if (!popup)
        return;
    popup->requested_item_width = static_cast<int16_t>(requested_width_for_popup());
    popup->layout_items();
    // A popup already on screen is shown again with its new width, and then placed, since the
    // button's size decides where it goes.
    if (popup->visible)
        popup->show(true);
    position_popup();
}

void WM_MENU::set_input_level(int16_t level)
{
    // A popup on the dialog stack keeps the level it has there; monitor sets it anew after the
    // popup closes.
    if (popup && !is_on_dialog_stack(popup.get()))
        popup->set_input_level(level);
    WM_BUTTON::set_input_level(level);
}

void WM_MENU::set_shortcut_key(int32_t virtual_key)
{
    WM_BUTTON::set_shortcut_key(virtual_key);
    if (popup)
        popup->shortcut_key = virtual_key;
}
