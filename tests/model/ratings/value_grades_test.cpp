// value_grades_test.cpp - values graded against a league's distribution or
// its class average, and the role a player expects.
#include "model/ratings/value_grades.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "values_league.h"
#include "model/people/player.h"

namespace {

// Checks how a value becomes a grade with a fine part, and how grades, service time, saves and
// promises become the role a player expects. A value is placed in its class's distribution when
// the league lists at least six entries for that class, and is otherwise compared with the class
// average. The grade tests fill the league's lists and average tables and ask by league id. The
// role tests leave the lists empty and set the averages to 1000, so the limits can be read
// straight from the values.
TEST(GradeAgainstAverage, FindsTheBandAndItsFinePart)
{
    struct CASE {
        int value;
        int average;
        VALUE_GRADE grade;
    };
    // The fine part runs from 0 to 20 across a band: 350 of 700 gives 10. The last row replaces
    // the average by 1200, so its band runs from 1152 to 1284, and 48 / 6.6 again rounds to 7, as
    // in the row for 1000 against 1000.
    const std::vector<CASE> cases = {
        {0, 1000, {0, 0}},
        {-50, 1000, {0, 0}},         // a negative value counts as 0
        {350, 1000, {0, 10}},        // half of 0..700
        {700, 1000, {0, 20}},        // a shared limit belongs to the lower band
        {1000, 1000, {4, 7}},        // 960..1070: round(40 / 5.5)
        {1400, 1000, {7, 20}},
        {1401, 1000, {7, 0}},        // above 1.4 c: (x - 1320) / 200
        {2000, 1000, {7, 3}},
        {1200, 0, {4, 7}},           // an average of 0 counts as 1200
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " against " << c.average);
        EXPECT_EQ(grade_against_average(c.value, c.average), c.grade);
    }
}

class ValueGrade : public ValuesLeague {
protected:
    ValueGrade() { league = &add_league(LEAGUE_LEVEL_MAJOR); }

    // The position class is stored on each entry, so one list can hold several classes and the
    // grading has to pick out its own.
    void add_values(OWNED_PTRARRAY<LEAGUE_VALUE> *values, uint8_t position_class, std::vector<int32_t> amounts)
    {
        for (int32_t amount : amounts) {
            auto entry = std::make_unique<LEAGUE_VALUE>();
            entry->position = position_class;
            entry->value = amount;
            values->add(std::move(entry));
        }
    }

    LEAGUE *league = nullptr;
};

TEST_F(ValueGrade, UnknownLeagueIsAverage)
{
    // No league 7 exists, so the value of 900 has no influence and a fixed middle grade comes back
    // for both value and potential.
    EXPECT_EQ(LEAGUE::get_value_grade(7, 900, 2), UNKNOWN_LEAGUE_GRADE);
    EXPECT_EQ(LEAGUE::get_potential_grade(7, 900, 2), (VALUE_GRADE{4, 10}));
    // 20 + round(0.85 x (10 x 4 + 10 / 2)) on the 20..80 scale.
    EXPECT_EQ(20 + static_cast<int>(0.85 * (10 * UNKNOWN_LEAGUE_GRADE.grade + UNKNOWN_LEAGUE_GRADE.fine / 2) + 0.5),
              58);
}

TEST_F(ValueGrade, FiveEntriesGradeByTheClassAverage)
{
    // These amounts are tiny beside the 1000 asked about, so the two methods give clearly
    // different answers: {4, 7} against the average, but the top grade within the distribution.
    add_values(&league->league_values, 2, {10, 20, 30, 40, 50});
    league->value_grade_table[2] = 1000;
    EXPECT_EQ(LEAGUE::get_value_grade(1, 1000, 2), (VALUE_GRADE{4, 7}));
    add_values(&league->league_values, 2, {60});   // a sixth: the distribution decides
    EXPECT_EQ(LEAGUE::get_value_grade(1, 1000, 2).grade, 7);
}

