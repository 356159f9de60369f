// small_player_list_rows.cpp - the grid of a compact list: its layout by
// kind and view, the title row and each player's cells.
#include "panels/small_player_list/small_player_list_panel.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/star_panel.h"
#include "platform/image.h"
#include "ui/game/player_drag.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// The column sets a list can take. columns_of() and fill_row() both branch on this value and must
// agree on the number and order of columns, so a new layout needs a case in each.
// make_name_button() also picks its caption by it.
enum class LAYOUT { DISABLED, WAIVERS, ORGANISATION, ROSTER };

// Kinds without a case of their own share ROSTER: the active, reserve and playoff rosters, the
// prospects and the affiliate slots 12 to 31. A new kind lands there too until it gets a case.
LAYOUT layout_of(int kind)
{
    switch (kind) {
    case SMALL_LIST_DISABLED_LIST: return LAYOUT::DISABLED;
    case SMALL_LIST_WAIVERS:
    case SMALL_LIST_DESIGNATED: return LAYOUT::WAIVERS;
    case SMALL_LIST_40_MAN_ROSTER:
    case SMALL_LIST_TRADING_BLOCK:
    case SMALL_LIST_UNTOUCHABLE: return LAYOUT::ORGANISATION;
    default: return LAYOUT::ROSTER;
    }
}

// One column of the grid. A negative width is fixed pixels (-32 is 32 pixels); a positive one is a
// share of what the fixed columns leave. Shares count relative to the other positive widths of the
// same layout.
struct COLUMN {
    const char *title;
    const char *title_style;
    int16_t width;
};

// The statistics flag matters only to ORGANISATION and ROSTER; the other two layouts look the same
// in either view. build_grid() may put the selection column in front of the result, so positions
// here are not final grid positions.
std::vector<COLUMN> columns_of(LAYOUT layout, bool statistics)
{
    switch (layout) {
    case LAYOUT::DISABLED:
        return {{"Pos", "GRID_TITLE", -32}, {"Player", "GRID_TITLE_LEFT", 3},
                {"Time left on DL", "GRID_TITLE", 2}, {"Injured Time left", "GRID_TITLE", 2}};
    case LAYOUT::WAIVERS:
        return {{"Pos", "GRID_TITLE", -32}, {"Player", "GRID_TITLE_LEFT", 1}, {"Status", "GRID_TITLE", 3}};
    case LAYOUT::ORGANISATION:
        if (statistics)
            return {{"Pos", "GRID_TITLE", -32}, {"Player", "GRID_TITLE_LEFT", 7}, {"Age", "GRID_TITLE", -32},
                    {"Team", "GRID_TITLE", 4}, {"Stats", "GRID_TITLE", 5}};
        // The shares add up to 21. In 400 pixels the two fixed columns take 64 and leave 336, or
        // 16 a share: roughly 144 for the name, 96 for the team and 48 for each rating, before any
        // scroll bar.
        return {{"Pos", "GRID_TITLE", -32}, {"Player", "GRID_TITLE_LEFT", 9}, {"Age", "GRID_TITLE", -32},
                {"Team", "GRID_TITLE", 6}, {"Overall", "GRID_TITLE_SMALL", 3},
                {"Potential", "GRID_TITLE_SMALL", 3}};
    case LAYOUT::ROSTER:
        break;
    }
    if (statistics)
        return {{"Pos", "GRID_TITLE", -32}, {"Player", "GRID_TITLE_LEFT", 1}, {"Age", "GRID_TITLE_SMALL", -32},
                {"Stats", "GRID_TITLE_SMALL", 2}};
    // The three slashed titles serve both kinds of player: a batter's rating before the slash, a
    // pitcher's after it. fill_row() fills them in this order.
    return {{"Pos", "GRID_TITLE_SMALL", -32}, {"Player", "GRID_TITLE_LEFT", 6},
            {"Age", "GRID_TITLE_SMALL", -32},  {"Con/Stu", "GRID_TITLE_SMALL", 2},
            {"Pow/Mov", "GRID_TITLE_SMALL", 2}, {"Eye/Con", "GRID_TITLE_SMALL", 2},
            {"Overall", "GRID_TITLE_SMALL", 2}, {"Potential", "GRID_TITLE_SMALL", 2}};
}

WM_SCRIPT *text_cell(const std::string &text, const char *style_name = "GRID_ENTRY")
{
    return new WM_SCRIPT(skin_style_set(style_name), 0, 0, 0, 0, text.c_str());
}

