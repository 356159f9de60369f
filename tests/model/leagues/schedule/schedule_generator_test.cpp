// schedule_generator_test.cpp - the generated schedule of a 14-team sub
// league: full and even seasons, one game a day, the pairing rotation, the
// All-Star break and off days, the same schedule from the same seed, the
// series lengths of uneven season lengths, and the bounded arrays.
#include "model/leagues/schedule/schedule_generator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/schedule_arrays.h"
#include "model/leagues/schedule/schedule_rebuild.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "support/test_home.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// The league in the fixture, its teams and the generator under test share this id; the tests use
// 99 as an id that belongs to no league.
constexpr int32_t SCHEDULE_GENERATOR_LEAGUE_ID = 1;

using SCHEDULE_GENERATOR_GAME_KEY = std::tuple<int, int, int, int32_t, int32_t>;   // year, month, day, home, away

// One league in a database of its own, starting without teams. A test adds sub leagues, calls
// generate() and reads the result back through games(), game_keys() or expect_even_season(). Team
// ids are taken to run from 1 in the order the teams were added, which the checks by id rely on.
class ScheduleGenerator : public TestHomeFixture {
protected:
    ScheduleGenerator() : database("Schedule.lg")
    {
        // Swallows message boxes, so a run that reports something shows no window during the
        // tests. Tests that check messages install their own presenter over this one.
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *, const char *) {});
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2026), CALENDAR_DAY(10));
        auto added = std::make_unique<LEAGUE>();
        added->league_id = SCHEDULE_GENERATOR_LEAGUE_ID;
        added->name.set("Test League");
        added->world = database.world.get();
        // With this flag on, a regular run is expected to set allstar_date, while a spring run
        // leaves it unset.
        added->allstar_game = 1;
        // The plain pointer has to be taken before the move, which leaves added empty. The league
        // list owns the object from then on.
        league = added.get();
        database.world->leagues.add(std::move(added));
        start.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2026), CALENDAR_DAY(2));
        // app_state is global and now points into this fixture, so the pointer must not outlive
        // it.
        app_state.database = &database;
    }
    ~ScheduleGenerator() override
    {
        // The destructor body runs before the members are destroyed, so app_state lets go of
        // database while it still exists.
        app_state.database = nullptr;
        set_message_box_presenter(nullptr);
    }

    // Sub leagues of the given sizes, each one division.
    void add_sub_leagues(std::vector<int> sizes)
    {
        for (int size : sizes) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            auto division = std::make_unique<DIVISION>();
            for (int t = 0; t < size; ++t) {
                auto team = std::make_unique<TEAM>();
                team->league_id = SCHEDULE_GENERATOR_LEAGUE_ID;
                database.add_team(std::move(team));
                // The count just after adding serves as the new team's id: sizes {14, 1} give ids
                // 1 to 14 and then 15. Clearing database.teams makes the numbering start at 1
                // again.
                division->add_team_id(database.teams.count());
            }
            sub_league->divisions.add(std::move(division));
            league->sub_leagues.add(std::move(sub_league));
        }
    }

    // Seeds the random numbers right before the run, so a schedule depends on the seed passed here
    // and not on numbers drawn earlier in the test.
    bool generate(int32_t games, int32_t series, uint32_t seed = 7, int16_t type = GT_REGULAR)
    {
        set_game_random_seed(seed);
        SCHEDULE_GENERATOR2 generator(SCHEDULE_GENERATOR_LEAGUE_ID, games, start, series, type);
        return generator.generate();
    }

    // Leaves out empty slots and deleted games, so a replaced game counts as gone whether it was
    // removed or only marked. The pointers are borrowed from the schedule; fetch them again after
    // clearing or regenerating it.
    std::vector<const SCHEDULED_GAME *> games() const
    {
        std::vector<const SCHEDULED_GAME *> list;
        for (int32_t i = 0; i < database.world->schedule.count(); ++i)
            if (const SCHEDULED_GAME *game = database.world->schedule.get(i); game && !game->deleted)
                list.push_back(game);
        return list;
    }

    // A set makes the comparison independent of the order in which games were stored. Home and
    // away are separate parts of the key, so the same pairing with the sides swapped is a
    // different game.
    std::set<SCHEDULE_GENERATOR_GAME_KEY> game_keys() const
    {
        std::set<SCHEDULE_GENERATOR_GAME_KEY> keys;
        for (const SCHEDULED_GAME *game : games())
            keys.insert({game->year, game->month, game->day, game->home_team, game->away_team});
        return keys;
    }

    // Games and home games of every team; no team plays twice on a day.
    void expect_even_season(int32_t games_each)
    {
        // Indexing a map creates a missing entry as 0, so a team without games fails the count
        // below instead of being passed over.
        std::map<int32_t, int> played;
        std::map<int32_t, int> at_home;
        std::set<std::tuple<int32_t, int, int, int>> team_days;
        for (const SCHEDULED_GAME *game : games()) {
            ++played[game->home_team];
            ++played[game->away_team];
            ++at_home[game->home_team];
            // Both teams of the game are entered for its date; insert reports false when that team
            // already has a game on that day.
            for (int32_t team_id : {game->home_team, game->away_team})
                EXPECT_TRUE(team_days.insert({team_id, game->year, game->month, game->day}).second)
                    << "team " << team_id << " twice on " << int(game->month) << "/" << int(game->day);
        }
        // Walks all team ids rather than those found in the schedule. For 162 games each team must
        // have exactly 81 at home.
        for (int32_t team_id = 1; team_id <= database.teams.count(); ++team_id) {
            SCOPED_TRACE(team_id);
            EXPECT_EQ(played[team_id], games_each);
            EXPECT_EQ(at_home[team_id], games_each / 2);
        }
    }

    // league points into what database owns, so it is valid only while the fixture lives and the
    // league stays in the list.
    DATABASE database;
    LEAGUE *league = nullptr;
    CALENDAR_DATE start;
};

