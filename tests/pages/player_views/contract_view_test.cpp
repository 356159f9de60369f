// contract_view_test.cpp - the rows of "Contract & Status": remaining
// salaries and options, renewal notes, clauses in the contract's and the
// extension's words, and the roster standing by the league's rules.
#include "pages/player_views/contract_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "support/engine_league.h"

namespace {

// Each test starts from one home player with a five-year major league contract, changes a few
// fields, and asks the row functions for the rows again. A row is a label with an optional value,
// and the tests compare these texts rather than any drawn output. Rows are not updated in place,
// so they must be fetched anew after each change.
class ContractViewTest : public EngineLeagueFixture {
protected:
    void SetUp() override
    {
        player = database.get_player(team(HOME_TEAM).roster[14]);
        ASSERT_NE(player, nullptr);
        context.database = &database;
        PLAYER_CONTRACT &c = player->contract;
        c.is_major = 1;
        c.season_year = 2010;
        c.years = 5;
        // Counted from zero: 2010 + 2 makes 2012 the current season, the third year of the
        // contract.
        c.current_year = 2;
        // Each year has its own salary, 1,000,000 up to 5,000,000, so a row that took the wrong
        // year shows a wrong amount.
        for (int i = 0; i < 5; ++i)
            c.salary[i] = 1000000 * (i + 1);
    }

    // Joins label and value with " | ", or gives the label alone when the value is empty.
    static std::vector<std::string> texts(const std::vector<CONTRACT_ROW> &rows)
    {
        std::vector<std::string> found;
        for (const CONTRACT_ROW &row : rows)
            found.push_back(row.value.empty() ? row.label : row.label + " | " + row.value);
        return found;
    }
    // Compares the whole text, not a part of it. A row that has a value is found only as "label |
    // value".
    static bool holds(const std::vector<CONTRACT_ROW> &rows, const std::string &text)
    {
        for (const std::string &found : texts(rows))
            if (found == text)
                return true;
        return false;
    }
    // Returns the value of the first row with this label. The marker "<absent>" keeps a missing
    // row apart from a row whose value is empty.
    static std::string value_of(const std::vector<CONTRACT_ROW> &rows, const std::string &label)
    {
        for (const CONTRACT_ROW &row : rows)
            if (row.label == label)
                return row.value;
        return "<absent>";
    }
    // Uses the database's own formatting, so the expected texts follow its currency style. The
    // text is copied into the result before the formatted temporary is gone.
    std::string money(int32_t amount) const { return database.format_money(amount).c_str(); }

    PLAYER *player = nullptr;
    CONTRACT_VIEW_CONTEXT context;
};

}   // namespace

TEST_F(ContractViewTest, AMajorContractListsItsRemainingYearsOptionsAndClauses)
{
    // Index 1 goes with the last year of the contract: here the fifth, and the fourth in the
    // four-year contract further down. Type 2 is worded as a team option.
    player->contract.option_type[1] = 2;
    player->contract.option_buyout[1] = 500000;
    std::vector<CONTRACT_ROW> rows = current_contract_rows(*player, context);
    // The last season is 2010 + 5 - 1 = 2014.
    EXPECT_EQ(value_of(rows, "Expires"), "After 2014 Season");
    // The value is the option wording, a space and the amount. A plain year has no wording, which
    // leaves the leading space.
    EXPECT_EQ(value_of(rows, "2012 Season"), " " + money(3000000));
    EXPECT_EQ(value_of(rows, "2013 Season"), " " + money(4000000));
    EXPECT_EQ(value_of(rows, "2014 Season"), "Team Opt. " + money(5000000));
    // 2011 is already past in the contract's third year, so it has no row.
    EXPECT_EQ(value_of(rows, "2011 Season"), "<absent>");
    EXPECT_TRUE(holds(rows, "5th year is a team option, with a " + money(500000) + " buyout."));
    EXPECT_FALSE(holds(rows, "None"));
    EXPECT_FALSE(holds(rows, "(Contract gets automatically renewed)")) << "no note before the last year";

    // Without the option no clause is left, and "None" takes the place of the list. The next step
    // adds a clause, and "None" has to go.
    player->contract.option_type[1] = 0;
    rows = current_contract_rows(*player, context);
    EXPECT_EQ(rows.back().label, "None") << "no clauses";
    player->contract.no_trade = 1;
    rows = current_contract_rows(*player, context);
    EXPECT_EQ(rows.back().label, "NO TRADE CLAUSE");
    EXPECT_FALSE(holds(rows, "None"));
}

