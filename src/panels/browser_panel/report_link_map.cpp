// report_link_map.cpp - the groups and rules of the report website's links
// and the writers they call.
#include "panels/browser_panel/report_link_map.h"

#include <cctype>
#include <span>

#include "app/app_state.h"
#include "model/world/database.h"
#include "browser/browser_navigation.h"
#include "reports/engine/news_pages.h"
#include "ui/game/ui_game_hooks.h"
#include "utilities/text_routines.h"
#include "utilities/txt_file_cache.h"

// A replaceable pointer; write_report_link_page tests it for null and then returns an empty file
// name, so news links open nothing without a writer.
REPORT_LINK_NEWS_WRITER report_link_news_writer = convert_txt_news_file_to_html;

namespace {

using NUMBERS = REPORT_LINK_NUMBERS;
using REQUEST = REPORT_LINK_REQUEST;

// The first four numbers; a number's place in the table: N1 is 0.
constexpr int32_t N1 = -1001, N2 = -1002, N3 = -1003, N4 = -1004;

// Lets one template argument be either a slot or a constant. N3 is -1003, so N1 - source is 2 and
// the third number is returned; values outside N4 to N1, such as 0 or -1, come back unchanged. A
// real constant must therefore stay out of that range.
int32_t value(const NUMBERS &numbers, int32_t source)
{
    return source <= N1 && source >= N4 ? numbers.n[N1 - source] : source;
}

// The start of every page that is chosen by report key; callers add the ids the report needs
// afterwards.
void report_page(REQUEST *request, int32_t key)
{
    request->action = REPORT_LINK_ACTION::REPORT;
    request->report.key = key;
}

// Pages of one team, league or person (N1), by their report key.
template <int32_t KEY>
void team_page(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    // The key is a template argument so that each page becomes a plain function fitting the fill
    // pointer of the rule tables. That shared signature is also why the link and the end position
    // are accepted here and ignored.
    report_page(r, KEY);
    r->report.team_id = n.n[0];
}

template <int32_t KEY>
void league_page(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    report_page(r, KEY);
    r->report.league_id = n.n[0];
}

template <int32_t KEY>
void person_page(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    // Serves players, coaches and human managers alike; only the key tells them apart, 40, 1 and
    // 12 in GROUPS.
    report_page(r, KEY);
    r->report.person_id = n.n[0];
}

// A news text file: kind, then owner, page and year, each a number of the
// link or a constant.
template <int32_t KIND, int32_t OWNER, int32_t PAGE, int32_t YEAR>
void news_page(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    // With the arguments 10, N1, N2, N3 and the link numbers 5, 1 and 2030, the request is kind
    // 10, owner 5, page 1, year 2030. Rules that pass 0 for page and year ignore further numbers
    // in the link.
    r->action = REPORT_LINK_ACTION::NEWS;
    r->news_kind = KIND;
    r->news_owner = value(n, OWNER);
    r->news_page = value(n, PAGE);
    r->news_year = value(n, YEAR);
}

// A history report: type, then league, sub-league, division, team, year and
// the two selectors; the page is 0 unless given.
template <int32_t TYPE, int32_t LEAGUE, int32_t SUB, int32_t DIVISION, int32_t TEAM, int32_t YEAR,
          int32_t FIRST, int32_t SECOND, int32_t PAGE = 0>
void history_page(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    // These requests are marked by history_type and not by a report key, yet go to the same
    // write_report_page. For "_leaderboard_season_" with the numbers 100, 3 and 7 the result is
    // type 55, league 100, category 3, code 7, page number 0, and -1 in sub-league, division, team
    // and year.
    r->action = REPORT_LINK_ACTION::REPORT;
    r->report.history_type = TYPE;
    r->report.league_id = value(n, LEAGUE);
    r->report.sub_league = value(n, SUB);
    r->report.division = value(n, DIVISION);
    r->report.team_id = value(n, TEAM);
    r->report.year = value(n, YEAR);
    r->report.category = value(n, FIRST);
    r->report.code = value(n, SECOND);
    r->report.number = value(n, PAGE);
}

template <int32_t TYPE>
void history_team_page(const NUMBERS &n, const std::string &link, size_t end, REQUEST *r)
{
    // Narrows history_page to one team; the -1 arguments are passed through as they are, since
    // value replaces only N1 to N4.
    history_page<TYPE, -1, -1, -1, N1, -1, -1, -1>(n, link, end, r);
}

template <int32_t TYPE>
void history_league_page(const NUMBERS &n, const std::string &link, size_t end, REQUEST *r)
{
    history_page<TYPE, N1, -1, -1, -1, -1, -1, -1>(n, link, end, r);
}

template <int32_t TYPE>
void sub_league_season_page(const NUMBERS &n, const std::string &link, size_t end, REQUEST *r)
{
    // The year is the third number here, after league and sub-league. Links with a division in
    // between need their own rule, as "history/sl_division_" has, because there the year moves to
    // the fourth.
    history_page<TYPE, N1, N2, -1, -1, N3, -1, -1>(n, link, end, r);
}

template <int32_t TYPE>
void sub_league_page(const NUMBERS &n, const std::string &link, size_t end, REQUEST *r)
{
    history_page<TYPE, N1, N2, -1, -1, -1, -1, -1>(n, link, end, r);
}

// The by-letter history pages: the letter stands just before ".html".
template <int32_t TYPE>
void history_letter_page(const NUMBERS &n, const std::string &link, size_t end, REQUEST *r)
{
    history_league_page<TYPE>(n, link, end, r);
    // ".html" is five characters, so the letter is the sixth from the end: "..._by_letter_b.html"
    // gives "b". The size test keeps the unsigned subtraction from wrapping on a short link.
    if (link.size() >= 6)
        r->report.letter = std::string(1, link[link.size() - 6]);
}

// Shared by batting and pitching, which differ only in the key. The second and third numbers are
// used unchecked here; the two rules in TEAM_RULES ask for them before this runs.
void team_statistics(const NUMBERS &n, REQUEST *r, int32_t key)
{
    report_page(r, key);
    r->report.team_id = n.n[0];
    r->report.stat_set = n.n[1];
    r->report.split = n.n[2];
}

void team_batting_stats(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    team_statistics(n, r, 43);
}

void team_pitching_stats(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    team_statistics(n, r, 48);
}

void team_schedule(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    team_page<54>(n, {}, 0, r);
    r->report.month = n.n[1];
}

void league_scores_today(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    league_page<27>(n, {}, 0, r);
    // Report 27 also serves league_scores_of_day, so a zero date is what marks the request without
    // a day. The link's further numbers are not read.
    r->report.year = r->report.month = r->report.day = 0;
}

void league_scores_of_day(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    league_page<27>(n, {}, 0, r);
    // The rule carries LINK_NEEDS_DATE, so year, month and day are each at least 1 when this runs.
    r->report.year = n.n[1];
    r->report.month = n.n[2];
    r->report.day = n.n[3];
}

void league_players_by_letter(const NUMBERS &n, const std::string &link, size_t end, REQUEST *r)
{
    league_page<23>(n, link, end, r);
    // end is the position just behind the rule's key. In "leagues/league_100_players_b.html" the
    // key "_players_" starts at 18 and is 9 long, so end is 27 and the letter is "b". A link that
    // stops at the key leaves the letter alone.
    if (end < link.size())
        r->report.letter = std::string(1, link[end]);
}

void league_news_article(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    league_page<20>(n, {}, 0, r);
    r->report.message_id = n.n[1];
}

template <int32_t KEY, int32_t MODE>
void league_mode_page(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    league_page<KEY>(n, {}, 0, r);
    // One report key covers two pages told apart by MODE: key 16 with 0 for upcoming free agents
    // and 1 for free agents, key 26 with 1 for batters and 0 for pitchers. The second number of
    // the link selects the variant.
    r->report.mode = MODE;
    r->report.variant = n.n[1];
}

void box_score(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    // No writer runs for a box score: write_report_link_page just returns this name, so the file
    // must already be in the box score folder. The name is rebuilt from the number, which drops
    // anything else the link carried.
    r->action = REPORT_LINK_ACTION::OPEN_ONLY;
    r->file_name = "game_box_" + std::to_string(n.n[0]) + ".html";
}

void game_log(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    report_page(r, 4);
    r->report.game_id = n.n[0];
}

template <REPORT_LINK_ACTION ACTION, int32_t FIRST, int32_t SECOND>
void help_page(const NUMBERS &n, const std::string &, size_t, REQUEST *r)
{
    // The two values reach a writer only for HELP_INDEX; the other help actions pass on the link
    // alone. "toc_" gives 0 and the link's first number, "help_" gives -1 twice.
    r->action = ACTION;
    r->help_first = value(n, FIRST);
    r->help_second = value(n, SECOND);
}

void news_network_home(const NUMBERS &, const std::string &, size_t, REQUEST *r)
{
    report_page(r, 42);
}

constexpr uint8_t TEAM_NEEDS = LINK_NEEDS_N1;

// The first key found wins, so a key contained in another must come later: "_batting_stats_" and
// "_fielding_stats" before "_stats", "_potential_ratings_report.html" before
// "_ratings_report.html", "_all_transactions" before "_transactions". A link that matches none
// gets the group's default, team_page<52>.
const REPORT_LINK_RULE TEAM_RULES[] = {
    {"_batting_stats_", TEAM_NEEDS | LINK_NEEDS_N2 | LINK_NEEDS_N3, team_batting_stats},
    {"_pitching_stats_", TEAM_NEEDS | LINK_NEEDS_N2 | LINK_NEEDS_N3, team_pitching_stats},
    {"_fielding_stats", TEAM_NEEDS, team_page<44>},
    {"_potential_ratings_report.html", TEAM_NEEDS, team_page<50>},
    {"_ratings_report.html", TEAM_NEEDS, team_page<51>},
    {"_roster_page.html", TEAM_NEEDS, team_page<53>},
    {"_schedule", TEAM_NEEDS, team_schedule},
    {"_stats", TEAM_NEEDS, team_page<55>},
    {"_all_transactions", TEAM_NEEDS, news_page<10, N1, N2, N3>},
    {"_transactions", TEAM_NEEDS, news_page<9, N1, N2, N3>},
    {"_news", TEAM_NEEDS, news_page<11, N1, 0, 0>},
    {"_injuries", TEAM_NEEDS, news_page<12, N1, 0, 0>},
    {"_development", TEAM_NEEDS, news_page<13, N1, 0, 0>},
    {"_financial_report.html", TEAM_NEEDS, team_page<45>},
    {"_personnel.html", TEAM_NEEDS, team_page<47>},
    {"_top_prospects.html", TEAM_NEEDS, team_page<56>},
    {"_minor_league_system.html", TEAM_NEEDS, team_page<46>},
    {"_player_salary_report.html", TEAM_NEEDS, team_page<57>},
    {"_positional_strength_overview.html", TEAM_NEEDS, team_page<49>},
};

// The two "_transactions_" rules depend on their order. With the numbers 5 and 1998 the first
// applies: owner 5, page -1, year 1998. With 5, 2 and 1998 its LINK_NEEDS_NO_N3 fails,
// LINK_TRY_NEXT moves on, and the second gives owner 5, page 2, year 1998.
const REPORT_LINK_RULE HISTORY_TEAM_RULES[] = {
    {"_index.html", 0, history_team_page<76>},
    {"_draft_history.html", 0, history_team_page<78>},
    {"_starters_positional.html", 0, history_team_page<79>},
    {"_starters_pitchers.html", 0, history_team_page<80>},
    {"_batting_register.html", 0, history_team_page<81>},
    {"_pitching_register.html", 0, history_team_page<82>},
    {"_batting_leaders.html", 0, history_team_page<83>},
    {"_pitching_leaders.html", 0, history_team_page<84>},
    {"_injuries_", 0, news_page<3, N1, -1, N2>},
    {"_transactions_", LINK_NEEDS_NO_N3 | LINK_TRY_NEXT, news_page<2, N1, -1, N2>},
    {"_transactions_", 0, news_page<2, N1, N2, N3>},
};

// The keys repeat the group's own "history/sl_", which works because rules are searched from where
// the group key begins and not from behind it.
const REPORT_LINK_RULE SUB_LEAGUE_RULES[] = {
    {"history/sl_stats_", 0, sub_league_season_page<64>},
    {"history/sl_batters_", 0, sub_league_season_page<65>},
    {"history/sl_pitchers_", 0, sub_league_season_page<66>},
    {"history/sl_fielders_", 0, sub_league_season_page<67>},
    {"history/sl_posleaders_", 0, sub_league_season_page<68>},
    {"history/sl_rookies_", 0, sub_league_season_page<69>},
    {"history/sl_draft_", 0, sub_league_season_page<70>},
    {"history/sl_division_", 0, history_page<71, N1, N2, N3, -1, N4, -1, -1>},
    {"history/sl_award_winners_", 0, sub_league_page<72>},
    {"history/sl_custom_award_winners_", 0, sub_league_page<74>},
    {"history/sl_golden_glove_award_winners_", 0, sub_league_page<73>},
};

// "_index.html" is the tail of the player, team and manager index keys and must stay below them,
// or it would take their links. For the same reason "_1_leaderboards.html" stands above
// "_leaderboards.html".
const REPORT_LINK_RULE HISTORY_RULES[] = {
    {"history/index.html", 0, history_page<52, -1, -1, -1, -1, -1, -1, -1>},
    {"_all_players_index.html", 0, history_league_page<60>},
    {"_players_by_letter_", 0, history_letter_page<61>},
    {"_players_batting_reg_by_letter_", 0, history_letter_page<62>},
    {"_players_pitching_reg_by_letter_", 0, history_letter_page<63>},
    {"_all_teams_index.html", 0, history_league_page<75>},
    {"_all_managers_index.html", 0, history_league_page<85>},
    {"_1_leaderboards.html", 0, history_page<87, N1, N2, -1, -1, -1, N3, -1>},
    {"_leaderboards.html", 0, history_page<54, N1, N2, -1, -1, -1, N3, -1>},
    {"_leaderboard_season_", 0, history_page<55, N1, -1, -1, -1, -1, N2, N3>},
    {"_leaderboard_career_", 0, history_page<56, N1, -1, -1, -1, -1, N2, N3>},
    {"_awards.html", 0, history_league_page<57>},
    {"_accomplishments_", 0, history_page<58, N1, -1, -1, -1, -1, -1, -1, N2>},
    {"_hall_of_fame_inductees.html", 0, history_league_page<59>},
    {"_index.html", 0, history_league_page<53>},
    {"_transactions_", 0, news_page<0, N1, N2, N3>},
    {"_injuries_", 0, news_page<1, N1, -1, N2>},
    {"_all_managers_leaders.html", 0, history_league_page<86>},
};

// Order matters for the overlapping keys. "_top_players_page.html" must precede "_players_", which
// would otherwise read "p" as a letter; "_news_" precedes "_news", "_injuries_report" precedes
// "_injuries", and "_upcoming_free_agents_report" precedes "_free_agents_report". There is no
// default page, so an unknown league link fills in no page.
const REPORT_LINK_RULE LEAGUE_RULES[] = {
    {"_home.html", 0, league_page<18>},
    {"_scores.html", 0, league_scores_today},
    {"_positional_strength_overview_teams.html", 0, league_page<25>},
    {"_positional_strength_overview_positions.html", 0, league_page<24>},
    {"_scores_", LINK_NEEDS_DATE, league_scores_of_day},
    {"_standings.html", 0, league_page<28>},
    {"_stats.html", 0, league_page<29>},
    {"_teams.html", 0, league_page<33>},
    {"_players.html", 0, league_page<22>},
    {"_top_players_page.html", 0, league_page<36>},
    {"_players_", 0, league_players_by_letter},
    {"_history.html", 0, league_page<17>},
    {"_batting_report.html", 0, league_page<13>},
    {"_pitching_report.html", 0, league_page<21>},
    {"_fielding_report.html", 0, league_page<14>},
    {"_schedule_evaluation.html", 0, league_page<2>},
    {"_all_transactions", 0, news_page<5, N1, N2, N3>},
    {"_transactions", 0, news_page<4, N1, N2, N3>},
    {"_news_", 0, league_news_article},
    {"_news", 0, news_page<6, N1, 0, 0>},
    {"_injuries_report", 0, league_page<19>},
    {"_injuries", 0, news_page<7, N1, 0, 0>},
    {"_draft_log_", 0, news_page<8, N1, N2, N3>},
    {"_preseason_prediction_report", 0, league_page<112>},
    {"_schedule_grid", 0, league_page<41>},
    {"_upcoming_free_agents_report", 0, league_mode_page<16, 0>},
    {"_free_agents_report", 0, league_mode_page<16, 1>},
    {"_rookie_draft_pool_batter_report", 0, league_mode_page<26, 1>},
    {"_rookie_draft_pool_pitcher_report", 0, league_mode_page<26, 0>},
    {"_team_power_rankings_page.html", 0, league_page<30>},
    {"_available_coaches_page.html", 0, league_page<31>},
    {"_team_vs_team.html", 0, league_page<32>},
    {"_top_prospects.html", 0, league_page<37>},
    {"_trading_block.html", 0, league_page<38>},
    {"_waiver_wire_block.html", 0, league_page<39>},
    {"_top_minor_league_systems.html", 0, league_page<35>},
    {"_top_game_performances.html", 0, league_page<34>},
    {"_financial_report.html", 0, league_page<15>},
};

// A group: its key, the numbers it needs, its folder, and either its rules
// (searched from where the key begins, with an optional default) or one
// page of its own.
struct REPORT_LINK_GROUP {
    const char *key;   // null: the online manual's address
    uint8_t needs;
    REPORT_LINK_FOLDER folder;
    // A view only; the rule tables are constants at namespace scope and outlive it. Empty braces
    // give an empty span, so classify_report_link goes straight to the page.
    std::span<const REPORT_LINK_RULE> rules;
    // May be null, as it is for the history and league groups; it is tested before the call.
    REPORT_LINK_FILL page;   // the page without rules, or the rules' default
};

using F = REPORT_LINK_FOLDER;
using A = REPORT_LINK_ACTION;

// The first group whose key occurs anywhere in the link decides, and no later group is tried.
// Special keys therefore come first: "history/team_year_" before "history/team_", both before
// "history/", and "help_index.html" before "help_" and "index.html". The plain "index.html" has to
// follow the history and league groups, whose links can end the same way.
const REPORT_LINK_GROUP GROUPS[] = {
    {"box_scores/game_box_", LINK_NEEDS_N1, F::BOX_SCORES, {}, box_score},
    {"game_logs/log_", LINK_NEEDS_N1, F::GAME_LOGS, {}, game_log},
    {"teams/team_", LINK_NEEDS_N1, F::TEAMS, TEAM_RULES, team_page<52>},
    {"players/player_", LINK_NEEDS_N1, F::PLAYERS, {}, person_page<40>},
    {"coaches/coach_", LINK_NEEDS_N1, F::COACHES, {}, person_page<1>},
    {"coaches/human_manager_", LINK_NEEDS_N1, F::COACHES, {}, person_page<12>},
    {"history/team_year_", 0, F::HISTORY, {}, history_page<77, -1, -1, -1, N1, N2, -1, -1>},
    {"history/team_", 0, F::HISTORY, HISTORY_TEAM_RULES, nullptr},
    {"history/sl_", 0, F::HISTORY, SUB_LEAGUE_RULES, nullptr},
    {"history/", 0, F::HISTORY, HISTORY_RULES, nullptr},
    {"leagues/league_", LINK_NEEDS_N1, F::LEAGUES, LEAGUE_RULES, nullptr},
    {"help_index.html", LINK_NEEDS_HELP, F::HELP, {}, help_page<A::HELP_INDEX, 0, 0>},
    {"toc.html", LINK_NEEDS_HELP, F::HELP, {}, help_page<A::HELP_INDEX, 0, 0>},
    {"toc_", LINK_NEEDS_HELP, F::HELP, {}, help_page<A::HELP_INDEX, 0, N1>},
    {"help_", LINK_NEEDS_HELP, F::HELP, {}, help_page<A::HELP_INDEX, -1, -1>},
    {"helpb_", LINK_NEEDS_HELP, F::HELP, {}, help_page<A::HELP_PAGE, 0, 0>},
    {"helpx_", LINK_NEEDS_HELP, F::HELP, {}, help_page<A::EXTRA_HELP_PAGE, 0, 0>},
    {"index.html", 0, F::ROOT, {}, news_network_home},
    {"../help/", LINK_NEEDS_HELP, F::HELP, {}, help_page<A::MANUAL_PAGE, 0, 0>},
    {nullptr, LINK_NEEDS_HELP, F::HELP, {}, help_page<A::MANUAL_PAGE, 0, 0>},
};

bool help_system_exists()
{
    const auto exists = ui_game_hooks().has_help_system;
    return exists && exists();
}

// Each flag adds one condition and 0 asks for nothing. A negative number counts as absent, so 0 is
// a valid id, while the date flag wants the second to fourth numbers to be at least 1.
bool needs_met(uint8_t needs, const NUMBERS &n)
{
    return (!(needs & LINK_NEEDS_N1) || n.n[0] >= 0) && (!(needs & LINK_NEEDS_N2) || n.n[1] >= 0)
           && (!(needs & LINK_NEEDS_N3) || n.n[2] >= 0)
           && (!(needs & LINK_NEEDS_DATE) || (n.n[1] >= 1 && n.n[2] >= 1 && n.n[3] >= 1))
           && (!(needs & LINK_NEEDS_NO_N3) || n.n[2] < 0)
           && (!(needs & LINK_NEEDS_HELP) || help_system_exists());
}

// Where the group's key lies in the link; npos when it is absent. The
// manual's group holds the address setting.
size_t find_group_key(const REPORT_LINK_GROUP &group, const std::string &link)
{
    if (group.key)
        return link.find(group.key);
    std::string address = app_state.config.get_text("manual_url");
    // Searching for an empty string succeeds at position 0, so without this test an unset address
    // would make the manual's group claim every link that reaches it.
    if (address.empty())
        return std::string::npos;
    // The link arrives in lower case, so the setting must be lowered too or capitals in it would
    // never match.
    for (char &c : address)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return link.find(address);
}

}   // namespace

