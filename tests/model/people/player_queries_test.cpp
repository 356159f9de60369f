// player_queries_test.cpp - the small questions asked of a player's lines:
// age in a season, membership, years, main position and level, real-life
// fielding factors, service rights and the teams he faced.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "queries_league_fixture.h"

namespace {

using PlayerQueries = QueriesLeagueFixture;

// Born on 2 June 1980, the player is a day short of his birthday on 1 June, so 2007 gives 26 and
// not 27. Years before his birth, and the birth year itself, give 0 and no negative age.
TEST(PlayerAgeInSeason, IsTheAgeOnTheFirstOfJune)
{
    PLAYER player;
    // The arguments go month, year, day; the wrapper types keep the three numbers from being mixed
    // up.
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
    // A league in which he has no line gives year 0.
    EXPECT_EQ(batter.get_first_year(MINOR_LEAGUE), 0);

    // A pitcher's years come from his pitching lines only.
    PLAYER &pitcher = add_player(POSITION_PITCHER);
    bat(pitcher, 2001, HAWKS, 3);
    pitch(pitcher, 2003, TRIPLE_A_HAWKS, 50);
    pitch(pitcher, 2006, HAWKS, 150);
    // League 0 stands for no limit: the 2003 line is a Triple-A one and still counts, while the
    // batting line of 2001 is passed over.
    EXPECT_EQ(pitcher.get_first_year(0), 2003);
    // Limited to the minor league, the later 2006 line drops out, so the last year there is 2003.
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
    // Asked by its number, the season is looked up in the season lines, and the game line that
    // answered for year 0 does not help.
    EXPECT_FALSE(player.played_for_team_in_year(SEASON, OWLS));
}

// This season's teams are kept between questions: each list's change, a
// line taken out, another year, and more teams than are kept, is seen.
TEST_F(PlayerQueries, ThisSeasonsTeamsFollowEveryChangeOfTheLines)
{
    PLAYER &player = add_player();
    bat(player, SEASON - 1, OWLS, 100);
    // This first question lets the player keep his teams for the season before the lines change,
    // so a stale answer would show in the checks that follow.
    EXPECT_FALSE(player.played_for_team_this_season(SEASON, OWLS));
    EXPECT_TRUE(player.played_for_team_this_season(SEASON - 1, OWLS));

    // From here each new line goes to another list and names a team not yet seen this season. A
    // list whose changes went unnoticed would leave the next answer false.
    pitch(player, SEASON, HAWKS, 20);
    EXPECT_TRUE(player.played_for_team_this_season(SEASON, HAWKS));
    const SCHEDULED_GAME &game = add_game(OWLS, HAWKS, 5, 3);
    bat_in_game(player, game, TRIPLE_A_OWLS, 4);
    EXPECT_TRUE(player.played_for_team_this_season(SEASON, TRIPLE_A_OWLS));
    pitch_in_game(player, game, TRIPLE_A_HAWKS, 2);
    EXPECT_TRUE(player.played_for_team_this_season(SEASON, TRIPLE_A_HAWKS));
    bat(player, SEASON, OWLS, 10);
    EXPECT_TRUE(player.played_for_team_this_season(SEASON, OWLS));

    // The game batting line was the one source for this team, so the team must vanish with it.
    player.game_batting_lines.remove(0);
    EXPECT_FALSE(player.played_for_team_this_season(SEASON, TRIPLE_A_OWLS));
    // HAWKS came from the season pitching list alone and goes; TRIPLE_A_HAWKS came from a game
    // pitching line and must stay.
    player.pitching_lines.clear();
    EXPECT_FALSE(player.played_for_team_this_season(SEASON, HAWKS));
    EXPECT_TRUE(player.played_for_team_this_season(SEASON, TRIPLE_A_HAWKS));

    // Past the kept teams every line is walked (teams only the lines name).
    for (int32_t team_id = 10; team_id < 10 + PLAYER::SEASON_TEAMS::CAPACITY + 2; ++team_id) {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = SEASON;
        line->team_id = team_id;
        // The list takes ownership, so the line is filled in before it is moved.
        player.batting_lines.add(std::move(line));
    }
    // Runs one id past either end of the added teams, so a full store must not turn into a yes for
    // everyone.
    for (int32_t team_id = 9; team_id <= 10 + PLAYER::SEASON_TEAMS::CAPACITY + 2; ++team_id) {
        SCOPED_TRACE(team_id);
        EXPECT_EQ(player.played_for_team_this_season(SEASON, team_id),
                  team_id >= 10 && team_id < 10 + PLAYER::SEASON_TEAMS::CAPACITY + 2);
    }
    // OWLS was listed before the overflow and is still found, and HAWKS, cleared earlier, is still
    // absent.
    EXPECT_TRUE(player.played_for_team_this_season(SEASON, OWLS));
    EXPECT_FALSE(player.played_for_team_this_season(SEASON, HAWKS));
}

// In 2007 positions 4 and 5 both have 60 games, and the line listed first wins.
TEST_F(PlayerQueries, MainPositionInAYearTakesTheMostGamesAndTheOlderLineOnATie)
{
    PLAYER &player = add_player();
    field(player, 2006, HAWKS, 6, 120);
    field(player, 2007, HAWKS, 4, 60);
    field(player, 2007, OWLS, 5, 60);
    field(player, 2007, OWLS, 3, 10);
    field(player, 2008, OWLS, 9, 100);

    EXPECT_EQ(player.get_main_position_in_year(2007, 0, 0), 4);
    // Limited to OWLS, the tied line at position 4 belongs to another team, so 5 leads with 60
    // games against 10.
    EXPECT_EQ(player.get_main_position_in_year(2007, 0, OWLS), 5);
    EXPECT_EQ(player.get_main_position_in_year(2006, MAJOR_LEAGUE, 0), 6);
    // A year without fielding lines gives 0 here, with no fallback to the player's own position.
    EXPECT_EQ(player.get_main_position_in_year(2005, 0, 0), 0);
    EXPECT_TRUE(player.is_main_position_in_year(2008, 0, 0, 9));
    EXPECT_FALSE(player.is_main_position_in_year(2008, 0, 0, 5));
}

TEST_F(PlayerQueries, MainLevelIsThatOfTheMostAtBatsOrInnings)
{
    PLAYER &pitcher = add_player(POSITION_PITCHER);
    // The at-bats are set against the innings, 10 with 90 and 400 with 40. Judging a pitcher by
    // at-bats would pick the major league.
    pitch(pitcher, 2007, TRIPLE_A_HAWKS, 90).ab = 10;
    pitch(pitcher, 2007, HAWKS, 40).ab = 400;
    EXPECT_EQ(pitcher.get_main_level_in_year(2007), LEAGUE_LEVEL_TRIPLE_A);

    PLAYER &batter = add_player();
    bat(batter, 2007, TRIPLE_A_HAWKS, 200);
    bat(batter, 2007, HAWKS, 250);
    bat(batter, 2007, HAWKS, 900, 2);   // a split line does not count
    EXPECT_EQ(batter.get_main_level_in_year(2007), LEAGUE_LEVEL_MAJOR);

    // With no line in 2001 the answer comes from the league he belongs to now; with no league
    // either it falls to the rookie level.
    batter.league_id = MINOR_LEAGUE;
    EXPECT_EQ(batter.get_main_level_in_year(2001), LEAGUE_LEVEL_TRIPLE_A);
    batter.league_id = 0;
    EXPECT_EQ(batter.get_main_level_in_year(2001), LEAGUE_LEVEL_ROOKIE);
}

TEST(PlayerRealFielding, FactorsAreGamesWeightedAndOneWithoutEntries)
{
    PLAYER player;
    // Starts at -1 so that the 0 checked below is known to have been written by the call.
    int32_t games = -1;
    EXPECT_DOUBLE_EQ(player.avg_real_fielding_factor(0, 2000, 6, &games), 1.0);
    EXPECT_EQ(games, 0);
    EXPECT_DOUBLE_EQ(player.avg_real_outfield_factor(2, 2000, &games), 1.0);
    EXPECT_EQ(games, 0);

    const auto add_entry = [&](int16_t year, uint8_t at_position, int16_t entry_games, double factor) {
        auto entry = std::make_unique<REAL_FIELDING_RATINGS>();
        entry->year = year;
        entry->position = at_position;
        // In these entries the value field carries the games, which serve as the weight in the
        // average.
        entry->value = entry_games;
        for (double &rating : entry->rating)
            rating = factor;
        // The second factor is twice the others, so an average taken from the wrong slot gives a
        // visibly different result.
        entry->rating[1] = factor * 2;
        player.real_fielding_ratings.add(std::move(entry));
    };
    add_entry(2000, 7, 100, 1.2);
    add_entry(2000, 9, 50, 0.9);
    add_entry(1998, 7, 30, 0.5);

    // Mode 0 takes the two entries of 2000: 120 plus 45 is 165, over 150 games, or 1.1. The 1998
    // entry is left out.
    EXPECT_DOUBLE_EQ(player.avg_real_outfield_factor(0, 2000, &games), (100 * 1.2 + 50 * 0.9) / 150);
    EXPECT_EQ(games, 150);
    // Mode 2 reaches back to 1998 as well, adding 15 to the sum and 30 to the games: 180 over 180.
    EXPECT_DOUBLE_EQ(player.avg_real_outfield_factor(2, 2000, &games), (100 * 1.2 + 50 * 0.9 + 30 * 0.5) / 180);
    EXPECT_DOUBLE_EQ(player.avg_real_fielding_factor(3, 2001, 7, &games), 0.5);   // year 2001 - 3
    // Mode 1: the year itself, and the second factor.
    EXPECT_DOUBLE_EQ(player.avg_real_fielding_factor(1, 2000, 7, &games), 2.4);
    EXPECT_EQ(games, 100);
}

} // namespace

