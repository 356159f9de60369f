// player_list_menus_test.cpp - the quick-filter and report menus a player
// list builds for its view, and what their items, the links, the tag boxes
// and the reports do.
#include "player_list_fixture.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "platform/folder.h"
#include "tables/columns/player_columns.h"
#include "tables/records/table_view.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "tables/records/table_view_column.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/game_value_text.h"

namespace {

using ITEMS = std::vector<std::pair<std::string, intptr_t>>;

// Reads a menu as pairs of caption and command, the command being the item's extra. Rows without a
// caption are left out, so an index into the result counts captioned items and not popup rows.
ITEMS items_of(const WM_MENU *menu)
{
    ITEMS items;
    // A null menu and one without a popup both end as an empty list.
    const WM_FLOATING_MENU *popup = menu ? menu->get_popup() : nullptr;
    for (int row = 0; popup && row < popup->get_row_count(); ++row)
        if (const WM_BUTTON *item = popup->get_item(row); item && item->get_caption()[0])
            items.emplace_back(item->get_caption(), item->extra);
    return items;
}

// For checks in which just the numbers of the commands and their order matter.
std::vector<intptr_t> commands_of(const WM_MENU *menu)
{
    std::vector<intptr_t> commands;
    for (const auto &item : items_of(menu))
        commands.push_back(item.second);
    return commands;
}

// Both ends belong to the range: range(701, 774, {722, 723, 724}) holds 74 - 3 = 71 values. With
// last below first the result is empty.
std::vector<intptr_t> range(intptr_t first, intptr_t last, std::initializer_list<intptr_t> skipped = {})
{
    std::vector<intptr_t> values;
    for (intptr_t value = first; value <= last; ++value)
        if (std::find(skipped.begin(), skipped.end(), value) == skipped.end())
            values.push_back(value);
    return values;
}

struct CALLS {
    std::vector<intptr_t> player_pages;
    std::vector<std::pair<std::string, std::string>> browser_pages;
    int report_writes = 0;
    // A test sets this to false to make stub_writer report a failure.
    bool write_succeeds = true;
    FOLDER report_folder;
    std::string filter_line;
};
// At namespace scope because the stub writer and the lambdas without captures cannot reach the
// fixture. SetUp replaces the whole object, so the counts start at 0 in every test.
CALLS calls;

bool stub_writer(FOLDER *folder, VOND_STRING *file_name, const char *title, const char *filter_line,
                 TABLE *)
{
    // Counted before the failure is decided, so an attempt that fails counts too.
    ++calls.report_writes;
    EXPECT_STREQ(title, "Player List");
    calls.filter_line = filter_line;
    // On failure the folder and the file name stay as the caller passed them.
    if (!calls.write_succeeds)
        return false;
    *folder = calls.report_folder;
    file_name->set("list.html");
    return true;
}

// A page of the live game screen's area that records what it is handed.
class GAME_AREA_PAGE : public WM_PAGE_BASE {
public:
    using WM_PAGE_BASE::WM_PAGE_BASE;
    // Builds no widgets; the page is only there to receive commands.
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *, intptr_t command, intptr_t extra) override
    {
        handled.emplace_back(command, extra);
        // The same 10 that the link stubs return, so a test can see that the answer is passed back
        // through the panel's handler.
        return 10;
    }
    std::vector<std::pair<intptr_t, intptr_t>> handled;
};

}   // namespace

class PlayerListMenusTest : public PlayerListTest {
protected:
    void SetUp() override
    {
        PlayerListTest::SetUp();
        // Comes before the report folder is set, which lives inside this object, and after the
        // base SetUp, which creates the home that the folder points to.
        calls = CALLS();
        EXPECT_TRUE(calls.report_folder.set_from_existing_path(home->path().c_str()));
        // Starts from a reset link, so that no function another test put in is still there.
        reset_global_command_link();
        global_command_link.open_player_page = [](WM_SCREEN_OBJECT *, intptr_t id) {
            calls.player_pages.push_back(id);
            return 10;
        };
        global_command_link.open_browser_page = [](const FOLDER &folder, const char *file) {
            calls.browser_pages.emplace_back(folder.path(), file);
            return 10;
        };
        player_list_report_writer = stub_writer;
    }
    void TearDown() override
    {
        // The writer is a global and would otherwise stay replaced for later tests.
        player_list_report_writer = write_player_list_report;
        reset_global_command_link();
        // Two tests switch to the live game area. The index goes back before the base class
        // removes the frame and its panels.
        manager->current_area_index = AREA_CONTENT;
        PlayerListTest::TearDown();
    }

