// report_site_bench.cpp - the season bench league's whole website written
// by one report run after a season with every game's log kept: pages per
// second, files listed, and the longest wall-clock time between two polls
// of the run (each poll pumps the window when 300 ms have passed, so a pump
// is never later than 300 ms plus that gap); then a table of the pages each
// report key's writer wrote and their milliseconds per page; then every
// active player's report page, every team's home page and each
// organisation's top prospects, minor league system and positional
// strength pages with the templates kept and freed, pages per second and allocations per page once
// warm. Before it, the league's
// preseason prediction on its opening day (two whole seasons played;
// target under 5 s on one core); a third benchmark times the prospect
// score, the positional strength pages, the eight free agents' pages and
// the draft pool's pages on the standard preset's major league. The
// history benchmarks time each history type over a two-year league and the
// leaderboard section (its seconds, lists built and milliseconds per
// leaderboards page) there and over 20 recorded seasons of a 30-team league
// (target under 20 s on one core); the last writes the standard preset's
// whole website after a played year, its seconds by section (target: the
// league and history pages within 60 s on one core).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "allocation_counter.h"
#include "app/app_state.h"
#include "dialogs/game/season_test_simulation.h"
#include "engine/engine_link.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/reports_set.h"
#include "reports/engine/template_cache.h"
#include "reports/league/preseason_prediction_page.h"
#include "reports/history/history_report.h"
#include "reports/history/leaderboard_lists.h"
#include "reports/league/scores_page.h"
#include "reports/league/player_scores.h"
#include "reports/league/free_agent_pages.h"
#include "reports/league/positional_strength_pages.h"
#include "reports/players/player_report_page.h"
#include "reports/teams/team_prospect_pages.h"
#include "reports/teams/team_report_page.h"
#include "reports/teams/team_stats_pages.h"
#include "reports/teams/team_strength_page.h"
#include "model/teams/team.h"
#include "reports/reports_links.h"
#include "installed_home.h"
#include "recorded_seasons_league.h"
#include "model/world/database.h"
#include "pages/headless/play_year.h"
#include "pages/program_links.h"
#include "platform/ptr_array.h"
#include "setup/links/test_season.h"
#include "scratch_home.h"
#include "season_league.h"
#include "site_report_run.h"
#include "utilities/folder_copy.h"
#include "utilities/txt_file_cache.h"

namespace {

// Each key's writer timed: the table's writers are plain functions, so one
// stand-in per key calls the writer it replaced.
struct KEY_TIMES {
    REPORT_PAGE_WRITER writer = nullptr;
    int32_t pages = 0;
    double seconds = 0;
};
KEY_TIMES key_times[REPORT_KEY_COUNT];

template <int32_t KEY>
std::string timed_writer(const REPORT_PAGE_REQUEST &request)
{
    const auto start = std::chrono::steady_clock::now();
    std::string name = key_times[KEY].writer(request);
    key_times[KEY].seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++key_times[KEY].pages;
    return name;
}

template <int32_t... KEYS>
void time_every_writer(std::integer_sequence<int32_t, KEYS...>)
{
    ((key_times[KEYS] = KEY_TIMES{report_page_writers.by_key[KEYS]},
      report_page_writers.by_key[KEYS] = key_times[KEYS].writer ? timed_writer<KEYS> : nullptr),
     ...);
}

void print_key_times()
{
    std::printf("%-5s %-48s %8s %10s %10s\n", "key", "report key", "pages", "total ms", "ms/page");
    for (int32_t key = 0; key < REPORT_KEY_COUNT; ++key) {
        const KEY_TIMES &times = key_times[key];
        if (times.pages > 0)
            std::printf("%-5d %-48s %8d %10.1f %10.3f\n", key, report_key_name(key), times.pages,
                        times.seconds * 1000, times.seconds * 1000 / times.pages);
    }
}

// The daily scoreboards of the league's season year, as the run writes
// them: the index built, one page a day, the index freed.
void print_season_scoreboards(const WORLD &world)
{
    const LEAGUE &league = *world.leagues.get(0);
    const auto start = std::chrono::steady_clock::now();
    build_scores_page_index();
    const double index_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    CALENDAR_DATE day;
    day.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(league.season_year), CALENDAR_DAY(1));
    int32_t pages = 0;
    for (; day.year == league.season_year; day.add_days(1), ++pages)
        make_league_scores_page(league.league_id, day.year, day.month, day.day);
    free_scores_page_index();
    const double total_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("season scoreboards outside the run (templates read again for each page): %d pages in %.1f ms "
                "(index build %.1f ms), %.3f ms/page\n",
                pages, total_ms,
                index_ms, (total_ms - index_ms) / pages);
}

