// league_stats_views_screenshot_test.cpp - under Xvfb, the real window at
// 1280 x 800 and 1024 x 768 shows the league statistics page's streaks,
// hot and cold players, team batting, pitching (each split) and fielding
// tables, team finances (also an online league's notice) and a historical
// league's accuracy against its era file, for the fixture league
// mid-season. Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/stats_choices.h"
#include "league_shot_world.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/ai_finances.h"
#include "model/links/league_passes.h"
#include "model/people/fielding_lines.h"
#include "model/people/small_player_records.h"
#include "model/teams/team.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "support/file_contents.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_manager.h"

namespace {

const char *const VIEWS_SHOT_TITLE = "KVRN 13 league stats views test";

std::string views_shot_path;

void views_shot_line(const std::string &line)
{
    std::ofstream(views_shot_path, std::ios::app) << line << "\n";
}

void add_streak(PLAYER *player, uint8_t kind, int length, int start_year, int end_year)
{
    auto streak = std::make_unique<PLAYER_STREAK>();
    streak->league_id = 3;
    streak->streak_id = kind;
    streak->value = static_cast<uint8_t>(length);
    streak->has_ended = end_year != 0;
    streak->started.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(start_year), CALENDAR_DAY(2));
    if (end_year != 0)
        streak->ended.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(end_year), CALENDAR_DAY(2));
    player->streaks.add(std::move(streak));
}

// Running and ended streaks of every kind this season, longer ones of
// earlier seasons.
void add_shot_streaks(LEAGUE_SHOT_WORLD &world)
{
    for (size_t n = 0; n < world.players.size(); ++n) {
        PLAYER *player = world.players[n];
        const int k = static_cast<int>(n);
        const bool running = k % 3 != 0;
        if (player->position == 1) {
            add_streak(player, 5, 2 + k % 5, 2031, running ? 0 : 2031);
            add_streak(player, 6, 1 + k % 3, 2031, running ? 2031 : 0);
            add_streak(player, 7, 3 + k % 6, 2031, running ? 0 : 2031);
            add_streak(player, 4, 1 + k % 7, 2031, running ? 0 : 2031);
            add_streak(player, 7, 10 + k % 9, 2020 + k % 10, 2021 + k % 10);
            add_streak(player, 4, 12 + k % 11, 2019 + k % 11, 2020 + k % 11);
        } else {
            for (uint8_t kind = 0; kind < 4; ++kind)
                add_streak(player, kind, 2 + (k * (kind + 3)) % 14, 2031, running ? 0 : 2031);
            add_streak(player, 0, 20 + k % 17, 2018 + k % 12, 2018 + k % 12);
            add_streak(player, 2, 4 + k % 4, 2018 + k % 12, 2018 + k % 12);
        }
    }
}

// Per-game lines of a fortnight: hot and cold runs for some batters and
// pitchers, the rest even.
void add_shot_form(LEAGUE_SHOT_WORLD &world)
{
    LEAGUE &top = *world.top;
    top.league_pitching_stats.era = 4.10;
    for (int position = 2; position <= 10; ++position) {
        top.league_batting_stats[position].ab = 4000;
        top.league_batting_stats[position].ops = 0.720;
    }
    for (size_t n = 0; n < world.players.size(); ++n) {
        PLAYER *player = world.players[n];
        const int k = static_cast<int>(n / 2);
        const int kind = k % 4;   // 0 hot, 1 cold, 2 and 3 even
        for (int day = 14; day >= 1; --day) {
            const bool recent = day <= 7;
            SCHEDULED_GAME *game = add_league_day_game(*world.database.world, day, player->team_id,
                                                       world.teams[(n / 2 + 1) % world.teams.size()]->team_id, 3, 2,
                                                       true, 1905);
            if (player->position == 1) {
                if (day % 2 != 0)
                    continue;   // a start every other day
                auto line = std::make_unique<BASIC_PITCHING_STATS>();
                line->game_id = game->game_id;
                line->league_id = 3;
                line->g = line->gs = 1;
                line->ip = 6;
                line->ha = 6;
                line->k = 5;
                line->bb = 2;
                line->er = static_cast<int16_t>(kind == 0 ? (recent ? 0 : 4) : kind == 1 ? (recent ? 8 : 1) : 3);
                line->r = line->er;
                line->w = kind == 0 && recent ? 1 : 0;
                line->l = kind == 1 && recent ? 1 : 0;
                player->game_pitching_lines.add(std::move(line));
            } else {
                auto line = std::make_unique<BASIC_BATTING_STATS>();
                line->game_id = game->game_id;
                line->league_id = 3;
                line->g = 1;
                line->pa = line->ab = 4;
                line->h = static_cast<int16_t>(kind == 0 ? (recent ? 3 : 0) : kind == 1 ? (recent ? 0 : 3) : 1);
                line->d = kind == 0 && recent && day % 2 ? 1 : 0;
                line->hr = kind == 0 && recent && day % 3 == 0 ? 1 : 0;
                line->rbi = line->hr + (kind == 0 && recent ? 1 : 0);
                line->r = line->h > 1 ? 1 : 0;
                player->game_batting_lines.add(std::move(line));
            }
        }
    }
}

