// preferences_dialog_test.cpp - the preferences apply what the lists show,
// write "app.cfg" and "paths.cfg" as promised, and keep what they must.
#include "dialogs/game/preferences_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_config.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/paths_files.h"
#include "app/utility_settings.h"
#include "dialogs/game/select_file_dialog.h"
#include "platform/config_file.h"
#include "platform/input.h"
#include "support/game_dialog_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/message_box.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/text_edit.h"
#include "platform/debug_stream.h"
#include "utilities/program_log.h"

namespace {

// Holds the texts of the message boxes that would have been shown. The presenter set in SetUp has
// no captures, so it reaches the list through this function; the list lives as long as the program
// and is cleared for each test.
std::vector<std::string> &boxes()
{
    static std::vector<std::string> shown;
    return shown;
}

int opener_calls = 0;
// Stands in for the caller that opened the preferences. The dialog calls it when it is closed, so
// the counter shows whether and how often the opener was told.
int count_opener(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    ++opener_calls;
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// Runs the preferences dialog on a test screen with a configuration loaded from the test's home. A
// test changes lists with choose(), applies them with action_changes(), a tab switch or a button,
// and then compares app_state.config (memory) with reread() (the file), since several rules are
// about which of the two has changed.
class PreferencesDialogTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        // The base class goes first, as the skin, the settings folder and the dialogs below build
        // on what it sets up.
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1024, 768);
        // Utility settings remembered from an earlier test are dropped before the configuration is
        // loaded.
        forget_utility_settings();
        ASSERT_TRUE(app_state.config.load(app_settings_folder()));
        boxes().clear();
        opener_calls = 0;
        // Replaces the real boxes, so a test does not wait for a user and can read what would have
        // been said. A null text is stored as an empty string, since std::string cannot be built
        // from null.
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
            boxes().push_back(text ? text : "");
        });
    }
    void TearDown() override
    {
        // The widgets go first, while the skin and the images they draw with still exist; the skin
        // and the image cache are released at the very end.
        remove_all_children(root, true, false);
        set_message_box_presenter(nullptr);
        APP_FRAMEWORK::clear_bookmark_page_links();
        reset_app_state();
        forget_utility_settings();
        GAME_DIALOG_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }
    PREFERENCES_DIALOG *open()
    {
        auto *dialog = new PREFERENCES_DIALOG(count_opener, 0, 1, 2);
        add_dialog_to_screen(dialog, root, false);
        dialog->show(true);
        // The frame gives the dialog its first pass through the page manager, so its lists and
        // buttons are in place when the test gets it.
        manager->frame();
        return dialog;
    }
    // A key as the user presses it, then the frame that serves it.
    void press(int key_code)
    {
        key(key_code);
        manager->frame();
    }
    // Changes only what the list shows. Nothing is applied until action_changes() or a callback
    // follows, and the tests use that gap to tell a choice from an applied setting.
    static void choose(PREFERENCES_DIALOG *dialog, PREF_LIST which, intptr_t value)
    {
        ASSERT_NE(dialog->list(which), nullptr);
        // Selecting the value that is already selected may report no change, so it also counts as
        // success when the list now holds the wanted value.
        ASSERT_TRUE(dialog->list(which)->select_item_by_value(value, true)
                    || dialog->list(which)->get_selected_value() == value);
    }
    static std::string caption_of(const WM_LIST_BOX *box)
    {
        // Without a selected item the caption is empty, so a comparison fails cleanly and does not
        // read through null.
        const WM_BUTTON *item = box->get_popup()->get_item(box->get_selected_index());
        return item ? item->get_caption() : "";
    }
    // "app.cfg" as a fresh start reads it.
    static APP_CONFIG reread()
    {
        APP_CONFIG config;
        // The new object knows only what the file holds, so a value that exists just in
        // app_state.config does not show up here.
        EXPECT_TRUE(config.load(app_settings_folder()));
        return config;
    }
    // Collects the value behind each item in the order shown. Places without an item are left out,
    // so the result can be shorter than item_count().
    static std::vector<intptr_t> values_of(const WM_LIST_BOX *box)
    {
        std::vector<intptr_t> values;
        for (int i = 0; i < box->item_count(); ++i)
            if (const WM_BUTTON *item = box->get_popup()->get_item(i))
                values.push_back(item->extra);
        return values;
    }
};

