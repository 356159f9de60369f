// sub_league_season_page_test.cpp - a sub league's season page over a
// recorded season and the running one: standings rows and games behind,
// series shading, team tables without games, the expected record, the
// order of the other figures, the award texts, All-Star rows, leader boxes
// and what the running season leaves out.
#include "reports/history/sub_league_season_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "model/people/award_kinds.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_report.h"
#include "reports/league/league_stat_figures.h"

namespace {

// The running season, which the page builds from the present league and teams.
constexpr int32_t NOW = league_fixture::SEASON_YEAR;
// The season that record() and season_row() put into the histories, which the page reads as a past
// one.
constexpr int32_t LAST = NOW - 1;

// A fixture for the season page (64), whose templates turn the tables into marked sections. A past
// season needs two things: record() for the league's side and season_row() for a team's figures.
// The running season needs neither.
class SubLeagueSeasonPageTest : public HistoryPagesFixture {
protected:
    SubLeagueSeasonPageTest()
    {
        for (const char *name : {"history_sl_sub_menu1.tpl", "history_sl_sub_menu2.tpl"})
            report_templates::write_template_file(name, "");
        // Each table start says which it is; the ends close them.
        for (const char *table : {"standings", "post_season_results", "batting_stats", "pitching_stats", "misc_stats",
                                  "award_winners", "allstars"}) {
            // The joined names are temporaries. Their character pointers hold until the call has
            // returned, so they must not be kept.
            report_templates::write_template_file(("history_sl_" + std::string(table) + "_table_start.tpl").c_str(),
                                                  ("<" + std::string(table) + ">\n").c_str());
            report_templates::write_template_file(("history_sl_" + std::string(table) + "_table_end.tpl").c_str(),
                                                  "</>\n");
        }
        report_templates::write_template_file("history_sl_standings_line.tpl", "<row [%DIV1]|[%DIV2]>\n");
        report_templates::write_template_file("history_sl_standings_block_table_start.tpl", "{[%DIVISION_NAME_UPPER]:");
        report_templates::write_template_file("history_sl_standings_block_table_end.tpl", "}");
        // There is no line break, so a division's teams run on inside its braces and a whole row
        // can be compared as one string.
        show_tokens("history_sl_standings_block_line.tpl", {"Team_ID", "GB", "CLASS"});
        show_tokens("history_sl_post_season_results_line.tpl", {"Text1", "Text2", "CLASS"}, "\n");
        show_tokens("history_sl_batting_stats_line.tpl", {"Team_ID", "RG", "CLASS"}, "\n");
        // Replaces the closing mark written in the loop above, so it has to come after it. A
        // section() of the batting table therefore runs on to the next closing mark, and its
        // totals lie within the returned text.
        show_tokens("history_sl_batting_stats_table_end.tpl", {"TotalRG", "AvgR", "AvgAB"}, "\n");
        show_tokens("history_sl_pitching_stats_line.tpl", {"Team_ID", "CLASS"}, "\n");
        show_tokens("history_sl_misc_stats_line.tpl", {"Team_ID", "ExpW", "ExpL", "Diff", "AS", "aAS", "CLASS"}, "\n");
        show_tokens("history_sl_award_winners_line.tpl", {"Player_ID", "Title", "Player_Name", "Text", "CLASS"}, "\n");
        show_tokens("history_sl_allstars_line.tpl", {"Player_ID1", "Player_ID2", "Player_ID3", "CLASS"}, "\n");
        report_templates::write_template_file("history_sl_leaders_table_start.tpl", "<leaders [%Title]>\n");
        report_templates::write_template_file("history_sl_leaders_line.tpl", "<boxes [%Box1]|[%Box2]|[%Box3]|[%Box4]>\n");
        // A filled box is a single letter and a vacant one is nothing, so the fill of a row can be
        // read off: "b|||" is one box and three gaps.
        report_templates::write_template_file("history_sl_leaders_box.tpl", "b");
        report_templates::write_template_file("history_sl_leaders_table_end.tpl", "</leaders>\n");
    }

