// field_picture.cpp - widget 1 of the broadcast view: the park's picture
// with the broadcast header band, a marker for every player on the field,
// the fence distances and the ball marker; over the whole area or framed
// with the park, the attendance and the weather in its title.
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Puts the ballpark on the broadcast view, either filling the content area or inside a titled
// frame. Both builders first store the picture's size and scale on the page, then create the area
// object and hand it to fill_field_area, which reads that size back. Filling goes from the picture
// through the optional header, the markers and the fence labels to the ball. The page keeps
// pointers to the markers, labels and ball; marker texts, fence labels and ball start hidden.
// Fence spots are stored for a 640 by 480 picture and scaled to the real one.
constexpr int PICTURE_WIDTH = 640, PICTURE_HEIGHT = 480;
constexpr int HEADER_BOTTOM = 73;
constexpr int LOGO_SIZE = 72;
constexpr uint8_t DEGREE_SIGN = 176;
constexpr int DOME = 1;
// The fence labels' spots: the last seven ball locations of a coordinate
// set, which no ball location of the engine uses.
constexpr int FENCE_LABEL_FIRST_LOCATION = PARK_BALL_LOCATIONS - GAME_PAGE::DISTANCE_LABELS;

// Has to run before fill_field_area, which takes its width and height from the page. An 800 by 600
// field gives a scale of 1.25 on both axes.
void set_field_size(GAME_PAGE &page, int width, int height)
{
    page.field_width = width;
    page.field_height = height;
    page.field_scale_x = width / static_cast<double>(PICTURE_WIDTH);
    page.field_scale_y = height / static_cast<double>(PICTURE_HEIGHT);
}

// Stacks name, nickname and win-loss record between the two x positions. A null team adds nothing,
// so its side of the header stays blank.
void add_team_lines(WM_SCREEN_OBJECT *area, TEAM *team, int left, int right)
{
    if (!team)
        return;
    add_label(area, "GAME_TITLE_BAR_MAIN", left, 10, right, 30, team->name.c_str(), ALIGN_AS_STYLE);
    add_label(area, "GAME_TITLE_BAR_MAIN", left, 32, right, 52, team->nickname.c_str(), ALIGN_AS_STYLE);
    const std::string record = std::string("(") + std::to_string(team->w) + "-"
                               + std::to_string(team->l) + ", " + rate_to_text_3(team->pct) + ")";
    add_label(area, "VERDANA_WHITE_BOLD_SMALL", left, 54, right, 70, record.c_str(), ALIGN_AS_STYLE);
}

// Reads page.game without a check, so a game must be set. A missing team, or a logo without width,
// only leaves its picture out. Everything is placed from the field's width, with the home side's
// text mirroring the away side's 72 to 257.
void add_header_band(GAME_PAGE &page, WM_SCREEN_OBJECT *area, int width)
{
    add_label(area, "BLACK_TRANSPARENT_BACKGROUND", 0, 0, width - 1, HEADER_BOTTOM, "", ALIGN_AS_STYLE);
    TEAM *away = page.game->teams[0], *home = page.game->teams[1];
    if (away)
        if (IMAGE *logo = away->get_logo_image(LOGO_SIZE, LOGO_SIZE); logo && logo->width > 0)
            area->add_child(new WM_IMAGE(0, nullptr, 0, 0, logo, LOGO_SIZE, LOGO_SIZE), true);
    if (home)
        if (IMAGE *logo = home->get_logo_image(LOGO_SIZE, LOGO_SIZE); logo && logo->width > 0)
            area->add_child(new WM_IMAGE(0, nullptr, width - 70, 0, logo, LOGO_SIZE, LOGO_SIZE),
                            true);
    area->add_child(new WM_IMAGE(0, nullptr, width / 2 - 30, 14, get_skin_image("RUV"), 61, 21),
                    true);
    auto *live = new WM_SCRIPT(get_style_set(nullptr, "VERDANA_WHITE_BIG_BOLD"), width / 2 - 70, 46,
                               width / 2 + 70, 0, "RUV Live");
    // The span from width / 2 - 70 to width / 2 + 70, both ends included, is 141 pixels; the label
    // keeps the height it already has.
    live->resize(141, live->height, false);
    area->add_child(live, true);
    add_team_lines(area, away, 72, 257);
    add_team_lines(area, home, width - 257, width - 72);
}

// Stores both pointers under the same entry, even when they are null, so anything walking the
// page's marker arrays has to test them, as fill_field_area does.
void add_marker(GAME_PAGE &page, WM_SCREEN_OBJECT *area, int entry, WM_SCREEN_OBJECT *picture,
                WM_SCREEN_OBJECT *text)
{
    page.marker_pictures[entry] = picture;
    page.marker_texts[entry] = text;
    if (picture)
        area->add_child(picture, true);
    if (text)
        area->add_child(text, true);
}

