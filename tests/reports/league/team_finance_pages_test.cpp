// team_finance_pages_test.cpp - the team financial report (sign colours,
// the balances, the highest-paid players, attendance per game, a farm
// team's name, a team without league) and the player salary table (the
// amount texts, estimates by service time, the total line, the first
// column's year).
#include "reports/teams/team_finance_pages.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/links/league_passes.h"
#include "reports/engine/templates_engine.h"
#include "team_stats_page_fixture.h"

namespace {

// Writes a team's financial report and its salary table from small marker templates and compares
// the figures in them. The fixture empties two rosters and installs a link whose remaining budget
// is the number held here; a test then sets finances, contracts or league rules and has the page
// written. finances() turns the report into a map from token to text, while the salary page is
// compared as a whole. The link is taken out again when a test ends, so the next one starts
// without it.
int32_t scripted_budget = 0;

// The one list both writes the template and reads the values back, so a token added here is at
// once available in finances().
const char *const FINANCE_TOKENS[] = {
    "TEAM_NAME", "ProjectedBalance", "ProjectedBalanceColor", "HighestPaidPlayerName1", "HighestPaidPlayerName3",
    "HighestPaidPlayerName4", "HighestPaidPlayerSalary1", "CASHLastSeasonColor", "AttendancePerGameCurr", "AttendancePerGameLastSeason",
    "BALANCECurr", "BALANCECurrColor", "BALANCELastSeason", "BALANCELastSeasonColor", "CASHCurrColor", "Focus",
};

class TeamFinancePagesTest : public TeamStatsPageFixture {
protected:
    TeamFinancePagesTest()
    {
        AI_PASSES_LINK passes{};
        // A function without captures is needed for a plain function pointer, so the budget comes
        // from a variable outside the class.
        passes.get_remaining_budget = [](const TEAM *) { return scripted_budget; };
        install_ai_passes_link(&passes);
        report_templates::write_template_file("team_financial_report_page.tpl", "[%TITLE]|[%CONTENT]");
        std::string content;
        // Each value ends in ~ because the values themselves may hold commas and semicolons, as
        // $25,000 and &#160; do.
        for (const char *token : FINANCE_TOKENS)
            content += std::string(token) + "=[%" + token + "]~";
        report_templates::write_template_file("team_financial_report_content.tpl", content);
        // The first and the last year are enough to show where the ten columns start and end.
        report_templates::write_template_file("team_player_salary_page.tpl", "[%Year0]..[%Year9]|[%CONTENT]");
        report_templates::write_template_file("team_player_salary_line.tpl",
                                              "([%CLASS]|[%Player_Name]|[%Year0]|[%Year1]|[%Year2])");
        report_templates::write_template_file("team_player_salary_total.tpl",
                                              "{[%CLASS]|[%Year0]|[%Year1]|[%Year2]|[%Year9]}");
        // Team 1's organisation holds only the players a test signs.
        for (int32_t id = 1; id <= 2; ++id) {
            TEAM &team = *league.get_team(id);
            team.roster.clear();
        }
    }
    ~TeamFinancePagesTest() override { install_ai_passes_link(nullptr); }

    // Adds a player of organisation 1 with the same salary in each year of his contract, even when
    // he plays for the farm team. He is put in the first roster place that holds 0, so the roster
    // must have one free.
    PLAYER &signed_player(const char *first, int32_t salary, int years = 1, int32_t team_id = 1)
    {
        PLAYER &player = add_player(first, "Paid", 5, team_id);
        player.organization_id = 1;
        player.contract.years = static_cast<uint8_t>(years);
        for (int year = 0; year < years; ++year)
            player.contract.salary[year] = salary;
        TEAM &team = *league.get_team(team_id);
        int slot = 0;
        while (team.roster[slot] != 0)
            ++slot;
        team.roster.set(slot, player.player_id);
        return player;
    }

    // Has the report written and splits it into its values. The = is part of the search key, which
    // keeps BALANCECurr apart from BALANCECurrColor. A token that is not on the page gives
    // "<missing>", so it cannot be taken for an empty value.
    std::map<std::string, std::string> finances(int32_t team_id = 1)
    {
        VOND_STRING name;
        EXPECT_TRUE(write_team_financial_report(&name, team_id));
        EXPECT_EQ(name.c_str(), "team_" + std::to_string(team_id) + "_financial_report.html");
        const std::string page = teams_page(name.c_str());
        EXPECT_EQ(page.rfind("Team Financial Report|", 0), 0u);
        std::map<std::string, std::string> values;
        for (const char *token : FINANCE_TOKENS) {
            const std::string key = std::string(token) + "=";
            const size_t at = page.find(key);
            values[token] = at == std::string::npos ? "<missing>" : page.substr(at + key.size(),
                                                                                page.find('~', at) - at - key.size());
        }
        return values;
    }

