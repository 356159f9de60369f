// draft_page_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// and at 1024 x 768 shows the draft page of the picture league on a
// first-year draft day with advanced draftee signings: the manager's turn
// with a dropped player, another team's turn, the "Auto-Draft" menu open, the
// draft log and the finished draft. Skipped where Xvfb or the X tools are
// missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
#include "pages/manager/draft_page.h"
#include "pages/interrupt_pages.h"
#include "model/world/sim_interrupt.h"
#include "model/leagues/draft.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/world/league_event.h"
#include "ai/drafts/computer_pick.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_league.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "utilities/txt_file_cache.h"

namespace {

// The child opens its window under this title and the parent hands the same title to
// STAGED_SCREENSHOTS, so both sides must keep using this one constant.
const char *const DRAFT_SHOT_TITLE = "KVRN 13 draft page test";

// Stays empty until the child test copies the path from its environment, which has to happen
// before the first draft_shot_report call.
std::string draft_shot_report_path;

// Opens the file in append mode and closes it again for each line, so a line is handed over as
// soon as the call returns and another process can read it while the child is still running.
// Appending also keeps lines that the parent adds to the same file.
void draft_shot_report(const std::string &line)
{
    std::ofstream(draft_shot_report_path, std::ios::app) << line << "\n";
}

// The order matters: the stages share one league, and later ones build on what earlier ones did to
// it. The child walks this list and the parent passes the same list on. The last name has no
// comparison of its own in the child but falls into the final else, so a new stage needs its own
// branch before that.
const char *const DRAFT_SHOT_STAGES[] = {"own_turn", "other_turn", "menu", "log", "log_rounds", "finished", "real_time",
                                         "inaugural_refused", "expansion_off_day", "protection_deadline"};

// Does nothing in an ordinary run: without the report variable it skips itself. With it, it stages
// one page after another and holds each on screen until the parent has answered.
TEST(DraftPageScreenshot, ChildShowsTheDraftPage)
{
    const char *path = std::getenv("KVRN_DRAFT_PAGE_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by DraftPageScreenshot.PagesAsTheUserSeesThem under Xvfb";
    draft_shot_report_path = path;
    const SHOT_SIZE &size = shot_size_named("KVRN_DRAFT_PAGE_TEST_SIZE");
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    ASSERT_TRUE(open_skinned_window(home, DRAFT_SHOT_TITLE, size.width, size.height));
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        // The block ends before the cache and the skin are released below. The page manager is
        // declared after the fixture, so it is destroyed first, while the league its pages show
        // still exists.
        SCREENSHOT_LEAGUE fixture;
        ASSERT_TRUE(fixture.made) << fixture.error;
        DATABASE &database = *fixture.database;
        WORLD &world = *database.world;
        LEAGUE *league = database.get_league(fixture.team->league_id);
        ASSERT_NE(league, nullptr);
        league->next_draft_type = 0;
        league->rules_financials = 1;
        league->advanced_draftee_signing = 1;
        // The draft date and the league event both fall on the current date, which makes this a
        // draft day. The stage expansion_off_day gets the opposite by clearing the events.
        league->draft_date = world.current_date;
        world.add_league_event(world.current_date, 2, league->league_id, "First-Year Player Draft");
        app_state.current_league_id = league->league_id;
        app_state.current_draft_league_id = league->league_id;
        DRAFT &draft = league->first_year_player_draft;
        draft.league_id = league->league_id;
        draft.owner = league;
        draft.draft_type = DRAFT_TYPE_FIRST_YEAR;
        draft.finished = 0;
        draft.rounds = 5;
        // Mid-season the league holds no amateurs yet: a class of prospects.
        for (int i = 0; i < 60; ++i) {
            std::unique_ptr<PLAYER> made = create_player(0, &database, CREATED_PROSPECT, league, nullptr, false, false,
                                                         true, false);
            // The demands run from 150000 to 300000 in steps of 25000 and then repeat: prospect 6
            // asks 300000, prospect 7 asks 150000 again. None is zero, so own_turn can find a
            // player with a demand.
            made->draft_bonus_demand = 150000 + 25000 * (i % 7);
            // Names beyond ASCII, as the shipped name lists hold them: the
            // draft log's page carries them in UTF-8. Every prospect has it,
            // so that the first picks show it whoever the teams value most.
            made->set_first_name(&database, "Andr\xE9s");
            // The literal is split after \xF1 because a hex escape takes in every hex digit that
            // follows, and the "e" of "ez" would become part of it. The first name needs no split,
            // as "s" is no hex digit.
            made->set_last_name(&database, "N\xFA\xF1" "ez");
            database.add_player(std::move(made));
        }
        // The pool is made once the prospects are in the database, and the order before the draft
        // is set to round 1, pick 1 and marked as started.
        draft.make_player_pool();
        draft.make_draft_order();
        draft.current_round = 1;
        draft.current_pick = 1;
        draft.started = 1;
        // The picks' mail would stop the pictures with its notice box.
        fixture.manager->stop_on_personal_message = 0;
        // The draft log's lines reach its file through the game's text cache.
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(200);
        draft_shot_report("pool " + std::to_string(draft.pool.count()) + " online " + std::to_string(world.online_league)
                          + " events " + std::to_string(world.league_events.count()) + " event league "
                          + std::to_string(world.find_league_event_today(league->league_id) ? 1 : 0));
        fixture.manager->set_rights_code(false);
        // Makes the picks of the teams ahead of the manager, so the first stage opens on the
        // manager's own turn. The text cache must already be in place, since these picks write the
        // first lines of the draft log.
        auto_pick_until_user(&draft);
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        // Runs the page manager and the window's messages in turn, as there is no main loop here
        // to do it.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Puts a new draft page into the content area and runs ten frames before returning, so the
        // caller reports a page that has been laid out. The returned pointer is only for reading;
        // the callers never delete the page.
        auto show = [&](int32_t tab, int32_t player_id) {
            auto *page = new DRAFT_PAGE(&manager, tab, player_id);
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            return page;
        };
        for (const char *name : DRAFT_SHOT_STAGES) {
            const std::string stage = name;
            DRAFT_PAGE *page = nullptr;
            if (stage == "own_turn") {
                // The pool is made anew after the automatic picks, and the search takes its first
                // player with a demand, so that the bonus texts have something to show. If there
                // is none, the suggested pick is dropped instead.
                draft.make_player_pool();
                PLAYER *wanted = nullptr;
                for (int32_t i = 0; i < draft.pool.count() && !wanted; ++i)
                    if (auto *player = static_cast<PLAYER *>(draft.pool.get(i)); player->draft_bonus_demand > 0)
                        wanted = player;
                page = show(DRAFT_TAB_BOARD, wanted ? wanted->player_id : suggest_pick(&draft));
            } else if (stage == "other_turn") {
                // Uses up the manager's pick from the stage before, which passes the turn to
                // another team and gives the page a last pick to show.
                draft.draft_player(suggest_pick(&draft));
                page = show(DRAFT_TAB_BOARD, 0);
            } else if (stage == "menu") {
                page = show(DRAFT_TAB_BOARD, 0);
                if (WM_MENU *menu = page->auto_draft_menu) {
                    // Calls the menu's callback directly instead of sending a click. The popup is
                    // reported here on its own because the common report below walks only the
                    // content area's tree. If the page had no menu, these lines would be absent
                    // and the parent would miss "Complete Draft".
                    WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
                    frames(40);
                    draft_shot_report(screen_tree_lines(stage, menu->get_popup()));
                }
            } else if (stage == "log") {
                page = show(DRAFT_TAB_LOG, 0);
            } else if (stage == "log_rounds") {
                // A tenth round gives the log's menu a second group of rounds.
                league->add_draft_log_txt_line(
                    (std::string("Round 10, Pick 1 - ") + fixture.team->get_html_link(true).c_str() + ": No Pick!")
                        .c_str());
                page = show(DRAFT_TAB_LOG, 0);
            } else if (stage == "finished") {
                auto_complete(&draft);
                // Runs after auto_complete, so any event that finishing the draft marked as over
                // counts as open again when the page is built.
                for (int32_t i = 0; i < world.league_events.count(); ++i)
                    world.league_events.get(i)->event_over = 0;
                page = show(DRAFT_TAB_BOARD, 0);
            } else if (stage == "real_time") {
                // The flag is set only while the page is built and runs its first ten frames, so
                // the stages after this one do not inherit it.
                world.real_time_running = 1;
                page = show(DRAFT_TAB_BOARD, 0);
                world.real_time_running = 0;
            } else if (stage == "inaugural_refused") {
                // An inaugural draft with team budgets: the manager's team is
                // due and cannot pay the demand of the player chosen.
                PLAYER *wanted = nullptr;
                for (int i = 0; i < 12; ++i) {
                    std::unique_ptr<PLAYER> made = create_player(0, &database, CREATED_PROSPECT, league, nullptr,
                                                                 false, false, true, false);
                    made->draft_bonus_demand = 900000;
                    // The raw pointer is taken before the move, which leaves made empty. After the
                    // loop wanted is the last of the twelve, and each of them asks 900000, more
                    // than the 500000 the manager's team is given below.
                    wanted = made.get();
                    database.add_player(std::move(made));
                }
                world.league_events.clear_elements();
                world.add_league_event(world.current_date, 1, league->league_id, "Inaugural Draft");
                league->next_draft_type = 1;
                league->inaugural_draft_salaries = 1;
                league->draft_pool_allowance = 4000000;
                fixture.team->draft_pool_allowance = 500000;
                DRAFT &inaugural = league->inaugural_draft;
                inaugural.league_id = league->league_id;
                inaugural.owner = league;
                inaugural.draft_type = DRAFT_TYPE_INAUGURAL;
                inaugural.rounds = 6;
                inaugural.make_player_pool();
                inaugural.make_draft_order();
                inaugural.current_round = 1;
                inaugural.current_pick = 1;
                inaugural.started = 1;
                // Gives the first pick to the manager's team whatever order was drawn, so it is
                // due at once without automatic picks. This has to follow make_draft_order, which
                // creates the picks.
                if (DRAFT_PICK *first = inaugural.find_pick(1, 1))
                    first->team_id = fixture.team->team_id;
                page = show(DRAFT_TAB_BOARD, wanted->player_id);
            } else if (stage == "expansion_off_day") {
                league->next_draft_type = 2;
                world.league_events.clear_elements();
                page = show(DRAFT_TAB_BOARD, 0);
            } else {
                // The protection-list deadline's box leads to the lists.
                world.add_league_event(world.current_date, 6, league->league_id,
                                       "Expansion Draft Protection Lists Deadline");
                fixture.team->protection_list_submitted = 0;
                fixture.team->prevent_any_moves = 1;
                install_draft_pages();
                // Reaches the page through the interrupt instead of show, so the installing and
                // the ten frames are repeated by hand. The cast then proves that the interrupt
                // really led to a draft page.
                open_interrupt_page(SIM_INTERRUPT_DRAFT_PAGE, 0);
                manager.install_area_pages(AREA_CONTENT);
                frames(10);
                page = dynamic_cast<DRAFT_PAGE *>(area_page(&manager, AREA_CONTENT));
                ASSERT_NE(page, nullptr);
            }
            draft_shot_report(stage + "_title " + page->main_title);
            draft_shot_report(screen_tree_lines(stage, manager.areas[AREA_CONTENT].root.get()));
            // The bare stage name goes out last, when the title and tree lines are already in the
            // file. The child then keeps drawing frames until the stage's "seen" line appears, so
            // the window stays alive while its picture is taken.
            draft_shot_report(stage);
            wait_for_parent_line(draft_shot_report_path, (stage + " seen").c_str(), [&] { frames(1); });
        }
    }
    draft_shot_report("end");
    app_state.txt_file_cache.reset();
    free_current_skin();
}

// The parent's side for one window size. The variable names and the child's test name given here
// must match those the child test uses. A failed assertion leaves only this function, so the other
// size is still checked.
void check_draft_pages(const XVFB_DISPLAY &server, int size_index)
{
    const SHOT_SIZE &size = SHOT_SIZES[size_index];
    const STAGED_SCREENSHOTS shots(server, DRAFT_SHOT_TITLE, size_index, "KVRN_DRAFT_PAGE_TEST_SIZE",
                                   "DraftPageScreenshot.ChildShowsTheDraftPage", "KVRN_DRAFT_PAGE_TEST_REPORT",
                                   {std::begin(DRAFT_SHOT_STAGES), std::end(DRAFT_SHOT_STAGES)});
    ASSERT_TRUE(shots.all_taken());
    shots.expect_shows({
        {"own_turn",
         {{"PANEL_FRAME_TAB_SELECTED", "Continue Draft "},
          {"BOX_STATS_TITLE", "SELECTED PLAYER"},
          {"BOX_STATS_TITLE", "TEAM INFO"},
          {"BOX_STATS_TITLE", "DRAFT INFO"},
          {"VERDANA_BLACK_BOLD", "Bonus Demand"},
          {"VERDANA_BLACK_BOLD", "Recommended Slot Bonus"},
          {"DIALOG_BUTTON", "Draft Player"},
          {"DIALOG_BUTTON", "Draft & Offer Slot"},
          {"PANEL_BUTTON", "SCOUTING DIRECTOR RECOMMENDATION"},
          {"PANEL_ACTION_BUTTON", "AUTO-DRAFT"}}},
        {"other_turn", {{"VERDANA_BLACK", "Not your turn!"}, {"PANEL_BUTTON", "CONTINUE DRAFT"},
                        {"VERDANA_BLACK_BOLD", "Last Pick"}}},
        {"menu", {{"", "Complete Draft"}, {"", "Current Round"}}},
        {"log", {{"PANEL_FRAME_TAB_SELECTED", "Draft Log"}, {"", "Andr\xE9s N\xFA\xF1" "ez"}}},
        {"log_rounds", {{"", "R1-R9"}, {"", " | "}}},
        {"finished", {{"VERDANA_BLACK", "The Draft is finished!"}}},
        {"real_time", {{"GRID_TITLE", "The draft is disabled when real time simulation is active!"}}},
        {"inaugural_refused",
         {{"VERDANA_BLACK_BOLD", "Demand"},
          {"VERDANA_BLACK", "Owner doesn't approve demand."},
          {"VERDANA_BLACK_BOLD", "Money Left"},
          {"DIALOG_BUTTON", "Draft Player"}}},
        {"expansion_off_day",
         {{"GRID_TITLE_LEFT", "The draft does not take place today!"},
          {"PANEL_FRAME_TAB", "Protection Lists"}}},
        {"protection_deadline",
         {{"PANEL_FRAME_TAB_SELECTED", "Protection Lists"}, {"PANEL_BUTTON", "SUBMIT PROTECTION LIST"}}},
    }, "", size.suffix);
    // The text stops after "by " because the team that follows depends on how the draft went.
    EXPECT_NE(shots.lines().find("Until next Pick by "), std::string::npos);
    EXPECT_TRUE(shots.child_ended_well());
}

TEST(DraftPageScreenshot, PagesAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    at_each_shot_size([&](int size_index) { check_draft_pages(*shared_server, size_index); });
}

}  // namespace
