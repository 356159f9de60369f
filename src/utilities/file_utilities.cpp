// file_utilities.cpp - file questions, file-name cleaning, choosing files
// in a folder and shortening paths for display.
#include "utilities/file_utilities.h"
#include "utilities/text_routines.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"

// Answers questions about files, picks, renames or deletes files in a folder, and cleans or
// shortens names. Size, write time and date queries go through file_info_field, and set_from_time
// turns seconds into a local date, either for a caller's date or for the shared file_chooser_date.
// The routines that work through a folder take a finished list from visible_files first and then
// act on its entries one by one. The name and path routines at the end work on text only and do
// not look at the disk.
CALENDAR_DATE file_chooser_date;

namespace {

// Compares the tail only: "photo.PNG" has 9 characters and ".png" 4, so the comparison starts at
// offset 5. The size test comes first because a shorter text would put that start before its first
// character. An empty ending fits every text.
bool ends_with_ignore_case(const std::string &text, const char *ending)
{
    const size_t length = std::strlen(ending);
    return text.size() >= length && strcasecmp(text.c_str() + text.size() - length, ending) == 0;
}

// The list is complete before a caller touches the folder, so deleting or renaming files does not
// disturb a listing still in progress.
std::vector<FOLDER_ITEM> visible_files(const FOLDER &folder, const char *pattern = nullptr,
                                       int32_t match_mode = MATCH_ENDS_WITH)
{
    std::vector<FOLDER_ITEM> items;
    list_folder_entries(folder, &items, false, pattern, match_mode, false);
    return items;
}

void set_from_time(CALENDAR_DATE *date, int64_t seconds)
{
    const time_t moment = static_cast<time_t>(seconds);
    struct tm local;
    if (!localtime_r(&moment, &local))
        return;
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 124 become month 1 of 2024.
    date->set_date_time(CALENDAR_MONTH(local.tm_mon + 1), CALENDAR_YEAR(local.tm_year + 1900),
                        CALENDAR_DAY(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec);
}

size_t find_separator(const std::string &text, size_t from)
{
    for (size_t i = from; i < text.size(); ++i) {
        if (is_path_separator(text[i]))
            return i;
    }
    return std::string::npos;
}

// "/.../.../" becomes "/.../" (either separator).
void merge_ellipses(std::string *text)
{
    for (const char *pair : {"/.../.../", "\\...\\...\\"}) {
        // The search resumes at the same place, not after it, so a longer run shrinks too:
        // "/.../.../.../" loses four characters twice and ends as "/.../".
        for (size_t at = text->find(pair); at != std::string::npos; at = text->find(pair, at))
            text->erase(at + 4, 4);
    }
}

// One field of a named file's information; false for no name or no file.
bool file_info_field(const char *file_name, const FOLDER &folder, int64_t FILE_INFO::*field,
                     int64_t *value)
{
    FILE_INFO info;
    if (!file_name || !file_name[0] || !folder.get_file_info(file_name, &info))
        return false;
    // With a null value the call only asks whether the file's information can be read.
    if (value)
        *value = info.*field;
    return true;
}

}   // namespace

bool find_installed_data_file(const char *folder, const char *name, FOLDER *where)
{
    if (!folder || !name || !name[0] || std::strpbrk(name, "/\\") || std::strcmp(name, ".") == 0
        || std::strcmp(name, "..") == 0)
        return false;
    // The order is the priority: the second root is tried only when the first cannot be set or
    // lacks the file.
    for (const char *root : {"$MYCUSTDATA", "$MYAPPDATA"}) {
        FOLDER candidate;
        const std::string path = std::string(root) + "/" + folder;
        if (candidate.set_path(path.c_str(), FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS) && candidate.file_exists(name)) {
            if (where)
                where->assign(candidate);
            return true;
        }
    }
    return false;
}

bool saved_game_exists(const char *name)
{
    if (!name || !name[0] || std::strpbrk(name, "/\\") || std::strcmp(name, "..") == 0)
        return false;
    std::string folder_name = name;
    // The ending is looked for anywhere in the name: "Spring" becomes "Spring.lg", while
    // "Spring.LG" stays as it is.
    if (!strcasestr(name, ".lg"))
        folder_name += ".lg";
    FOLDER saved_games;
    if (!saved_games.set("$SAVEDGAMES"))
        return false;
    const std::string real_name = saved_games.existing_name(folder_name.c_str());
    // A plain file of that name does not count, since a saved game is a folder.
    return is_directory(saved_games.file_path(real_name.c_str()));
}

bool get_file_size(const char *file_name, const FOLDER &folder, int64_t *size)
{
    return file_info_field(file_name, folder, &FILE_INFO::size, size);
}

bool get_file_modification_time(const char *file_name, const FOLDER &folder, int64_t *time)
{
    return file_info_field(file_name, folder, &FILE_INFO::time, time);
}

bool get_file_date(const char *file_name, CALENDAR_DATE *date, const FOLDER &folder)
{
    // Cleared before the lookup, so a failed one leaves no earlier file's date behind.
    if (date)
        *date = CALENDAR_DATE();
    int64_t time = 0;
    if (!get_file_modification_time(file_name, folder, &time))
        return false;
    if (date)
        set_from_time(date, time);
    return true;
}

void set_global_date_from_time(int64_t seconds_since_1970)
{
    set_from_time(&file_chooser_date, seconds_since_1970);
}

bool delete_files_in_folder(int32_t match_mode, const FOLDER &folder, const char *pattern)
{
    bool ok = true;
    // A failure does not end the loop; the remaining files are still tried.
    for (const FOLDER_ITEM &item : visible_files(folder, pattern, match_mode)) {
        if (!folder.delete_file(item.name.c_str()))
            ok = false;
    }
    return ok;
}

bool change_file_extensions(const FOLDER &folder, const char *old_extension,
                            const char *new_extension, const char *pattern, int32_t match_mode,
                            bool overwrite)
{
    if (!old_extension || !new_extension)
        return false;
    const size_t old_length = std::strlen(old_extension);
    for (const FOLDER_ITEM &item : visible_files(folder, pattern, match_mode)) {
        // Only the part from the last dot is compared, so "a.tar.gz" matches ".gz" but not
        // ".tar.gz".
        const size_t dot = item.name.rfind('.');
        if (dot == std::string::npos || strcasecmp(item.name.c_str() + dot, old_extension) != 0 ||
            item.name.size() < old_length)
            continue;
        // "photo.JPG" with ".jpg" and ".png": 9 - 4 = 5 characters stay, giving "photo.png".
        const std::string new_name =
            item.name.substr(0, item.name.size() - old_length) + new_extension;
        // Needed before the existence test: a file whose name does not change would be found as
        // its own obstacle and, with overwrite, deleted.
        if (new_name == item.name)
            continue;
        if (folder.file_exists(new_name.c_str())) {
            if (!overwrite)
                continue;
            folder.delete_file(new_name.c_str());
        }
        // The first failed move ends the work; files renamed before it keep their new names.
        if (!folder.move_file(item.name.c_str(), folder, new_name.c_str()))
            return false;
    }
    return true;
}

bool pick_random_png_file(const char *prefix, const FOLDER &folder, VOND_STRING *name)
{
    std::vector<std::string> names;
    // The prefix as the listing's pattern: only the files it names are
    // looked at (every team of a new world picks its logo template here).
    for (const FOLDER_ITEM &item : visible_files(folder, prefix, MATCH_BEGINS_WITH_IGNORE_CASE)) {
        const size_t dot = item.name.rfind('.');
        if (dot != std::string::npos && strcasecmp(item.name.c_str() + dot + 1, "png") == 0)
            names.push_back(item.name);
    }
    if (name)
        name->set("");
    // Leaves before game_rand is called, so a search that finds nothing does not advance the
    // generator.
    if (names.empty() || !name)
        return true;
    const int count = static_cast<int>(names.size());
    // Positions run from 1 to count. With 4 names a draw of 0 gives 1, while a draw equal to
    // GAME_RAND_MAX would give 5, which min brings back to 4.
    const int position = std::min(count, count * game_rand() / GAME_RAND_MAX + 1);
    name->set(names[static_cast<size_t>(position - 1)].c_str());
    return true;
}

VOND_STRING get_next_file_name_with_prefix(const FOLDER &folder, const char *prefix,
                                           const char *ending, const char *current_name)
{
    VOND_STRING lower_prefix(prefix ? prefix : "");
    lower_prefix.to_lower();
    std::vector<std::string> names;
    for (const FOLDER_ITEM &item : visible_files(folder)) {
        VOND_STRING lower(item.name.c_str());
        lower.to_lower();
        const std::string text = lower.c_str();
        if (ends_with_ignore_case(text, ending ? ending : "") &&
            text.compare(0, std::strlen(lower_prefix.c_str()), lower_prefix.c_str()) == 0)
            names.push_back(text);
    }
    if (names.empty())
        return VOND_STRING("");
    std::sort(names.begin(), names.end());
    VOND_STRING current(current_name ? current_name : "");
    current.to_lower();
    const auto found = std::find(names.begin(), names.end(), std::string(current.c_str()));
    // With "a1.png" and "a2.png", a current name of "A1.PNG" leads to "a2.png", and "a2.png" leads
    // back to "a1.png".
    if (found == names.end() || found + 1 == names.end())
        return VOND_STRING(names.front().c_str());
    return VOND_STRING((found + 1)->c_str());
}

void make_valid_file_name(char *text, bool replace_blanks)
{
    if (!text)
        return;
    for (char *p = text; *p; ++p) {
        // strchr also finds the zero that ends its set, so the loop has to stop at the text's end
        // before asking. One character replaces one, so the length stays the same.
        if (std::strchr("\"'/\\:*?<>|&,\r\n\t", *p) || (replace_blanks && *p == ' '))
            *p = '_';
    }
}

VOND_STRING shorten_path_text(const char *path, int max_length)
{
    std::string text = path ? path : "";
    size_t search = 0;
    // The first pass only skips ahead, so at most nine names are replaced.
    // "/home/user/docs/work/file.txt" with a limit of 25 goes from 29 characters to 28 as "docs"
    // becomes "...", then to 23 as "work" does and the two ellipses merge:
    // "/home/user/.../file.txt".
    for (int pass = 0; pass < 10 && static_cast<int>(text.size()) > max_length; ++pass) {
        const size_t first = find_separator(text, search);
        if (first == std::string::npos)
            break;
        const size_t second = find_separator(text, first + 1);
        if (second == std::string::npos)
            break;   // what follows is the file name
        if (pass == 0) {
            search = second + 1;   // the drive and the first two folders stay
            continue;
        }
        text.replace(first + 1, second - first - 1, "...");
        merge_ellipses(&text);
        // After a merge the ellipsis lies to the left of first, so it is searched for backwards;
        // the next pass then starts at the separator behind it.
        search = text.rfind("...", first + 3) + 3;   // the separator closing it
    }
    return VOND_STRING(text.c_str());
}
