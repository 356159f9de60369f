// world_editors_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows the structure editor of a preseason league of 2 x 3 divisions
// (then its Move Team menu open, then the regular season's empty editor),
// and the nation page of the USA with its profile, state and city tables
// and, for a commissioner, its editor tab. Skipped where Xvfb or the X
// tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "pages/world_editors/league_configuration_page.h"
#include "pages/world_editors/nation_page.h"
#include "pages/world_editors/park_page.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "platform/backend.h"
#include "platform/config_file.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// Runs the world editor pages in a real window and checks both what they report and what they
// draw. One test acts as the child: it builds a small in-memory world, steps through nine page
// stages and appends rectangles, row counts and widget trees to a report file, closing a stage
// with its name. The other test starts that child on a virtual display, waits for a stage name,
// takes a picture and answers with a "seen" line, upon which the child moves on. Once the child
// has ended, the pictures are compared with the reported rectangles, so the stage order must be
// the same on both sides.
constexpr int WORLD_EDITORS_SCREENSHOT_WINDOW_WIDTH = 1024, WORLD_EDITORS_SCREENSHOT_WINDOW_HEIGHT = 768;
const char *const WORLD_EDITORS_SCREENSHOT_WINDOW_TITLE = "KVRN 13 world editors test";

// Set by the child test from its environment variable before the first line is written. The parent
// has its own report object and leaves this string empty.
std::string world_editors_screenshot_report_path;

// The stream is a temporary, so it is flushed and closed at the end of the statement. That puts
// the line in the file before the child goes on, which the parent relies on when it waits for a
// stage name. Append mode keeps the earlier lines.
void world_editors_screenshot_report(const std::string &line)
{
    std::ofstream(world_editors_screenshot_report_path, std::ios::app) << line << "\n";
}

// Writes the name, x, y, width and height separated by spaces, as in "grid 10 40 600 500". The
// names passed in therefore use underscores instead of spaces. The object must not be null, and
// its rectangle is the one of the last layout, so callers run some frames first.
void report_rect(const std::string &name, const WM_SCREEN_OBJECT *object)
{
    world_editors_screenshot_report(name + " " + std::to_string(object->x) + " " + std::to_string(object->y) + " " +
           std::to_string(object->width) + " " + std::to_string(object->height));
}

