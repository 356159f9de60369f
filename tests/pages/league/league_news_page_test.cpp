// league_news_page_test.cpp - the league news page: its link, tabs and help,
// the listing's filters and selection, and the article editor's drafts,
// sends, edits, deletes and links, with the online league's rights.
#include "pages/league/league_news_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/mail_message.h"
#include "pages/league/league_home_page.h"
#include "pages/page_factory.h"
#include "panels/message_list/message_list_panel.h"
#include "panels/widgets/message_panel.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "support/roster_player.h"
#include "support/world_editor_fixture.h"
#include "tables/table/table.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/text_box_base.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Each test drives real page objects against the fixture's database and reads the outcome from
// page fields, stored messages and recorded box texts. A page is built and installed by show(),
// then fed actions through act(), which passes them to handle_page() and lets frames run so that a
// requested rebuild has happened before the checks. The fixed world date and the current league 3
// give the news from add_news() a known age and order. Several tests call handle_page() directly
// instead, to look at a return code before any frame runs or to send an action the page offers no
// button for.
class LeagueNewsPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below write into the world it provides.
        WorldEditorTest::SetUp();
        world().current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        app_state.current_league_id = 3;
        // This global outlives a test, so it starts from zero and a value left behind cannot
        // satisfy a later check.
        league_report_id = 0;
        install_league_pages();
    }
    void TearDown() override
    {
        // The constructor table is global, so both entries are cleared for the tests that follow.
        register_page_constructor(LEAGUE_NEWS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // A league news message of the day so many days back.
    int32_t add_news(const char *subject, int days_ago, uint8_t priority = 0, int32_t news_type = 0,
                     int32_t league = 3)
    {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->date = world().current_date;
        // The age is counted back from the world date set in SetUp(): 0 is today's news, 5 is news
        // five days old.
        message->date.subtract_days(days_ago);
        message->delivery = 3;
        message->news_type = news_type;
        message->priority = priority;
        // With the default of 3 the message belongs to the current league; another id makes news
        // the listing has to leave out.
        message->add_league_id(league);
        message->set_subject(subject);
        message->set_body("A line of news.");
        // The database takes the message over, and its id is read from the returned pointer
        // because the local one is empty after the move.
        return database->add_message(std::move(message))->id;
    }
    LEAGUE_NEWS_PAGE *show(int32_t tab, int32_t message_id = 0)
    {
        // The page is handed to the manager by the install calls, so no test deletes a page it got
        // from here.
        auto *page = new LEAGUE_NEWS_PAGE(manager, tab, message_id);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    // Gives null when the content area holds a page of another type, which is how tests notice
    // that a switch did not happen.
    LEAGUE_NEWS_PAGE *shown() { return dynamic_cast<LEAGUE_NEWS_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // Acts as the page's widgets do and lets the next frames run.
    int act(LEAGUE_NEWS_PAGE *page, int32_t action, intptr_t extra = 0)
    {
        // The extra value carries the action's argument, such as the message id for
        // LN_SELECT_MESSAGE.
        const int code = page->handle_page(nullptr, action, extra);
        if (code == PMC_REBUILD_PAGE)
            page->mark_area_changed();
        // The frames run whatever the code was, so a refresh the page arranged itself is also
        // finished on return.
        frames();
        return code;
    }
    static std::string subject_of(MAIL_MESSAGE *message)
    {
        // The text is copied into the returned string before this local buffer goes out of scope.
        VOND_STRING text;
        message->get_subject(&text);
        return text.c_str();
    }
    static std::string body_of(MAIL_MESSAGE *message)
    {
        VOND_STRING text;
        message->get_body(&text);
        return text.c_str();
    }
    static std::string title_of(LEAGUE_NEWS_PAGE *page)
    {
        // A missing title gives an empty string, so a comparison fails with a message instead of
        // crashing; the panel and its table must exist.
        const WM_SCRIPT *title = page->message_list_panel->table->upper_title;
        return title && title->get_text() ? title->get_text() : "";
    }
    void click(WM_SCREEN_OBJECT *control)
    {
        // ASSERT_NE leaves just this helper, so after a null control the calling test is marked
        // failed but runs on.
        ASSERT_NE(control, nullptr);
        // Six pixels in from the upper left corner lands inside the control rather than on its
        // edge.
        click_at(control->x + 6, control->y + 6);
    }
    void type(const char *text)
    {
        // The injected text waits in the queue until pump_messages() delivers it, and it goes to
        // the control with the focus, so callers click that control first.
        headless->inject_text(text);
        pump_messages();
        frames(2);
    }
    // Plays the league online; the user commissioner or not.
    HUMAN_MANAGER *play_online(bool commissioner)
    {
        world().online_league = 1;
        HUMAN_MANAGER *user = add_manager(commissioner);
        // Sending to all owners goes by this league id, so the user has to belong to the current
        // league to be among them.
        user->league_id = 3;
        return user;
    }
};

// Three links are read back: a complete one, five that end too early, and one whose league does
// not exist.
TEST_F(LeagueNewsPageTest, ThePageLinkRoundTripsAndMakesItsLeagueCurrent)
{
    // This page is never installed; it lives on the stack and serves as the source of the link's
    // values.
    LEAGUE_NEWS_PAGE written(manager, NEWS_TAB_WRITE, 7);
    written.league_id = 5;
    written.filter_code = 2014;
    written.newspaper_page = 3;
    written.first_article_index = 12;
    written.entries_consumed = 4;
    // The first and last of the hundred back steps are set, so an array written short or shifted
    // shows up.
    written.newspaper_back_steps[0] = 2;
    written.newspaper_back_steps[99] = 9;
    league_report_id = 507;
    PAGE_LINK link;
    link.page_id = LEAGUE_NEWS_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    // Eight single values and one hundred back steps make 108 fields of four bytes, 432 bytes in
    // all.
    EXPECT_EQ(link.size(), 4 * 108);
    // Cleared between writing and reading, so the 507 expected below can come from the link alone.
    league_report_id = 0;
    auto *read = dynamic_cast<LEAGUE_NEWS_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->league_id, 5);
    EXPECT_EQ(read->tab, NEWS_TAB_WRITE);
    EXPECT_EQ(read->selected_message_id, 7);
    EXPECT_EQ(league_report_id, 507);
    EXPECT_EQ(read->filter_code, 2014);
    EXPECT_EQ(read->newspaper_page, 3);
    EXPECT_EQ(read->first_article_index, 12);
    EXPECT_EQ(read->entries_consumed, 4);
    EXPECT_EQ(read->newspaper_back_steps[0], 2);
    EXPECT_EQ(read->newspaper_back_steps[99], 9);
    // Reading a link has an effect beyond the page: the current league moves from 3 to the link's
    // 5.
    EXPECT_EQ(app_state.current_league_id, 5);
    EXPECT_TRUE(world_editor_record().boxes.empty());
    // The page was created but never installed, so the test still owns it.
    delete read;

    // Cut before each checked field: its box, the defaults from there on,
    // the current league kept.
    const std::string bytes(reinterpret_cast<const char *>(link.bytes()), static_cast<size_t>(link.size()));
    // Each row gives the bytes kept and the fields expected after them. With 8 bytes the league 5
    // and the tab are read, the message id is missing, and so message and filter keep their
    // defaults 0 and 2010.
    const struct {
        size_t length;
        int32_t league, tab, message, filter;
        const char *box;
    } cuts[] = {
        {0, -1, NEWS_TAB_READ, 0, 2010, "unable to read user id from page link"},
        {4, 5, NEWS_TAB_READ, 0, 2010, "unable to read tab item id from page link"},
        {8, 5, NEWS_TAB_WRITE, 0, 2010, "unable to read selected message id from page link"},
        {12, 5, NEWS_TAB_WRITE, 7, 2010, "unable to read league report id from page link"},
        {16, 5, NEWS_TAB_WRITE, 7, 2010, "unable to read filter code from page link"},
    };
    for (const auto &c : cuts) {
        SCOPED_TRACE(c.length);
        world_editor_record().boxes.clear();
        // Set again for each cut, so a change made by an earlier one cannot leak into this check.
        app_state.current_league_id = 3;
        PAGE_LINK cut;
        cut.page_id = LEAGUE_NEWS_PAGE_ID;
        // Copying the first bytes of the complete link gives one that is valid up to the cut and
        // simply ends there.
        for (size_t i = 0; i < c.length; ++i)
            cut.put_uint8(static_cast<uint8_t>(bytes[i]));
        auto *page = dynamic_cast<LEAGUE_NEWS_PAGE *>(create_page_from_link(manager, cut));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->league_id, c.league);
        EXPECT_EQ(page->tab, c.tab);
        EXPECT_EQ(page->selected_message_id, c.message);
        EXPECT_EQ(page->filter_code, c.filter);
        EXPECT_EQ(page->newspaper_page, 0);
        // This holds even where league 5 was read, as from 4 bytes on: a link that breaks off at a
        // checked field does not switch the current league.
        EXPECT_EQ(app_state.current_league_id, 3);
        // Exactly one box means reading stops at the first missing field instead of reporting each
        // later one as well.
        ASSERT_EQ(world_editor_record().boxes.size(), 1u);
        EXPECT_EQ(world_editor_record().boxes[0], std::string("LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - ") + c.box);
        delete page;
    }

    // A league deleted since: a box, the current league kept, and the page
    // builds on it.
    world_editor_record().boxes.clear();
    // No league has the id 77, while the rest of the link is complete, so it is the lookup that
    // fails and not the reading.
    written.league_id = 77;
    PAGE_LINK stale;
    stale.page_id = LEAGUE_NEWS_PAGE_ID;
    written.write_to_page_link(&stale);
    auto *page = dynamic_cast<LEAGUE_NEWS_PAGE *>(create_page_from_link(manager, stale));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(app_state.current_league_id, 3);
    ASSERT_EQ(world_editor_record().boxes.size(), 1u);
    EXPECT_EQ(world_editor_record().boxes[0], "LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - league of page link not found");
    page->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    // The stale 77 has given way to the current league in the page itself too.
    EXPECT_EQ(shown()->league_id, 3);
    EXPECT_EQ(shown()->main_title, "AL News");
    EXPECT_EQ(shown()->link_title, "Alpha League News");
}

TEST_F(LeagueNewsPageTest, ATabClickMakesAFreshPageAndF1NamesTheTab)
{
    const int32_t first = add_news("First", 0);
    add_news("Second", 1);
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_WRITE, first);
    ASSERT_NE(page, nullptr);
    // A filter other than the default makes the later check for 2010 prove that nothing was
    // carried over from the old page.
    page->filter_code = 2013;
    act(page, LN_ADD_ARTICLE);
    ASSERT_NE(page->draft, nullptr);
    // A tab click reaches the page as its frame with action 0 and the tab in the extra value. The
    // answer asks for an installation, which act() does not perform, so the test does it.
    EXPECT_EQ(page->handle_page(page->frame, 0, NEWS_TAB_READ), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    LEAGUE_NEWS_PAGE *fresh = shown();
    ASSERT_NE(fresh, nullptr);
    // Just the addresses are compared; from here on the test works with the new page and leaves
    // the old pointer alone.
    ASSERT_NE(fresh, page);
    EXPECT_EQ(fresh->tab, NEWS_TAB_READ);
    EXPECT_EQ(fresh->filter_code, 2010);
    EXPECT_EQ(fresh->draft, nullptr);
    EXPECT_EQ(fresh->selected_message_id, first);   // the newest, chosen by the build
    // The draft was never posted.
    EXPECT_EQ(database->messages.count(), 2);

    // With a dialog open, F1 must not bring up the page's help, so no topic may be recorded until
    // the dialog is gone.
    auto *dialog = new DIALOG_BASE(100, 100, 200, 120, "Dialog");
    add_dialog_to_screen(dialog, nullptr, false);
    dialog->show(true);
    last_key = VK_F1;
    fresh->monitor();
    EXPECT_TRUE(world_editor_record().help_topics.empty());
    remove_dialog_from_screen(nullptr, dialog, true);
    // The key is set again so that this half does not depend on whether the first monitor() call
    // consumed it.
    last_key = VK_F1;
    fresh->monitor();
    EXPECT_EQ(world_editor_record().help_topics, std::vector<int32_t>{LEAGUE_NEWS_PAGE_ID});
    EXPECT_EQ(world_editor_record().help_sub_topics, std::vector<int32_t>{NEWS_TAB_READ});
    // The key is used up, otherwise the next monitor() call would ask for the same help again.
    EXPECT_EQ(last_key, -1);
}

TEST_F(LeagueNewsPageTest, ReadMoreOnTheHomePageOpensTheListingOnThatMessage)
{
    add_news("Newest", 0);
    // Being older, this message is not the one the listing would choose by itself, so finding it
    // selected proves the id was passed on.
    const int32_t older = add_news("Older", 3);
    auto *home = new LEAGUE_HOME_PAGE(manager);
    home->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    // The home page gets the message id as the extra value and puts the news page in its own
    // place.
    EXPECT_EQ(home->handle_page(nullptr, LH_READ_MORE, older), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    LEAGUE_NEWS_PAGE *page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab, NEWS_TAB_READ);
    EXPECT_EQ(page->selected_message_id, older);
    ASSERT_NE(page->read_view, nullptr);
}

TEST_F(LeagueNewsPageTest, TheListingFiltersOrdersAndSelects)
{
    // No messages: an empty table, selection -1, nothing on the right.
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_READ);
    // An empty league is tested first, while the database holds no news at all.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->read_view, nullptr);
    ASSERT_NE(page->message_list_panel, nullptr);
    EXPECT_EQ(title_of(page), "Filter: All Messages");

    const int32_t old_trade = add_news("Old trade", 5, 0, 1);
    const int32_t today_low = add_news("Today low", 0, 1);
    const int32_t today_high = add_news("Today high", 0, 4, 3);
    const int32_t today_low_later = add_news("Today low, later id", 0, 1, 8);
    // Its priority of 9 would put it above the day's other messages if the listing did not check
    // the league.
    add_news("Other league", 0, 9, 0, 5);
    // The order is day, then priority, then id, each from high to low. Of today's three, priority
    // 4 comes first, the two with priority 1 follow with the later id ahead, and the five days old
    // trade is last. Filters 2012 and 2015 pick out news types 1 and 3.
    const struct {
        int32_t filter;
        std::vector<int32_t> listed;
        const char *title;
    } cases[] = {
        {2010, {today_high, today_low_later, today_low, old_trade}, "Filter: All Messages"},
        {2011, {today_high, today_low_later, today_low, old_trade}, "Filter: Unread Messages"},
        {2012, {old_trade}, "Filter: Transactions"},
        {2015, {today_high}, "Filter: RUV News"},
        {2019, {}, "Filter: Minor Awards"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter);
        // The handler answers PMC_NOTHING, so act() marks nothing for a rebuild; the new listing
        // below is the handler's own doing.
        EXPECT_EQ(act(page, c.filter), PMC_NOTHING);
        EXPECT_EQ(page->filter_code, c.filter);
        EXPECT_EQ(page->listed_ids, c.listed);
        // A change of filter drops the earlier selection and takes the top row, or -1 when no
        // message passes.
        EXPECT_EQ(page->selected_message_id, c.listed.empty() ? -1 : c.listed.front());
        EXPECT_EQ(page->read_view != nullptr, !c.listed.empty());
        EXPECT_EQ(title_of(page), c.title);
    }
    // A code that is no filter gives the bare prefix rather than an error.
    EXPECT_EQ(league_news_filter_title(2030), "Filter: ");


    // An older message chosen is shown; one outside the filter too, with no
    // row of its own.
    page = show(NEWS_TAB_READ, old_trade);
    EXPECT_EQ(page->selected_message_id, old_trade);
    ASSERT_NE(page->read_view, nullptr);
    // Filter 2020 lets news type 8 through, which leaves one row; the message chosen next has type
    // 0 and is not in it.
    act(page, 2020);
    act(page, LN_SELECT_MESSAGE, today_low);
    EXPECT_EQ(page->selected_message_id, today_low);
    EXPECT_EQ(page->listed_ids, std::vector<int32_t>{today_low_later});
    ASSERT_NE(page->read_view, nullptr);
    // The list panel follows the selection even though it has no row to mark for it.
    EXPECT_EQ(page->message_list_panel->current_message_id, today_low);
    // A chosen id that names nothing leaves the right half empty.
    act(page, LN_SELECT_MESSAGE, 999);
    EXPECT_EQ(page->read_view, nullptr);
}

