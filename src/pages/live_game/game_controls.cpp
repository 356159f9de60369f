// game_controls.cpp - the webcast view's "Game Controls" panel with the
// play-by-play box over it, the quick-play bar of both game views, the
// scoreboard refresh after every pitch and the position list of a lineup
// slot; and the pieces of the controls the broadcast view shares.
#include "pages/live_game/game_controls.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_pitch.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/main_window.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_page_widgets.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// The step is the button width plus a gap of 8 between columns.
constexpr int COMMAND_BUTTON_WIDTH = 160, COMMAND_BUTTON_HEIGHT = 22, COMMAND_COLUMN_STEP = 168;
// Added to the text's width for both sides together.
constexpr int BUTTON_TEXT_PADDING = 16;
constexpr int LOGO_LIMIT = 150;

// Entry 0 belongs to alignment value 1, and so on, so the order must follow the game's alignment
// values. The loops in make_alignment_menu have the lengths of these tables, 8 and 3, written in.
const char *const INFIELD_ALIGNMENTS[] = {"Infield Normal",   "Infield In",       "Corners In",
                                          "Third Baseman In", "First Baseman In", "Guard Lines",
                                          "Shift Left",       "Shift Right"};
const char *const OUTFIELD_ALIGNMENTS[] = {"Outfield Normal", "Outfield In", "Outfield Deep"};

int caption_width(const char *style_name, const char *caption)
{
    int width = 0, height = 0;
    measure_text(skin_style_set(style_name), caption, &width, &height);
    return width + BUTTON_TEXT_PADDING;
}

// A break anywhere in the chain from the game to the world counts as not in real time; the
// quick-play bar then offers the saving leave button.
bool in_real_time(const GAME &game)
{
    const DATABASE *database = app_state.database;
    return game.scheduled_game && database && database->world
           && database->world->is_game_in_real_time(*game.scheduled_game);
}

// Runs of a side in an inning (1-based) of the line score.
int inning_runs(const GAME &game, int side, int inning)
{
    // Keeps the index below inside the array: an inning past SCHEDULED_GAME_INNINGS reads as 0
    // runs.
    if (!game.scheduled_game || inning < 1 || inning > SCHEDULED_GAME_INNINGS)
        return 0;
    return game.scheduled_game->inning_runs[side][inning - 1];
}

// The which value counts 0 for runs, 1 for hits and anything else for errors, the same order as
// the totals on the scoreboard.
int side_total(const GAME &game, int side, int which)
{
    const SCHEDULED_GAME *scheduled = game.scheduled_game;
    if (!scheduled)
        return 0;
    switch (which) {
    case 0: return side ? scheduled->runs1 : scheduled->runs0;
    case 1: return side ? scheduled->hits1 : scheduled->hits0;
    default: return side ? scheduled->errors1 : scheduled->errors0;
    }
}

void set_script_text(WM_SCREEN_OBJECT *cell, const std::string &text)
{
    // The cast gives null for a null cell as well as for a widget that is no label, so cells a
    // view did not make can be passed in.
    if (auto *label = dynamic_cast<WM_SCRIPT *>(cell))
        label->set_text(text.c_str());
}

void set_script_colour(WM_SCREEN_OBJECT *cell, uint32_t colour)
{
    auto *label = dynamic_cast<WM_SCRIPT *>(cell);
    // An unchanged colour ends here, which spares a redraw for most cells after a pitch.
    if (!label || label->text_colour == colour)
        return;
    label->text_colour = colour;
    // A hidden label only stores the colour; drawing it now would bring it onto the screen.
    if (label->visible)
        label->show(false);
}

uint32_t first_text_colour(const char *style_name)
{
    return skin_style_set(style_name)->colour_value(WM_STYLE_SET::FG_COLOUR);
}

} // namespace

// The sample has a capital and a letter with a descender, so the height covers a whole line. At
// least 1 is returned, because callers compute a bottom edge from it.
int text_line_height(const char *style_name)
{
    int width = 0, height = 0;
    measure_text(skin_style_set(style_name), "Ag", &width, &height);
    return std::max(1, height);
}

