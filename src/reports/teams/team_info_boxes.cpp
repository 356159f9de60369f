// team_info_boxes.cpp - the side boxes that describe the team itself:
// its records by split and its division standing, its batting and
// pitching rankings in its sub league, and its minor league system.
#include <cmath>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_values.h"
#include "reports/teams/team_page_parts.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Four side boxes of a team's home page are built here: records by split, batting rankings,
// pitching rankings and the minor league system. Each box gathers its rows in a string, one
// filling of a line template per row, then wraps them in a common frame that goes into the page's
// next numbered slot. All state is shared through the TEAM_HOME_PAGE run, whose box counter moves
// with every box placed, so the order of the calls decides the order on the page.
constexpr int16_t REGULAR_SEASON = GT_REGULAR;
// The twelve month splits are consecutive, so month m has split 5 + m - 1: April (4) is split 8.
constexpr int FIRST_MONTH_SPLIT = 5;   // January; December is 16

struct INFO_ROW {
    const char *label;
    int split;
};

// How a ranking figure is printed: with three decimals, with two, or cut to a whole number.
enum class RANK_FORMAT { RATE_3, RATE_2, WHOLE };

// The code picks the statistic both for the team list and for the rank, so a label and its code
// must be changed together.
struct RANKING_ROW {
    const char *label;
    int code;
    RANK_FORMAT format;
};

constexpr RANKING_ROW BATTING_RANKINGS[] = {
    {"Batting Average", 526, RANK_FORMAT::RATE_3}, {"On-Base Percentage", 527, RANK_FORMAT::RATE_3},
    {"Slugging Percentage", 528, RANK_FORMAT::RATE_3}, {"On-Base + Slugging", 533, RANK_FORMAT::RATE_3},
    {"Runs Scored", 515, RANK_FORMAT::WHOLE},        {"Hits", 505, RANK_FORMAT::WHOLE},
    {"Extra-Base Hits", 524, RANK_FORMAT::WHOLE},    {"Home Runs", 511, RANK_FORMAT::WHOLE},
    {"Bases-On-Balls", 516, RANK_FORMAT::WHOLE},     {"Strikeouts", 506, RANK_FORMAT::WHOLE},
    {"Stolen Bases", 512, RANK_FORMAT::WHOLE},
};

// Some labels also stand in the batting table, but with other codes: "Strikeouts" is 625 here and
// 506 there. The code, not the label, decides what is ranked.
constexpr RANKING_ROW PITCHING_RANKINGS[] = {
    {"Earned Run Average", 634, RANK_FORMAT::RATE_2}, {"Starters' ERA", 636, RANK_FORMAT::RATE_2},
    {"Bullpen ERA", 635, RANK_FORMAT::RATE_2},        {"Runs allowed", 622, RANK_FORMAT::WHOLE},
    {"Hits allowed", 615, RANK_FORMAT::WHOLE},        {"Opponents AVG", 637, RANK_FORMAT::RATE_3},
    {"BABIP", 641, RANK_FORMAT::RATE_3},              {"Home Runs allowed", 619, RANK_FORMAT::WHOLE},
    {"Bases-On-Balls", 624, RANK_FORMAT::WHOLE},      {"Strikeouts", 625, RANK_FORMAT::WHOLE},
};

// Both the information and the rankings box add their rows here. The template object is reused
// from row to row, so its values are emptied before each filling. row_class_g flips the caller's
// flag, which is why one flag has to live as long as the box it stripes.
void append_info_row(TEMPLATES_ENGINE &line, const char *text, const std::string &value, bool *parity,
                     std::string *rows)
{
    line.clear_token_values();
    line.set_text_token("TEXT", text);
    line.set_token("VALUE", value.c_str());
    line.set_token("CLASS", row_class_g(parity));
    *rows += line.get_template_text();
}

// Only the split varies between callers; the game type is fixed to the regular season, so games of
// other types stay out of these rows.
std::string record_of(const TEAM &team, int split)
{
    TEAM_SEASON_RECORD record;
    team.compute_split_record(&record, REGULAR_SEASON, split, 0, nullptr);
    return split_record_text(record);
}

