// record_book_test.cpp - entering game performances into a record book, its
// stored form by world version, and the renumbering of its ids.
#include "model/leagues/record_book.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/id_change_table.h"
#include "model/people/player.h"
#include "model/world/record_versions.h"
#include "support/loaded_league.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

SCHEDULED_GAME game_of(int16_t type, uint8_t innings, int32_t game_id = 1)
{
    SCHEDULED_GAME game;
    game.game_type = type;
    game.innings = innings;
    game.game_id = game_id;
    return game;
}

// A player of team 3.
struct TEST_PLAYER : PLAYER {
    explicit TEST_PLAYER(int32_t id)
    {
        player_id = id;
        team_id = 3;
    }
};

struct RECORD_BOOK_OUTCOME {
    bool entered;
    bool record;
    bool tie;
};

RECORD_BOOK_OUTCOME enter(RECORD_BOOK *book, int32_t player_id, RECORD_STATISTIC statistic, int16_t value,
              const SCHEDULED_GAME &game)
{
    RECORD_BOOK_OUTCOME outcome{false, false, false};
    const TEST_PLAYER player(player_id);
    outcome.entered = book->add_performance(player, statistic, value, game, &outcome.record, &outcome.tie);
    return outcome;
}

int list_number_of_hits()
{
    return static_cast<int>(RECORD_STATISTIC::HITS) * RECORD_BOOK_SLOTS + RECORD_SLOT_REGULAR;
}

// Entries take the world's date and time.
class RecordBookTest : public LoadedLeagueFixture {
protected:
    RecordBookTest()
    {
        loaded.world->current_date.set_date_time(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(12), 19, 5, 0);
    }
};

} // namespace

TEST_F(RecordBookTest, PerformancesEnterTheirSlotAndReportRecordsAndTies)
{
    struct CASE {
        const char *what;
        RECORD_STATISTIC statistic;
        int16_t value;
        int16_t type;
        uint8_t innings;
        int slot;          // -1: not entered anywhere
        RECORD_BOOK_OUTCOME outcome;
    } cases[] = {
        {"spring game", RECORD_STATISTIC::HITS, 6, GT_SPRING, 9, -1, {false, false, false}},
        {"all-star game", RECORD_STATISTIC::HITS, 6, GT_ALLSTAR, 9, -1, {false, false, false}},
        {"regular record", RECORD_STATISTIC::HITS, 6, GT_REGULAR, 9, RECORD_SLOT_REGULAR, {true, true, false}},
        {"below the threshold", RECORD_STATISTIC::HITS, 4, GT_REGULAR, 9, RECORD_SLOT_REGULAR, {false, true, false}},
        {"extra innings", RECORD_STATISTIC::RUNS, 4, GT_REGULAR, 10, RECORD_SLOT_REGULAR_EXTRA_INNINGS,
         {true, true, false}},
        {"playoffs", RECORD_STATISTIC::HOME_RUNS, 3, GT_PLAYOFF, 9, RECORD_SLOT_PLAYOFF, {true, true, false}},
        {"playoff extra innings", RECORD_STATISTIC::TRIPLES, 2, GT_PLAYOFF, 12, RECORD_SLOT_PLAYOFF_EXTRA_INNINGS,
         {true, true, false}},
        {"at bats from 8", RECORD_STATISTIC::AT_BATS, 8, GT_REGULAR, 9, RECORD_SLOT_REGULAR, {true, true, false}},
        {"at bats below 8", RECORD_STATISTIC::AT_BATS, 7, GT_REGULAR, 9, RECORD_SLOT_REGULAR, {false, true, false}},
        {"stolen bases never", RECORD_STATISTIC::STOLEN_BASES, 9, GT_REGULAR, 9, RECORD_SLOT_REGULAR,
         {false, true, false}},
        {"pitcher strikeouts", RECORD_STATISTIC::PITCHER_STRIKEOUTS, 12, GT_REGULAR, 9, RECORD_SLOT_REGULAR,
         {true, true, false}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        RECORD_BOOK book;
        const RECORD_BOOK_OUTCOME outcome = enter(&book, 1, c.statistic, c.value, game_of(c.type, c.innings));
        EXPECT_EQ(outcome.entered, c.outcome.entered);
        EXPECT_EQ(outcome.record, c.outcome.record);
        EXPECT_EQ(outcome.tie, c.outcome.tie);
        for (int slot = 0; slot < RECORD_BOOK_SLOTS; ++slot)
            EXPECT_EQ(book.get_list(c.statistic, slot)->count(), slot == c.slot ? 1 : 0) << slot;
    }
}

TEST_F(RecordBookTest, TiesAndTheTwentyFifthPlace)
{
    RECORD_BOOK book;
    const SCHEDULED_GAME game = game_of(GT_REGULAR, 9);
    RECORD_BOOK_LIST *list = book.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_REGULAR);
    EXPECT_TRUE(enter(&book, 1, RECORD_STATISTIC::HITS, 5, game).entered);
    const RECORD_BOOK_OUTCOME tied = enter(&book, 2, RECORD_STATISTIC::HITS, 5, game);
    EXPECT_TRUE(tied.entered && tied.record && tied.tie);
    // A tied record in at bats is not news.
    enter(&book, 1, RECORD_STATISTIC::AT_BATS, 9, game);
    const RECORD_BOOK_OUTCOME at_bats = enter(&book, 2, RECORD_STATISTIC::AT_BATS, 9, game);
    EXPECT_TRUE(at_bats.record && at_bats.tie);
    EXPECT_FALSE(at_bats.entered);
    // The same player and game are entered once, with the new value.
    enter(&book, 1, RECORD_STATISTIC::HITS, 6, game);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->get(0)->player_id, 1);
    EXPECT_EQ(list->get(0)->value, 6);

    for (int32_t player = 10; player < 40; ++player)
        enter(&book, player, RECORD_STATISTIC::HITS, static_cast<int16_t>(2 + player % 3),
              game_of(GT_REGULAR, 9, player));
    ASSERT_EQ(list->count(), RECORD_BOOK_LIST_LIMIT);
    for (int32_t i = 1; i < list->count(); ++i)
        EXPECT_GE(list->get(i - 1)->value, list->get(i)->value) << i;
    const int16_t last = list->get(RECORD_BOOK_LIST_LIMIT - 1)->value;
    bool record = true;
    bool tie = true;
    const TEST_PLAYER low(90);
    EXPECT_FALSE(
        book.add_performance(low, RECORD_STATISTIC::HITS, static_cast<int16_t>(last - 1), game, &record, &tie));
    EXPECT_TRUE(record && tie);   // untouched when not entered
    EXPECT_EQ(list->count(), RECORD_BOOK_LIST_LIMIT);
    for (int32_t i = 0; i < list->count(); ++i)
        EXPECT_NE(list->get(i)->player_id, 90);
    const RECORD_BOOK_OUTCOME second = enter(&book, 91, RECORD_STATISTIC::HITS, 5, game_of(GT_REGULAR, 9, 91));
    EXPECT_FALSE(second.record);
    EXPECT_EQ(list->count(), RECORD_BOOK_LIST_LIMIT);   // the 26th dropped
    EXPECT_EQ(list->get(2)->player_id, 91);   // the same value and day: after the five already there
}

