// schedule_editor_page.h - EDIT_SCHEDULE_PAGE, one league's schedule edited
// day by day: the day's games with their start times, a series added
// between two teams, and the whole schedule generated, cleared, written to
// a schedule file, read from one and shown in its two reports.
#pragma once

#include <cstdint>

#include "ui/game/page_base.h"
#include "utilities/calendar_date.h"

class DATA_DEVICE;
class DATE_SELECTOR;
class DIALOG_BASE;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;
class WM_MENU;

// The page's help topic is its id; the file dialogs' and the refusals' own.
constexpr int32_t SCHEDULE_FILE_HELP_TOPIC = 1026;
constexpr int32_t SCHEDULE_REFUSAL_HELP_TOPIC = 30000020;
constexpr int32_t SCHEDULE_GENERATE_HELP_TOPIC = 30000021;
constexpr int32_t SCHEDULE_IMPORT_HELP_TOPIC = 30000022;

enum EDIT_SCHEDULE_COMMAND : int32_t {
    ES_START_TIME = 1,          // the game id
    ES_DELETE_GAME = 2,         // the game id
    ES_TEAM = 4,                // 0 visiting, 1 home
    ES_LEAGUE = 5,              // 0 visiting, 1 home
    ES_GAME_TYPE = 6,
    ES_GAME_COUNT = 7,
    ES_SELECT_LEAGUE = 8,       // the league id
    ES_GENERATE = 9,
    ES_ADD_SERIES = 10,
    ES_EXPORT = 20,
    ES_EXPORT_SAVE = 21,
    ES_EXPORT_HELP = 22,
    ES_EXPORT_CANCEL = 23,
    ES_GRID_REPORT = 24,
    ES_EVALUATION_REPORT = 25,
    ES_IMPORT = 27,
    ES_IMPORT_LOAD = 28,
    ES_IMPORT_HELP = 29,
    ES_IMPORT_CANCEL = 30,
    ES_IMPORT_FIRST = 31,
    ES_IMPORT_FIRST_LOAD = 32,
    ES_IMPORT_FIRST_CANCEL = 33,
    ES_IMPORT_SECOND = 34,
    ES_IMPORT_SECOND_LOAD = 35,
    ES_IMPORT_SECOND_CANCEL = 36,
    ES_CLEAR = 37,
    ES_CLEAR_OK = 38,
    ES_DATE_CHOSEN = 100,       // the list's date selector
};

class EDIT_SCHEDULE_PAGE : public PAGE_BASE {
public:
    // The selected day is the league's opening day; both sides of the
    // series form start in the league, with no team, one exhibition game.
    EDIT_SCHEDULE_PAGE(PAGE_MANAGER *manager, int32_t league_id);
    // From the link's league id; a damaged link shows its box.
    EDIT_SCHEDULE_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~EDIT_SCHEDULE_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;

    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    // The start time (HHMM) a typed text gives, as the list's edits show
    // times ("7:05 pm"); false when the text leaves the time as it was (an
    // empty text, or no time of day).
    static bool read_start_time(const char *text, uint16_t *time);

    int32_t league_id = 0;
    PANEL_FRAME *frame = nullptr;
    CALENDAR_DATE selected_date;
    int32_t form_leagues[2] = {};   // visiting, home
    int32_t form_teams[2] = {};
    int32_t number_of_games = 1;
    int32_t game_type = 1;
    DATE_SELECTOR *date_selector = nullptr;
    // What the build shows, for its checks.
    WM_GRID *game_list = nullptr, *series_form = nullptr;
    WM_MENU *league_menu = nullptr, *schedule_menu = nullptr;

private:
    void reset_form();
    LEAGUE *league() const;
    void build_game_list();
    void build_series_form();
    int add_series();
    int generate();
    int open_file_dialog(int32_t command);
    int export_to_file();
    int import_from_file(int32_t sub_league);
    int open_report(int32_t command);
    int refuse(const char *title, const char *text);
};

// The file dialog open between its command and its answer.
extern DIALOG_BASE *schedule_editor_file_dialog;

WM_PAGE_BASE *make_schedule_editor_page(PAGE_MANAGER *manager, PAGE_LINK &link);
