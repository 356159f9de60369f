// widget_layout.cpp - widget sizes and the automatic layout of the broadcast
// view.
#include "pages/live_game/views/widget_layout.h"

#include "app/app_state.h"
#include "app/local_user.h"
#include "pages/live_game/game_page.h"
#include "ui/game/panel_frame.h"
#include "utilities/game_random.h"

namespace {

// Works out the pixel sizes of the broadcast view's widgets and arranges them in three columns.
// auto_layout clears the stretch entries, then fills the columns from the top down, adding heights
// from widget_layout_height and 2 pixel gaps. An entry names the widget at the foot of its column:
// 0 the left, 1 the controls under the field, 2 the right. Once set, it changes the sizes
// returned, so a position must be in LOCAL_USER before a stretched size is asked for. The page's
// functions supply the view size and the page's own entries.
constexpr int FIELD_X = 382;        // the field and controls start right of the left column
constexpr int COLUMN_WIDTH = 380;
constexpr int ROOM_BELOW_FIELD = 170;

bool is_stretched(const WIDGET_LAYOUT &layout, int widget)
{
    if (!layout.stretch_widgets)
        return false;
    for (int k = 0; k < 3; ++k)
        if (layout.stretch_widgets[k] == widget)
            return true;
    return false;
}

// Less 3, these widths are 640, 800, 1024 and 1280, so the three-quarter picture height in
// widget_layout_height comes out whole. A size outside 1 to 3 gets the widest.
int field_base_width(int size)
{
    switch (size) {
    case 1: return 643;
    case 2: return 803;
    case 3: return 1027;
    default: return 1283;
    }
}

// The field and the controls share a width; stretched controls fit it to
// the view, keeping room below the picture.
int fitted_field_width(const WIDGET_LAYOUT &layout, int base)
{
    const int available = layout.view_width - layout.user->widget_x[WIDGET_FIELD];
    int candidate;
    // For a view 1600 wide with the field at 382 and base 803, 1218 is available and 415 is left
    // over, so the candidate is 1218 - 382 = 836, which leaves a right column of 380. With less
    // than 380 left over no such column fits and the field takes the whole width.
    if (available - base < COLUMN_WIDTH)
        candidate = available;
    else if (available - base <= COLUMN_WIDTH + 4)
        return base;
    else
        candidate = available - (COLUMN_WIDTH + 2);
    // At a candidate of 836 the picture is 627 high: a view 900 high keeps it, while one 700 high
    // has just 73 below and falls back to about 707.
    if (layout.view_height - 3 * candidate / 4 >= ROOM_BELOW_FIELD)
        return candidate;
    return round_to_int((4.0 * layout.view_height - 4.0 * ROOM_BELOW_FIELD) / 3.0);
}

} // namespace

int widget_largest_size(int widget)
{
    if (widget == WIDGET_FIELD)
        return 4;
    if (widget == WIDGET_CONTROLS)
        return 2;
    return 1;
}

int widget_smallest_size(int widget)
{
    return widget == WIDGET_FIELD ? 1 : 0;
}

int16_t widget_layout_width(const WIDGET_LAYOUT &layout, int size, int widget)
{
    if (widget == WIDGET_FIELD || widget == WIDGET_CONTROLS) {
        const int base = field_base_width(size);
        if (layout.stretch_widgets && layout.stretch_widgets[1] == WIDGET_CONTROLS)
            return static_cast<int16_t>(fitted_field_width(layout, base));
        return static_cast<int16_t>(base);
    }
    if (widget == WIDGET_OUT_OF_TOWN_SCORES && size == 1)
        return 500;
    return COLUMN_WIDTH;
}

