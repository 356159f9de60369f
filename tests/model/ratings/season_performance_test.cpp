// season_performance_test.cpp - a season's lines judged against the league
// at the player's position, the stored season performance and the share of
// a full season played.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "values_league.h"

namespace {

// 648 plate appearances of OPS 1.144: .444 on base, .700 slugging.
BASIC_BATTING_STATS &season_performance_add_batting_line(PLAYER *player, int16_t year, int32_t league_id,
                                                         int16_t plate_appearances, uint8_t split = 1,
                                                         uint8_t level = 1)
{
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = year;
    line->league_id = league_id;
    line->split_id = split;
    line->level_id = level;
    line->pa = plate_appearances;
    line->ab = static_cast<int16_t>(plate_appearances * 600 / 648);
    line->h = static_cast<int16_t>(plate_appearances * 240 / 648);
    line->hr = static_cast<uint8_t>(plate_appearances * 60 / 648);
    line->bb = static_cast<int16_t>(plate_appearances - line->ab);
    BASIC_BATTING_STATS &added = *line;
    player->batting_lines.add(std::move(line));
    return added;
}

// 10 walks, 5 home runs and 100 strikeouts in the innings: a fielding-
// independent figure of 2.15 over 100 innings; 6 wins and 3 losses.
BASIC_PITCHING_STATS &add_pitching_line(PLAYER *player, int32_t league_id, int16_t innings)
{
    auto line = std::make_unique<BASIC_PITCHING_STATS>();
    line->year = 2020;
    line->league_id = league_id;
    line->split_id = 1;
    line->level_id = 1;
    line->ip = innings;
    line->bb = 10;
    line->hra = 5;
    line->k = 100;
    line->w = 6;
    line->l = 3;
    BASIC_PITCHING_STATS &added = *line;
    player->pitching_lines.add(std::move(line));
    return added;
}

class SeasonPerformance : public ValuesLeague {
protected:
    SeasonPerformance()
    {
        league = &add_league(LEAGUE_LEVEL_MAJOR);
        league->league_batting_stats[6].ops = 0.7;
        league->league_pitching_stats.era = 4.0;
        hitter.position = 6;
        hitter.league_id = 1;
        pitcher.position = POSITION_PITCHER;
        pitcher.role = 12;
        pitcher.league_id = 1;
    }

