// history_halls_view.cpp - the history page's lists of players: the Hall of
// Fame of position players and of pitchers, the recently retired players,
// the active players near a milestone, and the league's dated evolution
// notes with their editor.
#include <algorithm>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/league_trans.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/history_page.h"
#include "pages/league/league_home_page.h"
#include "pages/team/team_home_cells.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "reports/league/league_page_values.h"
#include "ui/game/date_selector.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// The award kinds the lists count.
constexpr uint8_t AWARD_PITCHER_OF_THE_YEAR = 4, AWARD_MOST_VALUABLE = 5, AWARD_FIELDING = 7, AWARD_ALL_STAR = 9;

std::string halls_int(int32_t value)
{
    return std::to_string(value);
}

// Makes the scrolling grid that fills the panel and adds it to the content at once, still empty.
// Callers only fill it and must not add it again. Null means the grid couldn't be made, and the
// views then stop.
WM_GRID *halls_grid(PANEL_FRAME &frame, int columns, const int16_t *widths)
{
    WM_SCREEN_OBJECT *content = frame.content();
    WM_GRID *grid = create_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, 20, columns,
                                                widths, skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    if (grid)
        content->add_child(grid, true);
    return grid;
}

// The first left_columns headings are aligned left, over names and other text, and the rest right,
// over figures. The Hall of Fame passes 2, for the player and the year of induction.
void halls_headings(WM_GRID *grid, const std::vector<const char *> &headings, int left_columns)
{
    for (size_t c = 0; c < headings.size(); ++c)
        grid->set_cell_text(static_cast<int>(c), 0, headings[c],
                            skin_style_set(static_cast<int>(c) < left_columns ? "GRID_TITLE_LEFT" : "GRID_TITLE_SMALL_RIGHT"));
}

// Writes the values into neighbouring columns from first_column on. Nothing checks the count
// against the grid: the Hall of Fame's 20 values from column 2 end at 21, the last of its 22
// columns, and the retired list's 18 from column 4 end there too.
void halls_values(WM_GRID *grid, int row, int first_column, const std::vector<std::string> &values)
{
    for (size_t c = 0; c < values.size(); ++c)
        grid->set_cell_text(first_column + static_cast<int>(c), row, values[c].c_str(),
                            skin_style_set("GRID_ENTRY_SMALL_RIGHT"));
}

// Sums both sides of a career, because the retired list shows batting and pitching for each player
// whatever his position. The results replace the player's cached totals and hold until something
// sums them again.
void halls_career_totals(PLAYER &player, int32_t league_id)
{
    player.calc_career_batting_stats(league_id, 1, 0, 1, 0);
    // Averages are derived from the sums, so each of these calls has to follow its own summing.
    player.batting_totals.calc_averages();
    player.calc_career_pitching_stats(league_id, 1, 1, 0);
    player.pitching_totals.calc_averages();
}

// The last organization's larger id first, then the name.
int16_t compare_by_last_organization(const void *a, const void *b, intptr_t)
{
    const auto *left = static_cast<const PLAYER *>(a);
    const auto *right = static_cast<const PLAYER *>(b);
    // Keeps the players of one organization together: ids 12, 5 and 5 give the 12 first, then the
    // two 5s by name. Answering with -1 or 1 means no difference of ids has to fit into the
    // int16_t result.
    if (left->last_organization_id != right->last_organization_id)
        return left->last_organization_id > right->last_organization_id ? -1 : 1;
    return compare_players_by_name(a, b, 0);
}

// A watched statistic: listed when the total is above the threshold and
// what it needs to the next multiple of the step is below the distance.
struct WATCHED_STATISTIC {
    const char *heading;
    // For hits these are 1500, 500 and 200. A total of 2850 needs 150 to reach 3000 and is listed;
    // 2750 needs 250 and isn't.
    int32_t threshold, step, distance;
    // Starts with a space, because it is appended directly to the number.
    const char *unit;
    // Reads the player's cached totals, so the career must have been summed before it is called.
    int32_t (*total)(const PLAYER &player);
};

