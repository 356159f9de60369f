// program_links_screenshot_test.cpp - under Xvfb at 1280 x 1024, with the
// program's installs and real clicks (xdotool on the window): "Import Hist.
// Team" on the league structure editor opens the file chooser, its
// "Confirm" the team list of the historical database's season, "Import
// Team" brings the chosen team into the division; a manager's name in a
// league news article opens his page; a link carrying a page definition
// opens that page. Skipped where Xvfb or the X tools are
// missing.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/page_link_files.h"
#include "app/paths_files.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/import_historical_dialog.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "pages/headless/link_defaults.h"
#include "pages/manager/manager_history_page.h"
#include "pages/league/league_news_page.h"
#include "pages/program_links.h"
#include "pages/world_editors/league_configuration_page.h"
#include "platform/config_file.h"
#include "platform/main_window.h"
#include "support/league_shot_world.h"
#include "support/run_program.h"
#include "support/screen_tree_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/screen_object.h"

namespace fs = std::filesystem;

namespace {

// Drives the editor, the import dialogs, a news article and a link through real mouse clicks, with
// two tests working as a pair. The parent has the child test run in its own window and shares one
// report file with it. For each stage the child writes the tree of screen objects, the rectangle
// to click next and then the stage's name, and draws frames until the parent has answered. The
// parent turns the rectangle of one stage into the click that leads to the next, and checks the
// expected texts at the end.
const char *const LINKS_SHOT_TITLE = "KVRN 13 program links test";
// The names and their order must match the child's stage() calls, because click_reported finds the
// click that leads to a stage under the name of the entry before it.
const std::vector<std::string> LINKS_SHOT_STAGES = {"structure", "chooser", "team_list", "imported",
                                                    "structure_after", "article", "manager_page",
                                                    "defined_link", "defined_page"};

// Set by the child from its environment before the first line is written.
std::string links_shot_path;

void links_shot_line(const std::string &line)
{
    // Append mode keeps the parent's answers, which arrive in the same file. The temporary stream
    // closes at the end of the statement, so the other process can read the line at once.
    std::ofstream(links_shot_path, std::ios::app) << line << "\n";
}

// The first shown button under root with the caption.
WM_BUTTON *button_captioned(WM_SCREEN_OBJECT *root, const std::string &caption)
{
    // A hidden object hides everything below it, so a button the user could not see is not found.
    // The null test also lets callers pass top_dialog() while no dialog is open.
    if (!root || !root->visible)
        return nullptr;
    // The whole caption has to match: a search for "Import Team" does not stop at "Import Hist.
    // Team".
    if (auto *button = dynamic_cast<WM_BUTTON *>(root); button && caption == button->get_caption())
        return button;
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        if (WM_BUTTON *found = button_captioned(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), caption))
            return found;
    // Objects in grid cells are reached through the grid's rows and cells, after the child list
    // has been searched. A cell that returns null ends in the test at the top.
    if (auto *grid = dynamic_cast<WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row)
            for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                if (WM_BUTTON *found = button_captioned(grid->get_cell_object(row, column), caption))
                    return found;
    return nullptr;
}

WM_SCREEN_OBJECT *top_dialog()
{
    // The back of the stack is the dialog on top. Null means that none is open, which the child
    // also uses as its sign that the dialogs have closed.
    return wm_toolkit.dialog_stack.empty() ? nullptr : wm_toolkit.dialog_stack.back();
}

