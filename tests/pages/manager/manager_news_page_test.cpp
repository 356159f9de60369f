// manager_news_page_test.cpp - the manager's mailbox: its page link, the
// choice of the shown message, deleting and reading messages, the trades
// a delete reopens, the news subscription settings and the help of F1.
#include "pages/manager/news_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/links/trade.h"
#include "model/people/manager_note.h"
#include "model/world/mail_message.h"
#include "news/mail/mailbox_queries.h"
#include "pages/manager/manager_home_page.h"
#include "pages/page_factory.h"
#include "panels/message_list/message_list_panel.h"
#include "platform/input.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/game/page_message_boxes.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Shared ground for the mailbox and notebook tests. A test shows a page with show(), drives it
// with act() or note_command(), and then reads the page, the user and the database. Both drivers
// run frames after the command, and a rebuild or a new page may follow, so tests fetch the page
// again with shown() before they look at its widgets.
class ManagerNewsPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the world date, the manager and the database used
        // from here on belong to it.
        WorldEditorTest::SetUp();
        world().current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        user = add_manager(false);
        // Mail is addressed by this id, so entry() finds a recipient record only while post and
        // lookup both use the user's player_id.
        user->player_id = 12;
        install_manager_news_page();
    }
    void TearDown() override
    {
        // Empties this page id's slot in the constructor table, so a later test cannot build the
        // page through a leftover registration.
        register_page_constructor(MANAGER_NEWS_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // Mail to the manager from so many days back; reply_kind > 0 names a trade.
    int32_t add_mail(const char *subject, int days_ago, int32_t news_type = 0, int32_t reply_kind = 0)
    {
        // The world date is 10 May 2031, so days_ago 3 dates the mail 7 May. The database takes
        // ownership of the message, which is why the id is read from the pointer post_message
        // returns and not from the moved one.
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->date = world().current_date;
        message->date.subtract_days(days_ago);
        message->news_type = news_type;
        message->addressee_id = user->player_id;
        message->response_kind = reply_kind;
        message->set_subject(subject);
        message->set_body("A line of mail.");
        return database->post_message(std::move(message), false)->id;
    }
    MESSAGE_RECIPIENT *entry(int32_t message_id)
    {
        // The read flag sits on this recipient record, not on the message. Deleting mail removes
        // the record, so null here means deleted for this user.
        return database->find_message_recipient(message_id, user->player_id);
    }
    TRADE *add_trade(uint8_t offered, uint8_t answered)
    {
        auto made = std::make_unique<TRADE>();
        made->offered = offered;
        made->answered = answered;
        made->team_a_id = 1;
        made->team_b_id = 2;
        // The plain pointer is taken before the move, because the unique_ptr is empty afterwards.
        // The database owns the trade, and callers read its trade_id and flags through this
        // pointer.
        TRADE *kept = made.get();
        database->add_trade(std::move(made));
        return kept;
    }
    MANAGER_NEWS_PAGE *show(int32_t view = MANAGER_NEWS_VIEW)
    {
        // The page is handed to the content area, installed, and given frames to build its
        // widgets. The result is looked up in the area instead of returning the new pointer, so
        // tests work on whichever page the area really holds.
        auto *page = new MANAGER_NEWS_PAGE(manager, view, 0);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    // Null when the content area is empty or holds another kind of page, hence the ASSERT_NE
    // checks in the tests.
    MANAGER_NEWS_PAGE *shown() { return dynamic_cast<MANAGER_NEWS_PAGE *>(area_page(manager, AREA_CONTENT)); }
    int act(MANAGER_NEWS_PAGE *page, int32_t command, intptr_t extra = 0, WM_SCREEN_OBJECT *source = nullptr)
    {
        // The code is kept before the frames run. It is only returned, not acted on: a caller that
        // gets PMC_INSTALL_PAGES installs the pages itself, and one that gets a remove code closes
        // the dialog itself.
        const int code = page->handle_page(source, command, extra);
        frames();
        return code;
    }

    static std::string cell(WM_GRID *grid, int column, int row)
    {
        // The arguments here are column then row, while get_cell_object takes row then column.
        // cell(grid, 1, 4) therefore reads row 4, column 1.
        WM_SCREEN_OBJECT *object = grid ? grid->get_cell_object(row, column) : nullptr;
        // Plain text comes back as it is and a button's caption in brackets, so one comparison
        // checks both the wording and whether the cell can be clicked. A missing grid, an empty
        // cell or another widget gives an empty string.
        if (auto *script = dynamic_cast<WM_SCRIPT *>(object))
            return script->get_text() ? script->get_text() : "";
        if (auto *button = dynamic_cast<WM_BUTTON *>(object))
            return std::string("[") + button->get_caption() + "]";
        return "";
    }
    // Runs a notes command as its widget does; a rebuild code rebuilds.
    int note_command(int32_t command, intptr_t extra = 0, WM_SCREEN_OBJECT *source = nullptr)
    {
        // Unlike act(), this answers the rebuild code. Calling handle_page directly passes by
        // whatever would normally react to its result, so without mark_area_changed() the
        // following frames would have no request to rebuild.
        const int code = shown()->handle_page(source, command, extra);
        if (code == PMC_REBUILD_PAGE)
            shown()->mark_area_changed();
        frames();
        return code;
    }

    HUMAN_MANAGER *user = nullptr;
};

TEST_F(ManagerNewsPageTest, PageLinksRoundTripAndCutLinksKeepTheDefaults)
{
    // Each value differs from the default a short link falls back to (user -1, message 0, filter
    // 2010, news view, note 0), so a field lost on the way would show up in the checks.
    MANAGER_NEWS_PAGE written(manager, MANAGER_NOTES_VIEW, 2);
    written.user_id = 12;
    written.selected_message_id = 7;
    written.filter_code = 2014;
    PAGE_LINK link;
    link.page_id = MANAGER_NEWS_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    // The factory picks the constructor by the link's page_id. The page is never installed in an
    // area, so the unique_ptr has to own it.
    std::unique_ptr<WM_PAGE_BASE> read(create_page_from_link(manager, link));
    auto *page = dynamic_cast<MANAGER_NEWS_PAGE *>(read.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->user_id, 12);
    EXPECT_EQ(page->selected_message_id, 7);
    EXPECT_EQ(page->filter_code, 2014);
    EXPECT_EQ(page->view_id, MANAGER_NOTES_VIEW);
    EXPECT_EQ(page->selected_note_index, 2);
    EXPECT_TRUE(world_editor_record().boxes.empty());

    // Cut after the selected message: the filter's box, then the defaults.
    PAGE_LINK cut;
    // Fields are read in the order they were put: user id, message id, filter code, then view and
    // note index. With two integers present the filter is the first to fail. Just one box appears,
    // so the missing view and note index fall back silently.
    cut.page_id = MANAGER_NEWS_PAGE_ID;
    cut.put_int32(12);
    cut.put_int32(7);
    read.reset(create_page_from_link(manager, cut));
    page = dynamic_cast<MANAGER_NEWS_PAGE *>(read.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selected_message_id, 7);
    EXPECT_EQ(page->filter_code, 2010);
    EXPECT_EQ(page->view_id, MANAGER_NEWS_VIEW);
    EXPECT_EQ(page->selected_note_index, 0);
    ASSERT_EQ(world_editor_record().boxes.size(), 1u);
    EXPECT_EQ(world_editor_record().boxes[0],
              "MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read filter code from page link");

    PAGE_LINK empty;
    // Here the very first read fails. The recorded boxes still include the one from the cut link,
    // so only the last entry is compared.
    empty.page_id = MANAGER_NEWS_PAGE_ID;
    read.reset(create_page_from_link(manager, empty));
    page = dynamic_cast<MANAGER_NEWS_PAGE *>(read.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->user_id, -1);
    EXPECT_EQ(page->selected_message_id, 0);
    EXPECT_EQ(world_editor_record().boxes.back(),
              "MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read user id from page link");
}

TEST_F(ManagerNewsPageTest, SelectionPicksTheOldestUnreadElseTheNewest)
{
    // The mails date from 7, 8 and 9 May with news types 0, 1 and 0. The oldest is marked read for
    // the whole test, so "oldest unread" starts at the middle one.
    const int32_t oldest = add_mail("Oldest", 3);
    const int32_t middle = add_mail("Middle", 2, 1);
    const int32_t newest = add_mail("Newest", 1);
    entry(oldest)->read = 1;
    struct CASE {
        std::vector<int32_t> read;   // marked read before the build
        int32_t filter;
        int32_t selected;
    };
    const CASE cases[] = {
        {{}, 2010, middle},                 // the oldest unread
        {{middle}, 2010, newest},
        {{middle, newest}, 2010, newest},   // all read: the newest
        {{}, 2013, newest},                 // general news only: the oldest of them is read
        {{}, 2012, middle},
        {{}, 2020, -1},                     // nothing listed
    };
    for (const CASE &c : cases) {
        // The read flags live in the database and outlast the page, so each case clears what the
        // one before it set.
        entry(middle)->read = 0;
        entry(newest)->read = 0;
        for (const int32_t id : c.read)
            entry(id)->read = 1;
        MANAGER_NEWS_PAGE *page = show();
        ASSERT_NE(page, nullptr);
        // A new page starts on filter 2010, so only the other filters need a command. The filter
        // code itself is the command.
        if (c.filter != 2010) {
            // Leaves a stale id in place. Had the filter change kept the selection, the page would
            // still say 99 and not the expected id.
            page->selected_message_id = 99;   // a filter change chooses afresh
            act(page, c.filter);
            page = shown();
        }
        EXPECT_EQ(page->selected_message_id, c.selected) << c.filter;
        ASSERT_NE(page->message_list_panel, nullptr);
        EXPECT_EQ(page->message_list_panel->current_message_id, c.selected) << c.filter;
        // The frame's buttons act on the selected message, so they are enabled exactly when there
        // is one. With filter 2020 the selection is -1 and they are all greyed.
        for (WM_BUTTON *button : page->holder_buttons) {
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->is_enabled(), c.selected != -1) << button->get_caption();
        }
        ASSERT_NE(page->respond_menu, nullptr);
        // None of these mails names a trade in response_kind, and the menu stays greyed even with
        // a message selected.
        EXPECT_FALSE(page->respond_menu->is_enabled());
    }
}

TEST_F(ManagerNewsPageTest, MailArrivingAfterAnEmptyListIsNotChosenByItself)
{
    MANAGER_NEWS_PAGE *page = show();
    // An empty list stores -1 as the selection. Later builds respect that value, which is why the
    // mail posted next is listed but not opened.
    EXPECT_EQ(page->selected_message_id, -1);
    add_mail("Later", 0);
    page->mark_area_changed();
    frames();
    page = shown();
    EXPECT_EQ(page->message_list.count(), 1);
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->message_panel, nullptr);
    // Choosing it shows it and marks it read.
    const int32_t id = page->message_list.get_as<MAIL_MESSAGE>(0)->id;
    // The message id travels in the extra argument. The selection, the message panel and the
    // list's highlighted row must all follow from this one command.
    act(page, MN_SELECT_MESSAGE, id);
    EXPECT_EQ(page->selected_message_id, id);
    EXPECT_NE(page->message_panel, nullptr);
    EXPECT_EQ(page->message_list_panel->current_message_id, id);
}