TEST_F(LeagueNewsPageTest, ANewArticleIsSentAndListedUnderToday)
{
    add_news("Older", 2);
    // Same day but priority 5, so it has to stay above the article sent below.
    const int32_t prominent = add_news("Prominent", 0, 5);
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_WRITE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->holder_actions, (std::vector<int32_t>{LN_ADD_ARTICLE, LN_DELETE_ARTICLE, LN_INSERT_LINKS}));
    // The new draft takes the place of the stored message in the editor, and the send button
    // replaces the add button until the draft is sent or dropped.
    EXPECT_EQ(act(page, LN_ADD_ARTICLE), PMC_REBUILD_PAGE);
    ASSERT_NE(page->draft, nullptr);
    EXPECT_EQ(page->holder_actions, (std::vector<int32_t>{LN_SEND_NEWS, LN_DELETE_ARTICLE, LN_INSERT_LINKS}));
    ASSERT_NE(page->subject_edit, nullptr);
    EXPECT_STREQ(page->subject_edit->get_text(), "Subject");
    EXPECT_STREQ(page->body_box->get_text(), "News Text");

    // The draft is sent untouched: the texts it starts with are accepted as they are.
    EXPECT_EQ(act(page, LN_SEND_NEWS), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->draft, nullptr);
    // Sending moves the selection to the stored message, which is how the test learns its id.
    MAIL_MESSAGE *sent = database->get_message_by_id(page->selected_message_id);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(subject_of(sent), "Subject");
    EXPECT_EQ(body_of(sent), "News Text");
    EXPECT_EQ(sent->delivery, 3);
    EXPECT_EQ(sent->sender_kind, 3);
    // The sender id is that of the current league, not of a manager.
    EXPECT_EQ(sent->sender_id, 3);
    // Zero marks an article that goes to the listing alone; sending to all owners stores -1 here.
    EXPECT_EQ(sent->addressee_id, 0);
    EXPECT_TRUE(sent->date.same_day(world().current_date));
    EXPECT_EQ(last_box(), "The new message has been added to the league news listing!");
    // After the day's more prominent message, before the older ones.
    ASSERT_EQ(page->listed_ids.size(), 3u);
    EXPECT_EQ(page->listed_ids[0], prominent);
    EXPECT_EQ(page->listed_ids[1], sent->id);
    // The editor now holds the stored message, so further typing would change that one.
    EXPECT_EQ(page->editor_message_id, sent->id);
    EXPECT_EQ(page->holder_actions, (std::vector<int32_t>{LN_ADD_ARTICLE, LN_DELETE_ARTICLE, LN_INSERT_LINKS}));
}

