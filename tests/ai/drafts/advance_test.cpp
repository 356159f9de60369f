// advance_test.cpp - the way a draft walks its rounds (straight,
// serpentine, the supplemental round), when it ends, and what its end does
// with the players nobody took.
#include "ai/drafts/advance.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ai/drafts/picks.h"
#include "draft_league.h"
#include "model/leagues/season_events.h"
#include "model/world/league_event.h"

namespace {

using SPOT = std::pair<int, int>;

// Steps a draft of ten teams and three rounds with advance_pick alone, so its path can be read
// without anybody being drafted, and in a second fixture lets make_pick run a two-pick draft to
// its end. The walk helper records the positions and the tests compare them with the expected
// path. The pool ties the two halves together: an empty one finishes the draft early, and the
// players still undrafted at the end are released with their eligibility cleared.
class DraftAdvance : public DraftLeagueFixture {
protected:
    DraftAdvance() : DraftLeagueFixture(10, 3)
    {
        set_order(teams);
        // Forty amateurs outnumber the 3 x 10 = 30 picks, so the draft does not end for want of
        // players before its rounds run out.
        for (int i = 0; i < 40; ++i)
            amateur(21);
    }

    // Where the draft stands after each of the first advances.
    std::vector<SPOT> walk(int advances)
    {
        // The starting spot goes in first, so spots[i] is the position after i advances and
        // walk(11) returns twelve entries.
        std::vector<SPOT> spots{{draft().current_round, draft().current_pick}};
        for (int i = 0; i < advances; ++i) {
            advance_pick(&draft());
            spots.emplace_back(draft().current_round, draft().current_pick);
        }
        return spots;
    }
};

TEST_F(DraftAdvance, AStraightDraftStartsEachRoundAtTheTop)
{
    const std::vector<SPOT> spots = walk(11);
    for (int place = 1; place <= 10; ++place)
        EXPECT_EQ(spots[static_cast<size_t>(place - 1)], SPOT(1, place));
    EXPECT_EQ(spots[10], SPOT(2, 1));
    EXPECT_EQ(spots[11], SPOT(2, 2));
    EXPECT_TRUE(draft().started);
    EXPECT_FALSE(draft().finished);
}

TEST_F(DraftAdvance, ASerpentineDraftRunsItsEvenRoundsBackwards)
{
    draft().draft_type = DRAFT_TYPE_INAUGURAL;
    draft().draft_mode = DRAFT_MODE_SERPENTINE;
    const std::vector<SPOT> spots = walk(21);
    EXPECT_EQ(spots[9], SPOT(1, 10));
    // The pick number itself counts down in an even round: spots[10] is (2, 10) and spots[19] is
    // (2, 1). Round three then starts at 1 again.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(spots[static_cast<size_t>(10 + i)], SPOT(2, 10 - i));
    EXPECT_EQ(spots[20], SPOT(3, 1));
    EXPECT_EQ(spots[21], SPOT(3, 2));
}

TEST_F(DraftAdvance, TheSupplementalRoundRunsBetweenRoundsOneAndTwo)
{
    draft().supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(DRAFT_SUPPLEMENTAL_PICK{teams[4]->team_id, 1500}));
    draft().supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(DRAFT_SUPPLEMENTAL_PICK{teams[2]->team_id, 1400}));
    // Nine advances reach pick 10, the last of round one; the next one has to enter the
    // supplemental round.
    walk(9);
    EXPECT_EQ(draft().current_pick, 10);
    advance_pick(&draft());
    // The round number stays 1 during the supplemental picks, so in_supplemental_round is what
    // tells them from ordinary first-round picks.
    EXPECT_EQ(draft().current_round, 1);
    EXPECT_TRUE(draft().in_supplemental_round);
    EXPECT_EQ(draft().get_current_team_id(), teams[4]->team_id);
    advance_pick(&draft());
    EXPECT_EQ(draft().get_current_team_id(), teams[2]->team_id);
    // The third advance runs past the two supplemental entries, and the flag has to drop as round
    // two opens.
    advance_pick(&draft());
    EXPECT_FALSE(draft().in_supplemental_round);
    EXPECT_EQ(SPOT(draft().current_round, draft().current_pick), SPOT(2, 1));
}

TEST_F(DraftAdvance, AnEmptyPoolEndsTheDraftAtTheNextAdvance)
{
    advance_pick(&draft());
    // Eligibility goes as well as the pool entries, so these players are no longer draft
    // candidates in either place.
    for (int32_t i = 0; i < draft().pool.count(); ++i)
        draft().pool.get_as<PLAYER>(i)->draft_eligible = 0;
    draft().pool.clear();
    advance_pick(&draft());
    EXPECT_TRUE(draft().finished);
    // The draft finishes where it stood, in round one, without walking the remaining rounds.
    EXPECT_EQ(draft().current_round, 1);
}

