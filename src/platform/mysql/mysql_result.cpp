// mysql_result.cpp - MYSQL_RESULT: the bounded table of result cells.
#include "platform/mysql/mysql_result.h"

#include <cstring>

bool MYSQL_RESULT::resize(int32_t row_count, int32_t column_count)
{
    clear();
    if (row_count < 0 || column_count < 0 || row_count > MAX_ROWS || column_count > MAX_COLUMNS)
        return false;
    if (int64_t(row_count) * column_count == 0)
        return true;
    const size_t count = size_t(row_count) * size_t(column_count);
    cells.resize(count);
    lengths.assign(count, 0);
    rows = int16_t(row_count);
    columns = int16_t(column_count);
    return true;
}

void MYSQL_RESULT::clear()
{
    rows = 0;
    columns = 0;
    std::vector<PARAMETER>().swap(cells);
    std::vector<size_t>().swap(lengths);
}

PARAMETER *MYSQL_RESULT::cell(int32_t row, int32_t column)
{
    return inside(row, column) ? &cells[size_t(row) * size_t(columns) + size_t(column)] : nullptr;
}

const PARAMETER *MYSQL_RESULT::cell(int32_t row, int32_t column) const
{
    return inside(row, column) ? &cells[size_t(row) * size_t(columns) + size_t(column)] : nullptr;
}

const char *MYSQL_RESULT::text(int32_t row, int32_t column) const
{
    const PARAMETER *value = cell(row, column);
    const char *content = value ? value->get_text() : nullptr;
    return content ? content : "";
}

size_t MYSQL_RESULT::length(int32_t row, int32_t column) const
{
    return inside(row, column) ? lengths[size_t(row) * size_t(columns) + size_t(column)] : 0;
}

bool MYSQL_RESULT::set_cell_bytes(int32_t row, int32_t column, const char *bytes, size_t length)
{
    PARAMETER *value = cell(row, column);
    if (!value || !value->set_text_bytes(PARAMETER_SLOT::VALUE, bytes, length))
        return false;
    lengths[size_t(row) * size_t(columns) + size_t(column)] = bytes ? length : 0;
    return true;
}