constexpr double PREDICTION_TARGET_S = 5.0;

void BM_PredictionOnOpeningDay(benchmark::State &state)
{
    use_scratch_home();
    install_game_engine();
    install_reports();
    install_season_test_link();
    if (!site_report_run::install_report_templates()) {
        state.SkipWithError("the shipped templates could not be installed");
        return;
    }
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "PredictionBench.lg");
    league->make_folder();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        make_preseason_prediction_report(SEASON_LEAGUE::LEAGUE_ID, true);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double each = seconds / static_cast<double>(state.iterations());
    state.counters["prediction_s"] = each;
    std::printf("preseason prediction on opening day: %.2f s (target under %.0f s)%s\n", each, PREDICTION_TARGET_S,
                each > PREDICTION_TARGET_S ? " OVER" : "");
    install_setup_test_season_link(nullptr);
    league.reset();
    clear_templates();
}
BENCHMARK(BM_PredictionOnOpeningDay)->Iterations(1)->Unit(benchmark::kMillisecond);

// Milliseconds of one call of the function.
template <typename CALL> double milliseconds_of(CALL call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each page of the ids, with "cache_templates" on and off: one warm pass,
// then a timed pass into an emptied folder counting allocations.
template <typename WRITER>
void print_page_times(benchmark::State &state, const char *kind, const std::vector<int32_t> &ids,
                      const FOLDER &folder, WRITER write_page, double target_ms)
{
    if (ids.empty())
        return;
    const bool kept = app_state.keep_report_templates;
    for (const bool keep : {true, false}) {
        app_state.keep_report_templates = keep;
        for (const int32_t id : ids)
            write_page(id);
        // Written anew, as the run writes them: replacing a file costs the
        // file system more than writing the page does.
        std::error_code error;
        std::filesystem::remove_all(folder.native_path(""), error);
        std::filesystem::create_directories(folder.native_path(""), error);
        const int64_t allocations_before = allocations_so_far();
        const auto start = std::chrono::steady_clock::now();
        for (const int32_t id : ids)
            write_page(id);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double allocations = static_cast<double>(allocations_so_far() - allocations_before) / ids.size();
        const double ms = seconds * 1000 / ids.size();
        std::printf("%s pages, cache_templates %d: %zu pages, %.3f ms/page, %.0f pages/s, %.0f allocations/page",
                    kind, keep ? 1 : 0, ids.size(), ms, ids.size() / seconds, allocations);
        if (target_ms > 0)
            std::printf(" (target %.0f ms: %s)", target_ms, ms <= target_ms ? "ok" : "OVER");
        std::printf("\n");
        const std::string suffix = keep ? "_cached" : "_uncached";
        state.counters[kind + std::string("_pages_per_s") + suffix] = ids.size() / seconds;
        state.counters[kind + std::string("_page_allocations") + suffix] = allocations;
    }
    app_state.keep_report_templates = kept;
    clear_templates();
}

// Every active player's page, then every team's home page (target under
// 20 ms a page).
void print_person_and_team_page_times(benchmark::State &state, const DATABASE &database)
{
    VOND_STRING name;
    std::vector<int32_t> ids;
    for (const PLAYER *player : database.active_players)
        ids.push_back(player->player_id);
    print_page_times(state, "player", ids, *database.html_players_folder,
                     [&name](int32_t id) { make_player_report_page(id, &name); }, 0);
    ids.clear();
    for (int32_t id = 1; id <= database.teams.count(); ++id)
        if (const TEAM *team = database.get_team(id); team && !team->deleted)
            ids.push_back(id);
    print_page_times(state, "team_home", ids, *database.html_teams_folder,
                     [&name](int32_t id) { make_team_report_page(&name, id); }, 20);
    print_page_times(state, "team_batting", ids, *database.html_teams_folder,
                     [&name](int32_t id) { make_team_batting_stats_report(&name, id, 0, 1); }, 5);
    // The front office's pages of each organisation (target under 50 ms).
    ids.clear();
    for (int32_t id = 1; id <= database.teams.count(); ++id)
        if (const TEAM *team = database.get_team(id); team && !team->deleted && team->parent_team_id == 0)
            ids.push_back(id);
    print_page_times(state, "team_top_prospects", ids, *database.html_teams_folder,
                     [&name](int32_t id) { make_team_top_prospects_page(&name, id); }, 50);
    print_page_times(state, "team_minor_league_system", ids, *database.html_teams_folder,
                     [&name](int32_t id) { make_minor_league_system_report(&name, id); }, 50);
    keep_strength_tables();
    print_page_times(state, "team_positional_strength", ids, *database.html_teams_folder,
                     [&name](int32_t id) { make_team_positional_strength_page(&name, id); }, 50);
    free_strength_tables();
}

// The 276 batting and pitching pages that a level 0 run writes for the
// first team: every kind of every split, the templates kept.
void print_team_statistics_level_zero(benchmark::State &state, const DATABASE &database)
{
    const TEAM *team = database.teams.count() > 0 ? database.get_team(1) : nullptr;
    if (!team)
        return;
    VOND_STRING name;
    int32_t pages = 0;
    const double ms = milliseconds_of([&] {
        for (int16_t kind = 0; kind <= 1; ++kind)
            for (int16_t split = 1; split <= 74; ++split, ++pages)
                make_team_batting_stats_report(&name, team->team_id, kind, split);
        for (int16_t kind = 0; kind <= 3; ++kind)
            for (int16_t split = 1; split <= 32; ++split, ++pages)
                make_team_pitching_stats_report(&name, team->team_id, kind, split);
    });
    std::printf("team statistics pages at level 0, one team: %d pages in %.1f ms, %.3f ms/page\n", pages, ms,
                ms / pages);
    state.counters["team_statistics_level_zero_ms"] = ms;
}

// The whole website written by one report run per iteration.
struct SITE_RUN {
    bool ended = true;
    double seconds = 0;
    uint32_t pages = 0;
    int32_t listed = 0;
    double longest_gap_ms = 0;
};

SITE_RUN write_site_each_iteration(benchmark::State &state)
{
    SITE_RUN run;
    for (auto _ : state) {
        REPORTS_SET set;
        const auto start = std::chrono::steady_clock::now();
        if (!site_report_run::write_whole_site(&set)) {
            state.SkipWithError("the report run did not end normally");
            run.ended = false;
            break;
        }
        run.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.pages += g_report_page_count;
        run.listed += set.listed_count;
        run.longest_gap_ms = std::max(run.longest_gap_ms, set.longest_poll_gap_ms);
    }
    return run;
}

void BM_WholeSiteAfterASeason(benchmark::State &state)
{
    use_scratch_home();
    install_game_engine();
    install_reports();
    if (!site_report_run::install_report_templates()) {
        state.SkipWithError("the shipped templates could not be installed");
        return;
    }
    clear_templates();
    if (!app_state.txt_file_cache)
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(3000);
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "ReportSiteBench.lg");
    league->make_folder();
    league->world().save_game_logs_from = SAVE_ALL_LEAGUES;
    league->play_season();

    time_every_writer(std::make_integer_sequence<int32_t, REPORT_KEY_COUNT>());
    const SITE_RUN run = write_site_each_iteration(state);
    if (!run.ended)
        return;
    if (run.seconds > 0) {
        state.counters["pages"] = run.pages;
        state.counters["files_listed"] = run.listed;
        state.counters["pages_per_s"] = run.pages / run.seconds;
        state.counters["longest_poll_gap_ms"] = run.longest_gap_ms;
    }
    reset_report_page_writers();
    print_key_times();
    print_season_scoreboards(league->world());
    print_person_and_team_page_times(state, league->database);
    print_team_statistics_level_zero(state, league->database);
    league.reset();
    app_state.txt_file_cache.reset();
    clear_templates();
}
BENCHMARK(BM_WholeSiteAfterASeason)->Iterations(1)->Unit(benchmark::kMillisecond);

