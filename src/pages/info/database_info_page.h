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
};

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
    bool write_to_page_link(DATA_DEVICE *device) const;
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

private:
    void ask(const char *title, const char *text, const DIALOG_BUTTON_SPEC *specs, int count);
    void refresh_play_time_line();
};

WM_PAGE_BASE *make_database_info_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_database_info_page();
