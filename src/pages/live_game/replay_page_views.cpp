// replay_page_views.cpp - the broadcast view of a replayed play: the line
// score and count, the batting lineup, the pitcher and batter, and the park
// with its markers, fence distances and the ball marker. With the teams
// unknown every name is the one the play stored.
#include "pages/live_game/replay_page.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "engine/game_replay.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "ui/game/panel_frame.h"
#include "ui/game/player_drag.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

constexpr int PANEL_WIDTH = 351;
constexpr int SCOREBOARD_HEIGHT = 106, LINEUP_TOP = 106, LINEUP_BOTTOM = 317, MATCHUP_TOP = 315;
constexpr int FIELD_LEFT = 355;
constexpr int REPLAY_HEADER_BOTTOM = 73, REPLAY_LOGO_SIZE = 72;
constexpr int REPLAY_MARKER_WIDTH = 171, REPLAY_MARKER_HEIGHT = 53;
// Slots 0 and 1 hold the batter, the runners start at 2, and fielding positions 1 to 9 take 5 to
// 13. The distance labels, 15 to 21, exist only among the compact markers.
constexpr int FIRST_FIELDER_MARKER = 5, FIRST_DISTANCE_LABEL = 15;
constexpr int FENCE_LABELS = 7;
// The labels use the last seven entries of the park's ball locations, so a change in that table's
// size moves them along with it.
constexpr int REPLAY_FENCE_LABEL_FIRST_LOCATION = PARK_BALL_LOCATIONS - FENCE_LABELS;
// Fielders use their position, 1 to 9, as the drag value. The values here start above that, so
// that each spot on the field can be told apart.
constexpr int BATTER_LEFT_DRAG = 10, BATTER_RIGHT_DRAG = 11, REPLAY_RUNNER_DRAG_BASE = 12;
constexpr uint32_t UNKNOWN_BATTING_BAND = 0xff800000u, UNKNOWN_FIELDING_BAND = 0xffffffffu;
constexpr uint32_t UNKNOWN_FIELDING_TEXT = 0xff000000u;

// The corners are inclusive and relative to the parent: a left equal to the right, as in the
// header's separators, gives a line one pixel wide.
WM_SCRIPT *add_replay_label(WM_SCREEN_OBJECT *parent, const char *style, int left, int top, int right,
                            int bottom, const char *text, bool left_aligned = false)
{
    auto *label = new WM_SCRIPT(get_style_set(nullptr, style), left, top, right, bottom, text);
    if (left_aligned)
        label->label_flags |= LABEL_LEFT;
    parent->add_child(label, true);
    return label;
}

// Draws a one-pixel border by laying a second label inside the first, and returns the inner one,
// to which the callers' coordinates then refer. For top 0 and bottom 105 the outer label covers
// rows 0 to 105 and the inner one its rows 1 to 104.
WM_SCREEN_OBJECT *add_inner_panel(WM_SCREEN_OBJECT *content, int top, int bottom)
{
    WM_SCRIPT *outer = add_replay_label(content, "REPLAY_SCOREBOARD", 0, top, PANEL_WIDTH - 1, bottom, "");
    return add_replay_label(outer, "REPLAY_PANEL_INNER", 1, 1, PANEL_WIDTH - 2, bottom - top - 1, "");
}

// Ids are looked up only when the teams are known, since otherwise an id of the replay need not
// mean the same player in the loaded database. Callers must expect null.
PLAYER *known_player(const REPLAY_PAGE &page, int32_t id)
{
    if (!page.teams_known || id <= 0 || !app_state.database)
        return nullptr;
    return app_state.database->get_player(id);
}

std::string shown_name(const REPLAY_PAGE &page, int32_t id, const VOND_STRING &stored)
{
    if (PLAYER *player = known_player(page, id))
        return player->get_initial_and_last_name().c_str();
    return stored.c_str();
}

// Keeps the current inning within nine columns: up to the ninth the board starts at 1, in the
// twelfth at 4, so that 12 stands in the last column. The headings and refresh_scoreboard must
// both use this, or the runs would stand under the wrong inning.
int first_shown_inning(int inning)
{
    return inning > 8 ? inning - 8 : 1;
}

