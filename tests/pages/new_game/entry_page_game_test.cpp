// entry_page_game_test.cpp - the ways from the start screen into a game,
// driven through the input queue: Continue enters the saved game on its
// starting page or, when that page cannot be made, on the manager's home
// page; the major-league quick start refuses used and unsafe names and
// makes a game whose manager the player sets up before it opens.
#include "pages/start/entry_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_area_hooks.h"
#include "app/app_framework.h"
#include "pages/program_links.h"
#include "platform/config_file.h"
#include "utilities/program_log.h"
#include "ui/toolkit/check_box.h"
#include "new_game_page_fixture.h"
#include "dialogs/game/load_quickstart_dialog.h"
#include "dialogs/game/quickstart_files.h"
#include "dialogs/game/save_quickstart_dialog.h"
#include "dialogs/league_setup/add_manager_dialog.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/saved_games.h"
#include "pages/manager/manager_home_page.h"
#include "pages/start/credits_page.h"
#include "pages/start/game_usage.h"
#include "platform/folder.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/page_link.h"

namespace {

// Depth-first search in child order, parent before children, so the first visible object with this
// text wins. The whole caption must match: "OK" does not find "OK?". A miss gives nullptr, which
// click() reports as a failure.
WM_SCREEN_OBJECT *shown_with(WM_SCREEN_OBJECT *root, const std::string &text)
{
    // A hidden object ends the search for its whole subtree, so a caption inside a hidden panel is
    // not found even when the caption's own visible flag is set.
    if (!root || !root->visible)
        return nullptr;
    if (shown_text(*root) == text)
        return root;
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        if (WM_SCREEN_OBJECT *found = shown_with(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), text))
            return found;
    return nullptr;
}

// A page with no content. The tests look at its page id alone, as the id the content area reports,
// so create has nothing to build.
class STARTING_PAGE_STAND_IN : public PAGE_BASE {
public:
    using PAGE_BASE::PAGE_BASE;
    void create(PAGE_MANAGER *) override {}
};

constexpr int32_t STAND_IN_PAGE_ID = 77;

// Has the signature register_page_constructor takes. The link is ignored: whatever it asks for,
// the page made reports STAND_IN_PAGE_ID.
WM_PAGE_BASE *make_starting_page_stand_in(PAGE_MANAGER *manager, PAGE_LINK &)
{
    return new STARTING_PAGE_STAND_IN(manager, STAND_IN_PAGE_ID);
}

