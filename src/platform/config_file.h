// config_file.h - CONFIG_FILE, the settings files of key and value lines,
// read straight from the file or through a cache sorted by key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"

class VOND_STRING;

constexpr int CONFIG_KEY_SIZE = 80;      // keys of up to 79 characters
constexpr int CONFIG_VALUE_SIZE = 1024;  // values of up to 1023 characters
constexpr int CONFIG_FILE_NAME_LIMIT = 255;

// File format (a text file, so UTF-8 with CR LF when written):
//   # comment, or an empty line      only where a key is expected
//   key                              leading blanks ignored
//   <tab>value                       leading blanks ignored, trailing kept
// Keys compare exactly. A line end inside a written key or value becomes a
// blank, so no value can forge further entries.
struct CONFIG_ENTRY {
    int32_t order = 0;   // position in the file, or the count when added
    std::string key;
    std::string value;
};

using CONFIG_ENTRY_CALLBACK = void (*)(const char *key, const char *value, void *user_data);

// Failures return false and leave the reason in the settings-file error
// state (platform_error.h). Every write goes to a new file that is synced
// and then renamed over the old one, so a crash leaves the old file or the
// new one, never a part.
class CONFIG_FILE : public FOLDER {
public:
    explicit CONFIG_FILE(const FOLDER &folder, const char *file_name = nullptr, bool use_cache = false);
    ~CONFIG_FILE() override;
    // One file of the folder read through its entry cache, so that
    // for_each_entry visits the entries in key order.
    static CONFIG_FILE CONFIG_FILE_cached(const FOLDER &folder, const char *file_name);

    // A null name gives "settings"; empties the cache.
    void init(const char *file_name, bool use_cache);
    const char *config_file_name() const { return file_name.c_str(); }
    bool uses_cache() const { return use_cache; }

    // Copies the value into a buffer of CONFIG_VALUE_SIZE bytes.
    bool read(const char *key, char *value);
    // Sets the value, adding the entry when missing; null writes "".
    bool write(const char *key, const char *value);
    // The same, but a cached file keeps the value in its cache until
    // save_entries writes the file once for all of them (an uncached file
    // is written at once): a start-up that adds many missing keys does not
    // replace and sync the whole file for each.
    bool write_later(const char *key, const char *value);
    // Writes what write_later kept; true when nothing waits.
    bool save_entries();
    // Without the cache in file order, with it in key order.
    bool for_each_entry(CONFIG_ENTRY_CALLBACK callback, void *user_data);

    // The same on the file of this name in another folder (style sets).
    bool read_in(const FOLDER &folder, const char *key, char *value);
    bool write_in(const FOLDER &folder, const char *key, const char *value);

    // Integers are written with "%d"; reading fails, leaving the variable
    // as it was, when the value does not begin with a number in range.
    bool read_int(const char *key, int32_t *variable);
    bool read_int32(const char *key, int32_t *variable) { return read_int(key, variable); }
    bool read_int16(const char *key, int16_t *variable);   // the low 16 bits
    bool read_int8(const char *key, int8_t *variable);     // the low 8 bits
    bool read_int8(const char *key, uint8_t *variable);
    bool read_int8_from(const FOLDER &folder, const char *key, int8_t *variable);
    bool read_string(const char *key, VOND_STRING *string);
    bool write_int(const char *key, int32_t value);
    bool write_int16(const char *key, int16_t value, const FOLDER *folder = nullptr);
    bool write_int8(const char *key, uint8_t value, const FOLDER *folder = nullptr);   // 0..255
    bool write_string(const char *key, const VOND_STRING &string);

private:
    bool load_cache(const FOLDER &folder, bool missing_is_error);
    CONFIG_ENTRY *find_cached(const std::string &key);
    void sort_cache_by_key();
    bool save_cache(const FOLDER &folder);
    bool read_direct(const FOLDER &folder, const std::string &key, std::string *value);
    bool write_direct(const FOLDER &folder, const std::string &key, const std::string &value);
    bool set_in_cache(const FOLDER &folder, const char *key, const char *value, bool *direct);

    std::string file_name;
    std::vector<CONFIG_ENTRY> cache;   // sorted by key once loaded
    bool cache_loaded = false;
    bool use_cache = false;
    bool unsaved = false;   // write_later changed the cache
};

void destroy_config_file(std::unique_ptr<CONFIG_FILE> &file);
bool read_config_short(CONFIG_FILE *file, const char *key, int16_t *variable);
bool write_config_short(CONFIG_FILE *file, const char *key, int16_t value);
bool write_config_byte_value(CONFIG_FILE *file, const char *key, uint8_t value);
// "font_id" holds the byte as a signed number (-128..127).
bool read_font_id(CONFIG_FILE *file, uint8_t *font_id);
bool write_font_id(CONFIG_FILE *file, uint8_t font_id);

// Tests only: called at each step of a settings write ("created",
// "entry", "synced", "renamed"), so a test can end the writer there.
using CONFIG_FILE_WRITE_HOOK = void (*)(const char *step);
void set_config_file_write_hook(CONFIG_FILE_WRITE_HOOK hook);
CONFIG_FILE_WRITE_HOOK config_file_write_hook();