// The headings state the distance in words, so a changed distance needs its heading changed too.
// Each entry here reads batting totals alone, as the milestone view sums nothing else for hitters.
// The distance itself is excluded: with 2800 hits a player needs exactly 200 and is left out, with
// 2801 he needs 199 and is listed.
const WATCHED_STATISTIC WATCHED_HITTING[] = {
    {"Milestone Hits... (Players within 200 Hits are listed)", 1500, 500, 200, " Hits",
     [](const PLAYER &p) { return p.batting_totals.h; }},
    {"Milestone Home Runs... (Players within 30 Home Runs are listed)", 250, 100, 30, " Home Runs",
     [](const PLAYER &p) { return p.batting_totals.hr; }},
    {"Milestone Runs... (Players within 100 Runs are listed)", 400, 500, 100, " Runs",
     [](const PLAYER &p) { return p.batting_totals.r; }},
    {"Milestone RBI... (Players within 100 RBI are listed)", 400, 500, 100, " RBI",
     [](const PLAYER &p) { return p.batting_totals.rbi; }},
    {"Milestone BB... (Players within 100 BB are listed)", 400, 500, 100, " BB",
     [](const PLAYER &p) { return p.batting_totals.bb; }},
    {"Milestone Stolen Bases... (Players within 50 SB are listed)", 200, 100, 50, " SB",
     [](const PLAYER &p) { return p.batting_totals.sb; }},
};
// Each entry here reads pitching totals alone; the milestone view doesn't sum batting for this
// list, so a batting entry would show whatever was cached before.
const WATCHED_STATISTIC WATCHED_PITCHING[] = {
    {"Milestone Wins... (Players within 20 Wins are listed)", 100, 50, 20, " Wins",
     [](const PLAYER &p) { return p.pitching_totals.w; }},
    {"Milestone K's... (Players within 200 K's are listed)", 1000, 500, 200, " K's",
     [](const PLAYER &p) { return p.pitching_totals.k; }},
    {"Milestone Saves... (Players within 30 Saves are listed)", 150, 50, 30, " Saves",
     [](const PLAYER &p) { return p.pitching_totals.s; }},
    {"Milestone Games... (Players within 50 Games are listed)", 500, 100, 50, " Games",
     [](const PLAYER &p) { return p.pitching_totals.g; }},
};

}  // namespace

// Tells whether a total is close enough to its next milestone, and if so which one and how much is
// missing. The limits here are exclusive while near_milestone takes the least values that still
// count, hence the + 1 on both. For hits the least total becomes 1501 and the least remainder 500
// - 200 + 1 = 301, so 2801 gives milestone 3000 and needs 199.
bool history_milestone_due(int32_t total, int32_t threshold, int32_t step, int32_t distance, int32_t *milestone,
                           int32_t *needs)
{
    // Without a positive step there is no next multiple. Both outputs keep the caller's values in
    // this case.
    if (step <= 0)
        return false;
    // Above the threshold and needing less than the distance: the home
    // page's rule with its least total and least remainder.
    const MILESTONE_STATISTIC statistic{0, "", threshold + 1, step, step - distance + 1};
    return near_milestone(statistic, total, milestone, needs);
}

