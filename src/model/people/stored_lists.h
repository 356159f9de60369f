// stored_lists.h - the lists and arrays that records store: a list is an
// int32 count, then each element. Both directions are overloads on the
// direction of stored_fields.h, so a record's one list of fields serves both.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "model/world/stored_fields.h"

// Whether a record's field list is being read (or written).
template <typename MOVE>
constexpr bool is_stored_reading = std::is_same_v<MOVE, STORED_FIELD_READER> || std::is_same_v<MOVE, STORED_SPAN_READER>;

// A fixed array, element by element; the chain stops at the first failure.
template <typename MOVE, typename FIELD, size_t COUNT> bool move_stored_array(MOVE &move, FIELD (&values)[COUNT])
{
    for (FIELD &value : values)
        if (!move(value))
            return false;
    return true;
}

// A list's count as it is written; a negative count is refused.
inline bool put_stored_count(DATA_DEVICE *device, int32_t count) { return count >= 0 && device->put_int32(count); }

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
