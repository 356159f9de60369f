// restore_dialog.cpp - the backup sets, the target name and the restore.
#include "dialogs/game/restore_dialog.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "app/app_state.h"
#include "app/paths_files.h"
#include "dialogs/game/backup_dialog.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/world/database.h"
#include "model/world/database_backup.h"
#include "platform/file_ops.h"
#include "platform/input.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Lets the user pick a backup set and a target name and hands both to the restore. The folder's
// listing becomes a vector of names, setup() turns that into one grid button per name, and a
// button's value leads back to the name's index. Clicks and typing arrive in handle_callback(),
// which changes only the stored state and asks for a rebuild; monitor() then builds the controls
// anew from that state. The list must therefore be read before setup() runs, and the selected
// index is meaningful only for the list it was chosen from.
constexpr int RESTORE_DIALOG_WIDTH = 700, RESTORE_DIALOG_HEIGHT = 420, SET_ROWS = 6, SET_GRID_HEIGHT = 120;

bool restore_ends_with_league_ending(const std::string &name)
{
    // The size test comes first, since stepping back from the end of a shorter name would point
    // before its start. Letter case does not matter, and a name that is nothing but the ending
    // passes too.
    const size_t length = std::strlen(LEAGUE_FOLDER_ENDING);
    return name.size() >= length
           && strcasecmp(name.c_str() + name.size() - length, LEAGUE_FOLDER_ENDING) == 0;
}

}  // namespace

RESTORE_DIALOG::~RESTORE_DIALOG()
{
    // The chooser was given the address of this field by remember_in(), so that tie has to end
    // before the field is gone.
    forget_holder(chooser);
}

RESTORE_DIALOG::RESTORE_DIALOG(intptr_t help_value, intptr_t close_value)
    : DIALOG_BASE(-1, -1, RESTORE_DIALOG_WIDTH, RESTORE_DIALOG_HEIGHT, "Restore Game from Backup",
                  {"Help", help_value, 0, DIALOG_BUTTON_HELP},
                  {"Close", close_value, 0, DIALOG_BUTTON_NEGATIVE}, forward_to_page_handle)
{
    // The order matters: the folder is opened before its sets are read, and the sets are read
    // before setup() makes rows of them. The start button is made once here and kept out of the
    // controls list, so a rebuild does not remove it.
    open_backup_folder(&backups, RESTORE_FOLDER_ERROR);
    start_control = add_button({"Start restore", reinterpret_cast<intptr_t>(this), RESTORE_START,
                                DIALOG_BUTTON_OTHER},
                               handle_callback);
    layout_buttons();
    read_backup_sets();
    if (!setup())
        error_msgbox("RESTORE_DIALOG::RESTORE_DIALOG - unable to setup");
}

void RESTORE_DIALOG::read_backup_sets()
{
    // A folder that cannot be listed leaves the list empty rather than holding the sets of the
    // folder before. Order counts, as the position in this vector is the grid row and the
    // selection.
    sets.clear();
    FOLDER_LISTING_PTR listing =
        open_folder_listing(backups, LEAGUE_FOLDER_ENDING, false, MATCH_ENDS_WITH_IGNORE_CASE, true);
    FOLDER_ENTRY entry;
    while (listing && next_folder_entry(listing.get(), &entry)) {
        if (!entry.hidden_or_system && restore_ends_with_league_ending(entry.name))
            sets.emplace_back(entry.name);
    }
}

void RESTORE_DIALOG::remove_controls()
{
    // The pointers below name controls that were just taken out, so they are cleared along with
    // the list; setup() fills them again. On the first call the list is empty and nothing is
    // removed.
    for (WM_SCREEN_OBJECT *control : controls)
        content()->remove_child(control, true, false);
    controls.clear();
    path_script = nullptr;
    select_control = nullptr;
    grid = nullptr;
    target_edit = nullptr;
}