class EntryPageGameTest : public NewGamePageTest {
protected:
    void SetUp() override
    {
        NewGamePageTest::SetUp();
        install_manager_pages();
        // Marks the usage question as already asked. Many checks here take the top of the dialog
        // stack for the dialog under test, and a question laid over the start screen would be in
        // the way.
        app_state.config.set_for_run("asked_for_usage_tracking_confirmation", 1);
    }
    // This class cleans up before the base does, because the base teardown deletes
    // app_state.database, whose settings file receives the seconds, and then resets app_state.
    void TearDown() override
    {
        // The game is left, so the next test's game (which may take the
        // same address and folder name) starts uncounted.
        write_game_seconds();
        // The page registration and the starting link outlive a single test. A leftover link, such
        // as the 999 set last by the Continue test, would otherwise steer Continue in the next
        // one.
        register_page_constructor(STAND_IN_PAGE_ID, nullptr);
        APP_FRAMEWORK::clear_starting_page_link();
        NewGamePageTest::TearDown();
    }
    // A Taiwan league made on the new-game page and saved: the current league.
    void make_saved_game()
    {
        open();
        click(page()->standard_league_boxes[3]->box_button());
        command(NEW_GAME_START_GAME_COMMAND);
        ASSERT_NE(top_dialog(), nullptr);
        // Passing the dialog itself as the source lets act() close exactly this dialog if the
        // callback asks for it, and not one that the callback may have put on top meanwhile.
        fire(top_dialog(), NEW_GAME_START_GAME_ID);
        frames(3);
        ASSERT_NE(app_state.database, nullptr);
        ASSERT_EQ(manager->get_area_page_id(AREA_CONTENT), MANAGER_HOME_PAGE_ID);
    }
    // The top bar's "Start Screen": the game's areas hidden, a new start screen.
    WM_SCREEN_OBJECT *back_to_start_screen()
    {
        create_entry_page(manager);
        manager->install_area_pages(AREA_START_PAGE);
        frames();
        WM_SCREEN_OBJECT *start = manager->areas[AREA_START_PAGE].root.get();
        EXPECT_EQ(start->visible, 1);
        EXPECT_EQ(manager->areas[AREA_CONTENT].root->visible, 0);
        return start;
    }
    // The reverse of what back_to_start_screen checks: start area hidden, all three game areas
    // shown, and the wanted page in the content area. The page id alone would not do, since the
    // content area can hold its page while hidden.
    void expect_in_game(int32_t page_id)
    {
        EXPECT_EQ(manager->areas[AREA_START_PAGE].root->visible, 0);
        for (const int area : {AREA_TOP_BAR, AREA_CONTENT, AREA_BOTTOM_BAR})
            EXPECT_EQ(manager->areas[area].root->visible, 1) << "area " << area;
        EXPECT_EQ(manager->get_area_page_id(AREA_CONTENT), page_id);
    }
    // Gives title and message as "Error! | This game name already exists!". The result is also
    // empty when the top dialog is not a MESSAGE_BOX, so an empty text does not prove that no
    // dialog is open.
    static std::string top_box_text()
    {
        auto *box = wm_toolkit.dialog_stack.empty() ? nullptr
                                                    : dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back());
        return box ? std::string(box->get_title()) + " | " + box->message_label()->get_text() : "";
    }
};

TEST_F(EntryPageGameTest, ContinueOpensTheStartingPageElseTheManagersHomePage)
{
    make_saved_game();
    register_page_constructor(STAND_IN_PAGE_ID, make_starting_page_stand_in);
    const struct {
        const char *name;
        int32_t starting_page;
        int32_t shown_page;
    } cases[] = {
        {"no starting link", 0, MANAGER_HOME_PAGE_ID},
        {"a starting link", STAND_IN_PAGE_ID, STAND_IN_PAGE_ID},
        {"a starting link no page answers", 999, MANAGER_HOME_PAGE_ID},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PAGE_LINK starting;
        starting.page_id = c.starting_page;
        APP_FRAMEWORK::set_starting_page_link(starting);
        back_to_start_screen();
        auto *entry = dynamic_cast<ENTRY_PAGE *>(area_page(manager, AREA_START_PAGE));
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->continue_button, nullptr);
        // Calling handle directly yields just the code, with no page manager to act on it. The
        // install on the next line does that part, and the frames after it let the change finish.
        EXPECT_EQ(entry->handle(entry->continue_button, EC_CONTINUE, 0), PMC_CROSS_FADE);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        expect_in_game(c.shown_page);
    }
}

