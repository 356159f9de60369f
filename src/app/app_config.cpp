// app_config.cpp - "app.cfg" read through its table of keys, and the stores
// that write one value at once.
#include "app/app_config.h"

#include <sys/stat.h>

#include <atomic>
#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

// "%d" reading: the text must begin with a number in range.
bool parse_number(const char *text, int32_t *value)
{
    // strtoll sets errno on overflow but does not reset it on success, so an old ERANGE would make
    // a good number look refused.
    errno = 0;
    char *end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    // Text after the digits is ignored, so "12abc" reads as 12. On failure *value keeps what it
    // held.
    if (end == text || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    *value = static_cast<int32_t>(parsed);
    return true;
}

// The value a key's rule makes of a text; false when the rule refuses it.
bool accept(const APP_CONFIG_KEY &key, const char *text, std::string *value, int32_t *number)
{
    // FLAG refuses nothing: exactly "1" is on and any other text becomes "0". NUMBER stores its
    // text rewritten from the parsed value, so "007" is kept as "7". TEXT is taken whole, with 0
    // as its number.
    switch (key.rule) {
    case APP_CONFIG_RULE::FLAG:
        *number = std::strcmp(text, "1") == 0 ? 1 : 0;
        *value = *number ? "1" : "0";
        return true;
    case APP_CONFIG_RULE::NUMBER:
        if (!parse_number(text, number) || *number < key.minimum || *number > key.maximum)
            return false;
        *value = std::to_string(*number);
        return true;
    case APP_CONFIG_RULE::TEXT:
        *value = text;
        *number = 0;
        return true;
    }
    return false;
}

} // namespace

bool settings_file_is_writable(const FOLDER &folder, const char *file_name)
{
    struct stat status {};
    const std::string path = folder.native_path(folder.existing_name(file_name).c_str());
    if (stat(path.c_str(), &status) != 0)
        return true;   // a missing file is made
    // Looks at the owner's write bit alone.
    return (status.st_mode & S_IWUSR) != 0;
}

// Stricter than a FLAG key: a text other than "1" or "0", a missing key or a configuration without
// a file leaves *value as the caller set it.
void apply_switch_text(const APP_CONFIG &config, const char *key, bool *value)
{
    char text[CONFIG_VALUE_SIZE] = "";
    CONFIG_FILE *file = config.config_file();
    if (!file || !file->read(key, text))
        return;
    if (std::strcmp(text, "1") == 0)
        *value = true;
    else if (std::strcmp(text, "0") == 0)
        *value = false;
}

APP_CONFIG::APP_CONFIG()
{
    // texts and numbers run parallel to the key table, one row per key. Filling them with the
    // defaults makes the getters usable before load.
    const std::span<const APP_CONFIG_KEY> keys = app_config_keys();
    texts.resize(keys.size());
    numbers.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        take(i, keys[i].default_value);
}

APP_CONFIG::~APP_CONFIG() = default;
APP_CONFIG::APP_CONFIG(APP_CONFIG &&) noexcept = default;
APP_CONFIG &APP_CONFIG::operator=(APP_CONFIG &&) noexcept = default;

// False means that a missing key could not be added or the file could not be saved; a refused
// value does not count.
bool APP_CONFIG::load(const FOLDER &folder)
{
    file = std::make_unique<CONFIG_FILE>(folder, APP_CONFIG_FILE_NAME, true);
    const std::span<const APP_CONFIG_KEY> keys = app_config_keys();
    bool complete = true;
    // The missing keys are added to the file together, in one write.
    bool writable = true;
    // The file's mode is looked up at the first missing key and remembered, so a file holding all
    // keys costs no lookup.
    bool checked_writable = false;
    for (size_t i = 0; i < keys.size(); ++i) {
        const APP_CONFIG_KEY &key = keys[i];
        char text[CONFIG_VALUE_SIZE] = "";
        if (!file->read(key.name, text)) {
            take(i, key.default_value);
            if (!checked_writable) {
                writable = settings_file_is_writable(*file, APP_CONFIG_FILE_NAME);
                checked_writable = true;
            }
            // complete stands last so that one failed key does not keep the later ones from being
            // queued.
            complete = writable && file->write_later(key.name, texts[i].c_str()) && complete;
            continue;
        }
        std::string value;
        int32_t number = 0;
        if (accept(key, text, &value, &number)) {
            texts[i] = value;
            numbers[i] = number;
        } else {
            // Only the value in memory falls back to the default; the refused text stays in the
            // file.
            take(i, key.default_value);
            append_to_pending_log_text(("app.cfg: the value \"" + std::string(text) + "\" of "
                                        + key.name + " is not accepted; "
                                        + key.default_value + " is used.\n")
                                           .c_str());
        }
    }
    // save_entries comes first so that the queued keys are saved even when complete is already
    // false.
    return file->save_entries() && complete;
}

