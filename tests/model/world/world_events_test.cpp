// world_events_test.cpp - the world's league-event calendar: deleted slots
// are reused, the today queries leave the player awards out, the newest
// event of a kind is found, pending events respect their day limit and a
// held answer of today's open events follows every change of them.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/leagues/season_events.h"
#include "model/links/league_pages.h"
#include "model/world/league_event.h"
#include "support/calendar_dates.h"

namespace {

constexpr int32_t LEAGUE_A = 1;
constexpr int32_t LEAGUE_B = 2;
// The event kinds are held as int32_t, so they can stand beside league ids and plain numbers in
// the case tables and in braced lists, whose elements must all have one type.
constexpr int32_t TRADING_DEADLINE = LE_TRADING_DEADLINE;
constexpr int32_t ROSTER_EXPANSION = LE_ROSTER_EXPANSION;
constexpr int32_t BATTER_OF_THE_MONTH = LE_BATTER_OF_THE_MONTH;
constexpr int32_t PLAYER_OF_THE_WEEK = LE_PLAYER_OF_THE_WEEK;

// Runs the calendar on a bare world: the leagues are mere ids, and no league or team is added. The
// calendar starts empty, so events get the ids 1, 2, 3 in the order they are added, which several
// tests count on.
class WorldEvents : public testing::Test {
protected:
    // The clock stands at 18:30 while add() names no hour, so a query that compared full times
    // instead of days would show up as a wrong answer.
    WorldEvents() : world(nullptr) { world.current_date = make_date(2012, 6, 10, 18, 30); }

    // Counts from the fixed 10 June 2012, not from world.current_date, so moving the world's day
    // does not shift events added later. A negative offset gives a past day: -30 is 11 May.
    LEAGUE_EVENT *add(int days_from_today, int32_t type, int32_t league_id = LEAGUE_A)
    {
        CALENDAR_DATE date = make_date(2012, 6, 10);
        date.add_days(days_from_today);
        return world.add_league_event(date, type, league_id, "event");
    }

    WORLD world;
};

// Answers for the news page's selection. As ids follow the order of adding, 3 means the third
// event a test has added.
int32_t selected_event_three()
{
    return 3;
}

} // namespace

TEST_F(WorldEvents, ADeletedSlotIsReusedWithoutGrowing)
{
    add(0, TRADING_DEADLINE);
    add(0, ROSTER_EXPANSION);
    add(0, TRADING_DEADLINE, LEAGUE_B);
    // Frees the middle slot, index 1 with id 2, and leaves the league B event of id 3 in place.
    EXPECT_TRUE(world.delete_league_events(LEAGUE_A, ROSTER_EXPANSION));

    LEAGUE_EVENT *added =
        world.add_league_event(make_date(2012, 7, 1), LE_OPENING_DAY, LEAGUE_B, nullptr);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(world.league_events.count(), 3);
    EXPECT_EQ(world.league_events.get(1), added);
    // The id is the slot's index plus one, so a reused slot brings its old id back. An id kept
    // from before a deletion may thus come to name a different event.
    EXPECT_EQ(added->event_id, 2);
    // A null name is accepted and stored as empty text.
    EXPECT_STREQ(added->name.c_str(), "");
    // Reuse has to take the deleted mark off, or the new event would count as deleted and its slot
    // as free again.
    EXPECT_FALSE(added->deleted);

    // With no deleted slot left, the next one is appended.
    EXPECT_EQ(add(1, LE_SEASON_ENDS)->event_id, 4);
    EXPECT_EQ(world.league_events.count(), 4);
}

TEST_F(WorldEvents, OnlyDraftsAndExpansionStepsWaitForTheHuman)
{
    // The flag is set when the event is added and follows from its type alone. Earlier events stay
    // in the calendar, which does no harm because each check reads the event just returned.
    for (int32_t type = 1; type <= 30; ++type) {
        SCOPED_TRACE(type);
        const bool expected = type == 1 || type == 2 || type == 4 || type == 6 || type == 7;
        EXPECT_EQ(add(0, type)->needs_human_action, expected ? 1 : 0);
    }
}

