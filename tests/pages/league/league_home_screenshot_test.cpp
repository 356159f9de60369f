// league_home_screenshot_test.cpp - under Xvfb, the real window at 1280 x 800
// and at 1024 x 768 shows the league home page of a league in mid-season:
// its standings with the human team, the wild-card view with the group
// menu open, the page during the real-time simulation and a minor league's
// page. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "league_day_games.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

const char *const LEAGUE_SHOT_TITLE = "KVRN 13 league home page test";

std::string league_shot_report_path;

void league_shot_report(const std::string &line)
{
    std::ofstream(league_shot_report_path, std::ios::app) << line << "\n";
}

// A top league of two sub leagues of two divisions, four teams each, one
// wild card, a month of records, three news messages and games on both
// days; a minor league of one division.
struct LEAGUE_SHOT_WORLD {
    LEAGUE_SHOT_WORLD() : database("LeagueShots.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        app_state.database = &database;
        WORLD &world = *database.world;
        world.current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        top = add_league(3, "Alpha League", 1, 2, 2);
        top->num_wild_cards = 1;
        minor = add_league(4, "Beta League", 2, 1, 1);
        static const char *const CITIES[] = {"Boston", "Toronto", "Tampa",   "Baltimore", "Chicago", "Detroit",
                                             "Cleveland", "Kansas", "Seattle", "Oakland", "Texas", "Houston",
                                             "Atlanta", "Miami", "Denver", "Dallas"};
        int city = 0;
        for (int s = 0; s < 2; ++s)
            for (int d = 0; d < 2; ++d)
                for (int t = 0; t < 4; ++t) {
                    TEAM *team = add_team(top, s, d, CITIES[city++], "Club");
                    team->g = 30;
                    team->w = static_cast<int16_t>(19 - 3 * t - d);
                    team->l = static_cast<int16_t>(team->g - team->w);
                    team->streak = static_cast<int16_t>(t % 2 ? -(t + 1) : t + 2);
                    teams.push_back(team);
                }
        // Half a game back: a game fewer played.
        teams[1]->g = 29;
        teams[1]->l = static_cast<int16_t>(teams[1]->g - teams[1]->w);
        teams[1]->w = 18;
        teams[1]->l = 11;
        for (int t = 0; t < 4; ++t)
            add_team(minor, 0, 0, CITIES[12 + t], "Farm");
        auto human = std::make_unique<HUMAN_MANAGER>();
        HUMAN_MANAGER *kept = human.get();
        database.add_human_manager(std::move(human));
        database.active_human_manager = kept;
        kept->team_id = teams[1]->team_id;
        teams[1]->human_id = 1;
        const char *const headlines[] = {"Boston wins its fifth in a row", "Toronto signs a new closer",
                                         "Tampa's ace goes on the disabled list"};
        for (int k = 0; k < 3; ++k) {
            auto message = std::make_unique<MAIL_MESSAGE>();
            message->id = k + 1;
            message->date = world.current_date;
            if (k > 0)
                message->date.subtract_days(k);
            message->delivery = 3;
            message->add_league_id(3);
            message->set_subject(headlines[k]);
            message->set_body("The club went on with its good run last night, winning again in front of a full "
                              "house. The manager praised his starters and the bullpen after the game.");
            database.messages.add(std::move(message));
        }
        for (int k = 0; k < 4; ++k)
            add_game(-1, teams[2 * k]->team_id, teams[2 * k + 1]->team_id, 3 + k, 5 - k, true, 1905);
        for (int k = 0; k < 4; ++k)
            add_game(0, teams[8 + 2 * k]->team_id, teams[9 + 2 * k]->team_id, 0, 0, false,
                     static_cast<uint16_t>(1305 + 100 * k));
        add_game(0, teams[0]->team_id, teams[1]->team_id, 0, 0, false, 1905);
    }
    ~LEAGUE_SHOT_WORLD() { app_state.database = nullptr; }
    LEAGUE *add_league(int32_t id, const char *name, int32_t level, int sub_leagues, int divisions)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->world = database.world.get();
        league->name.set(name);
        league->league_level = level;
        league->rules_schedule_games_per_team = 162;
        static const char *const SUB_NAMES[] = {"American League", "National League"};
        static const char *const SUB_ABBRS[] = {"AL", "NL"};
        static const char *const DIVISION_NAMES[] = {"East Division", "WEST DIVISION"};
        for (int s = 0; s < sub_leagues; ++s) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            sub_league->sub_league_id = s;
            sub_league->name.set(SUB_NAMES[s]);
            sub_league->abbr.set(SUB_ABBRS[s]);
            for (int d = 0; d < divisions; ++d) {
                auto division = std::make_unique<DIVISION>();
                division->division_id = d;
                division->name.set(DIVISION_NAMES[d]);
                sub_league->divisions.add(std::move(division));
            }
            league->sub_leagues.add(std::move(sub_league));
        }
        LEAGUE *added = league.get();
        database.world->leagues.add(std::move(league));
        return added;
    }
    TEAM *add_team(LEAGUE *league, int s, int d, const char *city, const char *nickname)
    {
        auto team = std::make_unique<TEAM>(city, std::string(city).substr(0, 3).c_str(), nickname);
        team->league_id = league->league_id;
        team->sub_league_id = s;
        TEAM *added = team.get();
        database.add_team(std::move(team));
        league->get_division(s, d)->add_team_id(added->team_id);
        return added;
    }
    void add_game(int day_offset, int32_t away, int32_t home, int away_runs, int home_runs, bool played,
                  uint16_t time)
    {
        add_league_day_game(*database.world, -day_offset, away, home, away_runs, home_runs, played, time);
    }
    DATABASE database;
    LEAGUE *top = nullptr, *minor = nullptr;
    std::vector<TEAM *> teams;
};

