// folder.cpp - FOLDER: symbolic paths, moving between levels, the relative
// texts and the stored form.
#include "platform/folder.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/file_ops.h"
#include "platform/folder_roots.h"
#include "platform/platform_error.h"
#include "platform/text_encoding.h"

namespace {

// Splits at '/' and '\'; runs of separators count as one.
std::vector<std::string> split_components(const char *text)
{
    std::vector<std::string> components;
    std::string current;
    for (const char *c = text; *c; ++c) {
        if (*c == '/' || *c == '\\') {
            // Empty pieces are dropped, so "/a//b\c/" gives "a", "b" and "c"; leading and trailing
            // separators add nothing.
            if (!current.empty())
                components.push_back(std::move(current));
            // A moved-from string holds unspecified text, so it is cleared before the next
            // component is gathered.
            current.clear();
        } else {
            current += *c;
        }
    }
    if (!current.empty())
        components.push_back(std::move(current));
    return components;
}

std::vector<std::string> path_components(const std::string &path)
{
    return split_components(path.c_str());
}

}   // namespace

FOLDER::FOLDER() : folder_path(program_folder_path())
{
}

FOLDER::FOLDER(const char *symbolic_path, bool create) : FOLDER()
{
    // The result is dropped: after a failure the object holds whatever folder set_path left in it,
    // starting from the program folder.
    set_path(symbolic_path, create ? FOLDER_LOOKUP::CREATE : FOLDER_LOOKUP::NONE);
}

FOLDER FOLDER::FOLDER_from_path(const char *symbolic_path, bool create)
{
    return FOLDER(symbolic_path, create);
}

bool FOLDER::set(const char *root, FOLDER_LOOKUP lookup, const FOLDER *here)
{
    bool unknown = false;
    return set_checked(root, lookup, here, &unknown);
}

bool FOLDER::set(const char *root, bool create)
{
    return set(root, create ? FOLDER_LOOKUP::CREATE : FOLDER_LOOKUP::NONE);
}