// The teams' season lines in full, finances and attendance.
void add_shot_team_lines(LEAGUE_SHOT_WORLD &world)
{
    for (size_t t = 0; t < world.teams.size(); ++t) {
        TEAM &team = *world.teams[t];
        const int k = static_cast<int>(t);
        team.pct = team.g ? static_cast<double>(team.w) / team.g : 0;
        BATTING_STATS &hitting = team.season_stats.batting;
        hitting.g = team.g;
        hitting.ab = 1010 + (k * 13) % 60;
        hitting.pa = hitting.ab + 110;
        hitting.h = static_cast<int32_t>(hitting.avg * hitting.ab);
        hitting.d = 50 + k % 9;
        hitting.t = 4 + k % 5;
        hitting.rbi = hitting.r - 6;
        hitting.bb = 90 + k % 20;
        hitting.ibb = 4 + k % 4;
        hitting.hp = 8 + k % 6;
        hitting.k = 230 + (k * 7) % 40;
        hitting.sh = 3 + k % 4;
        hitting.sf = 6 + k % 5;
        hitting.cs = 3 + k % 5;
        hitting.calc_averages();
        PITCHING_STATS *lines[3] = {&team.season_stats.pitching, &team.season_stats.starting_pitching,
                                    &team.season_stats.bullpen_pitching};
        const int32_t innings[3] = {265 + k % 9, 180 + k % 7, 85 + k % 5};
        for (int s = 0; s < 3; ++s) {
            PITCHING_STATS &line = *lines[s];
            line.g = s == 1 ? team.g : s == 2 ? 95 + k : team.g;
            line.ip = innings[s];
            line.ipf = (k + s) % 3;
            line.ha = line.ip - 10 + k % 30;
            line.er = static_cast<int32_t>(line.ip * (3.4 + 0.12 * ((k + s) % 9)) / 9);
            line.r = line.er + 9;
            line.hra = line.ip / 9;
            line.bb = line.ip / 3;
            line.k = line.ip * 8 / 9;
            line.hp = 3 + k % 4;
            line.wp = 2 + k % 5;
            line.bk = k % 2;
            line.w = s == 2 ? 5 + k % 4 : team.w;
            line.l = s == 2 ? 4 + k % 3 : team.l;
            line.s = s == 1 ? 0 : 6 + k % 7;
            line.cg = s == 2 ? 0 : k % 3;
            line.sho = s == 2 ? 0 : k % 2;
            line.bf = line.ip * 4 + 20;
            line.ab = line.bf - line.bb - line.hp - 8;
            line.gb = 300 + k * 3;
            line.fb = 280 + k * 5;
            line.calc_averages();
        }
        FIELDING_STATS &fielding = team.season_stats.fielding;
        fielding.g = team.g;
        fielding.ip = team.season_stats.pitching.ip;
        fielding.ipf = team.season_stats.pitching.ipf;
        fielding.po = fielding.ip * 3 + fielding.ipf;
        fielding.a = 300 + k * 4;
        fielding.e = 12 + k % 9;
        fielding.tc = fielding.po + fielding.a + fielding.e;
        fielding.dp = 20 + k % 11;
        fielding.tp = k == 5 ? 1 : 0;
        fielding.sba = 25 + k % 10;
        fielding.rto = 6 + k % 7;
        fielding.pb = k % 4;
        fielding.roe = 6 + k % 5;
        fielding.pct = static_cast<double>(fielding.po + fielding.a) / fielding.tc;
        fielding.range = 9.0 * (fielding.po + fielding.a) / fielding.ip;
        fielding.rtop = static_cast<double>(fielding.rto) / fielding.sba;
        // Each team's fielders play a few balls more or fewer than their
        // chances: zone ratings of both signs.
        for (PLAYER *player : world.players) {
            if (player->team_id != team.team_id)
                continue;
            auto line = season_line<BASIC_FIELDING_STATS>(team.team_id, 3, 2031);
            line->position = player->position;
            line->g = static_cast<int16_t>(team.g);
            line->plays_base = 120;
            line->plays = static_cast<int16_t>(120 + (k * 7) % 23 - 9);
            player->fielding_lines.add(std::move(line));
        }
        TEAM_FINANCES &money = team.finances;
        money.budget = 85000000 + k * 3100000;
        money.cash = (k % 3 == 0 ? -1 : k % 3 == 1 ? 1 : 0) * (1200000 + k * 310000);
        money.market = static_cast<int16_t>(k % 11);
        money.fan_loyalty = static_cast<int16_t>((k * 3) % 11);
        money.fan_interest = static_cast<int16_t>(k == 0 ? 0 : k == 1 ? 150 : 15 + k * 6);
        money.fan_modifier = static_cast<int16_t>(k % 5 - 2);
        money.ticket_price = 18.5 + k * 1.25;
        money.attendance = 410000 + k * 23117;
        team.last_finances.attendance = 1900000 + k * 71234;
    }
}

