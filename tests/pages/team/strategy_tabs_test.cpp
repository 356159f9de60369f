// strategy_tabs_test.cpp - the team page's 7-day lineups, overall strategy
// and player strategy tabs driven through their controls: the day columns
// and their rules, every drop rule on the days, the strategy blocks the
// sliders and menus write, one player's strategy, and the control test.
#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "pages/player_drop.h"
#include "pages/team/strategy_tabs.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "panels/widgets/panel_slider.h"
#include "platform/input.h"
#include "platform/parameter.h"
#include "support/screen_tree_report.h"
#include "team_page_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/scrollbar.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Walks depth first and lists a parent before what it holds. Grid cells are visited in a second
// pass through get_row, after the child list, so an object reachable both ways would be listed
// twice; the text search and the first-match lookup below are not disturbed by that. A null root
// or an empty cell simply ends that branch.
void collect_strategy_objects(WM_SCREEN_OBJECT *root, std::vector<WM_SCREEN_OBJECT *> *objects)
{
    if (!root)
        return;
    objects->push_back(root);
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        collect_strategy_objects(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), objects);
    if (auto *grid = dynamic_cast<WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row)
            if (const GRID_ROW *cells = grid->get_row(row))
                for (size_t column = 0; column < cells->cells.size(); ++column)
                    collect_strategy_objects(cells->cell(static_cast<int>(column)), objects);
}

// As the scroll bar does when moved: its value, then its change callback.
void move_strategy_slider(PANEL_SLIDER *slider, int32_t value)
{
    slider->value_parameter->set_integer(PARAMETER_SLOT::VALUE, value);
    // The slider itself travels as the callback's integer argument. No mouse event is injected and
    // no frame is run here, so the test sees just what the callback does at once.
    PANEL_SLIDER::handle_callback(slider->scroll_bar, reinterpret_cast<intptr_t>(slider), 0);
}

std::vector<std::string> strategy_texts_under(WM_SCREEN_OBJECT *root)
{
    std::vector<std::string> texts;
    std::vector<WM_SCREEN_OBJECT *> objects;
    collect_strategy_objects(root, &objects);
    for (WM_SCREEN_OBJECT *object : objects)
        if (std::string text = shown_text(*object); !text.empty())
            texts.push_back(text);
    return texts;
}

// Compares the whole text of one object, not a part of it. A caption split over two objects, or
// one with an extra space, is not found.
bool strategy_shows(WM_SCREEN_OBJECT *root, const std::string &text)
{
    for (const std::string &shown : strategy_texts_under(root))
        if (shown == text)
            return true;
    return false;
}

// A null menu gives an empty list, so a missing menu shows up as a failed comparison, not a crash.
// Rows without an item are skipped.
std::vector<std::string> strategy_menu_captions(WM_MENU *menu)
{
    std::vector<std::string> captions;
    for (int row = 0; menu && row < menu->get_popup()->get_row_count(); ++row)
        if (const WM_BUTTON *item = menu->get_popup()->get_item(row))
            captions.push_back(item->get_caption());
    return captions;
}

// Returns the first entry whose caption matches exactly, or null if the menu or the entry is
// missing. Callers that use the result directly rely on the entry being there.
WM_BUTTON *strategy_menu_entry(WM_MENU *menu, const std::string &caption)
{
    for (int row = 0; menu && row < menu->get_popup()->get_row_count(); ++row)
        if (WM_BUTTON *item = menu->get_popup()->get_item(row); item && item->get_caption() == caption)
            return item;
    return nullptr;
}

