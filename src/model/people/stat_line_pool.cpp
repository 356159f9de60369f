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

// Every pool living, for release_free_stat_line_slabs.
std::vector<STAT_LINE_POOL *> &every_pool()
{
    static auto *const pools = new std::vector<STAT_LINE_POOL *>;
    return *pools;
}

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
    every_pool().push_back(this);
}

STAT_LINE_POOL::~STAT_LINE_POOL()
{
    std::vector<STAT_LINE_POOL *> &pools = every_pool();
    pools.erase(std::remove(pools.begin(), pools.end(), this), pools.end());
}

std::size_t STAT_LINE_POOL::blocks_a_slab() const
{
    return std::max(SLAB_BYTES / block_size, SLAB_BLOCKS_AT_LEAST);
}

bool STAT_LINE_POOL::pools_blocks()
{
    return POOL_BLOCKS;
}

void STAT_LINE_POOL::add_slab()
{
    const std::size_t count = blocks_a_slab();
    // The room first: a slab is never lost to a list that cannot hold it.
    free_blocks.reserve(free_blocks.size() + count);
    slab_starts.reserve(slab_starts.size() + 1);
    auto *slab = static_cast<unsigned char *>(::operator new(count * block_size));
    ++slabs;
    slab_starts.push_back(slab);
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

void STAT_LINE_POOL::release_free_slabs()
{
    if (!POOL_BLOCKS || slab_starts.empty())
        return;
    const std::size_t count = blocks_a_slab();
    const std::size_t slab_bytes = count * block_size;
    std::vector<unsigned char *> starts = slab_starts;
    std::sort(starts.begin(), starts.end());
    // The free blocks of each slab, by its place in starts.
    std::vector<std::size_t> free_in(starts.size(), 0);
    const auto slab_of = [&starts, slab_bytes](const void *block) {
        const auto *at = static_cast<const unsigned char *>(block);
        const auto next = std::upper_bound(starts.begin(), starts.end(), at);
        const std::size_t index = static_cast<std::size_t>(next - starts.begin()) - 1;
        return at < starts[index] + slab_bytes ? index : starts.size();
    };
    for (const void *block : free_blocks)
        if (const std::size_t index = slab_of(block); index < starts.size())
            ++free_in[index];
    std::vector<bool> released(starts.size(), false);
    std::size_t released_count = 0;
    for (std::size_t i = 0; i < starts.size(); ++i)
        if (free_in[i] == count) {
            released[i] = true;
            ++released_count;
        }
    if (released_count == 0) {
        free_blocks.shrink_to_fit();
        return;
    }
    std::vector<void *> kept;
    kept.reserve(free_blocks.size() - released_count * count);
    for (void *block : free_blocks)
        if (const std::size_t index = slab_of(block); index >= starts.size() || !released[index])
            kept.push_back(block);
    free_blocks = std::move(kept);
    std::vector<unsigned char *> still;
    still.reserve(slab_starts.size() - released_count);
    for (unsigned char *slab : slab_starts) {
        const std::size_t index = static_cast<std::size_t>(
            std::lower_bound(starts.begin(), starts.end(), slab) - starts.begin());
        if (released[index])
            ::operator delete(slab);
        else
            still.push_back(slab);
    }
    slab_starts = std::move(still);
    slabs = slab_starts.size();
}

void release_free_stat_line_slabs()
{
    for (STAT_LINE_POOL *pool : every_pool())
        pool->release_free_slabs();
}
