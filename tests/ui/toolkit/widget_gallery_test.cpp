// widget_gallery_test.cpp - every widget of the toolkit on one screen, in
// its states, drawn by the page manager's redraw and saved as a picture.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/folder.h"
#include "platform/main_window.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/progress_bar.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/titled_dialog.h"

namespace {

// Builds one 640 x 400 screen full of widgets, draws it through render_dirty_rects and saves it as
// a picture for people to look at. The test adds its widgets to root, brings some into a state
// such as hovered, pressed or selected, and only then redraws. The checks afterwards read pixels
// back from the toolkit's target image, so they hold only for what that one redraw produced.
// Styles come from the fixture's style() helper, which keeps them for as long as the fixture
// lives.
constexpr int GALLERY_WIDTH = 640, GALLERY_HEIGHT = 400;

class WidgetGalleryTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        // The base fixture's window is replaced by one of the gallery's size. The background image
        // and the root are brought to the same size, so that the page, its background and the
        // window cover the same area.
        close_main_window();
        SCREEN_MODE mode;
        mode.width = GALLERY_WIDTH;
        mode.height = GALLERY_HEIGHT;
        ASSERT_TRUE(create_main_window(mode));
        manager->background_images[0].create(GALLERY_WIDTH, GALLERY_HEIGHT);
        manager->background_images[0].fill(0xFFE8E4D8, true);
        root->resize(GALLERY_WIDTH, GALLERY_HEIGHT, false);
    }

    WM_STYLE_SET *style(uint32_t background, uint32_t text, uint32_t drawing_flags = 0,
                        uint8_t shading = 0)
    {
        // Each call makes a new style, so a caller can change the returned one without touching
        // other widgets. The vector holds pointers, so styles handed out earlier stay where they
        // are when it grows.
        styles.push_back(std::make_unique<WM_STYLE_SET>());
        WM_STYLE_SET *made = styles.back().get();
        make_plain_style(made, background, text);
        made->drawing_flags = drawing_flags;
        made->shading_type = shading;
        made->shading_flags = 15;
        made->border_left_gap = made->border_right_gap = 4;
        return made;
    }
    // Distinct colours inside a rectangle.
    static std::set<uint32_t> colours_in(int left, int top, int right, int bottom)
    {
        std::set<uint32_t> found;
        const IMAGE *screen = wm_toolkit.target_image;
        // The right and bottom bounds are included, so callers pass x + width - 1 for a whole
        // widget.
        for (int py = top; py <= bottom; ++py)
            for (int px = left; px <= right; ++px)
                found.insert(*screen->pixel_address(px, py));
        return found;
    }
    static uint32_t pixel(int px, int py) { return *wm_toolkit.target_image->pixel_address(px, py); }

    std::vector<std::unique_ptr<WM_STYLE_SET>> styles;
};