// The standard preset's major league (30 teams with their minor leagues)
// after its first day: the prospect score over all its organisations'
// players, and each positional strength page, which ranks every team at
// every position (target: under 1 s a page on one core); each
// organisation's top prospects, minor league system and positional
// strength pages (target under 50 ms each); then each of the eight free
// agents' pages and every page of the draft pool.
void BM_StandardPresetScoresAndStrengthPages(benchmark::State &state)
{
    constexpr double PAGE_TARGET_MS = 1000;
    constexpr int SCORE_CALLS = 5;
    install_all_links();
    start_in_fresh_home();
    PLAY_YEAR_OPTIONS year;
    year.preset = "standard";
    year.seed = 1901;
    year.league = "Scores 1901";
    year.website = false;
    year.days = 1;
    double scores_ms = 0, teams_page_ms = 0, positions_page_ms = 0;
    int32_t listed = 0, prospects = 0, teams = 0;
    double free_agent_page_ms[2][4] = {};
    double organisation_page_ms[3] = {};
    double strength_on_demand_ms = 0;
    double pool_ms[2] = {};
    int32_t pool_pages[2] = {};
    year.after_day = [&] {
        DATABASE &database = *app_state.database;
        LEAGUE &major = *database.get_main_league();
        teams = major.count_teams(-1);
        std::vector<PLAYER *> candidates;
        for (PLAYER *player : database.active_players) {
            const TEAM *organization = player ? database.get_team(player->organization_id) : nullptr;
            if (organization && organization->league_id == major.league_id)
                candidates.push_back(player);
        }
        listed = static_cast<int32_t>(candidates.size());
        for (int call = 0; call < SCORE_CALLS; ++call) {
            PTRARRAY list;
            for (PLAYER *player : candidates)
                list.add(player);
            scores_ms += milliseconds_of([&] { compute_prospect_scores(&list, major.season_year, 0); });
            prospects = list.count();
        }
        scores_ms /= SCORE_CALLS;
        teams_page_ms = milliseconds_of([&] { make_positional_strength_teams_page(major.league_id); });
        positions_page_ms = milliseconds_of([&] { make_positional_strength_positions_page(major.league_id); });
        PTRARRAY organisations;
        major.get_teams(&organisations, true);
        VOND_STRING name;
        // As a report run writes them: the league's strength table kept.
        keep_strength_tables();
        for (int32_t i = 0; i < organisations.count(); ++i) {
            const int32_t id = organisations.get_as<TEAM>(i)->team_id;
            organisation_page_ms[0] += milliseconds_of([&] { make_team_top_prospects_page(&name, id); });
            organisation_page_ms[1] += milliseconds_of([&] { make_minor_league_system_report(&name, id); });
            organisation_page_ms[2] += milliseconds_of([&] { make_team_positional_strength_page(&name, id); });
        }
        free_strength_tables();
        // One page on its own, as the browser asks for it.
        for (int32_t i = 0; i < organisations.count(); ++i) {
            const int32_t id = organisations.get_as<TEAM>(i)->team_id;
            strength_on_demand_ms += milliseconds_of([&] { make_team_positional_strength_page(&name, id); });
        }
        for (double &ms : organisation_page_ms)
            ms /= std::max(organisations.count(), 1);
        strength_on_demand_ms /= std::max(organisations.count(), 1);
        for (int32_t kind : {FREE_AGENTS_LIST, UPCOMING_FREE_AGENTS_LIST})
            for (int16_t type = 0; type < 4; ++type)
                free_agent_page_ms[kind][type] =
                    milliseconds_of([&] { make_league_free_agents_report(major.league_id, kind, type); });
        for (int32_t kind : {DRAFT_POOL_BATTERS, DRAFT_POOL_PITCHERS})
            for (bool more = true; more;) {
                const int32_t start = pool_pages[kind] * DRAFT_POOL_PAGE_SIZE;
                pool_ms[kind] += milliseconds_of(
                    [&] { more = !make_rookie_draft_pool_report(kind, major.league_id, start).empty(); });
                pool_pages[kind] += more ? 1 : 0;
            }
    };
    static FILE *quiet = std::fopen("/dev/null", "w");
    for (auto _ : state)
        play_year(year, quiet ? quiet : stdout, stderr);
    std::printf("standard preset's major league (%d teams): compute_prospect_scores over %d organisation players "
                "(%d prospects kept) %.1f ms a call\n",
                teams, listed, prospects, scores_ms);
    std::printf("positional strength by teams %.1f ms, by positions %.1f ms a page (target %.0f ms: %s)\n",
                teams_page_ms, positions_page_ms, PAGE_TARGET_MS,
                std::max(teams_page_ms, positions_page_ms) <= PAGE_TARGET_MS ? "ok" : "OVER");
    std::printf("an organisation's top prospects %.1f ms, minor league system %.1f ms, positional strength %.1f ms "
                "a page (target 50 ms: %s)\n",
                organisation_page_ms[0], organisation_page_ms[1], organisation_page_ms[2],
                *std::max_element(std::begin(organisation_page_ms), std::end(organisation_page_ms)) <= 50 ? "ok"
                                                                                                          : "OVER");
    std::printf("a positional strength page on its own (the league's table computed for it) %.1f ms\n",
                strength_on_demand_ms);
    for (int32_t kind : {FREE_AGENTS_LIST, UPCOMING_FREE_AGENTS_LIST}) {
        std::printf("%s pages (batters, pitchers, fielding, by position):", kind == FREE_AGENTS_LIST ? "free agents"
                                                                                                        : "upcoming free agents");
        for (double ms : free_agent_page_ms[kind])
            std::printf(" %.1f", ms);
        std::printf(" ms\n");
    }
    for (int32_t kind : {DRAFT_POOL_BATTERS, DRAFT_POOL_PITCHERS})
        std::printf("draft pool %s: %d pages, %.1f ms a page (the last, empty call included)\n",
                    kind == DRAFT_POOL_BATTERS ? "batters" : "pitchers", pool_pages[kind],
                    pool_ms[kind] / std::max(pool_pages[kind], 1));
    state.counters["prospect_scores_ms"] = scores_ms;
    state.counters["strength_teams_page_ms"] = teams_page_ms;
    state.counters["strength_positions_page_ms"] = positions_page_ms;
    state.counters["team_top_prospects_page_ms"] = organisation_page_ms[0];
    state.counters["team_minor_league_system_page_ms"] = organisation_page_ms[1];
    state.counters["team_positional_strength_page_ms"] = organisation_page_ms[2];
    state.counters["team_positional_strength_on_demand_ms"] = strength_on_demand_ms;
}
BENCHMARK(BM_StandardPresetScoresAndStrengthPages)->Iterations(1)->Unit(benchmark::kMillisecond);