    std::string page(int32_t year) { return content_of(history_page(make_history_report("", 64, 1, 0, -1, -1, year, -1, -1, -1))); }

    // Adds a team's row for LAST and returns it, so that a test can set further figures. An empty
    // name is enough where the test does not look at names.
    TEAM_HISTORY &season_row(int32_t team_id, double games_behind, const char *name = "")
    {
        auto row = std::make_unique<TEAM_HISTORY>(team_id);
        row->year = LAST;
        row->gb = games_behind;
        row->name.set(name);
        // Has to be taken before the move, after which the unique pointer is null.
        TEAM_HISTORY *added = row.get();
        league.get_team(team_id)->history.add(std::move(row));
        return *added;
    }

    // Last season on record: divisions East (1, 2, 3), West (4) and the
    // empty Far.
    LEAGUE_HISTORY &record()
    {
        // The history is built from the present league and already has its sub leagues, so the
        // divisions below replace those it came with.
        auto season = std::make_unique<LEAGUE_HISTORY>(fixture_league());
        season->year = LAST;
        SUB_LEAGUE &sub = *season->sub_leagues.get(0);
        sub.divisions.clear();
        for (const char *name : {"East", "West", "Far"}) {
            auto division = std::make_unique<DIVISION>();
            division->name.set(name);
            sub.divisions.add(std::move(division));
        }
        // Added out of order on purpose: the standings have to come from the games behind, not
        // from the order of the ids in the division.
        for (int32_t id : {3, 1, 2})
            sub.divisions.get(0)->add_team_id(id);
        sub.divisions.get(1)->add_team_id(4);
        LEAGUE_HISTORY *added = season.get();
        fixture_league().histories.add(std::move(season));
        return *added;
    }

    // Returns what stands between a table's start mark and the next closing mark, or "(none)" if
    // the table was not written.
    static std::string section(const std::string &text, const std::string &name)
    {
        const size_t start = text.find("<" + name + ">\n");
        if (start == std::string::npos)
            return "(none)";
        // The 3 covers the two angle brackets and the line break: for "standings" the text begins
        // 9 + 3 = 12 characters after the mark's start.
        const size_t from = start + name.size() + 3;
        return text.substr(from, text.find("</>\n", from) - from);
    }
};

}   // namespace

// Level teams follow by id, so team 2 comes before team 3 although 3 was added first. The leader
// shows a dash, 3.5 is written with the one-half sign, and the shading begins again in each
// division. Three divisions leave the second cell of the last row empty.
TEST_F(SubLeagueSeasonPageTest, ARecordedSeasonShowsItsDivisionsInRowsOfTwoByGamesBehind)
{
    record();
    season_row(1, 0);
    season_row(2, 2);
    season_row(3, 2);
    season_row(4, 3.5);
    // The page is UTF-8: the one-half sign is two bytes there.
    EXPECT_EQ(section(page(LAST), "standings"),
              "<row {EAST:Team_ID=1;GB=-;CLASS=g;Team_ID=2;GB=2;CLASS=;Team_ID=3;GB=2;CLASS=g;}|"
              "{WEST:Team_ID=4;GB=3\xC2\xBD;CLASS=g;}>\n"
              "<row {FAR:}|>\n");
}

TEST_F(SubLeagueSeasonPageTest, TheRunningSeasonUsesThePresentDivisionAndLeavesOutAwardsAndAllStars)
{
    // The running season reads the games behind from the team itself. Team 3 is half a game back
    // and drops below team 4, and its half is shown without a leading zero.
    for (int32_t id = 1; id <= 4; ++id)
        league.get_team(id)->gb = id == 3 ? 0.5 : 0;
    const std::string text = page(NOW);
    EXPECT_NE(text.find("Team_ID=1;GB=-;CLASS=g;Team_ID=2;GB=-;CLASS=;Team_ID=4;GB=-;CLASS=g;Team_ID=3;GB=\xC2\xBD;CLASS=;"),
              std::string::npos)
        << text;
    // "(none)" means that the table's start was not written either, which is more than an empty
    // table.
    EXPECT_EQ(section(text, "award_winners"), "(none)");
    EXPECT_EQ(section(text, "allstars"), "(none)");
    EXPECT_NE(text.find("<leaders League Batting Leaderboards>"), std::string::npos);
    EXPECT_NE(text.find("<leaders League Pitching Leaderboards>"), std::string::npos);
}

