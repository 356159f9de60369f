// player_record_views_test.cpp - the player page's statistics, split, game
// log, streak and history views: the menus' selections and the page's own
// filters, the team on a year total, the layout values the views leave,
// the box score link, and the history sections and editor driven through
// the input queue down to the file on disk.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/links/global_commands.h"
#include "model/people/batting_lines.h"
#include "model/leagues/league.h"
#include "model/world/world.h"
#include "pages/live_game/player_views.h"
#include "pages/page_factory.h"
#include "pages/player/player_page.h"
#include "pages/player_views/game_log_view.h"
#include "panels/player_list/player_list_settings.h"
#include "platform/folder.h"
#include "support/roster_player.h"
#include "support/test_home.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/text_box_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/txt_file_cache.h"

namespace {

// The tests below run the real player page against a small world and watch it from outside. SetUp
// puts the global settings back to their defaults, adds one batter and sends the history files
// into a temporary folder; show() opens a tab. Clicks and menu choices go through the input path,
// after which shown() must fetch the page again, since a rebuild may replace it. The helpers then
// search the page's widgets for grids, buttons and texts, and the tests compare these with the
// settings and the file on disk.
FOLDER record_views_players_folder;

// Gives the same folder for every kind asked for; the caller receives a copy.
bool record_views_folder(TXT_FILE_FOLDER, FOLDER *folder)
{
    *folder = record_views_players_folder;
    return true;
}

// Name of the last file passed to the browser link, empty while nothing has been opened.
std::string opened_browser_file;

class PlayerRecordViewsTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base comes first, as the database and the page manager used below are its work.
        WorldEditorTest::SetUp();
        install_player_pages();
        // These settings are global and outlive a test, so without the reset a filter chosen in
        // one test would carry over to the next.
        player_page_settings = PLAYER_PAGE_SETTINGS();
        player_view_settings() = PLAYER_VIEW_SETTINGS();
        player_list_settings.listed_players.clear_elements();
        top = database->get_team(1);
        other = database->get_team(2);
        batter = add_roster_player(*database, top, "Abel", "Batter", 6);
        record_views_players_folder = home.folder();
        ASSERT_TRUE(record_views_players_folder.enter_subfolder("players", true));
        install_txt_file_folder_provider({record_views_folder});
        opened_browser_file.clear();
        // Stands in for the browser page: it keeps the file name, ignores the folder and returns
        // the code that the box score test expects back from the page.
        global_command_link.open_browser_page = [](const FOLDER &, const char *name) {
            opened_browser_file = name;
            return PMC_INSTALL_PAGES;
        };
    }
    void TearDown() override
    {
        // Providers, links and page constructors are global like the settings. They are taken out
        // before the base is torn down, so nothing registered here reaches another test.
        install_txt_file_folder_provider({});
        global_command_link.open_browser_page = nullptr;
        global_command_link.open_player_page = nullptr;
        register_page_constructor(PLAYER_PAGE_ID, nullptr);
        player_view_settings() = PLAYER_VIEW_SETTINGS();
        WorldEditorTest::TearDown();
    }
    // Opens the tab as a new page, which also puts the page's double split back to 1. The result
    // is looked up in the content area again and is null if no player page stands there.
    PLAYER_PAGE *show(int32_t tab)
    {
        auto *made = new PLAYER_PAGE(manager, batter->player_id, tab);
        made->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        page = dynamic_cast<PLAYER_PAGE *>(area_page(manager, AREA_CONTENT));
        return page;
    }
    // The page as the manager has it after a rebuild.
    PLAYER_PAGE *shown()
    {
        // To be called after each click that rebuilds the page: until then the member page may
        // point to an object that the manager has already replaced.
        frames();
        page = dynamic_cast<PLAYER_PAGE *>(area_page(manager, AREA_CONTENT));
        return page;
    }
    // Adds a season line that varies only in year, team, home runs and stint. The counts are fixed
    // at 45 hits in 150 at bats, and the home runs must fit eight bits.
    void batting_line(int16_t year, int32_t team_id, int hr, uint8_t stint)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = year;
        line->team_id = team_id;
        line->league_id = top->league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->stint = stint;
        line->g = 40;
        line->ab = 150;
        line->h = 45;
        line->hr = static_cast<uint8_t>(hr);
        line->pa = 160;
        batter->batting_lines.add(std::move(line));
    }
    // Opens the menu by a click and clicks its item of that caption.
    void choose(WM_MENU *menu, const std::string &caption)
    {
        // A failing ASSERT leaves only this helper and the test goes on, which is why the callers
        // check shown() and the settings afterwards.
        ASSERT_NE(menu, nullptr);
        // The popup's rows are read only after this click has opened it.
        click(menu);
        WM_BUTTON *item = nullptr;
        // Rows may have no item, so each is tested before its caption is compared; the first exact
        // match ends the search.
        for (int row = 0; row < menu->get_popup()->get_row_count() && !item; ++row)
            if (WM_BUTTON *candidate = menu->get_popup()->get_item(row);
                candidate && caption == candidate->get_caption())
                item = candidate;
        ASSERT_NE(item, nullptr) << caption;
        click(item);
    }
    // The children and, a grid's cells being none of its children, the cells.
    static void collect(WM_SCREEN_OBJECT *object, std::vector<WM_SCREEN_OBJECT *> *found)
    {
        // Goes depth first and puts a parent before its children, so the searches below find the
        // outermost match first.
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            found->push_back(child);
            collect(child, found);
        }
        // Comes after the child list and adds the cells row by row; empty cells are left out. The
        // cast takes away the const that comes from reading through a const grid.
        if (const auto *grid = dynamic_cast<const WM_GRID *>(object))
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                    if (auto *cell = const_cast<WM_SCREEN_OBJECT *>(grid->get_cell_object(row, column))) {
                        found->push_back(cell);
                        collect(cell, found);
                    }
    }
    std::vector<WM_SCREEN_OBJECT *> content_objects()
    {
        // With no page or no frame the list stays empty, so the searches report "not found" and
        // touch no null pointer.
        std::vector<WM_SCREEN_OBJECT *> found;
        if (page && page->frame)
            collect(page->frame, &found);
        return found;
    }
    // Knows a grid by the text of its top left cell and returns the first that matches, or null.
    WM_GRID *grid_headed(const std::string &heading)
    {
        for (WM_SCREEN_OBJECT *object : content_objects())
            if (auto *grid = dynamic_cast<WM_GRID *>(object))
                if (text_at(grid, 0, 0) == heading)
                    return grid;
        return nullptr;
    }
    // Matches the whole caption, case included. Null means that no such button is on the page.
    WM_BUTTON *button_captioned(const std::string &caption)
    {
        for (WM_SCREEN_OBJECT *object : content_objects())
            if (auto *button = dynamic_cast<WM_BUTTON *>(object); button && caption == button->get_caption())
                return button;
        return nullptr;
    }
    // Looks at script labels only and compares the whole text, so a title with a double split
    // added to it doesn't count as the plain one.
    bool shows_text(const std::string &text)
    {
        for (WM_SCREEN_OBJECT *object : content_objects())
            if (auto *label = dynamic_cast<WM_SCRIPT *>(object); label && text == label->get_text())
                return true;
        return false;
    }
    static std::string split_name(int split) { return get_split_name(split).c_str(); }
    // Takes the column first, while get_cell_object takes the row first. A cell that is absent or
    // holds no script reads as an empty text.
    static std::string text_at(const WM_GRID *grid, int column, int row)
    {
        const auto *cell = dynamic_cast<const WM_SCRIPT *>(grid->get_cell_object(row, column));
        return cell ? cell->get_text() : "";
    }
    // The history text below the section buttons, as the reader shows it.
    std::string history_shown()
    {
        // Takes the first hyper text found on the page and returns its text as displayed, not its
        // tagged source.
        for (WM_SCREEN_OBJECT *object : content_objects())
            if (const auto *rich = dynamic_cast<const HYPER_TEXT_BASE *>(object))
                return rich->tagged().shown_text();
        return "";
    }
    // Reads from disk, not from the editor, so it proves what was really written. A file that
    // can't be opened gives an empty text.
    std::string history_file() const
    {
        std::ifstream in(record_views_players_folder.native_path(
            ("player_" + std::to_string(batter->player_id) + "_history.txt").c_str()));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A member, so the temporary folder stays until after TearDown has run.
    TEST_HOME home;
    TEAM *top = nullptr, *other = nullptr;
    PLAYER *batter = nullptr;
    // Refers to a page of the manager's; show() and shown() set it, and nothing here deletes it.
    PLAYER_PAGE *page = nullptr;
};

}   // namespace

