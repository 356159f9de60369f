// ftp_upload_engine.cpp - the background upload queue on the FTP client's
// started uploads: each frame advances the running one by a step or starts
// the next; only connecting and changing folder wait for the server.
#include "online/ftp/ftp_upload_engine.h"

#include <chrono>

#include "app/app_state.h"
#include "online/ftp/ftp_client.h"
#include "utilities/program_log.h"

namespace {

// Sends queued files one after another over a single kept connection, driven by repeated monitor
// calls and not by a thread. add_file puts entries in the queue; monitor marks one as started and
// removes it once its upload has ended, whether well or badly. monitor opens the connection
// through connect when there is none and moves it with change_folder; both keep current_folder in
// step with the server, so that needless folder changes are skipped. settings has to be filled in
// before files are due, because connect reads it at each attempt.
std::unique_ptr<FTP_UPLOAD_ENGINE> global_engine;

uint64_t steady_now_ms()
{
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

}   // namespace

FTP_UPLOAD_ENGINE::FTP_UPLOAD_ENGINE() : ftp(std::make_unique<FTP_CLIENT>())
{
    settings.set_defaults();
    trace("FTP_UPLOAD_ENGINE", "Object created");
}

// Defined here because destroying the unique_ptr needs the complete FTP_CLIENT, which the header
// only declares.
FTP_UPLOAD_ENGINE::~FTP_UPLOAD_ENGINE() = default;

void FTP_UPLOAD_ENGINE::trace(const char *tag, const std::string &line) const
{
    if (ftp->trace_stream)
        add_to_log_file(tag, line.c_str(), false, ftp->trace_stream);
}

bool FTP_UPLOAD_ENGINE::is_uploading() const { return ftp->is_putting(); }

void FTP_UPLOAD_ENGINE::reset()
{
    trace("reset", "FTP_UPLOAD_ENGINE reset");
    if (ftp->is_connected()) {
        ftp->close();
        trace("reset", "FTP_UPLOAD_ENGINE: FTP connection closed");
    }
    ftp->abort_put();
    clear_queue();
    // Forgetting the folder makes the next change_folder ask the server again, and clearing the
    // failure flag lets the next monitor connect without waiting out the pause.
    current_folder = "";
    has_failed_connect = false;
}

void FTP_UPLOAD_ENGINE::clear_queue() { queue.clear(); }

void FTP_UPLOAD_ENGINE::add_file(const FOLDER &folder, const char *file_name, const char *remote_folder)
{
    if (!file_name || !file_name[0] || !remote_folder)
        return;
    const std::string local_path = folder.file_path(file_name);
    // Only waiting entries count as duplicates: a page written again while its upload runs is
    // queued once more, since the running upload may have read the old content.
    for (const auto &entry : queue)
        if (!entry->started && local_path == entry->local_path.c_str() &&
            std::string(remote_folder) == entry->remote_folder.c_str())
            return;
    if (!folder.file_exists(file_name))
        return;
    auto entry = std::make_unique<FTP_UPLOAD_ENTRY>();
    entry->folder.assign(folder);
    entry->file_name = file_name;
    entry->local_path = local_path.c_str();
    entry->remote_folder = remote_folder;
    queue.push_back(std::move(entry));
}

bool FTP_UPLOAD_ENGINE::connect()
{
    current_folder = "";
    // Any other mode leaves passive as it was, which on a new engine means active.
    if (settings.mode == FTP_SETTINGS::MODE_PASSIVE)
        passive = true;
    else if (settings.mode == FTP_SETTINGS::MODE_ACTIVE)
        passive = false;
    if (!ftp->open(settings.host.c_str(), settings.user_name.c_str(), settings.password.c_str(),
                   uint16_t(settings.port), passive ? FTP_SETTINGS::MODE_PASSIVE : FTP_SETTINGS::MODE_ACTIVE,
                   settings.use_secure_connection))
        return false;
    // Read before change_folder moves the connection, because relative folders are resolved
    // against it.
    login_folder = ftp->current_folder();
    // An unreachable remote path counts as a failed connection, so monitor applies the reconnect
    // pause to it as well.
    if (!change_folder(settings.remote_path.c_str())) {
        ftp->close();
        return false;
    }
    return true;
}

bool FTP_UPLOAD_ENGINE::change_folder(const char *folder)
{
    if (!folder) {
        current_folder = "";
        return false;
    }
    // Consecutive files for the same folder need no exchange with the server here.
    if (current_folder.c_str()[0] && std::string(folder) == current_folder.c_str())
        return true;
    // A relative folder starts where the login put the connection, whatever
    // folder an earlier entry left it in.
    const std::string target =
        folder[0] == '/' ? std::string(folder) : (login_folder == "/" ? "" : login_folder) + "/" + folder;
    // Login folder "/home" and folder "html" give "/home/html"; a login folder of "/" is dropped
    // first, giving "/html" and not "//html". The path is created only after the first cd has
    // failed.
    if (ftp->cd(target.c_str()) ||
        (ftp_create_remote_path(ftp.get(), VOND_STRING(target.c_str())) && ftp->cd(target.c_str()))) {
        trace("monitor", std::string("Successfully changed directory to ") + folder);
        current_folder = folder;
        return true;
    }
    trace("monitor", std::string("Could not change directory to ") + folder);
    current_folder = "";
    return false;
}

void FTP_UPLOAD_ENGINE::monitor()
{
    if (queue.empty())
        return;
    if (ftp->is_putting()) {
        const int32_t outcome = ftp->poll_put();
        if (outcome == 0)
            return;
        // Running backwards keeps the remaining indexes valid after an erase. A failed upload is
        // erased too, so it is not tried again.
        for (size_t i = queue.size(); i-- > 0;) {
            if (!queue[i]->started)
                continue;
            trace("monitor", outcome > 0 ? std::string("Successfully uploaded file ") + queue[i]->file_name.c_str()
                                         : std::string("Could not upload file ") + queue[i]->file_name.c_str() +
                                               "\n" + ftp->last_error());
            queue.erase(queue.begin() + std::ptrdiff_t(i));
        }
    }
    const uint64_t now = now_ms ? now_ms() : steady_now_ms();
    for (const auto &entry : queue) {
        if (entry->started)
            continue;
        // Checked for each entry, so a connection lost on one entry is reopened for the next.
        if (!ftp->is_connected()) {
            // The queue waits for the server: pages written meanwhile still
            // go once it answers again.
            if (has_failed_connect && now - last_connect_ms < RECONNECT_INTERVAL_MS)
                return;
            // After a failed attempt at 10000 ms, a call at 39999 still returns above and one at
            // 40000 gets here.
            last_connect_ms = now;
            if (!connect()) {
                has_failed_connect = true;
                trace("monitor", std::string("Could not connect to server ") + settings.host.c_str());
                return;
            }
            has_failed_connect = false;
        }
        // On failure the entry stays queued for a later call, and the files behind it still get
        // their turn in this one.
        if (!change_folder(entry->remote_folder.c_str())) {
            trace("monitor", std::string("Could not change remote dir to ") + entry->remote_folder.c_str() + "\n" +
                                 ftp->last_error());
            continue;
        }
        if (ftp->start_put(entry->folder, entry->file_name.c_str())) {
            entry->started = 1;
            trace("monitor", std::string("Successfully started file upload: ") + entry->local_path.c_str());
            return;
        }
        trace("monitor", std::string("Could not start upload of file ") + entry->local_path.c_str() + "\n" +
                             ftp->last_error());
    }
}

FTP_UPLOAD_ENGINE *get_ftp_upload_engine() { return global_engine.get(); }

bool create_ftp_upload_engine()
{
    // A second call keeps the existing engine with its queue and connection.
    if (!global_engine)
        global_engine = std::make_unique<FTP_UPLOAD_ENGINE>();
    return true;
}

void delete_ftp_upload_engine() { global_engine.reset(); }

void monitor_ftp_upload_engine()
{
    if (global_engine)
        global_engine->monitor();
}
