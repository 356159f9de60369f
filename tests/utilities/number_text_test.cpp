// number_text_test.cpp - number, rate and ordinal texts, the ring's reuse rule
// and the bounds of the shared buffers.
#include "utilities/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/vond_string.h"

// Pins the exact text of the number formatters and the lifetime of what they return. The
// fixed-digit forms are compared with printf over a large set of values, while ordinals, commas,
// sizes and the string forms use small tables. The pointer results come from a ring of twenty
// buffers and int_text_ring has sixteen strings, so a result holds only until the ring comes
// round. The shared URL buffer is global, and its test empties it before and after use.
TEST(NumberText, PlainFormatters)
{
    EXPECT_STREQ(short_to_text(-32768), "-32768");
    EXPECT_STREQ(char_to_text(-5), "-5");
    EXPECT_STREQ(ushort_to_text(65535), "65535");
    EXPECT_STREQ(uchar_to_text(200), "200");
    EXPECT_STREQ(long_to_text(INT32_MIN), "-2147483648");
    EXPECT_STREQ(ulong_to_text(4294967295u), "4294967295");
    EXPECT_STREQ(double_to_text_0(2.5), "2");   // printf rounds half to even
    // 0.25 is exact in binary, so this is a true tie and goes to the even digit 2.
    EXPECT_STREQ(double_to_text_1(0.25), "0.2");
    EXPECT_STREQ(double_to_text_2(3.14159), "3.14");
    EXPECT_STREQ(double_to_text_3(-0.1), "-0.100");
    EXPECT_STREQ(double_to_text_4(1), "1.0000");
    EXPECT_STREQ(double_to_text_16(0.5), "0.5000000000000000");
}

TEST(NumberText, RatesDropTheLeadingZeroOnlyBelowOne)
{
    struct CASE { const char *(*format)(double); double value; const char *want; };
    // The zero is dropped by looking at the rounded text, not the value alone: 0.9996 is below one
    // but rounds to "1.000" and keeps its first digit. Negative rates keep their zero, as in
    // "-0.100".
    const CASE cases[] = {
        {rate_to_text_3, 0.3, ".300"},    {rate_to_text_3, 0.9996, "1.000"},
        {rate_to_text_3, 1.25, "1.250"},  {rate_to_text_3, -0.1, "-0.100"},
        {rate_to_text_2, 0.25, ".25"},    {rate_to_text_1, 0.04, ".0"},
        {rate_to_text_4, 0.12345, ".1235"}, {rate_to_text_3, 0, ".000"},
    };
    for (const CASE &c : cases)
        EXPECT_STREQ(c.format(c.value), c.want) << c.value;
}