int32_t shot_room(const TEAM *team)
{
    return team->finances.cash;
}

int32_t shot_payroll(TEAM *team, bool, bool, const PTRARRAY *)
{
    return 62000000 + team->team_id * 1750000;
}

// Three archived seasons and their era file, with the current season's
// totals.
void add_shot_accuracy(LEAGUE_SHOT_WORLD &world)
{
    LEAGUE &top = *world.top;
    for (int y = 0; y < 3; ++y) {
        auto history = std::make_unique<LEAGUE_HISTORY>();
        history->year = 2028 + y;
        for (int s = 0; s < 2; ++s) {
            BATTING_STATS &line = history->batting_stats[s];
            line.g = 1296;
            line.ab = 43000 + 300 * y + 100 * s;
            line.h = static_cast<int32_t>(line.ab * (0.255 + 0.004 * y));
            line.d = 2150 + 40 * y;
            line.t = 230 - 25 * y;
            line.hr = 1200 + 70 * y;
            line.bb = 3900 + 50 * s;
            line.hp = 420;
            line.k = 9100 + 200 * y;
            line.sb = 690 - 20 * y;
            line.cs = 260;
            line.r = 5600 + 80 * y;
            FIELDING_STATS &fielding = history->fielding_stats[s];
            fielding.po = 34900;
            fielding.a = 14100;
            fielding.e = 790 - 30 * y;
            fielding.tc = fielding.po + fielding.a + fielding.e;
        }
        top.histories.add(std::move(history));
    }
    BATTING_STATS &now = top.league_batting_stats[0];
    now.g = 240;
    now.ab = 15800;
    now.h = 4060;
    now.d = 790;
    now.t = 70;
    now.hr = 470;
    now.bb = 1500;
    now.hp = 160;
    now.k = 3500;
    now.sb = 230;
    now.cs = 90;
    now.r = 2050;
    top.league_fielding_stats[2].po = 3100;
    top.league_fielding_stats[2].a = 300;
    top.league_fielding_stats[2].e = 25;
    top.league_fielding_stats[2].tc = 3425;
    FOLDER folder("$MYCUSTDATA/database", true);
    write_file_text(folder.native_path("era_stats.txt"),
                    "2028,86200,22100,4290,455,2390,7860,840,18150,1380,520,0,0,0,0,0.079,0,4.36,0.984\n"
                    "2029,86900,22500,4400,420,2530,7900,845,18700,1350,520,0,0,0,0,0.077,0,4.40,0.984\n"
                    "2030,87500,22900,4510,300,2680,7950,850,19100,1310,515,0,0,0,0,0.076,0,4.52,0.985\n"
                    "2031,87000,22700,4400,380,2300,8000,860,19300,1290,510,0,0,0,0,0.076,0,4.50,0.985\n");
}