// The grid of a list, its title row filled (the first title holding
// first_title_child when given) and rows_below rows under it.
std::unique_ptr<WM_GRID> make_titled_grid(const std::vector<COLUMN> &columns, const std::vector<int16_t> &widths,
                                          int w, int h, int rows_below,
                                          WM_SCREEN_OBJECT *first_title_child = nullptr)
{
    // The grid runs from 22 down to h - 24, a height of h - 46, and the row count is that height
    // at 20 pixels a row: h = 446 gives 20. Changing the top or bottom means changing the 46 as
    // well.
    std::unique_ptr<WM_GRID> grid = WM_GRID::WM_GRID_simple(
        skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"), 4, 22, w - 4, h - 24, static_cast<int>(widths.size()),
        widths.data(), static_cast<int16_t>((h - 46) / 20), skin_style_set("TABLE_SCROLLBAR"));
    // On failure first_title_child has not been attached to anything, so it still belongs to the
    // caller, who has to delete it.
    if (!grid)
        return grid;
    for (size_t i = 0; i < columns.size(); ++i) {
        auto *title = new WM_SCRIPT(skin_style_set(columns[i].title_style), 0, 0, 0, 0, columns[i].title);
        // The child goes inside the first title's own script, so that cell holds a single object
        // like the others.
        if (i == 0 && first_title_child)
            title->add_child(first_title_child, true);
        grid->set_cell(static_cast<int>(i), 0, title);
    }
    // One blank cell in the last row stands for all the rows, which lets a probe grid reach its
    // full row count without building every player's cells.
    if (rows_below > 0)
        grid->set_cell(0, rows_below, text_cell(" "));
    return grid;
}

// The layout's widths with every title whole: a title its width leaves too
// narrow (the ratings' "Pow/Mov" in a list half a 1024 window wide) gets the
// fixed width its text needs, and the share columns left (the name's) give
// up the pixels. A probe grid of the same size and row count measures the
// columns as the list will show them (with or without a scroll bar); a
// window wide enough for every title keeps the layout's widths.
std::vector<int16_t> widths_fitting_titles(const std::vector<COLUMN> &columns, std::vector<int16_t> widths, int w,
                                           int h, int rows_below)
{
    // Fixing one column takes pixels from the remaining shares, which can make another title too
    // narrow, so the grid is measured again after each change. The loop ends at the first pass
    // that widens nothing, and after as many passes as there are columns at the latest.
    for (size_t pass = 0; pass < widths.size(); ++pass) {
        const std::unique_ptr<WM_GRID> probe = make_titled_grid(columns, widths, w, h, rows_below);
        if (!probe)
            break;
        // Counts the columns that still stretch. The last of them is never turned into a fixed
        // one, so some column is left to take up the remaining width.
        int shares = 0;
        for (const int16_t width : widths)
            shares += width > 0 ? 1 : 0;
        bool widened = false;
        for (size_t i = 0; i < columns.size(); ++i) {
            // The row comes first in this call, while set_cell() takes the column first.
            const WM_SCREEN_OBJECT *title = probe->get_cell_object(0, static_cast<int>(i));
            // Skips cells without an object, untitled columns such as the selection boxes, and the
            // last share column, even if its own title does not fit.
            if (!title || !*columns[i].title || (widths[i] > 0 && shares <= 1))
                continue;
            int needed = 0;
            measure_text(skin_style_set(columns[i].title_style), columns[i].title, &needed, nullptr);
            if (needed <= title->width)
                continue;
            // The count has to drop before the width is overwritten, because the sign of the old
            // width tells whether the column was a share.
            if (widths[i] > 0)
                --shares;
            // Stores the result as a fixed width that never shrinks a fixed column. A share of 2
            // needing 50 pixels becomes -max(50, -2) = -50; a fixed -32 needing 40 becomes -40.
            widths[i] = static_cast<int16_t>(-std::max<int>(needed, -widths[i]));
            widened = true;
        }
        if (!widened)
            break;
    }
    return widths;
}

// Gives the form "ABC (XYZ, AAA)": team, league and level. The text is empty when no database is
// loaded or the player's team is not found.
std::string team_text(const PLAYER &player)
{
    DATABASE *base = get_loaded_database();
    const TEAM *team = base ? base->get_team(player.team_id) : nullptr;
    if (!team)
        return "";
    const LEAGUE *league = base->get_league(team->league_id);
    std::string text = std::string(team->abbr.c_str()) + " (";
    if (league)
        text += std::string(league->abbr.c_str()) + ", " + get_league_level_name(league->league_level, false).c_str();
    return text + ")";
}

