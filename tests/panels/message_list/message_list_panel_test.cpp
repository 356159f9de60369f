// message_list_panel_test.cpp - the rows a message list builds for a page's
// messages: the cap, the dates, the current message, the status marks, the
// kinds' columns and styles, and the filter menu a page gets once.
#include "panels/message_list/message_list_panel.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_records.h"
#include "platform/parameter.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// SetUp() puts these into the skin, and the tests recognise a highlighted or an unread row by
// them.
constexpr uint32_t HIGHLIGHTED_BACKGROUND = 0xFF3060A0, UNREAD_TEXT = 0xFF20A040;

// A page of the content area that puts a message list in a frame and keeps
// the commands its handle is given.
class MAIL_PAGE : public WM_PAGE_BASE {
public:
    // The page keeps the pointer to the list and does not copy the messages, so the list has to
    // outlive the page.
    MAIL_PAGE(PAGE_MANAGER *m, int32_t id, const PTRARRAY *list, uint8_t list_kind, int32_t current)
        : WM_PAGE_BASE(m, AREA_CONTENT, id), messages(list), kind(list_kind), current_id(current) {}
    void create(PAGE_MANAGER *) override
    {
        frame = new PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), "Mail", nullptr, 0, 0, 0,
                                nullptr, nullptr, 0);
        add_child(frame, true);
        panel = new MESSAGE_LIST_PANEL(*messages, frame->get_content_width() - 1,
                                       frame->get_content_height() - 1, kind, 0, frame, current_id);
        frame->content()->add_child(panel, true);
    }
    // Records the command and its extra value in the order of arrival and returns 0.
    int handle(WM_SCREEN_OBJECT *, intptr_t command, intptr_t extra) override
    {
        commands.emplace_back(command, extra);
        return 0;
    }
    const PTRARRAY *messages;
    uint8_t kind;
    int32_t current_id;
    PANEL_FRAME *frame = nullptr;
    MESSAGE_LIST_PANEL *panel = nullptr;
    std::vector<std::pair<intptr_t, intptr_t>> commands;
};

