// major_league_contracts_test.cpp - players of the major-league lists hold
// major-league contracts (an option charging the season's share played), and
// at the season's end a league's ineligible players leave, some of them for
// the draft of the league they feed.
#include "ai/organization/major_league_contracts.h"

#include <gtest/gtest.h>

#include "ai/front_office.h"
#include "model/links/ai.h"
#include "support/organization_league.h"

namespace {

// Checks two routines on the teams of a small test league: enforce_major_league_contracts, which
// turns options and underpaid contracts into major-league ones while the season runs, and
// release_ineligible_players, which frees players below the league's minimum age. The fixture
// installs the front office first, then sets up a season in which the top team has played 54 of
// 162 games. IneligiblePlayers adds two players of neighbouring ages to that same setup, so the
// age limits can be tested on both sides.
constexpr int32_t MINIMUM = 400000;

class MajorLeagueContracts : public OrganizationFixture {
protected:
    MajorLeagueContracts()
    {
        install_front_office();
        major->rules_minimum_salary = MINIMUM;
        major->rules_schedule_games_per_team = 162;
        major->season_year = 2025;
        major->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2025), CALENDAR_DAY(1));
        top->g = 54;
    }
    // The contract starts out naming rival as its team, so a test can tell whether the routine
    // rewrote contract_team_id or left it alone.
    PLAYER *called_up(const char *name, uint8_t ml_option, int32_t salary)
    {
        PLAYER *player = player_on(top, name);
        player->contract.is_major = 0;
        player->contract.ml_option = ml_option;
        player->contract.years = 3;
        player->contract.salary[0] = salary;
        player->contract.contract_team_id = rival->team_id;
        return player;
    }
    // A default contract is drawn up anew: one year at exactly the minimum for the given team,
    // whatever length, salary or team the old one had.
    static void expect_league_default(const PLAYER &player, int32_t team_id)
    {
        const PLAYER_CONTRACT &contract = player.contract;
        EXPECT_TRUE(contract.is_major && !contract.ml_option);
        EXPECT_EQ(contract.years, 1);
        EXPECT_EQ(contract.salary[0], MINIMUM);
        EXPECT_EQ(contract.salary[1], 0);
        EXPECT_EQ(contract.player_id, player.player_id);
        EXPECT_EQ(contract.contract_team_id, team_id);
        EXPECT_EQ(contract.season_year, 2025);
    }
};

TEST_F(MajorLeagueContracts, InstalledForTheSeasonsEnd)
{
    EXPECT_EQ(ai_season_end_link.release_ineligible_players, &release_ineligible_players);
}

// The top team has played 54 of 162 games, so the option costs 900000 * 54 / 162 = 300000, which
// is added to the 1000 already spent. Its salary and three years survive; the team named in the
// contract changes.
TEST_F(MajorLeagueContracts, ACalledUpOptionPaysTheShareOfTheSeasonLeft)
{
    PLAYER *player = called_up("Option", 1, 900000);
    top->finances.player_expenses = 1000;
    enforce_major_league_contracts(top);
    const PLAYER_CONTRACT &contract = player->contract;
    EXPECT_TRUE(contract.is_major && !contract.ml_option);
    EXPECT_EQ(contract.salary[0], 900000);
    EXPECT_EQ(contract.years, 3);
    EXPECT_EQ(contract.contract_team_id, top->team_id);
    EXPECT_EQ(contract.player_id, player->player_id);
    EXPECT_EQ(top->finances.player_expenses, 301000);
}

TEST_F(MajorLeagueContracts, AnythingElseBelowTheMinimumBecomesTheLeagueDefault)
{
    // A high salary alone does not help: with neither a major-league contract nor an option, even
    // 2000000 gives way to the default.
    PLAYER *minor_leaguer = called_up("Minor", 0, 2000000);
    PLAYER *underpaid = player_on(top, "Underpaid");
    underpaid->contract.years = 2;
    underpaid->contract.salary[0] = MINIMUM - 1;
    PLAYER *paid = player_on(top, "Paid");
    paid->contract.years = 2;
    // The salary that counts is the one of the contract's current year, here salary[1]. Standing
    // exactly at the minimum is enough, so this contract keeps its length and its team.
    paid->contract.current_year = 1;
    paid->contract.salary[1] = MINIMUM;
    paid->contract.contract_team_id = rival->team_id;
    // On both lists: the option is used first, then found still too low.
    PLAYER *cheap_option = called_up("CheapOption", 1, 100000);
    put(top->roster_40_man, cheap_option->player_id);
    // He is not on the active roster; being on the 40-man list as well as the roster still gets
    // him the default contract.
    PLAYER *reserve = add_player("Reserve");
    put(top->roster.edit(), reserve->player_id);
    put(top->roster_40_man, reserve->player_id);

    enforce_major_league_contracts(top);
    for (const PLAYER *player : {minor_leaguer, underpaid, cheap_option, reserve}) {
        SCOPED_TRACE(player->get_last_name());
        expect_league_default(*player, top->team_id);
    }
    // Only the used option costs anything, and it is charged once although its player stands on
    // two lists: 100000 * 54 / 162 is 33333 with the fraction cut off.
    EXPECT_EQ(top->finances.player_expenses, 100000 / 3);   // 54 of 162 games
    EXPECT_EQ(paid->contract.player_id, paid->player_id);
    EXPECT_EQ(paid->contract.contract_team_id, rival->team_id);
    EXPECT_EQ(paid->contract.years, 2);
}

