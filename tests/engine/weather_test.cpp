// weather_test.cpp - the game's weather, rain and its delays, the wind
// along the ball, the attendance and the gate.
#include "engine/weather.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/attendance.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/links/commentary.h"
#include "model/people/batting_lines.h"
#include "support/engine_league.h"
#include "support/scripted_plays.h"
#include "utilities/game_random.h"

namespace {

// Calls the engine's weather, rain delay, attendance, gate and park-neutral functions directly on
// small set-ups and checks the fields or values they give back. The Weather fixture gives the park
// known climate figures and sends commentary to one static list, which outlives each test and so
// is emptied at every set-up. Attendance inherits that park and adds a helper which computes the
// crowd for one new game. Most tests put a fresh GAME on the stack over a schedule entry, and such
// entries stay in the schedule until the fixture goes.
std::vector<std::string> &spoken()
{
    static std::vector<std::string> lines;
    return lines;
}

class Weather : public EngineLeagueFixture {
protected:
    Weather()
    {
        // The list is static, so lines from an earlier test in the same process would otherwise be
        // counted here.
        spoken().clear();
        // The link is copied, changed in one entry and set again, so its other entries stay as
        // they were.
        COMMENTARY_LINK commentary = commentary_link();
        // The lambda captures nothing and reaches the list through spoken(), so it holds no
        // pointer into a fixture that may be gone.
        commentary.write_commentary_line = [](GAME *, const char *text) { spoken().push_back(text); };
        set_commentary_link(commentary);
        park().capacity = 40000;
        for (int month = 0; month < 12; ++month) {
            // Index 0 is January: the months run from 40 to 84 degrees in steps of 4, which gives
            // June, at index 5, the 60 that the range test below counts on.
            park().temperature[month] = static_cast<int16_t>(40 + 4 * month);
            park().rain[month] = 10;
        }
    }

    PARK &park() { return *database.get_park(1); }