TEST_F(ManagerNewsPageTest, DeletingSelectsTheMessageAboveAndReopensOnlyItsOwnTrade)
{
    TRADE *answered = add_trade(1, 1);
    TRADE *waiting = add_trade(1, 0);
    TRADE *other = add_trade(1, 1);
    // response_kind carries the trade id. That is the only tie between a mail and its trade, and
    // the delete command uses it to find the trade to reopen.
    const int32_t oldest = add_mail("Waiting offer", 4, 1, waiting->trade_id);
    const int32_t answer = add_mail("Accepted offer", 3, 1, answered->trade_id);
    const int32_t second = add_mail("Another answer", 2, 1, other->trade_id);
    const int32_t newest = add_mail("Newest", 1);

    MANAGER_NEWS_PAGE *page = show();
    // The delete command works on the page's selected_message_id, so setting the member is enough
    // to choose the victim. The list runs newest first: newest, second, answer, oldest.
    page->selected_message_id = answer;
    act(page, MN_DELETE_MESSAGE);
    page = shown();
    EXPECT_EQ(entry(answer), nullptr);
    EXPECT_EQ(page->selected_message_id, second);   // the one listed above
    // Both flags are unsigned, so a sum of 0 proves that both were cleared.
    EXPECT_EQ(answered->offered + answered->answered, 0);
    // The other listed answer keeps its flags.
    EXPECT_EQ(other->offered, 1);
    EXPECT_EQ(other->answered, 1);

    // A trade still waiting for its answer keeps its flags when deleted.
    page->selected_message_id = oldest;
    act(page, MN_DELETE_MESSAGE);
    page = shown();
    EXPECT_EQ(entry(oldest), nullptr);
    EXPECT_EQ(waiting->offered, 1);
    EXPECT_EQ(waiting->answered, 0);
    EXPECT_EQ(page->selected_message_id, second);

    // The newest: nothing above, so the next build chooses afresh.
    page->selected_message_id = newest;
    act(page, MN_DELETE_MESSAGE);
    page = shown();
    EXPECT_EQ(entry(newest), nullptr);
    EXPECT_NE(entry(second), nullptr);
    EXPECT_EQ(page->message_list.count(), 1);
    EXPECT_EQ(page->selected_message_id, second);
}

