// league_folders.cpp - setting up the folder tree of a league: the league
// folder with its sub-folders, the report root "$HTML" and its tree, the
// default pictures, the report files and the league's settings file.
#include "model/world/league_folders.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "app/server_job_record.h"
#include "model/links/reports.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "platform/config_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

// Builds a league's folder tree and publishes parts of it to the whole program.
// set_up_league_folders makes the folders, registers the html folder as the "$HTML" root and then
// stores its database in published_database, which the logo getters and the news folder callback
// read. That pointer owns nothing, so forget_league_folders has to run before the published
// database is destroyed. A folder that cannot be made is left as a null member, and only the
// league folder and the html folders decide the result.
constexpr const char *HTML_ROOT = "$HTML";
constexpr const char *BALLCAP_FILES[] = {"default_ballcap_texture.png", "readme.txt"};
constexpr const char *DEFAULT_PICTURES[] = {"default_player_photo.png", "default_profile_picture.png"};

// The database whose folders were set up last: the news text files and the
// logo folders of the program are its.
const DATABASE *published_database = nullptr;

// A folder at root/path, each step made when missing; null when a step
// cannot be reached.
std::unique_ptr<FOLDER> make_league_folder(const char *root, const char *path)
{
    auto folder = std::make_unique<FOLDER>();
    // The root is set on its own first, so a root that cannot be reached gives null before the
    // path is tried.
    if (!folder->set(root, FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
        return nullptr;
    if (path && !folder->set_path((std::string(root) + "/" + path).c_str(), true))
        return nullptr;
    return folder;
}

// Walks the path step by step from a copy of base, so base keeps its own place: "news/txt/teams"
// enters news, then txt, then teams. A failing step gives null, and the folders made before it are
// not removed.
std::unique_ptr<FOLDER> make_subfolder(const FOLDER &base, const char *path)
{
    auto folder = std::make_unique<FOLDER>(base);
    std::string rest = path;
    size_t start = 0;
    while (start <= rest.size()) {
        const size_t end = rest.find('/', start);
        const std::string step = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!folder->enter_subfolder(step.c_str(), true))
            return nullptr;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return folder;
}

// The server job's html path, an absolute folder of the system (a relative
// one is taken from the working folder), made when missing.
std::unique_ptr<FOLDER> make_server_html_folder(const std::string &path)
{
    if (path.empty())
        return nullptr;
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    if (error)
        return nullptr;
    // Resolves "." and ".." in the text of the path, so that "/srv/a/../b" is walked as srv and b
    // and no folder a is made on the way.
    full = full.lexically_normal();
    auto folder = std::make_unique<FOLDER>();
    if (!folder->set_from_existing_path("/"))
        return nullptr;
    for (const std::filesystem::path &step : full.relative_path()) {
        // A path that ends in a slash has an empty last element, which names no folder.
        if (step.empty())
            continue;
        if (!folder->enter_subfolder(step.c_str(), true))
            return nullptr;
    }
    return folder;
}

// The callback that set_up_league_folders installs. It reads published_database at each call, so
// it follows the league set up last, and it leaves folder untouched when it answers false.
bool get_published_txt_file_folder(TXT_FILE_FOLDER which, FOLDER *folder)
{
    if (!published_database || !folder)
        return false;
    const std::unique_ptr<FOLDER> *member = nullptr;
    switch (which) {
    case TXT_FILE_FOLDER::LEAGUES: member = &published_database->league_news_folder; break;
    case TXT_FILE_FOLDER::TEAMS: member = &published_database->team_news_folder; break;
    case TXT_FILE_FOLDER::PLAYERS: member = &published_database->player_news_folder; break;
    }
    // member is still null for a value outside the three cases; *member is null when that news
    // folder could not be made.
    if (!member || !*member)
        return false;
    folder->assign(**member);
    return true;
}

// Copies a shipped file into target when it is missing there or overwrite
// says so; a file the installed data lacks is passed over.
void copy_installed_file(const char *source_folder, const char *name, const FOLDER *target, bool overwrite)
{
    FOLDER source;
    // A null target is accepted, so callers can pass a folder that could not be made without
    // testing it first.
    if (!target || !find_installed_data_file(source_folder, name, &source))
        return;
    if (!overwrite && target->file_exists(name))
        return;
    // A failed copy is only reported; the set-up goes on and its result does not change.
    if (!source.copy_file(name, *target))
        silent_error_msg("A default file could not be copied into the league folder.", name);
}

void open_settings_file(DATABASE *database)
{
    // Dropped before anything can fail, so an early return leaves settings_file null and not tied
    // to an earlier folder.
    database->settings_file.reset();
    if (!database->settings_folder) {
        error_msgbox("KVRN could not open or create the database settings folder.");
        return;
    }
    const FOLDER &folder = *database->settings_folder;
    // A missing file is created by opening it for writing and closing it at once; an existing one
    // skips this and keeps its contents.
    if (!folder.file_exists(LEAGUE_SETTINGS_FILE_NAME)) {
        std::unique_ptr<TEXT_FILE> created = open_text_file(folder, LEAGUE_SETTINGS_FILE_NAME, TEXT_FILE_WRITE);
        close_text_file(created);
    }
    database->settings_file = std::make_unique<CONFIG_FILE>(folder, LEAGUE_SETTINGS_FILE_NAME);
}

} // namespace

// The null test must come first because strpbrk and strcmp need a real string. The dot names are
// compared whole, so "..old" passes while ".." fails.
bool is_plain_league_folder_name(const char *name)
{
    return name && name[0] && !std::strpbrk(name, "/\\") && std::strcmp(name, ".") != 0
        && std::strcmp(name, "..") != 0;
}

void forget_league_folders(const DATABASE *database)
{
    // A database that is not the published one changes nothing here, so an older league can go
    // away while the current one stays published.
    if (!database || database != published_database)
        return;
    published_database = nullptr;
    install_txt_file_folder_provider(TXT_FILE_FOLDER_PROVIDER{});
}

// Null while no league is published or when its logo folder could not be made. The folder belongs
// to the database, so the pointer must not be kept past the next set-up or the database's end.
const FOLDER *get_team_logo_folder()
{
    return published_database ? published_database->team_logos_folder.get() : nullptr;
}

const FOLDER *get_league_logo_folder()
{
    return published_database ? published_database->league_logos_folder.get() : nullptr;
}

bool DATABASE::open_league_folder(FOLDER *folder) const
{
    if (!folder || !is_plain_league_folder_name(folder_name.c_str()))
        return false;
    // The lookup works on a local folder, so the caller's folder changes only on success. Unlike
    // the set-up, it passes false to enter_subfolder and does not ask for a missing folder to be
    // made.
    FOLDER saved_games;
    if (!saved_games.set("$SAVEDGAMES", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS)
        || !saved_games.enter_subfolder(folder_name.c_str(), false))
        return false;
    folder->assign(saved_games);
    return true;
}

bool DATABASE::set_up_league_folders()
{
    if (!is_plain_league_folder_name(folder_name.c_str())) {
        silent_error_msg("The league folder name is not a plain folder name.", folder_name.c_str());
        return false;
    }
    // Withdrawn before the members below are replaced, so nobody is handed folders of a half-built
    // tree. If the league folder then fails, this database stays unpublished.
    forget_league_folders(this);

    // 1. The league folder itself.
    league_folder = make_league_folder("$SAVEDGAMES", folder_name.c_str());
    if (!league_folder)
        return false;
    const FOLDER &league = *league_folder;

    // 2. Its working folders; one that cannot be made stays null.
    import_export_folder = make_subfolder(league, "import_export");
    temp_folder = make_subfolder(league, "temp");
    if (temp_folder)
        delete_files_in_folder(MATCH_ENDS_WITH, *temp_folder, nullptr);
    ballcaps_folder = make_subfolder(league, "ballcaps");
    // Overwriting is off here whatever overwrite_default_files says, so a ballcap file already in
    // the league folder is kept.
    for (const char *name : BALLCAP_FILES)
        copy_installed_file("ballcaps", name, ballcaps_folder.get(), false);
    jerseys_folder = make_subfolder(league, "jerseys");
    settings_folder = make_subfolder(league, "settings");

    // 3. The report root.
    bool ok = true;
    // For a server job the html tree stands at the job's own path, which may lie outside the
    // league folder.
    html_folder = app_state.server_job_record
                      ? make_server_html_folder(app_state.server_job_record->html_ruv_path)
                      : make_subfolder(league, "news/html");
    // The root must be registered before html_subfolder is first used, because that resolves its
    // paths through "$HTML".
    if (html_folder)
        set_custom_folder_root(HTML_ROOT, *html_folder);
    else
        ok = false;
    // Without its own html folder "$HTML" still names another league's (or
    // the default) one, so nothing is made there.
    const bool has_html = html_folder != nullptr;
    auto html_subfolder = [&ok, has_html](const char *path) -> std::unique_ptr<FOLDER> {
        if (!has_html)
            return nullptr;
        // One failure clears ok but does not stop the set-up, so the remaining folders are still
        // tried.
        std::unique_ptr<FOLDER> folder = make_league_folder(HTML_ROOT, path);
        if (!folder)
            ok = false;
        return folder;
    };

    // 4. Pages, logs and news.
    real_time_sim_folder = html_subfolder("real_time_sim");
    html_players_folder = html_subfolder("players");
    html_teams_folder = html_subfolder("teams");
    html_coaches_folder = html_subfolder("coaches");
    html_leagues_folder = html_subfolder("leagues");
    box_scores_folder = html_subfolder("box_scores");
    replays_folder = make_subfolder(league, "replays");
    game_logs_folder = html_subfolder("game_logs");
    reports_folder = html_subfolder("reports");
    html_temp_folder = html_subfolder("temp");
    history_folder = html_subfolder("history");
    // The news texts hang on the league folder and not on "$HTML", so they stay with the league
    // even when a server job moves the pages elsewhere. A failure here leaves a null member and
    // does not clear ok.
    league_news_folder = make_subfolder(league, "news/txt/leagues");
    team_news_folder = make_subfolder(league, "news/txt/teams");
    player_news_folder = make_subfolder(league, "news/txt/players");
    messages_folder = make_subfolder(league, MESSAGE_TEXTS_FOLDER_NAME);

    // 5. Pictures.
    images_folder = html_subfolder("images");
    team_logos_folder = html_subfolder("images/team_logos");
    league_logos_folder = html_subfolder("images/league_logos");
    person_pictures_folder = html_subfolder("images/person_pictures");
    hof_images_folder = html_subfolder("images/hof");
    bb_cards_folder = html_subfolder("images/bb_cards");
    profile_pictures_folder = html_subfolder("images/profile_pictures");
    kml_folder = html_subfolder("kml");
    scripts_folder = html_subfolder("scripts");
    photos_folder = make_league_folder("$MYCUSTDATA", "photos");
    // Published only now, when the logo and news folders that the getters and the callback read
    // have been assigned.
    published_database = this;
    install_txt_file_folder_provider(TXT_FILE_FOLDER_PROVIDER{get_published_txt_file_folder});

    // 6. and 7. Report files and default pictures.
    const bool overwrite = overwrite_default_files != 0;
    if (images_folder)
        report_files_link.copy_report_images(overwrite, *images_folder, "templates/images");
    if (scripts_folder)
        report_files_link.copy_report_scripts(overwrite, *scripts_folder, "templates/scripts");
    for (const char *name : DEFAULT_PICTURES) {
        copy_installed_file("pictures", name, images_folder.get(), overwrite);
        copy_installed_file("pictures", name, person_pictures_folder.get(), overwrite);
    }

    // 8. and 9.
    make_league_folder("$MYCUSTDATA", "logo_templates");
    // Needs settings_folder from step 2. Without it the user gets a message and settings_file
    // stays null, but the returned result is not affected.
    open_settings_file(this);
    return ok;
}