TEST_F(PreferencesDialogTest, EveryChoiceWrittenIsReadBackAfterARestart)
{
    // No item stands for 50, so the list falls back to its first one, "Maximized", and the file
    // later holds 99 and neither 50 nor the old value.
    app_state.config.set_for_run(WINDOW_SIZE_SETTING, 50);
    PREFERENCES_DIALOG *dialog = open();
    // A size without an item shows the first one, and OK writes it.
    EXPECT_EQ(caption_of(dialog->list(PREF_LIST::WINDOW_SIZE)), "Maximized");
    choose(dialog, PREF_LIST::HEIGHT_UNIT, 3);
    choose(dialog, PREF_LIST::WEIGHT_UNIT, 0);
    choose(dialog, PREF_LIST::MENU_MODE, 2);
    choose(dialog, PREF_LIST::NEWS, 0);
    choose(dialog, PREF_LIST::USAGE, 1);
    choose(dialog, PREF_LIST::HELP, 1);
    choose(dialog, PREF_LIST::FACES, 1);
    // A list value need not be the stored number: 2 chosen here is expected as face_mode 3 in the
    // file, while 3 for the angle below stays 3.
    choose(dialog, PREF_LIST::FACE_MODE, 2);
    choose(dialog, PREF_LIST::FACE_ANGLE, 3);
    choose(dialog, PREF_LIST::FACE_ZOOM, 2);
    choose(dialog, PREF_LIST::PROFILE_ZOOM, 0);
    choose(dialog, PREF_LIST::SEARCH_MODE, 0);
    choose(dialog, PREF_LIST::TEAM_FILES, 2);
    choose(dialog, PREF_LIST::ONLINE, 0);
    choose(dialog, PREF_LIST::DELIMITER, 1);
    choose(dialog, PREF_LIST::TRACE, 1);
    choose(dialog, PREF_LIST::FTP_TRACE, 1);
    choose(dialog, PREF_LIST::SOUND, 0);
    choose(dialog, PREF_LIST::ICON_BAR, 2);
    ASSERT_TRUE(dialog->action_changes());
    // The streamed text is evaluated only when the check fails, that is when there is a first box
    // to read.
    EXPECT_TRUE(boxes().empty()) << boxes().front();

    const APP_CONFIG config = reread();
    // Besides the choices made above, the table holds values that were not chosen, such as the
    // windowed mode and the user-defined size, which equals the 1024 x 768 screen.
    const std::pair<const char *, int32_t> expected[] = {
        {"WINDOW_SIZE", 99}, {"HEIGHT_UNIT", 3}, {"WEIGHT_UNIT", 0}, {"MENU_MODE", 2},
        {"load_news_from_server", 0}, {"confirmed_usage_tracker", 1}, {"help_dialog_mode", 1},
        {"face_pictures_disabled", 1}, {"face_mode", 3}, {"face_angle", 3}, {"face_zoom", 2},
        {"profile_picture_zoom", 0}, {"picture_search_mode", 0},
        {"handle_team_files_after_import", 2}, {"online_mode", 0}, {"trace_mode", 1},
        {"ftp_trace_mode", 1}, {"news_system_error", 0}, {"FULL_SCREEN", 0},
        {"WINDOW_SIZE_UDF_WIDTH", 1024}, {"WINDOW_SIZE_UDF_HEIGHT", 768}};
    for (const auto &[key, value] : expected) {
        SCOPED_TRACE(key);
        EXPECT_EQ(config.get_int(key), value);
    }
    // The delimiter is chosen by number but stored as text: item 1 becomes ";".
    EXPECT_EQ(config.get_text("sqldump_csv_delimiter"), ";");
    EXPECT_TRUE(is_logging_on());
    // A trace stream may not exist at this point; if it does, it must have been switched on.
    EXPECT_TRUE(get_ftp_trace_stream() == nullptr || get_ftp_trace_stream()->is_on());
    // Sound and icon bar are kept in the local user's record, so they are checked there and not in
    // the table above.
    EXPECT_EQ(app_state.local_user.game_sound, 0);
    EXPECT_EQ(app_state.local_user.icon_bar_position, 2);
    // Choosing the trace turned logging on for the whole process, so it is turned off again for
    // the tests that follow.
    set_logging_switch(false);
}

