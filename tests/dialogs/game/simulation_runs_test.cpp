// simulation_runs_test.cpp - the simulation module's runs and the season test
// runs in a small league: what they play, what they give back, and that a
// real exhibition game played before keeps its lines and totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "dialogs/dialogs_links.h"
#include "dialogs/game/season_test_simulation.h"
#include "dialogs/game/simulation_module_run.h"
#include "dialogs/game/simulation_report.h"
#include "engine/engine_link.h"
#include "engine/game_lifecycle.h"
#include "model/world/game_engine_link.h"
#include "setup/links/test_season.h"
#include "support/file_contents.h"
#include "support/run_program.h"
#include "support/report_templates.h"
#include "support/season_league.h"
#include "support/source_data.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/preseason_prediction_page.h"
#include "support/test_home.h"

namespace {

// The league that both kinds of run play in. Tests reuse the number to build games by hand, and
// add 1 to it where they need a league that is not the run's.
constexpr int32_t RUN_LEAGUE = SEASON_LEAGUE::LEAGUE_ID;

// Four teams of 162 games make 4 * 162 / 2 = 324 games, and 648 counted per team, the sum a whole
// predicted season is held against. Four teams are also the least that leave two idle while a
// module run is on, so their state can be compared too. Tests loop over team indexes 0 to 3, so a
// change of shape here must be followed there.
SEASON_LEAGUE_SHAPE four_teams()
{
    return SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4,
                               .games_per_team = 162, .seed = 1820};
}

// What a run must give back: each team's rotation and each player's rest.
using REST = std::tuple<int32_t, std::vector<uint16_t>, uint16_t, uint8_t>;
// A snapshot taken before and after a run and compared as a whole. The vectors compare element by
// element and in order, so both snapshots must walk the teams and rosters the same way, and a
// player added, lost or moved in a roster shows up as a difference as well as a changed value
// does.
struct BORROWED {
    std::vector<std::tuple<int32_t, int, int, int>> rotations;
    std::vector<REST> rests;
    bool operator==(const BORROWED &) const = default;
};

// The exhibition record and totals a run must leave as they were.
using EXHIBITION_TOTALS = std::tuple<int, int, int, int32_t, int32_t, int32_t, int32_t, int32_t>;

// Sets up the small league, the engine and the templates afresh for each test, and holds the
// snapshot helpers the tests compare with. The module's settings and the engine link live outside
// the fixture, so the constructor resets the former and the destructor takes the latter away.
class SimulationRunTest : public TestHomeFixture {
protected:
    // The body runs after league and templates are built, so the shipped templates are installed
    // while their scope object is already in place. The settings are overwritten with defaults
    // because they outlive a test, and one test's choice would otherwise reach the next. The
    // folder check is an EXPECT since the ASSERT macros return from the function and cannot be
    // used in a constructor.
    SimulationRunTest() : league(four_teams())
    {
        install_game_engine();
        app_state.config.load(app_settings_folder());
        EXPECT_TRUE(league.make_folder());
        report_templates::install_shipped_templates();
        *simulation_module_settings() = SIMULATION_MODULE_SETTINGS();
    }
    // A destructor's body runs before the members go, so the engine is unlinked while the league
    // still exists.
    ~SimulationRunTest() override { install_game_engine_link(nullptr); }

    // Takes a position in the league's list of teams, 0 to 3, not a team id. The result is
    // dereferenced without a null check, so the index must name a team the league really has.
    TEAM &team(int index) { return *league.database.get_team(league.team_ids[static_cast<size_t>(index)]); }

    // Both sides come from the same league: team 0 is the first team and team 1 the second, which
    // the home team checks rely on. Settings not named here keep the defaults the constructor gave
    // them.
    void choose(int32_t mode, int32_t games, int32_t ballpark, int32_t off_days)
    {
        SIMULATION_MODULE_SETTINGS &chosen = *simulation_module_settings();
        chosen.first_league = chosen.second_league = RUN_LEAGUE;
        chosen.first_team = team(0).team_id;
        chosen.second_team = team(1).team_id;
        chosen.mode = mode;
        chosen.number_of_games = games;
        chosen.ballpark = ballpark;
        chosen.off_days = off_days;
    }

    // Tired pitchers and rotations mid-way, so that giving back is seen.
    void tire_the_teams()
    {
        for (int index = 0; index < 4; ++index) {
            TEAM &t = team(index);
            t.pitching_staff.next_starter = 2;
            // The roster list has to be filled before players is read. borrowed() asks with the
            // same argument, so the players tired here are the ones it looks at.
            t.get_active_roster(true);
            for (int32_t i = 0; i < t.players.count(); ++i) {
                PLAYER *player = t.players.get_as<PLAYER>(i);
                // The values differ from player to player, so rest handed back to the wrong man is
                // noticed. The player at index 0 gets 10 pitches, 200 points and flag 0, the one
                // at index 1 gets 11, 201 and 1.
                player->fatigue_pitches[FATIGUE_DAYS - 1] = static_cast<uint16_t>(10 + i);
                player->fatigue_points = static_cast<uint16_t>(200 + i);
                player->fatigue_played_today = static_cast<uint8_t>(i % 2);
            }
        }
    }