// The park point of the first coordinate set in field-view pixels.
int scaled_x(const REPLAY_PAGE &page, int x)
{
    return round_to_int(x * page.field_width / 640.0);
}

// Heights scale against 480 as widths do against 640: on a field 600 high, y 240 becomes 300.
int scaled_y(const REPLAY_PAGE &page, int y)
{
    return round_to_int(y * page.field_height / 480.0);
}

// The 46 x 51 face inside the marker's frame, cut to a circle.
bool load_round_face(PLAYER &player, IMAGE *face)
{
    if (!load_card_picture(player, face))
        return false;
    face->scale(46, 51);
    // The centre is that of pixel columns 0 to 45 and rows 0 to 50. The corner pixel (0, 0) has a
    // squared distance of 506.25 + 625 = 1131.25, more than 23 * 23 = 529, and is cleared. Since
    // the picture is taller than the circle, rows at the top and bottom go entirely.
    const double cx = 22.5, cy = 25, r = 23;
    for (int16_t y = 0; y < face->height; ++y)
        for (int16_t x = 0; x < face->width; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r)
                face->set_pixel(x, y, 0);
    return true;
}

// What add_marker_pair needs to know of one person. stored points into the current play, so the
// value is meant for the length of one call; attacking picks the skin pictures as well as the club
// whose colours are used.
struct MARKER_PERSON {
    int32_t id;
    const VOND_STRING *stored;
    bool attacking;
    intptr_t drag_value;
};

// Fills one slot twice: with the framed marker, shown at first, and with a bare name label, hidden
// until play_lines swaps the two sets while the ball is in play. For an absent person the slot is
// left untouched, which is why play_lines tests each pointer.
void add_marker_pair(REPLAY_PAGE &page, WM_SCREEN_OBJECT *field, int slot, int x, int y,
                     const MARKER_PERSON &person)
{
    PLAYER *player = known_player(page, person.id);
    if (page.teams_known ? !player : person.id <= 0)
        return;   // an empty base or a player who no longer exists
    const std::string name = shown_name(page, person.id, *person.stored);
    const int px = 1 + scaled_x(page, x), py = 1 + scaled_y(page, y);
    const GAME_REPLAY_ENTRY &play = *page.current_play;
    // batting_side is 0 for the away club and 1 for the home club, so with 1 at bat the fielders
    // belong to 1 - 1 = 0. The range test below keeps any other stored value from indexing teams.
    const int side = person.attacking ? play.batting_side : 1 - play.batting_side;
    const TEAM *team = page.teams_known && side >= 0 && side <= 1 ? page.teams[side] : nullptr;

    auto *marker = new WM_SCRIPT(get_style_set(nullptr, "BLANK"), px, py, px + REPLAY_MARKER_WIDTH - 1,
                                 py + REPLAY_MARKER_HEIGHT - 1, "");
    field->add_child(marker, true);
    IMAGE face;
    const bool with_face = player && load_round_face(*player, &face);
    // The picture names are put together from parts: a fielder without a photograph uses
    // PLAYER_DEFENDING_NO_PICTURE for the frame and PLAYER_DEFENDING_TEXT_NO_PICTURE for the band.
    // A new skin has to offer every combination.
    const std::string base = person.attacking ? "PLAYER_ATTACKING" : "PLAYER_DEFENDING";
    const std::string suffix = with_face ? "" : "_NO_PICTURE";
    // The face is added ahead of the frame and the band, so it comes before them in the child
    // order.
    if (with_face)
        marker->add_child(new WM_IMAGE(0, nullptr, 2, 0, &face, 46, 51), true);
    marker->add_child(new WM_IMAGE(0, nullptr, 0, 0, get_skin_image((base + suffix).c_str()), REPLAY_MARKER_WIDTH,
                                   REPLAY_MARKER_HEIGHT),
                      true);
    auto *band = new WM_IMAGE(0, nullptr, 0, 0, get_skin_image((base + "_TEXT" + suffix).c_str()),
                              REPLAY_MARKER_WIDTH, REPLAY_MARKER_HEIGHT);
    uint32_t band_colour = person.attacking ? UNKNOWN_BATTING_BAND : UNKNOWN_FIELDING_BAND;
    if (team)
        band_colour = team->get_background_color() | 0xff000000u;
    // The test covers a skin picture that came without pixels; the band is then added untinted.
    if (band->image.has_pixels())
        band->image.tint(band_colour);
    marker->add_child(band, true);
    auto *caption = new WM_BUTTON(0, nullptr, 8, 1, 130, 19, get_style_set(nullptr, "PLAYER_CELL"),
                                  name.c_str());
    // With no club known a fielder's name turns black for the white band, while a batter or runner
    // keeps the text colour of the style.
    if (team)
        caption->set_text_colour(team->get_text_color() | 0xff000000u);
    else if (!person.attacking)
        caption->set_text_colour(UNKNOWN_FIELDING_TEXT);
    enable_player_drag(caption, person.id, person.drag_value, 0);
    marker->add_child(caption, true);
    page.player_markers[slot] = marker;

    page.compact_markers[slot] = add_replay_label(field, "VERDANA_WHITE_BP", px + 40, py + 15, px + 39,
                                                  py + 14, name.c_str());
    page.compact_markers[slot]->hide(false, true);
}

