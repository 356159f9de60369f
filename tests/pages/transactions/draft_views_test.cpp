// draft_views_test.cpp - the transactions page's draft order (rounds,
// supplemental round, rows, the order brought up to date) and draft list
// (guards, rows, the Rule 5 day's form, the commands, the computer's
// suggestion and the drops through the input queue).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ai/drafts/draft_links.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/league_event.h"
#include "pages/page_factory.h"
#include "pages/player_actions/player_action_menu.h"
#include "pages/player_drop.h"
#include "pages/transactions/transactions_page.h"
#include "panels/player_list/player_list_panel.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"

namespace {

// What the order view asked of the draft.
struct ORDER_CALLS {
    // The first counts requests to make the order anew, the second requests to apply traded picks
    // to it. A test sets both back to 0 before the page it wants to measure.
    int orders = 0, traded = 0;
};
// Kept at file level because the link takes plain functions, which get the draft but nothing of
// the test.
ORDER_CALLS order_calls;

// Sets up league 3 with its manager in charge of team 1, in an online league on a day without a
// draft event. That is the state in which the draft list is shown for the first-year draft; each
// test then changes the one condition it is about.
class DraftViewsTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base class comes first, as the world, the database and the page manager used below
        // are its work.
        WorldEditorTest::SetUp();
        install_draft_links();
        // Tests that need a draft day add an event on this same date, so the date itself only has
        // to stay fixed.
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        app_state.current_league_id = 3;
        reset_transactions_state();
        install_transactions_pages();
        league = world().get_league(3);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->show_draft_pool = 1;
        DRAFT &draft = league->first_year_player_draft;
        draft.league_id = 3;
        draft.owner = league;
        // Three rounds give the round box its three items and set how far the commands for all
        // rounds reach.
        draft.rounds = 3;
        human = add_manager(false);
        human->team_id = 1;
        human->league_id = 3;
        team = database->get_team(1);
        // Without this the page answers with a message in place of the list.
        world().online_league = 1;
    }
    void TearDown() override
    {
        // Takes back what lives outside the fixture before the base class clears up: the page
        // constructor and the draft link. One test puts counting functions into that link, and
        // they must not stay for the tests that follow.
        register_page_constructor(TRANSACTIONS_PAGE_ID, nullptr);
        reset_ai_draft_link();
        WorldEditorTest::TearDown();
    }
    // The database owns the player, so the pointer returned holds as long as the database does. In
    // the list, position 6 reads "SS" and position 2 reads "C".
    PLAYER *amateur(const char *name, uint8_t position)
    {
        auto *player = new PLAYER();
        database->add_player(std::unique_ptr<PLAYER>(player));
        player->set_last_name(database.get(), name);
        player->set_first_name(database.get(), "Kid");
        player->age = 21;
        player->draft_eligible = 1;
        player->free_agent = 1;
        player->position = position;
        return player;
    }
    // Installs a new page on the given tab and lets it be built. The result is looked up again in
    // the content area, so it is the page that is really shown, or null if that is of another
    // kind.
    LEAGUE_TRANSACTIONS_PAGE *show(int32_t tab)
    {
        auto *page = new LEAGUE_TRANSACTIONS_PAGE(manager, tab, 0, 0);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    // Asks the content area anew at each call. Tests call it again after a command or a drop, when
    // a page pointer or widget taken earlier may no longer be the current one.
    LEAGUE_TRANSACTIONS_PAGE *shown()
    {
        return dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    static std::string texts(const LEAGUE_TRANSACTIONS_PAGE *page)
    {
        // A missing page or frame gives an empty text, so a check on it fails with a message and
        // does not crash the run.
        return page && page->frame ? screen_tree_lines("shot", page->frame) : "";
    }
    static bool shows(const LEAGUE_TRANSACTIONS_PAGE *page, const std::string &text)
    {
        // The text has to end its line and follow a space. "Draft List" would thus also be found
        // at the end of "First-Year Player Draft List", but not inside "Draft Lists".
        return texts(page).find(" " + text + "\n") != std::string::npos;
    }
    // Whether a shown widget of the skin name carries the text.
    static bool shows_styled(const LEAGUE_TRANSACTIONS_PAGE *page, const std::string &skin, const std::string &text)
    {
        std::istringstream lines(texts(page));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string widget, shot, name, x, y, w, h;
            // A report line starts with seven words: the widget, the report's name "shot", the
            // skin name and four numbers for the place and size. What is left is the text with the
            // space before it, so a text of several words, such as "SS Kid Orman", is compared
            // whole.
            words >> widget >> shot >> name >> x >> y >> w >> h;
            std::string rest;
            std::getline(words, rest);
            if (name == skin && rest == " " + text)
                return true;
        }
        return false;
    }
    // The captions of the menu's items, "-" before a disabled one.
    static std::vector<std::string> menu_items(const WM_MENU *menu)
    {
        std::vector<std::string> items;
        // A null menu or one without a popup gives an empty list. Rows that hold no button are
        // left out, so an index in the result need not be a row number.
        WM_FLOATING_MENU *popup = menu ? menu->get_popup() : nullptr;
        for (int row = 0; popup && row < popup->get_row_count(); ++row)
            if (WM_BUTTON *item = popup->get_item(row))
                items.push_back(std::string(item->is_enabled() ? "" : "-") + item->get_caption());
        return items;
    }
    static bool holds(const std::vector<std::string> &items, const std::string &item)
    {
        return std::find(items.begin(), items.end(), item) != items.end();
    }
    // The round list box over the list's top right corner.
    static WM_LIST_BOX *round_list(const LEAGUE_TRANSACTIONS_PAGE *page)
    {
        // The first list box among the direct children of the content is taken, so the page must
        // exist and the round box must come before any other box there. The stored pointer is
        // first cast to the widget base class, since dynamic_cast needs a class type to start
        // from.
        for (LLIST_NODE *node = page->frame->content()->child_list().first; node; node = node->next)
            if (auto *box = dynamic_cast<WM_LIST_BOX *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                return box;
        return nullptr;
    }
    static int count_of(const std::string &lines, const std::string &text)
    {
        int count = 0;
        for (size_t at = lines.find(" " + text + "\n"); at != std::string::npos;
             at = lines.find(" " + text + "\n", at + 1))
            ++count;
        return count;
    }
    // The order grid's lines: a heading, or the two picks' numbers and teams.
    static std::vector<std::string> order_rows(const LEAGUE_TRANSACTIONS_PAGE *page)
    {
        std::vector<std::string> rows;
        // The order view leaves draft_list_grid null, so in that case the first grid in the
        // frame's content is used.
        WM_GRID *grid = page->draft_list_grid;
        for (LLIST_NODE *node = page->frame->content()->child_list().first; node && !grid; node = node->next)
            grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        // The cells of a row are joined by "|", and an empty cell still gets its bar. A row of
        // picks has six cells and so five bars: " 3)", an empty cell, the team and three empty
        // cells read " 3)||  Team|||". A heading is a single cell and has no bar.
        for (int row = 0; grid && row < grid->get_row_count(); ++row) {
            std::string line;
            const GRID_ROW *cells = grid->get_row(row);
            for (int column = 0; cells && column < static_cast<int>(cells->cells.size()); ++column) {
                WM_SCREEN_OBJECT *cell = cells->cell(column);
                if (column)
                    line += "|";
                if (auto *script = dynamic_cast<WM_SCRIPT *>(cell))
                    line += script->get_text() ? script->get_text() : "";
                else if (auto *button = dynamic_cast<WM_BUTTON *>(cell))
                    line += button->get_caption();
            }
            rows.push_back(line);
        }
        return rows;
    }
    // Pick n of each round goes to team n, so the number and the team expected in a row can be
    // read off each other. The count must not be larger than the number of teams.
    void add_picks(DRAFT &draft, int32_t round, int32_t count)
    {
        for (int32_t pick = 1; pick <= count; ++pick)
            draft.picks.add(std::make_unique<DRAFT_PICK>(DRAFT_PICK{round, pick, pick, 0}));
    }
    // Puts the entry in without looking whether the slot is taken, so a test must pass a free slot
    // or clear the list first. A flag of 1 means "Or", the default 0 means "And".
    void add_entry(int32_t round, int32_t slot, int32_t player_id, uint8_t flag = 0)
    {
        auto entry = std::make_unique<DRAFT_LIST>();
        entry->player_id = player_id;
        entry->list_number = round;
        entry->position = slot;
        entry->flag = flag;
        team->draft_lists.add(std::move(entry));
    }
    // Collects the filled slots in rising order by trying each number up to 999, the highest slot
    // the tests fill.
    std::vector<int32_t> slots_of(int32_t round) const
    {
        std::vector<int32_t> slots;
        for (int32_t slot = 1; slot <= 999; ++slot)
            if (team->find_draft_list_entry(round, slot))
                slots.push_back(slot);
        return slots;
    }
    // An empty slot gives 0, which stands for no player in the checks below.
    int32_t player_at(int32_t round, int32_t slot) const
    {
        const DRAFT_LIST *entry = team->find_draft_list_entry(round, slot);
        return entry ? entry->player_id : 0;
    }
    // Hands the command straight to the shown page, with the value and the source widget that a
    // real widget would send along, and then runs frames so that the page can rebuild itself
    // before the test looks at it.
    int act(int32_t command, intptr_t value = 0, WM_SCREEN_OBJECT *source = nullptr)
    {
        const int code = shown()->handle_page(source, command, value);
        frames();
        return code;
    }

    LEAGUE *league = nullptr;
    HUMAN_MANAGER *human = nullptr;
    TEAM *team = nullptr;
};

// Takes the place of the real ordering and leaves the draft alone, so the picks a test put in by
// hand are the ones the view shows.
void count_order(DRAFT *)
{
    ++order_calls.orders;
}
// The view has to ask for the traded picks without having anything cleared, hence the check on the
// flag.
void count_traded(DRAFT *, bool clear)
{
    EXPECT_FALSE(clear);
    ++order_calls.traded;
}

TEST_F(DraftViewsTest, TheOrderShowsRoundsSupplementalRoundAndHalfRows)
{
    DRAFT &draft = league->first_year_player_draft;
    // More rounds than the view shows, so that its end at round 25 can be seen. Round 2 gets an
    // odd number of picks to leave one half row empty.
    draft.rounds = 30;
    for (int32_t round = 1; round <= 30; ++round)
        add_picks(draft, round, round == 2 ? 5 : 2);
    draft.supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(DRAFT_SUPPLEMENTAL_PICK{7, 1}));
    // Pick 1 of round 3 names no team: its row goes, the right half too.
    draft.find_pick(3, 1)->team_id = 0;
    // Starts out empty, so the link holds nothing but the two counting functions set here.
    AI_DRAFT_LINK recording{};
    recording.make_draft_order = count_order;
    recording.apply_traded_picks = count_traded;
    install_ai_draft_link(&recording);
    order_calls = ORDER_CALLS();
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_DRAFT_ORDER);
    const std::vector<std::string> rows = order_rows(page);
    ASSERT_GE(rows.size(), 9u);
    auto name_of = [&](int32_t id) { return std::string(database->get_team(id)->get_name_copy(true).c_str()); };
    const std::string first_team = name_of(1);
    const std::string second_team = database->get_team(2)->get_name_copy(true).c_str();
    const std::string fourth_team = database->get_team(4)->get_name_copy(true).c_str();
    const std::string seventh_team = database->get_team(7)->get_name_copy(true).c_str();
    // The picks of a round run down the left half first and then down the right. Five picks make
    // three rows: 1 beside 4, 2 beside 5, and 3 with an empty right half. Round 3 has one row,
    // pick 1 beside pick 2; as pick 1 has no team the whole row goes, and the headings of rounds 3
    // and 4 follow each other directly.
    const std::vector<std::string> expected_head = {
        "Current Draft Order...",
        "Draft Order in Round 1",
        " 1)||  " + first_team + "|2||  " + second_team,
        "Draft Order in Supplemental Round 1",
        "1) ||" + seventh_team + "|||",
        "Draft Order in Round 2",
        " 1)||  " + first_team + "|4||  " + fourth_team,
        " 2)||  " + second_team + "|5||  " + name_of(5),
        " 3)||  " + name_of(3) + "|||",
        "Draft Order in Round 3",
        "Draft Order in Round 4",
    };
    for (size_t i = 0; i < expected_head.size(); ++i)
        EXPECT_EQ(rows[i], expected_head[i]) << i;
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Draft Order in Round 25"), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "Draft Order in Round 26"), rows.end());
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "Draft Order in Supplemental Round 1"), 1);
    // The view runs for several frames, yet it asks for each of the two just once.
    EXPECT_EQ(order_calls.orders, 1);
    EXPECT_EQ(order_calls.traded, 1);

    // The draft's own day leaves the order as drafted; a special draft keeps
    // its order and only takes the traded picks.
    LEAGUE_EVENT *draft_day = world().add_league_event(world().current_date, 2, 3, "Draft");
    order_calls = ORDER_CALLS();
    show(TT_DRAFT_ORDER);
    EXPECT_EQ(order_calls.orders, 0);
    EXPECT_EQ(order_calls.traded, 0);
    // A deleted event no longer counts, so the league is back to an ordinary day before the draft
    // type is changed.
    draft_day->deleted = 1;
    league->next_draft_type = 1;
    show(TT_DRAFT_ORDER);
    EXPECT_EQ(order_calls.orders, 0);
    // Both counters were still 0 after the draft day, so this one request comes from the last page
    // alone, without a reset in between.
    EXPECT_EQ(order_calls.traded, 1);
}

