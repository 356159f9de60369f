// league_file_engine.h - the league files of an online league as numbered
// versions: the list of data files, the engine with its message log, the
// version folders "league_files/version_<n>", the version info file and
// the status file with the CRC-32 of every data file. The commissioner's
// build and the general manager's import share them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/folder.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"

class CONFIG_FILE;
class TAR_FILE;
struct SAVE_MANIFEST;
class WM_GRID;
struct ONLINE_WORLD_INFO;

constexpr const char *LEAGUE_FILES_FOLDER_NAME = "league_files";
constexpr const char *LEAGUE_FILE_VERSION_PREFIX = "version_";
constexpr const char *LEAGUE_FILES_STATUS_FILE_NAME = "league_files_status.cfg";
constexpr const char *LEAGUE_FILE_VERSION_INFO_FILE_NAME = "online_league_file_version_info.dat";
constexpr const char *LEAGUE_DELTA_ENDING = ".vcdiff";

// One data file of the league folder.
class LEAGUE_FILE_ENTRY : public VOND_STRING {
public:
    LEAGUE_FILE_ENTRY(VOND_STRING name, bool is_online_file, bool is_critical);
    uint8_t online_file = 0;   // copied, checksummed, listed, sent and tested
    uint8_t critical = 0;      // its failure stops the operation; its absence fails the test
    uint32_t crc32 = 0;        // of the last checksum pass; 0 for a missing file
};

// The process-wide list, in its fixed order; empty until filled.
OWNED_PTRARRAY<LEAGUE_FILE_ENTRY> &league_file_list();
// Fills the list with the league's data files (once; again refills it).
void fill_league_file_list();
void delete_league_file_list();

constexpr int32_t LEAGUE_FILE_INFO = 0;
constexpr int32_t LEAGUE_FILE_ERROR = 1;
constexpr int32_t LEAGUE_FILE_COUNT = 2;   // information with a count

struct ONLINE_LEAGUE_FILE_MESSAGE {
    int32_t kind = LEAGUE_FILE_INFO;
    VOND_STRING text;
    int32_t number = 0;
};

// One build, registration or import: the messages of the run and what the
// last build made.
class ONLINE_LEAGUE_FILE_ENGINE : public OWNED_PTRARRAY<ONLINE_LEAGUE_FILE_MESSAGE> {
public:
    ONLINE_LEAGUE_FILE_ENGINE() = default;

    // An error becomes last_error; the line also goes to the grid (when
    // set) and to the program log.
    void add_message(int32_t kind, const char *text, int32_t number = 0);
    void clear_messages();
    // The line as the grid and the log show it, without the log's prefix.
    static VOND_STRING message_line(const ONLINE_LEAGUE_FILE_MESSAGE &message);
    // True when a message of that text was added in this run.
    bool has_message(const char *text) const;

    // The league archive from the commissioner's own web space, by FTP with
    // the world's league file download account (when its use_ftp is set)
    // or from its web address; archive_name in: the server's name or empty
    // for the account's, out: the decompressed tar's. True once that tar is
    // in target; otherwise error_text says why (also when the server's file
    // is no newer than the last download's remote_time).
    bool download_league_file(const FOLDER &target, VOND_STRING *archive_name, VOND_STRING *error_text,
                              VOND_STRING *remote_time);

    WM_GRID *message_grid = nullptr;   // the dialog's, not owned
    int32_t grid_row = 0;
    FOLDER version_folder;
    VOND_STRING archive_name;
    uint32_t archive_size = 0;
    VOND_STRING last_error;
};

// The most a league archive's download may bring: the app.cfg setting
// "league_file_download_limit_megabytes" (default 1024, at least 1), so a
// server cannot fill the disk.
constexpr const char *LEAGUE_FILE_DOWNLOAD_LIMIT_SETTING = "league_file_download_limit_megabytes";
size_t league_file_download_limit_bytes();

// ---- Version folders (league folder L: L/league_files/version_<n>).
// The highest and second highest version numbers; "league_files" is made
// when missing. False when it cannot be.
bool find_league_file_versions(const FOLDER &league, int32_t *highest, int32_t *second);
// Both folders must exist; nothing is made.
bool open_league_file_version_folder(int32_t version, FOLDER *folder, const FOLDER &league);
bool create_league_files_version_folder(FOLDER *folder, const FOLDER &league, ONLINE_LEAGUE_FILE_ENGINE *engine,
                                        int32_t version);
