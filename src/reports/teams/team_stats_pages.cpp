// team_stats_pages.cpp - the team batting and pitching statistics pages:
// the kind and split menus, then one row per player of the team's season
// with totals of the split.
#include "reports/teams/team_stats_pages.h"

#include <algorithm>
#include <string>

#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/teams/team.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_values.h"
#include "reports/league/player_scores.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// The splits the season query answers; the others go through the
// statistics-type query.
constexpr int16_t LAST_SEASON_SPLIT = 3;

// Carries what differs between the two pages through the code they share. The word goes into both
// the file name and the menu addresses, and the header and line templates must describe the same
// columns in the same order. The pointers are not owned; both callers fill them with string
// literals.
struct STATS_PAGE_KIND {
    const char *word;            // "batting", "pitching"
    const char *title_word;      // " Batting Stats Report - Split: "
    // Decides which totals are computed, tested and printed, how the players are sorted and which
    // page, title and footer templates are used.
    bool batting;
    const char *header_template;
    const char *line_template;
};

std::string count(int32_t value)
{
    return long_to_text(value);
}

// Serves the basic and the expanded line alike: the same tokens are set for both, and the template
// decides which of them are seen. The totals must already hold the wanted split, which fill_totals
// sees to.
void set_batting_tokens(TEMPLATES_ENGINE &line, const BATTING_STATS &b)
{
    const auto set = [&line](const char *name, const std::string &value) { line.set_token(name, value.c_str()); };
    set("G", count(b.g));
    set("AB", count(b.ab));
    set("R", count(b.r));
    set("H", count(b.h));
    set("2B", count(b.d));
    set("3B", count(b.t));
    set("HR", count(b.hr));
    set("RBI", count(b.rbi));
    set("TB", count(b.tb));
    set("BB", count(b.bb));
    set("K", count(b.k));
    set("SB", count(b.sb));
    set("CS", count(b.cs));
    set("GS", count(b.gs));
    set("SF", count(b.sf));
    set("SH", count(b.sh));
    set("HBP", count(b.hp));
    set("IBB", count(b.ibb));
    set("GDP", count(b.gdp));
    set("TPA", count(b.pa));
    set("NP", count(b.pitches_seen));
    set("XBH", count(b.ebh));
    set("SBP", rate_to_text_1(b.sbp));
    set("WOBA", rate_to_text_3(b.woba));
    set("ISO", rate_to_text_3(b.iso));
    set("RC", decimals_text(1, b.rc));
    set("RC27", decimals_text(2, b.rc27));
    set("WS", decimals_text(1, b.ws));
    set("VORP", decimals_text(1, b.vorp));
    set("AVG", rate_to_text_3(b.avg));
    set("OBP", rate_to_text_3(b.obp));
    set("SLG", rate_to_text_3(b.slg));
    set("OPS", rate_to_text_3(b.ops));
}