// A save, a quit and a new start: the program's league at start-up is the
// one played last, and Continue goes on with it on its manager's home page.
// Before any game was saved Continue is greyed and its tooltip says why.
TEST_F(EntryPageGameTest, ContinueAfterASaveAQuitAndARestartGoesOnWithTheLastPlayedGame)
{
    // The list has to exist before a start-up league is asked for, as the league played last is
    // looked up in it.
    create_saved_games_list();   // the program's, from its start on
    EXPECT_EQ(make_start_up_database(""), nullptr) << "no game played yet";
    {
        // The start area may not hold an entry page yet, so one is made if needed. The inner block
        // keeps this pointer from being used further down, where a new start screen replaces the
        // page.
        auto *entry = dynamic_cast<ENTRY_PAGE *>(area_page(manager, AREA_START_PAGE));
        if (!entry) {
            back_to_start_screen();
            entry = dynamic_cast<ENTRY_PAGE *>(area_page(manager, AREA_START_PAGE));
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->continue_button->is_enabled());
        EXPECT_NE(std::string(entry->continue_button->get_tooltip()->get_text()), "");
    }
    make_saved_game();
    // Copied into a std::string because the DATABASE that owns the name is deleted below, and the
    // name is compared after that.
    const std::string folder = app_state.database->folder_name.c_str();
    ASSERT_TRUE(app_state.database->save_database(true));
    // From here the test goes through the installed hooks, as the program does, and not through
    // the functions behind them.
    install_all_links();
    ASSERT_NE(app_area_hooks().make_start_up_database, nullptr) << "installed with the program's links";
    // The quit: the league and the list go; the new start makes them again.
    APP_FRAMEWORK::delete_database();
    // The order matters: the old league and the old list must both be gone before the new list is
    // built. What the new start finds then comes from the save on disk and not from objects still
    // in memory.
    app_area_hooks().delete_saved_games_list();
    app_area_hooks().create_saved_games_list();
    APP_FRAMEWORK::set_database(app_area_hooks().make_start_up_database(""));
    ASSERT_NE(app_state.database, nullptr);
    EXPECT_EQ(app_state.database->folder_name.c_str(), folder);
    EXPECT_EQ(app_state.database->world, nullptr) << "unloaded until Continue";
    // A league named on the command line whose folder is gone is passed over.
    std::unique_ptr<DATABASE> named(app_area_hooks().make_start_up_database("Gone.lg"));
    // This second DATABASE is not made the current one, so the unique_ptr has to free it; the
    // first belongs to app_state and goes with the teardown.
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->folder_name.c_str(), folder);

    back_to_start_screen();
    auto *entry = dynamic_cast<ENTRY_PAGE *>(area_page(manager, AREA_START_PAGE));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->continue_button->is_enabled());
    // Cutting three characters drops ".lg" from the folder name, so a folder "Liga.lg" would give
    // the tooltip "Continue Liga".
    EXPECT_EQ(std::string(entry->continue_button->get_tooltip()->get_text()),
              "Continue " + folder.substr(0, folder.size() - 3));
    click(entry->continue_button);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    EXPECT_EQ(top_box_text(), "");
    expect_in_game(MANAGER_HOME_PAGE_ID);
    // The world was null after the restart, so Continue itself must have loaded it.
    EXPECT_NE(app_state.database->world, nullptr);
    // Hooks and list are shared by the whole test program and are taken down here, so that the
    // next test starts without them.
    reset_app_area_hooks();
    destroy_saved_games_list();
}

