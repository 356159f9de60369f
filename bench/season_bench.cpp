// season_bench.cpp - a whole regular season of thirty teams, 2,430 games
// pitch by pitch, built and played as a user's league runs, then saved and
// loaded; each figure printed for three seeds and their median. Then each
// seed's league totals once its engine is calibrated to them by test
// seasons, as a new league's is (not timed into the season's figures).
//
// season_bench [--no-calibration] [--news] [--site FOLDER [--report-level N]]
// [seeds...]: the
// seeds, 1901 1902 1903 by default; --no-calibration skips the calibrated
// seasons; --news installs the mail and news composers, so that the
// season's feats, injuries and suspensions are written as the program
// writes them; --site keeps the first seed's league website in FOLDER: the
// box scores and live page written as the season is played, then every
// page of one report run with a full set, an index of the files it
// listed ("site_check_index.html"), the league's home page as of the last
// day of play, and the season's almanac; --report-level 0 makes that run
// write the team statistics pages of every kind and split.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "allocation_counter.h"
#include "dialogs/game/season_test_simulation.h"
#include "app/app_state.h"
#include "engine/commentary/install_commentary.h"
#include "engine/engine_link.h"
#include "engine/links/commentary.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/reports.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "news/news_links.h"
#include "platform/folder.h"
#include "reports/engine/almanac.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/real_time_page.h"
#include "reports/engine/reports_set.h"
#include "reports/engine/template_cache.h"
#include "reports/league/league_home_page.h"
#include "reports/league/top_systems_page.h"
#include "reports/reports_links.h"
#include "setup/historical/total_modifier_adjustment.h"
#include "setup/links/test_season.h"
#include "game_data.h"
#include "scratch_home.h"
#include "utilities/folder_copy.h"
#include "utilities/txt_file_cache.h"
#include "season_league.h"
#include "seed_table.h"
#include "site_report_run.h"

namespace {

using CLOCK = std::chrono::steady_clock;

double seconds_since(CLOCK::time_point start)
{
    return std::chrono::duration<double>(CLOCK::now() - start).count();
}

// This thread's processor time: unlike the wall time it does not follow the
// machine's load, so a run beside others' work still compares.
double thread_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct RUN {
    double build_s = 0;
    double season_s = 0;
    double season_cpu_s = 0;
    double games_per_s = 0;
    double pa_per_s = 0;
    double pitches_per_s = 0;
    double allocations_per_game = 0;
    double save_s = 0;
    double load_s = 0;
    double folder_mb = 0;
    SEASON_LEAGUE::TOTALS totals;
    std::string standings;
    std::string summary;
};

// The world's default record keeping unless told otherwise: the game
// logs and replays of the chosen leagues (0 "All Leagues", 5 none).
constexpr int DEFAULT_SCOPE = -1;
constexpr int SITE_BOX_SCORE_DAYS = 3;

// The day of the schedule's last played game.
CALENDAR_DATE last_day_of_play(const WORLD &world)
{
    CALENDAR_DATE last_day;
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        if (game && game->played && !game->deleted)
            last_day.set_date(CALENDAR_MONTH(game->month), CALENDAR_YEAR(game->year), CALENDAR_DAY(game->day));
    }
    return last_day;
}

// The whole site as one report run writes it (every page group and key),
// the index of every file it listed, and the league's html tree copied
// into site_path (made when missing); then the season's almanac of box
// scores and game logs, copied beside it as "almanac_<year>".
// The report level of the site's run (--report-level); -1 keeps the set's.
int site_report_level = -1;

