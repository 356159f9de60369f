// filled_slots.h - the walks over a list of record-id slots that skip its
// free slots (0) a block at a time: a roster list is mostly free slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Whether the eight ids from ids on are all 0. Read as four 64-bit words
// ORed in general registers: the byte-wise OR of eight ids the compiler
// made of the plain loop ended in a reduction across a vector register,
// half again as many instructions for each free block.
inline uint64_t id_pair_at(const int32_t *ids)
{
    uint64_t word;
    std::memcpy(&word, ids, sizeof word);
    return word;
}

inline bool is_free_block_of_eight(const int32_t *ids)
{
    return (id_pair_at(ids) | id_pair_at(ids + 2) | id_pair_at(ids + 4) | id_pair_at(ids + 6)) == 0;
}

// Calls visit(slot, id) for every slot of the list that is not 0, in slot
// order. A roster list is mostly empty slots: a block of eight passes with
// one test.
template <typename VISIT> void for_each_filled_slot(const int32_t *ids, size_t count, VISIT visit)
{
    constexpr size_t BLOCK = 8;
    const size_t blocks_end = count - count % BLOCK;
    for (size_t start = 0; start < blocks_end; start += BLOCK) {
        if (is_free_block_of_eight(ids + start))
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