// One list of tokens serves all four pitching layouts. Some values go out under two names, hits as
// H and HA and the average as AVG and OAVG, so a line template can use either.
void set_pitching_tokens(TEMPLATES_ENGINE &line, const PITCHING_STATS &p)
{
    const auto set = [&line](const char *name, const std::string &value) { line.set_token(name, value.c_str()); };
    // Shorthand for the values printed with two decimals, such as ERA and WHIP.
    const auto two = [](double value) { return decimals_text(2, value); };
    set("W", count(p.w));
    set("L", count(p.l));
    set("S", count(p.s));
    set("ERA", two(p.era));
    set("IP", innings_text(p.ip, p.ipf));
    set("R", count(p.r));
    set("ER", count(p.er));
    set("WHIP", two(p.whip));
    set("BABIP", rate_to_text_3(p.babip));
    set("QS", count(p.qs));
    set("QSP", rate_to_text_3(p.qsp));
    set("CG", count(p.cg));
    set("CGP", rate_to_text_3(p.cgp));
    set("SHO", count(p.sho));
    set("RA", count(p.ra));
    set("GF", count(p.gf));
    set("HLD", count(p.hld));
    set("SVO", count(p.svo));
    set("BS", count(p.bs));
    set("SVP", rate_to_text_3(p.svp));
    set("WINP", rate_to_text_3(p.winp));
    set("WP", count(p.wp));
    set("BK", count(p.bk));
    set("GBFBP", two(p.gbfbp));
    set("PIG", decimals_text(1, p.pig));
    set("KBB", two(p.kbb));
    set("R9", two(p.r9));
    set("H9", two(p.h9));
    set("BB9", two(p.bb9));
    set("K9", two(p.k9));
    set("FIP", two(p.fip));
    set("G", count(p.g));
    set("GS", count(p.gs));
    set("AB", count(p.ab));
    set("H", count(p.ha));
    set("HA", count(p.ha));
    set("2B", count(p.da));
    set("3B", count(p.ta));
    set("HR", count(p.hra));
    set("TB", count(p.tb));
    set("BB", count(p.bb));
    set("K", count(p.k));
    set("SB", count(p.sb));
    set("CS", count(p.cs));
    set("SF", count(p.sf));
    set("SH", count(p.sh));
    set("HBP", count(p.hp));
    set("IBB", count(p.iw));
    set("GDP", count(p.dp));
    set("BF", count(p.bf));
    set("WS", decimals_text(1, p.ws));
    set("VORP", decimals_text(1, p.vorp));
    set("OAVG", rate_to_text_3(p.avg));
    set("AVG", rate_to_text_3(p.avg));
    set("OBP", rate_to_text_3(p.obp));
    set("SLG", rate_to_text_3(p.slg));
    set("OPS", rate_to_text_3(p.ops));
}

// Nothing is returned: the totals are left in the player's own batting_totals or pitching_totals,
// where shows_row and the token setters read them. A later call for another split replaces them,
// so a page has to be finished with one split before the next is computed. Split 3 still goes to
// the season query, split 4 to the statistics-type query.
void fill_totals(PLAYER &player, bool batting, int32_t team_id, int16_t split)
{
    // Read only in the branches for splits up to 3, and the page raises a split below 1 to 1
    // beforehand, so the narrowing loses nothing where the byte is used.
    const auto split_byte = static_cast<uint8_t>(split);
    if (batting && split <= LAST_SEASON_SPLIT)
        player.calc_season_batting_stats(0, 0, team_id, split_byte, ANY_SUB_LEAGUE);
    else if (batting)
        player.get_batting_stats_by_type(split, 0, 0, team_id, 0);
    else if (split <= LAST_SEASON_SPLIT)
        player.calc_season_pitching_stats(0, 0, team_id, split_byte, ANY_SUB_LEAGUE);
    else
        player.get_pitching_stats_by_type(split, 0, 0, team_id, 0);
}

// Drops players who have nothing under the chosen split, though they are in the team's season
// list. One count above zero is enough, so a batter with 0 games but 4 plate appearances in a
// split still gets his row.
bool shows_row(const PLAYER &player, bool batting)
{
    if (batting)
        return player.batting_totals.g > 0 || player.batting_totals.pa > 0;
    const PITCHING_STATS &p = player.pitching_totals;
    return p.g > 0 || p.ab > 0 || p.bf > 0;
}

// "'../teams/team_<id>_<word>_stats_<first>_<second>.html'", the quotes
// part of the value the page script reads.
std::string menu_address(const STATS_PAGE_KIND &kind, int32_t team_id, const std::string &first,
                         const std::string &second)
{
    // Has to follow the same pattern as the file name built in write_stats_page, or the menus
    // would lead to names that are not written. For team 5, batting, with "TOKEN" and "2" it ends
    // in "_batting_stats_TOKEN_2.html'".
    return "'../teams/" + team_page_file_name(team_id, "_") + kind.word + "_stats_" + first + "_" + second + ".html'";
}

