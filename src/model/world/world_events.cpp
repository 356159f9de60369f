// world_events.cpp - the world's league-event calendar: one list of the
// dated events of every league, with slot reuse, the queries by date, type
// and league, and marking events over or deleted.
#include "model/world/world.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/leagues/season_events.h"
#include "model/links/league_pages.h"
#include "model/world/league_event.h"

// Invariant: an event is never removed from the list. Deleting flags it, and
// the next event added takes the first deleted event's slot, so an event's
// id stays its slot + 1.

namespace {

// Handed in as the type, this makes is_of_today_type compare by range instead of by equality, so
// it must not equal a real event type.
constexpr int32_t ANY_EVENT_TYPE = -1;   // the today queries: any type below the player awards

// The drafts and the expansion-draft steps: the day waits for the human.
bool type_needs_human_action(int32_t type)
{
    // add_league_event copies this answer into needs_human_action when the event is made. A new
    // type that must wait for the human has to be listed here.
    return type == LE_INAUGURAL_DRAFT || type == LE_FIRST_YEAR_DRAFT || type == LE_RULE5_DRAFT
        || type == LE_EXPANSION_PROTECTION || type == LE_EXPANSION_DRAFT;
}

// The monthly and weekly player awards.
bool is_player_award_type(int32_t type)
{
    return type >= LE_BATTER_OF_THE_MONTH && type <= LE_PLAYER_OF_THE_WEEK;
}

// League 0 in a query means any league.
bool is_of_league(const LEAGUE_EVENT &event, int32_t league_id)
{
    return league_id == 0 || event.league_id == league_id;
}

bool is_of_today_type(const LEAGUE_EVENT &event, int32_t type)
{
    // The wildcard is an upper bound, so it drops the player awards and also every type numbered
    // after them. find_league_event_on differs: it leaves out the award range alone.
    return type == ANY_EVENT_TYPE ? event.type < LE_BATTER_OF_THE_MONTH : event.type == type;
}

// Both flags count, since finish_league_events_today sets event_over alone and
// delete_league_events sets deleted alone.
bool is_open(const LEAGUE_EVENT &event)
{
    return !event.deleted && !event.event_over;
}

void add_opening_day(WORLD::OPENING_DAYS &days, int32_t league_id)
{
    // An event of league 0 opens the day for all leagues, so it sets the flag and adds no id.
    // Other ids go in once: events of leagues 3, 3 and 5 give the list 3, 5.
    if (league_id == 0)
        days.every_league = true;
    else if (std::find(days.league_ids.begin(), days.league_ids.end(), league_id) == days.league_ids.end())
        days.league_ids.push_back(league_id);
}

bool is_open_today(const LEAGUE_EVENT *event, const CALENDAR_DATE &today)
{
    return event && is_open(*event) && event->start_date.same_day(today);
}

// The day alone: a time of day never moves an event to another day.
CALENDAR_DATE world_events_day_of(const CALENDAR_DATE &date)
{
    CALENDAR_DATE day;
    day.day = date.day;
    day.month = date.month;
    day.year = date.year;
    return day;
}

} // namespace

// Returns the stored event, or null when the list does not take it. The list owns the event, and
// the caller may only borrow the pointer.
LEAGUE_EVENT *WORLD::add_league_event(const CALENDAR_DATE &date, int32_t type, int32_t league_id,
                                      const char *name)
{
    auto event = std::make_unique<LEAGUE_EVENT>();
    event->start_date = date;
    event->type = type;
    event->league_id = league_id;
    event->name = name ? name : "";
    event->needs_human_action = type_needs_human_action(type) ? 1 : 0;
    // Taken before the move below, which leaves the unique_ptr empty.
    LEAGUE_EVENT *added = event.get();
    // The held lists are copies of type and league and do not follow later changes. Each method
    // here that adds an event or sets its flags calls this first.
    renew_held_events();

    // With 5 events and slot 2 deleted, the new event lands in slot 5, swaps into slot 2, the old
    // one is removed from slot 5, and the id becomes 3. With none deleted, slot stops at 5, no
    // swap follows and the id is 6.
    int32_t slot = 0;
    while (slot < league_events.count() && !league_events.get(slot)->deleted)
        ++slot;
    if (!league_events.add(std::move(event)))
        return nullptr;
    // A deleted event's slot: the new one moves in and the old one, now
    // last, is deleted, so the list keeps its length.
    if (slot < league_events.count() - 1) {
        league_events.swap(slot, league_events.count() - 1);
        league_events.remove(league_events.count() - 1);
    }
    added->event_id = slot + 1;
    return added;
}

