// player_record_views_screenshot_test.cpp - under Xvfb, the real window at
// 1280 x 1024 and at 1024 x 768 shows the player page's records of the
// picture league played into the season: a batter traded during the season
// in both batting forms, a reliever in the four pitching forms, the season
// and career fielding, the real-life tabs, the three split views with a
// double split and the menus open, the game logs of the batter, a starter
// and a reliever, batting against pitchers, both streak views and the
// history by section and in the editor. Skipped where Xvfb or the X tools
// are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/small_player_records.h"
#include "pages/live_game/player_views.h"
#include "platform/folder.h"
#include "utilities/txt_file_cache.h"
#include "pages/frame/game_frame.h"
#include "pages/player/player_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_league.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"


namespace fs = std::filesystem;

namespace {

// Two processes play this test out over one report file. The child opens the window under this
// title, walks RECORD_STAGES, writes each stage's widget lines and then the stage's name, and
// holds there while it keeps drawing frames. The parent finds the window by the same title, takes
// its picture when the name arrives and answers with the name and " seen", which lets the child go
// on. Once the child has ended, the parent checks picture n against row n of must_show, so the
// stage table, the expectations and the pictures share one order.
const char *const RECORD_SHOT_TITLE = "KVRN 13 player record views test";

// One picture: the player, the tab, the statistics kind, the page's double
// split, the history's edit flag and section, the menu opened (-1 none).
struct RECORD_STAGE {
    // Serves as the signal line in the report, the prefix of the stage's widget lines and the
    // start of the saved picture's name, so it has to be unique. The names batting_streaks and
    // history_edit are also spelled out in check_record_views.
    const char *name;
    char who;   // 'b' the traded batter, 's' a starter, 'r' a reliever
    // kind goes into the shared stats_view setting, double_split into the page's own settings. A
    // double_split of 1 gives a title without a double split part; 25 gives "Double Split: Home".
    int32_t tab, kind, double_split;
    uint8_t history_edit;
    int32_t history_section;
    // Index into the page's view_menus. The opened popup is reported with the stage, which is how
    // a PANEL_MENU_ITEM can be expected in its row of must_show.
    int open_menu;
};
// Each entry sets every value it depends on, because all stages run in one process and the
// settings are global. A new entry needs a row at the same place in must_show. The first entry is
// also the one whose name tells the parent that the window is up.
const RECORD_STAGE RECORD_STAGES[] = {
    {"batting_basic", 'b', 5, 0, 1, 0, 0, -1},     {"batting_expanded", 'b', 5, 1, 1, 0, 0, 0},
    {"pitching_basic", 'r', 10, 0, 1, 0, 0, -1},   {"pitching_opponents", 'r', 10, 1, 1, 0, 0, -1},
    {"pitching_expanded", 'r', 10, 2, 1, 0, 0, -1}, {"pitching_expanded_2", 'r', 10, 3, 1, 0, 0, 1},
    {"fielding_season", 'b', 15, 0, 1, 0, 0, -1},  {"fielding_career", 'b', 16, 0, 1, 0, 0, -1},
    {"real_batting", 'b', 17, 0, 1, 0, 0, -1},     {"neutral_fielding", 'b', 22, 0, 1, 0, 0, -1},
    {"batting_splits", 'b', 6, 0, 25, 0, 0, 3},     {"pitching_splits", 's', 11, 0, 1, 0, 0, 2},
    {"opponents_splits", 's', 12, 0, 1, 0, 0, -1}, {"batting_log", 'b', 7, 0, 1, 0, 0, -1},
    {"starter_log", 's', 13, 0, 1, 0, 0, -1},      {"reliever_log", 'r', 13, 0, 1, 0, 0, -1},
    {"vs_pitchers", 'b', 8, 0, 1, 0, 0, -1},       {"batting_streaks", 'b', 9, 0, 1, 0, 0, -1},
    {"pitching_streaks", 's', 14, 0, 1, 0, 0, -1}, {"history", 'b', 23, 0, 1, 0, 1, -1},
    {"history_awards", 'b', 23, 0, 1, 0, 3, -1},   {"history_edit", 'b', 23, 0, 1, 1, 0, -1},
    {"history_complete", 'b', 23, 0, 1, 0, 0, -1}, {"history_accomplishments", 'b', 23, 0, 1, 0, 2, -1},
    {"history_injuries", 'b', 23, 0, 1, 0, 4, -1}, {"history_scouting", 'b', 23, 0, 1, 0, 5, -1},
};

// Set once by the child from its environment, before the first line is reported.
std::string record_shot_report_path;
FOLDER record_shot_players;

// Opens and closes the file for each line, so the line has left the stream's buffer when the call
// returns and the parent can read it. Append mode keeps what is already there, including the
// parent's answers, which the child awaits in this same file.
void record_shot_report(const std::string &line)
{
    std::ofstream(record_shot_report_path, std::ios::app) << line << "\n";
}

// Ignores which kind of folder is asked for and gives a copy of record_shot_players for all of
// them.
bool record_shot_folder(TXT_FILE_FOLDER, FOLDER *folder)
{
    *folder = record_shot_players;
    return true;
}

// Walks the ids from 1 up to and including the count, so the lowest matching id wins and the
// choice is the same for the same league. The test is called only for players that exist and are
// not deleted; with no match the result is null.
template <typename TEST>
PLAYER *first_record_player(DATABASE &database, TEST test)
{
    for (int32_t id = 1; id <= database.players_by_id.count(); ++id)
        if (PLAYER *player = database.get_player(id); player && !player->deleted && test(*player))
            return player;
    return nullptr;
}

// Dates the streak in April of the given year. An ended one closes five days after its start, so
// day 3 ends on the 8th; a day above 25 would run past the end of April. The player takes
// ownership of the streak.
void add_streak(PLAYER &player, int32_t league_id, int16_t year, uint8_t kind, uint8_t length, bool ended, int day)
{
    auto made = std::make_unique<PLAYER_STREAK>();
    made->league_id = league_id;
    made->streak_id = kind;
    made->value = length;
    made->has_ended = ended ? 1 : 0;
    made->started.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    if (ended)
        made->ended.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(year), CALENDAR_DAY(day + 5));
    player.streaks.add(std::move(made));
}

