// database_dump_commands.cpp - the database page's dumps: the SQL scripts
// and CSV files into the league's import_export folder, and the export
// straight into a MySQL server with its settings kept in the league's
// "db.cfg" (the password enciphered with the keyed cipher). In an online league each asks for the
// commissioner password first, once a run.
#include "pages/info/database_info_page.h"

#include <new>
#include <string>

#include "app/app_state.h"
#include "app/utility_functions.h"
#include "app/utility_settings.h"
#include "dialogs/game/enter_multi_text_dialog.h"
#include "dialogs/league_setup/commish_password_prompt.h"
#include "dialogs/league_setup/manager_login.h"
#include "dialogs/online/edit_profile_dialog.h"
#include "export/dump/db_dump_engine.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// The dumps and the profile editor spell it as they always have.
constexpr const char *WRONG_DUMP_PASSWORD_TEXT = "Wrong commish password entered!";
constexpr const char *WRONG_CONFIGURE_PASSWORD_TEXT = "Wrong Commish Password entered!";
// Offered in the settings dialog only when the league has no port stored.
constexpr const char *DEFAULT_MYSQL_PORT = "3306";

// The settings dialog's entries and the "db.cfg" keys, in the dialog's order.
struct MYSQL_SETTING {
    // One row ties together the dialog's label, the key in the settings file and the page's field,
    // so that reading, showing and saving can all run over the same table.
    const char *label;
    const char *key;
    // A pointer to member: the table holds no values itself, and each use applies it to the page
    // at hand with this->*.
    VOND_STRING DATABASE_INFO_PAGE::*field;
};
// The row's position is also the entry's index in the dialog, since take_mysql_settings asks for
// entry i and stores it in row i. Moving a row means moving MYSQL_PASSWORD_SETTING with it, and
// adding one means changing the loops that count to 5.
constexpr MYSQL_SETTING MYSQL_SETTINGS[] = {
    {"Database host name", "mysqldb_host", &DATABASE_INFO_PAGE::mysql_host},
    {"Port of the MySQL database service", "mysqldb_port", &DATABASE_INFO_PAGE::mysql_port},
    {"Database name", "mysqldb_name", &DATABASE_INFO_PAGE::mysql_database},
    {"Database login user name", "mysqldb_user", &DATABASE_INFO_PAGE::mysql_user},
    {"Database login user password", "mysqldb_pwd", &DATABASE_INFO_PAGE::mysql_pwd},
};
// The row of mysqldb_pwd, counted from 0. It decides which entry is enciphered and which is shown
// as a password field, so a wrong index would store the password in clear.
constexpr int MYSQL_PASSWORD_SETTING = 4;

// Open while asked; each clears its slot on closing.
DIALOG_BASE *open_password_prompt = nullptr;
// Filled through open_dump_profile_editor and read when EDIT_PROFILE_SAVE arrives.
DIALOG_BASE *open_profile_editor = nullptr;
DIALOG_BASE *open_mysql_settings_dialog = nullptr;

// What a command means to the dump engine: the name of the options profile and the output format.
struct DUMP_KIND {
    const char *profile;
    DB_DUMP_FORMAT format;
};

// Maps the plain command and its password-confirmed twin to the same kind, so run_dump can be
// called with either. DI_MYSQL_EXPORT shares the profile and format of DI_DUMP_MYSQL; that it goes
// straight to a server is decided in run_dump. For other commands it returns false and leaves
// *kind untouched.
bool dump_kind_of(int32_t command, DUMP_KIND *kind)
{
    switch (command) {
    case DI_DUMP_ACCESS:
    case DI_DUMP_ACCESS_PASSWORD_OK: *kind = {"db_dump_standard_access", DB_DUMP_FORMAT::ACCESS}; return true;
    case DI_DUMP_MYSQL:
    case DI_DUMP_MYSQL_PASSWORD_OK:
    case DI_MYSQL_EXPORT: *kind = {"db_dump_standard_mysql", DB_DUMP_FORMAT::MYSQL}; return true;
    case DI_DUMP_CSV:
    case DI_DUMP_CSV_PASSWORD_OK: *kind = {"db_dump_standard_csv", DB_DUMP_FORMAT::CSV}; return true;
    default: return false;
    }
}

