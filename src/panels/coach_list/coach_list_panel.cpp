// coach_list_panel.cpp - building and destroying a coach list panel, its
// occupation and report menus, and its callbacks.
#include "panels/coach_list/coach_list_panel.h"

#include <string>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/sorting/list_sort_dispatch.h"
#include "tables/columns/coach_columns.h"
#include "tables/dialogs/coach_filter_dialog.h"
#include "tables/records/table_filter.h"
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

// Builds a staff table and answers the callbacks of its table, menus and filter dialog. The
// constructor hands the TABLE a pointer to the panel; the table passes it back to table_callback,
// which fills rows and then remakes the occupation menu in the table's bar. Menu and dialog
// commands reach handle_callback with the same pointer cast to an integer. The chosen occupation
// lives in this global, so it outlasts a panel and is shared by all of them; a new choice shows in
// the rows once the table rebuilds.
int32_t preferred_coach_occupation = 0;

namespace {

// The same seven codes stand in create_occupation_menu, and both lists have to change together: a
// type offered there but refused here would leave the caption's occupation empty.
bool is_offered_occupation(int32_t occupation)
{
    switch (occupation) {
    case 0: case 1: case 3: case 4: case 5: case 7: case 8: return true;
    default: return false;
    }
}

struct COACH_LIST_KIND {
    const char *table_name;
    const char *views_key;
    const char *filters_key;
    COACH_COLUMN_SET default_set;
    // Taken off the panel's right edge to place the table's: with right = 600 the table ends at
    // 599 for an inset of 1 and at 598 for 2.
    int right_inset;
};

// The entries are static, so the pointer stays valid after the call. Both search kinds share one
// entry, and with it their saved views and filters. An unknown kind gives null, which the
// constructor treats as fatal.
const COACH_LIST_KIND *coach_list_kind(uint8_t kind)
{
    static const COACH_LIST_KIND ALL{"all_coaches", "all_coaches_views", "all_coaches_filters",
                                     COACH_COLUMN_SET::COACHES, 1};
    static const COACH_LIST_KIND TEAM{"team_coaches", "team_coaches_views", "team_coaches_filters",
                                      COACH_COLUMN_SET::TEAM_COACHES, 2};
    static const COACH_LIST_KIND SEARCH{"search_coaches", "search_coaches_views",
                                        "search_coaches_filters", COACH_COLUMN_SET::COACHES, 2};
    switch (kind) {
    case COACH_LIST_ALL_COACHES: return &ALL;
    case COACH_LIST_TEAM_COACHES: return &TEAM;
    case COACH_LIST_SEARCH:
    case COACH_LIST_SEARCH_2: return &SEARCH;
    default: return nullptr;
    }
}

}   // namespace

const char *coach_occupation_caption(int32_t occupation)
{
    return is_offered_occupation(occupation) ? get_coach_type_text(occupation, true).c_str() : "";
}

// Keeps the address of the coaches, not a copy, so the caller's array has to live as long as the
// panel uses it.
COACH_LIST_PANEL::COACH_LIST_PANEL(int right, int bottom, uint8_t list_kind, const PTRARRAY &coaches,
                                   int32_t value, PANEL_FRAME *frame)
    : WM_SCREEN_OBJECT(true), kind(list_kind), caller_value(value), panel_frame(frame),
      source_coaches(&coaches)
{
    move_to(0, 0);
    // The base class is named because the panel's own resize does nothing; a plain call would
    // leave the size unset. The edges are inclusive: right = 599 makes a width of 600.
    WM_SCREEN_OBJECT::resize(right + 1, bottom + 1, false);
    create_individual_holder_area_menu();
    add_child(new WM_SCRIPT(skin_style_set("BOX_STATS"), 0, 0, right, bottom, ""), true);
    // Kind 0 is reported and leaves a panel with its box and report menu but no table, so methods
    // that use the table test it first. Other unknown kinds end in the fatal exit below.
    if (kind == 0) {
        error_msgbox("COACH_LIST_PANEL::COACH_LIST_PANEL - invalid type");
        return;
    }
    const COACH_LIST_KIND *files = coach_list_kind(kind);
    if (!files)
        fatal_exit_with_message("COACH_LIST_PANEL::COACH_LIST_PANEL - unable to create table");

    TABLE_VIEW default_view("Default", coach_column_set(files->default_set), coach_view_categories());
    uint32_t flags = 0xE92 | TABLE_FLAG_NO_BACKGROUND;
    const int32_t count = coaches.count();
    // Both limits are exclusive: 1000 coaches get no selector by the first test and 1001 do; with
    // the preference set, 401 are enough.
    if (count > COACH_LIST_PAGED_LIMIT ||
        (app_state.local_user.use_page_selectors && count > COACH_LIST_PAGED_LIMIT_WITH_SELECTORS))
        flags |= TABLE_FLAG_PAGE_SELECTOR;
    table = new TABLE(1, 1, right - files->right_inset, bottom, default_view, table_callback, this, flags,
                      COACH_LIST_ROW_HEIGHT, files->table_name, files->views_key, files->filters_key);
    // Presets are added just when the table came up without saved views, so existing ones are
    // neither mixed with the presets nor given them twice.
    if (table->saved_views.count() == 0) {
        for (const COACH_PRESET_VIEW &preset : coach_preset_views) {
            TABLE_VIEW view(preset.name, coach_column_set(preset.set), coach_view_categories());
            table->add_view(view);
        }
    }
    add_child(table, true);
    if (table->grid)
        table->grid->maximum_row_count = -1;
}

