// ftp_info_dialog.h - FTP_INFO_DIALOG, "Online League FTP Options": the
// commissioner edits the league's four FTP accounts, the report method,
// the e-mail account and tests each against its server, makes the report
// server scripts and submits the league to the online league service; a
// general manager imports and checks the account data file and sets his
// two local connection options. The world's fields change as they are
// typed; "db.cfg" and the account data files only on "Save & Close".
#pragma once

#include <cstdint>

#include "platform/vond_string.h"
#include "ui/game/dialog_base.h"

class DATABASE;
class HYPER_TEXT;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;
struct FTP_SETTINGS;

constexpr int32_t FTP_INFO_DIALOG_ID = 1035;
constexpr int32_t FTP_INFO_HELP_TOPIC = 30000096, FTP_INFO_SAVE_HELP_TOPIC = 30000097,
                  FTP_INFO_SUBMIT_HELP_TOPIC = 30000100, ACCOUNT_FILE_HELP_PAGE = 1026;

// Callback values of the dialog's controls.
enum FTP_INFO_CODE : intptr_t {
    FTP_INFO_SAVE_AND_CLOSE = 112,
    FTP_INFO_CANCEL = 30006,
    FTP_INFO_SENDER_NAME = 549,
    FTP_INFO_SENDER_ADDRESS = 550,
    FTP_INFO_EMAIL_USER = 551,
    FTP_INFO_EMAIL_PASSWORD = 552,
    FTP_INFO_SMTP_SERVER = 553,
    FTP_INFO_SMTP_PORT = 554,
    FTP_INFO_EMAIL_TEST = 555,
    FTP_INFO_USE_SSL = 556,
    FTP_INFO_UPLOAD_GROUP = 600,
    FTP_INFO_DOWNLOAD_GROUP = 620,
    FTP_INFO_REPORT_GROUP = 640,
    FTP_INFO_TEAM_GROUP = 660,
    FTP_INFO_GROUPS_END = 680,
    FTP_INFO_REPORT_METHOD = 700,
    FTP_INFO_SCRIPTS_OPEN = 701,
    FTP_INFO_SCRIPTS_OK = 702,
    FTP_INFO_SCRIPTS_HELP = 703,
    FTP_INFO_SUBMIT_CONFIRM = 800,
    FTP_INFO_SUBMIT_CONFIRMED = 801,
    FTP_INFO_SUBMIT_CANCEL = 802,
    FTP_INFO_SCRIPTS_CANCEL = 3001,
    FTP_INFO_PREFER_HTML = 3003,
    FTP_INFO_IMPORT_ACCOUNTS = 3004,
    FTP_INFO_IMPORT_OK = 3005,
    FTP_INFO_IMPORT_CANCEL = 3006,
    FTP_INFO_IMPORT_HELP = 3007,
    FTP_INFO_LOCAL_FTP_MODE = 3008,
    FTP_INFO_GM_KEY = 3009,
    FTP_INFO_CHECK_ACCOUNTS = 3010,
    FTP_INFO_OPEN_SETTINGS_FOLDER = 3011,
    FTP_INFO_SUBMIT = 3012,
};

class FTP_INFO_DIALOG : public DIALOG_BASE {
public:
    FTP_INFO_DIALOG(DATABASE *database, bool commissioner, int width, int height);
    ~FTP_INFO_DIALOG() override;

    // Builds the text and the grid anew from the world.
    bool setup();
    static void add_ftp_mode_row(FTP_INFO_DIALOG *dialog, const FTP_SETTINGS &account, intptr_t value, int *row,
                                 WM_GRID *grid);
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t code);
    int monitor() override;

    // "Save & Close": the changed local options into "db.cfg" and the
    // world, then (commissioner) both account data files.
    bool save_and_close();

    // What tests and screenshots look at.
    WM_GRID *grid() const { return rows; }
    WM_BUTTON *scripts_button() const { return script_button; }
    WM_TEXT_EDIT *smtp_port() const { return smtp_port_edit; }
    WM_LIST_BOX *local_mode_menu() const { return local_mode; }
    WM_CHECK_BOX *prefer_html_box() const { return prefer_html; }
    HYPER_TEXT *intro() const { return intro_text; }
    bool is_commissioner() const { return commissioner; }
    const VOND_STRING &gm_key() const { return general_manager_key; }

private:
    void build_general_manager_rows(int *row);
    void build_commissioner_rows(int *row);
    void add_account_rows(FTP_SETTINGS *account, intptr_t base, int *row, const char *path_label, bool with_url);
    WM_TEXT_EDIT *add_edit_row(const char *label, const char *text, intptr_t code, int *row, bool masked = false,
                               int length = 100);
    WM_TEXT_EDIT *add_edit(int column, int row, const char *text, intptr_t code, bool masked, int length);
    WM_BUTTON *add_button_row(const char *caption, intptr_t code, int *row);
    void add_header_row(const char *text, int *row);
    WM_CHECK_BOX *add_check_row(const char *caption, bool checked, intptr_t code, int *row);
    WM_LIST_BOX *add_list(int column, int row, intptr_t code);

    int handle_code(WM_SCREEN_OBJECT *source, intptr_t code);
    int handle_account_field(WM_SCREEN_OBJECT *source, intptr_t code);
    void open_account_file_chooser();
    int import_account_file();
    void check_account_file();
    void open_script_form();
    int create_script_files();
    void start_submission();
    void ask_submission_word();
    int confirm_submission();

    DATABASE *database;
    bool commissioner;
    VOND_STRING commissioner_key;
    VOND_STRING general_manager_key;
    bool keys_changed = false;
    bool prefer_html_changed = false;
    bool ftp_mode_changed = false;
    bool rebuild_requested = false;
    WM_GRID *rows = nullptr;   // children of the content area
    HYPER_TEXT *intro_text = nullptr;
    WM_LIST_BOX *report_method = nullptr;   // cells of the grid
    WM_BUTTON *script_button = nullptr;
    WM_TEXT_EDIT *smtp_port_edit = nullptr;
    WM_CHECK_BOX *prefer_html = nullptr;
    WM_LIST_BOX *local_mode = nullptr;
};

// The top bar's command: for a loaded league, the dialog (600 wide and five
// sixths of the screen tall for the commissioner, 500 by 420 for anyone
// else), the account data files reloaded; null without a league.
DIALOG_BASE *make_ftp_info_dialog();
// The open dialog's sub-dialogs, for tests: the account file chooser, the
// script form and the confirmation prompt (null while closed).
DIALOG_BASE *ftp_info_sub_dialog();
