// league_events_tab.cpp - the league news page's events calendar: the
// league's dated events in date order, and for a commissioner the deleting
// of events and the adding, dating and naming of custom ones.
#include <new>

#include "app/app_state.h"
#include "model/links/league_pages.h"
#include "model/ratings/loaded_league.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/league_news_page.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "ui/game/date_selector.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// The event whose delete question is open; 0 for none.
int32_t news_pending_event_id = 0;

constexpr int NEWS_EVENT_DATE_STYLE = 8;
constexpr int NEWS_EVENT_NAME_LENGTH = 100;

// Earliest day first; events of one day compare equal and keep list order.
int16_t news_events_by_day(const void *a, const void *b, intptr_t)
{
    // The sort passes the stored pointers themselves, so the arguments are cast directly to events
    // and not to pointers to pointers.
    const CALENDAR_DATE &x = static_cast<const LEAGUE_EVENT *>(a)->start_date;
    const CALENDAR_DATE &y = static_cast<const LEAGUE_EVENT *>(b)->start_date;
    // Equality is tested first, so that is_before only has to order two different days.
    if (x.same_day(y))
        return 0;
    return x.is_before(y) ? -1 : 1;
}

// Both ends count: types 27, 28, 29 and 30 are minor awards, 26 and 31 are not. These events are
// listed only while the check box is on.
bool news_is_minor_award(int32_t type)
{
    return type >= 27 && type <= 30;
}

int32_t news_selected_event_id()
{
    return news_pending_event_id;
}

// The calendar's edits belong to the league's commissioner.
bool news_user_is_commissioner()
{
    return app_state.database && active_manager_is_commissioner(*app_state.database);
}

// Marks every page and not just this one, and does nothing when there is no page manager.
void news_rebuild_all_pages()
{
    if (wm_toolkit.page_manager)
        wm_toolkit.page_manager->mark_all_pages_for_recreation();
}

}  // namespace

// Gives code outside this file the same value as news_selected_event_id, which the unnamed
// namespace keeps local.
int32_t league_news_pending_event_id()
{
    return news_pending_event_id;
}

// The link carries a function and not a number, so whoever calls it reads the id pending at that
// moment.
void install_league_news_events_link()
{
    const LEAGUE_PAGES_LINK link = {news_selected_event_id};
    install_league_pages_link(&link);
}

// Looks the event up by id on each call instead of keeping a pointer, so an event deleted in the
// meantime yields null. An id of 0 or less means that nothing is being edited.
LEAGUE_EVENT *LEAGUE_NEWS_PAGE::edited_event() const
{
    WORLD *world = get_loaded_world();
    if (!world || edited_event_id <= 0)
        return nullptr;
    for (int32_t i = 0; i < world->league_events.count(); ++i) {
        LEAGUE_EVENT *event = world->league_events.get(i);
        if (event->event_id == edited_event_id && !event->deleted)
            return event;
    }
    return nullptr;
}

// Builds the grid in one pass: collect the league's events, sort them, then write a row for each.
// The event being edited gets input controls and the others plain text. Without a world, a frame
// or a grid it returns early, and the check box is not made either.
void LEAGUE_NEWS_PAGE::create_events_view()
{
    WORLD *world = get_loaded_world();
    if (!world || !frame)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    static const int16_t widths[] = {-240, 4, 1};
    events_grid = create_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, 20, 3, widths,
                                              skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                              skin_style_set("TABLE_SCROLLBAR"));
    if (!events_grid)
        return;
    const WM_STYLE_SET *title = skin_style_set("GRID_TITLE_LEFT");
    events_grid->set_cell_text(0, 0, "Date", title);
    events_grid->set_cell_text(1, 0, "Scheduled Event", title);
    events_grid->set_cell_text(2, 0, "", title);

    PTRARRAY events;
    for (int32_t i = 0; i < world->league_events.count(); ++i) {
        LEAGUE_EVENT *event = world->league_events.get(i);
        // Deleted events stay in the world's list with a flag set, so each reader of that list has
        // to skip them.
        if (event->league_id == league_id && !event->deleted)
            events.add(event);
    }
    // Sorts the local array of pointers and leaves the order of the world's own list as it is.
    events.sort(news_events_by_day, 0);
    const bool commissioner = news_user_is_commissioner();
    const LEAGUE_EVENT *editing = edited_event();
    const WM_STYLE_SET *normal = skin_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET *past = skin_style_set("GRID_ENTRY_LEFT_LIGHT");
    const CALENDAR_DATE &now = world->current_date;
    // Refilled on each build in step with the grid: the event in row r has its id at index r - 1,
    // because row 0 holds the titles. Filtered awards must be skipped before the id is pushed, or
    // the two would drift apart.
    listed_event_ids.clear();
    int row = 1;
    for (int32_t i = 0; i < events.count(); ++i) {
        LEAGUE_EVENT *event = events.get_as<LEAGUE_EVENT>(i);
        if (news_is_minor_award(event->type) && !list_minor_awards)
            continue;
        listed_event_ids.push_back(event->event_id);
        // Comparing pointers is enough, since both come from the world's list. When nothing is
        // edited the pointer is null and matches no event.
        if (event == editing) {
            // The picker offers the event's own year and the one after it: an event in 2030 can be
            // moved within 2030 and 2031.
            const int year = event->start_date.year;
            auto *picker = new DATE_SELECTOR(page_owner_callback, LN_EVENT_DATE_CHANGED, 239, 21, event->start_date,
                                             year, year + 1, "DIALOG", 0);
            events_grid->set_cell(0, row, picker);
            auto *edit = new WM_TEXT_EDIT(LN_EVENT_NAME_CHANGED, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"),
                                          0, 0, 1, NEWS_EVENT_NAME_LENGTH, event->name.c_str());
            // Makes the box report changes as they are typed. Each report stores the name at once,
            // which is why the save button has no text to collect.
            edit->notify_on_change = true;
            events_grid->set_cell(1, row, edit);
            events_grid->set_cell(2, row, new WM_BUTTON(LN_SAVE_EVENT, page_owner_callback, 0, 0, 99, 17,
                                                        skin_style_set("PANEL_BUTTON_SMALL"), "Save & Refresh"));
        } else {
            // Only events before the current day get the light style; one dated today still counts
            // as upcoming.
            const WM_STYLE_SET *style = now.is_after(event->start_date) ? past : normal;
            events_grid->set_cell_text(0, row, format_date(event->start_date, NEWS_EVENT_DATE_STYLE, nullptr), style);
            events_grid->set_cell_text(1, row, event->name.c_str(), style);
            if (commissioner)
                events_grid->set_cell(2, row, new WM_BUTTON(LN_DELETE_EVENT, page_owner_callback, 0, 0, 99, 17,
                                                            skin_style_set("PANEL_BUTTON_SMALL"), "Delete Event",
                                                            nullptr, event->event_id));
        }
        ++row;
    }
    // After the loop row is the first free one, so the button sits right below the last event, or
    // in row 1 when the list is empty.
    if (commissioner)
        events_grid->set_cell(0, row, new WM_BUTTON(LN_ADD_EVENT, page_owner_callback, 0, 0, 99, 17,
                                                    skin_style_set("PANEL_BUTTON_SMALL"), "Add Event"));
    content->add_child(events_grid, true);

    // The box reports to this class's own handle_callback with the page as user data, not through
    // page_owner_callback like the buttons.
    minor_awards_box = new WM_CHECK_BOX(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0,
                                        skin_style_set("GAME_CHECK_BOX"), "List minor awards");
    minor_awards_box->set_checked(list_minor_awards);
    // If the frame does not take the box, it still belongs to this method and is deleted here.
    // Clearing the pointer keeps handle_callback from comparing against a dead object.
    if (!frame->add_holder_object(minor_awards_box)) {
        delete minor_awards_box;
        minor_awards_box = nullptr;
    }
}

