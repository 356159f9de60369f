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
    // A cleared record; null only when memory runs out.
    SHORT_BATTING_STATS *acquire();
    void reset() { used = 0; }
    int32_t count_in_use() const { return used; }

private:
    std::vector<std::unique_ptr<SHORT_BATTING_STATS[]>> blocks;
    int32_t used = 0;
};
