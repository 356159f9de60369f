// menu.h - WM_MENU, a push button that owns a floating-menu popup and opens
// it beside itself in one of four directions, flipping to the other side
// when the popup does not fit; menus linked in a ring hand the open popup
// on as the pointer moves between them (a menu bar). WM_LIST_BOX is a menu
// whose button shows the selected item and whose items select entries.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/toolkit/button.h"
#include "ui/toolkit/dialog.h"

class WM_FLOATING_MENU;
class WM_MENU;
class WM_STYLE_SET;

// Directions of the popup.
constexpr int MENU_BELOW = 0, MENU_ABOVE = 1, MENU_LEFT = 2, MENU_RIGHT = 3;

using WM_MENU_BEFORE_OPEN = void (*)(WM_MENU *menu, intptr_t first, intptr_t second);

class WM_MENU : public WM_BUTTON {
public:
    // Corners inclusive. Without an item style one is made from the popup
    // style's colours and font.
    WM_MENU(int left, int top, int right, int bottom, const WM_STYLE_SET *button_style,
            const char *caption, int direction, const WM_STYLE_SET *popup_style,
            const WM_STYLE_SET *item_style, const WM_STYLE_SET *alternate_item_style,
            const WM_STYLE_SET *separator_style, const WM_STYLE_SET *up_arrow_style,
            const WM_STYLE_SET *down_arrow_style, const WM_DIALOG_SETTINGS *dialog_settings);
    ~WM_MENU() override;

    WM_BUTTON *add_command_item(const char *caption, WM_CALLBACK callback, intptr_t data,
                                intptr_t value, bool separator_before);
    WM_MENU *add_submenu(const char *caption, bool separator_before);
    void position_popup();
    void close_popup(bool close_parents);
    void close_popup_animated(bool close_parents);
    WM_MENU *get_parent_menu() const;
    WM_FLOATING_MENU *get_parent_floating_menu() const;
    // Rings: link puts other after this menu in this menu's ring.
    void link(WM_MENU *other);
    void unlink();
    WM_MENU *find_in_ring(int px, int py);
    bool contains_point_or_popup(int px, int py);
    WM_FLOATING_MENU *get_popup() const { return popup.get(); }
    bool is_popup_open() const { return popup_open != 0; }
    static int open_callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t extra);

    void hide(bool dialogs, bool children) override;
    int monitor() override;
    int update(bool dialog_mode) override;
    void move_to(int new_x, int new_y) override;
    void resize(int new_width, int new_height, bool children_too) override;
    void set_input_level(int16_t level) override;
    void set_shortcut_key(int32_t virtual_key) override;
    // Disabled, a menu closes its open popup: its items would still choose.
    void set_enabled(bool enabled) override;
    void draw() override { WM_BUTTON::draw(); }

    int32_t direction_mode = MENU_BELOW;
    WM_SCREEN_OBJECT *parent = nullptr;   // the menu or floating menu holding this item
    WM_MENU_BEFORE_OPEN before_open = nullptr;
    intptr_t before_open_first = 0, before_open_second = 0;
    int16_t x_gap = 0, y_gap = 0;
    WM_MENU *ring_next = nullptr;
    WM_MENU *ring_previous = nullptr;

protected:
    void open();
    void clear_state();
    // Whether the pointer is on the floating menu that holds this item.
    bool on_holding_menu();
    int requested_width_for_popup() const;

    std::unique_ptr<WM_FLOATING_MENU> popup;
    uint8_t popup_open = 0;
    std::unique_ptr<WM_STYLE_SET> made_item_style;   // when none was given
};

using WM_LIST_BOX_CALLBACK = int (*)(WM_SCREEN_OBJECT *box, intptr_t data, intptr_t extra);

class WM_LIST_BOX : public WM_MENU {
public:
    WM_LIST_BOX(const WM_STYLE_SET *item_style, const WM_STYLE_SET *popup_style,
                const WM_STYLE_SET *button_style, int left, int top, int right, int bottom,
                WM_CALLBACK callback, intptr_t data, intptr_t extra_word,
                const WM_STYLE_SET *alternate_item_style = nullptr,
                const WM_STYLE_SET *up_arrow_style = nullptr,
                const WM_STYLE_SET *down_arrow_style = nullptr);
    static std::unique_ptr<WM_LIST_BOX> WM_LIST_BOX_styled(const WM_STYLE_SET *button_style,
                                           const WM_STYLE_SET *popup_style,
                                           const WM_STYLE_SET *item_style,
                                           const WM_STYLE_SET *alternate_item_style,
                                           const WM_STYLE_SET *up_arrow_style,
                                           const WM_STYLE_SET *down_arrow_style, int right,
                                           int bottom, WM_CALLBACK callback, intptr_t data);
    ~WM_LIST_BOX() override;

    void init_list_mode();
    WM_BUTTON *add_item(const char *caption, bool separator_before, intptr_t value);
    WM_BUTTON *append_item(const char *caption, intptr_t value) { return add_item(caption, false, value); }
    bool select_index(int index, bool silent);
    bool select_item_by_value(intptr_t value, bool silent);
    void update_caption();
    void set_caption(const char *text);
    static int item_callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t extra);

    int monitor() override;
    void resize(int new_width, int new_height, bool children_too) override;

    int get_selected_index() const { return selected_index; }
    int item_count() const { return rows_used; }
    intptr_t get_selected_value() const { return selected_value; }

    uint8_t show_item_icon = 1;
    WM_CALLBACK list_callback = nullptr;
    intptr_t list_user_data = 0, list_extra = 0;

private:
    int16_t selected_index = -1;
    int16_t reported_index = -1;
    uint8_t changed_by_user = 0;
    uint8_t caption_out_of_date = 0;
    intptr_t selected_value = 0;
    uint8_t mouse_inside_last = 0;
    int16_t rows_used = 0;
};