TEST(ProgramLinksScreenshot, ChildImportsATeamAndFollowsAManagersName)
{
    // In an ordinary test run the variable is not set, and the child then skips instead of opening
    // a window.
    const char *path = std::getenv("KVRN_LINKS_SHOT_REPORT");
    if (!path)
        GTEST_SKIP() << "run by ProgramLinksScreenshot.AsTheUserClicksThem under Xvfb";
    links_shot_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, LINKS_SHOT_TITLE, 1280, 1024));
    message_wait_ms = 10;
    {
        // Made before install_all_links changes the tables, and destroyed last in this block,
        // after the world and the page manager.
        const LINK_TABLES_KEPT kept;
        install_all_links();
        LEAGUE_SHOT_WORLD world;
        world.database.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), "db.cfg");
        HUMAN_MANAGER *user = world.database.active_human_manager;
        // The user's league, the current league, the editor page and the article below all have to
        // name the same league, 3.
        user->league_id = 3;
        app_state.current_league_id = 3;
        world.top->league_state = LEAGUE_STATE_PRESEASON;
        // The history import's own test database, for the 1927 season.
        const std::string historical = home.path() + "/historical";
        // Without options, copy creates the folder and takes the files directly in it, but not
        // what lies in subfolders. The import then reads from the test home and not from the
        // source tree.
        fs::copy(KVRN_TEST_DATA_DIR "/history_import/data/fixture", historical);
        // The texts the parent expects, "1927 New York Yankees" and "Yankees 1927", depend on this
        // season.
        world.database.historical_season = 1927;
        // The chooser opens where the user last found the database.
        FOLDER last_used;
        ASSERT_TRUE(last_used.set_from_existing_path(historical.c_str()));
        ASSERT_TRUE(write_paths_setting(RECENT_PATHS_FILE_NAME, "MASTERCSV_RECENT_PATH_0", last_used.split_root().c_str()));

        PAGE_MANAGER manager;
        // Each pass needs both calls: the page manager's frame, and the pump through which the
        // parent's real clicks reach the window.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Waits up to 60 seconds, then runs ten more frames so that a new page or dialog can
        // settle. The condition is tested again after those frames, so something that came up and
        // vanished meanwhile counts as a failure.
        auto frames_until = [&](const std::function<bool()> &done) {
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!done() && std::chrono::steady_clock::now() < limit)
                frames(1);
            frames(10);
            return done();
        };
        // The name is written last because it tells the parent that the stage is ready; by then
        // the trees and the click rectangle must already be in the file.
        auto stage = [&](const std::string &name, WM_SCREEN_OBJECT *dialog, WM_SCREEN_OBJECT *next_click) {
            if (dialog)
                links_shot_line(screen_tree_lines(name, dialog));
            links_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            // No rectangle is written for a null button, whether no click is due or the caption
            // was not found. In the second case the missing click shows up as a timeout in the
            // wait that follows.
            if (next_click)
                links_shot_line(object_rect_line("click_after_" + name, next_click));
            links_shot_line(name);
            // Frames go on during the wait, so the window stays drawn while the parent takes its
            // picture.
            wait_for_parent_line(links_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };

        auto *structure = new LEAGUE_CONFIGURATION_PAGE(&manager, 3);
        structure->install_content_page(1);
        frames(10);
        // This pointer is borrowed from the area, so it is fetched again below once other pages
        // have been installed.
        WM_SCREEN_OBJECT *content = manager.areas[AREA_CONTENT].root.get();
        stage("structure", nullptr, button_captioned(content, "Import Hist. Team"));

        // The first test is needed because an empty dialog stack gives null, which would equal a
        // chooser pointer that is still null and end the wait too early.
        ASSERT_TRUE(frames_until([] { return league_configuration_file_chooser && top_dialog() == league_configuration_file_chooser; }));
        auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(league_configuration_file_chooser);
        ASSERT_NE(chooser, nullptr);
        stage("chooser", chooser, button_captioned(chooser, "Confirm"));

        ASSERT_TRUE(frames_until([] { return dynamic_cast<IMPORT_HISTORICAL_DIALOG *>(top_dialog()) != nullptr; }));
        auto *dialog = dynamic_cast<IMPORT_HISTORICAL_DIALOG *>(top_dialog());
        // Holds the index in dialog->teams, which serves both as the list's item value and as
        // chosen_team; -1 means the key was not found.
        int32_t yankees = -1;
        for (size_t i = 0; i < dialog->teams.size(); ++i)
            if (dialog->teams[i].key == "NYA")
                yankees = static_cast<int32_t>(i);
        ASSERT_NE(yankees, -1);
        links_shot_line("teams " + std::to_string(dialog->teams.size()));
        if (auto *list = dynamic_cast<WM_LIST_BOX *>(dialog->find_control(IMPORT_TEAM_LIST)))
            list->select_item_by_value(yankees, false);
        // The team is picked in code and not by a click. Setting the field directly makes the
        // choice hold even if the list box was not found above.
        dialog->chosen_team = yankees;
        frames(5);
        stage("team_list", dialog, button_captioned(dialog, "Import Team"));

        // Taken before the wait for the import's result, so that the difference reported below is
        // what the import added.
        const int32_t teams_before = world.top->count_teams(-1);
        ASSERT_TRUE(frames_until([] { return button_captioned(top_dialog(), "OK") != nullptr; }));
        links_shot_line("teams_added " + std::to_string(world.top->count_teams(-1) - teams_before));
        stage("imported", top_dialog(), button_captioned(top_dialog(), "OK"));
        // The stack must be empty, so the import dialog has to be gone as well as the message box.
        ASSERT_TRUE(frames_until([] { return top_dialog() == nullptr; }));
        // Installs the content pages again, so that the next stage shows the editor with the
        // imported team in it.
        manager.install_area_pages(AREA_CONTENT);
        frames(10);
        stage("structure_after", nullptr, nullptr);

        // Another manager's name in a league news article.
        auto made_rival = std::make_unique<HUMAN_MANAGER>();
        // Taken before the move, after which made_rival must not be used. The id for the link is
        // read from it once the manager is in the database.
        HUMAN_MANAGER *rival = made_rival.get();
        world.database.add_human_manager(std::move(made_rival));
        rival->set_first_name(&world.database, "Bob");
        rival->set_last_name(&world.database, "Rival");
        // The user stays the current manager, so a page titled with the rival's name shows that
        // the id in the link was followed.
        world.database.world->current_manager_id = user->player_id;
        auto article = std::make_unique<MAIL_MESSAGE>();
        // With four messages already there, the new one gets id 5.
        article->id = world.database.messages.count() + 1;
        article->date = world.database.world->current_date;
        article->delivery = 3;
        article->add_league_id(3);
        article->set_subject("A rival's promise");
        // The text before the colon is what the reader sees and the part after it is the target:
        // for id 12 the body starts with "<Bob Rival:manager#12>".
        article->set_body(("<Bob Rival:manager#" + std::to_string(rival->player_id)
                           + "> says his club will win the division this year.")
                              .c_str());
        world.database.messages.add(std::move(article));
        auto *news = new LEAGUE_NEWS_PAGE(&manager, NEWS_TAB_NEWSPAPER, 0);
        news->install_content_page(1);
        manager.install_area_pages(AREA_CONTENT);
        frames(10);
        content = manager.areas[AREA_CONTENT].root.get();
        // Each word of the linked name is a button of its own, so the search is for "Bob" and not
        // for the full name.
        WM_BUTTON *name_word = button_captioned(content, "Bob");
        // Written before the assertion leaves the test, so that the parent's output shows what the
        // page held instead.
        if (!name_word)
            links_shot_line(screen_tree_lines("no_name", content));
        ASSERT_NE(name_word, nullptr);
        stage("article", nullptr, name_word);

        const bool opened = frames_until([&] {
            return dynamic_cast<MANAGER_HISTORY_PAGE *>(area_page(&manager, AREA_CONTENT)) != nullptr;
        });
        ASSERT_TRUE(opened);
        // The cast cannot give null here, as the wait has just confirmed the page's type and no
        // frame has run since. The title tells the parent whose page was opened.
        links_shot_line("manager_title " + dynamic_cast<MANAGER_HISTORY_PAGE *>(area_page(&manager, AREA_CONTENT))->page_title);
        stage("manager_page", nullptr, nullptr);

        // A link that carries a page definition: the credits page's link.
        PAGE_LINK credits;
        credits.page_id = GAME_CREDITS_PAGE_ID;
        credits.put_int32(user->player_id);
        // The button below receives just the address of this text, as an integer, so the string
        // has to stay alive and unchanged until the click has been handled.
        const std::string definition = page_link_to_text(credits);
        content = manager.areas[AREA_CONTENT].root.get();
        auto *link = new WM_BUTTON(COMMAND_OPEN_DEFINED_PAGE, APP_FRAMEWORK::global_handle_callback, 40, 300, 239,
                                   319, get_style_set(nullptr, "ARTICLE_BUTTON"), "The game's credits", nullptr,
                                   reinterpret_cast<intptr_t>(definition.c_str()));
        content->add_child(link, true);
        frames(10);
        stage("defined_link", nullptr, link);
        ASSERT_TRUE(frames_until([&] { return manager.get_area_page_id(AREA_CONTENT) == GAME_CREDITS_PAGE_ID; }));
        stage("defined_page", nullptr, nullptr);
    }
    // Reached when no assertion has left the test early. The block has ended, so the pages are
    // gone before the skin is freed.
    links_shot_line("end");
    free_current_skin();
}

