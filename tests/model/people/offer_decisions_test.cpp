// offer_decisions_test.cpp - a player's view of his offers: what options
// are worth to him, how an offer compares with his best one, when a free
// agent makes up his mind, and which old answers are cleared away.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <string>

#include "model/people/contract_offer.h"
#include "model/leagues/league_trans.h"
#include "support/buffered_txt_lines.h"
#include "support/contract_league.h"
#include "support/storyline_trigger_recorder.h"
#include "utilities/game_random.h"

namespace {

// Puts contracts and offers with known numbers before a player and checks how he values, compares
// and answers them. Some tests compare loose offers directly; others submit offers to the player,
// move their dates back and let decide_on_contract_offers run, since he answers only after some
// days have passed. In the responses, code 1 means the offer wins, 2 that it falls short and 3
// that it is turned down without being measured as short. The helpers use the same salary in every
// year, so that expected values can be worked out by hand.
class OfferDecisions : public ContractFixture {
protected:
    OfferDecisions() { player->hidden_number_3 = 0; }

    // Also takes a CONTRACT_OFFER, which is a PLAYER_CONTRACT. Years past the end are set to 0, so
    // terms used before keep no old salaries.
    static void set_flat(PLAYER_CONTRACT *terms, int years, int32_t salary)
    {
        terms->years = static_cast<uint8_t>(years);
        for (int year = 0; year < CONTRACT_MAX_YEARS; ++year)
            terms->salary[year] = year < years ? salary : 0;
    }

    PLAYER_CONTRACT contract_with(int years, int32_t salary)
    {
        PLAYER_CONTRACT terms;
        set_flat(&terms, years, salary);
        terms.player_id = player->player_id;
        terms.contract_team_id = team->team_id;
        terms.contract_league_id = league->league_id;
        return terms;
    }

    // Makes a loose offer that is not in the player's list, for the tests that call
    // compare_offer_with_best themselves. The terms are filled in after prepare, so that they are
    // the ones that stand.
    CONTRACT_OFFER offer_from(const TEAM *from, int years, int32_t salary, bool major = true)
    {
        CONTRACT_OFFER offer;
        offer.prepare(CONTRACT_OFFER::KIND_NEW, from->team_id, player->player_id, false);
        set_flat(&offer, years, salary);
        offer.is_major = major ? 1 : 0;
        return offer;
    }

    // Goes through the player's own draft and submit calls, so the offer is in his list. The date
    // is moved back last, counting from the day of the submit. Tests read the returned offer after
    // it has left the list, so removal from the list must not destroy it.
    CONTRACT_OFFER *submitted_offer(const TEAM *from, int years, int32_t salary, int days_old)
    {
        bool created = false;
        CONTRACT_OFFER *offer = player->get_draft_offer(CONTRACT_OFFER::KIND_NEW, from->team_id, &created);
        set_flat(offer, years, salary);
        player->submit_contract_offer(offer);
        offer->offer_date.subtract_days(days_old);
        return offer;
    }
};

// With the text-file cache, for the lines a signing writes.
class OfferDecisionTexts : public OfferDecisions {
protected:
    // Signings write their lines to this cache, and the destructor removes it so that the next
    // test starts without one.
    OfferDecisionTexts() { install_empty_txt_file_cache(); }
    ~OfferDecisionTexts() override { app_state.txt_file_cache.reset(); }
};

} // namespace

TEST_F(OfferDecisions, ATeamOptionIsWorthTheBuyoutOrWhatTheTeamWouldPay)
{
    player->age = 30;
    PLAYER_CONTRACT terms = contract_with(3, 2000000);
    // Option index 1 is the last year whatever the length of the contract; the vesting test uses
    // the same index with two years.
    terms.option_type[1] = 2;   // the last year
    // 0.8 of 2,000,000 is 1,600,000. A buyout of 100,000 is below that, so the team's price
    // counts; one of 1,800,000 is above it and counts itself.
    for (int32_t buyout : {100000, 1800000}) {
        terms.option_buyout[1] = buyout;
        // k = clamp(30 + 3 - 1 - 35, 0, 6) = 0: the team would pay 0.8 of the year.
        EXPECT_EQ(terms.get_guaranteed_value(true) + std::max(buyout, 1600000), terms.get_value_to_player())
            << "buyout " << buyout;
    }
}

