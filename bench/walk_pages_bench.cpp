// walk_pages_bench.cpp - the pages a person opens playing the standard
// preset's league (the major league and its minor leagues) as the general
// manager of one team, each opened as a click opens it (its opener, the
// content area installed, one frame drawn), timed in the league's first
// regular-season week: the manager's home, the team, a player, the
// simulation, the schedule, the standings, the league leaders, the league
// news, the transactions, a free agent's contract, the league home and a
// box score in the browser page; each page's best and worst of five opens
// beside the target of 100 ms. Then days of the regular season simulated
// from the simulation page, one at a time, against the same number of days
// by the day step alone (the team back in the computer's hands): the
// page's day may take at most the step's own day plus 50 ms. Other days'
// games differ, so the page's own cost is also timed directly: its days
// less the time spent in their games and day steps.
//
// walk_pages_bench [seed [team]]: seed 1901 and the team abbreviated BOS
// by default. One core: run it with taskset -c 0.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "dialogs/game/sim_dialog.h"
#include "headless_screen.h"
#include "installed_home.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/day_step.h"
#include "model/world/game_engine_link.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/sim_page.h"
#include "pages/league/standings_page.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/program_links.h"
#include "pages/start/game_entry.h"
#include "pages/transactions/contract_page.h"
#include "pages/transactions/transactions_page.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/headless/headless_backend.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"

