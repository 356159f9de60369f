// positional_strength_pages.cpp - the positional strength pages. Each line
// shows three league rankings over every team's strength, so a page
// computes each team's strength per position and horizon once, into a
// table, and reads its places from there.
#include "reports/league/positional_strength_pages.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <numeric>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/page_progress.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Writes two views of the same league rankings: a box per team with a line per position, and a box
// per position with a line per team. Both get a STRENGTH_TABLE from league_strength_table, which
// computes it afresh or, between keep_strength_tables and free_strength_tables, reuses the one
// kept for the league. The table's columns run parallel to its teams, so the page writers sort
// indexes and leave the table alone. Boxes go piece by piece into the open file, each piece's
// tokens being cleared once it is written.
constexpr size_t POSITION_COUNT = std::size(STRENGTH_POSITIONS);
// Horizon codes for the TEAM calls that give a strength or a best player. In the table's places
// the same numbers select the current and future rankings, and index 2 holds the overall one.
constexpr int CURRENT = 0;
constexpr int FUTURE = 1;
constexpr int32_t POSITIONS_PAGE_STEPS = 10;

// While this is false, each request computes its own table and kept_tables is not touched.
bool keeping_tables = false;
// Shared pointers let a page go on using its table even if the map is cleared meanwhile.
std::map<int32_t, std::shared_ptr<const STRENGTH_TABLE>> kept_tables;   // by league id

// Holds references only; the engines belong to whatever league_page_template returns them from.
// The braces in box_templates fill the members by position, so the order here and there must
// agree.
struct BOX_TEMPLATES {
    TEMPLATES_ENGINE &start;
    TEMPLATES_ENGINE &header;
    TEMPLATES_ENGINE &line;
    TEMPLATES_ENGINE &footer;
};

BOX_TEMPLATES box_templates(const std::string &prefix)
{
    return {league_page_template((prefix + "_box_start.tpl").c_str()),
            league_page_template((prefix + "_header.tpl").c_str()),
            league_page_template((prefix + "_line.tpl").c_str()),
            league_page_template((prefix + "_data_footer.tpl").c_str())};
}

// Clearing after the write matters because the same engines are used for every box and line. A
// team without a prospect sets no prospect tokens, and would otherwise repeat those of the line
// before.
void write_piece(TEMPLATES_ENGINE &piece, DATA_FILE &file)
{
    piece.write_template(&file);
    piece.clear_token_values();
}

std::string player_page(const PLAYER &player)
{
    return "player_" + std::to_string(player.player_id) + ".html";
}

// The best player and prospect of the team at the position, and the
// future and overall places.
void set_player_and_place_tokens(TEMPLATES_ENGINE &line, TEAM &team, int position, const STRENGTH_TABLE &table,
                                 size_t p, size_t t)
{
    // With no player found, the URL and name tokens both stay unset, so the line has to arrive
    // without old values.
    if (const PLAYER *best = team.get_best_player_at_position(CURRENT, position)) {
        line.set_token("PLAYER_URL", player_page(*best).c_str());
        line.set_text_token("PLAYER_NAME", best->get_full_name(false).c_str());
    }
    if (const PLAYER *prospect = team.get_best_player_at_position(FUTURE, position)) {
        line.set_token("TOP_PROSPECT_URL", player_page(*prospect).c_str());
        line.set_text_token("TOP_PROSPECT_NAME", prospect->get_full_name(false).c_str());
    }
    // The middle index picks the ranking: 1 is the future one, 2 the overall one. The TeamRanking
    // token is left to the caller, because the two pages take it from different places.
    line.set_token("OrganizationalRanking", strength_place_text(table.places[p][1][t]).c_str());
    line.set_token("OverallRanking", strength_place_text(table.places[p][2][t]).c_str());
}

std::string plural_position(int position)
{
    return get_position_player_text(true, position, true).c_str();
}

