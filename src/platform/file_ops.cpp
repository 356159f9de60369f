// file_ops.cpp - opening, testing, moving, copying and deleting the files of
// a folder, folder listings and the drive list.
#include "platform/file_ops.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <strings.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

#include "platform/crc32.h"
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

// Calls use with the path as the system takes it: a plain path as it is,
// with no copy, as the name checks of every file written read it.
template <typename USE> auto with_native_path(const std::string &path, USE use)
{
    if (is_plain_ascii(path))
        return use(path.c_str());
    const std::string converted = utf8_path(path.c_str());
    return use(converted.c_str());
}

// Calls use with the native path of a name in a folder, joined as join_path
// joins them in a buffer kept per thread: a look at a file (the checks of
// every file written) makes no string of its own. use must not come back
// here.
template <typename USE> auto with_file_native_path(const char *folder_path, const char *name, USE use)
{
    thread_local std::string joined;
    joined.clear();
    if (std::strcmp(folder_path, "/") != 0)
        joined.append(folder_path);
    joined.push_back('/');
    joined.append(name);
    return with_native_path(joined, use);
}

// The names of a folder in the program's text, in place of what the list
// held; false when the folder cannot be read. The names are written over
// the list's own entries, so that a list read again and again (a large
// folder checked as it fills) keeps their room. Sorted ignoring case unless
// the caller's use is blind to the order: the name cache groups the names
// by their lower case and keeps each group in byte order itself, and a
// folder it checks as it fills (a year's game logs) is listed a hundred
// times over.
// With keep, only the names it takes are held: a caller that wants a few
// names of a large folder sorts just those (their order among themselves is
// the listing's). The names keep is handed end in a NUL. With maybe_links,
// the names held that the listing shows as links, or as entries of a kind
// it does not tell, are added there too, in the listing's order.
enum class NAME_ORDER : uint8_t { SORTED, AS_LISTED };

template <typename KEEP>
bool read_folder_names(const std::string &path, std::vector<std::string> *names, NAME_ORDER order, KEEP keep,
                       std::vector<std::string> *maybe_links = nullptr)
{
    DIR *dir = with_native_path(path, [](const char *native) { return opendir(native); });
    if (!dir)
        return false;
    size_t count = 0;
    while (const dirent *entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        const std::string_view raw = entry->d_name;
        const bool plain = is_plain_ascii(raw);
        if (plain && !keep(raw))
            continue;
        if (count == names->size())
            names->emplace_back();
        std::string &name = (*names)[count];
        if (plain)
            name.assign(raw);
        else
            name = internal_from_utf8(raw);
        if (!plain && !keep(std::string_view(name)))
            continue;
        if (maybe_links && (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN))
            maybe_links->push_back(name);
        ++count;
    }
    closedir(dir);
    names->resize(count);
    if (order == NAME_ORDER::SORTED)
        std::sort(names->begin(), names->end(), ascii_less_ignoring_case);
    return true;
}

bool read_folder_names(const std::string &path, std::vector<std::string> *names,
                       NAME_ORDER order = NAME_ORDER::SORTED)
{
    return read_folder_names(path, names, order, [](std::string_view) { return true; });
}

