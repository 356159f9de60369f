// player_war_test.cpp - wins above replacement of pitchers and position
// players, and the recent-form check over game lines.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/recording_league.h"

namespace {

// The pitcher WAR of one line, by the formula, at run level D and park 1.
double expected_pitching_war(const BASIC_PITCHING_STATS &line, double run_level)
{
    // The expected value takes fip, ip and ipf from the same add_basic_stats the game uses, so
    // only the steps after it are worked out again here. The line needs at least one game, because
    // the innings are divided by season.g below.
    PITCHING_STATS season;
    season.add_basic_stats(line);
    const double innings = season.ipf * 0.333 + season.ip;
    double starting = innings;
    double relief = 0;
    // Three cases share out the innings. No starts makes them all relief, and all starts leaves
    // them all starting. A mixed season counts one inning for each relief game: 30 games with 29
    // starts and 180 innings give 1 relief and 179 starting innings.
    if (season.gs == 0) {
        starting = 0;
        relief = innings;
    } else if (season.gs != season.g) {
        relief = season.g - season.gs;
        starting = innings - relief;
        // With many short relief games the one-inning rule can exceed the innings pitched. 40
        // games, 2 starts and 20 innings give 20 - 38 = -18, so all 20 innings become relief and
        // the total stays the same.
        if (starting < 0) {
            starting = 0;
            relief = innings;
        }
    }
    const double fip = season.fip / (4.4 / run_level);
    const double per_game = innings / season.g;
    // The divisor is the runs needed for a win. It mixes the pitcher's own rate, for his innings
    // per game, with the run level for the rest of 18 innings. A fip equal to the run level gives
    // exactly 0.5.
    const double wins = (run_level - fip) / (((run_level * (18 - per_game) + fip * per_game) / 18 + 2) * 1.5) + 0.5;
    // Starting innings are measured against a 0.38 pitcher and relief innings against 0.47, in
    // units of nine innings. An even 0.5 over 180 starting innings would be 180 * 0.12 / 9 = 2.4
    // wins.
    return starting * (wins - 0.38) / 9 + relief * (wins - 0.47) / 9;
}

class PlayerWar : public RecordingLeagueFixture {
protected:
    // Strikeouts, walks and home runs follow from the innings by whole-number division, so 180
    // innings give 180, 60 and 20, and 10 innings give 10, 3 and 1. The returned reference is to
    // the line the player owns, so a test can still change it before the calculation.
    BASIC_PITCHING_STATS &add_pitching(PLAYER &player, int32_t year, uint8_t games, uint8_t starts,
                                       int16_t innings)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = player.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = LEAGUE_LEVEL_MAJOR;
        line->split_id = 1;
        line->g = games;
        line->gs = starts;
        line->ip = innings;
        line->k = static_cast<int16_t>(innings);
        line->bb = static_cast<int16_t>(innings / 3);
        line->hra = static_cast<uint8_t>(innings / 9);
        // The pointer is taken before the move, which leaves the unique_ptr empty; the line itself
        // stays where it is on the heap.
        BASIC_PITCHING_STATS *kept = line.get();
        player.pitching_lines.add(std::move(line));
        return *kept;
    }
};

TEST_F(PlayerWar, PitcherWarSplitsStartingAndReliefInnings)
{
    struct WAR_CASE {
        const char *name;
        uint8_t games, starts;
        int16_t innings;
    };
    // The cases reach each branch of the innings split: no starts, one relief game, starts only,
    // and more relief games than innings.
    for (const WAR_CASE &test : {WAR_CASE{"reliever", 10, 0, 10}, WAR_CASE{"starter R 1 S 179", 30, 29, 180},
                                 WAR_CASE{"all starts", 30, 30, 190}, WAR_CASE{"many relief games", 40, 2, 20}}) {
        SCOPED_TRACE(test.name);
        // Each case gets its own pitcher, so no earlier line can add to his season.
        PLAYER &pitcher = add_player(EAST_TEAM, 1);
        // A past season without history: the run level is 4.8.
        const BASIC_PITCHING_STATS &line = add_pitching(pitcher, SEASON - 1, test.games, test.starts, test.innings);
        EXPECT_NEAR(pitcher.calc_pitching_war(SEASON - 1, LEAGUE_ID, 0, 0, -1), expected_pitching_war(line, 4.8),
                    1e-9);
    }
    // The reliever's 10 innings all count at the relief level 0.47.
    PLAYER &reliever = add_player(EAST_TEAM, 1);
    const BASIC_PITCHING_STATS &line = add_pitching(reliever, SEASON - 1, 10, 0, 10);
    PITCHING_STATS season;
    season.add_basic_stats(line);
    const double fip = season.fip / (4.4 / 4.8);
    // The formula is written out again without the helper: 10 innings in 10 games are 1 per game,
    // which leaves 17 of the 18 innings at the run level.
    const double wins = (4.8 - fip) / (((4.8 * 17 + fip) / 18 + 2) * 1.5) + 0.5;
    EXPECT_NEAR(reliever.calc_pitching_war(SEASON - 1, 0, 0, 0, -1), 10 * (wins - 0.47) / 9, 1e-9);
}