// Entries are fixed: 0 for a left-handed batter, 1 for a right-handed one, the bases from 2 on,
// and the fielders at 6 to 14. Each spot gets a picture and a text made by the same call, told
// apart by the last argument. Once the game is over only the fielders are made.
void add_markers(GAME_PAGE &page, WM_SCREEN_OBJECT *area, const PARK_COORDINATES &spots)
{
    const GAME &game = *page.game;
    if (!game.game_over) {
        const bool left = game.batter_bats_left != 0;
        const int x = left ? spots.batter_left_x : spots.batter_right_x;
        const int y = left ? spots.batter_left_y : spots.batter_right_y;
        // The batter's slots are negative because 0 and up are the bases in the same call.
        const int slot = left ? -2 : -1;
        add_marker(page, area, left ? 0 : 1, page.create_attacking_player_marker(x, y, slot, false),
                   page.create_attacking_player_marker(x, y, slot, true));
        for (int base = 0; base < PARK_BASES; ++base)
            add_marker(page, area, 2 + base,
                       page.create_attacking_player_marker(spots.bases_x[base],
                                                           spots.bases_y[base], base, false),
                       page.create_attacking_player_marker(spots.bases_x[base],
                                                           spots.bases_y[base], base, true));
    }
    // Positions count from 1, so the pitcher's number 1 lands in entry 6 and position 9 in entry
    // 14.
    for (int position = 1; position <= 9; ++position)
        add_marker(page, area, 5 + position,
                   page.create_defending_player_marker(spots.positions_x[position],
                                                       spots.positions_y[position], position,
                                                       false),
                   page.create_defending_player_marker(spots.positions_x[position],
                                                       spots.positions_y[position], position,
                                                       true));
}

// Label i shows park.distances[i] at the i-th of the reserved ball locations, so both lists must
// keep the same order.
void add_distance_labels(GAME_PAGE &page, WM_SCREEN_OBJECT *area, const PARK &park,
                         const PARK_COORDINATES &spots)
{
    for (int i = 0; i < GAME_PAGE::DISTANCE_LABELS; ++i) {
        int spot_x = spots.ball_x[FENCE_LABEL_FIRST_LOCATION + i];
        // The last label moves left in picture units, before scaling, so the shift grows with the
        // field: a spot at x 600 becomes 572, which is 715 on a field 800 wide, a shift of 35
        // pixels there.
        if (i == GAME_PAGE::DISTANCE_LABELS - 1)
            spot_x -= 28;
        const int x = round_to_int(spot_x * page.field_width / static_cast<double>(PICTURE_WIDTH));
        const int y = round_to_int(spots.ball_y[FENCE_LABEL_FIRST_LOCATION + i] * page.field_height
                                   / static_cast<double>(PICTURE_HEIGHT));
        auto *label = new WM_SCRIPT(get_style_set(nullptr, "VERDANA_WHITE_BP"), x, y, x - 1, y - 1,
                                    std::to_string(park.distances[i]).c_str());
        area->add_child(label, true);
        label->hide(false, true);
        page.distance_labels[i] = label;
    }
}

// Shared by the full-area and the framed field. Without a park the picture has no image and there
// are no markers or fence labels, but the header and the ball marker are still made.
void fill_field_area(GAME_PAGE &page, WM_SCREEN_OBJECT *area)
{
    const int width = page.field_width, height = page.field_height;
    PARK *park = page.game->park;
    auto *picture = new WM_IMAGE(0, nullptr, 0, 0, park ? &park->image : nullptr, width, height, 0,
                                 IMAGE_MODE_FIT_CENTRED);
    area->add_child(picture, true);
    if (app_state.local_user.show_field_header)
        add_header_band(page, area, width);
    if (park) {
        // GAME_PAGE::handle_player_drop picks the day or night set by the same test, so a moved
        // marker changes the set that is drawn here.
        const PARK_COORDINATES &spots = park->shows_night ? park->night : park->day;
        add_markers(page, area, spots);
        add_distance_labels(page, area, *park, spots);
    }
    // Entries can be null, for example where no marker was made for a spot.
    for (WM_SCREEN_OBJECT *text : page.marker_texts)
        if (text)
            text->hide(false, true);
    // Created at the area's corner and hidden; the page pointer set below is how it is reached
    // afterwards.
    auto *ball = new WM_SCRIPT(get_style_set(nullptr, "VERDANA_WHITE"), 0, 0, 50, 12, "");
    ball->label_flags |= LABEL_LEFT;
    area->add_child(ball, true);
    ball->add_child(new WM_IMAGE(0, nullptr, 0, 0, get_skin_image("BASEBALL"), 12, 12), true);
    ball->hide(false, true);
    page.ball_marker = ball;
}

} // namespace

