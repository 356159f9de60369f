// structure_rules_options.cpp - the league structure and rules group: the
// placement and structure rows, the names and affiliations, the rules of a
// top-level league and the block of a minor league, on both option pages;
// then the league options page's effects after their rows stored.
#include "pages/options/structure_rules_options.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "ai/organization/affiliates.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/season_events.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/geography_comparisons.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/world.h"
#include "pages/options/league_options_page.h"
#include "pages/options/option_grid.h"
#include "pages/options/setup_option_effects.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "setup/new_game/new_game_leagues.h"
#include "setup/new_game/new_game_options.h"
#include "setup/world/new_world_builders.h"
#include "ui/game/help_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/calendar_date.h"
#include "utilities/game_value_text.h"

namespace {

// Draws the placement, structure, names and rules views of the two option pages from a league's
// record, and carries out what a changed value means on the league options page. Each input row is
// given a command id; on the league options page the effects table near the end maps many of those
// ids to a function that updates teams, calendar events or AI rosters. The registration function
// at the bottom ties builders, effects and date handlers to the pages. Builders are not purely
// readers: some correct the league's rules while drawing, so the order of rows inside them
// matters.
constexpr int16_t PAIR_CELLS[] = {1, 1};
constexpr int16_t ONE_CELL[] = {1};
constexpr int16_t FOUR_CELLS[] = {1, 1, 1, 1};
// Relative room for the team table's columns. The fifth entry belongs to the affiliation column
// and comes into play only when team_rows asks for five columns instead of four.
constexpr int16_t TEAM_COLUMNS[] = {3, 3, 1, 2, 3};
constexpr int16_t PREVIEW_COLUMNS[] = {1, 1};
// One command shared by the nation lists of all teams. The team is therefore not part of this
// number and reaches team_nation_changed separately, through the context's extra value.
constexpr int32_t TEAM_NATION_COMMAND = 50000;
// The team id is added to this base when the list is drawn and taken off again in
// affiliation_changed, so 40057 means team 57. The effects table covers 40000 to 49999, which
// leaves room for team ids up to 9999.
constexpr int32_t AFFILIATION_BASE = 40000;
// Upper bound for the loops over sub leagues. It also sizes the preview's array of columns and is
// built into the paired command ids such as 201/202 and 1043/1044, so raising it alone would make
// ids collide.
constexpr int MAX_SUB_LEAGUES = 2;
constexpr int AI_ROSTER_MODE = 1;


// Decides between the two pages wherever a builder serves both; the answer selects wording,
// editable or fixed rows, and which league queries are used.
bool new_game_page(const OPTION_GRID &grid)
{
    return grid.page_kind() == OPTION_PAGE_KIND::NEW_GAME;
}

// A row without a command id: it shows a value that cannot be changed there.
void text_row(OPTION_GRID &grid, const char *label, const std::string &text)
{
    const int row = grid.table_row(2, PAIR_CELLS);
    grid.grid()->set_cell_text(0, row, label, skin_style_set("GRID_ENTRY_LEFT"));
    grid.grid()->set_cell_text(1, row, text.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
}

// A header shown as written (its upper-cased part given so).
void plain_header(OPTION_GRID &grid, const char *text)
{
    const int row = grid.table_row(1, ONE_CELL);
    grid.grid()->set_cell_text(0, row, text, skin_style_set("GRID_TITLE_LEFT"));
}

// The label is set before the box because a grid row keeps a cell only after the ones before it. A
// disabled box still shows the stored state, so the user can see a rule that is closed to changes
// at the moment.
WM_CHECK_BOX *labelled_box(OPTION_GRID &grid, const char *label, const char *caption, int32_t id, bool checked,
                           bool enabled = true)
{
    const int row = grid.table_row(2, PAIR_CELLS);
    grid.grid()->set_cell_text(0, row, label, skin_style_set("GRID_ENTRY_LEFT"));
    WM_CHECK_BOX *box = grid.check_cell(1, row, caption, id, checked);
    if (!enabled)
        box->set_enabled(false);
    return box;
}

// The two pages find a league's teams through different calls. Builders that serve both pages
// should come through here, since calling get_teams directly would bypass the new-game lookup.
void league_teams(const OPTION_GRID &grid, const LEAGUE &league, PTRARRAY *teams)
{
    if (new_game_page(grid))
        league.get_teams_in_new_game(teams);
    else
        league.get_teams(teams, true);
}

// The same split as league_teams, for child leagues. roster_rule_rows relies on the answer to
// decide whether a secondary roster may exist at all.
bool has_children(const OPTION_GRID &grid, const LEAGUE &league)
{
    return new_game_page(grid) ? league.has_child_leagues_in_new_game() : league.has_child_leagues();
}

// ---- Placement and structure (view 1, and the names view's head).

// The world's nations by short name, sorted in place first, so that the
// world no longer keeps them in id order; by name or abbreviation.
void nation_items(WORLD *world, bool abbreviation, OPTION_ITEM_LIST *items)
{
    if (!world)
        return;
    world->sort_nations(NATION_SORT_KEY::SHORT_NAME, true);
    world->nations_sorted_by_id = 0;
    for (int32_t i = 0; i < world->nations.count(); ++i)
        if (const NATION *nation = world->nations.get(i))
            items->add((abbreviation ? nation->abbreviation : nation->name).c_str(), nation->id, &nation->flag_image);
}

// With no world the region and parent lists hold just their fixed first item and the nation list
// stays empty; the rows are still drawn.
void placement_rows(OPTION_GRID &grid, LEAGUE &league, WORLD *world)
{
    OPTION_ITEM_LIST levels;
    for (int level = 1; level <= 10; ++level)
        levels.add(get_league_level_name(level, true).c_str(), level);
    grid.drop_down("League Level", 25, levels.view(), league.league_level);

    OPTION_ITEM_LIST nations, regions, parents;
    regions.add("No Region specified", 0);
    parents.add("Not affiliated", 0);
    nation_items(world, false, &nations);
    if (world) {
        for (int32_t i = 0; i < world->regions.count(); ++i)
            if (const REGION *region = world->regions.get(i))
                regions.add(region->name.c_str(), region->id);
        for (int32_t i = 0; i < world->leagues.count(); ++i) {
            const LEAGUE *other = world->leagues.get(i);
            // Offers as parent only active leagues that have no parent themselves, and not the
            // league being edited. A minor league therefore cannot be chosen as a parent, nor can
            // a league become its own.
            if (other && !other->league_inactive && other != &league && other->parent_league_id == 0)
                parents.add(other->name.c_str(), other->league_id);
        }
    }
    grid.drop_down("League Nation", 26, nations.view(), league.nation_id);
    grid.drop_down("Region (optional)", 1074, regions.view(), league.region_id);
    // The lookup is made for positive ids only, and an id that finds no league leaves the name
    // empty instead of failing.
    const LEAGUE *parent = world && league.parent_league_id > 0 ? world->get_league(league.parent_league_id) : nullptr;
    const std::string parent_name = parent ? parent->name.c_str() : "";
    // The feeder test comes first, so a feeder league shows its parent as fixed text on both
    // pages. Of the remaining leagues, the new-game page shows text as well, and only the league
    // options page gives a list to choose from.
    if (league.feeder_for_league_id >= 1)
        text_row(grid, "Feeding League", parent_name);
    else if (new_game_page(grid))
        text_row(grid, "Parent League", league.parent_league_id < 1 ? std::string("Not Affiliated") : parent_name);
    else
        grid.drop_down("Parent League", 1053, parents.view(), league.parent_league_id);
}

// Fixed text version of the structure. The counts are printed in full while the loops stop at the
// limits: with three sub leagues the first row would say 3 and details would follow for two.
void structure_counts_rows(OPTION_GRID &grid, const LEAGUE_STRUCTURE_COUNTS &counts)
{
    text_row(grid, "Number of Sub Leagues", std::to_string(counts.sub_league_count));
    for (int s = 0; s < std::min(counts.sub_league_count, MAX_SUB_LEAGUES); ++s) {
        grid.header(("Sub League " + std::to_string(s + 1)).c_str());
        text_row(grid, "Number of Divisions", std::to_string(counts.division_count[s]));
        for (int d = 0; d < std::min(counts.division_count[s], LEAGUE_STRUCTURE_MAX_DIVISIONS); ++d)
            text_row(grid, ("Number of Teams in Division " + std::to_string(d + 1)).c_str(),
                     std::to_string(counts.team_count[s][d]));
    }
}

// Editable version, with two layouts: one sub league gets simple label and list rows, two share
// rows of four cells. Ids follow the position: 27 for the number of sub leagues, 28 and 29 for the
// divisions, 50 onward for the teams of the first sub league's divisions and 101 onward for the
// second's.
void structure_editor_rows(OPTION_GRID &grid, const LEAGUE_STRUCTURE_COUNTS &counts)
{
    OPTION_ITEM_LIST sub_leagues, divisions, teams;
    sub_leagues.add_counts(1, 2, "");
    divisions.add_counts(1, LEAGUE_STRUCTURE_MAX_DIVISIONS, "");
    teams.add_counts(2, 50, "");
    grid.drop_down("Number of Sub Leagues", 27, sub_leagues.view(), counts.sub_league_count);
    if (counts.sub_league_count < 2) {
        grid.header("Sub League 1");
        grid.drop_down("Number of Divisions", 28, divisions.view(), counts.division_count[0]);
        for (int d = 0; d < counts.division_count[0]; ++d)
            grid.drop_down(("Number of Teams in Division " + std::to_string(d + 1)).c_str(), 50 + d, teams.view(),
                           counts.team_count[0][d]);
        return;
    }
    WM_GRID *cells = grid.grid();
    const int heads = grid.table_row(2, PREVIEW_COLUMNS);
    cells->set_cell_text(0, heads, "SUB LEAGUE 1", skin_style_set("GRID_TITLE_LEFT"));
    cells->set_cell_text(1, heads, "SUB LEAGUE 2", skin_style_set("GRID_TITLE_LEFT"));
    const int division_row = grid.table_row(4, FOUR_CELLS);
    for (int s = 0; s < MAX_SUB_LEAGUES; ++s) {
        // Sub league s owns columns 2s and 2s + 1, label then list, so the second sub league fills
        // columns 2 and 3.
        cells->set_cell_text(2 * s, division_row, "Number of Divisions", skin_style_set("GRID_ENTRY_LEFT"));
        grid.list_cell(2 * s + 1, division_row, 28 + s, divisions.view(), counts.division_count[s]);
    }
    // The longer sub league sets the number of rows. With 2 and 3 divisions there are three rows,
    // and in the last one columns 0 and 1 get empty text so that the second sub league's label and
    // list can still be placed at 2 and 3.
    const int rows = std::max(counts.division_count[0], counts.division_count[1]);
    for (int d = 0; d < rows; ++d) {
        const int row = grid.table_row(4, FOUR_CELLS);
        for (int s = 0; s < MAX_SUB_LEAGUES; ++s) {
            // A grid row keeps a cell only after the ones before it.
            if (d >= counts.division_count[s]) {
                cells->set_cell_text(2 * s, row, "", skin_style_set("GRID_ENTRY_LEFT"));
                cells->set_cell_text(2 * s + 1, row, "", skin_style_set("GRID_ENTRY_LEFT"));
                continue;
            }
            cells->set_cell_text(2 * s, row, ("Number of Teams in Division " + std::to_string(d + 1)).c_str(),
                                 skin_style_set("GRID_ENTRY_LEFT"));
            // The third division of the first sub league gets id 52, that of the second 103. The
            // gap between 50 and 101 keeps the two series apart.
            grid.list_cell(2 * s + 1, row, (s == 0 ? 50 : 101) + d, teams.view(), counts.team_count[s][d]);
        }
    }
}

// The sub leagues side by side: names, division names, then "name
// nickname" per team.
void structure_preview(OPTION_GRID &grid, const LEAGUE &league, const WORLD *world)
{
    // One line of a preview column; the flag chooses the title style over the entry style when the
    // line is drawn.
    struct LINE {
        std::string text;
        bool header = false;
    };
    // Also the column count of every preview row, and the guard for the two-element array below.
    const int sub_leagues = std::min(league.sub_league_count(), MAX_SUB_LEAGUES);
    if (sub_leagues < 1)
        return;
    // Both columns are collected first and drawn afterwards, because a grid row spans both sub
    // leagues and the longer one is not known until the end. With one sub league the second vector
    // stays empty and does not affect the maximum.
    std::vector<LINE> lines[MAX_SUB_LEAGUES];
    for (int s = 0; s < sub_leagues; ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        // An unnamed sub league normally gets no title line. The exception is the first of two on
        // the new-game page, which gets an empty one, so its column still starts with a title
        // line.
        if (!sub_league->name.is_empty() || (new_game_page(grid) && s == 0 && sub_leagues > 1))
            lines[s].push_back({sub_league->name.c_str(), true});
        for (int32_t d = 0; d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            if (!division->name.is_empty())
                lines[s].push_back({division->name.c_str(), true});
            // Declared inside the loop, so every division starts with an empty list; without a
            // world or database it stays empty and only the names are shown.
            PTRARRAY teams;
            if (world && world->database)
                list_division_teams(*division, world->database, &teams);
            for (int32_t t = 0; t < teams.count(); ++t)
                if (const TEAM *team = teams.get_as<TEAM>(t))
                    lines[s].push_back({std::string(team->name.c_str()) + " " + team->nickname.c_str(), false});
        }
    }
    const size_t rows = std::max(lines[0].size(), lines[1].size());
    for (size_t r = 0; r < rows; ++r) {
        const int row = grid.table_row(sub_leagues, PREVIEW_COLUMNS);
        for (int s = 0; s < sub_leagues; ++s) {
            // The shorter column runs out first: with 12 lines against 10, the last two rows show
            // empty text on the right. The flag must be tested before the line is read, since an
            // index of 10 lies outside that vector.
            const bool shown = r < lines[s].size();
            grid.grid()->set_cell_text(s, row, shown ? lines[s][r].text.c_str() : "",
                                       skin_style_set(shown && lines[s][r].header ? "GRID_TITLE_LEFT"
                                                                                   : "GRID_ENTRY_LEFT"));
        }
    }
}

// Ids below 100 and historical leagues are what the heading in overview_view calls standard or
// historical; for them the counts are shown but not offered for editing.
bool structure_locked(const LEAGUE &league)
{
    return league.league_id < 100 || league.historical_league;
}

// Draws the heading even when no league is given, and nothing else then.
void overview_view(OPTION_GRID &grid, LEAGUE *league, WORLD *world)
{
    grid.header("League Overview");
    if (!league)
        return;
    placement_rows(grid, *league, world);
    // The rows are drawn from these counts, filled from the league just below, whereas the preview
    // at the end walks the league's own sub leagues and divisions.
    LEAGUE_STRUCTURE_COUNTS counts;
    load_league_structure_counts(league, &counts);
    // The structure can be edited in one case only: on the new-game page, for a league that is not
    // locked. The other two branches use the same fixed rows under different headings.
    if (!new_game_page(grid)) {
        grid.header("League Structure Setup");
        structure_counts_rows(grid, counts);
    } else if (structure_locked(*league)) {
        plain_header(grid, "LEAGUE STRUCTURE (cannot be edited because this is a standard or historical league)");
        structure_counts_rows(grid, counts);
    } else {
        plain_header(grid, "LEAGUE STRUCTURE (editing will reset team names and affiliations)");
        structure_editor_rows(grid, counts);
    }
    structure_preview(grid, *league, world);
}

// ---- Names, teams, affiliations and awards (view 2).

bool is_affiliated_minor(const LEAGUE &league)
{
    // A feeder league is left out even if it has a parent, so the team table shows no affiliation
    // column for it.
    return league.parent_league_id >= 1 && league.feeder_for_league_id == 0;
}

// The parent league's teams by name, equal names by id, after "None".
void affiliation_items(const OPTION_GRID &grid, const LEAGUE &league, WORLD *world, OPTION_ITEM_LIST *items)
{
    // The id 0 matches the parent_team_id of a team without a parent, so such a team has this item
    // selected.
    items->add("None", 0);
    LEAGUE *parent = world ? world->get_league(league.parent_league_id) : nullptr;
    if (!parent)
        return;
    PTRARRAY list;
    league_teams(grid, *parent, &list);
    std::vector<const TEAM *> teams;
    for (int32_t i = 0; i < list.count(); ++i)
        if (const TEAM *team = list.get_as<TEAM>(i))
            teams.push_back(team);
    // Only the name is compared, not the nickname. Two teams both named New York are ordered by
    // id, which gives the same list on every build; std::sort alone promises no order among equal
    // elements.
    std::sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
        const int order = std::string(a->name.c_str()).compare(b->name.c_str());
        return order != 0 ? order < 0 : a->team_id < b->team_id;
    });
    for (const TEAM *team : teams)
        items->add(std::string(team->name.c_str()) + " " + team->nickname.c_str(), team->team_id);
}

