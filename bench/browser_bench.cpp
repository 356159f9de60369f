// browser_bench.cpp - the in-game browser's parse, with the style sheets,
// of the pages it shows most: a player's report page of a fresh league and
// a league list page of 1 MB (a table of linked names and figures, as the
// league's player lists are written). Every page shown is parsed first, so
// the 1 MB page has a target of 50 ms. Then each page shown is laid out
// whole and its widgets attached: the player page has a target of 30 ms
// with its parse, a table of 1,000 rows one of 200 ms. A browser made on
// the player page shows it in under 50 ms, and a click on a column header
// of the 1,000-row table sorts it in under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "browser/browser.h"
#include "browser/browser_navigation.h"
#include "browser/browser_sort.h"
#include "browser/html/html_parser.h"
#include "browser/layout/page_layout.h"
#include "browser/widgets/html_link.h"
#include "platform/font.h"
#include "ui/toolkit/screen_object.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "reports/engine/template_cache.h"
#include "reports/players/player_report_page.h"
#include "reports/reports_links.h"
#include "scratch_home.h"
#include "season_league.h"
#include "support/file_contents.h"
#include "utilities/folder_copy.h"
#include "utilities/program_log.h"

namespace {

constexpr double LIST_PAGE_TARGET_MS = 50;
constexpr double OPEN_TO_SHOWN_TARGET_MS = 50;
constexpr double PLAYER_LAYOUT_TARGET_MS = 30, THOUSAND_ROWS_TARGET_MS = 200, THOUSAND_ROWS_SORT_TARGET_MS = 50;

bool install_browser_templates()
{
    FOLDER shipped;
    FOLDER templates;
    return shipped.set("$APPDATA") && shipped.enter_subfolder("templates")
           && templates.set_path("$MYCUSTDATA/templates", true) && copy_tree(shipped, templates, true, true);
}

int answer_bench_box(const MSGBOX_REQUEST &) { return MSGBOX_ANSWER_OK; }

// About a megabyte of the dialect a league's player list is written in.
std::string league_list_page()
{
    std::string page = "<html><head><title>League Players</title>"
                       "<link rel=\"stylesheet\" type=\"text/css\" href=\"../styles.css\"></head>"
                       "<body class=\"report\"><div class=\"repdiv\"><table class=\"data\" width=\"100%\">"
                       "<tr><th class=\"hsn\"><a href=\"x\">Name</a></th><th class=\"hsc\">Team</th>"
                       "<th class=\"hsd\">AVG</th><th class=\"hsd\">HR</th><th class=\"hsd\">RBI</th></tr>\n";
    for (int row = 1; page.size() < 1024 * 1024; ++row) {
        const std::string id = std::to_string(row);
        page += std::string("<tr class=\"") + (row % 2 ? "g" : "") + "\"><td class=\"dl\"><a href=\"../players/player_"
                + id + ".html\">First" + id + " Last&nbsp;" + id + "</a></td><td class=\"dl\">Team &amp; "
                + std::to_string(row % 30) + "</td><td class=\"dc\">." + std::to_string(200 + row % 150)
                + "</td><td class=\"dc\">" + std::to_string(row % 45) + "</td><td class=\"dc\">"
                + std::to_string(row % 130) + "</td></tr>\n";
    }
    return page + "</table></div></body></html>";
}

// The thread's processor time: on a busy machine the wall clock counts
// the other programs' turns too.
double thread_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct PARSE_FIGURES {
    size_t elements = 0, rules = 0;
    double allocations = 0;   // per parse
};

// Processor milliseconds of the page's fastest parse (on a shared machine
// the mean mostly measures the neighbours), and the figures of the parse.
double time_parse(benchmark::State &state, const FOLDER &folder, const char *name, PARSE_FIGURES *figures)
{
    BROWSER browser;
    browser.content_width = 780;
    HTML_PARSER parser(&browser);
    double fastest = 1e9;
    int64_t allocations = 0;
    for (auto _ : state) {
        clear_html_styles();
        browser.page_style_rules.clear();
        parser.reset();
        const int64_t allocations_before = allocations_so_far();
        const double start = thread_seconds();
        if (!parser.parse(folder, name))
            state.SkipWithError("the page could not be parsed");
        fastest = std::min(fastest, thread_seconds() - start);
        allocations += allocations_so_far() - allocations_before;
    }
    figures->allocations = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    size_t nodes = 0;
    std::vector<const HTML_ELEMENT_NODE *> left = {parser.document()};
    while (!left.empty()) {
        const HTML_ELEMENT_NODE *node = left.back();
        left.pop_back();
        if (!node)
            continue;
        ++nodes;
        for (const auto &child : node->children)
            left.push_back(child.get());
    }
    figures->elements = nodes;
    figures->rules = html_style_list.size() + browser.page_style_rules.size();
    clear_html_styles();
    return fastest * 1000;
}

// Processor milliseconds of the fastest parse with layout and attaching
// (the page script is deleted outside the timing), and of the layout and
// attaching alone in that run.
double time_layout(benchmark::State &state, const FOLDER &folder, const char *name, double *layout_ms)
{
    start_font_system();
    BROWSER browser;
    browser.content_width = 780;
    HTML_PARSER parser(&browser);
    double fastest = 1e9;
    *layout_ms = 1e9;
    for (auto _ : state) {
        clear_html_styles();
        browser.page_style_rules.clear();
        parser.reset();
        auto page = std::make_unique<WM_SCREEN_OBJECT>();
        const double start = thread_seconds();
        if (!parser.parse(folder, name))
            state.SkipWithError("the page could not be parsed");
        const double parsed = thread_seconds();
        lay_out_page(parser.body, browser.content_width, page.get());
        const double end = thread_seconds();
        if (end - start < fastest) {
            fastest = end - start;
            *layout_ms = (end - parsed) * 1000;
        }
        parser.reset();   // the tree goes before its page script
    }
    clear_html_styles();
    return fastest * 1000;
}

// A table of linked names and figures, rows of the league lists.
std::string table_page(int rows)
{
    std::string page = "<html><head><title>Rows</title>"
                       "<link rel=\"stylesheet\" type=\"text/css\" href=\"../styles.css\"></head>"
                       "<body class=\"report\"><table class=\"data\" width=\"100%\">"
                       "<tr><th class=\"hsn\">Name</th><th class=\"hsc\">Team</th><th class=\"hsd\">AVG</th></tr>\n";
    for (int row = 1; row <= rows; ++row) {
        const std::string id = std::to_string(row);
        page += std::string("<tr class=\"") + (row % 2 ? "g" : "") + "\"><td class=\"dl\"><a href=\"../players/player_"
                + id + ".html\">First" + id + " Last" + id + "</a></td><td class=\"dl\">Team "
                + std::to_string(row % 30) + "</td><td class=\"dc\">." + std::to_string(200 + row % 150)
                + "</td></tr>\n";
    }
    return page + "</table></body></html>";
}

class BROWSER_BENCH_LEAGUE {
public:
    BROWSER_BENCH_LEAGUE()
    {
        use_scratch_home();
        install_reports();
        templates_installed = install_browser_templates();
        set_msgbox_presenter(answer_bench_box);
        league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "BrowserBench.lg");
        folders_made = league->make_folder();
        // The pages link the league's style sheet; the shipped default
        // stands for the one a report run writes.
        FOLDER shipped;
        sheet_copied = folders_made && shipped.set("$APPDATA") && shipped.enter_subfolder("templates")
                       && shipped.copy_file("styles_Default.css", *database().html_folder, "styles.css");
    }
    ~BROWSER_BENCH_LEAGUE()
    {
        league.reset();
        clear_templates();
        set_msgbox_presenter(nullptr);
    }
    bool ready() const { return templates_installed && folders_made && sheet_copied; }
    DATABASE &database() { return league->database; }

private:
    std::unique_ptr<SEASON_LEAGUE> league;
    bool templates_installed = false, folders_made = false, sheet_copied = false;
};