TEST_F(PreferencesDialogTest, ATabSwitchAppliesEverythingAndCancelKeepsIt)
{
    PREFERENCES_DIALOG *dialog = open();
    choose(dialog, PREF_LIST::HEIGHT_UNIT, 1);
    // A tab switch arrives with the tab frame as source and the tab's number as value. It applies
    // the lists of the tab being left before the other grid is shown.
    PREFERENCES_DIALOG::handle_callback(dialog->tab_frame(), reinterpret_cast<intptr_t>(dialog),
                                        PREFERENCES_TAB_MISC);
    manager->frame();
    EXPECT_EQ(dialog->current_tab, PREFERENCES_TAB_MISC);
    EXPECT_TRUE(dialog->tab_grid(PREFERENCES_TAB_MISC)->visible);
    EXPECT_FALSE(dialog->tab_grid(PREFERENCES_TAB_INTERFACE)->visible);
    dialog->trigger_button(DIALOG_BUTTON_NEGATIVE);
    EXPECT_EQ(opener_calls, 1);
    // The height unit was written by the switch, so Cancel, which reached the opener just once,
    // does not take it back.
    EXPECT_EQ(reread().get_int("HEIGHT_UNIT"), 1);
}

TEST_F(PreferencesDialogTest, FullScreenDisablesTheWindowSizeUntilWindowedIsApplied)
{
    // Set before the dialog opens, because it reads the configuration while it is being set up.
    app_state.config.set_for_run(FULL_SCREEN_SETTING, 1);
    app_state.config.set_for_run(WINDOW_SIZE_SETTING, WINDOW_SIZE_USER_DEFINED);
    PREFERENCES_DIALOG *dialog = open();
    // Full screen outweighs the user-defined size: that setting alone would enable the button.
    EXPECT_FALSE(dialog->list(PREF_LIST::WINDOW_SIZE)->is_enabled());
    EXPECT_FALSE(dialog->window_size_button()->is_enabled());
    choose(dialog, PREF_LIST::DISPLAY_MODE, 0);
    EXPECT_FALSE(dialog->window_size_button()->is_enabled());   // not applied yet
    // The controls follow the applied configuration and not the list, so they come alive only
    // after this call and the frame after it.
    ASSERT_TRUE(dialog->action_changes());
    manager->frame();
    EXPECT_TRUE(dialog->list(PREF_LIST::WINDOW_SIZE)->is_enabled());
    EXPECT_TRUE(dialog->window_size_button()->is_enabled());
    EXPECT_STREQ(dialog->window_size_button()->get_caption(), "Change Window Size (1024x768)");
    EXPECT_EQ(reread().get_int("FULL_SCREEN"), 0);
}

TEST_F(PreferencesDialogTest, ACancelledHeightPromptKeepsTheNewWidthInMemoryOnly)
{
    PREFERENCES_DIALOG *dialog = open();
    const intptr_t self = reinterpret_cast<intptr_t>(dialog);
    choose(dialog, PREF_LIST::WINDOW_SIZE, WINDOW_SIZE_USER_DEFINED);
    // choose() sends no message, so the list's own action is sent by hand. Its number is
    // PREFERENCES_FIRST_LIST_ACTION plus the list's position in PREF_LIST.
    PREFERENCES_DIALOG::handle_callback(dialog->list(PREF_LIST::WINDOW_SIZE), self,
                                        PREFERENCES_FIRST_LIST_ACTION + int(PREF_LIST::WINDOW_SIZE));
    manager->frame();
    // Unlike the display mode, a choice in the size list takes effect on the button as soon as its
    // action has been handled.
    ASSERT_TRUE(dialog->window_size_button()->is_enabled());
    PREFERENCES_DIALOG::handle_callback(dialog, self, PREFERENCES_CHANGE_WINDOW_SIZE);
    manager->frame();
    // The cast gives null for any other kind of dialog, so the check below also proves that it is
    // the text prompt that opened.
    auto *width = dynamic_cast<ENTER_TEXT_DIALOG *>(dialog->open_sub_dialog());
    ASSERT_NE(width, nullptr);
    EXPECT_STREQ(width->get_title(), "User defined window width (min. 1000)") << width->get_title();
    // 1500 is above the minimum of 1000, so Return accepts it and leads on to the second prompt,
    // the one for the height.
    width->set_text("1500");
    press(VK_RETURN);
    manager->frame();
    auto *height = dynamic_cast<ENTER_TEXT_DIALOG *>(dialog->open_sub_dialog());
    ASSERT_NE(height, nullptr);
    EXPECT_STREQ(height->get_title(), "User defined window height (min. 680)");
    press(VK_ESCAPE);
    // The width was stored when its own prompt was accepted. Leaving the height prompt does not
    // undo it, but nothing is written either, so the file still says 1024.
    EXPECT_EQ(app_state.config.get_int(WINDOW_WIDTH_SETTING), 1500);
    EXPECT_EQ(reread().get_int(WINDOW_WIDTH_SETTING), 1024);
    // Out of range or no number leaves the size.
    PREFERENCES_DIALOG::handle_callback(dialog, self, PREFERENCES_CHANGE_WINDOW_SIZE);
    manager->frame();
    width = dynamic_cast<ENTER_TEXT_DIALOG *>(dialog->open_sub_dialog());
    ASSERT_NE(width, nullptr);
    // One below the minimum: the prompt's answer is dropped and the width stays at 1500.
    width->set_text("999");
    press(VK_RETURN);
    EXPECT_EQ(app_state.config.get_int(WINDOW_WIDTH_SETTING), 1500);
    // Applying writes the whole configuration from memory, which is how the width from the
    // abandoned round reaches the file after all.
    ASSERT_TRUE(dialog->action_changes());
    const APP_CONFIG config = reread();
    EXPECT_EQ(config.get_int(WINDOW_WIDTH_SETTING), 1500);
    EXPECT_EQ(config.get_int(WINDOW_SIZE_SETTING), WINDOW_SIZE_USER_DEFINED);
}

