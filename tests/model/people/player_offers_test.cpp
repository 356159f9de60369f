// player_offers_test.cpp - a player's list of contract offers: draft offers
// made once, numbering, recent offers and offering teams, withdrawal, the
// teams he refuses, and an offer's identity when it is prepared.
#include "model/people/player.h"

#include <gtest/gtest.h>
#include <vector>

#include "model/people/contract_offer.h"
#include "support/contract_league.h"

namespace {

// The fixture supplies a player and teams, and the tests take his offers through one path: a draft
// is got for a team, submitted, and then asked about through the player. Tests set answers, dates
// and withdrawal straight on the offer, since the pointers handed out refer to the offer the
// player keeps.
class PlayerOffers : public ContractFixture {
protected:
    // Expects a fresh draft, so a caller must not leave an unsubmitted draft of the same kind open
    // for that team. The returned pointer is not owned by the caller.
    CONTRACT_OFFER *submitted_offer(const TEAM *from, int days_old = 0, uint8_t kind = 0)
    {
        bool created = false;
        CONTRACT_OFFER *offer = player->get_draft_offer(kind, from->team_id, &created);
        EXPECT_TRUE(created);
        player->submit_contract_offer(offer);
        // Done after submission, so nothing in drafting or submitting can overwrite the older
        // date.
        offer->offer_date.subtract_days(days_old);
        return offer;
    }
};

} // namespace

TEST_F(PlayerOffers, DraftOffersAreMadeOnceAndNumberedAfterTheTeamsEarlierOnes)
{
    bool created = false;
    CONTRACT_OFFER *draft = player->get_draft_offer(0, team->team_id, &created);
    ASSERT_NE(nullptr, draft);
    EXPECT_TRUE(created);
    // The flag still holds true from the first call, so the false below shows that it is written
    // when a draft is found as well as when one is made.
    EXPECT_EQ(draft, player->get_draft_offer(0, team->team_id, &created));
    EXPECT_FALSE(created);
    EXPECT_EQ(1, loaded.contract_offers.count());
    EXPECT_EQ(1, draft->years);
    EXPECT_EQ(500000, draft->salary[0]);
    EXPECT_EQ(league->league_id, draft->contract_league_id);
    EXPECT_EQ(2020, draft->season_year);

    // Submitting closes the draft. Without it the helper's next request would get this same offer
    // back and its check for a new one would fail.
    player->submit_contract_offer(draft);
    CONTRACT_OFFER *second = submitted_offer(team);
    second->answered = 1;   // answered before the first
    CONTRACT_OFFER *elsewhere = submitted_offer(other_team);
    CONTRACT_OFFER *third = submitted_offer(team);
    // Numbers run per team: the other team's offer came between second and third, yet third gets 3
    // and the other team starts at 1. An answered offer still counts towards the next number.
    EXPECT_EQ(1, draft->offer_number);
    EXPECT_EQ(2, second->offer_number);
    EXPECT_EQ(3, third->offer_number);
    EXPECT_EQ(1, elsewhere->offer_number);
    EXPECT_EQ(0, third->answered);

    std::vector<CONTRACT_OFFER *> list;
    player->list_team_offers(&list, 0, team->team_id);
    EXPECT_EQ((std::vector<CONTRACT_OFFER *>{draft, second, third}), list);
    // Asked while second is the one answered offer; draft is marked answered further down.
    EXPECT_EQ(second, player->find_answered_offer(0, team->team_id));
    EXPECT_TRUE(player->has_offer_from_team(0, team->team_id));
    third->ask_for_response = 1;
    draft->answered = 1;
    elsewhere->answered = 1;
    // Third is now the one offer without an answer, and with ask_for_response set it does not
    // count as awaiting a decision.
    EXPECT_FALSE(player->has_offer_awaiting_decision(0));
    EXPECT_EQ(nullptr, player->find_open_extension_offer(team->team_id));
}

TEST_F(PlayerOffers, RecentOffersAndOfferingTeams)
{
    EXPECT_EQ(0, player->count_offering_teams());
    // The 31-day-old offer falls just outside the window; the 30-day-old one below falls just
    // inside it.
    submitted_offer(team, 31);
    EXPECT_EQ(0, player->count_offering_teams());
    EXPECT_FALSE(player->has_recent_offer());
    submitted_offer(team, 30);
    submitted_offer(team, 2);
    EXPECT_EQ(1, player->count_offering_teams());   // two offers, one team
    EXPECT_TRUE(player->has_recent_offer());
    submitted_offer(other_team);
    EXPECT_EQ(2, player->count_offering_teams());
    // Taken before the farm's offer is added, while the last offer in the list is still the other
    // team's.
    player->best_contract_offer_id = player->offers.back()->offer_id;
    submitted_offer(farm)->withdrawn = 1;   // the last added: the table reuses withdrawn slots
    EXPECT_EQ(2, player->count_offering_teams());

    EXPECT_TRUE(player->best_offer_is_from(other_team->team_id));
    EXPECT_FALSE(player->best_offer_is_from(team->team_id));
    // A copy, because withdrawal empties the player's list and the offers must still be reached
    // afterwards.
    const std::vector<CONTRACT_OFFER *> made = player->offers;
    player->withdraw_contract_offers();
    EXPECT_TRUE(player->offers.empty());
    EXPECT_EQ(0, player->best_contract_offer_id);
    // Three offers from the team, one from the other team and one from the farm stay in the table,
    // marked as withdrawn and not erased.
    EXPECT_EQ(5, loaded.contract_offers.count());
    for (const CONTRACT_OFFER *offer : made)
        EXPECT_EQ(1, offer->withdrawn);
}

