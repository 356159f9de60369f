// table.h - TABLE, the widget every list of the game shows its rows in: a
// heading row of sortable columns over a grid, an optional bar with a page
// selector, and title lines above and below. The owner builds the rows;
// the table keeps the presentation (view, filter, page, scroll) and asks
// the owner through its table callback for the rows it needs.
//
// Changes are deferred: they set dirty bits, and the next monitor serves
// them in the order view menu, filter menu, grid, rows, so any number of
// changes in one frame costs one grid build and one fill.
#pragma once

#include <cstdint>

#include "tables/table/table_settings.h"
#include "ui/toolkit/screen_object.h"

class DATA_DEVICE;
class PAGE_SELECTOR;
class TABLE;
class WM_DLX_APP_INFO;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class WM_STYLE_SET;

constexpr uint32_t TABLE_FLAG_PAGE_SELECTOR = 0x1;
constexpr uint32_t TABLE_FLAG_VIEW_MENU = 0x2;
constexpr uint32_t TABLE_FLAG_VIEW_MENU_ICONS = 0x4;
constexpr uint32_t TABLE_FLAG_VIEW_MENU_FIXED = 0x8;
constexpr uint32_t TABLE_FLAG_FILTER_MENU = 0x10;
constexpr uint32_t TABLE_FLAG_FILTER_MENU_ICONS = 0x20;
constexpr uint32_t TABLE_FLAG_FILTER_MENU_FIXED = 0x40;
constexpr uint32_t TABLE_FLAG_HEADING_TOOLTIPS = 0x80;
constexpr uint32_t TABLE_FLAG_NO_INITIAL_FILL = 0x100;
constexpr uint32_t TABLE_FLAG_REPEAT_COLUMNS = 0x200;
constexpr uint32_t TABLE_FLAG_UPPER_TITLE = 0x400;
constexpr uint32_t TABLE_FLAG_LOWER_TITLE = 0x800;
constexpr uint32_t TABLE_FLAG_SMALL_HEADINGS = 0x1000;
constexpr uint32_t TABLE_FLAG_NO_BACKGROUND = 0x2000;
constexpr uint32_t TABLE_FLAG_VISIBLE_ROWS_ONLY = 0x4000;
constexpr uint32_t TABLE_FLAG_SHORTEN_GROUPS = 0x8000;

// Dirty bits.
constexpr uint8_t TABLE_DIRTY_GRID = 0x1;
constexpr uint8_t TABLE_DIRTY_ROWS = 0x2;
constexpr uint8_t TABLE_DIRTY_VIEW_MENU = 0x4;
constexpr uint8_t TABLE_DIRTY_FILTER_MENU = 0x8;

enum TABLE_EVENT : int32_t {
    TABLE_EVENT_FILL_ROWS = 1,
    TABLE_EVENT_CUSTOMIZE_FILTER = 2,
    TABLE_EVENT_LISTS_CHANGED = 3,
    TABLE_EVENT_READ_STATE = 4,
    TABLE_EVENT_WRITE_STATE = 5,
    TABLE_EVENT_VIEW_MENU_BUILT = 6,
    TABLE_EVENT_FILTER_MENU_BUILT = 7,
};

// The longest menu caption, "View : " or "Filter : " and the name; a longer
// one is cut to end in "...".
constexpr size_t TABLE_MENU_CAPTION_LENGTH = 263;

// The last row of a fill that wants every row.
constexpr int32_t TABLE_ALL_ROWS = 2147483647;

// (table, event, first, last, callback data, open state file, menu); the
// answer is ignored.
using TABLE_CALLBACK = int (*)(TABLE *table, int32_t event, int32_t first, int32_t last,
                               void *callback_data, DATA_DEVICE *file, WM_MENU *menu);

