// player_report_tables_test.cpp - the statistics tables of the player
// report page: the season table's splits, the career tables with their
// year groups and league totals, the postseason table only with games, the
// fielding table's totals by position; then the rating blocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/leagues/league.h"
#include "player_page_fixture.h"
#include "ui/toolkit/grid_values.h"

namespace {

// Expected texts further down spell this season out as 2031, in titles and Year cells, so moving
// the fixture's season means editing those strings too.
constexpr int16_t YEAR = league_fixture::SEASON_YEAR;

// Swaps the page's real templates for short ones that print each token as name=value;, so a test
// compares the values handed to a template and not its HTML.
class PlayerReportTablesTest : public PlayerPageFixture {
protected:
    PlayerReportTablesTest()
    {
        report_templates::write_template_file("player_report_page_start.tpl", "");
        report_templates::write_template_file("player_report_page_end.tpl", "");
        // Batting and pitching get the same token list, so a batting row also prints the pitching
        // token ERAP, which the expected rows show as blank.
        for (const char *kind : {"batting", "pitching"}) {
            const std::string prefix = std::string("player_report_career_") + kind + "_stats_";
            show_tokens((prefix + "start.tpl").c_str(), {"Title"}, "\n");
            show_tokens((prefix + "line.tpl").c_str(), {"CLASS", "Year", "Team_Abbr", "Link", "League", "G", "H", "OPSP",
                                                        "ERAP", "WAR"}, "\n");
            show_tokens((prefix + "totals.tpl").c_str(), {"Total", "TtG", "TtWAR"}, "\n");
            // Every career table closes with this same marker. between() searches for it from the
            // table's title onward, so it stops at that table's own end.
            report_templates::write_template_file((prefix + "end.tpl").c_str(), "<end>\n");
        }
        show_tokens("player_report_batting_stats1.tpl", {"Title", "Ov1G"}, "\n");
        report_templates::write_template_file("player_report_batting_stats2_header.tpl", "<split header>\n");
        show_tokens("player_report_batting_stats2_line.tpl", {"CLASS", "Split", "G", "AB"}, "\n");
        report_templates::write_template_file("player_report_batting_stats_end.tpl", "<season end>\n");
        report_templates::write_template_file("player_report_career_fielding_stats_start.tpl", "<fielding>\n");
        show_tokens("player_report_career_fielding_stats_line.tpl", {"CLASS", "Year", "POS", "G", "PB"}, "\n");
        show_tokens("player_report_career_fielding_stats_totals_line.tpl", {"CLASS", "POS", "G", "PB"}, "\n");
        report_templates::write_template_file("player_report_career_fielding_stats_end.tpl", "</fielding>\n");
        // The ids 2 and 3 are what the last argument of add_batting refers to in the career test,
        // and they bring up the IC and TAL rows there.
        add_league(2, "International Cup", "IC", 7);
        add_league(3, "Triple A League", "TAL", 2);
    }

    // The world owns the league once it is added. The back pointer to the world and the current
    // season are set first, because the pointer is given away in the last statement.
    void add_league(int32_t id, const char *name, const char *abbr, uint8_t level)
    {
        auto added = std::make_unique<LEAGUE>();
        added->league_id = id;
        added->world = league.world.get();
        added->name.set(name);
        added->abbr.set(abbr);
        added->league_level = level;
        added->season_year = YEAR;
        league.world->leagues.add(std::move(added));
    }

    // Cuts from the first occurrence of the opening text, which is included, up to the closing
    // text, which is not. A missing opening gives a readable placeholder, so the comparison fails
    // with the name of what was not found.
    static std::string between(const std::string &text, const std::string &from, const std::string &to)
    {
        const size_t start = text.find(from);
        if (start == std::string::npos)
            return "<no " + from + ">";
        // With no closing text, find gives npos and substr clamps the huge length, so the result
        // runs to the end of the page.
        return text.substr(start, text.find(to, start) - start);
    }
};

}   // namespace

