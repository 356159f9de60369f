// park_page_test.cpp - the ballpark page's park choice, selector, tabs,
// new parks and empty table, the profile's factors and lists, the neutral
// factors, the weather tab's records and nation list, and its page links.
#include "pages/world_editors/park_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/world/park.h"
#include "model/world/weather.h"
#include "pages/page_factory.h"
#include "pages/world_editors/world_editor_pages.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Parks go straight into the database, a ballpark page is put in the content area, and the tests
// then call the page's handlers with command codes and read back park fields, grid cells, menus
// and message boxes. The helpers find rows by their label and send an edit's own command and
// argument, so the tests also cover how the cells are wired to the commands. Park ids count up
// from 1 in the order of adding, which the expected ids below rely on. A handler's result often
// shows only after frames() has run, so the order is handler, frames, then check. Dialog commands
// come in pairs: one code asks the question, and its _OK code does the work.
class ParkPageTest : public WorldEditorTest {
protected:
    PARK *add_park(const char *name)
    {
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // database owns the park, and tests use the returned pointer to change fields and see what
        // the page stored.
        auto made = std::make_unique<PARK>();
        made->name.set(name);
        // Every factor starts at the neutral 1.0, so a test can set one of them and know that
        // other changes came from the page.
        made->avg = made->avg_l = made->avg_r = made->hr = made->hr_l = made->hr_r = made->d = made->t = 1.0;
        PARK *kept = made.get();
        database->add_park(std::move(made));
        return kept;
    }
    PARK_PAGE *show(int32_t park_id = 0, int32_t tab = PARK_TAB_PROFILE)
    {
        // Tests do not delete a page installed this way; only pages made from a link and never
        // installed are deleted by hand. The frames must run before a test reads the grids and
        // menus through the returned pointer.
        auto *page = new PARK_PAGE(manager, park_id, tab, 0);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return page;
    }
    void rebuild(PARK_PAGE *page)
    {
        page->mark_area_changed();
        frames();
    }
    // The cell at row and column of the left grid: its text or caption.
    static std::string cell(WM_GRID *grid, int row, int column = 1)
    {
        // The casts decide how a cell is read, as the grid hands out only the base type. An empty
        // cell gives a null object, which fails each cast and reads as "".
        WM_SCREEN_OBJECT *object = grid->get_cell_object(row, column);
        if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(object))
            return edit->get_text();
        if (auto *button = dynamic_cast<WM_BUTTON *>(object))
            return button->get_caption();
        if (auto *script = dynamic_cast<WM_SCRIPT *>(object))
            return script->get_text() ? script->get_text() : "";
        return "";
    }
    // The row whose first cell reads text; -1 when none does.
    static int row_of(WM_GRID *grid, const std::string &text)
    {
        // The first match wins, so labels have to be unique in column 0 for a lookup to hit the
        // intended row. Looking up by label keeps the tests independent of the order of the rows.
        for (int row = 0; row < grid->get_row_count(); ++row)
            if (cell(grid, row, 0) == text)
                return row;
        return -1;
    }
    // The park list sits at row 1, column 0 of the left grid; any other kind of object there gives
    // null.
    static WM_LIST_BOX *selector(PARK_PAGE *page) { return dynamic_cast<WM_LIST_BOX *>(page->left_grid->get_cell_object(1, 0)); }
    // Types text into the edit and hands it to the page as ENTER would.
    static int enter(PARK_PAGE *page, WM_GRID *grid, const std::string &label, const char *text)
    {
        auto *edit = dynamic_cast<WM_TEXT_EDIT *>(grid->get_cell_object(row_of(grid, label), 1));
        // EXPECT and an explicit return are used because the ASSERT macros work only in functions
        // returning void. The label is printed to tell which row had no edit.
        EXPECT_NE(edit, nullptr) << label;
        if (!edit)
            return -1;
        edit->set_text(text);
        return page->handle(edit, edit->user_data, edit->extra);
    }
};

