// record_book.h - RECORD_BOOK, the single-game records of a team or of a
// league's level, and RECORD_BOOK_ENTRY, one line of a record list.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "model/leagues/schedule/scheduled_game.h"
#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "utilities/calendar_date.h"

// One line of a record or leader list. The career record book keeps a value
// of its own (stored, never set by this program) where a game record keeps
// its game id.
struct RECORD_BOOK_ENTRY {
    int32_t player_id = 0;
    int32_t team_id = 0;   // the player's team when it was entered
    int16_t value = 0;
    CALENDAR_DATE date;    // world date and time when it was entered
    int32_t game_id = 0;   // the SCHEDULED_GAME
};

using RECORD_BOOK_LIST = OWNED_PTRARRAY<RECORD_BOOK_ENTRY>;

// Best first: the higher value, then the later day; the same value on the
// same day compares equal, so the stable sort keeps their order.
int compare_record_book_entries(const RECORD_BOOK_ENTRY *a, const RECORD_BOOK_ENTRY *b);
// The same order in the list comparator form (elements point to
// RECORD_BOOK_ENTRY): the higher value first with a flag of 0 and the lower
// otherwise, equal values by compare_record_book_entries_by_date with the
// same flag.
int16_t compare_record_book_entries(const void *a, const void *b, intptr_t ascending);
// The later day first with a flag of 0, the earlier otherwise; the same day
// compares equal.
int16_t compare_record_book_entries_by_date(const void *a, const void *b, intptr_t ascending);
void sort_record_book_list(RECORD_BOOK_LIST *list);
// A day as one number in the order CALENDAR_DATE compares days, the time
// of day left out.
inline int32_t record_book_day(const CALENDAR_DATE &date)
{
    return date.year * 65536 + (date.month + 128) * 256 + (date.day + 128);
}
// The value in the high half, the day moved to unsigned in the low: of two
// entries the one with the higher number is the one
// compare_record_book_entries puts first (the higher value, then the later
// day), and the same value and day give the same number.
inline int64_t record_book_order(int16_t value, int32_t day)
{
    const uint32_t low = static_cast<uint32_t>(day) ^ 0x80000000u;
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<int64_t>(value)) << 32 | low);
}
inline int64_t record_book_order(const RECORD_BOOK_ENTRY &entry)
{
    return record_book_order(entry.value, record_book_day(entry.date));
}
// The entry at index moved up or down to its place in a sorted list, as the
// stable sort would place it; its new index.
int32_t settle_record_book_entry(RECORD_BOOK_LIST *list, int32_t index);
// A copy of the entry in a full list in place of its last entry, which it
// must sort above: nothing is allocated. Its index, or -1 when it would not
// sort above the last and the list is left as it was.
int32_t place_in_full_record_book_list(RECORD_BOOK_LIST *list, const RECORD_BOOK_ENTRY &entry);

constexpr int RECORD_BOOK_STATISTICS = 12;
constexpr int RECORD_BOOK_SLOTS = 6;   // per statistic; slots 4 and 5 stay empty
constexpr int RECORD_BOOK_LISTS = RECORD_BOOK_STATISTICS * RECORD_BOOK_SLOTS;
constexpr int RECORD_BOOK_LIST_LIMIT = 25;

// Record book slots of a statistic.
constexpr int RECORD_SLOT_REGULAR = 0;
constexpr int RECORD_SLOT_REGULAR_EXTRA_INNINGS = 1;
constexpr int RECORD_SLOT_PLAYOFF = 2;
constexpr int RECORD_SLOT_PLAYOFF_EXTRA_INNINGS = 3;

// Statistics of the record book, in list order.
enum class RECORD_STATISTIC : int {
    AT_BATS = 0,
    HITS = 1,
    RUNS = 2,
    DOUBLES = 3,
    TRIPLES = 4,
    HOME_RUNS = 5,
    RUNS_BATTED_IN = 6,
    STOLEN_BASES = 7,
    WALKS_DRAWN = 8,
    BATTER_STRIKEOUTS = 9,
    WALKS_ALLOWED = 10,
    PITCHER_STRIKEOUTS = 11,
};

class ID_CHANGE_TABLE;
class PLAYER;

