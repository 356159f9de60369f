// draft_views_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 800 and at 1024 x 768 shows the picture league's draft rules for the
// commissioner, the full serpentine order with a supplemental round, an
// expansion draft's rules and protection lists with a team chosen, and the
// negotiation page with a selected draftee. Skipped where Xvfb or the X
// tools are missing.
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
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "model/people/player.h"
#include "pages/manager/draft_negotiation_page.h"
#include "pages/manager/draft_page.h"
#include "model/leagues/draft.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/world/league_event.h"
#include "ai/drafts/computer_pick.h"
#include "platform/backend.h"
#include "platform/ptr_array.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_league.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "platform/linked_list.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

struct VIEW_SHOT_SIZE {
    int width, height;
    const char *suffix;   // of the pictures' names
};
const VIEW_SHOT_SIZE VIEW_SHOT_SIZES[] = {{1280, 800, ""}, {1024, 768, ".1024"}};
const char *const VIEW_SHOT_TITLE = "KVRN 13 draft views test";

std::string view_shot_report_path;

void view_shot_report(const std::string &line)
{
    std::ofstream(view_shot_report_path, std::ios::app) << line << "\n";
}

const char *const VIEW_SHOT_STAGES[] = {"rules", "order", "order_scrolled", "expansion_rules", "protection", "negotiation",
                                        "rules_manager", "inaugural_rules"};