// The nation and affiliation lists come from the caller because they are the same for every
// division. A null affiliations pointer drops the fifth column from the heading and all team rows
// alike.
void team_rows(OPTION_GRID &grid, const DIVISION &division, WORLD *world, const OPTION_ITEM_LIST &nations,
               const OPTION_ITEM_LIST *affiliations)
{
    const int columns = affiliations ? 5 : 4;
    WM_GRID *cells = grid.grid();
    const int head = grid.table_row(columns, TEAM_COLUMNS);
    static const char *const HEADS[] = {"Team Name", "Team Nickname", "Abbr.", "Nation", "Affiliation"};
    for (int c = 0; c < columns; ++c)
        cells->set_cell_text(c, head, HEADS[c], skin_style_set("GRID_TITLE_LEFT"));
    PTRARRAY teams;
    if (world && world->database)
        list_division_teams(division, world->database, &teams);
    for (int32_t t = 0; t < teams.count(); ++t) {
        const TEAM *team = teams.get_as<TEAM>(t);
        if (!team)
            continue;
        const int row = grid.table_row(columns, TEAM_COLUMNS);
        // Each editable text has its own block of ten thousand ids, with the team id inside it:
        // team 57 has 10057 for its name, 20057 for its nickname and 30057 for its abbreviation. A
        // team id of 10000 or more would run into the next block.
        grid.edit_cell(0, row, 10000 + team->team_id, team->name.c_str());
        grid.edit_cell(1, row, 20000 + team->team_id, team->nickname.c_str());
        grid.edit_cell(2, row, 30000 + team->team_id, team->abbr.c_str());
        // The nation goes to the page's command handler with the team.
        grid.list_cell(3, row, team->team_id, nations.view(), team->nation_id, page_owner_callback,
                       TEAM_NATION_COMMAND);
        if (affiliations)
            grid.list_cell(4, row, AFFILIATION_BASE + team->team_id, affiliations->view(), team->parent_team_id);
    }
}

