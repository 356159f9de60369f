// team_leaders_pages.cpp - the team batting and pitching leaders pages.
#include "reports/history/team_leaders_pages.h"

#include <cmath>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/player_league_leader.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_register_lines.h"
#include "reports/history/team_index_pages.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"

namespace {

// Every box has exactly this many rows, however short its list is, so the two boxes standing side
// by side stay equally tall.
constexpr int32_t TEAM_LEADERS_BOX_ROWS = 10;

// How a figure is printed. INNINGS differs from COUNT only in the career box, where thirds of an
// inning are shown; in the season box both are rounded to whole numbers.
enum class TEAM_LEADERS_FORMAT { COUNT, RATE_3, DECIMALS_1, DECIMALS_2, INNINGS };

// One line of the page, with a season box and a career box. The code picks both lists and is also
// what the career figure is looked up by, so the format has to suit that code.
struct TEAM_LEADERS_CATEGORY {
    const char *label;
    const char *caption;
    int code;
    TEAM_LEADERS_FORMAT format;
};

// The order here is the order on the page. The codes belong to the batting statistics and mean
// something else, or nothing, to the pitching lookup.
constexpr TEAM_LEADERS_CATEGORY TEAM_LEADERS_BATTING_CATEGORIES[] = {
    {"Batting Average", "AVG", 526, TEAM_LEADERS_FORMAT::RATE_3},
    {"On-Base Pct ", "OBP", 527, TEAM_LEADERS_FORMAT::RATE_3},
    {"Slugging Pct", "SLG", 528, TEAM_LEADERS_FORMAT::RATE_3},
    {"OPS", "OPS", 533, TEAM_LEADERS_FORMAT::RATE_3},
    {"VORP", "VORP", 536, TEAM_LEADERS_FORMAT::DECIMALS_1},
    {"Games", "G", 501, TEAM_LEADERS_FORMAT::COUNT},
    {"At-Bats", "AB", 504, TEAM_LEADERS_FORMAT::COUNT},
    {"Runs", "R", 515, TEAM_LEADERS_FORMAT::COUNT},
    {"Hits", "H", 505, TEAM_LEADERS_FORMAT::COUNT},
    {"Total Bases", "TB", 507, TEAM_LEADERS_FORMAT::COUNT},
    {"Singles", "1B", 508, TEAM_LEADERS_FORMAT::COUNT},
    {"Doubles", "2B", 509, TEAM_LEADERS_FORMAT::COUNT},
    {"Triples", "3B", 510, TEAM_LEADERS_FORMAT::COUNT},
    {"Home Runs", "HR", 511, TEAM_LEADERS_FORMAT::COUNT},
    {"RBIs", "RBI", 514, TEAM_LEADERS_FORMAT::COUNT},
    {"Stolen Bases", "SB", 512, TEAM_LEADERS_FORMAT::COUNT},
    {"Caught Stealing", "CS", 513, TEAM_LEADERS_FORMAT::COUNT},
    {"Walks", "BB", 516, TEAM_LEADERS_FORMAT::COUNT},
    {"Hit by Pitch", "HBP", 518, TEAM_LEADERS_FORMAT::COUNT},
    {"Strikeouts", "K", 506, TEAM_LEADERS_FORMAT::COUNT},
};

// The counterpart for pitchers, read through the pitching lookup. Innings is the one entry with a
// format of its own.
constexpr TEAM_LEADERS_CATEGORY TEAM_LEADERS_PITCHING_CATEGORIES[] = {
    {"ERA", "ERA", 634, TEAM_LEADERS_FORMAT::DECIMALS_2},
    {"Wins", "W", 603, TEAM_LEADERS_FORMAT::COUNT},
    {"Losses", "L", 604, TEAM_LEADERS_FORMAT::COUNT},
    {"Winning Pct", "WPct", 605, TEAM_LEADERS_FORMAT::RATE_3},
    {"Saves", "SV", 607, TEAM_LEADERS_FORMAT::COUNT},
    {"Games Pitched", "G", 601, TEAM_LEADERS_FORMAT::COUNT},
    {"Games Started", "GS", 602, TEAM_LEADERS_FORMAT::COUNT},
    {"Complete Games", "CG", 657, TEAM_LEADERS_FORMAT::COUNT},
    {"Shutouts", "SHO", 659, TEAM_LEADERS_FORMAT::COUNT},
    {"Innings Pitched", "IP", 612, TEAM_LEADERS_FORMAT::INNINGS},
    {"Hits Allowed", "H", 615, TEAM_LEADERS_FORMAT::COUNT},
    {"Home Runs Allowed", "HR", 619, TEAM_LEADERS_FORMAT::COUNT},
    {"Walks Allowed", "BB", 624, TEAM_LEADERS_FORMAT::COUNT},
    {"Walks per 9 IP", "BB9", 647, TEAM_LEADERS_FORMAT::DECIMALS_1},
    {"Strikeouts", "K", 625, TEAM_LEADERS_FORMAT::COUNT},
    {"Strikeouts per 9 IP", "K9", 648, TEAM_LEADERS_FORMAT::DECIMALS_1},
    {"K/BB", "K/BB", 643, TEAM_LEADERS_FORMAT::DECIMALS_2},
    {"WHIP", "WHIP", 642, TEAM_LEADERS_FORMAT::DECIMALS_2},
    {"OAVG", "OAVG", 637, TEAM_LEADERS_FORMAT::RATE_3},
    {"OSLG", "OSLG", 639, TEAM_LEADERS_FORMAT::RATE_3},
    {"OOPS", "OOPS", 640, TEAM_LEADERS_FORMAT::RATE_3},
    {"VORP", "VORP", 651, TEAM_LEADERS_FORMAT::DECIMALS_1},
};

// The figure in the category's format; a season's innings are rounded to
// whole ones like every count.
std::string team_leaders_value_text(double value, TEAM_LEADERS_FORMAT format)
{
    switch (format) {
    case TEAM_LEADERS_FORMAT::RATE_3: return rate_to_text_3(value);
    case TEAM_LEADERS_FORMAT::DECIMALS_1: return decimals_text(1, value);
    case TEAM_LEADERS_FORMAT::DECIMALS_2: return decimals_text(2, value);
    // Counts and innings leave the switch for the rounding below.
    case TEAM_LEADERS_FORMAT::COUNT:
    case TEAM_LEADERS_FORMAT::INNINGS: break;
    }
    // Rounds to the nearest whole number, halves away from zero: 212.67 innings print as 213.
    return std::to_string(std::lround(value));
}

// What the two pages differ in.
struct TEAM_LEADERS_KIND {
    // Names the page in the menus and also tells team_leaders_write_team_leaders whether the
    // batting or the pitching qualifiers apply.
    int16_t page_code;
    // Becomes part of every template file name of the page, so it must match the names of those
    // files.
    const char *name;   // "batting" or "pitching"
    // The unit named in the two sentences about the playing time required.
    const char *unit;   // "PA" or "IP"
    // The player's career figure of the code and his playing time, from his
    // cached totals with the team.
    std::string (*career_value)(const PLAYER &player, const TEAM_LEADERS_CATEGORY &category);
    // Printed beside every career figure, whatever the category.
    std::string (*playing_time)(const PLAYER &player);
};

std::string team_leaders_batting_career_value(const PLAYER &player, const TEAM_LEADERS_CATEGORY &category)
{
    // Starts at 0, so a code the lookup did not fill in would print as zero and not as a stray
    // value.
    double value = 0;
    get_batting_statistic(player.batting_totals, category.code, &value);
    return team_leaders_value_text(value, category.format);
}

std::string team_leaders_batting_playing_time(const PLAYER &player)
{
    return std::to_string(player.batting_totals.pa);
}

// Joins whole innings and the separate fraction count into one text. It stands before the career
// value function because that one uses it.
std::string team_leaders_pitching_playing_time(const PLAYER &player)
{
    return innings_text(player.pitching_totals.ip, player.pitching_totals.ipf);
}

std::string team_leaders_pitching_career_value(const PLAYER &player, const TEAM_LEADERS_CATEGORY &category)
{
    // Career innings skip the rounding of team_leaders_value_text and are printed with their
    // fraction, so value and playing time show the same text in this category.
    if (category.format == TEAM_LEADERS_FORMAT::INNINGS)
        return team_leaders_pitching_playing_time(player);
    double value = 0;
    get_pitching_statistic(player.pitching_totals, category.code, &value);
    return team_leaders_value_text(value, category.format);
}

// The page code, the name and the two functions must all belong to the same side, as the functions
// read the player's batting totals here and his pitching totals in the next entry.
constexpr TEAM_LEADERS_KIND TEAM_LEADERS_BATTING = {TEAM_PAGE_BATTING_LEADERS, "batting", "PA", team_leaders_batting_career_value,
                                          team_leaders_batting_playing_time};
constexpr TEAM_LEADERS_KIND TEAM_LEADERS_PITCHING = {TEAM_PAGE_PITCHING_LEADERS, "pitching", "IP", team_leaders_pitching_career_value,
                                           team_leaders_pitching_playing_time};

// Builds the file name of a piece: the batting kind with "box1_start" gives
// "history_team_batting_leaders_box1_start.tpl".
std::string team_leaders_template_name(const TEAM_LEADERS_KIND &kind, const char *piece)
{
    return std::string("history_team_") + kind.name + "_leaders_" + piece + ".tpl";
}

// The box start into the page-result text.
void team_leaders_start_box(const TEAM_LEADERS_KIND &kind, const char *box, const TEAM_LEADERS_CATEGORY &category)
{
    TEMPLATES_ENGINE &start = league_page_template(team_leaders_template_name(kind, (std::string(box) + "_start").c_str()).c_str());
    start.clear_token_values();
    set_text_and_upper_tokens(start, "Category", "CATEGORY_UPPER", category.label);
    start.set_token("Caption", category.caption);
    // Assigns where the rows and the box end append. This drops the previous box from the shared
    // buffer, so a box must always be begun here.
    report_piece_buffer() = start.get_template_text();
}

// Appends the closing piece, so it comes after the rows and before the buffer is copied into the
// line's token.
void team_leaders_end_box(const TEAM_LEADERS_KIND &kind, const char *box)
{
    TEMPLATES_ENGINE &end = league_page_template(team_leaders_template_name(kind, (std::string(box) + "_end").c_str()).c_str());
    end.clear_token_values();
    report_piece_buffer() += end.get_template_text();
}

// Ten rows, the list's first ten entries ranked and shaded, the rest
// empty; fill(row, k) sets the k-th entry's own tokens.
template <typename FILL>
void team_leaders_write_box_rows(TEMPLATES_ENGINE &row, int32_t entries, int32_t team_id, FILL fill)
{
    // Rank and shading advance only with real entries. With three entries the rows read "1.", "2."
    // and "3.", shaded, plain, shaded, and seven cleared rows follow.
    int32_t rank = 1;
    bool shaded = true;
    for (int32_t k = 0; k < TEAM_LEADERS_BOX_ROWS; ++k) {
        // The same row template is used for all ten rows, so without this the blank rows would
        // repeat the last player.
        row.clear_token_values();
        if (k < entries) {
            row.set_token("Rank", (std::to_string(rank) + ".").c_str());
            row.set_token("Team_ID", std::to_string(team_id).c_str());
            row.set_token("CLASS", shaded ? "g" : "");
            fill(row, k);
            ++rank;
            shaded = !shaded;
        }
        report_piece_buffer() += row.get_template_text();
    }
}

// The id is passed separately because the player may not be found. The row then keeps its id and
// its value, and the name is empty.
void team_leaders_set_row_player(TEMPLATES_ENGINE &row, const PLAYER *player, int32_t player_id)
{
    row.set_token("Player_ID", std::to_string(player_id).c_str());
    row.set_text_token("Player_Name", player ? player->get_full_name(false).c_str() : "");
}

// Shared body of both pages. Taking the category table by reference lets its length be deduced, so
// adding a category needs no other change here.
template <size_t N>
bool team_leaders_write_team_leaders(DATA_FILE *file, int32_t team_id, const TEAM_LEADERS_KIND &kind,
                        const TEAM_LEADERS_CATEGORY (&categories)[N])
{
    LEAGUE *league = nullptr;
    TEAM *team = history_page_team(file, team_id, &league);
    if (!team)
        return false;
    const DATABASE &database = *app_state.database;
    const TEAM_SEASON_RANGE range = team_season_range(*team);
    add_team_menu(file, league, team, kind.page_code, 0);
    add_team_sub_menu(file, team, kind.page_code, false, "_" + std::to_string(range.first));
    // The playing time required is worked out from the number of the team's history rows and the
    // league's games per team.
    const TEAM_LEADER_QUALIFIERS needs = team_leader_qualifiers(team->history.count(),
                                                                league->rules_schedule_games_per_team);
    // Anything other than the batting page code is treated as pitching, here and in the two
    // choices below.
    const bool batting = kind.page_code == TEAM_PAGE_BATTING_LEADERS;
    const int32_t season_need = batting ? needs.season_plate_appearances : needs.season_innings;
    const int32_t career_need = batting ? needs.career_plate_appearances : needs.career_innings;
    TEMPLATES_ENGINE &start = league_page_template(team_leaders_template_name(kind, "table_start").c_str());
    start.clear_token_values();
    start.set_token("Text1",
                    (std::to_string(season_need) + " " + kind.unit + " required for season rate statistics.").c_str());
    start.set_token("Text2",
                    (std::to_string(career_need) + " " + kind.unit + " required for career rate statistics.").c_str());
    start.write_template(file);

    // The line and the two kinds of row come from differently named templates. The line can
    // therefore hold its first box while the rows of the second are being filled.
    TEMPLATES_ENGINE &line = league_page_template(team_leaders_template_name(kind, "line").c_str());
    TEMPLATES_ENGINE &season_row = league_page_template(team_leaders_template_name(kind, "box1_line").c_str());
    TEMPLATES_ENGINE &career_row = league_page_template(team_leaders_template_name(kind, "box2_line").c_str());
    // Both lists are used again for every category. They are filled just before their own box is
    // built.
    OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> seasons;
    PTRARRAY careers;
    for (const TEAM_LEADERS_CATEGORY &category : categories) {
        line.clear_token_values();
        // The list must exist before the rows are written, since its count decides how many of the
        // ten are filled.
        team->build_single_season_list(&seasons, category.code);
        team_leaders_start_box(kind, "box1", category);
        team_leaders_write_box_rows(season_row, seasons.count(), team->team_id, [&](TEMPLATES_ENGINE &row, int32_t k) {
            const PLAYER_LEAGUE_LEADER &entry = *seasons.get(k);
            // In the entries of this list the league_id field holds the player's id, not a
            // league's. It is used for the lookup and for the row's link alike.
            team_leaders_set_row_player(row, database.get_player(entry.league_id), entry.league_id);
            row.set_token("Year", std::to_string(entry.year).c_str());
            row.set_token("Value", team_leaders_value_text(entry.value, category.format).c_str());
        });
        // The entries are finished with once their rows are text, so they are released before the
        // next category.
        seasons.clear();
        team_leaders_end_box(kind, "box1");
        // The first box has to be stored in the line now, because starting the second one
        // overwrites the shared buffer.
        line.set_token("Box1", report_piece_buffer().c_str());

        // Gives players, not entries. Their figures are read afterwards from the cached totals on
        // each player, so those totals have to stay as they are until the box is built.
        team->build_career_list(&careers, category.code);
        team_leaders_start_box(kind, "box2", category);
        team_leaders_write_box_rows(career_row, careers.count(), team->team_id, [&](TEMPLATES_ENGINE &row, int32_t k) {
            const PLAYER &player = *careers.get_as<PLAYER>(k);
            team_leaders_set_row_player(row, &player, player.player_id);
            // A career belongs to no single year, so 0 stands in the year token.
            row.set_token("Year", "0");
            // The token is called AVG in every category and on both pages; on the pitching page it
            // may hold an ERA or a count of wins.
            row.set_token("AVG", kind.career_value(player, category).c_str());
            // Likewise PA receives innings on the pitching page.
            row.set_token("PA", kind.playing_time(player).c_str());
        });
        team_leaders_end_box(kind, "box2");
        line.set_token("Box2", report_piece_buffer().c_str());
        line.write_template(file);
    }
    write_register_piece(league_page_template(team_leaders_template_name(kind, "table_end").c_str()), file);
    return true;
}

}   // namespace

// The kind and the category table must be of the same side. The compiler would accept a mixed
// pair, but the codes would then go to the wrong lookup.
bool write_history_team_batting_leaders(DATA_FILE *file, int32_t team_id)
{
    return team_leaders_write_team_leaders(file, team_id, TEAM_LEADERS_BATTING, TEAM_LEADERS_BATTING_CATEGORIES);
}

// Same path as the batting page, with innings in place of plate appearances for both the
// requirement and the playing time column.
bool write_history_team_pitching_leaders(DATA_FILE *file, int32_t team_id)
{
    return team_leaders_write_team_leaders(file, team_id, TEAM_LEADERS_PITCHING, TEAM_LEADERS_PITCHING_CATEGORIES);
}
