// manager_home_page_screenshot_test.cpp - under Xvfb, the real window at
// 1280 x 1024 and at 1024 x 768 shows the manager's home page under the top
// bar: the general manager's regular season (record, division place, the
// waiver wire and trading block, shortlist, minor-league moves, owner,
// power ranking, notes and retirements; tasks with the empty depth charts
// and rotation), the playoffs' series, the preseason with the owner's
// weaknesses sentence, a manager without a team, an affiliate's manager in
// the regular season and the online commissioner with his three tabs and
// the button row. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "model/people/manager_note.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "pages/manager/manager_home_page.h"
#include "ui/game/panel_frame.h"
#include "platform/config_file.h"
#include "platform/input.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "support/shipped_face_kit.h"
#include "faces/face_system.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/top_bar_commands.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace {

// The child gives its window this title and the parent passes the same one to the screenshot code,
// so both must go on using this constant.
const char *const MANAGER_SHOT_TITLE = "KVRN 13 manager home page test";
// The parent picks its checks by position, for example 0 for "regular", 4 for "commissioner" and 9
// for "password". The order must therefore stay that of the indexes below and of the stages in the
// child; a new name in the middle shifts those after it.
const char *const MANAGER_SHOTS[] = {"regular",  "preseason", "noteam",  "affiliate",
                                     "commissioner", "playoffs", "options", "online_options",
                                     "picture_menu", "password"};
// The parent's loop skips the task list and tab checks from this index on. A further shot of the
// home view has to go in front of "options", and this number has to grow with it.
constexpr size_t MANAGER_HOME_SHOTS = 6;   // the home view's; the options view's follow

// Set by the child test before its first report, since all the report functions below write to
// this path.
std::string manager_shot_report_path;

void manager_shot_report(const std::string &line)
{
    // The file is opened for appending and closed again for every line, so each line is written
    // out when the call returns and the other process can read it while the child goes on running.
    std::ofstream(manager_shot_report_path, std::ios::app) << line << "\n";
}