TEST_F(PlayerWar, RunLevelOfTheSeasonAndOfItsHistory)
{
    league->league_pitching_stats.r = 700;
    league->league_pitching_stats.er = 650;
    league->league_pitching_stats.era = 4.0;
    // The league's ERA is raised by the ratio of all runs to earned runs: 700 / 650 * 4.0 is about
    // 4.308. The sub-league with the designated hitter is then expected at about 4.558 and the
    // other at about 4.058.
    const double current = 700.0 / 650.0 * 4.0;
    PLAYER &east = add_player(EAST_TEAM, 1);   // a designated-hitter sub-league
    PLAYER &west = add_player(WEST_TEAM, 1);
    const BASIC_PITCHING_STATS &east_line = add_pitching(east, SEASON, 30, 30, 180);
    const BASIC_PITCHING_STATS &west_line = add_pitching(west, SEASON, 30, 30, 180);
    EXPECT_NEAR(east.calc_pitching_war(SEASON, LEAGUE_ID, 0, 0, -1), expected_pitching_war(east_line, current + 0.25),
                1e-9);
    EXPECT_NEAR(west.calc_pitching_war(SEASON, LEAGUE_ID, 0, 0, -1), expected_pitching_war(west_line, current - 0.25),
                1e-9);
    // Both sub-leagues alike: no step.
    league->get_sub_league(1)->designated_hitter = 1;
    EXPECT_NEAR(west.calc_pitching_war(SEASON, LEAGUE_ID, 0, 0, -1), expected_pitching_war(west_line, current), 1e-9);

    // A past season reads its history: both sub-leagues, or the one asked.
    const BASIC_PITCHING_STATS &past = add_pitching(west, SEASON - 1, 30, 30, 180);
    auto history = std::make_unique<LEAGUE_HISTORY>();
    history->year = SEASON - 1;
    // Runs are divided by starts: 400 / 100 = 4.0 and 500 / 100 = 5.0. Argument -1 pools both
    // sub-leagues, 900 / 200 = 4.5, while 1 reads the second one alone.
    history->pitching_stats[0].r = 400;
    history->pitching_stats[0].gs = 100;
    history->pitching_stats[1].r = 500;
    history->pitching_stats[1].gs = 100;
    league->histories.add(std::move(history));
    EXPECT_NEAR(west.calc_pitching_war(SEASON - 1, LEAGUE_ID, 0, 0, -1), expected_pitching_war(past, 4.5), 1e-9);
    EXPECT_NEAR(west.calc_pitching_war(SEASON - 1, LEAGUE_ID, 0, 0, 1), expected_pitching_war(past, 5.0), 1e-9);
    // A career (year 0) without a history of year 0: 4.8 for every line.
    EXPECT_NEAR(west.calc_pitching_war(0, LEAGUE_ID, 0, 0, -1),
                expected_pitching_war(past, 4.8) + expected_pitching_war(west_line, 4.8), 1e-9);
}

TEST_F(PlayerWar, ParkWithoutFactorsCountsAsNeutral)
{
    // Zero factors must give the same wins as a neutral park, so a zero may not enter the formula
    // as a multiplier or divisor.
    database.get_park(1)->avg = 0;
    database.get_park(1)->hr = 0;
    PLAYER &pitcher = add_player(EAST_TEAM, 1);
    const BASIC_PITCHING_STATS &line = add_pitching(pitcher, SEASON - 1, 30, 30, 180);
    EXPECT_NEAR(pitcher.calc_pitching_war(SEASON - 1, LEAGUE_ID, 0, 0, -1), expected_pitching_war(line, 4.8), 1e-9);
}

