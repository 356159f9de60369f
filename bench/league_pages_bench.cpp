// league_pages_bench.cpp - the league pages of the standard new game's
// major league after a month of games: one build of the league home page on
// each of its tabs with the four leaderboards, one frame of its scrolling
// scores strip, one build of the schedule page's "Scores" and of its live
// scoreboard; and days played through the simulation page's frames against
// the day step alone; and the history page's all-players list; the league
// statistics page's leaders, streaks and hot and cold tabs; and the spring
// page's batting leaders in spring training and the team page's statistics
// tabs; milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/front_office.h"
#include "engine/engine_link.h"
#include "installed_home.h"
#include "app/app_state.h"
#include "app/new_game_request.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/people/fielding_lines.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/score_update.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_in_progress.h"
#include "model/world/world.h"
#include "news/news_links.h"
#include "model/world/day_step.h"
#include "model/world/sim_interrupt.h"
#include "pages/league/history_page.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/sim_page.h"
#include "pages/league/standings_page.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/spring_page.h"
#include "pages/team/team_page.h"
#include "pages/headless/play_year.h"
#include "pages/program_links.h"
#include "platform/headless/headless_backend.h"
#include "platform/main_window.h"
#include "scratch_home.h"
#include "setup/new_game/headless_new_game.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_random.h"