    // Reads the state a run may use but must return. The player id goes in with the fatigue
    // values, so two players with equal rest are still told apart.
    BORROWED borrowed()
    {
        BORROWED state;
        for (int index = 0; index < 4; ++index) {
            TEAM &t = team(index);
            const PITCHING_STAFF &staff = t.pitching_staff;
            state.rotations.emplace_back(t.team_id, staff.rotation_size, staff.next_starter, staff.rotation_mode);
            t.get_active_roster(true);
            for (int32_t i = 0; i < t.players.count(); ++i) {
                const PLAYER *player = t.players.get_as<PLAYER>(i);
                state.rests.emplace_back(player->player_id,
                                         std::vector<uint16_t>(std::begin(player->fatigue_pitches),
                                                               std::end(player->fatigue_pitches)),
                                         player->fatigue_points, player->fatigue_played_today);
            }
        }
        return state;
    }

    // At bats and batters faced in every season line of the league's players.
    std::pair<int64_t, int64_t> season_line_totals()
    {
        std::pair<int64_t, int64_t> totals;
        for (PLAYER *player : league.database.active_players) {
            for (int32_t i = 0; i < player->batting_lines.count(); ++i)
                totals.first += player->batting_lines.get(i)->ab;
            for (int32_t i = 0; i < player->pitching_lines.count(); ++i)
                totals.second += player->pitching_lines.get(i)->bf;
        }
        return totals;
    }

    // Gives five entries: one for each team in index order, then one for the league. In a team's
    // entry the first field is games played, which tests read with std::get<0>, and the last is a
    // constant 0.
    std::vector<EXHIBITION_TOTALS> exhibition_totals()
    {
        std::vector<EXHIBITION_TOTALS> totals;
        for (int index = 0; index < 4; ++index) {
            const TEAM &t = team(index);
            totals.emplace_back(t.exhibition_record.g, t.exhibition_record.w, t.exhibition_record.l,
                                t.exhibition_stats.batting.ab, t.exhibition_stats.batting.h,
                                t.exhibition_stats.pitching.bf, t.exhibition_stats.fielding.po, 0);
        }
        // The league's own exhibition numbers are kept apart from the teams'. They are packed into
        // the same tuple type with zeros in the unused places, so a single comparison of vectors
        // covers both.
        const LEAGUE &l = league.league();
        int32_t fielding_chances = 0;
        for (const FIELDING_STATS &position : l.exhibition_fielding_stats)
            fielding_chances += position.tc;
        totals.emplace_back(0, 0, 0, fielding_chances, l.exhibition_outfield_assists, 0, 0, 0);
        return totals;
    }

    // A game of the exhibition dialog's kind, played whole before any run.
    SCHEDULED_GAME *play_real_exhibition_game()
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = RUN_LEAGUE;
        game->home_team = team(2).team_id;
        game->away_team = team(0).team_id;
        game->day = static_cast<uint8_t>(league.world().current_date.day);
        game->month = static_cast<uint8_t>(league.world().current_date.month);
        game->year = static_cast<uint16_t>(league.world().current_date.year);
        game->time = 1900;
        game->game_type = GT_EXHIBITION;
        game->exhibition_flag_a = game->exhibition_flag_b = 1;
        SCHEDULED_GAME *added = league.world().add_scheduled_game(std::move(game));
        sim_a_game(added);
        EXPECT_TRUE(added->played);
        return added;
    }

    // Counts batting and pitching lines together. After a module run the count for its games must
    // be 0, since a line left behind would name a slot that another game can take over.
    int32_t lines_of_game(int32_t game_id)
    {
        int32_t count = 0;
        for (PLAYER *player : league.database.active_players) {
            for (int32_t i = 0; i < player->game_batting_lines.count(); ++i)
                count += player->game_batting_lines.get(i)->game_id == game_id ? 1 : 0;
            for (int32_t i = 0; i < player->game_pitching_lines.count(); ++i)
                count += player->game_pitching_lines.get(i)->game_id == game_id ? 1 : 0;
        }
        return count;
    }

    // The freed slots of earlier runs taken by games of no league, so that
    // the next run's games come after the slots seen so far.
    void fill_free_slots()
    {
        int32_t free = 0;
        for (int32_t i = 0; i < league.world().schedule.count(); ++i)
            free += league.world().schedule.get(i)->deleted ? 1 : 0;
        for (int32_t i = 0; i < free; ++i) {
            auto filler = std::make_unique<SCHEDULED_GAME>();
            filler->game_type = GT_SPRING;
            league.world().add_scheduled_game(std::move(filler));
        }
    }

    // Reads the file from disk on each call, so it has to be called after the run or the writer
    // whose page is wanted, and before the next one replaces it.
    std::string report_text() { return file_text(league.database.html_folder->native_path(SIMULATION_REPORT_FILE)); }

    SEASON_LEAGUE league;
    REPORT_TEMPLATES_SCOPE templates;
};