TEST_F(WorldEvents, TodayQueriesByTypeFlagsAndLeague)
{
    // Today then holds a finished deadline of league A and an award of league B; the roster
    // expansion lies one day ahead.
    LEAGUE_EVENT *over = add(0, TRADING_DEADLINE);
    over->event_over = 1;
    add(0, BATTER_OF_THE_MONTH, LEAGUE_B);
    add(1, ROSTER_EXPANSION);

    // League 0 stands for any league and type -1 for any type. League B has just the award today,
    // so -1 finds nothing there, while asking for the award by its own type finds it.
    struct CASE {
        const char *name;
        bool include_done;
        int32_t type;
        int32_t league_id;
        bool expected;
    } const cases[] = {
        {"an over event without include-done", false, TRADING_DEADLINE, 0, false},
        {"an over event with include-done", true, TRADING_DEADLINE, 0, true},
        {"any type leaves the awards out", false, -1, LEAGUE_B, false},
        {"the award asked for by its type", false, BATTER_OF_THE_MONTH, LEAGUE_B, true},
        {"another league's event", true, TRADING_DEADLINE, LEAGUE_B, false},
        {"tomorrow's event", true, ROSTER_EXPANSION, 0, false},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(world.has_league_event_today(test.include_done, test.type, test.league_id),
                  test.expected);
    }

    // The over event still counts for the first event of today; the award
    // never does, neither today nor by its date.
    EXPECT_EQ(world.find_league_event_today(0), over);
    EXPECT_EQ(world.find_league_event_today(LEAGUE_B), nullptr);
    EXPECT_EQ(world.find_league_event_on(LEAGUE_B, make_date(2012, 6, 10)), nullptr);
    // Asking by date reaches the next day's event, which the today queries above do not see.
    EXPECT_EQ(world.find_league_event_on(0, make_date(2012, 6, 11))->type, ROSTER_EXPANSION);
}

TEST_F(WorldEvents, FindLeagueEventGivesTheNewestEvenWhenDeleted)
{
    // The three events fall on 11, 18 and 25 May, added in that order, so newest by date and
    // newest by adding are the same event here.
    add(-30, PLAYER_OF_THE_WEEK);
    LEAGUE_EVENT *newest = add(-23, PLAYER_OF_THE_WEEK);
    add(-16, PLAYER_OF_THE_WEEK, LEAGUE_B);
    newest->deleted = 1;

    // The deleted event is returned in place of the live one of 11 May, so a caller that needs a
    // live event must check the deleted mark itself.
    EXPECT_EQ(world.find_league_event(LEAGUE_A, PLAYER_OF_THE_WEEK), newest);
    // With league 0 all leagues compete, and the event of 25 May wins.
    EXPECT_EQ(world.find_league_event(0, PLAYER_OF_THE_WEEK)->league_id, LEAGUE_B);
    EXPECT_EQ(world.find_league_event(LEAGUE_A, TRADING_DEADLINE), nullptr);
}

TEST_F(WorldEvents, PendingEventsLieAfterTodayWithinTheLimit)
{
    // Today's clock stands at 18:30; the event's day counts, not its hour.
    add(5, TRADING_DEADLINE);
    add(0, ROSTER_EXPANSION);
    add(3, LE_OPENING_DAY)->event_over = 1;

    // A day limit of 0 means no limit. Otherwise the limit is inclusive: the deadline five days
    // ahead is found with limit 5 and missed with limit 4.
    struct CASE {
        int32_t type;
        int32_t league_id;
        int32_t day_limit;
        bool expected;
    } const cases[] = {
        {TRADING_DEADLINE, 0, 0, true},
        {TRADING_DEADLINE, LEAGUE_A, 5, true},
        {TRADING_DEADLINE, LEAGUE_A, 4, false},
        {TRADING_DEADLINE, LEAGUE_B, 0, false},
        {ROSTER_EXPANSION, 0, 0, false},   // today is not after today
        {LE_OPENING_DAY, 0, 0, false},      // over
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(testing::Message() << test.type << " limit " << test.day_limit);
        EXPECT_EQ(world.has_pending_league_event(test.type, test.league_id, test.day_limit),
                  test.expected);
    }
}

