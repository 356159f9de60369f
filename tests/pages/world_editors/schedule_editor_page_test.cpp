// schedule_editor_page_test.cpp - the schedule editor: typed start times,
// series added and games deleted, its menus, the pre-season refusals and a
// schedule written to a file, cleared and read back the same.
#include "pages/world_editors/schedule_editor_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/game/select_file_dialog.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "pages/page_factory.h"
#include "pages/world_editors/world_editor_pages.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace {

// The page's form fields are set directly, its commands are sent through handle_page, and the
// results are read from the world's schedule, the game list, the menus and the message boxes.
// Commands may put another page in the content area, so tests fetch it anew through current()
// after frames() have run. The schedule keeps deleted games as free slots, which is why counting
// slots and counting live games give different answers. League 3 is the one most tests work on;
// league 5 serves for switching and for page links.
class ScheduleEditorTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base class has to run first: alpha() looks the league up in the world that must
        // already exist.
        WorldEditorTest::SetUp();
        register_world_editor_pages();
        // The season opens on 5 April 2012 while the world stands at 2 January, so there is time
        // left before opening day. The expected dates of the tests count from this start date.
        alpha().start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2012), CALENDAR_DAY(5));
        alpha().preferred_start_date = alpha().start_date;
        world().current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(2));
    }
    LEAGUE &alpha() { return *world().get_league(3); }
    EDIT_SCHEDULE_PAGE *show(int32_t league_id = 3)
    {
        auto *page = new EDIT_SCHEDULE_PAGE(manager, league_id);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        // The page is read back from the area and not returned from the local pointer, so callers
        // get what the area really holds.
        return current();
    }
    EDIT_SCHEDULE_PAGE *current()
    {
        // The slot's data is first taken as the page base and then as the schedule page. Neither
        // cast checks anything at run time, so the content area must hold a schedule page when
        // this is called.
        return static_cast<EDIT_SCHEDULE_PAGE *>(
            static_cast<WM_PAGE_BASE *>(manager->areas[AREA_CONTENT].current_slot().data));
    }
    // The games the list shows: id, teams, type, league and time.
    static std::vector<std::string> listed(const EDIT_SCHEDULE_PAGE *page)
    {
        std::vector<std::string> rows;
        // Games start at row 2. A page without a list gives no rows, and an empty cell leaves out
        // its separator too, so a full row has five bars.
        for (int row = 2; page->game_list && row < page->game_list->get_row_count(); ++row) {
            std::string line;
            for (int column = 0; column < 6; ++column)
                if (const WM_SCREEN_OBJECT *cell = page->game_list->get_cell_object(row, column))
                    line += (column ? "|" : "") + shown_text(*cell);
            rows.push_back(line);
        }
        return rows;
    }
    static std::vector<std::string> items_of(WM_MENU *menu)
    {
        std::vector<std::string> captions;
        // A missing menu gives an empty list, so a comparison fails with readable output and not
        // with a crash.
        WM_FLOATING_MENU *popup = menu ? menu->get_popup() : nullptr;
        for (int i = 0; popup && i < popup->get_row_count(); ++i)
            if (const WM_BUTTON *item = popup->get_item(i))
                captions.push_back(item->get_caption());
        return captions;
    }
    // A series of the form's choices on the page's day.
    void schedule(EDIT_SCHEDULE_PAGE *page, int32_t away, int32_t home, int games)
    {
        // Index 0 is the visitor and index 1 the home team; an id of 0 means that no team was
        // chosen.
        page->form_teams[0] = away;
        page->form_teams[1] = home;
        page->number_of_games = games;
        page->handle_page(nullptr, ES_ADD_SERIES, 0);
        frames();
    }
    // Teams are taken from the first sub league only.
    int32_t team(int division, int index) { return alpha().get_division(0, division)->get_team_id(index); }
    int live_games()
    {
        // Deleted games stay in the table and still count in schedule.count(), so they are
        // filtered out here together with other leagues' games.
        int count = 0;
        for (int32_t i = 0; i < world().schedule.count(); ++i)
            count += !world().schedule.get(i)->deleted && world().schedule.get(i)->league_id == 3;
        return count;
    }
};

