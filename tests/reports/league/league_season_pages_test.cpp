// league_season_pages_test.cpp - the team versus team page (records by
// name order, rows of three, the shading running on), the top game
// performances (the scores, what qualifies, 25 at most) and the schedule
// evaluation (weekday tables from both sides, the type counts).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "league_pages_fixture.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "reports/league/schedule_evaluation_page.h"
#include "reports/league/team_vs_team_page.h"
#include "reports/league/top_game_performances_page.h"

namespace {

// Checks three pages built from a season's games: team versus team, top game performances and
// schedule evaluation. Each page test swaps the page's templates for token lists, scripts games
// and stat lines whose results can be worked out by hand, makes the page and searches its text.
// Games that must be left out are mixed in with those that count, so a missing filter changes a
// number or adds a row. The scoring formulas are also tried directly, without a league.
class LeagueSeasonPagesTest : public LeaguePagesFixture {
protected:
    SCHEDULED_GAME &played(int32_t home, int32_t away, int home_runs, int away_runs, int16_t type = GT_REGULAR)
    {
        // The game is dated yesterday. The home side's runs go in runs1 and the away side's in
        // runs0; swapping them would turn the winners round.
        SCHEDULED_GAME &game = add_game(home, away, -1, type);
        game.played = 1;
        game.runs1 = static_cast<uint8_t>(home_runs);
        game.runs0 = static_cast<uint8_t>(away_runs);
        return game;
    }
};

}   // namespace

TEST_F(LeagueSeasonPagesTest, TeamVersusTeamListsPlayedRegularSeasonOpponentsByNameInRowsOfThree)
{
    show_tokens("league_team_vs_team_page.tpl", {"TITLE"}, "\n[%LINES]");
    report_templates::write_template_file("league_team_vs_team_line.tpl", "<row>[%BOX1]|[%BOX2]|[%BOX3]</row>\n");
    show_tokens("league_team_vs_team_box.tpl", {"Team_Name"}, "[%LINES]");
    show_tokens("league_team_vs_team_box_line.tpl", {"Team_Name", "RECORD", "LINE"});
    // The first five games end 3-2 and the last two 1-2, so Harbourton stands at 5-2 before the
    // tie.
    for (int i = 0; i < 7; ++i)
        played(1, 2, i < 5 ? 3 : 1, 2);   // Harbourton 5-2 at home against Easton
    played(2, 1, 4, 4);                    // a tie counts as a loss for both
    // These two 5-0 results would give Millbrook and Harbourton a line against each other if their
    // game types counted.
    played(3, 1, 5, 0, GT_SPRING);         // outside the regular season
    played(3, 1, 5, 0, 3);
    // Stonefield's one game is unplayed, so its box must appear without any record line.
    add_game(4, 1, 0);                     // not played yet

    EXPECT_EQ(make_team_vs_team_page(1), "league_1_team_vs_team.html");
    // The tie turns 5-2 into 5-3 for Harbourton and 2-5 into 2-6 for Easton. LINE goes from 1 to 2
    // across the two boxes instead of starting again. The fourth team opens a second row, whose
    // other two places stay empty.
    const std::string text = league_page("league_1_team_vs_team.html");
    // By name: Easton, Harbourton, Millbrook, Stonefield; the shading runs on.
    EXPECT_NE(text.find("<row>Team_Name=Easton Pilots;Team_Name=Harbourton Gulls;RECORD=2-6;LINE=1;"
                        "|Team_Name=Harbourton Gulls;Team_Name=Easton Pilots;RECORD=5-3;LINE=2;"
                        "|Team_Name=Millbrook Otters;</row>\n"
                        "<row>Team_Name=Stonefield Rams;||</row>\n"),
              std::string::npos)
        << text;
}

TEST(TopGamePerformanceScores, FollowTheirFormulasAndThresholds)
{
    BASIC_BATTING_STATS batter;
    batter.ab = 4;
    batter.h = 4;
    batter.r = 2;
    batter.hr = 1;
    batter.rbi = 3;
    int16_t score = 0;
    ASSERT_TRUE(score_batting_game(batter, &score));
    // The page test below gives 24 for the same four hits in four at-bats, so the runs, the home
    // run and the runs batted in bring the other 29.
    EXPECT_EQ(score, 53);
    // Four home runs go with the single hit, a line no real game could have, to show that the hit
    // count alone turns it down.
    batter.h = 1;
    batter.hr = 4;
    EXPECT_FALSE(score_batting_game(batter, &score)) << "one hit never qualifies";

    BASIC_PITCHING_STATS pitcher;
    pitcher.ip = 9;
    pitcher.k = 10;
    pitcher.ha = 3;
    pitcher.bb = 1;
    ASSERT_TRUE(score_pitching_game(pitcher, &score));
    // 90 agrees with the well-known Game Score: 50, plus 27 outs, plus 2 for each of the five
    // innings after the fourth, plus 10 strikeouts, less 2 for each of three hits and 1 for the
    // walk.
    EXPECT_EQ(score, 90);
    pitcher.ip = 4;
    // ipf counts thirds of an inning on top of the whole innings in ip, so this start is one out
    // short of five innings.
    pitcher.ipf = 2;
    EXPECT_FALSE(score_pitching_game(pitcher, &score)) << "4 2/3 innings never qualify";
}

