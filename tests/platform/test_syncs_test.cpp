// test_syncs_test.cpp - the test programs' sync switch (tests/test_syncs.cpp):
// a skipped sync still reports a descriptor that is not open, and REAL_SYNCS
// gives the real call back for its lifetime only. A pipe tells the two apart:
// the real fsync refuses one (EINVAL), a skipped one returns 0.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "support/real_syncs.h"

namespace {

struct SYNC_RESULT {
    int result;
    int error;
};

SYNC_RESULT sync_result(int (*call)(int), int fd)
{
    errno = 0;
    const int result = call(fd);
    return {result, result == 0 ? 0 : errno};
}

class TestSyncs : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(pipe(pipe_ends), 0);
        setenv("KVRN_TEST_SKIP_SYNC", "1", 1);
    }
    void TearDown() override
    {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
    }

    // Gives the suite's setting back after the test.
    const REAL_SYNCS suite_setting;
    int pipe_ends[2] = {-1, -1};
};

TEST_F(TestSyncs, SkippedSyncsPassRealOnesRefuseAPipeAndAClosedDescriptorFailsInBoth)
{
    const int closed = dup(pipe_ends[0]);
    ASSERT_GE(closed, 0);
    close(closed);
    for (auto call : {&fsync, &fdatasync}) {
        EXPECT_EQ(sync_result(call, pipe_ends[1]).result, 0);
        EXPECT_EQ(sync_result(call, closed).error, EBADF);
        {
            const REAL_SYNCS real_syncs;
            EXPECT_EQ(sync_result(call, pipe_ends[1]).error, EINVAL);
            EXPECT_EQ(sync_result(call, closed).error, EBADF);
        }
        EXPECT_EQ(sync_result(call, pipe_ends[1]).result, 0) << "skipped again once REAL_SYNCS has gone";
    }
}

}   // namespace