TEST_F(ParkPageTest, ParkIdZeroOpensTheFirstParkAndTheSelectorListsByteOrder)
{
    // Byte order puts capitals before small letters ('B' is 0x42, 'a' is 0x61), so "Bay Park"
    // comes first although "apex Field" was added first and has id 1. The deleted park is left
    // out, which makes two items of three parks.
    add_park("apex Field");
    add_park("Bay Park");
    PARK *gone = add_park("Old Yard");
    gone->deleted = 1;
    PARK_PAGE *page = show();
    // Id 0 was resolved to the first park of the table, not to the first row of the sorted list,
    // which would be id 2.
    EXPECT_EQ(page->park_id, 1);
    EXPECT_EQ(page->tab_id, PARK_TAB_PROFILE);
    EXPECT_EQ(page->picture_set, 0);
    WM_LIST_BOX *list = selector(page);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->item_count(), 2);
    EXPECT_EQ(list->get_selected_value(), 1);
    list->select_index(0, true);
    EXPECT_EQ(list->get_selected_value(), 2);   // "Bay Park" before "apex Field"
    // The argument passed is 0, so the new park id can only come from the list's selected value.
    EXPECT_EQ(page->handle(list, PP_SELECT_PARK, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->park_id, 2);
}

TEST_F(ParkPageTest, OnlyTheFirst1023SlotsReachTheSelector)
{
    // 1030 parks are more than the selector takes, so the item count must stop at the limit.
    // Numbers from 10000 up all have five digits, which makes the names' byte order the same as
    // their numeric order.
    for (int i = 0; i < 1030; ++i)
        add_park(("Park " + std::to_string(10000 + i)).c_str());
    PARK_PAGE *page = show();
    EXPECT_EQ(selector(page)->item_count(), PARK_SELECTOR_SLOTS);
}

