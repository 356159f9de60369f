// org_depth_chart.cpp - the Player Development tab's organisational depth
// chart: a field picture with a box for each fielding position, the
// starting rotation and the bullpen, each listing the organisation's best
// players for the spot, among its prospects or all of its players.
#include "pages/team/org_depth_chart.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "ai/roster/gm_view.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/ptr_array.h"
#include "reports/teams/team_prospect_pages.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/game_random.h"

namespace {

// The position column does the selecting: 2 to 9 are compared with a player's own position, while
// 11 and 12 switch org_depth_box_lists to its pitching rules. A new entry needs
// ORG_DEPTH_BOX_COUNT raised with it; a count larger than the table would leave zeroed boxes with
// a null title.
const ORG_DEPTH_BOX BOXES[ORG_DEPTH_BOX_COUNT] = {
    {2, "Catcher", 0.45, 19.0 / 24, 140, 80, 3},
    {3, "First Base", 0.825, 13.0 / 24, 140, 80, 3},
    {4, "Second Base", 0.58125, 0.5, 140, 80, 3},
    {5, "Third Base", 0.09375, 13.0 / 24, 140, 80, 3},
    {6, "Shortstop", 0.3375, 0.5, 140, 80, 3},
    {7, "Left Field", 0.15, 4.0 / 15, 140, 80, 3},
    {8, "Center Field", 0.45, 0.25, 140, 80, 3},
    {9, "Right Field", 0.75, 4.0 / 15, 140, 80, 3},
    {11, "Starting Rotation", 0.125, 19.0 / 24, 200, 100, 5},
    {12, "Bullpen", 0.7375, 19.0 / 24, 200, 120, 6},
};

// These must equal the position values of the last two table entries, since the boxes are
// recognised by them and not by their index.
constexpr int BOX_ROTATION = 11, BOX_BULLPEN = 12;
// Three lines of 16 starting at 4 end at 51, which fits the 70 pixels of the notes.
constexpr int NOTES_HEIGHT = 70, NOTE_LINE_HEIGHT = 16;


// Makes a menu in the style of the page's content area. It can return null, so the callers test it
// before adding items, and its width is read back afterwards to place the next menu.
WM_MENU *content_menu(int x, int y, const std::string &caption)
{
    return new (std::nothrow) WM_MENU(x, y, -1, -1, team_style("PANEL_BUTTON_MENU"), caption.c_str(), MENU_BELOW,
                                      team_style("PANEL_MENU_POPUP"), team_style("PANEL_MENU_ITEM"),
                                      team_style("PANEL_MENU_ITEM_ALTERNATE"), team_style("PANEL_MENU_SEPARATOR"),
                                      nullptr, nullptr, nullptr);
}

// Returning std::string matters here: the text is copied out before the temporary name it points
// into is destroyed.
std::string short_level_of_team(const DATABASE &database, int32_t team_id)
{
    const TEAM *team = database.get_team(team_id);
    return team ? get_league_level_name(database.get_league_level(team->league_id), false).c_str() : "";
}

// The players the chart ranks, best first, by the listing and ranking.
void rank_depth_chart_players(TEAM &team, int listing, int ranking, PTRARRAY *list)
{
    DATABASE &database = *app_state.database;
    const LEAGUE *league = database.get_league(team.league_id);
    // The prospect ranking is used just as rank_team_prospects delivers it, so neither the scouted
    // values nor the sort below are needed.
    if (listing == 0 && ranking == 0) {
        rank_team_prospects(database, team, league ? league->season_year : 0, true, list);
        return;
    }
    if (listing == 0) {
        rank_team_prospects(database, team, league ? league->season_year : 0, true, list);
    } else {
        // The whole organisation is collected from the active players by organisation id, whatever
        // team they are on, leaving out deleted and retired ones. The level is written to the
        // player object itself, so it outlasts this chart.
        list->clear();
        for (PLAYER *player : database.active_players)
            if (player && player->organization_id == team.team_id && !player->deleted && !player->retired) {
                player->last_season_level = database.get_league_level(player->league_id);
                list->add(player);
            }
    }
    // Must come before the sort, which compares the gm_values as this team's scouting director
    // sees them.
    compute_values_seen_by(get_scouting_director_id(team), list, &team);
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < list->count(); ++i)
        players.push_back(list->get_as<PLAYER>(i));
    // A stable sort keeps equal players in their earlier order, which for prospects is their
    // ranking. Talent values of 60, 75 and 60 come out as 75, then the first 60, then the second.
    // Ranking 1 goes by talent and every other value by overall, so ranking 0 with the full
    // listing would end up there if create_org_depth_chart had not changed it to 1 first.
    std::stable_sort(players.begin(), players.end(), [ranking](const PLAYER *a, const PLAYER *b) {
        return ranking == 1 ? a->gm_values.talent_value > b->gm_values.talent_value
                            : a->gm_values.overall_value > b->gm_values.overall_value;
    });
    list->clear();
    for (PLAYER *player : players)
        list->add(player);
}

}  // namespace

