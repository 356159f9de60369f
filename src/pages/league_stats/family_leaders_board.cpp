// family_leaders_board.cpp - the spring and team leaders boards' categories
// and the builder that lays them out in the shared leaders boxes.
#include "pages/league_stats/family_leaders_board.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "platform/ptr_array.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"

namespace {

using F = LEADERS_FORMAT;

// Lays out the spring and team leaders boards through one builder, with the differences held in
// category tables and a few tests on the board. For each box build_family_board picks a category,
// has the caller's source fill a list for its code, turns the players into rows and passes them to
// the shared box drawing. The board value decides which of a player's totals are read, so it must
// match the kind of list the source delivers. VORP has named codes because the spring boards treat
// it specially.
constexpr int BATTING_VORP_CODE = 536, PITCHING_VORP_CODE = 651;

// Serves both the spring and the team batting board; family_category swaps a single entry for the
// team board. The index is the box position on the page.
const FAMILY_CATEGORY FAMILY_BATTING[18] = {
    {"Batting Average", " AVG", 526, F::DECIMALS_3, false},
    {"On-Base Percentage", " OBP", 527, F::DECIMALS_3, false},
    {"Slugging Percentage", " SLG", 528, F::DECIMALS_3, false},
    {"On-Base + Slugging", " OPS", 533, F::DECIMALS_3, false},
    {"Runs Created / 27 Outs", " RC/27", 530, F::DECIMALS_2, false},
    {"VORP", " VORP", BATTING_VORP_CODE, F::DECIMALS_1, false},
    {"Hits", " Hits", 505, F::INTEGER, false},
    {"Doubles", " 2B", 509, F::INTEGER, false},
    {"Triples", " 3B", 510, F::INTEGER, false},
    {"Home Runs", " HR", 511, F::INTEGER, false},
    {"Runs Batted In", " RBI", 514, F::INTEGER, false},
    {"Runs Scored", " Runs", 515, F::INTEGER, false},
    {"Stolen Bases", " SB", 512, F::INTEGER, false},
    {"Bases on Balls", " BB", 516, F::INTEGER, false},
    {"Strikeouts", " K's", 506, F::INTEGER, false},
    {"Isolated Power", " ISO", 531, F::DECIMALS_3, false},
    {"Extra Base Hits", " XBH", 524, F::INTEGER, false},
    {"Total Bases", " TB", 507, F::INTEGER, false},
};
// Box 5 counted from one, so it replaces index 4, Runs Created / 27 Outs.
const FAMILY_CATEGORY TEAM_BATTING_BOX_5 = {"Weighted OBA", " wOBA", 532, F::DECIMALS_3, false};

// The last field marks statistics where the lower figure leads, such as ERA or WHIP; it is handed
// to the box as its ascending flag.
const FAMILY_CATEGORY FAMILY_PITCHING[18] = {
    {"Earned Run Average", " ERA", 634, F::DECIMALS_2, true},
    {"Wins", " Wins", 603, F::INTEGER, false},
    {"Losses", " Losses", 604, F::INTEGER, false},
    {"Saves", " Saves", 607, F::INTEGER, false},
    {"Games Started", " GS", 602, F::INTEGER, false},
    {"Innings Pitched", " IP", 612, F::INNINGS, false},
    {"Shutouts", " SHO", 659, F::INTEGER, false},
    {"VORP", " VORP", PITCHING_VORP_CODE, F::DECIMALS_1, false},
    {"Hits per 9 IP", " H/9", 646, F::DECIMALS_2, true},
    {"Home Runs per 9 IP", " HR/9", 645, F::DECIMALS_2, true},
    {"Bases on Balls", " BB", 624, F::INTEGER, false},
    {"BB per 9 IP", " BB/9", 647, F::DECIMALS_2, true},
    {"Strikeouts", " K's", 625, F::INTEGER, false},
    {"K's per 9 IP", " K/9", 648, F::DECIMALS_2, false},
    {"K's per BB", " K/BB", 643, F::DECIMALS_2, false},
    {"Opponents AVG", " OAVG", 637, F::DECIMALS_3, true},
    {"Walks + Hits per IP", " WHIP", 642, F::DECIMALS_2, true},
    {"Baserunners per 9 IP", " R/9", 644, F::DECIMALS_2, true},
};
// Takes the place of Games Started, index 4, when relievers are chosen, on the spring and the team
// pitching board alike.
const FAMILY_CATEGORY RELIEVERS_BOX_5 = {"Games Pitched", " Games", 601, F::INTEGER, false};
// Both boards label it " R/9"; the title as short as the league board's,
// so it fits a box of the small screen.
const FAMILY_CATEGORY TEAM_PITCHING_BOX_18 = {"Fielding Indep. Pitching", " R/9", 649, F::DECIMALS_2, true};
constexpr int32_t RELIEVERS_CHOICE = 1;

// Twelve entries, not eighteen: family_box_count and the clamp in family_category both depend on
// that number.
const FAMILY_CATEGORY FAMILY_FIELDING[12] = {
    {"Fielding Percentage", " PCT", 709, F::DECIMALS_3, false},
    {"Total Chances", " TC", 703, F::INTEGER, false},
    {"Putouts", " PO", 705, F::INTEGER, false},
    {"Assists", " Assists", 704, F::INTEGER, false},
    {"Errors", " Errors", 706, F::INTEGER, false},
    {"Double Plays", " DP", 707, F::INTEGER, false},
    {"Innings Played", " IP", 714, F::INNINGS, false},
    {"Range Factor", " Range", 710, F::DECIMALS_2, false},
    {"Runners Caught %", " CS%", 713, F::DECIMALS_1, false},
    {"Zone Rating", " Runs", 720, F::SIGNED_1, false},
    {"Defense Efficiency", " EFF", 719, F::DECIMALS_3, false},
    {"Passed Balls", " PB", 715, F::INTEGER, false},
};

bool is_pitching_board(FAMILY_BOARD board)
{
    return board == FAMILY_BOARD::SPRING_PITCHING || board == FAMILY_BOARD::TEAM_PITCHING;
}

bool is_spring_board(FAMILY_BOARD board)
{
    return board == FAMILY_BOARD::SPRING_BATTING || board == FAMILY_BOARD::SPRING_PITCHING;
}

// Each board family reads its own totals, and the codes are meaningful only to the matching
// lookup. A code the lookup doesn't fill leaves 0.
double statistic_of(const PLAYER &player, FAMILY_BOARD board, int code)
{
    double value = 0;
    if (board == FAMILY_BOARD::TEAM_FIELDING)
        get_fielding_statistic(player.fielding_totals, code, &value);
    else if (is_pitching_board(board))
        get_pitching_statistic(player.pitching_totals, code, &value);
    else
        get_batting_statistic(player.batting_totals, code, &value);
    return value;
}

LEADERS_ROW row_of(PLAYER *player, FAMILY_BOARD board, const FAMILY_CATEGORY &category)
{
    int32_t whole = 0, thirds = 0;
    double value = 0;
    // Innings bypass the code lookup, as they are kept as whole innings and thirds. 6 innings and
    // 2 thirds give the value 6.2, in baseball notation and not 6.67, while the text is made from
    // the two parts.
    if (category.format == F::INNINGS) {
        if (board == FAMILY_BOARD::TEAM_FIELDING) {
            whole = player->fielding_totals.ip;
            thirds = player->fielding_totals.ipf;
        } else {
            whole = player->pitching_totals.ip;
            thirds = player->pitching_totals.ipf;
        }
        value = whole + thirds / 10.0;
    } else {
        value = statistic_of(*player, board, category.code);
        // The lookup gives a fraction, so .312 becomes 31.2 and prints with one decimal.
        if (category.code == 713)
            value *= 100;   // shown as a percentage
    }
    // A spring game sets no VORP: the league's replacement line it is
    // measured against gathers regular-season games alone. A dash, not a
    // 0.0 that reads as a replacement player's value.
    if (is_spring_board(board) && (category.code == BATTING_VORP_CODE || category.code == PITCHING_VORP_CODE))
        return {player, value, "-"};
    return {player, value, leaders_value_text(category.format, value, whole, thirds)};
}

// Writes the two summary lines for the first player of a list. Fielding has none, so its look is
// left as it was. Pitching gives for instance "12-5, 3.21 - 0 SV" and, below it, WHIP and K/9;
// batting gives average and homers, then RBI and steals.
void set_leader_lines(LEADERS_BOX_LOOK *look, FAMILY_BOARD board, const PLAYER &leader)
{
    // Formats one of the leader's statistics from the board's own totals, so the same codes as in
    // the tables work here.
    auto text = [&](F format, int code) { return leaders_value_text(format, statistic_of(leader, board, code)); };
    if (board == FAMILY_BOARD::TEAM_FIELDING)
        return;
    if (is_pitching_board(board)) {
        const PITCHING_STATS &line = leader.pitching_totals;
        look->summary[0] = std::to_string(line.w) + "-" + std::to_string(line.l) + ", " + text(F::DECIMALS_2, 634)
                           + " - " + std::to_string(line.s) + " SV";
        look->summary[1] = text(F::DECIMALS_2, 642) + " WHIP - " + text(F::DECIMALS_2, 648) + " K/9";
        return;
    }
    const BATTING_STATS &line = leader.batting_totals;
    look->summary[0] = text(F::DECIMALS_3, 526) + " AVG - " + std::to_string(line.hr) + " HR";
    look->summary[1] = std::to_string(line.rbi) + " RBI - " + std::to_string(line.sb) + " SB";
}

}  // namespace

