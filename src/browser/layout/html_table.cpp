// html_table.cpp - the column widths of a browser page's table.
#include "browser/layout/html_table.h"

#include "utilities/program_log.h"

namespace {
// Keeps the columns of one table in three parallel arrays: the working widths, the fixed widths
// and a flag for each fixed column. The column count has to be set first, since columns outside it
// read as 0 and cannot be changed. Cells then raise single columns or spans, and whatever is
// missing or left over is shared among the columns that are not fixed.
constexpr size_t FIRST_ROOM = 50;
}

// Room for columns exists from the start, but the count is 0, so none is in use yet. Widths begin
// at 1 because get_column_width reports anything lower as an error.
HTML_TABLE::HTML_TABLE(int32_t padding, int32_t spacing)
    : cell_padding(padding), cell_spacing(spacing), column_widths(FIRST_ROOM, 1),
      fixed_widths(FIRST_ROOM, 0), fixed_flags(FIRST_ROOM, 0)
{
}

void HTML_TABLE::set_column_count(int32_t count)
{
    if (count < 0)
        return;
    if (static_cast<size_t>(count) > column_widths.size()) {
        column_widths.resize(static_cast<size_t>(count), 1);
        fixed_widths.resize(static_cast<size_t>(count), 0);
        fixed_flags.resize(static_cast<size_t>(count), 0);
    }
    column_count = count;
}

int32_t HTML_TABLE::get_column_width(int32_t column) const
{
    if (column < 0 || column >= column_count)
        return 0;
    const int32_t width = column_widths[static_cast<size_t>(column)];
    if (width < 1) {
        error_msgbox("HTML_TABLE::get_column_width - column ratio should be greater than zero");
        return 0;
    }
    return width;
}

void HTML_TABLE::set_min_column_width(int32_t column, int32_t new_width, int32_t colspan)
{
    if (column < 0 || column >= column_count) {
        error_msgbox("HTML_TABLE::set_min_column_width - could not set column width");
        return;
    }
    if (new_width <= get_column_width(column))
        return;
    // A spanning cell sets no width here, but makes sure its columns exist: column 2 with a
    // colspan of 3 raises a count of 4 to 5.
    if (colspan > 1) {
        if (column_count < column + colspan)
            set_column_count(column + colspan);
        return;
    }
    if (fixed_flags[static_cast<size_t>(column)])
        fixed_widths[static_cast<size_t>(column)] = new_width;
    else
        column_widths[static_cast<size_t>(column)] = new_width;
}

void HTML_TABLE::share_among_free(int32_t first, int32_t count, int32_t amount)
{
    int32_t free_count = 0, last_free = -1;
    for (int32_t c = first; c < first + count && c < column_count; ++c)
        if (!fixed_flags[static_cast<size_t>(c)]) {
            ++free_count;
            last_free = c;
        }
    if (free_count == 0)
        return;
    // The division truncates, so the last free column takes the remainder: 10 over three columns
    // gives 3, 3 and 4. A negative amount narrows them in the same way.
    const int32_t share = amount / free_count;
    for (int32_t c = first; c < first + count && c < column_count; ++c)
        if (!fixed_flags[static_cast<size_t>(c)])
            column_widths[static_cast<size_t>(c)] += share;
    column_widths[static_cast<size_t>(last_free)] += amount - share * free_count;
}

void HTML_TABLE::increase_column_width(int32_t column, int32_t new_width, int32_t colspan)
{
    if (column < 0 || column_count == 0) {
        error_msgbox("HTML_TABLE::increase_column_width - could not set column width");
        return;
    }
    // Widths of 20 and 30 with 60 wanted lack 10, so two free columns become 25 and 35. If every
    // column of the span is fixed, nothing changes.
    const int32_t sum = get_spanned_width(column, colspan);
    if (sum >= new_width)
        return;
    share_among_free(column, colspan, new_width - sum);
}

void HTML_TABLE::change_free_columns_to(int32_t total)
{
    // A table without rows has no column to change (a season page's
    // All-Stars before they are recorded).
    if (column_count == 0)
        return;
    share_among_free(0, column_count, total - sum_column_widths());
}

int32_t HTML_TABLE::get_spanned_width(int32_t column, int32_t colspan) const
{
    int32_t sum = 0;
    // Columns past the count add 0, so a span may reach beyond the table's edge.
    for (int32_t c = column; c < column + colspan; ++c)
        sum += get_column_width(c);
    return sum;
}

bool HTML_TABLE::is_fixed(int32_t column) const
{
    return column >= 0 && column < column_count && fixed_flags[static_cast<size_t>(column)];
}

void HTML_TABLE::fix_column(int32_t column, int32_t fixed_width)
{
    if (column < 0 || column >= column_count)
        return;
    // The flag takes the column out of later sharing, and no method clears it. The working width
    // stays as it was and still counts in the sums.
    fixed_flags[static_cast<size_t>(column)] = 1;
    fixed_widths[static_cast<size_t>(column)] = fixed_width;
}

int32_t HTML_TABLE::get_fixed_width(int32_t column) const
{
    // A column that was never fixed also answers 0; is_fixed tells the cases apart.
    return column >= 0 && column < column_count ? fixed_widths[static_cast<size_t>(column)] : 0;
}