TEST_F(ScheduleEditorTest, TypedTimesAreReadAsTheListWritesThem)
{
    struct CASE {
        const char *typed;
        bool read;
        uint16_t time;
    };
    // Times are stored as hour * 100 + minute on a 24-hour clock: "7:05 pm" is 705 + 1200 = 1905,
    // and "12:30 am" is 30. Without a suffix a 7 is taken as evening, while 19:05 stays as it is.
    // The word "noon" is understood as well.
    const CASE cases[] = {
        {"7:05 pm", true, 1905}, {"7:05 am", true, 705}, {"12:30 pm", true, 1230}, {"12:30 am", true, 30},
        {"7:05", true, 1905},    {"19:05", true, 1905},  {"25:00", false, 0},      {"7:75", false, 0},
        {"", false, 0},          {"noon", true, 1200},
    };
    for (const CASE &each : cases) {
        SCOPED_TRACE(each.typed);
        // 4242 is no time of day, so finding it again proves that a refused text leaves the
        // caller's variable untouched.
        uint16_t time = 4242;
        EXPECT_EQ(EDIT_SCHEDULE_PAGE::read_start_time(each.typed, &time), each.read);
        EXPECT_EQ(time, each.read ? each.time : 4242);
    }
}

TEST_F(ScheduleEditorTest, ASeriesFillsConsecutiveDaysAndADeletedSlotIsReused)
{
    // A start on the last day of April makes a three-day series cross into the next month.
    alpha().start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2012), CALENDAR_DAY(30));
    EDIT_SCHEDULE_PAGE *page = show();
    // Both calls must be turned down without leaving a slot behind, which the count of 0 confirms.
    schedule(page, team(0, 0), team(0, 0), 3);   // the same team on both sides
    schedule(page, 0, team(0, 0), 3);            // no visitor
    EXPECT_EQ(world().schedule.count(), 0);
    schedule(page, team(0, 0), team(0, 1), 3);
    ASSERT_EQ(world().schedule.count(), 3);
    // Each pair is day and month: 30 April, then 1 and 2 May.
    const int days[][2] = {{30, 4}, {1, 5}, {2, 5}};
    for (int i = 0; i < 3; ++i) {
        const SCHEDULED_GAME &game = *world().schedule.get(i);
        EXPECT_EQ(game.day, days[i][0]);
        EXPECT_EQ(game.month, days[i][1]);
        EXPECT_EQ(game.away_team, team(0, 0));
        EXPECT_EQ(game.home_team, team(0, 1));
        EXPECT_EQ(game.game_type, GT_EXHIBITION);
        // The form was given no time, so the page has to supply one of its own.
        EXPECT_GT(game.time, 0);
    }
    page = current();
    const std::vector<std::string> rows = listed(page);
    ASSERT_EQ(rows.size(), 1u);   // the selected day's game only
    // The list shows ids counting from 1, so slot 0 is game 1. That is why the commands below pass
    // 1 while the checks read get(0).
    EXPECT_EQ(rows[0].substr(0, 2), "1|");
    EXPECT_NE(rows[0].find("|Exhibition|AL|"), std::string::npos) << rows[0];

    // A typed time and a deleted game.
    auto *edit = dynamic_cast<WM_TEXT_EDIT *>(page->game_list->get_cell_object(2, 5));
    ASSERT_NE(edit, nullptr);
    // 1:35 pm becomes 135 + 1200 = 1335. The edit is in column 5, the last one that listed()
    // reads.
    edit->set_text("1:35 pm");
    page->handle_page(edit, ES_START_TIME, 1);
    EXPECT_EQ(world().schedule.get(0)->time, 1335);
    page->handle_page(nullptr, ES_DELETE_GAME, 1);
    frames();
    EXPECT_TRUE(listed(current()).empty());
    // Slot 0 was freed just before, so a single new game has to land there and the table stays at
    // three slots.
    schedule(current(), team(1, 0), team(1, 1), 1);
    EXPECT_EQ(world().schedule.count(), 3);   // the free slot took it
    EXPECT_EQ(world().schedule.get(0)->away_team, team(1, 0));
}

