// team_home_boxes.cpp - the home tab's boxes of the team's own players:
// injuries, primary lineup, rotation, bullpen, who's hot and who's not,
// and the minor league system and top prospects of the wide layout.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_home_layout.h"
#include "pages/team/team_page.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "reports/league/league_page_values.h"
#include "reports/teams/team_prospect_pages.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Builds the boxes of the home tab that show the team's own players, plus the farm system and
// prospects boxes. Each create method makes a grid, adds it to the frame's content and writes rows
// from the top down, leaving its box out when the grid cannot be made. The box edges of the staff
// column come from team_staff_layout, so drawing and arithmetic stay apart. Season and recent
// totals live inside the PLAYER objects and are overwritten by each calculation, so a row
// calculates first and turns the numbers into text at once. Roster boxes likewise ask the team for
// the list they need just before reading team->players.
constexpr int STAFF_ROW_HEIGHT = 20;
// A value of injury_left that is not a length of time: team_home_injury_text shows it as a pending
// diagnosis and must test for it before it formats a duration.
constexpr int UNDIAGNOSED = 1000;

// Writes the text, then clears both alignment flags on the cell that comes back, so the text is
// neither left nor right aligned whatever the style set. When no cell comes back the flags are
// skipped.
void set_plain_cell(WM_GRID *grid, int column, int row, const std::string &text, const char *style_name)
{
    if (WM_SCRIPT *cell = grid->set_cell_text(column, row, text.c_str(), team_style(style_name)))
        cell->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
}

// Lays out the title row in three columns, then switches the grid to five for the pitcher rows
// that follow. The order matters: the title cells must be set while the three widths hold. The
// last two widths, -52 and -40, are the same in both sets, which keeps REC and ERA above their
// values.
void set_staff_header(WM_GRID *grid, const char *title)
{
    static const int16_t widths[] = {1, -52, -40};
    grid->set_column_widths(3, widths);
    grid->set_row_height(STAFF_ROW_HEIGHT);
    grid->set_cell_text(0, 0, title, team_style("GRID_TITLE_LEFT"));
    grid->set_cell_text(1, 0, "REC", team_style("GRID_TITLE_RIGHT"));
    grid->set_cell_text(2, 0, "ERA", team_style("GRID_TITLE_RIGHT"));
    static const int16_t rows[] = {-24, -24, 1, -52, -40};
    grid->set_column_widths(5, rows);
}

// Slot label, then for a pitcher his hand, link, record and ERA.
void set_pitcher_row(WM_GRID *grid, int row, const std::string &slot, const char *slot_style, PLAYER *pitcher,
                     int32_t league_id, bool closer)
{
    // The slot label is written before the null check, so an unfilled slot still shows its number
    // or role with the rest of the row blank.
    set_plain_cell(grid, 0, row, slot, slot_style);
    if (!pitcher)
        return;
    // Refills pitching_totals for this league's season; the reference below reads those same
    // totals, so it must come after this call.
    pitcher->calc_season_pitching_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
    const PITCHING_STATS &season = pitcher->pitching_totals;
    grid->set_cell_text(1, row, get_throws_text(pitcher->throws, false).c_str(), team_style("GRID_ENTRY"));
    set_player_link_cell(grid, 2, row, *pitcher, pitcher->get_initial_and_last_name().c_str());
    // A closer's record is his saves, even with none: 0 saves gives "0 SV". This differs from
    // pitcher_season_line, which goes by the save count and not by the role.
    const std::string record = closer ? std::to_string(season.s) + " SV" : won_lost_text(season.w, season.l);
    grid->set_cell_text(3, row, record.c_str(), team_style("GRID_ENTRY_RIGHT"));
    grid->set_cell_text(4, row, decimals_text(2, season.era).c_str(), team_style("GRID_ENTRY_RIGHT"));
}

