// database.h - DATABASE, the one owner of a loaded league: its folder
// objects and settings file so far; the record tables, the world and the
// load and save come with the rest of the league database.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/world/contract_offer_index.h"
#include "model/teams/stamped_id_slots.h"
#include "model/world/engine_counters.h"
#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class ASSOCIATION;
class COACH;
class CONFIG_FILE;
class CONTRACT_OFFER;
class FOLDER;
class HUMAN_MANAGER;
class INJURY;
class LEAGUE;
class LEAGUE_SAVE_WRITER;
class MAIL_MESSAGE;
class MESSAGE_RECIPIENT;
class DATA_FILE;
class PARK;
class PERSON;
class PERSON_FACE;
class PERSON_NAME;
class PLAYER;
class SCHEDULED_GAME;
class SCOUTING_REPORT;
class SCOUTING_SET;
class TRADE;
struct OFF_FIELD_INJURY;
class STORYLINE_ENGINE_BASE;
class TEAM;
class DIVISION;
class SUB_LEAGUE;
class WEATHER;
class WORLD;

constexpr const char *LEAGUE_FOLDER_ENDING = ".lg";
constexpr const char *LEAGUE_SETTINGS_FILE_NAME = "db.cfg";
constexpr const char *WORLD_FILE_NAME = "world.dat";
constexpr int DATABASE_LOG_STAMP_DATE_STYLE = 15;   // "2012-01-05 14:30:09", the log lines' stamp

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
    // The game's name, and the league folder's as that name with ".lg".
    void set_game_name(const char *name);
    // The saved game's one-line description: the main league's name (empty
    // without one), then, with a world, ", " and its date as month/day/year.
    void get_game_description(VOND_STRING *text) const;

    // ---- The historical import settings: what the league creation wizard,
    // the historical import dialog and the importers share. Held in memory
    // only; a new database starts from these values (the season from the
    // local user's remembered one, the fielding and stamina bases from his
    // single-season-replay setting).
    int32_t historical_season = 1977;
    VOND_STRING historical_player_id;
    uint8_t historical_complete_history = 0;
    uint8_t historical_era_option = 0;
    uint8_t historical_neutralized_stats = 0;   // 0 real, 1 neutralized statistics
    int32_t historical_potential_basis = 1;     // 0 career .. 3 remaining peak seasons
    uint8_t historical_fielding_basis = 1;      // 0 imported season, 1 three years, 2 career
    uint8_t historical_stamina_basis = 1;
    uint8_t historical_random_splits = 1;
    int32_t historical_adjust_hitters_ab = 300;
    int32_t historical_weaken_hitters_ab = 50;
    int32_t historical_adjust_pitchers_ip = 40;
    int32_t historical_weaken_pitchers_ip = 10;
    uint8_t historical_keep_season_stats = 0;
    uint8_t historical_import_players = 1;
    uint8_t historical_into_draft_pool = 0;
    int32_t historical_import_league_id = 0;   // the league the player runs import into
    // Symbolic or absolute; "$MYCUSTDATA/stats" until chosen, which falls
    // back on "$MYAPPDATA/stats" where it does not exist.
    std::string historical_folder = "$MYCUSTDATA/stats";
    // ---- end of the historical import settings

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
    // Inline: the roster getters ask for every player of every list, the
    // schedule's walks for both teams of every game, a game's set-up and the
    // coaches' market for parks and coaches.
    template <typename T> static T *record_of_id(const OWNED_PTRARRAY<T> &table, int32_t id)
    {
        return id >= 1 ? table.get(id - 1) : nullptr;   // get is null past the end
    }
    PLAYER *get_player(int32_t id) const { return record_of_id(players_by_id, id); }
    TEAM *get_team(int32_t id) const { return record_of_id(teams, id); }
    COACH *get_coach(int32_t id) const { return record_of_id(coaches, id); }
    HUMAN_MANAGER *get_human_manager(int32_t id) const;
    PARK *get_park(int32_t id) const { return record_of_id(parks, id); }
    WEATHER *get_weather(int32_t id) const;
    // The loaded league's offer table.
    CONTRACT_OFFER *get_contract_offer(int32_t id) const;
    // The ids of this table's offers made by the team: withdrawn ones stay
    // until their slot is reused, so callers test each offer. Kept by
    // add_contract_offer and the offer file's load; offers put into the
    // table otherwise are taken in at the next question.
    const std::vector<int32_t> &get_team_contract_offer_ids(int32_t team_id) const;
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
    // avg_rating_overall (the later on a tie; below 0 never), else of all
    // leagues; deleted (inactive) leagues never; null without one
    // (database_texts.cpp).
    LEAGUE *get_main_league() const;
    // While held, get_main_league answers the league it found when taken
    // instead of walking the leagues again: for a pass that asks it of
    // every player and neither adds nor deletes a league nor changes one's
    // level. A league's rating averages computed again renew the answer.
    class MAIN_LEAGUE_HELD {
    public:
        explicit MAIN_LEAGUE_HELD(const DATABASE &database);
        ~MAIN_LEAGUE_HELD();
        MAIN_LEAGUE_HELD(const MAIN_LEAGUE_HELD &) = delete;
        MAIN_LEAGUE_HELD &operator=(const MAIN_LEAGUE_HELD &) = delete;

    private:
        const DATABASE &holder;
        const bool was_held;
    };
    // A held main league is found again (a league's averages moved).
    void renew_held_main_league() const;

    // ---- The online league's names and teams (database_online.cpp).
    // The league file upload settings' file name, else the saved game's
    // name, made a valid file name (blanks kept); false without a world.
    bool get_league_file_name(VOND_STRING *name) const;
    // That name, ".", the version and ".tar.gz".
    bool get_league_archive_name(VOND_STRING *name, int32_t version) const;
    // The teams of the top-level leagues, neither deleted nor all-star
    // teams (only those without a human manager when asked), by name.
    void get_online_teams(std::vector<TEAM *> *teams, bool only_open) const;
    int32_t count_online_teams() const;
    int32_t count_open_teams() const;
    // The division that lists the team, with its sub-league and league;
    // false, leaving the outputs, when none does.
    bool find_team_division(int32_t team_id, DIVISION **division, SUB_LEAGUE **sub_league, LEAGUE **league) const;
    // The league's season_year, else the main league's, else that of the
    // application's current league, else the world's year (0 without a
    // world).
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
    // While 0 or more (WORLD::retire_coaches sets it), every coach slot
    // below it is known to be taken: add_coach and first_free_coach_id
    // search from there, and add_coach moves it past the slot it fills, so
    // a run of additions is not quadratic in the table. -1 otherwise: code
    // that deletes a coach tells no one, so a search starts at the first.
    int32_t coach_slots_taken_below = -1;
    void add_human_manager(std::unique_ptr<HUMAN_MANAGER> manager);
    void add_park(std::unique_ptr<PARK> park);
    void add_weather(std::unique_ptr<WEATHER> record);
    // Into the loaded league's offer table, whichever database is asked;
    // a withdrawn offer's slot is free. Without a loaded league the offer
    // is dropped.
    void add_contract_offer(std::unique_ptr<CONTRACT_OFFER> offer);
    // The loaded database's stamp moves whenever an offer may join a
    // player's offer list: an offer filled into the table (by
    // add_contract_offer) or the lists built again. Lists kept of the
    // players who hold offers compare it. A caller that fills an offer and
    // puts it into one player's list notes the stamp it found before with
    // him: such a list takes him in and stands.
    struct OFFER_LIST_GROWTH {
        uint64_t stamp_before = 0;
        uint64_t stamp_after = 0;
        const PLAYER *player = nullptr;   // compared, never read: he may be gone
    };
    uint64_t offer_lists_stamp = next_id_slots_stamp();
    void note_offer_list_growth(uint64_t stamp_before, const PLAYER *player);
    // The last noted growths, oldest first.
    const std::vector<OFFER_LIST_GROWTH> &offer_list_growths() const { return noted_offer_list_growths; }

    // Not deleted, exact text; an unset text matches only an unset query.
    PLAYER *find_player_by_historical_id(const char *text) const;
    // The last not-deleted player of that full name (without nickname).
    PLAYER *find_player_by_name(const char *full_name) const;
    // The first not-deleted player from slot 0 with that external id.
    PLAYER *find_player_by_external_id(int32_t external_id) const;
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

    // ---- world.dat (world_file.cpp).
    // Reads the league folder's "world.dat" into the world (made when there
    // is none; the reader appends to its lists), completing it
    // (ethnicities, city order, league file names, schools, league logos);
    // false, logged, when the folder, the file, its header or its record
    // fails.
    bool load_world();
    // Writes the world into "world.dat" of the league folder; false without
    // either, or when any part of the file failed to reach the disk.
    bool save_world(LEAGUE_SAVE_WRITER *writer = nullptr);
    // ---- end of the world.dat block

    // ---- Record files of the parks, the weather and the contract offers
    // (database_files.cpp). A load empties its table first and fails at a
    // record that does not read, keeping the ones before it; the optional
    // files (weather, offers) may be missing. A save writes the whole table
    // at the current version and fails when any part of the file failed.
    // Parks repair teams whose park is beyond the table; a missing weather
    // file takes the weather text file; offers older than 60 days without an
    // answer lapse, the others join their player's list.
    bool load_parks();
    bool save_parks(LEAGUE_SAVE_WRITER *writer = nullptr);
    void clear_parks();
    bool load_weather();
    bool save_weather(LEAGUE_SAVE_WRITER *writer = nullptr);
    void clear_weather();
    bool load_contract_offers();
    bool save_contract_offers(LEAGUE_SAVE_WRITER *writer = nullptr);
    void clear_contract_offers();
    // Every player's offer list as a load builds it from the offer table:
    // an unanswered offer more than 60 days old is withdrawn; one neither
    // withdrawn nor that old goes to its player's list when he is a free
    // agent or it is an extension; the lists then ordered as below. The
    // day step ends with it, so that a league played on holds the offers a
    // league loaded again holds.
    void rebuild_offer_lists();
    // Every player's offer list in the order a load gives it: by offer
    // number, then by slot. The lists are not stored, and the day's
    // decisions read them in order (the latest offer of a team, the first
    // of equal ones), so the day ends with them in this order: a league
    // saved and loaded then plays on as one that was not.
    void order_offer_lists();
    // ---- end of the record files block

    // ---- Record files of the teams, coaches and human managers
    // (database_people_files.cpp), loaded and saved as the parks are; teams
    // and coaches are required, managers optional. Teams take their league's
    // level and order their affiliates by level; coaches lose ids that name
    // nothing and leave teams that cannot hold them; the manager the world
    // names (else the first) becomes active, and without one a manager is
    // made from the local user.
    bool load_teams();
    // Every team takes its league's level, and each parent's affiliates are
    // ordered by level, then by id downwards, with no gap: as a load leaves
    // them, so that a new game and a changed structure play on as they will
    // once saved and loaded.
    void settle_team_levels();
    void order_affiliates(TEAM *team) const;
    // After the teams are read: opaque chosen colours, then the logos.
    void load_team_logos();
    bool save_teams(LEAGUE_SAVE_WRITER *writer = nullptr);
    void clear_teams();
    bool load_coaches();
    bool save_coaches(LEAGUE_SAVE_WRITER *writer = nullptr);
    void clear_coaches();
    bool load_human_managers();
    bool save_human_managers(LEAGUE_SAVE_WRITER *writer = nullptr);
    void clear_human_managers();
    // The active manager of a league without one: the local user's name,
    // nation (else the world's USA nation) and birth date moved to the
    // world's year, set-up pending.
    void add_manager_from_local_user();
    // ---- end of the teams, coaches and managers block

    // ---- The games in progress (database_games_in_progress.cpp): the
    // world's real-time state in "games_in_progress.dat", written inside the
    // save transaction like every record file; a missing file loads false
    // without a log line.
    bool load_games_in_progress();
    // closing: the league closes after the save, so the running games may
    // let their per-game state go.
    bool save_games_in_progress(LEAGUE_SAVE_WRITER *writer = nullptr, bool closing = true);
    // ---- end of the games in progress block

    // ---- Record files of the trades, scouting sets and messages
    // (database_exchange_files.cpp), all optional. Every trade is stored,
    // deleted ones too, so that ids stay their slots. Scouting sets are kept
    // and stored only when worth keeping. A messages file whose header names
    // another file is copied into an incident folder and the league goes on
    // with no messages; every message and recipient of a messages file must
    // read, and a recipient of a message the file does not hold is dropped.
    bool load_trades();
    bool save_trades(LEAGUE_SAVE_WRITER *writer = nullptr);
    void clear_trades();
    bool load_scouting_sets();
    bool save_scouting_sets(LEAGUE_SAVE_WRITER *writer = nullptr);
    void clear_scouting_sets();
    bool load_messages();
    // Through the save's writer when one is given (the texts as
    // "messages/message<id>.txt"), otherwise save_messages_into with the
    // league folder and the messages folder.
    bool save_messages(LEAGUE_SAVE_WRITER *writer = nullptr);
    // The messages' whole part of a save: first every message whose text
    // changed writes its text file into text_folder (none without one; a
    // text that fails keeps its old file and its text_changed, is logged,
    // and fails nothing), then messages.dat goes into dat_folder. A null
    // message or recipient slot is written, and kept, as a deleted one of
    // id slot + 1. False when messages.dat did not reach the disk whole.
    bool save_messages_into(const FOLDER &dat_folder, const FOLDER *text_folder);
    // After a committed save: the texts written through its writer are saved.
    void confirm_saved_message_texts();
    // The ids of the message texts the save under way has written.
    std::vector<int32_t> message_texts_in_save;
    void clear_messages();
    // A new folder "incident_<date and time>" in the league folder (a second
    // one of the same second ends "_2", then "_3"), with its sub-folders
    // "dat" and "auto-save"; false, logged, when one cannot be made.
    bool make_incident_folder(FOLDER *incident) const;
    OWNED_PTRARRAY<MAIL_MESSAGE> messages;   // message id n in slot n - 1
    OWNED_PTRARRAY<MESSAGE_RECIPIENT> message_recipients;   // entry id n in slot n - 1
    // ---- end of the trades, scouting sets and messages block

    // ---- Posting and the message lookups (database_messages.cpp).
    // The one door of every message into the league: add_message, then one
    // recipient entry (response_needed as given) for each human manager, in
    // table order, whom it reaches as personal mail or by his news
    // subscription and shortlist; personal mail to the manager at the
    // keyboard may raise the simulation interrupt. The database owns the
    // message from then on.
    MAIL_MESSAGE *post_message(std::unique_ptr<MAIL_MESSAGE> message, bool response_needed);
    // Normalises the texts ("(nl)" and line breaks), sets text_changed and
    // stores the message in the first deleted slot, else at the end; its id
    // is slot + 1.
    MAIL_MESSAGE *add_message(std::unique_ptr<MAIL_MESSAGE> message);
    // Into the first deleted slot, else at the end; its id is slot + 1.
    MESSAGE_RECIPIENT *add_message_recipient(std::unique_ptr<MESSAGE_RECIPIENT> entry);
    // On 1 January: deletes the messages older than the world's "Keep news
    // logs" setting allows, and the recipient entries of each.
    void purge_old_messages();
    // Slot id - 1, deleted or not; null outside the table.
    MAIL_MESSAGE *get_message_by_id(int32_t message_id) const;
    // The first entry in table order, not deleted, with both ids.
    MESSAGE_RECIPIENT *find_message_recipient(int32_t message_id, int32_t human_manager_id) const;
    // Mark a message or an entry deleted through these, so the next posting
    // finds its slot; a flag set by hand frees the slot only from the next
    // load on. A message goes with every entry still pointing to it, so no
    // mailbox shows the message that takes its slot next.
    void delete_message(MAIL_MESSAGE *message);
    void delete_message_recipient(MESSAGE_RECIPIENT *entry);
    // ---- end of posting and the message lookups

    // ---- Record files of the players and the faces
    // (database_player_files.cpp). players.dat holds every player who is not
    // retired (deleted ones too), retired.dat the retired ones, both in slot
    // order; faces.dat the faces of players, coaches and managers. A load
    // fails at a record that does not read; retired.dat and faces.dat may be
    // missing. After the player load the id table is sorted by id and its
    // gaps are filled with deleted blank players, so slot n - 1 holds id n;
    // retired players keep no offers. A face goes to the person its owner
    // type and id name (type 2 falls back to the coaches), else is dropped.
    bool load_players();
    bool save_players(LEAGUE_SAVE_WRITER *writer = nullptr);
    void clear_players();
    // The save lists refer into the id table: slot order, the retired to
    // retired_save_list, everyone else to players_save_list. A player save
    // builds them when both are empty and always empties them.
    void build_player_save_lists();
    void clear_player_save_lists();
    // Before a player save, the players' values worked out afresh as
    // load_players works them out (the save lists built), their stats parts
    // kept, so that the saved values are those a load of the file gives.
    void compute_player_values_as_loaded();
    bool load_faces();
    bool save_faces(LEAGUE_SAVE_WRITER *writer = nullptr);
    void clear_faces();
    std::vector<PLAYER *> players_save_list;
    std::vector<PLAYER *> retired_save_list;
    // ---- end of the players and faces block

    // ---- Consistency pass (database_check.cpp): after a load and before a
    // save, every link between teams, coaches, players, leagues and the
    // nations' pools of hidden players repaired. Never fails; ids naming
    // nothing are cleared or taken for "no team", and a player whose team
    // is missing or deleted becomes a free agent.
    void check_database();
    // ---- end of the consistency pass

    // ---- Loading and saving a league (database_load.cpp, database_save.cpp,
    // database_incidents.cpp). Every saver of a record file above writes
    // through the save's LEAGUE_SAVE_WRITER; called on its own (no writer)
    // it writes in place into the league folder.
    // Opens the league of folder_name: folders and settings, the restore an
    // interrupted save or a failed load offers, every record file and the
    // initialisation; with check_world_format a world.dat missing or of
    // another generation is refused first. A reader raising
    // database_needs_resave gets a save and a second load.
    bool load_database(bool check_world_format);
    // A new world, then every record file in order, the consistency pass
    // and the faces; false after the error box of the first file that
    // failed. The games in progress do not count.
    bool load_database_files();
    void init_database();
    // Writes the league's record files and the games in progress inside the
    // save transaction (the consistency pass first, unless the world's data
    // were exported since the last day): beside the last save's files, then
    // committed by the one rename of their list (save_manifest.h) and moved
    // into place, the last save's going to "auto-save". Then an online
    // league's account files when the commissioner saves, and the
    // saved-games entry with the desktop's saved-game file, whose failures
    // are warnings. False, touching nothing, for a database never
    // initialised; false with the league folder as the last save left it
    // when a record file could not be written. A league folder missing
    // from the database is made under "$SAVEDGAMES". closing: cleared
    // afterwards, only when the save went through.
    bool save_database(bool closing);
    // What the last load found damaged, for a caller that reports it: the
    // first damaged file in a sentence and by name, every file found so, the
    // game date of the damaged save (unset when none of its files tells it),
    // and whether the last good save's files came back in its place.
    struct LOAD_DAMAGE {
        std::string problem;
        std::string file_name;
        std::vector<std::string> damaged_files;
        CALENDAR_DATE save_date;
        bool restored = false;
    };
    LOAD_DAMAGE load_damage;
    // Why the last save of the record files failed, in a sentence naming
    // the file ("... could not be written: no space left on the device.");
    // empty after one that went through.
    std::string save_failure;
    // The league's ".dat" files and those of "auto-save" copied into a new
    // incident folder; false when the folder or a copy failed.
    bool save_db_incident_files() const;
    // The last save's files of "auto-save" put back as the league's, by the
    // save transaction (copied into its staging folder, checked against
    // their list, committed): either all come back or none does. False
    // (with its box) without "auto-save", or when a copy failed or did not
    // match its list; "auto-save" itself is left as it is.
    bool restore_from_auto_save_folder() const;
    // storylines.dat, through the storyline files link (database_files.cpp).
    bool load_storylines();
    bool save_storylines(LEAGUE_SAVE_WRITER *writer = nullptr);
    // ongoingstories.dat of a world below version 32 (read only), and the
    // running stories' subjects found again after a load (ongoing_story_files.cpp).
    bool load_ongoing_stories();
    bool bind_ongoing_story_subjects();
    // ---- end of loading and saving

    // Grow steps 1000, managers 32 (set where the element types are known).
    // Declared before the players, whose offer lists refer into it, so it
    // goes after them.
    OWNED_PTRARRAY<CONTRACT_OFFER> contract_offers;
    mutable CONTRACT_OFFER_INDEX contract_offer_index;   // run time: contract_offers by team
    std::vector<OFFER_LIST_GROWTH> noted_offer_list_growths;   // run time
    OWNED_PTRARRAY<PLAYER> players_by_id;
    // Run time: a fresh stamp whenever a slot of players_by_id gets another
    // record or the table is emptied or filled; lists kept of its players
    // (a team's organisation roster) compare it.
    uint64_t player_slots_stamp = next_id_slots_stamp();
    std::vector<PLAYER *> active_players;   // neither retired nor deleted; the id table owns them
    // active_players in the id table's order, as a load builds it. Players
    // added since join at the end, or fill a freed slot of the table, so
    // the day step starts with it: the daily passes walk the list, and
    // part of it by position, as a league loaded again would.
    void rebuild_active_players();
    OWNED_PTRARRAY<TEAM> teams;
    OWNED_PTRARRAY<COACH> coaches;
    OWNED_PTRARRAY<HUMAN_MANAGER> human_managers;
    OWNED_PTRARRAY<PARK> parks;
    OWNED_PTRARRAY<WEATHER> weather;
    std::unique_ptr<WORLD> world;   // made by each load
    HUMAN_MANAGER *active_human_manager = nullptr;     // the manager the user plays
    HUMAN_MANAGER *selected_human_manager = nullptr;   // whose password is asked for
    std::unique_ptr<PLAYER> rates_player;              // the game engine's league rates
    // ---- The game engine's tallies since the load; not saved.
    ENGINE_COUNTERS engine_counters;
    // ---- end of the engine's tallies
    // ---- Trade-search and firing tallies the season-end log prints; a top
    // league's log resets the firings. Not saved.
    struct SEASON_LOG_COUNTERS {
        int32_t trade_2ndbest = 0;
        int32_t trade_2ndbest_pitcher = 0;
        int32_t trade_2ndbest_prospect = 0;
        int32_t trade_block_2ndbest = 0;
        int32_t trade_block_prospect = 0;
        int32_t trade_star_prospect = 0;
        int32_t fired_major = 0;
        int32_t fired_minor = 0;
    };
    SEASON_LOG_COUNTERS season_log_counters;
    // ---- end of the season-end tallies
    // ---- The player shortlist (database_shortlist.cpp): the players the
    // user tagged in the player lists, in the order tagged, each once. It
    // refers to players and never deletes them; not saved, and emptied by
    // most page changes.
    bool is_on_shortlist(const PLAYER *player) const;
    void add_to_shortlist(PLAYER *player);
    // Each player of the list in its order, unless already tagged.
    void add_list_to_shortlist(const PTRARRAY &players);
    void remove_from_shortlist(const PLAYER *player);
    void clear_shortlist();
    const PTRARRAY &get_shortlist() const { return shortlist; }
    // ---- end of the player shortlist
    std::unique_ptr<STORYLINE_ENGINE_BASE> storyline_engine;
    uint8_t logo_flag = 1;
    uint8_t bb_cards_enabled = 1;
    uint8_t storylines_enabled = 1;
    // Set by the storylines list around a start it forces: every condition
    // on a storyline's subjects passes. Not saved.
    uint8_t ignore_storyline_conditions = 0;
    uint8_t initialized = 0;             // set by the league's initialisation
    uint8_t is_new_game_database = 0;    // set by the new game's creator
    uint8_t bulk_operation = 0;          // set while a team file or an import is read
    // Set by the imports and the draft's end while many players change at
    // once: the roster work still rebuilds the lists but releases,
    // disables, designates and tells nobody. Not saved; the day step
    // clears it.
    uint8_t mass_update_in_progress = 0;
    // ---- Team file: set while the database is filled from a world
    // template or writes one; there a team ends after its history.
    uint8_t loading_world_template = 0;
    // ---- end of the team file's block

    // ---- World templates (database_world_template.cpp), files of
    // "$MYCUSTDATA/world_templates" named by one plain name with ".wtp".
    // Writes the whole league; false, writing nothing, when a template of
    // that name exists (templates are never overwritten), and false, leaving
    // no file, when it could not be written whole.
    bool save_world_template(const char *name);
    // Merges a template into this database, which must be the loaded league
    // or the new-game database: its leagues, records and calendar get new
    // ids, its geography is matched by name or copied, its dates move to
    // this world's year, and a merge into the loaded league has the scouting
    // agency look at every active player. A new-game database takes the
    // template's settings and year first. False, changing nothing, when the
    // file cannot be opened, is no template or is damaged anywhere.
    bool load_world_template(const char *name);
    // ---- end of the world templates
    // What add_player knows of the deleted players in the id table, so a run
    // of adds stays linear: how many there are, and the highest slot that
    // may hold one. Code that marks players deleted itself recounts.
    void recount_deleted_players();
    int32_t deleted_player_count = 0;
    int32_t deleted_player_search_from = -1;

    // ---- Trades and scouting reports (database_trades.cpp). All but
    // add_trade, get_trade and clear_pending_offer_marks act on the loaded
    // league's tables.

    // Into the first slot of a dead trade without the computer mark (the
    // dead one is destroyed), else appended; sets trade_id.
    void add_trade(std::unique_ptr<TRADE> trade);
    TRADE *get_trade(int32_t trade_id) const;   // null outside 1 .. table size
    // The proposal of A to B still being put together, else a new one dated
    // today; null for team B 0.
    TRADE *find_or_create_trade(int32_t team_a_id, int32_t team_b_id) const;
    // Not in an active trade, and not about to become a free agent in an
    // offline league whose offseason filing has not run.
    bool is_player_tradable(int32_t player_id) const;
    bool is_player_in_active_trade_with(int32_t player_id, int32_t team_id) const;
    // A proposal of the team that still carries the computer mark asks for
    // the player.
    bool has_pending_offer_for_player(int32_t player_id, int32_t team_id) const;
    void clear_pending_offer_marks();
    // Marks dead every other live trade naming one of the trade's players.
    void cancel_trades_sharing_players(const TRADE &trade) const;
    // Into the scout's organisation (the parent team of an affiliate), else
    // the scout's set, a reused dead set or a new one. Null once filed; the
    // report comes back, unfiled, when the organisation's parent team is
    // missing.
    std::unique_ptr<SCOUTING_REPORT> add_scouting_report(std::unique_ptr<SCOUTING_REPORT> report) const;
    SCOUTING_REPORT *find_scouting_report(int32_t scout_id, int32_t player_id) const;
    // The scouting agency's look at a player: its report on him is looked
    // at again, or a new one is filed and computed.
    void scout_by_agency(int32_t player_id) const;
    // While held, the agency's reports (scout -1) are found through an index
    // of the first live report of each player, made when it is taken, in
    // place of a walk of its sets for each look: a pass asking for every
    // player's report would be quadratic. A player the index has no report
    // for (one filed meanwhile) and a report no longer as indexed are found
    // by the walk. Only for a pass that files reports and deletes none.
    // A pass that only scouts by the agency, so that nothing but its own
    // filings changes the reports, holds it as complete: the agency's
    // reports filed meanwhile join the index (a second one of a player
    // sends his looks back to the walk), a player the index has no report
    // for has none, without a walk, and each filing looks for a free slot
    // from where the last one left off.
    class AGENCY_REPORTS_INDEXED {
    public:
        explicit AGENCY_REPORTS_INDEXED(const DATABASE &database, bool complete = false);
        ~AGENCY_REPORTS_INDEXED();
        AGENCY_REPORTS_INDEXED(const AGENCY_REPORTS_INDEXED &) = delete;
        AGENCY_REPORTS_INDEXED &operator=(const AGENCY_REPORTS_INDEXED &) = delete;

    private:
        const DATABASE &indexed;
    };

    // ---- Injury tables (database_injuries.cpp): read from the league
    // folder's copy of the text file, else the installed one.
    bool load_injuries();
    bool load_off_field_injuries();
    // A saved league's load of the two tables: one found neither in the
    // league folder nor in the installed data leaves the league without
    // those injuries (logged), as a league made without that data played,
    // so its save still opens; an unreadable file fails.
    bool load_saved_injuries();
    bool load_saved_off_field_injuries();
    bool load_saved_table(const char *name, const char *tag, bool (DATABASE::*load)(), void (DATABASE::*clear)());
    void clear_injuries();
    void clear_off_field_injuries();
    INJURY *get_injury(int32_t injury_id) const;   // this database's table
    // The loaded league's: the first injury of exactly that name.
    INJURY *find_injury(const char *name) const;
    // The loaded league's: kind 1..5, drawn by weight among the injuries of
    // that kind whose day range holds days (or, career-ending, that end a
    // career).
    INJURY *pick_random_injury(int kind, int32_t days, bool career_ending) const;
    OFF_FIELD_INJURY *pick_random_off_field_injury(bool allow_short_only) const;

    // ---- Names database (database_names.cpp, names_files.cpp).
    static constexpr int32_t NAME_SET_COUNT = 40;

    // The new-game load from the text files, then the ethnicities.
    bool load_names_from_text_files();
    // Merges the text files into the entries held; false when one is missing.
    bool import_names_from_text_files();
    // Appends "ethnicities.txt" to the world's list; false without the file
    // or a world.
    bool load_ethnicities();
    // The league options' name functions (database_name_functions.cpp).
    // The name and ethnicity files read again: names merge into the entries
    // held, which the people still point at; the ethnicities are replaced
    // only when the file reads. False when either file is missing.
    bool reimport_name_database();
    // Every player gets a new random name in his languages' name sets.
    void randomize_player_names();
    // names.dat of the league folder. A load stops at the first entry that
    // fails to read and returns false.
    bool load_names();
    bool save_names(LEAGUE_SAVE_WRITER *writer = nullptr);
    void clear_names();
    // The first (from_end: the last) entry whose text equals text without
    // regard to case, of that set unless name_set is -1; null for no text.
    PERSON_NAME *find_person_name(const char *text, bool from_end, int32_t name_set) const;
    // A new entry of weight 1 in set 0 (the set list too, but for a
    // nickname); null for no text.
    PERSON_NAME *add_last_name(const char *text);
    PERSON_NAME *add_first_name(const char *text);
    PERSON_NAME *add_nick_name(const char *text);
    // Appends an entry made elsewhere (id, index, set list) and returns it.
    PERSON_NAME *add_person_name(std::unique_ptr<PERSON_NAME> entry);
    // Draws the person's first name from first_name_set and last name from
    // last_name_set, each by weight (a uniform draw over all usable names
    // when the set has none).
    void assign_random_name(int32_t first_name_set, PERSON *person, int32_t last_name_set);
    // Null with 10 usable nicknames or fewer.
    PERSON_NAME *pick_random_nick_name() const;
    // Stored name ids into entries for every person, fixing missing names.
    void link_person_names();
    void set_default_name(PERSON *person);   // "Jim Unknown"
    void rename_all_players();
    // Changes an entry's text and keeps find_person_name's index up to date.
    void set_person_name_text(PERSON_NAME *entry, const char *text);
    // For code that changed entries' texts itself: the index again.
    void reindex_person_names();
    // The set lists and sums again from the names list.
    void rebuild_name_set_lists();

    OWNED_PTRARRAY<PERSON_NAME> person_names;   // id = position + 1
    // Usable names (set 0..39, neither nickname nor stale) by set.
    std::vector<PERSON_NAME *> last_names_by_set[NAME_SET_COUNT];
    std::vector<PERSON_NAME *> first_names_by_set[NAME_SET_COUNT];
    int32_t last_name_weight_sums[NAME_SET_COUNT] = {};
    int32_t first_name_weight_sums[NAME_SET_COUNT] = {};
    int32_t default_first_name_id = 0;   // "Jim"
    int32_t default_last_name_id = 0;    // "Unknown"
    // Empty entries that link_person_names gave to a human manager whose
    // name was missing: his alone, outside the names list.
    OWNED_PTRARRAY<PERSON_NAME> manager_only_names;

    // ---- Texts by id, money and league queries (database_texts.cpp). Each
    // text getter hands out the next string of its own ring of 3.
    const VOND_STRING &get_league_name(int32_t league_id) const;
    const VOND_STRING &get_league_abbr(int32_t league_id) const;
    const VOND_STRING &get_team_name(int32_t team_id, bool with_nickname) const;
    const VOND_STRING &get_team_name_with_nickname(const TEAM *team) const;
    const VOND_STRING &get_team_abbr(int32_t team_id) const;
    const VOND_STRING &get_team_nickname(int32_t team_id) const;
    const VOND_STRING &get_team_name_in_year(int32_t team_id, int32_t year) const;
    const VOND_STRING &get_team_abbr_in_year(int32_t team_id, int32_t year) const;
    const VOND_STRING &get_player_name(int32_t player_id, bool with_nickname) const;
    // Amounts shown in the world's currency: "$1,234", "$-1,234.50".
    const VOND_STRING &format_money(int32_t amount) const;
    const VOND_STRING &format_money_decimal(double amount) const;
    // Back to base units; a coefficient of 0 or below counts as 1.
    int32_t parse_money(const char *text) const;
    double parse_money_decimal(const char *text) const;

    SCHEDULED_GAME *get_scheduled_game(int32_t game_id) const;
    SCHEDULED_GAME *get_last_played_game(int32_t team_id) const;
    // get_main_league, get_league_year, get_league_level and the team's
    // sub-league are declared with the league answers above.
    int32_t get_team_league_id(int32_t team_id) const;
    // Detaches every game, event, person and team of the league; with
    // remove the league leaves the world, else it is marked deleted.
    void delete_league(int32_t league_id, bool remove);
    // The report styles, then copy_custom_template_images.
    void refresh_report_images();
    // Copies the files of "$MYCUSTDATA/templates/images" into the league's
    // images folder.
    void copy_custom_template_images();
    bool load_almanac_list();
    void clear_almanac_list();

    // Grow step 1000 (injuries 512).
    OWNED_PTRARRAY<TRADE> trades;
    OWNED_PTRARRAY<SCOUTING_SET> scouting_sets;
    OWNED_PTRARRAY<INJURY> injury_types;
    OWNED_PTRARRAY<OFF_FIELD_INJURY> off_field_injury_types;
    OWNED_PTRARRAY<VOND_STRING> almanac_files;   // "almanac_..." folder names, small letters

