// record_file_io.h - the one way a table of the league database is read from
// and written to its record file: header, count, records, and the log lines
// of its kind.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/world/league_save_writer.h"
#include "model/world/record_file_header.h"
#include "model/world/record_versions.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/owned_ptr_array.h"
#include "platform/prefetch.h"
#include "utilities/calendar_date.h"
#include "utilities/program_log.h"

// What sets the record files of the kinds apart.
struct RECORD_FILE_KIND {
    const char *file_name;
    RECORD_KIND version_kind;
    const char *load_tag;
    const char *loading_message;
    bool is_optional;   // a missing file gives an empty table
};

constexpr const char *EMPTY_RECORD_FILE_MESSAGE =
    "Could not load file. It exists but does not contain any data (file size = 0 bytes).";
// Files of leagues whose world record is below this version have no header,
// only a bare record count.
constexpr int32_t WORLD_VERSION_RECORD_FILE_HEADER = 5;

// A record's stored form, through its class. A kind whose stored form
// another subsystem gives (a trade) overloads both for its class.
template <typename RECORD> bool read_stored_record(RECORD *record, DATA_DEVICE *device)
{
    return record->get_from_data_device(device);
}

template <typename RECORD> bool write_stored_record(RECORD *record, DATA_DEVICE *device)
{
    return device->put_client(record);
}

// Reads the kind's file from the folder into the table, which the caller has
// emptied: each record made, read and handed to accept, which may keep it
// in the table (true) or have it dropped (false). A record that fails to
// read, or bytes after the last record the header counts, fail the load,
// logged and noted with the file (note_damaged_record_file); the records
// before stay. A missing file is an empty table and true for an optional
// kind, false otherwise.
template <typename RECORD, typename ACCEPT>
bool load_record_file(const FOLDER *folder, const RECORD_FILE_KIND &kind, OWNED_PTRARRAY<RECORD> &table,
                      ACCEPT accept)
{
    add_to_log_file(kind.load_tag, kind.loading_message);
    if (!folder || !folder->file_exists(kind.file_name))
        return folder && kind.is_optional;
    std::unique_ptr<DATA_FILE> file = open_data_file(*folder, kind.file_name, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file) {
        note_damaged_record_file(kind.file_name, "it could not be opened.");
        return false;
    }
    if (file->size() == 0) {
        add_to_log_file(kind.load_tag, EMPTY_RECORD_FILE_MESSAGE);
        note_damaged_record_file(kind.file_name, "it is empty.");
        return false;
    }
    int32_t count = 0;
    if (get_world_record_version() >= 0 && get_world_record_version() < WORLD_VERSION_RECORD_FILE_HEADER) {
        if (!file->get_int32(&count) || count < 0) {
            note_damaged_record_file(kind.file_name, "its record count is damaged.");
            file->close();
            return false;
        }
    } else {
        int32_t version = -1;
        int16_t byte_order_code = 0;
        if (!read_data_file_header(file.get(), kind.file_name, &version, &count, &byte_order_code)) {
            note_damaged_record_file(kind.file_name, "its header is damaged.");
            file->close();
            return false;
        }
        set_record_version(kind.version_kind, version);
    }
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        if (!read_stored_record(record.get(), file.get())) {
            add_to_log_file(kind.load_tag, "A record could not be read: the file is damaged or of a later kind.");
            note_damaged_record_file(kind.file_name, "a record could not be read: the file is cut short or damaged.");
            file->close();
            return false;
        }
        RECORD *read = record.get();
        if (accept(read) && !table.add(std::move(record))) {
            file->close();
            return false;
        }
    }
    // A count that lost a bit reads fewer records than the file holds.
    if (file->remaining() != 0) {
        add_to_log_file(kind.load_tag, "The file goes on after its last record: it is damaged.");
        note_damaged_record_file(kind.file_name, "it does not end where its records end.");
        file->close();
        return false;
    }
    file->close();
    return true;
}

// Writes the records keep accepts, in slot order, behind the header of the
// kind's current version, through the save's writer; false when the file
// cannot be made, at a missing record or a failed write, or when the file
// did not reach the disk whole.
template <typename RECORD, typename KEEP>
bool save_record_file(LEAGUE_SAVE_WRITER &writer, const RECORD_FILE_KIND &kind, const OWNED_PTRARRAY<RECORD> &table,
                      const CALENDAR_DATE *game_date, KEEP keep)
{
    std::unique_ptr<DATA_FILE> file = writer.open_file(kind.file_name);
    if (!file)
        return false;
    int32_t count = 0;
    for (int32_t i = 0; i < table.count(); ++i)
        if (!table.get(i) || keep(*table.get(i)))
            ++count;
    const int32_t version = current_record_version(kind.version_kind);
    set_record_version(kind.version_kind, version);
    bool written = write_data_file_header(file.get(), kind.file_name, version, count, game_date);
    for (int32_t i = 0; written && i < table.count(); ++i) {
        RECORD *record = table.get(i);
        written = record && (!keep(*record) || write_stored_record(record, file.get()));
    }
    return writer.finish_file(file, written);
}

template <typename RECORD>
bool save_record_file(LEAGUE_SAVE_WRITER &writer, const RECORD_FILE_KIND &kind, const OWNED_PTRARRAY<RECORD> &table,
                      const CALENDAR_DATE *game_date)
{
    return save_record_file(writer, kind, table, game_date, [](const RECORD &) { return true; });
}

// Writes every record of a list of references (a save list) in its order,
// behind the header of the kind's current version, through the save's
// writer; false when the file cannot be made, at a null entry or a failed
// write, or when the file did not reach the disk whole.
template <typename RECORD>
bool save_record_file(LEAGUE_SAVE_WRITER &writer, const RECORD_FILE_KIND &kind, const std::vector<RECORD *> &list,
                      const CALENDAR_DATE *game_date)
{
    std::unique_ptr<DATA_FILE> file = writer.open_file(kind.file_name);
    if (!file)
        return false;
    const int32_t version = current_record_version(kind.version_kind);
    set_record_version(kind.version_kind, version);
    bool written = list.size() <= static_cast<size_t>(INT32_MAX)
        && write_data_file_header(file.get(), kind.file_name, version, static_cast<int32_t>(list.size()), game_date);
    // A record is written whole and the next one lies elsewhere: it is
    // asked for while this one is written.
    for (size_t i = 0; written && i < list.size(); ++i) {
        if (i + 1 < list.size() && list[i + 1])
            prefetch_bytes(list[i + 1], sizeof(RECORD));
        written = list[i] && write_stored_record(list[i], file.get());
    }
    return writer.finish_file(file, written);
}
