// strength_test.cpp - the active roster's strength figure and its slot
// grades against the league.
#include "ai/roster/strength.h"

#include <gtest/gtest.h>

#include <vector>

#include "rated_organization.h"

namespace {

constexpr uint8_t STRENGTH_STARTER = 11;
constexpr uint8_t STRENGTH_RELIEVER = 12;
constexpr uint8_t STRENGTH_CLOSER = 13;

class RosterStrength : public RatedOrganization {
protected:
    PLAYER *arm(uint8_t level, uint8_t role, uint8_t stamina = 0)
    {
        PLAYER *player = rated(top, level, POSITION_PITCHER);
        player->role = role;
        player->true_pitching_ratings.misc.stamina = stamina;
        return player;
    }
    // A pitcher of a starter's stamina and repertoire.
    PLAYER *starter(uint8_t level)
    {
        PLAYER *player = arm(level, STRENGTH_STARTER, 180);
        for (PITCH pitch : {PITCH::FASTBALL, PITCH::SLIDER, PITCH::CHANGEUP, PITCH::CURVEBALL})
            player->true_pitching_ratings.pitches[pitch] = 160;
        return player;
    }
};

TEST_F(RosterStrength, TheLeadersAtFullValueTheRestAtHalf)
{
    PLAYER *catcher = rated(top, 120, 2);
    PLAYER *second_catcher = rated(top, 100, 2);
    PLAYER *shortstop = rated(top, 90, 6);
    std::vector<PLAYER *> starters = {arm(120, STRENGTH_RELIEVER, 100), arm(110, STRENGTH_STARTER, 120),
                                      arm(100, STRENGTH_STARTER, 99)};
    std::vector<PLAYER *> relievers;
    for (int i = 0; i < 5; ++i)
        relievers.push_back(arm(static_cast<uint8_t>(90 - i), STRENGTH_RELIEVER));
    PLAYER *closer = arm(80, STRENGTH_CLOSER);
    PLAYER *second_closer = arm(70, STRENGTH_CLOSER);

    for (uint8_t rotation : {1, 3, 4, 0}) {
        SCOPED_TRACE(int(rotation));
        top->pitching_staff.rotation_size = rotation;
        const int32_t strength = compute_roster_strength(top);
        auto full = [](const PLAYER *p) { return p->position == POSITION_PITCHER ? p->values.pitching_value
                                                                                   : p->values.overall_value; };
        auto half = [&](const PLAYER *p) { return full(p) / 2; };
        // Stamina of 100 or more makes a starter whatever his role; below
        // it his role decides. The rotation but one of its places counts
        // in full, at least one place.
        int32_t expected = full(catcher) + half(second_catcher) + full(shortstop) + full(starters[0]);
        expected += rotation >= 3 ? full(starters[1]) : half(starters[1]);
        expected += rotation >= 4 ? full(starters[2]) : half(starters[2]);
        for (int i = 0; i < 5; ++i)
            expected += i < 4 ? full(relievers[i]) : half(relievers[i]);
        expected += full(closer) + half(second_closer);
        EXPECT_EQ(strength, expected);
    }
    EXPECT_EQ(compute_roster_strength(nullptr), 0);
}

TEST_F(RosterStrength, SlotGradesAgainstTheLeaguesAverages)
{
    PLAYER *shortstop = rated(top, 100, 6);
    PLAYER *best_arm = arm(100, STRENGTH_RELIEVER);
    arm(90, STRENGTH_RELIEVER);
    int16_t grades[ROSTER_GRADE_ENTRIES];
    grade_roster_slots(top, grades);   // the values, computed afresh
    const int shortstop_value = shortstop->values.overall_value;

    // A field position (and the closer) by the narrow bands: the mean
    // against the average's share.
    struct CASE {
        double ratio;   // the mean over the average
        int16_t grade;
    };
    const CASE cases[] = {{0.6, -3}, {0.8, -2}, {0.9, -1}, {1.0, 0}, {1.1, 1}, {1.2, 2}, {1.3, 3}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.ratio);
        major->value_grade_table[6] = static_cast<int16_t>(shortstop_value / c.ratio);
        grade_roster_slots(top, grades);
        EXPECT_EQ(grades[6 + 2], c.grade);
    }

    // Without a closer-quality arm the best of the bullpen closes; the
    // other four relief places stay empty and pull the bullpen's mean down.
    major->value_grade_table[POSITION_PITCHER] = best_arm->values.pitching_value;
    major->value_grade_table[2] = 500;
    grade_roster_slots(top, grades);
    EXPECT_EQ(grades[13 + 2], 0);
    EXPECT_EQ(grades[12 + 2], -3);
    EXPECT_EQ(grades[2 + 2], -3);   // no catcher at all
    for (int entry : {0, 1, 2, 12})
        EXPECT_EQ(grades[entry], 0) << entry;
}

TEST_F(RosterStrength, TheRotationIsGradedByItsStartersOverallValue)
{
    const PLAYER *ace = starter(120);
    ASSERT_GE(ace->get_starting_pitcher_grade(top->league_id, false), 3);
    top->pitching_staff.rotation_size = 2;
    int16_t grades[ROSTER_GRADE_ENTRIES];
    grade_roster_slots(top, grades);
    // One starter in a rotation of two: the mean is half his value, which
    // the pooled bands grade by the rotation's average.
    const int half = (ace->values.overall_value + 1) / 2;
    major->value_grade_table[11] = static_cast<int16_t>(half);
    grade_roster_slots(top, grades);
    EXPECT_EQ(grades[11 + 2], 0);
    major->value_grade_table[11] = static_cast<int16_t>(half / 0.95);   // 0.93 .. 0.98 of it
    grade_roster_slots(top, grades);
    EXPECT_EQ(grades[11 + 2], -1);
    top->pitching_staff.rotation_size = 0;   // no places: an empty rotation
    grade_roster_slots(top, grades);
    EXPECT_EQ(grades[11 + 2], -3);
}

}   // namespace
