// home_events_tab.cpp - the league home page's EVENTS tab: the league's
// events from today on, today's past ones lighter.
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "platform/ptr_array.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "utilities/date_text.h"

namespace {

// Lists one league's coming events as rows of date and name in the page's tab_grid. The world's
// events are filtered into a temporary array of pointers, sorted by day and then written out, and
// the minor awards drop out only at that last step.
constexpr int EVENT_DATE_STYLE = 17;   // "Thu. Jan. 5th, 2012"

// Earliest day first; events of one day compare equal and keep list order.
int16_t compare_events_by_day(const void *a, const void *b, intptr_t)
{
    const CALENDAR_DATE &x = static_cast<const LEAGUE_EVENT *>(a)->start_date;
    const CALENDAR_DATE &y = static_cast<const LEAGUE_EVENT *>(b)->start_date;
    // Tested first, so two events of one day never reach is_before and their times cannot order
    // them.
    if (x.same_day(y))
        return 0;
    return x.is_before(y) ? -1 : 1;
}

// The monthly and weekly player awards stay off the list.
bool is_minor_award(int32_t type)
{
    // Both ends are included.
    return type >= 27 && type <= 30;
}

}  // namespace

void LEAGUE_HOME_PAGE::create_events_tab(LEAGUE &league)
{
    static const int16_t widths[] = {-150, 1};
    tab_grid->set_column_widths(2, widths);
    const WM_STYLE_SET *title = skin_style_set("GRID_TITLE_LEFT");
    tab_grid->set_cell_text(0, 1, "Date", title);
    tab_grid->set_cell_text(1, 1, "Scheduled Event", title);
    // The headings are already written, so without a world the tab shows just them.
    const WORLD *world = app_state.database->world.get();
    if (!world)
        return;
    const CALENDAR_DATE &now = world->current_date;
    PTRARRAY events;
    for (int32_t i = 0; i < world->league_events.count(); ++i) {
        LEAGUE_EVENT *event = world->league_events.get(i);
        // The same-day test keeps events from earlier today, which is_before alone would drop.
        if (event->league_id == league.league_id && !event->deleted
            && (event->start_date.same_day(now) || now.is_before(event->start_date)))
            events.add(event);
    }
    events.sort(compare_events_by_day, 0);
    const WM_STYLE_SET *normal = skin_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET *past = skin_style_set("GRID_ENTRY_LEFT_LIGHT");
    int row = 2;
    for (int32_t i = 0; i < events.count(); ++i) {
        const LEAGUE_EVENT *event = events.get_as<LEAGUE_EVENT>(i);
        // Skipped before the row advances, so no blank line is left.
        if (is_minor_award(event->type))
            continue;
        // After the filter above, only an event of today can still be past.
        const WM_STYLE_SET *style = now.is_after(event->start_date) ? past : normal;
        tab_grid->set_cell_text(0, row, format_date(event->start_date, EVENT_DATE_STYLE, nullptr), style);
        tab_grid->set_cell_text(1, row, event->name.c_str(), style);
        ++row;
    }
}