TEST_F(RecordBookTest, ListsAreStoredFromWorldVersion30)
{
    SCOPED_RECORD_VERSIONS versions;
    RECORD_BOOK book;
    book.leading_value = 12;
    enter(&book, 4, RECORD_STATISTIC::PITCHER_STRIKEOUTS, 15, game_of(GT_PLAYOFF, 11));
    enter(&book, 5, RECORD_STATISTIC::PITCHER_STRIKEOUTS, 17, game_of(GT_PLAYOFF, 11, 2));
    set_world_record_version(CURRENT_WORLD_RECORD_VERSION);
    const std::vector<uint8_t> bytes = saved_bytes(book);
    EXPECT_EQ(bytes.size(), 4u + 204 * 4 + 2 * 21);
    RECORD_BOOK read;
    ASSERT_TRUE(load_from_bytes(read, bytes));
    EXPECT_EQ(read.leading_value, 12);
    RECORD_BOOK_LIST *list = read.get_list(RECORD_STATISTIC::PITCHER_STRIKEOUTS, RECORD_SLOT_PLAYOFF_EXTRA_INNINGS);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->get(0)->player_id, 5);
    EXPECT_EQ(list->get(1)->team_id, 3);
    EXPECT_EQ(saved_bytes(read), bytes);
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<RECORD_BOOK>(); }), -1);

    set_world_record_version(29);
    RECORD_BOOK old;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(old.get_from_data_device(&device));
    EXPECT_EQ(device.tell(), 4);
    EXPECT_EQ(old.leading_value, 12);
    for (int i = 0; i < RECORD_BOOK_LISTS; ++i)
        ASSERT_EQ(old.get_list(i)->count(), 0) << i;

    set_world_record_version(CURRENT_WORLD_RECORD_VERSION);
    std::vector<uint8_t> damaged = bytes;
    const int32_t huge = INT32_MAX;
    std::memcpy(damaged.data() + 4, &huge, 4);
    RECORD_BOOK refused;
    EXPECT_FALSE(load_from_bytes(refused, damaged));
}

