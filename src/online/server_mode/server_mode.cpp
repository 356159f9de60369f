// server_mode.cpp - the headless server mode's passes over the job tables.
#include "online/server_mode/server_mode.h"

#include <cstdlib>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/server_job_record.h"
#include "app/utility_functions.h"
#include "app/utility_settings.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/day_step.h"
#include "online/links/server_mode.h"
#include "platform/config_file.h"
#include "platform/mysql/mysql_database.h"
#include "platform/platform_clock.h"
#include "reports/engine/reports_set.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *SERVER_REPORTS_SET = "online_server_reports";
constexpr const char *LOG_TAG = "server";

// Null when there is no job record; the public functions that use it test for that before anything
// else.
SERVER_JOB_RECORD *job_record() { return app_state.server_job_record.get(); }

std::string id_text(const SERVER_JOB_RECORD &record) { return std::to_string(record.server_number()); }

bool run_statement(SERVER_JOB_RECORD &record, const std::string &statement, int64_t *rows = nullptr,
                   MYSQL_RESULT *result = nullptr)
{
    // False without a connection too, so callers need no test of their own. The row count and the
    // result are optional.
    return record.connection && record.connection->run_mysql_query(statement.c_str(), rows, result);
}

std::string error_text(const SERVER_JOB_RECORD &record)
{
    return record.connection ? record.connection->last_error_text() : "";
}

// Each "$$$" of the text replaced by the server id.
std::string with_server_id(std::string text, const std::string &id)
{
    // The search goes on behind the inserted id, so the new text is not searched again. With id
    // "7", "sim_server=$$$, reports_server=$$$" becomes "sim_server=7, reports_server=7".
    for (size_t at = text.find("$$$"); at != std::string::npos; at = text.find("$$$", at + id.size()))
        text.replace(at, 3, id);
    return text;
}

int32_t integer_cell(const MYSQL_RESULT &result, int32_t row, int32_t column)
{
    // A cell that does not start with a number gives 0.
    return static_cast<int32_t>(std::strtol(result.text(row, column), nullptr, 10));
}

// A job of one row of the job query.
struct SERVER_JOB {
    // Positive for a real job; run_server_job skips a row whose id is not.
    int32_t world_id = 0;
    std::string game_name;
    std::string reports_path;
    // Both flags may be set: the days are then simulated first and the reports made from the
    // result.
    bool sim = false;
    bool rep = false;
    int32_t days = 0;
    // Whether simulate_server_days calls the release link after each day; release_days is the
    // number it counts down from.
    bool release = false;
    uint8_t release_days = 0;
};

// The job of a row of the job query; world id 0 for a row that is none.
SERVER_JOB read_job(const MYSQL_RESULT &result, int32_t row)
{
    SERVER_JOB job;
    // The column numbers follow the SELECT list in run_server_job; a change to either has to be
    // made in both.
    job.world_id = integer_cell(result, row, 0);
    job.game_name.assign(result.text(row, 1), result.length(row, 1));
    job.reports_path.assign(result.text(row, 2), result.length(row, 2));
    // Status 1 is a waiting job. statement_parts moves it to 2 when a server locks it and to 3
    // when it is done.
    job.sim = integer_cell(result, row, 3) == 1;
    job.rep = integer_cell(result, row, 4) == 1;
    job.days = integer_cell(result, row, 5);
    job.release = integer_cell(result, row, 6) != 0;
    job.release_days = static_cast<uint8_t>(integer_cell(result, row, 7));
    return job;
}

std::string job_kinds(const SERVER_JOB &job)
{
    // Called only for a job with at least one kind, so what is not a simulation must be report
    // creation.
    if (job.sim && job.rep)
        return "simulation and report creation";
    return job.sim ? "simulation" : "report creation";
}

// The pieces of the job's lock and done statements; "$$$" stands for the
// server id.
struct JOB_STATEMENT_PARTS {
    // The lock and waiting pieces end in a blank because WHERE and LIMIT are joined straight on to
    // them.
    const char *lock;
    const char *waiting;
    const char *done;
};

JOB_STATEMENT_PARTS statement_parts(const SERVER_JOB &job)
{
    // A job of both kinds is locked by one statement that asks for both to be waiting, so two
    // servers cannot share out its halves. This case has to come before the single kinds, since
    // job.sim alone would match it too.
    if (job.sim && job.rep)
        return {"sim_status=2, sim_server=$$$, reports_status=2, reports_server=$$$ ",
                "sim_status=1 AND reports_status=1 ",
                "sim_status=3, sim_server=0, sim_done=NOW(), reports_status=3, reports_server=0, reports_created=NOW() "};
    if (job.sim)
        return {"sim_status=2, sim_server=$$$ ", "sim_status=1 ", "sim_status=3, sim_server=0, sim_done=NOW() "};
    return {"reports_status=2, reports_server=$$$ ", "reports_status=1 ",
            "reports_status=3, reports_server=0, reports_created=NOW() "};
}

