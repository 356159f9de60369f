// manager_rights_test.cpp - only the league's key marks a commissioner: an
// edited code, or one from another world, manager or key, marks nobody.
#include "model/people/manager_rights.h"

#include <gtest/gtest.h>

#include "app/cipher_key.h"
#include "platform/config_file.h"
#include "support/test_home.h"
#include "utilities/game_random.h"

namespace {

// Checks the code that marks a manager as commissioner, the plain codes given to others, and the
// key behind the marking code. That code depends on the key, the world id and the manager's number
// together, so each check changes one of them and expects a refusal. Plain codes are drawn at
// random but must avoid the marking one. The key itself is kept in the league settings and is made
// only on request.
const char *const WORLD_ID = "k3vW9aQx0LmT7rB2nC5pZ8yE1uH4jD6sF0gV3qK7wX2cN9bM5r";

} // namespace

TEST(ManagerRights, OnlyTheKeyedCodeOfThisWorldAndManagerMarks)
{
    const CIPHER_KEY key("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
    const CIPHER_KEY other_key("fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210");
    // The same three inputs have to give the same code each time, because a stored code is checked
    // against them later.
    const int32_t code = commissioner_rights_code(key, WORLD_ID, 3);
    EXPECT_EQ(code, commissioner_rights_code(key, WORLD_ID, 3));
    EXPECT_TRUE(rights_code_marks_commissioner(code, &key, WORLD_ID, 3));

    EXPECT_FALSE(rights_code_marks_commissioner(code + 1, &key, WORLD_ID, 3));   // edited in the file
    EXPECT_FALSE(rights_code_marks_commissioner(code, &key, WORLD_ID, 4));       // another manager's
    EXPECT_FALSE(rights_code_marks_commissioner(code, &key, "another world", 3));
    EXPECT_FALSE(rights_code_marks_commissioner(code, &other_key, WORLD_ID, 3));
    EXPECT_FALSE(rights_code_marks_commissioner(code, nullptr, WORLD_ID, 3));    // a manager's copy
    // A key object without content is refused just like a missing key.
    const CIPHER_KEY no_key;
    EXPECT_FALSE(rights_code_marks_commissioner(code, &no_key, WORLD_ID, 3));
    EXPECT_FALSE(rights_code_marks_commissioner(DEFAULT_RIGHTS_CODE, &key, WORLD_ID, 3));
}

TEST(ManagerRights, PlainCodesNeverMatchTheMarkingOne)
{
    // A fixed seed makes the 10,000 draws the same in every run.
    set_game_random_seed(40);
    for (int draw = 0; draw < 10000; ++draw) {
        // Marking codes the draws hit often, so the retry is exercised.
        const int32_t marking = draw % 2 ? 1 : MAX_DRAWN_RIGHTS_CODE;
        // The excluded code alternates between the two ends of the range, so a redraw that merely
        // stepped up or down by one would leave the range and fail.
        const int32_t code = draw_plain_rights_code(marking);
        ASSERT_NE(code, marking);
        ASSERT_GE(code, 1);
        ASSERT_LE(code, MAX_DRAWN_RIGHTS_CODE);
    }
}

TEST_F(TestHomeFixture, CommissionerKeyIsMadeOnceInTheLeagueSettings)
{
    CIPHER_KEY key;
    EXPECT_FALSE(get_commissioner_key(nullptr, true, &key));
    CONFIG_FILE settings(home.folder(), "db.cfg");
    // With false the call only looks for a key, and it leaves the output empty when there is none.
    EXPECT_FALSE(get_commissioner_key(&settings, false, &key));
    EXPECT_TRUE(key.is_empty());
    ASSERT_TRUE(get_commissioner_key(&settings, true, &key));
    // The text holds two characters for each byte of the key.
    EXPECT_EQ(key.text().size(), 2u * COMMISSIONER_KEY_BYTES);
    // A second object reads the folder again, which shows that the key reached the file without a
    // separate save.
    CONFIG_FILE reopened(home.folder(), "db.cfg");
    CIPHER_KEY again;
    ASSERT_TRUE(get_commissioner_key(&reopened, false, &again));
    EXPECT_EQ(again.text(), key.text());
    ASSERT_TRUE(get_commissioner_key(&reopened, true, &again));   // not made twice
    EXPECT_EQ(again.text(), key.text());
}
