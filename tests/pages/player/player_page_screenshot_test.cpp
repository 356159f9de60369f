// player_page_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 and at 1024 x 768 shows the player pages of the picture league: a
// batter of the human team opened from a sorted list with his scout menu
// open, the same with his popularity and morale, a pitcher, a free agent,
// a draft prospect, a retired player, the News and report tabs, and a
// commissioner's tab row. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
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
#include "news/mail/mailbox_queries.h"
#include "pages/frame/game_frame.h"
#include "faces/face_system.h"
#include "pages/people/person_picture_actions.h"
#include "pages/player/player_page.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "model/people/player_contract.h"
#include "panels/player_list/player_list_settings.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_league.h"
#include "support/screenshot_report.h"
#include "support/shipped_face_kit.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "utilities/date_text.h"
#include "ui/game/dialog_base.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// Shows player pages in a real window and checks what is on screen, with the work split between
// two processes. The child test builds a league, picks a player for the stages, puts up one page
// after another and appends its findings to a report file. The parent side hands the child's test
// name and the stage names to the screenshot helper, then compares the pictures and the report
// with tables of expected texts. The report file is their meeting point: the child writes a
// stage's name when the page is ready and waits for the answer "<name> seen" before it goes on.
// Stages run in a fixed order, and several rely on changes an earlier one made to the same player.
const char *const PLAYER_SHOT_TITLE = "KVRN 13 player page test";
// These names pair by position with the stages table inside the child test, so a new stage needs
// an entry at the same place in both. Index 12, for example, is "editor_salary" and goes with the
// thirteenth row, the batter on tab 26. The names also steer the special steps in the loop and
// prefix the report lines the parent searches.
const char *const PLAYER_SHOT_STAGES[] = {"batter",   "morale",   "pitcher", "free_agent", "prospect",
                                          "retired",  "news",     "report",  "commissioner",
                                          "locate_photo", "new_picture", "editor", "editor_salary",
                                          "editor_positions", "editor_pitcher", "editor_minor", "editor_typed",
                                          "editor_refused", "editor_injury", "injured"};

// Set from the environment by the child before its first report line; player_shot_report has no
// file to write to until then.
std::string player_shot_report_path;

// The grid's text field of that command.
WM_TEXT_EDIT *grid_edit(const WM_GRID *grid, int32_t command)
{
    // A null grid ends the loop before its first turn and the result is null, so a caller may pass
    // an editor grid without testing it. Rows are searched from the top and the first match wins.
    // A null cell fails the cast and is passed over.
    for (int row = 0; grid && row < grid->get_row_count(); ++row)
        if (const GRID_ROW *cells = grid->get_row(row))
            for (int column = 0; column < static_cast<int>(cells->cells.size()); ++column)
                if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(const_cast<WM_SCREEN_OBJECT *>(cells->cell(column)));
                    edit && edit->user_data == command)
                    return edit;
    return nullptr;
}

// The grid's check box of that command.
WM_CHECK_BOX *grid_check(const WM_GRID *grid, int32_t command)
{
    // Works as grid_edit does. The cast comes before the command is compared, so a text field or
    // label that carries the same number cannot be returned as a check box.
    for (int row = 0; grid && row < grid->get_row_count(); ++row)
        if (const GRID_ROW *cells = grid->get_row(row))
            for (int column = 0; column < static_cast<int>(cells->cells.size()); ++column)
                if (auto *box = dynamic_cast<WM_CHECK_BOX *>(const_cast<WM_SCREEN_OBJECT *>(cells->cell(column)));
                    box && box->user_data == command)
                    return box;
    return nullptr;
}

