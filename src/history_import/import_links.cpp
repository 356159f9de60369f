// import_links.cpp - the history import's answers to the season steps and
// the league creation wizard: each run fills the database's historical
// settings from the import dialog's values (or takes the wizard's), points
// it at the folder given, and runs the importer of the folder's kind.
#include <memory>
#include <string>

#include "history_import/db_historical_importer.h"
#include "history_import/historical_folder_scope.h"
#include "history_import/historical_importer.h"
#include "history_import/importer_choice.h"
#include "model/world/database.h"
#include "setup/links/historical_import.h"

namespace {

// The folder given, or the database's own setting without one.
std::string run_folder(const DATABASE &database, const std::string &path)
{
    return path.empty() ? database.historical_folder : path;
}

// Copies the dialog's shared values into the database for the player and rookie runs. The packed
// wizard steps, the CSV league run and the single team do not call this and work with the settings
// the database already holds.
void apply_import_settings(DATABASE *database)
{
    const HISTORICAL_IMPORT_SETTINGS &settings = historical_import_settings;
    database->historical_season = settings.import_year;
    database->historical_import_league_id = settings.target_league_id;
    database->historical_potential_basis = settings.potential_ratings_basis;
    database->historical_random_splits = settings.random_splits;
    database->historical_keep_season_stats = settings.keep_season_statistics;
    database->historical_complete_history = settings.import_complete_history;
    database->historical_neutralized_stats = settings.ratings_from_neutralized_stats;
    database->historical_fielding_basis = settings.rookie_fielding_basis;
    database->historical_stamina_basis = settings.pitcher_stamina_basis;
    database->historical_era_option = settings.random_players_all_eras;
    database->historical_adjust_hitters_ab = settings.adjust_hitters_at_bats;
    database->historical_weaken_hitters_ab = settings.weaken_hitters_at_bats;
    database->historical_adjust_pitchers_ip = settings.adjust_pitchers_innings;
    database->historical_weaken_pitchers_ip = settings.weaken_pitchers_innings;
}

// Goes by the caller's flag alone and does not look into the folder, unlike
// make_historical_importer.
std::unique_ptr<HISTORICAL_IMPORTER_BASE> make_importer(DATABASE *database, bool packed)
{
    if (packed)
        return std::make_unique<DB_HISTORICAL_IMPORTER>(database);
    return std::make_unique<HISTORICAL_IMPORTER>(database);
}

bool run_players_only(DATABASE *database, const char *folder_path, bool packed)
{
    if (!database)
        return false;
    apply_import_settings(database);
    // A null path becomes the empty text and so the database's own folder. The scope needs a name:
    // it must last until the importer, a temporary of the return statement, has finished its work.
    HISTORICAL_FOLDER_SCOPE folder(database, run_folder(*database, folder_path ? folder_path : ""));
    return make_importer(database, packed)->import_players_only();
}

// The rookie pair: the loaded importer waits for the following
// import_new_players of the same database and folder.
struct KEPT_ROOKIE_IMPORTER {
    std::unique_ptr<HISTORICAL_IMPORTER_BASE> importer;
    DATABASE *database = nullptr;
    std::string folder_path;
    bool packed = false;
};
// One importer at most is kept for the whole program; a later load replaces it, whichever database
// it was for.
KEPT_ROOKIE_IMPORTER kept_rookie_importer;

bool run_load_database(DATABASE *database, const char *folder_path, bool packed)
{
    // The former importer is dropped before anything can fail, so after a failed load the next
    // import of new players loads for itself.
    kept_rookie_importer = KEPT_ROOKIE_IMPORTER();
    if (!database)
        return false;
    apply_import_settings(database);
    const std::string path = folder_path ? folder_path : "";
    HISTORICAL_FOLDER_SCOPE folder(database, run_folder(*database, path));
    std::unique_ptr<HISTORICAL_IMPORTER_BASE> importer = make_importer(database, packed);
    if (!importer->load_database())
        return false;
    // The path is kept as the caller gave it, not as resolved by run_folder, because
    // run_import_new_players compares it with its own argument. A null path and an empty one are
    // both stored as "" and match.
    kept_rookie_importer = {std::move(importer), database, path, packed};
    return true;
}

// Second half of the rookie pair. It takes the importer left by run_load_database when that fits,
// and otherwise loads a new one, so it also works when called alone.
bool run_import_new_players(DATABASE *database, const char *folder_path, bool packed, int flag)
{
    if (!database)
        return false;
    const std::string path = folder_path ? folder_path : "";
    // The importer is moved out and the slot cleared at once, so one load serves one import at
    // most, even when this run returns early.
    KEPT_ROOKIE_IMPORTER kept = std::move(kept_rookie_importer);
    kept_rookie_importer = KEPT_ROOKIE_IMPORTER();
    apply_import_settings(database);
    HISTORICAL_FOLDER_SCOPE folder(database, run_folder(*database, path));
    // Database, path and kind must all agree. A load from folder "a" followed by an import from
    // folder "b" fails the path test, and the data is loaded again from "b".
    if (!kept.importer || kept.database != database || kept.folder_path != path || kept.packed != packed) {
        kept.importer = make_importer(database, packed);
        if (!kept.importer->load_database())
            return false;
    }
    kept.importer->import_rookie_players(flag);
    return true;
}

DB_HISTORICAL_IMPORTER *packed_importer(HISTORICAL_IMPORT_RUN *run)
{
    // The cast is unchecked: run->importer must be null or hold what read_packed_file put there.
    return run ? static_cast<DB_HISTORICAL_IMPORTER *>(run->importer) : nullptr;
}

// First of the packed steps. It creates the importer that the following steps share through the
// run, and that stays alive until end_packed or another read.
bool read_packed_file(HISTORICAL_IMPORT_RUN *run)
{
    if (!run || !run->database)
        return false;
    // A repeated read replaces the run's importer; on the first read the pointer is null and the
    // delete does nothing.
    delete packed_importer(run);
    auto *importer = new DB_HISTORICAL_IMPORTER(run->database);
    // Stored before the file is read, so the run owns the importer even when the read fails and
    // end_packed can still free it.
    run->importer = importer;
    HISTORICAL_FOLDER_SCOPE folder(run->database, run_folder(*run->database, run->folder_path));
    return importer->read_odb_file();
}

// One packed step on the run's importer, false without one.
template <typename STEP> bool packed_step(HISTORICAL_IMPORT_RUN *run, STEP step)
{
    // The steps differ only in the call they pass in; the null test and the folder scope are
    // shared here. The database needs no test of its own, since read_packed_file creates an
    // importer only for a run that has one.
    DB_HISTORICAL_IMPORTER *importer = packed_importer(run);
    if (!importer)
        return false;
    HISTORICAL_FOLDER_SCOPE folder(run->database, run_folder(*run->database, run->folder_path));
    return step(*importer);
}

bool packed_structure(HISTORICAL_IMPORT_RUN *run)
{
    return packed_step(run, [run](DB_HISTORICAL_IMPORTER &importer) {
        if (!importer.import_league_structure())
            return false;
        // The wizard gets the league's id through the run, and only once the structure has been
        // built; after a failure the run keeps its former id.
        run->league_id = importer.league_id;
        return true;
    });
}

bool packed_sort(HISTORICAL_IMPORT_RUN *run, int flag)
{
    return packed_step(run, [flag](DB_HISTORICAL_IMPORTER &importer) { return importer.sort_database(flag != 0); });
}

bool packed_history(HISTORICAL_IMPORT_RUN *run)
{
    return packed_step(run, [](DB_HISTORICAL_IMPORTER &importer) {
        // The import call reports no result here, so true means that the step ran, not that it
        // found any data. The players, awards and managers steps do the same.
        importer.import_league_history();
        return true;
    });
}

bool packed_players(HISTORICAL_IMPORT_RUN *run)
{
    return packed_step(run, [](DB_HISTORICAL_IMPORTER &importer) {
        importer.import_players();
        return true;
    });
}

bool packed_awards(HISTORICAL_IMPORT_RUN *run)
{
    return packed_step(run, [](DB_HISTORICAL_IMPORTER &importer) {
        importer.import_league_awards();
        return true;
    });
}

// Every birthplace is set as its person is built; the wizard's last packed
// step is where the managers come, as the one-call run makes them last.
bool packed_last_step(HISTORICAL_IMPORT_RUN *run)
{
    return packed_step(run, [](DB_HISTORICAL_IMPORTER &importer) {
        importer.import_managers();
        return true;
    });
}

void end_packed(HISTORICAL_IMPORT_RUN *run)
{
    if (!run)
        return;
    delete packed_importer(run);
    // Cleared after the delete, so ending the run twice or starting a new read does not free the
    // importer again.
    run->importer = nullptr;
}

// The CSV run does all its work in one call with an importer of its own. It leaves nothing in the
// run but the league's id, so no closing step is needed to free anything.
bool import_csv_league(HISTORICAL_IMPORT_RUN *run)
{
    if (!run || !run->database)
        return false;
    HISTORICAL_FOLDER_SCOPE folder(run->database, run_folder(*run->database, run->folder_path));
    HISTORICAL_IMPORTER importer(run->database);
    if (!importer.import_historical_league())
        return false;
    run->league_id = importer.league_id;
    return true;
}

// The structure editor's dialog has set the database's season already.
bool import_one_team(DATABASE *database, const char *folder_path, bool packed, int32_t sub_league_index,
                     int32_t division_index, const char *historical_team_id)
{
    if (!database)
        return false;
    HISTORICAL_FOLDER_SCOPE folder(database, run_folder(*database, folder_path ? folder_path : ""));
    return make_importer(database, packed)->import_historical_team(sub_league_index, division_index,
                                                                   historical_team_id);
}

}   // namespace

void install_setup_history_import_links()
{
    // The braces clear the whole link first, so an entry not assigned below is null.
    SETUP_HISTORICAL_IMPORT_LINK link{};
    link.import_players_only = run_players_only;
    link.load_database = run_load_database;
    link.import_new_players = run_import_new_players;
    link.read_odb_file = read_packed_file;
    link.import_league_structure = packed_structure;
    link.sort_database = packed_sort;
    link.import_league_history = packed_history;
    link.import_players = packed_players;
    link.import_awards = packed_awards;
    link.import_birthplaces = packed_last_step;
    link.end_packed_import = end_packed;
    link.import_historical_league = import_csv_league;
    link.import_team = import_one_team;
    install_setup_historical_import_link(&link);
}