// Reads page.park without a test, so it may be called only when the page has a park, as
// create_field_view makes sure.
void add_field_markers(REPLAY_PAGE &page, WM_SCREEN_OBJECT *field)
{
    const GAME_REPLAY_ENTRY &play = *page.current_play;
    const PARK_COORDINATES &spots = page.park->day;
    const int slot = std::clamp<int>(play.batting_order_pos, 0, REPLAY_BATTERS - 1);
    const bool left = play.batter_bats_left != 0;
    // A left-handed batter goes to slot 0 at the left box and any other to slot 1 at the right
    // box; the other slot gets no marker from this call.
    add_marker_pair(page, field, left ? 0 : 1, left ? spots.batter_left_x : spots.batter_right_x,
                    left ? spots.batter_left_y : spots.batter_right_y,
                    {play.batter_ids[slot], &play.batter_names[slot], true,
                     left ? BATTER_LEFT_DRAG : BATTER_RIGHT_DRAG});
    for (int base = 0; base < REPLAY_RUNNERS; ++base)
        add_marker_pair(page, field, 2 + base, spots.bases_x[base], spots.bases_y[base],
                        {play.runner_ids[base], &play.runner_names[base], true, REPLAY_RUNNER_DRAG_BASE + base});
    // Positions count from 1 in the play and in the park's tables, so the slot takes one off: the
    // pitcher, position 1, lands in slot 5 and position 9 in slot 13.
    for (int position = 1; position <= 9; ++position)
        add_marker_pair(page, field, FIRST_FIELDER_MARKER + position - 1, spots.positions_x[position],
                        spots.positions_y[position],
                        {play.fielder_ids[position], &play.fielder_names[position], false, position});
    for (int i = 0; i < FENCE_LABELS; ++i) {
        int x = spots.ball_x[REPLAY_FENCE_LABEL_FIRST_LOCATION + i];
        // The shift is in park units, before scaling: on a field 800 wide the last label moves 28
        // * 1.25 = 35 pixels to the left.
        if (i == FENCE_LABELS - 1)
            x -= 28;
        const int px = 1 + scaled_x(page, x), py = 1 + scaled_y(page, spots.ball_y[REPLAY_FENCE_LABEL_FIRST_LOCATION + i]);
        WM_SCRIPT *label = add_replay_label(field, "VERDANA_WHITE_BP", px, py, px - 1, py - 1,
                                            std::to_string(page.park->distances[i]).c_str());
        label->hide(false, true);
        // Storing the label among the compact markers is what makes play_lines reveal the
        // distances together with the short names.
        page.compact_markers[FIRST_DISTANCE_LABEL + i] = label;
    }
}