TEST_F(LeagueSeasonPagesTest, TopGamePerformancesRankTheLeaguesGamesButNotSpringTrainingAndStopAt25)
{
    show_tokens("league_top_game_performances.tpl", {"TITLE"}, "\n[%LINES_BATTERS]<pitchers>\n[%LINES_PITCHERS]");
    show_tokens("league_top_game_performances_batters_line.tpl", {"Rank", "Player_Name", "Opponent_Name", "H",
                                                                   "Score", "CLASS"}, "\n");
    show_tokens("league_top_game_performances_pitchers_line.tpl", {"Rank", "IP", "Score", "CLASS"}, "\n");
    TEAM &home = *league.get_team(1);
    home.get_roster();
    PLAYER &batter = *home.players.get_as<PLAYER>(0);
    PLAYER &pitcher = *home.players.get_as<PLAYER>(1);
    // The two players' own game lines go, so the counts below rest on the scripted lines alone.
    batter.game_batting_lines.clear();
    pitcher.game_pitching_lines.clear();
    // 30 qualifying games of rising hits, one spring training game that
    // would top them all, one of another league.
    const int16_t types[] = {GT_SPRING, 1, 3, 4};
    // Games 0 to 29 are regular season games with 2, 3 and 4 hits in turn, ten of each, which is
    // five more than the table may hold. Games 30 and 31 are spring games with nine hits, and the
    // line of game 31 also names league 7.
    for (int i = 0; i < 32; ++i) {
        SCHEDULED_GAME &game = played(1, 2, 3, 2, i < 30 ? int16_t{GT_REGULAR} : types[0]);
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->game_id = game.game_id;
        line->team_id = 1;
        line->league_id = i == 31 ? 7 : 1;
        line->h = static_cast<int16_t>(i < 30 ? 2 + i % 3 : 9);
        line->ab = 4;
        line->year = league_fixture::SEASON_YEAR;
        batter.game_batting_lines.add(std::move(line));
    }
    // One nine-inning start for each type. The spring start must drop out, which leaves three rows
    // for the pitchers.
    for (int16_t type : types) {
        SCHEDULED_GAME &game = played(1, 2, 3, 2, type);
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->game_id = game.game_id;
        line->team_id = 1;
        line->league_id = 1;
        line->ip = 9;
        line->year = league_fixture::SEASON_YEAR;
        pitcher.game_pitching_lines.add(std::move(line));
    }
    // Checked before the page is made, so that players who don't count as active in the league
    // show up as a setup failure and not as a puzzling empty table.
    ASSERT_TRUE(batter.played_in_league_this_season(1, false));
    ASSERT_TRUE(pitcher.played_in_league_this_season(1, false));

    EXPECT_EQ(make_top_game_performances_report(1), "league_1_top_game_performances.html");
    const std::string text = league_page("league_1_top_game_performances.html");
    // Both tables use the Rank token, so the text is split at the marker and each half is counted
    // by itself.
    const std::string batters = text.substr(0, text.find("<pitchers>"));
    const std::string pitchers = text.substr(text.find("<pitchers>"));
    EXPECT_EQ(count_of(batters, "Rank="), 25) << text;
    EXPECT_NE(batters.find("Rank=1;Player_Name=" + std::string(batter.get_full_name(false).c_str())
                           + ";Opponent_Name=Easton;H=4;Score=24;CLASS=g;"),
              std::string::npos)
        << text;
    EXPECT_EQ(batters.find("H=9;"), std::string::npos) << "spring training and other leagues stay out";
    // Exhibition, playoff and all-star games count; 25 batters shade on.
    EXPECT_EQ(count_of(pitchers, "Rank="), 3) << text;
    // Batter rows alternate from a shaded first row, so the 25th is shaded too. The first pitcher
    // is row 26 of the same run and has an empty CLASS. His 87 is the Game Score of nine innings
    // with nothing else in the line: 50 + 27 + 10.
    EXPECT_NE(pitchers.find("Rank=1;IP=9.0;Score=87;CLASS=;"), std::string::npos) << text;
}

