// table_lists_dialog.h - "Edit Views" and "Edit Filters": the table's saved
// views or filters as a list in which the user deletes and renames entries.
// The dialog edits copies; only its "OK" (through TABLE::handle_callback,
// which calls action_changes) puts them in the table's place.
#pragma once

#include <cstdint>

#include "platform/owned_ptr_array.h"
#include "tables/records/table_filter.h"
#include "tables/records/table_view.h"
#include "ui/game/dialog_base.h"

class TABLE;
class WM_BUTTON;
class WM_DLX_APP_INFO;
class WM_GRID;

// The rename prompt's buttons.
constexpr intptr_t TABLE_LIST_RENAME_CANCEL = -1;
constexpr intptr_t TABLE_LIST_RENAME_OK = -2;

extern DIALOG_BASE *open_rename_view_prompt;
extern DIALOG_BASE *open_rename_filter_prompt;

// RECORD is TABLE_VIEW or TABLE_FILTER; the two dialogs differ only in the
// list they edit and in their texts, codes and sizes.
template <typename RECORD> class TABLE_LIST_DIALOG : public DIALOG_BASE {
public:
    ~TABLE_LIST_DIALOG() override;

    void setup(WM_DLX_APP_INFO *skin, TABLE *table);
    void refresh_list();
    // The positive button follows changed.
    void refresh_ok_button();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t code);
    // The table's saved list becomes copies of the edited ones, in the
    // dialog's order; nothing changes without an edit.
    void action_changes();

    WM_DLX_APP_INFO *skin = nullptr;
    TABLE *table = nullptr;
    OWNED_PTRARRAY<RECORD> items;
    RECORD *selected = nullptr;
    WM_BUTTON *delete_button = nullptr;
    WM_BUTTON *rename_button = nullptr;
    WM_GRID *list_grid = nullptr;
    bool refresh_pending = false;
    bool changed = false;

protected:
    TABLE_LIST_DIALOG(TABLE *table, WM_DLX_APP_INFO *skin);

private:
    OWNED_PTRARRAY<RECORD> &saved_list() const;
    void delete_selected();
    void open_rename_prompt();
};

class TABLE_VIEWS_DIALOG : public TABLE_LIST_DIALOG<TABLE_VIEW> {
public:
    TABLE_VIEWS_DIALOG(TABLE *table, WM_DLX_APP_INFO *skin) : TABLE_LIST_DIALOG(table, skin) {}
};

class TABLE_FILTERS_DIALOG : public TABLE_LIST_DIALOG<TABLE_FILTER> {
public:
    TABLE_FILTERS_DIALOG(TABLE *table, WM_DLX_APP_INFO *skin) : TABLE_LIST_DIALOG(table, skin) {}
};