std::string resolve_report_address(const std::string &address, const char *page_folder_name)
{
    // Only a bare file name is completed: "team_5.html" shown from the folder "teams" becomes
    // "../teams/team_5.html", which then contains the group key "teams/team_". An address with a
    // slash already names its folder, and without a folder name nothing can be added.
    if (address.empty() || address.find('/') != std::string::npos || !page_folder_name
        || !*page_folder_name)
        return address;
    return std::string("../") + page_folder_name + "/" + address;
}

REPORT_LINK_REQUEST classify_report_link(const std::string &original)
{
    REQUEST request;
    if (original.empty())
        return request;
    // The keys in the tables are lower case, so matching runs on a lowered copy. That copy is also
    // what the request keeps and the help writers receive.
    std::string link = original;
    for (char &c : link)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    NUMBERS numbers;
    // The numbers are read once from the whole link before a group is known; groups and rules then
    // give the same four slots different meanings.
    parse_four_numbers(link.c_str(), &numbers.n[0], &numbers.n[1], &numbers.n[2], &numbers.n[3]);
    for (const REPORT_LINK_GROUP &group : GROUPS) {
        const size_t at = find_group_key(group, link);
        if (at == std::string::npos)
            continue;
        // A matching group whose needs fail ends the search at once, before folder and link are
        // filled in; later groups get no chance.
        if (!needs_met(group.needs, numbers))
            return request;
        request.folder = group.folder;
        request.link = link;
        for (const REPORT_LINK_RULE &rule : group.rules) {
            const size_t found = link.find(rule.key, at);
            if (found == std::string::npos)
                continue;
            if (!needs_met(rule.needs, numbers)) {
                // Only a rule with LINK_TRY_NEXT hands a failed need on to the rules below it. For
                // the others the link is taken as malformed and set to NONE, so a shorter key
                // further down, such as "_stats" after "_batting_stats_", cannot open a different
                // page.
                if (rule.needs & LINK_TRY_NEXT)
                    continue;
                request.action = REPORT_LINK_ACTION::NONE;
                return request;
            }
            // The third argument is the position behind the key, where league_players_by_letter
            // finds its letter.
            rule.fill(numbers, link, found + std::char_traits<char>::length(rule.key), &request);
            return request;
        }
        // Reached by groups without rules and by links that matched no rule. With a null page the
        // request goes back with just its folder and link filled in.
        if (group.page)
            group.page(numbers, link, at, &request);
        return request;
    }
    return request;
}

