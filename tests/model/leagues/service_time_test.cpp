// service_time_test.cpp - team control, arbitration, the super-two group
// (kept or walked), season-end free agency and the compensation classes.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "support/test_home.h"

namespace {

constexpr int32_t SERVICE_TIME_SEASON = 2008;
// These numbers go straight into world().add_league_event as the type, so they must match the
// types the league code looks for; otherwise the super-two window would not open and the season's
// end would not be found.
constexpr int32_t EVENT_REGULAR_SEASON_ENDS = 13;
constexpr int32_t EVENT_FREE_AGENCY_FILING = 17;

class ServiceTimeTest : public TestHomeFixture {
protected:
    // The world has to exist first, since set_today and the leagues list reach through it. 20
    // October is the date unless a test changes it, three weeks before the filing day that
    // open_super_two_window adds.
    ServiceTimeTest() : database("Service.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        set_today(10, 20);
        auto made = std::make_unique<LEAGUE>();
        made->league_id = 1;
        made->league_level = LEAGUE_LEVEL_MAJOR;
        made->season_year = SERVICE_TIME_SEASON;
        made->world = database.world.get();
        world().leagues.add(std::move(made));
        auto team = std::make_unique<TEAM>();
        team->league_id = 1;
        database.add_team(std::move(team));
        app_state.database = &database;
    }
    // Runs before the database member is destroyed, so app_state does not keep a pointer to a
    // database that is gone.
    ~ServiceTimeTest() override { app_state.database = nullptr; }

    WORLD &world() { return *database.world; }
    LEAGUE &league() { return *world().get_league(1); }

    void set_today(int month, int day)
    {
        world().current_date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(SERVICE_TIME_SEASON), CALENDAR_DAY(day));
    }

    // Belongs to league 1 and has no name. The event is returned so that a test can change it
    // later, as when it is marked as over.
    LEAGUE_EVENT *add_event(int32_t type, int month, int day)
    {
        CALENDAR_DATE date;
        date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(SERVICE_TIME_SEASON), CALENDAR_DAY(day));
        return world().add_league_event(date, type, 1, nullptr);
    }

    // A player with this season's line in the league unless told otherwise.
    PLAYER &add_player(int years, int days = 0, int days_this_year = 0, bool with_line = true)
    {
        auto player = std::make_unique<PLAYER>();
        player->mlb_service_years = static_cast<uint8_t>(years);
        player->mlb_service_days = static_cast<int16_t>(days);
        player->mlb_service_days_this_year = static_cast<int16_t>(days_this_year);
        player->league_id = 1;
        // Without a line for this season in this league a player is not counted in the super-two
        // class, whatever his service days.
        if (with_line) {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = SERVICE_TIME_SEASON;
            line->team_id = 1;
            line->league_id = 1;
            line->level_id = LEAGUE_LEVEL_MAJOR;
            line->split_id = 1;
            player->batting_lines.add(std::move(line));
        }
        PLAYER *added = player.get();
        database.add_player(std::move(player));
        return *added;
    }

    // The offseason before the free-agency filing day.
    void open_super_two_window()
    {
        league().league_state = LEAGUE_STATE_OFFSEASON;
        add_event(EVENT_FREE_AGENCY_FILING, 11, 10);
    }

    DATABASE database;
};

TEST_F(ServiceTimeTest, ServiceTableByRules)
{
    struct CASE {
        int arbitration, free_agency, years;
        bool controlled, arbitration_eligible, free_agent;
    };
    // With 3 and 6 a player is controlled through year 2, eligible for arbitration in years 3 to 5
    // and free from 6 on. An arbitration minimum of 0 stretches control up to free agency, as at
    // year 5. A free-agency minimum of 0 makes all three answers false.
    const CASE cases[] = {
        {3, 6, 0, true, false, false},  {3, 6, 2, true, false, false},  {3, 6, 3, false, true, false},
        {3, 6, 5, false, true, false},  {3, 6, 6, false, false, true},  {3, 6, 9, false, false, true},
        {0, 6, 2, true, false, false},  {0, 6, 5, true, false, false},  {0, 6, 6, false, false, true},
        {3, 0, 0, false, false, false}, {3, 0, 4, false, false, false}, {3, 0, 8, false, false, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "A " << c.arbitration << " F " << c.free_agency << " Y " << c.years);
        league().rules_salary_arbitration_minimum_years = static_cast<uint16_t>(c.arbitration);
        league().rules_fa_minimum_years = static_cast<uint16_t>(c.free_agency);
        const int32_t id = add_player(c.years).player_id;
        EXPECT_EQ(league().is_under_team_control(id), c.controlled);
        EXPECT_EQ(league().is_arbitration_eligible(id), c.arbitration_eligible);
        EXPECT_EQ(league().is_free_agent_eligible(id), c.free_agent);
        // No season-end event has been added, so no days can still be gained and this answer has
        // to equal the plain one.
        EXPECT_EQ(league().is_free_agent_at_season_end(id), c.free_agent);
    }
    // An id that names no player gets false from both questions.
    EXPECT_FALSE(league().is_under_team_control(9999));
    EXPECT_FALSE(league().is_arbitration_eligible(9999));
}

