// field_view.cpp - the broadcast view: its widgets placed by the layout, the
// frame they share, their size commands and the drop layer that takes the
// drops of widget handles and player markers.
#include "pages/live_game/game_page.h"
#include "pages/live_game/substitutions_drop.h"

#include <algorithm>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/world/park.h"
#include "pages/live_game/play_timing.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/game/player_drag.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"
#include "utilities/text_routines.h"

namespace {

// Assembles the broadcast view and handles what the user does to its widgets. create_field_view
// settles the layout, builds the widgets that are open and finally lays a transparent drop layer
// over the content. Size buttons lead to handle_widget_command, which changes the stored size and
// asks for a rebuild; drags of handles and markers end in handle_player_drop, which changes stored
// positions. Sizes and positions live in the local user's settings, where a negative size means
// closed and size 0 of the field means the full area.
constexpr int WIDGET_DRAG_BASE = 20;   // + the widget number
constexpr int COMMAND_MINIMISE = GAME_COMMAND_WIDGET_MINIMISE,
              COMMAND_MAXIMISE = GAME_COMMAND_WIDGET_MAXIMISE,
              COMMAND_CLOSE = GAME_COMMAND_WIDGET_CLOSE;

// Several numbers share a builder, which is then told which of its variants to make. A number
// without a case builds nothing.
void build_widget(GAME_PAGE &page, int widget, int x, int y)
{
    switch (widget) {
    case WIDGET_FIELD: build_field_widget(page, x, y); break;
    case WIDGET_CONTROLS: build_controls_widget(page, x, y); break;
    case WIDGET_SCOREBOARD: build_scoreboard_widget(page, x, y); break;
    case WIDGET_LINEUP_OFFENSE:
    case WIDGET_LINEUP_DEFENSE: build_lineup_widget(page, widget, x, y); break;
    case WIDGET_PITCHER_INFO:
    case WIDGET_BATTER_INFO: build_player_info_widget(page, widget, x, y); break;
    case WIDGET_QUICKBOX_VISITOR:
    case WIDGET_QUICKBOX_HOME: build_quick_box_widget(page, widget, x, y); break;
    case WIDGET_TEAM_INFO: build_team_info_widget(page, x, y); break;
    case WIDGET_PITCH_LOCATIONS: build_pitch_sequence_widget(page, x, y); break;
    case WIDGET_OUT_OF_TOWN_SCORES: build_scores_widget(page, x, y); break;
    default: break;
    }
}

} // namespace

// The drag carries 20 plus the widget number and player id 0. Widget 4 travels as 24, and
// handle_player_drop subtracts the base again to find it.
WM_BUTTON *make_widget_drag_handle(int widget, const char *style, int left, int top, int right,
                                   int bottom)
{
    auto *handle = new WM_BUTTON(0, nullptr, left, top, right, bottom,
                                 get_style_set(nullptr, style), "");
    enable_player_drag(handle, 0, WIDGET_DRAG_BASE + widget, 0);
    return handle;
}

// Places the buttons from the panel's right edge, each 18 pixels wide with a one-pixel gap. With a
// width of 400 the close button spans 378 to 395.
void add_widget_size_buttons(WM_SCREEN_OBJECT *panel, int widget, int width, unsigned buttons,
                             int top)
{
    const int16_t size = app_state.local_user.widget_size[widget];
    struct SIZE_BUTTON {
        unsigned bit;
        int command, left, right;
        const char *style;
        bool enabled;
    };
    // The last entry answers to either close bit, so WIDGET_CLOSE_DISABLED alone still shows the
    // button, greyed out.
    const SIZE_BUTTON all[] = {
        {WIDGET_MINIMISE, COMMAND_MINIMISE, width - 60, width - 43, "WIDGET_BUTTON_MINIMIZE",
         size > widget_smallest_size(widget)},
        {WIDGET_MAXIMISE, COMMAND_MAXIMISE, width - 41, width - 24, "WIDGET_BUTTON_MAXIMIZE",
         size < widget_largest_size(widget)},
        {WIDGET_CLOSE | WIDGET_CLOSE_DISABLED, COMMAND_CLOSE, width - 22, width - 5,
         "WIDGET_BUTTON_CLOSE", !(buttons & WIDGET_CLOSE_DISABLED)},
    };
    for (const SIZE_BUTTON &button : all) {
        if (!(buttons & button.bit))
            continue;
        // The widget number goes along with the command; handle_widget_command needs both to know
        // whose size to change.
        auto *made = new WM_BUTTON(button.command, page_owner_callback, button.left, top,
                                   button.right, top + 17, get_style_set(nullptr, button.style), "",
                                   nullptr, widget);
        made->set_enabled(button.enabled);
        panel->add_child(made, true);
    }
}

