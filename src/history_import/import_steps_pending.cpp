// import_steps_pending.cpp - the import steps whose own code is still to
// come: the league history, players, managers and rookies. Each
// does nothing and succeeds, so the runs and selections work end to end; the player is made from his Master row's
// id and birth date alone.
#include "history_import/historical_importer_base.h"

#include "model/people/player.h"
#include "model/world/database.h"

void HISTORICAL_IMPORTER_BASE::import_league_history() {}

void HISTORICAL_IMPORTER_BASE::import_players() {}

void HISTORICAL_IMPORTER_BASE::import_managers() {}

void HISTORICAL_IMPORTER_BASE::import_rookie_players(int) {}

std::unique_ptr<PLAYER> HISTORICAL_IMPORTER_BASE::create_historical_player(const HISTORICAL_ROW &master_row,
                                                                         bool use_career_season, bool,
                                                                         int32_t season, int32_t *built_season)
{
    auto player = std::make_unique<PLAYER>();
    player->historical_id.set(master_row.field(1));
    player->date_of_birth.set_date(static_cast<CALENDAR_MONTH>(master_row.number(5)),
                                   static_cast<CALENDAR_YEAR>(master_row.number(4)),
                                   static_cast<CALENDAR_DAY>(master_row.number(6)));
    if (built_season)
        *built_season = use_career_season && season > 0 ? season : import_year();
    return player;
}