TEST_F(ServiceTimeTest, SuperTwoGroupIsTheTopShareAndTheTiedDays)
{
    open_super_two_window();
    // Ten in the class, sorted 150, 140, 130 (the cut at position 2), two
    // more at 130, then fewer days.
    const int days[] = {120, 130, 150, 130, 140, 100, 130, 90, 80, 110};
    std::vector<int32_t> ids;
    for (int d : days)
        ids.push_back(add_player(2, d, 30).player_id);
    // These three have more days than the cut, and each fails one condition: no line, no days this
    // year, or a year too many. If all were counted, position 2 would be the one with 160 days and
    // those at 130 would drop out.
    const int32_t no_line = add_player(2, 160, 30, false).player_id;
    const int32_t no_days_this_year = add_player(2, 170, 0).player_id;
    const int32_t three_years = add_player(3, 170, 30).player_id;

    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "days " << days[i]);
        EXPECT_EQ(league().is_super_two(ids[i], false), days[i] >= 130);
        // A player with two years is short of the three that arbitration asks for, so membership
        // in the group is what makes him eligible.
        EXPECT_EQ(league().is_arbitration_eligible(ids[i]), days[i] >= 130);
    }
    EXPECT_FALSE(league().is_super_two(no_line, false));
    EXPECT_FALSE(league().is_super_two(no_days_this_year, false));
    EXPECT_FALSE(league().is_super_two(three_years, false));
    EXPECT_FALSE(league().is_super_two(9999, false));
}

TEST_F(ServiceTimeTest, The2012ShareTakesOneMoreOfFourteen)
{
    open_super_two_window();
    std::vector<int32_t> ids;   // 200, 190, ... 70 days
    // Added from most days to fewest, so an index into ids is also the position in the sorted
    // class.
    for (int d = 200; d >= 70; d -= 10)
        ids.push_back(add_player(2, d, 30).player_id);
    // round(14 x .17) = 2 takes positions 0 to 2; round(14 x .22) = 3 one more.
    EXPECT_TRUE(league().is_super_two(ids[2], false));
    EXPECT_FALSE(league().is_super_two(ids[3], false));
    // The rule changes after the class has been asked once on the same date, so an answer kept
    // from the .17 share must not be used again.
    league().cba_2012_rules = 1;
    EXPECT_TRUE(league().is_super_two(ids[3], false));
    EXPECT_FALSE(league().is_super_two(ids[4], false));
}

TEST_F(ServiceTimeTest, SuperTwoNeedsItsWindowUnlessForced)
{
    // Alone in his class he is at position 0, and round(1 x .17) = 0 makes him the cut himself, so
    // a class of one has one member.
    const int32_t id = add_player(2, 150, 30).player_id;
    league().league_state = LEAGUE_STATE_REGULAR_SEASON;
    LEAGUE_EVENT *filing = add_event(EVENT_FREE_AGENCY_FILING, 11, 10);
    EXPECT_FALSE(league().is_super_two(id, false));
    // The second argument skips the test of the window but not the test of the class. Arbitration
    // asks without it, so outside the window the player is not eligible.
    EXPECT_TRUE(league().is_super_two(id, true));
    EXPECT_FALSE(league().is_arbitration_eligible(id));

    league().league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_TRUE(league().is_super_two(id, false));
    // The state is still the offseason; the filing event being over is enough to close the window.
    filing->event_over = 1;
    EXPECT_FALSE(league().is_super_two(id, false));
    EXPECT_TRUE(league().is_super_two(id, true));
}

TEST_F(ServiceTimeTest, EmptyClassHasNoGroup)
{
    open_super_two_window();
    const int32_t without_line = add_player(2, 150, 30, false).player_id;
    // Forced, so the closed window cannot be the reason: the only player has no line, the class is
    // empty, and both ways of asking have to cope with that.
    EXPECT_FALSE(league().is_super_two(without_line, true));
    EXPECT_FALSE(league().is_super_two_by_walk(without_line, true));
    league().rules_salary_arbitration_minimum_years = 0;
    const int32_t no_arbitration = add_player(0, 150, 30).player_id;
    EXPECT_FALSE(league().is_super_two(no_arbitration, true));
}

