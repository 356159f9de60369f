// ftp_upload_dialog.h - FTP_UPLOAD_DIALOG ("Create Reports & FTP Upload"):
// its selection page chooses what the report set writes for each league
// and starts the report creation; its upload page sends the written files
// to the league's web space (file by file, as an archive unpacked by hand,
// or as a PHP/MySQL report site), copies them into a local folder and
// keeps the date of the last upload. Mode 3 is the Automator's run, never
// shown.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "online/reports/report_transfer.h"
#include "platform/vond_string.h"
#include "ui/game/dialog_base.h"
#include "utilities/calendar_date.h"

class REPORTS_SET;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;
struct REPORTS_SET_ITEM;

constexpr int32_t FTP_UPLOAD_DIALOG_ID = 1010;
constexpr int32_t FTP_UPLOAD_CHOOSER_HELP_ID = 1026;
constexpr int32_t FTP_UPLOAD_MODE_INTERACTIVE = 0, FTP_UPLOAD_MODE_SETTINGS = 1, FTP_UPLOAD_MODE_ALMANAC = 2,
                  FTP_UPLOAD_MODE_UNATTENDED = 3;
constexpr uint16_t FTP_UPLOAD_MAX_DAYS = 5000;
constexpr const char *UPLOAD_DATE_FILE_NAME = "last_date_report_files_uploaded.dat";

// The openers' button codes.
constexpr intptr_t FTP_UPLOAD_CLOSE = 541, FTP_UPLOAD_PAGE = 542, FTP_UPLOAD_SETTINGS_SAVE = 277,
                   FTP_UPLOAD_SETTINGS_CANCEL = 278, FTP_UPLOAD_ALMANAC_SAVE = 544, FTP_UPLOAD_ALMANAC_CANCEL = 545;

// The codes of the dialog's controls and sub-dialogs.
enum FTP_UPLOAD_CODE : intptr_t {
    FTP_UPLOAD_CANCEL_UPLOAD = -5,
    FTP_UPLOAD_DAYS = 5,
    FTP_UPLOAD_TOGGLE_LEVEL = 7,
    FTP_UPLOAD_FILES = 9,
    FTP_UPLOAD_SELECT_FOLDER = 10,
    FTP_UPLOAD_COPY_FILES = 11,
    FTP_UPLOAD_COPY_IMAGES = 12,
    FTP_UPLOAD_UPDATE_PICTURES = 13,
    FTP_UPLOAD_CREATE_ARCHIVE = 14,
    FTP_UPLOAD_UPLOAD_ARCHIVE = 15,
    FTP_UPLOAD_SELECT_REPORTS = 16,
    FTP_UPLOAD_CREATE_REPORTS = 17,
    FTP_UPLOAD_CHOOSER_OK = 18,
    FTP_UPLOAD_CHOOSER_CANCEL = 19,
    FTP_UPLOAD_METHOD_LIST = 20,
    FTP_UPLOAD_CHOOSER_HELP = 21,
    FTP_UPLOAD_LOG_DATE = 22,
    FTP_UPLOAD_RESET_DATE = 23,
    FTP_UPLOAD_CREATE_PHP_ARCHIVE = 24,
    FTP_UPLOAD_UPLOAD_MYSQL = 25,
    FTP_UPLOAD_ALL_FIRST = 200,        // + column - 1
    FTP_UPLOAD_NONE_FIRST = 400,
    FTP_UPLOAD_LEAGUE_BOX_FIRST = 600,   // + 100 x entry + column
};

// The day count of the days field: a decimal number from 0 to 5000, else 0.
uint16_t parse_report_day_count(const char *text);

class FTP_UPLOAD_DIALOG : public DIALOG_BASE {
public:
    FTP_UPLOAD_DIALOG(WM_CALLBACK owner_callback, intptr_t close_code, const char *title, const char *set_name,
                      const char *page_caption, intptr_t page_data, intptr_t page_code, const char *close_caption,
                      intptr_t close_data, int32_t mode, bool show_method_list);
    ~FTP_UPLOAD_DIALOG() override;

