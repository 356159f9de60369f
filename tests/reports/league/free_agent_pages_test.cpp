// free_agent_pages_test.cpp - the free agents' and upcoming free agents'
// pages (who is listed, the minor league mark, the name order, the titles),
// the draft pool's blocks of a thousand and who is in the pool, the trading
// block, the waiver wire and the available coaches.
#include "reports/league/free_agent_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <regex>
#include <string>
#include <vector>

#include "league_pages_fixture.h"
#include "model/leagues/association.h"
#include "model/leagues/league_structure.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "reports/league/player_market_pages.h"

namespace {

using STRINGS = std::vector<std::string>;

// Every value of the token shown as "NAME=value;", in page order.
STRINGS values(const std::string &text, const std::string &token)
{
    // The token must stand at the start of the text or after a ";" or a newline, so "Pos" is not
    // found inside a longer name. A match uses up its closing ";", so two neighbouring hits of one
    // token need another separator between them; the "\n" that ends each line template provides
    // it. The token is put into the expression as it is, so special characters in it would count
    // as regex syntax.
    STRINGS found;
    const std::regex shown("(^|[;\\n])" + token + "=([^;]*);");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), shown); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[2].str());
    return found;
}

// Gives the tests token-printing templates for the free agents' pages and small builders on top of
// the fixture's league; the draft pool, trading block, waiver and coach tests set up their own
// templates first.
class FreeAgentPagesTest : public LeaguePagesFixture {
protected:
    FreeAgentPagesTest()
    {
        report_templates::write_template_file("league_free_agents_report_page.tpl",
                                              "TITLE=[%TITLE];\n[%CONTENT]END");
        // All four list types get the same header tokens, since the minor league note and the file
        // name belong to the page and not to the type.
        for (const char *type : {"batters", "pitchers", "fielding_ratings", "fielding_position_ratings"})
            show_tokens(("league_free_agents_report_" + std::string(type) + "_header.tpl").c_str(),
                        {"MinorLeagueFAInfo", "FILE_NAME"}, "\n");
        show_tokens("league_free_agents_report_batters_line.tpl",
                    {"LINE", "PLAYER_URL", "PLAYER_NAME", "Team", "Pos", "Contact vsL"}, "\n");
        show_tokens("league_free_agents_report_pitchers_line.tpl",
                    {"LINE", "PLAYER_URL", "PLAYER_NAME", "Team", "Role", "Velocity"}, "\n");
        show_tokens("league_free_agents_report_fielding_ratings_line.tpl", {"PLAYER_URL", "PLAYER_NAME", "Pos"}, "\n");
        show_tokens("league_free_agents_report_fielding_position_ratings_line.tpl",
                    {"PLAYER_URL", "PLAYER_NAME", "P", "SS"}, "\n");
        // Prints the team as id and name, for example "1 HAR", so a filled Team column is easy to
        // tell from a free agent's empty one.
        report_templates::write_template_file("league_free_agents_report_team_link.tpl", "[%TEAM_ID] [%TEAM]");
    }

    // The id must belong to an existing player, as the pointer is used unchecked.
    void name(int32_t id, const char *first, const char *last)
    {
        PLAYER &player = *league.get_player(id);
        player.set_first_name(&league, first);
        player.set_last_name(&league, last);
    }

    // The ids of the page's players, from their page names.
    STRINGS listed(const std::string &page) const
    {
        // "player_" takes 7 characters and ".html" 5, together the 12 taken off. "player_53.html"
        // has 14, which leaves the 2 characters "53".
        STRINGS ids;
        for (const std::string &url : values(page, "PLAYER_URL"))
            ids.push_back(url.substr(7, url.size() - 12));
        return ids;
    }

    std::string page_of(int32_t kind, int16_t type)
    {
        // The report function returns a name even when it writes no file, so the file is looked
        // for first. The "no page" text then turns up in the failing check instead of a failed
        // read.
        const std::string name = make_league_free_agents_report(1, kind, type);
        return has_league_page(name) ? league_page(name) : "no page " + name;
    }