TEST_F(ManagerNewsPageTest, DeleteAllAsksFirstAndReadAllMarksTheListedMessages)
{
    TRADE *answered = add_trade(1, 1);
    // The news types are 1, 0 and 8, so the transactions filter lists just the first mail while
    // filter 2010 lists all three.
    const int32_t first = add_mail("Answer", 2, 1, answered->trade_id);
    const int32_t second = add_mail("News", 1, 0);
    const int32_t injury = add_mail("Injury", 1, 8);

    MANAGER_NEWS_PAGE *page = show();
    act(page, 2012);   // transactions only
    page = shown();
    // "Read all" covers what the filter lists. "News" is outside the transactions filter and has
    // to stay unread.
    EXPECT_EQ(act(page, MN_READ_ALL), PMC_NOTHING);
    EXPECT_TRUE(entry(first)->read);
    EXPECT_FALSE(entry(second)->read);

    // Goes back to the wide filter before deleting, so that all three mails are listed.
    act(page, 2010);
    page = shown();
    // The command only opens the question. Nothing is deleted until MN_DELETE_ALL_CONFIRMED
    // arrives, so "Cancel" leaves the mail untouched.
    EXPECT_EQ(act(page, MN_DELETE_ALL), PMC_NOTHING);
    ASSERT_NE(top_dialog(), nullptr);
    EXPECT_EQ(top_box_text(), "Are you sure you want to delete all messages?");
    EXPECT_EQ(act(page, PAGE_BOX_CANCEL), PMC_REMOVE_FROM_DIALOG_STACK);
    close_top_dialog();
    EXPECT_NE(entry(first), nullptr);

    // Sends the confirming command directly, with no box open. The page still answers with the
    // code that closes a dialog.
    EXPECT_EQ(act(page, MN_DELETE_ALL_CONFIRMED), PMC_REMOVE_FROM_DIALOG_STACK);
    for (const int32_t id : {first, second, injury})
        EXPECT_EQ(entry(id), nullptr) << id;
    // Deleting in bulk reopens an answered trade just as deleting a single mail does.
    EXPECT_EQ(answered->offered + answered->answered, 0);
    // The messages stay for the other recipients.
    EXPECT_NE(database->get_message_by_id(first), nullptr);
}