// Team name order: the name without nickname byte by byte, then the id.
bool comes_first_by_name(const TEAM *a, const TEAM *b)
{
    // strcmp compares bytes, so capitals sort ahead of small letters: "Z" comes before "a". Equal
    // names fall back to the lower id first, which keeps the order definite.
    const int order = std::strcmp(a->get_name(false).c_str(), b->get_name(false).c_str());
    return order != 0 ? order < 0 : a->team_id < b->team_id;
}

void set_team_box_tokens(TEMPLATES_ENGINE &start, const TEAM &team)
{
    std::string name = team.get_name(true).c_str();
    // Teams below the major level get the level's name in brackets, and this longer name is also
    // the one put into upper case.
    if (team.level != LEAGUE_LEVEL_MAJOR)
        name += std::string(" (") + get_league_level_name(team.level, false).c_str() + ")";
    start.set_text_token("TEAM_NAME", name.c_str());
    start.set_text_token("TEAM_NAME_UPPER", report_upper_case(name.c_str()).c_str());
    start.set_token("TITLE", "Positional Strength Overview");
    start.set_token("TEAM_BG_COLOR", report_colour_text(team.get_background_color()).c_str());
    start.set_token("TEAM_FG_COLOR", report_colour_text(team.get_text_color()).c_str());
    const DATABASE *database = app_state.database;
    if (database && database->world)
        start.set_token("DATE", get_date_text(DATE_STYLE_MONTH_DAY_YEAR, database->world->current_date).c_str());
    start.set_image_token(REPORT_TEAM_LOGO_FOLDER, team.logo_file.c_str(), "TEAM_LOGO_");
    start.set_token("TEAM_ID", std::to_string(team.team_id).c_str());
}

void write_team_boxes(LEAGUE &league, DATA_FILE &file)
{
    PAGE_PROGRESS progress(league.count_teams(-1));
    // Keeps the table alive for the whole function; the reference below would dangle if the
    // pointer were a temporary.
    const std::shared_ptr<const STRENGTH_TABLE> kept = league_strength_table(league);
    const STRENGTH_TABLE &table = *kept;
    // Indexes are sorted instead of the teams, because t also selects the team's entry in each
    // column of places. Reordering the teams alone would pair them with other teams' rankings.
    std::vector<size_t> order(table.teams.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return comes_first_by_name(table.teams[a], table.teams[b]); });
    BOX_TEMPLATES box = box_templates("league_positional_strength_overview_teams");
    for (const size_t t : order) {
        TEAM &team = *table.teams[t];
        set_team_box_tokens(box.start, team);
        write_piece(box.start, file);
        write_piece(box.header, file);
        for (size_t p = 0; p < POSITION_COUNT; ++p) {
            // The stripe restarts with g in each team's box, as p begins again at 0.
            box.line.set_token("LINE", p % 2 == 0 ? "g" : "");
            set_team_strength_line(box.line, table, p, t);
            write_piece(box.line, file);
        }
        write_piece(box.footer, file);
        progress.step();
    }
}

