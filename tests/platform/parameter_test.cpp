// parameter_test.cpp - typed values stay clamped, parse and convert by type,
// and survive their stream form; damaged streams fail.
#include "platform/parameter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>

#include "support/memory_device.h"

namespace {

// Exercises the typed parameter through its value, minimum and maximum slots. The first tests set
// a type and bounds, store a number or text and read the clamped or converted result back. The
// next follows who owns a text through copies, moves and borrowed references. The stream tests
// write parameters to bytes, load those bytes back, and check that shortened or malformed streams
// are refused. Bounds go in before the value, because a value is clamped as it is stored.
constexpr PARAMETER_SLOT VALUE = PARAMETER_SLOT::VALUE;
constexpr PARAMETER_SLOT MINIMUM = PARAMETER_SLOT::MINIMUM;
constexpr PARAMETER_SLOT MAXIMUM = PARAMETER_SLOT::MAXIMUM;

// Builds a parameter ready to receive a value. The type comes first because it decides how the
// bounds are held. A text parameter takes the bounds too, but they do not clamp it: with both at
// 0, "12abc" still reads as 12.
PARAMETER typed(int32_t type, int32_t minimum, int32_t maximum)
{
    PARAMETER parameter;
    parameter.set_type(type);
    parameter.set_integer(MINIMUM, minimum);
    parameter.set_integer(MAXIMUM, maximum);
    return parameter;
}

}  // namespace

TEST(Parameter, IntegerValuesAreClampedToTheirBounds)
{
    // min(max(50, 0), 10) is 10, and min(max(-5, 0), 10) is 0.
    EXPECT_EQ(PARAMETER::PARAMETER_integer(50, 0, 10).get_integer(VALUE), 10);
    EXPECT_EQ(PARAMETER::PARAMETER_integer(-5, 0, 10).get_integer(VALUE), 0);
    // With the minimum above the maximum every value ends at the maximum.
    for (int32_t value : {-100, 15, 100})
        EXPECT_EQ(PARAMETER::PARAMETER_integer(value, 20, 10).get_integer(VALUE), 10);
}

TEST(Parameter, TextsParseAndConvertByType)
{
    struct CASE {
        int32_t type;
        int32_t minimum, maximum;
        const char *text;
        int32_t expected;
    };
    // 300 is 0x012C, whose low byte 0x2C is 44, and -1 wraps to 255 in an unsigned byte. 70000
    // wraps to 4464 in 16 bits. Texts may start with a space, and conversion stops at the first
    // character that does not belong to the number.
    const CASE cases[] = {
        {PARAMETER_INT8, -128, 127, "300", 44},       // low byte of the 16-bit number
        {PARAMETER_UINT8, 0, 255, "-1", 255},
        {PARAMETER_INT16, -32768, 32767, " -1234", -1234},
        {PARAMETER_UINT16, 0, 65535, "70000", 70000 - 65536},
        {PARAMETER_UINT16, 0, 100, "150", 100},       // clamped as unsigned
        {PARAMETER_INT32, INT32_MIN, INT32_MAX, "-2147483648", INT32_MIN},
        {PARAMETER_FLOAT, -10, 10, "2.9", 2},         // truncated toward zero
        {PARAMETER_FLOAT, -10, 10, "-2.9", -2},
        {PARAMETER_DOUBLE, -10, 10, "1e9", 10},
        {PARAMETER_TEXT, 0, 0, "12abc", 12},
        {PARAMETER_TEXT, 0, 0, "abc", 0},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.text);
        PARAMETER parameter = typed(test.type, test.minimum, test.maximum);
        ASSERT_TRUE(parameter.set_from_text(VALUE, test.text));
        EXPECT_EQ(parameter.get_integer(VALUE), test.expected);
    }
    // A text without a number leaves a number as it was.
    PARAMETER number = typed(PARAMETER_INT32, 0, 100);
    number.set_integer(VALUE, 42);
    // A number keeps its 42 here, whereas a text parameter takes "abc" and reads as 0.
    number.set_from_text(VALUE, "none");
    EXPECT_EQ(number.get_integer(VALUE), 42);
    // An out-of-range double does not overflow the conversion.
    PARAMETER huge = typed(PARAMETER_DOUBLE, 0, 0);
    // The maximum must be raised first: while it is 0, the stored value would be clamped to 0 and
    // the conversion to 32 bits would not be tested.
    huge.set_from_text(MAXIMUM, "1e300");
    huge.set_from_text(VALUE, "1e300");
    EXPECT_EQ(huge.get_integer(VALUE), INT32_MAX);
}