TEST_F(MajorLeagueContracts, NothingOutsideTheSeasonOrForAnAffiliate)
{
    struct CASE {
        const char *name;
        uint8_t state;
        bool opening_day;
        bool affiliate;
    };
    const CASE cases[] = {
        {"opening day", LEAGUE_STATE_REGULAR_SEASON, true, false},
        {"preseason", LEAGUE_STATE_PRESEASON, false, false},
        {"spring training", LEAGUE_STATE_SPRING_TRAINING, false, false},
        {"offseason", LEAGUE_STATE_OFFSEASON, false, false},
        {"affiliate", LEAGUE_STATE_REGULAR_SEASON, false, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        TEAM *team = c.affiliate ? farm : top;
        LEAGUE *league = c.affiliate ? minor : major;
        // The affiliate's league gets a regular season and a minimum salary of its own, so neither
        // can be the reason that nothing happens there.
        league->league_state = c.state;
        league->rules_minimum_salary = MINIMUM;
        if (c.opening_day)
            league->start_date = loaded.world->current_date;
        PLAYER *player = player_on(team, c.name);
        player->contract.is_major = 0;
        player->contract.ml_option = 1;
        player->contract.salary[0] = 900000;
        enforce_major_league_contracts(team);
        EXPECT_FALSE(player->contract.is_major);
        EXPECT_EQ(player->contract.ml_option, 1);
        EXPECT_EQ(team->finances.player_expenses, 0);
        team->remove_player_from_lists(true, player->player_id, true);
        // Undoes the opening-day case. With the start date still on the current day, the later
        // cases would pass for that reason and not because of their own league state.
        league->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2025), CALENDAR_DAY(1));
    }
}

TEST_F(MajorLeagueContracts, ALeagueWithoutAScheduleLengthChargesNothing)
{
    // The schedule length is the divisor of the share played, so zero needs its own path: the
    // option is still used, but no expense is booked.
    major->rules_schedule_games_per_team = 0;
    PLAYER *player = called_up("Option", 1, 900000);
    enforce_major_league_contracts(top);
    EXPECT_TRUE(player->contract.is_major);
    EXPECT_EQ(top->finances.player_expenses, 0);
}

// Starts with both players allowed. A test that wants them released has to call raise_minimum_age
// before the routine runs.
class IneligiblePlayers : public MajorLeagueContracts {
protected:
    static constexpr int32_t FED_LEAGUE_ID = 7;

    IneligiblePlayers()
    {
        young = player_on(top, "Young");
        young->age = 21;
        limit = player_on(top, "Limit");
        limit->age = 22;
    }
    // Both are too young for a league that now takes players of 23 and more.
    void raise_minimum_age() { major->age_minimum = 23; }
    void expect_released(const PLAYER *player) const
    {
        EXPECT_FALSE(holds(top->roster, player->player_id));
        EXPECT_TRUE(player->free_agent);
    }

    PLAYER *young = nullptr;
    PLAYER *limit = nullptr;
};

// The maximum of 22 is inclusive, so the player aged 22 stays. Feeding another league does not by
// itself make anyone draft eligible; he has to be released first.
TEST_F(IneligiblePlayers, AllowedPlayersStay)
{
    major->feeder_for_league_id = FED_LEAGUE_ID;
    major->age_maximum = 22;
    release_ineligible_players(top);
    EXPECT_TRUE(holds(top->roster, young->player_id));
    EXPECT_TRUE(holds(top->roster, limit->player_id));
    EXPECT_FALSE(young->draft_eligible || limit->draft_eligible);
}

TEST_F(IneligiblePlayers, ReleasedPlayersOfAFeedingLeagueEnterItsDraftAtTheAgeLimit)
{
    struct CASE {
        const char *name;
        int16_t fed_league_id;
        uint8_t age_maximum;
        bool young_eligible;
        bool limit_eligible;
    };
    // With a limit of 22, the player of 21 is released but not eligible, while the one of 22 has
    // reached it. A limit of 0 lets both in, and without a fed league neither enters a draft.
    const CASE cases[] = {
        {"age limit 22", FED_LEAGUE_ID, 22, false, true},
        {"no age limit", FED_LEAGUE_ID, 0, true, true},
        {"feeds no league", 0, 22, false, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new pair, because the routine has already taken the previous one off
        // the roster.
        young = player_on(top, "Young");
        young->age = 21;
        limit = player_on(top, "Limit");
        limit->age = 22;
        major->feeder_for_league_id = c.fed_league_id;
        major->age_maximum = c.age_maximum;
        raise_minimum_age();
        release_ineligible_players(top);
        expect_released(young);
        expect_released(limit);
        EXPECT_EQ(young->draft_eligible, c.young_eligible ? 1 : 0);
        EXPECT_EQ(limit->draft_eligible, c.limit_eligible ? 1 : 0);
        EXPECT_EQ(limit->draft_league_id, c.limit_eligible ? FED_LEAGUE_ID : 0);
    }
}

} // namespace