    std::string salary_page()
    {
        VOND_STRING name;
        EXPECT_TRUE(write_team_player_salary_page(&name, 1));
        EXPECT_EQ(std::string(name.c_str()), "team_1_player_salary_report.html");
        return teams_page(name.c_str());
    }

    // The runs are set in either case, so the played flag alone separates a game that counts from
    // one that does not.
    void add_home_game(bool played)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = 1;
        game->home_team = 1;
        game->away_team = 2;
        game->day = 3;
        game->month = 5;
        game->year = league_fixture::SEASON_YEAR;
        game->played = played;
        game->runs0 = 1;
        game->runs1 = 4;
        league.world->add_scheduled_game(std::move(game));
    }

    LEAGUE &fixture() { return *league.get_league(1); }
};

}   // namespace

TEST_F(TeamFinancePagesTest, BalancesTakeTheirSignColourAndLeaveRevenueSharingAndOtherRevenueOut)
{
    TEAM &team = *league.get_team(1);
    // Everything is set to zero first, so that the balance consists only of the amounts named
    // below.
    team.finances = {};
    team.finances.gate_revenue = 500;
    // Counted in, this and the other revenue would lift the balance from 0 to 16,000.
    team.finances.revenue_sharing = 9000;
    team.finances.other_revenue = 7000;
    team.finances.player_expenses = 200;
    team.finances.draft_budget = 300;   // 500 - 200 - 300 = 0
    team.last_finances = {};
    // Last season ends at 100 - 150 + 10 = -40. With the revenue sharing it would be 4,960 and the
    // colour would change as well.
    team.last_finances.media_revenue = 100;
    team.last_finances.revenue_sharing = 5000;
    team.last_finances.stadium_expenses = 150;   // -50
    team.last_finances.cash = 10;   // -40
    // One case for each sign: red below zero, black at zero, green above.
    for (const auto &[budget, colour] :
         {std::pair{-1, "#FF0000"}, std::pair{0, "#000000"}, std::pair{25000, "#02CC49"}}) {
        scripted_budget = budget;
        EXPECT_EQ(finances()["ProjectedBalanceColor"], colour) << budget;
    }
    // The budget still has the loop's last value, 25000, which is the projected balance checked
    // below.
    const auto values = finances();
    EXPECT_EQ(values.at("BALANCECurr"), "$0");
    EXPECT_EQ(values.at("BALANCECurrColor"), "#000000");
    // The minus stands behind the dollar sign.
    EXPECT_EQ(values.at("BALANCELastSeason"), "$-40");
    EXPECT_EQ(values.at("BALANCELastSeasonColor"), "#FF0000");
    EXPECT_EQ(values.at("CASHCurrColor"), "#000000");
    EXPECT_EQ(values.at("CASHLastSeasonColor"), "#02CC49");
    EXPECT_EQ(values.at("ProjectedBalance"), "$25,000");
}

TEST_F(TeamFinancePagesTest, ThreePlayersFillThreeHighestPaidLinesAndAFarmTeamShowsItsLevel)
{
    // Signed in neither rising nor falling order of pay, so the list has to be sorted to come out
    // as Top, Mid, Low.
    signed_player("Low", 1000);
    signed_player("Top", 9000);
    signed_player("Mid", 5000, 1, 2);   // on the farm team, of the organisation
    // The tie between the teams is set from both sides: the parent lists its affiliate, and the
    // farm team names its parent.
    league.get_team(1)->affiliate_team_ids[0] = 2;
    league.get_team(2)->parent_team_id = 1;
    league.get_team(2)->level = 2;
    auto values = finances();
    EXPECT_EQ(values["HighestPaidPlayerName1"], "1) Top Paid");
    EXPECT_EQ(values["HighestPaidPlayerSalary1"], "$9,000");
    // Low is third only if Mid, who plays for the farm team, is counted in second place.
    EXPECT_EQ(values["HighestPaidPlayerName3"], "3) Low Paid");
    // With three players the fourth line stays empty.
    EXPECT_EQ(values["HighestPaidPlayerName4"], "");
    EXPECT_EQ(values["TEAM_NAME"], "Harbourton Gulls");
    // Only the farm team gets its level in brackets; level 2 reads AAA.
    EXPECT_EQ(finances(2)["TEAM_NAME"], "Easton Pilots (AAA)");
}

