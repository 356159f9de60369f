// team_draft_picks_test.cpp - the computer's daily chance of signing a pick
// as the deadline nears, and what the deadline does to the picks left:
// compensation, college, the next draft or retirement.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/world/nation.h"
#include "model/links/league_passes.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/world/league_event.h"
#include "support/buffered_txt_lines.h"
#include "support/contract_league.h"
#include "utilities/game_random.h"

namespace {

// Large enough for a daily chance to show as a count: 600 / 60 gives 10 expected signings and 600
// / 5 gives 120.
constexpr int PICKS = 600;

class TeamDraftPicks : public ContractFixture {
protected:
    TeamDraftPicks()
    {
        league->advanced_draftee_signing = 1;
        league->rules_financials = 1;
        // A fixed seed makes the draws, and so the counts, the same on each run.
        set_game_random_seed(71);
    }

    // Builds a pick as the draft leaves him: no longer eligible, tied to the league and team that
    // drafted him, and entered in the team's list of unsigned picks. That list is what the signing
    // and the deadline work through, and a pick who is dealt with leaves it.
    PLAYER *add_pick(uint8_t round, uint8_t pick_number)
    {
        PLAYER *pick = add_player("Pick", 6);
        pick->age = 18;
        pick->draft_eligible = 0;
        pick->draft_round = round;
        pick->draft_pick = pick_number;
        pick->draft_league_id = league->league_id;
        pick->draft_team_id = team->team_id;
        // Never of the kinds that refuse on a given day.
        pick->hidden_number_4 = 46 - team->team_id;
        team->unsigned_draft_picks.push_back(pick->player_id);
        return pick;
    }

    // Counts from the world's current date, so 0 puts the deadline on the very day the signings
    // run. The event belongs to this league, whose picks it governs.
    void set_deadline_in(int days)
    {
        CALENDAR_DATE date = loaded.world->current_date;
        date.add_days(days);
        loaded.world->add_league_event(date, 26, league->league_id, "Draft Pick Signing Deadline");
    }

