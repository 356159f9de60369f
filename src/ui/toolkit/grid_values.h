// grid_values.h - what pages use when they fill grids: the skin style for a
// graded rating value, rating texts on the world's scales, a row of blank
// cells and a mouse-button test.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/grid_settings.h"

class WM_GRID;
class WM_STYLE_SET;

namespace UTILITY_FUNCTIONS {
// Grade 1 (very low) to 5 (very high) of a value already on the display
// scale; 0 for a value of 0, 3 for a scale outside 1 to 6.
int get_rating_grade(int32_t value, RATING_SCALE scale);
// An internal rating (0 to 200) as a number of the display scale, at least
// 1; 0 for a rating of 0 or a scale outside 1 to 6. A number above the top
// of the scale is cut to the top only when rating_scales says so.
int32_t get_rating_value(RATING_SCALE scale, int32_t internal_rating);
// The same as text; "-" where the number is 0.
std::string get_rating_string(RATING_SCALE scale, int32_t internal_rating);
}   // namespace UTILITY_FUNCTIONS

// The skin's value style of a grade 1..5, "GRID_ENTRY" for any other number;
// a static empty style when the skin lacks the name.
WM_STYLE_SET *get_grid_entry_style_for_grade(int grade);
// By the grade on the actual, potential, other and coach/scout scales.
WM_STYLE_SET *get_grid_entry_value_style(int32_t value);
WM_STYLE_SET *get_grid_entry_value_style_2(int32_t value);
WM_STYLE_SET *get_grid_entry_value_style_3(int32_t value);
WM_STYLE_SET *get_grid_entry_value_style_4(int32_t value);
// A named style of the current skin, or a static empty style.
WM_STYLE_SET *find_toolkit_style(const char *name);

std::string get_other_rating_text(int32_t internal_rating);

// A blank label in every column of the row, so that the row exists and is
// drawn like a data row. Labels the grid refuses are deleted.
void fill_grid_row_with_blank_cells(WM_GRID *grid, int row);

// Button n (1 = left) of the toolkit's mouse-button mask; false outside
// 1..32.
bool is_mouse_button_down(int n);
