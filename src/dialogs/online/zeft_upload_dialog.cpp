// zeft_upload_dialog.cpp - the league file's three steps (create, upload,
// publish), the status of the local and the registered file, the log.
#include "dialogs/online/zeft_upload_dialog.h"

#include <algorithm>
#include <string>

#include "app/dialog_help.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/ftp/ftp_client.h"
#include "online/ftp/ftp_transfers.h"
#include "online/league_files/league_file_engine.h"
#include "online/server/online_act_values.h"
#include "online/server/online_league_interface.h"
#include "panels/widgets/grid_builders.h"
#include "platform/input.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/progress_dialog_cancel.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"
#include "utilities/performance_profiler.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

// Takes a league file from creation through FTP upload to its registration in the online database,
// with a log grid and a status text beside the buttons. The file shown, opened and uploaded is the
// one in file_folder and file_name, set by make_league_file and by refresh_status. Create and
// publish run inside handle_callback, but upload only sets a flag there and runs on the next
// monitor call. The engine and add_log_line share one log through log_row, which take_engine_rows
// brings up to date after each engine run. The progress callback gets only a percentage, so the
// file size and last percentage are kept in globals.
int32_t zeft_league_file_size = 0;

namespace {

constexpr int LEAGUE_UPLOAD_WIDTH = 900, LEAGUE_UPLOAD_HEIGHT = 560, LEAGUE_UPLOAD_ROW_HEIGHT = 20, LEAGUE_UPLOAD_BUTTON_WIDTH = 260,
              LEAGUE_UPLOAD_STATUS_HEIGHT = 5 * (LEAGUE_UPLOAD_ROW_HEIGHT + 4), LEAGUE_UPLOAD_BUTTON_FONT_WIDTH = 12,
              LEAGUE_UPLOAD_BUTTON_FONT_HEIGHT = 14;
constexpr int DATE_STYLE_STATUS = 3;

// One entry per button of the left column. setup creates buttons[i] from entry i, so both arrays
// must keep the same order and length.
struct LEAGUE_UPLOAD_BUTTON {
    intptr_t id;
    const char *caption;
    const char *tooltip;
};
// In the column's order; button(id) finds them by id.
const LEAGUE_UPLOAD_BUTTON LEAGUE_UPLOAD_BUTTONS[5] = {
    {ZEFT_UPLOAD_CREATE, "Create league file", "Create a league file. If possible, create just a patch file."},
    {ZEFT_UPLOAD_CREATE_FULL, "Create league file (force full-size file)",
     "Create a full-size league file. Do not create a patch file."},
    {ZEFT_UPLOAD_OPEN_FOLDER, "Open league file folder",
     "Open the folder which contains the latest league file with your file explorer."},
    {ZEFT_UPLOAD_UPLOAD, "Upload league file",
     "Upload the league file to your web space and publish the new league file status."},
    {ZEFT_UPLOAD_PUBLISH, "Publish league file status", "Let your GMs know that you uploaded a new league file."},
};

const char *const LEAGUE_UPLOAD_FAILED = "Error: Could not upload archive file";

// -1 lies outside the percentages, so the first report of an upload, even 0, counts as a change.
// upload_league_file sets it back before each transfer.
int32_t last_upload_percentage = -1;

}  // namespace

// Handed to the FTP client as its progress callback. The result is true once the user has
// cancelled in the progress dialog, and false while the transfer may go on.
bool upload_progress(int32_t percentage)
{
    // With no progress dialog there is nothing to draw and nobody can have cancelled.
    if (!is_progress_bar_dialog_open())
        return false;
    // Redraws only on a new value: the reports 41, 41, 42 cause two updates. The cancel state
    // below is still asked for on every report.
    if (percentage != last_upload_percentage) {
        last_upload_percentage = percentage;
        set_progress_bar_dialog_position(percentage);
        // A size below 1 means that no size has been set, so the text does without it.
        const std::string text = zeft_league_file_size < 1
                                     ? std::string("Please wait...")
                                     : std::string("Uploading ") + get_byte_size_text(zeft_league_file_size).c_str();
        update_progress_bar_dialog(text.c_str());
    }
    return progress_bar_dialog_cancelled();
}

