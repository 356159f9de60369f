// table_menus.cpp - the table's view and filter menus, and its one owner
// callback: menu commands, page changes, heading clicks and the buttons of
// every dialog the menus open.
#include "tables/menus/table_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "app/utility_settings.h"
#include "platform/input.h"
#include "tables/dialogs/table_lists_dialog.h"
#include "tables/dialogs/table_view_columns_dialog.h"
#include "tables/table/table.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/message_box.h"
#include "ui/game/page_selector.h"
#include "ui/game/record_name.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"

// Builds the table's view and filter menus and turns menu picks, page changes, heading clicks and
// dialog buttons into changes to the table. Menu items and dialog buttons carry the table as user
// data and a code as user value; they arrive at TABLE::handle_callback, which chooses the view,
// filter or dialog handler by the source. The handlers set bits in dirty rather than rebuild a
// menu themselves, and return a PMC_ value that says what happens to the dialog stack. A button
// handler reads its dialog through the pointers below, so it must do so before that dialog is
// removed.
DIALOG_BASE *open_customize_view_dialog = nullptr;
DIALOG_BASE *open_name_prompt = nullptr;
DIALOG_BASE *open_table_message_box = nullptr;
DIALOG_BASE *open_edit_views_dialog = nullptr;
DIALOG_BASE *open_edit_filters_dialog = nullptr;