TEST_F(ManagerNewsPageTest, NoNewsGreysTheCategoriesButNotTheShortlist)
{
    // Set before the page is shown, because the build decides which boxes are greyed.
    user->news_scope = 0;
    MANAGER_NEWS_PAGE *page = show();
    ASSERT_NE(page->settings_grid, nullptr);
    for (WM_CHECK_BOX *box : page->category_boxes) {
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->box_button()->is_enabled());
    }
    ASSERT_NE(page->shortlist_box, nullptr);
    EXPECT_TRUE(page->shortlist_box->box_button()->is_enabled());

    // The boxes store their settings; the scope list rebuilds the page.
    page->category_boxes[4]->set_checked(false);
    act(page, MN_FIRST_CATEGORY + 4, 0, page->category_boxes[4]);
    EXPECT_EQ(user->news_subscriptions[4], 0);
    EXPECT_EQ(user->news_subscriptions[3], 1);
    page->shortlist_box->set_checked(false);
    act(page, MN_SHORTLISTED, 0, page->shortlist_box);
    EXPECT_EQ(user->news_shortlisted, 0);

    // Writes the scope straight to the user, so the page has to be marked for a rebuild by hand.
    // Box 4 comes back enabled but unchecked, since its mark is taken from the stored
    // subscription.
    user->news_scope = 5;
    page->mark_area_changed();
    frames();
    page = shown();
    EXPECT_TRUE(page->category_boxes[0]->box_button()->is_enabled());
    EXPECT_FALSE(page->category_boxes[4]->is_checked());
}

