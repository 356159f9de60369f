// lineup_widgets.cpp - widgets 4 and 5 of the broadcast view: the batting
// order of the side at bat and of the side in the field, with each
// player's season line by the league's state and the batter due up in
// bright yellow.
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Lists the batting orders of the two sides as tables, one widget for the side at bat and one for
// the side in the field. build_lineup_widget gets its frame from create_widget_frame, picks the
// side's team, adds the caption and headings, then looks up each slot's player and hands him to
// add_lineup_row. Each row loads the player's season line into his cached totals and reads it from
// there, and the due-up flag sets the colours of its cells.
constexpr int ROW_TOP = 69, ROW_STEP = 18, ROW_FONT_SIZE = 14;

// Code 2 is left and 3 is switch; every other value, 0 included, shows as right-handed.
const char *bats_letter(const PLAYER &player)
{
    switch (player.bats) {
    case 2: return "L";
    case 3: return "S";
    default: return "R";
    }
}

// Made once per row and passed to each of its cells, so the style and the due-up colour stay the
// same across the row.
struct ROW_STYLE {
    const char *name;
    bool due_up;
};

// A row's text in the row's font size; the batter due up takes the bright
// digit colour.
void style_row_text(WM_SCRIPT *label, const ROW_STYLE &row)
{
    label->font_x_size = label->font_y_size = ROW_FONT_SIZE;
    if (row.due_up)
        label->text_colour =
            get_style_set(nullptr, "BRIGHT_YELLOW_DIGIT")->colour_value(WM_STYLE_SET::FG_COLOUR);
}

// The outer label is the cell's box in panel coordinates; the text is its child, so its positions
// count from the cell's corner.
void add_row_cell(WM_SCREEN_OBJECT *panel, const ROW_STYLE &row, int left, int right, int top,
                  const std::string &text, LABEL_ALIGN align)
{
    WM_SCRIPT *cell = add_label(panel, "DISPLAY_CELL", left, top, right, top + 16, "",
                                ALIGN_AS_STYLE);
    style_row_text(add_label(cell, row.name, 2, 3, right - left, 2, text.c_str(), align), row);
}

// Columns sit at fixed x positions in the panel, and the name is a button that opens the player by
// his id. Slots count from 0 but are shown from 1.
void add_lineup_row(WM_SCREEN_OBJECT *panel, PLAYER &player, int slot, bool due_up,
                    const LEAGUE *league)
{
    const ROW_STYLE row{due_up ? "VERDANA_YELLOW_BIG_BOLD" : "VERDANA_WHITE_BIG_BOLD", due_up};
    // Slot 0 starts at y 69 and slot 8 at 213. A cell covers 17 rows of pixels, top to top + 16,
    // so a step of 18 leaves one pixel between rows.
    const int top = ROW_TOP + ROW_STEP * slot;
    // Has to come before the totals are read, since it overwrites the player's cached
    // batting_totals. The reference below shows whatever was loaded last.
    load_shown_season_batting(player, league);
    const BATTING_STATS &season = player.batting_totals;
    WM_SCRIPT *name_cell = add_label(panel, "DISPLAY_CELL", 8, top, 186, top + 16, "",
                                     ALIGN_AS_STYLE);
    const std::string caption =
        std::to_string(slot + 1) + " " + player.get_full_name().c_str();
    const WM_STYLE_SET *text_style = get_style_set(nullptr, row.name);
    auto *link = new WM_BUTTON(GAME_COMMAND_OPEN_PLAYER, page_owner_callback, 2, 3, 178,
                               3 + text_line_height(row.name) - 1, text_style, caption.c_str(),
                               nullptr, player.player_id);
    link->button_flags |= BUTTON_CAPTION_LEFT;
    link->font_x_size = link->font_y_size = ROW_FONT_SIZE;
    if (due_up)
        link->set_text_colour(
            get_style_set(nullptr, "BRIGHT_YELLOW_DIGIT")->colour_value(WM_STYLE_SET::FG_COLOUR));
    name_cell->add_child(link, true);
    // The cast keeps the fraction: 27 hits in 90 at-bats give 0.3, where integer division would
    // give 0. A player without at-bats gets 0 instead of a division by zero.
    const double average = season.ab > 0 ? static_cast<double>(season.h) / season.ab : 0;
    add_row_cell(panel, row, 188, 214, top, get_position_abbreviation(player.game_position).c_str(),
                 ALIGN_CENTRE);
    add_row_cell(panel, row, 216, 234, top, bats_letter(player), ALIGN_CENTRE);
    add_row_cell(panel, row, 236, 280, top, rate_to_text_3(average), ALIGN_RIGHT);
    add_row_cell(panel, row, 282, 308, top, std::to_string(season.hr), ALIGN_RIGHT);
    add_row_cell(panel, row, 310, 342, top, std::to_string(season.rbi), ALIGN_RIGHT);
    add_row_cell(panel, row, 344, 370, top, std::to_string(season.sb), ALIGN_RIGHT);
}

} // namespace