// Turns line ends into plain "\n" and drops empty lines: "a\r\nb\n\nc" gives "a", "b" and "c". A
// null log gives an empty list.
std::vector<std::string> transfer_log_lines(const char *log)
{
    std::string text = log ? log : "";
    // Removes just the "\r", after which the position is that of the "\n", and the search goes on
    // from there.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        // Without a further line end, find returns npos, the largest size_t, and min turns it into
        // the text's length. The last line is thus kept even if nothing ends it.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

ZEFT_UPLOAD_DIALOG::ZEFT_UPLOAD_DIALOG(intptr_t help_id, intptr_t close_id, WM_CALLBACK callback,
                                       int32_t is_automation, bool save_first)
    : DIALOG_BASE(-1, -1, LEAGUE_UPLOAD_WIDTH, LEAGUE_UPLOAD_HEIGHT, "Upload league file",
                  {"Help", 0, help_id, DIALOG_BUTTON_HELP}, {"Close", 0, close_id, DIALOG_BUTTON_NEGATIVE}, callback),
      automation(is_automation)
{
    // Must be set before setup, which gives up without a database. A failed save is reported, but
    // the dialog is still built.
    database = online_acts::loaded_database();
    if (save_first && database && !database->save_database(false))
        error_msgbox("The league could not be saved.");
    if (!setup())
        error_msgbox("ZEFT_UPLOAD_DIALOG::ZEFT_UPLOAD_DIALOG - unable to setup");
}

ZEFT_UPLOAD_DIALOG::~ZEFT_UPLOAD_DIALOG()
{
    // Ends a connection and a progress dialog that are still open when the dialog is deleted.
    close_upload();
}

bool ZEFT_UPLOAD_DIALOG::setup()
{
    set_usage_id(ZEFT_UPLOAD_DIALOG_ID);
    if (!database)
        return false;
    WM_MANAGER *holder = content();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    int top = 4;
    // Each button takes 20 pixels plus a gap of 4, so the tops are 4, 28, 52, 76 and 100.
    for (int i = 0; i < 5; ++i) {
        buttons[i] = new WM_BUTTON(self, handle_callback, 4, top, 4 + LEAGUE_UPLOAD_BUTTON_WIDTH - 1,
                                   top + LEAGUE_UPLOAD_ROW_HEIGHT - 1, dialog_style("DIALOG_BUTTON"), LEAGUE_UPLOAD_BUTTONS[i].caption,
                                   LEAGUE_UPLOAD_BUTTONS[i].tooltip, LEAGUE_UPLOAD_BUTTONS[i].id);
        // A smaller face than the dialog row's, so the longest caption fits the column.
        buttons[i]->font_x_size = LEAGUE_UPLOAD_BUTTON_FONT_WIDTH;
        buttons[i]->font_y_size = LEAGUE_UPLOAD_BUTTON_FONT_HEIGHT;
        holder->add_child(buttons[i], true);
        top += LEAGUE_UPLOAD_ROW_HEIGHT + 4;
    }
    // Disabled until a league file is known; the refresh_status call at the end of setup enables
    // it if one is found on disk.
    button(ZEFT_UPLOAD_OPEN_FOLDER)->set_enabled(false);
    // Right of the button column: 4 + 260 + 12 = 276. The status is 5 * 24 = 120 high, as tall as
    // the five buttons with their gaps, and the log starts below both at 132.
    const int status_left = 4 + LEAGUE_UPLOAD_BUTTON_WIDTH + 12;
    status_area = new HYPER_TEXT("GRID", std::max(1, holder->width - status_left - 4), LEAGUE_UPLOAD_STATUS_HEIGHT);
    status_area->move_to(status_left, 4);
    holder->add_child(status_area, true);
    const int log_top = 4 + LEAGUE_UPLOAD_STATUS_HEIGHT + 8;
    log = create_grid_with_background(holder, 4, log_top, holder->width - 5, holder->height - 5, LEAGUE_UPLOAD_ROW_HEIGHT, 1,
                                      nullptr, dialog_style("GRID"), dialog_style("TABLE_SCROLLBAR"));
    if (!log)
        return false;
    holder->add_child(log, true);
    log->set_cell_text(0, 0, "", nullptr);
    // Comes last because it writes to the folder button and the status area, which have to exist
    // by then.
    refresh_status();
    return true;
}

// Looks the id up in the table and returns the button at the same index. An id that is not in the
// table gives null, so callers with a fixed id from the table may use the result directly once
// setup has made the buttons.
WM_BUTTON *ZEFT_UPLOAD_DIALOG::button(intptr_t id) const
{
    for (int i = 0; i < 5; ++i)
        if (LEAGUE_UPLOAD_BUTTONS[i].id == id)
            return buttons[i];
    return nullptr;
}

// Returns a copy of the row's text, or an empty string if there is no log or the cell holds no
// text label.
std::string ZEFT_UPLOAD_DIALOG::log_line(int32_t row) const
{
    const auto *label = log ? dynamic_cast<const WM_SCRIPT *>(log->get_cell_object(row, 0)) : nullptr;
    return label ? label->get_text() : "";
}

void ZEFT_UPLOAD_DIALOG::add_log_line(const char *line)
{
    // Null and empty lines use up no row, so callers may pass a text without checking it.
    if (!log || !line || !line[0])
        return;
    // log_row is the next free row, and it moves on with every line written.
    log->set_cell_text(0, log_row++, line, dialog_style("GRID_ENTRY_LEFT"));
    log->scroll_to_bottom();
    log->update_visible_rows();
}

// The engine writes its lines without a style: they take the log's own.
void ZEFT_UPLOAD_DIALOG::take_engine_rows(const ONLINE_LEAGUE_FILE_ENGINE &engine)
{
    // The engine started at log_row and moved its own counter. With log_row 4 and a returned 7,
    // rows 4, 5 and 6 are written again with the style.
    for (int32_t row = log_row; log && row < engine.grid_row; ++row) {
        // The text is copied out first, because the next line sets the very cell it comes from.
        const std::string line = log_line(row);
        log->set_cell_text(0, row, line.c_str(), dialog_style("GRID_ENTRY_LEFT"));
    }
    // The larger value wins, so the counter cannot move back over lines already in the log.
    log_row = std::max(log_row, engine.grid_row);
}

bool ZEFT_UPLOAD_DIALOG::make_league_file(bool force_full, VOND_STRING *out)
{
    ONLINE_LEAGUE_FILE_ENGINE engine;
    engine.message_grid = log;
    engine.grid_row = log_row;
    // Without a database the engine is not started, and the error line below is the result.
    const bool is_built = database && build_online_league_version(&engine, force_full);
    // Done after failures too, and before add_log_line, so that the closing line lands below the
    // engine's rows instead of on top of them.
    take_engine_rows(engine);
    std::string line = "Error creating league file";
    if (is_built) {
        file_folder = engine.version_folder;
        file_name = engine.archive_name;
        file_size = engine.archive_size;
        // Capped before the cast: 3000000000 bytes become 2147483647. A negative number would look
        // like an unset size to upload_progress.
        zeft_league_file_size = int32_t(std::min<uint32_t>(engine.archive_size, INT32_MAX));
        // Enables the folder button and disables both create buttons. refresh_status later touches
        // only the folder button, so it does not bring the other two back.
        for (intptr_t id : {ZEFT_UPLOAD_OPEN_FOLDER, ZEFT_UPLOAD_CREATE, ZEFT_UPLOAD_CREATE_FULL})
            button(id)->set_enabled(id == ZEFT_UPLOAD_OPEN_FOLDER);
        line = std::string("Successfully created league file '") + file_name.c_str() + "', file size = "
               + get_byte_size_text(file_size).c_str() + " (" + std::to_string(file_size) + " bytes)";
    }
    add_log_line(line.c_str());
    if (out)
        out->set(line.c_str());
    return is_built;
}

// The newest local file to the server, the engine's lines in the log.
bool ZEFT_UPLOAD_DIALOG::register_newest_file()
{
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    ONLINE_LEAGUE_FILE_ENGINE engine;
    engine.message_grid = log;
    engine.grid_row = log_row;
    // Without an interface the engine does not run, its row counter stays as it was, and
    // take_engine_rows finds nothing to do.
    const bool is_registered = online && online->register_league_file(&engine);
    take_engine_rows(engine);
    return is_registered;
}

bool ZEFT_UPLOAD_DIALOG::upload_league_file(VOND_STRING *out)
{
    // Takes the text when the caller wants none, so run_upload can write through the pointer
    // without testing it.
    VOND_STRING ignored;
    VOND_STRING *text = out ? out : &ignored;
    text->set("");
    // Opened before the transfer, since upload_progress does nothing while no progress dialog is
    // open.
    open_progress_bar_dialog("Uploading League File", "Please wait...", 100, 1);
    last_upload_percentage = -1;
    // Kept in a member and not in a local variable, so that close_upload can reach it from the
    // destructor as well.
    client = std::make_unique<FTP_CLIENT>();
    client->set_callback_rate_ms(ZEFT_UPLOAD_CALLBACK_RATE_MS);
    client->set_timeout();
    client->upload_progress_callback = upload_progress;
    const bool is_uploaded = run_upload(client.get(), text);
    // Runs whatever the result, so the progress dialog is gone before monitor shows its message
    // box.
    close_upload();
    return is_uploaded;
}

bool ZEFT_UPLOAD_DIALOG::run_upload(FTP_CLIENT *ftp, VOND_STRING *text)
{
    // Points into the loaded world, and is null without a database. The test below checks that
    // first, so no connection is tried then.
    const FTP_SETTINGS *account = database ? &database->world->league_file_upload : nullptr;
    if (!account
        || !ftp->open(account->host.c_str(), account->user_name.c_str(), account->password.c_str(),
                      uint16_t(account->port), get_effective_ftp_mode(database, account->mode),
                      account->use_secure_connection)) {
        text->append("Error, could not connect to FTP server!");
        add_log_line("Error, could not connect to FTP server!");
        return false;
    }
    std::string line;
    bool is_published = false;
    // Each step runs only if the one before it worked: remote folder, local file, transfer,
    // registration. At the first failure the rest is skipped.
    if (!ftp_change_remote_folder(ftp, true, true, account->remote_path)) {
        line = "Error: Could not open export directory on server";
    } else if (file_name.is_empty() || !file_folder.file_exists(file_name.c_str())) {
        line = "Error: Archive file not found";
    } else {
        // The timer covers the transfer alone, not the connection or the registration.
        start_performance_timer("upload_league_file");
        const bool is_put = ftp->put(file_folder, file_name.c_str(), file_name.c_str());
        stop_performance_timer(1, "upload_league_file");
        if (is_put) {
            // Registered only after the file has arrived, so the online record does not announce a
            // file whose upload failed. If the registration fails, line and text stay empty and
            // the engine's rows in the log are the only report.
            is_published = register_newest_file();
            if (is_published)
                line = "Archive file has been uploaded. League file info in online database has been updated.";
        } else {
            add_log_line("Error: Could not upload archive file. The following lines show the FTP log:");
            // The caller gets this short text while the log gets the details. line stays empty, so
            // the block below does not replace it.
            text->set(LEAGUE_UPLOAD_FAILED);
            for (const std::string &logged : transfer_log_lines(ftp->last_transfer_log.c_str()))
                add_log_line(logged.c_str());
        }
    }
    if (!line.empty()) {
        add_log_line(line.c_str());
        text->set(line.c_str());
    }
    refresh_status();
    return is_published;
}

void ZEFT_UPLOAD_DIALOG::close_upload()
{
    close_progress_bar_dialog();
    // A second call finds no client and skips this, so the destructor may call it after a finished
    // upload.
    if (client) {
        client->close();
        client.reset();
    }
}

void ZEFT_UPLOAD_DIALOG::refresh_status()
{
    if (!database)
        return;
    std::string text;
    newest_version = get_league_files_version_folder(database->saved_game_name.c_str());
    WM_BUTTON *folder_button = button(ZEFT_UPLOAD_OPEN_FOLDER);
    bool is_found = false;
    // Walks from the newest version down to 0 and stops at the first one whose archive is on disk.
    // If folder 12 has lost its archive and 11 has one, 11 is used. A negative start means no
    // search at all.
    for (int32_t version = newest_version; version >= 0 && !is_found && database->league_folder; --version) {
        // A fresh copy for each round, because entering the subfolders changes it; the next
        // version has to start from the league folder again.
        FOLDER folder(*database->league_folder);
        VOND_STRING name;
        if (!folder.enter_subfolder(LEAGUE_FILES_FOLDER_NAME, false)
            || !folder.enter_subfolder((std::string(LEAGUE_FILE_VERSION_PREFIX) + std::to_string(version)).c_str(),
                                       false)
            || !database->get_league_archive_name(&name, version) || !folder.file_exists(name.c_str()))
            continue;
        is_found = true;
        // From here on this is the file that opens in the explorer and that run_upload sends.
        file_folder = folder;
        file_name = name;
        text += "The youngest local league file found has the version #" + std::to_string(version) + "\n";
        if (folder_button) {
            folder_button->set_caption(("Open league file folder #" + std::to_string(version)).c_str());
            folder_button->set_enabled(true);
        }
    }
    // file_folder and file_name keep their former values here, which is why run_upload checks
    // again that the file exists.
    if (!is_found) {
        text += "No local league file found.\n";
        if (folder_button) {
            folder_button->set_caption("Open league file folder");
            folder_button->set_enabled(false);
        }
    }
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    if (online && online->list_world_files()) {
        // Entry 0 is taken as the newest record. An empty list or a version below 1 counts as no
        // record.
        const ONLINE_WORLD_FILE *newest = online->world_files.get(0);
        if (newest && newest->version >= 1) {
            text += "Current league file version in online database is #" + std::to_string(newest->version) + "\n";
            text += std::string("Created by ") + newest->screenname.c_str() + " on "
                    + get_date_text(DATE_STYLE_STATUS, newest->filecreated).c_str() + "\n";
            text += std::string("The game date in the league file is ")
                    + get_date_text(DATE_STYLE_STATUS, newest->gamedate).c_str() + "\n";
            text += std::string("The current local game date is ")
                    + get_date_text(DATE_STYLE_STATUS, database->world->current_date).c_str() + "\n";
        } else {
            text += "No league file record found in online database.";
        }
        text += "\n";
    } else {
        text += "Could not read league file data from online database";
    }
    // Kept even when there is no status area to show it in.
    status_shown = text;
    if (status_area)
        status_area->set_text(text.c_str());
}

int ZEFT_UPLOAD_DIALOG::monitor()
{
    if (visible && get_top_visible_dialog() == this && last_key == VK_F1) {
        // Uses up the key press, so that one F1 opens the help page once.
        last_key = -1;
        open_help_page(this, 1, ZEFT_UPLOAD_DIALOG_ID);
        return PMC_NOTHING;
    }
    if (upload_requested) {
        // Cleared before the work starts, so one click gives one upload even if monitor is entered
        // again while it runs.
        upload_requested = false;
        VOND_STRING text;
        const bool is_uploaded = upload_league_file(&text);
        // A success is good news, not an error.
        if (is_uploaded)
            msgbox("Upload league file", text.c_str(), MSGBOX_OK);
        else if (!text.is_empty())
            error_msgbox(text.c_str());
        // Asks for a rebuilt page after success and failure alike, since the log and the status
        // have changed in both cases.
        return PMC_REBUILD_PAGE;
    }
    return DIALOG_BASE::monitor();
}

// Receives the events of the five column buttons. The dialog's address comes in as a number and is
// checked before it is used as an object.
int ZEFT_UPLOAD_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id)
{
    if (!check_callback_arguments("ZEFT_UPLOAD_DIALOG", source, reinterpret_cast<const void *>(dialog),
                                  "invalid dialog ptr1"))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<ZEFT_UPLOAD_DIALOG *>(dialog);
    if (is_help_topic_code(id)) {
        show_help_page(int32_t(id));
        return PMC_NOTHING;
    }
    switch (id) {
    case ZEFT_UPLOAD_CREATE_FULL:
    case ZEFT_UPLOAD_CREATE:
        // Both create buttons share this path, and only the id tells whether a full-size file is
        // forced. The result text is not needed, as it is already in the log.
        self->make_league_file(id == ZEFT_UPLOAD_CREATE_FULL, nullptr);
        self->refresh_status();
        return PMC_REBUILD_PAGE;
    case ZEFT_UPLOAD_OPEN_FOLDER: shell_open_file(self->file_folder); return PMC_NOTHING;
    // Only notes the wish. The callback returns at once, and monitor does the long transfer on its
    // next pass.
    case ZEFT_UPLOAD_UPLOAD: self->upload_requested = true; return PMC_NOTHING;
    case ZEFT_UPLOAD_PUBLISH:
        // The result is not used: the engine's rows in the log and the refreshed status show how
        // it went.
        self->register_newest_file();
        self->refresh_status();
        return PMC_REBUILD_PAGE;
    default: return PMC_NOTHING;
    }
}
