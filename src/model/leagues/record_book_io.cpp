// record_book_io.cpp - the record book's stored form, the entering of a
// game performance and the renumbering of its ids.
#include "model/leagues/record_book.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>

#include "app/app_state.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/id_change_table.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/record_versions.h"
#include "model/world/world.h"
#include "platform/prefetch.h"

namespace {

// The form keeps 204 slots in groups of 6; only the first 72 are lists.
constexpr int STORED_SLOTS = 204;
constexpr int32_t STORED_ENTRY_SIZE = 21;   // date 7, three ids, the value
constexpr int WORLD_VERSION_RECORD_BOOK_LISTS = 30;

// Newsworthy from this value; 0 never.
constexpr int16_t RECORD_THRESHOLDS[RECORD_BOOK_STATISTICS] = {8, 5, 4, 3, 2, 3, 7, 0, 4, 5, 8, 12};

// A world not read yet is the form this program writes.
bool world_stores_lists()
{
    const int version = get_world_record_version();
    return version < 0 || version >= WORLD_VERSION_RECORD_BOOK_LISTS;
}

bool read_entry(DATA_DEVICE *device, RECORD_BOOK_ENTRY *entry)
{
    return device->get_client(&entry->date) && device->get_int32(&entry->player_id)
        && device->get_int32(&entry->team_id) && device->get_int32(&entry->game_id)
        && device->get_int16(&entry->value);
}

bool write_entry(DATA_DEVICE *device, RECORD_BOOK_ENTRY &entry)
{
    return device->put_client(&entry.date) && device->put_int32(entry.player_id) && device->put_int32(entry.team_id)
        && device->put_int32(entry.game_id) && device->put_int16(entry.value);
}

// Reads one slot; a kept slot's entries go into list, a discarded one's
// are dropped.
bool read_slot(DATA_DEVICE *device, RECORD_BOOK_LIST *list)
{
    int32_t count = 0;
    if (!device->get_int32(&count))
        return false;
    if (count < 0 || !device->can_hold(static_cast<int64_t>(count) * STORED_ENTRY_SIZE)) {
        device->failed = true;
        return false;
    }
    RECORD_BOOK_ENTRY dropped;
    for (int32_t i = 0; i < count; ++i) {
        if (!list) {
            if (!read_entry(device, &dropped))
                return false;
            continue;
        }
        auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
        if (!read_entry(device, entry.get()) || !list->add(std::move(entry)))
            return false;
    }
    if (list && list->count() > 1)
        sort_record_book_list(list);
    return true;
}

// Moves the entry at index to its place in the sorted list by swapping it
// with its neighbours, as a stable sort of the list would place it.
CALENDAR_DATE world_date_and_time()
{
    const DATABASE *database = app_state.database;
    return database && database->world ? database->world->current_date : CALENDAR_DATE();
}

int16_t kept_value(int64_t order)
{
    return static_cast<int16_t>(order >> 32);
}

int64_t kept_id(int32_t game_id, int32_t player_id)
{
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(game_id)) << 32
                                | static_cast<uint32_t>(player_id));
}

} // namespace

bool RECORD_BOOK::get_from_data_device(DATA_DEVICE *device)
{
    forget_kept_lists();
    if (!device->get_int32(&leading_value))
        return false;
    if (!world_stores_lists())
        return true;
    for (int slot = 0; slot < STORED_SLOTS; ++slot) {
        RECORD_BOOK_LIST *list = slot < RECORD_BOOK_LISTS ? &lists[slot] : nullptr;
        if (list)
            list->clear_elements();
        if (!read_slot(device, list))
            return false;
    }
    return true;
}

bool RECORD_BOOK::put_to_data_device(DATA_DEVICE *device)
{
    if (!device->put_int32(leading_value))
        return false;
    for (int slot = 0; slot < STORED_SLOTS; ++slot) {
        RECORD_BOOK_LIST *list = slot < RECORD_BOOK_LISTS ? &lists[slot] : nullptr;
        const int32_t count = list ? list->count() : 0;
        if (!device->put_int32(count))
            return false;
        for (int32_t i = 0; i < count; ++i)
            if (!write_entry(device, *list->get(i)))
                return false;
    }
    return true;
}