// Counts occurrences that do not overlap: "aa" is found twice in "aaaa", at 0 and at 2. The search
// moves on by the length of the piece, so the piece must not be empty.
size_t count_of(const std::string &text, const std::string &piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

TEST_F(SimulationRunTest, ModuleRunsFollowTheirModeAndGiveBackRotationAndRest)
{
    struct CASE {
        const char *name;
        int32_t mode, games, ballpark, off_days;
    };
    // The two series cases also ask for 162 games, a number the series length must override. The
    // case of no games checks that an empty run still succeeds and writes a page.
    const CASE cases[] = {
        {"no games", SIM_MODE_GAMES, 0, SIM_BALLPARK_AUTOMATIC, SIM_OFF_DAYS_AUTOMATIC},
        {"best of 7", SIM_MODE_BEST_OF_7, 162, SIM_BALLPARK_AUTOMATIC, SIM_OFF_DAYS_AUTOMATIC},
        {"best of 5 at the first park", SIM_MODE_BEST_OF_5, 162, SIM_BALLPARK_FIRST, SIM_OFF_DAYS_NONE},
        {"seven games at the first park", SIM_MODE_GAMES, 7, SIM_BALLPARK_FIRST, SIM_OFF_DAYS_AFTER_2},
    };
    tire_the_teams();
    const auto season_lines = season_line_totals();
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.mode, c.games, c.ballpark, c.off_days);
        // Taken anew for each case, so a failure is laid to the run that caused it and not to an
        // earlier one.
        const BORROWED before = borrowed();
        fill_free_slots();
        // With the free slots filled, whatever stands at or after this index once the run is over
        // was put there by the run. That is how its games are found, as the run's own list is
        // empty by then.
        const int32_t first_slot = league.world().schedule.count();
        SIMULATION_RUN run;
        EXPECT_TRUE(run_simulation_module(&run));

        std::vector<const SCHEDULED_GAME *> played;
        for (int32_t i = first_slot; i < league.world().schedule.count(); ++i)
            played.push_back(league.world().schedule.get(i));
        const int32_t games = static_cast<int32_t>(played.size());
        // Holds only if each game gave one of the two teams a win, so it also rules out ties and
        // games left unplayed.
        EXPECT_EQ(games, run.wins[0] + run.wins[1]);
        if (c.mode == SIM_MODE_BEST_OF_7) {
            // The series ends with the fourth win, whatever the number of games asked for.
            EXPECT_EQ(std::max(run.wins[0], run.wins[1]), 4);
            EXPECT_GE(games, 4);
        } else if (c.mode == SIM_MODE_GAMES) {
            EXPECT_EQ(games, c.games);
        }
        for (const SCHEDULED_GAME *game : played) {
            EXPECT_TRUE(game->deleted) << "the run's slots are free again";
            EXPECT_EQ(game->game_type, GT_EXHIBITION);
            if (c.ballpark == SIM_BALLPARK_FIRST) {
                EXPECT_EQ(game->home_team, team(0).team_id);
            }
            EXPECT_EQ(lines_of_game(game->game_id), 0) << "game " << game->game_id;
        }
        // The list holds pointers to games whose slots are already free. Emptying it keeps a
        // caller from reading a game that another one may since have replaced.
        EXPECT_TRUE(run.games.empty());
        EXPECT_EQ(borrowed(), before);

        const std::string page = report_text();
        // The page has one such id for each game row. With no games the count is 0, yet the
        // heading checked next must still be there.
        EXPECT_EQ(count_of(page, "id=\"away_"), static_cast<size_t>(games));
        EXPECT_NE(page.find("Simulated games"), std::string::npos);
    }
    // The real standings and season lines stay apart from the runs.
    EXPECT_EQ(season_line_totals(), season_lines);
    // The team's g is its real season record, which the exhibition games of a run must not raise.
    EXPECT_EQ(team(0).g, 0);
    EXPECT_EQ(team(1).g, 0);
}

TEST_F(SimulationRunTest, ARealExhibitionGameKeepsItsLinesAndTotalsThroughBothKindsOfRun)
{
    const SCHEDULED_GAME *real = play_real_exhibition_game();
    const int32_t real_lines = lines_of_game(real->game_id);
    // Without this guard the later comparisons could pass as 0 equal to 0 and prove nothing.
    ASSERT_GT(real_lines, 0);
    const std::vector<EXHIBITION_TOTALS> totals = exhibition_totals();
    ASSERT_EQ(std::get<0>(totals[0]), 1);

    // The module run cleans up after itself, so lines and totals are compared at once. The season
    // test below leaves its totals standing until restore_exhibition_state is called, hence the
    // different order of checks there.
    choose(SIM_MODE_GAMES, 3, SIM_BALLPARK_AUTOMATIC, SIM_OFF_DAYS_NONE);
    SIMULATION_RUN run;
    ASSERT_TRUE(run_simulation_module(&run));
    EXPECT_EQ(lines_of_game(real->game_id), real_lines);
    EXPECT_EQ(exhibition_totals(), totals);

    // From the last game day on there is a single day to play, which keeps the test season short.
    league.world().current_date = league.last_game_date();
    ASSERT_TRUE(simulate_league_season_test(RUN_LEAGUE));
    EXPECT_NE(exhibition_totals(), totals) << "the caller reads the test season's totals";
    restore_exhibition_state(RUN_LEAGUE);
    EXPECT_EQ(lines_of_game(real->game_id), real_lines);
    EXPECT_EQ(exhibition_totals(), totals);
}