    // How many of PICKS willing picks sign on one day.
    int signings_in_a_day()
    {
        // The picks are all alike, fifth round and first pick, so the days left to the deadline
        // are what sets the chance. Those who signed are counted by how many have left the
        // unsigned list after one pass.
        for (int i = 0; i < PICKS; ++i)
            add_pick(5, 1);
        league->sign_team_draft_picks();
        return PICKS - static_cast<int>(team->unsigned_draft_picks.size());
    }
};

TEST_F(TeamDraftPicks, TwentyDaysLeftSignOneInSixty)
{
    set_deadline_in(20);
    // Accepts 4 to 16 signings around the expected 10.
    EXPECT_NEAR(signings_in_a_day(), PICKS / 60, 6);
}

TEST_F(TeamDraftPicks, FiveDaysLeftSignOneInFive)
{
    set_deadline_in(5);
    // Accepts 95 to 145 signings around the expected 120; the wider margin goes with the larger
    // expected count.
    EXPECT_NEAR(signings_in_a_day(), PICKS / 5, 25);
}

TEST_F(TeamDraftPicks, OnTheDeadlineDayEveryWillingPickSigns)
{
    set_deadline_in(0);
    EXPECT_EQ(signings_in_a_day(), PICKS);
    // Player ids run on in order, so the first pick added has the id right after the fixture's own
    // player.
    const PLAYER *first_pick = loaded.get_player(player->player_id + 1);
    ASSERT_NE(first_pick, nullptr);
    EXPECT_EQ(first_pick->organization_id, team->team_id);
}

TEST_F(TeamDraftPicks, ASigningIsBookedWithItsBonusAndTexts)
{
    // Gives the transaction texts a buffer from which the test can take them below; it is dropped
    // again at the end.
    install_empty_txt_file_cache();
    set_deadline_in(0);
    PLAYER *pick = add_pick(3, 7);
    pick->draft_bonus_demand = 400000;
    // Smaller than the bonus is expected to be, so plain subtraction would leave a negative
    // budget. The result must stop at 0.
    team->finances.draft_budget = 100;
    league->sign_team_draft_picks();

    // The test does not fix the size of the bonus. It takes the amount from the player expenses
    // and requires the bonus account and the text to show the same one.
    const int32_t bonus = team->finances.player_expenses;
    EXPECT_GT(bonus, 0);
    EXPECT_EQ(team->finances.draft_bonus_expenses, bonus);
    EXPECT_EQ(team->finances.draft_budget, 0);   // not below 0
    EXPECT_EQ(pick->team_id, farm->team_id);     // minor-league contracts go to the affiliates
    EXPECT_EQ(pick->organization_id, team->team_id);
    const std::string line = std::string("Signed ") + pick->get_html_link().c_str()
                             + " to a minor league contract with a signing bonus of "
                             + loaded.format_money(bonus).c_str() + ".";
    // Other lines may be buffered too, so it is enough that one of them matches the whole
    // sentence.
    bool written = false;
    for (const BUFFERED_TXT_LINE &buffered : take_buffered_txt_lines())
        written = written || buffered.text == line;
    EXPECT_TRUE(written);
    app_state.txt_file_cache.reset();
}

TEST_F(TeamDraftPicks, NoSigningWithoutAdvancedDrafteeSigning)
{
    // On the deadline day every willing pick would sign, so a count of 0 can come from nothing but
    // the setting.
    set_deadline_in(0);
    league->advanced_draftee_signing = 0;
    EXPECT_EQ(signings_in_a_day(), 0);
}

TEST_F(TeamDraftPicks, TheDeadlineCompensatesAndPlacesThePicksLeft)
{
    LEAGUE *college_league = add_league();
    // A college league that feeds this league and takes players up to 22. The 18-year-olds fit in;
    // the 25-year-old does not.
    college_league->league_level = LEAGUE_LEVEL_COLLEGE;
    college_league->feeder_for_league_id = static_cast<int16_t>(league->league_id);
    college_league->age_maximum = 22;
    add_sub_league(college_league, "C", "C", {"All"});
    TEAM *college = add_team(college_league, 0, 0, "College");

    // The picks left over cover the different outcomes: a first-rounder earns a compensation pick,
    // a fourth-rounder earns none, a supplemental pick is repaid among the supplemental picks, and
    // one over the college age retires.
    PLAYER *first_rounder = add_pick(1, 12);
    PLAYER *fourth_rounder = add_pick(4, 3);
    PLAYER *supplemental = add_pick(1, 40);
    supplemental->draft_supplemental = 1;
    PLAYER *old = add_pick(6, 2);
    old->age = 25;
    // He is looked up by id after the deadline, when he is still found but marked as both retired
    // and deleted.
    const int32_t old_id = old->player_id;

    league->release_unsigned_draft_picks();

    EXPECT_TRUE(team->unsigned_draft_picks.empty());
    const OWNED_PTRARRAY<DRAFT_PICK> &owed = league->first_year_player_draft.compensation_picks;
    ASSERT_EQ(owed.count(), 1);   // the fourth-rounder gives none
    EXPECT_EQ(owed.get(0)->team_id, team->team_id);
    EXPECT_EQ(owed.get(0)->round, 1);
    // Compensation comes one place after the lost pick in the same round: 12 becomes 13.
    EXPECT_EQ(owed.get(0)->pick, 13);
    ASSERT_EQ(league->first_year_player_draft.supplemental_picks.count(), 1);
    EXPECT_EQ(league->first_year_player_draft.supplemental_picks.get(0)->team_id, team->team_id);

    // Whether or not their loss was compensated, both go to the college team. Their draft round is
    // wiped and they cannot be drafted for now, but the failure to sign stays on record.
    for (PLAYER *young : {first_rounder, fourth_rounder}) {
        EXPECT_EQ(young->team_id, college->team_id);
        EXPECT_EQ(young->college, 1);
        EXPECT_EQ(young->draft_eligible, 0);
        EXPECT_EQ(young->draft_round, 0);
        EXPECT_EQ(young->failed_to_sign_draft, 1);
    }
    const PLAYER *gone = loaded.get_player(old_id);
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->retired, 1);
    EXPECT_EQ(gone->deleted, 1);
}

TEST_F(TeamDraftPicks, WithoutCollegesThePicksReturnToTheDraft)
{
    PLAYER *pick = add_pick(2, 5);
    pick->age = 26;   // too old for nothing: no college league exists
    // With no college league to take him, the pick is neither retired nor deleted in spite of his
    // age. He goes back into this league's draft, and his second-round place still earns
    // compensation, pick 5 giving pick 6.
    league->release_unsigned_draft_picks();
    EXPECT_EQ(pick->deleted, 0);
    EXPECT_EQ(pick->draft_eligible, 1);
    EXPECT_EQ(pick->draft_league_id, league->league_id);
    EXPECT_EQ(pick->college, 1);
    ASSERT_EQ(league->first_year_player_draft.compensation_picks.count(), 1);
    EXPECT_EQ(league->first_year_player_draft.compensation_picks.get(0)->pick, 6);
}

} // namespace

namespace {

// One scouted nation with four hidden amateurs in its pool and a head scout to find them. The
// tests then repeat the daily search until something happens, and the fixed seed makes the day on
// which it does repeatable.
class TeamDiscoveries : public ContractFixture {
protected:
    TeamDiscoveries()
    {
        set_game_random_seed(9);
        loaded.world->use_scouts = 1;
        auto abroad = std::make_unique<NATION>();
        abroad->id = 40;
        abroad->baseball_quality = 3;
        abroad->name.set("Abroad");
        // Taken before the world becomes the owner. The move hands over ownership but leaves the
        // object where it is, so the pointer stays good.
        nation = abroad.get();
        loaded.world->nations.add(std::move(abroad));
        for (int i = 0; i < 4; ++i) {
            PLAYER *amateur = add_player("Amateur", 6);
            // Hidden amateurs become visible through a discovery, so the tests can read from this
            // flag whether one has gone through.
            amateur->hidden = 1;
            amateur->age = 17;
            amateur->values.overall_value = 50;
            nation->add_pool_player(amateur->player_id);
        }
        COACH *scout = add_coach();
        scout->scout_international = 290;   // one draw in ten passes the pool size
        team->head_scout = scout->player_id;
        team->scouted_nations = {nation->id};
        league->rules_financials = 0;
    }

