// text_file.cpp - TEXT_FILE decoding, line reading and encoding.
#include "platform/text_file.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/file_fault_seam.h"
#include "platform/owned_file.h"
#include "platform/text_encoding.h"
#include "platform/vond_string.h"

namespace {

constexpr int32_t END_OF_FILE = -1;
constexpr int32_t NO_HELD_CHAR = -2;
constexpr int32_t CR = 13;
constexpr int32_t LF = 10;

// A NUL would end the line's text early, so, like the run mark itself, it
// travels as a run.
bool needs_run(uint32_t code_point)
{
    const int byte = cp1252_from_unicode(code_point);
    return byte <= 0 || byte == RUN_MARK;
}

void append_group(char *buffer, int *stored, uint32_t unit)
{
    write_run_group(buffer + *stored, unit);
    *stored += 5;
}

}   // namespace

TEXT_FILE::TEXT_FILE() = default;

TEXT_FILE::~TEXT_FILE()
{
    if (file)
        std::fclose(file);
}

bool TEXT_FILE::open(const FOLDER &in_folder, int32_t open_mode, bool utf16_requested,
                     const char *name)
{
    if (file || !name || !name[0])
        return false;
    unsigned char start[2] = {};
    switch (open_mode) {
    case TEXT_FILE_READ: {
        file = open_stream(in_folder, "rb", name);
        if (!file)
            return false;
        const size_t got = read_start(start);
        if (read_failed) {
            std::fclose(file);
            file = nullptr;
            return false;
        }
        if (got == 2 && start[0] == 0xFF && start[1] == 0xFE) {
            utf16 = true;
        } else if (got == 2 && start[0] == 0xFE && start[1] == 0xFF) {
            utf16 = true;
            utf16_big_endian = true;
        } else {
            // The bytes looked at are read again from here, not from the
            // file: a seek back would drop the stream's buffer and read its
            // first block a second time (two calls for every settings file).
            for (size_t i = 0; i < got; ++i)
                pending[pending_count++] = start[i];
            start_bytes_pending = static_cast<int>(got);
        }
        break;
    }
    case TEXT_FILE_WRITE:
        file = open_stream(in_folder, "wb", name);
        if (!file)
            return false;
        if (utf16_requested) {
            utf16 = true;
            put_bytes("\xFF\xFE", 2);
        }
        break;
    case TEXT_FILE_APPEND: {
        file = open_stream(in_folder, "r+b", name);
        if (!file)
            return false;
        const size_t got = read_start(start);
        // Unread, a file would pass for an empty one and get a mark of its own.
        if (read_failed || (got == 2 && start[0] == 0xFE && start[1] == 0xFF)) {
            // Big-endian UTF-16 is read, never continued.
            std::fclose(file);
            file = nullptr;
            return false;
        }
        if (got == 2 && start[0] == 0xFF && start[1] == 0xFE) {
            utf16 = true;
            std::fseek(file, 0, SEEK_END);
        } else if (got == 0 && utf16_requested) {
            utf16 = true;
            std::rewind(file);
            put_bytes("\xFF\xFE", 2);
        } else {
            std::fclose(file);
            file = open_stream(in_folder, "ab", name);
            if (!file)
                return false;
            at_start = got == 0;
        }
        break;
    }
    default:
        return false;
    }
    mode = open_mode;
    folder = in_folder;
    file_name = name;
    return !write_failed;
}

FILE *TEXT_FILE::open_stream(const FOLDER &in_folder, const char *open_mode, const char *name)
{
    FILE *opened = in_folder.open_file(open_mode, name);
    if (!opened)
        return nullptr;
    if (!stream_buffer)
        stream_buffer = std::make_unique_for_overwrite<char[]>(STREAM_BLOCK_SIZE);
    // Refused, the stream buffers as stdio chooses.
    std::setvbuf(opened, stream_buffer.get(), _IOFBF, STREAM_BLOCK_SIZE);
    return opened;
}

