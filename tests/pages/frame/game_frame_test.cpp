// game_frame_test.cpp - the top bar driven through the input queue: its
// menus' entries open their pages and dialogs, Back and Forward, the search
// field, the start screen, and the bars' switches.
#include "pages/frame/game_frame.h"

#include <gtest/gtest.h>

#include "dialogs/game/backup_dialog.h"
#include "dialogs/game/bookmarks_dialog.h"
#include "dialogs/game/load_game_dialog.h"
#include "dialogs/game/preferences_dialog.h"
#include "dialogs/game/restore_dialog.h"
#include "dialogs/game/save_quickstart_dialog.h"
#include "dialogs/game/simulation_module_dialog.h"
#include "dialogs/league_setup/add_manager_dialog.h"
#include "dialogs/league_setup/select_manager_dialog.h"
#include "support/info_pages_fixture.h"
#include "pages/associations/association_page.h"
#include "pages/info/global_find_page.h"
#include "pages/info/info_pages.h"
#include "pages/league/league_home_page.h"
#include "pages/start/credits_page.h"
#include "pages/start/entry_page.h"
#include "platform/input.h"
#include "ui/game/lower_area_page.h"
#include "ui/game/top_bar_commands.h"
#include "ui/game/upper_area_page.h"
#include "browser/browser_navigation.h"
#include "pages/manager/manager_home_page.h"
#include "pages/options/league_options_page.h"
#include "pages/league/league_home_page.h"
#include "pages/page_factory.h"
#include "panels/browser_panel/browser_panel.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Fixture with the complete frame on a headless backend. Tests act through click() and item(),
// which feed the input queue and run frames, and then look at the content area's page id or the
// top dialog. The pages, hooks and commands it installs are global, so TearDown puts them back for
// the next test.
class GameFrameTest : public InfoPagesTest {
protected:
    // The order matters. Page constructors, commands and hooks are in place and a manager exists
    // before enter_game_frame, because entering opens the manager's home page and that page must
    // already join the history. The bar is fetched last, after four frames have put it up.
    void SetUp() override
    {
        InfoPagesTest::SetUp();
        install_info_pages();
        install_league_pages();
        install_frame_commands();
        install_league_pages();
        // As the program does: each page made joins the page history.
        install_browser_panel_links();
        register_page_constructor(MANAGER_HOME_PAGE_ID, make_manager_home_page);
        UI_GAME_HOOKS hooks;
        hooks.page_created = browser_page_created;
        install_ui_game_hooks(hooks);
        add_manager(false);
        enter_game_frame(manager);
        frames(4);
        bar = dynamic_cast<UPPER_AREA_PAGE *>(area_page(manager, AREA_TOP_BAR));
        ASSERT_NE(bar, nullptr);
    }
    // Undoes the global state set by SetUp and by single tests, the base class last. The switches
    // are turned on again here as well, so a test that stops halfway with them off does not grey
    // the bar of the next one.
    void TearDown() override
    {
        bar_buttons_on = bar_date_on = true;
        clear_top_bar_commands();
        install_top_bar_link(TOP_BAR_LINK());
        install_ui_game_hooks({});
        reset_browser_navigation();
        InfoPagesTest::TearDown();
    }
    // Presses 4 pixels in from the control's top left corner. A frame runs between press and
    // release so that the toolkit sees them as two separate states, and four more let the result
    // show. The null check is fatal for this helper alone: it records a failure and returns, while
    // the calling test goes on.
    void click(WM_SCREEN_OBJECT *control)
    {
        ASSERT_NE(control, nullptr);
        headless->inject_mouse_move(control->x + 4, control->y + 4);
        headless->inject_button(1, true);
        pump_messages();
        manager->frame();
        headless->inject_button(1, false);
        pump_messages();
        frames(4);
    }
    // The menu's item with the caption, its popup opened by a click.
    WM_BUTTON *item(WM_MENU *menu, const char *caption)
    {
        // A second click on an open menu would close it, so the click is made only when the popup
        // is shut.
        if (!menu->is_popup_open())
            click(menu);
        WM_FLOATING_MENU *popup = menu->get_popup();
        if (!popup)
            return nullptr;
        // Rows without a button are separators and are passed over. Captions must match exactly,
        // and null is returned when none does.
        for (int index = 0; index < popup->get_row_count(); ++index)
            if (WM_BUTTON *button = popup->get_item(index); button && std::string(button->get_caption()) == caption)
                return button;
        return nullptr;
    }
    int32_t content_page_id() { return manager->get_area_page_id(AREA_CONTENT); }
    // Points at the bar found in SetUp. Rebuilding the bar makes it stale, so a test that does so
    // has to fetch it again.
    UPPER_AREA_PAGE *bar = nullptr;
};

