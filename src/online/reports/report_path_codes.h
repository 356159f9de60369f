// report_path_codes.h - the report file list's lines and the path codes
// that say where each listed file lives in the league and where it goes:
// the FTP folder of the file-by-file upload, its path in the plain and the
// PHP archive, and its folder in a local copy.
#pragma once

#include <string>

class DATABASE;
class FOLDER;

struct REPORT_PATH_CODE {
    char code = 0;
    const char *ftp_folder = nullptr;     // appended to the remote folder; null: not uploaded
    const char *archive_path = "";        // in the plain archive; "" its root
    const char *php_archive_path = nullptr;   // null: the PHP archive stops ("unknown path code")
    bool batches_html_pages = false;      // b to h: ".html" pages go into the batch files
    const char *copy_folder = nullptr;    // below the copy folder; "" itself; null: not copied
};

// The code's row, or null for a code the list never holds.
const REPORT_PATH_CODE *find_report_path_code(char code);
// The league folder the code's files are taken from, or null.
const FOLDER *report_path_code_folder(const DATABASE &database, char code);

// The line buffer the readers of the list use.
constexpr int REPORT_FILE_LINE_SIZE = 4096;

// A file line is a code, a TAB and a name: at least three characters with
// the TAB second. The name is trimmed of blanks at both ends; false for any
// other line.
bool read_report_file_line(const char *line, char *code, std::string *name);

// A file line with what its code says; row and folder are null for a code
// the table does not know or a league without that folder.
struct REPORT_FILE_ENTRY {
    char code = 0;
    std::string name;
    const REPORT_PATH_CODE *row = nullptr;
    const FOLDER *folder = nullptr;
};
// False for a line that is no file line.
bool read_report_file_entry(const DATABASE &database, const char *line, REPORT_FILE_ENTRY *entry);

// The sub-folders a copy of the report files makes below its folder.
constexpr const char *REPORT_COPY_SUBFOLDERS[] = {"players",  "teams",           "coaches",    "leagues",
                                                  "box_scores", "game_logs",     "history",    "images",
                                                  "person_pictures", "team_logos", "league_logos"};
