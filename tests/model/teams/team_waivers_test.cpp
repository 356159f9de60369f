// team_waivers_test.cpp - designations end on the organization's top team
// or not at all, and waiver claims replace each other by priority.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/links/news_waivers.h"
#include "support/organization_league.h"
#include "support/storyline_trigger_recorder.h"

namespace {

// Lives outside the fixture because the link calls plain functions, which can't reach a fixture
// member.
std::vector<std::string> mails;

void record_invalid(TEAM *team, PLAYER *) { mails.push_back("invalid " + std::to_string(team->team_id)); }
// Names the organization losing the player first and the claiming team second; the expected texts
// depend on that order.
void record_claimed(TEAM *organization, TEAM *claiming, PLAYER *)
{
    mails.push_back("claimed " + std::to_string(organization->team_id) + " by " + std::to_string(claiming->team_id));
}

// Swaps two entries of the waiver news link for recorders, so a test can read which messages went
// out and in what order.
class TeamWaivers : public OrganizationFixture {
protected:
    TeamWaivers()
    {
        // The list outlives each test, so messages of the test before have to go first.
        mails.clear();
        news_waivers_link.send_waiver_claim_invalid_message = record_invalid;
        news_waivers_link.send_player_claimed_message = record_claimed;
    }
    ~TeamWaivers() override
    {
        // The link is shared beyond this fixture. Left as it was, later tests would go on writing
        // into mails.
        news_waivers_link = DEFAULT_NEWS_WAIVERS_LINK;
    }

    // On the top team's revocable waivers.
    PLAYER *waived_player()
    {
        PLAYER *player = player_on(top, "Wend");
        top->place_on_waivers(player, false);
        return player;
    }

    STORYLINE_TRIGGER_RECORDER triggers;
};

} // namespace

TEST_F(TeamWaivers, AnAffiliatesPlayerIsDesignatedOntoTheTopTeam)
{
    PLAYER *player = player_on(farm);
    // Gives the designation a rehab to break off: the 6 days must drop to 0 and leave the
    // designated_during_rehab mark.
    player->rehab_days = 6;
    farm->designate_for_assignment(player);   // handed up to the top team

    // The two teams word the move differently: the farm team's line begins with the player, the
    // top team's with "Designated".
    EXPECT_EQ(all_lines(farm), label(player, "C") + " was designated for assignment.\n");
    EXPECT_EQ(all_lines(top), "Designated " + label(player, "C") + " for assignment.\n");
    EXPECT_FALSE(holds(farm->roster, player->player_id));
    EXPECT_FALSE(holds(farm->active_roster, player->player_id));
    EXPECT_TRUE(holds(top->roster, player->player_id));
    EXPECT_EQ(player->team_id, top->team_id);
    EXPECT_EQ(player->designated_for_assignment, 1);
    EXPECT_EQ(player->days_on_dfa_left, 10);
    EXPECT_EQ(player->designated_during_rehab, 1);
    EXPECT_EQ(player->rehab_days, 0);
    EXPECT_LT(player->morale_team_transactions, 0);
}

TEST_F(TeamWaivers, AFullTopRosterRefusesBothDesignationsWithoutAnyChange)
{
    fill(top->roster.edit());
    // Tries both ways in: the farm team hands its player up, or the top team designates and waives
    // a player of the farm team. Neither may leave a half-done move behind.
    for (bool with_waivers : {false, true}) {
        SCOPED_TRACE(with_waivers ? "designate and waive" : "designate");
        // A new player each time, so the second way doesn't start from what the first one left.
        PLAYER *player = player_on(farm);
        if (with_waivers)
            top->designate_and_waive(player, false, true);
        else
            farm->designate_for_assignment(player);
        EXPECT_TRUE(holds(farm->roster, player->player_id));
        EXPECT_TRUE(holds(farm->active_roster, player->player_id));
        EXPECT_EQ(player->team_id, farm->team_id);
        EXPECT_EQ(player->designated_for_assignment, 0);
        EXPECT_EQ(player->is_on_waivers, 0);
        EXPECT_EQ(player->morale_team_transactions, 0);
        // The joined text is empty just when both teams wrote nothing.
        EXPECT_EQ(all_lines(farm) + all_lines(top), "");
    }
}

TEST_F(TeamWaivers, WaiversStartTheirPeriodAndFireTheStoryline)
{
    PLAYER *player = player_on(top);
    top->designate_and_waive(player, true, true);
    EXPECT_EQ(player->is_on_waivers, 1);
    EXPECT_EQ(player->irrevocable_waivers, 1);
    EXPECT_EQ(player->days_on_waivers_left, 3);
    EXPECT_EQ(player->designated_for_assignment, 1);
    EXPECT_EQ(major_lines(top), label(player, "C") + " was designated for assignment and placed on waivers.\n");
    // The organisation's top league, the player, his team.
    ASSERT_EQ(triggers.calls().size(), 1u);
    const RECORDED_STORYLINE_TRIGGER &fired = triggers.calls()[0];
    EXPECT_EQ(fired.event_and_types(), (std::vector<int32_t>{49, 16, 2, 12}));
    // Compared as a PERSON, since the address of a base part need not equal that of the whole
    // PLAYER.
    EXPECT_EQ(fired.object(1), static_cast<PERSON *>(player));
    EXPECT_EQ(fired.object(2), top);

    PLAYER *other = player_on(top, "Brun");
    top->place_on_waivers(other, false);
    // Searches instead of comparing the whole text, because the first player's line is already
    // among the top team's lines.
    EXPECT_NE(major_lines(top).find("Placed " + label(other, "C") + " on waivers.\n"), std::string::npos);
}

