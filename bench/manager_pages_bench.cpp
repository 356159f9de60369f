// manager_pages_bench.cpp - the manager's home view built in mid-season over
// a league of 30 teams and 9,000 players, the human team's organization of
// 200 players with its disabled list, injuries and contract offers' scan,
// with no player and with 2,000 players on the trading block; milliseconds
// a build (the page's goal: under 50). The trade screen's two searches over
// the same league, for the organisation's best player and a bench player:
// the shop's offers (a valuation pair per candidate, every team) and the
// deal search (one valuation per organisation player); each under 3 s.
// The draft board on first-year draft day over a pool of 1,500 amateurs,
// the whole pool in its table (the page's goal: under 100 ms a build).
// The draft page's other views on the same day: the projected order of 5
// rounds, the rules with the current round's order, the protection lists
// of an expansion draft over the human team's 200 players, and the
// negotiation page over 30 of his draftees; each a build.
// The offseason views over the standard league played through a short
// season into the days after the free-agency filing: the summary (two WAR
// figures a move of every team; goal under 300 ms) and the center.
// The end of designations after a simulated day over the standard new
// game's leagues with forty designated players: the walk when none is due,
// and settling all forty (the goal: under 20 ms).
// The player comparison of two regulars over the same league with five
// seasons of lines each, its comparables by career (goal: under 150 ms a
// build) and by age (under 1 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "ai/drafts/draft_links.h"
#include "app/app_state.h"
#include "model/leagues/draft.h"
#include "app/new_game_request.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "headless_screen.h"
#include "installed_home.h"
#include "model/leagues/season_events.h"
#include "model/world/day_step.h"
#include "model/world/league_event.h"
#include "model/world/sim_interrupt.h"
#include "pages/program_links.h"
#include "platform/linked_list.h"
#include "setup/new_game/headless_new_game.h"
#include "ui/game/skin_loader.h"
#include "utilities/game_random.h"
#include "model/links/trade.h"
#include "pages/manager/draft_negotiation_page.h"
#include "pages/manager/draft_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/release_dfa.h"
#include "pages/manager/player_search_page.h"
#include "pages/transactions/shop_offers.h"
#include "pages/transactions/transactions_page.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"
#include "scratch_home.h"
#include "support/offseason_play.h"