bool TEXT_FILE::seam_fails(FILE_CALL call, size_t count)
{
    if (!file_fault_seam_armed || count == 0)
        return false;
    // A read or write is counted per block of the file, as the stream
    // moves them, not per character.
    constexpr auto SEAM_BLOCK_SIZE = static_cast<int64_t>(STREAM_BLOCK_SIZE);
    const int64_t last_block = (seam_bytes + static_cast<int64_t>(count) - 1) / SEAM_BLOCK_SIZE;
    seam_bytes += static_cast<int64_t>(count);
    if (last_block < seam_blocks)
        return false;
    seam_blocks = last_block + 1;
    return file_call_fails_when_armed(call);
}

size_t TEXT_FILE::read_start(unsigned char *start)
{
    if (seam_fails(FILE_CALL::READ, 2)) {
        read_failed = true;
        return 0;
    }
    errno = 0;
    const size_t got = std::fread(start, 1, 2, file);
    // EBADF: an append that created its file holds it write-only.
    if (got < 2 && std::ferror(file) && errno != EBADF)
        read_failed = true;
    return got;
}

int TEXT_FILE::read_byte()
{
    if (pending_count > 0) {
        // A first byte kept from the open (the front of pending) meets the
        // seam as its read from the file would have.
        if (start_bytes_pending > 0) {
            --start_bytes_pending;
            if (read_failed || (file_fault_seam_armed && seam_fails(FILE_CALL::READ, 1))) {
                read_failed = true;
                pending_count = start_bytes_pending = 0;
                return END_OF_FILE;
            }
        }
        const int byte = pending[0];
        --pending_count;
        std::memmove(pending, pending + 1, sizeof(int) * static_cast<size_t>(pending_count));
        return byte;
    }
    if (read_failed || (file_fault_seam_armed && seam_fails(FILE_CALL::READ, 1))) {
        read_failed = true;
        return END_OF_FILE;
    }
    // Only this object reads its stream: no lock is needed around a byte.
    const int byte = getc_unlocked(file);
    if (byte != EOF)
        return byte;
    if (std::ferror(file))
        read_failed = true;
    return END_OF_FILE;
}

int32_t TEXT_FILE::read_utf16_unit()
{
    unsigned char pair[2];
    if (read_failed || seam_fails(FILE_CALL::READ, 2)) {
        read_failed = true;
        return END_OF_FILE;
    }
    // A last odd byte is dropped without a word.
    if (std::fread(pair, 1, 2, file) != 2) {
        if (std::ferror(file))
            read_failed = true;
        return END_OF_FILE;
    }
    return utf16_big_endian ? (pair[0] << 8) | pair[1] : (pair[1] << 8) | pair[0];
}

int32_t TEXT_FILE::read_code_point()
{
    if (utf16) {
        const int32_t unit = read_utf16_unit();
        if (unit < 0xD800 || unit > 0xDBFF)
            return unit;
        const long after_high = std::ftell(file);
        const int32_t low = read_utf16_unit();
        if (low >= 0xDC00 && low <= 0xDFFF)
            return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        if (low != END_OF_FILE)
            std::fseek(file, after_high, SEEK_SET);   // a lone surrogate stands alone
        return unit;
    }
    int lead = read_byte();
    if (lead == END_OF_FILE)
        return END_OF_FILE;
    if (!utf8)
        return static_cast<int32_t>(unicode_from_cp1252(static_cast<uint8_t>(lead)));
    if (at_start) {
        at_start = false;
        if (lead == 0xEF) {
            const int second = read_byte();
            const int third = second == END_OF_FILE ? END_OF_FILE : read_byte();
            if (second == 0xBB && third == 0xBF)
                return read_code_point();
            // Not a byte-order mark: decode EF as an ordinary lead byte.
            if (third != END_OF_FILE)
                pending[pending_count++] = third;
            if (second != END_OF_FILE) {
                std::memmove(pending + 1, pending, sizeof(int) * static_cast<size_t>(pending_count));
                pending[0] = second;
                ++pending_count;
            }
        }
    }
    if (lead < 0x80)
        return lead;
    // The bytes of the sequence, up to the first that cannot continue it.
    const int length = utf8_sequence_length(static_cast<uint8_t>(lead));
    char sequence[4] = {static_cast<char>(lead)};
    int read_count = 1;
    while (read_count < length) {
        const int next = read_byte();
        if (next == END_OF_FILE)
            break;
        sequence[read_count++] = static_cast<char>(next);
        if ((next & 0xC0) != 0x80)
            break;
    }
    size_t position = 0;
    const int32_t value
        = decode_utf8(std::string_view(sequence, static_cast<size_t>(read_count)), &position);
    if (value >= 0)
        return value;
    // From here on the file is 8-bit: the bytes after the lead are read again.
    for (int i = read_count - 1; i >= 1; --i) {
        std::memmove(pending + 1, pending, sizeof(int) * static_cast<size_t>(pending_count));
        pending[0] = static_cast<uint8_t>(sequence[i]);
        ++pending_count;
    }
    utf8 = false;
    return static_cast<int32_t>(unicode_from_cp1252(static_cast<uint8_t>(lead)));
}