bool write_site(SEASON_LEAGUE &league, const std::string &site_path)
{
    FOLDER site;
    std::error_code error;
    std::filesystem::create_directories(site_path, error);
    if (!site.set_from_existing_path(std::filesystem::absolute(site_path).string().c_str()))
        return false;
    // The bench league's structure is unnamed and plays for no wild card;
    // the site's league is named and plays for one, as a user's league
    // does, so that its standings pages show both kinds of table.
    LEAGUE &shown = *league.database.get_league(SEASON_LEAGUE::LEAGUE_ID);
    static const char *const SUB_LEAGUE_NAMES[] = {"Atlantic", "Pacific"};
    static const char *const DIVISION_NAMES[] = {"East", "Central", "West"};
    for (int32_t s = 0; s < shown.sub_league_count() && s < 2; ++s) {
        shown.get_sub_league(s)->name.set(SUB_LEAGUE_NAMES[s]);
        for (int32_t d = 0; d < shown.get_sub_league(s)->division_count() && d < 3; ++d)
            shown.get_division(s, d)->name.set(DIVISION_NAMES[d]);
    }
    if (shown.num_wild_cards == 0)
        shown.num_wild_cards = 1;
    // The bench names no annual prospect list (it plays no opening day), so
    // the site ranks its prospects as a world with dynamic rankings does.
    league.world().top_prospect_list = 1;
    // The player pages show their rating stars, as a league without the
    // complete scouting system shows them.
    league.world().use_scouts = 0;
    // The season's injuries have healed by its end; a few players of two
    // teams are hurt, so that the injury report has tables to show.
    for (int32_t team_id : {2, 3}) {
        TEAM *team = league.database.get_team(team_id);
        if (!team)
            continue;
        team->get_roster();
        const int16_t days[] = {1000, 45, 12};
        for (int32_t i = 0; i < team->players.count() && i < 3; ++i) {
            PLAYER &player = *team->players.get_as<PLAYER>(i);
            player.injury_is_injured = 1;
            player.injury_left = days[i];
            player.injury_text.set(i == 0 ? "Sore elbow" : i == 1 ? "Torn hamstring" : "Bruised wrist");
            if (i == 1) {
                team->disabled_list[0] = player.player_id;
                player.is_on_dl60 = 1;
                player.injury_dl_left = 15;
            }
        }
    }
    {
        REPORTS_SET set;
        if (!site_report_run::write_whole_site(&set, site_report_level)) {
            std::fprintf(stderr, "the report run did not end normally\n");
            return false;
        }
        std::fprintf(stderr, "report run: %d files listed, %u pages\n", set.listed_count, g_report_page_count);
    }
    // The run comes after the season, when no game is left: the home page
    // is written again as of the last day of play, so that it shows that
    // day's games and the day before's results.
    WORLD &world = league.world();
    const CALENDAR_DATE today = world.current_date;
    world.current_date = last_day_of_play(world);
    make_league_home_page(SEASON_LEAGUE::LEAGUE_ID);
    world.current_date = today;
    // The run writes the top systems page only for a league with minor
    // leagues, which the bench league has none of; its organisations are
    // ranked all the same.
    make_top_minor_league_systems_report(SEASON_LEAGUE::LEAGUE_ID);
    if (!league.database.html_folder || !copy_tree(*league.database.html_folder, site, true, true))
        return false;

    const int32_t year = league.database.get_league(SEASON_LEAGUE::LEAGUE_ID)->season_year;
    {
        REPORTS_SET almanac_set;
        almanac_set.make_season_almanac_set(ALMANAC_PROFILE_BOX_SCORES_AND_LOGS);
    }
    generate_almanac_reports(year);
    const std::string almanac_name = "almanac_" + std::to_string(year);
    FOLDER almanac;
    FOLDER almanac_copy;
    almanac_copy.assign(site);
    return league.database.open_league_folder(&almanac) && almanac.enter_subfolder("news")
        && almanac.enter_subfolder(almanac_name.c_str()) && almanac_copy.enter_subfolder(almanac_name.c_str(), true)
        && copy_tree(almanac, almanac_copy, true, true);
}

// The live page of the last day played, as the broadcast shows it once
// that day's games are over.
bool write_site_real_time_page(SEASON_LEAGUE &league)
{
    WORLD &world = league.world();
    const CALENDAR_DATE today = world.current_date;
    world.current_date = last_day_of_play(world);
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        world.leagues.get(i)->broadcast_real_time_sim = 1;
    const bool written = make_real_time_sim_page(false);
    world.current_date = today;
    return written;
}

