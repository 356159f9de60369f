// season_events_test.cpp - a league's calendar: the in-season events on
// their exact days from the schedule, the offseason events from the day
// they are made, and the next opening day with its spring training.
#include "model/leagues/season_events.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/ai.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "support/calendar_dates.h"

namespace {

// Team ids are built from these league ids: add_league counts up from id * 100, so league 1 gets
// teams 101 to 112 and the child 201 to 212, and add_game relies on that.
constexpr int32_t SEASON_EVENTS_LEAGUE_ID = 1;
constexpr int32_t CHILD_ID = 2;

// The time of day is left out, so an event made from a world date of 14:30 compares equal to a
// plain day. As text, a failed expectation also prints a readable date.
std::string season_events_day_text(const CALENDAR_DATE &date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// Works on a copy, so the caller's date stays as it is, and add_days carries over the end of a
// month: 10 October and 22 days give 2026-11-01.
std::string days_from(const CALENDAR_DATE &date, int count)
{
    CALENDAR_DATE moved = date;
    moved.add_days(count);
    return season_events_day_text(moved);
}

// The lambdas put into AI_DRAFT_LINK capture nothing, so they reach the test through variables at
// namespace scope. The count outlives a single test and is therefore set back to 0 in the
// fixture's constructor.
int season_events_pool_calls = 0;
// Only its address matters: it is put into a draft's pool to make the pool non-empty, and static
// storage keeps that address good for as long as the pool holds it.
int32_t pooled_player = 0;

// A top league of two sub-leagues with three divisions each, and a child
// league below it, in one world whose date is 1 March 2026.
class SeasonEvents : public testing::Test {
protected:
    // The top league has to come first only by convention of the ids; what ties the two together
    // is the parent_league_id given to add_league, where 0 stands for no parent.
    SeasonEvents() : world(nullptr)
    {
        world.current_date = make_date(2026, 3, 1, 14, 30);
        league = add_league(SEASON_EVENTS_LEAGUE_ID, 0);
        child = add_league(CHILD_ID, SEASON_EVENTS_LEAGUE_ID);
        season_events_pool_calls = 0;
    }
    // The link a test installs is a local of the test's body, handed over by address and gone once
    // the body ends, so it must not stay installed for the next test.
    ~SeasonEvents() override { reset_ai_draft_link(); }

    // Builds 2 sub-leagues of 3 divisions of 2 teams, twelve team ids in all, and hands the league
    // over to the world. The pointer returned is a plain one that lives only as long as the world
    // does.
    LEAGUE *add_league(int32_t id, int32_t parent_id)
    {
        auto added = std::make_unique<LEAGUE>();
        added->league_id = id;
        added->parent_league_id = parent_id;
        added->world = &world;
        added->name.set("Test League");
        added->abbr.set("TL");
        added->set_season_dates(2026);
        // Set after set_season_dates so that these dates win. Both fields are needed:
        // create_spring_training_event works out start_date from preferred_start_date, and some
        // tests change the preferred date alone and read start_date as the result.
        added->start_date = added->preferred_start_date = make_date(2026, 4, 2);   // a Thursday
        added->rules_expanded_roster_limit = 5;
        int32_t team_id = id * 100;
        for (int s = 0; s < 2; ++s) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            for (int d = 0; d < 3; ++d) {
                auto division = std::make_unique<DIVISION>();
                for (int t = 0; t < 2; ++t)
                    division->add_team_id(++team_id);
                sub_league->divisions.add(std::move(division));
            }
            added->sub_leagues.add(std::move(sub_league));
        }
        // Taken before the move, since the unique_ptr is null afterwards.
        LEAGUE *kept = added.get();
        world.leagues.add(std::move(added));
        return kept;
    }

    // The two teams are the first two ids add_league gives out, 101 and 102 for league 1. The
    // league itself need not exist: add_fixture_schedule uses league 99 for a game that belongs to
    // neither league here.
    void add_game(int32_t league_id, const CALENDAR_DATE &date, int16_t game_type = GT_REGULAR,
                  bool deleted = false)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = league_id;
        game->home_team = league_id * 100 + 1;
        game->away_team = league_id * 100 + 2;
        game->day = static_cast<uint8_t>(date.day);
        game->month = static_cast<uint8_t>(date.month);
        game->year = static_cast<uint16_t>(date.year);
        game->game_type = game_type;
        game->deleted = deleted;
        world.add_scheduled_game(std::move(game));
    }

