// transactions_page_test.cpp - the league transactions page: its tab sets by
// season and league, redirects and controls, its page link, the page of a
// league gone, the inline lists' selections and the commands' rights.
#include "pages/transactions/transactions_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/league_event.h"
#include "pages/page_factory.h"
#include "pages/transactions/trade_completion.h"
#include "platform/linked_list.h"
#include "support/roster_player.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Fixture for the tests of the transactions page. SetUp puts the world on one date with league 3
// current and in its regular season, so a test states only what it changes. show() builds a page
// in the content area, act() sends it a command, and the static helpers read the result back from
// the widgets, as a user would see it.
class TransactionsPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        // The order here is month, year, day: 10 June 2031.
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        app_state.current_league_id = 3;
        // The last tab shown is kept outside the page, in current_transactions_tab, so what one
        // test leaves there must not reach the next.
        reset_transactions_state();
        install_transactions_pages();
        alpha().league_state = LEAGUE_STATE_REGULAR_SEASON;
    }
    void TearDown() override
    {
        // A null constructor takes this page's entry back out of the registration, so that it does
        // not outlast the fixture that installed it.
        register_page_constructor(TRANSACTIONS_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // Dereferences without a check, so the world must hold a league 3. Changes made through the
    // reference are made in the world itself.
    LEAGUE &alpha() { return *world().get_league(3); }
    // Installs a new page on the given tab and runs the frames that build it. The result is read
    // back from the content area, not taken from the local pointer, so a test sees the page the
    // manager really holds. After a command, tests fetch the page again through shown() instead of
    // relying on the old pointer.
    LEAGUE_TRANSACTIONS_PAGE *show(int32_t tab)
    {
        auto *page = new LEAGUE_TRANSACTIONS_PAGE(manager, tab, 0, 0);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    LEAGUE_TRANSACTIONS_PAGE *shown()
    {
        // Null when the area holds no page or a page of another type, which is why tests assert on
        // the result before using it.
        return dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    // Collects the captions in the row's child order. An empty result can mean a page without a
    // frame, a frame without a holder row, or a row without buttons and boxes.
    static std::vector<std::string> holder_captions(const LEAGUE_TRANSACTIONS_PAGE *page)
    {
        std::vector<std::string> captions;
        if (!page->frame || !page->frame->holder_row())
            return captions;
        for (LLIST_NODE *node = page->frame->holder_row()->child_list().first; node; node = node->next) {
            // The list stores untyped pointers, so each one is first cast to the common base
            // class; only then can dynamic_cast tell a check box from a button.
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            if (auto *box = dynamic_cast<WM_CHECK_BOX *>(child))
                captions.push_back(box->caption_button() ? box->caption_button()->get_caption() : "");
            else if (auto *button = dynamic_cast<WM_BUTTON *>(child))
                captions.push_back(button->get_caption());
        }
        return captions;
    }
    // Compares addresses, not names or ids, so it must be given the database's own player object.
    static bool lists(const LEAGUE_TRANSACTIONS_PAGE *page, const PLAYER *player)
    {
        for (int32_t i = 0; i < page->player_list.count(); ++i)
            if (page->player_list.get(i) == player)
                return true;
        return false;
    }
    static bool holds(const std::vector<std::string> &captions, const char *caption)
    {
        for (const std::string &shown_caption : captions)
            if (shown_caption == caption)
                return true;
        return false;
    }
    // Depth-first search: a child is tested before its own children are entered, and the first
    // grid met in child order wins. Null when the tree holds none; the parent itself is not tested
    // and must not be null.
    static WM_GRID *find_grid(WM_SCREEN_OBJECT *parent)
    {
        for (LLIST_NODE *node = parent->child_list().first; node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            if (auto *grid = dynamic_cast<WM_GRID *>(child))
                return grid;
            if (WM_GRID *inner = find_grid(child))
                return inner;
        }
        return nullptr;
    }
    // The view's grid rows as their cells' texts joined by "|", headings first.
    static std::vector<std::string> grid_rows(const LEAGUE_TRANSACTIONS_PAGE *page)
    {
        std::vector<std::string> rows;
        WM_GRID *grid = find_grid(page->frame->content());
        // The test for a grid sits in the loop condition, so a page without one gives an empty
        // vector, not even a heading row.
        for (int row = 0; grid && row < grid->get_row_count(); ++row) {
            std::string line;
            for (int column = 0; column < grid->get_row_cell_count(row); ++column) {
                WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
                // A cell that is neither script nor button leaves this empty but still gets its
                // separator, so columns keep their places: cells "A", an empty one and "B" read
                // "A||B".
                std::string text;
                // The text may be null, and a std::string must not be built from a null pointer.
                if (auto *script = dynamic_cast<WM_SCRIPT *>(cell))
                    text = script->get_text() ? script->get_text() : "";
                else if (auto *button = dynamic_cast<WM_BUTTON *>(cell))
                    text = button->get_caption();
                line += (column ? "|" : "") + text;
            }
            rows.push_back(line);
        }
        return rows;
    }
    // Calls the page's handler directly, with no source widget, then runs frames so that dialogs
    // and rebuilt pages are in place for the checks. The code returned is the handler's own, taken
    // before those frames.
    int act(LEAGUE_TRANSACTIONS_PAGE *page, int32_t command, intptr_t value = 0)
    {
        const int code = page->handle_page(nullptr, command, value);
        frames();
        return code;
    }
    // A player without a team, tied to the alpha league by last_league_id alone. Tests that look
    // for him in a player list call rebuild_active_players() afterwards, once his flags are set.
    PLAYER *free_agent(const char *last)
    {
        PLAYER *player = add_roster_player(*database, nullptr, "Free", last, 5);
        player->free_agent = 1;
        player->last_league_id = 3;
        return player;
    }
};

TEST_F(TransactionsPageTest, EachOfTheNineSetsFollowsSeasonPoolWaiversAndParent)
{
    struct CASE {
        uint8_t historical, real_transactions, state, pool;
        uint16_t waiver_days;
        int32_t parent;
        char letter;
        int count;
    } const CASES[] = {
        {1, 1, LEAGUE_STATE_OFFSEASON, 1, 3, 0, 'H', 10},
        {1, 0, LEAGUE_STATE_REGULAR_SEASON, 0, 0, 0, 'A', 19},
        {0, 0, LEAGUE_STATE_REGULAR_SEASON, 1, 0, 0, 'B', 22},
        {0, 0, LEAGUE_STATE_PLAYOFFS, 0, 3, 0, 'C', 20},
        {0, 0, LEAGUE_STATE_REGULAR_SEASON, 1, 3, 0, 'D', 23},
        {0, 0, LEAGUE_STATE_PRESEASON, 0, 0, 0, 'E', 22},
        {0, 0, LEAGUE_STATE_SPRING_TRAINING, 1, 0, 0, 'F', 25},
        {0, 0, LEAGUE_STATE_OFFSEASON, 0, 3, 0, 'G', 23},
        {0, 0, LEAGUE_STATE_OFFSEASON, 1, 3, 0, 'I', 26},
        // A sub-league's waivers give no waiver tab.
        {0, 0, LEAGUE_STATE_REGULAR_SEASON, 1, 3, 5, 'B', 22},
    };
    // Each pass writes all six league fields, so no case inherits a setting from the one before
    // it.
    for (const CASE &c : CASES) {
        SCOPED_TRACE(std::string(1, c.letter));
        LEAGUE &league = alpha();
        league.historical_league = c.historical;
        league.use_historical_transactions = c.real_transactions;
        league.league_state = c.state;
        league.show_draft_pool = c.pool;
        league.rules_waiver_period_length = c.waiver_days;
        league.parent_league_id = c.parent;
        EXPECT_EQ(choose_transactions_tab_set(league, world()), c.letter);
        EXPECT_EQ(get_transactions_tab_set(c.letter).count, c.count);
    }
    // In set I "Draft Order" is a main tab after the trade group; in D a sub entry.
    const TRANSACTIONS_TAB_SET i_set = get_transactions_tab_set('I');
    const TRANSACTIONS_TAB_SET d_set = get_transactions_tab_set('D');
    // Starting at -1 makes a missing tab fail both checks below; a start at 0 would pass for a
    // main tab.
    int i_order_flag = -1, d_order_flag = -1;
    for (int k = 0; k < i_set.count; ++k)
        if (i_set.tabs[k].item_id == TT_DRAFT_ORDER)
            i_order_flag = i_set.tabs[k].flag;
    for (int k = 0; k < d_set.count; ++k)
        if (d_set.tabs[k].item_id == TT_DRAFT_ORDER)
            d_order_flag = d_set.tabs[k].flag;
    EXPECT_EQ(i_order_flag, 0);
    EXPECT_EQ(d_order_flag, 1);
}

TEST_F(TransactionsPageTest, APendingOpeningDayCountsAsOffseasonUntilItIsDone)
{
    LEAGUE &league = alpha();
    // With the pool and waivers both off, only the season is left to decide, between E for the
    // offseason and A for the regular season. The league state stays at regular season throughout,
    // so the change of letter comes from the event alone.
    league.show_draft_pool = 0;
    league.rules_waiver_period_length = 0;
    LEAGUE_EVENT *opening = world().add_league_event(world().current_date, 12, 3, "Opening Day");
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(choose_transactions_tab_set(league, world()), 'E');
    opening->event_over = 1;
    EXPECT_EQ(choose_transactions_tab_set(league, world()), 'A');
}

TEST_F(TransactionsPageTest, TabsWithoutTheirFeatureShowFreeAgentsMarked)
{
    alpha().show_draft_pool = 0;
    alpha().rules_waiver_period_length = 0;
    // Each request must end on the free agents in every place that records the tab: the page, the
    // frame's marked entry, the remembered current tab and the title of the visited link.
    for (int32_t tab : {TT_DRAFT_POOL, TT_WAIVER_WIRE}) {
        SCOPED_TRACE(tab);
        LEAGUE_TRANSACTIONS_PAGE *page = show(tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tab_item_id, TT_FREE_AGENTS);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_EQ(page->frame->get_selected_item_id(), TT_FREE_AGENTS);
        EXPECT_EQ(current_transactions_tab, TT_FREE_AGENTS);
        EXPECT_EQ(page->page_title, "Alpha League Transactions");
        ASSERT_NE(page->visited_link(), nullptr);
        EXPECT_STREQ(page->visited_link()->title.c_str(), "Alpha League All Free Agents");
    }
}

TEST_F(TransactionsPageTest, CommissionerControlsStandOnTheirTabsOnly)
{
    // Without the pool, the request for TT_DRAFT_POOL would land on the free agents, and its row
    // in the table would test the wrong tab.
    alpha().show_draft_pool = 1;
    add_manager(true);
    struct CASE {
        int32_t tab;
        bool create_buttons, export_menu;
    } const CASES[] = {{TT_FREE_AGENTS, true, false},        {TT_DRAFT_POOL, true, true},
                       {TT_ALL_PLAYERS, true, false},        {TT_PLAYER_OFFERS, false, false},
                       {TT_UPCOMING_FREE_AGENTS, false, false}, {TT_TRADING_BLOCK, false, false}};
    for (const CASE &c : CASES) {
        SCOPED_TRACE(c.tab);
        const std::vector<std::string> captions = holder_captions(show(c.tab));
        // Comparing with the expected flag checks absence as well as presence, so a button on a
        // tab where it does not belong fails too.
        EXPECT_EQ(holds(captions, "CREATE FICTIONAL PLAYER"), c.create_buttons);
        EXPECT_EQ(holds(captions, "IMPORT HISTORICAL PLAYER(S)"), c.create_buttons);
        EXPECT_EQ(holds(captions, "IMPORT / EXPORT"), c.export_menu);
    }
    // The draft order tab has no holder row; its menu needs none of the
    // commissioner's buttons. A plain manager sees none of them.
    add_manager(false);
    const std::vector<std::string> plain = holder_captions(show(TT_FREE_AGENTS));
    EXPECT_FALSE(holds(plain, "CREATE FICTIONAL PLAYER"));
    EXPECT_FALSE(holds(plain, "DELETE ALL FREE AGENTS"));
}

TEST_F(TransactionsPageTest, ThePageLinkRoundTripsItsThirteenFields)
{
    // The last two arguments come back below as trade_id_to_open (44) and shopped_player_id (12).
    // The other fields get values unlike one another where their type leaves room, so that two
    // swapped in the link would show.
    LEAGUE_TRANSACTIONS_PAGE written(manager, TT_TRADE, 44, 12);
    written.league_id = 5;
    written.partner_team_id = 7;
    written.reserved_values[1] = 9;
    written.find_a_player = 1;
    written.offers_scroll_position = 3;
    written.selected_round = 4;
    written.include_retired = 1;
    written.list_scroll_position = 8;
    PAGE_LINK link;
    link.page_id = TRANSACTIONS_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    // Eleven four-byte values and two single bytes make the thirteen fields, 46 bytes in all. A
    // field added to or dropped from the link must change this sum.
    EXPECT_EQ(link.size(), 11 * 4 + 2);
    // Set to a league other than the link's, so that the 5 expected below can only come from
    // reading the link.
    app_state.current_league_id = 3;
    // This page is never installed in an area, so the unique_ptr owns it and shown_page only
    // borrows it.
    std::unique_ptr<WM_PAGE_BASE> made(create_page_from_link(manager, link));
    auto *shown_page = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(made.get());
    ASSERT_NE(shown_page, nullptr);
    const LEAGUE_TRANSACTIONS_PAGE &read = *shown_page;
    EXPECT_EQ(read.league_id, 5);
    EXPECT_EQ(app_state.current_league_id, 5);
    EXPECT_EQ(read.tab_item_id, TT_TRADE);
    EXPECT_EQ(read.partner_team_id, 7);
    // This element is not set above; its 1 comes from the page's own code, while the 9 in the next
    // one is the value written here.
    EXPECT_EQ(read.reserved_values[0], 1);
    EXPECT_EQ(read.reserved_values[1], 9);
    EXPECT_EQ(read.shopped_player_id, 12);
    EXPECT_EQ(read.find_a_player, 1);
    EXPECT_EQ(read.trade_id_to_open, 44);
    EXPECT_EQ(read.offers_scroll_position, 3);
    EXPECT_EQ(read.selected_round, 4);
    EXPECT_EQ(read.include_retired, 1);
    EXPECT_EQ(read.list_scroll_position, 8);
}

TEST_F(TransactionsPageTest, ALinkCutAfterTheLeagueKeepsTheDefaults)
{
    PAGE_LINK link;
    link.page_id = TRANSACTIONS_PAGE_ID;
    // The league id is the link's first field, so reading succeeds once and fails at the second
    // field, the tab. The box names that field, and the fields after it keep what the constructor
    // gave them.
    link.put_int32(5);
    clear_boxes();
    std::unique_ptr<WM_PAGE_BASE> made(create_page_from_link(manager, link));
    auto *shown_page = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(made.get());
    ASSERT_NE(shown_page, nullptr);
    const LEAGUE_TRANSACTIONS_PAGE &read = *shown_page;
    EXPECT_EQ(last_box(), "LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE - unable to read tab item id from page link");
    EXPECT_EQ(read.tab_item_id, 0);
    EXPECT_EQ(read.selected_round, 1);
    EXPECT_EQ(read.offers_scroll_position, -1);
    EXPECT_EQ(read.message_filter_code, 2012);
}

TEST_F(TransactionsPageTest, APageOfALeagueGoneShowsItsBoxAndBuildsNothing)
{
    app_state.current_league_id = 99;
    clear_boxes();
    // The page is still installed and returned, but with no frame. Code that uses frame must
    // therefore allow for null.
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_FREE_AGENTS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(last_box(), "LEAGUE_TRANSACTION_PAGE::create_page - invalid league id");
    EXPECT_EQ(page->frame, nullptr);
}

TEST_F(TransactionsPageTest, ShowAllPlayersFollowsIncludeRetired)
{
    TEAM *team = database->get_team(1);
    PLAYER *active = add_roster_player(*database, team, "Al", "Active", 6);
    // Has no team, so league_id is what ties him to this league; the free agents are tied by
    // last_league_id instead.
    PLAYER *retired = add_roster_player(*database, nullptr, "Ray", "Retired", 6);
    retired->retired = 1;
    retired->league_id = 3;
    PLAYER *here = free_agent("Here");
    PLAYER *elsewhere = free_agent("Elsewhere");
    elsewhere->last_league_id = 5;
    // Must come after the flags and leagues above are set, since the rebuild works from the
    // players as they stand at that moment.
    database->rebuild_active_players();
    // The second case leaves the free agent "Here" out of both its lists, so his place among the
    // retired is not fixed by this test. "Elsewhere", last in league 5, must be absent either way.
    struct CASE {
        uint8_t include_retired;
        std::vector<PLAYER *> listed, left_out;
    } const CASES[] = {{0, {active, here}, {retired, elsewhere}}, {1, {active, retired}, {elsewhere}}};
    for (const CASE &c : CASES) {
        SCOPED_TRACE(int(c.include_retired));
        // Built by hand instead of through show(), because include_retired has to be set before
        // the page is installed and its list filled.
        auto *page = new LEAGUE_TRANSACTIONS_PAGE(manager, TT_ALL_PLAYERS, 0, 0);
        page->include_retired = c.include_retired;
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        LEAGUE_TRANSACTIONS_PAGE *built = shown();
        ASSERT_NE(built, nullptr);
        for (PLAYER *player : c.listed)
            EXPECT_TRUE(lists(built, player)) << player->player_id;
        for (PLAYER *player : c.left_out)
            EXPECT_FALSE(lists(built, player)) << player->player_id;
        EXPECT_TRUE(holds(holder_captions(built), "Include retired players"));
    }
    // The box's state is the flag, however often its change is reported.
    LEAGUE_TRANSACTIONS_PAGE *page = shown();
    // The last case left the flag at 1. A handler that flipped it on each report would give 0, 1,
    // 0, 1 here; one that copies the box gives the expected 1, 1, 0, 0. The handler is called
    // directly, with no frames between, so the same page pointer serves the whole loop.
    for (const bool checked : {true, true, false, false}) {
        WM_CHECK_BOX box(TC_INCLUDE_RETIRED, nullptr, 0, 0, nullptr, "Include retired players");
        box.set_checked(checked);
        page->handle_page(&box, TC_INCLUDE_RETIRED, 0);
        EXPECT_EQ(page->include_retired, checked ? 1 : 0);
    }
}

TEST_F(TransactionsPageTest, AnEmptyNewsListLeavesNoMessageSelected)
{
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_NEWS);
    ASSERT_NE(page, nullptr);
    // With no message to choose, -1 stands for no selection: the panel for the list is still
    // built, the one for a single message is not.
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_NE(page->message_list_panel, nullptr);
    EXPECT_EQ(page->message_panel, nullptr);
}

TEST_F(TransactionsPageTest, CommissionerCommandsDoNothingForAPlainManager)
{
    PLAYER *player = free_agent("Gone");
    database->rebuild_active_players();
    add_manager(false);
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_FREE_AGENTS);
    ASSERT_NE(page, nullptr);
    const size_t coaches = static_cast<size_t>(database->coaches.count());
    // The confirming _OK commands are sent without their question having been asked, so the right
    // must be checked when the deed is done and not only when the dialog opens.
    for (int32_t command : {TC_DELETE_FREE_AGENTS, TC_DELETE_FREE_AGENTS_OK, TC_DELETE_PERSONNEL_OK, TC_CREATE_PERSON,
                            TC_EXPORT_DRAFT, TC_CREATE_PLAYER}) {
        SCOPED_TRACE(command);
        clear_boxes();
        // The page is fetched anew for each command, as an earlier one may have replaced it.
        act(shown(), command, 1);
        EXPECT_EQ(top_dialog(), nullptr);
    }
    EXPECT_FALSE(player->deleted);
    EXPECT_EQ(static_cast<size_t>(database->coaches.count()), coaches);
}

TEST_F(TransactionsPageTest, TheCommissionerDeletesTheFreeAgentsAndCreatesNoScoutingDirector)
{
    PLAYER *player = free_agent("Gone");
    database->rebuild_active_players();
    add_manager(true);
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_FREE_AGENTS);
    ASSERT_NE(page, nullptr);
    // The first command only asks. The deletion waits for the _OK command, whose return code takes
    // the question off the dialog stack.
    act(page, TC_DELETE_FREE_AGENTS);
    EXPECT_EQ(top_box_text(), "Are you sure you want to delete all free agents?");
    clear_boxes();
    EXPECT_EQ(act(shown(), TC_DELETE_FREE_AGENTS_OK), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_TRUE(player->deleted);
    // Counted after the deletion, so that only the two create commands can move it: the value 6
    // must add nobody, the value 4 exactly one.
    const int32_t coaches = database->coaches.count();
    act(shown(), TC_CREATE_PERSON, 6);
    EXPECT_EQ(database->coaches.count(), coaches);
    act(shown(), TC_CREATE_PERSON, 4);
    EXPECT_EQ(database->coaches.count(), coaches + 1);
}

TEST_F(TransactionsPageTest, TheFreeAgentsDemandColumnShowsEachOnesAskingSalary)
{
    PLAYER *player = free_agent("Asking");
    player->draft_bonus_demand = 12345;   // an old figure, stale by now
    database->rebuild_active_players();
    add_manager(false);
    // Taken before the page is built, to have a figure that does not come from the list under
    // test. Showing the list must then replace the stale 12345 with it.
    const int32_t asking = player->get_asking_salary(0);
    ASSERT_GT(asking, 0) << "a free agent of this league asks a major league salary";
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_FREE_AGENTS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(player->draft_bonus_demand, asking) << "the list stores his asking salary towards the user's team";
    const std::string wanted = database->format_money(asking).c_str();
    // This local hides the fixture's shown() for the rest of the test, so the page is reached
    // through the pointer only.
    bool shown = false;
    for (const std::string &row : grid_rows(page))
        if (row.find(player->get_full_name().c_str()) != std::string::npos)
            shown = ("|" + row + "|").find("|" + wanted + "|") != std::string::npos;
    EXPECT_TRUE(shown) << "his row's Demand reads " << wanted;
}

TEST_F(TransactionsPageTest, WithdrawingSparesUnsubmittedPlayerOffersAndDeletesPersonOffers)
{
    HUMAN_MANAGER *user = add_manager(false);
    user->team_id = 1;
    PLAYER *player = free_agent("Wanted");
    // The database owns the offer and the player's list only points to it, so the raw pointer has
    // to be taken before the move empties the unique_ptr.
    auto add_offer = [&](uint8_t submitted) {
        auto offer = std::make_unique<CONTRACT_OFFER>();
        offer->contract_team_id = 1;
        offer->submitted = submitted;
        CONTRACT_OFFER *kept = offer.get();
        database->add_contract_offer(std::move(offer));
        player->offers.push_back(kept);
        return kept;
    };
    CONTRACT_OFFER *sent = add_offer(1);
    CONTRACT_OFFER *draft = add_offer(0);
    // Points at the offer about to be withdrawn, so that the 0 expected below shows the reference
    // being cleared with it.
    player->best_contract_offer_id = sent->offer_id;
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_PLAYER_OFFERS);
    ASSERT_NE(page, nullptr);
    act(page, TC_WITHDRAW_PLAYER_OFFER, player->player_id);
    EXPECT_EQ(top_box_text(), "Are you sure you want to revoke your offer? The player will be upset!");
    clear_boxes();
    // This command carries no player id; whose offer is meant has to be remembered from the
    // command before it.
    EXPECT_EQ(act(shown(), TC_WITHDRAW_PLAYER_OK), PMC_REMOVE_FROM_DIALOG_STACK);
    // A withdrawn player offer is kept and marked as answered with response 8, so the player still
    // has both offers afterwards. The draft, never submitted, stays as it was.
    EXPECT_EQ(sent->response, 8);
    EXPECT_TRUE(sent->answered);
    EXPECT_EQ(draft->response, 0);
    EXPECT_FALSE(draft->answered);
    EXPECT_EQ(player->best_contract_offer_id, 0);
    EXPECT_EQ(player->offers.size(), 2u);

    auto coach = std::make_unique<COACH>();
    COACH *person = coach.get();
    database->add_coach(std::move(coach));
    for (int32_t team : {1, 2}) {
        auto offer = std::make_unique<COACH_CONTRACT>();
        offer->offering_team_id = team;
        // Here the person's own list owns the offers, unlike a player's. Withdrawing removes the
        // entry outright, and only that of the user's team 1; team 2's must survive.
        person->offers.push_back(std::move(offer));
    }
    act(shown(), TC_WITHDRAW_PERSON_OFFER, person->player_id);
    clear_boxes();
    act(shown(), TC_WITHDRAW_PERSON_OK);
    ASSERT_EQ(person->offers.size(), 1u);
    EXPECT_EQ(person->offers[0]->offering_team_id, 2);
}

