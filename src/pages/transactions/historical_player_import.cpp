// historical_player_import.cpp - the commissioner's import of historical
// players into the running league: the database folder, asked for once, the
// import options, and the run, as free agents or into the draft pool.
#include <memory>
#include <new>
#include <string>

#include "app/app_state.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/import_historical_dialog.h"
#include "history_import/historical_importer_base.h"
#include "history_import/importer_choice.h"
#include "model/world/database.h"
#include "pages/transactions/transactions_page.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/system_routines.h"

namespace {

constexpr int32_t IMPORT_FAILED_HELP_ID = 30000016;

// Chosen once per league: later imports go straight to the options.
bool historical_folder_chosen = false;
// The open dialogs of each kind; the next one of a kind replaces its
// reference.
DIALOG_BASE *open_file_chooser = nullptr;
DIALOG_BASE *open_import_dialog = nullptr;

void show_import_box(WM_PAGE_BASE *page, int32_t help_id, const char *title_text, const char *text)
{
    VOND_STRING title(title_text);
    VOND_STRING body(text);
    show_help_ok_box(help_id, page, title, body);
}

// The dialogs' buttons call with their id as the second word; the page
// takes it as its command.
int forward_dialog_button(WM_SCREEN_OBJECT *source, intptr_t, intptr_t id)
{
    return page_owner_callback(source, id, 0);
}

}  // namespace

void forget_historical_folder()
{
    historical_folder_chosen = false;
}

void LEAGUE_TRANSACTIONS_PAGE::open_import_options(const char *ok_caption)
{
    auto *dialog = new IMPORT_HISTORICAL_DIALOG(app_state.database, IMPORT_KIND_PLAYERS,
                                                "Historical Player Import Options", ok_caption, TC_IMPORT_RUN,
                                                "Cancel", TC_IMPORT_CANCEL, 0, forward_dialog_button);
    dialog->remember_in(&open_import_dialog);
    open_dialog(dialog, false);
    dialog->show(true);
}

int LEAGUE_TRANSACTIONS_PAGE::start_historical_import()
{
    // The button is the commissioner's; his rights may have gone since.
    if (!transactions_user_is_commissioner() || !app_state.database)
        return PMC_NOTHING;
    if (historical_folder_chosen) {
        open_import_options("Import Player(s)");
        return PMC_NOTHING;
    }
    build_standard_folders_list();
    auto *chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Select Master.csv or historical_database.odb file from database folder...", FOLDER("$MYAPP"), nullptr,
        SELECT_FILE_RECENT, "Master.csv", "DATABASE", 0, TC_FOLDER_HELP, "Confirm", 0, TC_FOLDER_CONFIRM, 0,
        TC_FOLDER_CANCEL, forward_dialog_button);
    if (!chooser)
        fatal_exit_with_message("LEAGUE_TRANSACTIONS_PAGE::handle_callback - unable to create select file dialog");
    chooser->remember_in(&open_file_chooser);
    open_dialog(chooser, false);
    chooser->show(true);
    return PMC_NOTHING;
}

int LEAGUE_TRANSACTIONS_PAGE::take_historical_folder()
{
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(open_file_chooser);
    if (!transactions_user_is_commissioner() || !chooser || !app_state.database)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    chooser->store_recent_paths();
    app_state.database->historical_folder = chooser->current_folder.path();
    historical_folder_chosen = true;
    open_import_options("Import Player");
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int LEAGUE_TRANSACTIONS_PAGE::run_historical_import()
{
    DATABASE *database = app_state.database;
    auto *dialog = dynamic_cast<IMPORT_HISTORICAL_DIALOG *>(open_import_dialog);
    if (!transactions_user_is_commissioner() || !database || !dialog)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    database->historical_import_league_id = league_id;
    // The packed database whenever it lies in the folder, else the CSV files.
    std::unique_ptr<HISTORICAL_IMPORTER_BASE> importer = make_historical_importer(database);
    bool imported = false;
    if (importer) {
        if (!dialog->text_file_name().empty())
            imported = importer->import_selected_players(dialog->text_file_folder(), dialog->text_file_name().c_str());
        else
            imported = importer->import_player_by_id();
    }
    importer.reset();
    if (!imported)
        show_import_box(this, IMPORT_FAILED_HELP_ID, "Error!", "The historical player import failed!");
    else if (database->historical_into_draft_pool)
        show_import_box(this, 0, "Information",
                        "The historical player import succeeded! The imported player(s) is/are now in the draft "
                        "pool.");
    else
        show_import_box(this, 0, "Information",
                        "The historical player import succeeded! The imported player(s) is/are now a free agent.");
    mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}
