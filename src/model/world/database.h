// database.h - DATABASE, the one owner of a loaded league: its folder
// objects and settings file so far; the record tables, the world and the
// load and save come with the rest of the league database.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"

class ASSOCIATION;
class COACH;
class CONFIG_FILE;
class CONTRACT_OFFER;
class FOLDER;
class HUMAN_MANAGER;
class LEAGUE;
class PARK;
class PERSON;
class PLAYER;
class STORYLINE_ENGINE;
class TEAM;
class WEATHER;
class WORLD;

constexpr const char *LEAGUE_FOLDER_ENDING = ".lg";
constexpr const char *LEAGUE_SETTINGS_FILE_NAME = "db.cfg";
constexpr const char *WORLD_FILE_NAME = "world.dat";

// Never stored itself: its contents go to the league's record files, so both
// stream slots fail.
class DATABASE : public DATA_DEVICE_CLIENT {
public:
    // folder: the league folder's name, the league's name with ".lg". A
    // name longer than 3 characters ending in ".lg" in any case gives the
    // saved game name without it; any other is taken for both names.
    explicit DATABASE(const char *folder);
    ~DATABASE() override;
    DATABASE(const DATABASE &) = delete;
    DATABASE &operator=(const DATABASE &) = delete;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Copies folder_name.
    void get_saved_game_name(VOND_STRING *name) const;

    // Builds every folder object of the league folder (creating the folders),
    // registers the report root "$HTML", empties "temp", copies the default
    // pictures and report files and opens the settings file. False when the
    // league folder or the report folders could not be reached, and, making
    // nothing, when folder_name is not one plain name.
    bool set_up_league_folders();
    // Points folder at "$SAVEDGAMES/<folder_name>" without creating it;
    // false when it does not exist or the name is not one plain name.
    bool open_league_folder(FOLDER *folder) const;
    // The format generation stored in the league's "world.dat" (13 for a
    // loadable league); -1 when it cannot be opened, is empty or lacks the
    // magic.
    int32_t get_world_file_version() const;

    VOND_STRING saved_game_name;   // the league's name
    VOND_STRING folder_name;       // the league folder's name, with ".lg"

    // The folders of the league, null until set_up_league_folders.
    std::unique_ptr<FOLDER> league_folder;
    std::unique_ptr<FOLDER> import_export_folder;
    std::unique_ptr<FOLDER> temp_folder;
    std::unique_ptr<FOLDER> ballcaps_folder;
    std::unique_ptr<FOLDER> jerseys_folder;
    std::unique_ptr<FOLDER> settings_folder;
    std::unique_ptr<FOLDER> html_folder;
    std::unique_ptr<FOLDER> real_time_sim_folder;
    std::unique_ptr<FOLDER> html_players_folder;
    std::unique_ptr<FOLDER> html_teams_folder;
    std::unique_ptr<FOLDER> html_coaches_folder;
    std::unique_ptr<FOLDER> html_leagues_folder;
    std::unique_ptr<FOLDER> box_scores_folder;
    std::unique_ptr<FOLDER> replays_folder;
    std::unique_ptr<FOLDER> game_logs_folder;
    std::unique_ptr<FOLDER> reports_folder;
    std::unique_ptr<FOLDER> html_temp_folder;
    std::unique_ptr<FOLDER> history_folder;
    std::unique_ptr<FOLDER> league_news_folder;
    std::unique_ptr<FOLDER> team_news_folder;
    std::unique_ptr<FOLDER> player_news_folder;
    std::unique_ptr<FOLDER> messages_folder;
    std::unique_ptr<FOLDER> images_folder;
    std::unique_ptr<FOLDER> team_logos_folder;
    std::unique_ptr<FOLDER> league_logos_folder;
    std::unique_ptr<FOLDER> person_pictures_folder;
    std::unique_ptr<FOLDER> hof_images_folder;
    std::unique_ptr<FOLDER> bb_cards_folder;
    std::unique_ptr<FOLDER> profile_pictures_folder;
    std::unique_ptr<FOLDER> kml_folder;
    std::unique_ptr<FOLDER> scripts_folder;
    std::unique_ptr<FOLDER> photos_folder;

    std::unique_ptr<CONFIG_FILE> settings_file;   // "db.cfg" of the settings folder
    uint8_t overwrite_default_files = 0;          // copy the default pictures and report files again
    int16_t byte_order_code = 0;                  // the last one a header read reported

    // The record tables (database_tables.cpp). Every kind with an id keeps
    // the record of id n in slot n - 1; a deleted record keeps its slot
    // until an add hands it to a new record of that kind (never for teams).

    // Null outside 1 .. table size; a deleted record is returned like any
    // other.
    PLAYER *get_player(int32_t id) const;
    TEAM *get_team(int32_t id) const;
    COACH *get_coach(int32_t id) const;
    HUMAN_MANAGER *get_human_manager(int32_t id) const;
    PARK *get_park(int32_t id) const;
    WEATHER *get_weather(int32_t id) const;
    // The loaded league's offer table.
    CONTRACT_OFFER *get_contract_offer(int32_t id) const;
    // Slot id - 1 of the world's associations; null without a world.
    ASSOCIATION *get_association(int32_t id) const;
    // Kind 0 a player, 1 a coach, 2 a human manager, of the loaded
    // league's tables; null for any other kind, an id out of range or an
    // empty slot.
    static PERSON *get_person_by_id(int32_t id, int kind);
    // Null without a world or such a league.
    LEAGUE *get_league(int32_t league_id) const;
    // The league, or its parent when it has one.
    LEAGUE *get_parent_league(int32_t league_id) const;

