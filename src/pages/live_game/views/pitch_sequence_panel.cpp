// pitch_sequence_panel.cpp - the webcast view's pitch panel: the batter at
// the plate beside the strike zone with each pitch of the plate appearance
// as a numbered ball, the list of the pitches with the count before each,
// and both players' ratings against the other's hand. The play-by-play
// refills it in place after every play.
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/game_pitch.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/text_routines.h"

namespace {

// Fills one panel of the webcast view from the game's current plate appearance.
// create_pitch_sequence_panel makes the panel on the first call and empties it on later ones, then
// draws the batter and the zone and hands the inner label to add_pitch_list and add_ratings. The
// zone's left edge is worked out once and passed on, so the balls and the zone share one origin.
// The counts come from pitch_counts_before, whose entries run parallel to the game's pitch slots.
constexpr int ZONE_TOP = 100, ZONE_BOTTOM = 160, BALL_SIZE = 16;
// The dividing line is drawn at 204 to 205, so the ratings end where it begins and the list starts
// just under it. Move all three together.
constexpr int LIST_TOP = 208, RATINGS_BOTTOM = 204;

// A null image means that no ball is drawn; the text is then empty but not null, so it can go
// straight into a cell.
struct RESULT_LOOK {
    const char *image;
    const char *text;
};

// The result itself is the index, so the table's order must follow the PR_ values from ball to in
// play. A value outside that range gets the empty look instead of reading past the table. The
// references stay valid because both objects are static.
const RESULT_LOOK &result_look(int result)
{
    static const RESULT_LOOK looks[] = {{"BALL_GREEN", "Ball"},
                                        {"BALL_RED", "Swinging Strike"},
                                        {"BALL_RED", "Called Strike"},
                                        {"BALL_ORANGE", "Foul"},
                                        {"BALL_BLUE", "In Play"}};
    static const RESULT_LOOK unknown{nullptr, ""};
    return result >= PR_BALL && result <= PR_IN_PLAY ? looks[result] : unknown;
}

// Returns the label so a caller can change it further, or null when the grid gave none.
WM_SCRIPT *cell(WM_GRID *grid, int column, int row, const std::string &text, const char *style,
                LABEL_ALIGN align)
{
    WM_SCRIPT *label = grid->set_cell_text(column, row, text.c_str(), get_style_set(nullptr, style));
    if (label) {
        // Both side bits are cleared first, so a side that came with the label cannot stay set
        // beside the new one. Centred text is the case where neither bit is set.
        label->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
        if (align == ALIGN_LEFT)
            label->label_flags |= LABEL_LEFT;
        else if (align == ALIGN_RIGHT)
            label->label_flags |= LABEL_RIGHT;
    }
    return label;
}

// A rating on the first scale (the third for stamina) in its graded style.
void rating_row(WM_GRID *grid, int row, const char *label, int internal_rating, bool third_scale)
{
    cell(grid, 0, row, label, "VERDANA_WHITE", ALIGN_LEFT);
    const RATING_SCALE scale = third_scale ? rating_scales.other : rating_scales.actual;
    // The number only picks the graded style, while the text shown is asked for separately. Both
    // must use the same scale, or the colour would not fit the figure.
    const int32_t value = UTILITY_FUNCTIONS::get_rating_value(scale, internal_rating);
    WM_SCRIPT *shown = grid->set_cell_text(
        1, row, UTILITY_FUNCTIONS::get_rating_string(scale, internal_rating).c_str(),
        third_scale ? get_grid_entry_value_style_3(value) : get_grid_entry_value_style(value));
    if (shown) {
        shown->label_flags &= ~LABEL_LEFT;
        shown->label_flags |= LABEL_RIGHT;
    }
}

// zone_x must be the left edge at which the caller drew the zone, since the pitch locations are
// offsets from it. Row 0 holds the heading and the pitch in slot i goes to row i + 1.
void add_pitch_list(WM_SCREEN_OBJECT *inner, const GAME &game, int zone_x)
{
    const int inner_width = inner->width, inner_height = inner->height;
    const int16_t one_column[] = {1};
    // The grid starts with one column so that the heading has the full width; the five columns for
    // the pitches are set only after the heading is in place.
    auto *list = new WM_GRID(4, LIST_TOP, inner_width - 2, inner_height - 1, 11, 1, one_column,
                             get_style_set(nullptr, "BLANK"),
                             get_style_set(nullptr, "TABLE_SCROLLBAR"));
    inner->add_child(list, true);
    cell(list, 0, 0, "PITCH SEQUENCE", "VERDANA_WHITE_BOLD", ALIGN_CENTRE);
    static const int16_t columns[] = {-24, -34, 3, 3, 2};
    list->set_column_widths(5, columns);
    const std::vector<std::string> counts = pitch_counts_before(game);
    for (int32_t i = 0; i < game.pa_pitches.count(); ++i) {
        const auto *pitch = static_cast<const GAME_PITCH *>(game.pa_pitches.get(i));
        // An empty slot is skipped but still uses up its number: with slot 1 empty, the list shows
        // 1) and 3). This keeps number, row and count in step.
        if (!pitch)
            continue;
        const RESULT_LOOK &look = result_look(pitch->result);
        const int number = i + 1;
        // The location is measured from the zone's top left corner to the ball's. With zone_x 91
        // and a location of 10, 20 the ball covers 101 to 116 across and 120 to 135 down.
        const int ball_x = zone_x + pitch->location_x, ball_y = ZONE_TOP + pitch->location_y;
        if (look.image)
            inner->add_child(new WM_IMAGE(0, nullptr, ball_x, ball_y, get_skin_image(look.image),
                                          BALL_SIZE, BALL_SIZE),
                             true);
        // The number fills the same square as the ball and is added after it. It is added even
        // when the result has no picture.
        add_label(inner, "VERDANA_WHITE_BOLD_SMALL", ball_x, ball_y, ball_x + BALL_SIZE - 1,
                  ball_y + BALL_SIZE - 1, std::to_string(number).c_str(), ALIGN_CENTRE);
        cell(list, 0, number, std::to_string(number) + ")", "VERDANA_WHITE_BOLD_SMALL", ALIGN_LEFT);
        cell(list, 1, number, counts[static_cast<size_t>(i)], "VERDANA_WHITE_BOLD_SMALL",
             ALIGN_LEFT);
        cell(list, 2, number, look.text, "VERDANA_WHITE_SMALL", ALIGN_LEFT);
        cell(list, 3, number, get_pitch_name(pitch->pitch_type, true).c_str(),
             "VERDANA_WHITE_SMALL", ALIGN_LEFT);
        cell(list, 4, number, std::to_string(pitch->speed) + " Mph", "VERDANA_WHITE_SMALL",
             ALIGN_RIGHT);
    }
}

// The batter takes rows 0 to 5 and the pitcher rows 6 to 12. The rows are fixed, so a missing
// batter leaves a gap at the top and does not move the pitcher up.
void add_ratings(WM_SCREEN_OBJECT *inner, const GAME &game)
{
    const PLAYER *batter = game.batter, *pitcher = game.pitcher;
    const int inner_width = inner->width;
    const int16_t one_column[] = {1}, label_and_value[] = {2, 1}, velocity_columns[] = {1, 2};
    auto *grid = new WM_GRID(inner_width / 2 + 18, 4, inner_width - 2, RATINGS_BOTTOM, 15, 1,
                             one_column, get_style_set(nullptr, "BLANK"), nullptr);
    inner->add_child(grid, true);
    // Without a pitcher the batter's ratings against right-handers are shown.
    const bool left_pitcher = pitcher && pitcher->throws == 2;
    const bool left_batter = game.batter_bats_left != 0;
    if (batter) {
        cell(grid, 0, 0,
             std::string(get_bats_text(batter->bats, false).c_str()) + "HB "
                 + batter->get_initial_and_last_name().c_str(),
             "VERDANA_WHITE_BOLD", ALIGN_CENTRE);
        grid->set_column_widths(2, label_and_value);
        const BATTING_RATING_SET &split =
            left_pitcher ? batter->batting_ratings.vsl : batter->batting_ratings.vsr;
        const char *side = left_pitcher ? " vsL" : " vsR";
        const std::pair<const char *, int> rows[] = {{"Contact", split.contact},
                                                     {"Gap", split.gap},
                                                     {"Power", split.power},
                                                     {"Eye", split.eye},
                                                     {"Avoid K's", split.strikeouts}};
        int row = 1;
        for (const auto &[label, rating] : rows)
            rating_row(grid, row++, (std::string(label) + side).c_str(), rating, false);
    }
    if (!pitcher)
        return;
    // Back to one column for the pitcher's name, then to two again for his ratings; the widths
    // have to be switched before the rows they are meant for.
    grid->set_column_widths(1, one_column);
    cell(grid, 0, 6,
         std::string(get_throws_text(pitcher->throws, false).c_str()) + "HP "
             + pitcher->get_initial_and_last_name().c_str(),
         "VERDANA_WHITE_BOLD", ALIGN_CENTRE);
    grid->set_column_widths(2, label_and_value);
    const PITCHING_RATING_SET &split =
        left_batter ? pitcher->pitching_ratings.vsl : pitcher->pitching_ratings.vsr;
    const char *side = left_batter ? " vsL" : " vsR";
    rating_row(grid, 7, (std::string("Stuff") + side).c_str(), split.stuff, false);
    rating_row(grid, 8, (std::string("Movement") + side).c_str(), split.movement, false);
    rating_row(grid, 9, (std::string("Control") + side).c_str(), split.control, false);
    // Hold and stamina are not split by the batter's hand, so they come from the misc group and
    // carry no vsL or vsR.
    rating_row(grid, 10, "Hold Runners", pitcher->pitching_ratings.misc.hold, false);
    rating_row(grid, 11, "Stamina", pitcher->pitching_ratings.misc.stamina, true);
    // The velocity text is longer than a rating, so this last row gives the wider column to the
    // value.
    grid->set_column_widths(2, velocity_columns);
    cell(grid, 0, 12, "Velocity", "VERDANA_WHITE", ALIGN_LEFT);
    cell(grid, 1, 12, get_velocity_text(pitcher->pitching_ratings.misc.velocity).c_str(),
         "VERDANA_WHITE", ALIGN_RIGHT);
}

} // namespace

