// dialog_test.cpp - a dialog's opening and closing animations over frame
// time, and its leaving the dialog stack when closing ends.
#include "ui/toolkit/dialog.h"

#include <gtest/gtest.h>

#include "support/screen_fixture.h"
#include "ui/toolkit/frame_drawing.h"

namespace {

class DialogTest : public SCREEN_TEST {
protected:
    // Runs the dialog stack's update at a moment of the virtual clock.
    int update_at(uint64_t time_ms)
    {
        headless->advance_clock(time_ms - headless->virtual_time_ms());
        return manager->areas[0].root->update(true);
    }
};

TEST_F(DialogTest, OpensSlidingInAndClosesSlidingOutThenLeavesTheStack)
{
    WM_DIALOG_SETTINGS settings;
    settings.animation_ms = 100;
    settings.open_slide = DIALOG_SLIDE_LEFT;
    settings.close_slide = DIALOG_SLIDE_BOTTOM;
    auto *dialog = new WM_DIALOG(nullptr, 100, 50, 80, 60, "", nullptr, nullptr, &settings);
    int32_t result = -1;
    static int32_t *result_out;
    result_out = &result;
    dialog->close_callback = [](WM_SCREEN_OBJECT *, intptr_t, intptr_t value) {
        *result_out = static_cast<int32_t>(value);
        return PMC_NOTHING;
    };
    add_dialog_to_screen(dialog, manager->areas[AREA_CONTENT].root.get(), false);
    update_at(1000);   // the frame time the animation starts from
    dialog->show(true);
    EXPECT_EQ(dialog->x, 20);   // its own width to the left
    EXPECT_EQ(dialog->get_x(), 100);
    EXPECT_EQ(dialog->alpha, 0);
    EXPECT_EQ(dialog->content()->x, 20 + frame_style_width(1));

    EXPECT_EQ(update_at(1050), PMC_HANDLED);
    EXPECT_EQ(dialog->x, 60);
    EXPECT_EQ(dialog->alpha, 127);
    update_at(1100);
    EXPECT_EQ(dialog->x, 100);
    EXPECT_EQ(dialog->alpha, 255);
    EXPECT_EQ(update_at(1200), PMC_NOTHING);

    dialog->close(3);
    EXPECT_EQ(update_at(1250), PMC_HANDLED);
    EXPECT_EQ(dialog->y, 80);   // half of its height down
    EXPECT_EQ(dialog->get_y(), 50);
    EXPECT_EQ(dialog->alpha, 128);
    EXPECT_EQ(update_at(1300), PMC_NOTHING);   // 4 taken by the stack
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    EXPECT_EQ(result, 3);
}

TEST_F(DialogTest, ChildCodeTwoClosesWithoutResult)
{
    WM_DIALOG_SETTINGS settings;
    settings.animation_ms = 0;
    auto *dialog = new WM_DIALOG(nullptr, 100, 50, 80, 60, "", nullptr, nullptr, &settings);
    auto *button = new TEST_BOX(110, 60, 20, 20, 0xFFFFFFFF);
    button->press_code = PMC_CLOSE_DIALOG;
    dialog->content()->add_child(button, false);
    add_dialog_to_screen(dialog, manager->areas[AREA_CONTENT].root.get(), false);
    dialog->show(true);
    dialog->result = 5;
    press_at(115, 65);
    EXPECT_EQ(dialog->monitor(), PMC_NOTHING);
    EXPECT_EQ(dialog->result, 0);
    EXPECT_EQ(update_at(10), PMC_NOTHING);
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
}

// The pages' F1 and a message box's Help open their dialog with no owner:
// it still takes the clicks of the area it was opened from.
TEST_F(DialogTest, ADialogWithoutOwnerTakesItsAreasInput)
{
    WM_DIALOG_SETTINGS settings;
    settings.animation_ms = 0;
    auto *dialog = new WM_DIALOG(nullptr, 100, 50, 80, 60, "", nullptr, nullptr, &settings);
    auto *button = new TEST_BOX(110, 60, 20, 20, 0xFFFFFFFF);
    dialog->content()->add_child(button, false);
    manager->make_current(AREA_CONTENT);
    add_dialog_to_screen(dialog, nullptr, false);
    dialog->show(true);
    EXPECT_EQ(area_of_level(dialog->input_level), AREA_CONTENT);
    press_at(115, 65);
    manager->frame();
    EXPECT_GE(button->monitor_calls, 1);
    remove_dialog_from_screen(nullptr, dialog, true);
}

}  // namespace