// Gives the caller an empty titled panel to fill. Sizes come from the stored widget size and the
// page, so the layout must be settled first, as create_field_view does.
WIDGET_BOX create_widget_frame(GAME_PAGE &page, int widget, int x, int y, const char *title,
                               unsigned buttons, WM_SCREEN_OBJECT *reuse)
{
    WIDGET_BOX box;
    const int16_t size = app_state.local_user.widget_size[widget];
    box.width = get_widget_width(size, page, widget);
    box.height = get_widget_height(size, page, widget);
    box.manual = !app_state.local_user.auto_screen_layout;
    WM_SCREEN_OBJECT *content = page.frame->content();
    // A reused panel is already a child of the content, so it is moved in absolute coordinates and
    // not added again. A new panel is given x and y relative to the content instead.
    if (reuse) {
        remove_all_children(reuse, false, true);
        reuse->move_to(content->x + x, content->y + y);
        reuse->resize(box.width, box.height, false);
        box.panel = reuse;
    } else {
        box.panel = new WM_SCRIPT(get_style_set(nullptr, "BLANK"), x, y, x + box.width - 1,
                                  y + box.height - 1, "");
        content->add_child(box.panel, true);
    }
    WM_SCREEN_OBJECT *panel = box.panel;
    const int right = box.width - 1, bottom = box.height - 1;
    // The controls widget can be dragged only by its top strip, leaving its body free for its own
    // controls. Other widgets use their whole background as the handle.
    if (box.manual && widget == WIDGET_CONTROLS) {
        panel->add_child(make_widget_drag_handle(widget, "GREY_BACKGROUND", 0, 0, box.width - 60,
                                                 20),
                         true);
        panel->add_child(new WM_SCRIPT(get_style_set(nullptr, "WIDGET_BACKGROUND"), 0, 0, right,
                                       bottom, ""),
                         true);
    } else if (box.manual) {
        panel->add_child(make_widget_drag_handle(widget, "WIDGET_BACKGROUND", 0, 0, right, bottom),
                         true);
    } else {
        panel->add_child(new WM_SCRIPT(get_style_set(nullptr, "WIDGET_BACKGROUND"), 0, 0, right,
                                       bottom, ""),
                         true);
    }
    auto *title_label = new WM_SCRIPT(get_style_set(nullptr, "WIDGET_TITLE"), 5, 1,
                                      box.width - 20, 20, title);
    title_label->label_flags |= LABEL_LEFT;
    panel->add_child(title_label, true);
    if (box.manual)
        add_widget_size_buttons(panel, widget, box.width, buttons);
    return box;
}