// With include_done set, finished and deleted events of today count as well. Both the held path
// and the scan keep to that, and they must go on giving the same answer.
bool WORLD::has_league_event_today(bool include_done, int32_t type, int32_t league_id) const
{
    if (events_held) {
        find_held_events_today();
        const std::vector<OPEN_EVENT> &events = include_done ? held_events_of_today : held_open_events;
        // The held entries carry only type and league, so the tests of is_of_today_type and
        // is_of_league are repeated here. A change to either helper belongs here too.
        return std::any_of(events.begin(), events.end(), [type, league_id](const OPEN_EVENT &event) {
            return (type == ANY_EVENT_TYPE ? event.type < LE_BATTER_OF_THE_MONTH : event.type == type)
                   && (league_id == 0 || event.league_id == league_id);
        });
    }
    for (int32_t i = 0; i < league_events.count(); ++i) {
        const LEAGUE_EVENT &event = *league_events.get(i);
        if (event.start_date.same_day(current_date) && is_of_today_type(event, type)
            && is_of_league(event, league_id) && (include_done || is_open(event)))
            return true;
    }
    return false;
}

// A draft that is already over still counts; only a deleted one is passed by.
bool WORLD::has_first_year_draft_on(int32_t league_id, const CALENDAR_DATE &date) const
{
    for (int32_t i = 0; i < league_events.count(); ++i) {
        const LEAGUE_EVENT &event = *league_events.get(i);
        if (!event.deleted && event.type == LE_FIRST_YEAR_DRAFT && is_of_league(event, league_id)
            && event.start_date.same_day(date))
            return true;
    }
    return false;
}

// Looks strictly past today, so an event of today is not pending. A day_limit of 0 means no limit;
// a limit of 7 takes an event 7 days ahead and leaves one 8 days ahead.
bool WORLD::has_pending_league_event(int32_t type, int32_t league_id, int32_t day_limit) const
{
    const CALENDAR_DATE today = world_events_day_of(current_date);
    for (int32_t i = 0; i < league_events.count(); ++i) {
        const LEAGUE_EVENT &event = *league_events.get(i);
        if (!is_open(event) || event.type != type || !is_of_league(event, league_id))
            continue;
        const CALENDAR_DATE event_day = world_events_day_of(event.start_date);
        if (!event_day.is_after(today))
            continue;
        if (day_limit == 0 || event_day.days_between(today) <= day_limit)
            return true;
    }
    return false;
}

// The flags are not looked at, so the event returned may be over or deleted, and a caller that
// cares must test them.
LEAGUE_EVENT *WORLD::find_league_event(int32_t league_id, int32_t type) const
{
    // From the end: the newest event of its kind.
    for (int32_t i = league_events.count() - 1; i >= 0; --i) {
        LEAGUE_EVENT *event = league_events.get(i);
        if (event->type == type && is_of_league(*event, league_id))
            return event;
    }
    return nullptr;
}

// Returns the first match in slot order, whatever its flags say.
LEAGUE_EVENT *WORLD::find_league_event_today(int32_t league_id) const
{
    for (int32_t i = 0; i < league_events.count(); ++i) {
        LEAGUE_EVENT *event = league_events.get(i);
        if (event->start_date.same_day(current_date) && is_of_today_type(*event, ANY_EVENT_TYPE)
            && is_of_league(*event, league_id))
            return event;
    }
    return nullptr;
}

LEAGUE_EVENT *WORLD::find_league_event_on(int32_t league_id, const CALENDAR_DATE &date) const
{
    for (int32_t i = 0; i < league_events.count(); ++i) {
        LEAGUE_EVENT *event = league_events.get(i);
        if (event->start_date.same_day(date) && !is_player_award_type(event->type)
            && is_of_league(*event, league_id))
            return event;
    }
    return nullptr;
}

// Passing league 0 closes the events of this type in all leagues, but only those dated today.
// Deleted events keep their flags as they are.
bool WORLD::finish_league_events_today(int32_t type, int32_t league_id)
{
    renew_held_events();
    for (int32_t i = 0; i < league_events.count(); ++i) {
        LEAGUE_EVENT &event = *league_events.get(i);
        if (!event.deleted && event.type == type && is_of_league(event, league_id)
            && event.start_date.same_day(current_date))
            event.event_over = 1;
    }
    return false;
}

