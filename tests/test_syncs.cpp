// test_syncs.cpp - linked into every test program: with KVRN_TEST_SKIP_SYNC=1
// in the environment (CTest sets it for every suite), the durability syncs
// of the code under test return at once. A sync only matters when the
// machine loses power, which no test can make happen; the file calls around
// it, and the faults the tests inject at them, are unchanged. A sync costs
// 5-10 ms on CI's disk, and a suite that saves many leagues spends most of
// its time waiting for them. Tests of saving through kills and full disks
// keep them real (REAL_SYNCS, support/real_syncs.h).
//
// The definitions here take the place of the C library's for the whole
// program and for the children it forks; programs it starts with exec keep
// their own.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

bool syncs_skipped()
{
    const char *value = std::getenv("KVRN_TEST_SKIP_SYNC");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

// A skipped sync still fails on a descriptor that is not open, as the real
// one would.
int sync_call(long number, int fd)
{
    if (syncs_skipped())
        return fcntl(fd, F_GETFD) == -1 ? -1 : 0;
    return static_cast<int>(syscall(number, fd));
}

}   // namespace

extern "C" int fsync(int fd)
{
    return sync_call(SYS_fsync, fd);
}

extern "C" int fdatasync(int fd)
{
    return sync_call(SYS_fdatasync, fd);
}

extern "C" int syncfs(int fd)
{
    return sync_call(SYS_syncfs, fd);
}

// Starts a write-back only, but on a loaded disk even that can wait.
extern "C" int sync_file_range(int fd, off64_t offset, off64_t nbytes, unsigned int flags)
{
    if (syncs_skipped())
        return fcntl(fd, F_GETFD) == -1 ? -1 : 0;
    return static_cast<int>(syscall(SYS_sync_file_range, fd, offset, nbytes, flags));
}
