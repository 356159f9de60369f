// tar_file.h - TAR_FILE, POSIX ustar archives of plain files and their
// folders, gzip compression of whole files, and the path helpers of the
// unpacker.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/folder.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"

class DATA_FILE;
class TEXT_FILE;

constexpr int TAR_BLOCK_SIZE = 512;

// Results of TAR_FILE::unpack_file.
enum TAR_UNPACK_RESULT : int {
    TAR_NOTHING_WRITTEN = 0,   // a folder entry, or an entry passed over
    TAR_FOLDER_FAILED = 1,     // its folder cannot be made, or lies outside the target
    TAR_EMPTY_FILE = 2,
    TAR_FILE_WRITTEN = 3,
    TAR_FAILED = 4,            // stop: the archive or the target failed
};

// Archive layout: per entry a 512-byte header and the data padded with zeros
// to whole blocks; two zero blocks end the archive. Headers are ustar: names
// of up to 100 bytes in the name field, longer ones (up to 255) split at a
// "/" into the prefix field (155 bytes) and the name field. The reader
// checks the header checksum, takes regular files and folders, and passes
// over every other kind of entry (links, devices, pax and GNU long-name
// headers) with a note in the error text.
class TAR_FILE {
public:
    using PROGRESS_CALLBACK = void (*)(int32_t unpacked_count);

    VOND_STRING error_text;        // emptied by each unpack; a line per failed entry
    bool listing_on = false;       // record each unpacked file in listing_file
    VOND_STRING listing_prefix;
    VOND_STRING listing_suffix;
    TEXT_FILE *listing_file = nullptr;      // the caller's
    OWNED_PTRARRAY<VOND_STRING> *created_folders = nullptr;   // the caller's
    bool delete_resized_copies = false;     // unpacking x.png first deletes x_*
    // An entry named from the root ("/x") writes nothing, for archives from
    // outside; by default the leading "/" is dropped.
    bool refuse_absolute_names = false;
    PROGRESS_CALLBACK progress_callback = nullptr;
    int32_t callback_every_files = 1;
    uint64_t callback_interval_ms = 0;      // 0: by file count only

    TAR_FILE();
    ~TAR_FILE();   // an archive still open is closed, its errors unreported
    TAR_FILE(const TAR_FILE &) = delete;
    TAR_FILE &operator=(const TAR_FILE &) = delete;

    bool open_archive(const char *archive_name, const FOLDER &folder);
    bool create_archive(const char *archive_name, const FOLDER &folder);
    // Appends file_name of folder, stored as prefix "/" file_name when a
    // prefix is given. False without an archive, when the file cannot be
    // read whole, or when the stored name does not fit a ustar header.
    bool add_file(const char *prefix, const char *file_name, const FOLDER &folder);
    bool finish_archive();
    // False when any byte written to the archive failed to reach the disk.
    bool close();

    // The next header; false at the end of the archive or on a damaged or
    // cut-off header (then with a line in the error text).
    bool read_header();
    // Passes over the current entry's data; false when the archive ends first.
    bool skip_entry();
    int unpack_file(const FOLDER &target);
    // True when every entry was unpacked and the archive was complete.
    bool unpack_archive(const FOLDER &target);
    // Unpacks the entries whose name holds name_part (ignoring case); with
    // first_only, only the first. out_count gets the files written.
    bool unpack_selected(const FOLDER &target, const char *name_part, bool first_only,
                         int32_t *out_count);

    const char *entry_name() const { return current_name; }
    int32_t entry_size() const { return current_size; }
    char entry_type() const { return current_type; }
    int32_t unpacked_count() const { return unpacked; }

private:
    bool parse_header();
    void note_progress();
    void record_unpacked(const FOLDER &target, const FOLDER &file_folder, const char *file_name);
    int copy_entry_data(const FOLDER &file_folder, const char *file_name);

    FOLDER archive_folder;
    VOND_STRING archive_name;
    std::unique_ptr<DATA_FILE> archive;
    uint8_t header[TAR_BLOCK_SIZE] = {};
    char current_name[257] = {};   // prefix "/" name, at most 256 bytes
    int32_t current_size = 0;
    char current_type = 0;
    int32_t unpacked = 0;
    uint64_t last_callback_ms = 0;
    bool archive_damaged = false;   // cut off or a damaged header met
};

// Compresses file_name of folder into target_name (file_name ".gz" when
// null) in the same folder. False when either file fails, a write or the
// close included; the new file is written beside the target and renamed
// over it once whole, so a failure leaves an earlier target as it was.
bool gzip_file(const char *file_name, const FOLDER &folder, const char *target_name);
// Decompresses compressed_name into target_name in the same folder. False
// for a missing or equal name, a file that cannot be opened or written, or
// a stream that is not gzip, damaged or cut off; as with gzip_file, a
// failure leaves an earlier target as it was. Members follow each other;
// bytes after the last that begin no member are passed over. With a
// max_unpacked_bytes above 0, a stream that unpacks to more fails the same
// way (an archive from outside cannot fill the disk).
bool gunzip_file(const char *target_name, const char *compressed_name, const FOLDER &folder,
                 uint64_t max_unpacked_bytes = 0);

// The part of path before its last "/" or "\" (empty without one), in a
// shared buffer valid until the next call.
const char *get_path_folder_part(const char *path);
// The part after the last separator; the whole path without one.
const char *get_path_file_part(const char *path);
// Enters each "/"-separated component of path, made when missing; a leading
// "/" is ignored and ".." goes up. False when a step failed; the others are
// still done.
bool create_folder_path(FOLDER *folder, const char *path);
// Deletes the files (not folders) of folder whose names begin with prefix,
// ignoring case; false when a deletion fails.
bool delete_files_with_prefix(const FOLDER &folder, const char *prefix);
