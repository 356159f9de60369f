// split_view_menus.cpp - the selection menus and the title line of the
// batting, pitching and opponents' batting split views.
#include "pages/player_views/split_view_menus.h"

#include <algorithm>
#include <vector>

#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/live_game/game_page_widgets.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"

namespace {

// Puts the top of a split view together: a row of selection menus, the title line and an empty
// grid with its headings. The layout struct carries the position from step to step. The menus set
// view_y below themselves, the title draws there and moves it down, and the grid takes what is
// left, so the three create functions run in that order. Each menu item hands the screen's
// callback one code, and the ranges keep the menus apart: 1000 for the view, 2000 for the level,
// 4000 for the double split, 10000 and up for a team.
struct SPLIT_MENU_ITEM {
    const char *caption;
    int32_t code;
};

// A view code has a meaning only together with its kind: 1001 is the expanded table here and for
// the opponents' view, but the opponents' batting in the pitching view.
const SPLIT_MENU_ITEM BATTING_VIEW_ITEMS[] = {{"Basic Batting Stats", 1000}, {"Expanded Batting Stats", 1001}};
const SPLIT_MENU_ITEM PITCHING_VIEW_ITEMS[] = {{"Basic Pitching Stats", 1000},
                                               {"Opponents Batting Stats", 1001},
                                               {"Expanded Pitching Stats", 1002},
                                               {"Expanded Pitching Stats 2", 1003}};
const SPLIT_MENU_ITEM OPPONENTS_VIEW_ITEMS[] = {{"Basic Opponents Batting Stats", 1000},
                                                {"Expanded Opponents Batting Stats", 1001}};
// Indexed by level id, which also goes into the code as 2000 + level, so the order is fixed and
// the loop that reads it ends at 10.
const char *const SPLIT_LEVEL_ITEMS[] = {"All Levels Combined",  "ML Level",           "Triple-A Level",
                                         "Double-A Level",       "Single-A Level",     "Low Single-A Level",
                                         "Rookie League Level",  "International Level", "Winter League Level",
                                         "College Level",        "High School Level"};

class SPLIT_MENU_ROW {
public:
    // Keeps a reference to the screen and a pointer to the layout, so both must outlive the row. x
    // is a copy of view_x: it moves along with the menus while the layout's own value stays at the
    // row's start.
    SPLIT_MENU_ROW(WM_SCREEN_OBJECT *holder_area, const SPLIT_VIEW_SCREEN &on_screen, SPLIT_VIEW_LAYOUT *cursor)
        : holder(holder_area), screen(on_screen), layout(cursor), x(cursor->view_x)
    {
    }

    WM_MENU *make(const char *caption)
    {
        // A null menu ends in the fatal exit here, so the callers use the result without testing
        // it.
        WM_MENU *menu = ::make_panel_menu(caption);   // the live game's, whatever else a batch holds
        if (!menu)
            fatal_exit_with_message("%s", screen.menu_failure);
        return menu;
    }
    void item(WM_MENU *menu, const char *caption, int32_t code, bool separator_before) const
    {
        // Callback and data are the same for every item; the code alone tells the selections
        // apart.
        menu->add_command_item(caption, screen.menu_callback, screen.menu_data, code, separator_before);
    }
    // Into the holder at the row's x, which then moves past it.
    void place(WM_MENU *menu, int slot)
    {
        menu->move_to(x, 0);
        holder->add_child(menu, true);
        layout->menus[slot] = menu;
        // With x at 100, a menu 80 wide and a gap of 4, the next menu starts at 184.
        x += menu->width + gap();
        last_height = menu->height;
    }
    // The height of the menu placed last, not the tallest; 0 before the first place().
    int height() const { return last_height; }

private:
    // A negative spacing in the style counts as 0, so neighbouring menus never overlap.
    static int gap() { return std::max<int>(0, get_style_set(nullptr, "TABLE_BACKGROUND")->x_spacing); }

    WM_SCREEN_OBJECT *holder;
    const SPLIT_VIEW_SCREEN &screen;
    SPLIT_VIEW_LAYOUT *layout;
    int x;
    int last_height = 0;
};

// The array's size comes from its type, so a table can gain entries without a count to keep in
// step.
template <size_t N> void add_view_items(const SPLIT_MENU_ROW &row, WM_MENU *menu, const SPLIT_MENU_ITEM (&items)[N])
{
    for (const SPLIT_MENU_ITEM &entry : items)
        row.item(menu, entry.caption, entry.code, false);
}

// The opponents' view takes the longer batting list, since only PITCHING is tested for. Both lists
// leave out splits 22 to 24, and a split's code is 4000 plus its id, so split 30 sends 4030.
void add_double_split_items(const SPLIT_MENU_ROW &row, WM_MENU *menu, SPLIT_VIEW_KIND kind,
                            const SPLIT_VIEW_SCREEN &screen)
{
    if (kind == SPLIT_VIEW_KIND::PITCHING) {
        // The pitching view's "Overall" sends 4000: none as well.
        row.item(menu, get_split_name(1).c_str(), 4000, false);
        // Splits 2 and 3 are not offered here, while the batting list below starts at 2.
        for (int split = 4; split <= 32; ++split)
            if (split < 22 || split > 24)
                row.item(menu, get_split_name(split).c_str(), 4000 + split, false);
        return;
    }
    // The screen chooses this code; with the default of 1 it is 4001, which still means no double
    // split, as only values above 1 count as one.
    row.item(menu, get_split_name(1).c_str(), 4000 + screen.batting_overall_double_split, false);
    for (int split = 2; split <= 74; ++split)
        if (split < 22 || split > 24)
            row.item(menu, get_split_name(split).c_str(), 4000 + split, false);
}

}   // namespace