RUN run_season(uint32_t seed, int record_scope = DEFAULT_SCOPE, const char *site_path = nullptr)
{
    RUN run;
    const std::string folder_name = "Season" + std::to_string(seed) + "_" + std::to_string(record_scope + 1) + ".lg";
    const auto build_start = CLOCK::now();
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = seed}, folder_name.c_str());
    run.build_s = seconds_since(build_start);
    league->make_folder();
    if (record_scope != DEFAULT_SCOPE) {
        league->world().save_game_logs_from = static_cast<uint8_t>(record_scope);
        league->world().save_replays_from = static_cast<uint8_t>(record_scope);
        league->world().save_box_scores_from = static_cast<uint8_t>(record_scope);
    }
    if (!league->imported_world || !league->scheduled)
        std::fprintf(stderr, "seed %u: world file %s, schedule %s\n", seed, league->imported_world ? "read" : "missing",
                     league->scheduled ? "made" : "failed");

    // The website's news pages need the lines the season writes.
    if (site_path && !app_state.txt_file_cache)
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(3000);
    const auto season_start = CLOCK::now();
    const double season_cpu_start = thread_seconds();
    // The site gets the box score pages of every game of its first days;
    // the rest of the season is played as the figures' runs are.
    const uint8_t box_score_scope = league->world().save_box_scores_from;
    const COMMENTARY_LINK commentary_before = commentary_link();
    if (site_path) {
        league->world().save_box_scores_from = SAVE_ALL_LEAGUES;
        league->world().save_game_logs_from = SAVE_ALL_LEAGUES;   // every game's log becomes a page
        install_commentary();   // which the commentary writes; only for this run
        // A name holding markup, which the pages must show as text.
        if (TEAM *team = league->database.get_team(1))
            team->nickname.set("<b>Bold</b>");
        // The season foretold on its opening day, as the day step does it.
        install_season_test_link();
        reports_day_link.make_preseason_prediction_report(SEASON_LEAGUE::LEAGUE_ID, true);
        install_setup_test_season_link(nullptr);
        if (PLAYER *player = league->database.get_player(1))
            player->set_nick_name("<b>\"Ace\"</b>");
        for (int day = 1; day < SITE_BOX_SCORE_DAYS; ++day)
            league->play_day();
    }
    league->play_day();
    // The bench plays no day step; the site's league is ranked as a Monday
    // ranks it after its first days, so that the season's last page shows
    // each team's move since.
    if (site_path)
        reports_day_link.make_team_power_rankings_page(SEASON_LEAGUE::LEAGUE_ID, true);
    if (site_path && !write_site_real_time_page(*league))
        std::fprintf(stderr, "seed %u: the real-time page could not be written\n", seed);
    league->world().save_box_scores_from = box_score_scope;
    const int32_t first_day_games = league->games_played();
    const int64_t allocations_before = allocations_so_far();
    league->play_season();
    const int64_t allocations = allocations_so_far() - allocations_before;
    run.season_s = seconds_since(season_start);
    run.season_cpu_s = thread_seconds() - season_cpu_start;

    const int32_t games = league->games_played();
    run.totals = league->totals();
    const int64_t pitches = league->pitches_thrown;
    run.games_per_s = games / run.season_s;
    run.pa_per_s = static_cast<double>(run.totals.plate_appearances) / run.season_s;
    run.pitches_per_s = static_cast<double>(pitches) / run.season_s;
    run.allocations_per_game =
        games > first_day_games ? static_cast<double>(allocations) / (games - first_day_games) : 0;
    // The games played and the first five of the standings.
    const std::string summary = league->summary();
    size_t end = 0;
    for (int line = 0; line < 6 && end != std::string::npos; ++line)
        end = summary.find('\n', end + (line > 0 ? 1 : 0));
    run.standings = summary.substr(0, end == std::string::npos ? summary.size() : end + 1);
    run.summary = summary;
    if (site_path) {
        set_commentary_link(commentary_before);
    }
    if (site_path && !write_site(*league, site_path))
        std::fprintf(stderr, "seed %u: the site could not be written to %s\n", seed, site_path);

    const auto save_start = CLOCK::now();
    const bool saved = league->save();
    run.save_s = seconds_since(save_start);
    FOLDER folder;
    league->database.open_league_folder(&folder);
    run.folder_mb = static_cast<double>(folder_bytes(folder.native_path())) / (1024.0 * 1024.0);
    league.reset();

    DATABASE loaded(folder_name.c_str());
    app_state.database = &loaded;
    const auto load_start = CLOCK::now();
    const bool read = loaded.load_database(true);
    run.load_s = seconds_since(load_start);
    app_state.database = nullptr;
    if (!saved || !read)
        std::fprintf(stderr, "seed %u: save %s, load %s\n", seed, saved ? "ok" : "failed", read ? "ok" : "failed");
    return run;
}