// The report page of the league's first player; false (and the state
// told) when the league could not be made.
bool make_first_player_page(benchmark::State &state, BROWSER_BENCH_LEAGUE &league, VOND_STRING *name)
{
    if (!league.ready() || league.database().active_players.empty()) {
        state.SkipWithError("the league could not be made");
        return false;
    }
    make_player_report_page(league.database().active_players.front()->player_id, name);
    return true;
}

void BM_PlayerReportPage(benchmark::State &state)
{
    BROWSER_BENCH_LEAGUE league;
    VOND_STRING name;
    if (!make_first_player_page(state, league, &name))
        return;
    PARSE_FIGURES figures;
    const double ms = time_parse(state, *league.database().html_players_folder, name.c_str(), &figures);
    state.counters["parse_ms"] = ms;
    state.counters["elements"] = static_cast<double>(figures.elements);
    std::printf("player report page %s: %.3f ms of processor time for the fastest parse, %zu elements, %zu style"
                " rules, %.0f allocations\n",
                name.c_str(), ms, figures.elements, figures.rules, figures.allocations);
}
BENCHMARK(BM_PlayerReportPage)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_LeagueListPageOfOneMegabyte(benchmark::State &state)
{
    BROWSER_BENCH_LEAGUE league;
    if (!league.ready()) {
        state.SkipWithError("the league could not be made");
        return;
    }
    const FOLDER &folder = *league.database().html_leagues_folder;
    const std::string page = league_list_page();
    write_file_text(folder.native_path("league_1_players_bench.html"), page);
    PARSE_FIGURES figures;
    const double ms = time_parse(state, folder, "league_1_players_bench.html", &figures);
    state.counters["parse_ms"] = ms;
    state.counters["elements"] = static_cast<double>(figures.elements);
    std::printf("league list page of %zu bytes: %.3f ms of processor time for the fastest parse, %zu elements, %zu"
                " style rules, %.0f allocations (target %.0f ms: %s)\n",
                page.size(), ms, figures.elements, figures.rules, figures.allocations, LIST_PAGE_TARGET_MS,
                ms <= LIST_PAGE_TARGET_MS ? "ok" : "OVER");
}
BENCHMARK(BM_LeagueListPageOfOneMegabyte)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PlayerReportPageLayout(benchmark::State &state)
{
    BROWSER_BENCH_LEAGUE league;
    VOND_STRING name;
    if (!make_first_player_page(state, league, &name))
        return;
    double layout_ms = 0;
    const double ms = time_layout(state, *league.database().html_players_folder, name.c_str(), &layout_ms);
    state.counters["total_ms"] = ms;
    state.counters["layout_ms"] = layout_ms;
    std::printf("player report page %s: %.3f ms of processor time for parse, layout and attaching (layout and"
                " attaching %.3f ms; target %.0f ms: %s)\n",
                name.c_str(), ms, layout_ms, PLAYER_LAYOUT_TARGET_MS, ms <= PLAYER_LAYOUT_TARGET_MS ? "ok" : "OVER");
}
BENCHMARK(BM_PlayerReportPageLayout)->Unit(benchmark::kMillisecond)->Iterations(30);