// A test season of at most some games stops after them, in the schedule's
// order: the opening day's calibration plays only the first part of the
// season.
TEST_F(SimulationRunTest, ATestSeasonOfAtMostSomeGamesPlaysOnlyThose)
{
    const CALENDAR_DATE start = league.last_game_date();
    league.world().current_date = start;
    int32_t unplayed_that_day = 0;
    for (int32_t i = 0; i < league.world().schedule.count(); ++i) {
        const SCHEDULED_GAME *game = league.world().schedule.get(i);
        unplayed_that_day += !game->deleted && !game->played && game->game_type == GT_REGULAR
                                     && game->get_date().same_day(start)
                                 ? 1
                                 : 0;
    }
    // The limit of 1 used below must really cut something off. On a day with one game, a limit of
    // 1 and no limit at all would give the same count.
    ASSERT_GE(unplayed_that_day, 2);
    // Sums games over the teams, so one game counts twice, once in each side's record.
    const auto exhibition_games = [&] {
        int32_t games = 0;
        for (int index = 0; index < 4; ++index)
            games += team(index).exhibition_record.g;
        return games;
    };
    ASSERT_TRUE(simulate_league_season_test(RUN_LEAGUE, 1));
    EXPECT_EQ(exhibition_games(), 2);   // one game, two teams' records
    restore_exhibition_state(RUN_LEAGUE);
    // A limit of 0 means no limit: with two open games that day, both are played and the four
    // records add up to 4.
    ASSERT_TRUE(simulate_league_season_test(RUN_LEAGUE, 0));
    EXPECT_EQ(exhibition_games(), 2 * unplayed_that_day);
    restore_exhibition_state(RUN_LEAGUE);
}

TEST_F(SimulationRunTest, ATestSeasonLeavesTheScheduleAndFreesItsWorkGame)
{
    struct CASE {
        const char *name;
        int days_after_last_game;
    };
    const CASE cases[] = {{"from the last game day, which is included", 0},
                          {"from past the last game", 1}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        CALENDAR_DATE start = league.last_game_date();
        start.add_days(c.days_after_last_game);
        league.world().current_date = start;
        int32_t unplayed_that_day = 0;
        std::vector<uint8_t> played_before;
        // The slot the run's work game is expected to take: the lowest deleted one, or a new one
        // at the end when none is deleted. Starting from the count doubles as the mark for none
        // found yet, which the condition in the loop tests so that later deleted slots do not
        // replace the first.
        int32_t work_slot = league.world().schedule.count();   // the first free slot
        for (int32_t i = 0; i < league.world().schedule.count(); ++i) {
            const SCHEDULED_GAME *game = league.world().schedule.get(i);
            played_before.push_back(game->played);
            if (game->deleted && work_slot == league.world().schedule.count())
                work_slot = i;
            unplayed_that_day += !game->deleted && !game->played && game->game_type == GT_REGULAR
                                         && game->get_date().same_day(start)
                                     ? 1
                                     : 0;
        }
        const BORROWED before = borrowed();

        ASSERT_TRUE(simulate_league_season_test(RUN_LEAGUE));
        int32_t exhibition_games = 0;
        for (int index = 0; index < 4; ++index)
            exhibition_games += team(index).exhibition_record.g;
        // The start day itself belongs to the run. One day later there is nothing left to play,
        // and the run must still succeed with no games counted.
        EXPECT_EQ(exhibition_games, 2 * (c.days_after_last_game == 0 ? unplayed_that_day : 0));
        if (c.days_after_last_game == 0) {
            EXPECT_GT(unplayed_that_day, 0);
        }

        // The schedule may have grown by the work game but must not have shrunk. Only the slots
        // that existed before are compared, and the work slot is left out because the run may
        // write to it.
        ASSERT_GE(league.world().schedule.count(), static_cast<int32_t>(played_before.size()));
        for (int32_t i = 0; i < static_cast<int32_t>(played_before.size()); ++i)
            if (i != work_slot) {
                EXPECT_EQ(league.world().schedule.get(i)->played, played_before[static_cast<size_t>(i)]) << i;
            }
        EXPECT_TRUE(league.world().schedule.get(work_slot)->deleted);
        EXPECT_EQ(borrowed(), before);
        restore_exhibition_state(RUN_LEAGUE);
        EXPECT_EQ(std::get<0>(exhibition_totals()[0]), 0);

        // Game ids are the slot index plus 1, so slot 10 gives id 11. Getting the expected id
        // shows that the run really gave its slot back.
        SCHEDULED_GAME *next = league.world().add_scheduled_game(std::make_unique<SCHEDULED_GAME>());
        EXPECT_EQ(next->game_id, work_slot + 1) << "the next game takes the work game's slot";
        // Frees the slot again, so that the next case starts with a deleted slot for the work game
        // to use.
        next->deleted = 1;
    }
    // This test does not call choose(), so the value does not come from the fixture's helper.
    EXPECT_EQ(simulation_module_settings()->first_league, RUN_LEAGUE);
}

