// page_clicks_test.cpp - what a click leads to, after the program's own
// installs, on the league played into its offseason: every page number of
// the in-text links opens its page (and tab), a link drawn in a text area
// without a handler of its own opens its page, a mail's interrupt leads to
// the mailbox, Back and Forward make every page of the factory again
// without an error box, and a message box's OK closes it on any page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/stats_choices.h"
#include "dialogs/game/select_date_dialog.h"
#include "dialogs/league_setup/select_manager_dialog.h"
#include "browser/help/help_system.h"
#include "dialogs/game/help_dialog.h"
#include "browser/browser_navigation.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/mail_message.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "model/world/sim_interrupt.h"
#include "pages/frame/game_frame.h"
#include "news/mail/mailbox_queries.h"
#include "pages/interrupt_pages.h"
#include "pages/manager/news_page.h"
#include "pages/league/league_news_page.h"
#include "pages/league/history_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/standings_page.h"
#include "pages/league/vote_page.h"
#include "pages/league/world_page.h"
#include "pages/manager/draft_negotiation_page.h"
#include "pages/manager/draft_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/page_factory.h"
#include "pages/page_history_navigation.h"
#include "pages/page_numbers.h"
#include "pages/program_links.h"
#include "pages/team/team_page.h"
#include "pages/transactions/transactions_page.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/input.h"
#include "platform/linked_list.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "support/game_dialog_fixture.h"
#include "support/offseason_league.h"
#include "support/report_templates.h"
#include "support/source_data.h"
#include "ui/game/date_selector.h"
#include "ui/game/dialog_base.h"
#include "ui/game/page_base.h"
#include "ui/game/lower_area_page.h"
#include "ui/game/message_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/schedule_flags.h"
#include "ui/game/top_bar_commands.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "utilities/folder_copy.h"

namespace {

class PageClicksTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1280, 800);
        link_shipped_data(home.path() + "/installed");
        report_templates::install_shipped_templates();
        fixture = std::make_unique<OFFSEASON_LEAGUE>();
        ASSERT_TRUE(fixture->made) << fixture->error;
        install_all_links();
        reset_browser_navigation();
    }
    void TearDown() override
    {
        close_boxes();
        fixture.reset();
        free_current_skin();
        GAME_DIALOG_TEST::TearDown();
    }

    void frames(int count = 2)
    {
        for (int i = 0; i < count; ++i) {
            manager->frame();
            pump_messages();
        }
    }
    // What the frame does with a page-creating code.
    void show(int code)
    {
        if (code == PMC_INSTALL_PAGES)
            manager->install_area_pages(AREA_CONTENT);
        frames();
    }
    PAGE_BASE *shown() const { return dynamic_cast<PAGE_BASE *>(area_page(manager, AREA_CONTENT)); }
    int32_t shown_id() const { return manager->get_area_page_id(AREA_CONTENT); }
    size_t box_count() const { return headless->message_boxes().size(); }
    std::string boxes_since(size_t first) const
    {
        std::string texts;
        for (size_t i = first; i < headless->message_boxes().size(); ++i)
            texts += headless->message_boxes()[i].text_utf8 + "\n";
        return texts;
    }
    static void close_boxes()
    {
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
    }

    std::unique_ptr<OFFSEASON_LEAGUE> fixture;
};

// The page a number opens, and for pages with tabs the tab (0: any).
struct NUMBERED_PAGE {
    int32_t number, page_id, tab;
};

int32_t shown_tab(const PAGE_BASE *page)
{
    if (const auto *team = dynamic_cast<const TEAM_PAGE *>(page))
        return team->tab_id;
    if (const auto *news = dynamic_cast<const LEAGUE_NEWS_PAGE *>(page))
        return news->tab;
    if (const auto *transactions = dynamic_cast<const LEAGUE_TRANSACTIONS_PAGE *>(page))
        return transactions->tab_item_id;
    if (const auto *vote = dynamic_cast<const VOTE_PAGE *>(page))
        return vote->tab_item_id;
    if (const auto *standings = dynamic_cast<const LEAGUE_STANDINGS_PAGE *>(page))
        return standings->tab;
    if (const auto *history = dynamic_cast<const LEAGUE_HISTORY_PAGE *>(page))
        return history->tab_item_id;
    return 0;
}

