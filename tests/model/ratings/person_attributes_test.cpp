// person_attributes_test.cpp - personality bytes within their ranges, lifted
// for the top tiers, the leader at most 200.
#include "model/ratings/person_attributes.h"

#include <gtest/gtest.h>

#include "model/people/person.h"
#include "model/ratings/creation_state.h"
#include "utilities/game_random.h"

// Draws 2000 pairs of people from one seeded stream, an ordinary one and then an elite pitcher,
// checking trait limits on the way. The tier reaches the generator through the global
// creation_state, so it is reset before each ordinary draw. Mean work ethic must differ by more
// than 30.
TEST(PersonAttributes, TraitsStayInRangeAndTopTiersLead)
{
    set_game_random_seed(21);
    double ordinary_work = 0, elite_work = 0;
    for (int i = 0; i < 2000; ++i) {
        creation_state = CREATION_STATE{};
        PERSON person;
        person.personality_byte7 = 33;
        generate_person_attributes(&person);
        ASSERT_EQ(person.personality_byte7, 33);   // no standard draw
        ASSERT_GE(person.home_attachment, 21);
        ASSERT_GE(person.personality_greed, 11);
        ASSERT_LE(person.personality_greed, 200);
        ordinary_work += person.personality_work_ethic;

        creation_state.creation_tier_elite_pitcher = true;
        PERSON elite;
        generate_person_attributes(&elite);
        ASSERT_LE(elite.personality_leader, 200);
        ASSERT_GE(elite.personality_leader, 1);
        elite_work += elite.personality_work_ethic;
    }
    // Clears the elite flag left by the last round, so later tests don't inherit it.
    creation_state = CREATION_STATE{};
    EXPECT_GT(elite_work / 2000, ordinary_work / 2000 + 30);
}
