// load_quickstart_dialog.cpp - starting a new game from a quick-start game.
#include "dialogs/game/load_quickstart_dialog.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "ai/staff/hiring.h"
#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/game/quickstart_files.h"
#include "dialogs/game/save_quickstart_dialog.h"
#include "dialogs/league_setup/add_manager_dialog.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "dialogs/links/pages.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_folders.h"
#include "model/world/world.h"
#include "platform/file_ops.h"
#include "platform/input.h"
#include "ui/game/message_box.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/folder_copy.h"
#include "utilities/program_log.h"
#include "utilities/tar_file.h"

namespace {

constexpr int LOAD_QUICKSTART_WIDTH = 600, LOAD_QUICKSTART_HEIGHT = 600, LOAD_QUICKSTART_ROW_HEIGHT = 20;
constexpr int32_t NAME_HELP = 20000020, FOLDER_HELP = 30000073;

bool ends_with_ignoring_case(const std::string &text, const char *end)
{
    const size_t size = std::strlen(end);
    return text.size() >= size && strcasecmp(text.c_str() + text.size() - size, end) == 0;
}

} // namespace

// Tries names in turn until entering the ".lg" subfolder fails. With "New Game.lg" and "New Game
// 2.lg" present, the loop rejects both and returns "New Game 3". The result is only a proposal:
// the user can edit it, and start_quickstart_game still reports EXISTS if the folder is there by
// then.
std::string propose_new_game_name()
{
    FOLDER saved_games;
    // Without a saved games folder there is nothing to compare against, so the plain name is
    // returned unchecked.
    if (!saved_games.set_path("$SAVEDGAMES"))
        return "New Game";
    std::string name = "New Game";
    for (int number = 2;; ++number) {
        // Each round starts from a fresh copy, because entering a subfolder moves the FOLDER
        // object and saved_games has to stay at the parent.
        FOLDER probe = saved_games;
        if (!probe.enter_subfolder((name + ".lg").c_str(), false))
            return name;
        name = "New Game " + std::to_string(number);
    }
}

// The name and the entry list must be ready before setup, which builds the edit field and the rows
// from them. The Create button is also made first, because setup ends by enabling or disabling it.
// From then on a click only changes state in handle_callback, and monitor does the rebuilding and
// the change to the game.
LOAD_QUICKSTART_DIALOG::LOAD_QUICKSTART_DIALOG() : DIALOG_BASE(LOAD_QUICKSTART_WIDTH, LOAD_QUICKSTART_HEIGHT, "Load a Quickstart Game")
{
    game_name = propose_new_game_name();
    read_entries();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    create_control = add_button({"Create Game", self, LOAD_QUICKSTART_CREATE, DIALOG_BUTTON_OTHER}, handle_callback);
    add_button({"Cancel", self, LOAD_QUICKSTART_CANCEL, DIALOG_BUTTON_OTHER}, handle_callback);
    layout_buttons();
    if (!setup())
        error_msgbox("LOAD_QUICKSTART_DIALOG::LOAD_QUICKSTART_DIALOG - unable to setup");
}

LOAD_QUICKSTART_DIALOG::~LOAD_QUICKSTART_DIALOG()
{
    // create_game gave the manager dialog the address of this member through remember_in, and that
    // address ends with this object.
    forget_holder(managers);
}

// If the folder cannot be opened, entry_names stays empty. The dialog then shows only the title
// row, selected stays -1 and the Create button stays disabled.
void LOAD_QUICKSTART_DIALOG::read_entries()
{
    entry_names.clear();
    if (!quickstarts.set_path("$MYCUSTDATA", true) || !quickstarts.enter_subfolder(QUICKSTART_FOLDER_NAME, true))
        return;
    std::vector<FOLDER_ITEM> items;
    list_folder_entries(quickstarts, &items, true);
    list_folder_entries(quickstarts, &items, false, nullptr, MATCH_ENDS_WITH, false, true);
    // Each kept name ends with the extension, and setup relies on that when it cuts the extension
    // off for the caption. The plain-name check matters because the name is later passed to
    // enter_subfolder.
    for (const FOLDER_ITEM &item : items)
        if (!item.hidden_or_system && ends_with_ignoring_case(item.name, QUICKSTART_EXTENSION)
            && is_plain_folder_name(item.name.c_str()))
            entry_names.push_back(item.name);
}