namespace {

constexpr int NAME_PROMPT_LENGTH = 20;

// Whether the item that fired belongs to the menu's popup.
bool fired_in(const WM_MENU *menu, const WM_SCREEN_OBJECT *source)
{
    // A table may lack either menu, and a menu may have no popup; both count as no match, so the
    // caller goes on to its next test.
    const WM_FLOATING_MENU *popup = menu ? menu->get_popup() : nullptr;
    if (!popup || !source)
        return false;
    for (int row = 0; row < popup->get_row_count(); ++row)
        if (popup->get_item(row) == source)
            return true;
    return false;
}

// Every caption: the name after its prefix, cut to fit the caption's
// TABLE_MENU_CAPTION_LENGTH characters with "..." at the end.
std::string menu_caption(const char *prefix, const char *name)
{
    std::string caption = std::string(prefix) + name;
    // The three dots count towards the limit: a longer caption keeps its first
    // TABLE_MENU_CAPTION_LENGTH - 3 characters and ends up exactly at the limit. The prefix is
    // part of the count, so "Filter : " leaves less room for the name than "View : ".
    if (caption.size() > TABLE_MENU_CAPTION_LENGTH)
        caption = caption.substr(0, TABLE_MENU_CAPTION_LENGTH - 3) + "...";
    return caption;
}

WM_MENU *make_menu(WM_DLX_APP_INFO *skin, const std::string &caption, bool with_icons)
{
    // Looks each style set up by name in the table's skin, so both menus follow the skin they are
    // built with.
    auto style = [skin](const char *name) { return get_style_set(nullptr, name, skin); };
    return new WM_MENU(0, 0, -1, -1, style("PANEL_BUTTON_MENU"), caption.c_str(), MENU_BELOW,
                       style("FLOATING_MENU_POPUP"),
                       style(with_icons ? "FLOATING_MENU_ITEM_WITH_ICON" : "FLOATING_MENU_ITEM"),
                       style(with_icons ? "FLOATING_MENU_ITEM_ALTERNATE_WITH_ICON"
                                        : "FLOATING_MENU_ITEM_ALTERNATE"),
                       style("FLOATING_MENU_SEPARATOR"), style("PANEL_MENU_SCROLL_UP"),
                       style("PANEL_MENU_SCROLL_DOWN"), nullptr);
}

WM_BUTTON *add_item(WM_MENU *menu, TABLE *table, const char *caption, int32_t code,
                    bool separator_before, const IMAGE *icon = nullptr)
{
    // The table goes in as user data and the code as user value; handle_callback gets both back as
    // its second and third arguments.
    WM_BUTTON *item = menu->add_command_item(caption, TABLE::handle_callback,
                                             reinterpret_cast<intptr_t>(table), code,
                                             separator_before);
    // Records without a picture have an icon of width 0 and keep the plain item style.
    if (item && icon && icon->width > 0)
        item->set_image(icon);
    return item;
}

void disable(WM_BUTTON *item, bool is_disabled)
{
    if (item && is_disabled)
        item->set_enabled(false);
}

// Joins the new menu to the other one's ring just before it.
void join_before(WM_MENU *menu, WM_MENU *other)
{
    // The menu leaves its present ring first, so that it is not linked into two places. A menu
    // without a ring_previous is not yet in a ring, and the two are then linked directly.
    menu->unlink();
    if (other->ring_previous)
        other->ring_previous->link(menu);
    else
        other->link(menu);
}

int gap_x(WM_DLX_APP_INFO *skin)
{
    // A negative spacing in the skin counts as 0, so the menus never overlap because of it.
    return std::max<int>(0, get_style_set(nullptr, "TABLE_BACKGROUND", skin)->x_spacing);
}

void open_dialog(TABLE *table, DIALOG_BASE *dialog, DIALOG_BASE **reference)
{
    // The reference is set before the dialog is shown, so the table's handlers can find the dialog
    // as soon as its buttons can fire.
    dialog->remember_in(reference);
    add_dialog_to_screen(dialog, table, false);
    dialog->show(true);
}

void open_question(TABLE *table, const char *title, const char *text, int32_t no_code,
                   int32_t yes_code)
{
    // The table is the user data of both buttons. Besides routing the answer, this is what
    // answers_to compares to tell which table a dialog belongs to.
    const intptr_t data = reinterpret_cast<intptr_t>(table);
    const DIALOG_BUTTON_SPEC specs[] = {{"No", data, no_code, DIALOG_BUTTON_NEGATIVE},
                                        {"Yes", data, yes_code, DIALOG_BUTTON_POSITIVE}};
    open_dialog(table, new MESSAGE_BOX(title, text, nullptr, specs, 2, TABLE::handle_callback),
                &open_table_message_box);
}

void open_name_prompt_titled(TABLE *table, const char *title, int32_t cancel_code,
                             int32_t save_code)
{
    // Save View and Save Filter share this prompt and its one reference, open_name_prompt; only
    // the codes on the buttons tell the two apart afterwards.
    const intptr_t data = reinterpret_cast<intptr_t>(table);
    open_dialog(table,
                new ENTER_TEXT_DIALOG(table->skin, title, nullptr, "Enter Name", "",
                                      NAME_PROMPT_LENGTH, 0,
                                      {"Cancel", data, cancel_code, DIALOG_BUTTON_NEGATIVE},
                                      {"Save", data, save_code, DIALOG_BUTTON_POSITIVE},
                                      TABLE::handle_callback),
                &open_name_prompt);
}

const char *prompt_text()
{
    // The text belongs to the prompt, so the pointer is good only while the prompt is open;
    // overwrite_step takes a copy. Without a prompt the result is an empty string.
    const auto *prompt = static_cast<const ENTER_TEXT_DIALOG *>(open_name_prompt);
    return prompt ? prompt->get_text() : "";
}

template <typename T> int32_t find_named(const OWNED_PTRARRAY<T> &list, const char *name)
{
    // Case is ignored, so "trades" finds "Trades". The first match wins, and -1 means none.
    for (int32_t i = 0; i < list.count(); ++i)
        if (strcasecmp(list.get(i)->name, name) == 0)
            return i;
    return -1;
}

// Whether the dialog's buttons call back into the table.
bool answers_to(const DIALOG_BASE *dialog, const TABLE *table)
{
    // Only the positive button is looked at. A dialog without one, or one opened by another table,
    // does not match and is left open.
    const WM_BUTTON *positive = dialog ? dialog->button_of_kind(DIALOG_BUTTON_POSITIVE) : nullptr;
    return positive && positive->user_data == reinterpret_cast<intptr_t>(table);
}

void close_dialog(DIALOG_BASE *dialog)
{
    if (dialog)
        remove_dialog_from_screen(nullptr, dialog, true);
}

}  // namespace

void close_table_dialogs(const TABLE *table)
{
    // A rename prompt answers its Edit dialog, so it goes first.
    if (answers_to(open_edit_views_dialog, table))
        close_dialog(open_rename_view_prompt);
    // The rename prompt itself would fail answers_to for the table, as its buttons answer the Edit
    // dialog; it is therefore judged by the Edit dialog, which must still be open at this point.
    if (answers_to(open_edit_filters_dialog, table))
        close_dialog(open_rename_filter_prompt);
    for (DIALOG_BASE *dialog : {open_table_message_box, open_name_prompt, open_customize_view_dialog,
                                open_edit_views_dialog, open_edit_filters_dialog})
        if (answers_to(dialog, table))
            close_dialog(dialog);
}

