// date_selector.h - DATE_SELECTOR, the date picker: a screen object holding
// one CALENDAR_DATE (day, month, year and the time of day), which the pages
// that pick a date read and set.
#pragma once

#include "ui/toolkit/screen_object.h"
#include "utilities/calendar_date.h"

class DATE_SELECTOR : public WM_SCREEN_OBJECT {
public:
    DATE_SELECTOR() = default;
    explicit DATE_SELECTOR(const CALENDAR_DATE &date);

    // A copy of the date held; changing it leaves the selector as it is.
    CALENDAR_DATE get_date() const { return date; }
    // Holds a copy of the date as given, time of day included.
    void set_date(const CALENDAR_DATE &new_date);

private:
    CALENDAR_DATE date;
};
