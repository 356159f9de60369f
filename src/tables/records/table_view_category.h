// table_view_category.h - TABLE_VIEW_CATEGORY, a named group of columns:
// one tab of the view dialog.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "tables/records/table_view_column.h"

constexpr uint8_t TABLE_VIEW_CATEGORY_VERSION_NAMED = 1;   // read, never written
constexpr uint8_t TABLE_VIEW_CATEGORY_VERSION = 2;         // the single byte we write

class TABLE_VIEW_CATEGORY : public DATA_DEVICE_CLIENT {
public:
    char name[TABLE_TEXT_SIZE] = {};   // empty: the end mark of a category set
    int16_t id = -1;

    void init(const char *name_text, int16_t category_id);

    // Version 2 carries nothing: the name and id come back from the table's
    // own view.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;
};
