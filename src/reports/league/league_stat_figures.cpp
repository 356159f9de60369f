// league_stat_figures.cpp - the leader categories, leader boxes and team
// line figures of the league statistics and sub-league season pages.
#include "reports/league/league_stat_figures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"

#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "platform/ptr_array.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"

namespace {

// The upper limit of rows per box. Tokens are numbered 1 to 5 to match, so raising this also needs
// templates with places for the further rows.
constexpr int BOX_ROWS = 5;


// Both macros make a lambda without captures, which converts to the plain function pointer of
// STATS_LEADER_CATEGORY. Whole counts widen to double, so one signature serves counts and rates
// alike. They are undefined after the tables to keep such common names from leaking further.
#define BATTING(field) [](const PLAYER &p) -> double { return p.batting_totals.field; }
#define PITCHING(field) [](const PLAYER &p) -> double { return p.pitching_totals.field; }

// The code picks the statistic by which the leader list is built, while the last entry reads the
// value that is printed. The two must name the same statistic, or a box would show figures that
// don't follow its order.
const STATS_LEADER_CATEGORY BATTING_CATEGORIES[] = {
    {"Batting AVG", 526, STAT_VALUE_TEXT::RATE_3, BATTING(avg)},
    {"On-Base PCT", 527, STAT_VALUE_TEXT::RATE_3, BATTING(obp)},
    {"Slugging PCT", 528, STAT_VALUE_TEXT::RATE_3, BATTING(slg)},
    {"On-Base + Slugging", 533, STAT_VALUE_TEXT::RATE_3, BATTING(ops)},
    {"VORP", 536, STAT_VALUE_TEXT::ONE_DECIMAL, BATTING(vorp)},
    {"WAR", 538, STAT_VALUE_TEXT::ONE_DECIMAL, BATTING(war)},
    {"Runs Created / 27 outs", 530, STAT_VALUE_TEXT::RATE_2, BATTING(rc27)},
    {"Isolated Power", 531, STAT_VALUE_TEXT::RATE_3, BATTING(iso)},
    {"Games", 501, STAT_VALUE_TEXT::WHOLE, BATTING(g)},
    {"At-Bats", 504, STAT_VALUE_TEXT::WHOLE, BATTING(ab)},
    {"Runs", 515, STAT_VALUE_TEXT::WHOLE, BATTING(r)},
    {"Hits", 505, STAT_VALUE_TEXT::WHOLE, BATTING(h)},
    {"Total Bases", 507, STAT_VALUE_TEXT::WHOLE, BATTING(tb)},
    {"Singles", 508, STAT_VALUE_TEXT::WHOLE, [](const PLAYER &p) -> double {
         // Singles are worked out from the hits: 150 hits with 30 doubles, 5 triples and 20 home
         // runs leave 95.
         const BATTING_STATS &b = p.batting_totals;
         return b.h - b.d - b.t - b.hr;
     }},
    {"Doubles", 509, STAT_VALUE_TEXT::WHOLE, BATTING(d)},
    {"Triples", 510, STAT_VALUE_TEXT::WHOLE, BATTING(t)},
    {"Home Runs", 511, STAT_VALUE_TEXT::WHOLE, BATTING(hr)},
    {"Runs Batted In", 514, STAT_VALUE_TEXT::WHOLE, BATTING(rbi)},
    {"Stolen Bases", 512, STAT_VALUE_TEXT::WHOLE, BATTING(sb)},
    {"Bases-On-Balls", 516, STAT_VALUE_TEXT::WHOLE, BATTING(bb)},
    {"Intentional Walks", 517, STAT_VALUE_TEXT::WHOLE, BATTING(ibb)},
    {"Hit-By-Pitch", 518, STAT_VALUE_TEXT::WHOLE, BATTING(hp)},
    {"Strikeouts", 506, STAT_VALUE_TEXT::WHOLE, BATTING(k)},
    {"Sacrifice Hits", 519, STAT_VALUE_TEXT::WHOLE, BATTING(sh)},
    {"Sacrifice Flies", 520, STAT_VALUE_TEXT::WHOLE, BATTING(sf)},
};

// Labels such as "Strikeouts", "VORP" and "WAR" occur in the batting table too, so the code, not
// the label, tells the categories apart. fill_leader_box also relies on it to see that a category
// is a pitching one.
const STATS_LEADER_CATEGORY PITCHING_CATEGORIES[] = {
    {"ERA", 634, STAT_VALUE_TEXT::TWO_DECIMALS, PITCHING(era)},
    {"Wins", 603, STAT_VALUE_TEXT::WHOLE, PITCHING(w)},
    {"Losses", 604, STAT_VALUE_TEXT::WHOLE, PITCHING(l)},
    {"Winning PCT", 605, STAT_VALUE_TEXT::RATE_3, PITCHING(winp)},
    {"Saves", 607, STAT_VALUE_TEXT::WHOLE, PITCHING(s)},
    {"Games Pitched", 601, STAT_VALUE_TEXT::WHOLE, PITCHING(g)},
    {"Games Started", 602, STAT_VALUE_TEXT::WHOLE, PITCHING(gs)},
    {"Complete Games", 657, STAT_VALUE_TEXT::WHOLE, PITCHING(cg)},
    {"Shutouts", 659, STAT_VALUE_TEXT::WHOLE, PITCHING(sho)},
    {"Innings Pitched", 612, STAT_VALUE_TEXT::INNINGS, [](const PLAYER &p) -> double {
         // Each odd third adds 0.333, so 200 innings and 2 thirds give 200.666. leader_value_text
         // does not print this number but goes back to the two counts.
         return p.pitching_totals.ip + 0.333 * p.pitching_totals.ipf;
     }},
    {"Hits Allowed", 615, STAT_VALUE_TEXT::WHOLE, PITCHING(ha)},
    {"Home Runs Allowed", 619, STAT_VALUE_TEXT::WHOLE, PITCHING(hra)},
    {"Walks Allowed", 624, STAT_VALUE_TEXT::WHOLE, PITCHING(bb)},
    {"Walks per 9 IP", 647, STAT_VALUE_TEXT::ONE_DECIMAL, PITCHING(bb9)},
    {"Strikeouts", 625, STAT_VALUE_TEXT::WHOLE, PITCHING(k)},
    {"Strikeouts per 9 IP", 648, STAT_VALUE_TEXT::ONE_DECIMAL, PITCHING(k9)},
    {"K/BB", 643, STAT_VALUE_TEXT::TWO_DECIMALS, PITCHING(kbb)},
    {"WHIP", 642, STAT_VALUE_TEXT::TWO_DECIMALS, PITCHING(whip)},
    {"Hits per 9 IP", 646, STAT_VALUE_TEXT::ONE_DECIMAL, PITCHING(h9)},
    {"Opponents AVG", 637, STAT_VALUE_TEXT::RATE_3, PITCHING(avg)},
    {"Opponents OBP", 638, STAT_VALUE_TEXT::RATE_3, PITCHING(obp)},
    {"Opponents SLG", 639, STAT_VALUE_TEXT::RATE_3, PITCHING(slg)},
    {"Opponents OPS", 640, STAT_VALUE_TEXT::RATE_3, PITCHING(ops)},
    {"BABIP", 641, STAT_VALUE_TEXT::RATE_3, PITCHING(babip)},
    {"VORP", 651, STAT_VALUE_TEXT::ONE_DECIMAL, PITCHING(vorp)},
    {"WAR", 670, STAT_VALUE_TEXT::ONE_DECIMAL, PITCHING(war)},
};

#undef BATTING
#undef PITCHING

std::string whole_text(double value)
{
    // Rounds to a whole number first, since std::to_string of a double would add six decimals.
    return std::to_string(std::lround(value));
}

}   // namespace

