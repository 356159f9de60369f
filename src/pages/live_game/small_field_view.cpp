// small_field_view.cpp - the webcast view: the situation box and the
// statistics boxes on the left, the pitch panel, the fielding side's
// diagram with the runners, pictures, weather and count on the right, the
// pitcher's and batter's boxes below.
#include "pages/live_game/game_page.h"

#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/live_game/webcast_boxes.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "panels/widgets/person_picture.h"
#include "platform/image.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/text_routines.h"

namespace {

// Builds the webcast view once and redraws its defence box on demand. create_small_field_view
// sizes the field to the holder, stores size and scale on the page, then adds the left column, the
// pitch panel, the defence box and the player boxes, whose places all follow from that size. It
// leaves an empty container in small_field_box, which refresh_small_field clears and fills from
// the game's current state. The local helpers turn players and ratings into labels, name buttons
// and pictures for that container.
constexpr int SMALL_FIELD_WIDTH = 280, SMALL_FIELD_HEIGHT = 234;

struct SMALL_FIELD_SPOT {
    int x, y;
};
// Where each name sits on the 280 x 234 field: x its centre, y its top.
constexpr SMALL_FIELD_SPOT SMALL_FIELD_RUNNER_SPOTS[3] = {{200, 173}, {140, 108}, {80, 173}};
// Indexed by the position number itself, so entry 0 is only a filler: position 8 reads {140, 10},
// top centre. The runner table above counts from 0, with first base at index 0.
constexpr SMALL_FIELD_SPOT SMALL_FIELD_FIELDER_SPOTS[10] = {
    {0, 0}, {140, 153}, {140, 220}, {195, 130}, {180, 85}, {85, 130}, {95, 85}, {70, 50},
    {140, 10}, {210, 50}};

std::string small_field_upper(std::string text)
{
    for (char &character : text)
        character = to_upper_latin1(character);
    return text;
}

std::string small_field_rating(int internal_rating)
{
    return UTILITY_FUNCTIONS::get_rating_string(rating_scales.actual, internal_rating);
}

// Both side flags are cleared before align is set, so an align of 0 leaves neither, which the
// callers use for text centred between left and right. Callers pass -1 for right and bottom when
// the label should take its size from the text.
WM_SCRIPT *small_field_label(WM_SCREEN_OBJECT *parent, const char *style, int left, int top,
                             int right, int bottom, const std::string &text, uint32_t align)
{
    auto *label = new WM_SCRIPT(get_style_set(nullptr, style), left, top, right, bottom, text.c_str());
    label->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
    label->label_flags |= align;
    parent->add_child(label, true);
    return label;
}

// A name that opens the player, centred on x from top.
void small_field_name(WM_SCREEN_OBJECT *parent, const char *style, int x, int top,
                      const PLAYER &player)
{
    const WM_STYLE_SET *set = get_style_set(nullptr, style);
    // Two pixels over the font's height, or 14 when the style is missing or gives no height. A
    // font of 11 gives 13, so the button runs from top to top + 12.
    const int height = set && set->font_y_sz > 0 ? set->font_y_sz + 2 : 14;
    parent->add_child(new WM_BUTTON(GAME_COMMAND_OPEN_PLAYER, page_owner_callback, x - 60, top,
                                    x + 60, top + height - 1, set,
                                    player.get_initial_and_last_name(true).c_str(), nullptr,
                                    player.player_id),
                      true);
}

// The second line under a fielder's name, by position: pitches and strikes for the pitcher, arm
// and ability for the catcher, the rating at the position for the others.
std::string small_field_fielder_line(const GAME &game, const PLAYER &player, int position)
{
    if (position == 1) {
        const BASIC_PITCHING_STATS *line = player.cur_game_pitching_line;
        (void)game;
        // The pitch count is read from game_block either way, but strikes read 0 while the player
        // has no current pitching line.
        return std::to_string(player.game_block.pitches_today) + " Pi, "
               + std::to_string(line ? player.game_block.strikes_today : 0) + " St";
    }
    if (position == 2)
        return small_field_rating(player.fielding_ratings.catcher_arm) + " Arm, "
               + small_field_rating(player.fielding_ratings.catcher_ability) + " Ability";
    std::string text = small_field_rating(player.get_position_rating(position, true)) + " at "
                       + get_position_abbreviation(position).c_str();
    // Positions 7 to 9 are the outfield, where the arm is added after the rating.
    if (position >= 7)
        text += ", " + small_field_rating(player.fielding_ratings.outfield_arm) + " Arm";
    return text;
}

void small_field_picture(WM_SCREEN_OBJECT *parent, PLAYER *player, int x, int y, int width,
                         int height)
{
    IMAGE picture;   // released once the widget holds its copy
    // When no picture can be loaded nothing is added, and the place in the box stays empty.
    if (load_person_picture_image(player, &picture))
        parent->add_child(new WM_IMAGE(0, nullptr, x, y, &picture, width, height), true);
}

}   // namespace

