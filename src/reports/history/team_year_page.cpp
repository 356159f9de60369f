// team_year_page.cpp - the team year history page.
#include "reports/history/team_year_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_register_lines.h"
#include "reports/history/history_report.h"
#include "reports/history/team_index_pages.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Writes one season of a team to an open report file: menus, a header, a batting and a pitching
// table, nine fielding tables and a pair of leader tables. write_history_team_year finds the team,
// collects the season's players once and hands that list to the table writers. A table writer has
// a player compute his totals for the year and team, copies them into a row, sorts the rows, fills
// a template per row and closes with the sums. Computed totals sit in fields of the player and
// team that a later calculation overwrites, so they are read or copied right after it.
constexpr int32_t TEAM_YEAR_LEADER_LINES = 22;
constexpr int16_t TEAM_YEAR_FIRST_FIELDING_POSITION = 1;
constexpr int16_t TEAM_YEAR_LAST_FIELDING_POSITION = 9;
// Picks the figure of the last fielding column: catchers show a percentage there, the other
// positions their range.
constexpr int16_t TEAM_YEAR_CATCHER = 2;

// Strict order as std::sort requires: two players who compare equal give false both ways round.
bool before_in_name_order(const PLAYER *a, const PLAYER *b)
{
    return compare_persons_in_name_order(a, b, 0) < 0;
}

// The average age of a table's lines; empty without a line.
std::string average_age_text(int32_t age_sum, int32_t lines)
{
    // The cast keeps the fraction: ages 24, 27 and 31 sum to 82 over 3 lines, giving 27.33 before
    // rounding, where integer division would give 27. A player counts once, however many games he
    // played.
    return lines > 0 ? rate_to_text_1(static_cast<double>(age_sum) / lines) : "";
}

// Index 0, 2, 4 get class "g" and the odd ones an empty class, so callers must pass the row number
// within the table.
const char *odd_line_class(int32_t index)
{
    return index % 2 == 0 ? "g" : "";
}

// Sets the tokens common to batting, pitching and fielding lines. The mark goes directly in front
// of the name, and callers without a mark pass a blank. The age is the one in the season shown,
// not the player's present age.
void set_line_player(TEMPLATES_ENGINE &line, const PLAYER &player, const char *mark, int32_t year)
{
    line.set_token("Player_ID", std::to_string(player.player_id).c_str());
    line.set_text_token("Player_Name", (mark + std::string(player.get_full_name(false).c_str())).c_str());
    line.set_token("Age", std::to_string(player.get_age_in_season(year)).c_str());
}

void write_header(DATA_FILE *file, TEAM &team, int32_t year)
{
    // Must run before the tokens are set: the record, the runs scored and the runs allowed below
    // are all read from fields of the team that hold the totals of one season at a time.
    team.compute_season_totals(year);
    const TEAM_SEASON_RECORD &record = team.all_time_record;
    TEMPLATES_ENGINE &header = league_page_template("history_team_yr_header.tpl");
    header.clear_token_values();
    set_history_title_tokens(header);
    // The same text fills Record and, in upper case, RECORD_UPPER, so the two cannot drift apart.
    const std::string text = won_lost_text(record.w, record.l) + ", " + rate_to_text_3(record.pct);
    header.set_token("Record", text.c_str());
    header.set_token("RECORD_UPPER", report_upper_case(text.c_str()).c_str());
    header.set_token("Finish", get_ordinal_text(record.pos).c_str());
    header.set_token("RunsScored", std::to_string(team.work_batting_stats.r).c_str());
    header.set_token("RunsAllowed", std::to_string(team.work_pitching_stats.r).c_str());
    header.set_token("LeagueID", std::to_string(team.league_id).c_str());
    // The subleague is looked up for the season shown, as it may differ from year to year; the
    // league id is the team's present one.
    header.set_token("SubleagueID", std::to_string(team.get_sub_league_id_in_year(year)).c_str());
    header.set_token("Year", std::to_string(year).c_str());
    header.write_template(file);
}

// A table's start and column head, as they are.
void write_table_head(DATA_FILE *file, const char *start, const char *headline)
{
    // Neither piece has tokens set here. The fielding table needs a title in its start piece and
    // so writes its head itself.
    write_register_piece(league_page_template(start), file);
    write_register_piece(league_page_template(headline), file);
}