TEST(LeagueHomeScreenshot, ChildShowsTheLeaguePages)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by LeagueHomeScreenshot.PagesAsTheUserSeesThem under Xvfb";
    league_shot_report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = LEAGUE_SHOT_TITLE;
    mode.width = std::atoi(size);
    mode.height = mode.width == 1280 ? 800 : 768;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    {
        LEAGUE_SHOT_WORLD world;
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        const struct {
            const char *stage;
            int32_t league_id;
            int32_t group;
            bool real_time;
        } stages[] = {{"standings", 3, -1, false},
                      {"wildcard", 3, 102, false},
                      {"realtime", 3, -1, true},
                      {"minor", 4, -1, false}};
        for (const auto &stage : stages) {
            app_state.current_league_id = stage.league_id;
            world.database.world->real_time_running = stage.real_time ? 1 : 0;
            auto *page = new LEAGUE_HOME_PAGE(&manager);
            page->standings_group = stage.group;
            page->install_content_page(1);
            if (&stage != &stages[0])
                manager.install_area_pages(AREA_CONTENT);
            frames(10);
            if (stage.group == 102)
                if (auto *menu = dynamic_cast<WM_MENU *>(page->tab_grid->get_cell_object(1, 0))) {
                    WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
                    frames(10);
                    league_shot_report(std::string("menu_open ") + (menu->is_popup_open() ? "1" : "0"));
                }
            const std::string name = stage.stage;
            league_shot_report(name + "_title " + page->main_title + " - " + page->sub_title);
            league_shot_report(name + "_group " + page->standings_caption);
            league_shot_report(name + "_strip " + (page->scores_strip ? std::to_string(page->scores_strip->width)
                                                                       : std::string("none")));
            if (page->tab_grid)
                league_shot_report(name + "_panel_bottom " + std::to_string(page->tab_grid->y + page->tab_grid->height));
            league_shot_report(screen_tree_lines(stage.stage, manager.areas[AREA_CONTENT].root.get()));
            league_shot_report(name);
            wait_for_parent_line(league_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
            if (mode.width != 1280)
                break;
        }
        world.database.world->real_time_running = 0;
    }
    league_shot_report("end");
    free_current_skin();
}

struct SHOWS {
    const char *shot;
    std::vector<std::pair<const char *, const char *>> widgets;
};

