// reports_set_run.cpp - REPORTS_SET::create_reports: the whole league site
// in a fixed order of sections, and the report file list that names every
// file of the run for uploads and the almanac.
#include "reports/engine/reports_set.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_state.h"
#include "faces/batches/picture_batches.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/export.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "reports/engine/almanac.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/news_pages.h"
#include "reports/engine/report_link_sweep.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/template_cache.h"
#include "reports/history/leaderboard_lists.h"
#include "reports/league/free_agent_pages.h"
#include "reports/league/positional_strength_pages.h"
#include "reports/league/scores_page.h"
#include "ui/game/progress_dialog.h"
#include "utilities/page_link_id.h"
#include "utilities/performance_profiler.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

// In the site's folder: when the last sweep listed the game's own pages.
constexpr const char *LINK_SWEEP_STAMP = ".link_sweep";

// Both source files of the run write this same tag, so the log reads as one sequence whichever
// section is at work.
constexpr const char *RUN_LOG_TAG = "REPORTS_SET::create_reports";
constexpr const char *DEFAULT_TITLE = "Generating reports... (Hit ESC to cancel)";
// Added to two steps per row to size the progress bar: a set of three rows opens it with 2 * 3 +
// 15 = 21 steps.
constexpr int32_t FIXED_PROGRESS_STEPS = 15;
// A team's full statistics take 2 * 74 = 148 batting requests and 4 * 32 = 128 pitching requests,
// 276 in all; a report_level of 1 cuts that to one of each.
constexpr int32_t TEAM_BATTING_SETS = 2, TEAM_BATTING_SPLITS = 74;
constexpr int32_t TEAM_PITCHING_SETS = 4, TEAM_PITCHING_SPLITS = 32;

void log_step(const char *message)
{
    add_to_log_file(RUN_LOG_TAG, message);
}

DATABASE *database()
{
    return app_state.database;
}

// The year of the league's latest scheduled game with both teams; 0 without.
int32_t last_scheduled_year(const WORLD &world, int32_t league_id)
{
    int32_t year = 0;
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        // Both team ids must be above 0, so a game whose teams are not both filled in cannot
        // stretch the range of days that league_pages() walks.
        if (game && !game->deleted && game->league_id == league_id && game->home_team > 0
            && game->away_team > 0)
            year = std::max<int32_t>(year, game->year);
    }
    return year;
}

REPORT_PAGE_REQUEST request_of(int32_t key)
{
    REPORT_PAGE_REQUEST request;
    request.key = key;
    return request;
}

// A slot below 1 counts as empty, and one filled slot is enough. team_pages() asks this before it
// requests page 46.
bool has_affiliates(const TEAM &team)
{
    return std::any_of(std::begin(team.affiliate_team_ids), std::end(team.affiliate_team_ids),
                       [](int32_t id) { return id >= 1; });
}

} // namespace

// The letter picks the folder and is also the first column of the report file list, so changing
// one here changes what readers of the list see. The pointer is borrowed from the database. Null
// comes back without a database, for an unmapped letter such as 'j', and for a folder the database
// does not hold, so callers have to test it.
const FOLDER *report_code_folder(char code)
{
    const DATABASE *league = database();
    if (!league)
        return nullptr;
    switch (code) {
    case 'a': return league->html_folder.get();
    case 'b': return league->html_leagues_folder.get();
    case 'c': return league->html_teams_folder.get();
    case 'd': return league->html_players_folder.get();
    case 'e': return league->box_scores_folder.get();
    case 'f': return league->game_logs_folder.get();
    case 'g': return league->html_coaches_folder.get();
    case 'h': return league->history_folder.get();
    case 'i': return league->images_folder.get();
    case 'k': return league->scripts_folder.get();
    case 's': return league->person_pictures_folder.get();
    case 't': return league->team_logos_folder.get();
    case 'u': return league->league_logos_folder.get();
    default: return nullptr;
    }
}

// A set named "weekly" gives "weekly_files.txt"; a null name gives plain "_files.txt".
// create_reports() opens the result in the import/export folder.
std::string report_file_list_name(const char *set_name)
{
    return std::string(set_name ? set_name : "") + "_files.txt";
}

