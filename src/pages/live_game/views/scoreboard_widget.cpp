// scoreboard_widget.cpp - widget 3 of the broadcast view: the half inning,
// the nine-column line score with runs, hits and errors, and the count
// with the last pitch's speed. The build writes the situation and the
// count; the scoreboard refresh fills the line score after every pitch.
#include <algorithm>
#include <string>

#include "engine/game.h"
#include "engine/game_pitch.h"
#include "model/teams/team.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"

namespace {

// Builds the scoreboard panel and stores the labels that change during play in
// page.scoreboard_cells, indexed by the numbers below. Entries 0 to 8 are side 0's inning columns
// and 10 to 18 side 1's; runs, hits, errors and team names take two neighbouring entries each, the
// base number plus the side. build_scoreboard_widget makes the frame first, then the headings, one
// row per side and the count row. Inning and total cells start blank, while the situation, names
// and count get their text at once.
constexpr int SITUATION = 28, OUTS = 29, LAST_PITCH = 30, BALLS = 31, STRIKES = 32;
constexpr int RUNS = 20, HITS = 22, ERRORS = 24, TEAM_NAME = 26;
constexpr int SCOREBOARD_FIRST_COLUMN_X = 114, SCOREBOARD_COLUMN_STEP = 20;

// A display cell holding one text label; the label is what the
// scoreboard keeps and rewrites.
WM_SCRIPT *add_cell(WM_SCREEN_OBJECT *panel, int left, int top, int right, int bottom,
                    int text_left, int text_top, int text_right, const char *text,
                    LABEL_ALIGN align)
{
    // The text label is a child of the cell, so its coordinates are relative to the cell's corner
    // and not to the panel's.
    WM_SCRIPT *cell = add_label(panel, "DISPLAY_CELL", left, top, right, bottom, "", ALIGN_AS_STYLE);
    return add_label(cell, "YELLOW_DIGIT_BIG", text_left, text_top, text_right, text_top - 1, text,
                     align);
}

std::string last_pitch_speed(const GAME &game)
{
    // The newest pitch sits at count - 1, so with three pitches index 2 is read. With an empty
    // list the game's own last_pitch_speed is used, and a value of 0 or less gives an empty text
    // instead of a number.
    if (game.pa_pitches.count() > 0)
        return std::to_string(
            static_cast<const GAME_PITCH *>(game.pa_pitches.get(game.pa_pitches.count() - 1))->speed);
    return game.last_pitch_speed > 0 ? std::to_string(game.last_pitch_speed) : "";
}

} // namespace

void build_scoreboard_widget(GAME_PAGE &page, int x, int y)
{
    // The frame's own title would start at the left edge, where the
    // network's logo goes; this widget writes its title itself.
    const WIDGET_BOX box = create_widget_frame(page, WIDGET_SCOREBOARD, x, y, "", 0);
    WM_SCREEN_OBJECT *panel = box.panel;
    const int w = box.width, h = box.height;
    add_label(panel, "LIVE_SCRIPT_BACKGROUND", 1, 20, w - 3, h - 3, "", ALIGN_AS_STYLE);
    add_label(panel, "WIDGET_TITLE", 40, 1, w - 40, 20, "SCOREBOARD", ALIGN_CENTRE);
    panel->add_child(new WM_IMAGE(0, nullptr, 3, 3, get_skin_image("RUV"), 37, 14), true);
    // Without a game the panel still has its frame, title and image, but no entry of
    // scoreboard_cells is written.
    if (!page.game)
        return;
    const GAME &game = *page.game;
    WM_SCREEN_OBJECT **cells = page.scoreboard_cells;

    cells[SITUATION] = add_label(panel, "VERDANA_YELLOW", 8, 23, 68, 43,
                                 situation_text(game).c_str(), ALIGN_LEFT);
    const int first = first_scoreboard_inning(game);
    // The headings run at least to inning 9. Nine of them move column_x from 114 to 294, which
    // puts R, H and E at 298, 322 and 346, the same left edges that totals_left gives the cells
    // below.
    const int last = std::max(live_inning(game), 9);
    int column_x = SCOREBOARD_FIRST_COLUMN_X;
    for (int inning = first; inning <= last; ++inning, column_x += SCOREBOARD_COLUMN_STEP)
        add_label(panel, "VERDANA_WHITE", column_x, 23, column_x + 18, 43,
                  std::to_string(inning).c_str(), ALIGN_CENTRE);
    const char *totals[] = {"R", "H", "E"};
    for (int i = 0; i < 3; ++i)
        add_label(panel, "VERDANA_WHITE", column_x + 4 + 24 * i, 23, column_x + 26 + 24 * i, 43,
                  totals[i], ALIGN_RIGHT);

    for (int side = 0; side < GAME_SIDES; ++side) {
        const int top = side == 0 ? 41 : 63, bottom = top + 20;
        const TEAM *team = game.teams[side];
        WM_SCRIPT *name = add_cell(panel, 8, top, 108, bottom, 2, 2, 100,
                                   team ? team->name.c_str() : "", ALIGN_LEFT);
        // Only the colour is taken from the brighter style; the label keeps its own style set. The
        // choice reflects the side at bat when the widget is built.
        name->text_colour = get_style_set(nullptr, game.batting_side == side
                                                       ? "BRIGHT_YELLOW_DIGIT_BIG"
                                                       : "YELLOW_DIGIT_BIG")
                                ->colour_value(WM_STYLE_SET::FG_COLOUR);
        cells[TEAM_NAME + side] = name;
        // k counts columns, not innings: the heading above column k is inning first + k. Side 1's
        // column 3 is stored in entry 13.
        for (int k = 0; k < 9; ++k) {
            const int left = SCOREBOARD_FIRST_COLUMN_X + SCOREBOARD_COLUMN_STEP * k;
            cells[side * 10 + k] = add_cell(panel, left, top, left + 18, bottom, 0, 3, 18, "",
                                            ALIGN_CENTRE);
        }
        const int totals_left[] = {298, 322, 346};
        const int entries[] = {RUNS, HITS, ERRORS};
        // The base entry plus the side picks the cell, so side 1's hits go to 22 + 1 = 23.
        for (int i = 0; i < 3; ++i)
            cells[entries[i] + side] = add_cell(panel, totals_left[i], top, totals_left[i] + 22,
                                                bottom, 0, 3, 22, "", ALIGN_RIGHT);
    }

    // value is a std::string so that the converted number lives as long as the array; a plain
    // pointer to the temporary's text would dangle before the loop reads it.
    struct COUNT_CELL {
        const char *label;
        int label_x, cell_left, cell_right, entry;
        std::string value;
    };
    const COUNT_CELL counts[] = {
        {"Balls", 8, 54, 72, BALLS, std::to_string(game.balls)},
        {"Strikes", 86, 142, 160, STRIKES, std::to_string(game.strikes)},
        {"Outs", 182, 227, 245, OUTS, std::to_string(game.outs)},
        {"LP", 299, 323, w - 12, LAST_PITCH, last_pitch_speed(game)},
    };
    for (const COUNT_CELL &count : counts) {
        add_label(panel, "VERDANA_WHITE_BIG", count.label_x, 92, count.label_x - 1, 91,
                  count.label, ALIGN_LEFT);
        cells[count.entry] = add_cell(panel, count.cell_left, 89, count.cell_right, 109, 0, 3,
                                      count.cell_right - count.cell_left, count.value.c_str(),
                                      ALIGN_CENTRE);
    }
}
