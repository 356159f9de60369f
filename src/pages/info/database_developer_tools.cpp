// database_developer_tools.cpp - the database page's entries for the
// makers of the game's data, offered with the developer tools on: the
// packed historical files, the roster editor's CSV exchange, one-off
// imports, the model-league script and the storyline engine's tests.
#include "pages/info/database_info_page.h"

#include <string>

#include "app/app_state.h"
#include "dialogs/game/storylines_list_dialog.h"
#include "export/data_exchange/csv_database.h"
#include "export/data_exchange/model_league_script.h"
#include "export/data_exchange/projections.h"
#include "export/data_exchange/stats_files.h"
#include "history_import/packed_conversion.h"
#include "model/world/database.h"
#include "pages/info/developer_batches.h"
#include "news/storylines/storyline_tools.h"
#include "platform/folder.h"
#include "ui/game/help_box.h"
#include "ui/game/message_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"
#include "platform/main_window.h"

namespace {

// Shared by the storyline tests and the command that opens the storylines list, which check the
// flag separately.
constexpr const char *STORYLINES_OFF_TEXT =
    "Storylines are not enabled for this database. Set storylines_enabled to 1 in settings/db.cfg";
constexpr const char *STORYLINE_TRACE_FILE = "storyline_trace.txt";

// Read from the configuration at each call, so switching the setting off takes effect on the next
// command.
bool developer_tools_on()
{
    return app_state.config.is_on("enable_developer_tools");
}

// 13 to 16: the storyline engine's test, its count and the box when it
// found nothing or no trace log to open.
void run_storyline_test(DATABASE *database, int32_t command)
{
    if (!database->storylines_enabled) {
        msgbox("Attention", STORYLINES_OFF_TEXT, MSGBOX_OK);
        return;
    }
    // The folder is settled before any test runs, so a failure here leaves the storylines as they
    // were.
    FOLDER debug;
    if (!debug.set_path("$MYUSERDATA", true) || !debug.enter_subfolder("debug", true)) {
        msgbox("Attention", "No debug folder found!", MSGBOX_OK);
        return;
    }
    // Each case below fills the count and the two pieces of text that the closing message is put
    // together from.
    int32_t count = 0;
    const char *function = "";
    const char *found = "";
    switch (command) {
    case DI_DEV_STORYLINES_COMPLETE:
    case DI_DEV_STORYLINES_START:
        // One function serves both commands; its second argument is true only for
        // DI_DEV_STORYLINES_COMPLETE.
        count = test_storylines(database, command == DI_DEV_STORYLINES_COMPLETE, nullptr);
        function = "The test_storylines() function";
        found = " started ";
        break;
    case DI_DEV_STORYLINES_PROCEED:
        count = proceed_all_to_end(database);
        function = "The proceed_all_to_end() function";
        found = " found ";
        break;
    // DI_DEV_STORYLINES_LIST lands here, the only one of the four commands without a case of its
    // own.
    default:
        count = list_ongoing(database);
        function = "The list_ongoing_stories() function";
        found = " found ";
        break;
    }
    const char *const things = command == DI_DEV_STORYLINES_PROCEED ? " articles."
                               : command == DI_DEV_STORYLINES_LIST  ? " stories."
                                                                    : " storylines.";
    // Nothing found gets its own wording, and the trace file is not opened even if one is there
    // from before.
    if (count < 1) {
        const std::string text = command == DI_DEV_STORYLINES_PROCEED
                                     ? "The proceed_all_to_end() function did not find any ongoing storylines."
                                 : command == DI_DEV_STORYLINES_LIST
                                     ? "The list_ongoing_stories() function did not find any ongoing stories."
                                     : "No valid storylines found. The test_storylines() function did not start any "
                                       "storyline.";
        msgbox("Attention", text.c_str(), MSGBOX_OK);
        return;
    }
    // With a trace file present it is opened in place of a message, so the count is not shown.
    if (debug.file_exists(STORYLINE_TRACE_FILE)) {
        shell_open(&debug, STORYLINE_TRACE_FILE);
        return;
    }
    // With three storylines begun by DI_DEV_STORYLINES_START this reads "The test_storylines()
    // function started 3 storylines." followed by the hint about trace mode.
    const std::string text = std::string(function) + found + std::to_string(count) + things
                             + " No storylines log file found, please activate storylines trace mode.";
    msgbox("Attention", text.c_str(), MSGBOX_OK);
}

// The gate in front of handle_developer_command. A new command has to be added here as well as to
// the switch there, or it is turned away with -1 before the switch is reached.
bool is_developer_command(int32_t command)
{
    switch (command) {
    case DI_DEV_CONVERT_DB:
    case DI_DEV_CONVERT_REDUCED_DB:
    case DI_DEV_CONVERT_LINEUPS:
    case DI_DEV_CONVERT_TRANSACTIONS:
    case DI_DEV_EXPORT_ROSTER_EDITOR:
    case DI_DEV_IMPORT_ROSTER_EDITOR:
    case DI_DEV_IMPORT_OK:
    case DI_DEV_IMPORT_CANCEL:
    case DI_DEV_IMPORT_PROJECTIONS:
    case DI_DEV_IMPORT_MINOR_STATS:
    case DI_DEV_MODEL_LEAGUE_SCRIPT:
    case DI_DEV_STORYLINES_COMPLETE:
    case DI_DEV_STORYLINES_START:
    case DI_DEV_STORYLINES_PROCEED:
    case DI_DEV_STORYLINES_LIST:
    case DI_DEV_STORYLINES_OPEN_LIST:
    case DI_DEV_HISTORICAL_SCRIPTS:
    case DI_DEV_BUILD_MANUAL:
    case DI_DEV_DEFAULT_MODIFIERS:
    case DI_DEV_EXPORT_IKVRN: return true;
    default: return false;
    }
}

}  // namespace