    // ---- League answers of the statistics code (database_league_queries.cpp)
    // The default league: of the level-1 leagues the one with the highest
    // avg_rating_overall (the later on a tie), else of all leagues; null
    // without leagues.
    LEAGUE *get_main_league() const;
    // The league's season_year, else the main league's, else the world's
    // year (0 without a world).
    int32_t get_league_year(int32_t league_id) const;
    uint8_t get_league_level(int32_t league_id) const;   // 0 when not found
    // The index of the sub-league of the team's league whose divisions list
    // the team; 0 when the team, its league or such a sub-league is missing.
    int32_t get_team_sub_league_index(int32_t team_id) const;
    // ---- end of the league answers

    // Ignores null. A player neither retired nor deleted joins the active
    // list; the deleted player in the highest slot gives up his slot (his
    // picture, face and, unless this is the new-game database, history go).
    void add_player(std::unique_ptr<PLAYER> player);
    // On the loaded league: drops his history and face, marks him deleted
    // and takes him off the active list; he keeps his slot.
    static void delete_player(PLAYER *player);
    // A free-agent copy of the player's names, body, ratings and texts in
    // the loaded league; null without one.
    static PLAYER *clone_player(const PLAYER &source);
    // Always appended: team ids are never reused.
    void add_team(std::unique_ptr<TEAM> team);
    // Reuse the first deleted slot, else append.
    void add_coach(std::unique_ptr<COACH> coach);
    void add_human_manager(std::unique_ptr<HUMAN_MANAGER> manager);
    void add_park(std::unique_ptr<PARK> park);
    void add_weather(std::unique_ptr<WEATHER> record);
    // Into the loaded league's offer table, whichever database is asked;
    // a withdrawn offer's slot is free. Without a loaded league the offer
    // is dropped.
    void add_contract_offer(std::unique_ptr<CONTRACT_OFFER> offer);

    // Not deleted, exact text; an unset text matches only an unset query.
    PLAYER *find_player_by_historical_id(const char *text) const;
    // The last not-deleted player of that full name (without nickname).
    PLAYER *find_player_by_name(const char *full_name) const;
    // Both texts needed; 0 and a message box when no team has them.
    int32_t get_team_id(const char *team_name, const char *nickname) const;
    TEAM *find_team_by_abbr(const char *text) const;   // the loaded league's
    TEAM *find_team_by_historical_id(const char *text, int32_t league_id, bool include_deleted) const;
    TEAM *find_team_by_historical_franchise_id(const char *text, int32_t league_id, bool include_deleted) const;
    TEAM *find_houston_astros() const;   // the loaded league's
    // The not-deleted team of the league whose abbreviation in that year is
    // the text, else the team of that historical id (deleted ones left out).
    TEAM *find_team_by_abbr_in_year(int32_t year, const char *text, int32_t league_id) const;
    // The first team whose park is that one.
    TEAM *find_team_playing_in(int32_t park_id) const;
    // The application's current league, team and scouting director from the
    // active human manager.
    void select_current_league_and_team();

    // Destroys every record of the tables and the world.
    void clear_database();
    // Writes the league's record files; false, touching nothing, for a
    // database never initialised. closing: the database is going away.
    bool save_database(bool closing);

    // Grow steps 1000, managers 32 (set where the element types are known).
    // Declared before the players, whose offer lists refer into it, so it
    // goes after them.
    OWNED_PTRARRAY<CONTRACT_OFFER> contract_offers;
    OWNED_PTRARRAY<PLAYER> players_by_id;
    std::vector<PLAYER *> active_players;   // neither retired nor deleted; the id table owns them
    OWNED_PTRARRAY<TEAM> teams;
    OWNED_PTRARRAY<COACH> coaches;
    OWNED_PTRARRAY<HUMAN_MANAGER> human_managers;
    OWNED_PTRARRAY<PARK> parks;
    OWNED_PTRARRAY<WEATHER> weather;
    std::unique_ptr<WORLD> world;   // made by each load
    HUMAN_MANAGER *active_human_manager = nullptr;     // the manager the user plays
    HUMAN_MANAGER *selected_human_manager = nullptr;   // whose password is asked for
    std::unique_ptr<PLAYER> rates_player;              // the game engine's league rates
    std::unique_ptr<STORYLINE_ENGINE> storyline_engine;
    uint8_t logo_flag = 1;
    uint8_t bb_cards_enabled = 1;
    uint8_t storylines_enabled = 1;
    uint8_t initialized = 0;             // set by the league's initialisation
    uint8_t is_new_game_database = 0;    // set by the new game's creator
    // ---- Team file: set while the database is filled from a world
    // template, whose teams end after their history.
    uint8_t loading_world_template = 0;
    // ---- end of the team file's block
    // What add_player knows of the deleted players in the id table, so a run
    // of adds stays linear: how many there are, and the highest slot that
    // may hold one. Code that marks players deleted itself recounts.
    void recount_deleted_players();
    int32_t deleted_player_count = 0;
    int32_t deleted_player_search_from = -1;

private:
    void drop_player_history(int32_t player_id) const;
    void release_player_face(PLAYER *player) const;
};

// Deletes the program-wide league database; the model installs it as the
// application's hook.
void delete_league_database(DATABASE *database);

// The team-logo and league-logo folders of the league set up last, for
// every area that writes or shows logos; null before any set-up and after
// that league's database is gone.
const FOLDER *get_team_logo_folder();
const FOLDER *get_league_logo_folder();
