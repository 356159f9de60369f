// league_files_upload_settings.h - what the league files upload dialog
// remembers per league, "dialog_league_files_upload.cfg" in the league's
// settings folder: after the byte-order byte, little-endian,
//   int16 N, N x 10 flag bytes (one per check-box slot of a league row, 1
//   checked; a slot without a box is written 1), int16 box score days,
//   int16 game log days, int16 message days, byte names.dat, byte
//   retired.dat, destination folder (int32 length, bytes), byte images,
//   int16 replay days.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class DATA_DEVICE;
class FOLDER;

constexpr const char *LEAGUE_FILES_UPLOAD_SETTINGS_NAME = "dialog_league_files_upload.cfg";
constexpr int LEAGUE_FILES_ENTRY_SLOTS = 10;
constexpr int16_t LEAGUE_FILES_DAYS_DEFAULT = 7, LEAGUE_FILES_DAYS_MOST = 5000;

// The day count typed or stored: leading digits; below 0 or above 5000 is
// 0, all files.
int16_t league_files_days_from_text(const char *text);

struct LEAGUE_FILES_UPLOAD_SETTINGS {
    std::vector<std::array<uint8_t, LEAGUE_FILES_ENTRY_SLOTS>> entry_flags;
    int16_t box_score_days = LEAGUE_FILES_DAYS_DEFAULT;
    int16_t game_log_days = LEAGUE_FILES_DAYS_DEFAULT;
    int16_t message_days = LEAGUE_FILES_DAYS_DEFAULT;
    int16_t replay_days = LEAGUE_FILES_DAYS_DEFAULT;
    bool include_names = true;
    bool include_retired = true;
    bool include_images = true;
    std::string destination;   // empty: the league's import_export folder

    // Reads the fields in order; one that cannot be read ends the reading
    // and it and those after it keep their values. False, nothing changed,
    // when the file was saved for another number of leagues or its count
    // cannot be read. Day counts outside 0..5000 read as 0.
    bool read(DATA_DEVICE *device, int32_t entry_count);
    bool write(DATA_DEVICE *device) const;

    // The file in the folder: a missing or foreign one reads false; the
    // save writes beside the old file and renames over it, so a failure
    // keeps the file saved before.
    bool load(const FOLDER &folder, int32_t entry_count);
    bool save(const FOLDER &folder) const;
};