TEST_F(PageClicksTest, EveryPageNumberOpensItsPage)
{
    const int32_t lineups = fixture->team->uses_dh() ? 14 : 12;
    // A league that hides its draft pool shows its free agents instead.
    const int32_t draft_pool = fixture->league->show_draft_pool ? 4 : 1;
    const NUMBERED_PAGE pages[] = {
        {1, DRAFT_PAGE_ID, 0},           {2, DRAFT_PAGE_ID, 0},          {3, TRANSACTIONS_PAGE_ID, draft_pool},
        {4, TRANSACTIONS_PAGE_ID, 6},    {5, DRAFT_NEGOTIATION_PAGE_ID, 0}, {6, DRAFT_PAGE_ID, 0},
        {7, DRAFT_PAGE_ID, 0},           {8, DRAFT_PAGE_ID, 0},          {9, MANAGER_HOME_PAGE_ID, 0},
        {10, MANAGER_JOBS_PAGE_ID, 0},   {11, TRANSACTIONS_PAGE_ID, 1},  {12, TRANSACTIONS_PAGE_ID, 2},
        {13, TRANSACTIONS_PAGE_ID, 8},   {14, TRANSACTIONS_PAGE_ID, 11}, {15, TRANSACTIONS_PAGE_ID, 14},
        {16, TRANSACTIONS_PAGE_ID, 7},   {17, TEAM_PAGE_ID, lineups},    {18, TEAM_PAGE_ID, 11},
        {19, TEAM_PAGE_ID, 22},          {20, TEAM_PAGE_ID, 28},         {21, TEAM_PAGE_ID, 36},
        {22, TEAM_PAGE_ID, 34},          {23, TEAM_PAGE_ID, 36},         {24, TEAM_PAGE_ID, 36},
        {25, TEAM_PAGE_ID, 36},          {26, TEAM_PAGE_ID, 7},          {27, TEAM_PAGE_ID, 6},
        {28, TEAM_PAGE_ID, 5},           {29, TEAM_PAGE_ID, 26},         {30, LEAGUE_NEWS_PAGE_ID, 5},
        {31, LEAGUE_NEWS_PAGE_ID, 2},    {32, LEAGUE_STATS_PAGE_ID, 0},  {33, SPRING_PAGE_ID, 0},
        {34, LEAGUE_STANDINGS_PAGE_ID, 0}, {35, LEAGUE_HISTORY_PAGE_ID, 0}, {36, LEAGUE_NEWS_PAGE_ID, 5},
        {37, LEAGUE_NEWS_PAGE_ID, 5},    {38, LEAGUE_NEWS_PAGE_ID, 5},   {39, TEAM_PAGE_ID, 36},
        {40, LEAGUE_NEWS_PAGE_ID, 5},    {41, VOTE_PAGE_ID, 0},          {42, VOTE_PAGE_ID, 0},
        {43, ARBITRATION_PAGE_ID, 0},    {44, TEAM_PAGE_ID, 6},          {45, TEAM_PAGE_ID, 8},
        {46, TEAM_PAGE_ID, 41},          {47, MANAGER_NEWS_PAGE_ID, 0},  {48, TEAM_PAGE_ID, 1},
    };
    // The reports a number preselects on the team's or the league's
    // Reports tab.
    const std::vector<std::pair<int32_t, int32_t>> team_reports = {{23, 37}, {24, 46}, {25, 47}, {39, 35}};
    const std::vector<std::pair<int32_t, int32_t>> league_reports = {{36, 521}, {37, 520}, {38, 524}, {40, 525}};
    std::string table = "number\tpage id\ttitle\n";
    for (const NUMBERED_PAGE &expected : pages) {
        SCOPED_TRACE(expected.number);
        close_boxes();
        const size_t boxes = box_count();
        show(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_PAGE_BY_NUMBER, expected.number));
        ASSERT_NE(shown(), nullptr);
        EXPECT_EQ(shown_id(), expected.page_id);
        if (expected.tab) {
            EXPECT_EQ(shown_tab(shown()), expected.tab);
        }
        for (const auto &[number, report] : team_reports) {
            if (number == expected.number) {
                EXPECT_EQ(team_page_settings.team_report_id, report);
            }
        }
        for (const auto &[number, report] : league_reports) {
            if (number == expected.number) {
                EXPECT_EQ(league_report_id, report);
            }
        }
        EXPECT_EQ(boxes_since(boxes), "");
        table += std::to_string(expected.number) + "\t" + std::to_string(shown_id()) + "\t" + shown()->page_title
                 + "\n";
    }
    // A number outside the table: the manager's home page.
    show(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_PAGE_BY_NUMBER, 49));
    EXPECT_EQ(shown_id(), MANAGER_HOME_PAGE_ID);
    if (const char *path = std::getenv("KVRN_PAGE_NUMBERS_TABLE"))
        std::ofstream(path) << table;
}

// A text area with no handler of its own, as the home page's welcome text,
// task list and shortlist are: a click on a page link or a player's name
// opens what it names.
TEST_F(PageClicksTest, LinksOfATextWithoutItsOwnHandlerOpenTheirPages)
{
    ASSERT_NE(hyper_text_link_handler, nullptr);
    const PLAYER *player = nullptr;
    for (const PLAYER *candidate : fixture->database->active_players)
        if (candidate->organization_id == fixture->team->team_id) {
            player = candidate;
            break;
        }
    ASSERT_NE(player, nullptr);
    struct CASE {
        std::string tag;
        int32_t page_id;
    };
    const CASE cases[] = {{"<lineups / depth charts:page#17>", TEAM_PAGE_ID},
                          {"<manager options:page#9>", MANAGER_HOME_PAGE_ID},
                          {player->get_link_tag().c_str(), PLAYER_PAGE_ID},
                          {"<" + std::string(fixture->team->name.c_str()) + ":team#"
                               + std::to_string(fixture->team->team_id) + ">",
                           TEAM_PAGE_ID}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.tag);
        show(open_page_by_number(34));   // away from the pages the links open
        ASSERT_EQ(shown_id(), LEAGUE_STANDINGS_PAGE_ID);
        auto *text = new HYPER_TEXT("BOX_STATS", 400, 0);
        text->x = 100;
        text->y = 300;
        text->set_text(c.tag.c_str());
        manager->areas[AREA_CONTENT].root->add_child(text, false);
        frames();
        int px = 0, py = 0;
        for (int dy = 0; dy < 30 && !px; ++dy)
            for (int dx = 0; dx < 200 && !px; ++dx)
                if (text->link_at(100 + dx, 300 + dy) == 0) {
                    px = 100 + dx;
                    py = 300 + dy;
                }
        ASSERT_NE(px, 0) << "the link is drawn";
        press_at(px, py);
        frames();
        release_left();
        frames(4);
        EXPECT_EQ(shown_id(), c.page_id);
    }
}

// The mailbox opens on the mail that stopped the days, not on an older
// unread news item.
TEST_F(PageClicksTest, AMailsInterruptLeadsToTheMailboxOnThatMail)
{
    DATABASE &database = *fixture->database;
    const HUMAN_MANAGER *human = database.active_human_manager;
    ASSERT_NE(human, nullptr);
    auto older_news = std::make_unique<MAIL_MESSAGE>();
    older_news->date = database.world->current_date;
    older_news->date.subtract_days(5);
    older_news->delivery = 3;
    older_news->set_subject("Older league news");
    database.post_message(std::move(older_news), false);
    auto answer = std::make_unique<MAIL_MESSAGE>();
    answer->date = database.world->current_date;
    answer->addressee_id = human->player_id;
    answer->set_subject("Reaction to Trade Proposal");
    show(open_page_by_number(34));
    // Its arrival raises the notice that stops the days.
    const int32_t answer_id = database.post_message(std::move(answer), false)->id;
    ASSERT_TRUE(is_sim_interrupt_raised());
    frames(4);
    EXPECT_FALSE(is_sim_interrupt_raised());
    ASSERT_FALSE(headless->message_boxes().empty());
    EXPECT_EQ(headless->message_boxes().back().title_utf8, "Attention!");
    ASSERT_EQ(shown_id(), MANAGER_NEWS_PAGE_ID);
    const auto *mailbox = dynamic_cast<const MANAGER_NEWS_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(mailbox, nullptr);
    EXPECT_EQ(mailbox->selected_message_id, answer_id);
}

