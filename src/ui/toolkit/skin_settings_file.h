// skin_settings_file.h - one settings file of the skin (".ss", ".cfg",
// "skin.cfg") held whole as its entries, read and written through
// CONFIG_FILE.
#pragma once

#include <string>
#include <utility>
#include <vector>

class SKIN_SETTINGS_FILE {
public:
    // False when the file cannot be opened. Entries in file order.
    bool load(const std::string &path);
    // The same through the file's entry cache: entries in key order, of
    // equal keys the first in the file first. The skin's source files are
    // read so.
    bool load_cached(const std::string &path);
    // Null when the key is missing. With several entries of one key the
    // first wins.
    const char *find(const char *key) const;
    // Entries in the order they were loaded.
    const std::vector<std::pair<std::string, std::string>> &entries() const { return items; }

    // Writes every entry into the file (others in it stay); false when it
    // cannot be written.
    bool save(const std::string &path) const;
    void set(const char *key, const char *value);

private:
    std::vector<std::pair<std::string, std::string>> items;
};
