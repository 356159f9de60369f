// ftp_transfers.h - the online league's FTP accounts in use: the mode a
// manager transfers in, the result codes of the one-shot transfers and
// their texts, one file up or down, the team file fetched from the league's
// server and the connection test of the option dialogs.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

class DATABASE;
class FOLDER;
class FTP_CLIENT;
class TEAM;
struct FTP_SETTINGS;

// Result codes of the one-shot transfers; 0 is success.
constexpr int16_t FTP_MISSING_LOGIN = -100;
constexpr int16_t FTP_DOWNLOAD_CONNECT_ERROR = -101;
constexpr int16_t FTP_DOWNLOAD_ERROR = -102;
constexpr int16_t FTP_DOWNLOAD_WRONG_PATH = -103;
constexpr int16_t FTP_FILE_NOT_FOUND = -104;
constexpr int16_t FTP_UNKNOWN_ERROR = -105;
constexpr int16_t FTP_UPLOAD_CONNECT_ERROR = -201;
constexpr int16_t FTP_UPLOAD_ERROR = -202;
constexpr int16_t FTP_UPLOAD_WRONG_PATH = -203;
constexpr int16_t FTP_WRONG_BASE_FOLDER = -204;

// Empty for a code without a text.
VOND_STRING get_ftp_error_text(int32_t code);

// The account's mode, unless a general manager who is not the commissioner
// must use the world's forced mode (1 active, 2 passive).
int32_t get_effective_ftp_mode(const DATABASE *database, int32_t mode);

int16_t ftp_upload_file(const char *host, const char *password, const FOLDER &folder, const char *file_name,
                        const char *remote_folder, const char *user_name, uint16_t port, int32_t mode,
                        int32_t security);
// Leaves the server's file alone: what happens to it after an import is
// ftp_handle_imported_remote_file's, once the import is known to be good.
int16_t ftp_download_file(const char *host, const char *password, const FOLDER &folder, const char *file_name,
                          const char *remote_folder, const char *user_name, uint16_t port, int32_t mode,
                          int32_t security);
// "handle_team_files_after_import" on the server's copy: 1 deletes it, 2
// renames it with the ".imported_" stamp; false when that failed.
bool ftp_handle_imported_remote_file(const FTP_SETTINGS &account, int32_t mode, const char *file_name);
// The same over a connection already open in the file's folder.
bool ftp_handle_imported_remote_file_on(FTP_CLIENT *client, const char *file_name);
// The client connected and in the remote folder (made when it is missing
// and is_upload is set): 0, or the code of what failed (missing login,
// connect error, wrong path) in the upload's or the download's kind.
int16_t ftp_open_in_folder(FTP_CLIENT &client, const char *host, const char *password, const char *remote_folder,
                           const char *user_name, uint16_t port, int32_t mode, int32_t security, bool is_upload);

// Fetches "team_<id>.kvrn" from the team-file account into import_export,
// imports it and shows the outcome.
void import_team_file_from_ftp(TEAM *team);
// What the box of that import says: title and text of the import's result.
void team_file_import_outcome(int32_t code, VOND_STRING *title, VOND_STRING *text);

// True only when the test page was uploaded as "index.html"; caption and
// text say what happened.
bool test_ftp_connection(const FTP_SETTINGS *settings, VOND_STRING *caption, VOND_STRING *text);