// The batting modifiers the calibration moves, by name.
struct MODIFIER {
    const char *name;
    double LEAGUE::*field;
};
const MODIFIER CALIBRATED_MODIFIERS[] = {
    {"league_totals_mod_h", &LEAGUE::league_totals_mod_h},   {"league_totals_mod_d", &LEAGUE::league_totals_mod_d},
    {"league_totals_mod_t", &LEAGUE::league_totals_mod_t},   {"league_totals_mod_hr", &LEAGUE::league_totals_mod_hr},
    {"league_totals_mod_k", &LEAGUE::league_totals_mod_k},   {"league_totals_mod_bb", &LEAGUE::league_totals_mod_bb},
    {"league_totals_mod_hp", &LEAGUE::league_totals_mod_hp},
};

// The seed's league calibrated to its totals by the game's test seasons, as
// a new league's is, then its measured season played.
struct CALIBRATED_RUN {
    double seconds = 0;
    double cpu_seconds = 0;
    std::vector<double> modifiers;   // CALIBRATED_MODIFIERS' values after it
    SEASON_LEAGUE::TOTALS totals;
};

CALIBRATED_RUN run_calibrated_season(uint32_t seed)
{
    CALIBRATED_RUN run;
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.seed = seed});
    install_season_test_link();
    const auto start = CLOCK::now();
    const double cpu_start = thread_seconds();
    adjust_total_modifiers(&league.league(), true);
    run.seconds = seconds_since(start);
    run.cpu_seconds = thread_seconds() - cpu_start;
    install_setup_test_season_link(nullptr);
    for (const MODIFIER &modifier : CALIBRATED_MODIFIERS)
        run.modifiers.push_back(league.league().*modifier.field);
    league.play_season();
    run.totals = league.totals();
    return run;
}

// The seasons' league totals beside the major level's targets.
void print_totals(const char *title, const std::vector<uint32_t> &seeds,
                  const std::vector<SEASON_LEAGUE::TOTALS> &seasons)
{
    const SEASON_LEAGUE::TOTALS target = SEASON_LEAGUE::targets();
    struct TOTAL {
        const char *name;
        double SEASON_LEAGUE::TOTALS::*field;
        bool has_target;
    };
    const TOTAL totals[] = {
        {"AVG", &SEASON_LEAGUE::TOTALS::avg, true},
        {"OBP", &SEASON_LEAGUE::TOTALS::obp, true},
        {"SLG", &SEASON_LEAGUE::TOTALS::slg, true},
        {"BABIP", &SEASON_LEAGUE::TOTALS::babip, true},
        {"K/PA", &SEASON_LEAGUE::TOTALS::k_pa, true},
        {"BB/PA", &SEASON_LEAGUE::TOTALS::bb_pa, true},
        {"HR/AB", &SEASON_LEAGUE::TOTALS::hr_ab, true},
        {"runs per team-game", &SEASON_LEAGUE::TOTALS::runs_per_team_game, false},
        {"extra-inning share", &SEASON_LEAGUE::TOTALS::extra_inning_share, false},
    };
    print_seed_heading(title, seeds, "target");
    for (const TOTAL &total : totals) {
        std::printf("%-36s", total.name);
        for (const SEASON_LEAGUE::TOTALS &season : seasons)
            std::printf("%10.3f", season.*total.field);
        if (total.has_target)
            std::printf("%10.3f\n", target.*total.field);
        else
            std::printf("%10s\n", "-");
    }
}

// Each seed calibrated and its season played again: the totals, the
// calibration's own time and the modifiers it came to.
void print_calibrated_totals(const std::vector<uint32_t> &seeds)
{
    std::vector<CALIBRATED_RUN> runs;
    std::vector<SEASON_LEAGUE::TOTALS> seasons;
    for (uint32_t seed : seeds) {
        runs.push_back(run_calibrated_season(seed));
        seasons.push_back(runs.back().totals);
    }
    print_totals("league totals after calibration", seeds, seasons);
    std::printf("%-36s", "calibration, 3 test seasons (s)");
    for (const CALIBRATED_RUN &run : runs)
        std::printf("%10.3f", run.seconds);
    std::printf("%10s\n", "-");
    std::printf("%-36s", "calibration, processor time (s)");
    for (const CALIBRATED_RUN &run : runs)
        std::printf("%10.3f", run.cpu_seconds);
    std::printf("%10s\n", "-");

    print_seed_heading("calibrated modifiers", seeds, "");
    for (size_t m = 0; m < std::size(CALIBRATED_MODIFIERS); ++m) {
        std::printf("%-36s", CALIBRATED_MODIFIERS[m].name);
        for (const CALIBRATED_RUN &run : runs)
            std::printf("%10.3f", run.modifiers[m]);
        std::printf("\n");
    }
}

}   // namespace