int16_t widget_layout_height(const WIDGET_LAYOUT &layout, int size, int widget)
{
    // Reads the stored widget_y, so a stretched widget has to be placed before its height is asked
    // for.
    if (is_stretched(layout, widget))
        return static_cast<int16_t>(layout.view_height - layout.user->widget_y[widget] - 3);
    switch (widget) {
    case WIDGET_FIELD:
        return static_cast<int16_t>(
            round_to_int(0.75 * (widget_layout_width(layout, size, WIDGET_FIELD) - 3)) + 24);
    case WIDGET_CONTROLS: return static_cast<int16_t>(size * 37 + 150);
    case WIDGET_SCOREBOARD: return 120;
    case WIDGET_LINEUP_OFFENSE:
    case WIDGET_LINEUP_DEFENSE: return 236;
    case WIDGET_PITCHER_INFO:
    case WIDGET_BATTER_INFO: return size == 0 ? 150 : 330;
    case WIDGET_QUICKBOX_VISITOR:
    case WIDGET_QUICKBOX_HOME: return 160;
    case WIDGET_TEAM_INFO: return size == 0 ? 160 : 270;
    case WIDGET_PITCH_LOCATIONS: return 240;
    case WIDGET_OUT_OF_TOWN_SCORES: return size == 0 ? 190 : 500;
    default: return 0;
    }
}

namespace {

void place(LOCAL_USER &user, int widget, int x, int y, int size)
{
    user.widget_x[widget] = static_cast<int16_t>(x);
    user.widget_y[widget] = static_cast<int16_t>(y);
    user.widget_size[widget] = static_cast<int16_t>(size);
}

// The left column: scoreboard, offence, pitcher and batter, then team
// information and the scores when they fit. Returns whether Team Info went
// here.
bool layout_left_column(WIDGET_LAYOUT &layout, bool *scores_placed)
{
    LOCAL_USER &user = *layout.user;
    const int height = layout.view_height;
    place(user, WIDGET_SCOREBOARD, 0, 0, 0);
    int running = widget_layout_height(layout, 0, WIDGET_SCOREBOARD) + 2;
    place(user, WIDGET_LINEUP_OFFENSE, 0, running, 0);
    running += widget_layout_height(layout, 0, WIDGET_LINEUP_OFFENSE) + 2;
    // After the scoreboard and the offence 360 pixels are used, so the large boxes need a view
    // higher than 360 + 664 = 1024.
    const int info_size =
        height - running > 2 * widget_layout_height(layout, 1, WIDGET_PITCHER_INFO) + 4 ? 1 : 0;
    for (int widget : {WIDGET_PITCHER_INFO, WIDGET_BATTER_INFO}) {
        place(user, widget, 0, running, info_size);
        running += widget_layout_height(layout, info_size, widget) + 2;
    }
    int last = WIDGET_BATTER_INFO;
    bool team_info_placed = false;
    if (height - running >= 160) {
        // 352 is the small Team Info, its gap and the smallest scores (160 + 2 + 190). From there
        // on the small size is chosen to leave room for the scores; between 270 and 351 the large
        // one fills the space instead.
        const int size = (height - running < 352 && height - running >= 270) ? 1 : 0;
        place(user, WIDGET_TEAM_INFO, 0, running, size);
        running += widget_layout_height(layout, size, WIDGET_TEAM_INFO) + 2;
        last = WIDGET_TEAM_INFO;
        team_info_placed = true;
    }
    if (height - running >= 190) {
        place(user, WIDGET_OUT_OF_TOWN_SCORES, 0, running, 0);
        last = WIDGET_OUT_OF_TOWN_SCORES;
        *scores_placed = true;
    }
    layout.stretch_widgets[0] = static_cast<int16_t>(last);
    return team_info_placed;
}

void layout_right_column(WIDGET_LAYOUT &layout, int right, bool team_info_placed,
                         bool scores_placed)
{
    LOCAL_USER &user = *layout.user;
    const int height = layout.view_height;
    int running = 0;
    if (!team_info_placed) {
        place(user, WIDGET_TEAM_INFO, right, 0, 1);
        running = widget_layout_height(layout, 1, WIDGET_TEAM_INFO) + 2;
    }
    place(user, WIDGET_PITCH_LOCATIONS, right, running, 0);
    running += widget_layout_height(layout, 0, WIDGET_PITCH_LOCATIONS) + 2;
    int last = WIDGET_PITCH_LOCATIONS;
    // Both quick boxes and the gap between them must fit, or neither is placed here.
    if (height - running >= 2 * 160 + 2) {
        const int home_height = widget_layout_height(layout, 0, WIDGET_QUICKBOX_HOME);
        place(user, WIDGET_QUICKBOX_HOME, right, running, 0);
        place(user, WIDGET_QUICKBOX_VISITOR, right, running + home_height + 2, 0);
        running += home_height + widget_layout_height(layout, 0, WIDGET_QUICKBOX_VISITOR) + 4;
        last = WIDGET_QUICKBOX_VISITOR;
    }
    if (!scores_placed && height - running >= 190) {
        place(user, WIDGET_OUT_OF_TOWN_SCORES, right, running, 0);
        running += widget_layout_height(layout, 0, WIDGET_OUT_OF_TOWN_SCORES) + 2;
        last = WIDGET_OUT_OF_TOWN_SCORES;
    }
    if (height - running >= 236) {
        place(user, WIDGET_LINEUP_DEFENSE, right, running, 0);
        last = WIDGET_LINEUP_DEFENSE;
    }
    layout.stretch_widgets[2] = static_cast<int16_t>(last);
}

} // namespace

