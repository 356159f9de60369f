// table_filter_condition.h - TABLE_FILTER_CONDITION, one test on one
// catalogue column, and the comparison codes.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "tables/records/table_view_column.h"

// Comparison codes; 0 (a new condition) and 4, 6, 8, 10 name none.
constexpr uint8_t CONDITION_IS = 1;
constexpr uint8_t CONDITION_IS_NOT = 2;
constexpr uint8_t CONDITION_IS_BETWEEN = 3;
constexpr uint8_t CONDITION_CONTAINS = 5;
constexpr uint8_t CONDITION_BEGINS_WITH = 7;
constexpr uint8_t CONDITION_ENDS_WITH = 9;
constexpr uint8_t CONDITION_IS_AT_LEAST = 11;
constexpr uint8_t CONDITION_IS_BELOW = 12;

// Whether the code is one of the text comparisons, or one of the numeric ones.
constexpr bool is_table_text_condition(uint8_t type)
{
    return type == CONDITION_IS || type == CONDITION_IS_NOT || type == CONDITION_CONTAINS ||
           type == CONDITION_BEGINS_WITH || type == CONDITION_ENDS_WITH;
}
constexpr bool is_table_number_condition(uint8_t type)
{
    return type == CONDITION_IS || type == CONDITION_IS_NOT || type == CONDITION_IS_BETWEEN ||
           type == CONDITION_IS_AT_LEAST || type == CONDITION_IS_BELOW;
}

constexpr uint8_t TABLE_FILTER_CONDITION_VERSION_WIDE_ID = 1;   // 32-bit id; read only
constexpr uint8_t TABLE_FILTER_CONDITION_VERSION = 2;           // what we write

// A condition's value not given yet (a blank row, the open bound of a range).
constexpr double CONDITION_VALUE_UNSET = -1.0;

class TABLE_FILTER_CONDITION : public DATA_DEVICE_CLIENT {
public:
    int16_t id = -1;   // negative: a blank row of a filter dialog
    uint8_t type = 0;
    char text[TABLE_TEXT_SIZE] = {};
    double value = CONDITION_VALUE_UNSET;
    double secondary_value = CONDITION_VALUE_UNSET;   // the second bound of "Is Between"
    uint8_t enabled = 0;
    uint8_t logical_or = 0;   // join with the conditions before: 0 "And", 1 "Or"

    void copy_from(const TABLE_FILTER_CONDITION &other);
    bool equals(const TABLE_FILTER_CONDITION &other) const;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;
};

// Copies the text (null: empty, at most 255 characters) into the condition.
void set_condition_text(const char *text, TABLE_FILTER_CONDITION *condition);

// Whether a text comparison holds, ignoring case and accents. A cell
// without text, an empty condition text and a code that is no text
// comparison are never met.
bool table_text_condition_met(uint8_t type, const char *cell_text, const char *condition_text);
// Whether a numeric comparison holds for a cell's value; "Is Between" takes
// its bounds in either order.
bool table_number_condition_met(const TABLE_FILTER_CONDITION &condition, double cell_value);
