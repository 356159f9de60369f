// history_report.cpp - the history dispatcher: names, titles, the shared
// head and foot, and the content writer of each type.
#include "reports/history/history_report.h"

#include <cctype>
#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/accomplishments_page.h"
#include "reports/history/award_winner_pages.h"
#include "reports/history/awards_index_pages.h"
#include "reports/history/history_index_pages.h"
#include "reports/history/leaderboard_stats.h"
#include "reports/history/leaderboards_page.h"
#include "reports/history/managers_pages.h"
#include "reports/history/player_index_pages.h"
#include "reports/history/positional_leaders_page.h"
#include "reports/history/rookie_draft_pages.h"
#include "reports/history/sub_league_registers.h"
#include "reports/history/sub_league_season_page.h"
#include "reports/history/team_draft_history.h"
#include "reports/history/team_index_pages.h"
#include "reports/history/team_leaderboards_page.h"
#include "reports/history/team_leaders_pages.h"
#include "reports/history/team_registers.h"
#include "reports/history/team_starters_charts.h"
#include "reports/history/team_year_page.h"
#include "utilities/program_log.h"

namespace {

// Turns a page type from 52 to 87 and its numbers into one HTML file of the history folder and
// gives back the file's name. make_history_report settles the arguments, derives the name, finds
// the league, team and sub league, and then writes head, content and foot in that order. The
// content comes from a table of function pointers indexed by type, which can be swapped at run
// time. These three strings are shared by the whole page: they must be filled before the head is
// written, and content writers read them through the accessors at the end, so only one page can be
// in progress at a time.
std::string page_title;
std::string page_subtitle;
std::string page_letter;

// Run before a page's texts are filled and again once it is done, so no title, subtitle or letter
// of one page shows up on the next.
void clear_page_texts()
{
    page_title.clear();
    page_subtitle.clear();
    page_letter.clear();
}

// Needed because titles are joined from parts that may be empty: the career leaderboard of group 0
// comes out as " Career" and is cut to "Career". A text of blanks alone becomes empty, which
// write_head relies on to leave out its dash.
std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // The length counts both ends: for "  ab " the first kept index is 2 and the last is 3, so 3 -
    // 2 + 1 = 2 characters are taken.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string number(int32_t value)
{
    return std::to_string(value);
}

// Group texts of the one-statistic leaderboards.
const char *leaderboard_group_text(int16_t group)
{
    static const char *const TEXTS[] = {"",
                                        "Teams",
                                        "Catchers",
                                        "First Basemen",
                                        "Second Basemen",
                                        "Third Basemen",
                                        "Shortstops",
                                        "Left Fielders",
                                        "Center Fielders",
                                        "Right Fielders"};
    // The bound 9 is the last index of the table and must move with it. Any other group gets an
    // empty text instead of a read past the ends.
    return group >= 0 && group <= 9 ? TEXTS[group] : "";
}

// The types whose file names contain the letter, which is why make_history_report checks the
// letter for these alone.
bool is_letter_type(int32_t type)
{
    return type >= 61 && type <= 63;
}

// Builds the bare name from the numbers as they stand, without looking anything up. Links
// elsewhere must use the same pattern to reach a page. An argument left at its default appears as
// -1 in the name.
std::string history_file_name(const HISTORY_PAGE_ARGUMENTS &page)
{
    const std::string league = number(page.league_id);
    const std::string sub = number(page.sub_league);
    const std::string year = number(page.year);
    const std::string team = number(page.team_id);
    const std::string group = number(page.leaderboard_group);
    const std::string stat = number(page.stat);
    // Shared tail of the pages of one sub league's season: league 100, sub league 0 and year 2024
    // give "100_0_2024.html", so type 65 becomes "sl_batters_100_0_2024.html".
    const std::string season_of_sub = league + "_" + sub + "_" + year + ".html";
    switch (page.report_type) {
    case 52: return "index.html";
    case 53: return "league_" + league + "_index.html";
    case 54: return "league_" + league + "_" + sub + "_" + group + "_leaderboards.html";
    case 55: return "league_" + league + "_leaderboard_season_" + group + "_" + stat + ".html";
    case 56: return "league_" + league + "_leaderboard_career_" + group + "_" + stat + ".html";
    case 57: return "league_" + league + "_awards.html";
    // The accomplishment number was brought into 1 to 11 before this call, so no other number can
    // appear in the name.
    case 58: return "league_" + league + "_accomplishments_" + number(page.accomplishment_type) + ".html";
    case 59: return "league_" + league + "_hall_of_fame_inductees.html";
    case 60: return "league_" + league + "_all_players_index.html";
    // The letter keeps the case it was given in, so "a" and "A" make two different names. An empty
    // letter leaves the name ending in "_by_letter_.html".
    case 61: return "league_" + league + "_players_by_letter_" + page.letter + ".html";
    case 62: return "league_" + league + "_players_batting_reg_by_letter_" + page.letter + ".html";
    case 63: return "league_" + league + "_players_pitching_reg_by_letter_" + page.letter + ".html";
    case 64: return "sl_stats_" + season_of_sub;
    case 65: return "sl_batters_" + season_of_sub;
    case 66: return "sl_pitchers_" + season_of_sub;
    case 67: return "sl_fielders_" + season_of_sub;
    case 68: return "sl_posleaders_" + season_of_sub;
    case 69: return "sl_rookies_" + season_of_sub;
    case 70: return "sl_draft_" + season_of_sub;
    case 71: return "sl_division_" + league + "_" + sub + "_" + number(page.division) + "_" + year + ".html";
    case 72: return "sl_award_winners_" + league + "_" + sub + ".html";
    case 73: return "sl_golden_glove_award_winners_" + league + "_" + sub + ".html";
    case 74: return "sl_custom_award_winners_" + league + "_" + sub + ".html";
    case 75: return "league_" + league + "_all_teams_index.html";
    case 76: return "team_" + team + "_index.html";
    case 77: return "team_year_" + team + "_" + year + ".html";
    case 78: return "team_" + team + "_draft_history.html";
    case 79: return "team_" + team + "_starters_positional.html";
    case 80: return "team_" + team + "_starters_pitchers.html";
    case 81: return "team_" + team + "_batting_register.html";
    case 82: return "team_" + team + "_pitching_register.html";
    case 83: return "team_" + team + "_batting_leaders.html";
    case 84: return "team_" + team + "_pitching_leaders.html";
    case 85: return "league_" + league + "_all_managers_index.html";
    case 86: return "league_" + league + "_all_managers_leaders.html";
    // Reached by type 87 alone, as the caller refuses types outside the range. The fixed 1 makes
    // it the name of type 54 with group 1: league 100 and sub league 0 give
    // "league_100_0_1_leaderboards.html" for both.
    default: return "league_" + league + "_" + sub + "_1_leaderboards.html";   // 87
    }
}

// What the page's header and titles are about; any of them may be missing.
struct PAGE_SUBJECTS {
    // Plain pointers to what the database handed out; nothing here frees them, and each use tests
    // for null first.
    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
    SUB_LEAGUE *sub_league = nullptr;
};

// Settles whom the head and titles speak of. What it falls back on stays in the result: the page's
// own arguments are not changed, so the file name and the content writer still see the league id
// that was passed in.
PAGE_SUBJECTS find_subjects(const HISTORY_PAGE_ARGUMENTS &page)
{
    PAGE_SUBJECTS found;
    DATABASE *database = app_state.database;
    if (!database)
        return found;
    // The team is looked up before the league because its league_id may have to stand in for a
    // missing one.
    if (page.team_id > 0)
        found.team = database->get_team(page.team_id);
    int32_t league_id = page.league_id;
    if (league_id < 1 && found.team)
        league_id = found.team->league_id;
    // Three steps decide the league: the id asked for, else the team's league, else the league
    // currently in use. Ids below 1 count as not given.
    found.league = database->get_league(league_id > 0 ? league_id : app_state.current_league_id);
    if (found.league)
        found.sub_league = found.league->get_sub_league(page.sub_league);
    return found;
}

// Puts the letter in quotes and upper case before the page's name: "b" with "Batting Register"
// gives "'B' Batting Register".
std::string letter_title(const std::string &letter, const char *page)
{
    return "'" + report_upper_case(letter.c_str()) + "' " + page;
}

// Title and subtitle of the type, untrimmed.
void make_titles(const HISTORY_PAGE_ARGUMENTS &page, const PAGE_SUBJECTS &subjects, std::string *title,
                 std::string *subtitle)
{
    // A missing league counts as an empty name, so the titles below can be joined without further
    // tests.
    const std::string league_name = subjects.league ? subjects.league->name.c_str() : "";
    // A sub league's season; one without a name (or a league without such a
    // sub league) is known by its league's.
    std::string season = subjects.sub_league && !subjects.sub_league->name.is_empty()
                             ? subjects.sub_league->name.c_str()
                             : league_name;
    // A season called "East League" in 2024 becomes "East League 2024". The year is left off when
    // it is not positive, and an empty name stays empty instead of turning into a bare year.
    if (!season.empty() && page.year > 0)
        season += " " + number(page.year);
    const std::string team_name = subjects.team ? subjects.team->get_name_in_year(page.year, true).c_str() : "";
    static const char *const SEASON_SUBTITLES[] = {"Statistics & Leaders", "Batting Register",
                                                   "Pitching Register",    "Fielding Register",
                                                   "Positional Leaderboards", "Rookies",
                                                   "Drafted Players",      "Division History"};
    static const char *const TEAM_SUBTITLES[] = {"Draft History",     "Positional Chart", "Pitching Staff Chart",
                                                 "Batting Register",  "Pitching Register", "Batting Leaders",
                                                 "Pitching Leaders"};
    const int32_t type = page.report_type;
    // The table's order follows the type numbers: type 66 takes entry 2, "Pitching Register". A
    // type added to this range needs its text at the matching place. These types return here and
    // never reach the switch.
    if (type >= 64 && type <= 71) {
        *title = season;
        *subtitle = SEASON_SUBTITLES[type - 64];
        return;
    }
    // The same scheme for the team pages: type 81 takes entry 81 - 78 = 3, "Batting Register". The
    // seven texts cover 78 to 84 exactly.
    if (type >= 78 && type <= 84) {
        *title = team_name;
        *subtitle = TEAM_SUBTITLES[type - 78];
        return;
    }
    switch (type) {
    // No subtitle is set here, nor for types 54 and 87, so the browser's title is the page title
    // alone.
    case 52: *title = "History League Index"; break;
    case 53: *title = league_name; *subtitle = "History Index"; break;
    case 54: *title = "History Leaderboards"; break;
    // Both types share the group text and differ in the ending: group 3 gives "First Basemen
    // Single Season" for 55 and "First Basemen Career" for 56. Group 0 has no text, and the
    // leading blank that leaves is trimmed by the caller.
    case 55:
    case 56:
        *title = std::string(leaderboard_group_text(page.leaderboard_group)) + (type == 55 ? " Single Season" : " Career");
        // A scripted table may come without a title function; the subtitle then stays empty.
        if (history_content_writers.stat_title)
            *subtitle = history_content_writers.stat_title(page.stat);
        break;
    case 57: *title = league_name; *subtitle = "Awards Index"; break;
    case 58: *title = league_name; *subtitle = "Accomplishments"; break;
    case 59: *title = league_name; *subtitle = "Hall Of Fame Inductees"; break;
    case 60: *title = league_name; *subtitle = "Player Index"; break;
    case 61: *title = league_name; *subtitle = letter_title(page.letter, "Player Index"); break;
    case 62: *title = league_name; *subtitle = letter_title(page.letter, "Batting Register"); break;
    case 63: *title = league_name; *subtitle = letter_title(page.letter, "Pitching Register"); break;
    case 72:
    case 74: *title = season; *subtitle = "Award Winners"; break;
    // The award's name is the league's own setting, so the subtitle differs from league to league.
    // Without a league only " Winners" is left, trimmed later to "Winners".
    case 73:
        *title = season;
        *subtitle = std::string(subjects.league ? subjects.league->defense_award_name.c_str() : "") + " Winners";
        break;
    case 75: *title = league_name; *subtitle = "Team Index"; break;
    case 76: *title = team_name; *subtitle = "History Team Index"; break;
    case 77: *title = team_name; *subtitle = "History Team Stats " + number(page.year); break;
    case 85: *title = league_name; *subtitle = "Managers Index"; break;
    case 86: *title = league_name; *subtitle = "Human Managers Leaders"; break;
    default: *title = "History Teams Leaderboards"; break;   // 87
    }
}

// Reads the shared title and subtitle, so both must be set and trimmed before the call. The dash
// is put in only between two texts that are not empty; otherwise joining them yields whichever one
// there is.
void write_head(DATA_FILE &file, TEMPLATES_ENGINE &head, const PAGE_SUBJECTS &subjects)
{
    // The browser's title names the page's subject and what it shows of it.
    const std::string browser_title = page_title.empty() || page_subtitle.empty()
                                          ? page_title + page_subtitle
                                          : page_title + " - " + page_subtitle;
    // Both tokens have to be in place before write_template puts the head into the file.
    head.set_text_token("TITLE", browser_title.c_str());
    set_history_page_header_token(&head, subjects.league, subjects.team, page_title.c_str(), page_subtitle.c_str());
    head.write_template(&file);
}

// Fits two smaller pieces, the footer and the bottom line, into the outer foot and writes the
// result once.
void write_foot(DATA_FILE &file)
{
    TEMPLATES_ENGINE *foot = TEMPLATES_ENGINE::load_template_from_cache(BT_HISTORY_PAGE_FOOTER);
    TEMPLATES_ENGINE *footer = TEMPLATES_ENGINE::load_template_from_cache(BT_HISTORY_FOOTER);
    TEMPLATES_ENGINE *bottom = TEMPLATES_ENGINE::load_template_from_cache(BT_HISTORY_BOTTOM_LINE);
    // If one of the three pieces is missing nothing is written, and the page ends with its
    // content.
    if (!foot || !footer || !bottom)
        return;
    foot->set_token("PAGE_FOOTER", footer->get_template_text());
    // The version goes into the bottom line before its text is taken for the foot two lines on;
    // set later, it would be missing from the page.
    bottom->set_text_token("VERSION", get_report_version_text().c_str());
    foot->set_token("PAGE_BOTTOM_LINE", bottom->get_template_text());
    foot->write_template(&file);
}

void write_content(DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page)
{
    // Type 64 reads entry 64 - 52 = 12. The range check in make_history_report keeps the index
    // within the table. An empty entry leaves head and foot only, and the writer's result is not
    // looked at, so the foot follows in either case.
    if (HISTORY_CONTENT_WRITER writer = history_content_writers.by_type[page.report_type - HISTORY_TYPE_FIRST])
        writer(file, page);
}

}   // namespace