TEST_F(OfferDecisions, AVestingOptionByHowLikelyItVests)
{
    PLAYER_CONTRACT terms = contract_with(2, 1000000);
    terms.option_type[1] = 3;
    terms.vesting_stat[1] = 0;   // plate appearances: high 600, low 150 in 162 games
    struct Case {
        int16_t minimum;
        // The amount is the salary of 1,000,000 times the chance that the option vests. A minimum
        // of 600 gives half and one below 150 all of it; 375 lies midway between the two and gives
        // 0.75. At 721, just over 1.2 times 600, nothing is left.
        int32_t added;
    } cases[] = {{721, 0}, {700, 100000}, {650, 200000}, {600, 500000}, {375, 750000}, {149, 1000000}};
    const int32_t base = terms.get_guaranteed_value(true);
    for (const Case &test : cases) {
        terms.vesting_minimum[1] = test.minimum;
        EXPECT_EQ(base + test.added, terms.get_value_to_player()) << "minimum " << test.minimum;
    }
}

TEST_F(OfferDecisions, EqualMinorLeagueOffersFallToTheTeamsAndHisHiddenNumber)
{
    player->contract.is_major = 0;
    league->value_grade_table[6] = 30000;   // a minor leaguer to every team with affiliates
    TEAM *first = add_team(league, 0, 0, "First");
    TEAM *second = add_team(league, 0, 0, "Second");
    first->affiliate_team_ids[0] = farm->team_id;
    second->affiliate_team_ids[0] = farm->team_id;
    // The tie only decides when everything before it is equal, so the salary grade and the
    // interest in both teams are checked first. If they differed, the codes below would come from
    // another rule.
    ASSERT_EQ(2, player->get_salary_grade_for_team(first->team_id, false));
    ASSERT_EQ(player->get_interest_in_team(first->team_id, true),
              player->get_interest_in_team(second->team_id, true));
    const CONTRACT_OFFER best = offer_from(first, 1, 50000, false);
    const CONTRACT_OFFER offer = offer_from(second, 1, 50000, false);
    const int32_t ids = first->team_id + second->team_id;
    PLAYER::OFFER_RESPONSE response;
    // The sum of both team ids and the hidden number decides by being odd or even. Going from 0 to
    // 1 flips it, so one pass has to win and the other lose, whatever ids the teams were given.
    for (int hidden : {0, 1}) {
        player->hidden_number_1 = hidden;
        player->compare_offer_with_best(offer, &best, &response);
        EXPECT_EQ((ids + hidden) % 2 != 0 ? 1 : 3, response.code) << "hidden number " << hidden;
    }

    // A higher first salary wins outright; a lower one falls short by its ratio.
    CONTRACT_OFFER richer = offer_from(second, 1, 80000, false);
    player->compare_offer_with_best(richer, &best, &response);
    EXPECT_EQ(1, response.code);
    player->compare_offer_with_best(best, &richer, &response);
    EXPECT_EQ(2, response.code);
    EXPECT_EQ(-2, response.gap);   // 50,000 / 80,000 is below 0.8
    // With no best offer to compare against, the offer wins at once.
    player->compare_offer_with_best(offer, nullptr, &response);
    EXPECT_EQ(1, response.code);
}

TEST_F(OfferDecisions, AYoungPlayerPrefersFourYearsToSix)
{
    player->age = 24;
    const CONTRACT_OFFER four = offer_from(team, 4, 11000000);
    const CONTRACT_OFFER six = offer_from(team, 6, 11000000);
    PLAYER::OFFER_RESPONSE response;
    // Six years pay 66,000,000 in all and four pay 44,000,000, yet the longer offer falls short:
    // at 24 the length counts against it.
    player->compare_offer_with_best(six, &four, &response);
    EXPECT_EQ(2, response.code);
    EXPECT_EQ(2, response.detail);
}

TEST_F(OfferDecisions, AMinorLeagueOfferToAMajorLeaguerIsTheWrongKind)
{
    const CONTRACT_OFFER major = offer_from(team, 1, 1000000);
    const CONTRACT_OFFER minor = offer_from(other_team, 1, 50000, false);
    PLAYER::OFFER_RESPONSE response;
    player->compare_offer_with_best(minor, &major, &response);
    // The code is 3 and not 2 although the salary is far lower too, so the kind of contract is
    // judged before the money.
    EXPECT_EQ(3, response.code);
}