// Sets up one team, run by a human manager, with ten batters, five pitchers, a full rotation and
// one lineup. Tests change the model directly, show a tab, drive its controls and then read the
// model again. Setting human->team_id to another team takes control away.
class StrategyTabsTest : public TeamPageFixture {
protected:
    void SetUp() override
    {
        TeamPageFixture::SetUp();
        // Takes a copy of the installed hooks and replaces one entry, so the other hooks stay as
        // they were. Without forward_player_drop the drag tests would have no route from a dropped
        // name to the page.
        UI_GAME_HOOKS hooks = ui_game_hooks();
        hooks.player_dropped = forward_player_drop;
        install_ui_game_hooks(hooks);
        human = add_manager(false);
        human->team_id = top->team_id;
        // Positions run 2 to 9 and then start again: batters[0] and batters[8] both get 2,
        // batters[9] gets 3.
        for (int i = 0; i < 10; ++i)
            batters.push_back(add_player(top, static_cast<uint8_t>(2 + i % 8)));
        for (int i = 0; i < 5; ++i)
            pitchers.push_back(add_player(top, 1));
        top->pitching_staff.rotation_size = 5;
        top->pitching_staff.next_starter = 1;
        // next_starter counts from 1 while the rotation array counts from 0, so the value 1 makes
        // pitchers[0] the next to start. The test of the fill button depends on this.
        for (int slot = 0; slot < 5; ++slot)
            top->pitching_staff.rotation[slot] = pitchers[slot]->player_id;
        // Slot n gets batters[n] at position n + 2, so slots 0 to 7 cover positions 2 to 9.
        // batters[8] and batters[9] stay out of this lineup, which lets a test use them as markers
        // that can't have come from it.
        for (int slot = 0; slot < 8; ++slot)
            top->lineups[0][slot] = {batters[slot]->player_id, static_cast<uint8_t>(slot + 2)};
        // Wednesday 16 April 2025.
        world().current_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2025), CALENDAR_DAY(16));
    }
    PLAYER *add_player(TEAM *team, uint8_t position, uint8_t throws = 1)
    {
        return add_named_player(team, "Player", position, throws);
    }
    // Month and year are fixed to the April 2025 of the fixture's date, so the day is a day of
    // that month. The world takes over ownership of the game.
    void add_game(int day, TEAM *home, TEAM *away)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->day = static_cast<uint8_t>(day);
        game->month = 4;
        game->year = 2025;
        game->home_team = home->team_id;
        game->away_team = away->team_id;
        game->league_id = home->league_id;
        world().add_scheduled_game(std::move(game));
    }
    // Builds a new page on the given tab and runs frames so that its controls exist and are laid
    // out before a test reads their coordinates. Calling it again is also how a test makes the
    // page pick up changes written straight into the model.
    TEAM_PAGE *show_tab(int32_t tab, int32_t strategy_player = 0)
    {
        auto *page = new TEAM_PAGE(manager, top->team_id, tab, strategy_player);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return page;
    }
    // Looks up the page now in the content area. A control's command can ask for the page to be
    // rebuilt, so after an action tests fetch the page through here instead of trusting an older
    // pointer. The result is null if the area holds another kind of page.
    TEAM_PAGE *shown() { return dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // Moves the mouse and lets a frame pass before the button changes, so the object under the
    // pointer is settled when the press or release arrives. Coordinates are those of the screen,
    // and false means release.
    void press_at(int px, int py, bool is_pressed)
    {
        headless->inject_mouse_move(px, py);
        pump_messages();
        frames(1);
        headless->inject_button(1, is_pressed);
        pump_messages();
        frames(1);
    }
    void click(WM_SCREEN_OBJECT *object)
    {
        // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
        // The same holds for the other helpers that assert.
        ASSERT_NE(object, nullptr);
        press_at(object->x + object->width / 2, object->y + object->height / 2, true);
        press_at(object->x + object->width / 2, object->y + object->height / 2, false);
        frames(2);
    }
    void choose(WM_MENU *menu, const std::string &caption)
    {
        click(menu);
        // The entry is looked up after the click that opens the menu, because its coordinates are
        // needed for the second click.
        WM_BUTTON *entry = strategy_menu_entry(menu, caption);
        ASSERT_NE(entry, nullptr) << caption;
        click(entry);
    }
    void drag(WM_SCREEN_OBJECT *from, int px, int py)
    {
        ASSERT_NE(from, nullptr);
        press_at(from->x + from->width / 2, from->y + from->height / 2, true);
        // A short move with the button held, 6 pixels each way, comes before the jump to the
        // target. An object at x 100 with width 40 is pressed at 120 and moved to 126, so the
        // toolkit sees a drag begin on the source before the release elsewhere.
        headless->inject_mouse_move(from->x + from->width / 2 + 6, from->y + from->height / 2 + 6);
        pump_messages();
        frames(1);
        press_at(px, py, false);
        frames(2);
    }
    void drag_onto(WM_SCREEN_OBJECT *from, WM_SCREEN_OBJECT *to)
    {
        ASSERT_NE(to, nullptr);
        drag(from, to->x + to->width / 2, to->y + to->height / 2);
    }
    // A name of the team's compact list or player list.
    WM_BUTTON *list_row(WM_SCREEN_OBJECT *list, int32_t player_id)
    {
        // Finds the name by the player id it carries as its drag id. A button can be found
        // although it is scrolled out of view, and a drag works by coordinates, so tests must pick
        // players in the visible part of the list.
        std::vector<WM_SCREEN_OBJECT *> objects;
        collect_strategy_objects(list, &objects);
        for (WM_SCREEN_OBJECT *object : objects)
            if (auto *button = dynamic_cast<WM_BUTTON *>(object); button && button->drag_id == player_id)
                return button;
        return nullptr;
    }
    void fill_week()
    {
        // Sunday home, Monday away in the other sub-league, Tuesday off,
        // Wednesday (today) home.
        TEAM *rival = database->get_team(2);
        // The team must belong to sub-league 1, because the next step turns on the designated
        // hitter for that sub-league alone. The game on the 21st is played there and so has the
        // rule, while top's home games do not.
        TEAM *western = database->get_team(7);
        ASSERT_EQ(western->sub_league_id, 1);
        league->get_sub_league(1)->designated_hitter = 1;
        // Columns count from Sunday as 0, and days already past this week stand for next week: the
        // 20th is column 0, the 21st column 1, and the 16th to 19th are columns 3 to 6. The 22nd
        // gets no game, which leaves column 2 as the off-day.
        add_game(20, top, rival);
        add_game(21, western, top);
        add_game(16, top, rival);
        add_game(17, top, rival);
        add_game(18, top, rival);
        add_game(19, rival, top);
        // With a rotation of one, each game against the rival has the same starter, and he throws
        // left (2). The western team is given no rotation, so its starter stays unknown.
        rival->pitching_staff.rotation_size = 1;
        rival->pitching_staff.rotation[0] = add_player(rival, 1, 2)->player_id;
    }

    HUMAN_MANAGER *human = nullptr;
    std::vector<PLAYER *> batters, pitchers;
};