void check_league_pages(int width, int height, const std::vector<const char *> &stages,
                        const std::vector<SHOWS> &must_show, const std::vector<const char *> &lines_expected)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_league_page_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child =
        start_window_child(server.name(), "LeagueHomeScreenshot.ChildShowsTheLeaguePages",
                           {{"KVRN_LEAGUE_PAGE_TEST_REPORT", report.path()},
                            {"KVRN_LEAGUE_PAGE_TEST_SIZE", std::to_string(width)}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    std::vector<std::vector<uint32_t>> shots;
    const bool is_ready = report.wait_for(stages[0]) && server.window_origin(LEAGUE_SHOT_TITLE, &left, &top);
    for (const char *stage : stages) {
        if (is_ready && report.wait_for(stage))
            shots.push_back(report.shot_when(true, server));
        report.tell(std::string(stage) + " seen");
    }
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_EQ(shots.size(), stages.size()) << lines;
    if (std::getenv("KVRN_LEAGUE_PAGE_SHOT_LINES"))
        std::fprintf(stderr, "%s", lines.c_str());
    for (size_t n = 0; n < must_show.size(); ++n) {
        const SHOWS &page = must_show[n];
        SCOPED_TRACE(page.shot);
        const SCREENSHOT_CHECK check(shots[n], server.width(), left, top, width, height, lines, page.shot);
        const std::string saved = check.save((std::string(page.shot) + "_" + std::to_string(width)).c_str());
        EXPECT_FALSE(saved.empty());
        std::printf("screenshot %s\n", saved.c_str());
        for (const auto &[skin_name, text] : page.widgets)
            EXPECT_TRUE(check.shows(skin_name, text)) << skin_name << " " << text;
    }
    for (const char *expected : lines_expected)
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

const std::vector<std::pair<const char *, const char *>> STANDINGS_WIDGETS = {
    {"BOX_STATS_TITLE", "LEAGUE NEWS"},
    {"GRID_ENTRY_BUTTON_BOLD_RED", "Boston wins its fifth in a row"},
    {"GRID_ENTRY_LEFT", "Today"},
    {"GRID_ENTRY_LEFT", "Yesterday"},
    {"PANEL_FRAME_TAB_MID_SELECTED", "STANDINGS"},
    {"PANEL_FRAME_TAB_MID", "MILESTONES"},
    {"PANEL_BUTTON_SMALL", "AL East Division"},
    {"GRID_TITLE_RIGHT", "PCT"},
    {"GRID_TITLE", "Last 10"},
    {"GRID_TITLE", "Strk"},
    {"GRID_TITLE", "Magic #"},
    {"GRID_ENTRY_BUTTON_BOLD_RED", "Toronto Club"},
    {"GRID_ENTRY_RIGHT", "\xBD"},
    {"PANEL_BUTTON_MENU", "Leaderboards: COMBINED"},
    {"VERDANA_WHITE_BOLD", "YESTERDAY : "},
    {"VERDANA_WHITE_BOLD", "TODAY : "},
    {"VERDANA_WHITE_BOLD", "5 Tor"},
};

TEST(LeagueHomeScreenshot, PagesAsTheUserSeesThem)
{
    check_league_pages(1280, 800, {"standings", "wildcard", "realtime", "minor"},
                       {{"standings", STANDINGS_WIDGETS},
                        {"wildcard", {{"PANEL_BUTTON_SMALL", "NL  Wild Card"}}},
                        {"realtime", {{"PANEL_FRAME_TAB_MID_SELECTED", "STANDINGS"}}},
                        {"minor", {{"PANEL_BUTTON_SMALL", "AL East Division"}}}},
                       {"standings_title Alpha League Home Page - Saturday, May 10th, 2031\n",
                        "standings_strip 2000\n", "realtime_strip none\n", "minor_title Beta League Home Page",
                        "wildcard_group NL  Wild Card\n", "menu_open 1\n", "realtime_panel_bottom 793\n"});
}

TEST(LeagueHomeScreenshot, TheSmallWindowShowsTheSamePage)
{
    check_league_pages(1024, 768, {"standings"}, {{"standings", STANDINGS_WIDGETS}},
                       {"standings_strip 2000\n"});
}

}  // namespace
