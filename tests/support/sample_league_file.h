// sample_league_file.h - a generated binary file shaped like a league data
// file (fixed-size records of ids, names and numbers) and a copy edited the
// way a simulated week edits one, for delta tests and benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace sample_league_file {

// A small fixed generator, so every run sees the same bytes.
class SAMPLE_RANDOM {
public:
    explicit SAMPLE_RANDOM(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return uint32_t(state >> 16);
    }
    uint32_t below(uint32_t limit) { return next() % limit; }

private:
    uint64_t state;
};

constexpr size_t RECORD_SIZE = 96;

inline void append_record(SAMPLE_RANDOM *random, uint32_t id, std::vector<uint8_t> *out)
{
    static const char *const names[] = {"Smith", "Johnson", "Garcia", "Martinez", "Brown",
                                        "Tanaka", "Suzuki", "Rodriguez", "Lee", "Kim"};
    uint8_t record[RECORD_SIZE] = {};
    std::memcpy(record, &id, 4);
    const char *name = names[random->below(10)];
    std::memcpy(record + 4, name, std::strlen(name));
    for (size_t at = 24; at < RECORD_SIZE; at += 2) {
        const uint16_t value = uint16_t(random->below(at < 60 ? 100 : 65536));
        std::memcpy(record + at, &value, 2);
    }
    out->insert(out->end(), record, record + RECORD_SIZE);
}

// About `size` bytes of records.
inline std::vector<uint8_t> make_original(size_t size, uint64_t seed = 1)
{
    SAMPLE_RANDOM random(seed);
    std::vector<uint8_t> bytes;
    bytes.reserve(size + RECORD_SIZE);
    for (uint32_t id = 0; bytes.size() < size; ++id)
        append_record(&random, id, &bytes);
    return bytes;
}

// Changes a few numbers in about one record in twenty, inserts and deletes
// some records.
inline std::vector<uint8_t> make_edited(const std::vector<uint8_t> &original, uint64_t seed = 2)
{
    SAMPLE_RANDOM random(seed);
    std::vector<uint8_t> edited;
    edited.reserve(original.size() + original.size() / 20);
    uint32_t new_id = 0x40000000;
    for (size_t at = 0; at + RECORD_SIZE <= original.size(); at += RECORD_SIZE) {
        const uint32_t roll = random.below(1000);
        if (roll < 5)
            continue;   // record deleted
        if (roll < 10)
            append_record(&random, new_id++, &edited);   // record inserted before it
        const size_t start = edited.size();
        edited.insert(edited.end(), original.begin() + long(at), original.begin() + long(at + RECORD_SIZE));
        if (roll < 60) {
            for (int change = 0; change < 3; ++change)
                edited[start + 24 + random.below(RECORD_SIZE - 24)] = uint8_t(random.next());
        }
    }
    return edited;
}

}  // namespace sample_league_file
