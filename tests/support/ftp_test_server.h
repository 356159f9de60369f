// ftp_test_server.h - the test FTP server (scripts/services start): its
// address, account and served folder, or the reason to skip.
#pragma once

#include <fstream>
#include <map>
#include <string>

struct FTP_TEST_SERVER {
    std::string host;
    uint16_t port = 0;
    std::string user;
    std::string password;
    std::string root;   // the served folder on this machine
};

// False without a started server.
inline bool read_ftp_test_server(FTP_TEST_SERVER *server)
{
    std::map<std::string, std::string> values;
    std::ifstream file(std::string(KVRN_TEST_DATA_DIR) + "/../build/services/ftp-default.env");
    for (std::string line; std::getline(file, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    if (values["KVRN_FTP_PORT"].empty())
        return false;
    server->host = values["KVRN_FTP_HOST"];
    server->port = uint16_t(std::stoi(values["KVRN_FTP_PORT"]));
    server->user = values["KVRN_FTP_USER"];
    server->password = values["KVRN_FTP_PASSWORD"];
    server->root = values["KVRN_FTP_ROOT"];
    return true;
}
