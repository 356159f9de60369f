// injury_description_test.cpp - an injury is described by its table entry,
// else by the player's own text, else by one blank.
#include "model/world/injury_description.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/app_state.h"
#include "model/people/injury.h"
#include "model/people/player.h"
#include "model/world/database.h"

// Checks which text describes a player's injury, using a table of one entry in a local database.
// The lookup receives only the player and reaches the table through the global app state, so the
// test swaps its own database in and puts the former one back at the end.
TEST(InjuryDescription, TableEntryElseOwnTextElseABlank)
{
    DATABASE database("Injuries.lg");
    DATABASE *saved = app_state.database;
    app_state.database = &database;
    auto injury = std::make_unique<INJURY>();
    injury->name.set("sprained ankle");
    // Differs from the name, so a match proves that the description is what comes back.
    injury->description.set("a sprained ankle, the doctors say");
    injury->injury_record_id = 1;
    database.injury_types.add(std::move(injury));
    struct CASE {
        int32_t injury_id;
        const char *own_text;
        const char *expected;
    };
    // Ids count from 1: 1 is the only entry, 0 means none, and 2 falls back on the player's own
    // text.
    const CASE cases[] = {
        {1, "own", "a sprained ankle, the doctors say"},
        {0, "", " "},
        {0, "bruised ego", "bruised ego"},
        {2, "strained back", "strained back"},   // past the table
        {2, "", " "},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.injury_id);
        PLAYER player;
        player.injury_id = test.injury_id;
        player.injury_text.set(test.own_text);
        EXPECT_STREQ(get_injury_description(player), test.expected);
    }
    // The text outlives two further calls.
    PLAYER first, second;
    first.injury_id = 1;
    second.injury_text.set("other");
    const char *kept = get_injury_description(first);
    get_injury_description(second);
    get_injury_description(second);
    EXPECT_STREQ(kept, "a sprained ankle, the doctors say");
    app_state.database = saved;
}
