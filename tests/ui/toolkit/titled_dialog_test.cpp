// titled_dialog_test.cpp - the title label, the content below it and
// dragging the dialog by its title.
#include "ui/toolkit/titled_dialog.h"

#include <gtest/gtest.h>

#include "support/widget_fixture.h"
#include "ui/toolkit/script.h"

namespace {

// Checks that a press on the title moves the dialog and a press in its content does not. Each
// press, move and release is followed by dialog->monitor(), since the drag advances from pass to
// pass. The dialog must be on the screen and shown before that.
class TitledDialogTest : public WIDGET_TEST {};

TEST_F(TitledDialogTest, DraggedByItsTitleOnly)
{
    WM_STYLE_SET title_style;
    make_plain_style(&title_style, 0xFF000080, 0xFFFFFFFF);
    WM_DIALOG_SETTINGS settings;
    settings.animation_ms = 0;
    auto *dialog = new WM_TITLED_DIALOG(nullptr, 40, 40, 160, 100, "Trade Offer", &title_style,
                                        nullptr, &settings);
    add_dialog_to_screen(dialog, root, false);
    dialog->show(true);
    EXPECT_STREQ(dialog->get_title(), "Trade Offer");
    WM_SCRIPT *title = dialog->title_label();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(dialog->content()->y, title->y + title->height);
    const int title_offset = title->x - dialog->x;

    // A press in the content does not drag.
    press_at(100, 120);
    dialog->monitor();
    move_to(110, 130);
    dialog->monitor();
    release_left();
    dialog->monitor();
    EXPECT_EQ(dialog->x, 40);

    // The pointer goes 30 right and 20 down, taking the dialog from (40, 40) to (70, 60). The
    // title must keep its offset within the dialog.
    press_at(50, title->y + 2);
    dialog->monitor();
    move_to(80, title->y + 22);
    dialog->monitor();
    EXPECT_TRUE(dialog->is_dragging);
    release_left();
    dialog->monitor();
    EXPECT_FALSE(dialog->is_dragging);
    EXPECT_EQ(dialog->x, 70);
    EXPECT_EQ(dialog->y, 60);
    EXPECT_EQ(title->x, 70 + title_offset);

    dialog->set_title("Counter Offer");
    EXPECT_STREQ(dialog->get_title(), "Counter Offer");
}

}  // namespace