TEST_F(DraftViewsTest, TheListRefusesWithoutOnlineLeagueTeamOrExpansionTeam)
{
    // Each case breaks one condition and keeps the others met: the league is not online, the
    // manager has no team, or the draft is of kind 2 and his team is no expansion team.
    struct CASE {
        uint8_t online;
        int32_t team_id;
        int32_t draft_kind;
        const char *message;
    } const CASES[] = {
        {0, 1, 0, "Draft lists are only available in online leagues!"},
        {1, 0, 0, "You do not control a team!"},
        {1, 1, 2, "You do not control an expansion team!"},
    };
    for (const CASE &c : CASES) {
        SCOPED_TRACE(c.message);
        world().online_league = c.online;
        human->team_id = c.team_id;
        league->next_draft_type = c.draft_kind;
        LEAGUE_TRANSACTIONS_PAGE *page = show(TT_DRAFT_LIST);
        EXPECT_TRUE(shows(page, c.message)) << texts(page);
        // A refused view builds neither the grid nor the menu, so code that uses them has to be
        // ready for null.
        EXPECT_EQ(page->draft_list_grid, nullptr);
        EXPECT_EQ(page->draft_action_menu, nullptr);
    }
    // An expansion team's manager gets his list.
    team->expansion_team = 1;
    // The world is still as the last case left it, online with team 1 and draft kind 2, so the
    // team's flag alone makes the difference.
    EXPECT_NE(show(TT_DRAFT_LIST)->draft_list_grid, nullptr);
}