    // Only these columns show; the quick filters follow at once.
    static void show_columns(PLAYER_LIST_PANEL *list, std::initializer_list<int16_t> ids,
                             const char *name = "Shown")
    {
        TABLE_VIEW view(name, player_column_set(PLAYER_COLUMN_SET::TEAM_PLAYERS), player_view_categories());
        // Everything is hidden first, so that no column the new view shows by itself joins the
        // ones asked for.
        for (int32_t i = 0; i < view.columns.count(); ++i)
            view.set_column_shown(view.columns.get(i)->id, false);
        for (int16_t id : ids)
            view.set_column_shown(id, true);
        list->table->set_view(view);
        // Only the filter menus are rebuilt here. A test that reads cells still has to call
        // request_rebuild and monitor.
        list->create_filter_menus();
    }
    // The help boxes of that title and text (help 30000009) shown so far.
    int help_boxes(const char *title, const char *text) const
    {
        int count = 0;
        for (const auto &box : headless->message_boxes())
            count += box.title_utf8 == title && box.text_utf8 == text &&
                     box.identifier_utf8.rfind("help:30000009:", 0) == 0;
        return count;
    }
    static int command(PLAYER_LIST_PANEL *list, intptr_t code, WM_SCREEN_OBJECT *source = nullptr)
    {
        // Calls the handler as a widget would, with the list as user data. The source matters for
        // commands that read the widget, such as the tag boxes.
        return PLAYER_LIST_PANEL::handle_callback(source, reinterpret_cast<intptr_t>(list), code);
    }
};

TEST_F(PlayerListMenusTest, TheViewDecidesWhichQuickFiltersShow)
{
    add_players(3);
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    struct CASE {
        std::initializer_list<int16_t> columns;
        // scope stands for the split menu as well, since the two appear and vanish together.
        bool scope, double_split, scouting;
        int split_count;
    };
    // 526 AVG, 101 Contact, 634 ERA.
    for (const CASE &c : {CASE{{526, 101}, true, false, true, 74}, CASE{{634}, true, true, false, 32},
                          CASE{{526}, true, true, false, 74}, CASE{{101}, false, false, true, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int16_t>(c.columns)));
        // The same panel serves all cases, so menus left from the previous choice of columns must
        // go when their columns do.
        show_columns(list, c.columns);
        ASSERT_NE(list->position_menu, nullptr);
        EXPECT_EQ(list->show_menu, nullptr) << "draft pool only";
        EXPECT_EQ(list->scope_menu != nullptr, c.scope);
        EXPECT_EQ(list->split_menu != nullptr, c.scope);
        EXPECT_EQ(list->double_split_menu != nullptr, c.double_split);
        EXPECT_EQ(list->scouting_menu != nullptr, c.scouting);
        // A count of 0 marks the case without a split menu, which the null check above has already
        // covered.
        if (c.split_count > 0) {
            EXPECT_EQ(commands_of(list->split_menu), range(601, 600 + c.split_count));
        }
        // The double split shows for a statistic alone: 526 has it, but 526 with the rating 101
        // does not. It offers the split numbers less 22 to 24, so 71 of 74 for batting and 29 of
        // 32 for pitching.
        if (c.double_split) {
            EXPECT_EQ(commands_of(list->double_split_menu), range(701, 700 + c.split_count, {722, 723, 724}));
        }
    }
    EXPECT_EQ(items_of(list->position_menu).size(), 18u);
    // Rows and commands do not run in step: row 14 holds 811, not 814.
    EXPECT_EQ(items_of(list->position_menu)[14], (std::pair<std::string, intptr_t>{"Starter", 811}));
}

