// stat_line_pool.h - the storage of a player's statistics lines (season,
// split and game lines, kept plate appearances, tallies against pitchers,
// streaks): blocks of one line class handed out from slabs and taken back
// onto a free list. A game appends a game line per player who played, a
// line per plate appearance and a scratch fielding line per fielder, and
// drops most of them again; from the pool that costs a slab now and then,
// not an allocation a line. Other small records made and dropped by the
// thousand (a league's value distribution entries) come from it too.
#pragma once

#include <cstddef>
#include <vector>

// One size of block. A block asked for in another size (a class derived
// from the pooled one) comes from the global heap and goes back there.
// Blocks stay with the pool: what a season's purge frees serves the next
// season's lines; only slabs wholly free are handed back, when asked. Not
// for use from two threads at once (the model is the UI thread's).
class STAT_LINE_POOL {
public:
    // Blocks of block_size at the alignment given: a line class's own (8 for
    // every pooled line) packs a season's lines closer than the heap's 16.
    explicit STAT_LINE_POOL(std::size_t block_size, std::size_t alignment = alignof(std::max_align_t));
    // Leaves its slabs taken: a line may still lie in one.
    ~STAT_LINE_POOL();
    STAT_LINE_POOL(const STAT_LINE_POOL &) = delete;
    STAT_LINE_POOL &operator=(const STAT_LINE_POOL &) = delete;

    // Throws std::bad_alloc as the global operator new does.
    void *take(std::size_t size);
    void give_back(void *block, std::size_t size) noexcept;

    // Blocks on the free list, and slabs held.
    std::size_t free_count() const { return free_blocks.size(); }
    std::size_t slab_count() const { return slabs; }
    // False in the sanitizer builds: there every block is the heap's, so a
    // line used after its deletion is still caught.
    static bool pools_blocks();
    // Hands back to the heap every slab whose blocks are all free, and the
    // free list's spare room: a test season's lines, all given back at its
    // end, fill more slabs than a season's lines need, and the heap serves
    // others with them. The other free blocks keep their order.
    void release_free_slabs();

private:
    void add_slab();
    std::size_t blocks_a_slab() const;

    std::size_t block_size;
    // The free blocks, the next one out last: the last given back, or a new
    // slab's first. Held apart from the blocks: a block given back long ago
    // (a season's purge, the test seasons) lies far from the last one, and a
    // link kept inside it made every take wait on memory for it; the line
    // made in it only writes it.
    std::vector<void *> free_blocks;
    std::size_t slabs = 0;
    std::vector<unsigned char *> slab_starts;   // in the order taken
};

// Every pool made so far gives back its wholly free slabs (above).
void release_free_stat_line_slabs();

// The pool of one line class. Never destroyed, so a line deleted while the
// program exits (a static list's) still finds it.
template <typename LINE> STAT_LINE_POOL &stat_line_pool()
{
    static_assert(alignof(LINE) <= alignof(std::max_align_t), "a slab has the heap's alignment only");
    static STAT_LINE_POOL *const pool = new STAT_LINE_POOL(sizeof(LINE), alignof(LINE));
    return *pool;
}
