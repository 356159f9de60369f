// alignment_search.cpp - the most the last players can add in each set of
// positions, built up from the empty set by placing them from the last one
// back (so a set's size says whose turn it is); then from the first player
// on, each takes the lowest free position whose complement still reaches the
// best. That is the first best assignment in lexicographic order, in 2^n
// sets of at most n steps: a walk over the permutations cut by a bound took
// twice the time on the tables the computer managers build.
#include "model/teams/alignment_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The players placed once the set's positions are filled: its bit count,
// read from a table, as the program's processors have no bit-count
// instruction and std::popcount calls a library routine for every set.
constexpr auto SET_SIZES = [] {
    std::array<uint8_t, 1u << ALIGNMENT_MAX_PLAYERS> sizes{};
    for (unsigned set = 1; set < sizes.size(); ++set)
        sizes[set] = static_cast<uint8_t>(sizes[set >> 1] + (set & 1));
    return sizes;
}();

} // namespace

int find_best_alignment(const ALIGNMENT_TABLE &table, int8_t *positions)
{
    const int count = table.count;
    if (count <= 0 || count > ALIGNMENT_MAX_PLAYERS)
        return 0;
    const unsigned all = (1u << count) - 1;
    const auto &scores = table.scores;
    // Each player's allowed positions: a position not allowed can never be
    // part of a best that is allowed, so the walks pass over it, and a set
    // its players cannot fill is never reached. A whole row is tested, a
    // fixed count of cells without a branch, and the columns past the
    // count masked off.
    unsigned allowed[ALIGNMENT_MAX_PLAYERS] = {};
    for (int row = 0; row < count; ++row) {
        unsigned bits = 0;
#pragma GCC unroll 8
        for (int column = 0; column < ALIGNMENT_MAX_PLAYERS; ++column)
            bits |= static_cast<unsigned>(scores[row][column] != ALIGNMENT_NOT_ALLOWED) << column;
        allowed[row] = bits & all;
    }
    // rest[used]: the most the last players, placed from the last one back,
    // add in the positions of used, for each set they can fill by allowed
    // positions (about a third of all on the managers' tables). Found in one
    // walk by size: every set one smaller is done before a set is read.
    // The search then places from the first player on, and the positions
    // left to the players after him are the complement of those taken.
    bool reached[1u << ALIGNMENT_MAX_PLAYERS];
    std::fill(reached, reached + all + 1, false);
    int rest[1u << ALIGNMENT_MAX_PLAYERS];
    uint8_t sets[1u << ALIGNMENT_MAX_PLAYERS];
    unsigned set_count = 0;
    reached[0] = true;
    rest[0] = 0;
    sets[set_count++] = 0;
    for (unsigned i = 0; i < set_count; ++i) {
        const unsigned used = sets[i];
        if (used == all)
            continue;   // every player placed
        const int player = count - 1 - SET_SIZES[used];
        const int16_t *row = scores[player];
        const int before = rest[used];
        for (unsigned free = ~used & allowed[player]; free != 0; free &= free - 1) {
            const int column = std::countr_zero(free);
            const unsigned next = used | (1u << column);
            const int sum = row[column] + before;
            if (!reached[next]) {
                reached[next] = true;
                rest[next] = sum;
                sets[set_count++] = static_cast<uint8_t>(next);
            } else {
                rest[next] = std::max(rest[next], sum);
            }
        }
    }
    if (!reached[all])
        return 0;   // no assignment is allowed
    const int best_score = rest[all];
    if (best_score <= 0)
        return 0;
    unsigned taken = 0;
    int left = best_score;
    for (int row = 0; row < count; ++row)
        for (unsigned free = ~taken & allowed[row]; free != 0; free &= free - 1) {
            const int column = std::countr_zero(free);
            const unsigned after = all & ~(taken | (1u << column));
            if (reached[after] && scores[row][column] + rest[after] == left) {
                positions[row] = static_cast<int8_t>(column);
                taken |= 1u << column;
                left -= scores[row][column];
                break;
            }
        }
    return best_score;
}