// Makes the file's own caption_width reachable for the other view.
int caption_button_width(const char *style_name, const char *caption)
{
    return caption_width(style_name, caption);
}

// Draws the white ground and, when there is room, the announcer picture in the lower right corner,
// and returns the right edge the text lines may use. Between left 2 and right 600 in a box 120
// high, the picture shrinks to 180 by 120, starts at 421, and the text ends at 416.
int add_pbp_background(WM_SCREEN_OBJECT *box, int left, int top, int right, int bottom)
{
    constexpr int ANNOUNCER_WIDTH = 240, ANNOUNCER_HEIGHT = 160;   // the skin's announcer picture
    add_label(box, "WHITE_BACKGROUND", left, top, right, bottom, "", ALIGN_AS_STYLE);
    const int height = std::min(ANNOUNCER_HEIGHT, bottom - top + 1);
    const int width = ANNOUNCER_WIDTH * height / ANNOUNCER_HEIGHT;
    // The picture needs a box at least twice its width, so that the text keeps half or more;
    // otherwise the full right edge is returned.
    if (app_state.local_user.hide_announcer_picture || right - left + 1 < 2 * width)
        return right;
    add_label(box, "PBP_BACKGROUND", right - width + 1, bottom - height + 1, right, bottom, "", ALIGN_AS_STYLE);
    add_label(box, "PBP_BACKGROUND_OVERLAY", right - width + 1, bottom - height + 1, right, bottom, "",
              ALIGN_AS_STYLE);
    return right - width - 4;
}

WM_SCRIPT *add_label(WM_SCREEN_OBJECT *parent, const char *style_name, int left, int top,
                     int right, int bottom, const char *text, LABEL_ALIGN align)
{
    auto *label = new WM_SCRIPT(skin_style_set(style_name), left, top, right, bottom, text);
    // An explicit alignment replaces the style's, so both side flags are cleared before one is
    // set. A value that is neither left nor right leaves both clear.
    if (align != ALIGN_AS_STYLE)
        label->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
    if (align == ALIGN_LEFT)
        label->label_flags |= LABEL_LEFT;
    else if (align == ALIGN_RIGHT)
        label->label_flags |= LABEL_RIGHT;
    parent->add_child(label, true);
    return label;
}

// Builds a panel once and then empties and moves it on later calls, so that pointers to the panel
// itself stay good while pointers to its children do not. The style name counts only for a new
// panel; a reused one keeps its style.
WM_SCREEN_OBJECT *reuse_or_make_panel(WM_SCREEN_OBJECT *reused, WM_SCREEN_OBJECT *parent,
                                      const char *style_name, int left, int top, int right,
                                      int bottom)
{
    if (reused) {
        remove_all_children(reused, false, true);
        // The position given is relative to the parent, and move_to gets it with the parent's own
        // position added. The edges are inclusive, hence the 1 in the sizes: 355 to 1023 is 669
        // wide.
        reused->move_to(parent->x + left, parent->y + top);
        reused->resize(right - left + 1, bottom - top + 1, false);
        return reused;
    }
    auto *made = new WM_SCRIPT(skin_style_set(style_name), left, top, right, bottom, "");
    parent->add_child(made, true);
    return made;
}

// Announces a pitcher change until the pitcher's introduced mark is set. The count above 1 keeps
// the starting pitcher from being announced as new.
std::string defense_text(const GAME &game)
{
    const int side = game.fielding_side;
    const PLAYER *pitcher = game.get_fielder_at(1);
    const bool new_pitcher = game.pitchers_used[side].count() > 1 && pitcher
                             && !pitcher->game_block.pitcher_introduced;
    return new_pitcher ? "NEW PITCHER!!          Defense:" : "Defense:";
}

