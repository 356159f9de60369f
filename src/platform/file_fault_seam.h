// file_fault_seam.h - a switch for tests that counts the file calls of the
// platform layer or makes a chosen one fail: the opens, reads, writes,
// flushes, renames and closes of DATA_FILE, TEXT_FILE and CONFIG_FILE, and
// the file operations (delete, copy, attributes, making a folder).
#pragma once

#include <cstdint>
#include <vector>

enum class FILE_CALL : uint8_t {
    OPEN,
    READ,
    WRITE,
    FLUSH,
    RENAME,
    CLOSE,
    DELETE,
    COPY,
    ATTRIBUTES,
    CREATE_FOLDER,
};

// Non-zero only while a test has the seam armed, so an unarmed call costs a
// load and a branch that is always predicted right.
extern int file_fault_seam_armed;

bool file_call_fails_when_armed(FILE_CALL call);

// True when the seam makes this call fail; the caller then fails as if the
// system had refused it, with errno as the test chose (EIO unless told).
inline bool file_call_fails(FILE_CALL call)
{
    return __builtin_expect(file_fault_seam_armed != 0, 0) && file_call_fails_when_armed(call);
}

// Tests only. Calls are numbered from 1, counted from when the seam is armed.
// Counts the calls and fails none.
void count_file_calls();
// Fails call number nth with error_number; with and_after every later call
// fails too, as on a disk that has gone (EIO) or filled up (ENOSPC).
void fail_file_call(int64_t nth, bool and_after = false, int error_number = 0);
// Ends the process with SIGKILL just before call number nth takes place, as
// a kill or a power cut would: no handler, buffer or destructor runs. For a
// child process of a test.
void kill_process_at_file_call(int64_t nth);
void disarm_file_fault_seam();
// The calls counted since the seam was last armed (kept once disarmed).
int64_t file_calls_counted();
// Their kinds in order, as far as they were counted.
const std::vector<FILE_CALL> &file_calls_seen();
// Whether the chosen call came since the seam was armed to fail.
bool file_fault_fired();
const char *file_call_name(FILE_CALL call);
