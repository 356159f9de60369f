// draft_views_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 and at 1024 x 768 shows the picture league's draft rules for the
// commissioner, the full serpentine order with a supplemental round, an
// expansion draft's rules and protection lists with a team chosen, a player
// dragged with the pointer (xdotool) from the team table onto the protected
// box, and the negotiation page with a selected draftee, also under the 2012
// rules. Skipped where Xvfb or the X tools are missing; without xdotool the
// drag is left out.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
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
#include "pages/player_drop.h"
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
#include "panels/player_list/player_list_panel.h"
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
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "platform/linked_list.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace {

// The child opens its window under this title and the parent hands the same string to
// STAGED_SCREENSHOTS, so both sides have to use this one constant.
const char *const VIEW_SHOT_TITLE = "KVRN 13 draft views test";

// Empty until the child test reads the path from its environment. The child's reports and its
// waits for the parent's answers both use this file.
std::string view_shot_report_path;

// Opens, appends and closes on each call, so a line is in the file by the time the call returns
// and the parent can read it while the child runs on. Append mode also keeps the lines already
// there, the parent's answers among them.
void view_shot_report(const std::string &line)
{
    std::ofstream(view_shot_report_path, std::ios::app) << line << "\n";
}

// The child plays these stages in this order and the parent gets the same list. All of them work
// on one league, so the order matters: "protection" needs the expansion settings made in
// "expansion_rules", "protection_dragged" needs the page left by "protection", and
// "negotiation_2012" selects a draftee set up in "negotiation".
const char *const VIEW_SHOT_STAGES[] = {"rules",       "order",       "order_scrolled",   "expansion_rules",
                                        "protection",  "protection_dragged", "negotiation", "negotiation_2012",
                                        "rules_manager", "inaugural_rules"};

// The first name in the team table, on screen, of a player not yet
// protected: the row a person would drag.
WM_BUTTON *unprotected_row(WM_SCREEN_OBJECT *panel)
{
    // Searches breadth first, taking from the front and adding at the back, so objects nearer the
    // panel are looked at before deeper ones.
    std::vector<WM_SCREEN_OBJECT *> pending{panel};
    while (!pending.empty()) {
        WM_SCREEN_OBJECT *object = pending.front();
        pending.erase(pending.begin());
        // A drag_id above 0 is taken as a player id. The bounds keep out buttons near the panel's
        // edges: with a panel at y 100 and 600 high, a button has to start below 140 and end above
        // 680. A button outside them would be a poor place for the pointer to press.
        if (auto *button = dynamic_cast<WM_BUTTON *>(object); button && button->drag_id > 0 && button->visible
            && button->y > panel->y + 40 && button->y + button->height < panel->y + panel->height - 20) {
            // An id without a player, or a player already protected, does not end the search; the
            // button's own children are still queued below.
            const PLAYER *player = app_state.database->get_player(static_cast<int32_t>(button->drag_id));
            if (player && !player->draft_protected)
                return button;
        }
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
            pending.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        // A grid's cells are asked for one by one as well as through the child list. An object
        // found both ways is merely looked at twice, and empty cells are skipped.
        if (auto *grid = dynamic_cast<WM_GRID *>(object))
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_column_count(); ++column)
                    if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                        pending.push_back(cell);
    }
    // The caller asserts on the null, so a table without a suitable row fails the stage before any
    // coordinates are reported.
    return nullptr;
}

