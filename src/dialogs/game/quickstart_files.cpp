// quickstart_files.cpp - the loaded league written as a quick-start game.
#include "dialogs/game/quickstart_files.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "ai/staff/hiring.h"
#include "app/app_state.h"
#include "dialogs/game/save_quickstart_dialog.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_uniform_logos.h"
#include "model/world/database.h"
#include "model/world/league_folders.h"
#include "model/world/world.h"
#include "model/world/league_transaction.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "setup/world/team_logos.h"
#include "ui/game/message_box.h"
#include "ui/game/progress_dialog.h"
#include "utilities/folder_copy.h"
#include "utilities/tar_file.h"

namespace {

// Turns the loaded league into a quick-start game and a quick-start game back into a loaded
// league. Writing saves the league, copies its folder or packs it into an archive inside a new
// quick-start folder, and adds the description last. Starting copies or unpacks such a folder into
// the saved games, makes it the current league through app_state.database and removes the managers
// it came with. Both ways refuse a name already taken before creating anything, because on a later
// failure they delete the folder they made. The last functions settle the teams chosen by newly
// created managers.
bool write_description(const FOLDER &folder, const std::string &text)
{
    std::unique_ptr<FILE, int (*)(FILE *)> file(folder.open_file("wb", QUICKSTART_DESCRIPTION_FILE), std::fclose);
    return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size()
           && std::fflush(file.get()) == 0;
}

// Packs a folder's files, then calls itself for each subfolder with a longer prefix: "" at the
// top, then "a", then "a/b". Only files are added, so an empty subfolder leaves no trace in the
// archive. The first failure stops the whole walk.
bool add_tree(TAR_FILE *tar, const FOLDER &folder, const std::string &prefix, const char *left_out)
{
    std::vector<FOLDER_ITEM> files, folders;
    if (!list_folder_entries(folder, &files, false, nullptr, MATCH_ENDS_WITH, true)
        || !list_folder_entries(folder, &folders, true, nullptr, MATCH_ENDS_WITH, true))
        return false;
    for (const FOLDER_ITEM &file : files)
        if (!tar->add_file(prefix.c_str(), file.name.c_str(), folder))
            return false;
    for (const FOLDER_ITEM &sub : folders) {
        // Only a folder directly under the top is left out; one of the same name deeper down is
        // packed.
        if (prefix.empty() && left_out && sub.name == left_out)
            continue;
        // A copy, because entering a subfolder changes the FOLDER, and the next round needs the
        // parent again.
        FOLDER inner = folder;
        if (!inner.enter_subfolder(sub.name.c_str(), false)
            || !add_tree(tar, inner, prefix.empty() ? sub.name : prefix + "/" + sub.name, nullptr))
            return false;
    }
    return true;
}

} // namespace

bool pack_folder_into_archive(const FOLDER &folder, const FOLDER &target, const char *archive_name,
                              const char *left_out)
{
    TAR_FILE tar;
    if (!tar.create_archive(archive_name, target))
        return false;
    const bool added = add_tree(&tar, folder, "", left_out);
    const bool finished = added && tar.finish_archive();
    // close comes first in the condition so that it runs even when adding or finishing failed; the
    // other order would skip it.
    return tar.close() && finished;
}

QUICKSTART_WRITE write_quickstart_game(DATABASE *league, const FOLDER &quickstarts, const std::string &name,
                                       const std::string &description, bool as_archive)
{
    // Checked before the name becomes part of a path, since that path is later created and, on
    // failure, deleted.
    if (!is_plain_folder_name(name.c_str()))
        return QUICKSTART_WRITE::BAD_NAME;
    const std::string folder_name = name + QUICKSTART_EXTENSION;
    FOLDER target = quickstarts;
    // Entering without creating serves as the test for existence. It has to precede the creating
    // call below, as otherwise the clean-up could delete an older quick-start.
    if (target.enter_subfolder(folder_name.c_str(), false))
        return QUICKSTART_WRITE::EXISTS;
    target = quickstarts;
    // A null league is caught before the folder is made, so that case leaves nothing on disk.
    if (!league || !target.enter_subfolder(folder_name.c_str(), true))
        return QUICKSTART_WRITE::NO_FOLDER;
    FOLDER source;
    // Saved first so that the files copied below match the league in memory. The new folder
    // already exists by now and must go when this fails.
    if (!league->save_database(false) || !league->open_league_folder(&source)) {
        delete_folder_tree(quickstarts, folder_name.c_str(), true);
        return QUICKSTART_WRITE::NOT_SAVED;
    }
    open_progress_bar_dialog("Please wait", "Copying folders...");
    // The archive leaves out the copy of the last save kept beside the
    // league: a game made from it starts from the league itself.
    const bool copied = as_archive ? pack_folder_into_archive(source, target, (folder_name + ".tar").c_str(),
                                                              AUTO_SAVE_FOLDER_NAME)
                                   : copy_tree(source, target, false, true);
    close_progress_bar_dialog();
    // The description is written only after a complete copy; either failure removes the whole
    // folder, so no partial quick-start stays behind.
    if (!copied || !write_description(target, description)) {
        delete_folder_tree(quickstarts, folder_name.c_str(), true);
        return QUICKSTART_WRITE::NOT_WRITTEN;
    }
    return QUICKSTART_WRITE::DONE;
}

