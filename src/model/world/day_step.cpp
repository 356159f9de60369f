// day_step.cpp - the world's day step: the day's games, the gates, then the
// day's bookkeeping and the new date's work in one fixed order that the
// season's later steps rely on.
#include "model/world/day_step.h"

#include <cstdio>

#include "model/leagues/league.h"
#include "model/links/export.h"
#include "model/links/faces.h"
#include "model/links/news.h"
#include "model/links/online.h"
#include "model/links/reports.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/performance_profiler.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"
#include "utilities/text_engine.h"

namespace {

constexpr uint64_t DAY_STEP_PUMP_INTERVAL_MS = 300;
constexpr int STORYLINE_CHANCE_PERCENT = 10;

enum AUTO_SAVE_SETTING : uint8_t {
    AUTO_SAVE_YEARLY = 1,
    AUTO_SAVE_MONTHLY = 2,
    AUTO_SAVE_WEEKLY = 3,
    AUTO_SAVE_DAILY = 4,
};

constexpr int DAY_STEP_MONDAY = 2;
constexpr int32_t DUMP_MONTHLY = 0;
constexpr int32_t DUMP_YEARLY = 1;

// Stamps are taken only while the profiler runs.
void stamp(PERFORMANCE_DATASET *dataset)
{
    if (dataset)
        add_performance_stamp(dataset);
}

// A failing save reports itself; the day goes on.
void auto_save(WORLD *world, uint8_t setting)
{
    if (world->auto_save == setting && world->database)
        world->database->save_database(false);
}

bool is_day_after(const CALENDAR_DATE &date, const CALENDAR_DATE &other)
{
    return date.is_after(other) && !date.same_day(other);
}

// Random starts, then every story due today. An engine that hands back the
// same story again would keep the loop going: it runs at most as many
// rounds as there are ongoing stories when it begins.
void run_storylines(WORLD *world)
{
    DATABASE *database = world->database;
    if (!database || !database->storylines_enabled || !database->storyline_engine)
        return;
    STORYLINE_ENGINE_BASE *engine = database->storyline_engine.get();
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        LEAGUE *league = world->leagues.get(i);
        if (!league || league->league_inactive)
            continue;
        const int draw = game_rand();
        if (static_cast<int>(draw / 32767.0 * 100.0) < STORYLINE_CHANCE_PERCENT)
            trigger_random_storyline(league, database);
    }
    const int32_t rounds = engine->ongoing_stories.count();
    for (int32_t round = 0; round < rounds && engine->proceed_due_stories(world->current_date); ++round) {
        engine->apply_storyline_consequences(database);
        engine->create_storyline_msg(database);
    }
}

// What a load of the league would give of the state no save keeps: the
// roster marks the last passes left (on the active roster, on the 40-man
// roster, back from the disabled list) cleared, the contracts' all-star
// bonus dropped (from every running contract, extension and offer, so that
// an offer decided on a later day is weighed alike), and the active players
// in the id table's order. Every day starts so, and a league saved and
// loaded between two days plays the next as the league that played on.
void start_day_as_a_load_leaves_it(DATABASE *database)
{
    for (int32_t i = 0; i < database->players_by_id.count(); ++i)
        if (PLAYER *player = database->players_by_id.get(i)) {
            player->was_on_active = 0;
            player->was_on_secondary = 0;
            player->was_on_dl = 0;
            player->contract.drop_unstored_terms();
            player->contract_extension.drop_unstored_terms();
        }
    for (int32_t i = 0; i < database->contract_offers.count(); ++i)
        if (CONTRACT_OFFER *offer = database->contract_offers.get(i))
            offer->drop_unstored_terms();
    database->rebuild_active_players();
}

void run_dumps(int32_t kind, int32_t month, int32_t year)
{
    export_dumps_link.run_automatic_dumps(kind, month, year);
}

void write_profile_line(const WORLD &world, const PERFORMANCE_DATASET *dataset)
{
    VOND_STRING head = get_date_text(2, world.current_date);
    head.append("\t");
    char total[64];
    std::snprintf(total, sizeof total, "\tTotal: %.1f", get_performance_dataset_usec(dataset));
    VOND_STRING line;
    format_performance_dataset(&line, head.c_str(), dataset, total);
    add_to_log_file("advance world performance profile", line.c_str());
}

} // namespace

bool trigger_random_storyline(LEAGUE *league, DATABASE *database)
{
    if (!database || !database->storyline_engine)
        return false;
    return database->storyline_engine->start_storyline(0, database, league, STORYLINE_SUBJECT_PAIRS{});
}

