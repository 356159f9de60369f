// stored_lists.h - the lists that coach and manager records store: an int32
// count, then each element. Both directions are overloads on the direction
// of stored_fields.h, so a record's one list of fields serves both.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/world/stored_fields.h"

// Owned records. Reading replaces the list; the count is checked against
// what the device can still hold before any element is made.
template <typename RECORD, typename MAKE>
bool move_owned_list(STORED_FIELD_READER &, DATA_DEVICE *device, std::vector<std::unique_ptr<RECORD>> &list,
                     MAKE make)
{
    int32_t count = 0;
    if (!device->get_length(&count))
        return false;
    list.clear();
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<RECORD> record = make();
        if (!device->get_client(record.get()))
            return false;
        list.push_back(std::move(record));
    }
    return true;
}

template <typename RECORD, typename MAKE>
bool move_owned_list(STORED_FIELD_WRITER &, DATA_DEVICE *device, std::vector<std::unique_ptr<RECORD>> &list, MAKE)
{
    if (list.size() > static_cast<size_t>(INT32_MAX) || !device->put_int32(static_cast<int32_t>(list.size())))
        return false;
    for (std::unique_ptr<RECORD> &record : list)
        if (!device->put_client(record.get()))
            return false;
    return true;
}

// Ids. Reading replaces the list and keeps only the ids keep() accepts.
template <typename KEEP>
bool move_id_list(STORED_FIELD_READER &, DATA_DEVICE *device, std::vector<int32_t> &ids, KEEP keep)
{
    int32_t count = 0;
    if (!device->get_length(&count))
        return false;
    ids.clear();
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!device->get_int32(&id))
            return false;
        if (keep(id))
            ids.push_back(id);
    }
    return true;
}

template <typename KEEP> bool move_id_list(STORED_FIELD_WRITER &, DATA_DEVICE *device, std::vector<int32_t> &ids, KEEP)
{
    if (ids.size() > static_cast<size_t>(INT32_MAX) || !device->put_int32(static_cast<int32_t>(ids.size())))
        return false;
    for (int32_t id : ids)
        if (!device->put_int32(id))
            return false;
    return true;
}
