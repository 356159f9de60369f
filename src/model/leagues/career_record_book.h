// career_record_book.h - CAREER_RECORD_BOOK, a league's single-season and
// career leader lists.
#pragma once

#include <cstdint>

#include "model/leagues/record_book.h"

constexpr int CAREER_RECORD_BOOK_LISTS = 22;
constexpr int CAREER_RECORD_BOOK_SEASON_LISTS = 11;   // lists 0..10; 11..21 are career lists
constexpr int CAREER_RECORD_BOOK_SEASON_LIMIT = 10;
constexpr int CAREER_RECORD_BOOK_CAREER_LIMIT = 25;

// The stored form and the rebuild come with the league-history records.
class CAREER_RECORD_BOOK {
public:
    CAREER_RECORD_BOOK() = default;   // 22 empty lists, league id 0
    virtual ~CAREER_RECORD_BOOK() = default;
    CAREER_RECORD_BOOK(const CAREER_RECORD_BOOK &) = delete;
    CAREER_RECORD_BOOK &operator=(const CAREER_RECORD_BOOK &) = delete;

    RECORD_BOOK_LIST *get_list(int list_number);   // null out of range
    void clear();   // deletes every entry of the 22 lists

    int32_t league_id = 0;   // not stored; the league sets it on loading

private:
    RECORD_BOOK_LIST lists[CAREER_RECORD_BOOK_LISTS];
};
