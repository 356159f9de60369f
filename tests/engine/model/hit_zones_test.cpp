// hit_zones_test.cpp - the zones' fixed facts: codes, mirror, the turns'
// sides, direction, depth, column and row.
#include "engine/model/hit_zones.h"

#include <gtest/gtest.h>

TEST(HitZones, CodesAndMirrorsPairUp)
{
    EXPECT_STREQ(hit_zone_code(0), "13");
    EXPECT_STREQ(hit_zone_code(86), "2F");
    // Codes run from 0 to 86, so 87 and -1 test the first index past either end. Both must give
    // the text "UNKNOWN", not a null pointer or a read outside the codes.
    EXPECT_STREQ(hit_zone_code(87), "UNKNOWN");
    EXPECT_STREQ(hit_zone_code(-1), "UNKNOWN");
    // Mirroring twice must come back to the starting zone. A mirror that moved nothing would pass
    // this too, which is why the named pairs below pin where zones go.
    for (int32_t zone = 0; zone <= LAST_OUTFIELD_ZONE; ++zone)
        EXPECT_EQ(mirror_hit_zone(mirror_hit_zone(zone)), zone) << hit_zone_code(zone);
    EXPECT_EQ(mirror_hit_zone(hit_zone_of_code("3")), hit_zone_of_code("5"));
    EXPECT_EQ(mirror_hit_zone(hit_zone_of_code("3SF")), hit_zone_of_code("5SF"));
    EXPECT_EQ(mirror_hit_zone(hit_zone_of_code("4")), hit_zone_of_code("6"));
    EXPECT_EQ(mirror_hit_zone(hit_zone_of_code("78XD")), hit_zone_of_code("89XD"));
    EXPECT_EQ(mirror_hit_zone(hit_zone_of_code("7S")), hit_zone_of_code("9S"));
    EXPECT_EQ(mirror_hit_zone(hit_zone_of_code("8LXD")), hit_zone_of_code("8RXD"));
    EXPECT_EQ(mirror_hit_zone(5), 5);   // around the plate nothing moves
}

TEST(HitZones, DirectionDepthColumnAndRowFollowTheZone)
{
    bool may_be_extra_deep = false;
    EXPECT_EQ(hit_zone_direction(hit_zone_of_code("5")), 0);
    EXPECT_EQ(hit_zone_direction(hit_zone_of_code("8LS")), 3);
    EXPECT_EQ(hit_zone_direction(hit_zone_of_code("9LS")), 6);
    EXPECT_EQ(hit_zone_direction(CATCHER_FOUL_POP_ZONE), 3);
    EXPECT_EQ(hit_zone_depth(hit_zone_of_code("78D"), &may_be_extra_deep), BD_DEEP);
    EXPECT_FALSE(may_be_extra_deep);
    EXPECT_EQ(hit_zone_depth(hit_zone_of_code("7D"), &may_be_extra_deep), BD_DEEP);
    // 78D and 7D share the depth BD_DEEP and differ only in this flag, so a caller needs both
    // answers. The flag has to turn from false to true here.
    EXPECT_TRUE(may_be_extra_deep);
    EXPECT_EQ(hit_zone_depth(hit_zone_of_code("89XD"), &may_be_extra_deep), BD_EXTRA_DEEP);
    EXPECT_EQ(hit_zone_depth(CATCHER_FOUL_POP_ZONE, &may_be_extra_deep), BD_INFIELD);
    // Both start at -1, which no expected answer uses, so an output left unwritten fails the
    // checks.
    int32_t column = -1, row = -1;
    hit_zone_column_and_row(hit_zone_of_code("56D"), &column, &row);
    EXPECT_EQ(column, 3);
    EXPECT_EQ(row, 4);
    hit_zone_column_and_row(hit_zone_of_code("7S"), &column, &row);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 2);
}

TEST(HitZones, FoulZonesAndTheTurnsSides)
{
    // Adding the answers over all zones pins the number of foul zones, so a zone that changes
    // sides shows up even if no check names it.
    int foul = 0;
    for (int32_t zone = 0; zone < HIT_ZONE_COUNT; ++zone)
        foul += is_foul_hit_zone(zone);
    EXPECT_EQ(foul, 16);
    EXPECT_FALSE(is_foul_hit_zone(CATCHER_FOUL_POP_ZONE));
    // The second argument turns the sides round: 9S is opposite field with false, 7S with true.
    EXPECT_TRUE(is_opposite_field_zone(hit_zone_of_code("9S"), false));
    EXPECT_FALSE(is_opposite_field_zone(hit_zone_of_code("7S"), false));
    EXPECT_TRUE(is_opposite_field_zone(hit_zone_of_code("7S"), true));
    EXPECT_FALSE(is_opposite_field_zone(hit_zone_of_code("8LS"), false));   // left-center is his pull side
    // A ball through the infield moves 6S to 6D, while zone 4 comes back as itself.
    EXPECT_EQ(zone_through_infield(hit_zone_of_code("6S")), hit_zone_of_code("6D"));
    EXPECT_EQ(zone_through_infield(hit_zone_of_code("4")), hit_zone_of_code("4"));
}