// The frame with its title and the rows, into the next side box.
void set_info_box(TEAM_HOME_PAGE &home, const char *title, const char *title_upper, const std::string &rows)
{
    TEMPLATES_ENGINE &frame = team_page_template("box_info2.tpl");
    frame.clear_token_values();
    frame.set_token("TITLE", title);
    frame.set_token("TITLE_UPPER", title_upper);
    // The rows are finished template text by now and go in through set_token, as the titles do,
    // which already carry entities such as &amp;.
    frame.set_token("LINES", rows.c_str());
    set_next_side_box(home, frame.get_template_text());
}

void set_information_box(TEAM_HOME_PAGE &home)
{
    // Two tables instead of one, because the division position is no split and has to be printed
    // between the overall record and the rest.
    static constexpr INFO_ROW SPLITS_BEFORE[] = {{"Record overall", 0}};
    static constexpr INFO_ROW SPLITS_AFTER[] = {
        {"Record at home", 1},           {"Record on the road", 2}, {"Record in X-inning games", 3},
        {"Record in one-run games", 4},  {"Record versus LHP", 19}, {"Record versus RHP", 20},
        {"Record last 10 games", 21},
    };
    const TEAM &team = home.team;
    TEMPLATES_ENGINE &line = team_page_template("box_info_line2.tpl");
    std::string &rows = report_piece_buffer();
    // The buffer is borrowed by reference and may still hold an earlier piece, so it is emptied
    // before the first row is added.
    rows.clear();
    bool parity = true;
    for (const INFO_ROW &row : SPLITS_BEFORE)
        append_info_row(line, row.label, record_of(team, row.split), &parity, &rows);
    append_info_row(line, "Position in Division",
                    std::string(get_ordinal_text(team.pos).c_str()) + ", " + standings_games_behind_text(team.gb) + " GB",
                    &parity, &rows);
    for (const INFO_ROW &row : SPLITS_AFTER)
        append_info_row(line, row.label, record_of(team, row.split), &parity, &rows);
    // Unlike the fixed splits above, which are shown even at 0-0, a month gets a row only once it
    // has a win or a loss. A skipped month never reaches append_info_row, so the striping goes on
    // without a gap.
    for (int month = 1; month <= 12; ++month) {
        TEAM_SEASON_RECORD record;
        team.compute_split_record(&record, REGULAR_SEASON, FIRST_MONTH_SPLIT + month - 1, 0, nullptr);
        if (record.w + record.l > 0)
            append_info_row(line, (std::string("Record in ") + get_month_name(month, true).c_str()).c_str(),
                            split_record_text(record), &parity, &rows);
    }
    set_info_box(home, "Team Information", "TEAM INFORMATION", rows);
}

// The whole format leaves the switch and cuts toward zero, so 87.9 prints as "87"; the cast to
// long keeps std::to_string from adding decimals. In the rate cases the returned std::string
// copies the characters before the temporary text is gone.
std::string ranking_value_text(double value, RANK_FORMAT format)
{
    switch (format) {
    case RANK_FORMAT::RATE_3: return double_to_string(value, 3).c_str();
    case RANK_FORMAT::RATE_2: return double_to_string(value, 2).c_str();
    case RANK_FORMAT::WHOLE: break;
    }
    return std::to_string(static_cast<long>(std::trunc(value)));
}

