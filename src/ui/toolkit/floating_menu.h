// floating_menu.h - WM_FLOATING_MENU, the pop-up menu: a dialog whose items
// (command buttons, separators and sub-menu items) sit in one column of an
// inner grid. It sizes itself to its widest item, stays on the screen,
// scrolls with arrow items when taller than the screen, and takes keys:
// arrows, page keys, type-ahead, Enter and Escape.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/dialog.h"
#include "ui/toolkit/style_set.h"

class WM_BUTTON;
class WM_GRID;
class WM_MENU;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// Type-ahead: a pause longer than this starts a new search text.
constexpr uint64_t TYPE_AHEAD_PAUSE_MS = 400;
constexpr size_t TYPE_AHEAD_LENGTH = 5;

// The search text after a typed character at the given time.
void type_ahead_add(std::string *text, uint64_t *last_ms, char character, uint64_t now_ms);
// Whether a caption begins with the text, ignoring case.
bool caption_begins_with(const char *caption, const std::string &text);

class WM_FLOATING_MENU : public WM_DIALOG {
public:
    WM_FLOATING_MENU(const WM_STYLE_SET *title_style, const char *title, int x, int y,
                     const WM_STYLE_SET *popup_style, const WM_STYLE_SET *item_style,
                     const WM_STYLE_SET *alternate_item_style, bool close_on_outside,
                     bool is_persistent, const WM_STYLE_SET *separator_style = nullptr,
                     const WM_STYLE_SET *up_arrow_style = nullptr,
                     const WM_STYLE_SET *down_arrow_style = nullptr,
                     const WM_DIALOG_SETTINGS *dialog_settings = nullptr);
    ~WM_FLOATING_MENU() override;

    WM_BUTTON *add_item(const char *caption, WM_CALLBACK callback, intptr_t data, intptr_t value,
                        bool separator_before);
    WM_MENU *add_submenu(const char *caption, bool separator_before);
    void add_separator();
    // The item button of a row; null for separators and sub-menu items.
    WM_BUTTON *get_item(int index) const;
    void clear_items();
    void layout_items();
    void update_scroll_arrows();
    void remove_scroll_arrows();
    void set_keyboard_navigation(bool on);
    void reset_items();
    void hide_tree();
    void hide_parents(bool two_levels);
    void close_parents(bool two_levels);
    bool contains_point_tree(int px, int py);
    // Closes with the animation; a persistent menu resets its items.
    void close_menu();

    void show(bool all_children) override;
    void hide(bool dialogs, bool children) override;
    int monitor() override;
    void draw() override;
    void resize(int new_width, int new_height, bool children_too) override;
    bool can_focus() override { return false; }
    void set_title(const char *text) override;
    const char *get_title() override { return title.c_str(); }

    WM_GRID *get_grid() const { return grid; }
    int get_row_count() const { return row_count; }
    int get_hidden_item_count() const { return hidden_item_count; }
    int get_last_shown_item() const { return last_shown_item; }
    WM_BUTTON *get_up_arrow() const { return up_arrow.get(); }
    WM_BUTTON *get_down_arrow() const { return down_arrow.get(); }
    const std::string &get_type_ahead() const { return type_ahead; }

    int16_t requested_item_width = 0;
    WM_MENU *owner = nullptr;
    int32_t shortcut_key = -1;
    const WM_STYLE_SET *submenu_popup_style = nullptr;

private:
    friend class WM_MENU;
    static int arrow_callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t extra);
    void scroll_by_arrow(bool up);
    void choose_item();
    int focused_row() const;
    bool handle_keys();
    void handle_type_ahead();
    const WM_STYLE_SET *style_for_item(bool alternate) const;
    int item_width_need(WM_SCREEN_OBJECT *object) const;
    void set_top_offset(int32_t top);
    void make_title_label();
    // The parents close with the animation, or are hidden at once.
    void shut_parents(bool two_levels, bool animated);

    WM_GRID *grid = nullptr;   // a child of the content holder
    int16_t row_count = 0;
    int16_t item_counter = 0;
    int16_t hidden_item_count = 0;
    int32_t hidden_height = 0;
    int16_t last_shown_item = 0;
    WM_STYLE_SET grid_style;
    WM_STYLE_SET popup_style;
    WM_STYLE_SET item_style;
    WM_STYLE_SET alternate_style;
    std::unique_ptr<WM_STYLE_SET> separator_style, up_arrow_style, down_arrow_style;
    std::string title;
    WM_STYLE_SET title_style;
    WM_SCRIPT *title_label = nullptr;   // a child of the content holder, or null
    uint8_t mouse_down_last = 0, escape_down_last = 0, enter_down_last = 0;
    uint8_t just_opened = 0, visible_last = 0, closes_on_outside = 0, remove_next_frame = 0;
    uint8_t shortcut_held = 0;
    WM_SCREEN_OBJECT *stashed_up = nullptr;    // item covered by the up arrow
    WM_SCREEN_OBJECT *stashed_down = nullptr;  // item covered by the down arrow
    // The menu's own; lent to a cell while shown (update_scroll_arrows).
    std::unique_ptr<WM_BUTTON> up_arrow;
    std::unique_ptr<WM_BUTTON> down_arrow;
    int16_t up_arrow_row = -1, down_arrow_row = -1;
    uint64_t type_ahead_ms = 0;
    std::string type_ahead;
    uint8_t keyboard_navigation_on = 0;
    uint64_t opened_at_ms = 0;
    uint8_t opening_animation = 0;
};