TEST_F(TransactionsPageTest, OnlineOnlyTheCommissionerDeletesATrade)
{
    world().online_league = 1;
    auto made = std::make_unique<TRADE>();
    made->team_a_id = 1;
    made->team_b_id = 2;
    made->offered = 1;
    database->add_trade(std::move(made));
    // Relies on the first trade added getting id 1, the value the delete commands pass. Deleting
    // sets a flag and leaves the object in place, so this pointer can still be read afterwards.
    TRADE *trade = database->get_trade(1);
    ASSERT_NE(trade, nullptr);
    add_manager(false);
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_PENDING_TRADES);
    ASSERT_NE(page, nullptr);
    act(page, TC_DELETE_TRADE, 1);
    EXPECT_FALSE(trade->deleted);
    // The manager added last is the one whose rights count, so the same command on the same trade
    // now succeeds.
    add_manager(true);
    act(shown(), TC_DELETE_TRADE, 1);
    EXPECT_TRUE(trade->deleted);
}

TEST_F(TransactionsPageTest, TradeCommandsNeedATradeAndNoRealTimeSimulation)
{
    add_manager(true);
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_TRADE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(act(page, TC_FORCE_TRADE), PMC_NOTHING);
    EXPECT_EQ(top_dialog(), nullptr);
    world().real_time_running = 1;
    // There is still no trade on the page, yet the box appears: for this command a running
    // simulation is reported whether or not there is a trade to complete.
    act(shown(), TC_COMPLETE_TRADE);
    EXPECT_EQ(top_box_text(), "Transactions are not allowed during an active real time simulation.");
    world().real_time_running = 0;
}

