// draft_queries_test.cpp - what a draft record answers by itself: the team
// on the clock, its round counts, the due pick's slot and the merge of
// owed compensation picks.
#include "model/leagues/draft.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "model/links/setup.h"

namespace {

// Three rounds of three teams (ids 11, 12, 13).
class DraftQueries : public ::testing::Test {
protected:
    // Fills the picks round by round, so the entry at index (round - 1) * 3 + place - 1 belongs to
    // that round and place. Rounds and places count from 1, and place 1 belongs to team 11.
    DraftQueries()
    {
        draft.rounds = 3;
        for (int32_t round = 1; round <= 3; ++round)
            for (int32_t place = 1; place <= 3; ++place)
                draft.picks.add(std::make_unique<DRAFT_PICK>(DRAFT_PICK{round, place, 10 + place, 0}));
        draft.current_round = 1;
        draft.current_pick = 1;
    }
    void add_supplemental(int32_t team_id)
    {
        draft.supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(DRAFT_SUPPLEMENTAL_PICK{team_id, 0}));
    }

    DRAFT draft;
};

TEST_F(DraftQueries, TheTeamOnTheClockIsZeroPastTheRoundsLastEntry)
{
    draft.current_pick = 3;
    EXPECT_EQ(draft.get_current_team_id(), 13);
    draft.current_pick = 4;
    EXPECT_EQ(draft.get_current_team_id(), 0);
    EXPECT_EQ(draft.get_current_team(), nullptr);
    add_supplemental(12);
    // With this flag set, the supplemental list and its own counter decide who is on the clock.
    // The regular pick number stays at 4, past the round's end, and no longer matters.
    draft.in_supplemental_round = 1;
    draft.supplemental_pick = 1;
    EXPECT_EQ(draft.get_current_team_id(), 12);
    draft.supplemental_pick = 2;
    EXPECT_EQ(draft.get_current_team_id(), 0);
    // The last argument selects the supplemental list. Place 1 there is team 12, while place 1 of
    // the regular round 1 is team 11.
    EXPECT_EQ(draft.get_pick_team_id(1, 1, true), 12);
    EXPECT_EQ(draft.get_pick_team_id(3, 2, false), 12);
    EXPECT_EQ(draft.get_pick_team_id(4, 1, false), 0);
}

TEST_F(DraftQueries, TheSlotNumberingCountsTheSupplementalRoundAsRoundTwo)
{
    // Index 8 is round 3, place 3. The shorter round makes its count of 2 recognisable in the
    // table below.
    draft.picks.release(8);   // round 3 keeps two entries
    struct CASE {
        int32_t round;
        bool numbering;
        int32_t without_supplemental;
        int32_t with_two_supplemental;
    };
    // With numbering on, round 3 means draft round 2 and round 4 means draft round 3, with or
    // without supplemental picks. Round 2 counts the two supplemental picks, or gives 3 when there
    // are none.
    const CASE cases[] = {{1, false, 3, 3}, {2, false, 3, 3}, {3, false, 2, 2}, {1, true, 3, 3},
                          {2, true, 3, 2},  {3, true, 3, 3},  {4, true, 2, 2}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " numbering " << c.numbering);
        draft.clear_supplemental_picks();
        EXPECT_EQ(draft.count_picks_in_round(c.round, c.numbering), c.without_supplemental);
        add_supplemental(11);
        add_supplemental(13);
        EXPECT_EQ(draft.count_picks_in_round(c.round, c.numbering), c.with_two_supplemental);
    }
}

TEST_F(DraftQueries, MergedCompensationPicksTakeTheSmallerPlaceFirst)
{
    // Place 3 is added before place 2 on purpose. Inserting 22 at place 2 first and then 21 at
    // place 3 gives 11, 22, 21, 12, 13; the other way round, 12 would end up between them.
    draft.add_compensation_pick(21, 3, 1);
    draft.add_compensation_pick(22, 2, 1);
    draft.add_compensation_pick(23, 1, 2);
    draft.merge_compensation_picks();
    std::vector<std::pair<int32_t, int32_t>> round_1;
    for (int32_t place = 1; place <= 5; ++place) {
        const DRAFT_PICK *pick = draft.find_pick(1, place);
        ASSERT_NE(pick, nullptr) << place;
        round_1.emplace_back(pick->team_id, pick->supplemental);
    }
    const std::vector<std::pair<int32_t, int32_t>> expected{{11, 0}, {22, 1}, {21, 1}, {12, 0}, {13, 0}};
    EXPECT_EQ(round_1, expected);
    EXPECT_EQ(draft.find_pick(2, 1)->team_id, 23);
    EXPECT_EQ(draft.find_pick(2, 2)->team_id, 11);
    // The merge copies the owed picks into the rounds and leaves the owed list as it was.
    EXPECT_EQ(draft.compensation_picks.count(), 3);
    // Merged picks are not the team's own.
    EXPECT_EQ(draft.count_team_picks(22, 1), 0);
    EXPECT_EQ(draft.count_team_picks(11, 1), 1);
}

// Kept outside the test because the callback that fills it captures nothing.
std::vector<std::pair<int, int>> slots_asked;

TEST_F(DraftQueries, TheSlotBonusReadsTheSupplementalRoundAsSlotTypeTwo)
{
    // Packs both arguments into the result, so 2003 reads as slot round 2, pick 3.
    setup_draft_slot_link.get_draft_slot_bonus = [](const LEAGUE *, int round, int pick) {
        slots_asked.emplace_back(round, pick);
        return 1000 * round + pick;
    };
    slots_asked.clear();
    draft.current_round = 2;
    draft.current_pick = 3;
    EXPECT_EQ(draft.get_current_slot_bonus(), 2003);   // no supplemental round: the round itself
    add_supplemental(12);
    add_supplemental(13);
    EXPECT_EQ(draft.get_current_slot_bonus(), 3003);   // one past it
    draft.current_round = 1;
    draft.in_supplemental_round = 1;
    draft.supplemental_pick = 2;
    EXPECT_EQ(draft.get_current_slot_bonus(), 2002);
    draft.in_supplemental_round = 0;
    draft.current_pick = 1;
    EXPECT_EQ(draft.get_current_slot_bonus(), 1001);
    EXPECT_EQ(slots_asked.size(), 4u);
    // The link is global, so the stub would otherwise answer in later tests too. The checks above
    // do not stop the test on failure, so this line is still reached.
    setup_draft_slot_link.get_draft_slot_bonus = default_draft_slot_bonus;
}

} // namespace
