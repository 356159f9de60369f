// career_record_book_test.cpp - a player's running total moved through the
// league's record lists, and the book's ids renumbered.
#include "model/leagues/career_record_book.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/id_change_table.h"
#include "support/loaded_league.h"

namespace {

struct OUTCOME {
    bool news;
    int rank;
    bool shared;
    int32_t next_player;
    bool record_taken;
};

} // namespace

class CareerRecordBookUpdate : public LoadedLeagueFixture {
protected:
    CareerRecordBookUpdate()
    {
        league = add_league();
        league->season_year = 2031;
        book = &league->career_record_book;
        book->league_id = league->league_id;
        set_today(2031, 6, 12);
        seasons(1);
    }

    void set_today(int year, int month, int day)
    {
        loaded.world->current_date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    }
    void seasons(int count)
    {
        league->histories.clear_elements();
        for (int i = 0; i < count; ++i) {
            auto history = std::make_unique<LEAGUE_HISTORY>();
            history->year = 2030 - i;
            league->histories.add(std::move(history));
        }
    }
    PLAYER *player(int32_t number)
    {
        while (static_cast<int32_t>(players.size()) < number)
            players.push_back(add_player());
        return players[static_cast<size_t>(number - 1)];
    }
    OUTCOME update(int32_t number, int list, int32_t value)
    {
        uint8_t rank = 99, shared = 99, taken = 99;
        int32_t next = -1;
        const bool news = book->update_player_entry(*player(number), list, value, &rank, &shared, &next, &taken);
        return {news, rank, shared != 0, next, taken != 0};
    }
    // Player numbers from the top of a list.
    std::vector<int32_t> order(int list)
    {
        std::vector<int32_t> numbers;
        const RECORD_BOOK_LIST &entries = *book->get_list(list);
        for (int32_t i = 0; i < entries.count(); ++i)
            for (size_t p = 0; p < players.size(); ++p)
                if (players[p]->player_id == entries.get(i)->player_id)
                    numbers.push_back(static_cast<int32_t>(p + 1));
        return numbers;
    }

    LEAGUE *league = nullptr;
    CAREER_RECORD_BOOK *book = nullptr;
    std::vector<PLAYER *> players;
};

