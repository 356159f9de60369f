// world_schedule_test.cpp - the world's schedule store: deleted slots are
// reused, the date and team queries, the opponent look-back across the new
// year, the series a team begins and the refusals of a new schedule.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/schedule_series.h"
#include "platform/ptr_array.h"
#include "support/calendar_dates.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

// The date queries below take league id 0 as a request over both leagues, so these two ids have to
// be non-zero and different.
constexpr int32_t WORLD_SCHEDULE_LEAGUE_A = 1;
constexpr int32_t WORLD_SCHEDULE_LEAGUE_B = 2;

// A home of its own: a new schedule first looks for a schedule file.
class WorldSchedule : public TestHomeFixture {
protected:
    // The clock stands at 13:05 while a SCHEDULED_GAME gets just a day, month and year, so a query
    // that starts from the current date has to compare whole days.
    WorldSchedule() : world(nullptr) { world.current_date = make_date(2012, 6, 10, 13, 5); }

    // A game days_from_today after 10 June 2012.
    SCHEDULED_GAME *add(int days_from_today, int32_t home, int32_t away,
                        int32_t league_id = WORLD_SCHEDULE_LEAGUE_A, int16_t game_type = GT_REGULAR)
    {
        // The offset starts from a fixed 10 June, not from world.current_date, so a test may
        // change the current date without moving its games. For example, -40 gives 1 May and 100
        // gives 18 September.
        CALENDAR_DATE date = make_date(2012, 6, 10);
        date.add_days(days_from_today);
        return add_on(date, home, away, league_id, game_type);
    }

    SCHEDULED_GAME *add_on(const CALENDAR_DATE &date, int32_t home, int32_t away,
                           int32_t league_id = WORLD_SCHEDULE_LEAGUE_A, int16_t game_type = GT_REGULAR)
    {
        // game_id is left unset because add_scheduled_game hands it out from the slot. The world
        // takes ownership; the pointer returned is for flags and comparisons and must not be freed
        // by a test.
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->day = static_cast<uint8_t>(date.day);
        game->month = static_cast<uint8_t>(date.month);
        game->year = static_cast<uint16_t>(date.year);
        game->home_team = home;
        game->away_team = away;
        game->league_id = league_id;
        game->game_type = game_type;
        return world.add_scheduled_game(std::move(game));
    }

    std::vector<SCHEDULED_GAME *> games_on(int32_t league_id, const CALENDAR_DATE &date) const
    {
        PTRARRAY list;
        // If the query appended instead of emptying the list, this null would come back as the
        // first element and the vector comparisons would fail.
        list.add(nullptr);   // emptied first
        world.get_scheduled_games_on_date(&list, league_id, date);
        std::vector<SCHEDULED_GAME *> games;
        for (int32_t i = 0; i < list.count(); ++i)
            games.push_back(list.get_as<SCHEDULED_GAME>(i));
        return games;
    }

    // The base fixture is built before this member and destroyed after it, so the test's home
    // exists for the world's whole life.
    WORLD world;
};

// Kept outside the fixture because the presenter is a plain function with no object to write to.
// The test that uses it clears it before each case.
std::vector<std::string> shown_boxes;

// Keeps the text alone, as a string copy, so the caller's buffer need not outlive the call.
void world_schedule_capture_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    shown_boxes.emplace_back(text);
}

} // namespace

TEST_F(WorldSchedule, ADeletedGamesSlotAndIdGoToTheNextGame)
{
    add(0, 1, 2);
    SCHEDULED_GAME *dropped = add(0, 3, 4);
    add(0, 5, 6);
    // Deleting is just this flag: the game stays in its slot until a later add takes the slot
    // over. After that add the test no longer reads through dropped.
    dropped->deleted = 1;
    SCHEDULED_GAME *added = add(1, 7, 8);
    // The id is the slot index plus one. The new game takes slot 1 and so id 2, and the count
    // stays 3; with no deleted slot left, the next game is appended in slot 3 with id 4.
    EXPECT_EQ(world.schedule.count(), 3);
    EXPECT_EQ(world.schedule.get(1), added);
    EXPECT_EQ(added->game_id, 2);
    EXPECT_EQ(add(1, 9, 10)->game_id, 4);
}

