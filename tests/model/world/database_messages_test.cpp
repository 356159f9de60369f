// database_messages_test.cpp - posting: the text rules, who of three human
// managers receives what, the arrival notice, slot reuse after the purge,
// and the lookups by id.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/links/trade.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/mail_message.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "support/test_home.h"

namespace {

// League 1 holds teams 1 (A) and 3 (B); team 2 is A's affiliate in league 2;
// team 4 (C) plays in league 3. Player n plays for team n, player 5 is a
// free agent. Managers 1, 2 and 3 run A, B and C.
class PostingTest : public TestHomeFixture {
public:   // the cases' setups reach the managers through the fixture
    // Teams, players and managers are given no id here. The tests rely on each table numbering its
    // records from 1 in the order they are added, so reordering these loops would change which
    // manager and team every expectation means.
    PostingTest()
    {
        league.world = std::make_unique<WORLD>(&league);
        // The purge expectations are laid around this day. With 2031 as the current year, setting
        // 1 still keeps mail of 2030 but not of 2029, and setting 2 reaches back to 2022.
        league.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        const int32_t team_leagues[] = {1, 2, 1, 3};
        const int32_t team_parents[] = {0, 1, 0, 0};
        for (int i = 0; i < 4; ++i) {
            auto team = std::make_unique<TEAM>();
            team->league_id = team_leagues[i];
            team->parent_team_id = team_parents[i];
            league.add_team(std::move(team));
        }
        for (int32_t i = 1; i <= 5; ++i) {
            auto player = std::make_unique<PLAYER>();
            // Besides making player 5 a free agent, this guard keeps the lookups below inside the
            // four-element arrays: for i = 5 the index i - 1 would be 4, one past the end.
            if (i <= 4) {
                player->team_id = i;
                player->league_id = team_leagues[i - 1];
                // An affiliate's player belongs to the parent's organization: player 2 gets
                // organization 1 because team 2's parent is 1, while players 1, 3 and 4 get their
                // own team's number. The level 4 case depends on it, as player 2 plays outside
                // manager 1's league.
                player->organization_id = team_parents[i - 1] > 0 ? team_parents[i - 1] : i;
            }
            league.add_player(std::move(player));
        }
        // Manager ids and team ids part ways after the first: manager 2 runs team 3 and manager 3
        // runs team 4. Expected receivers are manager ids, whereas trades and news name teams.
        const int32_t manager_teams[] = {1, 3, 4};
        for (int32_t team_id : manager_teams) {
            auto manager = std::make_unique<HUMAN_MANAGER>();
            manager->team_id = team_id;
            manager->league_id = team_leagues[team_id - 1];
            manager->organization_id = team_id;
            manager->news_scope = 3;
            manager->news_shortlisted = 1;
            league.add_human_manager(std::move(manager));
        }
        // The interrupt lives outside the league object, so it survives from one test to the next.
        // It is lowered here and again in the destructor, so that neither an earlier test nor this
        // one leaves a notice raised.
        request_sim_interrupt(false, VOND_STRING(), 0, 0);
    }
    ~PostingTest() override { request_sim_interrupt(false, VOND_STRING(), 0, 0); }

    // The lookup result is dereferenced unchecked, so only ids 1 to 3 may be passed.
    HUMAN_MANAGER &manager(int32_t id) { return *league.get_human_manager(id); }

    // News of type 0 about nothing yet.
    static std::unique_ptr<MAIL_MESSAGE> news()
    {
        auto message = std::make_unique<MAIL_MESSAGE>();
        // This value is what sets news apart from the mail made by personal(), which leaves the
        // field at its default. The last notice case turns personal mail into news by setting it
        // too.
        message->delivery = 3;
        message->set_subject("News");
        return message;
    }
    static std::unique_ptr<MAIL_MESSAGE> personal(int32_t addressee)
    {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->addressee_id = addressee;
        message->set_subject("Mail");
        return message;
    }

    // The managers given an entry for the message, in table order.
    std::vector<int32_t> receivers(const MAIL_MESSAGE &message) const
    {
        std::vector<int32_t> ids;
        // Walks the whole table instead of asking for each manager in turn, so a manager entered
        // twice for one message would show up twice and fail the comparison. The fixture's
        // managers come out in ascending id as long as no freed slot is reused.
        for (int32_t i = 0; i < league.message_recipients.count(); ++i) {
            const MESSAGE_RECIPIENT *entry = league.message_recipients.get(i);
            if (entry->message_id == message.id && !entry->deleted)
                ids.push_back(entry->human_manager_id);
        }
        return ids;
    }

