// stat_line_pool.cpp - STAT_LINE_POOL, the slabs and free list of the
// player's statistics lines.
#include "model/people/stat_line_pool.h"

#include <algorithm>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool POOL_BLOCKS = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool POOL_BLOCKS = false;
#else
constexpr bool POOL_BLOCKS = true;
#endif
#else
constexpr bool POOL_BLOCKS = true;
#endif

// A slab is about 64 KB: a season's game lines of a league fill a few
// hundred of them, and an idle pool holds little.
constexpr std::size_t SLAB_BYTES = 64 * 1024;
constexpr std::size_t SLAB_BLOCKS_AT_LEAST = 16;

} // namespace

STAT_LINE_POOL::STAT_LINE_POOL(std::size_t size, std::size_t alignment)
    // At least a pointer's size and alignment (the blocks once held the free
    // list's links, and the slabs keep that layout); a slab itself has the
    // heap's alignment.
    : block_size([size, alignment] {
          const std::size_t step = std::clamp(alignment, alignof(void *), alignof(std::max_align_t));
          return (std::max(size, sizeof(void *)) + step - 1) / step * step;
      }())
{
}

bool STAT_LINE_POOL::pools_blocks()
{
    return POOL_BLOCKS;
}

void STAT_LINE_POOL::add_slab()
{
    const std::size_t count = std::max(SLAB_BYTES / block_size, SLAB_BLOCKS_AT_LEAST);
    // The room first: a slab is never lost to a list that cannot hold it.
    free_blocks.reserve(free_blocks.size() + count);
    auto *slab = static_cast<unsigned char *>(::operator new(count * block_size));
    ++slabs;
    // Handed out from the slab's start, so a game's new lines lie in order.
    for (std::size_t i = count; i-- > 0;)
        free_blocks.push_back(slab + i * block_size);
}

void *STAT_LINE_POOL::take(std::size_t size)
{
    if (!POOL_BLOCKS || size > block_size)
        return ::operator new(size);
    if (free_blocks.empty())
        add_slab();
    void *block = free_blocks.back();
    free_blocks.pop_back();
    return block;
}

void STAT_LINE_POOL::give_back(void *block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (!POOL_BLOCKS || size > block_size) {
        ::operator delete(block);
        return;
    }
    try {
        free_blocks.push_back(block);
    } catch (const std::bad_alloc &) {
        // No room to list it: the block stays unused, as a leak would.
    }
}