    // A league 2 of its own team 5 ("Outer City").
    TEAM &add_second_league()
    {
        // The league needs a sub-league with a division before get_division(0, 0) can be used
        // below. References are taken before each move; they stay valid because only the owning
        // pointer moves, not the object.
        auto other = std::make_unique<LEAGUE>();
        other->league_id = 2;
        other->world = league.world.get();
        other->name.set("Outer League");
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->divisions.add(std::make_unique<DIVISION>());
        other->sub_leagues.add(std::move(sub_league));
        LEAGUE &added = *other;
        league.world->leagues.add(std::move(other));
        auto team = std::make_unique<TEAM>("Outer City", "OUT", "Owls");
        team->league_id = 2;
        TEAM &outer = *team;
        // The team gets its id here, so the division can only be told of it afterwards.
        league.add_team(std::move(team));
        added.get_division(0, 0)->add_team_id(outer.team_id);
        return outer;
    }
};

}   // namespace

TEST_F(FreeAgentPagesTest, FreeAgentsAreListedInNameOrderWithoutTeamAndTypeMinusOneIsTheBattersPage)
{
    // Free agents are players 53 to 60; 55 is the pitcher.
    name(53, "Ben", "Quill");
    name(54, "Al", "Quill");
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" and
    // "e" are hex digits.
    name(56, "Zed", "\xC9" "bert");   // an accented capital E (the game's Latin-1) sorts as E
    name(57, "Amy", "Egan");
    name(58, "Bo", "Eaton");
    name(59, "Cy", "Vance");
    name(60, "Cy", "Vance");   // equal names: the higher id first
    const std::string batters = page_of(FREE_AGENTS_LIST, -1);
    EXPECT_EQ(make_league_free_agents_report(1, FREE_AGENTS_LIST, -1), "league_1_free_agents_report_0.html");
    // Eaton, the accented Ebert and Egan come first, then the two Quills by first name, then the
    // two Vances. Player 55 is left to the pitchers' page.
    EXPECT_EQ(listed(batters), (STRINGS{"58", "56", "57", "54", "53", "60", "59"})) << batters;
    // LINE is no running number but switches between 1 and 2, starting at 1 with the first row.
    EXPECT_EQ(values(batters, "LINE"), (STRINGS{"1", "2", "1", "2", "1", "2", "1"}));
    // Seven empty values: each row still prints the token, but a free agent has no team to link.
    EXPECT_EQ(values(batters, "Team"), STRINGS(7, ""));
    EXPECT_EQ(values(batters, "TITLE"), STRINGS{"League Free Agents Report - Scouted by: KSA"});
    EXPECT_EQ(values(batters, "FILE_NAME"), STRINGS{"free_agents_report"});
    EXPECT_EQ(batters, page_of(FREE_AGENTS_LIST, FREE_AGENTS_BATTERS));

    const std::string pitchers = page_of(FREE_AGENTS_LIST, FREE_AGENTS_PITCHERS);
    EXPECT_EQ(listed(pitchers), STRINGS{"55"}) << pitchers;
    EXPECT_EQ(values(pitchers, "Team"), STRINGS{""});
    EXPECT_EQ(listed(page_of(FREE_AGENTS_LIST, FREE_AGENTS_FIELDING_BY_POSITION)).size(), 7u);

    // An unknown league: the name, no file.
    EXPECT_EQ(make_league_free_agents_report(7, FREE_AGENTS_LIST, 0), "league_7_free_agents_report_0.html");
    EXPECT_FALSE(has_league_page("league_7_free_agents_report_0.html"));
}