TEST_F(ScheduleGenerator, FullSeasonIsEvenWithOneGameADay)
{
    add_sub_leagues({14});
    ASSERT_TRUE(generate(162, 3));
    expect_even_season(162);
}

TEST_F(ScheduleGenerator, AllStarBreakAndOffDays)
{
    add_sub_leagues({14});
    ASSERT_TRUE(generate(162, 3));
    std::set<int> game_days;
    // Days are compared by number within the year, which works because a season starting on April
    // 2 ends before the year does.
    for (const SCHEDULED_GAME *game : games())
        game_days.insert(game->get_date().get_day_of_year());
    const CALENDAR_DATE all_star = league->allstar_date;
    // Stops the test here if no date was set, since the day arithmetic below would mean nothing.
    ASSERT_TRUE(all_star.is_set());
    const int star_day = all_star.get_day_of_year();
    // A free day, the All-Star Game, a free day, then play again.
    EXPECT_TRUE(game_days.count(star_day - 2));
    EXPECT_FALSE(game_days.count(star_day - 1));
    EXPECT_FALSE(game_days.count(star_day));
    EXPECT_FALSE(game_days.count(star_day + 1));
    EXPECT_TRUE(game_days.count(star_day + 2));
    // The target is 80 days after the first day; the break follows the
    // block that reaches it.
    const int target = start.get_day_of_year() + 80;
    // Together the two checks put the first free day 80 to 83 days after the start: not before the
    // target, and less than four days past it.
    EXPECT_GE(star_day - 1, target);
    EXPECT_LT(star_day - 1 - 4, target);
    // Never more than twelve days of play in a row.
    int run = 0;
    int longest = 0;
    // Steps through calendar days, not just game days, so a day without games resets the run to 0.
    for (int day = *game_days.begin(); day <= *game_days.rbegin(); ++day) {
        run = game_days.count(day) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    // Equality also requires that a full run occurs: twelve days are four series of three, so off
    // days must not come sooner everywhere.
    EXPECT_EQ(longest, 12);
}

TEST_F(ScheduleGenerator, PairingsComeBackEveryThirteenBlocksTurnedAround)
{
    set_game_random_seed(3);
    // 162 games in series of 3 make 54 blocks of 7 pairs. Blocks, pairs and sides are all counted
    // from 1.
    const std::unique_ptr<ARRAY_3D_SHORT> pairings = make_schedule_pairings(14, 162, 54);
    // The last block compared is 41, whose counterpart is block 54.
    for (int block = 1; block + 13 <= 54; ++block) {
        SCOPED_TRACE(block);
        std::set<std::pair<int, int>> now;
        std::set<std::pair<int, int>> later;
        for (int pair = 1; pair <= 7; ++pair) {
            now.insert({pairings->get(block, pair, 1), pairings->get(block, pair, 2)});
            // Reads side 2 before side 1, so equal sets mean the same pairs with their sides
            // exchanged. Where a pair stands within its block does not matter.
            later.insert({pairings->get(block + 13, pair, 2), pairings->get(block + 13, pair, 1)});
        }
        EXPECT_EQ(now, later);
    }
    // Thirteen blocks meet every other team once.
    std::set<int> opponents_of_one;
    // Collects whoever faces team 1; 3 - side turns 1 into 2 and 2 into 1. Thirteen different
    // opponents in thirteen blocks leave no room for a repeat.
    for (int block = 1; block <= 13; ++block)
        for (int pair = 1; pair <= 7; ++pair)
            for (int side : {1, 2})
                if (pairings->get(block, pair, side) == 1)
                    opponents_of_one.insert(pairings->get(block, pair, 3 - side));
    EXPECT_EQ(opponents_of_one.size(), 13u);
}

TEST_F(ScheduleGenerator, SeriesLengthsOfUnevenSeasons)
{
    const struct {
        int32_t games, series;
        std::vector<int32_t> first_blocks;
        int32_t total;
    } cases[] = {
        {162, 3, {3, 3, 3, 3}, 162},
        {160, 3, {2, 3, 2, 3}, 160},
        {164, 3, {4, 3, 4, 3}, 164},
        {150, 20, {20, 20, 20, 20}, 150},   // no adjusting count: the last block keeps the rest
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.games);
        const std::vector<int32_t> lengths = make_series_lengths(c.games, c.series);
        // Blocks count from 1, so element 0 is skipped and elements 1 to 4 are compared.
        EXPECT_EQ(std::vector<int32_t>(lengths.begin() + 1, lengths.begin() + 5), c.first_blocks);
        int32_t total = 0;
        // Sums the whole vector, including element 0 and the entries after the last block, so a
        // stray value there would spoil the total.
        for (int32_t length : lengths)
            total += length;
        EXPECT_EQ(total, c.total);
    }
    // Seven blocks of 20 make 140 games, which leaves 10 for block 8.
    EXPECT_EQ(make_series_lengths(150, 20)[8], 10);
    // 164 games still fit in 54 blocks, 52 of three games and two of four, so entry 55 exists but
    // stays 0.
    EXPECT_EQ(make_series_lengths(164, 3)[55], 0);
}

