// coach_page.h - COACH_PAGE, one coach of any team or of the staff pool:
// his profile and ratings, strategy tendencies, managing history, a
// scout's task list, his report page and, for a commissioner, the editor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class COACH;
class DATA_DEVICE;
class PAGE_LINK;
class PANEL_FRAME;
class TEAM_HISTORY;
class WM_BUTTON;
class WM_MENU;
class WM_SCRIPT;

// The tab items; the frame's picks come back with COACH_TAB_COMMAND.
enum COACH_TAB : int32_t {
    COACH_TAB_PROFILE = 1,
    COACH_TAB_STRATEGY = 2,
    COACH_TAB_HISTORY = 3,
    COACH_TAB_EDITOR = 4,
    COACH_TAB_REPORT = 5,
    COACH_TAB_SCOUT_TASKS = 6,
};
constexpr int32_t COACH_TAB_COMMAND = 1000;

// Commands of the page's own buttons.
enum COACH_PAGE_COMMAND : int32_t {
    CP_SHORTLIST = 1,
    CP_UNSHORTLIST = 2,
    CP_CLEAR_TASK = 13,        // the task's index
    CP_PICK_TASK = 15,         // the task's index: he works on it now
    CP_DELETE_TASK = 20,       // the task's index
    CP_CLEAR_TASK_LIST = 23,
    // The "Picture" menu and the boxes it opens (person_picture_actions.h).
    CP_NEW_PICTURE = 231,
    CP_SAME_PICTURE = 233,
    CP_BASEBALL_CARDS = 234,
    CP_CHANGE_BEARD = 236,
    CP_CHANGE_HAIR = 237,
    CP_SHOW_INFO = 238,
    CP_NEW_PICTURE_YES = 239,
    CP_NEW_PICTURE_NO = 240,
    CP_FACIAL_TYPE = 244,      // the type 1..5
    CP_CARDS_HELP = 245,
    CP_CARDS_CLOSE = 246,
    CP_IMPORT_FACE_FILE = 248,
    CP_FACE_FILE_LOAD = 252,
    CP_IMPORT_PHOTO = 254,
    CP_PHOTO_LOAD = 257,
    CP_RELOAD_PICTURE = 258,
};

// The tab records for a coach in that staff slot, with or without the
// commissioner's rights: 4, 5 or 6 of them.
struct COACH_TAB_ENTRY {
    const char *caption;
    int32_t item_id;
};
std::vector<COACH_TAB_ENTRY> coach_tab_list(uint8_t occupation, bool commissioner);

// The history grid's texts of one season row: "W-L, .pct PCT, GB GB" and its
// style by the winning percentage, and the playoff cell (empty for the
// current season).
std::string coach_history_record_text(int32_t wins, int32_t losses, double pct, double games_behind,
                                      bool with_games_behind);
const char *coach_history_record_style(double pct);
const char *coach_history_playoff_text(const TEAM_HISTORY &row, int32_t current_year);
const char *coach_history_playoff_style(const TEAM_HISTORY &row);

// Whether the "Picture" menu offers the item for the coach now.
bool coach_picture_menu_offers(const COACH &coach, int32_t command);

// The decimal number the text starts with, when it lies in low..high.
bool coach_editor_number(const char *text, int32_t low, int32_t high, int32_t *value);

class COACH_PAGE : public PAGE_BASE {
public:
    COACH_PAGE(PAGE_MANAGER *manager, int32_t coach_id, int32_t tab_item_id);
    // A failed read shows its box; what was not read keeps its default.
    COACH_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~COACH_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int monitor() override;
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    void load_coach_picture();

    int32_t coach_id = -1;
    int32_t tab_item_id = COACH_TAB_PROFILE;
    IMAGE picture;
    int32_t picture_coach_id = -1;
    // The editor's city search and team change; they survive rebuilds.
    std::string city_search_text;
    int32_t selected_league_id = 0;
    int32_t selected_team_id = 0;
    int32_t selected_job = 0;
    WM_SCRIPT *height_label = nullptr, *weight_label = nullptr;
    // The layout the profile view sets and the ratings and strategy views read.
    int32_t block_x = 0;
    int32_t bottom_block_y = 0;
    int32_t top_block_rows = 0;
    int32_t column_width = 0;
    // What the last build shows, for its callers and checks.
    PANEL_FRAME *frame = nullptr;
    WM_MENU *picture_menu = nullptr;
    std::vector<COACH_TAB_ENTRY> shown_tabs;
    std::string main_title, link_title;
    // The scout task list's message line when the coach is not on the
    // manager's team; empty otherwise.
    std::string task_list_message;

private:
    bool set_coach_title(COACH &coach);
    void add_holder_buttons(COACH &coach);
    void create_view(COACH &coach);
    bool create_report_view();
    void create_details_view(COACH &coach);
    void create_ratings_view(COACH &coach);
    void create_history_view(COACH &coach);
    void create_scout_task_list_view(COACH &coach);
    void create_strategy_view(COACH &coach);
    void create_editor_view(COACH &coach);
    int apply_editor_field(WM_SCREEN_OBJECT *source, int32_t command);
    int handle_team_change(WM_SCREEN_OBJECT *source, int32_t command);
    void create_picture_menu(COACH &coach);
    int handle_picture_command(int32_t command, intptr_t extra);
    int handle_task_command(int32_t command, intptr_t extra);
    int open_tab(int32_t tab);
};

WM_PAGE_BASE *make_coach_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// Opens the coach's page on a tab in the content area.
int open_coach_page_on_tab(int32_t coach_id, int32_t tab);
// Whether the active human manager has a commissioner's rights now.
bool coach_page_commissioner();
// Page id 27 and the command that opens a coach's page.
void install_coach_pages();
