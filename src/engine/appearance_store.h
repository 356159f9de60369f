// appearance_store.h - the game's store of the plate-appearance records it
// does not hand to the players' histories. Records stay where they are
// until the store is reset, so the players' lists may point at them; even
// a very long game takes them all from the first block.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/people/at_bat_lines.h"

class APPEARANCE_STORE {
public:
    static constexpr int32_t BLOCK_SIZE = 512;

    APPEARANCE_STORE();
    ~APPEARANCE_STORE();
    APPEARANCE_STORE(const APPEARANCE_STORE &) = delete;
    APPEARANCE_STORE &operator=(const APPEARANCE_STORE &) = delete;
    // A cleared record; null only when memory runs out. In line: every
    // plate appearance takes one.
    SHORT_BATTING_STATS *acquire()
    {
        if (used == room && !grow())
            return nullptr;
        // used is never negative: unsigned, the block and place are a shift
        // and a mask.
        const auto at = static_cast<uint32_t>(used);
        SHORT_BATTING_STATS *record = &blocks[at / BLOCK_RECORDS][at % BLOCK_RECORDS];
        ++used;
        *record = SHORT_BATTING_STATS();
        return record;
    }
    void reset() { used = 0; }
    int32_t count_in_use() const { return used; }

private:
    static constexpr uint32_t BLOCK_RECORDS = BLOCK_SIZE;

    [[gnu::noinline]] bool grow();   // one block more; false when memory runs out

    std::vector<std::unique_ptr<SHORT_BATTING_STATS[]>> blocks;
    int32_t room = 0;   // records in the blocks
    int32_t used = 0;
};
