// player_stats_tables.cpp - the statistics tables of the player report
// page, written to the open file row by row: this season's table per
// league with its splits, the career, minor-league and postseason tables
// with a total row per multi-team year and a totals row per league, and
// the career fielding table with its totals by position.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_values.h"
#include "reports/league/team_reports.h"
#include "reports/players/player_report_parts.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Split codes handed to the player's statistics calls. The pitcher's and batter's split loops
// below start at 4, because 2 and 3 get rows or columns of their own. Code 21 lies inside both
// loops, so playoff figures can show up as a split row of this season's table as well as fill the
// postseason career table.
constexpr uint8_t SPLIT_OVERALL = 1;
constexpr uint8_t SPLIT_VERSUS_LEFT = 2;
constexpr uint8_t SPLIT_VERSUS_RIGHT = 3;
constexpr uint8_t SPLIT_PLAYOFFS = 21;
constexpr int LAST_BATTING_SPLIT = 75;
constexpr int LAST_PITCHING_SPLIT = 32;

// Picks which lines a career table lists and which leagues get a totals row, and also whether WAR
// and the "plus" figure are worked out.
enum class CAREER_TABLE { MAJOR, MINOR, POSTSEASON };

std::string count_text(long value)
{
    return std::to_string(value);
}

// Rounds to the nearest whole number with halves going away from zero, so 112.5 gives 113 where a
// plain cast would give 112.
long rounded(double value)
{
    return static_cast<long>(std::lround(value));
}

// Writes a fixed piece of the page, such as a header or a table's end, with its values emptied by
// player_page_template. Row templates that need tokens are not written through here, as there is
// no chance to set any before the write.
TEMPLATES_ENGINE &write_cleared(const char *name, DATA_FILE &file)
{
    TEMPLATES_ENGINE &piece = player_page_template(name);
    piece.write_template(&file);
    return piece;
}

// The leagues of the world, in list order.
template <typename VISIT> void for_each_league(VISIT visit)
{
    // Without a database or a world no league is visited, so the callers write no season tables
    // and no league totals rows, but carry on with the rest of the page.
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (!world)
        return;
    // The list may hold null entries, which are skipped. Its order decides the order of the season
    // tables and of the totals rows.
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (LEAGUE *league = world->leagues.get(i))
            visit(*league);
}

// Gives the heading as league name, season year and subject, for example "<league> 2031 Batting
// Stats".
std::string season_title(const LEAGUE &league, const char *what)
{
    return std::string(league.name.c_str()) + " " + std::to_string(league.season_year) + " " + what;
}

// ---- This season's tables, batter ----

void set_batting_split_tokens(const BATTING_STATS &b, TEMPLATES_ENGINE &row)
{
    // The games token "G" is not among these. The caller sets it itself where the row shows it,
    // since it may have to be blank.
    const std::pair<const char *, int32_t> counts[] = {
        {"AB", b.ab}, {"H", b.h},   {"2B", b.d}, {"3B", b.t}, {"HR", b.hr}, {"RBI", b.rbi},
        {"R", b.r},   {"BB", b.bb}, {"K", b.k},  {"SH", b.sh}, {"SF", b.sf}, {"HP", b.hp},
    };
    for (const auto &[name, value] : counts)
        row.set_token(name, long_to_text(value));
    row.set_token("AVG", rate_to_text_3(b.avg));
    row.set_token("OBP", rate_to_text_3(b.obp));
    row.set_token("SLG", rate_to_text_3(b.slg));
    row.set_token("OPS", rate_to_text_3(b.ops));
}

// Fills the top table from the overall totals. WAR comes in as a separate argument because the
// caller gets it from calc_batting_war and does not store it in the totals.
void set_batting_season_tokens(const BATTING_STATS &b, double war, TEMPLATES_ENGINE &table)
{
    const std::pair<const char *, int32_t> counts[] = {
        {"Ov1G", b.g},      {"Ov1AB", b.ab},    {"Ov1H", b.h},      {"Ov12B", b.d},    {"Ov13B", b.t},
        {"Ov1HR", b.hr},    {"Ov1RBI", b.rbi},  {"Ov1R", b.r},      {"Ov1BB", b.bb},   {"Ov1K", b.k},
        {"Ov2GS", b.gs},    {"Ov2PA", b.pa},    {"Ov2HP", b.hp},    {"Ov2IW", b.ibb},  {"Ov2CI", b.ci},
        {"Ov2GDP", b.gdp},  {"Ov2SH", b.sh},    {"Ov2SF", b.sf},    {"Ov2TB", b.tb},   {"Ov2EBH", b.ebh},
        {"Ov2SB", b.sb},    {"Ov2CS", b.cs},
    };
    for (const auto &[name, value] : counts)
        table.set_token(name, long_to_text(value));
    const std::pair<const char *, double> rates[] = {
        {"Ov1AVG", b.avg}, {"Ov1OBP", b.obp}, {"Ov1SLG", b.slg}, {"Ov1OPS", b.ops}, {"Ov1WOBA", b.woba},
        {"Ov1ISO", b.iso},
    };
    for (const auto &[name, value] : rates)
        table.set_token(name, rate_to_text_3(value));
    table.set_token("Ov1VORP", rate_to_text_1(b.vorp));
    table.set_token("Ov2SBPct", double_to_text_1(b.sbp));
    table.set_token("Ov2RC", double_to_text_1(b.rc));
    table.set_token("Ov2RC27", double_to_text_2(b.rc27));
    table.set_token("Ov2WAR", rate_to_text_1(war));
}

