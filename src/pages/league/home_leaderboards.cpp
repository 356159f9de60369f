// home_leaderboards.cpp - the league home page's four leaderboards: batting
// and pitching leaders above, team batting and team pitching leaders below,
// each category with its leader's picture and the top three.
#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/page_columns.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "model/teams/team.h"
#include "model/teams/team_comparisons.h"
#include "model/world/database.h"
#include "pages/league/league_home_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/person_picture.h"
#include "platform/image.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "reports/league/league_page_values.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/number_text.h"

namespace {

// Builds four grids on the league home page, one for each entry of LEADERBOARDS, and fills every
// category row with the leader's picture and up to three linked names with their figures. For each
// board the grid is made first, leaderboard_rows then turns its height into a number of
// categories, and the ranked lists are fetched for just those. The boards must be built in table
// order, because the third takes its row count from the second one's grid. Player and team boards
// share the same loop and differ in row height, list source and links.
constexpr int TITLE_ROW_HEIGHT = 20;
constexpr int PLAYER_ROW_HEIGHT = 72;
constexpr int TEAM_ROW_HEIGHT = 65;
// An upper limit; a shorter list gives fewer lines.
constexpr int SHOWN_PER_CATEGORY = 3;
constexpr int LEADER_LOGO_SIZE = 150;

// How a category's figure is written: a count, that many decimals, or
// innings with their outs.
constexpr int COUNT = 0;
// Negative, so it cannot be mistaken for a number of decimals. Only player_figure_text handles it,
// so a team category must not use it.
constexpr int INNINGS = -1;

// The code picks the statistic for the ranked list as well as for the figure shown, so the two
// agree.
struct LEADER_CATEGORY_ROW {
    int code;
    const char *title;
    int decimals;
};

// The teams flag decides whether a ranked list holds TEAM or PLAYER pointers, and with that which
// cast, row height and link the builder uses.
struct LEADERBOARD {
    const char *title;
    bool teams;
    LEADER_CATEGORY_ROW categories[LEADERBOARD_CATEGORY_LIMIT];
};

// The order is fixed by the builder: entry b goes to places[b], and entry 2 is measured by the
// grid of entry 1. Within a board the first categories matter most, since a low grid drops them
// from the end. A player board must not mix batting and pitching codes, because its first code
// decides how all its lists are built.
const LEADERBOARD LEADERBOARDS[4] = {
    {"Batting Leaders", false,
     {{526, "Batting AVG", 3}, {511, "Home Runs", COUNT}, {514, "Runs Batted In", COUNT},
      {512, "Stolen Bases", COUNT}, {538, "WAR", 1}, {527, "On-Base PCT", 3}, {533, "On-Base + Slugging", 3}}},
    {"Team Batting Leaders", true,
     {{515, "Runs Scored", COUNT}, {526, "Batting AVG", 3}, {511, "Home Runs", COUNT}, {512, "Stolen Bases", COUNT},
      {527, "On-Base PCT", 3}, {528, "Slugging PCT", 3}, {533, "On Base + Slugging", 3}}},
    {"Pitching Leaders", false,
     {{634, "Earned Run Average", 2}, {603, "Wins", COUNT}, {625, "Strikeouts", COUNT}, {607, "Saves", COUNT},
      {670, "WAR", 1}, {649, "FIP", 2}, {612, "Innings Pitched", INNINGS}}},
    {"Team Pitching Leaders", true,
     {{622, "Runs Against", COUNT}, {718, "Defensive Efficiency", 3}, {636, "Starter ERA", 2},
      {635, "Bullpen ERA", 2}, {649, "Fielding Ind. Pitching", 2}, {625, "Strikeouts", COUNT},
      {655, "Quality Starts", COUNT}}},
};

std::string figure_text(double value, int decimals)
{
    // The cast cuts off any fraction instead of rounding it.
    if (decimals == COUNT)
        return int_text_ring(static_cast<int32_t>(value)).c_str();
    return double_to_string(value, decimals).c_str();
}

std::string player_figure_text(const PLAYER &player, const LEADER_CATEGORY_ROW &category)
{
    // Innings need two fields, ip and ipf, so they are read straight from the pitching totals and
    // the category's code is not used for the figure.
    if (category.decimals == INNINGS)
        return innings_text(player.pitching_totals.ip, player.pitching_totals.ipf);
    // Starts at 0, the figure shown if the lookup sets nothing.
    double value = 0;
    // The code alone tells whether the batting or the pitching totals hold the figure.
    if (is_batting_code(category.code))
        get_batting_statistic(player.batting_totals, category.code, &value);
    else
        get_pitching_statistic(player.pitching_totals, category.code, &value);
    return figure_text(value, category.decimals);
}

std::string team_figure_text(const TEAM &team, const LEADER_CATEGORY_ROW &category)
{
    double value = 0;
    get_team_statistic(team, category.code, &value);
    return figure_text(value, category.decimals);
}

// The text area of a category, placed in its cell first so that its lines
// take the cell's width: its title, then one line per leader.
WM_SCRIPT *make_category_area(WM_GRID *grid, int row, int row_height, const char *title)
{
    auto *area = new WM_SCRIPT(skin_style_set("GRID_ENTRY"), 0, 0, grid->width - 1, row_height - 1, "");
    // The grid takes over the area only when it accepts it. Otherwise it is deleted here, and the
    // null result tells the caller to write no lines for this category.
    if (!grid->set_cell(2, row, area)) {
        delete area;
        return nullptr;
    }
    // Made only now because its width comes from the area's width after placement.
    auto *heading = new WM_SCRIPT(skin_style_set("VERDANA_BLACK_BIG"), 0, 0, area->width - 1, 20, title);
    set_script_text_flags(heading, LABEL_LEFT);
    area->add_child(heading, true);
    return area;
}

// The leader's picture in the category's first cell, fitted to it.
void put_picture(WM_GRID *grid, int row, WM_IMAGE *picture)
{
    // The picture is handed over in either case, to the grid or to delete, so the caller must not
    // touch it afterwards.
    if (!grid->set_cell(0, row, picture))
        delete picture;
}

// Whether the button shows its whole caption in its width.
bool caption_fits(const WM_BUTTON &button)
{
    // Measured in the button's own font, since the width of a text depends on it.
    const WIDGET_FONT font = resolve_widget_font(button.font_id, button.font_x_size, button.font_y_size);
    // Negative gaps count as 0. Gaps of 2 and -1 around a text 90 wide need 2 + 90 + 0 + 1, so the
    // caption fits from a width of 93 on.
    return std::max<int>(0, button.left_gap) + widget_text_width(font, button.get_caption())
               + std::max<int>(0, button.right_gap) + 1
           <= button.width;
}

// The name's button ends short of the figure, so a long name is cut at its
// own edge instead of running under the figure; a club's name that would
// be cut there ("Los Angeles Dodge") shows its nickname alone.
void add_category_line(WM_SCRIPT *area, int j, int line_height, WM_BUTTON *button, const std::string &value,
                       const char *short_caption = nullptr)
{
    const WM_STYLE_SET *style = skin_style_set("GRID_ENTRY_LEFT");
    // Without a style there is no font to measure with, so a third of the area stands in for the
    // figure's width.
    const int value_width =
        style ? widget_text_width(resolve_widget_font(style->font_id, style->font_x_sz, style->font_y_sz), value.c_str())
              : area->width / 3;
    // The figure never starts left of the middle, which keeps at least about half the line for the
    // name. In an area 200 wide, a figure of 30 starts at 162 and the button becomes 158 wide; a
    // figure of 120 would start at 72 but is held at 100.
    const int figure_left = std::max(area->width / 2, area->width - 8 - value_width);
    // Must come before caption_fits, which compares the caption with the button's current width.
    button->resize(std::max(1, figure_left - 4), button->height, false);
    // Only the team lines pass a short caption; a player's long name is left to be cut.
    if (short_caption && *short_caption && !caption_fits(*button))
        button->set_caption(short_caption);
    area->add_child(button, true);
    // The line height must be the step the caller used to place the button, 16 for teams and 18
    // for players, or name and figure drift apart.
    auto *figure = new WM_SCRIPT(style, figure_left, j * line_height + 4, area->width - 4, -1, value.c_str());
    set_script_text_flags(figure, LABEL_RIGHT);
    area->add_child(figure, true);
}

}  // namespace

