// import_export_functions.cpp - the league options page's import and
// export commands. Every file name the player types must be one plain name
// inside the league's import_export folder.
#include "pages/options/import_export_functions.h"

#include <cctype>
#include <memory>
#include <new>
#include <string>

#include "app/app_state.h"
#include "dialogs/game/load_template_dialog.h"
#include "dialogs/game/save_quickstart_dialog.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/commish_password_prompt.h"
#include "dialogs/online/edit_profile_dialog.h"
#include "export/data_exchange/stats_files.h"
#include "export/dump/db_dump_engine.h"
#include "export/dump/dump_options.h"
#include "export/maintenance/league_structure_export.h"
#include "export/maintenance/roster_files.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "pages/options/league_options_page.h"
#include "pages/options/setup_boxes.h"
#include "platform/folder.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"

namespace {

// Turns a command id from the league options page into a dialog, an import or an export, and
// answers with a page-manager code. Many commands take two trips: the first id opens a dialog or
// question whose OK carries a second id, and that id comes back through the same dispatcher to do
// the work. Between the trips the open dialog is kept in a file-level slot, from which its text or
// chosen file is read. Dump commands are looked up in a table before the switch and may pass
// through a password prompt first.
constexpr int32_t ROSTER_CHOOSER_HELP_TOPIC = 1026;
constexpr int EXPORT_FILE_NAME_LENGTH = 50, WORLD_TEMPLATE_NAME_LENGTH = 32;

// The dialogs the page opened last, read when their buttons report; each
// clears its slot on closing.
DIALOG_BASE *open_roster_chooser = nullptr;
// One slot serves the roster, world data and template name questions, so it holds the latest of
// them. Readers use dynamic_cast, which gives null for an empty slot or another kind of dialog.
DIALOG_BASE *open_export_text_dialog = nullptr;
DIALOG_BASE *open_gate_prompt = nullptr;
DIALOG_BASE *open_profile_editor_slot = nullptr;

// One name for the whole run, not one per league: after a proposal for one league, another league
// is offered the same name.
std::string &remembered_roster_file_name()
{
    static std::string name;
    return name;
}

struct DUMP_COMMAND {
    int32_t command;        // the entry's; the password prompt's OK is command + ok_offset
    int32_t ok_offset;
    // Also the stem of the settings file: open_profile looks for this name with ".cfg" added.
    const char *profile;
    DB_DUMP_FORMAT format;
    bool is_dump;           // a dump; else the profile editor
};
// Every command and every command + ok_offset must be unique, and none may equal a case of the
// switch, because the table is searched first. The dumps use offset 3 since their commands are
// consecutive: 5040 to 5042 get the OK ids 5043 to 5045. The editors leave a gap after each
// command and use 1.
constexpr DUMP_COMMAND DUMP_COMMANDS[] = {
    {5040, 3, "db_dump_standard_access", DB_DUMP_FORMAT::ACCESS, true},
    {5041, 3, "db_dump_standard_mysql", DB_DUMP_FORMAT::MYSQL, true},
    {5042, 3, "db_dump_standard_csv", DB_DUMP_FORMAT::CSV, true},
    {5046, 1, "db_dump_standard_access", DB_DUMP_FORMAT::ACCESS, false},
    {5048, 1, "db_dump_standard_mysql", DB_DUMP_FORMAT::MYSQL, false},
    {5050, 1, "db_dump_standard_csv", DB_DUMP_FORMAT::CSV, false},
    {4028, 1, "db_monthly_dump_csv", DB_DUMP_FORMAT::CSV, false},
    {4031, 1, "db_monthly_dump_access", DB_DUMP_FORMAT::ACCESS, false},
    {4034, 1, "db_monthly_dump_mysql", DB_DUMP_FORMAT::MYSQL, false},
    {4037, 1, "db_yearly_dump_csv", DB_DUMP_FORMAT::CSV, false},
    {4040, 1, "db_yearly_dump_access", DB_DUMP_FORMAT::ACCESS, false},
    {4043, 1, "db_yearly_dump_mysql", DB_DUMP_FORMAT::MYSQL, false},
};

// The entry (*is_ok false) or its prompt's OK (*is_ok true), or null.
const DUMP_COMMAND *find_dump_command(int32_t id, bool *is_ok)
{
    for (const DUMP_COMMAND &entry : DUMP_COMMANDS) {
        // For 5040 this matches with *is_ok false, for 5043 (5040 + 3) with true. Without a match
        // *is_ok is left as the caller set it.
        if (entry.command == id || entry.command + entry.ok_offset == id) {
            *is_ok = entry.command != id;
            return &entry;
        }
    }
    return nullptr;
}

// Reports its own failure, so callers simply return on false without a second message.
bool exchange_folder(DATABASE &database, FOLDER *folder)
{
    if (open_exchange_folder(database, folder))
        return true;
    error_msgbox("The import_export folder of the league could not be made.");
    return false;
}

// A typed name that is not one plain file name writes nothing.
bool is_usable_file_name(GAME_SETUP_PAGE &page, const std::string &name)
{
    if (!name.empty() && is_plain_folder_name(name.c_str()))
        return true;
    setup_result(page, ("The file name '" + name + "' cannot be used. Please enter the name of a file in the "
                        "import_export folder of your league.").c_str(),
                 "Error");
    return false;
}

// Only opens the question; the answer arrives later as ok_command, whose handler reads it with
// typed_text. The slot is filled before the dialog is shown, so the handler can find it.
void ask_text(GAME_SETUP_PAGE &page, const char *title, const char *label, const char *text, int length,
              const char *ok_caption, int32_t ok_command)
{
    auto *dialog = new (std::nothrow) ENTER_TEXT_DIALOG(nullptr, title, nullptr, label, text, length, 0,
                                                        {ok_caption, ok_command, 0, DIALOG_BUTTON_POSITIVE},
                                                        {"Cancel", PAGE_BOX_CANCEL, 0, DIALOG_BUTTON_NEGATIVE},
                                                        page_owner_callback);
    if (!dialog)
        return;   // a dialog that cannot be had is not shown
    dialog->remember_in(&open_export_text_dialog);
    page.open_dialog(dialog, false);
    dialog->show(true);
}

std::string typed_text()
{
    // Without an open text dialog the result is empty, which is_usable_file_name refuses.
    auto *dialog = dynamic_cast<ENTER_TEXT_DIALOG *>(open_export_text_dialog);
    return dialog ? dialog->get_text() : "";
}

void choose_roster_file(GAME_SETUP_PAGE &page, DATABASE &database)
{
    FOLDER folder;
    if (!exchange_folder(database, &folder))
        return;
    // The chooser's buttons come back as ids of the dispatcher: 4018 imports and 4019 opens the
    // help.
    auto *chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Select the comma-delimited roster file...", folder, nullptr, SELECT_FILE_RECENT, nullptr, "DATABASE", 0, 4019,
        "Import", 0, 4018, 0, PAGE_BOX_CANCEL, page_owner_callback);
    // Unlike ask_text, a failed allocation ends the program here. The lines below use the chooser
    // unchecked and rely on this call not returning.
    if (!chooser)
        fatal_exit_with_message("GAME_SETUP_PAGE::handle_page - unable to create select file dialog");
    chooser->remember_in(&open_roster_chooser);
    page.open_dialog(chooser, false);
    chooser->show(true);
}