void TABLE::create_view_menu()
{
    // Also serves as the rebuild: an old menu is removed before the new one is made, so the table
    // holds at most one view menu.
    if (view_menu) {
        remove_child(view_menu, true, false);
        view_menu = nullptr;
    }
    view_menu = make_menu(skin, menu_caption("View : ", current_view.name),
                          views_have_icons() || (table_flags & TABLE_FLAG_VIEW_MENU_ICONS));
    add_child(view_menu, true);
    if (filter_menu)
        filter_menu->move_to(view_menu->x + view_menu->width + gap_x(skin), filter_menu->y);

    // A fixed menu offers views to choose from but no Customize, Save or Edit items; save and edit
    // then stay null, which disable accepts.
    const bool is_fixed = (table_flags & TABLE_FLAG_VIEW_MENU_FIXED) != 0;
    WM_BUTTON *save = nullptr;
    if (!is_fixed) {
        add_item(view_menu, this, "Customize...", TABLE_CMD_CUSTOMIZE_VIEW, false);
        save = add_item(view_menu, this, "Save View...", TABLE_CMD_SAVE_VIEW, false);
    }
    const int32_t built_in = built_in_views.count();
    // The separator divides the views from the commands above them, so a fixed menu, which starts
    // with the views, has none here.
    for (int32_t i = 0; i < built_in; ++i)
        add_item(view_menu, this, built_in_views.get(i)->name, i, i == 0 && !is_fixed,
                 &built_in_views.get(i)->icon);
    // Saved views are numbered on from the built-in ones: with 3 built-in views, saved view 0 gets
    // code 3. select_view_entry undoes this, so both must use the same count.
    for (int32_t i = 0; i < saved_views.count(); ++i)
        add_item(view_menu, this, saved_views.get(i)->name, built_in + i, i == 0,
                 &saved_views.get(i)->icon);
    WM_BUTTON *edit = nullptr;
    if (!is_fixed)
        edit = add_item(view_menu, this, "Edit Views...", TABLE_CMD_EDIT_VIEWS, true);
    // Nothing is left to save when the current view is already in a list, and nothing to edit
    // without saved views.
    disable(save, is_view_listed());
    disable(edit, saved_views.count() == 0);

    // Sent after the table's own items and their enabled states are in place, with the finished
    // menu as the last argument.
    if (table_callback)
        table_callback(this, TABLE_EVENT_VIEW_MENU_BUILT, 0, 0, callback_data, nullptr, view_menu);
    if (filter_menu)
        join_before(view_menu, filter_menu);
}

void TABLE::create_filter_menu()
{
    if (filter_menu) {
        remove_child(filter_menu, true, false);
        filter_menu = nullptr;
    }
    const bool has_conditions = current_filter.conditions.count() > 0;
    // The caption shows the filter's own name first; an unnamed filter is "Custom" when it has
    // conditions, disabled ones included, and "NONE" when it has none.
    const char *name = current_filter.name[0] != '\0' ? current_filter.name
                       : has_conditions                ? "Custom"
                                                       : "NONE";
    filter_menu = make_menu(skin, menu_caption("Filter : ", name),
                            filters_have_icons() || (table_flags & TABLE_FLAG_FILTER_MENU_ICONS));
    add_child(filter_menu, true);
    if (view_menu)
        filter_menu->move_to(filter_menu->x + view_menu->width + gap_x(skin), filter_menu->y);

    const bool is_fixed = (table_flags & TABLE_FLAG_FILTER_MENU_FIXED) != 0;
    WM_BUTTON *save = nullptr;
    if (!is_fixed) {
        add_item(filter_menu, this, "Customize...", TABLE_CMD_CUSTOMIZE_FILTER, false);
        save = add_item(filter_menu, this, "Save Filter...", TABLE_CMD_SAVE_FILTER, false);
    }
    // Offered in a fixed menu too, since it changes only the current filter and not the saved
    // list.
    WM_BUTTON *clear = add_item(filter_menu, this, "Clear Filter", TABLE_CMD_CLEAR_FILTER, false);
    // There are no built-in filters, so the code is the plain index into saved_filters.
    for (int32_t i = 0; i < saved_filters.count(); ++i)
        add_item(filter_menu, this, saved_filters.get(i)->name, i, i == 0,
                 &saved_filters.get(i)->icon);
    WM_BUTTON *edit = nullptr;
    if (!is_fixed)
        edit = add_item(filter_menu, this, "Edit Filters...", TABLE_CMD_EDIT_FILTERS, true);
    disable(save, is_filter_listed());
    disable(clear, !has_conditions);
    disable(edit, saved_filters.count() == 0);

    if (table_callback)
        table_callback(this, TABLE_EVENT_FILTER_MENU_BUILT, 0, 0, callback_data, nullptr,
                       filter_menu);
    if (view_menu)
        join_before(filter_menu, view_menu);
}