bool RESTORE_DIALOG::setup()
{
    set_usage_id(RESTORE_DIALOG_ID);
    remove_controls();
    WM_MANAGER *holder = content();
    const int gap = vertical_gap();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    int top = 0;
    // Adds a control and moves top below it. Control positions are the screen's while top counts
    // from the content area, so the holder's y is taken off: a control 30 below the holder's top,
    // 20 high, with a gap of 5 puts the next one at 55.
    auto add = [&](WM_SCREEN_OBJECT *control) {
        holder->add_child(control, true);
        controls.push_back(control);
        top = control->y - holder->y + control->height + gap;
    };
    auto label = [&](const char *text) {
        auto *script = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), 0, top, -1, -1, text);
        script->draw_background = false;
        add(script);
    };
    label("Backup folder:");
    path_script = new WM_SCRIPT(dialog_style("DIALOG_TEXT_EDIT"), 0, top, std::max(1, holder->width - 2) - 1,
                                -1, backups.path());
    add(path_script);
    int button_width = 0, button_height = 0;
    measure_text(dialog_style("DIALOG_BUTTON"), "Select folder", &button_width, &button_height);
    select_control = new WM_BUTTON(self, handle_callback, 0, top, button_width + 23,
                                   top + button_height + 7, dialog_style("DIALOG_BUTTON"), "Select folder",
                                   nullptr, RESTORE_SELECT_FOLDER);
    add(select_control);
    label("Available backup sets:");
    // The grid takes its last pixel row, not a height: with top at 100 it ends at 219, which is
    // 120 rows. Each cell is 120 / 6 = 20 high.
    grid = new WM_GRID(0, top, std::max(1, holder->width - 2) - 1, top + SET_GRID_HEIGHT - 1,
                       SET_GRID_HEIGHT / SET_ROWS, 1, nullptr, dialog_style("DIALOG_LIST_GRID"),
                       dialog_style("DIALOG_LIST_SCROLLBAR"));
    add(grid);
    // Stays empty unless the selected index meets a row below; a selection of -1 matches none.
    set_name.clear();
    for (size_t i = 0; i < sets.size(); ++i) {
        const bool is_selected = static_cast<int32_t>(i) == selected;
        if (is_selected)
            set_name = sets[i];
        // The row's index travels in the button's value: row 3 sends 107 + 3 = 110, and
        // handle_callback() subtracts 107 again. The dialog's other values must stay below
        // RESTORE_FIRST_SET, or they would collide with rows.
        grid->set_cell_button(0, static_cast<int>(i), sets[i].c_str(),
                              dialog_style(is_selected ? "DIALOG_LIST_ITEM_HIGHLIGHTED" : "DIALOG_LIST_ITEM"),
                              handle_callback, self, RESTORE_FIRST_SET + static_cast<intptr_t>(i),
                              BUTTON_ON_RELEASE);
    }
    label("Target folder or league name:");
    // Filled from target_name, so a typed name survives the rebuild that a click on a set causes.
    target_edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, top,
                                   std::max(1, holder->width - 2), RESTORE_TARGET_LENGTH,
                                   target_name.c_str(), RESTORE_TARGET_FIELD);
    target_edit->notify_on_change = true;
    use_name_filter(target_edit);
    add(target_edit);
    return true;
}

SELECT_FILE_DIALOG *RESTORE_DIALOG::open_chooser() const
{
    // Gives null when no chooser is remembered, so callers must test the result.
    return dynamic_cast<SELECT_FILE_DIALOG *>(chooser);
}

