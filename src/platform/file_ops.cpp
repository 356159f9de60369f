// file_ops.cpp - opening, testing, moving, copying and deleting the files of
// a folder, folder listings and the drive list.
#include "platform/file_ops.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "platform/text_encoding.h"

namespace {

constexpr int MAX_DELETE_DEPTH = 256;

bool ascii_less_ignoring_case(const std::string &a, const std::string &b)
{
    const int order = strcasecmp(a.c_str(), b.c_str());
    return order != 0 ? order < 0 : a < b;
}

// The names of a folder in the program's text, sorted; false when the
// folder cannot be read.
bool read_folder_names(const std::string &path, std::vector<std::string> *names)
{
    DIR *dir = opendir(utf8_path(path.c_str()).c_str());
    if (!dir)
        return false;
    while (const dirent *entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names->push_back(internal_from_utf8(entry->d_name));
    }
    closedir(dir);
    std::sort(names->begin(), names->end(), ascii_less_ignoring_case);
    return true;
}

void fill_info(const struct stat &status, const char *name, FILE_INFO *info)
{
    info->is_folder = S_ISDIR(status.st_mode);
    info->hidden_or_system = name[0] == '.';
    info->permissions = FILE_PERMISSION_PRESENT;
    if (status.st_mode & S_IWUSR)
        info->permissions |= FILE_PERMISSION_WRITABLE;
    info->size = status.st_size;
    info->time = status.st_mtime;
}

bool is_own_program(const std::string &native_path)
{
    char own[4096];
    const ssize_t length = readlink("/proc/self/exe", own, sizeof own - 1);
    if (length <= 0)
        return false;
    own[length] = '\0';
    char *resolved = realpath(native_path.c_str(), nullptr);
    const bool same = resolved && std::strcmp(resolved, own) == 0;
    std::free(resolved);
    return same;
}

bool copy_native_file(const std::string &source, const std::string &target)
{
    struct stat source_status;
    struct stat target_status;
    if (stat(source.c_str(), &source_status) != 0 || !S_ISREG(source_status.st_mode))
        return false;
    // Copying a file onto itself would empty it before reading it.
    if (stat(target.c_str(), &target_status) == 0 && source_status.st_dev == target_status.st_dev
        && source_status.st_ino == target_status.st_ino)
        return true;
    FILE *in = std::fopen(source.c_str(), "rbe");
    if (!in)
        return false;
    FILE *out = std::fopen(target.c_str(), "wbe");
    if (!out) {
        std::fclose(in);
        return false;
    }
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    for (;;) {
        const size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
        if (got > 0 && std::fwrite(buffer.data(), 1, got, out) != got) {
            ok = false;
            break;
        }
        if (got < buffer.size()) {
            ok = !std::ferror(in);
            break;
        }
    }
    std::fclose(in);
    if (std::fclose(out) != 0)
        ok = false;
    if (!ok)
        unlink(target.c_str());   // no half copy stays behind
    return ok;
}

// Removes everything below an open folder without following any link.
void empty_folder_at(int folder_fd, int depth)
{
    DIR *dir = fdopendir(folder_fd);
    if (!dir) {
        close(folder_fd);
        return;
    }
    std::vector<std::string> names;
    while (const dirent *entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    const int fd = dirfd(dir);
    for (const std::string &name : names) {
        struct stat status;
        if (fstatat(fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            if (depth >= MAX_DELETE_DEPTH)
                continue;
            const int child = openat(fd, name.c_str(),
                                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0)
                empty_folder_at(child, depth + 1);
            unlinkat(fd, name.c_str(), AT_REMOVEDIR);
        } else {
            unlinkat(fd, name.c_str(), 0);
        }
    }
    closedir(dir);
}

}   // namespace

class FOLDER_LISTING {
public:
    FOLDER folder;
    std::vector<std::string> names;
    size_t next = 0;
    std::string pattern;
    bool include_hidden = false;
    int32_t match_mode = MATCH_ENDS_WITH;
    bool pattern_applies_to_folders = false;
    std::string current_name;
};

bool is_directory(const char *path)
{
    struct stat status;
    return path && stat(utf8_path(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string utf8_path(const char *path)
{
    return utf8_from_internal(path ? path : "");
}

std::string FOLDER::existing_name(const char *name) const
{
    if (!name || !name[0] || std::strchr(name, '/'))
        return name ? name : "";
    struct stat status;
    if (lstat(native_path(name).c_str(), &status) == 0)
        return name;
    std::vector<std::string> names;
    if (read_folder_names(folder_path, &names)) {
        for (const std::string &candidate : names) {
            if (strcasecmp(candidate.c_str(), name) == 0)
                return candidate;
        }
    }
    return name;
}

FILE *FOLDER::open_file(const char *mode, const char *name) const
{
    if (!mode || !name || !name[0])
        return nullptr;
    if (file_call_fails(FILE_CALL::OPEN))
        return nullptr;
    const std::string path = native_path(existing_name(name).c_str());
    // "e": no descriptor leaks into programs the game starts.
    FILE *file = std::fopen(path.c_str(), (std::string(mode) + "e").c_str());
    // Update modes create a missing file, and only a missing one: retrying
    // after any other failure would empty a file that exists.
    if (!file && errno == ENOENT) {
        if (std::strcmp(mode, "r+b") == 0)
            file = std::fopen(path.c_str(), "wbe");
        else if (std::strcmp(mode, "r+") == 0)
            file = std::fopen(path.c_str(), "we");
    }
    // Names beginning with "." are hidden by themselves on Linux.
    return file;
}

std::string unused_name_beside(const FOLDER &folder, const char *name)
{
    const std::string base = std::string(name ? name : "") + ".part";
    std::string candidate = base;
    // lstat: a link, even a dangling one, is taken, never written through.
    const auto is_taken = [&folder](const std::string &wanted) {
        struct stat status;
        return lstat(folder.native_path(folder.existing_name(wanted.c_str()).c_str()).c_str(),
                     &status) == 0;
    };
    for (int number = 2; is_taken(candidate); ++number)
        candidate = base + std::to_string(number);
    return candidate;
}

bool FOLDER::file_exists(const char *name) const
{
    if (!name || !name[0])
        return false;
    struct stat status;
    return stat(native_path(existing_name(name).c_str()).c_str(), &status) == 0;
}

bool FOLDER::delete_file(const char *name) const
{
    if (!name || !name[0] || file_call_fails(FILE_CALL::DELETE))
        return false;
    const std::string path = native_path(existing_name(name).c_str());
    struct stat status;
    if (lstat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode) && unlink(path.c_str()) == 0)
        return true;
    return is_own_program(path);
}

bool FOLDER::move_file(const char *name, const FOLDER &target, const char *new_name) const
{
    if (!name || !name[0] || file_call_fails(FILE_CALL::RENAME))
        return false;
    const std::string source_name = existing_name(name);
    const std::string source = native_path(source_name.c_str());
    const std::string destination = target.native_path(new_name ? new_name : source_name.c_str());
    if (rename(source.c_str(), destination.c_str()) == 0)
        return true;
    // Across file systems a move is a copy and a delete.
    if (errno != EXDEV || !copy_native_file(source, destination))
        return false;
    unlink(source.c_str());
    return true;
}

bool FOLDER::copy_file(const char *name, const FOLDER &target, const char *new_name) const
{
    if (!name || !name[0] || file_call_fails(FILE_CALL::COPY))
        return false;
    const std::string source_name = existing_name(name);
    return copy_native_file(native_path(source_name.c_str()),
                            target.native_path(new_name ? new_name : source_name.c_str()));
}

bool FOLDER::get_file_info(const char *name, FILE_INFO *info) const
{
    if (!name || !name[0] || !info)
        return false;
    const std::string real_name = existing_name(name);
    struct stat status;
    if (stat(native_path(real_name.c_str()).c_str(), &status) != 0)
        return false;
    fill_info(status, real_name.c_str(), info);
    return true;
}

bool FOLDER::clear_file_attributes(const char *name) const
{
    if (!name || !name[0] || file_call_fails(FILE_CALL::ATTRIBUTES))
        return false;
    const std::string path = native_path(existing_name(name).c_str());
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return false;
    return chmod(path.c_str(), (status.st_mode & 07777) | S_IRUSR | S_IWUSR) == 0;
}

bool FOLDER::remove_subfolder(const char *name, bool with_contents) const
{
    if (!name || !name[0] || file_call_fails(FILE_CALL::DELETE))
        return false;
    const std::string real_name = existing_name(name);
    if (with_contents && !empty_subfolder(real_name.c_str()))
        return false;
    const std::string path = native_path(real_name.c_str());
    rmdir(path.c_str());
    struct stat status;
    return lstat(path.c_str(), &status) != 0;
}

bool FOLDER::empty_subfolder(const char *name) const
{
    if (!name || !name[0] || file_call_fails(FILE_CALL::DELETE))
        return false;
    // O_NOFOLLOW: a link in place of the subfolder is not ours to empty.
    const int fd = open(native_path(existing_name(name).c_str()).c_str(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    empty_folder_at(fd, 0);
    return true;
}

bool FOLDER::set_to_drive(int index)
{
    const char *drive = get_drive_path(index);
    if (!drive)
        return false;
    folder_path = drive;
    return true;
}

int FOLDER::drive_index() const
{
    return 0;
}

bool name_matches_pattern(const char *name, const char *pattern, int32_t match_mode)
{
    const size_t name_length = std::strlen(name);
    const size_t pattern_length = std::strlen(pattern);
    switch (match_mode) {
    case MATCH_ENDS_WITH_IGNORE_CASE:
        return name_length >= pattern_length
            && strcasecmp(name + name_length - pattern_length, pattern) == 0;
    case MATCH_BEGINS_WITH:
        return std::strncmp(name, pattern, pattern_length) == 0;
    case MATCH_BEGINS_WITH_IGNORE_CASE:
        return strncasecmp(name, pattern, pattern_length) == 0;
    case MATCH_CONTAINS:
        return std::strstr(name, pattern) != nullptr;
    case MATCH_CONTAINS_IGNORE_CASE:
        for (size_t start = 0; start + pattern_length <= name_length; ++start) {
            if (strncasecmp(name + start, pattern, pattern_length) == 0)
                return true;
        }
        return false;
    case MATCH_EQUALS:
        return std::strcmp(name, pattern) == 0;
    case MATCH_EQUALS_IGNORE_CASE:
        return strcasecmp(name, pattern) == 0;
    default:
        return name_length >= pattern_length
            && std::strcmp(name + name_length - pattern_length, pattern) == 0;
    }
}

void FOLDER_LISTING_DELETER::operator()(FOLDER_LISTING *listing) const
{
    std::default_delete<FOLDER_LISTING>()(listing);
}

FOLDER_LISTING_PTR open_folder_listing(const FOLDER &folder, const char *pattern,
                                       bool include_hidden, int32_t match_mode,
                                       bool pattern_applies_to_folders)
{
    FOLDER_LISTING_PTR listing(std::make_unique<FOLDER_LISTING>().release());
    if (!read_folder_names(folder.path(), &listing->names))
        return nullptr;
    listing->folder = folder;
    listing->pattern = pattern ? std::string(pattern).substr(0, 255) : std::string();
    listing->include_hidden = include_hidden;
    listing->match_mode = match_mode;
    listing->pattern_applies_to_folders = pattern_applies_to_folders;
    return listing;
}

bool next_folder_entry(FOLDER_LISTING *listing, FOLDER_ENTRY *entry)
{
    if (!listing || !entry)
        return false;
    while (listing->next < listing->names.size()) {
        const std::string &name = listing->names[listing->next++];
        FILE_INFO info;
        if (!listing->folder.get_file_info(name.c_str(), &info))
            continue;   // gone since the listing was opened, or a dangling link
        if (info.hidden_or_system && !listing->include_hidden)
            continue;
        if (!listing->pattern.empty() && (!info.is_folder || listing->pattern_applies_to_folders)
            && !name_matches_pattern(name.c_str(), listing->pattern.c_str(), listing->match_mode))
            continue;
        listing->current_name = name;
        entry->folder = &listing->folder;
        entry->name = listing->current_name.c_str();
        entry->is_folder = info.is_folder;
        entry->hidden_or_system = info.hidden_or_system;
        entry->permissions = info.permissions;
        entry->size = info.size;
        entry->time = info.time;
        return true;
    }
    return false;
}

void close_folder_listing(FOLDER_LISTING_PTR &listing)
{
    listing.reset();
}

bool list_folder_entries(const FOLDER &folder, std::vector<FOLDER_ITEM> *items, bool want_folders,
                         const char *pattern, int32_t match_mode, bool include_hidden, bool append)
{
    if (!items)
        return false;
    if (!append)
        items->clear();
    FOLDER_LISTING_PTR listing =
        open_folder_listing(folder, pattern, include_hidden, match_mode, false);
    if (!listing)
        return false;
    FOLDER_ENTRY entry;
    while (next_folder_entry(listing.get(), &entry)) {
        if (entry.is_folder != want_folders)
            continue;
        FOLDER_ITEM item;
        item.folder_path = folder.path();
        item.name = entry.name;
        item.is_folder = entry.is_folder;
        item.hidden_or_system = entry.hidden_or_system;
        item.read_only = !(entry.permissions & FILE_PERMISSION_WRITABLE);
        item.size = entry.size;
        item.time = entry.time;
        items->push_back(std::move(item));
    }
    close_folder_listing(listing);
    return true;
}

bool get_logical_drives(const char **list)
{
    static const char DRIVES[] = "/\0";
    if (list)
        *list = DRIVES;
    return true;
}

int count_drives()
{
    return 1;
}

const char *get_drive_path(int index)
{
    return index == 0 ? "/" : nullptr;
}

const char *format_byte_size(int64_t count)
{
    static char buffer[64];
    constexpr double KILO = 1024.0;
    if (count > (int64_t{1} << 30))
        std::snprintf(buffer, sizeof buffer, "%.1lf %s", count / (KILO * KILO * KILO), "G");
    else if (count > (int64_t{1} << 20))
        std::snprintf(buffer, sizeof buffer, "%.1lf %s", count / (KILO * KILO), "M");
    else if (count > 1024)
        std::snprintf(buffer, sizeof buffer, "%.1lf %s", count / KILO, "k");
    else
        std::snprintf(buffer, sizeof buffer, "%.1lf %s", static_cast<double>(count), "b");
    return buffer;
}

bool sync_file(FILE *file)
{
    if (!file || file_call_fails(FILE_CALL::FLUSH))
        return false;
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

bool sync_folder(const FOLDER &folder)
{
    if (file_call_fails(FILE_CALL::FLUSH))
        return false;
    const int descriptor = open(folder.native_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}