    LEAGUE *league = nullptr;
    PLAYER hitter;
    PLAYER pitcher;
};

TEST_F(SeasonPerformance, BatterContributesAtMost25PerFullSeason)
{
    EXPECT_DOUBLE_EQ(hitter.compute_stats_value(2020, 0), 0);   // no lines
    season_performance_add_batting_line(&hitter, 2020, 1, 324);
    EXPECT_NEAR(hitter.compute_stats_value(2020, 0), 12.5, 1e-9);
    season_performance_add_batting_line(&hitter, 2020, 1, 324);
    EXPECT_NEAR(hitter.compute_stats_value(2020, 0), 25, 1e-9);
    EXPECT_NEAR(hitter.get_playing_time_share(2020, 0), 100, 1e-9);
    season_performance_add_batting_line(&hitter, 2020, 1, 0);   // no plate appearances: nothing, no division
    EXPECT_NEAR(hitter.compute_stats_value(2020, 0), 25, 1e-9);

    // A catcher's full season is 0.8 of 648.
    hitter.position = 2;
    hitter.best_position_cache = 0;
    EXPECT_NEAR(hitter.get_playing_time_share(2020, 0), 125, 1e-9);
}

TEST_F(SeasonPerformance, OnlyRegularSeasonLinesOfTheYearAndLevelCount)
{
    season_performance_add_batting_line(&hitter, 2018, 1, 648);
    season_performance_add_batting_line(&hitter, 2020, 1, 648, 2);      // another split
    season_performance_add_batting_line(&hitter, 2020, 1, 324, 1, 3);   // level 3
    season_performance_add_batting_line(&hitter, 2021, 1, 648);         // a later year
    EXPECT_NEAR(hitter.compute_stats_value(2020, 0), 12.5, 1e-9);
    EXPECT_NEAR(hitter.compute_stats_value(2020, 3), 12.5, 1e-9);
    EXPECT_DOUBLE_EQ(hitter.compute_stats_value(2020, 1), 0);
    EXPECT_DOUBLE_EQ(hitter.compute_stats_value(2019, 0), 0);
    // Without its league a line is judged against an OPS of 0.74 over 648.
    season_performance_add_batting_line(&hitter, 2019, 7, 648);
    EXPECT_NEAR(hitter.compute_stats_value(2019, 0), 25, 1e-9);
}

// A reader of the league's totals inside a game step settles them first:
// the game adds counts several times a plate appearance and leaves the
// rates for their readers.
TEST_F(SeasonPerformance, TotalsAddedInAStepAreReadSettled)
{
    league->league_batting_stats[6] = BATTING_STATS();
    league->league_pitching_stats = PITCHING_STATS();
    BASIC_BATTING_STATS batted;
    batted.pa = batted.ab = 40;
    batted.h = 20;
    batted.d = 10;
    league->add_to_batting_totals(6, batted);
    BASIC_PITCHING_STATS pitched;
    pitched.ip = 90;
    pitched.er = 50;
    league->add_to_pitching_totals(pitched);
    season_performance_add_batting_line(&hitter, 2020, 1, 324);
    add_pitching_line(&pitcher, 1, 100);

    const double hitter_before = hitter.compute_stats_value(2020, 0);
    const double pitcher_before = pitcher.compute_stats_value(2020, 0);
    league->settle_total_rates();
    EXPECT_DOUBLE_EQ(hitter_before, hitter.compute_stats_value(2020, 0));
    EXPECT_DOUBLE_EQ(pitcher_before, pitcher.compute_stats_value(2020, 0));
    // The rates read are the counts' own: OPS .500 + .750 (his 1.144 falls
    // short of it, inside the contribution's bounds), ERA 5.00.
    EXPECT_NEAR(league->league_batting_stats[6].ops, 1.25, 1e-9);
    EXPECT_NEAR(league->league_pitching_stats.era, 5, 1e-9);
}

TEST_F(SeasonPerformance, RelieverBeyondHisFullTimeCountsOnce)
{
    add_pitching_line(&pitcher, 1, 100);
    // League figure 4.0 + 0.3 - 0.8 for a reliever; (3.5 - 2.15) x 10 + 1.
    EXPECT_NEAR(pitcher.compute_stats_value(2020, 0), 14.5, 1e-9);
    EXPECT_NEAR(pitcher.get_playing_time_share(2020, 0), 125, 1e-9);   // of 80 innings

    // A starter's full time is round(162 x 6.5 / 5) = 211 innings.
    pitcher.role = 11;
    EXPECT_NEAR(pitcher.compute_stats_value(2020, 0), 22.5 * 100 / 211, 1e-9);
    league->strategy.strategy_rotation_size = 0;   // counts as 5
    EXPECT_NEAR(pitcher.get_playing_time_share(2020, 0), 100.0 * 100 / 211, 1e-9);

    add_pitching_line(&pitcher, 1, 0);   // no innings: nothing, no division
    EXPECT_NEAR(pitcher.compute_stats_value(2020, 0), 22.5 * 100 / 211, 1e-9);
}

TEST_F(SeasonPerformance, StoredPerformanceLeavesOutThreePoints)
{
    // 125 games: a full season of 500 plate appearances; this season only,
    // so the performance is two thirds of 25 x n / 500.
    league->rules_schedule_games_per_team = 125;
    struct CASE {
        const char *what;
        int16_t plate_appearances;
        double league_ops;
        double stored;
    };
    const std::vector<CASE> cases = {
        {"2.9", 87, 0.5, 0},
        {"-2.9", 87, 1.5, 0},
        {"5", 150, 0.5, 2},
        {"-5", 150, 1.5, -2},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER player;
        player.position = 6;
        player.league_id = 1;
        player.values.season_performance = 99;
        league->league_batting_stats[6].ops = c.league_ops;
        season_performance_add_batting_line(&player, 2020, 1, c.plate_appearances);
        player.update_season_performance();
        EXPECT_NEAR(player.values.season_performance, c.stored, 1e-9);
    }
    // A hitter with no batting line (a pitching line is not his kind) has
    // nothing judged, and what was stored goes.
    PLAYER idle;
    idle.position = 6;
    idle.league_id = 1;
    idle.values.season_performance = 99;
    add_pitching_line(&idle, 1, 100);
    idle.update_season_performance();
    EXPECT_EQ(idle.values.season_performance, 0);
}

// The stored figure takes last season once and this season twice, each
// season's lines read as compute_stats_value reads them: newest first, up to
// the first older line, so a line out of order hides the ones before it.
TEST_F(SeasonPerformance, StoredPerformanceBlendsTwoSeasonsAsEachIsReadAlone)
{
    league->league_batting_stats[6].ops = 0.9;
    struct LINE {
        int16_t year;
        int16_t plate_appearances;
        uint8_t split;
    };
    struct CASE {
        const char *what;
        std::vector<LINE> lines;   // in the order they were added
    };
    const std::vector<CASE> cases = {
        {"both seasons", {{2019, 648, 1}, {2020, 200, 1}, {2020, 100, 1}}},
        {"this season only", {{2018, 648, 1}, {2020, 300, 1}}},
        {"last season only", {{2019, 400, 1}, {2019, 200, 2}}},
        {"an older line between this season's", {{2020, 200, 1}, {2019, 300, 1}, {2020, 100, 1}}},
        {"a line two seasons back ends both", {{2019, 500, 1}, {2018, 648, 1}, {2019, 100, 1}, {2020, 300, 1}}},
        {"a later season's line first", {{2019, 300, 1}, {2020, 200, 1}, {2021, 648, 1}}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER player;
        player.position = 6;
        player.league_id = 1;
        for (const LINE &line : c.lines)
            season_performance_add_batting_line(&player, line.year, 1, line.plate_appearances, line.split);
        const double blended = (player.compute_stats_value(2019, 0) + 2 * player.compute_stats_value(2020, 0)) / 3;
        ASSERT_GT(std::abs(blended), 3) << "the case must clear the dead zone";
        player.update_season_performance();
        EXPECT_DOUBLE_EQ(player.values.season_performance, blended > 0 ? blended - 3 : blended + 3);
    }
}

// The stored figure as the two seasons read alone give it.
double season_performance_expected(PLAYER &player, int year)
{
    const double blended = (player.compute_stats_value(year - 1, 0) + 2 * player.compute_stats_value(year, 0)) / 3;
    return blended > 3 ? blended - 3 : blended < -3 ? blended + 3 : 0;
}

// A player judged once, then changed: the next judgement reads him as he
// is now, whichever list, line, league figure or season moved.
TEST_F(SeasonPerformance, StoredPerformanceFollowsEveryChangeAfterAJudgement)
{
    league->league_batting_stats[1].ops = 0.6;   // a pitcher batting
    struct CASE {
        const char *what;
        void (*change)(PLAYER *player, LEAGUE *league);
    };
    const std::vector<CASE> cases = {
        {"a line of this season added",
         [](PLAYER *player, LEAGUE *) { season_performance_add_batting_line(player, 2020, 1, 400); }},
        {"this season's line taken away",
         [](PLAYER *player, LEAGUE *) { player->batting_lines.remove(2); }},
        {"last season's line taken away, the slots moving down",
         [](PLAYER *player, LEAGUE *) { player->batting_lines.remove(0); }},
        {"the lines put in another order",
         [](PLAYER *player, LEAGUE *) { player->batting_lines.swap(0, 2); }},
        {"this season's counts grown",
         [](PLAYER *player, LEAGUE *) { player->batting_lines.get(2)->pa = 600; }},
        {"his league's figures moved", [](PLAYER *, LEAGUE *league) { league->league_batting_stats[6].ops = 1.2; }},
        {"the next season begun", [](PLAYER *, LEAGUE *league) { league->season_year = 2021; }},
        {"made a pitcher",
         [](PLAYER *player, LEAGUE *) {
             player->position = POSITION_PITCHER;
             player->role = 11;
         }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        league->league_batting_stats[6].ops = 0.9;
        league->season_year = 2020;
        PLAYER player;
        player.position = 6;
        player.league_id = 1;
        // Batting: last season's line, then this season's against left-
        // handers and overall. Pitching: as many lines, so that the two
        // lists stand at the same revision, this season's overall first.
        season_performance_add_batting_line(&player, 2019, 1, 648);
        season_performance_add_batting_line(&player, 2020, 1, 300, 2);
        season_performance_add_batting_line(&player, 2020, 1, 200);
        add_pitching_line(&player, 1, 120);
        add_pitching_line(&player, 1, 40).split_id = 2;
        add_pitching_line(&player, 1, 30).split_id = 3;
        player.update_season_performance();
        ASSERT_DOUBLE_EQ(player.values.season_performance, season_performance_expected(player, 2020));
        const double before = player.values.season_performance;

        c.change(&player, league);
        const double expected = season_performance_expected(player, player.get_current_season_year());
        ASSERT_NE(expected, before) << "the change must move the figure";
        player.update_season_performance();
        EXPECT_DOUBLE_EQ(player.values.season_performance, expected);
    }
}

// A player with more stints in the two seasons than the lines kept for his
// judgement is read in full.
TEST_F(SeasonPerformance, StoredPerformanceReadsEveryStintOfABusySeason)
{
    for (int stints : {8, 9, 12}) {
        SCOPED_TRACE(stints);
        PLAYER player;
        player.position = 6;
        player.league_id = 1;
        season_performance_add_batting_line(&player, 2019, 1, 100);
        for (int s = 0; s < stints - 1; ++s)
            season_performance_add_batting_line(&player, 2020, 1, static_cast<int16_t>(60 + 10 * s));
        player.update_season_performance();
        player.update_season_performance();   // the second reads what the first found
        EXPECT_DOUBLE_EQ(player.values.season_performance, season_performance_expected(player, 2020));
    }
}

// A season's value asked after a judgement, as a twin never judged gives
// it: the lines the judgement found serve only that list as it stands,
// that season, every level and the list of his position.
TEST_F(SeasonPerformance, SeasonValueAfterAJudgementIsTheWalksValue)
{
    league->league_batting_stats[1].ops = 0.6;   // a pitcher batting
    league->league_batting_stats[6].ops = 0.9;
    struct CASE {
        const char *what;
        int year;
        int level;
        void (*change)(PLAYER *player);
    };
    const std::vector<CASE> cases = {
        {"as judged", 2020, 0, [](PLAYER *) {}},
        {"this season's counts grown", 2020, 0, [](PLAYER *player) { player->batting_lines.get(2)->pa = 600; }},
        {"last season", 2019, 0, [](PLAYER *) {}},
        {"one level", 2020, 3, [](PLAYER *) {}},
        {"a line of this season added", 2020, 0,
         [](PLAYER *player) { season_performance_add_batting_line(player, 2020, 1, 400); }},
        {"made a pitcher", 2020, 0,
         [](PLAYER *player) {
             player->position = POSITION_PITCHER;
             player->role = 11;
         }},
        {"more stints than are kept", 2020, 0,
         [](PLAYER *player) {
             for (int s = 0; s < 8; ++s)
                 season_performance_add_batting_line(player, 2020, 1, static_cast<int16_t>(20 + 10 * s));
         }},
    };
    // As in the test above, both lists stand at the same revision.
    const auto make = [](PLAYER *player) {
        player->position = 6;
        player->league_id = 1;
        season_performance_add_batting_line(player, 2019, 1, 648);
        season_performance_add_batting_line(player, 2020, 1, 300, 2);
        season_performance_add_batting_line(player, 2020, 1, 200);
        season_performance_add_batting_line(player, 2020, 1, 100, 1, 3);
        add_pitching_line(player, 1, 120);
        add_pitching_line(player, 1, 40).split_id = 2;
        add_pitching_line(player, 1, 30);
        add_pitching_line(player, 1, 20).split_id = 3;
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER judged;
        PLAYER twin;
        make(&judged);
        make(&twin);
        judged.update_season_performance();
        const double as_judged = judged.compute_stats_value(2020, 0);
        c.change(&judged);
        c.change(&twin);
        const double expected = twin.compute_stats_value(c.year, c.level);
        if (&c != &cases[0]) {
            ASSERT_NE(expected, as_judged) << "the case must move the value";
        }
        EXPECT_EQ(judged.compute_stats_value(c.year, c.level), expected);   // the same sum, to the bit
    }
}

// A judgement of lines from several leagues and home parks reads each line
// against its own league and park: its sum is the lines' values, each judged
// alone, added newest first.
TEST_F(SeasonPerformance, EachLineIsJudgedAgainstItsOwnLeagueAndPark)
{
    LEAGUE &other = add_league(LEAGUE_LEVEL_TRIPLE_A);
    other.rules_schedule_games_per_team = 120;
    other.league_batting_stats[6].ops = 0.95;
    other.league_pitching_stats.era = 3.5;
    league->league_batting_stats[6].ops = 0.9;
    const auto team_with_park = [&](int32_t league_id, double factor) {
        TEAM &team = add_team(league_id);
        auto park = std::make_unique<PARK>();
        park->avg = park->avg_l = park->avg_r = park->d = park->t = park->hr = park->hr_l = park->hr_r = factor;
        PARK *kept = park.get();
        loaded.add_park(std::move(park));
        team.park_id = kept->park_id;
        return team.team_id;
    };
    const int32_t hitters_park = team_with_park(1, 1.1);
    const int32_t pitchers_park = team_with_park(2, 0.9);
    struct LINE {
        int32_t league_id;
        int32_t team_id;   // 0: no team, no park
        int16_t playing_time;
    };
    // In the order added: each line's league or team differs from the one
    // before, or both do, or neither.
    const std::vector<LINE> lines = {{1, hitters_park, 400}, {2, hitters_park, 300}, {2, pitchers_park, 250},
                                     {2, pitchers_park, 200}, {1, 0, 180},          {1, pitchers_park, 150}};
    for (const bool pitching : {false, true}) {
        SCOPED_TRACE(pitching ? "pitching" : "batting");
        const auto add = [&](PLAYER *player, const LINE &line) {
            player->league_id = 1;
            player->position = pitching ? POSITION_PITCHER : 6;
            player->role = 11;
            if (pitching)
                add_pitching_line(player, line.league_id, line.playing_time).team_id = line.team_id;
            else
                season_performance_add_batting_line(player, 2020, line.league_id, line.playing_time).team_id =
                    line.team_id;
        };
        const auto alone = [&](const LINE &line) {
            PLAYER single;
            add(&single, line);
            return single.compute_stats_value(2020, 0);
        };
        // Neither bound of a contribution hides a league or a park.
        ASSERT_NE(alone({1, hitters_park, 400}), alone({2, hitters_park, 400}));
        ASSERT_NE(alone({1, hitters_park, 400}), alone({1, pitchers_park, 400}));
        ASSERT_NE(alone({1, 0, 400}), alone({1, pitchers_park, 400}));
        PLAYER judged;
        for (const LINE &line : lines)
            add(&judged, line);
        double expected = 0;
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            expected += alone(*line);
        EXPECT_EQ(judged.compute_stats_value(2020, 0), expected);   // to the bit
    }
}

// This season's sum handed to the judgement stands in for his lines only
// while it was made for his season, class and kind: made as he stands it
// gives the figure to the bit, and one made for anything else is not read.
TEST_F(SeasonPerformance, AHandedSeasonSumServesOnlyItsSeasonClassAndKind)
{
    league->league_batting_stats[6].ops = 0.9;
    struct CASE {
        const char *what;
        void (*change)(PLAYER::SEASON_STATS_SUM *sum);
        bool read;
    };
    const std::vector<CASE> cases = {
        {"as made", [](PLAYER::SEASON_STATS_SUM *) {}, true},
        {"its total moved", [](PLAYER::SEASON_STATS_SUM *sum) { sum->total += 30; }, true},
        {"made for last season",
         [](PLAYER::SEASON_STATS_SUM *sum) {
             sum->total += 30;
             sum->year = 2019;
         },
         false},
        {"made for another class",
         [](PLAYER::SEASON_STATS_SUM *sum) {
             sum->total += 30;
             sum->position_class = 2;
         },
         false},
        {"made for a pitcher",
         [](PLAYER::SEASON_STATS_SUM *sum) {
             sum->total += 30;
             sum->pitching = true;
         },
         false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER player;
        player.position = 6;
        player.league_id = 1;
        season_performance_add_batting_line(&player, 2019, 1, 648);
        season_performance_add_batting_line(&player, 2020, 1, 300);
        season_performance_add_batting_line(&player, 2020, 1, 200, 1, 3);
        PLAYER::SEASON_STATS_SUM sum = player.season_stats_sum(2020);
        ASSERT_EQ(sum.total, player.compute_stats_value(2020, 0));
        c.change(&sum);
        const double this_season = c.read ? sum.total : player.compute_stats_value(2020, 0);
        const double blended = (player.compute_stats_value(2019, 0) + 2 * this_season) / 3;
        ASSERT_GT(std::abs(blended), 3) << "the case must clear the dead zone";
        player.update_season_performance(&sum);
        EXPECT_EQ(player.values.season_performance, blended > 0 ? blended - 3 : blended + 3);   // to the bit
    }
}

TEST_F(SeasonPerformance, CurrentSeasonIsTheLeagues)
{
    add_league(LEAGUE_LEVEL_TRIPLE_A, 1).season_year = 2019;
    hitter.league_id = 2;
    season_performance_add_batting_line(&hitter, 2020, 1, 648);
    EXPECT_EQ(hitter.get_current_season_year(), 2020);   // the parent's season
    EXPECT_NEAR(hitter.get_current_stats_value(), 25, 1e-9);
    hitter.league_id = 0;
    EXPECT_EQ(hitter.get_current_season_year(), 2020);   // the world's year
}

}   // namespace

// The day's judgement kept for the world's noted inputs: a second note of
// an unchanged world moves no revision, and the kept figure is left for a
// fresh one whenever a game of his ends or the note finds anything moved
// that his lines are judged against.
TEST_F(SeasonPerformance, AHeldJudgementGivesWayToEveryChangeOfWhatItReads)
{
    LEAGUE &last_seasons = add_league(LEAGUE_LEVEL_TRIPLE_A);
    TEAM &team = add_team(1);
    const auto add_park = [&](double factor) {
        auto park = std::make_unique<PARK>();
        park->avg = park->avg_l = park->avg_r = park->d = park->t = park->hr = park->hr_l = park->hr_r = factor;
        PARK *kept = park.get();
        loaded.add_park(std::move(park));
        return kept;
    };
    PARK &home = *add_park(1.1);
    const int32_t other_park_id = add_park(0.8)->park_id;
    struct SUBJECT {
        PLAYER *player;
        LEAGUE *league;
        LEAGUE *last_seasons;
        TEAM *team;
        PARK *park;
        int32_t other_park_id;
    };
    struct CASE {
        const char *what;
        bool pitching;
        void (*change)(const SUBJECT &subject);
    };
    const std::vector<CASE> cases = {
        {"his league's totals grown", false,
         [](const SUBJECT &s) {
             BASIC_BATTING_STATS batted;
             batted.pa = batted.ab = 40;
             batted.h = 12;
             s.league->add_to_batting_totals(6, batted);
         }},
        {"last season's league's totals grown", false,
         [](const SUBJECT &s) {
             BASIC_BATTING_STATS batted;
             batted.pa = batted.ab = 40;
             batted.h = 8;
             s.last_seasons->add_to_batting_totals(6, batted);
         }},
        {"his league's earned runs grown", true,
         [](const SUBJECT &s) {
             BASIC_PITCHING_STATS pitched;
             pitched.ip = 90;
             pitched.er = 30;
             s.league->add_to_pitching_totals(pitched);
         }},
        {"his league's season shortened", false,
         [](const SUBJECT &s) { s.league->rules_schedule_games_per_team = 120; }},
        {"his league's rotation grown", true,
         [](const SUBJECT &s) { s.league->strategy.strategy_rotation_size = 6; }},
        {"his park's factors moved", false, [](const SUBJECT &s) { s.park->avg_r = 0.9; }},
        {"his team moved to another park", true, [](const SUBJECT &s) { s.team->park_id = s.other_park_id; }},
        {"a game of his ended", false,
         [](const SUBJECT &s) {
             s.player->batting_lines.get(1)->pa = 400;
             s.player->end_game_lines();
         }},
        {"a left-handed batter now", false, [](const SUBJECT &s) { s.player->bats = 2; }},
        {"the next season begun", false, [](const SUBJECT &s) { s.league->season_year = 2021; }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        for (LEAGUE *each : {league, &last_seasons}) {
            each->league_batting_stats[6] = BATTING_STATS();
            each->league_pitching_stats = PITCHING_STATS();
            each->settle_total_rates();
            each->league_batting_stats[6].ops = 0.9;
            each->league_pitching_stats.era = 4.0;
            each->season_year = 2020;
            each->rules_schedule_games_per_team = 162;
            each->strategy.strategy_rotation_size = 5;
        }
        team.park_id = home.park_id;
        home.avg_l = 1.3;
        home.avg_r = 1.1;
        PLAYER player;
        player.league_id = 1;
        player.bats = 1;
        // Last season in the second league, this season in his.
        if (c.pitching) {
            player.position = POSITION_PITCHER;
            player.role = 11;
            add_pitching_line(&player, 2, 60).year = 2019;
            add_pitching_line(&player, 1, 100).team_id = team.team_id;
        } else {
            player.position = 6;
            season_performance_add_batting_line(&player, 2019, 2, 648).team_id = team.team_id;
            season_performance_add_batting_line(&player, 2020, 1, 300).team_id = team.team_id;
        }
        ASSERT_TRUE(world().note_season_judgement_inputs());
        player.update_season_performance(nullptr, &world());
        const double before = player.values.season_performance;
        ASSERT_DOUBLE_EQ(before, season_performance_expected(player, 2020));
        const uint32_t revision = world().season_judgement_revision;
        const std::vector<uint32_t> league_revisions = world().league_judgement_revisions;
        ASSERT_TRUE(world().note_season_judgement_inputs());
        ASSERT_EQ(world().season_judgement_revision, revision) << "nothing moved";
        ASSERT_EQ(world().league_judgement_revisions, league_revisions) << "nothing moved";
        player.update_season_performance(nullptr, &world());
        ASSERT_EQ(player.values.season_performance, before);

        c.change({&player, league, &last_seasons, &team, &home, other_park_id});
        const double expected = season_performance_expected(player, player.get_current_season_year());
        ASSERT_NE(expected, before) << "the change must move the figure";
        ASSERT_TRUE(world().note_season_judgement_inputs());
        player.update_season_performance(nullptr, &world());
        EXPECT_DOUBLE_EQ(player.values.season_performance, expected);
    }
}

// A held judgement settles the totals a fresh one would have read: other
// readers take the rates as they stand. A count the judgement does not
// read (a pitcher's wins) moves none of its inputs.
TEST_F(SeasonPerformance, AHeldJudgementSettlesTheTotalsItRead)
{
    league->league_pitching_stats = PITCHING_STATS();
    BASIC_PITCHING_STATS pitched;
    pitched.ip = 90;
    pitched.er = 40;
    pitched.w = 1;
    pitched.l = 1;
    league->add_to_pitching_totals(pitched);
    add_pitching_line(&pitcher, 1, 100);
    ASSERT_TRUE(world().note_season_judgement_inputs());
    pitcher.update_season_performance(nullptr, &world());
    const double judged = pitcher.values.season_performance;

    BASIC_PITCHING_STATS won;
    won.w = 2;
    league->add_to_pitching_totals(won);
    PITCHING_STATS settled = league->league_pitching_stats;
    settled.settle_rates();
    ASSERT_NE(settled.winp, league->league_pitching_stats.winp);
    const uint32_t revision = world().season_judgement_revision;
    const std::vector<uint32_t> league_revisions = world().league_judgement_revisions;
    ASSERT_TRUE(world().note_season_judgement_inputs());
    ASSERT_EQ(world().season_judgement_revision, revision);
    ASSERT_EQ(world().league_judgement_revisions, league_revisions);
    pitcher.update_season_performance(nullptr, &world());
    EXPECT_EQ(pitcher.values.season_performance, judged);
    EXPECT_EQ(league->league_pitching_stats.winp, settled.winp);
}