// Writes one league's season block for a batter, or nothing at all when he has no games there. The
// calls on the player put their result in player.batting_totals, which the next call overwrites,
// so each set of figures must go into a template before the next split is asked for.
void write_batting_season_table(PLAYER &player, LEAGUE &league, DATA_FILE &file)
{
    player.calc_season_batting_stats(league.league_id, 0, 0, SPLIT_OVERALL, -1);
    if (player.batting_totals.g == 0)
        return;
    // The zero in the fourth place is the club, as in kind_war, and stands for all his clubs in
    // the league.
    const double war = player.calc_batting_war(league.season_year, league.league_id, 0, 0, -1);
    TEMPLATES_ENGINE &table = player_page_template("player_report_batting_stats1.tpl");
    table.set_text_token("Title", season_title(league, "Batting Stats").c_str());
    // Must run before the split loops, while batting_totals still holds the overall season.
    set_batting_season_tokens(player.batting_totals, war, table);
    table.write_template(&file);
    write_cleared("player_report_batting_stats2_header.tpl", file);
    TEMPLATES_ENGINE &row = player_page_template("player_report_batting_stats2_line.tpl");
    // The flag starts true so that the first call of next_row_class gives a plain row. Later calls
    // alternate: plain, "g", plain, "g".
    bool shade = true;
    // These two rows are written even when the split is empty, so the pair is there in each
    // batting season table. They set no "G" token.
    for (const uint8_t split : {SPLIT_VERSUS_LEFT, SPLIT_VERSUS_RIGHT}) {
        player.get_batting_stats_by_type(split, league.league_id, 0, 0, 0);
        // One template object serves all the rows, so its values are emptied first. Otherwise a
        // token not set for this row would show the value of the row before.
        row.clear_token_values();
        row.set_token("Split", get_split_name(split).c_str());
        set_batting_split_tokens(player.batting_totals, row);
        row.set_token("CLASS", next_row_class(&shade));
        row.write_template(&file);
    }
    write_cleared("player_report_batting_stats2_header.tpl", file);
    // The second header begins a new block of rows, so the shading starts over with a plain one.
    shade = true;
    for (int split = 4; split <= LAST_BATTING_SPLIT; ++split) {
        player.get_batting_stats_by_type(split, league.league_id, 0, 0, 0);
        // A reference to the player's own totals, valid for this split only until the next pass
        // recalculates them.
        const BATTING_STATS &b = player.batting_totals;
        // A split is dropped only when it has neither games nor plate appearances. With g = 0 and
        // pa = 12 the row is kept, and its games cell is left blank by the line for "G" below
        // instead of showing 0.
        if (b.g <= 0 && b.pa <= 0)
            continue;
        row.clear_token_values();
        row.set_token("Split", get_split_name(split).c_str());
        row.set_token("G", b.g > 0 ? long_to_text(b.g) : " ");
        set_batting_split_tokens(b, row);
        row.set_token("CLASS", next_row_class(&shade));
        row.write_template(&file);
    }
    write_cleared("player_report_batting_stats_end.tpl", file);
}

// ---- This season's tables, pitcher ----

void set_pitching_season_tokens(const PITCHING_STATS &p, double war, TEMPLATES_ENGINE &table)
{
    const std::pair<const char *, int32_t> counts[] = {
        {"Ov1G", p.g},    {"Ov1GS", p.gs},   {"Ov1W", p.w},    {"Ov1L", p.l},    {"Ov1SV", p.s},
        {"Ov1HA", p.ha},  {"Ov1R", p.r},     {"Ov1ER", p.er},  {"Ov1HR", p.hra}, {"Ov1BB", p.bb},
        {"Ov1K", p.k},    {"Ov1CG", p.cg},   {"Ov1SHO", p.sho}, {"Ov1QS", p.qs}, {"Ov2SVO", p.svo},
        {"Ov2BS", p.bs},  {"Ov2RA", p.ra},   {"Ov2GF", p.gf},
    };
    for (const auto &[name, value] : counts)
        table.set_token(name, long_to_text(value));
    table.set_token("Ov1ERA", double_to_text_2(p.era));
    table.set_token("Ov1IP", innings_text(p.ip, p.ipf).c_str());
    // The complete game, quality start and save figures are kept as fractions and shown as
    // percentages: 0.625 becomes 62.5.
    table.set_token("Ov1CGPct", double_to_text_1(p.cgp * 100));
    table.set_token("Ov1QSPct", double_to_text_1(p.qsp * 100));
    table.set_token("Ov2SV%", double_to_text_1(p.svp * 100));
    const std::pair<const char *, double> rates[] = {
        {"Ov2R/9", p.r9}, {"Ov2H/9", p.h9}, {"Ov2K/9", p.k9}, {"Ov2BB/9", p.bb9}, {"Ov2FIP", p.fip},
        {"Ov2WHIP", p.whip},
    };
    for (const auto &[name, value] : rates)
        table.set_token(name, double_to_text_2(value));
    table.set_token("Ov2VORP", double_to_text_1(p.vorp));
    table.set_token("Ov2WAR", double_to_text_1(war));
    table.set_token("Ov2BABIP", rate_to_text_3(p.babip));
}