// Three different pages are set up: page 3 is both the first page and the default, page 4 was
// visited recently, and page 5 is a bookmark. The item values show which of them the list offers.
TEST_F(PreferencesDialogTest, TheStartingPageListOffersTheDefaultOnlyWhenItDiffers)
{
    PAGE_LINK first, other, bookmark;
    first.page_id = 3;
    first.title.set("League Home");
    other.page_id = 4;
    other.title.set("Standings");
    bookmark.page_id = 5;
    bookmark.title.set("Leaders");
    APP_FRAMEWORK::add_recent_page_link(other);   // the first page shown
    app_state.first_page_link = std::make_unique<PAGE_LINK>(first);
    APP_FRAMEWORK::set_default_page_link(first);
    APP_FRAMEWORK::add_bookmark_page_link(bookmark);
    PREFERENCES_DIALOG *dialog = open();
    // While the default equals the first page, -1 is selected and no separate item for the default
    // appears.
    EXPECT_EQ(values_of(dialog->list(PREF_LIST::START_PAGE)), (std::vector<intptr_t>{-1, 0, 1}));
    EXPECT_EQ(dialog->list(PREF_LIST::START_PAGE)->get_selected_value(), -1);

    APP_FRAMEWORK::set_default_page_link(other);
    dialog->setup();
    // With page 4 as the default, -2 appears and is selected, and the item with value 0 is gone,
    // so the same page is not offered twice.
    EXPECT_EQ(values_of(dialog->list(PREF_LIST::START_PAGE)), (std::vector<intptr_t>{-1, -2, 1}));
    EXPECT_EQ(dialog->list(PREF_LIST::START_PAGE)->get_selected_value(), -2);
    ASSERT_TRUE(dialog->action_changes());   // -2 keeps the default
    PAGE_LINK kept;
    ASSERT_TRUE(APP_FRAMEWORK::get_default_page_link(&kept));
    EXPECT_EQ(kept.page_id, 4);
    dialog->setup();
    // Value 1 is the bookmark, so applying makes page 5 the new default.
    choose(dialog, PREF_LIST::START_PAGE, 1);
    ASSERT_TRUE(dialog->action_changes());
    ASSERT_TRUE(APP_FRAMEWORK::get_default_page_link(&kept));
    EXPECT_EQ(kept.page_id, 5);
}

