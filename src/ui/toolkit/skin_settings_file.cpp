// skin_settings_file.cpp - the skin's settings files, read and written
// through CONFIG_FILE.
#include "ui/toolkit/skin_settings_file.h"

#include "platform/config_file.h"
#include "platform/folder.h"

namespace {

// Splits "folder/name"; false when the folder does not exist.
bool locate(const std::string &path, FOLDER *folder, std::string *name)
{
    // "/data/skin.cfg" gives "/data" and "skin.cfg". A path without a slash fails, and so does
    // "/data/", whose name is empty.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return false;
    *name = path.substr(slash + 1);
    // For a file directly below the root the part before the slash is empty, so "/" is put in its
    // place.
    const std::string folder_path = slash == 0 ? "/" : path.substr(0, slash);
    return !name->empty() && folder->set_from_existing_path(folder_path.c_str());
}

// user_data is the items vector handed over by the two load methods. A null value is kept as "",
// so find returns null for a missing key alone.
void collect(const char *key, const char *value, void *user_data)
{
    static_cast<std::vector<std::pair<std::string, std::string>> *>(user_data)->emplace_back(
        key, value ? value : "");
}

}   // namespace

bool SKIN_SETTINGS_FILE::load(const std::string &path)
{
    // Cleared before anything can fail, so a failed locate leaves no entries of an earlier file.
    items.clear();
    FOLDER folder;
    std::string name;
    if (!locate(path, &folder, &name))
        return false;
    // File order: a key given twice keeps its first value, as the direct
    // reads of the settings file do.
    CONFIG_FILE file(folder, name.c_str(), false);
    return file.for_each_entry(collect, &items);
}

bool SKIN_SETTINGS_FILE::load_cached(const std::string &path)
{
    items.clear();
    FOLDER folder;
    std::string name;
    if (!locate(path, &folder, &name))
        return false;
    CONFIG_FILE file = CONFIG_FILE::CONFIG_FILE_cached(folder, name.c_str());
    return file.for_each_entry(collect, &items);
}

// The pointer belongs to the stored entry; a later load or set may invalidate it.
const char *SKIN_SETTINGS_FILE::find(const char *key) const
{
    for (const auto &item : items)
        if (item.first == key)
            return item.second.c_str();
    return nullptr;
}

void SKIN_SETTINGS_FILE::set(const char *key, const char *value)
{
    // Changes the first entry of the key, the one find returns; later duplicates stay untouched.
    for (auto &item : items) {
        if (item.first == key) {
            item.second = value ? value : "";
            return;
        }
    }
    items.emplace_back(key, value ? value : "");
}

bool SKIN_SETTINGS_FILE::save(const std::string &path) const
{
    FOLDER folder;
    std::string name;
    if (!locate(path, &folder, &name))
        return false;
    CONFIG_FILE file(folder, name.c_str(), true);
    // Stops at the first failed write; entries before it have already been handed to the file.
    for (const auto &item : items)
        if (!file.write(item.first.c_str(), item.second.c_str()))
            return false;
    return true;
}