TEST_F(ManagerNewsPageTest, ViewsTabsAndHelpFollowTheView)
{
    add_mail("Mail", 1);
    for (const int32_t view : {MANAGER_NEWS_VIEW, MANAGER_NOTES_VIEW}) {
        MANAGER_NEWS_PAGE *page = show(view);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->message_list_panel != nullptr, view == MANAGER_NEWS_VIEW);
        // Both endings are five characters long; " News" includes the space before the word.
        EXPECT_EQ(page->main_title.substr(page->main_title.size() - 5),
                  view == MANAGER_NEWS_VIEW ? " News" : "Notes");
        // The records pile up over the loop, and clearing them lets each pass expect exactly one
        // entry.
        world_editor_record().help_topics.clear();
        world_editor_record().help_sub_topics.clear();
        // monitor() learns of the key through last_key. F1 opens help with the page id as topic
        // and the view id as sub-topic, so the two tabs lead to different help.
        last_key = VK_F1;
        EXPECT_EQ(page->monitor(), PMC_NOTHING);
        EXPECT_EQ(world_editor_record().help_topics, (std::vector<int32_t>{MANAGER_NEWS_PAGE_ID}));
        EXPECT_EQ(world_editor_record().help_sub_topics, (std::vector<int32_t>{view}));
    }
    // A tab click opens a new page on the tab the frame selects.
    MANAGER_NEWS_PAGE *page = shown();
    // The frame as source marks this as a tab click, and the view to open is in the extra
    // argument. The page shown is the notebook left by the loop's second pass; the new one appears
    // only after the test installs it.
    EXPECT_EQ(act(page, 0, MANAGER_NEWS_VIEW, page->frame), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    EXPECT_EQ(shown()->view_id, MANAGER_NEWS_VIEW);
    EXPECT_EQ(shown()->filter_code, 2010);
}

TEST_F(ManagerNewsPageTest, AnEmptyNotebookOffersOnlyCreateNote)
{
    MANAGER_NEWS_PAGE *page = show(MANAGER_NOTES_VIEW);
    EXPECT_EQ(cell(page->notes_grid, 0, 0), "All Manager Notes:");
    // Notes start at row 2 of the list, so note index i is in row i + 2. With no notes, that first
    // row holds this message instead.
    EXPECT_EQ(cell(page->notes_grid, 1, 2), "No notes found...");
    EXPECT_EQ(cell(page->note_editor, 0, 0), "Please select a note from the list on the left...");
    // No editor fields exist while no note is selected, so code that reaches for subject_edit must
    // allow for null.
    EXPECT_EQ(page->subject_edit, nullptr);
}

TEST_F(ManagerNewsPageTest, NotesAreCreatedSelectedEditedAndDeleted)
{
    show(MANAGER_NOTES_VIEW);
    // Each new note is titled with its position in the list, counted from 1, and becomes the
    // selected one: after three the index is 2 and the title "Note 3".
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(note_command(MN_CREATE_NOTE), PMC_REBUILD_PAGE);
    ASSERT_EQ(user->notes.size(), 3u);
    EXPECT_EQ(std::string(user->notes[0]->title.c_str()), "Note 1");
    EXPECT_EQ(std::string(user->notes[2]->title.c_str()), "Note 3");
    EXPECT_EQ(std::string(user->notes[2]->text.c_str()), "Please enter text here...");
    EXPECT_TRUE(user->notes[2]->note_date.same_day(world().current_date));
    MANAGER_NEWS_PAGE *page = shown();
    EXPECT_EQ(page->selected_note_index, 2);
    // The chosen note's subject is text, the others' are buttons.
    EXPECT_EQ(cell(page->notes_grid, 1, 4), "Note 3");
    EXPECT_EQ(cell(page->notes_grid, 1, 2), "[Note 1]");
    ASSERT_NE(page->subject_edit, nullptr);
    EXPECT_STREQ(page->subject_edit->get_text(), "Note 3");

    // The note's index goes in the extra argument.
    EXPECT_EQ(note_command(MN_SELECT_NOTE, 1), PMC_REBUILD_PAGE);
    page = shown();
    EXPECT_EQ(page->selected_note_index, 1);
    page->subject_edit->set_text("Scout the lefty");
    // The edit field is passed as the source, and the handler stores its text as the title of the
    // selected note.
    note_command(MN_NOTE_SUBJECT, 0, page->subject_edit);
    EXPECT_EQ(std::string(user->notes[1]->title.c_str()), "Scout the lefty");

    // The reminder switch rebuilds: the days field and "Recurring" follow it.
    EXPECT_FALSE(page->days_edit->is_enabled());
    page->reminder_box->set_checked(true);
    note_command(MN_REMINDER_ON, 0, page->reminder_box);
    page = shown();
    EXPECT_EQ(user->notes[1]->reminder_on, 1);
    EXPECT_EQ(user->notes[1]->days_left, 0);   // enabling alone starts no countdown
    EXPECT_TRUE(page->days_edit->is_enabled());
    EXPECT_TRUE(page->repeat_box->box_button()->is_enabled());

    // Deleting the last selects the one before; deleting index 0 keeps 0.
    note_command(MN_SELECT_NOTE, 2);
    note_command(MN_DELETE_NOTE);
    EXPECT_EQ(user->notes.size(), 2u);
    EXPECT_EQ(shown()->selected_note_index, 1);
    note_command(MN_SELECT_NOTE, 0);
    note_command(MN_DELETE_NOTE);
    ASSERT_EQ(user->notes.size(), 1u);
    EXPECT_EQ(shown()->selected_note_index, 0);
    EXPECT_EQ(std::string(user->notes[0]->title.c_str()), "Scout the lefty");

    // An index outside the notes stores nothing and deletes nothing.
    page = shown();
    WM_TEXT_EDIT *edit = page->subject_edit;
    page->selected_note_index = 5;
    edit->set_text("Lost");
    note_command(MN_NOTE_SUBJECT, 0, edit);
    EXPECT_EQ(std::string(user->notes[0]->title.c_str()), "Scout the lefty");
    note_command(MN_DELETE_NOTE);
    EXPECT_EQ(user->notes.size(), 1u);
    EXPECT_EQ(shown()->selected_note_index, 4);
}

