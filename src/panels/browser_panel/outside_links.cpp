// outside_links.cpp - web addresses and local files opened from report
// pages.
#include "panels/browser_panel/outside_links.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "panels/browser_panel/report_link_map.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

namespace fs = std::filesystem;

namespace {


bool has_document_type(const fs::path &path)
{
    // Only the last extension counts, dot included: "Report.HTML" becomes ".html" and passes,
    // while "page.html.exe" yields ".exe" and fails.
    std::string type = path.extension().string();
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char *allowed : {".html", ".htm", ".txt", ".pdf", ".csv", ".png", ".jpg"})
        if (type == allowed)
            return true;
    return false;
}

// The resolved folders a file may lie in.
std::vector<fs::path> allowed_roots()
{
    // Built anew on each call, so the list follows the folders of the database loaded at that
    // moment.
    std::vector<fs::path> roots;
    for (const REPORT_LINK_FOLDER kind :
         {REPORT_LINK_FOLDER::ROOT, REPORT_LINK_FOLDER::PLAYERS, REPORT_LINK_FOLDER::TEAMS,
          REPORT_LINK_FOLDER::COACHES, REPORT_LINK_FOLDER::LEAGUES,
          REPORT_LINK_FOLDER::BOX_SCORES, REPORT_LINK_FOLDER::GAME_LOGS,
          REPORT_LINK_FOLDER::HISTORY, REPORT_LINK_FOLDER::HELP}) {
        const FOLDER *folder = report_link_folder(kind);
        if (!folder)
            continue;
        std::error_code error;
        // canonical needs an existing path; with the error argument a folder not yet on disk is
        // skipped instead of throwing, and the remaining roots still count.
        const fs::path root = fs::canonical(folder->native_path(), error);
        if (!error)
            roots.push_back(root);
    }
    return roots;
}

// Compares whole path components, not characters, so "/data/html2/a.html" is not inside
// "/data/html". Both paths must already be canonical, since ".." or a symbolic link would defeat
// the comparison. A file equal to the root gives false: at least one component must follow it.
bool lies_inside(const fs::path &file, const fs::path &root)
{
    auto r = root.begin(), f = file.begin();
    for (; r != root.end(); ++r, ++f)
        if (f == file.end() || *r != *f)
            return false;
    return f != file.end();
}

}   // namespace

bool is_openable_local_file(const std::string &path)
{
    if (path.empty())
        return false;
    std::error_code error;
    const fs::path resolved = fs::canonical(fs::path(path), error);
    // Type and location are judged on the resolved path, so a symbolic link named ".html" is
    // measured by its target.
    if (error || !fs::is_regular_file(resolved, error) || !has_document_type(resolved))
        return false;
    for (const fs::path &root : allowed_roots())
        if (lies_inside(resolved, root))
            return true;
    return false;
}

bool open_local_report_file(const std::string &path)
{
    if (!is_openable_local_file(path)) {
        error_msgbox(LOCAL_FILE_REFUSED, path.c_str());
        return false;
    }
    return shell_open(nullptr, path.c_str());
}

bool open_outside_web_address(const std::string &address)
{
    const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
    const bool clean = std::none_of(address.begin(), address.end(), [](char ch) {
        // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and
        // would count as control characters.
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7f;
    });
    if (!web || !clean) {
        silent_error_msg("This address was not opened in the web browser.", address.c_str());
        return false;
    }
    open_url_in_web_browser(address.c_str());
    // True means the address was handed over, not that a browser window opened.
    return true;
}

std::string file_address_of(const std::string &absolute_path)
{
    return "file://" + percent_encode(absolute_path, true);
}