// Runs as the child process: it builds a league, then for each stage changes the league, shows a
// page, reports the widgets and waits for the parent before it goes on. The changes are never
// rolled back as a whole, so a later stage sees what the earlier ones left.
TEST(DraftViewsScreenshot, ChildShowsTheDraftViews)
{
    // The variable both names the report file and marks this process as the child. In an ordinary
    // run of the test program it is unset and the test skips itself.
    const char *path = std::getenv("KVRN_DRAFT_VIEWS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by DraftViewsScreenshot.ViewsAsTheUserSeesThem under Xvfb";
    view_shot_report_path = path;
    const SHOT_SIZE &size = shot_size_named("KVRN_DRAFT_VIEWS_TEST_SIZE");
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, VIEW_SHOT_TITLE, size.width, size.height));
    message_wait_ms = 10;
    link_shipped_data(home.path() + "/installed");
    report_templates::install_shipped_templates();
    {
        // The block sets the lifetimes. The page manager is declared after the fixture and so is
        // destroyed before it, while the league its pages show still exists, and both are gone
        // before "end" is reported and the skin is freed.
        SCREENSHOT_LEAGUE fixture;
        ASSERT_TRUE(fixture.made) << fixture.error;
        DATABASE &database = *fixture.database;
        WORLD &world = *database.world;
        LEAGUE *league = database.get_league(fixture.team->league_id);
        ASSERT_NE(league, nullptr);
        // This value picks the kind of draft the stages show: 0 for the first-year draft here, 2
        // for the expansion draft and 1 for the inaugural draft further down.
        league->next_draft_type = 0;
        league->rules_financials = 1;
        league->advanced_draftee_signing = 1;
        // The draft falls on the current day, and the league event added next carries the same
        // date.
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
            // The demands repeat in steps of seven: prospect 0 asks 150000, prospect 6 asks 300000
            // and prospect 7 asks 150000 again.
            made->draft_bonus_demand = 150000 + 25000 * (i % 7);
            // The raw pointer has to be taken before the move on the next line, which leaves the
            // unique_ptr empty. The negotiation stages reach the players through this list.
            prospects.push_back(made.get());
            database.add_player(std::move(made));
        }
        // Comes after the prospects are in the database, since a pool made earlier could not hold
        // them.
        draft.make_player_pool();
        draft.make_draft_order();
        // The manager's team picks second in every round, whatever the
        // season played made of the order: the rules view shows it in
        // round 1's first half, not on the clock.
        if (const DRAFT_PICK *second = draft.find_pick(1, 2)) {
            // Copied before the loop, because the loop overwrites the team of the very pick that
            // "second" points to.
            const int32_t swapped = second->team_id;
            // Exchanges the two teams in all picks in a single pass. The else branch lets a pick
            // change only once, so none is swapped back: a round 4, 8, 5 with the manager's team 5
            // becomes 4, 5, 8. If his team is already second, both ids are equal and nothing
            // changes.
            for (int32_t i = 0; i < draft.picks.count(); ++i)
                if (DRAFT_PICK *pick = draft.picks.get(i); pick && pick->team_id == fixture.team->team_id)
                    pick->team_id = swapped;
                else if (pick && pick->team_id == swapped)
                    pick->team_id = fixture.team->team_id;
        }
        // Two compensation picks make a supplemental round.
        draft.supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(
            DRAFT_SUPPLEMENTAL_PICK{fixture.team->team_id, 2}));
        // Read after the exchange above, so this is the team that now stands at the head of the
        // pick list.
        draft.supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(
            DRAFT_SUPPLEMENTAL_PICK{draft.picks.get(0)->team_id, 1}));
        draft.current_round = 1;
        draft.current_pick = 1;
        draft.started = 0;
        // The rights stay on until "rules_manager" turns them off, and no stage turns them on
        // again.
        fixture.manager->set_rights_code(true);
        // Drops reach the page as in the program.
        UI_GAME_HOOKS hooks = ui_game_hooks();
        // Changes one member of the hooks already installed and puts the set back, so the others
        // stay as they were.
        hooks.player_dropped = forward_player_drop;
        install_ui_game_hooks(hooks);
        DRAFT_PAGE *protection_page = nullptr;
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        // Each round runs one page frame and then handles the waiting window messages. A page
        // needs several rounds before its picture is worth taking, and pointer input arrives only
        // while this runs.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Builds a draft page on the given tab, puts it in the content area and runs ten frames.
        // It returns the page for callers that go on to work with it; pages that need a field set
        // before they are installed are built by hand instead.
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
                // Scrolls the grids that sit directly in the frame's content; a grid nested deeper
                // would not be reached.
                for (LLIST_NODE *node = page->frame->content()->child_list().first; node; node = node->next)
                    if (auto *grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                        grid->scroll_to_row(18);
                // The frames inside show ran before the scrolling, so the new position needs
                // frames of its own.
                frames(10);
            } else if (stage == "expansion_rules" || stage == "protection") {
                if (stage == "expansion_rules") {
                    PTRARRAY teams;
                    league->get_teams(&teams, true);
                    // The last two teams join through the expansion draft.
                    for (int32_t i = teams.count() - 2; i < teams.count(); ++i)
                        teams.get_as<TEAM>(i)->expansion_team = 1;
                    league->next_draft_type = 2;
                    // The parent expects the page to turn this 3 into 42 picks per expansion team.
                    // That agrees with 28 other teams losing 3 players each, 84 in all, shared by
                    // the 2 new teams.
                    league->expansion_pick_limit_per_team = 3;
                    league->expansion_protected_players = 15;
                    league->expansion_auto_protect_years = 2;
                    // The league's inaugural_draft object also serves as the expansion draft, told
                    // apart by draft_type. The "inaugural_rules" stage later gives the same object
                    // another type and a new order.
                    league->inaugural_draft.league_id = league->league_id;
                    league->inaugural_draft.owner = league;
                    league->inaugural_draft.rounds = 10;
                    league->inaugural_draft.draft_type = DRAFT_TYPE_EXPANSION;
                    league->inaugural_draft.make_draft_order();
                    league->inaugural_draft.current_round = 1;
                    league->inaugural_draft.current_pick = 1;
                    fixture.team->get_organization_roster();
                    // Counts down to 0, so at most five players are marked. The parent expects
                    // exactly 5 on the page, which takes at least five players on the roster who
                    // pass the test below.
                    int protect = 5;
                    for (int32_t i = 0; i < fixture.team->players.count() && protect > 0; ++i) {
                        auto *player = fixture.team->players.get_as<PLAYER>(i);
                        // More than 2 years of service puts a player beyond the two automatic
                        // protection years set above, so the marked players are ones who need a
                        // place on the list.
                        if (player && player->pro_service_years > 2) {
                            player->draft_protected = 1;
                            --protect;
                        }
                    }
                    show(DRAFT_TAB_RULES);
                } else {
                    auto *page = new DRAFT_PAGE(&manager, DRAFT_TAB_PROTECTION, 0);
                    // The team has to be chosen between construction and installation, which is
                    // why this stage does not use show.
                    page->selected_team_id = fixture.team->team_id;
                    page->install_content_page(1);
                    manager.install_area_pages(AREA_CONTENT);
                    frames(10);
                    // Kept for "protection_dragged", which follows directly and works on this same
                    // page before another one is installed.
                    protection_page = page;
                }
            } else if (stage == "protection_dragged") {
                // The parent presses on a row of the team table, moves and
                // lets go over the protected box; the frames run meanwhile.
                ASSERT_NE(protection_page, nullptr);
                WM_BUTTON *row = protection_page->player_list ? unprotected_row(protection_page->player_list) : nullptr;
                ASSERT_NE(row, nullptr);
                const PLAYER *dragged = database.get_player(static_cast<int32_t>(row->drag_id));
                view_shot_report(object_rect_line("drag_from", row));
                view_shot_report(object_rect_line("drag_to", protection_page->drop_area));
                // Both forms of the name are reported because the parent accepts either one in the
                // protected box.
                view_shot_report(std::string("drag_name ") + dragged->get_full_name().c_str());
                view_shot_report(std::string("drag_short ") + dragged->get_initial_and_last_name(true).c_str());
                // Written after the rectangles and names, so the parent, which waits for this
                // line, finds the coordinates already in the file.
                view_shot_report("drag_ready");
                // Keeps running frames during the wait; otherwise the press, the moves and the
                // release would not be handled while the parent makes them.
                wait_for_parent_line(view_shot_report_path, "dragged", [&] { frames(1); });
                frames(10);
                // Gives the player's flag and the team's count after the drop, "drag_result 1 6"
                // when the drag worked on top of the five marked before.
                view_shot_report("drag_result " + std::to_string(dragged->draft_protected) + " "
                                 + std::to_string(fixture.team->count_protected_players()));
            } else if (stage == "negotiation") {
                league->next_draft_type = 0;
                TEAM &team = *fixture.team;
                const int statuses = 4;
                // Makes four draftees with different states: 0 is shown selected, 1 gets a pending
                // offer, 2 has broken off and 3 is left without an offer for the 2012 stage. Their
                // overall picks come out as 7, 37, 67 and 97.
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
                // The bonus has to be filled in first, as this submits the offer as it stands.
                prospects[1]->submit_draft_offer();
                // Sets the number of offers made to the whole of his patience with this team;
                // together with the evaluated flag this gives the "Broken Off" entry the parent
                // looks for.
                prospects[2]->draft_offer_count() = static_cast<int16_t>(prospects[2]->get_draft_patience(team.team_id));
                prospects[2]->offer_evaluated() = 1;
                // The selected draftee has a major-league contract in the offer.
                league->cba_2012_rules = 0;
                // Set before the page is built, so the offer form opens with the contract lines;
                // the parent looks for "Annual ML salary" in the report.
                prospects[0]->offer_includes_ml() = 1;
                prospects[0]->offer_ml_salary() = 600000;
                auto *page = new DRAFT_NEGOTIATION_PAGE(&manager);
                page->selected_player_id = prospects[0]->player_id;
                page->install_content_page(1);
                manager.install_area_pages(AREA_CONTENT);
                frames(10);
            } else if (stage == "negotiation_2012") {
                // Under the 2012 rules the bonus is the whole offer: the
                // text gives the slot and the budget room left.
                league->cba_2012_rules = 1;
                // Budget and expenses lie 5250000 apart. The parent checks only the wording in
                // front of the amount, not the figure itself.
                fixture.team->finances.draft_budget = 6500000;
                fixture.team->finances.draft_bonus_expenses = 1250000;
                auto *page = new DRAFT_NEGOTIATION_PAGE(&manager);
                page->selected_player_id = prospects[3]->player_id;
                page->install_content_page(1);
                manager.install_area_pages(AREA_CONTENT);
                frames(10);
                league->cba_2012_rules = 0;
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
                // Makes the order anew after the type and the 30 rounds are set, since the object
                // still held the expansion draft's order.
                inaugural.make_draft_order();
                inaugural.current_round = 1;
                inaugural.current_pick = 1;
                fixture.team->finances.draft_budget = 18000000;
                show(DRAFT_TAB_RULES);
            } else {
                // In the present list only "rules_manager" gets here, but a new stage name without
                // a branch of its own would land here too.
                league->next_draft_type = 0;
                fixture.manager->set_rights_code(false);
                draft.started = 1;
                show(DRAFT_TAB_RULES);
            }
            // The widget lines go out before the stage's name, so a reader that waits for the name
            // finds them complete.
            view_shot_report(screen_tree_lines(stage, manager.areas[AREA_CONTENT].root.get()));
            view_shot_report(stage);
            // Holds the page on screen, with frames running, until the parent answers that it has
            // seen this stage.
            wait_for_parent_line(view_shot_report_path, (stage + " seen").c_str(), [&] { frames(1); });
        }
    }
    // Reached only when no ASSERT has returned from the test early.
    view_shot_report("end");
    install_ui_game_hooks(UI_GAME_HOOKS());
    free_current_skin();
}