// Any failure puts the object back on the program folder. unknown is only ever set to true, never
// cleared, so the caller must start it at false.
bool FOLDER::set_checked(const char *root, FOLDER_LOOKUP lookup, const FOLDER *here, bool *unknown)
{
    if (!root) {
        folder_path = program_folder_path();
        return false;
    }
    std::string resolved;
    // The answer goes into a string of its own because folder_path is itself an argument of the
    // call.
    switch (resolve_folder_root(root, lookup, here, folder_path, &resolved)) {
    case ROOT_RESULT::FOUND:
        folder_path = resolved;
        return true;
    case ROOT_RESULT::FAILED:
        break;
    case ROOT_RESULT::UNKNOWN:
        *unknown = true;
        // With UNKNOWN_ROOT_FAILS the caller just gets false; without it an unknown root is also
        // reported as a platform error.
        if (!has_flag(lookup, FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
            report_platform_error(PLATFORM_ERROR_BAD_FOLDER_ROOT);
        break;
    }
    folder_path = program_folder_path();
    return false;
}

bool FOLDER::set_path(const char *path, FOLDER_LOOKUP lookup, const FOLDER *here)
{
    // The trace heading is written once per process, at the first call. get_from_data_device goes
    // straight to set_path_checked and so never writes it.
    static bool is_first = true;
    if (is_first) {
        is_first = false;
        write_path_trace("\nStarting Default Paths:\n\n");
    }
    return set_path_checked(path, lookup, here);
}

bool FOLDER::set_path(const char *path, bool create)
{
    return set_path(path, create ? FOLDER_LOOKUP::CREATE : FOLDER_LOOKUP::NONE);
}

// Takes "$ROOT/a/b" or a path beginning with ".."; other text resets to the program folder, and
// null changes nothing. When a component after the root fails, the result is false but folder_path
// stays at the last level reached, so callers must look at the result.
bool FOLDER::set_path_checked(const char *path, FOLDER_LOOKUP lookup, const FOLDER *here)
{
    if (!path)
        return false;
    const char *rest = path;
    if (path[0] == '$') {
        // The length counts the '$': for "$TEMP/a" it is 5, the root is "$TEMP" and rest is "/a".
        size_t length = std::strcspn(path, "/\\");
        if (length > FOLDER_COMPONENT_LIMIT) {
            folder_path = program_folder_path();
            return false;
        }
        const std::string root(path, length);
        bool unknown = false;
        // First without creating or falling back; only then as asked, the
        // root's folder made when CREATE_ROOT says so.
        const FOLDER_LOOKUP kept =
            lookup & (FOLDER_LOOKUP::NO_SYSTEM | FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS);
        // CREATE alone makes only the components below the root; a missing root folder is made
        // only with CREATE_ROOT.
        FOLDER_LOOKUP as_asked = kept | (lookup & FOLDER_LOOKUP::NO_FALLBACK);
        if (has_flag(lookup, FOLDER_LOOKUP::CREATE_ROOT))
            as_asked = as_asked | FOLDER_LOOKUP::CREATE;
        // An unknown root is not tried a second time, so it is reported at most once.
        if (!set_checked(root.c_str(), kept | FOLDER_LOOKUP::NO_FALLBACK, here, &unknown)
            && (unknown || !set_checked(root.c_str(), as_asked, here, &unknown))) {
            folder_path = program_folder_path();
            return false;
        }
        rest = path + length;
    } else if (std::strncmp(path, "..", 2) != 0) {
        folder_path = program_folder_path();
        return false;
    }
    // From here the walk is relative to folder_path: the root just set, or the current folder for
    // a path that begins with "..".
    for (const std::string &component : split_components(rest)) {
        if (component.size() > FOLDER_COMPONENT_LIMIT)
            return false;
        if (component == ".")
            continue;
        const bool moved = component == ".." ? go_to_parent()
                                             : enter_subfolder(component.c_str(),
                                                               has_flag(lookup, FOLDER_LOOKUP::CREATE));
        if (!moved)
            return false;
    }
    return true;
}

// Tries the exact name, then the name in another case, and only then makes the folder. folder_path
// changes only on success.
bool FOLDER::enter_subfolder(const char *name, bool create)
{
    if (!name || !name[0])
        return false;
    // Copied into a string because file_path returns a shared buffer, which the second file_path
    // call below overwrites.
    const std::string wanted = file_path(name);
    if (wanted.size() >= FOLDER_PATH_SIZE)
        return false;
    if (is_directory(wanted.c_str())) {
        folder_path = wanted;
        return true;
    }
    // The stat just made is existing_name's look at the name as given.
    if (!std::strchr(name, '/')) {
        const std::string other = other_case_name(name);
        if (!other.empty()) {
            const std::string existing = file_path(other.c_str());
            // The name found may belong to a file, so it must still prove to be a folder.
            if (is_directory(existing.c_str())) {
                folder_path = existing;
                return true;
            }
        }
    }
    if (!create || !make_folder(wanted))
        return false;
    folder_path = wanted;
    return true;
}

bool FOLDER::go_to_parent()
{
    // "/" has no level above it; a ".." there fails and does not stay in place.
    if (folder_path == "/")
        return false;
    const std::string parent = parent_path(folder_path);
    if (!is_directory(parent.c_str()))
        return false;
    folder_path = parent;
    return true;
}

// Stores the path with single '/' separators and none at the end: "/a//b\c/" becomes "/a/b/c". "."
// and ".." are kept as they stand. On failure folder_path is untouched.
bool FOLDER::set_from_existing_path(const char *path)
{
    if (!path || path[0] != '/')
        return false;
    std::string normal;
    for (const std::string &component : split_components(path))
        normal += "/" + component;
    // "/" has no components and would otherwise end up as an empty path.
    if (normal.empty())
        normal = "/";
    if (normal.size() >= FOLDER_PATH_SIZE || !is_directory(normal.c_str()))
        return false;
    folder_path = normal;
    return true;
}

// The text lives in one buffer shared by all FOLDER objects and is valid until the next call on
// any of them. For "/" it is empty.
const char *FOLDER::name() const
{
    static std::string buffer;
    const size_t slash = folder_path.rfind('/');
    buffer = slash == std::string::npos ? folder_path : folder_path.substr(slash + 1);
    return buffer.c_str();
}

// Null gives the folder's own path. The buffer is shared by all FOLDER objects, so copy the text
// before calling again.
const char *FOLDER::file_path(const char *name) const
{
    static std::string buffer;
    buffer = name ? join_path(folder_path, name) : folder_path;
    return buffer.c_str();
}

std::string FOLDER::native_path(const char *name) const
{
    if (!name)
        return utf8_path(folder_path.c_str());
    std::string path = join_path(folder_path, name);
    // A plain path is its own native form: handed back as it is, with no
    // second copy for each file (a conditional expression would copy it).
    if (is_plain_ascii(path))
        return path;
    return utf8_path(path.c_str());
}

// Linux file systems tell case apart, so two paths differing in case are
// two folders.
bool FOLDER::same_path(const FOLDER &other) const
{
    return folder_path == other.folder_path;
}

// Climbs from the folder towards "/" and stops at the first level that is a known root, so the
// deepest root wins. With $APP at /opt/app, /opt/app/data/x becomes "$APP/data/x".
std::string FOLDER::split_root() const
{
    // The order matters: when two roots are the same folder, the earlier name is stored.
    static constexpr const char *STORED_ROOTS[] = {
        "$APP", "$SYSAPP", "$APPDATA", "$USERDATA", "$TEMP", "$FONTDATA", "$ICONDATA",
    };
    std::vector<std::pair<const char *, std::string>> roots;
    for (const char *root : STORED_ROOTS) {
        FOLDER folder;
        // A root that fails to resolve must be left out: its folder now holds the program folder,
        // which would then be stored under the wrong name.
        if (folder.set(root))
            roots.emplace_back(root, folder.folder_path);
    }
    std::string level = folder_path;
    std::string below;   // components under level, each preceded by '/'
    for (;;) {
        for (const auto &[root, path] : roots) {
            if (path == level)
                return root + below;
        }
        // Tested after the roots, so a root that is "/" itself still matches; this also ends the
        // climb.
        if (level == "/")
            return "$ROOT" + std::to_string(drive_index()) + below;
        const size_t slash = level.rfind('/');
        // The last component moves from level to below before level is shortened: "/a/b" with "/c"
        // becomes "/a" with "/b/c".
        below = level.substr(slash) + below;
        level = parent_path(level);
    }
}

std::string FOLDER::make_relative(const FOLDER *base) const
{
    return base ? make_relative_to(*base) : split_root();
}

// One ".." for each component of base past the common start, then the way down: /a/b/c seen from
// /a/d/e is "$HERE/../../b/c/". The same folder gives plain "$HERE", and only a way down ends in
// '/'.
std::string FOLDER::make_relative_to(const FOLDER &base) const
{
    const std::vector<std::string> mine = path_components(folder_path);
    const std::vector<std::string> theirs = path_components(base.folder_path);
    size_t common = 0;
    while (common < mine.size() && common < theirs.size() && mine[common] == theirs[common])
        ++common;
    std::string text = "$HERE";
    for (size_t up = common; up < theirs.size(); ++up)
        text += "/..";
    if (common < mine.size()) {
        text += "/";
        for (size_t down = common; down < mine.size(); ++down)
            text += mine[down] + "/";
    }
    return text;
}

// Stored form: the platform byte, then 2048 bytes of zero-padded text.
bool FOLDER::put_to_data_device(DATA_DEVICE *device)
{
    char stored[FOLDER_PATH_SIZE] = {};
    const std::string text = split_root();
    // Copying one byte less than the size keeps the last byte zero.
    std::strncpy(stored, text.c_str(), FOLDER_PATH_SIZE - 1);
    return device->put_int8(FOLDER_STORED_RELATIVE) && device->write_exact(stored, FOLDER_PATH_SIZE);
}

// False means only that the device could not be read. A folder that cannot be found still gives
// true, with the program folder in its place.
bool FOLDER::get_from_data_device(DATA_DEVICE *device)
{
    uint8_t platform = 0;
    char stored[FOLDER_PATH_SIZE];
    if (!device->get_int8(&platform) || !device->read_exact(stored, FOLDER_PATH_SIZE))
        return false;
    // The bytes read may lack a terminator, and the text is used as a C string below.
    stored[FOLDER_PATH_SIZE - 1] = '\0';
    for (char &c : stored) {
        if (c == '\\')
            c = '/';   // written on a system that separates with '\'
    }
    // Stays false for a platform byte of neither kind, which leads to the program folder.
    bool found = false;
    if (platform == FOLDER_STORED_RELATIVE) {
        // A damaged file may name a root we do not know: that is no reason
        // to end the program.
        found = set_path_checked(stored, FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS, nullptr);
    } else if (platform == FOLDER_STORED_ABSOLUTE) {
        found = set_from_existing_path(stored);
    }
    // Also replaces the half-way folder that set_path_checked leaves when a later component is
    // missing.
    if (!found || !is_directory(folder_path.c_str()))
        folder_path = program_folder_path();
    return true;
}