    // A season of 150 days, 2 April to 30 August 2026, a game every fifth
    // day; games that must not end it lie after.
    void add_fixture_schedule(int32_t league_id)
    {
        // Day 150 is included, which gives 31 games. Counted from 2 April, day 28 is 30 April, day
        // 120 is 31 July and day 150 is 30 August, the day the expected season end rests on.
        for (int day = 0; day <= 150; day += 5)
            add_game(league_id, [&] {
                CALENDAR_DATE date = make_date(2026, 4, 2);
                date.add_days(day);
                return date;
            }());
        // Three games that must be passed over, for three different reasons: a playoff game, a
        // deleted game and a game of another league. Their days differ, so a wrong season end of
        // 20, 21 or 22 September tells which rule was broken.
        add_game(league_id, make_date(2026, 9, 20), GT_PLAYOFF);
        add_game(league_id, make_date(2026, 9, 21), GT_REGULAR, true);
        add_game(99, make_date(2026, 9, 22));
    }

    // The days of the league's live events of one type, in list order.
    std::vector<std::string> days_of(int32_t league_id, int32_t type) const
    {
        // An event made twice shows up twice here, which is why the tests compare the whole list
        // and not just its first entry. An empty list means the league has no live event of that
        // type.
        std::vector<std::string> days;
        for (int32_t i = 0; i < world.league_events.count(); ++i) {
            const LEAGUE_EVENT *event = world.league_events.get(i);
            if (event && !event->deleted && event->league_id == league_id && event->type == type)
                days.push_back(season_events_day_text(event->start_date));
        }
        return days;
    }

    // Gives the name of the first live match in list order, so for a type with many events, such
    // as the weekly award, it speaks for the first one only. The text for no match keeps a missing
    // event from looking like one with an empty name.
    std::string name_of(int32_t league_id, int32_t type) const
    {
        for (int32_t i = 0; i < world.league_events.count(); ++i) {
            const LEAGUE_EVENT *event = world.league_events.get(i);
            if (event && !event->deleted && event->league_id == league_id && event->type == type)
                return event->name.c_str();
        }
        return "(none)";
    }

    WORLD world;
    LEAGUE *league;
    LEAGUE *child;
};

} // namespace

TEST_F(SeasonEvents, SeasonEndsOnTheLastRegularGame)
{
    // With no game scheduled the season end falls back to opening day. The child still gets that
    // answer below, after league 1 has its schedule, because only a league's own games count.
    EXPECT_EQ("2026-04-02", season_events_day_text(league->get_season_end_date()));
    add_fixture_schedule(SEASON_EVENTS_LEAGUE_ID);
    EXPECT_EQ("2026-08-30", season_events_day_text(league->get_season_end_date()));
    EXPECT_EQ("2026-04-02", season_events_day_text(child->get_season_end_date()));
}

