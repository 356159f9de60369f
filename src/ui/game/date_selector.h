// date_selector.h - DATE_SELECTOR, the date picker: a screen object holding
// one CALENDAR_DATE (day, month, year and the time of day), which the pages
// that pick a date read and set. Made with its lists, it shows the day,
// month and year as three drop-down lists, left to right; a choice changes
// the date and fires the owner callback with the picker as source.
#pragma once

#include <cstdint>

#include "ui/toolkit/screen_object.h"
#include "utilities/calendar_date.h"

class WM_LIST_BOX;

class DATE_SELECTOR : public WM_SCREEN_OBJECT {
public:
    DATE_SELECTOR() = default;
    explicit DATE_SELECTOR(const CALENDAR_DATE &date);
    // The picker with its lists at (0, 0), width by height; the year list
    // runs from first_year to last_year (either order). The lists' style
    // sets are the prefix's "_LIST_BOX_ITEM", "_LIST_BOX_POPUP",
    // "_LIST_BOX_READOUT", "_LIST_BOX_ITEM_ALTERNATE", "_LIST_BOX_SCROLL_UP"
    // and "_LIST_BOX_SCROLL_DOWN". The callback gets (picker, user data,
    // value) after each choice.
    DATE_SELECTOR(WM_CALLBACK callback, intptr_t user_data, int width, int height,
                  const CALENDAR_DATE &date, int first_year, int last_year,
                  const char *style_prefix, intptr_t value);
    ~DATE_SELECTOR() override;

    // The lists share the new size.
    void resize(int new_width, int new_height, bool children_too) override;

    // A copy of the date held; changing it leaves the selector as it is.
    CALENDAR_DATE get_date() const { return date; }
    // Holds a copy of the date as given, time of day included; the lists
    // show it (a year outside the list leaves the year list unselected).
    void set_date(const CALENDAR_DATE &new_date);

    WM_LIST_BOX *day_list() const { return days; }
    WM_LIST_BOX *month_list() const { return months; }
    WM_LIST_BOX *year_list() const { return years; }

private:
    static int list_changed(WM_SCREEN_OBJECT *source, intptr_t selector, intptr_t which);
    void show_date();
    void place_lists();

    CALENDAR_DATE date;
    WM_LIST_BOX *days = nullptr;   // children
    WM_LIST_BOX *months = nullptr;
    WM_LIST_BOX *years = nullptr;
    WM_CALLBACK owner_callback = nullptr;
    intptr_t owner_data = 0, owner_value = 0;
    const char *prefix = "DIALOG";
};