TEST_F(EntryPageGameTest, TheMajorLeagueQuickStartRefusesUsedAndUnsafeNamesAndSetsUpTheManager)
{
    make_saved_game();
    FOLDER quickstarts;
    ASSERT_TRUE(quickstarts.set_path("$MYCUSTDATA", true) && quickstarts.enter_subfolder(QUICKSTART_FOLDER_NAME, true));
    // The saved league doubles as the source of the quick-start file, which has to be in place
    // before the start screen's button is clicked.
    ASSERT_EQ(write_quickstart_game(app_state.database, quickstarts, "Majors", "The test league.\n", false),
              QUICKSTART_WRITE::DONE);
    std::string used = app_state.database->folder_name.c_str();
    used.resize(used.size() - 3);   // without ".lg"
    FOLDER saved_games;
    ASSERT_TRUE(saved_games.set_path("$SAVEDGAMES", true));
    WM_SCREEN_OBJECT *start = back_to_start_screen();
    // Sets the name with set_text and not by typing, because the field refuses a slash as it is
    // typed. This way "../x" and "a/b" reach the check made on OK.
    auto type_name = [&](const std::string &name) {
        click(shown_with(start, "Major League Quick Start"));
        auto *dialog = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->get_title(), "Enter a name for the game...");
        dialog->set_text(name.c_str());
        click(shown_with(dialog, "OK"));
    };
    const struct {
        std::string name;
        std::string box;
    } refused[] = {
        {used, "Error! | This game name already exists!"},
        {"../x", std::string("Error! | ") + GAME_NAME_REFUSED_TEXT},
        {"a/b", std::string("Error! | ") + GAME_NAME_REFUSED_TEXT},
    };
    // Kept as a pointer, so the comparison also notices a reload that puts an equal league in a
    // different object.
    DATABASE *running = app_state.database;
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        type_name(c.name);
        EXPECT_EQ(top_box_text(), c.box);
        EXPECT_EQ(app_state.database, running) << "the running league stays";
        // act() takes one dialog off the stack, the top one. The stack must then be empty, so a
        // name dialog left open behind the error box would fail the next check.
        EXPECT_EQ(act(area_page(manager, AREA_START_PAGE)->handle(nullptr, EC_CANCEL_NAME, 0)),
                  PMC_REMOVE_FROM_DIALOG_STACK);
        EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    }
    // A copy is probed because enter_subfolder moves the FOLDER it is called on, and saved_games
    // must still point at its own folder for the disk check below. The probe shows that "../x" was
    // not cut down to "x" and made as a game after all.
    FOLDER probe = saved_games;
    EXPECT_FALSE(probe.enter_subfolder("x.lg", false));

    // A new name with letters beyond ASCII, typed, blanks trimmed: a path
    // separator is refused as it is typed, saying why; the league is copied
    // into its UTF-8 folder and loaded, and the player's manager is set up
    // before the game opens.
    click(shown_with(start, "Major League Quick Start"));
    auto *name_dialog = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
    ASSERT_NE(name_dialog, nullptr);
    // type_text sends one character at a time with frames between, so the field judges each on its
    // own: "  Liga" is taken and the slash is refused.
    type_text("  Liga/");
    ASSERT_NE(name_dialog->text_field()->shown_refusal(), nullptr) << "the slash refused, saying why";
    EXPECT_NE(std::string(name_dialog->text_field()->shown_refusal()).find("\"/\""), std::string::npos);
    // The literal is split after \xF1 because a hex escape takes in every hex digit that follows;
    // unsplit, the "a" of "and" would become part of the number.
    type_text(" \xF1" "and\xFA  ");
    EXPECT_EQ(name_dialog->text_field()->shown_refusal(), nullptr) << "gone with the next letter taken";
    // The field still holds the blanks at both ends, while the slash left no trace. The trimming
    // shows in the folder name after OK.
    EXPECT_STREQ(name_dialog->get_text(), "  Liga \xF1" "and\xFA  ");
    click(shown_with(name_dialog, "OK"));
    ASSERT_NE(app_state.database, nullptr);
    EXPECT_STREQ(app_state.database->folder_name.c_str(), "Liga \xF1" "and\xFA.lg");
    // In the program's text each of the two letters is one byte, F1 and FA. On disk they are the
    // UTF-8 pairs C3 B1 and C3 BA, so a folder named with the raw bytes would not be found here.
    EXPECT_TRUE(std::filesystem::is_directory(saved_games.native_path() + "/Liga \u00F1and\u00FA.lg"))
        << "the folder's name is UTF-8 on disk";
    EXPECT_NE(app_state.database->world, nullptr);
    auto *managers = dynamic_cast<ADD_MANAGER_DIALOG *>(top_dialog());
    ASSERT_NE(managers, nullptr);
    EXPECT_STREQ(managers->get_title(), "Set Up Your Manager");
    HUMAN_MANAGER *mine = managers->selected_manager();
    ASSERT_NE(mine, nullptr);
    ASSERT_GE(managers->offered_team_values().size(), 2u);
    // An offered value is the team id added to MANAGER_UNEMPLOYED, so MANAGER_UNEMPLOYED + 12
    // stands for team 12. The callback wants the same id on top of another base,
    // MANAGER_ASSIGN_TEAM. The size check above keeps index 1 in range.
    const int32_t team_id = int32_t(managers->offered_team_values()[1] - MANAGER_UNEMPLOYED);
    ADD_MANAGER_DIALOG::handle_callback(managers, reinterpret_cast<intptr_t>(managers), MANAGER_ASSIGN_TEAM + team_id);
    EXPECT_EQ(manager->areas[AREA_START_PAGE].root->visible, 1) << "nothing opens before OK";
    click(shown_with(managers, "OK"));
    frames();
    expect_in_game(MANAGER_HOME_PAGE_ID);
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_EQ(mine->team_id, team_id);
    // The league id is set when the team is handed over on OK; a team that was merely chosen
    // leaves it at 0, which is the state the cancel test below builds by hand.
    EXPECT_NE(mine->league_id, 0);
    EXPECT_EQ(app_state.database->active_human_manager, mine);
}