TEST_F(ScheduleGenerator, OtherSeasonLengthsStayEven)
{
    const struct {
        // each is what every team really plays. A request for 161 gives 162, which can be split
        // into 81 home and 81 away games.
        int32_t games, series, each;
    } cases[] = {{160, 3, 160}, {164, 3, 164}, {161, 3, 162}, {150, 20, 150}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.games);
        // Schedule, sub leagues and teams are emptied together, so each case starts with team ids
        // from 1 and no games of the case before.
        database.world->schedule.clear_elements();
        league->sub_leagues.clear_elements();
        database.teams.clear_elements();
        add_sub_leagues({14});
        ASSERT_TRUE(generate(c.games, c.series));
        // The 150-game case is the strict one: its 75 home games cannot be made up of whole blocks
        // of 20 and 10.
        expect_even_season(c.each);
    }
}

TEST_F(ScheduleGenerator, SameSeedSameSchedule)
{
    // The second sub league holds only team 15, which has nobody to play within it; the run must
    // still succeed.
    add_sub_leagues({14, 1});
    ASSERT_TRUE(generate(162, 3, 11));
    const std::set<SCHEDULE_GENERATOR_GAME_KEY> first = game_keys();
    // Only the games are cleared. League and teams stay the same, so the seed is the one input
    // that differs between the runs.
    database.world->schedule.clear_elements();
    ASSERT_TRUE(generate(162, 3, 11));
    EXPECT_EQ(game_keys(), first);
    database.world->schedule.clear_elements();
    ASSERT_TRUE(generate(162, 3, 12));
    EXPECT_NE(game_keys(), first);
    // The one-team sub league gets no game.
    for (const SCHEDULED_GAME *game : games())
        EXPECT_NE(game->home_team, 15);
}

TEST_F(ScheduleGenerator, RegularSeasonReplacesTheLeaguesOtherGames)
{
    add_sub_leagues({4});
    ASSERT_TRUE(generate(12, 3, 5, GT_SPRING));
    const size_t spring_games = games().size();
    // Four teams with 12 games each make 48 appearances, two per game, hence 24 games.
    EXPECT_EQ(spring_games, 24u);
    EXPECT_FALSE(league->allstar_date.is_set());
    // The schedule is deliberately not cleared first. Spring games left behind would fail the type
    // check and raise each team's count above 12.
    ASSERT_TRUE(generate(12, 3, 5));
    for (const SCHEDULED_GAME *game : games())
        EXPECT_EQ(game->game_type, GT_REGULAR);
    expect_even_season(12);
}