// A league of 2 x 3 divisions, two teams each, and a nation with states
// and cities.
struct SHOT_WORLD {
    // Builds the whole model before a page exists. The database owns what is added to it; alpha,
    // nation and states are borrowed pointers into it, kept so that the test can change or look up
    // these objects later.
    SHOT_WORLD() : database("Shots.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        app_state.database = &database;
        for (const char *name : {"English", "Spanish"}) {
            auto language = std::make_unique<WORLD_LANGUAGE>();
            // The count is read before the language is added, so English gets id 0 and Spanish id
            // 1. The language shares of the nation below use these two numbers.
            language->language_id = database.world->languages.count();
            language->name.set(name);
            database.world->languages.add(std::move(language));
        }
        auto league = std::make_unique<LEAGUE>();
        // The teams below and the configuration page in run_pages refer to the league by this same
        // number, so the three must change together.
        league->league_id = 3;
        league->world = database.world.get();
        league->name.set("Alpha League");
        league->abbr.set("AL");
        league->league_level = 1;
        static const char *const SUB_LEAGUES[] = {"American", "National"};
        static const char *const DIVISIONS[] = {"East", "Central", "West"};
        for (int s = 0; s < 2; ++s) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            sub_league->sub_league_id = s;
            sub_league->name.set(SUB_LEAGUES[s]);
            for (const char *name : DIVISIONS) {
                auto division = std::make_unique<DIVISION>();
                division->name.set(name);
                sub_league->divisions.add(std::move(division));
            }
            league->sub_leagues.add(std::move(sub_league));
        }
        // Taken before the move, after which the local unique_ptr no longer holds the league.
        alpha = league.get();
        database.world->leagues.add(std::move(league));
        static const char *const CITIES[] = {"Boston", "New York", "Toronto", "Baltimore", "Tampa", "Chicago",
                                             "Detroit", "Cleveland", "Kansas City", "Minneapolis", "Houston",
                                             "Seattle"};
        for (int i = 0; i < 12; ++i) {
            auto team = std::make_unique<TEAM>(CITIES[i], std::string(CITIES[i]).substr(0, 3).c_str(), "Club");
            team->league_id = 3;
            // Twelve teams fill the divisions in pairs: i / 6 picks the sub-league and i % 6 / 2
            // the division. Team 7 (Cleveland) gets 7 / 6 = 1 and 1 / 2 = 0, the National East;
            // team 11 (Seattle) gets 1 and 5 / 2 = 2, the National West.
            team->sub_league_id = i / 6;
            // The raw pointer outlives the move, and team_id is read through it after add_team has
            // taken the team in.
            TEAM *added = team.get();
            database.add_team(std::move(team));
            alpha->get_division(i / 6, i % 6 / 2)->add_team_id(added->team_id);
        }
        auto usa = std::make_unique<NATION>();
        usa->id = 1;
        usa->name.set("United States");
        usa->abbreviation.set("USA");
        // The nation page is expected to show this number as "331,000,000", so a change here needs
        // one in the must_show table too.
        usa->population = 331000000;
        usa->baseball_quality = 5;
        usa->this_is_the_usa = 1;
        usa->set_language_share(0, 90);
        usa->set_language_share(1, 10);
        nation = usa.get();
        database.world->add_nation(std::move(usa));
        static const struct {
            const char *name;
            float zone;
        } STATES[] = {{"California", -8}, {"New York", -5}, {"Ohio", -5}, {"Texas", -6}};
        for (const auto &entry : STATES) {
            auto state = std::make_unique<STATE>();
            state->name.set(entry.name);
            state->set_time_zone(entry.zone);
            // Keeps the states in the order of STATES, because the state column of PLACES is an
            // index into this vector: 0 is California, 3 is Texas.
            states.push_back(state.get());
            database.world->add_state(std::move(state), nation);
        }
        static const struct {
            const char *name;
            int state;
            int32_t population;
            double latitude, longitude;
            int8_t altitude;
        } PLACES[] = {{"Los Angeles", 0, 3900000, 34.05, -118.24, 0}, {"New York", 1, 8300000, 40.71, -74.01, 0},
                      {"Columbus", 2, 900000, 39.96, -83.00, 1},     {"Houston", 3, 2300000, 29.76, -95.37, 0},
                      {"San Diego", 0, 1400000, 32.72, -117.16, 0},  {"Buffalo", 1, 270000, 42.89, -78.88, 1},
                      {"Cleveland", 2, 370000, 41.50, -81.69, 0},    {"El Paso", 3, 680000, 31.76, -106.49, 2}};
        for (const auto &place : PLACES) {
            auto city = std::make_unique<CITY>();
            city->name.set(place.name);
            // The populations matter to the test: the city picked later as cities[2] is expected
            // to be Houston, which is third by population (8.3, 3.9, then 2.3 million) but fourth
            // in this table.
            city->population = place.population;
            city->latitude = place.latitude;
            city->longitude = place.longitude;
            city->altitude = place.altitude;
            database.world->add_city(std::move(city), nation, states[place.state]);
        }
        nation->capital = 0;
        for (const char *name : {"Harbor Field", "Lakeside Park"}) {
            auto park = std::make_unique<PARK>();
            park->name.set(name);
            park->type = PARK_TYPE_RETRACTABLE;
            park->capacity = 41250;
            park->latitude = 40.7128;
            park->longitude = -74.006;
            park->avg_l = 0.95;
            park->avg_r = 1.02;
            // The overall factor weighs right-handers 0.65 and left-handers 0.35: 0.65 * 1.02 +
            // 0.35 * 0.95 = 0.9955. The home run factor below is made the same way and comes to
            // 0.585 + 0.385 = 0.97.
            park->avg = 0.65 * park->avg_r + 0.35 * park->avg_l;
            park->d = park->t = 1.0;
            park->hr_l = 1.1;
            park->hr_r = 0.9;
            park->hr = 0.65 * park->hr_r + 0.35 * park->hr_l;
            static const int16_t DISTANCES[] = {330, 375, 390, 405, 385, 370, 325};
            // DISTANCES must have at least PARK_DIRECTIONS entries, as the loop indexes it by
            // direction. The wall heights rise by one from 8, which gives each direction a
            // different value.
            for (int d = 0; d < PARK_DIRECTIONS; ++d) {
                park->distances[d] = DISTANCES[d];
                park->wall_heights[d] = static_cast<int16_t>(8 + d);
            }
            for (int m = 0; m < PARK_MONTHS; ++m) {
                // Climbs by 5 from 40 in month 0 to 70 in month 6, then falls again: month 7 gives
                // 40 + 5 * 5 = 65 and month 11 gives 45.
                park->temperature[m] = static_cast<int16_t>(40 + 5 * (m < 7 ? m : 12 - m));
                park->rain[m] = static_cast<int16_t>(10 + m);
            }
            park->wind = 9;
            park->wind_direction = 1;
            database.add_park(std::move(park));
        }
        for (const char *city : {"New York", "Buffalo", ""}) {
            auto record = std::make_unique<WEATHER>();
            // The same number as the nation's id above and as the weather_nation_id given to the
            // weather page, which is how the page comes to list these records.
            record->nation_id = 1;
            record->city_name.set(city);
            record->state_name.set(*city ? "NY" : "");
            database.add_weather(std::move(record));
        }
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // database still exists.
    ~SHOT_WORLD() { app_state.database = nullptr; }
    // Declared first and so destroyed last, after the borrowed pointers below it.
    DATABASE database;
    LEAGUE *alpha = nullptr;
    NATION *nation = nullptr;
    std::vector<STATE *> states;
};

