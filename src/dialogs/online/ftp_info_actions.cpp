// ftp_info_actions.cpp - what the settings dialog's controls do: the typed
// fields into the world, the tests, the account data file, the server
// script form, the submission and "Save & Close".
#include "dialogs/online/ftp_info_dialog.h"

#include <strings.h>

#include <string>

#include "app/dialog_help.h"
#include "dialogs/game/enter_multi_text_dialog.h"
#include "dialogs/game/select_file_dialog.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/server/online_league_interface.h"
#include "online/settings/league_submission.h"
#include "online/settings/local_connection_options.h"
#include "online/settings/online_settings_fields.h"
#include "online/settings/server_script_files.h"
#include "online/settings/settings_connection_tests.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/help_box.h"
#include "ui/game/message_box.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

constexpr int SMTP_SSL_PORT = 465, SUBMIT_WORD_LENGTH = 32;

// The sub-dialogs open over the settings dialog; each forgets itself when
// deleted.
DIALOG_BASE *account_file_chooser = nullptr;
DIALOG_BASE *script_form = nullptr;
DIALOG_BASE *submission_prompt = nullptr;

const char *edit_text(WM_SCREEN_OBJECT *source)
{
    auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source);
    return edit ? edit->get_text() : "";
}

bool box_checked(WM_SCREEN_OBJECT *source)
{
    auto *box = dynamic_cast<WM_CHECK_BOX *>(source);
    return box && box->is_checked();
}

int32_t list_value(WM_SCREEN_OBJECT *source)
{
    auto *list = dynamic_cast<WM_LIST_BOX *>(source);
    return list ? int32_t(list->get_selected_value()) : -1;
}

void show_box(WM_SCREEN_OBJECT *owner, const char *title, const char *text, const DIALOG_BUTTON_SPEC *specs,
              int count)
{
    auto *box = new MESSAGE_BOX(title, text, nullptr, specs, count, FTP_INFO_DIALOG::handle_callback);
    add_dialog_to_screen(box, owner, false);
    box->show(true);
}

const char *const SCRIPT_ROW_LABELS[SERVER_SCRIPT_ROW_COUNT] = {
    "Name of the MySQL database",       "Database table name for reports", "Database host name",
    "Port of the MySQL database service", "Name of the database user",     "Password of the database user",
    "URL of reports folder",            "Path to reports folder",
};
const char *const SCRIPT_ROW_HINTS[SERVER_SCRIPT_ROW_COUNT] = {
    "You will have to copy some basic script files to the server. This dialog will create the script files for "
    "you. You actually only need to use this dialog once. Later, you can simply edit the script files directly. "
    "Be very careful, because a single typo will cause the report system to fail.",
    "The reports will be saved in a single table in your MySQL database. This table needs a unique name, like "
    "'league_name_reports'. Make sure there's no table with that name in your database and do not use spaces or "
    "any special characters.",
    nullptr,
    nullptr,
    "The scripts need to know the login data for the database. It's strongly recommended to create an extra user "
    "for the database! Do not enter the root or admin user account here!",
    nullptr,
    "Enter the address of the reports folder on your web space, such as http://www.your-league.org/league/reports/ "
    "- to find it, put an HTML file into that folder and open it with your web browser: the address bar shows the "
    "folder's address in front of the file's name.",
    "The path is the part of that address after the host name, such as /league/reports/",
};

}  // namespace

DIALOG_BASE *ftp_info_sub_dialog()
{
    if (submission_prompt)
        return submission_prompt;
    return script_form ? script_form : account_file_chooser;
}

int FTP_INFO_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t code)
{
    if (!dialog) {
        error_msgbox("FTP_INFO_DIALOG::handle_callback - invalid bookmarks dialog");
        return PMC_NOTHING;
    }
    return reinterpret_cast<FTP_INFO_DIALOG *>(dialog)->handle_code(source, code);
}

