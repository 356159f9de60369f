// ftp_client.h - FTP_CLIENT, the program's one-connection FTP client on
// libcurl: plain FTP, AUTH TLS or implicit SSL, passive or active, blocking
// transfers polled every callback_rate_ms with a progress callback that can
// cancel, remote folder walking and the SIZE and MDTM queries.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/vond_string.h"

class DEBUG_STREAM;
class FOLDER;

// A whole percentage 0..100; true cancels the transfer.
using FTP_PROGRESS_CALLBACK = std::function<bool(int32_t percentage)>;

constexpr const char *FTP_TIMEOUT_SETTING = "ftp_timeout_milliseconds";
constexpr const char *FTP_BUFFER_SIZE_SETTING = "ftp_buffer_size";
constexpr const char *FTP_CA_FILE_SETTING = "ftp_ca_file";

// Security of open: plain FTP, implicit SSL ("ftps://"), explicit AUTH TLS.
constexpr int32_t FTP_SECURITY_PLAIN = 0;
constexpr int32_t FTP_SECURITY_IMPLICIT_SSL = 1;
constexpr int32_t FTP_SECURITY_AUTH_TLS = 2;

// One object per connection, on the calling thread; every operation blocks
// until it ends and reports failure only by its result (and the trace).
class FTP_CLIENT {
public:
    FTP_CLIENT();
    ~FTP_CLIENT();
    FTP_CLIENT(const FTP_CLIENT &) = delete;
    FTP_CLIENT &operator=(const FTP_CLIENT &) = delete;

    void set_callback_rate_ms(int32_t milliseconds);
    bool set_passive_mode();
    bool set_active_mode();
    // Mode 2 passive, 1 active, anything else keeps the current one.
    // Security 1 or 2 stays on for later opens of this client.
    bool open(const char *host, const char *user, const char *password, uint16_t port, int32_t mode,
              int32_t security);
    void close();
    // Relative to the current remote folder, or absolute with a leading "/".
    bool cd(const char *path);
    bool mkdir(const char *path);
    bool set_bin_mode();
    void set_timeout();
    bool get(const FOLDER &folder, const char *remote_name);
    bool put(const FOLDER &folder, const char *local_name, const char *remote_name);
    bool get_dir_listing(const char *pattern, VOND_STRING *listing);
    bool get_remote_file_size(const char *remote_name, int32_t *size);
    // 14 digits of the remote time; true with an empty text for a missing
    // file, false for one whose time cannot be read.
    bool get_remote_file_mod_time(const char *remote_name, char *time_text);
    bool remove_remote_file(const char *remote_name);
    bool rename_remote_file(const char *old_name, const char *new_name);

    // An upload that runs while the caller goes on: started here, advanced
    // by each poll_put (0 running, 1 sent, -1 failed), stopped by abort_put
    // (and by close). One at a time.
    bool start_put(const FOLDER &folder, const char *local_name);
    int32_t poll_put();
    void abort_put();
    bool is_putting() const { return background != nullptr; }
    const std::string &last_error() const { return error_text; }

    bool is_connected() const { return connected; }
    const std::string &current_folder() const { return folder_path; }
    // What set_timeout gave the connection.
    int32_t connect_timeout_seconds() const { return timeout_ms / 1000; }
    int32_t read_timeout_seconds() const { return timeout_ms / 1000; }
    int32_t idle_timeout_ms() const { return timeout_ms; }

    VOND_STRING last_transfer_log;
    int32_t timeout_ms = 30000;
    int32_t transfer_size = 0;
    FTP_PROGRESS_CALLBACK upload_progress_callback;
    FTP_PROGRESS_CALLBACK download_progress_callback;
    int32_t callback_rate_ms = 300;
    // A download that would grow past this fails at once (0: no limit), so
    // a server cannot fill the disk.
    size_t max_download_bytes = 0;
    bool passive = false;
    bool cancelled = false;
    DEBUG_STREAM *trace_stream = nullptr;
    int32_t send_buffer_size = 131072;

private:
    struct REQUEST;
    static bool active_data_over_tls_works();
    bool begin(REQUEST &request);
    bool step(REQUEST &request);   // true once finished
    bool finish(REQUEST &request);
    bool run(REQUEST &request);
    // A command or upload the server stopped answering: worth one more try
    // over a new connection (seen now and then on a busy machine).
    static bool is_stalled_upload(const REQUEST &request);
    bool command(const std::string &line, std::string *reply = nullptr);
    bool transfer(bool upload, const FOLDER &folder, const char *local_name, const char *remote_name);
    std::string address_of(const std::string &absolute_path) const;
    std::string absolute_path_of(const char *path) const;
    void trace(const char *tag, const std::string &line) const;

    void *easy = nullptr;    // CURL, kept opaque so users need not see libcurl
    void *multi = nullptr;   // CURLM: transfers run on it and are polled
    std::string host_name, user_name, pass_word;
    uint16_t port_number = 21;
    bool implicit_ssl = false;
    bool auth_tls = false;
    bool connected = false;
    std::string folder_path = "/";   // the current remote folder, absolute
    std::string error_text;
    std::unique_ptr<REQUEST> background;
};

// Enters path: step by step (each piece relative, a leading "/" ignored)
// or whole; with create, missing folders are made on the way.
bool ftp_change_remote_folder(FTP_CLIENT *client, bool step_by_step, bool create, const VOND_STRING &path);
// Makes every missing folder of the absolute path.
bool ftp_create_remote_path(FTP_CLIENT *client, const VOND_STRING &path);