// The run's games from today on, however the schedule holds them: out of
// date order, beside another league's games and games deleted or played.
TEST_F(SimulationRunTest, ATestSeasonPlaysEveryOpenGameOfTheLeagueFromTodayOn)
{
    OWNED_PTRARRAY<SCHEDULED_GAME> &schedule = league.world().schedule;
    CALENDAR_DATE start = league.last_game_date();
    const CALENDAR_DATE last = start;
    // The run now covers four days, both ends included: the last game day and the three before it.
    start.add_days(-3);
    league.world().current_date = start;
    // Both ends are tested by negating is_before, so a game on the first or on the last day counts
    // as inside.
    auto in_run = [&](const SCHEDULED_GAME &game) {
        const CALENDAR_DATE day = game.get_date();
        return !day.is_before(start) && !last.is_before(day);
    };
    // The opening game moved to the last day stays first in the schedule.
    SCHEDULED_GAME &moved = *schedule.get(0);
    moved.day = static_cast<uint8_t>(last.day);
    moved.month = static_cast<uint8_t>(last.month);
    moved.year = static_cast<uint16_t>(last.year);
    int32_t marked = 0;
    // Starts at 1 to leave the moved game open. The first game found in the window is marked
    // deleted and the second played: marked is 0 at the first hit and 1 at the second, and the
    // conditional picks the field that is assigned. The loop stops after two.
    for (int32_t i = 1; i < schedule.count() && marked < 2; ++i)
        if (SCHEDULED_GAME &game = *schedule.get(i); !game.deleted && in_run(game))
            (marked++ == 0 ? game.deleted : game.played) = 1;
    ASSERT_EQ(marked, 2);
    // A copy of the moved game, so it lies on a day of the run and differs in league and teams
    // alone. A run that picked games by date only would try to play it.
    auto other = std::make_unique<SCHEDULED_GAME>(moved);
    other->league_id = RUN_LEAGUE + 1;
    other->home_team = 9001;
    other->away_team = 9002;
    league.world().add_scheduled_game(std::move(other));

    // Counted after all the changes to the schedule, with the conditions the run itself must
    // apply. Each such game must then appear in two teams' records, so 5 open games would give 20
    // / 2 = 5 games and a sum of 10.
    int32_t open = 0;
    for (int32_t i = 0; i < schedule.count(); ++i) {
        const SCHEDULED_GAME &game = *schedule.get(i);
        open += !game.deleted && !game.played && game.game_type == GT_REGULAR && game.league_id == RUN_LEAGUE
                        && in_run(game)
                    ? 1
                    : 0;
    }
    ASSERT_GT(open, 2);

    ASSERT_TRUE(simulate_league_season_test(RUN_LEAGUE)) << "another league's game is not the run's";
    int32_t exhibition_games = 0;
    for (int index = 0; index < 4; ++index)
        exhibition_games += team(index).exhibition_record.g;
    EXPECT_EQ(exhibition_games, 2 * open);
    restore_exhibition_state(RUN_LEAGUE);
}

// Follows the order a prediction uses: prepare, simulate, prepare again keeping the totals,
// simulate, and a last prepare call that restores. The third argument of the second call is what
// makes the totals add up, and the second argument of the last one gives the teams back.
TEST_F(SimulationRunTest, ThePredictionSequenceAddsItsRunsAndRestoresOnce)
{
    league.world().current_date = league.last_game_date();
    const BORROWED before = borrowed();
    prepare_league_teams_for_test(RUN_LEAGUE, false, false);
    ASSERT_TRUE(simulate_league_rest_of_season(RUN_LEAGUE));
    const int first_games = team(0).exhibition_record.g + team(1).exhibition_record.g + team(2).exhibition_record.g
                            + team(3).exhibition_record.g;
    // With no games in the first run, the check for twice as many would hold for 0 and 0.
    ASSERT_GT(first_games, 0);
    prepare_league_teams_for_test(RUN_LEAGUE, false, true);
    ASSERT_TRUE(simulate_league_rest_of_season(RUN_LEAGUE));
    const int both_games = team(0).exhibition_record.g + team(1).exhibition_record.g + team(2).exhibition_record.g
                           + team(3).exhibition_record.g;
    // If the first run leaves 4 team games, the second must bring the sum to 8. A sum of 4 would
    // mean that preparing again had cleared the first run.
    EXPECT_EQ(both_games, 2 * first_games);
    prepare_league_teams_for_test(RUN_LEAGUE, true, false);
    EXPECT_EQ(borrowed(), before);
    // No line is left naming the work game's freed slot.
    const OWNED_PTRARRAY<SCHEDULED_GAME> &schedule = league.world().schedule;
    for (PLAYER *player : league.database.active_players)
        for (int32_t i = 0; i < player->game_batting_lines.count(); ++i) {
            // A line names its game by id, which is the slot index plus 1, hence the subtraction.
            const SCHEDULED_GAME *game = schedule.get(player->game_batting_lines.get(i)->game_id - 1);
            EXPECT_TRUE(game && !game->deleted) << player->player_id;
        }
}