// The kept class answers as the walk does while players gain days from one
// date to the next and the share and class change.
TEST_F(ServiceTimeTest, KeptClassAnswersAsTheWalkOnEveryDate)
{
    open_super_two_window();
    std::vector<PLAYER *> players;
    // A fixed start value makes the draws repeat, so a failure can be run again. The unsigned
    // arithmetic wraps around without harm, and the result is taken from the upper bits.
    uint32_t draw = 12345;
    const auto next = [&draw](uint32_t range) {
        draw = draw * 1103515245u + 12345u;
        return (draw >> 16) % range;
    };
    // Zero to three years mix the class with players outside it. Days come in steps of 4 from 0 to
    // 156, so ties at the cut are likely, and some players have no days this year or no line.
    for (int i = 0; i < 60; ++i)
        players.push_back(&add_player(static_cast<int>(next(4)), static_cast<int>(next(40) * 4),
                                      static_cast<int>(next(3)) * 20, next(5) != 0));
    for (int day = 1; day <= 8; ++day) {
        set_today(10, day);
        if (day == 5)
            league().cba_2012_rules = 1;
        // Joins at the top with 200 days but is not in the list being walked, so what is tested is
        // how his arrival moves the cut for the others.
        if (day == 7)
            add_player(2, 200, 10);
        for (PLAYER *player : players) {
            SCOPED_TRACE(testing::Message() << "day " << day << " player " << player->player_id);
            EXPECT_EQ(league().is_super_two(player->player_id, false),
                      league().is_super_two_by_walk(player->player_id, false));
            EXPECT_EQ(league().is_super_two(player->player_id, true),
                      league().is_super_two_by_walk(player->player_id, true));
        }
        // Gains of 0 to 8 days come after the day's questions, so the next ones are asked under a
        // new date, and the class kept for the old date has to give way.
        for (PLAYER *player : players)
            player->mlb_service_days = static_cast<int16_t>(player->mlb_service_days + next(9));
    }
}

TEST_F(ServiceTimeTest, SeasonEndFreeAgencyNeedsTheDaysTheSeasonCanGive)
{
    league().league_state = LEAGUE_STATE_REGULAR_SEASON;
    set_today(8, 1);
    // 172 days a year, 100 banked: 72 needed.
    const int32_t full_season = add_player(5, 100, 120).player_id;
    const int32_t short_season = add_player(5, 100, 50).player_id;
    EXPECT_FALSE(league().is_free_agent_at_season_end(short_season));   // no season end event
    add_event(EVENT_REGULAR_SEASON_ENDS, 10, 12);                     // 72 days after 1 August
    // Both players need 72 more days. This one has had 120 of the season's 172, so he can gain 52
    // at most; the other can still gain 122 and is limited only by the days left.
    EXPECT_FALSE(league().is_free_agent_at_season_end(full_season));    // 172 - 120 = 52 < 72
    EXPECT_TRUE(league().is_free_agent_at_season_end(short_season));
    set_today(8, 2);
    EXPECT_FALSE(league().is_free_agent_at_season_end(short_season));   // 71 days left
    league().league_state = LEAGUE_STATE_PLAYOFFS;
    // Back on the date that gave true, so that the playoff state alone accounts for the answer.
    // Below, the state is put back in the same way before the zero rule is tried.
    set_today(8, 1);
    EXPECT_FALSE(league().is_free_agent_at_season_end(short_season));
    league().league_state = LEAGUE_STATE_REGULAR_SEASON;
    league().rules_min_service_days = 0;
    EXPECT_FALSE(league().is_free_agent_at_season_end(short_season));
}

TEST(FreeAgentCompensation, ClassesByValueAndPlayingTime)
{
    struct CASE {
        double stats_value, playing_time;
        int expected;
    };
    // The rows sit in pairs around the edges: value 1 against 0 at time 95, time 101 against 95 at
    // value -3, and time 66 against 65 at value -9. At -12 even a time of 101 earns nothing.
    const CASE cases[] = {
        {1, 95, FA_COMPENSATION_TYPE_A},   {-3, 101, FA_COMPENSATION_TYPE_A}, {-3, 95, FA_COMPENSATION_TYPE_B},
        {-12, 101, FA_COMPENSATION_NONE},  {0, 95, FA_COMPENSATION_TYPE_B},   {-9, 66, FA_COMPENSATION_TYPE_B},
        {-9, 65, FA_COMPENSATION_NONE},    {-10, 80, FA_COMPENSATION_NONE},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "S " << c.stats_value << " P " << c.playing_time);
        EXPECT_EQ(classify_free_agent_compensation(c.stats_value, c.playing_time), c.expected);
    }
}

TEST_F(ServiceTimeTest, CompensationNeedsALineThisSeason)
{
    const int32_t without_line = add_player(6, 0, 0, false).player_id;
    EXPECT_EQ(league().get_free_agent_compensation_type(without_line), FA_COMPENSATION_NONE);
    EXPECT_EQ(league().get_free_agent_compensation_type(9999), FA_COMPENSATION_NONE);
    // The 2012 class asks for a season with one team first.
    league().cba_2012_rules = 1;
    // The helper gives him a line with team 1; the second line below, same season and league but
    // team 2, is what makes the season a split one.
    PLAYER &traded = add_player(6, 0, 100);
    auto second = std::make_unique<BASIC_BATTING_STATS>();
    second->year = SERVICE_TIME_SEASON;
    second->team_id = 2;
    second->league_id = 1;
    second->split_id = 1;
    traded.batting_lines.add(std::move(second));
    // Checks the premise first, so that the missing compensation can be put down to the two teams.
    EXPECT_FALSE(traded.played_full_season_for_one_team());
    EXPECT_EQ(league().get_free_agent_compensation_type(traded.player_id), FA_COMPENSATION_NONE);
}

}   // namespace
