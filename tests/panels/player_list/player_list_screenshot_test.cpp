// player_list_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows a team's roster in a player list on its "Default" view sorted
// by Position, then on "Batting Stats 1" sorted by "AVG", then a list of
// 1,200 players with a page selector. Skipped where Xvfb or the X tools
// are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "platform/backend.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/player_list/player_list_panel.h"
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/page_selector.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

constexpr int PLAYER_LIST_SCREENSHOT_WINDOW_WIDTH = 1024, PLAYER_LIST_SCREENSHOT_WINDOW_HEIGHT = 768;
// The parent test finds the window on the X server by this title, so both processes must use the
// same one.
const char *const PLAYER_LIST_SCREENSHOT_WINDOW_TITLE = "KVRN 13 player list test";

// Set by the child before its first report; empty until then.
std::string player_list_screenshot_report_path;

// The file is opened and closed for each line, so a line has left the stream's buffer when the
// call returns and the waiting parent can read it.
void player_list_screenshot_report(const std::string &line)
{
    std::ofstream(player_list_screenshot_report_path, std::ios::app) << line << "\n";
}

// A league of one team: 45 players of every position with ratings and a
// season's batting line, and 1,200 more on no team.
struct PLAYER_LIST_SCREENSHOT_SHOT_LEAGUE {
    PLAYER_LIST_SCREENSHOT_SHOT_LEAGUE() : database("Shots.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.world->use_scouts = 0;   // the true ratings, shown as stars
        database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->name = "Major League";
        league->abbr = "ML";
        // The league gets a plain pointer to its world, so it is set before the league moves into
        // the world's list.
        league->world = database.world.get();
        database.world->leagues.add(std::move(league));
        auto team = std::make_unique<TEAM>("Hawks", "HAW", "Club");
        team->league_id = 1;
        database.add_team(std::move(team));
        // Points the program at a member of this struct; the destructor clears it again.
        app_state.database = &database;
        static const char *const FIRST[] = {"Alan", "Bert", "Carl", "Dave", "Eddie", "Frank", "Gus", "Hank", "Ivan"};
        static const char *const LAST[] = {"Abbott", "Baker", "Castro", "Dixon", "Ellis", "Flores", "Garcia",
                                           "Hughes", "Irwin", "Jones", "Kelly", "Lopez", "Moore", "Nash", "Ortiz"};
        // The first 45 make up the team and the other 1,200 have none. First names repeat every 9
        // players and last names every 15, so pairs repeat every 45, and no two players on the
        // team share a full name.
        for (int i = 0; i < 1245; ++i) {
            auto player = std::make_unique<PLAYER>();
            // The player is given the entry's address, so entries are allocated singly: growth of
            // the vector moves the pointers to them, not the entries themselves.
            names.push_back(std::make_unique<PERSON_NAME>());
            names.back()->set_text(FIRST[i % 9]);
            player->set_first_name_entry(names.back().get());
            names.push_back(std::make_unique<PERSON_NAME>());
            names.back()->set_text(LAST[(i * 7) % 15]);
            player->set_last_name_entry(names.back().get());
            player->team_id = i < 45 ? 1 : 0;
            player->league_id = i < 45 ? 1 : 0;
            player->position = static_cast<uint8_t>(1 + i % 10);
            player->role = static_cast<uint8_t>(11 + i % 3);
            player->uniform_number = static_cast<uint8_t>(1 + i % 60);
            player->bats = static_cast<uint8_t>(1 + i % 3);
            player->throws = static_cast<uint8_t>(1 + i % 2);
            player->height = static_cast<int16_t>(175 + i % 20);
            player->weight = static_cast<int16_t>(170 + i % 50);
            player->date_of_birth.set_date(CALENDAR_MONTH(1 + i % 12), CALENDAR_YEAR(1990 + i % 15),
                                           CALENDAR_DAY(1 + i % 28));
            player->age = static_cast<int16_t>(21 + i % 15);
            player->batting_totals.avg = 0.200 + (i % 17) * 0.007;
            player->batting_totals.ab = 300 + i % 200;
            // Hits follow from at-bats and average, rounded down, so the batting line agrees with
            // itself. Player 1 has 301 at-bats at .207, which is 62.3 and so 62 hits.
            player->batting_totals.h = static_cast<int32_t>(player->batting_totals.ab * player->batting_totals.avg);
            player->batting_totals.hr = i % 30;
            // Some of every status the status column pictures.
            player->injury_is_injured = i % 9 == 4 ? 1 : 0;
            // Within the team, players 6, 19 and 32 are suspended, and 4, 13, 22, 31 and 40 are
            // injured, so no one there is both.
            player->is_suspended = i % 13 == 6 ? 1 : 0;
            // The address is kept because the pointer is moved into the database on the next line,
            // and the lists still need the player.
            PLAYER *held = player.get();
            database.add_player(std::move(player));
            (i < 45 ? team_players : all_players).add(held);
        }
    }
    ~PLAYER_LIST_SCREENSHOT_SHOT_LEAGUE() { app_state.database = nullptr; }
    DATABASE database;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    // The two lists do not overlap: the 45 on the team, and the 1,200 without one.
    PTRARRAY team_players, all_players;
};

