// backup_dialog.cpp - the backup dialog's folder line, buttons and chooser.
#include "dialogs/game/backup_dialog.h"

#include <algorithm>

#include "app/app_state.h"
#include "app/paths_files.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/world/database.h"
#include "model/world/database_backup.h"
#include "model/world/league_folders.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Shows where backups go, lets the user pick another folder and runs the backup. The constructor
// adds the buttons and setup() resolves the folders and builds the path line. The added buttons
// and those of the folder chooser come back through the static handle_callback, which gets the
// dialog as an integer and branches on the action value. The returned PMC code says whether a
// dialog leaves the stack.
constexpr int DIALOG_WIDTH = 700, DIALOG_HEIGHT = 200;

}  // namespace

BACKUP_DIALOG::~BACKUP_DIALOG()
{
    // remember_in() gave the chooser this member's address, so the tie is cut before the member
    // goes.
    forget_holder(chooser);
}

// A null folder_name becomes an empty string, because a std::string cannot be built from null.
BACKUP_DIALOG::BACKUP_DIALOG(intptr_t help_value, intptr_t close_value, const char *folder_name)
    : DIALOG_BASE(-1, -1, DIALOG_WIDTH, DIALOG_HEIGHT, "Database Backup",
                  {"Help", help_value, 0, DIALOG_BUTTON_HELP},
                  {"Close", close_value, 0, DIALOG_BUTTON_NEGATIVE}, forward_to_page_handle),
      league_folder_name(folder_name ? folder_name : "")
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    add_button({"Select folder", self, BACKUP_SELECT_FOLDER, DIALOG_BUTTON_OTHER}, handle_callback);
    add_button({"Open folder", self, BACKUP_OPEN_FOLDER, DIALOG_BUTTON_OTHER}, handle_callback);
    add_button({"Copy all files", self, BACKUP_COPY_ALL, DIALOG_BUTTON_OTHER}, handle_callback);
    add_button({"Start backup", self, BACKUP_START, DIALOG_BUTTON_OTHER}, handle_callback);
    layout_buttons();
    if (!setup())
        error_msgbox("BACKUP_DIALOG::BACKUP_DIALOG - unable to setup");
}

bool BACKUP_DIALOG::setup()
{
    set_usage_id(BACKUP_DIALOG_ID);
    // The || chain stops at the first failure, so enter_subfolder() never runs with a name the
    // plain-name test refused.
    if (!is_plain_league_folder_name(league_folder_name.c_str())
        || !league_folder.set_path("$SAVEDGAMES", false)
        || !league_folder.enter_subfolder(league_folder_name.c_str(), false))
        return false;
    open_backup_folder(&backups, BACKUP_FOLDER_ERROR);
    WM_MANAGER *holder = content();
    auto *label = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), 0, 0, -1, -1, "Backup folder:");
    label->draw_background = false;
    holder->add_child(label, true);
    const int top = label->height + vertical_gap();
    // The right edge is never negative: a content width of 500 gives 497, a width of 3 or less
    // gives 0.
    path_script = new WM_SCRIPT(dialog_style("DIALOG_TEXT_EDIT"), 0, top, std::max(1, holder->width - 2) - 1,
                                -1, backups.path());
    holder->add_child(path_script, true);
    return true;
}

SELECT_FILE_DIALOG *BACKUP_DIALOG::open_chooser() const
{
    return dynamic_cast<SELECT_FILE_DIALOG *>(chooser);
}

// The league is saved first, so the set holds what the user sees.
int BACKUP_DIALOG::back_up(bool copy_all)
{
    DATABASE *database = app_state.database;
    // Without an initialised database only the saving is skipped; the backup call still runs and
    // its result decides what the user is told.
    if (database && database->initialized)
        database->save_database(false);
    if (!make_backup_of_database(database, copy_all, -1)) {
        error_msgbox("Error! KVRN could NOT make a copy of the database files!");
        // After a failure the dialog stays open, so another folder can be chosen and the backup
        // tried again.
        return PMC_NOTHING;
    }
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int BACKUP_DIALOG::monitor()
{
    if (visible && last_key == VK_F1) {
        // Cleared so that the same key press is not handled again on the next pass.
        last_key = -1;
        open_help_page(this, 1, 0, 0, 0, BACKUP_HELP_PAGE);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int BACKUP_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!check_callback_arguments("BACKUP_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<BACKUP_DIALOG *>(dialog);
    switch (value) {
    case BACKUP_START: return self->back_up(false);
    case BACKUP_COPY_ALL: return self->back_up(true);
    case BACKUP_SELECT_FOLDER: {
        build_standard_folders_list();
        // The chooser's three buttons carry this dialog's address and call this same function,
        // arriving as actions 105 to 107.
        auto *select = new SELECT_FILE_DIALOG(
            "Select existing backup folder", self->backups, nullptr,
            SELECT_FILE_FOLDERS | SELECT_FILE_RECENT, nullptr, "BACKUP_FOLDER", dialog,
            BACKUP_CHOOSER_HELP, "Select", dialog, BACKUP_CHOOSER_SELECT, dialog,
            BACKUP_CHOOSER_CANCEL, handle_callback);
        if (!select)
            fatal_exit_with_message("BACKUP_DIALOG::handle_callback - unable to create select folder dialog");
        // Has to be done before the chooser can answer, as open_chooser() finds it through this
        // member.
        select->remember_in(&self->chooser);
        add_dialog_to_screen(select, self, false);
        select->show(true);
        return PMC_NOTHING;
    }
    case BACKUP_CHOOSER_HELP: open_help_page(self, 1, BACKUP_HELP_TOPIC); return PMC_NOTHING;
    case BACKUP_CHOOSER_SELECT:
        if (SELECT_FILE_DIALOG *select = self->open_chooser()) {
            select->store_recent_paths();
            // The folder is assigned first, since the path line and the stored setting are both
            // taken from it. If storing fails, the new folder still stays in use here.
            self->backups.assign(select->current_folder);
            self->path_script->set_text(self->backups.path());
            if (!store_backup_folder(self->backups))
                error_msgbox("The backup folder could not be stored in paths.cfg.");
        }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case BACKUP_CLOSE_CHOOSER:
    case BACKUP_CHOOSER_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case BACKUP_OPEN_FOLDER: shell_open_file(self->backups); return PMC_NOTHING;
    default: return PMC_NOTHING;
    }
}
