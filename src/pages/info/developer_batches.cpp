// developer_batches.cpp - the default modifiers of a clean season and the
// model-league scripts of every historical season.
#include "pages/info/developer_batches.h"

#include <string>
#include <vector>

#include "export/data_exchange/model_league_script.h"
#include "history_import/db_historical_importer.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/day_step.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "setup/historical/total_modifier_adjustment.h"
#include "setup/historical/total_modifiers.h"
#include "ui/game/progress_dialog.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Runs two long jobs directly on a DATABASE. The first turns off a season's side systems, plays
// day after day until the league reaches its playoffs, and only then adjusts and writes the total
// modifiers. The second walks the historical years in order, empties the world, lets a
// HISTORICAL_SEASON_SOURCE fill it and writes that year's script from the result. The source is an
// interface, so the loop does not depend on where the seasons come from.
constexpr int32_t MAIN_LEAGUE_ID = 100;
constexpr int32_t FIRST_YEAR_DRAFT_EVENT = 2, DRAFT_POOL_EVENT = 3;
constexpr uint8_t NO_SAVED_GAMES = 5;
// A day the world refuses this often in a row (a user's decision it waits
// for) ends the run instead of looping without end.
constexpr int DAY_REFUSALS_ALLOWED = 20;

// The importer is bound to the database given at construction and the argument of import_season is
// ignored, so both must be the same database, as run_historical_batch(database) sees to.
class PACKED_SEASON_SOURCE : public HISTORICAL_SEASON_SOURCE {
public:
    explicit PACKED_SEASON_SOURCE(DATABASE &database) : importer(&database) {}
    bool import_season(DATABASE &, bool first_run) override { return importer.import_historical_league(first_run); }

private:
    DB_HISTORICAL_IMPORTER importer;
};

}  // namespace

void create_default_modifiers(DATABASE &database)
{
    WORLD *world = database.world.get();
    LEAGUE *league = world ? world->leagues.get(0) : nullptr;
    if (!league)
        return;
    if (database.active_human_manager)
        database.active_human_manager->set_rights_code(true);
    // These switches have to be set before the first day is played, so that the whole simulated
    // season runs under them.
    world->use_scouts = 0;
    world->use_coaches = 0;
    world->injuries_enabled = 0;
    world->morale_system = 0;
    world->disable_player_development = 1;
    world->save_box_scores_from = NO_SAVED_GAMES;
    world->save_game_logs_from = NO_SAVED_GAMES;
    league->rules_trading = 0;
    league->rules_amateur_draft = 0;
    league->rules_historical_import_rookies = 0;
    // An event that does not exist is skipped; a found one is marked deleted and stays in place.
    for (const int32_t type : {FIRST_YEAR_DRAFT_EVENT, DRAFT_POOL_EVENT})
        if (LEAGUE_EVENT *event = world->find_league_event(MAIN_LEAGUE_ID, type))
            event->deleted = 1;
    open_progress_bar_dialog("Create default modifiers", get_date_text(0, world->current_date).c_str());
    int refusals = 0;
    while (league->league_state < LEAGUE_STATE_PLAYOFFS && refusals < DAY_REFUSALS_ALLOWED) {
        // One accepted day clears the count: 19 refusals followed by a success start again at 0,
        // while 20 in a row end the loop.
        refusals = advance_world(world, true) ? 0 : refusals + 1;
        update_progress_bar_dialog(get_date_text(0, world->current_date).c_str());
    }
    close_progress_bar_dialog();
    // The loop has two ways out, and the league state tells them apart. A season cut short by
    // refusals must not reach the modifier code below, which would then work from partial totals.
    if (league->league_state < LEAGUE_STATE_PLAYOFFS) {
        error_msgbox("The season stopped before the playoffs; no default modifiers were written.",
                     get_date_text(0, world->current_date).c_str());
        return;
    }
    adjust_total_modifiers(league);
    write_total_modifiers(league);
}

void run_historical_batch(DATABASE &database, HISTORICAL_SEASON_SOURCE &source)
{
    for (int32_t year = FIRST_HISTORICAL_BATCH_YEAR; year <= LAST_HISTORICAL_BATCH_YEAR; ++year) {
        const bool first = year == FIRST_HISTORICAL_BATCH_YEAR;
        // import_season gets no year argument, so the year has to be stored here before the call.
        database.historical_season = year;
        database.clear_teams();
        if (WORLD *world = database.world.get()) {
            // The ids are collected first and the leagues deleted afterwards, so the walk over the
            // table is not disturbed by delete_league changing it.
            std::vector<int32_t> league_ids;
            for (int32_t i = 0; i < world->leagues.count(); ++i)
                if (const LEAGUE *league = world->leagues.get(i))
                    league_ids.push_back(league->league_id);
            for (const int32_t id : league_ids)
                database.delete_league(id, true);
        }
        source.import_season(database, first);
        // Opened once, after the first import has returned; the other years only step it.
        if (first)
            open_progress_bar_dialog("Importing Years", "Please wait.",
                                     LAST_HISTORICAL_BATCH_YEAR - FIRST_HISTORICAL_BATCH_YEAR);
        generate_model_league_data_script(&database, year, first);
        step_progress_bar_dialog();
    }
    close_progress_bar_dialog();
}

void run_historical_batch(DATABASE &database)
{
    PACKED_SEASON_SOURCE source(database);
    run_historical_batch(database, source);
}