// A page that fills the content area with a titled frame and puts one player list panel inside it.
// It keeps a pointer to the caller's list and reads it in create, so the list has to exist at
// least until then.
class PLAYER_LIST_SCREENSHOT_LIST_PAGE : public WM_PAGE_BASE {
public:
    PLAYER_LIST_SCREENSHOT_LIST_PAGE(PAGE_MANAGER *m, const PTRARRAY *list, uint8_t kind, const char *title)
        : WM_PAGE_BASE(m, AREA_CONTENT, 1), players(list), list_kind(kind), frame_title(title) {}
    void create(PAGE_MANAGER *) override
    {
        // The frame comes first, as the panel takes its size from the frame's content area. The
        // panel's right and bottom are passed as coordinates, hence width - 1 and height - 1.
        frame = new PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), frame_title, nullptr, 0, 0,
                                PANEL_FRAME_HOLDER_ROW, nullptr, nullptr, 0);
        add_child(frame, true);
        WM_SCREEN_OBJECT *content = frame->content();
        panel = new PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height - 1, list_kind, *players, 0,
                                      frame, false, 0);
        content->add_child(panel, true);
    }
    const PTRARRAY *players;
    uint8_t list_kind;
    const char *frame_title;
    // Frame and panel are null until create has run.
    PANEL_FRAME *frame = nullptr;
    PLAYER_LIST_PANEL *panel = nullptr;
};

void player_list_screenshot_run_list_pages();

// The cells of the column on the page that show a skin picture.
int pictured_cells(PLAYER_LIST_PANEL *panel, int16_t column_id)
{
    const TABLE_VIEW &view = panel->table->current_view;
    // Stays -1 if the view does not show the column; the row loop then does not start and the
    // count is 0.
    int16_t position = -1;
    for (int32_t i = 0; i < view.shown_count(); ++i)
        if (view.get_shown_column(i)->id == column_id)
            position = static_cast<int16_t>(i);
    // An empty range to begin with, so no row is visited unless get_shown_rows sets one.
    int32_t first = 0, last = -1;
    panel->table->get_shown_rows(&first, &last);
    int count = 0;
    for (int32_t row = first; position >= 0 && row <= last; ++row)
        if (const auto *cell = dynamic_cast<const WM_BUTTON *>(panel->table->get_cell(row, position)))
            count += cell->icon.width > 0 ? 1 : 0;
    return count;
}

// The half that runs inside the window. An ordinary run of the tests skips it, since the parent
// test sets the variable that carries the report path.
TEST(PlayerListScreenshot, ChildShowsTheLists)
{
    const char *path = std::getenv("KVRN_PLAYER_LIST_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by PlayerListScreenshot.ListsAsTheUserSeesThem under Xvfb";
    player_list_screenshot_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, PLAYER_LIST_SCREENSHOT_WINDOW_TITLE, PLAYER_LIST_SCREENSHOT_WINDOW_WIDTH,
                                    PLAYER_LIST_SCREENSHOT_WINDOW_HEIGHT));
    message_wait_ms = 10;
    // The pages live in a function of their own, so the page manager and the league are destroyed
    // when it returns, before the skin is freed.
    player_list_screenshot_run_list_pages();
    free_current_skin();
}

