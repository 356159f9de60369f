// id_change_table.h - ID_CHANGE_TABLE, the old and new ids of records that a
// purge or an import renumbered, and get_changed_id, through which every
// record's remapping takes its new ids. The data export subsystem fills it;
// the model's records only look ids up.
#pragma once

#include <cstdint>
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
};

// The new id of the first pair of the kind whose old id is id. The id itself
// when no pair has it, when the kind is not kept or when there is no table;
// 0 (no record) stays 0. A removed record's id so comes back unchanged, and
// callers that must not point at one check for deletion themselves.
inline int32_t get_changed_id(int32_t id, int kind, const ID_CHANGE_TABLE *table)
{
    if (id == 0 || !table)
        return id;
    const std::vector<ID_CHANGE> *list = table->changes(kind);
    if (!list)
        return id;
    for (const ID_CHANGE &change : *list)
        if (change.old_id == id)
            return change.new_id;
    return id;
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
