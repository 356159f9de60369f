// sqldb_server.h - the test MariaDB server (scripts/services start) for the
// tests of the dump and of the server mode: connected, or the reason to skip.
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/mysql/mysql_database.h"

// The test MariaDB server's settings (scripts/services start); false
// without one.
inline bool read_server_settings(std::map<std::string, std::string> *values)
{
    std::ifstream file(std::string(KVRN_TEST_DATA_DIR) + "/../build/services/mariadb-default.env");
    for (std::string line; std::getline(file, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            (*values)[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return !(*values)["KVRN_MYSQL_PORT"].empty();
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