TEST_F(StrategyTabsTest, TheWeekRunsSundayToSaturdayFromToday)
{
    fill_week();
    TEAM_PAGE *page = show_tab(17);
    WM_SCREEN_OBJECT *content = page->frame->content();
    // On a Wednesday, Sunday to Tuesday are next week's; today is in red.
    for (const char *header : {"Sunday, 4/20/2025", "Monday, 4/21/2025", "Tuesday, 4/22/2025",
                               "Wednesday, 4/16/2025", "Saturday, 4/19/2025"})
        EXPECT_TRUE(strategy_shows(content, header)) << header;
    EXPECT_TRUE(strategy_shows(content, "Off-day!"));
    EXPECT_EQ(page->seven_day_has_game[2], 0);
    // An off-day has no grid at all, so tests must not reach for cells in column 2.
    EXPECT_EQ(page->day_grids[2], nullptr);
    for (int day : {0, 1, 3, 4, 5, 6})
        EXPECT_EQ(page->seven_day_has_game[day], 1) << day;
    // A day away takes the home team's designated-hitter rule, and its list
    // offers "DH".
    EXPECT_EQ(top->daily_uses_dh[0], 0);
    EXPECT_EQ(top->daily_uses_dh[1], 1);
    EXPECT_TRUE(strategy_shows(content, "vs " + std::string(database->get_team(2)->get_name(false).c_str())));
    EXPECT_TRUE(strategy_shows(content, "at " + std::string(database->get_team(7)->get_name(false).c_str())));
    // The rival's only starter throws left; the western team's is unknown.
    EXPECT_EQ(top->daily_vs_lhp[0], 1);
    // An unknown starter is counted as a right-hander.
    EXPECT_EQ(top->daily_vs_lhp[1], 0);
    EXPECT_TRUE(strategy_shows(content, "Unknown Starter"));
    EXPECT_TRUE(strategy_shows(content, "Paste LU vs. LHP"));
    EXPECT_TRUE(strategy_shows(content, "Paste LU vs. RHP"));
    // The kind is also the index of the team lineup that the day's paste button copies. Sunday,
    // with no designated hitter and a left-hander, gives 1; Monday, with a designated hitter and a
    // right-hander, gives 2.
    EXPECT_EQ(seven_day_lineup_kind(*top, 0), 1);
    EXPECT_EQ(seven_day_lineup_kind(*top, 1), 2);
    // Scout menu: "KSA" alone without a scouting director.
    ASSERT_NE(page->scout_menu, nullptr);
    EXPECT_EQ(page->scout_menu->get_caption(), std::string("Scouted by: KSA"));
    EXPECT_EQ(strategy_menu_captions(page->scout_menu), std::vector<std::string>{"KSA"});
}

