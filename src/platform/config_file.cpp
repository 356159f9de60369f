// config_file.cpp - CONFIG_FILE reading, the sorted cache, and writes that
// replace the file in one rename.
#include "platform/config_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/file_fault_seam.h"
#include "platform/platform_error.h"
#include "platform/text_file.h"
#include "platform/vond_string.h"

namespace {

CONFIG_FILE_WRITE_HOOK write_hook = nullptr;

void write_step(const char *step)
{
    if (write_hook)
        write_hook(step);
}

enum class ENTRY_RESULT { ENTRY, END, DAMAGED };

using TEXT_FILE_PTR = std::unique_ptr<TEXT_FILE>;   // an unclosed one closes unreported

TEXT_FILE_PTR open_settings(const FOLDER &folder, const std::string &name, int32_t mode)
{
    TEXT_FILE_PTR file = open_text_file(folder, name.c_str(), mode);
    if (file)
        file->line_limit = CONFIG_VALUE_SIZE;
    return file;
}

// Reads the rest of a line that did not fit the buffer, so it cannot pass
// for the next key; copies it to out when given.
void finish_line(TEXT_FILE *in, char *line, TEXT_FILE *out)
{
    while (in->line_was_cut() && in->read_line(line, CONFIG_VALUE_SIZE)) {
        if (out)
            out->write_text(line);
    }
}

const char *config_skip_blanks(const char *text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

// One entry; comments and empty lines before it are copied to out. A key
// without its value line is DAMAGED (error 257); the key is still given.
ENTRY_RESULT read_entry(TEXT_FILE *in, std::string *key, std::string *value, TEXT_FILE *out)
{
    char line[CONFIG_VALUE_SIZE];
    for (;;) {
        if (!in->read_line(line, CONFIG_VALUE_SIZE))
            return ENTRY_RESULT::END;
        if (line[0] != '\0' && line[0] != '#')
            break;
        if (out)
            out->write_text(line);
        finish_line(in, line, out);
        if (out)
            out->write_text("\n");
    }
    *key = std::string(config_skip_blanks(line)).substr(0, CONFIG_KEY_SIZE - 1);
    finish_line(in, line, nullptr);
    if (!in->skip_blanks() || !in->read_line(line, CONFIG_VALUE_SIZE)) {
        set_config_file_error(nullptr, CONFIG_ERROR_UNEXPECTED_END);
        return ENTRY_RESULT::DAMAGED;
    }
    *value = line;
    finish_line(in, line, nullptr);
    return ENTRY_RESULT::ENTRY;
}

bool write_entry(TEXT_FILE *out, const std::string &key, const std::string &value)
{
    write_step("entry");
    // An empty key or one starting with "#" would read back as a comment;
    // a leading blank keeps it a key.
    const bool needs_blank = key.empty() || key[0] == '#';
    return (!needs_blank || out->write_text(" ")) && out->write_text(key.c_str()) && out->write_text("\n\t") && out->write_text(value.c_str())
        && out->write_text("\n");
}

// A line end inside a key or value would start a new entry.
std::string clean(const char *text, size_t limit)
{
    std::string cleaned = text ? std::string(text).substr(0, limit) : std::string();
    std::replace(cleaned.begin(), cleaned.end(), '\r', ' ');
    std::replace(cleaned.begin(), cleaned.end(), '\n', ' ');
    return cleaned;
}

bool valid_key(const char *key)
{
    if (key && key[0])
        return true;
    set_config_file_error(nullptr, CONFIG_ERROR_BLANK_KEY);
    return false;
}

bool parse_int(const char *text, int32_t *value)
{
    errno = 0;
    char *end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    *value = static_cast<int32_t>(parsed);
    return true;
}

void sync_folder(const FOLDER &folder)
{
    const int fd = open(folder.native_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Runs write_body on a new file beside the settings file, then puts the new
// file in the old one's place.
template <typename BODY>
bool replace_file(const FOLDER &folder, const std::string &name, BODY write_body)
{
    const std::string real_name = folder.existing_name(name.c_str());
    const std::string temp_name = real_name + ".tmp";
    TEXT_FILE_PTR out = open_settings(folder, temp_name, TEXT_FILE_WRITE);
    if (!out) {
        set_config_file_error(name.c_str(), CONFIG_ERROR_OPEN_FAILED);
        return false;
    }
    write_step("created");
    bool ok = write_body(out.get());
    ok = out->commit() && ok;
    ok = close_text_file(out) && ok;
    if (ok) {
        write_step("synced");
        ok = !file_call_fails(FILE_CALL::RENAME)
            && std::rename(folder.native_path(temp_name.c_str()).c_str(),
                           folder.native_path(real_name.c_str()).c_str()) == 0;
    }
    if (!ok) {
        folder.delete_file(temp_name.c_str());
        set_config_file_error(name.c_str(), CONFIG_ERROR_WRITE_FAILED);
        return false;
    }
    sync_folder(folder);
    write_step("renamed");
    return true;
}

}   // namespace

void set_config_file_write_hook(CONFIG_FILE_WRITE_HOOK hook)
{
    write_hook = hook;
}

CONFIG_FILE_WRITE_HOOK config_file_write_hook()
{
    return write_hook;
}

CONFIG_FILE::CONFIG_FILE(const FOLDER &folder, const char *name, bool cached) : FOLDER(folder)
{
    init(name, cached);
}

CONFIG_FILE::~CONFIG_FILE() = default;

CONFIG_FILE CONFIG_FILE::CONFIG_FILE_cached(const FOLDER &folder, const char *name)
{
    return CONFIG_FILE(folder, name, true);
}

void CONFIG_FILE::init(const char *name, bool cached)
{
    file_name = std::string(name ? name : "settings").substr(0, CONFIG_FILE_NAME_LIMIT);
    use_cache = cached;
    cache.clear();
    cache_loaded = false;
}

bool CONFIG_FILE::load_cache(const FOLDER &folder, bool missing_is_error)
{
    cache.clear();
    cache_loaded = true;
    TEXT_FILE_PTR in = open_settings(folder, file_name, TEXT_FILE_READ);
    // A file that is there but cannot be opened is not a missing one: a
    // save from an empty cache would lose its entries.
    if (!in && !missing_is_error && !folder.file_exists(file_name.c_str()))
        return true;
    if (!in) {
        set_config_file_error(file_name.c_str(), CONFIG_ERROR_OPEN_FAILED);
        cache_loaded = false;
        return false;
    }
    CONFIG_ENTRY entry;
    while (read_entry(in.get(), &entry.key, &entry.value, nullptr) == ENTRY_RESULT::ENTRY) {
        entry.order = static_cast<int32_t>(cache.size());
        cache.push_back(entry);
    }
    if (in->has_read_error()) {
        set_config_file_error(file_name.c_str(), CONFIG_ERROR_OPEN_FAILED);
        cache.clear();
        cache_loaded = false;
        return false;
    }
    sort_cache_by_key();
    return true;
}

// Stable, so that of equal keys the first in the file is found.
void CONFIG_FILE::sort_cache_by_key()
{
    std::stable_sort(cache.begin(), cache.end(), [](const CONFIG_ENTRY &a, const CONFIG_ENTRY &b) {
        return a.key < b.key;
    });
}

CONFIG_ENTRY *CONFIG_FILE::find_cached(const std::string &key)
{
    const auto found = std::lower_bound(cache.begin(), cache.end(), key,
                                        [](const CONFIG_ENTRY &entry, const std::string &wanted) {
                                            return entry.key < wanted;
                                        });
    return found != cache.end() && found->key == key ? &*found : nullptr;
}

bool CONFIG_FILE::save_cache(const FOLDER &folder)
{
    std::vector<const CONFIG_ENTRY *> in_order;
    for (const CONFIG_ENTRY &entry : cache)
        in_order.push_back(&entry);
    std::stable_sort(in_order.begin(), in_order.end(),
                     [](const CONFIG_ENTRY *a, const CONFIG_ENTRY *b) { return a->order < b->order; });
    return replace_file(folder, file_name, [&](TEXT_FILE *out) {
        for (const CONFIG_ENTRY *entry : in_order) {
            if (!write_entry(out, entry->key, entry->value))
                return false;
        }
        return true;
    });
}

bool CONFIG_FILE::read_direct(const FOLDER &folder, const std::string &key, std::string *value)
{
    TEXT_FILE_PTR in = open_settings(folder, file_name, TEXT_FILE_READ);
    if (!in) {
        set_config_file_error(file_name.c_str(), CONFIG_ERROR_OPEN_FAILED);
        return false;
    }
    std::string entry_key;
    std::string entry_value;
    for (;;) {
        switch (read_entry(in.get(), &entry_key, &entry_value, nullptr)) {
        case ENTRY_RESULT::ENTRY:
            if (entry_key == key) {
                *value = entry_value;
                return true;
            }
            break;
        case ENTRY_RESULT::END:
            if (in->has_read_error())
                set_config_file_error(file_name.c_str(), CONFIG_ERROR_OPEN_FAILED);
            else
                set_config_file_error(key.c_str(), CONFIG_ERROR_KEY_NOT_FOUND);
            return false;
        case ENTRY_RESULT::DAMAGED:
            return false;
        }
    }
}

bool CONFIG_FILE::write_direct(const FOLDER &folder, const std::string &key, const std::string &value)
{
    TEXT_FILE_PTR in = open_settings(folder, file_name, TEXT_FILE_READ);
    // Only a missing file may start afresh; one that cannot be read would
    // be replaced by the new entry alone.
    if (!in && folder.file_exists(file_name.c_str())) {
        set_config_file_error(file_name.c_str(), CONFIG_ERROR_OPEN_FAILED);
        return false;
    }
    return replace_file(folder, file_name, [&](TEXT_FILE *out) {
        bool matched = false;
        std::string entry_key;
        std::string entry_value;
        while (in) {
            const ENTRY_RESULT result = read_entry(in.get(), &entry_key, &entry_value, out);
            if (in->has_read_error())
                return false;
            if (result == ENTRY_RESULT::END)
                break;
            if (result == ENTRY_RESULT::DAMAGED) {
                // The key whose value is missing stays last, as the file had
                // it, so it cannot take the new entry's key for its value.
                return (matched || write_entry(out, key, value))
                    && out->write_text(entry_key.c_str()) && out->write_text("\n");
            }
            const bool is_match = entry_key == key;
            matched = matched || is_match;
            if (!write_entry(out, entry_key, is_match ? value : entry_value))
                return false;
        }
        return matched || write_entry(out, key, value);
    });
}

bool CONFIG_FILE::read_in(const FOLDER &folder, const char *key, char *value)
{
    set_config_file_error(nullptr, CONFIG_ERROR_NONE);
    if (!valid_key(key) || !value)
        return false;
    const std::string wanted = clean(key, CONFIG_KEY_SIZE - 1);
    std::string found;
    if (use_cache) {
        if (!cache_loaded && !load_cache(folder, true))
            return false;
        const CONFIG_ENTRY *entry = find_cached(wanted);
        if (!entry) {
            set_config_file_error(key, CONFIG_ERROR_KEY_NOT_FOUND);
            return false;
        }
        found = entry->value;
    } else if (!read_direct(folder, wanted, &found)) {
        return false;
    }
    std::snprintf(value, CONFIG_VALUE_SIZE, "%s", found.c_str());
    return true;
}

// The value in the cache, or, without one, written straight to the file
// (*direct says which happened).
bool CONFIG_FILE::set_in_cache(const FOLDER &folder, const char *key, const char *value, bool *direct)
{
    *direct = false;
    set_config_file_error(nullptr, CONFIG_ERROR_NONE);
    if (!valid_key(key))
        return false;
    const std::string entry_key = clean(key, CONFIG_KEY_SIZE - 1);
    const std::string entry_value = clean(value, CONFIG_VALUE_SIZE - 1);
    if (!use_cache) {
        *direct = true;
        return write_direct(folder, entry_key, entry_value);
    }
    if (!cache_loaded && !load_cache(folder, false))
        return false;
    if (CONFIG_ENTRY *entry = find_cached(entry_key)) {
        entry->value = entry_value;
    } else {
        cache.push_back(CONFIG_ENTRY{static_cast<int32_t>(cache.size()), entry_key, entry_value});
        sort_cache_by_key();
    }
    return true;
}

bool CONFIG_FILE::write_in(const FOLDER &folder, const char *key, const char *value)
{
    bool direct = false;
    if (!set_in_cache(folder, key, value, &direct))
        return false;
    return direct || save_cache(folder);
}

bool CONFIG_FILE::write_later(const char *key, const char *value)
{
    bool direct = false;
    if (!set_in_cache(*this, key, value, &direct))
        return false;
    unsaved = unsaved || !direct;
    return true;
}

bool CONFIG_FILE::save_entries()
{
    if (!unsaved)
        return true;
    unsaved = false;
    return save_cache(*this);
}

bool CONFIG_FILE::read(const char *key, char *value)
{
    return read_in(*this, key, value);
}

bool CONFIG_FILE::write(const char *key, const char *value)
{
    return write_in(*this, key, value);
}

bool CONFIG_FILE::for_each_entry(CONFIG_ENTRY_CALLBACK callback, void *user_data)
{
    set_config_file_error(nullptr, CONFIG_ERROR_NONE);
    if (!callback) {
        set_config_file_error(nullptr, CONFIG_ERROR_NO_CALLBACK);
        return false;
    }
    if (use_cache) {
        if (!cache_loaded && !load_cache(*this, true))
            return false;
        for (const CONFIG_ENTRY &entry : cache)
            callback(entry.key.c_str(), entry.value.c_str(), user_data);
        return true;
    }
    TEXT_FILE_PTR in = open_settings(*this, file_name, TEXT_FILE_READ);
    if (!in) {
        set_config_file_error(file_name.c_str(), CONFIG_ERROR_OPEN_FAILED);
        return false;
    }
    std::string key;
    std::string value;
    ENTRY_RESULT result;
    while ((result = read_entry(in.get(), &key, &value, nullptr)) == ENTRY_RESULT::ENTRY)
        callback(key.c_str(), value.c_str(), user_data);
    if (in->has_read_error()) {
        set_config_file_error(file_name.c_str(), CONFIG_ERROR_OPEN_FAILED);
        return false;
    }
    return result == ENTRY_RESULT::END;
}

bool CONFIG_FILE::read_int(const char *key, int32_t *variable)
{
    char value[CONFIG_VALUE_SIZE];
    return variable && read(key, value) && parse_int(value, variable);
}

bool CONFIG_FILE::read_int16(const char *key, int16_t *variable)
{
    int32_t value = 0;
    if (!variable || !read_int(key, &value))
        return false;
    *variable = static_cast<int16_t>(value & 0xFFFF);
    return true;
}

bool CONFIG_FILE::read_int8(const char *key, int8_t *variable)
{
    int32_t value = 0;
    if (!variable || !read_int(key, &value))
        return false;
    *variable = static_cast<int8_t>(value & 0xFF);
    return true;
}

bool CONFIG_FILE::read_int8(const char *key, uint8_t *variable)
{
    int32_t value = 0;
    if (!variable || !read_int(key, &value))
        return false;
    *variable = static_cast<uint8_t>(value & 0xFF);
    return true;
}

bool CONFIG_FILE::read_int8_from(const FOLDER &folder, const char *key, int8_t *variable)
{
    char value[CONFIG_VALUE_SIZE];
    int32_t number = 0;
    if (!variable || !read_in(folder, key, value) || !parse_int(value, &number))
        return false;
    *variable = static_cast<int8_t>(number & 0xFF);
    return true;
}

bool CONFIG_FILE::read_string(const char *key, VOND_STRING *string)
{
    char value[CONFIG_VALUE_SIZE];
    if (!string || !read(key, value))
        return false;
    string->set(value);
    return true;
}

bool CONFIG_FILE::write_int(const char *key, int32_t value)
{
    return write(key, std::to_string(value).c_str());
}

bool CONFIG_FILE::write_int16(const char *key, int16_t value, const FOLDER *folder)
{
    return write_in(folder ? *folder : *this, key, std::to_string(value).c_str());
}

bool CONFIG_FILE::write_int8(const char *key, uint8_t value, const FOLDER *folder)
{
    return write_in(folder ? *folder : *this, key, std::to_string(value).c_str());
}

bool CONFIG_FILE::write_string(const char *key, const VOND_STRING &string)
{
    return write(key, string.c_str());
}

void destroy_config_file(std::unique_ptr<CONFIG_FILE> &file)
{
    file.reset();
}

bool read_config_short(CONFIG_FILE *file, const char *key, int16_t *variable)
{
    return file && file->read_int16(key, variable);
}

bool write_config_short(CONFIG_FILE *file, const char *key, int16_t value)
{
    return file && file->write_int16(key, value);
}

bool write_config_byte_value(CONFIG_FILE *file, const char *key, uint8_t value)
{
    return file && file->write_int8(key, value);
}

bool read_font_id(CONFIG_FILE *file, uint8_t *font_id)
{
    return file && file->read_int8("font_id", font_id);
}

bool write_font_id(CONFIG_FILE *file, uint8_t font_id)
{
    return file && file->write_int("font_id", static_cast<int8_t>(font_id));
}