void write_position_boxes(LEAGUE &league, DATA_FILE &file)
{
    PAGE_PROGRESS progress(POSITIONS_PAGE_STEPS);
    const std::shared_ptr<const STRENGTH_TABLE> kept = league_strength_table(league);
    const STRENGTH_TABLE &table = *kept;
    BOX_TEMPLATES box = box_templates("league_positional_strength_overview_positions");
    for (size_t p = 0; p < POSITION_COUNT; ++p) {
        const int position = STRENGTH_POSITIONS[p];
        const std::string noun = plural_position(position);
        box.start.set_text_token("POSITION", noun.c_str());
        box.start.set_text_token("POSITION_UPPER", report_upper_case(noun.c_str()).c_str());
        write_piece(box.start, file);
        write_piece(box.header, file);
        std::vector<size_t> order(table.teams.size());
        std::iota(order.begin(), order.end(), size_t{0});
        // Ranked again with look-ahead instead of reading the table's current places. For
        // strengths 50, 50, 40 the table marks only the second team as tied for place 1, while
        // here both teams are marked; the place numbers are the same.
        const std::vector<STRENGTH_PLACE> places = strength_places(table.teams, table.current[p], true);
        // Equal places are ordered by the higher team id first, the same tie order strength_places
        // uses, so the rows follow the ranking exactly.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (places[a].place != places[b].place)
                return places[a].place < places[b].place;
            return table.teams[a]->team_id > table.teams[b]->team_id;
        });
        for (size_t i = 0; i < order.size(); ++i) {
            const size_t t = order[i];
            TEAM &team = *table.teams[t];
            const std::string name = team.get_name(true).c_str();
            // Striped by the row number i, not by the team index t, which jumps about after
            // sorting.
            box.line.set_token("LINE", i % 2 == 0 ? "g" : "");
            box.line.set_token("TEAM_ID", std::to_string(team.team_id).c_str());
            box.line.set_text_token("TEAM_NAME", name.c_str());
            box.line.set_text_token("TEAM_NAME_UPPER", report_upper_case(name.c_str()).c_str());
            box.line.set_token("TeamRanking", strength_place_text(places[t]).c_str());
            // Adds the player names and the future and overall places; these still come from the
            // shared table, by the team index t.
            set_player_and_place_tokens(box.line, team, position, table, p, t);
            write_piece(box.line, file);
        }
        write_piece(box.footer, file);
        progress.step();
    }
}

std::string write_strength_page(int32_t league_id, const char *kind, const char *title,
                                void (*boxes)(LEAGUE &, DATA_FILE &))
{
    // The kind word, "teams" or "positions", goes into both the template names and the output file
    // name, so it must match the template files.
    const std::string prefix = std::string("league_positional_strength_overview_") + kind;
    const std::string start = prefix + "_page_start.tpl";
    const std::string end = prefix + "_page_end.tpl";
    const LEAGUE_PAGE page{league_page_file_name(league_id, ("_positional_strength_overview_" + std::string(kind)
                                                             + ".html")
                                                                .c_str()),
                           start.c_str(), title};
    // The page needs no tokens of its own, hence the empty callback. The boxes function writes
    // directly to the file instead of filling a token.
    return write_streamed_league_page(
        league_id, page, end.c_str(), [](LEAGUE &, TEMPLATES_ENGINE &) {}, boxes);
}

}   // namespace

// Fills places[p][ranking][t] and current[p][t], where p is an index into STRENGTH_POSITIONS and t
// one into the table's teams. The strengths are asked for once per team, position and horizon, and
// the three rankings are derived from those values. The table stores plain TEAM pointers, so it
// must not outlive the teams.
STRENGTH_TABLE compute_positional_strengths(LEAGUE &league)
{
    STRENGTH_TABLE table;
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        table.teams.push_back(teams.get_as<TEAM>(i));
    const size_t count = table.teams.size();
    table.places.resize(POSITION_COUNT);
    table.current.resize(POSITION_COUNT);
    for (size_t p = 0; p < POSITION_COUNT; ++p) {
        // The future counts half in the overall figure: a current strength of 40 and a future one
        // of 20 give 40 + 0.5 x 20 = 50. A team can thus lead overall without leading in either
        // horizon.
        std::vector<double> current(count), future(count), overall(count);
        for (size_t t = 0; t < count; ++t) {
            current[t] = table.teams[t]->get_positional_strength(CURRENT, STRENGTH_POSITIONS[p]);
            future[t] = table.teams[t]->get_positional_strength(FUTURE, STRENGTH_POSITIONS[p]);
            // As the team's overall strength sums them.
            overall[t] = current[t] + 0.5 * future[t];
        }
        // The order of the three results fixes the meaning of the middle index: current, future,
        // overall. No look-ahead is used, so the first team of a tied group is not marked as tied.
        table.places[p] = {strength_places(table.teams, current, false), strength_places(table.teams, future, false),
                           strength_places(table.teams, overall, false)};
        // Moved only now, because the rankings above still read the vector. The position boxes
        // need the raw current strengths to rank them again with look-ahead.
        table.current[p] = std::move(current);
    }
    return table;
}