TEST_F(SeasonEvents, InSeasonEventsFallOnTheirDays)
{
    add_fixture_schedule(SEASON_EVENTS_LEAGUE_ID);
    // Spring training is made only when this rule is on, and only while its day is still ahead;
    // the world's date of 1 March leaves 3 March open.
    league->rules_spring_training = 1;
    create_season_events(league, false);

    // Thirty days before opening day: 3 March to 2 April 2026.
    EXPECT_EQ(std::vector<std::string>{"2026-03-03"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_SPRING_TRAINING));
    EXPECT_EQ(std::vector<std::string>{"2026-04-02"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_OPENING_DAY));
    EXPECT_EQ("OPENING DAY", name_of(SEASON_EVENTS_LEAGUE_ID, LE_OPENING_DAY));
    EXPECT_EQ(std::vector<std::string>{"2026-08-30"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_SEASON_ENDS));
    // Two days after the season's last game: 30 August, then 1 September.
    EXPECT_EQ(std::vector<std::string>{"2026-09-01"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_PLAYOFFS));
    EXPECT_EQ("PLAYOFFS BEGIN", name_of(SEASON_EVENTS_LEAGUE_ID, LE_PLAYOFFS));

    // Day 120 of a 150-day season that ends before 1 September.
    EXPECT_EQ(std::vector<std::string>{"2026-07-31"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_ROSTER_EXPANSION));
    // The day is kept in the league as well as in the event, and the two have to agree.
    EXPECT_EQ("2026-07-31", season_events_day_text(league->roster_expand_date));
    EXPECT_EQ("TL Roster Expansion", name_of(SEASON_EVENTS_LEAGUE_ID, LE_ROSTER_EXPANSION));
    EXPECT_EQ(std::vector<std::string>{"2026-07-31"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_TRADING_DEADLINE));
    EXPECT_EQ(std::vector<std::string>{"2026-06-15"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_FIRST_YEAR_DRAFT));
    // Thirty days before the draft: 16 May to 15 June.
    EXPECT_EQ(std::vector<std::string>{"2026-05-16"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_DRAFT_POOL_PUBLISHED));
    EXPECT_EQ("TL First-Year Player Draft Pool Is Published",
              name_of(SEASON_EVENTS_LEAGUE_ID, LE_DRAFT_POOL_PUBLISHED));

    // Opening day is a Thursday: the first Monday is only four days on.
    const std::vector<std::string> weekly = days_of(SEASON_EVENTS_LEAGUE_ID, LE_PLAYER_OF_THE_WEEK);
    // Mondays from 13 April to 24 August lie 133 days apart, which is 19 weeks and so 20 awards. 6
    // April is skipped as too close to opening day, and 31 August lies after the season's end on
    // 30 August.
    ASSERT_EQ(20u, weekly.size());
    EXPECT_EQ("2026-04-13", weekly.front());
    EXPECT_EQ("2026-08-24", weekly.back());
    // The number in the name does not count awards: the first event in the list already carries
    // 15.
    EXPECT_EQ("Player of the Week Award Announcement, Week no. 15",
              name_of(SEASON_EVENTS_LEAGUE_ID, LE_PLAYER_OF_THE_WEEK));
    // Awards fall on the first of the following month, so April is honoured on 1 May. August gets
    // none, since 1 September lies past the season's end.
    const std::vector<std::string> months = {"2026-05-01", "2026-06-01", "2026-07-01", "2026-08-01"};
    EXPECT_EQ(months, days_of(SEASON_EVENTS_LEAGUE_ID, LE_BATTER_OF_THE_MONTH));
    EXPECT_EQ(months, days_of(SEASON_EVENTS_LEAGUE_ID, LE_PITCHER_OF_THE_MONTH));
    EXPECT_EQ(months, days_of(SEASON_EVENTS_LEAGUE_ID, LE_ROOKIE_OF_THE_MONTH));
}

TEST_F(SeasonEvents, MakingThemAgainReplacesTheOldOnes)
{
    add_fixture_schedule(SEASON_EVENTS_LEAGUE_ID);
    // Stale opening days planted by hand, one for each league on the same day. Only the one of the
    // league whose events are made may go; the child's has to survive both runs.
    world.add_league_event(make_date(2026, 3, 10), LE_OPENING_DAY, SEASON_EVENTS_LEAGUE_ID, "Regular Season begins");
    world.add_league_event(make_date(2026, 3, 10), LE_OPENING_DAY, CHILD_ID, "Regular Season begins");
    create_season_events(league, false);
    // The second run uses the other value of the flag, so replacing has to work under both. If old
    // events were left in place, the weekly awards would number 40 instead of 20.
    create_season_events(league, true);
    EXPECT_EQ(std::vector<std::string>{"2026-04-02"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_OPENING_DAY));
    EXPECT_EQ(20u, days_of(SEASON_EVENTS_LEAGUE_ID, LE_PLAYER_OF_THE_WEEK).size());
    EXPECT_EQ(std::vector<std::string>{"2026-03-10"}, days_of(CHILD_ID, LE_OPENING_DAY));
}

TEST_F(SeasonEvents, MonthlyAwardsNeedSixteenDaysAndNoAwardsWithoutDetail)
{
    add_fixture_schedule(SEASON_EVENTS_LEAGUE_ID);
    // Opening on 20 April leaves April with 11 days, both ends counted, which is under sixteen.
    // The 1 May award drops out, while May, June and July keep theirs.
    league->start_date = make_date(2026, 4, 20);
    create_season_events(league, false);
    EXPECT_EQ((std::vector<std::string>{"2026-06-01", "2026-07-01", "2026-08-01"}),
              days_of(SEASON_EVENTS_LEAGUE_ID, LE_BATTER_OF_THE_MONTH));

    // The run before this one made award events, so the empty lists show two things: no new awards
    // are made, and the old ones are cleared away.
    league->stats_detail = 0;
    create_season_events(league, false);
    for (int32_t type : {LE_PLAYER_OF_THE_WEEK, LE_BATTER_OF_THE_MONTH, LE_PITCHER_OF_THE_MONTH,
                         LE_ROOKIE_OF_THE_MONTH}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(days_of(SEASON_EVENTS_LEAGUE_ID, type).empty());
    }
}