TEST_F(SimulationRunTest, APredictionWithTheRealRunsLeavesTheSeasonAsItWasAndForetellsIt)
{
    // The report reaches the season test through this link, so it must be in place before the
    // report is made.
    install_season_test_link();
    // Starting on opening day makes the runs play the whole season, which the check of 162 games a
    // team below depends on.
    league.world().current_date = league.opening_day;
    const BORROWED before = borrowed();
    const auto lines_before = season_line_totals();
    const std::vector<EXHIBITION_TOTALS> exhibition_before = exhibition_totals();
    std::vector<std::tuple<int32_t, uint8_t, uint8_t>> schedule_before;
    for (int32_t i = 0; i < league.world().schedule.count(); ++i) {
        const SCHEDULED_GAME &game = *league.world().schedule.get(i);
        // The deleted flag is kept next to the played flag, so a slot that was reused and not
        // freed again is noticed as well.
        schedule_before.emplace_back(game.game_id, game.played, game.deleted);
    }

    const std::string name = make_preseason_prediction_report(RUN_LEAGUE, true);
    const std::string page = file_text(league.database.html_leagues_folder->native_path(name.c_str()));

    // The real season as it was: rest, rotation, season lines, exhibition
    // totals, the schedule's games (the runs' work games deleted).
    EXPECT_EQ(borrowed(), before);
    EXPECT_EQ(season_line_totals(), lines_before);
    EXPECT_EQ(exhibition_totals(), exhibition_before);
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(team(index).g, 0) << "no real game played";
    for (size_t i = 0; i < schedule_before.size(); ++i) {
        const SCHEDULED_GAME &game = *league.world().schedule.get(static_cast<int32_t>(i));
        EXPECT_EQ(std::make_tuple(game.game_id, game.played, game.deleted), schedule_before[i]) << i;
    }
    // Slots past the old end were added by the runs. They may stay in the array, but only as
    // deleted ones.
    for (int32_t i = static_cast<int32_t>(schedule_before.size()); i < league.world().schedule.count(); ++i)
        EXPECT_TRUE(league.world().schedule.get(i)->deleted) << "a work game left in the schedule";
    for (PLAYER *player : league.database.active_players)
        EXPECT_EQ(player->game_batting_lines.count() + player->game_pitching_lines.count(), 0) << player->player_id;
    // A whole season foretold: the four teams' predicted wins and losses
    // make 162 games each, and the players' lines made it onto the page.
    int predicted_games = 0;
    for (int index = 0; index < 4; ++index)
        predicted_games += team(index).predicted_record.w + team(index).predicted_record.l;
    // The sum may be off by 4 from 648, which is one game for each team.
    EXPECT_NEAR(predicted_games, 4 * 162, 4);
    EXPECT_EQ(count_of(page, "prediction_standings"), 1u) << page;
    EXPECT_GE(count_of(page, "Top 10 Hitters"), 1u);
    // A row of five zeros and an average of .000 is how a player without predicted numbers would
    // appear.
    EXPECT_EQ(page.find("<td>0</td><td>0</td><td>0</td><td>0</td><td>0</td><td>.000</td>"), std::string::npos)
        << "a hitter of the top ten without a predicted line\n" << page;
    // The link is global, so it is removed for the tests that follow. The checks above are all
    // EXPECTs, which do not return, so this is reached even when one fails.
    install_setup_test_season_link(nullptr);
}

// Compares function addresses, so a member left unset or pointed at another function is caught
// here and not first when a report calls it.
TEST(SeasonTestLink, TheDialogsInstallEveryMember)
{
    install_dialogs();
    EXPECT_EQ(setup_test_season_link.simulate_league_season_test, &simulate_league_season_test);
    EXPECT_EQ(setup_test_season_link.restore_exhibition_state, &restore_exhibition_state);
    EXPECT_EQ(setup_test_season_link.prepare_season_simulation, &prepare_league_teams_for_test);
    EXPECT_EQ(setup_test_season_link.simulate_rest_of_season, &simulate_league_rest_of_season);
    install_setup_test_season_link(nullptr);
}

TEST(SimulationModuleRules, HomeTeamsAndOffDaysByGame)
{
    // The second team's home games, 1-based, per mode with the automatic park.
    const std::vector<std::vector<int>> second_at_home = {
        {1, 2, 3, 7, 8, 9}, {2, 3}, {1, 4, 5}, {1, 2, 6, 7}, {1, 2, 3, 8, 9}};
    // Both tables are indexed by the mode's value, so their rows must keep the order of the modes.
    // In the row with home games 1, 2, 6 and 7 the place changes after games 2 and 5, and those
    // are its days off.
    const std::vector<std::vector<int>> automatic_off_after = {{}, {1}, {2}, {2, 5}, {3, 7}};
    for (int32_t mode = SIM_MODE_GAMES; mode <= SIM_MODE_BEST_OF_9; ++mode) {
        SCOPED_TRACE(mode);
        // The plain mode has no length of its own, so 12 games are checked, enough to see the home
        // side change every three games through two rounds. For a series the games argument is 0,
        // as the mode alone decides the length.
        const int games = mode == SIM_MODE_GAMES ? 12 : simulation_game_count(mode, 0);
        for (int index = 0; index < games; ++index) {
            // The functions take an index from 0 while the tables count games from 1.
            const int number = index + 1;
            const auto &home = second_at_home[static_cast<size_t>(mode)];
            const bool expected = std::find(home.begin(), home.end(), number) != home.end();
            EXPECT_EQ(simulation_second_team_at_home(mode, SIM_BALLPARK_AUTOMATIC, index), expected) << number;
            EXPECT_FALSE(simulation_second_team_at_home(mode, SIM_BALLPARK_FIRST, index));
            EXPECT_TRUE(simulation_second_team_at_home(mode, SIM_BALLPARK_SECOND, index));
            // The plain mode's row in the table is empty and is not used, so its automatic days
            // off are not checked here.
            if (mode != SIM_MODE_GAMES) {
                const auto &off = automatic_off_after[static_cast<size_t>(mode)];
                EXPECT_EQ(simulation_day_off_after(mode, SIM_OFF_DAYS_AUTOMATIC, index),
                          std::find(off.begin(), off.end(), number) != off.end())
                    << number;
            }
            // The day off comes after games 5, 10 and so on, which are indexes 4 and 9.
            EXPECT_EQ(simulation_day_off_after(mode, SIM_OFF_DAYS_AFTER_5, index), number % 5 == 0);
            EXPECT_FALSE(simulation_day_off_after(mode, SIM_OFF_DAYS_NONE, index));
        }
    }
    // A negative number of games counts as none.
    EXPECT_EQ(simulation_game_count(SIM_MODE_GAMES, -3), 0);
}

// ---- the report, from a run record made by hand

