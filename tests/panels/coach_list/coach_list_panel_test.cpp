// coach_list_panel_test.cpp - what a coach list builds for each kind, which
// coaches its occupation and filters let through, its cells and titles,
// and its menus' commands.
#include "coach_list_fixture.h"

#include <algorithm>

#include "panels/player_list/player_list_panel.h"
#include "tables/table/table.h"
#include "ui/toolkit/floating_menu.h"
#include "utilities/game_value_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Names in the order the table holds them, so a comparison checks the order of the views as well.
std::vector<std::string> saved_view_names(const TABLE *table)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < table->saved_views.count(); ++i)
        names.emplace_back(table->saved_views.get(i)->name);
    return names;
}

}   // namespace

TEST_F(CoachListTest, EachKindMakesItsTableAndTheFirstAddsTheRatingViews)
{
    add_coaches(2);
    COACH_LIST_PANEL *all = panel(COACH_LIST_ALL_COACHES);
    ASSERT_NE(all->table, nullptr);
    EXPECT_STREQ(all->table->table_key, "all_coaches");
    // The home is new for each test, so no view file exists yet and the panel adds its three
    // rating views itself.
    EXPECT_EQ(saved_view_names(all->table),
              (std::vector<std::string>{"Scout Ratings", "Coach Ratings", "Trainer Ratings"}));
    EXPECT_EQ(all->table->width, SCREEN_WIDTH - 2);
    EXPECT_NE(all->report_menu, nullptr) << "the frame has a holder row";
    // Closing matters for the next step: without the written file the second panel would again add
    // its own views instead of reading them.
    close(all);   // writes all_coaches_views
    COACH_LIST_PANEL *again = panel(COACH_LIST_ALL_COACHES);
    EXPECT_EQ(again->table->saved_views.count(), 3) << "read from the file, none added";

    struct CASE {
        uint8_t kind;
        const char *key;
        int width;
    };
    // The two search kinds share one table key. These three tables come out one pixel narrower
    // than the one for all coaches.
    for (const CASE &c : {CASE{COACH_LIST_TEAM_COACHES, "team_coaches", SCREEN_WIDTH - 3},
                          CASE{COACH_LIST_SEARCH, "search_coaches", SCREEN_WIDTH - 3},
                          CASE{COACH_LIST_SEARCH_2, "search_coaches", SCREEN_WIDTH - 3}}) {
        SCOPED_TRACE(c.key);
        COACH_LIST_PANEL *made = panel(c.kind);
        EXPECT_STREQ(made->table->table_key, c.key);
        EXPECT_EQ(made->table->width, c.width);
        EXPECT_EQ(made->table->row_height, COACH_LIST_ROW_HEIGHT);
        close(made);
    }
    // A kind outside the known ones still gives a panel, but with no table and one error box.
    COACH_LIST_PANEL *none = panel(0);
    EXPECT_EQ(none->table, nullptr);
    // Indexing the map creates a missing text with count 0, so a box that never came shows up as 0
    // against 1.
    EXPECT_EQ(boxes["COACH_LIST_PANEL::COACH_LIST_PANEL - invalid type"], 1);
}

TEST_F(CoachListTest, ListsAboveTheLimitsGetAPageSelector)
{
    struct CASE {
        int coaches;
        uint8_t page_selectors;
        bool paged;
    };
    // Two limits meet here. With page selectors switched on, 400 coaches still fit and 401 do not;
    // switched off, 1000 fit and 1001 are paged all the same.
    for (const CASE &c : {CASE{400, 1, false}, CASE{401, 1, true}, CASE{1000, 0, false}, CASE{1000, 1, true},
                          CASE{1001, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.coaches) + " coaches, page selectors " + std::to_string(c.page_selectors));
        // Empties the list handed to the next panel; the coaches of earlier cases stay in the
        // database.
        coaches.clear_elements();
        add_coaches(c.coaches);
        // Set before the panel is made, because the table flag is read straight after construction
        // with no fill in between.
        app_state.local_user.use_page_selectors = c.page_selectors;
        COACH_LIST_PANEL *made = panel(COACH_LIST_SEARCH);
        EXPECT_EQ((made->table->table_flags & TABLE_FLAG_PAGE_SELECTOR) != 0, c.paged);
        close(made);
    }
}