// An index outside the table is pulled to its nearest end: -1 gives the catcher, 10 or more the
// bullpen.
const ORG_DEPTH_BOX &org_depth_box(int index)
{
    return BOXES[std::clamp(index, 0, ORG_DEPTH_BOX_COUNT - 1)];
}

// Compares the shape of the free room with 4:3 and lets the tighter side decide. A box of 1008 by
// 650 leaves 1000 by 600, which is too wide, so the height rules and the picture is 800 by 600. A
// box of 608 by 650 leaves 600 by 600, so the width rules and it is 600 by 450. Room of at least 1
// keeps the division valid in a tiny box.
void org_depth_chart_picture_size(int box_width, int box_height, int *width, int *height)
{
    const int room_w = std::max(1, box_width - 8), room_h = std::max(1, box_height - 50);
    if (static_cast<double>(room_w) / room_h > 4.0 / 3.0) {
        *height = room_h;
        *width = round_to_int(room_h * 4.0 / 3.0);
    } else {
        *width = room_w;
        *height = round_to_int(room_w * 3.0 / 4.0);
    }
}

// The boxes keep their pixel size while the picture shrinks, so the left edge moves back by half
// of what the box is too wide for the scale, measured against a picture 1600 wide. For the catcher
// on a picture 800 wide, 0.45 * 800 = 360, the scaled width is 70, and 360 - (140 - 70) / 2 = 325.
// At 1600 the shift is zero.
void org_depth_box_corner(const ORG_DEPTH_BOX &box, int picture_width, int picture_height, int *left, int *top)
{
    const int w = box.width, h = box.height;
    *left = round_to_int(box.fx * picture_width) - (w - round_to_int(w * picture_width / 1600.0)) / 2;
    *top = round_to_int(box.fy * picture_height) - (h - round_to_int(h * h / 1200.0)) / 2;
}

// Not a pure test: for a fielding box the season totals are recalculated inside the player, which
// is why he is passed without const. Nothing records that a player has been listed, so one man can
// appear in several boxes.
bool org_depth_box_lists(const ORG_DEPTH_BOX &box, PLAYER &player, int32_t league_id)
{
    if (box.position == BOX_ROTATION)
        return player.get_starting_pitcher_grade(league_id, false) >= 3;
    // The limits 3 and 2 meet without overlapping, so a pitcher goes to either the rotation or the
    // bullpen and not to both.
    if (box.position == BOX_BULLPEN)
        return player.position == POSITION_PITCHER && player.get_starting_pitcher_grade(league_id, false) <= 2;
    // Answers for a player's own position before the two season calculations below, which are then
    // not needed.
    if (player.position == box.position)
        return true;
    player.calc_season_fielding_stats(player.league_id, 0, 0, static_cast<int16_t>(box.position), -1);
    // Taken out as a copy before the batting calculation runs on the same player.
    const int32_t games_there = player.fielding_totals.g;
    player.calc_season_batting_stats(player.league_id, 0, 0, SPLIT_OVERALL, -1);
    // The division drops the remainder and the comparison is strict: with 103 games, 103 / 5 is 20
    // and he needs 21 there. With fewer than five games a single one is enough, and with none at
    // all he is not listed.
    return games_there > player.batting_totals.g / 5;
}