// The loaded league, if any, cleared from memory and deleted.
void close_league()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    // Cleared while the object still exists; delete_database then does away with it.
    database->clear_database();
    APP_FRAMEWORK::delete_database();
}

// The job's work once it is locked: the league loaded, simulated and
// reported as asked, then closed.
void work_on(SERVER_JOB_RECORD &record, const SERVER_JOB &job)
{
    // The league is looked up as a saved game: the game name "test" stands for "test.lg".
    const std::string folder_name = job.game_name + ".lg";
    if (job.game_name.empty() || !saved_game_exists(folder_name.c_str()))
        return;
    // A league still in memory is saved before the job's own takes its place.
    if (DATABASE *loaded = app_state.database) {
        loaded->save_database(true);
        APP_FRAMEWORK::delete_database();
    }
    // Set from this job before the reports are made, and replaced by the next job that gets this
    // far.
    record.html_ruv_path = job.reports_path;
    app_state.database = new DATABASE(folder_name.c_str());
    write_console_and_log("Loading database...\n");
    // A failed load still closes the league. Otherwise the next job would find the half-loaded one
    // in app_state.database and save it.
    if (!app_state.database->load_database(true)) {
        write_console_and_log("Error: could not load database.\n");
        add_to_log_file(LOG_TAG, "The loading of the database failed.");
        close_league();
        return;
    }
    write_console_and_log("Database loaded.\n");
    // Starts true so that a job of reports alone passes the test further down.
    bool simulated = true;
    if (job.sim) {
        write_console_and_log("Starting simulation...\n");
        simulated = simulate_server_days(job.days, job.release, job.release_days);
        write_console_and_log(simulated ? "Simulation successful.\n" : "Error: simulation was not successful.\n");
        // The league is cleared after the job whatever its auto-save says:
        // the days it played are saved first, or the next job plays them again.
        if (!app_state.database->save_database(false)) {
            write_console_and_log("Error: could not save the simulated days.\n");
            add_to_log_file(LOG_TAG, "The save of the simulated days failed.");
            simulated = false;
        }
    }
    // After a failed simulation or a failed save no reports are made, so they do not show days
    // that the saved league lacks.
    if (job.rep && simulated) {
        write_console_and_log("Starting report creation...\n");
        REPORTS_SET set;
        // The reports are created only when their set could be loaded.
        const bool written = set.load_full(SERVER_REPORTS_SET) && set.create_reports(nullptr, VOND_STRING(""));
        write_console_and_log(written ? "Successfully created reports.\n" : "Error: could not create reports.\n");
        write_console_and_log("Report creation completed.\n");
    }
    add_to_log_file(LOG_TAG, "Closing the database now...");
    close_league();
}

// One setting of the online database from app.cfg; false, with its
// message, when app.cfg lacks it.
bool read_setting(CONFIG_FILE *file, const char *key, const char *what, VOND_STRING *value)
{
    // Emptied first, so that after a failed read the caller has an empty text.
    value->set("");
    if (file && file->read_string(key, value))
        return true;
    write_console_and_log((std::string("Error: could not read ") + what + " from config file.\n").c_str());
    return false;
}

// The password setting in clear. A value that is not our cipher's text
// was written in clear by hand: it is taken, and written back enciphered.
std::string read_password(CONFIG_FILE *file)
{
    VOND_STRING stored;
    // A missing setting has had its message by now; an empty one gives an empty password without
    // any.
    if (!read_setting(file, ONLINE_DB_PASSWORD_SETTING, "pwd", &stored) || stored.length() == 0)
        return "";
    const CIPHER_KEY &key = cipher_key_setting(ONLINE_SETTINGS_KEY_SETTING);
    std::string password = UTILITY_FUNCTIONS::get_decrypted_string(key, stored.c_str()).c_str();
    // An empty result is the sign that the stored value was not enciphered text.
    if (password.empty()) {
        password = stored.c_str();
        // A failed write costs only a message: the password is used all the same, and the next
        // start tries the write again.
        if (!file->write(ONLINE_DB_PASSWORD_SETTING, UTILITY_FUNCTIONS::get_encrypted_string(key, stored.c_str()).c_str()))
            write_console_and_log("Error: could not write the enciphered pwd to the config file.\n");
    }
    // May hold the password in clear, so it is wiped once its last use is over.
    UTILITY_FUNCTIONS::wipe_memory(stored.data(), static_cast<size_t>(stored.length()));
    return password;
}