TEST_F(DraftViewsTest, TheListGrowsTwoRowsAtATimeFromTheTenthRow)
{
    PLAYER *listed = amateur("Listed", 6);
    struct CASE {
        int32_t last_slot, rows;
    } const CASES[] = {{0, 10}, {39, 10}, {40, 12}, {47, 12}, {48, 14}, {999, 100}};
    // A row holds four slots, so ten rows show slots 1 to 40. Filling the last slot shown adds two
    // rows: slot 39 still gives 10 rows, slot 40 gives 12, which show slots up to 48, and slot 48
    // gives 14. The count stops at 100 rows, even for an entry in slot 999.
    for (const CASE &c : CASES) {
        SCOPED_TRACE(c.last_slot);
        team->draft_lists.clear_elements();
        if (c.last_slot)
            add_entry(1, c.last_slot, listed->player_id);
        EXPECT_EQ(draft_list_row_count(*team, 1), c.rows);
    }
    team->draft_lists.clear_elements();
    add_entry(1, 47, listed->player_id);
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_DRAFT_LIST);
    ASSERT_NE(page->draft_list_grid, nullptr);
    EXPECT_EQ(page->draft_list_grid->get_row_count(), 13);   // the title and 12 rows
    // Both arrays are indexed by the slot number. A filled slot has a button and an empty one a
    // label: 47 is filled, 48 is the empty last slot of row 12, and 49 lies past the grid and has
    // neither.
    EXPECT_NE(page->draft_slot_buttons[47], nullptr);
    EXPECT_NE(page->draft_slot_labels[48], nullptr);
    EXPECT_EQ(page->draft_slot_labels[49], nullptr);
}

