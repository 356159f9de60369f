// folder_paths.cpp - folders from path texts, moving matching files, logo
// import and the file chooser's standard folders.
#include "utilities/system_routines.h"

#include <strings.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/image.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

namespace {

// Turns path texts into FOLDER positions, moves files between folders, brings logo files in with
// the colours spelled in their names, and fills the list of standard folders. One splitter serves
// both path walkers and the logo colour reader; it keeps empty pieces, so "a//b" gives "a", "" and
// "b", and its callers skip or reject them. The two path walkers differ in where they start: one
// climbs to the file system root first, the other moves on from where the folder already stands.
// The list is shared state, emptied before it is refilled.
std::vector<std::string> path_components(const char *path, const char *separators)
{
    std::vector<std::string> components;
    std::string current;
    for (const char *p = path; *p; ++p) {
        if (std::strchr(separators, *p)) {
            components.push_back(current);
            current.clear();
        } else {
            current += *p;
        }
    }
    components.push_back(current);
    return components;
}

// Adds an entry rooted at one of the "$" names, optionally one level below it. The subfolder is
// entered without asking for it to be made, and the result is not looked at, so the entry is added
// either way.
void add_standard_folder(const char *name, const char *root, const char *subfolder, bool picture)
{
    auto entry = std::make_unique<STANDARD_FOLDER>();
    entry->name.set(name);
    entry->picture = picture;
    entry->folder.set(root);
    if (subfolder)
        entry->folder.enter_subfolder(subfolder, false);
    standard_folders.add(std::move(entry));
}

// Adds an entry for a folder the caller already has. A null folder adds nothing, so the list gets
// shorter instead of holding an entry without a place.
void add_standard_folder(const char *name, const FOLDER *folder, bool picture)
{
    if (!folder)
        return;
    auto entry = std::make_unique<STANDARD_FOLDER>();
    entry->name.set(name);
    entry->picture = picture;
    entry->folder.assign(*folder);
    standard_folders.add(std::move(entry));
}

const char *const LOGO_SAVE_FAILED =
    "Couldn't save the file! Probably the file is in use or write-protected?";

bool convert_jpeg_to_png(const FOLDER &source_folder, const char *source_name,
                         const FOLDER &target_folder, const char *target_name)
{
    if (!source_folder.file_exists(source_name))
        return false;
    IMAGE picture;
    std::unique_ptr<DATA_FILE> source = open_data_file(source_folder, source_name, DATA_FILE_READ, 0);
    if (!source)
        return false;
    const bool read = picture.read_jpeg(source.get());
    // The source is closed before the outcome of the read is tested, so both outcomes leave it
    // closed, and before the target is opened.
    close_data_file(source);
    if (!read)
        return false;
    std::unique_ptr<DATA_FILE> target = open_data_file(target_folder, target_name, DATA_FILE_WRITE, 0);
    if (!target)
        return false;
    const bool written = picture.write_png(target.get());
    // The close stands first in the test so that it runs even when the PNG could not be written;
    // the other way round, a failed write would skip it. A failing close also makes the conversion
    // fail.
    return close_data_file(target) && written;
}

// The length is part of the test, so a caller can cut the text at fixed places and convert the
// parts without checking them again.
bool all_digits(const std::string &text, size_t length)
{
    return text.size() == length && is_digit_string(text.c_str());
}

}   // namespace

// Owns its entries: they are moved in as unique_ptr by the add_standard_folder overloads.
OWNED_PTRARRAY<STANDARD_FOLDER> standard_folders;

