// entry_page_test.cpp - the start screen's start-up work comes one item a
// frame in its fixed order, each once; its layout follows the area's size;
// its commands answer with the codes and boxes the player sees.
#include "pages/start/entry_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "dialogs/online/addons_dialog.h"
#include "model/world/database.h"
#include "pages/start/news_dialog.h"
#include "ui/toolkit/check_box.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/message_box.h"
#include "ui/game/page_base.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"

namespace {

// Written by the open_help_page hook that SetUp installs and read by the F1 test. The value 0
// stands for "no topic opened", so a test puts it back to 0 before it checks a second opening.
int32_t entry_help_topic = 0;

class EntryPageTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        UI_GAME_HOOKS hooks;
        // Of the hook's arguments just the topic is kept. The variable is at file scope, so the
        // lambda needs no capture.
        hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t, int32_t topic, int32_t, int32_t, const char *,
                                  uint8_t) { entry_help_topic = topic; };
        install_ui_game_hooks(hooks);
        entry_help_topic = 0;
    }
    void TearDown() override
    {
        // The dialogs go first, while the hooks and the app state they may use are still in place.
        close_boxes();
        install_ui_game_hooks(UI_GAME_HOOKS());
        // quit_request and last_key are globals that outlive the fixture. A FORCED request left
        // here would make the first frame of the next page answer PMC_END_PROGRAM, and a left-over
        // F1 would open the help there. The request is assigned directly because
        // set_request_quit(false) does not take back a forced one.
        quit_request = QUIT_REQUEST::NONE;
        last_key = -1;
        reset_app_state();
        WIDGET_TEST::TearDown();
    }
    static MESSAGE_BOX *top_box()
    {
        // The result is nullptr both for an empty stack and when the top dialog is of another
        // type, so callers check it with ASSERT_NE before they use it.
        return wm_toolkit.dialog_stack.empty() ? nullptr
                                               : dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back());
    }
    static void close_boxes()
    {
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
    }
    // The title of the box or dialog the frame opened ("" for none) and a
    // box's text, the dialog closed.
    std::string frame_title(ENTRY_PAGE &page)
    {
        // A modal box is already off the dialog stack when monitor() returns. The headless
        // platform keeps a list of the boxes it was asked for, so a longer list after the frame
        // tells that one was shown.
        const size_t boxes_before = headless->message_boxes().size();
        EXPECT_EQ(page.monitor(), PMC_NOTHING);
        // A modal box has come and gone within the frame.
        if (headless->message_boxes().size() > boxes_before) {
            const MESSAGE_BOX_REQUEST &box = headless->message_boxes().back();
            return box.title_utf8 + " | " + box.text_utf8;
        }
        auto *dialog = wm_toolkit.dialog_stack.empty() ? nullptr
                                                       : dynamic_cast<DIALOG_BASE *>(wm_toolkit.dialog_stack.back());
        // The title and the text are copied into a std::string before close_boxes(), since the
        // dialog they come from may not outlive that call.
        std::string title = dialog ? dialog->get_title() : "";
        // Just message boxes add " | " and their text. Other dialogs, such as the news, give the
        // bare title, which is why "Opening Day" stands alone in the expected frames.
        if (MESSAGE_BOX *box = top_box())
            title += std::string(" | ") + box->message_label()->get_text();
        close_boxes();
        return title;
    }
    TEST_HOME test_home;   // the first frame checks that the data folder takes a file
};

