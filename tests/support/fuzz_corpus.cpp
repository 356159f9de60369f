// fuzz_corpus.cpp - feeding a fuzz target's corpus to its entry point.
#include "support/fuzz_corpus.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "support/file_contents.h"
#include "support/test_home.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

const std::string CORPUS_FOLDER = std::string(KVRN_TEST_DATA_DIR) + "/fuzz/corpus";

std::vector<std::string> names_in(const std::string &path, bool want_folders)
{
    std::vector<std::string> names;
    if (DIR *dir = opendir(path.c_str())) {
        while (const dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            const bool is_folder = entry->d_type == DT_DIR;
            if (is_folder == want_folders)
                names.emplace_back(entry->d_name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// TMPDIR for the replay: the targets that unpack make their scratch folder
// there, inside the test's home.
class TMPDIR_SCOPE {
public:
    explicit TMPDIR_SCOPE(const std::string &path)
    {
        if (const char *old = std::getenv("TMPDIR")) {
            saved = old;
            had_saved = true;
        }
        setenv("TMPDIR", path.c_str(), 1);
    }
    ~TMPDIR_SCOPE()
    {
        if (had_saved)
            setenv("TMPDIR", saved.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    std::string saved;
    bool had_saved = false;
};

// Whether a file of this many bytes fits in the folder. The targets that
// write take a file they cannot write as an input to skip, or as a fault of
// their own and abort, so a replay in a full temporary folder would pass
// unseen or end the test program.
bool has_room(const std::string &folder, size_t bytes)
{
    const std::string path = folder + "/room_check";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::vector<char> block(bytes, 'x');
    size_t written = 0;
    while (written < bytes) {
        const ssize_t count = ::write(fd, block.data() + written, bytes - written);
        if (count <= 0)
            break;
        written += static_cast<size_t>(count);
    }
    const bool closed = ::close(fd) == 0;
    ::unlink(path.c_str());
    return written == bytes && closed;
}

// Room for the largest input written out, what a target saves from it, and
// the target's own small files.
size_t room_needed(const std::string &folder, const std::vector<std::string> &files)
{
    constexpr size_t OWN_FILES_BYTES = 16 * 1024;   // a few pages
    uintmax_t largest = 0;
    for (const std::string &name : files) {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(folder + "/" + name, error);
        if (!error)
            largest = std::max(largest, size);
    }
    return 2 * static_cast<size_t>(largest) + OWN_FILES_BYTES;
}

}   // namespace

size_t replay_fuzz_corpus(const char *target, FUZZ_ENTRY entry)
{
    TEST_HOME home;
    TMPDIR_SCOPE tmpdir(home.path());
    const std::string folder = CORPUS_FOLDER + "/" + target;
    const std::vector<std::string> files = names_in(folder, false);
    EXPECT_FALSE(files.empty()) << "no corpus in " << folder;
    if (!has_room(home.path(), room_needed(folder, files))) {
        ADD_FAILURE() << "the scratch home " << home.path() << " has no room for the replay (a full TMPDIR?)";
        return 0;
    }
    for (const std::string &name : files) {
        SCOPED_TRACE(std::string(target) + "/" + name);
        const std::vector<uint8_t> bytes = file_bytes(folder + "/" + name);
        // A buffer of exactly the input's size, so reading past it is caught.
        const auto input = std::make_unique<uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), input.get());
        EXPECT_EQ(entry(input.get(), bytes.size()), 0);
#if defined(__SANITIZE_ADDRESS__)
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "memory was left unowned";
#endif
    }
    return files.size();
}

std::vector<std::string> fuzz_corpus_targets()
{
    return names_in(CORPUS_FOLDER, true);
}
