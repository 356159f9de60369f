// extensions_test.cpp - which computer teams offer extensions, to whom, and
// what a refused offer comes back at.
#include "ai/players/extensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/links/league_passes.h"
#include "model/people/batting_lines.h"
#include "model/people/contract_offer.h"
#include "model/links/ai.h"
#include "model/people/human_manager.h"
#include "support/money_league.h"
#include "utilities/game_random.h"

namespace {

// Sets up a team for which neither the money nor the league's rules stand in the way of an offer.
// Each test then changes one condition, so the salary budget is far above the contracts of about a
// million used here.
class Extensions : public MoneyFixture {
protected:
    Extensions()
    {
        major->rules_financials = 1;
        major->rules_fa_minimum_years = 6;
        major->rules_salary_arbitration_minimum_years = 3;
        major->rules_min_service_days = 172;
        top->finances.budget = 500000000;
        top->g = 100;
    }
    // In the last year of a major-league contract, six years of service,
    // attached to the team's city, traded (so no daily draw decides).
    PLAYER *expiring(int age = 30)
    {
        PLAYER *player = signed_player(top, 1000000, 2);
        // The contract year counts from zero, so 1 is the second and last year of this two-year
        // contract.
        player->contract.current_year = 1;
        player->mlb_service_years = 6;
        player->mlb_service_days = 6 * 172;
        player->age = static_cast<int16_t>(age);
        player->home_attachment = 200;
        player->personality_loyalty = 200;
        player->was_traded = 1;
        return player;
    }
    static std::vector<CONTRACT_OFFER *> open_offers(const PLAYER *player)
    {
        // An offer is open while it is submitted and neither answered nor withdrawn. Empty entries
        // in the player's list are skipped.
        std::vector<CONTRACT_OFFER *> found;
        for (CONTRACT_OFFER *offer : player->offers)
            if (offer && offer->submitted && !offer->answered && !offer->withdrawn)
                found.push_back(offer);
        return found;
    }
    // Every open offer withdrawn, so the next call may offer again.
    static void forget_offers(PLAYER *player)
    {
        // The offers are marked before the list is cleared, because afterwards they can't be
        // reached through the player.
        for (CONTRACT_OFFER *offer : player->offers)
            offer->withdrawn = 1;
        player->offers.clear();
    }
    // Runs one day's pass and answers for this player alone. The result is read from his open
    // offers and not from the pass's return value, which an offer to somebody else could make
    // true. Only his old offers are forgotten first; a test that watches a second player has to
    // clear that one itself.
    bool is_offered_today(PLAYER *player, bool all_expiring = false)
    {
        forget_offers(player);
        offer_contract_extensions(top, all_expiring, false);
        return !open_offers(player).empty();
    }
};

// Takes the conditions one at a time: an affiliate, a team barred from moves, a league without
// finances and a team run by a human offer nothing. Each setting is put back afterwards, since the
// last check expects an offer again.
TEST_F(Extensions, OnlyATopComputerTeamWithFinancesOffers)
{
    PLAYER *player = expiring();
    EXPECT_TRUE(is_offered_today(player));
    EXPECT_FALSE(offer_contract_extensions(farm, false, false));

    top->prevent_any_moves = 1;
    EXPECT_FALSE(offer_contract_extensions(top, false, false));
    top->prevent_any_moves = 0;

    major->rules_financials = 0;
    EXPECT_FALSE(offer_contract_extensions(top, false, false));
    major->rules_financials = 1;

    auto human = std::make_unique<HUMAN_MANAGER>();
    // The plain pointer is taken before the move, which leaves the unique_ptr empty; the manager's
    // id and controls are still needed below.
    HUMAN_MANAGER *manager = human.get();
    loaded.add_human_manager(std::move(human));
    top->human_team = 1;
    top->human_id = manager->player_id;
    EXPECT_FALSE(offer_contract_extensions(top, false, false));
    // With this control set, the human's team makes offers just as a computer team does.
    manager->team_controls[static_cast<int>(CONTROL_KIND::TRANSACTIONS)] = 1;
    EXPECT_TRUE(is_offered_today(player));
}

TEST_F(Extensions, AgeRulesHoldOutsideTheExpiringListing)
{
    PLAYER *thirty_four = expiring(34);
    PLAYER *thirty_five = expiring(35);
    top->team_focus = 2;   // rebuilding
    // The rebuilding team approaches neither player during the regular season. In the playoffs the
    // limit lies between the two ages: 34 gets an offer and 35 does not. When all expiring
    // contracts are listed, age no longer counts and both get one.
    const struct {
        uint8_t state;
        bool all_expiring;
        bool thirty_four_offered;
        bool thirty_five_offered;
    } cases[] = {
        {LEAGUE_STATE_REGULAR_SEASON, false, false, false},
        {LEAGUE_STATE_PLAYOFFS, false, true, false},
        {LEAGUE_STATE_REGULAR_SEASON, true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.state * 10 + c.all_expiring);
        major->league_state = c.state;
        // is_offered_today clears only the younger player's offers, so an offer to the older one
        // from an earlier row would otherwise be counted again.
        forget_offers(thirty_five);
        EXPECT_EQ(is_offered_today(thirty_four, c.all_expiring), c.thirty_four_offered);
        EXPECT_EQ(!open_offers(thirty_five).empty(), c.thirty_five_offered);
    }
}

TEST_F(Extensions, ADailyCandidateIsDrawnOneDayInTenAndOnlyWhenInterested)
{
    PLAYER *player = expiring();
    // Without the trade mark the player goes through the daily draw. At one day in ten, 3000 days
    // give about 300 offers with a standard deviation near 16, so the bounds of 240 and 360 leave
    // more than three deviations on either side. The fixed seed keeps the run repeatable.
    player->was_traded = 0;
    set_game_random_seed(116);
    int offered = 0;
    for (int day = 0; day < 3000; ++day)
        offered += is_offered_today(player);
    EXPECT_GT(offered, 240);
    EXPECT_LT(offered, 360);

    ASSERT_GE(player->get_interest_in_team(top->team_id, false), 51);
    // The trade mark goes back on so that the draw plays no part: with his interest below 51, the
    // missing offer can't be put down to bad luck.
    player->was_traded = 1;
    player->home_attachment = 0;
    player->personality_loyalty = 0;
    ASSERT_LT(player->get_interest_in_team(top->team_id, false), 51);
    EXPECT_FALSE(is_offered_today(player));
}

TEST_F(Extensions, OneYearShortTheGamesLeftCountAsServiceDays)
{
    PLAYER *player = add_player("Counted");
    player->mlb_service_years = 5;
    player->mlb_service_days = 5 * 172 + 100;
    EXPECT_TRUE(reaches_free_agency_service(*major, *player, 80));   // (860 + 100 + 80) / 172 = 6
    // The limit is exact: 960 days and 71 games make 1031, one short of the 1032 that six years
    // need. The next check shows that games help only a player one year short, as 500 games do
    // nothing for one with four years. With a minimum of zero years the answer is no, however long
    // he has served.
    EXPECT_FALSE(reaches_free_agency_service(*major, *player, 71));
    player->mlb_service_years = 4;
    EXPECT_FALSE(reaches_free_agency_service(*major, *player, 500));
    major->rules_fa_minimum_years = 0;
    player->mlb_service_years = 9;
    EXPECT_FALSE(reaches_free_agency_service(*major, *player, 0));
}

TEST_F(Extensions, TheOffseasonPicksTheSamePlayersAndThePreseasonOnlyRefusedOnes)
{
    PLAYER *picked = expiring();
    // In the offseason the choice hangs on the hidden number's remainder by three and not on a
    // draw. A remainder of 1 is approached and a remainder of 2 (5 mod 3) is not, and this comes
    // out the same on each of the three days.
    picked->hidden_number_2 = 4;   // 4 mod 3 = 1
    PLAYER *passed_over = expiring();
    passed_over->hidden_number_2 = 5;
    major->league_state = LEAGUE_STATE_OFFSEASON;
    for (int day = 0; day < 3; ++day) {
        forget_offers(passed_over);
        EXPECT_TRUE(is_offered_today(picked));
        EXPECT_TRUE(open_offers(passed_over).empty());
    }
    major->league_state = LEAGUE_STATE_PRESEASON;
    // is_offered_today has just emptied his list, so there is no refused offer to take up again
    // and the preseason pass leaves him alone.
    EXPECT_FALSE(is_offered_today(picked));
}

TEST_F(Extensions, ARefusedOfferReturnsTwoPercentHigherRoundedUp)
{
    PLAYER *player = expiring();
    CONTRACT_OFFER *refused = file_offer(top, player, 1000000, CONTRACT_OFFER::KIND_EXTENSION, 1);
    refused->answered = 1;
    player->offers.push_back(refused);
    major->league_state = LEAGUE_STATE_PRESEASON;   // only a refused offer is taken up again here

    // The pass is called directly, because is_offered_today would first forget the refused offer
    // that this test depends on.
    offer_contract_extensions(top, false, false);
    const std::vector<CONTRACT_OFFER *> again = open_offers(player);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0], refused);
    EXPECT_EQ(again[0]->kind, CONTRACT_OFFER::KIND_EXTENSION);
    // Two percent on 1,000,000 makes 1,020,000, and the rounding up brings it to 1,040,000. The
    // raise goes into a new offer, still for one year, and the refused one keeps its figures.
    EXPECT_EQ(again[0]->salary[0], 1040000);
    EXPECT_EQ(again[0]->salary[1], 0);
    EXPECT_EQ(refused->salary[0], 1000000);
}