void TABLE::select_view_entry(int32_t code)
{
    const int32_t built_in = built_in_views.count();
    // Negative codes are commands, not entries. A code past the last saved view gets a null record
    // and changes nothing.
    if (code < 0)
        return;
    if (code < built_in)
        set_view(*built_in_views.get(code));
    else if (const TABLE_VIEW *view = saved_views.get(code - built_in))
        set_view(*view);
}

void TABLE::apply_filter_command(int32_t code)
{
    // An entry that no longer exists leaves the current filter alone; a negative code means "Clear
    // Filter" and goes on below.
    if (code >= 0) {
        if (const TABLE_FILTER *filter = saved_filters.get(code))
            set_filter(*filter);
        return;
    }
    current_filter.clear();
    // Clearing the filter changes which rows are listed, so the old position no longer fits: a
    // paged table returns to page 1, an unpaged one to the top.
    if (page_selector)
        page_selector->set_current_page(1);
    else
        saved_scroll = 0;
    dirty |= TABLE_DIRTY_GRID | TABLE_DIRTY_ROWS | TABLE_DIRTY_FILTER_MENU;
}

int TABLE::view_menu_command(int32_t code)
{
    const intptr_t data = reinterpret_cast<intptr_t>(this);
    switch (code) {
    case TABLE_CMD_CUSTOMIZE_VIEW:
        open_dialog(this,
                    new TABLE_VIEW_COLUMNS_DIALOG(data, skin, current_view,
                                                  (table_flags & TABLE_FLAG_REPEAT_COLUMNS) ? 1 : 0),
                    &open_customize_view_dialog);
        return PMC_NOTHING;
    case TABLE_CMD_SAVE_VIEW:
        open_name_prompt_titled(this, "Save View", TABLE_CMD_SAVE_VIEW_CANCEL,
                                TABLE_CMD_SAVE_VIEW_SAVE);
        return PMC_NOTHING;
    case TABLE_CMD_EDIT_VIEWS:
        open_dialog(this, new TABLE_VIEWS_DIALOG(this, skin), &open_edit_views_dialog);
        return PMC_NOTHING;
    default:
        break;
    }
    // What remains is a view entry. A listed current view can be replaced at once; otherwise the
    // entry travels inside the code of "Yes" until the user answers. Entry 5 gives 0x0005FFF3,
    // whose low half reads as -13 and high half as 5.
    if (is_view_listed())
        select_view_entry(code);
    else
        open_question(this, "View Not Saved",
                      "A snapshot of the current view has not been saved. Continue anyway?",
                      TABLE_CMD_VIEW_NOT_SAVED_NO,
                      table_entry_command(TABLE_CMD_VIEW_NOT_SAVED_YES, code));
    return PMC_NOTHING;
}

