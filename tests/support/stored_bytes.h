// stored_bytes.h - expected stored forms written out field by field, in
// either byte order, and the golden-byte check that a record writes them and
// reads them back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "support/memory_device.h"

// Each call appends one value of the named width, little-endian or, when
// swapped, reversed as a whole, as a swapping device moves it.
class STORED_BYTES {
public:
    explicit STORED_BYTES(bool swapped = false) : swapped(swapped) {}

    STORED_BYTES &u8(uint8_t value) { return add(value); }
    STORED_BYTES &i8(int8_t value) { return add(value); }
    STORED_BYTES &i16(int16_t value) { return add(value); }
    STORED_BYTES &u16(uint16_t value) { return add(value); }
    STORED_BYTES &i32(int32_t value) { return add(value); }
    STORED_BYTES &f32(float value) { return add(value); }
    STORED_BYTES &f64(double value) { return add(value); }
    STORED_BYTES &zeros(size_t count)
    {
        stored.insert(stored.end(), count, 0);
        return *this;
    }
    // The text form of every record file: int32 length, then the bytes.
    STORED_BYTES &text(const char *value)
    {
        const size_t length = std::strlen(value);
        i32(static_cast<int32_t>(length));
        stored.insert(stored.end(), value, value + length);
        return *this;
    }

    size_t size() const { return stored.size(); }
    const std::vector<uint8_t> &bytes() const { return stored; }

private:
    template <typename T> STORED_BYTES &add(T value)
    {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        if (swapped)
            std::reverse(raw, raw + sizeof(T));
        stored.insert(stored.end(), raw, raw + sizeof(T));
        return *this;
    }

    bool swapped;
    std::vector<uint8_t> stored;
};

// The record writes exactly the expected bytes in that byte order, and a
// fresh record read from them uses every byte and writes them again, so each
// stored field came back into the field it left.
template <typename RECORD> void expect_golden_bytes(RECORD &record, const std::vector<uint8_t> &expected,
                                                    bool swapped)
{
    SCOPED_TRACE(swapped ? "byte-swapped" : "little-endian");
    EXPECT_EQ(saved_bytes(record, swapped), expected);
    RECORD copy;
    ASSERT_TRUE(load_from_bytes(copy, expected, swapped));
    EXPECT_EQ(saved_bytes(copy, swapped), expected);
}
