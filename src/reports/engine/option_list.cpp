// option_list.cpp - reading and writing option list files.
#include "reports/engine/option_list.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/text_file.h"

namespace {

// A decimal field as a 32-bit number: leading white space and a sign
// allowed, digits up to the first other character, 0 when there are none;
// beyond the range it stops at the nearest end.
int32_t field_number(const std::string &field)
{
    // strtol itself stops at the ends of long, so where long is wider than 32 bits the two tests
    // below do the rest: "3000000000" comes back as 2147483647.
    const long number = std::strtol(field.c_str(), nullptr, 10);
    if (number > INT32_MAX)
        return INT32_MAX;
    if (number < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(number);
}

// Stored values are 16 bits: a larger number keeps its low 16 bits, as the
// files written so far rely on.
int16_t field_value(const std::string &field)
{
    // The cast to unsigned first makes the masking well defined for negative numbers too. 70000 is
    // stored as 4464 and 40000 as -25536; a number past the 32-bit range is pulled to its end
    // before this, so "3000000000" gives -1.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(field_number(field)) & 0xFFFFu));
}

} // namespace

OPTION_ITEM::OPTION_ITEM(int32_t option_id, const char *option_name, int16_t option_value)
    : id(option_id), name(option_name ? option_name : ""), value(option_value)
{
}

void OPTION_LIST::clear()
{
    options.clear();
}

bool OPTION_LIST::set_file(const FOLDER &list_folder, const char *list_file_name)
{
    // Folder and name are kept even when the file is not there yet, so a later save can create it.
    folder = list_folder;
    file_name = list_file_name ? list_file_name : "";
    return folder.file_exists(file_name.c_str());
}

// The fields of one line, taken in threes: id, value, name.
void OPTION_LIST::read_line_options(const char *line)
{
    const size_t length = std::strlen(line);
    std::string fields[3];
    int field = 0;
    size_t position = 0;
    // Each pass takes one field up to the next TAB or the end of the line. "5 TAB 1 TAB Speed"
    // fills the three fields in turn and adds option 5 with value 1; field then returns to 0 for
    // the next triple.
    while (true) {
        const char *tab = static_cast<const char *>(std::memchr(line + position, '\t', length - position));
        const size_t end = tab ? static_cast<size_t>(tab - line) : length;
        fields[field].assign(line + position, end - position);
        if (++field == 3) {
            options.add(std::make_unique<OPTION_ITEM>(field_number(fields[0]), fields[2].c_str(),
                                                      field_value(fields[1])));
            field = 0;
        }
        // Skipping the whole run of TABs keeps doubled separators from making empty fields. The
        // position stays within the line, so the memchr above never gets a negative length.
        position = end;
        while (position < length && line[position] == '\t')
            ++position;
        if (position >= length)
            return;
    }
}

bool OPTION_LIST::load()
{
    // Emptied before the file is opened, so after a failed load the list is empty and holds
    // nothing of an earlier file.
    clear();
    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, file_name.c_str(), TEXT_FILE_READ);
    if (!file)
        return false;
    char line[LINE_BUFFER_SIZE];
    // The number counts blank lines as well, so a header's place depends on its line in the file:
    // the second line can only become headers[1].
    for (int32_t number = 0; file->read_line(line, LINE_BUFFER_SIZE); ++number) {
        if (!line[0])
            continue;
        if (line[0] != '-') {
            // A line that does not start with "-" is read as options wherever it stands, even
            // among the first three.
            read_line_options(line);
        } else if (number < HEADER_COUNT && line[1]) {
            // A line of "-" alone does not get here, and that header keeps the text it had before
            // the load.
            VOND_STRING &header = headers[number];
            header = line + 1;
            header.trim_right();
            header.trim_left();
        }
    }
    close_text_file(file);
    return true;
}

bool OPTION_LIST::save()
{
    if (file_name.is_empty())
        return false;
    // Written beside the old file and moved over it, so a failed write
    // keeps the last good list.
    const std::string partial = std::string(file_name.c_str()) + ".partial";
    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, partial.c_str(), TEXT_FILE_WRITE);
    if (!file)
        return false;
    bool written = true;
    // Each write runs only while the earlier ones succeeded, so the first failure stops the rest
    // and is remembered in written.
    for (const VOND_STRING &header : headers)
        written = written && file->write_text("-") && file->write_text(header.c_str())
                  && file->write_text("\n");
    for (int32_t i = 0; written && i < options.count(); ++i) {
        const OPTION_ITEM *option = options.get(i);
        char numbers[40];
        // The longest text, "-2147483648" and "-32768" with their two TABs and the end mark, takes
        // 20 of the 40 characters.
        std::snprintf(numbers, sizeof numbers, "%ld\t%hd\t", static_cast<long>(option->id), option->value);
        written = file->write_text(numbers) && file->write_text(option->name.c_str()) && file->write_text("\n");
    }
    // Closed whether or not the writing went well, and before the move. Its result counts too,
    // since buffered text may fail to reach the disk only at this point.
    const bool closed = close_text_file(file);
    if (!written || !closed
        || !folder.move_file(partial.c_str(), folder, folder.existing_name(file_name.c_str()).c_str())) {
        folder.delete_file(partial.c_str());
        return false;
    }
    return true;
}

OPTION_ITEM *OPTION_LIST::find_option(int32_t id) const
{
    for (int32_t i = 0; i < options.count(); ++i)
        if (OPTION_ITEM *option = options.get(i); option && option->id == id)
            return option;
    return nullptr;
}

void OPTION_LIST::add_option(int32_t id, const char *option_name, int16_t default_value)
{
    OPTION_ITEM *option = find_option(id);
    if (!option) {
        // The array takes over the new option, so it is looked up again to get a pointer for the
        // marking below.
        options.add(std::make_unique<OPTION_ITEM>(id, option_name, default_value));
        option = find_option(id);
    }
    if (option)
        option->used = true;
}

int16_t OPTION_LIST::get_value(int32_t id) const
{
    const OPTION_ITEM *option = find_option(id);
    return option ? option->value : 0;
}

bool OPTION_LIST::set_value(int32_t id, int16_t value)
{
    OPTION_ITEM *option = find_option(id);
    if (!option)
        return false;
    option->value = value;
    return true;
}