// Rows go from the league down to each division's teams. The command ids encode the place of the
// name, and league_text_changed later reads the sub league back out of them.
void league_name_rows(OPTION_GRID &grid, LEAGUE &league, WORLD *world)
{
    grid.header("League Name Setup");
    grid.number_edit("League Name", 200, league.name.c_str());
    grid.number_edit("League Abbreviation", 400, league.abbr.c_str());
    OPTION_ITEM_LIST nations, affiliations;
    nation_items(world, true, &nations);
    const bool minor = is_affiliated_minor(league);
    // Filled only for an affiliated minor league; other leagues pass a null pointer to team_rows,
    // so the empty list is never shown.
    if (minor)
        affiliation_items(grid, league, world, &affiliations);
    for (int s = 0; s < std::min(league.sub_league_count(), MAX_SUB_LEAGUES); ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        const std::string number = std::to_string(s + 1);
        grid.number_edit(("Sub League " + number + " Name").c_str(), 201 + s, sub_league->name.c_str());
        grid.number_edit(("Sub League " + number + " Abbreviation").c_str(), 401 + s, sub_league->abbr.c_str());
        for (int32_t d = 0; d < std::min(sub_league->division_count(), LEAGUE_STRUCTURE_MAX_DIVISIONS); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            // The first sub league's divisions start at 250 and the second's at 301, so the third
            // division of the second sub league is 303. Both series have to stay within the ranges
            // of the effects table.
            grid.number_edit(("Division " + std::to_string(d + 1) + " Name").c_str(), (s == 0 ? 250 : 301) + d,
                             division->name.c_str());
            team_rows(grid, *division, world, nations, minor ? &affiliations : nullptr);
        }
    }
}

// Shared by both pages: names_view appends these rows on the new-game page, setup_names_right puts
// them in the right grid of the league options page.
void award_rows(OPTION_GRID &grid, const LEAGUE &league)
{
    grid.header("Award Names Setup");
    grid.number_edit("Pitcher Award Name", 500, league.pitcher_award_name.c_str());
    grid.number_edit("Hitter Award Name", 501, league.hitter_award_name.c_str());
    grid.number_edit("Rookie Award Name", 502, league.rookie_award_name.c_str());
    grid.number_edit("Defense Award Name", 503, league.defense_award_name.c_str());
    grid.number_edit("Custom Award Name", 514, league.custom_award_name.c_str());
}

