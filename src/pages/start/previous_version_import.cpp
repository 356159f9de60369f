// previous_version_import.cpp - the previous version's league made a saved
// game of this one, and the data-folder write check.
#include "pages/start/previous_version_import.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/paths_files.h"
#include "app/usage_events.h"
#include "dialogs/game/quickstart_files.h"
#include "dialogs/game/save_quickstart_dialog.h"
#include "export/maintenance/league_files.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_folders.h"
#include "model/world/park.h"
#include "model/world/save_manifest.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/file_utilities.h"
#include "utilities/folder_copy.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

// Brings a league folder of the previous version into the saved games and, separately, tests
// whether the custom data folder can be written to. The import names and copies the folder,
// deletes leftovers from the copy, loads it as the current league and then updates and saves it,
// so the update helpers work on the loaded database while the source is merely read. Each early
// return tells the caller how far the import got. The write check shares no state with the import;
// it walks the folder names below, whose count of 19 is repeated in its progress dialog.
const char *const DATA_FOLDER_NAMES[19] = {
    "addons", "ballcaps", "ballparks", "database",  "facegen",          "help",      "jerseys",
    "logos",  "logo_templates", "photos", "pictures", "quickstart_games", "saved_games", "schedules",
    "sounds", "stats",    "templates", "text",      "world_templates",
};