// The parent's part before "protection_dragged": a press on the row the
// child reported, a move and a release over the protected box, with
// pauses so that each step reaches the page in its own frames, as a hand's
// would. Without xdotool the child is told at once and nothing is dragged.
void drag_onto_protected_box(const XVFB_DISPLAY &server, const std::string &stage, const SCREENSHOT_REPORT &report,
                             const SCREENSHOT_REPORT::STAGE_SHOTS &taken)
{
    // Called for each stage, but only this one has work for the pointer.
    if (stage != "protection_dragged")
        return;
    // The checks run from left to right, so the wait for the child begins only when the window's
    // place is known and xdotool can be run.
    if (taken.ready && access("/usr/bin/xdotool", X_OK) == 0 && report.wait_for("drag_ready")) {
        const RECT from = rect_of(report.lines(), "drag_from"), to = rect_of(report.lines(), "drag_to");
        // The child reports places within its window, and the window's corner turns them into
        // screen positions. With the window at 100, 50 and a row at 20, 200 that is 18 high, the
        // press lands at 132, 259.
        const int from_x = taken.left + from.x + 12, from_y = taken.top + from.y + from.height / 2;
        std::string output;
        // One command chain holds the button from press to release. The short move of 30 by 12
        // comes first, so the page sees motion with the button down before the pointer jumps to
        // the middle of the box.
        capture_program_output({"/usr/bin/env", "DISPLAY=" + server.name(), "/usr/bin/xdotool", "mousemove",
                                "--sync", std::to_string(from_x), std::to_string(from_y), "sleep", "0.3",
                                "mousedown", "1", "sleep", "0.3", "mousemove", "--sync",
                                std::to_string(from_x + 30), std::to_string(from_y + 12), "sleep", "0.3",
                                "mousemove", "--sync", std::to_string(taken.left + to.x + to.width / 2),
                                std::to_string(taken.top + to.y + to.height / 2), "sleep", "0.3", "mouseup", "1",
                                "sleep", "0.3"},
                               &output);
    }
    // Sent whether or not anything was dragged, since the child stays in this stage waiting for
    // it.
    report.tell("dragged");
}