TEST_F(TeamFinancePagesTest, AttendancePerGameNeedsAPlayedHomeGameAndAScheduleLength)
{
    TEAM &team = *league.get_team(1);
    team.finances.attendance = 30001;
    team.last_finances.attendance = 810000;
    // Without a schedule length there is nothing to divide last season's attendance by.
    fixture().rules_schedule_games_per_team = 0;
    // A home game that has not been played does not count, so this season has no divisor either
    // and both values are blank.
    add_home_game(false);
    auto values = finances();
    EXPECT_EQ(values["AttendancePerGameCurr"], "&#160;");
    EXPECT_EQ(values["AttendancePerGameLastSeason"], "&#160;");
    add_home_game(true);
    add_home_game(true);
    fixture().rules_schedule_games_per_team = 162;
    values = finances();
    EXPECT_EQ(values["AttendancePerGameCurr"], "15,001");   // 15000.5 rounds up
    // The length is that of the whole schedule, and half of it is at home: 810000 / 81 = 10000.
    EXPECT_EQ(values["AttendancePerGameLastSeason"], "10,000");
}

TEST_F(TeamFinancePagesTest, ATeamWithoutLeagueOrAWrongIdWritesNothing)
{
    // No league has this number, while the team itself exists.
    league.get_team(3)->league_id = 77;
    VOND_STRING name;
    EXPECT_FALSE(write_team_financial_report(&name, 3));
    // The name is filled in although nothing was written, so only the return value tells success
    // from failure.
    EXPECT_EQ(std::string(name.c_str()), "team_3_financial_report.html");
    EXPECT_FALSE(has_teams_page("team_3_financial_report.html"));
    EXPECT_FALSE(write_team_financial_report(&name, 99));
    // One message for each failed call, in the order of the calls.
    EXPECT_EQ(team_page_boxes, (std::vector<std::string>{"No league found for team!", "Wrong Team ID in team report!"}));
    // The salary and strength pages say nothing for such a team.
    team_page_boxes.clear();
    EXPECT_FALSE(write_team_player_salary_page(&name, 3));
    EXPECT_TRUE(team_page_boxes.empty());
}

TEST_F(TeamFinancePagesTest, AmountTextsChooseTheirUnitBeforeRounding)
{
    // The unit goes by the amount itself: 999600 is below a million, so it stays in thousands and
    // rounds to $1000k. Below a thousand there is neither a unit nor a dollar sign.
    for (const auto &[amount, text] : {std::pair{999, "999"}, std::pair{1500, "$2k"}, std::pair{999600, "$1000k"},
                                       std::pair{1000000, "$1.0m"}, std::pair{2500000, "$2.5m"}})
        EXPECT_EQ(salary_amount_text(amount), text) << amount;
}