// Runs the writer the action calls for and returns the name of the file to show; empty means there
// is nothing to open. The name is relative to the folder of the same request, which the caller
// looks up with report_link_folder.
std::string write_report_link_page(const REPORT_LINK_REQUEST &request)
{
    const UI_GAME_HOOKS &hooks = ui_game_hooks();
    // The pointer belongs to the request's string, so it is valid only as long as the request is
    // unchanged.
    const char *link = request.link.c_str();
    switch (request.action) {
    case REPORT_LINK_ACTION::NONE:
        return {};
    case REPORT_LINK_ACTION::OPEN_ONLY:
        return request.file_name;
    case REPORT_LINK_ACTION::REPORT:
        return write_report_page(request.report);
    case REPORT_LINK_ACTION::NEWS:
        // The writer takes a 16-bit year, hence the cast. The text is turned into a std::string
        // within this expression, while the writer's result still exists.
        return report_link_news_writer
                   ? report_link_news_writer(request.news_kind, request.news_owner,
                                             request.news_page,
                                             static_cast<int16_t>(request.news_year),
                                             NEWS_PAGE_MODE_GAME).c_str()
                   : std::string();
    case REPORT_LINK_ACTION::HELP_INDEX:
        // The help hooks are optional; one that is not set yields an empty name, which
        // open_report_link treats as nothing to show.
        return hooks.make_help_index ? hooks.make_help_index(request.help_first,
                                                             request.help_second, link)
                                     : std::string();
    case REPORT_LINK_ACTION::HELP_PAGE:
        return hooks.make_help_page ? hooks.make_help_page(link) : std::string();
    case REPORT_LINK_ACTION::EXTRA_HELP_PAGE:
        return hooks.make_extra_help_page ? hooks.make_extra_help_page(link) : std::string();
    case REPORT_LINK_ACTION::MANUAL_PAGE:
        return hooks.make_manual_page ? hooks.make_manual_page(link) : std::string();
    }
    return {};
}

