// new_game_page_commands.cpp - what the new-game page does with its
// widgets, commands and dialogs, its frame step (the game's creation, the
// wizard, F1, the grid's scroll), and the page's opener.
#include "pages/new_game/new_game_page.h"

#include <iterator>
#include <string>

#include "app/app_state.h"
#include "dialogs/game/load_template_dialog.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/add_manager_dialog.h"
#include "dialogs/league_setup/historical_league_import.h"
#include "dialogs/league_setup/import_historical_dialog.h"
#include "dialogs/league_setup/wizard/wizard_dialog.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "pages/options/option_grid.h"
#include "pages/page_factory.h"
#include "pages/start/game_entry.h"
#include "pages/start/game_usage.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "setup/new_game/new_game_options.h"
#include "setup/presets/league_presets.h"
#include "setup/setup_area.h"
#include "setup/world/world_completion.h"
#include "ui/game/date_selector.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/system_routines.h"

namespace {

// Turns widget events, page commands and frame ticks into calls on the new-game operations, then
// acts on what they answer. Widgets arrive through handle_callback and page commands through
// handle; most of both end in act_on, which opens the add-manager dialog or marks the page's area
// for a rebuild and passes the answer's code on. The creation of the game advances in monitor, one
// step per frame, until a step answers PMC_CROSS_FADE and the first page takes over. Dialogs are
// remembered in fields of the page, because a later command reads what the user chose in them.
constexpr int TEMPLATE_NAME_LENGTH = 28;
constexpr const char *FIRST_PAGE_HELP_NAME = "advanced_mode_overview";

void mark_both_bars(PAGE_MANAGER *manager)
{
    manager->mark_area_changed(AREA_TOP_BAR);
    manager->mark_area_changed(AREA_BOTTOM_BAR);
}

}  // namespace

// Static, so the page travels through the widget as an integer and is cast back here. Without a
// widget or a page, the id still reaches new_game_callback, but with no state and no value, and
// its answer is dropped.
int NEW_GAME_PAGE::handle_callback(WM_SCREEN_OBJECT *source, intptr_t page, intptr_t id)
{
    auto *self = reinterpret_cast<NEW_GAME_PAGE *>(page);
    if (!source || !self) {
        new_game_callback(nullptr, static_cast<int32_t>(id), nullptr);
        return PMC_NOTHING;
    }
    return self->widget_callback(source, static_cast<int32_t>(id));
}

int NEW_GAME_PAGE::widget_callback(WM_SCREEN_OBJECT *source, int32_t id)
{
    NEW_GAME_VALUE value = option_widget_value(source);
    switch (id) {
    case NGW_STANDARD_BOX: {
        // The boxes all carry id 0; the box itself names its group.
        int count = 0;
        const STANDARD_SETUP *setups = get_standard_setups(&count);
        // A box's slot is also the index of its setup, so both arrays must keep the same order.
        // The loop stops at the shorter of the two: with 11 slots, a twelfth setup could not be
        // matched.
        for (int i = 0; i < count && i < NEW_GAME_BOX_SLOTS; ++i)
            if (standard_league_boxes[i] == source)
                return act_on(new_game_callback(&state, setups[i].setup_id, &value));
        return PMC_NOTHING;
    }
    case NGW_HISTORICAL_LEAGUE:
        open_file_chooser();
        return PMC_NOTHING;
    case NGW_CHOOSER_CONFIRM:
        return confirm_database_folder();
    case NGW_IMPORT_LEAGUE:
        return import_historical_league();
    case NGW_CHOOSER_HELP:
        open_help_page(nullptr, 2, HISTORICAL_DATABASE_HELP_TOPIC);
        return PMC_NOTHING;
    case NEW_GAME_START_GAME_ID:
        return start_game();
    // The cancel ids 7, 9 and 512 have no case above, so new_game_callback decides their code like
    // that of an ordinary option.
    default:
        return act_on(new_game_callback(&state, id, &value));
    }
}

// An answer can ask for the dialog and the rebuild at once; both are done before the code goes
// back unchanged to the caller.
int NEW_GAME_PAGE::act_on(const NEW_GAME_ANSWER &answer)
{
    if (answer.open_add_manager_dialog) {
        const intptr_t self = reinterpret_cast<intptr_t>(this);
        // "Start Game" comes back through handle_callback as NEW_GAME_START_GAME_ID, which leads
        // to start_game. That method finds this dialog through add_manager_dialog, so the dialog
        // has to be remembered there.
        auto *dialog = new ADD_MANAGER_DIALOG(false, get_new_game_database(), "Add Human Manager to Game", "Start Game",
                                              self, NEW_GAME_START_GAME_ID, "Cancel", self, NGW_ADD_MANAGER_CANCEL,
                                              handle_callback);
        dialog->remember_in(&add_manager_dialog);
        open_dialog(dialog, false);
        dialog->show(true);
    }
    if (answer.rebuild)
        mark_area_changed();
    return answer.code;
}

