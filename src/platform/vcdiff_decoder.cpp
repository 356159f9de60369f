// vcdiff_decoder.cpp - decodes standard VCDIFF deltas made with the default
// code table, treating every size and address as hostile until checked.
#include "platform/vcdiff.h"

#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "platform/vcdiff_format.h"

namespace {

using namespace vcdiff_format;

// A bounded reader over one section of the delta.
class BYTE_READER {
public:
    BYTE_READER(const uint8_t *bytes, size_t size) : cursor(bytes), end(bytes + size) {}

    size_t remaining() const { return size_t(end - cursor); }
    bool at_end() const { return cursor == end; }
    const uint8_t *position() const { return cursor; }

    bool read_byte(uint8_t *value)
    {
        if (cursor == end)
            return false;
        *value = *cursor++;
        return true;
    }

    // A base-128 integer, most significant group first; refuses values
    // above 2^63 and overlong forms instead of wrapping.
    bool read_integer(uint64_t *value)
    {
        uint64_t result = 0;
        for (int count = 0; count < 10; ++count) {
            uint8_t byte;
            if (!read_byte(&byte))
                return false;
            if (result >> 56)
                return false;
            result = (result << 7) | (byte & 0x7F);
            if (!(byte & 0x80)) {
                *value = result;
                return true;
            }
        }
        return false;
    }

    bool read_size(size_t *value)
    {
        uint64_t wide;
        if (!read_integer(&wide) || wide > UINT32_MAX)
            return false;
        *value = size_t(wide);
        return true;
    }

    bool read_bytes(size_t size, const uint8_t **bytes)
    {
        if (size > remaining())
            return false;
        *bytes = cursor;
        cursor += size;
        return true;
    }

private:
    const uint8_t *cursor;
    const uint8_t *end;
};

struct WINDOW_SECTIONS {
    BYTE_READER data;
    BYTE_READER instructions;
    BYTE_READER addresses;
};

class WINDOW_DECODER {
public:
    WINDOW_DECODER(const uint8_t *source, size_t source_size, std::vector<uint8_t> *target,
                   size_t window_start, size_t window_size, WINDOW_SECTIONS *sections)
        : source(source), source_size(source_size), target(target),
          window_start(window_start), window_end(window_start + window_size), sections(sections)
    {
        cache.clear();
    }

    bool run()
    {
        while (!sections->instructions.at_end()) {
            uint8_t opcode;
            if (!sections->instructions.read_byte(&opcode))
                return false;
            const CODE_ENTRY &entry = DEFAULT_CODE_TABLE[opcode];
            if (!execute(entry.type1, entry.size1, entry.mode1)
                || !execute(entry.type2, entry.size2, entry.mode2))
                return false;
        }
        return target->size() == window_end && sections->data.at_end()
            && sections->addresses.at_end();
    }

private:
    size_t room() const { return window_end - target->size(); }

    bool execute(uint8_t type, uint8_t table_size, uint8_t mode)
    {
        if (type == VCD_NOOP)
            return true;
        size_t size = table_size;
        if (size == 0 && !sections->instructions.read_size(&size))
            return false;
        if (size > room())
            return false;
        switch (type) {
        case VCD_ADD: {
            const uint8_t *bytes;
            if (!sections->data.read_bytes(size, &bytes))
                return false;
            target->insert(target->end(), bytes, bytes + size);
            return true;
        }
        case VCD_RUN: {
            uint8_t byte;
            if (!sections->data.read_byte(&byte))
                return false;
            target->insert(target->end(), size, byte);
            return true;
        }
        case VCD_COPY:
            return copy(size, mode);
        default:
            return false;
        }
    }

    bool decode_address(uint64_t here, uint8_t mode, uint64_t *address)
    {
        uint64_t value;
        if (mode >= FIRST_SAME_MODE) {
            uint8_t byte;
            if (!sections->addresses.read_byte(&byte))
                return false;
            value = cache.same_addresses[(mode - FIRST_SAME_MODE) * 256 + byte];
        } else {
            if (!sections->addresses.read_integer(&value))
                return false;
            if (mode == MODE_HERE) {
                if (value > here)
                    return false;
                value = here - value;
            } else if (mode >= FIRST_NEAR_MODE) {
                value += cache.near_addresses[mode - FIRST_NEAR_MODE];
            }
        }
        // An address must name a byte already known: in the source segment
        // or in the part of this window decoded so far.
        if (value >= here)
            return false;
        cache.update(value);
        *address = value;
        return true;
    }

    bool copy(size_t size, uint8_t mode)
    {
        const uint64_t here = source_size + (target->size() - window_start);
        uint64_t address;
        if (!decode_address(here, mode, &address))
            return false;
        if (address < source_size) {
            // A copy may start in the source and run on into the target.
            const size_t from_source = size_t(std::min<uint64_t>(size, source_size - address));
            target->insert(target->end(), source + address, source + address + from_source);
            size -= from_source;
            address = source_size;
        }
        if (size == 0)
            return true;   // a zero-size copy is legal, and its target may be empty
        const size_t from = window_start + size_t(address - source_size);
        const size_t out = target->size();
        target->resize(out + size);
        uint8_t *bytes = target->data();
        if (from + size <= out) {
            std::memcpy(bytes + out, bytes + from, size);
        } else {
            // An overlapping copy repeats the bytes it is producing.
            for (size_t i = 0; i < size; ++i)
                bytes[out + i] = bytes[from + i];
        }
        return true;
    }