// The menu comes back hidden and without a parent, so the caller has to add it to a panel.
WM_LIST_BOX *make_alignment_menu(const GAME &game, bool infield, int left, int top, int right,
                                 int bottom)
{
    auto *menu = new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                                 skin_style_set("DIALOG_LIST_BOX_READOUT"), left, top, right, bottom,
                                 page_owner_callback,
                                 infield ? GAME_COMMAND_INFIELD_ALIGNMENT
                                         : GAME_COMMAND_OUTFIELD_ALIGNMENT,
                                 0, skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
    if (infield)
        for (int value = 1; value <= 8; ++value)
            menu->append_item(INFIELD_ALIGNMENTS[value - 1], value);
    else
        for (int value = 1; value <= 3; ++value)
            menu->append_item(OUTFIELD_ALIGNMENTS[value - 1], value);
    // The item is picked by its value, so this has to follow the appending.
    menu->select_item_by_value(infield ? game.infield_alignment : game.outfield_alignment, true);
    menu->hide(false, true);
    return menu;
}

// Fills columns from the top and begins a new one once a button would start below last_top. With
// top 28, step 23 and last_top 94, buttons stand at 28, 51 and 74; the next would be at 97, so it
// goes to x 176 and y 28.
void add_command_buttons(GAME_PAGE &page, WM_SCREEN_OBJECT *panel, int top, int step,
                         int last_top)
{
    int x = 8, y = top;
    for (WM_BUTTON *&button : page.command_buttons) {
        // The test against top keeps one button per column when even top lies beyond last_top;
        // without it the first column would be left empty.
        if (y > last_top && y != top) {
            x += COMMAND_COLUMN_STEP;
            y = top;
        }
        // Buttons are made without a command or caption and stay hidden; whoever offers a choice
        // has to set both and show them.
        button = new WM_BUTTON(0, page_owner_callback, x, y, x + COMMAND_BUTTON_WIDTH - 1,
                               y + COMMAND_BUTTON_HEIGHT - 1, skin_style_set("GAME_SCREEN_PBP_BUTTON"), "");
        button->hide(false, true);
        panel->add_child(button, true);
        y += step;
    }
}

// Places the mode button in the lower right corner and the replay button above it. In a panel 400
// by 200 with a caption 150 wide, the mode button stands at 242, 170 and the replay button at 144,
// with 4 pixels between them.
void add_mode_buttons(GAME_PAGE &page, WM_SCREEN_OBJECT *panel, int width, int height,
                      const char *pitch_by_pitch_caption, int replay_narrower)
{
    // The caption names the mode a click leads to, not the current one, and its length sets the
    // width of both buttons.
    const char *caption =
        page.one_pitch_mode ? pitch_by_pitch_caption : "Switch to one-pitch mode";
    const int mode_width = caption_width("GAME_SCREEN_PBP_BUTTON", caption);
    const int mode_x = width - mode_width - 8, mode_y = height - COMMAND_BUTTON_HEIGHT - 8;
    page.mode_button = new WM_BUTTON(GAME_COMMAND_ONE_PITCH_MODE, page_owner_callback, mode_x,
                                     mode_y, mode_x + mode_width - 1,
                                     mode_y + COMMAND_BUTTON_HEIGHT - 1,
                                     skin_style_set("GAME_SCREEN_PBP_BUTTON"), caption);
    page.mode_button->hide(false, true);
    panel->add_child(page.mode_button, true);
    const int replay_y = mode_y - 26;
    page.replay_button = new WM_BUTTON(GAME_COMMAND_REPLAY_PBP, page_owner_callback, mode_x,
                                       replay_y, mode_x + mode_width - 1 - replay_narrower,
                                       replay_y + COMMAND_BUTTON_HEIGHT - 1,
                                       skin_style_set("GAME_SCREEN_PBP_BUTTON"), "Replay last PbP");
    page.replay_button->hide(false, true);
    panel->add_child(page.replay_button, true);
}

// The inning number used for texts and columns, never below 1: a stored 0 and a missing scheduled
// game both count as the first inning.
int live_inning(const GAME &game)
{
    return game.scheduled_game ? std::max<int>(1, game.scheduled_game->innings) : 1;
}

// The line score has nine columns, so from the tenth inning on the window slides to end at the
// live one: in the 11th it shows 3 to 11.
int first_scoreboard_inning(const GAME &game)
{
    const int inning = live_inning(game);
    return inning > 8 ? inning - 8 : 1;
}

