// appearance_store.cpp - the game's plate-appearance records.
#include "engine/appearance_store.h"

#include <memory>
#include <new>
#include <vector>

namespace {

using APPEARANCE_BLOCKS = std::vector<std::unique_ptr<SHORT_BATTING_STATS[]>>;

// The blocks of the last store to go, taken by the next one: games come one
// after another, so each gets the last one's records instead of new ones.
// Never destroyed, so a store that goes during the program's exit still
// finds it.
APPEARANCE_BLOCKS &spare_appearance_blocks()
{
    static APPEARANCE_BLOCKS *spare = new APPEARANCE_BLOCKS;
    return *spare;
}

}   // namespace

APPEARANCE_STORE::APPEARANCE_STORE()
{
    if (APPEARANCE_BLOCKS &spare = spare_appearance_blocks(); !spare.empty()) {
        blocks.swap(spare);
        room = static_cast<int32_t>(blocks.size()) * BLOCK_SIZE;
        return;
    }
    blocks.reserve(4);
    grow();
}

APPEARANCE_STORE::~APPEARANCE_STORE()
{
    if (APPEARANCE_BLOCKS &spare = spare_appearance_blocks(); spare.empty())
        spare.swap(blocks);
}

// Apart from acquire, which every plate appearance calls: its quick way then
// keeps no registers for the allocation.
bool APPEARANCE_STORE::grow()
{
    std::unique_ptr<SHORT_BATTING_STATS[]> added(new (std::nothrow) SHORT_BATTING_STATS[BLOCK_SIZE]);
    if (!added)
        return false;
    blocks.push_back(std::move(added));
    room += BLOCK_SIZE;
    return true;
}