int32_t TEXT_FILE::next_char()
{
    if (held_char != NO_HELD_CHAR) {
        const int32_t c = held_char;
        held_char = NO_HELD_CHAR;
        return c;
    }
    const int32_t c = read_code_point();
    if (c == END_OF_FILE)
        end_met = true;
    return c;
}

int32_t TEXT_FILE::next_line_char()
{
    int32_t c = next_char();
    if (c == LF && last_line_end)
        c = next_char();
    last_line_end = c == CR;
    return c;
}

bool TEXT_FILE::reads_plain_bytes() const
{
    // Nothing held back or kept from the open, no UTF-16 and no mark to
    // look for, no run to close, and no fault to count per byte.
    return !utf16 && held_char == NO_HELD_CHAR && pending_count == 0 && !(utf8 && at_start) && !run_open
        && !read_failed && !file_fault_seam_armed;
}

bool TEXT_FILE::read_line(char *buffer, int size)
{
    last_line_cut = false;
    if (!file || mode != TEXT_FILE_READ || !buffer || size < 2)
        return false;
    int stored = 0;
    const int limit = size - 1;
    auto cut = [&](int32_t c) {
        held_char = c;
        last_line_cut = true;
        buffer[stored] = '\0';
        return true;
    };
    for (;;) {
        if (stored == limit) {
            // A full buffer: the rest of the line comes with the next call.
            buffer[stored] = '\0';
            last_line_cut = true;
            return true;
        }
        if (reads_plain_bytes()) {
            // Printable ASCII and tabs straight from the stream: each byte is
            // the character the decoding would give and the line takes as it
            // is. Any other byte goes back for the decoding.
            while (stored < limit) {
                const int byte = getc_unlocked(file);
                if (byte <= RUN_MARK || byte >= 0x80 || byte == CR || byte == LF) {
                    if (byte != EOF)
                        ungetc(byte, file);
                    break;
                }
                buffer[stored++] = static_cast<char>(byte);
                last_line_end = false;
            }
            if (stored == limit)
                continue;
        }
        const bool was_open = run_open;
        const int32_t c = next_line_char();
        if (c == END_OF_FILE || c == CR || c == LF) {
            if (run_open) {
                buffer[stored++] = RUN_MARK;
                run_open = false;
            }
            buffer[stored] = '\0';
            return c != END_OF_FILE || stored > 0 || was_open;
        }
        const uint32_t code_point = static_cast<uint32_t>(c);
        const int room = limit - stored;
        if (needs_run(code_point)) {
            const int needed = (run_open ? 0 : 1) + (code_point > 0xFFFF ? 10 : 5) + 1;
            if (room < needed) {
                if (stored > 0)
                    return cut(c);
                if (run_open) {
                    buffer[stored++] = RUN_MARK;
                    run_open = false;
                    return cut(c);
                }
                // A buffer this small can never hold the character.
                buffer[stored++] = '?';
                continue;
            }
            if (!run_open) {
                buffer[stored++] = RUN_MARK;
                run_open = true;
            }
            if (code_point > 0xFFFF) {
                const uint32_t offset = code_point - 0x10000;
                append_group(buffer, &stored, 0xD800 + (offset >> 10));
                append_group(buffer, &stored, 0xDC00 + (offset & 0x3FF));
            } else {
                append_group(buffer, &stored, code_point);
            }
            continue;
        }
        if (run_open) {
            if (room < 2) {
                if (stored == 0) {
                    buffer[stored++] = RUN_MARK;   // closes the run left open
                    run_open = false;
                }
                return cut(c);
            }
            buffer[stored++] = RUN_MARK;
            run_open = false;
        }
        buffer[stored++] = static_cast<char>(cp1252_from_unicode(code_point));
    }
}