std::string decimals(double value, int precision)
{
    return double_to_string(value, precision).c_str();
}

// Position 1 gets a pitching line, the other positions a batting line. The season totals live in
// the player and are recalculated here before they are read, which is why the player is not const.
// With roster set, saves, WHIP and K/9 or home runs and steals are added.
std::string stats_text(PLAYER &player, bool roster)
{
    if (player.position == 1) {
        player.calc_season_pitching_stats(player.league_id, 0, 0, 1, -1);
        const PITCHING_STATS &p = player.pitching_totals;
        std::string text = std::to_string(p.w) + "-" + std::to_string(p.l);
        // The two counts are joined as text, not added: 45 and 2 give "45.2 IP".
        const std::string innings = std::to_string(p.ip) + "." + std::to_string(p.ipf) + " IP";
        if (!roster)
            return text + ", " + decimals(p.era, 2) + " ERA, " + innings;
        // Saves appear only when there are some, so a pitcher without any reads "5-3, 3.10 ERA,
        // ..." with no gap.
        if (p.s > 0)
            text += ", " + std::to_string(p.s) + " SV";
        return text + ", " + decimals(p.era, 2) + " ERA, " + innings + ", " + decimals(p.whip, 2) + " WHIP, "
               + decimals(p.k9, 1) + " K/9";
    }
    player.calc_season_batting_stats(player.league_id, 0, 0, 1, -1);
    const BATTING_STATS &b = player.batting_totals;
    std::string text = decimals(b.avg, 3) + "/" + decimals(b.obp, 3) + "/" + decimals(b.slg, 3) + ", "
                       + std::to_string(b.ab) + " AB";
    if (roster)
        text += ", " + std::to_string(b.hr) + " HR, " + std::to_string(b.sb) + " SB";
    return text;
}

// Designated players show only their countdown. For waivers the parts are appended in a fixed
// order: days, pull back, claim, irrevocable.
std::string waiver_status(const PLAYER &player, int kind)
{
    auto days = [](int left) { return left == 1 ? std::string("1 Day left") : std::to_string(left) + " Days left"; };
    if (kind == SMALL_LIST_DESIGNATED)
        return days(player.days_on_dfa_left);
    // Zero days alone does not mean cleared: a player with a claim on him goes on to the longer
    // text, which then starts with "0 Days left".
    if (player.days_on_waivers_left == 0 && player.claimed_team_id == 0)
        return "CLEARED Waivers";
    std::string text = days(player.days_on_waivers_left);
    if (const_cast<PLAYER &>(player).pull_back_on_claim())
        text += ", pull back if claimed";
    if (player.claimed_team_id != 0) {
        const TEAM *claimer = get_loaded_database() ? get_loaded_database()->get_team(player.claimed_team_id) : nullptr;
        text += ", Claimed by ";
        if (claimer)
            text += claimer->abbr.c_str();
    }
    if (player.irrevocable_waivers)
        text += " (irrevocable)";
    return text;
}

// The style and the text take the same scale, so the colour and the figure shown agree.
WM_SCRIPT *rating_cell(int32_t rating)
{
    const RATING_SCALE scale = rating_scales.actual;
    return new WM_SCRIPT(get_grid_entry_value_style(UTILITY_FUNCTIONS::get_rating_value(scale, rating)), 0, 0, 0, 0,
                         UTILITY_FUNCTIONS::get_rating_string(scale, rating).c_str());
}