TEST_F(Extensions, AnApproachedPlayerLeavesTheBlockUnlessHeFavoursOurOffer)
{
    PLAYER *player = expiring();
    player->trade_status = 2;
    // Being approached is enough to take him off the trading block, even when the team can't pay
    // for an offer.
    top->finances.budget = 0;   // no offer is affordable
    EXPECT_FALSE(is_offered_today(player));
    EXPECT_EQ(player->trade_status, 0);

    top->finances.budget = 500000000;
    player->trade_status = 2;
    CONTRACT_OFFER *favoured = file_offer(top, player, 2000000, 0, 1);
    // The favoured offer is known by its id, which forget_offers leaves in place. While it points
    // to this team's own offer, he gets no second one and stays on the block.
    player->best_contract_offer_id = favoured->offer_id;
    EXPECT_FALSE(is_offered_today(player));
    EXPECT_EQ(player->trade_status, 2);
}

TEST_F(Extensions, InstalledForTheDailyPassAndTheSeasonEnd)
{
    PLAYER *player = expiring();
    // Goes through the link and not the function itself, so the test fails if the extension pass
    // was never installed there.
    ai_passes_link.offer_contracts_to_own_players(top, 0, 0);
    EXPECT_EQ(open_offers(player).size(), 1u);
}

} // namespace

