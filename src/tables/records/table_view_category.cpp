// table_view_category.cpp - the category record.
#include "tables/records/table_view_category.h"

// Fills a category and stores it as a lone version byte, so a reloaded one is blank until its view
// is completed from the catalogue; the older named form can still be read.
void TABLE_VIEW_CATEGORY::init(const char *name_text, int16_t category_id)
{
    copy_table_text(name, name_text);
    id = category_id;
}

bool TABLE_VIEW_CATEGORY::get_from_data_device(DATA_DEVICE *device)
{
    uint8_t version = 0;
    if (!device->get_uint8(&version))
        return false;
    if (version == TABLE_VIEW_CATEGORY_VERSION) {
        // Resets the fields, so that a reused object does not keep its former name.
        init(nullptr, -1);
        return true;
    }
    if (version != TABLE_VIEW_CATEGORY_VERSION_NAMED) {
        device->failed = true;
        return false;
    }
    // Locals keep the category unchanged if either read fails.
    char stored_name[TABLE_TEXT_SIZE];
    int32_t stored_id = 0;
    if (!get_table_text(device, stored_name) || !device->get_int32(&stored_id))
        return false;
    init(stored_name, static_cast<int16_t>(stored_id));
    return true;
}

bool TABLE_VIEW_CATEGORY::put_to_data_device(DATA_DEVICE *device)
{
    device->put_uint8(TABLE_VIEW_CATEGORY_VERSION);
    return true;
}
