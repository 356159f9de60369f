// era_files.cpp - opening and reading the yearly era files.
#include "setup/historical/era_files.h"

#include <cstdlib>
#include <vector>

#include "platform/folder.h"
#include "platform/text_file.h"
#include "utilities/program_log.h"

// Opens the era files and splits their lines into fields for the importers. find_era_year_line
// builds on the other helpers: it opens a file, takes line after line from read_era_line and
// compares field 0, read by era_int, with the year.
bool open_era_file(const char *name, int32_t mode, const char *log_tag, TEXT_FILE *file)
{
    FOLDER folder;
    if (!folder.set_path("$MYCUSTDATA")) {
        if (log_tag)
            add_to_log_file(log_tag, "Error: could not open $MYCUSTDATA");
        return false;
    }
    if (!folder.enter_subfolder("database", true)) {
        if (log_tag)
            add_to_log_file(log_tag, "Error: could not open database folder");
        return false;
    }
    return file->open(folder, mode, false, name);
}

std::unique_ptr<CSV_FIELD_LIST> read_era_line(TEXT_FILE *file, int limit)
{
    // One more than the limit, for the zero byte that ends the text.
    std::vector<char> buffer(static_cast<size_t>(limit) + 1);
    while (file->read_line(buffer.data(), limit + 1)) {
        if (buffer[0] == 0)
            continue;
        VOND_STRING line(buffer.data());
        return make_csv_field_list(&line);
    }
    return nullptr;
}

std::unique_ptr<CSV_FIELD_LIST> find_era_year_line(const char *name, const char *log_tag, int32_t year, int limit,
                                                   bool last_line_stands_in, bool *year_found)
{
    if (year_found)
        *year_found = false;
    TEXT_FILE file;
    if (!open_era_file(name, TEXT_FILE_READ, log_tag, &file))
        return nullptr;
    std::unique_ptr<CSV_FIELD_LIST> last;
    while (std::unique_ptr<CSV_FIELD_LIST> fields = read_era_line(&file, limit)) {
        if (era_int(fields.get(), 0) == year) {
            if (year_found)
                *year_found = true;
            return fields;
        }
        // Each line that does not match replaces the one before, so at the end of the file this
        // holds the last line, or null when there was none.
        last = std::move(fields);
    }
    return last_line_stands_in ? std::move(last) : nullptr;
}

int32_t era_int(const CSV_FIELD_LIST *fields, int n)
{
    // Only the leading number counts, so text without one gives 0.
    return static_cast<int32_t>(std::atol(get_csv_field(fields, n).c_str()));
}

double era_double(const CSV_FIELD_LIST *fields, int n)
{
    return std::atof(get_csv_field(fields, n).c_str());
}
