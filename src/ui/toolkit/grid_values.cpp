// grid_values.cpp - rating grades and value styles, rating texts, blank
// grid rows and the mouse-button test.
#include "ui/toolkit/grid_values.h"

#include <cstdio>

#include "platform/input.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"

namespace {

// Upper bounds of grades 1 to 4 per scale type; above the last is grade 5.
struct GRADE_BOUNDS {
    int32_t upper[4];
};
constexpr GRADE_BOUNDS GRADE_TABLE[6] = {
    {{1, 2, 3, 4}},       // 1 to 5
    {{2, 4, 6, 8}},       // 1 to 10
    {{2, 4, 5, 7}},       // 2 to 8
    {{4, 7, 12, 16}},     // 1 to 20
    {{30, 45, 60, 75}},   // 20 to 80
    {{20, 40, 60, 80}},   // 1 to 100
};

// Lowest and highest number of each display scale.
struct SCALE_RANGE {
    int32_t low, high, step;
};
constexpr SCALE_RANGE SCALE_RANGES[6] = {
    {1, 5, 1}, {1, 10, 1}, {2, 8, 1}, {1, 20, 1}, {20, 80, 5}, {1, 100, 1},
};

const char *const GRADE_STYLE_NAMES[6] = {
    "GRID_ENTRY", "GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_LOW_VALUE",
    "GRID_ENTRY_MEDIUM_VALUE", "GRID_ENTRY_HIGH_VALUE", "GRID_ENTRY_VERY_HIGH_VALUE",
};

}   // namespace

int UTILITY_FUNCTIONS::get_rating_grade(int32_t value, int32_t scale_type)
{
    if (value == 0)
        return 0;
    if (scale_type < 1 || scale_type > 6)
        return 3;
    const GRADE_BOUNDS &bounds = GRADE_TABLE[scale_type - 1];
    for (int grade = 0; grade < 4; ++grade) {
        if (value <= bounds.upper[grade])
            return grade + 1;
    }
    return 5;
}

int32_t UTILITY_FUNCTIONS::get_rating_value(int32_t scale_type, int32_t internal_rating)
{
    if (internal_rating <= 0)
        return 0;
    if (internal_rating > 200)
        internal_rating = 200;
    if (scale_type < 1 || scale_type > 6)
        scale_type = 4;
    const SCALE_RANGE &range = SCALE_RANGES[scale_type - 1];
    // Evenly spread 1..200 over the steps of the scale, rounding to nearest.
    const int32_t steps = (range.high - range.low) / range.step;
    const int32_t index = ((internal_rating - 1) * steps * 2 + 199) / (199 * 2);
    return range.low + index * range.step;
}

std::string UTILITY_FUNCTIONS::get_rating_string(int32_t scale_type, int32_t internal_rating)
{
    const int32_t value = get_rating_value(scale_type, internal_rating);
    if (value == 0)
        return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return text;
}

WM_STYLE_SET *find_toolkit_style(const char *name)
{
    static WM_STYLE_SET empty_style;
    WM_STYLE_SET *style = current_skin ? current_skin->find_style_set(name) : nullptr;
    return style ? style : &empty_style;
}

WM_STYLE_SET *get_grid_entry_style_for_grade(int grade)
{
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
    return (static_cast<uint32_t>(mouse_buttons) >> (n - 1)) & 1u;
}