// Fills one half of the left/right table. The prefix is joined to each name, so "vL_" and "AB"
// give the token "vL_AB", and the two halves can share one template without overwriting each
// other.
void set_versus_tokens(const PITCHING_STATS &p, const char *prefix, TEMPLATES_ENGINE &table)
{
    const std::pair<const char *, int32_t> counts[] = {
        {"AB", p.ab}, {"H", p.ha},  {"2B", p.da}, {"3B", p.ta}, {"HR", p.hra}, {"R", p.r},
        {"BB", p.bb}, {"K", p.k},   {"SF", p.sf}, {"SH", p.sh}, {"HP", p.hp},
    };
    for (const auto &[name, value] : counts)
        table.set_token((std::string(prefix) + name).c_str(), long_to_text(value));
    const std::pair<const char *, double> rates[] = {{"AVG", p.avg}, {"OBP", p.obp}, {"SLG", p.slg}, {"OPS", p.ops}};
    for (const auto &[name, value] : rates)
        table.set_token((std::string(prefix) + name).c_str(), rate_to_text_3(value));
}

// The pitcher's counterpart of write_batting_season_table, with the same rule:
// player.pitching_totals is refilled by each call and has to be copied into tokens before the
// next. A league without games gets no block, not even a title.
void write_pitching_season_table(PLAYER &player, LEAGUE &league, DATA_FILE &file)
{
    player.calc_season_pitching_stats(league.league_id, 0, 0, SPLIT_OVERALL, -1);
    if (player.pitching_totals.g == 0)
        return;
    const double war = player.calc_pitching_war(league.season_year, league.league_id, 0, 0, -1);
    TEMPLATES_ENGINE &table = player_page_template("player_report_pitching_stats1.tpl");
    table.set_text_token("Title", season_title(league, "Pitching Stats").c_str());
    set_pitching_season_tokens(player.pitching_totals, war, table);
    table.write_template(&file);
    // Both halves go into this one template before it is written. The values must not be cleared
    // between the two set_versus_tokens calls, or the figures against left-handers would be lost.
    TEMPLATES_ENGINE &versus = player_page_template("player_report_pitching_stats2.tpl");
    player.calc_season_pitching_stats(league.league_id, 0, 0, SPLIT_VERSUS_LEFT, -1);
    set_versus_tokens(player.pitching_totals, "vL_", versus);
    player.calc_season_pitching_stats(league.league_id, 0, 0, SPLIT_VERSUS_RIGHT, -1);
    set_versus_tokens(player.pitching_totals, "vR_", versus);
    versus.write_template(&file);
    TEMPLATES_ENGINE &start = player_page_template("player_report_pitching_stats_splits_start.tpl");
    start.set_text_token("Title", season_title(league, "Pitching Splits").c_str());
    start.write_template(&file);
    TEMPLATES_ENGINE &row = player_page_template("player_report_pitching_stats_splits_line.tpl");
    bool shade = true;
    // Starts after the left and right splits, which the table above has already shown side by
    // side.
    for (int split = 4; split <= LAST_PITCHING_SPLIT; ++split) {
        player.get_pitching_stats_by_type(split, league.league_id, 0, 0, 0);
        const PITCHING_STATS &p = player.pitching_totals;
        // Games alone decide here, unlike the batter's loop, which also keeps a split that has
        // plate appearances but no games.
        if (p.g <= 0)
            continue;
        row.clear_token_values();
        row.set_token("Split", get_split_name(split).c_str());
        const std::pair<const char *, int32_t> counts[] = {
            {"G", p.g}, {"GS", p.gs}, {"W", p.w},   {"L", p.l},   {"SV", p.s}, {"HA", p.ha},
            {"R", p.r}, {"ER", p.er}, {"HR", p.hra}, {"BB", p.bb}, {"K", p.k},
        };
        for (const auto &[name, value] : counts)
            row.set_token(name, long_to_text(value));
        row.set_token("ERA", double_to_text_2(p.era));
        // Innings are held as whole innings and a separate fraction part, so the two fields always
        // travel together into innings_text.
        row.set_token("IP", innings_text(p.ip, p.ipf).c_str());
        row.set_token("CLASS", next_row_class(&shade));
        row.write_template(&file);
    }
    write_cleared("player_report_pitching_stats_splits_end.tpl", file);
}

