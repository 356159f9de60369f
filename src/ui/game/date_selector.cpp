// date_selector.cpp - the date picker's date.
#include "ui/game/date_selector.h"

DATE_SELECTOR::DATE_SELECTOR(const CALENDAR_DATE &initial_date) : date(initial_date) {}

void DATE_SELECTOR::set_date(const CALENDAR_DATE &new_date)
{
    date = new_date;
}