// Joins the title block, the column headings, the player rows and the footer into one string and
// sets it as a single token of the page. The split passed in is the one shown, already raised to
// at least 1, while set is the kind as it was requested.
void fill_stats_table(TEAM_PAGE_RUN &run, const STATS_PAGE_KIND &kind, int16_t set, int16_t split,
                      const std::string &title, const std::string &title_upper)
{
    TEMPLATES_ENGINE &data_header = team_page_template(
        kind.batting ? "team_batting_stats_report_data_header.tpl" : "team_pitching_stats_report_data_header.tpl");
    TEMPLATES_ENGINE &column_header = team_page_template(kind.header_template);
    TEMPLATES_ENGINE &line = team_page_template(kind.line_template);
    TEMPLATES_ENGINE &footer = team_page_template(
        kind.batting ? "team_batting_stats_report_footer.tpl" : "team_pitching_stats_report_footer.tpl");
    const int32_t team_id = run.team.team_id;
    data_header.set_text_token("TITLE", title.c_str());
    data_header.set_text_token("TITLE_UPPER", title_upper.c_str());
    // Each menu changes one half of the address and keeps the other: the word TOKEN marks the
    // place of the new choice, and the current split or set is written out.
    data_header.set_token("SETURL", menu_address(kind, team_id, "TOKEN", std::to_string(split)).c_str());
    data_header.set_token("SPLITURL", menu_address(kind, team_id, std::to_string(set), "TOKEN").c_str());
    data_header.set_token("SET_OPTIONS", make_html_option_list(kind.batting, set).c_str());
    data_header.set_token("SPLIT_OPTIONS", make_html_option_list2(kind.batting, split).c_str());
    // The title spans the set's own columns, as many as its heading's cells.
    const std::string headings = column_header.get_template_text();
    // Counts the opening cells in the finished heading text, so a change to the heading template
    // carries over to the title's width. Twelve "<td" and no "<th" give 12. The search resumes 3
    // characters on, just past the match, so no cell is counted twice.
    int columns = 0;
    for (const char *cell : {"<td", "<th"})
        for (size_t at = headings.find(cell); at != std::string::npos; at = headings.find(cell, at + 3))
            ++columns;
    // At least 1, so a heading without cells does not produce a span of 0. It must be set before
    // the text of data_header is taken on the next line, which is why the headings are rendered
    // first but added second.
    data_header.set_token("COLUMNS", std::to_string(std::max(columns, 1)).c_str());
    std::string body = data_header.get_template_text();
    body += headings;

    // The list is filled, then every player's totals are computed, then the list is sorted. The
    // sort comes last because at-bats and ERA are to be those of the chosen split.
    PTRARRAY players;
    collect_team_season_players(run.database, run.team, &players);
    for (int32_t i = 0; i < players.count(); ++i)
        fill_totals(*players.get_as<PLAYER>(i), kind.batting, team_id, split);
    // At-bats most first, names A to Z; ERA smallest first, names Z to A.
    if (kind.batting)
        players.sort(compare_players_by_at_bats, 0);
    else
        players.sort(compare_players_by_earned_run_average, 1);
    // Handed on by pointer from row to row. Players without a row are skipped before it is
    // touched, so they do not disturb the alternation.
    bool parity = true;
    for (int32_t i = 0; i < players.count(); ++i) {
        const PLAYER &player = *players.get_as<PLAYER>(i);
        if (!shows_row(player, kind.batting))
            continue;
        // Comes before the other tokens of the row, as the line piece is used again for each
        // player.
        start_team_player_row(line, player, &parity);
        line.set_token("PLAYER_POSITION", player_list_position_text(player.get_position_or_role()).c_str());
        if (kind.batting)
            set_batting_tokens(line, player.batting_totals);
        else
            set_pitching_tokens(line, player.pitching_totals);
        body += line.get_template_text();
    }
    // Added even when no player had a row, so an empty split still gives a complete table with
    // headings and footer.
    body += footer.get_template_text();
    run.page.set_token("STATS_TABLE", body.c_str());
}