// With the clubs unknown, the two lines show the abbreviation and the team name saved in the
// replay in place of the club's name and nickname.
void add_team_header_lines(const REPLAY_PAGE &page, WM_SCREEN_OBJECT *field, int side, int left, int right)
{
    const TEAM *team = page.teams_known ? page.teams[side] : nullptr;
    const std::string first = team ? team->name.c_str() : page.replay->team_abbrs[side].c_str();
    const std::string second = team ? team->nickname.c_str() : page.replay->team_names[side].c_str();
    add_replay_label(field, "REPLAY_HEADER_TEXT", left, 14, right, 34, first.c_str(), true);
    add_replay_label(field, "REPLAY_HEADER_TEXT", left, 40, right, 60, second.c_str(), true);
}

void add_field_header(REPLAY_PAGE &page, WM_SCREEN_OBJECT *field)
{
    const int width = page.field_width;
    add_replay_label(field, "REPLAY_HEADER_BAND", 1, 1, width, REPLAY_HEADER_BOTTOM, "");
    // The away club takes the left end and the home club the right. The separator line is drawn
    // for a known club even if it has no logo, so the header keeps its division.
    if (TEAM *away = page.teams_known ? page.teams[0] : nullptr) {
        if (IMAGE *logo = away->get_logo_image(REPLAY_LOGO_SIZE, REPLAY_LOGO_SIZE); logo && logo->width > 0)
            field->add_child(new WM_IMAGE(0, nullptr, 1, 1, logo, REPLAY_LOGO_SIZE, REPLAY_LOGO_SIZE), true);
        add_replay_label(field, "WHITE_BACKGROUND", 73, 1, 73, REPLAY_HEADER_BOTTOM - 1, "");
    }
    if (TEAM *home = page.teams_known ? page.teams[1] : nullptr) {
        if (IMAGE *logo = home->get_logo_image(REPLAY_LOGO_SIZE, REPLAY_LOGO_SIZE); logo && logo->width > 0)
            field->add_child(new WM_IMAGE(0, nullptr, width - 70, 1, logo, REPLAY_LOGO_SIZE, REPLAY_LOGO_SIZE), true);
        add_replay_label(field, "WHITE_BACKGROUND", width - 71, 1, width - 71, REPLAY_HEADER_BOTTOM - 1, "");
    }
    // The 61-pixel picture is centred by starting 30 left of the middle: on a field 800 wide it
    // covers 370 to 430.
    field->add_child(new WM_IMAGE(0, nullptr, width / 2 - 30, 15, get_skin_image("RUV"), 61, 21), true);
    add_replay_label(field, "VERDANA_WHITE_BOLD_SMALL", width / 2 - 70, 58, width / 2 + 70, 72, "RUV Replay");
    add_replay_label(field, "WHITE_BACKGROUND", 1, REPLAY_HEADER_BOTTOM, width, REPLAY_HEADER_BOTTOM, "");
    // The text starts beside the logo places: on a field 800 wide the away lines run from 73 to
    // 258 and the home lines from 543 to 728.
    add_team_header_lines(page, field, 0, 73, 258);
    add_team_header_lines(page, field, 1, width - 257, width - 72);
}

// The label or button takes the colours of a style (the batting side's
// highlight, or the normal look again).
void paint_label(WM_SCRIPT *label, const WM_STYLE_SET *style)
{
    label->text_colour = style->colour_value(WM_STYLE_SET::FG_COLOUR);
    label->background_colour = style->colour_value(WM_STYLE_SET::BG_COLOUR);
}

void paint_button(WM_BUTTON *button, const WM_STYLE_SET *style)
{
    button->background_colour = style->colour_value(WM_STYLE_SET::BG_COLOUR);
    button->set_text_colour(style->colour_value(WM_STYLE_SET::FG_COLOUR));
}

}   // namespace

