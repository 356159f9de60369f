// player_queries_test.cpp - the small questions asked of a player's lines:
// age in a season, membership, years, main position and level, real-life
// fielding factors, service rights and the teams he faced.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <vector>

#include "stats_league_fixture.h"

namespace {

using PlayerQueries = StatsLeagueFixture;

TEST(PlayerAgeInSeason, IsTheAgeOnTheFirstOfJune)
{
    PLAYER player;
    player.date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(1980), CALENDAR_DAY(2));
    const struct {
        int32_t year;
        int age;
    } cases[] = {{2007, 26}, {2008, 27}, {1980, 0}, {-5, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(player.get_age_in_season(c.year), c.age);
    }
}

TEST_F(PlayerQueries, OneLineIsBothTheFirstAndTheLastYear)
{
    PLAYER &batter = add_player();
    bat(batter, 2005, HAWKS, 300);
    EXPECT_EQ(batter.get_first_year(0), 2005);
    EXPECT_EQ(batter.get_last_year(0), 2005);
    EXPECT_EQ(batter.get_last_year_played(), 2005);
    EXPECT_EQ(batter.get_first_year(MINOR_LEAGUE), 0);

    // A pitcher's years come from his pitching lines only.
    PLAYER &pitcher = add_player(POSITION_PITCHER);
    bat(pitcher, 2001, HAWKS, 3);
    pitch(pitcher, 2003, TRIPLE_A_HAWKS, 50);
    pitch(pitcher, 2006, HAWKS, 150);
    EXPECT_EQ(pitcher.get_first_year(0), 2003);
    EXPECT_EQ(pitcher.get_last_year(MINOR_LEAGUE), 2003);
    EXPECT_EQ(pitcher.get_last_year_played(), 2006);
}

TEST_F(PlayerQueries, PlayedForTeamThisSeasonCountsGameLinesToo)
{
    PLAYER &player = add_player();
    bat(player, 2006, HAWKS, 100);
    const SCHEDULED_GAME &game = add_game(OWLS, HAWKS, 5, 3);
    bat_in_game(player, game, OWLS, 4);

    EXPECT_TRUE(player.played_for_team_in_year(2006, HAWKS));
    EXPECT_FALSE(player.played_for_team_in_year(2007, HAWKS));
    // Year 0: this season of the team's league, or any game line.
    EXPECT_FALSE(player.played_for_team_in_year(0, HAWKS));
    EXPECT_TRUE(player.played_for_team_in_year(0, OWLS));
    EXPECT_FALSE(player.played_for_team_in_year(SEASON, OWLS));
}

TEST_F(PlayerQueries, MainPositionInAYearTakesTheMostGamesAndTheOlderLineOnATie)
{
    PLAYER &player = add_player();
    field(player, 2006, HAWKS, 6, 120);
    field(player, 2007, HAWKS, 4, 60);
    field(player, 2007, OWLS, 5, 60);
    field(player, 2007, OWLS, 3, 10);
    field(player, 2008, OWLS, 9, 100);

    EXPECT_EQ(player.get_main_position_in_year(2007, 0, 0), 4);
    EXPECT_EQ(player.get_main_position_in_year(2007, 0, OWLS), 5);
    EXPECT_EQ(player.get_main_position_in_year(2006, MAJOR_LEAGUE, 0), 6);
    EXPECT_EQ(player.get_main_position_in_year(2005, 0, 0), 0);
    EXPECT_TRUE(player.is_main_position_in_year(2008, 0, 0, 9));
    EXPECT_FALSE(player.is_main_position_in_year(2008, 0, 0, 5));
}

TEST_F(PlayerQueries, MainLevelIsThatOfTheMostAtBatsOrInnings)
{
    PLAYER &pitcher = add_player(POSITION_PITCHER);
    pitch(pitcher, 2007, TRIPLE_A_HAWKS, 90).ab = 10;
    pitch(pitcher, 2007, HAWKS, 40).ab = 400;
    EXPECT_EQ(pitcher.get_main_level_in_year(2007), LEAGUE_LEVEL_TRIPLE_A);

    PLAYER &batter = add_player();
    bat(batter, 2007, TRIPLE_A_HAWKS, 200);
    bat(batter, 2007, HAWKS, 250);
    bat(batter, 2007, HAWKS, 900, 2);   // a split line does not count
    EXPECT_EQ(batter.get_main_level_in_year(2007), LEAGUE_LEVEL_MAJOR);

    batter.league_id = MINOR_LEAGUE;
    EXPECT_EQ(batter.get_main_level_in_year(2001), LEAGUE_LEVEL_TRIPLE_A);
    batter.league_id = 0;
    EXPECT_EQ(batter.get_main_level_in_year(2001), LEAGUE_LEVEL_ROOKIE);
}

TEST(PlayerRealFielding, FactorsAreGamesWeightedAndOneWithoutEntries)
{
    PLAYER player;
    int32_t games = -1;
    EXPECT_DOUBLE_EQ(player.avg_real_fielding_factor(0, 2000, 6, &games), 1.0);
    EXPECT_EQ(games, 0);
    EXPECT_DOUBLE_EQ(player.avg_real_outfield_factor(2, 2000, &games), 1.0);
    EXPECT_EQ(games, 0);

    const auto add_entry = [&](int16_t year, uint8_t at_position, int16_t entry_games, double factor) {
        auto entry = std::make_unique<REAL_FIELDING_RATINGS>();
        entry->year = year;
        entry->position = at_position;
        entry->value = entry_games;
        for (double &rating : entry->rating)
            rating = factor;
        entry->rating[1] = factor * 2;
        player.real_fielding_ratings.add(std::move(entry));
    };
    add_entry(2000, 7, 100, 1.2);
    add_entry(2000, 9, 50, 0.9);
    add_entry(1998, 7, 30, 0.5);

    EXPECT_DOUBLE_EQ(player.avg_real_outfield_factor(0, 2000, &games), (100 * 1.2 + 50 * 0.9) / 150);
    EXPECT_EQ(games, 150);
    EXPECT_DOUBLE_EQ(player.avg_real_outfield_factor(2, 2000, &games), (100 * 1.2 + 50 * 0.9 + 30 * 0.5) / 180);
    EXPECT_DOUBLE_EQ(player.avg_real_fielding_factor(3, 2001, 7, &games), 0.5);   // year 2001 - 3
    // Mode 1: the year itself, and the second factor.
    EXPECT_DOUBLE_EQ(player.avg_real_fielding_factor(1, 2000, 7, &games), 2.4);
    EXPECT_EQ(games, 100);
}

} // namespace