// ---- The career tables ----

// The club tokens, link and league of a career or fielding row. The link
// leads into the history section, so only where the pages may link it.
void set_club_tokens(int32_t year, int32_t team_id, int32_t league_id, TEMPLATES_ENGINE &row, bool with_link)
{
    const DATABASE *database = app_state.database;
    // A year of 0 or less marks a bare row: the club and link tokens stay as the caller's clearing
    // left them.
    if (year <= 0 || !database)
        return;
    // The caller's wish for a link is narrowed by league. write_career_row makes the same test
    // with the same league id, so a row without a "Link" value also has its link markup taken out.
    with_link = with_link && report_history_written(league_id);
    // Team 0 is the total row of several clubs. It is labelled "Total" and links to the league's
    // history index, since no single club page fits it.
    if (team_id == 0) {
        row.set_token("Team_Abbr", "Total");
        if (with_link)
            row.set_token("Link", ("../history/league_" + count_text(league_id) + "_index.html").c_str());
        return;
    }
    row.set_token("Team_ID", int_text_ring(team_id).c_str());
    // The name is the one the club had in that year. When the club is no longer found in the
    // database, the name kept under its id is used instead.
    const TEAM *team = database->get_team(team_id);
    row.set_text_token("Team_Abbr",
                       team ? team->get_name_in_year(year, false).c_str() : database->get_team_name(team_id, false).c_str());
    // For club 12 in 2031 this gives "../history/team_year_12_2031.html". The path is relative to
    // the players folder, so it has to change if the page moves.
    if (with_link)
        row.set_token("Link", ("../history/team_year_" + count_text(team_id) + "_" + count_text(year) + ".html").c_str());
}

// Sets the tokens that identify a career row: year, club, league and age. It empties the template
// first, so it has to run before a row writer sets any statistics; called later, it would wipe
// them.
void set_row_keys(const PLAYER &player, int32_t year, int32_t team_id, int32_t league_id, int level,
                  TEMPLATES_ENGINE &row, bool minor)
{
    row.clear_token_values();
    row.set_token("Year", int_text_ring(year).c_str());
    set_club_tokens(year, team_id, league_id, row, true);
    const DATABASE *database = app_state.database;
    // Minor-league rows name the level instead of the league. Other rows show the league's
    // abbreviation, or an empty cell without a database.
    row.set_text_token("League", minor ? get_league_level_name(level, true).c_str()
                                       : database ? database->get_league_abbr(league_id).c_str() : "");
    row.set_token("AGE", count_text(player.get_age_in_season(year)).c_str());
}

// The traits of the two kinds of career table: their lines, totals, WAR
// and "plus" figure, and their row writer.
struct BATTING_KIND {
    using BASIC = BASIC_BATTING_STATS;
    using FULL = BATTING_STATS;
    // Goes into the template file names, so it must match them exactly: "batting" leads to
    // "player_report_career_batting_stats_line.tpl". TITLE is the word readers see in the heading.
    static constexpr const char *WORD = "batting";
    static constexpr const char *TITLE = "Batting";
    // Pointers to members let write_career_table reach the right totals and calls of the player
    // without knowing the kind. The batting and pitching versions must keep matching signatures,
    // because the shared templates call them with the same arguments.
    static constexpr FULL PLAYER::*TOTALS = &PLAYER::batting_totals;
    static constexpr auto WAR = &PLAYER::calc_batting_war;
    static constexpr auto PLUS = &FULL::calc_ops_plus;
    static constexpr auto MAJOR_LINES = &PLAYER::get_major_batting_lines;
    static constexpr auto MINOR_LINES = &PLAYER::get_minor_batting_lines;
    static constexpr auto SPLIT_LINES = &PLAYER::get_batting_lines;
    static constexpr auto WRITE_LINE = write_career_batting_line;
    // Hides a difference between the kinds: the batting call takes one more argument than the
    // pitching call. The result lands in the totals that TOTALS points to.
    static void calc_career(PLAYER &player, int32_t league_id, uint8_t split)
    {
        player.calc_career_batting_stats(league_id, split, 0, 0, 0);
    }
    // The table's kind is left unnamed because batting figures are formatted alike in all three
    // tables. The parameter stays so that both kinds can be called the same way.
    static void set_totals(const FULL &b, CAREER_TABLE, TEMPLATES_ENGINE &row)
    {
        row.set_token("CLASS", "h2");
        const std::pair<const char *, int32_t> counts[] = {
            {"TtAB", b.ab}, {"TtG", b.g},   {"TtH", b.h},   {"Tt2B", b.d},  {"Tt3B", b.t},
            {"TtHR", b.hr}, {"TtRBI", b.rbi}, {"TtR", b.r}, {"TtBB", b.bb}, {"TtK", b.k},
            {"TtSH", b.sh}, {"TtSF", b.sf}, {"TtSB", b.sb}, {"TtCS", b.cs}, {"TtHP", b.hp},
        };
        for (const auto &[name, value] : counts)
            row.set_token(name, long_to_text(value));
        row.set_token("TtAVG", rate_to_text_3(b.avg));
        row.set_token("TtOBP", rate_to_text_3(b.obp));
        row.set_token("TtSLG", rate_to_text_3(b.slg));
        row.set_token("TtOPS", rate_to_text_3(b.ops));
        row.set_token("TtOPSP", long_to_text(static_cast<int32_t>(rounded(b.ops_plus))));
        row.set_token("TtVORP", double_to_text_1(b.vorp));
    }
};