// The history dispatcher timed by history type.
struct TYPE_TIMES {
    int32_t pages = 0;
    double seconds = 0;
};
TYPE_TIMES type_times[HISTORY_TYPE_COUNT];
REPORT_PAGE_WRITER untimed_history = nullptr;

std::string timed_history(const REPORT_PAGE_REQUEST &request)
{
    const auto start = std::chrono::steady_clock::now();
    std::string name = untimed_history(request);
    if (request.history_type >= HISTORY_TYPE_FIRST && request.history_type <= HISTORY_TYPE_LAST) {
        TYPE_TIMES &times = type_times[request.history_type - HISTORY_TYPE_FIRST];
        times.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++times.pages;
    }
    return name;
}

void print_type_times()
{
    double seconds = 0;
    int32_t pages = 0;
    std::printf("%-5s %8s %10s %10s\n", "type", "pages", "total ms", "ms/page");
    for (int32_t i = 0; i < HISTORY_TYPE_COUNT; ++i) {
        const TYPE_TIMES &times = type_times[i];
        if (times.pages == 0)
            continue;
        std::printf("%-5d %8d %10.1f %10.3f\n", HISTORY_TYPE_FIRST + i, times.pages, times.seconds * 1000,
                    times.seconds * 1000 / times.pages);
        seconds += times.seconds;
        pages += times.pages;
    }
    std::printf("history section: %d pages in %.2f s\n", pages, seconds);
}