size_t APP_CONFIG::index_of(const char *key) const
{
    // The engine asks one key on every pitch: the row found last is tried
    // first, then a map built once rather than a walk of the table. The
    // first row of a name wins, as the walk had it.
    static std::atomic<size_t> last_found{0};
    const std::span<const APP_CONFIG_KEY> table = app_config_keys();
    // The remembered row is only a hint, checked by name before use, so relaxed ordering is
    // enough: a stale value just leads to the map.
    if (const size_t last = last_found.load(std::memory_order_relaxed);
        last < table.size() && std::strcmp(table[last].name, key) == 0)
        return last;
    // The map's keys are views of the table's names, so those must stay in place while the program
    // runs. emplace leaves an existing entry alone, which keeps the first row of a repeated name.
    static const std::unordered_map<std::string_view, size_t> rows = [] {
        std::unordered_map<std::string_view, size_t> made;
        const std::span<const APP_CONFIG_KEY> keys = app_config_keys();
        for (size_t i = 0; i < keys.size(); ++i)
            made.emplace(keys[i].name, i);
        return made;
    }();
    if (const auto found = rows.find(key); found != rows.end()) {
        last_found.store(found->second, std::memory_order_relaxed);
        return found->second;
    }
    assert(!"a key missing from the table of app.cfg");
    // Where assert is compiled out, an unknown key yields one past the last row, which the callers
    // test for before indexing.
    return table.size();
}

void APP_CONFIG::take(size_t index, const char *text)
{
    const APP_CONFIG_KEY &key = app_config_keys()[index];
    // accept writes straight into the row. For a NUMBER key with a maximum of 10, a text of "50"
    // is refused, and the lines below then store "50" and 50.
    if (!accept(key, text, &texts[index], &numbers[index])) {
        // A stored value outside the key's range (set for the run) is kept
        // as given: the caller chose it.
        texts[index] = text;
        parse_number(text, &numbers[index]);
    }
}

bool APP_CONFIG::write(size_t index)
{
    // There is no file until load has run, so nothing can be written before that. The mode is
    // looked up again on every write.
    if (!file || !settings_file_is_writable(*file, APP_CONFIG_FILE_NAME))
        return false;
    return file->write(app_config_keys()[index].name, texts[index].c_str());
}

// A TEXT key gives 0, and so does an unknown key.
int32_t APP_CONFIG::get_int(const char *key) const
{
    const size_t index = index_of(key);
    return index < numbers.size() ? numbers[index] : 0;
}

// The reference is to the stored row, so a later set or store of the same key changes what it
// shows.
const std::string &APP_CONFIG::get_text(const char *key) const
{
    static const std::string EMPTY;
    const size_t index = index_of(key);
    return index < texts.size() ? texts[index] : EMPTY;
}

// Changes memory only, under the key's own rule: 5 given to a FLAG key becomes "5", which is not
// "1", and is stored as 0.
void APP_CONFIG::set_for_run(const char *key, int32_t value)
{
    const size_t index = index_of(key);
    if (index < texts.size())
        take(index, std::to_string(value).c_str());
}

void APP_CONFIG::set_text_for_run(const char *key, const char *text)
{
    const size_t index = index_of(key);
    if (index < texts.size())
        take(index, text ? text : "");
}

// The new value takes effect for the run even when false is returned; false then says that the
// file was not updated.
bool APP_CONFIG::store(const char *key, int32_t value)
{
    set_for_run(key, value);
    const size_t index = index_of(key);
    return index < texts.size() && write(index);
}

// What reaches the file is the text as the key's rule left it, not the argument: "007" for a
// NUMBER key that allows 7 is written as "7".
bool APP_CONFIG::store_text(const char *key, const char *text)
{
    set_text_for_run(key, text);
    const size_t index = index_of(key);
    return index < texts.size() && write(index);
}