// A player with his totals copied by value. The copy stays valid when the player's own
// batting_totals are calculated again; the pointer is borrowed from the list handed in.
struct BATTING_ROW {
    PLAYER *player;
    BATTING_STATS totals;
};

// Works in two passes, because the lines must be sorted before the first one is written: the first
// collects the players with games, the second writes them and adds them up. Without any row the
// head and the closing line still appear, with an empty average age.
void write_batting_table(DATA_FILE *file, const std::vector<PLAYER *> &players, const TEAM &team, int32_t year)
{
    std::vector<BATTING_ROW> rows;
    for (PLAYER *player : players) {
        player->calc_batting_stats_for_year(year, 0, team.team_id, -1, 0);
        // The list handed in serves all the tables, so it can hold players without a batting line
        // for this team; they are left out here and do not count in the average age.
        if (player->batting_totals.g <= 0)
            continue;
        // WAR is calculated separately and must be stored before the next line copies the totals,
        // or the row would lack it.
        player->batting_totals.war = player->calc_batting_war(year, 0, 0, team.team_id, -1);
        rows.push_back({player, player->batting_totals});
    }
    std::sort(rows.begin(), rows.end(),
              [](const BATTING_ROW &a, const BATTING_ROW &b) { return before_in_name_order(a.player, b.player); });
    write_table_head(file, "history_team_yr_batting_stats_table_start.tpl",
                     "history_team_yr_batting_stats_headline.tpl");
    TEMPLATES_ENGINE &line = league_page_template("history_team_yr_batting_stats_line.tpl");
    BATTING_STATS total;
    int32_t age_sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PLAYER &player = *rows[i].player;
        const BATTING_STATS &b = rows[i].totals;
        line.clear_token_values();
        // The main position is asked for this year and team, so a player who moved elsewhere later
        // is shown as he was used here.
        line.set_token("Pos", get_position_name(player.get_main_position_in_year(year, 0, team.team_id), false,
                                                false).c_str());
        // Bats value 3 puts "#" before the name, 2 puts "*", and other values a blank that stands
        // in the place of the mark.
        set_line_player(line, player, player.bats == 3 ? "#" : (player.bats == 2 ? "*" : " "), year);
        set_register_batting_tokens(line, b);
        line.set_token("WAR", decimals_text(1, b.war).c_str());
        line.set_token("CLASS", odd_line_class(static_cast<int32_t>(i)));
        line.write_template(file);
        // Sums the unrounded figures of the rows, not the texts shown, so the closing line can
        // differ slightly from adding up the printed column.
        total.add_stats(b);
        age_sum += player.get_age_in_season(year);
    }
    TEMPLATES_ENGINE &end = league_page_template("history_team_yr_batting_stats_table_end.tpl");
    end.clear_token_values();
    end.set_token("TotalAge", average_age_text(age_sum, static_cast<int32_t>(rows.size())).c_str());
    const std::pair<const char *, int32_t> counts[] = {
        {"TotalG", total.g},    {"TotalGS", total.gs}, {"TotalAB", total.ab},   {"TotalR", total.r},
        {"TotalH", total.h},    {"Total2B", total.d},  {"Total3B", total.t},    {"TotalHR", total.hr},
        {"TotalRBI", total.rbi}, {"TotalSB", total.sb}, {"TotalCS", total.cs},  {"TotalBB", total.bb},
        {"TotalSO", total.k}};
    for (const auto &[token, value] : counts)
        end.set_token(token, std::to_string(value).c_str());
    end.set_token("TotalAVG", rate_to_text_3(total.avg));
    end.set_token("TotalOBP", rate_to_text_3(total.obp));
    end.set_token("TotalSLG", rate_to_text_3(total.slg));
    end.set_token("TotalOPS", rate_to_text_3(total.ops));
    end.set_token("TotalVORP", rate_to_text_1(total.vorp));
    end.set_token("TotalWAR", rate_to_text_1(total.war));
    end.write_template(file);
}

// The pitching counterpart of BATTING_ROW, with the totals again held as a copy.
struct PITCHING_ROW {
    PLAYER *player;
    PITCHING_STATS totals;
};

