// season_events.cpp - the events of a league's calendar: the in-season
// events, the offseason events with next season's dates, and the spring
// training event of the next opening day.
#include "model/leagues/season_events.h"

#include <string>

#include "model/leagues/league.h"
#include "model/links/setup.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Weekday numbers run from 1 for Sunday to 7 for Saturday, so Monday is 2. The results of
// get_day_of_week are compared on this scale.
constexpr int SEASON_EVENTS_MONDAY = 2;
constexpr int FIRST_WEEKDAY = 1;   // Sunday
constexpr int LAST_WEEKDAY = 7;    // Saturday
constexpr int SPRING_TRAINING_DAYS = 30;
constexpr int PRESEASON_DAYS = 60;
constexpr int WEEKLY_AWARD_MIN_DAYS = 5;
constexpr int MONTHLY_AWARD_MIN_DAYS = 16;
constexpr int SEASON_EVENTS_LOG_DATE_STYLE = 2;

// create_season_events deletes these types before it adds its own events. LE_OPENING_DAY and
// LE_SPRING_TRAINING are listed because create_offseason_events adds them for the coming year, and
// the season pass then replaces them.
constexpr LEAGUE_EVENT_TYPE SEASON_EVENT_TYPES[] = {
    LE_SPRING_TRAINING,     LE_OPENING_DAY,         LE_PLAYOFFS,         LE_PLAYER_OF_THE_WEEK,
    LE_PITCHER_OF_THE_MONTH, LE_BATTER_OF_THE_MONTH, LE_ROOKIE_OF_THE_MONTH, LE_SEASON_ENDS,
    LE_ROSTER_EXPANSION,    LE_TRADING_DEADLINE,    LE_FIRST_YEAR_DRAFT, LE_DRAFT_POOL_PUBLISHED,
    LE_DRAFT_SIGNING_DEADLINE,
};

constexpr LEAGUE_EVENT_TYPE OFFSEASON_EVENT_TYPES[] = {
    LE_RULE5_DRAFT,        LE_ARBITRATION_HEARINGS, LE_WINTER_MEETINGS_START, LE_WINTER_MEETINGS_END,
    LE_SPRING_TRAINING,    LE_PRESEASON,            LE_OFFSEASON,             LE_FREE_AGENCY_FILING,
    LE_MANAGER_AWARD,      LE_HITTER_AWARD,         LE_PITCHER_AWARD,         LE_ROOKIE_AWARD,
    LE_DEFENSE_AWARD,      LE_ALLSTAR_GAME,         LE_ALLSTAR_TEAMS,
};

// Events fall on days: the time of day never counts.
CALENDAR_DATE season_events_day_of(const CALENDAR_DATE &date)
{
    // Works on a copy, so the caller's date keeps its time of day.
    CALENDAR_DATE day = date;
    day.hour = day.minute = day.second = 0;
    return day;
}

bool day_before(const CALENDAR_DATE &a, const CALENDAR_DATE &b)
{
    // Strict comparison: two times on the same day give false, so an event due today does not
    // count as passed.
    return season_events_day_of(a).is_before(season_events_day_of(b));
}

CALENDAR_DATE days_after(const CALENDAR_DATE &date, int count)
{
    // A negative count steps back, which is how the spring training, preseason and draft pool days
    // are found.
    CALENDAR_DATE moved = season_events_day_of(date);
    moved.add_days(count);
    return moved;
}

std::string season_events_date_text(const CALENDAR_DATE &date)
{
    return format_date(date, SEASON_EVENTS_LOG_DATE_STYLE, &stamp_date_text_ring);
}

std::string announced(const VOND_STRING &award_name)
{
    return std::string(award_name.c_str()) + " announced";
}

// The calendar of one league in its world.
class CALENDAR {
public:
    // Holds references to the world and the league, so both must outlive this object, and date
    // changes made through it land in the league itself. Today is taken once, at midnight, so all
    // the date checks of one pass use the same day.
    CALENDAR(WORLD &world, LEAGUE &league)
        : world(world), league(league), today(season_events_day_of(world.current_date)),
          is_top_level(league.parent_league_id == 0)
    {
    }

    void add(const CALENDAR_DATE &date, LEAGUE_EVENT_TYPE type, const std::string &name)
    {
        world.add_league_event(season_events_day_of(date), type, league.league_id, name.c_str());
    }

    // COUNT is deduced from the array, so a list can grow without a length being changed anywhere.
    template <size_t COUNT> void delete_events(const LEAGUE_EVENT_TYPE (&types)[COUNT])
    {
        for (LEAGUE_EVENT_TYPE type : types)
            world.delete_league_events(league.league_id, type);
    }