// An expansion's boxes lead where they say: the protection-list deadline's
// "taken to the protection list screen" to the Protection Lists tab, the
// draft's "taken to the draft screen" to the draft's rules.
TEST_F(PageClicksTest, AnExpansionsBoxLeadsToTheTabItNames)
{
    DATABASE &database = *fixture->database;
    WORLD &world = *database.world;
    LEAGUE &league = *fixture->league;
    struct CASE {
        int32_t event_type;
        const char *event_name;
        const char *box_says;
        int32_t tab;
    };
    const CASE cases[] = {
        {6, "Expansion Draft Protection Lists Deadline", "taken to the protection list screen", DRAFT_TAB_PROTECTION},
        {7, "Expansion Draft", "taken to the draft screen", DRAFT_TAB_RULES},
    };
    league.next_draft_type = 2;
    // The gate reads the events once today's games are played.
    for (int32_t i = 0; i < world.schedule.count(); ++i)
        if (SCHEDULED_GAME *game = world.schedule.get(i); game->get_date().same_day(world.current_date))
            game->played = 1;
    // The manager keeps his roster's decisions: the list is his to hand in.
    fixture->team->prevent_any_moves = 1;
    fixture->team->protection_list_submitted = 0;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.event_name);
        world.league_events.clear_elements();
        world.add_league_event(world.current_date, c.event_type, league.league_id, c.event_name);
        show(open_page_by_number(34));
        const size_t boxes = box_count();
        ASSERT_FALSE(world.check_pending_human_decisions());
        ASSERT_TRUE(is_sim_interrupt_raised());
        frames(4);
        EXPECT_FALSE(is_sim_interrupt_raised());
        EXPECT_NE(boxes_since(boxes).find(c.box_says), std::string::npos) << boxes_since(boxes);
        ASSERT_EQ(shown_id(), DRAFT_PAGE_ID);
        const auto *page = dynamic_cast<const DRAFT_PAGE *>(area_page(manager, AREA_CONTENT));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_EQ(page->frame->get_selected_item_id(), c.tab);
    }
}

}  // namespace

namespace {

// Every list box of the page, those in grid cells too.
std::vector<WM_LIST_BOX *> list_boxes_of(WM_SCREEN_OBJECT *root)
{
    std::vector<WM_LIST_BOX *> found;
    std::vector<WM_SCREEN_OBJECT *> open = {root};
    while (!open.empty()) {
        WM_SCREEN_OBJECT *object = open.back();
        open.pop_back();
        if (!object)
            continue;
        if (auto *list = dynamic_cast<WM_LIST_BOX *>(object))
            found.push_back(list);
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
            open.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        if (auto *grid = dynamic_cast<WM_GRID *>(object))
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_column_count(); ++column)
                    open.push_back(grid->get_cell_object(row, column));
    }
    return found;
}

// The trade screen's partner list names two teams of one city by their
// nicknames too: "Chicago" twice told the player nothing.
TEST_F(PageClicksTest, TheTradePartnerListTellsTwoTeamsOfOneCityApart)
{
    PTRARRAY teams;
    fixture->league->get_teams(&teams, true);
    std::vector<TEAM *> others;
    for (int32_t i = 0; i < teams.count(); ++i)
        if (TEAM *team = teams.get_as<TEAM>(i);
            team && team->parent_team_id == 0 && team->team_id != fixture->team->team_id)
            others.push_back(team);
    teams.clear_elements();
    ASSERT_GE(others.size(), 3u);
    others[1]->name.set(others[0]->name.c_str());   // two teams of one city
    selected_trade_league_id = fixture->league->league_id;
    show(open_transactions_page(TT_TRADE, 0, 0));
    ASSERT_EQ(shown_id(), TRANSACTIONS_PAGE_ID);
    std::vector<std::string> captions;
    for (WM_LIST_BOX *list : list_boxes_of(manager->areas[AREA_CONTENT].root.get()))
        if (list->get_popup() && list->item_count() > 0 && list->get_popup()->get_item(0)
            && std::string(list->get_popup()->get_item(0)->get_caption()) == "No Team Selected")
            for (int i = 1; i < list->item_count(); ++i)
                if (WM_BUTTON *entry = list->get_popup()->get_item(i))
                    captions.push_back(entry->get_caption());
    ASSERT_EQ(captions.size(), others.size());
    for (const TEAM *team : {others[0], others[1]}) {
        const std::string full = team->get_name(true).c_str();
        EXPECT_EQ(std::count_if(captions.begin(), captions.end(),
                                [&](const std::string &caption) { return caption.rfind(full, 0) == 0; }),
                  1)
            << full;
    }
    const std::string plain = others[2]->get_name(false).c_str(), full = others[2]->get_name(true).c_str();
    EXPECT_NE(std::find_if(captions.begin(), captions.end(),
                           [&](const std::string &caption) {
                               return caption.rfind(plain, 0) == 0 && caption.rfind(full, 0) != 0;
                           }),
              captions.end())
        << "a city of one team keeps its plain name";
}

// The first values of a page's link, for the pages that show one record:
// the rest of each link keeps the page's starting values.
std::vector<int32_t> first_link_values(int32_t page_id, const OFFSEASON_LEAGUE &league)
{
    const int32_t team = league.team->team_id, league_id = league.league->league_id;
    switch (page_id) {
    case TEAM_PAGE_ID: return {team, 1};
    case LEAGUE_HOME_PAGE_ID:
    case LEAGUE_SCHEDULE_PAGE_ID:
    case LEAGUE_NEWS_PAGE_ID:
    case LEAGUE_STANDINGS_PAGE_ID:
    case LEAGUE_STATS_PAGE_ID:
    case LEAGUE_HISTORY_PAGE_ID: return {league_id};
    case PLAYER_PAGE_ID:
    case PLAYER_CONTRACT_PAGE_ID:
        for (const PLAYER *player : league.database->active_players)
            if (player->organization_id == team)
                return {player->player_id};
        return {};
    default: return {};
    }
}