void auto_layout(WIDGET_LAYOUT &layout)
{
    LOCAL_USER &user = *layout.user;
    // Old entries would make widget_layout_height return stretched heights while the columns are
    // being added up.
    for (int k = 0; k < 3; ++k)
        layout.stretch_widgets[k] = -1;
    reset_widget_layout(&user);
    bool scores_placed = false;
    const bool team_info_placed = layout_left_column(layout, &scores_placed);

    int field_size = 1;
    // Takes the largest size that leaves 384 pixels for a right column, or size 1 if none does. A
    // view 1920 wide rejects size 4 (255 left) and takes size 3 (511 left).
    for (int size : {4, 3, 2})
        if (layout.view_width - FIELD_X - field_base_width(size) >= COLUMN_WIDTH + 4) {
            field_size = size;
            break;
        }
    place(user, WIDGET_FIELD, FIELD_X, 0, field_size);
    // Set after the field's x is stored and before its height is read, because from here on the
    // field's width is the fitted one, computed from that x.
    layout.stretch_widgets[1] = WIDGET_CONTROLS;
    place(user, WIDGET_CONTROLS, FIELD_X,
          widget_layout_height(layout, field_size, WIDGET_FIELD) + 2, field_size);
    const int right = widget_layout_width(layout, field_size, WIDGET_FIELD) + FIELD_X + 2;
    // The right column's widgets then keep what reset_widget_layout gave them, and entry 2 stays
    // -1.
    if (layout.view_width - right < COLUMN_WIDTH)
        return;
    layout_right_column(layout, right, team_info_placed, scores_placed);
}

WIDGET_LAYOUT page_widget_layout(GAME_PAGE &page)
{
    WIDGET_LAYOUT layout;
    if (page.frame && page.frame->content()) {
        layout.view_width = page.frame->content()->width;
        layout.view_height = page.frame->content()->height;
    }
    layout.user = &app_state.local_user;
    // The layout holds pointers, so auto_layout on a local WIDGET_LAYOUT still changes the page's
    // entries and the local user. Without frame content the view size stays 0 by 0.
    layout.stretch_widgets = page.stretch_widgets;
    return layout;
}

int16_t get_widget_width(int size, GAME_PAGE &page, int widget)
{
    return widget_layout_width(page_widget_layout(page), size, widget);
}

int16_t get_widget_height(int size, GAME_PAGE &page, int widget)
{
    return widget_layout_height(page_widget_layout(page), size, widget);
}

void GAME_PAGE::auto_layout_widgets()
{
    WIDGET_LAYOUT layout = page_widget_layout(*this);
    auto_layout(layout);
}
