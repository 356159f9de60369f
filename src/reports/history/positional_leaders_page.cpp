// positional_leaders_page.cpp - the positional leaderboards of a season.
#include "reports/history/positional_leaders_page.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_report.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_stat_figures.h"
#include "utilities/game_value_text.h"

namespace {

// Players are cut off here even inside a tie, so a sixth man level with the fifth isn't shown.
constexpr int POSITION_LEADERS_PER_BOX = 5;
// Also the highest number in the Box tokens of the line template; twenty categories make five
// lines of boxes per position.
constexpr int POSITION_BOXES_PER_LINE = 4;

// The titles of this page; values and formats as on the league boards.
struct POSITION_CATEGORY {
    // Shown as the box title, in place of the league board's own label.
    const char *label;
    // Links the category to its league board and also tells the list builder which list to make.
    int code;
};

// The order is the order on the page, read four at a time, so the first line holds Batting Average
// to Slugging Pct and OPS. Entries can be moved freely, as the lists are matched to them by index.
const POSITION_CATEGORY POSITION_CATEGORIES[] = {
    {"Batting Average", 526}, {"On-Base Pct", 527}, {"Slugging Pct", 528}, {"OPS", 533},
    {"VORP", 536},            {"Games", 501},       {"At-Bats", 504},      {"Runs", 515},
    {"Hits", 505},            {"Total Bases", 507}, {"Singles", 508},      {"Doubles", 509},
    {"Triples", 510},         {"Home Runs", 511},   {"RBIs", 514},         {"Stolen Bases", 512},
    {"Caught Stealing", 513}, {"Walks", 516},       {"Hit by Pitch", 518}, {"Strikeouts", 506},
};

// Takes the value function and text format from the league board with the same code, so a figure
// reads the same on both pages. A code without a board falls through to the caught stealing values
// below, so any new category needs a board of its own.
STATS_LEADER_CATEGORY leader_category(const POSITION_CATEGORY &category)
{
    for (const STATS_LEADER_CATEGORY &board : batting_leader_categories())
        if (board.code == category.code)
            return {category.label, board.code, board.text, board.value};
    // Caught stealing has no league board.
    return {category.label, category.code, STAT_VALUE_TEXT::WHOLE,
            [](const PLAYER &player) -> double { return player.batting_totals.cs; }};
}

// Taken from the table, so the code and list arrays of the page grow with it.
constexpr size_t POSITION_CATEGORY_COUNT = std::size(POSITION_CATEGORIES);

// One category's box of the position's first five, the shown value's
// leaders in bold.
void append_position_box(const PTRARRAY &list, int32_t year, const STATS_LEADER_CATEGORY &category, std::string &box)
{
    TEMPLATES_ENGINE &start = league_page_template("history_posleaders_box_start.tpl");
    start.clear_token_values();
    set_text_and_upper_tokens(start, "Category", "CATEGORY_UPPER", category.label);
    // Despite its name the function starts the box afresh; the caller must use the text before it
    // builds the next box.
    box.clear();
    append_filled_piece(&start, &box);
    TEMPLATES_ENGINE &line = league_page_template("history_posleaders_box_line.tpl");
    std::string last_text;
    // Ranks follow the printed text, not the raw value: two averages that both print as .312 share
    // rank 1, and a following .305 gets rank 2. The list must arrive sorted best first, since only
    // neighbours are compared.
    int rank = 0;
    for (int32_t i = 0; i < std::min<int32_t>(list.count(), POSITION_LEADERS_PER_BOX); ++i) {
        const PLAYER &player = *list.get_as<PLAYER>(i);
        const std::string text = leader_value_text(category, player);
        // The test for rank 0 makes the first player open rank 1 whatever his text is.
        if (rank == 0 || text != last_text) {
            ++rank;
            last_text = text;
        }
        const int32_t team_id = player.batting_totals.team_id;
        // A player without a single team to name, or whose team isn't found, gets a blank in place
        // of the abbreviation.
        const TEAM *team = team_id > 0 ? app_state.database->get_team(team_id) : nullptr;
        line.clear_token_values();
        line.set_token("Player_ID", std::to_string(player.player_id).c_str());
        line.set_text_token("Player_Name", player.get_full_name().c_str());
        line.set_text_token("Team_Name", team ? team->get_abbr_in_year(year).c_str() : " ");
        line.set_token("Value", text.c_str());
        line.set_token("CLASS", i % 2 == 0 ? "g" : "");
        line.set_token("LINKCLASS", rank == 1 ? "bold" : "a1");
        // Set for leaders only; the clearing at the top of the loop keeps the mark off the lines
        // after them.
        if (rank == 1)
            line.set_token("Bold", "bold");
        append_filled_piece(&line, &box);
    }
    TEMPLATES_ENGINE &end = league_page_template("history_posleaders_box_end.tpl");
    end.clear_token_values();
    append_filled_piece(&end, &box);
}

// Clears first, so a closing piece can't show values left from an earlier use of its template.
void write_position_piece(const char *name, DATA_FILE *file)
{
    TEMPLATES_ENGINE &piece = league_page_template(name);
    piece.clear_token_values();
    piece.write_template(file);
}

}   // namespace

