// person_comparisons.h - the orders of persons (players, coaches, human
// managers) by name and by personal data, as the player and coach lists
// sort by their personal columns.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ptr_array.h"

class PERSON;

// A person's texts the list comparators sort by, into a reused buffer; the
// database's fillers for a missing record (" ", "-") and a missing name
// read as empty.
enum class PERSON_TEXT { NATION_NAME, TEAM_NAME, TEAM_ABBREVIATION, LEAGUE_NAME, LEAGUE_ABBREVIATION };
void get_person_sort_text(const PERSON &person, PERSON_TEXT kind, std::string *text);

// Names: last name, then first name (accent-folded, case ignored), A to Z
// with a flag of 0 and Z to A otherwise; equal names put the larger id
// first either way. A missing name entry reads as the empty text.
int compare_persons_by_name(const PERSON *a, const PERSON *b, bool descending);
int16_t compare_persons_by_name(const void *a, const void *b, intptr_t descending);
// Record ids, larger first with a flag of 0; equal ids compare equal.
int16_t compare_persons_by_id(const void *a, const void *b, intptr_t ascending);

// The manager selection's order: last names byte-wise, Z to A with a flag
// of 0 and A to Z otherwise, then the larger id first with a flag of 0 and
// the smaller otherwise. First names are not compared.
int16_t compare_human_managers_by_name(const void *a, const void *b, intptr_t ascending);

// The level of the league of the person's team (0 without a team or a
// league found in the loaded league), larger first with a flag of 0.
int16_t compare_persons_by_league_level(const void *a, const void *b, intptr_t ascending);

// Personal data, larger first with a flag of 0 (a later birth date counts
// as larger); equal keys by name with the same flag. The nation and birth
// city compare by id.
//   X(name, key of the PERSON `person`)
#define KVRN_PERSON_DATA_COMPARATORS(X)                                                                           \
    X(compare_persons_by_experience, person.experience)                                                          \
    X(compare_persons_by_age, person.age)                                                                        \
    X(compare_persons_by_birth_date, birth_date_key(person))                                                     \
    X(compare_persons_by_nation_id, person.nation_id)                                                            \
    X(compare_persons_by_birth_city_id, person.city_of_birth_id)                                                 \
    X(compare_persons_by_bats, person.bats)                                                                      \
    X(compare_persons_by_throws, person.throws)                                                                  \
    X(compare_persons_by_weight, person.weight)                                                                  \
    X(compare_persons_by_height, person.height)                                                                  \
    X(compare_persons_by_greed, person.personality_greed)                                                        \
    X(compare_persons_by_loyalty, person.personality_loyalty)                                                    \
    X(compare_persons_by_intelligence, person.personality_intelligence)                                          \
    X(compare_persons_by_play_for_winner, person.personality_play_for_winner)                                    \
    X(compare_persons_by_work_ethic, person.personality_work_ethic)                                              \
    X(compare_persons_by_leadership, person.personality_leader)

#define KVRN_DECLARE_PERSON_COMPARATOR(name, key) int16_t name(const void *a, const void *b, intptr_t ascending);
KVRN_PERSON_DATA_COMPARATORS(KVRN_DECLARE_PERSON_COMPARATOR)
#undef KVRN_DECLARE_PERSON_COMPARATOR
