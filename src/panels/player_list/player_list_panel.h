// player_list_panel.h - PLAYER_LIST_PANEL, the one player table of the
// game: a page hands it a list of players and a list kind, and it shows
// them in a sortable TABLE with the kind's saved views and filters, the
// quick filters of PLAYER_LIST_SETTINGS and a cell per shown column.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "panels/player_list/player_list_settings.h"
#include "ui/toolkit/screen_object.h"

class CALENDAR_DATE;
class DATA_DEVICE;
class PANEL_FRAME;
class PLAYER;
class TABLE;
class TABLE_FILTER;
class TABLE_FILTER_CONDITION;
class WM_CHECK_BOX;
class WM_MENU;
class WM_STYLE_SET;

// List kinds.
constexpr uint8_t PLAYER_LIST_ALL_PLAYERS = 1;
constexpr uint8_t PLAYER_LIST_TEAM_PLAYERS = 3;
constexpr uint8_t PLAYER_LIST_SEARCH = 4;
constexpr uint8_t PLAYER_LIST_SEARCH_2 = 5;
constexpr uint8_t PLAYER_LIST_LEAGUE_STATS = 6;
constexpr uint8_t PLAYER_LIST_DRAFT_LIST = 7;
constexpr uint8_t PLAYER_LIST_DRAFT_POOL = 8;
constexpr uint8_t PLAYER_LIST_TEAM_CONTRACTS = 9;
constexpr uint8_t PLAYER_LIST_RETIRED = 10;
constexpr uint8_t PLAYER_LIST_FREE_AGENTS = 11;
constexpr uint8_t PLAYER_LIST_MINOR_LEAGUES = 12;

// The table, views and filters files of a list kind; null names for a kind
// that makes no table.
struct PLAYER_LIST_KIND {
    const char *table_name = nullptr;
    const char *views_key = nullptr;
    const char *filters_key = nullptr;
};
PLAYER_LIST_KIND get_player_list_kind(int list_kind);

// Above these counts a list refreshes under the progress dialog.
constexpr int32_t PLAYER_LIST_PROGRESS_LIMIT = 5000;
constexpr int32_t PLAYER_LIST_SCOUTING_PROGRESS_LIMIT = 2000;
// Above these a list gets a page selector: always, and with the
// preference "Page selectors".
constexpr int32_t PLAYER_LIST_PAGED_LIMIT = 1000;
constexpr int32_t PLAYER_LIST_PAGED_LIMIT_WITH_SELECTORS = 200;
constexpr int16_t PLAYER_LIST_ROW_HEIGHT = 20;

class PLAYER_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    // Inclusive corners in the parent. The players are copied. Stat set
    // slot 0 or 1 to 4: the remembered view the panel restores and saves.
    PLAYER_LIST_PANEL(int left, int top, int right, int bottom, uint8_t list_kind,
                      const PTRARRAY &players, int32_t caller_value, PANEL_FRAME *frame,
                      bool no_double_split, int32_t stat_set_slot);
    ~PLAYER_LIST_PANEL() override;

    // The panel keeps the size it was built with.
    void resize(int, int, bool) override {}

    // Rebuilds the listed players from the source players.
    void filter_players(const TABLE_FILTER &filter);
    // Fills the table's rows first to last (indexes of the listed players).
    void create_player_list(TABLE *list_table, int32_t first, int32_t last);
    void populate_player_stats();
    void refresh_scouted_ratings();

    bool ratings_are_displayed();
    bool stats_are_displayed();
    bool pitching_stats_are_displayed();
    bool tag_column_is_displayed();

    // The lower title of the last fill.
    const std::string &get_title_line() const { return title_line; }

    // The "Report" menu in the frame's holder row; none inside the live game
    // screen.
    void create_additional_holder_area_menus();
    // The quick filters in the table's title bar, rebuilt after every fill:
    // Show (draft pool), Position, and by the view Scope, Split, Double
    // Split and Scouting.
    void create_filter_menus();
    void update_menu_captions();

    // The table's events: 1 fills the rows and rebuilds the quick filters,
    // 2 opens the filter dialog, 3 rebuilds.
    static int table_callback(TABLE *table, int32_t event, int32_t first, int32_t last,
                              void *panel, DATA_DEVICE *file, WM_MENU *menu);
    // The panel's clicks (player links, tag boxes, the menus, the filter
    // dialog's buttons); a page-manager code.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t panel, intptr_t extra);
    void customize_filter();

    TABLE *table = nullptr;
    uint8_t list_kind = 0;
    int32_t caller_value = 0;
    PANEL_FRAME *panel_frame = nullptr;
    uint8_t keep_order = 0;
    uint8_t tag_all = 0;
    int32_t stat_set_slot = 0;
    WM_CHECK_BOX *tag_all_check_box = nullptr;
    uint8_t needs_stats = 1;
    uint8_t stats_shown = 0;
    uint8_t ratings_shown = 0;
    uint8_t no_double_split = 0;
    WM_MENU *position_menu = nullptr;
    WM_MENU *scope_menu = nullptr;
    WM_MENU *split_menu = nullptr;
    WM_MENU *double_split_menu = nullptr;
    WM_MENU *scouting_menu = nullptr;
    WM_MENU *show_menu = nullptr;
    WM_MENU *report_menu = nullptr;
    WM_SCREEN_OBJECT *filter_dialog = nullptr;
    // The progress steps of the last refresh; 0 when it ran without the dialog.
    int32_t progress_steps = 0;

