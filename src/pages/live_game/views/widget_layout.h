// widget_layout.h - the twelve widgets of the broadcast view: their pixel
// sizes for each size choice and the automatic layout for a view size.
#pragma once

#include <cstdint>

class GAME_PAGE;
class LOCAL_USER;

// The widgets of the broadcast view, by the number the layout stores.
enum game_screen_widget : int {
    WIDGET_FIELD = 1,
    WIDGET_CONTROLS = 2,
    WIDGET_SCOREBOARD = 3,
    WIDGET_LINEUP_OFFENSE = 4,
    WIDGET_LINEUP_DEFENSE = 5,
    WIDGET_PITCHER_INFO = 6,
    WIDGET_BATTER_INFO = 7,
    WIDGET_QUICKBOX_VISITOR = 8,
    WIDGET_QUICKBOX_HOME = 9,
    WIDGET_TEAM_INFO = 10,
    WIDGET_PITCH_LOCATIONS = 11,
    WIDGET_OUT_OF_TOWN_SCORES = 12,
};
constexpr int GAME_SCREEN_WIDGETS = 12;

// What the sizes depend on: the view's content size, the user's layout and
// the widgets that reach down to the bottom of the view (-1 none).
struct WIDGET_LAYOUT {
    int view_width = 0, view_height = 0;
    LOCAL_USER *user = nullptr;
    int16_t *stretch_widgets = nullptr;   // three entries
};

int16_t widget_layout_width(const WIDGET_LAYOUT &layout, int size, int widget);
int16_t widget_layout_height(const WIDGET_LAYOUT &layout, int size, int widget);
// Rewrites the user's widget_x, widget_y, widget_size and the three
// stretched widgets for the view size.
void auto_layout(WIDGET_LAYOUT &layout);
// The largest size choice of a widget.
int widget_largest_size(int widget);
// The smallest size a widget shrinks to with its minimise button.
int widget_smallest_size(int widget);

// The page's forms: its frame's content gives the view size.
WIDGET_LAYOUT page_widget_layout(GAME_PAGE &page);
int16_t get_widget_width(int size, GAME_PAGE &page, int widget);
int16_t get_widget_height(int size, GAME_PAGE &page, int widget);
