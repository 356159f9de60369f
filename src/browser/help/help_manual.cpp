// help_manual.cpp - refreshing a help template from the online manual: the
// page name converted, a missing or stale template downloaded with its
// images, and a note on where the page came from.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "browser/help/help_pages.h"
#include "browser/help/help_system.h"
#include "online/http/http_progress.h"
#include "online/http/http_text.h"
#include "platform/platform_clock.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

// Seven days, 604800 seconds.
constexpr int64_t STALE_AFTER_SECONDS = 7 * 24 * 60 * 60;
// A manual page is a few kilobytes, its pictures small.
constexpr size_t MANUAL_BODY_LIMIT = 1024 * 1024, MANUAL_IMAGE_LIMIT = 4 * 1024 * 1024;
// A tag is examined only this far; one whose quoted path does not close within it yields no
// picture.
constexpr size_t IMAGE_TAG_LIMIT = 1023;
// A download can succeed and still carry this marker instead of a page, so the body is searched
// for it.
constexpr const char *NOT_IN_CMS = "[PAGENAMENOTFOUNDINCMS]";

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Compares exactly, so the text must already be lower case. Without a match neither string
// changes, and remembered keeps what an earlier call put there.
bool cut_ending(std::string *text, const char *ending, std::string *remembered)
{
    const std::string end = ending;
    if (text->size() < end.size() || text->compare(text->size() - end.size(), end.size(), end) != 0)
        return false;
    text->erase(text->size() - end.size());
    *remembered = end;
    return true;
}

// The page must come in lower case, since only the table's side is lowered here. The first match
// wins, and the pointer is good only while help.conversions is unchanged.
const PAGE_NAME_CONVERSION *find_conversion(const HELP_SYSTEM &help, const std::string &page)
{
    for (const PAGE_NAME_CONVERSION &entry : help.conversions)
        if (lower(entry.asked) == page)
            return &entry;
    return nullptr;
}

// Slashes, backslashes and drive colons fail the character test, and the two folder names are
// refused by hand, so an accepted name stays within the folder it is opened in. Used for template
// names as well as pictures.
bool is_plain_image_name(const std::string &name)
{
    return !name.empty() && name != "." && name != ".."
        && std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
           });
}

// The body of the address, or false; a body past the limit counts as none.
bool fetch(HTTP_PROGRESS &client, const std::string &url, size_t limit, std::string *body)
{
    // One client serves the page and then its pictures, so the previous reply is dropped first.
    client.download_buffer.clear();
    // Checked as it comes: a reply past the limit ends at the limit.
    client.max_download_bytes = limit;
    if (!client.load_file(nullptr, url.c_str(), nullptr))
        return false;
    // Reached only on success; a failed fetch leaves the caller's body as it was.
    body->assign(client.download_buffer.begin(), client.download_buffer.end());
    return true;
}

// The quoted paths of the body's image tags; a path with a scheme or "//"
// leaves the manual's own server and is passed over.
std::vector<std::string> image_paths(const std::string &body)
{
    std::vector<std::string> paths;
    for (size_t at = body.find("<img "); at != std::string::npos; at = body.find("<img ", at + 5)) {
        const size_t close = body.find('>', at);
        // A tag without a closing bracket runs to the end of the body, subject to the same length
        // limit.
        const std::string tag = body.substr(at, std::min(close == std::string::npos ? body.size() - at : close - at,
                                                         IMAGE_TAG_LIMIT));
        // The first quoted value in the tag is taken as the path, so src has to be the first
        // quoted attribute: <img src='pics/a.png'> gives pics/a.png.
        const size_t open = tag.find_first_of("'\"");
        if (open == std::string::npos)
            continue;
        const size_t end = tag.find_first_of("'\"", open + 1);
        if (end == std::string::npos)
            continue;
        std::string path = tag.substr(open + 1, end - open - 1);
        if (!path.empty() && path.find("//") == std::string::npos && path.find(':') == std::string::npos)
            paths.push_back(path);
    }
    return paths;
}

// Each failure skips just that picture. The pictures are stored flat under their last path part,
// so pics/a.png is written as a.png, and a later path with the same last part overwrites it.
void save_images(HTTP_PROGRESS &client, const std::string &server, const std::vector<std::string> &paths,
                 const FOLDER &images, std::string *log)
{
    for (const std::string &path : paths) {
        // A path that names no file is not asked for at all.
        const size_t slash = path.rfind('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (!is_plain_image_name(name)) {
            error_msgbox("Could not save downloaded help page image because of an invalid image file name.");
            continue;
        }
        std::string body;
        if (!fetch(client, server + path, MANUAL_IMAGE_LIMIT, &body)) {
            if (client.timed_out)
                error_msgbox("Could not download an image due to a connection timeout.");
            continue;
        }
        // Opened only once the body is complete, because "wb" empties an existing file; a failed
        // download keeps the old picture.
        FILE *file = images.open_file("wb", name.c_str());
        if (!file) {
            error_msgbox("Could not open target image file for downloaded help page.");
            continue;
        }
        std::fwrite(body.data(), 1, body.size(), file);
        std::fclose(file);
        *log += "Loaded image '" + name + "' from server\n";
    }
}

