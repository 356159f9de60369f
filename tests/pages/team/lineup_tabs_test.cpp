// lineup_tabs_test.cpp - the team page's lineup, overview, depth chart and
// pitching tabs driven through the input queue: their menus' commands and
// what they do, every drop rule, the position and "Starts" lists, the
// placed flags and the pitching grids.
#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/people/person_name.h"
#include "model/people/player.h"
#include "pages/player_drop.h"
#include "pages/team/lineup_cells.h"
#include "panels/player_list/player_list_panel.h"
#include "platform/input.h"
#include "support/screen_tree_report.h"
#include "team_page_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Keeps every command the page's widgets send.
class RECORDING_TEAM_PAGE : public TEAM_PAGE {
public:
    using TEAM_PAGE::TEAM_PAGE;
    // The command is noted before the base class acts on it, because handling it may rebuild the
    // page. The base result is passed on unchanged, so the page behaves as it would without the
    // recording.
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override
    {
        sent.emplace_back(command, extra);
        return TEAM_PAGE::handle(source, command, extra);
    }
    // Command and extra value in the order they arrived, so back() is the latest one.
    std::vector<std::pair<intptr_t, intptr_t>> sent;
};

// Walks the tree depth first, a parent before its children. Null roots are ignored, so callers can
// pass an empty cell or a panel that was not built.
void collect_lineup_objects(WM_SCREEN_OBJECT *root, std::vector<WM_SCREEN_OBJECT *> *objects)
{
    if (!root)
        return;
    objects->push_back(root);
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        collect_lineup_objects(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), objects);
    // A grid's cells are reached through its rows, in addition to its child list. Rows that do not
    // exist are skipped, and an empty cell ends in the null check at the top.
    if (auto *grid = dynamic_cast<WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row)
            if (const GRID_ROW *cells = grid->get_row(row))
                for (size_t column = 0; column < cells->cells.size(); ++column)
                    collect_lineup_objects(cells->cell(static_cast<int>(column)), objects);
}

// Gives an empty string for a missing grid, a missing cell and a cell without text alike. A test
// that expects "" therefore accepts all three.
std::string cell_text(WM_GRID *grid, int row, int column)
{
    const WM_SCREEN_OBJECT *cell = grid ? grid->get_cell_object(row, column) : nullptr;
    return cell ? shown_text(*cell) : "";
}