    void add_award_events(const CALENDAR_DATE &end);
    void add_draft_events(bool keep_draft_year);
    void add_award_announcements();
    void add_free_agency_events(CALENDAR_DATE *day);
    void add_rule5_draft_event();
    void move_to_next_season();

    WORLD &world;
    LEAGUE &league;
    const CALENDAR_DATE today;
    const bool is_top_level;
};

// Weekly awards on a Monday at least five days after the last (or opening
// day), monthly awards on the first of a month at least 16 days after.
void CALENDAR::add_award_events(const CALENDAR_DATE &end)
{
    // Walks day by day from opening day with two counters that restart at each award. The minimum
    // gaps matter only for the first award, since later Mondays are 7 days apart and months at
    // least 28. An opening on Wednesday gives a weekly award the next Monday, 5 days on; an
    // opening on Thursday skips that Monday, only 4 days on, and starts a week later.
    CALENDAR_DATE cursor = season_events_day_of(league.start_date);
    if (!cursor.is_set())
        return;   // no opening day to count from
    int days_since_weekly = 0;
    int days_since_monthly = 0;
    // The cursor moves before it is tested, so opening day gets no award but the end day can. When
    // the end is not after opening day, no awards are made.
    while (day_before(cursor, end)) {
        cursor.add_days(1);
        ++days_since_weekly;
        ++days_since_monthly;
        if (cursor.get_day_of_week() == SEASON_EVENTS_MONDAY && days_since_weekly >= WEEKLY_AWARD_MIN_DAYS) {
            add(cursor, LE_PLAYER_OF_THE_WEEK,
                "Player of the Week Award Announcement, Week no. " + std::to_string(get_week_of_year(cursor)));
            days_since_weekly = 0;
        }
        // With opening day on 1 April the first monthly award falls on 1 May, 30 days on. With 20
        // April, 1 May is only 11 days on, so the first is 1 June.
        if (cursor.day == 1 && days_since_monthly >= MONTHLY_AWARD_MIN_DAYS) {
            add(cursor, LE_BATTER_OF_THE_MONTH, "Batter of the Month Award Announcement");
            add(cursor, LE_PITCHER_OF_THE_MONTH, "Pitcher of the Month Award Announcement");
            if (is_top_level)
                add(cursor, LE_ROOKIE_OF_THE_MONTH, "Rookie of the Month Award Announcement");
            days_since_monthly = 0;
        }
    }
}

// The draft keeps its day in this world year (or the next) unless a
// schedule change keeps its year; a passed draft day moves a year on. A
// passed pool day without a pool moves to tomorrow.
void CALENDAR::add_draft_events(bool keep_draft_year)
{
    // A reference, so the year chosen here stays in the league after the event is made.
    CALENDAR_DATE &draft = league.draft_date;
    const int year = world.current_date.year;
    // In world year 2030 a draft in 2030 or 2031 keeps its year, while 2029 or 2032 becomes 2030.
    // The passed-day check below must come after this, as the reset can land on a day already gone
    // by.
    if (!keep_draft_year && (draft.year > year + 1 || draft.year < year))
        draft.set_year(CALENDAR_YEAR(year));
    if (day_before(draft, today))
        draft.set_year(CALENDAR_YEAR(draft.year + 1));
    const std::string abbr = league.abbr.c_str();
    add(draft, LE_FIRST_YEAR_DRAFT, abbr + " First-Year Player Draft");

    CALENDAR_DATE pool_day = days_after(draft, -league.draft_pool_reveal_days);
    // The pool is made here because its publication day has gone by. Only if it is still empty
    // does the event move to tomorrow; otherwise the event keeps its past day.
    if (day_before(pool_day, today)) {
        league.first_year_player_draft.make_player_pool();
        if (league.first_year_player_draft.pool.count() == 0)
            pool_day = days_after(today, 1);
    }
    add(pool_day, LE_DRAFT_POOL_PUBLISHED, abbr + " First-Year Player Draft Pool Is Published");
}

// From tomorrow: the offseason, then the season awards on the days after.
void CALENDAR::add_award_announcements()
{
    // Counted from today, a top-level league gets the offseason on day 1, then defense on 11,
    // rookie on 12, manager on 13, pitcher on 14 and hitter on 15, with free agency from day 22.
    // Other leagues have no rookie or manager award, so pitcher falls on 12 and hitter on 13.
    CALENDAR_DATE day = days_after(today, 1);
    add(day, LE_OFFSEASON,
        league.disable_playoffs ? "Offseason starts" : "Playoffs are over, the Offseason starts");
    day.add_days(10);
    add(day, LE_DEFENSE_AWARD, announced(league.defense_award_name));
    if (is_top_level) {
        day.add_days(1);
        add(day, LE_ROOKIE_AWARD, announced(league.rookie_award_name));
    }
    day.add_days(1);
    if (is_top_level) {
        add(day, LE_MANAGER_AWARD, "Manager of the Year Award announced");
        day.add_days(1);
    }
    add(day, LE_PITCHER_AWARD, announced(league.pitcher_award_name));
    day.add_days(1);
    add(day, LE_HITTER_AWARD, announced(league.hitter_award_name));
    day.add_days(7);
    if (is_top_level)
        add_free_agency_events(&day);
}