// The start-up continuation: the settings read and the server started.
void start_server()
{
    CONFIG_FILE *file = app_state.config.config_file();
    VOND_STRING host, port, name, user;
    // The results are not looked at, so one start reports each missing setting rather than just
    // the first. The server is then started with empty texts in their place.
    read_setting(file, ONLINE_DB_HOST_SETTING, "host", &host);
    read_setting(file, ONLINE_DB_PORT_SETTING, "port", &port);
    read_setting(file, ONLINE_DB_NAME_SETTING, "dbname", &name);
    read_setting(file, ONLINE_DB_USER_SETTING, "username", &user);
    std::string password = read_password(file);
    // An empty port text gives 0.
    log_server_started(name.c_str(), password.c_str(), host.c_str(),
                       static_cast<int32_t>(std::strtol(port.c_str(), nullptr, 10)), user.c_str());
    // Wipes this function's copy; log_server_started has put its own in the job record by now.
    UTILITY_FUNCTIONS::wipe_memory(password.data(), password.size());
}

}   // namespace

// Stores the login data, makes the connection object and puts this server's rows in order. Only a
// missing job record gives false; a statement that fails is reported or passed over, and the start
// goes on.
bool log_server_started(const char *database_name, const char *password, const char *host, int32_t port,
                        const char *user_name)
{
    SERVER_JOB_RECORD *record = job_record();
    if (!record)
        return false;
    record->database_name = database_name ? database_name : "";
    record->password = password ? password : "";
    record->host = host ? host : "";
    record->port = port;
    record->user_name = user_name ? user_name : "";
    // Built after the fields above, since it reads them. A port outside 1 to 65535 is passed as 0,
    // for the cast alone would turn 70000 into 4464.
    record->connection = std::make_unique<MYSQL_DATABASE>(record->host.c_str(), record->user_name.c_str(),
                                                          static_cast<uint16_t>(port > 0 && port <= 65535 ? port : 0),
                                                          record->password.c_str(), record->database_name.c_str());
    const std::string id = id_text(*record);
    if (run_statement(*record, "UPDATE servers SET started=NOW() WHERE serverid=" + id + " LIMIT 1;"))
        write_console_and_log("Server started, start time logged in servers table.\n");
    else
        write_console_and_log("Error: could not write start time to servers table.\n");
    // A server that ended between a lock and its done left its jobs taken;
    // now that it runs again it takes them again.
    int64_t sim_rows = 0;
    // The two kinds are released by separate statements because a row may have been locked for one
    // of them only. A row locked for both is counted in both numbers.
    int64_t report_rows = 0;
    run_statement(*record, "UPDATE worlds SET sim_status=1, sim_server=0 WHERE sim_status=2 AND sim_server=" + id + ";",
                  &sim_rows);
    run_statement(*record,
                  "UPDATE worlds SET reports_status=1, reports_server=0 WHERE reports_status=2 AND reports_server="
                      + id + ";",
                  &report_rows);
    if (sim_rows + report_rows > 0)
        write_console_and_log(("Unfinished jobs of this server waiting again: " + std::to_string(sim_rows)
                               + " simulation, " + std::to_string(report_rows) + " report creation.\n")
                                  .c_str());
    return true;
}

// One pass over the waiting jobs, worked one after another. True also when there were none or
// another server took them; false, for a missing record or a failed query, makes server_mode_frame
// ask for the end.
bool run_server_job()
{
    SERVER_JOB_RECORD *record = job_record();
    if (!record)
        return false;
    write_console_and_log("Running query, looking for jobs...\n");
    MYSQL_RESULT result;
    const std::string query =
        "SELECT worldid, gamename, reports_path, sim_status, reports_status, sim_number_of_days, "
        "sim_rel_players_on_dfa, sim_rel_players_on_dfa_days FROM worlds WHERE active=1 AND major="
        + std::to_string(SERVER_MAJOR_VERSION)
        + " AND ((sim_activated=1 AND sim_status=1) OR (reports_activated=1 AND reports_status=1)) ORDER BY "
          "sim_request, reports_request;";
    if (!run_statement(*record, query, nullptr, &result)) {
        write_console_and_log(("Error: query failed - " + error_text(*record) + "\n").c_str());
        return false;
    }
    const std::string id = id_text(*record);
    // The rows are a picture from the moment of the query and may be out of date by the time their
    // turn comes, as earlier jobs can run long. The lock below settles whether a job is still
    // free.
    for (int32_t row = 0; row < result.rows; ++row) {
        const SERVER_JOB job = read_job(result, row);
        if (job.world_id <= 0)
            continue;
        if (!job.sim && !job.rep)
            continue;
        write_console_and_log(
            ("Found a job: " + job_kinds(job) + " for world ID " + std::to_string(job.world_id) + ".\n").c_str());
        const std::string world = std::to_string(job.world_id);
        const JOB_STATEMENT_PARTS parts = statement_parts(job);
        int64_t locked_rows = 0;
        // The waiting status is tested again inside the UPDATE, so test and lock are one step: of
        // two servers that found the same job, the second changes no row and moves on.
        const std::string lock =
            with_server_id(std::string("UPDATE worlds SET ") + parts.lock + "WHERE worldid=" + world + " AND " + parts.waiting
                               + "LIMIT 1;",
                           id);
        // Another server may have taken it since the query: one row or none.
        if (!run_statement(*record, lock, &locked_rows) || locked_rows != 1)
            continue;
        write_console_and_log("Successfully locked the world record.\n");
        work_on(*record, job);
        // Status 3 and server 0 take the row out of the job query and out of the restart step in
        // log_server_started, which looks for status 2.
        run_statement(*record, std::string("UPDATE worlds SET ") + parts.done + " WHERE worldid=" + world + " LIMIT 1;");
    }
    return true;
}

