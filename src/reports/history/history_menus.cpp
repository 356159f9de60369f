// history_menus.cpp - hint line, sub-league and leaderboard menus, team
// menus.
#include "reports/history/history_menus.h"

#include <cstring>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "utilities/program_log.h"

namespace {

// Builds the navigation menus and the hint line of history pages. Entries are rendered one at a
// time from small link or text templates, copied out as strings, and placed in numbered tokens or
// joined into a row, which a larger menu template then writes to the file. The entry matching the
// current page is plain text and the others are links, whose file names are put together from ids,
// page codes and years. Page codes count from 1 and index the tables here at code - 1, so tables,
// codes and template tokens must stay in step.
struct SL_PAGE {
    const char *name;
    const char *text;
};

// The name goes into file names and the text is shown to the reader. Code 3 reads PAGES[2], the
// pitching register; a code outside 1 to 9 gives two empty strings rather than reading past the
// table.
SL_PAGE sl_page(int16_t code)
{
    static const SL_PAGE PAGES[] = {{"stats", "Stats & Leaders"},
                                    {"batters", "Batting Register"},
                                    {"pitchers", "Pitching Register"},
                                    {"fielders", "Fielding Register"},
                                    {"posleaders", "Positional Leaderboards"},
                                    {"rookies", "Rookies"},
                                    {"draft", "Drafted Players"},
                                    {"transactions", "Transactions Log"},
                                    {"injuries", "Injury Log"}};
    return code >= 1 && code <= 9 ? PAGES[code - 1] : SL_PAGE{"", ""};
}

// A copy of the filled text, so the template can be filled again at once.
std::string filled(TEMPLATES_ENGINE &piece)
{
    return piece.get_template_text();
}

// A linked or a plain entry of a menu.
std::string menu_entry(TEMPLATES_ENGINE &link, TEMPLATES_ENGINE &text, bool is_current, const std::string &url,
                       const char *shown)
{
    // The current entry uses the text template alone, and the url is ignored. Both templates are
    // shared by the entries of a menu, so they are cleared before being filled.
    if (is_current) {
        text.clear_token_values();
        text.set_text_token("Text", shown);
        return filled(text);
    }
    link.clear_token_values();
    link.set_token("URL", url.c_str());
    link.set_text_token("Text", shown);
    return filled(link);
}

// The menu template, or null after the error box.
TEMPLATES_ENGINE *menu_template(const char *name, const char *error)
{
    TEMPLATES_ENGINE &menu = league_page_template(name);
    // Callers return on null, so a page goes on without this menu after the message.
    if (!menu.is_loaded()) {
        error_msgbox(error);
        return nullptr;
    }
    return &menu;
}

// Indexed by leaderboard group - 2: group 2 is "C" and group 9 is "RF". The order is therefore
// part of the link numbering.
const char *const POSITION_SHORT_NAMES[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

void write_team_row(DATA_FILE *file, TEMPLATES_ENGINE &row, const std::string &teams)
{
    row.clear_token_values();
    row.set_token("Menu", teams.c_str());
    row.write_template(file);
}

struct TEAM_SUB_PAGE {
    const char *text;
    const char *report;
};

// Repeated texts such as "Pitchers" belong to different reports, so an entry is identified by its
// code, not by its text. The reports of codes 9 and 10 are stems to which add_team_sub_menu adds
// its suffix.
TEAM_SUB_PAGE team_sub_page(int16_t code)
{
    static const TEAM_SUB_PAGE PAGES[] = {{"Team Index", "index"},
                                          {"Draft History", "draft_history"},
                                          {"Positional", "starters_positional"},
                                          {"Pitchers", "starters_pitchers"},
                                          {"Batters", "batting_register"},
                                          {"Pitchers", "pitching_register"},
                                          {"Batters", "batting_leaders"},
                                          {"Pitchers", "pitching_leaders"},
                                          {"Transaction Log", "transactions_0"},
                                          {"Injury Log", "injuries"}};
    return code >= 1 && code <= 10 ? PAGES[code - 1] : TEAM_SUB_PAGE{"", ""};
}

}   // namespace

// Codes 1 to 8 give the same report names as team_sub_page, so a renamed report has to change in
// both tables; 9 and 10 differ between the two. The team year page, code 0, gives "", which does
// no harm in add_team_menu when a year is given, as the link then takes the year instead of a
// report.
const char *team_menu_report_name(int16_t page_code)
{
    static const char *const NAMES[] = {"index",             "draft_history",     "starters_positional",
                                        "starters_pitchers", "batting_register",  "pitching_register",
                                        "batting_leaders",   "pitching_leaders",  "transaction_log",
                                        "injury_log"};
    return page_code >= 1 && page_code <= 10 ? NAMES[page_code - 1] : "";
}

void add_history_hint(DATA_FILE *file, const std::string &hint)
{
    // The template is looked up before the file is checked, so a missing template is reported even
    // when there is no file.
    TEMPLATES_ENGINE *line = menu_template("history_hint_line.tpl", "add_history_hint - could not load template");
    if (!line || !file)
        return;
    line->set_text_token("HINT", hint.c_str());
    line->write_template(file);
}

void add_sl_page_sub_menu(DATA_FILE *file, LEAGUE *league, int32_t sub_league_index, int32_t year,
                          int16_t page_code)
{
    if (!file || !league)
        return;
    // The template is picked by the number of sub leagues.
    TEMPLATES_ENGINE *menu =
        menu_template(league->sub_league_count() > 1 ? "history_sl_sub_menu2.tpl" : "history_sl_sub_menu1.tpl",
                      "add_sl_page_sub_menu - could not load template");
    if (!menu)
        return;
    TEMPLATES_ENGINE &link = league_page_template("history_sl_sub_menu_link.tpl");
    TEMPLATES_ENGINE &text = league_page_template("history_sl_sub_menu_text.tpl");
    const SL_PAGE page = sl_page(page_code);
    const std::string league_id = std::to_string(league->league_id);
    const std::string season = std::to_string(year);
    for (int32_t i = 0; i < league->sub_league_count(); ++i) {
        SUB_LEAGUE *sub_league = league->get_sub_league(i);
        if (!sub_league)
            continue;
        if (sub_league->abbr.is_empty())
            sub_league->abbr.set(league->abbr.c_str());
        // Keeps the page and season and swaps the sub league: page code 2, league 100, index 1 and
        // 2005 give "../history/sl_batters_100_1_2005.html".
        const std::string url =
            "../history/sl_" + std::string(page.name) + "_" + league_id + "_" + std::to_string(i) + "_" + season + ".html";
        menu->set_token(("SL" + std::to_string(i)).c_str(),
                        menu_entry(link, text, i == sub_league_index, url, sub_league->abbr.c_str()).c_str());
    }
    for (int16_t code = 1; code <= 9; ++code) {
        const SL_PAGE entry = sl_page(code);
        std::string url;
        // The two logs belong to the whole league, so their file names start with "league_" and
        // carry no sub league index, as in "../history/league_100_injuries_2005.html". The other
        // pages stay within the sub league being shown.
        if (code == SL_PAGE_TRANSACTIONS)
            url = "../history/league_" + league_id + "_transactions_0_" + season + ".html";
        else if (code == SL_PAGE_INJURIES)
            url = "../history/league_" + league_id + "_injuries_" + season + ".html";
        else
            url = "../history/sl_" + std::string(entry.name) + "_" + league_id + "_" + std::to_string(sub_league_index)
                  + "_" + season + ".html";
        menu->set_token(("Link" + std::to_string(code)).c_str(),
                        menu_entry(link, text, code == page_code, url, entry.text).c_str());
    }
    menu->write_template(file);
}

// Group 0 is the regular season, 1 a sub league's board and 2 to 9 the positions. The sub_league
// argument merely decides whether a group 1 menu is written; the links are built from the league's
// own list, and the index marks the current one.
void add_leaderboard_sub_menu(DATA_FILE *file, const LEAGUE *league, const SUB_LEAGUE *sub_league,
                              int32_t sub_league_index, int16_t group)
{
    if (!file || !league)
        return;
    TEMPLATES_ENGINE *menu =
        menu_template("history_leaderboard_sub_menu.tpl", "add_sl_page_sub_menu - could not load template");
    if (!menu)
        return;
    // A negative index becomes 0 before it is used for the look-up and in the regular-season file
    // name.
    if (sub_league_index < 0)
        sub_league_index = 0;
    if (group < 0 || group > 9)
        return;
    // A caller may pass just the index for group 1; the sub league is then looked up, and the menu
    // is dropped if there is none.
    if (group == 1 && !sub_league)
        sub_league = league->get_sub_league(sub_league_index);
    if (group == 1 && !sub_league)
        return;
    TEMPLATES_ENGINE &link = league_page_template("history_leaderboard_sub_menu_link.tpl");
    TEMPLATES_ENGINE &text = league_page_template("history_leaderboard_sub_menu_text.tpl");
    TEMPLATES_ENGINE &delimiter = league_page_template("history_leaderboard_sub_menu_delim.tpl");
    TEMPLATES_ENGINE &sl_link = league_page_template("history_leaderboard_sub_menu_sl_link.tpl");
    TEMPLATES_ENGINE &sl_current = league_page_template("history_leaderboard_sub_menu_sl_current.tpl");
    const std::string league_id = std::to_string(league->league_id);
    std::string sub_league_links;
    for (int16_t i = 0; i < league->sub_league_count(); ++i) {
        const SUB_LEAGUE *entry = league->get_sub_league(i);
        // Set on reaching the second sub league, so a league with one gets no delimiter, and one
        // with more sets it a single time.
        if (i == 1) {
            delimiter.clear_token_values();
            menu->set_token("Delim", filled(delimiter).c_str());
        }
        if (!entry)
            continue;
        const bool is_current = i == sub_league_index && group == 1;
        const std::string url = "../history/league_" + league_id + "_" + std::to_string(i) + "_1_leaderboards.html";
        // A sub league is entered twice: here in its own SL token, and below as a piece of the
        // joined SLLINKS text.
        menu->set_token(("SL" + std::to_string(i)).c_str(),
                        menu_entry(link, text, is_current, url, entry->abbr.c_str()).c_str());
        TEMPLATES_ENGINE &piece = is_current ? sl_current : sl_link;
        piece.clear_token_values();
        piece.set_text_token("ABBR", entry->abbr.c_str());
        // The piece for the current sub league is not a link and takes the abbreviation alone.
        if (!is_current) {
            piece.set_token("LEAGUEID", league_id.c_str());
            piece.set_token("SLID", std::to_string(entry->sub_league_id).c_str());
        }
        sub_league_links += filled(piece);
    }
    const std::string sub = std::to_string(sub_league_index);
    menu->set_token("Link0", menu_entry(link, text, group == 0, "../history/league_" + league_id + "_" + sub
                                                                   + "_0_leaderboards.html",
                                        "Regular Season")
                                 .c_str());
    menu->set_token("SLLINKS", sub_league_links.c_str());
    // Position boards cover the league, so their file names have a fixed 0 for the sub league:
    // group 4 in league 100 links "2B" to "../history/league_100_0_4_leaderboards.html".
    for (int16_t g = 2; g <= 9; ++g) {
        const std::string url = "../history/league_" + league_id + "_0_" + std::to_string(g) + "_leaderboards.html";
        menu->set_token(("Link" + std::to_string(g)).c_str(),
                        menu_entry(link, text, g == group, url, POSITION_SHORT_NAMES[g - 2]).c_str());
    }
    menu->write_template(file);
}

void add_team_menu(DATA_FILE *file, const LEAGUE *league, const TEAM *current, int16_t page_code, int16_t year)
{
    if (!file || !league)
        return;
    TEMPLATES_ENGINE &row = league_page_template("history_teams_sub_menu.tpl");
    TEMPLATES_ENGINE &text = league_page_template("history_teams_sub_menu_text.tpl");
    TEMPLATES_ENGINE &delimiter = league_page_template("history_teams_sub_menu_delim.tpl");
    // The two link templates take different tokens, Year or Report, so this choice must agree with
    // the year test where the link is filled.
    TEMPLATES_ENGINE &link =
        league_page_template(year > 0 ? "history_teams_sub_menu_link2.tpl" : "history_teams_sub_menu_link.tpl");
    // All four templates are checked before anything is written, so a failure leaves no partial
    // menu in the page.
    if (!row.is_loaded() || !text.is_loaded() || !delimiter.is_loaded() || !link.is_loaded()) {
        error_msgbox("add_team_menu - could not load template");
        return;
    }
    const char *report = team_menu_report_name(page_code);
    PTRARRAY teams;
    league->get_teams(&teams, true);
    teams.sort(compare_teams_by_plain_name, 0);
    // The Part's 16-bit layout: one row up to 20 teams, else n / 20 + 1
    // rows of n / rows teams (21 give 10, 10 and 1).
    const int16_t team_count = static_cast<int16_t>(teams.count());
    const int16_t row_count = team_count <= 20 ? int16_t{1} : static_cast<int16_t>(team_count / 20 + 1);
    // The row count is at least 1, so the division is sound even for a league without teams. 30
    // teams give 30 / 20 + 1 = 2 rows of 15; a remainder left by the integer division runs on into
    // a further row.
    const int16_t row_length = static_cast<int16_t>(team_count / row_count);
    std::string collected;
    int16_t position = 1;
    bool is_first = true;
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        if (!team)
            continue;
        // Separators are decided before a team is added, so a row neither starts nor ends with a
        // delimiter. With rows of 10, the eleventh team raises position to 11, which writes the
        // full row and starts again at 1.
        if (!is_first) {
            ++position;
            if (position > row_length) {
                write_team_row(file, row, collected);
                collected.clear();
                position = 1;
            } else {
                delimiter.clear_token_values();
                collected += filled(delimiter);
            }
        }
        is_first = false;
        // Compares addresses, not ids: current has to be the very object the league lists, or it
        // is linked like the rest. With null, all teams are linked.
        if (team == current) {
            text.clear_token_values();
            text.set_text_token("Team_Name", team->abbr.c_str());
            collected += filled(text);
            continue;
        }
        link.clear_token_values();
        link.set_token("Team_ID", std::to_string(team->team_id).c_str());
        link.set_text_token("Team_Name", team->abbr.c_str());
        std::string title = team->name.c_str();
        if (!team->nickname.is_empty())
            title += std::string(" ") + team->nickname.c_str();
        link.set_text_token("TITLE", title.c_str());
        if (year > 0)
            link.set_token("Year", std::to_string(year).c_str());
        else
            link.set_token("Report", report);
        collected += filled(link);
    }
    // Writes the last row, which the loop leaves unwritten. A league without teams still gets one
    // row with an empty menu.
    write_team_row(file, row, collected);
}