bool advance_world(WORLD *world, bool show_progress)
{
    if (!world)
        return false;
    DATABASE *database = world->database;

    // 1. The day's transient marks.
    world->world_data_exported = 0;
    if (database) {
        database->bulk_operation = 0;
        start_day_as_a_load_leaves_it(database);
    }

    // 2.
    PERFORMANCE_DATASET *dataset = performance_profiler ? start_performance_dataset("advance_world") : nullptr;

    // 3. The real-time games end first; the live game still keeps its two
    // teams out while the rest of the day is played.
    if (world->games_in_progress.count() > 0 || world->real_time_running)
        world->finish_real_time_simulation();

    // 4. The day's texts start as a load leaves them: a league saved and
    // loaded between two days then plays the next day's commentary, and
    // every draw it takes, as the league that played on. The games set up
    // without commentary never reset the texts themselves.
    if (text_engine && text_engine->loaded)
        text_engine->reset_game_counters();
    world->sim_remaining_games_of_day(show_progress);
    stamp(dataset);

    // 5. The only refusal: the day stays as it is.
    world->watched_game = nullptr;
    if (!world->check_pending_human_decisions())
        return false;

    // 6.
    world->clear_score_updates();
    world->real_time_day_over = 0;
    stamp(dataset);

    // 7.
    run_storylines(world);
    stamp(dataset);

    // 8, 9.
    world->complete_due_events();
    stamp(dataset);
    world->write_last_date_simulated();
    stamp(dataset);

    // 10. The year end runs with the old year.
    const CALENDAR_DATE today = world->current_date;
    if (today.month == 12 && today.day == 31) {
        faces_card_link.scan_bb_card_files(today.year);
        if (world->archive_html_reports)
            reports_year_link.generate_almanac_reports(today.year);
    }

    // 11, 12.
    world->current_date.add_days(1);
    const CALENDAR_DATE date = world->current_date;
    if (world->real_time_until_date.is_set() && is_day_after(date, world->real_time_until_date)) {
        world->real_time_running = 0;
        world->real_time_until_date = date;
        if (world->online_league && online_upload_link.has_upload_engine())
            online_upload_link.reset_upload_engine();
    }
    stamp(dataset);

    // 13. Before any event of the new day starts.
    auto_save(world, AUTO_SAVE_DAILY);
    stamp(dataset);

    // 14, 15. The yearly dumps before the monthly ones.
    const bool new_year = date.month == 1 && date.day == 1;
    if (new_year) {
        world->run_ksa_scouting_update();
        run_dumps(DUMP_YEARLY, 12, date.year - 1);
    }
    stamp(dataset);
    const bool new_month = date.day == 1;
    if (new_month) {
        const int32_t month = date.month == 1 ? 12 : date.month - 1;
        run_dumps(DUMP_MONTHLY, month, date.month == 1 ? date.year - 1 : date.year);
    }
    stamp(dataset);

    // 16 to 22.
    world->start_events_of_day();
    stamp(dataset);
    world->update_teams_daily();
    stamp(dataset);
    world->update_season_states();
    stamp(dataset);
    world->develop_players();
    stamp(dataset);
    world->make_job_offers();
    stamp(dataset);
    world->run_computer_managers();
    stamp(dataset);
    world->update_staff();

    // 23.
    world->game_started = 0;

    // 24.
    if (date.get_day_of_week() == DAY_STEP_MONDAY) {
        world->update_power_rankings();
        world->send_weekly_stats_news();
        auto_save(world, AUTO_SAVE_WEEKLY);
    }

    // 25. Even months clear the computer teams' trade marks.
    if (new_month) {
        world->run_monthly_scouting();
        auto_save(world, AUTO_SAVE_MONTHLY);
        if (date.month % 2 == 0 && database)
            database->clear_pending_offer_marks();
    }

    // 26. A fired reminder is the pending notice and stops the caller's
    // loop; this day still completes.
    if (database && database->active_human_manager) {
        const VOND_STRING fired = database->active_human_manager->send_reminders();
        if (!fired.is_empty())
            request_sim_interrupt(true, fired, SIM_INTERRUPT_NO_PAGE, 0);
    }
    stamp(dataset);

    // 27 to 29.
    world->process_waivers_and_ai();
    stamp(dataset);
    world->run_ai_trades();
    stamp(dataset);
    if (database)
        database->rebuild_offer_lists();
    if (new_year)
        auto_save(world, AUTO_SAVE_YEARLY);
    stamp(dataset);

    // 30.
    if (get_tick_count_ms() - last_pump_time > DAY_STEP_PUMP_INTERVAL_MS) {
        pump_messages();
        last_pump_time = get_tick_count_ms();
    }

    // 31.
    if (dataset)
        write_profile_line(*world, dataset);
    return true;
}
