// addon_install.cpp - the target placeholders, the download with its
// cancel question, and the install.
#include "online/addons/addon_install.h"

#include <strings.h>

#include <string>

#include "model/world/database.h"
#include "online/addons/addon_catalogue.h"
#include "online/http/http_progress.h"
#include "online/league_files/league_file_engine.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/progress_dialog_cancel.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"
#include "utilities/tar_file.h"

namespace {

// Takes an add-on from its server to its target folder in two separate steps that meet in the
// downloads folder. The download stores the archive under its local name and reports through one
// progress memory shared by the whole process, so one download runs at a time. The install needs
// that stored file, resolves the target placeholders to a folder that already exists, unzips a
// gzip archive to a temporary tar and unpacks it there. The add-on's flags carry the outcome, and
// the catalogue records an install only after the unpack has succeeded.
constexpr const char *ADDON_INSTALL_LOG_TAG = "ADDONS_DIALOG::install_file";
constexpr const char *ADDON_DOWNLOAD_LOG_TAG = "ADDONS";

// Case is ignored, and a null text matches nothing, so a missing placeholder can be passed
// straight in.
bool is_one_of(const char *text, std::initializer_list<const char *> choices)
{
    for (const char *choice : choices)
        if (text && strcasecmp(text, choice) == 0)
            return true;
    return false;
}

// Looks at target2 alone, whatever the target is; the install uses the answer to set
// delete_resized_copies.
bool is_logo_target2(const char *target2)
{
    return is_one_of(target2, {"$leaguelogo", "$leaguelogos", "$teamlogo", "$teamlogos"});
}

// Takes off one slash, not a run: "/a.tar" gives "a.tar" and "//a.tar" gives "/a.tar". Null gives
// an empty text.
std::string without_leading_slash(const char *text)
{
    std::string value = text ? text : "";
    if (!value.empty() && value[0] == '/')
        value.erase(0, 1);
    return value;
}

// The league folder below "$SAVEDGAMES", when it is there.
bool enter_league_folder(const DATABASE *league, FOLDER *folder, const char *failure)
{
    if (!folder->set_path("$SAVEDGAMES", false)) {
        error_msgbox("ADDONS_DIALOG::install_file - could not open saved games folder");
        return false;
    }
    // No league, a league without a folder name and a folder that is not there end in the same
    // message, which the caller words for its own target. The folder may already point at the
    // saved games by then, so it is of use only after true.
    if (!league || league->folder_name.is_empty() || !folder->enter_subfolder(league->folder_name.c_str(), false)) {
        error_msgbox(failure);
        return false;
    }
    return true;
}

// What the dialog showed last, with -1 for nothing yet. Comparing against it keeps repeated
// callbacks from redrawing an unchanged dialog.
struct DOWNLOAD_MEMORY {
    int64_t size = -1;
    int32_t percent = -1;
    // Kept here rather than in a local, so the text handed to the dialog outlives the callback
    // that built it.
    std::string message;
};

// One instance for all calls, which is why a transfer must begin and end with the (-1, -1) reset:
// otherwise the next download would compare against the sizes of the previous one.
DOWNLOAD_MEMORY &download_memory()
{
    static DOWNLOAD_MEMORY memory;
    return memory;
}

}   // namespace

// The placeholders tested here must match those in get_addon_target_folder, or the shown text and
// the real folder drift apart. An empty or null target counts as "$custdata" in both.
const char *addon_target_text(const char *target, const char *target2)
{
    if (is_one_of(target, {"$userdata"}))
        return "User data folder";
    if (!target || !target[0] || is_one_of(target, {"$custdata"}))
        return "Customizable data folder";
    if (is_one_of(target, {"$basedata"}))
        return "Program data folder";
    if (is_one_of(target, {"$leaguedata"}))
        return "League database folder";
    if (is_one_of(target, {"$leagueimage", "$leagueimages"})) {
        if (is_one_of(target2, {"$leaguelogo", "$leaguelogos"}))
            return "League logos folder";
        if (is_one_of(target2, {"$teamlogo", "$teamlogos"}))
            return "Team logos folder";
        return "League images folder";
    }
    return "(Unknown target setting)";
}