// Clears the old text first, so an entry without a description file, or an index out of range,
// leaves an empty description and not that of the previous entry.
void LOAD_QUICKSTART_DIALOG::read_description()
{
    description.clear();
    FOLDER entry = quickstarts;
    if (selected < 0 || selected >= int(entry_names.size())
        || !entry.enter_subfolder(entry_names[size_t(selected)].c_str(), false))
        return;
    std::ifstream file(entry.native_path(QUICKSTART_DESCRIPTION_FILE));
    std::string line;
    while (std::getline(file, line)) {
        // Files with CR LF line ends leave a CR at the end of what getline returns. It is dropped
        // here, and each line gets a single "\n" back, the last one included.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        description += line + "\n";
    }
}

// Builds both grids anew from selected, description and game_name, so it can run again after each
// selection. The typed name survives a rebuild because it lives in game_name and not in the edit
// field.
bool LOAD_QUICKSTART_DIALOG::setup()
{
    set_usage_id(LOAD_QUICKSTART_DIALOG_ID);
    WM_MANAGER *holder = content();
    for (WM_GRID **grid : {&list_grid, &bottom_grid})
        if (*grid) {
            holder->remove_child(*grid, true, false);
            *grid = nullptr;
        }
    // Both objects were cells of the removed bottom grid, so the pointers must not outlive it.
    // handle_callback tests name_edit before reading it.
    name_edit = nullptr;
    description_text = nullptr;
    valid = false;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int list_bottom = holder->height / 2;
    list_grid = new WM_GRID(0, 0, std::max(1, holder->width - 2), list_bottom, LOAD_QUICKSTART_ROW_HEIGHT, 1, nullptr,
                            dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    list_grid->set_cell_text(0, 0, "Select a Quickstart Game", dialog_style("PANEL_PROFILE_TITLE"));
    // Only a dialog without a selection gets this default, so a rebuild keeps the user's choice.
    // If the entry is absent, selected stays -1 and nothing is highlighted.
    if (selected < 0)
        for (size_t i = 0; i < entry_names.size(); ++i)
            if (entry_names[i] == "Majors.quick") {
                selected = int(i);
                read_description();
            }
    for (size_t i = 0; i < entry_names.size(); ++i) {
        const std::string &name = entry_names[i];
        // The subtraction cannot wrap below zero, because read_entries keeps only names that end
        // with the extension.
        const std::string caption = name.substr(0, name.size() - std::strlen(QUICKSTART_EXTENSION));
        // Row 0 holds the title, so entry i stands in row i + 1, while the button passes the plain
        // index i as its value.
        list_grid->set_cell_button(0, int(i) + 1, caption.c_str(),
                                   dialog_style(int(i) == selected ? "DIALOG_LIST_ITEM_HIGHLIGHTED" : "DIALOG_LIST_ITEM"),
                                   handle_callback, self, intptr_t(i), BUTTON_ON_RELEASE);
    }
    holder->add_child(list_grid, true);
    // An entry is usable if its folder holds either the unpacked world file or an archive named
    // after the whole folder name, such as "Majors.quick.tar" for "Majors.quick". Otherwise valid
    // stays false, which blocks Create and puts the download notice above the description.
    if (selected >= 0) {
        FOLDER entry = quickstarts;
        const std::string &name = entry_names[size_t(selected)];
        valid = entry.enter_subfolder(name.c_str(), false)
                && (entry.file_exists(WORLD_FILE_NAME) || entry.file_exists((name + ".tar").c_str()));
    }
    // The second grid starts 4 pixels below the first. With a content height of 500 the list ends
    // at 250 and this grid spans 254 to 498; the max keeps it at least 20 pixels high in a very
    // small content area.
    bottom_grid = new WM_GRID(0, list_bottom + 4, std::max(1, holder->width - 2), std::max(list_bottom + 24, holder->height - 2),
                              LOAD_QUICKSTART_ROW_HEIGHT, 2, nullptr, dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    bottom_grid->set_cell_text(0, 0, "Enter Name for the Game:", dialog_style("PANEL_PROFILE_TITLE"));
    name_edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 1,
                                 LOAD_QUICKSTART_NAME_LENGTH, game_name.c_str(), LOAD_QUICKSTART_NAME);
    // Changes are reported while the user types, so game_name and the Create button follow the
    // field without a separate confirmation.
    name_edit->notify_on_change = true;
    use_name_filter(name_edit);   // the name becomes a folder
    if (!bottom_grid->set_cell(1, 0, name_edit)) {
        delete name_edit;
        name_edit = nullptr;
    }
    bottom_grid->set_column_widths(1, nullptr);
    bottom_grid->set_cell_text(0, 1, "Description of the selected Quickstart Game", dialog_style("PANEL_PROFILE_TITLE"));
    const std::string shown = (selected >= 0 && !valid ? std::string(QUICKSTART_DOWNLOAD_TEXT) : std::string())
                              + description;
    description_text = new HYPER_TEXT("PANEL", std::max(1, bottom_grid->width - 4), 0);
    description_text->set_text(shown.c_str());
    // The text is set before this point because its height decides the row height: text 130 pixels
    // high gives 134, and an empty description still gets the normal 20.
    bottom_grid->set_row_height(std::max(LOAD_QUICKSTART_ROW_HEIGHT, description_text->content_height() + 4));
    if (!bottom_grid->set_cell(0, 2, description_text))
        description_text = nullptr;
    holder->add_child(bottom_grid, true);
    // On a rebuild the dialog is already on screen, so the new grids have to be shown here.
    if (visible) {
        list_grid->show(true);
        bottom_grid->show(true);
    }
    refresh_create_button();
    return true;
}

// Called after every rebuild and every change of the name, the two events that can alter one of
// the three conditions.
void LOAD_QUICKSTART_DIALOG::refresh_create_button()
{
    if (create_control)
        create_control->set_enabled(valid && selected >= 0 && !game_name.empty());
}

ADD_MANAGER_DIALOG *LOAD_QUICKSTART_DIALOG::manager_dialog() const
{
    return dynamic_cast<ADD_MANAGER_DIALOG *>(managers);
}

// The Help button carries the topic number as its callback value, so the default branch of
// handle_callback opens that page. OK sends the close code to the same callback.
void LOAD_QUICKSTART_DIALOG::show_error(const char *text, int32_t help_id)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", self, help_id, DIALOG_BUTTON_HELP},
                                        {"OK", self, LOAD_QUICKSTART_CLOSE_BOX, DIALOG_BUTTON_POSITIVE}};
    auto *box = new MESSAGE_BOX("Error!", text, nullptr, specs, 2, handle_callback);
    add_dialog_to_screen(box, this, false);
    box->show(true);
}

