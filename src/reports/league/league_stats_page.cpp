// league_stats_page.cpp - the league leaders and team tables of every sub
// league.
#include "reports/league/league_stats_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"

namespace {

constexpr int BOX_ROWS = 5;
constexpr int BOXES_PER_LINE = 4;

enum class VALUE_TEXT { WHOLE, RATE_3, RATE_2, ONE_DECIMAL, TWO_DECIMALS, INNINGS };

struct STATS_LEADER_CATEGORY {
    const char *label;
    int code;
    VALUE_TEXT text;
    double (*value)(const PLAYER &player);
};

#define BATTING(field) [](const PLAYER &p) -> double { return p.batting_totals.field; }
#define PITCHING(field) [](const PLAYER &p) -> double { return p.pitching_totals.field; }

const STATS_LEADER_CATEGORY BATTING_CATEGORIES[] = {
    {"Batting AVG", 526, VALUE_TEXT::RATE_3, BATTING(avg)},
    {"On-Base PCT", 527, VALUE_TEXT::RATE_3, BATTING(obp)},
    {"Slugging PCT", 528, VALUE_TEXT::RATE_3, BATTING(slg)},
    {"On-Base + Slugging", 533, VALUE_TEXT::RATE_3, BATTING(ops)},
    {"VORP", 536, VALUE_TEXT::ONE_DECIMAL, BATTING(vorp)},
    {"WAR", 538, VALUE_TEXT::ONE_DECIMAL, BATTING(war)},
    {"Runs Created / 27 outs", 530, VALUE_TEXT::RATE_2, BATTING(rc27)},
    {"Isolated Power", 531, VALUE_TEXT::RATE_3, BATTING(iso)},
    {"Games", 501, VALUE_TEXT::WHOLE, BATTING(g)},
    {"At-Bats", 504, VALUE_TEXT::WHOLE, BATTING(ab)},
    {"Runs", 515, VALUE_TEXT::WHOLE, BATTING(r)},
    {"Hits", 505, VALUE_TEXT::WHOLE, BATTING(h)},
    {"Total Bases", 507, VALUE_TEXT::WHOLE, BATTING(tb)},
    {"Singles", 508, VALUE_TEXT::WHOLE, [](const PLAYER &p) -> double {
         const BATTING_STATS &b = p.batting_totals;
         return b.h - b.d - b.t - b.hr;
     }},
    {"Doubles", 509, VALUE_TEXT::WHOLE, BATTING(d)},
    {"Triples", 510, VALUE_TEXT::WHOLE, BATTING(t)},
    {"Home Runs", 511, VALUE_TEXT::WHOLE, BATTING(hr)},
    {"Runs Batted In", 514, VALUE_TEXT::WHOLE, BATTING(rbi)},
    {"Stolen Bases", 512, VALUE_TEXT::WHOLE, BATTING(sb)},
    {"Bases-On-Balls", 516, VALUE_TEXT::WHOLE, BATTING(bb)},
    {"Intentional Walks", 517, VALUE_TEXT::WHOLE, BATTING(ibb)},
    {"Hit-By-Pitch", 518, VALUE_TEXT::WHOLE, BATTING(hp)},
    {"Strikeouts", 506, VALUE_TEXT::WHOLE, BATTING(k)},
    {"Sacrifice Hits", 519, VALUE_TEXT::WHOLE, BATTING(sh)},
    {"Sacrifice Flies", 520, VALUE_TEXT::WHOLE, BATTING(sf)},
};

const STATS_LEADER_CATEGORY PITCHING_CATEGORIES[] = {
    {"ERA", 634, VALUE_TEXT::TWO_DECIMALS, PITCHING(era)},
    {"Wins", 603, VALUE_TEXT::WHOLE, PITCHING(w)},
    {"Losses", 604, VALUE_TEXT::WHOLE, PITCHING(l)},
    {"Winning PCT", 605, VALUE_TEXT::RATE_3, PITCHING(winp)},
    {"Saves", 607, VALUE_TEXT::WHOLE, PITCHING(s)},
    {"Games Pitched", 601, VALUE_TEXT::WHOLE, PITCHING(g)},
    {"Games Started", 602, VALUE_TEXT::WHOLE, PITCHING(gs)},
    {"Complete Games", 657, VALUE_TEXT::WHOLE, PITCHING(cg)},
    {"Shutouts", 659, VALUE_TEXT::WHOLE, PITCHING(sho)},
    {"Innings Pitched", 612, VALUE_TEXT::INNINGS, [](const PLAYER &p) -> double {
         return p.pitching_totals.ip + 0.333 * p.pitching_totals.ipf;
     }},
    {"Hits Allowed", 615, VALUE_TEXT::WHOLE, PITCHING(ha)},
    {"Home Runs Allowed", 619, VALUE_TEXT::WHOLE, PITCHING(hra)},
    {"Walks Allowed", 624, VALUE_TEXT::WHOLE, PITCHING(bb)},
    {"Walks per 9 IP", 647, VALUE_TEXT::ONE_DECIMAL, PITCHING(bb9)},
    {"Strikeouts", 625, VALUE_TEXT::WHOLE, PITCHING(k)},
    {"Strikeouts per 9 IP", 648, VALUE_TEXT::ONE_DECIMAL, PITCHING(k9)},
    {"K/BB", 643, VALUE_TEXT::TWO_DECIMALS, PITCHING(kbb)},
    {"WHIP", 642, VALUE_TEXT::TWO_DECIMALS, PITCHING(whip)},
    {"Hits per 9 IP", 646, VALUE_TEXT::ONE_DECIMAL, PITCHING(h9)},
    {"Opponents AVG", 637, VALUE_TEXT::RATE_3, PITCHING(avg)},
    {"Opponents OBP", 638, VALUE_TEXT::RATE_3, PITCHING(obp)},
    {"Opponents SLG", 639, VALUE_TEXT::RATE_3, PITCHING(slg)},
    {"Opponents OPS", 640, VALUE_TEXT::RATE_3, PITCHING(ops)},
    {"BABIP", 641, VALUE_TEXT::RATE_3, PITCHING(babip)},
    {"VORP", 651, VALUE_TEXT::ONE_DECIMAL, PITCHING(vorp)},
    {"WAR", 670, VALUE_TEXT::ONE_DECIMAL, PITCHING(war)},
};

#undef BATTING
#undef PITCHING

std::string whole_text(double value)
{
    return std::to_string(std::lround(value));
}

std::string value_text(const STATS_LEADER_CATEGORY &category, const PLAYER &player)
{
    const double value = category.value(player);
    switch (category.text) {
    case VALUE_TEXT::WHOLE: return whole_text(value);
    case VALUE_TEXT::RATE_3: return rate_to_text_3(value);
    case VALUE_TEXT::RATE_2: return rate_to_text_2(value);
    case VALUE_TEXT::ONE_DECIMAL: return decimals_text(1, value);
    case VALUE_TEXT::TWO_DECIMALS: return decimals_text(2, value);
    case VALUE_TEXT::INNINGS: return innings_text(player.pitching_totals.ip, player.pitching_totals.ipf);
    }
    return "";
}

// One category's box: the first five of its list, the rows of the best
// value text in bold.
std::string leader_box(LEAGUE &league, int32_t sub_league, const STATS_LEADER_CATEGORY &category, const DATABASE &database)
{
    PTRARRAY list;
    league.build_leader_list(&list, category.code, sub_league, 0, 0, 0, false, SPLIT_OVERALL);
    TEMPLATES_ENGINE &box = league_page_template("league_leaders_box.tpl");
    box.set_token("Title", category.label);
    int rank = 0;
    std::string last_text;
    for (int32_t row = 0; row < std::min<int32_t>(list.count(), BOX_ROWS); ++row) {
        const PLAYER &player = *list.get_as<PLAYER>(row);
        const std::string text = value_text(category, player);
        if (rank == 0 || text != last_text) {
            ++rank;
            last_text = text;
        }
        const std::string n = std::to_string(row + 1);
        const TEAM *team = player.team_id > 0 ? database.get_team(player.team_id) : nullptr;
        box.set_token(("Player_ID" + n).c_str(), std::to_string(player.player_id).c_str());
        box.set_text_token(("Player_Name" + n).c_str(), player.get_initial_and_last_name(true).c_str());
        box.set_text_token(("Team_Name" + n).c_str(), team ? team->abbr.c_str() : " ");
        box.set_token(("Value" + n).c_str(), text.c_str());
        const bool leader = rank == 1;
        box.set_token(("CLASS" + n).c_str(), leader ? "bold" : "");
        box.set_token(("LINKCLASS" + n).c_str(), leader ? "bold" : "a1");
    }
    std::string text;
    append_filled_piece(&box, &text);
    return text;
}

template <size_t COUNT>
std::string leaderboards(LEAGUE &league, int32_t sub_league, const std::string &title,
                         const STATS_LEADER_CATEGORY (&categories)[COUNT], const DATABASE &database)
{
    std::string out;
    TEMPLATES_ENGINE &head = league_page_template("league_leaders_table_start.tpl");
    head.set_text_token("Title", title.c_str());
    head.set_text_token("TITLE_UPPER", report_upper_case(title.c_str()).c_str());
    append_filled_piece(&head, &out);
    TEMPLATES_ENGINE &line = league_page_template("league_leaders_line.tpl");
    int box_number = 0;
    for (const STATS_LEADER_CATEGORY &category : categories) {
        if (box_number == 0)
            line.clear_token_values();
        ++box_number;
        line.set_token(("Box" + std::to_string(box_number)).c_str(),
                       leader_box(league, sub_league, category, database).c_str());
        if (box_number == BOXES_PER_LINE) {
            append_filled_piece(&line, &out);
            box_number = 0;
        }
    }
    if (box_number > 0)
        append_filled_piece(&line, &out);
    append_filled_piece(&league_page_template("league_leaders_table_end.tpl"), &out);
    return out;
}

std::string per_game_text(int32_t count, int32_t games)
{
    return decimals_text(1, games > 0 ? static_cast<double>(count) / games : 0.0);
}

// A total count per team of the sub league; 0 for a sub league without
// teams.
std::string average_text(int32_t total, size_t teams)
{
    if (teams == 0)
        return "0";
    return std::to_string(std::lround(static_cast<double>(total) / static_cast<double>(teams)));
}

void set_batting_figures(TEMPLATES_ENGINE &piece, const BATTING_STATS &line, const std::string &prefix)
{
    const auto set = [&](const char *name, const std::string &value) {
        piece.set_token((prefix + name).c_str(), value.c_str());
    };
    set("RG", per_game_text(line.r, line.g));
    set("R", std::to_string(line.r));
    set("G", std::to_string(line.g));
    set("AB", std::to_string(line.ab));
    set("H", std::to_string(line.h));
    set("2B", std::to_string(line.d));
    set("3B", std::to_string(line.t));
    set("HR", std::to_string(line.hr));
    set("BB", std::to_string(line.bb));
    set("SO", std::to_string(line.k));
    set("SB", std::to_string(line.sb));
    set("AVG", rate_to_text_3(line.avg));
    set("OBP", rate_to_text_3(line.obp));
    set("SLG", rate_to_text_3(line.slg));
    set("OPS", rate_to_text_3(line.ops));
}

void set_pitching_figures(TEMPLATES_ENGINE &piece, const PITCHING_STATS &line, const std::string &prefix)
{
    const auto set = [&](const char *name, const std::string &value) {
        piece.set_token((prefix + name).c_str(), value.c_str());
    };
    set("RG", per_game_text(line.r, line.g));
    set("R", std::to_string(line.r));
    set("G", std::to_string(line.g));
    set("CG", std::to_string(line.cg));
    set("SHO", std::to_string(line.sho));
    set("SV", std::to_string(line.s));
    set("ERA", decimals_text(2, line.era));
    set("IP", innings_text(line.ip, line.ipf));
    set("H", std::to_string(line.ha));
    set("HR", std::to_string(line.hra));
    set("BB", std::to_string(line.bb));
    set("SO", std::to_string(line.k));
    set("WHIP", decimals_text(2, line.whip));
    set("OAVG", rate_to_text_3(line.avg));
    set("BABIP", rate_to_text_3(line.babip));
}

void set_team_identity(TEMPLATES_ENGINE &line, const TEAM &team, size_t index)
{
    line.set_token("Team_ID", std::to_string(team.team_id).c_str());
    line.set_text_token("Team_Name", team.name.c_str());
    line.set_token("CLASS", index % 2 == 0 ? "g" : "");
}

std::string table_head(const char *template_name, const std::string &title)
{
    TEMPLATES_ENGINE &head = league_page_template(template_name);
    head.set_text_token("Title", title.c_str());
    head.set_text_token("TITLE_UPPER", report_upper_case(title.c_str()).c_str());
    std::string out;
    append_filled_piece(&head, &out);
    return out;
}

// One of the two team tables: its templates, its line of the team's
// season, its figures and the counts averaged per team.
template <typename STATS>
struct TEAM_TABLE {
    const char *kind;   // "batting" or "pitching"
    const char *title;
    STATS TEAM_STAT_SET::*line;
    bool most_runs_first;
    void (*set_figures)(TEMPLATES_ENGINE &piece, const STATS &line, const std::string &prefix);
    std::vector<std::pair<const char *, int32_t STATS::*>> averages;
};

// The teams by runs (equal runs keep their order), the league totals and
// the averages per team.
template <typename STATS>
std::string team_table(const TEAM_TABLE<STATS> &table, std::vector<TEAM *> teams, const std::string &sub_league_name)
{
    const std::string kind = table.kind;
    std::string out = table_head(("league_" + kind + "_stats_table_start.tpl").c_str(), sub_league_name + table.title);
    std::stable_sort(teams.begin(), teams.end(), [&table](const TEAM *a, const TEAM *b) {
        const int32_t runs_a = (a->season_stats.*table.line).r;
        const int32_t runs_b = (b->season_stats.*table.line).r;
        return table.most_runs_first ? runs_a > runs_b : runs_a < runs_b;
    });
    STATS totals;
    TEMPLATES_ENGINE &line = league_page_template(("league_" + kind + "_stats_line.tpl").c_str());
    for (size_t i = 0; i < teams.size(); ++i) {
        const STATS &stats = teams[i]->season_stats.*table.line;
        set_team_identity(line, *teams[i], i);
        table.set_figures(line, stats, "");
        append_filled_piece(&line, &out);
        totals.add_stats(stats);
    }
    TEMPLATES_ENGINE &foot = league_page_template(("league_" + kind + "_stats_table_end.tpl").c_str());
    table.set_figures(foot, totals, "Total");
    for (const auto &[name, count] : table.averages)
        foot.set_token(name, average_text(totals.*count, teams.size()).c_str());
    append_filled_piece(&foot, &out);
    return out;
}

const TEAM_TABLE<BATTING_STATS> BATTING_TABLE = {
    "batting", " League Batting Stats", &TEAM_STAT_SET::batting, true, set_batting_figures,
    {{"AvgR", &BATTING_STATS::r}, {"AvgG", &BATTING_STATS::g}, {"AvgAB", &BATTING_STATS::ab},
     {"AvgH", &BATTING_STATS::h}, {"Avg2B", &BATTING_STATS::d}, {"Avg3B", &BATTING_STATS::t},
     {"AvgHR", &BATTING_STATS::hr}, {"AvgBB", &BATTING_STATS::bb}, {"AvgSO", &BATTING_STATS::k},
     {"AvgSB", &BATTING_STATS::sb}}};

// The innings average counts the whole innings only.
const TEAM_TABLE<PITCHING_STATS> PITCHING_TABLE = {
    "pitching", " League Pitching Stats", &TEAM_STAT_SET::pitching, false, set_pitching_figures,
    {{"AvgR", &PITCHING_STATS::r}, {"AvgG", &PITCHING_STATS::g}, {"AvgCG", &PITCHING_STATS::cg},
     {"AvgSHO", &PITCHING_STATS::sho}, {"AvgSV", &PITCHING_STATS::s}, {"AvgIP", &PITCHING_STATS::ip},
     {"AvgH", &PITCHING_STATS::ha}, {"AvgHR", &PITCHING_STATS::hra}, {"AvgBB", &PITCHING_STATS::bb},
     {"AvgSO", &PITCHING_STATS::k}}};

void fill_stats_page(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    const DATABASE &database = *app_state.database;
    const std::string title = std::string("League Stats Page for ") + league.name.c_str();
    page.set_text_token("TITLE_UPPER", report_upper_case(title.c_str()).c_str());
    for (int32_t index = 0; index < league.sub_league_count(); ++index) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(index);
        if (!sub_league)
            continue;
        const std::string name = sub_league->name.c_str();
        TEMPLATES_ENGINE &block = league_page_template("league_stats_sub_league.tpl");
        block.set_token("BATTING_LEADERS",
                        leaderboards(league, index, name + " League Batting Leaderboards", BATTING_CATEGORIES, database)
                            .c_str());
        block.set_token(
            "PITCHING_LEADERS",
            leaderboards(league, index, name + " League Pitching Leaderboards", PITCHING_CATEGORIES, database).c_str());
        PTRARRAY list;
        league.get_sub_league_teams(&list, index);
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < list.count(); ++i)
            if (TEAM *team = list.get_as<TEAM>(i))
                teams.push_back(team);
        block.set_token("BATTING_STATS", team_table(BATTING_TABLE, teams, name).c_str());
        block.set_token("PITCHING_STATS", team_table(PITCHING_TABLE, teams, name).c_str());
        std::string text;
        append_filled_piece(&block, &text);
        page.set_token(("SUB_LEAGUE_" + std::to_string(index)).c_str(), text.c_str());
    }
}

}   // namespace

std::string make_league_stats_page(int32_t league_id)
{
    const DATABASE *database = app_state.database;
    const LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_stats.html"), "league_stats_page.tpl",
                           std::string("League Stats Page for ") + (league ? league->name.c_str() : "")};
    return write_league_page(league_id, page, fill_stats_page);
}