std::string situation_text(const GAME &game)
{
    const char *half = game.game_over ? "Final" : game.batting_side == 1 ? "Btm" : "Top";
    return std::string(half) + " " + get_ordinal_text(live_inning(game)).c_str();
}

// Earlier innings always show their runs, zeros included. The live inning depends on who is
// batting and whether the game is over, and later innings stay blank unless later_columns is set
// and the game has ended.
std::string inning_cell_text(const GAME &game, int side, int inning, bool *highlight,
                             bool later_columns)
{
    *highlight = false;
    const int current = live_inning(game);
    if (inning < current)
        return std::to_string(inning_runs(game, side, inning));
    if (inning > current && !(later_columns && game.game_over))
        return "";
    const int runs = inning_runs(game, side, inning);
    if (game.game_over) {
        // Side 1 bats in the bottom half. When it leads after the last inning without a run there,
        // the cell shows an X: a home side ahead 5 to 3 did not need its half.
        if (side == 1 && runs == 0 && side_total(game, 1, 0) > side_total(game, 0, 0))
            return "X";
        return std::to_string(runs);
    }
    if (side == 0 && game.batting_side == 1)
        return std::to_string(runs);   // the away side has had its half
    // The side at bat shows nothing until it scores, so a blank marks a half still without runs; a
    // run then also asks for the bright colour.
    if (side == game.batting_side && runs > 0) {
        *highlight = true;
        return std::to_string(runs);
    }
    return "";
}

// Cells 0 to 8 are the innings of side 0 and 10 to 18 those of side 1; 20 to 25 hold the totals in
// pairs and 26 and 27 take the colour of the side at bat. From 28 on come situation, outs, speed,
// balls and strikes. A null cell 28 means that no scoreboard has been built.
void GAME_PAGE::refresh_scoreboard()
{
    if (!game || !scoreboard_cells[28])
        return;
    set_script_text(scoreboard_cells[28], situation_text(*game));
    set_script_text(scoreboard_cells[29], std::to_string(game->outs));
    set_script_text(scoreboard_cells[31], std::to_string(game->balls));
    set_script_text(scoreboard_cells[32], std::to_string(game->strikes));
    if (scoreboard_cells[30]) {
        std::string speed;
        // The newest pitch of the current plate appearance counts first. Before its first pitch
        // the speed of the last pitch stays in sight, and without one the cell is emptied.
        if (game->pa_pitches.count() > 0)
            speed = std::to_string(
                static_cast<const GAME_PITCH *>(game->pa_pitches.get(game->pa_pitches.count() - 1))
                    ->speed);
        else if (game->last_pitch_speed > 0)
            speed = std::to_string(game->last_pitch_speed);
        set_script_text(scoreboard_cells[30], speed);
    }
    // The line score below exists for the two game views; the situation cells above are refreshed
    // for any view that has them.
    if (view_id != GAME_VIEW_BROADCAST && view_id != GAME_VIEW_WEBCAST)
        return;
    const bool colours = view_id == GAME_VIEW_BROADCAST;
    const uint32_t normal = first_text_colour("YELLOW_DIGIT_BIG");
    const uint32_t bright = first_text_colour("BRIGHT_YELLOW_DIGIT_BIG");
    const int first = first_scoreboard_inning(*game);
    for (int side = 0; side < GAME_SIDES; ++side) {
        // The runs total stands for the whole row of a side: without it that side's innings and
        // totals are skipped.
        if (!scoreboard_cells[20 + side])
            continue;
        if (colours)
            set_script_colour(scoreboard_cells[26 + side], game->batting_side == side ? bright : normal);
        for (int column = 0; column < 9; ++column) {
            WM_SCREEN_OBJECT *cell = scoreboard_cells[side * 10 + column];
            if (!cell)
                continue;
            bool highlight = false;
            set_script_text(cell, inning_cell_text(*game, side, first + column, &highlight));
            if (colours)
                set_script_colour(cell, highlight ? bright : normal);
        }
        // Each total has two neighbouring cells, one per side: the hits of side 1 are in 20 + 2 +
        // 1 = 23.
        for (int which = 0; which < 3; ++which)
            set_script_text(scoreboard_cells[20 + 2 * which + side],
                            std::to_string(side_total(*game, side, which)));
    }
}