private:
    // The agency's first live report of each player while an
    // AGENCY_REPORTS_INDEXED is held, by player id less one (an id is a
    // slot of players_by_id, so the table is as long as it and the made one
    // a walk and no hashing); empty otherwise. A listed null report: the
    // player has more than one, the walk tells which.
    struct AGENCY_REPORT_ENTRY {
        SCOUTING_REPORT *report = nullptr;
        bool listed = false;
    };
    mutable std::vector<AGENCY_REPORT_ENTRY> agency_report_index;
    // The player's entry, the table grown to reach it; null for an id that
    // is no slot of players_by_id (such a player's looks take the walk).
    AGENCY_REPORT_ENTRY *agency_report_entry(int32_t player_id) const;
    mutable bool agency_reports_indexed = false;
    mutable bool agency_reports_complete = false;
    // While complete: the set the agency's last report went into, and the
    // slot before which it holds no deleted report.
    mutable const SCOUTING_SET *agency_filing_set = nullptr;
    mutable int32_t agency_filing_free_from = 0;
    // The main league while a MAIN_LEAGUE_HELD is held.
    LEAGUE *find_main_league() const;
    mutable LEAGUE *held_main_league = nullptr;
    mutable bool main_league_held = false;
    SCOUTING_REPORT *find_agency_report(int32_t player_id) const;
    PTRARRAY shortlist;   // PLAYER pointers, no element delete
    // The messages file's records after its count (database_exchange_files.cpp).
    bool read_messages(DATA_FILE *file, int32_t count);
    // No deleted message or entry lies below these slots, so a posting
    // looks for a free slot from there (database_messages.cpp).
    int32_t free_message_search_from = 0;
    int32_t free_recipient_search_from = 0;
    void mark_message_deleted(MAIL_MESSAGE *message);   // the message alone
    bool manager_receives(const HUMAN_MANAGER &manager, const MAIL_MESSAGE &message) const;
    void raise_arrival_notice(const HUMAN_MANAGER &manager, const MAIL_MESSAGE &message) const;
    bool keep_foreign_messages_file();
    // The two halves of a messages save: each changed text handed to
    // save_text (its count logged, a failure logged once), then the
    // records of messages.dat, header first, into an open file.
    void save_message_texts(const std::function<bool(MAIL_MESSAGE &message)> &save_text);
    bool write_messages_file(DATA_DEVICE *file);
    // What load_world does after the record is read (world_file.cpp).
    void complete_loaded_world();
    // The world's current date for a record file's header; null without one.
    const CALENDAR_DATE *world_date() const;
    // find_person_name's index: case-folded text to the positions of its
    // entries in the names list, in list order.
    std::unordered_map<std::string, std::vector<int32_t>> person_name_index;
    void index_person_name(int32_t position);
    void add_to_name_set_list(PERSON_NAME *entry);
    void drop_player_history(int32_t player_id) const;
    // The questions of a load that offer the restore (database_incidents.cpp);
    // false when the load is refused.
    bool restore_after_interrupted_save() const;
    bool restore_after_failed_load() const;
    // What a save cut short left, settled before the league is read: a
    // committed save finished, one not committed dropped (with the
    // question the flag file asks), each with a box that says which; false
    // when the load is refused.
    bool settle_interrupted_save() const;
    // The league's files against its save's list; false after the load's
    // error box naming the first file that is not as its save wrote it
    // (noted in load_damage).
    bool league_files_match_their_save();
    // The first damage a load meets, kept with the files found damaged and
    // the damaged save's game date, before any restore replaces them.
    void note_load_damage(const std::string &problem, const std::vector<std::string> &files);

    // The player and face loads' steps (database_player_files.cpp).
    void fill_player_id_gaps();
    PERSON *find_face_owner(const PERSON_FACE &face) const;
    void convert_old_pictures();
    template <typename VISIT> void for_each_face(VISIT visit) const;
    void release_player_face(PLAYER *player) const;
};