// A claim takes over when its team has the lower pct within the same sub league; equal records
// leave the first claim standing. The sub league counts before the record, so .100 from the other
// one loses to .600 from the own one.
TEST_F(TeamWaivers, ClaimsReplaceEachOtherByPriority)
{
    struct CASE {
        const char *name;
        TEAM *first;
        double first_pct;
        TEAM *second;
        double second_pct;
        bool replaces;
    };
    TEAM *third = add_team(major, 0, 0, "Third");
    const CASE cases[] = {
        {".450 replaces .500", rival, 0.500, third, 0.450, true},
        {".500 does not replace .500", rival, 0.500, third, 0.500, false},
        {".550 does not replace .500", rival, 0.500, third, 0.550, false},
        {"the other sub league cannot replace the own one", rival, 0.600, south, 0.100, false},
        {"the own sub league replaces the other one", south, 0.500, rival, 0.450, true},
    };
    // On this date the pct values set below decide. The next test leaves the date alone and sets a
    // season start, and there last season's records count.
    loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2025), CALENDAR_DAY(1));
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a player nobody has claimed yet.
        PLAYER *player = waived_player();
        c.first->pct = c.first_pct;
        c.second->pct = c.second_pct;
        // Must hold before going on, or the second claim would be a first one and succeed whatever
        // its priority.
        ASSERT_TRUE(c.first->claim_off_waivers(player));
        EXPECT_TRUE(c.first->claim_off_waivers(player));   // holding it already
        EXPECT_EQ(c.second->claim_off_waivers(player), c.replaces);
        EXPECT_EQ(player->claimed_team_id, (c.replaces ? c.second : c.first)->team_id);
    }
}

TEST_F(TeamWaivers, EarlyInTheSeasonLastSeasonsRecordsDecide)
{
    major->start_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2025), CALENDAR_DAY(1));
    TEAM *third = add_team(major, 0, 0, "Third");
    // The two seasons point in opposite directions: .300 against .700 now, .600 against .400 last
    // season. The third team can win the claim just by the older records.
    rival->pct = 0.300;   // this season's records would let the third team lose
    third->pct = 0.700;
    // Adds a season of 100 games, so wins must lie between 0 and 100; 60 wins give 60-40 and a pct
    // of .600.
    auto last_season = [](TEAM *team, int16_t wins) {
        auto history = std::make_unique<TEAM_HISTORY>();
        history->w = wins;
        history->l = static_cast<int16_t>(100 - wins);
        history->pct = wins / 100.0;
        team->history.add(std::move(history));
    };
    last_season(rival, 60);
    last_season(third, 40);
    PLAYER *player = waived_player();
    ASSERT_TRUE(rival->claim_off_waivers(player));
    EXPECT_TRUE(third->claim_off_waivers(player));

    // A team drafting as the worst counts .000.
    PLAYER *second = waived_player();
    ASSERT_TRUE(third->claim_off_waivers(second));
    // Last season's .600 would lose to the third team's .400, but counted as .000 the rival now
    // comes first.
    rival->draft_as_worst = 1;
    EXPECT_TRUE(rival->claim_off_waivers(second));
}

TEST_F(TeamWaivers, ClaimsThatFailOrPullThePlayerBack)
{
    loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2025), CALENDAR_DAY(1));
    LEAGUE *other_league = add_league();
    add_sub_league(other_league, "East", "E", {"One"});
    TEAM *stranger = add_team(other_league, 0, 0, "Stranger");

    PLAYER *player = waived_player();
    ASSERT_TRUE(rival->claim_off_waivers(player));
    // The refusal comes from the league, not from priority: the stranger plays under a different
    // top league than the player's team.
    EXPECT_FALSE(stranger->claim_off_waivers(player));   // another top league

    PLAYER *pulled = waived_player();
    pulled->pull_back_on_claim() = 1;
    // The claim fails but still has an effect: the player leaves waivers, is marked as pulled
    // back, and the request is used up.
    EXPECT_FALSE(rival->claim_off_waivers(pulled));
    EXPECT_EQ(pulled->is_on_waivers, 0);
    EXPECT_EQ(pulled->pulled_back, 1);
    EXPECT_EQ(pulled->pull_back_on_claim(), 0);

    PLAYER *off_waivers = player_on(top, "Dorn");
    EXPECT_FALSE(rival->claim_off_waivers(off_waivers));

    PLAYER *teamless = waived_player();
    teamless->set_team(0, 0, 0);
    // A player without a team can't be claimed. The attempt ends his waivers and sets just_signed.
    EXPECT_FALSE(rival->claim_off_waivers(teamless));
    EXPECT_EQ(teamless->is_on_waivers, 0);
    EXPECT_EQ(teamless->just_signed, 1);
}

TEST_F(TeamWaivers, HumanTeamsHearOfClaimsMadeAndLost)
{
    loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2025), CALENDAR_DAY(1));
    top->human_team = 1;
    top->human_id = 7;
    rival->human_team = 1;
    rival->human_id = 8;
    // Not a human team, so no message goes to it when its claim succeeds.
    TEAM *third = add_team(major, 0, 0, "Third");
    rival->pct = 0.500;
    third->pct = 0.400;
    PLAYER *player = waived_player();
    rival->claim_off_waivers(player);
    third->claim_off_waivers(player);
    const std::string top_id = std::to_string(top->team_id);
    // The first claim tells the organization. The second, with .400 against .500, first tells the
    // rival that its claim is void and then the organization who holds the player now.
    EXPECT_EQ(mails, (std::vector<std::string>{"claimed " + top_id + " by " + std::to_string(rival->team_id),
                                               "invalid " + std::to_string(rival->team_id),
                                               "claimed " + top_id + " by " + std::to_string(third->team_id)}));
}
