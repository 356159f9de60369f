// career_record_book.h - CAREER_RECORD_BOOK, a league's single-season and
// career leader lists.
#pragma once

#include <cstdint>

#include "model/leagues/record_book.h"
#include "platform/data_device.h"

class ID_CHANGE_TABLE;
class PLAYER;

constexpr int CAREER_RECORD_BOOK_LISTS = 22;
constexpr int CAREER_RECORD_BOOK_SEASON_LISTS = 11;   // lists 0..10; 11..21 are career lists
constexpr int CAREER_RECORD_BOOK_SEASON_LIMIT = 10;
constexpr int CAREER_RECORD_BOOK_CAREER_LIMIT = 25;

// Stored form: per list in order an entry count, then per entry date,
// player_id, team_id, the carried value (game_id), value. A list read back
// is sorted best first; entries of the same value and day keep file order.
class CAREER_RECORD_BOOK : public DATA_DEVICE_CLIENT {
public:
    CAREER_RECORD_BOOK() = default;   // 22 empty lists, league id 0
    CAREER_RECORD_BOOK(const CAREER_RECORD_BOOK &) = delete;
    CAREER_RECORD_BOOK &operator=(const CAREER_RECORD_BOOK &) = delete;

    // Reading replaces every list.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    RECORD_BOOK_LIST *get_list(int list_number);   // null out of range
    void clear();   // deletes every entry of the 22 lists

    // ---- Running totals (career_record_book_update.cpp).
    // The player's new total of a list's statistic, dated today with his
    // team, moved into place (a full list allocates nothing). rank_out is
    // his place from 1 (0 out of the list), shared_out whether the next
    // entry has his value, next_player_out that entry's player (0 none),
    // record_taken_out whether he now leads alone a mark he shared with one
    // of another year. True when that is news; false, changing nothing,
    // without the book's league in the loaded world.
    bool update_player_entry(const PLAYER &player, int list_number, int32_t value, uint8_t *rank_out,
                             uint8_t *shared_out, int32_t *next_player_out, uint8_t *record_taken_out);
    // False when a total of value cannot enter the list, being below a full
    // list's last: update_player_entry would turn it away at once, changing
    // nothing. Read from the list itself, so it is never stale; a game asks
    // it for most of its totals and saves the call.
    bool may_enter(int list_number, int32_t value) const
    {
        const RECORD_BOOK_LIST &list = lists[list_number];
        const int32_t count = list.count();
        return count < capacity_of(list_number) || list.get(count - 1)->value <= value;
    }
    // A list's length: 10 for the single-season lists, 25 for the career.
    static int capacity_of(int list_number)
    {
        return list_number < CAREER_RECORD_BOOK_SEASON_LISTS ? CAREER_RECORD_BOOK_SEASON_LIMIT
                                                             : CAREER_RECORD_BOOK_CAREER_LIMIT;
    }
    // Every entry's player and team through the table.
    void apply_id_changes(const ID_CHANGE_TABLE *table);
    // ---- end of the running totals

    int32_t league_id = 0;   // not stored; the league sets it on loading

private:
    RECORD_BOOK_LIST lists[CAREER_RECORD_BOOK_LISTS];
};