std::span<const STATS_LEADER_CATEGORY> batting_leader_categories()
{
    // The span points into the constant table and copies nothing; it stays valid for the whole
    // run, and its length follows the table when entries are added.
    return BATTING_CATEGORIES;
}

std::span<const STATS_LEADER_CATEGORY> pitching_leader_categories()
{
    return PITCHING_CATEGORIES;
}

std::string leader_value_text(const STATS_LEADER_CATEGORY &category, const PLAYER &player)
{
    const double value = category.value(player);
    switch (category.text) {
    case STAT_VALUE_TEXT::WHOLE: return whole_text(value);
    case STAT_VALUE_TEXT::RATE_3: return rate_to_text_3(value);
    case STAT_VALUE_TEXT::RATE_2: return rate_to_text_2(value);
    case STAT_VALUE_TEXT::ONE_DECIMAL: return decimals_text(1, value);
    case STAT_VALUE_TEXT::TWO_DECIMALS: return decimals_text(2, value);
    // Built from the stored counts rather than from value: 200 innings and 2 thirds must read
    // "200.2", which 200.666 would not give.
    case STAT_VALUE_TEXT::INNINGS: return innings_text(player.pitching_totals.ip, player.pitching_totals.ipf);
    }
    // Each enumerator returns above, so this is reached just for a value outside the enum's names.
    // A new enumerator needs its own case, or its boxes stay blank.
    return "";
}