TEST_F(FreeAgentPagesTest, UpcomingFreeAgentsByContractAndByTheMinorLeagueRule)
{
    LEAGUE &fixture = fixture_league();
    // With a minimum of 6, player 2 has years enough even if his one major league year is taken
    // off: 7 - 1 = 6.
    fixture.rules_minor_league_fa_minimum_years = 6;
    // Player 2: seven professional years, one in the majors, none on the
    // secondary roster, on a minor league contract.
    PLAYER &minor = *league.get_player(2);
    minor.pro_service_years = 7;
    minor.mlb_service_years = 1;
    minor.secondary_service_years = 0;
    minor.contract.is_major = 0;
    // Player 3 in the last year of his contract with free agent's service;
    // player 4 the same, and long in the minors too, but extended.
    for (int32_t id : {3, 4}) {
        PLAYER &player = *league.get_player(id);
        // The current year counts from 0, so 2 is the last of 3 years.
        player.contract.years = 3;
        player.contract.current_year = 2;
        player.mlb_service_years = 6;
    }
    PLAYER &extended = *league.get_player(4);
    extended.pro_service_years = 9;
    extended.contract.is_major = 0;
    // Player 4 would qualify by his expiring contract and by his nine years in the minors; the
    // extension has to keep him out on both counts.
    extended.contract_extension.years = 2;

    std::string page = page_of(UPCOMING_FREE_AGENTS_LIST, FREE_AGENTS_BATTERS);
    EXPECT_EQ(make_league_free_agents_report(1, UPCOMING_FREE_AGENTS_LIST, 2),
              "league_1_upcoming_free_agents_report_2.html");
    // Sorted as text because this test asks who is listed, not in which order.
    STRINGS ids = listed(page);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (STRINGS{"2", "3"})) << page;
    STRINGS names = values(page, "PLAYER_NAME");
    const std::string minor_name = minor.get_full_name(false).c_str();
    // The mark is part of the printed name, so the search is for the full name with " *" behind
    // it.
    EXPECT_EQ(std::count(names.begin(), names.end(), minor_name + " *"), 1) << page;
    EXPECT_EQ(values(page, "Team"), STRINGS(2, "1 HAR"));
    // The title shortens to "FA" while the minor league rule is on; further down, with the rule
    // off, it is spelled out.
    EXPECT_EQ(values(page, "TITLE"), STRINGS{"League Upcoming FA Report - Scouted by: KSA"});
    EXPECT_EQ(values(page, "MinorLeagueFAInfo"), STRINGS{"(* = Minor League FA)"});
    EXPECT_EQ(values(page, "FILE_NAME"), STRINGS{"upcoming_free_agents_report"});
    // The fielding pages show him without the mark.
    page = page_of(UPCOMING_FREE_AGENTS_LIST, FREE_AGENTS_FIELDING);
    names = values(page, "PLAYER_NAME");
    // An exact match on the bare name, so a leftover " *" would make the count 0.
    EXPECT_EQ(std::count(names.begin(), names.end(), minor_name), 1) << page;

    // Without minor league free agency only the contract's last year counts.
    fixture.rules_minor_league_fa_minimum_years = 0;
    page = page_of(UPCOMING_FREE_AGENTS_LIST, FREE_AGENTS_BATTERS);
    // Player 2 had only the minor league rule to bring him in and drops out; player 3 stays
    // through his contract.
    EXPECT_EQ(listed(page), STRINGS{"3"}) << page;
    EXPECT_EQ(values(page, "TITLE"), STRINGS{"League Upcoming Free Agents Report - Scouted by: KSA"});
    EXPECT_EQ(values(page, "MinorLeagueFAInfo"), STRINGS{""});
}