// The description is a fragment for the install's success text, "into the league logos folder".
// For the league targets it is empty again whenever false is returned.
bool get_addon_target_folder(const char *target, const DATABASE *league, FOLDER *folder, std::string *description,
                             const char *target2)
{
    description->clear();
    if (!target || !target[0] || is_one_of(target, {"$custdata"})) {
        *description = "customizable data";
        return folder->set_path("$MYCUSTDATA", false);
    }
    if (is_one_of(target, {"$basedata"})) {
        if (!folder->set_path("$MYAPP", false) || !folder->enter_subfolder("data", false)) {
            error_msgbox("ADDONS_DIALOG::install_file - could not open $basedata folder");
            return false;
        }
        *description = "program data";
        return true;
    }
    if (is_one_of(target, {"$userdata"})) {
        *description = "user data";
        return folder->set_path("$MYUSERDATA", false);
    }
    if (is_one_of(target, {"$leaguedata"})) {
        if (!enter_league_folder(league, folder, "ADDONS_DIALOG::install_file - could not open league folder"))
            return false;
        *description = "league database";
        return true;
    }
    if (is_one_of(target, {"$leagueimage", "$leagueimages"})) {
        static constexpr const char *IMAGES_FAILURE = "ADDONS_DIALOG::install_file - could not open league images folder";
        if (!enter_league_folder(league, folder, IMAGES_FAILURE))
            return false;
        // Stays null for a target2 that is missing or not a logo placeholder; the loop below skips
        // it then and ends in "images".
        const char *last = nullptr;
        *description = "league images";
        if (is_one_of(target2, {"$leaguelogo", "$leaguelogos"})) {
            last = "league_logos";
            *description = "league logos";
        } else if (is_one_of(target2, {"$teamlogo", "$teamlogos"})) {
            last = "team_logos";
            *description = "team logos";
        }
        // Goes down one level at a time from the league folder: "$teamlogo" ends in
        // news/html/images/team_logos, a plain image target in news/html/images. A level that is
        // not there stops the install.
        for (const char *part : {"news", "html", "images", last}) {
            if (part && !folder->enter_subfolder(part, false)) {
                error_msgbox(IMAGES_FAILURE);
                // The description was set before the descent, so it has to be taken back here.
                description->clear();
                return false;
            }
        }
        return true;
    }
    error_msgbox("ADDONS_DIALOG::install_file - the file has an unknown target setting");
    return false;
}

std::string addon_download_address(const ADDON_FILE &file)
{
    std::string address = addon_server_address(file.host.c_str(), file.path.c_str());
    if (address.back() != '/')
        address += "/";
    return address + without_leading_slash(file.name.c_str());
}

std::string addon_browser_address(const ADDON_FILE &file)
{
    std::string joined = std::string(file.host.c_str()) + "/" + file.path.c_str() + "/" + file.name.c_str();
    std::string address;
    for (char c : joined) {
        if (c == '\\')
            c = '/';
        // A scheme's "//" stays; other runs of "/" become one.
        const bool is_scheme_slash = c == '/' && address.size() >= 1 && address.back() == '/' && address.size() >= 2
                                     && address[address.size() - 2] == ':';
        if (c == '/' && !address.empty() && address.back() == '/' && !is_scheme_slash)
            continue;
        address += c;
    }
    return address;
}

// Runs inside the transfer, so the question box below holds the download up until it is answered.
bool addon_download_progress(int64_t size, int32_t percent)
{
    DOWNLOAD_MEMORY &memory = download_memory();
    if (size == -1 && percent == -1) {
        memory = DOWNLOAD_MEMORY();
        return false;
    }
    // A size of -1 beside a real percentage means the total is unknown; the last message then
    // stays.
    if (size != memory.size && size != -1) {
        memory.size = size;
        memory.message = std::string("Downloading ") + get_byte_size_text(size).c_str();
        update_progress_bar_dialog(memory.message.c_str());
    }
    // The percentage is remembered only while the dialog is open, so one that arrives earlier is
    // still shown later.
    if (percent != memory.percent && is_progress_bar_dialog_open()) {
        memory.percent = percent;
        set_progress_bar_dialog_position(percent);
    }
    if (!progress_bar_dialog_cancelled())
        return false;
    const bool is_stopped =
        msgbox("Question", "Are you sure you want to cancel the download?", MSGBOX_YES_NO) == MSGBOX_ANSWER_YES;
    // The answer was no: the transfer goes on, and the dialog is redrawn after the question box.
    if (!is_stopped)
        refresh_progress_bar_dialog_now();
    return is_stopped;
}

