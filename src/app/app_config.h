// app_config.h - "app.cfg", the application's settings file: one table of
// keys with their defaults and accepted values, read once at start-up into
// memory, and the stores that write a value at once.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CONFIG_FILE;
class FOLDER;

constexpr const char *APP_CONFIG_FILE_NAME = "app.cfg";

enum class APP_CONFIG_RULE : uint8_t {
    FLAG,     // "1" is on; any other text off; missing gives the default
    NUMBER,   // an integer in minimum..maximum; anything else gives the default
    TEXT,     // any text, as it stands
};

struct APP_CONFIG_KEY {
    const char *name;            // compared exactly, as CONFIG_FILE does
    const char *default_value;   // also what a new file holds
    APP_CONFIG_RULE rule;
    int32_t minimum = INT32_MIN;   // NUMBER only
    int32_t maximum = INT32_MAX;
};

// Every key of "app.cfg", in the order a new file is written
// (app_config_keys.cpp; a later key is one more row there).
std::span<const APP_CONFIG_KEY> app_config_keys();

// The values of every key. Built with the defaults, so code that runs
// without a start-up (tests) sees them; load replaces them by the file's.
class APP_CONFIG {
public:
    APP_CONFIG();
    ~APP_CONFIG();
    APP_CONFIG(APP_CONFIG &&) noexcept;
    APP_CONFIG &operator=(APP_CONFIG &&) noexcept;

    // Reads "app.cfg" in the folder. A key missing from the file is written
    // with its default; a value the key's rule refuses gives the default in
    // memory (logged) and stays in the file. False when the file could not
    // be read or a default not written; the values in memory are set even
    // then.
    bool load(const FOLDER &folder);
    bool is_loaded() const { return file != nullptr; }

    int32_t get_int(const char *key) const;
    bool is_on(const char *key) const { return get_int(key) != 0; }
    const std::string &get_text(const char *key) const;

    // In memory only, for the rest of the run.
    void set_for_run(const char *key, int32_t value);
    void set_text_for_run(const char *key, const char *text);
    // Sets the value for the run, then writes it to "app.cfg"; false when
    // the file is read-only or the write failed (the value still holds).
    bool store(const char *key, int32_t value);
    bool store_text(const char *key, const char *text);

    // The file itself, for the rare reader of its raw text; null until load.
    CONFIG_FILE *config_file() const { return file.get(); }

private:
    size_t index_of(const char *key) const;
    void take(size_t index, const char *text);
    bool write(size_t index);

    std::unique_ptr<CONFIG_FILE> file;
    std::vector<std::string> texts;   // per key of the table
    std::vector<int32_t> numbers;     // the same, as numbers (0 for text)
};

// Whether a settings file may be written: false when it exists and its
// owner's write permission is off, which a user sets to keep his file as
// it stands (root could otherwise replace it).
bool settings_file_is_writable(const FOLDER &folder, const char *file_name);

// "1" on and "0" off read from the raw text of a key; anything else leaves
// the switch as it is.
void apply_switch_text(const APP_CONFIG &config, const char *key, bool *value);
