// id_change_table.h - ID_CHANGE_TABLE, the old and new ids of records that a
// purge or an import renumbered, and get_changed_id, through which every
// record's remapping takes its new ids. The data export subsystem fills it;
// the model's records only look ids up.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

// The kinds of record ids the table keeps. There is no kind 7.
enum class ID_KIND : int {
    PLAYER = 1,
    TEAM = 2,
    PARK = 3,
    LEAGUE = 4,
    PERSON_NAME = 5,
    COACH = 6,
    NATION = 8,
    SCHEDULED_GAME = 9,
    WEATHER = 10,
    CONTINENT = 11,
    STATE = 12,
    CITY = 13,
    REGION = 14,
};

struct ID_CHANGE {
    int32_t new_id;
    int32_t old_id;
};

// One list of (new, old) pairs per kind, in the order they were added.
class ID_CHANGE_TABLE {
public:
    static constexpr int LIST_COUNT = 13;

    // False for a kind outside 1..6 and 8..14; the pair is then dropped.
    bool add(int kind, int32_t new_id, int32_t old_id)
    {
        const int index = list_index(kind);
        if (index < 0)
            return false;
        lists[index].push_back(ID_CHANGE{new_id, old_id});
        new_ids[index].try_emplace(old_id, new_id);   // the first pair of an old id wins
        return true;
    }
    bool add(ID_KIND kind, int32_t new_id, int32_t old_id) { return add(static_cast<int>(kind), new_id, old_id); }

    // The pairs of a kind; null for a kind the table does not keep.
    const std::vector<ID_CHANGE> *changes(int kind) const
    {
        const int index = list_index(kind);
        return index < 0 ? nullptr : &lists[index];
    }

    void clear()
    {
        for (std::vector<ID_CHANGE> &list : lists)
            list.clear();
        for (std::unordered_map<int32_t, int32_t> &ids : new_ids)
            ids.clear();
    }

    // The new id of the first pair of the kind with that old id; false when
    // there is none or the kind is not kept.
    bool find_new_id(int kind, int32_t old_id, int32_t *new_id) const
    {
        const int index = list_index(kind);
        if (index < 0)
            return false;
        const auto found = new_ids[index].find(old_id);
        if (found == new_ids[index].end())
            return false;
        *new_id = found->second;
        return true;
    }

    // Kinds 1..6 take lists 0..5, kinds 8..14 lists 6..12.
    static int list_index(int kind)
    {
        if (kind >= 1 && kind <= 6)
            return kind - 1;
        if (kind >= 8 && kind <= 14)
            return kind - 2;
        return -1;
    }

private:
    std::vector<ID_CHANGE> lists[LIST_COUNT];
    // Every reference of a purge is looked up, so by old id rather than
    // by a walk of the list.
    std::unordered_map<int32_t, int32_t> new_ids[LIST_COUNT];
};

// The new id of the first pair of the kind whose old id is id. The id itself
// when no pair has it, when the kind is not kept or when there is no table;
// 0 (no record) stays 0. A removed record's id so comes back unchanged, and
// callers that must not point at one check for deletion themselves.
inline int32_t get_changed_id(int32_t id, int kind, const ID_CHANGE_TABLE *table)
{
    if (id == 0 || !table)
        return id;
    int32_t new_id = id;
    return table->find_new_id(kind, id, &new_id) ? new_id : id;
}

inline int32_t get_changed_id(int32_t id, ID_KIND kind, const ID_CHANGE_TABLE *table)
{
    return get_changed_id(id, static_cast<int>(kind), table);
}

// Replaces an id field in place.
template <typename ID> void change_id(ID *id, ID_KIND kind, const ID_CHANGE_TABLE *table)
{
    *id = static_cast<ID>(get_changed_id(static_cast<int32_t>(*id), kind, table));
}