TEST_F(PlayerOffers, TeamsHeRefuses)
{
    EXPECT_FALSE(player->refuses_team(team->team_id));
    // An answered offer with response 8 is enough for a refusal, even before he becomes a free
    // agent.
    submitted_offer(other_team)->answered = 1;
    player->offers.back()->response = 8;
    EXPECT_TRUE(player->refuses_team(other_team->team_id));

    for (int16_t year = 2011; year <= 2020; ++year)
        add_line(player->batting_lines, year);   // loyalty 100 x 11 / 20
    player->make_free_agent();
    EXPECT_FALSE(player->refuses_team(team->team_id));
    player->personality_loyalty = 0;   // not loyal to a team he played for this season
    EXPECT_TRUE(player->refuses_team(team->team_id));
    // Nothing but the league's state changes here, and the refusal lapses; being released then
    // brings it back in the same offseason.
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_FALSE(player->refuses_team(team->team_id));
    player->was_released = 1;
    EXPECT_TRUE(player->refuses_team(team->team_id));
}

TEST_F(PlayerOffers, PreparedOffersStartWithTheirSeason)
{
    player->contract.years = 3;
    player->contract.current_year = 1;
    // One offer is prepared again and again, so each call has to replace the season left by the
    // call before.
    CONTRACT_OFFER offer;
    offer.prepare(1, team->team_id, player->player_id, false);
    EXPECT_EQ(2022, offer.season_year);   // after the two years left
    EXPECT_EQ(0, offer.years);
    league->league_state = LEAGUE_STATE_OFFSEASON;
    offer.prepare(0, team->team_id, player->player_id, false);
    EXPECT_EQ(2021, offer.season_year);
    offer.prepare(1, team->team_id, player->player_id, false);
    EXPECT_EQ(2023, offer.season_year);   // the filing has passed
    // With the filing still five days ahead, the start moves back a year, from 2023 to 2022.
    CALENDAR_DATE filing = loaded.world->current_date;
    filing.add_days(5);
    loaded.world->add_league_event(filing, 17, league->league_id, nullptr);
    offer.prepare(1, team->team_id, player->player_id, false);
    EXPECT_EQ(2022, offer.season_year);
    offer.prepare(0, farm->team_id, player->player_id, true);
    EXPECT_EQ(league->league_id, offer.contract_league_id);   // the affiliate's parent league
    EXPECT_EQ(500000, offer.salary[0]);
    CONTRACT_OFFER unknown;
    // No team has this id, so league and salary stay 0, while the final true still gives the offer
    // one year.
    unknown.prepare(0, 999, player->player_id, true);
    EXPECT_EQ(0, unknown.contract_league_id);
    EXPECT_EQ(1, unknown.years);
    EXPECT_EQ(0, unknown.salary[0]);
}

// In the season a disloyal free agent refuses the teams he played for this
// season alone: the year is the asking team's league's, and an ask held for
// a walk of free agents answers as the team's id does.
TEST_F(PlayerOffers, InTheSeasonOnlyThisSeasonsTeamsAreRefused)
{
    player->make_free_agent();
    player->personality_loyalty = 0;
    // One season is in the batting list and the other in the pitching list, so both lists must be
    // read.
    add_line(player->batting_lines, 2019, team->team_id);
    add_line(player->pitching_lines, 2020, other_team->team_id);
    const REFUSAL_ASK last_seasons(team->team_id);
    const REFUSAL_ASK this_seasons(other_team->team_id);
    EXPECT_FALSE(player->refuses_team(team->team_id));
    EXPECT_FALSE(player->refuses_team(last_seasons));
    EXPECT_TRUE(player->refuses_team(other_team->team_id));
    EXPECT_TRUE(player->refuses_team(this_seasons));
    // With the year set back, the 2019 line becomes this season's and the two answers swap.
    league->season_year = 2019;
    EXPECT_TRUE(player->refuses_team(team->team_id));
    EXPECT_FALSE(player->refuses_team(other_team->team_id));
}