// Clicks through one table of entries, each expected to be enabled and to open either a content
// page or a dialog. The missing-entry check is fatal and ends the whole test, whereas a wrong page
// or dialog is noted under the entry's caption and the loop goes on.
TEST_F(GameFrameTest, EntriesOpenTheirPagesAndDialogs)
{
    EXPECT_EQ(content_page_id(), MANAGER_HOME_PAGE_ID);
    struct CASE {
        bool in_game_menu;
        const char *caption;
        int32_t page_id;        // the content page it opens, or 0
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        bool (*is_dialog)();    // the dialog it opens, or null
    };
    const CASE cases[] = {
        {false, "Database Info", DATABASE_INFO_PAGE_ID, nullptr},
        {false, "Human Managers", MANAGER_STATUS_PAGE_ID, nullptr},
        {false, "Game Setup", GAME_SETUP_PAGE_ID, nullptr},
        {false, "Almanac", GAME_SETUP_PAGE_ID, nullptr},
        {false, "Credits", CREDITS_PAGE_ID, nullptr},
        {false, "League Home", LEAGUE_HOME_PAGE_ID, nullptr},
        {false, "Player Comparison", PLAYER_SEARCH_PAGE_ID, nullptr},
        {false, "Staff Shortlist", STAFF_SEARCH_PAGE_ID, nullptr},
        {false, "Owner Confidence", OWNER_CONFIDENCE_PAGE_ID, nullptr},
        {false, "League Associations", ASSOCIATION_PAGE_ID, nullptr},
        {true, "Load Game", 0, [] { return dynamic_cast<LOAD_GAME_DIALOG *>(top_dialog()) != nullptr; }},
        {false, "Select Manager", 0, [] { return dynamic_cast<SELECT_MANAGER_DIALOG *>(top_dialog()) != nullptr; }},
        {true, "Save as Quickstart", 0, [] { return dynamic_cast<SAVE_QUICKSTART_DIALOG *>(top_dialog()) != nullptr; }},
        {true, "Backup", 0, [] { return dynamic_cast<BACKUP_DIALOG *>(top_dialog()) != nullptr; }},
        {true, "Restore", 0, [] { return dynamic_cast<RESTORE_DIALOG *>(top_dialog()) != nullptr; }},
        {true, "Bookmarks", 0, [] { return dynamic_cast<BOOKMARKS_DIALOG *>(top_dialog()) != nullptr; }},
        {true, "Preferences", 0, [] { return dynamic_cast<PREFERENCES_DIALOG *>(top_dialog()) != nullptr; }},
        {false, "Simulation Module", 0,
         [] { return dynamic_cast<SIMULATION_MODULE_DIALOG *>(top_dialog()) != nullptr; }},
        {false, "Add / Edit Human Managers", 0,
         [] { return dynamic_cast<ADD_MANAGER_DIALOG *>(top_dialog()) != nullptr; }},
        {true, "Quit", 0, [] {
             auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
             // A message box can ask anything, so its type alone would not identify the quit
             // question. The text is compared too, once the label is known to exist.
             return box && box->message_label()
                    && std::string(box->message_label()->get_text()) == "Are you sure you want to quit the program?";
         }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.caption);
        WM_BUTTON *entry = item(c.in_game_menu ? bar->game_menu : bar->league_menu, c.caption);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->is_enabled());
        click(entry);
        if (c.page_id != 0) {
            EXPECT_EQ(content_page_id(), c.page_id);
        }
        if (c.is_dialog) {
            EXPECT_TRUE(c.is_dialog());
            // The dialog has to go and frames have to run before the next entry, whose click is
            // meant for the bar and not for a dialog on top of it.
            close_top_dialog();
            frames();
        }
    }
    // New Game replaces the running world, so its own tests click it.
    EXPECT_TRUE(item(bar->game_menu, "New Game")->is_enabled());
}

// SetUp has already entered the frame with an offline league, and no dialog came up. Entering a
// second time with the flag set must open the manager selection, and the request flag must be down
// again afterwards so that the question is not repeated.
TEST_F(GameFrameTest, AnOnlineLeagueAsksForTheManagerOnEntry)
{
    EXPECT_EQ(top_dialog(), nullptr);
    database->world->online_league = 1;
    enter_game_frame(manager);
    frames(4);
    EXPECT_NE(dynamic_cast<SELECT_MANAGER_DIALOG *>(top_dialog()), nullptr);
    EXPECT_FALSE(UPPER_AREA_PAGE::select_manager_requested);
}

TEST_F(GameFrameTest, ChangedManagersAskTheBarToSendTheWorldData)
{
    // Static, so the hook's lambda can count in it without a capture. It is set to 0 separately
    // because the initialiser runs once per process, not once per run of the test.
    static int sends = 0;
    sends = 0;
    // Starts from a copy of the installed hooks, so page_created stays in force and only the
    // sending is replaced.
    UI_GAME_HOOKS hooks = ui_game_hooks();
    hooks.send_online_world_data = [] { ++sends; };
    install_ui_game_hooks(hooks);
    // The unchanged case comes first. The count is not reset in between, so it must still be 0
    // after the first round and 1 after the second.
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        click(item(bar->league_menu, "Add / Edit Human Managers"));
        auto *dialog = dynamic_cast<ADD_MANAGER_DIALOG *>(top_dialog());
        ASSERT_NE(dialog, nullptr);
        // Sets the mark directly instead of editing a manager, which leaves it as the one
        // difference between the two rounds.
        dialog->records_changed = changed;
        dialog->trigger_button(DIALOG_BUTTON_POSITIVE);   // "OK" commits
        frames(2);
        EXPECT_EQ(sends, changed ? 1 : 0);
        close_top_dialog();
        frames();
    }
}

