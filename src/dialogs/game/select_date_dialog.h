// select_date_dialog.h - SELECT_DATE_DIALOG ("Send e-mails to GMs"), which
// asks for one date. Page-handled: the opener gives the OK and Cancel
// buttons its codes, keeps the dialog, and reads the date on its OK code.
#pragma once

#include "ui/game/dialog_base.h"
#include "utilities/calendar_date.h"

class DATE_SELECTOR;
class WM_GRID;

constexpr int32_t SELECT_DATE_DIALOG_ID = 1033;
constexpr int SELECT_DATE_DIALOG_YEARS_AROUND = 10;   // the years listed either side

class SELECT_DATE_DIALOG : public DIALOG_BASE {
public:
    // 540 by 170, centred; ok becomes the positive button and cancel the
    // close button, both calling callback.
    SELECT_DATE_DIALOG(const DIALOG_BUTTON_SPEC &ok, const DIALOG_BUTTON_SPEC &cancel,
                       WM_CALLBACK callback, const CALENDAR_DATE &date);
    ~SELECT_DATE_DIALOG() override;

    // "Enter start date" and the picker, preset to the date, offering its
    // year and ten years either side.
    bool setup(const CALENDAR_DATE &preset);
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action);

    // The date of the dialog the opener holds (untouched: the preset).
    static void get_selected_date(const SELECT_DATE_DIALOG *dialog, CALENDAR_DATE *out);
    const CALENDAR_DATE &selected_date() const { return date; }
    DATE_SELECTOR *date_selector() const { return selector; }

private:
    DATE_SELECTOR *selector = nullptr;   // in the grid
    WM_GRID *grid = nullptr;
    CALENDAR_DATE date;
};
