// appearance_store.cpp - the game's plate-appearance records.
#include "engine/appearance_store.h"

#include <new>

APPEARANCE_STORE::APPEARANCE_STORE()
{
    blocks.reserve(4);
    blocks.emplace_back(new (std::nothrow) SHORT_BATTING_STATS[BLOCK_SIZE]);
    if (!blocks.back())
        blocks.clear();
}

SHORT_BATTING_STATS *APPEARANCE_STORE::acquire()
{
    const size_t block = static_cast<size_t>(used / BLOCK_SIZE);
    if (block >= blocks.size()) {
        std::unique_ptr<SHORT_BATTING_STATS[]> added(new (std::nothrow) SHORT_BATTING_STATS[BLOCK_SIZE]);
        if (!added)
            return nullptr;
        blocks.push_back(std::move(added));
    }
    SHORT_BATTING_STATS *record = &blocks[block][used % BLOCK_SIZE];
    *record = SHORT_BATTING_STATS();
    ++used;
    return record;
}
