// table_filter.h - TABLE_FILTER, a named list of conditions, the list edits
// that keep its "Or" groups, and the one rule that applies it to a row.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/owned_ptr_array.h"
#include "tables/records/table_filter_condition.h"
#include "tables/records/table_view_column.h"

class TABLE_SETTINGS;
class TABLE_VIEW;

constexpr uint8_t TABLE_FILTER_VERSION = 1;

class TABLE_FILTER : public DATA_DEVICE_CLIENT {
public:
    char name[TABLE_TEXT_SIZE] = {};
    IMAGE icon;   // never stored; width 0 means none
    OWNED_PTRARRAY<TABLE_FILTER_CONDITION> conditions;

    TABLE_FILTER() = default;
    TABLE_FILTER(const TABLE_FILTER &) = delete;
    TABLE_FILTER &operator=(const TABLE_FILTER &) = delete;

    // Empties the name and the icon and deletes the conditions.
    void clear();
    void copy_from(const TABLE_FILTER &other);
    // Names and icons do not count.
    bool conditions_equal(const TABLE_FILTER &other) const;
    TABLE_FILTER_CONDITION *get_condition(int32_t index) const;
    // A trailing blank condition (negative id) is filled instead of
    // appending behind it.
    void add_condition(const TABLE_FILTER_CONDITION &condition);
    // Index 0..count; sets the given condition's join to that of the group
    // it lands in before copying it.
    void insert_condition(int32_t index, TABLE_FILTER_CONDITION *condition);
    void set_condition(int32_t index, const TABLE_FILTER_CONDITION &condition);
    int32_t find_condition_index(int16_t column_id) const;
    int32_t find_condition(int16_t column_id, TABLE_FILTER_CONDITION *found) const;
    // A removed group head hands the "And" to the next member.
    void remove_condition(int32_t index);
    void remove_conditions_not_in_view(const TABLE_VIEW &view);

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;
};

// How many conditions are enabled.
uint16_t count_active_filter_conditions(const TABLE_FILTER &filter);

// Tells whether a row meets one condition; the list that owns the table
// knows what each column id holds.
using TABLE_CONDITION_TEST = std::function<bool(const TABLE_FILTER_CONDITION &condition)>;

// Whether a row passes: with no enabled condition every row does; "Or" runs
// form groups, each "And" starts one, and a row passes when it meets a
// condition of every group. Disabled conditions are passed over, and the
// first enabled one is always tested, whatever its join.
bool apply_table_filter(const TABLE_FILTER &filter, const TABLE_CONDITION_TEST &condition_met);

// The saved filter at index of the table, null out of range.
TABLE_FILTER *get_table_saved_filter(int32_t index, const TABLE_SETTINGS *table);