// What tells a folder's listing apart from a later one: any entry made,
// renamed or removed changes the folder's modification time.
struct FOLDER_STAMP {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FOLDER_STAMP &other) const
    {
        return device == other.device && inode == other.inode
            && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
            && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

bool read_folder_stamp(const std::string &path, FOLDER_STAMP *stamp)
{
    struct stat status;
    const int failed = with_native_path(path, [&status](const char *native) { return stat(native, &status); });
    if (failed != 0 || !S_ISDIR(status.st_mode))
        return false;
    *stamp = {status.st_dev, status.st_ino, status.st_mtim, status.st_ctim};
    return true;
}

// The names of recently searched folders by their lower-case form, so that
// looking up a missing name (every new file) costs a stat of the folder
// rather than a listing of it. A folder whose stamp has moved is listed
// again; the program's own creates, moves and deletes keep a current
// listing current instead of making it stale, so a folder the program
// fills is listed at most once a clock tick.
class FOLDER_NAME_CACHE {
public:
    // The name ignoring ASCII case: the first of its equals in byte order,
    // as a sorted listing would give it; empty when there is none.
    std::string find(const std::string &folder_path, const char *name)
    {
        bool current = false;
        return find(folder_path, name, &current);
    }

    // The same, with what is_current would answer just after it: a change
    // of the program's own that follows a look-up at once (the file made
    // under a name found missing) need not read the folder's stamp again.
    std::string find(const std::string &folder_path, const char *name, bool *current)
    {
        std::string found;
        with_names(folder_path, current, [&](const NAMES &names) { found = first_of(names, name); });
        return found;
    }

    // The folder's names that keep takes, from the listing find would
    // answer from, sorted as a sorted listing has them (a total order, so
    // the order the kept names come in does not matter): a folder listed
    // again and again while the program fills it (a new world's logos, a
    // team at a time) costs a stat where it was a listing. keep judges the
    // names in the program's text, as read_folder_names has them. False
    // when the folder cannot be read.
    template <typename KEEP>
    bool names_taken(const std::string &folder_path, std::vector<std::string> *taken, KEEP keep)
    {
        bool current = false;
        taken->clear();
        if (!with_names(folder_path, &current, [&](const NAMES &names) {
                for (const auto &[lower, same] : names)
                    for (const std::string &name : same)
                        if (keep(std::string_view(name)))
                            taken->push_back(name);
            }))
            return false;
        std::sort(taken->begin(), taken->end(), ascii_less_ignoring_case);
        return true;
    }

    // use(names) with the folder's names grouped by their lower case: the
    // kept listing, listed again when it is stale, or, when it cannot be
    // kept, a listing made for the ask. False, use not called, when the
    // folder cannot be read. *current as find tells it.
    template <typename USE> bool with_names(const std::string &folder_path, bool *current, USE use)
    {
        *current = false;
        if (!keeping.load(std::memory_order_relaxed)) {
            std::vector<std::string> listed;
            if (!read_folder_names(folder_path, &listed, NAME_ORDER::AS_LISTED))
                return false;
            use(names_of(listed));
            return true;
        }
        FOLDER_STAMP stamp;
        if (!read_folder_stamp(folder_path, &stamp))
            return false;
        const std::lock_guard<std::mutex> lock(mutex);
        auto entry = folders.find(folder_path);
        const timespec now = coarse_now();
        // Kept through changes of our own, the tick of the last one now
        // over: listed again for a change from outside in that tick. A
        // folder the program fills (a save's hundreds of new files) comes
        // here about once a file, and there was rarely such a change: the
        // kept names stand when the listing holds just them. A large folder
        // is listed again after a share of its size in changes of our own,
        // not after each, so that a file added to it costs the same in an
        // empty folder and in one of thousands: there a change from outside
        // in the tick of one of ours shows some changes later, or at once
        // with the next change from outside.
        const bool kept_through_own_changes = entry != folders.end() && entry->second.stamp == stamp
            && !entry->second.settled && is_past(stamp, now) && is_due_a_check(entry->second);
        if (entry == folders.end() || !(entry->second.stamp == stamp) || kept_through_own_changes) {
            std::vector<std::string> &listed = listing;   // under the lock
            if (!read_folder_names(folder_path, &listed, NAME_ORDER::AS_LISTED))
                return false;
            FOLDER_STAMP after;
            const bool unchanged = read_folder_stamp(folder_path, &after) && after == stamp;
            if (unchanged && kept_through_own_changes && holds_exactly(entry->second, listed)) {
                entry->second.settled = true;
                entry->second.unchecked_changes = 0;
                *current = true;
                use(entry->second.names);
                return true;
            }
            NAMES names = names_of(listed);
            if (!unchanged) {
                use(names);   // changed while listed: not kept
                return true;
            }
            if (!kept_through_own_changes && folders.size() >= MAX_FOLDERS)
                folders.clear();
            // File times come from the coarse clock, so a change later in the
            // tick of the folder's last change leaves its stamp as it is: a
            // listing made in that tick, or kept through a change of our own
            // in it, is listed again once the tick is over.
            entry = folders.insert_or_assign(folder_path, FOLDER_NAMES{stamp, std::move(names), is_past(stamp, now),
                                                                       0, listed.size(), fingerprint_of(listed)})
                        .first;
        }
        // The kept stamp is the one just read, the folder unchanged since.
        *current = true;
        use(entry->second.names);
        return true;
    }

    // What the kept listing answers for a name about to be written, with no
    // look at the name itself: false when the folder has no kept listing
    // that find would trust as it stands (none, another stamp, or one due
    // to be listed again), and the caller looks as before. Otherwise *found
    // is the name as given when the listing holds it, else the first of its
    // equals ignoring case, else empty; the listing is current just after.
    bool kept_answer(const std::string &folder_path, const char *name, std::string *found)
    {
        if (!keeping.load(std::memory_order_relaxed))
            return false;
        const std::lock_guard<std::mutex> lock(mutex);
        const auto entry = folders.find(folder_path);
        FOLDER_STAMP stamp;
        if (entry == folders.end() || !read_folder_stamp(folder_path, &stamp) || !(entry->second.stamp == stamp))
            return false;
        const FOLDER_NAMES &kept = entry->second;
        if (!kept.settled && is_past(stamp, coarse_now()) && is_due_a_check(kept))
            return false;
        const auto group = kept.names.find(lower_case_of(name));
        if (group == kept.names.end())
            found->clear();
        else if (std::binary_search(group->second.begin(), group->second.end(), name))
            found->assign(name);
        else
            *found = group->second.front();
        return true;
    }

    // Whether a kept listing of the folder, taken as it stands (its stamp
    // not read), holds no name equal to this one ignoring case: a hint that
    // a look at the name as given would find nothing, for a caller that
    // then asks find, which reads the stamp, before it makes the file.
    bool kept_lacks(const std::string &folder_path, const char *name)
    {
        if (!keeping.load(std::memory_order_relaxed))
            return false;
        const std::lock_guard<std::mutex> lock(mutex);
        const auto entry = folders.find(folder_path);
        return entry != folders.end() && !entry->second.names.contains(lower_case_of(name));
    }

    // Whether the folder's kept listing is settled (read after the tick of
    // its stamp, with no change of ours since) and, its stamp read now the
    // same, holds no name equal to this one ignoring case: then the name is
    // missing in every case, with no look at it. Exact, as any change to
    // the folder after such a listing falls in a later tick and moves the
    // stamp. A name the listing holds, or any other listing, costs no call:
    // false, and the caller looks as before.
    bool settled_lacks(const std::string &folder_path, const char *name)
    {
        if (!keeping.load(std::memory_order_relaxed))
            return false;
        const std::lock_guard<std::mutex> lock(mutex);
        const auto entry = folders.find(folder_path);
        if (entry == folders.end() || !entry->second.settled || entry->second.names.contains(lower_case_of(name)))
            return false;
        FOLDER_STAMP stamp;
        return read_folder_stamp(folder_path, &stamp) && entry->second.stamp == stamp;
    }

    // Whether the kept listing of the folder is current, read just before
    // the program changes the folder. A folder with no kept listing is not
    // looked at: nothing kept could be current.
    bool is_current(const std::string &folder_path)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto entry = folders.find(folder_path);
        if (entry == folders.end())
            return false;
        FOLDER_STAMP stamp;
        return read_folder_stamp(folder_path, &stamp) && entry->second.stamp == stamp;
    }

    // After the program's own change: a listing current before it takes the
    // change and the new stamp; any other is forgotten. The folder's stamp
    // is read only for a listing kept.
    void note_change(const std::string &folder_path, bool was_current, const char *added,
                     const char *removed)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto entry = folders.find(folder_path);
        if (entry == folders.end())
            return;
        FOLDER_STAMP stamp;
        const bool read = was_current && read_folder_stamp(folder_path, &stamp);
        if (!was_current || !read) {
            folders.erase(entry);
            return;
        }
        FOLDER_NAMES &kept = entry->second;
        if (removed && removed[0]) {
            const auto group = kept.names.find(lower_case_of(removed));
            if (group != kept.names.end()
                && std::erase_if(group->second, [removed](const std::string &kept) { return kept == removed; }) != 0) {
                --kept.count;
                kept.fingerprint -= name_hash(removed);
                if (group->second.empty())
                    kept.names.erase(group);
            }
        }
        if (added && added[0] && insert(&kept.names, added)) {
            ++kept.count;
            kept.fingerprint += name_hash(added);
        }
        kept.stamp = stamp;
        // Another change in the tick of this one would not move the stamp.
        kept.settled = false;
        ++kept.unchecked_changes;
    }

    void keep_listings(bool keep)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        keeping.store(keep, std::memory_order_relaxed);
        if (!keep)
            folders.clear();
    }

