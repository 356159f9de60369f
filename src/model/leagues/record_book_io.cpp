// record_book_io.cpp - the record book's stored form, the entering of a
// game performance and the renumbering of its ids.
#include "model/leagues/record_book.h"

#include "app/app_state.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/id_change_table.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/record_versions.h"
#include "model/world/world.h"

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

} // namespace

bool RECORD_BOOK::get_from_data_device(DATA_DEVICE *device)
{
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
    if (game.game_type != GT_REGULAR && game.game_type != GT_PLAYOFF)
        return false;
    const int slot = (game.game_type == GT_PLAYOFF ? RECORD_SLOT_PLAYOFF : RECORD_SLOT_REGULAR)
        + (game.innings > 9 ? 1 : 0);
    RECORD_BOOK_LIST *list = get_list(statistic, slot);
    if (!list)
        return false;
    const int32_t count = list->count();
    if (count >= RECORD_BOOK_LIST_LIMIT && value < list->get(count - 1)->value)
        return false;

    RECORD_BOOK_ENTRY performance;
    performance.player_id = player.player_id;
    performance.team_id = player.team_id;
    performance.value = value;
    performance.date = world_date_and_time();
    performance.game_id = game.game_id;

    int32_t index = -1;
    for (int32_t i = 0; i < count && index < 0; ++i) {
        const RECORD_BOOK_ENTRY *held = list->get(i);
        if (held->player_id == player.player_id && held->game_id == game.game_id)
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

    *record = false;
    *tie = false;
    if (index == 0) {
        *record = true;
        *tie = list->count() > 1 && list->get(1)->value == value;
    } else if (value == list->get(0)->value) {
        *record = true;
        *tie = true;
    }
    const int16_t threshold = RECORD_THRESHOLDS[static_cast<int>(statistic)];
    return *record && threshold > 0 && value >= threshold && (statistic != RECORD_STATISTIC::AT_BATS || !*tie);
}

void RECORD_BOOK::renumber_ids(const ID_CHANGE_TABLE *table)
{
    for (RECORD_BOOK_LIST &list : lists)
        for (int32_t i = 0; i < list.count(); ++i) {
            RECORD_BOOK_ENTRY *entry = list.get(i);
            change_id(&entry->player_id, ID_KIND::PLAYER, table);
            change_id(&entry->team_id, ID_KIND::TEAM, table);
        }
}