// The leaderboard section: the leaderboards pages, the one-statistic pages
// and the team leaderboards, with the lists they built.
void print_leaderboard_figures(const char *league, int64_t list_builds)
{
    double seconds = 0;
    int32_t pages = 0;
    for (int32_t type : {54, 55, 56, 87}) {
        seconds += type_times[type - HISTORY_TYPE_FIRST].seconds;
        pages += type_times[type - HISTORY_TYPE_FIRST].pages;
    }
    const TYPE_TIMES &boards = type_times[54 - HISTORY_TYPE_FIRST];
    std::printf("leaderboard section of %s: %d pages in %.2f s (target under 20 s), %lld lists built, "
                "%.1f ms a leaderboards page (%d pages)\n",
                league, pages, seconds, static_cast<long long>(list_builds),
                boards.seconds * 1000 / std::max(boards.pages, 1), boards.pages);
}

// The year played headless, then its league loaded as the program loads a
// saved game, the templates read afresh; null (the bench skipped) when
// either fails.
std::unique_ptr<DATABASE> play_and_load(benchmark::State &state, const PLAY_YEAR_OPTIONS &year,
                                        const char *league_file)
{
    static FILE *quiet = std::fopen("/dev/null", "w");
    if (play_year(year, quiet ? quiet : stdout, stderr) != PLAY_YEAR_DONE) {
        state.SkipWithError("the year did not end normally");
        return nullptr;
    }
    auto league = std::make_unique<DATABASE>(league_file);
    app_state.database = league.get();
    if (!league->load_database(true)) {
        state.SkipWithError("the played league could not be loaded");
        app_state.database = nullptr;
        return nullptr;
    }
    clear_templates();
    if (!app_state.txt_file_cache)
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(3000);
    return league;
}