TEST_F(WidgetGalleryTest, EveryWidgetInItsStates)
{
    // Labels in their styles.
    root->add_child(new WM_SCRIPT(style(0xFF305080, 0xFFFFFFFF), 10, 10, 149, 33, "Plain label"),
                    false);
    WM_STYLE_SET *gradient = style(0xFF80C0FF, 0xFF000000, SSF_VFADING | SSF_LEFT_JUSTIFY_TEXT);
    *gradient->colour(WM_STYLE_SET::FADING_COLOUR) = 0xFF204080;
    root->add_child(new WM_SCRIPT(gradient, 160, 10, 309, 33, "Gradient, left"), false);
    WM_STYLE_SET *framed = style(0xFFD0D0D0, 0xFF800000,
                                 SSF_DRAW_BORDER | SSF_INDENT_BORDER | SSF_SHADOW_TEXT, 6);
    root->add_child(new WM_SCRIPT(framed, 320, 10, 469, 33, "Sunken, shadow"), false);
    WM_STYLE_SET *rounded = style(0xFF40A040, 0xFFFFFFFF, SSF_RIGHT_JUSTIFY_TEXT);
    rounded->shading_flags = 0xF0;
    root->add_child(new WM_SCRIPT(rounded, 480, 10, 629, 33, "Rounded, right"), false);
    auto *wrapped = new WM_SCRIPT(style(0xFFFFFFFF, 0xFF000000, SSF_WRAP_TEXT | SSF_LEFT_JUSTIFY_TEXT),
                                  10, 40, 309, 79,
                                  "A wrapped label holds a longer text on as many lines as it needs.");
    root->add_child(wrapped, false);
    // The label gets the disabled look through a flag of its own, with no special style.
    auto *chiselled = new WM_SCRIPT(style(0xFFC0C0C0, 0xFF000000), 320, 40, 469, 63, "Disabled look");
    chiselled->enabled_look = false;
    root->add_child(chiselled, false);

    // Buttons: normal, hover, pressed, disabled.
    WM_STYLE_SET *button_style = style(0xFF6080A0, 0xFFFFFFFF,
                                       SSF_DRAW_BORDER | SSF_OUTSTANDING_BORDER | SSF_VFADING, 6);
    *button_style->colour(WM_STYLE_SET::FADING_COLOUR) = 0xFF304050;
    *button_style->colour(WM_STYLE_SET::MOUSE_OVER_COLOUR) = 0xFF80A0D0;
    *button_style->colour(WM_STYLE_SET::HIGHLIGHT_COLOUR) = 0xFFD08020;
    *button_style->colour(WM_STYLE_SET::DISABLED_COLOUR) = 0xFF909090;
    *button_style->colour(WM_STYLE_SET::DISABLED_TEXT_COLOUR) = 0xFFC8C8C8;
    WM_BUTTON *buttons[4];
    const char *captions[4] = {"Normal", "Hover", "Pressed", "Disabled"};
    // The left edges are 120 apart, at 10, 130, 250 and 370. The pointer at x = 180 is therefore
    // over the second button and the press at x = 300 over the third.
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new WM_BUTTON(0, nullptr, 10 + i * 120, 90, 119 + i * 120, 119, button_style,
                                   captions[i], nullptr, 0, BUTTON_ON_RELEASE);
        root->add_child(buttons[i], false);
    }
    buttons[3]->set_enabled(false);
    move_to(180, 100);
    // Only the button concerned gets a pass after each pointer event. A later pass with the
    // pointer elsewhere could take the hover away again.
    buttons[1]->monitor();
    press_at(300, 100);
    buttons[2]->monitor();
    // Confirms the states before drawing, so that a wrong picture is not blamed on the drawing
    // when the input was not taken in.
    ASSERT_TRUE(buttons[1]->is_hovered());
    ASSERT_TRUE(buttons[2]->is_down());
    move_to(620, 390);   // the pointer away; the states stay until the next pass

    // Check boxes off and on.
    WM_STYLE_SET *box_style = style(0xFFFFFFFF, 0xFF000000, 0, 4);
    auto *off = new WM_CHECK_BOX(0, nullptr, 10, 135, box_style, "Designated hitter");
    auto *on = new WM_CHECK_BOX(0, nullptr, 220, 135, box_style, "Injuries");
    on->set_checked(true);
    root->add_child(off, false);
    root->add_child(on, false);

    // Text fields: one with a selection, one password.
    WM_STYLE_SET *edit_style = style(0xFFFFFFFF, 0xFF000000, SSF_DRAW_BORDER | SSF_INDENT_BORDER, 4);
    auto *name = new WM_TEXT_EDIT(0, nullptr, edit_style, 10, 170, 200, 30, "Boston Beaneaters");
    // Positions 7 to 17 cover "Beaneaters", the end being one past the last letter.
    name->selection_start = 7;
    name->selection_end = 17;
    root->add_child(name, false);
    // The password flag belongs to the style, so sharing edit_style would turn the name field into
    // a password field as well.
    WM_STYLE_SET *password_style = style(0xFFFFFFFF, 0xFF000000, SSF_DRAW_BORDER | SSF_INDENT_BORDER, 4);
    password_style->extended_flags = SSEF_TE_PASSWORD;
    auto *password = new WM_TEXT_EDIT(0, nullptr, password_style, 220, 170, 150, 20, "hunter2");
    root->add_child(password, false);

    // A progress bar and a rich text.
    WM_STYLE_SET *bar_style = style(0xFFFFFFFF, 0xFF000000, 0, 4);
    *bar_style->colour(WM_STYLE_SET::HIGHLIGHT_COLOUR) = 0xFF40B040;
    auto *bar = new WM_PROGRESS_BAR(bar_style, 10, 205, 369, 226);
    bar->set_position(65);
    root->add_child(bar, false);
    auto *rich = new HYPER_TEXT_BASE(360, 0, style(0, 0xFF000000));
    root->add_child(rich, false);
    rich->move_to(10, 235);
    rich->set_text("Rich text with a link to <Chicago:team#5> and to <the league:page#3>.");

    // A titled dialog.
    WM_STYLE_SET *dialog_style = style(0xFFF0F0F0, 0xFF000000);
    WM_STYLE_SET *title_style = style(0xFF203060, 0xFFFFFFFF, SSF_HFADING);
    *title_style->colour(WM_STYLE_SET::FADING_COLOUR) = 0xFF6080C0;
    WM_DIALOG_SETTINGS settings;
    settings.animation_ms = 0;
    auto *dialog = new WM_TITLED_DIALOG(dialog_style, 390, 160, 240, 140, "Trade Offer", title_style,
                                        nullptr, &settings);
    // Children are placed in screen coordinates: 400 to 619 lies inside the dialog, which starts
    // at x = 390 and is 240 wide.
    dialog->content()->add_child(new WM_SCRIPT(style(0, 0xFF000000), 400, 200, 619, 229,
                                               "Accept the offer?"), false);
    dialog->content()->add_child(new WM_BUTTON(0, nullptr, 410, 250, 499, 279, button_style, "Yes"),
                                 false);
    // The dialog joins the screen after the page's widgets and has its content by then, so the
    // single redraw below shows it complete.
    add_dialog_to_screen(dialog, root, false);
    dialog->show(true);

    wm_toolkit.blink_bits = 0;   // no text cursor in the picture
    // Marks the full screen for drawing, so the picture does not depend on what the steps above
    // happened to invalidate.
    invalidate_whole_screen();
    render_dirty_rects(manager);
    const FOLDER folder(KVRN_TEST_BINARY_DIR);
    EXPECT_TRUE(wm_toolkit.target_image->save_png_file(folder, "widget_gallery.png"));

    // Each button state looks different.
    std::set<uint32_t> middles;
    // All four buttons share one style and are sampled at the same height, so the vertical fading
    // cannot account for a difference; only the state can. Two states drawn alike would leave
    // fewer than four colours in the set.
    for (WM_BUTTON *button : buttons)
        middles.insert(pixel(button->x + 3, button->y + button->height / 2));
    EXPECT_EQ(middles.size(), 4u);
    // The checked box shows its mark, the unchecked one is blank inside.
    const WM_BUTTON *off_box = off->box_button();
    const WM_BUTTON *on_box = on->box_button();
    EXPECT_LT(colours_in(off_box->x + 1, off_box->y + 1, off_box->x + off_box->width - 2,
                         off_box->y + off_box->height - 2).size(),
              colours_in(on_box->x + 1, on_box->y + 1, on_box->x + on_box->width - 2,
                         on_box->y + on_box->height - 2).size());
    // The selection is drawn in the field's selection colour.
    EXPECT_TRUE(colours_in(name->x, name->y, name->x + name->width - 1, name->y + name->height - 1)
                    .count(name->selection_colour));
    // The dialog covers the page where it stands.
    EXPECT_EQ(pixel(dialog->x + 5, dialog->y + dialog->height - 5), 0xFFF0F0F0u);
}

}  // namespace