    ScriptedPlays plays;
    // A member rather than a local, because each GAME is given its address and must not outlive
    // it.
    GAME_OPTIONS options;
};

TEST_F(Weather, ADomeIsSeventyFiveAndIndoorsWhateverTheMonth)
{
    park().type = PARK_TYPE_DOME;
    // 0 and 13 are no months at all, and a dome must not care. The park's table holds no 75, so
    // the expected temperature cannot have been read from it.
    for (int month : {1, 7, 12, 0, 13}) {
        SCOPED_TRACE(month);
        GAME made(&add_game(GT_REGULAR, month, 10), &options);
        draw_game_weather(&made);
        EXPECT_EQ(made.temperature, 75);
        EXPECT_EQ(made.weather, WEATHER_INDOOR);
    }
}

TEST_F(Weather, ARetractableRoofClosesBelowFiftyFiveOrInTheRain)
{
    park().type = PARK_TYPE_RETRACTABLE;
    GAME made(game, &options);
    const struct {
        int temperature;
        int weather;
        bool closed;
        // A closed roof mixes one part of the outside temperature with two parts of 75, in whole
        // degrees: 54 gives 204 / 3 = 68, and 80 gives 230 / 3 = 76. The rows 54 and 55 sit on
        // either side of the limit, and the third closes the roof for rain alone, warm as it is.
        int after;
    } cases[] = {{54, WEATHER_SUNNY, true, (54 + 150) / 3},
                 {55, WEATHER_PARTLY_CLOUDY, false, 55},
                 {80, WEATHER_RAIN, true, (80 + 150) / 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.temperature);
        made.temperature = c.temperature;
        made.weather = c.weather;
        // Closing the roof sets the wind to 0, so it has to be put back for each case.
        made.wind_speed = 12;
        settle_retractable_roof(&made);
        // One GAME runs through all the cases, so the second also shows that an open roof clears
        // the flag which the first case set.
        EXPECT_EQ(made.roof_closed, c.closed ? 1 : 0);
        EXPECT_EQ(made.temperature, c.after);
        EXPECT_EQ(made.weather, c.closed ? WEATHER_INDOOR : c.weather);
        EXPECT_EQ(made.wind_speed, c.closed ? 0 : 12);
    }
}

TEST_F(Weather, DrawnWeatherStaysWithinItsRangesAndAMonthOutsideTheYearUsesTodays)
{
    park().wind = 10;
    // 7 is the highest direction, so a draw that turned the wind past it would show up in the
    // upper bound below.
    park().wind_direction = 7;
    set_game_random_seed(77);
    for (int month : {0, 13, 255}) {
        SCOPED_TRACE(month);
        for (int draw = 0; draw < 200; ++draw) {
            GAME made(&add_game(GT_REGULAR, month, 15), &options);
            draw_game_weather(&made);
            // June in the fixture's world: 60 degrees, -5..+5, night -6..-8,
            // a sunny tenth up.
            EXPECT_GE(made.temperature, 60 - 5 - 8);
            // Whole-number arithmetic: 65 * 11 / 10 is 71, while the lower bound above is 47.
            EXPECT_LE(made.temperature, (60 + 5) * 11 / 10);
            EXPECT_GE(made.wind_direction, 0);
            EXPECT_LE(made.wind_direction, 7);
            // The two weather bounds rely on the order of the constants, with sunny the lowest and
            // rain the highest of those drawn outdoors.
            EXPECT_GE(made.weather, WEATHER_SUNNY);
            EXPECT_LE(made.weather, WEATHER_RAIN);
        }
    }
}

TEST_F(Weather, RainNeverStartsInTheFirstInningOrUnderAClosedRoof)
{
    GAME made(game, &options);
    made.weather = WEATHER_RAIN;
    // Each pair leaves a single obstacle: the first inning under an open roof, then the fifth
    // inning under a closed one.
    for (const auto &[inning, closed] : {std::pair{1, 0}, std::pair{5, 1}}) {
        SCOPED_TRACE(inning);
        game->innings = static_cast<uint8_t>(inning);
        made.roof_closed = static_cast<uint8_t>(closed);
        // The start of rain is a matter of chance, so one dry pitch would prove little; the
        // question is asked 5000 times.
        for (int pitch = 0; pitch < 5000; ++pitch)
            EXPECT_FALSE(check_weather_delay(&made));
        EXPECT_EQ(made.raining, 0);
    }
    // The same inning as in the second pair, now with the roof open, so that the roof alone
    // accounts for the different answer.
    game->innings = 5;
    made.roof_closed = 0;
    int started = 0;
    for (int pitch = 0; pitch < 5000 && !started; ++pitch)
        started = check_weather_delay(&made) ? 1 : 0;
    EXPECT_EQ(started, 1);
    EXPECT_EQ(made.wet_field, 1);
}

TEST_F(Weather, ADelayOfTwoHoursTakesBothAllowancesAndAddsItsTime)
{
    GAME made(game, &options);
    // The game has to be prepared and started first, since the pitchers are read from the teams'
    // position slots just below.
    ASSERT_TRUE(prepare_game(&made));
    start_game(&made);
    PLAYER *pitchers[2] = {team(AWAY_TEAM).position_player[1], team(HOME_TEAM).position_player[1]};
    for (PLAYER *pitcher : pitchers) {
        ASSERT_NE(pitcher, nullptr);
        // Both sides get the same known allowance, so the zero found later is the work of the
        // delay and not a value left by the set-up.
        pitcher->game_block.pitch_limit_today = 104;
    }
    game->innings = 3;
    made.temperature = 70;
    // Taken after the start, so that only the delay's own 120 * 60 = 7200 seconds are measured.
    const int32_t elapsed = made.elapsed_seconds;
    play_weather_delay(&made, 120);
    EXPECT_EQ(made.elapsed_seconds, elapsed + 7200);
    EXPECT_EQ(made.weather_delay_minutes, 120);
    for (PLAYER *pitcher : pitchers)
        EXPECT_EQ(pitcher->game_block.pitch_limit_today, 0);
    // The note ends in a space, which the comparison includes, so trimming it would fail here.
    EXPECT_STREQ(made.game_notes.c_str(), "Rain delay of 120 minutes in the 3rd inning. ");
    EXPECT_EQ(made.delay_happened, 1);
    EXPECT_EQ(spoken().front(), "still raining...");
    // 24 lines and the closing one: for 120 minutes that comes to one line for every five minutes.
    EXPECT_EQ(spoken().size(), 24u + 1);
    EXPECT_EQ(spoken().back(), "The rain has stopped. The delay lasted 120 minutes...");

    play_weather_delay(&made, 30);   // a shorter one takes its share of what is left
    // Nothing is left to take a share of, so the allowance has to stay at 0 and not fall below it.
    for (PLAYER *pitcher : pitchers)
        EXPECT_EQ(pitcher->game_block.pitch_limit_today, 0);
}

TEST_F(Weather, TheWindCountsAlongTheBall)
{
    GAME made(game, &options);
    made.wind_speed = 10;
    const struct {
        int ball;
        int wind;
        bool out;
        // For each ball direction one wind helps and another holds the ball back. The last row has
        // a wind that does neither, so the two functions are not simply opposites of each other.
        bool in;
    } cases[] = {{0, 3, true, false}, {0, 0, false, true}, {3, 5, true, false}, {3, 1, false, true},
                 {6, 7, true, false}, {6, 3, false, true}, {3, 4, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ball << " " << c.wind);
        made.ball_direction = c.ball;
        made.wind_direction = c.wind;
        EXPECT_EQ(wind_blows_out(&made), c.out);
        EXPECT_EQ(wind_blows_in(&made), c.in);
    }
    // The pair 0 and 3 blew out at speed 10; without any speed the same directions must not count.
    made.wind_speed = 0;
    made.ball_direction = 0;
    made.wind_direction = 3;
    EXPECT_FALSE(wind_blows_out(&made));
}

class Attendance : public Weather {
protected:
    // Each call adds another 20 June game to the schedule and leaves the park at the given
    // capacity. The weather is set by hand, so no weather draw comes before the attendance is
    // computed.
    int32_t attendance_of(int16_t type, int32_t capacity)
    {
        park().capacity = capacity;
        GAME made(&add_game(type, 6, 20), &options);
        made.weather = WEATHER_SUNNY;
        compute_attendance_and_gate(&made);
        return made.attendance;
    }
};

TEST_F(Attendance, AtLeastTenAlsoInAParkWithoutSeats)
{
    set_game_random_seed(5);
    // Capacities 0 and 5 lie below the minimum of ten, which therefore wins over the number of
    // seats.
    for (int32_t capacity : {0, 5, 40000}) {
        SCOPED_TRACE(capacity);
        for (int16_t type : {GT_REGULAR, GT_SPRING, GT_PLAYOFF, GT_ALLSTAR, GT_EXHIBITION})
            EXPECT_GE(attendance_of(type, capacity), 10);
    }
    EXPECT_EQ(attendance_of(GT_REGULAR, 0), 10);
}

TEST_F(Attendance, SpringTrainingDrawsAtMostATenth)
{
    // An attractive home side on purpose, so that it is the spring rule and not weak demand that
    // keeps the crowd small.
    team(HOME_TEAM).finances.fan_interest = 100;
    team(HOME_TEAM).g = 40;
    team(HOME_TEAM).gb = 12;
    team(HOME_TEAM).finances.ticket_price = 25;
    set_game_random_seed(9);
    // The crowd varies from draw to draw, so the largest of 50 is held against the limit.
    int32_t spring_most = 0;
    for (int draw = 0; draw < 50; ++draw)
        spring_most = std::max(spring_most, attendance_of(GT_SPRING, 40000));
    // (115 + 9 day points) / 10, then the random terms: +1 point, the
    // hundredth of the park, and never under 10 %.
    EXPECT_LE(spring_most, 40000 * 14 / 100 + 400);
    // 12000 at least for a regular game against the 5600 + 400 = 6000 allowed above, so the cut
    // belongs to spring games and not to this team or park.
    EXPECT_GE(attendance_of(GT_REGULAR, 40000), 40000 * 30 / 100);
}

// The answer follows the schedule as it is now, whatever game answered last:
// a game since deleted or not played, or one moved in the list, is not taken
// for a home game played.
TEST_F(Attendance, AHomeGamePlayedIsLookedForInTheScheduleAsItIsNow)
{
    const TEAM &home = team(HOME_TEAM);
    const TEAM &away = team(AWAY_TEAM);
    // These stand ahead of the games under test, so removing entries from the front later shifts
    // those games without deleting them.
    for (int day = 1; day <= 5; ++day)
        add_game(GT_SPRING, 3, day);
    // The entry is kept by reference and its flags are changed directly. Nothing tells
    // home_game_played() of it, so an answer remembered from the last call would fail below.
    SCHEDULED_GAME &first = add_game(GT_REGULAR, 4, 2);
    EXPECT_FALSE(home_game_played(home, GT_REGULAR));
    first.played = 1;
    EXPECT_TRUE(home_game_played(home, GT_REGULAR));
    // Same played game, but asked for the visitors and then for another game type: both the home
    // side and the type have to match.
    EXPECT_FALSE(home_game_played(away, GT_REGULAR));
    EXPECT_FALSE(home_game_played(home, GT_PLAYOFF));
    first.deleted = 1;
    EXPECT_FALSE(home_game_played(home, GT_REGULAR));
    first.deleted = 0;
    EXPECT_TRUE(home_game_played(home, GT_REGULAR));
    first.played = 0;
    EXPECT_FALSE(home_game_played(home, GT_REGULAR));

    // A later game answers; then the list shrinks under the place it was
    // found at, and a game of another league takes that place.
    SCHEDULED_GAME &later = add_game(GT_REGULAR, 4, 9);
    later.played = 1;
    EXPECT_TRUE(home_game_played(home, GT_REGULAR));
    for (int i = 0; i < 3; ++i)
        world().schedule.remove(0);
    EXPECT_TRUE(home_game_played(home, GT_REGULAR));
    later.league_id = LEAGUE_ID + 1;
    SCHEDULED_GAME &other_league = add_game(GT_REGULAR, 4, 10);
    other_league.played = 1;
    other_league.league_id = LEAGUE_ID + 1;
    // Both played games now belong to another league, and the first game was set back to unplayed,
    // so nothing is left to find.
    EXPECT_FALSE(home_game_played(home, GT_REGULAR));
}

TEST_F(Attendance, TheGateIsSplitByTheVisitorsShare)
{
    TEAM &home = team(HOME_TEAM);
    TEAM &away = team(AWAY_TEAM);
    home.finances.ticket_price = 20;
    league->rules_financials = 1;
    const struct {
        uint8_t share;
        int16_t type;
    } cases[] = {{0, GT_REGULAR}, {20, GT_REGULAR}, {35, GT_PLAYOFF}, {20, GT_EXHIBITION}, {20, GT_SPRING}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.share) << " " << c.type);
        league->visiting_gate_share = c.share;
        // Clearing the books keeps one case's takings out of the next, but wipes the ticket price
        // too, which is why it is set again.
        home.finances = TEAM_FINANCES();
        away.finances = TEAM_FINANCES();
        home.finances.ticket_price = 20;
        GAME made(&add_game(c.type, 6, 20), &options);
        compute_attendance_and_gate(&made);
        const double takings = made.attendance * 20.0;
        const bool playoff = c.type == GT_PLAYOFF;
        // Playoff money is booked in a field of its own, so the case's type decides where to look.
        const int32_t home_got = playoff ? home.finances.playoff_revenue : home.finances.gate_revenue;
        const int32_t away_got = playoff ? away.finances.playoff_revenue : away.finances.gate_revenue;
        if (c.type == GT_EXHIBITION || c.type == GT_SPRING) {
            EXPECT_EQ(home_got, 0);
            EXPECT_EQ(away_got, 0);
            EXPECT_EQ(home.finances.attendance, 0);
            continue;
        }
        // With a share of 20, a crowd of 30000 at 20 a ticket takes 600000: 480000 for the home
        // side and 120000 for the visitors.
        EXPECT_EQ(home_got, round_to_int(takings * (100 - c.share) / 100));
        EXPECT_EQ(away_got, round_to_int(takings * c.share / 100));
        EXPECT_EQ(home.finances.attendance, made.attendance);
    }
    league->parent_league_id = 4;   // a minor league books no gate
    home.finances = TEAM_FINANCES();
    GAME minor(&add_game(GT_REGULAR, 6, 21), &options);
    compute_attendance_and_gate(&minor);
    EXPECT_EQ(home.finances.gate_revenue, 0);
}