// Serves both player lines and the closing line. An empty prefix sets "W", "IP" and "ERA"; the
// prefix "Total" sets "TotalW", "TotalIP" and "TotalERA". VORP, WAR and CLASS are left to the
// caller.
void set_pitching_counts(TEMPLATES_ENGINE &piece, const PITCHING_STATS &p, const std::string &prefix)
{
    const std::pair<const char *, int32_t> counts[] = {{"W", p.w},   {"L", p.l},   {"G", p.g},    {"GS", p.gs},
                                                       {"SV", p.s},  {"H", p.ha},  {"ER", p.er},  {"HR", p.hra},
                                                       {"BB", p.bb}, {"SO", p.k}};
    for (const auto &[token, value] : counts)
        piece.set_token((prefix + token).c_str(), std::to_string(value).c_str());
    piece.set_token((prefix + "PCT").c_str(), decimals_text(3, p.winp).c_str());
    piece.set_token((prefix + "IP").c_str(), innings_text(p.ip, p.ipf).c_str());
    piece.set_token((prefix + "ERA").c_str(), decimals_text(2, p.era).c_str());
}

void write_pitching_table(DATA_FILE *file, const std::vector<PLAYER *> &players, const TEAM &team, int32_t year)
{
    std::vector<PITCHING_ROW> rows;
    for (PLAYER *player : players) {
        player->calc_pitching_stats_for_year(year, 0, team.team_id, -1, 0);
        // A player who did not pitch for the team has no games here, so position players drop out
        // of this table.
        if (player->pitching_totals.g <= 0)
            continue;
        // As with batting, WAR goes into the player's totals before they are copied into the row.
        player->pitching_totals.war = player->calc_pitching_war(year, 0, 0, team.team_id, -1);
        rows.push_back({player, player->pitching_totals});
    }
    std::sort(rows.begin(), rows.end(),
              [](const PITCHING_ROW &a, const PITCHING_ROW &b) { return before_in_name_order(a.player, b.player); });
    write_table_head(file, "history_team_yr_pitching_stats_table_start.tpl",
                     "history_team_yr_pitching_stats_headline.tpl");
    TEMPLATES_ENGINE &line = league_page_template("history_team_yr_pitching_stats_line.tpl");
    PITCHING_STATS total;
    int32_t age_sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PLAYER &player = *rows[i].player;
        const PITCHING_STATS &p = rows[i].totals;
        line.clear_token_values();
        // Throws value 2 is marked "*"; there is no second mark as in the batting table.
        set_line_player(line, player, player.throws == 2 ? "*" : " ", year);
        set_pitching_counts(line, p, "");
        line.set_token("VORP", decimals_text(1, p.vorp).c_str());
        line.set_token("WAR", decimals_text(1, p.war).c_str());
        line.set_token("CLASS", odd_line_class(static_cast<int32_t>(i)));
        line.write_template(file);
        total.add_stats(p);
        age_sum += player.get_age_in_season(year);
    }
    TEMPLATES_ENGINE &end = league_page_template("history_team_yr_pitching_stats_table_end.tpl");
    end.clear_token_values();
    end.set_token("TotalAge", average_age_text(age_sum, static_cast<int32_t>(rows.size())).c_str());
    set_pitching_counts(end, total, "Total");
    end.set_token("TotalVORP", rate_to_text_1(total.vorp));
    end.set_token("TotalWAR", rate_to_text_1(total.war));
    end.write_template(file);
}

// Totals at a single position. A player used at three positions gets a row in three tables, and
// his fielding_totals are recalculated for each, so the row keeps its own copy.
struct FIELDING_ROW {
    PLAYER *player;
    FIELDING_STATS totals;
};

// Uses the prefix in the same way as set_pitching_counts. Col1 is the fielding percentage at every
// position; Col2 depends on the position and is set by the caller for the player lines.
void set_fielding_values(TEMPLATES_ENGINE &piece, const FIELDING_STATS &f, const std::string &prefix)
{
    piece.set_token((prefix + "Inn").c_str(), innings_text(f.ip, f.ipf).c_str());
    const std::pair<const char *, int32_t> counts[] = {{"GS", f.gs}, {"G", f.g}, {"PO", f.po},
                                                       {"A", f.a},   {"E", f.e}, {"DP", f.dp}};
    for (const auto &[token, value] : counts)
        piece.set_token((prefix + token).c_str(), std::to_string(value).c_str());
    piece.set_token((prefix + "ZR").c_str(), decimals_text(1, f.zr).c_str());
    piece.set_token((prefix + "Col1").c_str(), rate_to_text_3(f.pct));
}