TEST_F(SeasonEvents, AChildLeagueGetsNoTopLevelEvents)
{
    // The games belong to the child this time, so its season also ends on 30 August, and the four
    // batter awards and the playoff day below match those of the top league.
    add_fixture_schedule(CHILD_ID);
    create_season_events(child, false);
    for (int32_t type : {LE_ROSTER_EXPANSION, LE_FIRST_YEAR_DRAFT, LE_DRAFT_POOL_PUBLISHED,
                         LE_TRADING_DEADLINE, LE_ROOKIE_OF_THE_MONTH}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(days_of(CHILD_ID, type).empty());
    }
    EXPECT_EQ(4u, days_of(CHILD_ID, LE_BATTER_OF_THE_MONTH).size());
    EXPECT_EQ(std::vector<std::string>{"2026-09-01"}, days_of(CHILD_ID, LE_PLAYOFFS));
    // The parent had no events made for it, and making the child's must not add some.
    EXPECT_TRUE(days_of(SEASON_EVENTS_LEAGUE_ID, LE_OPENING_DAY).empty());
}

TEST_F(SeasonEvents, APassedPoolDayWithoutPlayersMovesToTomorrow)
{
    AI_DRAFT_LINK link{};
    // Counts the call but leaves the pool empty, which is the case where publication has to be put
    // off.
    link.make_player_pool = [](DRAFT *) { ++season_events_pool_calls; };
    install_ai_draft_link(&link);
    add_fixture_schedule(SEASON_EVENTS_LEAGUE_ID);
    // 1 June lies between the pool's day, 16 May, and the draft on 15 June. The pool is due
    // already, so it is asked for at once, and as it stays empty the event moves to 2 June.
    world.current_date = make_date(2026, 6, 1, 9, 0);
    create_season_events(league, false);
    EXPECT_EQ(1, season_events_pool_calls);
    EXPECT_EQ(std::vector<std::string>{"2026-06-02"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_DRAFT_POOL_PUBLISHED));
    EXPECT_EQ(std::vector<std::string>{"2026-06-15"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_FIRST_YEAR_DRAFT));
    // Spring training lies in the past now: none; opening day stands.
    league->rules_spring_training = 1;
    // Both 3 March and 2 April are past on 1 June, yet they are treated differently: the spring
    // training event is left out, while opening day is made on its past day.
    create_season_events(league, false);
    EXPECT_TRUE(days_of(SEASON_EVENTS_LEAGUE_ID, LE_SPRING_TRAINING).empty());
    EXPECT_EQ(std::vector<std::string>{"2026-04-02"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_OPENING_DAY));

    // Now the call puts a player into the pool, so there is nothing to put off and the event keeps
    // its own day, 16 May, even though that day has passed.
    link.make_player_pool = [](DRAFT *draft) { draft->pool.add(&pooled_player); };
    install_ai_draft_link(&link);
    create_season_events(league, false);
    EXPECT_EQ(std::vector<std::string>{"2026-05-16"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_DRAFT_POOL_PUBLISHED));
}

TEST_F(SeasonEvents, DraftDayKeepsToTheWorldYear)
{
    add_fixture_schedule(SEASON_EVENTS_LEAGUE_ID);
    league->draft_date = make_date(2031, 6, 15);
    // The three calls build on one another. With true the league's own draft date is taken as it
    // stands, 2031 included; with false the day and month are kept and the year comes from the
    // world's date.
    create_season_events(league, true);
    EXPECT_EQ(std::vector<std::string>{"2031-06-15"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_FIRST_YEAR_DRAFT));
    create_season_events(league, false);
    EXPECT_EQ(std::vector<std::string>{"2026-06-15"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_FIRST_YEAR_DRAFT));
    // On 1 July the draft day of 2026 is behind, so the same call now picks 15 June of the next
    // year.
    world.current_date = make_date(2026, 7, 1);
    create_season_events(league, false);
    EXPECT_EQ(std::vector<std::string>{"2027-06-15"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_FIRST_YEAR_DRAFT));
}

