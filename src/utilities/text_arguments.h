// text_arguments.h - the objects a text request speaks about: ten typed
// slots, found by kind and rank by the conditions and tokens.
#pragma once

#include <cstdint>

// The kind of a slot's object. Kinds 3 to 6 are not used.
enum text_argument_kind : intptr_t {
    TEXT_ARGUMENT_GAME = 1,
    TEXT_ARGUMENT_PLAYER = 2,
    TEXT_ARGUMENT_PERSON = 7,   // a PLAYER or another person record
    TEXT_ARGUMENT_TEAM = 8,
    TEXT_ARGUMENT_STRING = 9,   // a VOND_STRING holding a ready text
    TEXT_ARGUMENT_SUBLEAGUE = 10,
    TEXT_ARGUMENT_LEAGUE = 11,
    TEXT_ARGUMENT_CONTRACT = 12,   // a PLAYER_CONTRACT or a CONTRACT_OFFER
    TEXT_ARGUMENT_COACH = 13,      // in scouting reports the scout whose view is told
    TEXT_ARGUMENT_OTHER_PERSON = 14,
    TEXT_ARGUMENT_HUMAN_MANAGER = 15,
    TEXT_ARGUMENT_NONE = 16,
};

constexpr int TEXT_ARGUMENT_SLOTS = 10;
constexpr int TEXT_REQUEST_PAIRS = 5;   // slots a request writes (0 to 4)

// Three parallel arrays, every value pointer-sized. A cleared slot holds
// null, kind 16 and extra -1.
struct text_argument_list {
    void *objects[TEXT_ARGUMENT_SLOTS];
    intptr_t kinds[TEXT_ARGUMENT_SLOTS];
    intptr_t extras[TEXT_ARGUMENT_SLOTS];   // an integer the caller may attach
};

void clear_text_arguments(text_argument_list *list);

// The object of the n-th slot (n from 1) of that kind. A person (kind 7)
// that the list lacks is looked for among kinds 2, 13, 14 and 15 together.
// Null when there is none, for n below 1 and for a null list.
void *find_text_argument(const text_argument_list *list, intptr_t kind, int n);
