// date_selector.cpp - the date picker's date and its three lists.
#include "ui/game/date_selector.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ui/game/skin_loader.h"
#include "ui/toolkit/menu.h"
#include "utilities/date_text.h"

namespace {

constexpr int LIST_GAP = 4;
constexpr intptr_t DAY_LIST = 1, MONTH_LIST = 2, YEAR_LIST = 3;

}  // namespace

DATE_SELECTOR::DATE_SELECTOR(const CALENDAR_DATE &initial_date) : date(initial_date) {}

DATE_SELECTOR::DATE_SELECTOR(WM_CALLBACK callback, intptr_t user_data, int selector_width,
                             int selector_height, const CALENDAR_DATE &initial_date,
                             int first_year, int last_year, const char *style_prefix,
                             intptr_t value)
    : date(initial_date), owner_callback(callback), owner_data(user_data), owner_value(value),
      prefix(style_prefix ? style_prefix : "DIALOG")
{
    width = std::max(3 * 10 + 2 * LIST_GAP, selector_width);
    height = std::max(1, selector_height);
    auto style = [this](const char *name) {
        return get_style_set(prefix, name);
    };
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto make = [&](intptr_t which) {
        auto *list = new WM_LIST_BOX(style("LIST_BOX_ITEM"), style("LIST_BOX_POPUP"),
                                     style("LIST_BOX_READOUT"), 0, 0, 9, height - 1, list_changed,
                                     self, which, style("LIST_BOX_ITEM_ALTERNATE"),
                                     style("LIST_BOX_SCROLL_UP"), style("LIST_BOX_SCROLL_DOWN"));
        add_child(list, true);
        return list;
    };
    days = make(DAY_LIST);
    months = make(MONTH_LIST);
    years = make(YEAR_LIST);
    place_lists();
    for (int month = 1; month <= 12; ++month)
        months->append_item(get_month_name(month, true).c_str(), month);
    const int low = std::min(first_year, last_year), high = std::max(first_year, last_year);
    for (int year = low; year <= high; ++year)
        years->append_item(std::to_string(year).c_str(), year);
    for (int day = 1; day <= 31; ++day)
        days->append_item(std::to_string(day).c_str(), day);
    show_date();
}

DATE_SELECTOR::~DATE_SELECTOR() = default;

// Day a quarter of the width, month and year the rest shared 3 to 2.
void DATE_SELECTOR::place_lists()
{
    if (days == nullptr)
        return;
    const int room = std::max(3, width - 2 * LIST_GAP);
    const int day_width = std::max(1, room / 4);
    const int month_width = std::max(1, (room - day_width) * 3 / 5);
    const int year_width = std::max(1, room - day_width - month_width);
    int left = x;
    for (auto [list, list_width] : {std::pair{days, day_width}, std::pair{months, month_width},
                                    std::pair{years, year_width}}) {
        list->resize(list_width, height, false);
        list->move_to(left, y);
        left += list_width + LIST_GAP;
    }
}

void DATE_SELECTOR::resize(int new_width, int new_height, bool children_too)
{
    WM_SCREEN_OBJECT::resize(new_width, new_height, children_too);
    place_lists();
}

void DATE_SELECTOR::set_date(const CALENDAR_DATE &new_date)
{
    date = new_date;
    if (days != nullptr)
        show_date();
}

void DATE_SELECTOR::show_date()
{
    if (!date.is_set())
        return;
    days->select_item_by_value(date.day, true);
    months->select_item_by_value(date.month, true);
    years->select_item_by_value(date.year, true);
}

// A day past the chosen month's end becomes its last day (31 March, then
// February, gives 28 or 29 February).
int DATE_SELECTOR::list_changed(WM_SCREEN_OBJECT *source, intptr_t selector, intptr_t which)
{
    auto *self = reinterpret_cast<DATE_SELECTOR *>(selector);
    auto *list = dynamic_cast<WM_LIST_BOX *>(source);
    if (self == nullptr || list == nullptr || list->get_selected_index() < 0)
        return PMC_NOTHING;
    const int chosen = static_cast<int>(list->get_selected_value());
    const CALENDAR_DATE &held = self->date;
    int day = held.is_set() ? held.day : 1, month = held.is_set() ? held.month : 1;
    int year = held.is_set() ? held.year : static_cast<int>(self->years->get_selected_value());
    if (which == DAY_LIST)
        day = chosen;
    else if (which == MONTH_LIST)
        month = chosen;
    else
        year = chosen;
    if (year <= 0)
        year = 2000;   // no date yet and no year chosen
    day = std::min(day, get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)));
    CALENDAR_DATE changed = held;
    changed.set_date_time(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day),
                          held.hour, held.minute, held.second);
    self->date = changed;
    self->show_date();
    return self->owner_callback ? self->owner_callback(self, self->owner_data, self->owner_value)
                                : PMC_NOTHING;
}