bool RECORD_BOOK::add_performance(const PLAYER &player, RECORD_STATISTIC statistic, int16_t value,
                                  const SCHEDULED_GAME &game, bool *record, bool *tie)
{
    const int list_number = list_number_of(statistic, game);
    if (list_number < 0 || !may_enter(list_number, value))
        return false;
    RECORD_BOOK_LIST *list = &lists[list_number];
    if (states[list_number].kept_current) {
        // Its lines asked for together; a full list's last slot too, as the
        // entry that falls off is the one reused.
        prefetch_fixed_range<0, sizeof(KEPT_LIST)>(&kept[list_number]);
        if (states[list_number].bar != NO_BAR)
            prefetch_line(list->pointers().slot_address(RECORD_BOOK_LIST_LIMIT - 1));
    }
    KEPT_LIST *keys = kept_list(list_number);
    // A kept list's bar is its full list's last value: asked again, as a
    // list kept just now had no bar when may_enter was asked, but on the
    // line may_enter read and not on the kept list's last.
    if (keys ? !may_enter(list_number, value)
             : list->count() >= RECORD_BOOK_LIST_LIMIT && value < list->get(list->count() - 1)->value)
        return false;

    RECORD_BOOK_ENTRY performance;
    performance.player_id = player.player_id;
    performance.team_id = player.team_id;
    performance.value = value;
    performance.date = world_date_and_time();
    performance.game_id = game.game_id;

    int32_t index = -1;
    if (!(keys ? add_to_kept_list(list, keys, performance, &index) : add_to_list(list, performance, &index)))
        return false;
    if (keys)
        set_bar(list_number, *keys);
    const int32_t held = keys ? keys->count : list->count();
    const auto value_at = [&](int32_t i) { return keys ? kept_value(keys->entries[i].order) : list->get(i)->value; };

    *record = false;
    *tie = false;
    if (index == 0) {
        *record = true;
        *tie = held > 1 && value_at(1) == value;
    } else if (value == value_at(0)) {
        *record = true;
        *tie = true;
    }
    const int16_t threshold = RECORD_THRESHOLDS[static_cast<int>(statistic)];
    return *record && threshold > 0 && value >= threshold && (statistic != RECORD_STATISTIC::AT_BATS || !*tie);
}

bool RECORD_BOOK::add_to_list(RECORD_BOOK_LIST *list, const RECORD_BOOK_ENTRY &performance, int32_t *index_out)
{
    const int32_t count = list->count();
    int32_t index = -1;
    for (int32_t i = 0; i < count && index < 0; ++i) {
        const RECORD_BOOK_ENTRY *held = list->get(i);
        if (held->player_id == performance.player_id && held->game_id == performance.game_id)
            index = i;
    }
    if (index >= 0) {
        *list->get(index) = performance;
        index = settle_record_book_entry(list, index);
    } else if (count == RECORD_BOOK_LIST_LIMIT) {
        // A full list: the performance takes the place of the entry that
        // would fall off, so nothing is allocated.
        index = place_in_full_record_book_list(list, performance);
        if (index < 0)
            index = count;
    } else {
        if (!list->add(std::make_unique<RECORD_BOOK_ENTRY>(performance)))
            return false;
        index = settle_record_book_entry(list, list->count() - 1);
        if (list->count() > RECORD_BOOK_LIST_LIMIT)
            list->remove(RECORD_BOOK_LIST_LIMIT);
    }
    *index_out = index;
    return true;
}

namespace {

// How many of the first end kept entries, sorted, stay above a new one of
// order: the place the walk up from end would stop at, found by halves.
template <typename KEYS> int32_t kept_place(const KEYS *entries, int32_t end, int64_t order)
{
    int32_t place = 0;
    int32_t left = end;
    while (left > 0) {
        const int32_t half = left / 2;
        if (entries[place + half].order >= order) {
            place += half + 1;
            left -= half + 1;
        } else {
            left = half;
        }
    }
    return place;
}

// The kept entry at from moved to to, those between shifted one place in
// one block move.
template <typename VALUE> [[gnu::always_inline]] inline void move_kept(VALUE *values, int32_t from, int32_t to)
{
    const VALUE moved = values[from];
    if (from < to)
        std::memmove(values + from, values + from + 1, static_cast<size_t>(to - from) * sizeof(VALUE));
    else if (from > to)
        std::memmove(values + to + 1, values + to, static_cast<size_t>(from - to) * sizeof(VALUE));
    values[to] = moved;
}

// The bits as move_kept moves the entries: the bit at from taken to to,
// those between shifted one place, the one at to then set to moved.
uint32_t move_kept_bit(uint32_t bits, int32_t from, int32_t to, bool moved)
{
    if (from < to) {
        const uint32_t span = (2U << to) - (1U << from);   // bits from..to
        return (bits & ~span) | (bits >> 1 & span & ~(1U << to)) | static_cast<uint32_t>(moved) << to;
    }
    const uint32_t span = (2U << from) - (1U << to);   // bits to..from
    return (bits & ~span) | (bits << 1 & span & ~(1U << to)) | static_cast<uint32_t>(moved) << to;
}

} // namespace