// Downloads the page into the templates folder; the note, "" when nothing
// was written.
std::string download(HELP_SYSTEM &help, const std::string &server, std::string *page, std::string *file_name,
                     const std::string &asked_page, const std::string &asked_file, std::string *log)
{
    HTTP_PROGRESS client;
    const auto request = [&](const std::string &name, std::string *body) {
        VOND_STRING encoded;
        url_encode(&encoded, name.c_str());
        return fetch(client, server + "fe.php?m=kvrn13&p=" + encoded.c_str(), MANUAL_BODY_LIMIT, body);
    };
    std::string body;
    if (!request(*page, &body)) {
        if (client.timed_out)
            error_msgbox("Could not download the page due to a connection timeout.");
        return "";
    }
    // The converted name is unknown to the server, so the name the game asked for gets a second
    // try. Page and file name are changed through the pointers, so the caller loads the file that
    // is really written.
    if (!body.empty() && body.find(NOT_IN_CMS) != std::string::npos && *page != asked_page) {
        *log += "Trying to load help page from server: " + asked_page + "\n";
        *page = asked_page;
        *file_name = asked_file;
        // The first reply, marker included, is still in body after a failed request; clearing it
        // sends both cases to the not-found branch below.
        if (!request(*page, &body))
            body.clear();
    }
    if (body.empty() || body.find(NOT_IN_CMS) != std::string::npos) {
        *log += "Page not found in CMS: " + *page + "\n";
        return "";
    }
    // The old template is truncated only here, after the new body has been accepted.
    FILE *file = help.templates_folder.open_file("wb", file_name->c_str());
    if (!file) {
        error_msgbox("Could not open target template file for downloaded help page.");
        return "";
    }
    std::fwrite(body.data(), 1, body.size(), file);
    std::fclose(file);
    *log += "Page updated from server: " + *file_name + "\n";
    CALENDAR_DATE now;
    now.set_to_now();
    std::string note = std::string("This help page retrieved dynamically from our online manual ")
        + format_date(now, 15, nullptr) + ".";
    // Picture failures do not affect the result: the template is already written, and the
    // non-empty note tells the caller so.
    save_images(client, server, image_paths(body), help.images_folder, log);
    return note;
}

}   // namespace

// Returns the note to show and rewrites template_name to the file to load, which conversion may
// have changed.
std::string refresh_help_template(HELP_SYSTEM &help, std::string *template_name)
{
    if (template_name->empty())
        return "";
    std::string log = "Requested from game: " + *template_name + "\n";
    std::string page = lower(*template_name), extension;
    // The order counts: "a.html.tpl" loses both endings and extension ends as ".html", while
    // "a.tpl.html" loses only ".html".
    cut_ending(&page, ".tpl", &extension);
    cut_ending(&page, ".html", &extension);
    log += "Page name: " + page + "\n";
    // Kept from before conversion, both for the second request and for a converted name that is
    // refused.
    const std::string asked_page = page, asked_file = *template_name;
    const PAGE_NAME_CONVERSION *conversion = find_conversion(help, page);
    // The prefix is dropped only when the full name has no conversion. If the short one has none
    // either, "help_x.tpl" is requested as "x" but still stored as "help_x.tpl".
    if (!conversion && page.rfind("help_", 0) == 0) {
        page.erase(0, 5);
        conversion = find_conversion(help, page);
    }
    std::string file_name = *template_name;
    if (conversion) {
        page = conversion->used;
        file_name = page + extension;
    }
    log += "After conversion: " + page + "\nFile name: " + file_name + "\n";
    // A converted name must stay a file of the templates folder.
    if (!is_plain_image_name(file_name)) {
        page = asked_page;
        file_name = asked_file;
    }

    const int32_t mode = help_online_mode();
    const std::string server = app_state.config.get_text("help_manual_server");
    int64_t written = 0;
    const bool exists = help.templates_folder.file_exists(file_name.c_str());
    // Only the stale check asks the template's time.
    const bool dated = exists && mode == 2
        && get_file_modification_time(file_name.c_str(), help.templates_folder, &written);
    // Mode 2 refreshes by age: at time 1000000 a template written at 395199 is stale, one at
    // 395200 is not. If its time cannot be read it counts as fresh. A missing template is wanted
    // whatever its age check says.
    bool wanted = !exists || (mode == 2 && dated && get_time_seconds() - STALE_AFTER_SECONDS > written);
    if (mode == 1)
        wanted = true;
    // Comes last so that it overrides both mode 1 and a missing template.
    if (mode == 0 || server.empty())
        wanted = false;   // no manual server set: the local templates only

    std::string note;
    if (wanted)
        note = download(help, server, &page, &file_name, asked_page, asked_file, &log);
    // An empty note covers both cases, nothing attempted and a failed download, and the local file
    // is described instead.
    if (note.empty()) {
        note = "This help page retrieved from your local machine.";
        CALENDAR_DATE date;
        if (exists && get_file_date(file_name.c_str(), &date, help.templates_folder))
            note += std::string(" Last updated from our online manual on ") + format_date(date, 15, nullptr);
    }
    if (app_state.config.is_on("enable_developer_tools")) {
        note += "\n" + log;
        // The search resumes at the replaced spot; it ends because "<br>" holds no newline.
        for (size_t at = note.find('\n'); at != std::string::npos; at = note.find('\n', at))
            note.replace(at, 1, "<br>");
    }
    *template_name = file_name;
    return note;
}