TEST_F(PreferencesDialogTest, TheSkinListOffersTheInstalledSkinsAndAnotherIsLoaded)
{
    namespace fs = std::filesystem;
    PREFERENCES_DIALOG *dialog = open();
    const WM_LIST_BOX *skins = dialog->list(PREF_LIST::SKIN);
    ASSERT_EQ(skins->item_count(), 1);
    EXPECT_EQ(caption_of(skins), "default");
    // Applying with the current skin selected still succeeds and writes its name.
    ASSERT_TRUE(dialog->action_changes());   // the skin in use: nothing to load
    EXPECT_EQ(reread().get_text("CURRENT_SKIN"), "default");

    const std::string installed = home.path() + "/installed/skins";
    // A second skin is made by copying the installed one, so the list has something else to offer.
    fs::copy(installed + "/default", installed + "/plain", fs::copy_options::recursive);
    // The copy has no skin.bin, so the skin has to load from the files that remain.
    fs::remove(installed + "/plain/skin.bin");
    // The installed skins are read again in setup(), so a folder added while the dialog is open
    // shows up only after this call.
    dialog->setup();
    ASSERT_EQ(skins = dialog->list(PREF_LIST::SKIN), dialog->list(PREF_LIST::SKIN));
    ASSERT_EQ(dialog->list(PREF_LIST::SKIN)->item_count(), 2);
    choose(dialog, PREF_LIST::SKIN, 1);
    ASSERT_TRUE(dialog->action_changes());
    EXPECT_EQ(reread().get_text("CURRENT_SKIN"), "plain");
    // The name has to change in memory as well as in the file, since the running program goes on
    // with the new skin.
    EXPECT_EQ(app_state.config.get_text("CURRENT_SKIN"), "plain");
}

TEST_F(PreferencesDialogTest, AnEmptySkinListLeavesTheSkin)
{
    // Removed before the dialog opens, so the list is empty from the start and has no selected
    // item when the changes are applied.
    std::filesystem::remove_all(home.path() + "/installed/skins");
    PREFERENCES_DIALOG *dialog = open();
    EXPECT_EQ(dialog->list(PREF_LIST::SKIN)->item_count(), 0);
    ASSERT_TRUE(dialog->action_changes());
    EXPECT_EQ(reread().get_text("CURRENT_SKIN"), "default");
}

TEST_F(PreferencesDialogTest, SelectWritesPathsCfgAtOnceAndCancelKeepsIt)
{
    PREFERENCES_DIALOG *dialog = open();
    // Nothing has been written to the paths file yet, so the dialog starts with an empty path.
    EXPECT_EQ(dialog->initial_data_path(), "");
    PREFERENCES_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog),
                                        PREFERENCES_SELECT_FOLDER);
    manager->frame();
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(dialog->open_sub_dialog());
    ASSERT_NE(chooser, nullptr);
    const std::string chosen = home.path() + "/data";
    // The folder is set directly on the chooser in place of walking through its list; the positive
    // button then takes whatever folder is current.
    ASSERT_TRUE(chooser->current_folder.set_from_existing_path(chosen.c_str()));
    chooser->trigger_button(DIALOG_BUTTON_POSITIVE);
    manager->frame();
    // Written as soon as the chooser is accepted, without OK in the preferences, and under both
    // keys.
    EXPECT_EQ(read_paths_setting(PATHS_FILE_NAME, PATH_USER_DATA_KEY), chooser == nullptr ? "" : chosen);
    EXPECT_EQ(read_paths_setting(PATHS_FILE_NAME, PATH_CUST_DATA_KEY), chosen);
    EXPECT_STREQ(dialog->path_field()->get_text(), chosen.c_str());
    dialog->trigger_button(DIALOG_BUTTON_NEGATIVE);
    // Cancel closes the preferences but does not restore the earlier path.
    EXPECT_EQ(read_paths_setting(PATHS_FILE_NAME, PATH_USER_DATA_KEY), chosen);
}

TEST_F(PreferencesDialogTest, TheDataPathIsWrittenOnlyWhenItChangedAndReachesAFolder)
{
    PREFERENCES_DIALOG *dialog = open();
    // The field still equals the path the dialog started with, so nothing is written.
    EXPECT_EQ(dialog->apply_data_paths(), DATA_PATH_UNCHANGED);
    dialog->path_field()->set_text((home.path() + "/no such folder").c_str());
    EXPECT_EQ(dialog->apply_data_paths(), DATA_PATH_INVALID);
    // A path that reaches no folder is reported and the stored setting stays empty.
    EXPECT_EQ(read_paths_setting(PATHS_FILE_NAME, PATH_USER_DATA_KEY), "");
    dialog->path_field()->set_text(home.path().c_str());
    EXPECT_EQ(dialog->apply_data_paths(), DATA_PATH_WRITTEN);
    EXPECT_EQ(read_paths_setting(PATHS_FILE_NAME, PATH_USER_DATA_KEY), home.path());
    // The next start takes the new folder as its user data.
    ASSERT_TRUE(apply_user_data_path());
    FOLDER saved_games;
    ASSERT_TRUE(saved_games.set_path("$SAVEDGAMES"));
    // The symbolic folder now resolves below the new user data folder, which shows that the
    // setting is used and not merely stored.
    EXPECT_EQ(std::string(saved_games.path()), home.path() + "/saved_games");
}

