// game_lifecycle_test.cpp - preparing, starting and finishing games: the
// drivers, the timed totals, suspensions, restored fatigue, allowances by
// temperature, the crowd, the scopes of replays and logs and the game lines
// an unkept game leaves.
#include "engine/game_lifecycle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/game.h"
#include "engine/game_step.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "support/engine_league.h"
#include "support/scripted_plays.h"
#include "utilities/game_random.h"

namespace {

// Runs games over a small test league and checks what preparing, starting and finishing them
// leaves in the schedule, the players and the counters. Some tests hand a scheduled game to
// sim_a_game; others construct a GAME and take it through prepare_game, start_game, step_game
// until game_over, and finish_game, so they can change it between the steps. The scripted plays
// decide the plate appearances in order. Tests that need a special hook copy the current game
// parts, replace one member and install the copy.
class GameLifecycle : public EngineLeagueFixture {
protected:
    ScriptedPlays plays;
    GAME_OPTIONS options;
};

TEST_F(GameLifecycle, InProgressGameWithoutFileIsPlayedFromTheFirstPitch)
{
    game->in_progress = 1;
    // The one scripted home run falls to the visitors' first batter and nobody scores after it, so
    // the game ends 1-0 after nine innings.
    plays.script().outcomes.push_back(PA_HOME_RUN);
    sim_a_game(game);
    EXPECT_EQ(game->played, 1);
    EXPECT_EQ(game->in_progress, 0);
    EXPECT_EQ(game->runs0, 1);
    EXPECT_EQ(game->innings, 9);
    EXPECT_EQ(plays.script().results_posted, 1);
    EXPECT_EQ(team(AWAY_TEAM).pitching_staff.next_starter, 2);   // the rotation moved on
    EXPECT_EQ(database.get_player(1)->game_block.pitches_today, 0);   // blocks cleared after
}

TEST_F(GameLifecycle, OnlyGamesOfNineInningsOrFewerAreTimed)
{
    plays.script().outcomes.push_back(PA_HOME_RUN);
    sim_a_game(game);
    EXPECT_EQ(database.engine_counters.timed_games, 1);
    EXPECT_GT(database.engine_counters.game_minutes, 0);

    SCHEDULED_GAME &extra = add_game(GT_REGULAR, 6, 16);
    // 54 strikeouts make nine scoreless innings and 3 more end the top of the tenth. The home run
    // that follows wins the game in the bottom half, so it ends with innings at 10.
    for (int i = 0; i < 9 * 6 + 3; ++i)
        plays.script().outcomes.push_back(PA_STRIKEOUT);
    plays.script().outcomes.push_back(PA_HOME_RUN);
    // The total so far is kept because the longer game must add neither to the count of timed
    // games nor to their minutes.
    const int64_t minutes = database.engine_counters.game_minutes;
    sim_a_game(&extra);
    EXPECT_EQ(extra.innings, 10);
    EXPECT_EQ(database.engine_counters.timed_games, 1);
    EXPECT_EQ(database.engine_counters.game_minutes, minutes);
}

// Set by the post-game hook: a player suspended in the game.
PLAYER *suspended_in_game = nullptr;

// Three players cover the cases: one with games left to serve, one whose count has already reached
// 0, and one suspended during the game itself. Regular and playoff games take the first from 3 to
// 2 and free the second; spring and exhibition games leave both as they were.
TEST_F(GameLifecycle, SuspensionsAreServedByEveryGameButSpringAndExhibition)
{
    const struct {
        int16_t type;
        int16_t earlier_left;
    } cases[] = {{GT_REGULAR, 2}, {GT_PLAYOFF, 2}, {GT_SPRING, 3}, {GT_EXHIBITION, 3}};
    PLAYER *earlier = database.get_player(20);
    PLAYER *last_game = database.get_player(21);
    suspended_in_game = database.get_player(22);
    GAME_PARTS parts = game_parts();
    // The hook captures nothing and reaches its player through the file-scope pointer, which
    // therefore has to be set before a game runs. It sets the count to 4 in every game, and 4 must
    // remain: the game that brought the suspension does not serve any of it.
    parts.post_game_statistics = [](GAME *) {
        suspended_in_game->game_block.suspended_this_game = 1;
        suspended_in_game->is_suspended = 1;
        suspended_in_game->suspension_games = 4;
    };
    set_game_parts(parts);
    int day = 1;
    for (const auto &c : cases) {
        // Both earlier suspensions are set again for each case, since the game before may have
        // shortened or lifted them.
        SCOPED_TRACE(c.type);
        earlier->is_suspended = 1;
        earlier->suspension_games = 3;
        last_game->is_suspended = 1;
        last_game->suspension_games = 0;
        plays.script().outcomes = {PA_HOME_RUN};
        sim_a_game(&add_game(c.type, 7, day++));
        EXPECT_EQ(earlier->suspension_games, c.earlier_left);
        // An earlier_left of 2 marks the types that serve a suspension, so the same column tells
        // whether the player with no games left is freed.
        EXPECT_EQ(last_game->is_suspended, c.earlier_left == 2 ? 0 : 1);
        EXPECT_EQ(suspended_in_game->suspension_games, 4);
    }
}

TEST_F(GameLifecycle, RestoredFatigueUndoesTheGame)
{
    GAME_PARTS parts = game_parts();
    // Puts conspicuous values on everyone in the game, so the pitcher's old figures can only come
    // back if finishing the game restores them.
    parts.post_game_statistics = [](GAME *game) {
        for (TEAM *side : game->teams)
            for (int32_t i = 0; i < side->game_players.count(); ++i) {
                PLAYER *player = side->game_players.get_as<PLAYER>(i);
                player->fatigue_pitches[0] = 99;
                player->fatigue_points = 77;
                player->fatigue_played_today = 1;
            }
    };
    set_game_parts(parts);
    PLAYER *pitcher = database.get_player(1);
    // The figures are set before the game is constructed, so any copy it takes for the restore
    // already holds them.
    pitcher->fatigue_pitches[0] = 12;
    pitcher->fatigue_pitches[5] = 30;
    pitcher->fatigue_points = 5;
    SCHEDULED_GAME &exhibition = add_game(GT_EXHIBITION, 3, 20);
    GAME made(&exhibition, &options);
    made.restore_fatigue = 1;
    ASSERT_TRUE(prepare_game(&made));
    start_game(&made);
    plays.script().outcomes = {PA_HOME_RUN};
    while (!made.game_over)
        step_game(&made, 0);
    finish_game(&made);
    EXPECT_EQ(pitcher->fatigue_pitches[0], 12);
    EXPECT_EQ(pitcher->fatigue_pitches[5], 30);
    EXPECT_EQ(pitcher->fatigue_points, 5);
    EXPECT_EQ(pitcher->fatigue_played_today, 0);
}

// The weather draw of the construction sets this temperature.
int scripted_temperature = 75;

// Constructing a GAME is enough here: the constructor draws the weather and sets the starter's
// allowance, so no game is played.
TEST_F(GameLifecycle, HeatAndColdCutThePitchAllowance)
{
    GAME_PARTS parts = game_parts();
    parts.draw_weather = [](GAME *game) { game->temperature = scripted_temperature; };
    set_game_parts(parts);
    PLAYER *pitcher = database.get_player(1);
    scripted_temperature = 75;
    int base = 0;
    {
        GAME made(game, &options);
        // The uncut allowance is measured at 75 degrees instead of being written down, so the test
        // does not depend on the pitcher's ratings.
        base = pitcher->game_block.pitch_limit_today;
    }
    ASSERT_GT(base, 0);
    const struct {
        int temperature;
        double factor;
    } cases[] = {{39, 0.95}, {40, 1.0},  {90, 1.0},  {91, 0.95},
                 {95, 0.95}, {96, 0.90}, {100, 0.90}, {101, 0.85}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.temperature);
        scripted_temperature = c.temperature;
        GAME made(game, &options);
        // Each expectation starts from the uncut base, so cuts must not pile up from game to game.
        // With a base of 100, 96 degrees would give 90.
        EXPECT_EQ(pitcher->game_block.pitch_limit_today, round_to_int(base * c.factor));
    }
}

