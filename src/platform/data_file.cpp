// data_file.cpp - DATA_FILE buffered transfers and the data file cache.
#include "platform/data_file.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/crc32.h"
#include "platform/file_fault_seam.h"
#include "platform/owned_file.h"
#include "platform/platform_error.h"
#include "platform/try_allocate.h"

namespace {

struct CACHE_SLOT {
    std::unique_ptr<uint8_t[]> idle_buffer;   // null while lent or never made
    // The folder and name rooms of the slot's last file; empty while lent.
    std::optional<FOLDER> idle_folder;
    std::string idle_name;
    bool in_use = false;
};

void lend_rooms(CACHE_SLOT &slot, std::optional<FOLDER> *folder, std::string *name)
{
    folder->swap(slot.idle_folder);
    name->swap(slot.idle_name);
    name->clear();
}

struct DATA_FILE_CACHE {
    std::vector<CACHE_SLOT> slots = std::vector<CACHE_SLOT>(DATA_FILE_CACHE_SLOTS);
    uint64_t generation = 1;   // changes when the table is rebuilt
};

DATA_FILE_CACHE &cache()
{
    static DATA_FILE_CACHE state;
    return state;
}

}   // namespace

void set_data_file_cache_size(int slots)
{
    DATA_FILE_CACHE &state = cache();
    state.slots.clear();
    state.slots.resize(slots > 0 ? static_cast<size_t>(slots) : 0);
    ++state.generation;
}

// The first idle slot with a buffer lends it; else an empty slot gets a new
// buffer; else the file has a private one.
DATA_FILE::DATA_FILE()
{
    DATA_FILE_CACHE &state = cache();
    int empty_slot = -1;
    for (size_t i = 0; i < state.slots.size(); ++i) {
        CACHE_SLOT &candidate = state.slots[i];
        if (candidate.in_use)
            continue;
        if (candidate.idle_buffer) {
            buffer = std::move(candidate.idle_buffer);
            candidate.in_use = true;
            slot = static_cast<int>(i);
            lend_rooms(candidate, &file_folder, &file_name);
            break;
        }
        if (empty_slot < 0)
            empty_slot = static_cast<int>(i);
    }
    if (!buffer) {
        buffer = try_make_array<uint8_t>(DATA_FILE_BUFFER_SIZE);
        if (!buffer)
            report_platform_error(PLATFORM_ERROR_DATA_FILE_CACHE_MEMORY);
        if (empty_slot >= 0) {
            state.slots[empty_slot].in_use = true;
            slot = empty_slot;
            lend_rooms(state.slots[empty_slot], &file_folder, &file_name);
        }
    }
    cache_generation = state.generation;
}

DATA_FILE::~DATA_FILE()
{
    // Unwritten bytes are lost, the handle is not; a file never named goes
    // with it.
    if (FILE *stream = file ? file : unnamed)
        std::fclose(stream);
    DATA_FILE_CACHE &state = cache();
    if (slot >= 0 && cache_generation == state.generation) {
        state.slots[slot].idle_buffer = std::move(buffer);
        state.slots[slot].idle_folder.swap(file_folder);
        state.slots[slot].idle_name.swap(file_name);
        state.slots[slot].in_use = false;
    }   // a private buffer goes with the file
}

bool DATA_FILE::write_to_disk(int64_t position, const void *bytes, int64_t length, int64_t *written)
{
    *written = 0;
    if (!file_call_fails(FILE_CALL::WRITE) && move_stream_to(position, STREAM_STEP::WRITE))
        *written = static_cast<int64_t>(std::fwrite(bytes, 1, static_cast<size_t>(length), file));
    stream_position = *written == length ? position + length : -1;
    if (*written != length) {
        write_error = true;
        crc_through = -1;
        return false;
    }
    // Summed while the bytes are at hand, so a save need not read its
    // files back for their list; a file nobody asked to sum (a page, a
    // picture) sums only its header byte, as the ask comes after the open.
    if (crc_through >= 0 && position == crc_through && length <= INT32_MAX
        && (sums_writes || position + length <= header_size())) {
        written_crc = crc32_sum(written_crc, bytes, static_cast<size_t>(length));
        crc_through += length;
    } else {
        crc_through = -1;
    }
    return true;
}

