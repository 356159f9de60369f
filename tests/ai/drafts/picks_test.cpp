// picks_test.cpp - the picks a team holds, the protected top of round 1,
// and making a pick: where the player goes, what the texts say, and the
// picks that are lost.
#include "ai/drafts/picks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/drafts/order.h"
#include "draft_league.h"
#include "model/leagues/season_events.h"

namespace {

// Asks which picks a team can count on, then makes picks and follows the player, the draft's
// position and the texts. The first tests only query a 30-team order with trades and owed picks
// pending. The later ones call make_pick() or draft_player(), which act for the team at the
// current round and pick, so a test that needs that team's id reads it before the call. The last
// fixture moves to the inaugural draft, where roster room and farm teams decide where a player
// lands.
class ProtectedPicks : public DraftLeagueFixture {
protected:
    ProtectedPicks() : DraftLeagueFixture(30, 2)
    {
        set_order(teams);
        league->next_draft_type = DRAFT_TYPE_EXPANSION;   // the standing order is used as it is
    }
};

TEST_F(ProtectedPicks, TheTopHalfOfRoundOneIsProtectedAndACompensationPickWidensIt)
{
    // With 30 teams the protected half is places 1 to 15, so these two teams stand on either side
    // of the line.
    const int32_t at_15 = teams[14]->team_id;
    const int32_t at_16 = teams[15]->team_id;
    EXPECT_FALSE(has_unprotected_pick(&draft(), at_15, 1));
    EXPECT_TRUE(has_unprotected_pick(&draft(), at_16, 1));
    EXPECT_TRUE(has_unprotected_pick(&draft(), at_15, 2));
    EXPECT_FALSE(has_unprotected_pick(&draft(), at_15, 3));   // past the last round

    // The arguments are team, place and round: an owed pick at place 5 of round 1. Everyone from
    // place 5 on moves back one, and the protected top grows from 15 to 16 places.
    draft().add_compensation_pick(teams[20]->team_id, 5, 1);
    draft().merge_compensation_picks();
    EXPECT_EQ(draft().find_pick(1, 16)->team_id, teams[14]->team_id);
    // The team from 15 now stands at 16, inside the widened top.
    EXPECT_FALSE(has_unprotected_pick(&draft(), at_15, 1));
    // This team moved from 16 to 17, so it is still just outside the top.
    EXPECT_TRUE(has_unprotected_pick(&draft(), at_16, 1));
}

TEST_F(ProtectedPicks, AskingAgainLeavesAStandingOrderAsItIs)
{
    // Without a remade order, applying the lists again would merge the
    // owed pick a second time on every question.
    draft().add_compensation_pick(teams[20]->team_id, 5, 1);
    add_traded_pick(&draft(), teams[16]->team_id, teams[2]->team_id, 1, true);
    for (int i = 0; i < 3; ++i)
        has_unprotected_pick(&draft(), teams[16]->team_id, 1);
    EXPECT_EQ(draft().picks.count(), 60);
    // The queued trade has not touched the standing order, so the giver still holds place 17.
    EXPECT_EQ(draft().find_pick(1, 17)->team_id, teams[16]->team_id);

    // With the order made anew each time, the lists are worked in once.
    league->next_draft_type = DRAFT_TYPE_FIRST_YEAR;
    for (TEAM *team : teams)
        team->pct = 0.5;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(has_unprotected_pick(&draft(), teams[20]->team_id, 1));
    // The 60 regular entries plus the one owed pick. Three questions still add it once, because
    // each starts from a fresh order.
    EXPECT_EQ(draft().picks.count(), 61);
    // The owed pick at place 5 pushed the traded one from 17 to 18, so the trade follows the
    // giver's pick and not a fixed place.
    EXPECT_EQ(draft().find_pick(1, 18)->team_id, teams[2]->team_id);   // the traded pick, behind the owed one
    EXPECT_EQ(draft().count_picks_in_round(1, false), 31);
}

TEST_F(ProtectedPicks, PicksHeldCountWhatWasTradedAwayAndIn)
{
    // The trade stays queued and is never applied here; the counts must take it from the list. One
    // own pick less one gives 0 for the giver, and one plus one gives 2 for the taker.
    add_traded_pick(&draft(), teams[0]->team_id, teams[1]->team_id, 2, true);
    EXPECT_EQ(picks_held_in_round(&draft(), teams[0]->team_id, 2), 0);
    EXPECT_EQ(picks_held_in_round(&draft(), teams[1]->team_id, 2), 2);
    EXPECT_EQ(picks_held_in_round(&draft(), teams[0]->team_id, 1), 1);
    // The draft has two rounds, so nobody holds a pick in a third.
    EXPECT_EQ(picks_held_in_round(&draft(), teams[0]->team_id, 3), 0);
    EXPECT_FALSE(has_unprotected_pick(&draft(), teams[0]->team_id, 2));
}

class MakingPicks : public DraftLeagueFixture {
protected:
    MakingPicks() : DraftLeagueFixture(3, 3) { set_order(teams); }
};

TEST_F(MakingPicks, APickSignsThePlayerRecordsHimAndMovesOn)
{
    PLAYER *first = amateur(18, "First");
    // Leaves an eligible amateur in the pool once the pick is made.
    amateur(22, "Other");
    make_pick(&draft(), first);
    EXPECT_EQ(first->team_id, teams[0]->team_id);
    EXPECT_EQ(first->draft_round, 1);
    EXPECT_EQ(first->draft_pick, 1);
    EXPECT_EQ(first->draft_team_id, teams[0]->team_id);
    EXPECT_EQ(first->draft_overall_pick, 1);
    EXPECT_EQ(first->draft_year, 2025);
    EXPECT_EQ(first->years_protected_from_rule_5, 5);
    EXPECT_EQ(draft().last_drafted_player_id, first->player_id);
    EXPECT_EQ(draft().current_pick, 2);
    ASSERT_EQ(league->transactions.count(), 1);
    EXPECT_STREQ(league->transactions.get(0)->text.c_str(), "Round 1, Pick 1");
    const std::vector<std::string> log = draft_log_lines();
    ASSERT_EQ(log.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // line begins with the text.
    EXPECT_EQ(log[0].rfind("Round 1, Pick 1 - ", 0), 0u) << log[0];
}

// Three rounds, so that two full rounds of entries lie before the pick under test.
class OverallPick : public DraftLeagueFixture {
protected:
    OverallPick() : DraftLeagueFixture(30, 3) { set_order(teams); }
};

TEST_F(OverallPick, CountsEveryEntryOfTheEarlierRounds)
{
    // Round 1 lost a forfeited pick: 29 entries, then 30 in round 2.
    add_traded_pick(&draft(), teams[4]->team_id, 0, 1, true);
    // The forfeit must be worked in before the pick is made, as the overall number is counted from
    // the entries left in the order.
    apply_traded_picks(&draft(), true);
    // Jumps straight to round 3 with no earlier picks made, which shows that entries are counted
    // and not drafted players.
    draft().current_round = 3;
    draft().current_pick = 1;
    PLAYER *player = amateur(20);
    make_pick(&draft(), player);
    // Rounds times teams would give 2 * 30 + 1 = 61; counting the entries gives 60.
    EXPECT_EQ(player->draft_overall_pick, 29 + 30 + 1);
    bool found = false;
    for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
        found = found
                || (line.owner_id == teams[0]->team_id
                    && line.text.find("(Round 3,  Pick 1, 60th overall pick).") != std::string::npos);
    EXPECT_TRUE(found);
}

TEST_F(MakingPicks, ADemandWaitsForNegotiationInTheFirstRounds)
{
    // Both rules are switched on, so that the demand alone decides between the two cases.
    league->rules_financials = 1;
    league->advanced_draftee_signing = 1;
    struct CASE {
        int32_t demand;
        bool signs_now;
    };
    for (const CASE c : {CASE{0, true}, CASE{250000, false}}) {
        SCOPED_TRACE(c.demand);
        PLAYER *player = amateur(21);
        player->draft_bonus_demand = c.demand;
        // Read before the pick, because make_pick() moves on to the next team.
        const int32_t team_id = draft().get_current_team_id();
        make_pick(&draft(), player);
        EXPECT_EQ(player->team_id == team_id, c.signs_now);
        // A player who waits stays draft-eligible and is not on the team yet; his id goes on the
        // team's unsigned list instead.
        EXPECT_EQ(player->draft_eligible, c.signs_now ? 0 : 1);
        const std::vector<int32_t> &waiting = loaded.get_team(team_id)->unsigned_draft_picks;
        EXPECT_EQ(std::find(waiting.begin(), waiting.end(), player->player_id) != waiting.end(), !c.signs_now);
    }
}

TEST_F(MakingPicks, AnUnknownPlayerOrABarredOneIsNotDrafted)
{
    EXPECT_FALSE(draft_player(&draft(), 4711));
    league->age_maximum = 20;
    PLAYER *old = amateur(30);
    // A first-year draft ignores the age limits.
    EXPECT_TRUE(draft_player(&draft(), old->player_id));
    league->rules_foreigner_limit = -1;
    league->foreigner_limit_by_team_nation = 1;
    PLAYER *foreigner = amateur(21);
    foreigner->nation_id = 5;
    // The first team's pick has just been used, so teams[1] is on the clock and its nation is the
    // one compared with the player's 5.
    teams[1]->nation_id = 1;
    const int16_t pick = draft().current_pick;
    EXPECT_FALSE(draft_player(&draft(), foreigner->player_id));
    // A refused player does not use up the pick, so the same team can still choose someone else.
    EXPECT_EQ(draft().current_pick, pick);
    EXPECT_EQ(foreigner->team_id, 0);
}

// Two teams, each with one farm in a second league. The roster limit of 1 means a single filler
// makes a team full. Only round 1 gets entries here; a test that plays round 2 adds its own.
class InauguralPicks : public DraftLeagueFixture {
protected:
    InauguralPicks() : DraftLeagueFixture(2, 2)
    {
        inaugural().league_id = league->league_id;
        inaugural().owner = league;
        inaugural().rounds = 2;
        league->rules_active_roster_limit = 1;
        minor = add_league();
        add_sub_league(minor, "Farm", "F", {"All"});
        for (TEAM *team : teams) {
            TEAM *farm = add_team(minor, 0, 0, "Farm");
            // The tie is set on both sides: the farm names its parent, and the parent lists the
            // farm.
            farm->parent_team_id = team->team_id;
            team->affiliate_team_ids[0] = farm->team_id;
            farms.push_back(farm);
        }
        inaugural().picks.add(std::make_unique<DRAFT_PICK>(DRAFT_PICK{1, 1, teams[0]->team_id, 0}));
        inaugural().picks.add(std::make_unique<DRAFT_PICK>(DRAFT_PICK{1, 2, teams[1]->team_id, 0}));
        inaugural().current_round = 1;
        inaugural().current_pick = 1;
    }
    DRAFT &inaugural() { return league->inaugural_draft; }
    // Takes up roster slot 0, which is enough to fill a team only while the limit is 1.
    void fill_up(TEAM *team)
    {
        PLAYER *filler = add_player("Filler", 6);
        team->roster.set(0, filler->player_id);
    }

    LEAGUE *minor = nullptr;
    std::vector<TEAM *> farms;
};

TEST_F(InauguralPicks, AFullComputerTeamLosesThePickWhileAHumanTeamGetsHimOnAFarm)
{
    for (TEAM *team : teams)
        fill_up(team);
    for (TEAM *farm : farms)
        fill_up(farm);
    // The one difference between the two sides: all four rosters are full, but only this team is
    // run by a human.
    teams[1]->human_team = 1;
    PLAYER *first = amateur(24, "First");
    PLAYER *second = amateur(24, "Second");
    amateur(24, "Third");
    make_pick(&inaugural(), first);
    // No room on the team or its farm, so the computer team signs nobody. The draft still moves
    // on, and the next call picks for teams[1].
    EXPECT_EQ(first->team_id, 0);
    EXPECT_EQ(inaugural().last_drafted_player_id, 0);
    make_pick(&inaugural(), second);
    // The farm is full as well, yet the human team's player is placed there and not lost.
    EXPECT_EQ(second->team_id, farms[1]->team_id);
    const std::vector<std::string> log = draft_log_lines();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("Round 1, Pick 1 - ", 0), 0u);
    EXPECT_NE(log[0].find(": No Pick!"), std::string::npos) << log[0];
    EXPECT_EQ(log[1].find("No Pick"), std::string::npos) << log[1];
}

TEST_F(InauguralPicks, ATeamWithRoomKeepsHimAndOneWithoutSendsHimToItsFarm)
{
    PLAYER *first = amateur(24, "First");
    make_pick(&inaugural(), first);
    EXPECT_EQ(first->team_id, teams[0]->team_id);
    // Only the parent club is filled, so its farm still has room.
    fill_up(teams[1]);
    PLAYER *second = amateur(24, "Second");
    amateur(24, "Third");
    make_pick(&inaugural(), second);
    EXPECT_EQ(second->team_id, farms[1]->team_id);
}

TEST_F(InauguralPicks, ASerpentineExpansionDraftRunsRoundTwoBackwards)
{
    DRAFT &expansion = inaugural();
    expansion.draft_type = DRAFT_TYPE_EXPANSION;
    expansion.draft_mode = DRAFT_MODE_SERPENTINE;
    // Each team makes two picks, which a limit of 1 would not hold.
    league->rules_active_roster_limit = 25;
    for (TEAM *team : teams)
        team->expansion_team = 1;
    // Both rounds are stored in the same forward order. The turn in round 2 comes from the draft
    // mode when the current team is looked up, not from these entries.
    expansion.picks.add(std::make_unique<DRAFT_PICK>(DRAFT_PICK{2, 1, teams[0]->team_id, 0}));
    expansion.picks.add(std::make_unique<DRAFT_PICK>(DRAFT_PICK{2, 2, teams[1]->team_id, 0}));
    // Not in the teams list and not an expansion team: it is the club that loses players.
    TEAM *old_team = add_team(league, 0, 0, "Old");
    std::vector<PLAYER *> veterans;
    // One veteran more than the four picks, so one is left over at the end.
    for (int i = 0; i < 5; ++i) {
        PLAYER *player = add_player("Veteran", 6);
        player->age = 30;
        player->pro_service_years = 9;
        player->set_team(old_team->team_id, old_team->team_id, league->league_id);
        old_team->roster.set(i, player->player_id);
        veterans.push_back(player);
    }
    std::vector<int32_t> pickers;
    for (int i = 0; i < 4; ++i) {
        pickers.push_back(expansion.get_current_team_id());
        make_pick(&expansion, veterans[static_cast<size_t>(i)]);
        // Checked after the third pick because the fourth ends the draft and sets the count back
        // to 0.
        if (i == 2) {
            EXPECT_EQ(old_team->expansion_players_lost, 3);
        }
    }
    EXPECT_EQ(pickers, (std::vector<int32_t>{teams[0]->team_id, teams[1]->team_id, teams[1]->team_id,
                                             teams[0]->team_id}));
    const std::vector<std::string> log = draft_log_lines();
    ASSERT_GE(log.size(), 3u);
    // The text counts picks as they are made: the first of round 2 is Pick 1, though teams[1]
    // stands second in the stored entries.
    EXPECT_EQ(log[2].rfind("Round 2, Pick 1 - ", 0), 0u) << log[2];
    EXPECT_EQ(veterans[2]->team_id, teams[1]->team_id);
    // The end makes the expansion teams new ones and clears the losses.
    EXPECT_TRUE(expansion.finished);
    EXPECT_EQ(old_team->expansion_players_lost, 0);
    EXPECT_EQ(teams[0]->expansion_team, 0);
    // The same flag that puts a team first in the next order by record, whatever its own record
    // is.
    EXPECT_EQ(teams[0]->draft_as_worst, 1);
}

} // namespace
