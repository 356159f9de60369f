// league_files.cpp - names fixed in bulk, pictures moved, report styles.
#include "export/maintenance/league_files.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/person_name.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "platform/vond_string.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/ui_game_hooks.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

constexpr int NAME_FIX_LINE_SIZE = 255;   // lines of at most 254 characters

// The style name is spliced into file names, so it must not lead to another folder: "classic"
// passes, while "a/b", ".." and an empty name fail. The null test comes first because strchr needs
// a string.
bool is_plain_name_part(const char *text)
{
    return text && text[0] && !std::strchr(text, '/') && !std::strchr(text, '\\') && std::strcmp(text, ".") != 0
        && std::strcmp(text, "..") != 0;
}

// Searches in table order and stops at the first match, so a second entry with the same text stays
// as it is. Null slots are skipped.
PERSON_NAME *first_name_entry(const DATABASE &database, const char *text)
{
    for (int32_t i = 0; i < database.person_names.count(); ++i)
        if (PERSON_NAME *entry = database.person_names.get(i);
            entry && entry->get_text_string().compare_text(text, true) == 0)
            return entry;
    return nullptr;
}

bool move_pictures(const FOLDER &from, const FOLDER &to, const char *prefix)
{
    bool moved = true;
    // One pass for each ending; files with other endings, ".jpeg" for one, stay in the source
    // folder. The move stands left of && so that a failed pass doesn't skip the next.
    for (const char *ending : {".png", ".jpg"})
        moved = move_files_between_folders(from, to, prefix, ending) && moved;
    return moved;
}

} // namespace

bool move_files_between_folders(const FOLDER &from, const FOLDER &to, const char *prefix, const char *ending)
{
    std::vector<FOLDER_ITEM> files;
    // Nothing listed counts as success, so a league without such pictures isn't reported as a
    // failure.
    if (!list_folder_entries(from, &files, false, prefix, MATCH_BEGINS_WITH_IGNORE_CASE))
        return true;
    bool all_copied = true;
    for (const FOLDER_ITEM &file : files) {
        // The listing matched only the prefix. With "player_" and ".png", "Player_12.PNG" goes on
        // while "player_12.jpg" is passed over.
        if (!name_matches_pattern(file.name.c_str(), ending, MATCH_ENDS_WITH_IGNORE_CASE))
            continue;
        if (!from.copy_file(file.name.c_str(), to)) {
            all_copied = false;
            continue;
        }
        // Reached only after a successful copy, so a picture is never deleted without its copy
        // having been made.
        from.delete_file(file.name.c_str());
    }
    return all_copied;
}

bool replace_names(DATABASE *database, std::string *result)
{
    result->clear();
    TEXT_FILE file;
    if (!database->import_export_folder
        || !file.open(*database->import_export_folder, TEXT_FILE_READ, false, "namefixes.txt")) {
        *result = "Could not find the text file /import_export/namefixes.txt.";
        return false;
    }
    int32_t valid_lines = 0, replaced = 0;
    char line[NAME_FIX_LINE_SIZE];
    while (file.read_line(line, sizeof line)) {
        char *tab = std::strchr(line, '\t');
        // Skips empty lines, lines without a tab and lines with nothing after it. "Jon<TAB>John"
        // is split into "Jon" and "John"; "Jon<TAB>" isn't counted at all.
        if (!line[0] || !tab || !tab[1])
            continue;
        *tab = '\0';
        const char *old_name = line;
        const char *new_name = tab + 1;
        // Counted before the old name is tested, so a line that starts with its tab is valid for
        // the count but replaces nothing.
        ++valid_lines;
        if (!old_name[0])
            continue;
        // Lines take effect in file order and each search sees the renames before it: "A" to "B"
        // followed by "B" to "C" can carry one entry all the way to "C".
        PERSON_NAME *entry = first_name_entry(*database, old_name);
        if (!entry)
            continue;
        // Copied before the rename, because the log line needs the old text next to the new one.
        const std::string was = entry->get_text();
        database->set_person_name_text(entry, new_name);
        add_to_log_file("replace_names", (was + " -> " + entry->get_text()).c_str());
        ++replaced;
    }
    file.close();
    if (valid_lines == 0)
        *result = "The text file did not contain any valid lines. Could not replace any names.";
    else
        *result = "Success! Found " + std::to_string(valid_lines) + " lines in the text file and "
            + std::to_string(database->person_names.count()) + " names in the database. Replaced "
            + std::to_string(replaced) + " names in the database.";
    // True means the file was read, even if no line was valid; the text tells the two cases apart.
    return true;
}