// Taking the table by reference to an array lets the compiler deduce its length, so the eleven
// batting and ten pitching rows pass through the same code without a count.
template <size_t N>
void set_rankings_box(TEAM_HOME_PAGE &home, const RANKING_ROW (&rankings)[N], const char *title,
                      const char *title_upper)
{
    const TEAM &team = home.team;
    const SUB_LEAGUE *sub_league = home.league.get_sub_league(team.sub_league_id);
    // A missing sub league leaves the name empty, and the " in <name>" ending is then dropped from
    // each row.
    const std::string sub_league_name = sub_league ? sub_league->name.c_str() : "";
    TEMPLATES_ENGINE &line = team_page_template("box_info_line2.tpl");
    std::string rows;
    bool parity = true;
    for (const RANKING_ROW &ranking : rankings) {
        PTRARRAY list;
        // The list is built anew for each ranking. Nothing in this function writes sort_value, so
        // it is read only after the calls for this code; reading it earlier could print the figure
        // of another category.
        home.league.build_team_list(&list, ranking.code, team.sub_league_id);
        bool tied = false;
        const int rank = get_team_stat_rank(list, team.team_id, ranking.code, &tied);
        // A figure of 87 starts as "87 - ", then come " tied for " when the rank is shared, the
        // ordinal, and the sub league. Where the pieces' own spaces double up, HTML shows a single
        // one.
        std::string value = ranking_value_text(team.sort_value, ranking.format) + " - ";
        if (tied)
            value += " tied for ";
        value += std::string(get_ordinal_text(rank).c_str()) + " ";
        if (!sub_league_name.empty())
            value += " in " + sub_league_name;
        append_info_row(line, ranking.label, value, &parity, &rows);
    }
    set_info_box(home, title, title_upper, rows);
}

void set_minor_league_box(TEAM_HOME_PAGE &home)
{
    const TEAM &team = home.team;
    // One positive affiliate id is enough for a box. With none the function returns before
    // set_info_box, so no box number is used up.
    bool has_affiliates = false;
    for (const int32_t id : team.affiliate_team_ids)
        has_affiliates = has_affiliates || id > 0;
    if (!has_affiliates)
        return;
    TEMPLATES_ENGINE &line = team_page_template("box_info_line_team_link2.tpl");
    std::string rows;
    for (const int32_t id : team.affiliate_team_ids) {
        // Ids of zero or below are unused entries, and report_team gives null for an id that names
        // no team; both are passed over without a row.
        const TEAM *affiliate = id > 0 ? report_team(home.database, id) : nullptr;
        if (!affiliate)
            continue;
        line.clear_token_values();
        line.set_token("Team_ID", long_to_text(affiliate->team_id));
        line.set_text_token("Team_Name", (std::string(affiliate->get_name_copy(true).c_str()) + " ("
                                          + get_league_level_name(affiliate->level, false).c_str() + ")")
                                             .c_str());
        line.set_token("TEAM_STATUS", team_record_status_text(*affiliate).c_str());
        line.set_image_token(REPORT_TEAM_LOGO_FOLDER, affiliate->logo_file.c_str(), "TEAM_LOGO_");
        rows += line.get_template_text();
    }
    set_info_box(home, "Minor League System", "MINOR LEAGUE SYSTEM", rows);
}

}   // namespace

// The percentage is taken from the record as it stands, not worked out from wins and losses, so
// the record must have been computed before.
std::string split_record_text(const TEAM_SEASON_RECORD &record)
{
    return std::to_string(record.w) + "-" + std::to_string(record.l) + ", " + double_to_string(record.pct, 3).c_str()
           + " PCT";
}

// Reads the standing kept in the team itself, where split_record_text prints a record computed for
// one split.
std::string team_record_status_text(const TEAM &team)
{
    return std::to_string(team.w) + "-" + std::to_string(team.l) + ", " + rate_to_text_3(team.pct) + ", "
           + standings_games_behind_text(team.gb) + " GB";
}

// The minor league box comes last because it may be left out: the three before it keep their
// numbers either way, and the next block simply takes the free one.
void set_team_information_boxes(TEAM_HOME_PAGE &home)
{
    set_information_box(home);
    set_rankings_box(home, BATTING_RANKINGS, "Team Batting Stats &amp; Rankings",
                     "TEAM BATTING STATS &amp; RANKINGS");
    set_rankings_box(home, PITCHING_RANKINGS, "Team Pitching Stats &amp; Rankings",
                     "TEAM PITCHING STATS &amp; RANKINGS");
    set_minor_league_box(home);
}