void CALENDAR::add_free_agency_events(CALENDAR_DATE *day)
{
    // Without financials or a free agency minimum, the winter meetings are left out too, and the
    // day does not move.
    if (!league.rules_financials || league.rules_fa_minimum_years == 0)
        return;
    // Arbitration pushes the later events back by 3 days: from day 22, filing falls on 25 and the
    // meetings run from 45 to 49. Without it they fall on 22, 42 and 46.
    if (league.rules_salary_arbitration_minimum_years > 0) {
        add(*day, LE_ARBITRATION_HEARINGS, "Salary Arbitration Hearings");
        day->add_days(3);
    }
    add(*day, LE_FREE_AGENCY_FILING, "Eligible Players file for free agency");
    day->add_days(20);
    add(*day, LE_WINTER_MEETINGS_START, "Winter Meetings start");
    day->add_days(4);
    add(*day, LE_WINTER_MEETINGS_END, "Winter Meetings end");
    day->add_days(2);
}

// The next Rule 5 draft falls on its day in this world year, or the next
// when that has passed; the league then keeps the year after it.
void CALENDAR::add_rule5_draft_event()
{
    CALENDAR_DATE &rule5 = league.rule_5_draft_date;
    // With today 10 October 2030 and a stored 1 December 2029, the event goes on 1 December 2030
    // and the league keeps 2031. Were today 5 December 2030, the event would go to 2031 and the
    // league would keep 2032.
    if (day_before(rule5, today)) {
        rule5.set_year(CALENDAR_YEAR(world.current_date.year));
        if (day_before(rule5, today))
            rule5.set_year(CALENDAR_YEAR(rule5.year + 1));
    }
    add(rule5, LE_RULE5_DRAFT, "Rule 5 Draft");
    // Must follow the add call, or the event would land a year late.
    rule5.set_year(CALENDAR_YEAR(rule5.year + 1));
}

// Next season's opening day from the preferred one; the All-Star game moves
// by as many days as opening day moved within the calendar year.
void CALENDAR::move_to_next_season()
{
    // Copied first, because create_spring_training_event overwrites start_date.
    const CALENDAR_DATE old_start = league.start_date;
    league.preferred_start_date.set_year(CALENDAR_YEAR(league.season_year + 1));
    league.create_spring_training_event();
    if (!league.allstar_game || !league.allstar_date.is_set())
        return;
    const CALENDAR_DATE old_allstar = league.allstar_date;
    CALENDAR_DATE new_start_in_old_year;
    // Puts the new opening day in the old year, so that the shift measures only the move within
    // the calendar and not the year between the two seasons.
    new_start_in_old_year.set_date(CALENDAR_MONTH(league.start_date.month), CALENDAR_YEAR(old_start.year),
                                   CALENDAR_DAY(league.start_date.day));
    // Old day minus new day, so a later opening gives a negative shift, and the sign is turned
    // below. From 1 April to 4 April the shift is -3 and the All-Star date moves 3 days later.
    const int16_t shift = static_cast<int16_t>(season_events_day_of(old_start).days_between(new_start_in_old_year));
    league.allstar_date.add_days(-shift);
    add_to_log_file("create_offseason_events",
                    ("Next year start_date = " + season_events_date_text(league.start_date) + ", old start_date = "
                     + season_events_date_text(old_start) + ". ASG date moved from " + season_events_date_text(old_allstar) + " to "
                     + season_events_date_text(league.allstar_date))
                        .c_str());
}

} // namespace