TEST_F(RecordBookTest, RenumberingMapsPlayersAndTeams)
{
    RECORD_BOOK book;
    enter(&book, 4, RECORD_STATISTIC::RUNS, 4, game_of(GT_REGULAR, 9));
    ID_CHANGE_TABLE table;
    table.add(ID_KIND::PLAYER, 40, 4);
    table.add(ID_KIND::TEAM, 30, 3);
    book.renumber_ids(&table);
    const RECORD_BOOK_ENTRY *entry = book.get_list(RECORD_STATISTIC::RUNS, RECORD_SLOT_REGULAR)->get(0);
    EXPECT_EQ(entry->player_id, 40);
    EXPECT_EQ(entry->team_id, 30);
}

namespace {

// Each list's entries as (player, game, value, day) in order.
std::vector<int64_t> list_contents(RECORD_BOOK &book)
{
    std::vector<int64_t> contents;
    for (int i = 0; i < RECORD_BOOK_LISTS; ++i) {
        const RECORD_BOOK_LIST *list = book.get_list(i);
        contents.push_back(-1 - list->count());
        for (int32_t e = 0; e < list->count(); ++e) {
            const RECORD_BOOK_ENTRY *entry = list->get(e);
            contents.insert(contents.end(), {entry->player_id, entry->game_id, entry->value, entry->date.day});
        }
    }
    return contents;
}

} // namespace

// The book keeps each list's values and keys beside it; a book whose lists
// are handed out before every performance reads them afresh each time, so
// the two must answer and keep alike over a long run of games and days:
// running values of the same player and game, ties on the same and on later
// days, full lists, extra innings and playoffs.
TEST_F(RecordBookTest, KeptListsAnswerAsListsReadAfresh)
{
    RECORD_BOOK kept;
    RECORD_BOOK afresh;
    uint32_t state = 12345;
    const auto draw = [&](uint32_t range) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % range;
    };
    for (int step = 0; step < 20000; ++step) {
        if (step % 400 == 0)
            loaded.world->current_date.set_date_time(CALENDAR_MONTH(6 + step / 12000), CALENDAR_YEAR(2031),
                                                     CALENDAR_DAY(1 + step / 400 % 28), 19, 5, 0);
        // Now and then a performance of one of the last games, after the
        // games that followed it.
        const int32_t game_id = 1 + step / 40 - (draw(6) == 0 ? static_cast<int32_t>(draw(3)) : 0);
        const SCHEDULED_GAME game = game_of(draw(8) == 0 ? GT_PLAYOFF : GT_REGULAR, draw(10) == 0 ? 10 : 9,
                                            game_id);
        const int32_t player_id = 1 + static_cast<int32_t>(draw(30));
        const auto statistic = static_cast<RECORD_STATISTIC>(draw(3));
        const auto value = static_cast<int16_t>(draw(7));
        SCOPED_TRACE(step);
        const int slot = (game.game_type == GT_PLAYOFF ? RECORD_SLOT_PLAYOFF : RECORD_SLOT_REGULAR)
                         + (game.innings > 9 ? 1 : 0);
        afresh.get_list(statistic, slot);
        if (step % 1000 == 500)
            kept.release_kept_lists();   // as at a regular season's end: kept again from the lists
        const RECORD_BOOK_OUTCOME a = enter(&kept, player_id, statistic, value, game);
        const RECORD_BOOK_OUTCOME b = enter(&afresh, player_id, statistic, value, game);
        ASSERT_EQ(a.entered, b.entered);
        ASSERT_EQ(a.record, b.record);
        ASSERT_EQ(a.tie, b.tie);
        if (step % 97 == 0) {
            ASSERT_EQ(list_contents(kept), list_contents(afresh));
        }
    }
    EXPECT_EQ(list_contents(kept), list_contents(afresh));
}