void BM_HistorySectionOfTwoYears(benchmark::State &state)
{
    use_fresh_scratch_home();
    install_all_links();
    if (!site_report_run::install_report_templates()) {
        state.SkipWithError("the shipped templates could not be installed");
        return;
    }
    PLAY_YEAR_OPTIONS two_years;
    two_years.preset = "small";
    two_years.seed = 1901;
    two_years.days = 730;
    two_years.website = false;
    std::unique_ptr<DATABASE> league = play_and_load(state, two_years, "Year 1901.lg");
    if (!league)
        return;
    untimed_history = report_page_writers.history;
    report_page_writers.history = timed_history;
    const int64_t builds_before = leaderboard_list_build_count();
    state.counters["site_s"] = write_site_each_iteration(state).seconds;
    reset_report_page_writers();
    print_type_times();
    print_leaderboard_figures("the two-year league", leaderboard_list_build_count() - builds_before);
    // The team year pages of the last season again, on demand: without the
    // run's involvement caches each table walks the player table.
    const LEAGUE *main = league->get_main_league();
    int32_t on_demand_pages = 0;
    const double on_demand_ms = milliseconds_of([&] {
        for (int32_t t = 0; main && t < league->teams.count(); ++t)
            if (const TEAM *team = league->teams.get(t); team && team->league_id == main->league_id) {
                make_history_report("", 77, main->league_id, -1, -1, team->team_id, main->season_year - 1, -1, -1,
                                    -1);
                ++on_demand_pages;
            }
    });
    std::printf("team year pages on demand: %d pages, %.3f ms a page\n", on_demand_pages,
                on_demand_ms / std::max(on_demand_pages, 1));
    app_state.database = nullptr;
    league->initialized = 0;   // the bench's league is never saved
    league.reset();
    app_state.txt_file_cache.reset();
    clear_templates();
}
BENCHMARK(BM_HistorySectionOfTwoYears)->Iterations(1)->Unit(benchmark::kMillisecond);