// A major league of one division of four teams, team 1 run by the human
// manager, and a minor league whose team 5 is team 1's affiliate.
struct MANAGER_SHOT_WORLD {
    // Builds every situation the page is photographed in at once. The child later changes just the
    // league state, the managed team and the online settings between the shots, so the values set
    // here are those that the parent expects in the texts.
    explicit MANAGER_SHOT_WORLD(const FOLDER &home) : database("ManagerShots.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.set_game_name("Manager Shots");
        database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        // The game's code finds its data through this global pointer. The destructor sets it back
        // to null, so two of these worlds must not exist at the same time.
        app_state.database = &database;
        major = add_league(3, "Alpha League", 1);
        minor = add_league(4, "Beta Minor League", 2);
        static const char *const CITIES[] = {"Boston", "Toronto", "Tampa", "Chicago", "Pawtucket"};
        static const char *const NICKNAMES[] = {"Zebras", "Apes", "Rays", "Cubs", "Red Sox"};
        // The first four teams go to the major league and the fifth to the minor league with team
        // 1 as its parent. The rest of the code counts on the database numbering them 1 to 5 in
        // this order.
        for (int i = 0; i < 5; ++i) {
            LEAGUE *league = i < 4 ? major : minor;
            auto team = std::make_unique<TEAM>(CITIES[i], std::string(CITIES[i]).substr(0, 3).c_str(), NICKNAMES[i]);
            team->league_id = league->league_id;
            team->level = static_cast<uint8_t>(i < 4 ? 1 : 2);
            team->parent_team_id = i < 4 ? 0 : 1;
            // Taken before the move, because the division needs the id the team has after it was
            // added.
            TEAM *added = team.get();
            database.add_team(std::move(team));
            league->get_division(0, 0)->add_team_id(added->team_id);
        }
        TEAM *ours = database.get_team(1);
        // These numbers come back word for word in the parent's checks: "35-29 record", "2nd
        // place" and "1.5 games out of the division lead".
        ours->w = 35;
        ours->l = 29;
        ours->pos = 2;
        ours->gb = 1.5;
        ours->pitching_staff.rotation_size = 5;
        database.settings_file = std::make_unique<CONFIG_FILE>(home, "db.cfg");
        auto made = std::make_unique<HUMAN_MANAGER>();
        user = made.get();
        database.add_human_manager(std::move(made));
        user->set_first_name(&database, "Ann");
        user->set_last_name(&database, "Boss");
        user->age = 44;
        database.active_human_manager = user;
        // Has to wait until the five teams and the manager are in the database, because it goes
        // through team ids 1 to 5 and copies the manager's id into the chosen one.
        manage(1);
        // Shown as "ranked 4th out of 4", the second number being the four teams of the major
        // league.
        ours->power_ranking_last_week = 4;
        ours->owner = 1;
        ours->finances.owner_expectation = 4;
        // Young talents on the trading block and the waiver wire of the
        // others, a veteran of ours retiring, and a note.
        static const char *const NAMES[] = {"Avila", "Brooks", "Cortez", "Dalton", "Ellis", "Foster", "Garner"};
        // The players go round teams 2, 3 and 4, never the manager's own, with career values
        // falling from 90 to 84. The first six are put on the trading block and the seventh on
        // waivers, so both paragraphs have somebody to name.
        for (int k = 0; k < 7; ++k) {
            PLAYER *player = add_player(2 + k % 3, NAMES[k], 90 - k);
            if (k < 6)
                player->trade_status = 2;
            else
                player->is_on_waivers = player->days_on_waivers_left = 2;
        }
        add_player(1, "Oldtimer", 40)->retirement_announced = 1;
        // The shortlist: one hitter having a great season, one a poor one.
        major->season_year = 2026;
        for (const bool great : {true, false}) {
            PLAYER *player = add_player(4, great ? "Slugger" : "Slumper", 70);
            player->position = 7;
            // Takes the two shortlisted hitters off the trading block, so that they are named for
            // their form alone.
            player->trade_status = 0;
            auto line = season_line<BASIC_BATTING_STATS>(4, major->league_id, 2026);
            line->pa = 300;
            line->ab = 280;
            // The two seasons lie far apart so that neither is near a limit: 120 hits in 280 at
            // bats is .429 with 30 home runs, and 30 in 280 is .107 with none.
            line->h = static_cast<int16_t>(great ? 120 : 30);
            line->d = static_cast<uint8_t>(great ? 30 : 2);
            line->hr = static_cast<uint8_t>(great ? 30 : 0);
            line->bb = static_cast<int16_t>(great ? 20 : 5);
            player->batting_lines.add(std::move(line));
            user->player_shortlist.push_back(player->player_id);
        }
        // The affiliate's hitter having a season too good for his level.
        ours->affiliate_team_ids[0] = 5;
        minor->season_year = 2026;
        PLAYER *prospect = add_player(5, "Prospect", 75);
        prospect->position = 8;
        prospect->trade_status = 0;
        prospect->values.talent_value = 80;
        // Judged against the top level's yardsticks, his value fits it.
        prospect->gm_values.overall_value = 80;
        // All entries of the grade table are set to the same 50, so the prospect's 80 is above the
        // average whichever entry he is compared with.
        major->allow_ghost_players = 1;
        for (int16_t &average : major->value_grade_table)
            average = 50;
        auto line = season_line<BASIC_BATTING_STATS>(5, minor->league_id, 2026);
        line->pa = 300;
        line->ab = 270;
        // 125 hits in 270 at bats make .463 with 32 home runs, which is what earns him the
        // promotion paragraph.
        line->h = 125;
        line->d = 35;
        line->hr = 32;
        line->bb = 28;
        prospect->batting_lines.add(std::move(line));
        auto note = std::make_unique<MANAGER_NOTE>();
        note->note_date = database.world->current_date;
        note->title.set("Scout the draft");
        note->text.set("Look at the college shortstops before the draft.");
        user->notes.push_back(std::move(note));
        // The playoffs stage's series: 2-1 up on Toronto.
        auto series = std::make_unique<PLAYOFF_FIXTURE>();
        series->team_id0 = 1;
        series->team_id1 = 2;
        series->best_of = 7;
        series->result0 = 2;
        series->result1 = 1;
        major->round_names[0].set("Division Series");
        major->playoff_fixtures.add(std::move(series));
    }
    // Adds a 23-year-old to the team's roster with default ratings; the database keeps him and
    // callers adjust the returned player afterwards.
    PLAYER *add_player(int32_t team_id, const char *last, int career_value)
    {
        PLAYER *player = add_roster_player(database, database.get_team(team_id), "Ray", last, 2);
        // Spreads the players over positions 2 to 9 by their id: id 7 gives 2 + 7 = 9, and id 8
        // starts again at 2. The players whose position appears in a checked text get theirs set
        // explicitly.
        player->position = static_cast<uint8_t>(2 + player->player_id % 8);
        player->age = 23;
        player->values.talent_value = 60;
        player->values.career_value = static_cast<int16_t>(career_value);
        return player;
    }
    // The database is a member and goes away with this object, so the global pointer must not
    // outlive it.
    ~MANAGER_SHOT_WORLD() { app_state.database = nullptr; }