int FTP_INFO_DIALOG::handle_code(WM_SCREEN_OBJECT *source, intptr_t code)
{
    WORLD *world = database ? database->world.get() : nullptr;
    if (!world)
        return code == FTP_INFO_CANCEL ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    if (is_help_topic_code(code)) {
        show_help_page(int32_t(code));
        return PMC_NOTHING;
    }
    if (code >= FTP_INFO_UPLOAD_GROUP && code < FTP_INFO_GROUPS_END)
        return handle_account_field(source, code);
    switch (code) {
    case FTP_INFO_SAVE_AND_CLOSE:
        // A file that could not be written keeps the dialog open to retry.
        return save_and_close() ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    case FTP_INFO_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case FTP_INFO_SENDER_NAME: world->sender_name.set(edit_text(source)); break;
    case FTP_INFO_SENDER_ADDRESS: world->sender_email_address.set(edit_text(source)); break;
    case FTP_INFO_EMAIL_USER: world->email_user_name.set(edit_text(source)); break;
    case FTP_INFO_EMAIL_PASSWORD: world->email_password.set(edit_text(source)); break;
    case FTP_INFO_SMTP_SERVER: world->smtp_server.set(normalise_host_text(edit_text(source)).c_str()); break;
    case FTP_INFO_SMTP_PORT:
        world->smtp_port = parse_decimal_text(edit_text(source));
        if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source); edit && std::to_string(world->smtp_port) != edit->get_text())
            edit->set_text(std::to_string(world->smtp_port).c_str());
        break;
    case FTP_INFO_USE_SSL:
        world->smtp_use_ssl = box_checked(source) ? 1 : 0;
        if (world->smtp_use_ssl) {
            world->smtp_port = SMTP_SSL_PORT;
            if (smtp_port_edit)
                smtp_port_edit->set_text(std::to_string(SMTP_SSL_PORT).c_str());
        }
        break;
    case FTP_INFO_EMAIL_TEST: run_email_settings_test(*world); break;
    case FTP_INFO_REPORT_METHOD:
        if (const int32_t method = list_value(source); method >= 0 && method <= 2)
            world->report_upload_mode = method;
        if (script_button)
            script_button->set_enabled(world->report_upload_mode == 2);
        break;
    case FTP_INFO_SCRIPTS_OPEN: open_script_form(); break;
    case FTP_INFO_SCRIPTS_OK: return create_script_files();
    case FTP_INFO_SCRIPTS_HELP: break;
    case FTP_INFO_SCRIPTS_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case FTP_INFO_GM_KEY:
        general_manager_key.set(edit_text(source));
        keys_changed = true;
        break;
    case FTP_INFO_PREFER_HTML: prefer_html_changed = true; break;
    case FTP_INFO_LOCAL_FTP_MODE: ftp_mode_changed = true; break;
    case FTP_INFO_IMPORT_ACCOUNTS: open_account_file_chooser(); break;
    case FTP_INFO_IMPORT_OK: return import_account_file();
    case FTP_INFO_IMPORT_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case FTP_INFO_IMPORT_HELP: open_help_page(this, 0, ACCOUNT_FILE_HELP_PAGE); break;
    case FTP_INFO_CHECK_ACCOUNTS: check_account_file(); break;
    case FTP_INFO_OPEN_SETTINGS_FOLDER:
        if (database->settings_folder)
            shell_open_file(*database->settings_folder);
        break;
    case FTP_INFO_SUBMIT: start_submission(); break;
    case FTP_INFO_SUBMIT_CONFIRM:
        ask_submission_word();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case FTP_INFO_SUBMIT_CONFIRMED: return confirm_submission();
    case FTP_INFO_SUBMIT_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    default: break;
    }
    return PMC_NOTHING;
}

int FTP_INFO_DIALOG::handle_account_field(WM_SCREEN_OBJECT *source, intptr_t code)
{
    WORLD &world = *database->world;
    FTP_SETTINGS *const accounts[] = {&world.league_file_upload, &world.league_file_download, &world.report_upload,
                                      &world.team_file_transfer};
    const intptr_t offset = code - FTP_INFO_UPLOAD_GROUP;
    FTP_SETTINGS *account = accounts[offset / 20];
    const auto field = FTP_FIELD(offset % 20);
    switch (field) {
    case FTP_FIELD::TEST:
        if (account == &world.league_file_download && !account->use_ftp)
            run_league_file_address_test(account);
        else
            run_ftp_account_test(*account);
        break;
    case FTP_FIELD::USE_FTP:
        account->use_ftp = box_checked(source) ? 1 : 0;
        rebuild_requested = true;
        break;
    case FTP_FIELD::MODE:
        account->set_connection_index(list_value(source));
        break;
    default:
        store_ftp_field(account, field, edit_text(source));
        break;
    }
    return PMC_NOTHING;
}

// ---- The general manager's account data file

