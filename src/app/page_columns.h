// page_columns.h - the pages' column grid: the main area split in twelve
// columns with 2-pixel gaps between them, so panels of several pages line up.
#pragma once

constexpr int PAGE_COLUMN_GAP = 2;

// The width of columns twelfths of a main area main_width wide, the gaps the
// columns span included: twelve give the whole width. Columns outside 1 to
// 12 are held to that range.
int page_column_width(int columns, int main_width);
// The same for the content area shown now; 0 before it exists.
int get_page_column_width(int columns);