namespace {

// The season end approaches the organisation's good arbitration cases who
// played for the team this season, never above their market contract.
class SeasonEndExtensions : public Extensions {
protected:
    SeasonEndExtensions()
    {
        for (int16_t &average : major->value_grade_table)
            average = 1;   // every rated player grades at the top
    }
    PLAYER *arbitration_case(int32_t salary)
    {
        PLAYER *player = expiring();
        // Four years of service lie between the three needed for arbitration and the six needed
        // for free agency.
        player->mlb_service_years = 4;
        player->mlb_service_days = 4 * 172;
        // Makes the hidden number and the team id add up to a multiple of 19. For a team id of 5
        // it is 19 - 5 = 14, and 14 + 5 = 19.
        player->hidden_number_1 = 19 - top->team_id % 19;   // no demand test against the salary scale
        for (int year = 0; year < 2; ++year)
            player->contract.salary[year] = salary;
        rate(player, 80);
        // The season-end pass looks for players who appeared for the team this season, so he gets
        // a batting line with the current year, league and team. The player's list takes ownership
        // of it.
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(major->season_year);
        line->league_id = major->league_id;
        line->team_id = top->team_id;
        line->g = 100;
        player->batting_lines.add(std::move(line));
        return player;
    }
    int32_t demand_of(PLAYER *player)
    {
        CONTRACT_OFFER demand;
        player->get_extension_demand(top->team_id, &demand);
        return demand.get_average_salary();
    }
    int32_t market_of(PLAYER *player)
    {
        PLAYER_CONTRACT market;
        player->make_market_contract(major->league_id, &market, true);
        return market.get_average_salary();
    }
};

TEST_F(SeasonEndExtensions, AnOfferAboveTheMarketIsDroppedAndTheRestRaisedOnePercent)
{
    PLAYER *modest = arbitration_case(1000000);
    PLAYER *dear = arbitration_case(20000000);
    // These checks guard the set-up: both players differ only in salary, and the test means
    // something only if one demand is within the market contract and the other above it.
    ASSERT_GE(modest->get_ability_tier(), 4);
    ASSERT_LE(demand_of(modest), market_of(modest));
    ASSERT_GT(demand_of(dear), market_of(dear));
    CONTRACT_OFFER demand;
    // The demand is read before the pass runs, so the expected offer is worked out from the state
    // the pass itself starts with. The raise of one percent comes first and the rounding second.
    modest->get_extension_demand(top->team_id, &demand);

    EXPECT_TRUE(offer_contract_extensions(top, false, true));
    const std::vector<CONTRACT_OFFER *> made = open_offers(modest);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->salary[0], round_up_money_amount(round_to_int(demand.salary[0] * 1.01), false));
    EXPECT_TRUE(open_offers(dear).empty());
}

} // namespace