const FOLDER *report_link_folder(REPORT_LINK_FOLDER folder)
{
    // Help is answered before the database is looked at, so help pages have a folder even when no
    // league is loaded.
    if (folder == REPORT_LINK_FOLDER::HELP) {
        const auto output = ui_game_hooks().help_output_folder;
        return output ? output() : nullptr;
    }
    const DATABASE *database = app_state.database;
    // Null is an ordinary result here, and callers must test for it: open_report_link then opens
    // nothing and allowed_roots skips the entry.
    if (!database)
        return nullptr;
    switch (folder) {
    // get hands out a plain pointer while the database keeps the folder, so the result must not be
    // deleted or kept beyond the database.
    case REPORT_LINK_FOLDER::ROOT: return database->html_folder.get();
    case REPORT_LINK_FOLDER::PLAYERS: return database->html_players_folder.get();
    case REPORT_LINK_FOLDER::TEAMS: return database->html_teams_folder.get();
    case REPORT_LINK_FOLDER::COACHES: return database->html_coaches_folder.get();
    case REPORT_LINK_FOLDER::LEAGUES: return database->html_leagues_folder.get();
    case REPORT_LINK_FOLDER::BOX_SCORES: return database->box_scores_folder.get();
    case REPORT_LINK_FOLDER::GAME_LOGS: return database->game_logs_folder.get();
    case REPORT_LINK_FOLDER::HISTORY: return database->history_folder.get();
    case REPORT_LINK_FOLDER::NONE:
    case REPORT_LINK_FOLDER::HELP: break;
    }
    return nullptr;
}

void open_report_link(const std::string &link)
{
    if (link.empty())
        return;
    // The flush comes before the page is classified or written and so also happens for a link that
    // leads nowhere. The cache may be absent, hence the test.
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    const REPORT_LINK_REQUEST request = classify_report_link(link);
    if (request.action == REPORT_LINK_ACTION::NONE)
        return;
    const std::string file_name = write_report_link_page(request);
    const FOLDER *folder = report_link_folder(request.folder);
    // Both halves are needed for a target. The check follows the writer, so a page may have been
    // written even though no folder is found and nothing opens.
    if (file_name.empty() || !folder)
        return;
    // This only asks for the page by folder and file name; no view is made or changed in this
    // function.
    request_browser_page(*folder, file_name);
}