// A quick-start game loaded from "Quick Start Files" after the window was
// made larger, and then again at its own size: the dialogs close with the
// manager's OK and the game opens on his home page under its top bar.
TEST_F(EntryPageGameTest, AQuickStartLoadedAfterAWindowResizeOpensTheGameAndClosesItsDialogs)
{
    make_saved_game();
    SAVE_QUICKSTART_DIALOG saver;
    saver.name = "Taiwan";
    saver.description = "The saved league.";
    // The dialog is not put on the stack, so its save callback is called directly with the
    // dialog's address as the owner. The returned code needs no acting on.
    ASSERT_EQ(SAVE_QUICKSTART_DIALOG::handle_callback(saver.save_button(), reinterpret_cast<intptr_t>(&saver),
                                                      SAVE_QUICKSTART_SAVE),
              PMC_REMOVE_FROM_DIALOG_STACK);
    struct CASE {
        int width, height;
    };
    // The first pass uses the fixture's own 1024 x 768, the second really enlarges the window. The
    // second also starts with the league made by the first as the running game.
    for (const CASE &c : {CASE{1024, 768}, CASE{1280, 900}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        WM_SCREEN_OBJECT *start = back_to_start_screen();
        headless->inject_resize(c.width, c.height);
        pump_messages();
        frames();
        ASSERT_EQ(get_screen_image()->width, c.width);
        // The root is read again because the pointer taken before the resize need not be the one
        // in place after it.
        start = manager->areas[AREA_START_PAGE].root.get();
        // The first start screen of the run asks about the usage data.
        if (WM_SCREEN_OBJECT *no = top_dialog() ? shown_with(top_dialog(), "No, thanks") : nullptr)
            click(no);
        ASSERT_EQ(top_dialog(), nullptr) << top_box_text();
        WM_SCREEN_OBJECT *files = shown_with(start, "Quick Start Files");
        ASSERT_NE(files, nullptr);
        click(files);
        auto *quick = dynamic_cast<LOAD_QUICKSTART_DIALOG *>(top_dialog());
        ASSERT_NE(quick, nullptr) << wm_toolkit.dialog_stack.size() << " " << files->x << "," << files->y << " "
                                  << top_box_text();
        const std::vector<std::string> &names = quick->entries();
        const auto entry = std::find(names.begin(), names.end(), "Taiwan.quick");
        ASSERT_NE(entry, names.end());
        // The callback id is the row number in the file list, hence the distance from the start of
        // entries(): the third file would be 2.
        LOAD_QUICKSTART_DIALOG::handle_callback(quick, reinterpret_cast<intptr_t>(quick), entry - names.begin());
        frames();
        click(shown_with(quick, "Create Game"));
        auto *managers = dynamic_cast<ADD_MANAGER_DIALOG *>(top_dialog());
        ASSERT_NE(managers, nullptr) << top_box_text();
        ASSERT_GE(managers->offered_team_values().size(), 2u);
        const int32_t team_id = int32_t(managers->offered_team_values()[1] - MANAGER_UNEMPLOYED);
        ADD_MANAGER_DIALOG::handle_callback(managers, reinterpret_cast<intptr_t>(managers),
                                            MANAGER_ASSIGN_TEAM + team_id);
        click(shown_with(managers, "OK"));
        frames();
        expect_in_game(MANAGER_HOME_PAGE_ID);
        // Two dialogs were open, the file list and the manager set-up over it. The click on OK has
        // to clear both.
        EXPECT_EQ(top_dialog(), nullptr) << "the quick-start dialog is closed";
    }
}

TEST_F(EntryPageGameTest, CancellingTheManagerSetUpTakesBackTheTeamsNotYetHanded)
{
    make_saved_game();
    HUMAN_MANAGER *manager_record = app_state.database->human_managers.get(0);
    ASSERT_NE(manager_record, nullptr);
    ASSERT_GT(app_state.database->teams.count(), 0);
    const int32_t team_id = app_state.database->teams.get(0)->team_id;
    // A page built just for its handle method. It is not installed in an area, so the start
    // screen's state plays no part.
    ENTRY_PAGE page(manager);
    manager_record->team_id = team_id;   // chosen in the dialog, not yet handed
    // A team id together with league id 0 is how a choice not yet handed over is told apart;
    // cancelling clears the team in that state.
    manager_record->league_id = 0;
    EXPECT_EQ(page.handle(nullptr, EC_MANAGERS_CANCEL, EC_MANAGERS_CANCEL), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(manager_record->team_id, 0);
    manager_record->team_id = team_id;
    // With a league id other than 0 the team counts as handed over, and the same cancel must leave
    // it alone.
    manager_record->league_id = 5;
    EXPECT_EQ(page.handle(nullptr, EC_MANAGERS_CANCEL, EC_MANAGERS_CANCEL), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(manager_record->team_id, team_id) << "a manager in his league keeps his team";
}

// The play-time clock runs from 1000 to 4725 to 8450 over the two entries. The game's share is
// 3725 and then 7450, and its starts go from 1 to 2 to 3.
TEST_F(EntryPageGameTest, EachEntryIsCountedInTheGameAndItsSecondsWhenItIsLeft)
{
    app_state.play_time_seconds = 1000;   // before the game was made: not its time
    make_saved_game();
    DATABASE *game = app_state.database;
    // Held as a copy, so the first start date can be compared with the one reported after two more
    // entries.
    const GAME_USAGE first = game_usage(game);
    EXPECT_FALSE(first.first_start.empty());
    EXPECT_EQ(first.starts, 1) << "the new game's first page is its first start";
    for (int entry = 1; entry <= 2; ++entry) {
        back_to_start_screen();
        auto *entry_page = dynamic_cast<ENTRY_PAGE *>(area_page(manager, AREA_START_PAGE));
        ASSERT_NE(entry_page, nullptr);
        act(entry_page->handle(nullptr, EC_CONTINUE, 0));
        app_state.play_time_seconds += 3725;   // played, then back to the start screen
        // Asked while the session is still running, so the figure has to include seconds not yet
        // written to the settings file.
        EXPECT_EQ(game_usage(game).starts, entry + 1);
        EXPECT_EQ(game_usage(game).seconds, 3725 * entry) << "the session's seconds count at once";
    }
    back_to_start_screen();
    // The clock reaches 8500, but the game was left at 8450, so the total must stay at 7450.
    app_state.play_time_seconds += 50;   // on the start screen: not the game's
    const GAME_USAGE left = game_usage(game);
    EXPECT_EQ(left.seconds, 2 * 3725);
    EXPECT_EQ(left.first_start, first.first_start);
    int32_t stored = 0;
    ASSERT_TRUE(game->settings_file->read_int(USAGE_SECONDS_KEY, &stored));
    EXPECT_EQ(stored, 2 * 3725) << "written when the game was left";
}

TEST_F(EntryPageGameTest, TheSessionsSecondsAreWrittenHoweverTheProgramEnds)
{
    make_saved_game();
    DATABASE *game = app_state.database;
    app_state.play_time_seconds += 59;
    // Closing the window ends the program without Quit's Yes; the shutdown
    // writes the play time through this hook before the league goes.
    install_all_links();
    ASSERT_NE(app_area_hooks().write_play_time, nullptr);
    app_area_hooks().write_play_time();
    int32_t stored = 0;
    ASSERT_TRUE(game->settings_file->read_int(USAGE_SECONDS_KEY, &stored));
    EXPECT_EQ(stored, 59);
    // The clock has not moved since the first write. The second call must add 0 and not the same
    // 59 again, which would store 118.
    app_area_hooks().write_play_time();
    ASSERT_TRUE(game->settings_file->read_int(USAGE_SECONDS_KEY, &stored));
    EXPECT_EQ(stored, 59) << "the session is counted once";
    reset_app_area_hooks();
}

TEST_F(EntryPageGameTest, ViewGameCreditsOpensTheCreditsPageInTheFrameOrRunsTheFaceTest)
{
    struct CASE {
        const char *name;
        int32_t face_test_mode;
        bool with_league;
        const char *box;            // the error box, or ""
        bool opens_credits;
    };
    const CASE cases[] = {
        {"plain", 0, false, "", true},
        {"face test without a league", 2, false, "You need to load a league first!", true},
        // No face system in this test: the test logs and makes nothing.
        {"face test with a league", 3, true, "", false},
    };
    // The league case comes last because make_saved_game leaves its league in app_state for
    // whatever follows. Mode 2 without a league shows the error box and still opens the credits;
    // mode 3 with a league stays on the start screen.
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.with_league)
            make_saved_game();
        back_to_start_screen();
        DATABASE *held = app_state.database;
        if (!c.with_league)
            app_state.database = nullptr;
        app_state.face_test_mode = c.face_test_mode;
        auto *entry_page = dynamic_cast<ENTRY_PAGE *>(area_page(manager, AREA_START_PAGE));
        ASSERT_NE(entry_page, nullptr);
        // The log keeps growing across the cases, so the search starts at the length it had before
        // the call. Otherwise the error text from the second case would be found again in the
        // third.
        const size_t log_before = static_cast<size_t>(get_pending_log_text().length());
        act(entry_page->handle(nullptr, EC_CREDITS, 0));
        frames();
        // The error box is logged as it is shown.
        const std::string log = get_pending_log_text().c_str();
        EXPECT_EQ(log.find("You need to load a league first!", log_before) != std::string::npos, *c.box != '\0');
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        if (c.opens_credits)
            expect_in_game(CREDITS_PAGE_ID);
        else
            EXPECT_EQ(manager->areas[AREA_START_PAGE].root->visible, 1);
        // Put back before the next case, so the teardown still finds the league and deletes it.
        app_state.database = held;
        app_state.face_test_mode = 0;
    }
    EXPECT_NE(std::string(get_pending_log_text().c_str()).find("no face system"), std::string::npos);
}

TEST_F(EntryPageGameTest, ALeagueArchiveOnTheCommandLineOpensItsSavedGameOnly)
{
    make_saved_game();
    std::string name = app_state.database->folder_name.c_str();
    name.resize(name.size() - 3);
    // The saved game is found by the archive's file name without ".kvrnlg"; no archive file is
    // made in this test. "...kvrnlg" leaves "..", the name of the parent folder, which must not be
    // entered as a game.
    const struct {
        std::string archive;
        bool entered;
    } cases[] = {
        {"/downloads/Missing.kvrnlg", false},
        {"/downloads/...kvrnlg", false},
        {"/downloads/" + name + ".kvrnlg", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive);
        back_to_start_screen();
        // Set after the start screen is up and picked up while the frames run. It has to be empty
        // afterwards, so one archive is handled once.
        app_state.league_archive = c.archive;
        frames();
        EXPECT_TRUE(app_state.league_archive.empty());
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        EXPECT_EQ(manager->areas[AREA_START_PAGE].root->visible, c.entered ? 0 : 1);
        ASSERT_NE(app_state.database, nullptr);
        // Holds for the refused archives as well: the current league stays in place when nothing
        // is opened.
        EXPECT_EQ(std::string(app_state.database->folder_name.c_str()), name + ".lg");
    }
}

}  // namespace
