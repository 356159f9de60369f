// text_conditions.cpp - whether a text may serve a request: its exclusions,
// then its conditions in file order through the table of tests.
#include "utilities/text_conditions.h"

#include <string>

#include "utilities/program_log.h"
#include "utilities/text_category.h"

namespace {

// Decides whether a text may serve a request, and holds the process-wide table of tests used for
// that. Tests are installed by condition id through set_text_condition_test; check_conditions
// rejects on exclusions first, then runs the test of each condition until one fails. The table
// starts out null, so a text with a known condition stays out until that test is installed.
constexpr int32_t FIRST_CONDITION = 7;
constexpr int32_t LAST_CONDITION = 106;

TEXT_CONDITION_TEST *condition_tests()
{
    // Indexed by the id itself, hence the extra element: id 106 sits in tests[106], and entries 0
    // to 6 stay null.
    static TEXT_CONDITION_TEST tests[LAST_CONDITION + 1] = {};
    return tests;
}

bool names_used_object(const PTRARRAY *list, bool TEXT_OBJECT::*used)
{
    for (int32_t i = 0; list && i < list->count(); ++i) {
        const TEXT_OBJECT *named = list->get_as<TEXT_OBJECT>(i);
        if (named && named->*used)
            return true;
    }
    return false;
}

}  // namespace

bool is_known_text_condition(int32_t id)
{
    if (id < FIRST_CONDITION || id > LAST_CONDITION)
        return false;
    switch (id) {
    case 19: case 41: case 42: case 67: case 77: case 78: case 90: case 91:
        return false;
    default:
        return true;
    }
}

bool set_text_condition_test(int32_t id, TEXT_CONDITION_TEST test)
{
    if (!is_known_text_condition(id))
        return false;
    condition_tests()[id] = test;
    return true;
}

TEXT_CONDITION_TEST get_text_condition_test(int32_t id)
{
    return is_known_text_condition(id) ? condition_tests()[id] : nullptr;
}

bool TEXT_CATEGORY::check_conditions(TEXT_OBJECT *candidate)
{
    if (!candidate || candidate->has_unknown_condition)
        return false;
    // Each list goes with its own flag: reset_x1_usage lifts mutex1 exclusions, while those of
    // mutex2 last until the named object's reset_for_game.
    if (names_used_object(candidate->mutex1.get(), &TEXT_OBJECT::used_in_x1)
        || names_used_object(candidate->mutex2.get(), &TEXT_OBJECT::used_in_x2))
        return false;
    TEXT_CONDITION_OBJECTS objects;
    objects.category = this;
    for (int32_t i = 0; i < candidate->condition_count(); ++i) {
        const TEXT_CONDITION *condition = candidate->condition(i);
        if (!condition)
            continue;
        if (!is_known_text_condition(condition->id)) {
            const std::string message = "TEXT_CATEGORY::check_conditions() - unknown condition-id "
                + std::to_string(condition->id) + " in text object" + std::to_string(candidate->id);
            // Reported once: commentary asks every pitch, and each box would
            // stop the game.
            candidate->has_unknown_condition = true;
            error_msgbox(message.c_str());
            return false;
        }
        // The index stays within the table only because unknown ids have already returned above.
        const TEXT_CONDITION_TEST test = condition_tests()[condition->id];
        if (!test || !test(*condition, &objects))
            return false;
    }
    return true;
}