// Builds the board and the lineup with empty cells and keeps their pointers; refresh_scoreboard
// fills them. current_play must be set, because the inning headings are written here from its
// inning and no pointer to them is kept for a later change.
void REPLAY_PAGE::create_scoreboard()
{
    WM_SCREEN_OBJECT *content = frame->content();
    WM_SCREEN_OBJECT *board = add_inner_panel(content, 0, SCOREBOARD_HEIGHT - 1);
    inning_label = add_replay_label(board, "REPLAY_SCOREBOARD_HEADING", 2, 2, 46, 22, "");
    const int first = first_shown_inning(current_play->inning);
    for (int i = 0; i < 9; ++i) {
        // Columns are 20 apart and the cells 18 wide: the first covers 50 to 67 and the ninth 210
        // to 227. The totals then start from 230, with R at 256.
        const int left = 50 + 20 * i;
        add_replay_label(board, "REPLAY_SCOREBOARD_HEADING", left, 2, left + 17, 22,
                         std::to_string(first + i).c_str());
    }
    const int totals = 50 + 20 * 9;
    const char *const total_heads[3] = {"R", "H", "E"};
    for (int k = 0; k < 3; ++k)
        add_replay_label(board, "REPLAY_SCOREBOARD_HEADING", totals + 26 + 30 * k, 2, totals + 53 + 30 * k, 22,
                         total_heads[k]);
    for (int side = 0; side < 2; ++side) {
        const int top = 24 + 22 * side;
        team_cells[side] = add_replay_label(board, "REPLAY_SCOREBOARD_CELL", 2, top, 46, top + 20,
                                            replay->team_abbrs[side].c_str());
        for (int i = 0; i < 9; ++i) {
            const int left = 50 + 20 * i;
            inning_cells[side][i] = add_replay_label(board, "REPLAY_SCOREBOARD_CELL", left, top, left + 17,
                                                     top + 20, "");
        }
        for (int k = 0; k < 3; ++k)
            total_cells[side][k] = add_replay_label(board, "REPLAY_SCOREBOARD_CELL", totals + 26 + 30 * k, top,
                                                    totals + 53 + 30 * k, top + 20, "");
    }
    // The order balls, strikes, outs must match the counts array in refresh_scoreboard, which
    // writes to count_values by the same index.
    const struct {
        const char *caption;
        int label_left, value_left, value_right;
    } counts[3] = {{"Balls", 4, 49, 67}, {"Strikes", 84, 149, 167}, {"Outs", 184, 229, 247}};
    for (int k = 0; k < 3; ++k) {
        add_replay_label(board, "REPLAY_SCOREBOARD_HEADING", counts[k].label_left, 79, counts[k].value_left - 2,
                         99, counts[k].caption, true);
        count_values[k] = add_replay_label(board, "REPLAY_SCOREBOARD_CELL", counts[k].value_left, 79,
                                           counts[k].value_right, 99, "");
    }
    add_replay_label(board, "REPLAY_SCOREBOARD_HEADING", 269, 79, 302, 99, "LP", true);
    add_replay_label(board, "REPLAY_SCOREBOARD_CELL", 304, 79, board->width - 4, 99, "");

    WM_SCREEN_OBJECT *lineup = add_inner_panel(content, LINEUP_TOP, LINEUP_BOTTOM);
    lineup_heading = add_replay_label(lineup, "REPLAY_PANEL_TITLE", 2, 4, 348, 20, "", true);
    add_replay_label(lineup, "REPLAY_SCOREBOARD_HEADING", 0, 26, 160, 44, "Player", true);
    add_replay_label(lineup, "REPLAY_SCOREBOARD_HEADING", 162, 26, 188, 44, "Pos", true);
    for (int row = 0; row < LINEUP_ROWS; ++row) {
        const int top = 46 + 18 * row;
        lineup_buttons[row] = new WM_BUTTON(0, nullptr, 2, top, 160, top + 15,
                                            get_style_set(nullptr, "REPLAY_LINEUP_ROW"), "");
        // The button and the position label of a row are created together, so refresh_scoreboard
        // tests only the button before it uses both.
        lineup->add_child(lineup_buttons[row], true);
        lineup_positions[row] = add_replay_label(lineup, "REPLAY_LINEUP_ROW", 164, top, 190, top + 15, "", true);
    }
}

