// trade_screen_test.cpp - the trade screen and its companions: the summary's
// sentences and the buttons an answer enables, the partner choice, picks and
// cash the lists and fields store, drops onto both sides and onto the shop,
// the shop's candidate rules and stored offers, a trade carried out from the
// screen, and the draft list and scouting commands of the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team_records.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/import_historical_dialog.h"
#include "pages/page_factory.h"
#include "pages/player_drop.h"
#include "pages/player_actions/player_action_menu.h"
#include "pages/transactions/shop_offers.h"
#include "pages/transactions/trade_partner.h"
#include "pages/transactions/trade_texts.h"
#include "pages/transactions/trade_completion.h"
#include "pages/transactions/transactions_page.h"
#include "platform/input.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Groups the digits in threes from the right. With 1500000 there are seven digits, so commas go in
// before index 1 and index 4, giving "$1,500,000". The test for i > 0 matters when the digit count
// is itself a multiple of three: 500 would otherwise become "$,500".
std::string dollars(int32_t amount)
{
    std::string digits = std::to_string(amount), text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return "$" + text;
}

// The function edits the string in place and has to tell a list comma from a thousands separator
// by the character before it. In "a pick, $1,000,000 in cash" the last two commas follow digits
// and are passed over, so the one after "pick" is replaced. ", a" covers a comma at index 0, where
// there is no character before it to look at.
TEST(TradeTexts, TheLastCommaNotAfterADigitBecomesAnd)
{
    const struct {
        const char *text, *expected;
    } cases[] = {{"a, b, c", "a, b and c"},
                 {"a pick, $1,000,000 in cash", "a pick and $1,000,000 in cash"},
                 {"$1,000", "$1,000"},
                 {", a", " and a"},
                 {"no comma", "no comma"}};
    for (const auto &entry : cases) {
        std::string text = entry.text;
        replace_last_comma(&text);
        EXPECT_EQ(text, entry.expected) << entry.text;
    }
}

TEST(TradeTexts, EachAnswerHasItsWordsAndButtons)
{
    // The same answer can lead to different buttons depending on whether the partner answers at
    // once. Answer 0 lets the user submit when the reply comes later, but completes the trade when
    // it is immediate; -1 can be submitted later but not when it is immediate. In this table the
    // cash fields are read-only exactly where the trade can be completed, while the find button
    // goes off just for 5 and 1.
    const struct {
        int answer;
        bool immediate;
        const char *starts;
        bool complete, submit, read_only, find_off;
    } cases[] = {
        {5, false, "Yes, I agree.", true, false, true, true},
        {1, true, "Yes, I agree.", true, false, true, true},
        {0, false, "OK, I have to think about this.", false, true, false, false},
        {0, true, "Yes, I agree. This proposal works for us.", true, false, true, false},
        {-1, false, "OK, I have to think about this.", false, true, false, false},
        {-1, true, "I cannot agree to this trade, but it's very close", false, false, false, false},
        {-2, false, "That's not a fair deal", false, true, false, false},
        {-2, true, "That's not a fair deal", false, true, false, false},
        {-3, false, "That's not a good deal for us.", false, false, false, false},
        {-4, false, "That's a very bad deal for us.", false, false, false, false},
        {-5, false, "You are kidding, right?", false, false, false, false},
        {-6, false, "I am sorry, but I will not accept trades that include vastly overpaid", false, false, false, false},
        {-8, false, "I am sorry, but I will not accept trades that include players who will be free agents", false,
         false, false, false},
        {-9, false, "I am sorry, a player you offer does not match our league rules!", false, false, false, false},
    };
    for (const auto &entry : cases) {
        const std::string words = trade_answer_words(entry.answer, entry.immediate, "");
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test. The table can then give the opening words of long sentences instead of their full
        // text.
        EXPECT_EQ(words.rfind(entry.starts, 0), 0u) << entry.answer << " " << words;
        const TRADE_ANSWER_BUTTONS buttons = trade_answer_buttons(entry.answer, entry.immediate);
        EXPECT_EQ(buttons.complete, entry.complete) << entry.answer << entry.immediate;
        EXPECT_EQ(buttons.submit, entry.submit) << entry.answer << entry.immediate;
        EXPECT_EQ(buttons.cash_read_only, entry.read_only) << entry.answer << entry.immediate;
        EXPECT_EQ(buttons.find_disabled, entry.find_off) << entry.answer << entry.immediate;
    }
    // Answer -7 builds the name passed as third argument into its sentence. The name goes in as
    // given, angle brackets included.
    EXPECT_EQ(trade_answer_words(-7, false, "<Ace>"),
              "I am sorry, but unless you put an awesome offer on the table I will not trade <Ace>!");
    EXPECT_NE(trade_answer_words(-7, false, "").find("%n"), std::string::npos);
}

// The budget sentences take the money formatter as an argument. Passing this plain one keeps the
// expected strings independent of any currency setting in the game.
std::string money(int32_t amount)
{
    return dollars(amount);
}

TEST(TradeTexts, BudgetSentencesSayUntouchedDropOrImprove)
{
    // The first amount is the room before the deal and the second the room after it. Equal amounts
    // mean untouched, and otherwise the sentence gives the size of the difference without a sign:
    // 2,000,000 to 500,000 is a drop of 1,500,000, and -100 to 900 is an improvement of 1,000.
    EXPECT_EQ(own_budget_sentence(500, 500, money),
              "Our projected budget room of $500 is not touched by this deal.");
    EXPECT_EQ(own_budget_sentence(2000000, 500000, money),
              "Our projected budget room would drop by $1,500,000 to a total of $500,000.");
    EXPECT_EQ(own_budget_sentence(-100, 900, money),
              "Our projected budget room would improve by $1,000 to a total of $900.");
    // The partner's sentence starts with a space, so it can be appended directly after another
    // sentence. Falling to exactly 0 is still worded as a drop.
    EXPECT_EQ(their_budget_sentence(10, 0, money), " Their projected budget room would drop by $10 to a total of $0.");
    EXPECT_EQ(their_budget_sentence(0, 10, money),
              " Their projected budget room would improve by $10 to a total of $10.");
}