TEST_F(CareerRecordBookUpdate, TyingTheTenthOfAFullListTakesItsPlaceWithoutNews)
{
    set_today(2031, 6, 1);
    for (int32_t p = 1; p <= 10; ++p)
        update(p, 0, 40 - p);   // 39 down to 30
    std::set<const RECORD_BOOK_ENTRY *> entries;
    for (int32_t i = 0; i < 10; ++i)
        entries.insert(book->get_list(0)->get(i));
    set_today(2031, 6, 12);
    const OUTCOME tied = update(11, 0, 30);
    EXPECT_FALSE(tied.news);   // a new entry never gains ground
    EXPECT_EQ(tied.rank, 10);
    EXPECT_EQ(tied.next_player, 0);
    EXPECT_EQ(order(0), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
    // The former tenth's entry was reused: nothing was allocated.
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_TRUE(entries.count(book->get_list(0)->get(i))) << i;

    // Below the last it stays out; a tie on the last's own day too.
    EXPECT_EQ(update(12, 0, 29).rank, 0);
    const OUTCOME same_day = update(13, 0, 30);
    EXPECT_FALSE(same_day.news);
    EXPECT_EQ(same_day.rank, 0);
    EXPECT_EQ(book->get_list(0)->count(), 10);
}

TEST_F(CareerRecordBookUpdate, PassingTheHolderIsNewsAndTakesARecordOfAnotherYear)
{
    set_today(2030, 9, 1);
    update(1, 3, 61);   // the holder's mark, last season
    set_today(2031, 6, 12);
    update(2, 3, 59);
    const OUTCOME level = update(2, 3, 61);
    EXPECT_TRUE(level.news);
    EXPECT_EQ(level.rank, 1);   // the later date goes first
    EXPECT_TRUE(level.shared);
    EXPECT_EQ(level.next_player, player(1)->player_id);
    EXPECT_FALSE(level.record_taken);
    const OUTCOME ahead = update(2, 3, 62);
    EXPECT_TRUE(ahead.news);   // he shared the place before
    EXPECT_TRUE(ahead.record_taken);
    EXPECT_FALSE(ahead.shared);
    // First and alone, adding to his total is no news.
    const OUTCOME alone = update(2, 3, 63);
    EXPECT_FALSE(alone.news);
    EXPECT_EQ(alone.rank, 1);
    EXPECT_FALSE(alone.record_taken);
}

TEST_F(CareerRecordBookUpdate, NewsNeedsAValueOfFiveAndEnoughHistory)
{
    struct CASE {
        int list;
        int seasons;
        int32_t value;
        bool news;
    };
    const CASE cases[] = {
        {2, 1, 4, false},    // a value of 4 is never news
        {2, 1, 5, true},
        {2, 0, 5, false},    // no history at all
        {13, 9, 50, false},  // career lists need ten seasons
        {13, 10, 50, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE("list " + std::to_string(c.list) + ", " + std::to_string(c.seasons) + " seasons");
        book->clear();
        seasons(c.seasons);
        update(1, c.list, c.value - 1);
        update(2, c.list, c.value - 2);
        EXPECT_EQ(update(2, c.list, c.value).news, c.news);   // passes player 1
    }
}

// A full list of either length takes a total at or above its last, the
// newer first; without the book's league nothing enters.
TEST_F(CareerRecordBookUpdate, AFullListsLastBarsOnlyTotalsBelowIt)
{
    struct CASE {
        int list;
        int capacity;
        int above_last;   // the total less the last's value
        bool with_league;
        int rank;         // 0: left out
    };
    const CASE cases[] = {
        {0, 10, -1, true, 0},   {0, 10, 0, true, 10},   {0, 10, 1, true, 10},
        {11, 25, -1, true, 0},  {11, 25, 0, true, 25},  {11, 25, 1, true, 25},
        {0, 10, -1, false, 0},  {0, 10, 0, false, 0},   {0, 10, 1, false, 0},
        {11, 25, -1, false, 0}, {11, 25, 0, false, 0},  {11, 25, 1, false, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE("list " + std::to_string(c.list) + ", " + std::to_string(c.above_last) + " above the last"
                     + (c.with_league ? "" : ", no league"));
        book->clear();
        book->league_id = league->league_id;
        set_today(2031, 6, 1);
        for (int32_t p = 1; p <= c.capacity; ++p) {
            // Short of its own length, any total may enter: a career list
            // of ten is not full.
            EXPECT_TRUE(book->may_enter(c.list, -1000));
            update(p, c.list, 200 - 2 * p);
        }
        const int32_t last = 200 - 2 * c.capacity;
        set_today(2031, 6, 12);
        if (!c.with_league)
            book->league_id = 99;
        // The caller's early answer is the update's own, league or not.
        EXPECT_EQ(book->may_enter(c.list, last + c.above_last), c.above_last >= 0);
        const OUTCOME outcome = update(c.capacity + 1, c.list, last + c.above_last);
        EXPECT_EQ(outcome.rank, c.rank);
        EXPECT_FALSE(outcome.news);
        const RECORD_BOOK_LIST &entries = *book->get_list(c.list);
        ASSERT_EQ(entries.count(), c.capacity);
        const bool entered = entries.get(c.capacity - 1)->player_id == player(c.capacity + 1)->player_id;
        EXPECT_EQ(entered, c.rank != 0);
        EXPECT_EQ(entries.get(c.capacity - 1)->value, entered ? last + c.above_last : last);
    }
    book->league_id = league->league_id;
}

TEST_F(CareerRecordBookUpdate, CareerTotalsAboveTheByteRangeStayWhole)
{
    update(1, 11, 3000);
    update(2, 11, 2999);
    EXPECT_EQ(book->get_list(11)->get(0)->value, 3000);
    EXPECT_EQ(update(2, 11, 3001).rank, 1);
}

TEST_F(CareerRecordBookUpdate, WithoutItsLeagueNothingChanges)
{
    book->league_id = 99;
    EXPECT_FALSE(update(1, 0, 10).news);
    EXPECT_EQ(book->get_list(0)->count(), 0);
    book->league_id = league->league_id;
    EXPECT_FALSE(update(1, 22, 10).news);   // no such list
}

TEST_F(CareerRecordBookUpdate, RenumberingMapsEveryEntry)
{
    for (int32_t p = 1; p <= 25; ++p)
        update(p, 21, 100 - p);
    ID_CHANGE_TABLE table;
    const int32_t last = player(25)->player_id;
    table.add(ID_KIND::PLAYER, 700, last);
    table.add(ID_KIND::TEAM, 40, 0);
    book->apply_id_changes(&table);
    EXPECT_EQ(book->get_list(21)->get(24)->player_id, 700);
    EXPECT_EQ(book->get_list(21)->get(24)->value, 75);
    EXPECT_EQ(book->get_list(21)->get(0)->team_id, 0);   // 0 stays 0
}