// Gives each test a small skin, a world dated 15 June 2026 and one manager. message() adds mail to
// the database and to the list, show() builds a panel from that list, and cell_text() reads a cell
// by column id. A test adds its messages before it calls show().
class MessageListTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown(), so its widgets exist for as long as
        // this fixture needs them.
        WIDGET_TEST::SetUp();
        home = std::make_unique<TEST_HOME>();
        init_current_skin();
        // Style sets and constants are added before sort_lists() and looked up by name after it,
        // so a new entry belongs above that call.
        for (const char *name : {"TABLE_CELL", "TABLE_CELL_HIGHLIGHTED", "TABLE_CELL_BUTTON"})
            current_skin->add_style_set()->name = name;
        WM_DLX_CONSTANT_INFO *row_height = current_skin->add_constant();
        row_height->name = "TABLE_DEFAULT_ROW_HEIGHT";
        row_height->value = PARAMETER("20");
        current_skin->sort_lists();
        *get_style_set(nullptr, "TABLE_CELL_HIGHLIGHTED")->colour(WM_STYLE_SET::BG_COLOUR) = HIGHLIGHTED_BACKGROUND;
        *get_style_set(nullptr, "TABLE_CELL_BUTTON")->colour(WM_STYLE_SET::FG_COLOUR) = UNREAD_TEXT;
        // The map is static and outlives a test, so the counts of an earlier one are cleared.
        boxes.clear();
        // The lambda captures nothing; it can reach the map because that is static. Boxes are
        // counted by their text instead of being shown.
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
            ++boxes[text];
        });
        database = std::make_unique<DATABASE>("Mail.lg");
        database->world = std::make_unique<WORLD>(database.get());
        database->world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        database->add_human_manager(std::make_unique<HUMAN_MANAGER>());
        app_state.database = database.get();
    }
    // Takes things down against the order of their use: the widgets while the database and skin
    // exist, the global pointer before the database it names, and the skin once no panel is left.
    void TearDown() override
    {
        // Null when a test has not called show().
        if (frame)
            root->remove_child(frame, true, true);
        shown.reset();
        app_state.database = nullptr;
        database.reset();
        set_message_box_presenter(nullptr);
        free_current_skin();
        home.reset();
        WIDGET_TEST::TearDown();
    }

    int32_t manager_id() const { return database->active_human_manager->player_id; }

    // A message to the manager dated days before today, with his entry.
    MAIL_MESSAGE *message(const char *subject, int days_before = 0, bool is_read = true)
    {
        auto made = std::make_unique<MAIL_MESSAGE>();
        made->set_subject(subject);
        // The date is taken from the world at the time of the call, so a test that wants another
        // day has to set it before it adds the message.
        made->date = database->world->current_date;
        made->date.subtract_days(days_before);
        made->delivery = 3;
        made->addressee_id = 99;
        // The message is stored first because the entry needs its id.
        MAIL_MESSAGE *stored = database->add_message(std::move(made));
        auto entry = std::make_unique<MESSAGE_RECIPIENT>();
        entry->message_id = stored->id;
        entry->human_manager_id = manager_id();
        entry->read = is_read ? 1 : 0;
        database->add_message_recipient(std::move(entry));
        messages.add(stored);
        // The database holds the message; the list and the caller have its address.
        return stored;
    }
    // A frame and a panel on the screen, replacing the last ones.
    MAIL_PAGE *show(uint8_t kind, int32_t current_id = 0, int32_t page_id = 24)
    {
        // This page is not installed and just carries the pointers a test reads. The previous page
        // is destroyed here, so a pointer returned by an earlier show() must not be used after the
        // next one.
        shown = std::make_unique<MAIL_PAGE>(manager, page_id, &messages, kind, current_id);
        if (frame)
            root->remove_child(frame, true, true);
        frame = new PANEL_FRAME(current_skin, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, "Mail", nullptr, 0, 0, 0, nullptr,
                                nullptr, 0);
        root->add_child(frame, true);
        shown->frame = frame;
        shown->panel = new MESSAGE_LIST_PANEL(messages, frame->get_content_width() - 1,
                                              frame->get_content_height() - 1, kind, 0, frame, current_id);
        frame->content()->add_child(shown->panel, true);
        return shown.get();
    }
    // Turns a column's id into its place in the current view, or -1 when the view does not show
    // it.
    static int16_t position_of(const TABLE *table, int id)
    {
        for (int16_t i = 0; i < table->current_view.shown_count(); ++i)
            if (table->current_view.get_shown_column(i)->id == id)
                return i;
        return -1;
    }
    static std::string text_of(const WM_SCREEN_OBJECT *cell)
    {
        if (const auto *button = dynamic_cast<const WM_BUTTON *>(cell))
            return button->get_caption();
        if (const auto *script = dynamic_cast<const WM_SCRIPT *>(cell))
            return script->get_text();
        return "<none>";
    }
    // Looks the column up by its id, so the tests do not depend on the place a kind of list gives
    // it.
    static std::string cell_text(const MESSAGE_LIST_PANEL *panel, int32_t row, int id)
    {
        return text_of(panel->table->get_cell(row, position_of(panel->table, id)));
    }

    static inline std::map<std::string, int> boxes;
    std::unique_ptr<MAIL_PAGE> shown;
    PANEL_FRAME *frame = nullptr;
    std::unique_ptr<TEST_HOME> home;
    std::unique_ptr<DATABASE> database;
    PTRARRAY messages;
};

