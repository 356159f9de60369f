// mailbox_queries_test.cpp - the four message lists: the sort order, the
// filter codes of each list, and what the mailbox leaves out.
#include "news/mail/mailbox_queries.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "platform/ptr_array.h"

namespace {

class MailboxTest : public ::testing::Test {
protected:
    MailboxTest()
    {
        for (int i = 0; i < 2; ++i)
            league.add_human_manager(std::make_unique<HUMAN_MANAGER>());   // the first is active
    }

    // A message in the next slot, about player 5, team 6 and league 1.
    MAIL_MESSAGE *add_message(int year, int month, int day, int hour, uint8_t priority, int32_t news_type = 0)
    {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->id = league.messages.count() + 1;
        message->date.set_date_time(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day), hour, 0, 0);
        message->priority = priority;
        message->news_type = news_type;
        message->delivery = 3;
        message->add_player_id(5);
        message->add_team_id(6);
        message->add_league_id(1);
        MAIL_MESSAGE *added = message.get();
        league.messages.add(std::move(message));
        return added;
    }
    MESSAGE_RECIPIENT *add_entry(int32_t message_id, int32_t manager_id, uint8_t read = 0)
    {
        auto entry = std::make_unique<MESSAGE_RECIPIENT>();
        entry->message_id = message_id;
        entry->human_manager_id = manager_id;
        entry->read = read;
        return league.add_message_recipient(std::move(entry));
    }

    static std::vector<int32_t> ids(const PTRARRAY &list)
    {
        std::vector<int32_t> found;
        for (int32_t i = 0; i < list.count(); ++i)
            found.push_back(list.get_as<MAIL_MESSAGE>(i)->id);
        return found;
    }

    DATABASE league{"Mail.lg"};
};

}   // namespace

TEST_F(MailboxTest, NewestDayFirstThenPriorityThenId)
{
    add_message(2031, 5, 1, 10, 1);   // 1
    add_message(2031, 5, 2, 1, 0);    // 2: the latest day
    add_message(2031, 5, 1, 23, 1);   // 3: a later hour does not count
    add_message(2031, 5, 1, 0, 3);    // 4: the day's highest priority
    add_message(2030, 12, 31, 0, 9);  // 5
    for (int32_t id = 1; id <= 5; ++id)
        add_entry(6 - id, 1);   // entries in the opposite order
    const std::vector<int32_t> expected = {2, 4, 3, 1, 5};
    PTRARRAY list;
    get_manager_messages(league, &list, MESSAGE_FILTER_ALL, false, 0);
    EXPECT_EQ(ids(list), expected);
    get_player_messages(league, MESSAGE_FILTER_ALL, &list, 5);
    EXPECT_EQ(ids(list), expected);
    get_team_messages(league, MESSAGE_FILTER_ALL, &list, 6);
    EXPECT_EQ(ids(list), expected);
    get_league_messages(league, MESSAGE_FILTER_ALL, &list, 1);
    EXPECT_EQ(ids(list), expected);
}

