// league_submission.cpp - the checks and requests of a league's submission.
#include "online/settings/league_submission.h"

#include <strings.h>

#include "model/world/world.h"
#include "online/server/online_league_interface.h"

namespace {

struct REQUIRED_FIELD {
    const VOND_STRING *value;
    const char *problem;
};

}  // namespace

std::string find_league_submission_problem(const WORLD &world, const ONLINE_LEAGUE_INTERFACE *service)
{
    if (!service || !service->is_logged_in())
        return "You need to log in at the KVRN online league server!";
    const FTP_SETTINGS &upload = world.league_file_upload, &download = world.league_file_download,
                       &reports = world.report_upload;
    const REQUIRED_FIELD fields[] = {
        {&upload.host, "League file UPLOAD options above: missing HOST"},
        {&upload.user_name, "League file UPLOAD options above: missing USERNAME"},
        {&upload.password, "League file UPLOAD options above: missing PASSWORD"},
        {&upload.remote_path, "League file UPLOAD options above: missing TARGET PATH"},
        {&upload.league_file_name, "League file UPLOAD options above: missing LEAGUE FILE NAME"},
        {&download.league_file_name, "League file DOWNLOAD options above: missing LEAGUE FILE NAME"},
        {&download.url, "League file DOWNLOAD options above: missing LEAGUE FILE URL"},
        {&reports.host, "Reports upload options above: missing HOST"},
        {&reports.user_name, "Reports upload options above: missing USERNAME"},
        {&reports.password, "Reports upload options above: missing PASSWORD"},
        {&reports.remote_path, "Reports upload options above: missing TARGET PATH"},
        {&reports.url, "Reports upload options above: missing REPORTS URL"},
        {&world.online_league_name, "League name in Game Setup/Online Options missing"},
        {&world.online_league_website_url, "League website URL in Game Setup/Online Options missing"},
        {&world.online_league_logo_url, "League logo URL in Game Setup/Online Options missing"},
    };
    for (const REQUIRED_FIELD &field : fields)
        if (field.value->is_empty())
            return field.problem;
    return "";
}

bool is_submission_confirmed(const char *typed)
{
    return typed && strcasecmp(typed, "submit") == 0;
}

std::string submit_league_to_service(ONLINE_LEAGUE_INTERFACE *service)
{
    if (!service)
        return "Failure! Error " + std::to_string(ONLINE_NOT_LOGGED_IN) + ": not connected to the server";
    // Data and logo go only to a registered league; a failure of either is
    // reported, not hidden behind the registration's success.
    if (service->register_world() && service->send_world_data() && service->upload_league_logo())
        return "League submitted!";
    if (service->reply_code == 0)   // failed here, before any reply said why
        return "Failure! Error " + std::to_string(ONLINE_UNKNOWN_ERROR) + ": the league's data could not be sent";
    return "Failure! Error " + std::to_string(service->reply_code) + ": " + service->reply_text.c_str();
}