    // Makes a league in its regular season with one sub-league and one division. The constructor
    // puts its teams into get_division(0, 0) right afterwards, so both levels have to exist when
    // this returns.
    LEAGUE *add_league(int32_t id, const char *name, int level)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->world = database.world.get();
        league->name.set(name);
        league->abbr.set(level == 1 ? "AL" : "BML");
        league->league_level = static_cast<uint8_t>(level);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->name.set("American");
        auto division = std::make_unique<DIVISION>();
        division->name.set("East Division");
        sub_league->divisions.add(std::move(division));
        league->sub_leagues.add(std::move(sub_league));
        // The pointer is taken before ownership moves to the world's list, since the unique_ptr is
        // empty after that.
        LEAGUE *added = league.get();
        database.world->leagues.add(std::move(league));
        return added;
    }
    // 0: without a team.
    void manage(int32_t team_id)
    {
        // Goes through all five teams, so the one managed before loses its mark when another is
        // chosen. With 0 no id matches and every team is left without a human manager.
        for (int32_t id = 1; id <= 5; ++id) {
            database.get_team(id)->human_team = id == team_id ? 1 : 0;
            database.get_team(id)->human_id = id == team_id ? user->player_id : 0;
        }
        // The manager's own record has to agree with the marks on the teams. Managing team 5 also
        // moves him to the minor league, as the league is read from the team.
        if (team_id == 0)
            user->set_team(0, 0, 0);
        else
            user->set_team(team_id, team_id, database.get_team(team_id)->league_id);
    }

    // Owns the leagues, teams and people; the pointers below it only refer to objects in here.
    DATABASE database;
    LEAGUE *major = nullptr, *minor = nullptr;
    HUMAN_MANAGER *user = nullptr;
};

// The paragraphs of a grid's first column, one line each.
void report_paragraphs(const char *shot, const char *side, WM_GRID *grid)
{
    // A missing grid gives no lines at all. The parent then fails on the paragraph it looks for,
    // and the child does not crash.
    for (int row = 0; grid && row < grid->get_row_count(); ++row)
        if (auto *text = dynamic_cast<HYPER_TEXT *>(grid->get_cell_object(row, 0))) {
            std::string shown = text->tagged().shown_text();
            // The report is read line by line, so a paragraph has to stay on one. This is also why
            // the note's title and its text appear with spaces between them in the parent's check.
            for (char &c : shown)
                if (c == '\n')
                    c = ' ';
            manager_shot_report(std::string("paragraph ") + shot + " " + side + " " + shown);
        }
}

// Where the clipboard, its note button and the two grids sit in the
// frame's content area.
void report_layout(const char *shot, MANAGER_HOME_PAGE &page)
{
    if (!page.frame || !page.left_grid || !page.right_grid)
        return;
    const WM_SCREEN_OBJECT *content = page.frame->content();
    // Takes the first child of the content area for the clipboard, so this relies on the page
    // adding the clipboard before anything else.
    LLIST_NODE *first = content->child_list().first;
    const auto *clipboard = first ? static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(first)) : nullptr;
    int note_x = -1;
    // Stays at -1 if the clipboard has no button. With several, the last one counts, as the loop
    // runs to the end.
    for (LLIST_NODE *node = clipboard ? clipboard->child_list().first : nullptr; node; node = node->next)
        if (auto *button = dynamic_cast<const WM_BUTTON *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            note_x = button->x - content->x;
    if (!clipboard)
        return;
    // Positions are given relative to the content area, which lets the parent expect the same line
    // at both window sizes.
    const auto at = [&](const WM_SCREEN_OBJECT *object) {
        return std::to_string(object->x - content->x) + " " + std::to_string(object->y - content->y);
    };
    // The parent compares this line as a whole: the clipboard's x, y and width, the note button's
    // x, then x and y of each grid. Any change to the wording or the order here has to be made
    // there too.
    manager_shot_report(std::string("layout ") + shot + " clipboard " + at(clipboard) + " "
                        + std::to_string(clipboard->width) + " note " + std::to_string(note_x) + " left "
                        + at(page.left_grid) + " right " + at(page.right_grid));
}

