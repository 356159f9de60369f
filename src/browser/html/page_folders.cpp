// page_folders.cpp - the page roots and the checked walk into them.
#include "browser/html/page_folders.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "ui/game/ui_game_hooks.h"
#include "utilities/system_routines.h"

namespace fs = std::filesystem;

namespace {

void add_page_root(std::vector<fs::path> *roots, const FOLDER &folder)
{
    // canonical follows symbolic links and fails for a folder that does not exist. Such a root is
    // left out, so it admits nothing.
    std::error_code error;
    const fs::path root = fs::canonical(folder.native_path(), error);
    if (!error)
        roots->push_back(root);
}

void add_symbolic_page_root(std::vector<fs::path> *roots, const char *symbolic_path)
{
    FOLDER folder;
    if (folder.set_path(symbolic_path, FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
        add_page_root(roots, folder);
}

// Built afresh on each call, so a change of database or help folder counts at once.
std::vector<fs::path> page_roots()
{
    std::vector<fs::path> roots;
    if (app_state.database && app_state.database->html_folder)
        add_page_root(&roots, *app_state.database->html_folder);
    // Both the hook and the folder it returns may be null.
    const auto help_output = ui_game_hooks().help_output_folder;
    if (help_output && help_output())
        add_page_root(&roots, *help_output());
    add_symbolic_page_root(&roots, "$MYCUSTDATA/help");
    // Of the program's data, the pages' own folders: its report and help
    // templates with their pictures and sheets.
    add_symbolic_page_root(&roots, "$MYAPPDATA/templates");
    add_symbolic_page_root(&roots, "$MYAPPDATA/help");
    return roots;
}

// Compares whole path components, so "/data/help2" is not within "/data/help", while the root
// itself is. Both paths must already be canonical, or links and ".." would mislead the comparison.
bool lies_within(const fs::path &path, const fs::path &root)
{
    auto r = root.begin(), p = path.begin();
    for (; r != root.end(); ++r, ++p)
        if (p == path.end() || *r != *p)
            return false;
    return true;
}

}   // namespace

bool is_page_folder(const FOLDER &folder)
{
    // A folder that cannot be resolved is refused, not reported as an error.
    std::error_code error;
    const fs::path resolved = fs::canonical(folder.native_path(), error);
    if (error)
        return false;
    for (const fs::path &root : page_roots())
        if (lies_within(resolved, root))
            return true;
    return false;
}

bool enter_page_folder(FOLDER *folder, const std::string &relative_path)
{
    if (!relative_path.empty() && !enter_relative_path(relative_path.c_str(), folder))
        return false;
    // Checked after the walk and also for an empty path: what counts is the folder reached, so a
    // path may pass through ".." as long as it ends inside a root.
    return is_page_folder(*folder);
}

bool is_help_page_folder(const FOLDER &folder)
{
    const auto help_output = ui_game_hooks().help_output_folder;
    if (help_output && help_output() && help_output()->same_path(folder))
        return true;
    FOLDER help;
    return help.set_path("$MYCUSTDATA/help", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS) && help.same_path(folder);
}
