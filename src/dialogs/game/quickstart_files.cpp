// quickstart_files.cpp - the loaded league written as a quick-start game.
#include "dialogs/game/quickstart_files.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "dialogs/game/save_quickstart_dialog.h"
#include "model/world/database.h"
#include "model/world/league_transaction.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/folder_copy.h"
#include "utilities/tar_file.h"

namespace {

bool write_description(const FOLDER &folder, const std::string &text)
{
    std::unique_ptr<FILE, int (*)(FILE *)> file(folder.open_file("wb", QUICKSTART_DESCRIPTION_FILE), std::fclose);
    return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size()
           && std::fflush(file.get()) == 0;
}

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
        if (prefix.empty() && left_out && sub.name == left_out)
            continue;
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
    return tar.close() && finished;
}

QUICKSTART_WRITE write_quickstart_game(DATABASE *league, const FOLDER &quickstarts, const std::string &name,
                                       const std::string &description, bool as_archive)
{
    if (!is_plain_folder_name(name.c_str()))
        return QUICKSTART_WRITE::BAD_NAME;
    const std::string folder_name = name + QUICKSTART_EXTENSION;
    FOLDER target = quickstarts;
    if (target.enter_subfolder(folder_name.c_str(), false))
        return QUICKSTART_WRITE::EXISTS;
    target = quickstarts;
    if (!league || !target.enter_subfolder(folder_name.c_str(), true))
        return QUICKSTART_WRITE::NO_FOLDER;
    FOLDER source;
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
    if (!copied || !write_description(target, description)) {
        delete_folder_tree(quickstarts, folder_name.c_str(), true);
        return QUICKSTART_WRITE::NOT_WRITTEN;
    }
    return QUICKSTART_WRITE::DONE;
}
