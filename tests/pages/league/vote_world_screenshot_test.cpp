// vote_world_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// and at 1024 x 768 shows the voting page's award ballot filled by the
// computer, its two closed messages, the All-Star ballot in its window and
// closed, and the world page's league list and nations table with its map
// menu open. Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "support/league_shot_world.h"
#include "model/leagues/league.h"
#include "model/world/nation.h"
#include "pages/league/vote_page.h"
#include "pages/league/world_page.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// The child opens its window under this title and both parent tests pass it to check_league_pages,
// so the one constant keeps the two sides in step.
const char *const VOTE_SHOT_TITLE = "KVRN 13 vote and world page test";

// Empty until the child test copies the report path into it. vote_shot_line and the waiting step
// in report() both use it, so it has to be set before the first line is written.
std::string vote_shot_path;

// The temporary stream appends and closes at the end of the statement, so each line is in the file
// before the child goes on, and another process can read it while the child still runs.
void vote_shot_line(const std::string &line)
{
    std::ofstream(vote_shot_path, std::ios::app) << line << "\n";
}

void add_nations(WORLD &world)
{
    const struct {
        const char *name, *abbreviation;
        int32_t population, quality;
    } nations[] = {{"United States", "USA", 331000000, 5}, {"Dominican Republic", "DOM", 10800000, 5},
                   {"Japan", "JPN", 125000000, 4},         {"Netherlands", "NED", 17500000, 2},
                   {"Cuba", "CUB", 11000000, 4}};
    for (const auto &n : nations) {
        auto nation = std::make_unique<NATION>();
        nation->name.set(n.name);
        nation->short_name.set(n.name);
        nation->abbreviation.set(n.abbreviation);
        nation->population = n.population;
        nation->baseball_quality = n.quality;
        // The count is read before the add, so on an empty list the five nations get the ids 1 to
        // 5.
        nation->id = world.nations.count() + 1;
        world.nations.add(std::move(nation));
    }
}

