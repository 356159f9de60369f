// ftp_upload_engine.h - FTP_UPLOAD_ENGINE, the queue of report pages the
// real-time broadcast uploads in the background: one file at a time over a
// kept connection, looked at once per frame and never waited for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/world/ftp_settings.h"
#include "platform/folder.h"
#include "platform/vond_string.h"

class FTP_CLIENT;

struct FTP_UPLOAD_ENTRY {
    FOLDER folder;
    VOND_STRING file_name;     // also the remote name
    VOND_STRING local_path;
    VOND_STRING remote_folder;
    int32_t started = 0;
};

class FTP_UPLOAD_ENGINE {
public:
    // At most one connection attempt in this time while the server cannot
    // be reached; the queue waits meanwhile.
    static constexpr uint64_t RECONNECT_INTERVAL_MS = 30000;

    FTP_UPLOAD_ENGINE();
    ~FTP_UPLOAD_ENGINE();
    FTP_UPLOAD_ENGINE(const FTP_UPLOAD_ENGINE &) = delete;
    FTP_UPLOAD_ENGINE &operator=(const FTP_UPLOAD_ENGINE &) = delete;

    // Closes the connection and drops the queue, a running upload with it.
    void reset();
    void clear_queue();
    // Queues an existing file unless the same path and folder wait already.
    void add_file(const FOLDER &folder, const char *file_name, const char *remote_folder);
    // One step per frame: finishes an ended upload, else starts the next.
    void monitor();
    bool connect();
    bool change_folder(const char *folder);

    const std::vector<std::unique_ptr<FTP_UPLOAD_ENTRY>> &entries() const { return queue; }
    bool is_uploading() const;

    FTP_SETTINGS settings;
    // The engine's clock; tests replace it to pass the reconnect pause.
    uint64_t (*now_ms)() = nullptr;

private:
    void trace(const char *tag, const std::string &line) const;

    std::vector<std::unique_ptr<FTP_UPLOAD_ENTRY>> queue;
    std::unique_ptr<FTP_CLIENT> ftp;
    bool passive = false;
    VOND_STRING current_folder;
    std::string login_folder = "/";
    bool has_failed_connect = false;
    uint64_t last_connect_ms = 0;
};

// The one engine of the process (null until made).
FTP_UPLOAD_ENGINE *get_ftp_upload_engine();
bool create_ftp_upload_engine();
void delete_ftp_upload_engine();
// The frame's step: nothing without an engine or with an empty queue.
void monitor_ftp_upload_engine();