TEST_F(ParkPageTest, ATabClickMakesANewPageThatKeepsParkAndPicturesButNotTheClipboard)
{
    add_park("A");
    add_park("B");
    PARK_PAGE *page = show(2);
    // Both fields are set to values a fresh page does not start with, so it is visible which one
    // is handed on.
    page->picture_set = 1;
    page->clipboard_filled = true;
    // The handler only asks for an installation through its return code. Called directly, nobody
    // acts on that code, so the test installs the area's pages itself. After that the old page is
    // used for its address only.
    EXPECT_EQ(page->handle(page->frame, PARK_TAB_COMMAND, PARK_TAB_WEATHER), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *weather = dynamic_cast<PARK_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(weather, nullptr);
    EXPECT_NE(weather, page);
    EXPECT_EQ(weather->tab_id, PARK_TAB_WEATHER);
    EXPECT_EQ(weather->park_id, 2);
    EXPECT_EQ(weather->picture_set, 1);
    EXPECT_FALSE(weather->clipboard_filled);
}

TEST_F(ParkPageTest, AddNewParkTwiceShowsTheSecondAndAnEmptyTableOffersOnlyIt)
{
    // With no parks the page still builds its frame, but it has no park to show and no import and
    // export menu, and the action menu shrinks to one item.
    PARK_PAGE *page = show();
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(page->park, nullptr);
    EXPECT_EQ(page->import_export_menu, nullptr);
    ASSERT_NE(page->action_menu, nullptr);
    EXPECT_EQ(page->action_menu->get_popup()->get_row_count(), 1);
    page->handle(nullptr, PP_ADD_PARK, 0);
    frames();
    page->handle(nullptr, PP_ADD_PARK, 0);
    frames();
    ASSERT_EQ(database->parks.count(), 2);
    EXPECT_STREQ(database->parks.get(0)->name.c_str(), "New Ballpark");
    EXPECT_STREQ(database->parks.get(1)->name.c_str(), "New Ballpark");
    // Both new parks have the same name, so only the id and the pointer can prove that the second
    // one is shown.
    EXPECT_EQ(page->park_id, database->parks.get(1)->park_id);
    EXPECT_EQ(page->park, database->parks.get(1));
    // The Paste item is greyed while nothing was copied.
    WM_FLOATING_MENU *actions = page->action_menu->get_popup();
    // Without this flag the loop would also pass if the menu had no Paste item at all. A menu row
    // may hold no item, hence the null check in the condition.
    bool paste_found = false;
    for (int i = 0; i < actions->get_row_count(); ++i)
        if (WM_BUTTON *item = actions->get_item(i); item && item->user_data == PP_PASTE_COORDINATES) {
            paste_found = true;
            EXPECT_FALSE(item->is_enabled());
        }
    EXPECT_TRUE(paste_found);
}

TEST_F(ParkPageTest, SplitFactorsRecomputeTheOverallValuesAndRefuseTheirBounds)
{
    PARK *park = add_park("Field");
    park->avg_l = 0.9;
    PARK_PAGE *page = show();
    enter(page, page->left_grid, "AVG RHB", "1.10");
    frames();
    // The overall value leans towards the right-handed side: 0.35 * 0.9 + 0.65 * 1.10 = 0.315 +
    // 0.715 = 1.03. A plain mean would give 1.00.
    EXPECT_NEAR(park->avg, 1.03, 1e-9);
    EXPECT_EQ(cell(page->left_grid, row_of(page->left_grid, "AVG Overall")), "1.030");
    // Factors are written with three decimals, and below 1 the leading zero is dropped: 0.9 reads
    // ".900".
    EXPECT_EQ(cell(page->left_grid, row_of(page->left_grid, "AVG LHB")), ".900");
    // A refused entry must leave both the split and the overall value alone, and the cell must go
    // back from the typed text to the stored "1.000".
    for (const char *refused : {"5", "0"}) {
        SCOPED_TRACE(refused);
        enter(page, page->left_grid, "Home Runs LHB", refused);
        frames();
        EXPECT_EQ(park->hr_l, 1.0);
        EXPECT_EQ(park->hr, 1.0);
        EXPECT_EQ(cell(page->left_grid, row_of(page->left_grid, "Home Runs LHB")), "1.000");
    }
}

TEST_F(ParkPageTest, DoublesTakeEachKeyAsItIsTyped)
{
    PARK *park = add_park("Field");
    // The start value differs from 1.0, so the very first key already has to change the park.
    park->d = 0.8;
    PARK_PAGE *page = show();
    // Half-typed numbers have to be readable too: "1." still counts as 1.0, and only the last key
    // brings the value to 1.05.
    const char *const typed[] = {"1", "1.", "1.0", "1.05"};
    const double stored[] = {1.0, 1.0, 1.0, 1.05};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(typed[i]);
        enter(page, page->left_grid, "Doubles", typed[i]);
        EXPECT_DOUBLE_EQ(park->d, stored[i]);
    }
    auto *doubles = dynamic_cast<WM_TEXT_EDIT *>(page->left_grid->get_cell_object(row_of(page->left_grid, "Doubles"), 1));
    auto *split = dynamic_cast<WM_TEXT_EDIT *>(page->left_grid->get_cell_object(row_of(page->left_grid, "AVG LHB"), 1));
    // This flag is what makes an edit report each key; the split factors leave it off.
    EXPECT_TRUE(doubles->notify_on_change);
    EXPECT_FALSE(split->notify_on_change);
}

TEST_F(ParkPageTest, TheTypeListPutsDomeThird)
{
    PARK *park = add_park("Field");
    park->type = PARK_TYPE_DOME;
    PARK_PAGE *page = show();
    auto *type = dynamic_cast<WM_LIST_BOX *>(page->left_grid->get_cell_object(row_of(page->left_grid, "Type"), 1));
    ASSERT_NE(type, nullptr);
    // Position and value are checked apart, because the order of the list need not follow the
    // numbers of the park types.
    EXPECT_EQ(type->get_selected_index(), 2);
    EXPECT_EQ(type->get_selected_value(), PARK_TYPE_DOME);
}