TEST_F(OfferDecisions, ALowTierFreeAgentDecidesSixDaysAfterAnOffseasonOffer)
{
    league->league_state = LEAGUE_STATE_OFFSEASON;
    player->make_free_agent();
    const int value = player->values.overall_value;
    // Sets the grade table from the player's own value, so he lands in this tier whatever value
    // the fixture gives him. The entry has 16 bits, which limits that value to about 23,500.
    league->value_grade_table[6] = static_cast<int16_t>(round_to_int(value / 0.72));   // 1.5 stars
    ASSERT_EQ(2, player->get_ability_tier());
    CONTRACT_OFFER *offer = submitted_offer(other_team, 1, 600000, 0);
    const CALENDAR_DATE made = offer->offer_date;
    for (int day = 1; day <= 6; ++day) {
        // Each pass starts again from the day of the offer, so day is its exact age and the dates
        // do not add up over the loop.
        loaded.world->current_date = made;
        loaded.world->current_date.add_days(day);
        player->decide_on_contract_offers(nullptr);
        EXPECT_EQ(day == 6, offer->answered != 0) << "day " << day;
        if (offer->answered)
            break;
    }
    EXPECT_EQ(1, offer->response);
    // The accepted offer is remembered as his best one and stays in the list until he signs.
    EXPECT_EQ(offer->offer_id, player->best_contract_offer_id);
    EXPECT_EQ(1u, player->offers.size());   // not signed: he waits a month with one team
}

TEST_F(OfferDecisions, AnOldAnswerThatFellShortIsWithdrawnAfterThirtyOneDays)
{
    player->make_free_agent();
    // The two ages lie on either side of the limit: at 31 days the answer still stands, at 32 the
    // offer goes.
    for (int days : {31, 32}) {
        CONTRACT_OFFER *offer = submitted_offer(other_team, 1, 600000, days);
        offer->answered = 1;
        offer->response = 2;
        player->decide_on_contract_offers(nullptr);
        EXPECT_EQ(days > 31, offer->withdrawn != 0) << days << " days";
        EXPECT_EQ(days > 31, player->offers.empty()) << days << " days";
        // Clears the offer that survived the first pass; left in the list, it would keep the list
        // from being empty in the second.
        player->withdraw_contract_offers();
    }
}

TEST_F(OfferDecisions, ANewContractOfferToAPlayerUnderContractIsWithdrawn)
{
    CONTRACT_OFFER *offer = submitted_offer(other_team, 2, 2000000, 0);
    // Makes sure he is under contract, since that alone is the reason for the withdrawal here: the
    // offer is new and well paid.
    ASSERT_FALSE(player->free_agent);
    player->decide_on_contract_offers(nullptr);
    EXPECT_TRUE(offer->withdrawn);
    EXPECT_TRUE(player->offers.empty());
}

TEST_F(OfferDecisions, ACareerEndingInjuryEndsEveryOffer)
{
    // He is made a free agent first, because a new-contract offer to a player under contract is
    // withdrawn anyway and the injury would prove nothing.
    player->make_free_agent();
    CONTRACT_OFFER *offer = submitted_offer(other_team, 2, 2000000, 0);
    player->injury_career_ending = 1;
    player->decide_on_contract_offers(nullptr);
    EXPECT_TRUE(offer->withdrawn);
    EXPECT_TRUE(player->offers.empty());
}