struct PITCHING_KIND {
    using BASIC = BASIC_PITCHING_STATS;
    using FULL = PITCHING_STATS;
    // The same set of names as in BATTING_KIND. A member that write_career_table or its helpers
    // use has to be added to both structs, or one of the two instantiations will not compile.
    static constexpr const char *WORD = "pitching";
    static constexpr const char *TITLE = "Pitching";
    static constexpr FULL PLAYER::*TOTALS = &PLAYER::pitching_totals;
    static constexpr auto WAR = &PLAYER::calc_pitching_war;
    static constexpr auto PLUS = &FULL::calc_era_plus;
    static constexpr auto MAJOR_LINES = &PLAYER::get_major_pitching_lines;
    static constexpr auto MINOR_LINES = &PLAYER::get_minor_pitching_lines;
    static constexpr auto SPLIT_LINES = &PLAYER::get_pitching_lines;
    static constexpr auto WRITE_LINE = write_career_pitching_line;
    static void calc_career(PLAYER &player, int32_t league_id, uint8_t split)
    {
        player.calc_career_pitching_stats(league_id, split, 0, 0);
    }
    static void set_totals(const FULL &p, CAREER_TABLE table, TEMPLATES_ENGINE &row)
    {
        const std::pair<const char *, int32_t> counts[] = {
            {"TtG", p.g},   {"TtGS", p.gs}, {"TtW", p.w},    {"TtL", p.l},   {"TtSV", p.s},
            {"TtHA", p.ha}, {"TtR", p.r},   {"TtER", p.er},  {"TtHR", p.hra}, {"TtBB", p.bb},
            {"TtK", p.k},   {"TtCG", p.cg}, {"TtSHO", p.sho},
        };
        for (const auto &[name, value] : counts)
            row.set_token(name, long_to_text(value));
        row.set_token("TtERA", double_to_text_2(p.era));
        row.set_token("TtIP", innings_text(p.ip, p.ipf).c_str());
        row.set_token("TtWHIP", double_to_text_2(p.whip));
        row.set_token("TtBABIP", rate_to_text_3(p.babip));
        row.set_token("TtVORP", double_to_text_1(p.vorp));
        // The totals row shows this figure whole in the major-league table and with a decimal in
        // the others: 118.4 appears as 118 in the first and 118.4 in the rest.
        row.set_token("TtERAP", table == CAREER_TABLE::MAJOR
                                    ? long_to_text(static_cast<int32_t>(rounded(p.era_plus)))
                                    : double_to_text_1(p.era_plus));
    }
};

// Calls the WAR method of the kind. A team id of 0 covers all clubs, as for a group's total row,
// and a year of 0 covers the career, as for a league's totals row.
template <typename KIND> double kind_war(PLAYER &player, int32_t year, int32_t league_id, int32_t team_id)
{
    return (player.*KIND::WAR)(year, league_id, 0, team_id, -1);
}

// Fills the list with pointers to the lines one table shows. The caller reads through them and
// does not delete them. Postseason lines are chosen by the playoff split over all leagues.
template <typename KIND>
void get_table_lines(const PLAYER &player, CAREER_TABLE table, std::vector<typename KIND::BASIC *> *lines)
{
    if (table == CAREER_TABLE::MAJOR)
        (player.*KIND::MAJOR_LINES)(lines);
    else if (table == CAREER_TABLE::MINOR)
        (player.*KIND::MINOR_LINES)(lines);
    else
        (player.*KIND::SPLIT_LINES)(lines, 0, 0, SPLIT_PLAYOFFS);
}

// Decides which leagues get a totals row. The comparison pairs up two yes/no answers: a top-level
// league passes for the major table (true == true), a lower one for the minor table (false ==
// false), and mixed cases fail. The postseason table takes leagues of both sorts.
bool league_qualifies(const LEAGUE &league, CAREER_TABLE table)
{
    if (table == CAREER_TABLE::POSTSEASON)
        return true;
    return is_top_league_level(league.league_level) == (table == CAREER_TABLE::MAJOR);
}