// Every fixed form is printf's to the byte, ties and the values next to
// them, signs, zeros and the values printf spells included.
TEST(NumberText, FixedFormsArePrintfsToTheByte)
{
    struct FORM { const char *(*format)(double); int digits; bool rate; };
    const FORM forms[] = {
        {double_to_text_0, 0, false}, {double_to_text_1, 1, false}, {double_to_text_2, 2, false},
        {double_to_text_3, 3, false}, {double_to_text_4, 4, false}, {double_to_text_16, 16, false},
        {rate_to_text_1, 1, true},    {rate_to_text_2, 2, true},    {rate_to_text_3, 3, true},
        {rate_to_text_4, 4, true},
    };
    // 0.0625 and 0.1875 are exact ties at three digits, one rounding down to 0.062 and the other
    // up to 0.188. Infinities and NaN have no digits at all, and negative zero still prints its
    // sign.
    std::vector<double> values = {0.0, -0.0, 0.0625, 0.1875, 0.9375, 0.0005, 0.00049999999999999999,
                                  0.9995, 0.99949999999999994, 2.5, 3.5, -2.5, 1e-300, -1e-300,
                                  123456789.0125, 4.35, 1e21, -7.77e15, std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::quiet_NaN()};
    // Every rate of a season's small counts, and the halves of each last digit.
    for (int of = 1; of <= 40; ++of)
        for (int part = -of; part <= 2 * of; ++part)
            values.push_back(static_cast<double>(part) / of);
    for (int step = 0; step < 2000; ++step) {
        // Steps through the midpoints of the third decimal, 0.0005, 0.0015 and so on. Ten times
        // that is the midpoint of the second decimal, 0.005 for the first step.
        const double half = (step + 0.5) / 1000;
        values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1.0), half * 10});
    }
    // Values of every size below 2^31 and their negatives, drawn by their
    // bits: the integers' way of the small ones against printf.
    std::mt19937_64 draw(1901);
    for (int i = 0; i < 20000; ++i) {
        // Drawing the exponent separately gives tiny and large magnitudes equal weight; an even
        // draw over the whole range would hardly ever fall below one.
        const double drawn = std::ldexp(std::uniform_real_distribution<double>(1.0, 2.0)(draw),
                                        std::uniform_int_distribution<int>(-40, 31)(draw));
        values.insert(values.end(), {drawn, -drawn});
    }
    // Crowds the values around 2^31, where a whole part stops fitting a signed 32-bit integer.
    values.insert(values.end(), {2147483647.5, 2147483648.0, -2147483647.9999, std::nextafter(2147483648.0, 0.0),
                                 std::numeric_limits<double>::denorm_min(), 0.0005000000000000001});
    char want[512];
    for (const FORM &form : forms)
        for (const double value : values) {
            std::snprintf(want, sizeof want, "%.*f", form.digits, value);
            want[NUMBER_TEXT_LENGTH - 1] = '\0';   // a buffer's room
            // The check on the first character matters twice: 0.9996 prints as "1.000", and
            // negative zero passes value >= 0 yet prints a minus sign. Neither may lose a
            // character.
            const char *expected = form.rate && value >= 0 && value < 1 && want[0] == '0' ? want + 1 : want;
            // Stops at the first mismatch, as one wrong form could otherwise report thousands of
            // values.
            ASSERT_STREQ(form.format(value), expected) << form.digits << " digits of " << value;
        }
}

TEST(NumberText, RingHandsOutTwentyBuffers)
{
    // Where the ring stands at the start does not matter. This call takes one buffer, the loop
    // takes the other nineteen, and the 21st call writes over the first.
    const char *first = long_to_text(1);
    for (int i = 2; i <= 20; ++i)
        long_to_text(i);
    EXPECT_STREQ(first, "1");
    long_to_text(21);
    EXPECT_STREQ(first, "21");

    // Other code formatting its own texts takes buffers by the same rule.
    const char *own = number_text_ring.format("%s-%d", "pick", 7);
    EXPECT_STREQ(own, "pick-7");
    EXPECT_NE(number_text_ring.next_buffer(), own);
}

TEST(NumberText, HugeValuesAreCutToTheBufferNotOverrun)
{
    // The full text would have 301 digits, a point and 16 decimals, 318 characters in all. The cut
    // keeps the leading part and still leaves room for the terminator.
    const char *text = double_to_text_16(1e300);
    EXPECT_EQ(std::strlen(text), static_cast<size_t>(NUMBER_TEXT_LENGTH - 1));
    EXPECT_EQ(std::string(text, 10), "1000000000");
    EXPECT_STREQ(double_to_text_2(123456.789), "123456.79");
}

TEST(NumberText, Ordinals)
{
    struct CASE { int32_t value; const char *want; };
    // The last two digits decide before the last one: 111, 212 and 1013 end in 11, 12 and 13 and
    // take "th", while 101 takes "st". Negative numbers take "th" whatever their digits.
    const CASE cases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},
        {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},
        {101, "101st"}, {111, "111th"}, {212, "212th"}, {1013, "1013th"}, {0, "0th"},
        {-1, "-1th"},   {-22, "-22th"},
    };
    for (const CASE &c : cases) {
        EXPECT_STREQ(long_to_ordinal_text(c.value), c.want);
        EXPECT_STREQ(get_ordinal_text(c.value).c_str(), c.want);
    }
}

TEST(NumberText, IntTextRingHasSixteenStrings)
{
    VOND_STRING &first = int_text_ring(-42);
    EXPECT_STREQ(first.c_str(), "-42");
    for (int i = 1; i < INT_TEXT_RING_SIZE; ++i)
        EXPECT_NE(&int_text_ring(i), &first);
    EXPECT_EQ(&int_text_ring(99), &first);
    EXPECT_STREQ(first.c_str(), "99");
}