// True means go on. A close request, a failed query and a missing record all give false.
bool check_commands()
{
    SERVER_JOB_RECORD *record = job_record();
    if (!record)
        return false;
    MYSQL_RESULT result;
    // The row comes back only when this server's close flag is set, so a result without rows is
    // the normal case.
    if (!run_statement(*record, "SELECT serverid FROM servers WHERE serverid=" + id_text(*record) + " AND close_server=1;",
                       nullptr, &result)) {
        write_console_and_log(("Error: check_commands() failed. Did you properly set the server_id set on the "
                               "command line?\n"
                               + error_text(*record) + "\n")
                                  .c_str());
        return false;
    }
    if (result.rows == 0)
        return true;
    write_console_and_log("Found close_server flag in servers table.\n");
    return false;
}

bool simulate_server_days(int32_t days, bool release, uint8_t release_days)
{
    DATABASE *database = app_state.database;
    if (!database || !database->world)
        return false;
    // Nobody is there to answer the manager's stops while the days run.
    HUMAN_MANAGER *manager = database->active_human_manager;
    uint8_t kept[6] = {};
    // The pointers stay null without a manager, and restore then has nothing to write back.
    uint8_t *stops[6] = {};
    if (manager) {
        // Saved through pointers so that one loop can switch the six settings off and another can
        // put them back.
        uint8_t *fields[6] = {&manager->stop_on_dtd_injury,      &manager->stop_on_injury,
                              &manager->stop_on_personal_message, &manager->stop_on_trade_proposal,
                              &manager->stop_on_dl_eligible,     &manager->stop_on_minor_injuries};
        for (int i = 0; i < 6; ++i) {
            stops[i] = fields[i];
            kept[i] = *fields[i];
            *fields[i] = 0;
        }
    }
    // Has to run on every way out after the settings are cleared; a new return in the loop below
    // needs it too, or the manager's own choices would be lost.
    const auto restore = [&] {
        for (int i = 0; i < 6; ++i)
            if (stops[i])
                *stops[i] = kept[i];
    };
    // With 0 or fewer days the loop does not run and the call still succeeds.
    for (int32_t day = 0; day < days; ++day) {
        if (!advance_world(database->world.get(), false)) {
            restore();
            return false;
        }
        // The number falls by one with each day: with release_days 10 the calls get 10, 9, 8 and
        // so on. It runs after the day has been played.
        if (release)
            online_server_link.release_dfa(int32_t(release_days) - day);
        write_console_and_log(("Simulated day " + std::to_string(day + 1) + "...\n").c_str());
    }
    restore();
    return true;
}

// Called again and again by the main loop; false asks for the end of server mode. Without a job
// record there is nothing to do and it goes on.
bool server_mode_frame()
{
    SERVER_JOB_RECORD *record = job_record();
    if (!record)
        return true;
    // The first call reads the settings and starts the server. The connection object is then
    // there, so later calls skip this.
    if (!record->connection) {
        start_server();
        if (!record->connection) {
            write_console_and_log("Error: No online db object.\n");
            return false;
        }
    }
    const int64_t now = get_time_seconds();
    // The first pass runs at once; after that, more than SERVER_PASS_SECONDS must have gone by
    // since the last one began.
    if (record->has_passed && now - record->last_pass_seconds <= SERVER_PASS_SECONDS)
        return true;
    // The close flag is read after the jobs, so a close request does not cut a running job short.
    // When the job pass fails it is not read at all.
    const bool goes_on = run_server_job() && check_commands();
    record->has_passed = true;
    // This is the time from before the pass, so a pass longer than the interval is followed by the
    // next one without a wait.
    record->last_pass_seconds = now;
    return goes_on;
}
