// player_list_fill_test.cpp - the rows, cells and title line of a fill, and
// the star panel of the rating columns.
#include "player_list_fixture.h"

#include "model/people/statistic_codes.h"
#include "panels/widgets/star_panel.h"
#include "tables/records/table_view.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/script.h"

// Declared here so that StatisticTexts can call it with a bare player and no panel. The return
// value is the text of the cell, and has_cell tells whether the id has a cell text at all: true
// for 526, false for 523.
std::string player_statistic_text(const PLAYER &player, int id, bool *has_cell);

namespace {

std::string cell_text(const WM_SCREEN_OBJECT *cell)
{
    // Labels are tried first, then buttons. A null cell passes both casts as null and ends at "?",
    // so a comparison with the expected text fails instead of crashing.
    if (const auto *script = dynamic_cast<const WM_SCRIPT *>(cell))
        return script->get_text();
    if (const auto *button = dynamic_cast<const WM_BUTTON *>(cell))
        return button->get_caption();
    return "?";
}

// The shown position of a column id in the current view; -1 without it.
int16_t position_of(const TABLE *table, int id)
{
    // Counts shown columns only, which is the numbering that get_cell expects; a column id would
    // address the wrong cell.
    for (int16_t i = 0; i < table->current_view.shown_count(); ++i)
        if (table->current_view.get_shown_column(i)->id == id)
            return i;
    return -1;
}

// Shows or hides columns as Customize View does; the table rebuilds its
// grid and fills again on its next pass.
void show_columns(TABLE *table, std::initializer_list<int16_t> ids, bool shown = true)
{
    TABLE_VIEW view;
    view.copy_from(table->current_view);
    for (int16_t id : ids)
        view.set_column_shown(id, shown);
    table->set_view(view);
    // Runs that next pass at once, so a caller can read the cells and the mass select box of the
    // new grid right after the call.
    table->monitor();
}

}   // namespace

TEST_F(PlayerListTest, TheTitleLineCountsTheListedPlayers)
{
    struct CASE {
        int players;
        const char *count;
    };
    // The counts cover the three wordings: none, singular and plural. 1500 also shows that the
    // number is written without a thousands separator.
    for (const CASE &c : {CASE{0, "No Players found"}, CASE{1, "1 Player found"}, CASE{1500, "1500 Players found"}}) {
        // The array belongs to the fixture and keeps its players between cases; without this the
        // last case would hand over 0 + 1 + 1500 = 1501.
        players.clear_elements();
        add_players(c.players);
        PLAYER_LIST_PANEL *made = panel(PLAYER_LIST_TEAM_PLAYERS);
        // Only rows 0 to 9 are asked for, yet the title has to count the whole list.
        made->create_player_list(made->table, 0, 9);
        EXPECT_EQ(made->get_title_line(),
                  std::string("Default View - No Filter - Position: All Players - Scouting by: KSA - ") + c.count);
        close(made);
    }
}

TEST_F(PlayerListTest, AFillStopsAtTheLastListedPlayer)
{
    add_players(45);
    PLAYER_LIST_PANEL *made = panel(PLAYER_LIST_SEARCH);
    // Asks for 20 rows of which only 40 to 44 exist. The surplus must neither raise row_count
    // above 45 nor bring up an error box.
    made->create_player_list(made->table, 40, 59);
    EXPECT_EQ(made->table->row_count, 45);
    EXPECT_EQ(error_boxes().size(), 0u);
}

TEST_F(PlayerListTest, NameColoursFollowGameUseSuspensionInjuryLineupAndFatigue)
{
    struct CASE {
        const char *name;
        // The lambdas capture nothing, so a plain function pointer can hold them. Each touches
        // just the fields that its case is about.
        void (*set)(PLAYER &);
        const char *style;
    };
    const CASE cases[] = {
        {"Used", [](PLAYER &p) { p.game_used = 1; p.status_code = 5; }, "TABLE_CELL_RED"},
        {"Suspended", [](PLAYER &p) { p.is_suspended = 1; }, "TABLE_CELL_VERY_HIGH_VALUE"},
        {"DayToDay", [](PLAYER &p) { p.status_code = 6; }, "TABLE_CELL_ORANGE"},
        {"Injured", [](PLAYER &p) { p.status_code = 5; }, "TABLE_CELL_RED"},
        {"Lineup", [](PLAYER &p) { p.in_lineup = 1; }, "TABLE_CELL_GREEN"},
        {"Tired", [](PLAYER &p) { p.status_code = 3; }, "TABLE_CELL_YELLOW"},
        {"Plain", [](PLAYER &) {}, "TABLE_CELL_BUTTON"},
    };
    // The fixture's skin starts empty, so the style sets that the cases look up by name have to be
    // added first.
    for (const char *name : {"TABLE_CELL_RED", "TABLE_CELL_VERY_HIGH_VALUE", "TABLE_CELL_ORANGE",
                             "TABLE_CELL_GREEN", "TABLE_CELL_YELLOW", "TABLE_CELL_BUTTON"})
        current_skin->add_style_set()->name = name;
    current_skin->sort_lists();
    PLAYER &only = player("A", "Only");
    for (const CASE &c : cases) {
        // One player serves all cases, so the state of the previous case is cleared. Otherwise
        // is_suspended would still be set when the lineup case asks for its colour.
        only.game_used = only.in_lineup = only.is_suspended = 0;
        only.status_code = 0;
        c.set(only);
        EXPECT_EQ(get_player_name_style(only, false), get_style_set(nullptr, c.style)) << c.name;
    }
}