// The text puts the winner and his wins first, whichever side of the series he is on. The shading
// changes with the round and not with the line, so both semifinals have the same CLASS.
TEST_F(SubLeagueSeasonPageTest, SeriesLinesNameWinnerFirstAndShadeByRound)
{
    LEAGUE_HISTORY &season = record();
    // Teams 1 and 2 get their names from the season's rows. Teams 3 and 4 have no such row and
    // appear under their present names, which are set further down.
    season_row(1, 0, "Hometown");
    season_row(2, 1, "Rivertown");
    season.round_names[0].set("Semis");
    season.round_names[1].set("Final");
    // Round, first team, second team and winner. In the first two series the winner is the second
    // team, so their results have to be turned round to read 4-2.
    for (const auto &[round, first, second, winner] :
         {std::tuple{0, 2, 1, 1}, {0, 3, 4, 4}, {1, 1, 4, 1}}) {
        auto series = std::make_unique<PLAYOFF_FIXTURE>();
        series->round = static_cast<uint8_t>(round);
        series->team_id0 = first;
        series->team_id1 = second;
        series->winner = winner;
        series->result0 = winner == first ? 4 : 2;
        series->result1 = winner == first ? 2 : 4;
        season.fixtures.add(std::move(series));
    }
    league.get_team(3)->name.set("Lakeside");
    league.get_team(4)->name.set("Bayview");
    EXPECT_EQ(section(page(LAST), "post_season_results"),
              "Text1=Semis;Text2=Hometown over Rivertown, 4-2;CLASS=;\n"
              "Text1=Semis;Text2=Bayview over Lakeside, 4-2;CLASS=;\n"
              "Text1=Final;Text2=Hometown over Bayview, 4-2;CLASS=g;\n");
}

// The first half checks that averages over no games come out as 0. The second gives two teams
// figures and checks the expected record, with the rows in order of winning percentage.
TEST_F(SubLeagueSeasonPageTest, TeamTablesWithoutGamesAndTheExpectedRecordInPercentageOrder)
{
    record();
    for (int32_t id = 1; id <= 4; ++id)
        season_row(id, 0);
    std::string text = page(LAST);
    EXPECT_NE(section(text, "batting_stats").find("TotalRG=0.0;AvgR=0;AvgAB=0;"), std::string::npos);
    EXPECT_NE(section(text, "batting_stats").find("Team_ID=1;RG=0.0;"), std::string::npos);
    // Team 2 scored without allowing a run; team 3 has the best percentage.
    TEAM_HISTORY &scorer = *league.get_team(2)->find_team_history(LAST);
    scorer.g = 10;
    scorer.w = 6;
    scorer.pct = 0.6;
    // 30 runs in 10 games make RG=3.0. With no runs allowed the expected record is 10-0, so 6 real
    // wins give a Diff of 6 - 10 = -4. Team 3 has no runs at all, is expected to win 0, and its 7
    // wins give 7.
    scorer.batting.r = 30;
    scorer.batting.g = 10;
    TEAM_HISTORY &best = *league.get_team(3)->find_team_history(LAST);
    best.g = 10;
    best.w = 7;
    best.pct = 0.7;
    text = page(LAST);
    // Four pitching lines leave the flag on for the first figures line.
    EXPECT_EQ(section(text, "misc_stats"),
              "Team_ID=3;ExpW=0;ExpL=10;Diff=7;AS=0;aAS=0;CLASS=g;\n"
              "Team_ID=2;ExpW=10;ExpL=0;Diff=-4;AS=0;aAS=0;CLASS=;\n"
              "Team_ID=1;ExpW=0;ExpL=0;Diff=0;AS=0;aAS=0;CLASS=g;\n"
              "Team_ID=4;ExpW=0;ExpL=0;Diff=0;AS=0;aAS=0;CLASS=;\n");
    EXPECT_NE(section(text, "batting_stats").find("Team_ID=2;RG=3.0;CLASS=g;"), std::string::npos);
}

