// text_arguments.cpp - clearing the argument slots and finding an object in them.
#include "utilities/text_arguments.h"

namespace {

// Empties a request's slots and finds the n-th object of a kind by scanning them in order. When no
// slot has kind TEXT_ARGUMENT_PERSON, a lookup for it scans again, accepting the four kinds tested
// here.
bool is_person_stand_in(intptr_t kind)
{
    return kind == TEXT_ARGUMENT_PLAYER || kind == TEXT_ARGUMENT_COACH || kind == TEXT_ARGUMENT_OTHER_PERSON
        || kind == TEXT_ARGUMENT_HUMAN_MANAGER;
}

}  // namespace

void clear_text_arguments(text_argument_list *list)
{
    for (int i = 0; i < TEXT_ARGUMENT_SLOTS; ++i) {
        list->objects[i] = nullptr;
        list->kinds[i] = TEXT_ARGUMENT_NONE;
        list->extras[i] = -1;
    }
}

void *find_text_argument(const text_argument_list *list, intptr_t kind, int n)
{
    if (!list || n < 1)
        return nullptr;
    int seen = 0;
    for (int i = 0; i < TEXT_ARGUMENT_SLOTS; ++i) {
        if (list->kinds[i] == kind && ++seen == n)
            return list->objects[i];
    }
    // A single slot of kind 7 bars the second scan: asking for person 2 then gives null even
    // beside a coach.
    if (kind != TEXT_ARGUMENT_PERSON || seen > 0)
        return nullptr;
    for (int i = 0; i < TEXT_ARGUMENT_SLOTS; ++i) {
        if (is_person_stand_in(list->kinds[i]) && ++seen == n)
            return list->objects[i];
    }
    return nullptr;
}