TEST(TradeTexts, WeaknessesStandOneALineAndTheLastIsJoinedByAnd)
{
    // The index is a position code, as in the abbreviation test below: 2 is the catcher, 6 the
    // shortstop, 13 the closer. The value sets the wording: 0 says nothing, -1 is a slight
    // weakness, -2 a weakness and -3 a gaping hole.
    int16_t grades[16] = {};
    EXPECT_EQ(describe_trade_weaknesses(grades), "no real weaknesses.");
    grades[10] = -3;   // the designated hitter is never named
    EXPECT_EQ(describe_trade_weaknesses(grades), "no real weaknesses.");
    grades[2] = -1;
    EXPECT_EQ(describe_trade_weaknesses(grades), "\na slight weakness at catcher.");
    grades[6] = -3;
    grades[13] = -2;
    // The entries come out in index order, not by how bad they are. Every entry begins with its
    // own line break, so the separators are a comma between the first two and " and" before the
    // last, both standing at the end of a line.
    EXPECT_EQ(describe_trade_weaknesses(grades),
              "\na slight weakness at catcher,\na gaping hole at shortstop and\na weakness with their closer.");
}

TEST(TradeTexts, PositionAbbreviationsByCode)
{
    // Codes 0 and 14 lie on either side of the named positions and give a dash, so an unset or too
    // large code still yields a printable text.
    const char *const expected[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL", "-"};
    for (int code = 0; code <= 14; ++code)
        EXPECT_STREQ(trade_position_abbreviation(code), expected[code]) << code;
}

// Fixture for the tests that need a live page. The user manages team 1, which is side 0 of a
// trade, and the partner is usually team 2 on side 1. Rebuilding the screen can replace the page
// and its widgets, so tests ask shown() again after frames have run instead of relying on an older
// page pointer.
class TradeScreenTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        app_state.current_league_id = 3;
        // The chosen trade league and partner live outside the page, in globals such as
        // selected_trade_partner_id. They are reset before and after a test, since a partner left
        // over from one test would otherwise already be selected in the next.
        reset_transactions_state();
        install_transactions_pages();
        alpha().league_state = LEAGUE_STATE_REGULAR_SEASON;
        // Finances start switched off, so the cash fields are absent unless a test turns them on.
        alpha().rules_financials = 0;
        world().use_scouts = 0;
        // This manager starts without commissioner rights. Tests that force a trade or import a
        // player grant them with set_rights_code(true).
        user = add_manager(false);
        user->team_id = 1;
    }
    void TearDown() override
    {
        reset_transactions_state();
        // Takes back the constructor that install_transactions_pages() registered in SetUp, so
        // later tests in the same process do not build this page by accident.
        register_page_constructor(TRANSACTIONS_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    LEAGUE &alpha() { return *world().get_league(3); }
    TEAM *team(int32_t id) { return database->get_team(id); }
    // Builds the page the way the game shows it: the page installs itself as content page, the
    // area pages are installed, and frames then run so that the widgets exist. The result comes
    // from shown() and not from the local pointer, so the caller gets the page the area really
    // holds.
    LEAGUE_TRANSACTIONS_PAGE *show(int32_t tab, int32_t trade_id = 0, int32_t shopped = 0)
    {
        auto *page = new LEAGUE_TRANSACTIONS_PAGE(manager, tab, trade_id, shopped);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    // Gives null when the content area holds no page or a page of another type, which is why tests
    // assert on the result before using it.
    LEAGUE_TRANSACTIONS_PAGE *shown() { return dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // Every text the content area shows, one widget a line.
    std::string screen() { return screen_tree_lines("t", manager->areas[AREA_CONTENT].root.get()); }
    // Looks for a plain substring in the whole content area. Since every widget has its own line
    // in the report, a text that is split over two widgets is not found as one.
    bool shows(const std::string &text) { return screen().find(text) != std::string::npos; }
    // The default position 6 is shortstop, which the summary test relies on when it expects the
    // words "27-year old shortstop".
    PLAYER *player_of(int32_t team_id, const char *last, uint8_t position = 6)
    {
        return add_roster_player(*database, team(team_id), "Pat", last, position);
    }
    // A page shown with partner 2: its proposal is the current trade.
    LEAGUE_TRANSACTIONS_PAGE *show_with_partner()
    {
        // A page opened without a partner has no current trade. The partner id alone changes
        // nothing on the screen; the area has to be marked as changed and frames have to run
        // before current_trade and the partner's list exist.
        LEAGUE_TRANSACTIONS_PAGE *page = show(TT_TRADE);
        page->partner_team_id = 2;
        page->mark_area_changed();
        frames();
        return shown();
    }
    int drop(LEAGUE_TRANSACTIONS_PAGE *page, WM_SCREEN_OBJECT *zone, int32_t player_id)
    {
        // Puts the pointer four pixels inside the zone's upper left corner, so the mouse position
        // agrees with the zone handed to the page.
        mouse_x = static_cast<int16_t>(zone->x + 4);
        mouse_y = static_cast<int16_t>(zone->y + 4);
        // Calls the page's drop handler directly and skips the press, move and release of a real
        // drag, which has a test of its own. The zone must belong to the page passed in, so a
        // second drop has to take both from shown().
        const int code = page->handle_player_drop(nullptr, zone, player_id, 0, 0, 0, 0);
        frames();
        return code;
    }
    // Searches depth first for the list box whose user data equals the command it sends. Null
    // means there is no such list on the screen, and several tests use that result to prove that a
    // list is not offered.
    static WM_LIST_BOX *find_list(WM_SCREEN_OBJECT *root, intptr_t command)
    {
        if (auto *list = dynamic_cast<WM_LIST_BOX *>(root); list && list->list_user_data == command)
            return list;
        for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
            if (WM_LIST_BOX *found = find_list(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), command))
                return found;
        // Grid cells are reached through the grid's own rows and columns in addition to the child
        // list, and a cell may be empty. Without this part, lists placed inside a grid could be
        // missed.
        if (auto *grid = dynamic_cast<WM_GRID *>(root))
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                    if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                        if (WM_LIST_BOX *found = find_list(cell, command))
                            return found;
        return nullptr;
    }
    // The value of an item can be read here just for the selected one, so the loop selects item
    // after item. This leaves the list on its last entry. A null list gives an empty vector, so a
    // missing list fails the comparison instead of crashing the test.
    static std::vector<intptr_t> item_values(WM_LIST_BOX *list)
    {
        std::vector<intptr_t> values;
        for (int i = 0; list && i < list->item_count(); ++i) {
            list->select_index(i, true);
            values.push_back(list->get_selected_value());
        }
        return values;
    }
    HUMAN_MANAGER *user = nullptr;
};

TEST_F(TradeScreenTest, WithoutAPartnerTheScreenAsksForOne)
{
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_TRADE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->current_trade, nullptr);
    EXPECT_TRUE(shows("Please select a second team!"));
    EXPECT_TRUE(shows("Please Select a second Team"));
    EXPECT_TRUE(shows("SELECT THE SECOND TEAM"));
    EXPECT_TRUE(shows("No Team Selected"));
    // The partner's roster list is not created until a partner is known, so code using
    // side_lists[1] has to allow for null.
    EXPECT_EQ(page->side_lists[1], nullptr);
    EXPECT_NE(page->side_lists[0], nullptr);
}

TEST_F(TradeScreenTest, AccessRulesReplaceTheView)
{
    // A passed deadline closes the screen just in combination with a waiver period of 0 days; the
    // same deadline with a period of 3 leaves the trade view open.
    alpha().trading_deadline = 1;
    alpha().rules_waiver_period_length = 0;
    show(TT_TRADE);
    EXPECT_TRUE(shows("The trading deadline has passed!"));
    // With a waiver period trades go on as waiver trades.
    alpha().rules_waiver_period_length = 3;
    show(TT_TRADE);
    EXPECT_FALSE(shows("The trading deadline has passed!"));
    EXPECT_TRUE(shows("Alpha League (")) << screen();
    // In an online league this user, who has no commissioner rights, is kept off both the trade
    // tab and the shop tab with the same words.
    world().online_league = 1;
    show(TT_TRADE);
    EXPECT_TRUE(shows("You are not the commish!"));
    show(TT_SHOP_PLAYER);
    EXPECT_TRUE(shows("You are not the commish!"));
    // The online rule is taken back first, so that the message seen next comes from the trading
    // rule alone.
    world().online_league = 0;
    alpha().rules_trading = 0;
    show(TT_TRADE);
    EXPECT_TRUE(shows("You do not manage a team or your league does not allow trading!"));
}

// A trade being put together stays while the user looks at another tab:
// clicked away to the trading block and back, the partner and the player
// asked for are shown again.
TEST_F(TradeScreenTest, TheTradeBeingMadeStaysAcrossTheTabs)
{
    LEAGUE_TRANSACTIONS_PAGE *page = show_with_partner();
    ASSERT_NE(page->current_trade, nullptr);
    TRADE *trade = page->current_trade;
    const PLAYER *wanted = player_of(2, "Wanted");
    // Writes the player straight into slot 0 of the partner's side, without a drop, so the test
    // depends on nothing but the trade object surviving the change of tabs.
    trade->players[1][0] = wanted->player_id;
    // Finds the tab button by its caption and clicks it through the input queue, so the real tab
    // switching runs. The walk uses an explicit stack and stops at the first button with that
    // caption.
    const auto click_tab = [&](const char *caption) {
        const WM_BUTTON *tab = nullptr;
        std::vector<WM_SCREEN_OBJECT *> pending{shown()->frame};
        while (!pending.empty() && !tab) {
            WM_SCREEN_OBJECT *object = pending.back();
            pending.pop_back();
            if (auto *button = dynamic_cast<WM_BUTTON *>(object);
                button && button->get_caption() && std::string(button->get_caption()) == caption)
                tab = button;
            for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
                pending.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        }
        // An ASSERT inside a lambda leaves just the lambda, and the test goes on. The checks of
        // tab_item_id after the calls are what stop the test when a tab was not found.
        ASSERT_NE(tab, nullptr) << caption;
        const int x = tab->x + tab->width / 2, y = tab->y + tab->height / 2;
        // Moving, pressing and releasing are given frames of their own, so the button sees the
        // pointer over it before the press and sees the press before the release.
        for (bool is_pressed : {true, false}) {
            headless->inject_mouse_move(x, y);
            frames(1);
            headless->inject_button(1, is_pressed);
            frames(1);
        }
        frames(3);
    };
    click_tab("Trading Block");
    ASSERT_EQ(shown()->tab_item_id, TT_TRADING_BLOCK);
    click_tab("Initiate Trade");
    ASSERT_EQ(shown()->tab_item_id, TT_TRADE);
    EXPECT_EQ(shown()->partner_team_id, 2);
    // Compares pointers: the page shows the very same trade object again, not a new one with equal
    // contents.
    EXPECT_EQ(shown()->current_trade, trade);
    EXPECT_TRUE(shows(wanted->get_full_name().c_str())) << screen();
    // A league chosen anew starts without a partner.
    selected_trade_partner_id = 0;
    show(TT_TRADE);
    EXPECT_EQ(shown()->partner_team_id, 0);
}

TEST_F(TradeScreenTest, TheListsAndFieldsStoreTheirValues)
{
    LEAGUE_TRANSACTIONS_PAGE *page = show_with_partner();
    ASSERT_NE(page->current_trade, nullptr);
    TRADE *trade = page->current_trade;
    // Both fields get values other than 0 first, so that the zeros checked below prove that
    // choosing a partner cleared them.
    page->trade_id_to_open = trade->trade_id;
    page->find_a_player = 1;
    WM_LIST_BOX *partner = find_list(page->frame, TC_TRADE_PARTNER);
    ASSERT_NE(partner, nullptr);
    partner->select_item_by_value(4, true);
    page->handle(partner, TC_TRADE_PARTNER, 0);
    EXPECT_EQ(page->partner_team_id, 4);
    EXPECT_EQ(page->trade_id_to_open, 0);
    EXPECT_EQ(page->find_a_player, 0);
    EXPECT_EQ(selected_trade_league_id, 3);

    // Changing the league goes further than changing the partner: besides the trade to open it
    // also drops the partner, who was chosen from the league shown before.
    page->trade_id_to_open = 7;
    WM_LIST_BOX *leagues = find_list(page->frame, TC_TRADE_LEAGUE);
    ASSERT_NE(leagues, nullptr);
    leagues->select_item_by_value(5, true);
    page->handle(leagues, TC_TRADE_LEAGUE, 0);
    EXPECT_EQ(selected_trade_league_id, 5);
    EXPECT_EQ(page->partner_team_id, 0);
    EXPECT_EQ(page->trade_id_to_open, 0);

    // Cash: "-500" is no cash, not money the side receives.
    WM_TEXT_EDIT cash(TC_CASH_SIDE_1, nullptr, nullptr, 0, 0, 80, 20, "-500");
    page->handle(&cash, TC_CASH_SIDE_1, 0);
    EXPECT_EQ(trade->cash[1], 0);
    cash.set_text("250000");
    page->find_a_player = 1;
    // The same widget, created with the command of side 1, is now handled with the command of side
    // 0, and the amount lands in cash[0]. The side therefore follows from the command argument.
    // Editing cash also ends a running search for a player.
    page->handle(&cash, TC_CASH_SIDE_0, 0);
    EXPECT_EQ(trade->cash[0], 250000);
    EXPECT_EQ(page->find_a_player, 0);
    WM_LIST_BOX *pick = find_list(page->frame, TC_FIRST_SIDE_1_PICK);
    EXPECT_EQ(pick, nullptr) << "no pick lists without pick trading";
    // With pick trading off there is no pick list on the screen, so one is built by hand to reach
    // the handler.
    WM_LIST_BOX picks(nullptr, nullptr, nullptr, 0, 0, 50, 18, nullptr, 0, 0);
    picks.append_item("2nd", 2);
    picks.select_item_by_value(2, true);
    // The offset from the first pick command is the slot: the side 1 command plus 3 stores round 2
    // in draft_picks[1][3].
    page->handle(&picks, TC_FIRST_SIDE_1_PICK + 3, 0);
    EXPECT_EQ(trade->draft_picks[1][3], 2);
    // A pick command without its list must not be followed through a null pointer. The handler
    // reports the invalid object in a message box, which the fixture records.
    page->handle(nullptr, TC_FIRST_SIDE_0_PICK, 0);
    EXPECT_EQ(world_editor_record().boxes.back(), "LEAGUE_TRANSACTIONS_PAGE::handle_callback - invalid object");
}

TEST_F(TradeScreenTest, PickListsOfferOnlyFreeRoundsAndNoneOnTheDraftsDay)
{
    // Pick lists need pick trading and an amateur draft, both switched on here. Three rounds then
    // give the values 0 to 3, with 0 standing for no pick.
    alpha().rules_draft_pick_trading = 1;
    alpha().rules_amateur_draft = 1;
    alpha().first_year_player_draft.rounds = 3;
    LEAGUE_TRANSACTIONS_PAGE *page = show_with_partner();
    ASSERT_NE(page->current_trade, nullptr);
    EXPECT_EQ(item_values(find_list(page->frame, TC_FIRST_SIDE_0_PICK + 1)), (std::vector<intptr_t>{0, 1, 2, 3}));
    page->current_trade->draft_picks[0][0] = 1;
    page->mark_area_changed();
    frames();
    page = shown();
    // The list that holds round 1 still offers it, or its own choice could not be shown. The other
    // list of the same side loses it, so a team cannot offer one round twice, while the partner's
    // rounds are counted separately.
    EXPECT_EQ(item_values(find_list(page->frame, TC_FIRST_SIDE_0_PICK)), (std::vector<intptr_t>{0, 1, 2, 3}));
    EXPECT_EQ(item_values(find_list(page->frame, TC_FIRST_SIDE_0_PICK + 1)), (std::vector<intptr_t>{0, 2, 3}));
    EXPECT_EQ(item_values(find_list(page->frame, TC_FIRST_SIDE_1_PICK + 1)), (std::vector<intptr_t>{0, 1, 2, 3}));
    // An event for the draft on the current date is enough to remove the pick lists, even though
    // both draft rules are still on.
    world().add_league_event(world().current_date, 2, 3, "Draft");
    page->mark_area_changed();
    frames();
    EXPECT_EQ(find_list(shown()->frame, TC_FIRST_SIDE_0_PICK), nullptr);
}

TEST_F(TradeScreenTest, ThePartnerAnswersAtOnceInTheMeetingsNearTheDeadlineOrWithDeveloperTools)
{
    TRADE trade;
    trade.team_a_id = 1;
    trade.team_b_id = 2;
    // The base case: no winter meetings, no deadline close by and no developer tools. After this,
    // one condition at a time is switched on, so each true result has a single cause.
    EXPECT_FALSE(trade_partner_answers_at_once(trade));
    alpha().winter_meetings = 1;
    EXPECT_TRUE(trade_partner_answers_at_once(trade));
    alpha().winter_meetings = 0;
    alpha().trade_deadline_date = world().current_date;
    alpha().trade_deadline_date.add_days(5);
    EXPECT_TRUE(trade_partner_answers_at_once(trade)) << "the deadline 5 days ahead";
    // The days add up: 5 and 10 put the deadline 15 days ahead, which is no longer near enough for
    // an immediate answer.
    alpha().trade_deadline_date.add_days(10);
    EXPECT_FALSE(trade_partner_answers_at_once(trade));
    app_state.config.set_for_run("enable_developer_tools", 1);
    EXPECT_TRUE(trade_partner_answers_at_once(trade));
    // The setting lives in app_state, outside this test, so it is put back after use.
    app_state.config.set_for_run("enable_developer_tools", 0);
}

TEST_F(TradeScreenTest, CashFieldsOnlyWhenBothLeaguesKeepFinances)
{
    LEAGUE_TRANSACTIONS_PAGE *page = show_with_partner();
    EXPECT_EQ(page->cash_fields[0], nullptr);
    alpha().rules_financials = 1;
    page->mark_area_changed();
    frames();
    page = shown();
    EXPECT_NE(page->cash_fields[0], nullptr);
    EXPECT_NE(page->cash_fields[1], nullptr);
    EXPECT_TRUE(shows("Add Cash (Please hit 'Enter' when finished)"));
}

TEST_F(TradeScreenTest, DropsAddPlayersToTheirOwnSideUpToFive)
{
    LEAGUE_TRANSACTIONS_PAGE *page = show_with_partner();
    ASSERT_NE(page->current_trade, nullptr);
    PLAYER *theirs = player_of(2, "Partner");
    drop(page, page->drop_zones[0], theirs->player_id);
    TRADE *trade = shown()->current_trade;
    EXPECT_EQ(trade->players[1][0], theirs->player_id) << "dropped on our column, he joins his own side";
    std::vector<PLAYER *> ours;
    for (int k = 0; k < 6; ++k)
        ours.push_back(player_of(1, ("Own" + std::to_string(k)).c_str()));
    for (int k = 0; k < 5; ++k)
        drop(shown(), shown()->drop_zones[1], ours[k]->player_id);
    // Five drops onto the partner's column have filled side 0, so the team of the player and not
    // the zone decides the side, in both directions.
    EXPECT_EQ(trade->count_side_items(0), 5);
    EXPECT_TRUE(shows("Own4"));
    // The sixth player meets a full side: the count stays at 5 and a message explains the limit.
    drop(shown(), shown()->drop_zones[0], ours[5]->player_id);
    EXPECT_EQ(trade->count_side_items(0), 5);
    EXPECT_NE(world_editor_record().boxes.empty() ? top_box_text() : world_editor_record().boxes.back(), "");
    EXPECT_NE(top_box_text().find("the maximum number of players in a trade is 5 per team"), std::string::npos);
    close_top_dialog();
    // A player who left the organisation drops out of his slot.
    ours[0]->set_team(3, 3, 3);
    // Changing the player's team does not touch the trade by itself. Building the screen again is
    // what checks the slots and empties the one whose player has left the organisation.
    shown()->mark_area_changed();
    frames();
    EXPECT_FALSE(trade->contains_player(ours[0]->player_id));
    EXPECT_FALSE(shows("Own0"));
}

// Press on a name of the partner's list, move onto our column, let go: the
// drop reaches the page through the one drag handler.
TEST_F(TradeScreenTest, ADragThroughTheInputQueueAddsThePlayer)
{
    // Copies the installed hooks and replaces one entry, so the other hooks keep working. Without
    // this entry a finished drag would not be passed on to the page.
    UI_GAME_HOOKS hooks = ui_game_hooks();
    hooks.player_dropped = forward_player_drop;
    install_ui_game_hooks(hooks);
    PLAYER *theirs = player_of(2, "Dragged");
    // The player has to be on the active roster before the page is shown, since the partner's list
    // is filled while the screen is built.
    team(2)->active_roster[0] = theirs->player_id;
    LEAGUE_TRANSACTIONS_PAGE *page = show_with_partner();
    ASSERT_NE(page->side_lists[1], nullptr);
    WM_BUTTON *name = nullptr;
    std::vector<WM_SCREEN_OBJECT *> pending{page->side_lists[1]};
    while (!pending.empty() && !name) {
        WM_SCREEN_OBJECT *object = pending.back();
        pending.pop_back();
        // Names in the roster list are buttons that carry the player's id as drag id, which
        // identifies the right one more surely than its caption.
        if (auto *button = dynamic_cast<WM_BUTTON *>(object); button && button->drag_id == theirs->player_id)
            name = button;
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
            pending.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        if (auto *grid = dynamic_cast<WM_GRID *>(object))
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                    if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                        pending.push_back(cell);
    }
    ASSERT_NE(name, nullptr);
    const WM_SCRIPT *zone = page->drop_zones[0];
    headless->inject_mouse_move(name->x + 10, name->y + 5);
    frames(1);
    headless->inject_button(1, true);
    frames(1);
    // A step with the button held down: from the press point the pointer goes 50 pixels right and
    // 45 up before it heads for the zone. This gives the drag movement of its own before the drop
    // target is reached.
    headless->inject_mouse_move(name->x + 60, name->y - 40);
    frames(1);
    headless->inject_mouse_move(zone->x + zone->width / 2, zone->y + zone->height - 30);
    frames(1);
    headless->inject_button(1, false);
    frames(3);
    ASSERT_NE(shown()->current_trade, nullptr);
    EXPECT_EQ(shown()->current_trade->players[1][0], theirs->player_id);
}

TEST_F(TradeScreenTest, TheSummaryDescribesTheSidesAndAnInvalidTrade)
{
    LEAGUE_TRANSACTIONS_PAGE *page = show_with_partner();
    EXPECT_TRUE(shows("Please select players! Use drag & drop or the right-click menu..."));
    EXPECT_TRUE(shows("KSA reports that the"));
    EXPECT_TRUE(shows("no real weaknesses."));
    PLAYER *theirs = player_of(2, "Partner");
    theirs->age = 27;
    page->current_trade->add_player(1, theirs->player_id);
    EXPECT_EQ(describe_trade_side(*page->current_trade, 0), "nothing");
    EXPECT_EQ(describe_trade_side(*page->current_trade, 1).rfind("27-year old shortstop ", 0), 0u);
    page->current_trade->cash[1] = 1000000;
    page->current_trade->draft_picks[1][0] = 2;
    const std::string items = describe_trade_side(*page->current_trade, 1);
    // Player, pick and cash are joined by commas first, then the last list comma becomes "and".
    // The one before the pick stays, and those inside $1,000,000 are left alone because they
    // follow digits.
    EXPECT_NE(items.find(", a 2nd round draft pick and $1,000,000 in cash"), std::string::npos) << items;
    page->mark_area_changed();
    frames();
    // Our side offers nothing: the proposal is invalid.
    EXPECT_TRUE(shows("does not offer anything! Invalid trade."));
    EXPECT_TRUE(shows("MAKE THIS WORK NOW!") || shows("Make this work now!"));

    PLAYER *ours = player_of(1, "Own");
    // Now both sides offer something, so the rule about an empty side no longer applies and the
    // injury alone makes the trade invalid.
    ours->injury_is_injured = 1;
    shown()->current_trade->add_player(0, ours->player_id);
    shown()->mark_area_changed();
    frames();
    EXPECT_TRUE(shows("Invalid trade! Injured players cannot be traded."));
}

TEST_F(TradeScreenTest, ATradeIsBuiltAnsweredAndCompletedFromTheScreen)
{
    // Forcing a trade through is reserved for the commissioner, so the rights have to be set
    // before the page builds its buttons.
    user->set_rights_code(true);
    LEAGUE_TRANSACTIONS_PAGE *page = show_with_partner();
    PLAYER *ours = player_of(1, "Own", 3);
    PLAYER *theirs = player_of(2, "Partner", 4);
    drop(page, page->drop_zones[0], ours->player_id);
    drop(shown(), shown()->drop_zones[1], theirs->player_id);
    page = shown();
    ASSERT_EQ(page->current_trade->count_items(), 2);
    EXPECT_TRUE(shows("The initial reaction of "));
    EXPECT_TRUE(shows(" would send "));
    ASSERT_NE(page->force_button, nullptr);
    EXPECT_TRUE(page->force_button->is_enabled());
    page->handle_page(nullptr, TC_FORCE_TRADE, 0);
    frames();
    // The players have changed organisations at the end of the command itself; the partner's
    // opinion of the trade was not asked for again.
    EXPECT_EQ(ours->organization_id, 2);
    EXPECT_EQ(theirs->organization_id, 1);
    EXPECT_NE(top_box_text().find("The trade has been completed!"), std::string::npos);
}

// A trade refused because a team has no roster room says so: it is no
// waiver trade, and nobody moved or went on waivers.
TEST_F(TradeScreenTest, AForcedTradeWithoutRosterRoomSaysWhy)
{
    user->set_rights_code(true);
    LEAGUE_TRANSACTIONS_PAGE *page = show_with_partner();
    PLAYER *ours = player_of(1, "Own", 3);
    PLAYER *theirs = player_of(2, "Partner", 4);
    PLAYER *second = player_of(1, "Second", 5);
    drop(page, page->drop_zones[0], ours->player_id);
    drop(shown(), shown()->drop_zones[0], second->player_id);
    drop(shown(), shown()->drop_zones[1], theirs->player_id);
    page = shown();
    // Two players go to the partner and one comes back, so the partner needs one place more than
    // the trade frees.
    ASSERT_EQ(page->current_trade->count_items(), 3);
    // The partner's roster list full but for the one place its player frees.
    int32_t filler = 900000;
    // Fills the empty slots with made-up ids from 900001 upwards. The only place that can open is
    // the one held by the partner's own player, and two newcomers do not fit into it.
    for (int32_t &slot : database->get_team(2)->roster.edit())
        if (slot == 0)
            slot = ++filler;
    page->handle_page(nullptr, TC_FORCE_TRADE, 0);
    frames();
    EXPECT_EQ(top_box_text(), TRADE_WITHOUT_ROSTER_ROOM);
    // The trade must be refused as a whole. Had the first player moved before the lack of room was
    // noticed, one of these checks would fail.
    EXPECT_EQ(ours->organization_id, 1);
    EXPECT_EQ(theirs->organization_id, 2);
    EXPECT_FALSE(ours->is_on_waivers);
}

// The partner takes a batter only at a salary worth it to him: a bench
// player's major-league salary above the fourth tier is not; a minor-league
// contract (salary 0) weighs nothing.
TEST_F(TradeScreenTest, ThePartnerWeighsTheSalaryOfABatterItWouldTake)
{
    LEAGUE *league = world().get_league(team(2)->league_id);
    ASSERT_NE(league, nullptr);
    // These two salary tiers frame the cases below: 1,000,000 equals tier 3 and is accepted, while
    // 6,000,000 lies above the 5,000,000 of tier 4 and is refused.
    league->rules_player_salary[3] = 1000000;
    league->rules_player_salary[4] = 5000000;
    std::fill(std::begin(league->value_grade_table), std::end(league->value_grade_table), 30000);
    // Gives a player equal ratings in the overall, both split and the talent sets, so that the
    // power level is the one rating in which regulars and bench player differ. The values have to
    // be computed again afterwards, because they are stored on the player and do not follow the
    // ratings by themselves.
    const auto rate = [](PLAYER *player, uint8_t level) {
        for (BATTING_RATING_SET *set : {&player->true_batting_ratings.overall, &player->true_batting_ratings.vsl,
                                        &player->true_batting_ratings.vsr, &player->true_batting_ratings.talent})
            *set = BATTING_RATING_SET{.contact = 100, .gap = 100, .eye = 100, .strikeouts = 100, .hp = 5,
                                      .babip = 100, .power = level};
        player->running_ratings = RUNNING_RATING_SET{100, 100, 100};
        PLAYER_VALUES values;
        player->compute_values(nullptr, &values);
        player->values = values;
    };
    // Ten regulars: positions 2 to 9 once, then a second first baseman and a second left fielder.
    // Their power of 95 against 10 for the bench player leaves him no regular place to earn his
    // salary with.
    for (uint8_t position : {2, 3, 4, 5, 6, 7, 8, 9, 3, 7}) {   // the designated hitter too
        PLAYER *regular = player_of(2, "Regular", position);
        rate(regular, 95);
        *std::find(std::begin(team(2)->active_roster), std::end(team(2)->active_roster), 0) = regular->player_id;
    }
    PLAYER *bench = player_of(1, "Bench", 3);
    rate(bench, 10);
    PLAYER *pitcher = player_of(1, "Arm", 1);
    // A salary far above the highest tier set here does not matter for a pitcher, so the weighing
    // applies to batters alone.
    EXPECT_TRUE(partner_would_take_player(team(2), pitcher, 50000000)) << "pitchers always";
    EXPECT_TRUE(partner_would_take_player(team(2), bench, 0));
    EXPECT_TRUE(partner_would_take_player(team(2), bench, 1000000));
    EXPECT_FALSE(partner_would_take_player(team(2), bench, 6000000));
}

TEST_F(TradeScreenTest, TheShopDropCountsTheDaysAllowance)
{
    PLAYER *ours = player_of(1, "Shopped");
    ours->personality_loyalty = 100;
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_SHOP_PLAYER);
    ASSERT_NE(page->shop_drop_zone, nullptr);
    EXPECT_TRUE(shows("Please drag & drop a player here!"));
    // With no shops left the drop is refused before anything is stored, so shopped_player_id stays
    // 0 and the user gets a message.
    user->shops_left_today = 0;
    drop(page, page->shop_drop_zone, ours->player_id);
    EXPECT_EQ(shown()->shopped_player_id, 0);
    EXPECT_EQ(top_box_text(), "You may only shop around three players per day.");
    close_top_dialog();
    shown()->mark_area_changed();
    frames();
    EXPECT_TRUE(shows("You may not shop any more players today!"));
    user->shops_left_today = 3;
    drop(shown(), shown()->shop_drop_zone, ours->player_id);
    EXPECT_EQ(shown()->shopped_player_id, ours->player_id);
    EXPECT_EQ(user->shops_left_today, 2);
    // Taken after the first successful shop, so the comparison below shows that dropping the same
    // player again does not change his morale a second time.
    const int16_t morale = ours->morale_team_transactions;
    drop(shown(), shown()->shop_drop_zone, ours->player_id);
    EXPECT_EQ(user->shops_left_today, 2) << "the same player again is no new shop";
    EXPECT_EQ(ours->morale_team_transactions, morale);
    EXPECT_TRUE(shows("You may shop 2 more player(s) today."));
    EXPECT_TRUE(shows("No team offers a one-for-one trade!"));
    // A player of another organisation is not shopped.
    drop(shown(), shown()->shop_drop_zone, player_of(2, "Other")->player_id);
    EXPECT_EQ(shown()->shopped_player_id, ours->player_id);
}