namespace {

FILE *null_output()
{
    static FILE *file = std::fopen("/dev/null", "w");
    return file ? file : stdout;
}

struct BENCH_PAGE {
    BENCH_PAGE()
    {
        use_scratch_home();
        set_game_random_seed(11);
        install_front_office();
        install_news_links();
        NEW_GAME_REQUEST request;
        request.game_name.clear();
        create_new_game(request);
        world = app_state.database ? app_state.database->world.get() : nullptr;
        if (!world)
            return;
        league = world->leagues.get(0);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        play_first_month();
        app_state.current_league_id = league->league_id;
        headless = new HEADLESS_BACKEND();
        set_platform_backend(std::unique_ptr<HEADLESS_BACKEND>(headless));
        SCREEN_MODE mode;
        mode.width = 1280;
        mode.height = 800;
        create_main_window(mode);
        reset_toolkit_state();
        reset_grid_settings();
        init_current_skin();
        manager = std::make_unique<PAGE_MANAGER>();
        page = new LEAGUE_HOME_PAGE(manager.get());
        page->install_content_page(1);
        manager->frame();
    }
    // The games of the season's first 30 days count as played, with scores
    // drawn; the current date is the day after.
    void play_first_month()
    {
        CALENDAR_DATE first;
        for (int32_t i = 0; i < world->schedule.count(); ++i) {
            const SCHEDULED_GAME *game = world->schedule.get(i);
            if (game && !game->deleted && game->game_type == GT_REGULAR
                && (!first.is_set() || game->get_date().is_before(first)))
                first = game->get_date();
        }
        CALENDAR_DATE end = first;
        end.add_days(30);
        uint32_t draw = 13;
        const auto runs = [&draw] {
            draw = draw * 1103515245u + 12345u;
            return static_cast<uint8_t>((draw >> 16) % 9);
        };
        for (int32_t i = 0; i < world->schedule.count(); ++i) {
            SCHEDULED_GAME *game = world->schedule.get(i);
            if (!game || game->deleted || !game->get_date().is_before(end))
                continue;
            game->played = 1;
            game->runs0 = runs();
            game->runs1 = runs();
            if (game->runs0 == game->runs1)
                ++game->runs1;
        }
        world->current_date = end;
        league->compute_standings();
        give_season_lines(first.year);
    }
    // Each player of the league a month's line and six earlier seasons, so
    // that the leaderboards rank and the milestones' career pass sums.
    void give_season_lines(int32_t year)
    {
        uint32_t draw = 29;
        const auto next = [&draw](int range) {
            draw = draw * 1103515245u + 12345u;
            return static_cast<int>((draw >> 16) % static_cast<uint32_t>(range));
        };
        league->season_year = year;
        for (PLAYER *player : app_state.database->active_players) {
            const TEAM *team = app_state.database->get_team(player->team_id);
            if (!team || team->league_id != league->league_id)
                continue;
            for (int season = 0; season < 7; ++season) {
                const bool now = season == 0;
                // Both kinds of line share their keys.
                const auto keyed = [&](auto line) {
                    line->year = static_cast<int16_t>(year - season);
                    line->team_id = team->team_id;
                    line->league_id = league->league_id;
                    line->level_id = 1;
                    line->split_id = 1;
                    return line;
                };
                if (player->position == 1) {
                    auto line = keyed(std::make_unique<BASIC_PITCHING_STATS>());
                    line->g = static_cast<uint8_t>(now ? 6 : 32);
                    line->gs = line->g;
                    line->ip = static_cast<int16_t>((now ? 30 : 180) + next(20));
                    line->er = static_cast<int16_t>(line->ip / 3 + next(15));
                    line->k = static_cast<int16_t>(line->ip * 3 / 4 + next(30));
                    line->w = static_cast<uint8_t>(next(now ? 5 : 20));
                    line->s = static_cast<uint8_t>(next(now ? 3 : 10));
                    player->pitching_lines.add(std::move(line));
                } else {
                    auto line = keyed(std::make_unique<BASIC_BATTING_STATS>());
                    line->g = static_cast<int16_t>(now ? 28 : 150);
                    line->pa = static_cast<int16_t>((now ? 110 : 620) + next(30));
                    line->ab = static_cast<int16_t>(line->pa - 10);
                    line->h = static_cast<int16_t>(line->ab / 4 + next(30));
                    line->hr = static_cast<uint8_t>(next(now ? 9 : 40));
                    line->rbi = static_cast<int16_t>(next(now ? 25 : 110));
                    line->r = static_cast<int16_t>(next(now ? 25 : 110));
                    line->sb = static_cast<int16_t>(next(now ? 8 : 40));
                    player->batting_lines.add(std::move(line));
                }
                // This season's fielding, for the fielding leaders.
                if (now) {
                    auto fielding = keyed(std::make_unique<BASIC_FIELDING_STATS>());
                    fielding->position = player->position;
                    fielding->g = static_cast<int16_t>(player->position == 1 ? 6 : 28);
                    fielding->ip = static_cast<int16_t>(player->position == 1 ? 30 + next(20) : 200 + next(40));
                    fielding->po = static_cast<int16_t>(next(60));
                    fielding->a = static_cast<int16_t>(next(40));
                    fielding->e = static_cast<int16_t>(next(5));
                    fielding->tc = static_cast<int16_t>(fielding->po + fielding->a + fielding->e);
                    player->fielding_lines.add(std::move(fielding));
                }
            }
        }
    }
    WORLD *world = nullptr;
    LEAGUE *league = nullptr;
    HEADLESS_BACKEND *headless = nullptr;
    std::unique_ptr<PAGE_MANAGER> manager;
    LEAGUE_HOME_PAGE *page = nullptr;
};

BENCH_PAGE &bench_page()
{
    static BENCH_PAGE made;
    return made;
}

// False, with the run skipped, when the bench has no standard league.
bool has_standard_league(benchmark::State &state, const BENCH_PAGE &bench)
{
    if (!bench.world)
        state.SkipWithError("no standard league");
    return bench.world != nullptr;
}

// The page shown in the content area, then built afresh once a run, as the
// manager builds it after a change.
template <typename PAGE> void time_page_builds(benchmark::State &state, BENCH_PAGE &bench, PAGE *page)
{
    page->install_content_page(1);
    bench.manager->install_area_pages(AREA_CONTENT);
    for (auto _ : state) {
        page->mark_area_changed();
        bench.manager->frame();
    }
}

// A build on one tab (the argument, 0 STANDINGS .. 4 MILESTONES) with the
// four leaderboards.
void BM_LeagueHomeBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!has_standard_league(state, bench))
        return;
    league_home_settings.home_page_tab = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        bench.page->mark_area_changed();
        bench.manager->frame();
    }
    league_home_settings.home_page_tab = 0;
    state.counters["teams"] = static_cast<double>(app_state.database->teams.count());
}
BENCHMARK(BM_LeagueHomeBuild)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A frame with one scroll step: the strip moves and its box is drawn again.
void BM_LeagueHomeScrollFrame(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!bench.world || !bench.page->scores_strip) {
        state.SkipWithError("no strip");
        return;
    }
    bench.page->scroll_paused = false;
    for (auto _ : state) {
        if (bench.page->scroll_paused) {
            bench.page->scroll_paused = false;
            bench.page->scroll_offset = 0;
        }
        bench.headless->advance_clock(SCORES_STRIP_STEP_MS + 1);
        bench.manager->frame();
    }
    state.counters["strip_width"] = bench.page->scores_strip->width;
}
BENCHMARK(BM_LeagueHomeScrollFrame)->Unit(benchmark::kMillisecond);