TEST_F(PlayerReportTablesTest, CareerRowsGroupATradedYearAndTotalEachLeague)
{
    PLAYER &batter = add_player("Ada", "Stone", 6);
    // Two lines for 2029 with stints 0 and 1 make the traded year; 2030 has a single line with
    // this team. Only the first element names its type, and the others are built to match it.
    for (const auto &[year, team, stint, games, hits] :
         {std::tuple{2029, 1, 0, 10, 4}, {2029, 2, 1, 20, 6}, {2030, 2, 0, 30, 9}}) {
        BASIC_BATTING_STATS &line = add_batting(batter, static_cast<int16_t>(year), team);
        line.stint = static_cast<uint8_t>(stint);
        line.g = static_cast<int16_t>(games);
        line.h = static_cast<int16_t>(hits);
        line.ab = 40;
        line.pa = 44;
    }
    // The call-up: the same year at the international level, no group.
    add_batting(batter, 2030, 3, 7, 1, 2).g = 5;
    // Level 2 takes this line out of the main career table and into the minor league table, with a
    // total of its own.
    add_batting(batter, 2030, 4, 2, 1, 3).g = 7;   // minor league
    const std::string page = page_of(batter);
    // The traded year gets an extra Total row: 10 + 20 games and 4 + 6 hits. The league total is
    // 10 + 20 + 30 = 60 games, so that extra row is not counted a second time. The cup row comes
    // before the Easton row of 2030 although it was added later, and each league has its own
    // total.
    EXPECT_EQ(between(page, "Title=Career Batting", "<end>"),
              "Title=Career Batting Stats;\n"
              "CLASS=;Year=2029;Team_Abbr=Harbourton;Link=../history/team_year_1_2029.html;League=FL;G=10;H=4;OPSP=100;"
              "ERAP=;WAR=0.0;\n"
              "CLASS=g;Year=2029;Team_Abbr=Easton;Link=../history/team_year_2_2029.html;League=FL;G=20;H=6;OPSP=100;"
              "ERAP=;WAR=0.0;\n"
              "CLASS=;Year=2029;Team_Abbr=Total;Link=../history/league_1_index.html;League=FL;G=30;H=10;OPSP=0;ERAP=;"
              "WAR=0.0;\n"
              "CLASS=g;Year=2030;Team_Abbr=Millbrook;Link=../history/team_year_3_2030.html;League=IC;G=5;H=0;OPSP=100;"
              "ERAP=;WAR=0.0;\n"
              "CLASS=;Year=2030;Team_Abbr=Easton;Link=../history/team_year_2_2030.html;League=FL;G=30;H=9;OPSP=100;"
              "ERAP=;WAR=0.0;\n"
              "Total=Total FL;TtG=60;TtWAR=0.0;\n"
              "Total=Total IC;TtG=5;TtWAR=0.0;\n")
        << page;
    // The row names the league as Triple A while the total uses the abbreviation TAL.
    EXPECT_EQ(between(page, "Title=Career Minor", "<end>"),
              "Title=Career Minor League Batting Stats;\n"
              "CLASS=;Year=2030;Team_Abbr=Stonefield;Link=../history/team_year_4_2030.html;League=Triple A;G=7;H=0;"
              "OPSP=100;ERAP=;WAR=0.0;\n"
              "Total=Total TAL;TtG=7;TtWAR=;\n");
    EXPECT_EQ(page.find("Postseason"), std::string::npos) << "no postseason games, no table";

    // Split 21 marks the line as postseason. The page is built again for the same player, so this
    // one line accounts for the new table.
    add_batting(batter, 2030, 2, 1, 21).g = 3;
    const std::string with_playoffs = page_of(batter);
    EXPECT_EQ(between(with_playoffs, "Title=Career Postseason", "<end>"),
              "Title=Career Postseason Batting Stats;\n"
              "CLASS=;Year=2030;Team_Abbr=Easton;Link=../history/team_year_2_2030.html;League=FL;G=3;H=0;OPSP=0;"
              "ERAP=;WAR=0.0;\n"
              "Total=Total FL;TtG=3;TtWAR=;\n");
}