TEST_F(StrategyTabsTest, TheDayButtonsAndListsWriteTheDays)
{
    fill_week();
    // batters[9] is in no other lineup, so finding him on a day proves that lineup 2 was the
    // source.
    top->lineups[2][0] = {batters[9]->player_id, 10};
    TEAM_PAGE *page = show_tab(17);
    // 408 on Monday (versus a right-hander, with the DH) takes lineup 2.
    click(page->day_buttons[1][1]);
    EXPECT_EQ(top->daily_lineups[1][0].player_id, batters[9]->player_id);
    EXPECT_EQ(top->daily_lineups[1][0].position, 10);
    // 408 on Sunday (versus a left-hander) takes lineup 1, empty here.
    top->lineups[1][0] = {batters[3]->player_id, 5};
    // The earlier click may have rebuilt the page, hence shown(). Lineup 1 was filled in the model
    // after the page was built, and the button still copies it, so it reads the team's data when
    // pressed.
    click(shown()->day_buttons[0][1]);
    EXPECT_EQ(top->daily_lineups[0][0].player_id, batters[3]->player_id);
    // 409: Monday's first slot to catcher, taken from the slot that had it.
    top->daily_lineups[1][1] = {batters[4]->player_id, 2};
    // The slot was changed behind the page's back, so the tab is built again to show it. Cells are
    // indexed by day, slot and column; column 2 holds the position list and column 1 the name.
    page = show_tab(17);
    auto *list = dynamic_cast<WM_LIST_BOX *>(page->day_cells[1][0][2]);
    ASSERT_NE(list, nullptr);
    list->select_item_by_value(2, false);
    frames();
    EXPECT_EQ(top->daily_lineups[1][0].position, 2);
    // A position is held by one slot of a day at a time. Slot 0 changes from 10 to 2, so slot 1,
    // which had 2, falls back to 0, meaning no position.
    EXPECT_EQ(top->daily_lineups[1][1].position, 0);
    // 407 clears one day, starter too; 405 every day.
    top->daily_starting_pitchers[1] = pitchers[0]->player_id;
    click(shown()->day_buttons[1][0]);
    EXPECT_EQ(top->daily_lineups[1][0].player_id, 0);
    EXPECT_EQ(top->daily_starting_pitchers[1], 0);
    // Sunday's lineup must survive, which shows that the button cleared its own day and not the
    // week.
    EXPECT_EQ(top->daily_lineups[0][0].player_id, batters[3]->player_id);
    top->daily_starting_pitchers[6] = pitchers[0]->player_id;
    click(shown()->seven_day_clear_button);
    EXPECT_EQ(top->daily_lineups[0][0].player_id, 0);
    EXPECT_EQ(top->daily_starting_pitchers[6], 0);
    // 406: game days get their lineup and probable starter, the off-day is
    // cleared.
    top->daily_lineups[2][0] = {batters[1]->player_id, 3};
    // The off-day was given a player just before, so that the fill has something to clear there.
    // The rotation is counted from today and not from the first column: column 3 gets pitchers[0]
    // and column 4 gets pitchers[1].
    click(shown()->seven_day_fill_button);
    EXPECT_EQ(top->daily_lineups[1][0].player_id, batters[9]->player_id);
    EXPECT_EQ(top->daily_starting_pitchers[3], pitchers[0]->player_id);   // today
    EXPECT_EQ(top->daily_starting_pitchers[4], pitchers[1]->player_id);   // tomorrow
    EXPECT_EQ(top->daily_lineups[2][0].player_id, 0);
    EXPECT_EQ(top->daily_starting_pitchers[2], 0);
    // The five rules through their lists.
    struct RULE {
        int index;
        uint8_t TEAM::*field;
    };
    // Pairs each list's index on the page with the team field it must write, so a list wired to
    // the wrong field fails under its own index.
    const RULE rules[] = {{0, &TEAM::use_7_day_lineups},
                          {1, &TEAM::allow_alternative_lineup},
                          {2, &TEAM::allow_depth_chart_subs},
                          {3, &TEAM::sit_tired_starting_pitcher},
                          {4, &TEAM::clear_lineup_after_use}};
    for (const RULE &rule : rules) {
        SCOPED_TRACE(rule.index);
        // Setting 1 and then 0 forces at least one real change whatever the field held before, and
        // leaves each rule off at the end.
        for (int value : {1, 0}) {
            auto *setting = dynamic_cast<WM_LIST_BOX *>(shown()->seven_day_settings_lists[rule.index]);
            ASSERT_NE(setting, nullptr);
            setting->select_item_by_value(value, false);
            frames();
            EXPECT_EQ(top->*rule.field, value);
        }
    }
}

