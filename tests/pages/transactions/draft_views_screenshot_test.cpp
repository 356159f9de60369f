// draft_views_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// shows the picture league's draft order with a supplemental round, the
// manager's draft list of round 2 with the "Action" menu open and its Rule 5
// day form, and the Rule 5 draft page: its order tab, the board with a
// selected player and the board after the last pick. Skipped where Xvfb or
// the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ai/drafts/rule5.h"
#include "app/app_state.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/leagues/rule5_draft.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "pages/transactions/rule5_page.h"
#include "pages/transactions/transactions_page.h"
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
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace {

// The child test opens its window at this size and the parent test hands the same numbers to the
// screenshot support, so both sides must keep using these constants.
constexpr int DRAFT_VIEWS_WIDTH = 1280, DRAFT_VIEWS_HEIGHT = 1024;
// Both tests use this title: the child to open its window, the parent to describe the window it
// takes pictures of.
const char *const DRAFT_VIEWS_TITLE = "KVRN 13 draft views test";
// The order matters, because later stages build on what earlier ones leave in the league:
// "list_rule5" adds the draft day and the order, "board" makes the pool, and "finished" completes
// the draft. A new name needs its own branch in the child's loop, since a name no branch matches
// runs as "finished", and its own entry in the parent's expectations.
const char *const DRAFT_VIEWS_STAGES[] = {"order", "list", "list_rule5", "rule5_order", "board", "finished"};

// Filled from the environment by the child test before its first report line.
std::string draft_views_report_path;

void draft_views_report(const std::string &line)
{
    // The stream is a temporary, so every line is flushed and the file closed before the call
    // returns. The child waits for an answer right after reporting, and a line still in a buffer
    // would leave both sides waiting.
    std::ofstream(draft_views_report_path, std::ios::app) << line << "\n";
}

// A flag of 1 joins the entry to the next filled slot by "Or", 0 by "And". Nothing here looks for
// an entry already in the slot, so callers must pass a free one.
void add_list_entry(TEAM *team, int32_t round, int32_t slot, int32_t player_id, uint8_t flag)
{
    auto entry = std::make_unique<DRAFT_LIST>();
    entry->player_id = player_id;
    entry->list_number = round;
    entry->position = slot;
    entry->flag = flag;
    team->draft_lists.add(std::move(entry));
}

TEST(DraftListViewsScreenshot, ChildShowsTheDraftViews)
{
    // The variable is the switch between the two roles: without it, as in an ordinary run of the
    // whole test program, this test skips itself.
    const char *path = std::getenv("KVRN_DRAFT_VIEWS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by DraftListViewsScreenshot.ViewsAsTheUserSeesThem under Xvfb";
    draft_views_report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    ASSERT_TRUE(open_skinned_window(home, DRAFT_VIEWS_TITLE, DRAFT_VIEWS_WIDTH, DRAFT_VIEWS_HEIGHT));
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        // The block around the fixture ends before free_current_skin, so the world and the page
        // manager are gone before the skin is freed.
        SCREENSHOT_LEAGUE fixture;
        ASSERT_TRUE(fixture.made) << fixture.error;
        DATABASE &database = *fixture.database;
        WORLD &world = *database.world;
        LEAGUE *league = database.get_league(fixture.team->league_id);
        ASSERT_NE(league, nullptr);
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->show_draft_pool = 1;
        // Type 0 is the ordinary first-year draft. The other views of the draft list depend on it,
        // as type 2 asks for an expansion team.
        league->next_draft_type = 0;
        fixture.manager->set_rights_code(true);
        app_state.current_league_id = league->league_id;
        app_state.current_draft_league_id = league->league_id;

        // The first-year draft: a class of prospects, the order by record
        // and two owed supplemental picks.
        DRAFT &draft = league->first_year_player_draft;
        draft.league_id = league->league_id;
        draft.owner = league;
        draft.draft_type = DRAFT_TYPE_FIRST_YEAR;
        draft.rounds = 5;
        for (int i = 0; i < 40; ++i)
            database.add_player(create_player(0, &database, CREATED_PROSPECT, league, nullptr, false, false, true,
                                              false));
        // The pool comes after the prospects are added, so that it can take them in, and before
        // the list entries below, which take their player ids from it.
        draft.make_player_pool();
        // The order must exist before the supplemental picks are chosen, because find_pick looks
        // up the teams in it.
        draft.make_draft_order();
        draft.clear_supplemental_picks();
        // The teams at places 3, 8 and 12 of round 1 are each owed a pick. A place the round does
        // not have is passed over, so a small league ends up with fewer than three.
        for (int32_t place : {3, 8, 12})
            if (const DRAFT_PICK *pick = draft.find_pick(1, place))
                draft.supplemental_picks.add(
                    std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(DRAFT_SUPPLEMENTAL_PICK{pick->team_id, place}));
        // Three of the pool on round 2 joined by "Or", and a fourth after them.
        TEAM *own = fixture.team;
        // Slots count from 1 and the pool from 0, so slot 1 takes pool entry 0. Slots 1 and 2
        // carry the "Or" flag, which joins 1, 2 and 3, while slot 4 stands by itself. A pool of
        // fewer than four players ends the loop early.
        for (int32_t slot = 1; slot <= 4 && slot <= draft.pool.count(); ++slot)
            add_list_entry(own, 2, slot, static_cast<PLAYER *>(draft.pool.get(slot - 1))->player_id,
                           slot <= 2 ? 1 : 0);
        draft_views_report("pool " + std::to_string(draft.pool.count()) + " supplemental "
                           + std::to_string(draft.supplemental_picks.count()));

        // Declared after the fixture and so destroyed before it: the pages go while the league
        // they show still exists.
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        // Online only now: the frame would first ask which manager he is.
        world.online_league = 1;
        // Each turn runs one frame of the pages and then handles the waiting window messages; a
        // change made by the test needs some turns before it can be seen in a picture.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        auto install = [&](PAGE_BASE *page) {
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
        };
        RULE5_DRAFT &rule5 = league->rule_5_draft;
        for (const char *name : DRAFT_VIEWS_STAGES) {
            const std::string stage = name;
            if (stage == "order") {
                install(new LEAGUE_TRANSACTIONS_PAGE(&manager, TT_DRAFT_ORDER, 0, 0));
                // Down to the end of the first round and the supplemental round.
                auto *shown = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(area_page(&manager, AREA_CONTENT));
                // The first grid among the direct children of the frame's content is taken. With
                // no page of this kind on the screen the loop does not start, the grid stays null
                // and the scrolling is left out.
                WM_GRID *grid = nullptr;
                for (LLIST_NODE *node = shown ? shown->frame->content()->child_list().first : nullptr;
                     node && !grid; node = node->next)
                    grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
                for (int row = 0; grid && row < grid->get_row_count(); ++row)
                    if (auto *cell = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, 0));
                        cell && cell->get_text() && std::string(cell->get_text()).find("Supplemental") != std::string::npos) {
                        // Three picks laid out in two halves take two rows, so the third row after
                        // the heading is the heading of round 2, which the parent expects in this
                        // stage too.
                        grid->scroll_to_row(row + 3);
                        break;
                    }
                frames(10);
            } else if (stage == "list") {
                auto *page = new LEAGUE_TRANSACTIONS_PAGE(&manager, TT_DRAFT_LIST, 0, 0);
                // Set before the page is installed, so that it is first built with the round that
                // holds the four entries made above.
                page->selected_round = 2;
                install(page);
                auto *shown = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(area_page(&manager, AREA_CONTENT));
                // A page that refuses to show the list has no menu. The popup lines are then
                // missing from the report and the parent's expectation of "Copy list" fails there.
                if (WM_MENU *menu = shown ? shown->draft_action_menu : nullptr) {
                    WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
                    frames(40);
                    // The report at the end of the loop walks the content area's tree, so the
                    // popup is written out here under the same stage name.
                    draft_views_report(screen_tree_lines(stage, menu->get_popup()));
                }
            } else if (stage == "list_rule5") {
                // An event of type 4 on the current date turns the draft list into its Rule 5
                // form. It stays in the world for the stages that follow.
                world.add_league_event(world.current_date, 4, league->league_id, "Rule 5 Draft");
                rule5.league_id = league->league_id;
                rule5.make_draft_order();
                install(new LEAGUE_TRANSACTIONS_PAGE(&manager, TT_DRAFT_LIST, 0, 0));
                draft_views_report("rule5 pool " + std::to_string(rule5.pool.count()));
            } else if (stage == "rule5_order") {
                install(new RULE5_DRAFT_PAGE(&manager, RULE5_TAB_ORDER, 0));
            } else if (stage == "board") {
                rule5.make_player_pool();
                int32_t chosen = 0;
                const TEAM *due = rule5.get_current_team();
                // Takes the first pool player from outside the organization of the team whose turn
                // it is. If no team is due, or no such player is found, chosen stays 0 and the
                // board opens without a selected player.
                for (int32_t i = 0; i < rule5.pool.count() && !chosen; ++i)
                    if (const auto *player = static_cast<const PLAYER *>(rule5.pool.get(i));
                        due && player->organization_id != due->team_id)
                        chosen = player->player_id;
                install(new RULE5_DRAFT_PAGE(&manager, RULE5_TAB_BOARD, chosen));
            } else {
                // The computer's picks may take one of his players: the
                // message of it must not take the screen from the board.
                fixture.manager->stop_on_personal_message = 0;
                // Makes the picks that are left, which no later step undoes, so this stage has to
                // be the last.
                auto_complete(&rule5);
                // Puts the Rule 5 event back to not over, so that the page opens on a day whose
                // draft event still stands.
                for (int32_t i = 0; i < world.league_events.count(); ++i)
                    if (world.league_events.get(i)->type == 4)
                        world.league_events.get(i)->event_over = 0;
                install(new RULE5_DRAFT_PAGE(&manager, RULE5_TAB_BOARD, 0));
            }
            if (auto *page = dynamic_cast<RULE5_DRAFT_PAGE *>(area_page(&manager, AREA_CONTENT)))
                draft_views_report(stage + "_title " + page->main_title);
            draft_views_report(screen_tree_lines(stage, manager.areas[AREA_CONTENT].root.get()));
            // The bare stage name tells the parent that the view is ready, so it follows the tree
            // lines that belong to it.
            draft_views_report(stage);
            // Running a frame while waiting keeps the window drawn until the parent answers with
            // the stage name and "seen".
            wait_for_parent_line(draft_views_report_path, (stage + " seen").c_str(), [&] { frames(1); });
        }
    }
    // Reached after the last stage; a failed ASSERT above returns from the test before this line
    // is written.
    draft_views_report("end");
    free_current_skin();
}

