// made_once_folder.cpp - fixtures made once per run under a lock file.
#include "support/made_once_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Makes a costly fixture folder once and hands the same folder to later asks with the same name,
// inputs and program build. These three are hashed into the folder's name, so a changed input or a
// rebuilt program leads to a new folder. File locks let one process make it while others wait, and
// a mark file written last tells a finished folder from an abandoned one. After a successful make,
// folders left by earlier builds of the same program are removed. Tests then take their own copy,
// without the mark.
constexpr const char *COMPLETE_MARK = ".made";

// Taking the hash so far as a parameter lets calls chain: hashing b from the hash of a equals
// hashing a and b joined.
uint64_t fnv1a(const std::string &text, uint64_t hash = 0xcbf29ce484222325ull)
{
    for (unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

// The running test program as it was built: its path, size and time.
std::string program_identity()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    struct stat status {};
    if (error || stat(self.c_str(), &status) != 0)
        return "unknown program";
    return self.string() + " " + std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "."
           + std::to_string(status.st_mtim.tv_nsec);
}

// A lock on a file beside the folder, released with the object.
class FOLDER_LOCK {
public:
    // O_CLOEXEC keeps programs started meanwhile from inheriting the descriptor, which would hold
    // the lock beyond this object's life.
    FOLDER_LOCK(const std::string &path, int operation)
        : fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        int result = -1;
        // A signal may interrupt the wait, so only EINTR tries again. With LOCK_NB a lock held
        // elsewhere ends the loop at once, and held() is false.
        while (fd >= 0 && (result = flock(fd, operation)) != 0 && errno == EINTR) {
        }
        locked = fd >= 0 && result == 0;
    }
    ~FOLDER_LOCK()
    {
        if (fd >= 0)
            close(fd);   // the lock goes with it
    }
    FOLDER_LOCK(const FOLDER_LOCK &) = delete;
    FOLDER_LOCK &operator=(const FOLDER_LOCK &) = delete;
    bool held() const { return locked; }

private:
    int fd;
    bool locked = false;
};

std::string program_path()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).string();
}

// Removes what earlier builds of this program made under the name, so the
// build folder keeps no fixture a rebuilt program can no longer find; a
// folder another process is copying from is left.
void forget_older_builds(const fs::path &root, const std::string &name, const std::string &kept)
{
    std::error_code error;
    const std::string prefix = name + "-";
    for (const fs::directory_entry &entry : fs::directory_iterator(root, error)) {
        const std::string entry_name = entry.path().filename().string();
        // The key after the prefix is hex digits without a dash, so a further dash means a longer
        // fixture name: for "league", the folder "league-small-" plus key is passed over. Lock
        // files drop out as they are no directories.
        if (entry.path().string() == kept || entry_name.rfind(prefix, 0) != 0 || !entry.is_directory(error)
            || entry_name.find('-', prefix.size()) != std::string::npos)
            continue;
        std::FILE *mark = std::fopen((entry.path() / COMPLETE_MARK).c_str(), "r");
        if (!mark)
            continue;
        char maker[4096] = "", build[4096] = "";
        // Line one of the mark is the program's path, line two its identity. fgets keeps the line
        // end, hence the "\n" in the comparisons.
        const bool read = std::fgets(maker, sizeof maker, mark) && std::fgets(build, sizeof build, mark);
        std::fclose(mark);
        // Folders of other test programs stay, and so do those this same build made from other
        // inputs.
        if (!read || std::string(maker) != program_path() + "\n" || std::string(build) == program_identity() + "\n")
            continue;
        // LOCK_NB, because the caller still holds the lock of its own new folder and must not wait
        // for another here.
        const FOLDER_LOCK unused(entry.path().string() + ".lock", LOCK_EX | LOCK_NB);
        if (unused.held()) {
            fs::remove_all(entry.path(), error);
            fs::remove(entry.path().string() + ".lock", error);
        }
    }
}

