// stamped_id_slots.h - slots of record ids that a list kept elsewhere is
// made from. They read like an array; every write goes through edit() or
// set(), which give the slots a fresh stamp, so a kept list stands exactly
// while the stamps it was made with do.
#pragma once

#include <cstddef>
#include <cstdint>

// Stamps are handed out from one count, so no two sets of slots, nor two
// states of one set, ever share a stamp: a kept list compares stamps alone.
inline uint64_t id_slots_stamps_handed_out = 0;

inline uint64_t next_id_slots_stamp()
{
    return ++id_slots_stamps_handed_out;
}

template <int SLOTS> class STAMPED_ID_SLOTS {
public:
    using IDS = int32_t[SLOTS];

    STAMPED_ID_SLOTS() = default;
    STAMPED_ID_SLOTS(const STAMPED_ID_SLOTS &) = delete;
    STAMPED_ID_SLOTS &operator=(const STAMPED_ID_SLOTS &) = delete;

    int32_t operator[](size_t slot) const { return ids[slot]; }
    const int32_t *begin() const { return ids; }
    const int32_t *end() const { return ids + SLOTS; }
    static constexpr size_t size() { return SLOTS; }
    // Readers that take the plain array.
    const IDS &read() const { return ids; }
    operator const IDS &() const { return ids; }

    // The slots to write now; the new stamp is taken first, so a list made
    // from them later is made from what this caller writes. Do not keep
    // the reference past the writes.
    IDS &edit()
    {
        stamp_ = next_id_slots_stamp();
        return ids;
    }
    void set(size_t slot, int32_t id)
    {
        if (ids[slot] != id)
            edit()[slot] = id;
    }
    void clear()
    {
        for (int32_t &id : edit())
            id = 0;
    }
    uint64_t stamp() const { return stamp_; }

private:
    IDS ids = {};
    uint64_t stamp_ = next_id_slots_stamp();
};