TEST_F(StrategyTabsTest, EveryDropRuleOnTheDays)
{
    fill_week();
    // The drops below build on one another, so their order matters. Sunday begins with batters[0]
    // in slot 0, batters[1] in slot 1 and pitchers[0] starting; Thursday, column 4, has
    // pitchers[1] starting.
    top->daily_lineups[0][0] = {batters[0]->player_id, 2};
    top->daily_lineups[0][1] = {batters[1]->player_id, 3};
    top->daily_starting_pitchers[0] = pitchers[0]->player_id;
    top->daily_starting_pitchers[4] = pitchers[1]->player_id;
    TEAM_PAGE *page = show_tab(17);
    ASSERT_NE(page->seven_day_list, nullptr);
    // List to a row: put in that slot (a name in the list's visible part).
    drag_onto(list_row(page->seven_day_list, batters[2]->player_id), page->day_cells[0][4][1]);
    EXPECT_EQ(top->daily_lineups[0][4].player_id, batters[2]->player_id);
    // List to a starter cell: leaves the day's lineup, starts.
    drag_onto(list_row(shown()->seven_day_list, batters[1]->player_id), shown()->day_starter_cells[0]);
    EXPECT_EQ(top->daily_starting_pitchers[0], batters[1]->player_id);
    // Becoming the day's starter empties slot 1, so he does not stand in the same day twice. The
    // drop also replaces pitchers[0] as starter.
    EXPECT_EQ(top->daily_lineups[0][1].player_id, 0);
    // A day's starter onto another day's starter cell: the two exchange.
    drag_onto(shown()->day_starter_cells[0], shown()->day_starter_cells[4]);
    EXPECT_EQ(top->daily_starting_pitchers[4], batters[1]->player_id);
    // Before the drop Sunday had batters[1] and Thursday pitchers[1]; afterwards each cell holds
    // the other's player, and nobody is lost.
    EXPECT_EQ(top->daily_starting_pitchers[0], pitchers[1]->player_id);
    // Onto an empty starter cell: moves.
    drag_onto(shown()->day_starter_cells[4], shown()->day_starter_cells[5]);
    EXPECT_EQ(top->daily_starting_pitchers[5], batters[1]->player_id);
    EXPECT_EQ(top->daily_starting_pitchers[4], 0);
    // Row to row of the same day: moves.
    drag_onto(shown()->day_cells[0][0][1], shown()->day_cells[0][6][0]);
    // The drag starts on the name in column 1 and ends on column 0 of the target row, so a drop
    // counts for the whole row and not just for its name cell.
    EXPECT_EQ(top->daily_lineups[0][6].player_id, batters[0]->player_id);
    EXPECT_EQ(top->daily_lineups[0][0].player_id, 0);
    // Row to another day's row: put in there, kept here.
    drag_onto(shown()->day_cells[0][6][1], shown()->day_cells[3][2][1]);
    EXPECT_EQ(top->daily_lineups[3][2].player_id, batters[0]->player_id);
    // Within one day a player moves, but between days he is copied, since he can play on both.
    // Sunday's slot 6 therefore keeps him and is the source of the next drop.
    EXPECT_EQ(top->daily_lineups[0][6].player_id, batters[0]->player_id);
    // Row elsewhere: out of the day.
    drag(shown()->day_cells[0][6][1], 5, 5);
    EXPECT_EQ(top->daily_lineups[0][6].player_id, 0);
    // The off-day takes nothing.
    const auto before = top->daily_lineups[2][0];
    drag(list_row(shown()->seven_day_list, batters[8]->player_id), shown()->day_cells[1][0][1]->x,
         shown()->day_cells[1][0][1]->y + 300);
    EXPECT_EQ(top->daily_lineups[2][0].player_id, before.player_id);
}

TEST_F(StrategyTabsTest, WithoutControlEveryDayControlIsGreyedAndDropsRefused)
{
    fill_week();
    // Control is taken away before the page is built, because the greyed state of the controls is
    // set during building.
    human->team_id = 2;
    top->daily_lineups[0][0] = {batters[0]->player_id, 2};
    TEAM_PAGE *page = show_tab(17);
    ASSERT_NE(page->scout_menu, nullptr);
    for (WM_SCREEN_OBJECT *list : page->seven_day_settings_lists)
        EXPECT_FALSE(dynamic_cast<WM_BUTTON *>(list)->is_enabled());
    EXPECT_FALSE(page->seven_day_clear_button->is_enabled());
    EXPECT_FALSE(page->seven_day_fill_button->is_enabled());
    EXPECT_FALSE(page->day_buttons[0][0]->is_enabled());
    EXPECT_FALSE(page->day_buttons[0][1]->is_enabled());
    // Empties the record of message boxes, so that the text checked below must come from this
    // drop.
    clear_boxes();
    drag_onto(list_row(page->seven_day_list, batters[2]->player_id), page->day_cells[0][4][1]);
    EXPECT_EQ(top->daily_lineups[0][4].player_id, 0);
    EXPECT_EQ(last_box(), "You are not allowed to control this team.");
    // A command that still arrives changes nothing.
    EXPECT_EQ(shown()->handle_page(nullptr, SD_CLEAR_ALL_DAYS, 0), PMC_NOTHING);
    EXPECT_EQ(top->daily_lineups[0][0].player_id, batters[0]->player_id);
}

TEST_F(StrategyTabsTest, TheScoutMenuNamesTheScoutAndPicksHim)
{
    auto coach = std::make_unique<COACH>();
    COACH *director = coach.get();
    auto last = std::make_unique<PERSON_NAME>();
    last->set_text("Scoutson");
    director->set_last_name_entry(last.get());
    // The coach is given just a raw pointer to the name entry. The fixture's list takes ownership,
    // so the name outlives this block and can be read whenever a caption is built.
    names.push_back(std::move(last));
    database->add_coach(std::move(coach));
    // The id is read after the coach has been added to the database. The raw pointer stays valid
    // across that step, because moving a unique_ptr does not move the object.
    top->head_scout = director->player_id;
    TEAM_PAGE *page = show_tab(17);
    const std::string director_entry = std::string(director->get_full_name().c_str()) + " (Scouting Director)";
    EXPECT_EQ(strategy_menu_captions(page->scout_menu), (std::vector<std::string>{"KSA", director_entry}));
    choose(page->scout_menu, director_entry);
    // The choice is kept in the local user's settings as the coach's id, with -1 standing for
    // "KSA".
    EXPECT_EQ(app_state.local_user.ratings_scout, director->player_id);
    EXPECT_EQ(shown()->scout_menu->get_caption(), "Scouted by: " + std::string(director->get_full_name().c_str()));
    choose(shown()->scout_menu, "KSA");
    EXPECT_EQ(app_state.local_user.ratings_scout, -1);
    EXPECT_EQ(shown()->scout_menu->get_caption(), std::string("Scouted by: KSA"));
}

