// file_fault_seam.cpp - the counter behind the file fault seam.
#include "platform/file_fault_seam.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

// Each armed file call passes through one counter, which lets it through, makes it fail or kills
// the process. The arming functions start from a fresh record and raise the flag that the inline
// check in the header tests first. The query functions read that same record, so its results last
// until the next arming.
int file_fault_seam_armed = 0;

namespace {

struct SEAM_STATE {
    int64_t calls = 0;
    int64_t fail_at = 0;   // 0: count only
    int64_t kill_at = 0;   // 0: no kill
    bool fail_after = false;
    int error_number = EIO;
    bool fired = false;
    std::vector<FILE_CALL> kinds;
};

SEAM_STATE &state()
{
    static SEAM_STATE seam;
    return seam;
}

SEAM_STATE &arm(int64_t fail_at, bool fail_after)
{
    SEAM_STATE &seam = state();
    // Replacing the whole record drops the count, kinds and kill point of an earlier arming, so
    // numbering restarts at 1.
    seam = SEAM_STATE();
    seam.fail_at = fail_at;
    seam.fail_after = fail_after;
    file_fault_seam_armed = 1;
    return seam;
}

}   // namespace

bool file_call_fails_when_armed(FILE_CALL call)
{
    SEAM_STATE &seam = state();
    ++seam.calls;
    seam.kinds.push_back(call);
    if (seam.kill_at > 0 && seam.calls == seam.kill_at)
        kill(getpid(), SIGKILL);
    if (seam.fail_at <= 0)
        return false;
    // With fail_at 3, calls 1 and 2 pass and call 3 fails; call 4 fails only if fail_after is set.
    const bool fails = seam.calls == seam.fail_at || (seam.fail_after && seam.calls > seam.fail_at);
    if (!fails)
        return false;
    seam.fired = true;
    errno = seam.error_number;
    return true;
}

void count_file_calls()
{
    arm(0, false);
}

void fail_file_call(int64_t nth, bool and_after, int error_number)
{
    // Zero stands for EIO, so a failing call never reports an errno of 0.
    arm(nth, and_after).error_number = error_number != 0 ? error_number : EIO;
}

void kill_process_at_file_call(int64_t nth)
{
    arm(0, false).kill_at = nth;
}

void disarm_file_fault_seam()
{
    // Only the flag drops; the record stays readable.
    file_fault_seam_armed = 0;
}

int64_t file_calls_counted()
{
    return state().calls;
}

const std::vector<FILE_CALL> &file_calls_seen()
{
    // This refers to the live list, which the next arming empties.
    return state().kinds;
}

bool file_fault_fired()
{
    return state().fired;
}

const char *file_call_name(FILE_CALL call)
{
    switch (call) {
    case FILE_CALL::OPEN: return "open";
    case FILE_CALL::READ: return "read";
    case FILE_CALL::WRITE: return "write";
    case FILE_CALL::FLUSH: return "flush";
    case FILE_CALL::RENAME: return "rename";
    case FILE_CALL::CLOSE: return "close";
    case FILE_CALL::DELETE: return "delete";
    case FILE_CALL::COPY: return "copy";
    case FILE_CALL::ATTRIBUTES: return "attributes";
    case FILE_CALL::CREATE_FOLDER: return "create folder";
    }
    return "?";
}