TEST_F(TradeScreenTest, ShopCandidatesFollowPositionFocusAndTheValueWindow)
{
    // The candidate rule needs just position, age and the two values, so the players here are
    // built on their own and not added to the database.
    auto make = [](uint8_t position, int16_t age, int16_t overall, int16_t talent) {
        auto player = std::make_unique<PLAYER>();
        player->position = position;
        player->age = age;
        player->values.overall_value = overall;
        player->values.talent_value = talent;
        return player;
    };
    // A shortstop of 30 worth 100 in both values, so the values in the table can be read as
    // percentages of his.
    const auto shopped = make(6, 30, 100, 100);
    // The win-now limit in numbers: 0.8 of a talent of 126 is 100.8, so an overall value of 100
    // fails and 101 passes. In the last row the overall value of 60 would miss the window of 80 to
    // 130, but at 24 the player is measured by his talent of 110 and fits.
    const struct {
        uint8_t position;
        int16_t age, overall, talent;
        uint8_t focus;
        bool fits;
    } cases[] = {
        {6, 25, 100, 100, 0, true},    // same position, five years apart
        {6, 26, 100, 100, 0, false},   // same position, within four years
        {4, 30, 100, 100, 0, true},
        {4, 29, 100, 100, 2, false},   // rebuilding: none of 29
        {4, 28, 100, 100, 2, true},
        {4, 24, 100, 100, 1, false},   // win now: none under 25
        {4, 27, 100, 126, 1, false},   // win now: below 0.8 of his talent
        {4, 27, 101, 126, 1, true},
        {4, 30, 80, 80, 0, false},     // the window is exclusive at 80 %
        {4, 30, 81, 81, 0, true},
        {4, 30, 130, 130, 0, false},   // and at 130 %
        {4, 30, 129, 129, 0, true},
        {4, 24, 60, 110, 0, true},     // a young player weighs by his talent
    };
    for (const auto &entry : cases) {
        const auto candidate = make(entry.position, entry.age, entry.overall, entry.talent);
        EXPECT_EQ(shop_candidate_fits(*candidate, *shopped, entry.focus), entry.fits)
            << int(entry.position) << " " << entry.age << " " << entry.overall << " " << int(entry.focus);
    }
}

