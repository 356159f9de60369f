// file_faults.h - the save test: run an operation once to count its file
// calls, then again failing each call in turn through the file fault seam,
// and check what the caller promises after every one of them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/file_fault_seam.h"

struct FILE_FAULT {
    int64_t call = 0;         // the failed call, from 1
    int64_t call_count = 0;   // calls of the run without a fault
    FILE_CALL kind = FILE_CALL::OPEN;
    bool and_after = false;   // every later call failed too
};

// "call 3 of 12 (write)", for traces.
std::string describe_file_fault(const FILE_FAULT &fault);

// prepare() lays the files out as they are before the operation (it runs
// with the seam disarmed); operation() is what is tested and returns its
// answer; promise(ok, fault) checks the files after each run, traced with
// the fault. The run without a fault must succeed. Every run must close
// the descriptors it opened, and under the sanitizers leave no memory
// unowned. With and_after, each call is also failed with every call after
// it, as on a disk that has gone. The failed calls set errno to
// error_number (EIO unless given). Returns the calls counted.
int64_t check_each_file_fault(const std::function<void()> &prepare,
                              const std::function<bool()> &operation,
                              const std::function<void(bool ok, const FILE_FAULT &fault)> &promise,
                              bool and_after = false, int error_number = 0);

// Runs operation in a child process (fork) that is killed with SIGKILL just
// before its file call number call, as a kill or a power cut would end it.
// True when the child died so; false when it ended any other way (the
// call never came).
bool run_killed_at_file_call(int64_t call, const std::function<void()> &operation);

// The files below a folder (a native path) by their path relative to it,
// with their bytes; folders appear as "name/" with no bytes.
using FOLDER_SNAPSHOT = std::map<std::string, std::string>;
FOLDER_SNAPSHOT snapshot_folder(const std::string &path);