TEST_F(OfferDecisionTexts, AnExtensionWellAboveHisDemandIsSignedWithItsTexts)
{
    CONTRACT_OFFER demand;
    player->get_extension_demand(team->team_id, &demand);
    bool created = false;
    CONTRACT_OFFER *offer = player->get_draft_offer(CONTRACT_OFFER::KIND_EXTENSION, team->team_id, &created);
    const int years = std::max<int>(demand.years, 1);
    // Twice his average demand, and at least 2,000,000 a year even if he asks for little, so the
    // money cannot be the reason for a refusal.
    set_flat(offer, years, 2 * std::max(demand.get_average_salary(), 1000000));
    offer->no_trade = 1;
    player->submit_contract_offer(offer);
    offer->offer_date.subtract_days(20);
    // An option on the running contract, set so that the check below can show that signing the
    // extension clears it.
    player->contract.option_type[1] = 1;
    // Copies the contract part of the offer before the decision, so the expected texts do not
    // depend on what signing does to the offer.
    const PLAYER_CONTRACT terms = *offer;
    // Empties the buffer, so that the lines read later come from the decision alone. The recorder
    // below must also exist before the decision to catch its events.
    take_buffered_txt_lines();
    const STORYLINE_TRIGGER_RECORDER triggers;

    player->decide_on_contract_offers(nullptr);
    // A star's extension tells of the signing team and the player.
    ASSERT_GT(player->get_ability_tier(), 4);
    const auto signed_up = triggers.of(STORYLINE_TRIGGER_EVENT::PLAYER_SIGNS_EXTENSION);
    ASSERT_EQ(signed_up.size(), 1u);
    EXPECT_EQ(signed_up[0].event_and_types(), (std::vector<int32_t>{44, 12, 2}));
    EXPECT_EQ(signed_up[0].object(0), team);
    // The cast matters because the PERSON part of a player need not have the same address as the
    // player.
    EXPECT_EQ(signed_up[0].object(1), static_cast<PERSON *>(player));
    EXPECT_EQ(1, offer->response);
    EXPECT_EQ(years, player->contract_extension.years);
    EXPECT_EQ(terms.salary[0], player->contract_extension.salary[0]);
    EXPECT_EQ(0, player->contract.option_type[1]);
    EXPECT_TRUE(player->offers.empty());
    EXPECT_TRUE(offer->withdrawn);

    const std::string money = loaded.format_money(terms.get_total_value()).c_str();
    const std::string span = std::to_string(years) + "-year contract extension worth a total of " + money;
    bool transaction = false;
    bool history = false;
    // Each matching line sets its flag anew, so the last line of a kind decides the result.
    for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines()) {
        if (line.file_type == TXT_FILE_TEAM_ALL_TRANSACTIONS && line.owner_id == team->team_id)
            transaction = line.text == "Signed SS " + std::string(player->get_html_link().c_str()) + " to a " + span + ".";
        if (line.file_type == TXT_FILE_PLAYER_HISTORY)
            history = line.text == "[G]Signed a " + span + " with the " + team->get_name(true).c_str() + " organization.";
    }
    EXPECT_TRUE(transaction);
    EXPECT_TRUE(history);
    ASSERT_GT(league->transactions.count(), 0);
    EXPECT_EQ(9, league->transactions.get(league->transactions.count() - 1)->trans_type);
}

TEST_F(OfferDecisionTexts, AnOfferAskingOnlyForAResponseIsAnsweredButNeverKept)
{
    player->make_free_agent();
    CONTRACT_OFFER *offer = submitted_offer(other_team, 1, 900000, 20);
    offer->ask_for_response = 1;
    player->decide_on_contract_offers(nullptr);
    EXPECT_EQ(1, offer->answered);
    EXPECT_EQ(1, offer->response);
    // He says yes, but unlike a normal accepted offer this one is not noted as his best and does
    // not lead to a signing. At 20 days old it is past his waiting time, so the missing signing is
    // not a matter of days.
    EXPECT_EQ(0, player->best_contract_offer_id);
    EXPECT_EQ(1u, player->offers.size());
    EXPECT_TRUE(player->free_agent);
}

// A team without room cannot sign him: the other teams keep their offers
// and are not told he signed elsewhere.
TEST_F(OfferDecisions, AFullRosterSignsNobodyAndTheOtherOffersStand)
{
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        // The first pass ends with the player signed, so his offers and his team are reset before
        // the full roster is tried.
        player->withdraw_contract_offers();
        player->make_free_agent();
        // An id other than 0 takes up a slot, so filling all of them leaves no room, while zeros
        // empty the roster.
        for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
            team->roster.set(slot, full ? 900000 + slot : 0);
        submitted_offer(team, 2, 3000000, 10);
        CONTRACT_OFFER *other = submitted_offer(other_team, 1, 600000, 10);
        // Several days are run because accepting and signing can fall on different days, and a
        // full team must be unable to sign him on any of them.
        for (int day = 0; day < 3; ++day) {
            loaded.world->current_date.add_days(1);
            player->decide_on_contract_offers(nullptr);
        }
        EXPECT_EQ(player->team_id, full ? 0 : team->team_id);
        EXPECT_EQ(other->withdrawn != 0, !full);
        // With a full roster both offers remain, including the one from the team that had no room.
        EXPECT_EQ(player->offers.size(), full ? 2u : 0u);
    }
}