TEST_F(PageClicksTest, BackAndForwardMakeEveryPageOfTheFactoryAgainWithoutABox)
{
    constexpr int32_t LAST_PAGE_ID = 60;
    std::string failures;
    int walked = 0;
    for (int32_t page_id = 1; page_id <= LAST_PAGE_ID; ++page_id) {
        if (!has_page_constructor(page_id))
            continue;
        SCOPED_TRACE(page_id);
        close_boxes();
        reset_browser_navigation();
        // The page as a first visit makes it, then another page after it.
        PAGE_LINK first;
        first.page_id = page_id;
        for (int32_t value : first_link_values(page_id, *fixture))
            first.put_int32(value);
        first.rewind();
        WM_PAGE_BASE *page = create_page_from_link(manager, first);
        ASSERT_NE(page, nullptr);
        page->install(1);
        show(PMC_INSTALL_PAGES);
        const int32_t made = shown_id();
        show(open_page_by_number(34));
        close_boxes();
        const size_t boxes = box_count();
        show(navigate_page_history(true, false));
        const int32_t back = shown_id();
        show(navigate_page_history(false, false));
        const int32_t forward = shown_id();
        show(navigate_page_history(true, false));
        const int32_t back_again = shown_id();
        const std::string texts = boxes_since(boxes);
        if (made != page_id || back != page_id || forward != LEAGUE_STANDINGS_PAGE_ID || back_again != page_id
            || !texts.empty())
            failures += "page " + std::to_string(page_id) + ": made " + std::to_string(made) + ", back "
                        + std::to_string(back) + ", forward " + std::to_string(forward) + ", back "
                        + std::to_string(back_again) + (texts.empty() ? "" : ", boxes:\n" + texts) + "\n";
        ++walked;
    }
    EXPECT_EQ(failures, "");
    EXPECT_GE(walked, 40);
}

}  // namespace

