// historical_table.h - the one reader of a historical database's CSV
// tables: the line by line read that the CSV importer and the packed-file
// converter share, with the checks that refuse a damaged table before its
// rows are used.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "history_import/historical_row.h"

class FOLDER;

// The tables' lines are read into buffers of this size.
constexpr int HISTORICAL_LINE_SIZE = 2048;

// A raw line whose fields are found on demand, quotes dropped, with the
// split's rule that a comma inside double quotes is part of its field.
class RAW_CSV_LINE : public ROW_FIELDS {
public:
    void reset(const char *line);

    int field_count() const override { return static_cast<int>(starts.size()); }
    const char *field(int n) const override;

    // The line with its quoted commas turned into "/", quotes kept.
    const std::string &quoted_text() const { return text; }

private:
    std::string text;
    std::vector<size_t> starts;
    mutable std::vector<std::string> fields;
    mutable std::vector<bool> filled;
};

enum class HISTORICAL_TABLE_READ : uint8_t {
    READ,      // every line visited, the table whole
    MISSING,   // the file is not there (or cannot be opened)
    DAMAGED,   // refused: *fault says where and why
    STOPPED,   // the visitor asked to stop
};

// Line number (from 1) and line; the header is line 1. False stops the read.
using HISTORICAL_LINE_VISITOR = std::function<bool(int32_t line_number, const RAW_CSV_LINE &line)>;

// Reads file_name of the folder line by line. A table of one of the
// database's kinds is refused, with *fault "<file> line <n>: <what>", when
// it has no header line, a header column named otherwise than the one read
// there, a line longer than the buffer (its rest would read as a row of its
// own), no line at all, or a last row of fewer fields than the header
// names (a file cut inside it; a short row inside the file is whole, its
// missing columns read as empty). Any other table (kind -1) is refused only
// for an over-long line. A read error is refused for both. The visitor has
// seen the lines before a refusal found at the end: a caller applies them
// only on READ.
HISTORICAL_TABLE_READ read_historical_table(const FOLDER &folder, const char *file_name, int kind,
                                            const HISTORICAL_LINE_VISITOR &visit, std::string *fault);