namespace {

// Shown when the copy reports errors; the import carries on afterwards, which is why the text says
// it will continue.
constexpr const char *COPY_ERRORS_TEXT =
    "Errors occurred while copying the files. Please check the file /debug/kvrn_trace.txt in your KVRN data "
    "folder to find out which files caused the problem and copy them manually. Look for the lines starting with "
    "'copy_tree'. Hopefully it's only a picture file, so KVRN will try to continue the import now.";
constexpr const char *WRITE_QUESTION_TEXT =
    "It looks like you're not allowed to edit or create files in your data folder. You need write permissions if "
    "you want to customize the game. Should KVRN copy the data files into your user data folder now?";
// Written into help/temp of the custom data folder and left there, so later checks find it and
// stop without writing again.
constexpr const char *CHECK_FILE_NAME = "check.txt";

// The previous version kept scaled copies of every news picture beside it.
void delete_cached_news_pictures(const FOLDER &league_folder)
{
    // Works on a copy because enter_subfolder moves the object it is called on; the caller's
    // folder has to stay at the league's root.
    FOLDER images = league_folder;
    if (!images.enter_subfolder("news", false) || !images.enter_subfolder("html", false)
        || !images.enter_subfolder("images", false))
        return;
    // Nine sizes times two extensions give 18 passes, with endings from "_110.png" to "_16.jpg". A
    // file "story_90.png" is deleted, while "story.png" stays.
    for (const char *size : {"110", "90", "64", "60", "50", "40", "25", "20", "16"})
        for (const char *extension : {"png", "jpg"}) {
            const std::string ending = std::string("_") + size + "." + extension;
            delete_files_in_folder(MATCH_ENDS_WITH_IGNORE_CASE, images, ending.c_str());
        }
}

void copy_when_missing(const FOLDER &from, const FOLDER &to, const char *name)
{
    // An empty name, one that is not plain, a file the target already has and a file the source
    // lacks are all passed over, so nothing in the target is overwritten.
    if (name && name[0] && is_plain_folder_name(name) && !to.file_exists(name) && from.file_exists(name))
        from.copy_file(name, to);
}

// The ballpark files the previous version's data folder (two levels above
// the old league folder) holds for the league's parks, each copied only
// where this version's folder lacks it.
void copy_old_ballparks(const DATABASE &database, const FOLDER &source)
{
    FOLDER old_parks = source;
    FOLDER new_parks;
    // From a source such as data/saved_games/old.lg the two parent steps lead to data, and from
    // there into ballparks. If either folder cannot be opened the function returns quietly and the
    // import goes on without these files.
    if (!old_parks.go_to_parent() || !old_parks.go_to_parent() || !old_parks.enter_subfolder("ballparks", false)
        || !new_parks.set_path("$MYCUSTDATA/ballparks", false))
        return;
    for (int32_t i = 0; i < database.parks.count(); ++i) {
        const PARK *park = database.parks.get(i);
        if (!park)
            continue;
        copy_when_missing(old_parks, new_parks, park->picture.c_str());
        copy_when_missing(old_parks, new_parks, park->picture_night.c_str());
        std::string lower = park->name.c_str();
        // tolower needs a value in the unsigned char range; a plain char above 127 may be
        // negative, hence the inner cast.
        for (char &c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Five extra bytes hold the four characters of ".prk" and the terminator: a name of 9
        // characters gets 14 bytes. The name is cleaned in place before the ending is appended, so
        // the cleaning must not make it longer.
        std::unique_ptr<char[]> file(new char[lower.size() + 5]);
        std::memcpy(file.get(), lower.c_str(), lower.size() + 1);
        make_valid_file_name(file.get(), false);
        std::strcat(file.get(), ".prk");
        copy_when_missing(old_parks, new_parks, file.get());
    }
}

// The loaded league brought up to this version; its pictures and logos
// made again from what the copy holds.
void update_imported_league(DATABASE &database, const FOLDER &source)
{
    WORLD &world = *database.world;
    int32_t active = 0, deleted = 0;
    // Counts for the trace line below; nothing else uses them.
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (const TEAM *team = database.teams.get(i))
            ++(team->deleted ? deleted : active);
    if (app_state.config.is_on("trace_mode"))
        add_to_log_file("import_prev", ("Number of teams is " + std::to_string(active) + " plus "
                                        + std::to_string(deleted) + " deleted teams.").c_str());
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (LEAGUE *league = world.leagues.get(i); league && !league->league_inactive) {
            league->rebuild_history_lists();
            // These two rules are set to fixed values in every active league, whatever the loaded
            // file held.
            league->expansion_auto_protect_years = 2;
            league->expansion_pick_limit_per_team = 0;
            league->compute_average_ratings();
        }
    copy_old_ballparks(database, source);
    update_previous_version_world_xml(&world);
    // The copied logos have to go before the create_logo calls below, or this loop would delete
    // the new ones. Either folder pointer may be null and is then skipped.
    for (const auto &folder : {database.team_logos_folder.get(), database.league_logos_folder.get()})
        if (folder)
            for (const char *extension : {".png", ".jpg"})
                delete_files_in_folder(MATCH_ENDS_WITH_IGNORE_CASE, *folder, extension);
    copy_person_pictures(&database);
    database.logo_flag = 1;
    if (database.league_logos_folder)
        for (int32_t i = 0; i < world.leagues.count(); ++i)
            if (LEAGUE *league = world.leagues.get(i); league && !league->league_inactive)
                league->create_logo(*database.league_logos_folder, true);
    if (database.team_logos_folder)
        for (int32_t i = 0; i < database.teams.count(); ++i)
            if (TEAM *team = database.teams.get(i); team && !team->deleted)
                team->create_logo(*database.team_logos_folder, true);
}

}  // namespace

// Null, empty and all-blank input give just ".lg", which the import treats as a missing name. "
// My League " becomes "My League.lg".
std::string import_folder_name(const char *typed_name)
{
    std::string name = typed_name ? typed_name : "";
    const size_t first = name.find_first_not_of(" \t");
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    name = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(" \t") - first + 1);
    return name + ".lg";
}

