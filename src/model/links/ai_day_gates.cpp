// ai_day_gates.cpp - the defaults of the computer's part in the day gates.
#include "model/links/ai.h"

namespace {

// Does nothing, so a caller can go through the link without testing the pointer first.
void no_protection_list(TEAM *) {}
void no_dfa_resolution(TEAM *) {}

constexpr AI_DAY_GATES_LINK DEFAULT_DAY_GATES_LINK = {no_protection_list, no_dfa_resolution};

} // namespace

AI_DAY_GATES_LINK ai_day_gates_link = DEFAULT_DAY_GATES_LINK;

void install_ai_day_gates_link(const AI_DAY_GATES_LINK *link)
{
    // Without a link an empty one stands in, so both choices below take their defaults. The link
    // is copied, and a function installed earlier does not survive a null member.
    const AI_DAY_GATES_LINK given = link ? *link : AI_DAY_GATES_LINK{};
    ai_day_gates_link.make_expansion_protection_list = given.make_expansion_protection_list
        ? given.make_expansion_protection_list : DEFAULT_DAY_GATES_LINK.make_expansion_protection_list;
    ai_day_gates_link.resolve_expired_dfa_players = given.resolve_expired_dfa_players
        ? given.resolve_expired_dfa_players : DEFAULT_DAY_GATES_LINK.resolve_expired_dfa_players;
}