void import_roster_file(GAME_SETUP_PAGE &page, LEAGUE &league)
{
    // The chooser is still open at this point, so its folder and selection can be read; the
    // dispatcher asks for its removal only after this function returns.
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(open_roster_chooser);
    if (!chooser)
        return;
    std::string result;
    import_rosters(&league, &result, chooser->current_folder, chooser->get_selected_file());
    setup_result(page, result.c_str());
}

void export_roster_file(GAME_SETUP_PAGE &page, DATABASE &database, LEAGUE &league)
{
    const std::string name = typed_text();
    FOLDER folder;
    // The name is checked first, so a refused name neither touches the folder nor brings up a
    // second message. The opened folder is not passed on: export_rosters gets only the name, and
    // the call here makes sure that the folder exists.
    if (!is_usable_file_name(page, name) || !exchange_folder(database, &folder))
        return;
    std::string result;
    export_rosters(&league, &result, name.c_str());
    setup_result(page, result.c_str());
}

void export_world_data(GAME_SETUP_PAGE &page, DATABASE &database)
{
    // The extension is added to what was typed: "world" becomes "world.xml", and the check, the
    // file and the message all use that full name.
    const std::string name = typed_text() + ".xml";
    FOLDER folder;
    if (!is_usable_file_name(page, name) || !exchange_folder(database, &folder))
        return;
    // An earlier file of the same name is deleted before the export starts, so it does not come
    // back if the export then fails.
    folder.delete_file(name.c_str());
    VOND_STRING error;
    const bool written = database.world && export_world_data_to_xml(database.world.get(), folder, name.c_str(), &error);
    std::string message = error.c_str();
    // Text from the exporter takes precedence, even over a successful result. The general messages
    // are used only when it left none.
    if (message.empty())
        message = written ? "Successfully exported the world data to " + name
                                + ". The file is saved in the import_export folder of your league."
                          : "Could not export the world data to XML - unknown error";
    setup_result(page, message.c_str(), "Export World Data");
}

