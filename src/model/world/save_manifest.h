// save_manifest.h - the list of files one league save wrote, each with its
// size and zlib CRC-32. A save is committed by the one rename that gives
// its list this name; a league folder's list says which of its files the
// open may trust.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/folder.h"

constexpr const char *SAVE_MANIFEST_FILE_NAME = "save_manifest.txt";
// A second copy of the list, written and on the disk before the list takes
// its name and moved with it, so that a damaged list never leaves the files
// it vouches for unchecked. Leagues of earlier versions have none.
constexpr const char *SAVE_MANIFEST_COPY_FILE_NAME = "save_manifest_copy.txt";

struct SAVE_MANIFEST_ENTRY {
    // A file of the league folder ("teams.dat") or of one of its
    // sub-folders ("messages/message12.txt").
    std::string name;
    int64_t size = 0;
    uint32_t crc = 0;
};

struct SAVE_MANIFEST {
    // The line of the flag file of the save that wrote the list; empty for
    // a list made of the files a league folder already held.
    std::string started;
    // The files came back from "auto-save" rather than from a save: the
    // league's files they replace are dropped, not kept in "auto-save".
    bool is_restore = false;
    std::vector<SAVE_MANIFEST_ENTRY> files;

    // The entry of that name (compared ignoring ASCII case), or null.
    const SAVE_MANIFEST_ENTRY *find(const std::string &name) const;
    // The names of the files of the league folder itself, in list order.
    std::vector<std::string> top_level_names() const;
};

// The entries of a list by name, for many look-ups (a list holds a line per
// message text); it refers into the list, which must outlive it unchanged.
class SAVE_MANIFEST_INDEX {
public:
    explicit SAVE_MANIFEST_INDEX(const SAVE_MANIFEST &manifest);
    // As SAVE_MANIFEST::find.
    const SAVE_MANIFEST_ENTRY *find(const std::string &name) const;

private:
    std::unordered_map<std::string, const SAVE_MANIFEST_ENTRY *> entries;
};

// The text form: a first line naming the form, then "started", "kind" and
// one "file <size> <crc> <name>" line per file, then an end line with the
// count and the CRC-32 of every line before it, so that a list cut short
// or changed is told apart from a whole one.
std::string format_save_manifest(const SAVE_MANIFEST &manifest);
// False, leaving the manifest empty, for any text that is not a whole list
// in that form (at most SAVE_MANIFEST_TEXT_LIMIT bytes).
bool parse_save_manifest(const std::string &text, SAVE_MANIFEST *manifest);
constexpr size_t SAVE_MANIFEST_TEXT_LIMIT = 16u << 20;

// Reads the folder's list of that name; false when it is missing or damaged.
bool read_save_manifest(const FOLDER &folder, const char *name, SAVE_MANIFEST *manifest);
// The folder's list, from its file or else from its copy.
enum class FOLDER_MANIFEST : uint8_t {
    NONE,      // neither is there: a folder of an earlier version
    READ,      // one of them read
    DAMAGED,   // there, but neither reads
};
// from_copy, when given, says whether the copy stood in for the list.
FOLDER_MANIFEST read_folder_manifest(const FOLDER &folder, SAVE_MANIFEST *manifest, bool *from_copy = nullptr);
bool has_folder_manifest(const FOLDER &folder);
// The list and its copy out of the folder, the copy first, so that a copy
// never stays alone to vouch for files a later step replaces. False when
// one stays.
bool delete_folder_manifest(const FOLDER &folder);

// Writes the list under that name and waits until it is on the disk; false,
// with no file left of that name, when it could not.
bool write_save_manifest(const FOLDER &folder, const char *name, const SAVE_MANIFEST &manifest);

// A name a manifest may hold: a plain file name, or one plain sub-folder
// name, "/" and a plain file name. Nothing that leaves the league folder.
bool is_save_file_name(const std::string &name);

// The folder of each name a manifest may hold, under one base folder (the
// league's or the save's staging folder), each sub-folder entered once: a
// save writes and moves thousands of message texts, and a look at their
// folder each would cost as much as the rest of the move. A sub-folder that
// could not be entered is tried again at its next name.
class SAVE_FOLDERS {
public:
    // create: a missing sub-folder is made.
    SAVE_FOLDERS(const FOLDER &base, bool create) : base(base), create(create) {}

    // The folder of the name, and the name's file name there.
    bool place_of(const std::string &name, FOLDER *folder, std::string *file_name);

private:
    FOLDER base;
    bool create;
    std::vector<std::pair<std::string, FOLDER>> entered;
};