TEST_F(WorldSchedule, DateQueriesTakeTheDayAndTheLeague)
{
    const CALENDAR_DATE today = make_date(2012, 6, 10, 22, 0);   // the hour never counts
    SCHEDULED_GAME *a_game = add(0, 1, 2);
    SCHEDULED_GAME *b_game = add(0, 11, 12, WORLD_SCHEDULE_LEAGUE_B);
    add(1, 5, 6);
    add(0, 3, 4)->deleted = 1;   // last: nothing added later takes its slot
    b_game->played = 1;

    // Results come in store order. The played game is included and the deleted one is left out,
    // although it falls on the same day.
    EXPECT_EQ(games_on(0, today), (std::vector<SCHEDULED_GAME *>{a_game, b_game}));
    EXPECT_EQ(games_on(WORLD_SCHEDULE_LEAGUE_B, today), std::vector<SCHEDULED_GAME *>{b_game});
    EXPECT_EQ(world.count_games_on_date(0, today), 2);
    EXPECT_EQ(world.count_games_on_date(WORLD_SCHEDULE_LEAGUE_A, today), 1);
    EXPECT_EQ(world.count_games_on_date(3, today), 0);

    // Team 12 is the visitor in its game, so the query has to look at both sides.
    EXPECT_TRUE(world.team_plays_on(today, 12));
    EXPECT_FALSE(world.team_plays_on(today, 3));   // a deleted game
    EXPECT_EQ(world.count_played_games_on_date(today, 11), 1);
    EXPECT_EQ(world.count_played_games_on_date(today, 1), 0);

    // -1 is neither of the two flag values, which shows that the call writes the flag itself.
    int home_flag = -1;
    EXPECT_EQ(world.find_opponent_on_date(today, 2, &home_flag), 1);
    EXPECT_EQ(home_flag, 0);
    EXPECT_EQ(world.find_opponent_on_date(today, 1, &home_flag), 2);
    EXPECT_EQ(home_flag, 1);
    // Team 3 has just a deleted game that day. Opponent 0 means none, and the flag is still
    // written, as 0.
    EXPECT_EQ(world.find_opponent_on_date(today, 3, &home_flag), 0);
    EXPECT_EQ(home_flag, 0);
}

TEST_F(WorldSchedule, PreviousOpponentLooksBackTenDaysAcrossTheNewYear)
{
    add_on(make_date(2011, 12, 22), 1, 9);   // eleven days back: too far
    add_on(make_date(2011, 12, 25), 7, 1);
    // On 1 January team 1 has this game and the one of 25 December behind it, and the later one
    // answers: opponent 4, at home. On 29 December this game is still ahead, so the search goes
    // back to 25 December, where team 1 was the visitor: opponent 7, flag 0.
    add_on(make_date(2011, 12, 30), 1, 4);
    // The one game of team 3. It lies ten days before 7 January and eleven before 8 January, so
    // moving today by a single day turns opponent 5 into 0.
    add_on(make_date(2011, 12, 28), 5, 3);

    struct CASE {
        CALENDAR_DATE today;
        int32_t team;
        int32_t opponent;
        int home_flag;
    } const cases[] = {
        {make_date(2012, 1, 1), 1, 4, 1},    // the newest of the ten days
        {make_date(2011, 12, 29), 1, 7, 0},
        {make_date(2012, 1, 7), 3, 5, 0},    // ten days back, the last day looked at
        {make_date(2012, 1, 8), 3, 0, 0},
        {CALENDAR_DATE(), 1, 0, 0},          // no current date
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(testing::Message() << test.today.day << "." << int(test.today.month)
                                        << " team " << test.team);
        world.current_date = test.today;
        int home_flag = -1;
        EXPECT_EQ(world.find_previous_opponent(test.team, &home_flag), test.opponent);
        EXPECT_EQ(home_flag, test.home_flag);
    }
}