void run_standard_dump(DATABASE &database, const DUMP_COMMAND &entry)
{
    FOLDER folder;
    if (!exchange_folder(database, &folder))
        return;
    // The engine is handed a pointer to the local folder, so it must not outlive this function.
    DB_DUMP_ENGINE engine(entry.format, &folder, false, VOND_STRING(entry.profile));
    engine.dump();
}

void open_profile(GAME_SETUP_PAGE &page, DATABASE &database, const DUMP_COMMAND &entry)
{
    const std::string file = std::string(entry.profile) + ".cfg";
    // The editor needs a profile to work on, so one is created when its settings file, or the
    // settings folder itself, is not there. An existing file is left as it is.
    if (!database.settings_folder || !database.settings_folder->file_exists(file.c_str()))
        create_dump_profile(entry.format, VOND_STRING(entry.profile));
    open_dump_profile_editor(&page, entry.profile, int32_t(entry.format), &open_profile_editor_slot);
}

// Handles both trips of a dump command. With the gate open, 5040 dumps at once; with it closed,
// 5040 only opens the prompt and does nothing else, and the prompt's OK, 5043, checks the password
// and then dumps.
int run_dump_command(GAME_SETUP_PAGE &page, DATABASE &database, const DUMP_COMMAND &entry, bool is_ok)
{
    if (!is_ok && !commish_gate_is_open(database.world.get())) {
        open_commish_password_prompt(&page, entry.command + entry.ok_offset)->remember_in(&open_gate_prompt);
        return PMC_NOTHING;
    }
    if (is_ok) {
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(open_gate_prompt);
        // A world that is gone counts as a wrong password. In either case the prompt is closed,
        // and the player has to start again from the command.
        if (!database.world || !commish_password_prompt_passes(prompt, *database.world)) {
            setup_result(page, entry.is_dump ? "Wrong commish password entered!" : "Wrong Commish Password entered!",
                         "Error!");
            page.mark_area_changed();
            return PMC_REMOVE_FROM_DIALOG_STACK;
        }
    }
    if (entry.is_dump)
        run_standard_dump(database, entry);
    else
        open_profile(page, database, entry);
    // Only the OK trip has a prompt to take off the dialog stack; the first trip leaves the stack
    // alone.
    return is_ok ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
}

void save_template(GAME_SETUP_PAGE &page, DATABASE &database)
{
    const std::string name = typed_text();
    // The false result carries no reason, so the failure message can only suggest one.
    if (database.save_world_template(name.c_str()))
        setup_result(page, "Saved template successfully!");
    else
        setup_result(page, "Could not save template! File already exists?", "Error!");
}

}  // namespace