std::shared_ptr<const STRENGTH_TABLE> league_strength_table(LEAGUE &league)
{
    if (!keeping_tables)
        return std::make_shared<const STRENGTH_TABLE>(compute_positional_strengths(league));
    // Looking up a new league id inserts an empty pointer, which the test below takes as the sign
    // to compute the table. The reference means the result is stored in the map, while the caller
    // receives a shared copy.
    std::shared_ptr<const STRENGTH_TABLE> &table = kept_tables[league.league_id];
    if (!table)
        table = std::make_shared<const STRENGTH_TABLE>(compute_positional_strengths(league));
    return table;
}

// From here on a league's table is computed at its first request and then reused, so later changes
// to its players or teams do not show in the rankings until free_strength_tables is called.
void keep_strength_tables()
{
    keeping_tables = true;
}

// Switches keeping off as well as emptying the map, so later requests compute fresh tables. A page
// still holding its shared pointer keeps a valid table.
void free_strength_tables()
{
    keeping_tables = false;
    kept_tables.clear();
}

// Sets tokens without clearing any, so a caller that reuses the line must clear it after each
// write, as write_team_boxes does through write_piece. TeamRanking is the current-strength place
// here, index 0.
void set_team_strength_line(TEMPLATES_ENGINE &line, const STRENGTH_TABLE &table, size_t p, size_t t)
{
    line.set_token("Position", plural_position(STRENGTH_POSITIONS[p]).c_str());
    line.set_token("TeamRanking", strength_place_text(table.places[p][0][t]).c_str());
    set_player_and_place_tokens(line, *table.teams[t], STRENGTH_POSITIONS[p], table, p, t);
}

std::string strength_place_text(const STRENGTH_PLACE &place)
{
    return (place.tied ? "Tied for " : "") + std::string(get_ordinal_text(place.place).c_str());
}

// Ranks the highest strength first and returns the places in the order of teams, not in ranking
// order. Equal strengths share a place and the next one skips ahead: 50, 70, 70, 40 gives places
// 3, 1, 1, 4. Both vectors must have the same length; empty ones give an empty result.
std::vector<STRENGTH_PLACE> strength_places(const std::vector<TEAM *> &teams, const std::vector<double> &strengths,
                                            bool look_ahead)
{
    std::vector<size_t> order(teams.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (strengths[a] != strengths[b])
            return strengths[a] > strengths[b];
        // Among equals the higher id comes first. Without look_ahead this decides which team of a
        // tied group goes unmarked.
        return teams[a]->team_id > teams[b]->team_id;
    });
    std::vector<STRENGTH_PLACE> places(teams.size());
    int place = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const double strength = strengths[order[i]];
        STRENGTH_PLACE &result = places[order[i]];
        // Only an exactly equal strength counts as a tie. The place is left as it was, so the
        // whole group shares the place of its first member.
        if (i > 0 && strength == strengths[order[i - 1]]) {
            result.tied = true;
        } else {
            // Taken from the row, not counted up by one, so after two teams at place 1 the row
            // with i = 2 gets place 3.
            place = static_cast<int>(i) + 1;
            // The first of a group has no equal before it, so its tie can be seen only from the
            // next row; the bounds test comes first to keep the last row from reading past the
            // end.
            result.tied = look_ahead && i + 1 < order.size() && strengths[order[i + 1]] == strength;
        }
        result.place = place;
    }
    return places;
}

std::string make_positional_strength_teams_page(int32_t league_id)
{
    return write_strength_page(league_id, "teams", "Positional Strength Overview By Teams", write_team_boxes);
}

std::string make_positional_strength_positions_page(int32_t league_id)
{
    return write_strength_page(league_id, "positions", "Positional Strength Overview By Positions",
                               write_position_boxes);
}