// Without options every key counts as off, and any nonzero value counts as on.
bool REPORTS_SET::key_on(int32_t key) const
{
    return options && options->get_value(key) != 0;
}

// True means the name was written to the list by this very call. A missing file, a repeat and a
// list that is not open all give false, so callers can't tell these cases apart.
bool REPORTS_SET::list_file(char code, const std::string &name)
{
    // Only files that are there, and each once: an upload of the list must
    // find every file it names.
    const FOLDER *folder = report_code_folder(code);
    if (name.empty() || !file_list || !folder || !folder->file_exists(name.c_str()))
        return false;
    // The pair is remembered only after the file was found, so a name refused because its file was
    // missing can still be listed later in the run. Code and name count together: the same name in
    // two folders gives two lines.
    if (!listed.emplace(code, name).second)
        return false;
    // One line per file, the code and the name with a tab between: the style sheet becomes "a", a
    // tab, "styles.css".
    std::fprintf(file_list, "%c\t%s\n", code, name.c_str());
    ++listed_count;
    return true;
}

// The gate for page requests: it checks for a cancel and for the page's option before the writer
// runs. The code must stand for the folder the writer saves into, or list_file() won't find the
// page. An empty result covers a cancelled run, an option that is off, a page that was not written
// and one already listed; news_page_steps() and the draft pool loop stop on it.
std::string REPORTS_SET::page_step(const REPORT_PAGE_REQUEST &request, char code)
{
    if (!keep_running() || !key_on(request.key))
        return {};
    const std::string name = write_report_page(request);
    return list_file(code, name) ? name : std::string();
}

