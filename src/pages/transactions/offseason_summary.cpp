// offseason_summary.cpp - the offseason summary: a panel for every team
// with the players it added and lost since its offseason began and their
// WAR, and the league's teams ranked by the WAR they gained.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/transactions/offseason_views.h"
#include "pages/transactions/trade_texts.h"
#include "pages/transactions/transactions_page.h"
#include "panels/widgets/grid_builders.h"
#include "platform/image.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/number_text.h"

namespace {

// Shows one panel per team on the left and a ranking of the same teams on the right.
// create_offseason_summary_view builds the panels through create_team_offseason_panel, which
// gathers a team's moves, lists them with add_moves_grid and stores the team's gain in
// offseason_war_gained. The ranking is sorted and filled from that map, so it can only be built
// after the panels. The map belongs to the page and is emptied at the start of each build.
constexpr int SUMMARY_PANEL_HEIGHT = 180;
constexpr int SUMMARY_SPACER_HEIGHT = 4;
constexpr int SUMMARY_LEFT_WIDTH = 730;
constexpr int SUMMARY_LOGO_SIZE = 100;
constexpr int SUMMARY_MOVE_ROW_HEIGHT = 20;
constexpr int SUMMARY_RANK_ROW_HEIGHT = 24;
constexpr int SUMMARY_RANK_LOGO_SIZE = 22;

void left_aligned(WM_SCRIPT *label)
{
    if (label)
        label->label_flags = (label->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | LABEL_LEFT;
}

// Writes title as the heading of the first column, then one row per move and a closing line. The
// total is taken as given, not added up here, so it must belong to moves, and each move needs a
// player. Three moves fill rows 1 to 3 and the closing line row 4; with none, it sits in row 1.
void add_moves_grid(WM_SCRIPT *panel, int left, int right, const char *title, const std::vector<OFFSEASON_MOVE> &moves,
                    double total)
{
    static const int16_t COLUMNS[] = {8, 6, 2};
    auto *grid = new WM_GRID(left, 24, right, SUMMARY_PANEL_HEIGHT - 4, SUMMARY_MOVE_ROW_HEIGHT, 3, COLUMNS,
                             skin_style_set("GRID_DEFAULT_FIXED_TOP"), skin_style_set("TABLE_SCROLLBAR"));
    grid->maximum_row_count = -1;
    panel->add_child(grid, true);
    const WM_STYLE_SET *heading = skin_style_set("VERDANA_BLACK_BOLD_SMALL");
    const char *const headings[] = {title, "Via", "WAR"};
    for (int column = 0; column < 3; ++column)
        left_aligned(grid->set_cell_text(column, 0, headings[column], heading));
    const WM_STYLE_SET *small = skin_style_set("VERDANA_BLACK_SMALL");
    int row = 1;
    for (const OFFSEASON_MOVE &move : moves) {
        const std::string caption = std::string(trade_position_abbreviation(move.player->get_position_or_role())) + " "
                                    + move.player->get_full_name(false).c_str();
        if (WM_BUTTON *button = grid->set_cell_button(0, row, caption.c_str(), skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                                                      APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE,
                                                      move.player->player_id, BUTTON_ON_RELEASE))
            button->set_draw_flags(BUTTON_CAPTION_LEFT);
        left_aligned(grid->set_cell_text(1, row, move.via.c_str(), small));
        left_aligned(grid->set_cell_text(2, row, war_text(move.war).c_str(), small));
        ++row;
    }
    const WM_STYLE_SET *total_style = skin_style_set("GRID_ENTRY_LEFT");
    grid->set_cell_text(0, row, (std::to_string(moves.size()) + " Players").c_str(), total_style);
    grid->set_cell_text(2, row, war_text(total).c_str(), total_style);
}

// Drops null entries, so callers can use each pointer without a test, and gives a vector that
// std::sort can order.
std::vector<TEAM *> teams_of(const LEAGUE &league)
{
    PTRARRAY list;
    league.get_teams(&list, true);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.count(); ++i)
        if (TEAM *team = list.get_as<TEAM>(i))
            teams.push_back(team);
    return teams;
}

}   // namespace

// Returns a panel that has no parent yet: the caller puts it in a grid or deletes it. It also
// records the team's gain, so it has to run for each team that is to be ranked.
WM_SCRIPT *LEAGUE_TRANSACTIONS_PAGE::create_team_offseason_panel(TEAM *team, int width)
{
    DATABASE &database = *app_state.database;
    auto *panel = new WM_SCRIPT(skin_style_set("BOX_STATS"), 0, 0, width, SUMMARY_PANEL_HEIGHT, "");
    if (IMAGE *logo = team->get_logo_image(SUMMARY_LOGO_SIZE, SUMMARY_LOGO_SIZE))
        panel->add_child(new WM_IMAGE(0, nullptr, 4, 24, logo, SUMMARY_LOGO_SIZE, SUMMARY_LOGO_SIZE), true);
    auto *name = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 4, 0, -1, 20, team->get_name_copy(true).c_str());
    left_aligned(name);
    panel->add_child(name, true);
    // The logo runs from 24 to 124, so the record at 128 sits just below it; its right edge at 108
    // stops short of the grids at 112.
    auto *record = new WM_SCRIPT(skin_style_set("VERDANA_BLACK_BOLD"), 4, 128, 108, -1,
                                 offseason_record_text(database, *team).c_str());
    left_aligned(record);
    panel->add_child(record, true);
    const TEAM_OFFSEASON_MOVES moves = find_team_offseason_moves(database, *team);
    // A width of 710 gives 293 for each grid: the first from 112 to 405, the second from 413 to
    // 706, with 8 between them and 4 left at the edge.
    const int half = (width - 124) / 2;
    add_moves_grid(panel, 112, 112 + half, "Players Added", moves.added, moves.added_war);
    add_moves_grid(panel, 120 + half, 120 + 2 * half, "Players Lost", moves.lost, moves.lost_war);
    offseason_war_gained[team->team_id] = moves.war_gained();
    return panel;
}

