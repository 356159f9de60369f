// league_rules.cpp - the defaults of the shared rules block and a new
// playoff format.
#include "model/leagues/league_rules.h"

#include <cstring>

namespace {

constexpr int PAIRING_SLOT_COUNT = LEAGUE_PAIRING_PAIRS * LEAGUE_PAIRING_ROUNDS * 2;

} // namespace

LEAGUE_RULES LEAGUE_RULES::association_defaults()
{
    LEAGUE_RULES rules;
    // Every field is a whole number or a double whose zero is all zero bits.
    std::memset(static_cast<void *>(&rules), 0, sizeof rules);
    rules.disable_playoffs = 1;
    return rules;
}

PLAYOFF_FORMAT::PLAYOFF_FORMAT() : playoff_pairings(new PLAYOFF_PAIRING_SLOT[PAIRING_SLOT_COUNT])
{
    for (int r = 1; r <= LEAGUE_PLAYOFF_ROUNDS; ++r) {
        best_of[r - 1] = r == 1 ? 5 : 7;
        playoff_home_pattern[r - 1] = 3;
        playoff_first_round_seeding[r - 1] = 0;
        round_names[r - 1].set("Round ");
        round_names[r - 1].append_int(r);
    }
}

void PLAYOFF_FORMAT::clear_playoff_pairings()
{
    for (int i = 0; i < PAIRING_SLOT_COUNT; ++i)
        playoff_pairings[i] = PLAYOFF_PAIRING_SLOT{};
}

void PLAYOFF_FORMAT::clear_playoff_qualifiers()
{
    std::memset(playoff_qualifiers, 0, sizeof playoff_qualifiers);
}