// Called once per position. The table is written even when nobody played there, with the title,
// the column head and a closing line.
void write_fielding_table(DATA_FILE *file, const std::vector<PLAYER *> &players, const TEAM &team, int32_t year,
                          int16_t position)
{
    TEMPLATES_ENGINE &start = league_page_template("history_team_yr_fielding_stats_table_start.tpl");
    start.clear_token_values();
    const std::string title = std::string(get_position_name(position, true, false).c_str()) + " Fielding Stats";
    start.set_token("POSITION", title.c_str());
    start.set_token("POSITION_UPPER", report_upper_case(title.c_str()).c_str());
    start.write_template(file);
    write_register_piece(league_page_template("history_team_yr_fielding_stats_headline.tpl"), file);
    std::vector<FIELDING_ROW> rows;
    for (PLAYER *player : players) {
        // The position limits the totals to games played there, and the call replaces what the
        // previous position left in the player.
        player->calc_fielding_stats_for_year(year, 0, team.team_id, position, -1);
        if (player->fielding_totals.g > 0)
            rows.push_back({player, player->fielding_totals});
    }
    std::sort(rows.begin(), rows.end(), [](const FIELDING_ROW &a, const FIELDING_ROW &b) {
        // Most games first, so the regular leads the table, unlike the batting and pitching
        // tables, which go by name. With 120, 30 and 30 games the two players on 30 follow in name
        // order.
        if (a.totals.g != b.totals.g)
            return a.totals.g > b.totals.g;
        return before_in_name_order(a.player, b.player);
    });
    TEMPLATES_ENGINE &line = league_page_template("history_team_yr_fielding_stats_line.tpl");
    FIELDING_STATS total;
    int32_t age_sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PLAYER &player = *rows[i].player;
        const FIELDING_STATS &f = rows[i].totals;
        line.clear_token_values();
        set_line_player(line, player, " ", year);
        set_fielding_values(line, f, "");
        // For catchers rtop is a fraction and is shown as a percentage: 0.31 becomes 31.00. The
        // other positions show range unscaled.
        line.set_token("Col2", decimals_text(2, position == TEAM_YEAR_CATCHER ? f.rtop * 100.0 : f.range).c_str());
        line.set_token("CLASS", odd_line_class(static_cast<int32_t>(i)));
        line.write_template(file);
        total.add_stats(f);
        age_sum += player.get_age_in_season(year);
    }
    TEMPLATES_ENGINE &end = league_page_template("history_team_yr_fielding_stats_table_end.tpl");
    end.clear_token_values();
    end.set_token("TotalAge", average_age_text(age_sum, static_cast<int32_t>(rows.size())).c_str());
    set_fielding_values(end, total, "Total");
    end.write_template(file);
}

// How a leader's figure is turned into text. RATE_3 uses the rate format and the DECIMALS forms a
// fixed number of decimals; INNINGS does not use the figure at all but the innings fields of the
// player.
enum class LEADER_FORM { COUNT, RATE_3, DECIMALS_1, DECIMALS_2, DECIMALS_3, INNINGS };

struct TEAM_YEAR_LEADER {
    const char *label;
    // Both ranks the players in build_leader_list and picks the figure to print, so the table
    // names a leader and shows his value by the same statistic.
    int code;
    LEADER_FORM form;
};