bool RESTORE_DIALOG::start_restore()
{
    if (selected < 0) {
        error_msgbox("Please select a backup set from the list first.");
        return false;
    }
    // Guards the index below against a selection that outlived its list.
    if (static_cast<size_t>(selected) >= sets.size()) {
        error_msgbox("RESTORE_DIALOG::start_restore - invalid current index value");
        return false;
    }
    set_name = sets[static_cast<size_t>(selected)];
    // A copy enters the set's folder, so backups itself stays at the folder the list was read from
    // and another restore can follow.
    FOLDER source(backups);
    if (!source.enter_subfolder(set_name.c_str(), false)) {
        error_msgbox(BACKUP_FAILED_MESSAGE, set_name.c_str());
        return false;
    }
    if (target_name.empty()) {
        error_msgbox("RESTORE_DIALOG::start_restore - you must enter a target folder name");
        return false;
    }
    std::string target;
    if (!typed_folder_name(target_name.c_str(), RESTORE_TARGET_LENGTH, &target))
        return false;
    // The ending is added before the comparison below, because the loaded league's folder name is
    // compared whole. A name typed with the ending, in whatever case, is kept as it is.
    if (!restore_ends_with_league_ending(target))
        target += LEAGUE_FOLDER_ENDING;
    const DATABASE *database = app_state.database;
    // Names differing only in case count as the same league, so its folder is not restored over
    // while it is loaded. With no league loaded there is nothing to compare.
    if (database && strcasecmp(database->folder_name.c_str(), target.c_str()) == 0) {
        error_msgbox(RESTORE_LOADED_LEAGUE_MESSAGE);
        return false;
    }
    FOLDER saved_games;
    if (!saved_games.set_path("$SAVEDGAMES", false)) {
        error_msgbox("RESTORE_DIALOG::start_restore - could not open saved games folder");
        return false;
    }
    return restore_backup_of_database(source, saved_games, set_name.c_str(), target.c_str());
}

int RESTORE_DIALOG::monitor()
{
    // The rebuild waits for this call because a click on a set comes from a button in the grid:
    // calling setup() from the callback would remove that button while its own call is still
    // running. The flag is cleared first, so one request gives one rebuild.
    if (rebuild_requested) {
        rebuild_requested = false;
        setup();
    }
    if (visible && last_key == VK_F1) {
        // The key is used up here, else the next call would open the help page again.
        last_key = -1;
        open_help_page(this, 1, 0, 0, 0, BACKUP_HELP_PAGE);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int RESTORE_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!check_callback_arguments("RESTORE_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<RESTORE_DIALOG *>(dialog);
    // The field is known by its address, before the switch, so its value needs no case there.
    // Keeping the text up to date here lets start_restore() and setup() read target_name alone.
    if (source == self->target_edit) {
        self->target_name = self->target_edit->get_text();
        return PMC_NOTHING;
    }
    switch (value) {
    case RESTORE_START: self->start_restore(); return PMC_NOTHING;
    case RESTORE_SELECT_FOLDER: {
        build_standard_folders_list();
        // The chooser's buttons report to this same handler with this dialog as their word, which
        // is why their values share one number range with the dialog's own.
        auto *select = new SELECT_FILE_DIALOG(
            "Select existing restore folder", self->backups, nullptr,
            SELECT_FILE_FOLDERS | SELECT_FILE_RECENT, nullptr, "RESTORE_FOLDER", dialog,
            RESTORE_CHOOSER_HELP, "Select", dialog, RESTORE_CHOOSER_SELECT, dialog,
            RESTORE_CHOOSER_CANCEL, handle_callback);
        if (!select)
            fatal_exit_with_message("RESTORE_DIALOG::handle_callback - unable to create select folder dialog");
        select->remember_in(&self->chooser);
        add_dialog_to_screen(select, self, false);
        select->show(true);
        return PMC_NOTHING;
    }
    case RESTORE_CHOOSER_HELP: open_help_page(self, 1, BACKUP_HELP_TOPIC); return PMC_NOTHING;
    case RESTORE_CHOOSER_SELECT:
        // This dialog only: "paths.cfg" keeps the backup dialog's folder.
        if (SELECT_FILE_DIALOG *select = self->open_chooser()) {
            select->store_recent_paths();
            self->backups.assign(select->current_folder);
            // The old index would point at an unrelated set in the new folder's list, so the user
            // has to choose again.
            self->selected = -1;
            self->read_backup_sets();
            self->rebuild_requested = true;
        }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case RESTORE_CHOOSER_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        // The lower bound is tested first, so the difference is not negative when it is cast to an
        // unsigned size. With three sets the values 107 to 109 are taken; others change nothing.
        if (value >= RESTORE_FIRST_SET
            && static_cast<size_t>(value - RESTORE_FIRST_SET) < self->sets.size()) {
            self->selected = static_cast<int32_t>(value - RESTORE_FIRST_SET);
            self->rebuild_requested = true;
        }
        return PMC_NOTHING;
    }
}
