// alignment_search.cpp - the most each set of taken positions leaves the
// players after it to add, from the full set back (the players place in
// order, so a set's size says whose turn it is); then from the first player
// on, each takes the lowest free position that still reaches the best. That
// is the first best assignment in lexicographic order, in 2^n sets of at
// most n steps: a walk over the permutations cut by a bound took twice the
// time on the tables the computer managers build.
#include "model/teams/alignment_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// What a set of taken positions its remaining players cannot complete is
// worth: less than eight players can ever lose (8 * 32768 < 2^23), so a sum
// through such a set never equals the best of an assignment that is
// allowed, and no sum of eight overflows.
constexpr int NOT_ALLOWED_COST = -(1 << 24);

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
    int scores[ALIGNMENT_MAX_PLAYERS][ALIGNMENT_MAX_PLAYERS];
    // Each player's allowed positions: a position not allowed can never be
    // part of a best that is allowed, so the walks pass over it, and a set
    // its players cannot complete keeps a value no allowed sum reaches.
    unsigned allowed[ALIGNMENT_MAX_PLAYERS] = {};
    for (int row = 0; row < count; ++row)
        for (int column = 0; column < count; ++column) {
            scores[row][column] = table.scores[row][column];
            if (table.scores[row][column] != ALIGNMENT_NOT_ALLOWED)
                allowed[row] |= 1u << column;
        }
    // The sets the first players can fill by allowed positions, by size:
    // only they are asked for below, about a third of all on the managers'
    // tables. A set's successors come after it in the list.
    bool reached[1u << ALIGNMENT_MAX_PLAYERS];
    std::fill(reached, reached + all + 1, false);
    uint8_t sets[1u << ALIGNMENT_MAX_PLAYERS];
    unsigned set_count = 0;
    reached[0] = true;
    sets[set_count++] = 0;
    for (unsigned i = 0; i < set_count; ++i) {
        const unsigned taken = sets[i];
        if (taken == all)
            continue;   // every player placed
        for (unsigned free = ~taken & allowed[SET_SIZES[taken]]; free != 0; free &= free - 1) {
            const unsigned next = taken | (free & (0u - free));
            if (!reached[next]) {
                reached[next] = true;
                sets[set_count++] = static_cast<uint8_t>(next);
            }
        }
    }
    // rest[taken]: the most the players from the set's size on can add with
    // the positions in taken filled.
    int rest[1u << ALIGNMENT_MAX_PLAYERS];
    rest[all] = 0;
    for (unsigned i = set_count; i-- > 0;) {
        const unsigned taken = sets[i];
        if (taken == all)
            continue;
        const unsigned size = SET_SIZES[taken];
        const int *row = scores[size];
        int best = NOT_ALLOWED_COST;
        for (unsigned free = ~taken & allowed[size]; free != 0; free &= free - 1) {
            const int column = std::countr_zero(free);
            best = std::max(best, row[column] + rest[taken | (1u << column)]);
        }
        rest[taken] = best;
    }
    const int best_score = rest[0];
    if (best_score <= 0)
        return 0;   // also when no assignment is allowed
    unsigned taken = 0;
    int left = best_score;
    for (int row = 0; row < count; ++row)
        for (unsigned free = ~taken & allowed[row]; free != 0; free &= free - 1) {
            const int column = std::countr_zero(free);
            if (scores[row][column] + rest[taken | (1u << column)] == left) {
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

// Compared and hashed as bytes: a table holds no padding.
static_assert(sizeof(ALIGNMENT_TABLE) == sizeof(int) + sizeof(int16_t) * ALIGNMENT_MAX_PLAYERS * ALIGNMENT_MAX_PLAYERS);

struct KEPT_ALIGNMENT {
    ALIGNMENT_TABLE table;   // count 0: an empty slot, as no search is kept for it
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

size_t kept_alignment_slot(const ALIGNMENT_TABLE &part)
{
    uint64_t words[sizeof part.scores / sizeof(uint64_t)];
    std::memcpy(words, part.scores, sizeof words);
    uint64_t hash = static_cast<uint64_t>(part.count);
    for (uint64_t word : words)
        hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
    return static_cast<size_t>(hash >> (64 - KEPT_ALIGNMENT_SLOT_BITS));
}

} // namespace

int kept_best_alignment(const ALIGNMENT_TABLE &table, int8_t *positions)
{
    if (table.count <= 0 || table.count > ALIGNMENT_MAX_PLAYERS)
        return 0;
    static std::vector<KEPT_ALIGNMENT> slots(size_t{1} << KEPT_ALIGNMENT_SLOT_BITS);
    const ALIGNMENT_TABLE part = searched_part(table);
    KEPT_ALIGNMENT &slot = slots[kept_alignment_slot(part)];
    if (std::memcmp(&slot.table, &part, sizeof part) != 0) {
        slot.table = part;
        slot.score = find_best_alignment(part, slot.positions);
    }
    if (slot.score > 0)
        std::copy(slot.positions, slot.positions + part.count, positions);
    return slot.score;
}
