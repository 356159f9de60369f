// data_file.h - DATA_FILE, the buffered disk file behind every record file,
// and the process-wide cache that lends its 512 KB buffers (with the rooms
// for a file's folder and name).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/data_device.h"
#include "platform/folder.h"

constexpr int32_t DATA_FILE_BUFFER_SIZE = 524288;
constexpr int DATA_FILE_CACHE_SLOTS = 10;   // the cache's size from start-up

enum DATA_FILE_MODE : int32_t {
    DATA_FILE_READ = 0,
    DATA_FILE_WRITE = 1,
    DATA_FILE_UPDATE = 2,
};

// byte_order BYTE_ORDER_HEADER keeps a byte-order byte at the start of the
// file (written as 0; a non-zero byte read back swaps every value). Any
// other value means no header, and when reading, swapped values unless 0.
constexpr int BYTE_ORDER_HEADER = 255;

// File layout: [byte-order byte] then the values, nothing between them.
// Positions (tell, seek, size) leave the header byte out.
class DATA_FILE : public DATA_DEVICE {
public:
    DATA_FILE();
    // Gives the buffer back; an unclosed file loses its unwritten bytes.
    ~DATA_FILE() override;
    DATA_FILE(const DATA_FILE &) = delete;
    DATA_FILE &operator=(const DATA_FILE &) = delete;

    bool open(const FOLDER &folder, const char *name, int32_t mode, int byte_order,
              FOLDER::NAME given = FOLDER::NAME::LOOKED_UP);
    // Opens a file of no name yet in the folder to write
    // (FOLDER::open_unnamed_file); false where none can be made, *unsupported
    // when the folder's system makes none.
    bool open_unnamed(const FOLDER &folder, int byte_order, bool *unsupported);
    // Once closed with every byte written, the unnamed file takes the name
    // in its folder, whole, unless an entry has it exactly (*taken). A file
    // still unnamed when the object goes is gone. The close leaves its
    // stream open for the naming, which closes it: the link is made through
    // the stream's own descriptor, with no second one kept past the close.
    bool give_name(const char *name, bool *taken);

    int32_t tell() override;
    bool seek(int32_t position, bool from_end) override;
    int32_t read(void *buffer, int32_t length) override;
    int32_t write(const void *buffer, int32_t length) override;
    int64_t remaining() override;

    int32_t size() const;
    // Writes pending bytes; false when they did not all reach the file.
    bool flush();
    // Flushes, then waits until the system has the bytes on the disk; false
    // (and a write error) when it could not.
    bool sync();
    // Flushes, then asks the system to start putting the bytes on the disk
    // without waiting for them: a later sync_file_by_name finds them on
    // their way. False (and a write error) when they did not reach the file.
    bool start_write_back();
    // Flushes and closes; false when any byte written in the file's life
    // failed to reach it, so a full disk cannot pass for a good save.
    bool close();

    // From now on the bytes going out are summed for written_size_and_crc.
    // Asked after a write open, before anything past the header has left
    // the buffer; false (no sum to come) when asked later, or of a file
    // opened to read or update.
    bool sum_writes();
    // The size and zlib CRC-32 of the file's bytes as this object wrote
    // them since a write open, when it was asked to sum them, they went in
    // one run from its start (no seek back, no gap) and every one reached
    // the file: false otherwise, and for a file opened to read or update.
    // Bytes still in the buffer are not counted until a flush.
    bool written_size_and_crc(int64_t *size, uint32_t *crc) const;

    bool is_open() const { return file != nullptr; }
    bool has_write_error() const { return write_error; }
    // Where the file was opened; the program folder and "" before an open.
    const FOLDER &folder() const;
    const char *name() const { return file_name.c_str(); }
    // The cache slot lending the buffer; -1 for a private buffer.
    int cache_slot() const { return slot; }

private:
    // The buffer lent to the typed values (read_at.. or write_at..): its
    // position taken back into cursor and fill, and lent afresh. Only a file
    // opened to read or to write lends it; an updated one moves every value
    // through read and write.
    void take_back_window();
    void lend_window();
    // Takes the window back for a member's work and lends it again after.
    struct WINDOW_TAKEN_BACK {
        explicit WINDOW_TAKEN_BACK(DATA_FILE &file);
        ~WINDOW_TAKEN_BACK();
        DATA_FILE &file;
    };
    bool take_stream(const FOLDER &folder, const char *name, int32_t open_mode, int byte_order);
    int32_t cursor_now() const;
    int32_t fill_now() const;
    bool write_to_disk(int64_t position, const void *bytes, int64_t length, int64_t *written);
    int64_t read_from_disk(int64_t position, void *bytes, int64_t length);
    enum class STREAM_STEP : uint8_t { NONE, READ, WRITE };
    bool move_stream_to(int64_t position, STREAM_STEP step);
    int64_t header_size() const { return has_header ? 1 : 0; }

    std::unique_ptr<uint8_t[]> buffer;
    int32_t cursor = 0;
    int32_t fill = 0;
    int32_t buffer_size = DATA_FILE_BUFFER_SIZE;
    int32_t mode = DATA_FILE_READ;
    FILE *file = nullptr;
    // open_unnamed's stream: file itself while it is written, kept open
    // past the close until it is named.
    FILE *unnamed = nullptr;
    bool has_header = false;
    bool dirty = false;
    bool write_error = false;
    // Lent by the cache slot with the buffer, so that an open copies the
    // folder and the name into rooms an earlier file grew; empty until the
    // first open for a file without a slot.
    std::optional<FOLDER> file_folder;
    std::string file_name;
    bool opened = false;
    int64_t high_water = 0;
    int64_t buffer_start = 0;
    // Where the stream stands after the last read or write, -1 unknown.
    int64_t stream_position = -1;
    STREAM_STEP last_step = STREAM_STEP::NONE;
    // The CRC of the bytes [0, crc_through) as written; crc_through -1 once
    // a write left that run.
    uint32_t written_crc = 0;
    int64_t crc_through = -1;
    bool sums_writes = false;   // sum_writes asked since the open
    int slot = -1;
    uint64_t cache_generation = 0;
};

// Null when the file cannot be opened. given as DATA_FILE::open takes it.
std::unique_ptr<DATA_FILE> open_data_file(const FOLDER &folder, const char *name, int32_t mode,
                                          int byte_order, FOLDER::NAME given = FOLDER::NAME::LOOKED_UP);
// Flushes, closes and deletes the file, and nulls the pointer; false when
// the file's bytes did not all reach the disk. True for null.
bool close_data_file(std::unique_ptr<DATA_FILE> &file);

// Frees the idle buffers and makes a table of slots (none for slots <= 0).
// Buffers lent at that moment stay with their files and are freed with them.
void set_data_file_cache_size(int slots);