TEST_F(TradeScreenTest, TheShopsOffersAreKeptForTheSamePlayerAndForgottenWithTheLeague)
{
    PLAYER *ours = player_of(1, "Shopped");
    TEAM &own = *team(1);
    std::vector<TEAM *> eligible = shop_eligible_teams(own);
    ASSERT_FALSE(eligible.empty());
    for (const TEAM *candidate : eligible) {
        EXPECT_NE(candidate->team_id, 1);
        EXPECT_EQ(candidate->parent_team_id, 0);
    }
    // One change for each ground of exclusion: a team run by a human, an all-star team, a team
    // with a parent, and a league that does not trade with others. The loop then checks that none
    // of them is left.
    team(2)->human_id = 9;
    team(4)->allstar_team = 1;
    team(6)->parent_team_id = 5;
    world().get_league(5)->rules_trades_other_leagues = 0;
    eligible = shop_eligible_teams(own);
    for (const TEAM *candidate : eligible) {
        EXPECT_NE(candidate->team_id, 2);
        EXPECT_NE(candidate->team_id, 4);
        EXPECT_NE(candidate->team_id, 6);
        EXPECT_EQ(candidate->league_id, 3) << "the other league trades only inside itself";
    }
    // The function returns a reference to the list it keeps. Adding a marker to that list tells
    // the two cases apart: a second call that still shows one entry used the stored offers,
    // whereas a new search would have come back empty, as it does after forget_shop_offers().
    std::vector<int32_t> &kept = const_cast<std::vector<int32_t> &>(shop_offers_for(*ours, own));
    kept.push_back(12345);
    EXPECT_EQ(shop_offers_for(*ours, own).size(), 1u) << "the same player shows the stored offers";
    forget_shop_offers();
    EXPECT_TRUE(shop_offers_for(*ours, own).empty());
}