bool DATA_FILE::sum_writes()
{
    if (crc_through < 0)
        return false;
    sums_writes = true;
    return true;
}

bool DATA_FILE::written_size_and_crc(int64_t *size, uint32_t *crc) const
{
    if (!file || write_error || crc_through < 0 || crc_through != high_water || fill_now() > 0)
        return false;
    *size = crc_through;
    *crc = written_crc;
    return true;
}

int64_t DATA_FILE::read_from_disk(int64_t position, void *bytes, int64_t length)
{
    if (file_call_fails(FILE_CALL::READ) || !move_stream_to(position, STREAM_STEP::READ))
        return 0;
    const auto got = static_cast<int64_t>(std::fread(bytes, 1, static_cast<size_t>(length), file));
    // A short read may have met the end, which stays set until a seek.
    stream_position = got == length ? position + got : -1;
    return got;
}

// The unbuffered stream asks the system to seek at every fseeko: a stream
// that stands where a step of the same kind left it (the blocks of a file
// read or written in turn) is not moved. A change between reading and
// writing seeks, as the stream needs; a stream just opened stands at its
// start for either.
bool DATA_FILE::move_stream_to(int64_t position, STREAM_STEP step)
{
    const bool in_step = step == last_step || last_step == STREAM_STEP::NONE;
    last_step = step;
    if (position == stream_position && in_step)
        return true;
    if (fseeko(file, position, SEEK_SET) == 0)
        return true;
    stream_position = -1;
    return false;
}

int32_t DATA_FILE::cursor_now() const
{
    if (read_at)
        return static_cast<int32_t>(read_at - buffer.get());
    if (write_at)
        return static_cast<int32_t>(write_at - buffer.get());
    return cursor;
}

int32_t DATA_FILE::fill_now() const
{
    return write_at ? std::max(fill, cursor_now()) : fill;
}

void DATA_FILE::take_back_window()
{
    if (write_at && write_at != buffer.get() + cursor)
        dirty = true;
    const int32_t now = cursor_now();
    fill = fill_now();
    cursor = now;
    read_at = read_end = nullptr;
    write_at = write_end = nullptr;
}

DATA_FILE::WINDOW_TAKEN_BACK::WINDOW_TAKEN_BACK(DATA_FILE &file) : file(file)
{
    file.take_back_window();
}

DATA_FILE::WINDOW_TAKEN_BACK::~WINDOW_TAKEN_BACK()
{
    file.lend_window();
}

void DATA_FILE::lend_window()
{
    if (!file || !buffer)
        return;
    if (mode == DATA_FILE_READ) {
        read_at = buffer.get() + cursor;
        read_end = buffer.get() + fill;
    } else if (mode == DATA_FILE_WRITE) {
        write_at = buffer.get() + cursor;
        write_end = buffer.get() + buffer_size;
    }
}

bool DATA_FILE::open(const FOLDER &folder, const char *name, int32_t open_mode, int byte_order, FOLDER::NAME given)
{
    static constexpr const char *MODES[] = {"rb", "wb", "r+b"};
    if (file || !name || !name[0] || open_mode < DATA_FILE_READ || open_mode > DATA_FILE_UPDATE)
        return false;
    file = folder.open_file(MODES[open_mode], name, given);
    return file && take_stream(folder, name, open_mode, byte_order);
}

bool DATA_FILE::open_unnamed(const FOLDER &folder, int byte_order, bool *unsupported)
{
    *unsupported = false;
    if (file || unnamed)
        return false;
    file = unnamed = folder.open_unnamed_file(unsupported);
    return file && take_stream(folder, "", DATA_FILE_WRITE, byte_order);
}

bool DATA_FILE::give_name(const char *name, bool *taken)
{
    *taken = false;
    // Named only once every byte has reached it: a name never shows a part.
    if (file || !opened || write_error || !unnamed)
        return false;
    if (!file_folder->name_unnamed_file(fileno(unnamed), name, taken))
        return false;
    // The close the stream's own close put off: where it fails, the name
    // just given goes again, as a close that failed before the naming.
    const bool closed = std::fclose(unnamed) == 0;
    unnamed = nullptr;
    if (!closed) {
        file_folder->delete_file(name);
        write_error = failed = true;
        return false;
    }
    file_name.assign(name);
    return true;
}