namespace {

// The button of that caption on the top box, or null.
WM_BUTTON *box_button(const char *caption)
{
    if (wm_toolkit.dialog_stack.empty())
        return nullptr;
    std::vector<const WM_SCREEN_OBJECT *> open = {wm_toolkit.dialog_stack.back()};
    while (!open.empty()) {
        const WM_SCREEN_OBJECT *object = open.back();
        open.pop_back();
        if (auto *button = dynamic_cast<WM_BUTTON *>(const_cast<WM_SCREEN_OBJECT *>(object));
            button && button->get_caption() == std::string(caption))
            return button;
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
            open.push_back(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    }
    return nullptr;
}

// A message's OK and a question's Cancel close their box on pages that
// have no answer of their own to them: the trade screen (whose offer's
// Information box stayed), the league home page and the team page.
TEST_F(PageClicksTest, AMessagesOkAndAQuestionsCancelCloseTheBoxOnAnyPage)
{
    constexpr int32_t UNANSWERED_OK = 987654;
    for (int32_t number : {13, 34, 48}) {
        SCOPED_TRACE(number);
        show(open_page_by_number(number));
        for (const char *caption : {"OK", "Cancel"}) {
            SCOPED_TRACE(caption);
            VOND_STRING title("Information"), text("You have officially submitted the offer.");
            if (std::string(caption) == "OK")
                show_help_ok_box(0, shown(), title, text);
            else
                show_ok_cancel_box(shown(), UNANSWERED_OK, title, text, -1, PAGE_BOX_CANCEL);
            frames();
            WM_BUTTON *button = box_button(caption);
            ASSERT_NE(button, nullptr);
            press_at(button->x + button->width / 2, button->y + button->height / 2);
            frames();
            release_left();
            frames(3);
            EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
            close_boxes();
        }
    }
}

}  // namespace

namespace {

class TopBarClicksTest : public PageClicksTest {
protected:
    void SetUp() override
    {
        PageClicksTest::SetUp();
        if (HasFatalFailure())
            return;
        // A simulation an earlier test started leaves the bars' switches off.
        bar_buttons_on = bar_date_on = true;
        show(enter_game_frame(manager));
        frames(4);
        ASSERT_NE(menu(TOP_BAR_MENU::MANAGER), nullptr);
    }
    // The human's team owes nothing that stops the days: its expansion
    // protection list, due in the offseason the league was played into
    // (when its season ended moves that date), is handed in.
    void hand_in_the_humans_protection_lists()
    {
        for (int32_t i = 0; i < fixture->database->teams.count(); ++i)
            if (TEAM *team = fixture->database->teams.get(i); team && team->human_team)
                team->protection_list_submitted = 1;
    }
    void click(WM_SCREEN_OBJECT *control)
    {
        ASSERT_NE(control, nullptr);
        press_at(control->x + 4, control->y + 4);
        manager->frame();
        release_left();
        frames(4);
    }
    // The item of a sub-menu of the menu, the sub-menu opened by pointing
    // at it, as a person moves down the menu.
    WM_BUTTON *sub_item(WM_MENU *menu, const char *submenu_caption, const char *caption)
    {
        if (menu && !menu->is_popup_open())
            click(menu);
        frames(16);   // the menu has slid open, as before a person reads it
        WM_MENU *submenu = nullptr;
        WM_FLOATING_MENU *holder = menu ? menu->get_popup() : nullptr;
        for (int index = 0; holder && index < holder->get_row_count() && !submenu; ++index)
            if (auto *made = dynamic_cast<WM_MENU *>(holder->get_grid()->get_cell_object(index, 0));
                made && std::string(made->get_caption()) == submenu_caption)
                submenu = made;
        if (!submenu) {
            ADD_FAILURE() << "no sub-menu " << submenu_caption;
            return nullptr;
        }
        headless->inject_mouse_move(submenu->x + 4, submenu->y - 4);
        frames(2);
        headless->inject_mouse_move(submenu->x + 8, submenu->y + submenu->height / 2);
        frames(3);
        if (!submenu->get_popup() || !submenu->get_popup()->visible) {
            ADD_FAILURE() << "the sub-menu " << submenu_caption << " did not open";
            return nullptr;
        }
        WM_FLOATING_MENU *popup = submenu->get_popup();
        for (int index = 0; index < popup->get_row_count(); ++index)
            if (WM_BUTTON *button = popup->get_item(index); button && std::string(button->get_caption()) == caption)
                return button;
        return nullptr;
    }
    // The menu's item with the caption, its popup opened by a click.
    WM_BUTTON *item(WM_MENU *menu, const char *caption)
    {
        if (!menu)
            return nullptr;
        if (!menu->is_popup_open())
            click(menu);
        WM_FLOATING_MENU *popup = menu->get_popup();
        for (int index = 0; popup && index < popup->get_row_count(); ++index)
            if (WM_BUTTON *button = popup->get_item(index); button && std::string(button->get_caption()) == caption)
                return button;
        return nullptr;
    }
    // The bar is built again as pages change their titles: its menus are
    // looked up afresh for each click.
    WM_MENU *menu(TOP_BAR_MENU which)
    {
        auto *bar = dynamic_cast<UPPER_AREA_PAGE *>(area_page(manager, AREA_TOP_BAR));
        if (!bar)
            return nullptr;
        switch (which) {
        case TOP_BAR_MENU::GAME: return bar->game_menu;
        case TOP_BAR_MENU::LEAGUE: return bar->league_menu;
        case TOP_BAR_MENU::MANAGER: return bar->manager_menu;
        case TOP_BAR_MENU::AUTO_PLAY: return bar->auto_play_menu;
        default: return nullptr;
        }
    }
};

TEST_F(TopBarClicksTest, TheLeagueAndManagerMenusOpenTheirPages)
{
    struct CASE {
        TOP_BAR_MENU menu;
        const char *caption;
        int32_t page_id, tab;
    };
    const CASE cases[] = {
        {TOP_BAR_MENU::LEAGUE, "Standings", LEAGUE_STANDINGS_PAGE_ID, 0},
        {TOP_BAR_MENU::LEAGUE, "League Statistics", LEAGUE_STATS_PAGE_ID, 0},
        {TOP_BAR_MENU::LEAGUE, "League History", LEAGUE_HISTORY_PAGE_ID, 0},
        {TOP_BAR_MENU::LEAGUE, "League News", LEAGUE_NEWS_PAGE_ID, NEWS_TAB_READ},
        {TOP_BAR_MENU::LEAGUE, "Transactions", TRANSACTIONS_PAGE_ID, 1},
        {TOP_BAR_MENU::LEAGUE, "Spring Coverage", SPRING_PAGE_ID, 0},
        {TOP_BAR_MENU::LEAGUE, "Preseason Predictions", SPRING_PAGE_ID, 0},
        {TOP_BAR_MENU::LEAGUE, "Game Home Screen", WORLD_PAGE_ID, 0},
        {TOP_BAR_MENU::LEAGUE, "Explore World", WORLD_PAGE_ID, 0},
        {TOP_BAR_MENU::MANAGER, "Mailbox", MANAGER_NEWS_PAGE_ID, 0},
        {TOP_BAR_MENU::MANAGER, "My Team", TEAM_PAGE_ID, 1},
        {TOP_BAR_MENU::MANAGER, "Manager History", MANAGER_HISTORY_PAGE_ID, 0},
        {TOP_BAR_MENU::MANAGER, "General Manager Stats", GENERAL_MANAGER_STATS_PAGE_ID, 0},
        {TOP_BAR_MENU::MANAGER, "Available Jobs", MANAGER_JOBS_PAGE_ID, 0},
        {TOP_BAR_MENU::MANAGER, "Manager Options", MANAGER_HOME_PAGE_ID, 0},
        {TOP_BAR_MENU::MANAGER, "Manager Home", MANAGER_HOME_PAGE_ID, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.caption);
        stats_choices.stats_league_scope_choice = 2;
        const size_t boxes = box_count();
        WM_BUTTON *entry = item(menu(c.menu), c.caption);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->is_enabled());
        click(entry);
        EXPECT_EQ(shown_id(), c.page_id);
        if (c.tab) {
            EXPECT_EQ(shown_tab(shown()), c.tab);
        }
        if (c.page_id == LEAGUE_STATS_PAGE_ID) {
            EXPECT_EQ(stats_choices.stats_league_scope_choice, -1) << "the scope starts from the whole league";
        }
        if (const auto *team = dynamic_cast<const TEAM_PAGE *>(shown())) {
            EXPECT_EQ(team->team_id, fixture->team->team_id);
        }
        EXPECT_EQ(boxes_since(boxes), "");
    }
    // The auto-play targets and the help request are there for a loaded game.
    for (const char *caption : {"... Next Week", "... Next Month", "... Next Year", "... until selected Date"}) {
        WM_BUTTON *entry = item(menu(TOP_BAR_MENU::AUTO_PLAY), caption);
        ASSERT_NE(entry, nullptr) << caption;
        EXPECT_TRUE(entry->is_enabled()) << caption;
    }
    click(item(menu(TOP_BAR_MENU::GAME), "HELP (F1)"));
    EXPECT_FALSE(app_state.help_requested) << "the page on screen took the request";
}

// The manager's home is one click away from a page of every group, and
// Back from it makes that page again without a box; the schedule's page
// once said it could not be made again.
TEST_F(TopBarClicksTest, TheManagerHomeIsReachedFromEveryPageGroupAndBackReturns)
{
    struct CASE {
        const char *name;
        int32_t number;   // a page number, or 0: the League menu's Schedule
        int32_t page_id;
    };
    const CASE cases[] = {
        {"schedule", 0, LEAGUE_SCHEDULE_PAGE_ID},         {"team", 48, TEAM_PAGE_ID},
        {"draft", 1, DRAFT_PAGE_ID},                      {"transactions", 13, TRANSACTIONS_PAGE_ID},
        {"league statistics", 32, LEAGUE_STATS_PAGE_ID},  {"standings", 34, LEAGUE_STANDINGS_PAGE_ID},
        {"league news", 31, LEAGUE_NEWS_PAGE_ID},         {"spring", 33, SPRING_PAGE_ID},
        {"voting", 41, VOTE_PAGE_ID},                     {"arbitration", 43, ARBITRATION_PAGE_ID},
        {"mailbox", 47, MANAGER_NEWS_PAGE_ID},            {"jobs", 10, MANAGER_JOBS_PAGE_ID},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        close_boxes();
        if (c.number)
            show(open_page_by_number(c.number));
        else
            click(item(menu(TOP_BAR_MENU::LEAGUE), "Schedule"));
        ASSERT_EQ(shown_id(), c.page_id);
        const size_t boxes = box_count();
        WM_BUTTON *home = item(menu(TOP_BAR_MENU::MANAGER), "Manager Home");
        ASSERT_NE(home, nullptr);
        EXPECT_TRUE(home->is_enabled());
        click(home);
        EXPECT_EQ(shown_id(), MANAGER_HOME_PAGE_ID);
        auto *bar = dynamic_cast<UPPER_AREA_PAGE *>(area_page(manager, AREA_TOP_BAR));
        ASSERT_NE(bar, nullptr);
        click(bar->back_button);
        EXPECT_EQ(shown_id(), c.page_id);
        EXPECT_EQ(boxes_since(boxes), "");
    }
}

// The almanac options say the almanac can be started from the Game menu:
// its entry asks first, and only Yes writes the year's almanac.
TEST_F(TopBarClicksTest, GenerateAlmanacNowAsksAndYesWritesTheYearsAlmanac)
{
    const std::string almanac = fixture->database->league_folder->native_path("news") + "/almanac_"
                                + std::to_string(fixture->database->world->current_date.year);
    for (const char *answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer);
        headless->script_message_box_replies({{"", answer}});
        const size_t boxes = box_count();
        click(item(menu(TOP_BAR_MENU::GAME), "Generate Almanac now"));
        EXPECT_EQ(boxes_since(boxes).substr(0, 52), "Do you really want to generate the almanac now? This");
        EXPECT_EQ(std::ifstream(almanac + "/index.html").good(), std::string(answer) == "Yes");
    }
}