class SimulationReportTest : public SimulationRunTest {
protected:
    // Team 0 is always the away side and team 1 the home side. The game is marked as played and
    // its score is set directly. The schedule hands out the game id, so lines for the game can be
    // made only after this returns.
    SCHEDULED_GAME *add_run_game(SIMULATION_RUN *run, int runs_away, int runs_home)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = RUN_LEAGUE;
        game->away_team = team(0).team_id;
        game->home_team = team(1).team_id;
        game->day = 2;
        game->month = 4;
        game->year = 2026;
        game->game_type = GT_EXHIBITION;
        game->runs0 = static_cast<uint8_t>(runs_away);
        game->runs1 = static_cast<uint8_t>(runs_home);
        game->played = 1;
        SCHEDULED_GAME *added = league.world().add_scheduled_game(std::move(game));
        run->games.push_back(added);
        return added;
    }

    // Refills the roster on each call and picks by position, so the same indexes name the same
    // player as long as the roster does not change in between.
    PLAYER *player_of(int team_index, int index)
    {
        TEAM &t = team(team_index);
        t.get_active_roster(false);
        return t.players.get_as<PLAYER>(index);
    }

    // Plate appearances equal at bats, so the line has no walks and its average is simply h / ab.
    // The player takes ownership of the line.
    static void add_batting(PLAYER *player, const SCHEDULED_GAME &game, int32_t team_id, int ab, int h)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->game_id = game.game_id;
        line->team_id = team_id;
        line->g = 1;
        line->ab = static_cast<int16_t>(ab);
        line->pa = static_cast<int16_t>(ab);
        line->h = static_cast<int16_t>(h);
        player->game_batting_lines.add(std::move(line));
    }
};

TEST_F(SimulationReportTest, TheGamesListStopsAtFiveHundredRowsAndSaysSo)
{
    choose(SIM_MODE_GAMES, 0, SIM_BALLPARK_AUTOMATIC, SIM_OFF_DAYS_NONE);
    struct CASE {
        int games;
        const char *title;
    };
    // 500 games are the most that fit without the notice, and 501 the fewest that bring it up.
    const CASE cases[] = {{500, "SIMULATED GAMES"}, {501, "FIRST 500 GAMES OUT OF 501 SIMULATED GAMES"}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.games);
        SIMULATION_RUN run;
        for (int i = 0; i < c.games; ++i)
            add_run_game(&run, i % 3, 1);
        VOND_STRING name;
        ASSERT_TRUE(write_simulation_report(&run, &name));
        EXPECT_STREQ(name.c_str(), SIMULATION_REPORT_FILE);
        const std::string page = report_text();
        EXPECT_NE(page.find(c.title), std::string::npos);
        EXPECT_EQ(page.find("FIRST 500") != std::string::npos, c.games > 500);
        // Both cases show 500 rows: the first because that is all there is, the second because the
        // list is cut.
        EXPECT_EQ(count_of(page, "id=\"away_"), 500u);
        EXPECT_EQ(count_of(page, "<td>500</td>"), 1u) << "numbered from 1";
        EXPECT_EQ(page.find("<td>501</td>"), std::string::npos);
        // Frees the slots once the page has been read, so the next case does not find these games
        // still standing in the schedule.
        for (SCHEDULED_GAME *game : run.games)
            game->deleted = 1;
    }
}

TEST_F(SimulationReportTest, TiesGoByNameNamesAreEscapedAndAHitlessStartScoresSeventy)
{
    choose(SIM_MODE_GAMES, 0, SIM_BALLPARK_AUTOMATIC, SIM_OFF_DAYS_NONE);
    team(0).name = "Rock & Roll";
    SIMULATION_RUN run;
    const SCHEDULED_GAME *game = add_run_game(&run, 3, 1);
    const SCHEDULED_GAME *other = add_run_game(&run, 0, 2);
    // The names are given out in the reverse of the expected order, so a list left in roster order
    // would fail. Adams comes before Brown, and Amy before Zed, as the first name settles equal
    // last names.
    const char *const names[][2] = {{"Zed", "Brown"}, {"Amy", "Brown"}, {"Bob", "Adams"}};
    for (int i = 0; i < 3; ++i) {
        PLAYER *player = player_of(0, i);
        player->set_first_name(&league.database, names[i][0]);
        player->set_last_name(&league.database, names[i][1]);
        add_batting(player, *game, team(0).team_id, 4, 1);   // .250 each
    }
    // A line of a game outside the run counts nowhere.
    add_batting(player_of(0, 3), *other, team(0).team_id, 4, 4);
    // The second game was added to the run only to get a real id from the schedule. Taken out
    // again, it leaves a four for four line that would top the hitters if the report did not check
    // which games are the run's.
    run.games.pop_back();
    PLAYER *starter = player_of(1, 0);
    auto start = std::make_unique<BASIC_PITCHING_STATS>();
    start->game_id = game->game_id;
    start->team_id = team(1).team_id;
    // The usual game score gives this start 50, plus 15 for the outs, 2 for the one inning past
    // the fourth and 3 for the strikeouts, which makes 70.
    start->g = start->gs = 1;
    start->ip = 5;
    start->k = 3;
    start->bf = 15;
    start->ab = 15;
    starter->game_pitching_lines.add(std::move(start));

    VOND_STRING name;
    ASSERT_TRUE(write_simulation_report(&run, &name));
    const std::string page = report_text();
    const size_t adams = page.find("Bob Adams"), amy = page.find("Amy Brown"), zed = page.find("Zed Brown");
    ASSERT_NE(adams, std::string::npos);
    EXPECT_LT(adams, amy);
    EXPECT_LT(amy, zed);
    EXPECT_EQ(page.find(player_of(0, 3)->get_full_name().c_str()), std::string::npos);
    EXPECT_NE(page.find("Rock &amp; Roll"), std::string::npos);
    EXPECT_EQ(page.find("Rock & Roll"), std::string::npos);
    EXPECT_NE(page.find("<td>70</td>"), std::string::npos) << "the best pitching game's score";
    EXPECT_EQ(best_pitching_game_score(5, 0, 3, 0, 0, 0, 0), 70);
    EXPECT_EQ(best_batting_game_score(1, 2, 1, 2, 0, 4), 5 + 12 + 4 + 10 - 10);

    // The parser is an optional tool. Skipping here comes after the checks above have already run,
    // so a machine without it loses only the HTML check.
    if (run_program({"/usr/bin/python3", "-c", "import html5lib"}) != 0)
        GTEST_SKIP() << "python3-html5lib is not installed";
    // A strict parser raises an exception at the first error in the page, which ends Python with a
    // non-zero exit code. With -c the first argument after the program text is sys.argv[1], here
    // the report's path.
    const char *const PARSE = "import html5lib, sys\n"
                              "html5lib.HTMLParser(strict=True).parse(open(sys.argv[1], 'rb'))\n";
    EXPECT_EQ(run_program({"/usr/bin/python3", "-c", PARSE,
                           league.database.html_folder->native_path(SIMULATION_REPORT_FILE)}),
              0);
}