TEST_F(SeasonEvents, ASeasonWithoutGamesEndsOnOpeningDay)
{
    create_season_events(league, false);
    // First and last day are both 2 April here. The playoffs still come two days after the end,
    // roster expansion falls on opening day, and no Monday fits in for a weekly award.
    EXPECT_EQ(std::vector<std::string>{"2026-04-02"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_SEASON_ENDS));
    EXPECT_EQ(std::vector<std::string>{"2026-04-04"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_PLAYOFFS));
    EXPECT_EQ(std::vector<std::string>{"2026-04-02"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_ROSTER_EXPANSION));
    EXPECT_TRUE(days_of(SEASON_EVENTS_LEAGUE_ID, LE_PLAYER_OF_THE_WEEK).empty());
}

TEST_F(SeasonEvents, OffseasonEventsFollowTheDayTheyAreMade)
{
    // The late hour must not push an event to the day after; offsets count calendar days from 10
    // October.
    const CALENDAR_DATE today = make_date(2026, 10, 10, 20, 0);
    world.current_date = today;
    for (LEAGUE *each : {league, child}) {
        each->season_year = 2026;
        each->league_state = LEAGUE_STATE_PLAYOFFS;
        // Already a date in the coming season. Opening day is not shifted by a weekday rule in
        // this test, so it has to come out unchanged at the end.
        each->allstar_date = make_date(2027, 7, 1);
        create_offseason_events(each);
    }
    struct EXPECTED {
        int32_t type;
        int top_offset;     // -1: none
        int child_offset;   // -1: none
    };
    // The offsets form a chain, each step counted from the one before. The child skips the rookie
    // and manager awards, so its pitcher award moves up from 14 to 12. In the top league hearings
    // come 7 days after the last award, filing 3 days later, and the winter meetings 20 days after
    // filing.
    const EXPECTED expected[] = {
        {LE_OFFSEASON, 1, 1},           {LE_DEFENSE_AWARD, 11, 11},        {LE_ROOKIE_AWARD, 12, -1},
        {LE_MANAGER_AWARD, 13, -1},     {LE_PITCHER_AWARD, 14, 12},        {LE_HITTER_AWARD, 15, 13},
        {LE_ARBITRATION_HEARINGS, 22, -1}, {LE_FREE_AGENCY_FILING, 25, -1}, {LE_WINTER_MEETINGS_START, 45, -1},
        {LE_WINTER_MEETINGS_END, 49, -1},
    };
    for (const EXPECTED &e : expected) {
        SCOPED_TRACE(e.type);
        // A negative offset turns into an empty list, so the same comparison checks both that an
        // event falls on its day and that it was not made.
        const auto expect = [&](int offset) {
            return offset < 0 ? std::vector<std::string>{} : std::vector<std::string>{days_from(today, offset)};
        };
        EXPECT_EQ(expect(e.top_offset), days_of(SEASON_EVENTS_LEAGUE_ID, e.type));
        EXPECT_EQ(expect(e.child_offset), days_of(CHILD_ID, e.type));
    }
    EXPECT_EQ("Playoffs are over, the Offseason starts", name_of(SEASON_EVENTS_LEAGUE_ID, LE_OFFSEASON));
    EXPECT_EQ("Glove Wizard Award announced", name_of(CHILD_ID, LE_DEFENSE_AWARD));
    EXPECT_EQ(std::vector<std::string>{"2026-12-01"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_RULE5_DRAFT));
    // The event is made for this December, and the league's own date has then moved on a year,
    // ready for the next offseason.
    EXPECT_EQ("2027-12-01", season_events_day_text(league->rule_5_draft_date));
    EXPECT_TRUE(days_of(CHILD_ID, LE_RULE5_DRAFT).empty());

    // Next season opens on 2 April 2027; the preseason 60 days before.
    EXPECT_EQ("2027-04-02", season_events_day_text(league->start_date));
    EXPECT_EQ(std::vector<std::string>{"2027-04-02"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_OPENING_DAY));
    EXPECT_EQ("Regular Season begins", name_of(SEASON_EVENTS_LEAGUE_ID, LE_OPENING_DAY));
    EXPECT_EQ(std::vector<std::string>{"2027-02-01"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_PRESEASON));
    EXPECT_EQ("2027-07-01", season_events_day_text(league->allstar_date));
}