void names_view(OPTION_GRID &grid, LEAGUE *league, WORLD *world)
{
    // Without a league only the headings of this view are drawn, taken from option_view_headers.
    if (!league) {
        for (const char *text : option_view_headers(grid.page_kind(), 2, nullptr))
            grid.header(text);
        return;
    }
    // The league options page repeats the placement rows of the overview at the head of this view;
    // the new-game page goes straight to the names.
    if (!new_game_page(grid)) {
        grid.header("Basic League Settings");
        placement_rows(grid, *league, world);
    }
    league_name_rows(grid, *league, world);
    // The league options page shows the awards in a grid of their own.
    if (new_game_page(grid))
        award_rows(grid, *league);
}

void setup_names_right(OPTION_GRID &grid, LEAGUE *league, WORLD *)
{
    if (league)
        award_rows(grid, *league);
}

// ---- Rules (view 3).

OPTION_ITEM_LIST roster_sizes(bool no_limit)
{
    OPTION_ITEM_LIST sizes;
    // The value 0 means no limit. The sizes start at 15, so no real size can be mistaken for it.
    if (no_limit)
        sizes.add("No Limit", 0);
    sizes.add_counts(15, 50, " Players");
    return sizes;
}

OPTION_ITEM_LIST disabled_list_days()
{
    OPTION_ITEM_LIST days;
    days.add_counts(1, 30, " Days");
    return days;
}

// The id and the label both carry the sub league's number: 1043 for the first, 1044 for the
// second. The suffix only varies the label between callers.
void designated_hitter_rows(OPTION_GRID &grid, const LEAGUE &league, const char *suffix)
{
    for (int s = 0; s < std::min(league.sub_league_count(), MAX_SUB_LEAGUES); ++s)
        labelled_box(grid, ("Sub League " + std::to_string(s + 1) + " Designated Hitter" + suffix).c_str(), "Enabled",
                     1043 + s, league.get_sub_league(s)->designated_hitter != 0);
}

void age_rows(OPTION_GRID &grid, const LEAGUE &league)
{
    grid.number_edit("Age Minimum (0 = None)", 2317, std::to_string(league.age_minimum).c_str());
    grid.number_edit("Age Maximum (0 = None)", 2316, std::to_string(league.age_maximum).c_str());
}

// Short form of the rules for a league with a parent. The age limits appear only if the league is
// also a feeder; the closing note tells the user that the remaining rules come from the parent
// league.
void minor_rules_view(OPTION_GRID &grid, LEAGUE &league)
{
    const bool new_game = new_game_page(grid);
    grid.header("Designated Hitter Rule");
    designated_hitter_rows(grid, league, " Rule");
    grid.header("Roster Rules");
    if (league.feeder_for_league_id >= 1)
        age_rows(grid, league);
    const OPTION_ITEM_LIST sizes = roster_sizes(true);
    grid.drop_down(new_game ? "Roster Size" : "Active Roster Size", 1000, sizes.view(),
                   league.rules_active_roster_limit);
    grid.note("NOTE: Do not set the roster limit of the lowest minor league level below 35.");
    // The temporary list lives until the end of this statement, which covers the whole call that
    // uses its view.
    grid.drop_down("Disabled List Length", 1057, disabled_list_days().view(), league.rules_disabled_list_length);
    grid.note(new_game ? "Other Roster & Financial Rules from Parent League apply!"
                       : "Other Roster Rules from Parent League apply!");
}

// The rows open up in steps with the limit: 0 (no limit) ends after the first list, -1 (no
// foreigners) adds only the basis of the limit, and a positive number adds the separate pitcher
// and hitter limits too.
void foreigner_rows(OPTION_GRID &grid, const LEAGUE &league)
{
    OPTION_ITEM_LIST limits;
    limits.add("No Limit", 0);
    limits.add("No Foreigners allowed", -1);
    limits.add("1 Player", 1);
    // The upper end is one below the active roster but at least 25: a roster of 40 gives 39, one
    // of 20 gives 25. An unlimited roster is stored as 0 and also ends at 25.
    limits.add_counts(2, std::max(league.rules_active_roster_limit - 1, 25), " Players");
    grid.drop_down("Foreign Players Limit", 1005, limits.view(), league.rules_foreigner_limit);
    if (league.rules_foreigner_limit == 0)
        return;
    OPTION_ITEM_LIST basis;
    basis.add("League Nationality", 0);
    basis.add("Team Nationality", 1);
    grid.drop_down("Base Limit on", 1008, basis.view(), league.foreigner_limit_by_team_nation ? 1 : 0);
    if (league.rules_foreigner_limit < 1)
        return;
    OPTION_ITEM_LIST kinds;
    kinds.add("No Limit", 0);
    kinds.add("1 Player", 1);
    // The partial limits go no higher than the overall one; with 5 foreigners allowed, the lists
    // offer no limit and 1 to 5 players. The single player is added apart because of its singular
    // text.
    kinds.add_counts(2, league.rules_foreigner_limit, " Players");
    grid.drop_down("Foreign Pitcher Limit", 1007, kinds.view(), league.rules_foreigner_pitcher_limit);
    grid.drop_down("Foreign Hitter Limit", 1006, kinds.view(), league.rules_foreigner_hitter_limit);
}

// A league without child leagues has no secondary roster and none of the
// rules that hang on it; the record follows at once.
void drop_secondary_roster(LEAGUE &league, WORLD *world)
{
    league.rules_secondary_roster_limit = 0;
    league.rules_rule_5 = 0;
    // The scheduled draft has to go together with the rule, otherwise the calendar would still
    // hold a Rule 5 draft for a league that no longer has one.
    if (world)
        world->delete_league_events(league.league_id, LE_RULE5_DRAFT);
    league.rules_minor_league_options = 0;
    league.rules_waiver_period_length = 0;
    league.rules_dfa_period_length = 0;
}