// Shown in this order. There are 19 categories against 22 lines in a table, so three blank lines
// follow.
constexpr TEAM_YEAR_LEADER BATTING_LEADERS[] = {
    {"Batting Average", 526, LEADER_FORM::RATE_3}, {"On-Base Pct", 527, LEADER_FORM::RATE_3},
    {"Slugging Pct", 528, LEADER_FORM::RATE_3},    {"OPS", 533, LEADER_FORM::RATE_3},
    {"VORP", 536, LEADER_FORM::DECIMALS_1},        {"Games", 501, LEADER_FORM::COUNT},
    {"At-Bats", 504, LEADER_FORM::COUNT},          {"Runs", 515, LEADER_FORM::COUNT},
    {"Hits", 505, LEADER_FORM::COUNT},             {"Total Bases", 507, LEADER_FORM::COUNT},
    {"Singles", 508, LEADER_FORM::COUNT},          {"Doubles", 509, LEADER_FORM::COUNT},
    {"Triples", 510, LEADER_FORM::COUNT},          {"Home Runs", 511, LEADER_FORM::COUNT},
    {"RBIs", 514, LEADER_FORM::COUNT},             {"Stolen Bases", 512, LEADER_FORM::COUNT},
    {"Caught Stealing", 513, LEADER_FORM::COUNT},  {"Walks", 516, LEADER_FORM::COUNT},
    {"Strikeouts", 506, LEADER_FORM::COUNT},
};

// Its 22 entries equal TEAM_YEAR_LEADER_LINES. Adding a category here means raising that constant
// too, or the pitching table grows longer than the batting table beside it.
constexpr TEAM_YEAR_LEADER PITCHING_LEADERS[] = {
    {"ERA", 634, LEADER_FORM::DECIMALS_2},           {"Wins", 603, LEADER_FORM::COUNT},
    {"Losses", 604, LEADER_FORM::COUNT},             {"Winning Pct", 605, LEADER_FORM::RATE_3},
    {"Saves", 607, LEADER_FORM::COUNT},              {"Games Pitched", 601, LEADER_FORM::COUNT},
    {"Games Started", 602, LEADER_FORM::COUNT},      {"Complete Games", 657, LEADER_FORM::COUNT},
    {"Shutouts", 659, LEADER_FORM::COUNT},           {"Innings Pitched", 612, LEADER_FORM::INNINGS},
    {"Hits Allowed", 615, LEADER_FORM::COUNT},       {"Home Runs Allowed", 619, LEADER_FORM::COUNT},
    {"Strikeouts", 625, LEADER_FORM::COUNT},         {"Walks Allowed", 624, LEADER_FORM::COUNT},
    {"Walks per 9 IP", 647, LEADER_FORM::DECIMALS_2}, {"Hits per 9 IP", 646, LEADER_FORM::DECIMALS_2},
    {"Strikeouts per 9 IP", 648, LEADER_FORM::DECIMALS_2}, {"WHIP", 642, LEADER_FORM::DECIMALS_2},
    {"OAVG", 637, LEADER_FORM::DECIMALS_3},          {"OOBP", 638, LEADER_FORM::DECIMALS_3},
    {"OSLG", 639, LEADER_FORM::DECIMALS_3},          {"OOPS", 640, LEADER_FORM::DECIMALS_3},
};

// The leader's figure of the category from the season totals his list
// left in his cached lines.
double leader_figure(const PLAYER &player, int code)
{
    double value = 0;
    // The code itself tells whether the batting or the pitching totals are meant, so callers need
    // no separate flag.
    if (is_batting_code(code))
        get_batting_statistic(player.batting_totals, code, &value);
    else
        get_pitching_statistic(player.pitching_totals, code, &value);
    return value;
}

std::string leader_value_text(const PLAYER &player, const TEAM_YEAR_LEADER &category)
{
    const double figure = leader_figure(player, category.code);
    switch (category.form) {
    case LEADER_FORM::RATE_3: return rate_to_text_3(figure);
    case LEADER_FORM::DECIMALS_1: return decimals_text(1, figure);
    case LEADER_FORM::DECIMALS_2: return decimals_text(2, figure);
    case LEADER_FORM::DECIMALS_3: return decimals_text(3, figure);
    // Innings are kept in two fields, whole and fractional, which a single figure would not give
    // in the form innings_text takes.
    case LEADER_FORM::INNINGS: return innings_text(player.pitching_totals.ip, player.pitching_totals.ipf);
    case LEADER_FORM::COUNT: break;
    }
    // Reached by COUNT. The figure arrives as a double, and the cast prints it without decimals.
    return std::to_string(static_cast<int64_t>(figure));
}