// Scrolls the grid so the row holding a label of that text is its first.
void scroll_grid_to(WM_GRID *grid, const char *text)
{
    // The whole text must match, so part of a title finds nothing. Without a match, or with a null
    // grid, the scroll position stays as it was.
    for (int row = 0; grid && row < grid->get_row_count(); ++row)
        if (const GRID_ROW *cells = grid->get_row(row))
            for (int column = 0; column < static_cast<int>(cells->cells.size()); ++column)
                if (const auto *label = dynamic_cast<const WM_SCRIPT *>(cells->cell(column));
                    label && label->get_text() && std::string(label->get_text()) == text) {
                    // A row stores where it ends, not where it starts, so its top is the bottom of
                    // the row above, or 0 for the first row.
                    const int32_t top = row > 0 ? grid->get_row(row - 1)->bottom_offset : 0;
                    // The parameter runs against the offset: the full range stands for the top of
                    // the grid and 0 for its end. With a range of 500, a row at 120 gives 380,
                    // while a row at 700 is clamped to 500 and gives 0, the end of the grid.
                    grid->set_parameter(grid->scroll_range() - std::clamp<int32_t>(top, 0, grid->scroll_range()));
                    return;
                }
}

void player_shot_report(const std::string &line)
{
    // The stream is a temporary that closes at the end of this statement, so the line has left the
    // child's buffer before the next step. A stream held open could keep the parent waiting for a
    // line still in memory.
    std::ofstream(player_shot_report_path, std::ios::app) << line << "\n";
}

// The first player of the database that passes.
template <typename TEST>
PLAYER *first_player(DATABASE &database, TEST test)
{
    // Ids are tried from 1 upwards and the lowest one that passes wins, so the same league gives
    // the same player. Empty ids and deleted players are skipped before the test sees them.
    for (int32_t id = 1; id <= database.players_by_id.count(); ++id)
        if (PLAYER *player = database.get_player(id); player && !player->deleted && test(*player))
            return player;
    return nullptr;
}