TEST_F(ParkPageTest, NeutralFactorsReachDeletedParksAndCancelChangesNothing)
{
    PARK *shown = add_park("Field");
    PARK *gone = add_park("Gone");
    gone->deleted = 1;
    // One factor is off neutral on the deleted park and another on the shown one, so the test sees
    // both that deleted parks are included and that Cancel left them alone.
    gone->hr_r = 1.4;
    shown->avg_l = 0.7;
    PARK_PAGE *page = show();
    page->handle(nullptr, PP_NEUTRAL, 0);
    frames();
    EXPECT_EQ(last_box(), "ARE YOU SURE? This will assign neutral park factors to all ballparks in the database.");
    EXPECT_EQ(top_dialog()->trigger_button(DIALOG_BUTTON_NEGATIVE), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(gone->hr_r, 1.4);
    // The confirmed command is sent directly, without opening the question again; its return code
    // is what would take the dialog down.
    EXPECT_EQ(page->handle(nullptr, PP_NEUTRAL_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(gone->hr_r, 1.0);
    EXPECT_EQ(shown->avg_l, 1.0);
}

TEST_F(ParkPageTest, WeatherRecordsCopyWithoutTheWindDirectionAndNationsSortByShortName)
{
    // Aruba is added last and Canada has the lowest id, so neither the order of adding nor the ids
    // can put Aruba first.
    for (auto [id, name, short_name] : {std::tuple{206, "United States", "USA"}, std::tuple{7, "Canada", "Canada"},
                                        std::tuple{9, "Aruba", "Aruba"}}) {
        auto nation = std::make_unique<NATION>();
        nation->id = id;
        nation->name.set(name);
        nation->short_name.set(short_name);
        world().add_nation(std::move(nation));
    }
    auto record = std::make_unique<WEATHER>();
    // A record without a city is listed under its nation's name alone, and one with a city as
    // city, state and nation. The records start at row 2.
    record->nation_id = 206;
    record->temperature[0] = 31;
    record->rain[6] = 44;
    record->wind = 12;
    database->add_weather(std::move(record));
    auto named = std::make_unique<WEATHER>();
    named->nation_id = 206;
    named->city_name.set("Boston");
    named->state_name.set("MA");
    database->add_weather(std::move(named));
    PARK *park = add_park("Field");
    // The direction is set beforehand so that a copy overwriting it would show.
    park->wind_direction = 5;
    PARK_PAGE *page = show(1, PARK_TAB_WEATHER);
    ASSERT_NE(page->right_grid, nullptr);
    EXPECT_EQ(cell(page->right_grid, 2, 0), "United States");
    EXPECT_EQ(cell(page->right_grid, 3, 0), "Boston, MA, United States");
    // The button carries the command and the record it stands for, so the test passes on its own
    // values and does not need to know how records are numbered.
    auto *copy = page->right_grid->get_cell_button(2, 0);
    page->handle(copy, copy->user_data, copy->extra);
    EXPECT_EQ(park->temperature[0], 31);
    EXPECT_EQ(park->rain[6], 44);
    EXPECT_EQ(park->wind, 12);
    EXPECT_EQ(park->wind_direction, 5);
    // The world's own nation table has been put in order, not just the list shown. Lookup by id
    // must still find each nation after its position has changed.
    EXPECT_STREQ(world().get_nation_at(0)->short_name.c_str(), "Aruba");
    EXPECT_STREQ(world().get_nation(7)->name.c_str(), "Canada");
    EXPECT_STREQ(world().get_nation(206)->name.c_str(), "United States");
}

TEST_F(ParkPageTest, ExportAndAutoImportFollowThePark)
{
    PARK *park = add_park("Field");
    park->capacity = 32000;
    FOLDER exports("$MYCUSTDATA");
    ASSERT_TRUE(exports.enter_subfolder("import_export", true));
    // The database gets its own copy of the folder object, and both name the same directory, so
    // the test can look for the exported file through exports.
    database->import_export_folder = std::make_unique<FOLDER>(exports);
    PARK_PAGE *page = show();
    clear_boxes();
    page->handle(nullptr, PP_EXPORT_PARK_OK, 0);   // no picture folder yet
    EXPECT_EQ(last_box(), "Could not copy ballpark pictures.");
    FOLDER ballparks("$MYCUSTDATA");
    ASSERT_TRUE(ballparks.enter_subfolder("ballparks", true));
    // This command only asks; the file is named after the park. The file is looked for after the
    // _OK command.
    page->handle(nullptr, PP_EXPORT_PARK, 0);
    frames();
    EXPECT_EQ(last_box(), std::string("The ballpark will be saved as: ") + exports.file_path("Field.prk")
                              + " and the two ballpark images will be copied to the same location. Proceed?");
    clear_boxes();
    page->handle(nullptr, PP_EXPORT_PARK_OK, 0);
    EXPECT_TRUE(exports.file_exists("Field.prk"));
    EXPECT_EQ(last_box(), std::string("File saved as:\n") + exports.file_path("Field.prk"));

    // The auto-import looks in "ballparks" under the park's current name.
    ASSERT_TRUE(exports.copy_file("Field.prk", ballparks, "Renamed.prk"));
    // The current name picks the file to read, while the file itself still holds "Field" and
    // 32000. The import therefore has to bring back both the capacity and the old name.
    park->name.set("Renamed");
    park->capacity = 1;
    clear_boxes();
    EXPECT_EQ(page->handle(nullptr, PP_AUTO_IMPORT_PARK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(last_box(), "Import complete!");
    EXPECT_EQ(park->capacity, 32000);
    EXPECT_STREQ(park->name.c_str(), "Field");
    // The park keeps its id through the import, although its name and capacity are replaced.
    EXPECT_EQ(park->park_id, 1);
    clear_boxes();
    page->handle(nullptr, PP_AUTO_IMPORT_PARK, 0);   // now named Field again: no such file there
    EXPECT_EQ(last_box(), std::string("The import failed. Could not find file ") + ballparks.file_path("Field.prk"));
}

TEST_F(ParkPageTest, DropsMoveMarkersAndKeepBallLocationsOnThePicture)
{
    PARK *park = add_park("Field");
    // Ball and batter start at the same x, so the same drag of -30 shows the different treatment
    // of the two.
    park->day.ball_x[5] = 20;
    park->day.batter_left_x = 20;
    PARK_PAGE *page = show(1, PARK_TAB_BALL_LOCATIONS);
    ASSERT_NE(page->picture_overlay, nullptr);
    // The last two arguments are the distance moved, and the ball's index is added to the drag
    // code. 20 - 30 = -10 would leave the picture, so the ball stops at 0; y becomes 0 + 4 = 4.
    page->handle_player_drop(nullptr, page->picture_overlay, 0, PARK_DRAG_BALL + 5, 0, -30, 4);
    EXPECT_EQ(park->day.ball_x[5], 0);
    EXPECT_EQ(park->day.ball_y[5], 4);
    page->handle_player_drop(nullptr, page->picture_overlay, 0, PARK_DRAG_LEFTY, 0, -30, 0);
    // Batter markers are not held at the edge: 20 - 30 = -10 is kept.
    EXPECT_EQ(park->day.batter_left_x, -10);
    page->handle_player_drop(nullptr, nullptr, 0, PARK_DRAG_LEFTY, 0, -30, 0);   // not on the picture
    EXPECT_EQ(park->day.batter_left_x, -10);
    // With the night set shown only the night set moves.
    park->night.ball_x[5] = 50;
    // The drop goes to the set that picture_set selects, here 50 + 7 = 57, and the day ball stays
    // at the 0 it got above.
    page->picture_set = 1;
    page->handle_player_drop(nullptr, page->picture_overlay, 0, PARK_DRAG_BALL + 5, 0, 7, 0);
    EXPECT_EQ(park->night.ball_x[5], 57);
    EXPECT_EQ(park->day.ball_x[5], 0);
    // A code without a name gives the text "UNKNOWN" and not a null pointer.
    EXPECT_STREQ(ball_location_name(78), "HP");
    EXPECT_STREQ(ball_location_name(87), "UNKNOWN");
}

TEST_F(ParkPageTest, CoordinateSetsCopyBetweenDayAndNightAndResetTogether)
{
    PARK *park = add_park("Field");
    park->night.positions_x[6] = 333;
    park->night.ball_y[95] = 77;   // beyond the named codes, carried along
    PARK_PAGE *page = show(1, PARK_TAB_PICTURES);
    // Copy and paste both act on the set picked by picture_set, so switching it in between moves
    // the night set into the day set.
    page->picture_set = 1;
    page->handle(nullptr, PP_COPY_COORDINATES, 0);
    EXPECT_TRUE(page->clipboard_filled);
    page->picture_set = 0;
    page->handle(nullptr, PP_PASTE_COORDINATES, 0);
    EXPECT_EQ(park->day.positions_x[6], 333);
    EXPECT_EQ(park->day.ball_y[95], 77);

    // The handler reads whichever edit it is given, so one outside the grid will do; the last
    // argument of handle is the marker's index. Empty text is stored as 0.
    WM_TEXT_EDIT empty(0, nullptr, nullptr, 0, 0, 50, 50, "");
    page->handle(&empty, PP_PLAYER_X, 6);
    EXPECT_EQ(park->day.positions_x[6], 0);
    WM_TEXT_EDIT typed(0, nullptr, nullptr, 0, 0, 50, 50, "-12");
    // Index 21 leads to the left-handed batter's own field and not into the positions array.
    // Negative coordinates are accepted.
    page->handle(&typed, PP_PLAYER_Y, 21);
    EXPECT_EQ(park->day.batter_left_y, -12);

    page->picture_set = 1;
    // The night set is selected, yet the day set is reset as well. Position 6 was typed to 0
    // above, so a nonzero value shows that defaults were filled in and the set was not merely
    // blanked.
    page->handle(nullptr, PP_RESET_COORDINATES, 0);
    EXPECT_EQ(std::memcmp(&park->day, &park->night, sizeof park->day), 0);
    EXPECT_NE(park->day.positions_x[6], 0);

    // This park was added after the page was built, and the assignment still reaches it with both
    // sets.
    PARK *other = add_park("Other");
    EXPECT_EQ(page->handle(nullptr, PP_ASSIGN_COORDINATES_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(std::memcmp(&other->day, &park->day, sizeof park->day), 0);
    EXPECT_EQ(std::memcmp(&other->night, &park->night, sizeof park->night), 0);
}

TEST_F(ParkPageTest, PageLinkRoundTripsAndAFailedReadStillMakesThePage)
{
    add_park("Field");
    // Registration has to come first, since create_page_from_link finds the page through the
    // link's page_id.
    register_world_editor_pages();
    PARK_PAGE written(manager, 1, PARK_TAB_WEATHER, 1);
    PAGE_LINK link;
    link.page_id = PARK_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    ASSERT_EQ(link.size(), 12);
    auto *read = dynamic_cast<PARK_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->park_id, 1);
    EXPECT_EQ(read->picture_set, 1);
    // The page was written with the weather tab but comes back on the profile tab: the link
    // restores park and picture set, not the tab.
    EXPECT_EQ(read->tab_id, PARK_TAB_PROFILE);
    // This page was never installed in an area, so the test has to free it.
    delete read;
    PAGE_LINK empty;
    empty.page_id = PARK_PAGE_ID;
    clear_boxes();
    // A link with nothing in it is reported in a message box, and the caller still gets a page and
    // not null.
    read = dynamic_cast<PARK_PAGE *>(create_page_from_link(manager, empty));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(last_box(), "PARK_PAGE::PARK_PAGE - unable to read user id from page link");
    delete read;
}

}  // namespace