// The child half of the test. For each stage it sets the league state, installs a new page, runs
// frames until it is drawn, then writes the page's tree and the stage name to the report and waits
// for the parent's answer.
TEST(VoteWorldScreenshot, ChildShowsTheVotingAndWorldPages)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    // In an ordinary run of the whole test program neither variable is set, so this half skips
    // itself and no window is opened.
    if (!path || !size)
        GTEST_SKIP() << "run by VoteWorldScreenshot.PagesAsTheUserSeesThem under Xvfb";
    vote_shot_path = path;
    TEST_HOME home;
    // Only the width is read, as atoi stops at the first character that is not a digit. A width of
    // 1280 gives a height of 1024, every other width 768.
    const int width = std::atoi(size);
    ASSERT_TRUE(open_skinned_window(home, VOTE_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    {
        // The block ends the lives of the page manager and then the world, in reverse order of
        // declaration, before the skin is freed below.
        LEAGUE_SHOT_WORLD world;
        world.add_home_tab_content();
        add_nations(*world.database.world);
        LEAGUE &league = *world.top;
        league.hitter_award_name.set("Most Valuable Player");
        league.pitcher_award_name.set("Pitcher of the Year");
        league.rookie_award_name.set("Rookie of the Year");
        league.defense_award_name.set("Gold Glove");
        league.abbr.set("ALP");
        world.minor->abbr.set("BET");
        app_state.current_league_id = 3;
        app_state.current_team_id = world.teams[1]->team_id;
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // The tree goes out before the bare stage name, so a reader that finds the name already
        // has all the lines of that stage. The child then waits for a line such as "awards seen"
        // and passes a callback that runs one frame.
        auto report = [&](const std::string &name) {
            vote_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            vote_shot_line(name);
            wait_for_parent_line(vote_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        bool first = true;
        // The cast is unchecked, so a page given here must derive from PAGE_BASE. Each page after
        // the first also needs install_area_pages to take the place of the one on show.
        auto show = [&](WM_PAGE_BASE *page) {
            static_cast<PAGE_BASE *>(page)->install_content_page(1);
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            first = false;
            frames(10);
        };
        // Looked up afresh for each use, so no page pointer is kept while frames run. It is null
        // when the content area holds another kind of page.
        auto shown_vote = [&] { return dynamic_cast<VOTE_PAGE *>(area_page(&manager, AREA_CONTENT)); };

        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        show(new VOTE_PAGE(&manager, VOTE_TAB_AWARDS));
        report("awards_closed");

        // The ballot opens in the offseason while season_awards_chosen is not set. Setting that
        // flag further down gives the "over" message in the same league state.
        league.league_state = LEAGUE_STATE_OFFSEASON;
        show(new VOTE_PAGE(&manager, VOTE_TAB_AWARDS));
        // handle_page is called directly here, not by the manager, so the test must act on its
        // PMC_REBUILD_PAGE result itself by marking the area changed.
        if (VOTE_PAGE *page = shown_vote())
            if (page->handle_page(nullptr, VOTE_ASK_COMPUTER_AWARDS, 0) == PMC_REBUILD_PAGE)
                page->mark_area_changed();
        frames(10);
        report("awards");

        league.season_awards_chosen = 1;
        show(new VOTE_PAGE(&manager, VOTE_TAB_AWARDS));
        report("awards_over");

        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        league.allstar_date = world.database.world->current_date;
        // Twenty days ahead is inside the 30 days in which the All-Star ballot is open. The later
        // add of 60 makes it 80 days and closes the ballot.
        league.allstar_date.add_days(20);
        world.database.world->add_league_event(league.allstar_date, 14, 3, "All-Star Teams announced");
        show(new VOTE_PAGE(&manager, VOTE_TAB_ALLSTARS));
        // Players dropped from the list on the two team boxes.
        for (size_t k = 0; k < 10 && k < world.players.size(); ++k)
            if (VOTE_PAGE *page = shown_vote(); page && page->allstar_drop_zones[k % 2]) {
                // k % 2 alternates the two boxes: players 0, 2, 4 go to the first and 1, 3, 5 to
                // the second, at most five each.
                page->handle_player_drop(nullptr, page->allstar_drop_zones[k % 2], world.players[k]->player_id, 0, 0,
                                         0, 0);
                frames(2);
            }
        frames(10);
        report("allstar");

        league.allstar_date.add_days(60);
        show(new VOTE_PAGE(&manager, VOTE_TAB_ALLSTARS));
        report("allstar_closed");

        // The top league stays in its regular season, so one screen shows both league leaders and
        // the pre-season text that the parent looks for.
        world.minor->league_state = LEAGUE_STATE_PRESEASON;
        show(new WORLD_PAGE(&manager, WORLD_TAB_HOME));
        report("world_home");

        show(new WORLD_PAGE(&manager, WORLD_TAB_NATIONS));
        if (auto *page = dynamic_cast<WORLD_PAGE *>(area_page(&manager, AREA_CONTENT)))
            if (page->handle_page(nullptr, WORLD_SORT_FIRST + 3, 0) == PMC_REBUILD_PAGE)
                page->mark_area_changed();
        frames(10);
        // Calls the menu's open callback directly, with the menu's address passed as an integer.
        // Without a menu the step is skipped.
        if (auto *page = dynamic_cast<WORLD_PAGE *>(area_page(&manager, AREA_CONTENT)); page && page->kml_menu)
            WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(page->kml_menu), 0);
        frames(10);
        // The open menu floats outside the page's tree.
        if (auto *page = dynamic_cast<WORLD_PAGE *>(area_page(&manager, AREA_CONTENT)); page && page->kml_menu)
            vote_shot_line(screen_tree_lines("world_nations", page->kml_menu->get_popup()));
        // The menu's lines were written under the same stage name just before, so they are in the
        // file when report() adds the name, and the parent can look for the menu item in this
        // stage.
        report("world_nations");
    }
    // Written once the pages and the world are gone, so it also shows that their teardown was
    // completed.
    vote_shot_line("end");
    free_current_skin();
}

// These must match the names given to report() in the child, in the same order.
const std::vector<const char *> VOTE_SHOT_STAGES = {"awards_closed", "awards",         "awards_over", "allstar",
                                                    "allstar_closed", "world_home", "world_nations"};

TEST(VoteWorldScreenshot, PagesAsTheUserSeesThem)
{
    // Starts from the child test's full name. Each stage lists pairs of a style name and a text
    // expected on that screen, such as 331,000,000 for the population set in add_nations.
    check_league_pages(
        VOTE_SHOT_TITLE, "VoteWorldScreenshot.ChildShowsTheVotingAndWorldPages", 1280, 1024, VOTE_SHOT_STAGES,
        {{"awards_closed", {{"GRID_TITLE", "The award voting is only available in the offseason!"}}},
         {"awards",
          {{"PANEL_FRAME_TAB_SELECTED", "Award Voting"},
           {"BOX_STATS_TITLE", "Most Valuable Player"},
           {"BOX_STATS_TITLE", "Custom Award"},
           {"BOX_STATS_TITLE", "Gold Glove"},
           {"VERDANA_BLACK", "American League"},
           {"PANEL_BUTTON", "ASK COMPUTER"},
           {"PANEL_BUTTON", "FINISH"},
           {"PANEL_BUTTON_MENU", "Qualify: All Players"},
           {"PANEL_BUTTON_MENU", "Players: All"},
           {"PANEL_BUTTON_MENU", "League: Both"},
           {"VERDANA_BLUE_BOLD_SMALL_BUTTON", "Drag & drop the #1 here!"}}},
         {"awards_over", {{"GRID_TITLE", "The award voting is over!"}}},
         {"allstar",
          {{"PANEL_FRAME_TAB_SELECTED", "All-Star Voting"},
           {"VERDANA_BLACK", "Drag & drop players here!"},
           {"VERDANA_BLUE_BOLD_SMALL_BUTTON", "Remove"}}},
         {"allstar_closed",
          {{"GRID_TITLE", "The All-Star voting is not available now! It becomes available 30 days before the "
                          "All-Star game."}}},
         {"world_home",
          {{"PANEL_FRAME_TAB_SELECTED", "Game Home Screen"},
           {"VERDANA_WHITE_BIG_BOLD", "LEAGUES OF THIS GAME"},
           {"VERDANA_BLUE_BIG_BUTTON", "Alpha League"},
           {"VERDANA_BLUE_BOLD", "Upcoming Events:"},
           {"VERDANA_BLUE_BOLD", "League Leaders:"},
           {"PANEL_PROFILE_LABEL", "Home Runs:"},
           {"VERDANA_BLUE_BOLD",
            "The league is in pre-season mode. There is not much to report at the moment."}}},
         {"world_nations",
          {{"PANEL_FRAME_TAB_SELECTED", "Explore World"},
           {"GRID_TITLE_LEFT", "Nation"},
           {"GRID_TITLE_RIGHT", "Population"},
           {"GRID_ENTRY_BUTTON", "United States"},
           {"GRID_ENTRY_RIGHT", "331,000,000"},
           {"PANEL_MENU_ITEM", "Teams of active League (ALP)"}}}},
        {});
}

// The same child and stages at the smaller size. An empty list asks for no particular text in that
// stage; the others name a few items that must still be there in the smaller window.
TEST(VoteWorldScreenshot, TheSmallWindowShowsTheSamePages)
{
    check_league_pages(VOTE_SHOT_TITLE, "VoteWorldScreenshot.ChildShowsTheVotingAndWorldPages", 1024, 768,
                       VOTE_SHOT_STAGES,
                       {{"awards_closed", {}},
                        {"awards", {{"BOX_STATS_TITLE", "Gold Glove"}, {"PANEL_BUTTON", "FINISH"}}},
                        {"awards_over", {}},
                        {"allstar", {{"VERDANA_BLUE_BOLD_SMALL_BUTTON", "Remove"}}},
                        {"allstar_closed", {}},
                        {"world_home", {{"VERDANA_BLUE_BIG_BUTTON", "Alpha League"}}},
                        {"world_nations", {{"GRID_TITLE_RIGHT", "Baseball Qual."}}}},
                       {});
}

}  // namespace