// Builds the title in steps that stop early: a dome ends after the attendance, a closed roof after
// the temperature, and only open air goes on to sky and wind. A result might read "Park,
// attendance: 31250, cloudy (71 °), no wind".
std::string field_title_text(const GAME &game)
{
    std::string title;
    const PARK *park = game.park;
    title = park ? park->name.c_str() : "";
    title += ", attendance: " + std::to_string(game.attendance);
    if (park && park->type == DOME)
        return title;
    title += ", ";
    if (game.roof_closed) {
        title += "roof closed, " + std::to_string(game.temperature) + " degrees";
        return title;
    }
    switch (game.weather) {
    case 1: title += "clear skies"; break;
    case 2: title += "partly cloudy"; break;
    case 3: title += "cloudy"; break;
    // Any weather value outside 1 to 3 counts as precipitation, and the temperature decides which:
    // 33 or below is snow, 34 is rain.
    default: title += game.temperature <= 33 ? "snow" : "rain"; break;
    }
    // The degree sign is appended as one byte, 176 as in Latin-1, not as a UTF-8 sequence. The
    // cast to char is needed for the string's single-character append.
    title += " (" + std::to_string(game.temperature) + " " + static_cast<char>(DEGREE_SIGN) + "), ";
    if (game.wind_speed == 0) {
        title += "no wind";
    } else {
        title += "wind blowing ";
        title += get_wind_direction_text(game.wind_direction, false).c_str();
        title += " at " + std::to_string(game.wind_speed) + " mph";
    }
    return title;
}

FIELD_AREA_PLACE full_area_field_place(int area_width, int area_height, int alignment)
{
    FIELD_AREA_PLACE place{area_width, area_height, 0};
    // Compares the shape with 4:3 by cross-multiplying, which avoids integer division. For 1000 by
    // 600, 3000 exceeds 2400, so the width shrinks to 800, and centring gives x 100. For 600 by
    // 600 the height shrinks to 450 instead.
    if (area_width * 3 > area_height * 4)
        place.width = round_to_int(area_height * 4.0 / 3.0);
    else
        place.height = round_to_int(area_width * 3.0 / 4.0);
    if (alignment == 1)
        place.x = (area_width - place.width) / 2;
    else if (alignment == 2)
        place.x = area_width - place.width - 1;
    return place;
}

// Used when the field's stored size is 0. The area hangs directly on the frame's content, with no
// panel, title or size buttons around it.
void build_full_area_field(GAME_PAGE &page)
{
    WM_SCREEN_OBJECT *content = page.frame->content();
    const FIELD_AREA_PLACE place = full_area_field_place(content->width, content->height,
                                                         app_state.local_user.field_alignment);
    set_field_size(page, place.width, place.height);
    page.field_area = new WM_SCRIPT(get_style_set(nullptr, "BLANK"), place.x, 0,
                                    place.x + place.width - 1, place.height - 1, "");
    content->add_child(page.field_area, true);
    fill_field_area(page, page.field_area);
}

// Makes its own panel instead of calling create_widget_frame, because the drag handle may cover
// only the title strip: the picture below holds markers that are dragged themselves.
void build_field_widget(GAME_PAGE &page, int x, int y)
{
    const int size = app_state.local_user.widget_size[WIDGET_FIELD];
    const int width = get_widget_width(size, page, WIDGET_FIELD);
    const int height = get_widget_height(size, page, WIDGET_FIELD);
    // Leaves room for the border and the title strip: a 400 by 324 widget holds a 397 by 300
    // picture. The area added below starts at x 1, y 20 to match.
    set_field_size(page, width - 3, height - 24);
    const bool manual = !app_state.local_user.auto_screen_layout;
    auto *panel = new WM_SCRIPT(get_style_set(nullptr, "BLANK"), x, y, x + width - 1,
                                y + height - 1, "");
    page.frame->content()->add_child(panel, true);
    if (manual)
        panel->add_child(make_widget_drag_handle(WIDGET_FIELD, "GREY_BACKGROUND", 1, 1, width - 50,
                                                 20),
                         true);
    add_label(panel, "WIDGET_BACKGROUND", 0, 0, width - 1, height - 1, "", ALIGN_AS_STYLE);
    WM_SCRIPT *title = add_label(panel, "WIDGET_TITLE", 0, 1, width - 50, 20,
                                 field_title_text(*page.game).c_str(), ALIGN_AS_STYLE);
    title->label_flags |= LABEL_LEFT;
    // The close button is shown but disabled, so the framed field can be resized here but not
    // closed.
    if (manual)
        add_widget_size_buttons(panel, WIDGET_FIELD, width,
                                WIDGET_MINIMISE | WIDGET_MAXIMISE | WIDGET_CLOSE_DISABLED);
    page.field_area = add_label(panel, "BLANK", 1, 20, page.field_width, height - 2, "", ALIGN_AS_STYLE);
    fill_field_area(page, page.field_area);
}