TEST_F(ScheduleEditorTest, MenusListTheLeaguesAndTheSubLeagueImportsOnlyWhereThereAreTwo)
{
    EDIT_SCHEDULE_PAGE *page = show();
    EXPECT_EQ(page->page_title, "Alpha League Schedule Editor");
    // Alpha has two sub leagues and so gets the two extra import items; Beta's menu further down
    // lacks them.
    EXPECT_EQ(items_of(page->schedule_menu),
              (std::vector<std::string>{"Clear Schedule", "Export to file", "Import from file",
                                        "Import for 1st sub league", "Import for 2nd sub league", "Report: Grid",
                                        "Report: Evaluation"}));
    EXPECT_EQ(items_of(page->league_menu),
              (std::vector<std::string>{"Alpha League (ML)", "Beta League (ML)"}));
    // The argument is the id of the chosen league. The page is fetched again afterwards, as the
    // switch may have put another one in the area.
    page->handle_page(nullptr, ES_SELECT_LEAGUE, 5);
    frames();
    EXPECT_EQ(current()->league_id, 5);
    EXPECT_EQ(items_of(current()->schedule_menu),
              (std::vector<std::string>{"Clear Schedule", "Export to file", "Import from file", "Report: Grid",
                                        "Report: Evaluation"}));
}

TEST_F(ScheduleEditorTest, OutsidePreSeasonNothingIsGeneratedClearedOrImported)
{
    EDIT_SCHEDULE_PAGE *page = show();
    // Two games are entered while this is still allowed, so the count checked after each refusal
    // has something to lose.
    schedule(page, team(0, 0), team(0, 1), 2);
    alpha().league_state = LEAGUE_STATE_REGULAR_SEASON;
    page = current();
    struct CASE {
        int32_t command;
        const char *text;
        int code;
    };
    // The refusals do not share a return code: clearing reports that nothing is to be done, the
    // others ask for a rebuild.
    const CASE cases[] = {
        {ES_GENERATE, "Schedules can only be generated during pre-season.", PMC_REBUILD_PAGE},
        {ES_CLEAR, "Schedules can only be cleared during pre-season.", PMC_NOTHING},
        {ES_IMPORT, "Schedules can only be imported during pre-season.", PMC_REBUILD_PAGE},
        {ES_IMPORT_FIRST, "Schedules can only be imported during pre-season.", PMC_REBUILD_PAGE},
        {ES_IMPORT_SECOND, "Schedules can only be imported during pre-season.", PMC_REBUILD_PAGE},
    };
    for (const CASE &each : cases) {
        SCOPED_TRACE(each.command);
        // The three import cases expect the same text, so an old box left standing could hide a
        // command that said nothing.
        clear_boxes();
        EXPECT_EQ(page->handle_page(nullptr, each.command, 0), each.code);
        EXPECT_EQ(last_box(), each.text);
        EXPECT_EQ(live_games(), 2);
        // A refused import must stop before the file chooser is opened.
        EXPECT_EQ(schedule_editor_file_dialog, nullptr);
    }
}