TEST_F(PlayerListMenusTest, MenusStartAt320UnlessTheBarLeavesThemRoom)
{
    add_players(2);
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    monitor();   // the table's own menus
    ASSERT_NE(list->table->view_menu, nullptr);
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    // Asks the table how much of its bar its own menus leave free, which is why they had to be
    // created by the pass above.
    list->table->get_bar_space(&left, &top, &right, &bottom);
    show_columns(list, {526});
    // Widget coordinates are not relative to the table, so its x is subtracted before the
    // comparison with left.
    const int first = list->position_menu->x - list->table->x;
    // A free place that starts between 300 and 800 is used as it is, 450 staying 450; anything
    // outside falls back to 320, as 250 would.
    EXPECT_EQ(first, left < 300 || left > 800 ? 320 : left);
    // x + width - 1 is the last pixel of the position menu, and the next menu has to begin beyond
    // it.
    EXPECT_GT(list->scope_menu->x, list->position_menu->x + list->position_menu->width - 1);
    // A wider view menu moves the bar's free place past 300.
    list->table->view_menu->resize(500, list->table->view_menu->height, false);
    list->table->get_bar_space(&left, &top, &right, &bottom);
    // Both limits are asserted, because outside them the menus would start at 320 and the last
    // comparison would not apply.
    ASSERT_GE(left, 300);
    ASSERT_LE(left, 800);
    // Built again, so that the menus take their start from the space measured after the resize.
    list->create_filter_menus();
    EXPECT_EQ(list->position_menu->x - list->table->x, left);
}

TEST_F(PlayerListMenusTest, ScopeListsTheLeaguesAndScoutingItsDirector)
{
    auto minor = std::make_unique<LEAGUE>();
    minor->league_id = 2;
    // A level below the major league, to show that the caption then carries the level in brackets.
    minor->league_level = LEAGUE_LEVEL_DOUBLE_A;
    minor->name = "Capital League";
    database->world->leagues.add(std::move(minor));
    add_players(2);
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    show_columns(list, {526, 101});
    const ITEMS scope = items_of(list->scope_menu);
    // Eleven levels, commands 400 to 410, followed by the two leagues. A league's command is 1000
    // plus its id, so league 2 is 1002.
    ASSERT_EQ(scope.size(), 13u);
    EXPECT_EQ(scope[0], (std::pair<std::string, intptr_t>{"All Levels", 400}));
    EXPECT_EQ(scope[10], (std::pair<std::string, intptr_t>{"High School Level", 410}));
    EXPECT_EQ(scope[11], (std::pair<std::string, intptr_t>{"Major League", 1001}));
    EXPECT_EQ(scope[12], (std::pair<std::string, intptr_t>{"Capital League (AA)", 1002}));

    // No manager: the agency alone.
    EXPECT_EQ(items_of(list->scouting_menu),
              (ITEMS{{"KVRN Scouting Association ", PLAYER_LIST_CMD_AGENCY_SCOUTING}}));
    auto director = std::make_unique<COACH>();
    names.push_back(std::make_unique<PERSON_NAME>());
    names.back()->set_text("Sam");
    director->set_first_name_entry(names.back().get());
    names.push_back(std::make_unique<PERSON_NAME>());
    names.back()->set_text("Eye");
    director->set_last_name_entry(names.back().get());
    // Kept before the move gives the coach to the database, because the id is needed for the team
    // and for the expected command.
    COACH *scout = director.get();
    database->add_coach(std::move(director));
    TEAM *team = database->get_team(1);
    team->head_scout = scout->player_id;
    auto human = std::make_unique<HUMAN_MANAGER>();
    human->team_id = 1;
    HUMAN_MANAGER *manager_record = human.get();
    database->add_human_manager(std::move(human));
    // Completes the chain that leads to the director: current manager, his team 1, and that team's
    // head_scout.
    database->world->current_manager_id = manager_record->player_id;
    for (uint8_t complete : {0, 1}) {
        // Everything else is already in place in both rounds, so use_scouts alone decides whether
        // the director is listed.
        database->world->use_scouts = complete;
        list->create_filter_menus();
        ITEMS expected{{"KVRN Scouting Association ", PLAYER_LIST_CMD_AGENCY_SCOUTING}};
        if (complete)
            expected.emplace_back("Sam Eye (Scouting Director)", PLAYER_LIST_CMD_SCOUT + scout->player_id);
        EXPECT_EQ(items_of(list->scouting_menu), expected) << int(complete);
    }
}