// Seasons worked by hand at the run level 4.8 of a past year without
// history: an ace, a league-average starter and a good closer.
TEST_F(PlayerWar, HandWorkedSeasonsGiveTheirWins)
{
    struct SEASON_CASE {
        const char *name;
        uint8_t games, starts;
        int16_t innings, k, bb;
        uint8_t hra, hp;
        double war;
    };
    // These wins are plain numbers, so they also catch an error in add_basic_stats, which the
    // helper would repeat. Worked back, the ace stands at about 0.685 (0.305 * 210 / 9 = 7.119),
    // the average starter at 0.519 and the closer at 0.681, the last measured against 0.47.
    for (const SEASON_CASE &c : {SEASON_CASE{"ace", 30, 30, 210, 230, 45, 18, 5, 7.1186306780776825},
                                 SEASON_CASE{"average starter", 32, 32, 180, 150, 60, 22, 6, 2.783693045563549},
                                 SEASON_CASE{"closer", 70, 0, 70, 85, 22, 5, 2, 1.6447331006850203}}) {
        SCOPED_TRACE(c.name);
        PLAYER &pitcher = add_player(EAST_TEAM, 1);
        BASIC_PITCHING_STATS &line = add_pitching(pitcher, SEASON - 1, c.games, c.starts, c.innings);
        // These replace the figures add_pitching derived from the innings.
        line.k = c.k;
        line.bb = c.bb;
        line.hra = c.hra;
        line.hp = c.hp;
        EXPECT_NEAR(pitcher.calc_pitching_war(SEASON - 1, LEAGUE_ID, 0, 0, -1), c.war, 1e-9);
    }
}

TEST_F(PlayerWar, BatterWarAddsZoneRatingToVorp)
{
    PLAYER &batter = add_player(EAST_TEAM, 6);
    for (const double vorp : {12.0, 8.0}) {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        // The 12.0 goes to the current season and the 8.0 to the one before. Year 0 adds both, and
        // ten runs make a win: 20 / 10 = 2.0.
        line->year = vorp > 10 ? SEASON : SEASON - 1;
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->split_id = 1;
        line->vorp = vorp;
        batter.batting_lines.add(std::move(line));
    }
    EXPECT_NEAR(batter.calc_batting_war(0, LEAGUE_ID, 0, 0, -1), 2.0, 1e-9);
    auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
    fielding->year = SEASON;
    fielding->team_id = EAST_TEAM;
    fielding->league_id = LEAGUE_ID;
    fielding->position = 6;
    fielding->plays = 300;
    fielding->plays_base = 280;
    batter.fielding_lines.add(std::move(fielding));
    // The fielding line is worth 0.6 * (300 - 280) = 12 runs, or 1.2 wins, for 3.2 in all.
    EXPECT_NEAR(batter.calc_batting_war(0, LEAGUE_ID, 0, 0, -1), 2.0 + 0.6 * 20 / 10, 1e-9);
    EXPECT_NEAR(batter.fielding_totals.zr, 12.0, 1e-9);   // left by the last line, listed first
}

class RecentForm : public RecordingLeagueFixture {
protected:
    RecentForm()
    {
        // The batters below play position 6, so these are the totals they are compared with.
        league->league_batting_stats[6].ab = 5000;
        league->league_batting_stats[6].ops = 0.700;
    }
    // One game line per entry, oldest first, each a game of 4 at-bats.
    void play_games(PLAYER &batter, const std::vector<int> &hits)
    {
        for (size_t i = 0; i < hits.size(); ++i) {
            SCHEDULED_GAME &game = add_game(GT_REGULAR, 7, static_cast<int>(i) + 1);
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->game_id = game.game_id;
            line->league_id = LEAGUE_ID;
            line->g = 1;
            line->pa = 4;
            line->ab = 4;
            line->h = static_cast<int16_t>(hits[i]);
            batter.game_batting_lines.add(std::move(line));
            game_ids.push_back(game.game_id);
        }
    }
    std::vector<int32_t> game_ids;
};