bool LOAD_QUICKSTART_DIALOG::create_game()
{
    // The method is public, so it checks the selection itself and does not rely on the Create
    // button being disabled.
    if (selected < 0 || selected >= int(entry_names.size()) || !valid)
        return false;
    switch (start_quickstart_game(quickstarts, entry_names[size_t(selected)], game_name)) {
    case QUICKSTART_START::LOADED: break;
    case QUICKSTART_START::BAD_NAME: show_error(GAME_NAME_REFUSED_TEXT, NAME_HELP); return false;
    case QUICKSTART_START::EXISTS: show_error("This game name already exists!", NAME_HELP); return false;
    case QUICKSTART_START::NO_FOLDER: show_error("Could not create league folder!", FOLDER_HELP); return false;
    case QUICKSTART_START::NOT_COPIED:
        show_error("Could not unpack quick start game files from archive!", NAME_HELP);
        return false;
    case QUICKSTART_START::NOT_SAVED:
    case QUICKSTART_START::NOT_LOADED: return false;
    }
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Opened only after LOADED, because the manager dialog works on app_state.database, which by
    // now holds the new league. Its two buttons report back to handle_callback with the
    // MANAGER_DONE and MANAGER_CANCEL codes.
    auto *setup_dialog = new ADD_MANAGER_DIALOG(true, app_state.database, "Set Up Your Manager", "OK", self,
                                                LOAD_QUICKSTART_MANAGER_DONE, "Cancel", self,
                                                LOAD_QUICKSTART_MANAGER_CANCEL, handle_callback);
    // Lets manager_done find the dialog again through manager_dialog.
    setup_dialog->remember_in(&managers);
    add_dialog_to_screen(setup_dialog, this, false);
    setup_dialog->show(true);
    return true;
}