// The season's batting line of the batter at the majors, copied to another
// team for an earlier stint, and his lines copied as imported real-life ones.
void make_traded_batter(DATABASE &database, PLAYER &batter, int32_t other_team)
{
    // The new stints are gathered here first. Adding them to batting_lines inside the loop would
    // raise the count the loop runs to, and each copy, having split 1 itself, would be copied
    // again without end.
    std::vector<std::unique_ptr<BASIC_BATTING_STATS>> added;
    for (int32_t i = 0; i < batter.batting_lines.count(); ++i) {
        const BASIC_BATTING_STATS *line = batter.batting_lines.get(i);
        // Lines of every split are copied here, before any stint is added, so the imported set
        // holds the batter's own lines only.
        auto real = std::make_unique<BASIC_BATTING_STATS>(*line);
        batter.batting_lines_2.add(std::move(real));
        // Only lines of split 1 get a second stint; the other splits keep a single line.
        if (line->split_id == 1) {
            auto stint = std::make_unique<BASIC_BATTING_STATS>(*line);
            stint->team_id = other_team;
            // Only team, stint and home runs differ from the source line. The league id stays,
            // which is why the other team is picked from the same league.
            stint->stint = 0;
            // Makes the two stints tell apart in the table: a line with 10 home runs gets an
            // earlier stint with 13. The sum is an int and is narrowed back to eight bits, so it
            // would wrap above 255.
            stint->hr = static_cast<uint8_t>(stint->hr + 3);
            added.push_back(std::move(stint));
        }
    }
    for (auto &stint : added)
        batter.batting_lines.add(std::move(stint));
    for (int32_t i = 0; i < batter.fielding_lines.count(); ++i) {
        // One copy serves both imported fielding lists: the second list gets the object itself, so
        // the copy for the first has to be made before the move.
        auto real = std::make_unique<BASIC_FIELDING_STATS>(*batter.fielding_lines.get(i));
        batter.fielding_lines_2.add(std::make_unique<BASIC_FIELDING_STATS>(*real));
        batter.fielding_lines_3.add(std::move(real));
    }
    (void)database;
}

