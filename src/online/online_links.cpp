// online_links.cpp - the online area's start-up: the HTTP library and the
// report upload engine behind the model's upload link.
#include "online/online_links.h"

#include <curl/curl.h>

#include <string>

#include "model/links/online.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/mail/send_email.h"
#include "online/ftp/ftp_upload_engine.h"
#include "online/server_mode/server_mode.h"
#include "platform/folder.h"
#include "reports/links/mail_sender.h"

namespace {

// Connects the model's upload link and the mail sender link to the upload engine and the SMTP
// sender. The engine is fetched anew in the link functions, so they do nothing while there is
// none. Settings have to be loaded before files are added, because a file's target path is built
// from the settings the engine holds then. Installation belongs before the first frame; after that
// the frame call drives the uploads.
bool has_engine() { return get_ftp_upload_engine() != nullptr; }

void load_settings(const FTP_SETTINGS &settings, const char *target_path)
{
    FTP_UPLOAD_ENGINE *engine = get_ftp_upload_engine();
    if (!engine)
        return;
    engine->settings = settings;
    if (target_path && target_path[0]) {
        // Built from the settings passed in, not from the engine's, so loading twice does not
        // append the target twice. A remote path "www" with target "league" gives "www/league".
        engine->settings.remote_path = (std::string(settings.remote_path.c_str()) + "/" + target_path).c_str();
        engine->settings.url = (std::string(settings.url.c_str()) + "/" + target_path).c_str();
    }
}

void add_file(const FOLDER &folder, const char *file_name, const char *remote_folder)
{
    FTP_UPLOAD_ENGINE *engine = get_ftp_upload_engine();
    if (!engine || !remote_folder)
        return;
    std::string target = engine->settings.remote_path.c_str();
    // The slash goes in only between two parts that need it: "www" and "html" give "www/html",
    // "www/" gives the same, and an empty path gives just "html".
    if (remote_folder[0])
        target += (target.empty() || target.back() == '/' ? "" : "/") + std::string(remote_folder);
    engine->add_file(folder, file_name, target.c_str());
}

bool run_uploads()
{
    monitor_ftp_upload_engine();
    return true;
}

void reset_engine()
{
    if (FTP_UPLOAD_ENGINE *engine = get_ftp_upload_engine())
        engine->reset();
}

// The world's SMTP account; the password goes only into the one call.
bool send_world_email(const WORLD &world, const char *recipient_name, const char *recipient_address,
                      const char *sender_name, const char *sender_address, const char *subject, const char *body)
{
    // Takes the failure text, which ends here; the caller learns only whether the mail went out.
    VOND_STRING error;
    // The body format 1 differs from MAIL_BODY_HTML, so the mail goes out as plain text.
    return my_send_email(world.smtp_server.c_str(), world.smtp_port, world.smtp_use_ssl != 0,
                         world.email_user_name.c_str(), world.email_password.c_str(), recipient_name,
                         recipient_address, 1, subject, body, sender_name, sender_address, &error);
}

}   // namespace

void install_online_links()
{
    // A function-local static is initialised on the first call only, which keeps the library's
    // global start to one run.
    static const bool is_started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)is_started;
    // Static, because its address is handed out and has to stay valid after this function returns.
    static const ONLINE_UPLOAD_LINK upload_link = {has_engine, create_ftp_upload_engine, load_settings, add_file,
                                                   run_uploads, reset_engine};
    install_online_upload_link(&upload_link);
    static const MAIL_SENDER_LINK mail_link = {send_world_email};
    install_mail_sender_link(&mail_link);
}

bool run_online_frame()
{
    monitor_ftp_upload_engine();
    // The uploads get their turn first; the server mode alone decides whether the main loop goes
    // on.
    return server_mode_frame();
}