// Draws the roster rules of a top-level league and brings dependent values into line as it goes.
// Corrections come before the rows that test them, so one pass shows a consistent state.
void roster_rule_rows(OPTION_GRID &grid, LEAGUE &league, WORLD *world)
{
    const bool new_game = new_game_page(grid);
    const bool children = has_children(grid, league);
    grid.header("League Rules");
    designated_hitter_rows(grid, league, new_game ? " Rule" : "");
    grid.header("Roster Rules");
    age_rows(grid, league);
    // A league with child leagues is not offered "No Limit" here; a league without them is, and
    // gets a reserve roster size in the next row as well.
    grid.drop_down("Active Roster Size", 1000, roster_sizes(!children).view(), league.rules_active_roster_limit);
    if (!children)
        grid.drop_down("Reserve Roster Size", 1001, roster_sizes(true).view(), league.rules_reserve_roster_limit);
    foreigner_rows(grid, league);
    const int active = league.rules_active_roster_limit;
    // Expanded and secondary roster sizes are counted up from the active limit, so none of these
    // rows appear while the active roster has no limit.
    if (active != 0) {
        // The list below begins at the active size, so a smaller stored value would have no item.
        // With 26 active and 25 expanded the value is raised to 26; 0 is left alone because it
        // means the rule is disabled.
        if (league.rules_expanded_roster_limit != 0 && league.rules_expanded_roster_limit < active)
            league.rules_expanded_roster_limit = static_cast<uint16_t>(active);
        OPTION_ITEM_LIST expanded;
        expanded.add("Rule Disabled", 0);
        expanded.add_counts(active, 70, " Players");
        grid.drop_down("Expanded Roster Size", 1002, expanded.view(), league.rules_expanded_roster_limit);
        grid.date_row("Roster Expansion Date", static_cast<int>(NEW_GAME_DATE_SELECTOR::ROSTER_EXPANSION),
                      league.roster_expand_date);
        // Shown only with an expanded roster, and hidden during the playoffs, so the rule cannot
        // be switched in the middle of the post-season it governs.
        if (league.rules_expanded_roster_limit != 0 && league.league_state != LEAGUE_STATE_PLAYOFFS) {
            OPTION_ITEM_LIST post;
            post.add("Disabled", 0);
            post.add("Enabled", 1);
            grid.drop_down("Post-Season Roster Rules", 1071, post.view(), league.postseason_roster_rules ? 1 : 0);
        }
        OPTION_ITEM_LIST secondary;
        secondary.add("Rule Disabled", 0);
        secondary.add_counts(std::max(active, 15), 70, " Players");
        WM_LIST_BOX *list = grid.drop_down("Secondary (40-Man) Roster Size", 1004, secondary.view(),
                                           league.rules_secondary_roster_limit);
        // The list stays visible but closed, and the league loses the secondary roster with its
        // dependent rules right here, while the page is being drawn.
        if (!children) {
            list->set_enabled(false);
            drop_secondary_roster(league, world);
        }
        grid.number_edit("Min. Days of Service for 1 Service Yr", 1024,
                         std::to_string(league.rules_min_service_days).c_str());
    }
    // Tested after the step above on purpose: a league whose secondary roster was just dropped now
    // reads 0 and skips the waiver, DFA, option and Rule 5 rows in the same pass.
    if (league.rules_secondary_roster_limit != 0) {
        OPTION_ITEM_LIST waiver, dfa;
        waiver.add("Waiver Rule Disabled", 0);
        waiver.add_counts(1, 50, " Days");
        // Unlike the waiver list this one has no item for 0 and starts at 2 days. That is why
        // secondary_roster_changed restores a period when the secondary roster is enabled again.
        dfa.add_counts(2, 50, " Days");
        grid.drop_down("Waiver Period Length", 1014, waiver.view(), league.rules_waiver_period_length);
        grid.drop_down("DFA Period Length", 1015, dfa.view(), league.rules_dfa_period_length);
        labelled_box(grid, "Minor League Option Years", "Enable Option Years", 1016,
                     league.rules_minor_league_options != 0);
        grid.check_box("Disable right to refuse minor league assignment", 1054,
                       league.no_refuse_minor_assignment != 0);
        // Outside the new-game page the Rule 5 draft can be switched only in the preseason; at
        // other times the box is shown disabled.
        labelled_box(grid, "Rule 5 Draft", "Enable Rule 5 Draft", 1023, league.rules_rule_5 != 0,
                     new_game || league.league_state == LEAGUE_STATE_PRESEASON);
    }
    grid.drop_down("Disabled List Length", 1057, disabled_list_days().view(), league.rules_disabled_list_length);
}

// Offered to leagues without a parent only. The list holds other parentless leagues that are not
// feeders themselves, so feeding cannot be chained through a feeder league from here.
void feeding_rows(OPTION_GRID &grid, const LEAGUE &league, const WORLD *world)
{
    if (league.parent_league_id != 0)
        return;
    grid.header("Feeding into Draft Pool of another League");
    grid.text_block((std::string("Here you can select a non-affiliated league whose draft pool will be fed with "
                                 "players from the ")
                     + league.name.c_str()
                     + ". Set the age-maximum in the roster rules above to control who is draft-eligible, players at "
                       "or exceeding the maximum age are eligible. If you set no age maximum then every player is "
                       "draft eligible.")
                        .c_str());
    OPTION_ITEM_LIST fed;
    fed.add("None", 0);
    for (int32_t i = 0; world && i < world->leagues.count(); ++i) {
        const LEAGUE *other = world->leagues.get(i);
        if (other && other != &league && other->parent_league_id == 0 && other->feeder_for_league_id == 0)
            fed.add(other->name.c_str(), other->league_id);
    }
    // Two fields can name the fed league. feeder_for_league_id is a fixed tie, so the list shows
    // it disabled; otherwise fed_league_id holds the user's own choice and the list stays open.
    const bool feeder = league.feeder_for_league_id != 0;
    WM_LIST_BOX *list = grid.drop_down("Select fed League:", 2325, fed.view(),
                                       feeder ? league.feeder_for_league_id : league.fed_league_id);
    if (feeder)
        list->set_enabled(false);
}

// Looks for either kind of tie, the fixed feeder link or the chosen fed league, in all other
// leagues. It answers false without a world.
bool is_fed_by_another_league(const LEAGUE &league, const WORLD *world)
{
    for (int32_t i = 0; world && i < world->leagues.count(); ++i) {
        const LEAGUE *other = world->leagues.get(i);
        if (other && other != &league
            && (other->feeder_for_league_id == league.league_id || other->fed_league_id == league.league_id))
            return true;
    }
    return false;
}

std::string money_text(const WORLD *world, int32_t amount)
{
    // Both branches become a std::string inside this expression, so the formatted text is copied
    // before any temporary behind c_str() ends. Without a database the amount appears as bare
    // digits.
    return world && world->database ? world->database->format_money(amount).c_str() : std::to_string(amount);
}

constexpr const char *CBA_2012_TEXT =
    "Enabling the 2012 CBA rules will result in following changes:\n"
    "- Type A/B free agents are eliminated\n"
    "- Only players who spent the entire season with one team are eligible for compensation\n"
    "- A team that signs a compensation-eligible player forfeits its first round draft selection, unless it "
    "selects in the top 10, in which case it forfeits its second-highest selection\n"
    "- The player's former team receives a selection in the supplemental draft round\n"
    "- Drafted players may only sign minor league contracts\n"
    "- The top 22% of players with two years of service will be eligible for salary arbitration (super 2), up "
    "from 17%";

