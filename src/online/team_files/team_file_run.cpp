// team_file_run.cpp - the rows, the status files and the run of the
// team-file fetch. A server's copy and the local file are touched only
// after an import that returned 0.
#include "online/team_files/team_file_run.h"

#include <algorithm>
#include <cstring>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/teams/team_file.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/ftp/ftp_client.h"
#include "online/ftp/ftp_transfers.h"
#include "online/server/online_league_interface.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "ui/game/progress_dialog.h"
#include "utilities/program_log.h"

namespace {

// Fetches one file per team and imports it, either over FTP or from the online league service. The
// base class holds the rows and the state of the run, while its two subclasses supply the
// connection and the fetch of a single row. start_download opens the connection, and then repeated
// next_file calls each finish the current row and move to the next, until running turns false.
// process_row leaves its outcome in the row and error_code, which finish_row turns into texts and
// a result. A failed row does not end the run.
constexpr uint64_t PUMP_INTERVAL_MS = 300;
constexpr const char *FTP_LOG_TAG = "download_league_file";
constexpr const char *SERVICE_LOG_TAG = "zeft_team_file_download";
constexpr const char *UNATTENDED_LOG_TAG = "download_team_files";

std::string team_file_name_of(const TEAM &team)
{
    return "team_" + std::to_string(team.team_id) + ".kvrn";
}

// The window stays answerable between teams, at most every 300 ms.
void pump_now_and_then()
{
    // The time of the last pump is static, so all runs in the program share it.
    static uint64_t last_pump_ms = 0;
    const uint64_t now = get_tick_count_ms();
    if (now - last_pump_ms >= PUMP_INTERVAL_MS) {
        last_pump_ms = now;
        pump_messages();
    }
}

std::string kvrn_lines_of(const char *listing)
{
    static constexpr const char *ENDING = ".kvrn";
    std::string kept;
    const char *line = listing;
    // Each line is judged by its last five characters, with case counting, so a long listing line
    // that ends in team_5.kvrn is kept whole and one that ends in .KVRN is dropped. A null listing
    // gives an empty text.
    while (line && *line) {
        const char *end = line + std::strcspn(line, "\r\n");
        const size_t length = size_t(end - line);
        if (length >= std::strlen(ENDING) && std::strncmp(end - std::strlen(ENDING), ENDING, std::strlen(ENDING)) == 0)
            kept.append(line, length).append("\n");
        // Skips the whole group of line end characters, so CR LF and blank lines produce no empty
        // entries.
        line = end + std::strspn(end, "\r\n");
    }
    return kept;
}

VOND_STRING row_name(const DATABASE &database, const TEAM &team)
{
    std::string name = team.get_name_copy(true).c_str();
    const LEAGUE *league = database.world ? database.world->get_league(team.league_id) : nullptr;
    if (league && !league->abbr.is_empty())
        name += std::string(", ") + league->abbr.c_str();
    return VOND_STRING(name.c_str());
}

}   // namespace

