// standard_day_bench.cpp - two of the daily passes of the standard preset
// (the major league and its minor leagues), timed through the year's first
// DAYS days as the day step runs them: every team's daily update (its
// players' status and morale, less the roster work a return from rehab
// asks for, which counts with the managers), every computer team's look for
// claims on its own waived players to take back and its waiver claims,
// the signing pass's calls for each team (free agents, offseason and
// minor-league signings), and the computer managers' roster work (each
// organisation's manage_roster call with its affiliates'). The league is made and played headless in a
// fresh scratch home, the same for a seed every run, so two builds measure
// the same work; the counts of claims and signings are printed beside the
// times for that comparison. Each pass prints its total, its average day
// beside the target and its worst day, then its processor time: on a
// machine shared with other work the wall time counts the time the bench
// waited for its core, the processor time only what it ran.
//
// standard_day_bench [seed [days]]: seed 1901 through 200 days (past the
// opening day) by default.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <time.h>

#include "app/app_state.h"
#include "installed_home.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/league_passes.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "pages/program_links.h"
#include "utilities/performance_profiler.h"

namespace {

// Targets of each pass's average day: a twentieth of the 50 ms a day the
// standard preset's 20 s year leaves for everything.
constexpr double WAIVER_DAY_TARGET_MS = 2.5;
constexpr double SIGNING_DAY_TARGET_MS = 2.5;
// The teams' daily update had 1.8 s of the 35 s year under the profiler.
constexpr double DAILY_UPDATE_DAY_TARGET_MS = 2.5;
// The computer managers had 8.8 s of the 51 s year: a tenth of 50 ms a day.
constexpr double MANAGERS_DAY_TARGET_MS = 5.0;

// One pass's time, its calls' results and its worst day.
struct PASS_TIME {
    int64_t total_ns = 0;
    int64_t cpu_ns = 0;
    int64_t day_ns = 0;
    int64_t worst_ns = 0;
    std::string worst_day;
    int64_t calls = 0;
    int64_t acted = 0;

    void end_day(const std::string &date)
    {
        if (day_ns > worst_ns) {
            worst_ns = day_ns;
            worst_day = date;
        }
        total_ns += day_ns;
        day_ns = 0;
    }
    void print(const char *name, double target_ms, int days) const
    {
        const double day_ms = static_cast<double>(total_ns) / 1e6 / std::max(1, days);
        std::printf("%-26s total %9.1f ms   a day %7.2f ms (target %4.1f ms %-4s)   worst day %8.1f ms (%s)   "
                    "%lld calls, %lld acted\n",
                    name, static_cast<double>(total_ns) / 1e6, day_ms, target_ms, day_ms <= target_ms ? "ok" : "OVER",
                    static_cast<double>(worst_ns) / 1e6, worst_day.c_str(), static_cast<long long>(calls),
                    static_cast<long long>(acted));
        std::printf("%-26s processor time %9.1f ms   a day %7.2f ms\n", "", static_cast<double>(cpu_ns) / 1e6,
                    static_cast<double>(cpu_ns) / 1e6 / std::max(1, days));
    }
};

int64_t thread_cpu_ns()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

PASS_TIME daily_update;
PASS_TIME waiver_withdrawals;
PASS_TIME waiver_claims;
PASS_TIME signings;
PASS_TIME managers;

// A wrapper in place of a link member: times its calls into the pass.
template <auto MEMBER, PASS_TIME *PASS, typename... ARGUMENTS> struct TIMED {
    inline static bool (*original)(TEAM *, ARGUMENTS...) = nullptr;
    static bool call(TEAM *team, ARGUMENTS... arguments)
    {
        const int64_t cpu_before = thread_cpu_ns();
        const int64_t before = performance_counter();
        const bool acted = original(team, arguments...);
        PASS->day_ns += performance_counter() - before;
        PASS->cpu_ns += thread_cpu_ns() - cpu_before;
        ++PASS->calls;
        PASS->acted += acted ? 1 : 0;
        return acted;
    }
    static void install()
    {
        original = ai_passes_link.*MEMBER;
        ai_passes_link.*MEMBER = &call;
    }
};

// A daily update member returns nothing; the roster work it asks for is
// timed as the managers' and taken out of its time.
template <void (*AI_PASSES_LINK::*MEMBER)(TEAM *)> struct TIMED_DAILY {
    inline static void (*original)(TEAM *) = nullptr;
    static void call(TEAM *team)
    {
        const int64_t managers_before = managers.day_ns;
        const int64_t managers_cpu_before = managers.cpu_ns;
        const int64_t cpu_before = thread_cpu_ns();
        const int64_t before = performance_counter();
        original(team);
        daily_update.day_ns += performance_counter() - before - (managers.day_ns - managers_before);
        daily_update.cpu_ns += thread_cpu_ns() - cpu_before - (managers.cpu_ns - managers_cpu_before);
        ++daily_update.calls;
    }
    static void install()
    {
        original = ai_passes_link.*MEMBER;
        ai_passes_link.*MEMBER = &call;
    }
};

// The roster link's member returns nothing: timed on its own.
struct TIMED_ROSTER_WORK {
    inline static void (*original)(TEAM *, bool, int, int) = nullptr;
    inline static int depth = 0;
    static void call(TEAM *team, bool automatic, int only_when_needed, int even_if_eliminated)
    {
        if (depth > 0) {   // asked from inside a timed call: counted there
            original(team, automatic, only_when_needed, even_if_eliminated);
            return;
        }
        ++depth;
        const int64_t cpu_before = thread_cpu_ns();
        const int64_t before = performance_counter();
        original(team, automatic, only_when_needed, even_if_eliminated);
        managers.day_ns += performance_counter() - before;
        managers.cpu_ns += thread_cpu_ns() - cpu_before;
        ++managers.calls;
        --depth;
    }
    static void install()
    {
        original = ai_roster_moves_link.manage_roster;
        ai_roster_moves_link.manage_roster = &call;
    }
};

std::string date_of(const CALENDAR_DATE &date)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int{date.year}, int{date.month}, int{date.day});
    return text;
}

}   // namespace

