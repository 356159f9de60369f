// grid_values_test.cpp - internal ratings on every display scale, with and
// without the cut at the top, and the value styles of the numbers shown.
#include "ui/toolkit/grid_values.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"

namespace {

// The tests switch scales and the cut in the global rating_scales, so the defaults are restored
// after each one; without this, a cut switched on in one test would change the numbers the next
// one expects.
class RatingScales : public testing::Test {
protected:
    void TearDown() override { reset_grid_settings(); }
};

// 0 is the unrated case, 1 the lowest real rating. 39 and 40 straddle a step on several scales,
// 185 and 186 do so on scale 6 (93 and 94), and 200 is the one rating here that goes over the top.
constexpr int32_t RATINGS[] = {0, 1, 39, 40, 101, 185, 186, 200};

}   // namespace

TEST_F(RatingScales, EveryRatingOnEveryScaleWithTheCutOffAndOn)
{
    // Rows: scales 0 to 7; columns: RATINGS. Above the top only where shown.
    const int32_t shown[8][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 1, 1, 2, 3, 5, 5, 6},
        {0, 1, 2, 3, 6, 10, 10, 11},
        {0, 2, 3, 3, 5, 7, 8, 8},
        {0, 1, 4, 5, 11, 19, 19, 21},
        {0, 20, 30, 30, 50, 75, 75, 80},
        {0, 1, 20, 21, 51, 93, 94, 101},
        {0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const uint8_t show_above_max : {1, 0}) {
        rating_scales.show_ratings_above_max = show_above_max;
        for (int scale = 0; scale <= 7; ++scale) {
            for (int column = 0; column < 8; ++column) {
                const int32_t rating = RATINGS[column];
                int32_t expected = shown[scale][column];
                // Only these four scales run one past their top at 200. Scales 3 and 5 show 8 and
                // 80 in both passes, and 0 and 7 show nothing.
                if (show_above_max == 0 && rating == 200 && (scale == 1 || scale == 2 || scale == 4 || scale == 6))
                    expected = expected - 1;   // 6, 11, 21, 101 cut to 5, 10, 20, 100
                SCOPED_TRACE(testing::Message() << "rating " << rating << " on scale " << scale
                                                << (show_above_max ? " shown" : " cut"));
                const auto type = static_cast<RATING_SCALE>(scale);
                EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_value(type, rating), expected);
                EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_string(type, rating),
                          expected == 0 ? std::string("-") : std::to_string(expected));
            }
        }
    }
}

TEST_F(RatingScales, OutOfRangeRatingsStayOnTheScale)
{
    // A negative rating ends at 1, not 0, because 0 is the number that prints as "-".
    EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_value(RATING_SCALE::ONE_TO_TEN, -50), 1);
    EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_value(RATING_SCALE::TWENTY_TO_EIGHTY, -500), 1);
    // No setting is made before this line, so 95 depends on the default that lets numbers go above
    // the top; with the cut on, the same 250 gives 80.
    EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_value(RATING_SCALE::TWENTY_TO_EIGHTY, 250), 95);
    rating_scales.show_ratings_above_max = 0;
    EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_value(RATING_SCALE::TWENTY_TO_EIGHTY, 250), 80);
    // A scale number outside the enum gives 0, as rows 0 and 7 do.
    EXPECT_EQ(UTILITY_FUNCTIONS::get_rating_value(static_cast<RATING_SCALE>(-3), 100), 0);
}

TEST_F(RatingScales, ValueStylesFollowTheNumbersShown)
{
    init_current_skin();
    const char *const names[] = {"GRID_ENTRY", "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_LOW_VALUE", "GRID_ENTRY_MEDIUM_VALUE",
                                 "GRID_ENTRY_HIGH_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE"};
    for (const char *name : names)
        current_skin->add_style_set()->name = name;
    // Sorting comes after the loop, once every set has its name.
    current_skin->sort_lists();
    rating_scales.actual = RATING_SCALE::ONE_TO_TEN;
    rating_scales.potential = RATING_SCALE::TWENTY_TO_EIGHTY;
    // The style is picked from the number on the scale, not from the internal rating: 150 becomes
    // 8, and 8 selects the high style.
    const auto actual = [](int32_t rating) {
        return get_grid_entry_value_style(UTILITY_FUNCTIONS::get_rating_value(rating_scales.actual, rating))->name;
    };
    const auto potential = [](int32_t rating) {
        return get_grid_entry_value_style_2(
                   UTILITY_FUNCTIONS::get_rating_value(rating_scales.potential, rating))
            ->name;
    };
    EXPECT_EQ(actual(101), "GRID_ENTRY_MEDIUM_VALUE");      // 6 of 10
    EXPECT_EQ(actual(150), "GRID_ENTRY_HIGH_VALUE");        // 8 of 10
    EXPECT_EQ(actual(39), "GRID_ENTRY_VERY_LOW_VALUE");     // 2 of 10
    EXPECT_EQ(actual(185), "GRID_ENTRY_VERY_HIGH_VALUE");   // 10 of 10
    EXPECT_EQ(potential(101), "GRID_ENTRY_MEDIUM_VALUE");   // 50
    EXPECT_EQ(potential(40), "GRID_ENTRY_VERY_LOW_VALUE");  // 30
    EXPECT_EQ(get_grid_entry_value_style(0)->name, "GRID_ENTRY");   // the "-" of rating 0
    free_current_skin();
}