// add_to_list's steps on a list no longer than the limit, its places found
// on the kept copy: settle_record_book_entry's and
// place_in_full_record_book_list's moves, the same compares.
bool RECORD_BOOK::add_to_kept_list(RECORD_BOOK_LIST *list, KEPT_LIST *kept, const RECORD_BOOK_ENTRY &performance,
                                   int32_t *index_out)
{
    const int32_t count = kept->count;
    const int64_t order = record_book_order(performance);
    const int64_t id = kept_id(performance.game_id, performance.player_id);
    int32_t from = -1;
    if (performance.game_id == kept->game_id_bound) {
        for (uint32_t left = kept->bound_game_entries; left != 0; left &= left - 1) {
            const int32_t i = std::countr_zero(left);
            if (kept->entries[i].id == id) {
                from = i;
                break;
            }
        }
    } else if (performance.game_id < kept->game_id_bound) {
        for (int32_t i = 0; i < count; ++i)
            if (kept->entries[i].id == id) {
                from = i;
                break;
            }
    }
    int32_t to = -1;   // found below when the list's entry is yet to move
    if (from < 0 && count == RECORD_BOOK_LIST_LIMIT) {
        to = kept_place(kept->entries, count, order);
        if (to >= count) {
            *index_out = count;
            return true;
        }
        // The entry that falls off is reused, so nothing is allocated.
        *list->get(count - 1) = performance;
        list->move(count - 1, to);
        from = count - 1;
    } else if (from >= 0) {
        *list->get(from) = performance;
    } else {
        if (!list->add(std::make_unique<RECORD_BOOK_ENTRY>(performance)))
            return false;
        from = kept->count++;
    }
    kept->entries[from] = {order, id};
    if (performance.game_id > kept->game_id_bound) {
        kept->game_id_bound = performance.game_id;
        kept->bound_game_entries = 0;
    }
    if (to < 0) {
        to = kept_place(kept->entries, from, order);
        if (to == from)
            while (to + 1 < kept->count && order < kept->entries[to + 1].order)
                ++to;
        if (to != from)
            list->move(from, to);
    }
    move_kept(kept->entries, from, to);
    kept->bound_game_entries = move_kept_bit(kept->bound_game_entries, from, to,
                                             performance.game_id == kept->game_id_bound);
    *index_out = to;
    return true;
}

RECORD_BOOK::KEPT_LIST *RECORD_BOOK::keep_list(int list_number)
{
    if (!kept)
        kept = std::make_unique<KEPT_LIST[]>(RECORD_BOOK_LISTS);
    KEPT_LIST &keys = kept[list_number];
    const RECORD_BOOK_LIST &list = lists[list_number];
    if (list.count() > RECORD_BOOK_LIST_LIMIT)
        return nullptr;
    keys.count = static_cast<uint32_t>(list.count());
    keys.game_id_bound = std::numeric_limits<int32_t>::min();
    for (int32_t i = 0; i < list.count(); ++i) {
        const RECORD_BOOK_ENTRY *entry = list.get(i);
        keys.entries[i] = {record_book_order(*entry), kept_id(entry->game_id, entry->player_id)};
        keys.game_id_bound = std::max(keys.game_id_bound, entry->game_id);
    }
    keys.bound_game_entries = 0;
    for (int32_t i = 0; i < list.count(); ++i)
        if (list.get(i)->game_id == keys.game_id_bound)
            keys.bound_game_entries |= 1U << i;
    states[list_number].kept_current = true;
    set_bar(list_number, keys);
    return &keys;
}

void RECORD_BOOK::set_bar(int list_number, const KEPT_LIST &keys)
{
    states[list_number].bar =
        keys.count >= RECORD_BOOK_LIST_LIMIT ? kept_value(keys.entries[keys.count - 1].order) : NO_BAR;
}

void RECORD_BOOK::forget_kept_lists()
{
    std::fill(std::begin(states), std::end(states), LIST_STATE());
}

void RECORD_BOOK::release_kept_lists()
{
    forget_kept_lists();
    kept.reset();
}

void RECORD_BOOK::renumber_ids(const ID_CHANGE_TABLE *table)
{
    forget_kept_lists();
    for (RECORD_BOOK_LIST &list : lists)
        for (int32_t i = 0; i < list.count(); ++i) {
            RECORD_BOOK_ENTRY *entry = list.get(i);
            change_id(&entry->player_id, ID_KIND::PLAYER, table);
            change_id(&entry->team_id, ID_KIND::TEAM, table);
        }
}