TEST(LeagueStatsViewsScreenshot, ChildShowsTheViews)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by LeagueStatsViewsScreenshot under Xvfb";
    views_shot_path = path;
    TEST_HOME home;
    const int width = std::atoi(size);
    ASSERT_TRUE(open_skinned_window(home, VIEWS_SHOT_TITLE, width, width == 1280 ? 800 : 768));
    message_wait_ms = 10;
    {
        LEAGUE_SHOT_WORLD world;
        world.add_home_tab_content();
        add_shot_streaks(world);
        add_shot_form(world);
        add_shot_team_lines(world);
        add_shot_accuracy(world);
        world.top->league_state = LEAGUE_STATE_REGULAR_SEASON;
        world.top->compute_standings();
        ai_passes_link.get_remaining_budget = shot_room;
        AI_FINANCE_LINK finance = ai_finance_link;
        finance.payroll = shot_payroll;
        install_ai_finance_link(&finance);
        reset_stats_choices();
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        const struct {
            const char *stage;
            int32_t tab;
            int32_t scope;
            int32_t split;
            bool online;
            bool historical;
        } stages[] = {{"streaks", LEAGUE_STATS_TAB_STREAKS, 0, 0, false, false},
                      {"hot_cold", LEAGUE_STATS_TAB_HOT_COLD, 0, 0, false, false},
                      {"team_batting", LEAGUE_STATS_TAB_TEAM_BATTING, -1, 0, false, false},
                      {"team_pitching", LEAGUE_STATS_TAB_TEAM_PITCHING, 1, 0, false, false},
                      {"team_starting", LEAGUE_STATS_TAB_TEAM_PITCHING, 1, 1, false, false},
                      {"team_bullpen", LEAGUE_STATS_TAB_TEAM_PITCHING, 1, 2, false, false},
                      {"team_fielding", LEAGUE_STATS_TAB_TEAM_FIELDING, 0, 0, false, false},
                      {"team_finances", LEAGUE_STATS_TAB_TEAM_FINANCES, 0, 0, false, false},
                      {"finances_online", LEAGUE_STATS_TAB_TEAM_FINANCES, 0, 0, true, false},
                      {"accuracy", LEAGUE_STATS_TAB_ACCURACY, 0, 0, false, true}};
        bool first = true;
        for (const auto &stage : stages) {
            app_state.current_league_id = 3;
            stats_choices.stats_league_scope_choice = stage.scope;
            stats_choices.stats_pitching_split_choice = stage.split;
            world.database.world->online_league = stage.online ? 1 : 0;
            world.top->historical_league = stage.historical ? 1 : 0;
            auto *page = new LEAGUE_STATS_PAGE(&manager, stage.tab);
            page->install_content_page(1);
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            first = false;
            frames(10);
            if (auto *shown = dynamic_cast<LEAGUE_STATS_PAGE *>(area_page(&manager, AREA_CONTENT)))
                views_shot_line(std::string(stage.stage) + " boxes filled " + std::to_string(shown->boxes_filled)
                                + " listed " + std::to_string(shown->stats_list.count()));
            views_shot_line(screen_tree_lines(stage.stage, manager.areas[AREA_CONTENT].root.get()));
            views_shot_line(stage.stage);
            wait_for_parent_line(views_shot_path, (std::string(stage.stage) + " seen").c_str(), [&] { frames(1); });
        }
        install_ai_finance_link(nullptr);
    }
    views_shot_line("end");
    free_current_skin();
}

const std::vector<const char *> VIEWS_SHOT_STAGES = {"streaks",       "hot_cold",      "team_batting", "team_pitching",
                                                     "team_starting", "team_bullpen",  "team_fielding",
                                                     "team_finances", "finances_online", "accuracy"};

