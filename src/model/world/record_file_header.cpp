// record_file_header.cpp - writing, reading and checking the record-file
// header, and closing a written record file.
#include "model/world/record_file_header.h"

#include <cassert>
#include <cstring>

#include "platform/data_device.h"
#include "platform/data_file.h"
#include "utilities/calendar_date.h"

namespace {

// Constants after the format generation; no reader uses them.
constexpr int32_t HEADER_CONSTANTS[] = {10, 37, 56, 1};
// The reader turns this marker into byte order code 0.
constexpr uint8_t BYTE_ORDER_MARKER = 1;
constexpr uint8_t MARKER_FOLLOWER = 48;
constexpr int32_t RESERVED_BYTES = 48;

// Stops at the first failed write, so a false result can leave part of the run written.
bool put_zero_bytes(DATA_DEVICE *device, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!device->put_uint8(0))
            return false;
    return true;
}

// Reads the bytes one by one instead of seeking, so it also works on a stream and notices when the
// data ends early.
bool skip_bytes(DATA_DEVICE *device, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        uint8_t ignored = 0;
        if (!device->get_uint8(&ignored))
            return false;
    }
    return true;
}

bool skip_int32s(DATA_DEVICE *device, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        int32_t ignored = 0;
        if (!device->get_int32(&ignored))
            return false;
    }
    return true;
}

// A null or unset date is stored as three zeros, which keeps the header's length fixed.
// read_record_file_game_date depends on the order day, month, year.
bool put_date(DATA_DEVICE *device, const CALENDAR_DATE *date)
{
    const bool has_date = date && date->is_set();
    return device->put_int32(has_date ? date->day : 0)
        && device->put_int32(has_date ? date->month : 0)
        && device->put_int32(has_date ? date->year : 0);
}

// These six values and the three of put_date are the nine that read_data_file_header skips.
bool put_time_of_writing(DATA_DEVICE *device)
{
    CALENDAR_DATE now;
    now.set_to_now();
    return device->put_int32(now.day)
        && device->put_int32(now.month)
        && device->put_int32(now.year)
        && device->put_int32(now.hour)
        && device->put_int32(now.minute)
        && device->put_int32(now.second);
}

// Writes the name and fills the field with zeros: "parks.dat" takes nine bytes and the rest are
// zero. At least one zero always follows, because a longer name is cut to the field size less one.
// The assertion is there because a cut name would no longer equal the full one on reading.
bool put_name_field(DATA_DEVICE *device, const char *file_name)
{
    const size_t length = std::strlen(file_name);
    assert(length < static_cast<size_t>(RECORD_FILE_NAME_FIELD_SIZE));
    const int32_t written = length < RECORD_FILE_NAME_FIELD_SIZE ? static_cast<int32_t>(length)
                                                                 : RECORD_FILE_NAME_FIELD_SIZE - 1;
    return device->write_exact(file_name, written)
        && put_zero_bytes(device, RECORD_FILE_NAME_FIELD_SIZE - written);
}

// The stored name up to its first zero byte, compared byte for byte.
bool name_field_matches(const char (&field)[RECORD_FILE_NAME_FIELD_SIZE], const char *file_name)
{
    // strnlen keeps the scan inside the field even when the file holds no zero byte there.
    // Comparing lengths first rejects a mere prefix, such as "park" for "parks.dat".
    const size_t stored_length = strnlen(field, RECORD_FILE_NAME_FIELD_SIZE);
    return stored_length == std::strlen(file_name) && std::memcmp(field, file_name, stored_length) == 0;
}

// An empty file has no header at all. A device that cannot tell its size
// (a stream) is read as if it held a header.
bool holds_no_bytes(DATA_DEVICE *device)
{
    return device->remaining() == 0;
}

// Holds the one pending note shared by note_damaged_record_file and take_damaged_record_file_note.
// Being a local static, it is built on first use.
std::string &damaged_file_note()
{
    static std::string note;
    return note;
}

} // namespace

