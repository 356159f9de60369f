// message_test.cpp - MESSAGE as a byte stream and as a stored record.
#include "platform/message.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/memory_device.h"

namespace {

using BYTES = std::vector<uint8_t>;

BYTES contents(const MESSAGE &message)
{
    return BYTES(message.bytes(), message.bytes() + message.size());
}

} // namespace

TEST(Message, StartsEmptyAndOverwritesOrExtendsAtThePosition)
{
    MESSAGE message;
    EXPECT_EQ(message.size(), 0);
    EXPECT_EQ(message.tell(), 0);
    EXPECT_EQ(message.remaining(), 0);
    ASSERT_TRUE(message.put_int32(0x04030201));
    // Seeking back 2 from position 4 lands on 2, so the next put overwrites bytes 3 and 4 and then
    // extends the message: 4 + 4 - 2 gives 6 bytes.
    ASSERT_TRUE(message.seek(-2, true));
    ASSERT_TRUE(message.put_int32(0x08070605));
    EXPECT_EQ(contents(message), (BYTES{1, 2, 5, 6, 7, 8}));
    EXPECT_EQ(message.tell(), 6);
    // Position 6, the size itself, is allowed; 7 and 6 - 7 = -1 are not, and a refused seek leaves
    // the position alone.
    EXPECT_FALSE(message.seek(7, false));
    EXPECT_FALSE(message.seek(-7, true));
    EXPECT_EQ(message.tell(), 6);
    ASSERT_TRUE(message.seek(1, false));
    EXPECT_EQ(message.remaining(), 5);
    uint8_t byte = 0;
    ASSERT_TRUE(message.get_uint8(&byte));
    EXPECT_EQ(byte, 2);
    message.clear();
    EXPECT_EQ(message.size(), 0);
    EXPECT_EQ(message.tell(), 0);
}

TEST(Message, StreamFormIsLengthThenBytes)
{
    const uint8_t data[] = {0xAA, 0xBB};
    MESSAGE message(data, 2);
    ASSERT_TRUE(message.seek(1, false));   // the position is not stored
    EXPECT_EQ(saved_bytes(message), (BYTES{2, 0, 0, 0, 0xAA, 0xBB}));
    // The flag turns round the four length bytes only; the data bytes keep their order.
    EXPECT_EQ(saved_bytes(message, true), (BYTES{0, 0, 0, 2, 0xAA, 0xBB}));

    MESSAGE back;
    ASSERT_TRUE(load_from_bytes(back, {0, 0, 0, 3, 1, 2, 3}, true));
    EXPECT_EQ(contents(back), (BYTES{1, 2, 3}));
    EXPECT_EQ(back.tell(), 0);

    MESSAGE empty;
    EXPECT_EQ(saved_bytes(empty), (BYTES{0, 0, 0, 0}));
    // The message still holds three bytes here, so a stored length of 0 has to replace them.
    ASSERT_TRUE(load_from_bytes(back, {0, 0, 0, 0}));
    EXPECT_EQ(back.size(), 0);

    EXPECT_EQ(first_truncation_that_reads(saved_bytes(message), [] { return std::make_unique<MESSAGE>(); }), -1);
}

TEST(Message, DeletingThroughEitherBaseFreesTheBuffer)
{
    auto *as_device = new MESSAGE;
    as_device->put_double(1.5);
    DATA_DEVICE *device = as_device;
    // MESSAGE has two bases, and each needs a virtual destructor for a delete through it to reach
    // the buffer.
    delete device;
    auto *as_client = new MESSAGE;
    as_client->put_double(1.5);
    DATA_DEVICE_CLIENT *client = as_client;
    delete client;   // the leak checker of the sanitizer build watches this
}