// In an online league the commissioner password is asked unless none is
// set or it was entered correctly since the league was loaded.
bool commissioner_check_passes_blank()
{
    // With no database loaded the gate is asked about a null world.
    const DATABASE *database = app_state.database;
    return commish_gate_is_open(database ? database->world.get() : nullptr);
}

// The stored password in clear: the keyed cipher's form, or the reversible
// scramble an earlier version kept, which is taken this once and written
// back enciphered.
const VOND_STRING &enciphered_mysql_password(const char *password)
{
    return UTILITY_FUNCTIONS::get_encrypted_string(cipher_key_setting(MYSQL_SETTINGS_KEY_SETTING), password);
}

// Works in place: the field comes in as stored and goes out in clear. An empty field is left
// alone, as there is nothing to decipher.
void read_stored_mysql_password(CONFIG_FILE *settings, VOND_STRING *field)
{
    if (field->is_empty())
        return;
    VOND_STRING &clear =
        UTILITY_FUNCTIONS::get_decrypted_string(cipher_key_setting(MYSQL_SETTINGS_KEY_SETTING), field->c_str());
    // An empty result is taken to mean that the value is not in the keyed cipher's form, which
    // leads on to the older scramble below.
    if (!clear.is_empty()) {
        field->set(clear.c_str());
        // The deciphered text came back by reference, so it is wiped once the field has its own
        // copy.
        wipe_typed_text(&clear);
        return;
    }
    deobfuscate_string(field);
    // Only a non-empty result is written back, so a value that yields nothing does not replace the
    // stored one. Without a settings file the field is still converted, just not saved.
    if (settings && !field->is_empty()) {
        VOND_STRING stored(enciphered_mysql_password(field->c_str()).c_str());
        settings->write("mysqldb_pwd", stored.c_str());
    }
}

}  // namespace

// Picks the box's wording; the tests go from the outermost condition inwards. For a dump to files
// the other three arguments are ignored, and without a connection the counts are.
DUMP_RESULT_BOX dump_result_box(bool direct, bool connected, int32_t successful, int32_t failed)
{
    if (!direct)
        return {"Database Export",
                "The data files have been written to the import_export folder in your league directory."};
    if (!connected)
        return {"Export to MySQL Failed",
                "The export to the MySQL database failed. KVRN could not connect to the database."};
    // Zero successes counts as failure even when no command failed either, as when nothing was
    // sent.
    if (successful == 0)
        return {"Export to MySQL", "The export to the MySQL database failed. No SQL commands could be executed. "
                                   "Please check the log file for further information (see preferences "
                                   "dialog/troubleshooting)."};
    // With 120 successful and 3 failed the text runs "... is completed. 120 SQL commands were
    // successful, but 3 SQL commands failed.", followed by the pointer to the log.
    std::string text = "The export to the MySQL database is completed. " + std::to_string(successful);
    if (failed == 0)
        text += " SQL commands were successful and no errors occured.";
    else
        text += " SQL commands were successful, but " + std::to_string(failed)
                + " SQL commands failed. Please check the log file for further information (see preferences "
                  "dialog/troubleshooting).";
    return {"Export to MySQL", text};
}

