// database_info_page.h - DATABASE_INFO_PAGE, facts about the loaded game
// (record counts, its folder, the per-league files that override the
// global ones, picture figures, the play time) and its "Tools" menu of
// maintenance functions. Every game falls back to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vond_string.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class DATA_DEVICE;
class DATABASE;
class PAGE_LINK;
class PANEL_FRAME;
class WM_MENU;
class WM_SCRIPT;
struct DIALOG_BUTTON_SPEC;

// The Tools commands of the general functions and their boxes' answers.
enum DATABASE_INFO_COMMAND : int32_t {
    DI_ANSWER_CLOSE = 20,
    DI_IMPORT_STORYLINES = 22,
    DI_STORYLINES_SELECT = 23,
    DI_STORYLINES_CANCEL = 24,
    DI_STORYLINES_HELP = 25,
    DI_PURGE_OK = 31,
    DI_PURGE_CANCEL = 32,
    DI_PURGE = 33,
    DI_REORGANIZE_IMAGES = 34,
    DI_REORGANIZE_OK = 35,
    DI_REORGANIZE_CANCEL = 36,
    DI_REPLACE_NAMES = 37,
    DI_REPLACE_NAMES_OK = 38,
    DI_REPLACE_NAMES_CANCEL = 39,
    DI_RELOAD_WORLD = 40,
    DI_RELOAD_WORLD_OK = 41,
    DI_RELOAD_ADD_MISSING = 42,
    DI_RELOAD_UPDATE_ONLY = 43,
    DI_RELOAD_CANCEL = 44,
    DI_OPEN_IMPORT_EXPORT = 63,
    // The dumps: the three file dumps, their password prompts' OK (the
    // command + 3), and the direct MySQL export's steps.
    DI_DUMP_ACCESS = 45,
    DI_DUMP_MYSQL = 46,
    DI_DUMP_CSV = 47,
    DI_DUMP_ACCESS_PASSWORD_OK = 48,
    DI_DUMP_MYSQL_PASSWORD_OK = 49,
    DI_DUMP_CSV_PASSWORD_OK = 50,
    // The dump profiles' editor: its three entries, their password
    // prompts' OK (the command + 1); the editor answers with its own Save
    // and Cancel codes.
    DI_CONFIGURE_ACCESS = 51,
    DI_CONFIGURE_ACCESS_PASSWORD_OK = 52,
    DI_CONFIGURE_MYSQL = 53,
    DI_CONFIGURE_MYSQL_PASSWORD_OK = 54,
    DI_CONFIGURE_CSV = 55,
    DI_CONFIGURE_CSV_PASSWORD_OK = 56,
    DI_PASSWORD_CANCEL = 57,
    DI_MYSQL_EXPORT = 58,
    DI_MYSQL_PASSWORD_OK = 59,
    DI_MYSQL_SETTINGS_HELP = 60,
    DI_MYSQL_SETTINGS_OK = 61,
    DI_MYSQL_SETTINGS_CANCEL = 62,
    // The developer tools' commands.
    DI_DEV_CONVERT_DB = 5,
    DI_DEV_EXPORT_ROSTER_EDITOR = 6,
    DI_DEV_IMPORT_ROSTER_EDITOR = 7,
    DI_DEV_IMPORT_OK = 8,
    DI_DEV_IMPORT_CANCEL = 9,
    DI_DEV_MODEL_LEAGUE_SCRIPT = 10,
    DI_DEV_HISTORICAL_SCRIPTS = 11,
    DI_DEV_BUILD_MANUAL = 12,
    DI_DEV_STORYLINES_COMPLETE = 13,
    DI_DEV_STORYLINES_START = 14,
    DI_DEV_STORYLINES_PROCEED = 15,
    DI_DEV_STORYLINES_LIST = 16,
    DI_DEV_DEFAULT_MODIFIERS = 17,
    DI_DEV_IMPORT_PROJECTIONS = 18,
    DI_DEV_STORYLINES_OPEN_LIST = 26,
    DI_DEV_EXPORT_IKVRN = 28,
    DI_DEV_CONVERT_LINEUPS = 29,
    DI_DEV_CONVERT_TRANSACTIONS = 30,
    DI_DEV_IMPORT_MINOR_STATS = 64,
    DI_DEV_CONVERT_REDUCED_DB = 65,
};