// Sets up the shared state, runs the sections, lists images and scripts, repairs links, then tears
// everything down in close_run(). Without options, database or export folder it returns false
// before changing anything. changed_since limits only the image and script listings, not the
// pages. The result is true when running is still set at the end and no folder listing failed.
bool REPORTS_SET::create_reports(const CALENDAR_DATE *changed_since, VOND_STRING title)
{
    DATABASE *league = database();
    if (!options || !league || !league->import_export_folder)
        return false;
    listed_count = 0;
    listed.clear();
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    start_performance_timer("report_creation");
    g_report_page_count = 0;

    // close_run() leaves file_list null, so this acts only when a list is still open; overwriting
    // the pointer would otherwise lose the open handle.
    if (file_list)
        std::fclose(file_list);
    file_list = league->import_export_folder->open_file("w", report_file_list_name(set_name.c_str()).c_str());
    if (!file_list) {
        error_msgbox("REPORTS_SET::create_reports - could not create text file");
        return false;
    }
    running = 1;
    // Recording has to be on before the first page is written, because sweep_site_links() checks
    // the links of the pages collected from here on.
    record_report_pages(true);
    // Pages of a league whose history this run does not write link none of it.
    std::vector<int32_t> history_leagues;
    for (int32_t i = 0; i < items.count(); ++i) {
        const REPORTS_SET_ITEM &item = *items.get(i);
        if (item.flags[REPORTS_FLAG_HISTORY] && reports_league_is_live(item.league))
            history_leagues.push_back(item.league->league_id);
    }
    // This setter and the two below get addresses of local vectors. close_run() passes null to all
    // three before those locals go out of scope, so a return added between here and close_run()
    // would skip that reset.
    set_report_history_leagues(&history_leagues);
    // With two live leagues and teams ticked for the first alone, team_leagues holds one id and
    // page_leagues both.
    std::vector<int32_t> team_leagues, page_leagues;
    for (int32_t i = 0; i < items.count(); ++i) {
        const REPORTS_SET_ITEM &item = *items.get(i);
        if (!reports_league_is_live(item.league))
            continue;
        if (item.flags[REPORTS_FLAG_TEAMS])
            team_leagues.push_back(item.league->league_id);
        // Every live row's league pages are written, ticked or not.
        page_leagues.push_back(item.league->league_id);
    }
    set_report_team_leagues(&team_leagues);
    set_report_page_leagues(&page_leagues);
    // Keys typed before the run are thrown away, so an Escape still waiting in the buffer is not
    // taken for a cancel.
    while (get_key_from_buffer() != 0) {
    }
    // The time marks start afresh here, so the first gap measured does not reach back to an
    // earlier run.
    last_pump_time = last_progress_time = get_tick_count_ms();
    longest_poll_gap_ms = 0;
    last_poll_time = std::chrono::steady_clock::now();

    // Pictures are updated ahead of the image listing further down, so files that this leaves in
    // the listed folders are found there.
    if (update_pictures) {
        log_step("Starting players_update_all_faces()");
        players_update_all_faces(-1, false);
        log_step("Starting coaches_update_all_faces()");
        coaches_update_all_faces(-1, false);
        log_step("Starting human_managers_update_all_faces()");
        human_managers_update_all_faces(-1, false);
    }
    open_progress_bar_dialog(title.is_empty() ? DEFAULT_TITLE : title.c_str(), "Building caches",
                             2 * items.count() + FIXED_PROGRESS_STEPS);
    step_progress_bar_dialog();
    log_step("create_player_involvement_caches");
    // These caches must exist before player_pages(), which asks played_in_league_cached() for each
    // candidate player. close_run() frees them together with the lists, tables and index prepared
    // below.
    build_player_involvement_caches();
    // The leaderboard pages of the run share their lists.
    keep_leaderboard_lists();
    // The strength pages of a league share its table.
    keep_strength_tables();
    build_scores_page_index();

    // The sections report nothing back. After a cancel they still run, but page_step() refuses
    // each request, so control reaches close_run() by the normal path and the shared state is
    // released.
    home_and_league_pages();
    team_pages();
    player_pages();
    coach_and_manager_pages();
    box_score_and_log_pages();
    news_article_pages();
    log_step("Creating history reports");
    step_progress_bar_dialog();
    for (int32_t i = 0; i < items.count(); ++i) {
        const REPORTS_SET_ITEM &item = *items.get(i);
        // This is the same test that filled history_leagues above, so the links to history and the
        // pages written for it cover the same leagues.
        if (item.flags[REPORTS_FLAG_HISTORY] && reports_league_is_live(item.league))
            history_pages(item);
    }

    bool listing_failed = false;
    log_step("Adding images");
    if (running && add_images) {
        step_progress_bar_dialog();
        // The first folder that is missing or can't be read ends this loop and also skips the
        // scripts. The run then returns false, but the link check and the cleanup still take
        // place.
        for (char code : {'i', 's', 't', 'u'}) {
            if (!list_folder_files(code, changed_since, true)) {
                error_msgbox("REPORTS_SET::create_reports - could not search for images");
                listing_failed = true;
                break;
            }
        }
    }
    log_step("Adding scripts");
    if (running && !listing_failed) {
        step_progress_bar_dialog();
        if (!list_folder_files('k', changed_since, false)) {
            error_msgbox("REPORTS_SET::create_reports - could not search for scripts");
            listing_failed = true;
        }
    }
    // A page may name one of a group the run leaves out (a minor team's
    // schedule, a coach, a day's scores, a box score never saved): once
    // every page is on disk, such a link loses its anchor and keeps its text.
    if (league->html_folder) {
        log_step("Checking links");
        step_text.set("Checking links...");
        show_progress();
        // The sweep may write further player pages through page_step(), which needs file_list open
        // to list them; it therefore has to come before close_run().
        sweep_site_links(league->html_folder->native_path());
    }
    close_run();
    // close_run() leaves running as it was, so a cancel is still visible here.
    return running && !listing_failed;
}

