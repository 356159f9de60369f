// database_names_test.cpp - the names database: finding and adding entries,
// random names and nicknames, linking persons and the ethnicity draw.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "utilities/game_random.h"

namespace {

PERSON_NAME *add_entry(DATABASE &database, const char *text, int32_t set, bool first_name, int16_t weight = 1)
{
    auto entry = std::make_unique<PERSON_NAME>();
    entry->text.set(text);
    entry->name_set = set;
    entry->is_first_name = first_name ? 1 : 0;
    entry->weight = weight;
    return database.add_person_name(std::move(entry));
}

TEST(DatabaseNames, FindPersonNameFollowsTheListOrder)
{
    DATABASE database("Names.lg");
    PERSON_NAME *first = add_entry(database, "Carter", 3, false);
    PERSON_NAME *second = add_entry(database, "CARTER", 5, false);
    PERSON_NAME *third = add_entry(database, "carter", 3, true);
    struct CASE {
        const char *text;
        bool from_end;
        int32_t set;
        PERSON_NAME *expected;
    };
    const CASE cases[] = {
        {"Carter", false, -1, first}, {"cArTeR", true, -1, third}, {"carter", false, 5, second},
        {"carter", true, 3, third},   {"Carter", false, 7, nullptr}, {"Cart", false, -1, nullptr},
        {nullptr, false, -1, nullptr},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "(none)") + (c.from_end ? " from the end" : ""));
        EXPECT_EQ(database.find_person_name(c.text, c.from_end, c.set), c.expected);
    }
    EXPECT_EQ(first->name_id, 1);
    EXPECT_EQ(third->name_id, 3);
    database.set_person_name_text(first, "Baker");
    EXPECT_EQ(database.find_person_name("carter", false, -1), second);
    EXPECT_EQ(database.find_person_name("BAKER", false, -1), first);
}

TEST(DatabaseNames, AddedNamesJoinSetZeroOfTheirKind)
{
    DATABASE database("Names.lg");
    EXPECT_EQ(database.add_first_name(nullptr), nullptr);
    PERSON_NAME *first = database.add_first_name("Jim");
    PERSON_NAME *last = database.add_last_name("Unknown");
    PERSON_NAME *nick = database.add_nick_name("Ace");
    EXPECT_EQ(first->is_first_name, 1);
    EXPECT_EQ(nick->is_nick_name, 1);
    EXPECT_EQ(nick->name_id, 3);
    ASSERT_EQ(database.first_names_by_set[0].size(), 1u);
    ASSERT_EQ(database.last_names_by_set[0].size(), 1u);
    EXPECT_EQ(database.last_names_by_set[0][0], last);
    EXPECT_EQ(database.first_name_weight_sums[0], 1);
    EXPECT_EQ(database.last_name_weight_sums[0], 1);
}

}  // namespace