private:
    using NAMES = std::unordered_map<std::string, std::vector<std::string>>;
    struct FOLDER_NAMES {
        FOLDER_STAMP stamp;
        NAMES names;
        bool settled = false;   // listed after the tick of the stamp
        size_t unchecked_changes = 0;   // our own, since it was listed
        // How many names are kept and the sum of their hashes, kept with
        // them: a listing is checked against them name by name with no
        // look-up in the groups.
        size_t count = 0;
        uint64_t fingerprint = 0;
    };

    // Listed again once our own changes since its listing reach a
    // CHECK_SHARE-th of its names: after every change of a folder of at
    // most CHECK_SHARE names, so each change costs the reading of about
    // CHECK_SHARE names.
    static constexpr size_t CHECK_SHARE = 16;
    static bool is_due_a_check(const FOLDER_NAMES &kept)
    {
        return kept.unchecked_changes * CHECK_SHARE >= kept.names.size();
    }

    static timespec coarse_now()
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        return now;
    }

    // Whether the clock is past the tick of a time; a time of whole seconds
    // may come from a file system that keeps no finer times.
    static bool is_past(const timespec &time, const timespec &now)
    {
        if (time.tv_nsec == 0)
            return now.tv_sec > time.tv_sec;
        return now.tv_sec > time.tv_sec || (now.tv_sec == time.tv_sec && now.tv_nsec > time.tv_nsec);
    }

    static bool is_past(const FOLDER_STAMP &stamp, const timespec &now)
    {
        return is_past(stamp.modified, now) && is_past(stamp.changed, now);
    }
    static constexpr size_t MAX_FOLDERS = 32;

    // The name's lower case in a kept room: every file opened for writing
    // notes its name, most of them names already kept.
    static const std::string &lower_case_of(const char *name)
    {
        thread_local std::string lower;
        lower.assign(name);
        for (char &c : lower)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return lower;
    }

    // True when the name was not kept before.
    static bool insert(NAMES *names, const char *name)
    {
        const std::string &lower = lower_case_of(name);
        auto group = names->find(lower);
        if (group == names->end())
            group = names->emplace(lower, std::vector<std::string>()).first;
        std::vector<std::string> &same = group->second;
        const auto at = std::lower_bound(same.begin(), same.end(), name);
        if (at != same.end() && *at == name)
            return false;
        same.emplace(at, name);
        return true;
    }

    static uint64_t name_hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

    // The order-blind sum of a listing's name hashes (a listing holds each
    // name once).
    static uint64_t fingerprint_of(const std::vector<std::string> &listed)
    {
        uint64_t sum = 0;
        for (const std::string &listed_name : listed)
            sum += name_hash(listed_name);
        return sum;
    }

    static NAMES names_of(const std::vector<std::string> &listed)
    {
        NAMES names;
        for (const std::string &listed_name : listed)
            insert(&names, listed_name.c_str());
        return names;
    }

    // Whether the kept names are the listed ones, no more and no fewer, by
    // their count and the sum of their hashes: a folder checked as it fills
    // (a year's box scores, thousands of names) is checked by hashing each
    // listed name, where looking each up in the groups waited on memory at
    // nearly every name. A listing that differs and still sums the same
    // wants a 64-bit coincidence.
    static bool holds_exactly(const FOLDER_NAMES &kept, const std::vector<std::string> &listed)
    {
        return kept.count == listed.size() && kept.fingerprint == fingerprint_of(listed);
    }

    static std::string first_of(const NAMES &names, const char *name)
    {
        const auto group = names.find(lower_case_of(name));
        return group == names.end() ? std::string() : group->second.front();
    }

    std::mutex mutex;
    std::vector<std::string> listing;   // the last listing read, its room kept
    std::atomic<bool> keeping{true};
    std::unordered_map<std::string, FOLDER_NAMES> folders;
};

FOLDER_NAME_CACHE &name_cache()
{
    static FOLDER_NAME_CACHE cache;
    return cache;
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

// Reads the file from where its offset stands and hands each block read to
// use, which answers false to end the walk; false when a read fails or use
// ended it. A file read to size (when above 0) is done: the call that would
// only find its end is not made.
template <typename USE> bool for_each_block(int in, int64_t size, USE use)
{
    constexpr size_t BUFFER_BYTES = 1 << 16;
    // Left unset: only bytes read into it are ever used.
    const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(BUFFER_BYTES);
    for (int64_t total = 0; size <= 0 || total < size;) {
        const ssize_t got = read(in, buffer.get(), BUFFER_BYTES);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!use(buffer.get(), static_cast<size_t>(got)))
            return false;
        total += got;
    }
    return true;
}

// Writes the bytes out from where the file's offset stands, each write
// carried through to the last byte.
bool write_all(int out, const char *bytes, size_t length)
{
    for (size_t written = 0; written < length;) {
        const ssize_t put = write(out, bytes + written, length - written);
        if (put < 0 && errno != EINTR)
            return false;
        if (put > 0)
            written += static_cast<size_t>(put);
    }
    return true;
}

// Reads into a buffer of ours and writes it out, from where both files'
// offsets stand. With a sum, the CRC-32 of the bytes copied is added to it.
bool copy_through_buffer(int in, int out, int64_t size = 0, uint32_t *sum = nullptr)
{
    return for_each_block(in, size, [out, sum](const char *bytes, size_t length) {
        if (sum)
            *sum = crc32_sum(*sum, bytes, length);
        return write_all(out, bytes, length);
    });
}

// The kernel moves the bytes itself where the file systems let it, with no
// trip through user space. A refusal (another file system, an old kernel)
// or an early end (a file system that copies nothing) hands over to the
// buffer from where the offsets stand, which finishes the copy or meets
// the real error (a full disk) itself. A file copied to the size its
// status gave is done: the calls that would only find its end are not
// made (two for each of the thousands of installed files).
bool copy_contents(int in, int out, int64_t size)
{
    constexpr size_t KERNEL_CHUNK_BYTES = size_t(1) << 30;
    int64_t copied = 0;
    for (ssize_t moved = 0; (moved = copy_file_range(in, nullptr, out, nullptr, KERNEL_CHUNK_BYTES, 0)) > 0;) {
        copied += moved;
        if (size > 0 && copied == size)
            return true;
    }
    return copy_through_buffer(in, out);
}

