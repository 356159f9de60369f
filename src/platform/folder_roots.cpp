// folder_roots.cpp - the symbolic folder roots mapped onto Linux folders,
// the custom roots and the base folder.
#include "platform/folder_roots.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits.h>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/file_fault_seam.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/platform_streams.h"
#include "platform/text_encoding.h"

// Where each root lives:
//
// root                    system folder (the application folder "kvrn13"
//                         inside it)                    fallback
// $APP, $BASE             -                             base folder, else the program's folder
// $APPDATA, $INSTDATA     -                             "data" in the program folder or an
//                                                       ancestor, else <prefix>/share/kvrn13
// $USERAPP, $USERDATA,    $XDG_DATA_HOME                $APP / "data" search
//   $USERSAVES
// $USERPREFS              $XDG_CONFIG_HOME              "data" search
// $SYSAPP, $SYSDATA,      - (Linux has no shared        $APP / "data" search
//   $SYSPREFS               per-machine data folder)
// $DATA                   $USERDATA                     $APPDATA, else $APP
// $TEMP                   $XDG_CACHE_HOME               the same folder, created; else
//                                                       "temp" in the program folder
// $FONTDATA, $ICONDATA    "fonts"/"icons" in $USERDATA  data/fonts searched upwards
// $ROOT<n>                the n-th drive: "/" alone
// $HERE                   the here-folder of the call
//
// KVRN_HOME, when set, replaces the three XDG folders by its subfolders
// "data", "config" and "cache", so a test or a portable copy keeps
// everything in one place.