TEST_F(CoachListTest, TheOccupationListsItsTypeAndNamesItInTheTitles)
{
    // One coach of each type, so the number listed shows directly whether the occupation matched.
    coach("A", "Scout", COACH_SCOUT);
    coach("B", "Manager", COACH_MANAGER);
    coach("C", "Bench", COACH_BENCH_COACH);
    coach("D", "Director", COACH_SCOUTING_DIRECTOR);
    COACH_LIST_PANEL *made = panel(COACH_LIST_ALL_COACHES);
    struct CASE {
        int32_t occupation;
        size_t listed;
        const char *caption;
        const char *title_end;
    };
    // The menu and the title get their words separately: for 2 and 6 the menu has no item to name,
    // yet the title still names the occupation.
    const CASE cases[] = {
        {0, 4, "Preferred Occupation: All Coaches", "Preferred Occupation: All Coaches"},
        {7, 1, "Preferred Occupation: Scout", "Preferred Occupation: Scout"},
        // No menu item sets these: nobody is listed, the menu names nothing.
        {2, 0, "Preferred Occupation: ", "Preferred Occupation: Bench Coach"},
        {6, 0, "Preferred Occupation: ", "Preferred Occupation: Scouting Director"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.occupation);
        preferred_coach_occupation = c.occupation;
        fill(made);
        // The menu is made again because setting the global directly does not pass through the
        // callback that would change its caption.
        made->create_occupation_menu();
        EXPECT_EQ(listed_names(made).size(), c.listed);
        ASSERT_NE(made->occupation_menu, nullptr);
        EXPECT_STREQ(made->occupation_menu->get_caption(), c.caption);
        const std::string title = made->get_upper_title();
        // Compares the tail alone, as the view and filter names stand in front; the whole title is
        // checked once after the loop.
        EXPECT_EQ(title.substr(title.size() - std::string(c.title_end).size()), c.title_end) << title;
    }
    // The loop leaves the occupation at 6, its last case, so the title and the empty list below
    // belong to that one.
    EXPECT_EQ(made->get_upper_title(),
              "Default View - No Filter - Preferred Occupation: Scouting Director");
    EXPECT_EQ(made->get_lower_title(), "No Persons found");
}

TEST_F(CoachListTest, TheOccupationMenuOffersTheHiredTypesAndSetsTheCaption)
{
    coach("A", "Scout", COACH_SCOUT);
    COACH_LIST_PANEL *made = panel(COACH_LIST_ALL_COACHES);
    ASSERT_NE(made->occupation_menu, nullptr) << "made by the first fill";
    const WM_FLOATING_MENU *popup = made->occupation_menu->get_popup();
    std::vector<std::string> items;
    // A popup row may have no item, and such rows are skipped.
    for (int i = 0; i < popup->get_row_count(); ++i)
        if (const WM_BUTTON *item = popup->get_item(i))
            items.emplace_back(item->get_caption());
    EXPECT_EQ(items, (std::vector<std::string>{"All Coaches", "Manager", "General Manager", "Pitching Coach",
                                               "Hitting Coach", "Scout", "Team Trainer"}));
    // The callback is static and gets its panel as an integer. A menu command is the base
    // COACH_LIST_OCCUPATION plus the coach type, so the type is found again by subtracting the
    // base.
    EXPECT_EQ(COACH_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(made),
                                                COACH_LIST_OCCUPATION + COACH_SCOUT),
              PMC_NOTHING);
    EXPECT_EQ(preferred_coach_occupation, COACH_SCOUT);
    // The callback writes occupation with a small o, while create_occupation_menu uses a capital;
    // the comparison is exact, so the two texts are not interchangeable.
    EXPECT_STREQ(made->occupation_menu->get_caption(), "Preferred occupation: Scout");
    // The command just marks the rows for rebuilding; the list itself changes on a later fill.
    EXPECT_NE(made->table->dirty & TABLE_DIRTY_ROWS, 0) << "the rows are rebuilt";
}

