// historical_player_test.cpp - the person rules of a player built from his
// Master row: birth date mends, names, nation of the short country texts,
// height in centimetres, handedness and the season he is built as of.
#include "history_import/historical_importer.h"

#include <gtest/gtest.h>

#include "history_fixture.h"
#include "model/people/player.h"
#include "model/world/nation.h"
#include "utilities/text_routines.h"

namespace {

class HistoricalPlayerPerson : public HistoricalDatabaseFixture {
protected:
    // Runs after the base fixture has made the loaded league, whose world receives the nations.
    // The importer looks nations up by name, so the ones the tests expect have to exist first.
    HistoricalPlayerPerson()
    {
        for (const char *name : {"The United States", "Canada", "Virgin Islands"}) {
            auto nation = std::make_unique<NATION>();
            nation->name.set(name);
            // One nation carries the flag, so get_usa_nation_id has a single answer when an
            // unknown country falls back to it.
            nation->this_is_the_usa = std::string(name) == "The United States" ? 1 : 0;
            loaded.world->add_nation(std::move(nation));
        }
    }

    // A Master row: birth year, month, day, country, then names, weight,
    // height, bats, throws and debut.
    std::unique_ptr<PLAYER> build(const std::string &birth, const std::string &country, const std::string &body,
                                  bool use_career_season = false, int32_t season = 0)
    {
        VOND_STRING line;
        // The commas place the parts: birth fills columns 4 to 6, country 7, the names 16 and 17,
        // body 21 to 24 and the debut 25. So birth must hold exactly two commas and body exactly
        // three, even with empty values, or the columns after them shift.
        line.set(("1,testpl01,,," + birth + "," + country + ",XX,Town,,,,,,,Test,Player,,,," + body
                  + ",7/4/1931")
                     .c_str());
        // Kept in a member because the row reads its fields from this list. The next call to build
        // replaces it.
        fields = make_csv_field_list(&line);
        HISTORICAL_IMPORTER importer(&loaded);
        int32_t built = 0;
        std::unique_ptr<PLAYER> player =
            importer.create_historical_player(HISTORICAL_ROW(fields.get()), use_career_season, false, season, &built);
        // The season reported through the last argument and the one stored in the player must
        // agree.
        EXPECT_EQ(built, player->ratings_stats_year);
        return player;
    }

    std::unique_ptr<CSV_FIELD_LIST> fields;
};

// Heights go from inches to centimetres: 74 x 2.54 is 188 rounded, and 70 gives 178. Empty values
// become 183 cm, 190 pounds and a right-handed throw. The 29th becomes the 28th even though 1896
// was a leap year, and an empty birth year makes him 28 in the import year.
TEST_F(HistoricalPlayerPerson, BirthBodyAndHandedness)
{
    struct CASE {
        const char *name;
        std::string birth, body;
        int year, month, day, height, weight, bats, throws;
    };
    const CASE cases[] = {
        {"29 February becomes 28", "1896,2,29", "180,74,B,L", 1896, 2, 28, 188, 180, 3, 2},
        {"empty birth year from the import year", ",6,3", ",,R,R", 1927 - 28, 6, 3, 183, 190, 1, 1},
        {"left bat, empty throws", "1900,1,1", "200,70,L,", 1900, 1, 1, 178, 200, 2, 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<PLAYER> player = build(c.birth, "USA", c.body);
        EXPECT_STREQ(player->historical_id.c_str(), "testpl01");
        EXPECT_EQ(player->date_of_birth.year, c.year);
        EXPECT_EQ(player->date_of_birth.month, c.month);
        EXPECT_EQ(player->date_of_birth.day, c.day);
        EXPECT_EQ(player->height, c.height);
        EXPECT_EQ(player->weight, c.weight);
        EXPECT_EQ(player->bats, c.bats);
        EXPECT_EQ(player->throws, c.throws);
        EXPECT_STREQ(player->get_first_name(), "Test");
        EXPECT_STREQ(player->get_last_name(), "Player");
    }
}

TEST_F(HistoricalPlayerPerson, ShortCountryTextsFindTheirNations)
{
    WORLD &world = *loaded.world;
    EXPECT_EQ(build("1900,1,1", "CAN", "180,72,R,R")->nation_id, world.get_nation_id_by_name("Canada"));
    EXPECT_EQ(build("1900,1,1", "V.I.", "180,72,R,R")->nation_id, world.get_nation_id_by_name("Virgin Islands"));
    // A country that matches no nation falls back to the United States instead of leaving the
    // player without one.
    EXPECT_EQ(build("1900,1,1", "Atlantis", "180,72,R,R")->nation_id, world.get_usa_nation_id());
}

// The season is chosen in this order: an explicit season wins, then the debut year of the row when
// the career season is asked for, here 1931, and otherwise the import season, 1927.
TEST_F(HistoricalPlayerPerson, SeasonBuiltAs)
{
    EXPECT_EQ(build("1900,1,1", "USA", "180,72,R,R")->ratings_stats_year, 1927);
    EXPECT_EQ(build("1900,1,1", "USA", "180,72,R,R", true)->ratings_stats_year, 1931);
    EXPECT_EQ(build("1900,1,1", "USA", "180,72,R,R", true, 1925)->ratings_stats_year, 1925);
}

}   // namespace
