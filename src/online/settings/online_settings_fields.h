// online_settings_fields.h - what the online league's settings dialogs make
// of a typed field before it reaches the world: host names, addresses,
// server folders, ports, the FTP mode menu, the report script addresses,
// the broadcast interval and address, and the example values a new league
// carries, which no test may try to reach.
#pragma once

#include <cstdint>
#include <string>

struct FTP_SETTINGS;

// The fields of one FTP account in the order of the dialog's callback
// values (group base + field).
enum class FTP_FIELD : int32_t {
    HOST = 0,
    USER = 1,
    PASSWORD = 2,
    PORT = 3,
    URL = 4,
    REMOTE_FOLDER = 5,
    TEST = 6,
    LEAGUE_FILE_NAME = 7,
    USE_FTP = 8,
    MODE = 9,
};

// Trimmed, small letters, "\" made "/", one trailing "/" removed.
std::string normalise_host_text(const char *text);
// Trimmed, "\" made "/".
std::string normalise_url_text(const char *text);
// Trimmed, "\" made "/", a "/" in front.
std::string normalise_remote_folder_text(const char *text);
// The leading decimal number; 0 for a text that starts with none (or one
// out of the 32-bit range).
int32_t parse_decimal_text(const char *text);

// Stores a typed text into the account's field. USE_FTP takes "1"/"0";
// MODE the menu entry 0..5 as text. False for TEST, which stores nothing.
bool store_ftp_field(FTP_SETTINGS *account, FTP_FIELD field, const char *text);

// The example values of a new account or league. A host is one when it
// begins with the example host (with or without "www."), or lies in the
// reserved ".invalid" domain, which no name server answers; the same for
// an address's host.
bool is_placeholder_host(const char *host);
bool is_placeholder_url(const char *url);

// The script form's reports address: trimmed, "http://" in front of one
// without it, "/" at the end. The path: trimmed, "/" at both ends.
std::string normalise_reports_url(const char *text);
std::string normalise_reports_path(const char *text);

// The broadcast interval typed: 10 to 600 seconds.
constexpr int32_t BROADCAST_INTERVAL_LEAST = 10, BROADCAST_INTERVAL_MOST = 600;
int32_t broadcast_interval_from_text(const char *text);
// The reports address with the target path, "real_time_sim/" and
// "index.html" appended; the scheme's "//" stays as it is.
std::string broadcast_address(const char *reports_url, const char *target_path);
// An address with a path component appended as append_url_path does for a
// server folder, keeping the "//" after the scheme.
std::string append_address_path(const std::string &address, const char *component, bool trailing_slash);
