// progress_bar_dialog_test.cpp - the message shown at once or at the next
// frame, the title setter, the last present of the destructor, and
// refresh_screen_object_now staying silent in server mode.
#include "ui/toolkit/progress_bar_dialog.h"

#include <gtest/gtest.h>

#include "platform/main_window.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/progress_bar.h"
#include "ui/toolkit/script.h"
#include "utilities/program_log.h"

namespace {

// Each test works from counts of presents, so the fixture first empties the dirty list and puts
// the screen in a settled state. Only what the dialog itself does then changes the counter and the
// last presented rectangle.
class ProgressBarDialogTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        make_plain_style(&text_style, 0xFF000080, 0xFFFFFFFF);
        // With no animation time the dialog stands at its final place and size as soon as it is
        // shown, so its rectangle can be compared at once.
        settings.animation_ms = 0;
        // Marking everything, rendering and presenting, in this order, uses up what the base setup
        // left dirty. Otherwise the first present in a test could cover more than the dialog.
        invalidate_whole_screen();
        render_dirty_rects(manager);
        present_frame(-1);
        headless->set_present_advance_ms(0);
    }

    void TearDown() override
    {
        // The mode is set through a free function and so outlasts the fixture; it is cleared here
        // however the test ended.
        set_log_server_mode(false);
        WIDGET_TEST::TearDown();
    }

    // Returns a dialog that is already on the stack and shown. The test has to take it off again,
    // and with false as the last argument of remove_dialog_from_screen it must also delete it.
    WM_PROGRESS_BAR_DIALOG *open_dialog()
    {
        auto *dialog = new WM_PROGRESS_BAR_DIALOG(nullptr, 40, 50, 200, 100, "Working",
                                                  &text_style, nullptr, &text_style, nullptr, 16,
                                                  &settings);
        add_dialog_to_screen(dialog, root, false);
        dialog->show(true);
        return dialog;
    }

    // The backend's rectangle includes its last pixel, hence the - 1: an object at x 40 that is
    // 200 wide ends at 239.
    void expect_last_present_is(const WM_SCREEN_OBJECT *object)
    {
        const BACKEND_RECT &rect = headless->last_presented_rect();
        EXPECT_EQ(rect.left, object->x);
        EXPECT_EQ(rect.top, object->y);
        EXPECT_EQ(rect.right, object->x + object->width - 1);
        EXPECT_EQ(rect.bottom, object->y + object->height - 1);
    }

    WM_STYLE_SET text_style;
    WM_DIALOG_SETTINGS settings;
};

TEST_F(ProgressBarDialogTest, MessageShowsNowOrAtTheNextFrame)
{
    WM_PROGRESS_BAR_DIALOG *dialog = open_dialog();
    WM_PROGRESS_BAR *bar = dialog->progress_bar();
    ASSERT_NE(bar, nullptr);
    // The message lies above the bar, inside the content.
    EXPECT_LT(dialog->message_label()->y + dialog->message_label()->height, bar->y + 1);
    EXPECT_LE(bar->y + bar->height, dialog->y + dialog->height);
    // The 16 passed to the constructor in open_dialog().
    EXPECT_EQ(bar->height, 16);

    // Read after the dialog is open, so presents made while opening it are not counted.
    const uint64_t before = headless->present_count();
    dialog->set_message("Later", false);
    EXPECT_STREQ(dialog->get_message(), "Later");
    EXPECT_EQ(headless->present_count(), before);
    dialog->set_message(nullptr, true);   // nothing for a null text
    EXPECT_STREQ(dialog->get_message(), "Later");
    EXPECT_EQ(headless->present_count(), before);

    // One present for the change, and its rectangle is the whole dialog, not just the label that
    // holds the message.
    dialog->set_message("Now", true);
    EXPECT_EQ(headless->present_count(), before + 1);
    expect_last_present_is(dialog);

    // The title setter shows as the dialog's own setting says.
    dialog->set_title("Still working");
    EXPECT_STREQ(dialog->get_title(), "Still working");
    EXPECT_EQ(headless->present_count(), before + 1);
    dialog->shows_at_once = true;
    dialog->set_title("Nearly done");
    EXPECT_EQ(headless->present_count(), before + 2);

    // Its destructor presents the region once more.
    remove_dialog_from_screen(nullptr, dialog, false);
    // Taking the dialog off the stack with false keeps it alive for this call and the delete. The
    // three steps together add a single present: message 1, title 2, this 3.
    redraw_screen_object(dialog);
    delete dialog;
    EXPECT_EQ(headless->present_count(), before + 3);
    EXPECT_EQ(get_dialog_count(), 0);
}

TEST_F(ProgressBarDialogTest, RefreshNowUpdatesAndPresentsExceptInServerMode)
{
    WM_PROGRESS_BAR_DIALOG *dialog = open_dialog();
    dialog->progress_bar()->set_range(0, 4);
    dialog->progress_bar()->set_position(3);
    const uint64_t before = headless->present_count();
    // In server mode the call must return without a present; the same call right after, with the
    // mode off, shows that the mode alone made the difference.
    set_log_server_mode(true);
    refresh_screen_object_now(dialog);
    EXPECT_EQ(headless->present_count(), before);
    set_log_server_mode(false);
    refresh_screen_object_now(dialog);
    EXPECT_EQ(headless->present_count(), before + 1);
    expect_last_present_is(dialog);
    // A null object is accepted and does nothing.
    refresh_screen_object_now(nullptr);
    // With true the removal also deletes the dialog, so no delete follows.
    remove_dialog_from_screen(root, dialog, true);
}

}  // namespace