void FTP_INFO_DIALOG::open_account_file_chooser()
{
    FOLDER start;
    start.set_path("$MYUSERDATA");
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *chooser = new SELECT_FILE_DIALOG("Locate the account data file click on OK...", start, GMS_ACCOUNT_FILE_NAME,
                                           SELECT_FILE_RECENT, nullptr, "ACCOUNTDATAGMS", self, FTP_INFO_IMPORT_HELP,
                                           "OK", self, FTP_INFO_IMPORT_OK, self, FTP_INFO_IMPORT_CANCEL,
                                           handle_callback);
    chooser->remember_in(&account_file_chooser);
    add_dialog_to_screen(chooser, this, false);
    chooser->show(true);
}

int FTP_INFO_DIALOG::import_account_file()
{
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(account_file_chooser);
    if (!chooser || !database->settings_folder)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    chooser->store_recent_paths();
    const FOLDER folder = chooser->current_folder;
    VOND_STRING name;
    chooser->get_selected_file_name(&name);
    const FOLDER &settings = *database->settings_folder;
    if (!name.is_empty() && folder.file_exists(name.c_str()) && strcasecmp(folder.path(), settings.path()) != 0) {
        if (folder.copy_file(name.c_str(), settings, name.c_str()))
            msgbox("Success",
                   "The account data file has been copied! Please go back to the 'Online League FTP Options' dialog, "
                   "enter the General Manager key into the text box and click on 'Check Account Data File' to verify "
                   "it.",
                   MSGBOX_OK);
        else
            error_msgbox("KVRN could not copy the account data file!");
    }
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

void FTP_INFO_DIALOG::check_account_file()
{
    if (CONFIG_FILE *settings = database->settings_file.get())
        settings->write_string(GMS_ACCOUNT_KEY_SETTING, general_manager_key);
    // The loader takes a missing file for an empty one; here it is a
    // failure the general manager must hear of.
    const bool is_there = database->settings_folder && database->settings_folder->file_exists(GMS_ACCOUNT_FILE_NAME);
    if (is_there && load_accounts_data_file(database, ACCOUNT_FILE::GENERAL_MANAGERS)) {
        msgbox("Success", "Successfully loaded the account data file!", MSGBOX_OK);
        return;
    }
    const std::string detail = std::string("Make sure the secret key is correct and the file ") + GMS_ACCOUNT_FILE_NAME
                               + " exists in the folder <your league folder>/settings!";
    error_msgbox("KVRN could not load the account data file!", detail.c_str());
}

// ---- The report server scripts

void FTP_INFO_DIALOG::open_script_form()
{
    const WORLD &world = *database->world;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *form = new ENTER_MULTI_TEXT_DIALOG(800, "Create PHP server script files", 560, self, FTP_INFO_SCRIPTS_HELP,
                                             self, FTP_INFO_SCRIPTS_OK, self, FTP_INFO_SCRIPTS_CANCEL, handle_callback);
    const VOND_STRING *const values[SERVER_SCRIPT_ROW_COUNT] = {
        &world.mysql_database_name, &world.mysql_reports_table, &world.mysql_host,        &world.mysql_port,
        &world.mysql_user,          &world.mysql_password,      &world.mysql_reports_url, &world.mysql_reports_path,
    };
    for (int row = 0; row < SERVER_SCRIPT_ROW_COUNT; ++row)
        ENTER_MULTI_TEXT_DIALOG::add_text_entry(SCRIPT_ROW_HINTS[row], SCRIPT_ROW_LABELS[row], form,
                                                values[row]->c_str(), row == 5 ? MULTI_TEXT_PASSWORD : MULTI_TEXT_FIELD);
    form->setup();
    form->remember_in(&script_form);
    add_dialog_to_screen(form, this, false);
    form->show(true);
}

int FTP_INFO_DIALOG::create_script_files()
{
    auto *form = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(script_form);
    if (!form)
        return PMC_NOTHING;
    SERVER_SCRIPT_VALUES values;
    for (int row = 0; row < SERVER_SCRIPT_ROW_COUNT; ++row) {
        VOND_STRING value;
        ENTER_MULTI_TEXT_DIALOG::get_entry_value(&value, form, row);
        values[size_t(row)] = value.c_str();
    }
    std::string error_text;
    if (!create_server_script_files(database, values, &error_text)) {
        msgbox("Error", error_text.c_str(), MSGBOX_OK);
        return PMC_NOTHING;
    }
    msgbox("Success",
           "The files 'dbconfig.php', 'index.php' and '.htaccess' were written to the league's temp folder, which "
           "will open now. Copy the three files to the reports folder on your server.\n\n'dbconfig.php' holds the "
           "database password in clear, as the server needs it: keep the file private and delete the copy in the "
           "temp folder once it is on the server.",
           MSGBOX_OK);
    if (database->temp_folder)
        shell_open_file(*database->temp_folder);
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// ---- Submitting the league

void FTP_INFO_DIALOG::start_submission()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const std::string problem = find_league_submission_problem(*database->world, online_league_interface());
    if (!problem.empty()) {
        const DIALOG_BUTTON_SPEC specs[] = {{"Help", self, FTP_INFO_SUBMIT_HELP_TOPIC, DIALOG_BUTTON_HELP},
                                            {"OK", self, FTP_INFO_SUBMIT_CANCEL, DIALOG_BUTTON_POSITIVE}};
        show_box(this, "Submit League to KVRN Online", ("Please correct the following problem:\n\n" + problem).c_str(),
                 specs, 2);
        return;
    }
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", self, FTP_INFO_SUBMIT_HELP_TOPIC, DIALOG_BUTTON_HELP},
                                        {"Submit League", self, FTP_INFO_SUBMIT_CONFIRM, DIALOG_BUTTON_POSITIVE},
                                        {"Cancel", self, FTP_INFO_SUBMIT_CANCEL, DIALOG_BUTTON_NEGATIVE}};
    show_box(this, "Submit League to KVRN Online",
             "Before you can submit the online league to KVRN Online, you need a web space to host the league files "
             "and the reports. Make sure that your up- and download settings for league files and reports actually "
             "WORK. Keep in mind that you cannot change the league name after submitting it!",
             specs, 3);
}