void run_pages(const std::string &home_path);

// Does nothing in an ordinary run of the suite: without the environment variable it is skipped,
// and the parent test sets the variable when it starts this one by name. run_pages has its pages
// and world as locals, so they are gone before the skin they draw with is freed.
TEST(WorldEditorsScreenshot, ChildShowsTheEditors)
{
    const char *path = std::getenv("KVRN_WORLD_EDITORS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by WorldEditorsScreenshot.EditorsAsTheUserSeesThem under Xvfb";
    world_editors_screenshot_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, WORLD_EDITORS_SCREENSHOT_WINDOW_TITLE, WORLD_EDITORS_SCREENSHOT_WINDOW_WIDTH,
                                    WORLD_EDITORS_SCREENSHOT_WINDOW_HEIGHT));
    message_wait_ms = 10;
    run_pages(home.path());
    free_current_skin();
}

void run_pages(const std::string &home_path)
{
    // Declared before the page manager, so it is destroyed after it: the model is still there
    // while the manager is torn down.
    SHOT_WORLD shot_world;
    PAGE_MANAGER manager;
    // One turn draws a frame and then handles the waiting messages. Changes to a page show up in
    // its widgets after some turns, which is why rectangles are read after a call of this and not
    // right after the change.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    // Hands a single frame to the wait as its repeated step, so the window goes on drawing and
    // answering messages while the parent takes its picture.
    auto wait_for_parent = [&](const char *line) {
        wait_for_parent_line(world_editors_screenshot_report_path, line, [&] { frames(1); });
    };
    auto *editor = new LEAGUE_CONFIGURATION_PAGE(&manager, 3);
    editor->install_content_page(1);
    frames(10);
    WM_GRID *grid = editor->structure_grid;
    // Without a grid the later steps have nothing to read. The child ends early without writing
    // "structure", and the parent then fails at its is_ready check and prints the lines it got.
    if (!grid) {
        world_editors_screenshot_report("end");
        return;
    }
    world_editors_screenshot_report("rows " + std::to_string(grid->get_row_count()));
    report_rect("frame", editor->frame->content());
    report_rect("grid", grid);
    // The first team row: its name edit and its Move Team menu.
    report_rect("team", grid->get_cell_object(4, 0));
    // Column 5 of the row holds the menu; the cast gives its menu interface, needed for get_popup
    // below.
    auto *move = dynamic_cast<WM_MENU *>(grid->get_cell_object(4, 5));
    report_rect("move", move);
    world_editors_screenshot_report(screen_tree_lines("structure", manager.areas[AREA_CONTENT].root.get()));
    // Written after the rectangles and the widget tree, since the parent may take its picture as
    // soon as this line appears. The other stages keep the same order.
    world_editors_screenshot_report("structure");
    wait_for_parent("structure seen");

    // Calls the menu's own callback in place of a mouse click, with the menu passed as an integer
    // argument. The popup's rectangle is read after the frames that follow.
    WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(move), 0);
    frames(15);
    report_rect("popup", move->get_popup());
    world_editors_screenshot_report("menu");
    wait_for_parent("menu seen");
    WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(move), 0);
    frames(15);

    // Changing the model alone does not tell the page; mark_area_changed does. The structure grid
    // is expected to be gone afterwards, so the grid and move pointers from above must not be used
    // past this point.
    shot_world.alpha->league_state = LEAGUE_STATE_REGULAR_SEASON;
    editor->mark_area_changed();
    frames(10);
    world_editors_screenshot_report(std::string("season grid ") + (editor->structure_grid ? "1" : "0"));
    world_editors_screenshot_report("season");
    wait_for_parent("season seen");

    // The nation page of a commissioner.
    auto manager_record = std::make_unique<HUMAN_MANAGER>();
    HUMAN_MANAGER *commissioner = manager_record.get();
    shot_world.database.add_human_manager(std::move(manager_record));
    // The active manager, the settings file in the test's own home folder and the commissioner's
    // rights are all in place before the nation page is created, since its tabs and editor depend
    // on who is looking.
    shot_world.database.active_human_manager = commissioner;
    FOLDER home_folder;
    home_folder.set_from_existing_path(home_path.c_str());
    shot_world.database.settings_file = std::make_unique<CONFIG_FILE>(home_folder, "db.cfg");
    commissioner->set_rights_code(true);
    auto *nation_page = new NATION_PAGE(&manager, 1, NATION_TAB_PROFILE);
    nation_page->install_content_page(1);
    // From here on a new page takes the place of an earlier one in the content area, so it is
    // installed right away, before the frames run and its tables are read.
    manager.install_area_pages(AREA_CONTENT);
    frames(10);
    // Selects a city by sending the page the command a click would send, with the city's address
    // as the argument. The parent later looks for Houston as the highlighted button.
    nation_page->handle(nullptr, NP_SELECT_CITY, reinterpret_cast<intptr_t>(shot_world.nation->cities[2]));
    nation_page->mark_area_changed();
    frames(10);
    world_editors_screenshot_report("tabs " + std::to_string(nation_page->tab_count));
    report_rect("content", nation_page->frame->content());
    report_rect("profile", reinterpret_cast<WM_SCREEN_OBJECT *>(nation_page->profile));
    report_rect("states", nation_page->state_table);
    report_rect("cities", nation_page->city_table);
    world_editors_screenshot_report("city rows " + std::to_string(nation_page->city_table->get_row_count()));
    world_editors_screenshot_report(screen_tree_lines("nation", manager.areas[AREA_CONTENT].root.get()));
    world_editors_screenshot_report("nation");
    wait_for_parent("nation seen");

    auto *editor_tab = new NATION_PAGE(&manager, 1, NATION_TAB_EDITOR);
    editor_tab->install_content_page(1);
    manager.install_area_pages(AREA_CONTENT);
    frames(15);
    world_editors_screenshot_report("holder buttons " + std::to_string(editor_tab->holder_buttons.size()));
    world_editors_screenshot_report("editor");
    wait_for_parent("editor seen");

    // The ballpark page: its profile, then its weather.
    auto *park_profile = new PARK_PAGE(&manager, 0, PARK_TAB_PROFILE, 0);
    park_profile->install_content_page(1);
    manager.install_area_pages(AREA_CONTENT);
    frames(15);
    report_rect("park_grid", park_profile->left_grid);
    world_editors_screenshot_report("park rows " + std::to_string(park_profile->left_grid->get_row_count()));
    world_editors_screenshot_report("park");
    wait_for_parent("park seen");
    auto *park_weather = new PARK_PAGE(&manager, 1, PARK_TAB_WEATHER, 0);
    park_weather->weather_nation_id = 1;   // no team plays there to name it
    park_weather->install_content_page(1);
    manager.install_area_pages(AREA_CONTENT);
    frames(15);
    report_rect("weather_left", park_weather->left_grid);
    report_rect("weather_right", park_weather->right_grid);
    world_editors_screenshot_report("weather rows " + std::to_string(park_weather->left_grid->get_row_count()) + " " +
           std::to_string(park_weather->right_grid->get_row_count()));
    world_editors_screenshot_report("weather");
    wait_for_parent("weather seen");

    // Pictures & Coordinates, then Ball Locations, on the default points.
    shot_world.database.parks.get(0)->reset_coordinates(false);
    // Both tabs go through the same steps, and the stage word is the prefix of their lines:
    // "pictures_rows", "pictures_overlay", then "pictures" alone as the signal.
    for (int32_t tab : {PARK_TAB_PICTURES, PARK_TAB_BALL_LOCATIONS}) {
        auto *pictures = new PARK_PAGE(&manager, 1, tab, 0);
        pictures->install_content_page(1);
        manager.install_area_pages(AREA_CONTENT);
        frames(15);
        const std::string stage = tab == PARK_TAB_PICTURES ? "pictures" : "locations";
        world_editors_screenshot_report(stage + "_rows " + std::to_string(pictures->left_grid->get_row_count()));
        report_rect(stage + "_overlay", pictures->picture_overlay);
        world_editors_screenshot_report(stage);
        wait_for_parent((stage + " seen").c_str());
    }
    world_editors_screenshot_report("end");
}