TEST(DraftViewsScreenshot, ChildShowsTheDraftViews)
{
    const char *path = std::getenv("KVRN_DRAFT_VIEWS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by DraftViewsScreenshot.ViewsAsTheUserSeesThem under Xvfb";
    view_shot_report_path = path;
    const char *size_text = std::getenv("KVRN_DRAFT_VIEWS_TEST_SIZE");
    const VIEW_SHOT_SIZE &size = VIEW_SHOT_SIZES[size_text && std::string(size_text) == "1" ? 1 : 0];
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
    mode.title = VIEW_SHOT_TITLE;
    mode.width = size.width;
    mode.height = size.height;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        SCREENSHOT_LEAGUE fixture;
        ASSERT_TRUE(fixture.made) << fixture.error;
        DATABASE &database = *fixture.database;
        WORLD &world = *database.world;
        LEAGUE *league = database.get_league(fixture.team->league_id);
        ASSERT_NE(league, nullptr);
        league->next_draft_type = 0;
        league->rules_financials = 1;
        league->advanced_draftee_signing = 1;
        league->draft_date = world.current_date;
        world.add_league_event(world.current_date, 2, league->league_id, "First-Year Player Draft");
        app_state.current_league_id = league->league_id;
        app_state.current_draft_league_id = league->league_id;
        DRAFT &draft = league->first_year_player_draft;
        draft.league_id = league->league_id;
        draft.owner = league;
        draft.draft_type = DRAFT_TYPE_FIRST_YEAR;
        draft.draft_mode = DRAFT_MODE_SERPENTINE;
        draft.finished = 0;
        draft.rounds = 3;
        std::vector<PLAYER *> prospects;
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<PLAYER> made = create_player(0, &database, CREATED_PROSPECT, league, nullptr, false, false,
                                                         true, false);
            made->draft_bonus_demand = 150000 + 25000 * (i % 7);
            prospects.push_back(made.get());
            database.add_player(std::move(made));
        }
        draft.make_player_pool();
        draft.make_draft_order();
        // Two compensation picks make a supplemental round.
        draft.supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(
            DRAFT_SUPPLEMENTAL_PICK{fixture.team->team_id, 2}));
        draft.supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(
            DRAFT_SUPPLEMENTAL_PICK{draft.picks.get(0)->team_id, 1}));
        draft.current_round = 1;
        draft.current_pick = 1;
        draft.started = 0;
        fixture.manager->set_rights_code(true);
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        auto show = [&](int32_t tab) {
            auto *page = new DRAFT_PAGE(&manager, tab, 0);
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            return page;
        };
        for (const char *name : VIEW_SHOT_STAGES) {
            const std::string stage = name;
            if (stage == "rules") {
                show(DRAFT_TAB_RULES);
            } else if (stage == "order") {
                show(DRAFT_TAB_ORDER);
            } else if (stage == "order_scrolled") {
                // The supplemental round's place (after round 1's heading and
                // 15 rows and its own heading) in the middle: round 1's end
                // above, round 2 below.
                DRAFT_PAGE *page = show(DRAFT_TAB_ORDER);
                for (LLIST_NODE *node = page->frame->content()->child_list().first; node; node = node->next)
                    if (auto *grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                        grid->scroll_to_row(18);
                frames(10);
            } else if (stage == "expansion_rules" || stage == "protection") {
                if (stage == "expansion_rules") {
                    PTRARRAY teams;
                    league->get_teams(&teams, true);
                    // The last two teams join through the expansion draft.
                    for (int32_t i = teams.count() - 2; i < teams.count(); ++i)
                        teams.get_as<TEAM>(i)->expansion_team = 1;
                    league->next_draft_type = 2;
                    league->expansion_pick_limit_per_team = 3;
                    league->expansion_protected_players = 15;
                    league->expansion_auto_protect_years = 2;
                    league->inaugural_draft.league_id = league->league_id;
                    league->inaugural_draft.owner = league;
                    league->inaugural_draft.rounds = 10;
                    league->inaugural_draft.draft_type = DRAFT_TYPE_EXPANSION;
                    league->inaugural_draft.make_draft_order();
                    league->inaugural_draft.current_round = 1;
                    league->inaugural_draft.current_pick = 1;
                    fixture.team->get_organization_roster();
                    int protect = 5;
                    for (int32_t i = 0; i < fixture.team->players.count() && protect > 0; ++i) {
                        auto *player = fixture.team->players.get_as<PLAYER>(i);
                        if (player && player->pro_service_years > 2) {
                            player->draft_protected = 1;
                            --protect;
                        }
                    }
                    show(DRAFT_TAB_RULES);
                } else {
                    auto *page = new DRAFT_PAGE(&manager, DRAFT_TAB_PROTECTION, 0);
                    page->selected_team_id = fixture.team->team_id;
                    page->install_content_page(1);
                    manager.install_area_pages(AREA_CONTENT);
                    frames(10);
                }
            } else if (stage == "negotiation") {
                league->next_draft_type = 0;
                TEAM &team = *fixture.team;
                const int statuses = 4;
                for (int i = 0; i < statuses; ++i) {
                    PLAYER *player = prospects[static_cast<size_t>(i)];
                    player->free_agent = 1;
                    player->draft_round = static_cast<uint8_t>(i + 1);
                    player->draft_pick = 7;
                    player->draft_overall_pick = static_cast<uint16_t>(7 + 30 * i);
                    player->draft_league_id = league->league_id;
                    player->draft_team_id = team.team_id;
                    team.unsigned_draft_picks.push_back(player->player_id);
                }
                // A pending offer, and one he broke off.
                prospects[1]->offer_bonus() = 200000;
                prospects[1]->submit_draft_offer();
                prospects[2]->draft_offer_count() = static_cast<int16_t>(prospects[2]->get_draft_patience(team.team_id));
                prospects[2]->offer_evaluated() = 1;
                // The selected draftee has a major-league contract in the offer.
                league->cba_2012_rules = 0;
                prospects[0]->offer_includes_ml() = 1;
                prospects[0]->offer_ml_salary() = 600000;
                auto *page = new DRAFT_NEGOTIATION_PAGE(&manager);
                page->selected_player_id = prospects[0]->player_id;
                page->install_content_page(1);
                manager.install_area_pages(AREA_CONTENT);
                frames(10);
            } else if (stage == "inaugural_rules") {
                league->next_draft_type = 1;
                league->inaugural_draft_salaries = 1;
                league->draft_pool_allowance = 20000000;
                DRAFT &inaugural = league->inaugural_draft;
                inaugural.league_id = league->league_id;
                inaugural.owner = league;
                inaugural.draft_type = DRAFT_TYPE_INAUGURAL;
                inaugural.rounds = 30;
                inaugural.started = 0;
                inaugural.make_draft_order();
                inaugural.current_round = 1;
                inaugural.current_pick = 1;
                fixture.team->finances.draft_budget = 18000000;
                show(DRAFT_TAB_RULES);
            } else {
                league->next_draft_type = 0;
                fixture.manager->set_rights_code(false);
                draft.started = 1;
                show(DRAFT_TAB_RULES);
            }
            view_shot_report(screen_tree_lines(stage, manager.areas[AREA_CONTENT].root.get()));
            view_shot_report(stage);
            wait_for_parent_line(view_shot_report_path, (stage + " seen").c_str(), [&] { frames(1); });
        }
    }
    view_shot_report("end");
    free_current_skin();
}