TEST_F(WorldEvents, FinishingAndDeletingMarkOnlyTheirEvents)
{
    LEAGUE_EVENT *today_a = add(0, TRADING_DEADLINE);
    LEAGUE_EVENT *today_b = add(0, TRADING_DEADLINE, LEAGUE_B);
    LEAGUE_EVENT *tomorrow = add(1, TRADING_DEADLINE);
    LEAGUE_EVENT *draft = add(2, LE_FIRST_YEAR_DRAFT);

    // The return value does not tell whether an event was marked: it is false here, although
    // today_a becomes over.
    EXPECT_FALSE(world.finish_league_events_today(TRADING_DEADLINE, LEAGUE_A));
    EXPECT_TRUE(today_a->event_over);
    EXPECT_FALSE(today_b->event_over);
    EXPECT_FALSE(tomorrow->event_over);

    // The draft lies two days ahead, on 12 June. League 0 finds it, while league B does not, as it
    // belongs to league A.
    EXPECT_TRUE(world.has_first_year_draft_on(0, make_date(2012, 6, 12)));
    EXPECT_FALSE(world.has_first_year_draft_on(LEAGUE_B, make_date(2012, 6, 12)));

    // Nothing chosen on the news page deletes nothing; then event 3 is chosen.
    EXPECT_TRUE(world.delete_selected_league_event());
    EXPECT_FALSE(tomorrow->deleted);
    // Event 3 is tomorrow, the third one added above. The link is global, so it is reset right
    // after the call; otherwise later tests would find event 3 still chosen.
    const LEAGUE_PAGES_LINK pages = {selected_event_three};
    install_league_pages_link(&pages);
    EXPECT_TRUE(world.delete_selected_league_event());
    reset_league_pages_link();
    EXPECT_TRUE(tomorrow->deleted);
    // Deleting a selected event also marks it as over, not just as deleted.
    EXPECT_TRUE(tomorrow->event_over);
    EXPECT_FALSE(draft->deleted);
    EXPECT_FALSE(world.has_pending_league_event(TRADING_DEADLINE, LEAGUE_A, 0));

    world.delete_league_events(LEAGUE_A, LE_FIRST_YEAR_DRAFT);
    EXPECT_FALSE(world.has_first_year_draft_on(0, make_date(2012, 6, 12)));
}

namespace {

// Today's open events as one comparable value: the opening days' every-league
// mark and ids, then the answer of each league and type asked of them.
using TODAYS_ANSWERS = std::pair<std::pair<bool, std::vector<int32_t>>, std::vector<bool>>;
// Asks for nine flags, league by league and then type by type. League B's trading deadline, for
// instance, sits at index 1 * 3 + 1 = 4.
TODAYS_ANSWERS todays_answers_of(const WORLD &world)
{
    const WORLD::OPENING_DAYS days = world.get_opening_days_today();
    std::vector<bool> open;
    // League 3 has no event of its own, so its flags can become true only through an event added
    // for every league, with league id 0.
    for (int32_t league_id : {LEAGUE_A, LEAGUE_B, int32_t{3}})
        for (int32_t type : {int32_t{LE_OPENING_DAY}, TRADING_DEADLINE, ROSTER_EXPANSION})
            open.push_back(world.has_open_event_today(league_id, type));
    return {{days.every_league, days.league_ids}, open};
}

// Whether today holds an event of each league (0: any) and type (-1: any
// below the player awards), first counting done and deleted events too,
// then open ones only.
std::vector<bool> listed_answers_of(const WORLD &world)
{
    // Holds 2 * 4 * 4 = 32 flags. The first 16 count finished and deleted events too, so a held
    // list that kept only the open ones would be noticed here.
    std::vector<bool> listed;
    for (const bool include_done : {true, false})
        for (int32_t league_id : {int32_t{0}, LEAGUE_A, LEAGUE_B, int32_t{3}})
            for (int32_t type : {int32_t{LE_OPENING_DAY}, TRADING_DEADLINE, ROSTER_EXPANSION, int32_t{-1}})
                listed.push_back(world.has_league_event_today(include_done, type, league_id));
    return listed;
}

} // namespace