namespace {

// The cases come in pairs on either side of a limit: 130 and 131 at-bats, 25 and 26 for a pitcher,
// 171 and 172 days of service. This season's large figures must not affect the result.
TEST_F(PlayerQueries, RookieLimitsCountCareerBeforeThisSeason)
{
    const struct {
        uint8_t at_position;
        int16_t before, this_season;
        int16_t service_days_before;
        bool is_rookie;
    } cases[] = {
        {2, 130, 300, 0, true},   {2, 131, 300, 0, false},    {2, 100, 0, 171, true},
        {2, 100, 0, 172, false},  {POSITION_PITCHER, 25, 120, 0, true},
        {POSITION_PITCHER, 26, 120, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.at_position) << " " << c.before << " " << c.service_days_before);
        PLAYER &player = add_player(c.at_position);
        player.mlb_service_days_this_year = 40;
        // The total includes this season's 40 days, which have to be taken off again: 211 days in
        // all leave 171 before the season, still a rookie.
        player.mlb_service_days = static_cast<int16_t>(c.service_days_before + 40);
        if (c.at_position == POSITION_PITCHER) {
            pitch(player, 2007, HAWKS, c.before);
            pitch(player, SEASON, HAWKS, c.this_season);
        } else {
            bat(player, 2007, HAWKS, c.before);
            bat(player, SEASON, HAWKS, c.this_season);
        }
        EXPECT_EQ(player.is_rookie(MAJOR_LEAGUE), c.is_rookie);
    }
}