TEST_F(PlayerListMenusTest, TheDraftPoolShowsItsShowMenuAndCaptionsFollowTheChoice)
{
    add_players(2);
    PLAYER_LIST_PANEL *pool = panel(PLAYER_LIST_DRAFT_POOL);
    show_columns(pool, {526});
    ASSERT_NE(pool->show_menu, nullptr);
    EXPECT_STREQ(pool->show_menu->get_caption(), "Show: All Players");
    EXPECT_EQ(pool->scope_menu, nullptr) << "no scope in the draft pool";
    // The command carries the choice: 916 less 900 is filter 16. The caption must change with the
    // command itself, as the test does not rebuild the menus.
    EXPECT_EQ(command(pool, 916), 0);
    EXPECT_EQ(player_list_settings.show_filter, 16);
    EXPECT_STREQ(pool->show_menu->get_caption(), "Show: College Players");
    EXPECT_EQ(command(pool, 801), 0);
    EXPECT_STREQ(pool->position_menu->get_caption(), "Position: All Pitchers");
}

TEST_F(PlayerListMenusTest, InsideTheLiveGameScreenThereIsNoReportMenu)
{
    // The new frame differs by its holder row. It is stored in the same field, so TearDown removes
    // this one and not the frame deleted here.
    root->remove_child(frame, true, true);
    frame = new PANEL_FRAME(current_skin, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, "Players", nullptr, 0, 0,
                            PANEL_FRAME_HOLDER_ROW, nullptr, nullptr, 0);
    root->add_child(frame, true);
    add_players(2);
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_TEAM_PLAYERS);
    ASSERT_NE(list->report_menu, nullptr);
    // Shows first that this kind of list does have a report menu in this frame, so the null below
    // is due to the area alone.
    EXPECT_EQ(commands_of(list->report_menu), (std::vector<intptr_t>{20, 21}));
    close(list);
    // Set before the second panel is made, because a panel decides on its report menu while it is
    // built.
    manager->current_area_index = AREA_LIVE_GAME;
    EXPECT_EQ(panel(PLAYER_LIST_TEAM_PLAYERS)->report_menu, nullptr);
}

TEST_F(PlayerListMenusTest, APositionChangeSwitchesBetweenBattingAndPitchingViews)
{
    add_players(2);
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    struct CASE {
        // from is a filter value and to is a command, so 2 and 802 mean the same position.
        int32_t from;
        intptr_t to;
        const char *view;
        const char *expected;
    };
    // Going to 801 turns a batting view into the pitching view of the same sort, and going to
    // another position does the reverse. Individual Pitch Ratings ends at Batting Ratings, just as
    // Pitching Ratings does. 800 leaves the batting view alone, as does a step from 2 to 806.
    for (const CASE &c : {CASE{0, 801, "Batting Stats 1", "Pitching Stats 1"},
                          CASE{0, 802, "Pitching Ratings", "Batting Ratings"},
                          CASE{2, 806, "Batting Stats 1", "Batting Stats 1"},
                          CASE{1, 814, "Individual Pitch Ratings", "Batting Ratings"},
                          CASE{0, 800, "Batting Stats 1", "Batting Stats 1"},
                          CASE{19, 817, "Pitching Potential", "Batting Potential"}}) {
        SCOPED_TRACE(std::string(c.view) + " from " + std::to_string(c.from) + " to " + std::to_string(c.to));
        list->table->set_view_by_name(c.view);
        ASSERT_STREQ(list->table->current_view.name, c.view);
        // Written directly and not by a command, so that the view stays as set and the command
        // below is the only cause of a switch.
        player_list_settings.position_filter = c.from;
        list->needs_stats = 0;
        EXPECT_EQ(command(list, c.to), 0);
        EXPECT_EQ(player_list_settings.position_filter, c.to - 800);
        EXPECT_STREQ(list->table->current_view.name, c.expected);
        // Expected in every case, even where the view stays the same, because another position
        // lists other players.
        EXPECT_EQ(list->needs_stats, 1);
    }
}