TEST_F(LeagueSeasonPagesTest, ScheduleEvaluationCountsBothSidesByWeekdayAndEveryTypeInTheTeamLines)
{
    show_tokens("league_schedule_evaluation_page_header.tpl", {"TITLE"}, "\n");
    report_templates::write_template_file("league_schedule_evaluation_page_footer.tpl", "<foot>");
    report_templates::write_template_file("league_schedule_evaluation_games_team_header.tpl", "<games>\n");
    show_tokens("league_schedule_evaluation_games_team_line.tpl",
                {"Team_Name", "SUB_LEAGUE", "REGULAR_H", "REGULAR_A", "SPRING_T", "TOTAL_T", "CLASS"}, "\n");
    report_templates::write_template_file("league_schedule_evaluation_games_team_footer.tpl", "</games>\n");
    report_templates::write_template_file("league_schedule_evaluation_data.tpl", "<data>\n[%CONTENT]</data>\n");
    show_tokens("league_schedule_evaluation_data_header.tpl", {"TITLE"}, "\n");
    show_tokens("league_schedule_evaluation_data_line.tpl", {"Team", "Away1", "Home1", "Total1", "AwayTotal",
                                                             "HomeTotal", "Total"}, "\n");
    show_tokens("league_schedule_evaluation_data_total.tpl", {"AwayTotal", "HomeTotal", "Total"}, "\n");
    report_templates::write_template_file("league_schedule_evaluation_data_footer.tpl", "");
    // July 6th is a Sunday, the 7th a Monday.
    league.world->schedule.clear_elements();
    // Month and year come from the world's current date, which lies in July; only the day is
    // replaced. The game is returned so that a caller can still change it.
    auto on_day = [&](int32_t home, int32_t away, int day, int16_t type = GT_REGULAR) -> SCHEDULED_GAME & {
        SCHEDULED_GAME &game = add_game(home, away, 0, type);
        game.day = static_cast<uint8_t>(day);
        return game;
    };
    // Sunday is day 1, so the tokens ending in 1 hold the Sunday games. If the calendar moved,
    // this stops the test before the table checks could mislead.
    ASSERT_EQ(on_day(1, 2, 6).get_date().get_day_of_week(), 1);
    on_day(2, 1, 6);
    on_day(1, 3, 6);
    on_day(1, 3, 7);
    on_day(1, 2, 7, GT_SPRING);
    // A deleted game must not count anywhere; otherwise Harbourton would show four regular home
    // games.
    on_day(1, 2, 7).deleted = 1;

    EXPECT_EQ(evaluate_schedule(1), "league_1_schedule_evaluation.html");
    // Harbourton has three regular home games, one away and one in spring, five in all. Easton has
    // one of each, three in all. The weekday tables leave the spring game out, which is why
    // Easton's line in Harbourton's table totals 2.
    const std::string text = league_page("league_1_schedule_evaluation.html");
    EXPECT_NE(text.find("Team_Name=Harbourton;SUB_LEAGUE=1;REGULAR_H=3;REGULAR_A=1;SPRING_T=1;TOTAL_T=5;CLASS=g;\n"
                        "Team_Name=Easton;SUB_LEAGUE=1;REGULAR_H=1;REGULAR_A=1;SPRING_T=1;TOTAL_T=3;CLASS=;\n"),
              std::string::npos)
        << text;
    // Opponents by id; Harbourton met Easton at home and away on a Sunday,
    // Millbrook at home on a Sunday and on a Monday.
    EXPECT_NE(text.find("TITLE=Harbourton, Only, Central;\n"
                        "Team=Easton;Away1=1;Home1=1;Total1=2;AwayTotal=1;HomeTotal=1;Total=2;\n"
                        "Team=Millbrook;Away1=0;Home1=1;Total1=1;AwayTotal=0;HomeTotal=2;Total=2;\n"
                        "AwayTotal=1;HomeTotal=3;Total=4;\n"),
              std::string::npos)
        << text;
    // Stonefield plays nobody: its header, a total of zeros.
    EXPECT_NE(text.find("TITLE=Stonefield, Only, Central;\nAwayTotal=0;HomeTotal=0;Total=0;\n"), std::string::npos);
    EXPECT_EQ(evaluate_schedule(42), "") << "no league, no page";
}
