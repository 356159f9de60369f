// storyline_condition.h - a condition of a storyline, a data object or an
// article: a condition code and its argument.
#pragma once

#include <cstdint>
#include <vector>

class DATA_DEVICE;

// Stored as int32 code, int16 argument.
struct STORYLINE_CONDITION {
    int32_t code = 0;
    int16_t argument = 0;
};

constexpr int64_t STORYLINE_CONDITION_STORED_SIZE = 4 + 2;

// A count, then the conditions; the list grows only as conditions arrive.
bool read_storyline_conditions(DATA_DEVICE *device, std::vector<STORYLINE_CONDITION> *conditions);
bool write_storyline_conditions(DATA_DEVICE *device, const std::vector<STORYLINE_CONDITION> &conditions);

// A count, then that many int32 values.
bool read_storyline_ids(DATA_DEVICE *device, std::vector<int32_t> *ids);
bool write_storyline_ids(DATA_DEVICE *device, const std::vector<int32_t> &ids);
