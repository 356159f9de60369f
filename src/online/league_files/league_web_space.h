// league_web_space.h - the league file of an online league that the
// commissioner serves from a web space of his own: the list of files to
// send ("league_files.txt" in import_export), the gzip tar archive made from
// it for the upload, and the general manager's download by FTP or HTTP
// (ONLINE_LEAGUE_FILE_ENGINE::download_league_file). The upload dialog keeps
// its choices in LEAGUE_FILES_UPLOAD_CHOICES and calls the two steps.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/folder.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class LEAGUE;
class WM_CHECK_BOX;

constexpr const char *LEAGUE_FILES_LIST_NAME = "league_files.txt";
constexpr const char *ONLINE_LEAGUE_FILE_TIME_NAME = "online_league_file_time.cfg";

// One league's row of the upload dialog. The dialog owns the widgets; a
// box left null counts as checked.
struct LEAGUE_FILES_UPLOAD_ENTRY {
    LEAGUE *league = nullptr;
    VOND_STRING name;
    WM_CHECK_BOX *team_news_box = nullptr;
    WM_CHECK_BOX *league_news_box = nullptr;
    WM_CHECK_BOX *player_history_box = nullptr;
};

// A day limit of 0 takes every file; otherwise only games or messages dated
// on or after first_date.
struct LEAGUE_FILES_DAY_LIMIT {
    int32_t days = 0;
    CALENDAR_DATE first_date;
};

// What the upload dialog chose, and what the two steps leave for it.
struct LEAGUE_FILES_UPLOAD_CHOICES {
    bool include_names = false;            // "names.dat"
    bool include_retired = false;          // "retired.dat"
    bool include_changed_images = false;   // images changed since the last archive
    LEAGUE_FILES_DAY_LIMIT box_scores, game_logs, replays, messages;
    std::vector<std::unique_ptr<LEAGUE_FILES_UPLOAD_ENTRY>> entries;
    VOND_STRING destination;   // the folder the archive is written to

    // Left by the steps.
    VOND_STRING archive_name;   // the compressed archive's file name
    FOLDER archive_folder;
    int32_t listed_files = 0;
    VOND_STRING status_text;
};

// Writes "league_files.txt": one line per file, a folder code, a tab and
// the file name. False (after an error box) when it cannot be written or an
// image folder cannot be listed.
bool create_league_files_list(LEAGUE_FILES_UPLOAD_CHOICES *choices);
// Packs the listed files into "<league file name>.tar" in the destination
// folder and compresses it to ".tar.gz" there; the tar file is removed.
// False (after an error box) on any failure or an empty list.
bool create_league_files_archive(LEAGUE_FILES_UPLOAD_CHOICES *choices);

// The league file name made a valid file name, with ".tar": the archive's
// name before compression and the download's local name.
VOND_STRING league_files_tar_name(const char *league_file_name);

// The server time text of the last league file download, kept in the
// settings folder; empty when there is none.
VOND_STRING read_online_league_file_time(const FOLDER &settings);
bool write_online_league_file_time(const FOLDER &settings, const char *time_text);
