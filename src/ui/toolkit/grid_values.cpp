// grid_values.cpp - rating grades and value styles, rating texts, blank
// grid rows and the mouse-button test.
#include "ui/toolkit/grid_values.h"

#include <cstdio>

#include "platform/input.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"
#include "utilities/game_random.h"

namespace {

// Upper bounds of grades 1 to 4 per scale type; above the last is grade 5.
struct GRADE_BOUNDS {
    // Inclusive bounds in rising order; the lookup stops at the first one the value does not
    // exceed.
    int32_t upper[4];
};
// Rows follow the numbers of RATING_SCALE, so scale n is row n - 1. SCALE_TOPS uses the same
// order.
constexpr GRADE_BOUNDS GRADE_TABLE[6] = {
    {{1, 2, 3, 4}},       // 1 to 5
    {{2, 4, 6, 8}},       // 1 to 10
    {{2, 4, 5, 7}},       // 2 to 8
    {{4, 7, 12, 16}},     // 1 to 20
    {{30, 45, 60, 75}},   // 20 to 80
    {{20, 40, 60, 80}},   // 1 to 100
};

// The top number of each display scale, where a cut stops.
constexpr int32_t SCALE_TOPS[6] = {5, 10, 8, 20, 80, 100};

// Guards the index into both tables, since a scale read from a world can hold a number that has no
// row.
bool is_display_scale(RATING_SCALE scale)
{
    return scale >= RATING_SCALE::ONE_TO_FIVE && scale <= RATING_SCALE::ONE_TO_HUNDRED;
}

// Integer division on every scale but 20 to 80, which rounds to the nearest
// number and then to the nearest multiple of 5.
int32_t scaled_rating(RATING_SCALE scale, int32_t rating)
{
    // The top rating can pass the top of a scale: 200 gives 200 / 40 + 1 = 6 on 1 to 5 and 21 on 1
    // to 20. The caller decides whether to cut it.
    switch (scale) {
    case RATING_SCALE::ONE_TO_FIVE:
        return rating / 40 + 1;
    case RATING_SCALE::ONE_TO_TEN:
        return rating / 20 + 1;
    case RATING_SCALE::TWO_TO_EIGHT:
        return rating / 31 + 2;
    case RATING_SCALE::ONE_TO_TWENTY:
        return rating / 10 + 1;
    case RATING_SCALE::TWENTY_TO_EIGHTY:
        // For 110, 110 / 3.33 + 20 is about 53.03 and rounds to 53; adding 2 gives 55, and 55 / 5
        // * 5 is 55. Without the 2, the integer division would round down to 50.
        return (round_to_int(rating / 3.33 + 20) + 2) / 5 * 5;
    case RATING_SCALE::ONE_TO_HUNDRED:
        return rating / 2 + 1;
    case RATING_SCALE::NONE:
        break;
    }
    return 0;
}

// Indexed by grade; entry 0 is the plain style for a value without a grade.
const char *const GRADE_STYLE_NAMES[6] = {
    "GRID_ENTRY", "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_LOW_VALUE",
    "GRID_ENTRY_MEDIUM_VALUE", "GRID_ENTRY_HIGH_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE",
};

}   // namespace

int UTILITY_FUNCTIONS::get_rating_grade(int32_t value, RATING_SCALE scale)
{
    // Tested before the scale, so a value of 0 gets grade 0 even where the scale is unknown.
    if (value == 0)
        return 0;
    if (!is_display_scale(scale))
        return 3;
    const GRADE_BOUNDS &bounds = GRADE_TABLE[static_cast<int32_t>(scale) - 1];
    // On 1 to 20, a value of 13 passes the bounds 4, 7 and 12 and stops at 16, which is grade 4;
    // 17 passes all four and gets grade 5.
    for (int grade = 0; grade < 4; ++grade) {
        if (value <= bounds.upper[grade])
            return grade + 1;
    }
    return 5;
}

int32_t UTILITY_FUNCTIONS::get_rating_value(RATING_SCALE scale, int32_t internal_rating)
{
    if (internal_rating == 0 || !is_display_scale(scale))
        return 0;
    int32_t value = scaled_rating(scale, internal_rating);
    const int32_t top = SCALE_TOPS[static_cast<int32_t>(scale) - 1];
    if (value > top && rating_scales.show_ratings_above_max == 0)
        value = top;
    // Keeps 0 free to mean "no rating": a negative rating such as -25 scales to -1 on 1 to 20 and
    // comes out as 1.
    return value < 1 ? 1 : value;
}

std::string UTILITY_FUNCTIONS::get_rating_string(RATING_SCALE scale, int32_t internal_rating)
{
    const int32_t value = get_rating_value(scale, internal_rating);
    if (value == 0)
        return "-";
    // Enough for any int32_t: a sign, ten digits and the terminator take 12 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return text;
}

WM_STYLE_SET *find_toolkit_style(const char *name)
{
    // One object shared by all callers, so a change made through the returned pointer shows
    // wherever a style is missing.
    static WM_STYLE_SET empty_style;
    WM_STYLE_SET *style = current_skin ? current_skin->find_style_set(name) : nullptr;
    return style ? style : &empty_style;
}

WM_STYLE_SET *get_grid_entry_style_for_grade(int grade)
{
    // A number outside 1 to 5 is turned into index 0 before it can reach past the table.
    return find_toolkit_style(GRADE_STYLE_NAMES[grade >= 1 && grade <= 5 ? grade : 0]);
}

WM_STYLE_SET *get_grid_entry_value_style(int32_t value)
{
    return get_grid_entry_style_for_grade(
        UTILITY_FUNCTIONS::get_rating_grade(value, rating_scales.actual));
}

WM_STYLE_SET *get_grid_entry_value_style_2(int32_t value)
{
    return get_grid_entry_style_for_grade(
        UTILITY_FUNCTIONS::get_rating_grade(value, rating_scales.potential));
}

WM_STYLE_SET *get_grid_entry_value_style_3(int32_t value)
{
    return get_grid_entry_style_for_grade(
        UTILITY_FUNCTIONS::get_rating_grade(value, rating_scales.other));
}

WM_STYLE_SET *get_grid_entry_value_style_4(int32_t value)
{
    return get_grid_entry_style_for_grade(
        UTILITY_FUNCTIONS::get_rating_grade(value, rating_scales.coach_scout));
}

std::string get_other_rating_text(int32_t internal_rating)
{
    return UTILITY_FUNCTIONS::get_rating_string(rating_scales.other, internal_rating);
}

bool is_mouse_button_down(int n)
{
    if (n < 1 || n > 32)
        return false;
    // The unsigned cast keeps button 32, the top bit, a plain shift by 31; the range test above
    // rules out negative shifts and shifts by 32 or more.
    return (static_cast<uint32_t>(mouse_buttons) >> (n - 1)) & 1u;
}