const std::string &proposed_roster_file_name(const LEAGUE &league)
{
    std::string &name = remembered_roster_file_name();
    // Built only while nothing is remembered. A league with the abbreviation "ABL" gets
    // "abl_rosters.txt"; a name the player types instead is not stored back, so the next question
    // proposes the first one again.
    if (name.empty()) {
        name = std::string(league.abbr.c_str()) + "_rosters.txt";
        // tolower is defined only for EOF and unsigned char values, so a plain char that may be
        // negative is converted first.
        for (char &c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

void forget_proposed_roster_file_name()
{
    // An empty name makes the next proposal build a new one from the league it is given.
    remembered_roster_file_name().clear();
}

bool run_import_export_function(GAME_SETUP_PAGE &page, int32_t id, int *code)
{
    DATABASE *database = app_state.database;
    LEAGUE *league = page.selected_league();
    // Without a database, a world or a selected league no id is handled, and *code keeps the
    // caller's value. Past this check it is PMC_NOTHING until a command sets it, so an unknown id
    // returns false with *code already written.
    if (!database || !database->world || !league)
        return false;
    *code = PMC_NOTHING;
    bool is_ok = false;
    if (const DUMP_COMMAND *entry = find_dump_command(id, &is_ok)) {
        *code = run_dump_command(page, *database, *entry, is_ok);
        return true;
    }
    switch (id) {
    case 4017: choose_roster_file(page, *database); return true;
    case 4018:
        import_roster_file(page, *league);
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    // The code stays PMC_NOTHING, so the roster chooser remains open beside the help page.
    case 4019: open_help_page(nullptr, 2, ROSTER_CHOOSER_HELP_TOPIC); return true;
    case 4020:
        ask_text(page, "Enter Text File Name", "File Name :", proposed_roster_file_name(*league).c_str(),
                 EXPORT_FILE_NAME_LENGTH, "OK", 4021);
        return true;
    case 4021:
        export_roster_file(page, *database, *league);
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case 4022:
        // Nothing is overwritten on this id; the import runs only when the question comes back as
        // 4023. The export below works the same way with 4024 and 4025.
        ask_setup_question(page, "ARE YOU SURE?\nThis will import & overwrite all career batting & pitching & "
                                 "fielding stats of all players!",
                           20000053, 4023);
        return true;
    case 4023:
        // The returned text is shown as it is, so success and failure read the same to this code.
        setup_result(page, import_csv_stats(database, false).c_str());
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case 4024:
        ask_setup_question(page, "ARE YOU SURE?\nThis will export all career batting & pitching & fielding stats "
                                 "of all players, and overwrite existing stats export files!",
                           20000053, 4025);
        return true;
    case 4025:
        setup_result(page, export_stats_files(database, false).c_str());
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case 4026:
        // Runs at once, without a question or a file name. The path in the message is put together
        // here, so it has to be changed along with the file the export writes.
        if (export_league_structure())
            setup_result(page, (std::string("The league structure has been written to the file '")
                                + database->folder_name.c_str() + "/import_export/league_structure.xml'")
                                   .c_str());
        else
            setup_result(page, "Could not write the league structure!", "Error");
        return true;
    case 559:
        ask_text(page, "Enter World Data File Name", "File Name :", "", EXPORT_FILE_NAME_LENGTH, "OK", 560);
        return true;
    case 560:
        export_world_data(page, *database);
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case EDIT_PROFILE_SAVE:
        // Uses the slot that open_profile handed to the editor. Cancel closes the editor without
        // saving.
        save_open_dump_profile(open_profile_editor_slot);
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    case EDIT_PROFILE_CANCEL: *code = PMC_REMOVE_FROM_DIALOG_STACK; return true;
    case 5024: {
        // This dialog is kept in no slot, as no command here reads anything back from it. If it
        // cannot be allocated, the command still counts as handled.
        auto *dialog = new (std::nothrow) LOAD_TEMPLATE_DIALOG(true);
        if (dialog) {
            page.open_dialog(dialog, false);
            dialog->show(true);
        }
        return true;
    }
    case 5026:
        ask_text(page, "Enter Template Name (i.e. \"my_template\")", "Template:", "", WORLD_TEMPLATE_NAME_LENGTH,
                 "Save Template", 5027);
        return true;
    case 5027:
        save_template(page, *database);
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    default: return false;
    }
}