// The "Scores" of the month's last day: its games in two columns and the
// scan of every player for the day's performances.
void BM_ScheduleScoresBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!has_standard_league(state, bench))
        return;
    auto *page = new LEAGUE_SCHEDULE_PAGE(bench.manager.get(), SCHEDULE_TAB_SCORES);
    page->selected_date.subtract_days(1);
    time_page_builds(state, bench, page);
    state.counters["games"] = static_cast<double>(page->games.count());
    state.counters["players"] = static_cast<double>(app_state.database->players_by_id.count());
}
BENCHMARK(BM_ScheduleScoresBuild)->Unit(benchmark::kMillisecond);

// One rebuild of the "Live Coverage!" scoreboard as the real-time step
// makes it each second: the day's games in progress, 300 scoring updates
// and the scan of every player for the top performers.
void BM_LiveScoreboardBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!has_standard_league(state, bench))
        return;
    WORLD &world = *bench.world;
    // The live day is started once: the benchmark comes back here for every run.
    static LEAGUE_SCHEDULE_PAGE *page = nullptr;
    if (!page) {
        install_game_engine();
        install_schedule_pages();
        // The month's next day with games.
        CALENDAR_DATE next;
        for (int32_t i = 0; i < world.schedule.count(); ++i) {
            const SCHEDULED_GAME *game = world.schedule.get(i);
            if (game && !game->deleted && !game->played && game->game_type == GT_REGULAR
                && !game->get_date().is_before(world.current_date) && (!next.is_set() || game->get_date().is_before(next)))
                next = game->get_date();
        }
        if (next.is_set())
            world.current_date = next;
        world.start_real_time_simulation(nullptr);
        world.set_real_time_clock(world.real_time_clock + 45 * 60);   // the games under way
        world.real_time_speed = 0;
        world.clear_score_updates();
        for (int k = 0; k < 300; ++k) {
            const SCHEDULED_GAME *game = world.schedule.get(k % world.schedule.count());
            auto update = std::make_unique<SCORE_UPDATE>();
            update->text.set("ABC: J. Doe doubles to left. R. Roe scores.");
            update->first_team = app_state.database->get_team(game->away_team);
            update->second_team = app_state.database->get_team(game->home_team);
            update->league_id = bench.league->league_id;
            update->game_type = static_cast<int16_t>(1 + k % 9);
            update->flag = 1;
            world.score_updates.add(std::move(update));
        }
        page = new LEAGUE_SCHEDULE_PAGE(bench.manager.get(), SCHEDULE_TAB_LIVE);
        page->install_content_page(1);
        bench.manager->install_area_pages(AREA_CONTENT);
        bench.manager->frame();
    }
    for (auto _ : state)
        page->create_live_scoreboard();
    int league_games = 0;
    for (int32_t i = 0; i < world.games_in_progress.count(); ++i) {
        const SCHEDULED_GAME *game = game_engine_link.get_scheduled_game(world.games_in_progress.get(i)->game);
        league_games += game && world.game_belongs_to_league(*game, bench.league->league_id);
    }
    state.counters["league_games_in_progress"] = league_games;
    state.counters["updates"] = static_cast<double>(world.score_updates.count());
    state.counters["players"] = static_cast<double>(app_state.database->players_by_id.count());
}
BENCHMARK(BM_LiveScoreboardBuild)->Unit(benchmark::kMillisecond);