TEST(NumberText, StringValueTexts)
{
    // Here the leading zero goes only in the three-digit form, unlike rate_to_text_2, which gives
    // ".25".
    EXPECT_STREQ(double_to_string(0.3, 2).c_str(), "0.30");
    EXPECT_STREQ(double_to_string(0.3, 3).c_str(), ".300");
    EXPECT_STREQ(double_to_string(1.5, 3).c_str(), "1.500");
    EXPECT_STREQ(double_to_string(-0.25, 3).c_str(), "-0.250");
    EXPECT_STREQ(double_to_string(0.5, 1).c_str(), "0.5");
    EXPECT_STREQ(double_to_string(0, 0).c_str(), "0");
    // A negative value that rounds to zero loses its sign, so -0.04 at one digit is "0.0", while
    // -0.05 at two digits keeps it.
    EXPECT_STREQ(double_to_string(-0.04, 1).c_str(), "0.0");
    EXPECT_STREQ(double_to_string(-0.0004, 3).c_str(), ".000");
    EXPECT_STREQ(double_to_string(-0.4, 0).c_str(), "0");
    EXPECT_STREQ(double_to_string(-0.05, 2).c_str(), "-0.05");
    // Unlike the ring's buffers, this text is not cut: all 301 digits, the point and 13 decimals
    // are there.
    EXPECT_EQ(double_to_string(1e300, 13).length(), 301 + 1 + 13);
    // Either side of the longest text formatted without an allocation.
    EXPECT_EQ(std::string(double_to_string(1, 61).c_str()), "1." + std::string(61, '0'));
    EXPECT_EQ(std::string(double_to_string(-1, 61).c_str()), "-1." + std::string(61, '0'));

    struct CASE { int32_t value; const char *want; };
    for (const CASE &c : {CASE{0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234, "-1,234"},
                          {1234567, "1,234,567"}, {-1000000, "-1,000,000"},
                          {INT32_MAX, "2,147,483,647"}, {INT32_MIN, "-2,147,483,648"}})
        EXPECT_STREQ(get_number_with_commas(c.value).c_str(), c.want);

    EXPECT_STREQ(get_approx_meters_text(3).c_str(), "~1500 m");
    // 0x1FF has the low byte 0xFF, which is -1 when signed, and each unit counts 500 m.
    EXPECT_STREQ(get_approx_meters_text(0x1FF).c_str(), "~-500 m");   // low byte, signed

    // Bytes are cut to whole kilobytes first, so 1536 is "1.00 KB", but larger units keep their
    // fraction: 1572864 is 1536 KB and thus "1.50 MB". Zero and negative sizes share one text.
    struct SIZE_CASE { int64_t size; const char *want; };
    for (const SIZE_CASE &c : {SIZE_CASE{0, "0 byte"}, {-5, "0 byte"}, {1023, "1023 bytes"},
                               {1024, "1.00 KB"}, {1536, "1.00 KB"}, {1572864, "1.50 MB"},
                               {3221225472, "3.00 GB"}})
        EXPECT_STREQ(get_byte_size_text(c.size).c_str(), c.want);

    // The half sign is the single byte 0xBD, as in Latin-1, not a UTF-8 sequence.
    EXPECT_STREQ(append_half_sign("3").c_str(), "3\xBD");
    VOND_STRING one;
    set_string_to_char('x', &one);
    EXPECT_STREQ(one.c_str(), "x");
}

TEST(NumberText, SharedUrlBufferTakesOnlyWhatFits)
{
    init_number_text_ring();
    EXPECT_STREQ(shared_url_buffer, "");
    // Leaves room for two characters and the terminator, so "bb" fills the buffer exactly and "c"
    // must be refused without changing the length.
    const std::string block(SHARED_URL_BUFFER_SIZE - 3, 'a');
    ASSERT_TRUE(append_to_shared_url_buffer(block.c_str()));
    EXPECT_TRUE(append_to_shared_url_buffer("bb"));
    EXPECT_FALSE(append_to_shared_url_buffer("c"));
    EXPECT_EQ(std::strlen(shared_url_buffer), static_cast<size_t>(SHARED_URL_BUFFER_SIZE - 1));
    init_number_text_ring();
    EXPECT_STREQ(shared_url_buffer, "");
}