// Does its work only in the process that check_record_views starts, which sets the report
// variable. In a plain run of the test program the variable is absent and the test skips.
TEST(PlayerRecordViewsScreenshot, ChildShowsTheRecordViews)
{
    const char *path = std::getenv("KVRN_RECORD_VIEWS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by PlayerRecordViewsScreenshot.ViewsAsTheUserSeesThem under Xvfb";
    record_shot_report_path = path;
    const SHOT_SIZE &size = shot_size_named("KVRN_RECORD_VIEWS_TEST_SIZE");
    TEST_HOME home;
    // The title has to be RECORD_SHOT_TITLE, since the parent looks the window up by it to learn
    // its origin.
    ASSERT_TRUE(open_skinned_window(home, RECORD_SHOT_TITLE, size.width, size.height));
    const std::string installed = home.path() + "/installed";
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        // Lives in an inner scope, as does the page manager below, so that both are destroyed
        // before free_current_skin runs at the end.
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        DATABASE &database = *league.database;
        const int32_t human_team = league.team->team_id;
        // A shortstop with a few games, else any fielder: who plays depends on
        // the season's roster moves. Spring games keep game lines only, so
        // a season line is asked for too.
        const auto regular = [&](const PLAYER &p, bool shortstop) {
            // Three game lines are enough and two are not. Position 6 is asked for on the first
            // pass, 2 to 9 on the second.
            return p.team_id == human_team && (shortstop ? p.position == 6 : p.position >= 2 && p.position <= 9)
                   && p.game_batting_lines.count() > 2 && p.batting_lines.count() > 0 && p.fielding_lines.count() > 0;
        };
        PLAYER *batter = first_record_player(database, [&](const PLAYER &p) { return regular(p, true); });
        if (!batter)
            batter = first_record_player(database, [&](const PLAYER &p) { return regular(p, false); });
        // Role 11 marks the starter and a role above 11 the reliever, so the two searches can't
        // return the same player. Both need at least two game lines, since the log stages show
        // them.
        PLAYER *starter = first_record_player(database, [&](const PLAYER &p) {
            return p.team_id == human_team && p.position == 1 && p.role == 11 && p.game_pitching_lines.count() > 1;
        });
        PLAYER *reliever = first_record_player(database, [&](const PLAYER &p) {
            return p.team_id == human_team && p.position == 1 && p.role > 11 && p.game_pitching_lines.count() > 1;
        });
        const TEAM *other = nullptr;
        // Stops at the first team of the same league that isn't the human's own.
        for (int32_t id = 1; id <= database.teams.count() && !other; ++id)
            if (const TEAM *team = database.get_team(id); team && team->team_id != human_team
                                                          && team->league_id == league.team->league_id)
                other = team;
        // Reported before the check below, so a failing run tells which one is missing: "found
        // bs-o" means that there was no reliever.
        record_shot_report(std::string("found ") + (batter ? "b" : "-") + (starter ? "s" : "-")
                           + (reliever ? "r" : "-") + (other ? "o" : "-"));
        // FAIL returns from the test at once, so the closing line and the release of the skin are
        // repeated here.
        if (!batter || !starter || !reliever || !other) {
            record_shot_report("end");
            free_current_skin();
            FAIL() << "the league lacks a player of a view";
        }
        make_traded_batter(database, *batter, other->team_id);
        const int16_t year = static_cast<int16_t>(database.world->current_date.year);
        // Kinds 0 and 2 belong to the batting view, 5 and 7 to the pitching view. This one is
        // still active and shows among the active streaks.
        add_streak(*batter, league.team->league_id, year, 0, 9, false, 12);
        // The length of 1 brings out the singular "1 Game", which must_show expects in the
        // batting_streaks stage.
        add_streak(*batter, league.team->league_id, year, 2, 1, true, 3);
        add_streak(*batter, league.team->league_id, year, 5, 4, false, 3);   // a pitching one: not shown
        add_streak(*starter, league.team->league_id, year, 5, 3, false, 8);
        // The ended streak of the starter, for the ENDED STREAKS table of the pitching_streaks
        // stage.
        add_streak(*starter, league.team->league_id, year, 7, 0, true, 2);
        // A history file the reader and the editor show.
        record_shot_players = home.folder();
        ASSERT_TRUE(record_shot_players.enter_subfolder("history_players", true));
        // The provider copies record_shot_players whenever it is asked, so the folder has to be
        // set before a page reads a history.
        install_txt_file_folder_provider({record_shot_folder});
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the first page opens. An entry is a line of date, tab and text, and the
        // file name carries the player's id.
        std::ofstream(record_shot_players.native_path(
            ("player_" + std::to_string(batter->player_id) + "_history.txt").c_str()))
            << "20250402\tSigned by Boston.\n20250402\tAssigned to the major league roster.\n"
               "20250610\tPlaced on the injured list with a sprained ankle.\n"
               "20250901\tNamed Batter of the Month.\n";
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        // One round draws a frame and then handles the waiting messages. Stages run ten rounds
        // after installing a page and sixty after opening a menu before the widgets are reported.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        for (const RECORD_STAGE &stage : RECORD_STAGES) {
            PLAYER *shown = stage.who == 'b' ? batter : stage.who == 's' ? starter : reliever;
            player_view_settings().stats_view = stage.kind;
            // Not deleted here: installing hands the page to the manager. The pointer is used on
            // until the next stage installs its own page.
            auto *page = new PLAYER_PAGE(&manager, shown->player_id, stage.tab);
            // Has to follow the constructor, because a newly opened page puts its double split
            // back to 1, and precede the installation, so that the view is built with it.
            player_page_settings.double_split = stage.double_split;
            page->history_edit = stage.history_edit;
            page->history_section = stage.history_section;
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            WM_MENU *menu = stage.open_menu >= 0 ? page->view_menus[stage.open_menu] : nullptr;
            if (menu) {
                // Opens the menu through its callback instead of a click, so no pointer position
                // plays a part.
                WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
                frames(60);
            }
            const std::string name = stage.name;
            // The widget lines go out before the stage's name. The parent acts on the name, and by
            // then the lines that belong to it are in the file.
            record_shot_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            if (menu)
                record_shot_report(screen_tree_lines(name, menu->get_popup()));
            record_shot_report(name);
            // Frames go on while the child waits, so the window stays painted until the parent has
            // its picture.
            wait_for_parent_line(record_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
            // Closes the popup while its page is still there, so it can't show up in the next
            // stage's picture.
            if (menu && menu->is_popup_open())
                menu->close_popup(true);
        }
        install_txt_file_folder_provider({});
    }
    record_shot_report("end");
    free_current_skin();
}

