// widget_dialog_test.cpp - the game screen's layout dialog writes every
// change into the local user's layout at once and keeps what Reset keeps.
#include "dialogs/game/widget_dialog.h"

#include <gtest/gtest.h>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/local_user.h"
#include "support/game_dialog_fixture.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Checks that the layout dialog works directly on the local user in the global app state. Tests
// set up that user before calling open, change a control, hand the matching action to the dialog's
// handler through act, and then read the user's fields back. Widgets are numbered from 1, and the
// action for one of them is a base plus its number, so WIDGET_FIRST_X + 3 is the x field of widget
// 3. A frame is needed before looking at controls that the dialog rebuilds.
class WidgetDialogTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1024, 768);
        // The app state is global, so a fresh user with the default layout replaces whatever is
        // there.
        app_state.local_user = LOCAL_USER();
        reset_widget_layout(&app_state.local_user);
    }
    void TearDown() override
    {
        // The dialogs leave the screen before the skin and the cached images that they draw with
        // are freed.
        remove_all_children(root, true, false);
        reset_app_state();
        GAME_DIALOG_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }
    // Runs one frame, so the controls stand as the user's layout asks. The pointer is for use
    // while the dialog is on the screen; TearDown removes it.
    WIDGET_DIALOG *open()
    {
        auto *dialog = new WIDGET_DIALOG();
        add_dialog_to_screen(dialog, root, false);
        dialog->show(true);
        manager->frame();
        return dialog;
    }
    // The source is the control that was used, and the dialog travels as the callback's data.
    static int act(WIDGET_DIALOG *dialog, WM_SCREEN_OBJECT *source, intptr_t action)
    {
        return WIDGET_DIALOG::handle_callback(source, reinterpret_cast<intptr_t>(dialog), action);
    }
    LOCAL_USER &user() { return app_state.local_user; }
};

TEST_F(WidgetDialogTest, AutomaticSetUpLocksTheListsAndFieldsUntilSwitchedOff)
{
    WIDGET_DIALOG *dialog = open();
    ASSERT_TRUE(dialog->automatic_box()->is_checked());
    for (int widget = 1; widget <= WIDGET_DIALOG_WIDGETS; ++widget) {
        SCOPED_TRACE(widget);
        EXPECT_FALSE(dialog->size_list(widget)->is_enabled());
        EXPECT_TRUE(dialog->x_field(widget)->read_only);
        EXPECT_TRUE(dialog->y_field(widget)->read_only);
    }
    dialog->automatic_box()->set_checked(false);
    act(dialog, dialog->automatic_box(), WIDGET_AUTOMATIC);
    EXPECT_EQ(user().auto_screen_layout, 0);
    manager->frame();
    EXPECT_TRUE(dialog->size_list(1)->is_enabled());
    EXPECT_FALSE(dialog->x_field(7)->read_only);
    EXPECT_STREQ(dialog->x_field(1)->get_text(), "382");
}

TEST_F(WidgetDialogTest, TheAlignmentListFollowsTheFieldSize)
{
    user().auto_screen_layout = 0;
    WIDGET_DIALOG *dialog = open();
    EXPECT_EQ(dialog->alignment_list(), nullptr);   // "640 * 480" by default
    // Widget 1 is the field; its size alone decides whether the alignment list exists.
    dialog->size_list(1)->select_item_by_value(WIDGET_FIELD_FULLSCREEN, true);
    act(dialog, dialog->size_list(1), WIDGET_FIRST_SIZE + 1);
    manager->frame();
    ASSERT_NE(dialog->alignment_list(), nullptr);
    EXPECT_EQ(dialog->alignment_list()->get_selected_value(), 1);   // centred
    dialog->alignment_list()->select_item_by_value(2, true);
    act(dialog, dialog->alignment_list(), WIDGET_ALIGNMENT);
    EXPECT_EQ(user().field_alignment, 2);
    dialog->size_list(1)->select_item_by_value(1, true);
    act(dialog, dialog->size_list(1), WIDGET_FIRST_SIZE + 1);
    manager->frame();
    // Going back to a fixed size takes the list away again, so the accessor must be asked anew
    // after each change.
    EXPECT_EQ(dialog->alignment_list(), nullptr);
    EXPECT_EQ(user().widget_size[1], 1);
}