TEST_F(ScheduleGenerator, NothingToScheduleIsNoFailure)
{
    EXPECT_TRUE(generate(162, 3));   // no teams
    add_sub_leagues({4, 0});
    // The four-team sub league gets no games either, although it could play by itself.
    EXPECT_TRUE(generate(162, 3));   // an empty sub league stops the run
    EXPECT_TRUE(games().empty());
    // Built directly because generate() always passes the fixture's league id. An unknown league
    // is a failure, unlike a league with nothing to schedule.
    SCHEDULE_GENERATOR2 missing(99, 162, start, 3, GT_REGULAR);
    EXPECT_FALSE(missing.generate());
}

TEST(ScheduleArrays, IndexesOutOfRangeReadZeroAndWriteNothing)
{
    std::vector<std::string> boxes;
    // The presenter below captures nothing, so it cannot name boxes; a static pointer is reachable
    // without a capture.
    static std::vector<std::string> *shown;
    shown = &boxes;
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
        shown->push_back(text ? text : "");
    });
    ARRAY_2D_LONG table(6, 2);
    // Adding 5 and subtracting 2 at the same place leaves 3, and neither call may raise a message.
    table.add(4, 1, 5);
    table.subtract(4, 1, 2);
    EXPECT_EQ(table.get(4, 1), 3);
    // With a size of 6 the valid first indexes are 0 to 5, so this write is refused with a message
    // about element_x.
    table.set(6, 0, 9);
    EXPECT_EQ(table.get(0, 2), 0);
    // The fourth argument fills the cube with -1, so the 0 read at index 2 below must come from
    // the range check and not from a stored element.
    ARRAY_3D_SHORT cube(2, 2, 2, -1);
    EXPECT_EQ(cube.get(1, 1, 1), -1);
    EXPECT_EQ(cube.get(1, 1, 2), 0);
    ARRAY_2D_CBOOL flags(1, 1);
    EXPECT_FALSE(flags.get(-1, 0));
    // The comparison covers count and order: one message for each of the four bad accesses and
    // none for the valid ones.
    EXPECT_EQ(boxes, (std::vector<std::string>{"ARRAY_2D_LONG::is_index_ok - invalid element_x",
                                               "ARRAY_2D_LONG::is_index_ok - invalid element_y",
                                               "ARRAY_3D_SHORT::is_index_ok - invalid element_z",
                                               "ARRAY_2D_CBOOL::is_index_ok - invalid element_x"}));
    // This test has no fixture to restore the presenter, and the installed one would go on writing
    // to boxes after it is destroyed.
    set_message_box_presenter(nullptr);
}

// Lives outside the test so that the presenter, which captures nothing, can add to it.
std::vector<std::string> rebuild_boxes;

TEST_F(ScheduleGenerator, RebuildIsRefusedOnceAGameIsPlayed)
{
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
        rebuild_boxes.push_back(text ? text : "");
    });
    add_sub_leagues({4});
    // schedule_rebuild gets only a league id, so season length, series length, balance and start
    // date have to be set on the league beforehand.
    league->rules_schedule_games_per_team = 12;
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_balanced = 1;
    league->start_date = start;
    set_game_random_seed(2);
    schedule_rebuild(SCHEDULE_GENERATOR_LEAGUE_ID);
    EXPECT_TRUE(rebuild_boxes.empty());
    expect_even_season(12);

    // A played game, even an exhibition, blocks it; a deleted one does not.
    SCHEDULED_GAME *exhibition = database.world->schedule.get(0);
    exhibition->game_type = GT_EXHIBITION;
    exhibition->played = 1;
    // Taken after the exhibition is marked as played, so the comparison shows that the refused
    // rebuild left the games untouched.
    const std::set<SCHEDULE_GENERATOR_GAME_KEY> before = game_keys();
    schedule_rebuild(SCHEDULE_GENERATOR_LEAGUE_ID);
    EXPECT_EQ(game_keys(), before);
    // Must hold before element 0 is read, so it ends the test on failure.
    ASSERT_EQ(rebuild_boxes.size(), 1u);
    EXPECT_EQ(rebuild_boxes[0], "Could not rebuild schedule because games have already been played");
    // The game keeps its played mark and only gains the deleted one, which shows that deleted
    // games are ignored by the check. Do not use the pointer after the next rebuild, which may
    // replace the game.
    exhibition->deleted = 1;
    schedule_rebuild(SCHEDULE_GENERATOR_LEAGUE_ID);
    EXPECT_EQ(rebuild_boxes.size(), 1u);
    expect_even_season(12);

    schedule_rebuild(99);
    EXPECT_EQ(rebuild_boxes.back(), "schedule_rebuild - league id not found");
}

} // namespace