TEST_F(DraftViewsTest, TheListShowsItsPoolOrConnectorsAndTheRule5DaysForm)
{
    // Two players of one position and one of another go on the list. The fourth amateur stays off
    // it, so that the pool is seen to hold listed and unlisted players alike.
    PLAYER *first = amateur("Orman", 6), *second = amateur("Ortega", 6), *third = amateur("Andrews", 2);
    amateur("Pooled", 8);
    add_entry(2, 1, first->player_id, 1);
    add_entry(2, 2, second->player_id, 0);
    add_entry(2, 3, third->player_id, 0);
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_DRAFT_LIST);
    page->selected_round = 2;
    // The round was changed behind the page's back, so the area must be marked for the page to be
    // built again, and the page is then looked up anew.
    page->mark_area_changed();
    frames();
    page = shown();
    EXPECT_EQ(page->shown_draft, &league->first_year_player_draft);
    EXPECT_EQ(page->player_list.count(), 4);
    // Listed players stay in the pool's list of four and are told apart by this mark.
    EXPECT_TRUE(first->in_lineup && second->in_lineup && third->in_lineup);
    const std::string lines = texts(page);
    // An "Or" colours itself and the next filled slot.
    EXPECT_TRUE(shows_styled(page, "GRID_ENTRY_BUTTON_CYAN", "SS Kid Orman")) << lines;
    EXPECT_TRUE(shows_styled(page, "GRID_ENTRY_BUTTON_CYAN", "SS Kid Ortega")) << lines;
    // The entry before this one has flag 0, so the "Or" of slot 1 reaches as far as slot 2 and no
    // further.
    EXPECT_TRUE(shows_styled(page, "GRID_ENTRY_BUTTON_RED", "C Kid Andrews")) << lines;
    EXPECT_TRUE(shows(page, std::string(team->get_name_copy(true).c_str()) + " First-Year Player Draft List"));
    ASSERT_NE(round_list(page), nullptr);
    EXPECT_EQ(round_list(page)->item_count(), 3);
    EXPECT_EQ(round_list(page)->get_selected_value(), 2);
    // Nothing copied yet: no paste. No scouting director: the AI's items.
    const std::vector<std::string> items = menu_items(page->draft_action_menu);
    EXPECT_EQ(items, (std::vector<std::string>{"Clear this list", "Clear ALL lists", "Ask AI for this round",
                                               "Ask AI for ALL rounds", "Copy list", "-Paste list",
                                               "-Paste list to all rounds", "Consolidate list",
                                               "Consolidate all lists"}));
    // Copying stores the round number, which is what turns the two paste items on.
    act(TC_COPY_DRAFT_LIST);
    EXPECT_TRUE(holds(menu_items(shown()->draft_action_menu), "Paste list"));
    // Any head scout changes the wording of the "Ask" items. The menu is made with the page, so
    // the page has to be rebuilt to show it.
    team->head_scout = 77;
    shown()->mark_area_changed();
    frames();
    EXPECT_TRUE(holds(menu_items(shown()->draft_action_menu), "Ask Scouting Director for ALL rounds"));

    // The Rule 5 day: its pool, ten rounds, no "Ask" items.
    world().add_league_event(world().current_date, 4, 3, "Rule 5 Draft");
    // This is a new page with no copied round, so the paste items are off again although the page
    // before it had one.
    page = show(TT_DRAFT_LIST);
    EXPECT_EQ(page->shown_rule5_draft, &league->rule_5_draft);
    EXPECT_EQ(page->shown_draft, nullptr);
    // Ten rounds come from the Rule 5 draft; the three rounds set up for the first-year draft play
    // no part on this day.
    EXPECT_EQ(round_list(page)->item_count(), 10);
    EXPECT_TRUE(shows(page, std::string(team->get_name_copy(true).c_str()) + " Rule 5 Draft List"));
    EXPECT_EQ(menu_items(page->draft_action_menu),
              (std::vector<std::string>{"Clear this list", "Clear ALL lists", "Copy list", "-Paste list",
                                        "-Paste list to all rounds", "Consolidate list", "Consolidate all lists"}));
    // Paste to all covers the Rule 5 draft's ten rounds.
    team->draft_lists.clear_elements();
    add_entry(2, 4, first->player_id);
    // Set directly in place of a copy command. Pasting reads the entries of round 2 as they are at
    // that moment, so slot 4 must turn up in rounds 1 to 10 and not in round 11.
    page->copied_round = 2;
    act(TC_PASTE_DRAFT_LIST_TO_ALL);
    for (int32_t round = 1; round <= 10; ++round)
        EXPECT_NE(team->find_draft_list_entry(round, 4), nullptr) << round;
    EXPECT_EQ(team->find_draft_list_entry(11, 4), nullptr);
}