// The Standings tab with the leaders boxes: two boxes of up to twelve
// leader lists each beside the division tables.
void BM_StandingsWithLeadersBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!has_standard_league(state, bench))
        return;
    show_leaderboards = true;
    auto *page = new LEAGUE_STANDINGS_PAGE(bench.manager.get(), STANDINGS_TAB_STANDINGS);
    time_page_builds(state, bench, page);
    show_leaderboards = false;
    state.counters["grids"] = page->grids_built;
}
BENCHMARK(BM_StandingsWithLeadersBuild)->Unit(benchmark::kMillisecond);

// The history page's "Retired & Active Players": the walk over every
// player ever made and the list panel over those with statistics here.
void BM_HistoryAllPlayersBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!has_standard_league(state, bench))
        return;
    auto *page = new LEAGUE_HISTORY_PAGE(bench.manager.get(), HISTORY_TAB_ALL_PLAYERS);
    time_page_builds(state, bench, page);
    state.counters["players"] = static_cast<double>(page->player_list.count());
}
BENCHMARK(BM_HistoryAllPlayersBuild)->Unit(benchmark::kMillisecond);

// The league news page with a season's 600 league messages: the listing
// with the newest message read (1) or open in the editor (3), and the
// newspaper's first page (2).
void BM_LeagueNewsBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!has_standard_league(state, bench))
        return;
    static bool has_news = false;
    for (int k = 0; !has_news && k < 600; ++k) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->date = bench.world->current_date;
        message->date.subtract_days(k / 4);
        message->delivery = 3;
        message->news_type = k % 9;
        message->priority = static_cast<uint8_t>(k % 3);
        message->add_league_id(bench.league->league_id);
        message->set_subject(("Headline number " + std::to_string(k)).c_str());
        message->set_body("The club went on with its good run last night, winning again in front of a full house.");
        app_state.database->add_message(std::move(message));
    }
    has_news = true;
    app_state.current_league_id = bench.league->league_id;
    auto *page = new LEAGUE_NEWS_PAGE(bench.manager.get(), static_cast<int32_t>(state.range(0)), 0);
    time_page_builds(state, bench, page);
    state.counters["messages"] = static_cast<double>(page->listed_ids.size());
    state.counters["articles"] = static_cast<double>(page->newspaper_cells_shown.size());
}
BENCHMARK(BM_LeagueNewsBuild)
    ->Arg(NEWS_TAB_READ)
    ->Arg(NEWS_TAB_WRITE)
    ->Arg(NEWS_TAB_NEWSPAPER)
    ->Unit(benchmark::kMillisecond);

// The league statistics page's leaders boards: each build runs one list
// build over every player per box (eighteen, twelve for fielding).
void BM_LeagueStatsLeadersBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!has_standard_league(state, bench))
        return;
    static const int32_t tabs[] = {LEAGUE_STATS_TAB_BATTING, LEAGUE_STATS_TAB_PROJECTED_PITCHING,
                                   LEAGUE_STATS_TAB_FIELDING};
    auto *page = new LEAGUE_STATS_PAGE(bench.manager.get(), tabs[state.range(0)]);
    time_page_builds(state, bench, page);
    state.counters["boxes_filled"] = page->boxes_filled;
}
BENCHMARK(BM_LeagueStatsLeadersBuild)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The team page's four statistics tabs of the league's first team: three
// leaders boards (eighteen, eighteen and twelve list builds over the team)
// and the totals with 22 sorts of the sub league and three schedule walks.
void BM_TeamStatisticsTabsBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    PTRARRAY teams;
    if (bench.world)
        bench.league->get_teams(&teams, true);
    if (teams.count() == 0) {
        state.SkipWithError("no standard league");
        return;
    }
    auto *page = new TEAM_PAGE(bench.manager.get(), teams.get_as<TEAM>(0)->team_id,
                               static_cast<int32_t>(state.range(0)), 0);
    time_page_builds(state, bench, page);
    state.counters["boxes_filled"] = page->leaders_boxes_filled;
}
BENCHMARK(BM_TeamStatisticsTabsBuild)->DenseRange(31, 34)->Unit(benchmark::kMillisecond);

