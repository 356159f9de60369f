// skin_settings_file.h - the skin's settings files (".ss", ".cfg" and
// "skin.cfg") read whole: key lines each followed by a value line, "#" lines
// and empty lines between entries skipped, leading blanks of both dropped.
#pragma once

#include <string>
#include <utility>
#include <vector>

class SKIN_SETTINGS_FILE {
public:
    // False when the file cannot be opened; an entry cut off at the end is
    // dropped.
    bool load(const std::string &path);
    // Null when the key is missing. With several entries of one key the
    // first wins.
    const char *find(const char *key) const;
    // Entries in file order.
    const std::vector<std::pair<std::string, std::string>> &entries() const { return items; }

    // Rewrites the file with the entries in order, key, line end, tab,
    // value, line end; false when it cannot be written.
    bool save(const std::string &path) const;
    void set(const char *key, const char *value);

private:
    std::vector<std::pair<std::string, std::string>> items;
};