// Builds the controls panel and then the play-by-play box over it, which starts hidden. It can run
// again on the same page: both panels are reused and their contents made anew, so everything made
// inside them has to be fetched again from the members set here.
void GAME_PAGE::create_game_controls()
{
    if (!game || !frame || !frame->content())
        return;
    // Reusing the panel removes its old buttons, so the pointers to them are dropped before that
    // happens.
    for (WM_BUTTON *&button : command_buttons)
        button = nullptr;
    mode_button = replay_button = nullptr;
    WM_SCREEN_OBJECT *content = frame->content();
    const int content_width = content->width, content_height = content->height;
    controls_panel = reuse_or_make_panel(controls_panel, content, "BOX_STATS", 355, field_height,
                                   content_width - 1, content_height - 1);
    WM_SCREEN_OBJECT *panel = controls_panel;
    const int width = panel->width, height = panel->height;

    // Logos shrink with the space below the field and vanish when there is none; the loop below
    // then does not run.
    const int logo = std::max(0, std::min(LOGO_LIMIT, content_height - field_height));
    // Centres the logos in the space under the 20 pixel title: with height 200 and logo 150 the
    // top is (200 - 150 - 20) / 2 + 20 = 35.
    const int logo_y = (height - logo - 20) / 2 + 20;
    // The backgrounds go first so that the logos stay in sight over them.
    add_label(panel, "BOX_STATS", 0, 0, width - 1, height - 1, "", ALIGN_AS_STYLE);
    add_label(panel, "BLACK_TRANSPARENT_BACKGROUND", 2, 21, width - 5, height - 5, "",
              ALIGN_AS_STYLE);
    // Side 0 stands two logo widths from the right edge and side 1 one, so the pair ends flush
    // with the panel. A side without a team or a loaded picture leaves its place empty.
    for (int side = 0; side < GAME_SIDES && logo > 0; ++side) {
        TEAM *team = game->teams[side];
        IMAGE *image = team ? team->get_logo_image(LOGO_LIMIT, LOGO_LIMIT) : nullptr;
        if (image && image->has_pixels())
            panel->add_child(new WM_IMAGE(0, nullptr, width - (2 - side) * logo, logo_y, image,
                                          logo, logo),
                             true);
    }
    add_label(panel, "BOX_STATS_TITLE", 4, 0, width - 1, 18, "GAME CONTROLS");
    defense_label = add_label(panel, "BOX_STATS_TITLE", width - 408, 0, width - 2, 19,
                              defense_text(*game).c_str());
    infield_menu = make_alignment_menu(*game, true, width - 304, 0, width - 154, 20);
    panel->add_child(infield_menu, true);
    outfield_menu = make_alignment_menu(*game, false, width - 150, 0, width, 20);
    panel->add_child(outfield_menu, true);
    // The last start allowed is height - 26, so a button 22 high ends at height - 5, still inside
    // the panel.
    add_command_buttons(*this, panel, 28, 23, height - 26);
    add_mode_buttons(*this, panel, width, height, "Switch to pitch-by-pitch mode", 1);

    const LOCAL_USER &user = app_state.local_user;
    // The big box reaches up over the whole content height, the normal one covers just the area of
    // the controls. It is made after them, so that it lies on top.
    pbp_panel = reuse_or_make_panel(pbp_panel, content, "BOX_STATS", 355,
                              user.big_pbp_box ? 0 : field_height, content_width - 1,
                              content_height - 1);
    const int box_width = pbp_panel->width, box_height = pbp_panel->height;
    // The grid of lines must end at this edge, or the text would run across the announcer picture.
    const int lines_right = add_pbp_background(pbp_panel, 2, 21, box_width - 3, box_height - 3);
    add_label(pbp_panel, "BOX_STATS_TITLE", 4, 0, box_width - 1, 18, "Play-by-Play");
    // A font size of 2 gives 17 pixels, or 19 on a screen beyond 1024 by 800 or in the big box.
    int line_height = user.pbp_font_size + 15;
    if ((get_screen_width(0) > 1024 && get_screen_height(0) > 800) || user.big_pbp_box)
        line_height += 2;
    pbp_style.font_x_sz = pbp_style.font_y_sz = static_cast<int16_t>(line_height);
    const int16_t one_column[] = {1};
    // The row count divides the free height by the line plus one pixel between rows: a box 200
    // high with 17 pixel lines gets 168 / 18 = 9. At least one row is kept for very low boxes. The
    // release call gives up the returned owner's hold, and the grid is then added to the panel.
    pbp_grid = WM_GRID::WM_GRID_simple(skin_style_set("GRID_BLANK"), 4, 24, lines_right, box_height - 4, 1,
                                       one_column,
                                       std::max(1, (box_height - 32) / (line_height + 1)),
                                       skin_style_set("HTML_SCROLLBAR"))
                   .release();
    pbp_panel->add_child(pbp_grid, true);
    // The button is made even without the pause setting, just with no prompt, so other code finds
    // the member set.
    const char *prompt =
        user.pause_after_each_play ? "Hit any key or click mouse to continue." : "";
    continue_button = new WM_BUTTON(GAME_COMMAND_CONTINUE_PROMPT, page_owner_callback, 0, 1,
                                    box_width - 5, 1 + text_line_height("default") - 1,
                                    skin_style_set("default"), prompt);
    continue_button->button_flags |= BUTTON_CAPTION_RIGHT;
    pbp_panel->add_child(continue_button, true);
    pbp_panel->hide(false, true);
}