// Builds the chart from the outside in: the framed box, its two menus, the field picture, the
// notes, and then a grid for each position. It expects a database to exist, and builds nothing
// when the league is missing or no width remains to the right of left.
void TEAM_PAGE::create_org_depth_chart(int left)
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    const LEAGUE *league = database.get_league(team->league_id);
    if (!league || left >= content->width - 1)
        return;
    // A reference to the shared settings, so the correction below is kept for later builds too.
    ORG_DEPTH_CHART_SETTINGS &settings = org_depth_chart_settings;
    // The league's ranking is one of prospects only.
    if (settings.listing == 1 && settings.ranking == 0)
        settings.ranking = 1;
    auto *box = new (std::nothrow) WM_SCRIPT(team_style("BOX_STATS"), left, 0, content->width - 1, content->height - 1, "");
    if (!box)
        return;
    content->add_child(box, true);
    const int bw = box->width, bh = box->height;
    box->add_child(new WM_SCRIPT(team_style("BOX_STATS_TITLE"), 4, 0, bw - 5, 19, "Organizational Depth Chart"), true);

    // The captions show the current choice, and the items send the new one as the argument of a
    // shared command: 0 or 1 for the listing, 0 to 2 for the ranking. The ranking menu is made
    // inside this block because its place depends on the width of the listing menu.
    if (WM_MENU *listing = content_menu(4, 24, settings.listing == 0 ? "Show: Prospects Only" : "Show: Entire Organization")) {
        listing->add_command_item("Only Prospects", page_owner_callback, TP_ORG_DEPTH_CHART_LISTING, 0, false);
        listing->add_command_item("Entire Organization", page_owner_callback, TP_ORG_DEPTH_CHART_LISTING, 1, false);
        box->add_child(listing, true);
        // Indexed by the ranking value, so the order here is fixed, although the menu below offers
        // the choices the other way round. The clamp guards against a stored value outside the
        // array.
        static const char *const RANKED[] = {"Ranked by: Prospect Ranking", "Ranked by: Potential Ratings",
                                             "Ranked by: Current Ratings"};
        if (WM_MENU *ranking = content_menu(4 + listing->width + 8, 24, RANKED[std::clamp(settings.ranking, 0, 2)])) {
            ranking->add_command_item("Current Ratings", page_owner_callback, TP_ORG_DEPTH_CHART_RANKING, 2, false);
            ranking->add_command_item("Potential Ratings", page_owner_callback, TP_ORG_DEPTH_CHART_RANKING, 1, false);
            // Offered for prospects only, matching the correction at the top of the method.
            if (settings.listing == 0)
                ranking->add_command_item("League Prospect Ranking", page_owner_callback, TP_ORG_DEPTH_CHART_RANKING, 0,
                                          false);
            box->add_child(ranking, true);
        }
    }

    int pw = 0, ph = 0;
    org_depth_chart_picture_size(bw, bh, &pw, &ph);
    // Read once per build; without the file the field stays an empty container.
    IMAGE grass;
    // The custom folder is tried first and wins. A missing or unreadable picture there moves on to
    // the second folder instead of giving up.
    for (const char *root : {"$MYCUSTDATA/ballparks", "$MYAPPDATA/ballparks"}) {
        FOLDER folder;
        if (folder.set_path(root, FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS) && folder.file_exists("default_grass.jpg")
            && grass.read_jpeg_file(folder, "default_grass.jpg", static_cast<int16_t>(pw), static_cast<int16_t>(ph)))
            break;
    }
    if (grass.has_pixels())
        box->add_child(new WM_IMAGE(0, nullptr, 4, 50, &grass, pw, ph), true);
    // Has exactly the size and place of the picture, so the boxes inside can use the coordinates
    // from org_depth_box_corner without adding the offset of 4 and 50.
    auto *field = new WM_SCRIPT(team_style("BLANK"), 4, 50, 4 + pw - 1, 50 + ph - 1, "");
    box->add_child(field, true);

    auto *notes = new WM_SCRIPT(team_style("BLUE_TRANSPARENT_BACKGROUND"), 0, 0, pw - 1, NOTES_HEIGHT - 1, "");
    field->add_child(notes, true);
    const WORLD *world = database.world.get();
    const bool dynamic = world && world->top_prospect_list != 0;
    std::string rank_line = "This minor league system ranks %n out of %r overall.";
    PTRARRAY league_teams;
    league->get_teams(&league_teams, true);
    // Both marks must stay in the sentence above: if find does not meet one, replace throws
    // std::out_of_range.
    rank_line.replace(rank_line.find("%n"), 2, get_ordinal_text(league->get_farm_system_rank(team)).c_str());
    rank_line.replace(rank_line.find("%r"), 2, std::to_string(league_teams.count()));
    const std::string lines[] = {
        rank_line,
        dynamic ? "Prospect rankings are calculated dynamically, based on stats & ratings."
                : "Prospect rankings are determined prior to the season, based on stats & ratings.",
        "To be eligible as a prospect, players must not exceed 45 days of major league service."};
    for (int i = 0; i < 3; ++i)
        notes->add_child(new WM_SCRIPT(team_style("VERDANA_WHITE"), 4, 4 + i * NOTE_LINE_HEIGHT, pw - 5,
                                       4 + (i + 1) * NOTE_LINE_HEIGHT - 1, lines[i].c_str()),
                         true);

    PTRARRAY ranked;
    // Ranked once for all boxes. Each box then walks the list from the best player down and takes
    // those it accepts, so its names need no sorting of their own.
    rank_depth_chart_players(*team, settings.listing, settings.ranking, &ranked);
    static const int16_t WIDTHS[] = {4, 1};
    for (int index = 0; index < ORG_DEPTH_BOX_COUNT; ++index) {
        const ORG_DEPTH_BOX &spot = BOXES[index];
        int x = 0, y = 0;
        org_depth_box_corner(spot, pw, ph, &x, &y);
        field->add_child(new WM_SCRIPT(team_style("BLUE_TRANSPARENT_BACKGROUND"), x, y, x + spot.width, y + spot.height, ""),
                         true);
        // Down to the box's edge: the grid's own borders would otherwise
        // scroll the rotation's fifth and the bullpen's sixth name.
        auto *grid = new (std::nothrow) WM_GRID(x + 4, y + 2, x + spot.width - 2, y + spot.height, 16, 2, WIDTHS,
                                                team_style("GRID_BLANK"), team_style("TABLE_SCROLLBAR"));
        if (!grid)
            continue;
        field->add_child(grid, true);
        grid->set_cell_text(0, 0, spot.title, team_style("VERDANA_WHITE_BOLD"));
        // Row 0 is the title, so the rows run from 1 to the box's number of players. The scan
        // stops as soon as the box is full, which also spares the remaining players the season
        // calculations.
        int row = 1;
        for (int32_t i = 0; i < ranked.count() && row <= spot.players; ++i) {
            PLAYER &player = *ranked.get_as<PLAYER>(i);
            if (!org_depth_box_lists(spot, player, team->league_id))
                continue;
            std::string caption = player.get_full_name().c_str();
            // Only the two pitching boxes name the throwing hand: a throws value of 2 reads "LHP",
            // anything else "RHP".
            if (spot.position == BOX_ROTATION || spot.position == BOX_BULLPEN)
                caption = std::string(player.throws == 2 ? "L" : "R") + "HP " + caption;
            set_player_link_cell(grid, 0, row, player, caption, "VERDANA_WHITE");
            grid->set_cell_text(1, row, short_level_of_team(database, player.team_id).c_str(), team_style("VERDANA_WHITE"));
            ++row;
        }
    }
}