TEST(ManagerHomePageScreenshot, ChildShowsTheHomePage)
{
    // The variable is set by the parent test, which starts this one in a process of its own. In an
    // ordinary run it is absent and the test is skipped.
    const char *path = std::getenv("KVRN_MANAGER_SHOT_REPORT");
    if (!path)
        GTEST_SKIP() << "run by ManagerHomePageScreenshot.PageAsTheManagerSeesIt under Xvfb";
    manager_shot_report_path = path;
    TEST_HOME home;
    const SHOT_SIZE &size = shot_size_named("KVRN_MANAGER_SHOT_SIZE");
    ASSERT_TRUE(open_skinned_window(home, MANAGER_SHOT_TITLE, size.width, size.height));
    message_wait_ms = 10;
    FOLDER home_folder;
    ASSERT_TRUE(home_folder.set_from_existing_path(home.path().c_str()));
    {
        // The world is declared before the page manager and so is destroyed after it: the pages go
        // while the data they show still exists. Both are gone before the skin is freed below the
        // block.
        MANAGER_SHOT_WORLD world(home_folder);
        PAGE_MANAGER manager;
        wm_toolkit.page_manager = &manager;
        install_frame_commands();
        enter_game_frame(&manager);
        // Each round draws one frame and then handles the waiting messages, so the window goes on
        // being painted and answering.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Opens the view anew, lets it settle for 12 frames and writes all its report lines. The
        // bare name of the shot comes last, so whoever waits for it finds the lines in front of it
        // complete. The child then goes on drawing until the parent's "seen" line arrives, which
        // keeps the picture unchanged while it is being taken.
        auto show = [&](const char *shot, int32_t view) {
            open_manager_home_page(view);
            manager.install_area_pages(AREA_CONTENT);
            frames(12);
            auto *page = dynamic_cast<MANAGER_HOME_PAGE *>(area_page(&manager, AREA_CONTENT));
            if (page) {
                manager_shot_report("tabs " + std::string(shot) + " " + std::to_string(page->tab_count));
                report_paragraphs(shot, "left", page->left_grid);
                report_paragraphs(shot, "right", page->right_grid);
                report_layout(shot, *page);
            }
            // The top bar and the content area have separate roots, so each is reported by itself.
            // The page title and the page's own texts can then both be checked for the same shot.
            manager_shot_report(screen_tree_lines(shot, manager.areas[AREA_TOP_BAR].root.get()));
            manager_shot_report(screen_tree_lines(shot, manager.areas[AREA_CONTENT].root.get()));
            manager_shot_report(shot);
            wait_for_parent_line(manager_shot_report_path, std::string(shot) + " seen", [&] { frames(1); });
        };
        show("regular", MANAGER_VIEW_HOME);
        // From here on each stage changes the one world, so whatever a stage alters has to be put
        // back before the next one that does not want it.
        world.major->league_state = LEAGUE_STATE_PRESEASON;
        show("preseason", MANAGER_VIEW_HOME);
        world.major->league_state = LEAGUE_STATE_REGULAR_SEASON;
        world.manage(0);
        show("noteam", MANAGER_VIEW_HOME);
        world.manage(5);
        show("affiliate", MANAGER_VIEW_HOME);
        world.manage(1);
        // The commissioner's three tabs need both his rights and an online league. Both are taken
        // away again before the playoffs shot.
        world.user->set_rights_code(true);
        world.database.world->online_league = 1;
        show("commissioner", MANAGER_VIEW_HOME);
        world.database.world->online_league = 0;
        world.user->set_rights_code(false);
        world.major->league_state = LEAGUE_STATE_PLAYOFFS;
        show("playoffs", MANAGER_VIEW_HOME);
        world.major->league_state = LEAGUE_STATE_REGULAR_SEASON;
        show("options", MANAGER_VIEW_OPTIONS);
        // An online manager without rights: his own settings only.
        world.database.world->online_league = 1;
        show("online_options", MANAGER_VIEW_OPTIONS);
        world.database.world->online_league = 0;

        // The "Picture" menu open with its beard sub-menu, the face items
        // offered where the face pictures can be drawn.
        start_shipped_face_system();
        // Set before the page is opened again, because the options page of the previous shot was
        // built before the face system was started.
        world.database.initialized = 1;
        open_manager_home_page(MANAGER_VIEW_OPTIONS);
        manager.install_area_pages(AREA_CONTENT);
        frames(12);
        auto *options = dynamic_cast<MANAGER_HOME_PAGE *>(area_page(&manager, AREA_CONTENT));
        WM_MENU *pictures = options ? options->picture_menu : nullptr;
        WM_MENU *beards = nullptr;
        if (pictures) {
            // Opens the menu through its own callback as a click would, with the menu itself as
            // the argument. The popup is looked for after some frames have run.
            WM_MENU::open_callback(pictures, reinterpret_cast<intptr_t>(pictures), 0);
            frames(6);
            const WM_FLOATING_MENU *popup = pictures->get_popup();
            // The entry is found by its caption and may be missing where faces cannot be drawn.
            // Then beards stays null, the sub-menu steps are skipped, and the parent leaves out
            // its checks for the face items.
            for (int row = 0; popup && row < popup->get_row_count() && !beards; ++row)
                if (auto *item = dynamic_cast<WM_MENU *>(popup->get_grid()->get_cell_object(row, 0));
                    item && std::string(item->get_caption()) == "Change beard")
                    beards = item;
            if (beards) {
                // A person points at "Change beard" to see its list: the
                // pointer rests on it, not where the X server left it over
                // another item (which would open that item's list instead).
                record_mouse_move(beards->x + beards->width / 2, beards->y + beards->height / 2);
                WM_MENU::open_callback(beards, reinterpret_cast<intptr_t>(beards), 0);
            }
            frames(6);
            // The open lists are reported on their own, in addition to the trees of the two page
            // areas below.
            manager_shot_report(screen_tree_lines("picture_menu", pictures->get_popup()));
            if (beards)
                manager_shot_report(screen_tree_lines("picture_menu", beards->get_popup()));
        }
        manager_shot_report(screen_tree_lines("picture_menu", manager.areas[AREA_TOP_BAR].root.get()));
        manager_shot_report(screen_tree_lines("picture_menu", manager.areas[AREA_CONTENT].root.get()));
        manager_shot_report("picture_menu");
        wait_for_parent_line(manager_shot_report_path, "picture_menu seen", [&] { frames(1); });
        // The sub-menu is closed before the menu that it was opened from.
        if (beards)
            beards->close_popup(true);
        if (pictures)
            pictures->close_popup(true);
        frames(4);

        // "Set Password" asks for the new one: the typed text shows as stars.
        world.user->use_password = 1;
        // The password flag was set on the line before, so that the page is built with it.
        open_manager_home_page(MANAGER_VIEW_OPTIONS);
        manager.install_area_pages(AREA_CONTENT);
        frames(12);
        options = dynamic_cast<MANAGER_HOME_PAGE *>(area_page(&manager, AREA_CONTENT));
        if (options)
            options->handle_page(nullptr, MO_SET_PASSWORD, 0);
        frames(6);
        // Calling back() on an empty vector is undefined, so the stack is tested first. The cast
        // gives null if some other dialog is on top, and the steps for the prompt are then left
        // out.
        auto *prompt = wm_toolkit.dialog_stack.empty()
                           ? nullptr
                           : dynamic_cast<ENTER_TEXT_DIALOG *>(wm_toolkit.dialog_stack.back());
        if (prompt) {
            // The tree is taken before typing: it reads the field's text.
            manager_shot_report(screen_tree_lines("password", prompt));
            prompt->set_text("secret42");
            frames(4);
        }
        manager_shot_report(screen_tree_lines("password", manager.areas[AREA_TOP_BAR].root.get()));
        manager_shot_report(screen_tree_lines("password", manager.areas[AREA_CONTENT].root.get()));
        manager_shot_report("password");
        wait_for_parent_line(manager_shot_report_path, "password seen", [&] { frames(1); });
        // The dialog is emptied and taken off the screen without being confirmed, while the page
        // manager is still in place.
        if (prompt) {
            prompt->set_text("");
            remove_dialog_from_screen(nullptr, prompt, true);
        }
        world.user->use_password = 0;
        world.database.initialized = 0;
        // The face system may not have started on this machine, so it is stopped only if it is
        // there.
        if (face_system)
            stop_face_system();
        clear_top_bar_commands();
        install_top_bar_link(TOP_BAR_LINK());
        reset_global_command_link();
        // The page manager is a local of this block, so the global pointer is cleared before it is
        // destroyed.
        wm_toolkit.page_manager = nullptr;
    }
    // Written after the block, so this line also shows that the world and the page manager were
    // taken down without a crash.
    manager_shot_report("end");
    free_current_skin();
}

