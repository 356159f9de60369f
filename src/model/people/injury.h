// injury.h - INJURY, one entry of the league's injury table: how long the
// injury lasts, where it can happen, how often, and its name.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/vond_string.h"

// The table is read from the injury text file at every league load; the
// values' meanings belong to the injury procedures. The columns named are
// the file's. Every field starts at 0, the texts empty.
//
// Stored form: name, injury_record_id, value_3, value_1, value_2, value_10,
// then the nine flags in declaration order. value_13 and description are not
// stored and read back as they were.
class INJURY : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE_WITHOUT_NAME = 4 + 4 * 5 + 9;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int32_t value_3 = 0;     // column 3
    int32_t value_1 = 0;     // column 1
    int32_t value_2 = 0;     // column 2
    int32_t value_10 = 0;    // column 10; the file's 0 is taken as 4
    int16_t value_13 = 0;    // column 13
    // A column's flag is set when the column reads "1".
    uint8_t flag_column_6 = 0;
    uint8_t flag_column_8 = 0;
    uint8_t flag_column_5 = 0;
    uint8_t flag_column_7 = 0;
    uint8_t spare_flag_1 = 0;   // no column; stored and kept
    uint8_t spare_flag_2 = 0;
    uint8_t flag_column_9 = 0;
    uint8_t spare_flag_3 = 0;
    uint8_t flag_column_4 = 0;
    VOND_STRING name;            // column 11
    VOND_STRING description;     // column 12
    int32_t injury_record_id = 0;   // 1-based position in the table

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};