TEST(DraftListViewsScreenshot, ViewsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    // The test name and the variable name given here must match the child's TEST line and its
    // getenv call, or the child would not run or would skip itself.
    const STAGED_SCREENSHOTS shots(*server, {DRAFT_VIEWS_TITLE, DRAFT_VIEWS_WIDTH, DRAFT_VIEWS_HEIGHT},
                                   "DraftListViewsScreenshot.ChildShowsTheDraftViews", "KVRN_DRAFT_VIEWS_TEST_REPORT",
                                   {std::begin(DRAFT_VIEWS_STAGES), std::end(DRAFT_VIEWS_STAGES)});
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();
    // Each pair is a skin name and a text the stage must show under it. The popup's items are
    // listed with an empty skin name.
    shots.expect_shows({
        {"order",
         {{"GRID_TITLE_LEFT", "Current Draft Order..."},
          {"GRID_TITLE_LEFT", "Draft Order in Supplemental Round 1"},
          {"PANEL_PROFILE_LABEL", "1) "},
          {"GRID_TITLE_LEFT", "Draft Order in Round 2"}}},
        {"list",
         {{"GRID_ENTRY_LEFT", "1"},
          {"DIALOG_LIST_BOX_READOUT", "Round 2"},
          {"DIALOG_LIST_BOX_READOUT", "Or"},
          {"PANEL_ACTION_BUTTON", "Action"},
          {"", "Copy list"},
          {"", "Paste list"}}},
        {"list_rule5", {{"DIALOG_LIST_BOX_READOUT", "Round 1"}, {"", "Hide unavailable players"}}},
        {"rule5_order",
         {{"PANEL_FRAME_TAB_SELECTED", "Draft Order"},
          {"GRID_TITLE_LEFT", "DRAFT INFO"},
          {"GRID_TITLE_LEFT", "DRAFT ORDER"},
          {"PANEL_PROFILE_LABEL", "Eligible Players"},
          {"PANEL_BUTTON", "CONTINUE RULE-5 DRAFT"}}},
        {"board",
         {{"BOX_STATS_TITLE", "SELECTED PLAYER"},
          {"BOX_STATS_TITLE", "TEAM INFO"},
          {"BOX_STATS_TITLE", "DRAFT INFO"},
          {"VERDANA_BLACK_BOLD", "Nationality"},
          {"VERDANA_BLACK_BOLD", "Position"},
          {"DIALOG_BUTTON", "Draft Player"},
          {"PANEL_ACTION_BUTTON", "AUTO-DRAFT"}}},
        {"finished",
         {{"VERDANA_BLACK", "The Draft is finished!"}, {"BOX_STATS_TITLE", "DRAFT INFO"},
          {"VERDANA_BLUE_BOLD", "NO PICK!"}}},
    });
    // The title line is written for pages that are a RULE5_DRAFT_PAGE, so finding it also shows
    // that this stage had the right kind of page.
    EXPECT_NE(lines.find("rule5_order_title "), std::string::npos);
    EXPECT_TRUE(shots.child_ended_well());
}

}  // namespace
