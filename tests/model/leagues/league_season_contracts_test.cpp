// league_season_contracts_test.cpp - arbitration hearings, the filing day's
// expiring contracts and the salary market factor.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/links/news_owner.h"
#include "support/loaded_league.h"
#include "support/storyline_trigger_recorder.h"
#include "utilities/game_random.h"

namespace {

constexpr int32_t LEAGUE_SEASON_CONTRACTS_MINIMUM = 500000;

class SeasonContracts : public LoadedLeagueFixture {
protected:
    SeasonContracts()
    {
        league = add_league();
        league->rules_financials = 1;
        league->rules_minimum_salary = LEAGUE_SEASON_CONTRACTS_MINIMUM;
        league->season_year = 2030;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        // Grades run from 600,000 to 600,000 + 7 x 200,000 = 2,000,000, all above the minimum
        // salary, so a renewal at the minimum cannot be taken for a grade's pay.
        for (int grade = 0; grade < 8; ++grade)
            league->rules_player_salary[grade] = 600000 + grade * 200000;
        add_sub_league(league, "Sub", "S", {"Division"});
        team = add_team(league, 0, 0);
        set_game_random_seed(23);
    }

    // A player of the team in the last year of a one-year major contract.
    PLAYER *add_expiring_player(int service_years, int32_t salary)
    {
        // The contract starts in the current season and has one year, so its first year, with
        // current_year 0, is also its last. slot moves on with each player, which gives him his
        // own place on the roster.
        PLAYER *player = add_player();
        player->mlb_service_years = static_cast<uint8_t>(service_years);
        player->team_id = team->team_id;
        player->organization_id = team->team_id;
        player->league_id = league->league_id;
        player->contract.years = 1;
        player->contract.salary[0] = salary;
        player->contract.season_year = league->season_year;
        team->roster.set(slot++, player->player_id);
        return player;
    }

    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
    int slot = 0;
};

TEST_F(SeasonContracts, HearingsPickTheFigureNearerTheFairOne)
{
    team->human_team = 1;
    // Against a fair figure of 1.0 the first offer is 0.3 away and the demand 0.5, so the offer
    // wins; in the second it is 0.5 against 0.2 and the demand wins. In the third the demand is
    // nearer, 0.2 against 0.3, but the offer is not below it and wins all the same.
    static constexpr struct {
        double offer;
        double demand;
        bool player_wins;
    } CASES[] = {{0.7, 1.5, false}, {0.5, 1.2, true}, {1.3, 1.2, false}};
    for (const auto &sample : CASES) {
        SCOPED_TRACE(sample.offer);
        PLAYER *player = add_expiring_player(4, 1000000);
        PLAYER_CONTRACT fair;
        league->compute_one_year_contract(player, &fair, false);
        const int32_t fair_salary = fair.salary[0];
        player->arbitration_offer = round_to_int(sample.offer * fair_salary);
        player->arbitration_demand = round_to_int(sample.demand * fair_salary);
        // Both figures are kept aside because the hearing sets them back to zero on the player.
        const int32_t offer = player->arbitration_offer;
        const int32_t demand = player->arbitration_demand;
        league->hold_arbitration_hearings();
        // An offer at or above the demand is the team's own figure.
        EXPECT_EQ(player->contract.salary[0], sample.player_wins ? demand : offer);
        EXPECT_EQ(player->contract.season_year, 2031);
        EXPECT_EQ(player->has_received_arbitration, 1);
        EXPECT_EQ(player->arbitration_offer, 0);
        EXPECT_EQ(player->arbitration_demand, 0);
    }
}

TEST_F(SeasonContracts, HumanTeamsGetDefaultOffersAndOfferArbitrationToTheirFreeAgents)
{
    team->human_team = 1;
    PLAYER *eligible = add_expiring_player(4, 1000000);
    PLAYER *veteran = add_expiring_player(8, 3000000);
    veteran->free_agent_type = 3;
    league->rules_fa_compensation = 0;   // the classes stay as set
    PLAYER *extended = add_expiring_player(4, 1000000);
    extended->contract_extension.years = 2;
    // Injured all season: the disabled list stands in for a season played.
    for (const PLAYER *player : {eligible, veteran, extended})
        team->disabled_list[player->player_id] = player->player_id;
    league->prepare_arbitration_offers(0);

    // The default offer is the fair one-year salary, worked out here by the same method as in the
    // hearings test. The extension keeps the third player out, so his offer stays 0.
    PLAYER_CONTRACT fair;
    league->compute_one_year_contract(eligible, &fair, false);
    EXPECT_EQ(eligible->arbitration_offer, fair.salary[0]);
    EXPECT_EQ(veteran->offered_arbitration, 1);
    EXPECT_EQ(extended->arbitration_offer, 0);
}

TEST_F(SeasonContracts, ExpiringContractsAgeRenewOrEnd)
{
    PLAYER *next_season = add_expiring_player(1, 700000);
    next_season->contract.season_year = 2031;
    // His 400,000 lies below the minimum, so the renewal lifts him to 500,000.
    PLAYER *injured = add_expiring_player(1, 400000);
    team->disabled_list[0] = injured->player_id;
    // He differs from the injured player in being on the active roster and not on the disabled
    // list. That does not count as having played, so his contract runs out.
    PLAYER *idle = add_expiring_player(1, 700000);
    team->active_roster[0] = idle->player_id;
    PLAYER *kept = add_expiring_player(4, 900000);
    kept->has_received_arbitration = 1;
    // His place on the 40-man roster is what keeps him from free agency after eight professional
    // years.
    PLAYER *protected_minor = add_expiring_player(0, 0);
    protected_minor->contract.is_major = 0;
    protected_minor->pro_service_years = 8;
    team->roster_40_man[0] = protected_minor->player_id;

    league->process_expiring_contracts();

    EXPECT_EQ(next_season->contract.current_year, 0);   // starts next season: not aged
    EXPECT_EQ(injured->contract.years, 1);               // renewed at the minimum
    EXPECT_EQ(injured->contract.salary[0], LEAGUE_SEASON_CONTRACTS_MINIMUM);
    EXPECT_EQ(injured->contract.season_year, 2031);
    EXPECT_EQ(idle->contract.years, 0);                  // did not play, only active
    EXPECT_EQ(idle->contract.is_major, 0);
    EXPECT_EQ(kept->contract.current_year, 0);           // his last year once more
    EXPECT_EQ(kept->has_received_arbitration, 0);
    EXPECT_EQ(protected_minor->free_agent, 0);
    EXPECT_EQ(league->season_end_contracts_done, 1);
}

TEST_F(SeasonContracts, AFilingFreeAgentOfTheLowestTiersTellsNoStory)
{
    league->rules_fa_compensation = 0;
    PLAYER *veteran = add_expiring_player(8, 3000000);
    // The silence expected below rests on this tier, so the test stops here if he is rated higher.
    ASSERT_LE(veteran->get_ability_tier(), 2);
    const STORYLINE_TRIGGER_RECORDER triggers;
    league->process_expiring_contracts();
    EXPECT_EQ(veteran->free_agent, 1);
    EXPECT_TRUE(triggers.calls().empty());
}

TEST_F(SeasonContracts, MarketFactorStaysWithoutFreeAgentsWorthCounting)
{
    league->salary_market_factor = 0.85;
    // The club has 40 million more in gate revenue than in player expenses, but no player was
    // added, so there is no free agent to move the factor.
    team->last_finances.gate_revenue = 50000000;
    team->last_finances.player_expenses = 10000000;
    league->process_expiring_contracts();
    EXPECT_DOUBLE_EQ(league->salary_market_factor, 0.85);
}

TEST_F(SeasonContracts, ChildLeaguesMakeNoMajorContracts)
{
    PLAYER *player = add_expiring_player(1, 700000);
    // A parent id is enough to make this a child league; no second league is added. Both calls
    // then leave the contract unaged and the done flag at 0.
    league->parent_league_id = 7;
    league->process_expiring_contracts();
    league->hold_arbitration_hearings();
    EXPECT_EQ(player->contract.current_year, 0);
    EXPECT_EQ(league->season_end_contracts_done, 0);
}

} // namespace