bool replace_names(std::string *result)
{
    if (!app_state.database) {
        *result = "Could not find the text file /import_export/namefixes.txt.";
        return false;
    }
    return replace_names(app_state.database, result);
}

std::string league_logo_prefix(const char *league_name)
{
    VOND_STRING name(league_name ? league_name : "");
    // Dots go first and blanks become underscores after that, so "St. Louis" passes through "St
    // Louis" to "St_Louis" before it is cleaned and lowercased.
    name.replace_all(".", "");
    name.replace_all(" ", "_");
    std::string text = name.c_str();
    // make_valid_file_name edits a zero-terminated buffer in place. Reading the text back from
    // that buffer up to its terminator also gives the right length if the name got shorter.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    make_valid_file_name(buffer.data(), true);
    text = buffer.data();
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool copy_person_pictures(DATABASE *database)
{
    // All four folders are dereferenced further down, so they are tested together before the
    // dialog opens; after that there is no early return that could leave it open.
    if (!database->images_folder || !database->person_pictures_folder || !database->team_logos_folder
        || !database->league_logos_folder)
        return false;
    const FOLDER &images = *database->images_folder;
    open_progress_bar_dialog("Please wait...", "Copying player pictures...", 5);
    bool moved = move_pictures(images, *database->person_pictures_folder, "player_");
    update_progress_bar_dialog("Copying coach pictures...");
    step_progress_bar_dialog();
    moved = move_pictures(images, *database->person_pictures_folder, "coach_") && moved;
    update_progress_bar_dialog("Copying manager pictures...");
    moved = move_pictures(images, *database->person_pictures_folder, "manager_") && moved;
    update_progress_bar_dialog("Copying team logos...");
    step_progress_bar_dialog();
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (const TEAM *team = database->teams.get(i)) {
            VOND_STRING logo;
            team->make_logo_file_name(&logo, false);
            // An empty prefix would match every file and move all remaining pictures into the logo
            // folder. The league loop has the same guard.
            if (!logo.is_empty())
                moved = move_pictures(images, *database->team_logos_folder, logo.c_str()) && moved;
        }
    update_progress_bar_dialog("Copying league logos...");
    step_progress_bar_dialog();
    // Without a world only the league logos are skipped; the earlier moves still count.
    for (int32_t i = 0; database->world && i < database->world->leagues.count(); ++i)
        if (const LEAGUE *league = database->world->leagues.get(i)) {
            const std::string prefix = league_logo_prefix(league->name.c_str());
            if (!prefix.empty())
                moved = move_pictures(images, *database->league_logos_folder, prefix.c_str()) && moved;
        }
    close_progress_bar_dialog();
    return moved;
}

bool copy_person_pictures()
{
    return app_state.database && copy_person_pictures(app_state.database);
}

bool install_report_styles(DATABASE *database, const char *style_name)
{
    if (!database || !is_plain_name_part(style_name) || !database->html_folder || !database->images_folder)
        return false;
    // The background is replaced under an unchanged name, so a cached image would otherwise keep
    // showing the old one. The hook may be unset.
    if (ui_game_hooks().clear_web_image_cache)
        ui_game_hooks().clear_web_image_cache();
    FOLDER templates;
    if (!templates.set_path("$MYCUSTDATA/templates", false))
        return true;
    bool installed = true;
    const std::string sheet = std::string("styles_") + style_name + ".css";
    // A missing sheet makes the result false but doesn't keep the background from being installed.
    if (!templates.copy_file(sheet.c_str(), *database->html_folder, "styles.css"))
        installed = false;
    FOLDER template_images;
    template_images.assign(templates);
    // A templates folder without "images" just means no background to copy, not a failure.
    if (template_images.enter_subfolder("images", false)) {
        const std::string background = std::string("ruv_bg_") + style_name + ".jpg";
        if (!template_images.copy_file(background.c_str(), *database->images_folder, "ruv_bg.jpg"))
            installed = false;
    }
    return installed;
}