// Shows nothing with the teams unknown: pictures and full names come from the database, and the
// play's stored names are not used here.
void REPLAY_PAGE::create_matchup_view()
{
    if (!teams_known)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    WM_SCREEN_OBJECT *panel = add_inner_panel(content, MATCHUP_TOP, content->height - 1);
    const GAME_REPLAY_ENTRY &play = *current_play;
    // Index 1 is the pitcher, as fielder_ids goes by fielding position.
    PLAYER *pitcher = known_player(*this, play.fielder_ids[1]);
    const int slot = std::clamp<int>(play.batting_order_pos, 0, REPLAY_BATTERS - 1);
    PLAYER *batter = known_player(*this, play.batter_ids[slot]);
    add_replay_label(panel, "REPLAY_SCOREBOARD_CELL", 0, 0, 350, 18, "");
    std::string pitching = "Pitching: ";
    // A throws value of 2 means left-handed, the same rule that starter_line follows. Without a
    // pitcher the bare heading remains.
    if (pitcher)
        pitching += std::string(get_hand_label(pitcher->throws != 2, true).c_str()) + " "
                    + pitcher->get_full_name().c_str();
    add_replay_label(panel, "REPLAY_PANEL_TITLE", 4, 0, 260, 18, pitching.c_str(), true);
    IMAGE face;
    if (pitcher && load_card_picture(*pitcher, &face))
        panel->add_child(new WM_IMAGE(0, nullptr, 0, 19, &face, 90, 135), true);
    if (batter && load_card_picture(*batter, &face))
        panel->add_child(new WM_IMAGE(0, nullptr, 259, 19, &face, 90, 135), true);
    add_replay_label(panel, "REPLAY_SCOREBOARD_CELL", 0, 158, 350, 176, "");
    const std::string at_bat = std::string("At Bat: ") + (batter ? batter->get_full_name().c_str() : "");
    add_replay_label(panel, "REPLAY_PANEL_TITLE", 4, 158, 260, 176, at_bat.c_str(), true);
}

// Works from the back to the front: park picture, header, player markers, then the ball. The size
// and scales come first because the markers are placed from field_width and field_height, and
// place_ball later uses the scales.
void REPLAY_PAGE::create_field_view()
{
    WM_SCREEN_OBJECT *content = frame->content();
    field_size_for(content->width, content->height, &field_width, &field_height);
    field_scale_x = field_width / 640.0;
    field_scale_y = field_height / 480.0;
    field_view = add_replay_label(content, "REPLAY_SCOREBOARD", FIELD_LEFT, 0, FIELD_LEFT + field_width + 2,
                                  field_height + 2, "");
    add_replay_label(field_view, "REPLAY_HEADER_BAND", 0, 0, field_width + 2, REPLAY_HEADER_BOTTOM, "");
    // Without a park the picture widget is still added, with no image, and the markers are left
    // out because their spots come from the park.
    field_view->add_child(new WM_IMAGE(0, nullptr, 1, 1, park ? &park->image : nullptr, field_width,
                                       field_height, 0, IMAGE_MODE_FIT_CENTRED),
                          true);
    if (app_state.local_user.show_field_header)
        add_field_header(*this, field_view);
    if (park)
        add_field_markers(*this, field_view);
    auto *ball = new WM_SCRIPT(get_style_set(nullptr, "VERDANA_WHITE"), 0, 0, 49, 11, "");
    ball->label_flags |= LABEL_LEFT;
    field_view->add_child(ball, true);
    ball->add_child(new WM_IMAGE(0, nullptr, 0, 0, get_skin_image("BASEBALL"), 12, 12), true);
    // The ball exists from the start but stays hidden; its visibility is the sign the replay loop
    // uses to tell whether a flight has begun.
    ball->hide(false, true);
    ball_marker = ball;
    // The overlay covers the field view exactly. Its corners must be relative to content, so
    // content's own position is taken off: with content at x 10 and the view at 365, the left edge
    // is 355.
    field_overlay = add_replay_label(content, "BLANK", field_view->x - content->x, field_view->y - content->y,
                                     field_view->x - content->x + field_view->width - 1,
                                     field_view->y - content->y + field_view->height - 1, "");
}