void fill_leader_box(TEMPLATES_ENGINE &box, const PTRARRAY &list, const STATS_LEADER_CATEGORY &category,
                     std::string (*team_text)(const PLAYER &player, bool pitching, int32_t year), int32_t year)
{
    box.set_token("Title", category.label);
    // Counts different value texts, not rows; it serves to tell whether a row still belongs to the
    // first group.
    int rank = 0;
    std::string last_text;
    // A list shorter than five ends the loop early, and the tokens of the remaining rows are not
    // set here.
    for (int32_t row = 0; row < std::min<int32_t>(list.count(), BOX_ROWS); ++row) {
        const PLAYER &player = *list.get_as<PLAYER>(row);
        const std::string text = leader_value_text(category, player);
        // Texts are compared, not numbers, so players who look equal on the page rank equal: 5.12
        // and 5.08 both print as "5.1". Texts "5.1", "5.1", "4.9" give ranks 1, 1, 2 and two bold
        // rows. The comparison is with the row before, so the list must come in sorted. The test
        // for 0 gives the first row its rank even if its text is empty.
        if (rank == 0 || text != last_text) {
            ++rank;
            last_text = text;
        }
        // Rows count from 0, the template's token names from 1.
        const std::string n = std::to_string(row + 1);
        box.set_token(("Player_ID" + n).c_str(), std::to_string(player.player_id).c_str());
        box.set_text_token(("Player_Name" + n).c_str(), player.get_initial_and_last_name(true).c_str());
        // How a team is named is left to the caller, as the pages that share these boxes may need
        // the current team or that of a season; the flag derives from the category's code.
        box.set_text_token(("Team_Name" + n).c_str(), team_text(player, category.code >= FIRST_PITCHING_CODE, year).c_str());
        box.set_token(("Value" + n).c_str(), text.c_str());
        const bool leader = rank == 1;
        box.set_token(("CLASS" + n).c_str(), leader ? "bold" : "");
        box.set_token(("LINKCLASS" + n).c_str(), leader ? "bold" : "a1");
    }
}

std::string per_game_text(int32_t count, int32_t games)
{
    // The cast comes before the division: 700 runs in 162 games give "4.3", where whole-number
    // division would give "4.0". Zero or negative games skip the division.
    return decimals_text(1, games > 0 ? static_cast<double>(count) / games : 0.0);
}

// A total count per team of the sub league; 0 for a sub league without
// teams.
std::string average_text(int32_t total, size_t teams)
{
    // Leaves before the division by zero, whose result lround could not turn into a meaningful
    // number.
    if (teams == 0)
        return "0";
    // 1405 over 10 teams is 140.5 and prints as "141"; dividing the integers would give 140.
    return std::to_string(std::lround(static_cast<double>(total) / static_cast<double>(teams)));
}

// The prefix lets one template hold two sets of figures: with "Total" the home runs go to TotalHR,
// with an empty prefix to HR. The rates are taken from the line as stored and not worked out
// again, so they must be up to date before the call.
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

// Uses many of the token names of the batting figures, but R, H and HR are what the pitchers gave
// up, read from r, ha and hra. Batting and pitching lines therefore need separate pieces or
// different prefixes.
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

// Pairs a token name with a pointer to an int32_t member, so a rate held as a floating-point
// member can't be listed by mistake.
template <typename STATS>
using AVERAGED_COUNT = std::pair<const char *, int32_t STATS::*>;

// These names take no prefix, unlike the figures above, and must match the tokens in the foot of
// the table.
const AVERAGED_COUNT<BATTING_STATS> BATTING_AVERAGES[] = {
    {"AvgR", &BATTING_STATS::r},   {"AvgG", &BATTING_STATS::g},   {"AvgAB", &BATTING_STATS::ab},
    {"AvgH", &BATTING_STATS::h},   {"Avg2B", &BATTING_STATS::d},  {"Avg3B", &BATTING_STATS::t},
    {"AvgHR", &BATTING_STATS::hr}, {"AvgBB", &BATTING_STATS::bb}, {"AvgSO", &BATTING_STATS::k},
    {"AvgSB", &BATTING_STATS::sb}};

// The innings average counts the whole innings only.
const AVERAGED_COUNT<PITCHING_STATS> PITCHING_AVERAGES[] = {
    {"AvgR", &PITCHING_STATS::r},     {"AvgG", &PITCHING_STATS::g},   {"AvgCG", &PITCHING_STATS::cg},
    {"AvgSHO", &PITCHING_STATS::sho}, {"AvgSV", &PITCHING_STATS::s},  {"AvgIP", &PITCHING_STATS::ip},
    {"AvgH", &PITCHING_STATS::ha},    {"AvgHR", &PITCHING_STATS::hra}, {"AvgBB", &PITCHING_STATS::bb},
    {"AvgSO", &PITCHING_STATS::k}};

// STATS and COUNT are deduced from the arguments, so a table can grow without a change here, and
// pairing batting totals with the pitching table does not compile.
template <typename STATS, size_t COUNT>
void set_averages(TEMPLATES_ENGINE &piece, const STATS &totals, size_t teams, const AVERAGED_COUNT<STATS> (&counts)[COUNT])
{
    // count is a member pointer; totals.*count reads that member from the summed line.
    for (const auto &[name, count] : counts)
        piece.set_token(name, average_text(totals.*count, teams).c_str());
}

void set_batting_averages(TEMPLATES_ENGINE &piece, const BATTING_STATS &totals, size_t teams)
{
    // A plain function around the template, so that its address can be stored in a table of
    // settings.
    set_averages(piece, totals, teams, BATTING_AVERAGES);
}

void set_pitching_averages(TEMPLATES_ENGINE &piece, const PITCHING_STATS &totals, size_t teams)
{
    set_averages(piece, totals, teams, PITCHING_AVERAGES);
}