namespace {

constexpr int BENCH_TEAMS = 30, BENCH_PLAYERS = 9000, ORGANIZATION_PLAYERS = 200;

// The bench's one window and page manager, made once: the toolkit allows a
// single page manager, and the manager league's pages and the offseason
// league's are built on the same screen.
PAGE_MANAGER *bench_screen()
{
    static struct SCREEN {
        std::unique_ptr<PAGE_MANAGER> manager = open_headless_screen(1280, 800);
        ~SCREEN() { close_headless_screen(&manager); }
    } screen;
    return screen.manager.get();
}

// A build's widgets hang under the content area's root: taken down after
// each, dialogs too, or every build would add to the tree the next one
// lays out.
void take_down_content(PAGE_MANAGER *manager)
{
    remove_all_children(manager->areas[AREA_CONTENT].root.get(), true, true);
}

struct MANAGER_LEAGUE {
    MANAGER_LEAGUE() : database("ManagerBench.lg")
    {
        manager = bench_screen();
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->world = database.world.get();
        league->name.set("Bench League");
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->name.set("American");
        sub_league->divisions.add(std::make_unique<DIVISION>());
        league->sub_leagues.add(std::move(sub_league));
        LEAGUE *added = league.get();
        database.world->leagues.add(std::move(league));
        app_state.database = &database;
        for (int t = 0; t < BENCH_TEAMS; ++t) {
            auto team = std::make_unique<TEAM>(("City " + std::to_string(t)).c_str(), "CT", "Club");
            team->league_id = 1;
            team->level = 1;
            team->w = 35;
            team->l = 29;
            team->pos = static_cast<int16_t>(1 + t % 5);
            team->pitching_staff.rotation_size = 5;
            TEAM *kept = team.get();
            database.add_team(std::move(team));
            added->get_division(0, 0)->add_team_id(kept->team_id);
        }
        TEAM *ours = database.get_team(1);
        for (int i = 0; i < BENCH_PLAYERS; ++i) {
            auto made = std::make_unique<PLAYER>();
            PLAYER *player = made.get();
            database.add_player(std::move(made));
            player->set_first_name(&database, "Jan");
            player->set_last_name(&database, ("Player" + std::to_string(i)).c_str());
            player->position = static_cast<uint8_t>(1 + i % 10);
            const int32_t team_id = i < ORGANIZATION_PLAYERS ? 1 : 1 + i % BENCH_TEAMS;
            player->set_team(team_id, team_id, 1);
            if (i < ORGANIZATION_PLAYERS) {
                ours->roster.set(i, player->player_id);
                if (i < 26)
                    ours->active_roster[i] = player->player_id;
                player->is_on_dl = i % 20 == 0;
                player->injury_left = static_cast<int16_t>(i % 13 == 0 ? 9 : 0);
            }
        }
        database.rebuild_active_players();
        auto made = std::make_unique<HUMAN_MANAGER>();
        HUMAN_MANAGER *user = made.get();
        database.add_human_manager(std::move(made));
        user->set_first_name(&database, "Ann");
        user->set_last_name(&database, "Boss");
        user->set_team(1, 1, 1);
        ours->human_team = 1;
        ours->human_id = user->player_id;
        database.active_human_manager = user;
    }
    ~MANAGER_LEAGUE() { app_state.database = nullptr; }
    DATABASE database;
    PAGE_MANAGER *manager = nullptr;
};

MANAGER_LEAGUE &manager_league()
{
    static MANAGER_LEAGUE league;
    // The new games of other benchmarks are current meanwhile.
    app_state.database = &league.database;
    return league;
}

// The page's build as the page manager runs it, with the given number of
// players of other teams on the trading block.
void BM_ManagerHomeBuild(benchmark::State &state)
{
    MANAGER_LEAGUE &league = manager_league();
    const int on_block = static_cast<int>(state.range(0));
    for (int i = ORGANIZATION_PLAYERS; i < BENCH_PLAYERS; ++i)
        league.database.active_players[i]->trade_status = i - ORGANIZATION_PLAYERS < on_block ? 2 : 0;
    int rows = 0;
    for (auto _ : state) {
        MANAGER_HOME_PAGE page(league.manager, MANAGER_VIEW_HOME);
        league.manager->make_current(AREA_CONTENT);
        page.create_page(league.manager);
        rows = (page.left_grid ? page.left_grid->get_row_count() : 0)
               + (page.right_grid ? page.right_grid->get_row_count() : 0);
        state.PauseTiming();
        take_down_content(league.manager);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ManagerHomeBuild)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

// Values spread over the league, so that the searches' windows hold
// candidates; the organisation's player 0 is its best, player 199 a bench
// player.
PLAYER *searched_player(MANAGER_LEAGUE &league, bool best)
{
    // The other teams' players on their rosters, as the searches read them.
    for (int i = ORGANIZATION_PLAYERS; i < BENCH_PLAYERS; ++i) {
        PLAYER *player = league.database.active_players[i];
        TEAM *team = league.database.get_team(player->team_id);
        if (!team || std::find(std::begin(team->roster), std::end(team->roster), player->player_id) != std::end(team->roster))
            continue;
        for (int32_t &slot : team->roster.edit())
            if (slot == 0) {
                slot = player->player_id;
                break;
            }
    }
    for (int i = 0; i < BENCH_PLAYERS; ++i) {
        PLAYER *player = league.database.active_players[i];
        player->trade_status = 0;
        player->age = static_cast<int16_t>(21 + i % 15);
        player->values.overall_value = static_cast<int16_t>(i < ORGANIZATION_PLAYERS ? 160 - i / 2 : 40 + i % 90);
        player->values.talent_value = static_cast<int16_t>(player->values.overall_value + i % 7);
        player->values.career_value = static_cast<int16_t>(player->values.overall_value + i % 11);
    }
    return league.database.active_players[best ? 0 : ORGANIZATION_PLAYERS - 1];
}

void BM_ShopOfferSearch(benchmark::State &state)
{
    MANAGER_LEAGUE &league = manager_league();
    PLAYER *shopped = searched_player(league, state.range(0) == 0);
    size_t offers = 0;
    for (auto _ : state)
        offers = search_shop_offers(*shopped, *league.database.get_team(1)).size();
    state.counters["offers"] = static_cast<double>(offers);
}
BENCHMARK(BM_ShopOfferSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The trade screen built with the deal search on, for a proposal of the
// player for one of team 2's.
void BM_TradeDealSearch(benchmark::State &state)
{
    MANAGER_LEAGUE &league = manager_league();
    PLAYER *offered = searched_player(league, state.range(0) == 0);
    app_state.current_league_id = 1;
    TRADE *trade = league.database.find_or_create_trade(1, 2);
    trade->clear();
    trade->players[0][0] = offered->player_id;
    for (int i = ORGANIZATION_PLAYERS; i < BENCH_PLAYERS; ++i)
        if (league.database.active_players[i]->team_id == 2) {
            trade->players[1][0] = league.database.active_players[i]->player_id;
            break;
        }
    for (auto _ : state) {
        LEAGUE_TRANSACTIONS_PAGE page(league.manager, TT_TRADE, trade->trade_id, 0);
        page.find_a_player = 1;
        league.manager->make_current(AREA_CONTENT);
        page.create_page(league.manager);
        state.PauseTiming();
        take_down_content(league.manager);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TradeDealSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The tests' offseason league (offseason_play.h), played afresh: its moves
// made by the league's own passes.
struct OFFSEASON_BENCH_LEAGUE {
    OFFSEASON_BENCH_LEAGUE()
    {
        // The screen first: making it moves to the scratch home.
        manager = bench_screen();
        start_in_fresh_home();
        // A new game saves, clears and deletes the current league: the
        // manager league is not its to delete.
        app_state.database = nullptr;
        std::string why;
        ready = play_into_offseason("Offseason bench", &why);
        database = app_state.database;
        if (!database || database->human_managers.count() == 0)
            return;
        HUMAN_MANAGER *user = database->human_managers.get(0);
        const TEAM *team = database->get_team(user->team_id);
        league = team ? database->get_league(team->league_id) : nullptr;
        database->active_human_manager = user;
    }
    DATABASE *database = nullptr;
    LEAGUE *league = nullptr;
    bool ready = false;
    PAGE_MANAGER *manager = nullptr;
};

OFFSEASON_BENCH_LEAGUE &offseason_bench_league()
{
    static OFFSEASON_BENCH_LEAGUE league;
    return league;
}

// One build of the transactions page on the tab, as the page manager runs it.
void build_offseason_view(benchmark::State &state, int32_t tab)
{
    OFFSEASON_BENCH_LEAGUE &bench = offseason_bench_league();
    if (!bench.ready) {
        state.SkipWithError("the league did not reach its offseason");
        return;
    }
    app_state.database = bench.database;
    app_state.current_league_id = bench.league->league_id;
    int64_t moves = 0;
    for (auto _ : state) {
        LEAGUE_TRANSACTIONS_PAGE page(bench.manager, tab, 0, 0);
        bench.manager->make_current(AREA_CONTENT);
        page.create_page(bench.manager);
        state.PauseTiming();
        moves = static_cast<int64_t>(page.offseason_war_gained.size());
        take_down_content(bench.manager);
        state.ResumeTiming();
    }
    state.counters["transactions"] = static_cast<double>(bench.league->transactions.count());
    state.counters["teams_ranked"] = static_cast<double>(moves);
}

void BM_OffseasonSummaryBuild(benchmark::State &state) { build_offseason_view(state, TT_OFFSEASON_SUMMARY); }
BENCHMARK(BM_OffseasonSummaryBuild)->Unit(benchmark::kMillisecond);

void BM_OffseasonCenterBuild(benchmark::State &state) { build_offseason_view(state, TT_OFFSEASON_CENTER); }
BENCHMARK(BM_OffseasonCenterBuild)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

constexpr int DRAFT_POOL_PLAYERS = 1500;

// The first-year draft of the bench league on its day, its pool added once;
// it runs after the other benchmarks, which never see the amateurs.
DRAFT &bench_draft(MANAGER_LEAGUE &league)
{
    LEAGUE *major = league.database.world->get_league(1);
    DRAFT &draft = major->first_year_player_draft;
    if (draft.rounds != 0)
        return draft;
    install_draft_links();
    WORLD &world = *league.database.world;
    major->draft_date = world.current_date;
    major->next_draft_type = 0;
    world.add_league_event(world.current_date, 2, 1, "First-Year Player Draft");
    for (int i = 0; i < DRAFT_POOL_PLAYERS; ++i) {
        auto made = std::make_unique<PLAYER>();
        PLAYER *player = made.get();
        league.database.add_player(std::move(made));
        player->set_first_name(&league.database, "Kid");
        player->set_last_name(&league.database, ("Amateur" + std::to_string(i)).c_str());
        player->position = static_cast<uint8_t>(1 + i % 10);
        player->age = static_cast<int16_t>(18 + i % 5);
        player->draft_eligible = 1;
        player->free_agent = 1;
        player->college = static_cast<uint8_t>(i % 2);
        player->draft_bonus_demand = 100000 + 1000 * (i % 300);
    }
    draft.league_id = 1;
    draft.owner = major;
    draft.draft_type = DRAFT_TYPE_FIRST_YEAR;
    draft.rounds = 5;
    draft.make_draft_order();
    draft.current_round = 1;
    draft.current_pick = 1;
    draft.started = 1;
    app_state.current_league_id = 1;
    // The draft page reads its league from here.
    app_state.current_draft_league_id = 1;
    return draft;
}

void BM_DraftBoardBuild(benchmark::State &state)
{
    MANAGER_LEAGUE &league = manager_league();
    DRAFT &draft = bench_draft(league);
    int pool = 0;
    for (auto _ : state) {
        DRAFT_PAGE page(league.manager, DRAFT_TAB_BOARD, 0);
        league.manager->make_current(AREA_CONTENT);
        page.create_page(league.manager);
        pool = draft.pool.count();
        state.PauseTiming();
        take_down_content(league.manager);
        state.ResumeTiming();
    }
    state.counters["pool"] = pool;
}
BENCHMARK(BM_DraftBoardBuild)->Unit(benchmark::kMillisecond);

// The widgets under root, grid cells included: what a build made.
int count_widgets(const WM_SCREEN_OBJECT *root)
{
    int count = 1;
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        count += count_widgets(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    if (const auto *grid = dynamic_cast<const WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row)
            for (int column = 0; column < grid->get_column_count(); ++column)
                if (const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                    count += count_widgets(cell);
    return count;
}

// One build of the page as the page manager runs it.
template <typename MAKE>
void time_page_builds(benchmark::State &state, MANAGER_LEAGUE &league, MAKE make)
{
    int widgets = 0;
    for (auto _ : state) {
        auto page = make();
        league.manager->make_current(AREA_CONTENT);
        page->create_page(league.manager);
        state.PauseTiming();
        widgets = count_widgets(league.manager->areas[AREA_CONTENT].root.get());
        take_down_content(league.manager);
        state.ResumeTiming();
    }
    state.counters["widgets"] = widgets;
}

void BM_DraftOrderBuild(benchmark::State &state)
{
    MANAGER_LEAGUE &league = manager_league();
    bench_draft(league);
    time_page_builds(state, league, [&] { return std::make_unique<DRAFT_PAGE>(league.manager, DRAFT_TAB_ORDER, 0); });
}
BENCHMARK(BM_DraftOrderBuild)->Unit(benchmark::kMillisecond);

void BM_DraftRulesBuild(benchmark::State &state)
{
    MANAGER_LEAGUE &league = manager_league();
    bench_draft(league);
    time_page_builds(state, league, [&] { return std::make_unique<DRAFT_PAGE>(league.manager, DRAFT_TAB_RULES, 0); });
}
BENCHMARK(BM_DraftRulesBuild)->Unit(benchmark::kMillisecond);

// The two last teams join through an expansion draft for this benchmark
// alone; the league is put back after it.
void BM_DraftProtectionBuild(benchmark::State &state)
{
    MANAGER_LEAGUE &league = manager_league();
    bench_draft(league);
    LEAGUE *major = league.database.world->get_league(1);
    for (int32_t id = BENCH_TEAMS - 1; id <= BENCH_TEAMS; ++id)
        league.database.get_team(id)->expansion_team = 1;
    major->next_draft_type = 2;
    major->expansion_protected_players = 15;
    major->inaugural_draft.league_id = 1;
    major->inaugural_draft.owner = major;
    major->inaugural_draft.rounds = 10;
    major->inaugural_draft.draft_type = DRAFT_TYPE_EXPANSION;
    major->inaugural_draft.make_draft_order();
    TEAM *ours = league.database.get_team(1);
    ours->get_organization_roster();
    for (int32_t i = 0; i < ours->players.count() && i < 10; ++i)
        ours->players.get_as<PLAYER>(i)->draft_protected = 1;
    time_page_builds(state, league, [&] {
        auto page = std::make_unique<DRAFT_PAGE>(league.manager, DRAFT_TAB_PROTECTION, 0);
        page->selected_team_id = 1;
        return page;
    });
    for (int32_t i = 0; i < ours->players.count(); ++i)
        ours->players.get_as<PLAYER>(i)->draft_protected = 0;
    for (int32_t id = BENCH_TEAMS - 1; id <= BENCH_TEAMS; ++id)
        league.database.get_team(id)->expansion_team = 0;
    major->next_draft_type = 0;
}
BENCHMARK(BM_DraftProtectionBuild)->Unit(benchmark::kMillisecond);

constexpr int BENCH_DRAFTEES = 30;

// Thirty amateurs of the pool drafted by the human team and not signed;
// taken back afterwards.
void BM_DraftNegotiationBuild(benchmark::State &state)
{
    MANAGER_LEAGUE &league = manager_league();
    DRAFT &draft = bench_draft(league);
    TEAM *ours = league.database.get_team(1);
    if (draft.pool.count() == 0)
        draft.make_player_pool();
    for (int i = 0; i < BENCH_DRAFTEES && i < draft.pool.count(); ++i) {
        auto *player = draft.pool.get_as<PLAYER>(i);
        player->draft_round = static_cast<uint8_t>(1 + i / 6);
        player->draft_pick = static_cast<uint8_t>(1 + i % 6);
        player->draft_overall_pick = static_cast<uint16_t>(1 + i);
        player->draft_league_id = 1;
        player->draft_team_id = 1;
        ours->unsigned_draft_picks.push_back(player->player_id);
    }
    const int32_t selected = ours->unsigned_draft_picks.empty() ? 0 : ours->unsigned_draft_picks.front();
    time_page_builds(state, league, [&] {
        auto page = std::make_unique<DRAFT_NEGOTIATION_PAGE>(league.manager);
        page->selected_player_id = selected;
        return page;
    });
    for (int32_t id : ours->unsigned_draft_picks)
        if (PLAYER *player = league.database.get_player(id)) {
            player->draft_round = 0;
            player->draft_pick = 0;
            player->draft_overall_pick = 0;
            player->draft_league_id = 0;
            player->draft_team_id = 0;
        }
    ours->unsigned_draft_picks.clear();
    state.counters["draftees"] = BENCH_DRAFTEES;
}
BENCHMARK(BM_DraftNegotiationBuild)->Unit(benchmark::kMillisecond);
constexpr int DESIGNATED_PLAYERS = 40;

// The standard new game, made once; its own database, apart from the
// manager league's.
DATABASE *standard_dfa_league()
{
    static DATABASE *made = [] {
        DATABASE *before = app_state.database;
        use_scratch_home();
        install_all_links();
        set_game_random_seed(6020);
        NEW_GAME_REQUEST request;
        request.game_name.clear();
        app_state.database = nullptr;   // not the new game's to delete
        create_new_game(request);
        DATABASE *league = app_state.database != before ? app_state.database : nullptr;
        app_state.database = before;
        return league;
    }();
    return made;
}

// Forty active players of the organisations' top teams designated, with
// days_left of their period to go.
int designate_players(DATABASE *database, uint8_t days_left)
{
    int designated = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(database->active_players.size()) && designated < DESIGNATED_PLAYERS; ++i) {
        PLAYER *player = database->active_players[i];
        const TEAM *team = player && player->team_id ? database->get_team(player->team_id) : nullptr;
        if (!team || team->parent_team_id != 0 || i % 7 != 0)
            continue;
        player->designated_for_assignment = 1;
        player->days_on_dfa_left = days_left;
        ++designated;
    }
    return designated;
}

void BM_ReleaseDesignatedPlayers(benchmark::State &state)
{
    DATABASE *league = standard_dfa_league();
    if (!league) {
        state.SkipWithError("no standard league");
        return;
    }
    DATABASE *before = app_state.database;
    app_state.database = league;
    const bool due = state.range(0) == 1;
    int designated = due ? 0 : designate_players(league, 5);
    for (auto _ : state) {
        if (due) {
            state.PauseTiming();
            designated = designate_players(league, 0);
            state.ResumeTiming();
        }
        release_dfa(0);
    }
    state.counters["designated"] = designated;
    app_state.database = before;
}
BENCHMARK(BM_ReleaseDesignatedPlayers)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

// Five seasons of lines for every player of the league, once: a batting
// and a fielding line a season, a pitching line for pitchers.
void add_five_seasons(MANAGER_LEAGUE &league)
{
    static bool added = false;
    if (added)
        return;
    added = true;
    for (int i = 0; i < BENCH_PLAYERS; ++i) {
        PLAYER *player = league.database.get_player(i + 1);
        if (!player || player->position == 0)
            continue;
        player->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(1996 + i % 8), CALENDAR_DAY(1));
        for (int season = 0; season < 5; ++season) {
            const int16_t year = static_cast<int16_t>(2022 + season);
            auto batting = std::make_unique<BASIC_BATTING_STATS>();
            batting->year = year;
            batting->league_id = 1;
            batting->team_id = player->team_id;
            batting->split_id = 1;
            batting->g = static_cast<int16_t>(100 + i % 60);
            batting->ab = static_cast<int16_t>(300 + i % 250);
            batting->h = static_cast<int16_t>(70 + (i * 7) % 90);
            batting->hr = static_cast<uint8_t>((i * 3) % 35);
            batting->bb = static_cast<int16_t>(20 + i % 50);
            player->batting_lines.add(std::move(batting));
            auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
            fielding->year = year;
            fielding->league_id = 1;
            fielding->position = static_cast<int16_t>(player->position <= 9 ? player->position : 3);
            fielding->g = 100;
            player->fielding_lines.add(std::move(fielding));
            if (player->position != 1)
                continue;
            auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
            pitching->year = year;
            pitching->league_id = 1;
            pitching->team_id = player->team_id;
            pitching->split_id = 1;
            pitching->g = 30;
            pitching->ip = static_cast<int16_t>(60 + i % 140);
            pitching->w = static_cast<uint8_t>(i % 18);
            pitching->k = static_cast<int16_t>(50 + i % 150);
            pitching->er = static_cast<int16_t>(20 + i % 60);
            player->pitching_lines.add(std::move(pitching));
        }
    }
}

// The comparison tab's build with two regular batters: their columns,
// the comparables of each, and the table; Arg 1 the comparables by age.
void BM_PlayerComparisonBuild(benchmark::State &state)
{
    MANAGER_LEAGUE &league = manager_league();
    add_five_seasons(league);
    app_state.current_league_id = 1;
    const int32_t first = league.database.get_player(ORGANIZATION_PLAYERS + 3)->player_id;
    const int32_t second = league.database.get_player(ORGANIZATION_PLAYERS + 14)->player_id;
    int rows = 0;
    for (auto _ : state) {
        MANAGER_PLAYER_SEARCH_PAGE page(league.manager, PLAYER_SEARCH_TAB_COMPARISON, first, second);
        page.by_age = static_cast<uint8_t>(state.range(0));
        league.manager->make_current(AREA_CONTENT);
        page.create_page(league.manager);
        rows = page.comparison_grid ? page.comparison_grid->get_row_count() : 0;
        state.PauseTiming();
        take_down_content(league.manager);
        state.ResumeTiming();
    }
    state.counters["table_rows"] = rows;
}
BENCHMARK(BM_PlayerComparisonBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
