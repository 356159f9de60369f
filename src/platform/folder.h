// folder.h - FOLDER, an absolute folder reached from a symbolic root such as
// "$USERDATA/leagues", and the process-wide table of roots.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data_device.h"

// Paths are kept in the program's own text (Windows-1252 with runs) with '/'
// between components and no trailing '/' except for the root "/"; they are
// converted to UTF-8 only when handed to the system.
constexpr int FOLDER_PATH_SIZE = 2048;        // longest path 2047 characters
constexpr int FOLDER_COMPONENT_LIMIT = 255;   // longest name in a symbolic path

// Platform bytes of the stored form.
constexpr uint8_t FOLDER_STORED_RELATIVE = 255;
constexpr uint8_t FOLDER_STORED_ABSOLUTE = '!';

struct FILE_INFO;

// How FOLDER::set and FOLDER::set_path look a root up; combined with |.
// The common case, creating or not, also has a plain bool form.
enum class FOLDER_LOOKUP : uint8_t {
    NONE = 0,
    CREATE = 1 << 0,        // make missing folders
    CREATE_ROOT = 1 << 1,   // set_path: make the root's own folder too
    NO_FALLBACK = 1 << 2,   // fail instead of taking the root's fallback folder
    NO_SYSTEM = 1 << 3,     // pass over the system (XDG) folders
    UNKNOWN_ROOT_FAILS = 1 << 4,   // a root name not in the table fails instead of ending the program
};

constexpr FOLDER_LOOKUP operator|(FOLDER_LOOKUP a, FOLDER_LOOKUP b)
{
    return static_cast<FOLDER_LOOKUP>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

constexpr FOLDER_LOOKUP operator&(FOLDER_LOOKUP a, FOLDER_LOOKUP b)
{
    return static_cast<FOLDER_LOOKUP>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}

constexpr bool has_flag(FOLDER_LOOKUP set, FOLDER_LOOKUP flag)
{
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) != 0;
}

class FOLDER : public DATA_DEVICE_CLIENT {
public:
    FOLDER();   // the folder of "$APP"
    // set_path(symbolic_path, create); check valid() or use set_path to learn
    // whether it worked.
    explicit FOLDER(const char *symbolic_path, bool create = false);
    static FOLDER FOLDER_from_path(const char *symbolic_path, bool create = false);

    void assign(const FOLDER &other) { folder_path = other.folder_path; }

    // Sets the folder to a root of the table in folder_roots.cpp. An unknown
    // root name ends the program (platform error 12) unless UNKNOWN_ROOT_FAILS
    // is given, for names read from outside data. CREATE_ROOT has no
    // meaning here: CREATE makes the root's folder.
    bool set(const char *root, FOLDER_LOOKUP lookup, const FOLDER *here = nullptr);
    bool set(const char *root, bool create = false);
    // A symbolic path: "$ROOT/a/b", or "../a" relative to this folder. "/" and
    // "\" both separate; ".." goes up. Fails at the first step that fails,
    // leaving the folder at the last level reached ("$APP" when the root
    // itself fails). CREATE makes the folders below the root.
    bool set_path(const char *path, FOLDER_LOOKUP lookup, const FOLDER *here = nullptr);
    bool set_path(const char *path, bool create = false);
    bool enter_subfolder(const char *name, bool create = false);
    bool go_to_parent();
    // Takes an absolute path when it names an existing folder.
    bool set_from_existing_path(const char *path);

    const char *path() const { return folder_path.c_str(); }
    // The last component, in a shared buffer valid until the next call.
    const char *name() const;
    // The path, or path/name, in a shared buffer valid until the next call.
    const char *file_path(const char *name = nullptr) const;
    // The same in the system's form (UTF-8), for calls into libraries.
    std::string native_path(const char *name = nullptr) const;
    bool same_path(const FOLDER &other) const;

    // Text relative to a built-in root ("$USERDATA/leagues"), the form a
    // folder is stored in.
    std::string split_root() const;
    std::string make_relative(const FOLDER *base = nullptr) const;
    // "$HERE/../x/" style text that set_path with base as here-folder reads back.
    std::string make_relative_to(const FOLDER &base) const;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Operations on the folder's contents (file_ops.cpp). Names are plain
    // names inside the folder; a name missing in the exact case is looked up
    // ignoring case, since stored names come from a case-blind system.
    // EXACT skips that look-up for a name known to be the one to use: one
    // unused_name_beside has just found free in every case, or a file the
    // caller has just made.
    enum class NAME : uint8_t { LOOKED_UP, EXACT };
    FILE *open_file(const char *mode, const char *name, NAME given = NAME::LOOKED_UP) const;
    bool file_exists(const char *name) const;
    // The same, giving the name it exists under (existing_name's answer) for
    // a later call to take as EXACT.
    bool file_exists(const char *name, std::string *existing) const;
    bool delete_file(const char *name) const;
    // A null new_name keeps the name.
    bool move_file(const char *name, const FOLDER &target, const char *new_name = nullptr,
                   NAME given = NAME::LOOKED_UP) const;
    bool copy_file(const char *name, const FOLDER &target, const char *new_name = nullptr) const;
    // A file of no name yet in the folder, opened to write ("wb"): it
    // appears whole under a name given by name_unnamed_file while the
    // stream is still open, and a kill before that leaves nothing behind.
    // Null where it cannot be made; *unsupported tells that the folder's
    // system makes no such files, so that the caller can make a named one
    // instead.
    FILE *open_unnamed_file(bool *unsupported) const;
    // Gives the unnamed file of the open descriptor the name, used as given,
    // when no entry has it exactly; *taken tells that one has. The
    // descriptor stays open. Meets the fault seam as a rename.
    bool name_unnamed_file(int descriptor, const char *name, bool *taken) const;
    bool get_file_info(const char *name, FILE_INFO *info) const;
    bool clear_file_attributes(const char *name) const;
    bool remove_subfolder(const char *name, bool with_contents) const;
    // Removes everything inside the subfolder; symbolic links are removed,
    // never followed.
    bool empty_subfolder(const char *name) const;
    bool set_to_drive(int index);
    int drive_index() const;
    // The name as it exists in the folder: exact when present, else the
    // first entry equal ignoring ASCII case, else the name unchanged.
    std::string existing_name(const char *name) const;

private:
    // Asks the kept listing of the folder for another case of a name it has
    // just found missing, not asking the system again.
    friend std::string unused_name_beside(const FOLDER &folder, const char *name);