// Filled while the program starts, by a function call. Static initialisers in other source files
// may run earlier and must not count on it.
HISTORY_CONTENT_WRITERS history_content_writers = landed_history_content_writers();

// Makes a fresh table on each call, with entries null until set. The lambdas capture nothing,
// which is what lets them become plain function pointers; whatever a writer needs must therefore
// come through the page arguments.
HISTORY_CONTENT_WRITERS landed_history_content_writers()
{
    HISTORY_CONTENT_WRITERS writers;
    // Takes the page type itself and does the shift to the index, so the calls below can be in any
    // order. The type must lie within 52 to 87.
    auto set = [&writers](int32_t type, HISTORY_CONTENT_WRITER writer) {
        writers.by_type[type - HISTORY_TYPE_FIRST] = writer;
    };
    set(52, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &) { return write_history_index(&file); });
    set(53, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_league_index(&file, page.league_id);
    });
    set(60, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_all_players_index(&file, page.league_id);
    });
    set(61, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_players_by_letter(&file, page.league_id, page.letter);
    });
    set(62, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_players_batting_reg_by_letter(&file, page.league_id, page.letter);
    });
    set(63, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_players_pitching_reg_by_letter(&file, page.league_id, page.letter);
    });
    set(64, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_sub_league_stats(&file, page.league_id, page.sub_league, page.year);
    });
    set(65, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_sub_league_batters(&file, page.league_id, page.sub_league, page.year);
    });
    set(66, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_sub_league_pitchers(&file, page.league_id, page.sub_league, page.year);
    });
    set(67, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_sub_league_fielders(&file, page.league_id, page.sub_league, page.year);
    });
    set(68, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_sub_league_posleaders(&file, page.league_id, page.sub_league, page.year);
    });
    // The division history has no content: the frame alone.
    set(71, [](DATA_FILE &, const HISTORY_PAGE_ARGUMENTS &page) {
        // The answer is not used; what the call does for this page is empty the report piece
        // buffer.
        history_sub_league_exists(page.league_id, page.sub_league);
        return true;
    });
    // The award, rookie and draft, Hall of Fame, accomplishments and
    // managers pages.
    set(57, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_league_awards_index(&file, page.league_id);
    });
    set(58, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_league_accomplishments(&file, page.league_id, page.accomplishment_type);
    });
    set(59, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_hall_of_fame_inductees(&file, page.league_id);
    });
    set(69, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        // The sub league stands before the file here and the league after it, unlike most calls
        // around it. Both are plain int32_t numbers, so mixing them up would still compile. The
        // same holds for types 70 and 54.
        return write_history_sub_league_rookies(page.sub_league, &file, page.league_id, page.year);
    });
    set(70, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_sub_league_draft(page.sub_league, &file, page.league_id, page.year);
    });
    set(72, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_sub_league_award_winners(&file, page.league_id, page.sub_league);
    });
    set(73, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_sub_league_golden_glove_award_winners(&file, page.league_id, page.sub_league);
    });
    set(74, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_sub_league_custom_award_winners(&file, page.league_id, page.sub_league);
    });
    set(85, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_all_managers_index(&file, page.league_id);
    });
    set(86, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_all_managers_leaders(&file, page.league_id);
    });
    // The team history pages.
    set(75, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_all_teams_index(&file, page.league_id);
    });
    set(76, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_team_index(&file, page.team_id);
    });
    set(77, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_team_year(&file, page.team_id, page.year);
    });
    set(78, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_team_draft_history(&file, page.team_id);
    });
    set(79, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_team_starters_positional(&file, page.team_id);
    });
    set(80, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_team_starters_pitchers(&file, page.team_id);
    });
    set(81, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_team_batting_register(&file, page.team_id);
    });
    set(82, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_team_pitching_register(&file, page.team_id);
    });
    set(83, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_team_batting_leaders(&file, page.team_id);
    });
    set(84, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_team_pitching_leaders(&file, page.team_id);
    });
    // The all-time leaderboards; group 1 of the one-statistic types and
    // type 87 are the sub league's team leaderboards.
    set(54, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_leaderboards(page.sub_league, &file, page.league_id, page.leaderboard_group);
    });
    set(55, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        // The true asks for single seasons; type 56 makes the same call with false for careers.
        return write_history_stat_leaderboard(&file, page.league_id, page.leaderboard_group, page.stat, true,
                                              page.sub_league);
    });
    set(56, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        return write_history_stat_leaderboard(&file, page.league_id, page.leaderboard_group, page.stat, false,
                                              page.sub_league);
    });
    // Its file is the team page's whatever group it is given.
    set(87, [](DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page) {
        // The group is not passed on, which matches the file name of type 87, where it is fixed at
        // 1.
        return write_history_team_leaderboards(&file, page.league_id, page.sub_league);
    });
    writers.stat_title = get_stat_title;
    return writers;
}