TEST_F(DraftViewsTest, TheCommandsEditTheListsRoundByRound)
{
    std::vector<PLAYER *> kids;
    for (const char *name : {"Ames", "Bell", "Cobb", "Dean", "Eddy"})
        kids.push_back(amateur(name, 6));
    // Three players stay at position 6 and two move to position 2, so that a suggested list can
    // have neighbours of the same position and of different ones.
    kids[2]->position = 2;
    kids[3]->position = 2;
    DRAFT &draft = league->first_year_player_draft;
    for (int32_t round = 1; round <= 3; ++round)
        add_picks(draft, round, 4);
    draft.current_round = 1;
    draft.current_pick = 1;
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_DRAFT_LIST);
    ASSERT_NE(page->shown_draft, nullptr);
    // Gives all three rounds the same entries in slots 2, 5 and 9. The gaps make consolidating
    // visible, and equal rounds show which of them a command has touched. It also puts the page
    // back to round 2 with nothing copied.
    auto fill = [&] {
        team->draft_lists.clear_elements();
        for (int32_t round = 1; round <= 3; ++round) {
            add_entry(round, 2, kids[0]->player_id);
            add_entry(round, 5, kids[1]->player_id);
            add_entry(round, 9, kids[2]->player_id);
        }
        shown()->selected_round = 2;
        shown()->copied_round = 0;
    };

    fill();
    act(TC_CONSOLIDATE_DRAFT_LIST);
    // Slots 2, 5 and 9 close up to 1, 2 and 3 in their old order, so the player from slot 5 is now
    // in slot 2. Round 1 keeps its gaps, because the command is for the selected round alone.
    EXPECT_EQ(slots_of(2), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(player_at(2, 2), kids[1]->player_id);
    EXPECT_EQ(slots_of(1), (std::vector<int32_t>{2, 5, 9}));
    act(TC_CONSOLIDATE_ALL_DRAFT_LISTS);
    EXPECT_EQ(slots_of(3), (std::vector<int32_t>{1, 2, 3}));

    fill();
    act(TC_CLEAR_DRAFT_LIST);
    EXPECT_TRUE(slots_of(2).empty());
    EXPECT_EQ(slots_of(1).size(), 3u);
    act(TC_CLEAR_ALL_DRAFT_LISTS);
    EXPECT_TRUE(team->draft_lists.count() == 0);

    // Copy round 1, paste to all: round 1 stays, the others are its copy.
    fill();
    // Makes round 1 differ from the others. After the paste rounds 2 and 3 have lost their own
    // slot 9, which shows that a paste replaces a list and does not add to it.
    team->remove_draft_list_entry(1, 9);
    shown()->selected_round = 1;
    act(TC_COPY_DRAFT_LIST);
    EXPECT_EQ(shown()->copied_round, 1);
    act(TC_PASTE_DRAFT_LIST_TO_ALL);
    for (int32_t round = 1; round <= 3; ++round)
        EXPECT_EQ(slots_of(round), (std::vector<int32_t>{2, 5})) << round;
    fill();
    shown()->copied_round = 3;
    // Taken out after the round was named as the copied one: the paste reads the source when it
    // runs, so round 2 ends up with slots 5 and 9 and loses its own slot 2.
    team->remove_draft_list_entry(3, 2);
    act(TC_PASTE_DRAFT_LIST);
    EXPECT_EQ(slots_of(2), (std::vector<int32_t>{5, 9}));

    // The suggestion replaces the hand entries; one position in a row is
    // joined by "Or", and the last is "And".
    fill();
    act(TC_SUGGEST_DRAFT_ROUND);
    const std::vector<int32_t> suggested = slots_of(2);
    // With fewer than two entries there would be no pair of neighbours to compare below.
    ASSERT_GE(suggested.size(), 2u);
    for (size_t i = 0; i < suggested.size(); ++i)
        EXPECT_EQ(suggested[i], static_cast<int32_t>(i) + 1);
    for (size_t i = 0; i < suggested.size(); ++i) {
        const DRAFT_LIST *entry = team->find_draft_list_entry(2, suggested[i]);
        const DRAFT_LIST *next = i + 1 < suggested.size() ? team->find_draft_list_entry(2, suggested[i + 1]) : nullptr;
        // Positions 6, 6, 2 would give the flags 1, 0, 0: the first is followed by its own
        // position, the second by another one, and the last by nobody.
        const bool same = next && database->get_player(entry->player_id)->position
                                      == database->get_player(next->player_id)->position;
        EXPECT_EQ(entry->flag, same ? 1 : 0) << i;
    }
    act(TC_SUGGEST_ALL_DRAFT_ROUNDS);
    for (int32_t round = 1; round <= 3; ++round)
        EXPECT_EQ(slots_of(round).front(), 1) << round;

    // The slot's connector box sets its entry.
    fill();
    frames();
    // Looked up after the lists were filled again, since filling clears the old entries and a
    // pointer to one of them would no longer hold.
    DRAFT_LIST *entry = team->find_draft_list_entry(2, 5);
    // A box outside the page stands in as the source of the command. The page reads the selected
    // value from it, while the entry to change comes as a pointer in the command's value.
    WM_LIST_BOX box(nullptr, nullptr, nullptr, 0, 0, 50, 16, nullptr, 0, 0);
    box.add_item("And", false, 0);
    box.add_item("Or", false, 1);
    box.select_item_by_value(1, true);
    act(TC_DRAFT_CONNECTOR, reinterpret_cast<intptr_t>(entry), &box);
    EXPECT_EQ(entry->flag, 1);
    // A pointer that is no entry of the team's changes nothing.
    DRAFT_LIST stranger;
    act(TC_DRAFT_CONNECTOR, reinterpret_cast<intptr_t>(&stranger), &box);
    // The box still has "Or" selected, so a write through the pointer would have turned this flag
    // to 1.
    EXPECT_EQ(stranger.flag, 0);
    // The check box sets the hide-unavailable flag; hiding leaves out a
    // player marked unavailable for draft lists.
    PLAYER *marked = amateur("Marked", 4);
    marked->unavailable_for_draft_lists = 1;
    auto pooled = [&](const PLAYER *player) {
        // Compares pointers, as the page's list holds the database's own player objects.
        for (int32_t i = 0; i < shown()->player_list.count(); ++i)
            if (static_cast<const PLAYER *>(shown()->player_list.get(i)) == player)
                return true;
        return false;
    };
    WM_CHECK_BOX hide(TC_HIDE_UNAVAILABLE, nullptr, 0, 0, skin_style_set("GAME_CHECK_BOX"), "Hide");
    hide.set_checked(false);
    act(TC_HIDE_UNAVAILABLE, 0, &hide);
    EXPECT_EQ(shown()->hide_unavailable, 0);
    // The marked player joined the database after the page was built, so finding him here shows
    // that the command also fills the pool again.
    EXPECT_TRUE(pooled(marked));
    hide.set_checked(true);
    act(TC_HIDE_UNAVAILABLE, 0, &hide);
    EXPECT_EQ(shown()->hide_unavailable, 1);
    EXPECT_FALSE(pooled(marked));
    // The round box picks the round.
    WM_LIST_BOX rounds(nullptr, nullptr, nullptr, 0, 0, 50, 16, nullptr, 0, 0);
    for (int32_t round = 1; round <= 3; ++round)
        rounds.add_item(("Round " + std::to_string(round)).c_str(), false, round);
    // Selected by the item's value, not its place in the box; the value is the round number that
    // the page takes over.
    rounds.select_item_by_value(3, true);
    act(TC_DRAFT_ROUND, 0, &rounds);
    EXPECT_EQ(shown()->selected_round, 3);
}