// One career table: its rows in career order with a total row after each
// year the player spent with more than one club at one level, then one
// totals row per league.
template <typename KIND> void write_career_table(PLAYER &player, CAREER_TABLE table, DATA_FILE &file)
{
    using FULL = typename KIND::FULL;
    using BASIC = typename KIND::BASIC;
    const std::string prefix = std::string("player_report_career_") + KIND::WORD + "_stats_";
    // The qualifier keeps its trailing space, so the heading reads "Career Minor League Batting
    // Stats", or "Career Batting Stats" when it is empty.
    const char *const qualifier = table == CAREER_TABLE::MINOR ? "Minor League " : table == CAREER_TABLE::POSTSEASON ? "Postseason " : "";
    TEMPLATES_ENGINE &start = player_page_template((prefix + "start.tpl").c_str());
    start.set_text_token("Title", (std::string("Career ") + qualifier + KIND::TITLE + " Stats").c_str());
    start.write_template(&file);

    TEMPLATES_ENGINE &row = player_page_template((prefix + "line.tpl").c_str());
    const bool minor = table == CAREER_TABLE::MINOR;
    // Used for the totals rows further down, so that they sum the same kind of games as the lines
    // above them.
    const uint8_t split = table == CAREER_TABLE::POSTSEASON ? SPLIT_PLAYOFFS : SPLIT_OVERALL;
    // Without the row template the lines are skipped, but the start, the league totals and the end
    // are still written, which keeps the table closed.
    if (row.is_loaded()) {
        std::vector<BASIC *> lines;
        get_table_lines<KIND>(player, table, &lines);
        bool shade = true;
        // Holds the lines of a year at one level with more than one club, and is empty while the
        // current year has a single line. The pointers belong to the list the lines came from.
        std::vector<const BASIC *> group;
        // Writes the total row of the collected group and empties it. With an empty group it does
        // nothing, so it can be called at each change of year or level without a test.
        const auto write_group_total = [&]() {
            if (group.empty())
                return;
            FULL total;
            for (const BASIC *line : group)
                total.add_basic_stats(*line);
            // The summed row takes its year from the last line of the group, and team 0 makes
            // set_club_tokens label it "Total".
            total.year = group.back()->year;
            total.team_id = 0;
            if (table == CAREER_TABLE::MAJOR)
                total.war = kind_war<KIND>(player, total.year, group.back()->league_id, 0);
            KIND::WRITE_LINE(player, total, row, file, &shade, minor);
            group.clear();
        };
        const BASIC *previous = nullptr;
        for (const BASIC *line : lines) {
            // Compares neighbours only, so lines of one year and level must stand next to each
            // other. With clubs A and B in 2030 and A in 2031, the second line opens a group with
            // A and B, and the third, with its new year, writes the 2030 total before its own row.
            if (previous && previous->year == line->year && previous->level_id == line->level_id) {
                // The first line of a group was already written as an ordinary row before it was
                // known that another would follow, so it is added now along with the current one.
                if (group.empty())
                    group.push_back(previous);
                group.push_back(line);
            } else {
                write_group_total();
            }
            previous = line;
            // Worked out for major-league lines only. The other tables carry 0.0 into the row.
            const double war = table == CAREER_TABLE::MAJOR
                                   ? kind_war<KIND>(player, line->year, line->league_id, line->team_id)
                                   : 0.0;
            FULL &own = player.*KIND::TOTALS;
            // The player's totals object is reused for each row and has to be reset, or this line
            // would be added to the one before. The WAR value is put in after the reset, which
            // would otherwise discard it.
            own = FULL();
            own.add_basic_stats(*line);
            own.war = war;
            // The "plus" figure is calculated from the sums just added, so it has to come after
            // add_basic_stats. Postseason rows go without it.
            if (table != CAREER_TABLE::POSTSEASON)
                (own.*KIND::PLUS)();
            KIND::WRITE_LINE(player, own, row, file, &shade, minor);
        }
        // The last group has no following line to trigger its total, so it is written here.
        write_group_total();
    }

    TEMPLATES_ENGINE &totals = player_page_template((prefix + "totals.tpl").c_str());
    for_each_league([&](LEAGUE &league) {
        KIND::calc_career(player, league.league_id, split);
        // A copy instead of a reference, so that the figures stay as they are whatever later calls
        // on the player do to his totals.
        const FULL sums = player.*KIND::TOTALS;
        // Leagues where he never played in this split, or that belong to the other table, get no
        // totals row.
        if (sums.g <= 0 || !league_qualifies(league, table))
            return;
        totals.clear_token_values();
        totals.set_text_token("Total", (std::string("Total ") + league.abbr.c_str()).c_str());
        totals.set_token("Ttyears", " ");
        KIND::set_totals(sums, table, totals);
        // Year 0 and team 0 ask for the WAR of his whole career in this league. In the minor and
        // postseason tables the token stays empty.
        if (table == CAREER_TABLE::MAJOR)
            totals.set_token("TtWAR", double_to_text_1(kind_war<KIND>(player, 0, league.league_id, 0)));
        totals.write_template(&file);
    });
    write_cleared((prefix + "end.tpl").c_str(), file);
}