// The sections of a year's website, by what wrote the page: the league
// pages (every league key but the daily scoreboards), the scoreboards, the
// history leaderboards, the team histories, the sub-league seasons, and
// everything else (player, team and box score pages, the other history
// pages).
struct SITE_SECTIONS {
    double league_s = 0;
    double scores_s = 0;
    double leaderboards_s = 0;
    double team_histories_s = 0;
    double sub_league_seasons_s = 0;
    double history_other_s = 0;
};

bool is_league_page_key(int32_t key)
{
    return key == REPORT_KEY_EVALUATE_SCHEDULE || key == REPORT_KEY_SCHEDULE_GRID || key == REPORT_KEY_HOME_PAGE
           || (key >= REPORT_KEY_LEAGUE_BATTING_REPORT && key <= REPORT_KEY_LEAGUE_WAIVER_WIRE
               && key != REPORT_KEY_LEAGUE_SCORES_PAGE);
}

SITE_SECTIONS site_sections()
{
    SITE_SECTIONS sections;
    for (int32_t key = 0; key < REPORT_KEY_COUNT; ++key)
        if (is_league_page_key(key))
            sections.league_s += key_times[key].seconds;
    sections.scores_s = key_times[REPORT_KEY_LEAGUE_SCORES_PAGE].seconds;
    for (int32_t type = HISTORY_TYPE_FIRST; type <= HISTORY_TYPE_LAST; ++type) {
        const double seconds = type_times[type - HISTORY_TYPE_FIRST].seconds;
        if (type == 54 || type == 55 || type == 56 || type == 87)
            sections.leaderboards_s += seconds;
        else if (type >= 75 && type <= 84)
            sections.team_histories_s += seconds;
        else if (type >= 64 && type <= 74)
            sections.sub_league_seasons_s += seconds;
        else
            sections.history_other_s += seconds;
    }
    return sections;
}

// The year bench's league (the standard preset, a whole year played) and
// its whole website: every league of the world, every key and page group
// on. Target: the league and history pages of the year within 60 s on one
// core.
void BM_StandardPresetSiteAfterAYear(benchmark::State &state)
{
    constexpr double LEAGUE_AND_HISTORY_TARGET_S = 60;
    use_fresh_scratch_home();
    install_all_links();
    if (!site_report_run::install_report_templates()) {
        state.SkipWithError("the shipped templates could not be installed");
        return;
    }
    PLAY_YEAR_OPTIONS year;
    year.preset = "standard";
    year.seed = 1901;
    year.league = "Site 1901";
    year.website = false;
    std::unique_ptr<DATABASE> league;
    const double year_s = milliseconds_of([&] { league = play_and_load(state, year, "Site 1901.lg"); }) / 1000;
    if (!league)
        return;
    for (KEY_TIMES &times : key_times)
        times = KEY_TIMES{};
    for (TYPE_TIMES &times : type_times)
        times = TYPE_TIMES{};
    time_every_writer(std::make_integer_sequence<int32_t, REPORT_KEY_COUNT>());
    untimed_history = report_page_writers.history;
    report_page_writers.history = timed_history;
    const SITE_RUN run = write_site_each_iteration(state);
    const double seconds = run.seconds;
    reset_report_page_writers();
    const SITE_SECTIONS sections = site_sections();
    const double league_and_history_s = sections.league_s + sections.scores_s + sections.leaderboards_s
                                        + sections.team_histories_s + sections.sub_league_seasons_s
                                        + sections.history_other_s;
    std::printf("standard preset after a played year (%.0f s to play): website of %u pages (%d files listed) in "
                "%.2f s, %.0f pages/s, longest gap between two pumps %.1f ms\n",
                year_s, run.pages, run.listed, seconds, run.pages / std::max(seconds, 1e-9), run.longest_gap_ms);
    std::printf("  league pages %.2f s, scores pages %.2f s, history leaderboards %.2f s, team histories %.2f s, "
                "sub-league seasons %.2f s, other history pages %.2f s, everything else %.2f s\n",
                sections.league_s, sections.scores_s, sections.leaderboards_s, sections.team_histories_s,
                sections.sub_league_seasons_s, sections.history_other_s, seconds - league_and_history_s);
    std::printf("  league and history pages %.2f s (target under %.0f s on one core: %s)\n", league_and_history_s,
                LEAGUE_AND_HISTORY_TARGET_S, league_and_history_s <= LEAGUE_AND_HISTORY_TARGET_S ? "ok" : "OVER");
    print_type_times();
    state.counters["site_s"] = seconds;
    state.counters["pages_per_s"] = run.pages / std::max(seconds, 1e-9);
    state.counters["longest_poll_gap_ms"] = run.longest_gap_ms;
    state.counters["league_and_history_s"] = league_and_history_s;
    app_state.database = nullptr;
    league->initialized = 0;   // the bench's league is never saved
    league.reset();
    app_state.txt_file_cache.reset();
    clear_templates();
}
BENCHMARK(BM_StandardPresetSiteAfterAYear)->Iterations(1)->Unit(benchmark::kMillisecond);