void GAME_PAGE::create_quick_play_bar()
{
    if (!game || game->game_over)
        return;
    // The row's place is counted from the bottom of the page by this skin constant, so it must
    // match the bar already drawn there.
    const int bar_height = static_cast<uint16_t>(get_style_constant("LOWER_AREA_HEIGHT"));
    // The page builder has laid the bar itself under every view of a
    // started game; this adds its quick-play row.
    const int height = area_height(), top = height - bar_height;
    WM_SCRIPT *label = new WM_SCRIPT(skin_style_set("VERDANA_WHITE_BOLD"), 4, top, 3, height - 1,
                                     "Quick-Play...");
    label->label_flags |= LABEL_LEFT;
    int x = 4 + label->width + 12;   // sized to its text when made
    add_child(label, true);
    // Each call uses the running x and moves it past the new button, so the order of the calls is
    // the order on the screen and the caller adds the gaps. A button 100 wide placed at 90 leaves
    // x at 190.
    auto add_button = [&](const char *caption, int32_t command, const char *tooltip) {
        const int button_width = caption_width("GAME_SCREEN_BOTTOM_BUTTON", caption);
        auto *button = new WM_BUTTON(command, page_owner_callback, x, top + 8,
                                     x + button_width - 1, height - 5,
                                     skin_style_set("GAME_SCREEN_BOTTOM_BUTTON"), caption, tooltip);
        button->hide(false, true);
        add_child(button, true);
        x += button_width;
        return button;
    };
    struct QUICK_PLAY {
        const char *caption;
        int32_t command;
        const char *tooltip;
        int slot;
    };
    // The table's order sets the places from left to right; the slot only says where the pointer
    // is kept.
    static const QUICK_PLAY plays[] = {
        {"At Bat (SPACE or Enter)", GAME_COMMAND_AT_BAT, "Simulates the current at-bat.",
         QUICK_PLAY_AT_BAT},
        {"Half Inning", GAME_COMMAND_QUICK_HALF_INNING, "Simulates the current half-inning.",
         QUICK_PLAY_HALF_INNING},
        {"Inning", GAME_COMMAND_QUICK_INNING, "Simulates until the next inning.",
         QUICK_PLAY_INNING},
        {"Until RISP", GAME_COMMAND_QUICK_UNTIL_RISP,
         "Simulates until runners reach scoring position or the half-inning ends.",
         QUICK_PLAY_UNTIL_RISP},
        {"GAME", GAME_COMMAND_QUICK_GAME, "Simulates the entire game.", QUICK_PLAY_GAME},
    };
    for (const QUICK_PLAY &play : plays) {
        quick_play_buttons[play.slot] = add_button(play.caption, play.command, play.tooltip);
        x += play.command == GAME_COMMAND_QUICK_GAME ? 8 : 2;
    }
    // The leave button comes 4 pixels beyond the next free place: 6 after
    // the last inning button, 12 after "GAME" without them.
    const int inning = live_inning(*game);
    // From the ninth inning on there is no later inning to jump to. In the sixth, buttons for 7, 8
    // and 9 appear.
    if (inning < 9) {
        // The right edge lies one before the left, as with the first label, so the text decides
        // the width and x can move on by it.
        auto *to = new WM_SCRIPT(skin_style_set("VERDANA_WHITE_BOLD"), x, top, x - 1, height - 1,
                                 "Quick-Play to...");
        to->label_flags |= LABEL_LEFT;
        add_child(to, true);
        x += to->width + 8;
        for (int next = inning + 1; next <= 9; ++next) {
            // The inning number is both the array index and the offset added to the command, so
            // the named slots must lie outside 2 to 9.
            quick_play_buttons[next] = add_button(get_ordinal_text(next).c_str(),
                                                  GAME_COMMAND_QUICK_TO_INNING + next, nullptr);
            x += 2;
        }
    }
    x += 4;
    // A game in real time gets a different command as well as a different caption, so both must
    // switch together.
    const bool real_time = in_real_time(*game);
    quick_play_buttons[QUICK_PLAY_LEAVE] =
        add_button(real_time ? "Leave Game" : "Save & Leave",
                   real_time ? GAME_COMMAND_LEAVE_REAL_TIME : GAME_COMMAND_SAVE_AND_LEAVE, nullptr);
}

