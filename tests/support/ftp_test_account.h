// ftp_test_account.h - an FTP account of the league pointed at the test
// FTP server (scripts/services), passive, into a folder of its area.
#pragma once

#include <string>

#include "model/world/ftp_settings.h"
#include "support/ftp_test_server.h"

inline void point_at_test_server(FTP_SETTINGS *account, const FTP_TEST_SERVER &server, const std::string &remote_path)
{
    account->host = server.host.c_str();
    account->user_name = server.user.c_str();
    account->password = server.password.c_str();
    account->port = server.port;
    account->mode = FTP_SETTINGS::MODE_PASSIVE;
    account->remote_path = remote_path.c_str();
}