bool is_complete(const std::string &folder)
{
    std::error_code error;
    return fs::exists(fs::path(folder) / COMPLETE_MARK, error);
}

}  // namespace

std::string made_once_folder(const std::string &name, const std::string &inputs,
                             const std::function<bool(const std::string &folder)> &make)
{
    const fs::path root = fs::path(KVRN_TEST_BINARY_DIR) / "made_once";
    std::error_code error;
    fs::create_directories(root, error);
    // Sixteen hex digits, padded with zeros, and the closing null.
    char key[17];
    std::snprintf(key, sizeof key, "%016llx",
                  static_cast<unsigned long long>(fnv1a(program_identity(), fnv1a(name + "\n" + inputs))));
    const std::string folder = (root / (name + "-" + key)).string();
    const std::string lock_path = folder + ".lock";
    {
        // Most asks find it made: a shared lock, so they copy side by side.
        const FOLDER_LOCK reading(lock_path, LOCK_SH);
        if (reading.held() && is_complete(folder))
            return folder;
    }
    // The shared lock must be gone by now, hence the block above: flock treats two opens of one
    // file as strangers, so this process would wait for itself forever.
    const FOLDER_LOCK making(lock_path, LOCK_EX);
    if (!making.held())
        return "";
    if (is_complete(folder))
        return folder;   // another process made it while this one waited
    // What a process that died while making it left behind.
    fs::remove_all(folder, error);
    // Also false when the folder still exists, so make never starts on leftovers that could not be
    // removed.
    if (!fs::create_directories(folder, error))
        return "";
    bool made = false;
    // A make that throws counts as one that returned false: the folder is removed and the caller
    // gets "".
    try {
        made = make(folder);
    } catch (const std::exception &) {
        made = false;
    }
    if (!made || !fs::exists(folder, error)) {
        fs::remove_all(folder, error);
        return "";
    }
    // The mark comes after make has succeeded, since its mere presence lets other processes use
    // the folder.
    if (FILE *mark = std::fopen((fs::path(folder) / COMPLETE_MARK).c_str(), "w")) {
        std::fprintf(mark, "%s\n%s\n%s\n", program_path().c_str(), program_identity().c_str(), inputs.c_str());
        // Buffered text may reach the disk only at fclose, so a full disk can show here; the
        // folder is then dropped.
        if (std::fclose(mark) == 0) {
            forget_older_builds(root, name, folder);
            return folder;
        }
    }
    fs::remove_all(folder, error);
    return "";
}

bool copy_made_once_folder(const std::string &made, const std::string &destination)
{
    std::error_code error;
    fs::create_directories(destination, error);
    if (error)
        return false;
    for (const fs::directory_entry &entry : fs::directory_iterator(made, error)) {
        if (entry.path().filename() == COMPLETE_MARK)
            continue;
        // Links are copied as links. A file already at the destination under the same name is an
        // error, not overwritten.
        fs::copy(entry.path(), fs::path(destination) / entry.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        if (error)
            return false;
    }
    // A made folder that cannot be opened gives the loop no entries and shows up only here.
    return !error;
}

std::string folder_listing(const std::string &folder, const std::function<bool(const std::string &name)> &skipped)
{
    std::error_code error;
    std::vector<std::string> lines;
    // Linked folders are walked too. A folder that cannot be opened gives an empty listing.
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::follow_directory_symlink, error), end;
         !error && entry != end; entry.increment(error)) {
        struct stat status {};
        // The name test drops single entries; a folder it matches is still walked, and its files
        // are tested by their own names.
        if ((skipped && skipped(entry->path().filename().string())) || stat(entry->path().c_str(), &status) != 0
            || !S_ISREG(status.st_mode))
            continue;
        lines.push_back(entry->path().lexically_relative(folder).string() + " " + std::to_string(status.st_size) + " "
                        + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + "\n");
    }
    // Directory order is unspecified, so sorting makes equal folders give equal text.
    std::sort(lines.begin(), lines.end());
    std::string listing;
    for (const std::string &line : lines)
        listing += line;
    return listing;
}