// A full list turns away what is below its last without reading the list;
// that bar and the search for the same player and game must follow every
// change the performances make: a tie of the last on its day stays out, an
// earlier game is still found and updated, a tie on a later day gets in.
TEST_F(RecordBookTest, AFullListsBarFollowsItsPerformances)
{
    RECORD_BOOK book;
    RECORD_BOOK_LIST *list = book.get_list(RECORD_STATISTIC::RUNS, RECORD_SLOT_REGULAR);
    for (int32_t player = 1; player <= RECORD_BOOK_LIST_LIMIT; ++player)
        enter(&book, player, RECORD_STATISTIC::RUNS, 4, game_of(GT_REGULAR, 9, player));
    ASSERT_EQ(list->count(), RECORD_BOOK_LIST_LIMIT);
    const auto holds = [&](int32_t player_id) {
        int found = 0;
        for (int32_t i = 0; i < list->count(); ++i)
            found += list->get(i)->player_id == player_id ? 1 : 0;
        return found;
    };

    enter(&book, 40, RECORD_STATISTIC::RUNS, 4, game_of(GT_REGULAR, 9, 40));
    EXPECT_EQ(holds(40), 0);
    enter(&book, 3, RECORD_STATISTIC::RUNS, 6, game_of(GT_REGULAR, 9, 3));
    EXPECT_EQ(holds(3), 1);
    EXPECT_EQ(list->get(0)->player_id, 3);
    // Below the last, even the same player and game stay out.
    enter(&book, 3, RECORD_STATISTIC::RUNS, 2, game_of(GT_REGULAR, 9, 3));
    EXPECT_EQ(list->get(0)->value, 6);
    enter(&book, 41, RECORD_STATISTIC::RUNS, 3, game_of(GT_REGULAR, 9, 41));
    EXPECT_EQ(holds(41), 0);

    loaded.world->current_date.set_date_time(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(13), 19, 5, 0);
    enter(&book, 42, RECORD_STATISTIC::RUNS, 4, game_of(GT_REGULAR, 9, 42));
    EXPECT_EQ(list->get(1)->player_id, 42);   // after the 6, before the 4s of the day before
    EXPECT_EQ(holds(25), 0);
    EXPECT_EQ(list->count(), RECORD_BOOK_LIST_LIMIT);
}

// Clearing and renumbering change every list without handing one out: the
// next performance must not answer from the lists kept before, neither the
// old bar nor the old player ids.
TEST_F(RecordBookTest, ClearedAndRenumberedBooksForgetTheirKeptLists)
{
    const auto fill = [](RECORD_BOOK *book) {
        for (int32_t player = 1; player <= RECORD_BOOK_LIST_LIMIT; ++player)
            enter(book, player, RECORD_STATISTIC::HITS, 4, game_of(GT_REGULAR, 9, player));
    };
    RECORD_BOOK book;
    fill(&book);
    ASSERT_FALSE(book.may_enter(list_number_of_hits(), 3));
    book.clear();
    EXPECT_TRUE(book.may_enter(list_number_of_hits(), 3));
    EXPECT_TRUE(enter(&book, 7, RECORD_STATISTIC::HITS, 3, game_of(GT_REGULAR, 9, 7)).record);
    EXPECT_EQ(book.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_REGULAR)->count(), 1);

    // Player 5 of game 5 is player 50 after the renumbering: his next hit
    // in that game updates his entry, not a second one of him.
    RECORD_BOOK renumbered;
    fill(&renumbered);
    ID_CHANGE_TABLE table;
    table.add(ID_KIND::PLAYER, 50, 5);
    renumbered.renumber_ids(&table);
    enter(&renumbered, 50, RECORD_STATISTIC::HITS, 6, game_of(GT_REGULAR, 9, 5));
    const RECORD_BOOK_LIST *list = renumbered.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_REGULAR);
    ASSERT_EQ(list->count(), RECORD_BOOK_LIST_LIMIT);
    EXPECT_EQ(list->get(0)->player_id, 50);
    EXPECT_EQ(list->get(0)->value, 6);
    int fifties = 0;
    for (int32_t i = 0; i < list->count(); ++i)
        fifties += list->get(i)->player_id == 50 ? 1 : 0;
    EXPECT_EQ(fifties, 1);
}

