// settings_connection_tests.h - the test buttons of the online league
// settings: one FTP account, the league file's web address and the e-mail
// account, each reporting through its message boxes. No box, log line or
// detail carries a password.
#pragma once

#include <string>

struct FTP_SETTINGS;
class WORLD;

constexpr const char *FTP_TEST_HELP_KEY = "help_test_ftp_result";
constexpr const char *EMAIL_TEST_HELP_KEY = "help_mb_sending_email_failed";

// A placeholder host: "Test Connection" / "Please enter your FTP login data
// first!" and no connection. Otherwise the connection test, its texts in
// an "FTP Connection" box. True when the test page was uploaded.
bool run_ftp_account_test(const FTP_SETTINGS &account);
// The league file's address: "/" appended and stored in the account, then
// "index.html" below it fetched. True when it was found.
bool run_league_file_address_test(FTP_SETTINGS *account);
// One mail from the sender to himself. True when it was sent.
bool run_email_settings_test(const WORLD &world);