namespace {

// Name of the folder kept inside each system folder, as in "/home/ann/.local/share/kvrn13". A base
// name set by set_base_path takes its place there. installed_share_folder spells the same name in
// its own literal, so the two have to be changed together.
constexpr const char *APPLICATION_NAME = "kvrn13";

// Holds three cases: no base folder, a base folder with a name (system folders used under that
// name), and a base folder with an empty name (system folders not used). base_is_set is kept apart
// from base_name because the last case has to differ from the first.
struct ROOTS_STATE {
    std::vector<std::pair<std::string, std::string>> custom_roots;   // name, path
    bool base_is_set = false;
    std::string base_folder;
    std::string base_name;
};

// The one table shared by the functions here. As a function-local static it is built on the first
// call, so a caller running during another file's static initialisation finds it ready.
ROOTS_STATE &roots()
{
    static ROOTS_STATE state;
    return state;
}

bool folder_exists(const std::string &path)
{
    return is_directory(path.c_str());
}

// Asks /proc/self/exe once and keeps the answer for the life of the process; reset_folder_roots
// does not touch it. When the link cannot be read the folder is "/".
std::string executable_folder()
{
    static const std::string folder = [] {
        char buffer[PATH_MAX];
        const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (length <= 0)
            return std::string("/");
        // readlink writes no terminating zero, so the text is bounded by the returned length.
        const std::string path = internal_from_utf8(std::string_view(buffer, length));
        return parent_path(path);
    }();
    return folder;
}

// Takes a variable only when it holds an absolute path; unset, empty and relative values all give
// an empty string, which callers read as not set. Trailing slashes go, so "/home/ann//" becomes
// "/home/ann", while "/" stays as it is.
std::string environment_path(const char *name)
{
    const char *value = std::getenv(name);
    if (!value || value[0] != '/')
        return {};
    std::string path = internal_from_utf8(value);
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// HOME comes first, then the user's entry in the password database. The result can still be empty,
// and system_folder_base then gives an empty path too.
std::string home_folder()
{
    std::string home = environment_path("HOME");
    if (home.empty()) {
        if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_dir)
            home = internal_from_utf8(entry->pw_dir);
    }
    return home;
}

enum class SYSTEM_FOLDER { DATA, CONFIG, CACHE };

// Picks the folder in the order KVRN_HOME, the XDG variable, the default below the home folder.
// With KVRN_HOME=/tmp/t, CONFIG gives "/tmp/t/config" whatever XDG_CONFIG_HOME says.
std::string system_folder_base(SYSTEM_FOLDER kind)
{
    static constexpr const char *HOME_SUBFOLDERS[] = {"data", "config", "cache"};
    static constexpr const char *XDG_VARIABLES[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                                    "XDG_CACHE_HOME"};
    static constexpr const char *XDG_DEFAULTS[] = {".local/share", ".config", ".cache"};
    // The enumerator is the index into the three arrays above, so their order must follow
    // SYSTEM_FOLDER: CONFIG is 1 and selects "config", "XDG_CONFIG_HOME" and ".config".
    const int index = static_cast<int>(kind);
    const std::string kvrn_home = environment_path("KVRN_HOME");
    if (!kvrn_home.empty())
        return join_path(kvrn_home, HOME_SUBFOLDERS[index]);
    std::string base = environment_path(XDG_VARIABLES[index]);
    if (!base.empty())
        return base;
    const std::string home = home_folder();
    return home.empty() ? std::string() : join_path(home, XDG_DEFAULTS[index]);
}

// Recurses up to the nearest existing ancestor, then makes the missing levels on the way back. For
// "/a/b/c" with only "/a" present, it makes "/a/b" first and then "/a/b/c".
bool make_folders(const std::string &path)
{
    if (folder_exists(path))
        return true;
    // Ends the recursion: parent_path of "/" is "/" again, so without this test a root that does
    // not show as a folder would recurse without end.
    if (path.size() <= 1)
        return false;
    return make_folders(parent_path(path)) && make_folder(path);
}

// The application folder inside a system folder; unavailable when a base
// folder without a name is set, as the program then keeps to its own folders.
bool system_folder(SYSTEM_FOLDER kind, bool create, std::string *path)
{
    const ROOTS_STATE &state = roots();
    if (state.base_is_set && state.base_name.empty())
        return false;
    const std::string base = system_folder_base(kind);
    if (base.empty())
        return false;
    if (!folder_exists(base) && !(create && make_folders(base)))
        return false;
    const std::string folder = join_path(base, application_folder_name());
    if (folder.size() >= FOLDER_PATH_SIZE)
        return false;
    // The base exists by this point, so one make_folder is enough. *path is written only on
    // success, which lets callers go on to their next choice with it unchanged.
    if (!folder_exists(folder) && !(create && make_folder(folder)))
        return false;
    *path = folder;
    return true;
}

// Goes by the running program, not the base folder: "/usr/bin" gives "/usr/share/kvrn13" even
// after set_base_path.
std::string installed_share_folder()
{
    return join_path(parent_path(executable_folder()), "share/kvrn13");
}

// "data" in the program folder (made when create is set), then in each
// ancestor short of "/" (a stray "/data" is not ours), then the install
// prefix's share folder.
bool data_search(bool create, bool program_folder_only, std::string *path)
{
    const std::string program = program_folder_path();
    const std::string own = join_path(program, "data");
    if (folder_exists(own) || (create && make_folder(own))) {
        *path = own;
        return true;
    }
    if (program_folder_only)
        return false;
    // For a program in "/opt/game/bin" this tries "/opt/game/data" and "/opt/data", then stops at
    // "/". Creation is tried in the program folder alone, never in an ancestor.
    for (std::string folder = parent_path(program); folder.size() > 1; folder = parent_path(folder)) {
        const std::string candidate = join_path(folder, "data");
        if (folder_exists(candidate)) {
            *path = candidate;
            return true;
        }
    }
    const std::string share = installed_share_folder();
    if (folder_exists(share)) {
        *path = share;
        return true;
    }
    return false;
}

// Finds a read-only resource folder: the user's own copy wins, then the levels from the program
// folder upwards, then the installed share folder. Nothing is made at any step, so CREATE has no
// effect on "$FONTDATA" and "$ICONDATA".
bool resource_search(const char *subfolder, bool no_system, std::string *path)
{
    std::string user_data;
    if (!no_system && system_folder(SYSTEM_FOLDER::DATA, false, &user_data)) {
        const std::string candidate = join_path(user_data, subfolder);
        if (folder_exists(candidate)) {
            *path = candidate;
            return true;
        }
    }
    const std::string data_sub = std::string("data/") + subfolder;
    const std::string libs_sub = std::string("vond_libs/data/") + subfolder;
    for (std::string folder = program_folder_path();; folder = parent_path(folder)) {
        for (const std::string &sub : {data_sub, libs_sub}) {
            const std::string candidate = join_path(folder, sub);
            if (folder_exists(candidate)) {
                *path = candidate;
                return true;
            }
        }
        // Tested after the look-up, so "/" itself is searched too ("/data/fonts"), unlike in
        // data_search. The test is also what ends the loop, as the parent of "/" is "/".
        if (folder.size() <= 1)
            break;
    }
    const std::string share = join_path(installed_share_folder(), subfolder);
    if (folder_exists(share)) {
        *path = share;
        return true;
    }
    return false;
}

// Tries the cache folder as the caller asked, then made by force, then "temp" in the program
// folder. With NO_FALLBACK only the first step is taken; without it the folder may be made even
// though CREATE was not given.
bool temp_folder(bool create, bool no_fallback, bool no_system, std::string *path)
{
    if (!no_system && system_folder(SYSTEM_FOLDER::CACHE, create, path))
        return true;
    if (no_fallback)
        return false;
    // Temporary files always need a home, so this fallback creates it.
    if (!no_system && system_folder(SYSTEM_FOLDER::CACHE, true, path))
        return true;
    const std::string own = join_path(program_folder_path(), "temp");
    if (folder_exists(own) || make_folder(own)) {
        *path = own;
        return true;
    }
    return false;
}

// Replaces the path in place when the name is known, so a name has one entry and registering it
// twice is harmless.
void set_custom_root_path(const std::string &name, const std::string &path)
{
    for (auto &[root_name, root_path] : roots().custom_roots) {
        if (root_name == name) {
            root_path = path;
            return;
        }
    }
    roots().custom_roots.emplace_back(name, path);
}

bool is_root(const char *root, const char *name)
{
    return strcasecmp(root, name) == 0;
}

// Expects a root that begins with "$ROOT", as resolve_folder_root has checked, and reads the
// digits after those five characters. "$ROOT12" gives 1, then 12. A stray character, as in
// "$ROOT1x", fails the look-up instead of making the root unknown.
bool drive_root(const char *root, std::string *path)
{
    const char *digits = root + 5;
    if (*digits == '\0')
        return false;
    int index = 0;
    for (const char *c = digits; *c; ++c) {
        // Looking at index before the next digit is added keeps it at 10009 or less, so a long run
        // of digits fails before it can overflow an int.
        if (*c < '0' || *c > '9' || index > 1000)
            return false;
        index = index * 10 + (*c - '0');
    }
    const char *drive = get_drive_path(index);
    if (!drive)
        return false;
    *path = drive;
    return true;
}

}   // namespace

