// sqldb_server.h - the test MariaDB server (scripts/services start) for the
// tests of the dump and of the server mode: connected, or the reason to skip.
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/mysql/mysql_database.h"
#include "support/run_program.h"
#include "support/test_services.h"

// The settings the service script wrote for a server instance
// (scripts/services.d/mariadb start [INSTANCE]); false without them.
inline bool read_instance_settings(const std::string &instance, std::map<std::string, std::string> *values)
{
    for (const auto &[name, value] : read_service_env(("mariadb-" + instance + ".env").c_str()))
        (*values)[name] = value;
    return !(*values)["KVRN_MYSQL_PORT"].empty();
}

// The test MariaDB server's settings (scripts/services start); false
// without one.
inline bool read_server_settings(std::map<std::string, std::string> *values)
{
    return read_instance_settings("default", values);
}

inline std::unique_ptr<MYSQL_DATABASE> open_test_server(std::string *skip_reason)
{
    std::map<std::string, std::string> settings;
    if (!read_server_settings(&settings)) {
        *skip_reason = "no test MariaDB server (scripts/services start)";
        return nullptr;
    }
    auto database = std::make_unique<MYSQL_DATABASE>(
        settings["KVRN_MYSQL_HOST"].c_str(), settings["KVRN_MYSQL_USER"].c_str(),
        uint16_t(std::stoi(settings["KVRN_MYSQL_PORT"])), settings["KVRN_MYSQL_PASSWORD"].c_str(),
        settings["KVRN_MYSQL_DATABASE"].c_str());
    if (!database->is_connected()) {
        *skip_reason = "the test MariaDB server is not reachable";
        return nullptr;
    }
    return database;
}

// The test server with the mariadb client at hand to load files into it,
// and the server's settings; null, with the reason to skip, otherwise.
inline std::unique_ptr<MYSQL_DATABASE> open_test_server_with_client(std::string *skip_reason,
                                                                    std::map<std::string, std::string> *settings)
{
    std::unique_ptr<MYSQL_DATABASE> server = open_test_server(skip_reason);
    if (server && !program_exists("mariadb")) {
        *skip_reason = "no mariadb client";
        return nullptr;
    }
    if (server)
        read_server_settings(settings);
    return server;
}

// The SQL file run through the mariadb client on the test server as a user
// would run it, with nothing but where to connect: the file itself must say
// its character set and the SQL mode it needs. Its output dropped; the
// client's exit status.
inline int load_with_mariadb_client(std::map<std::string, std::string> &settings, const std::string &file)
{
    return run_program({"sh", "-c",
                        "mariadb -h \"$0\" -P \"$1\" -u \"$2\" \"-p$3\" \"$4\" "
                        "< \"$5\" > /dev/null",
                        settings["KVRN_MYSQL_HOST"], settings["KVRN_MYSQL_PORT"], settings["KVRN_MYSQL_USER"],
                        settings["KVRN_MYSQL_PASSWORD"], settings["KVRN_MYSQL_DATABASE"], file});
}