// Receives the page through user_data because it runs without an object. The list_minor_awards
// setting is not held by one page, so the choice outlasts a rebuild.
int LEAGUE_NEWS_PAGE::handle_callback(WM_SCREEN_OBJECT *source, intptr_t user_data, intptr_t)
{
    auto *page = reinterpret_cast<LEAGUE_NEWS_PAGE *>(user_data);
    if (!source || !page) {
        error_msgbox("LEAGUE_NEWS_PAGE::handle_callback - no check box or no page");
        return 0;
    }
    if (source == page->minor_awards_box) {
        list_minor_awards = page->minor_awards_box->is_checked();
        page->mark_area_changed();
    }
    return 0;
}

int LEAGUE_NEWS_PAGE::handle_event_action(WM_SCREEN_OBJECT *source, int32_t action, intptr_t extra)
{
    // The controls stand only under commissioner rights; an action that
    // arrives without them changes nothing.
    if (!news_user_is_commissioner())
        return action == LN_DELETE_EVENT_CONFIRMED ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    WORLD *world = get_loaded_world();
    if (!world)
        return PMC_NOTHING;
    switch (action) {
    case LN_DELETE_EVENT: {
        // The question box returns only an action, so the id is kept here until the answer
        // arrives.
        news_pending_event_id = static_cast<int32_t>(extra);
        VOND_STRING title, text;
        title.set("Question");
        text.set("Are you sure you want to delete this event?");
        show_ok_cancel_box(this, LN_DELETE_EVENT_CONFIRMED, title, text, -1, PAGE_BOX_CANCEL);
        return PMC_NOTHING;
    }
    case LN_DELETE_EVENT_CONFIRMED:
        // The call takes no event, so the pending id must still be set while it runs and may be
        // cleared only afterwards.
        world->delete_selected_league_event();
        news_pending_event_id = 0;
        news_rebuild_all_pages();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case LN_ADD_EVENT: {
        // The new event is dated today and goes straight into editing. If none is created the id
        // becomes 0 and no row is opened for editing.
        LEAGUE_EVENT *event =
            world->add_league_event(world->current_date, 0, app_state.current_league_id, "New Custom Event");
        edited_event_id = event ? event->event_id : 0;
        news_rebuild_all_pages();
        return PMC_NOTHING;
    }
    case LN_EVENT_DATE_CHANGED:
        // The date is written into the event itself. The row moves to its new place when the view
        // is next built and sorted.
        if (auto *picker = dynamic_cast<DATE_SELECTOR *>(source); picker && edited_event())
            edited_event()->start_date = picker->get_date();
        mark_area_changed();
        return PMC_NOTHING;
    case LN_EVENT_NAME_CHANGED:
        // Unlike a date change this does not mark the page as changed, so typing does not ask for
        // a rebuild around the text box.
        if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source); edit && edited_event())
            edited_event()->name.set(edit->get_text());
        return PMC_NOTHING;
    case LN_SAVE_EVENT:
        // Date and name are already in the event by now; saving only ends the editing and has the
        // pages rebuilt.
        edited_event_id = 0;
        news_rebuild_all_pages();
        return PMC_NOTHING;
    default: return PMC_NOTHING;
    }
}