void create_season_events(LEAGUE *league, bool keep_draft_year)
{
    if (!league || !league->world)
        return;
    CALENDAR calendar(*league->world, *league);
    calendar.delete_events(SEASON_EVENT_TYPES);

    // With no regular-season games in the schedule the end equals opening day, so the length is 0
    // and no periodic awards are made.
    const CALENDAR_DATE end = season_events_day_of(league->get_season_end_date());
    const int length = end.days_between(season_events_day_of(league->start_date));
    // Integer division rounds the fifth down: a length of 183 gives 183 - 36 = 147 days.
    const int four_fifths = length - length / 5;
    // Pulls the date back into a season that ends before it; a date on or before the last day
    // stays. The league keeps the new date.
    if (league->rules_expanded_roster_limit > 0 && day_before(end, league->roster_expand_date))
        league->roster_expand_date = days_after(league->start_date, four_fifths);
    if (league->rules_trading && day_before(end, league->trade_deadline_date))
        league->trade_deadline_date = days_after(league->start_date, four_fifths);
    add_to_log_file("create_season_events",
                    (std::string("League = ") + league->name.c_str() + " - deleted season events").c_str());

    if (league->rules_spring_training) {
        // Added only while still ahead, so a calendar rebuilt during the season gets no past
        // spring training. Opening day below has no such check.
        const CALENDAR_DATE spring = days_after(league->start_date, -SPRING_TRAINING_DAYS);
        if (day_before(calendar.today, spring))
            calendar.add(spring, LE_SPRING_TRAINING, "Spring Training Begins");
    }
    calendar.add(league->start_date, LE_OPENING_DAY, "OPENING DAY");
    if (league->stats_detail >= 1)
        calendar.add_award_events(end);
    if (calendar.is_top_level) {
        if (league->rules_expanded_roster_limit > 0)
            calendar.add(league->roster_expand_date, LE_ROSTER_EXPANSION,
                         std::string(league->abbr.c_str()) + " Roster Expansion");
        if (league->rules_amateur_draft)
            calendar.add_draft_events(keep_draft_year);
        if (league->rules_trading)
            calendar.add(league->trade_deadline_date, LE_TRADING_DEADLINE, "Trading Deadline");
    }
    calendar.add(end, LE_SEASON_ENDS, "Regular Season Ends");
    if (league->allstar_game)
        make_allstar_game_events(league);
    // Leaves one free day between the last regular game day and the playoffs.
    if (!league->disable_playoffs)
        calendar.add(days_after(end, 2), LE_PLAYOFFS, "PLAYOFFS BEGIN");
    add_to_log_file("create_season_events",
                    (std::string("League = ") + league->name.c_str() + " - created season events, start_date="
                     + season_events_date_text(league->start_date) + ", end_date=" + season_events_date_text(end))
                        .c_str());
}

void create_offseason_events(LEAGUE *league)
{
    if (!league || !league->world)
        return;
    CALENDAR calendar(*league->world, *league);
    calendar.delete_events(OFFSEASON_EVENT_TYPES);
    calendar.add_award_announcements();
    if (calendar.is_top_level && league->rules_rule_5)
        calendar.add_rule5_draft_event();
    // Sets the new start_date, so it must run before the preseason, spring training and opening
    // day events, which count from it.
    calendar.move_to_next_season();
    calendar.add(days_after(league->start_date, -PRESEASON_DAYS), LE_PRESEASON, "Preseason begins");
    if (league->rules_spring_training)
        calendar.add(days_after(league->start_date, -SPRING_TRAINING_DAYS), LE_SPRING_TRAINING,
                     "Spring Training begins");
    calendar.add(league->start_date, LE_OPENING_DAY, "Regular Season begins");
}

// A preferred weekday outside Sunday..Saturday matches no day and forces
// none: the preferred date stands.
void LEAGUE::create_spring_training_event()
{
    // Starts again from the preferred date on every call, so weekday moves do not add up over
    // repeated calls.
    start_date = preferred_start_date;
    const int weekday = rules_schedule_preferred_start_day;
    // The range and is_set checks also protect the loop below, which would never end on a weekday
    // number that no day has.
    if (rules_schedule_force_start_day && start_date.is_set() && weekday >= FIRST_WEEKDAY
        && weekday <= LAST_WEEKDAY) {
        // Moves forward by at most 6 days, and not at all when the weekday already fits. From a
        // Friday to a preferred Tuesday it takes 4 steps.
        while (start_date.get_day_of_week() != weekday)
            start_date.add_days(1);
    }
    // By now start_date is settled for every caller; the rest only moves an existing spring
    // training event of a league in preseason.
    if (league_state != LEAGUE_STATE_PRESEASON || !world || setup_new_game_link.new_game_being_set_up())
        return;
    LEAGUE_EVENT *old_event = world->find_league_event(league_id, LE_SPRING_TRAINING);
    if (!old_event)
        return;
    // The old event goes even when the new day is not after today, in which case none replaces it.
    old_event->deleted = 1;
    const CALENDAR_DATE spring = days_after(start_date, -SPRING_TRAINING_DAYS);
    if (day_before(season_events_day_of(world->current_date), spring))
        world->add_league_event(spring, LE_SPRING_TRAINING, league_id,
                                (std::to_string(spring.year) + " Spring Training Begins").c_str());
}