TEST_F(GameLifecycle, CrowdLevelStaysWithinItsRange)
{
    GAME made(game, &options);
    // Runs from an empty park to an absurd million, so both ends of the range are tried.
    for (int attendance : {0, 4999, 5000, 20000, 45000, 60000, 100000, 1000000}) {
        SCOPED_TRACE(attendance);
        made.attendance = attendance;
        prepare_crowd_sound(&made);
        EXPECT_GE(made.crowd_level, 35);
        EXPECT_LE(made.crowd_level, 95);
        EXPECT_EQ(made.crowd_level, made.crowd_base);
    }
    made.attendance = 30000;
    prepare_crowd_sound(&made);
    EXPECT_EQ(made.crowd_level, 30 + 5 + 10 + 25);   // no home game yet: +5
}

// A game keeps the answer it got at its start; the next game asks afresh and
// finds the home game played since.
TEST_F(GameLifecycle, EachGameAsksForAHomeGamePlayedAnew)
{
    SCHEDULED_GAME &earlier = add_game(GT_REGULAR, 6, 14);
    GAME first(game, &options);
    first.attendance = 30000;
    prepare_crowd_sound(&first);
    EXPECT_EQ(first.crowd_level, 30 + 5 + 10 + 25);
    // Only the flag is changed; no game is simulated. The 5 points for having no home game played
    // then drop out, and the level goes from 70 to 65.
    earlier.played = 1;
    GAME next(game, &options);
    next.attendance = 30000;
    prepare_crowd_sound(&next);
    EXPECT_EQ(next.crowd_level, 30 + 10 + 25);
}

