// zeft_upload_dialog.h - ZEFT_UPLOAD_DIALOG, where the commissioner of an
// online league publishes a new league file: build it (a patch when
// possible), upload it by FTP with the league file upload account, and
// register it with the league server (act 122); with the state of the
// newest local file and of the registered one, and a log of every step.
// The automation tool drives make_league_file and upload_league_file
// without showing the dialog and reads their result texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/vond_string.h"
#include "ui/game/dialog_base.h"

class DATABASE;
class FTP_CLIENT;
class HYPER_TEXT;
class ONLINE_LEAGUE_FILE_ENGINE;
class WM_GRID;

constexpr int32_t ZEFT_UPLOAD_DIALOG_ID = 1040;
constexpr intptr_t ZEFT_UPLOAD_CREATE_FULL = 100, ZEFT_UPLOAD_CREATE = 101, ZEFT_UPLOAD_OPEN_FOLDER = 102,
                   ZEFT_UPLOAD_UPLOAD = 103, ZEFT_UPLOAD_PUBLISH = 104;
constexpr int32_t ZEFT_UPLOAD_CALLBACK_RATE_MS = 250;

// The size of the league file made last, for the upload's progress text.
extern int32_t zeft_league_file_size;
// The upload client's progress: the bar and its text; true cancels.
bool upload_progress(int32_t percentage);
// A transfer log's lines ("\r\n" or "\n" ends), empty ones dropped.
std::vector<std::string> transfer_log_lines(const char *log);

class ZEFT_UPLOAD_DIALOG : public DIALOG_BASE {
public:
    // "Help" and "Close" call callback with their ids. save_first saves the
    // league before anything is read.
    ZEFT_UPLOAD_DIALOG(intptr_t help_id, intptr_t close_id, WM_CALLBACK callback, int32_t automation,
                       bool save_first);
    ~ZEFT_UPLOAD_DIALOG() override;

    bool setup();
    // out may be null; each gets the line the log shows last.
    bool make_league_file(bool force_full, VOND_STRING *out);
    bool upload_league_file(VOND_STRING *out);
    void close_upload();
    void refresh_status();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id);

    WM_BUTTON *button(intptr_t id) const;   // 100..104
    HYPER_TEXT *status_text() const { return status_area; }
    const std::string &status() const { return status_shown; }
    WM_GRID *log_grid() const { return log; }
    int32_t next_log_row() const { return log_row; }
    // The log's rows 1.. as shown.
    std::string log_line(int32_t row) const;
    const VOND_STRING &league_file_name() const { return file_name; }
    const FOLDER &league_file_folder() const { return file_folder; }
    int32_t newest_local_version() const { return newest_version; }
    // Made by the commissioner's automation tool, never shown.
    bool is_automation() const { return automation != 0; }

private:
    void add_log_line(const char *line);
    void take_engine_rows(const ONLINE_LEAGUE_FILE_ENGINE &engine);
    bool register_newest_file();
    bool run_upload(FTP_CLIENT *client, VOND_STRING *out);

    DATABASE *database = nullptr;
    FOLDER file_folder;
    VOND_STRING file_name;
    uint32_t file_size = 0;
    int32_t newest_version = -1;
    int32_t automation = 0;
    bool upload_requested = false;
    std::unique_ptr<FTP_CLIENT> client;
    int32_t log_row = 1;
    WM_BUTTON *buttons[5] = {};   // children of the content area
    HYPER_TEXT *status_area = nullptr;
    WM_GRID *log = nullptr;
    std::string status_shown;
};