TEST_F(PlayerReportTablesTest, SeasonSplitsLeaveOutEmptyRowsAndShowNoGamesAsABlank)
{
    PLAYER &batter = add_player("Ada", "Stone", 6);
    add_batting(batter, YEAR, 1).g = 4;
    // At-bats without games: the row must stay, with a single space in the games cell.
    BASIC_BATTING_STATS &last_year = add_batting(batter, YEAR - 1, 1);
    last_year.pa = 5;
    last_year.ab = 5;
    // The opposite case, games without at-bats, also keeps its row.
    add_batting(batter, YEAR - 2, 1).g = 2;
    const std::string page = page_of(batter);
    // Career adds up the three seasons: 4 + 0 + 2 = 6 games and 0 + 5 + 0 = 5 at-bats.
    EXPECT_EQ(between(page, "Title=Fixture League", "<season end>"),
              "Title=Fixture League 2031 Batting Stats;Ov1G=4;\n<split header>\n"
              "CLASS=;Split=Versus Left;G=;AB=0;\nCLASS=g;Split=Versus Right;G=;AB=0;\n<split header>\n"
              "CLASS=;Split=Last Year;G= ;AB=5;\nCLASS=g;Split=2 Years Ago;G=2;AB=0;\nCLASS=;Split=Career;G=6;AB=5;\n")
        << page;
    EXPECT_EQ(page.find("International Cup 2031"), std::string::npos) << "no games there, no table";
}

TEST_F(PlayerReportTablesTest, FieldingTotalsCoverPositionsOneToTenOnly)
{
    PLAYER &catcher = add_player("Ada", "Stone", 2);
    // Two catcher lines to be summed, positions 0 and 14 outside the totalled range, and a left
    // field line inside it but without games.
    for (const auto &[position, games] : {std::pair{2, 10}, {2, 5}, {0, 3}, {14, 4}, {7, 0}}) {
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->year = YEAR;
        line->team_id = 1;
        line->league_id = 1;
        line->level_id = 1;
        line->position = static_cast<uint8_t>(position);
        line->g = static_cast<int16_t>(games);
        // Set on every line, so the blank PB cells prove that passed balls are shown for catchers
        // alone.
        line->pb = 1;
        catcher.fielding_lines.add(std::move(line));
    }
    const std::string page = page_of(catcher);
    // Just one total appears: 10 + 5 = 15 games and 1 + 1 = 2 passed balls at C. Left field has no
    // games and gets none. The row shading carries on from the detail rows into the total.
    EXPECT_EQ(between(page, "<fielding>", "</fielding>"),
              "<fielding>\n"
              "CLASS=;Year=2031;POS=C;G=10;PB=1;\nCLASS=g;Year=2031;POS=C;G=5;PB=1;\n"
              "CLASS=;Year=2031;POS=-;G=3;PB=;\nCLASS=g;Year=2031;POS=-;G=4;PB=;\nCLASS=;Year=2031;POS=LF;G=0;PB=;\n"
              "CLASS=g;POS=C;G=15;PB=2;\n")
        << page;
}

namespace {

class PlayerRatingBlocksTest : public PlayerPageFixture {
protected:
    PlayerRatingBlocksTest()
    {
        // These two tokens receive finished rating blocks, so the expected texts nest one block's
        // tokens inside the other's value.
        show_tokens("player_report_page_start.tpl", {"PLAYER_DATA2", "PLAYER_DATA3"}, "\n");
        report_templates::write_template_file("player_report_page_end.tpl", "");
        report_templates::write_template_file("player_report_data2_bar.tpl", "bar[%INDEX]");
        show_tokens("player_report_data2_batter.tpl",
                    {"OVERALL_TITLE", "POTENTIAL_TITLE", "BAR1a", "BAR1b", "BAR3a", "VALUE11", "VALUE1C1",
                     "VALUE14", "VALUE1C4", "VALUE61"});
        show_tokens("player_report_data3_batter.tpl", {"VALUE91", "VALUE9C1", "VALUE92", "SHORTSTOP"});
        show_tokens("player_report_data3_pitcher.tpl", {"VALUE11", "PITCHRATINGLINES"});
        // The bar after each row keeps the rows apart in one string, which lets the pitcher test
        // count them.
        show_tokens("player_report_data3_pitches_line.tpl", {"LINE", "PITCH", "CURRENT"}, "|");
    }
};

}   // namespace