TEST_F(DraftViewsTest, DragsThroughTheInputQueueReplaceMoveSwapAndRemove)
{
    // Changes one hook and keeps the others as they are, so that a drop made with the mouse is
    // passed on to the page.
    UI_GAME_HOOKS hooks = ui_game_hooks();
    hooks.player_dropped = forward_player_drop;
    install_ui_game_hooks(hooks);
    PLAYER *pooled = amateur("Pooled", 8), *first = amateur("First", 6), *second = amateur("Second", 2);
    add_entry(1, 1, first->player_id);
    add_entry(1, 2, second->player_id);
    // One frame follows each input so that the toolkit sees them as separate steps: move onto the
    // widget, press, move 35 right and 26 down to begin the drag, move to the target, release. The
    // widget is read only before the release, as the drop can make the page build new ones; the
    // last three frames give it time for that.
    auto drag = [&](WM_SCREEN_OBJECT *from, int to_x, int to_y) {
        headless->inject_mouse_move(from->x + 5, from->y + 4);
        frames(1);
        headless->inject_button(1, true);
        frames(1);
        headless->inject_mouse_move(from->x + 40, from->y + 30);
        frames(1);
        headless->inject_mouse_move(to_x, to_y);
        frames(1);
        headless->inject_button(1, false);
        frames(3);
    };
    auto centre_of = [](WM_SCREEN_OBJECT *widget) {
        return std::pair<int, int>{widget->x + widget->width / 2, widget->y + widget->height / 2};
    };
    // The pool's name button of the player.
    auto pool_button = [&](int32_t player_id) -> WM_BUTTON * {
        // Searches the panel's tree with a list of widgets still to visit. The cells of a grid are
        // asked for separately from its children. The name button is known by its drag_id, which
        // is the player's id, and a player who is not in the pool gives null.
        std::vector<WM_SCREEN_OBJECT *> pending{shown()->player_list_panel};
        while (!pending.empty()) {
            WM_SCREEN_OBJECT *object = pending.back();
            pending.pop_back();
            if (auto *button = dynamic_cast<WM_BUTTON *>(object); button && button->drag_id == player_id)
                return button;
            for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
                pending.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
            if (auto *grid = dynamic_cast<WM_GRID *>(object))
                for (int row = 0; row < grid->get_row_count(); ++row)
                    for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                        if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                            pending.push_back(cell);
        }
        return nullptr;
    };
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_DRAFT_LIST);
    // Checked before the search, which starts at this panel and goes through its pointer.
    ASSERT_NE(page->player_list_panel, nullptr);
    WM_BUTTON *from_pool = pool_button(pooled->player_id);
    ASSERT_NE(from_pool, nullptr);
    // Pool onto a filled slot: he takes it.
    auto [x, y] = centre_of(page->draft_slot_buttons[1]);
    drag(from_pool, x, y);
    // The former holder of slot 1 is replaced and not pushed down, so slot 2 keeps its player.
    EXPECT_EQ(player_at(1, 1), pooled->player_id);
    EXPECT_EQ(player_at(1, 2), second->player_id);
    // Slot onto an empty slot: he moves.
    page = shown();
    std::tie(x, y) = centre_of(page->draft_slot_labels[6]);
    // The target is a label, as slot 6 is empty, while the source is the button of the filled slot
    // 2. Moving leaves slot 2 empty behind him.
    drag(page->draft_slot_buttons[2], x, y);
    EXPECT_EQ(player_at(1, 2), 0);
    EXPECT_EQ(player_at(1, 6), second->player_id);
    // Onto a filled slot: the two swap.
    page = shown();
    std::tie(x, y) = centre_of(page->draft_slot_buttons[1]);
    // Before this drag slot 1 holds the player from the pool and slot 6 the one just moved, so
    // both places must change hands.
    drag(page->draft_slot_buttons[6], x, y);
    EXPECT_EQ(player_at(1, 1), second->player_id);
    EXPECT_EQ(player_at(1, 6), pooled->player_id);
    // Anywhere else: he leaves the list.
    page = shown();
    // A point inside the pool panel is no slot, so the drop takes the player off the list.
    drag(page->draft_slot_buttons[6], page->player_list_panel->x + 30, page->player_list_panel->y + 40);
    EXPECT_EQ(player_at(1, 6), 0);
    EXPECT_EQ(slots_of(1), (std::vector<int32_t>{1}));
}

