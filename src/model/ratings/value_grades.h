// value_grades.h - a player value graded against a league's values of the
// same position class (LEAGUE::get_value_grade), or against one average,
// and the role a player expects (PLAYER::compute_role_expectation).
#pragma once

#include <cstdint>

// Position classes: 1 pitcher (pooled), 2..9 fielding positions, 10 the
// designated hitter or pooled hitters, 11 starter, 12 reliever, 13 closer.
constexpr int CLASS_POOLED_HITTERS = 10;
constexpr int CLASS_STARTER = 11;
constexpr int CLASS_RELIEVER = 12;
constexpr int CLASS_CLOSER = 13;

// A whole grade 0..7 and its fine part (0..20 inside the grade; above 20
// for a value beyond the top grade).
struct VALUE_GRADE {
    int grade = 0;
    int fine = 0;

    bool operator==(const VALUE_GRADE &other) const = default;
};

constexpr VALUE_GRADE UNKNOWN_LEAGUE_GRADE{4, 10};

// A value grade from here counts as a starter's.
constexpr int STARTER_GRADE = 3;

// A negative value counts as 0, an average of 0 as 1200. Grade bands run
// 0, 0.7, 0.8, 0.9, 0.96, 1.07, 1.2, 1.32, 1.4 times the average.
VALUE_GRADE grade_against_average(int value, int average);

// The player's expectation byte.
enum EXPECTATION : uint8_t {
    EXPECTS_NOTHING = 1,
    EXPECTS_STARTING_LINEUP = 2,
    EXPECTS_ROTATION = 3,
    EXPECTS_BULLPEN = 4,
    EXPECTS_CLOSER = 5,
    EXPECTS_BENCH = 6,
    EXPECTS_TOP_OF_LINEUP = 7,
    EXPECTS_MIDDLE_OF_LINEUP = 8,
    EXPECTS_MAJORS = 9,
    EXPECTS_PROMISED_LINEUP = 11,   // shown without a text
};

// The player page's text of an expectation; empty for 11 and unknown ones.
const char *get_expectation_text(int expectation);