// Prepares names and titles, then leaves the table to a callback run by write_team_page. A split
// below 1 is shown as 1 but stays in the file name: team 5, set 1 and split 0 give
// "team_5_batting_stats_1_0.html" with the title, totals and menus of split 1.
bool write_stats_page(VOND_STRING *file_name, int32_t team_id, int16_t set, int16_t split,
                      const STATS_PAGE_KIND &kind)
{
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, "_") + kind.word + "_stats_" + std::to_string(set) + "_"
                     + std::to_string(split) + ".html";
    page.wrong_team_message = "Wrong Team ID in team report!";
    page.template_name = kind.batting ? "team_batting_stats_report_page.tpl" : "team_pitching_stats_report_page.tpl";
    const int16_t shown_split = split < 1 ? int16_t{1} : split;
    page.title = std::string(get_report_stats_kind_text(set).c_str()) + kind.title_word
                 + get_split_name(shown_split).c_str();
    page.sets_title_upper = true;
    // The upper-case form is made once and used twice, as the page's header title and inside the
    // table's title block.
    const std::string title_upper = report_upper_case(page.title.c_str());
    page.header_title = title_upper;
    const std::string title = page.title;
    // The callback captures these locals by reference, so it must not be kept and run after this
    // function has returned.
    return write_team_page(file_name, team_id, page, [&](TEAM_PAGE_RUN &run) {
        fill_stats_table(run, kind, set, shown_split, title, title_upper);
    });
}

}   // namespace

// Kind 0 takes the basic layout and any other number the expanded one. The kind itself is passed
// on unchanged to the file name, the title and the menus.
bool write_team_batting_stats_report(VOND_STRING *file_name, int32_t team_id, int16_t kind, int16_t split)
{
    const bool basic = kind == 0;
    const STATS_PAGE_KIND page{"batting", " Batting Stats Report - Split: ", true,
                               basic ? "team_batting_stats_report_basic_header.tpl"
                                     : "team_batting_stats_report_expanded_header.tpl",
                               basic ? "team_batting_stats_report_basic_line.tpl"
                                     : "team_batting_stats_report_expanded_line.tpl"};
    return write_stats_page(file_name, team_id, kind, split, page);
}

bool write_team_pitching_stats_report(VOND_STRING *file_name, int32_t team_id, int16_t kind, int16_t split)
{
    // HEADERS and LINES share one index, so a new layout needs its entry at the same place in
    // both, and the range test on kind has to grow with them.
    static constexpr const char *HEADERS[] = {"team_pitching_stats_report_basic_header.tpl",
                                              "team_pitching_stats_report_expanded_header.tpl",
                                              "team_pitching_stats_report_expanded2_header.tpl",
                                              "team_pitching_stats_report_opponent_header.tpl"};
    static constexpr const char *LINES[] = {"team_pitching_stats_report_basic_line.tpl",
                                            "team_pitching_stats_report_expanded_line.tpl",
                                            "team_pitching_stats_report_expanded2_line.tpl",
                                            "team_pitching_stats_report_opponent_line.tpl"};
    // Keeps the index inside the four entries: a kind outside 1 to 3 falls back to the basic
    // layout. Kind 7 would use entry 0, yet still appear as 7 in the file name.
    const int layout = kind >= 1 && kind <= 3 ? kind : 0;
    const STATS_PAGE_KIND page{"pitching", " Pitching Stats Report - Split: ", false, HEADERS[layout],
                               LINES[layout]};
    return write_stats_page(file_name, team_id, kind, split, page);
}

// For callers that have no use for the result; it is dropped here.
void make_team_batting_stats_report(VOND_STRING *file_name, int32_t team_id, int16_t kind, int16_t split)
{
    write_team_batting_stats_report(file_name, team_id, kind, split);
}

void make_team_pitching_stats_report(VOND_STRING *file_name, int32_t team_id, int16_t kind, int16_t split)
{
    write_team_pitching_stats_report(file_name, team_id, kind, split);
}