    bool setup();
    void load_settings();
    void save_settings();
    void toggle_page();
    bool create_reports();
    void set_days(uint16_t count);
    const char *get_report_level_text() const;
    void toggle_report_level();
    void set_copy_folder(const char *path);
    VOND_STRING get_copy_folder_text() const;
    static void log_upload_date(FTP_UPLOAD_DIALOG *dialog, bool delete_file);
    CALENDAR_DATE load_upload_date() const;
    void add_log_line(const char *text);
    // The Automator's run: the reports, then the set's upload method.
    bool run_unattended();

    // The transfers (report_transfer.h).
    bool start_upload() { return transfer.start_upload(); }
    bool upload_next_file() { return transfer.upload_next_file(); }
    bool start_archive_upload(bool mysql) { return transfer.start_archive_upload(mysql); }
    bool start_mysql_archive_upload() { return transfer.start_mysql_archive_upload(); }
    bool upload_archive() { return transfer.upload_archive(); }
    bool stop_upload() { return transfer.stop_upload(); }
    void close_connection() { transfer.close_connection(); }
    bool create_archive() { return transfer.create_archive(); }
    bool create_php_archive() { return transfer.create_php_archive(); }
    bool copy_files_now() { return transfer.copy_files_now(); }
    const VOND_STRING &get_last_error() const { return transfer.get_last_error(); }

    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t code);

    int32_t mode = FTP_UPLOAD_MODE_INTERACTIVE;
    bool show_method_list = false;
    VOND_STRING set_name;
    std::unique_ptr<REPORTS_SET> report_set;
    std::vector<REPORTS_SET_ITEM *> league_entries;   // the set's
    int16_t page = 0;
    bool rebuild_requested = false;
    uint8_t report_level = 1;
    uint8_t copy_images = 1;
    uint8_t update_pictures = 0;
    int32_t upload_method = 0;
    uint16_t day_count = 7;
    CALENDAR_DATE reference_date;
    CALENDAR_DATE cutoff_date;
    bool reports_created = false;
    REPORT_TRANSFER transfer;
    DIALOG_BASE *folder_chooser = nullptr;   // open sub-dialogs, null when closed
    DIALOG_BASE *profile_editor = nullptr;

    // What tests look at.
    WM_GRID *leagues() const { return leagues_grid; }
    WM_TEXT_EDIT *days_field() const { return days_edit; }
    WM_LIST_BOX *method_list() const { return method_box; }
    WM_SCREEN_OBJECT *control_of(intptr_t code) const;
    WM_BUTTON *button_of(intptr_t code) const;
    WM_SCRIPT *status() const { return status_label; }
    WM_SCRIPT *copy_folder_shown() const { return copy_folder_label; }

private:
    struct PAGE_ROWS;
    void clear_controls();
    void build_selection_page();
    void build_leagues_grid(int top, int bottom);
    void build_upload_page();
    void add_method_block(PAGE_ROWS &rows, int32_t method, bool is_main);
    WM_BUTTON *add_row(PAGE_ROWS &rows, const char *description, const char *caption, intptr_t code);
    void enable_dialog_buttons();
    void set_column(int column, bool checked);
    int handle_code(intptr_t code, WM_SCREEN_OBJECT *source);
    void open_folder_chooser();
    void open_profile_editor();
    void open_unpack_script();

    WM_SCREEN_OBJECT *header = nullptr;   // children of the content
    WM_GRID *outer_grid = nullptr;
    WM_GRID *leagues_grid = nullptr;
    WM_TEXT_EDIT *days_edit = nullptr;   // cells of the grids
    WM_CHECK_BOX *copy_images_box = nullptr;
    WM_CHECK_BOX *update_pictures_box = nullptr;
    WM_LIST_BOX *method_box = nullptr;
    WM_SCRIPT *report_level_label = nullptr;
    WM_SCRIPT *copy_folder_label = nullptr;
    WM_SCRIPT *one_by_one_label = nullptr;
    WM_SCRIPT *status_label = nullptr;
    std::vector<std::pair<intptr_t, WM_SCREEN_OBJECT *>> controls;   // cells, by code
};

// The open report upload dialog of the openers, null when none is open.
extern FTP_UPLOAD_DIALOG *open_ftp_upload_dialog;
// What the openers do with the dialog's own buttons: the page button flips
// the page; "Close" stops a transfer; "Save settings" saves. The page
// manager code (4 closes the dialog).
int route_ftp_upload_dialog_button(FTP_UPLOAD_DIALOG *dialog, intptr_t code);