bool write_history_sub_league_posleaders(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year)
{
    if (!file)
        return false;
    // The boxes are built in the shared piece buffer, so nothing called between building a box and
    // setting its token may use that buffer.
    std::string &box = report_piece_buffer();
    box.clear();
    LEAGUE *league = app_state.database ? app_state.database->get_league(league_id) : nullptr;
    if (!league || sub_league_index < 0 || sub_league_index >= league->sub_league_count() ||
        !league->get_sub_league(sub_league_index))
        return false;
    add_sl_page_sub_menu(file, league, sub_league_index, year, SL_PAGE_POSLEADERS);
    TEMPLATES_ENGINE &start = league_page_template("history_posleaders_table_start.tpl");
    start.clear_token_values();
    set_text_and_upper_tokens(start, "Title", "TITLE_UPPER", "Positional Leaderboards");
    start.write_template(file);
    // Year 0 asks for the running season's lists.
    const int32_t list_year = year == league->season_year ? 0 : year;
    TEMPLATES_ENGINE &line = league_page_template("history_posleaders_line.tpl");
    // Positions 2 to 9 each get a section; position 1, the pitcher, has none.
    for (int position = 2; position <= 9; ++position) {
        TEMPLATES_ENGINE &section = league_page_template("history_posleaders_section_start.tpl");
        section.clear_token_values();
        set_text_and_upper_tokens(section, "POSITION", "POSITION_UPPER", get_position_player_text(true, position, true).c_str());
        section.write_template(file);
        // Every category's list of the position from one pass over the players.
        int codes[POSITION_CATEGORY_COUNT];
        // The code, the list and the category of one index belong together throughout this
        // section.
        for (size_t i = 0; i < POSITION_CATEGORY_COUNT; ++i)
            codes[i] = POSITION_CATEGORIES[i].code;
        PTRARRAY lists[POSITION_CATEGORY_COUNT];
        league->build_batting_leader_lists(codes, lists, sub_league_index, position, 0, list_year, false,
                                           SPLIT_OVERALL);
        int place = 0;
        for (size_t i = 0; i < POSITION_CATEGORY_COUNT; ++i) {
            // The real year goes in here and not list_year, because the 0 of the running season is
            // no year to look up a team abbreviation for.
            append_position_box(lists[i], year, leader_category(POSITION_CATEGORIES[i]), box);
            // Cleared only for the first box of a line, since the line is written after the fourth
            // and has to keep the earlier three.
            if (place == 0)
                line.clear_token_values();
            ++place;
            line.set_token(("Box" + std::to_string(place)).c_str(), box.c_str());
            if (place == POSITION_BOXES_PER_LINE) {
                line.write_template(file);
                place = 0;
            }
        }
        // Twenty categories fill their lines exactly and leave place at 0. With 21, this would
        // write a last line holding Box1 alone.
        if (place > 0)
            line.write_template(file);
        write_position_piece("history_posleaders_section_end.tpl", file);
    }
    write_position_piece("history_posleaders_table_end.tpl", file);
    return true;
}
