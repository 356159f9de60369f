// file_ops.h - folder listings, file information, drives and small file
// helpers; the per-file operations are FOLDER members (folder.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/folder.h"   // FOLDER::NAME

// Permission bits as the listings report them.
constexpr uint16_t FILE_PERMISSION_PRESENT = 0x100;
constexpr uint16_t FILE_PERMISSION_WRITABLE = 0x80;
constexpr uint16_t FILE_PERMISSION_ARCHIVE = 0x20;   // never set: Linux has no such bit

struct FILE_INFO {
    bool is_folder = false;
    bool hidden_or_system = false;   // the name begins with "."
    uint16_t permissions = 0;
    int64_t size = 0;
    int64_t time = 0;   // last write, seconds since 1970-01-01 00:00 UTC
};

struct FOLDER_ENTRY {
    const FOLDER *folder = nullptr;
    const char *name = nullptr;   // valid until the next call for the listing
    bool is_folder = false;
    bool hidden_or_system = false;
    uint16_t permissions = 0;
    int64_t size = 0;
    int64_t time = 0;
};

struct FOLDER_ITEM {
    std::string folder_path;
    std::string name;
    bool is_folder = false;
    bool hidden_or_system = false;
    bool read_only = false;
    int64_t size = 0;
    int64_t time = 0;
};

// How a listing's pattern p is matched against a name n.
enum FOLDER_MATCH_MODE : int32_t {
    MATCH_ENDS_WITH = 0,   // also for any value not listed
    MATCH_ENDS_WITH_IGNORE_CASE = 1,
    MATCH_BEGINS_WITH = 2,
    MATCH_BEGINS_WITH_IGNORE_CASE = 3,
    MATCH_CONTAINS = 4,
    MATCH_CONTAINS_IGNORE_CASE = 5,
    MATCH_EQUALS = 6,
    MATCH_EQUALS_IGNORE_CASE = 7,
};

bool name_matches_pattern(const char *name, const char *pattern, int32_t match_mode);

// Entries come in a fixed order (names sorted ignoring ASCII case), so
// listings do not depend on the file system. "." and ".." never appear.
class FOLDER_LISTING;
struct FOLDER_LISTING_DELETER {
    void operator()(FOLDER_LISTING *listing) const;
};
using FOLDER_LISTING_PTR = std::unique_ptr<FOLDER_LISTING, FOLDER_LISTING_DELETER>;
// Null when the folder cannot be read; a null pattern matches everything.
// Unless pattern_applies_to_folders is set, folders pass whatever the pattern.
FOLDER_LISTING_PTR open_folder_listing(const FOLDER &folder, const char *pattern,
                                       bool include_hidden, int32_t match_mode,
                                       bool pattern_applies_to_folders);
bool next_folder_entry(FOLDER_LISTING *listing, FOLDER_ENTRY *entry);
// Deletes the listing and nulls the pointer.
void close_folder_listing(FOLDER_LISTING_PTR &listing);

// The names of the folder in a listing's order, none of them looked at
// (hidden ones too); false when the folder cannot be read. For a caller
// that picks from one listing by several patterns.
bool list_folder_names(const FOLDER &folder, std::vector<std::string> *names);
// The same, and in maybe_links the names the listing shows as symbolic
// links or as entries of a kind it does not tell (some file systems tell
// none): the others are surely no links, with no look at them.
bool list_folder_names(const FOLDER &folder, std::vector<std::string> *names, std::vector<std::string> *maybe_links);
// The same, only the names that match one of the patterns (an empty pattern
// matches none): those of a large folder a caller picks from.
bool list_folder_names(const FOLDER &folder, std::vector<std::string> *names, std::span<const std::string> patterns,
                       int32_t match_mode);

// Collects the folders (want_folders) or the files of a folder; the pattern
// applies to files only. Without append the list starts empty. False when
// the folder cannot be listed; what was collected stays.
bool list_folder_entries(const FOLDER &folder, std::vector<FOLDER_ITEM> *items, bool want_folders,
                         const char *pattern = nullptr, int32_t match_mode = MATCH_ENDS_WITH,
                         bool include_hidden = false, bool append = false);
// The files and the folders of a folder, as the two calls above without a
// pattern collect them, from one listing: each entry is looked at once.
bool list_folder_files_and_folders(const FOLDER &folder, std::vector<FOLDER_ITEM> *files,
                                   std::vector<FOLDER_ITEM> *folders, bool include_hidden = false);

// A name that no entry of the folder has, made from name (name ".part", or
// with a number): a new copy is written under it, then renamed over name
// once whole, so a failure leaves the earlier file as it was.
std::string unused_name_beside(const FOLDER &folder, const char *name);

// Waits until the system has the file's bytes, or the folder's entries (a
// file made, renamed or deleted), on the disk; false when it could not.
bool sync_file(FILE *file);
bool sync_folder(const FOLDER &folder);
// The same wait for a file of the folder written and closed before: its
// bytes, from every handle it had, on the disk. Files synced in turn after
// all were written wait about once, where a sync as each is closed waits
// for each.
bool sync_file_by_name(const FOLDER &folder, const char *name);
// Waits until everything written to the file system that holds the folder
// is on the disk: one wait for a whole tree of copies, where a wait per
// file would cost a disk flush each. False when it could not.
bool sync_file_system(const FOLDER &folder);
// FOLDER::copy_file under the same name, but done once the system holds
// the copy, before it is on the disk: for many copies that one
// sync_file_system makes safe together. EXACT: the caller has just seen
// the file under this very name (a listing's entry), so it is not looked up.
// With crc, the CRC-32 of the bytes copied is set there (a caller that
// lists the copies' sums reads none of them again).
bool copy_file_unsynced(const FOLDER &folder, const char *name, const FOLDER &target,
                        FOLDER::NAME given = FOLDER::NAME::LOOKED_UP, uint32_t *crc = nullptr);

// A second name in target for the folder's file, the same bytes on the disk
// (a hard link): for a copy that is never written in place. False when the
// system will not (another file system, one without links): then copy.
bool link_file(const FOLDER &folder, const char *name, const FOLDER &target);
// Swaps the names of two sub-folders of the folder in one step, so that
// each name always names a whole folder; false when either is missing or
// the file system cannot swap.
bool exchange_subfolders(const FOLDER &folder, const char *first, const char *second);
// Why a file call failed, in words for a message: "no space left on the
// device" for ENOSPC.
std::string file_error_reason(int error_number);

// The size and the zlib CRC-32 of a file of the folder, read whole; false
// when it cannot be opened or read to its end.
bool read_file_size_and_crc32(const FOLDER &folder, const char *name, int64_t *size, uint32_t *crc);

// The absolute path (program text) names an existing folder.
bool is_directory(const char *path);
// A path of the program's text in the system's form (UTF-8).
std::string utf8_path(const char *path);

// Linux has one file system root, so the drive list holds "/" alone.
bool get_logical_drives(const char **list);
int count_drives();
const char *get_drive_path(int index);   // null when there is no such drive

// "%.1lf %s" with G, M, k or b, in a shared buffer valid until the next call.
const char *format_byte_size(int64_t count);

template <typename T> void free_and_null(T *&pointer)
{
    std::free(pointer);
    pointer = nullptr;
}