TEST_F(DraftViewsTest, TheActionMenuAddsToTheShownRoundsFirstFreeSlot)
{
    PLAYER *listed = amateur("Listed", 6), *added = amateur("Added", 2);
    add_entry(2, 1, listed->player_id);
    // The id only has to fill slot 3, so that the free slot lies between two filled ones.
    add_entry(2, 3, listed->player_id + 1000);
    // Opens the player's menu, looks for the item and closes the menu again, so that each call
    // starts without an open dialog. A menu that did not open counts as not offering it.
    auto offers = [&] {
        WM_FLOATING_MENU *menu = open_player_action_menu(added->player_id);
        bool found = false;
        for (int row = 0; menu && row < menu->get_row_count(); ++row)
            if (WM_BUTTON *item = menu->get_item(row))
                found = found || item->get_caption() == std::string("Add to Draft List");
        close_top_dialog();
        return found;
    };
    // On the pool tab no list is shown, so there is no round to add him to.
    show(TT_DRAFT_POOL);
    EXPECT_FALSE(offers());
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_DRAFT_LIST);
    // No rebuild is needed here: the round is read from the page when the action is carried out.
    page->selected_round = 2;
    EXPECT_TRUE(offers());
    player_action_chosen(nullptr, PLAYER_ACTION_ADD_TO_DRAFT_LIST, added->player_id);
    // Slots 1 and 3 are taken, so the first free one is 2 and not the one after the last entry.
    EXPECT_EQ(player_at(2, 2), added->player_id);
    // The list tab now shows its refusal, and the menu must drop the item along with it.
    world().online_league = 0;
    show(TT_DRAFT_LIST);
    EXPECT_FALSE(offers());
}

}  // namespace
