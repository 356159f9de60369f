// tar_unpack.cpp - TAR_FILE: unpacking entries below a target folder, and
// the path helpers of the unpacker.
#include "utilities/tar_file.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/platform_clock.h"
#include "platform/ptr_array.h"
#include "platform/text_file.h"
#include "utilities/text_routines.h"

namespace {

// The folder components of an entry, with "." and empty ones dropped and
// ".." applied; false when ".." would climb above the target.
bool contained_components(const std::string &path, std::vector<std::string> *components)
{
    // "a/./b/../c" gives "a" and "c". "a/../../b" fails at the second "..", when the list is empty
    // again. An empty path succeeds with no components.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (components->empty())
                return false;
            components->pop_back();
        } else if (!part.empty() && part != ".") {
            components->push_back(part);
        }
        start = end + 1;
    }
    return true;
}

// Compares whole paths exactly, case included; record_unpacked uses it to keep a folder from being
// listed twice.
bool list_holds(const OWNED_PTRARRAY<VOND_STRING> *list, const char *path)
{
    for (int32_t i = 0; i < list->count(); ++i) {
        const VOND_STRING *held = list->get(i);
        if (held && held->equals_text(path))
            return true;
    }
    return false;
}

}   // namespace

// Needs a header just read by read_header. TAR_NOTHING_WRITTEN and TAR_FOLDER_FAILED leave the
// entry's data unread, so the caller must then call skip_entry before the next header. After a
// written or empty file the archive already stands at the next header.
int TAR_FILE::unpack_file(const FOLDER &target)
{
    const char type = current_type;
    // In tar headers '0' and a zero byte both mark a regular file, and '7' a contiguous one, which
    // is unpacked the same way; '5' is a folder.
    const bool is_file = type == '0' || type == 0 || type == '7';
    const bool is_folder = type == '5';
    if (!is_file && !is_folder) {
        error_text.append("TAR_FILE::unpack_file - passed over an entry that is not a file: ");
        error_text.append(current_name);
        error_text.append("\n");
        return TAR_NOTHING_WRITTEN;
    }
    std::string name = current_name;
    // Done before any check of the path, so that "a\..\..\b" is cut into components and its ".."
    // parts are seen.
    for (char &c : name) {
        if (c == '\\')
            c = '/';
    }
    if (refuse_absolute_names && !name.empty() && name[0] == '/') {
        error_text.append("TAR_FILE::unpack_file - the path leaves the target folder: ");
        error_text.append(current_name);
        error_text.append("\n");
        return TAR_FOLDER_FAILED;
    }
    // The folder part comes from a shared buffer, so it is copied into a string at once. A folder
    // entry's whole name is its folder part.
    std::string folder_part = is_folder ? name : get_path_folder_part(name.c_str());
    std::string file_part = is_folder ? "" : get_path_file_part(name.c_str());
    if (file_part == ".")
        file_part.clear();
    // A last part of ".." is a step up, not a file name: "a/.." becomes a folder path that leads
    // back to the target, and nothing is written.
    if (file_part == "..") {
        folder_part += "/..";
        file_part.clear();
    }

    std::vector<std::string> components;
    FOLDER file_folder;
    file_folder.assign(target);
    // The whole path is resolved before the first folder is made, so a refused entry creates
    // nothing.
    bool folder_ok = contained_components(folder_part, &components);
    if (!folder_ok) {
        error_text.append("TAR_FILE::unpack_file - the path leaves the target folder: ");
    } else {
        for (const std::string &component : components) {
            if (!file_folder.enter_subfolder(component.c_str(), true)) {
                folder_ok = false;
                error_text.append("TAR_FILE::unpack_file - cannot create the folder of ");
                break;
            }
        }
    }
    if (!folder_ok) {
        error_text.append(current_name);
        error_text.append("\n");
        return TAR_FOLDER_FAILED;
    }
    // Folder entries and names ending in "/" are finished here, with their folders made.
    if (file_part.empty())
        return TAR_NOTHING_WRITTEN;

    if (delete_resized_copies) {
        VOND_STRING base("");
        get_file_base_name(file_part.c_str(), &base);
        base.append("_");
        delete_files_with_prefix(file_folder, base.c_str());
    }
    // Only a file that is in place is recorded; a failed one reaches neither the listing nor the
    // created folders.
    const int result = copy_entry_data(file_folder, file_part.c_str());
    if (result == TAR_EMPTY_FILE || result == TAR_FILE_WRITTEN)
        record_unpacked(target, file_folder, file_part.c_str());
    return result;
}

