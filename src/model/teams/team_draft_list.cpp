// team_draft_list.cpp - the team's ranking of the players it wants to draft,
// one ranking per draft round, kept as DRAFT_LIST entries in any order.
#include "model/teams/team.h"

namespace {

constexpr int32_t LAST_DRAFT_LIST_POSITION = 999;
constexpr int32_t COMPACT_POSITION_LIMIT = 1000;

// Deletes every entry the test picks.
template <typename PICK> void remove_entries(OWNED_PTRARRAY<DRAFT_LIST> *list, PICK pick)
{
    // Walks backwards so that a removal shifts only entries already tested. Pointers to removed
    // entries must not be used afterwards.
    for (int32_t i = list->count() - 1; i >= 0; --i)
        if (pick(*list->get(i)))
            list->remove(i);
}

} // namespace

DRAFT_LIST *TEAM::find_draft_list_entry(int32_t round, int32_t position) const
{
    // Entries are in no order, so each lookup goes through the whole list. Null means the position
    // is free.
    for (int32_t i = 0; i < draft_lists.count(); ++i) {
        DRAFT_LIST *entry = draft_lists.get(i);
        if (entry->list_number == round && entry->position == position)
            return entry;
    }
    return nullptr;
}

bool TEAM::has_draft_list_position_from(int32_t round, int32_t position) const
{
    for (int32_t i = 0; i < draft_lists.count(); ++i) {
        const DRAFT_LIST *entry = draft_lists.get(i);
        if (entry->list_number == round && entry->position >= position)
            return true;
    }
    return false;
}

void TEAM::set_draft_list_player(int32_t player_id, int32_t round, int32_t position, int32_t rounds)
{
    if (round != 0) {
        // His old entry goes first, which keeps him to one place per round. It can leave a gap,
        // which stays until compact_draft_list_round.
        remove_entries(&draft_lists, [&](const DRAFT_LIST &entry) {
            return entry.player_id == player_id && entry.list_number == round;
        });
        // A taken position changes hands, and the player who held it drops out of this round.
        if (DRAFT_LIST *held = find_draft_list_entry(round, position)) {
            held->player_id = player_id;
            return;
        }
        auto entry = std::make_unique<DRAFT_LIST>();
        entry->player_id = player_id;
        entry->list_number = round;
        entry->position = position;
        draft_lists.add(std::move(entry));
        return;
    }
    // Round 0 means rounds 1 to rounds, and position is ignored. Where he is not yet listed he
    // gets the lowest free position: with 1, 2 and 4 taken, that is 3. If all 999 are taken, the
    // round is left without him.
    for (int32_t each_round = 1; each_round <= rounds; ++each_round) {
        bool listed = false;
        for (int32_t i = 0; i < draft_lists.count() && !listed; ++i)
            listed = draft_lists.get(i)->list_number == each_round && draft_lists.get(i)->player_id == player_id;
        if (listed)
            continue;
        for (int32_t free_position = 1; free_position <= LAST_DRAFT_LIST_POSITION; ++free_position) {
            if (find_draft_list_entry(each_round, free_position))
                continue;
            auto entry = std::make_unique<DRAFT_LIST>();
            entry->player_id = player_id;
            entry->list_number = each_round;
            entry->position = free_position;
            draft_lists.add(std::move(entry));
            break;
        }
    }
}

void TEAM::swap_draft_list_positions(int32_t round, int32_t position_a, int32_t position_b)
{
    // Both entries are found before either changes; after the first write a lookup could return
    // the wrong one. If either is missing, nothing moves.
    DRAFT_LIST *first = find_draft_list_entry(round, position_a);
    DRAFT_LIST *second = find_draft_list_entry(round, position_b);
    if (!first || !second)
        return;
    first->position = position_b;
    second->position = position_a;
}

void TEAM::remove_player_from_draft_lists(int32_t player_id)
{
    remove_entries(&draft_lists, [&](const DRAFT_LIST &entry) { return entry.player_id == player_id; });
}

void TEAM::remove_draft_list_entry(int32_t round, int32_t position)
{
    remove_entries(&draft_lists,
                   [&](const DRAFT_LIST &entry) { return entry.list_number == round && entry.position == position; });
}

void TEAM::copy_draft_list_round(int32_t source_round, int32_t target_round)
{
    // Without this test the clearing below would empty the very round to be copied.
    if (source_round == target_round)
        return;
    remove_entries(&draft_lists, [&](const DRAFT_LIST &entry) { return entry.list_number == target_round; });
    // Counted after the clearing and before the first copy is added, so the loop covers only the
    // existing entries.
    const int32_t count = draft_lists.count();
    for (int32_t i = 0; i < count; ++i) {
        const DRAFT_LIST *entry = draft_lists.get(i);
        if (entry->list_number != source_round)
            continue;
        auto copy = std::make_unique<DRAFT_LIST>(*entry);
        copy->list_number = target_round;
        draft_lists.add(std::move(copy));
    }
}

void TEAM::compact_draft_list_round(int32_t round)
{
    int32_t position = 1;
    while (position <= COMPACT_POSITION_LIMIT) {
        // Moves on if the position is filled or nothing lies beyond it. Otherwise all later
        // entries drop by one and the same position is tested again. Positions 1, 4, 6 become 1,
        // 3, 5, then 1, 2, 4, and at position 3 finally 1, 2, 3. The players' order is kept.
        if (find_draft_list_entry(round, position) || !has_draft_list_position_from(round, position + 1)) {
            ++position;
            continue;
        }
        for (int32_t i = 0; i < draft_lists.count(); ++i) {
            DRAFT_LIST *entry = draft_lists.get(i);
            if (entry->list_number == round && entry->position > position)
                --entry->position;
        }
    }
}

void TEAM::clear_draft_list_round(int32_t round)
{
    // Round 0 stands for the whole list here, as it stands for a run of rounds in
    // set_draft_list_player.
    if (round == 0) {
        clear_draft_lists();
        return;
    }
    remove_entries(&draft_lists, [&](const DRAFT_LIST &entry) { return entry.list_number == round; });
}