TEST_F(PlayerListMenusTest, ScopeLevelAndLeagueNeverApplyTogether)
{
    add_players(2);
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    EXPECT_EQ(command(list, 1001), 0);
    // 1001 less 1000 is league 1, and 403 less 400 is level 3. Each choice sets its own field and
    // puts the other back to 0.
    EXPECT_EQ(player_list_settings.stats_scope_league, 1);
    EXPECT_EQ(player_list_settings.stats_scope_level, 0);
    EXPECT_EQ(command(list, 403), 0);
    EXPECT_EQ(player_list_settings.stats_scope_league, 0);
    EXPECT_EQ(player_list_settings.stats_scope_level, 3);
    EXPECT_EQ(command(list, 1002), 0);
    EXPECT_EQ(player_list_settings.stats_scope_level, 0);
    // Split and double split are independent: 612 gives 12 and 705 gives 5, and the second command
    // leaves the first value standing.
    command(list, 612);
    command(list, 705);
    EXPECT_EQ(player_list_settings.split, 12);
    EXPECT_EQ(player_list_settings.double_split, 5);
    // -1 stands for the agency. Starting there makes the change to scout 7 visible, and so the way
    // back as well.
    player_list_settings.scouting_source = -1;
    command(list, PLAYER_LIST_CMD_SCOUT + 7);
    EXPECT_EQ(player_list_settings.scouting_source, 7);
    command(list, PLAYER_LIST_CMD_AGENCY_SCOUTING);
    EXPECT_EQ(player_list_settings.scouting_source, -1);
    // User data 0 means no panel: the handler shows one error box and returns 0 before it touches
    // anything.
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, 0, 612), 0);
    EXPECT_EQ(error_boxes()["PLAYER_LIST_PANEL::handle_callback - invalid player list panel"], 1);
}