TEST_F(ContractViewTest, TheLastYearGetsOneRenewalNote)
{
    // Index 4 of five years is 2014, the last one, which is when a renewal note may appear.
    player->contract.current_year = 4;
    struct CASE {
        int service_years;
        const char *note;
    };
    // Under team control below 3 years; arbitration from 3 to 5.
    for (const CASE &c : {CASE{1, "(Contract gets automatically renewed)"}, CASE{4, "(New contract through arbitration)"},
                          CASE{7, nullptr}}) {
        SCOPED_TRACE(c.service_years);
        player->mlb_service_years = static_cast<uint8_t>(c.service_years);
        const std::vector<CONTRACT_ROW> rows = current_contract_rows(*player, context);
        // Notes are counted by their opening bracket, since rfind at position 0 matches only at
        // the start of the label. Counting also catches two notes shown at once, which a search
        // for the expected one would miss.
        int notes = 0;
        for (const CONTRACT_ROW &row : rows)
            notes += row.label.rfind("(", 0) == 0;
        EXPECT_EQ(notes, c.note ? 1 : 0);
        if (c.note) {
            EXPECT_TRUE(holds(rows, c.note));
        }
    }
}

TEST_F(ContractViewTest, VestingOptionsAreWordedForTheContractAndTheExtension)
{
    PLAYER_CONTRACT &c = player->contract;
    c.years = 4;
    c.season_year = 2025;
    c.current_year = 0;
    // Type 3 is a vesting option, and statistic 0 with a minimum of 500 is worded as 500 plate
    // appearances. The last argument picks the wording: false the contract's short form, true the
    // extension's longer one.
    c.option_type[1] = 3;
    c.vesting_stat[1] = 0;
    c.vesting_minimum[1] = 500;
    EXPECT_TRUE(holds(contract_clause_rows(database, c, false), "4th year is a vesting option, requiring 500 PA."));
    EXPECT_TRUE(holds(contract_clause_rows(database, c, true),
                      "4th year is a vesting option, required are 500 plate appearances."));
    // This clause is expected at index 0, ahead of the vesting option that is still set.
    c.not_guaranteed = 1;
    EXPECT_EQ(contract_clause_rows(database, c, true)[0].label,
              "Contract is not guaranteed. No fee will be paid upon release.");

    PLAYER_CONTRACT &extension = player->contract_extension;
    extension.is_major = 1;
    // One year checks the singular "1 Year". The extension's seasons are labelled by their place,
    // "1st Season", and not by calendar year.
    extension.years = 1;
    extension.salary[0] = 7000000;
    const std::vector<CONTRACT_ROW> rows = extension_contract_rows(*player, context);
    EXPECT_EQ(value_of(rows, "Total years"), "1 Year");
    EXPECT_EQ(value_of(rows, "1st Season"), " " + money(7000000));
}

TEST_F(ContractViewTest, AFreeAgentMarkedForTheDraftShowsHisContract)
{
    // Free agency alone replaces the first row. With the draft mark set as well, the list begins
    // with the contract again.
    player->free_agent = 1;
    EXPECT_EQ(current_contract_rows(*player, context)[0].label, "Free Agent!");
    player->draft_eligible = 1;
    EXPECT_EQ(current_contract_rows(*player, context)[0].label, "Contract Type");
}

TEST_F(ContractViewTest, TheRosterRowsFollowServiceOptionsAndWaivers)
{
    struct OPTIONS {
        int used;
        bool this_year;
        const char *text;
    };
    // Three option years are the limit: 2 used leaves 1. With 3 used, the flag for this year
    // decides between the last option year and none left.
    for (const OPTIONS &c : {OPTIONS{2, false, "1 option year(s) left"}, OPTIONS{3, true, "Last option year"},
                             OPTIONS{3, false, "Out of option years"}}) {
        SCOPED_TRACE(c.text);
        player->options_used = static_cast<int16_t>(c.used);
        player->option_used_this_year = c.this_year;
        EXPECT_EQ(value_of(roster_status_rows(*player, context), "Minor League Options"), c.text);
    }
    struct ARBITRATION {
        int years;
        const char *status;
        bool estimate;
    };
    // The cases sit at the edges of the rule. The estimate row is expected for 2 and 5 years of
    // service and must be missing for 1 and 6.
    const ARBITRATION cases[] = {{1, "Not yet eligible", false},
                                 {2, "Not yet, but possibly eligible after this season", true},
                                 {5, "Eligible, but possibly free agent after season!", true},
                                 {6, "Not eligible, free agent after contract expires!", false}};
    for (const ARBITRATION &c : cases) {
        SCOPED_TRACE(c.years);
        player->mlb_service_years = static_cast<uint8_t>(c.years);
        const std::vector<CONTRACT_ROW> rows = roster_status_rows(*player, context);
        EXPECT_EQ(value_of(rows, "Salary Arbitration Status"), c.status);
        EXPECT_EQ(value_of(rows, "Arbitration Estimate") != "<absent>", c.estimate);
    }
    player->is_on_waivers = 1;
    // One day left is worded as "tomorrow", and the irrevocable flag adds its note in brackets.
    player->days_on_waivers_left = 1;
    player->irrevocable_waivers = 1;
    EXPECT_EQ(value_of(roster_status_rows(*player, context), "Waiver Status"), "Clears waivers tomorrow (Irrevocable)");

    league->rules_financials = 0;
    const std::vector<CONTRACT_ROW> rows = roster_status_rows(*player, context);
    // Guards the next line: with fewer than two rows, the unsigned size() - 2 would wrap round to
    // a huge index.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2].label, "Trade Availability");
    EXPECT_EQ(rows.back().label, "No matching league found!");
}
