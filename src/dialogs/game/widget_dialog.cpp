// widget_dialog.cpp - the game screen's layout dialog.
#include "dialogs/game/widget_dialog.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <span>
#include <string>

#include "app/app_state.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "platform/input.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/program_log.h"

namespace {

// Builds the form for arranging the game screen and writes each edit straight into the local
// user's layout. setup() creates the grid from that layout, and each control carries an action
// code that handle_callback() turns back into a widget number. A change that alters which controls
// exist or can be edited only raises refresh_requested; monitor() then rebuilds the grid on its
// next pass. The three buttons are made once in the constructor and survive the rebuilds. Only OK
// saves the layout and has the pages made again.
constexpr int WIDGET_WIDTH = 600, WIDGET_HEIGHT = 440;
constexpr int WIDGET_ROW_HEIGHT = 20, WIDGET_LIST_HEIGHT = 19, FIELD_LENGTH = 50, WIDGET_BUTTONS_FROM_BOTTOM = 29;
// Rows 0 to 2 hold the check box, an empty line and the titles, so widget 1 sits in row 3 and
// widget 12 in row 14.
constexpr int FIRST_WIDGET_ROW = 3;

// One entry of a drop-down list: the caption shown and the number stored in the layout. The
// number, not the position in the list, is what gets saved, so entries can be reordered but not
// renumbered.
struct SIZE_CHOICE {
    const char *caption;
    int16_t value;
};
constexpr SIZE_CHOICE FIELD_SIZES[] = {{"Fullscreen", 0}, {"640 * 480", 1}, {"800 * 600", 2},
                                       {"1024 * 768", 3}, {"1280 * 960", 4}};
constexpr SIZE_CHOICE SCOREBOARD_SIZES[] = {{"Normal", 0}, {"Big", 1}, {"Very big", 2}};
// Hidden is -1, so 0 stays the normal size in every list that offers hiding.
constexpr SIZE_CHOICE HIDE_OR_NORMAL[] = {{"Hide", -1}, {"Normal", 0}};
constexpr SIZE_CHOICE HIDE_NORMAL_EXPANDED[] = {{"Hide", -1}, {"Normal", 0}, {"Expanded", 1}};
constexpr SIZE_CHOICE ALIGNMENTS[] = {{"Align left", 0}, {"Align center", 1}, {"Align right", 2}};

struct WIDGET_ROW {
    const char *name;
    std::span<const SIZE_CHOICE> sizes;
};
// The order is fixed: entry n - 1 describes the widget whose values lie in slot n of widget_size,
// widget_x and widget_y. Moving an entry would attach its name and sizes to another widget's data.
// The Field must stay first, since add_widget_row and handle_callback treat widget 1 specially.
const WIDGET_ROW WIDGETS[WIDGET_DIALOG_WIDGETS] = {
    {"Field", FIELD_SIZES},
    {"Scoreboard", SCOREBOARD_SIZES},
    {"Lineup Offense", HIDE_OR_NORMAL},
    {"Lineup Defense", HIDE_OR_NORMAL},
    {"Quickbox Visitor", HIDE_OR_NORMAL},
    {"Quickbox Home", HIDE_NORMAL_EXPANDED},
    {"Team Info", HIDE_NORMAL_EXPANDED},
    {"Pitch Locations", HIDE_OR_NORMAL},
    {"Pitcher Info", HIDE_OR_NORMAL},
    {"Batter Info", HIDE_NORMAL_EXPANDED},
    {"Controls / PbP", HIDE_OR_NORMAL},
    {"Out of Town Scores", HIDE_OR_NORMAL},
};

// Returns a reference, so assignments through it change the application's own layout and not a
// copy.
LOCAL_USER &user()
{
    return app_state.local_user;
}

// Leading blanks and a sign, then the leading digits; no digits read 0.
int16_t read_coordinate(const char *text)
{
    const long value = std::strtol(text ? text : "", nullptr, 10);
    // Clamping comes before the narrowing, so a typed 40000 becomes 32767 instead of wrapping to a
    // negative position.
    return int16_t(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

// Makes a drop-down list that reports to handle_callback with the given action. The caller still
// has to place it in the grid. The edges are inclusive, hence the width less one, and a width of
// zero or below is treated as 1.
WM_LIST_BOX *widget_make_list(WIDGET_DIALOG *dialog, int width, intptr_t action,
                       std::span<const SIZE_CHOICE> choices, int16_t current, bool enabled)
{
    auto *box = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                dialog_style("DIALOG_LIST_BOX_READOUT"), 0, 0, std::max(1, width) - 1,
                                WIDGET_LIST_HEIGHT - 1, WIDGET_DIALOG::handle_callback,
                                reinterpret_cast<intptr_t>(dialog), action,
                                dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                dialog_style("DIALOG_LIST_BOX_SCROLL_UP"), dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    for (const SIZE_CHOICE &choice : choices)
        box->append_item(choice.caption, choice.value);
    // The selection follows the items because it looks for the stored value among those already
    // appended.
    box->select_item_by_value(current, true);
    box->set_enabled(enabled);
    return box;
}

// Places a button at a fixed distance above the bottom of the content, as high as its caption
// needs. The left and right edges are inclusive, and the content must already have its final
// height.
WM_BUTTON *make_button(WIDGET_DIALOG *dialog, int left, int right, const char *caption,
                       intptr_t action)
{
    WM_MANAGER *holder = dialog->content();
    const WM_STYLE_SET *button_style = dialog_style("DIALOG_BUTTON");
    int ignored = 0, height = 0;
    measure_text(button_style, caption, &ignored, &height);
    const int top = holder->height - WIDGET_BUTTONS_FROM_BOTTOM;
    auto *button = new WM_BUTTON(reinterpret_cast<intptr_t>(dialog), WIDGET_DIALOG::handle_callback,
                                 left, top, right, top + std::max(1, height) - 1, button_style,
                                 caption, nullptr, action);
    holder->add_child(button, true);
    return button;
}

} // namespace

int16_t round_widget_coordinate(int16_t value)
{
    // Rounds the magnitude and puts the sign back afterwards, because integer division cuts toward
    // zero: 384 gives 389 / 10 * 10 = 380, and -15 gives 20 and then -20. Widening to int first
    // keeps abs(-32768) in range.
    const int magnitude = (std::abs(int(value)) + 5) / 10 * 10;
    // The limits are themselves multiples of 10, -32760 and 32760. So 32767 rounds to 32770 and is
    // brought back to 32760, which still fits and is still round.
    return int16_t(std::clamp(value < 0 ? -magnitude : magnitude, INT16_MIN / 10 * 10, INT16_MAX / 10 * 10));
}

WIDGET_DIALOG::WIDGET_DIALOG() : DIALOG_BASE(WIDGET_WIDTH, WIDGET_HEIGHT, "Configure Game Screen")
{
    // With a content width of 601, w is 150: Reset spans 0 to 150, Round Coordinates 154 to 340
    // and OK 449 to 599. The middle button is wider than the others to hold its longer caption.
    const int width = content()->width;
    const int w = (width - 1) / 4;
    ok_button = make_button(this, width - 2 - w, width - 2, "OK", WIDGET_OK);
    reset_button = make_button(this, 0, w, "Reset", WIDGET_RESET);
    round_button = make_button(this, w + 4, 2 * w + 40, "Round Coordinates", WIDGET_ROUND);
    if (!setup())
        error_msgbox("WIDGET_DIALOG::WIDGET_DIALOG - unable to setup");
}

WIDGET_DIALOG::~WIDGET_DIALOG() = default;

// Gives null for an action that belongs to none of the three buttons.
WM_BUTTON *WIDGET_DIALOG::button(intptr_t action) const
{
    return action == WIDGET_OK ? ok_button : action == WIDGET_RESET ? reset_button
           : action == WIDGET_ROUND                             ? round_button
                                                                : nullptr;
}

// Can be called again at any time outside a control's own callback: it drops the old grid and
// builds a new one from the current layout. It does not show the new grid; a caller with a visible
// dialog does that, as monitor() does.
bool WIDGET_DIALOG::setup()
{
    set_usage_id(WIDGET_DIALOG_ID);
    WM_MANAGER *holder = content();
    if (grid)
        holder->remove_child(grid, true, false);
    // The check box, lists and fields were cells of the removed grid, so their pointers are
    // cleared with it. Those that are not made again, such as the alignment list, then read as
    // null instead of pointing at a removed control.
    grid = nullptr;
    automatic = nullptr;
    alignment = nullptr;
    std::fill(std::begin(sizes), std::end(sizes), nullptr);
    std::fill(std::begin(x_fields), std::end(x_fields), nullptr);
    std::fill(std::begin(y_fields), std::end(y_fields), nullptr);

    // The grid stops above the buttons, so its cells never cover them.
    const int bottom = std::max(4 + WIDGET_ROW_HEIGHT, holder->height - WIDGET_BUTTONS_FROM_BOTTOM - 4);
    // With a content height of 400 the buttons start at 371 and the grid ends at 367. The lower
    // limit of 24 leaves room for one row in a very low dialog.
    grid = new WM_GRID(0, 4, std::max(1, holder->width - 2), bottom, WIDGET_ROW_HEIGHT, 1, nullptr,
                       dialog_style("BLANK"), dialog_style("TABLE_SCROLLBAR"));
    automatic = new WM_CHECK_BOX(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0,
                                 dialog_style("DIALOG_CHECK_BOX"), "Automatically set up game screen",
                                 WIDGET_AUTOMATIC);
    automatic->set_checked(user().auto_screen_layout != 0);
    // A control that could not be placed is forgotten, and the callback checks for null before it
    // reads the box.
    if (!place_in_grid(grid, 0, 0, automatic))
        automatic = nullptr;
    const int16_t weights[] = {3, 2, 1, 1, 2};
    grid->set_column_widths(5, weights);
    grid->set_cell_text(0, 1, "", dialog_style("BLANK"));
    grid->set_cell_text(0, 2, "Widget", dialog_style("GRID_TITLE_LEFT"));
    grid->set_cell_text(1, 2, "Size", dialog_style("GRID_TITLE_LEFT"));
    grid->set_cell_text(2, 2, "X", dialog_style("GRID_TITLE"));
    grid->set_cell_text(3, 2, "Y", dialog_style("GRID_TITLE"));
    grid->set_cell_text(4, 2, "", dialog_style("GRID_TITLE"));
    for (int widget = 1; widget <= WIDGET_DIALOG_WIDGETS; ++widget)
        add_widget_row(widget, FIRST_WIDGET_ROW + widget - 1);
    holder->add_child(grid, true);
    return true;
}

// Fills one row from the layout's slot for this widget, numbered from 1. The grid must exist and
// the pointer arrays must be cleared. The values are shown in automatic mode too, but can be
// changed only in manual mode.
void WIDGET_DIALOG::add_widget_row(int widget, int row)
{
    const bool is_manual = user().auto_screen_layout == 0;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    grid->set_cell_text(0, row, WIDGETS[widget - 1].name, dialog_style("DIALOG_LABEL"));
    // The widget number is added to the base code: the size list of widget 5 reports 305, its X
    // field 105 and its Y field 205.
    auto *size = widget_make_list(this, content()->width / 2 - 1, WIDGET_FIRST_SIZE + widget,
                           WIDGETS[widget - 1].sizes, user().widget_size[widget], is_manual);
    if (place_in_grid(grid, 1, row, size))
        sizes[widget - 1] = size;
    for (int axis = 0; axis < 2; ++axis) {
        const int16_t value = axis == 0 ? user().widget_x[widget] : user().widget_y[widget];
        auto *field = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 1,
                                       FIELD_LENGTH, std::to_string(value).c_str(),
                                       (axis == 0 ? WIDGET_FIRST_X : WIDGET_FIRST_Y) + widget);
        // Without this the layout would not follow the typing, as no other step reads the fields
        // back before OK saves.
        field->notify_on_change = true;
        field->read_only = !is_manual;
        if (place_in_grid(grid, 2 + axis, row, field))
            (axis == 0 ? x_fields : y_fields)[widget - 1] = field;
    }
    // The alignment list exists only while the Field is full screen, which is why a new Field size
    // asks for a rebuild.
    if (widget == 1 && user().widget_size[1] == WIDGET_FIELD_FULLSCREEN) {
        auto *list = widget_make_list(this, content()->width / 4, WIDGET_ALIGNMENT, ALIGNMENTS,
                               user().field_alignment, is_manual);
        if (place_in_grid(grid, 4, row, list))
            alignment = list;
    }
}

// Carries out a requested rebuild before the controls are served, at a point where no callback of
// the old grid is still running.
int WIDGET_DIALOG::monitor()
{
    if (refresh_requested) {
        refresh_requested = false;
        setup();
        // The rebuilt grid has not been shown yet, so a dialog already on screen must show it
        // here.
        if (visible)
            grid->show(true);
    }
    if (visible && last_key == VK_F1) {
        // Clearing the key marks it as handled, so the same press does not open the help page
        // again.
        last_key = -1;
        open_help_page(this, 1, WIDGET_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

// Shared by the grid's controls and the buttons. The coded ranges come first, and the bare base
// codes 100, 200 and 300 match none of them because widgets start at 1.
int WIDGET_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action)
{
    if (!check_callback_arguments("WIDGET_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<WIDGET_DIALOG *>(dialog);
    LOCAL_USER &layout = user();
    if (action > WIDGET_FIRST_X && action <= WIDGET_FIRST_X + WIDGET_DIALOG_WIDGETS) {
        if (auto *field = dynamic_cast<WM_TEXT_EDIT *>(source))
            layout.widget_x[action - WIDGET_FIRST_X] = read_coordinate(field->get_text());
        return PMC_NOTHING;
    }
    if (action > WIDGET_FIRST_Y && action <= WIDGET_FIRST_Y + WIDGET_DIALOG_WIDGETS) {
        if (auto *field = dynamic_cast<WM_TEXT_EDIT *>(source))
            layout.widget_y[action - WIDGET_FIRST_Y] = read_coordinate(field->get_text());
        return PMC_NOTHING;
    }
    if (action > WIDGET_FIRST_SIZE && action <= WIDGET_FIRST_SIZE + WIDGET_DIALOG_WIDGETS) {
        if (auto *list = dynamic_cast<WM_LIST_BOX *>(source))
            layout.widget_size[action - WIDGET_FIRST_SIZE] = int16_t(list->get_selected_value());
        // Widget 1 is the Field. Its list cannot be rebuilt here, as that would remove the very
        // control that is calling.
        if (action == WIDGET_FIRST_SIZE + 1)
            self->refresh_requested = true;
        return PMC_NOTHING;
    }
    switch (action) {
    case WIDGET_OK:
        // Without a loaded local user nothing is written to storage, but the changed layout still
        // applies to this run. A failed save is reported and the dialog closes all the same.
        if (app_state.is_local_user_loaded && !layout.save())
            error_msgbox("WIDGET_DIALOG::handle_callback - unable to save the game screen layout");
        // The pages were built with the old layout, so they are marked to be made again with the
        // new one.
        if (app_state.page_manager)
            app_state.page_manager->mark_all_pages_for_recreation();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case WIDGET_RESET: {
        // The reset covers the whole layout, so the automatic switch and the alignment are set
        // aside and put back. A reset therefore does not change the mode the user is in.
        const uint8_t automatic = layout.auto_screen_layout;
        const int16_t kept_alignment = layout.field_alignment;
        reset_widget_layout(&layout);
        layout.auto_screen_layout = automatic;
        layout.field_alignment = kept_alignment;
        self->refresh_requested = true;
        return PMC_NOTHING;
    }
    case WIDGET_ROUND:
        // Runs over all slots from 0, not just the twelve listed widgets. The fields still show
        // the old numbers until the rebuild.
        for (int widget = 0; widget < LOCAL_USER_WIDGET_SLOTS; ++widget) {
            layout.widget_x[widget] = round_widget_coordinate(layout.widget_x[widget]);
            layout.widget_y[widget] = round_widget_coordinate(layout.widget_y[widget]);
        }
        self->refresh_requested = true;
        return PMC_NOTHING;
    case WIDGET_AUTOMATIC:
        if (self->automatic)
            layout.auto_screen_layout = self->automatic->is_checked() ? 1 : 0;
        // Every row changes between editable and locked with this box, so the grid is built anew.
        self->refresh_requested = true;
        return PMC_NOTHING;
    case WIDGET_ALIGNMENT:
        if (self->alignment)
            layout.field_alignment = int16_t(self->alignment->get_selected_value());
        return PMC_NOTHING;
    default: return PMC_NOTHING;
    }
}
