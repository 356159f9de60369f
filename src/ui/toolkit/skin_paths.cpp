// skin_paths.cpp - symbolic folders of the skin: the installed data and the
// user's custom data, turned into paths and back through the folder roots.
#include "ui/toolkit/image_cache.h"

#include <cstring>

#include "platform/folder.h"

namespace {

constexpr const char *INSTALLED_ROOT = "$MYAPPDATA";
constexpr const char *CUSTOM_ROOT = "$MYCUSTDATA";
constexpr const char *SKIN_ROOTS[] = {INSTALLED_ROOT, CUSTOM_ROOT};

// The folder of a root the application registered; empty when it is not
// registered, as a skin names roots as data and must not end the program.
std::string root_folder(const char *root)
{
    FOLDER folder;
    if (!folder.set(root, FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
        return std::string();
    return folder.path();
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
    for (const char *root : SKIN_ROOTS) {
        const char *rest = nullptr;
        if (!starts_with_root(symbolic, root, &rest))
            continue;
        const std::string folder = root_folder(root);
        return folder.empty() ? std::string(symbolic) : folder + rest;
    }
    return symbolic;
}

std::string skin_symbolic_folder(const char *absolute)
{
    if (!absolute)
        return std::string();
    // The custom data lies below the user's data and is matched first.
    for (const char *root : {CUSTOM_ROOT, INSTALLED_ROOT}) {
        std::string rest;
        if (under(absolute, root_folder(root), &rest))
            return root + rest;
    }
    return absolute;
}
