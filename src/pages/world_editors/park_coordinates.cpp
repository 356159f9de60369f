// park_coordinates.cpp - the ballpark page's pictures and coordinates: the
// Pictures & Coordinates and Ball Locations tabs, the picture with its
// draggable markers, the picture chooser and the coordinate actions.
#include "pages/world_editors/park_page.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include <strings.h>

#include "app/app_state.h"
#include "dialogs/game/select_file_dialog.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "pages/live_game/play_timing.h"
#include "panels/widgets/grid_builders.h"
#include "platform/folder.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/player_drag.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

// Shows a ballpark's picture next to a table of coordinates, which the user changes by typing or
// by dragging markers. Both ways write straight into the set that shown_coordinates picks, day or
// night, and mark the area as changed. Table rows carry a key that handle_coordinates decodes and
// markers carry a drag id that handle_player_drop decodes, so each pair has to be changed
// together. Choosing a picture takes two commands: one opens the file dialog and remembers which
// picture is meant, the other takes over the chosen file.
static_assert(sizeof(PARK_COORDINATES) == PARK_COORDINATE_COUNT * sizeof(int16_t),
              "a coordinate set is 232 words, copied whole");

namespace {

constexpr int COORDINATES_ROW_HEIGHT = 20, COORDINATES_PICTURE_AREA = 642, COORDINATES_MARKER_WIDTH = 171, COORDINATES_MARKER_HEIGHT = 53, BALL_SQUARE_HEIGHT = 16;
constexpr const char *PICTURE_FOLDER = "$MYCUSTDATA/ballparks";
// Keys for the rows of the player table. Positions use 1 to 9 directly, the runners follow from 10
// and the batters have 20 and 21. They share the commands PP_PLAYER_X and PP_PLAYER_Y, so the
// ranges must not overlap.
constexpr intptr_t ROW_KEY_RUNNER = 10, ROW_KEY_RIGHTY = 20, ROW_KEY_LEFTY = 21;

// A name's place in this table is also its index in ball_x and ball_y. Moving an entry would
// attach its name to another stored point, in existing parks as well.
constexpr const char *const BALL_LOCATIONS[PARK_NAMED_BALL_LOCATIONS] = {
    "13",   "13S",  "15",   "15S",  "23",   "23F",  "25",   "25F",  "2L",   "2LF",  "2R",   "2RF",
    "3",    "34",   "34D",  "34S",  "3D",   "3DF",  "3F",   "3L",   "3S",   "3SF",  "4",    "4D",
    "4M",   "4MD",  "4MS",  "4S",   "5",    "56",   "56D",  "56S",  "5D",   "5DF",  "5F",   "5L",
    "5S",   "5SF",  "6",    "6D",   "6M",   "6MD",  "6MS",  "6S",   "78D",  "78M",  "78S",  "78XD",
    "7D",   "7LD",  "7LDF", "7LM",  "7LMF", "7LS",  "7LSF", "7M",   "7S",   "89D",  "89M",  "89S",
    "89XD", "8LD",  "8LM",  "8LS",  "8LXD", "8RD",  "8RM",  "8RS",  "8RXD", "9D",   "9LD",  "9LDF",
    "9LM",  "9LMF", "9LS",  "9LSF", "9M",   "9S",   "HP",   "W LL", "W L",  "W LC", "W C",  "W RC",
    "W R",  "W RL", "2F"};
// Entry 0 is empty because positions are numbered from 1, so the position can serve as the index.
constexpr const char *const POSITION_LABELS[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// The command tells whether the field holds x or y, and extra tells which row it belongs to. The
// two fields of a row share the same extra.
WM_TEXT_EDIT *coordinate_edit(int32_t command, int value, intptr_t extra)
{
    return new WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 60, 50,
                            std::to_string(value).c_str(), extra);
}

// A transparent 171 x 53 marker on its point, its skin layers tinted, its
// caption the drag handle.
WM_SCREEN_OBJECT *make_coordinates_marker(int x, int y, bool attacking, const char *caption_text, intptr_t drag_id)
{
    // The edges are inclusive, hence the - 1: a marker at x = 100 reaches to 270 and is 171 wide.
    auto *marker = new WM_SCRIPT(skin_style_set("BLANK"), x, y, x + COORDINATES_MARKER_WIDTH - 1, y + COORDINATES_MARKER_HEIGHT - 1, "");
    const char *base = attacking ? "PLAYER_ATTACKING" : "PLAYER_DEFENDING";
    marker->add_child(new WM_IMAGE(0, nullptr, 0, 0, get_skin_image(base), COORDINATES_MARKER_WIDTH, COORDINATES_MARKER_HEIGHT), true);
    auto *text_layer = new WM_IMAGE(0, nullptr, 0, 0, get_skin_image((std::string(base) + "_TEXT").c_str()),
                                    COORDINATES_MARKER_WIDTH, COORDINATES_MARKER_HEIGHT);
    // A skin image that is missing or empty has no pixels, and the layer is then added without a
    // tint.
    if (text_layer->image.has_pixels())
        text_layer->image.tint(attacking ? 0xFFFF0000u : 0xFF0000FFu);
    marker->add_child(text_layer, true);
    auto *caption = attacking ? new WM_BUTTON(0, page_owner_callback, 51, 15, 51 + 165 - 1, 15 + 38 - 1,
                                              skin_style_set("PLAYER_CELL"), caption_text)
                              : new WM_BUTTON(0, page_owner_callback, 8, 1, 8 + 130 - 1, 1 + 19 - 1,
                                              skin_style_set("PLAYER_CELL"), caption_text);
    // The drag is attached to the caption, so the marker is picked up by its text. drag_id comes
    // back as the value in handle_player_drop and tells which point to move.
    enable_player_drag(caption, 0, drag_id, 0);
    marker->add_child(caption, true);
    return marker;
}

// base counts from 0, so 0 is the runner on 1st. The index isn't checked here; callers must stay
// within 0 to 2, as the loops over PARK_BASES do.
const char *runner_caption(int base)
{
    static const char *const RUNNERS[] = {"Runner on 1st", "Runner on 2nd", "Runner on 3rd"};
    return RUNNERS[base];
}

// Compares the paths as text without regard to case. When it gives true, loading a picture skips
// the copy.
bool same_folder(const FOLDER &a, const FOLDER &b)
{
    return strcasecmp(a.file_path(), b.file_path()) == 0;
}

}  // namespace