    // Built after the base fixture and before the constructor body, so the scratch home exists
    // first. It is public because the cases' lambdas change it through a PostingTest reference.
    DATABASE league{"Mail.lg"};
};

}   // namespace

TEST_F(PostingTest, TextsAreMadeRegular)
{
    struct CASE {
        const char *subject;
        const char *body;
        const char *subject_posted;
        const char *body_posted;
    };
    // Subject and body differ in one row only: three line breaks in a row shrink to two in a
    // subject but stay three in a body. The second row holds a real backslash followed by the
    // letter n, and that pair becomes a space, not a line break.
    const CASE cases[] = {
        {"One(nl)Two", "One(nl)Two", "One\nTwo", "One\nTwo"},
        {"Written\\nbreak", "Written\\nbreak", "Written break", "Written break"},
        {"A\n\n\nB", "A\n\n\nB", "A\n\nB", "A\n\n\nB"},
        {"Line\n  indented", "Line\n  indented", "Line\n indented", "Line\n indented"},
        {"(nl)(nl) x", "", "\nx", ""},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.subject);
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->set_subject(c.subject);
        // The last row never calls set_body, yet the check below still reads the body, so a posted
        // message must have a body object holding an empty text.
        if (*c.body)
            message->set_body(c.body);
        // Cleared after the setters ran, so that the flag found set below can only come from the
        // posting.
        message->text_changed = 0;
        // The league takes ownership of the message. The returned plain pointer is the stored
        // object itself, which the lookup by id below confirms.
        MAIL_MESSAGE *posted = league.post_message(std::move(message), false);
        ASSERT_NE(posted, nullptr);
        EXPECT_STREQ(posted->subject->c_str(), c.subject_posted);
        EXPECT_STREQ(posted->body->c_str(), c.body_posted);
        EXPECT_TRUE(posted->text_changed);
        EXPECT_EQ(posted->database, &league);
        EXPECT_EQ(league.get_message_by_id(posted->id), posted);
    }
    EXPECT_EQ(league.messages.count(), 5);
}