// The number of distinct colours in the rectangle of the window.
int colours_in(const std::vector<uint32_t> &shot, int screen_width, int left, int top, const RECT &area)
{
    // The area is in window coordinates and left and top give the window's place on the screen.
    // With a screen 1280 wide and the window at 10, 20, pixel 5, 3 is entry 23 * 1280 + 15 =
    // 29455. A plain area counts 1 and one without size 0, so a check for more than a few colours
    // fails where nothing was drawn.
    std::set<uint32_t> colours;
    // The right and bottom edges are cut at the window's size; the left and top are not, so the
    // area must start at 0 or more.
    for (int y = area.y; y < area.y + area.height && y < WORLD_EDITORS_SCREENSHOT_WINDOW_HEIGHT; ++y)
        for (int x = area.x; x < area.x + area.width && x < WORLD_EDITORS_SCREENSHOT_WINDOW_WIDTH; ++x)
            colours.insert(shot[static_cast<size_t>(top + y) * screen_width + left + x]);
    return static_cast<int>(colours.size());
}

// Counts the pixels that differ between two pictures in the same window rectangle. Both must be of
// the same screen with the window at the same place, as one index serves for both.
int changed_in(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b, int screen_width, int left, int top,
               const RECT &area)
{
    int changed = 0;
    for (int y = area.y; y < area.y + area.height && y < WORLD_EDITORS_SCREENSHOT_WINDOW_HEIGHT; ++y)
        for (int x = area.x; x < area.x + area.width && x < WORLD_EDITORS_SCREENSHOT_WINDOW_WIDTH; ++x) {
            const size_t at = static_cast<size_t>(top + y) * screen_width + left + x;
            changed += a[at] != b[at];
        }
    return changed;
}