TEST_F(WorldSchedule, NewSeriesCountsItsGamesOverElevenDays)
{
    struct CASE {
        const char *name;
        int32_t yesterday_home, yesterday_away;   // 0: no game
        SCHEDULE_SERIES expected;
    } const cases[] = {
        {"yesterday's series goes on", 1, 2, {0, 0, 0}},
        {"a new opponent", 3, 1, {1, 2, 4}},
        {"the same teams with the sides changed", 2, 1, {1, 2, 4}},
        {"no game before", 0, 0, {1, 2, 4}},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        // The store is emptied outright, not flagged, so no game of the previous case is left to
        // be counted.
        world.schedule.clear();
        // The same home and away teams yesterday mean the series is already under way and all
        // three fields come back 0. With the sides swapped it counts as a new one.
        if (test.yesterday_home)
            add(-1, test.yesterday_home, test.yesterday_away);
        add(0, 1, 5, WORLD_SCHEDULE_LEAGUE_A, GT_SPRING);   // spring games are passed over
        add(0, 1, 2);
        add(1, 1, 2);
        add(2, 1, 2);
        // Added before the 1-2 game of the same day so that it is met first and that game is not
        // counted. The total is days 0, 1, 2 and 11, which makes 4.
        add(3, 1, 4);   // the home team hosts someone else: the day's scan stops
        add(3, 1, 2);
        add(11, 1, 2);  // the eleventh day still counts
        add(12, 1, 2);

        // The nines have to be overwritten even when no series begins, since that case expects
        // zeros.
        SCHEDULE_SERIES series{9, 9, 9};
        world.get_new_series(1, &series);
        EXPECT_EQ(series.home_team_id, test.expected.home_team_id);
        EXPECT_EQ(series.away_team_id, test.expected.away_team_id);
        EXPECT_EQ(series.game_count, test.expected.game_count);
    }

    // Without a current date no series begins (and the scan ends).
    world.current_date = CALENDAR_DATE();
    SCHEDULE_SERIES series{9, 9, 9};
    world.get_new_series(1, &series);
    EXPECT_EQ(series.game_count, 0);
}

TEST_F(WorldSchedule, DeletingALeaguesGamesKeepsWhatIsAskedFor)
{
    SCHEDULED_GAME *regular = add(0, 1, 2);
    // 1 May, the earliest game of league A, so it sets the first game date until the spring games
    // are deleted. The date then moves to the regular game of 10 June.
    SCHEDULED_GAME *spring = add(-40, 1, 2, WORLD_SCHEDULE_LEAGUE_A, GT_SPRING);
    SCHEDULED_GAME *playoff = add(100, 1, 2, WORLD_SCHEDULE_LEAGUE_A, GT_PLAYOFF);
    SCHEDULED_GAME *extra = add(90, 1, 2);
    extra->extra_game = 1;
    SCHEDULED_GAME *all_star = add(30, 1, 2, WORLD_SCHEDULE_LEAGUE_A, GT_ALLSTAR);
    // A spring game too, but of the other league: deleting by type must also check the league.
    SCHEDULED_GAME *other = add(0, 11, 12, WORLD_SCHEDULE_LEAGUE_B, GT_SPRING);

    EXPECT_EQ(world.find_league_game_of_type_4(WORLD_SCHEDULE_LEAGUE_A), all_star);
    EXPECT_EQ(world.get_first_game_date(WORLD_SCHEDULE_LEAGUE_A).month, 5);   // the spring game
    world.delete_league_games_of_type_2(WORLD_SCHEDULE_LEAGUE_A);
    EXPECT_TRUE(spring->deleted);
    EXPECT_FALSE(other->deleted);
    EXPECT_EQ(world.get_first_game_date(WORLD_SCHEDULE_LEAGUE_A).day, 10);

    // With true, the regular season's own games and the all-star game stay, while playoff and
    // extra games go. The extra game has the regular type, so its extra_game flag decides.
    world.delete_league_games(WORLD_SCHEDULE_LEAGUE_A, true);
    EXPECT_FALSE(regular->deleted);
    EXPECT_FALSE(all_star->deleted);
    EXPECT_TRUE(playoff->deleted);
    EXPECT_TRUE(extra->deleted);

    // With false the rest of league A goes as well. The games are flagged, not freed, so the
    // pointers can still be read.
    world.delete_league_games(WORLD_SCHEDULE_LEAGUE_A, false);
    EXPECT_TRUE(regular->deleted);
    EXPECT_TRUE(all_star->deleted);
    EXPECT_FALSE(other->deleted);
    EXPECT_FALSE(world.league_has_games(WORLD_SCHEDULE_LEAGUE_A));
    EXPECT_TRUE(world.league_has_games(WORLD_SCHEDULE_LEAGUE_B));
    EXPECT_EQ(world.find_league_game_of_type_4(WORLD_SCHEDULE_LEAGUE_A), nullptr);
    EXPECT_FALSE(world.get_first_game_date(WORLD_SCHEDULE_LEAGUE_A).is_set());
}