// With crc, the CRC-32 of the bytes copied (the file's own bytes when it
// is copied onto itself): the copy then goes through our buffer, where the
// kernel's copy would leave a caller to read the file again for its sum.
bool copy_native_file(const std::string &source, const std::string &target, bool sync = true,
                      uint32_t *crc = nullptr)
{
    // Opened with no wait on a pipe or a terminal, then asked what it is
    // through the descriptor: no second walk of its path.
    const int in = open(source.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat source_status;
    if (fstat(in, &source_status) != 0 || !S_ISREG(source_status.st_mode)) {
        close(in);
        return false;
    }
    // A file made new (most copies: the installed data) cannot be the
    // source. Only a name already taken is looked at: copying a file onto
    // itself would empty it before reading it.
    int out = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0 && errno == EEXIST) {
        struct stat target_status;
        if (stat(target.c_str(), &target_status) == 0 && source_status.st_dev == target_status.st_dev
            && source_status.st_ino == target_status.st_ino) {
            uint32_t sum = 0;
            const bool summed = !crc || for_each_block(in, source_status.st_size, [&sum](const char *bytes, size_t length) {
                sum = crc32_sum(sum, bytes, length);
                return true;
            });
            close(in);
            if (crc)
                *crc = sum;
            return summed;
        }
        out = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    if (out < 0) {
        close(in);
        return false;
    }
    uint32_t sum = 0;
    bool ok = crc ? copy_through_buffer(in, out, source_status.st_size, &sum)
                  : copy_contents(in, out, source_status.st_size);
    close(in);
    // On the disk before the copy is called done: a restore that ends
    // with the copies still in the cache is no restore after a power cut.
    // (A tree's copies are synced together, by sync_file_system.)
    ok = ok && (!sync || fsync(out) == 0);
    if (close(out) != 0)
        ok = false;
    if (!ok)
        unlink(target.c_str());   // no half copy stays behind
    else if (crc)
        *crc = sum;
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

void keep_folder_listings(bool keep)
{
    name_cache().keep_listings(keep);
}

std::string FOLDER::existing_name(const char *name) const
{
    if (!name || !name[0] || std::strchr(name, '/'))
        return name ? name : "";
    if (name_cache().settled_lacks(folder_path, name))
        return name;
    struct stat status;
    const auto look = [&status](const char *path) { return lstat(path, &status); };
    if (with_file_native_path(folder_path.c_str(), name, look) == 0)
        return name;
    std::string found = name_cache().find(folder_path, name);
    return found.empty() ? std::string(name) : found;
}

FILE *FOLDER::open_file(const char *mode, const char *name, NAME given) const
{
    if (!mode || !name || !name[0])
        return nullptr;
    if (file_call_fails(FILE_CALL::OPEN))
        return nullptr;
    const bool may_create = mode[0] != 'r' || std::strchr(mode, '+');
    if (!may_create && given == NAME::LOOKED_UP)
        return open_to_read(mode, name);
    // "e": no descriptor leaks into programs the game starts.
    const std::string open_mode = std::string(mode) + "e";
    // An update open of a file there as given (the day's date written over
    // the last) changes no entry of the folder: it is opened at once, with
    // no look at the name or the listing. Only a name missing as given goes
    // the way below, which finds another case of it or makes the file.
    if (mode[0] == 'r') {
        FILE *existing = with_file_native_path(folder_path.c_str(), name, [&open_mode](const char *path) {
            return std::fopen(path, open_mode.c_str());
        });
        if (existing || errno != ENOENT || !may_create)
            return existing;
    }
    // A name there as given (most opens) is looked at and opened through the
    // kept path room, with no string made; only another is looked up.
    struct stat status;
    const auto look = [&status](const char *path) { return lstat(path, &status); };
    std::string looked_up;
    const char *real_name = name;
    bool listing_current = false;
    bool stamp_read = false;
    const bool plain_name = given == NAME::LOOKED_UP && !std::strchr(name, '/');
    // A file written into a folder whose listing is kept and current (a new
    // box score, a save's message text) takes its name from the listing,
    // which the stamp read for the change has to check anyway: no look at
    // the name itself.
    if (may_create && plain_name && name_cache().kept_answer(folder_path, name, &looked_up)) {
        listing_current = true;
        stamp_read = true;
        if (!looked_up.empty())
            real_name = looked_up.c_str();
    } else if (given == NAME::LOOKED_UP && with_file_native_path(folder_path.c_str(), name, look) != 0
               && plain_name) {
        // existing_name's own look at the name as given is the one just made.
        looked_up = name_cache().find(folder_path, name, &listing_current);
        stamp_read = true;
        if (!looked_up.empty())
            real_name = looked_up.c_str();
    }
    if (!may_create)
        listing_current = false;
    else if (!stamp_read)
        listing_current = name_cache().is_current(folder_path);
    FILE *file = with_file_native_path(folder_path.c_str(), real_name, [&](const char *path) {
        FILE *opened = std::fopen(path, open_mode.c_str());
        // Update modes create a missing file, and only a missing one:
        // retrying after any other failure would empty a file that exists.
        if (!opened && errno == ENOENT) {
            if (std::strcmp(mode, "r+b") == 0)
                opened = std::fopen(path, "wbe");
            else if (std::strcmp(mode, "r+") == 0)
                opened = std::fopen(path, "we");
        }
        return opened;
    });
    if (file && may_create)
        name_cache().note_change(folder_path, listing_current, real_name, nullptr);
    // Names beginning with "." are hidden by themselves on Linux.
    return file;
}

// A read open makes nothing, so it need not look before it opens: a name
// there as given (most reads, the templates and settings of every page) is
// opened with no look at it, and the look that chooses another case of the
// name comes only after the open has found it missing.
FILE *FOLDER::open_to_read(const char *mode, const char *name) const
{
    const std::string open_mode = std::string(mode) + "e";
    const auto open_named = [this, &open_mode](const char *real_name) {
        return with_file_native_path(folder_path.c_str(), real_name,
                                     [&open_mode](const char *path) { return std::fopen(path, open_mode.c_str()); });
    };
    FILE *file = open_named(name);
    if (file || errno != ENOENT || std::strchr(name, '/'))
        return file;
    const std::string found = other_case_name(name);
    if (found.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    return open_named(found.c_str());
}

std::string FOLDER::other_case_name(const char *name) const
{
    std::string found = name_cache().find(folder_path, name);
    if (found == name)
        found.clear();
    // An entry of the name as given that failed the caller's look (a
    // dangling link) is the one the name means, as existing_name's look
    // would find it.
    struct stat status;
    const auto look = [&status](const char *path) { return lstat(path, &status); };
    if (!found.empty() && with_file_native_path(folder_path.c_str(), name, look) == 0)
        found.clear();
    return found;
}

std::string unused_name_beside(const FOLDER &folder, const char *name)
{
    const std::string base = std::string(name ? name : "") + ".part";
    std::string candidate = base;
    // lstat: a link, even a dangling one, is taken, never written through.
    // The name as given is looked at once; only an entry in another case is
    // looked at again, the kept listing being possibly stale.
    const auto is_taken = [&folder](const std::string &wanted) {
        struct stat status;
        const auto look = [&status](const char *path) { return lstat(path, &status); };
        if (with_file_native_path(folder.path(), wanted.c_str(), look) == 0)
            return true;
        if (std::strchr(wanted.c_str(), '/'))
            return false;
        const std::string other = name_cache().find(folder.folder_path, wanted.c_str());
        return !other.empty() && other != wanted && with_file_native_path(folder.path(), other.c_str(), look) == 0;
    };
    for (int number = 2; is_taken(candidate); ++number)
        candidate = base + std::to_string(number);
    return candidate;
}

FOLDER_APPENDS::FOLDER_APPENDS(const FOLDER &folder, size_t kept_files)
    : folder_path(folder.path()), most_kept(kept_files)
{
    open_folder();
}

FOLDER_APPENDS::~FOLDER_APPENDS()
{
    close_kept_files();
    if (notices_fd >= 0)
        ::close(notices_fd);
    if (folder_fd >= 0)
        ::close(folder_fd);
}

// The folder, and its notices when files are to be kept: asked for before
// the folder is looked at, so that no change after the look goes untold.
void FOLDER_APPENDS::open_folder()
{
    close_kept_files();
    for (int *fd : {&notices_fd, &folder_fd})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    const std::string native = with_native_path(folder_path, [](const char *path) { return std::string(path); });
    if (most_kept > 0) {
        notices_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        constexpr uint32_t ENTRY_CHANGES = IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
        if (notices_fd >= 0 && inotify_add_watch(notices_fd, native.c_str(), ENTRY_CHANGES | IN_ONLYDIR) < 0) {
            ::close(notices_fd);
            notices_fd = -1;
        }
    }
    folder_fd = ::open(native.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat status;
    if (folder_fd >= 0 && fstat(folder_fd, &status) == 0) {
        folder_device = status.st_dev;
        folder_inode = status.st_ino;
    }
}

void FOLDER_APPENDS::close_kept(const std::string &name)
{
    const auto held = kept.find(name);
    if (held == kept.end())
        return;
    if (::close(held->second) != 0)
        failed_closes.push_back(name);
    kept.erase(held);
}

void FOLDER_APPENDS::close_kept_files()
{
    for (const auto &[name, fd] : kept)
        if (::close(fd) != 0)
            failed_closes.push_back(name);
    kept.clear();
}

std::vector<std::string> FOLDER_APPENDS::take_failed_closes()
{
    return std::exchange(failed_closes, {});
}

void FOLDER_APPENDS::begin_run()
{
    // The path names another folder than the one held (its folder or one
    // above it moved away, made again), or none.
    struct stat status;
    const bool there = with_native_path(folder_path, [&status](const char *path) { return stat(path, &status); }) == 0;
    if (!there || status.st_dev != folder_device || status.st_ino != folder_inode) {
        open_folder();
        return;
    }
    if (notices_fd < 0)
        return;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(notices_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;   // none left (EAGAIN)
        for (ssize_t at = 0; at < got;) {
            const auto *notice = reinterpret_cast<const inotify_event *>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
            // Notices lost, or the folder itself gone: nothing kept is sure.
            if (notice->mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                open_folder();
                return;
            }
            // Kept names are plain ASCII, the same on the disk.
            if (notice->len > 0)
                close_kept(notice->name);
        }
    }
}

// The descriptor of the file, made when it is missing under every case of
// its name; -1 when the usual way must take it.
int FOLDER_APPENDS::open_or_make(const char *name)
{
    // Read and write, as the update open it stands for: a file that one
    // refuses, the other refuses too. *missing tells a file not there as
    // given from one refused, by the system or the seam.
    const auto open_existing = [this, name](bool *missing) {
        const int fd = ::openat(folder_fd, name, O_RDWR | O_APPEND | O_CLOEXEC);
        *missing = fd < 0 && errno == ENOENT;
        // A refused open leaves the file to the usual way, which meets the
        // seam again.
        if (fd >= 0 && file_call_fails(FILE_CALL::OPEN)) {
            ::close(fd);
            return -1;
        }
        return fd;
    };
    // A name the kept listing lacks in every case (a new player's history)
    // is asked of the listing first, with no open tried that would only
    // find it missing; find reads the folder's stamp either way.
    const bool tried = !name_cache().kept_lacks(folder_path, name);
    bool missing = true;
    if (tried) {
        const int fd = open_existing(&missing);
        if (!missing)
            return fd;
    }
    // What open_file does for a name not there as given: another case of it
    // (or an entry of the name that cannot be opened, a dangling link) goes
    // the usual way, asking nothing of the seam; a name missing in every
    // case is made, the kept listing told.
    bool listing_current = false;
    const std::string found = name_cache().find(folder_path, name, &listing_current);
    if (!found.empty()) {
        // Made under the name since the listing was kept: opened as the
        // open not tried would have opened it.
        return !tried && found == name ? open_existing(&missing) : -1;
    }
    if (file_call_fails(FILE_CALL::OPEN))
        return -1;
    // No O_TRUNC: a file made by another in between keeps its bytes.
    const int made = ::openat(folder_fd, name, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (made >= 0)
        name_cache().note_change(folder_path, listing_current, name, nullptr);
    return made;
}

bool FOLDER_APPENDS::append(const char *name, const void *bytes, size_t length, bool *complete)
{
    *complete = false;
    if (folder_fd < 0 || !name || !name[0] || std::strchr(name, '/') || !is_plain_ascii(name))
        return false;
    // A kept file meets the seam as the open it stands for, so that a run's
    // calls are the same whether its files were kept or not.
    auto held = notices_fd >= 0 ? kept.find(name) : kept.end();
    if (held != kept.end() && file_call_fails(FILE_CALL::OPEN)) {
        ::close(held->second);
        kept.erase(held);
        return false;
    }
    const int fd = held != kept.end() ? held->second : open_or_make(name);
    if (fd < 0)
        return false;
    bool ok = !file_call_fails(FILE_CALL::WRITE);
    const char *at = static_cast<const char *>(bytes);
    for (size_t left = length; ok && left > 0;) {
        const ssize_t wrote = ::write(fd, at, left);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            ok = false;
            break;
        }
        at += wrote;
        left -= static_cast<size_t>(wrote);
    }
    // The close the append stands for meets the seam here, kept or not. A
    // file whose write or close fails is closed: the next run opens it
    // afresh, as every run did before.
    const bool close_refused = file_call_fails(FILE_CALL::CLOSE);
    if (ok && !close_refused && notices_fd >= 0 && (held != kept.end() || kept.size() < most_kept)) {
        if (held == kept.end())
            kept.emplace(name, fd);
        *complete = true;
        return true;
    }
    if (held != kept.end())
        kept.erase(held);
    if (::close(fd) != 0 || close_refused)
        ok = false;
    *complete = ok;
    return true;
}

bool FOLDER::file_exists(const char *name) const
{
    std::string existing;
    return file_exists(name, &existing);
}

namespace {

// The entry a name means in the folder, as file_exists answers it, with its
// status followed through a link: a name there as given that is no link
// (most asks, and every entry of a listing) takes one look, the lstat that
// existing_name would make and a stat after it would repeat.
bool look_up_entry(const std::string &folder_path, const char *name, struct stat *status, std::string *existing)
{
    const auto look = [status](const char *path) { return lstat(path, status); };
    const auto look_through = [status](const char *path) { return stat(path, status); };
    // A name a settled listing lacks (a player's picture looked for under
    // each of its names) costs the folder's stamp alone.
    if (!std::strchr(name, '/') && name_cache().settled_lacks(folder_path, name)) {
        existing->assign(name);
        return false;
    }
    if (with_file_native_path(folder_path.c_str(), name, look) == 0) {
        existing->assign(name);
        return !S_ISLNK(status->st_mode) || with_file_native_path(folder_path.c_str(), name, look_through) == 0;
    }
    if (std::strchr(name, '/')) {
        existing->assign(name);
        return false;
    }
    // existing_name's own look at the name as given is the one just made;
    // a name missing in every case is missing as given.
    *existing = name_cache().find(folder_path, name);
    if (existing->empty()) {
        existing->assign(name);
        return false;
    }
    return with_file_native_path(folder_path.c_str(), existing->c_str(), look_through) == 0;
}

}   // namespace

bool FOLDER::file_exists(const char *name, std::string *existing) const
{
    existing->clear();
    if (!name || !name[0])
        return false;
    struct stat status;
    return look_up_entry(folder_path, name, &status, existing);
}

bool FOLDER::delete_file(const char *name) const
{
    if (!name || !name[0] || file_call_fails(FILE_CALL::DELETE))
        return false;
    // The look at the name as given is the one existing_name would make,
    // and it tells a folder apart: a file there as given is looked at once.
    std::string real_name = name;
    std::string path = native_path(name);
    struct stat status;
    bool there = lstat(path.c_str(), &status) == 0;
    if (!there && !std::strchr(name, '/')) {
        std::string found = name_cache().find(folder_path, name);
        if (!found.empty()) {
            real_name = std::move(found);
            path = native_path(real_name.c_str());
            there = lstat(path.c_str(), &status) == 0;
        }
    }
    const bool listing_current = name_cache().is_current(folder_path);
    if (there && !S_ISDIR(status.st_mode) && unlink(path.c_str()) == 0) {
        name_cache().note_change(folder_path, listing_current, nullptr, real_name.c_str());
        return true;
    }
    return is_own_program(path);
}

bool FOLDER::move_file(const char *name, const FOLDER &target, const char *new_name, NAME given) const
{
    if (!name || !name[0] || file_call_fails(FILE_CALL::RENAME))
        return false;
    const std::string source_name = given == NAME::EXACT ? std::string(name) : existing_name(name);
    const std::string source = native_path(source_name.c_str());
    const char *target_name = new_name ? new_name : source_name.c_str();
    const std::string destination = target.native_path(target_name);
    const bool same_folder = target.folder_path == folder_path;
    const bool source_current = name_cache().is_current(folder_path);
    const bool target_current = same_folder ? source_current : name_cache().is_current(target.folder_path);
    if (rename(source.c_str(), destination.c_str()) != 0) {
        // Across file systems a move is a copy and a delete.
        if (errno != EXDEV || !copy_native_file(source, destination))
            return false;
        unlink(source.c_str());
    }
    if (same_folder) {
        name_cache().note_change(folder_path, source_current, target_name, source_name.c_str());
    } else {
        name_cache().note_change(folder_path, source_current, nullptr, source_name.c_str());
        name_cache().note_change(target.folder_path, target_current, target_name, nullptr);
    }
    return true;
}

FILE *FOLDER::open_unnamed_file(bool *unsupported) const
{
    // The file is named through its descriptor's entry in /proc, the one
    // way open to a program without privileges.
    static const bool descriptors_listed = access("/proc/self/fd", X_OK) == 0;
    *unsupported = !descriptors_listed;
    if (!descriptors_listed || file_call_fails(FILE_CALL::OPEN))
        return nullptr;
    const int fd = with_native_path(folder_path, [](const char *native) {
        return ::open(native, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    });
    if (fd < 0) {
        // A kernel that predates such files takes the flags for a folder
        // opened to write.
        *unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        return nullptr;
    }
    FILE *file = fdopen(fd, "wb");
    if (!file)
        ::close(fd);
    return file;
}

namespace {

// Whether the system lets this process link a descriptor's file by the
// descriptor itself; learnt from the first refusal that the way through
// /proc then overcomes.
std::atomic<bool> links_by_descriptor{true};

// Gives the file of fd the path as a new name. By the descriptor where the
// system allows it (a caller with the right, or a kernel that lets an opener
// link its own file): the way through the descriptor's entry in /proc costs
// the kernel a walk of that path for every game log.
int link_descriptor(int fd, const char *path)
{
    if (links_by_descriptor.load(std::memory_order_relaxed)) {
        if (linkat(fd, "", AT_FDCWD, path, AT_EMPTY_PATH) == 0)
            return 0;
        // A refusal shows as ENOENT without the right, as EINVAL on a kernel
        // that knows no empty path here; any other failure, EEXIST first,
        // the /proc way would meet too.
        if (errno != ENOENT && errno != EPERM && errno != EINVAL)
            return -1;
    }
    char link[40];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const int linked = linkat(AT_FDCWD, link, AT_FDCWD, path, AT_SYMLINK_FOLLOW);
    if (linked == 0)
        links_by_descriptor.store(false, std::memory_order_relaxed);
    return linked;
}

}   // namespace

bool FOLDER::name_unnamed_file(int descriptor, const char *name, bool *taken) const
{
    *taken = false;
    if (descriptor < 0 || !name || !name[0] || std::strchr(name, '/') || file_call_fails(FILE_CALL::RENAME))
        return false;
    const bool listing_current = name_cache().is_current(folder_path);
    const int linked = with_file_native_path(folder_path.c_str(), name, [descriptor](const char *path) {
        return link_descriptor(descriptor, path);
    });
    if (linked != 0) {
        *taken = errno == EEXIST;
        return false;
    }
    name_cache().note_change(folder_path, listing_current, name, nullptr);
    return true;
}

namespace {

bool copy_folder_file(const FOLDER &folder, const char *name, const FOLDER &target, const char *new_name,
                      bool sync, FOLDER::NAME given = FOLDER::NAME::LOOKED_UP, uint32_t *crc = nullptr)
{
    if (!name || !name[0] || file_call_fails(FILE_CALL::COPY))
        return false;
    const std::string source_name = given == FOLDER::NAME::EXACT ? std::string(name) : folder.existing_name(name);
    const char *target_name = new_name ? new_name : source_name.c_str();
    const std::string target_path = target.path();
    const bool target_current = name_cache().is_current(target_path);
    if (!copy_native_file(folder.native_path(source_name.c_str()), target.native_path(target_name), sync, crc))
        return false;
    name_cache().note_change(target_path, target_current, target_name, nullptr);
    return true;
}

}   // namespace

bool FOLDER::copy_file(const char *name, const FOLDER &target, const char *new_name) const
{
    return copy_folder_file(*this, name, target, new_name, true);
}

bool copy_file_unsynced(const FOLDER &folder, const char *name, const FOLDER &target, FOLDER::NAME given,
                        uint32_t *crc)
{
    return copy_folder_file(folder, name, target, nullptr, false, given, crc);
}

bool link_file(const FOLDER &folder, const char *name, const FOLDER &target)
{
    if (!name || !name[0] || file_call_fails(FILE_CALL::COPY))
        return false;
    const std::string source_name = folder.existing_name(name);
    const std::string target_path = target.path();
    const bool target_current = name_cache().is_current(target_path);
    if (link(folder.native_path(source_name.c_str()).c_str(), target.native_path(source_name.c_str()).c_str()) != 0)
        return false;
    name_cache().note_change(target_path, target_current, source_name.c_str(), nullptr);
    return true;
}

bool exchange_subfolders(const FOLDER &folder, const char *first, const char *second)
{
    if (!first || !first[0] || !second || !second[0] || file_call_fails(FILE_CALL::RENAME))
        return false;
    const std::string first_path = folder.native_path(folder.existing_name(first).c_str());
    const std::string second_path = folder.native_path(folder.existing_name(second).c_str());
    // Both names stay taken throughout, so the listing keeps its entries.
    return renameat2(AT_FDCWD, first_path.c_str(), AT_FDCWD, second_path.c_str(), RENAME_EXCHANGE) == 0;
}

std::string file_error_reason(int error_number)
{
    switch (error_number) {
    case ENOSPC:
        return "no space left on the device";
    case EDQUOT:
        return "the disk quota is used up";
    case EIO:
        return "the disk could not be read or written";
    case EACCES:
    case EPERM:
        return "permission denied";
    case EROFS:
        return "the file system is read-only";
    case 0:
        return "an unknown error";
    default: {
        std::string text = std::strerror(error_number);
        if (!text.empty())
            text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        return text;
    }
    }
}

bool FOLDER::get_file_info(const char *name, FILE_INFO *info) const
{
    if (!name || !name[0] || !info)
        return false;
    std::string real_name;
    struct stat status;
    if (!look_up_entry(folder_path, name, &status, &real_name))
        return false;
    fill_info(status, real_name.c_str(), info);
    return true;
}

bool FOLDER::clear_file_attributes(const char *name) const
{
    if (!name || !name[0] || file_call_fails(FILE_CALL::ATTRIBUTES))
        return false;
    // The name as given is looked at first (a copy just made under it);
    // only a name missing so is looked up in another case.
    std::string path = native_path(name);
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT)
            return false;
        path = native_path(existing_name(name).c_str());
        if (stat(path.c_str(), &status) != 0)
            return false;
    }
    // Most files (every copy of the installed data) are readable and
    // writable already: a chmod would change nothing.
    constexpr mode_t READ_WRITE = S_IRUSR | S_IWUSR;
    if ((status.st_mode & READ_WRITE) == READ_WRITE)
        return true;
    return chmod(path.c_str(), (status.st_mode & 07777) | READ_WRITE) == 0;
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
    listing->pattern = pattern ? std::string(pattern).substr(0, 255) : std::string();
    // A name the pattern leaves out whatever it is never reaches the
    // listing's entries: it need not be sorted with them.
    const bool pattern_decides = !listing->pattern.empty() && pattern_applies_to_folders;
    const auto keep = [&](std::string_view name) {
        return !pattern_decides || name_matches_pattern(name.data(), listing->pattern.c_str(), match_mode);
    };
    // A folder asked for a few names again and again (a new world's cap and
    // jersey pictures, a team at a time) answers from its kept listing.
    if (!(pattern_decides && name_cache().names_taken(folder.path(), &listing->names, keep))
        && !read_folder_names(folder.path(), &listing->names, NAME_ORDER::SORTED, keep))
        return nullptr;
    listing->folder = folder;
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
        // A name the pattern leaves out whatever it is costs no look at
        // the file: a large folder is listed for a few names many times.
        const bool pattern_decides = !listing->pattern.empty() && listing->pattern_applies_to_folders;
        if (pattern_decides && !name_matches_pattern(name.c_str(), listing->pattern.c_str(), listing->match_mode))
            continue;
        FILE_INFO info;
        if (!listing->folder.get_file_info(name.c_str(), &info))
            continue;   // gone since the listing was opened, or a dangling link
        if (info.hidden_or_system && !listing->include_hidden)
            continue;
        if (!pattern_decides && !listing->pattern.empty() && !info.is_folder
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

bool list_folder_names(const FOLDER &folder, std::vector<std::string> *names)
{
    if (!names)
        return false;
    names->clear();
    return read_folder_names(folder.path(), names);
}

bool list_folder_names(const FOLDER &folder, std::vector<std::string> *names, std::vector<std::string> *maybe_links)
{
    if (!names || !maybe_links)
        return false;
    names->clear();
    maybe_links->clear();
    return read_folder_names(
        folder.path(), names, NAME_ORDER::SORTED, [](std::string_view) { return true; }, maybe_links);
}

bool list_folder_names(const FOLDER &folder, std::vector<std::string> *names, std::span<const std::string> patterns,
                       int32_t match_mode)
{
    if (!names)
        return false;
    names->clear();
    // A prefix ignoring case, the usual ask, is compared with no measuring
    // of either text; first bytes differing in more than the case bit (the
    // program keeps the C locale) differ ignoring case, as most names of a
    // large folder differ from the pattern, and need no call.
    const auto matches = [match_mode](std::string_view name, const std::string &pattern) {
        if (match_mode == MATCH_BEGINS_WITH_IGNORE_CASE)
            return name.size() >= pattern.size()
                   && (pattern.empty() || ((name[0] ^ pattern[0]) & ~0x20) == 0)
                   && strncasecmp(name.data(), pattern.c_str(), pattern.size()) == 0;
        return name_matches_pattern(name.data(), pattern.c_str(), match_mode);
    };
    const auto keep = [&](std::string_view name) {
        for (const std::string &pattern : patterns)
            if (!pattern.empty() && matches(name, pattern))
                return true;
        return false;
    };
    // A folder the program fills has its listing kept: the names come from it.
    return name_cache().names_taken(folder.path(), names, keep)
           || read_folder_names(folder.path(), names, NAME_ORDER::SORTED, keep);
}

namespace {

FOLDER_ITEM item_of(const FOLDER &folder, const FOLDER_ENTRY &entry)
{
    FOLDER_ITEM item;
    item.folder_path = folder.path();
    item.name = entry.name;
    item.is_folder = entry.is_folder;
    item.hidden_or_system = entry.hidden_or_system;
    item.read_only = !(entry.permissions & FILE_PERMISSION_WRITABLE);
    item.size = entry.size;
    item.time = entry.time;
    return item;
}

}   // namespace

bool list_folder_entries(const FOLDER &folder, std::vector<FOLDER_ITEM> *items, bool want_folders,
                         const char *pattern, int32_t match_mode, bool include_hidden, bool append)
{
    if (!items)
        return false;
    if (!append)
        items->clear();
    // Files only: a folder is left out anyway, so the pattern may judge it.
    FOLDER_LISTING_PTR listing =
        open_folder_listing(folder, pattern, include_hidden, match_mode, !want_folders);
    if (!listing)
        return false;
    FOLDER_ENTRY entry;
    while (next_folder_entry(listing.get(), &entry)) {
        if (entry.is_folder == want_folders)
            items->push_back(item_of(folder, entry));
    }
    close_folder_listing(listing);
    return true;
}

bool list_folder_files_and_folders(const FOLDER &folder, std::vector<FOLDER_ITEM> *files,
                                   std::vector<FOLDER_ITEM> *folders, bool include_hidden)
{
    if (!files || !folders)
        return false;
    files->clear();
    folders->clear();
    FOLDER_LISTING_PTR listing = open_folder_listing(folder, nullptr, include_hidden, MATCH_ENDS_WITH, false);
    if (!listing)
        return false;
    FOLDER_ENTRY entry;
    while (next_folder_entry(listing.get(), &entry))
        (entry.is_folder ? folders : files)->push_back(item_of(folder, entry));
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

namespace {

// The folder itself opened for one sync call on it (fsync, syncfs).
bool sync_through_folder_descriptor(const FOLDER &folder, int (*sync_call)(int))
{
    const int descriptor = open(folder.native_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = sync_call(descriptor) == 0;
    close(descriptor);
    return synced;
}

}   // namespace

bool sync_folder(const FOLDER &folder)
{
    if (file_call_fails(FILE_CALL::FLUSH))
        return false;
    return sync_through_folder_descriptor(folder, fsync);
}

bool sync_file_by_name(const FOLDER &folder, const char *name)
{
    if (file_call_fails(FILE_CALL::FLUSH))
        return false;
    const int descriptor = open(folder.native_path(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    const int sync_error = errno;
    close(descriptor);
    errno = sync_error;
    return synced;
}

bool sync_file_system(const FOLDER &folder)
{
    return sync_through_folder_descriptor(folder, syncfs);
}

bool read_file_size_and_crc32(const FOLDER &folder, const char *name, int64_t *size, uint32_t *crc)
{
    // A league's check reads thousands of small texts: a plain descriptor
    // and a kept buffer, with the name looked up ignoring case only when it
    // does not open as given, cost a third of the calls stdio's do.
    if (!name || !name[0] || file_call_fails(FILE_CALL::OPEN))
        return false;
    const auto open_for_reading = [](const char *path) { return open(path, O_RDONLY | O_CLOEXEC); };
    int descriptor = with_file_native_path(folder.path(), name, open_for_reading);
    if (descriptor < 0 && errno == ENOENT && !std::strchr(name, '/')) {
        const std::string found = folder.existing_name(name);
        if (found != name)
            descriptor = with_file_native_path(folder.path(), found.c_str(), open_for_reading);
    }
    if (descriptor < 0)
        return false;
    // Not cleared: a check of thousands of small texts would spend more
    // time clearing the buffer than reading them.
    constexpr size_t BUFFER_SIZE = 1 << 16;
    thread_local const std::unique_ptr<unsigned char[]> buffer(new unsigned char[BUFFER_SIZE]);
    uint32_t sum = 0;
    int64_t total = 0;
    bool ok = true;
    for (;;) {
        if (file_call_fails(FILE_CALL::READ)) {
            ok = false;
            break;
        }
        // A whole buffer unless the file ends first, as one fread gives it.
        size_t got = 0;
        while (got < BUFFER_SIZE) {
            const ssize_t read_now = read(descriptor, buffer.get() + got, BUFFER_SIZE - got);
            if (read_now < 0 && errno == EINTR)
                continue;
            if (read_now < 0)
                ok = false;
            if (read_now <= 0)
                break;
            got += static_cast<size_t>(read_now);
        }
        sum = crc32_sum(sum, buffer.get(), got);
        total += static_cast<int64_t>(got);
        if (!ok || got < BUFFER_SIZE)
            break;
    }
    close(descriptor);
    if (ok) {
        *size = total;
        *crc = static_cast<uint32_t>(sum);
    }
    return ok;
}