std::vector<std::unique_ptr<TEAM_FILE_ROW>> build_team_file_rows(const DATABASE &database)
{
    std::vector<std::unique_ptr<TEAM_FILE_ROW>> rows;
    if (!database.world)
        return rows;
    // Leagues keep their order in the database; only the teams within one league are sorted.
    for (int32_t l = 0; l < database.world->leagues.count(); ++l) {
        const LEAGUE *league = database.world->leagues.get(l);
        if (!league || league->league_inactive || league->parent_league_id != 0)
            continue;
        std::vector<TEAM *> teams;
        for (int32_t t = 0; t < database.teams.count(); ++t) {
            TEAM *team = database.teams.get(t);
            if (team && team->league_id == league->league_id && !team->deleted && !team->allstar_team
                && team->parent_team_id == 0)
                teams.push_back(team);
        }
        // The comparison uses the plain name field, not the longer text shown in the row. Teams of
        // the same name fall back to their id, which keeps the order the same from one run to the
        // next.
        std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
            const int order = std::strcmp(a->name.c_str(), b->name.c_str());
            return order != 0 ? order < 0 : a->team_id < b->team_id;
        });
        for (TEAM *team : teams) {
            auto row = std::make_unique<TEAM_FILE_ROW>();
            row->team = team;
            row->team_id = team->team_id;
            row->name = row_name(database, *team);
            CALENDAR_DATE date;
            // Without a settings folder or a readable status file the row's date stays unset.
            if (database.settings_folder && read_team_file_status(*database.settings_folder, team->team_id, &date))
                row->local_date = date;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::string team_file_status_name(int32_t team_id)
{
    return "online_league_file_team_" + std::to_string(team_id) + ".kvrn.cfg";
}

bool read_team_file_status(const FOLDER &settings, int32_t team_id, CALENDAR_DATE *date)
{
    *date = CALENDAR_DATE();
    const std::string name = team_file_status_name(team_id);
    if (!settings.file_exists(name.c_str()))
        return false;
    std::unique_ptr<DATA_FILE> file = open_data_file(settings, name.c_str(), DATA_FILE_READ, 0);
    if (!file)
        return false;
    CALENDAR_DATE read;
    // The date is read into a local, so a file that breaks off or holds no date leaves the
    // caller's date cleared. The file is closed before the result is judged.
    const bool is_read = read.get_from_data_device(file.get());
    close_data_file(file);
    if (!is_read || !read.is_set())
        return false;
    *date = read;
    return true;
}

bool write_team_file_status(const FOLDER &settings, int32_t team_id, const CALENDAR_DATE &date)
{
    const std::string name = team_file_status_name(team_id);
    // An old file that cannot be deleted ends the call, so the new date is not written over it.
    if (settings.file_exists(name.c_str()) && !settings.delete_file(name.c_str()))
        return false;
    // An unset date means that the status is only to be removed, which counts as success.
    if (!date.is_set())
        return true;
    std::unique_ptr<DATA_FILE> file = open_data_file(settings, name.c_str(), DATA_FILE_WRITE, 0);
    if (!file)
        return false;
    CALENDAR_DATE written = date;
    const bool is_written = written.put_to_data_device(file.get());
    // A failed close counts as a failed write. The incomplete file is deleted, so that a later
    // read finds no status instead of a damaged one.
    if (!close_data_file(file) || !is_written) {
        settings.delete_file(name.c_str());
        return false;
    }
    return true;
}

bool parse_remote_file_time(const char *text, CALENDAR_DATE *date)
{
    *date = CALENDAR_DATE();
    if (!text || std::strlen(text) < 14)
        return false;
    // The digits are cut into fields of fixed width: 20240315093000 gives 2024, 3, 15, 9, 30 and
    // 0. Anything after the 14th character is ignored, so a fraction of a second does no harm.
    int parts[6] = {};
    const int widths[6] = {4, 2, 2, 2, 2, 2};
    const char *at = text;
    for (int i = 0; i < 6; ++i) {
        for (int digit = 0; digit < widths[i]; ++digit, ++at) {
            if (*at < '0' || *at > '9')
                return false;
            parts[i] = parts[i] * 10 + (*at - '0');
        }
    }
    // Hour, minute and second may be zero, but year, month and day may not. A second of 60 is
    // accepted.
    if (parts[0] == 0 || parts[1] == 0 || parts[2] == 0 || parts[1] > 12 || parts[2] > 31 || parts[3] > 23
        || parts[4] > 59 || parts[5] > 60)
        return false;
    // The month comes before the year in this call, unlike in the parsed text.
    date->set_date_time(CALENDAR_MONTH(parts[1]), CALENDAR_YEAR(parts[0]), CALENDAR_DAY(parts[2]), parts[3],
                        parts[4], parts[5]);
    return date->is_set();
}

const char *team_file_download_text(int32_t status)
{
    switch (status) {
    case TEAM_FILE_LOADED: return "Loaded";
    case TEAM_FILE_NOT_FOUND: return "Not found";
    case TEAM_FILE_DOWNLOAD_FAILED: return "Error";
    default: return "";
    }
}

std::string team_file_import_text(int32_t result)
{
    static constexpr const char *TEXTS[] = {"OK", "Cannot open", "Wrong date", "Wrong # games", "Wrong team ID",
                                            "Wrong version"};
    // A negative result marks a row whose import has not been tried, and its cell stays blank.
    // Codes 0 to 5 index the table; 6 and above show the number, such as "Error 6".
    if (result < 0)
        return "";
    if (result < int32_t(std::size(TEXTS)))
        return TEXTS[result];
    return "Error " + std::to_string(result);
}

// ---- The run.

TEAM_FILE_RUN::TEAM_FILE_RUN(DATABASE *run_database, int32_t run_mode) : mode(run_mode), database(run_database)
{
    if (database)
        rows = build_team_file_rows(*database);
    // grid_row starts out as the row's index in the list.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->grid_row = int32_t(i);
}

TEAM_FILE_RUN::~TEAM_FILE_RUN() = default;

// Carries a shown run from its first start_download call to the connection. That call raises
// start_delay from 0 to 1; the next two frames move it to 2 and 3, and the third connects. The
// status text is therefore set two frames before the connection is attempted. At 0 nothing is
// pending.
bool TEAM_FILE_RUN::step_start_delay()
{
    switch (start_delay) {
    case 1:
        start_delay = 2;
        set_status_text("Connecting to server...");
        return false;
    case 2: start_delay = 3; return false;
    case 3: {
        // start_delay must still be 3 during this call, or start_download would only count it up
        // and return. Setting it to 0 afterwards makes a later shown start wait again.
        start_download();
        start_delay = 0;
        return true;
    }
    default: return false;
    }
}

bool TEAM_FILE_RUN::start_download()
{
    if (mode != TEAM_FILE_RUN_UNATTENDED && start_delay < 3) {
        ++start_delay;
        return false;
    }
    // Drops a connection left from an earlier run before a new one is opened.
    close_connection();
    // With no rows nothing is opened and running is not set, yet the start counts as a success.
    if (rows.empty())
        return true;
    error_code = 0;
    if (!open_connection()) {
        last_error = get_ftp_error_text(error_code);
        return false;
    }
    running = true;
    done = false;
    stepped = false;
    // -1 stands for the place before the first row, which next_file relies on.
    current = -1;
    return true;
}

// The first call after a start handles no row: current is -1, so it only moves to row 0 and shows
// its status text. The second call processes row 0, so a run of 3 rows takes 4 calls. The last
// call processes the last row, closes the connection and sets done. The result belongs to the row
// just processed, and is true when there was none.
bool TEAM_FILE_RUN::next_file()
{
    bool result = true;
    changed_row = nullptr;
    if (!stepped) {
        if (current >= 0 && current < int32_t(rows.size())) {
            TEAM_FILE_ROW *row = rows[size_t(current)].get();
            process_row(row);
            result = finish_row(row);
        }
        stepped = true;
    }
    current = current < 0 ? 0 : current + 1;
    if (current >= int32_t(rows.size())) {
        running = false;
        done = true;
    }
    if (running) {
        // Clearing stepped lets the following call process the row that current now names, after
        // its loading text has been set.
        stepped = false;
        set_status_text();
    } else {
        close_connection();
        set_status_text(end_text());
    }
    return result;
}

bool TEAM_FILE_RUN::cancel_download()
{
    // Ends the run but leaves done false, so a cancelled run can be told from a finished one. Rows
    // already handled keep their results.
    running = false;
    close_connection();
    return true;
}

void TEAM_FILE_RUN::set_status_text(const char *text)
{
    if (text) {
        status_text = text;
        return;
    }
    // Outside the list there is no team to name, and the old text stays.
    if (current >= 0 && current < int32_t(rows.size()))
        status_text = ("Loading team_" + std::to_string(rows[size_t(current)]->team_id) + ".kvrn...").c_str();
}

// A file that is not imported leaves the status file and the row's date as they were, so they
// still describe the last good import.
void TEAM_FILE_RUN::import_fetched_file(TEAM_FILE_ROW *row, const CALENDAR_DATE &file_date)
{
    row->import_result = row->team->import_team_file(&row->kept_changes);
    if (row->import_result != 0)
        return;
    // Only now may the server's copy and the local file go or take their
    // imported names.
    handle_server_copy(*row->team);
    handle_imported_team_file(*row->team);
    if (!database->settings_folder)
        return;
    // The old status is removed first, so a file whose time is unknown leaves no status behind.
    // The row takes the new date only when it was also written to disk.
    write_team_file_status(*database->settings_folder, row->team_id, CALENDAR_DATE());
    if (file_date.is_set() && write_team_file_status(*database->settings_folder, row->team_id, file_date))
        row->local_date = file_date;
}

bool TEAM_FILE_RUN::finish_row(TEAM_FILE_ROW *row)
{
    changed_row = row;
    // error_code is read only for a row that did not load, because a good row does not reset it
    // and it may still hold an earlier row's code.
    if (row->download_status != TEAM_FILE_LOADED)
        error_line = get_ftp_error_text(error_code);
    pump_now_and_then();
    if (row->download_status != TEAM_FILE_LOADED) {
        last_error = (std::string(failure_prefix()) + team_file_download_text(row->download_status)).c_str();
        return false;
    }
    // Reached only by a file that was fetched, so the text names the import's reason and not the
    // transfer's.
    if (row->import_result != 0) {
        last_error = ("Could not load team file. " + team_file_import_text(row->import_result)).c_str();
        return false;
    }
    return true;
}

// ---- Over FTP.

FTP_TEAM_FILE_RUN::FTP_TEAM_FILE_RUN(DATABASE *run_database, int32_t run_mode) : TEAM_FILE_RUN(run_database, run_mode)
{
}

FTP_TEAM_FILE_RUN::~FTP_TEAM_FILE_RUN()
{
    // The base destructor could no longer reach this override, so the connection is closed here
    // while client still exists.
    FTP_TEAM_FILE_RUN::close_connection();
}

bool FTP_TEAM_FILE_RUN::open_connection()
{
    if (!database || !database->world) {
        error_code = FTP_DOWNLOAD_CONNECT_ERROR;
        return false;
    }
    // The client object is kept between starts; only its connection is opened and closed.
    if (!client)
        client = std::make_unique<FTP_CLIENT>();
    const FTP_SETTINGS &account = database->world->team_file_transfer;
    client->set_timeout();
    if (!client->open(account.host.c_str(), account.user_name.c_str(), account.password.c_str(),
                      uint16_t(account.port), get_effective_ftp_mode(database, account.mode),
                      account.use_secure_connection)) {
        error_code = FTP_DOWNLOAD_CONNECT_ERROR;
        return false;
    }
    // An empty remote path means that the login folder is used. When the folder change fails the
    // connection is closed again, so a failed start leaves none open.
    if (!account.remote_path.is_empty() && !ftp_change_remote_folder(client.get(), true, false, account.remote_path)) {
        client->close();
        error_code = FTP_DOWNLOAD_WRONG_PATH;
        return false;
    }
    // Not every server globs a listing: the whole folder is listed and only
    // its lines naming a ".kvrn" file are kept, as "*.kvrn" would.
    VOND_STRING whole;
    client->get_dir_listing("", &whole);
    listing = kvrn_lines_of(whole.c_str()).c_str();
    return true;
}

void FTP_TEAM_FILE_RUN::close_connection()
{
    if (client && client->is_connected())
        client->close();
}

// Looks the file up in the listing taken at connect time, fetches it to temp, moves it to
// import_export and imports it there. A file put on the server after that listing counts as not
// found.
void FTP_TEAM_FILE_RUN::process_row(TEAM_FILE_ROW *row)
{
    const std::string file_name = team_file_name_of(*row->team);
    // Set before anything can fail, so that the log line of a failed row names the right team.
    last_team = row->team->get_name_copy(true);
    row->import_result = -1;
    // The ending in the searched name keeps similar ids apart: team_1.kvrn does not match
    // team_11.kvrn. A missing local folder is reported in the same way as a missing file.
    if (!std::strstr(listing.c_str(), file_name.c_str()) || !database->temp_folder || !database->import_export_folder) {
        row->download_status = TEAM_FILE_NOT_FOUND;
        error_code = FTP_FILE_NOT_FOUND;
        add_to_log_file(FTP_LOG_TAG, "Error: file not found on server");
        return;
    }
    const FOLDER &temp = *database->temp_folder;
    // Removes a copy left by an earlier fetch, so it cannot be taken for the new file.
    temp.delete_file(file_name.c_str());
    CALENDAR_DATE file_date;
    char time_text[64] = "";
    // A server that gives no time, or one that cannot be parsed, does not stop the fetch;
    // file_date stays unset and no new status is written.
    if (client->get_remote_file_mod_time(file_name.c_str(), time_text) && !parse_remote_file_time(time_text, &file_date))
        add_to_log_file(FTP_LOG_TAG, "Error: get_remote_file_mod_time returned invalid timestamp");
    if (!client->get(temp, file_name.c_str())) {
        row->download_status = TEAM_FILE_DOWNLOAD_FAILED;
        error_code = FTP_DOWNLOAD_ERROR;
        return;
    }
    row->download_status = TEAM_FILE_LOADED;
    const FOLDER &import_export = *database->import_export_folder;
    // Clears the target name before the move, after the download has succeeded, so a failed
    // download leaves the older file in import_export alone.
    import_export.delete_file(file_name.c_str());
    temp.move_file(file_name.c_str(), import_export, file_name.c_str());
    import_fetched_file(row, file_date);
}

void FTP_TEAM_FILE_RUN::handle_server_copy(const TEAM &team)
{
    ftp_handle_imported_remote_file_on(client.get(), team_file_name_of(team).c_str());
}

// ---- From the online league service.

SERVICE_TEAM_FILE_RUN::SERVICE_TEAM_FILE_RUN(DATABASE *run_database, int32_t run_mode)
    : TEAM_FILE_RUN(run_database, run_mode)
{
    // Without the service the rows keep the dates that the base constructor read from the status
    // files.
    ONLINE_LEAGUE_INTERFACE *server = online_league_interface();
    if (!server)
        return;
    open_progress_bar_dialog("Updating Team Info", "Please wait", 2);
    step_progress_bar_dialog();
    if (server->list_team_data()) {
        for (int32_t i = 0; i < server->team_data.count(); ++i) {
            const ONLINE_TEAM_DATA *record = server->team_data.get(i);
            // Records are matched to rows by team id, and one without a row is passed over. A
            // match replaces the date from the local status file with the service's timestamp.
            for (const std::unique_ptr<TEAM_FILE_ROW> &row : rows) {
                if (!record || record->datteamid != row->team_id)
                    continue;
                row->has_server_record = true;
                row->server_record = *record;
                row->local_date = record->timestamp;
            }
        }
    }
    close_progress_bar_dialog();
}

void SERVICE_TEAM_FILE_RUN::process_row(TEAM_FILE_ROW *row)
{
    last_team = row->team->get_name_copy(true);
    row->import_result = -1;
    ONLINE_LEAGUE_INTERFACE *server = online_league_interface();
    // Anything but 0 counts as not found, and the service's own reply goes to the log.
    if (!server || server->download_team_data(row->team) != 0) {
        row->download_status = TEAM_FILE_NOT_FOUND;
        error_code = FTP_FILE_NOT_FOUND;
        add_to_log_file(SERVICE_LOG_TAG, server ? server->reply_text.c_str() : "No online league interface loaded");
        return;
    }
    const CALENDAR_DATE upload_date = server->team_file_time;
    // A download without an upload time counts as failed, and the import is not tried.
    if (!upload_date.is_set()) {
        row->download_status = TEAM_FILE_DOWNLOAD_FAILED;
        error_code = FTP_DOWNLOAD_ERROR;
        return;
    }
    row->download_status = TEAM_FILE_LOADED;
    import_fetched_file(row, upload_date);
}

bool run_team_files_unattended(TEAM_FILE_RUN *run)
{
    // The mode must be set before the start, because start_download makes any other mode wait for
    // the start delay.
    run->mode = TEAM_FILE_RUN_UNATTENDED;
    if (!run->start_download()) {
        add_to_log_file(UNATTENDED_LOG_TAG, run->get_last_error().c_str());
        return false;
    }
    while (run->running) {
        const bool is_imported = run->next_file();
        const std::string team = run->get_last_team().c_str();
        // The first call processes no row, so on a fresh run there is no team name yet and nothing
        // to log.
        if (team.empty())
            continue;
        add_to_log_file(UNATTENDED_LOG_TAG,
                        is_imported ? ("Successfully imported team " + team + " from server").c_str()
                                    : ("Error: Could not import team " + team + " from server. "
                                       + run->get_last_error().c_str())
                                          .c_str());
    }
    // True says that the run started and reached its end; teams that failed show up only in the
    // log and in their rows.
    return true;
}
