// table_lists_dialog.cpp - the Edit Views and Edit Filters dialogs: the list
// of copies, the selection, "Delete", "Rename" with its prompt, and "OK".
#include "tables/dialogs/table_lists_dialog.h"

#include <algorithm>

#include "platform/image.h"
#include "tables/menus/table_commands.h"
#include "tables/table/table.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/record_name.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"

// Edits a table's saved views or filters through one template, with LIST_TEXTS supplying what
// differs between the two record types. setup fills items with copies and builds the controls.
// Clicks arrive in handle_callback, which changes the selection or the copies and sets
// refresh_pending, and monitor rebuilds the rows on a later pass. "OK" and "Cancel" go to
// TABLE::handle_callback instead, and action_changes writes the copies back if changed is set.
// selected points into items, so it has to move on whenever its entry is removed.
DIALOG_BASE *open_rename_view_prompt = nullptr;
DIALOG_BASE *open_rename_filter_prompt = nullptr;

namespace {

constexpr int RENAME_LENGTH = 20;
constexpr int DEFAULT_CONTROL_HEIGHT = 22;
constexpr int FALLBACK_WIDTH = 360, FALLBACK_HEIGHT = 320;

// Declared without a body, so using the dialog with any other record type fails to compile.
template <typename RECORD> struct LIST_TEXTS;

template <> struct LIST_TEXTS<TABLE_VIEW> {
    static constexpr const char *title = "Edit Views";
    static constexpr const char *label = "Views";
    static constexpr const char *rename_title = "Rename View";
    static constexpr int32_t cancel_code = TABLE_CMD_EDIT_VIEWS_CANCEL;
    static constexpr int32_t ok_code = TABLE_CMD_EDIT_VIEWS_OK;
    static constexpr int32_t dialog_id = 5;
    static constexpr const char *width_name = "TABLE_VIEWS_DIALOG_WIDTH";
    static constexpr const char *height_name = "TABLE_VIEWS_DIALOG_HEIGHT";
    // Returns the address of the global and not its value, since open_rename_prompt registers the
    // prompt there and handle_callback later reads it back.
    static DIALOG_BASE **prompt() { return &open_rename_view_prompt; }
    static OWNED_PTRARRAY<TABLE_VIEW> &saved(TABLE *table) { return table->saved_views; }
    static void note_changed(TABLE *table) { table->note_views_changed(); }
};

// Has to offer the same members as the TABLE_VIEW version, because the template uses them by name
// for both types.
template <> struct LIST_TEXTS<TABLE_FILTER> {
    static constexpr const char *title = "Edit Filters";
    static constexpr const char *label = "Filters";
    static constexpr const char *rename_title = "Rename Filter";
    static constexpr int32_t cancel_code = TABLE_CMD_EDIT_FILTERS_CANCEL;
    static constexpr int32_t ok_code = TABLE_CMD_EDIT_FILTERS_OK;
    static constexpr int32_t dialog_id = 3;
    static constexpr const char *width_name = "TABLE_FILTERS_DIALOG_WIDTH";
    static constexpr const char *height_name = "TABLE_FILTERS_DIALOG_HEIGHT";
    static DIALOG_BASE **prompt() { return &open_rename_filter_prompt; }
    static OWNED_PTRARRAY<TABLE_FILTER> &saved(TABLE *table) { return table->saved_filters; }
    static void note_changed(TABLE *table) { table->note_filters_changed(); }
};

// Used in both directions, on loading and on saving, so the table and the dialog never share a
// record.
template <typename RECORD> std::unique_ptr<RECORD> copy_of(const RECORD &record)
{
    auto copy = std::make_unique<RECORD>();
    copy->copy_from(record);
    return copy;
}

}  // namespace

// The buttons are added before setup runs because setup ends in refresh_list, which sets the state
// of the positive button. Both carry the table as their data, while the controls made in setup
// carry the dialog.
template <typename RECORD>
TABLE_LIST_DIALOG<RECORD>::TABLE_LIST_DIALOG(TABLE *list_table, WM_DLX_APP_INFO *dialog_skin)
    : DIALOG_BASE(-1, -1, -1, -1, LIST_TEXTS<RECORD>::title)
{
    const auto data = reinterpret_cast<intptr_t>(list_table);
    add_button({"Cancel", data, LIST_TEXTS<RECORD>::cancel_code, DIALOG_BUTTON_NEGATIVE},
               TABLE::handle_callback);
    add_button({"OK", data, LIST_TEXTS<RECORD>::ok_code, DIALOG_BUTTON_POSITIVE},
               TABLE::handle_callback);
    setup(dialog_skin, list_table);
}

template <typename RECORD> TABLE_LIST_DIALOG<RECORD>::~TABLE_LIST_DIALOG() = default;

