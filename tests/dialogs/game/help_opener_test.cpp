// help_opener_test.cpp - what F1 and the Help buttons open, with the real
// help system on the shipped templates: the browser page's help name, the
// web-browser mode, one help dialog at a time, a page's topic shown without
// owner, and a message box's Help.
#include "dialogs/game/help_opener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialog_help.h"
#include "browser/browser.h"
#include "browser/help/help_system.h"
#include "dialogs/game/help_dialog.h"
#include "dialogs/game/start_dialog.h"
#include "ui/toolkit/button.h"
#include "support/dialog_league_fixture.h"
#include "support/report_templates.h"
#include "support/source_data.h"
#include "utilities/folder_copy.h"

namespace {

// A fresh set filled by the real help system, so the pages in these tests are built from templates
// and not answered by a script.
UI_GAME_HOOKS help_hooks()
{
    UI_GAME_HOOKS hooks;
    set_help_hooks(&hooks);
    return hooks;
}

class HelpOpenerTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        report_templates::install_shipped_templates();
        app_state.config.set_for_run("online_mode", 0);
        // Has to come before the copy below, whose target is the templates folder of the system
        // constructed here.
        ASSERT_TRUE(help_system_construct());
        FOLDER shipped;
        ASSERT_TRUE(shipped.set_from_existing_path((source_data_folder() + "/help/templates").c_str()));
        ASSERT_TRUE(copy_tree(shipped, help_system()->templates_folder, true, true));
        install_ui_game_hooks(help_hooks());
    }
    void TearDown() override
    {
        // Looks the dialog up again after each removal, since the removal changes the stack being
        // searched. The loop ends only because a removed dialog leaves the stack at once, without
        // a frame in between.
        while (HELP_DIALOG *dialog = help_dialog())
            remove_dialog_from_screen(nullptr, dialog, true);
        browsers.clear();
        help_system_destroy();
        app_state.config.set_for_run("online_mode", 2);
        app_state.config.set_for_run("help_dialog_mode", 0);
        clear_templates();
        DialogLeagueTest::TearDown();
    }
    // The first help dialog in stack order, or null when none is open. Tests compare with null
    // before they read a field.
    static HELP_DIALOG *help_dialog()
    {
        for (WM_SCREEN_OBJECT *object : wm_toolkit.dialog_stack)
            if (auto *help = dynamic_cast<HELP_DIALOG *>(object))
                return help;
        return nullptr;
    }
    // Each comparison adds 0 or 1, so this tells one help dialog from two, which help_dialog()
    // can't do.
    static size_t help_dialog_count()
    {
        size_t count = 0;
        for (WM_SCREEN_OBJECT *object : wm_toolkit.dialog_stack)
            count += dynamic_cast<HELP_DIALOG *>(object) != nullptr;
        return count;
    }
    // Nothing is loaded: only the folder and the address are set. The fixture owns the browser,
    // and the pointer stays good when the vector grows, up to the next browsers.clear().
    BROWSER *browser_on(const FOLDER &folder, const char *address)
    {
        browsers.push_back(std::make_unique<BROWSER>(0, 0, 100, 100));
        browsers.back()->folder = folder;
        browsers.back()->address = address;
        return browsers.back().get();
    }
    void close_help()
    {
        remove_dialog_from_screen(nullptr, help_dialog(), true);
        frames();
    }

    std::vector<std::unique_ptr<BROWSER>> browsers;
};

}   // namespace

TEST_F(HelpOpenerTest, ABrowserPageGivesItsHelpNameWithoutDigits)
{
    FOLDER html, history;
    ASSERT_TRUE(html.set_path("$MYCUSTDATA/news/html", true));
    // Starts as a copy because enter_subfolder() changes the object it is called on; html must
    // keep the parent folder for the cases outside the history.
    history = html;
    ASSERT_TRUE(history.enter_subfolder("history", true));
    database.history_folder = std::make_unique<FOLDER>(history);
    struct CASE {
        const char *address;
        bool in_history;
        const char *page;
    };
    // Digits go and underscores left side by side become one: "league_100_home.html" turns into
    // "league__home.html" and then "league_home.html", with "helpb_" in front. The last two cases
    // share an address, so only the folder can bring in the "history_" part.
    for (const CASE &c : {CASE{"player_123.html", false, "helpb_player_.html"},
                          CASE{"league_100_home.html", false, "helpb_league_home.html"},
                          CASE{"index.html", true, "helpb_history_index.html"},
                          CASE{"index.html", false, "helpb_index.html"}}) {
        SCOPED_TRACE(c.address);
        browser_on(c.in_history ? history : html, c.address);
        // No browser is passed in; the expected name has to come from the address of the one just
        // made.
        open_help_page(nullptr, 2, 13);
        ASSERT_NE(help_dialog(), nullptr);
        EXPECT_STREQ(help_dialog()->page_name.c_str(), c.page);
        close_help();
        // Leaves one browser at a time, so no earlier address can answer for the next case.
        browsers.clear();
    }
}