// A click on an auto-play stop's check box, the options panel scrolled
// down to it, leaves the panel where it was, whether the setting rebuilds
// the page (the injury stop enables its days) or not: the panel once sprang
// back to the top, so the next click landed on another box.
TEST_F(TopBarClicksTest, ClickingAStopsCheckBoxKeepsTheOptionsPanelScrolled)
{
    HUMAN_MANAGER *user = fixture->database->active_human_manager;
    ASSERT_NE(user, nullptr);
    struct CASE {
        int row;
        uint8_t HUMAN_MANAGER::*flag;
    };
    const CASE cases[] = {{25, &HUMAN_MANAGER::stop_on_trade_proposal}, {20, &HUMAN_MANAGER::stop_on_injury}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.row);
        click(item(menu(TOP_BAR_MENU::MANAGER), "Manager Options"));
        auto *page = dynamic_cast<MANAGER_HOME_PAGE *>(shown());
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->left_grid, nullptr);
        ASSERT_GT(page->left_grid->scroll_range(), 0) << "the panel scrolls at this size";
        page->left_grid->set_parameter(0);   // scrolled to the bottom
        frames();
        auto *box = dynamic_cast<WM_CHECK_BOX *>(page->left_grid->get_cell_object(c.row, 0));
        ASSERT_NE(box, nullptr);
        const uint8_t before = user->*c.flag;
        WM_BUTTON *square = box->box_button();
        press_at(square->x + square->width / 2, square->y + square->height / 2);
        frames();
        release_left();
        frames(3);
        EXPECT_NE(user->*c.flag, before) << "the click reached the box";
        page = dynamic_cast<MANAGER_HOME_PAGE *>(shown());
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->left_grid, nullptr);
        EXPECT_EQ(page->left_grid->scroll_value(), 0);
    }
}

// League > Select Manager ends on the chosen manager's home, whatever page
// was shown before.
TEST_F(TopBarClicksTest, SelectManagerLeadsToTheChosenManagersHome)
{
    click(item(menu(TOP_BAR_MENU::MANAGER), "My Team"));
    ASSERT_EQ(shown_id(), TEAM_PAGE_ID);
    click(item(menu(TOP_BAR_MENU::LEAGUE), "Select Manager"));
    const HUMAN_MANAGER *human = fixture->database->active_human_manager;
    ASSERT_NE(human, nullptr);
    auto *dialog = wm_toolkit.dialog_stack.empty()
                       ? nullptr
                       : dynamic_cast<SELECT_MANAGER_DIALOG *>(wm_toolkit.dialog_stack.back());
    ASSERT_NE(dialog, nullptr);
    const auto &records = dialog->records();
    const auto found = std::find(records.begin(), records.end(), human);
    ASSERT_NE(found, records.end());
    auto *row = dynamic_cast<WM_BUTTON *>(
        dialog->manager_grid()->get_cell_object(static_cast<int>(found - records.begin()), 1));
    ASSERT_NE(row, nullptr) << "the manager's row in the dialog";
    click(row);
    click(box_button("Select Manager"));
    frames(4);
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    EXPECT_EQ(shown_id(), MANAGER_HOME_PAGE_ID);
    EXPECT_EQ(fixture->database->active_human_manager, human);
}