// Works in three stages: gather the pages of the run and those written outside it, write the
// player pages that the outside ones lack, then cut the links that still lead nowhere.
void REPORTS_SET::sweep_site_links(const std::string &site_folder)
{
    std::vector<std::string> pages = take_report_pages();
    // The game's own pages of the site are swept too: a box score saved as
    // its game ended, a page its browser opened (the draft log's rounds).
    const std::vector<std::string> outside = site_pages_written_outside(site_folder, pages, LINK_SWEEP_STAMP);
    // A box score names a player the run left out (a minor leaguer of a
    // spring game who retired since): his page is written while the league
    // still holds him; one it no longer holds loses the link.
    const DATABASE *league_data = app_state.database;
    for (const std::string &target : missing_link_targets_of_pages(site_folder, outside)) {
        // The target "players/player_123.html" yields 123, while 0 marks a target that is no
        // player page and is skipped below.
        const int32_t player_id = page_link_id(target, "players/player_", ".html");
        if (!league_data || player_id == 0)
            continue;
        const PLAYER *player = league_data->get_player(player_id);
        // The record must carry the id that was asked for, or the page would describe someone
        // else. Being retired is no obstacle here, unlike in player_pages() when the option for
        // retired players is off.
        if (!player || player->deleted || player->hidden || player->player_id != player_id)
            continue;
        REPORT_PAGE_REQUEST request;
        request.key = REPORT_KEY_PLAYER_REPORT;
        request.person_id = player_id;
        // page_step() still applies the option and the cancel check; if it refuses, the page stays
        // missing and the link to it is cut below.
        page_step(request, 'd');
    }
    // The second call collects the pages that the loop above has just had written, so their own
    // links are checked as well.
    for (std::string &page : take_report_pages())
        pages.push_back(std::move(page));
    pages.insert(pages.end(), outside.begin(), outside.end());
    // Cutting links has to come last: done any earlier, it would remove links to player pages that
    // the loop above was about to supply.
    drop_missing_links_of_pages(site_folder, pages);
}

// False means the folder is missing or could not be read; a folder with no matching files is a
// success. A null or unset changed_since lists files of any age.
bool REPORTS_SET::list_folder_files(char code, const CALENDAR_DATE *changed_since, bool images_only)
{
    step_text.set(images_only ? "Adding images to files list..." : "Adding scripts to files list...");
    show_progress();
    const FOLDER *folder = report_code_folder(code);
    std::vector<FOLDER_ITEM> files;
    if (!folder || !list_folder_entries(*folder, &files, false))
        return false;
    for (const FOLDER_ITEM &file : files) {
        if (changed_since && changed_since->is_set()) {
            CALENDAR_DATE written;
            set_date_from_time(file.time, &written);
            // The comparison is strict: with changed_since at 10 May, a file dated 10 May is left
            // out and one dated 11 May is listed.
            if (!written.is_after(*changed_since))
                continue;
        }
        if (!images_only || is_image_file_name(file.name.c_str()))
            list_file(code, file.name);
    }
    return true;
}

// Undoes the setup of create_reports(), so whatever is switched on or built there needs its
// counterpart here. listed_count is kept, which leaves the number of listed files readable until
// the next run resets it.
void REPORTS_SET::close_run()
{
    log_step("Cleaning up");
    if (file_list) {
        std::fclose(file_list);
        // The null makes list_file() refuse later calls and keeps the next create_reports() from
        // closing the same handle twice.
        file_list = nullptr;
    }
    listed.clear();
    record_report_pages(false);
    set_report_history_leagues(nullptr);
    set_report_team_leagues(nullptr);
    set_report_page_leagues(nullptr);
    release_page_templates();
    // The site's long news pages go to the web space, never to the game's
    // browser: their flag must not move the next page it opens.
    app_state.page_too_long = false;
    close_progress_bar_dialog();
    log_step("Exiting");
    stop_performance_timer(g_report_page_count, "report_creation");
    free_player_involvement_caches();
    free_leaderboard_lists();
    free_strength_tables();
    free_scores_page_index();
}

void REPORTS_SET::home_and_league_pages()
{
    log_step("Creating home page");
    page_step(request_of(REPORT_KEY_HOME_PAGE), 'a');
    // Every page links the site's style sheet; a league whose style was never
    // chosen in the preferences (one just made) has none until it is
    // installed here.
    if (DATABASE *league = database(); league && league->html_folder && !league->html_folder->file_exists("styles.css")
        && export_styles_link.install_report_styles)
        export_styles_link.install_report_styles(league);
    // Stands after the installation because list_file() takes only files that exist.
    list_file('a', "styles.css");

    log_step("Creating league reports");
    step_progress_bar_dialog();
    for (int32_t i = 0; i < items.count(); ++i) {
        const REPORTS_SET_ITEM &item = *items.get(i);
        // The bar advances for each row, even when its league is not live and gets no pages, in
        // keeping with a total based on items.count().
        step_progress_bar_dialog();
        step_text.set(item.name.c_str());
        show_progress();
        if (reports_league_is_live(item.league))
            league_pages(item);
    }
}