// Formats whatever totals the player holds at the moment, so calc_recent_form must have run on him
// last; after a season calculation the same line would show season numbers.
std::string form_line(const PLAYER &player)
{
    if (player.position == POSITION_PITCHER)
        return pitcher_season_line(player.pitching_totals) + ", " + std::to_string(player.pitching_totals.k) + " K";
    return batter_form_line(player.batting_totals);
}

std::string league_level_text(const DATABASE &database, int32_t league_id)
{
    return get_league_level_name(database.get_league_level(league_id), false).c_str();
}

}  // namespace

// Stacks the rotation, bullpen and form boxes from pixel 210 down. With 5 starters rotation_height
// is 5 * 20 + 28 = 128, so the rotation ends at 337 and the bullpen starts at 340. The form box
// needs a height of at least 568 there (568 - 340 - 148 = 80); the bullpen then ends at 487 and
// the form box starts at 490. In a lower column the bullpen takes all the room down to height - 1.
TEAM_STAFF_LAYOUT team_staff_layout(int rotation_size, int height)
{
    TEAM_STAFF_LAYOUT layout;
    const int rotation_height = rotation_size * STAFF_ROW_HEIGHT + 28;
    layout.rotation_bottom = 209 + rotation_height;
    layout.bullpen_top = rotation_height + 212;
    layout.with_form = height - layout.bullpen_top - 148 >= 80;
    layout.bullpen_bottom = layout.with_form ? layout.bullpen_top + 147 : height - 1;
    // Set in both cases, but it only has a use when with_form is true; without it the bullpen
    // covers this area.
    layout.form_top = layout.bullpen_top + 150;
    return layout;
}

// Joins an injury part and a disabled list part, either of which may be missing. A player on the
// 60-day list with 40 days left and no injury gives "60-Day DL, 40 Days left."; with an injury as
// well, "; " stands between the two. A player with neither gives an empty text.
std::string team_home_injury_text(const PLAYER &player)
{
    std::string text;
    if (player.injury_is_injured) {
        // The order of the tests matters: an ended career wins over any length, and the
        // undiagnosed value must be caught before get_duration_text would print it as a length.
        if (player.injury_career_ending)
            text = "Career Over!";
        else if (player.injury_left == UNDIAGNOSED)
            text = "Diagnosis pending";
        else
            text = std::string(player.injury_dtd_injury ? "DtD, " : "Out, ")
                   + get_duration_text(player.injury_left, true).c_str();
    }
    // With no days left the list part is dropped, even while is_on_dl is still set.
    if (player.is_on_dl && player.injury_dl_left > 0) {
        if (!text.empty())
            text += "; ";
        text += std::string(player.is_on_dl60 ? "60-Day " : "") + "DL, " + std::to_string(player.injury_dl_left)
                + " Days left.";
    }
    return text;
}

// Lists each injured or disabled player in two rows, his link above and the injury text below,
// from row 1 on because row 0 is the title.
void TEAM_PAGE::create_home_injuries(int left, int top, int right, int bottom)
{
    WM_GRID *grid = add_titled_box(frame->content(), left, top, right, bottom, true, "GRID_BEIGE_ONLY_USED",
                                   "CURRENT INJURIES", "GRID_TITLE_BEIGE_LEFT", 1, nullptr, 20);
    if (!grid)
        return;
    // Must come before the loop: create_home_form asks for the active roster and reads the same
    // team->players, so this box cannot count on what an earlier call left there.
    team->get_roster();
    int row = 1;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        // The same conditions under which team_home_injury_text returns a text, so a listed player
        // never has a blank second row. A change to one needs the same change in the other.
        if (!player || !(player->injury_is_injured || (player->is_on_dl && player->injury_dl_left > 0)))
            continue;
        set_player_link_cell(grid, 0, row++, *player,
                             short_position_text(*player) + " " + player->get_full_name().c_str());
        grid->set_cell_text(0, row++, team_home_injury_text(*player).c_str(), team_style("GRID_ENTRY_RIGHT"));
    }
}