COACH_LIST_PANEL::~COACH_LIST_PANEL()
{
    // The array borrows its COACH pointers, so the coaches themselves must not be deleted with the
    // panel.
    listed_coaches.clear_elements();
}

// Runs from the constructor, after panel_frame is set, because the frame decides whether the menu
// is kept. Once the frame accepts it, report_menu is just a reference to it; otherwise the menu is
// deleted and the pointer cleared.
void COACH_LIST_PANEL::create_individual_holder_area_menu()
{
    report_menu = new WM_MENU(0, 0, -1, -1, skin_style_set("PANEL_ACTION_BUTTON"), "Report", MENU_ABOVE,
                              skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                              skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), nullptr, nullptr, nullptr, nullptr);
    if (!report_menu)
        fatal_exit_with_message(
            "COACH_LIST_PANEL::create_individual_holder_area_menu - unable to create the holder area menu");
    const auto self = reinterpret_cast<intptr_t>(this);
    report_menu->add_command_item("Write report to disk", handle_callback, self, COACH_LIST_WRITE_REPORT, false);
    report_menu->add_command_item("Open report", handle_callback, self, COACH_LIST_OPEN_REPORT, false);
    // Without a holder row the frame leaves the menu to us.
    if (!panel_frame || !panel_frame->add_holder_button(report_menu)) {
        delete report_menu;
        report_menu = nullptr;
    }
}

void COACH_LIST_PANEL::update_occupation_caption()
{
    if (occupation_menu)
        occupation_menu->set_caption(
            (std::string("Preferred occupation: ") + coach_occupation_caption(preferred_coach_occupation)).c_str());
}

// Runs after every row fill and replaces the menu of the fill before. Without a table there is no
// bar to put it in, so nothing happens.
void COACH_LIST_PANEL::create_occupation_menu()
{
    if (!table)
        return;
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    // Just left and top are used; the width is fixed, so left = 10 gives a menu from 10 to 310.
    table->get_bar_space(&left, &top, &right, &bottom);
    // The old menu goes first, or each fill would stack another one on the table. It is removed
    // through the table because that is its parent, not the panel.
    if (occupation_menu) {
        table->remove_child(occupation_menu, true, true);
        occupation_menu = nullptr;
    }
    const std::string caption =
        std::string("Preferred Occupation: ") + coach_occupation_caption(preferred_coach_occupation);
    occupation_menu = new WM_MENU(left, top, left + 300, -1, skin_style_set("PANEL_BUTTON_MENU"), caption.c_str(),
                                  MENU_BELOW, skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                                  skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                                  nullptr, nullptr);
    if (!occupation_menu)
        fatal_exit_with_message("COACH_LIST_PANEL::create_occupation_menu - unable to create the menu");
    const auto self = reinterpret_cast<intptr_t>(this);
    // "All Coaches", then the types a club hires, after a separator.
    bool separator = false;
    for (int type : {0, 1, 3, 4, 5, 7, 8}) {
        // The type travels inside the command: type 5 is sent as 855, and handle_callback takes
        // 850 off again.
        occupation_menu->add_command_item(get_coach_type_text(type, true).c_str(), handle_callback, self,
                                          COACH_LIST_OCCUPATION + type, separator);
        separator = type == 0;
    }
    table->add_child(occupation_menu, true);
    occupation_menu->redraw();
    table->show(true);
}

