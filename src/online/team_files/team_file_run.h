// team_file_run.h - the commissioner's fetch of every team's single-team
// file: one row per team of the top leagues, a run that handles one row per
// call (over FTP from the team-file account's folder, or from the online
// league service), the import of each file fetched, and the status file per
// team that remembers the date of the file last fetched. The two team-file
// dialogs show a run; the task runner drives one unattended (mode 2).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/server/online_records.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class DATABASE;
class FOLDER;
class FTP_CLIENT;
class TEAM;

constexpr int32_t TEAM_FILE_RUN_SHOWN = 0;
constexpr int32_t TEAM_FILE_RUN_UNATTENDED = 2;

constexpr int32_t TEAM_FILE_NOT_TRIED = -1;
constexpr int32_t TEAM_FILE_LOADED = 0;
constexpr int32_t TEAM_FILE_NOT_FOUND = 1;
constexpr int32_t TEAM_FILE_DOWNLOAD_FAILED = 2;

struct TEAM_FILE_ROW {
    TEAM *team = nullptr;   // the database's
    int32_t team_id = 0;
    VOND_STRING name;       // name, nickname and ", " league abbreviation
    int32_t download_status = TEAM_FILE_NOT_TRIED;
    int32_t import_result = -1;   // -1 not tried, else the import's code
    std::vector<std::string> kept_changes;   // what the host kept against the file
    CALENDAR_DATE local_date;     // of the file last fetched; unset: none
    int32_t grid_row = 0;
    bool has_server_record = false;   // the service run only
    ONLINE_TEAM_DATA server_record;
};

// Rows for the teams of every top league that is not deleted, league by
// league, by name (bytes, then id) within each: no all-star, removed or
// affiliated team. Each takes its status file's date when that is set.
std::vector<std::unique_ptr<TEAM_FILE_ROW>> build_team_file_rows(const DATABASE &database);

// "online_league_file_team_<id>.kvrn.cfg" of the settings folder: a data
// file with the byte-order header and one date.
std::string team_file_status_name(int32_t team_id);
bool read_team_file_status(const FOLDER &settings, int32_t team_id, CALENDAR_DATE *date);
// Deleted, then written when the date is set.
bool write_team_file_status(const FOLDER &settings, int32_t team_id, const CALENDAR_DATE &date);

// The 14 digits of a server's file time (year, month, day, hour, minute,
// second); false, with the date cleared, when day, month or year is zero
// or the text is no such time.
bool parse_remote_file_time(const char *text, CALENDAR_DATE *date);

// The cells' texts.
const char *team_file_download_text(int32_t status);
std::string team_file_import_text(int32_t result);

class TEAM_FILE_RUN {
public:
    TEAM_FILE_RUN(DATABASE *database, int32_t mode);
    virtual ~TEAM_FILE_RUN();
    TEAM_FILE_RUN(const TEAM_FILE_RUN &) = delete;
    TEAM_FILE_RUN &operator=(const TEAM_FILE_RUN &) = delete;

    // True once a run started (or there is nothing to run); false while a
    // shown run waits for its start delay, or when the start failed (the
    // error code says why).
    bool start_download();
    // Processes the current row and moves on: that row's result.
    bool next_file();
    bool cancel_download();
    // The start delay of a shown run, one step per frame: true when this
    // frame started the run.
    bool step_start_delay();

    DATABASE *league() const { return database; }
    const VOND_STRING &get_last_error() const { return last_error; }
    const VOND_STRING &get_last_team() const { return last_team; }
    // With a text, that one; without, "Loading team_<id>.kvrn..." of the
    // current row.
    void set_status_text(const char *text = nullptr);

    std::vector<std::unique_ptr<TEAM_FILE_ROW>> rows;
    int32_t mode = TEAM_FILE_RUN_SHOWN;
    bool running = false;
    bool done = false;
    bool stepped = false;
    int32_t current = -1;
    int32_t error_code = 0;
    int32_t start_delay = 0;
    VOND_STRING status_text;
    VOND_STRING error_line;
    TEAM_FILE_ROW *changed_row = nullptr;   // the row the last call rewrote

protected:
    virtual bool open_connection() = 0;
    virtual void close_connection() {}
    // One row: its download status and import result set.
    virtual void process_row(TEAM_FILE_ROW *row) = 0;
    virtual const char *end_text() const = 0;
    virtual const char *failure_prefix() const = 0;
    // The import of the file now in "import_export", and on success what
    // "handle_team_files_after_import" asks for and the new status date.
    void import_fetched_file(TEAM_FILE_ROW *row, const CALENDAR_DATE &file_date);
    // After a good import: the server's copy removed or renamed, when the
    // transport keeps one of its own.
    virtual void handle_server_copy(const TEAM &) {}

    DATABASE *database = nullptr;
    VOND_STRING last_error;
    VOND_STRING last_team;

private:
    bool finish_row(TEAM_FILE_ROW *row);
};

// DOWNLOAD_LEAGUE_FILES's run: the team-file account's folder by FTP.
class FTP_TEAM_FILE_RUN : public TEAM_FILE_RUN {
public:
    FTP_TEAM_FILE_RUN(DATABASE *database, int32_t mode);
    ~FTP_TEAM_FILE_RUN() override;

    VOND_STRING listing;

protected:
    bool open_connection() override;
    void close_connection() override;
    void process_row(TEAM_FILE_ROW *row) override;
    void handle_server_copy(const TEAM &team) override;
    const char *end_text() const override { return "FTP download complete."; }
    const char *failure_prefix() const override { return "Error during FTP download. "; }

private:
    std::unique_ptr<FTP_CLIENT> client;
};

// ZEFT_DOWNLOAD_TEAM_FILES's run: the online league service, which also
// says who uploaded each file and when (act 120 while the rows are built).
class SERVICE_TEAM_FILE_RUN : public TEAM_FILE_RUN {
public:
    SERVICE_TEAM_FILE_RUN(DATABASE *database, int32_t mode);

protected:
    bool open_connection() override { return true; }
    void process_row(TEAM_FILE_ROW *row) override;
    const char *end_text() const override { return "Download complete."; }
    const char *failure_prefix() const override { return "Error during download. "; }
};

// The task runner's use: the run started at once, then driven to its end
// with a log line per team; false when it did not start (the error logged).
bool run_team_files_unattended(TEAM_FILE_RUN *run);