// One view serves both halls. The flag selects the widths, the headings, the members listed and
// the totals summed, and these have to agree column by column.
void LEAGUE_HISTORY_PAGE::create_hall_of_fame_view(bool pitchers)
{
    DATABASE *database = app_state.database;
    if (!database || !panel_frame)
        return;
    // The first column is fixed at 200 pixels and the others share the rest. The pitchers' second
    // wide column, at index 7, is IP, whose text is longer than a plain count.
    static const int16_t hitter_widths[] = {-200, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static const int16_t pitcher_widths[] = {-200, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    WM_GRID *grid = halls_grid(*panel_frame, 22, pitchers ? pitcher_widths : hitter_widths);
    if (!grid)
        return;
    if (pitchers)
        halls_headings(grid, {"Player", "Inducted", "G", "GS", "W", "L", "SV", "IP", "HA", "HRA", "BB", "K", "CG",
                              "SHO", "K/9", "BB/9", "WHIP", "VORP", "WIN%", "ERA", "AS", "CYY"},
                       2);
    else
        halls_headings(grid, {"Player", "Inducted", "G", "AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "K", "SB",
                              "CS", "AVG", "OBP", "SLG", "OPS", "VORP", "AS", "GG", "MVP"},
                       2);
    // Holds hitters and pitchers alike; the other kind is passed over when the rows are written. A
    // member without statistics in this league isn't collected at all.
    PTRARRAY members;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i)
        if (PLAYER *player = database->players_by_id.get(i);
            player && player->hall_of_fame && player->has_stats_in_league(league_id))
            members.add(player);
    members.sort(compare_players_by_name, 0);
    // Row 0 holds the headings. The count is kept apart from members.count(), which includes the
    // kind not shown.
    int row = 1, count = 0;
    for (int32_t i = 0; i < members.count(); ++i) {
        auto *player = static_cast<PLAYER *>(members.get(i));
        // Skips before the row advances, so the list has no empty lines.
        if ((player->position == 1) != pitchers)
            continue;
        set_player_link_cell(grid, 0, row, *player, player->get_full_name(true).c_str(), "GRID_ENTRY_BUTTON");
        grid->set_cell_text(1, row, halls_int(player->inducted).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
        // Counted for this league alone, and ahead of the branch because both kinds show it.
        const int all_star = player->count_awards(league_id, AWARD_ALL_STAR);
        if (pitchers) {
            player->calc_career_pitching_stats(league_id, 1, 1, 0);
            // The reference points to the player's own cached totals, not to a copy. Its figures
            // are turned into text before anything sums them again.
            const PITCHING_STATS &p = player->pitching_totals.calc_averages();
            halls_values(grid, row, 2,
                         {halls_int(p.g), halls_int(p.gs), halls_int(p.w), halls_int(p.l), halls_int(p.s),
                          innings_text(p.ip, p.ipf), halls_int(p.ha), halls_int(p.hra), halls_int(p.bb), halls_int(p.k),
                          halls_int(p.cg), halls_int(p.sho), double_to_string(p.k9, 2).c_str(),
                          double_to_string(p.bb9, 2).c_str(), double_to_string(p.whip, 2).c_str(),
                          double_to_string(p.vorp, 1).c_str(), double_to_string(p.winp, 3).c_str(),
                          double_to_string(p.era, 2).c_str(), halls_int(all_star),
                          halls_int(player->count_awards(league_id, AWARD_PITCHER_OF_THE_YEAR))});
        } else {
            player->calc_career_batting_stats(league_id, 1, 0, 1, 0);
            const BATTING_STATS &b = player->batting_totals.calc_averages();
            // The order follows the headings from "G" on; the two lists are tied by position only.
            halls_values(grid, row, 2,
                         {halls_int(b.g), halls_int(b.ab), halls_int(b.r), halls_int(b.h), halls_int(b.d),
                          halls_int(b.t), halls_int(b.hr), halls_int(b.rbi), halls_int(b.bb), halls_int(b.k),
                          halls_int(b.sb), halls_int(b.cs), double_to_string(b.avg, 3).c_str(),
                          double_to_string(b.obp, 3).c_str(), double_to_string(b.slg, 3).c_str(),
                          double_to_string(b.ops, 3).c_str(), double_to_string(b.vorp, 1).c_str(), halls_int(all_star),
                          halls_int(player->count_awards(league_id, AWARD_FIELDING)),
                          halls_int(player->count_awards(league_id, AWARD_MOST_VALUABLE))});
        }
        ++row;
        ++count;
    }
    static const int16_t one_column[] = {1};
    // A single column lets the closing line use the full width. It must come after the last
    // player's row, which needs all 22.
    grid->set_column_widths(1, one_column);
    // With nobody to list, this line stands directly under the headings with a count of 0.
    const std::string closing = std::to_string(count) + (pitchers ? " Pitchers inducted" : " Position Players inducted");
    grid->set_cell_text(0, row, closing.c_str(), skin_style_set("GRID_TITLE_LEFT"));
}

// Collects the players from the league's transactions, orders them by their last organization, and
// writes one row for each with both sides of his career. The list is kept in the page's
// player_list, where grid row r shows entry r - 1.
void LEAGUE_HISTORY_PAGE::create_recently_retired_view()
{
    DATABASE *database = app_state.database;
    if (!database || !panel_frame)
        return;
    static const int16_t widths[] = {-140, -60, -60, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -50};
    WM_GRID *grid = halls_grid(*panel_frame, 22, widths);
    if (!grid)
        return;
    halls_headings(grid, {"Player", "Team", "Retired", "Pos", "G", "H", "HR", "RBI", "SB", "AVG", "OBP", "SLG", "W",
                          "L", "SV", "IP", "BB", "K", "ERA", "AS", "GG", "MVP/CY"},
                   3);
    // The list belongs to the page and outlives this call, so without clearing it a second build
    // would add to the first. It is emptied before the league is looked up; if there is no league,
    // the headings stand over an empty list.
    player_list.clear();
    WORLD *world = get_loaded_world();
    const LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return;
    // Walks from the last transaction back to the first. Players the database no longer knows are
    // passed over.
    for (int32_t i = league->transactions.count() - 1; i >= 0; --i)
        if (const LEAGUE_TRANS *move = league->transactions.get(i); move && move->trans_type == 6)
            if (PLAYER *player = database->get_player(move->player_id))
                player_list.add(player);
    // Must be done before the rows are written, since the row number is taken from the list index.
    player_list.sort(compare_by_last_organization, 0);
    for (int32_t i = 0; i < player_list.count(); ++i) {
        auto *player = static_cast<PLAYER *>(player_list.get(i));
        const int row = i + 1;
        // The two references below read what this call leaves in the player.
        halls_career_totals(*player, league_id);
        const BATTING_STATS &b = player->batting_totals;
        const PITCHING_STATS &p = player->pitching_totals;
        set_player_link_cell(grid, 0, row, *player, player->get_full_name(true).c_str(), "GRID_ENTRY_BUTTON");
        // The last organization may not resolve to a team, in which case a dash takes the place of
        // the abbreviation.
        const bool has_team = database->get_team(player->last_organization_id) != nullptr;
        grid->set_cell_text(1, row, has_team ? database->get_team_abbr(player->last_organization_id).c_str() : "-",
                            skin_style_set("GRID_ENTRY_LEFT"));
        grid->set_cell_text(2, row, halls_int(player->retirement_year).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
        grid->set_cell_text(3, row, get_position_name(player->position, false, false).c_str(), skin_style_set("GRID_ENTRY_SMALL_RIGHT"));
        // Batting and pitching each keep their own count of games, and one game can be in both.
        // The larger is shown rather than the sum: 120 and 340 give 340. The last column does add
        // its two awards, so one of the first kind and two of the second show as 3.
        halls_values(grid, row, 4,
                     {halls_int(std::max(b.g, p.g)), halls_int(b.h), halls_int(b.hr), halls_int(b.rbi), halls_int(b.sb),
                      double_to_string(b.avg, 3).c_str(), double_to_string(b.obp, 3).c_str(),
                      double_to_string(b.slg, 3).c_str(), halls_int(p.w), halls_int(p.l), halls_int(p.s),
                      innings_text(p.ip, p.ipf), halls_int(p.bb), halls_int(p.k), double_to_string(p.era, 2).c_str(),
                      halls_int(player->count_awards(league_id, AWARD_ALL_STAR)),
                      halls_int(player->count_awards(league_id, AWARD_FIELDING)),
                      halls_int(player->count_awards(league_id, AWARD_MOST_VALUABLE)
                                + player->count_awards(league_id, AWARD_PITCHER_OF_THE_YEAR))});
    }
}

// Sums every candidate's career once, then writes a section for each watched statistic from those
// cached totals. Nothing between the sections may sum the players for another league or season, or
// the later sections would read the wrong figures.
void LEAGUE_HISTORY_PAGE::create_milestone_watch_view(bool pitchers)
{
    DATABASE *database = app_state.database;
    if (!database || !panel_frame)
        return;
    static const int16_t widths[] = {-200, -35, 2, 2, 1, 1};
    WM_GRID *grid = halls_grid(*panel_frame, 6, widths);
    if (!grid)
        return;
    PTRARRAY candidates;
    // Active players without statistics in this league are left out before any summing is done.
    for (PLAYER *player : database->active_players)
        if (player && player->has_stats_in_league(league_id)) {
            // Only the side the chosen sections read is summed. Averages aren't needed, as the
            // watched figures are plain counts.
            if (pitchers)
                player->calc_career_pitching_stats(league_id, 1, 1, 0);
            else
                player->calc_career_batting_stats(league_id, 1, 0, 1, 0);
            candidates.add(player);
        }
    static const int16_t one_column[] = {1};
    int row = 0;
    const WATCHED_STATISTIC *sections = pitchers ? WATCHED_PITCHING : WATCHED_HITTING;
    // The size has to be taken from the arrays themselves, since the pointer above no longer knows
    // its length. Table and count must be chosen by the same flag.
    const size_t section_count = pitchers ? std::size(WATCHED_PITCHING) : std::size(WATCHED_HITTING);
    for (size_t s = 0; s < section_count; ++s) {
        const WATCHED_STATISTIC &section = sections[s];
        // The previous section left the grid at six columns, so each section goes back to one for
        // its heading and then to six again for its titles and rows.
        grid->set_column_widths(1, one_column);
        grid->set_cell_text(0, row++, section.heading, skin_style_set("GRID_TITLE_LEFT"));
        grid->set_column_widths(6, widths);
        static const char *const titles[] = {"Player", "Age", "Team", "Milestone", "Current", "Needs"};
        for (int c = 0; c < 6; ++c)
            grid->set_cell_text(c, row, titles[c], skin_style_set("GRID_TITLE_LEFT"));
        ++row;
        // Larger totals first, equal ones by name.
        std::vector<PLAYER *> sorted;
        // Each section starts from a fresh copy in candidate order, because every statistic has
        // its own ranking.
        for (int32_t i = 0; i < candidates.count(); ++i)
            sorted.push_back(static_cast<PLAYER *>(candidates.get(i)));
        // Being stable, the sort leaves players with the same total and an equal name comparison
        // in candidate order.
        std::stable_sort(sorted.begin(), sorted.end(), [&](const PLAYER *a, const PLAYER *b) {
            const int32_t ta = section.total(*a), tb = section.total(*b);
            if (ta != tb)
                return ta > tb;
            // The name comparison answers with a sign, while the sort needs a strict "comes
            // before"; equal names must therefore give false.
            return compare_players_by_name(a, b, 0) < 0;
        });
        for (PLAYER *player : sorted) {
            const int32_t total = section.total(*player);
            int32_t milestone = 0, needs = 0;
            // The whole list is sorted and the players not due are dropped here, without using up
            // a row. A section with nobody due keeps its heading and titles.
            if (!history_milestone_due(total, section.threshold, section.step, section.distance, &milestone, &needs))
                continue;
            set_player_link_cell(grid, 0, row, *player, player->get_full_name().c_str(), "GRID_ENTRY_BUTTON");
            grid->set_cell_text(1, row, halls_int(player->age).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            // The left click leads to the team's page. The right click is set on the returned
            // button, so it is left out when the grid returns none.
            if (WM_BUTTON *team = grid->set_cell_button(2, row, database->get_team_name(player->team_id, true).c_str(),
                                                        skin_style_set("GRID_ENTRY_BUTTON"),
                                                        APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE,
                                                        player->team_id, BUTTON_ON_RELEASE))
            {
                // A right click opens the player's action menu.
                team->link_callback = APP_FRAMEWORK::global_handle_callback;
                team->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
                team->link_word_2 = player->player_id;
            }
            // For 2850 hits the three cells read "3000 Hits", "2850 Hits" and "150 Hits".
            grid->set_cell_text(3, row, (halls_int(milestone) + section.unit).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            grid->set_cell_text(4, row, (halls_int(total) + section.unit).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            grid->set_cell_text(5, row, (halls_int(needs) + section.unit).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            ++row;
        }
    }
}

// Lists the league's notes with an editable date and text and a delete button each, then a button
// for a new entry. All three controls of a row carry the note's index in league_notes, not the row
// number, so the list mustn't be reordered while this grid is in use without building it again.
void LEAGUE_HISTORY_PAGE::create_league_evolution_view()
{
    if (!panel_frame)
        return;
    static const int16_t widths[] = {-268, 8, 1};
    WM_SCREEN_OBJECT *content = panel_frame->content();
    WM_GRID *grid = create_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, 20, 3, widths,
                                                skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    grid->set_cell_text(0, 0, "Date", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_cell_text(1, 0, "Description", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_cell_text(2, 0, "", skin_style_set("GRID_TITLE_SMALL_RIGHT"));
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    // Without a league the grid still appears, but with the headings alone and no button to add a
    // note.
    if (league) {
        // Reorders the league's own list, not a copy. It has to happen before the loop, which
        // hands out indexes into the sorted list.
        sort_league_notes_newest_first(*league);
        int row = 1;
        // The oldest note at the top.
        for (int32_t i = league->league_notes.count() - 1; i >= 0; --i) {
            // Counting down through a list sorted newest first gives the oldest first: of three
            // notes, index 2 stands in row 1 and index 0 in row 3.
            LEAGUE_NOTE *note = league->league_notes.get(i);
            // A null entry takes no row but keeps its index, so the row can't be worked out from
            // the index.
            if (!note)
                continue;
            // The years offered reach 50 to either side of the note's own, so a note of 1995 can
            // be moved between 1945 and 2045.
            grid->set_cell(0, row,
                           new DATE_SELECTOR(page_owner_callback, HISTORY_NOTE_DATE, 328, 20, note->date,
                                             note->date.year - 50, note->date.year + 50, "DIALOG", i));
            auto *edit = new WM_TEXT_EDIT(HISTORY_NOTE_TEXT, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0,
                                          0, 300, 500, note->description.c_str(), i);
            edit->notify_on_change = true;
            grid->set_cell(1, row, edit);
            grid->set_cell_button(2, row, "Delete", skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                                  HISTORY_NOTE_DELETE, i, BUTTON_ON_RELEASE);
            ++row;
        }
        // A blank row separates the notes from the button. Without notes the blank is row 1 and
        // the button stands in row 2.
        grid->set_cell_text(0, row++, "", skin_style_set("GRID_ENTRY_LEFT"));
        // The extra word is 0 because there is no note yet to point to.
        grid->set_cell_button(0, row, "Add New Entry", skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                              HISTORY_NOTE_ADD, 0, BUTTON_ON_RELEASE);
    }
    content->add_child(grid, true);
}

// Sorts the league's notes in place, the latest date first. The evolution view calls this before
// it uses list indexes to identify the notes.
void sort_league_notes_newest_first(LEAGUE &league)
{
    // Day, month and year: notes of one day keep no defined order.
    const auto day_number = [](const CALENDAR_DATE &date) { return date.year * 10000 + date.month * 100 + date.day; };
    // Each date becomes one number whose order is the calendar's, as day and month take two digits
    // each: 15 March 2024 is 20240315, ahead of 20240229. The sort wants the sign of the
    // comparison, and -1 puts the later date first.
    league.league_notes.sort([&](const LEAGUE_NOTE *a, const LEAGUE_NOTE *b) {
        // Null entries count as 0, so they gather at the end, behind the dated notes.
        const int left = a ? day_number(a->date) : 0, right = b ? day_number(b->date) : 0;
        return left > right ? -1 : left < right ? 1 : 0;
    });
}