void reset_history_content_writers()
{
    // Replaces the whole table, the statistic title function included, so nothing of a scripted
    // table stays behind.
    history_content_writers = landed_history_content_writers();
}

bool is_history_letter(const std::string &letter)
{
    // The cast matters: isalpha is undefined for negative values, which a plain char above 127 can
    // be. "" and "k" pass, while "ab", "7" and "/" do not.
    return letter.empty() || (letter.size() == 1 && std::isalpha(static_cast<unsigned char>(letter[0])));
}

// The two refusals come before any template is loaded and return at once. From the loading of the
// header on, control runs through to the clean-up at the end whether or not a file was opened.
std::string make_history_report(const char *letter, int32_t report_type, int32_t league_id, int32_t sub_league,
                                int32_t division, int32_t team_id, int32_t year, int16_t leaderboard_group,
                                int16_t stat, int16_t accomplishment_type)
{
    HISTORY_PAGE_ARGUMENTS page;
    page.report_type = report_type;
    page.league_id = league_id;
    page.sub_league = sub_league;
    page.division = division;
    page.team_id = team_id;
    page.year = year;
    page.leaderboard_group = leaderboard_group;
    page.stat = stat;
    // 0, -3 and 12 all become 1, while 11 stays 11. Done before the name is made, so name and
    // content agree on the page.
    page.accomplishment_type = accomplishment_type <= 0 || accomplishment_type >= 12 ? 1 : accomplishment_type;
    // A std::string must not be built from a null pointer, so null is turned into "" first.
    page.letter = letter ? letter : "";
    // Both the writer table's index and the default branch of the file name rely on this check.
    if (report_type < HISTORY_TYPE_FIRST || report_type > HISTORY_TYPE_LAST) {
        error_msgbox("make_history_report - unknown report_type");
        return {};
    }
    if (is_letter_type(report_type) && !is_history_letter(page.letter))
        return {};
    // Must come before the group is replaced: type 55 for league 100, group 12 and statistic 5 is
    // named "league_100_leaderboard_season_12_5.html", though its title and content are those of
    // group 0.
    const std::string file_name = history_file_name(page);
    // The one-statistic pages of an unknown group show and get group 0; the
    // name keeps the number asked for.
    if ((report_type == 55 || report_type == 56) && (leaderboard_group < 0 || leaderboard_group > 9))
        page.leaderboard_group = 0;

    TEMPLATES_ENGINE *head = TEMPLATES_ENGINE::load_template_from_cache(BT_HISTORY_PAGE_HEADER);
    set_head_bits_token(head);
    DATABASE *database = app_state.database;
    std::unique_ptr<DATA_FILE> file;
    // Without a database or its history folder no file is opened; the writing is skipped and the
    // name is still returned.
    if (head && database && database->history_folder)
        file = TEMPLATES_ENGINE::open_target_file(file_name.c_str(), *database->history_folder);
    if (file) {
        const PAGE_SUBJECTS subjects = find_subjects(page);
        clear_page_texts();
        // Set ahead of the content writer, which may ask for it through history_page_letter.
        page_letter = page.letter;
        std::string title;
        std::string subtitle;
        make_titles(page, subjects, &title, &subtitle);
        // From here on the shared texts are complete. write_head reads them directly and the
        // content writers through the accessors, so neither may run earlier.
        page_title = trimmed(title);
        page_subtitle = trimmed(subtitle);
        write_head(*file, *head, subjects);
        write_content(*file, page);
        write_foot(*file);
        close_template_target_file(file);
    }
    // Runs also when no file was opened, since the header template was loaded before the file was
    // tried.
    release_page_templates();
    clear_page_texts();
    return file_name;
}