// "Overall" and "Potential": numbers, stars or nothing by the world's
// setting; "-" for the agency's view while scouting is on.
void add_ability_cells(WM_GRID *grid, int column, int row, PLAYER &player, int32_t scout_id)
{
    DATABASE *base = get_loaded_database();
    const WORLD *world = base ? base->world.get() : nullptr;
    if (scout_id == -1 && world && world->use_scouts) {
        grid->set_cell(column, row, text_cell("-"));
        grid->set_cell(column + 1, row, text_cell("-"));
        return;
    }
    const int display = world ? world->overall_rating_display : 0;
    // With any other setting both cells stay unset, though their titles are still in the grid.
    if (display != 0 && display != 1)
        return;
    // Both ratings are measured against the league of the human manager's team, not the listed
    // player's, so the rows of one list can be compared. The current ability uses that league, the
    // potential its parent league; without a manager, team or league both ids are 0.
    const HUMAN_MANAGER *manager = get_loaded_current_manager();
    const TEAM *own = manager ? base->get_team(manager->team_id) : nullptr;
    const LEAGUE *league = own ? base->get_league(own->league_id) : nullptr;
    const int32_t league_id = league ? league->league_id : 0;
    const int32_t parent_id = league ? league->parent_league_id : 0;
    const int current = player.get_ability_rating(league_id, true);
    const int potential = player.get_ability_rating(parent_id, false);
    if (display == 1) {
        grid->set_cell(column, row, new WM_SCRIPT(get_rating_grid_entry_style(static_cast<int16_t>(current)), 0, 0, 0,
                                                  0, std::to_string(current).c_str()));
        grid->set_cell(column + 1, row, new WM_SCRIPT(get_rating_grid_entry_style(static_cast<int16_t>(potential)), 0,
                                                      0, 0, 0, std::to_string(potential).c_str()));
        return;
    }
    grid->set_cell(column, row, new STAR_PANEL(true, skin_style_set("GRID_ENTRY"), false, rating_to_stars(current)));
    grid->set_cell(column + 1, row, new STAR_PANEL(false, skin_style_set("GRID_ENTRY"), false, rating_to_stars(potential)));
}

// The first rule that applies wins. In the playoff eligible list only membership of the playoff
// roster counts, so suspensions and injuries do not colour the name there; elsewhere a suspension
// hides the condition colour.
const char *name_style(const PLAYER &player, const TEAM &team, int kind, bool statistics)
{
    if (kind == SMALL_LIST_PLAYOFF_ELIGIBLE)
        return !team.is_on_playoff_roster(player.player_id) ? "TABLE_CELL_BUTTON"
               : statistics                                 ? "TABLE_CELL_GREEN"
                                                            : "TABLE_CELL_HIGHLIGHTED_HIGH_VALUE";
    if (player.is_suspended)
        return "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE";
    switch (player.condition_code()) {
    case 6: return "TABLE_CELL_ORANGE";
    case 5: return "TABLE_CELL_RED";
    case 3:
    case 4: return "TABLE_CELL_YELLOW";
    default: return "TABLE_CELL_BUTTON";
    }
}

}  // namespace