TEST_F(LeagueNewsPageTest, OnlineRightsDecideWhatTheEditorOffers)
{
    const int32_t stored = add_news("Stored", 0);
    // A draft can be edited in each case. A stored message can be edited offline by either kind of
    // user, but online by a commissioner alone, and sending to all owners takes a draft, an online
    // league and commissioner rights together.
    const struct {
        bool online, commissioner, draft;
        std::vector<int32_t> buttons;
        bool editor;
    } cases[] = {
        {false, false, false, {LN_ADD_ARTICLE, LN_DELETE_ARTICLE, LN_INSERT_LINKS}, true},
        {false, true, false, {LN_ADD_ARTICLE, LN_DELETE_ARTICLE, LN_INSERT_LINKS}, true},
        {true, false, false, {LN_ADD_ARTICLE}, false},
        {true, true, false, {LN_ADD_ARTICLE, LN_DELETE_ARTICLE, LN_INSERT_LINKS}, true},
        {false, false, true, {LN_SEND_NEWS, LN_DELETE_ARTICLE, LN_INSERT_LINKS}, true},
        {false, true, true, {LN_SEND_NEWS, LN_DELETE_ARTICLE, LN_INSERT_LINKS}, true},
        {true, false, true, {LN_SEND_NEWS, LN_DELETE_ARTICLE, LN_INSERT_LINKS}, true},
        {true, true, true, {LN_SEND_NEWS, LN_SEND_TO_ALL_OWNERS, LN_DELETE_ARTICLE, LN_INSERT_LINKS}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.online ? "online" : "offline") + (c.commissioner ? " commissioner" : "")
                     + (c.draft ? " draft" : " stored"));
        database->clear_human_managers();
        // The manager it pointed to has just been removed, so the pointer is cleared before a new
        // one is added.
        database->active_human_manager = nullptr;
        add_manager(c.commissioner);
        world().online_league = c.online ? 1 : 0;
        // Each case builds a new page, because the buttons and the editor are settled when the
        // page is built.
        LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_WRITE, stored);
        if (c.draft)
            act(page, LN_ADD_ARTICLE);
        EXPECT_EQ(page->holder_actions, c.buttons);
        // Editor and read view exclude each other: the same stored message fills one or the other.
        EXPECT_EQ(page->editor_box != nullptr, c.editor);
        // Read-only, the message shows in the read view.
        EXPECT_EQ(page->read_view != nullptr, !c.editor);
    }

    // Without the right, actions sent directly change nothing.
    database->clear_human_managers();
    database->active_human_manager = nullptr;
    world().online_league = 0;
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_WRITE, stored);
    ASSERT_NE(page->editor_box, nullptr);   // opened offline
    // The rights go away while the editor is already open, so the handlers have to check them when
    // an action arrives and cannot rely on which buttons were built.
    play_online(false);
    // The controls really hold other text, so a handler that stored it would be caught by the
    // subject and body checks below.
    page->subject_edit->set_text("Changed");
    page->body_box->set_text("Changed body");
    for (int32_t action : {LN_SUBJECT_CHANGED, LN_BODY_CHANGED, LN_INSERT_LINKS, LN_DELETE_ARTICLE})
        page->handle_page(nullptr, action, 0);
    EXPECT_EQ(top_dialog(), nullptr);   // no question asked
    // The confirmation still closes its box although it deletes nothing, so the user is not left
    // with a dead dialog.
    EXPECT_EQ(page->handle_page(nullptr, LN_DELETE_CONFIRMED, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    MAIL_MESSAGE *message = database->get_message_by_id(stored);
    EXPECT_FALSE(message->deleted);
    EXPECT_EQ(subject_of(message), "Stored");
    EXPECT_EQ(body_of(message), "A line of news.");
    EXPECT_EQ(page->selected_message_id, stored);
    // Nor does a send to every owner without commissioner rights.
    act(page, LN_ADD_ARTICLE);
    // The refusal keeps the draft, so the text written so far is not lost.
    EXPECT_EQ(page->handle_page(nullptr, LN_SEND_TO_ALL_OWNERS, 0), PMC_NOTHING);
    EXPECT_NE(page->draft, nullptr);
}

TEST_F(LeagueNewsPageTest, SentToAllOwnersReachesEveryManagerOfTheLeague)
{
    HUMAN_MANAGER *commissioner = play_online(true);
    auto owner = std::make_unique<HUMAN_MANAGER>();
    owner->league_id = 3;
    // The plain pointer is taken before the move and stays usable because the database keeps the
    // object.
    HUMAN_MANAGER *other_owner = owner.get();
    database->add_human_manager(std::move(owner));
    auto stranger = std::make_unique<HUMAN_MANAGER>();
    // A manager of league 5 shows that membership decides who receives the message, not mere
    // presence in the database.
    stranger->league_id = 5;
    HUMAN_MANAGER *outsider = stranger.get();
    database->add_human_manager(std::move(stranger));
    // Set explicitly after the other two were added, so that the sender is certain to be the
    // commissioner.
    database->active_human_manager = commissioner;

    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_WRITE);
    act(page, LN_ADD_ARTICLE);
    EXPECT_EQ(act(page, LN_SEND_TO_ALL_OWNERS), PMC_REBUILD_PAGE);
    MAIL_MESSAGE *sent = database->get_message_by_id(page->selected_message_id);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->addressee_id, -1);
    EXPECT_EQ(last_box(), "The new message has been sent to all owners of the league!");
    // Recipients are looked up by player id, and the sender is one of them like the other owner of
    // league 3.
    EXPECT_NE(database->find_message_recipient(sent->id, commissioner->player_id), nullptr);
    EXPECT_NE(database->find_message_recipient(sent->id, other_owner->player_id), nullptr);
    EXPECT_EQ(database->find_message_recipient(sent->id, outsider->player_id), nullptr);
    // A message to all owners still counts as league news and appears in the listing.
    EXPECT_EQ(page->listed_ids, std::vector<int32_t>{sent->id});
}