TEST_F(ScheduleEditorTest, AnExportedScheduleClearedAndImportedComesBackTheSame)
{
    EDIT_SCHEDULE_PAGE *page = show();
    ASSERT_TRUE(world().generate_schedule(3, 20, alpha().start_date, 3, true, false, 0, false));
    const int before = live_games();
    ASSERT_GT(before, 0);
    std::vector<std::string> games;
    // The lines are sorted because an import may fill the slots in another order. Start times are
    // not part of a line, so the comparison covers teams, date and game type only.
    auto snapshot = [&] {
        std::vector<std::string> all;
        for (int32_t i = 0; i < world().schedule.count(); ++i)
            if (const SCHEDULED_GAME *g = world().schedule.get(i); !g->deleted && g->league_id == 3)
                all.push_back(std::to_string(g->away_team) + "@" + std::to_string(g->home_team) + " " +
                              std::to_string(g->year) + "-" + std::to_string(g->month) + "-" + std::to_string(g->day) +
                              " " + std::to_string(g->game_type));
        std::sort(all.begin(), all.end());
        return all;
    };
    games = snapshot();

    page->handle_page(nullptr, ES_EXPORT, 0);
    // The open chooser is reached through a global pointer, and the cast checks that it is the
    // file dialog.
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(schedule_editor_file_dialog);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->file_name(), "schedule_AL.lsdl");
    // The folder is copied while the chooser is still open, because the file is looked for after
    // the save.
    const FOLDER folder = chooser->current_folder;
    EXPECT_EQ(page->handle_page(nullptr, ES_EXPORT_SAVE, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(last_box(), "Schedule has been written to file.");
    ASSERT_TRUE(std::filesystem::exists(folder.native_path("schedule_AL.lsdl")));
    // The handler was called directly, so its return code closes nothing and the test takes the
    // dialogs down itself.
    close_top_dialog();
    close_top_dialog();
    clear_boxes();

    // This command only asks. The games go with ES_CLEAR_OK, which is why the live count is
    // checked after that one.
    page->handle_page(nullptr, ES_CLEAR, 0);
    EXPECT_EQ(last_box(), "ARE YOU SURE?\nThis will erase the schedule!");
    close_top_dialog();
    EXPECT_EQ(page->handle_page(nullptr, ES_CLEAR_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(live_games(), 0);
    frames();

    // The import chooser opens where the export went; the file is the row
    // clicked.
    auto import_through = [&](int32_t open, int32_t load) {
        EXPECT_EQ(current()->handle_page(nullptr, open, 0), PMC_REBUILD_PAGE);
        frames();
        auto *dialog = dynamic_cast<SELECT_FILE_DIALOG *>(schedule_editor_file_dialog);
        ASSERT_NE(dialog, nullptr);
        WM_BUTTON *row = nullptr;
        // The search stops at the first row whose caption contains the file name. A substring is
        // enough, as the caption may hold more than the name.
        for (int i = 0; dialog->list_grid() && i < dialog->list_grid()->get_row_count() && !row; ++i)
            if (WM_BUTTON *each = dialog->list_grid()->get_cell_button(i, 0);
                each && std::string(each->get_caption()).find("schedule_AL.lsdl") != std::string::npos)
                row = each;
        ASSERT_NE(row, nullptr);
        // The click goes 4 pixels inside the row, and press and release each get a frame of their
        // own so that the dialog sees both.
        press_at(row->x + 4, row->y + 4);
        frames(1);
        release_left();
        frames(1);
        EXPECT_EQ(dialog->get_selected_file(), std::string("schedule_AL.lsdl"));
        EXPECT_EQ(current()->handle_page(nullptr, load, 0), PMC_REMOVE_FROM_DIALOG_STACK);
        close_top_dialog();
    };
    // A name is planted here to tell the two imports apart: importing for the first sub league
    // must leave it, and importing the whole schedule must empty it.
    alpha().schedule_file_2.set("second.lsdl");
    import_through(ES_IMPORT_FIRST, ES_IMPORT_FIRST_LOAD);
    EXPECT_EQ(alpha().schedule_file_2.c_str(), std::string("second.lsdl"));   // kept either way
    clear_boxes();
    // The first import has already added games, so they are removed before the full import.
    // Otherwise the final comparison would not show what that import brought in by itself.
    world().delete_league_games(3, false);
    import_through(ES_IMPORT, ES_IMPORT_LOAD);
    EXPECT_EQ(last_box(), "Schedule successfully imported.");
    EXPECT_EQ(alpha().schedule_file_1.c_str(), std::string("schedule_AL.lsdl"));
    EXPECT_EQ(alpha().schedule_file_2.c_str(), std::string(""));
    EXPECT_EQ(snapshot(), games);
}

TEST_F(ScheduleEditorTest, ThePageLinkCarriesTheLeague)
{
    EDIT_SCHEDULE_PAGE page(manager, 5);
    PAGE_LINK link;
    link.page_id = SCHEDULE_EDITOR_PAGE_ID;
    ASSERT_TRUE(page.write_to_page_link(&link));
    WM_PAGE_BASE *made = create_page_from_link(manager, link);
    auto *read = dynamic_cast<EDIT_SCHEDULE_PAGE *>(made);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->league_id, 5);
    // The league from the link also becomes the first league of the form, so the page opens with
    // its choices on that league.
    EXPECT_EQ(read->form_leagues[0], 5);
    EXPECT_EQ(read->game_type, GT_EXHIBITION);
    // The page was created but never installed, so the test frees it.
    delete made;
    PAGE_LINK damaged;
    damaged.page_id = SCHEDULE_EDITOR_PAGE_ID;
    damaged.rewind();
    // The constructor is called directly on a link that holds no league id. It must come through
    // and leave its complaint in a message box; only part of the text is compared.
    EDIT_SCHEDULE_PAGE from_damaged(manager, damaged);
    EXPECT_NE(last_box().find("unable to read user id from page link"), std::string::npos) << last_box();
}

}  // namespace