TEST_F(FreeAgentPagesTest, TheDraftPoolComesInBlocksOfAThousandWithAMenuOfThem)
{
    // The words MENU and TABLE frame the menu's place, so an absent menu shows up as the two words
    // on neighbouring lines.
    report_templates::write_template_file("league_rookie_draft_pool_report_page.tpl",
                                          "TITLE=[%TITLE];\nMENU\n[%SUBMENU]TABLE\n[%CONTENT]END");
    show_tokens("league_rookie_draft_pool_report_data_menu.tpl", {"TYPE", "FROM", "TO", "PARAM"}, "\n");
    show_tokens("league_rookie_draft_pool_report_batters_line.tpl", {"LINE", "PLAYER_URL", "Pos"}, "\n");
    // New players take the ids after the existing ones, which makes the last of the 2345 first_id
    // + 2344.
    const int32_t first_id = league.players_by_id.count() + 1;
    for (int i = 0; i < 2345; ++i) {
        auto player = std::make_unique<PLAYER>();
        player->position = 6;
        player->draft_eligible = 1;
        league.add_player(std::move(player));
    }
    const std::string base = "league_1_rookie_draft_pool_batter_report";
    // The 2345 batters make two full blocks and a rest of 345. The first block's file has no
    // suffix; the others carry their start, as in "_1000".
    for (const auto &[start, name, lines] :
         {std::tuple{0, base + ".html", 1000u}, {1000, base + "_1000.html", 1000u}, {2000, base + "_2000.html", 345u}}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(make_rookie_draft_pool_report(DRAFT_POOL_BATTERS, 1, start), name);
        const std::string page = league_page(name);
        EXPECT_EQ(values(page, "PLAYER_URL").size(), lines);
        // The menu is the same on each of the three pages and covers the whole pool. FROM counts
        // from 1 while the start counts from 0, and the last TO is the pool's size, 2345, not
        // 3000.
        EXPECT_EQ(values(page, "FROM"), (STRINGS{"1", "1001", "2001"}));
        EXPECT_EQ(values(page, "TO"), (STRINGS{"1000", "2000", "2345"}));
        EXPECT_EQ(values(page, "PARAM"), (STRINGS{"", "_1000", "_2000"}));
        EXPECT_EQ(values(page, "TYPE"), STRINGS(3, "batter"));
    }
    EXPECT_EQ(values(league_page(base + ".html"), "TITLE"),
              STRINGS{"League Rookie Draft Pool Batter Report - Scouted by: KSA"});
    // Starts count from 0, so 2345 is one past the last player: no name comes back and no file is
    // written.
    EXPECT_EQ(make_rookie_draft_pool_report(DRAFT_POOL_BATTERS, 1, 2345), "");
    EXPECT_FALSE(has_league_page(base + "_2345.html"));
    // Equal names: the higher id first.
    EXPECT_EQ(values(league_page(base + ".html"), "PLAYER_URL")[0], "player_" + std::to_string(first_id + 2344) + ".html");

    // Exactly a thousand: one page, no menu; a start below 0 is the first page.
    for (int i = 0; i < 1345; ++i)
        league.get_player(first_id + i)->hidden = 1;
    // Hiding 1345 of the 2345 leaves exactly 1000. The start of -5 gives the name without a
    // suffix, the same as 0.
    ASSERT_EQ(make_rookie_draft_pool_report(DRAFT_POOL_BATTERS, 1, -5), base + ".html");
    const std::string page = league_page(base + ".html");
    EXPECT_EQ(values(page, "PLAYER_URL").size(), 1000u);
    EXPECT_NE(page.find("MENU\nTABLE"), std::string::npos) << page.substr(0, 200);
    // Start 1000 was a full page before; with the smaller pool it lies past the end.
    EXPECT_EQ(make_rookie_draft_pool_report(DRAFT_POOL_BATTERS, 1, 1000), "");

    // No pitcher in the pool: no name, no page; an unknown league likewise.
    EXPECT_EQ(make_rookie_draft_pool_report(DRAFT_POOL_PITCHERS, 1, 0), "");
    EXPECT_FALSE(has_league_page("league_1_rookie_draft_pool_pitcher_report.html"));
    // Here an unknown league gives an empty string, whereas the free agents' report still returns
    // a name for one.
    EXPECT_EQ(make_rookie_draft_pool_report(DRAFT_POOL_BATTERS, 9, 0), "");
}

TEST_F(FreeAgentPagesTest, AFeedingLeaguesPlayerJoinsThePoolOnceOlderThanItsDraftAge)
{
    show_tokens("league_rookie_draft_pool_report_pitchers_line.tpl", {"PLAYER_URL", "Role"}, "\n");
    TEAM &college_team = add_second_league();
    LEAGUE &college = *league.get_league(2);
    // Makes league 2 feed league 1, which is what opens league 1's pool to its players.
    college.fed_league_id = 1;
    college.age_maximum = 21;
    LEAGUE &fixture = fixture_league();
    fixture.draft_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(5));
    // Every birthday is June 5, the day of the draft, so the age on draft day is exactly 2031
    // minus the birth year. The id is read only after the player is added, since adding assigns
    // it.
    auto pitcher = [&](int born_year, int32_t league_id, uint8_t eligible, int32_t draft_league) {
        auto player = std::make_unique<PLAYER>();
        player->position = 1;
        player->role = 13;
        player->date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(born_year), CALENDAR_DAY(5));
        player->league_id = league_id;
        player->team_id = league_id == 2 ? college_team.team_id : 0;
        player->draft_eligible = eligible;
        player->draft_league_id = draft_league;
        PLAYER &added = *player;
        league.add_player(std::move(player));
        return "player_" + std::to_string(added.player_id) + ".html";
    };
    // At 21 he has only reached the feeding league's maximum age of 21; it takes one year more to
    // join the pool.
    pitcher(2010, 2, 0, 0);                             // 21 on draft day: out
    const std::string older = pitcher(2009, 2, 0, 0);   // 22: in
    // The eligible flag alone is not enough: his draft league is 5, so league 1 must pass him
    // over.
    pitcher(2000, 0, 1, 5);                             // eligible for another league's draft only
    const std::string ours = pitcher(2008, 0, 1, 1);    // eligible for ours
    ASSERT_EQ(make_rookie_draft_pool_report(DRAFT_POOL_PITCHERS, 1, 0), "league_1_rookie_draft_pool_pitcher_report.html");
    const std::string page = league_page("league_1_rookie_draft_pool_pitcher_report.html");
    STRINGS urls = values(page, "PLAYER_URL");
    std::sort(urls.begin(), urls.end());
    // Both lists are sorted as text before they are compared, so the page's own order does not
    // matter here.
    STRINGS expected{older, ours};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(urls, expected) << page;
    EXPECT_EQ(values(page, "Role"), STRINGS(2, "CL"));
}