void REPLAY_PAGE::refresh_scoreboard()
{
    // A missing inning_label means that create_scoreboard has not built the board, so there is
    // nothing to fill.
    if (!current_play || !inning_label)
        return;
    const GAME_REPLAY_ENTRY &play = *current_play;
    const int inning = play.inning;
    const bool bottom = play.batting_side == 1;
    const std::string half = replay_finished ? "Final" : (bottom ? "Btm" : "Top");
    inning_label->set_text((half + " " + std::to_string(inning)).c_str());
    const int8_t counts[3] = {play.balls, play.strikes, play.outs};
    for (int k = 0; k < 3; ++k)
        if (count_values[k])
            count_values[k]->set_text(std::to_string(counts[k]).c_str());
    const bool home_leads = play.runs[1] > play.runs[0];
    const int first = first_shown_inning(inning);
    const WM_STYLE_SET *normal = get_style_set(nullptr, "REPLAY_SCOREBOARD_CELL");
    const WM_STYLE_SET *highlight = get_style_set(nullptr, "REPLAY_SCOREBOARD_HIGHLIGHT");
    for (int side = 0; side < 2; ++side) {
        const bool batting = side == play.batting_side;
        if (team_cells[side])
            paint_label(team_cells[side], batting ? highlight : normal);
        for (int i = 0; i < 9; ++i) {
            WM_SCRIPT *cell = inning_cells[side][i];
            if (!cell)
                continue;
            const int shown = first + i;
            // line_score is indexed by the inning number itself, so inning 1 is entry 1. An inning
            // beyond the array counts as 0 and is not read.
            const int runs = shown >= 0 && shown < REPLAY_INNINGS ? play.line_score[side][shown] : 0;
            std::string text;
            bool lit = false;
            // Past innings show their runs and future ones stay blank. In the current one the away
            // half is printed once the home side bats, and the side at bat only when it has
            // scored, then highlighted: in the bottom of the 7th with two runs in, the home cell
            // is a lit 2, and with none it is blank.
            if (shown < inning) {
                text = std::to_string(runs);
            } else if (shown == inning) {
                if (side == 0 && bottom)
                    text = std::to_string(runs);
                else if (batting && runs != 0) {
                    text = std::to_string(runs);
                    lit = true;
                }
                // The home side did not need its last half.
                if (replay_finished && side == 1 && !bottom && home_leads && runs == 0)
                    text = "X";
            }
            paint_label(cell, lit ? highlight : normal);
            cell->set_text(text.c_str());
        }
        const int8_t totals[3] = {play.runs[side], play.hits[side], play.errors[side]};
        for (int k = 0; k < 3; ++k)
            if (total_cells[side][k])
                total_cells[side][k]->set_text(std::to_string(totals[k]).c_str());
    }
    // The score part above serves other view modes too; the lineup is filled only in the broadcast
    // view and only if it has been built.
    if (view_mode != REPLAY_VIEW_BROADCAST || !lineup_heading)
        return;
    // The clamp keeps an odd stored side from indexing outside the two team names.
    const int side = std::clamp<int>(play.batting_side, 0, 1);
    lineup_heading->set_text((std::string(replay->team_names[side].c_str()) + " Lineup").c_str());
    const int batter = std::clamp<int>(play.batting_order_pos, 0, REPLAY_BATTERS - 1);
    for (int row = 0; row < LINEUP_ROWS; ++row) {
        if (!lineup_buttons[row])
            continue;
        const std::string caption = std::to_string(row + 1) + " "
                                    + shown_name(*this, play.batter_ids[row], play.batter_names[row]);
        const WM_STYLE_SET *style = get_style_set(nullptr, row == batter ? "REPLAY_LINEUP_ROW_HIGHLIGHT"
                                                                          : "REPLAY_LINEUP_ROW");
        paint_button(lineup_buttons[row], style);
        lineup_buttons[row]->set_caption(caption.c_str());
        paint_label(lineup_positions[row], style);
        lineup_positions[row]->set_text(get_position_abbreviation(play.batter_positions[row]).c_str());
    }
}