TEST_F(MessageListTest, TheCountIsCappedAndNamedInTheLowerTitle)
{
    struct CASE {
        int messages;
        int32_t rows;
        const char *title;
    };
    // One case above the cap, and the three wordings for none, one and several.
    for (const CASE &c : {CASE{1500, 1000, "1000 messages found"}, CASE{0, 0, "No messages found"},
                          CASE{1, 1, "1 message found"}, CASE{2, 2, "2 messages found"}}) {
        SCOPED_TRACE(c.messages);
        // Empties the list the panel is given. The messages of the earlier cases stay in the
        // database, so the row count also shows that the panel goes by the list.
        messages.clear_elements();
        for (int i = 0; i < c.messages; ++i)
            message(("M" + std::to_string(i)).c_str());
        MAIL_PAGE *page = show(MESSAGE_LIST_MAIL);
        ASSERT_NE(page->panel->table, nullptr);
        EXPECT_EQ(page->panel->table->row_count, c.rows);
        EXPECT_EQ(page->panel->get_lower_title(), c.title);
    }
    // No case may raise a message box, neither the capped list nor the empty one.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MessageListTest, DatesReadTodayAndYesterdayAcrossMonthsAndYears)
{
    struct CASE {
        int month, year, day;
        int days_before;
        const char *shown;   // null: the date's own text
    };
    // One day before 1 March 2026 is 28 February and one day before 1 January 2027 is 31 December
    // 2026, so "Yesterday" has to cross a month and a year. Two days before 1 March is 27
    // February, which shows its date.
    const CASE cases[] = {
        {6, 2026, 15, 0, "Today"}, {6, 2026, 15, 1, "Yesterday"}, {3, 2026, 1, 1, "Yesterday"},
        {1, 2027, 1, 1, "Yesterday"}, {3, 2026, 1, 2, nullptr},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + "/" + std::to_string(c.year) +
                     " less " + std::to_string(c.days_before));
        // Set before message(), which counts back from this date.
        database->world->current_date.set_date(CALENDAR_MONTH(c.month), CALENDAR_YEAR(c.year), CALENDAR_DAY(c.day));
        messages.clear_elements();
        const MAIL_MESSAGE *made = message("Dated", c.days_before);
        MAIL_PAGE *page = show(MESSAGE_LIST_LEAGUE);
        EXPECT_EQ(cell_text(page->panel, 0, 1), c.shown ? c.shown : format_date(made->date, 2, nullptr));
        EXPECT_EQ(cell_text(page->panel, 0, 2), "Dated");
    }
}

TEST_F(MessageListTest, TheCurrentMessageIsHighlightedAndScrolledToOnLaterBuilds)
{
    // Message i is i days old and those with an odd index are unread. Forty rows put row 35 far
    // enough down to need scrolling.
    for (int i = 0; i < 40; ++i)
        message(("M" + std::to_string(i)).c_str(), i, i % 2 == 0);
    const int32_t current = messages.get_as<MAIL_MESSAGE>(35)->id;
    MAIL_PAGE *page = show(MESSAGE_LIST_MAIL, current);
    MESSAGE_LIST_PANEL *panel = page->panel;
    EXPECT_FALSE(panel->scroll_reset_pending);
    ASSERT_NE(panel->table->grid, nullptr);
    // The headings take the grid's row 0, so the table's row 35 is the grid's row 36.
    EXPECT_TRUE(panel->table->grid->is_row_visible(36)) << "row 35 under the headings";
    const auto *subject = dynamic_cast<const WM_BUTTON *>(panel->table->get_cell(35, position_of(panel->table, 2)));
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->background_colour, HIGHLIGHTED_BACKGROUND);
    EXPECT_EQ(subject->user_data, -1009);
    // The button carries the id of its message, which tells a handler which one was chosen.
    EXPECT_EQ(subject->extra, current);
    // Row 1 has an odd index and so is unread, and it is not the current row, so the unread colour
    // shows.
    const auto *unread = dynamic_cast<const WM_BUTTON *>(panel->table->get_cell(1, position_of(panel->table, 2)));
    ASSERT_NE(unread, nullptr);
    EXPECT_EQ(unread->text_colour, UNREAD_TEXT) << "unread mail of the manager";

    // The first message current: the first build only re-synchronises.
    MAIL_PAGE *first = show(MESSAGE_LIST_MAIL, messages.get_as<MAIL_MESSAGE>(0)->id);
    EXPECT_FALSE(first->panel->scroll_reset_pending);
    // Grid row 1 is message 0, just below the headings.
    EXPECT_TRUE(first->panel->table->grid->is_row_visible(1));
}

TEST_F(MessageListTest, ALeagueListHasNoStatusColumnAndNoUnreadStyle)
{
    // Unread on purpose: with a read message the missing style would prove nothing.
    message("Unread", 0, false);
    MAIL_PAGE *page = show(MESSAGE_LIST_LEAGUE);
    // Column 0 holds the status marks. A league list leaves it out, so two columns remain and the
    // subject moves to the first place.
    EXPECT_EQ(position_of(page->panel->table, 0), -1);
    EXPECT_EQ(page->panel->table->current_view.shown_count(), 2);
    const auto *subject = dynamic_cast<const WM_BUTTON *>(page->panel->table->get_cell(0, 0));
    ASSERT_NE(subject, nullptr);
    EXPECT_NE(subject->text_colour, UNREAD_TEXT);
    // The same message in a mail list has the status column in front, so the difference comes from
    // the kind of list.
    MAIL_PAGE *mail = show(MESSAGE_LIST_MAIL);
    EXPECT_EQ(position_of(mail->panel->table, 0), 0);
}

