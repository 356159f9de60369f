// filled_slots.h - the walks over a list of record-id slots that skip its
// free slots (0) a block at a time: a roster list is mostly free slots.
#pragma once

#include <cstddef>
#include <cstdint>

// Calls visit(slot, id) for every slot of the list that is not 0, in slot
// order. A roster list is mostly empty slots: a block of eight passes with
// one test.
template <typename VISIT> void for_each_filled_slot(const int32_t *ids, size_t count, VISIT visit)
{
    constexpr size_t BLOCK = 8;
    const size_t blocks_end = count - count % BLOCK;
    for (size_t start = 0; start < blocks_end; start += BLOCK) {
        int32_t any = 0;
        for (size_t j = 0; j < BLOCK; ++j)
            any |= ids[start + j];
        if (any == 0)
            continue;
        for (size_t slot = start; slot < start + BLOCK; ++slot)
            if (ids[slot] != 0)
                visit(slot, ids[slot]);
    }
    for (size_t slot = blocks_end; slot < count; ++slot)
        if (ids[slot] != 0)
            visit(slot, ids[slot]);
}

// Calls take(id) for every id above 0 of the list, in slot order.
template <typename TAKE> void for_each_listed_id(const int32_t *ids, size_t count, TAKE take)
{
    for_each_filled_slot(ids, count, [&take](size_t, int32_t id) {
        if (id > 0)
            take(id);
    });
}
