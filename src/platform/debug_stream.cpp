// debug_stream.cpp - the stream registry and the writing of trace lines.
#include "platform/debug_stream.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/platform_output.h"
#include "platform/platform_streams.h"
#include "platform/text_encoding.h"
#include "platform/text_services.h"

namespace {

// Made on first use and never destroyed: streams owned by other statics
// unregister during exit, whatever the order of static destruction.
std::vector<DEBUG_STREAM *> &registry()
{
    static std::vector<DEBUG_STREAM *> *streams = new std::vector<DEBUG_STREAM *>;
    return *streams;
}

// Text is held in the program's internal encoding and converted here, so what goes through this
// helper lands in the file as UTF-8.
void write_text(FILE *file, const char *text)
{
    const std::string utf8 = utf8_from_internal(text);
    std::fwrite(utf8.data(), 1, utf8.size(), file);
}

// Adds text to a string already in out, which must be terminated; size is the whole buffer, not
// the room left. Text that does not fit is cut: with size 8 and "abcde" in out, "xyz" adds only
// "xy".
void append(char *out, size_t size, const char *text)
{
    const size_t length = std::strlen(out);
    if (length + 1 < size)
        std::snprintf(out + length, size - length, "%s", text);
}

}  // namespace

DEBUG_STREAM::DEBUG_STREAM(const char *stream_name)
{
    // The platform's streams take the first indices, which users type.
    make_platform_debug_streams();
    // The registry holds plain pointers and owns no stream. The place in it is the index
    // get_debug_stream takes, so a destroyed stream moves the later ones down by one.
    registry().push_back(this);
    if (stream_name)
        std::snprintf(name, sizeof name, "%s", stream_name);
    else
        std::snprintf(name, sizeof name, "Debug Stream %p", static_cast<void *>(this));
    // At most 251 bytes of the name are used, so with ".txt" and the terminator the result needs
    // no more than 256.
    std::snprintf(file_name, sizeof file_name, "%.251s.txt", name);
    load_settings();
    is_first_write_pending = true;
}

DEBUG_STREAM::~DEBUG_STREAM()
{
    if (flags & DEBUG_SAVE_SETTINGS)
        save_settings();
    std::vector<DEBUG_STREAM *> &streams = registry();
    for (size_t i = 0; i < streams.size(); ++i) {
        if (streams[i] == this) {
            streams.erase(streams.begin() + long(i));
            break;
        }
    }
    // The vector itself is never destroyed, so its storage is given up here once the last stream
    // has gone.
    if (streams.empty())
        streams.shrink_to_fit();
    close_file();
}

void DEBUG_STREAM::close_file()
{
    file.reset();
}

void DEBUG_STREAM::write_to_file(const char *prefix, const char *text, bool newline)
{
    FOLDER folder;
    if (!folder.set_path(DEBUG_STREAM_FOLDER, true))
        return;
    // A limit below 1 would move the file away before every line.
    const int16_t limit = rolling_limit < 1 ? 1 : rolling_limit;
    // The count is tested before the write: from a count of 0 and a limit of 3, three writes go in
    // and the fourth moves the file away first. Calls are counted, not lines of text.
    if ((flags & DEBUG_ROLLING_BACKUP) && write_count >= limit) {
        // Closed before the move, so that the open below starts a new file under the old name
        // rather than writing on into the backup.
        close_file();
        char backup_name[DEBUG_STREAM_NAME_SIZE + 8];
        std::snprintf(backup_name, sizeof backup_name, "%s.bak", file_name);
        folder.delete_file(backup_name);
        folder.move_file(file_name, folder, backup_name);
        write_count = 0;
    }
    if (!file) {
        // Only the first write may empty the file. A stream that closes after each write reopens
        // here every time, and "wb" would then erase the line before.
        const bool starts_empty = is_first_write_pending && (flags & DEBUG_TRUNCATE_FIRST);
        file.reset(folder.open_file(starts_empty ? "wb" : "ab", file_name));
        if (!file)
            return;
    }
    // Tied to the stream's first write, not to a new file: one begun later by the rolling backup
    // gets no header.
    if (is_first_write_pending && (flags & DEBUG_FILE_HEADER)) {
        write_text(file.get(), "======================================\n> Debug stream: ");
        write_text(file.get(), name);
        write_text(file.get(), "\n> Written: ");
        write_text(file.get(), http_date(int64_t(std::time(nullptr))));
        write_text(file.get(), "\n\n");
    }
    write_text(file.get(), prefix);
    write_text(file.get(), text);
    if (newline)
        write_text(file.get(), "\n");
    // Stops at the top of int16_t, which still reaches any rolling_limit.
    if (write_count < INT16_MAX)
        ++write_count;
    if (flags & DEBUG_KEEP_FILE_OPEN)
        std::fflush(file.get());
    else
        close_file();
    // Cleared last: a write that returned early because the folder or file could not be had leaves
    // the truncation and header to the next one.
    is_first_write_pending = false;
}