// Dispatches the page's dump commands and answers -1 for one it does not know. A command that
// needs the commissioner comes in twice: first as itself, which either acts or opens the prompt,
// then as its password-OK twin once the prompt is confirmed. The codes that remove a dialog are
// returned by the second kind and by the cancels.
int DATABASE_INFO_PAGE::handle_dump_command(int32_t command)
{
    switch (command) {
    // The prompt's OK command is computed as command + 3, so the three password-OK ids must keep
    // that distance from their dump ids, in the same order.
    case DI_DUMP_ACCESS:
    case DI_DUMP_MYSQL:
    case DI_DUMP_CSV:
        if (commissioner_check_passes_blank())
            run_dump(command);
        else
            ask_commissioner_password(command + 3);
        return PMC_NOTHING;
    case DI_DUMP_ACCESS_PASSWORD_OK:
    case DI_DUMP_MYSQL_PASSWORD_OK:
    case DI_DUMP_CSV_PASSWORD_OK: {
        // The prompt goes first, so that the dump's box stands alone.
        const bool passes = typed_password_passes(WRONG_DUMP_PASSWORD_TEXT);
        if (passes)
            run_dump(command);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    // Here each password-OK id directly follows its command: + 1 on the way to the prompt, - 1 on
    // the way back. The spacing differs from that of the dumps above, so the two groups of ids
    // cannot be renumbered alike.
    case DI_CONFIGURE_ACCESS:
    case DI_CONFIGURE_MYSQL:
    case DI_CONFIGURE_CSV:
        if (commissioner_check_passes_blank())
            open_dump_profile(command);
        else
            ask_commissioner_password(command + 1);
        return PMC_NOTHING;
    case DI_CONFIGURE_ACCESS_PASSWORD_OK:
    case DI_CONFIGURE_MYSQL_PASSWORD_OK:
    case DI_CONFIGURE_CSV_PASSWORD_OK:
        // The prompt goes and the editor opens over the page.
        if (typed_password_passes(WRONG_CONFIGURE_PASSWORD_TEXT))
            open_dump_profile(command - 1);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // The editor is found through the slot it was opened with, and saved before the return code
    // takes it off the stack.
    case EDIT_PROFILE_SAVE:
        save_open_dump_profile(open_profile_editor);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case EDIT_PROFILE_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // Only raises the request; step_mysql_export does the work over later calls. The ready flag is
    // lowered and the five fields emptied so that nothing from an earlier export carries over.
    case DI_MYSQL_EXPORT:
        mysql_export_requested = 1;
        mysql_settings_ready = 0;
        for (VOND_STRING *text : {&mysql_host, &mysql_port, &mysql_database, &mysql_user, &mysql_pwd})
            text->set("");
        return PMC_NOTHING;
    // A correct password sets both flags: settings_ready lets run_dump go ahead later, and
    // dialog_pending makes the next step open the settings dialog. After a wrong one neither is
    // set, and the export ends there.
    case DI_MYSQL_PASSWORD_OK:
        if (typed_password_passes(WRONG_DUMP_PASSWORD_TEXT))
            mysql_dialog_pending = mysql_settings_ready = 1;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case DI_MYSQL_SETTINGS_OK:
        take_mysql_settings();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // Any cancel drops whatever stage the export had reached, or a pending flag would still fire
    // at the next step. Leaving a password prompt also marks the area as changed; leaving the
    // settings dialog does not.
    case DI_PASSWORD_CANCEL:
    case COMMISH_PASSWORD_CANCEL:
    case DI_MYSQL_SETTINGS_CANCEL:
        mysql_export_requested = mysql_dialog_pending = mysql_export_pending = 0;
        if (command != DI_MYSQL_SETTINGS_CANCEL)
            mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case DI_MYSQL_SETTINGS_HELP: return PMC_NOTHING;
    default: return -1;
    }
}

// The standard profile of the dump kind in its editor; a missing profile
// shows every option at its default and Save writes it.
void DATABASE_INFO_PAGE::open_dump_profile(int32_t command)
{
    // The configure command is translated to its dump command so that dump_kind_of stays the one
    // place naming the profiles, and the editor changes the very profile the dump reads. Anything
    // other than the Access and MySQL commands is taken as CSV.
    DUMP_KIND kind;
    const int32_t dump_command = command == DI_CONFIGURE_ACCESS ? DI_DUMP_ACCESS
                                 : command == DI_CONFIGURE_MYSQL ? DI_DUMP_MYSQL
                                                                 : DI_DUMP_CSV;
    if (!dump_kind_of(dump_command, &kind))
        return;
    open_dump_profile_editor(this, kind.profile, static_cast<int32_t>(kind.format), &open_profile_editor);
}

// Opens the prompt and returns at once. The answer arrives later as ok_command, and
// typed_password_passes finds the prompt through the slot filled here.
void DATABASE_INFO_PAGE::ask_commissioner_password(int32_t ok_command)
{
    ENTER_TEXT_DIALOG *prompt = open_commish_password_prompt(this, ok_command);
    prompt->remember_in(&open_password_prompt);
}

// The typed password checked and wiped (a match is remembered until the
// league is loaded again); a failure told and the page rebuilt.
bool DATABASE_INFO_PAGE::typed_password_passes(const char *wrong_text)
{
    // An empty slot gives a null prompt. That case, like a missing database or world, fails
    // without a message; the box is kept for a password that was really checked and refused.
    auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(open_password_prompt);
    const DATABASE *database = app_state.database;
    if (!prompt || !database || !database->world)
        return false;
    if (commish_password_prompt_passes(prompt, *database->world))
        return true;
    show_help_box(0, area_index, "Error!", wrong_text);
    mark_area_changed();
    return false;
}

// Runs one dump from start to finish and shows its result. DI_MYSQL_EXPORT is the only direct one
// and needs the settings step_mysql_export has gathered; the others only write files.
void DATABASE_INFO_PAGE::run_dump(int32_t command)
{
    DUMP_KIND kind;
    DATABASE *database = app_state.database;
    if (!database || !dump_kind_of(command, &kind))
        return;
    const bool direct = command == DI_MYSQL_EXPORT;
    // Host, port, database name and user must be filled in; an empty password is let through,
    // since a server account may have none.
    if (direct && (!mysql_settings_ready || mysql_host.is_empty() || mysql_port.is_empty()
                   || mysql_database.is_empty() || mysql_user.is_empty()))
        return;
    FOLDER folder;
    // The database's own import_export folder is used when it has one; otherwise the subfolder is
    // entered from the league's folder.
    if (database->import_export_folder)
        folder = *database->import_export_folder;
    else if (!database->open_league_folder(&folder) || !folder.enter_subfolder("import_export", true)) {
        error_msgbox("The import_export folder of the league could not be made.");
        return;
    }
    DUMP_RESULT_BOX box;
    {
        // The engine lives only inside this block, so it is destroyed before the result box goes
        // up.
        DB_DUMP_ENGINE engine(kind.format, &folder, direct, VOND_STRING(kind.profile));
        if (direct) {
            // The connection details are handed over for a direct export alone; a dump to files
            // leaves the engine's fields as they were constructed.
            engine.mysql_host = mysql_host;
            engine.mysql_port = mysql_port;
            engine.mysql_database = mysql_database;
            engine.mysql_user = mysql_user;
            engine.mysql_passwd = mysql_pwd;
        }
        if (!engine.dump())
            return;   // its box named what went wrong
        // The engine reports a failed connection, so the flag is turned round for the connected
        // argument.
        box = dump_result_box(direct, !engine.mysql_connection_failed, engine.sql_queries_successful,
                              engine.sql_queries_failed);
        engine.mysql_passwd.set("");
    }
    mysql_pwd.set("");
    show_help_box(0, area_index, box.title.c_str(), box.text.c_str());
}

// Moves the direct export on by at most one dialog or one run per call. With the gate open, the
// first call after DI_MYSQL_EXPORT goes straight through to the settings dialog; otherwise it
// opens the password prompt, and a call after the right password opens the settings. Once the
// settings are accepted with nothing needed missing, the next call runs the dump.
void DATABASE_INFO_PAGE::step_mysql_export()
{
    if (mysql_export_requested) {
        // Lowered before the prompt opens, or each further call would open another one while the
        // user is typing.
        mysql_export_requested = 0;
        if (!mysql_settings_ready) {
            if (!commissioner_check_passes_blank()) {
                ask_commissioner_password(DI_MYSQL_PASSWORD_OK);
                return;
            }
            // No password is needed, so both flags are set here just as DI_MYSQL_PASSWORD_OK would
            // set them, and control falls through to the dialog.
            mysql_settings_ready = mysql_dialog_pending = 1;
        }
    }
    if (mysql_dialog_pending) {
        mysql_dialog_pending = 0;
        open_mysql_settings();
        return;
    }
    if (mysql_export_pending) {
        // Cleared before the run, so that one OK in the settings dialog leads to one export.
        mysql_export_pending = 0;
        run_dump(DI_MYSQL_EXPORT);
        mysql_export_requested = 0;
    }
}

void DATABASE_INFO_PAGE::open_mysql_settings()
{
    const DATABASE *database = app_state.database;
    CONFIG_FILE *settings = database ? database->settings_file.get() : nullptr;
    for (int i = 0; i < 5; ++i) {
        char value[CONFIG_VALUE_SIZE] = {};
        VOND_STRING &field = this->*MYSQL_SETTINGS[i].field;
        // A key that is missing, or a league without a settings file, gives an empty field.
        field.set(settings && settings->read(MYSQL_SETTINGS[i].key, value) ? value : "");
        if (i == MYSQL_PASSWORD_SETTING)
            read_stored_mysql_password(settings, &field);
        // The buffer held the password as stored. Writing through volatile keeps the compiler from
        // dropping the clearing of memory that is about to go out of scope.
        for (volatile char &c : value)
            c = 0;
    }
    if (mysql_port.is_empty())
        mysql_port.set(DEFAULT_MYSQL_PORT);
    auto *dialog = new (std::nothrow)
        ENTER_MULTI_TEXT_DIALOG(0, MYSQL_SETTINGS_TITLE, 0, DI_MYSQL_SETTINGS_HELP, 0, DI_MYSQL_SETTINGS_OK, 0,
                                DI_MYSQL_SETTINGS_CANCEL, 0, page_owner_callback);
    if (!dialog)
        fatal_exit_with_message("DATABASE_INFO_PAGE::monitor - unable to create multi text dialog");
    // The entries are added in table order, which fixes the indexes they are read back by. The
    // note goes with the first one only.
    for (int i = 0; i < 5; ++i)
        ENTER_MULTI_TEXT_DIALOG::add_text_entry(i == 0 ? MYSQL_SETTINGS_NOTE : nullptr, MYSQL_SETTINGS[i].label,
                                                dialog, (this->*MYSQL_SETTINGS[i].field).c_str(),
                                                i == MYSQL_PASSWORD_SETTING ? MULTI_TEXT_PASSWORD : 0);
    mysql_pwd.set("");   // the dialog's field holds it now
    dialog->setup();
    // The slot is how take_mysql_settings finds the dialog again when OK arrives.
    dialog->remember_in(&open_mysql_settings_dialog);
    open_dialog(dialog, false);
    dialog->show(true);
}

// The dialog's OK: the entries trimmed into the page and the league's
// settings; the export runs next frame when nothing needed is empty.
void DATABASE_INFO_PAGE::take_mysql_settings()
{
    auto *dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(open_mysql_settings_dialog);
    if (!dialog)
        return;
    const DATABASE *database = app_state.database;
    CONFIG_FILE *settings = database ? database->settings_file.get() : nullptr;
    for (int i = 0; i < 5; ++i) {
        VOND_STRING &field = this->*MYSQL_SETTINGS[i].field;
        field.set("");
        ENTER_MULTI_TEXT_DIALOG::get_entry_value(&field, dialog, i);
        field.trim();
        if (!settings)
            continue;
        // A copy is enciphered for the file while the page's field stays in clear, because
        // run_dump hands that field to the engine.
        VOND_STRING stored = field;
        if (i == MYSQL_PASSWORD_SETTING)
            stored.set(enciphered_mysql_password(field.c_str()).c_str());
        settings->write(MYSQL_SETTINGS[i].key, stored.c_str());
        wipe_typed_text(&stored);
    }
    // The entries have been saved by now even if one of these four is empty; in that case nothing
    // is pending and no export follows.
    if (!mysql_host.is_empty() && !mysql_port.is_empty() && !mysql_database.is_empty() && !mysql_user.is_empty())
        mysql_export_pending = 1;
}