TEST_F(LeagueNewsPageTest, TypingChangesTheStoredMessageAtOnce)
{
    // Saving and loading messages needs a league folder on disk, so one is set up before the first
    // save.
    database->league_folder = std::make_unique<FOLDER>();
    ASSERT_TRUE(database->league_folder->set_path("$SAVEDGAMES/News.lg", true));
    ASSERT_TRUE(database->set_up_league_folders());
    const int32_t stored = add_news("Old", 0);
    // The save leaves the message with its change flag at 0, so the 1 seen after the editor opens
    // must come from the page.
    ASSERT_TRUE(database->save_messages());
    MAIL_MESSAGE *message = database->get_message_by_id(stored);
    ASSERT_EQ(message->text_changed, 0);
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_WRITE);
    // Opening the editor raises the flag before a single key is typed.
    EXPECT_EQ(message->text_changed, 1);   // written by the next save
    click(page->subject_edit);
    // The End key puts the caret behind "Old"; after a click near the left edge the text could
    // otherwise land in front of it or inside it.
    headless->inject_key(VK_END);
    type(" news");
    EXPECT_EQ(subject_of(message), "Old news");
    click(page->body_box);
    type(" More.");
    // No send or save action was used: each change in a control reaches the stored message by
    // itself.
    EXPECT_EQ(body_of(message), "A line of news. More.");
    // A save and a load later the edit is there.
    ASSERT_TRUE(database->save_messages());
    ASSERT_TRUE(database->load_messages());
    // Looked up again by id, because loading may replace the objects and the old pointer must not
    // be read afterwards.
    MAIL_MESSAGE *reloaded = database->get_message_by_id(stored);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(subject_of(reloaded), "Old news");
    EXPECT_EQ(body_of(reloaded).rfind("A line of news. More.", 0), 0u);   // each line read ends in a line feed
}

