// file_faults.cpp - the fault loop of the save test and folder snapshots.
#include "support/file_faults.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "support/file_contents.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Checks how an operation leaves files and descriptors when its file calls fail or its process is
// killed. The fault loop records the calls of one healthy run, then repeats the operation with
// each of them failing, preparing the files afresh every time. The seam is armed just before the
// operation and disarmed right after it, so preparation and checks run without faults. Folder
// snapshots turn a tree into a map that can be compared before and after.
int open_descriptor_count()
{
    int count = 0;
    if (DIR *dir = opendir("/proc/self/fd")) {
        while (const dirent *entry = readdir(dir))
            count += entry->d_name[0] != '.';
        closedir(dir);
    }
    return count;
}

void add_below(const std::string &root, const std::string &relative, FOLDER_SNAPSHOT *snapshot)
{
    DIR *dir = opendir((root + "/" + relative).c_str());
    if (!dir)
        return;
    // The names are gathered and the folder closed before recursing, so deep trees do not hold one
    // descriptor per level.
    std::vector<std::string> names;
    while (const dirent *entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    closedir(dir);
    for (const std::string &name : names) {
        const std::string path = relative.empty() ? name : relative + "/" + name;
        struct stat status;
        // lstat keeps a link to a folder from being entered, so a link cycle cannot recurse
        // forever.
        if (lstat((root + "/" + path).c_str(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            (*snapshot)[path + "/"] = "";
            add_below(root, path, snapshot);
        } else {
            (*snapshot)[path] = file_text(root + "/" + path);
        }
    }
}

}   // namespace

std::string describe_file_fault(const FILE_FAULT &fault)
{
    return "call " + std::to_string(fault.call) + " of " + std::to_string(fault.call_count) + " ("
        + file_call_name(fault.kind) + (fault.and_after ? ", and every one after it)" : ")");
}

int64_t check_each_file_fault(const std::function<void()> &prepare,
                              const std::function<bool()> &operation,
                              const std::function<void(bool ok, const FILE_FAULT &fault)> &promise,
                              bool and_after, int error_number)
{
    prepare();
    // The baseline follows the first prepare(), so later ones must not leave more descriptors
    // open.
    const int descriptors = open_descriptor_count();
    count_file_calls();
    const bool counted_ok = operation();
    disarm_file_fault_seam();
    const std::vector<FILE_CALL> calls = file_calls_seen();
    EXPECT_TRUE(counted_ok) << "the operation fails without a fault";
    EXPECT_EQ(open_descriptor_count(), descriptors) << "the run without a fault";
    if (!counted_ok)
        return 0;
    const int64_t call_count = static_cast<int64_t>(calls.size());
    EXPECT_GT(call_count, 0) << "the operation makes no file call the seam sees";
    // With 12 calls this makes 12 faulty runs, or 24 with and_after: first each call fails alone,
    // then each with all that follow.
    for (bool after : {false, true}) {
        if (after && !and_after)
            break;
        for (int64_t call = 1; call <= call_count; ++call) {
            // The kind comes from the healthy run, so the operation must make the same calls each
            // time up to the failing one.
            const FILE_FAULT fault{call, call_count, calls[static_cast<size_t>(call - 1)], after};
            SCOPED_TRACE(describe_file_fault(fault));
            prepare();
            fail_file_call(call, after, error_number);
            const bool ok = operation();
            const bool fired = file_fault_fired();
            disarm_file_fault_seam();
            EXPECT_TRUE(fired) << "the run took another course before the failed call";
            EXPECT_EQ(open_descriptor_count(), descriptors) << "a descriptor was left open";
            promise(ok, fault);
        }
    }
#if defined(__SANITIZE_ADDRESS__)
    // One check covers all the runs, and a leak is reported as a failed expectation instead of
    // ending the process.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "memory was left unowned";
#endif
    return call_count;
}

bool run_killed_at_file_call(int64_t call, const std::function<void()> &operation)
{
    std::fflush(nullptr);   // nothing buffered is written twice
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        kill_process_at_file_call(call);
        operation();
        // _exit skips the exit handlers and static destructors inherited from the test process.
        // Its status 0 tells the parent that the call was never reached.
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

FOLDER_SNAPSHOT snapshot_folder(const std::string &path)
{
    FOLDER_SNAPSHOT snapshot;
    // The empty relative path stands for the folder itself, so keys have no leading slash: file b
    // in folder a gives "a/" and "a/b". A folder that cannot be opened gives an empty snapshot.
    add_below(path, "", &snapshot);
    return snapshot;
}