int family_box_count(FAMILY_BOARD board)
{
    return board == FAMILY_BOARD::TEAM_FIELDING ? 12 : 18;
}

// An index outside the board is clamped to its first or last box, so a table is never read past
// its end. The players choice matters only for box index 4 of the pitching boards.
FAMILY_CATEGORY family_category(FAMILY_BOARD board, int box_index, int32_t players_choice)
{
    if (board == FAMILY_BOARD::TEAM_FIELDING)
        return FAMILY_FIELDING[std::clamp(box_index, 0, 11)];
    const int k = std::clamp(box_index, 0, 17);
    if (is_pitching_board(board)) {
        if (k == 4 && players_choice == RELIEVERS_CHOICE)
            return RELIEVERS_BOX_5;
        if (k == 17 && board == FAMILY_BOARD::TEAM_PITCHING)
            return TEAM_PITCHING_BOX_18;
        return FAMILY_PITCHING[k];
    }
    if (k == 4 && board == FAMILY_BOARD::TEAM_BATTING)
        return TEAM_BATTING_BOX_5;
    return FAMILY_BATTING[k];
}

LEADERS_GEOMETRY family_geometry(FAMILY_BOARD board, int content_width, int content_height)
{
    LEADERS_GEOMETRY geometry =
        leaders_geometry(content_width, content_height, board == FAMILY_BOARD::TEAM_FIELDING ? 2 : 3);
    // The shared geometry is computed first and then adjusted, since the boards leave different
    // room above the boxes.
    switch (board) {
    case FAMILY_BOARD::SPRING_BATTING:
    case FAMILY_BOARD::SPRING_PITCHING: geometry.first_top = 26; break;
    case FAMILY_BOARD::TEAM_BATTING:
        // No menu above it: the boxes take the whole height.
        geometry.first_top = 0;
        geometry.box_bottom = (content_height - 4) / 3;
        // Ninety pixels are set aside and each further 11 hold one more row. A content height of
        // 604 gives boxes of 200 and (200 - 90) / 11 + 1 = 11 rows; a height of 100 gives boxes of
        // 32 and -4 rows, which the builder raises to 0.
        geometry.rows = (geometry.box_bottom - 90) / 11 + 1;
        break;
    default: geometry.first_top = 24; break;
    }
    return geometry;
}