    const uint8_t *source;
    size_t source_size;
    std::vector<uint8_t> *target;
    size_t window_start;
    size_t window_end;
    WINDOW_SECTIONS *sections;
    ADDRESS_CACHE cache;
};

bool read_header(BYTE_READER *reader, uint8_t *version)
{
    const uint8_t *magic;
    if (!reader->read_bytes(4, &magic) || std::memcmp(magic, MAGIC, 3) != 0
        || (magic[3] != STANDARD_VERSION && magic[3] != EXTENDED_VERSION))
        return false;
    *version = magic[3];
    uint8_t indicator;
    if (!reader->read_byte(&indicator))
        return false;
    // Secondary compression and custom code tables are not used by our
    // peers; a delta that needs them is refused rather than misread.
    if (indicator & (VCD_DECOMPRESS | VCD_CODETABLE))
        return false;
    if (indicator & ~(VCD_APPHEADER))
        return false;
    if (indicator & VCD_APPHEADER) {
        size_t length;
        const uint8_t *skipped;
        if (!reader->read_size(&length) || !reader->read_bytes(length, &skipped))
            return false;
    }
    return true;
}

// The checksum after the section lengths, in the form the version gives it.
bool read_checksum(BYTE_READER *encoding, uint8_t version, uint32_t *checksum)
{
    if (version == EXTENDED_VERSION) {
        uint64_t value;
        if (!encoding->read_integer(&value) || value > UINT32_MAX)
            return false;
        *checksum = uint32_t(value);
        return true;
    }
    const uint8_t *bytes;
    if (!encoding->read_bytes(4, &bytes))
        return false;
    *checksum = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    return true;
}

bool decode_window(BYTE_READER *reader, uint8_t version, const uint8_t *dictionary,
                   size_t dictionary_size, std::vector<uint8_t> *target,
                   const VCDIFF_DECODE_LIMITS &limits)
{
    uint8_t indicator;
    if (!reader->read_byte(&indicator) || (indicator & ~(VCD_SOURCE | VCD_TARGET | VCD_CHECKSUM))
        || (indicator & VCD_SOURCE && indicator & VCD_TARGET))
        return false;

    const uint8_t *source = nullptr;
    size_t source_size = 0;
    if (indicator & (VCD_SOURCE | VCD_TARGET)) {
        size_t position;
        if (!reader->read_size(&source_size) || !reader->read_size(&position))
            return false;
        const uint8_t *base = indicator & VCD_SOURCE ? dictionary : target->data();
        const size_t available = indicator & VCD_SOURCE ? dictionary_size : target->size();
        if (position > available || source_size > available - position)
            return false;
        source = base + position;
    }

    size_t encoding_size, window_size;
    if (!reader->read_size(&encoding_size) || encoding_size > reader->remaining())
        return false;
    BYTE_READER encoding(reader->position(), encoding_size);
    const uint8_t *skipped;
    reader->read_bytes(encoding_size, &skipped);

    uint8_t delta_indicator;
    size_t data_size, instructions_size, addresses_size;
    if (!encoding.read_size(&window_size) || window_size > limits.max_window_size
        || window_size > limits.max_target_size - target->size()
        || !encoding.read_byte(&delta_indicator) || delta_indicator != 0
        || !encoding.read_size(&data_size) || !encoding.read_size(&instructions_size)
        || !encoding.read_size(&addresses_size))
        return false;
    uint32_t expected_checksum = 0;
    if (indicator & VCD_CHECKSUM && !read_checksum(&encoding, version, &expected_checksum))
        return false;
    const uint8_t *data, *instructions, *addresses;
    if (!encoding.read_bytes(data_size, &data)
        || !encoding.read_bytes(instructions_size, &instructions)
        || !encoding.read_bytes(addresses_size, &addresses) || !encoding.at_end())
        return false;

    // A window whose source is the target itself must not see it move.
    std::vector<uint8_t> own_source;
    if (indicator & VCD_TARGET) {
        own_source.assign(source, source + source_size);
        source = own_source.data();
    }

    const size_t window_start = target->size();
    // Reserve only what the sections can produce without runs, so that a
    // claimed size alone never makes us allocate.
    const size_t likely = std::min(window_size, data_size + instructions_size * 256 + source_size);
    target->reserve(window_start + likely);
    WINDOW_SECTIONS sections{BYTE_READER(data, data_size),
                             BYTE_READER(instructions, instructions_size),
                             BYTE_READER(addresses, addresses_size)};
    WINDOW_DECODER window(source, source_size, target, window_start, window_size, &sections);
    if (!window.run())
        return false;
    if (indicator & VCD_CHECKSUM) {
        const uint32_t actual = uint32_t(::adler32(::adler32(0, nullptr, 0),
                                                   target->data() + window_start, uInt(window_size)));
        if (actual != expected_checksum)
            return false;
    }
    return true;
}

}  // namespace

bool vcdiff_decode(const uint8_t *dictionary, size_t dictionary_size,
                   const uint8_t *delta, size_t delta_size,
                   std::vector<uint8_t> *target, const VCDIFF_DECODE_LIMITS &limits)
{
    target->clear();
    BYTE_READER reader(delta, delta_size);
    uint8_t version = STANDARD_VERSION;
    // A delta cut right after its header would otherwise pass for the
    // delta of an empty file; every encoder writes at least one window.
    bool is_sound = read_header(&reader, &version) && !reader.at_end();
    while (is_sound && !reader.at_end())
        is_sound = decode_window(&reader, version, dictionary, dictionary_size, target, limits);
    if (!is_sound) {
        target->clear();
        target->shrink_to_fit();
    }
    return is_sound;
}