TEST_F(PlayerQueries, TenAndFiveNeedsFiveSeasonsInARowWithTheOrganization)
{
    // Counting runs backwards from the season before this one. In the second case 2007 and 2006
    // count and the missing 2005 ends it at two; in the third, 2004 to 2007 make four.
    const struct {
        std::vector<int32_t> years;
        uint8_t service_years;
        bool has_rights;
    } cases[] = {
        {{2003, 2004, 2005, 2006, 2007}, 10, true},
        {{2002, 2003, 2004, 2006, 2007}, 10, false},   // the gap stops the count
        {{2004, 2005, 2006, 2007, 2008}, 10, false},   // this season does not count
        {{2003, 2004, 2005, 2006, 2007}, 9, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.years.front());
        PLAYER &player = add_player();
        player.set_team(TRIPLE_A_HAWKS, HAWKS, MINOR_LEAGUE);   // the parent league's rule applies
        player.mlb_service_years = c.service_years;
        for (int32_t year : c.years)
            bat(player, year, HAWKS, 400);
        EXPECT_EQ(player.has_ten_five_rights(), c.has_rights);
        // Retirement takes the rights away whatever the service, so the first case, which had
        // them, must lose them too.
        player.retired = 1;
        EXPECT_FALSE(player.has_ten_five_rights());
    }
    // The first player made in the loop has id 1 and met both conditions, so undoing his
    // retirement restores the rights. He can then show that the league's rule alone switches them
    // off.
    PLAYER &first = *database.get_player(1);
    first.retired = 0;
    EXPECT_TRUE(first.has_ten_five_rights());
    league(MAJOR_LEAGUE).ten_five_rule = 0;
    EXPECT_FALSE(first.has_ten_five_rights());
}