void download_addon_file(ADDON_CATALOGUE *catalogue, ADDON_FILE *file)
{
    if (!file) {
        error_msgbox("ADDONS_DIALOG::download_file - invalid file parameter");
        return;
    }
    if (file->host.is_empty()) {
        error_msgbox("ADDONS_DIALOG::download_file - invalid file host parameter");
        return;
    }
    const std::string local_name = addon_local_name(*file);
    if (local_name.empty()) {
        error_msgbox("ADDONS_DIALOG::download_file - invalid file name parameter");
        return;
    }
    const FOLDER &downloads = catalogue->downloads;
    // An old archive is removed first, so that whatever lies under this name afterwards came from
    // this download. If it cannot be deleted, nothing is fetched and the add-on's flags stay as
    // they were.
    if (downloads.file_exists(local_name.c_str()) && !downloads.delete_file(local_name.c_str())) {
        error_msgbox("ADDONS_DIALOG::download_file - could not delete existing local file");
        return;
    }
    addon_download_progress(-1, -1);
    open_progress_bar_dialog(("Downloading " + local_name).c_str(), "Connecting to server...", 100, 1);
    const std::string address = addon_download_address(*file);
    bool is_loaded = false;
    {
        HTTP_PROGRESS client;
        client.callback_interval_ms = 250;
        // An unknown total arrives as the unsigned form of -1. Widened directly it would be
        // 4294967295 and be shown as a size of about 4 GB, so it is turned back into -1 first.
        client.callback = [](uint32_t total, int32_t percentage) {
            return addon_download_progress(total == uint32_t(-1) ? -1 : int64_t(total), percentage);
        };
        is_loaded = client.load_file(local_name.c_str(), address.c_str(), &downloads);
    }
    addon_download_progress(-1, -1);
    close_progress_bar_dialog();
    if (is_loaded) {
        file->downloaded = true;
        msgbox("Success", "Downloaded file successfully.", MSGBOX_OK);
        return;
    }
    // A broken or cancelled transfer can leave part of the archive behind, and the install checks
    // only that the file exists.
    downloads.delete_file(local_name.c_str());
    file->downloaded = false;
    file->installed = false;
    error_msgbox("ADDONS_DIALOG::download_file - could not download file");
    add_to_log_file(ADDON_DOWNLOAD_LOG_TAG, ("ADDONS_DIALOG::download_file - could not download file " + address).c_str());
}

// Needs the archive from an earlier download; it does not fetch one itself. The steps run from
// cheap checks to writing, so a missing archive or an unusable target ends the install before
// anything is unzipped.
bool install_addon_file(ADDON_CATALOGUE *catalogue, ADDON_FILE *file)
{
    if (!file || file->name.is_empty())
        return false;
    const FOLDER &downloads = catalogue->downloads;
    const std::string local_name = addon_local_name(*file);
    if (local_name.empty() || !downloads.file_exists(local_name.c_str())) {
        error_msgbox("ADDONS_DIALOG::install_file - could not find source file");
        return false;
    }
    // For a gzip add-on this is the temporary file: "logos.tar.gz" and "logos.tgz" both unzip to
    // "logos.tar". For a plain "logos.tar" the same expression names the downloaded archive
    // itself.
    const std::string tar_name = std::string(file->archive_base.c_str()) + ".tar";
    FOLDER target;
    std::string description;
    if (!get_addon_target_folder(file->target.c_str(), catalogue->league, &target, &description,
                                 file->target2.c_str()))
        return false;
    // The stream is bounded as a league archive's is: one that unpacks to
    // far more than its size is refused, not written out.
    if (file->gzip) {
        if (!gunzip_downloaded_league_file(downloads, local_name.c_str(), tar_name.c_str())) {
            error_msgbox("ADDONS_DIALOG::install_file - could not unzip the source file");
            return false;
        }
    }
    TAR_FILE archive;
    // Outside data: no entry named from the root, none outside the target.
    archive.refuse_absolute_names = true;
    archive.delete_resized_copies = is_logo_target2(file->target2.c_str());
    open_progress_bar_dialog("Installing files", "Please wait...");
    bool is_installed = false;
    if (archive.open_archive(tar_name.c_str(), downloads)) {
        if (archive.unpack_archive(target)) {
            const std::string text = "Successfully installed " + std::to_string(archive.unpacked_count())
                                     + " file(s) from " + file->name.c_str() + " into the " + description + " folder.";
            add_to_log_file(ADDON_INSTALL_LOG_TAG, text.c_str());
            // Reached only after the whole unpack succeeded; files from a failed one may be on
            // disk, but the add-on is not marked.
            catalogue->mark_installed(file);
            msgbox("Success", text.c_str(), MSGBOX_OK);
            is_installed = true;
        } else {
            error_msgbox("ADDONS_DIALOG::install_file - could not install files from archive:",
                         archive.error_text.c_str());
        }
        archive.close();
    }
    close_progress_bar_dialog();
    // Removes only the unzipped copy and keeps the download for another install. The comparison
    // ignores case because on a file system that does the same both names would be one file.
    if (file->gzip && strcasecmp(tar_name.c_str(), local_name.c_str()) != 0)
        downloads.delete_file(tar_name.c_str());
    return is_installed;
}