// With refresh set, only the pitch locations widget is built again, and the drop layer is replaced
// after it. Otherwise every widget that is not closed is built, in number order.
void GAME_PAGE::create_field_view(bool refresh)
{
    // The builders use the frame's content and the game without testing them, so this check guards
    // them all.
    if (!frame || !frame->content() || !game)
        return;
    static int32_t ruv_index = -1, ball_index = -1, distance_index = -1;
    get_skin_image("RUV", &ruv_index);
    get_skin_image("BASEBALL", &ball_index);
    get_style_set(nullptr, "VERDANA_WHITE_BP", nullptr, &distance_index);

    LOCAL_USER &user = app_state.local_user;
    // Runs before any builder asks for a size. In the manual layout every stretch entry is reset
    // to -1, so nothing is left over from an automatic layout.
    if (user.auto_screen_layout)
        auto_layout_widgets();
    else
        std::fill(std::begin(stretch_widgets), std::end(stretch_widgets), int16_t{-1});

    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, height = content->height;
    // The full-area field goes in before the loop, ahead of the other widgets; the loop then skips
    // it, since size 0 would otherwise frame it too.
    if (user.widget_size[WIDGET_FIELD] == 0 && !refresh)
        build_full_area_field(*this);
    for (int n = 1; n <= GAME_SCREEN_WIDGETS; ++n) {
        if (user.widget_size[n] < 0 || (refresh && n != WIDGET_PITCH_LOCATIONS))
            continue;
        if (n == WIDGET_FIELD && user.widget_size[n] == 0)
            continue;
        int x = user.widget_x[n], y = user.widget_y[n];
        // A widget stored beyond the area comes back in a fan near its edge.
        if (y > height)
            y = height - 160 + 16 * n;
        if (x > width)
            x = width - 160 + 16 * n;
        build_widget(*this, n, x, y);
    }

    // Replaced on every call so that it is added after the widgets just built. Drops count only
    // when their target is this object.
    if (field_overlay)
        content->remove_child(field_overlay, true, true);
    field_overlay = new WM_SCRIPT(get_style_set(nullptr, "BLANK"), 0, 0, width - 1, height - 1, "");
    content->add_child(field_overlay, true);
}

// The range check comes first because the number indexes the stored sizes, which are used from 1.
// The size is changed in place, and a rebuild is requested even when a limit left it unchanged.
int GAME_PAGE::handle_widget_command(intptr_t command, intptr_t widget)
{
    if (widget < 1 || widget > GAME_SCREEN_WIDGETS)
        return PMC_NOTHING;
    int16_t &size = app_state.local_user.widget_size[widget];
    const int n = static_cast<int>(widget);
    // Taking the field from 1 to 0 switches it from the framed to the full-area form at the next
    // rebuild.
    if (command == COMMAND_MINIMISE && size > 0)
        --size;
    else if (command == COMMAND_MAXIMISE && size < widget_largest_size(n))
        ++size;
    else if (command == COMMAND_CLOSE)
        size = -1;
    return PMC_REBUILD_PAGE;
}

// Sends lineup view drops to the substitution code; in the broadcast view a drop on the layer
// moves either a widget or a park marker, depending on value.
int GAME_PAGE::handle_player_drop(WM_BUTTON *, WM_SCREEN_OBJECT *target, int32_t dropped_id,
                                  intptr_t value, intptr_t, int dx, int dy)
{
    if (player_id == 0 && (view_id == GAME_VIEW_AWAY_LINEUP || view_id == GAME_VIEW_HOME_LINEUP))
        return handle_substitution_drop(this, target, dropped_id);
    if (player_id != 0 || view_id != GAME_VIEW_BROADCAST || !field_overlay
        || target != field_overlay || !game)
        return PMC_NOTHING;
    LOCAL_USER &user = app_state.local_user;
    // Only 20 plus a valid widget number counts as a widget. Value 23 with dx 40 moves widget 3
    // from a stored x of 100 to 140. Any other value goes on to the marker code below.
    if (value > WIDGET_DRAG_BASE && value <= WIDGET_DRAG_BASE + GAME_SCREEN_WIDGETS) {
        const intptr_t n = value - WIDGET_DRAG_BASE;
        user.widget_x[n] = static_cast<int16_t>(user.widget_x[n] + dx);
        user.widget_y[n] = static_cast<int16_t>(user.widget_y[n] + dy);
        mark_area_changed();
        return PMC_NOTHING;
    }
    if (!game->park)
        return PMC_NOTHING;
    // A reference, not a copy: the move has to change the park's own coordinates, day or night,
    // whichever set is being shown.
    PARK_COORDINATES &spots = game->park->shows_night ? game->park->night : game->park->day;
    // The field's current size goes along because dx and dy are distances on the scaled picture. A
    // value the function does not accept leaves the view unmarked.
    if (!move_park_marker_point(spots, value, dx, dy, field_width, field_height))
        return PMC_NOTHING;
    mark_area_changed();
    return PMC_NOTHING;
}