namespace {

// The archive when there is one (its reader refuses entries that climb out
// of the target), else the folder's tree.
bool copy_quickstart(const FOLDER &source, const FOLDER &target, const std::string &entry)
{
    // The archive bears the name of its folder plus ".tar", the same name write_quickstart_game
    // gives it; renaming only the folder would hide the archive from this test.
    const std::string archive = entry + ".tar";
    if (!source.file_exists(archive.c_str()))
        return copy_tree(source, target, false, true);
    TAR_FILE tar;
    if (!tar.open_archive(archive.c_str(), source))
        return false;
    const bool unpacked = tar.unpack_archive(target);
    // As in packing, close is called before the result is looked at, so it also runs after a
    // failed unpacking.
    return tar.close() && unpacked;
}

// The quick-start's own managers go: the player sets up his own next.
void prepare_new_league(DATABASE *database)
{
    database->copy_custom_template_images();
    // The teams are released while the managers still exist, because the managers' team_id is what
    // leads to them; after the clearing below these teams could not be found this way.
    for (int32_t i = 0; i < database->human_managers.count(); ++i)
        if (const HUMAN_MANAGER *manager = database->human_managers.get(i))
            if (TEAM *team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr) {
                team->human_team = 0;
                team->human_id = 0;
            }
    database->clear_human_managers();
    // Cleared along with the list, so it does not go on pointing to one of the managers just
    // removed.
    database->active_human_manager = nullptr;
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (TEAM *team = database->teams.get(i)) {
            find_team_logo(database, team, false);
            load_caps_logo_image(team);
            load_jerseys_logo_image(team);
        }
    if (database->world)
        database->world->just_created = 1;
}

}  // namespace

// The loaded league is saved before the new one replaces it; when that save
// fails the old league stays loaded and nothing replaces it.
QUICKSTART_START replace_current_league(const std::string &folder_name, bool previous_version)
{
    if (DATABASE *current = app_state.database) {
        // A database that was never initialized is dropped without a save; only an initialized one
        // can stop the replacement.
        if (current->initialized && !current->save_database(true)) {
            error_msgbox("LOAD_QUICKSTART_DIALOG - Unable to save current database");
            return QUICKSTART_START::NOT_SAVED;
        }
        // Taken out of app_state before it is deleted, so code that looks there meanwhile finds
        // null and not a league being torn down.
        app_state.database = nullptr;
        delete_league_database(current);
    }
    auto *database = new DATABASE(folder_name.c_str());
    // Set before loading, so code that goes through app_state during the load sees the new league;
    // the failure branch takes it back.
    app_state.database = database;
    if (previous_version)
        database->logo_flag = 0;
    // By now the former league is gone, so a failed load leaves no league at all. NOT_SAVED
    // differs: there the former one is still loaded.
    if (!database->load_database(!previous_version)) {
        database->clear_database();
        app_state.database = nullptr;
        delete_league_database(database);
        return QUICKSTART_START::NOT_LOADED;
    }
    return QUICKSTART_START::LOADED;
}

QUICKSTART_START start_quickstart_game(const FOLDER &quickstarts, const std::string &entry, const std::string &name)
{
    FOLDER saved_games, source = quickstarts;
    const std::string folder_name = name + ".lg";
    // The name is tested alone and with its ending, "Demo" and "Demo.lg". BAD_NAME also covers
    // saved games that cannot be reached and an entry that does not exist.
    if (!is_plain_folder_name(name.c_str()) || !is_plain_league_folder_name(folder_name.c_str())
        || !saved_games.set_path("$SAVEDGAMES", true) || !source.enter_subfolder(entry.c_str(), false))
        return QUICKSTART_START::BAD_NAME;
    FOLDER target = saved_games;
    // Must stay ahead of the creating call: the failure branch below deletes this folder, which
    // may only be one made here.
    if (target.enter_subfolder(folder_name.c_str(), false))
        return QUICKSTART_START::EXISTS;
    target = saved_games;
    if (!target.enter_subfolder(folder_name.c_str(), true))
        return QUICKSTART_START::NO_FOLDER;
    open_progress_bar_dialog("Please wait", "Copying quick start files...");
    const bool copied = copy_quickstart(source, target, entry);
    close_progress_bar_dialog();
    // A half league would hold the name and be listed as a league; a copy
    // that is not the current league is of no use.
    const QUICKSTART_START started = copied ? replace_current_league(folder_name) : QUICKSTART_START::NOT_COPIED;
    if (started != QUICKSTART_START::LOADED) {
        delete_folder_tree(saved_games, folder_name.c_str(), true);
        return started;
    }
    // Reached only after LOADED, the one result that guarantees a database in app_state.
    prepare_new_league(app_state.database);
    return started;
}

namespace {

// Calls the action for each manager who is not deleted, has a team_id above 0 and still has
// league_id 0. A null database is quietly ignored, so the two callers below need no test of their
// own.
template <typename ACTION> void for_each_manager_holding_a_new_team(DATABASE *database, ACTION action)
{
    if (!database)
        return;
    for (int32_t i = 0; i < database->human_managers.count(); ++i) {
        HUMAN_MANAGER *manager = database->human_managers.get(i);
        if (manager && !manager->deleted && manager->team_id > 0 && manager->league_id == 0)
            action(manager);
    }
}

}  // namespace

void hand_teams_to_new_managers(DATABASE *database)
{
    for_each_manager_holding_a_new_team(database, [database](HUMAN_MANAGER *manager) {
        // A team_id that leads to no team is skipped, and that manager keeps the number.
        if (TEAM *team = database->get_team(manager->team_id))
            assign_human_manager(team, manager);
    });
}

void drop_teams_of_new_managers(DATABASE *database)
{
    // Only the manager's side is reset; the TEAM is not touched. A second call finds nobody, since
    // a team_id of 0 no longer passes the filter.
    for_each_manager_holding_a_new_team(database, [](HUMAN_MANAGER *manager) { manager->team_id = 0; });
}