TEST_F(SeasonEvents, OffseasonWithoutArbitrationOrPlayoffs)
{
    const CALENDAR_DATE today = make_date(2026, 10, 10);
    world.current_date = today;
    // A minimum of 0 years means no arbitration. Without the hearings the filing day closes up
    // from 25 to 22, 7 days after the last award, and the winter meetings follow it from 45 to 42.
    league->rules_salary_arbitration_minimum_years = 0;
    league->disable_playoffs = 1;
    create_offseason_events(league);
    EXPECT_TRUE(days_of(SEASON_EVENTS_LEAGUE_ID, LE_ARBITRATION_HEARINGS).empty());
    EXPECT_EQ(std::vector<std::string>{days_from(today, 22)}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_FREE_AGENCY_FILING));
    EXPECT_EQ(std::vector<std::string>{days_from(today, 42)},
              days_of(SEASON_EVENTS_LEAGUE_ID, LE_WINTER_MEETINGS_START));
    EXPECT_EQ("Offseason starts", name_of(SEASON_EVENTS_LEAGUE_ID, LE_OFFSEASON));
}

// 2 April 2027 is a Friday: a forced Tuesday opens on 6 April, four days on
// in the calendar, and the All-Star game moves four days with it.
TEST_F(SeasonEvents, AForcedWeekdayMovesOpeningDayAndTheAllStarGame)
{
    world.current_date = make_date(2026, 10, 10);
    league->season_year = 2026;
    league->rules_schedule_force_start_day = 1;
    // Weekdays count from Sunday as 1, so 3 is Tuesday.
    league->rules_schedule_preferred_start_day = 3;
    league->rules_spring_training = 1;
    league->allstar_date = make_date(2027, 7, 1);
    create_offseason_events(league);
    EXPECT_EQ("2027-04-06", season_events_day_text(league->start_date));
    // The preferred date keeps 2 April; only start_date takes the shift, so the forced weekday
    // does not pile up from one season to the next through this field.
    EXPECT_EQ("2027-04-02", season_events_day_text(league->preferred_start_date));
    EXPECT_EQ("2027-07-05", season_events_day_text(league->allstar_date));
    // The other days hang on the shifted opening day, not on the preferred one: 60 days before 6
    // April is 5 February, and 30 days before it is 7 March.
    EXPECT_EQ(std::vector<std::string>{"2027-02-05"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_PRESEASON));
    EXPECT_EQ(std::vector<std::string>{"2027-03-07"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_SPRING_TRAINING));
    EXPECT_EQ("Spring Training begins", name_of(SEASON_EVENTS_LEAGUE_ID, LE_SPRING_TRAINING));
}

TEST_F(SeasonEvents, APreferredWeekdayOutsideTheWeekForcesNone)
{
    league->preferred_start_date = make_date(2027, 4, 2);
    league->rules_schedule_force_start_day = 1;
    // Weekdays run from 1 to 7, so 9 names no day. Opening day is then taken from the preferred
    // date unshifted, and the setting itself is left alone, not reset or clamped.
    league->rules_schedule_preferred_start_day = 9;
    league->create_spring_training_event();
    EXPECT_EQ("2027-04-02", season_events_day_text(league->start_date));
    EXPECT_EQ(9, league->rules_schedule_preferred_start_day);
}

TEST_F(SeasonEvents, ThePreseasonRenewsAnExistingSpringTraining)
{
    league->league_state = LEAGUE_STATE_PRESEASON;
    // Thirty days before 9 April is 10 March, the day a renewed event has to land on. In the
    // preseason state the call makes no event of its own; one has to be there already.
    league->preferred_start_date = make_date(2026, 4, 9);
    league->create_spring_training_event();
    EXPECT_TRUE(days_of(SEASON_EVENTS_LEAGUE_ID, LE_SPRING_TRAINING).empty());   // none to renew

    world.add_league_event(make_date(2026, 3, 3), LE_SPRING_TRAINING, SEASON_EVENTS_LEAGUE_ID,
                           "Spring Training Begins");
    league->create_spring_training_event();
    EXPECT_EQ(std::vector<std::string>{"2026-03-10"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_SPRING_TRAINING));
    EXPECT_EQ("2026 Spring Training Begins", name_of(SEASON_EVENTS_LEAGUE_ID, LE_SPRING_TRAINING));

    // In the offseason state the same call leaves the existing event on 10 March, although 30 days
    // before 16 April would be 17 March.
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->preferred_start_date = make_date(2026, 4, 16);
    league->create_spring_training_event();
    EXPECT_EQ(std::vector<std::string>{"2026-03-10"}, days_of(SEASON_EVENTS_LEAGUE_ID, LE_SPRING_TRAINING));
}