// An award's text depends on the winner and on the position it was given for: batting or pitching
// figures for the hitter and rookie awards, fielding figures for the defense awards.
TEST_F(SubLeagueSeasonPageTest, AwardTextsFollowThePlayerAndPositionAndAllStarsFillRowsOfThree)
{
    LEAGUE_HISTORY &season = record();
    PLAYER *pitcher = nullptr;
    PLAYER *batter = nullptr;
    // Keeps the last pitcher and the last other player found, whichever ids those are.
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        PLAYER *player = league.get_player(id);
        (player->position == POSITION_PITCHER ? pitcher : batter) = player;
    }
    // Both are dereferenced below, so the test has to end here if the fixture lacks one of them.
    ASSERT_TRUE(pitcher && batter);
    season.best_rookie_id[0] = pitcher->player_id;
    season.best_hitter_id[0] = batter->player_id;
    // The second index is the position number: 1 pitcher, 2 catcher, 6 shortstop. One batter wins
    // at two positions, which shows that the label and figures follow the award and not his own
    // position.
    season.best_fielder_id[0][1] = pitcher->player_id;
    season.best_fielder_id[0][2] = batter->player_id;
    season.best_fielder_id[0][6] = batter->player_id;
    fixture_league().rookie_award_name.set("Rookie");
    fixture_league().defense_award_name.set("Glove");
    // The ids 1 to 7 go into slots 0, 2, 4 and so on up to 12. The page skips the gaps, so the
    // rows hold three, three and one.
    for (int slot = 0; slot < 7; ++slot)
        season.all_star[0][slot * 2] = slot + 1;   // seven among empty slots
    const std::string text = page(LAST);
    const std::string awards = section(text, "award_winners");
    const std::string id = std::to_string(batter->player_id);
    EXPECT_NE(awards.find(" HR, "), std::string::npos);   // the hitter's batting text
    EXPECT_NE(awards.find("Player_ID=" + std::to_string(pitcher->player_id) + ";Title=Rookie;"), std::string::npos);
    EXPECT_NE(awards.find(" IP, "), std::string::npos) << awards;   // the pitching rookie's text
    // The title is written for the first defense winner, and the catcher and shortstop after him
    // have a blank there.
    EXPECT_NE(awards.find("Title=Glove;Player_Name=Pitcher "), std::string::npos) << awards;
    EXPECT_NE(awards.find("Title= ;Player_Name=Catcher "), std::string::npos) << awards;
    EXPECT_NE(awards.find(" CS %;"), std::string::npos);
    EXPECT_NE(awards.find("Title= ;Player_Name=Shortstop "), std::string::npos) << awards;
    EXPECT_NE(awards.find(" RANGE;"), std::string::npos);
    // Hitter, rookie, pitcher, catcher, shortstop: the shading goes on from
    // the four figures lines.
    EXPECT_EQ(times_in(awards, "CLASS=g;"), 3);
    // "CLASS=g;" is 8 characters long, so this places the first shaded mark right at the end of
    // the first line.
    EXPECT_EQ(awards.find("CLASS=g;"), awards.find("\n") - 8);
    EXPECT_EQ(section(text, "allstars"),
              "Player_ID1=1;Player_ID2=2;Player_ID3=3;CLASS=g;\n"
              "Player_ID1=4;Player_ID2=5;Player_ID3=6;CLASS=;\n"
              "Player_ID1=7;Player_ID2=;Player_ID3=;CLASS=g;\n");
    // 25 batting boxes in seven rows, 26 pitching ones.
    const size_t pitching = text.find("<leaders League Pitching");
    // 25 boxes at four to a row are six full rows and one box left over. The 26 pitching boxes
    // leave two, hence the "b|b||" row searched for after the pitching title.
    EXPECT_EQ(times_in(text.substr(0, pitching), "<boxes"), 7);
    EXPECT_EQ(times_in(text.substr(0, pitching), "<boxes b|b|b|b>"), 6);
    EXPECT_NE(text.find("<boxes b|||>", 0), std::string::npos);
    EXPECT_NE(text.find("<boxes b|b||>", pitching), std::string::npos);
}