// Each case makes one change while a hold is active and reads the answers under it. The hold then
// ends and the same questions are asked again without one; the two sets must agree. The expected
// values are thus computed by the world itself, and a new case needs no table of results, just a
// change made through the world's own methods or its date.
TEST_F(WorldEvents, HeldEventsFollowEveryEventChangeAndTheDay)
{
    struct CASE {
        const char *name;
        // A plain function pointer, so the lambdas capture nothing and get the world as their
        // argument.
        void (*change)(WORLD &world);
    };
    const CASE cases[] = {
        {"an opening day added", [](WORLD &w) { w.add_league_event(w.current_date, LE_OPENING_DAY, LEAGUE_B, nullptr); }},
        {"an opening day added", [](WORLD &w) { w.add_league_event(w.current_date, LE_OPENING_DAY, LEAGUE_B, nullptr); }},
        {"every league's added", [](WORLD &w) { w.add_league_event(w.current_date, LE_OPENING_DAY, 0, nullptr); }},
        {"a deadline added", [](WORLD &w) { w.add_league_event(w.current_date, TRADING_DEADLINE, LEAGUE_A, nullptr); }},
        {"every league's expansion added",
         [](WORLD &w) { w.add_league_event(w.current_date, ROSTER_EXPANSION, 0, nullptr); }},
        {"today's finished", [](WORLD &w) { w.finish_league_events_today(LE_OPENING_DAY, LEAGUE_A); }},
        {"today's deadline finished", [](WORLD &w) { w.finish_league_events_today(TRADING_DEADLINE, LEAGUE_B); }},
        {"a league's deleted", [](WORLD &w) { w.delete_league_events(LEAGUE_A, LE_OPENING_DAY); }},
        {"the selected deleted",
         [](WORLD &w) {
             const LEAGUE_PAGES_LINK pages = {selected_event_three};
             install_league_pages_link(&pages);
             w.delete_selected_league_event();
             reset_league_pages_link();
         }},
        {"the next day", [](WORLD &w) { w.current_date.add_days(1); }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty calendar, so that the ids begin at 1 again and the
        // selected id 3 names the same event each time.
        world.league_events.clear_elements();
        // League B's opening day is finished today and open tomorrow, so it must be missing from
        // today's answers and appear once the day moves on.
        add(0, LE_OPENING_DAY, LEAGUE_B)->event_over = 1;
        add(1, LE_OPENING_DAY, LEAGUE_B);
        add(0, LE_OPENING_DAY);   // event 3, the selected one
        add(0, TRADING_DEADLINE, LEAGUE_B);
        add(1, ROSTER_EXPANSION, 0);
        // The next-day case moves the clock, so it is set back here. Doing this after the adds is
        // fine, as add() does not read it.
        world.current_date = make_date(2012, 6, 10, 18, 30);
        const TODAYS_ANSWERS walked = todays_answers_of(world);
        EXPECT_EQ(walked.first, (std::pair<bool, std::vector<int32_t>>{false, {LEAGUE_A}}));
        // Index 0 is league A's opening day and index 4 league B's deadline. In the next-day case
        // both turn false, while league B's opening day and the roster expansion of all three
        // leagues turn true.
        EXPECT_EQ(walked.second, (std::vector<bool>{true, false, false, false, true, false, false, false, false}));
        const std::vector<bool> walked_listed = listed_answers_of(world);
        TODAYS_ANSWERS held;
        std::vector<bool> held_listed;
        {
            // The block bounds the hold's life. The answers must be unchanged by taking it, and
            // those read after the change are stored outside the block so they outlive it.
            const WORLD::TODAYS_EVENTS_HELD hold(world);
            EXPECT_EQ(todays_answers_of(world), walked);
            EXPECT_EQ(listed_answers_of(world), walked_listed);
            c.change(world);
            held = todays_answers_of(world);
            held_listed = listed_answers_of(world);
        }
        // No hold is left at this point, so the right-hand side is worked out from the events as
        // they now stand.
        EXPECT_EQ(held, todays_answers_of(world));
        EXPECT_EQ(held_listed, listed_answers_of(world));
    }
}

TEST_F(WorldEvents, AHoldEndsWithItsOutermostHolderAndTheNextFindsTheDaysAfresh)
{
    LEAGUE_EVENT *opening = add(0, LE_OPENING_DAY);
    // Added for league 0, so it answers for league B as well, although league B has no event of
    // its own.
    LEAGUE_EVENT *deadline = add(0, TRADING_DEADLINE, 0);
    {
        const WORLD::TODAYS_EVENTS_HELD outer(world);
        EXPECT_TRUE(world.get_opening_days_today().includes(LEAGUE_A));
        EXPECT_TRUE(world.has_open_event_today(LEAGUE_B, TRADING_DEADLINE));
        { const WORLD::TODAYS_EVENTS_HELD inner(world); }
        // Changed in place, as no pass under a hold does: the outer hold keeps its answer.
        opening->event_over = 1;
        deadline->deleted = 1;
        // The old answer also shows that the inner hold, already ended, did not end the outer one:
        // had the answers been dropped with it, this read would find the opening day over and
        // fail.
        EXPECT_TRUE(world.get_opening_days_today().includes(LEAGUE_A));
        EXPECT_TRUE(world.has_open_event_today(LEAGUE_B, TRADING_DEADLINE));
    }
    // Taken once the outer hold is gone, so it works out its answers anew and sees both direct
    // changes: the opening day is over and the deadline deleted.
    const WORLD::TODAYS_EVENTS_HELD next(world);
    EXPECT_TRUE(world.get_opening_days_today().none());
    EXPECT_FALSE(world.has_open_event_today(LEAGUE_B, TRADING_DEADLINE));
}