int NEW_GAME_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // Numbers in this range are help topics themselves, so a button can open its topic by sending
    // it as the command: NAME_CLASH_HELP_TOPIC, 30000023, falls inside. The page's own ids, such
    // as 5024 or -2201, lie below it and go on to handle_page.
    if (command >= 20000000 && command <= 30000100) {
        open_help_page(nullptr, 2, static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    return handle_page(source, static_cast<int32_t>(command), extra);
}

int NEW_GAME_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    switch (command) {
    case NGP_LEFT_TAB:
    case NGP_RIGHT_TAB:
        return change_tab(command == NGP_LEFT_TAB, static_cast<int32_t>(extra));
    case NGP_DATE_CHANGED:
        // The slot number is passed on as the selector's meaning, so the array must follow the
        // order of NEW_GAME_DATE_SELECTOR. Slots without a selector are null, and a null source
        // would match the first of them without the check.
        for (int slot = 0; slot < NEW_GAME_DATE_SELECTORS; ++slot)
            if (source != nullptr && date_selectors[slot] == source)
                return act_on(new_game_date_selected(&state, static_cast<NEW_GAME_DATE_SELECTOR>(slot),
                                                     date_selectors[slot]->get_date()));
        return PMC_NOTHING;
    case NGP_CANCEL:
        return leave_for_database_page();
    case NGP_LOAD_TEMPLATE: {
        auto *dialog = new LOAD_TEMPLATE_DIALOG(false);
        open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    case NGP_SAVE_TEMPLATE_ASK:
        ask_template_name();
        return PMC_NOTHING;
    case NEW_GAME_SAVE_TEMPLATE_COMMAND: {
        // The name is still in the dialog that ask_template_name remembered; the cast gives null
        // when no such dialog is there.
        auto *dialog = dynamic_cast<ENTER_TEXT_DIALOG *>(template_name_dialog);
        NEW_GAME_VALUE value;
        value.text = dialog ? dialog->get_text() : "";
        return act_on(new_game_command(&state, command, 0, value));
    }
    case NGP_CLOSE_BOX:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        return act_on(new_game_command(&state, command, static_cast<int32_t>(extra), option_widget_value(source)));
    }
}

void NEW_GAME_PAGE::ask_template_name()
{
    // Both buttons come back to handle_page as commands: "Cancel" as NGP_CLOSE_BOX, which only
    // removes the dialog, and "Save Template" as the command that reads the typed text.
    auto *dialog = new ENTER_TEXT_DIALOG(current_skin, "Enter Template Name (i.e. \"my_template\")", nullptr,
                                         "Template:", "", TEMPLATE_NAME_LENGTH, 0,
                                         {"Cancel", NGP_CLOSE_BOX, 0, DIALOG_BUTTON_NEGATIVE},
                                         {"Save Template", NEW_GAME_SAVE_TEMPLATE_COMMAND, 0, DIALOG_BUTTON_POSITIVE},
                                         page_owner_callback);
    dialog->remember_in(&template_name_dialog);
    open_dialog(dialog, false);
    dialog->show(true);
}

// A tab change replaces the whole page by a new one that keeps the selected league and the other
// panel's tab. With left tab 8 and league tab 1, choosing right item 3 builds a page with right
// tab 3 and left tab 8.
int NEW_GAME_PAGE::change_tab(bool left, int32_t item)
{
    auto *page = new NEW_GAME_PAGE(manager, false, state.selected_league_id, false, left ? state.league_tab : item,
                                   left ? item : state.left_tab);
    page->install(0);
    return PMC_INSTALL_PAGES;
}

int NEW_GAME_PAGE::leave_for_database_page()
{
    mark_both_bars(manager);
    if (WM_PAGE_BASE *page = make_game_first_page(manager, DATABASE_INFO_PAGE_ID))
        page->install(1);
    return PMC_INSTALL_PAGES;
}

// Runs with or without the add-manager dialog; without it the start gets no manager and no names.
int NEW_GAME_PAGE::start_game()
{
    auto *dialog = dynamic_cast<ADD_MANAGER_DIALOG *>(add_manager_dialog);
    if (!dialog)
        return act_on(new_game_start_game(&state, nullptr, nullptr, nullptr));
    // The dialog's edits are committed before the selected manager is read, so the start sees the
    // changed data.
    dialog->commit_manager_changes();
    // The names are copied into local strings, which keeps the pointers given to
    // new_game_start_game valid for the whole call.
    const std::string first_name = dialog->typed_first_name().c_str();
    const std::string last_name = dialog->typed_last_name().c_str();
    return act_on(new_game_start_game(&state, dialog->selected_manager(), first_name.c_str(), last_name.c_str()));
}

// ---- The historical import: the database folder, its options, the run.

void NEW_GAME_PAGE::open_file_chooser()
{
    DATABASE *database = get_new_game_database();
    // The chooser opens in the folder that confirm_database_folder stored last; "$MYAPP" is used
    // only when there is no new-game database.
    const FOLDER start(database ? database->historical_folder.c_str() : "$MYAPP");
    build_standard_folders_list();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *chooser = new SELECT_FILE_DIALOG(
        "Select Master.csv or historical_database.odb file from database folder...", start, "Master.csv",
        SELECT_FILE_RECENT, nullptr, "DATABASE", self, NGW_CHOOSER_HELP, "Confirm", self, NGW_CHOOSER_CONFIRM, self,
        NGW_CHOOSER_CANCEL, handle_callback);
    if (!chooser)
        fatal_exit_with_message("GAME_CREATE_NEW_GAME_PAGE::handle_callback - unable to create select file dialog");
    chooser->remember_in(&file_chooser);
    open_dialog(chooser, false);
    chooser->show(true);
}

int NEW_GAME_PAGE::confirm_database_folder()
{
    DATABASE *database = get_new_game_database();
    // The folder is stored before the import dialog is built, since that dialog is given the same
    // database. Without a chooser or a database nothing is stored, but the dialog still opens.
    if (auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(file_chooser); chooser && database) {
        chooser->store_recent_paths();
        database->historical_folder = chooser->current_folder.path();
    }
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *dialog = new IMPORT_HISTORICAL_DIALOG(database, IMPORT_KIND_LEAGUE, "Historical League Import Options",
                                                "Import League", NGW_IMPORT_LEAGUE, "Cancel", NGW_IMPORT_CANCEL, self,
                                                handle_callback);
    dialog->remember_in(&import_dialog);
    open_dialog(dialog, false);
    dialog->show(true);
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int NEW_GAME_PAGE::import_historical_league()
{
    const HISTORICAL_LEAGUE_IMPORT run = import_new_historical_league(get_new_game_database());
    // The result is reported whether or not the import succeeded. Only the code of act_on is
    // dropped here: a rebuild it asks for still happens, while the returned code takes a dialog
    // off the stack.
    act_on(new_game_import_result(&state, run.imported, run.league_id));
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// ---- The frame step.

int NEW_GAME_PAGE::show_first_page(const NEW_GAME_FIRST_PAGE &first)
{
    count_game_entry(app_state.database);
    // The game's frame as a loaded game enters it: a first start came here
    // from the start screen, which shows no bars, so the top bar's menus and
    // the bottom bar are made here.
    install_game_bars(manager);
    // The creation cut the history to this page, which the first page replaces.
    return show_game_first_page(manager, make_game_first_page(manager, first.page_id), 0);
}

// With a league selected, help opens for shown_league_tab rather than state.league_tab, because
// the league may lack the wanted tab and the page then shows tab 1. Without a league, the world's
// options have their own topic, and otherwise the overview is opened by name.
void NEW_GAME_PAGE::open_page_help()
{
    if (state.selected_league_id != 0)
        open_help_page(nullptr, 2, NEW_GAME_PAGE_ID, shown_league_tab);
    else if (state.left_tab == NEW_GAME_OPTIONS_TAB)
        open_help_page(nullptr, 2, NEW_GAME_PAGE_ID, NEW_GAME_OPTIONS_TAB);
    else
        open_help_page(nullptr, 2, 0, 0, 0, FIRST_PAGE_HELP_NAME);
}

// The order matters: a code from the base page ends the frame first, then the creation gets its
// step, then a requested wizard opens. The scroll is recorded only in frames where none of these
// returned.
int NEW_GAME_PAGE::monitor()
{
    const int code = PAGE_BASE::monitor();
    if (code != PMC_NOTHING)
        return code;
    NEW_GAME_FIRST_PAGE first;
    if (new_game_creation_step(&state, &first).code == PMC_CROSS_FADE)
        return show_first_page(first);
    if (state.open_wizard) {
        // Cleared before the dialog opens, or the next frame would open another wizard.
        state.open_wizard = 0;
        auto *wizard = new WIZARD_DIALOG(get_new_game_database(), state.wizard_kind != 0);
        wizard->remember_in(&wizard_dialog);
        open_dialog(wizard, false);
        wizard->show(true);
        return PMC_NOTHING;
    }
    // The state keeps the scroll position apart from the grid widget. The grid is null while the
    // right panel shows nothing, and the last value then stays.
    if (option_grid)
        state.grid_scroll = option_grid->scroll_value();
    return PMC_NOTHING;
}

// ---- The opener and the factory.

int open_new_game_page(bool historical_wizard)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    // Comes before the page is built, because the page and its dialogs work on the new-game
    // database.
    create_new_saved_game();
    // Exactly one of the two wizard arguments is true: a historical start passes true and false, a
    // custom one false and true. The nothrow form returns null on failure, which lets the check
    // below end with a message.
    auto *page = new (std::nothrow) NEW_GAME_PAGE(manager, historical_wizard, 0, !historical_wizard, 1,
                                                  NEW_GAME_CREATE_TAB);
    if (!page)
        fatal_exit_with_message("UPPER_AREA_PAGE::handle - unable to create page");
    mark_both_bars(manager);
    // Not kept in the history: the game's first page or the database page replaces it.
    leave_start_screen(manager);
    page->install(0);
    return PMC_INSTALL_PAGES;
}

namespace {

WM_PAGE_BASE *make_new_game_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new NEW_GAME_PAGE(manager, link);
}

}  // namespace

void register_new_game_page()
{
    register_page_constructor(NEW_GAME_PAGE_ID, make_new_game_page);
}