// Draws the trade and draft rules. Later rows depend on earlier switches, and two early returns
// end the function, so a row that should always appear must be placed before them.
void trade_and_draft_rows(OPTION_GRID &grid, LEAGUE &league, const WORLD *world)
{
    const bool new_game = new_game_page(grid);
    // Draft picks cannot be traded without a draft, and the box for it is hidden then, so the flag
    // is cleared here. If trading itself is off, the flag keeps its value.
    if (league.rules_trading && !league.rules_amateur_draft)
        league.rules_draft_pick_trading = 0;
    grid.header("Trade Rules");
    labelled_box(grid, "Player Trades", "Enable Trading", 1020, league.rules_trading != 0);
    if (league.rules_trading) {
        grid.date_row("Trading Deadline Date", static_cast<int>(NEW_GAME_DATE_SELECTOR::TRADE_DEADLINE),
                      league.trade_deadline_date);
        labelled_box(grid, "Trades with other Major Leagues", "Enabled", 1017, league.rules_trades_other_leagues != 0);
        grid.check_box("Allow trading of recently drafted players", 1058, league.allow_trading_recent_draftees != 0);
        grid.check_box("10/5 rule (veterans have right to veto trades)", 1063, league.ten_five_rule != 0);
        if (league.rules_amateur_draft)
            grid.check_box("Allow draft pick trading", 1021, league.rules_draft_pick_trading != 0);
    }
    grid.header("Amateur Draft Rules");
    // The draft can be switched on the new-game page or in the preseason. At other times the box
    // is disabled and its caption gives the reason.
    const bool preseason = new_game || league.league_state == LEAGUE_STATE_PRESEASON;
    labelled_box(grid, "Amateur Draft",
                 preseason ? "Enable Amateur Draft" : "Enable Amateur Draft (Can only be changed during preseason)",
                 1009, league.rules_amateur_draft != 0, preseason);
    // Without a draft everything below is left out, including the 2012 agreement block at the end.
    if (!league.rules_amateur_draft)
        return;
    if (league.historical_league)
        grid.check_box("Use pre-defined draft value for AI", 3077, league.predefined_draft_values != 0);
    grid.date_row("Amateur Draft Date", static_cast<int>(NEW_GAME_DATE_SELECTOR::AMATEUR_DRAFT), league.draft_date);
    OPTION_ITEM_LIST rounds, pool, reveal;
    rounds.add_counts(1, 100, "");
    grid.drop_down("Amateur Draft Number of Rounds", 1011, rounds.view(), league.rules_amateur_draft_rounds);
    // The row is hidden only when historical rookies are imported and random rookies from all eras
    // are off. With the latter on, the same id and field are used, but the caption speaks of
    // importing players instead of generating them.
    if (!league.rules_historical_import_rookies || league.random_rookies_all_eras) {
        pool.add_counts(0, 150, "");
        grid.drop_down(league.random_rookies_all_eras ? "Import Players for X Rounds" : "Generate Players for X Rounds",
                       1012, pool.view(), league.draft_generate_rounds);
    }
    // Runs from 5 to 75 days in steps of five.
    reveal.add_counts(5, 75, " days prior to draft", 5);
    grid.drop_down("Amateur Draft Pool Reveal Date", 1013, reveal.view(), league.draft_pool_reveal_days);
    if (is_fed_by_another_league(league, world)) {
        OPTION_ITEM_LIST modes;
        modes.add("Feeder League + Additional Players", 1);
        modes.add("Feeder League Players only", 0);
        grid.drop_down("Draft Feeding Mode", 1052, modes.view(), league.draft_feeding_mode ? 1 : 0);
    }
    grid.check_box("Enable Advanced Draftee Signing (Signing Bonus Negotiations)", 1059,
                   league.advanced_draftee_signing != 0);
    if (league.advanced_draftee_signing)
        grid.number_edit("Slot Bonus Baseline", 1500, money_text(world, league.slot_bonus_baseline).c_str());
    // The last block changes free agent compensation, so it is left out when the minimum years for
    // free agency are 0.
    if (league.rules_fa_minimum_years == 0)
        return;
    grid.header("2012 Collective Bargaining Agreement Rules");
    grid.check_box("Enable 2012 CBA rule changes", 1073, league.cba_2012_rules != 0);
    grid.text_block(CBA_2012_TEXT);
}

void rules_view(OPTION_GRID &grid, LEAGUE *league, WORLD *world)
{
    if (!league) {
        for (const char *text : option_view_headers(grid.page_kind(), 3, nullptr))
            grid.header(text);
        return;
    }
    // A league with a parent gets the short minor league form and nothing else. The rest get the
    // full rules, and on the league options page setup_rules_right completes them in the second
    // grid.
    if (league->parent_league_id >= 1) {
        minor_rules_view(grid, *league);
        return;
    }
    roster_rule_rows(grid, *league, world);
    // The league options page shows the trade and draft rows in a grid of
    // their own, beside these.
    if (new_game_page(grid))
        trade_and_draft_rows(grid, *league, world);
    feeding_rows(grid, *league, world);
}

// A minor league's block stands alone in the left half.
void setup_rules_right(OPTION_GRID &grid, LEAGUE *league, WORLD *world)
{
    // Empty for a league with a parent, matching the branch in rules_view that shows such a league
    // the short form only.
    if (league && league->parent_league_id == 0)
        trade_and_draft_rows(grid, *league, world);
}

// ---- The league options page's effects.

using CONTEXT = SETUP_OPTION_CONTEXT;

void replace_league_event(WORLD &world, const LEAGUE &league, int32_t type, const CALENDAR_DATE &date,
                          const std::string &name, bool add)
{
    // Deletes every event of this type for the league before adding one, so repeated changes leave
    // a single event instead of a pile of duplicates. With add false the call simply removes them.
    world.delete_league_events(league.league_id, type);
    if (add)
        world.add_league_event(date, type, league.league_id, name.c_str());
}

void run_ai_rosters(const CONTEXT &c)
{
    // Runs for the whole world, not just for the league that was edited. Callers finish their
    // changes to the rules first, so that the AI works from the final values.
    if (c.world)
        c.world->manage_all_ai_rosters(AI_ROSTER_MODE, 0);
}

// The store table's dependent change of the id, as the new-game page runs it.
void run_table_change(const CONTEXT &c)
{
    const NEW_GAME_OPTION_ROW *row = find_new_game_option_row(c.id);
    // The last argument is the position inside a row that covers several ids: for a row starting
    // at 1005, id 1007 gives 2. Nothing runs if the id has no row, the row has no follow-up or the
    // value was not stored.
    if (row && row->after && c.league && c.stored)
        row->after(NEW_GAME_OPTION_CONTEXT{c.database, c.league, c.world, c.value, c.id - row->first_id});
}

void roster_rule_changed(const CONTEXT &c)
{
    // The dependent changes have to come before the roster run, or AI teams would be arranged
    // under rules that change a moment later.
    run_table_change(c);
    run_ai_rosters(c);
}

// The options page's own cascade of the secondary roster: a disabled one
// takes waivers, option years and Rule 5 with it and leaves the DFA period,
// which is not shown then; one enabled again gets a period its list holds.
void secondary_roster_changed(const CONTEXT &c)
{
    // Done here instead of through run_table_change, because this page treats the DFA period
    // differently. The AI roster run below happens in any case, even if nothing was stored.
    if (c.league && c.stored) {
        LEAGUE &league = *c.league;
        if (league.rules_secondary_roster_limit == 0) {
            league.rules_waiver_period_length = 0;
            league.rules_minor_league_options = 0;
            league.rules_rule_5 = 0;
        } else {
            restore_dfa_period(league);
        }
    }
    run_ai_rosters(c);
}

void expanded_roster_changed(const CONTEXT &c)
{
    // Runs first because the event below is added or removed according to the limit as it stands
    // after the dependent changes.
    run_table_change(c);
    if (c.league && c.world)
        replace_league_event(*c.world, *c.league, LE_ROSTER_EXPANSION, c.league->roster_expand_date,
                             std::string(c.league->abbr.c_str()) + " Roster Expansion",
                             c.league->rules_expanded_roster_limit != 0);
    run_ai_rosters(c);
}

void trading_changed(const CONTEXT &c)
{
    // Switching trading off removes the deadline from the calendar; switching it on puts it back
    // at the date the league still holds.
    if (c.league && c.world)
        replace_league_event(*c.world, *c.league, LE_TRADING_DEADLINE, c.league->trade_deadline_date,
                             "Trading Deadline", c.league->rules_trading != 0);
}