// The pages of the leaderboard section as a run asks for them: the
// leaderboards page of every player category and sub league, both lists of
// each statistic, one team page per sub league, with the run's kept lists.
void write_leaderboard_section(const LEAGUE &league)
{
    const auto timed = [](int32_t type, int32_t sub_league, int16_t group, int16_t stat) {
        const auto start = std::chrono::steady_clock::now();
        make_history_report("", type, 1, sub_league, -1, -1, -1, group, stat, -1);
        TYPE_TIMES &times = type_times[type - HISTORY_TYPE_FIRST];
        times.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++times.pages;
    };
    keep_leaderboard_lists();
    for (int16_t category = 0; category < 12; ++category) {
        if (category == 1)
            continue;
        for (int32_t s = 0; s < league.sub_leagues.count(); ++s)
            timed(54, s, category, -1);
        for (const auto &[first, last] : {std::pair{101, 120}, std::pair{201, 224}, std::pair{301, 315}})
            for (int16_t stat = static_cast<int16_t>(first); stat <= last; ++stat)
                for (int32_t type : {55, 56})
                    timed(type, -1, category, stat);
    }
    for (int32_t s = 0; s < league.sub_leagues.count(); ++s)
        timed(87, s, 1, -1);
    free_leaderboard_lists();
}

void BM_LeaderboardsOfTwentySeasons(benchmark::State &state)
{
    use_fresh_scratch_home();
    install_all_links();
    if (!site_report_run::install_report_templates()) {
        state.SkipWithError("the shipped templates could not be installed");
        return;
    }
    auto league = std::make_unique<DATABASE>("Recorded.lg");
    recorded_seasons::fill(*league);
    league->league_folder = std::make_unique<FOLDER>();
    if (!league->league_folder->set_path("$SAVEDGAMES/Recorded.lg", true) || !league->set_up_league_folders()) {
        state.SkipWithError("the league's report folders could not be made");
        return;
    }
    clear_templates();
    for (TYPE_TIMES &times : type_times)
        times = {};
    const int64_t builds_before = leaderboard_list_build_count();
    for (auto _ : state)
        write_leaderboard_section(*league->get_league(1));
    const int64_t run_builds = leaderboard_list_build_count() - builds_before;
    // One leaderboards page written on demand builds its own 88 lists.
    const auto start = std::chrono::steady_clock::now();
    make_history_report("", 54, 1, 0, -1, -1, -1, 0, -1, -1);
    const double on_demand_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    print_leaderboard_figures("20 recorded seasons of 30 teams", run_builds);
    std::printf("a leaderboards page on demand: %.1f ms\n", on_demand_ms);
    state.counters["players"] = league->players_by_id.count();
    state.counters["list_builds"] = static_cast<double>(run_builds);
    state.counters["on_demand_page_ms"] = on_demand_ms;
    app_state.database = nullptr;
    league->initialized = 0;
    league.reset();
    clear_templates();
}
BENCHMARK(BM_LeaderboardsOfTwentySeasons)->Iterations(1)->Unit(benchmark::kMillisecond);

}   // namespace
