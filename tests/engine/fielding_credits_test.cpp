// fielding_credits_test.cpp - outs and fielding credits into the players'
// lines and the league's totals by game type.
#include "engine/fielding_credits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "model/leagues/schedule/scheduled_game.h"
#include "support/started_game.h"

namespace {

class FieldingCredits : public StartedGameFixture {};

TEST_F(FieldingCredits, ThreeOutsAreOneInningForEveryFielderAndThePitcher)
{
    start();
    int16_t innings_before[10] = {};
    for (int position = 1; position <= 9; ++position)
        innings_before[position] = fielder(position)->cur_game_fielding_line->ip;
    for (int out = 0; out < 3; ++out)
        record_out(made.get());
    EXPECT_EQ(made->outs, 3);
    for (int position = 1; position <= 9; ++position) {
        SCOPED_TRACE(position);
        const BASIC_FIELDING_STATS &line = *fielder(position)->cur_game_fielding_line;
        EXPECT_EQ(line.ip - innings_before[position], 1);
        EXPECT_EQ(line.ipf, 0);
        EXPECT_EQ(league->league_fielding_stats[position].ip, 1);
    }
    EXPECT_EQ(made->pitcher->cur_game_pitching_line->ip, 1);
    EXPECT_EQ(made->pitcher->cur_game_pitching_line->ipf, 0);
}

TEST_F(FieldingCredits, AVacatedPositionGetsNothing)
{
    start();
    made->teams[made->fielding_side]->position_player[5] = nullptr;
    credit_putout(made.get(), 5);
    credit_error(made.get(), 5, true);
    EXPECT_EQ(league->league_fielding_stats[5].po, 0);
    EXPECT_EQ(league->league_fielding_stats[5].e, 0);
    EXPECT_EQ(game->errors1, 0);
}

TEST_F(FieldingCredits, OnlyRegularSeasonAndExhibitionGamesReachTheLeague)
{
    struct CASE {
        int16_t type;
        int16_t league_putouts;
        int16_t exhibition_putouts;
        int16_t season_putouts;
        int32_t outfield_assists;
    };
    const CASE cases[] = {{GT_REGULAR, 1, 0, 1, 0}, {GT_EXHIBITION, 0, 1, 0, 1}, {GT_SPRING, 0, 0, 0, 0},
                          {GT_PLAYOFF, 0, 0, 0, 0}, {GT_ALLSTAR, 0, 0, 0, 0}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.type);
        league->league_fielding_stats[6] = FIELDING_STATS();
        league->exhibition_fielding_stats[6] = FIELDING_STATS();
        league->exhibition_outfield_assists = 0;
        start(&add_game(c.type, 7, 1 + c.type));
        BASIC_FIELDING_STATS season;
        fielder(6)->cur_season_fielding_line = &season;
        const int16_t before = fielder(6)->cur_game_fielding_line->po;
        credit_putout(made.get(), 6);
        credit_assist(made.get(), 7);
        fielder(6)->cur_season_fielding_line = nullptr;
        EXPECT_EQ(fielder(6)->cur_game_fielding_line->po - before, 1);
        EXPECT_EQ(season.po, c.season_putouts);
        EXPECT_EQ(league->league_fielding_stats[6].po, c.league_putouts);
        EXPECT_EQ(league->exhibition_fielding_stats[6].po, c.exhibition_putouts);
        EXPECT_EQ(league->exhibition_outfield_assists, c.outfield_assists);
        finish_game(made.get());
    }
}

int thirds(const BASIC_FIELDING_STATS &line)
{
    return 3 * line.ip + line.ipf;
}

