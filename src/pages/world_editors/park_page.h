// park_page.h - PARK_PAGE, the ballparks of the loaded league one at a time:
// the profile with its factors and dimensions, its pictures and coordinates,
// its ball locations and its monthly weather, with whole-park actions.
#pragma once

#include <cstdint>

#include "pages/player_drop.h"
#include "ui/game/page_base.h"

class DATA_DEVICE;
class DIALOG_BASE;
class PAGE_LINK;
class PANEL_FRAME;
class PARK;
struct PARK_COORDINATES;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;

constexpr int32_t PARK_PAGE_ID = 36;
constexpr int32_t PARK_TAB_PROFILE = 1, PARK_TAB_PICTURES = 2, PARK_TAB_BALL_LOCATIONS = 3, PARK_TAB_WEATHER = 4;
constexpr int32_t PARK_SELECTOR_SLOTS = 1023;
constexpr int32_t PARK_DEFAULT_WEATHER_NATION = 206;
constexpr int PARK_PICTURE_WIDTH = 640, PARK_PICTURE_HEIGHT = 480;
constexpr int PARK_COORDINATE_COUNT = 232;
// The tab row's commands, the tab's id as extra.
constexpr int32_t PARK_TAB_COMMAND = 1000;

enum PARK_PAGE_COMMAND : int32_t {
    PP_NAME = 10,
    PP_SELECT_PARK = 11,
    PP_TYPE = 12,
    PP_SURFACE = 13,
    PP_AVG_LHB = 14, PP_AVG_RHB = 15, PP_HR_LHB = 16, PP_HR_RHB = 17,
    PP_DOUBLES = 18, PP_TRIPLES = 19,
    PP_DISTANCE = 20, PP_WALL_HEIGHT = 21,   // the direction
    PP_CAPACITY = 22,
    PP_DAY_PICTURE = 25, PP_NIGHT_PICTURE = 26, PP_PICTURE_HELP = 27, PP_PICTURE_LOAD = 28,
    PP_PLAYER_X = 29, PP_PLAYER_Y = 30,      // the row key
    PP_BALL_X = 31, PP_BALL_Y = 32,          // the code index
    PP_ASSIGN_COORDINATES = 33, PP_ASSIGN_COORDINATES_OK = 34,
    PP_RANDOMIZE = 35, PP_RANDOMIZE_OK = 36,
    PP_NEUTRAL = 37, PP_NEUTRAL_OK = 38,
    PP_TEMPERATURE = 39, PP_RAIN = 40,       // the month, 0 = January
    PP_WIND = 41, PP_WIND_DIRECTION = 42,
    PP_COPY_WEATHER = 43,                    // the weather record's id
    PP_WEATHER_NATION = 44,
    PP_REIMPORT_WEATHER = 45, PP_REIMPORT_WEATHER_OK = 46,
    PP_ADD_PARK = 47,
    PP_RESET_COORDINATES = 49,
    PP_EXPORT_PARK = 52, PP_EXPORT_PARK_OK = 53, PP_IMPORT_PARK = 55, PP_IMPORT_PARK_LOAD = 56,
    PP_AUTO_IMPORT_PARK = 58, PP_AUTO_IMPORT_ALL = 61, PP_AUTO_IMPORT_ALL_SELECT = 62,
    PP_EXPORT_ALL = 64, PP_EXPORT_ALL_OK = 65,
    PP_COPY_COORDINATES = 67, PP_PASTE_COORDINATES = 68,
    PP_PICTURE_SET = 69,
    PP_LATITUDE = 70, PP_LONGITUDE = 71,
    PP_SHOW_IN_GOOGLE_EARTH = 72,
};

// The drag ids of the markers: fielders by position, the batters, the
// runners, and the ball-location squares from 100 on.
constexpr intptr_t PARK_DRAG_LEFTY = 10, PARK_DRAG_RIGHTY = 11, PARK_DRAG_RUNNER = 12, PARK_DRAG_BALL = 100;
constexpr int PARK_NAMED_BALL_LOCATIONS = 87;
// The name of a ball-location code; "UNKNOWN" outside 0..86.
const char *ball_location_name(int index);

class PARK_PAGE : public PAGE_BASE, public PLAYER_DROP_TARGET {
public:
    PARK_PAGE(PAGE_MANAGER *manager, int32_t park_id, int32_t tab_id, int32_t picture_set);
    // From the values write_to_page_link wrote, on the Park Profile tab; a
    // failed read shows its box and the page is made all the same.
    PARK_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;

    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // A marker dropped on the picture moves its point by the drag's
    // displacement (the picture shows at 640 x 480, unscaled).
    int handle_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value,
                           intptr_t data, int dx, int dy) override;
    // The coordinate set of picture_set.
    PARK_COORDINATES &shown_coordinates() const;

    int32_t link_word = 0;
    int32_t park_id = 0;
    int32_t weather_nation_id = PARK_DEFAULT_WEATHER_NATION;
    int32_t picture_set = 0;   // 0 day, 1 night
    int32_t tab_id = PARK_TAB_PROFILE;
    PARK *park = nullptr;      // the database's
    int16_t coordinate_clipboard[PARK_COORDINATE_COUNT] = {};
    bool clipboard_filled = false;
    PANEL_FRAME *frame = nullptr;
    WM_SCRIPT *picture_overlay = nullptr;
    // What the current build shows, for its callers and checks.
    WM_GRID *left_grid = nullptr, *right_grid = nullptr;
    WM_MENU *action_menu = nullptr, *import_export_menu = nullptr;

private:
    void find_weather_nation();
    void choose_park();
    int add_park_selector(WM_GRID *grid, int row);
    void add_holder_menus();
    void create_profile_view();
    void create_weather_view();
    int handle_profile(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    int handle_weather(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    int handle_files(int32_t command);
    int handle_coordinates(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    void create_coordinates_view(bool ball_locations);
    int add_picture_rows(WM_GRID *grid, int row);
    void add_picture_area(int left, bool ball_locations);
    int32_t choosing_picture = 0;   // the command of the picture being chosen
    int show_in_google_earth();
    void ask(const char *text, int32_t ok_command);
    void randomize_park();
    int add_park();
};

// The file or folder chooser of the Import / Export menu while it is open.
extern DIALOG_BASE *park_page_file_chooser;
constexpr int32_t PARK_EXPORT_HELP = 30000088, PARK_IMPORT_HELP = 30000089;

WM_PAGE_BASE *make_park_page(PAGE_MANAGER *manager, PAGE_LINK &link);