// Two sub leagues of fifteen each rest one team a block; the two resting
// teams meet, so every team plays the whole season, one game a day, its
// home games within a series of half.
TEST_F(ScheduleGenerator, RestingTeamsOfOddSubLeaguesMeetEachOther)
{
    // With series of three, these seasons are 54, 52 and 50 blocks long.
    for (const int32_t season : {162, 156, 150}) {
        SCOPED_TRACE(season);
        database.world->schedule.clear_elements();
        league->sub_leagues.clear_elements();
        database.teams.clear_elements();
        add_sub_leagues({15, 15});
        ASSERT_TRUE(generate(season, 3));
        std::map<int32_t, int> played;
        std::map<int32_t, int> at_home;
        std::set<std::tuple<int32_t, int, int, int>> team_days;
        int between_sub_leagues = 0;
        for (const SCHEDULED_GAME *game : games()) {
            ++played[game->home_team];
            ++played[game->away_team];
            ++at_home[game->home_team];
            // Ids 1 to 15 are the first sub league and 16 to 30 the second, so the comparison adds
            // 1 exactly when the two teams come from different ones.
            between_sub_leagues += (game->home_team <= 15) != (game->away_team <= 15);
            for (int32_t team_id : {game->home_team, game->away_team})
                EXPECT_TRUE(team_days.insert({team_id, game->year, game->month, game->day}).second)
                    << "team " << team_id << " twice on " << int(game->month) << "/" << int(game->day);
        }
        // For 162 games that is 54 blocks of 3 games, 162 in all; the other fourteen teams of each
        // sub league fill seven pairs among themselves.
        EXPECT_EQ(between_sub_leagues, season / 3 * 3);   // one series of the two resting teams a block
        for (int32_t team_id = 1; team_id <= 30; ++team_id) {
            SCOPED_TRACE(team_id);
            EXPECT_EQ(played[team_id], season);
            // Exact halves are not required here: in a 162-game season 78 to 84 home games pass.
            EXPECT_LE(std::abs(at_home[team_id] - season / 2), 3);
        }
    }
    // A lone odd sub league has nobody else to meet: its resting teams make
    // up the games among themselves after the last block, one game a day,
    // and every team of either sub league plays the season.
    for (const auto &[sizes, season, series] : {std::tuple{std::vector<int>{15, 14}, 162, 3},
                                                std::tuple{std::vector<int>{13}, 56, 3},
                                                std::tuple{std::vector<int>{13}, 60, 4},
                                                std::tuple{std::vector<int>{9}, 40, 3}}) {
        SCOPED_TRACE(testing::Message() << sizes.size() << " sub leagues, " << season << " games");
        database.world->schedule.clear_elements();
        league->sub_leagues.clear_elements();
        database.teams.clear_elements();
        add_sub_leagues(sizes);
        ASSERT_TRUE(generate(season, series));
        std::map<int32_t, int> played;
        std::set<std::tuple<int32_t, int, int, int>> team_days;
        for (const SCHEDULED_GAME *game : games()) {
            // Both sides must give the same answer, so no game may cross from the first sub league
            // to the second. With a single sub league both are always true.
            EXPECT_EQ(game->home_team <= sizes[0], game->away_team <= sizes[0]);
            ++played[game->home_team];
            ++played[game->away_team];
            for (int32_t team_id : {game->home_team, game->away_team})
                EXPECT_TRUE(team_days.insert({team_id, game->year, game->month, game->day}).second)
                    << "team " << team_id << " twice on " << int(game->month) << "/" << int(game->day);
        }
        int teams = 0;
        for (int size : sizes)
            teams += size;
        // Covers teams without games too, as a missing entry reads 0. Home games are not counted
        // in these cases, only the season length and one game a day.
        for (int32_t team_id = 1; team_id <= teams; ++team_id)
            EXPECT_EQ(played[team_id], season) << "team " << team_id;
    }
}
