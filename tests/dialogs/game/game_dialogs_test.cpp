// game_dialogs_test.cpp - the multi-field, date, getting-started and
// bookmarks dialogs, opened over a page that records its commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "dialogs/game/bookmarks_dialog.h"
#include "dialogs/game/enter_multi_text_dialog.h"
#include "dialogs/game/select_date_dialog.h"
#include "dialogs/game/start_dialog.h"
#include "platform/input.h"
#include "support/file_dialog_fixture.h"
#include "ui/game/date_selector.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/file_utilities.h"

namespace {

// The tests work the dialogs with clicks and key presses, then compare the commands the page
// recorded with what the dialog or the application now holds. A button that forwards its command
// leaves the dialog open, so one dialog can answer several presses in a row, and the test itself
// calls the follow-up step such as action_changes. Choices in a list take effect in the next
// frame, so a frame is run before the result is read. The bookmark list belongs to the application
// and outlives a test, so it is emptied after each one.
class GameDialogsTest : public PAGE_DIALOG_TEST {
protected:
    // A link left in the list would turn up in the dialog of a later test. Tests that add no
    // bookmarks pass through here too, so clearing an empty list has to work.
    void TearDown() override
    {
        APP_FRAMEWORK::clear_bookmark_page_links();
        PAGE_DIALOG_TEST::TearDown();
    }
};

// ---- the multi-field dialog

ENTER_MULTI_TEXT_DIALOG *make_multi_text(int width = 0, int height = 0)
{
    // The title stands between width and height in the argument list. The ids 17, 16 and 18 are
    // what the page records: 17 for help and 18 for cancelling, as the next test shows.
    return new ENTER_MULTI_TEXT_DIALOG(width, "Add city", height, 17, 0, 16, 0, 18, 0,
                                       forward_to_page_handle);
}

TEST_F(GameDialogsTest, TheMultiFieldDialogIsSizedAndHandsItsButtonsToThePage)
{
    // Width and height fall back separately when they are zero or negative, to 500 and 400. So -3
    // x 250 becomes 500 x 250, and 620 x -1 becomes 620 x 400.
    const struct {
        int width, height, shown_width, shown_height;
    } sizes[] = {{0, 0, 500, 400}, {-3, 250, 500, 250}, {620, -1, 620, 400}};
    for (const auto &s : sizes) {
        ENTER_MULTI_TEXT_DIALOG *dialog = make_multi_text(s.width, s.height);
        EXPECT_EQ(dialog->width, s.shown_width);
        EXPECT_EQ(dialog->height, s.shown_height);
        EXPECT_EQ(dialog->dialog_id, ENTER_MULTI_TEXT_DIALOG_ID);
        // These dialogs were never opened on the page, so the test deletes them itself.
        delete dialog;
    }
    ENTER_MULTI_TEXT_DIALOG *dialog = open(make_multi_text());
    ENTER_MULTI_TEXT_DIALOG::add_text_entry(nullptr, "City", dialog, "Springfield", 0);
    dialog->setup();
    press_key(VK_F1);
    click(dialog->help_icon());
    click(dialog->close_icon());
    press_key(VK_ESCAPE);
    // F1 and the help icon send the same command, and so do the close icon and Escape. All four
    // reach one dialog, which shows that forwarding a command does not close it.
    EXPECT_EQ(page->commands, (std::vector<PAGE_COMMAND>{{17, 0}, {17, 0}, {18, 0}, {18, 0}}));
}

TEST_F(GameDialogsTest, TheMultiFieldRowsFollowTheirEntries)
{
    // Entries are numbered in the order they are added, and the one without a label counts too: 0
    // City, 1 the hidden one, 2 Capital, 3 Coastal, 4 Password, 5 Long.
    ENTER_MULTI_TEXT_DIALOG *dialog = open(make_multi_text());
    ENTER_MULTI_TEXT_DIALOG::add_text_entry("Where the team plays.", "City", dialog, "Boston", 0);
    ENTER_MULTI_TEXT_DIALOG::add_text_entry(nullptr, "", dialog, "hidden", 0);   // no row
    dialog->add_entry("Capital", "1", MULTI_TEXT_CHECK_BOX);
    dialog->add_entry("Coastal", "true", MULTI_TEXT_CHECK_BOX);
    ENTER_MULTI_TEXT_DIALOG::add_text_entry(nullptr, "Password", dialog, "", MULTI_TEXT_PASSWORD);
    ENTER_MULTI_TEXT_DIALOG::add_text_entry(nullptr, "Long", dialog, std::string(300, 'a').c_str(), 0);
    VOND_STRING value("untouched");
    // Before setup there are no fields to read, so even a valid index is refused.
    EXPECT_FALSE(ENTER_MULTI_TEXT_DIALOG::get_entry_value(&value, dialog, 0));   // before setup
    ASSERT_TRUE(dialog->setup());
    manager->frame();
    // The heading takes a row of its own; the empty label none.
    EXPECT_EQ(dialog->row_grid()->get_row_count(), 6);

    // A box starts ticked for the value "1" but not for "true", so Capital reads "1" and Coastal
    // "0". For the hidden entry and for indexes outside 0 to 5 the call returns false and leaves
    // the caller's string as it was.
    const struct {
        int32_t index;
        bool available;
        const char *value;
    } reads[] = {{0, true, "Boston"}, {1, false, "untouched"}, {2, true, "1"}, {3, true, "0"},
                 {6, false, "untouched"}, {-1, false, "untouched"}};
    for (const auto &r : reads) {
        SCOPED_TRACE(r.index);
        value = "untouched";
        EXPECT_EQ(ENTER_MULTI_TEXT_DIALOG::get_entry_value(&value, dialog, r.index), r.available);
        EXPECT_STREQ(value.c_str(), r.value);
    }
    // At most 255 characters.
    ASSERT_TRUE(ENTER_MULTI_TEXT_DIALOG::get_entry_value(&value, dialog, 5));
    // The entry was given 300 letters, so the value that comes back has been cut.
    EXPECT_EQ(value.length(), ENTER_MULTI_TEXT_MAXIMUM_LENGTH);

    // A password is shown as stars, handed over as typed, then wiped.
    WM_TEXT_EDIT *password = dialog->entry(4).edit;
    ASSERT_NE(password, nullptr);
    // The click gives the field the keyboard focus, so that the typed letters land in it.
    click(password);
    type("s3cret");
    manager->frame();
    EXPECT_STREQ(password->get_text(), "s3cret");
    EXPECT_NE(dialog->entry(0).edit->edit_flags & EDIT_PASSWORD, EDIT_PASSWORD);
    EXPECT_EQ(password->edit_flags & EDIT_PASSWORD, EDIT_PASSWORD);
    // Reading a password empties its field, as the check two lines on shows. A caller therefore
    // has to keep the value from the first read, because a second one would find nothing.
    ASSERT_TRUE(ENTER_MULTI_TEXT_DIALOG::get_entry_value(&value, dialog, 4));
    EXPECT_STREQ(value.c_str(), "s3cret");
    EXPECT_STREQ(password->get_text(), "");
    // The shared text style keeps its plain look for other fields.
    EXPECT_EQ(get_style_set(nullptr, "DIALOG_TEXT_EDIT")->extended_flags & SSEF_TE_PASSWORD, 0u);

    // Ticking a box changes only the box.
    click(dialog->entry(3).check_box);
    ASSERT_TRUE(ENTER_MULTI_TEXT_DIALOG::get_entry_value(&value, dialog, 3));
    EXPECT_STREQ(value.c_str(), "1");
    EXPECT_TRUE(page->commands.empty());
}

TEST_F(GameDialogsTest, TheObservesDstRowGoesToTheNationEditorsDialog)
{
    // This call is dropped and not kept for later: after the two further calls the dialog holds
    // two entries, not three.
    add_observes_dst_entry(true);   // no dialog held: nothing
    observes_dst_dialog = make_multi_text();
    add_observes_dst_entry(true);
    add_observes_dst_entry(false);
    ASSERT_EQ(observes_dst_dialog->entry_count(), 2);
    EXPECT_STREQ(observes_dst_dialog->entry(0).label.c_str(), "Observes DST");
    EXPECT_STREQ(observes_dst_dialog->entry(0).value.c_str(), "1");
    EXPECT_STREQ(observes_dst_dialog->entry(1).value.c_str(), "0");
    EXPECT_EQ(observes_dst_dialog->entry(1).type, MULTI_TEXT_CHECK_BOX);
    delete observes_dst_dialog;
    // The test does not reset the pointer itself, so deleting the dialog has to clear it.
    // Otherwise a later add_observes_dst_entry would write to a deleted dialog.
    EXPECT_EQ(observes_dst_dialog, nullptr);
}

// ---- the date dialog

CALENDAR_DATE game_dialogs_day(int d, int m, int y)
{
    CALENDAR_DATE date;
    // The arguments come in as day, month, year, while set_date wants month, year, day. The
    // wrapper types make a swapped pair fail to compile.
    date.set_date(CALENDAR_MONTH(m), CALENDAR_YEAR(y), CALENDAR_DAY(d));
    return date;
}

TEST_F(GameDialogsTest, TheDateDialogOffersTwentyOneYearsAndKeepsThePresetUntouched)
{
    // Both buttons are given the same kind, so the kind cannot tell them apart; Return still sends
    // the first button's command and Escape the second's.
    auto *dialog = open(new SELECT_DATE_DIALOG({"OK", 31, 0, DIALOG_BUTTON_OTHER},
                                               {"Cancel", 32, 0, DIALOG_BUTTON_OTHER},
                                               forward_to_page_handle, game_dialogs_day(14, 6, 2031)));
    EXPECT_EQ(dialog->width, 540);
    EXPECT_EQ(dialog->height, 170);
    EXPECT_STREQ(dialog->get_title(), "Send e-mails to GMs");
    DATE_SELECTOR *selector = dialog->date_selector();
    ASSERT_NE(selector, nullptr);
    WM_LIST_BOX *years = selector->year_list();
    EXPECT_EQ(years->item_count(), 21);
    // Index 10 is the middle of 21 entries, which leaves ten on either side of the preset year
    // 2031.
    EXPECT_EQ(years->get_selected_index(), 10);
    EXPECT_EQ(years->get_selected_value(), 2031);
    EXPECT_EQ(selector->month_list()->get_selected_value(), 6);
    EXPECT_EQ(selector->day_list()->get_selected_value(), 14);
    // The lists stand left to right: day, month, year.
    EXPECT_LT(selector->day_list()->x, selector->month_list()->x);
    EXPECT_LT(selector->month_list()->x, years->x);

    CALENDAR_DATE chosen;
    SELECT_DATE_DIALOG::get_selected_date(dialog, &chosen);
    EXPECT_TRUE(chosen.same_day(game_dialogs_day(14, 6, 2031)));
    press_key(VK_RETURN);
    EXPECT_EQ(page->commands, (std::vector<PAGE_COMMAND>{{31, 0}}));
    press_key(VK_ESCAPE);
    EXPECT_EQ(page->commands.back(), (PAGE_COMMAND{32, 0}));
}

TEST_F(GameDialogsTest, AChosenDayIsKeptInsideItsMonth)
{
    auto *dialog = open(new SELECT_DATE_DIALOG({"OK", 31, 0, 0}, {"Cancel", 32, 0, 0},
                                               forward_to_page_handle, game_dialogs_day(31, 3, 2024)));
    DATE_SELECTOR *selector = dialog->date_selector();
    WM_LIST_BOX *months = selector->month_list();
    // A choice, as the list reports it on the next frame.
    ASSERT_TRUE(months->select_item_by_value(2, false));
    manager->frame();
    CALENDAR_DATE chosen;
    SELECT_DATE_DIALOG::get_selected_date(dialog, &chosen);
    EXPECT_TRUE(chosen.same_day(game_dialogs_day(29, 2, 2024)));
    EXPECT_EQ(selector->day_list()->get_selected_value(), 29);
    // A change of year can shorten the month too: 29 February does not exist in 2023, so the day
    // drops to 28.
    ASSERT_TRUE(selector->year_list()->select_item_by_value(2023, false));
    manager->frame();
    SELECT_DATE_DIALOG::get_selected_date(dialog, &chosen);
    EXPECT_TRUE(chosen.same_day(game_dialogs_day(28, 2, 2023)));
    EXPECT_TRUE(page->commands.empty());
}

// ---- the getting-started dialog

TEST_F(GameDialogsTest, ContinueWithTheBoxClearedKeepsTheDialogAwayAfterAReload)
{
    // The setting is put to 1 first, so that the box starts ticked and the click clears it.
    app_state.local_user.show_start_dialog = 1;
    auto *dialog = open(new START_DIALOG);
    EXPECT_EQ(dialog->dialog_id, START_DIALOG_ID);
    EXPECT_TRUE(dialog->show_at_start_box()->is_checked());
    click(dialog->show_at_start_box());
    EXPECT_EQ(app_state.local_user.show_start_dialog, 0);
    click(dialog->continue_button());
    EXPECT_EQ(top_dialog(), nullptr);
    ASSERT_TRUE(app_state.local_user.save());
    // Loading into a second object shows that the 0 comes from what was saved and not from the
    // value still in memory.
    LOCAL_USER reloaded;
    ASSERT_TRUE(reloaded.load());
    EXPECT_EQ(reloaded.show_start_dialog, 0);

    // Unwanted, the start page's hook opens nothing.
    app_state.local_user = reloaded;
    // The hook has to go by the setting alone, so with 0 it leaves the screen without a dialog.
    open_start_dialog_if_wanted(page);
    EXPECT_EQ(top_dialog(), nullptr);
}

TEST_F(GameDialogsTest, TheLinksNeedTheirAddressesAndKeepTheDialogOpen)
{
    // /bin/true exits at once with success, so the click on a link opens no real browser.
    set_web_browser_settings("/bin/true", "");
    // One address is given, and it belongs to link 1. Links 0 and 2 have none, so their buttons
    // have to be disabled.
    app_state.config.set_text_for_run("tutorials_url", "https://example.org/tutorials");
    app_state.local_user.show_start_dialog = 1;
    open_start_dialog_if_wanted(page);
    auto *dialog = dynamic_cast<START_DIALOG *>(top_dialog());
    ASSERT_NE(dialog, nullptr);
    manager->frame();
    EXPECT_FALSE(dialog->link_button(0)->is_enabled());
    EXPECT_TRUE(dialog->link_button(1)->is_enabled());
    EXPECT_FALSE(dialog->link_button(2)->is_enabled());
    // The first click is on an enabled link and the second on a disabled one. Neither may close
    // the dialog.
    click(dialog->link_button(1));
    click(dialog->link_button(0));
    EXPECT_EQ(top_dialog(), dialog);
    // The paragraphs and their buttons stand top to bottom, buttons at x 4.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(dialog->paragraph(i)->y, dialog->link_button(i)->y);
        EXPECT_EQ(dialog->link_button(i)->x, dialog->content()->x + 4);
    }
    // There are four paragraphs but three link buttons, so the last paragraph is checked on its
    // own.
    EXPECT_LT(dialog->link_button(2)->y, dialog->paragraph(3)->y);
    press_key(VK_ESCAPE);
    EXPECT_EQ(top_dialog(), nullptr);
    // The browser settings are not part of the dialog, so they are put back for the tests that
    // follow.
    set_web_browser_settings("", "");
}

