// debug_stream.h - named trace channels. Each stream's flags, read from its
// settings file "<name>_release.cfg" in "$USERPREFS/debug", decide whether a
// line goes to the console, to a warning box or to a text file there.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <memory>

// Flag bits, with the settings keys that set them.
constexpr uint16_t DEBUG_TO_CONSOLE = 0x1;           // "write_to_console"
constexpr uint16_t DEBUG_TO_POPUP = 0x2;             // "write_to_popup_dialog"
constexpr uint16_t DEBUG_TO_FILE = 0x4;              // "write_to_file"
constexpr uint16_t DEBUG_TRUNCATE_FIRST = 0x8;       // "truncate_file_on_first_write"
constexpr uint16_t DEBUG_KEEP_FILE_OPEN = 0x10;      // "keep_file_open"
constexpr uint16_t DEBUG_FILE_HEADER = 0x20;         // "write_file_header"
constexpr uint16_t DEBUG_STREAM_NAME = 0x40;         // "write_stream_name"
constexpr uint16_t DEBUG_CODE_LOCATION = 0x80;       // "write_code_location"
constexpr uint16_t DEBUG_BREAKPOINT = 0x100;         // "trigger_breakpoint", saved only
constexpr uint16_t DEBUG_ROLLING_BACKUP = 0x200;     // "file_rolling_backup"
constexpr uint16_t DEBUG_SAVE_SETTINGS = 0x400;      // save the settings when destroyed
constexpr uint16_t DEBUG_TIME_STAMP = 0x800;         // prefix the HTTP date of the moment

constexpr int DEBUG_STREAM_NAME_SIZE = 256;
constexpr const char *DEBUG_STREAM_FOLDER = "$USERPREFS/debug";
constexpr int16_t DEBUG_DEFAULT_ROLLING_LIMIT = 100;

class DEBUG_STREAM {
public:
    // Registers the stream (its index is its place in the registry), then
    // loads its settings. A null name becomes "Debug Stream %p".
    explicit DEBUG_STREAM(const char *name = nullptr);
    // Saves the settings when DEBUG_SAVE_SETTINGS is set, leaves the
    // registry and closes the file.
    ~DEBUG_STREAM();
    DEBUG_STREAM(const DEBUG_STREAM &) = delete;
    DEBUG_STREAM &operator=(const DEBUG_STREAM &) = delete;

    const char *get_name() const { return name; }
    const char *get_file_name() const { return file_name; }
    uint16_t get_flags() const { return flags; }
    void set_flags(uint16_t new_flags) { flags = new_flags; }
    void add_flags(uint16_t more_flags) { flags = uint16_t(flags | more_flags); }
    int16_t get_rolling_limit() const { return rolling_limit; }
    void set_rolling_limit(int16_t limit) { rolling_limit = limit; }
    // True when a line would go anywhere; callers may skip building text.
    bool is_on() const { return (flags & (DEBUG_TO_CONSOLE | DEBUG_TO_POPUP | DEBUG_TO_FILE)) != 0; }

    // Rereads the settings file, as at construction: no folder or no file
    // leaves the stream silent.
    void load_settings();
    // Writes the settings file, creating the folder when needed.
    bool save_settings() const;
    // "<name>_release.cfg", with any '/' or '\' of the name as '_'.
    void settings_file_name(char *out, int size) const;

    // One line: prefix, text and, with newline, "\n"; source may be null.
    void write(const char *source_file, int line, const char *text, bool newline);

private:
    void write_to_file(const char *prefix, const char *text, bool newline);
    void close_file();

    struct FILE_CLOSER {
        void operator()(FILE *open_file) const { std::fclose(open_file); }
    };

    char name[DEBUG_STREAM_NAME_SIZE] = {};
    char file_name[DEBUG_STREAM_NAME_SIZE] = {};
    uint16_t flags = 0;
    bool is_first_write_pending = true;
    std::unique_ptr<FILE, FILE_CLOSER> file;
    int16_t write_count = 0;
    int16_t rolling_limit = DEBUG_DEFAULT_ROLLING_LIMIT;
};

// The registry: the platform's named streams come first, in a fixed order.
int get_debug_stream_count();
DEBUG_STREAM *get_debug_stream(int index);
DEBUG_STREAM *find_debug_stream(const char *name);

// Writes one line to stream (null is ignored).
void write_debug_stream(const char *source_file, DEBUG_STREAM *stream, int line, const char *text,
                        bool newline);

// Formats into 2048 bytes and writes without source and without newline.
void debug_stream_printf(DEBUG_STREAM *stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// The same with the arguments of a caller's own variadic function.
void debug_stream_vprintf(DEBUG_STREAM *stream, const char *format, va_list arguments)
    __attribute__((format(printf, 2, 0)));