int TABLE::filter_menu_command(int32_t code)
{
    switch (code) {
    case TABLE_CMD_CUSTOMIZE_FILTER:
        // The table has no filter dialog of its own; the owner's callback is told instead, and
        // without a callback the item does nothing.
        if (table_callback)
            table_callback(this, TABLE_EVENT_CUSTOMIZE_FILTER, 0, 0, callback_data, nullptr,
                           nullptr);
        return PMC_NOTHING;
    case TABLE_CMD_SAVE_FILTER:
        open_name_prompt_titled(this, "Save Filter", TABLE_CMD_SAVE_FILTER_CANCEL,
                                TABLE_CMD_SAVE_FILTER_SAVE);
        return PMC_NOTHING;
    case TABLE_CMD_EDIT_FILTERS:
        open_dialog(this, new TABLE_FILTERS_DIALOG(this, skin), &open_edit_filters_dialog);
        return PMC_NOTHING;
    default:
        break;
    }
    // "Clear Filter" comes through here as well as the saved filters, so it also asks first when
    // the current filter is unsaved.
    if (is_filter_listed())
        apply_filter_command(code);
    else
        open_question(this, "Filter Not Saved",
                      "A snapshot of the current filter has not been saved. Continue anyway?",
                      TABLE_CMD_FILTER_NOT_SAVED_NO,
                      table_entry_command(TABLE_CMD_FILTER_NOT_SAVED_YES, code));
    return PMC_NOTHING;
}