TEST_F(DraftAdvance, ThePoolAfterEveryPickIsTheOneARebuildGives)
{
    for (int pick = 0; pick < 25; ++pick) {
        ASSERT_FALSE(draft().finished);
        // The first pick finds the draft not yet started, so there is no pool to compare and
        // player 40 is taken by id.
        if (draft().started) {
            // The pointers are copied before make_player_pool refills the same pool. Comparing the
            // vectors checks the order as well as the membership.
            std::vector<void *> kept;
            for (int32_t i = 0; i < draft().pool.count(); ++i)
                kept.push_back(draft().pool.get(i));
            draft().make_player_pool();
            std::vector<void *> rebuilt;
            for (int32_t i = 0; i < draft().pool.count(); ++i)
                rebuilt.push_back(draft().pool.get(i));
            ASSERT_EQ(kept, rebuilt) << "after pick " << pick;
        }
        // Drafting from the back of the pool leaves the order to show.
        PLAYER *player = draft().started ? draft().pool.get_as<PLAYER>(draft().pool.count() - 1)
                                         : loaded.get_player(static_cast<int32_t>(40 - pick));
        make_pick(&draft(), player);
    }
}

class DraftEnd : public DraftLeagueFixture {
protected:
    // Two teams and one round make two picks, so the second make_pick of run_draft ends the draft,
    // and the closing work is done when run_draft returns.
    DraftEnd() : DraftLeagueFixture(2, 1) { set_order(teams); }

    // The first two amateurs are taken; the rest are left over.
    void run_draft()
    {
        PLAYER *first = amateur(22, "First");
        PLAYER *second = amateur(22, "Second");
        left_18 = amateur(18, "Young");
        left_19 = amateur(19, "Older");
        make_pick(&draft(), first);
        make_pick(&draft(), second);
    }

    const LEAGUE_EVENT *deadline()
    {
        const LEAGUE_EVENT *event = loaded.world->find_league_event(league->league_id, LE_DRAFT_SIGNING_DEADLINE);
        return event;
    }

    PLAYER *left_18 = nullptr;
    PLAYER *left_19 = nullptr;
};

TEST_F(DraftEnd, TheUndraftedBecomeFreeAgentsAndTheSigningDeadlineIsSet)
{
    run_draft();
    ASSERT_TRUE(draft().finished);
    for (PLAYER *player : {left_18, left_19}) {
        EXPECT_EQ(player->draft_eligible, 0);
        EXPECT_EQ(player->free_agent, 1);
    }
    // The protection depends on age: 18 gives five years, 19 gives four.
    EXPECT_EQ(left_18->years_protected_from_rule_5, 5);
    EXPECT_EQ(left_19->years_protected_from_rule_5, 4);
    ASSERT_NE(deadline(), nullptr);
    EXPECT_EQ(deadline()->start_date.days_between(loaded.world->current_date), 60);
    EXPECT_STREQ(deadline()->name.c_str(), "Draft Pick Signing Deadline");
    EXPECT_EQ(league->draft_signing_flag, 1);
}

TEST_F(DraftEnd, TheNewerRulesGiveThirtyDaysToSign)
{
    league->cba_2012_rules = 1;
    run_draft();
    ASSERT_NE(deadline(), nullptr);
    EXPECT_EQ(deadline()->start_date.days_between(loaded.world->current_date), 30);
}

TEST_F(DraftEnd, WithoutACollegeLeagueAnUndraftedHighSchoolPlayerIsAFreeAgent)
{
    TEAM *school = add_team(nullptr, 0, 0, "School");
    PLAYER *first = amateur(22, "First");
    PLAYER *second = amateur(22, "Second");
    PLAYER *schoolboy = amateur(18, "Schoolboy");
    schoolboy->college = 0;
    // He sits on a school's roster, so the end of the draft must also detach him, which the
    // team_id of 0 shows.
    schoolboy->set_team(school->team_id, school->team_id, 0);
    school->roster.set(0, schoolboy->player_id);
    make_pick(&draft(), first);
    make_pick(&draft(), second);
    ASSERT_TRUE(draft().finished);
    EXPECT_EQ(schoolboy->team_id, 0);
    EXPECT_EQ(schoolboy->draft_eligible, 0);
    EXPECT_EQ(schoolboy->years_protected_from_rule_5, 5);
}

} // namespace