// Can be called again after each play. Without a frame, its content or a game it returns before
// touching anything, so an existing panel keeps what it showed.
void GAME_PAGE::create_pitch_sequence_panel()
{
    if (!frame || !frame->content() || !game)
        return;
    WM_SCREEN_OBJECT *panel = pitch_sequence_panel;
    if (panel) {
        remove_all_children(panel, false, true);
    } else {
        // The third and fourth values are added to the first two, so they are extents and not a
        // second corner.
        const int x = pitch_sequence_rect[0], y = pitch_sequence_rect[1];
        panel = add_label(frame->content(), "BOX_STATS", x, y, x + pitch_sequence_rect[2],
                          y + pitch_sequence_rect[3], "", ALIGN_AS_STYLE);
        pitch_sequence_panel = panel;
    }
    const int width = panel->width, height = panel->height;
    std::string title;
    if (TEAM *batting = game->teams[game->batting_side])
        title = std::string(batting->get_name(true).c_str()) + " Batting";
    add_label(panel, "BOX_STATS_TITLE", 4, 1, 270, 19, upper_cased_latin1(title).c_str());
    WM_SCRIPT *inner = add_label(panel, "BLACK_TRANSPARENT_BACKGROUND", 2, 21, width - 4,
                                 height - 4, "", ALIGN_AS_STYLE);
    const int inner_width = inner->width;
    // The upright line stands at the middle plus 10 and add_ratings starts its grid at the middle
    // plus 18. For an inner width of 300 that is 160 and 168.
    add_label(inner, "WHITE_BACKGROUND", inner_width / 2 + 10, 0, inner_width / 2 + 11, 205, "",
              ALIGN_AS_STYLE);
    add_label(inner, "WHITE_BACKGROUND", 0, 204, inner_width - 1, 205, "", ALIGN_AS_STYLE);
    static int32_t batter_left = -1, batter_right = -1;
    const bool left = game->batter_bats_left != 0;
    // Batter and zone change sides with the batting hand. A left-handed batter covers 4 to 70 with
    // the zone at 91 to 131; a right-handed one covers 100 to 166 with the zone at 35 to 75.
    const int zone_x = left ? 91 : 35;
    inner->add_child(new WM_IMAGE(0, nullptr, left ? 4 : 100, 4,
                                  left ? get_skin_image("BATTER_LEFT", &batter_left)
                                       : get_skin_image("BATTER_RIGHT", &batter_right),
                                  67, 200),
                     true);
    add_label(inner, "WHITE_TRANSPARENT_BACKGROUND", zone_x, ZONE_TOP, zone_x + 40, ZONE_BOTTOM,
              "", ALIGN_AS_STYLE);
    add_pitch_list(inner, *game, zone_x);
    add_ratings(inner, *game);
}