TEST_F(TradeScreenTest, ShopTradeOpensTheScreenWithExactlyTheTwoPlayers)
{
    PLAYER *ours = player_of(1, "Shopped");
    PLAYER *theirs = player_of(2, "Offered");
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_SHOP_PLAYER, 0, ours->player_id);
    // The command carries the offered player as its argument, while the shopped player is taken
    // from the page. It leads to a new page on the trade tab, which becomes visible once the area
    // pages are installed, so the old pointer is then replaced through shown().
    page->handle_page(nullptr, TC_SHOP_TRADE, theirs->player_id);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    page = shown();
    ASSERT_EQ(page->tab_item_id, TT_TRADE);
    ASSERT_NE(page->current_trade, nullptr);
    EXPECT_EQ(page->current_trade->count_items(), 2);
    EXPECT_EQ(page->current_trade->players[0][0], ours->player_id);
    EXPECT_EQ(page->current_trade->players[1][0], theirs->player_id);
}

TEST_F(TradeScreenTest, TheActionMenusTradeEntriesOpenAddAndShop)
{
    PLAYER *theirs = player_of(2, "Wanted");
    PLAYER *ours = player_of(1, "Ours");
    // Opens the menu for a player, collects its captions and closes it again, so the next call
    // does not find an old menu on top. A menu that did not open gives an empty list.
    auto captions = [](int32_t player_id) {
        std::vector<std::string> shown_captions;
        auto *menu = open_player_action_menu(player_id);
        for (int row = 0; menu && row < menu->get_row_count(); ++row)
            if (WM_BUTTON *item = menu->get_item(row))
                shown_captions.push_back(item->get_caption());
        close_top_dialog();
        return shown_captions;
    };
    // Asked before a trade screen is open. Once one is open, the menu of an own player also has
    // "Add to Trade", as checked further down.
    EXPECT_EQ(captions(theirs->player_id), (std::vector<std::string>{"Trade for Player", "Compare Player"}));
    player_action_chosen(nullptr, PLAYER_ACTION_TRADE_FOR, theirs->player_id);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    LEAGUE_TRANSACTIONS_PAGE *page = shown();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->current_trade, nullptr);
    EXPECT_EQ(page->tab_item_id, TT_TRADE);
    EXPECT_EQ(page->current_trade->players[1][0], theirs->player_id);
    const std::vector<std::string> own_captions = captions(ours->player_id);
    EXPECT_NE(std::find(own_captions.begin(), own_captions.end(), "Add to Trade"), own_captions.end());
    // Guards the index below: the size is unsigned, so subtracting 2 from a shorter list would
    // wrap around to a huge index.
    ASSERT_GE(own_captions.size(), 2u);
    EXPECT_EQ(own_captions[own_captions.size() - 2], "Shop Player");   // before "Compare Player"
    player_action_chosen(nullptr, PLAYER_ACTION_ADD_TO_TRADE, ours->player_id);
    frames();
    EXPECT_EQ(shown()->current_trade->players[0][0], ours->player_id);
    // The player is already in slot 0, so he is not added a second time. The refusal uses the
    // words about the limit of five, although side 0 holds just one player.
    player_action_chosen(nullptr, PLAYER_ACTION_ADD_TO_TRADE, ours->player_id);
    frames();
    EXPECT_NE(top_box_text().find("the maximum number of players in a trade is 5 per team."), std::string::npos);
    close_top_dialog();
    player_action_chosen(nullptr, PLAYER_ACTION_SHOP, ours->player_id);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    EXPECT_EQ(shown()->tab_item_id, TT_SHOP_PLAYER);
    EXPECT_EQ(shown()->shopped_player_id, ours->player_id);
}