// The choices hold plain ids here, without the menu codes' offsets: versus_team goes to the
// database as it is. A chosen team takes the place of the level in the title, so the two are never
// named together.
std::string split_view_title(const DATABASE &database, const char *verb, const SPLIT_VIEW_CHOICES &choices)
{
    std::string title = std::string("Selected View : ") + verb;
    if (choices.versus_team > 0)
        title += std::string(" against ") + database.get_team_name(choices.versus_team, false).c_str();
    else
        title += std::string(" at ") + get_league_level_name(choices.level_scope, false).c_str() + " Levels";
    if (choices.double_split > 1)
        title += std::string(" - Double Split: ") + get_split_name(choices.double_split).c_str();
    return title;
}

void create_split_view_menus(WM_SCREEN_OBJECT *holder, SPLIT_VIEW_KIND kind, const PLAYER *player,
                             const SPLIT_VIEW_SCREEN &screen, SPLIT_VIEW_LAYOUT *layout)
{
    SPLIT_MENU_ROW row(holder, screen, layout);
    WM_MENU *view = row.make("View");
    switch (kind) {
    case SPLIT_VIEW_KIND::BATTING: add_view_items(row, view, BATTING_VIEW_ITEMS); break;
    case SPLIT_VIEW_KIND::PITCHING: add_view_items(row, view, PITCHING_VIEW_ITEMS); break;
    case SPLIT_VIEW_KIND::OPPONENTS: add_view_items(row, view, OPPONENTS_VIEW_ITEMS); break;
    }
    row.place(view, 0);
    WM_MENU *scope = row.make("League Scope");
    // The separator before level 1 sets "All Levels Combined" apart from the single levels.
    for (int level = 0; level <= 10; ++level)
        row.item(scope, SPLIT_LEVEL_ITEMS[level], 2000 + level, level == 1);
    row.place(scope, 1);
    // The opponents come from the player, so without one slots 2 and 3 of layout->menus are left
    // untouched.
    if (player) {
        WM_MENU *teams = row.make(kind == SPLIT_VIEW_KIND::BATTING ? "Batting vs. Team" : "Pitching vs. Team");
        row.item(teams, "All Teams Combined", 10000, false);
        std::vector<int32_t> opponents;
        player->get_opponent_teams_this_season(&opponents);
        const char *prefix = kind == SPLIT_VIEW_KIND::PITCHING ? "vs. " : "Versus ";
        // Only the first opponent gets a separator, below "All Teams Combined"; with no opponents
        // none is added.
        bool first = true;
        for (int32_t team_id : opponents) {
            const std::string caption = prefix + std::string(screen.database->get_team_name(team_id, false).c_str());
            // Team codes have no upper end, so they sit above the other ranges, whose highest
            // listed split is 4074.
            row.item(teams, caption.c_str(), 10000 + team_id, first);
            first = false;
        }
        row.place(teams, 2);
        WM_MENU *doubles = row.make("Double Splits");
        add_double_split_items(row, doubles, kind, screen);
        row.place(doubles, 3);
    }
    layout->view_y = row.height() + 2;
}

void create_split_view_title(WM_SCREEN_OBJECT *holder, const std::string &title, SPLIT_VIEW_LAYOUT *layout)
{
    holder->add_child(new WM_SCRIPT(get_style_set(nullptr, "GRID_TITLE_BEIGE"), layout->view_x, layout->view_y,
                                    holder->width - 1, layout->view_y + 20, title.c_str()),
                      true);
    layout->view_y += 21;
}

WM_GRID *create_split_view_grid(WM_SCREEN_OBJECT *holder, const SPLIT_VIEW_LAYOUT &layout,
                                const SPLIT_VIEW_COLUMN *columns, size_t column_count)
{
    std::vector<int16_t> widths;
    for (size_t i = 0; i < column_count; ++i)
        widths.push_back(columns[i].width);
    // A holder 500 high with view_y at 45 gives 455 / 20 = 22 rows. At least one row is asked for
    // even when the menus and title use up the height.
    const int visible = std::max(1, (holder->height - layout.view_y) / 20);
    WM_GRID *grid = create_simple_grid_with_beige_background(
        holder, layout.view_x, layout.view_y, holder->width - 1, holder->height - 1, static_cast<int>(column_count), widths.data(),
        static_cast<int16_t>(visible), get_style_set(nullptr, "GRID_DEFAULT_ROW_HIGHLIGHT"),
        get_style_set(nullptr, "TABLE_SCROLLBAR"));
    if (!grid)
        return nullptr;
    // Row 0 belongs to the headings, so statistics rows start at row 1.
    for (size_t i = 0; i < column_count; ++i)
        grid->set_cell_text(static_cast<int>(i), 0, columns[i].heading,
                            get_style_set(nullptr, i == 0 ? "GRID_TITLE_BEIGE" : "GRID_TITLE_BEIGE_SMALL_RIGHT"));
    return grid;
}
