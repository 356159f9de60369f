// ftp_info_dialog.cpp - the settings dialog's construction and rows.
#include "dialogs/online/ftp_info_dialog.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/settings/local_connection_options.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Builds the online league settings dialog row by row from the world's FTP, report and e-mail
// fields, with a different set of rows for the commissioner and for a general manager. The
// constructor loads the keys and account data first, then setup() creates the text and the grid,
// and the row helpers fill it from the top down through a shared row counter. Each control carries
// a code that comes back through handle_callback. Changes that alter which rows exist go through
// rebuild_requested, which monitor() answers by running setup() again.
constexpr int FTP_INFO_ROW_HEIGHT = 24, FTP_INFO_TEXT_GAP = 6, FTP_INFO_BOTTOM_GAP = 2;
// The column layouts passed to set_column_widths. The count given there has to equal the array's
// length: 2 with LABEL_EDIT, 3 with LABEL_TWO_EDITS and LABEL_PAIR, 1 with ONE.
constexpr int16_t LABEL_EDIT[] = {2, 3}, LABEL_TWO_EDITS[] = {4, 4, 2}, LABEL_PAIR[] = {4, 3, 3}, ONE[] = {1};

// The position in this list is the value selected through get_connection_index(), so the order
// must follow that index. Reordering the entries would show a wrong mode for the stored accounts.
const char *const FTP_MODE_ENTRIES[] = {
    "Active; Standard FTP",  "Active; Secure FTP (SSL)",  "Active; Secure FTP (TSL)",
    "Passive; Standard FTP", "Passive; Secure FTP (SSL)", "Passive; Secure FTP (TSL)",
};
// The position is the value of the world's report_upload_mode. Entry 2, the MySQL method, is also
// the one that enables the button for the PHP scripts.
const char *const REPORT_METHODS[] = {"Upload files one-by-one", "Upload archive, unpack manually",
                                      "Upload reports to MySQL database"};
// The position is the value of the world's force_ftp_mode, from 0 to 2.
const char *const LOCAL_MODES[] = {"Use default FTP mode", "Active mode", "Passive mode"};

const char *COMMISSIONER_TEXT =
    "KVRN stores the FTP and E-mail options inside its data files. The passwords get encrypted, however, for "
    "maximum safety we suggest setting up an FTP and E-mail account for the sole purpose of this league.";
const char *OFFICIAL_GM_TEXT = "This league is an Official KVRN Online League. You do not need to edit any settings "
                               "here. The commish does it all for you through the KVRN online league database.";
const char *GM_TEXT =
    "Your league commissioner will send you a file which contains all the data needed to upload the team export "
    "files to the league server. The button \"Import Account Data File\" will help you to copy the file to your "
    "league's settings folder. Additionally, you'll need to enter the secret key which you'll also get from the "
    "commish. Import the file, enter the key, then click on \"Check Account Data File\" to verify that KVRN can "
    "load the file.";

bool is_official(const WORLD &world)
{
    return world.online_world_registered != 0;
}

}  // namespace

// The order matters here: layout() gives the content area its size before setup() measures it, and
// the keys and account data are read before setup() copies them into the rows. Without a database
// the loading is skipped, setup() returns false and the error box appears.
FTP_INFO_DIALOG::FTP_INFO_DIALOG(DATABASE *database, bool commissioner, int width, int height)
    : DIALOG_BASE(width, height, "Online League FTP Options"), database(database), commissioner(commissioner)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    add_button({"Help", self, FTP_INFO_HELP_TOPIC, DIALOG_BUTTON_HELP}, handle_callback);
    add_button({"Save & Close", self, FTP_INFO_SAVE_AND_CLOSE, DIALOG_BUTTON_POSITIVE}, handle_callback);
    add_button({"Cancel", self, FTP_INFO_CANCEL, DIALOG_BUTTON_NEGATIVE}, handle_callback);
    layout(0, 0);   // the content above the button row, before the rows are built
    if (database) {
        commissioner_key = read_account_file_key(*database, ACCOUNT_FILE::COMMISSIONER);
        general_manager_key = read_account_file_key(*database, ACCOUNT_FILE::GENERAL_MANAGERS);
        read_local_connection_options(database);
        load_accounts_data(database);
    }
    if (!setup())
        error_msgbox("FTP_INFO_DIALOG::FTP_INFO_DIALOG - unable to setup");
}