// Enters an absolute path one component at a time from the root. If a component cannot be entered,
// the folder is left at "$MYAPP" and not halfway down the path, so after a false the caller's
// former folder is gone. Null arguments are refused before the folder is touched.
bool set_folder_to_path(const char *path, FOLDER *folder, bool create)
{
    if (!path || !folder)
        return false;
    // "$APP" only serves as a place to climb from: going to the parent until that fails leaves the
    // folder at the root, whose path is then compared with the start of the given one.
    folder->set("$APP");
    while (folder->go_to_parent()) {
    }
    // One file system root: a drive name before ":" is passed over, so
    // "D:\data\x" enters "data" and "x" from the root.
    const char *rest = path;
    const size_t root_length = std::strlen(folder->path());
    if (std::strncmp(path, folder->path(), root_length) == 0)
        rest = path + root_length;
    else if (const char *colon = std::strchr(path, ':'))
        rest = colon + 1;
    for (const std::string &component : path_components(rest, "\\/:")) {
        // Doubled, leading and trailing separators give empty components, which stand for no
        // folder.
        if (component.empty())
            continue;
        if (!folder->enter_subfolder(component.c_str(), create)) {
            folder->set("$MYAPP");
            return false;
        }
    }
    return true;
}

// Walks from the folder's present place, with ".." climbing one level. A component that fails does
// not end the walk: the rest are still tried and the result is false.
bool enter_relative_path(const char *path, FOLDER *folder)
{
    if (!path || !folder)
        return false;
    if (*path == '/' || *path == '\\')
        ++path;
    // Nothing left after the leading separator means "stay here", which counts as success.
    if (!*path)
        return true;
    bool ok = true;
    for (const std::string &component : path_components(path, "/\\")) {
        if (component.empty())
            continue;
        // The move stands to the left of "&& ok" so that it is still made after an earlier
        // failure; with ok first it would be skipped.
        if (component == "..")
            ok = folder->go_to_parent() && ok;
        else
            ok = folder->enter_subfolder(component.c_str(), false) && ok;
    }
    return ok;
}

bool split_path_into_folder_and_file(const char *path, FOLDER *folder, VOND_STRING *file_name,
                                     VOND_STRING *extension)
{
    if (!path)
        return false;
    // The folder part is taken relative to where folder already stands. The result is not used: a
    // null folder is simply refused there, which lets a caller ask for the name or the extension
    // alone.
    enter_relative_path(get_path_folder_with_separator(path), folder);
    if (file_name)
        file_name->set(get_path_file_name(path));
    if (extension)
        extension->set(get_file_extension(path));
    return true;
}

void copy_folder_path(const FOLDER &from, FOLDER *to)
{
    if (to)
        to->assign(from);
}

bool move_matching_files(const FOLDER &from, const char *prefix, const FOLDER &to,
                         const char *suffix)
{
    // The names are collected before the loop starts, so the deletions in the source folder cannot
    // disturb the listing.
    std::vector<FOLDER_ITEM> files;
    list_folder_entries(from, &files, false, prefix ? prefix : "", MATCH_BEGINS_WITH_IGNORE_CASE,
                        true);
    bool ok = true;
    for (const FOLDER_ITEM &file : files) {
        const char *name = file.name.c_str();
        if (suffix && suffix[0] &&
            !name_matches_pattern(name, suffix, MATCH_ENDS_WITH_IGNORE_CASE))
            continue;
        to.delete_file(name);
        // The source file goes only after its copy succeeded. A failed copy leaves it in place,
        // turns the result false and lets the remaining files go on.
        if (from.copy_file(name, to))
            from.delete_file(name);
        else
            ok = false;
    }
    return ok;
}

