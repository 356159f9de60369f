// real_team_colors_test.cpp - the built-in club colour table and the lookup
// of a team's full name in it.
#include "setup/presets/real_team_colors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "model/teams/team.h"

namespace {

// Checks a fixed table that pairs full team names with strings of eight colours, first by reading
// it directly and then through the TEAM objects that receive the colours. Size, order and string
// format are pinned first, since the lookup and the colour setting both rest on them. A match
// needs the exact text of place, space and nickname; a name without an entry leaves the team's
// colour fields as they were. The #RRGGBB text arrives in the team as a 32-bit value with FF in
// its top byte.
TEST(RealTeamColors, TableHoldsDistinctKeysOfEightColours)
{
    int count = 0;
    const REAL_TEAM_COLORS *table = get_real_team_colors_table(&count);
    ASSERT_EQ(217, count);
    EXPECT_STREQ("Arizona Diamondbacks", table[0].key);
    EXPECT_STREQ("Washington Nationals", table[29].key);
    EXPECT_STREQ("Columbus Clippers", table[30].key);
    EXPECT_STREQ("Arizona (ARI) Diamondbacks", table[216].key);
    std::set<std::string> keys;
    int black_third = 0;
    int marker_third = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(table[i].key);
        // insert() reports false in second when the key is already in the set, so a duplicate name
        // fails here.
        EXPECT_TRUE(keys.insert(table[i].key).second);
        const std::string colors = table[i].colors;
        // Each colour takes eight characters, a '#', six digits and a comma, so colour c starts at
        // c * 8. A string of another length ends the test here, before substr could throw on a
        // start past its end.
        ASSERT_EQ(64u, colors.size());
        for (int c = 0; c < 8; ++c) {
            const std::string one = colors.substr(c * 8, 8);
            EXPECT_EQ('#', one[0]);
            EXPECT_EQ(',', one[7]);
            EXPECT_EQ(std::string::npos, one.substr(1, 6).find_first_not_of("0123456789ABCDEF")) << one;
        }
        // Offset 16 is the third colour, and a length of 7 leaves out its comma. The comparison
        // adds 1 or 0.
        black_third += colors.substr(16, 7) == "#000000";
        marker_third += colors.substr(16, 7) == "#000002";
    }
    EXPECT_EQ(76, black_third);
    EXPECT_EQ(74, marker_third);
    EXPECT_EQ(1u, keys.count("Auburn Ledwicks"));

    const struct {
        const char *key;
        const char *colors;
    } given[] = {
        {"Arizona Diamondbacks", "#DBCEAC,#A71930,#000000,#A71930,#A71930,#EBEBEB,#A71930,#1A1A1A,"},
        {"Baltimore Orioles", "#231F20,#F15C22,#000000,#231F20,#F15C22,#FFFFFF,#231F20,#231F20,"},
        {"New York Yankees", "#001133,#FFFFFF,#000000,#001133,#001133,#FFFFFF,#001133,#001133,"},
        {"Detroit Tigers", "#DE4406,#001842,#FFFFFF,#001842,#001842,#EBEBEB,#001842,#001842,"},
        {"Toronto Blue Jays", "#FFFFFF,#043EA4,#000000,#043EA4,#043EA4,#EBEBEB,#DC2A1C,#043EA4,"},
        {"Dunedin (TOR) Blue Jays", "#FFFFFF,#043EA4,#000000,#043EA4,#043EA4,#043EA4,#043EA4,#DC2A1C,"},
        {"Ogden Raptors", "#FFFFFF,#00747A,#000002,#003478,#003478,#EBEBEB,#003478,#003478,"},
        {"Arizona (ARI) Diamondbacks", "#DBCEAC,#A71930,#000000,#A71930,#A71930,#EBEBEB,#A71930,#1E1E1E,"},
    };
    for (const auto &row : given)
        EXPECT_STREQ(row.colors, find_real_team_colors(row.key)) << row.key;
}

// Holds only for a team that has had no colours set, as 1, 2 and 0 are its starting values. A
// colour from the table has FF in its top byte and can't be mistaken for them.
void expect_no_colours(const TEAM &team)
{
    EXPECT_EQ(1u, team.background_color_id);
    EXPECT_EQ(2u, team.third_color_id);
    EXPECT_EQ(0u, team.text_color_id);
    EXPECT_EQ(0u, team.ballcaps_main_color_id);
    EXPECT_EQ(0u, team.jersey_pin_stripes_color_id);
}

TEST(RealTeamColors, TeamTakesTheColoursOfItsExactFullName)
{
    TEAM major("Arizona", "ARI", "Diamondbacks");
    // The place already holds the "(ARI)" part, so the joined name is the table's last key; the
    // abbreviation "AAR" is no part of it.
    TEAM rookie("Arizona (ARI)", "AAR", "Diamondbacks");
    set_real_team_colors(&major);
    set_real_team_colors(&rookie);
    EXPECT_EQ(0xFFDBCEACu, major.text_color_id);
    EXPECT_EQ(0xFFA71930u, major.background_color_id);
    EXPECT_EQ(0xFF000000u, major.third_color_id);
    EXPECT_EQ(0xFFA71930u, major.ballcaps_main_color_id);
    EXPECT_EQ(0xFFA71930u, major.ballcaps_visor_color_id);
    EXPECT_EQ(0xFFEBEBEBu, major.jersey_main_color_id);
    EXPECT_EQ(0xFFA71930u, major.jersey_secondary_color_id);
    EXPECT_EQ(0xFF1A1A1Au, major.jersey_pin_stripes_color_id);
    // The rookie club differs in the pin stripes alone.
    EXPECT_EQ(0xFF1E1E1Eu, rookie.jersey_pin_stripes_color_id);
    rookie.jersey_pin_stripes_color_id = major.jersey_pin_stripes_color_id;
    EXPECT_EQ(major.text_color_id, rookie.text_color_id);
    EXPECT_EQ(major.third_color_id, rookie.third_color_id);
    EXPECT_EQ(major.jersey_main_color_id, rookie.jersey_main_color_id);

    // The marker-like third colour is read as an opaque colour.
    TEAM ogden("Ogden", "OGD", "Raptors");
    set_real_team_colors(&ogden);
    EXPECT_EQ(0xFF000002u, ogden.third_color_id);
    // A second call sets the same colours again.
    ogden.background_color_id = 7;
    set_real_team_colors(&ogden);
    EXPECT_EQ(0xFF00747Au, ogden.background_color_id);
    EXPECT_EQ(0xFF000002u, ogden.third_color_id);
}

TEST(RealTeamColors, NamesThatAreNoKeyKeepTheirColours)
{
    for (const auto &[place, nickname] : {std::pair{"Augusta", "GreenJackets"}, std::pair{"Arizona", ""},
                                          std::pair{"arizona", "Diamondbacks"}, std::pair{"Omaha", "Royals"},
                                          std::pair{"Portland", "Beavers"}}) {
        SCOPED_TRACE(std::string(place) + " " + nickname);
        TEAM team(place, "X", nickname);
        set_real_team_colors(&team);
        expect_no_colours(team);
    }
    // The table spells this nickname with a small j, so "GreenJackets" above misses by case alone.
    EXPECT_NE(nullptr, find_real_team_colors("Augusta Greenjackets"));
    EXPECT_EQ(nullptr, find_real_team_colors(nullptr));
}

}   // namespace