void add_team_sub_menu(DATA_FILE *file, const TEAM *team, int16_t page_code, bool logs, const std::string &suffix)
{
    if (!file || !team)
        return;
    TEMPLATES_ENGINE &menu = league_page_template(logs ? "history_teams_sub_menu2.tpl" : "history_teams_sub_menu3.tpl");
    TEMPLATES_ENGINE &link = league_page_template("history_teams_sub_menu2_link.tpl");
    TEMPLATES_ENGINE &text = league_page_template("history_teams_sub_menu2_text.tpl");
    // Without logs the loop stops at 8, before the two log entries, in step with the template
    // chosen above.
    const int16_t last = logs ? 10 : 8;
    for (int16_t code = 1; code <= last; ++code) {
        const TEAM_SUB_PAGE entry = team_sub_page(code);
        const std::string token = "Link" + std::to_string(code);
        // Code 0, the team year page, matches no entry, so that page shows all of them as links.
        if (code == page_code) {
            text.clear_token_values();
            text.set_text_token("Text", entry.text);
            menu.set_token(token.c_str(), filled(text).c_str());
            continue;
        }
        // A suffix of "_2005" turns code 9 into "transactions_0_2005" and code 10 into
        // "injuries_2005"; codes up to 8 ignore it.
        const std::string report = std::string(entry.report) + (code >= 9 ? suffix : std::string());
        link.clear_token_values();
        link.set_token("Team_ID", std::to_string(team->team_id).c_str());
        link.set_token("Report", report.c_str());
        link.set_text_token("Text", entry.text);
        menu.set_token(token.c_str(), filled(link).c_str());
    }
    menu.write_template(file);
}

int16_t compare_teams_by_plain_name(const void *team_a, const void *team_b, intptr_t)
{
    const TEAM &a = *static_cast<const TEAM *>(team_a);
    const TEAM &b = *static_cast<const TEAM *>(team_b);
    const int names = std::strcmp(a.name.c_str(), b.name.c_str());   // strcmp compares unsigned bytes
    // strcmp promises just the sign of its result, so it is reduced to -1 or 1 instead of being
    // narrowed to 16 bits, which could lose the sign.
    if (names != 0)
        return names < 0 ? -1 : 1;
    // The id settles equal names, so the menu order does not depend on how the sort treats ties.
    // Comparing avoids the overflow a subtraction could cause.
    return a.team_id < b.team_id ? -1 : (a.team_id > b.team_id ? 1 : 0);
}
