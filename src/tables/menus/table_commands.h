// table_commands.h - the user values of the table's menu items and of the
// buttons of the dialogs its menus open, and the open dialogs those buttons
// reach. One number may mean different things in the view menu, the filter
// menu and on a dialog button: TABLE::handle_callback tells them apart by
// the popup of the item that fired.
#pragma once

#include <cstdint>

class DIALOG_BASE;

// The view menu; its entries are 0 .. B - 1 (built-in) and B + i (saved).
constexpr int32_t TABLE_CMD_CUSTOMIZE_VIEW = -1;
constexpr int32_t TABLE_CMD_SAVE_VIEW = -4;
constexpr int32_t TABLE_CMD_EDIT_VIEWS = -9;
// The filter menu; saved filter i has the code i.
constexpr int32_t TABLE_CMD_CLEAR_FILTER = -1;
constexpr int32_t TABLE_CMD_CUSTOMIZE_FILTER = -14;
constexpr int32_t TABLE_CMD_SAVE_FILTER = -15;
constexpr int32_t TABLE_CMD_EDIT_FILTERS = -20;
// Dialog buttons.
constexpr int32_t TABLE_CMD_CUSTOMIZE_VIEW_CANCEL = -2;
constexpr int32_t TABLE_CMD_CUSTOMIZE_VIEW_OK = -3;
constexpr int32_t TABLE_CMD_SAVE_VIEW_CANCEL = -5;
constexpr int32_t TABLE_CMD_SAVE_VIEW_SAVE = -6;
constexpr int32_t TABLE_CMD_OVERWRITE_VIEW_NO = -7;
constexpr int32_t TABLE_CMD_OVERWRITE_VIEW_YES = -8;
constexpr int32_t TABLE_CMD_EDIT_VIEWS_CANCEL = -10;
constexpr int32_t TABLE_CMD_EDIT_VIEWS_OK = -11;
constexpr int32_t TABLE_CMD_VIEW_NOT_SAVED_NO = -12;
constexpr int32_t TABLE_CMD_VIEW_NOT_SAVED_YES = -13;   // low 16 bits; the entry above
constexpr int32_t TABLE_CMD_SAVE_FILTER_CANCEL = -16;
constexpr int32_t TABLE_CMD_SAVE_FILTER_SAVE = -17;
constexpr int32_t TABLE_CMD_OVERWRITE_FILTER_NO = -18;
constexpr int32_t TABLE_CMD_OVERWRITE_FILTER_YES = -19;
constexpr int32_t TABLE_CMD_EDIT_FILTERS_CANCEL = -21;
constexpr int32_t TABLE_CMD_EDIT_FILTERS_OK = -22;
constexpr int32_t TABLE_CMD_FILTER_NOT_SAVED_NO = -23;
constexpr int32_t TABLE_CMD_FILTER_NOT_SAVED_YES = -24;   // low 16 bits; the entry above

// The "Yes" of a not-saved question carries the chosen entry in its high
// 16 bits, read back as a signed number so "Clear Filter" (-1) survives.
constexpr int32_t table_entry_command(int32_t low_code, int32_t entry)
{
    return static_cast<int32_t>((static_cast<uint32_t>(entry) << 16) |
                                (static_cast<uint32_t>(low_code) & 0xFFFFu));
}
constexpr int16_t table_command_low(intptr_t code) { return static_cast<int16_t>(code & 0xFFFF); }
constexpr int16_t table_command_entry(intptr_t code)
{
    return static_cast<int16_t>((code >> 16) & 0xFFFF);
}

// The open dialog of each kind, null while none is open; each dialog
// clears its reference when it is deleted.
extern DIALOG_BASE *open_customize_view_dialog;
extern DIALOG_BASE *open_name_prompt;        // Save View and Save Filter
extern DIALOG_BASE *open_table_message_box;  // the four questions
extern DIALOG_BASE *open_edit_views_dialog;
extern DIALOG_BASE *open_edit_filters_dialog;

// Closes the open dialogs whose buttons answer the table (with an Edit
// dialog's rename prompt), so none calls a table that is gone.
class TABLE;
void close_table_dialogs(const TABLE *table);