TEST_F(StrategyTabsTest, TheStrategyMenusOfferWhatTheWorldAllows)
{
    // With coaches switched off, the two entries that ask a coach for advice are left out of the
    // action menu.
    world().use_coaches = 0;
    TEAM_PAGE *page = show_tab(22);
    EXPECT_EQ(strategy_menu_captions(page->action_menu), std::vector<std::string>{"Reset Strategy"});
    EXPECT_EQ(strategy_menu_captions(page->copy_paste_menu),
              (std::vector<std::string>{"Copy", "Paste", "Copy current strategy to all times & situations",
                                        "Copy current strategy to all times",
                                        "Copy current strategy to all situations"}));
    EXPECT_EQ(strategy_menu_captions(page->strategy_file_menu),
              (std::vector<std::string>{"Import Strategy from File", "Export Strategy"}));
    EXPECT_EQ(strategy_menu_captions(page->time_menu), (std::vector<std::string>{"Inning 1 - 3", "Inning 4 - 6", "Inning 7 & 8",
                                                                        "Inning 9 & Extra Innings"}));
    EXPECT_EQ(strategy_menu_captions(page->situation_menu).front(), "Leading by 4+ Runs");
    EXPECT_EQ(strategy_menu_captions(page->situation_menu).back(), "Trailing by 4+ Runs");
    // "Paste" is greyed until "Copy".
    EXPECT_FALSE(strategy_menu_entry(page->copy_paste_menu, "Paste")->is_enabled());
    // Copying changes whether "Paste" can be used, and the entry is then read from the page shown
    // afterwards.
    choose(page->copy_paste_menu, "Copy");
    EXPECT_TRUE(strategy_menu_entry(shown()->copy_paste_menu, "Paste")->is_enabled());
    world().use_coaches = 1;
    // The menus are chosen when the page is built, so the switch takes effect with the next page.
    // The captions of the two new entries end in a space, which the exact comparison needs.
    page = show_tab(22);
    EXPECT_EQ(strategy_menu_captions(page->action_menu),
              (std::vector<std::string>{"Ask Manager for Strategy ", "Ask Bench Coach for Strategy ",
                                        "Reset Strategy"}));
    // Without control: only the notice.
    human->team_id = 2;
    page = show_tab(22);
    EXPECT_EQ(page->action_menu, nullptr);
    EXPECT_EQ(page->time_menu, nullptr);
    EXPECT_TRUE(strategy_shows(page->frame->content(), "You cannot see the strategy of a team you have no control over!"));
}

TEST_F(StrategyTabsTest, ASliderWritesTheChosenBlockOnly)
{
    // Words 7, 19 and 22 have no slider. Presetting them to 4 in each block makes a stray write
    // visible, since the sliders are all moved to 3.
    for (auto &block : top->player_strategy)
        block[7] = block[19] = block[22] = 4;
    TEAM_PAGE *page = show_tab(22);
    choose(page->time_menu, "Inning 9 & Extra Innings");
    choose(shown()->situation_menu, "Leading by 4+ Runs");
    EXPECT_EQ(team_page_settings.strategy_time, 3);
    // The situation menu runs from the highest index down: its first entry, leading by 4 or more,
    // is 8. A block's index is time * 9 + situation, here 3 * 9 + 8 = 35, the last of the 36
    // blocks.
    EXPECT_EQ(team_page_settings.strategy_situation, 8);
    page = shown();
    EXPECT_TRUE(strategy_shows(page->frame->content(), "GAME STRATEGY FOR INNING 9 & EXTRA INNINGS; LEADING BY 4+ RUNS"));
    // No slider for words 7, 19 and 22.
    for (int word : {7, 19, 22})
        EXPECT_EQ(page->strategy_sliders[word], nullptr) << word;
    // Sliders are moved by direct calls and no frame runs in between, so the page and its sliders
    // stay usable for the whole loop.
    for (int word = 0; word < 23; ++word) {
        auto *slider = dynamic_cast<PANEL_SLIDER *>(page->strategy_sliders[word]);
        if (!slider)
            continue;
        SCOPED_TRACE(word);
        move_strategy_slider(slider, 3);
        EXPECT_EQ(top->player_strategy[35][word], 3);
    }
    // The chosen block is 35, so blocks 0 to 34 must be unchanged: 4 in the preset words and 0
    // elsewhere.
    for (int block = 0; block < 35; ++block)
        for (int word = 0; word < 23; ++word)
            EXPECT_EQ(top->player_strategy[block][word], word == 7 || word == 19 || word == 22 ? 4 : 0)
                << block << " " << word;
    EXPECT_EQ(top->player_strategy[35][7], 4);
    auto *roster = dynamic_cast<PANEL_SLIDER *>(page->roster_sliders[4]);
    ASSERT_NE(roster, nullptr);
    // Roster sliders write a separate array of the team that does not depend on time or situation.
    // The negative value shows that the sign is kept.
    move_strategy_slider(roster, -9);
    EXPECT_EQ(top->strategy_values[4], -9);
}