TEST_F(WidgetDialogTest, CoordinatesAreReadAsTypedAndRoundedToTens)
{
    // Rounds to the nearest ten, with halves going away from zero: 385 gives 390 and -15 gives
    // -20, but -14 gives -10. 32767 would become 32770, which does not fit in 16 bits, so the
    // result is 32760.
    const struct {
        int16_t value, rounded;
    } cases[] = {{385, 390}, {384, 380}, {-15, -20}, {-14, -10}, {0, 0}, {32767, 32760}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(round_widget_coordinate(c.value), c.rounded);
    }
    user().auto_screen_layout = 0;
    WIDGET_DIALOG *dialog = open();
    const struct {
        const char *text;
        int16_t read;
    } typed[] = {{"385", 385}, {"  -15px", -15}, {"abc", 0}, {"+7", 7}};
    // Leading blanks and a sign are accepted, reading stops at the first character that is no
    // digit, and text without a number gives 0. Nothing is rounded yet: 385 stays 385.
    for (const auto &t : typed) {
        SCOPED_TRACE(t.text);
        dialog->x_field(3)->set_text(t.text);
        act(dialog, dialog->x_field(3), WIDGET_FIRST_X + 3);
        EXPECT_EQ(user().widget_x[3], t.read);
    }
    dialog->y_field(2)->set_text("384");
    act(dialog, dialog->y_field(2), WIDGET_FIRST_Y + 2);
    // Written past the field, which still holds the last typed text, "+7". Round must therefore
    // work on the user's layout and then refill the field from it.
    user().widget_x[3] = 385;
    act(dialog, dialog->button(WIDGET_ROUND), WIDGET_ROUND);
    manager->frame();
    EXPECT_EQ(user().widget_x[3], 390);
    EXPECT_EQ(user().widget_y[2], 380);
    EXPECT_STREQ(dialog->x_field(3)->get_text(), "390");
}

TEST_F(WidgetDialogTest, ResetRestoresTheDefaultsButKeepsSetUpAndAlignment)
{
    user().auto_screen_layout = 0;
    user().field_alignment = 2;
    user().widget_x[5] = 700;
    user().widget_size[5] = 0;
    // Gives the field a size other than the default, so the list's value 1 at the end proves that
    // Reset reached the control too.
    user().widget_size[1] = 3;
    WIDGET_DIALOG *dialog = open();
    act(dialog, dialog->button(WIDGET_RESET), WIDGET_RESET);
    manager->frame();
    LOCAL_USER expected;
    reset_widget_layout(&expected);
    for (int widget = 1; widget <= WIDGET_DIALOG_WIDGETS; ++widget) {
        SCOPED_TRACE(widget);
        EXPECT_EQ(user().widget_x[widget], expected.widget_x[widget]);
        EXPECT_EQ(user().widget_y[widget], expected.widget_y[widget]);
        EXPECT_EQ(user().widget_size[widget], expected.widget_size[widget]);
    }
    // Fixed numbers as well, because the loop above only compares the dialog with the same reset
    // function.
    EXPECT_EQ(user().widget_x[5], 180);
    EXPECT_EQ(user().widget_size[5], -1);
    EXPECT_EQ(user().auto_screen_layout, 0);
    EXPECT_EQ(user().field_alignment, 2);
    EXPECT_EQ(dialog->size_list(1)->get_selected_value(), 1);
}

TEST_F(WidgetDialogTest, OkSavesTheLayoutInUserDat)
{
    user().auto_screen_layout = 0;
    app_state.is_local_user_loaded = true;
    WIDGET_DIALOG *dialog = open();
    dialog->x_field(9)->set_text("512");
    act(dialog, dialog->x_field(9), WIDGET_FIRST_X + 9);
    EXPECT_EQ(act(dialog, dialog->button(WIDGET_OK), WIDGET_OK), PMC_REMOVE_FROM_DIALOG_STACK);
    // A new object filled from the file, so 512 can only come from what OK saved. It is not a
    // multiple of ten, which shows that saving does not round.
    LOCAL_USER reread;
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.widget_x[9], 512);
    EXPECT_EQ(reread.auto_screen_layout, 0);
}

} // namespace
