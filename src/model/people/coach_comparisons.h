// coach_comparisons.h - the orders of coaches by name, skill, job value and
// team, league and nation texts, as the coach list and the computer
// managers' staff hiring sort them.
#pragma once

#include <cstdint>

#include "platform/ptr_array.h"

class COACH;

// Coach ids, larger first with a flag of 0; equal ids compare equal.
int16_t compare_coaches_by_id(const void *a, const void *b, intptr_t ascending);

// Names A to Z with a flag of 0, Z to A otherwise; equal names put the
// larger id first either way. A missing name entry reads as the empty text.
// By name: last, then first name, accent-folded, case ignored.
int compare_coaches_by_name(const COACH *a, const COACH *b, bool descending);
int16_t compare_coaches_by_name(const void *a, const void *b, intptr_t descending);
// Byte order, case counts: last then first name, or first then last.
int16_t compare_coaches_by_last_name(const void *a, const void *b, intptr_t descending);
int16_t compare_coaches_by_first_name(const void *a, const void *b, intptr_t descending);
// Nicknames in byte order, then by name A to Z in either direction.
int16_t compare_coaches_by_nickname(const void *a, const void *b, intptr_t descending);

// Texts of the loaded league in byte order, A to Z with a flag of 0; an
// empty text first. Nationality compares the nations' names (the player
// lists compare nation ids instead) and has no tie-break; the team and
// league texts tie by name A to Z in either direction.
int16_t compare_coaches_by_nationality(const void *a, const void *b, intptr_t descending);
int16_t compare_coaches_by_team_name(const void *a, const void *b, intptr_t descending);
int16_t compare_coaches_by_team_abbreviation(const void *a, const void *b, intptr_t descending);
int16_t compare_coaches_by_league_name(const void *a, const void *b, intptr_t descending);
int16_t compare_coaches_by_league_abbreviation(const void *a, const void *b, intptr_t descending);

// Skills, job values and the other numbers, larger first with a flag of 0;
// equal keys by name with the same flag.
//   X(name, field of COACH)
#define KVRN_COACH_NUMBER_COMPARATORS(X)                                                                          \
    X(compare_coaches_by_scout_majors, scout_major)                                                              \
    X(compare_coaches_by_scout_minors, scout_minor)                                                              \
    X(compare_coaches_by_scout_international, scout_international)                                               \
    X(compare_coaches_by_scout_amateurs, scout_amateur)                                                          \
    X(compare_coaches_by_amateur_preference, scout_amateur_preference)                                           \
    X(compare_coaches_by_teach_hitting, teach_hitting)                                                           \
    X(compare_coaches_by_teach_pitching, teach_pitching)                                                         \
    X(compare_coaches_by_teach_fielding, teach_fielding)                                                         \
    X(compare_coaches_by_handle_veterans, handle_veterans)                                                       \
    X(compare_coaches_by_handle_rookies, handle_rookies)                                                         \
    X(compare_coaches_by_handle_players, handle_players)                                                         \
    X(compare_coaches_by_heal_legs, heal_legs)                                                                   \
    X(compare_coaches_by_heal_arms, heal_arms)                                                                   \
    X(compare_coaches_by_heal_back, heal_back)                                                                   \
    X(compare_coaches_by_heal_other, heal_other)                                                                 \
    X(compare_coaches_by_fatigue_recovery, heal_rest)                                                            \
    X(compare_coaches_by_manager_value, manager_value)                                                           \
    X(compare_coaches_by_pitching_coach_value, pitching_coach_value)                                             \
    X(compare_coaches_by_hitting_coach_value, hitting_coach_value)                                               \
    X(compare_coaches_by_scout_value, scout_value)                                                               \
    X(compare_coaches_by_doctor_value, doctor_value)                                                             \
    X(compare_coaches_by_position, position)                                                                     \
    X(compare_coaches_by_experience, experience)                                                                 \
    X(compare_coaches_by_age, age)                                                                               \
    X(compare_coaches_by_birth_city, city_of_birth_id)

#define KVRN_DECLARE_COACH_COMPARATOR(name, field) int16_t name(const void *a, const void *b, intptr_t ascending);
KVRN_COACH_NUMBER_COMPARATORS(KVRN_DECLARE_COACH_COMPARATOR)
#undef KVRN_DECLARE_COACH_COMPARATOR
