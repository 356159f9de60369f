// filter_dialog.h - the frame of the player and coach filter dialogs: the
// user composes a table's filter as rows of conditions joined by "And" and
// "Or", from templates or the table's saved filters. The dialog edits a
// copy; only action_changes, which the owner runs on "OK", hands it to the
// table. What differs between the two (attribute table, value lists,
// templates, texts) comes from the kind and the hooks of the dialog.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tables/dialogs/player_filter_attributes.h"
#include "tables/records/table_filter.h"
#include "ui/game/dialog_base.h"

class TABLE;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;

constexpr int32_t FILTER_DIALOG_HELP_MODE = 1;
// The owner's button values: "OK" and "Cancel".
constexpr intptr_t FILTER_DIALOG_OK = 2, FILTER_DIALOG_CANCEL = 1;
// The flag that shows "Attributes...".
constexpr uint8_t FILTER_DIALOG_WITH_ATTRIBUTES = 0x8;
// Rows shown, and saved filters listed in "Import": the control values
// leave room for this many. Conditions beyond are kept and still applied.
constexpr int FILTER_DIALOG_MAX_ROWS = 100;

// The values the controls report, a base plus the row (or filter) index.
constexpr intptr_t FILTER_DIALOG_IMPORT = 100, FILTER_DIALOG_TEMPLATE = 200,
                   FILTER_DIALOG_ENABLED = 1000, FILTER_DIALOG_JOIN = 1100,
                   FILTER_DIALOG_ATTRIBUTE = 1200, FILTER_DIALOG_TYPE = 1300,
                   FILTER_DIALOG_TEXT = 1400, FILTER_DIALOG_NUMBER = 1500,
                   FILTER_DIALOG_SECOND_NUMBER = 1600, FILTER_DIALOG_CHOICE = 1700,
                   FILTER_DIALOG_SECOND_CHOICE = 1800, FILTER_DIALOG_REMOVE = 1900,
                   FILTER_DIALOG_ADD = 2000, FILTER_DIALOG_ATTRIBUTES_CANCEL = 2100,
                   FILTER_DIALOG_ATTRIBUTES_OK = 2200;

// What one filter dialog is made of.
struct FILTER_DIALOG_KIND {
    const char *class_name;   // begins every message: "PLAYER_FILTER_DIALOG"
    int32_t usage_id;         // its usage id and help page
    std::span<const FILTER_ATTRIBUTE> attributes;
    const FILTER_ATTRIBUTE *(*find_attribute)(int32_t id);
    std::span<const FILTER_CHOICE> templates;   // "Template" entries, values from 200
    int16_t visible_rows;   // 0: the skin's PLAYER_FILTER_DIALOG_NUMBER_OF_ROWS
    bool whole_numbers;     // a typed number keeps its integer part only
};

// The condition a new row, "Clear" or an emptied filter starts from.
TABLE_FILTER_CONDITION blank_filter_condition();

class FILTER_DIALOG : public DIALOG_BASE {
public:
    ~FILTER_DIALOG() override;

    bool setup(TABLE *filtered_table, uint8_t dialog_flags);
    // Rebuilds grid rows first..last from the filter; with clear_rest the
    // rows after last lose their widgets too. False when a value list
    // cannot be filled: the rows built so far stay.
    bool create_condition_controls(int first, int last, bool clear_rest);
    // Serves a pending rebuild, then F1 (the dialog's help page), else the base.
    int monitor() override;
    // The callback of every control of the dialog.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra);
    // The filter becomes the table's; with "Show Filter Columns" ticked the
    // columns of its enabled conditions show in the table's view.
    bool action_changes();

    // The rows the grid shows: the conditions, at most FILTER_DIALOG_MAX_ROWS.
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

protected:
    // "OK" calls owner_callback with (button, ok_owner, 2), "Cancel" with
    // (button, cancel_owner, 1). The derived dialog runs setup.
    FILTER_DIALOG(const FILTER_DIALOG_KIND &dialog_kind, const char *title, int width,
                  int height, intptr_t ok_owner, intptr_t cancel_owner,
                  WM_CALLBACK owner_callback);

    // The value list(s) of a row whose attribute takes one, made with
    // new_value_list and filled; an unset value may take a default here.
    // Null first list: the row gets a text or number edit. False when a
    // list cannot be filled (reported).
    struct VALUE_LISTS {
        WM_LIST_BOX *first = nullptr, *second = nullptr;
    };
    virtual bool make_value_lists(int row, TABLE_FILTER_CONDITION *condition, bool highlighted,
                                  VALUE_LISTS *lists) = 0;
    // A "Template" entry, index from 0: fills the filter.
    virtual void apply_template(int index) = 0;
    // "Attributes...": opens the attribute dialog over this one.
    virtual void open_attribute_dialog() = 0;
    // The attribute dialog's "OK": applies its boxes to the filter.
    virtual bool action_attribute_changes() = 0;

    // A value list of the row's cell 4, whole or, for a pair, 5 of 12 shares.
    WM_LIST_BOX *new_value_list(int row, intptr_t extra, bool with_icon, bool half,
                                bool highlighted);
    std::string message(const char *text) const;

    const FILTER_DIALOG_KIND &kind;

private:
    void request_rebuild(int first, int last, bool clear_rest);
    // The rows from first to the last shown one, the rest cleared.
    void request_rebuild_from(int first);
    int handle(WM_SCREEN_OBJECT *source, intptr_t extra);
    bool store_row_value(intptr_t extra, WM_SCREEN_OBJECT *source);
    bool build_row(int row);
    bool build_value_controls(int row, TABLE_FILTER_CONDITION *condition, bool highlighted);
    double number_of(const char *text) const;
    [[noreturn]] void cannot_create(const char *what) const;
};