// The archive must stand at the first byte of the entry's data. On success the data and its
// padding have been read.
int TAR_FILE::copy_entry_data(const FOLDER &file_folder, const char *file_name)
{
    // The entry is written beside its file and renamed over it once whole:
    // a failure keeps the earlier file, and a link in the file's place is
    // replaced, never written through.
    const std::string part_name = unused_name_beside(file_folder, file_name);
    DATA_FILE file;
    if (!file.open(file_folder, part_name.c_str(), DATA_FILE_WRITE, 0)) {
        error_text.append("TAR_FILE::unpack_file - cannot open target file ");
        error_text.append(file_name);
        error_text.append("\n");
        return TAR_FAILED;
    }
    const char *failure = nullptr;
    int64_t left = current_size;
    uint8_t block[TAR_BLOCK_SIZE];
    while (left > 0 && !failure) {
        // Whole blocks are read but only the data is written: 600 bytes are written as 512 and 88.
        const int32_t want = left < TAR_BLOCK_SIZE ? static_cast<int32_t>(left) : TAR_BLOCK_SIZE;
        // The padding of the last block may be missing; the data may not.
        const int32_t got = archive ? archive->read(block, TAR_BLOCK_SIZE) : 0;
        if (got < want) {
            archive_damaged = true;
            failure = "TAR_FILE::unpack_file - error reading from tar file: it ends inside ";
        } else if (file.write(block, want) != want) {
            failure = "TAR_FILE::unpack_file - error writing target file ";
        }
        left -= want;
    }
    // The file is closed before the rename because a write error may show only at the close. An
    // earlier failure keeps its own message.
    if (!file.close() && !failure)
        failure = "TAR_FILE::unpack_file - error writing target file ";
    if (!failure && !file_folder.move_file(part_name.c_str(), file_folder, file_name))
        failure = "TAR_FILE::unpack_file - cannot replace target file ";
    if (failure) {
        // A cut-off file is not left looking like a whole one.
        file_folder.delete_file(part_name.c_str());
        // Every failure text ends where the entry's name is to follow.
        error_text.append(failure);
        error_text.append(current_name);
        error_text.append("\n");
        return TAR_FAILED;
    }
    // An entry without data still makes an empty file, replacing an earlier one.
    return current_size > 0 ? TAR_FILE_WRITTEN : TAR_EMPTY_FILE;
}

// The listing and the folder list are independent: either can be used without the other.
void TAR_FILE::record_unpacked(const FOLDER &target, const FOLDER &file_folder,
                               const char *file_name)
{
    if (listing_on && listing_file) {
        listing_file->write_text(listing_prefix.c_str());
        listing_file->write_text(file_folder.file_path(file_name));
        listing_file->write_text(listing_suffix.c_str());
        listing_file->write_text("\n");
    }
    if (!created_folders)
        return;
    const size_t target_length = std::strlen(target.path());
    std::string path = file_folder.path();
    // Walks up from the file's folder and stops before the target: for "/t" and "/t/a/b" it adds
    // "/t/a/b", then "/t/a". A folder already listed ends the walk, since its parents were added
    // along with it.
    while (path.size() > target_length && !list_holds(created_folders, path.c_str())) {
        created_folders->add(std::make_unique<VOND_STRING>(path.c_str()));
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            break;
        path.erase(slash);
    }
}

void TAR_FILE::note_progress()
{
    if (!progress_callback)
        return;
    const uint64_t now = get_tick_count_ms();
    // The test above 0 also keeps the remainder from dividing by zero. This runs once per entry,
    // not per file: with 10, the callback comes at 10 and 20 files, again for entries that leave
    // the count there, and while the count is still 0.
    const bool by_count = callback_every_files > 0 && unpacked % callback_every_files == 0;
    const bool by_time = callback_interval_ms > 0 && now - last_callback_ms > callback_interval_ms;
    if (by_count || by_time) {
        progress_callback(unpacked);
        // Either kind of call restarts the interval, so the time rule only fills gaps the count
        // rule leaves.
        last_callback_ms = now;
    }
}

