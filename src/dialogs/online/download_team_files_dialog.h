// download_team_files_dialog.h - the twin dialogs that fetch and import
// every team's single-team file: DOWNLOAD_LEAGUE_FILES over FTP and
// ZEFT_DOWNLOAD_TEAM_FILES from the online league service. Both show one
// row per team (its file's download and import, the date of the file last
// fetched, and the team's own file date, red when older than today) and
// handle one team per frame, so the window stays answerable.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "online/team_files/team_file_run.h"
#include "ui/game/dialog_base.h"

class WM_GRID;
class WM_SCRIPT;

constexpr int32_t DOWNLOAD_LEAGUE_FILES_DIALOG_ID = 1008;
constexpr int32_t ZEFT_DOWNLOAD_TEAM_FILES_DIALOG_ID = 1041;
constexpr intptr_t DOWNLOAD_LEAGUE_FILES_HELP = 543, DOWNLOAD_LEAGUE_FILES_START = 535,
                   DOWNLOAD_LEAGUE_FILES_STOP = 536;
constexpr intptr_t ZEFT_DOWNLOAD_TEAM_FILES_HELP = 553, ZEFT_DOWNLOAD_TEAM_FILES_START = 554,
                   ZEFT_DOWNLOAD_TEAM_FILES_STOP = 555;
constexpr uint32_t TEAM_DATE_OLD_COLOUR = 0xFFFF0000, TEAM_DATE_CURRENT_COLOUR = 0xFF00FF00;

// What differs between the twins.
struct TEAM_FILES_DIALOG_KIND {
    int32_t dialog_id;
    intptr_t help_id, start_id, stop_id;
    bool shows_uploader;   // the "Uploaded by" column
    const char *unset_local_date;
};

class TEAM_FILES_DIALOG : public DIALOG_BASE {
public:
    ~TEAM_FILES_DIALOG() override;

    int monitor() override;
    // The buttons: start, stop (the run stopped, "Download canceled.", the
    // dialog closed) and help.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);

    TEAM_FILE_RUN *file_run() const { return run.get(); }
    WM_GRID *grid_control() const { return grid; }
    WM_SCRIPT *status_line() const { return status_label; }
    WM_SCRIPT *error_line() const { return error_label; }
    // The text and colour of a cell: row 0 is the header.
    const char *cell_text(int row, int column) const;
    uint32_t cell_colour(int row, int column) const;

protected:
    // The dialog takes the run; a run for mode 2 is driven by the task
    // runner without the dialog.
    TEAM_FILES_DIALOG(const char *title, const char *help_caption, const char *start_caption,
                      const char *stop_caption, const TEAM_FILES_DIALOG_KIND &kind, std::unique_ptr<TEAM_FILE_RUN> run);

    bool setup();

private:
    void fill_row(const TEAM_FILE_ROW &row);
    void show_run_texts();

    TEAM_FILES_DIALOG_KIND kind;
    std::unique_ptr<TEAM_FILE_RUN> run;
    WM_GRID *grid = nullptr;   // children of the content
    WM_SCRIPT *status_label = nullptr;
    WM_SCRIPT *error_label = nullptr;
};

class DOWNLOAD_LEAGUE_FILES : public TEAM_FILES_DIALOG {
public:
    // The opener's texts: "FTP Download", "Help", "Start Download", "Cancel".
    DOWNLOAD_LEAGUE_FILES(const char *title, const char *help_caption, const char *start_caption,
                          const char *stop_caption, int32_t mode);
    // A run of the caller's (tests script the transport).
    DOWNLOAD_LEAGUE_FILES(std::unique_ptr<TEAM_FILE_RUN> run);
};

class ZEFT_DOWNLOAD_TEAM_FILES : public TEAM_FILES_DIALOG {
public:
    explicit ZEFT_DOWNLOAD_TEAM_FILES(int32_t mode);
};
