// db_dump_engine.h - DB_DUMP_ENGINE, one dump of the loaded league's whole
// database, table by table, as an Access or MySQL script or as CSV files,
// shaped by a settings profile. Built for one format, folder and profile,
// run once through dump(), destroyed. Escape (read from the typed-key
// buffer the engine holds while it lives) ends the dump after the table
// being written.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/links/sqldb_table_object.h"
#include "platform/vond_string.h"

class FOLDER;
class OPTION_LIST;
class DATA_FILE;
class MYSQL_DATABASE;

class DB_DUMP_ENGINE {
public:
    DB_DUMP_ENGINE(DB_DUMP_FORMAT format, FOLDER *output_folder, bool write_to_mysql_database,
                   VOND_STRING profile_name);
    ~DB_DUMP_ENGINE();
    DB_DUMP_ENGINE(const DB_DUMP_ENGINE &) = delete;
    DB_DUMP_ENGINE &operator=(const DB_DUMP_ENGINE &) = delete;

    // True when it ran, also when cancelled; false when it could not start
    // (no league, no profile) or a file could not be written (the box named
    // the file; the steps after it were not run).
    bool dump();
    // The running flag after the window messages had their turn (at most
    // every 300 ms); Escape clears it.
    bool is_running();
    // The progress dialog's text, at most every 800 ms.
    void show_progress();

    // ---- Statements and files (db_dump_statements.cpp).
    // "<name><extension>" in the output folder, replacing a file there;
    // false after the box when it cannot be made.
    bool open_output_file(const char *name);
    // The closing comment lines (option 70), then the file closed; true.
    bool close_output_file();
    void write_drop_table(const SQLDB_TABLE_OBJECT *table);
    void write_create_structure(const SQLDB_TABLE_OBJECT *table);
    // A row of the table's current values; null ends the table (a pending
    // extended INSERT is written).
    void write_insert(const SQLDB_TABLE_OBJECT *table);

    // ---- Table groups (db_dump_groups.cpp); each true when its tables were
    // written, false when a file could not be opened or the type is unknown.
    bool dump_leagues(int32_t table_type);
    bool dump_league_events();
    bool dump_league_history();
    bool dump_league_history_all_star();
    bool dump_league_history_batting_stats();
    bool dump_league_history_pitching_stats();
    bool dump_league_history_fielding_stats();
    bool dump_league_playoff_fixtures();
    bool dump_league_playoffs();
    bool dump_sub_leagues();
    bool dump_divisions();
    bool dump_team_relations();
    bool dump_games(int32_t table_type);
    bool dump_human_managers(int32_t table_type);
    bool dump_coaches();
    bool dump_parks();
    bool dump_geography();
    bool dump_cities();
    bool dump_players(int32_t table_type);
    bool dump_players_career_batting_stats();
    bool dump_players_game_batting();
    bool dump_players_individual_batting_stats();
    bool dump_players_at_bat_batting_stats();
    bool dump_players_career_pitching_stats();
    bool dump_players_game_pitching_stats();
    bool dump_players_career_fielding_stats();
    bool dump_players_awards();
    bool dump_players_streak();
    bool dump_players_league_leader();
    bool dump_teams(int32_t table_type);
    bool dump_team_history(int32_t table_type);

    // ---- The MySQL output (db_dump_mysql.cpp): with write_to_mysql_database
    // on, every statement of a MySQL dump also goes to this server.
    // Connects with the five texts below; true when connected (logged
    // either way, the password never).
    bool open_mysql_connection();
    // One statement with its closing ";"; true when the server took it.
    // Connects on the first statement; after a failed connect nothing more
    // is sent. Failures are counted and logged up to the 100th.
    bool write_to_mysql(const char *statement);

    // Filled by the creator before dump() when the statements go to a
    // server too; the port as decimal text.
    VOND_STRING mysql_host;
    VOND_STRING mysql_port;
    VOND_STRING mysql_database;
    VOND_STRING mysql_user;
    VOND_STRING mysql_passwd;

    int32_t lines_written = 0;
    int32_t sql_queries_failed = 0;
    int32_t sql_queries_successful = 0;
    uint8_t mysql_connection_failed = 0;
    std::unique_ptr<MYSQL_DATABASE> mysql_connection;

    FOLDER *output_folder = nullptr;   // not owned
    VOND_STRING file_name;
    std::unique_ptr<DATA_FILE> output_file;
    std::string statement;
    std::string value_list;
    std::string insert_statement;
    VOND_STRING step_text;
    std::string table_prefix;
    std::unique_ptr<OPTION_LIST> profile;
    std::string comment_prefix;
    uint8_t running = 0;
    uint8_t include_field_names = 0;
    uint8_t drop_table = 0;
    uint8_t create_table = 1;
    uint8_t quotes_if_empty = 1;
    uint8_t null_if_empty = 0;
    uint8_t extended_inserts = 0;
    uint8_t write_to_mysql_database = 0;
    // A write to the open file failed: the box was shown, the file removed,
    // and nothing more is written.
    uint8_t write_failed = 0;
    // Called after each step's tables with the step's option (the tests
    // press Escape there); null for none.
    void (*after_step)(DB_DUMP_ENGINE &engine, int32_t option_id) = nullptr;

private:
    DB_DUMP_FORMAT format;

    // The open quote, the profile's prefix, the name and the close quote;
    // a close quote inside the prefix or name is doubled, so no text ends
    // the quoting early.
    std::string full_table_name(const std::string &name) const;
    std::string quoted(const std::string &text) const;
    // Writes the text to the open file; the first failure shows the box,
    // removes the file and stops the dump (fail_write).
    void write_out(const std::string &text);
    void fail_write();
    // The statement (without its line feed) to the server as well, when a
    // MySQL dump goes there.
    void send_out(const std::string &statement);


public:
    // The pattern of every table (db_dump_groups.cpp): the file opened, the
    // columns declared, DROP and CREATE as asked, each row, the end. False
    // when the file could not be opened.
    template <class COLUMNS, class ROWS> bool write_table(const char *name, COLUMNS columns, ROWS rows);
};

// The name between the format's identifier quotes, a closing quote inside
// it doubled; the name unchanged for CSV.
std::string dump_quoted_identifier(DB_DUMP_FORMAT format, const std::string &name);

// The statements that open every MySQL file the program writes, so that it
// loads as written in any client and under any server mode: its texts are
// Windows-1252 (the server's latin1), quoted with double quotes and escaped
// with backslashes, which ANSI_QUOTES and NO_BACKSLASH_ESCAPES would read
// otherwise.
std::string mysql_file_preamble();
