// help_dialog_test.cpp - the help dialog with a scripted help system: its
// size, the page or index it asks for, the open flag and its keys, and
// what happens without a help system.
#include "dialogs/game/help_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/folder.h"
#include "support/dialog_league_fixture.h"

namespace {

// What the scripted hooks saw, in call order. A page request leaves its link; an index request
// leaves its two numbers and its link joined by spaces. The folder is handed to the dialog as the
// help output folder.
struct HELP_CALLS {
    std::vector<std::string> pages;
    std::vector<std::string> indexes;
    int opened = 0;
    FOLDER folder;
};

// The hooks are lambdas without captures, so they reach the record through this function and not
// through the fixture. The record outlives a test, which is why SetUp() has to empty it.
HELP_CALLS &calls()
{
    static HELP_CALLS record;
    return record;
}

class HelpDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        // Emptied before the folder gets its path: the assignment replaces the folder too, so the
        // other order would lose the path.
        calls() = HELP_CALLS();
        ASSERT_TRUE(calls().folder.set_path("$MYUSERDATA", true));
        install_help(true);
    }
    // Builds a whole new hook set on each call, so a test can call it again to take the help
    // system away. With false the three help hooks keep their defaults, while requests to open
    // help are still counted.
    static void install_help(bool present)
    {
        UI_GAME_HOOKS hooks;
        hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t, int32_t, int32_t, int32_t, const char *,
                                  uint8_t) { ++calls().opened; };
        if (present) {
            hooks.has_help_system = [] { return true; };
            hooks.help_output_folder = []() -> const FOLDER * { return &calls().folder; };
            hooks.make_help_page = [](const char *link) {
                calls().pages.push_back(link);
                return std::string("help_page_1.html");
            };
            hooks.make_help_index = [](int32_t first, int32_t second, const char *link) {
                calls().indexes.push_back(std::to_string(first) + " " + std::to_string(second) + " " + link);
                return std::string("help_index.html");
            };
        }
        install_ui_game_hooks(hooks);
    }
    void close(DIALOG_BASE *dialog)
    {
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames();
    }
};

} // namespace

TEST_F(HelpDialogTest, HeightFollowsTheScreen)
{
    // Above 700 the expected height is the screen's less 20: 768 gives 748 and 701 gives 681. From
    // 700 down it stays at 700.
    EXPECT_EQ(HELP_DIALOG::height_for_screen(768), 748);
    EXPECT_EQ(HELP_DIALOG::height_for_screen(701), 681);
    EXPECT_EQ(HELP_DIALOG::height_for_screen(700), 700);
    EXPECT_EQ(HELP_DIALOG::height_for_screen(600), 700);
    auto *dialog = open(new HELP_DIALOG("edit_recap_dialog"));
    EXPECT_EQ(dialog->height, 748);
    EXPECT_EQ(dialog->width, HELP_DIALOG_WIDTH);
    close(dialog);
}

TEST_F(HelpDialogTest, AsksForThePageOrTheIndexAndKeepsTheOpenFlagWhileOpen)
{
    EXPECT_FALSE(is_help_dialog_open());
    auto *dialog = open(new HELP_DIALOG("edit_recap_dialog"));
    EXPECT_TRUE(is_help_dialog_open());
    ASSERT_EQ(calls().pages.size(), 1u);
    EXPECT_EQ(calls().pages[0], "edit_recap_dialog");
    EXPECT_STREQ(dialog->page_name.c_str(), "help_page_1.html");
    EXPECT_NE(dialog->browser_control(), nullptr);
    EXPECT_EQ(dialog->dialog_id, HELP_DIALOG_ID);
    // F1 inside asks for no more help.
    press_key(VK_F1);
    // The count rises only in the open_help_page hook, so zero means the key never got as far as
    // asking for another page.
    EXPECT_EQ(calls().opened, 0);
    EXPECT_EQ(top_dialog(), dialog);
    // Called directly, so only the answer is checked here; the dialog is still on the screen until
    // close() takes it off.
    EXPECT_EQ(HELP_DIALOG::button_callback(dialog, HELP_DIALOG_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    close(dialog);
    EXPECT_FALSE(is_help_dialog_open());

    // Negative numbers are stored as 0 and the 2 is kept. The link is then made of topic, first
    // and second number, "help_0_2_0.html", and the hook writes the two numbers before it.
    auto *index = open(new HELP_DIALOG(-3, 2, -1));
    EXPECT_EQ(index->topic_id, 0);
    EXPECT_EQ(index->number_1, 2);
    EXPECT_EQ(index->number_2, 0);
    ASSERT_EQ(calls().indexes.size(), 1u);
    EXPECT_EQ(calls().indexes[0], "2 0 help_0_2_0.html");
    EXPECT_STREQ(index->page_name.c_str(), "help_index.html");
    close(index);
}

TEST_F(HelpDialogTest, WithoutAHelpSystemTheBoxShowsAndTheFlagStaysClear)
{
    install_help(false);
    auto *dialog = open(new HELP_DIALOG("edit_recap_dialog"));
    EXPECT_FALSE(is_help_dialog_open());
    EXPECT_EQ(dialog->frame_control(), nullptr);
    // Must stop the test when no box was recorded, because back() on an empty vector is undefined.
    ASSERT_FALSE(dialog_league_record().boxes.empty());
    EXPECT_EQ(dialog_league_record().boxes.back(), "HELP_DIALOG::HELP_DIALOG - unable to setup");
    close(dialog);
}
