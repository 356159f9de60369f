// standard_day_bench.cpp - two of the daily passes of the standard preset
// (the major league and its minor leagues) on one day of its regular
// season, each timed alone: every computer team's waiver claims, then every
// league's signing pass. The league is made and played headless up to that
// day (not measured) in a fresh scratch home, the same league for a seed
// every run, so two builds measure the same work; the passes' results (the
// claims, the signings) are printed beside the times for that comparison.
//
// standard_day_bench [seed [day]]: seed 1901 and the 1st of May by default
// (day counts from the regular season's first).
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/game_data_install.h"
#include "model/leagues/league.h"
#include "model/links/league_passes.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "scratch_home.h"
#include "utilities/performance_profiler.h"

namespace {

constexpr double WAIVER_DAY_TARGET_MS = 100;
constexpr double SIGNING_PASS_TARGET_MS = 100;

double cpu_ms()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3
           + usage.ru_stime.tv_usec / 1e3;
}

struct TIMED {
    double wall_ms = 0;
    double cpu_ms = 0;
};

template <typename WORK> TIMED time_of(WORK work)
{
    const double cpu_before = cpu_ms();
    const int64_t before = performance_counter();
    work();
    return {static_cast<double>(performance_counter() - before) / 1e6, cpu_ms() - cpu_before};
}

void print_row(const char *name, const TIMED &timed, double target_ms, const std::string &result)
{
    std::printf("%-34s %10.1f ms wall %10.1f ms cpu   target %6.0f ms %-4s  %s\n", name, timed.wall_ms,
                timed.cpu_ms, target_ms, timed.cpu_ms <= target_ms ? "ok" : "OVER", result.c_str());
}

int waivers_on_the_wire(const DATABASE &database)
{
    int count = 0;
    for (const PLAYER *player : database.active_players)
        if (player && player->is_on_waivers)
            ++count;
    return count;
}

int claimed_players(const DATABASE &database)
{
    int count = 0;
    for (const PLAYER *player : database.active_players)
        if (player && player->claimed_team_id != 0)
            ++count;
    return count;
}

int free_agents(const DATABASE &database)
{
    int count = 0;
    for (const PLAYER *player : database.active_players)
        if (player && player->free_agent)
            ++count;
    return count;
}

void measure_day(DATABASE &database)
{
    WORLD &world = *database.world;
    std::printf("standard preset on %04d-%02d-%02d: %d teams, %d players, %d on waivers, %d free agents\n",
                int{world.current_date.year}, int{world.current_date.month}, int{world.current_date.day}, database.teams.count(),
                static_cast<int>(database.active_players.size()), waivers_on_the_wire(database), free_agents(database));
    // Every computer team's claims, in the teams' order (the day's own pass
    // draws the order; here it is fixed so both builds do the same work).
    int claiming_teams = 0;
    const TIMED claims = time_of([&] {
        for (int32_t i = 0; i < database.teams.count(); ++i)
            if (TEAM *team = database.teams.get(i); team && ai_passes_link.make_waiver_claims(team))
                ++claiming_teams;
    });
    print_row("waiver claims, one day", claims, WAIVER_DAY_TARGET_MS,
              std::to_string(claiming_teams) + " teams claimed, " + std::to_string(claimed_players(database))
                  + " players claimed");
    const int before = free_agents(database);
    const TIMED signing = time_of([&] {
        for (int32_t i = 0; i < world.leagues.count(); ++i)
            if (LEAGUE *league = world.leagues.get(i); league && !league->league_inactive)
                league->run_signing_pass();
    });
    print_row("signing pass, every league", signing, SIGNING_PASS_TARGET_MS,
              std::to_string(before - free_agents(database)) + " free agents signed");
}

}   // namespace

int main(int argc, char **argv)
{
    const uint32_t seed = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1901;
    const int day = argc > 2 ? std::atoi(argv[2]) : 0;
    install_all_links();
    use_fresh_scratch_home();
    FOLDER installed;
    if (installed.set("$APPDATA"))
        set_custom_folder_root("$MYAPPDATA", installed);
    app_state.config.set_for_run(INSTALLED_DATA_VERSION_SETTING, 0);
    install_game_files();
    APP_FRAMEWORK::load_basic_game_data();

    PLAY_YEAR_OPTIONS year;
    year.preset = "standard";
    year.seed = seed;
    year.league = "Day " + std::to_string(seed);
    year.website = false;
    bool measured = false;
    int season_days = 0;
    year.after_day = [&] {
        DATABASE *database = app_state.database;
        if (measured || !database || !database->world)
            return;
        const LEAGUE *main_league = first_top_league(*database);
        if (!main_league || main_league->league_state != LEAGUE_STATE_REGULAR_SEASON)
            return;
        const CALENDAR_DATE &today = database->world->current_date;
        const bool is_the_day = day > 0 ? ++season_days > day : today.month >= 5;
        if (!is_the_day)
            return;
        measure_day(*database);
        measured = true;
    };
    year.stop_requested = [&measured] { return measured; };
    static FILE *quiet = std::fopen("/dev/null", "w");
    play_year(year, quiet ? quiet : stdout, stderr);
    if (!measured)
        std::printf("the year ended before the day to measure\n");
    return 0;
}