TEST(ManagerHomePageScreenshot, PageAsTheManagerSeesIt)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    // Runs the whole sequence once per window size, each time with a new child process.
    at_each_shot_size([&](int size_index) {
        const std::string size =
            std::to_string(SHOT_SIZES[size_index].width) + "x" + std::to_string(SHOT_SIZES[size_index].height);
        // Starts the child test by its full name and passes the size and the report path in the
        // two variables it reads. If the child test or a variable is renamed, the strings here
        // have to follow, or the child will not run its stages.
        const STAGED_SCREENSHOTS shots(*server, MANAGER_SHOT_TITLE, size_index, "KVRN_MANAGER_SHOT_SIZE",
                                       "ManagerHomePageScreenshot.ChildShowsTheHomePage", "KVRN_MANAGER_SHOT_REPORT",
                                       {std::begin(MANAGER_SHOTS), std::end(MANAGER_SHOTS)});
        // Has to stop the checks for this size when a shot is missing, because the code below
        // takes the checks by fixed index.
        ASSERT_TRUE(shots.all_taken());
        EXPECT_TRUE(shots.child_ended_well());
        const std::string &lines = shots.lines();

        const std::vector<SCREENSHOT_CHECK> checks = shots.saved_checks("", "_" + size);
        // A plain search for a piece of text, so most expectations give only the beginning or the
        // middle of a line. Where the text ends in a line break, the end of the line is fixed too:
        // "tabs regular 2" would otherwise also match a count of 20.
        const auto has_line = [&](const std::string &line) { return lines.find(line) != std::string::npos; };
        // The clipboard, its note button and the two columns where the
        // layout puts them, on both window sizes.
        EXPECT_TRUE(has_line("layout regular clipboard 0 0 475 note 334 left 20 32 right 485 0\n")) << lines;
        EXPECT_TRUE(has_line("layout commissioner clipboard 0 0 475 note 334 left 20 32 right 485 0\n")) << lines;

        const SCREENSHOT_CHECK &regular = checks[0], &commissioner = checks[4];
        for (size_t i = 0; i < checks.size(); ++i) {
            const SCREENSHOT_CHECK &check = checks[i];
            EXPECT_TRUE(check.shows("title", "Ann Boss Home"));
            // The title is wanted on every shot, but the task list, the "Manager Home" tab and the
            // note button belong to the home view, which the first six show.
            if (i >= MANAGER_HOME_SHOTS)
                continue;
            EXPECT_TRUE(check.shows("", "MANAGER TASKS"));
            EXPECT_TRUE(check.shows("", "Manager Home"));
            EXPECT_TRUE(check.shows("", " + Create a Note"));
        }
        EXPECT_TRUE(regular.shows("", "WELCOME ANN."));
        EXPECT_TRUE(has_line("paragraph regular left It is currently the regular season in the Alpha League.  The "
                             "Zebras have a 35-29 record so far this season"))
            << lines;
        // This and some of the checks after it do not name the shot, so they pass if the text
        // stands anywhere in the child's report.
        EXPECT_TRUE(has_line("You are in 2nd place in the East Division, 1.5 games out of the division lead."))
            << lines;
        EXPECT_TRUE(has_line("paragraph regular right Your primary depth chart versus RHP is empty.")) << lines;
        EXPECT_TRUE(has_line("Your primary starting rotation is empty.")) << lines;
        // An ordinary manager gets two tabs; the online commissioner checked further down gets a
        // third.
        EXPECT_TRUE(has_line("tabs regular 2\n")) << lines;
        EXPECT_TRUE(has_line("paragraph preseason left It's the preseason in the Alpha League.")) << lines;
        EXPECT_TRUE(has_line("Your owner thinks that your Zebras have ")) << lines;
        EXPECT_TRUE(has_line("paragraph noteam left Currently, you do not manage a team. Please take a look at the "
                             "available jobs screen."))
            << lines;
        EXPECT_TRUE(has_line("paragraph noteam right Get a job. Check the available jobs screen now.\n")) << lines;
        EXPECT_TRUE(has_line("paragraph affiliate left It is currently the regular season in the Beta Minor League.  "
                             "As a minor league manager, your priority"))
            << lines;
        EXPECT_TRUE(has_line("tabs commissioner 3\n")) << lines;
        // The player, standing and note paragraphs of the regular season and
        // the series of the playoffs.
        for (const char *paragraph : {
                 "paragraph regular left There are the following interesting players on the trading block :",
                 "paragraph regular left There are the following interesting players on the waiver wire :",
                 "paragraph regular left Your team ranked 4th out of 4 in the latest power rankings.\n",
                 "paragraph regular left Your owner is furious at the moment. His season expectation: Reach "
                 "Playoffs.\n",
                 "paragraph regular left Shortlisted players performing well: LF Ray Slugger.\n",
                 "paragraph regular left Shortlisted players struggling: LF Ray Slumper.\n",
                 "paragraph regular left Minor league players who probably deserve to be promoted: CF Ray Prospect "
                 "(Pawtucket Red Sox, ",
                 "Scout the draft  Look at the college shortstops before the draft.\n",
                 "paragraph regular left The following players have announced their retirement after the season "
                 "ends: ",
                 "paragraph playoffs left You are leading in the Division Series against the Toronto Apes, 2-1 in the "
                 "7-game series.\n"})
            EXPECT_TRUE(has_line(paragraph)) << paragraph << "\n" << lines;
        EXPECT_TRUE(commissioner.shows("", "Commissioner Home"));
        EXPECT_TRUE(commissioner.shows("PANEL_BUTTON", "Check for updated League Files"));
        EXPECT_TRUE(commissioner.shows("PANEL_BUTTON", "Export Team via FTP"));
        // The counterpart to the check above: the same button must be missing for a manager who is
        // not a commissioner, so the button row cannot simply be there for everyone.
        EXPECT_FALSE(regular.shows("PANEL_BUTTON", "Export Team via FTP"));

        const SCREENSHOT_CHECK &options = checks[6], &online_options = checks[7];
        for (const char *text : {"PROFILE", "Use password for login", "TEAM CONTROL SETTINGS",
                                 "SETTINGS IF ON VACATION", "EXIT AUTO-PLAY...", "Subscribe to:"})
            EXPECT_TRUE(options.shows("", text)) << text;
        for (const char *caption : {"SET PASSWORD", "GO ON VACATION", "RESIGN FROM TEAM", "PICTURE"})
            EXPECT_TRUE(options.shows("", caption)) << caption;
        // An online manager without rights keeps his team settings but must not see the buttons
        // for resigning or for ending auto-play, both of which the offline "options" shot does
        // have or lists.
        EXPECT_TRUE(online_options.shows("", "TEAM CONTROL SETTINGS"));
        EXPECT_FALSE(online_options.shows("", "RESIGN FROM TEAM"));
        EXPECT_FALSE(online_options.shows("", "EXIT AUTO-PLAY..."));

        const SCREENSHOT_CHECK &picture_menu = checks[8], &password = checks[9];
        for (const char *item : {"Import photo file", "Auto-reload picture", "Baseball Cards"})
            EXPECT_TRUE(picture_menu.shows("", item)) << item;
        // The face items depend on whether the face pictures could be drawn where the child ran,
        // so they are required only if its report contains the beard entry.
        if (has_line("Change beard")) {
            for (const char *item : {"Same picture", "New fictional picture", "Change hair color", "Set facial type"})
                EXPECT_TRUE(picture_menu.shows("", item)) << item;
            // The beard list stays open under the pointer for the picture.
            EXPECT_TRUE(picture_menu.shows("", "No beard")) << lines;
        }
        EXPECT_TRUE(password.shows("", "Enter new Password")) << lines;
    });
}

}  // namespace