WM_SCREEN_OBJECT *SMALL_PLAYER_LIST_PANEL::make_name_button(PLAYER *player, intptr_t drag_source)
{
    DATABASE *base = get_loaded_database();
    const LAYOUT layout = layout_of(listed_kind);
    std::string caption = player->get_full_name().c_str();
    const TEAM *own_team = base ? base->get_team(player->team_id) : nullptr;
    // Only affiliates' players get the short name with team and level, as in "J. Doe (ABC, AAA)".
    // The team's own players on the disabled list, and everyone in the waiver layout, keep the
    // plain full name.
    if (layout == LAYOUT::DISABLED && own_team && player->team_id != team->team_id) {
        const LEAGUE *league = base->get_league(own_team->league_id);
        caption = std::string(player->get_initial_and_last_name().c_str()) + " (" + own_team->abbr.c_str() + ", "
                  + (league ? get_league_level_name(league->league_level, false).c_str() : "") + ")";
    } else if (layout == LAYOUT::ORGANISATION || layout == LAYOUT::ROSTER) {
        const VOND_STRING marks = player->get_roster_status_marks();
        if (!marks.is_empty())
            caption += std::string(" ") + marks.c_str();
        const HUMAN_MANAGER *manager = get_loaded_current_manager();
        // Shortlisted players are written in capitals. This runs after the status marks are
        // appended, so letters in the marks are raised too. The cast to unsigned char is needed
        // because toupper() is undefined for negative char values.
        if (manager && manager->is_on_shortlist(player->player_id))
            for (char &c : caption)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    auto *button = new WM_BUTTON(COMMAND_OPEN_PLAYER_PAGE, APP_FRAMEWORK::global_handle_callback, 0, 0, 0, 0,
                                 skin_style_set(name_style(*player, *team, listed_kind, state->show_statistics != 0)),
                                 caption.c_str(), nullptr, player->player_id, BUTTON_ON_RELEASE);
    button->set_draw_flags(BUTTON_CAPTION_LEFT);
    button->link_callback = APP_FRAMEWORK::global_handle_callback;
    // The link words carry a second command for the same player: the button itself opens his page,
    // the link his action menu.
    button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
    button->link_word_2 = player->player_id;
    enable_player_drag(button, player->player_id, drag_source, -1);
    return button;
}

// Needs background, state, team and the players in their final order. It settles the widths on
// probe grids, builds the real grid, fills the rows and only then hangs the grid on the background
// and restores the scroll position.
void SMALL_PLAYER_LIST_PANEL::build_grid()
{
    const int w = background->width, h = background->height;
    const LAYOUT layout = layout_of(listed_kind);
    const bool statistics = state->show_statistics != 0;
    std::vector<COLUMN> columns = columns_of(layout, statistics);
    // fill_row() tests the same flag to place its box in column 0; the two must stay in step or
    // every cell shifts by one column.
    if (selectable)
        columns.insert(columns.begin(), COLUMN{"", "GRID_TITLE", -16});
    std::vector<int16_t> widths;
    for (const COLUMN &column : columns)
        widths.push_back(column.width);
    // The disabled list's parting row counts as a row.
    const int rows_below = players.count() + (layout == LAYOUT::DISABLED ? 1 : 0);
    widths = widths_fitting_titles(columns, widths, w, h, rows_below);
    WM_CHECK_BOX *box = nullptr;
    if (selectable) {
        box = new WM_CHECK_BOX(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0,
                               skin_style_set("MASS_SELECT_CHECK_BOX"), "", SMALL_LIST_TITLE_BOX);
        box->set_checked(mass_selected != 0);
    }
    // No rows are reserved here, since fill_row() sets the real cells below. release() hands the
    // grid to the member; otherwise it would be destroyed at the end of this statement.
    grid = make_titled_grid(columns, widths, w, h, 0, box).release();
    // The box was not attached to a title in this case, so it is deleted here.
    if (!grid) {
        delete box;
        return;
    }
    // Names dragged from the team page's 7-day lineups carry no list kind.
    const intptr_t drag_source = state->is_lineups_tab ? 0 : listed_kind;
    // Row 0 holds the titles.
    int row = 1;
    bool separated = false;
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER *player = players.get_as<PLAYER>(i);
        // One empty row parts the team's own disabled list from its affiliates'.
        if (layout == LAYOUT::DISABLED && !separated && player->team_id != team->team_id) {
            separated = true;
            fill_grid_row_with_blank_cells(grid, row++);
        }
        fill_row(row++, player, drag_source);
    }
    background->add_child(grid, true);
    // The kept row counts from the top (the grid's value counts from the
    // bottom), so a fresh record shows the first rows.
    if (state->scroll_row >= 0)
        grid->set_parameter(grid->scroll_range() - state->scroll_row);
    // The scroll value has to be set before the visible rows are updated. A range of 200 with 40
    // pixels kept gives the value 160; a negative kept row leaves the grid where it is.
    if (grid->visible)
        grid->update_visible_rows();
}

