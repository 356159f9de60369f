// text_conditions.h - the tests behind the COND elements of the text file,
// reached through a table keyed by condition id so that the game's records
// can add theirs.
#pragma once

#include <cstdint>

class TEXT_CATEGORY;
struct TEXT_CONDITION;

// The objects of one condition test, each looked up at the first condition
// that needs it and shared by the later ones.
struct TEXT_CONDITION_OBJECTS {
    TEXT_CATEGORY *category = nullptr;
    void *person = nullptr;
    void *scout = nullptr;
    void *game = nullptr;
    void *team = nullptr;
    void *offer = nullptr;
    bool person_looked_up = false;
    bool scout_looked_up = false;
    bool game_looked_up = false;
    bool team_looked_up = false;
    bool offer_looked_up = false;
};

// True when the condition holds for the request (a condition skipped for a
// missing object holds).
using TEXT_CONDITION_TEST = bool (*)(const TEXT_CONDITION &condition, TEXT_CONDITION_OBJECTS *objects);

// Condition ids the file may use: 7 to 106 except 19, 41, 42, 67, 77, 78,
// 90 and 91. Any other id is reported and keeps its text out.
bool is_known_text_condition(int32_t id);
// Installs the test of a known id (null removes it). A known id without a
// test does not hold, since what it reads is not there to read.
bool set_text_condition_test(int32_t id, TEXT_CONDITION_TEST test);
TEXT_CONDITION_TEST get_text_condition_test(int32_t id);
