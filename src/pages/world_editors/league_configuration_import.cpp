// league_configuration_import.cpp - a historical team imported into a
// division of the structure editor's league: the file chooser of its
// database folder, the team-mode import dialog, and the importer's run.
#include "pages/world_editors/league_configuration_page.h"

#include <new>
#include <string>

#include "app/app_state.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/import_historical_dialog.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "setup/links/historical_import.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "utilities/system_routines.h"

// Imports a historical team in three steps, each run by a command that reaches handle_page:
// start_team_import opens the file chooser, confirm_import_folder stores the chosen folder in the
// database and opens the team dialog, and import_selected_team runs the importer. The target
// division waits in import_sub_league_index and import_division_index between the steps, so the
// first step must come before the last. The steps reach the dialog through
// historical_team_dialog_link, which install_league_configuration_import fills; with its pointers
// null no dialog opens and the last step asks for a team.
DIALOG_BASE *league_configuration_file_chooser = nullptr;
HISTORICAL_TEAM_DIALOG_LINK historical_team_dialog_link;

namespace {

// The team-mode import dialog while it is open.
DIALOG_BASE *league_configuration_import_dialog = nullptr;

// The dialog's buttons call with their id as the second word; the page that
// opened it takes it as its command.
int forward_import_button(WM_SCREEN_OBJECT *source, intptr_t, intptr_t id)
{
    return page_owner_callback(source, id, 0);
}

bool open_historical_team_dialog(WM_PAGE_BASE *page, int32_t import_command, int32_t cancel_command)
{
    if (!page || !app_state.database)
        return false;
    auto *dialog = new (std::nothrow)
        IMPORT_HISTORICAL_DIALOG(app_state.database, IMPORT_KIND_TEAM, "Historical Team Import Options",
                                 "Import Team", import_command, "Cancel", cancel_command, 0, forward_import_button);
    if (!dialog)
        return false;
    dialog->remember_in(&league_configuration_import_dialog);
    page->open_dialog(dialog, false);
    dialog->show(true);
    return true;
}

const char *selected_historical_team_id()
{
    // Static because the caller gets a pointer into this string; the next call overwrites it, so
    // the pointer must be used before asking again.
    static std::string key;
    // A null pointer casts to null, so a dialog that is not open gives an empty key and the caller
    // gets null, the same as for no choice.
    const auto *dialog = dynamic_cast<const IMPORT_HISTORICAL_DIALOG *>(league_configuration_import_dialog);
    key = dialog ? dialog->chosen_team_key() : "";
    return key.empty() ? nullptr : key.c_str();
}

}  // namespace

void install_league_configuration_import()
{
    historical_team_dialog_link.open = open_historical_team_dialog;
    historical_team_dialog_link.selected_team_id = selected_historical_team_id;
}

int LEAGUE_CONFIGURATION_PAGE::start_team_import(int32_t sub_league_index, int32_t division_index)
{
    // Kept in the page because the confirm and import commands come back with an extra value of 0
    // and cannot name the division.
    import_sub_league_index = sub_league_index;
    import_division_index = division_index;
    const FOLDER start("$MYAPP");
    build_standard_folders_list();
    auto *chooser = new SELECT_FILE_DIALOG(
        "Select Master.csv or historical_database.odb file from database folder...", start, "Master.csv",
        SELECT_FILE_RECENT, nullptr, "MASTERCSV", LCP_FILE_CHOOSER_HELP, 0, "Confirm",
        LCP_FILE_CHOOSER_CONFIRM, 0, LCP_FILE_CHOOSER_CANCEL, 0, page_owner_callback);
    if (!chooser)
        fatal_exit_with_message("LEAGUE_CONFIGURATION_PAGE::handle_page - unable to create file dialog");
    chooser->remember_in(&league_configuration_file_chooser);
    open_dialog(chooser, false);
    chooser->show(true);
    return PMC_NOTHING;
}

int LEAGUE_CONFIGURATION_PAGE::confirm_import_folder()
{
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(league_configuration_file_chooser);
    if (chooser && app_state.database) {
        chooser->store_recent_paths();
        // Only the chosen file's folder counts: the importers find their files there.
        app_state.database->historical_folder = chooser->current_folder.path();
    }
    // Opened after the folder is stored, since the dialog is built on the same database object. If
    // there was no chooser, the dialog still opens with the folder the database already had.
    if (historical_team_dialog_link.open)
        historical_team_dialog_link.open(this, LCP_IMPORT_DIALOG_IMPORT, LCP_IMPORT_DIALOG_CANCEL);
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int LEAGUE_CONFIGURATION_PAGE::import_selected_team()
{
    const char *team_id =
        historical_team_dialog_link.selected_team_id ? historical_team_dialog_link.selected_team_id() : nullptr;
    // Covers an unfilled link, a closed dialog and no choice alike; returning here leaves the
    // league untouched.
    if (!team_id || !*team_id) {
        show_help_box(0, area_index, "Error!", "Select a team please!");
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    DATABASE *database = app_state.database;
    const FOLDER folder(database->historical_folder.c_str());
    bool packed = false;
    // Opened just to learn whether it can be read, then closed at once; the importer gets the
    // answer as a flag and the folder as a path.
    if (auto file = open_data_file(folder, "historical_database.odb", DATA_FILE_READ, 0)) {
        packed = true;
        close_data_file(file);
    }
    const bool imported = setup_historical_import_link.import_team(
        database, database->historical_folder.c_str(), packed, import_sub_league_index, import_division_index,
        team_id);
    if (imported) {
        // The flag stays set until generate_schedule succeeds. A failed import leaves it as it
        // was, though the pages are rebuilt in both cases.
        if (LEAGUE *edited = league())
            edited->structure_changed = 1;
        show_help_box(0, area_index, "Information", "The historical team import succeeded!");
    } else {
        show_help_box(0, area_index, "Error!", "The historical team import failed!");
    }
    manager->mark_all_pages_for_recreation();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}
