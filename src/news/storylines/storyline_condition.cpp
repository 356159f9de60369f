// storyline_condition.cpp - the stored lists of conditions and ids the
// storyline records share.
#include "news/storylines/storyline_condition.h"

#include "model/world/geographic_base.h"
#include "platform/data_device.h"

// Stores two kinds of list in one layout, an int32 count followed by the elements. Each reader
// must take its fields in the order and widths its writer puts them, code before argument, since
// nothing in the data marks where an element begins. All four functions stop at the first failed
// device call and return false.
bool read_storyline_conditions(DATA_DEVICE *device, std::vector<STORYLINE_CONDITION> *conditions)
{
    int32_t count = 0;
    if (!get_record_count(device, STORYLINE_CONDITION_STORED_SIZE, &count))
        return false;
    // Cleared once the count is read, so a failed count leaves the caller's list alone, while a
    // later failure leaves the elements read so far.
    conditions->clear();
    for (int32_t i = 0; i < count; ++i) {
        STORYLINE_CONDITION condition;
        if (!(device->get_int32(&condition.code) && device->get_int16(&condition.argument)))
            return false;
        conditions->push_back(condition);
    }
    return true;
}

bool write_storyline_conditions(DATA_DEVICE *device, const std::vector<STORYLINE_CONDITION> &conditions)
{
    // Two conditions give a count of 2, then 2 * 6 = 12 bytes.
    if (!device->put_int32(static_cast<int32_t>(conditions.size())))
        return false;
    for (const STORYLINE_CONDITION &condition : conditions)
        if (!(device->put_int32(condition.code) && device->put_int16(condition.argument)))
            return false;
    return true;
}

bool read_storyline_ids(DATA_DEVICE *device, std::vector<int32_t> *ids)
{
    int32_t count = 0;
    if (!get_record_count(device, 4, &count))
        return false;
    ids->clear();
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!device->get_int32(&id))
            return false;
        ids->push_back(id);
    }
    return true;
}

bool write_storyline_ids(DATA_DEVICE *device, const std::vector<int32_t> &ids)
{
    if (!device->put_int32(static_cast<int32_t>(ids.size())))
        return false;
    for (int32_t id : ids)
        if (!device->put_int32(id))
            return false;
    return true;
}
