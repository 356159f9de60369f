// online.h - what the model calls of the online leagues subsystem. It
// installs its functions at start-up; until then no upload engine can be
// made, so the real-time broadcast skips.
#pragma once

class FOLDER;
struct FTP_SETTINGS;

// ---- The report upload engine of the real-time broadcast (one for the
// process). Defaults: it cannot be made, nothing is queued or sent.
struct ONLINE_UPLOAD_LINK {
    bool (*has_upload_engine)();
    // Makes the engine; false when it cannot be made.
    bool (*create_upload_engine)();
    // Loads the account and appends target_path to both of its remote paths.
    void (*load_upload_settings)(const FTP_SETTINGS &settings, const char *target_path);
    // Queues folder/file_name for the remote folder under the base path.
    void (*add_upload_file)(const FOLDER &folder, const char *file_name, const char *remote_folder);
    bool (*run_uploads)();
    // Drops what the engine queued; the day step calls it once the
    // real-time target date has passed.
    void (*reset_upload_engine)();
};

extern ONLINE_UPLOAD_LINK online_upload_link;

// A null member of an installed link keeps its default; null puts every
// default back.
void install_online_upload_link(const ONLINE_UPLOAD_LINK *link);
// ---- end of the upload engine block
