// league_contract_options_test.cpp - option years settled at the season's
// end and the incentive bonuses charged to the team.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/contract_option_years.h"
#include "model/world/database.h"
#include "model/links/news_waivers.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "support/buffered_txt_lines.h"
#include "support/organization_league.h"
#include "utilities/txt_file_cache.h"

namespace {

// Settles contract options and incentive bonuses on a small organization and checks the contract
// fields, the team's expenses, the mails and the transaction texts. The fixture replaces two
// callbacks of the global news_waivers_link with lambdas that append to this vector, so it shows
// which mails a call sent. The tests build players with contracted, give them playing time with
// bat and pitch, then run a league pass or one of the option functions directly. Link and vector
// outlive a single test, so the constructor clears the vector and the destructor puts the default
// link back.
std::vector<std::string> option_mails;

class LeagueContractOptions : public OrganizationFixture {
protected:
    LeagueContractOptions()
    {
        major->rules_financials = 1;
        option_mails.clear();
        news_waivers_link.send_vesting_option_message = [](TEAM *, PLAYER *, bool met) {
            option_mails.push_back(met ? "vested" : "not vested");
        };
        news_waivers_link.send_option_decision_needed_message = [](PLAYER *, TEAM *) {
            option_mails.push_back("decision needed");
        };
    }
    ~LeagueContractOptions() override { news_waivers_link = DEFAULT_NEWS_WAIVERS_LINK; }

    // A major-league contract of that many years in its given year, a
    // million a year.
    PLAYER *contracted(int years, int current_year, int slot, uint8_t option)
    {
        // The slot is an index into option_type: slot 0 governs the last year but one, slot 1 the
        // last year. The option values used here are 1 for the player's, 2 for the team's and 3
        // for a vesting option, with 0 for none.
        PLAYER *player = player_on(top, "Opt");
        PLAYER_CONTRACT &contract = player->contract;
        contract.is_major = 1;
        contract.years = static_cast<uint8_t>(years);
        contract.current_year = static_cast<uint8_t>(current_year);
        for (int year = 0; year < years; ++year)
            contract.salary[year] = 1000000;
        contract.option_type[slot] = option;
        return player;
    }
    void bat(PLAYER *player, int32_t plate_appearances)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(major->season_year);
        line->league_id = major->league_id;
        line->team_id = top->team_id;
        line->pa = plate_appearances;
        // The line is moved into the player's list, which owns it from here on.
        player->batting_lines.add(std::move(line));
    }
    void pitch(PLAYER *player, int32_t innings)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = static_cast<int16_t>(major->season_year);
        line->league_id = major->league_id;
        line->team_id = top->team_id;
        line->ip = innings;
        player->pitching_lines.add(std::move(line));
    }
};

} // namespace

TEST_F(LeagueContractOptions, AFailedVestingOptionEndsTheContractBeforeItsYears)
{
    // Five years, the current one at index 2, and 499 of the 500 plate appearances: slot 0 fails,
    // so the years at indexes 3 and 4 both go, years drops from 5 to 3 and salary[3] is zeroed.
    PLAYER *three_left = contracted(5, 2, 0, 3);
    three_left->contract.vesting_minimum[0] = 500;
    bat(three_left, 499);
    // This player has no batting line, so he counts as short of the 100. Slot 1 covers just the
    // last year, and 4 years become 3.
    PLAYER *two_left = contracted(4, 2, 1, 3);
    two_left->contract.vesting_minimum[1] = 100;
    PLAYER *vested = contracted(4, 2, 1, 3);
    vested->contract.vesting_minimum[1] = 400;
    // Exactly 400 against a minimum of 400 vests: the threshold itself is enough.
    bat(vested, 400);
    major->decide_contract_options();
    EXPECT_EQ(three_left->contract.years, 3);
    EXPECT_EQ(three_left->contract.salary[3], 0);
    EXPECT_EQ(two_left->contract.years, 3);
    EXPECT_EQ(vested->contract.years, 4);
    EXPECT_TRUE(option_mails.empty());   // a computer team gets no mail
}

TEST_F(LeagueContractOptions, AnInjuredPlayerExercisesHisOption)
{
    PLAYER *player = contracted(4, 2, 1, 1);
    player->injury_left = 90;
    major->decide_contract_options();
    // Exercising clears the option mark but leaves the year in the contract, so years stays at 4.
    EXPECT_EQ(player->contract.option_type[1], 0);
    EXPECT_EQ(player->contract.years, 4);
}

TEST_F(LeagueContractOptions, AHumanTeamDecidesItsOwnTeamOptions)
{
    // With the human flag set the pass sends a mail and decides nothing: the option keeps its type
    // 2 and the contract its 4 years, so the choice stays open.
    top->human_team = 1;
    PLAYER *player = contracted(4, 2, 1, 2);
    major->decide_contract_options();
    EXPECT_EQ(option_mails, std::vector<std::string>{"decision needed"});
    EXPECT_EQ(player->contract.option_type[1], 2);
    EXPECT_EQ(player->contract.years, 4);
}