TEST_F(PreferencesDialogTest, ConfigFolderButtonsCloseThroughCancelWithoutApplying)
{
    PREFERENCES_DIALOG *dialog = open();
    // Chosen but not applied: the file must still hold 0 for the height unit at the end.
    choose(dialog, PREF_LIST::HEIGHT_UNIT, 1);
    const intptr_t self = reinterpret_cast<intptr_t>(dialog);
    PREFERENCES_DIALOG::handle_callback(dialog, self, PREFERENCES_OPEN_APP_CFG);
    EXPECT_EQ(PREFERENCES_DIALOG::handle_callback(dialog, self, PREFERENCES_APP_CFG_OK),
              PMC_REMOVE_FROM_DIALOG_STACK);
    // The callback only leaves a request; monitor() finds it on its next call, closes the dialog
    // and tells the opener.
    EXPECT_TRUE(dialog->open_app_cfg_folder_requested);
    EXPECT_EQ(dialog->monitor(), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(opener_calls, 1);
    EXPECT_EQ(reread().get_int("HEIGHT_UNIT"), 0);
}

TEST_F(PreferencesDialogTest, AMissingLogFileIsToldInABox)
{
    PREFERENCES_DIALOG *dialog = open();
    PREFERENCES_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog),
                                        PREFERENCES_OPEN_FTP_TRACE);
    // The notice opens as a sub-dialog of the preferences and does not go through the presenter,
    // so it is looked for here and not in boxes().
    auto *box = dialog->open_sub_dialog();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Attention");
}

TEST_F(PreferencesDialogTest, TheOpenerAppliesOnOkAndOpensTheRestoreDialogAfterCancel)
{
    // Uses the program's own opener in place of count_opener, so the return codes checked below
    // come from the real handling of OK and Cancel.
    PREFERENCES_DIALOG *dialog = open_preferences_dialog(root);
    manager->frame();
    choose(dialog, PREF_LIST::WEIGHT_UNIT, 1);
    // An unchanged data path: every dialog goes and every page is rebuilt.
    EXPECT_EQ(dialog->trigger_button(DIALOG_BUTTON_POSITIVE), PMC_REBUILD_ALL_DELETE_DIALOGS);
    EXPECT_EQ(reread().get_int("WEIGHT_UNIT"), 1);

    // Set by hand, as if a restore had been asked for. monitor() clears the flag, which keeps the
    // request from being served twice, and the restore dialog is then on top of the stack.
    dialog->restore_requested = true;
    EXPECT_EQ(dialog->monitor(), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_FALSE(dialog->restore_requested);
    auto *restore = dynamic_cast<DIALOG_BASE *>(wm_toolkit.dialog_stack.back());
    ASSERT_NE(restore, nullptr);
    EXPECT_STREQ(restore->get_title(), "Restore Game from Backup");

    // A changed path is told in a box whose OK closes every dialog; an
    // invalid one in a box whose OK closes only itself, the preferences
    // staying open for the correction.
    const struct {
        std::string path;
        const char *text;
        int ok_code;
    } boxes[] = {{home.path(), USER_DATA_PATH_CHANGED_TEXT, PMC_DELETE_DIALOGS},
                 {home.path() + "/no/such/folder", USER_DATA_PATH_INVALID_TEXT, PMC_REMOVE_FROM_DIALOG_STACK}};
    // The codes returned so far were only read and not carried out, so the same dialog is still
    // there and can be used for both rounds. The local table hides the function boxes() in this
    // test.
    for (const auto &c : boxes) {
        SCOPED_TRACE(c.path);
        dialog->path_field()->set_text(c.path.c_str());
        // The preferences report that nothing is to be done, because the box just opened decides
        // with its own OK how things go on.
        EXPECT_EQ(dialog->trigger_button(DIALOG_BUTTON_POSITIVE), PMC_NOTHING);
        auto *box = dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back());
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->get_title(), "User data path");
        EXPECT_STREQ(box->message_label()->get_text(), c.text);
        EXPECT_EQ(box->trigger_button(DIALOG_BUTTON_POSITIVE), c.ok_code);
    }
}

} // namespace