// The major and minor tables are written even when the player has no lines for them, leaving a
// heading without rows. The postseason table appears only if he has games there.
template <typename KIND> void write_career_tables(PLAYER &player, DATA_FILE &file)
{
    write_career_table<KIND>(player, CAREER_TABLE::MAJOR, file);
    write_career_table<KIND>(player, CAREER_TABLE::MINOR, file);
    // League 0 asks for all leagues together, so one call tells whether any postseason games
    // exist. It replaces the contents of the player's totals, which are read straight after it.
    KIND::calc_career(player, 0, SPLIT_PLAYOFFS);
    if ((player.*KIND::TOTALS).g > 0)
        write_career_table<KIND>(player, CAREER_TABLE::POSTSEASON, file);
}

// ---- The career fielding table ----

constexpr int FIELDING_ACCUMULATORS = 11;   // positions 0 to 10
// The position whose fielding rows also get the passed ball and base-stealing columns.
constexpr int16_t CATCHER = 2;

// Shared by the yearly rows and the totals by position. The position field must be set before the
// call, since it gives both the position's name and the choice of the catcher's columns.
void set_fielding_values(const FIELDING_STATS &f, TEMPLATES_ENGINE &row)
{
    row.set_token("POS", get_position_name(f.position, false, false).c_str());
    const std::pair<const char *, int32_t> counts[] = {
        {"G", f.g}, {"GS", f.gs}, {"PO", f.po}, {"A", f.a}, {"DP", f.dp}, {"TC", f.tc}, {"E", f.e},
    };
    for (const auto &[name, value] : counts)
        row.set_token(name, long_to_text(value));
    row.set_token("PCT", rate_to_text_3(f.pct));
    row.set_token("INN", innings_text(f.ip, f.ipf).c_str());
    row.set_token("RANGE", double_to_text_2(f.range));
    row.set_token("ZR", zone_rating_text(f.zr).c_str());
    row.set_token("EFF", rate_to_text_3(f.eff));
    // For other positions these four tokens are not set and stay empty, which relies on the caller
    // having cleared the template. The last is a fraction shown as a percentage, so 0.31 becomes
    // 31.0.
    if (f.position == CATCHER) {
        row.set_token("PB", long_to_text(f.pb));
        row.set_token("RSTA", long_to_text(f.sba));
        row.set_token("RTO", long_to_text(f.rto));
        row.set_token("RTO%", double_to_text_1(f.rtop * 100));
    }
}

// Writes the yearly fielding lines in list order and sums them by position along the way, then
// adds one totals row for each position with games. Either template missing leaves just the start
// and the end of the table.
void write_fielding_table(PLAYER &player, DATA_FILE &file)
{
    write_cleared("player_report_career_fielding_stats_start.tpl", file);
    TEMPLATES_ENGINE &line = player_page_template("player_report_career_fielding_stats_line.tpl");
    TEMPLATES_ENGINE &totals = player_page_template("player_report_career_fielding_stats_totals_line.tpl");
    if (line.is_loaded() && totals.is_loaded()) {
        FIELDING_STATS by_position[FIELDING_ACCUMULATORS];
        bool shade = true;
        for (int32_t i = 0; i < player.fielding_lines.count(); ++i) {
            const BASIC_FIELDING_STATS *stats = player.fielding_lines.get(i);
            if (!stats)
                continue;
            // The range test protects the array. A line with a position outside 0 to 10 still gets
            // its own row but counts in no total.
            if (stats->position >= 0 && stats->position < FIELDING_ACCUMULATORS)
                by_position[stats->position].add_basic_stats(*stats);
            // Reset for each line, so that the derived figures of the row come from this line
            // alone. The running sums are kept apart in by_position.
            player.fielding_totals = FIELDING_STATS();
            player.fielding_totals.add_basic_stats(*stats);
            const FIELDING_STATS &f = player.fielding_totals;
            line.clear_token_values();
            line.set_token("Year", short_to_text(f.year));
            // Fielding rows never ask for a history link, so the club is plain text here and the
            // row is written directly instead of through write_career_row.
            set_club_tokens(f.year, f.team_id, f.league_id, line, false);
            line.set_token("League", get_league_level_name(f.level_id, true).c_str());
            set_fielding_values(f, line);
            line.set_token("CLASS", next_row_class(&shade));
            line.write_template(&file);
        }
        // Position 0 is collected above but gets no totals row. The shading flag is not restarted,
        // so the alternation runs on from the yearly rows.
        for (int position = 1; position < FIELDING_ACCUMULATORS; ++position) {
            FIELDING_STATS &sums = by_position[position];
            if (sums.g <= 0)
                continue;
            // The accumulator's slot number is its position. It is written into the sums so that
            // set_fielding_values names the row correctly and gives slot 2 the catcher's columns.
            sums.position = static_cast<int16_t>(position);
            totals.clear_token_values();
            set_fielding_values(sums, totals);
            totals.set_token("CLASS", next_row_class(&shade));
            totals.write_template(&file);
        }
    }
    write_cleared("player_report_career_fielding_stats_end.tpl", file);
}

