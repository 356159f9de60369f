// historical_table.cpp - the checked line reader of the historical tables.
#include "history_import/historical_table.h"

#include "platform/folder.h"
#include "platform/text_file.h"

// Quoted commas must be turned into "/" before the scan, because each comma still in the text then
// starts a new field. The line x,"a,b",y becomes x,"a/b",y with starts 0, 2 and 8. An empty line
// still has one field, an empty one.
void RAW_CSV_LINE::reset(const char *line)
{
    text = line;
    protect_quoted_commas(&text);
    starts.clear();
    starts.push_back(0);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == ',')
            starts.push_back(i + 1);
    // Both caches are renewed with the line, so text that field() returned for the former line
    // must not be used after a reset.
    fields.assign(starts.size(), std::string());
    filled.assign(starts.size(), false);
}

const char *RAW_CSV_LINE::field(int n) const
{
    if (n < 0 || n >= field_count())
        return "";
    if (!filled[n]) {
        // A field ends one character before the next start, which skips the comma; the last field
        // runs to the end of the text.
        const size_t end = n + 1 < field_count() ? starts[n + 1] - 1 : text.size();
        std::string &value = fields[n];
        for (size_t i = starts[n]; i < end; ++i)
            if (text[i] != '"')
                value += text[i];
        filled[n] = true;
    }
    return fields[n].c_str();
}

HISTORICAL_TABLE_READ read_historical_table(const FOLDER &folder, const char *file_name, int kind,
                                            const HISTORICAL_LINE_VISITOR &visit, std::string *fault)
{
    TEXT_FILE file;
    if (!file.open(folder, TEXT_FILE_READ, false, file_name))
        return HISTORICAL_TABLE_READ::MISSING;
    const bool is_known_table = kind >= 0 && kind < HISTORICAL_KIND_COUNT;
    auto refuse = [&](int32_t line_number, const std::string &what) {
        file.close();
        *fault = std::string(file_name) + " line " + std::to_string(line_number) + ": " + what;
        return HISTORICAL_TABLE_READ::DAMAGED;
    };
    std::vector<char> buffer(HISTORICAL_LINE_SIZE);
    RAW_CSV_LINE line;
    int32_t line_number = 0;
    int header_fields = 0;
    int last_fields = 0;
    while (file.read_line(buffer.data(), HISTORICAL_LINE_SIZE)) {
        ++line_number;
        // Checked before the visit, so a cut line is refused without its first part being visited
        // as a row.
        if (file.line_was_cut())
            return refuse(line_number, "the line is longer than " + std::to_string(HISTORICAL_LINE_SIZE - 1)
                                           + " characters");
        line.reset(buffer.data());
        if (line_number == 1 && is_known_table) {
            const std::string header_fault = historical_header_fault(kind, line);
            if (!header_fault.empty())
                return refuse(1, header_fault);
            header_fields = line.field_count();
            last_fields = header_fields;
        } else if (line_number > 1) {
            // An empty line counts as full, so a blank line at the end does not pass for a cut
            // row.
            const bool is_empty_line = line.field_count() == 1 && !*line.field(0);
            last_fields = is_empty_line ? header_fields : line.field_count();
        }
        if (!visit(line_number, line)) {
            file.close();
            return HISTORICAL_TABLE_READ::STOPPED;
        }
    }
    // The loop also ends on a read error, so the flag is taken before the file is closed.
    const bool read_whole = !file.has_read_error();
    file.close();
    if (!read_whole)
        return refuse(line_number + 1, "the file could not be read to its end");
    if (!is_known_table)
        return HISTORICAL_TABLE_READ::READ;
    if (line_number == 0)
        return refuse(1, "the file is empty");
    // Only the last line's count is left here: with 48 header names and 20 fields in the last row,
    // the table is refused.
    if (last_fields < header_fields)
        return refuse(line_number, std::to_string(last_fields) + " fields where the header names "
                                       + std::to_string(header_fields) + ": the file ends inside the row");
    return HISTORICAL_TABLE_READ::READ;
}