LEADERBOARD_ROWS leaderboard_rows(int counted_height, int own_height, int row_height)
{
    LEADERBOARD_ROWS rows;
    // Whole rows only, and at least three even when the height is too small for them. A counted
    // height of 460 with rows of 72 gives (460 - 20) / 72, so 6 rows.
    rows.computed = std::max(3, (counted_height - TITLE_ROW_HEIGHT) / row_height);
    rows.shown = std::min(rows.computed, LEADERBOARD_CATEGORY_LIMIT);
    // Taken from the grid's own height, which can differ from the counted one. With 460 for both
    // and 6 rows of 72, 460 - 432 - 20 leaves 8. The result is negative when the rows need more
    // than the grid has.
    rows.filler_height = own_height - rows.computed * row_height - TITLE_ROW_HEIGHT;
    return rows;
}

// Makes the file-local figure_text callable from outside.
std::string leaderboard_figure_text(double value, int decimals)
{
    return figure_text(value, decimals);
}

void LEAGUE_HOME_PAGE::create_leaderboards(LEAGUE &league, int left_column, int bottom)
{
    const int w = frame->get_content_width();
    const int h = frame->get_content_height();
    const int f = get_page_column_width(3);
    const int half = h / 2;
    struct RECTANGLE {
        int left, top, right, bottom;
    };
    // In the order of LEADERBOARDS: top left, bottom left, top right, bottom right. With a content
    // height of 600 the top boards end at 297 and the bottom ones start at 300.
    const RECTANGLE places[4] = {
        {left_column + 2, 0, left_column + f + 12, half - 3},
        {left_column + 2, half, left_column + f + 12, bottom},
        {left_column + f + 14, 0, frame->width - 1, half - 3},
        {left_column + f + 14, half, w - 1, bottom},
    };
    static const int16_t one_column[] = {1};
    const int32_t scope = league_home_settings.leaderboard_scope;
    // The tests below treat 0 as no human team, so no line turns red then.
    const int32_t human_team_id = human_manager_team_id();
    DATABASE &database = *app_state.database;
    const WM_STYLE_SET *button_style = skin_style_set("GRID_ENTRY_BUTTON");
    const WM_STYLE_SET *red = skin_style_set("GRID_ENTRY_BUTTON_RED");
    for (int b = 0; b < 4; ++b) {
        const LEADERBOARD &board = LEADERBOARDS[b];
        const RECTANGLE &place = places[b];
        WM_GRID *grid = create_grid_with_beige_background(frame->content(), place.left, place.top, place.right,
                                                          place.bottom, TITLE_ROW_HEIGHT, 1, one_column,
                                                          skin_style_set("GRID_BEIGE_FIXED_TOP"),
                                                          skin_style_set("TABLE_SCROLLBAR"));
        // Stored even when null, because the third board checks the second one's entry before
        // measuring by it.
        leaderboard_grids[b] = grid;
        if (!grid)
            continue;
        frame->content()->add_child(grid, true);
        // A copy is put in capitals; the constant title stays as it is.
        VOND_STRING title(board.title);
        title.to_upper();
        grid->set_cell_text(0, 0, title.c_str(), skin_style_set("GRID_TITLE_BEIGE_LEFT"));
        const int row_height = board.teams ? TEAM_ROW_HEIGHT : PLAYER_ROW_HEIGHT;
        const int picture_width = board.teams ? TEAM_ROW_HEIGHT : 48;
        const int16_t widths[] = {static_cast<int16_t>(-picture_width), -8, 1};
        // Set after the title row is written, so the title keeps the lower height given when the
        // grid was created.
        grid->set_row_height(row_height);
        // The picture goes into column 0 and the text area into column 2; column 1 stays empty
        // between them.
        grid->set_column_widths(3, widths);
        // The pitching leaders count their rows from the team batting grid's
        // height, so the two columns of the top half line up.
        const WM_GRID *counted = b == 2 && leaderboard_grids[1] ? leaderboard_grids[1] : grid;
        // Inside the grids' border gaps, so a board fits without a scroll bar.
        const LEADERBOARD_ROWS rows = leaderboard_rows(counted->inner_height(), grid->inner_height(), row_height);
        // The batting board's lists come from one pass over the players'
        // seasons.
        std::unique_ptr<PTRARRAY[]> batting_lists;
        // The first code speaks for the whole board. The pitching board fails this test and
        // fetches its lists one by one in the loop below.
        if (!board.teams && is_batting_code(board.categories[0].code)) {
            int codes[LEADERBOARD_CATEGORY_LIMIT] = {};
            // List k belongs to category k, so codes are filled in board order and only for the
            // rows that will be shown.
            for (int k = 0; k < rows.shown; ++k)
                codes[k] = board.categories[k].code;
            batting_lists = std::make_unique<PTRARRAY[]>(static_cast<size_t>(rows.shown));
            league.build_batting_leader_lists(std::span<const int>(codes, static_cast<size_t>(rows.shown)),
                                              std::span<PTRARRAY>(batting_lists.get(), static_cast<size_t>(rows.shown)),
                                              scope, 0, 0, 0, false, 1);
        }
        int row = 1;
        // The row advances together with the category, even past an empty list, so such a category
        // leaves its row blank and the others keep their places.
        for (int k = 0; k < rows.shown; ++k, ++row) {
            const LEADER_CATEGORY_ROW &category = board.categories[k];
            PTRARRAY own_list;
            // Refers to the prepared list when there is one, else to an empty array made new for
            // each category, so no entries carry over.
            PTRARRAY &list = batting_lists ? batting_lists[static_cast<size_t>(k)] : own_list;
            if (board.teams)
                league.build_team_list(&list, category.code, scope);
            else if (!batting_lists)
                league.build_leader_list(&list, category.code, scope, 0, 0, 0, false, 1);
            if (list.count() == 0)
                continue;
            WM_SCRIPT *area = nullptr;
            for (int j = 1; j <= SHOWN_PER_CATEGORY && j <= list.count(); ++j) {
                if (board.teams) {
                    TEAM *team = list.get_as<TEAM>(j - 1);
                    // The first line also makes the picture and the text area, which the lines
                    // after it reuse.
                    if (j == 1) {
                        put_picture(grid, row, new WM_IMAGE(0, nullptr, 0, 0,
                                                            team->get_logo_image(LEADER_LOGO_SIZE, LEADER_LOGO_SIZE),
                                                            LEADER_LOGO_SIZE, LEADER_LOGO_SIZE));
                        area = make_category_area(grid, row, TEAM_ROW_HEIGHT, category.title);
                    }
                    // No area means the grid refused the cell, and the remaining leaders would
                    // have nowhere to go.
                    if (!area)
                        break;
                    auto *button = new WM_BUTTON(COMMAND_OPEN_TEAM_PAGE, APP_FRAMEWORK::global_handle_callback, 0,
                                                 j * 16 + 2, area->width - 1, j * 16 + 18,
                                                 team->team_id == human_team_id && human_team_id != 0 ? red
                                                                                                      : button_style,
                                                 team->get_name_copy(true).c_str(), nullptr, team->team_id,
                                                 BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
                    // The nickname is the fallback for a full name too wide for its button.
                    add_category_line(area, j, 16, button, team_figure_text(*team, category), team->nickname.c_str());
                } else {
                    PLAYER *player = list.get_as<PLAYER>(j - 1);
                    if (j == 1) {
                        IMAGE picture;
                        load_person_picture_image(player, &picture);
                        put_picture(grid, row, new WM_IMAGE(0, nullptr, 0, 0, &picture, 48, PLAYER_ROW_HEIGHT));
                        area = make_category_area(grid, row, PLAYER_ROW_HEIGHT, category.title);
                    }
                    if (!area)
                        break;
                    const std::string caption = std::string(player->get_initial_and_last_name(true).c_str()) + " ("
                                                + database.get_team_abbr(player->team_id).c_str() + ")";
                    auto *button = new WM_BUTTON(COMMAND_OPEN_PLAYER_PAGE, APP_FRAMEWORK::global_handle_callback, 0,
                                                 j * 18 + 2, area->width - 1, j * 18 + 20,
                                                 player->team_id == human_team_id && human_team_id != 0
                                                     ? red
                                                     : button_style,
                                                 caption.c_str(), nullptr, player->player_id,
                                                 BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
                    // A player's button also carries the action menu link; the team buttons have
                    // no second command.
                    button->link_callback = APP_FRAMEWORK::global_handle_callback;
                    button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
                    button->link_word_2 = player->player_id;
                    add_category_line(area, j, 18, button, player_figure_text(*player, category));
                }
            }
        }
        // A filler thinner than the least row the grid draws would push the
        // board past its height; the rows fill it already.
        const WM_STYLE_SET &cells = grid->get_cell_style();
        // With both gaps at 1 the least row is 4, so a filler of 3 is left out and one of 4 is
        // written.
        const int least_row = grid_gap(cells.cell_top_gap) + grid_gap(cells.cell_bottom_gap) + 2;
        if (rows.filler_height == 0 || rows.filler_height >= least_row) {
            // Changes the row height, so it has to follow the last category; row already points
            // just below it.
            grid->set_row_height_from_style(rows.filler_height);
            grid->set_cell_text(0, row, " ", skin_style_set("BLANK"));
        }
    }
}