int main(int argc, char **argv)
{
    use_scratch_home();
    // Every game's box score is written with the shipped templates.
    install_shipped_game_data();
    install_game_engine();
    install_reports();
    std::vector<uint32_t> seeds;
    const char *site_path = nullptr;
    // "--season-only" plays the seeds without game logs and prints each
    // whole summary: a short run for profiling and for comparing results.
    bool season_only = false;
    bool calibrated = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--season-only") == 0)
            season_only = true;
        else if (std::strcmp(argv[i], "--no-calibration") == 0)
            calibrated = false;
        else if (std::strcmp(argv[i], "--news") == 0)
            install_news_links();
        else if (std::strcmp(argv[i], "--site") == 0 && i + 1 < argc)
            site_path = argv[++i];
        else if (std::strcmp(argv[i], "--report-level") == 0 && i + 1 < argc)
            site_report_level = std::atoi(argv[++i]);
        else
            seeds.push_back(static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    }
    if (seeds.empty())
        seeds = {1901, 1902, 1903};
    std::vector<RUN> runs;
    // The figures are of the season without game logs and replays; the
    // table after them sets the world's default and "All Leagues" beside.
    for (uint32_t seed : seeds) {
        runs.push_back(run_season(seed, SAVE_NONE, runs.empty() ? site_path : nullptr));
        std::printf("seed %u:\n%s", seed, (season_only ? runs.back().summary : runs.back().standings).c_str());
    }

    struct FIGURE {
        const char *name;
        double RUN::*field;
        const char *format;
    };
    const FIGURE figures[] = {
        {"build the league (s)", &RUN::build_s, "%10.3f"},
        {"regular season wall time (s)", &RUN::season_s, "%10.3f"},
        {"regular season processor time (s)", &RUN::season_cpu_s, "%10.3f"},
        {"games per second", &RUN::games_per_s, "%10.0f"},
        {"plate appearances per second", &RUN::pa_per_s, "%10.0f"},
        {"pitches per second", &RUN::pitches_per_s, "%10.0f"},
        {"allocations per game after day 1", &RUN::allocations_per_game, "%10.1f"},
        {"save (s)", &RUN::save_s, "%10.3f"},
        {"load (s)", &RUN::load_s, "%10.3f"},
        {"league folder (MB)", &RUN::folder_mb, "%10.2f"},
    };
    print_seed_heading("figure", seeds, "median");
    for (const FIGURE &figure : figures) {
        std::vector<double> values;
        for (const RUN &run : runs)
            values.push_back(run.*figure.field);
        print_seed_row(figure.name, values, figure.format);
    }
    if (season_only)
        return 0;
    // The same season with the world's default record keeping (the game
    // logs of major-league games, the replays of human teams') and with
    // every game's log and replay written ("All Leagues").
    std::printf("\n%-36s%10s%10s%10s\n", "game logs and replays (first seed)", "none", "default", "all");
    const RUN standard = run_season(seeds[0], DEFAULT_SCOPE);
    const RUN all = run_season(seeds[0], SAVE_ALL_LEAGUES);
    std::printf("%-36s%10.3f%10.3f%10.3f\n", "regular season wall time (s)", runs[0].season_s, standard.season_s,
                all.season_s);
    std::printf("%-36s%10.0f%10.0f%10.0f\n", "games per second", runs[0].games_per_s, standard.games_per_s,
                all.games_per_s);
    std::printf("%-36s%10.2f%10.2f%10.2f\n", "league folder (MB)", runs[0].folder_mb, standard.folder_mb,
                all.folder_mb);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-36s%10.1f\n", "peak resident memory (MB)", usage.ru_maxrss / 1024.0);

    std::vector<SEASON_LEAGUE::TOTALS> built;
    for (const RUN &run : runs)
        built.push_back(run.totals);
    print_totals("league totals", seeds, built);
    if (calibrated)
        print_calibrated_totals(seeds);
    return 0;
}