TEST_F(TradeScreenTest, DraftListCommandsEditTheSelectedRound)
{
    TEAM &own = *team(1);
    // Makes one entry of the team's draft list and hands its ownership to the team. The round is
    // stored as list_number, and the position is the rank inside that round.
    auto entry = [&own](int32_t player, int32_t round, int32_t position) {
        auto made = std::make_unique<DRAFT_LIST>();
        made->player_id = player;
        made->list_number = round;
        made->position = position;
        own.draft_lists.add(std::move(made));
    };
    entry(11, 1, 2);
    entry(12, 1, 5);
    entry(13, 1, 9);
    entry(21, 2, 1);
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_DRAFT_LIST);
    // The page starts on round 1, so the command works on that round. It closes the gaps while
    // keeping the order: positions 2, 5 and 9 become 1, 2 and 3.
    page->handle_page(nullptr, TC_CONSOLIDATE_DRAFT_LIST, 0);
    std::vector<int32_t> positions;
    for (int32_t i = 0; i < own.draft_lists.count(); ++i)
        if (own.draft_lists.get(i)->list_number == 1)
            positions.push_back(own.draft_lists.get(i)->position);
    EXPECT_EQ(positions, (std::vector<int32_t>{1, 2, 3}));
    page->handle_page(nullptr, TC_COPY_DRAFT_LIST, 0);
    // Copying remembers just the number of the round. The entries themselves are read when the
    // list is pasted.
    EXPECT_EQ(page->copied_round, 1);
    page->selected_round = 2;
    page->handle_page(nullptr, TC_PASTE_DRAFT_LIST, 0);
    // Of the four entries, the one in round 2 goes and three copies arrive: 4 - 1 + 3 = 6.
    EXPECT_EQ(own.draft_lists.count(), 6) << "round 2's list is replaced by a copy of round 1";
    page->handle_page(nullptr, TC_CLEAR_DRAFT_LIST, 0);
    // Round 2 is still selected, so clearing removes its three copies and leaves the three entries
    // of round 1.
    EXPECT_EQ(own.draft_lists.count(), 3);
    page->handle_page(nullptr, TC_CLEAR_ALL_DRAFT_LISTS, 0);
    EXPECT_EQ(own.draft_lists.count(), 0);
}