bool TAR_FILE::unpack_archive(const FOLDER &target)
{
    unpacked = 0;
    // The result depends on this text being empty, so lines from an earlier run must go. One
    // passed-over link is enough to make the result false, though the other entries are still
    // unpacked.
    error_text.set("");
    archive_damaged = false;
    // Starting from the beginning lets one open archive be unpacked several times.
    if (!archive || !archive->seek(0, false))
        return false;
    while (read_header()) {
        const int result = unpack_file(target);
        if (result == TAR_EMPTY_FILE || result == TAR_FILE_WRITTEN)
            ++unpacked;
        if (result == TAR_FAILED)
            break;
        // Unwritten entries still have their data ahead of the next header. Written ones must not
        // be skipped again, or the following entry would be lost.
        if (current_size > 0 && (result == TAR_NOTHING_WRITTEN || result == TAR_FOLDER_FAILED) &&
            !skip_entry())
            break;
        note_progress();
    }
    // read_header gives false both at the end and on damage; the flag and the text tell them
    // apart.
    return error_text.is_empty() && !archive_damaged;
}

bool TAR_FILE::unpack_selected(const FOLDER &target, const char *name_part, bool first_only,
                               int32_t *out_count)
{
    if (out_count)
        *out_count = 0;
    // On this return error_text and the unpacked count keep their values from the run before.
    if (!name_part || !name_part[0] || !archive)
        return false;
    unpacked = 0;
    error_text.set("");
    archive_damaged = false;
    if (!archive->seek(0, false))
        return false;
    // With this start value an archive holding no matching entry gives true; out_count, left at 0,
    // shows that nothing was found.
    int last_result = TAR_FILE_WRITTEN;
    while (read_header()) {
        // The whole stored name is searched, folders included: "logos" matches "Logos/a.png".
        if (!strcasestr(current_name, name_part)) {
            if (!skip_entry())
                break;
            note_progress();
            continue;
        }
        last_result = unpack_file(target);
        if (last_result == TAR_EMPTY_FILE || last_result == TAR_FILE_WRITTEN) {
            ++unpacked;
            if (out_count)
                ++*out_count;
        }
        if (last_result == TAR_FAILED)
            break;
        if (current_size > 0 &&
            (last_result == TAR_NOTHING_WRITTEN || last_result == TAR_FOLDER_FAILED) &&
            !skip_entry())
            break;
        note_progress();
        // The first match ends the run whatever came of it, so a matching folder entry stops it
        // with nothing written and a false result.
        if (first_only)
            break;
    }
    // Of several matches only the last one's result counts here; earlier ones that were not
    // written show in error_text and in out_count.
    return (last_result == TAR_EMPTY_FILE || last_result == TAR_FILE_WRITTEN) && !archive_damaged;
}

// "x.png", "/x.png" and a null path all give an empty text, so the result does not tell a name at
// the root from one without a folder.
const char *get_path_folder_part(const char *path)
{
    static std::string folder;
    folder.clear();
    if (path) {
        if (const char *last = last_path_separator(path))
            folder.assign(path, static_cast<size_t>(last - path));
    }
    return folder.c_str();
}

// The result points into path and lives only as long as it does. A path ending in a separator
// gives an empty text, as does null.
const char *get_path_file_part(const char *path)
{
    if (!path)
        return "";
    const char *last = last_path_separator(path);
    return last ? last + 1 : path;
}

bool create_folder_path(FOLDER *folder, const char *path)
{
    if (!folder || !path)
        return false;
    if (*path == '/')
        ++path;
    bool ok = true;
    std::string text = path;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(start, end - start);
        // The step stands before "&& ok" so that it is still carried out after an earlier one has
        // failed.
        if (part == "..")
            ok = folder->go_to_parent() && ok;
        else if (!part.empty())
            ok = folder->enter_subfolder(part.c_str(), true) && ok;
        start = end + 1;
    }
    return ok;
}

bool delete_files_with_prefix(const FOLDER &folder, const char *prefix)
{
    if (!prefix)
        return false;
    std::vector<FOLDER_ITEM> items;
    // The names are collected before the first deletion, so the listing does not run over a folder
    // that is changing.
    list_folder_entries(folder, &items, false, prefix, MATCH_BEGINS_WITH_IGNORE_CASE, true);
    // A failed deletion does not stop the others, and no matching file at all counts as success.
    bool ok = true;
    for (const FOLDER_ITEM &item : items) {
        if (!folder.delete_file(item.name.c_str()))
            ok = false;
    }
    return ok;
}