bool history_sub_league_exists(int32_t league_id, int32_t sub_league)
{
    report_piece_buffer().clear();
    // The id is used as given, without the fall-backs of find_subjects. No database means no
    // league, and so the answer is false.
    const LEAGUE *league = app_state.database ? app_state.database->get_league(league_id) : nullptr;
    return league && league->get_sub_league(sub_league) != nullptr;
}

// Takes the texts of the page in progress; called outside make_history_report it sets all four
// tokens to empty texts.
void set_history_title_tokens(TEMPLATES_ENGINE &piece)
{
    set_text_and_upper_tokens(piece, "TITLE", "TITLE_UPPER", page_title.c_str());
    set_text_and_upper_tokens(piece, "SUBTITLE", "SUBTITLE_UPPER", page_subtitle.c_str());
}

void set_text_and_upper_tokens(TEMPLATES_ENGINE &piece, const char *name, const char *upper_name, const char *text)
{
    piece.set_text_token(name, text);
    piece.set_text_token(upper_name, report_upper_case(text).c_str());
}

// Gives a reference to the shared string itself, which is emptied when the page is finished. A
// caller that needs the text longer must copy it.
const std::string &history_page_title()
{
    return page_title;
}

// Can be empty even while a page is being written, as types 52, 54 and 87 have no subtitle.
const std::string &history_page_subtitle()
{
    return page_subtitle;
}

// The letter as it was passed in, neither trimmed nor changed in case.
const std::string &history_page_letter()
{
    return page_letter;
}