bool DATA_FILE::take_stream(const FOLDER &folder, const char *name, int32_t open_mode, int byte_order)
{
    // Our own buffer does the buffering; stdio's would only copy twice.
    std::setvbuf(file, nullptr, _IONBF, 0);
    // A write open has just emptied the file: only the others measure it.
    // A plain file is measured by its status, the stream left at its start:
    // no seek to the end and back, as fseeko would make.
    int64_t length = 0;
    struct stat status;
    last_step = STREAM_STEP::NONE;
    stream_position = 0;
    // A write open starts from an empty file; the others hold bytes this
    // object did not write.
    written_crc = 0;
    crc_through = open_mode == DATA_FILE_WRITE ? 0 : -1;
    sums_writes = false;
    if (open_mode != DATA_FILE_WRITE) {
        if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
            length = status.st_size;
        } else {
            stream_position = -1;
            if (fseeko(file, 0, SEEK_END) == 0)
                length = ftello(file);
        }
    }
    has_header = byte_order == BYTE_ORDER_HEADER;
    swap_bytes = false;
    bool ok = true;
    if (has_header) {
        uint8_t first = 0;
        int64_t written = 0;
        switch (open_mode) {
        case DATA_FILE_READ:
            // A header byte that cannot be read fails the open rather than
            // passing for an unswapped file.
            ok = length == 0 || read_from_disk(0, &first, 1) == 1;
            swap_bytes = length > 0 && first != 0;
            high_water = length;
            buffer_start = 1;
            break;
        case DATA_FILE_WRITE:
            ok = write_to_disk(0, &first, 1, &written);
            high_water = buffer_start = 1;
            break;
        default:
            if (length > 0) {
                ok = read_from_disk(0, &first, 1) == 1;
                swap_bytes = first != 0;
            } else {
                ok = write_to_disk(0, &first, 1, &written);
                length = 1;
            }
            high_water = buffer_start = length;
            break;
        }
    } else {
        if (open_mode == DATA_FILE_READ)
            swap_bytes = byte_order != 0;
        high_water = buffer_start = open_mode == DATA_FILE_WRITE ? 0 : length;
        if (open_mode == DATA_FILE_READ)
            buffer_start = 0;
    }
    if (!ok) {
        std::fclose(file);
        file = unnamed = nullptr;
        return false;
    }
    mode = open_mode;
    if (file_folder)
        file_folder->assign(folder);
    else
        file_folder.emplace(folder);
    file_name.assign(name);
    opened = true;
    lend_window();
    return true;
}

const FOLDER &DATA_FILE::folder() const
{
    if (opened)
        return *file_folder;
    static const FOLDER never_opened;
    return never_opened;
}

int32_t DATA_FILE::tell()
{
    return static_cast<int32_t>(buffer_start + cursor_now() - header_size());
}

int32_t DATA_FILE::size() const
{
    if (!file)
        return 0;
    return static_cast<int32_t>(std::max<int64_t>(buffer_start + fill_now(), high_water) - header_size());
}

int64_t DATA_FILE::remaining()
{
    if (!file)
        return 0;
    return std::max<int64_t>(0, size() - tell());
}

bool DATA_FILE::seek(int32_t position, bool from_end)
{
    if (!file)
        return false;
    const WINDOW_TAKEN_BACK held(*this);
    int64_t target = position;
    if (from_end)
        target += size();
    target += header_size();
    if (target < header_size())
        return false;
    if (target == buffer_start + cursor)
        return true;
    if (target >= buffer_start && target <= buffer_start + fill) {
        cursor = static_cast<int32_t>(target - buffer_start);
        return true;
    }
    const bool flushed = flush();
    buffer_start = target;
    return flushed;
}