// Steps the window through seven stages. At each one it lets some frames pass, reports what can be
// read from the objects, writes the stage's name, then waits for the parent's answer before it
// changes anything. The stage names and their order must match the table in the parent test.
void player_list_screenshot_run_list_pages()
{
    // Declared before the manager, so it is destroyed after it and the pages do not outlive their
    // players.
    PLAYER_LIST_SCREENSHOT_SHOT_LEAGUE league;
    reset_player_list_settings();
    PAGE_MANAGER manager;
    // One pass draws a frame and handles the waiting messages. View changes and rebuilds need some
    // passes before they show in the window.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    // Frames go on while waiting, so the window stays drawn and responsive when the parent takes
    // its picture.
    auto wait_for_parent = [&](const char *line) {
        wait_for_parent_line(player_list_screenshot_report_path, line, [&] { frames(1); });
    };
    auto *page =
        new PLAYER_LIST_SCREENSHOT_LIST_PAGE(&manager, &league.team_players, PLAYER_LIST_TEAM_PLAYERS, "Roster");
    page->install(1);
    frames(10);
    PLAYER_LIST_PANEL *panel = page->panel;
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->table, nullptr);
    player_list_screenshot_report("title " + panel->get_title_line());
    player_list_screenshot_report("status pictures " + std::to_string(pictured_cells(panel, 25)));
    player_list_screenshot_report("mood pictures " + std::to_string(pictured_cells(panel, 26)));
    // Written after the details, so they are already in the report when the parent sees the
    // stage's name.
    player_list_screenshot_report("ready");
    wait_for_parent("first seen");

    panel->table->set_view_by_name("Batting Stats 1");
    frames(5);
    TABLE_VIEW &view = panel->table->current_view;
    // toggle_sort takes the position among the shown columns, not the column id, so the position
    // is looked up first.
    for (int32_t i = 0; i < view.shown_count(); ++i)
        if (view.get_shown_column(i)->id == 526)
            view.toggle_sort(i, false);
    panel->table->request_rebuild();
    frames(10);
    player_list_screenshot_report("title " + panel->get_title_line());
    player_list_screenshot_report("sorted");
    wait_for_parent("second seen");

    // The same frame with a list of every player.
    WM_SCREEN_OBJECT *content = page->frame->content();
    // The old panel leaves the frame before the next one takes its place; panel is not used after
    // this.
    content->remove_child(panel, true, true);
    auto *all = new PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height - 1, PLAYER_LIST_ALL_PLAYERS,
                                      league.all_players, 0, page->frame, false, 0);
    content->add_child(all, true);
    page->frame->set_title("All Players");
    frames(15);
    player_list_screenshot_report("title " + all->get_title_line());
    // 1,200 players is above the 1,000 limit, so the page selector is expected whatever the user's
    // preference is.
    player_list_screenshot_report(std::string("paged ") +
                                  ((all->table->table_flags & TABLE_FLAG_PAGE_SELECTOR) ? "1" : "0"));
    player_list_screenshot_report("all");
    wait_for_parent("third seen");

    // The quick filters: "All Pitchers", then a statistics view's Scope and
    // Split menus and a ratings view's Scouting menu, opened in turn.
    auto command = [](PLAYER_LIST_PANEL *list, intptr_t code) {
        // Enters through the panel's own callback, with the panel's address as user data and the
        // choice as the code, so the command takes the panel's handling path without a mouse
        // click.
        PLAYER_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(list), code);
    };
    // The code is the base plus the filter number. Filter 1 is every pitcher, which the caption
    // reported below must say.
    command(all, PLAYER_LIST_CMD_POSITION + 1);
    all->table->set_view_by_name("Pitching Stats 1");
    frames(10);
    int16_t bar_left = 0, bar_top = 0, bar_right = 0, bar_bottom = 0;
    all->table->get_bar_space(&bar_left, &bar_top, &bar_right, &bar_bottom);
    player_list_screenshot_report(std::string("caption ") + all->position_menu->get_caption());
    // The menu's x is made relative to the table, so that it can be compared with the bar's left
    // edge.
    player_list_screenshot_report("bar left " + std::to_string(bar_left) + " menu left " +
           std::to_string(all->position_menu->x - all->table->x));
    // Opens one menu, reports its popup's rectangle, waits for the picture and calls the same
    // callback again, so the next menu is not opened over this one. The rectangle goes out before
    // the stage name because the parent looks for the popup at that place.
    auto open_in_turn = [&](WM_MENU *menu, const char *stage, const char *seen) {
        WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(menu), 0);
        frames(15);
        const WM_FLOATING_MENU *popup = menu->get_popup();
        player_list_screenshot_report(std::string("popup ") + stage + " " + std::to_string(popup->x) + " " +
                                      std::to_string(popup->y) + " " + std::to_string(popup->width) + " " +
                                      std::to_string(popup->height));
        player_list_screenshot_report(stage);
        wait_for_parent(seen);
        WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(menu), 0);
        frames(15);
    };
    // If a menu is missing, its stage is not reported, and the parent fails on the number of
    // pictures.
    if (all->scope_menu && all->split_menu) {
        open_in_turn(all->scope_menu, "scope", "scope seen");
        open_in_turn(all->split_menu, "split", "split seen");
    }
    // The Scouting menu belongs to ratings views, so the statistics view has to go first.
    all->table->set_view_by_name("Pitching Ratings");
    frames(10);
    if (all->scouting_menu)
        open_in_turn(all->scouting_menu, "scouting", "scouting seen");

    // The draft pool with its Show menu on the college players.
    content->remove_child(all, true, true);
    auto *pool = new PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height - 1, PLAYER_LIST_DRAFT_POOL,
                                       league.all_players, 0, page->frame, false, 0);
    content->add_child(pool, true);
    page->frame->set_title("Draft Pool");
    frames(10);
    // Code 16 above the base picks the college players; the caption is reported to show that the
    // choice took effect.
    command(pool, PLAYER_LIST_CMD_SHOW + 16);
    frames(10);
    player_list_screenshot_report(std::string("caption ") + pool->show_menu->get_caption());
    player_list_screenshot_report("pool");
    wait_for_parent("pool seen");
    player_list_screenshot_report("end");
}

