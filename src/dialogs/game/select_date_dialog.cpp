// select_date_dialog.cpp - the date dialog's row and its date.
#include "dialogs/game/select_date_dialog.h"

#include <algorithm>

#include "platform/input.h"
#include "ui/game/date_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/grid.h"
#include "utilities/program_log.h"

namespace {

// Builds a dialog with one grid row, a label beside a date selector, and keeps its own copy of the
// chosen date. The constructor stores the preset in that copy before setup makes the selector, and
// handle_callback refreshes it when the selector reports a change. Readers therefore get the copy,
// which holds the preset until the first change. The OK and Cancel buttons call the opener's
// callback, not the one defined here.
constexpr int SELECT_DATE_WIDTH = 540, SELECT_DATE_HEIGHT = 170, SELECT_DATE_ROW_HEIGHT = 20, SELECT_DATE_GRID_TOP = 16;
constexpr int SELECTOR_WIDTH = 300;
constexpr intptr_t ACTION_CLOSE = 2;

// Works on a copy, so the opener's spec keeps its own kind while the base gets the kind that fits
// the button's place.
DIALOG_BUTTON_SPEC of_kind(DIALOG_BUTTON_SPEC spec, int kind)
{
    spec.kind = kind;
    return spec;
}

}  // namespace

SELECT_DATE_DIALOG::SELECT_DATE_DIALOG(const DIALOG_BUTTON_SPEC &ok,
                                       const DIALOG_BUTTON_SPEC &cancel, WM_CALLBACK callback,
                                       const CALENDAR_DATE &preset)
    : DIALOG_BASE(-1, -1, SELECT_DATE_WIDTH, SELECT_DATE_HEIGHT, "Send e-mails to GMs",
                  of_kind(ok, DIALOG_BUTTON_POSITIVE), of_kind(cancel, DIALOG_BUTTON_NEGATIVE),
                  callback),
      date(preset)
{
    if (!setup(preset))
        error_msgbox("SELECT_DATE_DIALOG::SELECT_DATE_DIALOG - unable to setup");
}

SELECT_DATE_DIALOG::~SELECT_DATE_DIALOG() = default;

bool SELECT_DATE_DIALOG::setup(const CALENDAR_DATE &preset)
{
    set_usage_id(SELECT_DATE_DIALOG_ID);
    WM_MANAGER *holder = content();
    const int16_t weights[] = {2, 3};
    // The std::max calls keep the right and bottom edges from falling before the left and top
    // ones: a holder 1 wide gives max(1, -1) - 1 = 0, equal to the left edge.
    grid = new WM_GRID(0, SELECT_DATE_GRID_TOP, std::max(1, holder->width - 2) - 1,
                       std::max(SELECT_DATE_GRID_TOP + 1, holder->height - 2) - 1, SELECT_DATE_ROW_HEIGHT, 2, weights,
                       get_style_set(nullptr, "GRID_DEFAULT_ONLY_USED"),
                       get_style_set(nullptr, "TABLE_SCROLLBAR"));
    holder->add_child(grid, true);
    grid->set_cell_text(0, 0, "Enter start date", get_style_set(nullptr, "GRID_ENTRY_LEFT"));
    // An unset date has no usable year, so the list is centred on 2000 and runs from 1990 to 2010.
    const int year = preset.is_set() ? preset.year : 2000;
    selector = new DATE_SELECTOR(handle_callback, reinterpret_cast<intptr_t>(this), SELECTOR_WIDTH,
                                 SELECT_DATE_ROW_HEIGHT, preset, year - SELECT_DATE_DIALOG_YEARS_AROUND,
                                 year + SELECT_DATE_DIALOG_YEARS_AROUND, "DIALOG", 0);
    // A selector the grid refused is still owned here. The pointer is nulled so that
    // date_selector() cannot hand out a deleted object.
    if (!grid->set_cell(1, 0, selector)) {
        delete selector;
        selector = nullptr;
        return false;
    }
    return true;
}

int SELECT_DATE_DIALOG::monitor()
{
    // The key is used up before the help page opens, so later passes do not open it again.
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, SELECT_DATE_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int SELECT_DATE_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action)
{
    if (!check_callback_arguments("SELECT_DATE_DIALOG", source,
                                  reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<SELECT_DATE_DIALOG *>(dialog);
    // The source is tested before the action, so a value sent by the selector is never taken for
    // the close code.
    if (source == self->selector) {
        self->date = self->selector->get_date();
        return PMC_NOTHING;
    }
    return action == ACTION_CLOSE ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
}

void SELECT_DATE_DIALOG::get_selected_date(const SELECT_DATE_DIALOG *dialog, CALENDAR_DATE *out)
{
    if (dialog != nullptr && out != nullptr)
        *out = dialog->date;
}