TEST_F(PlayerRecordViewsTest, EverySelectionCodeSetsItsChoiceAndThePageKeepsItsOwnFilters)
{
    ASSERT_NE(show(5), nullptr);
    struct CASE {
        intptr_t code;
        int32_t view, scope, split, double_split, versus;
        int result;
    };
    // Each case starts from view 1, scope 3, split 2, double 6, team 4.
    const CASE cases[] = {
        {1003, 3, 3, 2, 6, 4, PMC_REBUILD_PAGE},   {2005, 1, 5, 2, 6, 0, PMC_REBUILD_PAGE},
        {3021, 1, 3, 21, 6, 4, PMC_REBUILD_PAGE},  {4000, 1, 3, 2, 0, 4, PMC_REBUILD_PAGE},
        {10002, 1, 0, 2, 6, 2, PMC_REBUILD_PAGE},  {999, 1, 3, 2, 6, 4, PMC_NOTHING},
        {11000, 1, 3, 2, 6, 4, PMC_NOTHING},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.code);
        // Set anew for each case, so no case sees the outcome of the one before. The last two
        // values, 9 and 8, differ from the page's own 6 and 4, which makes a write to the wrong
        // settings visible.
        player_view_settings() = PLAYER_VIEW_SETTINGS{1, 3, 2, 9, 8};
        player_page_settings.double_split = 6;
        player_page_settings.versus_team = 4;
        // Called directly, the handler only returns its code. The page isn't rebuilt, so the same
        // pointer serves all the cases.
        EXPECT_EQ(PLAYER_PAGE::handle_callback(page->frame, reinterpret_cast<intptr_t>(page), c.code), c.result);
        const PLAYER_VIEW_SETTINGS &settings = player_view_settings();
        EXPECT_EQ(settings.stats_view, c.view);
        EXPECT_EQ(settings.league_scope, c.scope);
        EXPECT_EQ(settings.split, c.split);
        EXPECT_EQ(player_page_settings.double_split, c.double_split);
        EXPECT_EQ(player_page_settings.versus_team, c.versus);
        EXPECT_EQ(settings.double_split, 9) << "the game screen's own";
        EXPECT_EQ(settings.versus_team, 8) << "the game screen's own";
    }
    // 1001 would be a valid choice; here the null object alone makes the handler refuse it and
    // leave a message box in the record.
    EXPECT_EQ(PLAYER_PAGE::handle_callback(nullptr, reinterpret_cast<intptr_t>(page), 1001), PMC_NOTHING);
    EXPECT_EQ(world_editor_record().boxes.back(), "PLAYER_PAGE::handle_callback - invalid object");
}