    FILE *open_to_read(const char *mode, const char *name) const;
    // The entry in another case that a name just found missing as given
    // by the caller's own look stands for; empty when there is none.
    std::string other_case_name(const char *name) const;
    bool set_path_checked(const char *path, FOLDER_LOOKUP lookup, const FOLDER *here);
    bool set_checked(const char *root, FOLDER_LOOKUP lookup, const FOLDER *here, bool *unknown);

    std::string folder_path;
};

// A folder held open for a run of appends to its files (a news flush's
// hundreds): each file is opened by its name inside the held folder, not by
// its whole path, through a descriptor of its own, with no buffer. Opened at
// construction and closed with the object; one that could not be opened
// refuses every append.
//
// With kept_files, up to that many files stay open after their appends for
// the next runs, each begun with begin_run: a run writes to a kept file with
// no open and close. The system tells the object of every entry of the
// folder deleted or renamed, and begin_run closes the kept files whose names
// those were (all of them when it could not follow), so that a name always
// means the file the folder holds under it now; a path that has come to name
// another folder is opened again. Without the system's notices nothing is
// kept.
class FOLDER_APPENDS {
public:
    explicit FOLDER_APPENDS(const FOLDER &folder, size_t kept_files = 0);
    ~FOLDER_APPENDS();
    FOLDER_APPENDS(const FOLDER_APPENDS &) = delete;
    FOLDER_APPENDS &operator=(const FOLDER_APPENDS &) = delete;

    const std::string &path() const { return folder_path; }
    void begin_run();
    size_t kept_count() const { return kept.size(); }
    void close_kept_files();
    // The kept files whose close failed since the last ask (a network file
    // system tells a lost write only there), named once each.
    std::vector<std::string> take_failed_closes();

    // Appends the bytes to the file of exactly this name. A file missing
    // under the name and every other case of it is made, as an update open
    // makes it (the kept listing told). False, having written nothing, when
    // the file cannot be opened or made so (there in another case, not a
    // file, refused, a name beyond ASCII): the caller goes the usual way.
    // True once opened, *complete telling whether every byte and the close
    // went through. Its calls meet the fault seam as an open, a write and a
    // close, the file kept or not.
    bool append(const char *name, const void *bytes, size_t length, bool *complete);

private:
    int open_or_make(const char *name);
    void open_folder();
    void close_kept(const std::string &name);

    std::string folder_path;
    int folder_fd = -1;
    uint64_t folder_device = 0, folder_inode = 0;   // of folder_fd
    size_t most_kept = 0;
    int notices_fd = -1;   // the system's notices of the folder's entries
    std::unordered_map<std::string, int> kept;   // name -> descriptor
    std::vector<std::string> failed_closes;
};

// Adds a custom root (compared exactly), or replaces the folder of one.
void set_custom_folder_root(const char *name, const FOLDER &folder);
// Replaces the program folder by a base folder; with an empty name the
// system folders are no longer used.
void set_base_path(const FOLDER &folder, const char *name);
// Forgets the custom roots and the base folder (start of a test, shutdown).
void reset_folder_roots();
// Registers the custom roots of the application, so that folders inside
// them are stored relative to a root: "$SAVEDGAMES", "$MYCUSTDATA",
// "$MYUSERDATA", "$HTML" below "$USERDATA"; "$MYPREFDATA", the settings
// files' folder, is "$USERPREFS"; "$MYAPP", "$MYAPPDATA" for the program and
// its installed data.
bool set_standard_custom_roots(bool create);
// The name of the application folder inside the system folders: the base
// name when a base folder is set, else "kvrn13".
std::string application_folder_name();
// One line per root: "$APP => <folder> (<folder without system folders>)".
std::string folder_root_table();
// With false, a name looked up ignoring case lists its folder every time
// instead of keeping recent listings. Whether a kept listing is still good
// turns on whether a change fell in the clock tick of the one before, so a
// program that must run the same way at any speed (a fuzz program) keeps none.
void keep_folder_listings(bool keep);