TEST(LeagueStatsViewsScreenshot, ViewsAsTheUserSeesThem)
{
    check_league_pages(
        VIEWS_SHOT_TITLE, "LeagueStatsViewsScreenshot.ChildShowsTheViews", 1280, 800, VIEWS_SHOT_STAGES,
        {{"streaks",
          {{"PANEL_FRAME_TAB_SELECTED", "Streaks"},
           {"BOX_STATS_ALT_TITLE", "Hitting Streak"},
           {"BOX_STATS_ALT_TITLE", "Saves Streak"},
           {"BOX_STATS_ALT_TITLE", "All-Time Saves Streak"}}},
         {"hot_cold",
          {{"GRID_TITLE_BEIGE_LEFT", "HOT Hitters"},
           {"GRID_TITLE_LEFT", "COLD Hitters"},
           {"GRID_TITLE_BEIGE_LEFT", "HOT Pitchers"},
           {"GRID_TITLE_LEFT", "COLD Pitchers"},
           {"GRID_TITLE_BEIGE_LEFT", "Since"}}},
         {"team_batting",
          {{"PANEL_BUTTON_MENU", "Select Sub-League"},
           {"GRID_TITLE_LEFT", "AL East Division"},
           {"GRID_TITLE_SMALL_RIGHT", "OPS"},
           {"GRID_ENTRY", "TOTAL"}}},
         {"team_pitching",
          {{"PANEL_BUTTON_MENU", "Split: Pitching Total"},
           {"GRID_TITLE_LEFT", "NL East Division"},
           {"GRID_TITLE_SMALL_RIGHT", "BABIP"}}},
         {"team_starting", {{"PANEL_BUTTON_MENU", "Split: Starting Pitching"}}},
         {"team_bullpen", {{"PANEL_BUTTON_MENU", "Split: Bullpen"}, {"GRID_ENTRY", "TOTAL"}}},
         {"team_fielding", {{"GRID_TITLE_SMALL_RIGHT", "DEF"}, {"GRID_TITLE_SMALL_RIGHT", "ZR"}}},
         {"team_finances",
          {{"GRID_TITLE_SMALL_RIGHT", "Proj. Room"},
           {"GRID_TITLE_SMALL_RIGHT", "Att. 2031"},
           {"GRID_TITLE_SMALL_RIGHT", "Att. 2030"}}},
         {"finances_online",
          {{"GRID_TITLE_LEFT", "This screen has confidential info and is not available in online leagues."}}},
         {"accuracy",
          {{"PANEL_FRAME_TAB_SELECTED", "Historical Simulation Accuracy"},
           {"GRID_TITLE_LEFT", "Simulation results compared to real life league totals"},
           {"GRID_TITLE_SMALL", "BABIP"},
           {"GRID_ENTRY_LEFT", "2031"},
           {"GRID_ENTRY_RED_RIGHT", "+20.3%"},
           {"GRID_ENTRY_GREEN_RIGHT", "0.0%"}}}},
        {"streaks boxes filled 12"});
}

TEST(LeagueStatsViewsScreenshot, TheSmallWindowShowsTheSameViews)
{
    check_league_pages(VIEWS_SHOT_TITLE, "LeagueStatsViewsScreenshot.ChildShowsTheViews", 1024, 768,
                       VIEWS_SHOT_STAGES,
                       {{"streaks", {{"BOX_STATS_ALT_TITLE", "Hitting Streak"}}},
                        {"hot_cold", {{"GRID_TITLE_BEIGE_LEFT", "HOT Hitters"}}},
                        {"team_batting", {{"GRID_ENTRY", "TOTAL"}}},
                        {"team_pitching", {}},
                        {"team_starting", {}},
                        {"team_bullpen", {}},
                        {"team_fielding", {{"GRID_TITLE_SMALL_RIGHT", "DEF"}}},
                        {"team_finances", {{"GRID_TITLE_SMALL_RIGHT", "Att. 2031"}}},
                        {"finances_online", {}},
                        {"accuracy", {{"GRID_TITLE_SMALL", "BABIP"}}}},
                       {});
}

}  // namespace