// Before each stage, the click the child asked for after the one before:
// press and release apart, as a hand's, so that each reaches a frame.
void click_reported(const XVFB_DISPLAY &server, const std::string &stage, const SCREENSHOT_REPORT &report,
                    const SCREENSHOT_REPORT::STAGE_SHOTS &taken)
{
    // Starts at 1 because no click leads to the first stage. For "team_list" the loop reads
    // "click_after_chooser".
    for (size_t i = 1; i < LINKS_SHOT_STAGES.size(); ++i) {
        if (LINKS_SHOT_STAGES[i] != stage)
            continue;
        const RECT target = rect_of(report.lines(), "click_after_" + LINKS_SHOT_STAGES[i - 1]);
        // Some stages ask for no click, such as "structure_after", after which the child opens the
        // next page itself.
        if (!taken.ready || target.width <= 0)
            return;
        std::string output;
        // The click goes to the middle of the object in screen coordinates: with the window at 100
        // and a button at x 40 that is 200 wide, 100 + 40 + 100 = 240. The output is not examined;
        // a click that failed shows as a next stage that never comes.
        capture_program_output({"/usr/bin/env", "DISPLAY=" + server.name(), "/usr/bin/xdotool", "mousemove",
                                "--sync", std::to_string(taken.left + target.x + target.width / 2),
                                std::to_string(taken.top + target.y + target.height / 2), "sleep", "0.2",
                                "mousedown", "1", "sleep", "0.2", "mouseup", "1"},
                               &output);
    }
}