// The direct MySQL export's settings dialog and its note.
constexpr const char *MYSQL_SETTINGS_TITLE = "Enter MySQL database info";
constexpr const char *MYSQL_SETTINGS_NOTE =
    "This feature will write the game data directly into a MySQL database. Please understand that we cannot give "
    "support on problems that you may have with your server or your database. Use this feature on your own risk! "
    "Depending on the settings you made in 'Configure SQL dump for MySQL', this feature will overwrite existing "
    "tables that have the same names as game data tables. If an SQL command fails, KVRN will write it to the log "
    "file if debug mode is enabled (see Preferences dialog, Troubleshooting tab).";

// The box after a dump: title and text. connected and the two counts only
// matter for the direct export.
struct DUMP_RESULT_BOX {
    std::string title, text;
};
DUMP_RESULT_BOX dump_result_box(bool direct, bool connected, int32_t successful, int32_t failed);

// The usage figures the play-time line reads.
struct PLAY_TIME_FIGURES {
    std::string first_start_text;   // the first start's date as text
    int32_t starts = 0;
    int32_t seconds = 0;
    int32_t minutes = 0;
    bool is_paused = false;
};
// Null until the usage counters exist: the line stays empty.
extern bool (*play_time_figures_source)(PLAY_TIME_FIGURES *figures);

// "Since <date>, you started this game <n> times and played [H hours, ][M
// minutes, ]S seconds", with the pause note while paused.
std::string play_time_text(const PLAY_TIME_FIGURES &figures);

// The rows of the information grid: left and right column texts, in order.
struct DATABASE_INFO_ROWS {
    std::vector<std::string> left, right, full_width;
};
DATABASE_INFO_ROWS database_info_rows(const DATABASE *database, bool with_picture_rows);

// Whether the Tools menu (and its commands) are offered: a loaded game, and
// online league mode off or commissioner rights.
bool database_tools_allowed(const DATABASE *database);

// Command 31: the purge for the typed word ("purge" in any case); -1 when
// records were removed (the program ends after the message), else 4.
int run_purge_command(const char *typed_word);

// The box after a world reload ("Yes" adds missing nations, states and
// cities; "No" only updates).
std::string reload_result_text(bool is_done, bool added_missing);

class DATABASE_INFO_PAGE : public PAGE_BASE {
public:
    explicit DATABASE_INFO_PAGE(PAGE_MANAGER *manager);
    DATABASE_INFO_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~DATABASE_INFO_PAGE() override;

    void reset_mysql_state();
    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra);
    int monitor() override;

    int32_t user_id = -1;
    WM_MENU *tools_menu = nullptr;
    WM_SCRIPT *play_time_line = nullptr;
    uint8_t mysql_settings_ready = 0, mysql_export_requested = 0, mysql_dialog_pending = 0,
            mysql_export_pending = 0;
    VOND_STRING mysql_host, mysql_port, mysql_database, mysql_user, mysql_pwd;
    std::string shown_play_time;

    // The dump commands (database_dump_commands.cpp): the page manager code,
    // or -1 for a command that is none of theirs.
    int handle_dump_command(int32_t command);
    // The developer tools' commands (database_developer_tools.cpp), as above.
    int handle_developer_command(int32_t command);
    // One dump of the command's profile and kind; 58 only with its settings.
    void run_dump(int32_t command);
    // The direct export's step of this frame (monitor).
    void step_mysql_export();

private:
    void ask(const char *title, const char *text, const DIALOG_BUTTON_SPEC *specs, int count);
    void ask_commissioner_password(int32_t ok_command);
    void open_dump_profile(int32_t command);
    bool typed_password_passes(const char *wrong_text);
    void open_mysql_settings();
    void take_mysql_settings();
    void refresh_play_time_line();
};

WM_PAGE_BASE *make_database_info_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_database_info_page();
