// roster_id_set.h - which of an organisation's roster lists hold each
// player id, gathered once so that a pass over many players finds each
// player's lists without searching them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class TEAM;

class ROSTER_ID_SET {
public:
    static constexpr uint8_t ACTIVE = 1;      // the team's active roster
    static constexpr uint8_t FORTY_MAN = 2;   // the team's 40-man roster
    static constexpr uint8_t DISABLED = 4;    // a disabled list of the organisation

    // The team's active and 40-man rosters and the disabled lists of the
    // team and of every team below it, each team once.
    explicit ROSTER_ID_SET(const TEAM &team);

    bool holds(int32_t player_id, uint8_t list) const { return (lists_of(player_id) & list) != 0; }
    uint8_t lists_of(int32_t player_id) const;

private:
    void add(const int32_t *ids, int count, uint8_t list);

    std::vector<std::pair<int32_t, uint8_t>> entries;   // by id, each once
};

// One roster list's ids, sorted once, for a pass that asks of many players.
class SORTED_ROSTER_IDS {
public:
    template <size_t N> explicit SORTED_ROSTER_IDS(const int32_t (&list)[N])
    {
        // Counted first: one block, made daily for every team's lists.
        ids.reserve(static_cast<size_t>(std::count_if(list, list + N, [](int32_t id) { return id > 0; })));
        for (int32_t id : list)
            if (id > 0)
                ids.push_back(id);
        std::sort(ids.begin(), ids.end());
    }

    bool holds(int32_t player_id) const { return std::binary_search(ids.begin(), ids.end(), player_id); }

private:
    std::vector<int32_t> ids;
};