TEST_F(PostingTest, EachManagerReceivesWhatHisSettingsAsk)
{
    using SETUP = std::function<void(PostingTest &)>;
    struct CASE {
        // Names the case in the failure trace. For each row the managers' setup runs first, then
        // the message is built and changed, and only then is it posted.
        const char *what;
        SETUP managers;
        std::function<void(MAIL_MESSAGE &)> message;
        bool personal;
        std::vector<int32_t> expected;
    };
    auto about_player = [](int32_t player_id, int32_t news_type) {
        // Captures by value, because the returned function runs long after about_player has
        // returned and its parameters are gone.
        return [=](MAIL_MESSAGE &m) {
            m.add_player_id(player_id);
            m.news_type = news_type;
        };
    };
    const CASE cases[] = {
        {"personal mail ignores levels and switches",
         [](PostingTest &t) {
             // Everything that could silence news is switched off for the addressee, and he must
             // still get the mail. The message also names player 1 of manager 1's team, who must
             // not get a copy for that.
             t.manager(2).news_scope = 0;
             for (uint8_t &on : t.manager(2).news_subscriptions)
                 on = 0;
             t.manager(2).on_vacation = 1;
         },
         [](MAIL_MESSAGE &m) { m.add_player_id(1); }, true, {2}},
        {"personal mail to nobody reaches nobody", [](PostingTest &t) { t.manager(1).news_scope = 5; },
         [](MAIL_MESSAGE &m) { m.addressee_id = 9; }, true, {}},
        {"a level-3 manager with injury news off misses it; levels 1 and 2 get it",
         [](PostingTest &t) {
             // Both managers have switch 8 off and player 1 is in the league of both. Manager 1
             // still hears of his own team's player at level 1, whereas manager 2 at level 3 is
             // held back by the switch.
             t.manager(1).news_scope = 1;
             t.manager(1).news_subscriptions[8] = 0;
             t.manager(2).news_subscriptions[8] = 0;
         },
         about_player(1, 8), false, {1}},
        {"level 2 through the organization's affiliate",
         [](PostingTest &t) {
             // Team 2 is not manager 1's team but has it as parent, which level 2 covers whatever
             // the switch says. Manager 2 hears nothing, since team 2 plays in league 2.
             t.manager(1).news_scope = 2;
             t.manager(1).news_subscriptions[8] = 0;
         },
         [](MAIL_MESSAGE &m) {
             m.add_team_id(2);
             m.news_type = 8;
         },
         false, {1}},
        {"level 1 is his team only", [](PostingTest &t) { t.manager(1).news_scope = 1; },
         [](MAIL_MESSAGE &m) { m.add_team_id(2); }, false, {}},
        {"level 4 adds the organization to the league",
         [](PostingTest &t) { t.manager(1).news_scope = 4; }, about_player(2, 0), false, {1}},
        {"level 3 by a player of his league", [](PostingTest &) {}, about_player(3, 0), false, {1, 2}},
        {"level 3 by a team of his league", [](PostingTest &) {}, [](MAIL_MESSAGE &m) { m.add_team_id(4); }, false,
         {3}},
        {"level 5 hears the world", [](PostingTest &t) { t.manager(3).news_scope = 5; }, about_player(1, 0), false,
         {1, 2, 3}},
        {"level 0 and vacation hear only of their shortlist",
         [](PostingTest &t) {
             t.manager(1).news_scope = 0;
             t.manager(1).add_to_shortlist(3);
             // Manager 2 has both named players on his shortlist, yet one entry is expected for
             // him: a message matched twice is still delivered once. Manager 1 is reached through
             // player 3 alone.
             t.manager(2).on_vacation = 1;
             t.manager(2).add_to_shortlist(3);
             t.manager(2).add_to_shortlist(1);
         },
         [](MAIL_MESSAGE &m) {
             m.add_player_id(1);
             m.add_player_id(3);
         },
         false, {1, 2}},
        {"the shortlist switch off", [](PostingTest &t) {
             // Manager 3 is in league 3, so the shortlist is his only way to hear of player 1.
             // With the switch off he drops out, and managers 1 and 2 remain through their league.
             t.manager(3).add_to_shortlist(1);
             t.manager(3).news_shortlisted = 0;
         },
         about_player(1, 0), false, {1, 2}},
        {"no team: his last league from level 3",
         [](PostingTest &t) {
             // Of the two managers without a team who last worked in league 1, only manager 3
             // stands at level 3. Manager 1 has team -1 and no last league, and his league_id,
             // still 1, does not bring him the news.
             t.manager(3).team_id = 0;
             t.manager(3).last_league_id = 1;
             t.manager(2).team_id = 0;
             t.manager(2).last_league_id = 1;
             t.manager(2).news_scope = 2;
             t.manager(1).team_id = -1;
         },
         [](MAIL_MESSAGE &m) { m.add_league_id(1); }, false, {3}},
        {"news to every manager of the league goes by his league alone",
         [](PostingTest &t) {
             // Level 0 does not stop manager 1 here, because the addressee of -1 sends the news by
             // league. The switches still count: manager 2 is in the same league but has type 0
             // off and misses it.
             t.manager(1).news_scope = 0;
             t.manager(2).news_subscriptions[0] = 0;
         },
         [](MAIL_MESSAGE &m) {
             m.addressee_id = -1;
             m.add_league_id(1);
         },
         false, {1}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the fixture's managers.
        for (int32_t id = 1; id <= 3; ++id) {
            HUMAN_MANAGER &m = manager(id);
            // These are the manager fields that the cases change. A new case that changes another
            // one must have it restored here, or the change leaks into the rows after it.
            m.news_scope = 3;
            m.on_vacation = 0;
            m.news_shortlisted = 1;
            m.player_shortlist.clear();
            for (uint8_t &on : m.news_subscriptions)
                on = 1;
            // Repeats the constructor's assignment of managers 1, 2 and 3 to teams 1, 3 and 4,
            // which the cases without a team overwrite.
            m.team_id = id == 1 ? 1 : id == 2 ? 3 : 4;
            m.organization_id = m.team_id;
            m.league_id = id == 3 ? 3 : 1;
            m.last_league_id = 0;
        }
        c.managers(*this);
        std::unique_ptr<MAIL_MESSAGE> message = c.personal ? personal(2) : news();
        c.message(*message);
        // Entries pile up over the cases as nothing is deleted in this test, so the ones made by
        // this posting start at the old count. The difference also catches entries that
        // receivers() would skip.
        const int32_t entries_before = league.message_recipients.count();
        MAIL_MESSAGE *posted = league.post_message(std::move(message), true);
        EXPECT_EQ(receivers(*posted), c.expected);
        EXPECT_EQ(league.message_recipients.count() - entries_before, static_cast<int32_t>(c.expected.size()));
        for (int32_t i = entries_before; i < league.message_recipients.count(); ++i) {
            const MESSAGE_RECIPIENT *entry = league.message_recipients.get(i);
            // An entry's id is its slot plus one, the same rule the messages follow.
            EXPECT_EQ(entry->id, i + 1);
            EXPECT_TRUE(entry->response_needed);
            EXPECT_FALSE(entry->read);
        }
    }
}

TEST_F(PostingTest, PersonalMailToTheActiveManagerRaisesItsNotice)
{
    auto trade = std::make_unique<TRADE>();
    trade->team_a_id = 3;
    trade->team_b_id = 1;   // proposed to manager 1's team
    league.add_trade(std::move(trade));
    auto own_trade = std::make_unique<TRADE>();
    own_trade->team_a_id = 1;
    own_trade->team_b_id = 3;
    league.add_trade(std::move(own_trade));
    // The fixture never names an active manager, so the first one added has to hold that role.
    // Were it another, the rows that expect a notice would fail for the wrong reason.
    ASSERT_EQ(league.active_human_manager, &manager(1));

    struct CASE {
        const char *what;
        std::function<void(PostingTest &, MAIL_MESSAGE &)> setup;
        const char *notice;   // null: none
    };
    const char *proposal = "You have received a trade proposal!";
    const char *mail = "You have received a personal message!";
    const CASE cases[] = {
        {"personal mail", [](PostingTest &, MAIL_MESSAGE &) {}, mail},
        {"a proposal to his team", [](PostingTest &, MAIL_MESSAGE &m) { m.response_kind = 1; }, proposal},
        {"a proposal with its setting off, the personal one on",
         [](PostingTest &t, MAIL_MESSAGE &m) {
             // The personal setting stays on here and still no notice comes: a proposal is judged
             // by its own setting only and does not fall back to the personal text.
             m.response_kind = 1;
             t.manager(1).stop_on_trade_proposal = 0;
         },
         nullptr},
        {"his own proposal's answer is personal mail", [](PostingTest &, MAIL_MESSAGE &m) { m.response_kind = 2; },
         mail},
        {"personal mail with its setting off",
         [](PostingTest &t, MAIL_MESSAGE &) { t.manager(1).stop_on_personal_message = 0; }, nullptr},
        {"a new game", [](PostingTest &t, MAIL_MESSAGE &) { t.league.is_new_game_database = 1; }, nullptr},
        {"a quiet message", [](PostingTest &, MAIL_MESSAGE &m) { m.alert = 0; }, nullptr},
        {"on vacation", [](PostingTest &t, MAIL_MESSAGE &) { t.manager(1).on_vacation = 1; }, nullptr},
        {"mail to another manager", [](PostingTest &, MAIL_MESSAGE &m) { m.addressee_id = 2; }, nullptr},
        {"news", [](PostingTest &, MAIL_MESSAGE &m) {
             // Manager 1 does receive news sent this way, as the receivers test shows, but news
             // raises no interrupt.
             m.delivery = 3;
             m.addressee_id = -1;
             m.add_league_id(1);
         },
         nullptr},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // A notice raised by the row before would otherwise still stand and make a row that
        // expects none fail. The settings below are restored for the same reason, before the row's
        // setup changes one of them.
        request_sim_interrupt(false, VOND_STRING(), 0, 0);
        league.is_new_game_database = 0;
        manager(1).stop_on_trade_proposal = 1;
        manager(1).stop_on_personal_message = 1;
        manager(1).on_vacation = 0;
        std::unique_ptr<MAIL_MESSAGE> message = personal(1);
        c.setup(*this, *message);
        league.post_message(std::move(message), false);
        EXPECT_EQ(is_sim_interrupt_raised(), c.notice != nullptr);
        if (c.notice) {
            EXPECT_STREQ(get_sim_interrupt().message.c_str(), c.notice);
            EXPECT_EQ(get_sim_interrupt().page, 6);
        }
    }
}

TEST_F(PostingTest, ThePurgeFreesSlotsThatTheNextPostingsTake)
{
    struct CASE {
        uint8_t keep_news_logs;
        // Listed in slot order, which is also the order of posting, since the tables are emptied
        // before each case.
        std::vector<int32_t> years_left;
    };
    const CASE cases[] = {
        {0, {2030, 2031}},   // "None" keeps as much as "from 2 years ago"
        {1, {2030, 2031}},
        {2, {2022, 2029, 2030, 2031}},
        {3, {2021, 2022, 2029, 2030, 2031}},
    };
    const int32_t years[] = {2021, 2022, 2029, 2030, 2031};
    for (const CASE &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.keep_news_logs));
        league.clear_messages();
        for (int32_t year : years) {
            std::unique_ptr<MAIL_MESSAGE> message = personal(1);
            // The last evening of each year tests the edge of the cut: December 31, 2029 is only a
            // year and a day before the current date, yet setting 1 drops it. Posting must leave a
            // date set beforehand alone.
            message->date.set_date_time(CALENDAR_MONTH(12), CALENDAR_YEAR(year), CALENDAR_DAY(31), 23, 0, 0);
            league.post_message(std::move(message), false);
        }
        league.world->keep_news_logs = c.keep_news_logs;
        league.purge_old_messages();
        std::vector<int32_t> left;
        for (int32_t i = 0; i < league.messages.count(); ++i) {
            const MAIL_MESSAGE *message = league.messages.get(i);
            // The same index serves both tables because each personal mail makes exactly one entry
            // and both tables start out empty. The purge has to delete the entry along with its
            // message.
            const MESSAGE_RECIPIENT *entry = league.message_recipients.get(i);
            EXPECT_EQ(entry->deleted, message->deleted);
            if (!message->deleted)
                left.push_back(message->date.year);
        }
        EXPECT_EQ(left, c.years_left);
    }

    // Setting 1 frees slots 0 to 2: the next three postings take them with
    // their ids, the old entries stay deleted and the new ones reuse their
    // slots.
    league.clear_messages();
    for (int32_t year : years) {
        std::unique_ptr<MAIL_MESSAGE> message = personal(1);
        message->date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(year), CALENDAR_DAY(1));
        league.post_message(std::move(message), false);
    }
    league.world->keep_news_logs = 1;
    league.purge_old_messages();
    // Addressed to manager 2 on purpose: the deleted entry for message id 1 named manager 1, so
    // the two lookups below can tell the old entry from the new one.
    MAIL_MESSAGE *reused = league.post_message(personal(2), true);
    EXPECT_EQ(reused->id, 1);
    EXPECT_EQ(league.messages.get(0), reused);
    EXPECT_EQ(league.find_message_recipient(1, 1), nullptr);
    const MESSAGE_RECIPIENT *entry = league.find_message_recipient(1, 2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->id, 1);
    EXPECT_TRUE(entry->response_needed);
    EXPECT_EQ(league.post_message(personal(2), false)->id, 2);
    EXPECT_EQ(league.post_message(personal(2), false)->id, 3);
    // Ids 4 and 5 still belong to the live messages of 2030 and 2031, so with slots 0 to 2 taken
    // again the table has to grow. The entries end at six likewise: five slots, three of them
    // reused, and one appended.
    EXPECT_EQ(league.post_message(personal(2), false)->id, 6);
    EXPECT_EQ(league.message_recipients.count(), 6);

    // A message deleted by hand through the database frees its slot too.
    league.delete_message(league.get_message_by_id(4));
    EXPECT_EQ(league.post_message(personal(2), false)->id, 4);
}

TEST_F(PostingTest, LookupsByIdStayInsideTheTables)
{
    league.post_message(personal(1), false);
    league.post_message(news(), false);
    EXPECT_EQ(league.get_message_by_id(0), nullptr);
    EXPECT_EQ(league.get_message_by_id(3), nullptr);
    EXPECT_EQ(league.get_message_by_id(-4), nullptr);
    // Sets the flag directly instead of calling delete_message, so the message's entry stays live
    // for the recipient lookups that follow.
    league.get_message_by_id(1)->deleted = 1;
    EXPECT_NE(league.get_message_by_id(1), nullptr);   // deleted or not

    // The first live entry with both ids.
    ASSERT_NE(league.find_message_recipient(1, 1), nullptr);
    // The message exists and so does manager 2, but the mail went to manager 1. Both ids have to
    // match the same entry.
    EXPECT_EQ(league.find_message_recipient(1, 2), nullptr);
    league.delete_message_recipient(league.find_message_recipient(1, 1));
    EXPECT_EQ(league.find_message_recipient(1, 1), nullptr);
    EXPECT_EQ(league.post_message(nullptr, false), nullptr);
}