// Finds the largest 4:3 field that leaves 146 pixels of height and 357 of width for the other
// boxes. Height is tried first: a 1200 x 700 holder gives 554 high and 739 wide, within the limit
// of 843. At 1000 x 700 the limit is 643, so the width becomes 643 and the height is worked back
// to 482.
WEBCAST_FIELD_SIZE webcast_field_size(int holder_width, int holder_height)
{
    WEBCAST_FIELD_SIZE size;
    size.height = holder_height - 146;
    size.width = round_to_int(size.height * 4.0 / 3.0);
    if (size.width > holder_width - 357) {
        size.width = holder_width - 357;
        size.height = round_to_int(size.width * 3.0 / 4.0);
    }
    return size;
}

// Each bound belongs to the lower step: 520 gives 0, 521 to 560 give 20, 561 and more give 32. The
// result both enlarges the two pictures and moves them outward from the diagram.
int webcast_picture_margin(int field_height)
{
    if (field_height <= 520)
        return 0;
    return field_height <= 560 ? 20 : 32;
}

std::string webcast_weather_text(const GAME &game)
{
    const std::string degrees = std::to_string(game.temperature) + " degrees";
    // Under a closed roof the sky and the wind are left out, so this returns before either is
    // looked at.
    if (game.roof_closed)
        return "Weather: Roof closed, " + degrees;
    std::string text;
    switch (game.weather) {
    case 1: text = "Clear skies"; break;
    case 2: text = "Partly Cloudy"; break;
    case 3: text = "Cloudy"; break;
    // Every other weather code counts as precipitation, and the temperature picks the word: 33
    // degrees reads "Snow", 34 reads "Rain".
    default: text = game.temperature <= 33 ? "Snow" : "Rain"; break;
    }
    text += " (" + degrees + "), ";
    if (game.wind_speed == 0)
        return text + "no wind";
    std::string wind = "wind %d at %m mph";
    // The speed goes in first: digits cannot contain "%d", so the next search still finds the
    // template's own mark. A speed of 8 gives "wind %d at 8 mph" in between.
    wind.replace(wind.find("%m"), 2, std::to_string(game.wind_speed));
    wind.replace(wind.find("%d"), 2, get_wind_direction_text(game.wind_direction, false).c_str());
    return text + wind;
}

void GAME_PAGE::create_small_field_view()
{
    if (!frame || !frame->content() || !game)
        return;
    WM_SCREEN_OBJECT *holder = frame->content();
    const GAME &g = *game;
    const int hw = holder->width, hh = holder->height;
    const WEBCAST_FIELD_SIZE size = webcast_field_size(hw, hh);
    field_width = size.width;
    field_height = size.height;
    // The scales are relative to a 640 x 480 field, the same 4:3 shape, so both stay nearly equal.
    // A width of 739 gives about 1.15.
    field_scale_x = field_width / 640.0;
    field_scale_y = field_height / 480.0;

    if (WM_SCREEN_OBJECT *box = create_situation_box())
        holder->add_child(box, true);
    build_webcast_left_column(*this, holder);

    // The pitch panel and the defence box share these two measures. A 739 x 554 field gives pw 368
    // and ph 395, so the defence box starts at x 725 and runs to the holder's right edge.
    const int pw = (field_width - 2) / 2, ph = field_height - 159;
    pitch_sequence_rect[0] = 355;
    pitch_sequence_rect[1] = 0;
    pitch_sequence_rect[2] = static_cast<int16_t>(pw);
    pitch_sequence_rect[3] = static_cast<int16_t>(ph);
    // The panel call takes no arguments, so the rectangle has to be filled in before it.
    create_pitch_sequence_panel();

    // The defence box: the fielding team's diagram.
    const TEAM *fielding = g.teams[g.fielding_side];
    holder->add_child(new WM_SCRIPT(get_style_set(nullptr, "BOX_STATS"), pw + 357, 0, hw - 1, ph, ""),
                      true);
    small_field_label(holder, "BOX_STATS_TITLE", pw + 357 + 4, 1, pw + 357 + 270, 19,
                      small_field_upper(std::string(fielding ? fielding->get_name(true).c_str() : "")
                                        + " Defense"),
                      LABEL_LEFT);
    // A container apart from the frame and the title, so that a refresh can empty it without
    // touching either. The page keeps the pointer for later refreshes.
    small_field_box = new WM_SCRIPT(get_style_set(nullptr, "WHITE_TRANSPARENT_BACKGROUND"), pw + 359, 22,
                                    hw - 3, ph - 6, "");
    holder->add_child(small_field_box, true);
    refresh_small_field();

    build_webcast_player_boxes(*this, holder, pw, ph);
}

