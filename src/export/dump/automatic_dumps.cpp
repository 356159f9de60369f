// automatic_dumps.cpp - the monthly and yearly dumps of the day step.
#include "export/dump/automatic_dumps.h"

#include <cstdio>
#include <string>

#include "app/app_state.h"
#include "export/dump/db_dump_engine.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

// Runs the dumps switched on in the world's settings for a month or a year just ended. Each table
// entry ties a switch, given as a pointer to a member of WORLD, to a format and a profile name.
// run_automatic_dumps picks the row by kind, builds the period's folder and gives it to a new
// engine for each format; a failed folder skips that dump only.
struct AUTOMATIC_DUMP {
    uint8_t WORLD::*on;
    DB_DUMP_FORMAT format;
    const char *profile;
};

// By kind (0 monthly, 1 yearly), in the order they run.
const AUTOMATIC_DUMP AUTOMATIC_DUMPS[2][3] = {
    {{&WORLD::db_monthly_dump_csv, DB_DUMP_FORMAT::CSV, "db_monthly_dump_csv"},
     {&WORLD::db_monthly_dump_access, DB_DUMP_FORMAT::ACCESS, "db_monthly_dump_access"},
     {&WORLD::db_monthly_dump_mysql, DB_DUMP_FORMAT::MYSQL, "db_monthly_dump_mysql"}},
    {{&WORLD::db_yearly_dump_csv, DB_DUMP_FORMAT::CSV, "db_yearly_dump_csv"},
     {&WORLD::db_yearly_dump_access, DB_DUMP_FORMAT::ACCESS, "db_yearly_dump_access"},
     {&WORLD::db_yearly_dump_mysql, DB_DUMP_FORMAT::MYSQL, "db_yearly_dump_mysql"}},
};

}   // namespace

void run_automatic_dumps(int32_t kind, int32_t month, int32_t year)
{
    DATABASE *database = app_state.database;
    if (!database || !database->world || (kind != 0 && kind != 1))
        return;
    // Gives "dump_2011_07" for July and "dump_2011_yearly" for the year, where month is not used.
    // The longest 32-bit numbers still fit in the 32 bytes.
    char period[32];
    if (kind == 1)
        std::snprintf(period, sizeof period, "dump_%d_yearly", static_cast<int>(year));
    else
        std::snprintf(period, sizeof period, "dump_%d_%s%d", static_cast<int>(year), month < 10 ? "0" : "",
                      static_cast<int>(month));
    for (const AUTOMATIC_DUMP &dump : AUTOMATIC_DUMPS[kind]) {
        if (!(database->world.get()->*dump.on))
            continue;
        // Set up afresh for each dump, as the steps below move it downward. Declared before the
        // engine, it outlives the engine that holds its address.
        FOLDER folder;
        if (!folder.set_path("$SAVEDGAMES", true) || !folder.enter_subfolder(database->folder_name.c_str(), true)
            || !folder.enter_subfolder("dump", true) || !folder.enter_subfolder(period, true)) {
            // The day goes on; the box says which dump is missing.
            error_msgbox((std::string("Problem during database dump: Could not create the folder 'dump/") + period
                          + "' in the league's folder.")
                             .c_str());
            continue;
        }
        DB_DUMP_ENGINE engine(dump.format, &folder, false, VOND_STRING(dump.profile));
        engine.dump();
    }
}