TEST_F(PlayerListTest, KeepOrderShowsOneUnsortedFill)
{
    player("A", "Zed", 3);
    player("B", "Amos", 1);
    PLAYER_LIST_PANEL *made = panel(PLAYER_LIST_TEAM_PLAYERS);
    made->create_player_list(made->table, 0, 1);
    // The sorted order is taken from a first fill rather than written out, so the test does not
    // depend on which column the list is sorted by.
    const std::vector<std::string> sorted = listed_names();
    std::vector<std::string> reversed(sorted.rbegin(), sorted.rend());
    // A reference to the live array, not a copy: the loop below must finish reading it before the
    // next fill writes it again.
    PTRARRAY &listed = player_list_settings.listed_players;
    // A page arranges its own order and asks for one fill in it.
    made->keep_order = 1;
    player_list_settings.source_players.clear_elements();
    for (int32_t i = listed.count() - 1; i >= 0; --i)
        player_list_settings.source_players.add(listed.get(i));
    made->create_player_list(made->table, 0, 1);
    EXPECT_EQ(listed_names(), reversed);
    // The fill uses the flag up. The same call once more, with the source still reversed,
    // therefore has to sort again.
    EXPECT_EQ(made->keep_order, 0);
    made->create_player_list(made->table, 0, 1);
    EXPECT_EQ(listed_names(), sorted);
}

TEST_F(PlayerListTest, TheMassSelectBoxFollowsTheTagColumn)
{
    add_players(3);
    PLAYER_LIST_PANEL *made = panel(PLAYER_LIST_TEAM_PLAYERS);
    made->create_player_list(made->table, 0, 2);
    ASSERT_NE(made->tag_all_check_box, nullptr);
    EXPECT_NE(dynamic_cast<WM_CHECK_BOX *>(made->table->get_cell(0, position_of(made->table, 39))), nullptr);

    // The box for all rows exists only together with column 39. Once that is hidden the panel's
    // pointer must be null, not left pointing at a widget of the old grid.
    show_columns(made->table, {39}, false);
    EXPECT_EQ(made->tag_all_check_box, nullptr);
}

TEST_F(PlayerListTest, ColumnsWithoutALineFillEmptyCellsWithoutABox)
{
    add_players(3);
    PLAYER_LIST_PANEL *made = panel(PLAYER_LIST_TEAM_PLAYERS);
    // The catalogue leaves them out, so set_view would drop them; a view of
    // another catalogue may still hold them.
    TABLE_VIEW view;
    view.copy_from(made->table->current_view);
    // Taken before the loop adds anything, so the two columns get successive places: shown for 523
    // and shown + 1 for 621.
    const int16_t shown = static_cast<int16_t>(view.shown_count());
    for (int16_t id : {523, 621}) {
        auto column = std::make_unique<TABLE_VIEW_COLUMN>();
        column->init(id == 523 ? "GW" : "RBI", "", id == 523 ? "GW" : "RBI", id, 4, 3, 0, 1,
                     static_cast<int16_t>(shown + (id == 621)), -1, 0);
        view.columns.add(std::move(column));
    }
    view.build_display_order();
    made->table->current_view.copy_from(view);
    // current_view was written directly and not through set_view, so the table is told by hand
    // that its grid and rows are out of date.
    made->table->dirty |= TABLE_DIRTY_GRID | TABLE_DIRTY_ROWS;
    made->table->monitor();
    EXPECT_EQ(error_boxes().size(), 0u);
    // This column comes after 523, so a row that broke off at the cell without a text would leave
    // it null.
    const int16_t last = static_cast<int16_t>(made->table->current_view.shown_count() - 1);
    for (int32_t row = 0; row < 3; ++row) {
        EXPECT_EQ(cell_text(made->table->get_cell(row, position_of(made->table, 523))), "");
        EXPECT_NE(made->table->get_cell(row, last), nullptr) << "every row filled to its last column";
    }
}