TEST_F(Attendance, AParkNeutralLineTakesTheFactorsOut)
{
    // Each factor counts at half its distance from 1: 1.2 divides the hits by 1.1, 0.8 the doubles
    // by 0.9 (27 becomes 30), and 1.5 the home runs by 1.25 (25 becomes 20).
    park().avg = 1.2;
    park().d = 0.8;
    park().t = 1.0;
    park().hr = 1.5;
    BASIC_BATTING_STATS line;
    line.ab = 500;
    line.h = 150;
    line.d = 27;
    line.t = 3;
    line.hr = 25;
    line.bb = 40;
    line.hp = 5;
    line.sf = 4;
    const NEUTRAL_BATTING_RATES rates = park_neutral_rates(&park(), line);
    // 136.36 rounds to 136 hits before any rate is formed, so the average is 136 / 500 = .272 and
    // the slugging (136 + 30 + 6 + 60) / 500 = .464.
    const int h = round_to_int(150 / 1.1);   // doubles 30, triples 3, home runs 20
    EXPECT_DOUBLE_EQ(rates.avg, h / 500.0);
    EXPECT_DOUBLE_EQ(rates.slg, (h + 30 + 2 * 3 + 3 * 20) / 500.0);
    // 549 is 500 at bats, 40 walks, 5 hit batters and 4 sacrifice flies, all taken as played; only
    // the hits are adjusted.
    EXPECT_DOUBLE_EQ(rates.obp, (40 + 5 + h) / 549.0);
    // Without a park, the rates of the line's own BATTING_STATS, exactly.
    BATTING_STATS own;
    own.add_basic_stats(line);
    const NEUTRAL_BATTING_RATES as_played = park_neutral_rates(nullptr, line);
    EXPECT_EQ(as_played.avg, own.avg);
    EXPECT_EQ(as_played.obp, own.obp);
    EXPECT_EQ(as_played.slg, own.slg);
    // A walk alone has no at bat: no average or slugging.
    BASIC_BATTING_STATS walk;
    walk.pa = 1;
    walk.bb = 1;
    // The zero at bats must not be divided by, while the on-base rate still has its one time on
    // base out of one.
    const NEUTRAL_BATTING_RATES walked = park_neutral_rates(&park(), walk);
    EXPECT_EQ(walked.avg, 0);
    EXPECT_EQ(walked.slg, 0);
    EXPECT_EQ(walked.obp, 1);
}

}   // namespace