void REPORTS_SET::news_page_steps(const REPORT_PAGE_REQUEST &request, char code)
{
    // The current transactions' text kinds by key: league, league all,
    // team, team all.
    static constexpr std::pair<int32_t, int32_t> MONTHLY[] = {{62, 4}, {58, 5}, {67, 9}, {63, 10}};
    // If the main page yields nothing, its monthly pages are not tried either.
    if (page_step(request, code).empty())
        return;
    // A key that is not in the table matches nothing here and gets its main page alone.
    for (const auto &[key, kind] : MONTHLY) {
        if (key != request.key)
            continue;
        // Kinds 9 and 10 are looked up by team, 4 and 5 by league: key 67 has kind 9 and uses
        // team_id, key 62 has kind 4 and uses league_id.
        const int32_t owner = kind >= 9 ? request.team_id : request.league_id;
        for (const auto &[month, year] : news_file_months(kind, owner)) {
            // The copy keeps the key and the ids, so only month and year tell a monthly request
            // from the main one. Three months on file make four requests in all.
            REPORT_PAGE_REQUEST month_request = request;
            month_request.month = month;
            month_request.year = year;
            page_step(month_request, code);
        }
    }
}

// item.league must not be null, which home_and_league_pages() ensures by calling this for live
// leagues only. Missing or switched-off pages are simply passed over, since most results of
// page_step() are ignored here.
void REPORTS_SET::league_pages(const REPORTS_SET_ITEM &item)
{
    const LEAGUE &league = *item.league;
    auto step = [&](int32_t key) {
        REPORT_PAGE_REQUEST request = request_of(key);
        request.league_id = league.league_id;
        return request;
    };
    // A league without a parent is a top one; pages 37 and 15 are requested for such leagues
    // alone.
    const bool is_top = league.parent_league_id == 0;
    for (int32_t key : {18, 28, 29, 33, 19, 17, 13, 21, 14})
        page_step(step(key), 'b');
    // Two modes with four variants each make eight free agent requests.
    for (int32_t mode : {1, 0})
        for (int32_t variant = 0; variant < 4; ++variant) {
            REPORT_PAGE_REQUEST request = step(REPORT_KEY_LEAGUE_FREE_AGENTS);
            request.mode = mode;
            request.variant = variant;
            page_step(request, 'b');
        }
    page_step(step(REPORT_KEY_PRESEASON_PREDICTION), 'b');
    // The draft pool's batters, then its pitchers, a page per block of a
    // thousand until the writer has no more players; no pool outgrows the
    // player table.
    const auto players = static_cast<int32_t>(database()->players_by_id.count());
    for (int32_t kind : {DRAFT_POOL_BATTERS, DRAFT_POOL_PITCHERS})
        for (int32_t start = 0; start == 0 || start < players; start += DRAFT_POOL_PAGE_SIZE) {
            REPORT_PAGE_REQUEST request = step(REPORT_KEY_LEAGUE_ROOKIE_DRAFT_POOL);
            request.mode = kind;
            request.variant = start;
            if (page_step(request, 'b').empty())
                break;
        }
    for (int32_t key : {30, 31, 32, 34})
        page_step(step(key), 'b');
    if (is_top)
        page_step(step(37), 'b');
    page_step(step(36), 'b');
    page_step(step(38), 'b');
    if (league.rules_waiver_period_length > 0)
        page_step(step(39), 'b');
    if (league.has_child_leagues())
        page_step(step(35), 'b');
    if (is_top)
        page_step(step(15), 'b');
    // Of these keys only 62 and 58 have monthly pages; the rest pass through news_page_steps() as
    // single pages.
    for (int32_t key : {25, 24, 2, 41, 62, 58, 61, 60, 59, 22})
        news_page_steps(step(key), 'b');
    OWNED_PTRARRAY<VOND_STRING> letters;
    make_letter_list(&letters);
    for (int32_t i = 0; i < letters.count(); ++i) {
        REPORT_PAGE_REQUEST request = step(REPORT_KEY_LEAGUE_PLAYERS_LETTER);
        // The request borrows the text from letters, which therefore has to outlive the
        // page_step() call.
        request.letter = letters.get(i)->c_str();
        page_step(request, 'b');
    }
    // This request carries no date and is made whether or not the row has scores ticked; the pages
    // by day follow only if it has.
    page_step(step(REPORT_KEY_LEAGUE_SCORES_PAGE), 'b');
    if (!item.flags[REPORTS_FLAG_SCORES] || !league.world)
        return;
    const int32_t last_year = last_scheduled_year(*league.world, league.league_id);
    CALENDAR_DATE day;
    day.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(league.season_year), CALENDAR_DAY(1));
    // Covers each day from 1 January of the season year to 31 December of the last scheduled year:
    // 366 requests when both are 2024. With no scheduled games last_year is 0 and the loop does
    // not start. The keep_running() test ends the walk on a cancel; page_step() alone would refuse
    // each remaining day one by one.
    while (day.year <= last_year && keep_running()) {
        REPORT_PAGE_REQUEST request = step(REPORT_KEY_LEAGUE_SCORES_PAGE);
        request.year = day.year;
        request.month = day.month;
        request.day = day.day;
        page_step(request, 'b');
        day.add_days(1);
    }
}