TEST_F(PlayerRecordViewsTest, ATradedSeasonsTotalsNameTheLastTeamAndTheMenusRebuildTheTable)
{
    // One season at two teams, the earlier stint with the other team. With the heading in row 0
    // and the two lines after it, the year's total lands in row 3.
    batting_line(2011, other->team_id, 10, 0);
    batting_line(2011, top->team_id, 30, 1);
    ASSERT_NE(show(5), nullptr);
    WM_GRID *grid = grid_headed("Split");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(text_at(grid, 0, 3), "Total 2011");
    const std::string last_team = database->get_team_abbr(top->team_id).c_str();
    EXPECT_EQ(text_at(grid, 1, 3), last_team) << "the year total keeps the team of its last line";
    EXPECT_EQ(text_at(grid, 0, 5), "TOTAL");
    EXPECT_EQ(text_at(grid, 1, 5), last_team);
    // The table stands right of the header, under the menus.
    const int header_width = page->layout_left - 2;
    EXPECT_GT(header_width, 0);
    ASSERT_NE(page->view_menus[0], nullptr);
    // Widget positions are absolute, so the content's own x is taken off before comparing with the
    // layout, which counts from the content's left edge.
    EXPECT_EQ(page->view_menus[0]->x - page->frame->content()->x, page->layout_left);
    EXPECT_EQ(page->layout_top, page->view_menus[0]->height + 2);
    EXPECT_EQ(page->layout_width, page->frame->content()->width - page->layout_left - 2);
    // The division drops the remainder: a content height of 619 would give 15 rows.
    EXPECT_EQ(page->layout_rows, page->frame->content()->height / 40);
    // The season table fills the third menu and leaves the fourth null; the split views use that
    // fourth one for the double split.
    ASSERT_NE(page->view_menus[2], nullptr);
    EXPECT_EQ(page->view_menus[3], nullptr);

    choose(page->view_menus[0], "Expanded Batting Stats");
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(player_view_settings().stats_view, 1);
    EXPECT_NE(grid_headed("Split"), nullptr);
    bool expanded = false;
    // Searches the headings of the first 20 columns, so the test doesn't depend on where the
    // column stands.
    for (int column = 0; column < 20; ++column)
        expanded = expanded || text_at(grid_headed("Split"), column, 0) == "wOBA";
    EXPECT_TRUE(expanded);
    // The pitching view keeps kind 1 as its opponents' batting.
    ASSERT_NE(show(10), nullptr);
    EXPECT_EQ(text_at(grid_headed("Split"), 2, 0), "BF");
    // Pitching has the kinds 0 to 3 and batting only 0 and 1, so opening the batting tab with kind
    // 3 has to fall back to 0.
    player_view_settings().stats_view = 3;
    ASSERT_NE(show(5), nullptr);
    EXPECT_EQ(player_view_settings().stats_view, 0) << "no batting form of a pitching kind";
    EXPECT_EQ(text_at(grid_headed("Split"), 2, 0), "G");
}

