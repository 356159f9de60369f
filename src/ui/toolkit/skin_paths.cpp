// skin_paths.cpp - symbolic folders of the skin: the installed data and the
// user's custom data, turned into paths and back.
#include "ui/toolkit/image_cache.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char *INSTALLED_ROOT = "$MYAPPDATA";
constexpr const char *CUSTOM_ROOT = "$MYCUSTDATA";

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? std::string(value) : std::string();
}

// Per-user data: KVRN_HOME/data, else XDG_DATA_HOME, else ~/.local/share;
// the program's folder "kvrn13" inside it.
std::string custom_data_folder()
{
    std::string base = environment("KVRN_HOME");
    if (!base.empty()) {
        base += "/data";
    } else {
        base = environment("XDG_DATA_HOME");
        if (base.empty())
            base = environment("HOME") + "/.local/share";
    }
    return base + "/kvrn13/custom_data";
}

std::string installed_data_folder()
{
    const std::string chosen = environment("KVRN_DATA_DIR");
    return chosen.empty() ? std::string(KVRN_SOURCE_DATA_DIR) : chosen;
}

bool starts_with_root(const char *path, const char *root, const char **rest)
{
    const size_t length = std::strlen(root);
    if (std::strncmp(path, root, length) != 0 || (path[length] != '\0' && path[length] != '/'))
        return false;
    *rest = path + length;
    return true;
}

bool under(const std::string &path, const std::string &base, std::string *rest)
{
    if (base.empty() || path.compare(0, base.size(), base) != 0)
        return false;
    if (path.size() != base.size() && path[base.size()] != '/')
        return false;
    *rest = path.substr(base.size());
    return true;
}

}   // namespace

std::string skin_absolute_folder(const char *symbolic)
{
    if (!symbolic)
        return std::string();
    const char *rest = nullptr;
    if (starts_with_root(symbolic, INSTALLED_ROOT, &rest))
        return installed_data_folder() + rest;
    if (starts_with_root(symbolic, CUSTOM_ROOT, &rest))
        return custom_data_folder() + rest;
    return symbolic;
}

std::string skin_symbolic_folder(const char *absolute)
{
    if (!absolute)
        return std::string();
    std::string rest;
    if (under(absolute, custom_data_folder(), &rest))
        return CUSTOM_ROOT + rest;
    if (under(absolute, installed_data_folder(), &rest))
        return INSTALLED_ROOT + rest;
    return absolute;
}