// The suffix is joined directly to the league's abbreviation, so it has to begin with a space.
// Since it replaces the old event, moving the day leaves no second announcement behind.
void add_pool_event(WORLD &world, const LEAGUE &league, const CALENDAR_DATE &day, const char *suffix)
{
    replace_league_event(world, league, LE_DRAFT_POOL_PUBLISHED, day, std::string(league.abbr.c_str()) + suffix,
                         true);
}

void amateur_draft_changed(const CONTEXT &c)
{
    if (!c.league || !c.world)
        return;
    LEAGUE &league = *c.league;
    // Removed in any case, because the call that adds a new one at the end runs only with the
    // draft enabled. Disabling the draft thus clears both the draft and its pool announcement.
    c.world->delete_league_events(league.league_id, LE_DRAFT_POOL_PUBLISHED);
    replace_league_event(*c.world, league, LE_FIRST_YEAR_DRAFT, league.draft_date,
                         std::to_string(league.season_year) + " " + league.abbr.c_str() + " First Year Player Draft",
                         league.rules_amateur_draft != 0);
    // Counts a fixed 30 days back from the draft here and does not use the league's own reveal
    // days. If that day has already passed, the event is placed on the draft day.
    if (league.rules_amateur_draft)
        add_pool_event(*c.world, league, draft_pool_publication_day(league, *c.world, 30, true),
                       " First Year Player Draft Pool is published");
}

void mark_every_page()
{
    // Does nothing while no page manager exists.
    if (wm_toolkit.page_manager)
        wm_toolkit.page_manager->mark_all_pages_for_recreation();
}

void reveal_days_changed(const CONTEXT &c)
{
    // Uses the league's own reveal days and passes false, so the announcement keeps its computed
    // day even when that lies before today.
    if (c.league && c.world)
        add_pool_event(*c.world, *c.league,
                       draft_pool_publication_day(*c.league, *c.world, c.league->draft_pool_reveal_days, false),
                       " First Year Player Draft Pool Is Published");
    mark_every_page();
}

void rule_5_changed(const CONTEXT &c)
{
    if (!c.league || !c.world)
        return;
    LEAGUE &league = *c.league;
    // A reference, so the new year set below is written into the league itself.
    CALENDAR_DATE &date = league.rule_5_draft_date;
    // Moves the draft into the world's current year and keeps month and day: a date of December 5
    // from last year becomes December 5 of this one. With the rule off the date stays as it is and
    // only the event is removed.
    if (league.rules_rule_5)
        date.set_date(CALENDAR_MONTH(date.month), CALENDAR_YEAR(c.world->current_date.year), CALENDAR_DAY(date.day));
    replace_league_event(*c.world, league, LE_RULE5_DRAFT, date, "Rule 5 Draft", league.rules_rule_5 != 0);
    warn_rule_5_overlap(league, *c.world);
}

void league_level_changed(const CONTEXT &c)
{
    if (!c.league || !c.world)
        return;
    // Clamped before the cast, since a value outside 1 to 10 could otherwise wrap in eight bits: 0
    // becomes 1 and 300 becomes 10 rather than 44. The teams below copy the level from the league,
    // so it must be stored first.
    c.league->league_level = static_cast<uint8_t>(std::clamp(c.value->item, 1, 10));
    c.league->set_ml_equivalencies(*c.world);
    PTRARRAY teams;
    c.league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        if (TEAM *team = teams.get_as<TEAM>(i))
            team->level = c.league->league_level;
}

void league_nation_changed(const CONTEXT &c)
{
    if (c.league)
        c.league->nation_id = c.value->item;
}

void league_region_changed(const CONTEXT &c)
{
    if (c.league)
        c.league->region_id = c.value->item;
}

// A team leaves its parent with the organisation's links undone.
void leave_parent(DATABASE &database, TEAM &team)
{
    // The parent is looked up while the team still holds its id, which is why the id is cleared
    // last. It is cleared even if no such parent is found, so a stale link does not survive.
    if (TEAM *parent = team.parent_team_id ? database.get_team(team.parent_team_id) : nullptr)
        remove_affiliate(parent, team.team_id, true);
    team.parent_team_id = 0;
}

void parent_league_changed(const CONTEXT &c)
{
    if (!c.league || !c.database)
        return;
    c.league->parent_league_id = c.value->item;
    // Only the choice of no parent goes on to release the teams from their parent clubs. Choosing
    // another league ends here and leaves the teams' own affiliations as they are.
    if (c.league->parent_league_id != 0)
        return;
    PTRARRAY teams;
    c.league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        if (TEAM *team = teams.get_as<TEAM>(i))
            leave_parent(*c.database, *team);
}

void league_name_changed(const CONTEXT &c)
{
    if (!c.league)
        return;
    c.league->name.set(c.value->text.c_str());
    // The name is part of the frame's title, so the title is set again; page and frame may both be
    // missing, and the new name is stored regardless.
    if (c.page && c.page->frame)
        c.page->frame->set_title((std::string("Selected League: ") + c.league->name.c_str()).c_str());
}

// A sub league's name or abbreviation reaches its all-star team.
void league_text_changed(const CONTEXT &c)
{
    if (!c.league || !c.database)
        return;
    set_league_text(c.league, c.id, c.value->text.c_str());
    // Only 201, 202, 401 and 402 belong to a sub league and go on to its all-star team. Division
    // names, award names and the league's own abbreviation (400) are finished once stored.
    const bool name = c.id == 201 || c.id == 202;
    if (!name && c.id != 401 && c.id != 402)
        return;
    // The last two digits give the sub league: 201 and 401 lead to 0, 202 and 402 to 1.
    const int index = (c.id % 100) - 1;
    TEAM *all_star = c.database->get_team(index == 0 ? c.league->allstar_team_id0 : c.league->allstar_team_id1);
    // An id of 0 means there is no all-star team. It is refused even if the database returns a
    // team for it, so that no unrelated team gets renamed.
    if (!all_star || (index == 0 ? c.league->allstar_team_id0 : c.league->allstar_team_id1) == 0)
        return;
    (name ? all_star->name : all_star->abbr).set(c.value->text.c_str());
}

void team_text_changed(const CONTEXT &c)
{
    if (c.database)
        set_team_value(c.database, c.id, *c.value);
}

void affiliation_changed(const CONTEXT &c)
{
    if (!c.database)
        return;
    TEAM *team = c.database->get_team(c.id - AFFILIATION_BASE);
    if (!team)
        return;
    // The old tie is always undone before the new one is made, so the team is never listed under
    // two parents. Choosing "None", or an id that finds no team, leaves it without a parent.
    leave_parent(*c.database, *team);
    if (TEAM *parent = c.value->item ? c.database->get_team(c.value->item) : nullptr) {
        team->parent_team_id = parent->team_id;
        add_affiliate(parent, team->team_id, true);
        c.database->order_affiliates(parent);
    }
}

void team_nation_changed(const CONTEXT &c)
{
    // The command id is the same for every team, so the team comes from extra: it is the id that
    // team_rows gave to the list.
    if (c.database)
        set_team_nation(c.database, static_cast<int32_t>(c.extra), c.value->item);
}