int TABLE::save_step(bool is_view)
{
    const char *typed = prompt_text();
    const int32_t match = is_view ? find_named(saved_views, typed) : find_named(saved_filters, typed);
    if (match >= 0) {
        // The question quotes the stored spelling, which may differ in case from what was typed.
        const char *stored = is_view ? saved_views.get(match)->name : saved_filters.get(match)->name;
        char text[TABLE_TEXT_SIZE + 100];
        std::snprintf(text, sizeof text,
                      is_view ? "You already have an existing view named '%s'. Overwrite this view?"
                              : "You already have an existing filter named '%s'. Overwrite this filter?",
                      stored);
        if (is_view)
            open_question(this, "Overwrite View", text, TABLE_CMD_OVERWRITE_VIEW_NO,
                          TABLE_CMD_OVERWRITE_VIEW_YES);
        else
            open_question(this, "Overwrite Filter", text, TABLE_CMD_OVERWRITE_FILTER_NO,
                          TABLE_CMD_OVERWRITE_FILTER_YES);
        // The name prompt stays open under the question, because overwrite_step reads the typed
        // name from it again.
        return PMC_NOTHING;
    }
    if (is_view) {
        // The current view takes the name before it is added, so the saved record and the rebuilt
        // menu caption both carry it.
        set_record_name(current_view.name, typed);
        add_view(current_view);
        dirty |= TABLE_DIRTY_VIEW_MENU;
    } else {
        set_record_name(current_filter.name, typed);
        add_filter(current_filter);
        dirty |= TABLE_DIRTY_FILTER_MENU;
    }
    if (table_callback)
        table_callback(this, TABLE_EVENT_LISTS_CHANGED, 0, 0, callback_data, nullptr, nullptr);
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int TABLE::overwrite_step(bool is_view)
{
    const std::string typed = prompt_text();
    if (is_view) {
        // The record is looked up again by name, as no index was kept from save_step. If it is
        // gone, the search gives -1, get yields null and nothing is overwritten.
        if (TABLE_VIEW *view = saved_views.get(find_named(saved_views, typed.c_str()))) {
            view->copy_from(current_view);
            // Set after the copy, which would otherwise leave the current view's name on the
            // record. The typed spelling replaces the stored one.
            set_record_name(view->name, typed.c_str());
            note_views_changed();
        }
        dirty |= TABLE_DIRTY_VIEW_MENU;
    } else {
        if (TABLE_FILTER *filter = saved_filters.get(find_named(saved_filters, typed.c_str()))) {
            filter->copy_from(current_filter);
            set_record_name(filter->name, typed.c_str());
            note_filters_changed();
        }
        dirty |= TABLE_DIRTY_FILTER_MENU;
    }
    if (table_callback)
        table_callback(this, TABLE_EVENT_LISTS_CHANGED, 0, 0, callback_data, nullptr, nullptr);
    return PMC_DELETE_DIALOGS;   // the question and the name prompt beneath it
}

int TABLE::dialog_command(int32_t code, bool add_key)
{
    switch (code) {
    case TABLE_CMD_CUSTOMIZE_VIEW_CANCEL:
    case TABLE_CMD_SAVE_VIEW_CANCEL:
    case TABLE_CMD_OVERWRITE_VIEW_NO:
    case TABLE_CMD_EDIT_VIEWS_CANCEL:
    case TABLE_CMD_VIEW_NOT_SAVED_NO:
    case TABLE_CMD_SAVE_FILTER_CANCEL:
    case TABLE_CMD_OVERWRITE_FILTER_NO:
    case TABLE_CMD_EDIT_FILTERS_CANCEL:
    case TABLE_CMD_FILTER_NOT_SAVED_NO:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TABLE_CMD_CUSTOMIZE_VIEW_OK:
        // The dialog is removed only after this returns, so its working copy can still be read
        // here.
        if (const auto *dialog = static_cast<TABLE_VIEW_COLUMNS_DIALOG *>(open_customize_view_dialog))
            set_view(dialog->view);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TABLE_CMD_SAVE_VIEW_SAVE: return save_step(true);
    case TABLE_CMD_SAVE_FILTER_SAVE: return save_step(false);
    case TABLE_CMD_OVERWRITE_VIEW_YES: return overwrite_step(true);
    case TABLE_CMD_OVERWRITE_FILTER_YES: return overwrite_step(false);
    case TABLE_CMD_EDIT_VIEWS_OK:
        if (auto *dialog = static_cast<TABLE_VIEWS_DIALOG *>(open_edit_views_dialog))
            dialog->action_changes();
        dirty |= TABLE_DIRTY_VIEW_MENU;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TABLE_CMD_EDIT_FILTERS_OK:
        if (auto *dialog = static_cast<TABLE_FILTERS_DIALOG *>(open_edit_filters_dialog))
            dialog->action_changes();
        dirty |= TABLE_DIRTY_FILTER_MENU;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        break;
    }
    // These tests must precede the code >= 0 case: "Yes" for entry 5 is 0x0005FFF3, a positive
    // number that would otherwise pass for a heading click. Heading codes from 0 to 32767 have a
    // non-negative low half and fall through.
    if (table_command_low(code) == table_command_low(TABLE_CMD_VIEW_NOT_SAVED_YES)) {
        select_view_entry(table_command_entry(code));
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    if (table_command_low(code) == table_command_low(TABLE_CMD_FILTER_NOT_SAVED_YES)) {
        // For "Clear Filter" the entry is -1: packed with -24 it gives 0xFFFFFFE8, and the high
        // half reads back as -1, which clears the filter.
        apply_filter_command(table_command_entry(code));
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    if (code >= 0) {
        // A heading click: the column becomes the sort key, or turns round.
        current_view.toggle_sort(code, add_key);
        // Keeps the present scroll position across the rebuild that the dirty bits ask for.
        saved_scroll = grid_scroll();
        dirty |= TABLE_DIRTY_GRID | TABLE_DIRTY_ROWS;
    }
    return PMC_NOTHING;
}

namespace {

// The typed-character buffer is held while a command runs, so a dialog it
// opens does not take the keys typed before it.
struct KEY_BUFFER_HOLD {
    KEY_BUFFER_HOLD() { acquire_key_buffer(); }
    ~KEY_BUFFER_HOLD() { release_key_buffer(); }
    // A copy would release the key buffer a second time for one acquire.
    KEY_BUFFER_HOLD(const KEY_BUFFER_HOLD &) = delete;
    KEY_BUFFER_HOLD &operator=(const KEY_BUFFER_HOLD &) = delete;
};

}  // namespace

int TABLE::handle_callback(WM_SCREEN_OBJECT *source, intptr_t table, intptr_t code)
{
    auto *self = reinterpret_cast<TABLE *>(table);
    if (!self)
        return PMC_NOTHING;
    // Taken after the null check and released on every return path below.
    const KEY_BUFFER_HOLD hold;
    const auto command = static_cast<int32_t>(code);
    // The page selector's value is not a command code, so it is handled before any code is looked
    // at.
    if (self->page_selector && source == self->page_selector) {
        self->dirty |= TABLE_DIRTY_ROWS;
        return PMC_NOTHING;
    }
    // The source decides before the code does, because -1 is "Customize..." in the view menu and
    // "Clear Filter" in the filter menu. Whatever is in neither popup is taken as a dialog button
    // or a heading.
    if (fired_in(self->view_menu, source))
        return self->view_menu_command(command);
    if (fired_in(self->filter_menu, source))
        return self->filter_menu_command(command);
    // is_key_pressed answers false while the window lacks the keyboard.
    return self->dialog_command(command, is_key_pressed(table_sub_sort_key()));
}