TEST_F(StrategyTabsTest, TheHolderCommandsCopyResetAndAsk)
{
    team_page_settings.strategy_time = 2;
    team_page_settings.strategy_situation = 1;
    // Time 2 and situation 1 give block 2 * 9 + 1 = 19.
    const int current = 2 * 9 + 1;
    TEAM_PAGE *page = show_tab(22);
    // Clears all blocks, then fills the current one with 1 to 5 in turn. None of its words is 0,
    // so an untouched block can't be mistaken for a copy.
    auto fill_current = [&] {
        for (auto &block : top->player_strategy)
            std::fill(std::begin(block), std::end(block), 0);
        for (int word = 0; word < 23; ++word)
            top->player_strategy[current][word] = word % 5 + 1;
    };
    // Counts the blocks equal to the current one. It counts itself too, so the result is 1 when
    // nothing has been copied.
    auto copies = [&] {
        int count = 0;
        for (const auto &block : top->player_strategy)
            count += std::equal(std::begin(block), std::end(block), top->player_strategy[current]);
        return count;
    };
    // There are 4 times and 9 situations. Copying to all fills 4 * 9 = 36 blocks, to all times
    // fills the 4 with the same situation, and to all situations fills the 9 with the same time.
    const struct {
        int32_t command;
        int blocks;
    } copies_of[] = {{ST_COPY_TO_ALL, 36}, {ST_COPY_TO_ALL_TIMES, 4}, {ST_COPY_TO_ALL_SITUATIONS, 9}};
    for (const auto &entry : copies_of) {
        SCOPED_TRACE(entry.command);
        fill_current();
        // The handler is called directly, so its result is merely a request to rebuild; nothing
        // acts on it here, and page can be used on to the end of the test.
        EXPECT_EQ(page->handle_page(nullptr, entry.command, 0), PMC_REBUILD_PAGE);
        EXPECT_EQ(copies(), entry.blocks);
    }
    fill_current();
    // 419 then 420 on another block.
    EXPECT_EQ(page->handle_page(nullptr, ST_COPY_BLOCK, 0), PMC_REBUILD_PAGE);
    // The situation moves to 6 between copy and paste, so the paste lands in block 2 * 9 + 6 = 24.
    // Two blocks then match, the source 19 and the target 24. Word 4 holds 4 % 5 + 1 = 5.
    team_page_settings.strategy_situation = 6;
    EXPECT_EQ(page->handle_page(nullptr, ST_PASTE_BLOCK, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(copies(), 2);
    EXPECT_EQ(top->player_strategy[2 * 9 + 6][4], 5);
    // 162 without a manager: the box, nothing changed.
    clear_boxes();
    // A manager id of 0 means there is none. The command then reports it in a box and asks for no
    // rebuild, as does the one for the bench coach.
    top->manager = 0;
    EXPECT_EQ(page->handle_page(nullptr, ST_ASK_MANAGER_FOR_STRATEGY, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "You have no manager!");
    EXPECT_EQ(page->handle_page(nullptr, ST_ASK_BENCH_COACH_FOR_STRATEGY, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "You have no bench coach!");
    auto coach = std::make_unique<COACH>();
    coach->stealing = -3;
    coach->shift_of = 2;
    coach->favor_veterans_to_prospects = 7;
    COACH *bench = coach.get();
    database->add_coach(std::move(coach));
    top->bench_coach = bench->player_id;
    EXPECT_EQ(page->handle_page(nullptr, ST_ASK_BENCH_COACH_FOR_STRATEGY, 0), PMC_REBUILD_PAGE);
    // The advice goes into all the blocks, not just the chosen one: stealing to word 0 and
    // shift_of to word 22. The view on veterans goes to the roster value at index 4. Three
    // different numbers keep a mix-up from passing.
    for (const auto &block : top->player_strategy) {
        EXPECT_EQ(block[0], -3);
        EXPECT_EQ(block[22], 2);
    }
    EXPECT_EQ(top->strategy_values[4], 7);
    // Reset clears the blocks and the roster values together, whatever time and situation are
    // chosen.
    EXPECT_EQ(page->handle_page(nullptr, ST_RESET_STRATEGY, 0), PMC_REBUILD_PAGE);
    for (const auto &block : top->player_strategy)
        EXPECT_EQ(block[0], 0);
    EXPECT_EQ(top->strategy_values[4], 0);
    // Refused once control is lost.
    top->player_strategy[0][0] = 1;
    // The page was built while control was held, so the refusal must come from a check made when
    // the command arrives. The 1 written just before would turn to 0 if the reset still ran.
    human->team_id = 2;
    EXPECT_EQ(page->handle_page(nullptr, ST_RESET_STRATEGY, 0), PMC_NOTHING);
    EXPECT_EQ(top->player_strategy[0][0], 1);
}

TEST_F(StrategyTabsTest, APlayerDroppedBelowTheListGetsHisStrategyShown)
{
    TEAM_PAGE *page = show_tab(23);
    ASSERT_NE(page->player_list, nullptr);
    EXPECT_TRUE(strategy_shows(page->strategy_grids[0], "DRAG & DROP a Player here!"));
    EXPECT_TRUE(strategy_shows(page->strategy_grids[1], "DRAG & DROP a Player here!"));
    // The release point lies a little inside the drop area's corner, so it falls on the area and
    // not on the list above it.
    drag(list_row(page->player_list, pitchers[0]->player_id), page->strategy_drop_area->x + 40,
         page->strategy_drop_area->y + 60);
    page = shown();
    ASSERT_EQ(page->strategy_player, pitchers[0]->player_id);
    ASSERT_NE(page->forced_position_list, nullptr);
    EXPECT_EQ(strategy_menu_captions(page->forced_position_list),
              (std::vector<std::string>{"None", "Starting Pitcher", "Reliever", "Closer"}));
    page = show_tab(23, batters[0]->player_id);   // a catcher
    const std::vector<std::string> batter_choices = strategy_menu_captions(page->forced_position_list);
    // Ten choices, with catcher at index 1 and designated hitter at index 9. The value stored for
    // a position is one more than its index, 2 for catcher and 10 for designated hitter.
    ASSERT_EQ(batter_choices.size(), 10u);
    EXPECT_EQ(batter_choices[1], "Catcher");
    EXPECT_EQ(batter_choices[9], "Designated Hitter");
    // Either "Mode" list writes the one field, and both show it after.
    page->mode_lists[1]->select_item_by_value(1, false);
    frames();
    EXPECT_EQ(batters[0]->strategy_override_team, 1);
    // The other list is read from the page shown after the change, which proves that both take
    // their value from the same field of the player.
    EXPECT_EQ(shown()->mode_lists[0]->get_selected_value(), 1);
    shown()->mode_lists[0]->select_item_by_value(0, false);
    frames();
    EXPECT_EQ(batters[0]->strategy_override_team, 0);
    shown()->forced_position_list->select_item_by_value(10, false);
    frames();
    EXPECT_EQ(batters[0]->strategy_force_position, 10);
    // Check boxes and number fields.
    page = shown();
    const struct {
        int index;
        uint8_t PLAYER::*field;
    } boxes[] = {{0, &PLAYER::strategy_never_pinch_hit},
                 {1, &PLAYER::strategy_no_pinch_if_rested},
                 {2, &PLAYER::strategy_lock_to_team}};
    for (const auto &box : boxes) {
        SCOPED_TRACE(box.index);
        // Clicks the button inside the check box with the mouse, so the whole path from input to
        // the player's field is covered. The page is looked up anew for each box.
        click(shown()->strategy_check_boxes[box.index]->box_button());
        EXPECT_EQ(batters[0]->*box.field, 1);
    }
    shown()->pitch_count_field->set_text("95");
    // The field's command is sent by hand after set_text, so that the handler reads the new text.
    // It answers that nothing needs rebuilding, yet the player's value has already been written.
    EXPECT_EQ(shown()->handle_page(shown()->pitch_count_field, PS_PITCH_COUNT, 0), PMC_NOTHING);
    EXPECT_EQ(batters[0]->strategy_pitch_count, 95);
    shown()->bench_days_field->set_text("3x");
    EXPECT_EQ(shown()->handle_page(shown()->bench_days_field, PS_BENCH_DAYS, 0), PMC_NOTHING);
    // Leading digits are taken and the rest is dropped, so "3x" is stored as 3.
    EXPECT_EQ(batters[0]->strategy_bench_days, 3);
    // A slider writes the player's field at once.
    auto *slider = dynamic_cast<PANEL_SLIDER *>(shown()->strategy_grids[0]->get_cell_object(2, 2));
    ASSERT_NE(slider, nullptr);
    move_strategy_slider(slider, -4);
    // No frame runs between the move and this check, so the value is written by the callback
    // itself.
    EXPECT_EQ(batters[0]->strategy_stealing, -4);
    // Without control: neither the list nor the grids, only the notice.
    human->team_id = 2;
    // A player is asked for by id here, and the page must still hide his strategy, because control
    // of the team comes first.
    page = show_tab(23, batters[0]->player_id);
    EXPECT_EQ(page->player_list, nullptr);
    EXPECT_EQ(page->strategy_grids[0], nullptr);
    EXPECT_TRUE(strategy_shows(page->frame->content(), "You cannot see the strategy of a team you have no control over!"));
}

}  // namespace
