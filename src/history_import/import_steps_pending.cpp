// import_steps_pending.cpp - the import steps whose own code is still to
// come: the rookies. Each
// does nothing and succeeds, so the runs and selections work end to end.
#include "history_import/historical_importer_base.h"

#include "model/people/player.h"
#include "model/world/database.h"

void HISTORICAL_IMPORTER_BASE::import_rookie_players(int) {}