// Parent's side for one window size. An ASSERT that fails in here leaves this function only, not
// the test that called it.
void check_record_views(const XVFB_DISPLAY &server, int size_index)
{
    const SHOT_SIZE &size = SHOT_SIZES[size_index];
    SCREENSHOT_REPORT report("/tmp/kvrn_record_views_test_XXXXXX");
    ASSERT_TRUE(report.made());
    // The size travels as its index into SHOT_SIZES, written as text; the child turns it back into
    // a size.
    const pid_t child = start_window_child(server.name(), "PlayerRecordViewsScreenshot.ChildShowsTheRecordViews",
                                           {{"KVRN_RECORD_VIEWS_TEST_REPORT", report.path()},
                                            {"KVRN_RECORD_VIEWS_TEST_SIZE", std::to_string(size_index)}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    std::vector<std::vector<uint32_t>> shots;
    // The first stage's name is awaited before the window is looked up, as the window certainly
    // exists by then. If either step fails, no picture is taken.
    const bool is_ready =
        report.wait_for(RECORD_STAGES[0].name) && server.window_origin(RECORD_SHOT_TITLE, &left, &top);
    for (const RECORD_STAGE &stage : RECORD_STAGES) {
        if (is_ready && report.wait_for(stage.name))
            shots.push_back(report.shot_when(true, server));
        // Sent even when no picture was taken; otherwise the child would go on waiting at this
        // stage for an answer.
        report.tell(std::string(stage.name) + " seen");
    }
    // The child is ended before the lines are read, so they hold its whole report. Its status is
    // judged last, after the more telling checks.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(is_ready) << lines;
    // The loop below uses one index for pictures and stages, so a single missing picture would
    // shift all later ones.
    ASSERT_EQ(shots.size(), std::size(RECORD_STAGES)) << lines;
    // With this variable set the report is printed, a handy source of skin names and texts for a
    // new row of must_show.
    if (std::getenv("KVRN_RECORD_VIEWS_SHOT_LINES"))
        std::fprintf(stderr, "%s", lines.c_str());

    using SHOWN = std::vector<std::pair<const char *, const char *>>;
    // Row n belongs to stage n, and each pair is a skin name and the text that a widget of that
    // skin must show in the picture.
    const SHOWN must_show[] = {
        {{"PANEL_FRAME_TAB_SELECTED", "Career Batting Stats"}, {"GRID_TITLE_BEIGE_SMALL_RIGHT", "OPS+"},
         {"GRID_ENTRY_SMALL_RIGHT", "-"}, {"PANEL_BUTTON_MENU", "League Scope"}},
        {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "wOBA"}, {"PANEL_MENU_ITEM", "Basic Batting Stats"}},
        {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "ERA+"}, {"GRID_TITLE_BEIGE_SMALL_RIGHT", "BABIP"}},
        {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "BF"}, {"GRID_TITLE_BEIGE_SMALL_RIGHT", "OPS"}},
        {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "QS%"}, {"GRID_TITLE_BEIGE_SMALL_RIGHT", "RS/G"}},
        {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "FIP"}, {"PANEL_MENU_ITEM", "Triple-A Level"}},
        {{"GRID_TITLE_BEIGE", "Pos"}, {"GRID_TITLE_BEIGE_SMALL_RIGHT", "CERA"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Career Fielding Stats"}, {"GRID_TITLE_BEIGE", "Year"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Real Life Stats"}, {"PANEL_FRAME_TAB_SELECTED", "Real Batting"}},
        {{"PANEL_FRAME_TAB_SELECTED", "Neutralized Fielding"}, {"GRID_TITLE_BEIGE_SMALL_RIGHT", "ZR"}},
        {{"GRID_TITLE_BEIGE", "Selected View : Batting at All Levels - Double Split: Home"},
         {"PANEL_BUTTON_MENU", "Double Splits"}},
        {{"GRID_TITLE_BEIGE", "Selected View : Pitching at All Levels"}, {"PANEL_MENU_ITEM", "All Teams Combined"}},
        {{"GRID_TITLE_BEIGE", "Selected View : Batting at All Levels"}, {"GRID_TITLE_BEIGE", "Split"}},
        {{"GRID_TITLE_BEIGE", "Date"}, {"GRID_TITLE_BEIGE_SMALL_RIGHT", "OPS"}},
        {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "GSC"}, {"GRID_TITLE_BEIGE_SMALL_RIGHT", "DEC"}},
        {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "GSC"}, {"GRID_ENTRY_SMALL_RIGHT", "-"}},
        {{"GRID_TITLE_BEIGE_LEFT", "Opponent"}, {"GRID_TITLE_BEIGE_LEFT", "Current Team"}},
        {{"GRID_TITLE_BEIGE", "ACTIVE STREAKS"}, {"GRID_ENTRY_LEFT", "Hitting Streak"}, {"GRID_ENTRY_LEFT", "1 Game"}},
        {{"GRID_TITLE_BEIGE", "ENDED STREAKS"}, {"GRID_ENTRY_LEFT", "Undefeated Streak"}},
        {{"PANEL_FRAME_TAB_MID_SELECTED", "GENERAL"}, {"PANEL_BUTTON", "EDIT HISTORY"}},
        {{"PANEL_FRAME_TAB_MID_SELECTED", "AWARDS"}, {"PANEL_FRAME_TAB_MID", "INJURIES"}},
        {{"PANEL_BUTTON_SMALL", "Save"}, {"BLACK_HYPER_TEXT_SCRIPT",
          "Note: Each entry must begin with a date in this format: YYYYMMDD ... Example: \"20060315 Released by "
          "Atlanta.\""}},
        {{"PANEL_FRAME_TAB_MID_SELECTED", "COMPLETE HISTORY"}, {"PANEL_FRAME_TAB_MID", "GENERAL"}},
        {{"PANEL_FRAME_TAB_MID_SELECTED", "ACCOMPLISHMENTS"}, {"PANEL_BUTTON", "EDIT HISTORY"}},
        {{"PANEL_FRAME_TAB_MID_SELECTED", "INJURIES"}, {"PANEL_FRAME_TAB_MID", "SCOUTING"}},
        {{"PANEL_FRAME_TAB_MID_SELECTED", "SCOUTING"}, {"PANEL_FRAME_TAB_MID", "AWARDS"}},
    };
    // Guards the number of rows, not their order: two swapped rows compile and then fail on their
    // texts.
    static_assert(std::size(must_show) == std::size(RECORD_STAGES));
    for (size_t n = 0; n < std::size(RECORD_STAGES); ++n) {
        const char *name = RECORD_STAGES[n].name;
        SCOPED_TRACE(name);
        // The window's origin and size tell where it lies in the picture of the server's screen;
        // the stage name selects the widget lines to compare with.
        const SCREENSHOT_CHECK check(shots[n], server.width(), left, top, size.width, size.height, lines, name);
        EXPECT_FALSE(check.save(name + std::string(size.suffix)).empty());
        for (const auto &[skin_name, text] : must_show[n])
            EXPECT_TRUE(check.shows(skin_name, text)) << text;
    }
    // The pitching streak of the batter stays out of his batting view; the
    // editor names the file it writes.
    std::istringstream tree(lines);
    // batting_rows keeps the check for the pitching streak from passing on an empty view: no
    // "Winning Streak" means something only if the view has rows at all.
    bool batting_rows = false, pitching_in_batting = false, file_title = false;
    for (std::string line; std::getline(tree, line);) {
        batting_rows = batting_rows || line.starts_with("widget batting_streaks GRID_ENTRY_LEFT");
        pitching_in_batting = pitching_in_batting
                              || (line.starts_with("widget batting_streaks ")
                                  && line.find("Winning Streak") != std::string::npos);
        // The player's id differs with the league, so only the text before and after it is
        // matched.
        file_title = file_title
                     || (line.starts_with("widget history_edit BOX_STATS_TITLE")
                         && line.find("Edit Player History : File player_") != std::string::npos
                         && line.ends_with("_history.txt"));
    }
    EXPECT_TRUE(batting_rows);
    EXPECT_FALSE(pitching_in_batting);
    EXPECT_TRUE(file_title);
    // A failed assertion in the child gives it a non-zero exit code, which makes this test fail
    // too even if all pictures are right.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

TEST(PlayerRecordViewsScreenshot, ViewsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    // Both the server and the stage table are shared by the sizes, but each size starts a child of
    // its own with a fresh league.
    at_each_shot_size([&](int size_index) { check_record_views(*shared_server, size_index); });
}

}  // namespace