template <typename RECORD> OWNED_PTRARRAY<RECORD> &TABLE_LIST_DIALOG<RECORD>::saved_list() const
{
    return LIST_TEXTS<RECORD>::saved(table);
}

template <typename RECORD> void TABLE_LIST_DIALOG<RECORD>::setup(WM_DLX_APP_INFO *dialog_skin, TABLE *list_table)
{
    set_usage_id(LIST_TEXTS<RECORD>::dialog_id);   // stored, not counted
    layout(style_constant_or(LIST_TEXTS<RECORD>::width_name, FALLBACK_WIDTH),
           style_constant_or(LIST_TEXTS<RECORD>::height_name, FALLBACK_HEIGHT));
    // Centring needs the width and height that layout has just set. Without a target image the
    // position is left alone.
    if (const IMAGE *screen = widget_target_image())
        move_to((screen->width - width) / 2, (screen->height - height) / 2);
    skin = dialog_skin;
    // Must be set before the loop below, as saved_list reads it; skin likewise comes before the
    // first style lookup.
    table = list_table;
    for (int32_t i = 0; i < saved_list().count(); ++i)
        items.add(copy_of(*saved_list().get(i)));

    auto style = [this](const char *name) { return get_style_set(nullptr, name, skin); };
    const int gap_x = std::max<int>(0, style("DIALOG_BACKGROUND")->x_spacing);
    const int gap_y = std::max<int>(0, style("DIALOG_BACKGROUND")->y_spacing);
    WM_MANAGER *holder = content();
    auto *label = new WM_SCRIPT(style("DIALOG_LABEL"), 0, 0, -1, -1, LIST_TEXTS<RECORD>::label);
    label->draw_background = false;
    holder->add_child(label, true);
    const auto data = reinterpret_cast<intptr_t>(this);
    delete_button = new WM_BUTTON(data, handle_callback, 0, 0, -1, -1,
                                  style("DIALOG_BUTTON_NORMAL"), "Delete", nullptr, 0);
    // The button is built at 0, 0 and then moved, because its position depends on its own height.
    // In a holder 300 high, a button of 24 goes to 300 - 1 - 24 = 275.
    delete_button->move_to(0, holder->height - 1 - delete_button->height);
    // Nothing is selected at first, so "Delete" and "Rename" stay disabled until a row is clicked.
    delete_button->set_enabled(false);
    holder->add_child(delete_button, true);
    rename_button = new WM_BUTTON(data, handle_callback, 0, 0, -1, -1,
                                  style("DIALOG_BUTTON_NORMAL"), "Rename", nullptr, 0);
    rename_button->move_to(delete_button->width + gap_x, holder->height - 1 - rename_button->height);
    rename_button->set_enabled(false);
    holder->add_child(rename_button, true);
    // The grid fills the space between label and buttons. With a holder of 300, a label of 20, a
    // gap of 4 and buttons of 24, it runs from 24 to 270 and the buttons start at 275.
    list_grid = new WM_GRID(0, label->height + gap_y, holder->width - 2,
                            holder->height - gap_y - delete_button->height - 2,
                            style_constant_or("DIALOG_DEFAULT_CONTROL_HEIGHT", DEFAULT_CONTROL_HEIGHT), 1,
                            nullptr, style("DIALOG_LIST_GRID"), style("DIALOG_LIST_SCROLLBAR"));
    holder->add_child(list_grid, true);
    refresh_list();
}

// Rebuilds each row from items. A row carries the pointer to its copy as user value, so rows made
// before a deletion must not outlive it for long: one of them would hand back a freed record.
template <typename RECORD> void TABLE_LIST_DIALOG<RECORD>::refresh_list()
{
    const WM_STYLE_SET *highlighted = get_style_set(nullptr, "DIALOG_LIST_ITEM_HIGHLIGHTED", skin);
    const WM_STYLE_SET *plain = get_style_set(nullptr, "DIALOG_LIST_ITEM", skin);
    list_grid->clear_rows(true);
    for (int32_t i = 0; i < items.count(); ++i) {
        RECORD *item = items.get(i);
        auto *row = new WM_BUTTON(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0, -1, -1,
                                  item == selected ? highlighted : plain, item->name, nullptr,
                                  reinterpret_cast<intptr_t>(item));
        // A row the grid does not accept has no owner and is deleted here.
        if (!list_grid->set_cell(0, i, row))
            delete row;
    }
    refresh_ok_button();
}

template <typename RECORD> void TABLE_LIST_DIALOG<RECORD>::refresh_ok_button()
{
    // Nothing in this class resets changed, so a rename that is undone by hand still leaves "OK"
    // enabled.
    set_button_enabled(changed, DIALOG_BUTTON_POSITIVE);
}

