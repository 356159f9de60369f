// roster_id_set.h - which of an organisation's roster lists hold each
// player id, gathered once so that a pass over many players finds each
// player's lists without searching them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "model/teams/filled_slots.h"
#include "platform/inline_vector.h"

class TEAM;

// The team and every team below it (affiliates of affiliates too), each
// once, in the order a walk from the team reaches them: a damaged league's
// slots may name a team twice or close a circle.
constexpr size_t ORGANIZATION_WALK_ROOM = 21;   // a team and its affiliate slots
using ORGANIZATION_WALK = INLINE_VECTOR<const TEAM *, ORGANIZATION_WALK_ROOM>;
ORGANIZATION_WALK walk_organization(const TEAM &team);

class ROSTER_ID_SET {
public:
    static constexpr uint8_t ACTIVE = 1;      // the team's active roster
    static constexpr uint8_t FORTY_MAN = 2;   // the team's 40-man roster
    static constexpr uint8_t DISABLED = 4;    // a disabled list of the organisation
    static constexpr uint8_t OWN_DISABLED = 8;   // the team's own disabled list

    // The team's active and 40-man rosters and the disabled lists of the
    // team and of every team below it, each team once, or its own disabled
    // list alone; only the kinds named in gathered (a pass that asks of one
    // kind gathers no other).
    explicit ROSTER_ID_SET(const TEAM &team, uint8_t gathered = ACTIVE | FORTY_MAN | DISABLED);
    ROSTER_ID_SET(const ROSTER_ID_SET &) = delete;   // slots may point into the set itself
    ROSTER_ID_SET &operator=(const ROSTER_ID_SET &) = delete;

    bool holds(int32_t player_id, uint8_t list) const { return (lists_of(player_id) & list) != 0; }
    uint8_t lists_of(int32_t player_id) const
    {
        if (player_id <= 0)
            return 0;   // never added: 0 marks a free slot
        for (uint32_t at = slot_of(player_id);; at = (at + 1) & mask) {
            const ENTRY &entry = slots[at];
            if (entry.id == player_id)
                return entry.lists;
            if (entry.id == 0)
                return 0;
        }
    }

private:
    struct ENTRY {
        int32_t id;
        uint8_t lists;
    };

    void add(const int32_t *ids, int count, uint8_t list);
    // Made for every team daily, a few dozen ids each: in line, the table
    // grown (never, for the usual organisation) out of it.
    void insert(int32_t id, uint8_t list)
    {
        for (uint32_t at = slot_of(id);; at = (at + 1) & mask) {
            ENTRY &entry = slots[at];
            if (entry.id == id) {
                entry.lists |= list;
                return;
            }
            if (entry.id == 0) {
                entry = ENTRY{id, list};
                if (++used * 2 > mask + 1)
                    grow();
                return;
            }
        }
    }
    [[gnu::noinline]] void grow();
    uint32_t slot_of(int32_t id) const { return (static_cast<uint32_t>(id) * 2654435769u) >> shift; }

    // An open-addressed table at most half full: a pass asks of every
    // organisation player, and a sorted list's search cost each of them
    // a branch missed at most of its steps. Made daily for every team:
    // the usual organisation's lists fit in the set itself.
    static constexpr uint32_t INLINE_BITS = 8;
    ENTRY inline_slots[1u << INLINE_BITS] = {};
    std::vector<ENTRY> heap_slots;   // a damaged league's lists past half the inline slots
    ENTRY *slots = inline_slots;
    uint32_t mask = (1u << INLINE_BITS) - 1;
    uint32_t shift = 32 - INLINE_BITS;
    uint32_t used = 0;
};

// One roster list's ids, sorted once, for a pass that asks of many players.
// Most players asked about are not listed: each listed id marks a bit by
// its low bits, and an id whose bit is clear is not searched for.
class SORTED_ROSTER_IDS {
public:
    SORTED_ROSTER_IDS() = default;   // no ids
    template <size_t N> explicit SORTED_ROSTER_IDS(const int32_t (&list)[N])
    {
        add(list, N);
        seal();
    }

    // The ids of several lists: each list added, then sealed before any ask.
    void add(const int32_t *list, size_t count)
    {
        for_each_listed_id(list, count, [this](int32_t id) {
            ids.push_back(id);
            marks[mark_word(id)] |= mark_bit(id);
        });
    }
    void seal() { std::sort(ids.begin(), ids.end()); }
    void clear()
    {
        ids.clear();
        std::fill(std::begin(marks), std::end(marks), uint64_t{0});
    }

    bool holds(int32_t player_id) const
    {
        return (marks[mark_word(player_id)] & mark_bit(player_id)) != 0
               && std::binary_search(ids.begin(), ids.end(), player_id);
    }

private:
    static constexpr uint32_t MARK_BITS = 1024;
    static size_t mark_word(int32_t id) { return (static_cast<uint32_t>(id) % MARK_BITS) / 64; }
    static uint64_t mark_bit(int32_t id) { return uint64_t{1} << (static_cast<uint32_t>(id) % 64); }

    INLINE_VECTOR<int32_t, 200> ids;   // a whole roster list, made daily for every team, fits
    uint64_t marks[MARK_BITS / 64] = {};
};

// The sorted ids of one list of N slots, sorted again only when the list is
// not the one they were sorted from.
template <size_t N> class KEPT_LISTED_IDS {
public:
    const SORTED_ROSTER_IDS &of(const int32_t (&list)[N])
    {
        if (!is_valid || !std::equal(std::begin(list), std::end(list), std::begin(source))) {
            std::copy(std::begin(list), std::end(list), std::begin(source));
            ids = SORTED_ROSTER_IDS(list);
            is_valid = true;
        }
        return ids;
    }

private:
    int32_t source[N] = {};
    SORTED_ROSTER_IDS ids;
    bool is_valid = false;
};
