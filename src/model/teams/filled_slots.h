// filled_slots.h - the walks over a list of record-id slots that skip its
// free slots (0) a block at a time: a roster list is mostly free slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Two neighbouring ids as one 64-bit word: 0 when both slots are free.
inline uint64_t id_pair_at(const int32_t *ids)
{
    uint64_t word;
    std::memcpy(&word, ids, sizeof word);
    return word;
}

// The eight ids from ids on ORed as four words, 0 when all are free. The
// words are ORed in general registers: the plain loop's OR of eight ids
// became a reduction across a vector register, half again as many
// instructions a block.
inline uint64_t block_of_eight_bits(const int32_t *ids)
{
    return id_pair_at(ids) | id_pair_at(ids + 2) | id_pair_at(ids + 4) | id_pair_at(ids + 6);
}

inline bool is_free_block_of_eight(const int32_t *ids) { return block_of_eight_bits(ids) == 0; }

// Calls visit(slot, id) for every slot of the list that is not 0, in slot
// order. A roster list is mostly empty slots, its ids gathered at its
// front: a run of four blocks passes with one test, a block of eight with
// one more.
template <typename VISIT> void for_each_filled_slot(const int32_t *ids, size_t count, VISIT visit)
{
    constexpr size_t BLOCK = 8;
    constexpr size_t RUN = 4 * BLOCK;
    const size_t blocks_end = count - count % BLOCK;
    const size_t runs_end = count - count % RUN;
    const auto visit_block = [&](size_t start) {
        if (is_free_block_of_eight(ids + start))
            return;
        for (size_t slot = start; slot < start + BLOCK; ++slot)
            if (ids[slot] != 0)
                visit(slot, ids[slot]);
    };
    for (size_t start = 0; start < runs_end; start += RUN) {
        const int32_t *run = ids + start;
        if ((block_of_eight_bits(run) | block_of_eight_bits(run + BLOCK) | block_of_eight_bits(run + 2 * BLOCK)
             | block_of_eight_bits(run + 3 * BLOCK))
            == 0)
            continue;
        for (size_t block = start; block < start + RUN; block += BLOCK)
            visit_block(block);
    }
    for (size_t start = runs_end; start < blocks_end; start += BLOCK)
        visit_block(start);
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