// Clears the filter when no condition has an id of 0 or more, which includes a filter with no
// conditions. One such condition is enough to leave the whole filter as it is.
void COACH_LIST_PANEL::clear_empty_filter()
{
    if (!table)
        return;
    for (int32_t i = 0; i < table->current_filter.conditions.count(); ++i)
        if (table->current_filter.get_condition(i)->id >= 0)
            return;
    table->clear_filter();
}

// The leading :: reaches the free function that this method's name hides. It is given
// listed_coaches alone, so the source list keeps its order.
void COACH_LIST_PANEL::sort_coach_list(int column_id, uint8_t direction)
{
    ::sort_coach_list(&listed_coaches, column_id, direction);
}

void COACH_LIST_PANEL::customize_filter()
{
    // This is where the two search kinds part: COACH_LIST_SEARCH_2 gets the mode of the all
    // coaches list, COACH_LIST_SEARCH that of a team list.
    const uint8_t mode = (kind == COACH_LIST_ALL_COACHES || kind == COACH_LIST_SEARCH_2) ? 8 : 4;
    const auto self = reinterpret_cast<intptr_t>(this);
    // The pointer is kept so that the OK command can later call action_changes on this dialog.
    filter_dialog = new COACH_FILTER_DIALOG(table, mode, self, self, handle_callback);
    if (!filter_dialog)
        fatal_exit_with_message("COACH_LIST_PANEL::customize_filter - unable to create the filter dialog");
    add_dialog_to_screen(filter_dialog, this, false);
}

int COACH_LIST_PANEL::table_callback(TABLE *list_table, int32_t event, int32_t first, int32_t last, void *data,
                                     DATA_DEVICE *, WM_MENU *)
{
    auto *panel = static_cast<COACH_LIST_PANEL *>(data);
    if (!panel) {
        error_msgbox("COACH_LIST_PANEL::table_callback - invalid coach list panel");
        return 0;
    }
    switch (event) {
    case TABLE_EVENT_FILL_ROWS:
        panel->create_coach_list(list_table, first, last);
        panel->create_occupation_menu();
        break;
    case TABLE_EVENT_CUSTOMIZE_FILTER:
        panel->customize_filter();
        break;
    // Asks for a rebuild instead of filling here, as the row range comes with the fill event.
    case TABLE_EVENT_LISTS_CHANGED:
        if (list_table)
            list_table->request_rebuild();
        break;
    default:
        break;
    }
    return 0;
}

int COACH_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT *, intptr_t data, intptr_t command)
{
    auto *panel = reinterpret_cast<COACH_LIST_PANEL *>(data);
    if (!panel) {
        error_msgbox("COACH_LIST_PANEL::handle_callback - invalid coach list panel");
        return PMC_NOTHING;
    }
    // Tested before the switch because the command carries a value: 850 to 949 all land here, and
    // 857 stores type 7.
    if (command >= COACH_LIST_OCCUPATION && command <= COACH_LIST_OCCUPATION + 99) {
        preferred_coach_occupation = static_cast<int32_t>(command - COACH_LIST_OCCUPATION);
        if (panel->table)
            panel->table->request_rebuild();
        panel->update_occupation_caption();
        return PMC_NOTHING;
    }
    switch (command) {
    // Forgets the dialog and leaves its removal to the returned code.
    case COACH_LIST_FILTER_CANCEL:
        panel->filter_dialog = nullptr;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // The dialog closes only if its changes were applied. On failure the pointer stays, so OK or
    // Cancel can still be handled for the open dialog.
    case COACH_LIST_FILTER_OK:
        if (panel->filter_dialog && panel->filter_dialog->action_changes()) {
            panel->filter_dialog = nullptr;
            return PMC_REMOVE_FROM_DIALOG_STACK;
        }
        error_msgbox("COACH_LIST_PANEL::handle_callback - unable to action changes");
        return PMC_NOTHING;
    case COACH_LIST_WRITE_REPORT: return panel->write_report(false);
    case COACH_LIST_OPEN_REPORT: return panel->write_report(true);
    default: break;
    }
    // Reached by commands that none of the cases above returned for, so a help topic must not
    // share a number with the panel's own commands.
    if (is_help_topic_code(command))
        show_help_page(static_cast<int32_t>(command));
    return PMC_NOTHING;
}

// The flag picks the report's name as well as whether it is opened. The frame's title is read at
// each call, and is empty without a frame.
int COACH_LIST_PANEL::write_report(bool open_in_browser)
{
    return run_list_report(table, open_in_browser ? "Coaches List" : "Coach List",
                           panel_frame ? panel_frame->get_title() : "", open_in_browser);
}