// ---- Date rows.

void trade_deadline_dated(LEAGUE *league, WORLD *world)
{
    if (!league || !world)
        return;
    // A deadline moved to a later day than today reopens trading. The flag is only ever cleared
    // here; a date in the past does not set it.
    if (league->trade_deadline_date.is_after(world->current_date))
        league->trading_deadline = 0;
    // Added without a test of the trading rule, because the date row is drawn only while trading
    // is enabled.
    replace_league_event(*world, *league, LE_TRADING_DEADLINE, league->trade_deadline_date, "Trading Deadline", true);
}

void roster_expansion_dated(LEAGUE *league, WORLD *world)
{
    if (league && world)
        replace_league_event(*world, *league, LE_ROSTER_EXPANSION, league->roster_expand_date,
                             std::string(league->abbr.c_str()) + " Roster Expansion", true);
}

void amateur_draft_dated(LEAGUE *league, WORLD *world)
{
    if (!league || !world)
        return;
    // Handed the league to adjust, so it runs before the overlap check and the events, all of
    // which read the draft date.
    keep_draft_in_march(league);
    warn_rule_5_overlap(*league, *world);
    if (league->rules_amateur_draft) {
        replace_league_event(*world, *league, LE_FIRST_YEAR_DRAFT, league->draft_date,
                             std::string(league->abbr.c_str()) + " First Year Player Draft", true);
        add_pool_event(*world, *league,
                       draft_pool_publication_day(*league, *world, league->draft_pool_reveal_days, true),
                       " First Year Player Draft Pool is published");
    }
    mark_every_page();
}

constexpr int REBUILD_CODE = 0;

// Each entry starts with the first and last id it covers, both included, followed by the function
// to run; nullptr means nothing beyond storing is needed here. An id added to a builder needs a
// matching range if its change has consequences. The structure editor's ids, 27 to 29 and the team
// counts, are absent because those rows are drawn on the new-game page only.
const SETUP_OPTION_EFFECT STRUCTURE_RULES_EFFECTS[] = {
    {25, 25, league_level_changed, false, 0},
    {26, 26, league_nation_changed, false, 5},
    {1074, 1074, league_region_changed, false, 5},
    {1053, 1053, parent_league_changed, true, 0},
    {200, 200, league_name_changed, false, 0},
    {201, 202, league_text_changed, false, 0},
    {250, 299, league_text_changed, false, 0},
    {301, 350, league_text_changed, false, 0},
    {400, 402, league_text_changed, false, 0},
    {500, 503, league_text_changed, false, 0},
    {514, 514, league_text_changed, false, 0},
    {10000, 39999, team_text_changed, false, 0},
    {AFFILIATION_BASE, AFFILIATION_BASE + 9999, affiliation_changed, false, 0},
    {TEAM_NATION_COMMAND, TEAM_NATION_COMMAND, team_nation_changed, false, 0},
    {1000, 1000, roster_rule_changed, true, REBUILD_CODE},
    {1001, 1001, roster_rule_changed, false, 0},
    {1002, 1002, expanded_roster_changed, false, 0},
    {1004, 1004, secondary_roster_changed, true, REBUILD_CODE},
    {1005, 1008, roster_rule_changed, true, REBUILD_CODE},
    {1009, 1009, amateur_draft_changed, true, REBUILD_CODE},
    {1011, 1012, run_table_change, true, REBUILD_CODE},
    {1013, 1013, reveal_days_changed, false, 0},
    {1014, 1016, roster_rule_changed, true, REBUILD_CODE},
    {1017, 1017, nullptr, true, REBUILD_CODE},
    {1020, 1020, trading_changed, true, REBUILD_CODE},
    {1021, 1021, nullptr, true, REBUILD_CODE},
    {1023, 1023, rule_5_changed, true, REBUILD_CODE},
    {1043, 1044, nullptr, true, REBUILD_CODE},
    {1054, 1054, nullptr, true, REBUILD_CODE},
    {1058, 1059, nullptr, true, REBUILD_CODE},
    {1063, 1063, nullptr, true, REBUILD_CODE},
    {1071, 1071, nullptr, true, REBUILD_CODE},
    {3077, 3077, nullptr, true, REBUILD_CODE},
};

}  // namespace

CALENDAR_DATE draft_pool_publication_day(const LEAGUE &league, const WORLD &world, int days, bool not_before_today)
{
    CALENDAR_DATE day = league.draft_date;
    day.add_days(-days);
    // With a draft on June 10 and 30 days the result is May 11. If today is May 20 and past days
    // are not allowed, June 10 itself is returned. A day equal to today is not before it and is
    // kept.
    if (not_before_today && day.is_before(world.current_date))
        day = league.draft_date;
    return day;
}

// Returns true only when the warning was shown. It applies to online leagues with a Rule 5 draft
// and changes nothing in the league.
bool warn_rule_5_overlap(const LEAGUE &league, const WORLD &world)
{
    if (!world.online_league || !league.rules_rule_5)
        return false;
    CALENDAR_DATE reveal = league.draft_date;
    reveal.add_days(-league.draft_pool_reveal_days);
    // Both ends are excluded. With the amateur draft on June 10 and the reveal 10 days earlier, on
    // May 31, a Rule 5 draft on June 5 brings the warning, while May 31 and June 10 do not.
    if (!league.rule_5_draft_date.is_after(reveal) || !league.rule_5_draft_date.is_before(league.draft_date))
        return false;
    show_help_box(0, 0, "Attention!",
                  "The rule 5 draft is between the amateur draft pool reveal date and the amateur draft. Draft lists "
                  "for the rule 5 draft will interfere with the amateur draft lists.");
    return true;
}

// Connects everything above to the pages; until it has run, none of these builders or effects are
// registered.
void register_structure_rules_options()
{
    // Both pages share the same three builders, which is why these check the page kind themselves.
    for (const OPTION_PAGE_KIND kind : {OPTION_PAGE_KIND::SETUP, OPTION_PAGE_KIND::NEW_GAME}) {
        register_option_view_builder(kind, 1, overview_view);
        register_option_view_builder(kind, 2, names_view);
        register_option_view_builder(kind, 3, rules_view);
    }
    // Only the league options page has second grids for views 2 and 3. On the new-game page
    // names_view and rules_view append the same rows to their single grid, so registering these
    // there too would show them twice.
    register_option_view_builder(OPTION_PAGE_KIND::SETUP, 2 + OPTION_RIGHT_GRID, setup_names_right);
    register_option_view_builder(OPTION_PAGE_KIND::SETUP, 3 + OPTION_RIGHT_GRID, setup_rules_right);
    register_setup_option_effects(STRUCTURE_RULES_EFFECTS);
    // Dates have handlers of their own, found by the selector that date_row was given, and are not
    // part of the id table.
    register_setup_date_effect(static_cast<int>(NEW_GAME_DATE_SELECTOR::TRADE_DEADLINE), trade_deadline_dated);
    register_setup_date_effect(static_cast<int>(NEW_GAME_DATE_SELECTOR::ROSTER_EXPANSION), roster_expansion_dated);
    register_setup_date_effect(static_cast<int>(NEW_GAME_DATE_SELECTOR::AMATEUR_DRAFT), amateur_draft_dated);
}