TEST_F(PlayerRecordViewsTest, TheSplitViewsReadThePagesDoubleSplitAndItsOverallItemClearsIt)
{
    // Set before the page opens, to prove that opening it throws the value away.
    player_page_settings.double_split = 2;
    player_view_settings().double_split = 7;   // the game screen's, never read here
    ASSERT_NE(show(6), nullptr);
    EXPECT_EQ(player_page_settings.double_split, 1) << "a page opened anew starts without one";
    EXPECT_TRUE(shows_text("Selected View : Batting at All Levels"));
    // The caption comes from get_split_name, the same source the expected title is built from
    // below.
    choose(page->view_menus[3], split_name(2));
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(shows_text("Selected View : Batting at All Levels - Double Split: " + split_name(2)))
        << "the page's own double split";
    choose(page->view_menus[3], "Overall");
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(player_page_settings.double_split, 1) << "the batting views' Overall sends 4001";
    EXPECT_TRUE(shows_text("Selected View : Batting at All Levels"));
    EXPECT_EQ(player_view_settings().double_split, 7);

    // Opening the pitching tab puts the double split at 1 again, so the 0 found below can only
    // come from the click on Overall.
    ASSERT_NE(show(11), nullptr);
    choose(page->view_menus[3], "Overall");
    ASSERT_NE(shown(), nullptr);
    // Both 0 and 1 stand for no double split, and neither adds anything to the title. Code that
    // tests for a double split has to treat the two alike.
    EXPECT_EQ(player_page_settings.double_split, 0) << "the pitching view's Overall sends 4000";
    EXPECT_TRUE(shows_text("Selected View : Pitching at All Levels"));
    choose(page->view_menus[1], "Triple-A Level");
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(shows_text("Selected View : Pitching at AAA Levels"));
}