TEST_F(HelpOpenerTest, OneHelpDialogAtATimeAndTheWebBrowserModeShowsNone)
{
    open_help_page(nullptr, 2, 3, 4);
    ASSERT_NE(help_dialog(), nullptr);
    EXPECT_STREQ(help_dialog()->page_name.c_str(), "help_team_page.roster.html");
    // F1 over the open help: nothing more.
    page->monitor();
    press_key(VK_F1);
    // A direct request for a different page is refused as well while the first dialog is open, not
    // only the key.
    open_help_page(nullptr, 1, 1020);
    EXPECT_EQ(help_dialog_count(), 1u);
    // Clears the key before close_help() runs frames with no help dialog left to hold F1 back.
    last_key = -1;
    close_help();
    EXPECT_EQ(help_dialog_count(), 0u);
    EXPECT_FALSE(is_help_dialog_open());

    // Mode 1 of the setting: the page is built for the web browser, no dialog.
    app_state.config.set_for_run("help_dialog_mode", 1);
    // The same request that was ignored above now goes through. With no dialog to look at, the
    // written file is the proof that the page was built.
    open_help_page(nullptr, 1, 1020);
    EXPECT_EQ(help_dialog(), nullptr);
    EXPECT_TRUE(help_system()->help_folder.file_exists("help_preferences_dialog.html"));

    // Other modes than 1, 2, 3 and 5 show nothing.
    app_state.config.set_for_run("help_dialog_mode", 0);
    // The mode meant here is the first argument, 4. The setting is put back first, so the web
    // browser isn't what keeps the dialog away.
    open_help_page(nullptr, 4, 3);
    EXPECT_EQ(help_dialog(), nullptr);
    EXPECT_FALSE(is_help_dialog_open());
}

TEST_F(HelpOpenerTest, APagesF1OpensItsTopicCentred)
{
    // The landed pages pass no owner with mode 2: the dialog still shows.
    open_help_page(nullptr, 2, 3, 4);
    ASSERT_NE(help_dialog(), nullptr);
    EXPECT_TRUE(help_dialog()->visible);
    // The window is 1024 wide, so half of what the dialog leaves free lies on its left. The last
    // two arguments, 3 and 4, arrive as the dialog's two numbers.
    EXPECT_EQ(help_dialog()->x, (1024 - help_dialog()->width) / 2);
    EXPECT_EQ(help_dialog()->number_1, 3);
    EXPECT_EQ(help_dialog()->number_2, 4);
}

TEST_F(HelpOpenerTest, GettingStartedsManualButtonOpensTheInstalledManualWithoutAnAddress)
{
    auto *start = open(new START_DIALOG);
    WM_BUTTON *manual = start->link_button(0);
    // Stops here if the manual's button is disabled, since the click below is meant for an enabled
    // one.
    ASSERT_TRUE(manual->is_enabled());
    EXPECT_FALSE(start->link_button(1)->is_enabled()) << "no address for the videos: nothing stands in";
    click(manual);
    ASSERT_NE(help_dialog(), nullptr);
    EXPECT_TRUE(help_dialog()->visible);
    EXPECT_EQ(help_dialog()->number_1, 0);
    close_help();
    // Closing the help must uncover the dialog it was opened from and not close that one too.
    EXPECT_EQ(top_dialog(), start);
}

TEST_F(HelpOpenerTest, AMessageBoxsHelpShowsTheDialogCentred)
{
    show_help_page(20000005);   // mb_quit
    HELP_DIALOG *dialog = help_dialog();
    ASSERT_NE(dialog, nullptr);
    // The number alone selects the page: 20000005 leads to the name "help_mb_quit.html", and the
    // last check wants that page on disk as well.
    EXPECT_STREQ(dialog->page_name.c_str(), "help_mb_quit.html");
    EXPECT_EQ(dialog->x, (1024 - dialog->width) / 2);
    EXPECT_TRUE(help_system()->help_folder.file_exists("help_mb_quit.html"));
}

TEST_F(HelpOpenerTest, AMessageBoxsHelpNameOpensItsPageInTheWebBrowser)
{
    // The FTP test's box carries the key "help_test_ftp_result".
    show_message_box_help("help_test_ftp_result");
    EXPECT_EQ(help_dialog(), nullptr);
    // The file takes the key without its leading "help_" and with ".html" added:
    // "help_test_ftp_result" gives "test_ftp_result.html".
    EXPECT_TRUE(help_system()->help_folder.file_exists("test_ftp_result.html"));
    // A box without a name builds nothing.
    help_system()->help_folder.delete_file("test_ftp_result.html");
    // The file was deleted just above, so finding it again would mean that the empty or the null
    // name had built a page.
    show_message_box_help("");
    show_message_box_help(nullptr);
    EXPECT_FALSE(help_system()->help_folder.file_exists("test_ftp_result.html"));
}