// Raised by readers of older data while a league loads: the league is saved
// and loaded again once it has loaded.
extern bool database_needs_resave;

// The record files inside the save transaction (database_save.cpp): written
// beside the last save's, committed by their list, then moved into place
// with the last save's files in "auto-save"; a failure before the commit
// leaves the league folder as it was. True when the save was committed;
// what was left to finish (the moves) adds a line to warnings.
bool save_critical_database_files(DATABASE *database, std::string *warnings = nullptr);
// This league's entry of the saved-games list, written, and the desktop's
// saved-game file of the league ("$SAVEDGAMES/shortcuts/<name>.kvrnlg",
// with the main league's logo from the images folder as its picture); a
// saved-game file that cannot be written is only logged.
bool save_saved_game_file(const DATABASE &database);

// Deletes "addons.xml" in the "addons" folder of "$MYUSERDATA" when that
// folder exists; the folder is not made.
void delete_cached_addons_list();

// Deletes the program-wide league database; the model installs it as the
// application's hook.
void delete_league_database(DATABASE *database);

// The league of a program that ends next, left to the process's end: the
// program's folders stop naming it, as its delete has them do, and its
// records are not walked to be freed. False, and nothing done, where its
// delete would show or write more than that (the log or the storyline trace
// on, a progress dialog open, a game in progress, its world being read, the
// program's league): the caller deletes it then.
bool leave_database_to_program_end(DATABASE *database);

// The team-logo and league-logo folders of the league set up last, for
// every area that writes or shows logos; null before any set-up and after
// that league's database is gone.
const FOLDER *get_team_logo_folder();
const FOLDER *get_league_logo_folder();

// An ethnicity group 1..5 drawn out of 1000 by the shares of the loaded
// world's ethnicity of that id, or by the nation's shares for -1; 4 when
// the shares do not reach the draw.
int pick_random_ethnicity(int32_t ethnicity_id, int32_t nation_id);