// The answers are given to the bar's handler directly and only its return codes are compared.
// Nobody acts on PMC_END_PROGRAM here, so the test program keeps running.
TEST_F(GameFrameTest, QuitQuestionEndsTheProgramOnlyOnOk)
{
    EXPECT_TRUE(ask_quit_program());
    EXPECT_EQ(bar->handle(nullptr, TOP_BAR_QUIT_NO, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(bar->handle(nullptr, TOP_BAR_QUIT_YES, 0), PMC_END_PROGRAM);
}

// The history starts with the manager's home page from SetUp, so there is nothing to go back to.
// Database Info becomes the second page: Back is enabled and Forward is not. Going back to the
// first page enables Forward, which then returns to the second.
TEST_F(GameFrameTest, BackThenForwardReturnsToTheSamePage)
{
    EXPECT_FALSE(bar->back_button->is_enabled());
    click(item(bar->league_menu, "Database Info"));
    ASSERT_EQ(content_page_id(), DATABASE_INFO_PAGE_ID);
    EXPECT_TRUE(bar->back_button->is_enabled());
    EXPECT_FALSE(bar->forward_button->is_enabled());
    click(bar->back_button);
    EXPECT_EQ(content_page_id(), MANAGER_HOME_PAGE_ID);
    EXPECT_TRUE(bar->forward_button->is_enabled());
    click(bar->forward_button);
    EXPECT_EQ(content_page_id(), DATABASE_INFO_PAGE_ID);
}

TEST_F(GameFrameTest, SearchOpensOnTrimmedNonEmptyText)
{
    // Clicks the field first to give it the focus, as the Enter key goes through the input queue
    // and reaches whatever has it. The text itself is set directly, replacing what an earlier call
    // left.
    auto type = [&](const char *text) {
        click(bar->search_field);
        bar->search_field->set_text(text);
        headless->inject_key(VK_RETURN);
        pump_messages();
        frames(4);
    };
    // Three blanks trim to nothing, so the home page stays. "  Zebras " opens the search page with
    // "Zebras", without the blanks on either side.
    type("   ");
    EXPECT_EQ(content_page_id(), MANAGER_HOME_PAGE_ID);
    type("  Zebras ");
    ASSERT_EQ(content_page_id(), GLOBAL_FIND_PAGE_ID);
    // The cast is unchecked and relies on the fatal page id check before it.
    EXPECT_EQ(static_cast<GLOBAL_FIND_PAGE *>(area_page(manager, AREA_CONTENT))->search_text, "Zebras");
    EXPECT_EQ(bar->search_field->maximum_length, TOP_BAR_SEARCH_LENGTH);
    EXPECT_EQ(UPPER_AREA_PAGE::shown_title, "Search");
}

// The start screen has an area of its own. The frame's three areas are not removed but have their
// roots made invisible, and the entry page stands in the start page area.
TEST_F(GameFrameTest, StartScreenHidesTheFrame)
{
    click(item(bar->game_menu, "Start Screen"));
    for (int area : {AREA_TOP_BAR, AREA_BOTTOM_BAR, AREA_CONTENT})
        EXPECT_EQ(manager->areas[area].root->visible, 0) << area;
    EXPECT_NE(dynamic_cast<ENTRY_PAGE *>(area_page(manager, AREA_START_PAGE)), nullptr);
}

TEST_F(GameFrameTest, SwitchesGreyAndRestoreTheControls)
{
    // Turns off both switches and lets frames run. The bar's page is then looked up again, since
    // the pointer from SetUp may no longer be the page on screen.
    LOWER_AREA_PAGE::refresh_buttons(false);
    UPPER_AREA_PAGE::refresh_date(false);
    frames(4);
    bar = dynamic_cast<UPPER_AREA_PAGE *>(area_page(manager, AREA_TOP_BAR));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->game_menu->is_enabled());
    EXPECT_FALSE(bar->search_field->is_enabled());
    // click() fails on a null control, so the League popup must still list the entry while the
    // switches are off. Only its effect is missing, and the home page stays.
    click(item(bar->league_menu, "Database Info"));
    EXPECT_EQ(content_page_id(), MANAGER_HOME_PAGE_ID);   // nothing opens while off
    LOWER_AREA_PAGE::refresh_buttons(true);
    UPPER_AREA_PAGE::refresh_date(true);
    frames(4);
    bar = dynamic_cast<UPPER_AREA_PAGE *>(area_page(manager, AREA_TOP_BAR));
    EXPECT_TRUE(bar->game_menu->is_enabled() && bar->league_menu->is_enabled() && bar->search_field->is_enabled());
}

}  // namespace
