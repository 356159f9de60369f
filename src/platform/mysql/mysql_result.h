// mysql_result.h - MYSQL_RESULT, a query's result set as a table of text
// PARAMETERs, row by row, with 16-bit row and column counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/parameter.h"

class MYSQL_RESULT {
public:
    // The counts are 16-bit: a table beyond this many rows or columns is
    // refused rather than stored past its counts.
    static constexpr int32_t MAX_ROWS = INT16_MAX;
    static constexpr int32_t MAX_COLUMNS = INT16_MAX;

    int16_t rows = 0;
    int16_t columns = 0;

    // Empties the table and, when rows x columns > 0, makes that many empty
    // text cells. False (and an empty table) when a count does not fit.
    bool resize(int32_t row_count, int32_t column_count);
    void clear();

    // Null outside the table.
    PARAMETER *cell(int32_t row, int32_t column);
    const PARAMETER *cell(int32_t row, int32_t column) const;
    // The cell's text ("" outside the table) and its length in bytes, which
    // counts zero bytes inside a value.
    const char *text(int32_t row, int32_t column) const;
    size_t length(int32_t row, int32_t column) const;
    bool set_cell_bytes(int32_t row, int32_t column, const char *bytes, size_t length);

private:
    bool inside(int32_t row, int32_t column) const
    {
        return row >= 0 && row < rows && column >= 0 && column < columns;
    }

    std::vector<PARAMETER> cells;
    std::vector<size_t> lengths;
};