TEST_F(EntryPageTest, StartUpWorkComesOneItemAFrameInOrderAndOnce)
{
    // One run of the start-up work: the state set before the page is made, and in "frames" what
    // each call of monitor() must show, one entry a frame. The closing "" proves that the last
    // item is not repeated.
    struct CASE {
        const char *name;
        int32_t patch_count;
        const char *patch_text;
        std::vector<std::string> frames;
        bool with_news_and_debug_dialog = false;
    };
    // The toolkit's modal box that closes by itself.
    set_msgbox_presenter(present_game_msgbox);
    const std::string slow = "Your game will be slow! (closes after 5 sec.) | Trace mode is enabled\n";
    const std::string usage = "Would you like to help?";
    // The count chooses the box: 2 or 3 is the number of patched files, -1 an error with
    // patch_text below the fixed sentence, and -2 with a text a plain warning. With -2 and no text
    // there is no box, so the usage question moves up to the third frame.
    const CASE cases[] = {
        {"the debug dialog, a patch and the news", 2, "",
         {"", slow, "Debug Streams",
          "Patch installed | KVRN Baseball has extracted and applied updates to 2 files. Patching was successful!",
          "Opening Day", usage, ""},
         true},
        {"patch error with its text", -1, "disk full",
         {"", slow, "Install update | An error occurred during the patching process.\ndisk full", usage, ""}},
        {"a warning only", -2, "old file kept", {"", slow, "Warning | old file kept", usage, ""}},
        {"three files patched", 3, "",
         {"", slow, "Patch installed | KVRN Baseball has extracted and applied updates to 3 files. Patching was "
                    "successful!",
          usage, ""}},
        {"nothing to report", -2, "", {"", slow, usage, ""}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends with the usage question marked as asked. Without a fresh state the next
        // case would miss that frame and the order would no longer match.
        reset_app_state();
        app_state.config.set_for_run("trace_mode", 1);
        app_state.patch_count = c.patch_count;
        app_state.patch_text = c.patch_text;
        app_state.continue_current_league = true;   // no league: falls through
        // The state has to be complete before the page is made, because the constructor already
        // decides whether news is pending.
        if (c.with_news_and_debug_dialog) {
            app_state.show_debug_dialog = true;
            app_state.news = {4, "Opening Day", "The new season starts on Monday."};
        }
        ENTRY_PAGE page(manager);
        std::vector<std::string> seen;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            std::string title = frame_title(page);
            // rfind with position 0 looks at the very start of the string, so this is a test for a
            // prefix. The text after the title is dropped before the comparison.
            if (title.rfind(usage, 0) == 0)
                title = usage;   // only its title: the text is long
            seen.push_back(title);
        }
        EXPECT_EQ(seen, c.frames);
        // The value -2 is the resting state, the same one the case "nothing to report" starts
        // from, so a page made later has no patch to report.
        EXPECT_EQ(app_state.patch_count, -2);
        EXPECT_TRUE(app_state.patch_text.empty());
        EXPECT_FALSE(app_state.continue_current_league);
        EXPECT_TRUE(app_state.config.is_on("asked_for_usage_tracking_confirmation"));
        EXPECT_FALSE(app_state.show_debug_dialog);
    }
    set_msgbox_presenter(nullptr);
}