// One leader table into the page-result text. A category nobody of the
// team qualifies for shows its label and "-", no one named.
template <size_t N>
void collect_leader_table(TEAM &team, int32_t year, const char *title, const TEAM_YEAR_LEADER (&categories)[N])
{
    // A buffer shared between callers. It is cleared first, so what an earlier table left in it is
    // gone after this call.
    std::string &out = report_piece_buffer();
    out.clear();
    TEMPLATES_ENGINE &start = league_page_template("history_team_yr_leaders_table_start.tpl");
    start.clear_token_values();
    start.set_token("TITLE", title);
    start.set_token("TITLE_UPPER", report_upper_case(title).c_str());
    out += start.get_template_text();
    TEMPLATES_ENGINE &line = league_page_template("history_team_yr_leaders_line.tpl");
    PTRARRAY list;
    int32_t index = 0;
    for (const TEAM_YEAR_LEADER &category : categories) {
        // Refills the list for the category, with the leader in first place. His value must be
        // read before the next category is built, as it comes from the totals this call left in
        // the player.
        team.build_leader_list(&list, category.code, 0, 0, year);
        line.clear_token_values();
        line.set_token("CATEGORY", category.label);
        if (const PLAYER *leader = list.count() > 0 ? list.get_as<PLAYER>(0) : nullptr) {
            line.set_token("PLAYER_ID", std::to_string(leader->player_id).c_str());
            line.set_text_token("PLAYER_NAME", leader->get_full_name(false).c_str());
            line.set_token("THEVALUE", leader_value_text(*leader, category).c_str());
        } else {
            line.set_token("THEVALUE", "-");
        }
        line.set_token("CLASS", odd_line_class(index++));
        out += line.get_template_text();
    }
    // Both tables are as long as the longer list of categories.
    for (; index < TEAM_YEAR_LEADER_LINES; ++index) {
        // Clearing removes the label, name and value of the last category, which would otherwise
        // be repeated on the blank lines.
        line.clear_token_values();
        line.set_token("CLASS", odd_line_class(index));
        out += line.get_template_text();
    }
    TEMPLATES_ENGINE &end = league_page_template("history_team_yr_leaders_table_end.tpl");
    end.clear_token_values();
    out += end.get_template_text();
}

// Both tables are built in the same shared buffer, so the batting text is put into its token
// before the second collect call clears it.
void write_leaders(DATA_FILE *file, TEAM &team, int32_t year)
{
    TEMPLATES_ENGINE &leaders = league_page_template("history_team_yr_leaders.tpl");
    leaders.clear_token_values();
    collect_leader_table(team, year, "Team Batting Leaders", BATTING_LEADERS);
    leaders.set_token("BATTING", report_piece_buffer().c_str());
    collect_leader_table(team, year, "Team Pitching Leaders", PITCHING_LEADERS);
    leaders.set_token("PITCHING", report_piece_buffer().c_str());
    leaders.write_template(file);
}

}   // namespace

bool write_history_team_year(DATA_FILE *file, int32_t team_id, int32_t year)
{
    LEAGUE *league = nullptr;
    // Does the checks of team and league and also hands back the league for the menu. Nothing has
    // been written at this point, which keeps a false result free of a half-written page.
    TEAM *team = history_page_team(file, team_id, &league);
    if (!team)
        return false;
    add_team_menu(file, league, team, TEAM_PAGE_YEAR, static_cast<int16_t>(year));
    // The year goes in as a suffix such as "_1998".
    add_team_sub_menu(file, team, TEAM_PAGE_YEAR, true, "_" + std::to_string(year));
    write_header(file, *team, year);
    // Collected once and passed to all the tables. The writers filter by games for themselves, so
    // the list may be wider than any one table.
    const std::vector<PLAYER *> players = team_year_players(*team, year);
    write_batting_table(file, players, *team, year);
    write_pitching_table(file, players, *team, year);
    for (int16_t position = TEAM_YEAR_FIRST_FIELDING_POSITION; position <= TEAM_YEAR_LAST_FIELDING_POSITION; ++position)
        write_fielding_table(file, players, *team, year, position);
    // Comes after the tables, as the calls here follow the order of the page. The leader lists
    // leave new totals in the players, which no table written earlier still reads.
    write_leaders(file, *team, year);
    return true;
}