TEST_F(TransactionsPageTest, TheRosterSentenceFollowsTheUsersLeague)
{
    HUMAN_MANAGER *user = add_manager(false);
    // Without a team there is no league whose rules could be asked, and the sentence falls back to
    // the reserve roster, as it does below when the assignment period is 0.
    user->team_id = 0;
    EXPECT_NE(std::string(trade_roster_sentence()).find("reserve roster"), std::string::npos);
    user->team_id = 1;
    alpha().rules_dfa_period_length = 10;
    EXPECT_NE(std::string(trade_roster_sentence()).find("designated for assignment"), std::string::npos);
    alpha().rules_dfa_period_length = 0;
    EXPECT_NE(std::string(trade_roster_sentence()).find("reserve roster"), std::string::npos);
    // Makes league 5 a sub-league of alpha. The assignment period is still 0 at this point, so the
    // change of wording comes from the sub-league alone.
    world().get_league(5)->parent_league_id = 3;
    EXPECT_NE(std::string(trade_roster_sentence()).find("active roster"), std::string::npos);
}

TEST_F(TransactionsPageTest, PendingOffersListTheNewestOfferPerPlayerAndEveryReaction)
{
    HUMAN_MANAGER *user = add_manager(false);
    user->team_id = 1;
    auto offer_to = [&](PLAYER *player, uint8_t answered, int16_t response, uint8_t ask, int32_t years) {
        auto offer = std::make_unique<CONTRACT_OFFER>();
        offer->contract_team_id = 1;
        offer->submitted = 1;
        offer->answered = answered;
        offer->response = response;
        offer->ask_for_response = ask;
        offer->years = static_cast<uint8_t>(years);
        CONTRACT_OFFER *kept = offer.get();
        database->add_contract_offer(std::move(offer));
        player->offers.push_back(kept);
        return kept;
    };
    PLAYER *twice = free_agent("Twice");
    offer_to(twice, 1, 3, 0, 1);
    // The later offer must hide the earlier one: the row shows 2 years and "Pending", not the
    // first offer's 1 year and its reaction.
    offer_to(twice, 0, 0, 0, 2);
    PLAYER *asked = free_agent("Asked");
    // Response 1 is also in the table below, where it is listed; what keeps this offer out is its
    // ask_for_response flag.
    offer_to(asked, 1, 1, 1, 1);
    PLAYER *revoked = free_agent("Revoked");
    // Response 8 is the mark a withdrawal leaves, so the offer no longer counts as pending.
    offer_to(revoked, 1, 8, 0, 1);
    struct REACTION {
        int16_t response;
        const char *text;
    } const REACTIONS[] = {{1, "Liked Offer but better offer was received"},
                           {3, "Wants no minor league deal"},
                           {5, "Does not like league"},
                           {6, "Wants winning team"},
                           {7, "Wants no-trade clause"}};
    // Each player bears the reaction text as his last name, so that row_of() can find his row by
    // it.
    for (const REACTION &reaction : REACTIONS)
        offer_to(free_agent(reaction.text), 1, reaction.response, 0, 1);
    database->rebuild_active_players();
    const std::vector<std::string> rows = grid_rows(show(TT_PLAYER_OFFERS));
    ASSERT_FALSE(rows.empty());
    // The closing bar comes from a last column without a heading, where the rows have their
    // Withdraw button.
    EXPECT_EQ(rows[0], "Player|Date|Average Salary|Years|Total Value|Reaction|");
    // Returns the first row holding the name, or an empty string when there is none; the checks
    // for left-out players rely on that.
    auto row_of = [&rows](const std::string &name) -> std::string {
        for (const std::string &row : rows)
            if (row.find(name) != std::string::npos)
                return row;
        return "";
    };
    EXPECT_NE(row_of("Twice").find("|2|"), std::string::npos);
    EXPECT_NE(row_of("Twice").find("Pending"), std::string::npos);
    EXPECT_EQ(row_of("Asked"), "");
    EXPECT_EQ(row_of("Revoked"), "");
    // The name cell holds the same text, so the search includes the bar before it and the button
    // after it; only the Reaction cell can then match.
    for (const REACTION &reaction : REACTIONS)
        EXPECT_NE(row_of(reaction.text).find(std::string("|") + reaction.text + "|Withdraw"), std::string::npos)
            << reaction.text;
    // One heading, one row for the player with two offers and one for each of the five reactions:
    // 7 rows.
    EXPECT_EQ(rows.size(), 1u + 1u + std::size(REACTIONS));
}