bool TEXT_FILE::read_line_string(VOND_STRING *string)
{
    if (!file || !string || mode == TEXT_FILE_APPEND)
        return false;
    if (!line_buffer)
        line_buffer = std::make_unique<char[]>(LINE_BUFFER_SIZE);
    if (!read_line(line_buffer.get(), LINE_BUFFER_SIZE))
        return false;
    string->set(line_buffer.get());
    return true;
}

bool TEXT_FILE::read_char(char *out)
{
    if (!file || mode != TEXT_FILE_READ || !out)
        return false;
    const int32_t c = next_line_char();
    if (c == END_OF_FILE)
        return false;
    if (c == CR || c == LF) {
        *out = '\n';
        return true;
    }
    const int byte = cp1252_from_unicode(static_cast<uint32_t>(c));
    *out = byte < 0 ? '?' : static_cast<char>(byte);
    return true;
}

bool TEXT_FILE::skip_blanks()
{
    if (!file || mode != TEXT_FILE_READ)
        return false;
    for (;;) {
        const int32_t c = next_line_char();
        if (c == END_OF_FILE)
            return false;
        if (c != ' ' && c != '\t') {
            held_char = c;
            // Read again by the next call, which must see the CR itself.
            if (c == CR)
                last_line_end = false;
            return true;
        }
    }
}

bool TEXT_FILE::put_bytes(const void *bytes, size_t count)
{
    if (seam_fails(FILE_CALL::WRITE, count) || std::fwrite(bytes, 1, count, file) != count)
        write_failed = true;
    return !write_failed;
}

bool TEXT_FILE::put_character(uint32_t code_point)
{
    const bool after_cr = last_written_cr;
    last_written_cr = code_point == static_cast<uint32_t>(CR);
    if (utf16) {
        if (code_point == static_cast<uint32_t>(LF) && !after_cr)
            return put_bytes("\r\0\n\0", 4);
        if (code_point > 0xFFFF) {
            const uint32_t offset = code_point - 0x10000;
            return put_character(0xD800 + (offset >> 10)) && put_character(0xDC00 + (offset & 0x3FF));
        }
        const unsigned char unit[2] = {static_cast<unsigned char>(code_point & 0xFF),
                                       static_cast<unsigned char>(code_point >> 8)};
        return put_bytes(unit, 2);
    }
    // A reader takes a leading U+FEFF for the byte-order mark and drops it,
    // so a text that starts with one gets a mark of its own in front.
    const bool first = at_start;
    at_start = false;
    if (first && code_point == 0xFEFF && !put_bytes("\xEF\xBB\xBF", 3))
        return false;
    if (code_point == static_cast<uint32_t>(LF) && !after_cr)
        return put_bytes("\r\n", 2);
    std::string encoded;
    append_utf8(encoded, code_point);
    return put_bytes(encoded.data(), encoded.size());
}

bool TEXT_FILE::write_text(const char *text)
{
    if (!file || mode == TEXT_FILE_READ || !text)
        return false;
    pending_count = 0;
    bool ok = !write_failed;
    for_each_internal_character(text, [&](uint32_t code_point) {
        if (ok)
            ok = put_character(code_point);
    });
    return ok;
}

bool TEXT_FILE::commit()
{
    if (!file)
        return false;
    if (file_call_fails(FILE_CALL::FLUSH) || std::fflush(file) != 0 || fsync(fileno(file)) != 0)
        write_failed = true;
    return !write_failed;
}

bool TEXT_FILE::close()
{
    if (!file)
        return !write_failed;
    // The handle goes whatever the seam says; only the answer changes.
    const bool closed = std::fclose(file) == 0;
    if ((!closed || file_call_fails(FILE_CALL::CLOSE)) && mode != TEXT_FILE_READ)
        write_failed = true;
    file = nullptr;
    return !write_failed;
}

std::unique_ptr<TEXT_FILE> open_text_file(const FOLDER &folder, const char *name, int32_t mode)
{
    return open_owned_file<TEXT_FILE>(
        [&](TEXT_FILE &file) { return file.open(folder, mode, false, name); });
}

bool close_text_file(std::unique_ptr<TEXT_FILE> &file)
{
    return close_owned_file(file);
}