// The newest version folder not above the version info's that holds every
// critical data file: 0 when the league or its info cannot be read, -1
// when no folder is complete.
int32_t get_league_files_version_folder(const char *saved_game_name);
// The same on a league folder and its settings folder.
int32_t get_complete_league_file_version(const FOLDER &league, const FOLDER &settings);

// ---- The version info file of the settings folder.
bool read_league_file_version_info(int32_t *version, const FOLDER &settings, uint32_t *archive_time);
bool write_league_file_version_info(const FOLDER &settings, uint32_t archive_time, int32_t version);

// ---- Data files, checksums and the status file.
bool copy_online_league_files_to_folder(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &source,
                                        const FOLDER &target);
bool update_online_league_files_crc32_checksums(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &folder);
bool write_online_league_files_status_file(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &folder,
                                           bool is_delta, int32_t version);
bool check_online_league_files_crc32_checksums(ONLINE_LEAGUE_FILE_ENGINE *engine, CONFIG_FILE *status,
                                               const FOLDER &folder);
// A checksum text in unsigned decimal; false for anything else or a value
// beyond 32 bits.
bool parse_crc32_text(const char *text, uint32_t *value);
// Deletes the version folders below version and keeps only the data files
// and the status file in that one; a negative version deletes them all.
bool remove_old_league_file_versions(int32_t version, const FOLDER &league);

// ---- The commissioner's build (league_archive_build.cpp).
bool build_online_league_version(ONLINE_LEAGUE_FILE_ENGINE *engine, bool force_complete);
bool create_online_league_delta_files(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &new_version,
                                      const FOLDER &previous_version);
bool build_online_league_archive(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &new_version,
                                 const char *league_file_name, bool is_delta, uint32_t previous_archive_time,
                                 int32_t version, VOND_STRING *archive_name);
bool add_folder_files_to_archive(const FOLDER &source, const char *ending, TAR_FILE *archive,
                                 const char *archive_folder, bool time_filter, uint32_t time, int32_t *count);
bool file_changed_since(const char *file_name, const FOLDER &folder, bool time_filter, uint32_t time);

// ---- Files entering the league folder as one committed save
// (league_archive_import.cpp). The staging folder of a new save, once a
// save cut short is settled and the league's files are vouched for;
// previous gets the league folder's list.
bool open_league_staging(const FOLDER &league, FOLDER *staging, SAVE_MANIFEST *previous);
// The file's size and CRC-32 listed under stored_name; false when it
// cannot be read.
bool add_staged_entry(const FOLDER &folder, const std::string &stored_name, const char *file_name,
                      SAVE_MANIFEST *manifest);
// Lists the staged message texts, keeps what the last save listed and the
// staging lacks, commits and moves the files into place (is_moved false:
// they are moved at the next open). False, with the staging dropped and
// the league folder as it was, when the commit did not happen.
bool commit_league_staging(const FOLDER &league, const FOLDER &staging, const SAVE_MANIFEST &previous,
                           SAVE_MANIFEST *manifest, bool *is_moved);

// ---- The general manager's import (league_archive_import.cpp).
bool import_online_league_archive(ONLINE_LEAGUE_FILE_ENGINE *engine, const ONLINE_WORLD_INFO *world,
                                  const FOLDER &settings, const FOLDER &league);
bool download_league_file(const FOLDER &target, VOND_STRING *archive_name, VOND_STRING *error_text,
                          VOND_STRING base_address);
// Decompresses the downloaded server_name of target into local_name (an
// old one deleted first), refusing a stream that unpacks to far more than
// any league.
bool gunzip_downloaded_league_file(const FOLDER &target, const char *server_name, const char *local_name);
bool unpack_league_files(ONLINE_LEAGUE_FILE_ENGINE *engine, TAR_FILE *archive, const FOLDER &target,
                         const char *mode);
bool merge_online_league_delta_files(ONLINE_LEAGUE_FILE_ENGINE *engine, const FOLDER &new_version,
                                     const FOLDER &base_version);