// The League menu's sub-menus reach every transactions tab a general
// manager works from and the season's pages, each opened by pointing at the
// sub-menu once and clicking its entry.
TEST_F(TopBarClicksTest, TheLeagueMenusSubMenusOpenTheTransactionsTabsAndTheSeasonsPages)
{
    struct CASE {
        const char *submenu, *caption;
        int32_t page_id, tab;
    };
    const int32_t draft_pool = fixture->league->show_draft_pool ? TT_DRAFT_POOL : TT_FREE_AGENTS;
    const int32_t waivers = fixture->league->rules_waiver_period_length ? TT_WAIVER_WIRE : TT_FREE_AGENTS;
    const CASE cases[] = {
        {"Transactions Center", "Free Agents", TRANSACTIONS_PAGE_ID, TT_FREE_AGENTS},
        {"Transactions Center", "Pending Offers", TRANSACTIONS_PAGE_ID, TT_PLAYER_OFFERS},
        {"Transactions Center", "Player Trade", TRANSACTIONS_PAGE_ID, TT_TRADE},
        {"Transactions Center", "Trading Block", TRANSACTIONS_PAGE_ID, TT_TRADING_BLOCK},
        {"Transactions Center", "Waiver Wire", TRANSACTIONS_PAGE_ID, waivers},
        {"Transactions Center", "Draft Pool", TRANSACTIONS_PAGE_ID, draft_pool},
        {"Transactions Center", "Draft Order", TRANSACTIONS_PAGE_ID, TT_DRAFT_ORDER},
        {"Transactions Center", "Available Personnel", TRANSACTIONS_PAGE_ID, TT_PERSONNEL},
        {"Transactions Center", "Offseason Center", TRANSACTIONS_PAGE_ID, TT_OFFSEASON_CENTER},
        {"Season", "Playoffs", LEAGUE_STANDINGS_PAGE_ID, STANDINGS_TAB_PLAYOFFS},
        {"Season", "Award Voting", VOTE_PAGE_ID, VOTE_TAB_AWARDS},
        {"Season", "All-Star Ballot", VOTE_PAGE_ID, VOTE_TAB_ALLSTARS},
        {"Season", "Champions", LEAGUE_HISTORY_PAGE_ID, HISTORY_TAB_CHAMPIONS},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.caption);
        const size_t boxes = box_count();
        WM_BUTTON *entry = sub_item(menu(TOP_BAR_MENU::LEAGUE), c.submenu, c.caption);
        ASSERT_NE(entry, nullptr) << "the sub-menu opened on the first pointing";
        EXPECT_TRUE(entry->is_enabled());
        click(entry);
        EXPECT_EQ(shown_id(), c.page_id);
        EXPECT_EQ(shown_tab(shown()), c.tab);
        EXPECT_EQ(boxes_since(boxes), "");
        close_boxes();
    }
}

}  // namespace

namespace {

// The bars' buttons: the top bar's mail count and the bottom bar's news
// button count the manager's unread mail and news, and a click on a bottom
// bar button opens its page.
TEST_F(TopBarClicksTest, TheBarsButtonsCountTheUnreadMailAndNewsAndOpenTheirPages)
{
    PTRARRAY unread;
    get_manager_messages(*fixture->database, &unread, MESSAGE_FILTER_ALL, true, 0);
    int mail = 0, news = 0;
    for (int32_t i = 0; i < unread.count(); ++i)
        ++(unread.get_as<MAIL_MESSAGE>(i)->delivery == 0 ? mail : news);
    const auto *top = dynamic_cast<UPPER_AREA_PAGE *>(area_page(manager, AREA_TOP_BAR));
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->top_bar_buttons.size(), 1u);
    EXPECT_EQ(std::string(top->top_bar_buttons[0]->get_caption()), "Mail (" + std::to_string(mail) + ")");
    auto bottom_buttons = [&] {
        const auto *bottom = dynamic_cast<LOWER_AREA_PAGE *>(area_page(manager, AREA_BOTTOM_BAR));
        return bottom ? bottom->buttons : std::vector<WM_BUTTON *>();
    };
    std::vector<std::string> captions;
    for (const WM_BUTTON *button : bottom_buttons())
        captions.push_back(button->get_caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"Game Home", "League Home", "My Team",
                                                  "News (" + std::to_string(news) + ")"}));
    const int32_t pages[] = {WORLD_PAGE_ID, LEAGUE_HOME_PAGE_ID, TEAM_PAGE_ID, MANAGER_NEWS_PAGE_ID};
    for (size_t i = 0; i < std::size(pages); ++i) {
        SCOPED_TRACE(i);
        const std::vector<WM_BUTTON *> buttons = bottom_buttons();
        ASSERT_EQ(buttons.size(), std::size(pages));
        click(buttons[i]);
        EXPECT_EQ(shown_id(), pages[i]);
    }
}

}  // namespace

namespace {

// The first and last rows where the window shows other pixels than a full
// redraw paints, "" when it shows the same.
std::string rows_unlike_a_full_redraw()
{
    const std::vector<uint32_t> presented = presented_copy(static_cast<const HEADLESS_BACKEND *>(platform_backend()));
    redraw_screen();
    const std::vector<uint32_t> full = screen_copy();
    if (presented.size() != full.size())
        return "another size";
    const int width = get_screen_width(0);
    int first = -1, last = -1;
    for (size_t i = 0; i < full.size(); ++i)
        if (presented[i] != full[i]) {
            last = static_cast<int>(i) / width;
            first = first < 0 ? last : first;
        }
    return first < 0 ? "" : "rows " + std::to_string(first) + " to " + std::to_string(last);
}

// A box's Help opens the help over the page; once it is closed with its
// OK, every pixel the window shows is what a full redraw paints: no piece
// of the help (its title bar over the top bar) stays behind.
TEST_F(TopBarClicksTest, ClosingABoxsHelpLeavesNothingOfItOnTheScreen)
{
    ASSERT_TRUE(help_system_construct());
    FOLDER shipped;
    ASSERT_TRUE(shipped.set_from_existing_path((source_data_folder() + "/help/templates").c_str()));
    ASSERT_TRUE(copy_tree(shipped, help_system()->templates_folder, true, true));
    frames(3);
    ASSERT_EQ(rows_unlike_a_full_redraw(), "") << "before the box";
    VOND_STRING title("Information"), text("You have officially submitted the offer.");
    show_help_ok_box(0, shown(), title, text);
    frames();
    WM_BUTTON *help = box_button("Help");
    ASSERT_NE(help, nullptr);
    click(help);
    ASSERT_TRUE(is_help_dialog_open());
    // The help's own OK, then the box's.
    for (int closed = 0; closed < 2; ++closed) {
        WM_BUTTON *ok = box_button("OK");
        ASSERT_NE(ok, nullptr) << closed;
        click(ok);
    }
    EXPECT_FALSE(is_help_dialog_open());
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    frames(3);
    EXPECT_EQ(rows_unlike_a_full_redraw(), "");
    help_system_destroy();
}

}  // namespace

