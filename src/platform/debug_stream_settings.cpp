// debug_stream_settings.cpp - a stream's settings file in "$USERPREFS/debug":
// the file name and the flags that say where its lines go.
#include "platform/debug_stream.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/config_file.h"
#include "platform/folder.h"

namespace {

// Each row ties a settings key to its flag bit. take_entry and save_settings walk the same table,
// so a new row is loaded and saved with no other change. A bit without a row, such as
// DEBUG_TIME_STAMP, is not stored, and load_settings clears it.
struct FLAG_KEY {
    const char *key;
    uint16_t bit;
    bool is_read;   // "trigger_breakpoint" is only saved
};

constexpr FLAG_KEY FLAG_KEYS[] = {
    {"write_to_console", DEBUG_TO_CONSOLE, true},
    {"write_to_popup_dialog", DEBUG_TO_POPUP, true},
    {"write_to_file", DEBUG_TO_FILE, true},
    {"truncate_file_on_first_write", DEBUG_TRUNCATE_FIRST, true},
    {"keep_file_open", DEBUG_KEEP_FILE_OPEN, true},
    {"write_file_header", DEBUG_FILE_HEADER, true},
    {"write_stream_name", DEBUG_STREAM_NAME, true},
    {"write_code_location", DEBUG_CODE_LOCATION, true},
    {"trigger_breakpoint", DEBUG_BREAKPOINT, false},
    {"file_rolling_backup", DEBUG_ROLLING_BACKUP, true},
};

// A file name from the settings stays inside the debug folder.
bool is_plain_file_name(const char *name)
{
    // The limit admits at most 250 characters, the same number the copy in load_settings keeps, so
    // an accepted name is not cut. An empty name fails first, which leaves the default name in
    // place when the key is absent.
    return name[0] && std::strlen(name) < size_t(DEBUG_STREAM_NAME_SIZE) - 5 && !std::strchr(name, '/') &&
           !std::strchr(name, '\\') && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

// What a settings file holds, gathered in one pass over its entries, so
// that keys it leaves out raise no settings-file error.
struct LOADED_SETTINGS {
    std::string file_name;
    bool is_disabled = false;
    uint16_t flags = 0;
    bool has_rolling_limit = false;
    int32_t rolling_limit = 0;
};

bool parse_number(const char *value, int32_t *number)
{
    // Text after the number is ignored, so "1 yes" gives 1. With no leading number the result is
    // false and *number keeps its value.
    return std::sscanf(value, "%d", number) == 1;
}

// Runs once per entry; user_data must point to a LOADED_SETTINGS. For a repeated "filename" the
// last one wins, but flag bits are only added, so a later 0 does not undo an earlier 1.
void take_entry(const char *key, const char *value, void *user_data)
{
    LOADED_SETTINGS *loaded = static_cast<LOADED_SETTINGS *>(user_data);
    int32_t number = 0;
    if (std::strcmp(key, "filename") == 0) {
        loaded->file_name = value;
    } else if (std::strcmp(key, "disabled") == 0) {
        loaded->is_disabled = parse_number(value, &number) && number != 0;
    } else if (std::strcmp(key, "file_rolling_limit") == 0) {
        loaded->has_rolling_limit = parse_number(value, &loaded->rolling_limit);
    } else {
        for (const FLAG_KEY &entry : FLAG_KEYS)
            if (entry.is_read && std::strcmp(key, entry.key) == 0 && parse_number(value, &number) && number != 0)
                loaded->flags = uint16_t(loaded->flags | entry.bit);
    }
}

}  // namespace

void DEBUG_STREAM::settings_file_name(char *out, int size) const
{
    // 240 characters plus the 12 of the suffix and the terminator fit a 256-byte buffer, so a long
    // name loses its own tail and not the suffix.
    std::snprintf(out, size_t(size), "%.240s_release.cfg", name);
    for (char *at = out; *at; ++at)
        if (*at == '/' || *at == '\\')
            *at = '_';
}

void DEBUG_STREAM::load_settings()
{
    // Defaults are set before the first early return, so a reload that finds nothing also drops
    // the flags and limit of the previous load.
    flags = 0;
    rolling_limit = DEBUG_DEFAULT_ROLLING_LIMIT;
    // 251 characters, ".txt" and the terminator fill the 256 bytes exactly.
    std::snprintf(file_name, sizeof file_name, "%.251s.txt", name);
    for (char *at = file_name; *at; ++at)
        if (*at == '/' || *at == '\\')
            *at = '_';

    FOLDER folder;
    char settings_name[DEBUG_STREAM_NAME_SIZE];
    settings_file_name(settings_name, sizeof settings_name);
    if (!folder.set_path(DEBUG_STREAM_FOLDER, false) || !folder.file_exists(settings_name))
        return;
    CONFIG_FILE settings(folder, settings_name, false);
    LOADED_SETTINGS loaded;
    if (!settings.for_each_entry(take_entry, &loaded))
        return;
    if (is_plain_file_name(loaded.file_name.c_str()))
        std::snprintf(file_name, sizeof file_name, "%.250s", loaded.file_name.c_str());
    // A disabled stream still takes its file name from the settings, while flags and limit keep
    // their defaults.
    if (loaded.is_disabled)
        return;
    flags = loaded.flags;
    if (loaded.has_rolling_limit) {
        const int32_t limit = loaded.rolling_limit;
        // Clamped while still 32 bits wide: 0 becomes 1 and 40000 becomes 32767, where a plain
        // cast would turn 40000 negative.
        rolling_limit = int16_t(limit < 1 ? 1 : limit > INT16_MAX ? INT16_MAX : limit);
    }
}

bool DEBUG_STREAM::save_settings() const
{
    FOLDER folder;
    if (!folder.set_path(DEBUG_STREAM_FOLDER, true))
        return false;
    char settings_name[DEBUG_STREAM_NAME_SIZE];
    settings_file_name(settings_name, sizeof settings_name);
    CONFIG_FILE settings(folder, settings_name, true);
    // Disabled means no line goes anywhere.
    const bool is_disabled = !is_on();
    // The first failed write ends the chain: later keys are not written and the result is false.
    bool is_saved = settings.write("filename", file_name) && settings.write_int("disabled", is_disabled ? 1 : 0);
    for (const FLAG_KEY &entry : FLAG_KEYS)
        is_saved = is_saved && settings.write_int(entry.key, (flags & entry.bit) ? 1 : 0);
    return is_saved && settings.write_int("file_rolling_limit", rolling_limit);
}