// The league is compared exactly, so 0 here means events filed under league 0 and not every
// league. Dates do not matter. Flagged slots become free for add_league_event.
bool WORLD::delete_league_events(int32_t league_id, int32_t type)
{
    renew_held_events();
    for (int32_t i = 0; i < league_events.count(); ++i) {
        LEAGUE_EVENT &event = *league_events.get(i);
        if (event.league_id == league_id && event.type == type)
            event.deleted = 1;
    }
    return true;
}

// An id that matches no event changes nothing, and the answer is still true.
bool WORLD::delete_selected_league_event()
{
    renew_held_events();
    const int32_t selected_id = league_pages_link.selected_league_event_id();
    for (int32_t i = 0; i < league_events.count(); ++i) {
        LEAGUE_EVENT &event = *league_events.get(i);
        if (event.event_id == selected_id) {
            event.deleted = 1;
            event.event_over = 1;
        }
    }
    return true;
}

bool WORLD::OPENING_DAYS::includes(int32_t league_id) const
{
    return every_league || std::find(league_ids.begin(), league_ids.end(), league_id) != league_ids.end();
}

// Scans the list afresh on each call and leaves the held lists alone; get_opening_days_today
// chooses between the two.
WORLD::OPENING_DAYS WORLD::find_opening_days_today() const
{
    OPENING_DAYS days;
    for (int32_t i = 0; i < league_events.count(); ++i) {
        const LEAGUE_EVENT *event = league_events.get(i);
        if (event && event->type == LE_OPENING_DAY && is_open_today(event, current_date))
            add_opening_day(days, event->league_id);
    }
    return days;
}

// Fills the held lists in one pass, at most once per day while held_events_date stays set. It is
// const, as the queries that call it are, and changes only the held data.
void WORLD::find_held_events_today() const
{
    // Kept with its day: a pass that moves the calendar finds them again.
    if (held_events_date.is_set() && held_events_date.same_day(current_date))
        return;
    held_open_events.clear();
    held_events_of_today.clear();
    held_opening_days = OPENING_DAYS();
    for (int32_t i = 0; i < league_events.count(); ++i) {
        const LEAGUE_EVENT *event = league_events.get(i);
        // This list takes finished and deleted events too, for queries with include_done; the open
        // list below takes neither.
        if (event && event->start_date.same_day(current_date))
            held_events_of_today.push_back(OPEN_EVENT{event->type, event->league_id});
        if (!is_open_today(event, current_date))
            continue;
        held_open_events.push_back(OPEN_EVENT{event->type, event->league_id});
        if (event->type == LE_OPENING_DAY)
            add_opening_day(held_opening_days, event->league_id);
    }
    // Set last, once the three results are complete, because a date equal to today marks them as
    // ready.
    held_events_date = current_date;
}

WORLD::OPENING_DAYS WORLD::get_opening_days_today() const
{
    if (!events_held)
        return find_opening_days_today();
    find_held_events_today();
    return held_opening_days;
}

// The wildcard sits on the event's side here: an event of league 0 matches whichever league is
// asked for. Asking for league 0 finds only events of league 0, unlike is_of_league.
bool WORLD::has_open_event_today(int32_t league_id, int32_t type) const
{
    const auto matches = [league_id, type](int32_t event_type, int32_t event_league_id) {
        return event_type == type && (event_league_id == league_id || event_league_id == 0);
    };
    if (events_held) {
        find_held_events_today();
        return std::any_of(held_open_events.begin(), held_open_events.end(),
                           [&matches](const OPEN_EVENT &event) { return matches(event.type, event.league_id); });
    }
    for (int32_t i = 0; i < league_events.count(); ++i) {
        const LEAGUE_EVENT *event = league_events.get(i);
        if (event && matches(event->type, event->league_id) && is_open_today(event, current_date))
            return true;
    }
    return false;
}

// Remembers the earlier state so that holds can nest. An inner hold finds was_held true and on its
// end leaves both the flag and the lists to the outer one.
WORLD::TODAYS_EVENTS_HELD::TODAYS_EVENTS_HELD(const WORLD &world) : holder(world), was_held(world.events_held)
{
    holder.events_held = true;
}

WORLD::TODAYS_EVENTS_HELD::~TODAYS_EVENTS_HELD()
{
    holder.events_held = was_held;
    // Events may change between passes: the next hold finds them afresh.
    if (!was_held)
        holder.held_events_date = CALENDAR_DATE();
}