void check_draft_views(const XVFB_DISPLAY &server, int size_index)
{
    const VIEW_SHOT_SIZE &size = VIEW_SHOT_SIZES[size_index];
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    const STAGED_SCREENSHOTS shots(server, {VIEW_SHOT_TITLE, size.width, size.height},
                                   "DraftViewsScreenshot.ChildShowsTheDraftViews", "KVRN_DRAFT_VIEWS_TEST_REPORT",
                                   {std::begin(VIEW_SHOT_STAGES), std::end(VIEW_SHOT_STAGES)},
                                   {{"KVRN_DRAFT_VIEWS_TEST_SIZE", std::to_string(size_index)}});
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();
    shots.expect_shows({
        {"rules",
         {{"PANEL_FRAME_TAB_SELECTED", "Draft Rules"},
          {"GRID_TITLE_LEFT", "Draft Rules & Info"},
          {"GRID_ENTRY_LEFT", "First-Year Player Draft"},
          {"GRID_ENTRY_LEFT", "Serpentine Draft"},
          {"PANEL_PROFILE_LABEL", "Advanced Draftee Signings"},
          {"GRID_ENTRY_LEFT", "Slot Bonus Baseline"},
          {"PANEL_BUTTON_SMALL", "Recalculate Player Demands"},
          {"GRID_TITLE_LEFT", "Draft Order in Round 1"},
          {"DIALOG_LIST_BOX_READOUT", "Boston Red Sox"},
          {"PANEL_ACTION_BUTTON", "IMPORT / EXPORT"},
          {"PANEL_BUTTON", "USE CURRENT ORDER FOR ALL REMAINING ROUNDS"},
          {"PANEL_BUTTON", "ASSIGN RANDOM DRAFT ORDER"},
          {"PANEL_BUTTON", "CONTINUE DRAFT"}}},
        {"order",
         {{"GRID_TITLE_LEFT", "Current Draft Order..."},
          {"GRID_TITLE_LEFT", "Draft Order in Round 1"},
          {"VERDANA_BLUE_BIG_BUTTON", "Boston Red Sox  "}}},
        {"order_scrolled",
         {{"GRID_TITLE_LEFT", "Draft Order in Supplemental Round 1"}, {"GRID_TITLE_LEFT", "Draft Order in Round 2"}}},
        {"expansion_rules",
         {{"GRID_ENTRY_LEFT", "Expansion Draft"},
          {"PANEL_PROFILE_LABEL", "Limit Picks from a single Team during Expansion Draft"},
          {"VERDANA_BLUE_BOLD", "This limit results in 42 max. picks per expansion team."},
          {"GRID_TITLE_LEFT", "Draft Order in Round 1"}}},
        {"protection",
         {{"PANEL_FRAME_TAB_SELECTED", "Protection Lists"},
          {"GRID_TITLE_LEFT", "Expansion Draft Protection Rules"},
          {"GRID_ENTRY_BUTTON_BOLD_RED", "DRAG & DROP PLAYERS BELOW TO PROTECT THEM!"},
          {"VERDANA_BLACK", "5 players protected. Maximum is 15!"},
          {"PANEL_BUTTON", "SUBMIT PROTECTION LIST"},
          {"PANEL_BUTTON", "ASK MANAGER TO COMPILE LIST"},
          {"PANEL_BUTTON_SMALL", "Unprotect"}}},
        {"negotiation",
         {{"GRID_TITLE_LEFT", "DRAFTED PLAYERS"},
          {"GRID_TITLE_LEFT", "Signability"},
          {"GRID_ENTRY_LEFT", "Awaiting Offer"},
          {"GRID_ENTRY_LEFT", "Broken Off"},
          {"GRID_TITLE_LEFT", "Enter Offer"},
          {"PANEL_PROFILE_LABEL", "Signing Bonus"},
          {"PANEL_BUTTON_SMALL", "Submit Offer"},
          {"PANEL_BUTTON_SMALL", "Meet Demand"}}},
        {"rules_manager",
         {{"GRID_TITLE_LEFT", "Draft Order in Round 1"},
          {"GRID_ENTRY_BUTTON_BOLD_RED", "Boston Red Sox"},
          {"PANEL_BUTTON", "CONTINUE DRAFT"}}},
        {"inaugural_rules",
         {{"GRID_ENTRY_LEFT", "Inaugural Draft"},
          {"PANEL_PROFILE_LABEL", "Draft with fixed Budget"},
          {"PANEL_PROFILE_LABEL", "Team Draft Budget"},
          {"PANEL_BUTTON_SMALL", "Apply Budget to all Teams"},
          {"PANEL_BUTTON_SMALL", "Recalculate Budgets"},
          {"DIALOG_LIST_BOX_READOUT", "Straight Draft"}}},
    }, "", size.suffix);
    EXPECT_NE(lines.find("Pending Offer ("), std::string::npos);
    EXPECT_NE(lines.find("Annual ML salary"), std::string::npos);
    EXPECT_TRUE(shots.child_ended_well());
}

TEST(DraftViewsScreenshot, ViewsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    for (int size_index = 0; size_index < 2; ++size_index)
        check_draft_views(*shared_server, size_index);
}

}  // namespace