// Builds the staff column from top to bottom: lineup, rotation, bullpen and, where the height
// allows, the form box. The league is used without a check because create_home_view has already
// returned when the team's league is not found.
void TEAM_PAGE::create_home_staff(int left, int right, int bottom)
{
    LEAGUE *league = app_state.database->get_league(team->league_id);
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    // The primary lineup.
    WM_GRID *grid = create_grid_with_background(content, left, 0, right, 207, STAFF_ROW_HEIGHT, 1, nullptr,
                                                team_style("GRID_DEFAULT_ROW_HIGHLIGHT"), team_style("TABLE_SCROLLBAR"));
    if (grid) {
        content->add_child(grid, true);
        static const int16_t header[] = {1, -40, -24, -32};
        grid->set_column_widths(4, header);
        grid->set_cell_text(0, 0, "PRIMARY LINEUP", team_style("GRID_TITLE_LEFT"));
        static const char *const titles[] = {"AVG", "HR", "RBI"};
        for (int c = 0; c < 3; ++c)
            grid->set_cell_text(c + 1, 0, titles[c], team_style("GRID_TITLE_RIGHT"));
        static const int16_t widths[] = {-24, -16, 1, -24, -40, -24, -32};
        // Seven columns for the players after four for the title row. The last three widths repeat
        // those of the header, so AVG, HR and RBI stand above their numbers.
        grid->set_column_widths(7, widths);
        // Picks which of the team's stored lineups is shown: index 2 when the sub league uses the
        // designated hitter, else index 0.
        const int kind = league->sub_league_uses_dh(team->sub_league_id) ? 2 : 0;
        for (int spot = 0; spot < LINEUP_SPOTS; ++spot) {
            const int row = spot + 1;
            // The batting order number comes before the player is looked up, so a spot without a
            // player keeps its number and the later spots keep their rows.
            set_plain_cell(grid, 0, row, std::to_string(spot + 1), "GRID_ENTRY");
            const LINEUP_SPOT &entry = team->lineups[kind][spot];
            PLAYER *player = database.get_player(entry.player_id);
            if (!player)
                continue;
            player->calc_season_batting_stats(team->league_id, 0, 0, SPLIT_OVERALL, -1);
            const BATTING_STATS &season = player->batting_totals;
            grid->set_cell_text(1, row, get_bats_text(player->bats, false).c_str(), team_style("GRID_ENTRY"));
            set_player_link_cell(grid, 2, row, *player, player->get_initial_and_last_name().c_str());
            // The position comes from the lineup entry and not from the player, so a man playing
            // out of his usual place shows where he plays in this lineup.
            grid->set_cell_text(3, row, get_position_name(entry.position, false, false).c_str(), team_style("GRID_ENTRY"));
            grid->set_cell_text(4, row, double_to_string(season.avg, 3).c_str(), team_style("GRID_ENTRY_RIGHT"));
            grid->set_cell_text(5, row, std::to_string(season.hr).c_str(), team_style("GRID_ENTRY_RIGHT"));
            grid->set_cell_text(6, row, std::to_string(season.rbi).c_str(), team_style("GRID_ENTRY_RIGHT"));
        }
    }
    const PITCHING_STAFF &staff = team->pitching_staff;
    // The cap applies to both the box height and the loop below, which keeps the rows and the
    // reads from staff.rotation within STAFF_MAX_ROTATION.
    const int rotation_size = std::min<int>(staff.rotation_size, STAFF_MAX_ROTATION);
    // bottom is the last pixel row, while the layout wants a height, hence the added 1.
    const TEAM_STAFF_LAYOUT layout = team_staff_layout(rotation_size, bottom + 1);
    grid = create_grid_with_background(content, left, layout.rotation_top, right, layout.rotation_bottom,
                                       STAFF_ROW_HEIGHT, 1, nullptr, team_style("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                       team_style("TABLE_SCROLLBAR"));
    if (grid) {
        content->add_child(grid, true);
        set_staff_header(grid, "STARTING ROTATION");
        for (int slot = 0; slot < rotation_size; ++slot)
            set_pitcher_row(grid, slot + 1, std::to_string(slot + 1),
                            slot + 1 == staff.next_starter ? "GRID_ENTRY_BLUE" : "GRID_ENTRY",
                            database.get_player(staff.rotation[slot]), team->league_id, false);
    }
    grid = create_grid_with_background(content, left, layout.bullpen_top, right, layout.bullpen_bottom,
                                       STAFF_ROW_HEIGHT, 1, nullptr, team_style("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                       team_style("TABLE_SCROLLBAR"));
    if (grid) {
        content->add_child(grid, true);
        set_staff_header(grid, "BULLPEN");
        // The order here is the order on screen, and a low box cuts it from the end, so the closer
        // stays longest. The closer must also remain the first entry, since the loop passes i == 0
        // as the closer flag.
        const struct {
            const char *role;
            int32_t player_id;
        } pen[] = {{"CL", staff.closers[0]},          {"SU", staff.setup_relievers[0]}, {"SU", staff.setup_relievers[1]},
                   {"MR", staff.middle_relievers[0]}, {"MR", staff.middle_relievers[1]},
                   {"MR", staff.middle_relievers[2]}, {"MR", staff.middle_relievers[3]},
                   {"MU", staff.mopup_relievers[0]},  {"MU", staff.mopup_relievers[1]}};
        // Takes 24 pixels off for the title and divides the rest into rows. A grid height of 148
        // gives (148 - 24) / 20 = 6, so the list ends after the third MR entry; nine rows need a
        // height of 204.
        const int rows = std::min(9, (grid->height - 24) / STAFF_ROW_HEIGHT);
        for (int i = 0; i < rows; ++i)
            set_pitcher_row(grid, i + 1, pen[i].role, "GRID_ENTRY", database.get_player(pen[i].player_id),
                            team->league_id, i == 0);
    }
    if (layout.with_form)
        create_home_form(left, layout.form_top, right, bottom);
}

// Collects the active players who have either form flag, then writes two lists from the same
// sorted vector: first those with recent_form_a, then the others. A player with both flags appears
// only in the first list.
void TEAM_PAGE::create_home_form(int left, int top, int right, int bottom)
{
    WM_GRID *grid = create_grid_with_beige_background(frame->content(), left, top, right, bottom, STAFF_ROW_HEIGHT, 1,
                                                      nullptr, team_style("GRID_BEIGE_ONLY_USED"), team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    frame->content()->add_child(grid, true);
    // Makes the active roster the one read from team->players below, in place of the list
    // create_home_injuries asked for.
    team->get_active_roster(false);
    std::vector<PLAYER *> in_form;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        if (!player)
            continue;
        player->calc_recent_form(team->league_id);
        if (player->recent_form_a || player->recent_form_b)
            in_form.push_back(player);
    }
    // Higher position numbers come first, and players at the same position follow in order of id,
    // so the list has the same order each time the tab is built.
    std::stable_sort(in_form.begin(), in_form.end(), [](const PLAYER *a, const PLAYER *b) {
        if (a->position != b->position)
            return a->position > b->position;
        return a->player_id < b->player_id;
    });
    // Counts entries, not rows: the two titles take 40 pixels and each player two rows of 20. A
    // height of 200 gives (200 - 40) / 40 = 4 entries for both lists together.
    const int room = (grid->height - 40) / 40;
    int row = 0, used = 0;
    auto add_entry = [&](PLAYER &player) {
        // calc_recent_form leaves the recent totals in the player.
        player.calc_recent_form(team->league_id);
        set_player_link_cell(grid, 0, row++, player, player.get_full_name().c_str());
        grid->set_cell_text(0, row++, form_line(player).c_str(), team_style("GRID_ENTRY_RIGHT"));
        ++used;
    };
    grid->set_cell_text(0, row++, "WHO'S HOT?", team_style("GRID_TITLE_BEIGE_LEFT"));
    bool listed = false;
    for (PLAYER *player : in_form) {
        // Stops one entry short of the room so the second list keeps a place. With room for 4, at
        // most 3 players are listed here and at least one can follow below.
        if (used >= room - 1)
            break;
        if (player->recent_form_a) {
            add_entry(*player);
            listed = true;
        }
    }
    if (!listed) {
        grid->set_cell_text(0, row++, "Nobody.", team_style("GRID_ENTRY_LEFT"));
        // The "Nobody." row counts as a whole entry although it fills one row, so with room for 4
        // the second list can then take 3 players.
        ++used;
    }
    grid->set_cell_text(0, row++, "WHO'S NOT?", team_style("GRID_TITLE_LEFT"));
    listed = false;
    for (PLAYER *player : in_form) {
        if (used >= room)
            break;
        // Within in_form a player without recent_form_a must have recent_form_b, so this one test
        // picks out the second group.
        if (!player->recent_form_a) {
            add_entry(*player);
            listed = true;
        }
    }
    if (!listed)
        grid->set_cell_text(0, row++, "Nobody.", team_style("GRID_ENTRY_LEFT"));
}

// Gives each affiliate a logo and a small panel with three lines: a link to its page, its record,
// and its league with the level.
void TEAM_PAGE::create_minor_league_system_box(int left, int right, int bottom)
{
    DATABASE &database = *app_state.database;
    static const int16_t widths[] = {-50, -8, 1};
    WM_GRID *grid = add_titled_box(frame->content(), left, 0, right, bottom, false, "GRID_DEFAULT_FIXED_TOP",
                                   "MINOR LEAGUE SYSTEM", "GRID_TITLE_LEFT", 3, widths, 50);
    if (!grid)
        return;
    PTRARRAY affiliates;
    // Fills a list local to this call, in the order in which the rows appear; row 0 holds the
    // title, so affiliate i goes into row i + 1.
    ai_team_link.get_affiliates_by_level(team, &affiliates);
    for (int32_t i = 0; i < affiliates.count(); ++i) {
        TEAM &affiliate = *affiliates.get_as<TEAM>(i);
        const int row = i + 1;
        set_logo_cell(grid, 0, row, affiliate);
        WM_SCRIPT *panel = make_cell_panel(grid, 2, row, 49, 40);
        if (!panel)
            continue;
        const int w = panel->width;
        auto *link = new (std::nothrow) WM_BUTTON(COMMAND_OPEN_TEAM_PAGE, APP_FRAMEWORK::global_handle_callback, 0, 2,
                                                  w - 1, 16, team_style("GRID_ENTRY_BUTTON"),
                                                  affiliate.get_name_copy(true).c_str(), nullptr, affiliate.team_id);
        // If the button cannot be made, the panel still gets its record and league lines.
        if (link) {
            link->set_draw_flags(BUTTON_CAPTION_LEFT);
            panel->add_child(link, true);
        }
        // Guards the division below for a team that has not played: 12 wins and 8 losses give 12 /
        // 20 = 0.6, while 0 and 0 give 0.0.
        const int decided = affiliate.w + affiliate.l;
        const std::string record = "Rec: " + won_lost_text(affiliate.w, affiliate.l) + ", "
                                   + double_to_string(decided > 0 ? static_cast<double>(affiliate.w) / decided : 0.0, 3).c_str()
                                   + ", " + standings_games_behind_text(affiliate.gb) + " GB, "
                                   + get_ordinal_text(affiliate.pos).c_str();
        add_panel_text(panel, 2, 17, w - 1, 31, record, "GRID_ENTRY_LEFT", LABEL_LEFT);
        const std::string league = std::string(database.get_league_name(affiliate.league_id).c_str()) + " ("
                                   + league_level_text(database, affiliate.league_id) + " )";
        add_panel_text(panel, 2, 33, w - 1, 47, league, "GRID_ENTRY_LEFT", LABEL_LEFT);
        // The grid takes over the panel only when set_cell accepts it; a refused panel still
        // belongs to this method and is deleted with the children added to it.
        if (!grid->set_cell(2, row, panel))
            delete panel;
    }
}

// The home tab's form of the prospects box; passing false makes the number of players follow the
// box height.
void TEAM_PAGE::create_home_prospects(int left, int top, int right, int bottom)
{
    create_prospects_box(left, top, right, bottom, false);
}

// Shared by the home tab and the overview form. The flag changes the grid style, is handed on to
// the ranking, and sets the limit: a fixed OVERVIEW_PROSPECTS, or as many rows of 40 as fit.
void TEAM_PAGE::create_prospects_box(int left, int top, int right, int bottom, bool overview)
{
    DATABASE &database = *app_state.database;
    const LEAGUE *league = database.get_league(team->league_id);
    static const int16_t widths[] = {-27, -8, 1};
    WM_GRID *grid = add_titled_box(frame->content(), left, top, right, bottom, true,
                                   overview ? "GRID_BEIGE_FIXED_TOP" : "GRID_BEIGE_ONLY_USED", "TOP PROSPECTS",
                                   "GRID_TITLE_LEFT", 3, widths, 40);
    if (!grid)
        return;
    // The ranking goes into the page's possible_free_agents member and the loop reads it from
    // there, so this box shares that list with any other user of the member. Without a league the
    // season year is passed as 0.
    rank_team_prospects(database, *team, league ? league->season_year : 0, overview, &possible_free_agents);
    // At a grid height of 304 the home tab shows (304 - 24) / 40 = 7 prospects; the loop also ends
    // earlier when the list is shorter.
    const int limit = overview ? OVERVIEW_PROSPECTS : (grid->height - 24) / 40;
    for (int32_t i = 0; i < possible_free_agents.count() && i < limit; ++i) {
        PLAYER &player = *possible_free_agents.get_as<PLAYER>(i);
        const int row = i + 1;
        // The size matches the first column's -27 and the row height of 40 given to
        // add_titled_box.
        set_picture_cell(grid, 0, row, player, 27, 40);
        WM_SCRIPT *panel = make_cell_panel(grid, 2, row, 38, 39);
        if (!panel)
            continue;
        const int w = panel->width;
        // Link and club share the top line, two thirds to one: in a panel 150 wide the link covers
        // 0 to 99 and the club text 100 to 149.
        if (WM_BUTTON *link = make_player_link(0, 6, 2 * w / 3 - 1, 20, player,
                                               short_position_text(player) + " " + player.get_full_name().c_str(),
                                               "GRID_ENTRY_BUTTON"))
            panel->add_child(link, true);
        const TEAM *own = database.get_team(player.team_id);
        // A player whose team is not found gets an empty abbreviation, and the level in brackets
        // still follows.
        const std::string where = std::string(own ? own->abbr.c_str() : "") + " ("
                                  + league_level_text(database, player.league_id) + ")";
        add_panel_text(panel, 2 * w / 3, 6, w - 1, 20, where, "GRID_ENTRY_RIGHT", LABEL_RIGHT);
        std::string line;
        // Statistics are taken for the player's own league, not the page team's, because a
        // prospect may play for an affiliate in another league.
        if (player.position == POSITION_PITCHER) {
            player.calc_season_pitching_stats(player.league_id, 0, 0, SPLIT_OVERALL, -1);
            line = pitcher_season_line(player.pitching_totals);
        } else {
            player.calc_season_batting_stats(player.league_id, 0, 0, SPLIT_OVERALL, -1);
            line = batter_season_line(player.batting_totals);
        }
        add_panel_text(panel, 2, 22, w - 1, 36, line, "GRID_ENTRY_LEFT", LABEL_LEFT);
        if (!grid->set_cell(2, row, panel))
            delete panel;
    }
}