TEST_F(PlayerRecordViewsTest, TheGameLogsResultOpensItsBoxScoreAndTheStreaksKeepToTheUpperHalf)
{
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = top->league_id;
    game->home_team = top->team_id;
    game->away_team = other->team_id;
    game->day = 4;
    game->month = 5;
    game->year = 2026;
    game->runs1 = 5;
    game->runs0 = 2;
    game->played = 1;
    // The world takes the game over and returns the stored one. Its id, read from there, links the
    // batting line to the game and names the box score file.
    const SCHEDULED_GAME &played = *world().add_scheduled_game(std::move(game));
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->game_id = played.game_id;
    line->team_id = top->team_id;
    line->league_id = top->league_id;
    line->level_id = 1;
    line->ab = 4;
    line->h = 2;
    line->pa = 4;
    line->g = 1;
    // Goes into the list of game lines, which the log reads, not into the season lines that
    // batting_line() fills.
    batter->game_batting_lines.add(std::move(line));
    database->box_scores_folder = std::make_unique<FOLDER>();
    ASSERT_NE(show(7), nullptr);
    WM_GRID *log = grid_headed("Date");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->x - page->frame->content()->x, page->layout_left + 1);
    // The log has no menus above it, so its top stays at 0, where the season table starts below
    // the menu's height.
    EXPECT_EQ(page->layout_top, 0);
    EXPECT_EQ(page->layout_width, page->frame->content()->width - page->layout_left - 2);
    // The command carries the game's id as an offset: id 12 is sent as GAME_LOG_RESULT_COMMAND +
    // 12 and opens game_box_12.html.
    EXPECT_EQ(page->handle(log, GAME_LOG_RESULT_COMMAND + played.game_id, 0), PMC_INSTALL_PAGES);
    EXPECT_EQ(opened_browser_file, "game_box_" + std::to_string(played.game_id) + ".html");

    ASSERT_NE(show(9), nullptr);
    WM_GRID *streaks = nullptr;
    for (WM_SCREEN_OBJECT *object : content_objects())
        if (auto *grid = dynamic_cast<WM_GRID *>(object); grid && text_at(grid, 0, 0) == "ACTIVE STREAKS")
            streaks = grid;
    ASSERT_NE(streaks, nullptr);
    const WM_SCREEN_OBJECT *content = page->frame->content();
    EXPECT_LE(streaks->y + streaks->height, content->y + content->height / 2);
    // Half the content less 2, in rows of 20: a content height of 600 gives 298 / 20, so 14 rows.
    EXPECT_EQ(page->layout_rows, (content->height / 2 - 2) / 20);
}

TEST_F(PlayerRecordViewsTest, TheHistoryIsEditedThroughTheInputQueueAndShownInItsSection)
{
    // Written with a tab after the date, while the entry typed later has a blank there; the reader
    // accepts both.
    std::ofstream(record_views_players_folder.native_path(
        ("player_" + std::to_string(batter->player_id) + "_history.txt").c_str()))
        << "20060315\tReleased by Atlanta.\n";
    ASSERT_NE(show(23), nullptr);
    EXPECT_EQ(history_shown(), "03/15/2006: Released by Atlanta.");
    click(button_captioned("INJURIES"));
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(page->history_section, 4);
    // The only entry so far is a release, so the injuries section is empty and shows its notice.
    EXPECT_EQ(history_shown(), "No history data found");
    click(button_captioned("EDIT HISTORY"));
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(page->history_edit, 1);
    ASSERT_NE(page->history_box, nullptr);
    // The editor holds the whole file whatever section was chosen: the release is here although
    // the injuries section has just shown nothing.
    EXPECT_EQ(std::string(page->history_box->get_text()), "20060315 Released by Atlanta.\n")
        << "the first TAB shows as a blank";
    EXPECT_TRUE(shows_text("Edit Player History : File player_" + std::to_string(batter->player_id)
                           + "_history.txt"));
    // A few characters at a time, as the key buffer takes them.
    const std::string typed = "20070601 Placed on the injured list.";
    // The 36 characters go in as four pieces of 8 and one of 4, since substr stops at the end of
    // the text. Each piece is handled before the next is sent.
    for (size_t at = 0; at < typed.size(); at += 8) {
        headless->inject_text(typed.substr(at, 8));
        pump_messages();
        frames();
    }
    // The file has changed before Save is clicked, so the typing itself is written through. The
    // text is written as the editor shows it, which also turns the first entry's tab into a blank.
    EXPECT_EQ(history_file(), "20060315 Released by Atlanta.\n20070601 Placed on the injured list.");
    // The link keeps the edit flag and the section.
    EXPECT_EQ(page->history_section, 4);
    PAGE_LINK link;
    link.page_id = PLAYER_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Built from the link alone and never installed, so it is deleted here while the page on
    // screen stays as it was.
    std::unique_ptr<WM_PAGE_BASE> made(create_page_from_link(manager, link));
    const auto *restored = dynamic_cast<const PLAYER_PAGE *>(made.get());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->history_edit, 1);
    EXPECT_EQ(restored->history_section, 4);
    // Ends the editing and returns to the section chosen before. No section is written in the
    // file: the new entry appears under injuries by its wording, and the release stays out.
    click(button_captioned("Save"));
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(page->history_edit, 0);
    EXPECT_EQ(history_shown(), "06/01/2007: Placed on the injured list.") << "the new entry in its section";
}