void DEBUG_STREAM::write(const char *source_file, int line, const char *text, bool newline)
{
    if (!is_on())
        return;
    if (!text)
        text = "";
    // Zeroed because append measures the string already there, even when no name is put in first.
    char prefix[DEBUG_STREAM_NAME_SIZE + 2600] = {};
    size_t name_prefix_length = 0;
    if (flags & DEBUG_STREAM_NAME) {
        std::snprintf(prefix, sizeof prefix, "<%s>: ", name);
        name_prefix_length = std::strlen(prefix);
    }
    if (flags & DEBUG_TIME_STAMP) {
        append(prefix, sizeof prefix, http_date(int64_t(std::time(nullptr))));
        append(prefix, sizeof prefix, " ");
    }
    if ((flags & DEBUG_CODE_LOCATION) && source_file) {
        char location[2304];
        std::snprintf(location, sizeof location, "(%s,%d) ", source_file, line);
        append(prefix, sizeof prefix, location);
    }
    if (flags & DEBUG_TO_CONSOLE) {
        platform_console_write(prefix);
        platform_console_write(text);
        if (newline)
            platform_console_write("\n");
    }
    if (flags & DEBUG_TO_FILE)
        write_to_file(prefix, text, newline);
    if (flags & DEBUG_TO_POPUP) {
        // The box shows everything after the name prefix.
        char box_text[2048];
        // The name is passed to the box separately, so its prefix is skipped: for a stream "net",
        // the 7 characters of "<net>: ".
        std::snprintf(box_text, sizeof box_text, "%s%s", prefix + name_prefix_length, text);
        platform_warning_box(name, box_text);
    }
}

int get_debug_stream_count()
{
    make_platform_debug_streams();
    return int(registry().size());
}

DEBUG_STREAM *get_debug_stream(int index)
{
    make_platform_debug_streams();
    const std::vector<DEBUG_STREAM *> &streams = registry();
    return index >= 0 && size_t(index) < streams.size() ? streams[size_t(index)] : nullptr;
}

// The match is exact, case included; of streams sharing a name, the earliest registered is found.
DEBUG_STREAM *find_debug_stream(const char *stream_name)
{
    if (!stream_name)
        return nullptr;
    make_platform_debug_streams();
    for (DEBUG_STREAM *stream : registry())
        if (std::strcmp(stream->get_name(), stream_name) == 0)
            return stream;
    return nullptr;
}

void write_debug_stream(const char *source_file, DEBUG_STREAM *stream, int line, const char *text,
                        bool newline)
{
    if (stream)
        stream->write(source_file, line, text, newline);
}

void debug_stream_printf(DEBUG_STREAM *stream, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    debug_stream_vprintf(stream, format, arguments);
    va_end(arguments);
}

void debug_stream_vprintf(DEBUG_STREAM *stream, const char *format, va_list arguments)
{
    if (!stream || !stream->is_on() || !format)
        return;   // the text is built only for a stream that writes
    char text[2048];
    std::vsnprintf(text, sizeof text, format, arguments);
    // With no source file the prefix never holds a code location, and no newline is added, so the
    // format must bring its own.
    stream->write(nullptr, 0, text, false);
}