// Plays all the stages at one window size and then checks the pictures and the report. It is
// called once for each size, with a fresh STAGED_SCREENSHOTS each time.
void check_draft_views(const XVFB_DISPLAY &server, int size_index)
{
    const SHOT_SIZE &size = SHOT_SIZES[size_index];
    // Tested again here because without xdotool the drag stage is still shown, but its outcome
    // must not be checked.
    const bool can_drag = access("/usr/bin/xdotool", X_OK) == 0;
    // The test name and both environment variables are plain strings that have to match the child
    // test above; a renamed one would leave the child skipping itself or without its size.
    const STAGED_SCREENSHOTS shots(
        server, VIEW_SHOT_TITLE, size_index, "KVRN_DRAFT_VIEWS_TEST_SIZE",
        "DraftViewsScreenshot.ChildShowsTheDraftViews", "KVRN_DRAFT_VIEWS_TEST_REPORT",
        {std::begin(VIEW_SHOT_STAGES), std::end(VIEW_SHOT_STAGES)},
        [&server](const std::string &stage, const SCREENSHOT_REPORT &report,
                  const SCREENSHOT_REPORT::STAGE_SHOTS &taken) { drag_onto_protected_box(server, stage, report, taken); });
    // The checks below need the pictures, so a failure here leaves this function at once.
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();
    // Each entry pairs a stage with the skin and text of widgets to be found in its picture.
    // "protection_dragged" lists only what holds with or without a drag; the count of protected
    // players is checked separately below.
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
        {"protection_dragged",
         {{"PANEL_FRAME_TAB_SELECTED", "Protection Lists"},
          {"GRID_ENTRY_BUTTON_BOLD_RED", "DRAG & DROP PLAYERS BELOW TO PROTECT THEM!"}}},
        {"negotiation",
         {{"GRID_TITLE_LEFT", "DRAFTED PLAYERS"},
          {"GRID_TITLE_LEFT", "Signability"},
          {"GRID_ENTRY_LEFT", "Awaiting Offer"},
          {"GRID_ENTRY_LEFT", "Broken Off"},
          {"GRID_TITLE_LEFT", "Enter Offer"},
          {"PANEL_PROFILE_LABEL", "Signing Bonus"},
          {"PANEL_BUTTON_SMALL", "Submit Offer"},
          {"PANEL_BUTTON_SMALL", "Meet Demand"}}},
        {"negotiation_2012",
         {{"GRID_TITLE_LEFT", "Enter Offer"},
          {"PANEL_PROFILE_LABEL", "Signing Bonus"},
          {"PANEL_BUTTON_SMALL", "Submit Offer"},
          {"PANEL_BUTTON_SMALL", "Meet Demand"}}},
        {"rules_manager",
         {{"GRID_TITLE_LEFT", "Draft Order in Round 1"},
          // The user's team in the order, in the style of the column its pick
          // falls in (the season's records place it).
          {"", "Boston Red Sox"},
          {"PANEL_BUTTON", "CONTINUE DRAFT"}}},
        {"inaugural_rules",
         {{"GRID_ENTRY_LEFT", "Inaugural Draft"},
          {"PANEL_PROFILE_LABEL", "Draft with fixed Budget"},
          {"PANEL_PROFILE_LABEL", "Team Draft Budget"},
          {"PANEL_BUTTON_SMALL", "Apply Budget to all Teams"},
          {"PANEL_BUTTON_SMALL", "Recalculate Budgets"},
          {"DIALOG_LIST_BOX_READOUT", "Straight Draft"}}},
    }, "", size.suffix);
    // A widget drawn on the picture whose text holds the part.
    auto shows_part = [](const SCREENSHOT_CHECK &check, const std::string &part) {
        // The part only finds the widget; the check then runs on its full text, so a line with a
        // changing amount can still be matched. A widget that holds the part but is not shown does
        // not end the search.
        for (const SHOWN_WIDGET &widget : check.tree())
            if (widget.text.find(part) != std::string::npos && check.shows(widget.skin_name, widget.text))
                return true;
        return false;
    };
    // The slot and the budget lines under the 2012 rules; no major league
    // contract.
    const SCREENSHOT_CHECK rules_2012 = shots.check("negotiation_2012");
    EXPECT_TRUE(shows_part(rules_2012, "the recommended slot bonus is $"));
    EXPECT_TRUE(shows_part(rules_2012, "You have a budget room of $"));
    EXPECT_FALSE(shows_part(rules_2012, "Include major league contract"));
    if (can_drag) {
        const SCREENSHOT_CHECK dragged = shots.check("protection_dragged");
        // 12 is the length of "drag_result " with its blank, so the stream starts at the two
        // numbers.
        std::istringstream result(lines.substr(lines.find("drag_result ") + 12));
        int is_protected = 0, count = 0;
        result >> is_protected >> count;
        EXPECT_EQ(is_protected, 1) << lines;
        // The five players marked in "expansion_rules" and the one dragged.
        EXPECT_EQ(count, 6);
        EXPECT_TRUE(dragged.shows("VERDANA_BLACK", "6 players protected. Maximum is 15!"));
        auto named = [&](const char *key) {
            // Returns what follows the key on its line: "drag_name X Y" gives "X Y". A missing key
            // gives "?", which makes the comparison below fail, and a last line without a line
            // break is read to its end.
            const size_t at = lines.find(key);
            return at == std::string::npos ? std::string("?")
                                           : lines.substr(at + std::strlen(key), lines.find('\n', at) - at - std::strlen(key));
        };
        EXPECT_TRUE(dragged.shows("VERDANA_BLUE_BOLD_SMALL_BUTTON", named("drag_name "))
                    || dragged.shows("VERDANA_BLUE_BOLD_SMALL_BUTTON", named("drag_short ")));
    }
    // This and the next check search the whole report rather than one picture, so they hold even
    // where the text is not visible on screen.
    EXPECT_NE(lines.find("Pending Offer ("), std::string::npos);
    EXPECT_NE(lines.find("Annual ML salary"), std::string::npos);
    EXPECT_TRUE(shots.child_ended_well());
}

TEST(DraftViewsScreenshot, ViewsAsTheUserSeesThem)
{
    // Null means that pictures cannot be taken here; the test is then skipped, and the pointer is
    // followed only after this check.
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    at_each_shot_size([&](int size_index) { check_draft_views(*shared_server, size_index); });
}

}  // namespace
