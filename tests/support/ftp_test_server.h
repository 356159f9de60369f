// ftp_test_server.h - the test FTP and FTPS servers (scripts/services start):
// their addresses, accounts and served folders, or the reason to skip (under
// CI a failure: support/test_services.h).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/test_services.h"

struct FTP_TEST_SERVER {
    std::string host;
    uint16_t port = 0;
    std::string user;
    std::string password;
    std::string root;   // the served folder on this machine
};

// The FTPS server: port is its AUTH TLS listener.
struct FTPS_TEST_SERVER : FTP_TEST_SERVER {
    uint16_t implicit_port = 0;
    std::string ca_file;         // the certificate the server shows
    std::string other_ca_file;   // one it does not
};

// False without a started server.
inline bool read_ftp_test_server(FTP_TEST_SERVER *server)
{
    std::map<std::string, std::string> values = read_service_env("ftp-default.env");
    if (values["KVRN_FTP_PORT"].empty())
        return false;
    server->host = values["KVRN_FTP_HOST"];
    server->port = uint16_t(std::stoi(values["KVRN_FTP_PORT"]));
    server->user = values["KVRN_FTP_USER"];
    server->password = values["KVRN_FTP_PASSWORD"];
    server->root = values["KVRN_FTP_ROOT"];
    return true;
}

inline bool read_ftps_test_server(FTPS_TEST_SERVER *server)
{
    std::map<std::string, std::string> values = read_service_env("ftps-default.env");
    if (values["KVRN_FTPS_PORT"].empty() || values["KVRN_FTPS_IMPLICIT_PORT"].empty())
        return false;
    server->host = values["KVRN_FTPS_HOST"];
    server->port = uint16_t(std::stoi(values["KVRN_FTPS_PORT"]));
    server->implicit_port = uint16_t(std::stoi(values["KVRN_FTPS_IMPLICIT_PORT"]));
    server->user = values["KVRN_FTPS_USER"];
    server->password = values["KVRN_FTPS_PASSWORD"];
    server->root = values["KVRN_FTPS_ROOT"];
    server->ca_file = values["KVRN_FTPS_CA_FILE"];
    server->other_ca_file = values["KVRN_FTPS_OTHER_CA_FILE"];
    return true;
}

// A served folder of the running test's own, named prefix_pid_test, made and
// open to all: the FTPS server writes as an account of its own.
inline std::string make_ftp_test_area(const std::string &served_root, const char *prefix)
{
    std::string area = std::string(prefix) + "_" + std::to_string(getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char &c : area)
        if (c == '/')
            c = '_';
    std::filesystem::create_directories(served_root + "/" + area);
    std::filesystem::permissions(served_root + "/" + area, std::filesystem::perms::all);
    return area;
}