TEST_F(PlayerRatingBlocksTest, BlocksFollowTheDisplayScales)
{
    // The first rating that shows as 7 of 20.
    uint8_t seven = 1;
    while (UTILITY_FUNCTIONS::get_rating_value(RATING_SCALE::ONE_TO_TWENTY, seven) < 7)
        ++seven;
    PLAYER &batter = add_player("Ada", "Stone", 6);
    batter.true_batting_ratings.overall.contact = seven;
    batter.true_batting_ratings.overall.power = 2000;   // 25 and more: beyond the top of the bar
    // Guards the premise: if 2000 mapped to 20 or less, the bar check below would pass without any
    // capping.
    ASSERT_GE(UTILITY_FUNCTIONS::get_rating_value(RATING_SCALE::ONE_TO_TWENTY, 2000), 25);
    batter.true_batting_ratings.talent.contact = 150;
    league.world->player_ratings_scale = 4;
    league.world->potential_ratings_scale = 5;
    std::string page = page_of(batter);
    // A value of 7 picks bar07, so the bar number is padded to two digits.
    EXPECT_NE(page.find("OVERALL_TITLE=Overall;POTENTIAL_TITLE=Pot.;BAR1a=bar07;"), std::string::npos) << page;
    EXPECT_NE(page.find("BAR3a=bar20;"), std::string::npos);
    EXPECT_NE(page.find("VALUE91=-;VALUE9C1=0;"), std::string::npos) << "a batter's empty fielding cell";

    // Only the potential scale: column 4 and the "b" bars alone.
    league.world->player_ratings_scale = 0;
    // Same player, different world setting: a scale of 0 blanks the current ratings and leaves the
    // potential ones.
    page = page_of(batter);
    EXPECT_NE(page.find("PLAYER_DATA2=OVERALL_TITLE=;POTENTIAL_TITLE=Pot.;BAR1a=;BAR1b=bar"), std::string::npos) << page;
    // The expected text comes from the player's displayed ratings, read after the page is built,
    // not from the true 150 set above.
    EXPECT_NE(page.find("VALUE11=;VALUE1C1=;VALUE14=" +
                        UTILITY_FUNCTIONS::get_rating_string(RATING_SCALE::TWENTY_TO_EIGHTY,
                                                             batter.batting_ratings.talent.contact) + ";"),
              std::string::npos);

    league.world->potential_ratings_scale = 0;
    page = page_of(batter);
    EXPECT_NE(page.find("PLAYER_DATA2=;PLAYER_DATA3=;"), std::string::npos) << "no block at all";
}

TEST_F(PlayerRatingBlocksTest, WithScoutingOnTheGridShowsTheAgencysView)
{
    PLAYER &batter = add_player("Ada", "Stone", 6);
    batter.true_batting_ratings.overall.contact = 150;
    batter.true_fielding_ratings.infield_range = 150;
    league.world->use_scouts = 1;
    league.scout_by_agency(batter.player_id);
    const std::string page = page_of(batter);
    // Without a report on the player the comparison below would prove nothing, so the test stops
    // here.
    ASSERT_NE(batter.batting_ratings.overall.contact, 0) << "the agency's report is on the player";
    const std::string seen = UTILITY_FUNCTIONS::get_rating_string(RATING_SCALE::ONE_TO_TWENTY,
                                                                 batter.batting_ratings.overall.contact);
    EXPECT_NE(page.find("VALUE11=" + seen + ";"), std::string::npos) << page;
    EXPECT_EQ(page.find("VALUE11=-;"), std::string::npos);
}

TEST_F(PlayerRatingBlocksTest, APitcherShowsAtLeastFivePitchRows)
{
    PLAYER &pitcher = add_player("Ben", "Reed", 1);
    pitcher.true_pitching_ratings.pitches[PITCH::SINKER] = 150;
    pitcher.true_pitching_ratings.pitches[PITCH::FASTBALL] = 150;
    const std::string page = page_of(pitcher);
    // Reads the displayed pitch ratings, not the true ones set above, and is called only after the
    // page is built.
    const auto shown = [&](PITCH pitch) {
        return UTILITY_FUNCTIONS::get_rating_string(RATING_SCALE::ONE_TO_TWENTY, pitcher.pitching_ratings.pitches[pitch]);
    };
    // Two rated pitches and three blank rows make five, with the shading alternating through the
    // blanks. Fastball comes before Sinker although both are rated 150. The doubled semicolon is
    // the end of the entity followed by the end of the token.
    EXPECT_NE(page.find("PITCHRATINGLINES=LINE=;PITCH=Fastball;CURRENT=" + shown(PITCH::FASTBALL) +
                        ";|LINE=g;PITCH=Sinker;CURRENT=" + shown(PITCH::SINKER) +
                        ";|LINE=;PITCH=&nbsp;;CURRENT=;|LINE=g;PITCH=&nbsp;;CURRENT=;|LINE=;PITCH=&nbsp;;CURRENT=;|;"),
              std::string::npos)
        << page;
}