int32_t DATA_FILE::read(void *destination, int32_t length)
{
    if (!file || length <= 0)
        return 0;
    if (mode == DATA_FILE_WRITE)
        report_platform_error(PLATFORM_ERROR_READ_FROM_WRITE_FILE);
    const WINDOW_TAKEN_BACK held(*this);
    auto *out = static_cast<uint8_t *>(destination);
    int32_t delivered = 0;
    for (;;) {
        const int32_t take = std::min(length - delivered, fill - cursor);
        std::memcpy(out + delivered, buffer.get() + cursor, static_cast<size_t>(take));
        cursor += take;
        delivered += take;
        if (delivered == length)
            return delivered;
        // Retire the buffer and read the next block.
        if (dirty) {
            if (!flush())
                return delivered;
        } else {
            buffer_start += fill;
            fill = cursor = 0;
        }
        // No more than the file is known to hold up to its end: a whole
        // buffer asked of a small file (a template, a picture) made the
        // stream read twice, the second time to learn the end. Past that
        // end a whole buffer is asked, for bytes added since the open.
        int64_t ask = buffer_size;
        if (buffer_start < high_water)
            ask = std::min<int64_t>(ask, high_water - buffer_start);
        fill = static_cast<int32_t>(read_from_disk(buffer_start, buffer.get(), ask));
        cursor = 0;
        if (fill == 0)
            return delivered;
    }
}

int32_t DATA_FILE::write(const void *source, int32_t length)
{
    if (!file || length <= 0)
        return 0;
    if (mode == DATA_FILE_READ)
        report_platform_error(PLATFORM_ERROR_WRITE_TO_READ_FILE);
    const WINDOW_TAKEN_BACK held(*this);
    if (static_cast<int64_t>(cursor) + length >= buffer_size && !flush())
        return 0;
    if (length < buffer_size) {
        std::memcpy(buffer.get() + cursor, source, static_cast<size_t>(length));
        cursor += length;
        fill = std::max(fill, cursor);
        dirty = true;
        return length;
    }
    // Large blocks go straight to the file.
    int64_t written = 0;
    write_to_disk(buffer_start, source, length, &written);
    buffer_start += written;
    high_water = std::max(high_water, buffer_start);
    return static_cast<int32_t>(written);
}

bool DATA_FILE::flush()
{
    if (!file)
        return true;
    const WINDOW_TAKEN_BACK held(*this);
    bool ok = true;
    if (dirty && fill > 0) {
        int64_t written = 0;
        ok = write_to_disk(buffer_start, buffer.get(), fill, &written);
        high_water = std::max(high_water, buffer_start + written);
    }
    if (!ok)
        failed = true;
    // The buffer empties at the logical position, wherever the cursor was.
    buffer_start += cursor;
    fill = cursor = 0;
    dirty = false;
    return ok;
}

bool DATA_FILE::sync()
{
    if (!file)
        return !write_error;
    if (!flush() || std::fflush(file) != 0 || fsync(fileno(file)) != 0 || file_call_fails(FILE_CALL::FLUSH))
        write_error = true;
    return !write_error;
}

bool DATA_FILE::start_write_back()
{
    if (!file)
        return !write_error;
    if (!flush() || std::fflush(file) != 0)
        write_error = true;
    else
        sync_file_range(fileno(file), 0, 0, SYNC_FILE_RANGE_WRITE);   // a hint: the later sync answers
    return !write_error;
}

bool DATA_FILE::close()
{
    if (!file)
        return !write_error;
    flush();
    take_back_window();
    // The handle goes whatever the seam says; only the answer changes. An
    // unnamed file's stays open for its naming, or goes with a failure.
    if (file == unnamed) {
        if (file_call_fails(FILE_CALL::CLOSE))
            write_error = true;
        if (write_error) {
            std::fclose(unnamed);
            unnamed = nullptr;
        }
    } else if (std::fclose(file) != 0 || file_call_fails(FILE_CALL::CLOSE)) {
        write_error = true;
    }
    file = nullptr;
    if (write_error)
        failed = true;
    return !write_error;
}

std::unique_ptr<DATA_FILE> open_data_file(const FOLDER &folder, const char *name, int32_t mode,
                                          int byte_order, FOLDER::NAME given)
{
    return open_owned_file<DATA_FILE>(
        [&](DATA_FILE &file) { return file.open(folder, name, mode, byte_order, given); });
}

bool close_data_file(std::unique_ptr<DATA_FILE> &file)
{
    return close_owned_file(file);
}