// What is changed through a handed-out list, and what a read brings, counts
// at the next performance.
TEST_F(RecordBookTest, ListsChangedByHandOrReadAreSeenByTheNextPerformance)
{
    RECORD_BOOK book;
    const SCHEDULED_GAME game = game_of(GT_REGULAR, 9, 7);
    enter(&book, 1, RECORD_STATISTIC::HITS, 2, game);
    // An entry of player 2 in game 7 made by hand is updated, not doubled.
    auto made = std::make_unique<RECORD_BOOK_ENTRY>();
    made->player_id = 2;
    made->game_id = 7;
    made->value = 1;
    book.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_REGULAR)->add(std::move(made));
    enter(&book, 2, RECORD_STATISTIC::HITS, 3, game);
    RECORD_BOOK_LIST *list = book.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_REGULAR);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->get(0)->player_id, 2);

    // A list filled by a read turns away what is below its last.
    RECORD_BOOK full;
    for (int32_t player = 1; player <= RECORD_BOOK_LIST_LIMIT; ++player)
        enter(&full, player, RECORD_STATISTIC::HITS, 4, game_of(GT_REGULAR, 9, player));
    const std::vector<uint8_t> bytes = saved_bytes(full);
    ASSERT_TRUE(load_from_bytes(book, bytes));
    EXPECT_FALSE(enter(&book, 40, RECORD_STATISTIC::HITS, 3, game).record);
    EXPECT_EQ(book.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_REGULAR)->get(RECORD_BOOK_LIST_LIMIT - 1)->value, 4);

    // A value changed in place by hand moves the bar.
    book.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_REGULAR)->get(RECORD_BOOK_LIST_LIMIT - 1)->value = 2;
    enter(&book, 41, RECORD_STATISTIC::HITS, 3, game);
    EXPECT_EQ(book.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_REGULAR)->get(RECORD_BOOK_LIST_LIMIT - 1)->value, 3);
}

// A caller with two books asks may_enter before add_performance: it must
// turn away exactly what add_performance turns away at once, in the list
// the game's type and innings choose, and let in a tie of the last, which
// enters on a later day.
TEST_F(RecordBookTest, MayEnterAnswersAsThePerformanceWould)
{
    struct CASE {
        int16_t type;
        uint8_t innings;
        int slot;   // -1: no list
    } cases[] = {
        {GT_SPRING, 9, -1},
        {GT_ALLSTAR, 9, -1},
        {GT_REGULAR, 9, RECORD_SLOT_REGULAR},
        {GT_REGULAR, 10, RECORD_SLOT_REGULAR_EXTRA_INNINGS},
        {GT_PLAYOFF, 9, RECORD_SLOT_PLAYOFF},
        {GT_PLAYOFF, 11, RECORD_SLOT_PLAYOFF_EXTRA_INNINGS},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.slot);
        const RECORD_STATISTIC statistic = RECORD_STATISTIC::WALKS_ALLOWED;
        EXPECT_EQ(RECORD_BOOK::list_number_of(statistic, game_of(c.type, c.innings)),
                  c.slot < 0 ? -1 : static_cast<int>(statistic) * RECORD_BOOK_SLOTS + c.slot);
    }

    RECORD_BOOK book;
    const int list_number = RECORD_BOOK::list_number_of(RECORD_STATISTIC::RUNS, game_of(GT_REGULAR, 10));
    EXPECT_TRUE(book.may_enter(list_number, 0));
    for (int32_t player = 1; player <= RECORD_BOOK_LIST_LIMIT; ++player)
        enter(&book, player, RECORD_STATISTIC::RUNS, static_cast<int16_t>(3 + player % 2),
              game_of(GT_REGULAR, 10, player));
    EXPECT_TRUE(book.may_enter(list_number, 4));
    EXPECT_TRUE(book.may_enter(list_number, 3));
    EXPECT_FALSE(book.may_enter(list_number, 2));
    // The nine-inning list and the other books are their own.
    EXPECT_TRUE(book.may_enter(RECORD_BOOK::list_number_of(RECORD_STATISTIC::RUNS, game_of(GT_REGULAR, 9)), 0));
    EXPECT_TRUE(RECORD_BOOK().may_enter(list_number, 0));

    // A later day's 3 takes the last place from a 3: the bar stays 3; the
    // 3s gone, it rises to 4.
    loaded.world->current_date.set_date_time(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(13), 19, 5, 0);
    for (int32_t player = 40; player < 40 + RECORD_BOOK_LIST_LIMIT / 2; ++player) {
        EXPECT_TRUE(book.may_enter(list_number, 3));
        enter(&book, player, RECORD_STATISTIC::RUNS, 4, game_of(GT_REGULAR, 10, player));
    }
    EXPECT_FALSE(book.may_enter(list_number, 3));
    EXPECT_TRUE(book.may_enter(list_number, 4));
    // A list handed out may be changed: it lets all in until read again.
    book.get_list(list_number)->get(RECORD_BOOK_LIST_LIMIT - 1)->value = 1;
    EXPECT_TRUE(book.may_enter(list_number, 2));
    enter(&book, 60, RECORD_STATISTIC::RUNS, 2, game_of(GT_REGULAR, 10, 60));
    EXPECT_FALSE(book.may_enter(list_number, 1));
    EXPECT_EQ(book.get_list(list_number)->get(RECORD_BOOK_LIST_LIMIT - 1)->value, 2);
}