namespace {

constexpr double OPEN_TARGET_MS = 100;
constexpr double DAY_MARGIN_MS = 50;
constexpr int OPENS = 5;
constexpr int SIM_DAYS = 5;
// Days into the regular season before the pages are opened: a few box
// scores, lines and news to show.
constexpr int SEASON_DAYS = 5;

using CLOCK = std::chrono::steady_clock;

double ms_since(CLOCK::time_point since)
{
    return std::chrono::duration<double, std::milli>(CLOCK::now() - since).count();
}

struct WALK_PAGE {
    const char *name;
    std::function<void()> open;
};

// The opener's page installed in the content area and drawn once.
double time_open(PAGE_MANAGER &manager, const WALK_PAGE &page)
{
    const auto begun = CLOCK::now();
    page.open();
    manager.install_area_pages(AREA_CONTENT);
    manager.frame();
    return ms_since(begun);
}

// The newest box score the league's games wrote.
std::string newest_box_score(const DATABASE &database)
{
    std::string newest;
    int32_t newest_id = -1;
    std::error_code error;
    if (!database.box_scores_folder)
        return newest;
    for (const auto &entry : std::filesystem::directory_iterator(database.box_scores_folder->native_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("game_box_", 0) != 0 || entry.path().extension() != ".html")
            continue;
        const int32_t id = std::atoi(name.c_str() + 9);
        if (id > newest_id) {
            newest_id = id;
            newest = name;
        }
    }
    return newest;
}

// The time the page's days spend in the engine's games and the day step,
// which the page's own cost leaves out.
double engine_ms = 0;
void (*engine_sim_a_game)(SCHEDULED_GAME *) = nullptr;

void timed_sim_a_game(SCHEDULED_GAME *game)
{
    const auto begun = CLOCK::now();
    engine_sim_a_game(game);
    engine_ms += ms_since(begun);
}

bool timed_day_step(WORLD *world, bool show_progress)
{
    const auto begun = CLOCK::now();
    const bool stepped = advance_world(world, show_progress);
    engine_ms += ms_since(begun);
    return stepped;
}

// Frames of the simulation page until it hands the content area back.
int run_sim_page(PAGE_MANAGER &manager, const CALENDAR_DATE &target)
{
    if (start_simulation(SIM_TARGET{SIM_TARGET_DATE, 0, target}) != PMC_INSTALL_PAGES)
        return -1;
    manager.install_area_pages(AREA_CONTENT);
    // The page steps on its timer: the headless clock moves a frame's time
    // at each frame, as a screen's would.
    auto *headless = dynamic_cast<HEADLESS_BACKEND *>(platform_backend());
    int frames = 0;
    while (manager.get_area_page_id(AREA_CONTENT) == SIMULATION_PAGE_ID && frames < 1000000) {
        if (headless)
            headless->advance_clock(16);
        manager.frame();
        ++frames;
    }
    return frames;
}

void measure(PAGE_MANAGER &manager, const std::string &abbr)
{
    DATABASE &database = *app_state.database;
    WORLD &world = *database.world;
    LEAGUE *league = database.get_main_league();
    app_state.current_league_id = league->league_id;
    // The human manager takes the team now: had he run it through the
    // spring, its tasks (a designation running out) would have stopped the
    // headless days.
    HUMAN_MANAGER *human = database.active_human_manager;
    TEAM *team = nullptr;
    for (int32_t i = 0; i < database.teams.count() && !team; ++i)
        if (TEAM *candidate = database.teams.get(i); candidate && candidate->abbr.compare_text(abbr.c_str(), true) == 0
                                                     && candidate->league_id == league->league_id)
            team = candidate;
    if (!human || !team) {
        std::printf("no human manager or no team %s: the pages need both\n", abbr.c_str());
        return;
    }
    human->team_id = team->team_id;
    human->organization_id = team->team_id;
    human->league_id = team->league_id;
    human->on_vacation = 1;
    team->human_team = 1;
    // The headless new game leaves the start screen's areas as they were:
    // the game's bars and content area shown, as the program shows them on
    // entering the game. Hidden, the content area's pages draw nothing and
    // the simulation page never gets a frame's turn.
    leave_start_screen(&manager);
    // A regular of the team, and a free agent for the contract page.
    PLAYER *regular = nullptr, *free_agent = nullptr;
    for (PLAYER *player : database.active_players) {
        if (!regular && player->team_id == team->team_id && player->position != 1)
            regular = player;
        if (!free_agent && player->team_id == 0)
            free_agent = player;
    }
    const std::string box = newest_box_score(database);
    const int32_t team_id = team->team_id, league_id = league->league_id;
    const int32_t regular_id = regular ? regular->player_id : 0, free_agent_id = free_agent ? free_agent->player_id : 0;
    const std::vector<WALK_PAGE> pages = {
        {"manager home", [] { open_manager_home_page(MANAGER_VIEW_HOME); }},
        {"team", [team_id] { global_command_link.open_team_page(nullptr, team_id); }},
        {"player", [regular_id] { global_command_link.open_player_page(nullptr, regular_id); }},
        // Of today's date it has nothing to play: drawn once, it hands the
        // content area back to the page before (the id printed is that one's).
        {"simulation",
         [&manager, &world] {
             (new SIM_PAGE(&manager, SIM_TARGET_DATE, 0, world.current_date))->install_content_page(1);
         }},
        {"schedule",
         [&manager] { (new LEAGUE_SCHEDULE_PAGE(&manager, SCHEDULE_TAB_UPCOMING))->install_content_page(1); }},
        {"standings", [] { open_league_standings_page(STANDINGS_TAB_STANDINGS); }},
        {"league leaders", [] { open_league_stats_page(LEAGUE_STATS_TAB_BATTING); }},
        {"league news", [] { open_league_news_page(0, 0); }},
        {"transactions", [] { open_transactions_page(0, 0, 0); }},
        {"contract", [free_agent_id] { open_contract_page(free_agent_id, CONTRACT_OFFER::KIND_NEW, 0); }},
        {"league home", [league_id] { global_command_link.open_league_home_page(nullptr, league_id); }},
        {"browser box score",
         [&database, box] { global_command_link.open_browser_page(*database.box_scores_folder, box.c_str()); }},
    };
    std::printf("%s, %d teams, %zu players, on %04d-%02d-%02d; %s's general manager; box score %s\n",
                league->name.c_str(), static_cast<int>(database.teams.count()), database.active_players.size(),
                int{world.current_date.year}, int{world.current_date.month}, int{world.current_date.day},
                team->abbr.c_str(), box.empty() ? "none" : box.c_str());
    std::printf("%-20s %9s %9s   target %.0f ms\n", "page (opened 5x)", "best ms", "worst ms", OPEN_TARGET_MS);
    for (const WALK_PAGE &page : pages) {
        double best = 1e9, worst = 0;
        for (int i = 0; i < OPENS; ++i) {
            const double ms = time_open(manager, page);
            best = std::min(best, ms);
            worst = std::max(worst, ms);
        }
        // The page shown is the one opened: a refused opener would time nothing.
        std::printf("%-20s %9.1f %9.1f   %-4s (page id %d)\n", page.name, best, worst,
                    best <= OPEN_TARGET_MS ? "ok" : "OVER", static_cast<int>(manager.get_area_page_id(AREA_CONTENT)));
        std::fflush(stdout);
    }

    // Days from the simulation page, then as many by the day step, with the
    // team back in the computer's hands: the auto-play day refuses a day
    // while the human team has a task waiting, which the headless days
    // cannot answer.
    human->team_id = 0;
    human->organization_id = 0;
    team->human_team = 0;
    request_sim_interrupt(false, VOND_STRING(), SIM_INTERRUPT_NO_PAGE, 0);
    // The simulation page, not the simple day loop of the faster preference;
    // the pages opened above leave the content area's history (a kept
    // simulation page of today's date among them, which a new one would
    // return to at once).
    app_state.local_user.auto_play_shows_standings = true;
    manager.reset_area(AREA_CONTENT);
    double page_ms = 0;
    int page_days = 0, page_frames = 0;
    engine_ms = 0;
    engine_sim_a_game = game_engine_link.sim_a_game;
    game_engine_link.sim_a_game = timed_sim_a_game;
    set_auto_play_day_step(timed_day_step);
    for (int day = 0; day < SIM_DAYS; ++day) {
        CALENDAR_DATE target = world.current_date;
        target.add_days(1);
        const CALENDAR_DATE start = world.current_date;
        request_sim_interrupt(false, VOND_STRING(), SIM_INTERRUPT_NO_PAGE, 0);
        const auto begun = CLOCK::now();
        const int frames = run_sim_page(manager, target);
        if (frames < 0) {
            std::printf("the simulation page did not start: %s\n",
                        is_sim_interrupt_raised() ? get_sim_interrupt().message.c_str() : "no interrupt");
            break;
        }
        page_ms += ms_since(begun);
        page_frames += frames;
        page_days += world.current_date.days_between(start);
        if (world.current_date.same_day(start)) {
            std::printf("the simulation page stopped before the day's end (%d frames, page %d): %s\n", frames,
                        static_cast<int>(manager.get_area_page_id(AREA_CONTENT)),
                        is_sim_interrupt_raised() ? get_sim_interrupt().message.c_str() : "no interrupt raised");
            break;
        }
    }
    game_engine_link.sim_a_game = engine_sim_a_game;
    set_auto_play_day_step(nullptr);
    double step_ms = 0;
    int step_days = 0;
    for (int day = 0; day < SIM_DAYS; ++day) {
        const auto begun = CLOCK::now();
        if (!advance_world(&world, false))
            break;
        step_ms += ms_since(begun);
        ++step_days;
    }
    const double page_day = page_days > 0 ? page_ms / page_days : 0, step_day = step_days > 0 ? step_ms / step_days : 0;
    std::printf("a day from the simulation page %8.1f ms (%d days)\n", page_day, page_days);
    std::printf("a day by the day step alone    %8.1f ms (%d days)\n", step_day, step_days);
    if (page_days > 0) {
        // Other days' games differ: beside the difference of the two runs,
        // the page's time less its own days' games and steps.
        const double own = (page_ms - engine_ms) / page_days;
        std::printf("the page's days less the step  %8.1f ms (%d frames a day)\n", page_day - step_day,
                    page_frames / page_days);
        std::printf("the page's own cost a day      %8.1f ms   target %.0f ms   %s\n", own, DAY_MARGIN_MS,
                    own <= DAY_MARGIN_MS ? "ok" : "OVER");
    } else
        std::printf("the page's own cost a day: not measured, the page played no day\n");
}

}   // namespace

int main(int argc, char **argv)
{
    const uint32_t seed = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1901;
    const std::string abbr = argc > 2 ? argv[2] : "BOS";
    std::unique_ptr<PAGE_MANAGER> manager = open_headless_screen(1280, 800);
    // The screen's scratch home gives way to one with the game data.
    start_in_fresh_home();
    install_all_links();
    PLAY_YEAR_OPTIONS year;
    year.preset = "standard";
    year.seed = seed;
    year.league = "Walk " + std::to_string(seed);
    year.website = false;
    int season_days = -1;
    bool measured = false;
    year.stop_requested = [&] {
        const LEAGUE *league = app_state.database ? app_state.database->get_main_league() : nullptr;
        if (measured || !league || league->league_state != LEAGUE_STATE_REGULAR_SEASON)
            return measured;
        if (++season_days < SEASON_DAYS)
            return false;
        measured = true;
        measure(*manager, abbr);
        return true;
    };
    static FILE *quiet = std::fopen("/dev/null", "w");
    const int result = play_year(year, quiet ? quiet : stdout, stderr);
    if (!measured)
        std::printf("the run ended (%d) before the regular season\n", result);
    close_headless_screen(&manager);
    return measured ? 0 : 1;
}
