// top_player_pages_test.cpp - the top prospects, top players and top
// systems pages: ranks across the batters' and pitchers' tables, the "g"
// stripe running on into the pitchers, who is listed, the farm points and
// best five of each system, and the child leagues' standings.
#include "reports/league/top_player_pages.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "league_pages_fixture.h"
#include "model/leagues/league_prospects.h"
#include "model/teams/team.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/league/top_systems_page.h"

namespace {

// Writes the prospects, top players and systems pages of a league and checks ranks, stripes and
// who is listed. The constructor takes all players' prospect ranks and overall values away, so a
// page shows what the test itself hands out. For the two player pages, table() cuts out the
// batters' or pitchers' lines between fixed marker words and values() then reads one token from
// each line. Pages are files, so a test that changes a player must write the page again before it
// looks at it.
class TopPlayerPagesTest : public LeaguePagesFixture {
protected:
    TopPlayerPagesTest()
    {
        for (const char *page : {"league_top_100_prospects.tpl", "league_top_players.tpl"})
            report_templates::write_template_file(page, "BATTERS\n[%LINES_BATTERS]PITCHERS\n[%LINES_PITCHERS]END");
        for (const char *prefix : {"league_top_100_prospects", "league_top_players"}) {
            show_tokens((std::string(prefix) + "_batters_line.tpl").c_str(),
                        {"Rank", "Pos", "Team_Name", "Level", "CLASS"}, "\n");
            show_tokens((std::string(prefix) + "_pitchers_line.tpl").c_str(), {"Rank", "Role", "Team_Name", "CLASS"},
                        "\n");
        }
        league.world->top_prospect_list = 0;
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
            PLAYER &player = *league.get_player(id);
            player.prospect_rank = 0;
            player.values.overall_value = 0;
        }
    }

    // A young player of the team at that place of the annual list.
    PLAYER &ranked(int32_t id, int rank)
    {
        // The place alone is not enough for a prospect: service days count as well, so they are
        // set to zero, and the birth date makes him 20 in the season's year. The reference lets a
        // test spoil one of these conditions afterwards.
        PLAYER &player = *league.get_player(id);
        player.prospect_rank = static_cast<uint16_t>(rank);
        player.date_of_birth.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(league_fixture::SEASON_YEAR - 20),
                                      CALENDAR_DAY(5));
        player.mlb_service_days = 0;
        return player;
    }

    // The lines of one table, each "Rank=...;...".
    static std::vector<std::string> table(const std::string &page, bool pitchers)
    {
        // The batters end where the pitchers' marker starts, and the pitchers end at the closing
        // word. Within that range a line runs from its rank to the line break, which relies on the
        // rank being the first token of the line templates.
        const size_t start = page.find(pitchers ? "PITCHERS\n" : "BATTERS\n");
        const size_t end = page.find(pitchers ? "END" : "PITCHERS\n", start);
        std::vector<std::string> lines;
        std::string text = page.substr(start, end - start);
        for (size_t at = text.find("Rank="); at != std::string::npos; at = text.find("Rank=", at + 1))
            lines.push_back(text.substr(at, text.find('\n', at) - at));
        return lines;
    }
    static std::vector<std::string> values(const std::vector<std::string> &lines, const std::string &token)
    {
        // A line without the token adds a question mark, so the results keep the same positions as
        // the lines. For the token Pos, a line holding "Pos=SS;" gives "SS".
        std::vector<std::string> found;
        const std::regex value(token + "=([^;]*);");
        for (const std::string &line : lines) {
            std::smatch match;
            found.push_back(std::regex_search(line, match, value) ? match[1].str() : "?");
        }
        return found;
    }

    std::string prospects_page()
    {
        EXPECT_EQ(make_top_prospects_report(1), "league_1_top_prospects.html");
        return league_page("league_1_top_prospects.html");
    }
};

using STRINGS = std::vector<std::string>;

}   // namespace

