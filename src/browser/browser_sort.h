// browser_sort.h - the click-to-sort of a browser page's marked table
// columns.
#pragma once

#include <cstdint>

class HTML_LINK;

// -1, 0 or 1 comparing two cell texts ascending by the table row order
// of the header's sort kind (1 number, 2 text, 3 date, 4 amount, 5 height,
// 6 position); 0 for any other kind.
int compare_browser_sort_cells(int16_t sort_kind, const char *left, const char *right);

// Sorts the rows of the table holding the header link's cell by its
// column; the header, "hsx" and "hsi" rows keep their places and rows of
// equal keys their order. The same header twice reverses the direction,
// another keeps it. False when the link stands in no table row.
bool sort_browser_table(HTML_LINK *header_link);

// Forgets the last sorted header (its page is gone).
void forget_browser_sort_header();
