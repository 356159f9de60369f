// nation_page.h - NATION_PAGE, one nation of the world: its profile with its
// states and cities, the players and coaches who come from it and, for a
// commissioner, the editor of the nation and of its states and cities.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/ptr_array.h"
#include "ui/game/page_base.h"

class CITY;
class DATA_DEVICE;
class DIALOG_BASE;
class KVRN_PROFILE_PANEL_GRID;
class WM_BUTTON;
class ENTER_MULTI_TEXT_DIALOG;
class NATION;
class PAGE_LINK;
class PANEL_FRAME;
class STATE;
class WM_GRID;

constexpr int32_t NATION_PAGE_ID = 30;
constexpr int32_t NATION_TAB_PROFILE = 1, NATION_TAB_PLAYERS = 2, NATION_TAB_COACHES = 3, NATION_TAB_EDITOR = 4;
constexpr int NATION_TABLE_ROW_LIMIT = 1024;
constexpr int NATION_FLAG_SIZE = 150;
// The tab row's commands, the tab's id as extra.
constexpr int32_t NATION_TAB_COMMAND = 1000;

// Commands of the page's widgets, boxes and dialogs.
enum NATION_PAGE_COMMAND : int32_t {
    // The editor tab.
    NP_NATION_NAME = 0,
    NP_NATION_ABBREVIATION = 1,
    NP_NATIONALITY = 2,
    NP_POPULATION = 3,
    NP_BASEBALL_PROGRAM = 4,
    NP_LANGUAGE = 5,          // the entry's language id
    NP_LANGUAGE_SHARE = 6,    // the entry's language id
    NP_ADD_NATION = 8,
    NP_ADD_NATION_OK = 9,
    NP_ADD_LANGUAGE = 10,
    // The state and city buttons and their dialogs.
    NP_ADD_STATE = 11, NP_ADD_STATE_OK = 12, NP_ADD_STATE_HELP = 13, NP_ADD_STATE_CANCEL = 14,
    NP_ADD_CITY = 15, NP_ADD_CITY_OK = 16, NP_ADD_CITY_HELP = 17, NP_ADD_CITY_CANCEL = 18,
    NP_EDIT_CITY = 19, NP_EDIT_CITY_OK = 20, NP_EDIT_CITY_CANCEL = 21, NP_EDIT_CITY_HELP = 22,
    NP_EDIT_STATE = 23, NP_EDIT_STATE_OK = 24, NP_EDIT_STATE_CANCEL = 25, NP_EDIT_STATE_HELP = 26,
    // The profile.
    NP_SORT_BY_NAME = 121, NP_SORT_BY_STATE = 122, NP_SORT_BY_POPULATION = 123,
    NP_SORT_BY_LATITUDE = 124, NP_SORT_BY_LONGITUDE = 125,
    NP_SELECT_CITY = 126,     // the city
    NP_NAME_FILTER = 129, NP_NAME_FILTER_OK = 130, NP_NAME_FILTER_CANCEL = 131,
    NP_SELECT_STATE = 136,    // the state
    NP_TIME_HEADER = 137, NP_ALTITUDE_HEADER = 138,
    NP_FILTER_BY_STATE = 139,
    NP_PLAYERS_KML = 200,     // the nation id
};

constexpr uint8_t NATION_SORT_DESCENDING = 0, NATION_SORT_ASCENDING = 1, NATION_SORT_NONE = 255;

class NATION_PAGE : public PAGE_BASE {
public:
    NATION_PAGE(PAGE_MANAGER *manager, int32_t nation_id, int32_t tab_id);
    // From the values write_to_page_link wrote; a failed read shows its box
    // and the page is made all the same.
    NATION_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~NATION_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;

    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    // Sorts the nation's own city list by the column (0 name, 1 state,
    // 2 population, 3 latitude, 4 longitude); the same column again flips
    // the direction, which all columns share.
    void sort_cities(uint8_t column);
    // The flag in a 150 x 150 picture, centred where it is smaller.
    void load_flag(IMAGE *picture) const;

    int32_t link_word = 0;
    int32_t nation_id = 0;
    int32_t tab_id = NATION_TAB_PROFILE;
    NATION *nation = nullptr;
    PTRARRAY players, coaches;
    PANEL_FRAME *frame = nullptr;
    uint8_t sort_direction = NATION_SORT_ASCENDING;
    uint8_t sort_column = NATION_SORT_NONE;
    CITY *selected_city = nullptr;
    STATE *selected_state = nullptr;
    int32_t city_table_position = -1, state_table_position = -1;
    WM_GRID *city_table = nullptr, *state_table = nullptr;
    std::string city_name_filter;
    bool filter_by_state = false;
    // What the current build shows, for its callers and checks.
    int tab_count = 0;
    std::vector<WM_BUTTON *> holder_buttons;
    KVRN_PROFILE_PANEL_GRID *profile = nullptr;
    FOLDER flags_folder;
    bool has_flags_folder = false;
    IMAGE flag;

private:
    void reset_view_state();
    void create_profile_view();
    void create_state_table(int top, int bottom);
    void create_city_table(int top);
    void add_holder_buttons();
    void create_editor_view();
    void gather_people();
    bool is_listed(const CITY &city) const;
    int change_tab(int32_t tab);
    void open_name_filter();
    // The editor's commands (nation_editor.cpp).
    int handle_editor(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    void open_state_dialog(bool editing);
    void open_city_dialog(bool editing);
    int finish_state_dialog(bool editing);
    int finish_city_dialog(bool editing);
    int add_nation();
};

// Whether the manager the user plays may edit the world.
bool user_has_commissioner_rights();

// The dialogs the page keeps while they are open.
extern DIALOG_BASE *nation_page_name_filter_dialog;
extern DIALOG_BASE *nation_page_input_dialog;

WM_PAGE_BASE *make_nation_page(PAGE_MANAGER *manager, PAGE_LINK &link);
