// historical_league_import.cpp - the packed import's steps in their order,
// or the CSV import in one call.
#include "dialogs/league_setup/historical_league_import.h"

#include "model/world/database.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "setup/historical/historical_folder.h"
#include "setup/links/historical_import.h"

namespace {

// Runs one historical import into a database and reports whether it worked, which importer ran and
// the id of the league made. A folder is looked up first: the packed file in it selects the
// stepwise importer, otherwise a single CSV call does the work. Both fill the same run record,
// through which the steps share their state and the league id comes back.
constexpr const char *DEFAULT_HISTORICAL_FOLDER = "$MYCUSTDATA/stats";
constexpr const char *SHIPPED_HISTORICAL_FOLDER = "$MYAPPDATA/stats";

// Every new string of a packed import starts small; the default comes back
// after the step.
template <typename STEP> bool run_small_string_step(STEP step)
{
    // The minimum is a global, so it is put back after a failed step too; a negative earlier value
    // comes back as 0.
    const int32_t before = default_minimum_string_size;
    default_minimum_string_size = 1;
    const bool done = step();
    default_minimum_string_size = before > 0 ? before : 0;
    return done;
}

bool import_packed_database(HISTORICAL_IMPORT_RUN *run, const DATABASE &settings)
{
    const SETUP_HISTORICAL_IMPORT_LINK &link = setup_historical_import_link;
    // The chain stops at the first step that fails, so the structure is not imported from an
    // unread file.
    bool done = run_small_string_step([&] { return link.read_odb_file(run); })
                && run_small_string_step([&] { return link.import_league_structure(run); })
                && run_small_string_step([&] { return link.sort_database(run, 0); });
    if (done && settings.historical_complete_history)
        done = run_small_string_step([&] { return link.import_league_history(run); });
    if (done && settings.historical_import_players) {
        done = run_small_string_step([&] { return link.import_players(run); });
        // Awards need both settings; with complete history but no players they are left out.
        if (done && settings.historical_complete_history)
            done = run_small_string_step([&] { return link.import_awards(run); });
    }
    if (done)
        done = run_small_string_step([&] { return link.import_birthplaces(run); });
    link.end_packed_import(run);
    return done;
}

bool find_historical_folder(const DATABASE &database, FOLDER *folder)
{
    if (point_at_historical_folder(database.historical_folder.c_str(), folder))
        return true;
    // Only the default setting falls back. A folder the user named that cannot be found counts as
    // not found.
    return database.historical_folder == DEFAULT_HISTORICAL_FOLDER
           && point_at_historical_folder(SHIPPED_HISTORICAL_FOLDER, folder);
}

}  // namespace

HISTORICAL_LEAGUE_IMPORT import_new_historical_league(DATABASE *database)
{
    HISTORICAL_LEAGUE_IMPORT result;
    if (!database)
        return result;
    HISTORICAL_IMPORT_RUN run;
    run.database = database;
    FOLDER folder;
    const bool has_folder = find_historical_folder(*database, &folder);
    // Without a folder the raw setting is passed on, and the CSV importer gets it, because the
    // packed one needs a folder.
    run.folder_path = has_folder ? folder.path() : database->historical_folder;
    result.packed = has_folder && folder.file_exists(PACKED_HISTORICAL_DATABASE_FILE);
    result.imported = result.packed ? import_packed_database(&run, *database)
                                    : setup_historical_import_link.import_historical_league(&run);
    // A failed run keeps the id at -1, even if the run record already holds one.
    if (result.imported)
        result.league_id = run.league_id;
    return result;
}