// What a click on a player link costs before the page shows: a browser made
// on the page (parse, layout, grid and page widget) as a panel makes it.
void BM_PlayerPageOpenToShown(benchmark::State &state)
{
    BROWSER_BENCH_LEAGUE league;
    VOND_STRING name;
    if (!make_first_player_page(state, league, &name))
        return;
    start_font_system();
    BROWSER_NAVIGATION &navigation = browser_navigation();
    double fastest = 1e9;
    for (auto _ : state) {
        clear_html_styles();
        navigation.browser_target_folder.assign(*league.database().html_players_folder);
        navigation.browser_target_address = name.c_str();
        const double start = thread_seconds();
        auto browser = std::make_unique<BROWSER>(0, 0, 800, 600);
        fastest = std::min(fastest, thread_seconds() - start);
        if (!browser->page_grid())
            state.SkipWithError("the page was not shown");
    }
    reset_browser_navigation();
    clear_html_styles();
    const double ms = fastest * 1000;
    state.counters["open_ms"] = ms;
    std::printf("player report page %s: %.3f ms of processor time from the browser made to the page shown"
                " (target %.0f ms: %s)\n",
                name.c_str(), ms, OPEN_TO_SHOWN_TARGET_MS, ms <= OPEN_TO_SHOWN_TARGET_MS ? "ok" : "OVER");
}
BENCHMARK(BM_PlayerPageOpenToShown)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_ThousandRowTableLayout(benchmark::State &state)
{
    BROWSER_BENCH_LEAGUE league;
    if (!league.ready()) {
        state.SkipWithError("the league could not be made");
        return;
    }
    const FOLDER &folder = *league.database().html_leagues_folder;
    write_file_text(folder.native_path("league_1_rows_bench.html"), table_page(1000));
    double layout_ms = 0;
    const double ms = time_layout(state, folder, "league_1_rows_bench.html", &layout_ms);
    state.counters["total_ms"] = ms;
    state.counters["layout_ms"] = layout_ms;
    std::printf("table of 1,000 rows: %.3f ms of processor time for layout and attaching (%.3f ms with the"
                " parse; target %.0f ms: %s)\n",
                layout_ms, ms, THOUSAND_ROWS_TARGET_MS, layout_ms <= THOUSAND_ROWS_TARGET_MS ? "ok" : "OVER");
}
BENCHMARK(BM_ThousandRowTableLayout)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ThousandRowTableSort(benchmark::State &state)
{
    BROWSER_BENCH_LEAGUE league;
    if (!league.ready()) {
        state.SkipWithError("the league could not be made");
        return;
    }
    const FOLDER &folder = *league.database().html_leagues_folder;
    // A header sorts once a rule of the page gives its class.
    std::string page_text = table_page(1000);
    page_text.insert(page_text.find("</head>"), "<style>th.hsc { color: #000000 }</style>");
    write_file_text(folder.native_path("league_1_sort_bench.html"), page_text);
    start_font_system();
    clear_html_styles();
    BROWSER browser;
    browser.content_width = 780;
    auto parser = std::make_unique<HTML_PARSER>(&browser);
    auto page = std::make_unique<WM_SCREEN_OBJECT>();
    if (!parser->parse(folder, "league_1_sort_bench.html")) {
        state.SkipWithError("the page could not be parsed");
        return;
    }
    lay_out_page(parser->body, browser.content_width, page.get());
    HTML_LINK *team_header = nullptr;
    for (LLIST_NODE *node = page->child_list().first; node && !team_header; node = node->next)
        if (auto *link = dynamic_cast<HTML_LINK *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            if (link->data_command == HTML_LINK_SORT_TABLE && link->sort_kind == 2)
                team_header = link;
    if (!team_header) {
        state.SkipWithError("the table has no team header");
        return;
    }
    double fastest = 1e9;
    for (auto _ : state) {
        const double start = thread_seconds();
        sort_browser_table(team_header);   // each click reverses the order
        fastest = std::min(fastest, thread_seconds() - start);
    }
    forget_browser_sort_header();
    const double ms = fastest * 1000;
    state.counters["sort_ms"] = ms;
    std::printf("table of 1,000 rows: %.3f ms of processor time for a sort by its team column (target %.0f ms: %s)\n",
                ms, THOUSAND_ROWS_SORT_TARGET_MS, ms <= THOUSAND_ROWS_SORT_TARGET_MS ? "ok" : "OVER");
    parser.reset();   // the tree goes before its page script
    clear_html_styles();
}
BENCHMARK(BM_ThousandRowTableSort)->Unit(benchmark::kMillisecond)->Iterations(10);

}   // namespace