TEST_F(TeamFinancePagesTest, UnsignedYearsAreEstimatedByServiceTime)
{
    LEAGUE &rules = fixture();
    rules.rules_salary_arbitration_minimum_years = 3;
    rules.rules_fa_minimum_years = 6;
    rules.rules_minimum_salary = 500000;
    rules.league_state = LEAGUE_STATE_REGULAR_SEASON;
    PLAYER &young = signed_player("Young", 600000);
    // The estimates below fit his service years plus the column. Column 2 gives 3, still a minimum
    // year; column 3 gives 4, which is arbitration; column 6 gives 7, past the six years to free
    // agency.
    young.mlb_service_years = 1;
    VOND_STRING text;
    // Starts at a value no year can have, so an amount that was never written would show.
    int32_t amount = -1;
    EXPECT_STREQ(get_contract_year_text(&text, 0, &young, rules, &amount).c_str(), "$600k");
    EXPECT_EQ(amount, 600000);
    // Two more minimum years, then arbitration to six years, then nothing.
    EXPECT_STREQ(get_contract_year_text(&text, 2, &young, rules, &amount).c_str(), "$500k");
    EXPECT_EQ(amount, 500000);
    // The estimate itself is left open; only the mark for arbitration is checked.
    EXPECT_NE(std::string(get_contract_year_text(&text, 3, &young, rules, &amount).c_str()).find("(A)"),
              std::string::npos);
    EXPECT_STREQ(get_contract_year_text(&text, 6, &young, rules, &amount).c_str(), " ");
    // The amount is set to 0 for a blank year as well and does not keep the one from the call
    // before.
    EXPECT_EQ(amount, 0);
    // A league minimum of 0 reads "Minimum" and counts nothing.
    rules.rules_minimum_salary = 0;
    EXPECT_STREQ(get_contract_year_text(&text, 2, &young, rules, &amount).c_str(), "Minimum");
    EXPECT_EQ(amount, 0);
    // Without arbitration the minimum runs to the free agency years.
    rules.rules_salary_arbitration_minimum_years = 0;
    rules.rules_minimum_salary = 400000;
    // 1 + 5 = 6 is the last year at the minimum; the next column is blank.
    EXPECT_STREQ(get_contract_year_text(&text, 5, &young, rules, &amount).c_str(), "$400k");
    EXPECT_STREQ(get_contract_year_text(&text, 6, &young, rules, &amount).c_str(), " ");
    // A signed year and the extension after it come first.
    young.contract.years = 2;
    // Columns count from 0, so this is the second and last year of the contract.
    young.contract.salary[1] = 2500000;
    young.contract_extension.salary[0] = 999;
    EXPECT_STREQ(get_contract_year_text(&text, 1, &young, rules, &amount).c_str(), "$2.5m");
    // Column 2 is the first year after a contract of two, so it takes entry 0 of the extension. By
    // service time alone it would read $400k.
    EXPECT_STREQ(get_contract_year_text(&text, 2, &young, rules, &amount).c_str(), "999");
    EXPECT_EQ(amount, 999);
}

TEST_F(TeamFinancePagesTest, APlayerReachingFreeAgencyShowsABlankNextSeason)
{
    LEAGUE &rules = fixture();
    rules.rules_salary_arbitration_minimum_years = 3;
    rules.rules_fa_minimum_years = 6;
    rules.rules_minimum_salary = 500000;
    PLAYER &veteran = signed_player("Vet", 3000000);
    veteran.mlb_service_years = 6;
    VOND_STRING text;
    int32_t amount = 0;
    // Checks that the league does count him among the coming free agents, or the blank below would
    // say little.
    ASSERT_TRUE(rules.is_free_agent_at_season_end(veteran.player_id));
    EXPECT_STREQ(get_contract_year_text(&text, 1, &veteran, rules, &amount).c_str(), " ");
    // Far from free agency, he is estimated by his service time.
    veteran.mlb_service_years = 2;
    // With two years of service he is no longer one, and 2 + 1 = 3 is still a minimum year.
    ASSERT_FALSE(rules.is_free_agent_at_season_end(veteran.player_id));
    EXPECT_STREQ(get_contract_year_text(&text, 1, &veteran, rules, &amount).c_str(), "$500k");
}

TEST_F(TeamFinancePagesTest, TheTableListsContractedPlayersByPayAndTotalsEachColumn)
{
    LEAGUE &rules = fixture();
    // With free agency after one year and players of five years' service, no unsigned year is
    // estimated, and the totals come from contracts alone.
    rules.rules_salary_arbitration_minimum_years = 0;
    rules.rules_fa_minimum_years = 1;
    rules.rules_minimum_salary = 500000;
    PLAYER &top = signed_player("Top", 2000000, 2);
    top.mlb_service_years = 5;
    PLAYER &low = signed_player("Low", 700, 1);
    low.mlb_service_years = 5;
    signed_player("None", 0, 1);   // nothing this season: not listed
    std::string page = salary_page();
    // Ten columns, the first being the current season.
    EXPECT_EQ(page.substr(0, page.find('|')), "2031..2040");
    // The class alternates from row to row and the total line carries on with it. Column 0 adds up
    // to 2,000,700, which reads $2.0m. A column that sums to nothing keeps its bold tags but has
    // no text.
    EXPECT_EQ(page.substr(page.find('|') + 1), "(g|Top Paid|$2.0m|$2.0m| )(|Low Paid|700| | )"
                                               "{g|<b>$2.0m</b>|<b>$2.0m</b>|<b></b>|<b></b>}");
    // After the filing event of the offseason, column 0 is next season.
    rules.league_state = LEAGUE_STATE_OFFSEASON;
    page = salary_page();
    // All ten columns move on by one year, the last one included.
    EXPECT_EQ(page.substr(0, page.find('|')), "2032..2041");
}