TEST_F(FreeAgentPagesTest, TheTradingBlockListsTheLeaguesOrganisationsHighestTeamFirst)
{
    report_templates::write_template_file("league_trading_block.tpl", "B\n[%LINES_BATTERS]P\n[%LINES_PITCHERS]END");
    show_tokens("league_trading_block_batters_line.tpl", {"Rank", "Player_ID", "Team_ID", "Level", "CLASS"}, "\n");
    show_tokens("league_trading_block_pitchers_line.tpl", {"Rank", "Player_ID", "Team_ID", "Role", "CLASS"}, "\n");
    // With nobody on the block the page is still written, just without rows.
    EXPECT_EQ(make_trading_block_page(1), "league_1_trading_block.html");
    EXPECT_EQ(league_page("league_1_trading_block.html").find("Rank="), std::string::npos);

    // A team 7 of the league; players 30 (a batter) and 28 (a pitcher) of
    // team 3, 2 of team 1 and 5 of team 7 on the block; one of another
    // league's organisation too.
    add_second_league();
    // Exists only to use up id 6, so that the next team becomes 7. It belongs to league 2 and has
    // nobody on the block.
    auto sixth = std::make_unique<TEAM>("Sixth", "SIX", "Sixes");
    sixth->league_id = 2;
    league.add_team(std::move(sixth));
    auto seventh = std::make_unique<TEAM>("Seventh", "SEV", "Sevens");
    seventh->league_id = 1;
    TEAM &team_7 = *seventh;
    league.add_team(std::move(seventh));
    ASSERT_EQ(team_7.team_id, 7);
    league.get_player(5)->organization_id = 7;
    for (int32_t id : {30, 2, 28, 5, 45})
        league.get_player(id)->trade_status = 2;
    // His trade status is set like the others', so only his organisation keeps him off league 1's
    // page.
    league.get_player(45)->organization_id = 5;   // league 2's team
    const std::string page = league_page(make_trading_block_page(1));
    // The batters' table comes first on the page, so the first three values are batters and the
    // last is the pitcher.
    EXPECT_EQ(values(page, "Team_ID"), (STRINGS{"7", "3", "1", "3"})) << page;
    EXPECT_EQ(values(page, "Player_ID"), (STRINGS{"5", "30", "2", "28"}));
    // The rank runs through both tables: team 7's batter is 1, team 3's pitcher 28 is 2, its
    // batter 30 is 3 and team 1's batter is 4. Read table by table, that gives 1, 3, 4 and then 2.
    EXPECT_EQ(values(page, "Rank"), (STRINGS{"1", "3", "4", "2"}));
    EXPECT_EQ(values(page, "Role"), STRINGS{"P"});
    EXPECT_EQ(values(page, "Level"), STRINGS(3, "ML"));
    // The class does not follow the rank: ranks 1 and 4 have "g", ranks 2 and 3 have none. In page
    // order it alternates.
    EXPECT_EQ(values(page, "CLASS"), (STRINGS{"g", "", "g", ""}));
}