// Sets up a team with one filled lineup, one filled depth chart and a partly filled staff, and
// offers helpers that work the widgets by mouse. The drop tests rely on knowing which players are
// still unplaced.
class LineupTabsTest : public TeamPageFixture {
protected:
    void SetUp() override
    {
        TeamPageFixture::SetUp();
        // The current hooks are copied and one member is replaced, so the others stay installed.
        // Drops reach the page through this hook, and the drag tests depend on it.
        UI_GAME_HOOKS hooks = ui_game_hooks();
        hooks.player_dropped = forward_player_drop;
        install_ui_game_hooks(hooks);
        human = add_manager(false);
        // Control of the team comes from this link. Tests that need a page without control point
        // it at another team.
        human->team_id = top->team_id;
        // Batters 0 to 7 cover positions 2 to 9 in order, batter 8 is a second player at 3 and
        // batter 9 a second one at 7. Batter 9 is placed nowhere, which makes him the spare of the
        // drop tests.
        const uint8_t positions[] = {2, 3, 4, 5, 6, 7, 8, 9, 3, 7};
        for (uint8_t position : positions)
            batters.push_back(add_player(position));
        for (int i = 0; i < 8; ++i)
            pitchers.push_back(add_player(1));
        // Slot i holds batter i at position i + 2, so slot 2 has batter 2 at position 4. The ninth
        // slot is left as it was, and tests use it as the empty one.
        for (int slot = 0; slot < 8; ++slot)
            top->lineups[0][slot] = {batters[slot]->player_id, static_cast<uint8_t>(slot + 2)};
        // The chart is indexed by the position number itself, from 2 to 9, so batter 0 starts at
        // index 2.
        for (int position = 2; position <= 9; ++position)
            top->depth_chart[0][position].starter = batters[position - 2]->player_id;
        top->depth_chart[0][2].backups[0] = {batters[8]->player_id, 3, 0};
        // The rotation is set to five but only four spots are filled below. Pitchers 4, 5 and 6
        // take one relief role each, and pitcher 7 stays free for the drops.
        top->pitching_staff.rotation_size = 5;
        top->pitching_staff.next_starter = 2;
        for (int slot = 0; slot < 4; ++slot)
            top->pitching_staff.rotation[slot] = pitchers[slot]->player_id;
        top->pitching_staff.setup_relievers[0] = pitchers[4]->player_id;
        top->pitching_staff.middle_relievers[0] = pitchers[5]->player_id;
        top->pitching_staff.closers[0] = pitchers[6]->player_id;
    }
    PLAYER *add_player(uint8_t position) { return add_named_player(top, "Hitter", position, 2); }
    // Builds a new page for the tab, installs it and runs frames, so its widgets have been through
    // the frame loop before a test clicks on them. Pointers into a page shown earlier should not
    // be used after this.
    RECORDING_TEAM_PAGE *show_tab(int32_t tab)
    {
        auto *page = new RECORDING_TEAM_PAGE(manager, top->team_id, tab, 0);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return page;
    }
    // The move is handled in a frame of its own before the button changes, so the toolkit knows
    // which widget is under the pointer when the press or release arrives.
    void press_at(int px, int py, bool is_pressed)
    {
        headless->inject_mouse_move(px, py);
        pump_messages();
        frames(1);
        headless->inject_button(1, is_pressed);
        pump_messages();
        frames(1);
    }
    // Press and release both land on the object's centre. The assertion returns from this helper
    // only, so a caller that needs the object checks it itself.
    void click(WM_SCREEN_OBJECT *object)
    {
        ASSERT_NE(object, nullptr);
        press_at(object->x + object->width / 2, object->y + object->height / 2, true);
        press_at(object->x + object->width / 2, object->y + object->height / 2, false);
        frames(2);
    }
    // Pressed on the object, moved in two steps and let go there.
    void drag(WM_SCREEN_OBJECT *from, int px, int py)
    {
        ASSERT_NE(from, nullptr);
        press_at(from->x + from->width / 2, from->y + from->height / 2, true);
        // A small move with the button held comes before the jump to the target. For an object at
        // 100, 50 that is 40 wide and 20 high, the press is at 120, 60 and this step goes to 126,
        // 66.
        headless->inject_mouse_move(from->x + from->width / 2 + 6, from->y + from->height / 2 + 6);
        pump_messages();
        frames(1);
        press_at(px, py, false);
        frames(2);
    }
    // Aims for the centre of the target. The target is checked first, so nothing is pressed when
    // there is nowhere to drop.
    void drag_onto(WM_SCREEN_OBJECT *from, WM_SCREEN_OBJECT *to)
    {
        ASSERT_NE(to, nullptr);
        drag(from, to->x + to->width / 2, to->y + to->height / 2);
    }
    // The page shown now: a handled command or drop rebuilds it in place.
    TEAM_PAGE *shown() { return dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // Finds a player's row by the ID its button carries for dragging and returns the first match,
    // or null when the list has no such button. It searches the page shown now, so the result is
    // good only until the next rebuild.
    WM_BUTTON *list_row(int32_t player_id)
    {
        std::vector<WM_SCREEN_OBJECT *> objects;
        collect_lineup_objects(shown()->player_list, &objects);
        for (WM_SCREEN_OBJECT *object : objects)
            if (auto *button = dynamic_cast<WM_BUTTON *>(object); button && button->drag_id == player_id)
                return button;
        return nullptr;
    }
    // The caption must match in full, trailing blanks included. A null menu gives null, and rows
    // without a button are passed over.
    static WM_BUTTON *menu_item(WM_MENU *menu, const std::string &caption)
    {
        for (int row = 0; menu && row < menu->get_popup()->get_row_count(); ++row)
            if (WM_BUTTON *item = menu->get_popup()->get_item(row); item && item->get_caption() == caption)
                return item;
        return nullptr;
    }

    HUMAN_MANAGER *human = nullptr;
    std::vector<PLAYER *> batters, pitchers;
};

TEST_F(LineupTabsTest, EveryMenuEntryClickedSendsItsCommandAndValue)
{
    // A manager and the coaching system are both needed for the "Ask manager" entries, as the next
    // test shows by taking away one at a time.
    top->manager = 7;
    world().use_coaches = 1;
    struct ENTRY {
        int32_t tab;
        bool clear_menu;
        const char *caption;
        intptr_t command, value;
    };
    // Most commands carry the chart number in the code itself: tab 13 stands for chart 1, so its
    // lineup request is 100 + 1 = 101 with the value 0. Copying, pasting and generating on tab 13
    // use one fixed code and send the 1 as the value instead.
    const ENTRY entries[] = {
        {13, false, "Copy lineup", 194, 1},
        {13, false, "Paste lineup", 195, 1},
        {13, false, "Copy depth chart", 198, 1},
        {13, false, "Paste depth chart", 199, 1},
        {13, false, "Generate depth chart versus LHP based on this lineup", 191, 1},
        {13, false, "Ask bench coach for this depth chart & lineup versus LHP", 121, 0},
        {13, false, "Ask bench coach for all depth charts & lineups", 116, 0},
        {13, false, "Ask bench coach for Lineup versus LHP", 101, 0},
        {13, false, "Ask bench coach for all lineups", 96, 0},
        {13, false, "Ask manager for this depth chart & lineup versus LHP", 61, 0},
        {13, false, "Ask manager for all depth charts & lineups", 59, 0},
        {13, false, "Ask manager for lineup versus LHP", 55, 0},
        {13, false, "Ask manager for all lineups", 410, 0},
        {13, true, "Clear all Lineups", 95, 0},
        {13, true, "Clear all Depth Charts", 115, 0},
        {13, true, "Clear Lineup versus LHP", 91, 0},
        {13, true, "Clear Depth Chart versus LHP", 111, 0},
        {16, false, "Generate Depth Charts based on these Lineups", 192, 0},
        {16, false, "Ask Bench Coach for Lineup versus RHP", 100, 0},
        {16, false, "Ask Bench Coach for Lineup versus LHP", 101, 0},
        {16, false, "Ask Bench Coach for Lineup versus RHP + DH", 102, 0},
        {16, false, "Ask Bench Coach for Lineup versus LHP + DH", 103, 0},
        {16, false, "Ask Bench Coach for all Lineups", 96, 0},
        {16, false, "Ask Bench Coach for all Depth Charts & Lineups", 116, 0},
        {16, false, "Ask Manager for Lineup versus RHP", 54, 0},
        {16, false, "Ask Manager for Lineup versus LHP", 55, 0},
        {16, false, "Ask Manager for Lineup versus RHP + DH", 56, 0},
        {16, false, "Ask Manager for Lineup versus LHP + DH", 57, 0},
        {16, false, "Ask Manager for all Lineups", 410, 0},
        {16, false, "Ask Manager for all Depth Charts & Lineups", 59, 0},
        {16, false, "Clear Lineup versus RHP", 90, 0},
        {16, false, "Clear Lineup versus LHP", 91, 0},
        {16, false, "Clear Lineup versus RHP + DH", 92, 0},
        {16, false, "Clear Lineup versus LHP + DH", 93, 0},
        {16, false, "Clear all Lineups", 95, 0},
        {20, false, "Ask Bench Coach for Depth Chart versus RHP + DH", 122, 0},
        {20, false, "Ask Bench Coach for all Depth Charts", 116, 0},
        {20, false, "Ask Manager for Depth Chart versus RHP + DH", 62, 0},
        {20, false, "Ask Manager for all Depth Charts", 59, 0},
        {20, false, "Clear Depth Chart versus RHP + DH", 112, 0},
        {20, false, "Clear all Depth Charts", 115, 0},
        {11, false, "Ask Bench Coach for Staff ", 140, 0},
        {11, false, "Ask Manager for Staff ", 70, 0},
        {11, false, "Clear Pitching Staff", 130, 0},
    };
    // Copies first, so that the pastes are enabled.
    top->lineup_clipboard_valid = top->depth_chart_clipboard_valid = 1;
    // Every entry gets a newly built page, so its record starts empty and no popup or change from
    // the entry before is left in the page.
    for (const ENTRY &entry : entries) {
        SCOPED_TRACE(entry.caption);
        RECORDING_TEAM_PAGE *page = show_tab(entry.tab);
        WM_MENU *menu = entry.clear_menu ? page->clear_menu : page->action_menu;
        ASSERT_NE(menu, nullptr);
        click(menu);
        WM_BUTTON *item = menu_item(menu, entry.caption);
        ASSERT_NE(item, nullptr);
        click(item);
        // Calling back() on an empty vector is undefined, so this check has to be fatal.
        ASSERT_FALSE(page->sent.empty());
        // Only the last command is compared, so anything the page receives while the menu opens
        // does not matter.
        EXPECT_EQ(page->sent.back(), std::make_pair(entry.command, entry.value));
    }
    // Each menu offers exactly the entries of the table, in its order.
    for (int32_t tab : {13, 16, 20, 11}) {
        // Comparing the complete lists also catches an entry that was added to a menu without
        // being added to the table. The order counts too, because both lists are vectors.
        TEAM_PAGE *page = show_tab(tab);
        std::vector<std::string> expected, offered;
        for (const ENTRY &entry : entries)
            if (entry.tab == tab && !entry.clear_menu)
                expected.push_back(entry.caption);
        for (int row = 0; row < page->action_menu->get_popup()->get_row_count(); ++row)
            if (const WM_BUTTON *item = page->action_menu->get_popup()->get_item(row))
                offered.push_back(item->get_caption());
        EXPECT_EQ(offered, expected) << tab;
    }
}

TEST_F(LineupTabsTest, MenusNeedControlAndTheManagerEntriesTheCoachingSystem)
{
    // Joins the captions into one string, so a single search covers the whole menu. A null menu
    // gives an empty string.
    auto captions = [](WM_MENU *menu) {
        std::string all;
        for (int row = 0; menu && row < menu->get_popup()->get_row_count(); ++row)
            if (const WM_BUTTON *item = menu->get_popup()->get_item(row))
                all += std::string(item->get_caption()) + "|";
        return all;
    };
    for (int32_t tab : {12, 16, 18, 11}) {
        SCOPED_TRACE(tab);
        // Two cases, each lacking one condition: no manager with coaching on, then a manager with
        // coaching off. Neither may show a manager entry, while the bench coach entries stay in
        // both.
        for (const auto &[manager_id, coaching] : {std::pair{0, 1}, std::pair{7, 0}}) {
            top->manager = manager_id;
            world().use_coaches = static_cast<uint8_t>(coaching);
            TEAM_PAGE *page = show_tab(tab);
            ASSERT_NE(page->action_menu, nullptr);
            // The first letters are left out of the search words so that "Ask manager" on the
            // lineup tabs and "Ask Manager" on the others both match, and the same goes for the
            // bench coach.
            EXPECT_EQ(captions(page->action_menu).find("anager"), std::string::npos);
            EXPECT_NE(captions(page->action_menu).find("ench"), std::string::npos);
        }
    }
    // "Paste" stays greyed until something was copied, here on another tab.
    TEAM_PAGE *page = show_tab(12);
    EXPECT_FALSE(menu_item(page->action_menu, "Paste lineup")->is_enabled());
    EXPECT_FALSE(menu_item(page->action_menu, "Paste depth chart")->is_enabled());
    // Commands are given to the page directly here, without the mouse, because their return value
    // is part of what is tested.
    EXPECT_EQ(page->handle_page(nullptr, LC_COPY_LINEUP, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, LC_COPY_DEPTH_CHART, 0), PMC_REBUILD_PAGE);
    // The clipboard belongs to the team and not to the page, so a page built later on another tab
    // finds it filled.
    page = show_tab(15);
    EXPECT_TRUE(menu_item(page->action_menu, "Paste lineup")->is_enabled());
    EXPECT_TRUE(menu_item(page->action_menu, "Paste depth chart")->is_enabled());
    // The 3 is the target, the chart of tab 15, while the copy was made from chart 0.
    EXPECT_EQ(page->handle_page(nullptr, LC_PASTE_LINEUP, 3), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, LC_PASTE_DEPTH_CHART, 3), PMC_REBUILD_PAGE);
    // All nine slots are compared, so the ninth, which the fixture does not fill, has to be the
    // same in both lineups as well.
    for (int slot = 0; slot < 9; ++slot)
        EXPECT_EQ(top->lineups[3][slot].player_id, top->lineups[0][slot].player_id) << slot;
    EXPECT_EQ(top->depth_chart[3][2].backups[0].player_id, batters[8]->player_id);