TEST_F(PlayerListTest, CellTexts)
{
    // Team 0 makes the fixture set league_id to 0 as well, which leaves columns 19 and 24 with
    // nothing but a dash to show.
    PLAYER &free = player("Free", "Agent", 2, 0);
    free.free_agent = 1;
    free.free_agent_type = 3;
    PLAYER_LIST_PANEL *made = panel(PLAYER_LIST_FREE_AGENTS);
    // 814 is read below but not added here, so the view that the panel starts with has to contain
    // it. Type 3 reads "Type A" in 801 and just "A" in 814.
    show_columns(made->table, {19, 24, 801});
    EXPECT_EQ(cell_text(made->table->get_cell(0, position_of(made->table, 19))), "-");
    EXPECT_EQ(cell_text(made->table->get_cell(0, position_of(made->table, 24))), "-");
    EXPECT_EQ(cell_text(made->table->get_cell(0, position_of(made->table, 801))), "Free agent (Type A)");
    EXPECT_EQ(cell_text(made->table->get_cell(0, position_of(made->table, 814))), "A");
}

TEST_F(PlayerListTest, StatisticTexts)
{
    PLAYER &batter = player("A", "Batter");
    batter.batting_totals.avg = 0.3;
    batter.pitching_totals.era = 0.5;
    // The two fields are joined and not added up as a decimal fraction: ip 10 and ipf 2 give
    // "10.2".
    batter.pitching_totals.ip = 10;
    batter.pitching_totals.ipf = 2;
    struct CASE {
        int id;
        double zone;
        const char *text;
    };
    // An average drops the zero before the point (.300) while 634 keeps it (0.50). 720 always
    // carries a sign, so the zone value is varied for that id alone.
    for (const CASE &c : {CASE{526, 0, ".300"}, CASE{634, 0, "0.50"}, CASE{612, 0, "10.2"},
                          CASE{720, 2.5, "+2.5"}, CASE{720, -1.0, "-1.0"}}) {
        batter.fielding_totals.zr = c.zone;
        bool has_cell = false;
        EXPECT_EQ(player_statistic_text(batter, c.id, &has_cell), c.text) << c.id;
        EXPECT_TRUE(has_cell);
    }
    // Starts at the opposite of the expected answer, as it does in the loop, so the check passes
    // only if the function really writes the flag.
    bool has_cell = true;
    player_statistic_text(batter, 523, &has_cell);
    EXPECT_FALSE(has_cell);
}

TEST_F(PlayerListTest, StarsInHalfSteps)
{
    struct CASE {
        double stars;
        int images;
    };
    // A half star takes an image of its own: 3.5 is three whole stars and a half, so 4 images, and
    // 0.5 is 1.
    for (const CASE &c : {CASE{3.5, 4}, CASE{5.0, 5}, CASE{0.5, 1}, CASE{3.0, 3}}) {
        STAR_PANEL stars(true, nullptr, false, c.stars);
        stars.resize(101, 21, false);
        ASSERT_NE(stars.background, nullptr);
        EXPECT_EQ(stars.background->child_list().count, c.images) << c.stars;
    }
    // A flat panel: stars as high as the panel, the row centred.
    STAR_PANEL flat(true, nullptr, false, 5.0);
    flat.resize(201, 11, false);
    const auto *first = static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(flat.background->child_list().first));
    EXPECT_EQ(first->height, 10);
    EXPECT_EQ(first->y - flat.background->y, 0);
    // 100 is the middle of a panel 201 wide. Five stars of 10 make a row of 50, and half of that
    // lies to the left of the middle, which gives 75.
    EXPECT_EQ(first->x - flat.background->x, 100 - 25);
    // Right to left: the first star at the right end.
    STAR_PANEL mirrored(false, nullptr, true, 1.5);
    mirrored.resize(101, 21, false);
    const auto *right = static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(mirrored.background->child_list().first));
    // The row keeps room for five stars of 20 although 1.5 needs just two images: middle 50 plus
    // half a row of 50, less one star and one pixel, is 79.
    EXPECT_EQ(right->x - mirrored.background->x, 50 + 50 - 20 - 1);
    // Never resized, and without a size there are no star images, whatever the rating.
    STAR_PANEL empty(true, nullptr, false, 4.0);
    EXPECT_EQ(empty.background->child_list().count, 0);
}
