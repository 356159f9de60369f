// file_fault_seam_test.cpp - the seam fails the call it was armed for and
// no other, counts while armed, and is silent once disarmed.
#include "platform/file_fault_seam.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/data_file.h"
#include "support/file_contents.h"
#include "support/test_home.h"

TEST(FileFaultSeam, FailsTheChosenCallOnlyAndCountsWhileArmed)
{
    // Calls of every kind share one count, so the second call fails whatever it is.
    fail_file_call(2);
    EXPECT_FALSE(file_call_fails(FILE_CALL::OPEN));
    // Cleared so that the EIO below must come from the failing call.
    errno = 0;
    EXPECT_TRUE(file_call_fails(FILE_CALL::WRITE));
    EXPECT_EQ(errno, EIO);
    EXPECT_FALSE(file_call_fails(FILE_CALL::CLOSE));
    EXPECT_TRUE(file_fault_fired());
    disarm_file_fault_seam();
    EXPECT_FALSE(file_call_fails(FILE_CALL::WRITE));
    EXPECT_EQ(file_calls_counted(), 3);   // what the last arming saw
    ASSERT_EQ(file_calls_seen().size(), 3u);
    EXPECT_EQ(file_calls_seen()[1], FILE_CALL::WRITE);

    // With true, the fault lasts from the second call until the seam is disarmed.
    fail_file_call(2, true);
    EXPECT_FALSE(file_call_fails(FILE_CALL::OPEN));
    EXPECT_TRUE(file_call_fails(FILE_CALL::READ));
    EXPECT_TRUE(file_call_fails(FILE_CALL::READ));   // the disk stays gone
    disarm_file_fault_seam();

    count_file_calls();
    EXPECT_FALSE(file_call_fails(FILE_CALL::RENAME));
    EXPECT_FALSE(file_fault_fired());
    disarm_file_fault_seam();
    EXPECT_EQ(file_calls_counted(), 1);
}

namespace {

class FileFaultSeamFiles : public TestHomeFixture {};

}   // namespace

TEST_F(FileFaultSeamFiles, ADataFileWriteThatFailsFailsTheClose)
{
    const FOLDER folder = home.folder();
    count_file_calls();
    {
        DATA_FILE file;
        ASSERT_TRUE(file.open(folder, "seam.bin", DATA_FILE_WRITE, BYTE_ORDER_HEADER));
        // The write succeeds into a buffer; the bytes reach the file as the third call.
        EXPECT_EQ(file.write("abc", 3), 3);
        EXPECT_TRUE(file.close());
    }
    disarm_file_fault_seam();
    const std::vector<FILE_CALL> calls = file_calls_seen();
    ASSERT_EQ(calls.size(), 4u);   // open, header, the buffer, close
    EXPECT_EQ(calls[0], FILE_CALL::OPEN);
    EXPECT_EQ(calls[3], FILE_CALL::CLOSE);

    // Starts at 2, the header, as call 1 is the open itself. Whichever call fails, the failure
    // must show in open, write or close.
    for (int64_t call = 2; call <= 4; ++call) {
        SCOPED_TRACE(call);
        fail_file_call(call);
        DATA_FILE file;
        const bool ok = file.open(folder, "seam.bin", DATA_FILE_WRITE, BYTE_ORDER_HEADER)
            && file.write("abc", 3) == 3;
        // close stands on the left so that it runs even when ok is false, while the seam is still
        // armed.
        EXPECT_FALSE(file.close() && ok);
        disarm_file_fault_seam();
    }
}