// Writes the fields in the fixed order both readers expect, so a change here must be made in them
// too. The record count precedes the records, so the caller must know it beforehand. Any failure
// after the null check also sets the device's failed flag.
bool write_data_file_header(DATA_DEVICE *device, const char *file_name, int32_t record_version,
                            int32_t record_count, const CALENDAR_DATE *game_date)
{
    if (!device)
        return false;
    if (!file_name) {
        device->failed = true;
        return false;
    }
    bool ok = device->write_exact(RECORD_FILE_MAGIC, sizeof RECORD_FILE_MAGIC)
        && device->put_int32(RECORD_FILE_FORMAT_GENERATION);
    // After a failed write the remaining turns write nothing. The generation and these four
    // constants make the five integers the readers skip.
    for (int32_t constant : HEADER_CONSTANTS)
        ok = ok && device->put_int32(constant);
    ok = ok
        && put_name_field(device, file_name)
        && put_date(device, game_date)
        && put_time_of_writing(device)
        && device->put_int32(record_version)
        && device->put_int32(record_count)
        && device->put_uint8(BYTE_ORDER_MARKER)
        && device->put_uint8(MARKER_FOLLOWER)
        && put_zero_bytes(device, RESERVED_BYTES)
        && device->put_int32(RECORD_FILE_END_MARK);
    if (!ok)
        device->failed = true;
    return ok;
}

// Checks the header against the expected name and leaves the device just behind the end mark on
// success. The three output pointers may be null.
bool read_data_file_header(DATA_DEVICE *device, const char *file_name, int32_t *record_version,
                           int32_t *record_count, int16_t *byte_order_code)
{
    int32_t version = -1;
    int32_t count = -1;
    int16_t order_code = 0;
    // Every exit goes through here, so the outputs are set on failure too: version -1, count -1
    // and order code 0 unless something was read before.
    auto report = [&](bool ok) {
        if (record_version)
            *record_version = version;
        if (record_count)
            *record_count = count;
        if (byte_order_code)
            *byte_order_code = order_code;
        return ok;
    };
    if (!device || !file_name)
        return report(false);
    // An empty file counts as a valid one without records: the result is true with count 0, while
    // the version stays -1.
    if (holds_no_bytes(device)) {
        count = 0;
        return report(true);
    }

    char magic[sizeof RECORD_FILE_MAGIC];
    char name_field[RECORD_FILE_NAME_FIELD_SIZE];
    if (!device->read_exact(magic, sizeof magic) || !skip_int32s(device, 5)
        || !device->read_exact(name_field, sizeof name_field))
        return report(false);
    if (!name_field_matches(name_field, file_name))
        return report(false);

    // Game date and time of writing: nine values no reader uses.
    uint8_t marker = 0;
    int32_t end_mark = 0;
    // The single extra byte skipped is the marker's follower, so 1 + 48 = 49 bytes go by. If the
    // data ends after the version, that version is still reported along with the failure.
    if (!skip_int32s(device, 9) || !device->get_int32(&version) || !device->get_int32(&count)
        || !device->get_uint8(&marker) || !skip_bytes(device, 1 + RESERVED_BYTES)
        || !device->get_int32(&end_mark))
        return report(false);
    // Marker 1 gives 0, marker 2 gives 1 and anything else -1. An unknown marker does not make the
    // result false, so it shows only in this code.
    order_code = marker == 1 ? 0 : marker == 2 ? 1 : -1;
    return report(count >= 0 && end_mark == RECORD_FILE_END_MARK);
}

// Reads no further than the year, so the device is left inside the header and not at the first
// record. The caller's date changes only on success and must not be null.
bool read_record_file_game_date(DATA_DEVICE *device, CALENDAR_DATE *game_date)
{
    char magic[sizeof RECORD_FILE_MAGIC];
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
    if (!device || !device->read_exact(magic, sizeof magic) || std::memcmp(magic, RECORD_FILE_MAGIC, sizeof magic) != 0
        || !skip_int32s(device, 5) || !skip_bytes(device, RECORD_FILE_NAME_FIELD_SIZE) || !device->get_int32(&day)
        || !device->get_int32(&month) || !device->get_int32(&year))
        return false;
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    if (!date.is_set())
        return false;
    *game_date = date;
    return true;
}

// True only if the earlier writes, the sync and the close all succeeded.
bool finish_record_file(std::unique_ptr<DATA_FILE> &file, bool writes_succeeded)
{
    if (!file)
        return false;
    // On the disk before the save can be called done.
    const bool wrote_everything = writes_succeeded && file->sync() && !file->has_write_error();
    // Closing is a separate step so that it also happens after failed writes, when the sync above
    // is skipped.
    const bool closed = close_data_file(file);
    return wrote_everything && closed;
}

// The first note stays until it is taken; later ones are dropped, as are calls with a null
// argument.
void note_damaged_record_file(const char *file_name, const char *what)
{
    if (damaged_file_note().empty() && file_name && what)
        damaged_file_note() = std::string(file_name) + " is damaged: " + what;
}

// The swap hands over the note and empties the store, so a second call returns an empty string and
// new damage can be noted.
std::string take_damaged_record_file_note()
{
    std::string note;
    note.swap(damaged_file_note());
    return note;
}
