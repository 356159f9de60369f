// message.h - MESSAGE, the in-memory byte stream that is also a record.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/data_device.h"

// A growable byte buffer with a read/write position. Built empty (no bytes,
// position 0). Writing at the position overwrites and extends the data;
// reading stops at its end. Since MESSAGE knows how much it holds, a length
// read from it is refused when it exceeds the bytes that follow.
//
// Its own stream form, when a MESSAGE is itself stored in a record (page
// links derive from it and land in files):
//   int32  n      number of data bytes (through put_int32, so swapped with
//                 the outer device)
//   n bytes       the data, as they stand
// The position is not stored; a message read back is positioned at 0.
// Reading refuses a negative n or one the outer device cannot hold, and a
// failed read leaves the message empty.
class MESSAGE : public DATA_DEVICE, public DATA_DEVICE_CLIENT {
public:
    MESSAGE() = default;
    MESSAGE(const void *bytes, int32_t length);   // a copy, position 0

    int32_t tell() override { return position; }
    bool seek(int32_t target, bool from_end) override;
    int32_t read(void *buffer, int32_t length) override;
    int32_t write(const void *buffer, int32_t length) override;
    int64_t remaining() override { return static_cast<int64_t>(data.size()) - position; }

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    const uint8_t *bytes() const { return data.data(); }
    int32_t size() const { return static_cast<int32_t>(data.size()); }
    void set_bytes(const void *bytes, int32_t length);   // replaces; position 0
    void clear();                                        // no bytes, position 0
    void rewind() { position = 0; }

private:
    std::vector<uint8_t> data;
    int32_t position = 0;
};