// Ten rounds of played spring games between the league's teams, with a
// spring line of the game for every player of both rosters, once; the
// number of games.
int give_spring_lines(BENCH_PAGE &bench)
{
    static int given = -1;
    if (given >= 0)
        return given;
    given = 0;
    DATABASE &database = *app_state.database;
    PTRARRAY teams;
    bench.league->get_teams(&teams, true);
    const int count = teams.count();
    uint32_t draw = 41;
    const auto next = [&draw](int range) {
        draw = draw * 1103515245u + 12345u;
        return static_cast<int>((draw >> 16) % static_cast<uint32_t>(range));
    };
    for (int round = 0; round < 10 && count > 1; ++round)
        for (int i = 0; i < count / 2; ++i) {
            auto made = std::make_unique<SCHEDULED_GAME>();
            made->league_id = bench.league->league_id;
            made->away_team = teams.get_as<TEAM>((i + round) % count)->team_id;
            made->home_team = teams.get_as<TEAM>((count - 1 - i + round) % count)->team_id;
            made->game_type = GT_SPRING;
            made->day = static_cast<uint8_t>(round + 1);
            made->month = 3;
            made->year = static_cast<int16_t>(bench.league->season_year);
            made->played = 1;
            made->runs0 = static_cast<uint8_t>(next(9));
            made->runs1 = static_cast<uint8_t>(made->runs0 + 1);
            const SCHEDULED_GAME *game = bench.world->add_scheduled_game(std::move(made));
            if (!game)
                continue;
            ++given;
            for (const int32_t team_id : {game->away_team, game->home_team}) {
                const TEAM *team = database.get_team(team_id);
                for (int slot = 0; team && slot < TEAM_ROSTER_SLOTS; ++slot) {
                    PLAYER *player = database.get_player(team->roster[slot]);
                    if (!player)
                        continue;
                    auto line = std::make_unique<BASIC_BATTING_STATS>();
                    line->year = static_cast<int16_t>(bench.league->season_year);
                    line->team_id = team_id;
                    line->league_id = bench.league->league_id;
                    line->level_id = 1;
                    line->game_id = game->game_id;
                    line->g = 1;
                    line->pa = static_cast<int16_t>(3 + next(3));
                    line->ab = static_cast<int16_t>(line->pa - 1);
                    line->h = static_cast<int16_t>(next(3));
                    player->game_batting_lines.add(std::move(line));
                }
            }
        }
    return given;
}

// The spring page's batting leaders in spring training: eighteen spring
// list builds, each summing every player's spring lines.
void BM_SpringBattingLeadersBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!has_standard_league(state, bench))
        return;
    const int spring_games = give_spring_lines(bench);
    const uint8_t season_state = bench.league->league_state;
    bench.league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    auto *page = new SPRING_PAGE(bench.manager.get(), SPRING_TAB_BATTING);
    time_page_builds(state, bench, page);
    state.counters["boxes_filled"] = page->boxes_filled;
    state.counters["spring_games"] = spring_games;
    bench.league->league_state = season_state;
}
BENCHMARK(BM_SpringBattingLeadersBuild)->Unit(benchmark::kMillisecond);