// Offers the positions one lineup slot may take, with the current code selected. The command given
// to the list is the base plus the slot, so the handler can tell the slots apart by subtracting
// the base. The menu is returned without a parent.
WM_LIST_BOX *GAME_PAGE::create_position_menu(int slot, int code, int side)
{
    auto *menu = new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                                 skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 39, 16,
                                 page_owner_callback, reinterpret_cast<intptr_t>(this),
                                 GAME_COMMAND_POSITION_SLOT + slot,
                                 skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
    const bool started = game && !game->pregame;
    // The range test comes before the array is read, so a side outside the two counts as playing
    // without a designated hitter.
    const bool uses_dh = game && side >= 0 && side < GAME_SIDES && game->dh_in_use[side];
    bool dh_missing = false;
    if (uses_dh && game->teams[side]) {
        // Assumed missing until a spot in the batting order holds the position.
        dh_missing = true;
        for (const LINEUP_SPOT &spot : game->teams[side]->batting_order)
            if (spot.position == GP_DESIGNATED_HITTER)
                dh_missing = false;
    }
    int count = 9;
    // Before the game the tenth position is open to every slot. Once it has started, it is offered
    // only if the place was given up, nobody in the order holds it, or this slot is the one
    // holding it.
    if (uses_dh && (!started || game->dh_vacated || dh_missing || code == GP_DESIGNATED_HITTER))
        count = 10;
    menu->append_item(get_position_abbreviation(0).c_str(), 0);
    // The pitcher can be chosen only in a started game without a designated hitter; otherwise the
    // list goes from 0 straight to 2.
    if (started && !uses_dh)
        menu->append_item(get_position_abbreviation(1).c_str(), 1);
    for (int position = 2; position <= count; ++position)
        menu->append_item(get_position_abbreviation(position).c_str(), position);
    // Pinch hitter and pinch runner are listed only for a slot that already has that code, so that
    // the selection below finds its item; they cannot be picked for other slots.
    if (started && code == GP_PINCH_HITTER)
        menu->append_item(get_position_abbreviation(GP_PINCH_HITTER).c_str(), GP_PINCH_HITTER);
    if (started && code == GP_PINCH_RUNNER)
        menu->append_item(get_position_abbreviation(GP_PINCH_RUNNER).c_str(), GP_PINCH_RUNNER);
    menu->select_item_by_value(code, true);
    return menu;
}