TEST_F(ManagerNewsPageTest, TheHomePagesCreateNoteOpensTheNotebookOnTheNewNote)
{
    // One note already exists, so a page that merely opened on the first note would show index 0
    // and fail the check for 1.
    user->notes.push_back(std::make_unique<MANAGER_NOTE>());
    auto *home = new MANAGER_HOME_PAGE(manager, MANAGER_VIEW_HOME);
    home->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    // The home page creates the note and queues the notebook page. The test has to install that
    // page before shown() can find it.
    EXPECT_EQ(home->handle(nullptr, MANAGER_CREATE_NOTE_COMMAND, 0), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    MANAGER_NEWS_PAGE *page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view_id, MANAGER_NOTES_VIEW);
    EXPECT_EQ(page->selected_note_index, 1);
    ASSERT_EQ(user->notes.size(), 2u);
    EXPECT_EQ(std::string(user->notes[1]->title.c_str()), "Note 2");
}

TEST_F(ManagerNewsPageTest, TheDaysFieldAndRecurringStartTheReminder)
{
    struct CASE {
        const char *days;   // null: the field untouched
        bool recurring;
        std::vector<int> firing_days;   // of the first nine day steps
    };
    // "3" fires on the third day step and then stops. With recurring set the count starts over,
    // giving days 3, 6 and 9. Without a day count, or with an emptied field, nothing fires.
    const CASE cases[] = {
        {"3", false, {3}},
        {"3", true, {3, 6, 9}},
        {nullptr, false, {}},
        {"", false, {}},   // an empty field stops it
    };
    for (const CASE &c : cases) {
        // Removing the previous case's note makes the next one "Note 1" again, as the reminder
        // text expects.
        user->notes.clear();
        show(MANAGER_NOTES_VIEW);
        note_command(MN_CREATE_NOTE);
        MANAGER_NEWS_PAGE *page = shown();
        // The switch comes first, because the days field is greyed until the reminder is on.
        page->reminder_box->set_checked(true);
        note_command(MN_REMINDER_ON, 0, page->reminder_box);
        page = shown();
        if (c.days) {
            page->days_edit->set_text(c.days);
            note_command(MN_REMINDER_DAYS, 0, page->days_edit);
        }
        if (c.recurring) {
            page->repeat_box->set_checked(true);
            note_command(MN_REMINDER_REPEAT, 0, page->repeat_box);
        }
        std::vector<int> fired;
        for (int day = 1; day <= 9; ++day) {
            // Each call stands for one day: it counts down and returns the text that is due, or an
            // empty string. It must therefore be called once per step and its result kept.
            const VOND_STRING text = user->send_reminders();
            if (text.length() > 0) {
                fired.push_back(day);
                EXPECT_EQ(std::string(text.c_str()), "Reminder: Note 1");
            }
        }
        EXPECT_EQ(fired, c.firing_days) << (c.days ? c.days : "untouched") << c.recurring;
    }
}

}  // namespace
