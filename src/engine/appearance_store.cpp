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
        return;
    }
    blocks.reserve(4);
    blocks.emplace_back(new (std::nothrow) SHORT_BATTING_STATS[BLOCK_SIZE]);
    if (!blocks.back())
        blocks.clear();
}

APPEARANCE_STORE::~APPEARANCE_STORE()
{
    if (APPEARANCE_BLOCKS &spare = spare_appearance_blocks(); spare.empty())
        spare.swap(blocks);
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