void LEAGUE_TRANSACTIONS_PAGE::create_offseason_summary_view()
{
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league || !frame || !frame->content())
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int W = content->width, H = content->height;
    std::vector<TEAM *> teams = teams_of(*league);
    // By name, then by team_id, so that teams of the same name keep a fixed order; std::sort
    // promises none for equal entries.
    std::sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
        const int order = std::string(a->name.c_str()).compare(b->name.c_str());
        return order != 0 ? order < 0 : a->team_id < b->team_id;
    });
    static const int16_t ONE[] = {1};
    // Emptied first, or figures from an earlier build would stay for teams no longer listed.
    offseason_war_gained.clear();
    auto *panels = new WM_GRID(0, 0, SUMMARY_LEFT_WIDTH, H - 1, SUMMARY_PANEL_HEIGHT, 1, ONE,
                               skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    panels->maximum_row_count = -1;
    content->add_child(panels, true);
    int row = 0;
    for (TEAM *team : teams) {
        // Each team takes two rows, the panel at 180 and a spacer at 4, so the height is set anew
        // before each row. The third team has rows 4 and 5.
        panels->set_row_height(SUMMARY_PANEL_HEIGHT);
        WM_SCRIPT *panel = create_team_offseason_panel(team, panels->width - 20);
        // A refused panel is deleted, yet its team still ranks, as its gain was stored while the
        // panel was built.
        if (!panels->set_cell(0, row++, panel))
            delete panel;
        panels->set_row_height(SUMMARY_SPACER_HEIGHT);
        panels->set_cell_text(0, row++, "", skin_style_set("BLANK"));
    }

    WM_GRID *ranking = create_grid_with_background(content, SUMMARY_LEFT_WIDTH + 4, 0, W - 1, H - 1, 20, 1, ONE,
                                                   skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                   skin_style_set("TABLE_SCROLLBAR"));
    if (!ranking)
        return;
    content->add_child(ranking, true);
    ranking->maximum_row_count = -1;
    std::vector<TEAM *> ranked = teams;
    std::sort(ranked.begin(), ranked.end(), [this](const TEAM *a, const TEAM *b) {
        // Compares the unrounded figures, so 3.04 ranks above 3.01 though both read 3.0. Every
        // team here went through the panel loop, so its entry exists. Of two equal gains the
        // higher team_id comes first.
        const double war_a = offseason_war_gained[a->team_id], war_b = offseason_war_gained[b->team_id];
        return war_a != war_b ? war_a > war_b : a->team_id > b->team_id;
    });
    // The title row as tall as the ranking's rows, so its letters keep their tops.
    ranking->set_row_height(SUMMARY_RANK_ROW_HEIGHT);
    ranking->set_cell_text(0, 0, "Teams sorted by WAR gained:", skin_style_set("GRID_TITLE_LEFT"));
    // Set after the title, which was placed while the grid had a single column; the ranking rows
    // then get five.
    static const int16_t COLUMNS[] = {-20, -24, -4, 4, 1};
    ranking->set_column_widths(5, COLUMNS);
    int rank = 1;
    for (TEAM *team : ranked) {
        ranking->set_cell_text(0, rank, std::to_string(rank).c_str(), skin_style_set("GRID_ENTRY"));
        // The picture is requested at 150 and fitted into 22, within the row height of 24. A team
        // without a usable logo gets no image but keeps its rank and name.
        if (IMAGE *logo = team->get_logo_image(150, 150); logo && logo->has_pixels())
            if (auto *image = new WM_IMAGE(0, nullptr, 0, 0, logo, SUMMARY_RANK_LOGO_SIZE, SUMMARY_RANK_LOGO_SIZE, 0,
                                           IMAGE_MODE_FIT_CENTRED);
                !ranking->set_cell(1, rank, image))
                delete image;
        ranking->set_cell_text(2, rank, "", skin_style_set("GRID_ENTRY"));
        if (WM_BUTTON *button = ranking->set_cell_button(3, rank, team->get_name(true).c_str(),
                                                         skin_style_set("GRID_ENTRY_BUTTON"),
                                                         APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE,
                                                         team->team_id, BUTTON_ON_RELEASE))
            button->set_draw_flags(BUTTON_CAPTION_LEFT);
        ranking->set_cell_text(4, rank, war_text(offseason_war_gained[team->team_id]).c_str(),
                               skin_style_set("GRID_ENTRY_RIGHT"));
        ++rank;
    }
}