void FTP_INFO_DIALOG::ask_submission_word()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *prompt = new ENTER_TEXT_DIALOG(nullptr, "Confirmation needed", nullptr, "Enter the word 'submit':", "",
                                         SUBMIT_WORD_LENGTH, ENTER_TEXT_ALLOW_EMPTY,
                                         {"OK", self, FTP_INFO_SUBMIT_CONFIRMED, DIALOG_BUTTON_POSITIVE},
                                         {"Cancel", self, FTP_INFO_SUBMIT_CANCEL, DIALOG_BUTTON_NEGATIVE},
                                         handle_callback);
    prompt->remember_in(&submission_prompt);
    add_dialog_to_screen(prompt, this, false);
    prompt->show(true);
}

int FTP_INFO_DIALOG::confirm_submission()
{
    auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(submission_prompt);
    ONLINE_LEAGUE_INTERFACE *service = online_league_interface();
    if (!prompt || !is_submission_confirmed(prompt->get_text()) || !service) {
        msgbox("Submit League", "To confirm the request, you need to type the word 'submit'", MSGBOX_OK);
        return PMC_NOTHING;
    }
    const std::string result = submit_league_to_service(service);
    msgbox("Submit League", result.c_str(), MSGBOX_OK);
    return PMC_REBUILD_ALL_DELETE_DIALOGS;
}

// ---- Save & Close

bool FTP_INFO_DIALOG::save_and_close()
{
    WORLD &world = *database->world;
    CONFIG_FILE *settings = database->settings_file.get();
    if (keys_changed && settings)
        settings->write_string(GMS_ACCOUNT_KEY_SETTING, general_manager_key);
    if (prefer_html_changed && prefer_html) {
        world.prefer_html = prefer_html->is_checked() ? 1 : 0;
        write_local_connection_option(database, PREFER_HTML_SETTING, world.prefer_html);
    }
    if (ftp_mode_changed && local_mode) {
        const int32_t mode = int32_t(local_mode->get_selected_value());
        world.force_ftp_mode = mode >= 0 && mode <= 2 ? mode : 0;
        write_local_connection_option(database, FORCE_FTP_MODE_SETTING, world.force_ftp_mode);
    }
    if (!commissioner)
        return true;
    if (world.online_world_registered) {
        world.online_league_file_name = world.league_file_download.league_file_name;
        world.online_league_files_url = world.league_file_download.url;
    }
    // The dialog closes after this, so the boxes are the modal ones.
    if (!save_accounts_data(database, ACCOUNT_FILE::COMMISSIONER)) {
        show_help_box(FTP_INFO_SAVE_HELP_TOPIC, 0, "Error", "Could not save commish account data file!");
        return false;
    }
    if (!save_accounts_data(database, ACCOUNT_FILE::GENERAL_MANAGERS)) {
        show_help_box(FTP_INFO_SAVE_HELP_TOPIC, 0, "Error", "Could not save general manager's account data file!");
        return false;
    }
    load_accounts_data(database);
    return true;
}
