// text_file.h - TEXT_FILE, line by line reading and writing of text files in
// UTF-8, UTF-16 or plain 8-bit bytes, converted to and from the program's
// Windows-1252 text with runs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/folder.h"

enum class FILE_CALL : uint8_t;
class VOND_STRING;

enum TEXT_FILE_MODE : int32_t {
    TEXT_FILE_READ = 0,
    TEXT_FILE_WRITE = 1,
    TEXT_FILE_APPEND = 2,
};

// Reading: a file starting FF FE or FE FF is UTF-16 (an odd last byte is
// dropped); anything else is UTF-8 (a leading EF BB BF skipped) until the
// first invalid sequence, from which on bytes are Windows-1252. Lines end at
// CR, LF or CR LF.
// Writing: UTF-8 with CR LF line ends, or little-endian UTF-16 when asked
// for (or when appending to such a file).
class TEXT_FILE {
public:
    static constexpr int LINE_BUFFER_SIZE = 1024;

    // Line length the settings reader uses for this file.
    uint16_t line_limit = 256;

    TEXT_FILE();
    ~TEXT_FILE();   // closes a file still open, without reporting
    TEXT_FILE(const TEXT_FILE &) = delete;
    TEXT_FILE &operator=(const TEXT_FILE &) = delete;

    bool open(const FOLDER &folder, int32_t mode, bool utf16_requested, const char *name);

    // Reads one line into buffer (at most size - 1 bytes and a terminator).
    // A line too long for the buffer is cut: the call returns true and the
    // next one continues the line. False at the end of the file with
    // nothing read, when not open or not reading.
    bool read_line(char *buffer, int size);
    bool read_line_string(VOND_STRING *string);
    // One character as a byte; a line end of any kind gives one "\n".
    bool read_char(char *out);
    // Skips spaces and tabs within the line; false at the end of the file.
    bool skip_blanks();
    // The last read_line stopped because its buffer was full.
    bool line_was_cut() const { return last_line_cut; }

    bool write_text(const char *text);
    // Pushes what was written through to the disk (fsync).
    bool commit();
    // Closes; false when a write failed at any point.
    bool close();

    bool at_end() const { return !file || end_met; }
    // A read failed: what was read is not the whole file, though the
    // readers above answer as at its end.
    bool has_read_error() const { return read_failed; }
    bool is_utf16() const { return utf16; }
    bool is_utf8() const { return utf8; }
    const char *name() const { return file_name.c_str(); }

private:
    int read_byte();
    int32_t read_code_point();
    int32_t read_utf16_unit();
    int32_t next_char();        // with a held-back character
    int32_t next_line_char();   // with the LF of a CR LF pair skipped
    bool reads_plain_bytes() const;   // read_line may take bytes from the stream itself
    bool put_character(uint32_t code_point);
    bool put_bytes(const void *bytes, size_t count);
    size_t read_start(unsigned char *start);
    bool seam_fails(FILE_CALL call, size_t count);
    // The folder's file opened as a stream buffered in stream_buffer.
    FILE *open_stream(const FOLDER &in_folder, const char *open_mode, const char *name);

    std::unique_ptr<char[]> line_buffer;
    // The stream's buffer, of the block size stdio takes on these systems:
    // stdio would size one itself by the file's status, a call for each
    // file (every settings file read). Made at the first open, kept for a
    // later one.
    static constexpr size_t STREAM_BLOCK_SIZE = 4096;
    std::unique_ptr<char[]> stream_buffer;
    int32_t mode = TEXT_FILE_READ;
    FILE *file = nullptr;
    bool last_line_end = false;   // the character read last was a CR
    int pending[3] = {};
    int pending_count = 0;
    int start_bytes_pending = 0;   // the first of pending: the file's first bytes, not yet read
    bool utf16 = false;
    bool utf16_big_endian = false;
    bool utf8 = true;
    bool at_start = true;        // nothing read yet, or nothing written
    bool end_met = false;
    bool run_open = false;       // a run left open by a cut line
    bool last_line_cut = false;
    bool write_failed = false;
    bool read_failed = false;
    int64_t seam_bytes = 0;    // bytes moved while the fault seam was armed
    int64_t seam_blocks = 0;   // blocks of them the seam has counted
    bool last_written_cr = false;
    int32_t held_char = -2;      // a character read but not yet used
    FOLDER folder;
    std::string file_name;
};

// Null when the file cannot be opened.
std::unique_ptr<TEXT_FILE> open_text_file(const FOLDER &folder, const char *name, int32_t mode);
// Closes and deletes the file and nulls the pointer; false when a write
// failed. True for null.
bool close_text_file(std::unique_ptr<TEXT_FILE> &file);