TEST_F(RecentForm, AHotStreakEndsWhereOlderGamesPullTheOpsDown)
{
    PLAYER &batter = add_player(EAST_TEAM, 6);
    play_games(batter, {0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3});
    batter.calc_recent_form(LEAGUE_ID);
    EXPECT_EQ(batter.recent_form_a, 1);
    EXPECT_EQ(batter.recent_form_b, 0);
    // Six hot games (24 at-bats) were the streak; the game before ended it.
    EXPECT_EQ(batter.batting_totals.ab, 24);
    // stats_first_year holds a game id here, not a year: the game that ended the streak. With it
    // he would fall from 18 hits in 24 at-bats to 18 in 28, and the totals leave it out.
    EXPECT_EQ(batter.stats_first_year, game_ids[5]);

    batter.calc_recent_form(0);
    EXPECT_EQ(batter.recent_form_a, 0);
}

TEST_F(RecentForm, NoFlagWithoutAnEndOrBelowTwentyAtBats)
{
    PLAYER &always_hot = add_player(EAST_TEAM, 6);
    play_games(always_hot, {3, 3, 3, 3, 3, 3, 3, 3});
    always_hot.calc_recent_form(LEAGUE_ID);
    // The games run out at 32 at-bats before anything ends the streak, so the flag stays 0 and the
    // totals are empty.
    EXPECT_EQ(always_hot.recent_form_a, 0);
    EXPECT_EQ(always_hot.batting_totals.ab, 0);

    // The newest 19 at-bats are not tested; the streak starts at 23.
    PLAYER &late_start = add_player(EAST_TEAM, 6);
    play_games(late_start, {0, 0, 3, 3, 3, 3, 3});
    // The newest four games hold 16 at-bats, and this one makes 19, one short of the test. The
    // hitless game before it brings 23 and starts the streak at 15 hits; the oldest game then ends
    // it.
    late_start.game_batting_lines.get(2)->ab = 3;
    late_start.game_batting_lines.get(2)->pa = 3;
    late_start.calc_recent_form(LEAGUE_ID);
    EXPECT_EQ(late_start.recent_form_a, 1);
    EXPECT_EQ(late_start.batting_totals.ab, 23);
    EXPECT_EQ(late_start.stats_first_year, game_ids[game_ids.size() - 7]);

    // A league whose totals at the position hold 100 at-bats marks no one.
    league->league_batting_stats[6].ab = 100;
    PLAYER &cold = add_player(EAST_TEAM, 6);
    play_games(cold, {3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0});
    cold.calc_recent_form(LEAGUE_ID);
    EXPECT_EQ(cold.recent_form_b, 0);
    // Only the league's at-bats change between the two calls, so they alone decide whether the six
    // hitless games are flagged.
    league->league_batting_stats[6].ab = 5000;
    cold.calc_recent_form(LEAGUE_ID);
    EXPECT_EQ(cold.recent_form_b, 1);
}

TEST_F(RecentForm, APitcherIsTestedFromHisThirdStart)
{
    league->league_pitching_stats.era = 4.0;
    PLAYER &starter = add_player(EAST_TEAM, 1);
    // Oldest first: three starts of one run, then three scoreless ones.
    for (int16_t earned_runs : {1, 1, 1, 0, 0, 0}) {
        SCHEDULED_GAME &game = add_game(GT_REGULAR, 8, static_cast<int>(game_ids.size()) + 1);
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->game_id = game.game_id;
        line->league_id = LEAGUE_ID;
        line->g = 1;
        line->gs = 1;
        line->ip = 6;
        line->er = earned_runs;
        line->r = earned_runs;
        starter.game_pitching_lines.add(std::move(line));
        game_ids.push_back(game.game_id);
    }
    starter.calc_recent_form(LEAGUE_ID);
    EXPECT_EQ(starter.recent_form_a, 1);
    EXPECT_EQ(starter.pitching_totals.gs, 3);
    EXPECT_EQ(starter.pitching_totals.er, 0);
    // The third game ends the streak although it lifts the ERA only from 0 to 9 / 24 = 0.375, far
    // below the league's 4.0. As with batters, that game is not in the totals.
    EXPECT_EQ(starter.stats_first_year, game_ids[2]);
}

} // namespace