TEST_F(GameLifecycle, ReplaysAndLogsFollowTheScopes)
{
    // The column kept says whether the scope covers the fixture's game. The human scopes depend on
    // the home team's flag, while SAVE_NONE covers nothing even with a human team at home.
    const struct {
        uint8_t scope;
        bool human_home;
        bool kept;
    } scopes[] = {
        {SAVE_ALL_LEAGUES, false, true},          {SAVE_HUMAN_ORGANIZATIONS, false, false},
        {SAVE_HUMAN_ORGANIZATIONS, true, true},   {SAVE_HUMAN_TEAMS, false, false},
        {SAVE_HUMAN_TEAMS, true, true},           {SAVE_ALL_MAJOR_LEAGUES, false, true},
        {SAVE_NONE, true, false},
    };
    for (const auto &s : scopes) {
        for (int16_t type : {GT_REGULAR, GT_EXHIBITION, GT_ALLSTAR}) {
            SCOPED_TRACE(testing::Message() << "scope " << int(s.scope) << " type " << type);
            world().save_replays_from = s.scope;
            world().save_game_logs_from = s.scope;
            team(HOME_TEAM).human_team = s.human_home ? 1 : 0;
            SCHEDULED_GAME &scheduled = add_game(type, 7, 1);
            GAME made(&scheduled, &options);
            ASSERT_TRUE(prepare_game(&made));
            start_game(&made);
            // All-star games keep both records under every scope. An exhibition never keeps a
            // replay, but its log follows the scope just as a regular game's does.
            const bool replay = type == GT_ALLSTAR || (type == GT_REGULAR && s.kept);
            const bool log = type == GT_ALLSTAR || s.kept;
            EXPECT_EQ(made.detailed, replay ? 1 : 0);
            EXPECT_EQ(made.keep_game_log, log ? 1 : 0);
        }
    }
    GAME_OPTIONS live;
    // A game that is not automatic keeps its replay and log even with both scopes at SAVE_NONE.
    live.automatic = 0;
    world().save_replays_from = world().save_game_logs_from = SAVE_NONE;
    GAME made(game, &live);
    start_game(&made);
    EXPECT_EQ(made.detailed, 1);
    EXPECT_EQ(made.keep_game_log, 1);
    // Starting the same game again shows that start_game settles the log afresh: statistics_only
    // turns it off even for a live game.
    made.statistics_only = 1;
    start_game(&made);
    EXPECT_EQ(made.keep_game_log, 0);
}

// Counts the player's game lines of one game.
template <typename LINES> int lines_of_game(const LINES &lines, int32_t game_id)
{
    int found = 0;
    for (int32_t i = 0; i < lines.count(); ++i)
        found += lines.get(i)->game_id == game_id ? 1 : 0;
    return found;
}

// A league that keeps no game statistics drops this game's lines and only
// them: the earlier games' lines stay; one that keeps them keeps all.
TEST_F(GameLifecycle, UnkeptGameLinesGoAndEarlierOnesStay)
{
    constexpr int32_t EARLIER[] = {9001, 9002, 9003};
    for (int32_t detail : {0, 1}) {
        SCOPED_TRACE(detail);
        SCHEDULED_GAME &scheduled = add_game(GT_REGULAR, 5, 10 + detail);
        GAME made(&scheduled, &options);
        ASSERT_TRUE(prepare_game(&made));
        // Set before the start, so the whole game runs under the chosen detail.
        made.stats_detail = detail;
        // The players are gathered now, so the counts after finish_game do not rely on the teams'
        // game rosters still being filled.
        std::vector<PLAYER *> players;
        for (TEAM *side : made.teams)
            for (int32_t i = 0; i < side->game_players.count(); ++i)
                players.push_back(side->game_players.get_as<PLAYER>(i));
        for (PLAYER *player : players) {
            // The same players serve both passes. Without clearing, the second would find two
            // lines for each earlier id where one is expected.
            player->game_batting_lines.clear();
            player->game_pitching_lines.clear();
            for (int32_t id : EARLIER) {
                auto batting = std::make_unique<BASIC_BATTING_STATS>();
                batting->game_id = id;
                player->game_batting_lines.add(std::move(batting));
                auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
                pitching->game_id = id;
                player->game_pitching_lines.add(std::move(pitching));
            }
        }
        start_game(&made);
        plays.script().outcomes = {PA_HOME_RUN};
        while (!made.game_over)
            step_game(&made, 0);
        int batted = 0;
        int pitched = 0;
        for (const PLAYER *player : players) {
            batted += lines_of_game(player->game_batting_lines, scheduled.game_id);
            pitched += lines_of_game(player->game_pitching_lines, scheduled.game_id);
        }
        // Lines must exist before finishing, or finding none afterwards would prove nothing.
        ASSERT_GT(batted, 0);
        ASSERT_GT(pitched, 0);
        finish_game(&made);
        int batted_after = 0;
        int pitched_after = 0;
        for (const PLAYER *player : players) {
            batted_after += lines_of_game(player->game_batting_lines, scheduled.game_id);
            pitched_after += lines_of_game(player->game_pitching_lines, scheduled.game_id);
            for (int32_t id : EARLIER) {
                EXPECT_EQ(lines_of_game(player->game_batting_lines, id), 1) << id;
                EXPECT_EQ(lines_of_game(player->game_pitching_lines, id), 1) << id;
            }
        }
        EXPECT_EQ(batted_after, detail ? batted : 0);
        EXPECT_EQ(pitched_after, detail ? pitched : 0);
    }
}

}   // namespace