TEST_F(MessageListTest, TheFilterMenuIsMadeOnce)
{
    message("One");
    MAIL_PAGE *page = show(MESSAGE_LIST_MAIL);
    WM_MENU *menu = page->panel->filter_menu;
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu->get_caption(), "Select Filter");
    // The rebuild is asked for and then carried out through monitor(). The menu has to be the same
    // object afterwards and not a second one on top of it.
    page->panel->table->request_rebuild();
    page->panel->table->monitor();
    EXPECT_EQ(page->panel->filter_menu, menu);
    // Rows without a button and buttons without a caption are passed over, so just the named
    // choices are compared, in their order.
    std::vector<std::string> items;
    for (int i = 0; i < menu->get_popup()->get_row_count(); ++i)
        if (const WM_BUTTON *item = menu->get_popup()->get_item(i))
            if (item->get_caption()[0])
                items.emplace_back(item->get_caption());
    EXPECT_EQ(items, (std::vector<std::string>{"All Messages", "Unread Messages", "General News", "Transactions",
                                               "Contracts", "RUV News", "Game Performances", "Accomplishments",
                                               "Major Awards", "Minor Awards", "Injury News"}));
    EXPECT_EQ(MESSAGE_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(page->panel), 2012), 0);
    // Drawn over the table, so its last child, and shown.
    EXPECT_EQ(PTRLLIST::stored_pointer(page->panel->child_list().last), menu);
    EXPECT_TRUE(menu->visible);
}

// Calls the status function directly with made-up messages and entries, so no panel or stored
// message is needed.
TEST_F(MessageListTest, StatusMarksFollowTheEntryAndTheAddressee)
{
    // Hides the fixture's page manager of the same name inside this test.
    HUMAN_MANAGER *manager = database->active_human_manager;
    struct CASE {
        const char *name;
        uint8_t alert, read, response_needed, responded;
        int32_t delivery, addressee;
        bool has_entry;
        const char *image;
    };
    const int32_t me = manager->player_id;
    // No entry gives no mark. A read message gives one just while an answer is needed and not yet
    // given. An unread one gets the high mark if it is an alert sent to every manager or to him,
    // and the plain mark if it went to one league or is no alert.
    const CASE cases[] = {
        {"no entry", 1, 0, 0, 0, 3, -1, false, nullptr},
        {"unread news to one league", 1, 0, 0, 0, 3, 7, true, "NIS_UNREAD"},
        {"read news", 1, 1, 0, 0, 3, 7, true, nullptr},
        {"unread news to every manager", 1, 0, 0, 0, 3, -1, true, "NIS_UNREAD_HIGH_PRIORITY"},
        {"unread mail to him", 1, 0, 0, 0, 0, me, true, "NIS_UNREAD_HIGH_PRIORITY"},
        {"read mail to him", 1, 1, 0, 0, 0, me, true, nullptr},
        {"quiet mail to him", 0, 0, 0, 0, 0, me, true, "NIS_UNREAD"},
        {"read, waiting for his answer", 1, 1, 1, 0, 3, 7, true, "NIS_UNREAD_HIGH_PRIORITY"},
        {"answered", 1, 1, 1, 1, 3, 7, true, nullptr},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        MAIL_MESSAGE made;
        made.alert = c.alert;
        made.delivery = c.delivery;
        made.addressee_id = c.addressee;
        MESSAGE_RECIPIENT entry;
        entry.read = c.read;
        entry.response_needed = c.response_needed;
        entry.responded = c.responded;
        const char *image = get_message_status_image(made, manager, c.has_entry ? &entry : nullptr);
        // A null image becomes an empty text on both sides, since a string cannot be built from
        // null, and a failure then prints names instead of addresses.
        EXPECT_EQ(image ? std::string(image) : "", c.image ? std::string(c.image) : "");
    }
    // Without a manager and an entry the result is null too.
    EXPECT_EQ(get_message_status_image(MAIL_MESSAGE(), nullptr, nullptr), nullptr);
}

}   // namespace