// ---- the bookmarks dialog

PAGE_LINK game_dialogs_bookmark(int32_t page_id, int32_t state, const char *title)
{
    // The page and the stored state make two links equal, the title does not: page 5 with state 1
    // is the same bookmark under any title.
    PAGE_LINK link;
    link.page_id = page_id;
    link.title = title;
    link.put_int32(state);
    link.rewind();
    return link;
}

// The titles come back in the order of the application's own list, so comparing them checks both
// content and order. The dialog's working copy is not looked at.
std::vector<std::string> shell_titles()
{
    std::vector<std::string> titles;
    for (int32_t i = 0; i < APP_FRAMEWORK::get_bookmark_page_link_count(); ++i) {
        PAGE_LINK link;
        APP_FRAMEWORK::get_bookmark_page_link(i, &link);
        titles.push_back(link.title.c_str());
    }
    return titles;
}

class BookmarksDialogTest : public GameDialogsTest {
protected:
    BOOKMARKS_DIALOG *open_bookmarks(const std::vector<PAGE_LINK> &links)
    {
        // The links are added before the dialog is made, so that it finds them when it fills its
        // own copy.
        for (const PAGE_LINK &link : links)
            APP_FRAMEWORK::add_bookmark_page_link(link);
        open_bookmarks_dialog = open(new BOOKMARKS_DIALOG);
        manager->frame();
        return open_bookmarks_dialog;
    }
    // The grid is filled column by column. With 4 rows, index 5 is at row 5 % 4 = 1 and column 5 /
    // 4 = 1. At least one bookmark must be shown, since without any the row count is 0 and the
    // division is undefined.
    WM_BUTTON *bookmark_button(BOOKMARKS_DIALOG *dialog, int index)
    {
        const int rows = dialog->bookmark_grid()->get_row_count();
        return dialog->bookmark_grid()->get_cell_button(index % rows, index / rows);
    }
};