TEST_F(TradeScreenTest, ScoutingQuestionsNameTheDaysAndRefuseAScoutAlreadyThere)
{
    auto coach = std::make_unique<COACH>();
    coach->position = 7;
    // The pointer is taken before the coach is moved into the database, because the unique_ptr is
    // empty afterwards.
    COACH *scout = coach.get();
    database->add_coach(std::move(coach));
    scout->set_first_name(database.get(), "Sam");
    scout->set_last_name(database.get(), "Scout");
    scout->set_team(1, 1, 3);
    scout->scout_value = 80;
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_FREE_AGENTS);
    // The coach's id is added to the command number, so one command range covers all scouts. The
    // page keeps the id in scout_assignment_person, because the confirming command that follows
    // carries no person.
    page->handle_page(nullptr, TC_SCOUT_LEAGUE + scout->player_id, 0);
    frames();
    EXPECT_EQ(page->scout_assignment_person, scout->player_id);
    EXPECT_NE(top_box_text().find("Send Sam Scout to scout the AL? This would take "), std::string::npos)
        << top_box_text();
    close_top_dialog();
    page->handle_page(nullptr, TC_SCOUT_LEAGUE_OK, 0);
    EXPECT_EQ(scout->current_task.type, TASK_SCOUT_LEAGUE);
    // For a league task the data field holds the league id, here the current league 3.
    EXPECT_EQ(scout->current_task.data, 3);
    // The league already has a scout at work, so even the quick assignment is refused. The message
    // names the scout who is there, who in this case is the same person.
    page->handle_page(nullptr, TC_QUICK_SCOUT_LEAGUE + scout->player_id, 0);
    frames();
    EXPECT_EQ(top_box_text(), "Alpha League is already being scouted by Sam Scout!");
    close_top_dialog();
}