// The frame is made before the checks, so a missing game, team or database leaves a titled but
// empty widget.
void build_lineup_widget(GAME_PAGE &page, int widget, int x, int y)
{
    const WIDGET_BOX box = create_widget_frame(
        page, widget, x, y, widget == WIDGET_LINEUP_OFFENSE ? "OFFENSIVE TEAM" : "DEFENSIVE TEAM",
        WIDGET_CLOSE);
    if (!page.game)
        return;
    const GAME &game = *page.game;
    // Taken anew at each build, so the teams swap widgets when the sides change.
    const int side = widget == WIDGET_LINEUP_OFFENSE ? game.batting_side : game.fielding_side;
    TEAM *team = game.teams[side];
    DATABASE *database = app_state.database;
    if (!team || !database)
        return;
    WM_SCREEN_OBJECT *panel = box.panel;
    const int w = box.width;
    // The child's right edge, w - 19, is the cell's own right edge seen from its left: w - 11 less
    // 8. With w 380 the cell runs from 8 to 369 and the child to 361.
    WM_SCRIPT *caption = add_label(panel, "DISPLAY_CELL", 8, 23, w - 11, 47, "", ALIGN_AS_STYLE);
    add_label(caption, "VERDANA_YELLOW_BIG_BOLD", 0, 2, w - 19, 23,
              (std::string(team->name.c_str()) + " Lineup").c_str(), ALIGN_CENTRE);
    WM_SCRIPT *heading = add_label(panel, "DISPLAY_CELL", 8, 49, w - 11, 67, "", ALIGN_AS_STYLE);
    struct HEADING {
        const char *text;
        int left, right;
        LABEL_ALIGN align;
    };
    const HEADING headings[] = {{"Player", 12, 178, ALIGN_LEFT}, {"Pos", 180, 207, ALIGN_CENTRE},
                                {"B", 209, 226, ALIGN_CENTRE},   {"AVG", 228, 272, ALIGN_RIGHT},
                                {"HR", 274, 300, ALIGN_RIGHT},   {"RBI", 302, 334, ALIGN_RIGHT},
                                {"SB", 336, 361, ALIGN_RIGHT}};
    for (const HEADING &h : headings)   // relative to the heading cell at x 8
        add_label(heading, "STAT_LABEL", h.left - 8, 0, h.right - 8, 17, h.text, h.align);
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const int32_t id = team->batting_order[slot].player_id;
        PLAYER *player = id > 0 ? database->get_player(id) : nullptr;
        // Each side is compared with its own place in the order, so the fielding team's list also
        // marks the batter it is due to send up. The row keeps its slot's height even when slots
        // before it are empty.
        if (player)   // an empty slot leaves its row's place empty
            add_lineup_row(panel, *player, slot, game.batting_order_pos[side] == slot,
                           game.league);
    }
}