PREVIOUS_IMPORT import_previous_version_league(const FOLDER &source, const char *typed_name)
{
    const std::string folder_name = import_folder_name(typed_name);
    // Tested before any folder is touched, so a bad name leaves the disk as it was.
    if (folder_name == ".lg" || !is_plain_league_folder_name(folder_name.c_str()))
        return PREVIOUS_IMPORT::BAD_NAME;
    FOLDER saved_games;
    set_folder_to_saved_games(&saved_games);
    // First a probe that does not create the folder. Success means the name is taken, and the
    // function leaves before anything could be mixed into an existing game.
    FOLDER target = saved_games;
    if (target.enter_subfolder(folder_name.c_str(), false))
        return PREVIOUS_IMPORT::EXISTS;
    // Starts again from the saved games folder, so the creating call does not depend on where the
    // failed probe left target.
    target = saved_games;
    if (!target.enter_subfolder(folder_name.c_str(), true))
        return PREVIOUS_IMPORT::NO_FOLDER;
    open_progress_bar_dialog("Please wait...", "Copying files...");
    const bool copied = copy_tree(source, target, false, true);
    close_progress_bar_dialog();
    if (!copied)
        msgbox("Error while copying files", COPY_ERRORS_TEXT, MSGBOX_OK);
    // The clean-up works on the copy, and it has to come before the load below so that the league
    // is loaded from the cleaned folder.
    target.delete_file("storylines.dat");
    delete_cached_news_pictures(target);
    // The previous version kept no list of its save's files; a list copied
    // along no longer matches the files the import just removed.
    target.delete_file(SAVE_MANIFEST_FILE_NAME);
    target.delete_file(SAVE_MANIFEST_COPY_FILE_NAME);
    if (app_state.usage_tracking)
        count_usage_event(3, 13);
    // On either failure the copied folder remains, so a second attempt under the same name returns
    // EXISTS until that folder is removed or another name is chosen.
    switch (replace_current_league(folder_name, true)) {
    case QUICKSTART_START::LOADED: break;
    case QUICKSTART_START::NOT_SAVED: return PREVIOUS_IMPORT::NOT_SAVED;
    default: return PREVIOUS_IMPORT::NOT_LOADED;
    }
    // Fetched after the replacement, because app_state.database now has to mean the imported
    // league.
    DATABASE &database = *app_state.database;
    update_imported_league(database, source);
    // Saving follows the update so that the rebuilt lists, rules and ratings reach the disk.
    database.save_database(false);
    database.refresh_report_images();
    database.world->just_created = 1;
    return PREVIOUS_IMPORT::DONE;
}

// False covers several outcomes: the folder is writable, the player declined, or a step failed.
// Callers can read true as a completed copy and nothing more.
bool check_data_folder_write_permissions()
{
    FOLDER custom;
    if (!custom.set_path("$MYCUSTDATA", false)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - cannot open folder ZUDO_CUST_DATA");
        return false;
    }
    FOLDER check = custom;
    if (!check.enter_subfolder("help", true)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - cannot open help folder");
        return false;
    }
    // Failure to enter or create temp, or to write the file, falls through to the question below.
    if (check.enter_subfolder("temp", true)) {
        if (check.file_exists(CHECK_FILE_NAME))
            return false;
        if (FILE *file = check.open_file("wb", CHECK_FILE_NAME)) {
            const bool written = std::fputs("Successfully written to file", file) >= 0;
            // Buffered text may fail to reach the disk until the close, so fclose must succeed
            // too. It stands first in the condition so that the file is closed even when fputs
            // failed.
            if (std::fclose(file) == 0 && written)
                return false;
        }
    }
    const std::string detail = std::string("Current data folder: ") + custom.path();
    if (msgbox("Problem", WRITE_QUESTION_TEXT, MSGBOX_YES_NO, detail.c_str()) != MSGBOX_ANSWER_YES)
        return false;
    FOLDER user;
    if (!user.set_path("$MYUSERDATA", true)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - could not create target folder");
        return false;
    }
    // Copying a folder onto itself is refused; the comparison ignores case, so paths differing
    // just in case count as the same.
    if (strcasecmp(user.path(), custom.path()) == 0) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - target folder and source folder are identical");
        return false;
    }
    open_progress_bar_dialog("Please wait", "Copying folders", 19);
    for (const char *name : DATA_FOLDER_NAMES) {
        update_progress_bar_dialog((std::string("Copying folder '") + name + "'...").c_str());
        step_progress_bar_dialog();
        // Fresh copies for each name, since enter_subfolder moves both objects.
        FOLDER from = custom, to = user;
        if (!from.enter_subfolder(name, false) || !to.enter_subfolder(name, false))
            continue;
        // The first failing folder ends the run. Folders copied before it stay, and the path
        // settings below are not changed.
        if (!copy_tree(from, to, true, false)) {
            close_progress_bar_dialog();
            error_msgbox("ENTRY_PAGE::check_write_permissions - could not copy folder!",
                         (std::string("The name of the folder is: ") + name).c_str());
            return false;
        }
    }
    close_progress_bar_dialog();
    // Both settings are pointed at the user folder, and not before the loop has finished, so a
    // broken-off copy never redirects the game. The message asks for a restart because the running
    // game has not loaded from there.
    write_paths_setting(PATHS_FILE_NAME, PATH_USER_DATA_KEY, user.path());
    write_paths_setting(PATHS_FILE_NAME, PATH_CUST_DATA_KEY, user.path());
    msgbox("Success", "Please restart the game to load the data from the new folder.", MSGBOX_OK);
    return true;
}