// Starts the child, takes one picture a stage and judges them after the child has ended. The
// checks combine numbers from the report with colours from the pictures, so a page that lays out
// correctly but draws nothing still fails.
TEST(WorldEditorsScreenshot, EditorsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // Within this test the name means this local object and hides the function of the same name
    // that the child writes with.
    SCREENSHOT_REPORT world_editors_screenshot_report("/tmp/kvrn_world_editors_test_XXXXXX");
    ASSERT_TRUE(world_editors_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "WorldEditorsScreenshot.ChildShowsTheEditors",
                                           {{"KVRN_WORLD_EDITORS_TEST_REPORT", world_editors_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    world_editors_screenshot_report.watch(child);
    int left = -1, top = -1;
    std::vector<std::vector<uint32_t>> shots;
    // The window's origin is asked for after the child has reported its first stage, when the
    // window is sure to be open; the && keeps that order.
    const bool is_ready = world_editors_screenshot_report.wait_for("structure") && server.window_origin(WORLD_EDITORS_SCREENSHOT_WINDOW_TITLE, &left, &top);
    // The order must follow run_pages, and the position here is the index into shots used below: 0
    // structure, 1 menu, 2 season, 3 nation, 4 editor, 5 park, 6 weather, 7 pictures, 8 locations.
    const char *const stages[][2] = {{"structure", "structure seen"}, {"menu", "menu seen"},
                                     {"season", "season seen"},       {"nation", "nation seen"},
                                     {"editor", "editor seen"},       {"park", "park seen"},
                                     {"weather", "weather seen"},     {"pictures", "pictures seen"},
                                     {"locations", "locations seen"}};
    for (const auto &stage : stages) {
        if (is_ready && world_editors_screenshot_report.wait_for(stage[0]))
            shots.push_back(world_editors_screenshot_report.shot_when(true, server));
        // Told even when no picture was taken, so that the child is not left waiting for an
        // answer.
        world_editors_screenshot_report.tell(stage[1]);
    }
    // The child is ended before the assertions, because a failed ASSERT leaves the test at once.
    const int status = world_editors_screenshot_report.end_child();
    const std::string lines = world_editors_screenshot_report.lines();
    ASSERT_TRUE(is_ready) << lines;
    // A missed stage would shift the later pictures to wrong indices, so the count is settled
    // before shots is indexed.
    ASSERT_EQ(shots.size(), 9u) << lines;
    // With the variable set, the window part of the pictures is stored for a look by eye, numbered
    // from 1: the structure editor ends in ".1.ppm", the ball locations in ".9.ppm".
    if (const char *dump = std::getenv("KVRN_WORLD_EDITORS_SHOT_DUMP"))
        for (size_t n = 0; n < shots.size(); ++n)
            save_window_ppm(shots[n], server.width(), left, top, WORLD_EDITORS_SCREENSHOT_WINDOW_WIDTH, WORLD_EDITORS_SCREENSHOT_WINDOW_HEIGHT,
                            std::string(dump) + "." + std::to_string(n + 1) + ".ppm");
    const int sw = server.width();

    // What the structure editor and the commissioner's nation page must
    // show, by their skin names and texts, each drawn on the picture.
    struct SHOWS {
        // Has to be a name the child passed to screen_tree_lines, which it does for "structure"
        // and "nation"; picture is the index of the matching shot.
        const char *shot;
        size_t picture;
        std::vector<std::pair<const char *, const char *>> widgets;
    };
    const SHOWS must_show[] = {
        {"structure",
         0,
         {{"PANEL_FRAME_TITLE", "ALPHA LEAGUE CONFIGURATION"},
          {"PANEL_BUTTON_MENU", "Select League"},
          {"GRID_TITLE_LEFT", "American"},
          {"GRID_TITLE_LEFT", "National"},
          {"DIALOG_TEXT_EDIT", "East"},
          {"DIALOG_TEXT_EDIT", "Boston"},
          {"PANEL_BUTTON_SMALL", "Delete Subleague"},
          {"PANEL_BUTTON_SMALL", "Generate Schedule"}}},
        {"nation",
         3,
         {{"PANEL_FRAME_TITLE", "UNITED STATES"},
          {"PANEL_FRAME_TAB_SELECTED", "Nation Profile"},
          {"PANEL_FRAME_TAB", "Nation Editor"},
          {"PANEL_BUTTON", "ADD CITY"},
          {"PANEL_BUTTON", "FILTER CITIES BY STATE"},
          {"PANEL_PROFILE_LABEL", "Estimated Population"},
          {"PANEL_PROFILE_ENTRY", "331,000,000"},
          {"TABLE_CELL_BUTTON", "California"},
          {"TABLE_CELL_HIGHLIGHTED_BUTTON", "Houston"}}},   // the city selected
    };
    for (const SHOWS &page : must_show) {
        SCOPED_TRACE(page.shot);
        const SCREENSHOT_CHECK check(shots[page.picture], sw, left, top, WORLD_EDITORS_SCREENSHOT_WINDOW_WIDTH,
                                     WORLD_EDITORS_SCREENSHOT_WINDOW_HEIGHT, lines, page.shot);
        EXPECT_FALSE(check.save(page.shot).empty());
        for (const auto &[skin_name, text] : page.widgets)
            EXPECT_TRUE(check.shows(skin_name, text));
    }

    // The structure editor: 23 rows (title, two edge rows, 2 sub-leagues, 6
    // divisions, 12 teams), the first team row drawn with its text and its
    // Move Team menu at the right end of the row.
    EXPECT_NE(lines.find("rows 23\n"), std::string::npos) << lines;
    const RECT grid = rect_of(lines, "grid"), team = rect_of(lines, "team"), move = rect_of(lines, "move");
    EXPECT_GT(move.x, team.x + team.width);
    // The menu's right edge must lie in the last quarter of the grid: for a grid at x 20 and 800
    // wide, beyond 620.
    EXPECT_GT(move.x + move.width, grid.x + grid.width * 3 / 4);
    EXPECT_GT(colours_in(shots[0], sw, left, top, team), 3);
    EXPECT_GT(colours_in(shots[0], sw, left, top, move), 3);
    // The Move Team menu opens over the page: its popup changes what showed.
    const RECT popup = rect_of(lines, "popup");
    EXPECT_GT(popup.width * popup.height, 0) << lines;
    // Asks for more than a tenth of the popup's pixels to change, so a popup of 100 x 200 needs
    // over 2000.
    EXPECT_GT(changed_in(shots[0], shots[1], sw, left, top, popup), popup.width * popup.height / 10);
    // The regular season: no grid, so the rows are gone.
    EXPECT_NE(lines.find("season grid 0\n"), std::string::npos) << lines;
    // Looks at the place where the team row was in the first picture. The limit of 3 colours is
    // the one that row had to exceed there, so the two checks together show that it was drawn and
    // then removed.
    EXPECT_LE(colours_in(shots[2], sw, left, top, team), 3);

    // The nation page: the profile at the left, the state table right of
    // it, the city table below from 362, all drawn; four tabs.
    EXPECT_NE(lines.find("tabs 4\n"), std::string::npos) << lines;
    // One row more than the eight cities added. The newline in the searched text ends the number,
    // so 90 rows would not pass for 9.
    EXPECT_NE(lines.find("city rows 9\n"), std::string::npos) << lines;
    const RECT content = rect_of(lines, "content"), profile = rect_of(lines, "profile"),
               states = rect_of(lines, "states"), cities = rect_of(lines, "cities");
    EXPECT_EQ(profile.width, 360);
    EXPECT_GE(states.x, profile.x + 360);
    EXPECT_GE(cities.y, content.y + 362);
    for (const RECT &area : {profile, states, cities}) {
        // Leaves out 4 pixels at each side, so that a border alone cannot supply the colours, and
        // looks at 300 x 200 at most: the 360 wide profile gives 352, cut to 300. An area under 8
        // pixels wide comes out negative, counts no colours and fails.
        const RECT inner{area.x + 4, area.y + 4, std::min(area.width - 8, 300), std::min(area.height - 8, 200)};
        EXPECT_GT(colours_in(shots[3], sw, left, top, inner), 4) << area.x << " " << area.y;
    }
    // The editor tab differs from the profile and carries its two buttons.
    EXPECT_NE(lines.find("holder buttons 2\n"), std::string::npos) << lines;
    // Compares the place of the profile before and after the change of tab; the editor must have
    // redrawn over a tenth of it.
    EXPECT_GT(changed_in(shots[3], shots[4], sw, left, top, profile), profile.width * profile.height / 10);

    // The ballpark profile: selector, basic information, factors and the
    // seven directions in one grid left of the picture area; the weather:
    // 12 months, wind and direction at the left, the nation's three records
    // at the right.
    EXPECT_NE(lines.find("park rows 26\n"), std::string::npos) << lines;
    const RECT park_grid = rect_of(lines, "park_grid");
    // Leaves 640 pixels at the right for the picture area, so the grid has to end at 1024 - 640 =
    // 384 or before.
    EXPECT_LE(park_grid.x + park_grid.width, WORLD_EDITORS_SCREENSHOT_WINDOW_WIDTH - 640);
    EXPECT_GT(colours_in(shots[5], sw, left, top, park_grid), 4);
    EXPECT_NE(lines.find("weather rows 17 5\n"), std::string::npos) << lines;
    const RECT weather_left = rect_of(lines, "weather_left"), weather_right = rect_of(lines, "weather_right");
    EXPECT_GE(weather_right.x, weather_left.x + weather_left.width + 2);
    EXPECT_GT(colours_in(shots[6], sw, left, top, weather_left), 4);
    EXPECT_GT(colours_in(shots[6], sw, left, top, weather_right), 4);

    // The picture tabs: the player grid's 22 rows and the 95 of the ball
    // locations, each beside a 640 x 480 picture area with its markers or
    // squares drawn on it.
    EXPECT_NE(lines.find("pictures_rows 22\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("locations_rows 95\n"), std::string::npos) << lines;
    for (const char *stage : {"pictures_overlay", "locations_overlay"}) {
        const RECT overlay = rect_of(lines, stage);
        EXPECT_EQ(overlay.width, 640) << stage;
        EXPECT_EQ(overlay.height, 480) << stage;
        EXPECT_LE(overlay.x + overlay.width, WORLD_EDITORS_SCREENSHOT_WINDOW_WIDTH) << stage;
    }
    // One rectangle serves both picture tabs, which is why the loop above first holds both
    // overlays to the same size. Of its 307,200 pixels more than 1000 must differ between the two
    // tabs.
    const RECT marks = rect_of(lines, "pictures_overlay");
    EXPECT_GT(colours_in(shots[7], sw, left, top, marks), 8);
    EXPECT_GT(changed_in(shots[7], shots[8], sw, left, top, marks), 1000);
    // Checked last so that the picture checks report first. A failed assertion in the child makes
    // its process exit with a nonzero code, which shows here; WIFEXITED comes first because the
    // exit code has a meaning only after a normal exit.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