    // Days until the first signing; 0 when none in the limit.
    int days_until_signing(int limit)
    {
        for (int day = 1; day <= limit; ++day)
            if (team->sign_minor_league_discoveries())
                return day;
        return 0;
    }

    NATION *nation = nullptr;
};

TEST_F(TeamDiscoveries, WithoutFinancialsADiscoveryIsSignedOutright)
{
    ASSERT_GT(days_until_signing(5000), 0);
    PLAYER *found = nullptr;
    // The fixture starts the team with one player, so anybody else found on it must be the
    // discovery.
    for (PLAYER *candidate : loaded.active_players)
        if (candidate->team_id == team->team_id && candidate != player)
            found = candidate;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->hidden, 0);
    EXPECT_EQ(found->discovered_days, 14);
    // Removal fails when the id is not in the pool, which serves here as the test that the signing
    // had already taken him out.
    EXPECT_FALSE(nation->remove_pool_player(found->player_id));   // out of the pool
}

TEST_F(TeamDiscoveries, AHumansDiscoveryIsLeftToHimWithTheScoutsReport)
{
    // Static so that the lambda can fill them without captures. They keep their values between
    // runs in one process, so found, which ends the loop below, is cleared first.
    static PLAYER *found = nullptr;
    static COACH *by = nullptr;
    static NATION *where = nullptr;
    static SCOUTING_REPORT *seen = nullptr;
    found = nullptr;
    NEWS_PASSES_LINK link{};
    link.send_player_discovered_message = [](PLAYER *amateur, COACH *scout, NATION *in, SCOUTING_REPORT *report) {
        found = amateur;
        by = scout;
        where = in;
        seen = report;
    };
    // The link is a local variable installed by address. It has to be taken out again before the
    // test returns, and that is done ahead of the first ASSERT, because a failing ASSERT leaves
    // the function at once.
    install_news_passes_link(&link);
    team->human_team = 1;
    team->human_id = 1;
    loaded.get_coach(team->head_scout)->team_id = team->team_id;
    // The return value tells of a signing, which does not happen for a human team, so the loop
    // waits for the message instead.
    for (int day = 0; day < 5000 && !found; ++day)
        team->sign_minor_league_discoveries();
    install_news_passes_link(nullptr);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->team_id, 0);   // not signed: the human decides
    EXPECT_EQ(found->discovered_days, 14);
    ASSERT_NE(by, nullptr);
    EXPECT_EQ(by->player_id, team->head_scout);
    EXPECT_EQ(where, nation);
    // The scout's report comes with the message and must describe the same amateur.
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->player_id, found->player_id);
}

TEST_F(TeamDiscoveries, NothingWithoutAHeadScoutOrDuringThePlayoffs)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    EXPECT_EQ(days_until_signing(2000), 0);
    // Set back to the regular season so that the missing scout alone explains the second result.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    team->head_scout = 0;
    EXPECT_EQ(days_until_signing(2000), 0);
}

TEST_F(TeamDiscoveries, ADiscoveryTheTeamCannotAffordGoesBackIntoThePool)
{
    league->rules_financials = 1;
    // Major leaguers already: the ratings of the fixture's shortstop.
    for (int32_t id : nation->amateur_pool) {
        PLAYER *amateur = loaded.get_player(id);
        amateur->age = 21;
        amateur->batting_ratings = player->batting_ratings;
        amateur->true_batting_ratings = player->true_batting_ratings;
        amateur->fielding_ratings = player->fielding_ratings;
        amateur->true_fielding_ratings = player->true_fielding_ratings;
        amateur->running_ratings = player->running_ratings;
        amateur->compute_values();
    }
    static int32_t refused_id = 0;
    refused_id = 0;
    AI_PASSES_LINK link{};
    // Wanting the player is forced to true so that the search gets as far as the offer. The
    // refusal then notes whose offer it was, which is also what ends the loop.
    link.wants_player = [](TEAM *, PLAYER *) { return true; };
    link.can_afford_offer = [](const TEAM *, const CONTRACT_OFFER *offer) {
        refused_id = offer->player_id;
        return false;
    };
    install_ai_passes_link(&link);
    for (int day = 0; day < 5000 && refused_id == 0; ++day)
        team->sign_minor_league_discoveries();
    install_ai_passes_link(nullptr);
    ASSERT_NE(refused_id, 0);
    const PLAYER *amateur = loaded.get_player(refused_id);
    // The discovery is undone completely: he is hidden again, is neither signed nor a free agent,
    // and stands in the pool, where he can be found another day.
    EXPECT_EQ(amateur->hidden, 1);
    EXPECT_EQ(amateur->free_agent, 0);
    EXPECT_EQ(amateur->team_id, 0);
    EXPECT_NE(std::find(nation->amateur_pool.begin(), nation->amateur_pool.end(), refused_id),
              nation->amateur_pool.end());
}

} // namespace