TEST_F(WorldSchedule, GamesOfAnUnknownTeamAreNotCounted)
{
    // A game is in the store, so the zero below cannot come from an empty schedule.
    add(0, 1, 2);
    EXPECT_EQ(world.count_team_games(1, -1, -1), 0);
}

TEST_F(WorldSchedule, ANewScheduleIsRefusedOrGenerated)
{
    auto league = std::make_unique<LEAGUE>();
    league->league_id = WORLD_SCHEDULE_LEAGUE_A;
    league->structure_changed = 1;
    const CALENDAR_DATE opening_day = make_date(2012, 4, 5);
    league->start_date = opening_day;
    // Taken before the move, which leaves league empty; the world owns the object from then on.
    LEAGUE *kept = league.get();
    world.leagues.add(std::move(league));
    set_message_box_presenter(world_schedule_capture_box);
    shown_boxes.clear();

    struct CASE {
        const char *name;
        bool balanced, inter_league, strict;
        int16_t game_type;
        bool keeps_games;
        bool refused;
    } const cases[] = {
        {"strict, inter-league", true, true, true, GT_REGULAR, false, true},
        {"strict, unbalanced spring training", false, false, true, GT_SPRING, true, true},
        {"not strict: a league without teams gets an empty schedule", false, true, false, GT_REGULAR, false, false},
        {"spring training keeps the season", true, false, true, GT_SPRING, true, false},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        shown_boxes.clear();
        world.schedule.clear();
        // A regular game. A refusal alone does not keep it: the first case is refused and still
        // expects it deleted, while both spring cases expect it to stay.
        SCHEDULED_GAME *existing = add(0, 1, 2);
        // A generated schedule clears this flag and a refused one leaves it, so it has to be set
        // again for every case.
        kept->structure_changed = 1;
        EXPECT_EQ(world.generate_schedule(WORLD_SCHEDULE_LEAGUE_A, 162, opening_day, 3, test.balanced,
                                          test.inter_league, test.game_type, test.strict),
                  !test.refused);
        EXPECT_EQ(existing->deleted == 0, test.keeps_games);
        EXPECT_EQ(kept->structure_changed, test.refused ? 1 : 0);
        EXPECT_TRUE(kept->start_date.same_day(opening_day));
        if (test.refused) {
            // ASSERT, because the next check reads element 0.
            ASSERT_EQ(shown_boxes.size(), 1u);
            EXPECT_EQ(shown_boxes[0],
                      "Cannot generate schedule for league with interleague play enabled or with "
                      "unbalanced schedule.\nSet 'Interleague Play' to Off, and 'Use Balanced "
                      "Schedule Format' to On in the league settings.");
        } else {
            EXPECT_TRUE(shown_boxes.empty());
        }
    }
    // League B was not added to world.leagues. The settings passed are ones that are accepted for
    // league A, so the missing league is what makes this fail.
    EXPECT_FALSE(world.generate_schedule(WORLD_SCHEDULE_LEAGUE_B, 162, opening_day, 3, true, false, GT_REGULAR,
                                         true));
    // The presenter is set outside the fixture and would otherwise stay in place for later tests
    // in the same process.
    set_message_box_presenter(nullptr);
}