// The month's per-game lines of every player of the league (four at-bats a
// game, a pitcher six innings every fifth game) and his streak records, a
// running one and a longer ended one of an earlier season for each of his
// kinds, as the engine leaves them.
void give_game_lines_and_streaks(BENCH_PAGE &bench)
{
    static bool given = false;
    if (given)
        return;
    given = true;
    const int32_t league_id = bench.league->league_id;
    // The league's totals the form check measures against.
    for (BATTING_STATS &position : bench.league->league_batting_stats) {
        position.ab = 20000;
        position.ops = 0.720;
    }
    bench.league->league_pitching_stats.era = 4.30;
    std::map<int32_t, std::vector<PLAYER *>> by_team;
    for (PLAYER *player : app_state.database->active_players)
        if (player->team_id != 0)
            by_team[player->team_id].push_back(player);
    uint32_t draw = 41;
    const auto next = [&draw](int range) {
        draw = draw * 1103515245u + 12345u;
        return static_cast<int>((draw >> 16) % static_cast<uint32_t>(range));
    };
    for (int32_t i = 0; i < bench.world->schedule.count(); ++i) {
        const SCHEDULED_GAME *game = bench.world->schedule.get(i);
        if (!game || game->deleted || !game->played || game->game_type != GT_REGULAR)
            continue;
        for (const int32_t team_id : {game->away_team, game->home_team})
            for (PLAYER *player : by_team[team_id]) {
                if (player->position == 1) {
                    if ((i + player->player_id) % 5 != 0)
                        continue;
                    auto line = std::make_unique<BASIC_PITCHING_STATS>();
                    line->game_id = game->game_id;
                    line->league_id = league_id;
                    line->team_id = team_id;
                    line->g = line->gs = 1;
                    line->ip = 6;
                    line->er = static_cast<int16_t>(next(7));
                    line->ha = static_cast<int16_t>(3 + next(6));
                    line->k = static_cast<int16_t>(2 + next(8));
                    player->game_pitching_lines.add(std::move(line));
                    continue;
                }
                auto line = std::make_unique<BASIC_BATTING_STATS>();
                line->game_id = game->game_id;
                line->league_id = league_id;
                line->team_id = team_id;
                line->g = 1;
                line->pa = line->ab = 4;
                line->h = static_cast<int16_t>(next(4));
                line->hr = static_cast<uint8_t>(line->h > 0 && next(6) == 0 ? 1 : 0);
                player->game_batting_lines.add(std::move(line));
            }
    }
    const int32_t year = bench.league->season_year;
    for (PLAYER *player : app_state.database->active_players) {
        const TEAM *team = app_state.database->get_team(player->team_id);
        if (!team || team->league_id != league_id)
            continue;
        const uint8_t first_kind = player->position == 1 ? 4 : 0;
        for (uint8_t kind = first_kind; kind < first_kind + 4; ++kind)
            for (const bool ended : {false, true}) {
                auto streak = std::make_unique<PLAYER_STREAK>();
                streak->league_id = league_id;
                streak->streak_id = kind;
                streak->value = static_cast<uint8_t>(1 + next(ended ? 30 : 12));
                streak->has_ended = ended ? 1 : 0;
                streak->started.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(ended ? year - 1 - next(5) : year),
                                         CALENDAR_DAY(1 + next(20)));
                streak->ended = streak->started;
                player->streaks.add(std::move(streak));
            }
    }
}

// The streaks tab builds twelve streak lists over the players; the hot and
// cold tab walks every listed player's game lines back until his form is
// settled.
void BM_LeagueStatsStreaksAndFormBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!has_standard_league(state, bench))
        return;
    give_game_lines_and_streaks(bench);
    static const int32_t tabs[] = {LEAGUE_STATS_TAB_STREAKS, LEAGUE_STATS_TAB_HOT_COLD};
    auto *page = new LEAGUE_STATS_PAGE(bench.manager.get(), tabs[state.range(0)]);
    time_page_builds(state, bench, page);
    state.counters["boxes_filled"] = page->boxes_filled;
    state.counters["listed"] = page->stats_list.count();
}
BENCHMARK(BM_LeagueStatsStreaksAndFormBuild)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// One build of the simulation page's panel in mid-season, as after a day.
void BM_SimPanelBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!has_standard_league(state, bench))
        return;
    auto *page = new SIM_PAGE(bench.manager.get(), SIM_TARGET_DATE, 0, bench.world->current_date);
    page->install_content_page(0);
    bench.manager->install_area_pages(AREA_CONTENT);
    for (auto _ : state)
        page->build_panel();
    state.counters["builds"] = page->panel_builds;
    bench.manager->reset_area(AREA_CONTENT);
}
BENCHMARK(BM_SimPanelBuild)->Unit(benchmark::kMillisecond);