// Collects colours from a file name in the order they appear. "bears_255128000_1a2b3c.png" splits
// into "bears", "255128000", "1a2b3c" and "png": the second is red 255, green 128, blue 0, the
// third is #1A2B3C, the others are passed over, and 2 is returned.
int read_logo_file_name_colours(const char *file_name, uint32_t *colours, int max_colours)
{
    if (!file_name || !colours)
        return 0;
    std::string name = file_name;
    // Dots become separators too, otherwise the last colour would stay joined to the extension.
    for (char &c : name) {
        if (c == '.')
            c = '_';
    }
    int found = 0;
    for (const std::string &piece : path_components(name.c_str(), "_")) {
        if (found >= max_colours)
            break;
        uint32_t colour = 0;
        if (all_digits(piece, 9)) {
            const int red = std::stoi(piece.substr(0, 3));
            const int green = std::stoi(piece.substr(3, 3));
            const int blue = std::stoi(piece.substr(6, 3));
            // Nine digits can spell parts above 255, as in "300000000". Such a piece is skipped
            // without using up a place in colours.
            if (red > 255 || green > 255 || blue > 255)
                continue;
            make_colour(static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue), &colour);
        } else if (piece.size() == 6 && is_hex_string(piece.c_str())) {
            VOND_STRING text(("#" + piece).c_str());
            text.to_upper();
            if (!parse_colour(text.c_str(), &colour))
                continue;
        } else {
            continue;
        }
        // The top byte is set to full whatever the parsing left there, and found grows only for
        // accepted pieces, so the array has no gaps.
        colours[found++] = colour | 0xFF000000u;
    }
    return found;
}

// A PNG is copied as it is, a JPEG is converted, and any other extension fails with the message
// box; the extension's case does not matter. Colours are written only after the file has been
// stored, so a failed import leaves the caller's values alone.
bool import_logo_file(const FOLDER &source_folder, const char *source_name,
                      const FOLDER &target_folder, const char *target_name, uint32_t *colour1,
                      uint32_t *colour2, uint32_t *colour3, uint32_t *colour4, uint32_t *colour5,
                      uint32_t *colour6, uint32_t *colour7, uint32_t *colour8)
{
    if (!source_name || !target_name) {
        error_msgbox(LOGO_SAVE_FAILED);
        return false;
    }
    const char *extension = get_file_extension(source_name);
    bool done = false;
    if (strcasecmp(extension, "png") == 0)
        done = source_folder.copy_file(source_name, target_folder, target_name);
    else if (strcasecmp(extension, "jpg") == 0 || strcasecmp(extension, "jpeg") == 0)
        done = convert_jpeg_to_png(source_folder, source_name, target_folder, target_name);
    if (!done) {
        error_msgbox(LOGO_SAVE_FAILED);
        return false;
    }

    uint32_t colours[8] = {};
    const int found = read_logo_file_name_colours(source_name, colours, 8);
    uint32_t *outputs[8] = {colour1, colour2, colour3, colour4, colour5, colour6, colour7, colour8};
    // Outputs beyond the number of colours found keep what the caller put in them. A null output
    // still uses up its position: with colour1 null, the first colour is dropped and the second
    // goes to colour2.
    for (int i = 0; i < found; ++i) {
        if (outputs[i])
            *outputs[i] = colours[i];
    }
    return true;
}

void build_standard_folders_list(const STANDARD_FOLDER_SOURCES &sources)
{
    // Clearing first lets the list be built again without doubling its entries.
    clear_standard_folders_list();
    add_standard_folder("Data Folder", "$MYCUSTDATA", nullptr, false);
    add_standard_folder("Program Folder", "$MYAPP", nullptr, false);
    add_standard_folder("Saved Games", "$SAVEDGAMES", nullptr, false);
    add_standard_folder("Quickstart Games", "$MYCUSTDATA", "quickstart_games", false);
    add_standard_folder("Schedules", "$MYCUSTDATA", "schedules", false);
    add_standard_folder("Logos", "$MYCUSTDATA", "logos", true);
    add_standard_folder("Logo Templates", "$MYCUSTDATA", "logo_templates", false);
    add_standard_folder("Caps", sources.caps, false);
    add_standard_folder("Jerseys", sources.jerseys, false);
    add_standard_folder("League Images", sources.league_images, true);
    add_standard_folder("League Caps", sources.league_caps, false);
    add_standard_folder("League Jerseys", sources.league_jerseys, false);
}

void clear_standard_folders_list()
{
    standard_folders.clear_elements();
}
