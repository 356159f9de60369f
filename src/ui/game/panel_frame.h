// panel_frame.h - PANEL_FRAME, the framed panel a page shows its lists in:
// a title line, a row of tabs, the content area and, on request, a holder
// row of extra buttons along the bottom.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/toolkit/screen_object.h"

class WM_BUTTON;
class WM_DLX_APP_INFO;
class WM_SCRIPT;
class WM_STYLE_SET;

constexpr uint32_t PANEL_FRAME_HOLDER_ROW = 0x1;   // option: the holder row exists
// Option: without a holder row along the bottom, the holder objects stand at
// the right end of the title line, so the content keeps the full height.
constexpr uint32_t PANEL_FRAME_HOLDER_IN_TITLE_ROW = 0x2;

// Option: the records' sub items (flag 1) stand in a second row under the
// main tabs, only those of the main tab whose group holds the selected id.
constexpr uint32_t PANEL_FRAME_TAB_TREE_ROWS = 0x4;

struct PANEL_FRAME_TAB {
    char caption[256] = {};
    uint8_t flag = 0;
    int32_t item_id = 0;
    int32_t second_id = -1;
    uint8_t state = 0;
};

// Null caption gives the empty caption; longer ones are cut to 255.
void init_panel_frame_tab(PANEL_FRAME_TAB *tab, const char *caption, uint8_t flag, int32_t item_id);

class PANEL_FRAME : public WM_SCREEN_OBJECT {
public:
    // Width and height in pixels; the tabs are copied. A click on a tab other
    // than the selected one selects it and calls the owner callback with
    // (frame, user data, item id). The style prefix (null or empty: none)
    // goes before every style name the frame looks up.
    PANEL_FRAME(WM_DLX_APP_INFO *skin, int left, int top, int frame_width, int frame_height,
                const char *title, const PANEL_FRAME_TAB *tab_records, int tab_count,
                int32_t selected_item_id, uint32_t options, const char *style_prefix,
                WM_CALLBACK owner_callback, intptr_t user_data);

    // Stored upper-cased as the title object's own copy.
    void set_title(const char *text);
    // The title as set_title stored it; null when the title object holds no
    // text of its own.
    const char *get_title() const;
    int32_t get_selected_item_id() const { return selected_item_id; }

    int monitor() override;

    // Where the page puts its panel; its children are the page's.
    WM_SCREEN_OBJECT *content() const { return content_area; }
    int get_content_width() const { return content_area->width; }
    int get_content_height() const { return content_area->height; }

    // The holder row (without PANEL_FRAME_HOLDER_ROW these do nothing and
    // the object stays the caller's). A button's caption is upper-cased and
    // it is sized to its text + 16; objects stand side by side from the row's
    // right end leftwards, 4 pixels apart, each centred vertically.
    bool add_holder_button(WM_BUTTON *button);
    bool add_holder_object(WM_SCREEN_OBJECT *object);
    // Takes an object out of the row again, which is laid out anew; the
    // object stays a child of nothing and is the caller's. False when the
    // row does not hold it.
    bool remove_holder_object(WM_SCREEN_OBJECT *object);
    void hide_holder_objects();
    void layout_holder_objects();
    WM_SCREEN_OBJECT *holder_row() const { return holder; }
    // The width of the holder row's free space: the row less its objects
    // and their gaps; 0 without a row.
    int get_holder_width() const;

    // A click on the selected tab reaches the owner too (with its item id),
    // for a tab that is also an action; otherwise it does nothing.
    bool selected_tab_answers = false;

private:
    static int tab_clicked(WM_SCREEN_OBJECT *source, intptr_t frame, intptr_t index);
    const WM_STYLE_SET *style(const char *name) const;
    void build_tabs();

    WM_DLX_APP_INFO *skin = nullptr;
    char prefix[64] = {};
    std::vector<PANEL_FRAME_TAB> tabs;
    std::vector<WM_BUTTON *> tab_buttons;
    int32_t selected_item_id = 0;
    WM_SCRIPT *title_object = nullptr;
    WM_SCRIPT *background = nullptr;
    WM_SCREEN_OBJECT *content_area = nullptr;
    WM_SCREEN_OBJECT *holder = nullptr;   // a WM_SCRIPT
    std::vector<WM_SCREEN_OBJECT *> holder_objects;
    int tab_top = 0, tab_height = 0;
    bool are_tabs_stale = false;
    bool has_tree_rows = false;   // the selection changed; restyle on the next pass
};