// An index outside the table, negative ones included, gives "UNKNOWN", so callers need no check of
// their own.
const char *ball_location_name(int index)
{
    return index >= 0 && index < PARK_NAMED_BALL_LOCATIONS ? BALL_LOCATIONS[index] : "UNKNOWN";
}

// Returns a reference into the park itself and not a copy, so what the handlers write through it
// changes the park at once. A picture_set of 1 means night and any other value means day. park
// must be set.
PARK_COORDINATES &PARK_PAGE::shown_coordinates() const
{
    return picture_set == 1 ? park->night : park->day;
}

// Writes the section from the given row on and returns the next free row, which the caller needs
// to continue below it.
int PARK_PAGE::add_picture_rows(WM_GRID *grid, int row)
{
    static constexpr int16_t THREE[] = {2, 3, 1};
    FOLDER pictures;
    pictures.set_path(PICTURE_FOLDER, true);   // the pictures must lie there
    grid->set_cell_text(0, row++, "Ballpark Picture Files", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_cell_text(0, row++, "Must be located in folder 'ballparks'", skin_style_set("GRID_ENTRY_LEFT"));
    grid->set_column_widths(3, THREE);
    const struct {
        const char *label;
        const char *name;
        int32_t command;
        const char *tooltip;
    } rows[] = {{"Daytime Picture", park->picture.c_str(), PP_DAY_PICTURE, "Load daytime picture"},
                {"Night Picture", park->picture_night.c_str(), PP_NIGHT_PICTURE, "Load night picture"}};
    for (const auto &entry : rows) {
        grid->set_cell_text(0, row, entry.label, skin_style_set("GRID_ENTRY_LEFT"));
        grid->set_cell_text(1, row, entry.name, skin_style_set("GRID_ENTRY_LEFT"));
        WM_BUTTON *button = grid->set_cell_button(2, row++, "...", skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                                                  entry.command, 0, BUTTON_ON_RELEASE);
        // The cell button can come back null, so the tooltip is set only when there is one.
        if (button)
            button->set_tooltip(entry.tooltip);
    }
    return row;
}

void PARK_PAGE::create_coordinates_view(bool ball_locations)
{
    WM_SCREEN_OBJECT *content = frame->content();
    // The table gets the width the picture leaves over, but at least 40. With a content width of
    // 1000 that is 1000 - 642 = 358, so right is 357, the picture starts at 360 and its 640 points
    // end at 999. With a width of 600 the difference is negative and the minimum applies.
    const int right = std::max(40, content->width - COORDINATES_PICTURE_AREA) - 1;
    // Keeps at least one row when the content is lower than a row's 20 points and the division
    // gives 0.
    const int rows = std::max(1, content->height / COORDINATES_ROW_HEIGHT);
    left_grid = create_simple_grid_with_background(content, 0, 0, right, content->height - 1, 1, nullptr,
                                                   static_cast<int16_t>(rows), skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    if (!left_grid)
        return;
    WM_GRID *grid = left_grid;
    grid->maximum_row_count = -1;
    int row = add_park_selector(grid, 0);
    row = add_picture_rows(grid, row);
    static constexpr int16_t THREE[] = {1, 1, 1};
    // The layout changes to one column for the title and back to three for the rows below, so
    // these calls have to stay in step with the rows they surround.
    grid->set_column_widths(1, nullptr);
    grid->set_cell_text(0, row++,
                        ball_locations ? "Ball Coordinates (Hit ENTER after editing)"
                                       : "Player Coordinates (Hit ENTER after editing)",
                        skin_style_set("GRID_TITLE_LEFT"));
    grid->set_column_widths(3, THREE);
    grid->set_cell_text(0, row, ball_locations ? "Location" : "Player", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_cell_text(1, row, "X Coordinate", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_cell_text(2, row++, "Y Coordinate", skin_style_set("GRID_TITLE_LEFT"));
    const PARK_COORDINATES &set = shown_coordinates();
    // row is captured by reference and moves on with the y field, so each call fills one line and
    // leaves row at the next. The key goes to both fields.
    auto add_row = [&](const char *label, int x, int y, int32_t x_command, int32_t y_command, intptr_t key) {
        grid->set_cell_text(0, row, label, skin_style_set("GRID_ENTRY_LEFT"));
        grid->set_cell(1, row, coordinate_edit(x_command, x, key));
        grid->set_cell(2, row++, coordinate_edit(y_command, y, key));
    };
    if (ball_locations) {
        // Here the key is simply the index of the location. It can't be mistaken for a player's
        // key, because ball rows send commands of their own.
        for (int i = 0; i < PARK_NAMED_BALL_LOCATIONS; ++i)
            add_row(BALL_LOCATIONS[i], set.ball_x[i], set.ball_y[i], PP_BALL_X, PP_BALL_Y, i);
    } else {
        // Starts at 1, since slot 0 of the position arrays belongs to no fielder.
        for (int position = 1; position <= 9; ++position)
            add_row(POSITION_LABELS[position], set.positions_x[position], set.positions_y[position], PP_PLAYER_X,
                    PP_PLAYER_Y, position);
        for (int base = 0; base < PARK_BASES; ++base)
            add_row(runner_caption(base), set.bases_x[base], set.bases_y[base], PP_PLAYER_X, PP_PLAYER_Y,
                    ROW_KEY_RUNNER + base);
        add_row("Righty Batter", set.batter_right_x, set.batter_right_y, PP_PLAYER_X, PP_PLAYER_Y, ROW_KEY_RIGHTY);
        add_row("Lefty Batter", set.batter_left_x, set.batter_left_y, PP_PLAYER_X, PP_PLAYER_Y, ROW_KEY_LEFTY);
    }
    content->add_child(grid, true);
    // The picture starts three points right of the table's last column, which leaves a gap of two.
    add_picture_area(right + 3, ball_locations);
}

void PARK_PAGE::add_picture_area(int left, bool ball_locations)
{
    WM_SCREEN_OBJECT *content = frame->content();
    // Without a loaded picture the widget takes the standard size, so the markers still have an
    // area to lie on and can be moved.
    auto *picture = new WM_IMAGE(0, nullptr, left, 0, &park->image,
                                 park->image.has_pixels() ? park->image.width : PARK_PICTURE_WIDTH,
                                 park->image.has_pixels() ? park->image.height : PARK_PICTURE_HEIGHT, 0,
                                 IMAGE_MODE_STRETCH);
    content->add_child(picture, true);
    const PARK_COORDINATES &set = shown_coordinates();
    if (ball_locations) {
        for (int i = 0; i < PARK_NAMED_BALL_LOCATIONS; ++i) {
            // Created only two points wide, because set_caption below widens the square to fit its
            // name. The upper left corner is the stored point and does not depend on the width.
            auto *square = new WM_BUTTON(0, page_owner_callback, set.ball_x[i], set.ball_y[i], set.ball_x[i] + 1,
                                         set.ball_y[i] + BALL_SQUARE_HEIGHT - 1, skin_style_set("VERDANA_WHITE_BP"), "");
            square->set_caption(BALL_LOCATIONS[i], true);   // as wide as its code
            // The index is offset by PARK_DRAG_BALL, which handle_player_drop subtracts again to
            // find the location.
            enable_player_drag(square, 0, PARK_DRAG_BALL + i, 0);
            picture->add_child(square, true);
        }
    } else {
        picture->add_child(make_coordinates_marker(set.batter_left_x, set.batter_left_y, true, "Lefty Batter", PARK_DRAG_LEFTY),
                           true);
        picture->add_child(
            make_coordinates_marker(set.batter_right_x, set.batter_right_y, true, "Righty Batter", PARK_DRAG_RIGHTY), true);
        for (int base = 0; base < PARK_BASES; ++base)
            picture->add_child(make_coordinates_marker(set.bases_x[base], set.bases_y[base], true, runner_caption(base),
                                           PARK_DRAG_RUNNER + base),
                               true);
        // Fielders use their bare position number, 1 to 9, as drag id, while runners and batters
        // have ids of their own.
        for (int position = 1; position <= 9; ++position)
            picture->add_child(make_coordinates_marker(set.positions_x[position], set.positions_y[position], false,
                                           get_position_player_text(true, position, false).c_str(), position),
                               true);
    }
    const char *hint = ball_locations ? "Move locations via drag & drop!" : "Move positions via drag & drop!";
    // The ball tab has two lines of hints, so the first moves up by 20 to leave 464 for the
    // second.
    const int hint_y = ball_locations ? 444 : 464;
    picture->add_child(new WM_SCRIPT(skin_style_set("VERDANA_WHITE_BP"), 4, hint_y, 3, hint_y - 1, hint), true);
    if (ball_locations)
        picture->add_child(new WM_SCRIPT(skin_style_set("VERDANA_WHITE_BP"), 4, 464, 3, 463,
                                         "The upper left corner of a location square indicates the exact location."),
                           true);
    // A blank layer over the picture's area that serves as the drop target. It is a child of the
    // content and added after the picture, and handle_player_drop compares its target with this
    // very object.
    picture_overlay = new WM_SCRIPT(skin_style_set("BLANK"), left, 0, left + PARK_PICTURE_WIDTH - 1, PARK_PICTURE_HEIGHT - 1,
                                    "");
    content->add_child(picture_overlay, true);
}

int PARK_PAGE::handle_player_drop(WM_BUTTON *, WM_SCREEN_OBJECT *target, int32_t, intptr_t value, intptr_t, int dx,
                                  int dy)
{
    // A drop anywhere but on the overlay leaves the points as they were, as does one that arrives
    // without a park.
    if (!park || !picture_overlay || target != picture_overlay)
        return PMC_NOTHING;
    PARK_COORDINATES &set = shown_coordinates();
    // A marker moves by the pointer's displacement, a pixel a point (the
    // scale 640 x 480 over 640 x 480); only the ball's spots stay on the picture.
    if (value >= PARK_DRAG_BALL && value < PARK_DRAG_BALL + PARK_BALL_LOCATIONS) {
        int16_t &x = set.ball_x[value - PARK_DRAG_BALL];
        int16_t &y = set.ball_y[value - PARK_DRAG_BALL];
        // The sum is held at 0 on the left and top edges: x = 5 moved by -12 gives -7 and is
        // stored as 0.
        x = std::max<int16_t>(static_cast<int16_t>(x + dx), 0);
        y = std::max<int16_t>(static_cast<int16_t>(y + dy), 0);
    } else if (!move_park_marker_point(set, value, dx, dy, 640, 480)) {
        return PMC_NOTHING;
    }
    // Reached only after a point was written; a drag id that move_park_marker_point turns down has
    // already returned above.
    mark_area_changed();
    return PMC_NOTHING;
}

// Handles both the typed coordinates and the actions on pictures and whole sets. The set is looked
// up on entry for every command, so a park must be shown when this is called.
int PARK_PAGE::handle_coordinates(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    PARK_COORDINATES &set = shown_coordinates();
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    // Text without a leading number reads as 0. For commands that don't come from a text field the
    // cast gives null and value is an unused 0.
    const auto value = static_cast<int16_t>(edit ? std::atoi(edit->get_text()) : 0);
    switch (command) {
    case PP_PLAYER_X:
    case PP_PLAYER_Y: {
        const bool is_x = command == PP_PLAYER_X;
        // Undoes the keys given out in create_coordinates_view. Key 11 with PP_PLAYER_Y is 11 - 10
        // = 1 and writes bases_y[1], the runner on 2nd. A key that fits none of the ranges writes
        // nothing.
        if (extra >= 1 && extra <= 9)
            (is_x ? set.positions_x : set.positions_y)[extra] = value;
        else if (extra >= ROW_KEY_RUNNER && extra < ROW_KEY_RUNNER + PARK_BASES)
            (is_x ? set.bases_x : set.bases_y)[extra - ROW_KEY_RUNNER] = value;
        else if (extra == ROW_KEY_RIGHTY)
            (is_x ? set.batter_right_x : set.batter_right_y) = value;
        else if (extra == ROW_KEY_LEFTY)
            (is_x ? set.batter_left_x : set.batter_left_y) = value;
        mark_area_changed();
        return PMC_NOTHING;
    }
    case PP_BALL_X:
    case PP_BALL_Y:
        // The index is checked before use, as extra goes straight into the array.
        if (extra >= 0 && extra < PARK_NAMED_BALL_LOCATIONS)
            (command == PP_BALL_X ? set.ball_x : set.ball_y)[extra] = value;
        mark_area_changed();
        return PMC_NOTHING;
    case PP_DAY_PICTURE:
    case PP_NIGHT_PICTURE: {
        // Both pictures use the same dialog and the same load command, so the choice between day
        // and night has to be kept here until PP_PICTURE_LOAD arrives.
        choosing_picture = command;
        FOLDER pictures;
        pictures.set_path(PICTURE_FOLDER, true);
        build_standard_folders_list();
        auto *chooser = new SELECT_FILE_DIALOG("Select the picture file...", pictures, nullptr, 0, nullptr,
                                               "BALLPARKS", PP_PICTURE_HELP, 0, "Load", PP_PICTURE_LOAD, 0, -5, 0,
                                               page_owner_callback);
        if (!chooser)
            fatal_exit_with_message("PARK_PAGE::handle_page - unable to create select file dialog");
        // Gives the load command, which comes in later on its own, a way to find the dialog and
        // its selection.
        chooser->remember_in(&park_page_file_chooser);
        open_dialog(chooser, false);
        chooser->show(true);
        return PMC_NOTHING;
    }
    case PP_PICTURE_HELP:
        open_help_page(nullptr, 2, PARK_PAGE_ID);
        return PMC_NOTHING;
    case PP_PICTURE_LOAD: {
        auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(park_page_file_chooser);
        FOLDER pictures;
        // With no file dialog to read from, there is no selection to take over and the park stays
        // unchanged.
        if (!chooser)
            return PMC_REMOVE_FROM_DIALOG_STACK;
        if (!pictures.set_path(PICTURE_FOLDER)) {
            error_msgbox("PARK_PAGE::handle_page - could not open ballpark folder");
            return PMC_REMOVE_FROM_DIALOG_STACK;
        }
        VOND_STRING chosen;
        chooser->get_selected_file_name(&chosen);
        // A file already in the ballparks folder is used as it lies. This test has to come before
        // the deletion below, which would otherwise remove the very file that was chosen.
        if (!same_folder(chooser->current_folder, pictures)) {
            // A file of the same name in the ballparks folder makes way for the new one. Each
            // failure in this block returns before the park is touched, so its picture name stays
            // as it was.
            if (pictures.file_exists(chosen.c_str()) && !pictures.delete_file(chosen.c_str())) {
                error_msgbox("PARK_PAGE::handle_page - could not replace existing ballpark picture");
                return PMC_REMOVE_FROM_DIALOG_STACK;
            }
            if (!chooser->current_folder.copy_file(chosen.c_str(), pictures)) {
                error_msgbox("PARK_PAGE::handle_page - could not copy picture to ballpark picture folder");
                return PMC_REMOVE_FROM_DIALOG_STACK;
            }
        }
        // From here on the file lies in the ballparks folder. The park stores the bare file name
        // without a path, so the name may be set only after the copy has succeeded.
        chooser->store_recent_paths();
        (choosing_picture == PP_NIGHT_PICTURE ? park->picture_night : park->picture).set(chosen.c_str());
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case PP_ASSIGN_COORDINATES:
        // Only asks. The work is done under PP_ASSIGN_COORDINATES_OK, which the box sends when the
        // user agrees.
        ask("ARE YOU SURE? This will assign the current coordinates & ball locations to all ballparks in the "
            "database.",
            PP_ASSIGN_COORDINATES_OK);
        return PMC_NOTHING;
    case PP_ASSIGN_COORDINATES_OK:
        // Empty slots and the shown park itself are skipped. Day and night sets are both copied,
        // whichever of them is on screen, and since the shown park stays the same the area needs
        // no mark for a change.
        for (int32_t i = 0; i < app_state.database->parks.count(); ++i)
            if (PARK *entry = app_state.database->parks.get(i); entry && entry != park) {
                entry->day = park->day;
                entry->night = park->night;
            }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case PP_RESET_COORDINATES:
        park->reset_coordinates(false);
        mark_area_changed();
        return PMC_NOTHING;
    case PP_COPY_COORDINATES:
        // Copies the shown set only. The copy can be pasted into the other set, so day coordinates
        // can be carried over to night. The whole set is 232 words of 2 bytes, 464 bytes, which
        // the assertion at the top of the file guarantees.
        std::memcpy(coordinate_clipboard, &set, sizeof set);
        clipboard_filled = true;
        mark_area_changed();
        return PMC_NOTHING;
    case PP_PASTE_COORDINATES:
        // Before the first copy the clipboard holds nothing usable, and the flag keeps it from
        // overwriting the set.
        if (clipboard_filled)
            std::memcpy(&set, coordinate_clipboard, sizeof set);
        mark_area_changed();
        return PMC_NOTHING;
    default:
        return PMC_NOTHING;
    }
}