class TABLE : public TABLE_SETTINGS, public WM_SCREEN_OBJECT {
public:
    // Inclusive corners in the owner's coordinates; the owner adds the table
    // with the relative flag. A negative row height takes the skin constant
    // TABLE_DEFAULT_ROW_HEIGHT. Reads the settings files, builds the bar,
    // body and grid, then (unless TABLE_FLAG_NO_INITIAL_FILL) asks for rows.
    TABLE(int left, int top, int right, int bottom, const TABLE_VIEW &default_view,
          TABLE_CALLBACK callback, void *data, uint32_t table_flags, int row_height_wanted,
          const char *state_key, const char *saved_views_key, const char *saved_filters_key);
    // Writes the settings files.
    ~TABLE() override;

    int monitor() override;

    // The owner's filling, inside TABLE_EVENT_FILL_ROWS.
    void set_row_count(int32_t count, int32_t first, int32_t last);
    // The grid takes the object; false leaves it the caller's.
    bool set_cell(int32_t row, int16_t column, WM_SCREEN_OBJECT *object);
    void set_upper_title(const char *text);
    void set_lower_title(const char *text);
    void get_bar_space(int16_t *left, int16_t *top, int16_t *right, int16_t *bottom);
    void request_rebuild();

    // Views and filters.
    void add_view(const TABLE_VIEW &view);
    void set_view(const TABLE_VIEW &view);
    void set_view_by_name(const char *name);
    bool is_view_listed() const;
    bool views_have_icons() const;
    void add_filter(const TABLE_FILTER &filter);
    void set_filter(const TABLE_FILTER &filter);
    void clear_filter();
    bool is_filter_listed() const;
    bool filters_have_icons() const;

    // What the table shows: rows of the page (first 0 and last -1 when
    // nothing can show), the object in a cell, data rows of one page.
    void get_shown_rows(int32_t *first, int32_t *last) const;
    int32_t count_shown_rows() const;
    WM_SCREEN_OBJECT *get_cell(int32_t row, int16_t column) const;
    int32_t get_rows_per_page() const;
    void scroll_to_top();
    void reset_scroll_if_invalid();

    // The menus, rebuilt whole (dirty bits 4 and 8 ask for it).
    void create_view_menu();
    void create_filter_menu();

    // The one owner callback of the page selector, the headings, the menus
    // and the buttons of the dialogs they open; a code of 0 or more from a
    // heading is its display position. Codes: tables/menus/table_commands.h.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t table, intptr_t code);

    WM_DLX_APP_INFO *skin = nullptr;
    TABLE_CALLBACK table_callback = nullptr;
    void *callback_data = nullptr;
    uint32_t table_flags = 0;
    int16_t row_height = 0;
    WM_SCRIPT *background = nullptr;
    PAGE_SELECTOR *page_selector = nullptr;
    int16_t hover_rect[4] = {-1, -1, -1, -1};   // left, right, top, bottom
    WM_MENU *view_menu = nullptr;
    WM_MENU *filter_menu = nullptr;
    WM_SCRIPT *upper_title = nullptr;
    WM_SCRIPT *lower_title = nullptr;
    WM_GRID *grid = nullptr;
    int32_t row_count = 0;
    uint8_t dirty = 0;
    bool mouse_inside = false;

protected:
    void owner_reads_state(DATA_DEVICE *file) override;
    void owner_writes_state(DATA_DEVICE *file) override;
    int32_t scroll_to_store() override;
    uint16_t page_to_store() override;

private:
    int view_menu_command(int32_t code);
    int filter_menu_command(int32_t code);
    int dialog_command(int32_t code, bool add_key);
    void select_view_entry(int32_t code);
    void apply_filter_command(int32_t code);
    int save_step(bool is_view);
    int overwrite_step(bool is_view);
    void build_grid();
    void build_headings();
    void ask_for_rows();
    bool handle_wheel();
    int32_t page_rows() const;       // K: rows of one page
    int32_t first_page_row() const;  // f: the first list row of the page shown
    int16_t repeat() const;
    bool grid_cell_of(int32_t row, int16_t column, int *grid_column, int *grid_row) const;
    int32_t grid_scroll() const;
    void set_title_text(WM_SCRIPT *title, const char *text);
};

// The skin's style of a cell showing a rating already on the display scale,
// by its grade on the coach/scout or the player actual-ratings scale.
WM_STYLE_SET *get_table_cell_value_style(int16_t value, bool is_highlighted, bool is_coach);