TEST_F(PlayerQueries, TenAndFiveSoonAndFirstSeasonService)
{
    PLAYER &player = add_player();
    player.set_team(HAWKS, HAWKS, MAJOR_LEAGUE);
    for (int32_t year = 2003; year <= 2007; ++year)
        bat(player, year, HAWKS, 400);
    // Nine years is one short, so the rights are not held yet and the days decide whether they
    // come soon.
    player.mlb_service_years = 9;
    // A service year is 172 days: this makes 1713 of the 1720 needed for ten years.
    player.mlb_service_days = 9 * 172 + 165;   // 7 days short of the tenth year
    player.mlb_service_days_this_year = 100;
    EXPECT_TRUE(player.will_have_ten_five_rights_soon());
    player.mlb_service_days = 9 * 172 + 150;   // 22 days short
    EXPECT_FALSE(player.will_have_ten_five_rights_soon());

    PLAYER &newcomer = add_player();
    bat(newcomer, SEASON, HAWKS, 500);
    // A full year of service, together with a single line for the season, makes this his first
    // season.
    newcomer.mlb_service_days_this_year = 172;
    league(MAJOR_LEAGUE).league_state = LEAGUE_STATE_REGULAR_SEASON;
    EXPECT_TRUE(newcomer.has_first_season_service(MAJOR_LEAGUE));
    bat(newcomer, SEASON, OWLS, 100, 1, 1);   // two lines of the season
    EXPECT_FALSE(newcomer.has_first_season_service(MAJOR_LEAGUE));
    // Before the season, last season's service and lines count.
    league(MAJOR_LEAGUE).league_state = LEAGUE_STATE_SPRING_TRAINING;
    // Cleared so that the 172 days can come from aux_22 alone, which carries last season's
    // service.
    newcomer.mlb_service_days_this_year = 0;
    newcomer.aux_22 = 172;
    // One line for 2007 is enough before the season starts; the two lines of the current season no
    // longer stand in the way.
    bat(newcomer, 2007, HAWKS, 20);
    EXPECT_TRUE(newcomer.has_first_season_service(MAJOR_LEAGUE));
}

TEST_F(PlayerQueries, ComparableScores)
{
    // Builds shortstops who differ in games alone, so a gap in the score can be traced to that one
    // figure.
    const auto make_batter = [&](int16_t extra_games) -> PLAYER & {
        PLAYER &player = add_player(6);
        BASIC_BATTING_STATS &line = bat(player, 2007, HAWKS, 500);
        line.g = static_cast<int16_t>(140 + extra_games);
        line.h = 150;
        line.hr = 20;
        field(player, 2007, HAWKS, 6, 140);
        player.best_position_cache = 6;
        return player;
    };
    PLAYER &left = make_batter(0);
    PLAYER &twin = make_batter(0);
    PLAYER &busier = make_batter(40);
    PLAYER &pitcher = add_player(POSITION_PITCHER);
    pitch(pitcher, 2007, HAWKS, 200);

    // An identical record scores the full 1000, and 40 more games cost 2 points. Comparing a
    // player with himself, or a batter with a pitcher, gives 0.
    const struct {
        PLAYER *other;
        int32_t score;
    } cases[] = {{&twin, 1000}, {&busier, 998}, {&left, 0}, {&pitcher, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.score);
        // The other player's career totals are worked out before he is compared. The score is not
        // returned but left in stats_season_count of the player who asks.
        c.other->calc_career_batting_stats(MAJOR_LEAGUE, 1, 0, 0, 0);
        c.other->calc_career_pitching_stats(MAJOR_LEAGUE, 1, 0, 0);
        left.calc_comparable_score(c.other, MAJOR_LEAGUE, 0);
        EXPECT_EQ(left.stats_season_count, c.score);
    }
    // A catcher's worth against a shortstop's: 240 against 168.
    twin.position = 2;   // unrated: his own position is his best
    // Worked out again after the change of position, so the comparison does not rest on totals
    // from before it.
    twin.calc_career_batting_stats(MAJOR_LEAGUE, 1, 0, 0, 0);
    left.calc_comparable_score(&twin, MAJOR_LEAGUE, 0);
    // The 72 is the gap between the two position worths, 240 less 168, and leaves 928.
    EXPECT_EQ(left.stats_season_count, 1000 - 72);
}