int main(int argc, char **argv)
{
    const uint32_t seed = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1901;
    const int days = argc > 2 ? std::atoi(argv[2]) : 200;
    install_all_links();
    start_in_fresh_home();

    TIMED_DAILY<&AI_PASSES_LINK::update_daily_player_status>::install();
    TIMED_DAILY<&AI_PASSES_LINK::update_player_morale>::install();
    TIMED<&AI_PASSES_LINK::withdraw_claimed_waiver_players, &waiver_withdrawals>::install();
    TIMED<&AI_PASSES_LINK::make_waiver_claims, &waiver_claims>::install();
    TIMED<&AI_PASSES_LINK::sign_free_agents, &signings, int>::install();
    TIMED<&AI_PASSES_LINK::sign_offseason_free_agents, &signings>::install();
    TIMED<&AI_PASSES_LINK::sign_minor_league_free_agents, &signings>::install();
    TIMED_ROSTER_WORK::install();

    PLAY_YEAR_OPTIONS year;
    year.preset = "standard";
    year.seed = seed;
    year.league = "Day " + std::to_string(seed);
    year.website = false;
    year.days = days;
    year.after_day = [] {
        const DATABASE *database = app_state.database;
        const std::string date = database && database->world ? date_of(database->world->current_date) : "";
        daily_update.end_day(date);
        waiver_withdrawals.end_day(date);
        waiver_claims.end_day(date);
        signings.end_day(date);
        managers.end_day(date);
    };
    static FILE *quiet = std::fopen("/dev/null", "w");
    play_year(year, quiet ? quiet : stdout, stderr);
    std::printf("standard preset, seed %u, its first %d days:\n", seed, days);
    daily_update.print("teams' daily update", DAILY_UPDATE_DAY_TARGET_MS, days);
    waiver_withdrawals.print("waiver withdrawals", WAIVER_DAY_TARGET_MS, days);
    waiver_claims.print("waiver claims", WAIVER_DAY_TARGET_MS, days);
    signings.print("signing pass (team calls)", SIGNING_DAY_TARGET_MS, days);
    managers.print("computer managers", MANAGERS_DAY_TARGET_MS, days);
    return 0;
}