FTP_INFO_DIALOG::~FTP_INFO_DIALOG() = default;

// Can run any number of times: it removes the former text and grid, then creates both anew.
// Returns false when there is no world, which leaves the content area without text and rows. Any
// pointer to a cell taken before a call is stale after it.
bool FTP_INFO_DIALOG::setup()
{
    set_usage_id(FTP_INFO_DIALOG_ID);
    WM_MANAGER *holder = content();
    if (rows)
        holder->remove_child(rows, true, false);
    if (intro_text)
        holder->remove_child(intro_text, true, false);
    // The pointers to single controls are cleared together with the grid that held them. Rows that
    // are not built this time then leave null behind instead of a pointer to a removed cell.
    rows = nullptr;
    intro_text = nullptr;
    report_method = local_mode = nullptr;
    script_button = nullptr;
    smtp_port_edit = nullptr;
    prefer_html = nullptr;
    WORLD *world = database ? database->world.get() : nullptr;
    if (!world)
        return false;
    const bool official = is_official(*world);
    std::string text;
    if (commissioner)
        text = std::string(official ? "This league is an Official KVRN Online League.\n" : "") + COMMISSIONER_TEXT;
    else
        text = official ? OFFICIAL_GM_TEXT : GM_TEXT;
    // Keeps the width at 1 or more even when the content area is narrower than its margin.
    const int width = std::max(1, holder->width - 2);
    intro_text = new HYPER_TEXT("BLACK", width, 0);
    intro_text->set_text(text.c_str());
    holder->add_child(intro_text, true);
    // In an official league a general manager has nothing to edit, so the text stands alone. The
    // grid pointer stays null here, and users of grid() have to expect that.
    if (!commissioner && official) {
        if (visible)
            intro_text->show(true);
        return true;
    }
    // Measured after the text is set, because the text's height decides where the grid starts. A
    // text 60 high puts the top at 66. In an area 400 high the bottom is then 398; in one only 70
    // high it is 66 + 24 = 90, so that one row still fits.
    const int top = intro_text->content_height() + FTP_INFO_TEXT_GAP;
    rows = new WM_GRID(0, top, width - 1, std::max(top + FTP_INFO_ROW_HEIGHT, holder->height - FTP_INFO_BOTTOM_GAP),
                       FTP_INFO_ROW_HEIGHT,
                       1, ONE, dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(rows, true);
    int row = 0;
    if (commissioner)
        build_commissioner_rows(&row);
    else
        build_general_manager_rows(&row);
    // An official league gets no expert tools, and only a commissioner whose league is not
    // official yet is offered the submission.
    if (!official) {
        add_header_row("Expert Tools", &row);
        add_button_row("Open League Settings Folder", FTP_INFO_OPEN_SETTINGS_FOLDER, &row);
        if (commissioner)
            add_button_row("Make League an Official KVRN Online League", FTP_INFO_SUBMIT, &row);
    }
    // On a rebuild the dialog is already on screen, so the new children have to be shown here.
    if (visible) {
        intro_text->show(true);
        rows->show(true);
    }
    return true;
}

// Puts an empty row before the title unless it is the grid's first row. With *row at 5, the blank
// goes into 5, the title into 6, and *row ends at 7. Like the other row helpers it sets the column
// layout itself, since the row before may have used another one.
void FTP_INFO_DIALOG::add_header_row(const char *text, int *row)
{
    rows->set_column_widths(1, ONE);
    if (*row > 0)
        rows->set_cell_text(0, (*row)++, "", dialog_style("GRID_ENTRY_LEFT"));
    rows->set_cell_text(0, (*row)++, text, dialog_style("GRID_TITLE_LEFT"));
}

// Does not advance the row, so that two fields can share one, as host and port do. Returns null
// when the grid does not take the field, so a caller that keeps the result must check it.
WM_TEXT_EDIT *FTP_INFO_DIALOG::add_edit(int column, int row, const char *text, intptr_t code, bool masked, int length)
{
    auto *edit = new WM_TEXT_EDIT(reinterpret_cast<intptr_t>(this), handle_callback, dialog_style("DIALOG_TEXT_EDIT"),
                                  0, 0, 1, length, text, code);
    edit->notify_on_change = true;
    if (masked)
        edit->edit_flags |= EDIT_PASSWORD;   // stars, never the text
    return place_in_grid(rows, column, row, edit) ? edit : nullptr;
}

WM_TEXT_EDIT *FTP_INFO_DIALOG::add_edit_row(const char *label, const char *text, intptr_t code, int *row, bool masked,
                                            int length)
{
    rows->set_column_widths(2, LABEL_EDIT);
    rows->set_cell_text(0, *row, label, dialog_style("GRID_ENTRY_LEFT"));
    WM_TEXT_EDIT *edit = add_edit(1, *row, text, code, masked, length);
    ++*row;
    return edit;
}

// The button goes into the second column, under the edit fields, and the label column stays empty.
// The row advances whether or not a button comes back.
WM_BUTTON *FTP_INFO_DIALOG::add_button_row(const char *caption, intptr_t code, int *row)
{
    rows->set_column_widths(2, LABEL_EDIT);
    WM_BUTTON *button = rows->set_cell_button(1, (*row)++, caption, dialog_style("DIALOG_BUTTON"), handle_callback,
                                              reinterpret_cast<intptr_t>(this), code, BUTTON_ON_RELEASE);
    return button;
}

WM_CHECK_BOX *FTP_INFO_DIALOG::add_check_row(const char *caption, bool checked, intptr_t code, int *row)
{
    rows->set_column_widths(1, ONE);
    auto *box = new WM_CHECK_BOX(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0,
                                 dialog_style("DIALOG_CHECK_BOX"), caption, code);
    box->set_checked(checked);
    return place_in_grid(rows, 0, (*row)++, box) ? box : nullptr;
}

WM_LIST_BOX *FTP_INFO_DIALOG::add_list(int column, int row, intptr_t code)
{
    return place_list_in_grid(rows, column, row, handle_callback, reinterpret_cast<intptr_t>(this), code);
}

// Writes the label and the list of modes into one row and then advances it, even if no list could
// be placed. With a null dialog, grid or row counter it does nothing.
void FTP_INFO_DIALOG::add_ftp_mode_row(FTP_INFO_DIALOG *dialog, const FTP_SETTINGS &account, intptr_t value, int *row,
                                       WM_GRID *grid)
{
    if (!dialog || !grid || !row)
        return;
    grid->set_column_widths(2, LABEL_EDIT);
    grid->set_cell_text(0, *row, "FTP Mode", dialog_style("GRID_ENTRY_LEFT"));
    if (WM_LIST_BOX *menu = dialog->add_list(1, *row, value)) {
        for (int entry = 0; entry < 6; ++entry)
            menu->append_item(FTP_MODE_ENTRIES[entry], entry);
        // A stored 0 is the default mode, passive.
        FTP_SETTINGS shown = account;
        // The replacement is made on a copy, so that merely opening the dialog does not turn a
        // stored default into an explicit passive mode.
        if (shown.mode == FTP_SETTINGS::MODE_DEFAULT)
            shown.mode = FTP_SETTINGS::MODE_PASSIVE;
        const int32_t selected = shown.get_connection_index();
        // A negative index means there is no matching entry, and the list keeps its state without
        // a selection made here.
        if (selected >= 0)
            menu->select_index(selected, true);
    }
    ++*row;
}

// Relies on setup() having checked the database and the world, and on the grid being in place.
void FTP_INFO_DIALOG::build_general_manager_rows(int *row)
{
    WORLD &world = *database->world;
    rows->set_column_widths(2, LABEL_EDIT);
    // Title and import button share the first row, which is why add_header_row, with its single
    // column, is not used for it.
    rows->set_cell_text(0, *row, "Setup Online League Access", dialog_style("GRID_TITLE_LEFT"));
    rows->set_cell_button(1, (*row)++, "Import Account Data File", dialog_style("DIALOG_BUTTON"), handle_callback,
                          reinterpret_cast<intptr_t>(this), FTP_INFO_IMPORT_ACCOUNTS, BUTTON_ON_RELEASE);
    add_edit_row("General Manager's Key", general_manager_key.c_str(), FTP_INFO_GM_KEY, row);
    add_button_row("Check Account Data File", FTP_INFO_CHECK_ACCOUNTS, row);
    add_header_row("Optional Connection Settings", row);
    prefer_html = add_check_row("If possible, use HTML instead of FTP to download the league file",
                                world.prefer_html != 0, FTP_INFO_PREFER_HTML, row);
    rows->set_column_widths(2, LABEL_EDIT);
    rows->set_cell_text(0, *row, "FTP Mode", dialog_style("GRID_ENTRY_LEFT"));
    if ((local_mode = add_list(1, *row, FTP_INFO_LOCAL_FTP_MODE))) {
        for (int entry = 0; entry < 3; ++entry)
            local_mode->append_item(LOCAL_MODES[entry], entry);
        // A value outside 0 to 2 falls back to entry 0, the default mode; a stored 5 therefore
        // shows as "Use default FTP mode".
        local_mode->select_index(world.force_ftp_mode >= 0 && world.force_ftp_mode <= 2 ? world.force_ftp_mode : 0,
                                 true);
    }
    ++*row;
}

// Adds the rows that the FTP accounts have in common. Codes are the group's base plus a fixed
// offset: 0 host, 1 user name, 2 password, 3 port, 4 URL, 5 path and 9 mode; the callers add 6 for
// the test button, 7 for the league file name and 8 for the FTP check box. The download group
// starts at 620, so its port is 623. The bases lie 20 apart, so an offset has to stay below 20.
void FTP_INFO_DIALOG::add_account_rows(FTP_SETTINGS *account, intptr_t base, int *row, const char *path_label,
                                       bool with_url)
{
    rows->set_column_widths(3, LABEL_TWO_EDITS);
    rows->set_cell_text(0, *row, "Host & Port", dialog_style("GRID_ENTRY_LEFT"));
    add_edit(1, *row, account->host.c_str(), base + 0, false, 100);
    add_edit(2, *row, std::to_string(account->port).c_str(), base + 3, false, 100);
    ++*row;
    rows->set_column_widths(3, LABEL_PAIR);
    rows->set_cell_text(0, *row, "Username & Password", dialog_style("GRID_ENTRY_LEFT"));
    add_edit(1, *row, account->user_name.c_str(), base + 1, false, 100);
    add_edit(2, *row, account->password.c_str(), base + 2, true, 100);
    ++*row;
    add_ftp_mode_row(this, *account, base + 9, row, rows);
    add_edit_row(path_label, account->remote_path.c_str(), base + 5, row);
    if (with_url)
        add_edit_row("Reports URL", account->url.c_str(), base + 4, row);
}

void FTP_INFO_DIALOG::build_commissioner_rows(int *row)
{
    WORLD &world = *database->world;
    const bool official = is_official(world);
    const VOND_STRING &saved_name = database->saved_game_name;
    // Switched off before the rows are built, because both the check box and the account rows
    // below read this field. The box is also disabled, so it cannot be turned on again from the
    // dialog.
    if (official)
        world.league_file_download.use_ftp = 0;
    // An empty league file name is filled with the saved game's name in the world itself, not just
    // in the edit field.
    for (FTP_SETTINGS *account : {&world.league_file_upload, &world.league_file_download})
        if (account->league_file_name.is_empty())
            account->league_file_name = saved_name;

    add_header_row("League File Upload Options", row);
    add_account_rows(&world.league_file_upload, FTP_INFO_UPLOAD_GROUP, row, "Target Path on Server", false);
    add_edit_row("League File Name", world.league_file_upload.league_file_name.c_str(), FTP_INFO_UPLOAD_GROUP + 7, row);
    add_button_row("Test league file upload settings", FTP_INFO_UPLOAD_GROUP + 6, row);

    FTP_SETTINGS &download = world.league_file_download;
    add_header_row("League File Download Options", row);
    if (WM_CHECK_BOX *use_ftp = add_check_row("Use FTP to download league file", download.use_ftp != 0,
                                              FTP_INFO_DOWNLOAD_GROUP + 8, row))
        use_ftp->set_enabled(!official);
    // The account rows exist only while FTP is in use, so a change of the check box needs a
    // rebuild before it shows. File name and URL follow in either case.
    if (download.use_ftp)
        add_account_rows(&download, FTP_INFO_DOWNLOAD_GROUP, row, "Source Path on Server", false);
    add_edit_row("League File Name", download.league_file_name.c_str(), FTP_INFO_DOWNLOAD_GROUP + 7, row);
    add_edit_row("League File URL", download.url.c_str(), FTP_INFO_DOWNLOAD_GROUP + 4, row);
    add_button_row("Test league file download settings", FTP_INFO_DOWNLOAD_GROUP + 6, row);

    add_header_row("Report Upload Options", row);
    rows->set_column_widths(2, LABEL_EDIT);
    rows->set_cell_text(0, *row, "Method", dialog_style("GRID_ENTRY_LEFT"));
    if ((report_method = add_list(1, *row, FTP_INFO_REPORT_METHOD))) {
        for (int method = 0; method < 3; ++method)
            report_method->append_item(REPORT_METHODS[method], method);
        // Here an outside value goes to the nearest end, so 7 selects entry 2 and -1 selects entry
        // 0.
        report_method->select_index(std::clamp(world.report_upload_mode, 0, 2), true);
    }
    ++*row;
    add_account_rows(&world.report_upload, FTP_INFO_REPORT_GROUP, row, "Target Path on Server", true);
    add_button_row("Test report upload FTP settings", FTP_INFO_REPORT_GROUP + 6, row);
    // The script files belong to the MySQL method, so the button works only while the stored
    // method is exactly 2.
    if ((script_button = add_button_row("Create PHP server script files", FTP_INFO_SCRIPTS_OPEN, row)))
        script_button->set_enabled(world.report_upload_mode == 2);

    if (!official) {
        add_header_row("Team File Transfer Options", row);
        add_account_rows(&world.team_file_transfer, FTP_INFO_TEAM_GROUP, row, "Path on Server", false);
        add_button_row("Test team file transfer settings", FTP_INFO_TEAM_GROUP + 6, row);
    }

    add_header_row("E-mail Options", row);
    add_edit_row("Sender Name", world.sender_name.c_str(), FTP_INFO_SENDER_NAME, row, false, 150);
    add_edit_row("Sender Email Address", world.sender_email_address.c_str(), FTP_INFO_SENDER_ADDRESS, row, false, 150);
    add_edit_row("Email Username", world.email_user_name.c_str(), FTP_INFO_EMAIL_USER, row, false, 150);
    add_edit_row("Email Password", world.email_password.c_str(), FTP_INFO_EMAIL_PASSWORD, row, true, 150);
    add_edit_row("SMTP Server", world.smtp_server.c_str(), FTP_INFO_SMTP_SERVER, row, false, 150);
    smtp_port_edit = add_edit_row("SMTP Port", std::to_string(world.smtp_port).c_str(), FTP_INFO_SMTP_PORT, row, false,
                                  150);
    add_check_row("Use SSL", world.smtp_use_ssl != 0, FTP_INFO_USE_SSL, row);
    add_button_row("Test e-mail settings", FTP_INFO_EMAIL_TEST, row);
}

// A pending rebuild is done first, outside the callback that asked for it, so that a control is
// not removed while its own event is being handled. The flag is cleared before setup() runs.
// Handled keys are reset to -1 so that they do not act again on the next call.
int FTP_INFO_DIALOG::monitor()
{
    if (rebuild_requested) {
        rebuild_requested = false;
        setup();
    }
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, FTP_INFO_DIALOG_ID);
        return PMC_NOTHING;
    }
    if (visible && last_key == VK_ESCAPE) {
        last_key = -1;
        return PMC_DELETE_DIALOGS;
    }
    return DIALOG_BASE::monitor();
}

// Returns null unless the league, its active manager, the settings folder and the settings file
// are all there, so callers have to check the result.
DIALOG_BASE *make_ftp_info_dialog()
{
    DATABASE *database = app_state.database;
    if (!database || !database->world || !database->active_human_manager || !database->settings_folder
        || !database->settings_file)
        return nullptr;
    if (active_manager_is_commissioner(*database))
        return new FTP_INFO_DIALOG(database, true, 600, get_screen_height(0) * 5 / 6);
    return new FTP_INFO_DIALOG(database, false, 500, 420);
}