TEST_F(PlayerQueries, MostPlayedPositionAndTeamsInALeague)
{
    PLAYER &player = add_player(3);
    // Without fielding games the answer is the position he is listed at.
    EXPECT_EQ(player.get_most_played_position(0, 0), 3);   // no fielding games
    field(player, 2006, TRIPLE_A_HAWKS, 4, 50);
    field(player, 2007, HAWKS, 6, 30);
    field(player, 2008, HAWKS, 6, 25);
    field(player, 2008, HAWKS, 9, 12);
    // Games are summed over the lines: position 6 has 30 plus 25, or 55, ahead of the 50 at
    // position 4.
    EXPECT_EQ(player.get_most_played_position(0, 0), 6);
    EXPECT_EQ(player.get_most_played_position(MINOR_LEAGUE, 0), 4);
    // The question leaves its working sums in fielding_totals, so the field shows the last
    // position summed and not the winner.
    EXPECT_EQ(player.fielding_totals.g, 0);   // position 9 in the minors
    // Brings position 4 to 55 games, level with position 6.
    field(player, 2005, TRIPLE_A_HAWKS, 4, 5);
    EXPECT_EQ(player.get_most_played_position(0, 0), 4);   // a tie goes to the earlier position

    bat(player, 2006, TRIPLE_A_HAWKS, 300);
    bat(player, 2007, HAWKS, 300);
    bat(player, 2008, OWLS, 300);
    // With several teams to choose from, the latest line wins, here the one of 2008.
    EXPECT_EQ(player.get_team_in_league(0, -1), OWLS);
    EXPECT_EQ(player.get_team_in_league(MINOR_LEAGUE, -1), TRIPLE_A_HAWKS);
    EXPECT_TRUE(player.has_batting_stats_for_year(2007, -1, MAJOR_LEAGUE));
    EXPECT_FALSE(player.has_batting_stats_for_year(2007, -1, MINOR_LEAGUE));
    EXPECT_EQ(player.count_seasons_with_team(HAWKS), 1);
    // League 0 starts from the first line of the list, 2006 in Triple-A; limited to the major
    // league, the first line is that of 2007.
    EXPECT_TRUE(player.first_line_in_league_has_year(2006, 0));
    EXPECT_TRUE(player.first_line_in_league_has_year(2007, MAJOR_LEAGUE));
    EXPECT_TRUE(player.played_in_league_this_season(MAJOR_LEAGUE, false));
    EXPECT_FALSE(player.played_in_league_this_season(MINOR_LEAGUE, false));
    EXPECT_TRUE(player.has_line_at_level(LEAGUE_LEVEL_TRIPLE_A, 0));
    // Year 0 above accepts the 2006 line; naming 2007 rules it out, because he played that year in
    // the major league.
    EXPECT_FALSE(player.has_line_at_level(LEAGUE_LEVEL_TRIPLE_A, 2007));
    EXPECT_TRUE(player.has_top_level_line());
}

// A year's question stops at the first older line only while both lists
// go by year: a line listed out of order since the last question, or a
// pitching list out of order beside a batting list in order, is still seen.
TEST_F(PlayerQueries, YearQuestionsSeeEveryLineWhateverTheOrderOfTheLists)
{
    PLAYER &player = add_player();
    bat(player, 2005, TRIPLE_A_HAWKS, 100);
    bat(player, 2006, HAWKS, 300);
    bat(player, 2007, HAWKS, 300);
    // Asked while the batting list is still in order, so that whatever is remembered about the
    // order is out of date once the next lines arrive.
    EXPECT_FALSE(player.has_batting_stats_for_year(2004, -1, MINOR_LEAGUE));
    EXPECT_FALSE(player.played_in_league_this_season(MAJOR_LEAGUE, false));
    EXPECT_TRUE(player.has_batting_stats_for_year(2005, -1, 0));

    // Each newer line now sits behind an older one.
    bat(player, 2004, TRIPLE_A_OWLS, 50);
    bat(player, SEASON, OWLS, 10);
    bat(player, 2002, HAWKS, 10);
    // These two put the pitching list out of order as well, with 2003 behind a newer year.
    pitch(player, SEASON - 1, TRIPLE_A_HAWKS, 5);
    pitch(player, 2003, HAWKS, 5);
    // Despite its name, the question also reads pitching lines: 2003 in the major league is
    // answered by a pitching line alone.
    const struct {
        int32_t year;
        int32_t league_id;
        bool has_line;
    } cases[] = {{2004, MINOR_LEAGUE, true},       {2004, MAJOR_LEAGUE, false},  {2005, 0, true},
                 {2003, MAJOR_LEAGUE, true},       {SEASON - 1, MINOR_LEAGUE, true}, {SEASON, MAJOR_LEAGUE, true},
                 {SEASON, MINOR_LEAGUE, false},    {2001, 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " in league " << c.league_id);
        EXPECT_EQ(player.has_batting_stats_for_year(c.year, -1, c.league_id), c.has_line);
    }
    // The same question was false before the lines were added, so an answer kept from then would
    // fail here.
    EXPECT_TRUE(player.played_in_league_this_season(MAJOR_LEAGUE, false));
    EXPECT_FALSE(player.played_in_league_this_season(MINOR_LEAGUE, false));
    // Year 0 means the current season, where he has a line for OWLS and none for HAWKS.
    const struct {
        int32_t year;
        int32_t team_id;
        bool played;
    } teams[] = {{2004, TRIPLE_A_OWLS, true}, {2002, HAWKS, true},  {2003, HAWKS, true}, {2006, HAWKS, true},
                 {2004, HAWKS, false},        {0, OWLS, true},      {0, HAWKS, false},   {SEASON - 1, TRIPLE_A_HAWKS, true}};
    for (const auto &c : teams) {
        SCOPED_TRACE(testing::Message() << c.year << " for team " << c.team_id);
        EXPECT_EQ(player.played_for_team_in_year(c.year, c.team_id), c.played);
    }
}