// Counts awards up to the given season for players who were with the team in that season. Beside
// the career count, the All-Star figure has a second one for the season alone.
TEST_F(SubLeagueSeasonPageTest, TeamAwardWinnersCountTheSeasonsPlayersInTheTeamsLeague)
{
    PLAYER &player = *league.get_player(1);
    // The counts rest on this: if the player were not on his team this season, his awards would
    // not be the team's.
    ASSERT_TRUE(player.played_for_team_in_year(NOW, player.team_id));
    const auto award = [&](int32_t year, uint8_t kind, int32_t league_id) {
        auto entry = std::make_unique<PLAYER_AWARD>();
        entry->year = year;
        entry->award_id = kind;
        entry->league_id = league_id;
        player.awards.add(std::move(entry));
    };
    award(NOW, AWARD_ALL_STAR, 1);
    // An earlier selection counts toward all_stars, making 2 with this season's, but not toward
    // all_stars_in_season, which stays at 1.
    award(NOW - 3, AWARD_ALL_STAR, 1);
    award(NOW + 1, AWARD_ALL_STAR, 1);   // later: not counted
    award(NOW, AWARD_ALL_STAR, 2);       // another league
    award(NOW, AWARD_HITTER_OF_THE_YEAR, 1);
    award(NOW - 1, AWARD_DEFENSE, 1);
    const TEAM_AWARD_WINNERS counts = count_team_award_winners(NOW, player.team_id);
    EXPECT_EQ(counts.all_stars_in_season, 1);
    EXPECT_EQ(counts.all_stars, 2);
    EXPECT_EQ(counts.hitter_awards, 1);
    EXPECT_EQ(counts.defense_awards, 1);
    EXPECT_EQ(counts.pitcher_awards + counts.rookie_awards, 0);
    EXPECT_EQ(count_team_award_winners(NOW, 999).all_stars, 0);   // league 0
}

// Here the season itself is on record but its sub league is not, and the page is empty instead of
// a set of empty tables. A sub league number that the running season lacks gives the same result.
TEST_F(SubLeagueSeasonPageTest, ASeasonWhoseRecordLacksTheSubLeagueWritesNothing)
{
    LEAGUE_HISTORY &season = record();
    season.sub_leagues.clear();
    EXPECT_EQ(page(LAST), "");
    EXPECT_EQ(content_of(history_page(make_history_report("", 64, 1, 3, -1, -1, NOW, -1, -1, -1))), "");
}

// Needs no league or template files, so it uses neither the fixture nor a page: the box template
// is given as text and filled directly.
TEST(SharedLeaderBoxTest, EqualShownValuesShareTheLead)
{
    PLAYER players[3];
    // Rounded to three places these are .300, .300 and .299. The first two differ as stored but
    // not as shown, so both are bold.
    const double averages[] = {0.3004, 0.2996, 0.2994};
    PTRARRAY list;
    for (int i = 0; i < 3; ++i) {
        // The ids are set because new players would otherwise not be told apart. The list takes
        // the players' addresses, so the array is declared before it and outlives it.
        players[i].player_id = i + 1;
        players[i].batting_totals.avg = averages[i];
        list.add(&players[i]);
    }
    TEMPLATES_ENGINE box;
    // The values and link classes stand side by side without separators, so the expected text
    // shows both at once. CLASS3 comes last and adds nothing to it.
    const std::string pattern = "[%Value1][%LINKCLASS1] [%Value2][%LINKCLASS2] [%Value3][%LINKCLASS3][%CLASS3]";
    ASSERT_TRUE(box.load_template_text("box.tpl", pattern.data(), pattern.size()));
    fill_leader_box(
        box, list, batting_leader_categories()[0], [](const PLAYER &, bool, int32_t) { return std::string(" "); }, 0);
    std::string text;
    append_filled_piece(&box, &text);
    EXPECT_EQ(text, ".300bold .300bold .299a1");
}