TEST_F(FreeAgentPagesTest, TheWaiverWireListsDaysLeftAndClaimsAcrossTheAssociation)
{
    report_templates::write_template_file("league_waiver_wire_block.tpl", "B\n[%LINES_BATTERS]P\n[%LINES_PITCHERS]END");
    show_tokens("league_waiver_wire_block_batters_line.tpl",
                {"Rank", "Player_ID", "DaysLeft", "TeamClaimed_ID", "TeamClaimed_Name", "AVG"}, "\n");
    show_tokens("league_waiver_wire_block_pitchers_line.tpl", {"Rank", "Player_ID", "Role", "DaysLeft"}, "\n");
    TEAM &outer = add_second_league();
    // Moving a player takes several steps: his team and organisation, the new team's roster, and
    // slot 0 in both of team 4's lists.
    league.get_player(40)->team_id = outer.team_id;   // a batter of league 2's team
    league.get_player(40)->organization_id = outer.team_id;
    outer.roster.set(0, 40);
    league.get_team(4)->roster.set(0, 0);
    league.get_team(4)->active_roster[0] = 0;
    auto association = std::make_unique<ASSOCIATION>();
    association->association_id = 1;
    association->world = league.world.get();
    // League 2 comes onto the page through this member list. Only league 1 gets its association_id
    // set, as the page is asked for league 1.
    association->member_leagues = {1, 2};
    league.world->associations.add(std::move(association));
    fixture_league().association_id = 1;
    // Each entry is player, days left and claiming team. Player 4 is on waivers with 0 days left
    // and must not be listed.
    for (const auto &[id, days, claimed] : {std::tuple{2, 3, 0}, {3, 2, 2}, {4, 0, 0}, {10, 1, 0}, {40, 5, 0}}) {
        PLAYER &player = *league.get_player(id);
        player.is_on_waivers = 1;
        player.days_on_waivers_left = static_cast<uint8_t>(days);
        player.claimed_team_id = claimed;
        player.set_last_name(&league, ("Wire" + std::to_string(id)).c_str());
    }
    fixture_league().rules_waiver_period_length = 3;
    const std::string page = league_page(make_waiver_wire_page(1));
    // The names sort as text: Wire10, Wire2, Wire3, Wire40. Player 10 is the pitcher, so he is
    // first in rank but last on the page. The assertion stops the test here if rows are missing,
    // since single rows are indexed below.
    ASSERT_EQ(values(page, "Player_ID"), (STRINGS{"2", "3", "40", "10"})) << page;
    // Player 40 shows 5 days although the waiver period is 3, so the stored number is printed
    // without a cap.
    EXPECT_EQ(values(page, "DaysLeft"), (STRINGS{"3", "2", "5", "1"}));
    EXPECT_EQ(values(page, "TeamClaimed_ID"), (STRINGS{"", "2", ""}));
    EXPECT_EQ(values(page, "TeamClaimed_Name")[0], "");
    EXPECT_NE(values(page, "TeamClaimed_Name")[1], "");
    EXPECT_EQ(values(page, "Rank"), (STRINGS{"2", "3", "4", "1"}));   // Wire10 first
    EXPECT_EQ(values(page, "Role"), STRINGS{"P"});
    EXPECT_EQ(values(page, "AVG"), STRINGS(3, ""));   // no season totals

    // With a waiver period of 0 the lists stay empty, even though the players are still flagged as
    // on waivers.
    fixture_league().rules_waiver_period_length = 0;
    EXPECT_EQ(league_page(make_waiver_wire_page(1)), "B\nP\nEND");
}

TEST_F(FreeAgentPagesTest, AvailableCoachesAreTheWorldsFreeCoachesInNameOrder)
{
    report_templates::write_template_file("league_available_coaches_page.tpl", "[%LINES]END");
    show_tokens("league_available_coaches_line.tpl", {"Coach_ID", "Pos", "Experience", "CLASS"}, "\n");
    add_second_league();
    // Coaches 7 (Kit) and 8 (Lou) are free; 6 (Jon) is retired but still
    // flagged free; 5 (Ivo) is free again.
    league.get_coach(6)->free_agent = 1;
    league.get_coach(6)->retired = 1;
    league.get_coach(5)->free_agent = 1;
    // The three positions cover a named staff job (4), none at all (0, printed as "-") and the
    // owner (9).
    league.get_coach(5)->position = 4;
    league.get_coach(7)->position = 0;
    league.get_coach(8)->position = 9;
    league.get_coach(8)->experience = 12;
    const std::string page = league_page(make_available_coaches_page(1));
    // Coach 6 is missing although he is flagged free: being retired outweighs the flag.
    EXPECT_EQ(values(page, "Coach_ID"), (STRINGS{"5", "7", "8"})) << page;
    EXPECT_EQ(values(page, "Pos"), (STRINGS{"Pitching Coach", "-", "Owner"}));
    EXPECT_EQ(values(page, "Experience")[2], "12");
    EXPECT_EQ(values(page, "CLASS"), (STRINGS{"g", "", "g"}));
    // The list is drawn from the whole world, so asking for league 2 must give the very same text.
    EXPECT_EQ(league_page(make_available_coaches_page(2)), page);
}
