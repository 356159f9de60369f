// pitch_sequence_widget.cpp - widget 11 of the broadcast view: the batter
// beside the strike zone, each pitch of the plate appearance as a numbered
// ball at its spot, and a list of the pitches with the count before each.
// The play-by-play refreshes it after every step.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_pitch.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"

namespace {

// Builds the broadcast view's pitch widget from the game's current plate appearance, and supplies
// the counts that the webcast panel shows too. build_pitch_sequence_widget gets its frame from
// create_widget_frame, passing in the panel kept on the page and storing the one it gets back. It
// then walks the pitch slots once, placing for each pitch a ball, its number and a list row.
// pitch_counts_before walks the same slots, so both are indexed alike.
constexpr int WIDGET_ZONE_TOP = 120, WIDGET_ZONE_BOTTOM = 180, WIDGET_BALL_SIZE = 16;

struct WIDGET_RESULT_LOOK {
    const char *image;
    const char *text;
};

// A result outside the known range takes the in-play look, so the image is never null and the
// caller draws it without a test.
const WIDGET_RESULT_LOOK &widget_result_look(int result)
{
    static const WIDGET_RESULT_LOOK looks[] = {{"BALL_GREEN", "Ball"},
                                        {"BALL_RED", "Swinging S."},
                                        {"BALL_RED", "Called S."},
                                        {"BALL_ORANGE", "Foul"},
                                        {"BALL_BLUE", "In Play"}};
    return looks[result >= PR_BALL && result <= PR_IN_PLAY ? result : PR_IN_PLAY];
}

} // namespace

// Gives one entry for each slot, empty ones included, so callers may index it with the slot
// number. For a ball, a called strike and two fouls the entries are 0-0, 1-0, 1-1 and 1-2, and a
// fifth pitch would again read 1-2.
std::vector<std::string> pitch_counts_before(const GAME &game)
{
    std::vector<std::string> counts;
    int balls = 0, strikes = 0;
    for (int32_t i = 0; i < game.pa_pitches.count(); ++i) {
        const auto *pitch = static_cast<const GAME_PITCH *>(game.pa_pitches.get(i));
        // The count is stored before this pitch is added to it; the other order would show the
        // count after the pitch.
        counts.push_back(std::to_string(balls) + "-" + std::to_string(strikes));
        // Whatever is not a ball counts as a strike, a ball in play included, which shows only if
        // another pitch follows. An empty slot changes nothing.
        if (pitch && pitch->result == PR_BALL)
            ++balls;
        else if (pitch && strikes < 2)
            ++strikes;   // a foul with two strikes leaves the count
    }
    return counts;
}

void build_pitch_sequence_widget(GAME_PAGE &page, int x, int y)
{
    const WIDGET_BOX box = create_widget_frame(page, WIDGET_PITCH_LOCATIONS, x, y, "",
                                               WIDGET_CLOSE, page.pitch_sequence_panel);
    // The panel is stored before the test for a game, so the next refresh finds it even when only
    // the frame and title were drawn.
    page.pitch_sequence_panel = box.panel;
    const int w = box.width, h = box.height;
    WM_SCRIPT *layer = add_label(box.panel, "BLANK", 0, 0, w - 1, h - 1, "", ALIGN_AS_STYLE);
    add_label(layer, "WIDGET_TITLE", 19, 1, w - 19, 20, "PITCH SEQUENCE");
    if (!page.game)
        return;
    const GAME &game = *page.game;
    static int32_t batter_left = -1, batter_right = -1;
    const bool left = game.batter_bats_left != 0;
    // The zone stands right of a left-handed batter and left of a right-handed one. The same value
    // places the balls below.
    const int zone_x = left ? 88 : 32;
    layer->add_child(new WM_IMAGE(0, nullptr, left ? 8 : 82, 28,
                                  left ? get_skin_image("BATTER_LEFT", &batter_left)
                                       : get_skin_image("BATTER_RIGHT", &batter_right),
                                  67, 200),
                     true);
    add_label(layer, "WHITE_TRANSPARENT_BACKGROUND", zone_x, WIDGET_ZONE_TOP, zone_x + 40, WIDGET_ZONE_BOTTOM, "",
              ALIGN_AS_STYLE);
    // One width for each entry of the texts array in the loop, in the same order.
    static const int16_t columns[] = {-16, -24, 3, 3, 2};
    auto *list = new WM_GRID(148, 28, w - 11, h - 8, 12, 5, columns,
                             get_style_set(nullptr, "STAT_GRID"),
                             get_style_set(nullptr, "HTML_SCROLLBAR"));
    layer->add_child(list, true);
    const std::vector<std::string> counts = pitch_counts_before(game);
    const WM_STYLE_SET *header = get_style_set(nullptr, "STAT_HEADER");
    const WM_STYLE_SET *line = get_style_set(nullptr, "STAT_LINE");
    for (int32_t i = 0; i < game.pa_pitches.count(); ++i) {
        const auto *pitch = static_cast<const GAME_PITCH *>(game.pa_pitches.get(i));
        if (!pitch)
            continue;
        const WIDGET_RESULT_LOOK &look = widget_result_look(pitch->result);
        const int number = i + 1;
        // Offsets from the zone's top left corner: with zone_x 32, a location of 12, 30 puts the
        // ball's corner at 44, 150.
        const int ball_x = zone_x + pitch->location_x, ball_y = WIDGET_ZONE_TOP + pitch->location_y;
        layer->add_child(new WM_IMAGE(0, nullptr, ball_x, ball_y, get_skin_image(look.image),
                                      WIDGET_BALL_SIZE, WIDGET_BALL_SIZE),
                         true);
        add_label(layer, "VERDANA_WHITE_BOLD_SMALL", ball_x, ball_y, ball_x + WIDGET_BALL_SIZE - 1,
                  ball_y + WIDGET_BALL_SIZE - 1, std::to_string(number).c_str(), ALIGN_CENTRE);
        // Rows start at 1 because they use the pitch's number, which leaves row 0 of the list
        // unset.
        const std::string texts[] = {std::to_string(number) + ")", counts[static_cast<size_t>(i)],
                                     look.text, get_pitch_name(pitch->pitch_type, true).c_str(),
                                     std::to_string(pitch->speed) + " Mph"};
        for (int column = 0; column < 5; ++column)
            if (WM_SCRIPT *cell = list->set_cell_text(column, number, texts[column].c_str(),
                                                      column == 0 ? header : line)) {
                // Clears both side bits before setting one, so the speed in column 4 is purely
                // right-aligned and the other columns purely left-aligned.
                cell->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
                cell->label_flags |= column == 4 ? LABEL_RIGHT : LABEL_LEFT;
            }
    }
}