// The row written; its club cell keeps its text but loses the link where
// the pages may not link the league's history.
void write_career_row(TEMPLATES_ENGINE &row, int32_t league_id, DATA_FILE &file)
{
    if (report_history_written(league_id)) {
        row.write_template(&file);
        return;
    }
    // Here the row is turned into text first, because the link can only be taken out after the
    // template has been filled in. The text is written only if the seek succeeds.
    std::string text = row.get_template_text();
    drop_first_link(&text);
    if (file.seek(0, true))
        file.write(text.data(), static_cast<int32_t>(text.size()));
}

}   // namespace

void write_career_batting_line(PLAYER &player, const BATTING_STATS &line, TEMPLATES_ENGINE &row, DATA_FILE &file,
                               bool *shade, bool minor)
{
    // Comes first because it empties the template. The player is needed just for his age in that
    // season; all statistics come from the line, so the caller must have set WAR and the "plus"
    // figure in it.
    set_row_keys(player, line.year, line.team_id, line.league_id, line.level_id, row, minor);
    const std::pair<const char *, int32_t> counts[] = {
        {"AB", line.ab}, {"G", line.g},   {"H", line.h},   {"2B", line.d},  {"3B", line.t},
        {"HR", line.hr}, {"RBI", line.rbi}, {"R", line.r}, {"BB", line.bb}, {"K", line.k},
        {"SH", line.sh}, {"SF", line.sf}, {"SB", line.sb}, {"CS", line.cs}, {"HP", line.hp},
    };
    for (const auto &[name, value] : counts)
        row.set_token(name, count_text(value).c_str());
    row.set_token("AVG", rate_to_text_3(line.avg));
    row.set_token("OBP", rate_to_text_3(line.obp));
    row.set_token("SLG", rate_to_text_3(line.slg));
    row.set_token("OPS", rate_to_text_3(line.ops));
    row.set_token("OPSP", count_text(rounded(line.ops_plus)).c_str());
    row.set_token("VORP", decimals_text(1, line.vorp).c_str());
    row.set_token("WAR", decimals_text(1, line.war).c_str());
    // Advances the caller's flag, so yearly rows and total rows share one alternation of shading.
    row.set_token("CLASS", next_row_class(shade));
    write_career_row(row, line.league_id, file);
}

void write_career_pitching_line(PLAYER &player, const PITCHING_STATS &line, TEMPLATES_ENGINE &row,
                                DATA_FILE &file, bool *shade, bool minor)
{
    // As in the batting row, this clears the template and has to precede the statistics.
    set_row_keys(player, line.year, line.team_id, line.league_id, line.level_id, row, minor);
    const std::pair<const char *, int32_t> counts[] = {
        {"G", line.g},   {"GS", line.gs}, {"W", line.w},   {"L", line.l},    {"SV", line.s},
        {"HA", line.ha}, {"R", line.r},   {"ER", line.er}, {"HR", line.hra}, {"BB", line.bb},
        {"K", line.k},   {"CG", line.cg}, {"SHO", line.sho},
    };
    for (const auto &[name, value] : counts)
        row.set_token(name, count_text(value).c_str());
    row.set_token("ERA", decimals_text(2, line.era).c_str());
    row.set_token("IP", innings_text(line.ip, line.ipf).c_str());
    row.set_token("WHIP", decimals_text(2, line.whip).c_str());
    row.set_token("BABIP", rate_to_text_3(line.babip));
    row.set_token("VORP", decimals_text(1, line.vorp).c_str());
    row.set_token("WAR", decimals_text(1, line.war).c_str());
    // Shown whole in the rows of all the tables, whereas the totals row gives it a decimal outside
    // the major-league table.
    row.set_token("ERAP", count_text(rounded(line.era_plus)).c_str());
    row.set_token("CLASS", next_row_class(shade));
    write_career_row(row, line.league_id, file);
}

// Runs the season tables, the career tables and the fielding table in page order, writing to the
// file as it goes. The player is not const because his batting, pitching and fielding totals serve
// as working space: afterwards they hold whatever was calculated last, so a caller needing other
// totals has to calculate them again.
void write_player_stats_tables(PLAYER &player, DATA_FILE &file)
{
    // Position 1 is the pitcher. The choice is exclusive: a pitcher's batting and another player's
    // pitching do not appear, while the fielding table is written for both.
    if (player.position != 1) {
        for_each_league([&](LEAGUE &league) { write_batting_season_table(player, league, file); });
        write_career_tables<BATTING_KIND>(player, file);
    } else {
        for_each_league([&](LEAGUE &league) { write_pitching_season_table(player, league, file); });
        write_career_tables<PITCHING_KIND>(player, file);
    }
    write_fielding_table(player, file);
}