TEST_F(CoachListTest, FiltersPassWhatTheirConditionsHold)
{
    // The ratings sit on and just beside the bounds 40 and 60, so a bound that is wrongly left out
    // or let in changes the result. The last name carries the shown rating.
    for (int value : {39, 40, 50, 60, 61})
        coach("A", ("R" + std::to_string(value)).c_str()).teach_hitting = shown_as(value);
    // Shown as 1, the lowest value, so this coach stays out of the numeric cases and turns up for
    // the ending of the name.
    coach("Emile", "Smithson").teach_hitting = shown_as(1);
    COACH_LIST_PANEL *made = panel(COACH_LIST_ALL_COACHES);
    struct CASE {
        const char *name;
        std::vector<TABLE_FILTER_CONDITION> conditions;
        std::vector<std::string> listed;
    };
    // Bounds may come in either order and both ends count, so 60 to 40 passes 40, 50 and 60. A
    // bound loses its fraction: 60.9 becomes 60 and lets R60 in. Text is compared without regard
    // to case, so SON matches Smithson. In the last case all the coaches are with the Hawks, and
    // the second condition narrows them to R50.
    const CASE cases[] = {
        {"between in either order", {condition(1301, CONDITION_IS_BETWEEN, 60, 40)}, {"R40", "R50", "R60"}},
        {"equal bounds", {condition(1301, CONDITION_IS_BETWEEN, 50, 50)}, {"R50"}},
        {"bounds as whole numbers", {condition(1301, CONDITION_IS_AT_LEAST, 60.9)}, {"R60", "R61"}},
        {"or", {condition(1301, CONDITION_IS, 39), condition(1301, CONDITION_IS, 61, -1, "", 1)}, {"R39", "R61"}},
        {"ends with", {condition(1006, CONDITION_ENDS_WITH, 0, -1, "SON")}, {"Smithson"}},
        {"team name", {condition(1012, CONDITION_BEGINS_WITH, 0, -1, "haw"), condition(1301, CONDITION_IS, 50)},
         {"R50"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        set_filter(made, c.conditions);
        fill(made);
        std::vector<std::string> listed = listed_names(made);
        // Sorted because the test is about who passes, not about the order of the table.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.listed);
    }
    // No condition above may have raised an error box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CoachListTest, AnAllBlankFilterIsClearedAndFaultyConditionsShowOncePerFill)
{
    add_coaches(3);
    COACH_LIST_PANEL *made = panel(COACH_LIST_ALL_COACHES);
    // A column id of -1 marks a condition in which no column was chosen.
    TABLE_FILTER_CONDITION blank = condition(-1, CONDITION_IS, 1);
    set_filter(made, {blank, blank});
    fill(made);
    // The fill itself removes the blank conditions, so the title reads No Filter and all three
    // coaches are listed.
    EXPECT_EQ(made->table->current_filter.conditions.count(), 0);
    EXPECT_EQ(made->get_upper_title(), "Default View - No Filter - Preferred Occupation: All Coaches");
    EXPECT_EQ(made->get_lower_title(), "3 Persons found");

    // The column exists, with the date of birth in its cells, but the filter has neither a text
    // nor a number for it. Nobody passes, and three coaches still cause a single box.
    set_filter(made, {condition(1008, CONDITION_IS, 1)});
    fill(made);
    EXPECT_TRUE(made->listed_coaches.count() == 0);
    EXPECT_EQ(boxes["COACH_LIST_PANEL::filter_coaches - is_string/is_numeric flags not set"], 1);
    EXPECT_TRUE(made->get_upper_title().find(" - Custom Filter (not saved) - ") != std::string::npos)
        << made->get_upper_title();
    // An unknown column raises two boxes: its own, and the one about the flags, which the earlier
    // fill had already raised once and which therefore stands at 2.
    set_filter(made, {condition(1013, CONDITION_IS, 1)});
    fill(made);
    EXPECT_EQ(boxes["COACH_LIST_PANEL::filter_coaches - unknown condition.get_id() 1013"], 1);
    EXPECT_EQ(boxes["COACH_LIST_PANEL::filter_coaches - is_string/is_numeric flags not set"], 2);
    // Column 1301 is numeric and CONTAINS is a test for text, so here the condition type is what
    // the filter rejects.
    set_filter(made, {condition(1301, CONDITION_CONTAINS, 1)});
    fill(made);
    EXPECT_EQ(boxes["COACH_LIST_PANEL::filter_coaches - unknown condition.get_type() for is_numeric"], 1);
}

TEST_F(CoachListTest, CellsShowTheCatalogueAndDashesWithoutATeam)
{
    // Team 0 is what turns the three team columns into dashes.
    COACH &loose = coach("Al", "Free", COACH_SCOUT, 0);
    loose.experience = 12;
    COACH_LIST_PANEL *made = panel(COACH_LIST_ALL_COACHES);
    fill(made);
    EXPECT_EQ(cell_text(made, 0, 1002), "SC") << "short type";
    EXPECT_EQ(cell_text(made, 0, 1004), "Al Free");
    for (int id : {1013, 1015, 1017})
        EXPECT_EQ(cell_text(made, 0, id), "-") << id;
    EXPECT_EQ(cell_text(made, 0, 1011), "") << "no nation";
    EXPECT_EQ(cell_text(made, 0, 1008), "03/02/1970");
    EXPECT_EQ(cell_text(made, 0, 1009), "56");
    EXPECT_EQ(cell_text(made, 0, 1101), "12 Yrs.");
    const auto *name = dynamic_cast<const WM_BUTTON *>(made->table->get_cell(0, position_of(made, 1004)));
    ASSERT_NE(name, nullptr);
    // The name cell is a link: a negative number stands for the command and extra carries the
    // coach's player_id, so a click can tell whom it is about.
    EXPECT_EQ(name->user_data, -1010);
    EXPECT_EQ(name->extra, loose.player_id);
    EXPECT_EQ(name->link_word_1, -1011);

    // Being on the active manager's shortlist is shown by capitals in the name, which the next
    // fill picks up.
    database->active_human_manager->add_to_coach_shortlist(loose.player_id);
    made->table->set_view_by_name("Scout Ratings");
    // Has to run before the fill, so that the cells are made for the columns of the new view and
    // position_of finds them.
    made->table->monitor();   // the view's grid
    loose.scout_major = shown_as(80);
    fill(made);
    EXPECT_EQ(cell_text(made, 0, 1004), "AL FREE") << "shortlisted";
    // Compared with the text function rather than a fixed word, so the check follows the wording
    // of the levels.
    EXPECT_EQ(cell_text(made, 0, 1201), get_experience_level_text(loose.scout_major).c_str());
}

TEST_F(CoachListTest, ALastRowBeyondTheListIsCut)
{
    add_coaches(3);
    COACH_LIST_PANEL *made = panel(COACH_LIST_ALL_COACHES);
    // Asks for rows up to 50 when there are 3 coaches; the range is cut to the list, without an
    // error box.
    made->create_coach_list(made->table, 0, 50);
    EXPECT_EQ(made->table->row_count, 3);
    // Row 2 is the last of the three, counted from 0.
    EXPECT_NE(made->table->get_cell(2, 0), nullptr);
    EXPECT_EQ(boxes.size(), 0u);
    coaches.clear_elements();
    coach("A", "Only");
    // The list now holds one coach, which brings the singular wording.
    COACH_LIST_PANEL *one = panel(COACH_LIST_SEARCH);
    EXPECT_EQ(one->get_lower_title(), "1 Person found");
}

TEST_F(CoachListTest, ReportsGoThroughTheListWriterUnderTheirTitles)
{
    // Both are static because the writer below captures nothing and can reach only such variables;
    // they are set again underneath since statics survive a repeated run.
    static std::vector<std::string> titles;
    static bool writes = true;
    titles.clear();
    writes = true;
    // The writer is a global hook, kept here and put back at the end so that other tests get the
    // real one.
    const PLAYER_LIST_REPORT_WRITER landed = player_list_report_writer;
    // Stands in for the report writer: it notes the title, supplies a file name and answers with
    // whatever writes holds.
    player_list_report_writer = [](FOLDER *, VOND_STRING *file_name, const char *title, const char *, TABLE *) {
        titles.emplace_back(title);
        file_name->set("coaches.html");
        return writes;
    };
    add_coaches(3);
    COACH_LIST_PANEL *made = panel(COACH_LIST_ALL_COACHES);
    // The table needs rows before a report is asked for, which the next check confirms.
    made->create_coach_list(made->table, 0, 50);
    ASSERT_GT(made->table->count_shown_rows(), 0);
    const intptr_t self = reinterpret_cast<intptr_t>(made);
    EXPECT_EQ(COACH_LIST_PANEL::handle_callback(nullptr, self, COACH_LIST_WRITE_REPORT), PMC_NOTHING);
    COACH_LIST_PANEL::handle_callback(nullptr, self, COACH_LIST_OPEN_REPORT);
    // The two commands use different titles: writing gives Coach List and opening gives Coaches
    // List, in the order of the calls.
    EXPECT_EQ(titles, (std::vector<std::string>{"Coach List", "Coaches List"}));
    // A report that could not be written opens nothing and answers 0.
    writes = false;
    EXPECT_EQ(COACH_LIST_PANEL::handle_callback(nullptr, self, COACH_LIST_OPEN_REPORT), PMC_NOTHING);
    // The third title shows that the writer was called and refused, rather than the command being
    // dropped before it.
    EXPECT_EQ(titles.size(), 3u);
    player_list_report_writer = landed;
}