std::string join_path(std::string_view folder, std::string_view name)
{
    // The root is the one path that ends in a slash; emptying it gives "/data" from "/" and
    // "data", not "//data".
    if (folder == "/")
        folder = std::string_view();
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    path.push_back('/');
    path.append(name);
    return path;
}

// "/a/b" gives "/a"; "/a", "/" and a text without a slash all give "/". Loops that climb with this
// function must therefore stop at "/" themselves.
std::string parent_path(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Makes one level only; the parent must exist. The fault seam is asked first, so a simulated
// failure leaves the disk untouched.
bool make_folder(const std::string &path)
{
    if (file_call_fails(FILE_CALL::CREATE_FOLDER))
        return false;
    const std::string native = utf8_from_internal(path);
    if (mkdir(native.c_str(), 0777) == 0)
        return true;
    // A folder that is already there counts as success, which also covers another process making
    // it between a caller's look and mkdir. A plain file of that name still fails.
    return errno == EEXIST && folder_exists(path);
}

std::string program_folder_path()
{
    const ROOTS_STATE &state = roots();
    return state.base_is_set ? state.base_folder : executable_folder();
}

std::string application_folder_name()
{
    const ROOTS_STATE &state = roots();
    if (state.base_is_set && !state.base_name.empty())
        return state.base_name;
    return APPLICATION_NAME;
}

ROOT_RESULT resolve_folder_root(const char *root, FOLDER_LOOKUP lookup, const FOLDER *here,
                                const std::string &current, std::string *path)
{
    const bool create = has_flag(lookup, FOLDER_LOOKUP::CREATE);
    const bool no_fallback = has_flag(lookup, FOLDER_LOOKUP::NO_FALLBACK);
    const bool no_system = has_flag(lookup, FOLDER_LOOKUP::NO_SYSTEM);
    // Custom roots come first and match by exact case, so a custom "$USERDATA" would hide the
    // built-in one while "$userdata" still reached it. The answer is FOUND even when the folder is
    // missing or cannot be made; the caller meets that at its next step.
    for (const auto &[name, folder] : roots().custom_roots) {
        if (name == root) {
            *path = folder;
            if (create)
                make_folders(folder);
            return ROOT_RESULT::FOUND;
        }
    }
    bool found = false;
    if (is_root(root, "$APP") || is_root(root, "$BASE")) {
        *path = program_folder_path();
        found = true;
    } else if (is_root(root, "$APPDATA") || is_root(root, "$INSTDATA")) {
        found = data_search(create, no_fallback, path);
    } else if (is_root(root, "$USERAPP") || is_root(root, "$SYSAPP")) {
        // "$SYSAPP" has no system folder, so it goes straight to the program folder, and with
        // NO_FALLBACK it fails.
        found = (!no_system && is_root(root, "$USERAPP")
                 && system_folder(SYSTEM_FOLDER::DATA, create, path));
        if (!found && !no_fallback) {
            *path = program_folder_path();
            found = true;
        }
    } else if (is_root(root, "$USERDATA") || is_root(root, "$USERSAVES")
               || is_root(root, "$USERPREFS")) {
        const SYSTEM_FOLDER kind =
            is_root(root, "$USERPREFS") ? SYSTEM_FOLDER::CONFIG : SYSTEM_FOLDER::DATA;
        found = !no_system && system_folder(kind, create, path);
        if (!found && !no_fallback)
            found = data_search(create, false, path);
    } else if (is_root(root, "$SYSDATA") || is_root(root, "$SYSPREFS")) {
        // With no system folder for these roots, the data search is itself the fallback, so
        // NO_FALLBACK makes them fail at once.
        found = !no_fallback && data_search(create, false, path);
    } else if (is_root(root, "$DATA")) {
        found = !no_system && system_folder(SYSTEM_FOLDER::DATA, create, path);
        // NO_FALLBACK here narrows the search to "data" in the program folder instead of skipping
        // it; without the flag the ancestors, the share folder and at last the program folder
        // follow.
        if (!found)
            found = data_search(create, no_fallback, path);
        if (!found && !no_fallback) {
            *path = program_folder_path();
            found = true;
        }
    } else if (is_root(root, "$TEMP")) {
        found = temp_folder(create, no_fallback, no_system, path);
    } else if (is_root(root, "$FONTDATA")) {
        found = resource_search("fonts", no_system, path);
    } else if (is_root(root, "$ICONDATA")) {
        found = resource_search("icons", no_system, path);
    } else if (is_root(root, "$HERE")) {
        *path = here ? std::string(here->path()) : current;
        // A digit must follow the prefix, so "$ROOT" alone or "$ROOTS" is UNKNOWN, not FAILED. The
        // caller needs the difference, since an unknown name can end the program.
        found = true;
    } else if (strncasecmp(root, "$ROOT", 5) == 0 && root[5] >= '0' && root[5] <= '9') {
        found = drive_root(root, path);
    } else {
        return ROOT_RESULT::UNKNOWN;
    }
    return found ? ROOT_RESULT::FOUND : ROOT_RESULT::FAILED;
}

void set_custom_folder_root(const char *name, const FOLDER &folder)
{
    if (name)
        set_custom_root_path(name, folder.path());
}

void set_base_path(const FOLDER &folder, const char *name)
{
    ROOTS_STATE &state = roots();
    state.base_is_set = true;
    state.base_folder = folder.path();
    // A null name counts as empty and so turns the system folders off; a longer name is cut to 256
    // bytes.
    state.base_name = name ? std::string(name).substr(0, 256) : std::string();
    write_path_trace("\nBase Path Changed:\n\n");
}

void write_path_trace(const char *heading)
{
    // The stream reads its own settings through folders: no trace of those.
    static bool is_writing = false;
    if (is_writing)
        return;
    is_writing = true;
    DEBUG_STREAM *stream = platform_debug_stream(PLATFORM_STREAM::DEFAULT_PATH_TRACE);
    // The table is built only when the stream is on, as it resolves every listed root twice.
    if (stream && stream->is_on())
        write_debug_stream(nullptr, stream, 0, (heading + folder_root_table()).c_str(), false);
    is_writing = false;
}

void reset_folder_roots()
{
    roots() = ROOTS_STATE{};
}

// Registers every root even when a folder is missing; the result is false when the user data, a
// folder below it or the settings folder could not be reached. A missing "$APPDATA" does not
// count, as the program folder stands in for it.
bool set_standard_custom_roots(bool create)
{
    FOLDER program;
    set_custom_folder_root("$MYAPP", program);
    FOLDER installed;
    if (!installed.set("$APPDATA"))
        installed = program;
    set_custom_folder_root("$MYAPPDATA", installed);

    FOLDER user_data;
    bool complete = user_data.set("$USERDATA", create);
    set_custom_folder_root("$MYUSERDATA", user_data);
    static constexpr std::pair<const char *, const char *> BELOW_USER_DATA[] = {
        {"$SAVEDGAMES", "saved_games"},
        {"$MYCUSTDATA", "custom_data"},
        {"$HTML", "html"},
    };
    for (const auto &[root, subfolder] : BELOW_USER_DATA) {
        // A fresh copy for each round, so that entering "saved_games" does not become the starting
        // point for "custom_data".
        FOLDER folder = user_data;
        // Registered even when missing, so that a later set_path fails
        // cleanly instead of meeting an unknown root.
        if (!folder.enter_subfolder(subfolder, create))
            complete = false;
        set_custom_root_path(root, join_path(user_data.path(), subfolder));
    }
    // The settings files belong in the user's settings folder, not among
    // his data.
    FOLDER preferences;
    if (!preferences.set("$USERPREFS", create))
        complete = false;
    set_custom_folder_root("$MYPREFDATA", preferences);
    return complete;
}

// A failed look-up is not marked: the line then shows the folder its FOLDER object was left at.
// Listing "$TEMP" can make a folder, as its fallback does so without CREATE.
std::string folder_root_table()
{
    static constexpr const char *ROOTS[] = {
        "$APP", "$APPDATA", "$USERAPP", "$USERDATA", "$USERPREFS", "$SYSAPP", "$SYSDATA",
        "$SYSPREFS", "$DATA", "$TEMP", "$ROOT0", "$ROOT1", "$ROOT2", "$FONTDATA", "$ICONDATA",
    };
    std::string table;
    for (const char *root : ROOTS) {
        FOLDER with_system;
        with_system.set(root);
        FOLDER without_system;
        without_system.set(root, FOLDER_LOOKUP::NO_SYSTEM);
        table += std::string(root) + " => " + with_system.path() + " (" + without_system.path()
                 + ")\n";
    }
    return table;
}