// The half that watches. It starts the child test on the shared X server, takes one picture per
// stage, ends the child, and then checks the report's lines and the pictures against each other.
TEST(PlayerListScreenshot, ListsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // Inside this test the name means this object, which hides the function of the same name that
    // the child uses.
    SCREENSHOT_REPORT player_list_screenshot_report("/tmp/kvrn_player_list_test_XXXXXX");
    ASSERT_TRUE(player_list_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "PlayerListScreenshot.ChildShowsTheLists",
                                           {{"KVRN_PLAYER_LIST_TEST_REPORT", player_list_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    player_list_screenshot_report.watch(child);
    int left = -1, top = -1;
    std::vector<std::vector<uint32_t>> shots;
    // The window is looked up after "ready", as it need not exist before. The position found here
    // is added to every pixel access below.
    const bool is_ready = player_list_screenshot_report.wait_for("ready") &&
                          server.window_origin(PLAYER_LIST_SCREENSHOT_WINDOW_TITLE, &left, &top);
    // Each pair holds the line to wait for and the answer that lets the child go on. The order
    // fixes the picture numbers: 0 to 2 are the lists, 3 to 5 the opened menus, 6 the draft pool.
    const char *const stages[][2] = {{"ready", "first seen"}, {"sorted", "second seen"}, {"all", "third seen"},
                                     {"scope", "scope seen"},  {"split", "split seen"},   {"scouting", "scouting seen"},
                                     {"pool", "pool seen"}};
    for (const auto &stage : stages) {
        if (is_ready && player_list_screenshot_report.wait_for(stage[0]))
            shots.push_back(player_list_screenshot_report.shot_when(true, server));
        // The answer is sent even when no picture was taken, so the child is not left waiting
        // after a missed stage.
        player_list_screenshot_report.tell(stage[1]);
    }
    // The child is ended before the first ASSERT that can leave the test, so a failure does not
    // leave it running.
    const int status = player_list_screenshot_report.end_child();
    const std::string lines = player_list_screenshot_report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_EQ(shots.size(), 7u) << lines;
    EXPECT_NE(lines.find("title Default View - No Filter - Position: All Players - Scouting by: KSA - 45 Players found\n"),
              std::string::npos) << lines;
    EXPECT_NE(lines.find("title Batting Stats 1 View - No Filter - Position: All Players - "
                         "Stats Scope: All Levels - 45 Players found\n"),
              std::string::npos) << lines;
    EXPECT_NE(lines.find("1200 Players found\n"), std::string::npos) << lines;
    // Injured and suspended players among the page's rows, and every mood.
    EXPECT_EQ(lines.find("status pictures 0\n"), std::string::npos) << lines;
    // Goes with the check above, which would also pass if the line had not been written at all.
    EXPECT_NE(lines.find("status pictures "), std::string::npos) << lines;
    EXPECT_EQ(lines.find("mood pictures 0\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("paged 1\n"), std::string::npos) << lines;

    // The window as PPM files for a person to look at.
    if (const char *dump = std::getenv("KVRN_PLAYER_LIST_SHOT_DUMP")) {
        for (size_t n = 0; n < shots.size(); ++n)
            save_window_ppm(shots[n], server.width(), left, top, PLAYER_LIST_SCREENSHOT_WINDOW_WIDTH,
                            PLAYER_LIST_SCREENSHOT_WINDOW_HEIGHT,
                            std::string(dump) + "." + std::to_string(n + 1) + ".ppm");
    }
    EXPECT_NE(lines.find("caption Position: All Pitchers\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("caption Show: College Players\n"), std::string::npos) << lines;
    int bar_left = 0, menu_left = 0;
    const size_t bar_at = lines.find("bar left ");
    // Has to hold before the offset is used in the sscanf below.
    ASSERT_NE(bar_at, std::string::npos) << lines;
    ASSERT_EQ(std::sscanf(lines.c_str() + bar_at, "bar left %d menu left %d", &bar_left, &menu_left), 2);
    // The menu follows the bar's left edge when that lies between 300 and 800, both included, and
    // otherwise sits at 320. An edge of 412 gives 412, while 250 and 900 both give 320.
    EXPECT_EQ(menu_left, bar_left < 300 || bar_left > 800 ? 320 : bar_left);
    // Each opened menu's popup shows where the shot before had the list.
    const char *const popups[] = {"scope", "split", "scouting"};
    for (size_t k = 0; k < 3; ++k) {
        const size_t at = lines.find(std::string("popup ") + popups[k] + " ");
        ASSERT_NE(at, std::string::npos) << popups[k] << "\n" << lines;
        int px = 0, py = 0, pw = 0, ph = 0;
        // Skips "popup " and the space after the name, 7 characters, plus the name itself: for
        // "scope" the numbers start 12 characters in.
        ASSERT_EQ(std::sscanf(lines.c_str() + at + 7 + std::strlen(popups[k]), "%d %d %d %d", &px, &py, &pw, &ph), 4);
        EXPECT_GT(pw * ph, 0) << popups[k];
        // Each menu's picture is set against the one before it: scope (3) against the full list
        // (2), split (4) against scope, scouting (5) against split.
        const std::vector<uint32_t> &shot = shots[3 + k];
        const std::vector<uint32_t> &before = shots[2 + k];
        int changed = 0;
        // Pictures cover the whole X screen, so a row is server.width() pixels long and window
        // coordinates are shifted by left and top. The popup is clipped to the window's size.
        for (int y = py; y < py + ph && y < PLAYER_LIST_SCREENSHOT_WINDOW_HEIGHT; ++y)
            for (int x = px; x < px + pw && x < PLAYER_LIST_SCREENSHOT_WINDOW_WIDTH; ++x)
                changed += shot[static_cast<size_t>(top + y) * server.width() + left + x] !=
                           before[static_cast<size_t>(top + y) * server.width() + left + x];
        // More than a tenth of the popup's area must have changed: for a popup of 200 x 100, over
        // 2,000 pixels.
        EXPECT_GT(changed, pw * ph / 10) << popups[k];
    }
    // The lists differ: the sort and the view change what the rows show.
    for (size_t n = 1; n < 3; ++n) {
        int changed = 0;
        // Compares a band of 500 rows across the window's full width for pictures 0 and 1, then 1
        // and 2.
        for (int py = 100; py < 600; ++py)
            for (int px = 0; px < PLAYER_LIST_SCREENSHOT_WINDOW_WIDTH; ++px)
                changed += shots[n][static_cast<size_t>(top + py) * server.width() + left + px] !=
                           shots[n - 1][static_cast<size_t>(top + py) * server.width() + left + px];
        EXPECT_GT(changed, 1000) << "shot " << n + 1;
    }
    // A failed check in the child makes it exit with a code other than 0, so its own checks count
    // here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
