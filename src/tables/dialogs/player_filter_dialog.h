// player_filter_dialog.h - "Player Filter": the user composes a player
// table's filter as rows of conditions joined by "And" and "Or", from
// templates or the table's saved filters. The dialog edits a copy; only
// action_changes, which the owner runs on "OK", hands it to the table.
#pragma once

#include <cstdint>

#include "tables/records/table_filter.h"
#include "ui/game/dialog_base.h"

class TABLE;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;

constexpr int32_t PLAYER_FILTER_DIALOG_ID = 1019;   // its usage id and help page
constexpr int32_t PLAYER_FILTER_HELP_MODE = 1;
// The owner's button values: "OK" and "Cancel".
constexpr intptr_t PLAYER_FILTER_OK = 2, PLAYER_FILTER_CANCEL = 1;
// The flag that shows "Attributes...".
constexpr uint8_t PLAYER_FILTER_WITH_ATTRIBUTES = 0x8;
// Rows shown, and saved filters listed in "Import": the control values
// leave room for this many. Conditions beyond are kept and still applied.
constexpr int PLAYER_FILTER_MAX_ROWS = 100;

// The values the controls report, a base plus the row (or filter) index.
constexpr intptr_t PLAYER_FILTER_IMPORT = 100, PLAYER_FILTER_TEMPLATE_PITCHER = 200,
                   PLAYER_FILTER_TEMPLATE_STARTER = 201, PLAYER_FILTER_TEMPLATE_RELIEVER = 202,
                   PLAYER_FILTER_TEMPLATE_CLOSER = 203, PLAYER_FILTER_ENABLED = 1000,
                   PLAYER_FILTER_JOIN = 1100, PLAYER_FILTER_ATTRIBUTE = 1200,
                   PLAYER_FILTER_TYPE = 1300, PLAYER_FILTER_TEXT = 1400,
                   PLAYER_FILTER_NUMBER = 1500, PLAYER_FILTER_SECOND_NUMBER = 1600,
                   PLAYER_FILTER_CHOICE = 1700, PLAYER_FILTER_SECOND_CHOICE = 1800,
                   PLAYER_FILTER_REMOVE = 1900, PLAYER_FILTER_ADD = 2000,
                   PLAYER_FILTER_ATTRIBUTES_CANCEL = 2100, PLAYER_FILTER_ATTRIBUTES_OK = 2200;

class PLAYER_FILTER_DIALOG : public DIALOG_BASE {
public:
    // "OK" calls owner_callback with (button, ok_owner, 2), "Cancel" with
    // (button, cancel_owner, 1); the owner runs action_changes on "OK" and
    // answers 4 to close. A setup that fails is reported and the dialog
    // still opens with the rows it built.
    PLAYER_FILTER_DIALOG(TABLE *table, uint8_t flags, intptr_t ok_owner, intptr_t cancel_owner,
                         WM_CALLBACK owner_callback);
    ~PLAYER_FILTER_DIALOG() override;

    bool setup(TABLE *filtered_table, uint8_t dialog_flags);
    // Rebuilds grid rows first..last from the filter; with clear_rest the
    // rows after last lose their widgets too. False when a value list
    // cannot be filled: the rows built so far stay.
    bool create_condition_controls(int first, int last, bool clear_rest);
    // Serves a pending rebuild, then F1 (help page 1019), else the base.
    int monitor() override;
    // The callback of every control of the dialog.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra);
    // The filter becomes the table's; with "Show Filter Columns" ticked the
    // columns of its enabled conditions show in the table's view.
    bool action_changes();

    static bool populate_bats_list_box(WM_LIST_BOX *list_box);
    static bool populate_throws_list_box(WM_LIST_BOX *list_box);

    // The rows the grid shows: the conditions, at most PLAYER_FILTER_MAX_ROWS.
    int shown_row_count() const;

    TABLE *table = nullptr;
    TABLE_FILTER filter;   // the working copy every control edits
    uint8_t flags = 0;
    WM_MENU *import_menu = nullptr;
    WM_MENU *template_menu = nullptr;
    WM_GRID *grid = nullptr;
    WM_BUTTON *clear_button = nullptr;
    WM_CHECK_BOX *show_filtering_check_box = nullptr;
    WM_BUTTON *attributes_button = nullptr;
    int16_t rebuild_first_row = -1;   // -1: no rebuild pending
    int16_t rebuild_last_row = -1;
    uint8_t rebuild_clear_rest = 0;
    uint16_t attribute_count = 0;

private:
    void request_rebuild(int first, int last, bool clear_rest);
    // The rows from first to the last shown one, the rest cleared.
    void request_rebuild_from(int first);
    int handle(WM_SCREEN_OBJECT *source, intptr_t extra);
    bool store_row_value(intptr_t extra, WM_SCREEN_OBJECT *source);
    bool build_row(int row);
    bool build_value_controls(int row, TABLE_FILTER_CONDITION *condition, bool highlighted);
};