TEST_F(FieldingCredits, AnOutIsAThirdInEachLineItsGameTypeCountsIn)
{
    struct CASE {
        int16_t type;
        int season;
        int league;
        int exhibition;
    };
    const CASE cases[] = {{GT_REGULAR, 1, 1, 0}, {GT_EXHIBITION, 0, 0, 1}, {GT_SPRING, 0, 0, 0},
                          {GT_PLAYOFF, 0, 0, 0}};
    constexpr int VACATED = 4;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.type);
        for (int position = 1; position <= 9; ++position) {
            league->league_fielding_stats[position] = FIELDING_STATS();
            league->exhibition_fielding_stats[position] = FIELDING_STATS();
        }
        start(&add_game(c.type, 7, 1 + c.type));
        PLAYER *vacated = fielder(VACATED);
        // A season line of the test's own, a third in already.
        BASIC_FIELDING_STATS season[10] = {};
        int game_before[10] = {};
        for (int position = 1; position <= 9; ++position) {
            season[position].ipf = 1;
            fielder(position)->cur_season_fielding_line = &season[position];
            game_before[position] = thirds(*fielder(position)->cur_game_fielding_line);
        }
        made->teams[made->fielding_side]->position_player[VACATED] = nullptr;
        record_out(made.get());
        // A game outside any league credits its players' lines alone.
        LEAGUE *game_league = made->league;
        made->league = nullptr;
        record_out(made.get());
        made->league = game_league;
        made->teams[made->fielding_side]->position_player[VACATED] = vacated;
        for (int position = 1; position <= 9; ++position) {
            SCOPED_TRACE(position);
            const int counted = position == VACATED ? 0 : 1;
            EXPECT_EQ(thirds(*fielder(position)->cur_game_fielding_line) - game_before[position], 2 * counted);
            EXPECT_EQ(thirds(season[position]), 1 + 2 * counted * c.season);
            EXPECT_EQ(league->league_fielding_stats[position].ipf, counted * c.league);
            EXPECT_EQ(league->exhibition_fielding_stats[position].ipf, counted * c.exhibition);
            fielder(position)->cur_season_fielding_line = nullptr;
        }
        finish_game(made.get());
    }
}

// A game played to its end owes the league's lines the outs made with all
// nine fielders on until it is over: then each line holds what an add an out
// made, from further outs of 0..2 and from a count past them alike, and the
// outs made with a position vacated went in at once to the others.
TEST_F(FieldingCredits, OutsOwedToTheLeagueLinesEndAsAnAddAnOutMakes)
{
    constexpr int VACATED = 4;
    constexpr int OUTS = 7;
    const int32_t starting_ipf[10] = {0, 0, 1, 2, 0, 5, 0, 1, 20, -5};
    FIELDING_STATS expected[10];
    for (int played_to_the_end = 0; played_to_the_end <= 1; ++played_to_the_end) {
        SCOPED_TRACE(played_to_the_end);
        for (int position = 1; position <= 9; ++position) {
            league->league_fielding_stats[position] = FIELDING_STATS();
            league->league_fielding_stats[position].ip = 10;
            league->league_fielding_stats[position].ipf = starting_ipf[position];
        }
        start();
        made->playing_to_the_end = static_cast<uint8_t>(played_to_the_end);
        PLAYER *vacated = fielder(VACATED);
        for (int out = 0; out < OUTS; ++out) {
            made->teams[made->fielding_side]->position_player[VACATED] = out == 3 ? nullptr : vacated;
            record_out(made.get());
            made->outs = 0;
        }
        made->teams[made->fielding_side]->position_player[VACATED] = vacated;
        if (played_to_the_end) {
            EXPECT_EQ(league->league_fielding_stats[VACATED].ipf, starting_ipf[VACATED]);   // owed, not yet in
            settle_owed_outs(made.get());
            settle_owed_outs(made.get());   // owes nothing twice
        }
        for (int position = 1; position <= 9; ++position) {
            SCOPED_TRACE(position);
            const FIELDING_STATS &line = league->league_fielding_stats[position];
            if (!played_to_the_end) {
                expected[position] = line;
                continue;
            }
            EXPECT_EQ(line.ip, expected[position].ip);
            EXPECT_EQ(line.ipf, expected[position].ipf);
        }
        finish_game(made.get());
    }
}