TEST_F(LeagueContractOptions, NothingIsSettledWithoutFinancesOrInAMinorLeague)
{
    PLAYER *player = contracted(4, 2, 1, 3);
    // He has no batting line and would miss this minimum, so an unchanged year count means that
    // nothing was settled, not that the option vested.
    player->contract.vesting_minimum[1] = 100;
    major->rules_financials = 0;
    major->decide_contract_options();
    minor->rules_financials = 1;
    minor->decide_contract_options();
    EXPECT_EQ(player->contract.years, 4);
}

TEST_F(LeagueContractOptions, TheOptionOutcomesSayWhoDecided)
{
    // Drops the lines buffered during the setup, because the count at the end runs over whatever
    // is in the buffer.
    take_buffered_txt_lines();
    PLAYER *by_team = contracted(4, 2, 1, 2);
    // The last argument says who decided, false for the team and true for the player. It changes
    // the wording of the text.
    execute_last_option_year(top, by_team, false);
    EXPECT_EQ(by_team->contract.option_type[1], 0);
    EXPECT_EQ(by_team->contract.years, 4);
    PLAYER *by_player = contracted(4, 2, 1, 1);
    execute_last_option_year(top, by_player, true);
    EXPECT_EQ(major_lines(top), "Executed the last optional contract year of " + label(by_team, "C") + ".\n"
                                    + label(by_player, "C") + " has executed his last optional contract year.\n");
    int news = 0;   // each decision is also a dated line of the team's news
    for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
        news += line.file_type == TXT_FILE_TEAM_NEWS && line.owner_id == top->team_id
                && line.text.find("optional contract year") != std::string::npos;
    EXPECT_EQ(news, 2);
}

TEST_F(LeagueContractOptions, AVoidShortensTheContractAndChargesOnlyATeamsBuyout)
{
    const std::string money = app_state.database->format_money(500000).c_str();
    // The contract always ends right after its current year, at current_year + 1. With 5 years and
    // current_year 2 both option years are ahead, so years becomes 3 and both slots are cleared.
    // With current_year 3 the slot 0 year is already running, so years becomes 4 and slot 0 keeps
    // its 2.
    const struct {
        int current_year;
        int32_t buyout;
        bool by_player;
        int years_after;
        uint8_t slot0_after;
        std::string text;   // after the label
    } cases[] = {
        {2, 0, false, 3, 0, "."},
        {3, 0, false, 4, 2, "."},
        {2, 500000, false, 3, 0, " for a buyout of " + money + "."},
        {3, 500000, true, 4, 2, " voids his last optional contract year."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.current_year * 10 + c.by_player);
        // One team serves all the rows, so its text and expenses start from nothing each time;
        // otherwise a row would see the sums and lines of the rows before it.
        top->day_transactions_text.set("");
        top->finances.player_expenses = 0;
        PLAYER *player = contracted(5, c.current_year, 0, 2);
        player->contract.option_type[1] = 2;
        player->contract.option_buyout[0] = c.buyout;
        player->contract.option_buyout[1] = c.buyout;
        void_team_option_years(top, player, c.by_player);
        EXPECT_EQ(player->contract.years, c.years_after);
        EXPECT_EQ(player->contract.salary[c.years_after], 0);
        EXPECT_EQ(player->contract.option_type[0], c.slot0_after);
        EXPECT_EQ(player->contract.option_type[1], 0);
        // The buyout is charged once per void: the third row drops two option years, each with a
        // buyout of 500000, and the expenses are 500000, not a million.
        EXPECT_EQ(top->finances.player_expenses, c.by_player ? 0 : c.buyout);
        const std::string lead = c.by_player ? "" : "Voided the team option year(s) of ";
        EXPECT_EQ(major_lines(top), lead + label(player, "C") + c.text + "\n");
    }
}

TEST_F(LeagueContractOptions, IncentiveBonusesByThreshold)
{
    PLAYER *both = contracted(2, 0, 0, 0);
    both->contract.minimum_pa = 400;
    both->contract.minimum_pa_bonus = 50000;
    both->contract.minimum_ip = 100;
    both->contract.minimum_ip_bonus = 70000;
    bat(both, 400);
    pitch(both, 100);
    PLAYER *short_of_it = contracted(2, 0, 0, 0);
    short_of_it->contract.minimum_pa = 400;
    short_of_it->contract.minimum_pa_bonus = 1000;
    bat(short_of_it, 399);
    // A minimum left at zero means no bonus, not one that is always reached: 600 plate appearances
    // earn him nothing.
    PLAYER *no_threshold = contracted(2, 0, 0, 0);
    no_threshold->contract.minimum_pa_bonus = 3000;
    no_threshold->contract.minimum_ip_bonus = 3000;
    bat(no_threshold, 600);
    major->pay_incentive_bonuses();
    // Just the first player is paid, 50000 + 70000 = 120000, both minimums being met exactly. The
    // unpaid amounts differ, so a wrong total tells whose bonus slipped in: 121000 would be the
    // one for 399 plate appearances.
    EXPECT_EQ(top->finances.player_expenses, 120000);
}