template <typename RECORD> int TABLE_LIST_DIALOG<RECORD>::monitor()
{
    // Rebuilding waits for this pass because the request often comes from a row's own callback,
    // and clearing the rows there would destroy the button that is still calling.
    if (refresh_pending) {
        refresh_pending = false;
        refresh_list();
    }
    return DIALOG_BASE::monitor();
}

template <typename RECORD> void TABLE_LIST_DIALOG<RECORD>::delete_selected()
{
    // Stays -1 when the selection is not in the list, and then nothing is removed.
    int32_t index = -1;
    for (int32_t i = 0; i < items.count(); ++i)
        if (items.get(i) == selected)
            index = i;
    if (index >= 0) {
        // The next entry takes the selection, else the one before.
        RECORD *next = index + 1 < items.count() ? items.get(index + 1)
                       : index > 0               ? items.get(index - 1)
                                                 : nullptr;
        // The neighbour is chosen before this call, while the indexes still hold. With A, B, C and
        // C selected, index is 2, there is no entry 3, and B takes over; deleting a sole entry
        // leaves null.
        items.remove(index);
        selected = next;
    }
    // The list is now empty, so neither button has an entry to act on.
    if (!selected) {
        delete_button->set_enabled(false);
        rename_button->set_enabled(false);
    }
    refresh_pending = true;
    changed = true;
    refresh_ok_button();
}

template <typename RECORD> void TABLE_LIST_DIALOG<RECORD>::open_rename_prompt()
{
    if (!selected)
        return;
    const auto data = reinterpret_cast<intptr_t>(this);
    auto *prompt = new ENTER_TEXT_DIALOG(
        skin, LIST_TEXTS<RECORD>::rename_title, nullptr, "Enter Name", selected->name,
        RENAME_LENGTH, 0, {"Cancel", data, TABLE_LIST_RENAME_CANCEL, DIALOG_BUTTON_NEGATIVE},
        {"OK", data, TABLE_LIST_RENAME_OK, DIALOG_BUTTON_POSITIVE}, handle_callback);
    // Registered before it goes on screen, so the "OK" branch of handle_callback can find the
    // prompt and read its text.
    prompt->remember_in(LIST_TEXTS<RECORD>::prompt());
    add_dialog_to_screen(prompt, this, false);
    prompt->show(true);
}

// Serves the two buttons, the rename prompt and the rows. The order of the tests matters: the
// buttons have user value 0, and a button not caught by its source would reach the last case and
// set selected to null.
template <typename RECORD>
int TABLE_LIST_DIALOG<RECORD>::handle_callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t code)
{
    auto *dialog = reinterpret_cast<TABLE_LIST_DIALOG<RECORD> *>(data);
    if (!dialog)
        return PMC_NOTHING;
    if (source != nullptr && source == dialog->delete_button) {
        dialog->delete_selected();
        return PMC_NOTHING;
    }
    if (source != nullptr && source == dialog->rename_button) {
        dialog->open_rename_prompt();
        return PMC_NOTHING;
    }
    // The prompt's codes are small negative numbers, tested before the final case, where code is
    // taken as a record pointer.
    if (code == TABLE_LIST_RENAME_CANCEL)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // The text is read before returning, since the return value asks for the prompt to be taken
    // down. Without a prompt or a selection it closes and nothing is renamed.
    if (code == TABLE_LIST_RENAME_OK) {
        const auto *prompt = static_cast<const ENTER_TEXT_DIALOG *>(*LIST_TEXTS<RECORD>::prompt());
        if (prompt && dialog->selected) {
            set_record_name(dialog->selected->name, prompt->get_text());
            dialog->refresh_pending = true;
            dialog->changed = true;
            dialog->refresh_ok_button();
        }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    // A row: its user value is its copy.
    dialog->selected = reinterpret_cast<RECORD *>(code);
    dialog->delete_button->set_enabled(true);
    dialog->rename_button->set_enabled(true);
    // Redraws the highlight only. Selecting is not an edit, so changed and the "OK" button stay as
    // they are.
    dialog->refresh_pending = true;
    return PMC_NOTHING;
}

template <typename RECORD> void TABLE_LIST_DIALOG<RECORD>::action_changes()
{
    if (!changed)
        return;
    OWNED_PTRARRAY<RECORD> &list = saved_list();
    // The table's old records are destroyed here, so pointers to them must not be kept across this
    // call.
    list.clear();
    for (int32_t i = 0; i < items.count(); ++i)
        list.add(copy_of(*items.get(i)));
    // Sent after the list is complete, so whatever reacts to it finds the final entries.
    LIST_TEXTS<RECORD>::note_changed(table);
}

// The member functions are defined in this source file, so both versions are instantiated here for
// other files to link against.
template class TABLE_LIST_DIALOG<TABLE_VIEW>;
template class TABLE_LIST_DIALOG<TABLE_FILTER>;