TEST_F(ValueGrade, LargeDistributionGradesByPercentile)
{
    add_values(&league->league_values, 2, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
    // If these were counted, 550 would stand above 5 of 16 entries, not 5 of 10, and land far
    // below the expected percentile.
    add_values(&league->league_values, 6, {5000, 5000, 5000, 5000, 5000, 5000});   // another class
    struct CASE {
        const char *what;
        int value;
        int16_t class_10_average;
        VALUE_GRADE grade;
    };
    // For 550, five of ten entries lie at or below it, giving 50, and half the step from 500 to
    // 600 adds 5. For 1200 all ten lie below, giving 100, and two steps of 100 past the largest
    // entry add 20.
    const std::vector<CASE> cases = {
        {"halfway between the 5th and 6th of 10: P 55 - 7", 550, 0, {3, 17}},
        {"below every entry: P 100 x 50 / 100 / 10 - 7", 50, 0, {0, 7}},
        {"above every entry, next taken as 1100: P 120", 1200, 0, {7, 38}},
        {"twice the class-10 average adds 50 x 0.6", 2000, 1000, {7, 32}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // Slot 10 is set although class 2 is graded, because the adjustment for very high values
        // looks at that class's average whatever class is asked for.
        league->value_grade_table[10] = c.class_10_average;
        EXPECT_EQ(LEAGUE::get_value_grade(1, c.value, 2), c.grade);
    }
    // The talent side has its own distribution and averages.
    league->potential_grade_table[2] = 500;
    // The potential list is empty here, so this is graded by average: 500 against 500 falls in the
    // same band as 1000 against 1000.
    EXPECT_EQ(LEAGUE::get_potential_grade(1, 500, 2), (VALUE_GRADE{4, 7}));
}

TEST_F(ValueGrade, ClosersAreGradedAmongRelievers)
{
    // Neither class reaches six entries alone, so a distribution grade is possible only if the two
    // are pooled.
    add_values(&league->league_values, 12, {100, 200, 300});
    add_values(&league->league_values, 13, {400, 500, 600});
    // Six entries of class 12 with 13 pooled in: 350 stands at P 58.3,
    // less 7; three entries alone would grade by the average.
    const VALUE_GRADE reliever = LEAGUE::get_value_grade(1, 350, 12);
    // Three of the six pooled entries lie at or below 350, giving 50, and half the step from 300
    // to 400 adds 8.3. Asking for class 13 must give the very same answer.
    EXPECT_EQ(LEAGUE::get_value_grade(1, 350, 13), reliever);
    EXPECT_EQ(reliever, (VALUE_GRADE{4, 2}));
}

TEST_F(ValueGrade, DegenerateEntriesDivideByNothing)
{
    // Six entries of 0: the smallest entry is 0, and a value of 0 finds 0
    // with no entry above (next round(1.1 x 0) = 0).
    add_values(&league->league_values, 3, {0, 0, 0, 0, 0, 0});
    // The value equals the largest entry and the assumed next one is 0 as well, so the step
    // between them has no width to divide by.
    const VALUE_GRADE at_zero = LEAGUE::get_value_grade(1, 0, 3);
    EXPECT_EQ(at_zero.grade, 7);   // P 100, all six at or below
    add_values(&league->league_potential_values, 3, {0, 5, 6, 7, 8, 9});
    // A value below the smallest entry is normally scaled by that entry, which is 0 here. The
    // percentile has to come out as 0, and taking 7 off must not push the grade below {0, 0}.
    EXPECT_EQ(LEAGUE::get_potential_grade(1, -1, 3), (VALUE_GRADE{0, 0}));   // smallest 0: P 0, less 7
}

TEST_F(ValueGrade, GradeFollowsEveryChangeOfTheList)
{
    // Each change is made after a grade was asked, so a distribution kept
    // from before it would grade 550 among the old ten entries.
    struct CASE {
        const char *what;
        // A plain function pointer is enough because the lambdas capture nothing; each one works
        // on the list it is handed.
        void (*change)(OWNED_PTRARRAY<LEAGUE_VALUE> &values);
        VALUE_GRADE grade;
    };
    const std::vector<CASE> cases = {
        {"the top five removed: 550 is above the rest", [](OWNED_PTRARRAY<LEAGUE_VALUE> &values) {
             // Index 0 is removed five times since the rest move up, taking out 1000 to 600. Five
             // entries remain, one too few for a distribution, so the class average decides.
             for (int i = 0; i < 5; ++i)
                 values.remove(0);
         }, grade_against_average(550, 0)},
        {"an entry replaced by a larger one",
         [](OWNED_PTRARRAY<LEAGUE_VALUE> &values) {
             auto larger = std::make_unique<LEAGUE_VALUE>();
             larger->position = 2;
             larger->value = 2000;
             // With 2000 in place of 100, just four of ten entries lie at or below 550: 40 plus
             // half a step of 10 is 45, less 7 is 38.
             values.replace(9, std::move(larger));   // 100 out
         }, {3, 3}},
        {"one taken out", [](OWNED_PTRARRAY<LEAGUE_VALUE> &values) { values.release(0); }, {4, 6}},
        {"emptied", [](OWNED_PTRARRAY<LEAGUE_VALUE> &values) { values.clear_elements(); },
         grade_against_average(550, 0)},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // The league is shared by all cases, so the list is rebuilt before each change.
        league->league_values.clear_elements();
        add_values(&league->league_values, 2, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
        // This is the earlier question that the change must outdate. It also stops the test if the
        // starting list does not grade as assumed.
        ASSERT_EQ(LEAGUE::get_value_grade(1, 550, 2), (VALUE_GRADE{3, 17}));
        c.change(league->league_values);
        EXPECT_EQ(LEAGUE::get_value_grade(1, 550, 2), c.grade);
    }
}

class RoleExpectation : public ValuesLeague {
protected:
    RoleExpectation()
    {
        majors = &add_league(LEAGUE_LEVEL_MAJOR);
        majors->avg_rating_overall = 100;
        majors->avg_rating_stuff = 100;
        // The second argument ties this league to league 1 as its parent, whose averages its
        // players are measured against.
        add_league(LEAGUE_LEVEL_TRIPLE_A, 1);
        for (int16_t &average : majors->value_grade_table)
            average = 1000;
    }

    LEAGUE *majors = nullptr;
};

TEST_F(RoleExpectation, MinorLeaguersExpectTheMajorsByValueOrService)
{
    struct CASE {
        const char *what;
        int16_t overall;
        uint8_t service_years;
        uint8_t expectation;
    };
    // The limits are strict: with an average of 1000, 801 passes 0.8 and 800 does not, and four
    // years of service lower the bar to 0.65. Six years suffice even with a value of 0.
    const std::vector<CASE> cases = {
        {"above 0.8 of the parent's average", 801, 0, EXPECTS_MAJORS},
        {"at 0.8", 800, 0, EXPECTS_NOTHING},
        {"four years and above 0.65", 651, 4, EXPECTS_MAJORS},
        {"four years at 0.65", 650, 4, EXPECTS_NOTHING},
        {"six years, no value", 0, 6, EXPECTS_MAJORS},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER player;
        player.position = 6;
        player.league_id = 2;
        player.values.overall_value = c.overall;
        player.mlb_service_years = c.service_years;
        player.compute_role_expectation();
        EXPECT_EQ(player.expectation, c.expectation);
    }
    PLAYER nowhere;
    // League 9 was not added, so there is no parent to compare with and the call has to end
    // without an expectation.
    nowhere.league_id = 9;
    nowhere.expectation = 0;
    nowhere.compute_role_expectation();
    EXPECT_EQ(nowhere.expectation, EXPECTS_NOTHING);
}

TEST_F(RoleExpectation, TopLeagueHittersByValueAndSpeed)
{
    struct CASE {
        const char *what;
        int16_t overall;
        uint8_t speed;
        uint8_t expectation;
    };
    // Service 0: the value judged is round(0.9 x overall).
    const std::vector<CASE> cases = {
        {"above 1.25 of the average", 1400, 50, EXPECTS_MIDDLE_OF_LINEUP},
        {"above the average and fast", 1120, 140, EXPECTS_TOP_OF_LINEUP},
        {"above the average, slow", 1120, 50, EXPECTS_STARTING_LINEUP},
        {"above 0.9", 1001, 50, EXPECTS_STARTING_LINEUP},
        {"at 0.9", 1000, 140, EXPECTS_BENCH},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER player;
        player.position = 6;
        player.league_id = 1;
        player.values.overall_value = c.overall;
        player.running_ratings.speed = c.speed;
        player.running_ratings.stealing = c.speed;
        player.compute_role_expectation();
        EXPECT_EQ(player.expectation, c.expectation);
    }
}

TEST_F(RoleExpectation, TopLeaguePitchersAndPromisedRoles)
{
    PLAYER pitcher;
    pitcher.position = POSITION_PITCHER;
    pitcher.role = 11;
    pitcher.league_id = 1;
    pitcher.mlb_service_years = 10;   // judged at 1.1 x overall
    pitcher.values.overall_value = 2000;
    pitcher.true_pitching_ratings.misc.velocity = 10;
    pitcher.true_pitching_ratings.pitches[PITCH::FASTBALL] = 90;
    pitcher.true_pitching_ratings.pitches[PITCH::SLIDER] = 90;
    pitcher.true_pitching_ratings.pitches[PITCH::SINKER] = 90;
    pitcher.true_pitching_ratings.misc.stamina = 75;
    // Makes sure the pitcher already grades as a starter at stamina 75, so that the bullpen result
    // below comes from stamina and not from his pitches.
    ASSERT_EQ(pitcher.get_starting_pitcher_grade(1, false), 4);
    pitcher.compute_role_expectation();
    EXPECT_EQ(pitcher.expectation, EXPECTS_BULLPEN);   // stamina 75 never expects the rotation
    pitcher.true_pitching_ratings.misc.stamina = 76;
    pitcher.compute_role_expectation();
    EXPECT_EQ(pitcher.expectation, EXPECTS_ROTATION);

    pitcher.true_pitching_ratings.misc.stamina = 40;
    // Five saves in 15 games is 0.33 a game, enough to count as a recent closer, which now decides
    // in place of the rotation.
    auto saves = std::make_unique<BASIC_PITCHING_STATS>();
    saves->year = 2019;
    saves->split_id = 1;
    saves->g = 15;
    saves->s = 5;
    pitcher.pitching_lines.add(std::move(saves));
    pitcher.compute_role_expectation();
    EXPECT_EQ(pitcher.expectation, EXPECTS_CLOSER);

    pitcher.contract.years = 2;
    struct PROMISE {
        uint8_t role;
        uint8_t expectation;
    };
    // A promise of 11 gives the rotation despite a stamina of 40, while a promise of 12 does not
    // lower the closer expectation his saves have earned.
    for (const PROMISE &promise : {PROMISE{1, EXPECTS_PROMISED_LINEUP}, PROMISE{11, EXPECTS_ROTATION},
                                   PROMISE{13, EXPECTS_CLOSER}, PROMISE{12, EXPECTS_CLOSER}}) {
        SCOPED_TRACE(static_cast<int>(promise.role));
        pitcher.contract.promised_role = promise.role;
        pitcher.compute_role_expectation();
        EXPECT_EQ(pitcher.expectation, promise.expectation);
    }
}

TEST_F(RoleExpectation, PromisedLineupKeepsTopAndMiddleSpots)
{
    PLAYER hitter;
    hitter.position = 6;
    hitter.league_id = 1;
    // With no service, 1400 is judged as 1260, above the 1250 for the middle of the lineup, so the
    // promise of a lineup spot adds nothing.
    hitter.values.overall_value = 1400;
    hitter.contract.years = 1;
    hitter.contract.promised_role = 1;
    hitter.compute_role_expectation();
    EXPECT_EQ(hitter.expectation, EXPECTS_MIDDLE_OF_LINEUP);
    // Judged as 901, he would expect just a starting spot, and there the promise takes over.
    hitter.values.overall_value = 1001;
    hitter.compute_role_expectation();
    EXPECT_EQ(hitter.expectation, EXPECTS_PROMISED_LINEUP);
    EXPECT_STREQ(get_expectation_text(hitter.expectation), "");
    EXPECT_STREQ(get_expectation_text(EXPECTS_MIDDLE_OF_LINEUP), "Expects a spot in the middle of the lineup ");
}

TEST_F(RoleExpectation, RecentCloserNeedsFiveSavesAndThreeTenthsAGame)
{
    struct CASE {
        const char *what;
        int16_t year;
        uint8_t split;
        uint8_t games;
        uint8_t saves;
        bool closer;
    };
    // Each failing row misses in one respect: 5 of 20 is 0.25 a game, 4 saves are too few even at
    // 0.8 a game, 2015 lies one year outside the window that still includes 2016, and split 2 is
    // not counted. With no games there is no rate to work out, so the answer is no.
    const std::vector<CASE> cases = {
        {"5 saves in 15 games", 2016, 1, 15, 5, true},
        {"5 saves in 20 games", 2020, 1, 20, 5, false},
        {"4 saves in 5 games", 2020, 1, 5, 4, false},
        {"five years ago", 2015, 1, 10, 9, false},
        {"another split", 2020, 2, 10, 9, false},
        {"no games", 2020, 1, 0, 9, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER pitcher;
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = c.year;
        line->split_id = c.split;
        line->g = c.games;
        line->s = c.saves;
        pitcher.pitching_lines.add(std::move(line));
        EXPECT_EQ(pitcher.was_recent_closer(), c.closer);
    }
}

}   // namespace