TEST_F(EntryPageTest, TheNewsShowsOnlyWithATitleAndATextAndItsBoxStopsItForGood)
{
    // With the usage question marked as asked, it cannot take the frame in which a test expects
    // its own dialog or none.
    app_state.config.set_for_run("asked_for_usage_tracking_confirmation", 1);
    // Each record lacks one of the three parts: the id is 0, the title is empty or the text is
    // empty. Any one of these is enough to keep the constructor from setting news_pending.
    for (const APP_STATE::NEWS_RECORD &record :
         {APP_STATE::NEWS_RECORD{0, "Title", "Text"}, {3, "", "Text"}, {3, "Title", ""}}) {
        SCOPED_TRACE(record.id);
        app_state.news = record;
        ENTRY_PAGE page(manager);
        EXPECT_FALSE(page.news_pending);
    }
    for (const bool stop_it : {false, true}) {
        SCOPED_TRACE(stop_it);
        app_state.config.set_for_run("last_news_id", 0);
        app_state.news = {9, "Opening Day", "The new season starts on Monday."};
        ENTRY_PAGE page(manager);
        EXPECT_EQ(frame_title(page), "");
        // The second frame opens the news, as no slow-game warning or patch comes before it here.
        // monitor() is called directly because frame_title() would close the dialog whose check
        // box is needed next.
        EXPECT_EQ(page.monitor(), PMC_NOTHING);
        auto *dialog = dynamic_cast<NEWS_DIALOG *>(wm_toolkit.dialog_stack.back());
        ASSERT_NE(dialog, nullptr);
        dialog->hide_box->set_checked(stop_it);
        EXPECT_EQ(page.handle(nullptr, EC_NEWS_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
        // The id is stored just when the box is checked: last_news_id becomes 9 then and stays 0
        // otherwise. News must have a higher id than the stored one to be loaded, so 9 itself will
        // not come back.
        EXPECT_EQ(app_state.config.get_int("last_news_id"), stop_it ? 9 : 0);
        EXPECT_EQ(app_state.news.id, 0) << "the record is cleared either way";
        close_boxes();
        EXPECT_EQ(frame_title(page), "") << "shown once";
    }
}

TEST_F(EntryPageTest, TheUsageQuestionIsAskedOnlyUntilAnsweredOnceAndTheAnswerIsKept)
{
    app_state.config.set_for_run("asked_for_usage_tracking_confirmation", 1);
    ENTRY_PAGE asked(manager);
    EXPECT_EQ(frame_title(asked), "");
    EXPECT_EQ(frame_title(asked), "") << "no question a second time";
    // Both answers go to the same page, so the second pass also proves that a later "no" replaces
    // an earlier "yes". The answer has to reach both app_state.usage_tracking and the config
    // value.
    for (const auto &[command, tracking] : {std::pair{EC_HELP_YES, 1}, std::pair{EC_HELP_NO, 0}}) {
        EXPECT_EQ(asked.handle(nullptr, command, 0), PMC_REMOVE_FROM_DIALOG_STACK);
        EXPECT_EQ(app_state.usage_tracking, tracking == 1);
        EXPECT_EQ(app_state.config.get_int("confirmed_usage_tracker"), tracking);
    }
}

TEST_F(EntryPageTest, ALeagueNamedOnTheCommandLineMustBeThePlainNameOfTheCurrentLeague)
{
    app_state.config.set_for_run("asked_for_usage_tracking_confirmation", 1);
    DATABASE league("Pennant Race.lg");
    app_state.database = &league;
    // The first name ends in the current league's name but has a folder part; the second is a
    // plain name of another league. Neither may enter the league.
    for (const char *name : {"../Pennant Race.lg", "Other.lg"}) {
        SCOPED_TRACE(name);
        app_state.league_to_open = name;
        ENTRY_PAGE page(manager);
        EXPECT_TRUE(app_state.league_to_open.empty()) << "the page took it";
        EXPECT_EQ(page.league_to_open, name);
        // The first frame does nothing visible. The name is used up in the second, after which the
        // page's own copy is empty and the request cannot be tried again.
        EXPECT_EQ(frame_title(page), "");
        EXPECT_EQ(page.monitor(), PMC_NOTHING) << "not the current league: nothing entered";
        EXPECT_TRUE(page.league_to_open.empty());
        // The database starts without a world, so a null pointer here shows that no league was
        // loaded.
        EXPECT_EQ(league.world, nullptr);
        close_boxes();
    }
    // The database is a local of this test and is gone before TearDown runs, so the global pointer
    // to it is cleared here.
    app_state.database = nullptr;
}

TEST_F(EntryPageTest, QuitAsksFirstAndYesEndsTheProgramWhileAForcedQuitEndsAtOnce)
{
    app_state.config.set_for_run("asked_for_usage_tracking_confirmation", 1);
    ENTRY_PAGE page(manager);
    EXPECT_EQ(frame_title(page), "");
    // EC_EXIT does not end the program itself. It answers PMC_NOTHING, and the question is on the
    // stack after the following frame; the code that ends the program comes with EC_QUIT_YES.
    EXPECT_EQ(page.handle(nullptr, EC_EXIT, 0), PMC_NOTHING);
    EXPECT_EQ(page.monitor(), PMC_NOTHING);
    MESSAGE_BOX *box = top_box();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Quit Program");
    EXPECT_EQ(std::string(box->message_label()->get_text()), "Are you sure you want to quit the program?");
    EXPECT_EQ(page.handle(nullptr, EC_QUIT_NO, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(page.handle(nullptr, EC_QUIT_YES, 0), PMC_END_PROGRAM);
    close_boxes();
    // The application's request asks the same question; dropped, it asks none.
    APP_FRAMEWORK::set_request_quit(true);
    EXPECT_EQ(frame_title(page), "Quit Program | Are you sure you want to quit the program?");
    // The request is set and withdrawn before a frame has run, so the page never sees it and no
    // box opens.
    APP_FRAMEWORK::set_request_quit(true);
    APP_FRAMEWORK::set_request_quit(false);
    EXPECT_EQ(frame_title(page), "");
    quit_request = QUIT_REQUEST::FORCED;
    APP_FRAMEWORK::set_request_quit(false);   // a forced quit stands
    // The forced quit is answered by the frame itself, without the question and without a command
    // from the player.
    EXPECT_EQ(page.monitor(), PMC_END_PROGRAM);
}

TEST_F(EntryPageTest, F1OpensTheStartScreenTopicOnlyWithoutADialog)
{
    app_state.config.set_for_run("asked_for_usage_tracking_confirmation", 1);
    ENTRY_PAGE page(manager);
    EXPECT_EQ(frame_title(page), "");
    page.handle(nullptr, EC_CONTINUE, 0);   // no league: its error box stays up
    ASSERT_NE(top_box(), nullptr);
    EXPECT_STREQ(top_box()->get_title(), "Error!");
    last_key = VK_F1;
    page.monitor();
    EXPECT_EQ(entry_help_topic, 0) << "a dialog is open";
    close_boxes();
    // The key is not set again. The frame with the open dialog left F1 in last_key, so this frame
    // finds it, opens the topic and sets last_key to -1.
    page.monitor();
    EXPECT_EQ(entry_help_topic, START_SCREEN_HELP_TOPIC);
    EXPECT_EQ(last_key, -1);
    entry_help_topic = 0;
    EXPECT_EQ(page.handle(nullptr, 20000028, 0), PMC_NOTHING);
    // The third argument of handle() is passed on as the help topic, so a link with 77 opens topic
    // 77.
    EXPECT_EQ(page.handle(nullptr, EC_HELP_LINK, 77), PMC_NOTHING);
    EXPECT_EQ(entry_help_topic, 77);
}

TEST_F(EntryPageTest, AddOnsCentralOpensWithoutALeague)
{
    TEST_HOME home;   // the add-on lists live in the user's folders
    app_state.config.set_for_run("asked_for_usage_tracking_confirmation", 1);
    ENTRY_PAGE page(manager);
    EXPECT_EQ(page.handle(nullptr, EC_ADDONS, 0), PMC_NOTHING);
    ADDONS_DIALOG *addons = nullptr;
    // The whole stack is searched because another dialog may lie above the add-ons dialog.
    for (WM_SCREEN_OBJECT *object : wm_toolkit.dialog_stack)
        if (auto *dialog = dynamic_cast<ADDONS_DIALOG *>(object))
            addons = dialog;
    ASSERT_NE(addons, nullptr);
    EXPECT_TRUE(addons->visible);
    remove_dialog_from_screen(nullptr, addons, true);
    close_boxes();
}

TEST_F(EntryPageTest, TheLayoutFollowsTheAreaAndTheContinueTooltipNamesTheLeague)
{
    DATABASE league("Pennant Race.lg");
    app_state.database = &league;
    ENTRY_PAGE page(manager);
    // The other tests drive the page without building its controls. The positions checked below
    // exist once create() has run.
    page.create(manager);
    const int W = page.area_width(), H = page.area_height();
    // The panel is centred in the area and then moved 10 to the right and 30 up. In an area 1024
    // high, a panel of 480 would get y = (1024 - 480) / 2 - 30 = 242. The button is placed from
    // the panel's corner and so moves with it.
    EXPECT_EQ(page.panel->x, (W - ENTRY_PANEL_WIDTH) / 2 + 10);
    EXPECT_EQ(page.panel->y, (H - ENTRY_PANEL_HEIGHT) / 2 - 30);
    EXPECT_EQ(page.panel->height, ENTRY_PANEL_HEIGHT);
    EXPECT_EQ(page.continue_button->x, page.panel->x + 22);
    EXPECT_EQ(page.continue_button->y, page.panel->y + 116);
    // The league's file name is shown without its ".lg" ending.
    EXPECT_EQ(std::string(page.continue_button->get_tooltip()->get_text()), "Continue Pennant Race");
    // The version text hangs on the bottom edge of the area, not on the panel.
    EXPECT_EQ(page.version_text->y, H - 16);
    app_state.database = nullptr;
    // The tree is emptied while the page, a local of this test, still exists.
    remove_all_children(root, true, false);
}

} // namespace