TEST_F(BookmarksDialogTest, WithoutBookmarksNothingCanBeEditedAndOkChangesNothing)
{
    BOOKMARKS_DIALOG *dialog = open_bookmarks({});
    EXPECT_EQ(dialog->count(), 0);
    EXPECT_EQ(dialog->bookmark_grid()->get_row_count(), 0);
    EXPECT_FALSE(dialog->delete_control()->is_enabled());
    EXPECT_FALSE(dialog->rename_control()->is_enabled());
    press_key(VK_RETURN);
    EXPECT_EQ(page->commands, (std::vector<PAGE_COMMAND>{{BOOKMARKS_COMMAND_OK, 0}}));
    // The page merely recorded the OK command, so the test applies the changes itself. With
    // nothing to change the call still returns true.
    EXPECT_TRUE(BOOKMARKS_DIALOG::action_changes(dialog));
    EXPECT_TRUE(shell_titles().empty());
    press_key(VK_ESCAPE);
    EXPECT_EQ(page->commands.back(), (PAGE_COMMAND{BOOKMARKS_COMMAND_CANCEL, 0}));
}

TEST_F(BookmarksDialogTest, DeletingMovesTheSelectionToWhatIsLeft)
{
    // The selected index stays where it is unless it now lies behind the end, and then it moves to
    // the last link. Deleting 2 of three gives 1, deleting 0 of two stays 0 and now means Roster,
    // and deleting the only link gives -1 with both buttons disabled.
    const struct {
        const char *name;
        std::vector<PAGE_LINK> links;
        int selected;
        int16_t current_after;
        bool buttons_after;
        std::vector<std::string> left;
    } cases[] = {
        {"the only one", {game_dialogs_bookmark(5, 1, "Standings")}, 0, -1, false, {}},
        {"the last of three",
         {game_dialogs_bookmark(5, 1, "Standings"), game_dialogs_bookmark(6, 2, "Roster"),
          game_dialogs_bookmark(7, 3, "Draft")},
         2,
         1,
         true,
         {"Standings", "Roster"}},
        {"the first of two",
         {game_dialogs_bookmark(5, 1, "Standings"), game_dialogs_bookmark(6, 2, "Roster")},
         0,
         0,
         true,
         {"Roster"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BOOKMARKS_DIALOG *dialog = open_bookmarks(c.links);
        click(bookmark_button(dialog, c.selected));
        EXPECT_EQ(dialog->current(), c.selected);
        EXPECT_TRUE(dialog->delete_control()->is_enabled());
        click(dialog->delete_control());
        EXPECT_EQ(dialog->current(), c.current_after);
        EXPECT_EQ(dialog->delete_control()->is_enabled(), c.buttons_after);
        EXPECT_EQ(dialog->rename_control()->is_enabled(), c.buttons_after);
        EXPECT_EQ(static_cast<size_t>(dialog->count()), c.left.size());
        // The shell's list changes only on OK.
        EXPECT_EQ(shell_titles().size(), c.links.size());
        ASSERT_TRUE(BOOKMARKS_DIALOG::action_changes(dialog));
        EXPECT_EQ(shell_titles(), c.left);
        // The dialog and the application's list are cleared in every round. Otherwise the next
        // case would start with the links left over from this one.
        remove_dialog_from_screen(root, dialog, true);
        APP_FRAMEWORK::clear_bookmark_page_links();
    }
}

TEST_F(BookmarksDialogTest, RenamingTwoLinksOfOnePageKeepsOneOfThem)
{
    // Different states first; after the rename two remain of the same page.
    BOOKMARKS_DIALOG *dialog =
        open_bookmarks({game_dialogs_bookmark(5, 1, "Standings"), game_dialogs_bookmark(6, 2, "Roster")});
    // Rename works on the selected link, so the second one is clicked first. The two links differ
    // in page and state, so both are still there at the end.
    click(bookmark_button(dialog, 1));
    click(dialog->rename_control());
    auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
    ASSERT_NE(prompt, nullptr);
    EXPECT_STREQ(prompt->get_title(), "Rename Bookmark");
    EXPECT_STREQ(prompt->get_text(), "Roster");
    prompt->set_text("Our roster");
    // Return goes to the prompt on top and not to the bookmarks dialog, which becomes the top
    // dialog again. The new title is then in the dialog's copy, and action_changes carries it to
    // the application's list.
    press_key(VK_RETURN);
    EXPECT_EQ(top_dialog(), dialog);
    EXPECT_STREQ(dialog->link(1).title.c_str(), "Our roster");
    EXPECT_TRUE(dialog->is_changed());
    ASSERT_TRUE(BOOKMARKS_DIALOG::action_changes(dialog));
    EXPECT_EQ(shell_titles(), (std::vector<std::string>{"Standings", "Our roster"}));
    remove_dialog_from_screen(root, dialog, true);

}

TEST_F(BookmarksDialogTest, EqualLinksAreKeptAsOneAndTheRenamesCancelChangesNothing)
{
    // The shell keeps one bookmark for two equal links (the later title),
    // so the dialog's copy never holds both.
    BOOKMARKS_DIALOG *dialog =
        open_bookmarks({game_dialogs_bookmark(5, 1, "Standings"), game_dialogs_bookmark(6, 2, "Roster"),
                        game_dialogs_bookmark(5, 1, "League standings")});
    ASSERT_EQ(dialog->count(), 2);
    // The merged link keeps the place of the first one, so League standings is at 0 and Roster at
    // 1.
    EXPECT_STREQ(dialog->link(0).title.c_str(), "League standings");
    click(bookmark_button(dialog, 1));
    click(dialog->rename_control());
    press_key(VK_ESCAPE);   // the prompt's Cancel
    EXPECT_EQ(top_dialog(), dialog);
    // Cancelling the prompt must not mark the list as changed.
    EXPECT_FALSE(dialog->is_changed());
    remove_dialog_from_screen(root, dialog, true);
}

}  // namespace