TEST(PlayerPageScreenshot, ChildShowsThePlayerPages)
{
    const char *path = std::getenv("KVRN_PLAYER_PAGE_TEST_REPORT");
    // A plain run of the test program has no report path, so this half skips itself and leaves the
    // work to the parent test that starts it.
    if (!path)
        GTEST_SKIP() << "run by PlayerPageScreenshot.PagesAsTheUserSeesThem under Xvfb";
    player_shot_report_path = path;
    const SHOT_SIZE &size = shot_size_named("KVRN_PLAYER_PAGE_TEST_SIZE");
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, PLAYER_SHOT_TITLE, size.width, size.height));
    const std::string installed = home.path() + "/installed";
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        DATABASE &database = *league.database;
        // Both switches must be on before a page is built: the first stage opens the scout menu,
        // and the second shows morale rows, which the page drops when the morale system is off.
        database.world->use_scouts = 1;
        database.world->morale_system = 1;
        const int32_t human_team = league.team->team_id;
        PLAYER *batter = first_player(database, [&](const PLAYER &p) { return p.team_id == human_team && p.position == 6; });
        PLAYER *pitcher = first_player(database, [&](const PLAYER &p) { return p.team_id == human_team && p.position == 1; });
        // He needs a former league, because that league is looked up below and put into its
        // offseason for his stage.
        PLAYER *free_agent = first_player(database, [](const PLAYER &p) {
            return p.free_agent && !p.retired && !p.draft_eligible && p.team_id == 0 && p.last_league_id > 0;
        });
        // This player is still active when he is picked; the retired flag is set further down. The
        // search has to follow the one for free_agent, whose result it excludes, so that the two
        // stages show different people.
        PLAYER *retired = first_player(database, [&](const PLAYER &p) {
            return p.free_agent && !p.retired && p.team_id == 0 && &p != free_agent && !p.draft_eligible;
        });
        // Mid-season the pool is empty: an unsigned youngster stands for the
        // coming draft's prospect.
        PLAYER *prospect = first_player(database, [&](const PLAYER &p) { return p.draft_eligible && !p.retired; });
        if (!prospect)
            if ((prospect = first_player(database, [&](const PLAYER &p) {
                     // Both earlier picks are excluded, since the changes below would spoil their
                     // stages.
                     return p.free_agent && !p.retired && p.team_id == 0 && &p != free_agent && &p != retired;
                 }))) {
                // The free agent mark goes and the draft marks come, with the league of the human
                // team as the one that drafts him.
                prospect->free_agent = 0;
                prospect->draft_eligible = 1;
                prospect->draft_league_id = league.team->league_id;
            }
        // A dash marks a missing player: "found bpf-r" says that the prospect alone was not found.
        // The line is written before the check below, so a failed run still tells which one it
        // was.
        player_shot_report(std::string("found ") + (batter ? "b" : "-") + (pitcher ? "p" : "-") + (free_agent ? "f" : "-")
                           + (prospect ? "d" : "-") + (retired ? "r" : "-"));
        if (!batter || !pitcher || !free_agent || !prospect || !retired) {
            // This path leaves the test early, so it writes the closing line and frees the skin
            // itself.
            player_shot_report("end");
            free_current_skin();
            FAIL() << "the league lacks a player of a stage";
        }
        // A player who left the game: his rows are the retired ones.
        retired->retired = 1;
        // The year before the league's current one, so a league in 2031 gives 2030 for the
        // Retirement Year row.
        retired->retirement_year = static_cast<int16_t>(database.world->current_date.year - 1);
        // The News tab shows a player the news names.
        PLAYER *in_news = first_player(database, [&](const PLAYER &p) {
            PTRARRAY found;
            get_player_messages(database, 2010, &found, p.player_id);
            // One message that names the player is enough to choose him.
            return found.count() > 0;
        });
        // The parent checks that the News tab is selected and that the header is absent, which
        // holds without a message too, so the batter will do.
        if (!in_news)
            in_news = batter;
        // The batter was opened from a sorted list of his team.
        PTRARRAY &listed = player_list_settings.listed_players;
        // The list is global and may still hold earlier entries. At most five players of the
        // roster go in, with empty slots skipped.
        listed.clear_elements();
        for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS && listed.count() < 5; ++slot)
            if (PLAYER *mate = database.get_player(league.team->roster[slot]))
                listed.add(mate);
        // The batter goes to the end of the list unless he already heads it, so the list is not
        // empty and his page finds him in it.
        if (listed.count() == 0 || listed.get(0) != batter)
            listed.add(batter);
        // The face pictures, where the machine can draw them.
        start_shipped_face_system();
        // The parent reads this line to decide whether the New picture stage has something to
        // check, so it must follow the attempt to start the faces.
        player_shot_report(std::string("faces ") + (face_system ? "1" : "0"));
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        // One turn draws a frame and then handles the waiting messages. A page or popup just asked
        // for needs some turns before its widgets can be read or photographed.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // The free agent in the offseason, when his demand shows.
        LEAGUE *free_agent_league = database.get_league(free_agent->last_league_id);
        // The state is kept because the league is changed for one stage and other players shown
        // here may belong to it as well.
        const int32_t held_state = free_agent_league ? free_agent_league->league_state : 0;
        // Rows follow the order of PLAYER_SHOT_STAGES. Judged by the expected captions, tab 1 is
        // the profile, 2 the contract view, 24 the news, 25 the report and 26 the editor. The row
        // for "editor_refused" asks for tab 26 without commissioner rights and must end up on the
        // profile.
        const struct {
            PLAYER *player;
            int32_t tab;
            bool commissioner, morale, open_scouts;
        } stages[] = {{batter, 1, false, false, true},   {batter, 1, false, true, false},
                      {pitcher, 1, false, false, false}, {free_agent, 1, false, false, false},
                      {prospect, 1, false, false, false}, {retired, 1, false, false, false},
                      {in_news, 24, false, false, false},  {batter, 25, false, false, false},
                      {batter, 2, true, false, false},   {batter, 1, false, false, false},
                      {batter, 1, false, false, false},  {batter, 26, true, false, false},
                      {batter, 26, true, false, false},  {batter, 26, true, false, false},
                      {pitcher, 26, true, false, false}, {pitcher, 26, true, false, false},
                      {batter, 26, true, false, false},  {batter, 26, false, false, false},
                      {batter, 26, true, false, false},  {batter, 1, false, false, false}};
        for (size_t n = 0; n < std::size(stages); ++n) {
            const auto &stage = stages[n];
            // Rights and the morale choice are set anew on each turn, before the page is made;
            // otherwise the values of the last stage would carry over.
            league.manager->set_rights_code(stage.commissioner);
            player_page_settings.show_popularity_and_morale = stage.morale;
            // The offseason lasts for the free agent's stage alone; the next stage puts the held
            // state back.
            if (free_agent_league)
                free_agent_league->league_state = stage.player == free_agent ? LEAGUE_STATE_OFFSEASON : held_state;
            const std::string stage_name = PLAYER_SHOT_STAGES[n];
            if (stage_name == "editor_salary") {
                // A four-year major-league deal with a team option on its
                // last year and a two-year extension.
                PLAYER_CONTRACT &deal = stage.player->contract;
                // The deal is written to the player before his page is built, so the editor finds
                // it when it lays out its rows. The loop below gives 2,000,000, 2,500,000,
                // 3,000,000 and 3,500,000, and the parent looks for the row of year 4.
                deal.is_major = 1;
                deal.years = 4;
                deal.current_year = 1;
                for (int year = 0; year < 4; ++year)
                    deal.salary[year] = 2000000 + 500000 * year;
                deal.option_type[1] = 2;
                deal.option_buyout[1] = 250000;
                // The extension stays on the player, and the next stage, "editor_positions",
                // relies on it for its CONTRACT EXTENSION section with a row for year 2.
                stage.player->contract_extension.years = 2;
                stage.player->contract_extension.salary[0] = 4000000;
                stage.player->contract_extension.salary[1] = 4500000;
            }
            if (stage_name == "editor_minor") {
                // These changes hit the pitcher, as this stage shows him. The parent looks for the
                // row on a contract that becomes guaranteed on promotion.
                stage.player->contract.is_major = 0;
                stage.player->contract.ml_option = 1;
                // Personality stays off for the stages that follow too; the parent checks that no
                // PERSONALITY title appears in this one.
                database.world->personality_ratings = 0;
            }
            // The page is handed to the manager and is not deleted here. The pointer serves until
            // the area is rebuilt, after which it has to be fetched again.
            auto *page = new PLAYER_PAGE(&manager, stage.player->player_id, stage.tab);
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            if (stage_name == "editor_salary" || stage_name == "editor_positions") {
                const bool salary = stage_name == "editor_salary";
                // The editor is taller than the window, so two stages share its length:
                // "editor_salary" shows the upper sections of both grids and "editor_positions"
                // the lower ones.
                scroll_grid_to(page->editor_basic_grid, salary ? "SALARY DATA" : "CONTRACT EXTENSION");
                scroll_grid_to(page->editor_ratings_grid,
                               salary ? "RESULTING STATS" : "PITCHES");
                // The defensive ratings lie at the end of the grid, so this stage goes on past the
                // pitches. The null test is needed here because this is a direct call, while
                // scroll_grid_to copes with a null grid.
                if (!salary && page->editor_ratings_grid)
                    page->editor_ratings_grid->scroll_to_bottom();
                frames(5);
            }
            if (stage_name == "editor_minor") {
                scroll_grid_to(page->editor_basic_grid, "INJURY DATA");
                frames(5);
            }
            if (stage_name == "editor_typed" && page->editor_slots.batting_overall[0]) {
                // A BABIP typed against right-handers: the overall value and
                // the projected line follow.
                const std::string before = page->editor_slots.batting_overall[0]->get_text();
                const int32_t hits = page->editor_batting_line.h;
                // The same value goes into both fields. Setting the text does not reach the page
                // by itself here, so the command is handed over as if the field had sent it.
                for (const int32_t command : {349, 354})
                    if (WM_TEXT_EDIT *edit = grid_edit(page->editor_ratings_grid, command)) {
                        edit->set_text("250");
                        page->handle_page(edit, command, 0);
                    }
                frames(5);
                // The parent takes this line apart at its blanks: the old value, the new value,
                // the word "hits", then the hits before and after.
                player_shot_report("typed_babip " + before + " " + page->editor_slots.batting_overall[0]->get_text()
                                   + " hits " + std::to_string(hits) + " "
                                   + std::to_string(page->editor_batting_line.h));
            }
            if (stage_name == "editor_injury") {
                // Fifteen days typed start an injury today; the draft list
                // box ticked. The rebuilt editor shows both sections.
                if (WM_TEXT_EDIT *edit = grid_edit(page->editor_basic_grid, 320)) {
                    edit->set_text("15");
                    page->handle_page(edit, 320, 0);
                }
                if (WM_CHECK_BOX *box = grid_check(page->editor_basic_grid, 465)) {
                    box->set_checked(true);
                    page->handle_page(box, 465, 0);
                }
                // Typing changed the player, but the sections on screen were laid out before that.
                // Marking the area makes the manager build the page again.
                page->mark_area_changed();
                frames(5);
                // The rebuild replaces the page object, so the old pointer must not be used from
                // here on.
                page = dynamic_cast<PLAYER_PAGE *>(area_page(&manager, AREA_CONTENT));
                scroll_grid_to(page->editor_basic_grid, "INJURY DATA");
                frames(5);
                // The date and the mark are read back by the parent, and the date is searched for
                // again in the "injured" stage.
                player_shot_report("injury_date " + std::string(format_date(stage.player->dl_date, 2, nullptr)) + " "
                                   + std::to_string(stage.player->unavailable_for_draft_lists));
            }
            if (stage.open_scouts && page->scouting_menu) {
                // The menu is opened through its own callback and not by a mouse click, with extra
                // frames for the popup to appear.
                WM_MENU::open_callback(page->scouting_menu, reinterpret_cast<intptr_t>(page->scouting_menu), 0);
                frames(20);
            }
            const std::string name = PLAYER_SHOT_STAGES[n];
            // The photo chooser; then his new face picture and the question
            // that guards it.
            if (name == "locate_photo") {
                page->handle_page(nullptr, PICTURE_IMPORT_PHOTO, 0);
                frames(10);
            }
            if (name == "new_picture" && face_system) {
                // With the state cleared the first command makes a picture, and the second then
                // meets an existing one and raises the question. The page is fetched again between
                // them, because the area was rebuilt.
                stage.player->picture_state = 0;
                page->handle_page(nullptr, PICTURE_NEW, 0);
                page->mark_area_changed();
                frames(10);
                page = dynamic_cast<PLAYER_PAGE *>(area_page(&manager, AREA_CONTENT));
                page->handle_page(nullptr, PICTURE_NEW, 0);
                frames(10);
            }
            player_shot_report(name + "_tabs " + std::to_string(page->shown_tab_count));
            player_shot_report(name + "_title " + page->main_title);
            player_shot_report(name + "_subtitle " + page->sub_title);
            player_shot_report(screen_tree_lines(name, manager.areas[AREA_TOP_BAR].root.get()));
            player_shot_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            // Dialogs belong to neither area, so their widgets are reported from the dialog stack;
            // the photo chooser and the overwrite question would be absent otherwise.
            for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
                player_shot_report(screen_tree_lines(name, dialog));
            // The bare name comes after the stage's other lines, so the details are already in the
            // file when it appears. The wait keeps drawing frames, which keeps the window alive
            // while the picture is taken.
            player_shot_report(name);
            wait_for_parent_line(player_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
            if (stage.open_scouts && page->scouting_menu && page->scouting_menu->is_popup_open())
                page->scouting_menu->close_popup(true);
            // Closing from the top of the stack until it is empty lets the next stage start with
            // nothing in front of its page.
            while (!wm_toolkit.dialog_stack.empty())
                remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        }
        if (free_agent_league)
            free_agent_league->league_state = held_state;
    }
    player_shot_report("end");
    // The faces may not have started on this machine, in which case there is nothing to stop.
    if (face_system)
        stop_face_system();
    free_current_skin();
}

