// league_files_upload_dialog.h - LEAGUE_FILES_UPLOAD_DIALOG, the
// commissioner's publishing of an online league: which files go into the
// league archive, the list and the archive made from them, the upload to
// the league's web space over FTP, and the archive's time stamp as the
// league file's export time. The choices persist per league in
// "dialog_league_files_upload.cfg".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "online/league_files/league_web_space.h"
#include "ui/game/dialog_base.h"
#include "utilities/calendar_date.h"

class FTP_CLIENT;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t LEAGUE_FILES_UPLOAD_DIALOG_ID = 1014;
constexpr int32_t LEAGUE_FILES_FTP_HELP_TOPIC = 30000006;

// Modes: 0 interactive, 1 settings only, 2 unattended (the Automator).
constexpr int32_t LEAGUE_FILES_INTERACTIVE = 0, LEAGUE_FILES_SETTINGS = 1, LEAGUE_FILES_UNATTENDED = 2;

enum LEAGUE_FILES_CODE : intptr_t {
    LEAGUE_FILES_CANCEL = -7,          // mode 1's "Cancel": closes
    LEAGUE_FILES_SAVE_SETTINGS = -6,   // mode 1's "Save settings": saves and closes
    LEAGUE_FILES_CLOSE = -5,           // "Close": stops the upload and closes
    LEAGUE_FILES_CREATE = -4,          // "Create Files"
    LEAGUE_FILES_BOX_SCORE_DAYS = 5,
    LEAGUE_FILES_GAME_LOG_DAYS = 6,
    LEAGUE_FILES_MESSAGE_DAYS = 7,
    LEAGUE_FILES_CREATE_ARCHIVE = 9,
    LEAGUE_FILES_UPLOAD = 10,
    LEAGUE_FILES_DESTINATION = 11,
    LEAGUE_FILES_NAMES = 12,
    LEAGUE_FILES_RETIRED = 13,
    LEAGUE_FILES_IMAGES = 14,
    LEAGUE_FILES_OPEN_FOLDER = 15,
    LEAGUE_FILES_LOG_DATE = 16,
    LEAGUE_FILES_REPLAY_DAYS = 17,
    LEAGUE_FILES_ALL = 20,    // 20..22: a column's boxes checked
    LEAGUE_FILES_NONE = 40,   // 40..42: unchecked
};

class LEAGUE_FILES_UPLOAD_DIALOG : public DIALOG_BASE {
public:
    // The two buttons carry the opener's captions, values and callback
    // (handle_callback routes the LEAGUE_FILES_CODE values itself).
    LEAGUE_FILES_UPLOAD_DIALOG(intptr_t owner_data, WM_CALLBACK owner_callback, const char *title,
                               const char *first_caption, intptr_t first_value, const char *second_caption,
                               intptr_t second_value, int32_t mode);
    ~LEAGUE_FILES_UPLOAD_DIALOG() override;

    bool setup();
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t code);
    int monitor() override;

    bool create_files_step();
    bool create_archive_step();
    bool start_upload();
    bool finish_upload();
    bool stop_upload();
    void set_destination_folder(const char *text);
    void set_status_text(const char *text);
    void save_settings();
    bool log_date_league_file_uploaded();
    bool upload_progress(int32_t percent);

    // The four day filters, each with its edit: stored count and cut-off
    // date from the dialog's game date; refresh writes the count back.
    void set_box_score_days(int16_t days, bool refresh);
    void set_game_log_days(int16_t days, bool refresh);
    void set_message_days(int16_t days, bool refresh);
    void set_replay_days(int16_t days, bool refresh);

    // What tests and screenshots look at.
    const LEAGUE_FILES_UPLOAD_CHOICES &choices() const { return chosen; }
    WM_GRID *options_grid() const { return options; }
    WM_GRID *leagues_grid() const { return leagues; }
    WM_GRID *archive_grid() const { return archive; }
    WM_BUTTON *archive_button() const { return create_archive_button; }
    WM_BUTTON *upload_button() const { return upload_archive_button; }
    const char *status_text() const;
    int32_t upload_step() const { return step_counter; }
    bool has_ftp_client() const { return client != nullptr; }
    bool has_saved_league() const { return is_league_saved; }

private:
    struct DAY_FILTER {
        LEAGUE_FILES_DAY_LIMIT *limit = nullptr;
        WM_TEXT_EDIT *edit = nullptr;
    };
    void set_days(DAY_FILTER *filter, int16_t days, bool refresh);
    void build_options();
    void build_leagues();
    void build_archive_rows();
    void read_settings();
    void set_column(int column, bool checked);
    WM_CHECK_BOX *make_box(bool checked, intptr_t code);
    WM_TEXT_EDIT *make_edit(const char *text, int length, intptr_t code, bool notify);
    int handle_code(WM_SCREEN_OBJECT *source, intptr_t code);
    void update_files_count();
    void fail_upload();

    int32_t mode;
    CALENDAR_DATE game_date;
    LEAGUE_FILES_UPLOAD_CHOICES chosen;
    DAY_FILTER box_scores, game_logs, messages, replays;
    std::unique_ptr<FTP_CLIENT> client;
    int32_t step_counter = 0;
    bool is_league_saved = false;
    int64_t archive_size = 0;
    int32_t last_percent = 0, current_percent = 0;
    // Cells of the grids, which are children of the content area.
    WM_GRID *options = nullptr, *leagues = nullptr, *archive = nullptr;
    WM_CHECK_BOX *names_box = nullptr, *retired_box = nullptr, *images_box = nullptr;
    WM_TEXT_EDIT *destination_edit = nullptr;
    WM_BUTTON *create_archive_button = nullptr, *upload_archive_button = nullptr;
    WM_SCRIPT *files_label = nullptr, *status_line = nullptr;
};