TEST_F(PlayerQueries, OpponentsAndSpringTrainingComeFromTheGameLines)
{
    PLAYER &player = add_player();
    const SCHEDULED_GAME &home = add_game(HAWKS, OWLS, 5, 3);
    const SCHEDULED_GAME &road = add_game(OWLS, HAWKS, 5, 4);
    const SCHEDULED_GAME &minors = add_game(TRIPLE_A_OWLS, TRIPLE_A_HAWKS, 5, 5);
    const SCHEDULED_GAME &spring = add_game(HAWKS, OWLS, 3, 5, GT_SPRING);
    bat_in_game(player, home, HAWKS, 4);
    bat_in_game(player, road, HAWKS, 4);
    pitch_in_game(player, minors, TRIPLE_A_HAWKS, 1);
    // The leftover 99 shows that the call replaces the list's contents and does not add to them.
    // OWLS, met at home and on the road, appears once.
    std::vector<int32_t> opponents{99};
    player.get_opponent_teams_this_season(&opponents);
    EXPECT_EQ(opponents, (std::vector<int32_t>{OWLS, TRIPLE_A_OWLS}));
    // The Triple-A game stays in his lines, but with its league a year further on the opponent is
    // dropped, while OWLS in the other league remains.
    league(MINOR_LEAGUE).season_year = 2009;   // that line is not of its league's season
    player.get_opponent_teams_this_season(&opponents);
    EXPECT_EQ(opponents, (std::vector<int32_t>{OWLS}));

    EXPECT_FALSE(player.played_spring_training_in_league(MAJOR_LEAGUE));
    // The spring game existed before this, but it counts once he has a line in it, and just for
    // the league it belongs to.
    bat_in_game(player, spring, HAWKS, 2);
    EXPECT_TRUE(player.played_spring_training_in_league(MAJOR_LEAGUE));
    EXPECT_FALSE(player.played_spring_training_in_league(MINOR_LEAGUE));
}

TEST_F(PlayerQueries, RealLinesAreTheHistoricalLists)
{
    PLAYER &player = add_player();
    auto real = std::make_unique<BASIC_BATTING_STATS>();
    real->year = 1999;
    real->team_id = OWLS;
    // The real-life record lives in these second lists, apart from the lines of play. The list
    // takes over the line, so its fields are set before the move.
    player.batting_lines_2.add(std::move(real));
    auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
    fielding->year = 1999;
    fielding->position = 8;
    fielding->g = 10;
    player.fielding_lines_2.add(std::move(fielding));
    player.position = 5;   // unrated: his own position is his best

    EXPECT_TRUE(player.has_real_line_after(1998));
    // The comparison is strict: a line of 1999 is not after 1999.
    EXPECT_FALSE(player.has_real_line_after(1999));
    EXPECT_TRUE(player.has_real_line_in_year(1999));
    EXPECT_EQ(player.get_real_team_in_year(1999), OWLS);
    // A year without a real line gives team 0, whereas the position question below falls back to
    // his best position.
    EXPECT_EQ(player.get_real_team_in_year(2000), 0);
    EXPECT_EQ(player.get_last_real_year(), 1999);
    EXPECT_EQ(player.get_real_main_position(1999), 8);
    EXPECT_EQ(player.get_real_main_position(2000), 5);   // the best position
}

} // namespace
