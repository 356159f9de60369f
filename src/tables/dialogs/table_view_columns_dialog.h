// table_view_columns_dialog.h - TABLE_VIEW_COLUMNS_DIALOG, "Customize View":
// the columns of a view as check boxes, one tab per category, and how often
// the shown columns repeat. It edits a copy; the table takes the copy on
// "OK" (TABLE::handle_callback).
#pragma once

#include <cstdint>

#include "tables/records/table_view.h"
#include "ui/game/dialog_base.h"

class PANEL_FRAME;
class WM_DLX_APP_INFO;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;

// The user value of "Clear".
constexpr intptr_t TABLE_VIEW_COLUMNS_CLEAR = 10000;
// Tabs the frame shows; the columns of later categories go under the last.
constexpr int TABLE_VIEW_COLUMNS_TABS = 20;

class TABLE_VIEW_COLUMNS_DIALOG : public DIALOG_BASE {
public:
    // table: the user data of "Cancel" (-2) and "OK" (-3); repeat_flags bit
    // 1 offers "Repeat Columns". Centred on the screen.
    TABLE_VIEW_COLUMNS_DIALOG(intptr_t table, WM_DLX_APP_INFO *skin, const TABLE_VIEW &current,
                              uint8_t repeat_flags);
    ~TABLE_VIEW_COLUMNS_DIALOG() override;

    int monitor() override;
    void build_column_list();
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);

    WM_DLX_APP_INFO *skin = nullptr;
    TABLE_VIEW view;   // the working copy
    uint8_t repeat_allowed = 0;
    int16_t grid_columns = 2;
    PANEL_FRAME *category_frame = nullptr;
    WM_GRID *check_grid = nullptr;
    WM_SCRIPT *repeat_label = nullptr;
    WM_LIST_BOX *repeat_list = nullptr;
    int32_t selected_category = -1;
    uint8_t rebuild_pending = 0;

private:
    int tab_count() const;
    int tab_of_category(int32_t category_id) const;
    bool is_listed(const TABLE_VIEW_COLUMN &column) const;
    int32_t count_listed_under(int tab) const;
    void refresh_ok_button();
    void size_and_centre(const char *width_name, const char *height_name, int fallback_width,
                         int fallback_height);
};
