// vcdiff_encoder.cpp - makes compact standard VCDIFF deltas: a hash-based
// matcher over the dictionary and the target so far, written with the
// default code table and address cache.
#include "platform/vcdiff.h"

#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "platform/vcdiff_format.h"

namespace {

using namespace vcdiff_format;

// Target windows stay well below what common decoders accept for one window.
constexpr size_t MAX_WINDOW_SIZE = size_t(4) << 20;
constexpr size_t MATCH_KEY = 6;              // bytes hashed to find a match
constexpr size_t MIN_MATCH = MATCH_KEY;
constexpr size_t MIN_RUN = 8;
constexpr size_t GOOD_ENOUGH_MATCH = 512;    // stop searching further candidates
constexpr int MAX_CANDIDATES = 16;
// In repetitive text a short key recurs thousands of times and its chain
// never reaches the one place where the old text goes on after an edit; a
// long key (several words) is nearly unique there, so a few of its
// candidates find that place again.
constexpr size_t LONG_MATCH_KEY = 64;
constexpr int MAX_LONG_CANDIDATES = 4;
// The long-key index stays near a quarter of the short one's size: large
// dictionaries index only every n-th position for it.
constexpr size_t MAX_LONG_INDEXED_POSITIONS = size_t(4) << 20;
// Above this many dictionary bytes only every n-th position is indexed, so
// the index stays near 64 MB; longer matches are still found.
constexpr size_t MAX_INDEXED_POSITIONS = size_t(16) << 20;
constexpr size_t PREFETCH_AHEAD = 16;   // inserts between a prefetch and its write

uint64_t hash_key(const uint8_t *bytes, int bits)
{
    uint32_t low;
    uint16_t high;
    std::memcpy(&low, bytes, 4);
    std::memcpy(&high, bytes + 4, 2);
    const uint64_t key = uint64_t(low) | uint64_t(high) << 32;
    return (key * 0x9E3779B97F4A7C15ull) >> (64 - bits);
}

uint64_t hash_long_key(const uint8_t *bytes, int bits)
{
    uint64_t hash = 0;
    for (size_t at = 0; at < LONG_MATCH_KEY; at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    return (hash * 0xBF58476D1CE4E5B9ull) >> (64 - bits);
}

int hash_bits_for(size_t positions)
{
    int bits = 12;
    while (bits < 24 && (size_t(1) << bits) < positions)
        ++bits;
    return bits;
}

// Chained hash index of positions: heads hold the latest position + 1.
struct POSITION_INDEX {
    int bits = 12;
    size_t step = 1;
    size_t key_size = MATCH_KEY;
    std::vector<uint32_t> heads;
    std::vector<uint32_t> chain;   // entry per indexed position: previous one + 1

    void reset(size_t positions, size_t index_step, size_t key_bytes = MATCH_KEY)
    {
        step = index_step;
        key_size = key_bytes;
        bits = hash_bits_for(positions / step + 1);
        heads.assign(size_t(1) << bits, 0);
        chain.assign(positions / step + 1, 0);
    }

    // Asks for the head that a later insert will write, so that the cache
    // misses of a long run of inserts overlap.
    void prefetch(const uint8_t *bytes, size_t position) const
    {
        __builtin_prefetch(&heads[slot(bytes + position)], 1);
    }

    uint64_t slot(const uint8_t *key) const
    {
        return key_size == MATCH_KEY ? hash_key(key, bits) : hash_long_key(key, bits);
    }

    void insert(const uint8_t *bytes, size_t position)
    {
        const uint64_t head = slot(bytes + position);
        chain[position / step] = heads[head];
        heads[head] = uint32_t(position / step + 1);
    }

    // Indexes every step-th position of the whole of bytes.
    void build(const uint8_t *bytes, size_t size, size_t index_step, size_t key_bytes)
    {
        reset(size, index_step, key_bytes);
        for (size_t position = 0; position + key_size <= size; position += step) {
            if (position + PREFETCH_AHEAD * step + key_size <= size)
                prefetch(bytes, position + PREFETCH_AHEAD * step);
            insert(bytes, position);
        }
    }
};

size_t encoded_size(uint64_t value)
{
    size_t size = 1;
    while (value >>= 7)
        ++size;
    return size;
}

void put_integer(std::vector<uint8_t> *out, uint64_t value)
{
    uint8_t groups[10];
    int count = 0;
    do {
        groups[count++] = uint8_t(value & 0x7F);
        value >>= 7;
    } while (value);
    while (count > 1)
        out->push_back(groups[--count] | 0x80);
    out->push_back(groups[0]);
}

struct INSTRUCTION {
    INSTRUCTION_TYPE type;
    size_t size;
    size_t position;   // target position (ADD), address (COPY), unused (RUN)
};

struct MATCH {
    size_t start = 0;    // window position where it starts
    size_t length = 0;
    size_t address = 0;  // in the window's address space
    bool is_cut = false; // stopped by the end of the dictionary, not by a difference
};

class WINDOW_ENCODER {
public:
    WINDOW_ENCODER(const uint8_t *dictionary, size_t dictionary_size,
                   const POSITION_INDEX &dictionary_index, const POSITION_INDEX &long_index,
                   POSITION_INDEX *target_index)
        : dictionary(dictionary), dictionary_size(dictionary_size),
          dictionary_index(dictionary_index), long_index(long_index), target_index(target_index)
    {
    }

    void encode(const uint8_t *window, size_t window_size, bool add_checksum,
                std::vector<uint8_t> *delta)
    {
        target = window;
        target_size = window_size;
        find_instructions();
        write_sections();
        write_window(add_checksum, delta);
    }

private:
    size_t extend_forward(const uint8_t *a, const uint8_t *b, size_t limit) const
    {
        size_t length = 0;
        while (length < limit && a[length] == b[length])
            ++length;
        return length;
    }

    // Grows a candidate backward into the bytes not yet covered by an
    // instruction, then forward.
    MATCH measure(size_t position, size_t pending, size_t address) const
    {
        const uint8_t *from = address < dictionary_size ? dictionary + address
                                                        : target + (address - dictionary_size);
        size_t forward_limit = target_size - position;
        if (address < dictionary_size)
            forward_limit = std::min(forward_limit, dictionary_size - address);
        MATCH match;
        match.length = extend_forward(from, target + position, forward_limit);
        if (match.length < MATCH_KEY)
            return MATCH();
        match.is_cut = match.length == forward_limit && position + match.length < target_size;
        const size_t floor = address < dictionary_size ? 0 : dictionary_size;
        size_t back = 0;
        while (back < pending && address - back > floor
               && from[-ptrdiff_t(back) - 1] == target[position - back - 1])
            ++back;
        match.start = position - back;
        match.length += back;
        match.address = address - back;
        return match;
    }

    // Keeps the longer match; true when the search may stop. A match that
    // only ended because its source did is never good enough, since the
    // target itself may continue it.
    static bool keep_better(const MATCH &match, MATCH *best)
    {
        if (match.length > best->length)
            *best = match;
        return best->length >= GOOD_ENOUGH_MATCH && !best->is_cut;
    }

    MATCH best_match(size_t position, size_t pending) const
    {
        MATCH best;
        // The continuation of the last copy comes first: after a small edit
        // the old text usually goes on where it left off, which a hash
        // chain in repetitive text may never reach.
        if (expected_address < dictionary_size + position
            && keep_better(measure(position, pending, expected_address), &best))
            return best;
        const uint8_t *key = target + position;
        if (dictionary_size >= LONG_MATCH_KEY && position + LONG_MATCH_KEY <= target_size) {
            uint32_t entry = long_index.heads[long_index.slot(key)];
            for (int tries = 0; entry && tries < MAX_LONG_CANDIDATES; ++tries) {
                const size_t address = size_t(entry - 1) * long_index.step;
                if (keep_better(measure(position, pending, address), &best))
                    return best;
                entry = long_index.chain[entry - 1];
            }
        }
        if (dictionary_size >= MATCH_KEY) {
            uint32_t entry = dictionary_index.heads[dictionary_index.slot(key)];
            for (int tries = 0; entry && tries < MAX_CANDIDATES; ++tries) {
                const size_t address = size_t(entry - 1) * dictionary_index.step;
                if (keep_better(measure(position, pending, address), &best))
                    return best;
                entry = dictionary_index.chain[entry - 1];
            }
        }
        uint32_t entry = target_index->heads[target_index->slot(key)];
        for (int tries = 0; entry && tries < MAX_CANDIDATES; ++tries) {
            if (keep_better(measure(position, pending, dictionary_size + entry - 1), &best))
                break;
            entry = target_index->chain[entry - 1];
        }
        return best;
    }

    void find_instructions()
    {
        instructions.clear();
        target_index->reset(target_size, 1);
        // Before any copy, the same position in the dictionary.
        copy_end_position = 0;
        copy_end_address = 0;
        size_t add_start = 0;
        size_t indexed = 0;
        size_t position = 0;
        auto index_up_to = [&](size_t end) {
            for (; indexed < end && indexed + MATCH_KEY <= target_size; ++indexed) {
                if (indexed + PREFETCH_AHEAD + MATCH_KEY <= target_size)
                    target_index->prefetch(target, indexed + PREFETCH_AHEAD);
                target_index->insert(target, indexed);
            }
        };
        while (position + MATCH_KEY <= target_size) {
            size_t run = 1;
            while (position + run < target_size && run < GOOD_ENOUGH_MATCH
                   && target[position + run] == target[position])
                ++run;
            expected_address = copy_end_address + (position - copy_end_position);
            MATCH match = best_match(position, position - add_start);
            if (run >= MIN_RUN && run >= match.length) {
                while (position + run < target_size && target[position + run] == target[position])
                    ++run;
                flush_add(add_start, position);
                instructions.push_back({VCD_RUN, run, position});
                position += run;
                add_start = position;
                index_up_to(position);
                continue;
            }
            if (match.length < MIN_MATCH) {
                index_up_to(position + 1);
                ++position;
                continue;
            }
            flush_add(add_start, match.start);
            instructions.push_back({VCD_COPY, match.length, match.address});
            position = match.start + match.length;
            copy_end_position = position;
            copy_end_address = match.address + match.length;
            add_start = position;
            index_up_to(position);
        }
        flush_add(add_start, target_size);
    }

    void flush_add(size_t start, size_t end)
    {
        if (end > start)
            instructions.push_back({VCD_ADD, end - start, start});
    }

    // Picks the cheapest address mode for a copy and updates the cache as
    // the decoder will. Returns the mode; the address bytes go to `addresses`.
    int encode_address(size_t address, size_t here)
    {
        int best_mode = MODE_SELF;
        uint64_t best_value = address;
        size_t best_cost = encoded_size(address);
        if (encoded_size(here - address) < best_cost) {
            best_mode = MODE_HERE;
            best_value = here - address;
            best_cost = encoded_size(best_value);
        }
        for (int slot = 0; slot < NEAR_SLOTS; ++slot) {
            const uint64_t near_address = cache.near_addresses[slot];
            if (address >= near_address && encoded_size(address - near_address) < best_cost) {
                best_mode = FIRST_NEAR_MODE + slot;
                best_value = address - near_address;
                best_cost = encoded_size(best_value);
            }
        }
        const size_t same_slot = address % cache.same_addresses.size();
        if (cache.same_addresses[same_slot] == address && best_cost > 1) {
            best_mode = FIRST_SAME_MODE + int(same_slot / 256);
            addresses.push_back(uint8_t(same_slot % 256));
        } else {
            put_integer(&addresses, best_value);
        }
        cache.update(address);
        return best_mode;
    }

    static int single_opcode(INSTRUCTION_TYPE type, size_t size, int mode)
    {
        if (type == VCD_RUN)
            return 0;
        if (type == VCD_ADD)
            return size <= 17 ? 1 + int(size) : 1;
        const int base = 19 + mode * 16;
        return size >= 4 && size <= 18 ? base + int(size) - 3 : base;
    }

    static int add_copy_opcode(size_t add_size, size_t copy_size, int mode)
    {
        if (add_size < 1 || add_size > 4)
            return -1;
        if (mode <= 5 && copy_size >= 4 && copy_size <= 6)
            return 163 + mode * 12 + int(add_size - 1) * 3 + int(copy_size - 4);
        if (mode >= 6 && copy_size == 4)
            return 235 + (mode - 6) * 4 + int(add_size - 1);
        return -1;
    }

    void put_explicit_size(int opcode, int half, size_t size)
    {
        const CODE_ENTRY &entry = DEFAULT_CODE_TABLE[opcode];
        if ((half == 0 ? entry.size1 : entry.size2) == 0)
            put_integer(&instruction_bytes, size);
    }

    void write_sections()
    {
        data.clear();
        instruction_bytes.clear();
        addresses.clear();
        cache.clear();
        size_t here = dictionary_size;
        for (size_t i = 0; i < instructions.size(); ++i) {
            const INSTRUCTION &instruction = instructions[i];
            if (instruction.type == VCD_RUN) {
                instruction_bytes.push_back(0);
                put_integer(&instruction_bytes, instruction.size);
                data.push_back(target[instruction.position]);
                here += instruction.size;
                continue;
            }
            if (instruction.type == VCD_ADD) {
                data.insert(data.end(), target + instruction.position,
                            target + instruction.position + instruction.size);
                here += instruction.size;
                const INSTRUCTION *next = i + 1 < instructions.size() ? &instructions[i + 1] : nullptr;
                if (next && next->type == VCD_COPY && instruction.size <= 4) {
                    const int mode = encode_address(next->position, here);
                    const int opcode = add_copy_opcode(instruction.size, next->size, mode);
                    if (opcode >= 0) {
                        instruction_bytes.push_back(uint8_t(opcode));
                    } else {
                        instruction_bytes.push_back(uint8_t(single_opcode(VCD_ADD, instruction.size, 0)));
                        const int copy = single_opcode(VCD_COPY, next->size, mode);
                        instruction_bytes.push_back(uint8_t(copy));
                        put_explicit_size(copy, 0, next->size);
                    }
                    here += next->size;
                    ++i;
                    continue;
                }
                const int opcode = single_opcode(VCD_ADD, instruction.size, 0);
                instruction_bytes.push_back(uint8_t(opcode));
                put_explicit_size(opcode, 0, instruction.size);
                continue;
            }
            const int mode = encode_address(instruction.position, here);
            here += instruction.size;
            const INSTRUCTION *next = i + 1 < instructions.size() ? &instructions[i + 1] : nullptr;
            if (instruction.size == 4 && next && next->type == VCD_ADD && next->size == 1) {
                instruction_bytes.push_back(uint8_t(247 + mode));
                data.push_back(target[next->position]);
                here += 1;
                ++i;
                continue;
            }
            const int opcode = single_opcode(VCD_COPY, instruction.size, mode);
            instruction_bytes.push_back(uint8_t(opcode));
            put_explicit_size(opcode, 0, instruction.size);
        }
    }

    void write_window(bool add_checksum, std::vector<uint8_t> *delta) const
    {
        std::vector<uint8_t> encoding;
        put_integer(&encoding, target_size);
        encoding.push_back(0);   // no section is compressed
        put_integer(&encoding, data.size());
        put_integer(&encoding, instruction_bytes.size());
        put_integer(&encoding, addresses.size());
        if (add_checksum)
            put_integer(&encoding, ::adler32(::adler32(0, nullptr, 0), target, uInt(target_size)));
        encoding.insert(encoding.end(), data.begin(), data.end());
        encoding.insert(encoding.end(), instruction_bytes.begin(), instruction_bytes.end());
        encoding.insert(encoding.end(), addresses.begin(), addresses.end());

        // An empty window copies nothing, so it names no source segment.
        const bool has_source = dictionary_size > 0 && target_size > 0;
        uint8_t indicator = add_checksum ? VCD_CHECKSUM : 0;
        if (has_source)
            indicator |= VCD_SOURCE;
        delta->push_back(indicator);
        if (has_source) {
            put_integer(delta, dictionary_size);
            put_integer(delta, 0);
        }
        put_integer(delta, encoding.size());
        delta->insert(delta->end(), encoding.begin(), encoding.end());
    }

    const uint8_t *dictionary;
    size_t dictionary_size;
    const POSITION_INDEX &dictionary_index;
    const POSITION_INDEX &long_index;
    POSITION_INDEX *target_index;
    const uint8_t *target = nullptr;
    size_t target_size = 0;
    // Where the last copy ended, in the target and in the address space, and
    // the address that continues it at the current position.
    size_t copy_end_position = 0;
    size_t copy_end_address = 0;
    size_t expected_address = 0;
    std::vector<INSTRUCTION> instructions;
    std::vector<uint8_t> data;
    std::vector<uint8_t> instruction_bytes;
    std::vector<uint8_t> addresses;
    ADDRESS_CACHE cache;
};

}  // namespace

void vcdiff_encode(const uint8_t *dictionary, size_t dictionary_size,
                   const uint8_t *target, size_t target_size,
                   std::vector<uint8_t> *delta, const VCDIFF_ENCODE_OPTIONS &options)
{
    delta->insert(delta->end(), MAGIC, MAGIC + 3);
    delta->push_back(options.add_checksums ? EXTENDED_VERSION : STANDARD_VERSION);
    delta->push_back(0);   // header indicator: no compression, default code table

    POSITION_INDEX dictionary_index, long_index;
    const size_t step = (dictionary_size + MAX_INDEXED_POSITIONS - 1) / MAX_INDEXED_POSITIONS;
    const size_t long_step = (dictionary_size + MAX_LONG_INDEXED_POSITIONS - 1) / MAX_LONG_INDEXED_POSITIONS;
    if (dictionary_size >= MATCH_KEY)
        dictionary_index.build(dictionary, dictionary_size, step, MATCH_KEY);
    if (dictionary_size >= LONG_MATCH_KEY)
        long_index.build(dictionary, dictionary_size, long_step, LONG_MATCH_KEY);
    POSITION_INDEX target_index;
    WINDOW_ENCODER encoder(dictionary, dictionary_size, dictionary_index, long_index, &target_index);
    // An empty target still gets one (empty) window: decoders take a delta
    // without any window for a damaged one.
    size_t start = 0;
    do {
        const size_t size = std::min(MAX_WINDOW_SIZE, target_size - start);
        encoder.encode(target + start, size, options.add_checksums, delta);
        start += size;
    } while (start < target_size);
}
