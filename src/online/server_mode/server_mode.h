// server_mode.h - the headless server mode: the program takes simulation
// and report jobs of online leagues from the `worlds` table of a MySQL
// database, locks each with its server id, simulates the league's days,
// writes its report website and marks the job done; `servers` holds its
// start and close times and a request to close. Progress goes to the
// console and the log. Every statement is built from literals and
// integers only.
#pragma once

#include <cstdint>

// The app.cfg settings of the online database.
constexpr const char *ONLINE_DB_HOST_SETTING = "online_db_host";
constexpr const char *ONLINE_DB_PORT_SETTING = "online_db_port";
constexpr const char *ONLINE_DB_NAME_SETTING = "online_db_dbname";
constexpr const char *ONLINE_DB_USER_SETTING = "online_db_username";
// Kept enciphered; a clear value found there is taken once and written
// back enciphered.
constexpr const char *ONLINE_DB_PASSWORD_SETTING = "online_db_pwd";

// The program's major version, the jobs of which this server takes.
constexpr int32_t SERVER_MAJOR_VERSION = 13;
// Seconds that pass between two job passes.
constexpr int64_t SERVER_PASS_SECONDS = 10;

// One frame of the server mode: on the first, the settings are read and
// the server started; then a job pass and the close check whenever more
// than SERVER_PASS_SECONDS passed. False ends the main loop; true outside
// the server mode.
bool server_mode_frame();

// Keeps the settings in the job record, connects (the object stays even
// when the connect failed), puts the jobs this server had taken and not
// finished back to waiting, and writes the start time. True.
bool log_server_started(const char *database_name, const char *password, const char *host, int32_t port,
                        const char *user_name);
// One pass over the waiting jobs; false when the job query fails.
bool run_server_job();
// False when the server's row asks it to close, or the query fails.
bool check_commands();
// The loaded league simulated day by day; false without a league or when
// a day fails. With release, the players past their designated-for-
// assignment time go each day, with release_days - day left.
bool simulate_server_days(int32_t days, bool release, uint8_t release_days);