// 72 lists, list number = statistic * 6 + slot, each owning its entries.
// Stored form (record_book_io.cpp): leading_value, then, from world record
// version 30 on, 204 slots of an int32 count and its entries (date, player,
// team, game, value); the 132 slots after the 72 lists are written empty and
// read past. A world without the lists keeps only the leading value.
class RECORD_BOOK : public DATA_DEVICE_CLIENT {
public:
    RECORD_BOOK();
    RECORD_BOOK(const RECORD_BOOK &) = delete;
    RECORD_BOOK &operator=(const RECORD_BOOK &) = delete;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Enters a regular-season or playoff performance into its list (by
    // the game's type and extra innings), at most 25 best first; record and
    // tie say how it stands against the list's best, and are untouched when
    // it is not entered. True when it sets or ties a record worth the news.
    // A full list takes it without allocating.
    bool add_performance(const PLAYER &player, RECORD_STATISTIC statistic, int16_t value,
                         const SCHEDULED_GAME &game, bool *record, bool *tie);
    // The list a performance of statistic in game enters, or -1 when the
    // game's performances are not entered.
    static int list_number_of(RECORD_STATISTIC statistic, const SCHEDULED_GAME &game)
    {
        const int slot = slot_of(game);
        if (slot < 0)
            return -1;
        const int list_number = list_number_in_slot(statistic, slot);
        return list_number >= 0 && list_number < RECORD_BOOK_LISTS ? list_number : -1;
    }
    // The slot of every performance of game (by its type and extra
    // innings), or -1 when they are not entered; a caller with many
    // statistics of one game takes it once and their lists from it.
    static int slot_of(const SCHEDULED_GAME &game)
    {
        if (game.game_type != GT_REGULAR && game.game_type != GT_PLAYOFF)
            return -1;
        return (game.game_type == GT_PLAYOFF ? RECORD_SLOT_PLAYOFF : RECORD_SLOT_REGULAR) + (game.innings > 9 ? 1 : 0);
    }
    static int list_number_in_slot(RECORD_STATISTIC statistic, int slot)
    {
        return static_cast<int>(statistic) * RECORD_BOOK_SLOTS + slot;
    }
    // False when a performance of value cannot enter the list, being below
    // a full list's last: add_performance would turn it away at once. A
    // caller with two books to try asks this first and saves the calls.
    bool may_enter(int list_number, int16_t value) const { return value >= states[list_number].bar; }
    // Every entry's player and team through the table.
    void renumber_ids(const ID_CHANGE_TABLE *table);

    // Null out of range. The caller may change the list: what
    // add_performance keeps of it is read afresh at its next performance.
    RECORD_BOOK_LIST *get_list(int list_number);
    RECORD_BOOK_LIST *get_list(RECORD_STATISTIC statistic, int slot);
    void clear();   // deletes every entry of the 72 lists
    // Lets go of the lists kept beside the book for the games (about 26 KB);
    // the next performance keeps them again, read afresh from the lists.
    void release_kept_lists();

    int32_t leading_value = 0;   // stored first in the file
    int32_t league_id = 0;       // run time; a league tells its books on loading

private:
    // A list's values, keys and days in its order, kept beside it: a game
    // asks each book hundreds of times, most often with a value below a
    // full list's last, and the answer then costs one compare; a
    // performance that enters is placed without reading the entries, its
    // keys in one block. Only add_performance changes a kept
    // list; one read or handed out is read afresh at its next performance.
    // A list longer than the limit (a stored one) is not kept.
    struct KEPT_LIST {
        // Bit i: entry i is of the bound's game, so that a performance of
        // the game being played looks only at its own entries. In the
        // count's word, so that the list keeps its size.
        uint32_t bound_game_entries : RECORD_BOOK_LIST_LIMIT = 0;
        uint32_t count : 32 - RECORD_BOOK_LIST_LIMIT = 0;
        static_assert(RECORD_BOOK_LIST_LIMIT < 1 << (32 - RECORD_BOOK_LIST_LIMIT));
        // No entry's game id is above it: a performance of a later game
        // has no entry to update, and is not looked for.
        int32_t game_id_bound = 0;
        // An entry's two keys side by side, so that a move shifts them in
        // one block.
        struct ENTRY_KEYS {
            // The value above the day as one number, so that the list's
            // order is one compare: the higher first.
            int64_t order = 0;
            int64_t id = 0;   // the game id above the player id
        };
        ENTRY_KEYS entries[RECORD_BOOK_LIST_LIMIT] = {};
    };

    // Null when it cannot be kept; a current one without the call.
    KEPT_LIST *kept_list(int list_number)
    {
        return states[list_number].kept_current ? &kept[list_number] : keep_list(list_number);
    }
    KEPT_LIST *keep_list(int list_number);   // kept_list's reading of the list
    void set_bar(int list_number, const KEPT_LIST &keys);
    void forget_kept_lists();
    bool add_to_list(RECORD_BOOK_LIST *list, const RECORD_BOOK_ENTRY &performance, int32_t *index_out);
    bool add_to_kept_list(RECORD_BOOK_LIST *list, KEPT_LIST *kept, const RECORD_BOOK_ENTRY &performance,
                          int32_t *index_out);

    static constexpr int16_t NO_BAR = std::numeric_limits<int16_t>::min();

    // bar: a current kept list's last value when it is full, otherwise
    // NO_BAR: the common answer (below the bar, not entered) reads these
    // 288 bytes and not the list's own block. Whether the kept list is
    // current lies in the same word, so that a performance over the bar
    // knows it from the line may_enter read and asks for the kept list's
    // lines and the list's all at once, not one wait after another.
    struct LIST_STATE {
        int16_t bar = NO_BAR;
        bool kept_current = false;
    };

    RECORD_BOOK_LIST lists[RECORD_BOOK_LISTS];
    std::unique_ptr<KEPT_LIST[]> kept;   // made at the book's first performance
    LIST_STATE states[RECORD_BOOK_LISTS];
};