// The defence box's field: the fielders, the runners, the pitcher and
// batter with their pictures and the count, made again after every play so
// that the count and the pitcher's pitches are the play's.
void GAME_PAGE::refresh_small_field()
{
    WM_SCREEN_OBJECT *inner = small_field_box;
    if (!inner || !game)
        return;
    // Everything below only adds widgets, so without this the old names and count markers would
    // stay under the new ones.
    remove_all_children(inner, false, true);
    const GAME &g = *game;
    const int dw = inner->width, dh = inner->height;
    const int field_x = (dw - SMALL_FIELD_WIDTH) / 2, field_y = (dh - SMALL_FIELD_HEIGHT) / 2;
    // Static, so what get_skin_image stores through these pointers lasts from one refresh to the
    // next. Each image needs its own variable.
    static int32_t field_image = -1, green = -1, red = -1, blue = -1;
    auto *field = new WM_IMAGE(0, nullptr, field_x, field_y,
                               get_skin_image("BASEBALL_FIELD_SMALL", &field_image),
                               SMALL_FIELD_WIDTH, SMALL_FIELD_HEIGHT);
    inner->add_child(field, true);

    // Pictures grow with the margin and start farther out by the same step. With m = 0 they are 32
    // x 48, starting 12 left of and 12 above the diagram; with m = 20 they are 52 x 78, starting
    // 32 left and 42 above.
    const int m = webcast_picture_margin(field_height);
    const int lifted = round_to_int(1.5 * m);
    const int picture_width = m + 32, picture_height = lifted + 48;
    const int x = field_x - m - 12, y = field_y - lifted - 12;
    if (g.pitcher) {
        small_field_label(inner, "VERDANA_BLACK", x, y, -1, -1,
                          std::string("Pitching: ") + g.pitcher->get_initial_and_last_name(true).c_str(),
                          LABEL_LEFT);
        small_field_picture(inner, g.pitcher, x, y + 14, picture_width, picture_height);
    }
    if (g.batter) {
        const std::string text =
            std::string("Batting: ") + g.batter->get_initial_and_last_name(true).c_str();
        // Mirrors the left side: x lies m + 12 left of the diagram, and this lies m + 12 beyond
        // its right edge. With m = 20 that is x + 344, while the batter's picture starts at x +
        // 292 and is 52 wide.
        const int right = x + SMALL_FIELD_WIDTH + 2 * m + 24;
        auto *label = new WM_SCRIPT(get_style_set(nullptr, "VERDANA_BLACK"), x, y, -1, -1, text.c_str());
        label->label_flags &= ~LABEL_LEFT;
        label->label_flags |= LABEL_RIGHT;
        label->move_to(right - label->width + 1, y);   // sized to the text, its right end there
        inner->add_child(label, true);
        small_field_picture(inner, g.batter, x + m + 272, y + 14, picture_width, picture_height);
    }
    small_field_label(inner, "VERDANA_BLACK_SMALL", 4, 1, dw - 2, 13, webcast_weather_text(g), 0);

    struct COUNT_ROW {
        const char *label;
        int count;
        const char *image;
        int32_t *cache;
        int top;
    };
    // Tops are measured up from the box's bottom, 18 pixels apart, so the count stays in the lower
    // left corner at any height.
    const COUNT_ROW rows[] = {{"Balls", g.balls, "BALL_GREEN", &green, dh - 56},
                              {"Strikes", g.strikes, "BALL_RED", &red, dh - 38},
                              {"Outs", g.outs, "BALL_BLUE", &blue, dh - 20}};
    for (const COUNT_ROW &row : rows) {
        small_field_label(inner, "VERDANA_BLACK_BOLD_SMALL", 4, row.top, -1, row.top + 16, row.label,
                          LABEL_LEFT);
        // One marker for each ball, strike or out, 18 pixels apart: the third sits at x 94. A
        // count of 0 leaves just the word.
        for (int i = 0; i < row.count; ++i)
            inner->add_child(new WM_IMAGE(0, nullptr, 58 + 18 * i, row.top,
                                          get_skin_image(row.image, row.cache), 16, 16),
                             true);
    }

    for (int base = 0; base < 3; ++base) {
        const PLAYER *runner = g.runner[base];
        if (!runner)
            continue;
        const SMALL_FIELD_SPOT spot = SMALL_FIELD_RUNNER_SPOTS[base];
        // Names and ratings are children of the field image, not of the box, because the spot
        // tables use the image's own 280 x 234 coordinates.
        small_field_name(field, "VERDANA_RED_BOLD", spot.x, spot.y, *runner);
        const RUNNING_RATING_SET &r = runner->running_ratings;
        // Three ratings need more room than a name, so this line reaches 90 pixels to each side
        // where the name takes 60. It begins 11 below the name's top.
        small_field_label(field, "VERDANA_RED_BOLD_SMALL", spot.x - 90, spot.y + 11, spot.x + 90,
                          spot.y + 23,
                          small_field_rating(r.speed) + " SP, " + small_field_rating(r.stealing)
                              + " ST, " + small_field_rating(r.baserunning) + " BR",
                          0);
    }
    for (int position = 1; position <= 9; ++position) {
        const PLAYER *fielder = g.get_fielder_at(position);
        // A position nobody holds at the moment is left blank on the diagram.
        if (!fielder)
            continue;
        const SMALL_FIELD_SPOT spot = SMALL_FIELD_FIELDER_SPOTS[position];
        small_field_name(field, "VERDANA_BLACK_BOLD", spot.x, spot.y, *fielder);
        small_field_label(field, "VERDANA_BLACK_BOLD_SMALL", spot.x - 60, spot.y + 11, spot.x + 60,
                          spot.y + 23, small_field_fielder_line(g, *fielder, position), 0);
    }
    inner->show(false);
}
