// ratings_summary_view.h - a player's first profile view: this season split
// by split, its projection and his last seasons in a statistics grid, under
// three boxes of his personality, defensive, basic and other ratings.
#pragma once

#include <string>

class PLAYER;
struct ROLE_LEAGUE_CHOICE;
class WM_GRID;
class WM_SCREEN_OBJECT;

// Into holder right of a header header_width wide; the statistics grid
// starts at view_y and the boxes fill the top 20 x header_rows pixels.
// With a role choice a pitcher's box lists the leagues his suggested role
// can be judged in, over the label it leaves in the choice. The player page
// writes the boxes' titles in capitals.
void create_ratings_summary_view(WM_SCREEN_OBJECT *holder, PLAYER &player, int header_width, int header_rows,
                                 int view_y, ROLE_LEAGUE_CHOICE *role = nullptr, bool capital_titles = false);

// "Current / Potential", "Potential", "Current" or empty by which of the
// actual and potential rating scales are shown.
std::string rating_scale_caption(int actual_scale, int potential_scale);