namespace {

constexpr int KEPT_ALIGNMENT_SLOT_BITS = 10;   // about four tables a team of a standard world
// The slots a table may take, as one set: with one, tables asked on the same
// days pushed each other out for about a fifth of the searches made.
constexpr int KEPT_ALIGNMENT_WAYS = 4;
constexpr int KEPT_ALIGNMENT_SET_BITS = KEPT_ALIGNMENT_SLOT_BITS - 2;
static_assert(KEPT_ALIGNMENT_WAYS == 1 << (KEPT_ALIGNMENT_SLOT_BITS - KEPT_ALIGNMENT_SET_BITS));

// Compared and hashed as bytes: a table holds no padding.
static_assert(sizeof(ALIGNMENT_TABLE) == sizeof(int) + sizeof(int16_t) * ALIGNMENT_MAX_PLAYERS * ALIGNMENT_MAX_PLAYERS);

struct KEPT_ALIGNMENT {
    ALIGNMENT_TABLE table;   // count 0: an empty slot, as no search is kept for it
    uint64_t hash = 0;       // the table's, so that most other tables differ without a compare
    uint32_t asked = 0;      // when last asked for: the set's least lately asked gives way
    int score = 0;
    int8_t positions[ALIGNMENT_MAX_PLAYERS] = {};
};

// The table's first count rows and columns, the rest zero: equal tables to
// the search are equal bytes here.
ALIGNMENT_TABLE searched_part(const ALIGNMENT_TABLE &table)
{
    // Whole rows masked past count: two fixed moves a row, where a copy of
    // count scores was a call to memmove. Score j is bits 16j..16j+15 of its
    // row's two words.
    static_assert(std::endian::native == std::endian::little);
    static_assert(sizeof table.scores[0] == 2 * sizeof(uint64_t));
    const int kept_bits = table.count * 16;
    const uint64_t all = ~uint64_t{0};
    const uint64_t low = kept_bits >= 64 ? all : (uint64_t{1} << kept_bits) - 1;
    const uint64_t high = kept_bits <= 64 ? 0 : kept_bits >= 128 ? all : (uint64_t{1} << (kept_bits - 64)) - 1;
    ALIGNMENT_TABLE part;
    part.count = table.count;
    for (int row = 0; row < table.count; ++row) {
        uint64_t words[2];
        std::memcpy(words, table.scores[row], sizeof words);
        words[0] &= low;
        words[1] &= high;
        std::memcpy(part.scores[row], words, sizeof words);
    }
    return part;
}

uint64_t table_hash(const ALIGNMENT_TABLE &part)
{
    uint64_t words[sizeof part.scores / sizeof(uint64_t)];
    std::memcpy(words, part.scores, sizeof words);
    uint64_t hash = static_cast<uint64_t>(part.count);
    for (uint64_t word : words)
        hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
    return hash;
}

} // namespace

int kept_best_alignment(const ALIGNMENT_TABLE &table, int8_t *positions)
{
    if (table.count <= 0 || table.count > ALIGNMENT_MAX_PLAYERS)
        return 0;
    static std::vector<KEPT_ALIGNMENT> slots(size_t{1} << KEPT_ALIGNMENT_SLOT_BITS);
    static uint32_t asks = 0;
    const ALIGNMENT_TABLE part = searched_part(table);
    const uint64_t hash = table_hash(part);
    KEPT_ALIGNMENT *set = &slots[static_cast<size_t>(hash >> (64 - KEPT_ALIGNMENT_SET_BITS)) * KEPT_ALIGNMENT_WAYS];
    KEPT_ALIGNMENT *slot = nullptr;
    KEPT_ALIGNMENT *oldest = set;
    for (int way = 0; way < KEPT_ALIGNMENT_WAYS && !slot; ++way) {
        KEPT_ALIGNMENT &kept = set[way];
        if (kept.hash == hash && std::memcmp(&kept.table, &part, sizeof part) == 0)
            slot = &kept;
        else if (kept.asked < oldest->asked)
            oldest = &kept;
    }
    if (!slot) {
        slot = oldest;
        slot->table = part;
        slot->hash = hash;
        slot->score = find_best_alignment(part, slot->positions);
    }
    slot->asked = ++asks;
    if (slot->score > 0)
        std::copy(slot->positions, slot->positions + part.count, positions);
    return slot->score;
}