void check_player_pages(const XVFB_DISPLAY &server, int size_index)
{
    const SHOT_SIZE &size = SHOT_SIZES[size_index];
    const STAGED_SCREENSHOTS shots(server, PLAYER_SHOT_TITLE, size_index, "KVRN_PLAYER_PAGE_TEST_SIZE",
                                   "PlayerPageScreenshot.ChildShowsThePlayerPages", "KVRN_PLAYER_PAGE_TEST_REPORT",
                                   {std::begin(PLAYER_SHOT_STAGES), std::end(PLAYER_SHOT_STAGES)});
    // The checks below read the pictures and the report, so a run with missing pictures ends here.
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();

    // An entry names a stage and the pairs of skin element and text that must be found in it. The
    // list for "new_picture" is empty because its content depends on the face system; it is
    // checked separately below.
    shots.expect_shows({
        {"batter",
         {{"PANEL_FRAME_TAB_SELECTED", "Profile"},
          {"PANEL_FRAME_TAB", "Contract & Status"},
          {"PANEL_FRAME_TAB", "RUV Player Page"},
          {"GRID_TITLE_LEFT", "STATUS"},
          {"PANEL_PROFILE_LABEL", "Age"},
          {"PANEL_PROFILE_LABEL", "Rest Status"},
          {"PANEL_BUTTON_SMALL", "Show Popularity & Morale"},
          {"PANEL_ACTION_BUTTON", "ACTION"},
          {"PANEL_ACTION_BUTTON", "SET POSITION TO..."},
          {"PANEL_ACTION_BUTTON", "SET UNIFORM #"},
          {"PANEL_ACTION_BUTTON", "PICTURES"},
          {"PANEL_BUTTON", "COMPARE"},
          {"PANEL_MENU_ITEM", ""}}},
        {"morale",
         {{"PANEL_PROFILE_LABEL", "Nationally"},
          {"PANEL_PROFILE_LABEL", "Role on Team"},
          {"PANEL_PROFILE_LABEL", "Expected Role"},
          {"PANEL_BUTTON_SMALL", "Show Status"}}},
        {"pitcher", {{"PANEL_PROFILE_LABEL", "Pitches Today"}, {"PANEL_PROFILE_LABEL", "5 Days ago"}}},
        {"free_agent", {{"PANEL_PROFILE_LABEL", "Contract Demand"}, {"PANEL_PROFILE_LABEL", "Free Agent Type"}}},
        {"prospect", {{"PANEL_PROFILE_LABEL", "Bonus Demand"}}},
        {"retired", {{"GRID_ENTRY_LOW_VALUE", "Retired"}, {"PANEL_PROFILE_LABEL", "Retirement Year"}}},
        {"news", {{"PANEL_FRAME_TAB_SELECTED", "News involving Player"}}},
        {"report", {{"PANEL_FRAME_TAB_SELECTED", "RUV Player Page"}}},
        {"commissioner",
         {{"PANEL_FRAME_TAB", "Editor"}, {"PANEL_FRAME_TAB_SELECTED", "Contract & Status"}}},
        {"locate_photo", {{"", "Locate photo file"}, {"", "Load"}}},
        {"new_picture", {}},
        {"editor",
         {{"PANEL_FRAME_TAB_SELECTED", "Editor"},
          {"GRID_TITLE_LEFT", "BASIC INFORMATION (HIT ENTER AFTER EDITING!)"},
          {"GRID_TITLE_LEFT", "TEAM INFORMATION, SELECT NEW TEAM"},
          {"", "None (Free Agent)"},
          {"PANEL_PROFILE_LABEL", "Lahman ID"},
          {"GRID_TITLE_LEFT", "OFFENSIVE RATINGS"},
          {"PANEL_PROFILE_LABEL", "Eye/Patience"}}},
        {"editor_salary",
         {{"GRID_TITLE_LEFT", "SALARY DATA"},
          {"PANEL_PROFILE_LABEL", "Salary in Year #4"},
          {"", "Optional"},
          {"PANEL_PROFILE_LABEL", "Buyout: "},
          {"GRID_TITLE", "RESULTING STATS"},
          {"", "Create current ratings based on stats"},
          {"PANEL_PROFILE_LABEL", "Fastball (excluding velocity)"}}},
        {"editor_positions",
         {{"GRID_TITLE_LEFT", "CONTRACT EXTENSION"},
          {"PANEL_PROFILE_LABEL", "Salary in Year #2"},
          {"GRID_TITLE", "DEFENSIVE RATINGS (RANGE 1 - 250)"},
          {"GRID_TITLE_LEFT", "Experience (200 = Max)"},
          {"PANEL_PROFILE_LABEL", "Right Field"}}},
        {"editor_pitcher", {{"PANEL_FRAME_TAB_SELECTED", "Editor"}, {"GRID_TITLE_LEFT", "OFFENSIVE RATINGS"}}},
        {"editor_minor", {{"GRID_TITLE_LEFT", "INJURY DATA"}, {"", "Becomes guaranteed ML contract if promoted"}}},
        {"editor_typed", {{"PANEL_PROFILE_LABEL", "BABIP"}}},
        {"editor_refused", {{"PANEL_FRAME_TAB_SELECTED", "Profile"}}},
        {"editor_injury",
         {{"GRID_TITLE_LEFT", "INJURY DATA"},
          {"PANEL_PROFILE_LABEL", "Injury Time left (in Days)"},
          {"GRID_TITLE_LEFT", "DRAFT LIST STATUS"},
          {"", "Unavailable for draft lists"}}},
        {"injured", {{"PANEL_PROFILE_LABEL", "Date of Injury"}}},
    }, "", size.suffix);
    if (lines.find("faces 1\n") != std::string::npos) {
        const SCREENSHOT_CHECK check = shots.check("new_picture");
        EXPECT_TRUE(check.shows("", "New picture"));
        EXPECT_TRUE(check.shows("", "Do you really want to overwrite the current picture?"));
    }
    // A typed rating changed the overall value and the projected hits.
    {
        const size_t at = lines.find("typed_babip ");
        ASSERT_NE(at, std::string::npos) << lines;
        // The tag with its blank is 12 characters long. If it starts at 100 and the line ends at
        // 125, the 13 characters from 112 are read.
        std::istringstream typed(lines.substr(at + 12, lines.find('\n', at) - at - 12));
        std::string before, after, word;
        // The zeros make a line that cannot be read fail: the hits would not have risen, and the
        // two empty texts would be equal.
        int hits_before = 0, hits_after = 0;
        typed >> before >> after >> word >> hits_before >> hits_after;
        EXPECT_NE(before, after);
        EXPECT_GT(hits_after, hits_before);
    }
    // The typed injury days dated the injury today and the box marked him;
    // the profile shows that date.
    {
        const size_t at = lines.find("injury_date ");
        ASSERT_NE(at, std::string::npos) << lines;
        std::istringstream typed(lines.substr(at + 12, lines.find('\n', at) - at - 12));
        std::string date;
        int unavailable = 0;
        typed >> date >> unavailable;
        EXPECT_EQ(unavailable, 1);
        // This stage comes after the editing one and shows the same batter on a new page, so the
        // date has gone from the editor through the player to the profile.
        const SCREENSHOT_CHECK check = shots.check("injured");
        EXPECT_TRUE(check.shows("", date)) << date;
    }
    // The minor-league stage has personality off: the morale rows follow
    // the team chooser.
    {
        std::istringstream rows(lines);
        // The blank after the stage name ties the test to this stage's widgets.
        for (std::string row; std::getline(rows, row);)
            if (row.rfind("widget editor_minor ", 0) == 0) {
                EXPECT_EQ(row.find("PERSONALITY"), std::string::npos) << row;
            }
    }
    // A plain manager has 24 tabs and a commissioner one more, the editor.
    for (const char *expected : {"batter_tabs 24\n", "news_tabs 24\n", "commissioner_tabs 25\n", " | Bats: ",
                                 "pitcher_subtitle ", " | Throws: "})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    // The News tab has no holder row and no header.
    const size_t news_at = lines.find("\nnews_tabs"), report_at = lines.find("\nreport_tabs");
    ASSERT_NE(news_at, std::string::npos);
    const std::string news = lines.substr(news_at, report_at - news_at);
    EXPECT_EQ(news.find("PERSONAL DETAILS"), std::string::npos);
    EXPECT_EQ(news.find("COMPARE"), std::string::npos);
    EXPECT_TRUE(shots.child_ended_well());
}

TEST(PlayerPageScreenshot, PagesAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    // The whole child run is repeated for each window size, with its own pictures and report.
    at_each_shot_size([&](int size_index) { check_player_pages(*shared_server, size_index); });
}

}  // namespace