TEST_F(TransactionsPageTest, PendingTradesKeepOpenSubmissionsAndComputerProposals)
{
    HUMAN_MANAGER *user = add_manager(false);
    user->team_id = 1;
    // Listed are a submission not yet answered, an accepted one still waiting on waivers, and a
    // trade accepted without having been offered. A refused submission and a trade neither offered
    // nor accepted stay out.
    struct CASE {
        uint8_t offered, answered, accepted, pending_waivers;
        bool listed;
    } const CASES[] = {{1, 0, 0, 0, true}, {1, 1, 1, 1, true}, {1, 1, 0, 0, false}, {0, 0, 0, 0, false},
                       {0, 0, 1, 0, true}};
    int expected = 0;
    for (const CASE &c : CASES) {
        auto trade = std::make_unique<TRADE>();
        trade->team_a_id = 1;
        trade->team_b_id = 2;
        trade->offered = c.offered;
        trade->answered = c.answered;
        trade->accepted = c.accepted;
        trade->pending_waivers = c.pending_waivers;
        trade->cash[0] = 100000;
        database->add_trade(std::move(trade));
        // A bool adds 0 or 1, so this ends at 3 and the grid must have 4 rows with its heading.
        expected += c.listed;
    }
    const std::vector<std::string> rows = grid_rows(show(TT_PENDING_TRADES));
    ASSERT_EQ(rows.size(), 1u + static_cast<size_t>(expected));
    EXPECT_NE(rows[1].find("Delete"), std::string::npos);
    // Trades lie in the order they were added, so 0, 1 and 4 are the three listed cases. With them
    // flagged as deleted, the two that remain must not be listed either.
    database->trades.get(0)->deleted = 1;
    database->trades.get(1)->deleted = 1;
    database->trades.get(4)->deleted = 1;
    const std::vector<std::string> none = grid_rows(show(TT_PENDING_TRADES));
    // An empty list still has two rows, the heading and the notice.
    ASSERT_EQ(none.size(), 2u);
    // Only the first 16 characters, the length of the notice, are compared, so whatever further
    // cells add to the row does not matter.
    EXPECT_EQ(none[1].substr(0, 16), "No trades found!");
}

}  // namespace
