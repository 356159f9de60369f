// webcast_boxes.h - the webcast view's pieces: its field size, weather line
// and picture margin, the quick box scores and team info of its left
// column, and the pitcher's and batter's boxes below its field.
#pragma once

#include <string>

class GAME;
class GAME_PAGE;
class WM_SCREEN_OBJECT;

// The largest 4:3 area inside (holder width - 357) x (holder height - 146).
struct WEBCAST_FIELD_SIZE {
    int width = 0, height = 0;
};
WEBCAST_FIELD_SIZE webcast_field_size(int holder_width, int holder_height);
// The margin of the pictures beside the field: 0 up to a field height of
// 520, 20 up to 560, 32 above.
int webcast_picture_margin(int field_height);
// "Clear skies (70 degrees), wind Out to CF at 8 mph", or
// "Weather: Roof closed, 68 degrees".
std::string webcast_weather_text(const GAME &game);

// The quick box scores of both teams and the team info, into the holder.
void build_webcast_left_column(GAME_PAGE &page, WM_SCREEN_OBJECT *holder);
// The pitcher's box at (355, PH + 2)-(PW + 355, FH - 2) and the batter's
// beside it, to the holder's right edge.
void build_webcast_player_boxes(GAME_PAGE &page, WM_SCREEN_OBJECT *holder, int pitch_width,
                                int pitch_height);