namespace {

// The ticker under the menus: the manager's game of the day with its score
// once played, the teams alone while scores are hidden, and the count of
// his league's score updates.
TEST_F(TopBarClicksTest, TheScoreTickerShowsTheManagersGameOfTheDay)
{
    WORLD &world = *fixture->database->world;
    const TEAM *opponent = nullptr;
    for (int32_t i = 0; i < fixture->database->teams.count() && !opponent; ++i) {
        const TEAM *team = fixture->database->teams.get(i);
        if (team && team->league_id == fixture->team->league_id && team->team_id != fixture->team->team_id)
            opponent = team;
    }
    ASSERT_NE(opponent, nullptr);
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = fixture->team->league_id;
    game->away_team = opponent->team_id;
    game->home_team = fixture->team->team_id;
    game->day = world.current_date.day;
    game->month = world.current_date.month;
    game->year = world.current_date.year;
    game->played = 1;
    game->runs0 = 2;
    game->runs1 = 5;
    world.add_scheduled_game(std::move(game));
    auto update = std::make_unique<SCORE_UPDATE>();
    update->league_id = fixture->team->league_id;
    world.score_updates.add(std::move(update));
    const std::string teams = std::string(opponent->abbr.c_str()) + " 2 - " + fixture->team->abbr.c_str() + " 5";
    const struct {
        bool hidden;
        std::string text;
    } cases[] = {{false, "Final: " + teams + " | 1 score update"},
                 {true, "Final: " + std::string(opponent->abbr.c_str()) + " @ " + fixture->team->abbr.c_str()
                            + " | 1 score update"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hidden);
        hide_scores = c.hidden;
        UPPER_AREA_PAGE::refresh_score_ticker();
        frames(3);
        const auto *bar = dynamic_cast<UPPER_AREA_PAGE *>(area_page(manager, AREA_TOP_BAR));
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->score_ticker, nullptr);
        EXPECT_EQ(std::string(bar->score_ticker->get_text()), c.text);
    }
    hide_scores = false;
}

}  // namespace

namespace {

// The date control: a later date picked, the question answered Yes (the
// world keeps that it was), and the days played on the simulation page.
TEST_F(TopBarClicksTest, TheDateControlAsksThenPlaysToThePickedDate)
{
    WORLD &world = *fixture->database->world;
    world.auto_play_confirmed = 0;
    hand_in_the_humans_protection_lists();
    click(item(menu(TOP_BAR_MENU::AUTO_PLAY), "... until selected Date"));
    auto *dialog = dynamic_cast<SELECT_DATE_DIALOG *>(wm_toolkit.dialog_stack.empty() ? nullptr
                                                                                     : wm_toolkit.dialog_stack.back());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->date_selector(), nullptr);
    CALENDAR_DATE target = world.current_date;
    target.add_days(2);
    dialog->date_selector()->set_date(target);
    const size_t boxes = box_count();
    const CALENDAR_DATE before = world.current_date;
    WM_BUTTON *ok = box_button("OK");
    ASSERT_NE(ok, nullptr);
    click(ok);
    // The first box is the question (a mail may stop the days after it).
    EXPECT_EQ(boxes_since(boxes).substr(0, 47), "Do you want to auto-play to the selected date?\n");
    EXPECT_EQ(world.auto_play_confirmed, 1);
    EXPECT_TRUE(shown_id() == SIMULATION_PAGE_ID || world.current_date.is_after(before)) << shown_id();
}

}  // namespace

namespace {

// The Auto-Play menu lists the league's pending events after the year, as
// the schedule page's event menu does, and one of them plays on to it.
TEST_F(TopBarClicksTest, TheAutoPlayMenuListsThePendingEventsAndPlaysToOne)
{
    const WORLD &world = *fixture->database->world;
    const LEAGUE *league = fixture->database->get_league(app_state.current_league_id);
    ASSERT_NE(league, nullptr);
    std::vector<std::string> expected = {"... Next Week", "... Next Month", "... Next Year"};
    for (const LEAGUE_EVENT *event : auto_play_events(world, *league))
        expected.push_back(auto_play_event_caption(*event));
    ASSERT_GT(expected.size(), 3u) << "the offseason league has events ahead";
    WM_MENU *auto_play = menu(TOP_BAR_MENU::AUTO_PLAY);
    ASSERT_NE(auto_play, nullptr);
    click(auto_play);
    WM_FLOATING_MENU *popup = auto_play->get_popup();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> shown;
    for (int index = 0; index < popup->get_row_count() && shown.size() < expected.size(); ++index)
        if (WM_BUTTON *button = popup->get_item(index))
            shown.push_back(button->get_caption());
    EXPECT_EQ(shown, expected);
    hand_in_the_humans_protection_lists();
    const CALENDAR_DATE before = world.current_date;
    click(item(auto_play, expected[3].c_str()));
    EXPECT_TRUE(shown_id() == SIMULATION_PAGE_ID || world.current_date.is_after(before)) << shown_id();
}

}  // namespace

namespace {

// Game > Quit asks first; the question's Cancel leaves the program running.
TEST_F(TopBarClicksTest, QuitAsksAndCancelKeepsThePlaying)
{
    show(open_page_by_number(48));
    click(item(menu(TOP_BAR_MENU::GAME), "Quit"));
    auto *box = dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.empty() ? nullptr : wm_toolkit.dialog_stack.back());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->message_label(), nullptr);
    EXPECT_STREQ(box->message_label()->get_text(), "Are you sure you want to quit the program?");
    click(box_button("Cancel"));
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    EXPECT_EQ(shown_id(), TEAM_PAGE_ID);
}

}  // namespace