// Every token the writer sets is in its template, and every token of the
// eighteen templates is set.
std::map<std::string, std::set<std::string>> tokens_set, pictures_set;

// The character goes through unsigned char because toupper is undefined for negative values, which
// a plain char can hold for bytes above 127.
std::string upper(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Called by the template engine while the writer fills its templates, so the results go into maps
// outside the test. Names are put in upper case so that the comparison ignores case. Picture names
// are kept apart because they are only the front part of the tokens they fill.
void record_token(const TEMPLATES_ENGINE &engine, const char *name, bool image_base)
{
    (image_base ? pictures_set : tokens_set)[engine.name().c_str()].insert(upper(name));
}

TEST_F(SimulationReportTest, TheReportAndItsTemplatesAgreeOnTheirTokens)
{
    choose(SIM_MODE_GAMES, 0, SIM_BALLPARK_AUTOMATIC, SIM_OFF_DAYS_NONE);
    SIMULATION_RUN run;
    // One win for each side, with a winner, loser and save in both games, so the report has to
    // fill the tokens for either outcome.
    SCHEDULED_GAME *away_win = add_run_game(&run, 5, 1);
    SCHEDULED_GAME *home_win = add_run_game(&run, 0, 2);
    PLAYER *batter = player_of(0, 0);
    add_batting(batter, *away_win, team(0).team_id, 4, 3);
    PLAYER *pitcher = player_of(1, 0);
    auto start = std::make_unique<BASIC_PITCHING_STATS>();
    start->game_id = away_win->game_id;
    start->team_id = team(1).team_id;
    start->g = start->gs = 1;
    start->ip = 6;
    pitcher->game_pitching_lines.add(std::move(start));
    away_win->winning_pitcher = player_of(0, 1)->player_id;
    away_win->losing_pitcher = pitcher->player_id;
    away_win->save_pitcher = player_of(0, 2)->player_id;
    home_win->winning_pitcher = pitcher->player_id;
    home_win->losing_pitcher = player_of(0, 1)->player_id;
    home_win->save_pitcher = player_of(1, 1)->player_id;

    // The maps are global and would still hold the names of an earlier pass.
    tokens_set.clear();
    pictures_set.clear();
    set_template_token_observer(record_token);
    VOND_STRING name;
    const bool written = write_simulation_report(&run, &name);
    // The observer is removed before the result is asserted, since a failed ASSERT returns at once
    // and would leave it installed for later tests.
    set_template_token_observer(nullptr);
    ASSERT_TRUE(written);

    int templates = 0;
    for (const auto &entry : std::filesystem::directory_iterator(source_data_folder() + "/templates")) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with("simulation_report_"))
            continue;
        SCOPED_TRACE(file);
        ++templates;
        TEMPLATES_ENGINE engine;
        ASSERT_TRUE(engine.load_template_file(file.c_str()));
        std::set<std::string> in_template;
        for (int i = 0; i < engine.token_count(); ++i)
            in_template.insert(upper(engine.token_name(i)));
        // A template the writer never filled gets an empty set here, so its tokens are reported
        // below as not set.
        const std::set<std::string> &set = tokens_set[file];
        for (const std::string &token : set)
            EXPECT_TRUE(in_template.count(token)) << token << " is set but not in the template";
        for (const std::string &token : in_template) {
            bool is_set = set.count(token) > 0;
            // A picture base covers tokens that continue it with a digit: a base PIC would cover
            // PIC1 but neither PIC nor PICTURE. The length is compared first, so the character
            // after the base exists when it is read.
            for (const std::string &base : pictures_set[file])
                is_set = is_set || (token.starts_with(base) && token.size() > base.size()
                                    && std::isdigit(static_cast<unsigned char>(token[base.size()])));
            EXPECT_TRUE(is_set) << token << " is in the template but not set";
        }
    }
    // Guards against a loop that found too few files, or none, and so passed without checking
    // them.
    EXPECT_EQ(templates, 18);
}

}  // namespace
