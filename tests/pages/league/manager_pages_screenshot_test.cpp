// manager_pages_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 and at 1024 x 768 shows the offseason league's human manager on the
// arbitration page (both lists, offers made and not, a super two player and
// one with an extension offer standing, the explanations), on
// it without a team and in a league without arbitration, on the jobs page
// with every team offering (commissioner mode), with none and in an online
// league, on the general manager statistics page and on both tabs of his
// history. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "support/league_shot_world.h"
#include "pages/manager/arbitration_page.h"
#include "pages/manager/available_jobs_page.h"
#include "pages/manager/general_manager_stats_page.h"
#include "pages/manager/manager_history_page.h"
#include "platform/input.h"
#include "support/offseason_league.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "ui/game/page_base.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_manager.h"

namespace {

const char *const MANAGER_PAGES_SHOT_TITLE = "KVRN 13 manager pages test";
const std::vector<const char *> MANAGER_PAGES_STAGES = {"arbitration", "noarbitration", "noteam",    "jobs",
                                                        "nojobs",      "onlinejobs",    "gmstats",   "history",
                                                        "transactions"};
std::string manager_pages_shot_path;

void manager_pages_line(const std::string &line)
{
    std::ofstream(manager_pages_shot_path, std::ios::app) << line << "\n";
}

// The marked arbitration cases, named so the pictures can be read by name.
const char *const SUPER_TWO_CAPTION = "C Nate Carver*";
const char *const EXTENSION_CAPTION = "C Rob Hale#";

// The organisation's first players of a major contract, made to end their
// contracts this season: arbitration cases, one with an arbitration offer
// standing and one with an extension offer, a regular one year short of
// arbitration with the most service days of his class (a super two, while
// the filing for free agency is still ahead), and free agents of each
// compensation class.
void prepare_contract_year(OFFSEASON_LEAGUE &league)
{
    TEAM &team = *league.team;
    LEAGUE &rules = *league.league;
    DATABASE &database = *league.database;
    team.get_organization_roster();
    // The super two group is formed until the players file.
    CALENDAR_DATE filing = database.world->current_date;
    filing.add_days(6);
    database.world->add_league_event(filing, LE_FREE_AGENCY_FILING, rules.league_id, "Free Agency Filing");
    auto name = [&](PLAYER *player, const char *first, const char *last) {
        player->set_first_name(&database, first);
        player->set_last_name(&database, last);
        player->position = 2;
    };
    auto is_fielder = [](const PLAYER &player) { return player.position >= 2 && player.position <= 10; };
    bool super_two_made = false, extension_made = false;
    int arbitration = 0, free_agency = 0;
    for (int32_t i = 0; i < team.players.count(); ++i) {
        auto *player = team.players.get_as<PLAYER>(i);
        if (!player || !player->contract.is_major || player->contract.years == 0 || player->retired
            || player->free_agent)
            continue;
        if (arbitration == 4 && free_agency == 3) {
            if (super_two_made)
                break;
            if (!is_fielder(*player) || !player->has_batting_stats_for_year(rules.season_year, -1, rules.league_id))
                continue;
        }
        // The last arbitration case is a fielder when none before was, so
        // that one of them has the extension offer.
        if (arbitration == 3 && !extension_made && !is_fielder(*player))
            continue;
        player->contract.current_year = static_cast<uint8_t>(player->contract.years - 1);
        player->contract_extension.years = 0;
        if (arbitration < 4) {
            player->mlb_service_years = static_cast<uint8_t>(3 + arbitration % 3);
            player->mlb_service_days = static_cast<int16_t>(player->mlb_service_years * league.league->rules_min_service_days + 35 * arbitration);
            player->arbitration_offer = arbitration == 0 ? player->contract.current_salary() : 0;
            if (!extension_made && is_fielder(*player)) {
                extension_made = true;
                bool created = false;
                if (CONTRACT_OFFER *offer = player->get_draft_offer(CONTRACT_OFFER::KIND_EXTENSION, team.team_id, &created))
                    player->submit_contract_offer(offer);
                name(player, "Rob", "Hale");
            }
            ++arbitration;
        } else if (free_agency < 3) {
            player->mlb_service_years = 8;
            player->mlb_service_days = static_cast<int16_t>(8 * league.league->rules_min_service_days);
            player->free_agent_type = 2 + free_agency;
            player->offered_arbitration = free_agency == 0;
            ++free_agency;
        } else {
            const int year = rules.rules_min_service_days;
            player->mlb_service_years = static_cast<uint8_t>(rules.rules_salary_arbitration_minimum_years - 1);
            player->mlb_service_days = static_cast<int16_t>(player->mlb_service_years * year + year - 1);
            player->mlb_service_days_this_year = static_cast<int16_t>(std::max<int>(player->mlb_service_days_this_year, 60));
            name(player, "Nate", "Carver");
            super_two_made = true;
        }
    }
    // The group was formed before these changes.
    rules.forget_super_two_class();
}

// A season before the played one, won with the manager's award.
void add_award_season(OFFSEASON_LEAGUE &league)
{
    HUMAN_MANAGER &manager = *league.manager;
    int32_t first_year = league.database->world->current_date.year;
    for (const auto &row : manager.history)
        first_year = std::min(first_year, row->year);
    auto row = std::make_unique<TEAM_HISTORY>(league.team->team_id);
    row->year = first_year - 1;
    row->team_id = league.team->team_id;
    row->league_id = league.league->league_id;
    row->g = 162;
    row->w = 97;
    row->l = 65;
    row->pct = 97.0 / 162;
    row->pos = 1;
    row->made_playoffs = row->won_playoffs = 1;
    row->award_flag = 1;
    row->season_score = 82;
    row->batting.avg = 0.271;
    row->batting.r = 802;
    row->pitching.era = 3.61;
    row->pitching.r = 655;
    manager.history.insert(manager.history.begin(), std::move(row));
}

TEST(ManagerPagesScreenshot, ChildShowsTheManagerPages)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by ManagerPagesScreenshot.PagesAsTheUserSeesThem under Xvfb";
    manager_pages_shot_path = path;
    TEST_HOME home;
    const int width = std::atoi(size);
    ASSERT_TRUE(open_skinned_window(home, MANAGER_PAGES_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    link_shipped_data(home.path() + "/installed");
    report_templates::install_shipped_templates();
    {
        OFFSEASON_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        prepare_contract_year(league);
        add_award_season(league);
        HUMAN_MANAGER &user = *league.manager;
        WORLD &world = *league.database->world;
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        auto show = [&](PAGE_BASE *page, const std::string &name) {
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            manager_pages_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            manager_pages_line(screen_tree_lines(name, manager.areas[AREA_TOP_BAR].root.get()));
            manager_pages_line(name);
            wait_for_parent_line(manager_pages_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        show(new ARBITRATION_PAGE(&manager), "arbitration");
        league.league->rules_salary_arbitration_minimum_years = 0;
        show(new ARBITRATION_PAGE(&manager), "noarbitration");
        league.league->rules_salary_arbitration_minimum_years = 3;
        const int32_t team_id = user.team_id;
        user.team_id = 0;
        show(new ARBITRATION_PAGE(&manager), "noteam");
        user.team_id = team_id;
        // The list left to a few teams of each level: set aside as all-star
        // teams while it shows.
        std::vector<int32_t> star_teams;
        auto set_aside = [&](bool every_team) {
            int kept_at_level[16] = {};
            for (int32_t i = 0; i < league.database->teams.count(); ++i) {
                TEAM *team = league.database->teams.get(i);
                if (!team || team->allstar_team)
                    continue;
                if (!every_team && team->level >= 0 && team->level < 16 && kept_at_level[team->level]++ < 4)
                    continue;
                team->allstar_team = 1;
                star_teams.push_back(team->team_id);
            }
        };
        auto put_back = [&] {
            for (int32_t id : star_teams)
                league.database->get_team(id)->allstar_team = 0;
            star_teams.clear();
        };
        user.set_rights_code(true);
        set_aside(false);
        show(new MANAGER_AVAILABLE_JOBS_PAGE(&manager), "jobs");
        put_back();
        user.set_rights_code(false);
        set_aside(true);
        show(new MANAGER_AVAILABLE_JOBS_PAGE(&manager), "nojobs");
        put_back();
        world.online_league = 1;
        show(new MANAGER_AVAILABLE_JOBS_PAGE(&manager), "onlinejobs");
        world.online_league = 0;
        show(new MANAGER_GENERAL_MANAGER_STATS_PAGE(&manager), "gmstats");
        show(new MANAGER_HISTORY_PAGE(&manager, MANAGER_HISTORY_TAB_SEASONS), "history");
        show(new MANAGER_HISTORY_PAGE(&manager, MANAGER_HISTORY_TAB_TRANSACTIONS), "transactions");
        manager_pages_line("transactions_count " + std::to_string(user.transactions.size()));
    }
    manager_pages_line("end");
    free_current_skin();
}

std::vector<SHOWS> manager_pages_must_show()
{
    return {
        {"arbitration",
         {{"GRID_TITLE_LEFT", "Arbitration Eligible Players"},
          {"GRID_TITLE_LEFT", "Team Offers"},
          {"", SUPER_TWO_CAPTION},
          {"", EXTENSION_CAPTION},
          {"PANEL_BUTTON_SMALL", "Change"},
          {"PANEL_BUTTON_SMALL", "Submit"},
          {"PANEL_BUTTON_SMALL", "Withdraw"},
          {"GRID_TITLE_LEFT", "Free Agency Eligible Players"},
          {"GRID_TITLE", "FA Type"},
          {"", "Offer Arbitration"}}},
        {"noarbitration", {{"", "Salary Arbitration"}}},
        {"noteam", {{"", "You don't manage a team!"}}},
        {"jobs",
         {{"GRID_TITLE_LEFT", "TEAMS OFFERING A JOB"},
          {"GRID_TITLE", "MARKET SIZE"},
          {"PANEL_BUTTON", "Apply as GM"},
          {"PANEL_BUTTON", "Apply as Manager"}}},
        {"nojobs",
         {{"GRID_ENTRY_LEFT", "No teams are offering you a job"},
          {"PANEL_BUTTON", "Switch to commish mode now"},
          {"GRID_ENTRY_LEFT", "When switching to commish mode, you can take control of every team here."}}},
        {"onlinejobs", {{"GRID_TITLE_LEFT", "Cannot apply for a new job in an online league when not in commish mode!"}}},
        {"gmstats", {{"", "GENERAL MANAGER STATISTICS"}}},
        {"history",
         {{"PANEL_FRAME_TAB_SELECTED", "Manager History"},
          {"", "GM Transactions History"},
          {"GRID_TITLE_LEFT", "Playoffs"},
          {"GRID_ENTRY_GREEN_RIGHT", "WON Playoffs"},
          {"GRID_ENTRY_LEFT", "TOTAL"}}},
        {"transactions",
         {{"PANEL_FRAME_TAB_SELECTED", "GM Transactions History"}, {"GRID_TITLE_LEFT", "Transaction Type"}}},
    };
}

TEST(ManagerPagesScreenshot, PagesAsTheUserSeesThem)
{
    check_league_pages(MANAGER_PAGES_SHOT_TITLE, "ManagerPagesScreenshot.ChildShowsTheManagerPages", 1280, 1024,
                       MANAGER_PAGES_STAGES, manager_pages_must_show(), {});
}

TEST(ManagerPagesScreenshot, PagesAtTheSmallerSize)
{
    std::vector<SHOWS> must_show = manager_pages_must_show();
    // The history's title fits the top bar before the date here too, whole.
    for (SHOWS &page : must_show)
        if (std::string(page.shot) == "history")
            page.widgets.push_back({"title", "Human Manager - Manager History"});
    check_league_pages(MANAGER_PAGES_SHOT_TITLE, "ManagerPagesScreenshot.ChildShowsTheManagerPages", 1024, 768,
                       MANAGER_PAGES_STAGES, must_show, {});
}

}  // namespace