// Answers -1 for a command that is not one of these or when no database is loaded, otherwise a
// page manager code. With the tools switched off nothing is run, but the OK and Cancel of the
// import question still return the code that takes a dialog off the stack, since that question is
// open when they arrive.
int DATABASE_INFO_PAGE::handle_developer_command(int32_t command)
{
    DATABASE *database = app_state.database;
    if (!database || !is_developer_command(command))
        return -1;
    // Each command checks again what its menu entry was shown on: several
    // rewrite the league or hand out commissioner rights.
    if (!developer_tools_on())
        return command == DI_DEV_IMPORT_OK || command == DI_DEV_IMPORT_CANCEL ? PMC_REMOVE_FROM_DIALOG_STACK
                                                                               : PMC_NOTHING;
    // Reports an outcome in a help box: the flag picks both the title and which of the two texts
    // is shown.
    auto done = [&](bool ok, const char *success, const char *failure) {
        show_help_box(0, area_index, ok ? "Done!" : "Error", ok ? success : failure);
    };
    switch (command) {
    // The conversions return no result that is looked at here, so no box follows; the pages are
    // simply rebuilt.
    case DI_DEV_CONVERT_DB: convert_db(*database); return PMC_REBUILD_ALL_PAGES;
    case DI_DEV_CONVERT_REDUCED_DB: convert_reduced_db(*database); return PMC_REBUILD_ALL_PAGES;
    case DI_DEV_CONVERT_LINEUPS: convert_lineups_db(*database); return PMC_REBUILD_ALL_PAGES;
    case DI_DEV_CONVERT_TRANSACTIONS: convert_transactions_db(*database); return PMC_REBUILD_ALL_PAGES;
    // The pages are rebuilt whether or not the export worked; only the box tells the two apart.
    case DI_DEV_EXPORT_ROSTER_EDITOR:
        done(export_db(database),
             "Export complete. The csv files have been saved in the import_export folder of your league.",
             "Could not export database.");
        return PMC_REBUILD_ALL_PAGES;
    // Nothing is imported yet. The box sends DI_DEV_IMPORT_OK or DI_DEV_IMPORT_CANCEL back as a
    // new command, and the import runs when the first of them comes through this same switch.
    case DI_DEV_IMPORT_ROSTER_EDITOR: {
        VOND_STRING title("Question"),
            text("Are you sure? This will only work if the database was exported properly and the CSV files have "
                 "been edited correctly.");
        show_ok_cancel_box(this, DI_DEV_IMPORT_OK, title, text, -1, DI_DEV_IMPORT_CANCEL);
        return PMC_NOTHING;
    }
    // Three imports share one ending: the result box, the marking of the pages and the return
    // code. Only the function called differs, and the projections and minor league statistics
    // start without the question asked before the roster import.
    case DI_DEV_IMPORT_OK:
    case DI_DEV_IMPORT_PROJECTIONS:
    case DI_DEV_IMPORT_MINOR_STATS: {
        // The first two functions answer true for success, while import_csv_stats hands back
        // something that is empty on success, hence the empty() test that brings all three to one
        // flag.
        bool ok = false;
        if (command == DI_DEV_IMPORT_OK)
            ok = import_csv_database(database);
        else if (command == DI_DEV_IMPORT_PROJECTIONS)
            ok = import_projections(database);
        else
            ok = import_csv_stats(database, true).empty();
        done(ok, "Import complete.", "Could not import database.");
        // Even a failed import may have changed records.
        manager->mark_all_pages_for_recreation();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    // The question was declined, so no records were touched and no page is marked.
    case DI_DEV_IMPORT_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case DI_DEV_DEFAULT_MODIFIERS: create_default_modifiers(*database); return PMC_REBUILD_ALL_PAGES;
    case DI_DEV_EXPORT_IKVRN: export_db_for_ikvrn(database); return PMC_REBUILD_ALL_PAGES;
    case DI_DEV_HISTORICAL_SCRIPTS: run_historical_batch(*database); return PMC_REBUILD_ALL_PAGES;
    // Unlike the conversions, building the manual is followed by no rebuild of the pages.
    case DI_DEV_BUILD_MANUAL: build_help_manual(); return PMC_NOTHING;
    case DI_DEV_MODEL_LEAGUE_SCRIPT:
        done(generate_model_league_data_script(database, 0, true),
             "Export complete. The sql script has been saved in the import_export folder of your league.",
             "Could not export SQL code!");
        return PMC_REBUILD_ALL_PAGES;
    // All four go to run_storyline_test, which shows its own boxes or opens the trace file, so
    // nothing is reported from here.
    case DI_DEV_STORYLINES_COMPLETE:
    case DI_DEV_STORYLINES_START:
    case DI_DEV_STORYLINES_PROCEED:
    case DI_DEV_STORYLINES_LIST:
        run_storyline_test(database, command);
        return PMC_NOTHING;
    case DI_DEV_STORYLINES_OPEN_LIST:
        // This command does not pass through run_storyline_test, so the storylines flag has to be
        // tested here too.
        if (!database->storylines_enabled) {
            msgbox("Attention", STORYLINES_OFF_TEXT, MSGBOX_OK);
            return PMC_NOTHING;
        }
        if (auto *dialog = new STORYLINES_LIST_DIALOG()) {
            open_dialog(dialog, false);
            dialog->show(true);
        }
        return PMC_NOTHING;
    default: return -1;
    }
}
