// controls_widget.cpp - widget 2 of the broadcast view: the manager's
// controls panel and, over the same place, the play-by-play box. Only the
// panel's title and defence line start visible; the command lists and the
// live loop show the rest.
#include <algorithm>

#include "app/app_state.h"
#include "engine/game.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"

namespace {

// The top of the big play-by-play box, whatever y the widget was placed at.
constexpr int BIG_BOX_TOP = 94;
// The text size before the widget size and the user's font setting are added.
constexpr int PBP_TEXT_BASE = 15;

// Places the play-by-play box, chooses its text size on first creation, then adds the line grid
// and the continue prompt. The page's frame must already exist, since the box goes into its
// content area.
void build_pbp_box(GAME_PAGE &page, int x, int y)
{
    const LOCAL_USER &user = app_state.local_user;
    WM_SCREEN_OBJECT *content = page.frame->content();
    const int area_width = content->width, area_height = content->height;
    const int16_t size = user.widget_size[WIDGET_CONTROLS];
    const int width = get_widget_width(size, page, WIDGET_CONTROLS);
    const int height = get_widget_height(size, page, WIDGET_CONTROLS);
    if (user.big_pbp_box)
        y = BIG_BOX_TOP;
    // A box placed beyond the content area is pulled back to 128 pixels from its edge: with a
    // height of 700, a y of 720 becomes 572.
    if (y > area_height)
        y = area_height - 128;
    if (x > area_width)
        x = area_width - 128;
    // Edges are inclusive, hence the minus one. The big box runs down to the last pixel row of the
    // content area.
    const int bottom = user.big_pbp_box ? area_height - 1 : y + height - 1;
    // Has to be noted before the next statement, which overwrites the pointer it tests.
    const bool made = page.pbp_panel == nullptr;
    page.pbp_panel = reuse_or_make_panel(page.pbp_panel, content, "WIDGET_BACKGROUND", x, y,
                                         x + width - 1, bottom);
    WM_SCREEN_OBJECT *box = page.pbp_panel;
    const int box_width = box->width, box_height = box->height;
    // Runs for a new panel only; a reused one keeps the text size chosen when it was made.
    if (made) {
        // A box over 200 pixels high reads in a larger text, unless the
        // widget is already at its largest.
        int k = size;
        // Whole hundreds of pixels are added: size 0 and a height of 350 give 3, so with a font
        // setting of 0 the text is 15 + 3 = 18.
        if (k < 2 && box_height > 200)
            k += box_height / 100;
        const int line = k + user.pbp_font_size + PBP_TEXT_BASE;
        page.pbp_style.font_x_sz = page.pbp_style.font_y_sz = static_cast<int16_t>(line);
        add_label(box, "WIDGET_TITLE", 5, 1, 4, 20, "Live Play-by-Play");
    }
    const int lines_right = std::min(box_width - 2, add_pbp_background(box, 1, 20, box_width - 3, box_height - 3));
    // At least 1, so the row count below never divides by zero.
    const int line_height = std::max<int>(1, page.pbp_style.font_y_sz);
    const int16_t one_column[] = {1};
    // The rows that fit are worked out with one pixel between lines: a height of 232 and a text
    // size of 15 give 200 / 16 = 12. A very low box still gets one row. release() hands over the
    // raw pointer, which the page keeps and the box takes as a child.
    page.pbp_grid = WM_GRID::WM_GRID_simple(get_style_set(nullptr, "GRID_BLANK"), 8, 24,
                                            lines_right, box_height - 8, 1, one_column,
                                            std::max(1, (box_height - 32) / (line_height + 1)),
                                            get_style_set(nullptr, "HTML_SCROLLBAR"))
                        .release();
    box->add_child(page.pbp_grid, true);
    const char *prompt =
        user.pause_after_each_play ? "Hit any key or click mouse to continue." : "";
    // Made even when the user does not pause after plays; the caption is then empty, but the page
    // still has its button.
    page.continue_button =
        new WM_BUTTON(GAME_COMMAND_CONTINUE_PROMPT, page_owner_callback, 0, 2, box_width - 12,
                      2 + text_line_height("VERDANA_YELLOW") - 1,
                      get_style_set(nullptr, "VERDANA_YELLOW"), prompt);
    page.continue_button->button_flags |= BUTTON_CAPTION_RIGHT;
    box->add_child(page.continue_button, true);
    box->hide(false, true);
}

} // namespace

// Cleared before anything else, so that leaving early without a game does not keep pointers to
// buttons of an earlier build.
void build_controls_widget(GAME_PAGE &page, int x, int y)
{
    for (WM_BUTTON *&button : page.command_buttons)
        button = nullptr;
    page.mode_button = page.replay_button = nullptr;
    // The panel of an earlier build is passed in and the resulting one stored back on the page.
    const WIDGET_BOX box = create_widget_frame(page, WIDGET_CONTROLS, x, y, "CONTROLS",
                                               WIDGET_MINIMISE | WIDGET_MAXIMISE
                                                   | WIDGET_CLOSE_DISABLED,
                                               page.controls_panel);
    page.controls_panel = box.panel;
    if (!page.game)
        return;
    const GAME &game = *page.game;
    WM_SCREEN_OBJECT *panel = box.panel;
    page.defense_label = add_label(panel, "VERDANA_WHITE", 8, 24, box.width - 8, 23,
                                   defense_text(game).c_str());
    // The flag picks the infield or the outfield menu. Both sit on the defence line, side by side
    // with an 8-pixel gap.
    page.infield_menu = make_alignment_menu(game, true, 112, 24, 262, 40);
    panel->add_child(page.infield_menu, true);
    page.outfield_menu = make_alignment_menu(game, false, 270, 24, 420, 40);
    panel->add_child(page.outfield_menu, true);
    // A button that would end within 4 pixels of the bottom (counting its
    // 3-pixel gap) starts the next column.
    add_command_buttons(page, panel, 48, 25, box.height - 29);
    add_mode_buttons(page, panel, box.width, box.height, "Switch to pitch-by-pitch", 0);
    // Takes the same x and y as the controls panel, which is why it starts hidden.
    build_pbp_box(page, x, y);
}