private:
    void refresh_players();
    int handle_command(WM_SCREEN_OBJECT *source, intptr_t command);
    void quick_filter_changed();
    void switch_view_for_position(int32_t old_filter, int32_t new_filter);
    int open_player(WM_SCREEN_OBJECT *source, int32_t player_id);
    int run_report(bool open_in_browser);
    int place_menu(WM_MENU *menu, int left, int top);
    bool condition_met(const PLAYER &player, const TABLE_FILTER_CONDITION &condition,
                       int32_t index);
    void report_once(int32_t condition_index, const char *message);
    bool view_holds(bool (*wanted)(int id), const char *message);
    std::string build_title_parts();
    WM_SCREEN_OBJECT *create_cell(const PLAYER &player, int id, bool highlighted,
                                  const WM_STYLE_SET *name_style, bool *no_cell);

    std::set<std::pair<int32_t, std::string>> reported;
    std::string title_line;
};

// Graded cell styles: a grade 1 to 5 gives VERY_LOW to VERY_HIGH, anything
// else NO_VALUE, plain or highlighted.
WM_STYLE_SET *get_potential_rating_cell_style(int32_t value, bool highlighted);
WM_STYLE_SET *get_other_rating_cell_style(int32_t value, bool highlighted);
WM_STYLE_SET *get_graded_cell_style(int32_t grade, bool highlighted);
// The style of a name cell: game used red, suspended very high, day to day
// orange, injured red, in the lineup green, tired or exhausted yellow, else
// the button style.
WM_STYLE_SET *get_player_name_style(const PLAYER &player, bool highlighted);
// Up to 30 very low, 45 low, 60 medium, 75 high, above very high.
WM_STYLE_SET *get_20_80_cell_style(int32_t value, bool highlighted);

enum class RATING_SCALE : int32_t;
// The world scale a rating column shows on (NONE for other columns), and
// the player's rating of that column before its scale.
RATING_SCALE player_rating_column_scale(int id);
bool get_player_rating_column(const PLAYER &player, int id, int32_t *rating);

// A player's age in whole years on a date; 0 when either date is not
// wholly set or the result is negative.
int16_t player_age_on(const CALENDAR_DATE &birth, const CALENDAR_DATE &today);
// The position filter's caption in the Position menu.
const char *get_position_filter_caption(int32_t position_filter);
// The Show menu's text of a show filter: "All Players", "College Players",
// "High-School Players", else empty.
const char *get_show_filter_caption(int32_t show_filter);

// Player list commands (the menus' and cells' extra words).
constexpr intptr_t PLAYER_LIST_CMD_CANCEL_FILTER = 1, PLAYER_LIST_CMD_APPLY_FILTER = 2;
constexpr intptr_t PLAYER_LIST_CMD_WRITE_REPORT = 20, PLAYER_LIST_CMD_OPEN_REPORT = 21;
constexpr intptr_t PLAYER_LIST_CMD_AGENCY_SCOUTING = 22;
constexpr intptr_t PLAYER_LIST_CMD_TAG_ALL = 52;
constexpr intptr_t PLAYER_LIST_CMD_SCOPE_LEVEL = 400, PLAYER_LIST_CMD_SPLIT = 600;
constexpr intptr_t PLAYER_LIST_CMD_DOUBLE_SPLIT = 700, PLAYER_LIST_CMD_POSITION = 800;
constexpr intptr_t PLAYER_LIST_CMD_SHOW = 900, PLAYER_LIST_CMD_SCOPE_LEAGUE = 1000;
constexpr intptr_t PLAYER_LIST_CMD_SCOUT = 200000, PLAYER_LIST_CMD_OPEN_PLAYER = 1000000;
constexpr intptr_t PLAYER_LIST_CMD_TAG_PLAYER = 5000000;

class FOLDER;
class VOND_STRING;
// Writes the table's page as an HTML report; false when it could not be
// written. The default copies the table and hands it to the report engine;
// tests replace it.
using PLAYER_LIST_REPORT_WRITER = bool (*)(FOLDER *folder, VOND_STRING *file_name, const char *title,
                                           const char *filter_line, TABLE *table);
extern PLAYER_LIST_REPORT_WRITER player_list_report_writer;
bool write_player_list_report(FOLDER *folder, VOND_STRING *file_name, const char *title,
                              const char *filter_line, TABLE *table);
// A list's "Write report to disk" (the file opens with the shell) and "Open
// report" (the in-game browser shows it): "No data available!" for an empty
// page, "Error generating report." when it could not be written, and then 0.
int run_list_report(TABLE *table, const char *title, const char *filter_line, bool open_in_browser);