TEST_F(TradeScreenTest, TheCommissionerImportsAHistoricalPlayerAsAFreeAgent)
{
    const std::string folder = home.path() + "/historical";
    // The import works on a copy in the test's own home folder, so the shared fixture stays as it
    // is. Called without options, this copy takes the files of the folder but does not descend
    // into subfolders.
    std::filesystem::copy(KVRN_TEST_DATA_DIR "/history_import/data/fixture", folder);
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_FREE_AGENTS);
    WM_BUTTON button(TC_IMPORT_HISTORICAL, nullptr, 0, 0, 10, 10, nullptr, "", nullptr, 0);
    EXPECT_EQ(page->handle(&button, TC_IMPORT_HISTORICAL, 0), PMC_NOTHING);
    EXPECT_EQ(top_dialog(), nullptr) << "the import is the commissioner's";
    user->set_rights_code(true);
    page->handle(&button, TC_IMPORT_HISTORICAL, 0);
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(top_dialog());
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->current_folder.set_from_existing_path(folder.c_str()));
    // Confirming the folder returns a code asking for the dialog to be removed and does not remove
    // it. As the handler is called directly here, the test has to take the chooser off the screen
    // itself before the options dialog is on top.
    EXPECT_EQ(page->handle(&button, TC_FOLDER_CONFIRM, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    remove_dialog_from_screen(nullptr, chooser, true);   // the page manager's part for code 4
    auto *options = dynamic_cast<IMPORT_HISTORICAL_DIALOG *>(top_dialog());
    ASSERT_NE(options, nullptr);
    EXPECT_NE(screen_tree_lines("d", options).find("Import Player"), std::string::npos);
    // "Import Player" is also part of "Import Player(s)", so the check above would accept both
    // captions. This one makes sure it is the singular form.
    EXPECT_EQ(screen_tree_lines("d", options).find("Import Player(s)"), std::string::npos);
    database->historical_season = 1927;
    // The id is given in mixed case on purpose: the imported player is found below under the
    // lower-case id, so the import does not depend on how the id was typed.
    database->historical_player_id.set("UpShaEm01");
    EXPECT_EQ(page->handle(&button, TC_IMPORT_RUN, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(top_box_text(),
              "The historical player import succeeded! The imported player(s) is/are now a free agent.");
    close_top_dialog();
    bool imported = false;
    for (const PLAYER *player : database->active_players)
        imported = imported || std::string(player->historical_id.c_str()) == "upshaem01";
    EXPECT_TRUE(imported);
    // Clears the dialog left under the result box, so that the top dialog examined next is the
    // newly opened one.
    close_top_dialog();
    // Later imports go to the options at once; a player the database lacks fails.
    page->handle(&button, TC_IMPORT_HISTORICAL, 0);
    options = dynamic_cast<IMPORT_HISTORICAL_DIALOG *>(top_dialog());
    ASSERT_NE(options, nullptr);
    EXPECT_NE(screen_tree_lines("d", options).find("Import Player(s)"), std::string::npos);
    // An id that is not in the historical data must end in the failure message instead of an empty
    // player.
    database->historical_player_id.set("nobody99");
    page->handle(&button, TC_IMPORT_RUN, 0);
    EXPECT_EQ(top_box_text(), "The historical player import failed!");
}

}  // namespace