constexpr int BENCH_SIM_DAYS = 30;
constexpr uint32_t BENCH_SIM_SEED = 6020;

double elapsed_ms(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

int count_played_games(const WORLD &world)
{
    int played = 0;
    for (int32_t i = 0; i < world.schedule.count(); ++i)
        if (const SCHEDULED_GAME *game = world.schedule.get(i); game && !game->deleted && game->played)
            ++played;
    return played;
}

// Frames of the simulation page until it hands the main area back.
int run_sim_page(PAGE_MANAGER &manager, const CALENDAR_DATE &target)
{
    start_simulation(SIM_TARGET{SIM_TARGET_DATE, 0, target});
    manager.install_area_pages(AREA_CONTENT);
    int frames = 0;
    while (manager.get_area_page_id(AREA_CONTENT) == SIMULATION_PAGE_ID && frames < 1000000) {
        manager.frame();
        ++frames;
    }
    return frames;
}

// The major preset played headless to a few days into its regular season;
// there, with every link of the program installed, a month through the
// simulation page's frames and then a month by the day step alone, each in
// ms per day. The human manager is away, so no mail stops the days.
void BM_SimPageMonthAgainstDayStep(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!bench.world) {
        state.SkipWithError("no page manager");
        return;
    }
    for (auto _ : state) {
        start_in_fresh_home();
        install_all_links();
        PLAY_YEAR_OPTIONS options;
        options.preset = "major";
        options.seed = BENCH_SIM_SEED;
        options.league = "Sim page";
        options.website = false;
        bool measured = false;
        options.stop_requested = [&] {
            const LEAGUE *league = app_state.database ? app_state.database->get_main_league() : nullptr;
            if (measured || !league || league->league_state != LEAGUE_STATE_REGULAR_SEASON)
                return measured;
            measured = true;
            WORLD *world = app_state.database->world.get();
            app_state.current_league_id = league->league_id;
            if (HUMAN_MANAGER *human = app_state.database->active_human_manager)
                human->on_vacation = 1;
            request_sim_interrupt(false, VOND_STRING(), SIM_INTERRUPT_NO_PAGE, 0);
            CALENDAR_DATE start = world->current_date, target = start;
            target.add_days(BENCH_SIM_DAYS);
            int played = count_played_games(*world);
            // The headless clock is virtual (a present moves it): wall time here.
            auto begun = std::chrono::steady_clock::now();
            state.counters["frames"] = run_sim_page(*bench.manager, target);
            state.counters["page_games"] = count_played_games(*world) - played;
            played = count_played_games(*world);
            const int page_days = world->current_date.days_between(start);
            state.counters["page_days"] = page_days;
            state.counters["page_ms_per_day"] =
                page_days > 0 ? elapsed_ms(begun) / page_days : 0;
            int step_days = 0;
            begun = std::chrono::steady_clock::now();
            while (step_days < BENCH_SIM_DAYS && advance_world(world, false))
                ++step_days;
            state.counters["step_days"] = step_days;
            state.counters["step_games"] = count_played_games(*world) - played;
            state.counters["step_ms_per_day"] =
                step_days > 0 ? elapsed_ms(begun) / step_days : 0;
            state.SetLabel(is_sim_interrupt_raised() ? get_sim_interrupt().message.c_str() : "");
            return true;
        };
        play_year(options, null_output(), stderr);
    }
}
BENCHMARK(BM_SimPageMonthAgainstDayStep)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