    // Without control: grids and lists, no menus.
    human->team_id = database->get_team(2)->team_id;
    for (int32_t tab : {12, 16, 18, 11}) {
        page = show_tab(tab);
        EXPECT_EQ(page->action_menu, nullptr) << tab;
        EXPECT_EQ(page->clear_menu, nullptr) << tab;
        // Which grid exists depends on the tab: lineups on 12 and 16, a depth chart on 18, the
        // staff on 11. One of them is enough to show that the page was still built.
        EXPECT_TRUE(page->lineup_grids[0] || page->depth_chart_grids[0] || page->staff_grid) << tab;
    }
}

TEST_F(LineupTabsTest, CommandsChangeTheLineupsChartsAndStaffAsTheyName)
{
    TEAM_PAGE *page = show_tab(12);
    EXPECT_EQ(page->handle_page(nullptr, LC_CLEAR_LINEUP, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(top->lineups[0][0].player_id, 0);
    // A player is put into a second lineup so that the next two commands can be told apart:
    // clearing the charts must leave him there, clearing all lineups must remove him.
    top->lineups[1][0].player_id = batters[0]->player_id;
    page->handle_page(nullptr, LC_CLEAR_ALL_DEPTH_CHARTS, 0);
    EXPECT_EQ(top->depth_chart[0][2].starter, 0);
    EXPECT_EQ(top->lineups[1][0].player_id, batters[0]->player_id);
    page->handle_page(nullptr, LC_CLEAR_ALL_LINEUPS, 0);
    EXPECT_EQ(top->lineups[1][0].player_id, 0);

    page = show_tab(11);
    page->handle_page(nullptr, LC_CLEAR_PITCHING_STAFF, 0);
    EXPECT_EQ(top->pitching_staff.rotation[0], 0);
    EXPECT_EQ(top->pitching_staff.closers[0], 0);
    EXPECT_EQ(top->pitching_staff.rotation_size, 5);   // the settings stay
    EXPECT_EQ(top->pitching_staff.next_starter, 2);

    // Without control nothing changes, whatever the widget.
    top->lineups[0][0] = {batters[0]->player_id, 2};
    human->team_id = database->get_team(2)->team_id;
    page = show_tab(12);
    // A refused command returns PMC_NOTHING, so the page is not rebuilt either. The player stored
    // just before shows that the lineup was not touched.
    EXPECT_EQ(page->handle_page(nullptr, LC_CLEAR_LINEUP, 0), PMC_NOTHING);
    EXPECT_EQ(top->lineups[0][0].player_id, batters[0]->player_id);
}

TEST_F(LineupTabsTest, AskingTheCoachesFillsFromTheChartsOrSaysTheyAreIncomplete)
{
    // Chart 1 has no starters: the lineup cannot be filled.
    TEAM_PAGE *page = show_tab(13);
    clear_boxes();
    // Adding the chart number to the base code selects the chart, here 1, which the fixture left
    // without starters.
    EXPECT_EQ(page->handle_page(nullptr, LC_ASK_BENCH_COACH_FOR_LINEUP + 1, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(last_box(), "Could not fill the lineup properly because the depth charts are not complete!");
    // The message box is closed before the next command, so the box checked afterwards can only
    // come from that command.
    close_top_dialog();
    clear_boxes();
    page->handle_page(nullptr, LC_ASK_BENCH_COACH_FOR_ALL_LINEUPS, 0);
    EXPECT_EQ(last_box(), "Could not fill the lineups properly because the depth charts are not complete!");
    close_top_dialog();
    // Chart 0 is complete: its lineup is the eight starters and the
    // pitcher's spot.
    top->clear_lineup(0);
    clear_boxes();
    page = show_tab(12);
    page->handle_page(nullptr, LC_ASK_BENCH_COACH_FOR_LINEUP, 0);
    EXPECT_EQ(last_box(), "");
    int filled = 0;
    // The comparison counts as 1 or 0, so the sum is the number of filled slots.
    for (const LINEUP_SPOT &spot : top->lineups[0])
        filled += spot.player_id != 0;
    // Eight and not nine, because the chart has starters for positions 2 to 9 only.
    EXPECT_EQ(filled, 8);
    // The staff from the team's pitchers.
    top->clear_pitching_staff();
    page = show_tab(11);
    // The staff was emptied just above, so a pitcher in the first rotation spot must have been put
    // there by this command.
    page->handle_page(nullptr, LC_ASK_BENCH_COACH_FOR_STAFF, 0);
    EXPECT_NE(top->pitching_staff.rotation[0], 0);
}

TEST_F(LineupTabsTest, EveryDropRuleThroughTheInputQueue)
{
    // The steps below build on each other, with the spare moving from the list through two slots
    // and two chart cells until he is dropped outside. Changing one step changes the starting
    // point of the next.
    const int32_t first = batters[0]->player_id, spare = batters[9]->player_id;
    // List row to slot 3 of "Versus RHP": put in there.
    show_tab(12);
    // Cells are counted from 0, so index 2 is the third slot. The page is asked for anew through
    // shown() in each step, since a drop rebuilds it and older cell pointers would be stale.
    drag_onto(list_row(spare), shown()->lineup_cells[0][2]);
    EXPECT_EQ(top->lineups[0][2].player_id, spare);
    // Slot 3 to slot 7 of the same lineup: moved.
    drag_onto(shown()->lineup_cells[0][2], shown()->lineup_cells[0][6]);
    EXPECT_EQ(top->lineups[0][6].player_id, spare);
    // Tests only that the spare has left his old slot, because whoever stood in the target slot
    // may have taken his place there.
    EXPECT_NE(top->lineups[0][2].player_id, spare);
    // A slot onto the depth chart's "Utility 1" of catcher: put in there.
    drag_onto(shown()->lineup_cells[0][6], shown()->depth_chart_cells[0][2][1]);
    EXPECT_EQ(top->depth_chart[0][2].backups[0].player_id, spare);
    // A depth chart starter onto a lineup slot: put in the lineup.
    const int32_t catcher = top->depth_chart[0][2].starter;
    top->lineups[0][8] = {};
    // The catcher already stands in the first slot from the fixture. He is taken out beforehand,
    // so finding him in the ninth slot proves that the drop put him there.
    top->remove_from_lineup(0, catcher);
    drag_onto(shown()->depth_chart_cells[0][2][0], shown()->lineup_cells[0][8]);
    EXPECT_EQ(top->lineups[0][8].player_id, catcher);
    // A depth chart cell onto another cell: moved within the chart.
    drag_onto(shown()->depth_chart_cells[0][2][1], shown()->depth_chart_cells[0][3][2]);
    EXPECT_EQ(top->depth_chart[0][3].backups[1].player_id, spare);
    EXPECT_EQ(top->depth_chart[0][2].backups[0].player_id, 0);
    // A depth chart cell let go outside: out of that position.
    drag(shown()->depth_chart_cells[0][3][2], 5, 5);
    EXPECT_EQ(top->depth_chart[0][3].backups[1].player_id, 0);
    // A slot let go outside: out of the lineup.
    drag(shown()->lineup_cells[0][8], 5, 5);
    EXPECT_EQ(top->lineups[0][8].player_id, 0);
    // The catcher is batter 0, so after being dropped outside he must be in none of the nine
    // slots, his original first slot included.
    for (const LINEUP_SPOT &spot : top->lineups[0])
        EXPECT_NE(spot.player_id, first);

    // On the overview a slot onto another lineup's slot is put in there.
    show_tab(16);
    // From the second slot of lineup 0 to the fifth of lineup 2. The source is read again after
    // the drop, so this also shows that the player stays in his own lineup.
    drag_onto(shown()->lineup_cells[0][1], shown()->lineup_cells[2][4]);
    EXPECT_EQ(top->lineups[2][4].player_id, top->lineups[0][1].player_id);
    // Without this the comparison above would also hold for two empty slots.
    EXPECT_NE(top->lineups[2][4].player_id, 0);

    // The depth chart tabs take no drop.
    show_tab(19);
    // The value is read beforehand and compared afterwards, so the test does not depend on who, if
    // anyone, starts in this chart.
    const int32_t starter = top->depth_chart[1][2].starter;
    drag_onto(list_row(spare), shown()->depth_chart_cells[1][2][0]);
    EXPECT_EQ(top->depth_chart[1][2].starter, starter);
}

TEST_F(LineupTabsTest, StaffDropsSwapMoveAndRemove)
{
    PITCHING_STAFF &staff = top->pitching_staff;
    show_tab(11);
    // List row to rotation spot 2: put in there.
    const int32_t spare = pitchers[7]->player_id;
    // The spot already holds pitcher 1, so this drop also shows that a pitcher from the list
    // replaces the one who was there.
    drag_onto(list_row(spare), shown()->staff_cells[STAFF_GROUP_ROTATION][1]);
    EXPECT_EQ(staff.rotation[1], spare);
    // The closer onto setup #1 with a pitcher: they change places.
    const int32_t closer = staff.closers[0], setup = staff.setup_relievers[0];
    drag_onto(shown()->staff_cells[STAFF_GROUP_CLOSER][0], shown()->staff_cells[STAFF_GROUP_SETUP][0]);
    EXPECT_EQ(staff.setup_relievers[0], closer);
    EXPECT_EQ(staff.closers[0], setup);
    // A middle reliever onto an empty mop-up row: moved.
    const int32_t middle = staff.middle_relievers[0];
    // The second mop-up row is empty in the fixture, so there is nobody to swap with and the
    // source spot has to end at 0.
    drag_onto(shown()->staff_cells[STAFF_GROUP_MIDDLE][0], shown()->staff_cells[STAFF_GROUP_MOPUP][1]);
    EXPECT_EQ(staff.mopup_relievers[1], middle);
    EXPECT_EQ(staff.middle_relievers[0], 0);
    // A rotation pitcher let go outside: out of the rotation.
    drag(shown()->staff_cells[STAFF_GROUP_ROTATION][0], 5, 5);
    EXPECT_EQ(staff.rotation[0], 0);
}

TEST_F(LineupTabsTest, EveryDropIsRefusedWithoutControl)
{
    human->team_id = database->get_team(2)->team_id;
    // Copied by value, so a change to the lineup during the drag cannot alter what it is compared
    // with.
    const LINEUP_SPOT before = top->lineups[0][0];
    show_tab(12);
    clear_boxes();
    drag(shown()->lineup_cells[0][0], 5, 5);
    EXPECT_EQ(top->lineups[0][0].player_id, before.player_id);
    EXPECT_EQ(last_box(), "You are not allowed to control this team.");
    // The refusal leaves a message box open. The whole stack is emptied so that no dialog stands
    // between the mouse and the staff tab in the next drag.
    while (!wm_toolkit.dialog_stack.empty())
        remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
    show_tab(11);
    const int32_t rotation = top->pitching_staff.rotation[0];
    // A filled rotation spot onto an empty mop-up row would be a move if it were allowed, so both
    // ends are checked.
    drag_onto(shown()->staff_cells[STAFF_GROUP_ROTATION][0], shown()->staff_cells[STAFF_GROUP_MOPUP][0]);
    EXPECT_EQ(top->pitching_staff.rotation[0], rotation);
    EXPECT_EQ(top->pitching_staff.mopup_relievers[0], 0);
}

TEST_F(LineupTabsTest, PositionListsOfferTheKindsPositionsAndSetTheSlot)
{
    // Position 10 is the designated hitter, who exists in lineup 2 but not in lineup 0.
    top->lineups[2][0] = {batters[0]->player_id, 10};
    top->lineups[0][1].position = 10;   // not offered without the DH
    TEAM_PAGE *page = show_tab(12);
    // Row 0 is the heading, so slot 0 is in row 1, and the position list stands in column 3. The
    // cast gives null when the cell holds something other than a list.
    auto list_of = [](TEAM_PAGE *shown_page, int kind, int slot) {
        return dynamic_cast<WM_LIST_BOX *>(shown_page->lineup_grids[kind]->get_cell_object(slot + 1, 3));
    };
    WM_LIST_BOX *catcher = list_of(page, 0, 0);
    ASSERT_NE(catcher, nullptr);
    EXPECT_EQ(catcher->item_count(), 9);   // "-" and C to RF
    EXPECT_EQ(catcher->get_selected_value(), 2);
    EXPECT_EQ(catcher->list_extra, 1);
    // The stored 10 is not among the choices of this lineup, so nothing is selected.
    EXPECT_EQ(list_of(page, 0, 1)->get_selected_index(), -1);
    EXPECT_EQ(list_of(page, 0, 8), nullptr);   // an empty slot has none
    page = show_tab(14);
    WM_LIST_BOX *designated = list_of(page, 2, 0);
    ASSERT_NE(designated, nullptr);
    // One more than in lineup 0, because the designated hitter is offered here.
    EXPECT_EQ(designated->item_count(), 10);
    EXPECT_EQ(designated->get_selected_value(), 10);
    // The first slot of lineup 0 has the value 1 and the first slot of lineup 2 has 21, so the
    // value tells lineups apart as well as slots.
    EXPECT_EQ(designated->list_extra, 21);

    // Picking a position through the list: the slot gets it, the other
    // slot holding it loses it.
    page = show_tab(12);
    catcher = list_of(page, 0, 0);
    click(catcher);
    // Item 0 is the dash, followed by positions 2, 3 and 4, so item 3 stands for position 4.
    // Batter 2 holds it in the third slot, which therefore must drop to 0.
    click(catcher->get_popup()->get_item(3));   // "2B", held by slot 3
    frames(2);
    EXPECT_EQ(top->lineups[0][0].position, 4);
    EXPECT_EQ(top->lineups[0][2].position, 0);
}

TEST_F(LineupTabsTest, PlacedFlagsAreThePlayersTheTabShows)
{
    // The stale flag shows that building the page works the flags out afresh: batter 9 is in
    // neither lineup 0 nor chart 0, so his flag has to be cleared.
    batters[9]->in_lineup = 1;   // left from elsewhere
    TEAM_PAGE *page = show_tab(12);
    // The expected answer comes straight from the team's data. Looking at starters and first
    // substitutes is enough, because the fixture fills nothing else in this chart. Batter 8, a
    // substitute only, counts as placed.
    for (PLAYER *batter : batters) {
        bool shown_here = false;
        for (const LINEUP_SPOT &spot : top->lineups[0])
            shown_here = shown_here || spot.player_id == batter->player_id;
        for (const DEPTH_CHART_ENTRY &entry : top->depth_chart[0])
            shown_here = shown_here || entry.starter == batter->player_id
                         || entry.backups[0].player_id == batter->player_id;
        EXPECT_EQ(batter->in_lineup != 0, shown_here) << batter->player_id;
    }
    // The list draws a placed player in its placed style.
    WM_BUTTON *placed = list_row(batters[0]->player_id);
    WM_BUTTON *unplaced = list_row(batters[9]->player_id);
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(unplaced, nullptr);
    // Batter 0 is placed and batter 9 is not, so their rows must use different skins.
    EXPECT_NE(placed->skin_name, unplaced->skin_name);
    EXPECT_NE(page->player_list, nullptr);
}

TEST_F(LineupTabsTest, DepthChartRowsStartsListsAndTheirStoredCodes)
{
    // The first and third substitutes are set and the second is left out, so the gap in the row
    // can be checked as well.
    top->depth_chart[1][4].backups[2] = {batters[9]->player_id, 0, 0};
    top->depth_chart[1][4].backups[0] = {batters[8]->player_id, 0, 0};
    TEAM_PAGE *page = show_tab(19);
    WM_GRID *grid = page->depth_chart_grids[1];
    ASSERT_NE(grid, nullptr);
    // The blank at the end belongs to the caption, and leaving it out would make the comparison
    // fail.
    EXPECT_EQ(cell_text(grid, 1, 0), "Catcher ");
    EXPECT_EQ(cell_text(grid, 8, 0), "Right Field ");
    EXPECT_EQ(cell_text(grid, 9, 0), "");   // no designated hitter row
    // A sub on "Never" keeps his list; the third sub has one here.
    auto *never = dynamic_cast<WM_LIST_BOX *>(grid->get_cell_object(3, 3));
    ASSERT_NE(never, nullptr);
    EXPECT_EQ(never->get_selected_value(), 0);
    EXPECT_NE(dynamic_cast<WM_LIST_BOX *>(grid->get_cell_object(3, 7)), nullptr);
    EXPECT_EQ(dynamic_cast<WM_LIST_BOX *>(grid->get_cell_object(3, 5)), nullptr);   // no sub 1
    // Choosing stores the code in depth chart 1 without a rebuild.
    click(never);
    click(never->get_popup()->get_item(3));   // "Ev. 3rd Game"
    // Item 3 is stored as code 3. The same cell of chart 0 is checked too, to show that the choice
    // went to the chart of this tab alone.
    EXPECT_EQ(top->depth_chart[1][4].backups[0].starts, 3);
    EXPECT_EQ(top->depth_chart[0][4].backups[0].starts, 0);
    // Both the page and its grid must be the same objects as before the choice, which would not
    // hold after a rebuild.
    EXPECT_EQ(shown(), page);
    EXPECT_EQ(page->depth_chart_grids[1], grid);

    // The lineup tab: eight rows without the DH, nine with it; the
    // defensive substitute has no "Starts" list.
    page = show_tab(13);
    EXPECT_EQ(cell_text(page->depth_chart_grids[1], 8, 0), "RF");
    // The heading and eight positions make nine rows.
    EXPECT_EQ(page->depth_chart_grids[1]->get_row_count(), 9);
    // On the lineup tab the third substitute is found in column 6 of the row for position 4.
    EXPECT_EQ(cell_text(page->depth_chart_grids[1], 3, 6), batters[9]->get_initial_and_last_name().c_str());
    page = show_tab(15);
    EXPECT_EQ(cell_text(page->depth_chart_grids[3], 9, 0), "DH");
}

TEST_F(LineupTabsTest, PitchingGridsListsAndPercentages)
{
    PITCHING_STAFF &staff = top->pitching_staff;
    // Four spots with the third one empty show that the list of next starters follows the rotation
    // size and not the number of pitchers.
    staff.rotation_size = 4;
    staff.rotation[2] = 0;
    staff.spot_starters[0] = {pitchers[7]->player_id, 40};
    TEAM_PAGE *page = show_tab(11);
    std::vector<WM_SCREEN_OBJECT *> objects;
    collect_lineup_objects(page->frame, &objects);
    WM_LIST_BOX *next = nullptr;
    WM_TEXT_EDIT *percentage = nullptr;
    WM_GRID *rotation = nullptr;
    // These widgets are found by walking the page frame: the list by the command stored in it, the
    // rotation grid by its title in the heading row, and the percentage field by its type.
    for (WM_SCREEN_OBJECT *object : objects) {
        if (auto *list = dynamic_cast<WM_LIST_BOX *>(object); list && list->list_user_data == LC_NEXT_STARTER)
            next = list;
        if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(object))
            percentage = edit;
        if (auto *grid = dynamic_cast<WM_GRID *>(object); grid && cell_text(grid, 0, 2) == "STARTING ROTATION")
            rotation = grid;
    }
    ASSERT_NE(next, nullptr);
    ASSERT_NE(rotation, nullptr);
    EXPECT_EQ(rotation->get_row_count(), 7);
    EXPECT_EQ(next->item_count(), 4);
    // The third spot has no pitcher, so its entry is the bare number without a dash and a name.
    EXPECT_EQ(std::string(next->get_popup()->get_item(2)->get_caption()), "3");
    EXPECT_EQ(std::string(next->get_popup()->get_item(0)->get_caption()),
              std::string("1 - ") + pitchers[0]->get_initial_and_last_name().c_str());
    // The 2 is the next starter from the fixture, which this test leaves alone.
    EXPECT_EQ(next->get_selected_value(), 2);
    // A pitcher without lines: zeros.
    EXPECT_EQ(cell_text(rotation, 1, 3), "0");
    EXPECT_EQ(cell_text(rotation, 1, 6), "0.00");
    // The next starter's number is highlighted.
    EXPECT_EQ(rotation->get_cell_object(2, 0)->skin_name, "GRID_TITLE");
    EXPECT_EQ(rotation->get_cell_object(1, 0)->skin_name, "GRID_ENTRY");
    // The closers' grid ends with one blank row.
    ASSERT_NE(page->staff_grid, nullptr);
    EXPECT_EQ(page->staff_grid->get_row_count(), 4);

    ASSERT_NE(percentage, nullptr);
    EXPECT_STREQ(percentage->get_text(), "40");
    // Changing the text alone stores nothing in the staff. The page reads the field when it gets
    // the command, which is why the field is passed along as the source.
    percentage->set_text("99");
    EXPECT_EQ(page->handle_page(percentage, LC_SPOT_STARTER_PERCENTAGE, 0), PMC_NOTHING);
    EXPECT_EQ(staff.spot_starters[0].start_percentage, 99);
    // A percentage above the limit is brought down to 100 and not refused, while the 99 before it
    // was stored as typed.
    percentage->set_text("150");
    page->handle_page(percentage, LC_SPOT_STARTER_PERCENTAGE, 0);
    EXPECT_EQ(staff.spot_starters[0].start_percentage, 100);

    human->team_id = database->get_team(2)->team_id;
    page = show_tab(11);
    // The collected pointers belong to the page shown before, so they are dropped before the new
    // page is walked.
    objects.clear();
    collect_lineup_objects(page->frame, &objects);
    for (WM_SCREEN_OBJECT *object : objects) {
        if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(object)) {
            // Without control of the team a text field may still be shown, but it must not take
            // input.
            EXPECT_TRUE(edit->read_only);
        }
    }
}

}  // namespace