TEST_F(MailboxTest, EachFilterCodeSelectsItsNewsTypes)
{
    // Message n + 1 has news type n; the manager has read the even types.
    for (int32_t type = 0; type <= 8; ++type) {
        add_message(2031, 5, 1, 0, 0, type);
        add_entry(type + 1, 1, type % 2 == 0 ? 1 : 0);
    }
    const std::vector<int32_t> all = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    struct CASE {
        int32_t code;
        std::vector<int32_t> mailbox;
        std::vector<int32_t> player_and_team;
        std::vector<int32_t> league;
    };
    const CASE cases[] = {
        {MESSAGE_FILTER_ALL, all, all, all},
        {MESSAGE_FILTER_UNREAD, {8, 6, 4, 2}, all, all},
        {MESSAGE_FILTER_TRANSACTIONS, {2}, {2}, {2}},   // 2012 is type 1
        {MESSAGE_FILTER_GENERAL_NEWS, {1}, {1}, {1}},   // 2013 is type 0
        {MESSAGE_FILTER_CONTRACTS, {3}, {3}, {3}},
        {MESSAGE_FILTER_RUV_NEWS, {4}, {4}, {4}},
        {MESSAGE_FILTER_GAME_PERFORMANCES, {5}, {5}, {5}},
        {MESSAGE_FILTER_ACCOMPLISHMENTS, {6}, {6}, {6}},
        {MESSAGE_FILTER_MAJOR_AWARDS, {7}, {7}, {7}},
        {MESSAGE_FILTER_MINOR_AWARDS, {8}, {8}, {8}},
        {MESSAGE_FILTER_INJURY_NEWS, {9}, {9}, {9}},
        {MESSAGE_FILTER_LEAGUE_TRANSACTIONS, all, all, {3, 2}},
        {2009, all, all, all},
        {2022, all, all, all},
    };
    PTRARRAY list;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.code);
        get_manager_messages(league, &list, c.code, false, 1);
        EXPECT_EQ(ids(list), c.mailbox);
        get_player_messages(league, c.code, &list, 5);
        EXPECT_EQ(ids(list), c.player_and_team);
        get_team_messages(league, c.code, &list, 6);
        EXPECT_EQ(ids(list), c.player_and_team);
        get_league_messages(league, c.code, &list, 1);
        EXPECT_EQ(ids(list), c.league);
    }
    get_manager_messages(league, &list, MESSAGE_FILTER_TRANSACTIONS, true, 1);   // unread and type 1
    EXPECT_EQ(ids(list), std::vector<int32_t>{2});
}

TEST_F(MailboxTest, TheMailboxHoldsOnlyHisLiveEntriesOfLiveMessages)
{
    add_message(2031, 5, 1, 0, 0);             // 1
    add_message(2031, 5, 2, 0, 0)->deleted = 1;   // 2: gone
    add_message(2031, 5, 3, 0, 0);             // 3
    add_entry(1, 1);
    add_entry(2, 1);
    add_entry(3, 1)->deleted = 1;   // he deleted it
    add_entry(3, 2);
    add_entry(40, 1);               // names no message
    add_entry(1, 2, 1);

    PTRARRAY list;
    get_manager_messages(league, &list, MESSAGE_FILTER_ALL, false, 0);   // 0: the active manager
    EXPECT_EQ(ids(list), std::vector<int32_t>{1});
    get_manager_messages(league, &list, MESSAGE_FILTER_ALL, false, 2);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{3, 1}));
    get_manager_messages(league, &list, MESSAGE_FILTER_ALL, true, 2);
    EXPECT_EQ(ids(list), std::vector<int32_t>{3});
    get_league_messages(league, MESSAGE_FILTER_ALL, &list, 1);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{3, 1}));
    get_team_messages(league, MESSAGE_FILTER_ALL, &list, 0);   // 0 is an empty slot, never an id
    EXPECT_TRUE(ids(list).empty());

    // Deleted through the database, message 2 takes its entries with it, so
    // the mail posted into its slot next shows in no mailbox it was not
    // sent to. Personal mail to nobody is listed by what it is about.
    league.delete_message(league.get_message_by_id(2));
    auto stray = std::make_unique<MAIL_MESSAGE>();
    stray->addressee_id = 99;
    stray->add_player_id(5);
    stray->add_team_id(7);
    stray->add_league_id(2);
    stray->date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
    const int32_t stray_id = league.post_message(std::move(stray), false)->id;
    EXPECT_EQ(stray_id, 2);
    get_player_messages(league, MESSAGE_FILTER_ALL, &list, 5);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{stray_id, 3, 1}));
    get_team_messages(league, MESSAGE_FILTER_ALL, &list, 7);
    EXPECT_EQ(ids(list), std::vector<int32_t>{stray_id});
    get_league_messages(league, MESSAGE_FILTER_ALL, &list, 2);
    EXPECT_EQ(ids(list), std::vector<int32_t>{stray_id});
    get_manager_messages(league, &list, MESSAGE_FILTER_ALL, false, 1);
    EXPECT_EQ(ids(list), std::vector<int32_t>{1});

    // Without an active manager the mailbox list is left as it was.
    league.active_human_manager = nullptr;
    get_manager_messages(league, &list, MESSAGE_FILTER_ALL, false, 2);
    EXPECT_EQ(ids(list), std::vector<int32_t>{1});
}