TEST_F(TopPlayerPagesTest, ProspectRanksRunOverBothTablesAndTheStripeCarriesOnIntoThePitchers)
{
    // Players 1 and 10 are pitchers, 2, 3 and 4 batters.
    ranked(2, 1);
    ranked(1, 2);
    ranked(10, 3);
    ranked(3, 4);
    ranked(4, 5).date_of_birth = CALENDAR_DATE();   // no birth date: still a prospect
    // Player 5 gets a young birth date but keeps prospect rank 0, so what leaves him out is the
    // missing place and not his age.
    league.get_player(5)->date_of_birth.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2015), CALENDAR_DAY(5));
    std::string page = prospects_page();
    STRINGS batters = table(page, false), pitchers = table(page, true);
    EXPECT_EQ(values(batters, "Rank"), (STRINGS{"1", "4", "5"})) << page;
    EXPECT_EQ(values(pitchers, "Rank"), (STRINGS{"2", "3"}));
    EXPECT_EQ(values(batters, "CLASS"), (STRINGS{"g", "", "g"}));
    EXPECT_EQ(values(pitchers, "CLASS"), (STRINGS{"", "g"}));
    EXPECT_EQ(values(batters, "Team_Name"), (STRINGS{"Harbourton", "Harbourton", "Harbourton"}));
    EXPECT_EQ(values(batters, "Level"), (STRINGS{"ML", "ML", "ML"}));
    EXPECT_EQ(values(pitchers, "Role"), (STRINGS{"-", "-"}));

    // Past 44 days of service the second drops out and the others move up;
    // the player without a place on the annual list (5) never shows.
    league.get_player(1)->mlb_service_days = 45;
    page = prospects_page();
    EXPECT_EQ(values(table(page, false), "Rank"), (STRINGS{"1", "3", "4"})) << page;
    EXPECT_EQ(values(table(page, true), "Rank"), (STRINGS{"2"}));
    EXPECT_EQ(values(table(page, true), "CLASS"), (STRINGS{""}));

    // An empty list: both tables empty.
    for (int32_t id : {2, 10, 3, 4})
        league.get_player(id)->prospect_rank = 0;
    // Player 1 still holds his place on the annual list, but his 45 days of service keep him out,
    // so nobody is left to show.
    page = prospects_page();
    EXPECT_TRUE(table(page, false).empty() && table(page, true).empty()) << page;
    // An unknown league still gets a file name back, though no file is written; the returned name
    // is no proof of a page.
    EXPECT_EQ(make_top_prospects_report(7), "league_7_top_prospects.html");
    EXPECT_FALSE(has_league_page("league_7_top_prospects.html"));
}

TEST_F(TopPlayerPagesTest, TopPlayersListTwentyOfEachKindAndAFreeAgentOfTheLeagueWithoutHisTeam)
{
    std::vector<PLAYER *> batters;
    // The value grows with the id, so no two of these players tie and the order is fixed.
    for (int32_t id = 1; id <= league_fixture::TEAM_COUNT * league_fixture::PLAYERS_PER_TEAM; ++id) {
        PLAYER &player = *league.get_player(id);
        player.values.overall_value = static_cast<int16_t>(100 + id);
        if (player.position != 1)
            batters.push_back(&player);
    }
    // The best of all: a free agent whose last league this was.
    PLAYER &free_agent = *league.get_player(league_fixture::PLAYER_COUNT);
    // A free agent counts for the league through his last league, which is why the other one
    // below, with 998 points but no such link, must stay out.
    free_agent.last_league_id = 1;
    free_agent.position = 6;
    free_agent.values.overall_value = 999;
    // A free agent of another league is not listed.
    league.get_player(league_fixture::PLAYER_COUNT - 1)->values.overall_value = 998;
    league.get_player(league_fixture::PLAYER_COUNT - 1)->position = 6;

    // The free agent takes one line himself, so one batter fewer than wanted keeps a team: in the
    // pass for 20, indexes 0 to 18 stay, which makes 19 batters and him. The smaller count comes
    // second, so that pass only has to remove players.
    for (const size_t listed : {size_t{20}, size_t{19}}) {
        SCOPED_TRACE(listed);
        // Batters beyond the wanted count play for no team of the league.
        for (size_t i = 0; i < batters.size(); ++i)
            batters[i]->team_id = i + 1 < listed ? batters[i]->organization_id : 0;
        EXPECT_EQ(make_top_players_page(1), "league_1_top_players_page.html");
        const std::string page = league_page("league_1_top_players_page.html");
        const STRINGS lines = table(page, false);
        ASSERT_EQ(lines.size(), listed) << page;
        EXPECT_EQ(values(lines, "Team_Name")[0], "");
        EXPECT_EQ(values(lines, "Pos")[0], "SS");
        EXPECT_EQ(values(lines, "Rank").back(), std::to_string(listed));
        EXPECT_EQ(values(table(page, true), "CLASS")[0], listed == 20 ? "g" : "");
        // Writing the page leaves the value it ranked by in the player's work score.
        EXPECT_EQ(free_agent.work_score, 999);
    }
}

