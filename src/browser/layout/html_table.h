// html_table.h - HTML_TABLE, the column record of one table of a browser
// page: the width of every column, and which columns a cell's width fixed.
#pragma once

#include <cstdint>
#include <vector>

class HTML_TABLE {
public:
    HTML_TABLE(int32_t padding, int32_t spacing);

    // Raises the count; past the room for 50 the arrays grow to the count.
    void set_column_count(int32_t count);
    int32_t get_column_count() const { return column_count; }
    // Below 1 counts as 0 (and says so); outside the count 0.
    int32_t get_column_width(int32_t column) const;
    void set_min_column_width(int32_t column, int32_t new_width, int32_t colspan);
    // The columns column .. column + colspan - 1 together at least width
    // wide: the free ones share what is missing, the last the remainder.
    void increase_column_width(int32_t column, int32_t new_width, int32_t colspan);
    // Every free column of the table shares the change to total.
    void change_free_columns_to(int32_t total);
    int32_t get_spanned_width(int32_t column, int32_t colspan) const;
    int32_t sum_column_widths() const { return get_spanned_width(0, column_count); }
    bool is_fixed(int32_t column) const;
    void fix_column(int32_t column, int32_t fixed_width);
    int32_t get_fixed_width(int32_t column) const;

    int32_t cell_padding = 2, cell_spacing = 0;
    int32_t current_row = 0, current_column = 0;

private:
    void share_among_free(int32_t first, int32_t count, int32_t amount);

    // Column sums are taken in 32 bits: wide pages overflow 16.
    std::vector<int32_t> column_widths, fixed_widths;
    std::vector<uint8_t> fixed_flags;
    int32_t column_count = 0;
};