// Commits the edited managers first, since the teams are then handed to the new managers in the
// database. It only raises game_ready; the next monitor call opens the game's pages, outside the
// button callback.
int LOAD_QUICKSTART_DIALOG::manager_done()
{
    ADD_MANAGER_DIALOG *dialog = manager_dialog();
    if (!dialog)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    dialog->commit_manager_changes();
    hand_teams_to_new_managers(app_state.database);
    game_ready = true;
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int LOAD_QUICKSTART_DIALOG::monitor()
{
    // The rebuild waits for this point because the clicked row button belongs to the grid that
    // setup removes, and its callback must have returned first.
    if (rebuild_requested) {
        rebuild_requested = false;
        setup();
    }
    if (game_ready) {
        // The start screen gives way to the game; the manager's pages are
        // built by the areas' next frames.
        game_ready = false;
        // The flag is lowered first so the change to the game runs once. Old pages are marked
        // before the home page is opened, and the returned code ends this call without the base
        // class monitor.
        if (app_state.page_manager) {
            app_state.page_manager->close_auto_close_dialogs();
            app_state.page_manager->mark_all_pages_for_recreation();
        }
        dialogs_pages_link.open_manager_home_page(1);
        return PMC_REBUILD_ALL_DELETE_DIALOGS;
    }
    if (visible && last_key == VK_F1) {
        // Clearing the key stops one press of F1 from opening the help page again on the next
        // call.
        last_key = -1;
        open_help_page(this, 1, LOAD_QUICKSTART_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int LOAD_QUICKSTART_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!check_callback_arguments("LOAD_QUICKSTART_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<LOAD_QUICKSTART_DIALOG *>(dialog);
    switch (value) {
    case LOAD_QUICKSTART_CANCEL:
    case LOAD_QUICKSTART_CLOSE_BOX:
    case LOAD_QUICKSTART_MANAGER_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case LOAD_QUICKSTART_NAME:
        if (self->name_edit)
            self->game_name = self->name_edit->get_text();
        self->refresh_create_button();
        return PMC_NOTHING;
    case LOAD_QUICKSTART_CREATE: self->create_game(); return PMC_NOTHING;
    case LOAD_QUICKSTART_MANAGER_DONE: return self->manager_done();
    default:
        if (is_help_topic_code(value)) {
            show_help_page(int32_t(value));
        } else if (value >= 0 && value < intptr_t(self->entry_names.size())) {
            self->selected = int(value);
            // The description is read at once, but the grids are left alone until monitor sees the
            // flag.
            self->read_description();
            self->rebuild_requested = true;
        }
        return PMC_NOTHING;
    }
}