TEST_F(LeagueNewsPageTest, DeletingMovesTheSelectionAndCancelKeepsAll)
{
    const int32_t newest = add_news("Newest", 0);
    const int32_t middle = add_news("Middle", 1);
    const int32_t oldest = add_news("Oldest", 2);
    // Starting in the middle leaves a neighbour on both sides, so the direction in which the
    // selection moves can be seen.
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_WRITE, middle);
    // Cancel: the box closes, nothing changes.
    act(page, LN_DELETE_ARTICLE);
    ASSERT_NE(top_dialog(), nullptr);
    EXPECT_EQ(top_box_text(), "ARE YOU SURE? This will delete the current message.");
    EXPECT_EQ(page->handle_page(nullptr, PAGE_BOX_CANCEL, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    // The handler just returns the code for closing the box; called directly, it has no caller to
    // act on it, so the test removes the box.
    close_top_dialog();
    EXPECT_FALSE(database->get_message_by_id(middle)->deleted);

    // The middle one: the next older is chosen.
    EXPECT_EQ(act(page, LN_DELETE_CONFIRMED), PMC_REMOVE_FROM_DIALOG_STACK);
    // Deleting sets a flag: the message can still be found by id but leaves the listing.
    EXPECT_TRUE(database->get_message_by_id(middle)->deleted);
    EXPECT_EQ(page->selected_message_id, oldest);
    EXPECT_EQ(page->listed_ids, (std::vector<int32_t>{newest, oldest}));
    // The oldest: the newest after the rebuild.
    act(page, LN_DELETE_CONFIRMED);
    // Nothing older remains after the last row, so the selection goes back to the top.
    EXPECT_EQ(page->selected_message_id, newest);
    EXPECT_EQ(page->listed_ids, std::vector<int32_t>{newest});

    // A draft deleted moves the selection on the same way; nothing stored goes.
    const int32_t again = add_news("Again", 3);
    act(page, LN_SELECT_MESSAGE, newest);
    act(page, LN_ADD_ARTICLE);
    act(page, LN_DELETE_CONFIRMED);
    EXPECT_EQ(page->draft, nullptr);
    // The draft counts as standing at the message selected before it, so the choice falls on the
    // one older than that.
    EXPECT_EQ(page->selected_message_id, again);
    EXPECT_FALSE(database->get_message_by_id(newest)->deleted);

    // Choosing another message gives the draft up.
    act(page, LN_ADD_ARTICLE);
    ASSERT_NE(page->draft, nullptr);
    act(page, LN_SELECT_MESSAGE, newest);
    EXPECT_EQ(page->draft, nullptr);
    EXPECT_EQ(page->editor_message_id, newest);
    EXPECT_EQ(page->holder_actions, (std::vector<int32_t>{LN_ADD_ARTICLE, LN_DELETE_ARTICLE, LN_INSERT_LINKS}));
}

TEST_F(LeagueNewsPageTest, InsertingLinksTwiceLinksNothingAgain)
{
    TEAM *zebras = database->teams.get(0);
    PLAYER *arm = add_roster_player(*database, zebras, "Hal", "Arm", 1);
    // This player appears in the text as a finished link, which must come through unchanged.
    PLAYER *kept = add_roster_player(*database, zebras, "Old", "Name", 2);
    const int32_t stored = add_news("Game", 0);
    MAIL_MESSAGE *message = database->get_message_by_id(stored);
    const std::string before = std::string("Hal Arm beat ") + zebras->name.c_str() + ". <Old Name:player#"
                               + std::to_string(kept->player_id) + "> watched.";
    // The body holds a plain player name, a plain team name and one existing link, so each case is
    // met in a single run.
    message->set_body(before.c_str());
    LEAGUE_NEWS_PAGE *page = show(NEWS_TAB_WRITE, stored);
    EXPECT_EQ(act(page, LN_INSERT_LINKS), PMC_REBUILD_PAGE);
    const std::string linked = body_of(message);
    // A link keeps the visible name in front and adds the kind and id behind it, as in
    // <name:player#id>.
    EXPECT_NE(linked.find("<Hal Arm:player#" + std::to_string(arm->player_id) + ">"), std::string::npos) << linked;
    EXPECT_NE(linked.find(std::string("<") + zebras->name.c_str() + ":team#" + std::to_string(zebras->team_id) + ">"),
              std::string::npos)
        << linked;
    // The text right after the closing bracket is part of the search, so a link wrapped in a
    // second one would not match.
    EXPECT_NE(linked.find("<Old Name:player#" + std::to_string(kept->player_id) + "> watched"), std::string::npos)
        << linked;
    EXPECT_EQ(message->player_ids[0], arm->player_id);
    // Slots are filled for links made in this run; the link already in the text takes none.
    EXPECT_EQ(message->player_ids[1], 0);
    EXPECT_EQ(message->team_ids[0], zebras->team_id);
    // The control shows the new text too, otherwise the next keystroke would write the old body
    // back.
    EXPECT_STREQ(page->body_box->get_text(), linked.c_str());
    act(page, LN_INSERT_LINKS);
    // Names inside links are passed over, so a second run leaves the text and the id slots as they
    // were.
    EXPECT_EQ(body_of(message), linked);
    EXPECT_EQ(message->player_ids[1], 0);
    EXPECT_EQ(message->team_ids[1], 0);

    // Five player slots taken stay as they are.
    const int32_t full = add_news("Full", 0);
    MAIL_MESSAGE *crowded = database->get_message_by_id(full);
    crowded->set_body("Hal Arm again.");
    // Five ids fill the array to its end, so a sixth has no slot to go to.
    for (int32_t id : {91, 92, 93, 94, 95})
        crowded->add_player_id(id);
    act(page, LN_SELECT_MESSAGE, full);
    act(page, LN_INSERT_LINKS);
    // The text still gets its link when no slot is free; it is the id alone that is not recorded.
    EXPECT_NE(body_of(crowded).find("<Hal Arm:player#"), std::string::npos);
    EXPECT_EQ(std::vector<int32_t>(crowded->player_ids, crowded->player_ids + 5),
              (std::vector<int32_t>{91, 92, 93, 94, 95}));
}

}  // namespace
