// table_view_column.cpp - the column record and the text form the table
// records share.
#include "tables/records/table_view_column.h"

#include <cstring>

#include "ui/game/record_name.h"

// Holds the text helpers the table records share and the column record built on them. Texts are
// stored as a length followed by the bytes, and the reader refuses a length above the limit that
// the writer keeps to. A column is read in a long form with all its texts or in a short form with
// only its id, shown state and sorting, but written only in the short one. Both read paths gather
// their values first and end in init, so a failed read leaves the column as it was.
void copy_table_text(char *target, const char *text)
{
    set_record_name(target, text);
}

bool get_table_text(DATA_DEVICE *device, char *target)
{
    int32_t length = 0;
    if (!device->get_int32(&length))
        return false;
    // The length comes from the data and must be checked before it is used as a read size and as
    // an index; a negative one is refused too.
    if (length < 0 || length > TABLE_TEXT_MAX_LENGTH) {
        device->failed = true;
        return false;
    }
    // Reading into a local leaves the target untouched when the data ends early.
    char text[TABLE_TEXT_SIZE];
    // An empty text has no bytes to read and becomes just the terminator.
    if (length > 0 && !device->read_exact(text, length)) {
        device->failed = true;
        return false;
    }
    text[length] = '\0';
    // The extra byte is the terminator.
    std::memcpy(target, text, static_cast<size_t>(length) + 1);
    return true;
}

void put_table_text(DATA_DEVICE *device, const char *text)
{
    // The length is capped at what get_table_text accepts, so a longer text is cut instead of
    // making the record unreadable.
    const size_t length = strnlen(text, TABLE_TEXT_MAX_LENGTH);
    device->put_bytes_with_length(text, static_cast<int32_t>(length));
}

void TABLE_VIEW_COLUMN::init(const char *code_text, const char *title_text, const char *name_text,
                             int16_t column_id, int16_t category_id, int16_t column_width,
                             uint8_t column_flags, uint8_t is_shown, int16_t position, int16_t priority,
                             uint8_t direction)
{
    // A refilled column must not keep the heading pointers of its earlier use.
    heading_button = nullptr;
    heading_label = nullptr;
    copy_table_text(code, code_text);
    copy_table_text(title, title_text);
    copy_table_text(name, name_text);
    id = column_id;
    category = category_id;
    width = column_width;
    flags = column_flags;
    shown = is_shown;
    display_position = position;
    sort_priority = priority;
    sort_direction = direction;
}

void TABLE_VIEW_COLUMN::copy_from(const TABLE_VIEW_COLUMN &other)
{
    if (&other != this)
        *this = other;
}

bool TABLE_VIEW_COLUMN::get_from_data_device(DATA_DEVICE *device)
{
    uint8_t version = 0;
    if (!device->get_uint8(&version))
        return false;
    if (version == TABLE_VIEW_COLUMN_VERSION_SHORT) {
        int16_t stored_id = 0, position = 0, priority = 0;
        uint8_t is_shown = 0, direction = 0;
        if (!(device->get_int16(&stored_id) && device->get_uint8(&is_shown) && device->get_int16(&position)
              && device->get_int16(&priority) && device->get_uint8(&direction)))
            return false;
        // What the short form lacks gets neutral values: empty texts, category -1, width 0 and no
        // flags.
        init(nullptr, nullptr, nullptr, stored_id, -1, 0, 0, is_shown, position, priority, direction);
        return true;
    }
    if (version != TABLE_VIEW_COLUMN_VERSION_LONG) {
        // Without a known layout the following records could not be found either.
        device->failed = true;
        return false;
    }
    // The 32-bit numbers are kept aside until the whole record has come.
    char long_name[TABLE_TEXT_SIZE], long_code[TABLE_TEXT_SIZE], long_title[TABLE_TEXT_SIZE];
    int32_t stored_id = 0, stored_category = 0, position = 0, priority = 0;
    int16_t stored_width = 0;
    uint8_t stored_flags = 0, is_shown = 0, direction = 0;
    if (!(get_table_text(device, long_name) && get_table_text(device, long_code)
          && get_table_text(device, long_title) && device->get_int32(&stored_id)
          && device->get_int32(&stored_category) && device->get_int16(&stored_width)
          && device->get_uint8(&stored_flags) && device->get_uint8(&is_shown) && device->get_int32(&position)
          && device->get_int32(&priority) && device->get_uint8(&direction)))
        return false;
    // The record holds name, code, title, while init takes code, title, name; keep this in mind
    // when changing either order.
    init(long_code, long_title, long_name, static_cast<int16_t>(stored_id), static_cast<int16_t>(stored_category),
         stored_width, stored_flags, is_shown, static_cast<int16_t>(position), static_cast<int16_t>(priority),
         direction);
    return true;
}

bool TABLE_VIEW_COLUMN::put_to_data_device(DATA_DEVICE *device)
{
    // The order and widths must match the short branch of the reader. Texts, width, flags and
    // category are left out because restore_columns takes them from the catalogue.
    device->put_uint8(TABLE_VIEW_COLUMN_VERSION_SHORT);
    device->put_int16(id);
    device->put_uint8(shown);
    device->put_int16(display_position);
    device->put_int16(sort_priority);
    device->put_uint8(sort_direction);
    return true;
}