// Fills the cells from left to right with a running column number, so they must follow the order
// of columns_of(), after the optional selection box.
void SMALL_PLAYER_LIST_PANEL::fill_row(int row, PLAYER *player, intptr_t drag_source)
{
    DATABASE *base = get_loaded_database();
    const int kind = listed_kind;
    const LAYOUT layout = layout_of(kind);
    int column = 0;
    if (selectable) {
        auto *holder = text_cell("");
        // The extra word is 1000 plus the player id, so player 57 sends 1057 to the callback,
        // apart from the small values of the panel's other controls.
        auto *box = new WM_CHECK_BOX(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0,
                                     skin_style_set("MASS_SELECT_CHECK_BOX"), "", SMALL_LIST_ROW_BOX + player->player_id);
        box->set_checked(base && base->is_on_shortlist(player));
        holder->add_child(box, true);
        grid->set_cell(column++, row, holder);
    }
    grid->set_cell(column++, row, text_cell(get_position_name(player->get_position_or_role(), false, false).c_str()));
    // The button is created with no size, and add_row_mark() works from its width and height, so
    // it goes into its cell first. The cast below holds because make_name_button() creates a
    // WM_BUTTON.
    WM_SCREEN_OBJECT *name = grid->set_cell(column++, row, make_name_button(player, drag_source));
    if (layout == LAYOUT::ROSTER && name)
        add_row_mark(static_cast<WM_BUTTON *>(name), player);

    switch (layout) {
    case LAYOUT::DISABLED: {
        // The 60-day note is independent of the days left: 12 days give "12 day(s) (60)", none
        // left gives "None (60)".
        std::string dl = player->injury_dl_left > 0 ? std::to_string(player->injury_dl_left) + " day(s)" : "None";
        if (player->is_on_dl60)
            dl += " (60)";
        grid->set_cell(column++, row, text_cell(dl));
        // A career-ending injury takes precedence over the days left. The duration text is a
        // temporary, so the result must be copied into a string here; a plain pointer would dangle
        // after this statement.
        const std::string injured = player->injury_career_ending ? "Career Over"
                                    : player->injury_left > 0     ? get_duration_text(player->injury_left, false).c_str()
                                                                  : "None";
        grid->set_cell(column++, row, text_cell(injured));
        return;
    }
    case LAYOUT::WAIVERS: grid->set_cell(column++, row, text_cell(waiver_status(*player, kind))); return;
    case LAYOUT::ORGANISATION:
        grid->set_cell(column++, row, text_cell(std::to_string(player->age)));
        grid->set_cell(column++, row, text_cell(team_text(*player), "GRID_ENTRY_SMALL"));
        if (state->show_statistics)
            grid->set_cell(column++, row, text_cell(stats_text(*player, false), "GRID_ENTRY_SMALL_RIGHT"));
        else
            add_ability_cells(grid, column, row, *player, scout_id);
        return;
    case LAYOUT::ROSTER: break;
    }
    grid->set_cell(column++, row, text_cell(std::to_string(player->age)));
    if (state->show_statistics) {
        grid->set_cell(column++, row, text_cell(stats_text(*player, true), "GRID_ENTRY_SMALL_RIGHT"));
        return;
    }
    // Pitchers and batters share the three rating columns, paired as stuff with contact, movement
    // with power and control with eye.
    const bool pitcher = player->position == 1;
    const BATTING_RATING_SET &bat = player->batting_ratings.overall;
    const PITCHING_RATING_SET &pitch = player->pitching_ratings.overall;
    grid->set_cell(column++, row, rating_cell(pitcher ? pitch.stuff : bat.contact));
    grid->set_cell(column++, row, rating_cell(pitcher ? pitch.movement : bat.power));
    grid->set_cell(column++, row, rating_cell(pitcher ? pitch.control : bat.eye));
    add_ability_cells(grid, column, row, *player, scout_id);
}

// The order of the tests is the priority, since a row has room for one mark: a lock hides an
// injury, and an injury hides the promotion arrows. Null means no mark.
const char *SMALL_PLAYER_LIST_PANEL::row_mark_name(PLAYER *player) const
{
    const HUMAN_MANAGER *manager = get_loaded_current_manager();
    // The manager's own minor leaguer whom the computer may not move.
    if (player->strategy_lock_to_team && manager && player->organization_id != player->team_id
        && player->organization_id == manager->team_id)
        return "LOCK";
    if (player->rehab_days > 0)
        return "PLAYER_STATUS_INJURED";
    // Arrows appear only in an affiliate's list (kinds 12 to 31), with the affiliate known and
    // under the manager's control.
    if (listed_kind < SMALL_LIST_FIRST_AFFILIATE || listed_kind > SMALL_LIST_LAST_AFFILIATE || !affiliate
        || !manager || !manager->can_control_team(affiliate->team_id))
        return nullptr;
    const int hint = suggest_roster_level_change(player);
    return hint > 0 ? "MINORS_UP" : hint < 0 ? "MINORS_DOWN" : nullptr;
}

void SMALL_PLAYER_LIST_PANEL::add_row_mark(WM_BUTTON *name, PLAYER *player)
{
    const char *image_name = row_mark_name(player);
    if (!image_name)
        return;
    // The arrows are the name's own icon; the other marks a picture at its
    // right end.
    if (std::strcmp(image_name, "MINORS_UP") == 0 || std::strcmp(image_name, "MINORS_DOWN") == 0) {
        name->set_draw_flags(BUTTON_ICON_RIGHT | BUTTON_CAPTION_LEFT);
        name->icon_x_spacing = 20;
        name->set_image(get_skin_image(image_name));
        return;
    }
    // The picture is a square one pixel smaller than the button's height, placed near the right
    // end. A button 180 wide and 20 high gets a 19 pixel picture at x = 159.
    const int side = name->height - 1;
    IMAGE copy;
    // If the skin lacks the image the copy stays empty, and the picture widget is still added.
    if (const IMAGE *picture = get_skin_image(image_name))
        copy.copy(picture);
    name->add_child(new WM_IMAGE(0, nullptr, name->width - name->height - 1, 0, &copy, side, side), true);
}
