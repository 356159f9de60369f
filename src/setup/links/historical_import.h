// historical_import.h - what a historical league's season steps and the
// league creation wizard ask of the history import's two importers (of the
// packed "historical_database.odb" and of the CSV files), which install
// them at start-up. Until then no
// database loads and no import succeeds.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;

// The values behind the historical import dialog's options that the season
// steps set before an import.
struct HISTORICAL_IMPORT_SETTINGS {
    int32_t import_year = 0;                      // "Enter Season Year"
    int32_t target_league_id = 0;
    uint8_t potential_ratings_basis = 2;          // 2 "Peak Seasons of Career"
    uint8_t random_splits = 0;                    // "Generate random L/R Splits"
    uint8_t keep_season_statistics = 0;           // in the player's career statistics
    uint8_t import_complete_history = 0;
    uint8_t ratings_from_neutralized_stats = 0;   // "Base Current Ratings on..."
    uint8_t rookie_fielding_basis = 0;            // "Base Fielding Ratings on..."
    uint8_t pitcher_stamina_basis = 0;            // "Base Pitcher Stamina on..."
    uint8_t random_players_all_eras = 0;
    int32_t adjust_hitters_at_bats = 250;         // "Adjust Hitters with fewer than X At-Bat"
    int32_t weaken_hitters_at_bats = 50;
    int32_t adjust_pitchers_innings = 30;         // "Adjust Pitchers with fewer than X Innings"
    int32_t weaken_pitchers_innings = 10;
};

// The settings of the last import; the next import dialog starts from them.
inline HISTORICAL_IMPORT_SETTINGS historical_import_settings;

// One import of a new historical league: the database and folder it reads,
// the league it made (-1 until then) and the importer's own state.
struct HISTORICAL_IMPORT_RUN {
    DATABASE *database = nullptr;
    std::string folder_path;
    int32_t league_id = -1;
    void *importer = nullptr;   // the installed importer's; it frees it
};

// packed: the importer of the packed database, else of the CSV files; the
// folder is the league's historical database folder.
struct SETUP_HISTORICAL_IMPORT_LINK {
    // The coming year's players of the target league; false on failure.
    bool (*import_players_only)(DATABASE *database, const char *folder_path, bool packed);
    bool (*load_database)(DATABASE *database, const char *folder_path, bool packed);
    // With flag 0 the new players of the import year go into the target
    // league's draft pool.
    bool (*import_new_players)(DATABASE *database, const char *folder_path, bool packed, int flag);

    // ---- A new historical league, as the league creation wizard imports
    // it with the database's historical settings. The packed database's
    // importer runs step by step (each false on failure): run carries the
    // importer between the steps and, from the structure on, the new
    // league's id; end_packed_import lets it go, whatever the outcome.
    bool (*read_odb_file)(HISTORICAL_IMPORT_RUN *run);
    bool (*import_league_structure)(HISTORICAL_IMPORT_RUN *run);
    bool (*sort_database)(HISTORICAL_IMPORT_RUN *run, int flag);
    bool (*import_league_history)(HISTORICAL_IMPORT_RUN *run);
    bool (*import_players)(HISTORICAL_IMPORT_RUN *run);
    bool (*import_awards)(HISTORICAL_IMPORT_RUN *run);
    bool (*import_birthplaces)(HISTORICAL_IMPORT_RUN *run);
    void (*end_packed_import)(HISTORICAL_IMPORT_RUN *run);
    // The CSV files' importer in one call.
    bool (*import_historical_league)(HISTORICAL_IMPORT_RUN *run);
    // One historical team (its historical team id) into a sub-league and
    // division of the current league, by the importer of the folder's kind.
    bool (*import_team)(DATABASE *database, const char *folder_path, bool packed,
                        int32_t sub_league_index, int32_t division_index,
                        const char *historical_team_id);
};

inline bool default_import_players_only(DATABASE *, const char *, bool)
{
    return false;
}
inline bool default_load_historical_database(DATABASE *, const char *, bool)
{
    return false;
}
inline bool default_import_new_players(DATABASE *, const char *, bool, int)
{
    return false;
}

inline bool default_historical_import_step(HISTORICAL_IMPORT_RUN *)
{
    return false;
}
inline bool default_historical_sort_step(HISTORICAL_IMPORT_RUN *, int)
{
    return false;
}
inline void default_end_packed_import(HISTORICAL_IMPORT_RUN *) {}
inline bool default_import_team(DATABASE *, const char *, bool, int32_t, int32_t, const char *)
{
    return false;
}

inline constexpr SETUP_HISTORICAL_IMPORT_LINK DEFAULT_SETUP_HISTORICAL_IMPORT_LINK = {
    default_import_players_only,    default_load_historical_database, default_import_new_players,
    default_historical_import_step, default_historical_import_step,   default_historical_sort_step,
    default_historical_import_step, default_historical_import_step,   default_historical_import_step,
    default_historical_import_step, default_end_packed_import,        default_historical_import_step,
    default_import_team};

inline SETUP_HISTORICAL_IMPORT_LINK setup_historical_import_link = DEFAULT_SETUP_HISTORICAL_IMPORT_LINK;

// Null puts every default back; a null member keeps its default.
inline void install_setup_historical_import_link(const SETUP_HISTORICAL_IMPORT_LINK *link)
{
    setup_historical_import_link = DEFAULT_SETUP_HISTORICAL_IMPORT_LINK;
    if (!link)
        return;
    if (link->import_players_only)
        setup_historical_import_link.import_players_only = link->import_players_only;
    if (link->load_database)
        setup_historical_import_link.load_database = link->load_database;
    if (link->import_new_players)
        setup_historical_import_link.import_new_players = link->import_new_players;
    SETUP_HISTORICAL_IMPORT_LINK &held = setup_historical_import_link;
    for (auto member : {&SETUP_HISTORICAL_IMPORT_LINK::read_odb_file,
                        &SETUP_HISTORICAL_IMPORT_LINK::import_league_structure,
                        &SETUP_HISTORICAL_IMPORT_LINK::import_league_history,
                        &SETUP_HISTORICAL_IMPORT_LINK::import_players,
                        &SETUP_HISTORICAL_IMPORT_LINK::import_awards,
                        &SETUP_HISTORICAL_IMPORT_LINK::import_birthplaces,
                        &SETUP_HISTORICAL_IMPORT_LINK::import_historical_league})
        if (link->*member)
            held.*member = link->*member;
    if (link->sort_database)
        held.sort_database = link->sort_database;
    if (link->end_packed_import)
        held.end_packed_import = link->end_packed_import;
    if (link->import_team)
        held.import_team = link->import_team;
}