// A game played to its end unseen owes the fielders' own lines the outs
// made with the same nine on. Two fielders who swap positions, and a
// position left empty for an out, end with the game and season lines an add
// an out made: the outs before the swap go to the lines of the positions
// held before it.
TEST_F(FieldingCredits, OutsOwedToTheFieldersGoToTheLinesTheyWereMadeIn)
{
    constexpr int LEFT = 5, RIGHT = 6, VACATED = 4;
    constexpr int OUTS = 8;
    int expected_game[10] = {};
    int expected_season[10][2] = {};
    for (int owed = 0; owed <= 1; ++owed) {
        SCOPED_TRACE(owed);
        start();
        made->automatic = 1;
        made->detailed = 0;
        made->commentary_dump = 0;
        made->playing_to_the_end = static_cast<uint8_t>(owed);
        PLAYER *const *fielders = fielding_team().position_player;
        PLAYER *vacated = fielder(VACATED);
        // Each fielder's season line at his first position [0], and the
        // swapped pair's at the other's [1].
        BASIC_FIELDING_STATS season[10][2] = {};
        int game_before[10] = {};
        for (int position = 1; position <= 9; ++position) {
            season[position][0].ipf = 1;
            fielder(position)->cur_season_fielding_line = &season[position][0];
            game_before[position] = thirds(*fielder(position)->cur_game_fielding_line);
        }
        PLAYER *left = fielder(LEFT), *right = fielder(RIGHT);
        TEAM *team = made->teams[made->fielding_side];
        for (int out = 0; out < OUTS; ++out) {
            if (out == 3) {
                team->position_player[LEFT] = right;
                team->position_player[RIGHT] = left;
                right->cur_season_fielding_line = &season[RIGHT][1];
                left->cur_season_fielding_line = &season[LEFT][1];
            }
            team->position_player[VACATED] = out == 5 ? nullptr : vacated;
            record_out(made.get());
            made->outs = 0;
        }
        settle_owed_outs(made.get());
        settle_owed_outs(made.get());   // owes nothing twice
        team->position_player[LEFT] = left;
        team->position_player[RIGHT] = right;
        for (int position = 1; position <= 9; ++position) {
            SCOPED_TRACE(position);
            PLAYER *player = fielders[position];
            const int game_thirds = thirds(*player->cur_game_fielding_line) - game_before[position];
            const int season_thirds[2] = {thirds(season[position][0]), thirds(season[position][1])};
            player->cur_season_fielding_line = nullptr;
            if (!owed) {
                expected_game[position] = game_thirds;
                std::copy(std::begin(season_thirds), std::end(season_thirds), expected_season[position]);
                continue;
            }
            EXPECT_EQ(game_thirds, expected_game[position]);
            EXPECT_EQ(season_thirds[0], expected_season[position][0]);
            EXPECT_EQ(season_thirds[1], expected_season[position][1]);
        }
        EXPECT_EQ(expected_season[LEFT][0], 1 + 3);   // before the swap
        EXPECT_EQ(expected_season[LEFT][1], OUTS - 3);
        EXPECT_EQ(expected_game[VACATED], OUTS - 1);
        finish_game(made.get());
    }
}

TEST_F(FieldingCredits, AnErrorTheBatterReachesOnCountsAsReachedOnError)
{
    start();
    credit_error(made.get(), 6, true);
    credit_error(made.get(), 6, false);
    const BASIC_FIELDING_STATS &line = *fielder(6)->cur_game_fielding_line;
    EXPECT_EQ(line.e, 2);
    EXPECT_EQ(line.tc, 2);
    EXPECT_EQ(line.roe, 1);
    EXPECT_EQ(league->league_fielding_stats[6].roe, 1);
    EXPECT_EQ(game->errors1, 2);
}

TEST_F(FieldingCredits, AChangedOutcomeCountsAHitAsExpectedAndAnOutAsMade)
{
    start();
    made->fielder = 6;
    const BASIC_FIELDING_STATS &line = *fielder(6)->cur_game_fielding_line;
    made->pa_outcome = PA_SINGLE;
    credit_fielder_plays_by_outcome(made.get(), true);
    EXPECT_EQ(line.plays_base, 1);
    EXPECT_EQ(line.plays, 0);
    made->pa_outcome = PA_GROUND_OUT;
    credit_fielder_plays_by_outcome(made.get(), true);
    EXPECT_EQ(line.plays_base, 1);
    EXPECT_EQ(line.plays, 1);
    credit_fielder_plays_by_outcome(made.get(), false);
    EXPECT_EQ(line.plays_base, 2);
    EXPECT_EQ(line.plays, 2);
    EXPECT_EQ(database.engine_counters.expected_plays[6], 2);
    EXPECT_EQ(database.engine_counters.plays_made[6], 2);
}

TEST_F(FieldingCredits, ACaughtStealerIsThrownOutByTheCatcher)
{
    start();
    PLAYER *runner = hitter(2);
    credit_steal_attempt(made.get(), runner, true);
    credit_steal_attempt(made.get(), runner, false);
    const BASIC_FIELDING_STATS &catcher = *fielder(2)->cur_game_fielding_line;
    EXPECT_EQ(catcher.sba, 2);
    EXPECT_EQ(catcher.rto, 1);
    EXPECT_EQ(made->pitcher->cur_game_pitching_line->sb, 1);
    EXPECT_EQ(made->pitcher->cur_game_pitching_line->cs, 1);
    EXPECT_EQ(runner->cur_game_batting_line->sb, 1);
    EXPECT_EQ(runner->cur_game_batting_line->cs, 1);
}

}   // namespace