TEST(Parameter, TextValuesOwnTheirCopies)
{
    char source[] = "caption";
    PARAMETER caption(source);
    // Changing the source after construction shows that the parameter does not point into it.
    source[0] = 'X';
    EXPECT_STREQ(caption.get_text(), "caption");
    EXPECT_STREQ(PARAMETER(nullptr).get_text(), "");
    // A parameter built from a null pointer holds an empty text, while a default one holds no text
    // and returns null.
    EXPECT_EQ(PARAMETER().get_text(), nullptr);

    // An integer stored in a text parameter becomes its decimal digits.
    caption.set_integer(VALUE, 7);
    EXPECT_STREQ(caption.get_text(), "7");
    PARAMETER copy = caption;
    caption.set_from_text(VALUE, "changed");
    EXPECT_STREQ(copy.get_text(), "7");

    ASSERT_TRUE(copy.set_text_bytes(VALUE, "a\0b", 3));
    // Comparing four bytes covers a, the embedded zero, b and the terminator added after the three
    // bytes given. A string comparison would stop at the embedded zero.
    EXPECT_EQ(std::memcmp(copy.get_text(), "a\0b", 4), 0);
    EXPECT_FALSE(PARAMETER::PARAMETER_integer(1, 0, 2).set_text_bytes(VALUE, "1", 1));

    // A move hands the texts over and leaves an empty text parameter.
    PARAMETER moved(std::move(copy));
    EXPECT_EQ(std::memcmp(moved.get_text(), "a\0b", 4), 0);
    EXPECT_EQ(copy.type(), PARAMETER_TEXT);
    EXPECT_EQ(copy.get_text(), nullptr);
    caption = std::move(moved);
    EXPECT_EQ(std::memcmp(caption.get_text(), "a\0b", 4), 0);
    EXPECT_EQ(moved.get_text(), nullptr);

    // A reference type borrows the text and never turns a number into one.
    PARAMETER reference;
    reference.set_type(PARAMETER_TEXT_REFERENCE);
    reference.set_from_text(VALUE, source);
    // This compares addresses, not characters, so it passes only if the parameter holds the
    // caller's own pointer. The caller must keep that buffer alive.
    EXPECT_EQ(reference.get_text(), source);
    reference.set_type(PARAMETER_TEXT_REFERENCE);
    reference.set_integer(VALUE, 1234);
    EXPECT_EQ(reference.get_text(), nullptr);
}

TEST(ParameterIo, EveryTypeRoundTrips)
{
    struct CASE {
        int32_t type;
        size_t stream_size;
    };
    // The size is one type byte plus three slots of the type's width: 1 + 3 * 2 = 7 for 16 bits, 1
    // + 3 * 8 = 25 for a double.
    const CASE cases[] = {{PARAMETER_INT8, 4},  {PARAMETER_UINT8, 4},  {PARAMETER_INT16, 7},
                          {PARAMETER_UINT16, 7}, {PARAMETER_INT32, 13}, {PARAMETER_UINT32, 13},
                          {PARAMETER_FLOAT, 13}, {PARAMETER_DOUBLE, 25}};
    for (const CASE &test : cases) {
        for (bool swap : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << test.type << (swap ? " swapped" : ""));
            PARAMETER written = typed(test.type, -3, 90);
            // Unsigned types need another minimum: -3 wraps to 253 in a byte, above the maximum
            // 90, so 77 would not survive the clamp.
            if (test.type == PARAMETER_UINT8 || test.type == PARAMETER_UINT16 || test.type == PARAMETER_UINT32)
                written.set_integer(MINIMUM, 3);
            written.set_integer(VALUE, 77);
            const std::vector<uint8_t> bytes = saved_bytes(written, swap);
            EXPECT_EQ(bytes.size(), test.stream_size);
            PARAMETER read;
            ASSERT_TRUE(load_from_bytes(read, bytes, swap));
            EXPECT_EQ(read.type(), test.type);
            EXPECT_EQ(read.get_integer(VALUE), 77);
            EXPECT_EQ(read.get_integer(MAXIMUM), 90);
            // -1 means that no shortened form of the stream loads.
            EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<PARAMETER>(); }, swap), -1);
        }
    }
}

TEST(ParameterIo, TextsReferencesAndUnknownTypes)
{
    // Null texts: type byte and three zero lengths, read back as null.
    PARAMETER empty;
    const std::vector<uint8_t> empty_bytes = saved_bytes(empty);
    EXPECT_EQ(empty_bytes, std::vector<uint8_t>({8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Starting with a text shows that loading a null one clears what was there.
    PARAMETER read("was here");
    ASSERT_TRUE(load_from_bytes(read, empty_bytes));
    EXPECT_EQ(read.get_text(), nullptr);

    PARAMETER caption("Roster");
    const std::vector<uint8_t> caption_bytes = saved_bytes(caption);
    ASSERT_TRUE(load_from_bytes(read, caption_bytes));
    EXPECT_STREQ(read.get_text(), "Roster");
    EXPECT_EQ(first_truncation_that_reads(caption_bytes, [] { return std::make_unique<PARAMETER>(); }), -1);

    // A reference is never written as an address and reads back as null.
    static const char borrowed[] = "borrowed";
    PARAMETER reference;
    reference.set_type(PARAMETER_TEXT_REFERENCE);
    reference.set_from_text(VALUE, borrowed);
    const std::vector<uint8_t> reference_bytes = saved_bytes(reference);
    // Type code 9 is followed by three zeroed slots of eight bytes, 1 + 3 * 8 = 25, so the size
    // stays that of a pointer while its address is left out.
    std::vector<uint8_t> zero_reference(25, 0);
    zero_reference[0] = 9;
    EXPECT_EQ(reference_bytes, zero_reference);
    ASSERT_TRUE(load_from_bytes(read, reference_bytes));
    EXPECT_EQ(read.get_text(), nullptr);

    // An unknown type code is the byte alone, both ways.
    PARAMETER unknown;
    unknown.set_type(12);
    EXPECT_EQ(saved_bytes(unknown), std::vector<uint8_t>({12}));
    ASSERT_TRUE(load_from_bytes(read, {12}));
    EXPECT_EQ(read.type(), 12);
    EXPECT_EQ(read.get_integer(VALUE), 0);

    // A negative text length fails.
    EXPECT_FALSE(load_from_bytes(read, {8, 0xFF, 0xFF, 0xFF, 0xFF}));
}