TEST_F(TopPlayerPagesTest, SystemsRankByFarmPointsWithTheirBestFiveProspects)
{
    // Places count from 0 here, so the sum covers the 1st and 2nd prospect. It comes to 122, the
    // points expected for Easton below.
    EXPECT_EQ(farm_points(0) + farm_points(1), 2 * (40 + 21));
    EXPECT_EQ(farm_points(50), 11);
    EXPECT_EQ(farm_points(99), 1);

    report_templates::write_template_file("league_top_minor_league_systems.tpl",
                                          "SYSTEMS\n[%SYSTEMS]STANDINGS\n[%STANDINGS]END");
    show_tokens("league_top_minor_league_systems_line.tpl", {"Rank", "Team_Name", "Points", "Top5Prospects", "CLASS"},
                "\n");
    report_templates::write_template_file("league_top_minor_league_systems_item.tpl", "[%Pos]#[%Player_ID] [%Text]");
    report_templates::write_template_file("league_top_minor_league_systems_standings_header.tpl", "<[%TITLE]>\n");
    show_tokens("league_top_minor_league_systems_standings_line.tpl", {"Rank", "Team_Name", "W", "L", "GB"}, "\n");
    report_templates::write_template_file("league_top_minor_league_systems_standings_footer.tpl", "</>\n");

    // Easton (team 2) holds the first two, Millbrook (3) seven from 3rd
    // to 9th, Harbourton (1) the 10th; Stonefield (4) none.
    ranked(14, 1);
    ranked(15, 2);
    // Players 27 to 33 take the places 3 to 9, two more than the page lists for a system.
    for (int32_t i = 0; i < 7; ++i)
        ranked(27 + i, 3 + i);
    ranked(1, 10);
    EXPECT_EQ(make_top_minor_league_systems_report(1), "league_1_top_minor_league_systems.html");
    std::string page = league_page("league_1_top_minor_league_systems.html");
    int32_t millbrook = 0;
    // The 3rd to 9th prospects are places 2 to 8 in farm_points(). All seven count towards the
    // points although only the first five are named.
    for (int32_t place = 2; place < 9; ++place)
        millbrook += farm_points(place);
    // Millbrook's seven prospects outweigh Easton's two, even though those are the best two of the
    // list: the systems rank by total points, not by their top name.
    const std::string expected_lines =
        "Rank=1st;Team_Name=Millbrook Otters;Points=" + std::to_string(millbrook)
        + ";Top5Prospects=#27 (3rd), #28 (4th), #29 (5th), #30 (6th), #31 (7th);CLASS=g;\n"
          "Rank=2nd;Team_Name=Easton Pilots;Points=122;Top5Prospects=#14 (1st), #15 (2nd);CLASS=;\n"
          "Rank=3rd;Team_Name=Harbourton Gulls;Points=";
    EXPECT_NE(page.find(expected_lines + std::to_string(farm_points(9)) + ";"), std::string::npos) << page;
    EXPECT_NE(page.find("Rank=4th;Team_Name=Stonefield Rams;Points=0;Top5Prospects=;CLASS=;"), std::string::npos);
    EXPECT_NE(page.find("STANDINGS\nEND"), std::string::npos) << "no child league, no standings";

    // A child league gets its block, its teams in standings order.
    auto child = std::make_unique<LEAGUE>();
    child->league_id = 2;
    child->world = league.world.get();
    child->name.set("Farm League");
    child->parent_league_id = 1;
    child->league_level = 2;
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    sub_league->divisions.add(std::make_unique<DIVISION>());
    child->sub_leagues.add(std::move(sub_league));
    // The league object stays where it is when its owning pointer is moved, so this reference
    // remains valid after the world has taken it over.
    LEAGUE &farm = *child;
    league.world->leagues.add(std::move(child));
    // The weaker team is added first, so the order expected below has to come from the records and
    // not from the division's list.
    for (const char *name : {"Lowtown", "Hightown"}) {
        auto team = std::make_unique<TEAM>(name, "LOW", "Nine");
        team->league_id = 2;
        team->level = 2;
        team->w = name[0] == 'H' ? 30 : 20;
        team->l = 25;
        // Ownership passes to the league on the next line; the plain pointer is kept to read the
        // team's id once it has been added.
        TEAM *added = team.get();
        league.add_team(std::move(team));
        farm.get_division(0, 0)->add_team_id(added->team_id);
    }
    make_top_minor_league_systems_report(1);
    page = league_page("league_1_top_minor_league_systems.html");
    EXPECT_NE(page.find("STANDINGS\n<Farm League Standings>\nRank=1;Team_Name=Hightown;W=30;L=25;GB=-;\n"
                        "Rank=2;Team_Name=Lowtown;W=20;L=25;GB=10;\n</>\nEND"),
              std::string::npos)
        << page;

    // A run that leaves the farm league's team pages out links only the
    // teams whose pages it writes; every name stays.
    for (const char *name : {"league_top_minor_league_systems_line.tpl",
                             "league_top_minor_league_systems_standings_line.tpl"})
        report_templates::write_template_file(name, "<a href=\"../teams/team_[%Team_ID].html\">[%Team_Name]</a>\n");
    // The line templates were just rewritten on disk; without emptying the cache the page could
    // still be made from the copies loaded earlier.
    clear_templates();
    // The report keeps a pointer to this list, so the list must live until the setting is cleared
    // with a null pointer. That is done right after the page is written, before any check.
    const std::vector<int32_t> team_leagues{1};
    set_report_team_leagues(&team_leagues);
    make_top_minor_league_systems_report(1);
    set_report_team_leagues(nullptr);
    page = league_page("league_1_top_minor_league_systems.html");
    EXPECT_NE(page.find("<a href=\"../teams/team_3.html\">Millbrook Otters</a>"), std::string::npos) << page;
    // The template puts a link around every name, so the bare names show that the writer removed
    // the link for the child league's teams and kept its text.
    EXPECT_NE(page.find("\nHightown\nLowtown\n"), std::string::npos) << page;
    EXPECT_EQ(page.find("Hightown</a>"), std::string::npos) << page;
}