TEST_F(PlayerListMenusTest, TheFilterDialogOpensAndOnlyASuccessfulOkClosesIt)
{
    add_players(2);
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    // The 0 tells the caller to leave the dialog stack alone, unlike the code that the same
    // command returns once a dialog is open.
    EXPECT_EQ(command(list, PLAYER_LIST_CMD_APPLY_FILTER), 0) << "no dialog to take the changes from";
    EXPECT_EQ(error_boxes()["PLAYER_LIST_PANEL::handle_callback - unable to action changes"], 1);
    // The dialog is opened through the table's event, with the list handed over as the owner.
    PLAYER_LIST_PANEL::table_callback(list->table, TABLE_EVENT_CUSTOMIZE_FILTER, 0, 0, list, nullptr, nullptr);
    ASSERT_NE(list->filter_dialog, nullptr);
    // Has to hold before the next line, since back() on an empty stack is undefined.
    ASSERT_FALSE(wm_toolkit.dialog_stack.empty());
    EXPECT_EQ(wm_toolkit.dialog_stack.back(), list->filter_dialog);
    EXPECT_EQ(command(list, PLAYER_LIST_CMD_APPLY_FILTER), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(command(list, PLAYER_LIST_CMD_CANCEL_FILTER), PMC_REMOVE_FROM_DIALOG_STACK);
    // The owner is null here, and the callback has to stop at its check as the handler does.
    PLAYER_LIST_PANEL::table_callback(list->table, TABLE_EVENT_FILL_ROWS, 0, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(error_boxes()["PLAYER_LIST_PANEL::table_callback - invalid player list panel"], 1);
}

TEST_F(PlayerListMenusTest, TagBoxesEditTheShortlistAndUncheckingAllEmptiesIt)
{
    PLAYER &first = player("A", "First");
    PLAYER &second = player("B", "Second");
    PLAYER &elsewhere = player("C", "Elsewhere");
    database->add_to_shortlist(&elsewhere);
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    // Stands alone without a parent: the handler gets it as the source and takes the checked state
    // from it.
    WM_CHECK_BOX box(0, nullptr, 0, 0, get_style_set(nullptr, "MASS_SELECT_CHECK_BOX"), "", 0);
    box.set_checked(true);
    // The player's id is added to the command, so one code range serves every row. The state of
    // the box decides between adding and removing.
    command(list, PLAYER_LIST_CMD_TAG_PLAYER + first.player_id, &box);
    EXPECT_TRUE(database->is_on_shortlist(&first));
    box.set_checked(false);
    command(list, PLAYER_LIST_CMD_TAG_PLAYER + first.player_id, &box);
    EXPECT_FALSE(database->is_on_shortlist(&first));
    box.set_checked(true);
    command(list, PLAYER_LIST_CMD_TAG_PLAYER + 999, &box);   // beyond the database: nothing

    command(list, PLAYER_LIST_CMD_TAG_ALL, &box);
    // The panel keeps the state of the mass select box in tag_all, apart from the shortlist
    // itself.
    EXPECT_EQ(list->tag_all, 1);
    EXPECT_TRUE(database->is_on_shortlist(&first));
    EXPECT_TRUE(database->is_on_shortlist(&second));
    box.set_checked(false);
    command(list, PLAYER_LIST_CMD_TAG_ALL, &box);
    EXPECT_EQ(database->get_shortlist().count(), 0) << "the whole shortlist, not only the list";
}

TEST_F(PlayerListMenusTest, ReportsWriteThroughTheWriterAndShowTheirErrors)
{
    add_players(3);
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    // This pass fills the table. Without rows the report command would stop at its "No data"
    // message and never reach the writer.
    monitor();
    ASSERT_GT(list->table->count_shown_rows(), 0);
    EXPECT_EQ(command(list, PLAYER_LIST_CMD_WRITE_REPORT), 0);
    ASSERT_EQ(headless->opened_addresses().size(), 1u);
    EXPECT_EQ(headless->opened_addresses()[0], calls.report_folder.native_path("list.html"));
    // The filter line of the report is the title that the frame shows at that moment.
    EXPECT_EQ(calls.filter_line, frame->get_title());
    // PLAYER_LIST_CMD_WRITE_REPORT opens the file by its native path and returns 0, while this
    // command goes through the browser page link and returns the link's 10.
    EXPECT_EQ(command(list, PLAYER_LIST_CMD_OPEN_REPORT), 10);
    ASSERT_EQ(calls.browser_pages.size(), 1u);
    EXPECT_EQ(calls.browser_pages[0],
              (std::pair<std::string, std::string>{calls.report_folder.path(), "list.html"}));

    // A failed write is told for both, and nothing opens.
    calls.write_succeeds = false;
    for (intptr_t code : {PLAYER_LIST_CMD_WRITE_REPORT, PLAYER_LIST_CMD_OPEN_REPORT})
        EXPECT_EQ(command(list, code), 0) << code;
    EXPECT_EQ(help_boxes("Error", "Error generating report."), 2);
    // Still the one address and the one page from the successful calls above.
    EXPECT_EQ(headless->opened_addresses().size(), 1u);
    EXPECT_EQ(calls.browser_pages.size(), 1u);

    // An empty list writes nothing.
    close(list);
    players.clear_elements();
    PLAYER_LIST_PANEL *empty = panel(PLAYER_LIST_ALL_PLAYERS);
    // The earlier calls, failed ones included, are already in the count, so it is the difference
    // that matters.
    const int writes = calls.report_writes;
    EXPECT_EQ(command(empty, PLAYER_LIST_CMD_OPEN_REPORT), 0);
    // The stub is still set to fail, so a call that reached it would show the "Error" box and not
    // this one.
    EXPECT_EQ(help_boxes("Information", "No data available!"), 1);
    EXPECT_EQ(calls.report_writes, writes);
}

TEST_F(PlayerListMenusTest, ANameOpensThePlayerPageOrTheGameScreensPlayer)
{
    PLAYER &shown = player("A", "Shown");
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    EXPECT_EQ(command(list, PLAYER_LIST_CMD_OPEN_PLAYER + shown.player_id), 10);
    EXPECT_EQ(calls.player_pages, std::vector<intptr_t>{shown.player_id});

    auto *game = new GAME_AREA_PAGE(manager, AREA_LIVE_GAME, 1);
    game->install(1);
    manager->install_area_pages(AREA_LIVE_GAME);
    // From here on the same command has to take another way, although neither the list nor the
    // player has changed.
    manager->current_area_index = AREA_LIVE_GAME;
    EXPECT_EQ(command(list, PLAYER_LIST_CMD_OPEN_PLAYER + shown.player_id), 10);
    // Still 1 from the first call: the page of the live game area got the command in place of the
    // link.
    EXPECT_EQ(calls.player_pages.size(), 1u);
    ASSERT_EQ(game->handled.size(), 1u);
    // The id no longer travels inside the command number: the page gets the plain open command and
    // the id as its extra.
    EXPECT_EQ(game->handled[0], (std::pair<intptr_t, intptr_t>{COMMAND_OPEN_PLAYER_PAGE, shown.player_id}));
}

TEST_F(PlayerListMenusTest, TeamAndNationCellsOpenTheirPagesThroughTheGlobalCommands)
{
    // Static, because a lambda without captures can reach a static local but not an ordinary one.
    // It is cleared below, since it would keep its entries if the test ran twice in one process.
    static std::vector<std::pair<intptr_t, intptr_t>> opened;
    opened.clear();
    global_command_link.open_team_page = [](WM_SCREEN_OBJECT *, intptr_t id) {
        opened.emplace_back(COMMAND_OPEN_TEAM_PAGE, id);
        return 10;
    };
    player("A", "Teamed");
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    show_columns(list, {19});
    // show_columns changed the view and the menus only; the rebuild and the pass after it create
    // the cells read below.
    list->table->request_rebuild();
    monitor();
    // Column 19 is the only one shown, so the team cell stands at position 0.
    auto *team_cell = dynamic_cast<WM_BUTTON *>(list->table->get_cell(0, 0));
    ASSERT_NE(team_cell, nullptr);
    EXPECT_STREQ(team_cell->get_caption(), "Hawks");
    ASSERT_NE(team_cell->owner_callback, nullptr);
    // Calls the callback with the cell's own user data and extra, as a click would. The 10 comes
    // from the link stub above.
    EXPECT_EQ(team_cell->owner_callback(team_cell, team_cell->user_data, team_cell->extra), 10);
    // The id is 1 because the fixture puts a player into team 1 unless told otherwise.
    EXPECT_EQ(opened, (std::vector<std::pair<intptr_t, intptr_t>>{{COMMAND_OPEN_TEAM_PAGE, 1}}));
}

TEST_F(PlayerListMenusTest, NumbersAndTheirHeadingsLineUpOnTheRight)
{
    player("A", "Aged").age = 31;
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    show_columns(list, {7, 12, 526});   // age, bats (text), AVG in catalogue order
    list->table->request_rebuild();
    monitor();
    // Positions 0 and 2 are the numbers, age and AVG. Position 1 is the text column, which is
    // checked after the loop.
    for (int16_t position : {0, 2}) {
        SCOPED_TRACE(position);
        const auto *cell = dynamic_cast<const WM_SCRIPT *>(list->table->get_cell(0, position));
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->label_flags & LABEL_RIGHT);
        const TABLE_VIEW_COLUMN *column = list->table->current_view.get_shown_column(position);
        ASSERT_NE(column, nullptr);
        // A heading is either a button or a label, and each has its own flag for the right edge.
        if (column->heading_button) {
            EXPECT_TRUE(column->heading_button->button_flags & BUTTON_CAPTION_RIGHT);
        }
        if (column->heading_label) {
            EXPECT_TRUE(column->heading_label->label_flags & LABEL_RIGHT);
        }
        // Makes sure that at least one of the two checks above really ran.
        EXPECT_TRUE(column->heading_button || column->heading_label);
    }
    const auto *text = dynamic_cast<const WM_SCRIPT *>(list->table->get_cell(0, 1));
    ASSERT_NE(text, nullptr);
    // The counter-check: without it, a table that set every cell to the right would pass as well.
    EXPECT_FALSE(text->label_flags & LABEL_RIGHT);
}