void REPORTS_SET::team_pages()
{
    log_step("Creating team reports");
    step_progress_bar_dialog();
    step_text.set("Building List of Teams");
    show_progress();
    DATABASE *league_data = database();
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < items.count(); ++i) {
        const REPORTS_SET_ITEM &item = *items.get(i);
        if (!item.flags[REPORTS_FLAG_TEAMS] || !reports_league_is_live(item.league))
            continue;
        for (int32_t t = 0; t < league_data->teams.count(); ++t) {
            TEAM *team = league_data->teams.get(t);
            // The search in the collected list keeps a team from being taken twice when two rows
            // name the same league. All-star teams get no pages.
            if (team && !team->deleted && !team->allstar_team && team->league_id == item.league->league_id
                && std::find(teams.begin(), teams.end(), team) == teams.end())
                teams.push_back(team);
        }
    }
    for (TEAM *team : teams) {
        const LEAGUE *league = league_data->get_league(team->league_id);
        step_text.set(team->name.c_str());
        show_progress();
        auto step = [&](int32_t key) {
            REPORT_PAGE_REQUEST request = request_of(key);
            request.team_id = team->team_id;
            request.league_id = team->league_id;
            return request;
        };
        page_step(step(52), 'c');
        for (const auto &[key, sets, splits] :
             {std::tuple{REPORT_KEY_TEAM_BATTING_STATS, TEAM_BATTING_SETS, TEAM_BATTING_SPLITS},
              std::tuple{REPORT_KEY_TEAM_PITCHING_STATS, TEAM_PITCHING_SETS, TEAM_PITCHING_SPLITS}}) {
            // Level 1 asks for set 0 and split 1 alone. Sets count from 0 but splits from 1, so a
            // full batting run goes from set 0, split 1 to set 1, split 74.
            const int32_t set_count = report_level == 1 ? 1 : sets;
            const int32_t split_count = report_level == 1 ? 1 : splits;
            for (int32_t set = 0; set < set_count; ++set)
                for (int32_t split = 1; split <= split_count; ++split) {
                    REPORT_PAGE_REQUEST request = step(key);
                    request.stat_set = set;
                    request.split = split;
                    page_step(request, 'c');
                }
        }
        for (int32_t key : {44, 51, 50, 53, 55, 47})
            page_step(step(key), 'c');
        const bool is_top = team->parent_team_id == 0;
        if (is_top) {
            page_step(step(56), 'c');
            page_step(step(49), 'c');
            // The league lookup may give null, so it is tested before its rules are read; pages 57
            // and 45 need both a parentless team and a league with financials.
            if (league && league->rules_financials) {
                page_step(step(57), 'c');
                page_step(step(45), 'c');
            }
        }
        if (has_affiliates(*team))
            page_step(step(46), 'c');
        for (int32_t month = 1; month <= 12; ++month) {
            REPORT_PAGE_REQUEST request = step(REPORT_KEY_TEAM_SCHEDULE);
            request.month = month;
            page_step(request, 'c');
        }
        // Keys 67 and 63 bring their monthly pages along, looked up by the team_id that step()
        // fills in.
        for (int32_t key : {67, 63, 66, 65, 64})
            news_page_steps(step(key), 'c');
    }
}