TEST(ProgramLinksScreenshot, AsTheUserClicksThem)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server || access("/usr/bin/xdotool", X_OK) != 0)
        GTEST_SKIP() << "Xvfb, xdotool, ImageMagick import or xwininfo missing, or no server";
    // The child is found by its full test name and its environment variable, so renaming either
    // means changing it here and in the child.
    const STAGED_SCREENSHOTS shots(
        *server, {LINKS_SHOT_TITLE, 1280, 1024}, "ProgramLinksScreenshot.ChildImportsATeamAndFollowsAManagersName",
        "KVRN_LINKS_SHOT_REPORT", LINKS_SHOT_STAGES, {},
        [server](const std::string &stage, const SCREENSHOT_REPORT &report,
                 const SCREENSHOT_REPORT::STAGE_SHOTS &taken) { click_reported(*server, stage, report, taken); });
    ASSERT_TRUE(shots.all_taken());
    shots.expect_shows({{"structure", {{"", "Import Hist. Team"}}},
                        {"chooser", {{"", "Confirm"}}},
                        {"team_list",
                         {{"", "Historical Team Import Options"}, {"", "Import Team"}, {"", "1927 New York Yankees"}}},
                        {"imported", {{"", "The historical team import succeeded!"}}},
                        {"structure_after", {{"DIALOG_TEXT_EDIT", "Yankees 1927"}, {"DIALOG_TEXT_EDIT", "NYA"}}},
                        {"article", {{"ARTICLE_HEADLINE", "promise"}, {"ARTICLE_BUTTON", "Bob"}, {"ARTICLE_BUTTON", "Rival"}}},
                        {"manager_page", {{"PANEL_FRAME_TAB_SELECTED", "Manager History"}}},
                        {"defined_link", {{"ARTICLE_BUTTON", "The game's credits"}}},
                        {"defined_page", {{"PANEL_FRAME_TITLE", " CREDITS"}}}});
    // The page is the rival's: its title names him.
    EXPECT_NE(shots.lines().find("manager_title Bob Rival - Manager History"), std::string::npos) << shots.lines();
    EXPECT_NE(shots.lines().find("teams_added 1"), std::string::npos) << shots.lines();
    // The child's own assertions fail in another process and reach this test through the way that
    // process ended.
    EXPECT_TRUE(shots.child_ended_well());
}

}  // namespace