// Returns how many boxes had at least one player. The source must put the leader first, because
// entry 0 supplies the logo and the summary lines.
int build_family_board(WM_SCREEN_OBJECT *content, FAMILY_BOARD board, int32_t players_choice,
                       const FAMILY_LIST_SOURCE &source)
{
    const LEADERS_GEOMETRY geometry = family_geometry(board, content->width, content->height);
    int filled = 0;
    PTRARRAY list;
    for (int b = 0; b < family_box_count(board); ++b) {
        const FAMILY_CATEGORY category = family_category(board, b, players_choice);
        const LEADERS_RECT rect = leaders_box_rect(geometry, b);
        WM_SCRIPT *slot = add_leaders_slot_frame(content, rect);
        // The list is refilled for each category and emptied at the end of the pass, so a source
        // always starts with an empty one.
        source(&list, category.code);
        std::vector<LEADERS_ROW> rows;
        // Neither more rows than the box has room for nor more than the list holds; a negative
        // room counts as none.
        const int shown = std::min(list.count(), std::max(geometry.rows, 0));
        for (int i = 0; i < shown; ++i)
            rows.push_back(row_of(list.get_as<PLAYER>(i), board, category));
        LEADERS_BOX_LOOK look;
        look.title = category.title;
        look.suffix = category.suffix;
        look.ascending = category.ascending;
        // Tells the box that its figures are innings, which row_of has built from whole innings
        // and thirds.
        look.whole_innings = category.format == F::INNINGS;
        // The spring boards colour a name by its team alone; the team
        // boards keep a leader without a team blue.
        look.leader_red_without_team = is_spring_board(board);
        look.rows_red_without_team = true;
        // With no summary lines on this board, the leader's value and name get heights of their
        // own.
        if (board == FAMILY_BOARD::TEAM_FIELDING) {
            look.value_y = 40;
            look.name_y = 60;
        }
        // Tests the list and not the rows, so a box too low for any row still gets its logo and
        // summary and counts as filled.
        if (list.count() > 0) {
            const PLAYER &leader = *list.get_as<PLAYER>(0);
            add_leaders_team_logo(slot, rect, leader.team_id);
            set_leader_lines(&look, board, leader);
            ++filled;
        }
        add_leaders_box(content, rect, geometry.rows, look, rows);
        list.clear();
    }
    return filled;
}
