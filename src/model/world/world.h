// world.h - WORLD, the root of a loaded league: its geography, leagues,
// calendar and the settings the league options pages edit.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/world/ftp_settings.h"
#include "model/world/geography_comparisons.h"
#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "platform/scrambled_forms.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class ASSOCIATION;
class CITY;
class CONTINENT;
class DATABASE;
class GAME;

class FOLDER;
class GAME_IN_PROGRESS;
class IMAGE;
class LEAGUE;
class LEAGUE_EVENT;
class NATION;
class PERSON_ETHNICITY;
class REGION;
class SCHEDULED_GAME;
struct SCHEDULE_SERIES;
class SCHOOL;
struct SCORE_UPDATE;
class STATE;
class STORYLINE_ENGINE_BASE;

// One entry of the world's languages list.
struct WORLD_LANGUAGE {
    int32_t language_id = 0;
    VOND_STRING name;
};

constexpr int WORLD_ID_LENGTH = 50;
constexpr int LEAGUE_CACHE_SIZE = 200;
constexpr int NATION_NAME_INDEX_SIZE = 20;
constexpr int AUTOMATOR_OPTION_COUNT = 10;
// WORLD::automator_options, in their stored order.
enum AUTOMATOR_OPTION : int {
    AUTOMATOR_BACKUP = 0,
    AUTOMATOR_RELEASE_DFA = 1,
    AUTOMATOR_RETRIEVE_SERVER = 2,
    AUTOMATOR_RETRIEVE_PC = 3,
    AUTOMATOR_AUTOPLAY = 4,
    AUTOMATOR_LEAGUE_FILE = 5,
    AUTOMATOR_REPORTS = 6,
    AUTOMATOR_STATUS_REPORT = 7,
    AUTOMATOR_BREAK_IF_MISSING = 8,
    AUTOMATOR_SEND_EMAILS = 9,
};
// WORLD::automator_numbers.
enum AUTOMATOR_NUMBER : int { AUTOMATOR_DFA_DAYS = 0, AUTOMATOR_AUTOPLAY_DAYS = 1 };

class WORLD : public DATA_DEVICE_CLIENT {
public:
    // The league file names of the transfer settings come from the owning
    // database's saved game name (none without a database).
    explicit WORLD(DATABASE *database);
    ~WORLD() override;
    WORLD(const WORLD &) = delete;
    WORLD &operator=(const WORLD &) = delete;

    // The stored world record (world_io.cpp), the body of world.dat and of
    // world templates. The writer always writes the current version and sets
    // every record version slot to its current value; the reader takes any
    // version up to the current one, sets the slots from the record, and
    // appends to the lists. Both need storyline_engine set (the reader only
    // for records that store stories) and clear it at the storyline section;
    // the world is published as the one being loaded only while it is read.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Rewrites the language shares, population, quality, continent and
    // capital of the world's nations from the table built into the program
    // (world_builtin_nations.cpp); nations the table does not list lose their
    // languages, and ids the world does not know are skipped.
    void apply_builtin_nation_table();

    // Every world setting of the block below (world_settings_copy.cpp): the
    // options the league options pages, the new-game wizard and the
    // online-league dialogs edit.
    void copy_settings_from(const WORLD &source);

    // The commissioner password. commish_pass holds a salted one-way hash;
    // empty means no password. check_password compares on every call; a
    // match, like a new password, raises pass_accepted.
    bool set_password(const char *text);
    bool check_password(const char *text) const;
    bool has_password() const { return !commish_pass.is_empty(); }

    void clear_score_updates();

    // Lookups (world_lookups.cpp). Names compare without regard to case;
    // ids that match nothing give null or 0.
    // A cached league answers here, without a call: the values and the
    // development ask for leagues millions of times a year.
    LEAGUE *get_league(int32_t league_id)
    {
        if (league_id >= 0 && league_id < LEAGUE_CACHE_SIZE && league_cache[league_id])
            return league_cache[league_id];
        return find_league(league_id);
    }
    // The smallest id of 100 or more that no league of the world has.
    int32_t get_free_league_id() const;
    bool league_has_human_team(int32_t league_id);

    NATION *get_nation(int32_t nation_id) const;
    NATION *get_nation_at(int32_t index) const;
    int32_t get_usa_nation_id() const;
    int32_t get_nation_id_by_name(const char *name);
    // From a ring of 3 texts each; empty for a missing nation.
    const char *get_nation_name(int32_t nation_id) const;
    const char *get_nation_abbr(int32_t nation_id) const;
    const char *get_nation_demonym(int32_t nation_id) const;
    IMAGE *get_nation_flag_image(int32_t nation_id) const;
    int32_t pick_random_nation(int32_t excluded_nation_id, bool good_only) const;
    void sort_nations(NATION_SORT_KEY key, bool ascending);
    // Descending ids, as the world reader leaves them for the binary search.
    void sort_nations_by_id();
    void load_nation_flags();

    // Sorts the states by id first (ascending), once until a state is added.
    STATE *get_state(int32_t state_id);
    void sort_states_by_id();
    int32_t get_state_id_by_name(const char *name) const;
    int32_t get_state_id_by_name_in_nation(const char *name, int32_t nation_id) const;
    STATE *find_state_by_name(const char *name) const;

    CITY *get_city(int32_t city_id) const;
    CITY *get_city_of_nation(int32_t nation_id, int32_t city_id) const;
    int32_t get_city_id_by_name(const char *name, int32_t nation_id) const;
    void get_nation_cities_by_population(int32_t nation_id, std::vector<CITY *> *list) const;
    // The world's cities by population, largest first, and each nation's
    // list in that order, as a load leaves them.
    void sort_cities_by_population();

    CONTINENT *get_continent(int32_t continent_id) const;
    int32_t get_continent_id_by_name(const char *name) const;
    void add_default_continents();

    REGION *get_region(int32_t region_id) const;
    REGION *find_region_by_name(const char *name) const;
    int32_t get_region_id_by_name(const char *name) const;
    void sort_regions();
    void get_region_areas(std::vector<NATION *> *list, int32_t region_id) const;
    void get_region_cities(std::vector<CITY *> *list, const REGION *region) const;
    void get_states_of_nation(std::vector<STATE *> *list, int32_t nation_id) const;

    SCHOOL *get_school(int32_t school_id) const;
    int32_t get_potential_rating_value(int32_t rating) const;

    // Adds take ownership; each fails, adding nothing, without its record or
    // a required link. Ids of 0 or below become the kind's highest plus one.
    bool add_continent(std::unique_ptr<CONTINENT> continent);
    bool add_nation(std::unique_ptr<NATION> nation);
    bool add_state(std::unique_ptr<STATE> state, NATION *nation);
    bool add_city(std::unique_ptr<CITY> city, NATION *nation, STATE *state);
    bool add_region(std::unique_ptr<REGION> region);
    bool add_school(std::unique_ptr<SCHOOL> school);
    bool add_ethnicity(std::unique_ptr<PERSON_ETHNICITY> ethnicity);

    // ---- League-event calendar (world_events.cpp) and schedule store
    // (world_schedule.cpp). League id 0 in a query means any league; dates
    // compare by day, month and year only. Events and games are never taken
    // out of their lists: deleting flags them, and the next one added takes
    // the first deleted one's slot, its id being the slot + 1.
    // Event types: -1 in the today queries is any type below 27.
    LEAGUE_EVENT *add_league_event(const CALENDAR_DATE &date, int32_t type, int32_t league_id,
                                   const char *name);   // null name: empty
    bool has_league_event_today(bool include_done, int32_t type, int32_t league_id) const;
    bool has_first_year_draft_on(int32_t league_id, const CALENDAR_DATE &date) const;
    // An open event after today, within day_limit days of it (0: any day).
    bool has_pending_league_event(int32_t type, int32_t league_id, int32_t day_limit) const;
    // The last of the list, deleted ones included.
    LEAGUE_EVENT *find_league_event(int32_t league_id, int32_t type) const;
    LEAGUE_EVENT *find_league_event_today(int32_t league_id) const;
    // The first on that day that is not a monthly or weekly player award.
    LEAGUE_EVENT *find_league_event_on(int32_t league_id, const CALENDAR_DATE &date) const;
    bool finish_league_events_today(int32_t type, int32_t league_id);   // false
    bool delete_league_events(int32_t league_id, int32_t type);         // true
    bool delete_selected_league_event();   // the league news page's; true
    // Today's opening days, neither done nor deleted: the leagues' ids, and
    // whether one is of league 0, which stands for every league.
    struct OPENING_DAYS {
        bool every_league = false;
        std::vector<int32_t> league_ids;   // each once

        bool none() const { return !every_league && league_ids.empty(); }
        bool includes(int32_t league_id) const;
    };
    OPENING_DAYS get_opening_days_today() const;
    // Whether an event of the type, neither done nor deleted, falls today
    // for the league or for league 0, which stands for every league.
    bool has_open_event_today(int32_t league_id, int32_t type) const;
    // While held, get_opening_days_today, has_open_event_today and
    // has_league_event_today answer from today's events as found at the
    // day's first ask instead of walking the events again: for the teams',
    // the computer managers' and each roster turn's passes, which ask them
    // of every team and neither add, end nor delete an event. The event
    // methods above that change events renew the answer all the same.
    class TODAYS_EVENTS_HELD {
    public:
        explicit TODAYS_EVENTS_HELD(const WORLD &world);
        ~TODAYS_EVENTS_HELD();
        TODAYS_EVENTS_HELD(const TODAYS_EVENTS_HELD &) = delete;
        TODAYS_EVENTS_HELD &operator=(const TODAYS_EVENTS_HELD &) = delete;

    private:
        const WORLD &holder;
        const bool was_held;
    };

    SCHEDULED_GAME *add_scheduled_game(std::unique_ptr<SCHEDULED_GAME> game);
    // The same, for a run of games added with none deleted between them:
    // every slot before *free_from holds a live game, and the look for a
    // deleted game's slot starts there; *free_from is then past the slot
    // taken. A schedule of thousands of games looks through the list once.
    SCHEDULED_GAME *add_scheduled_game(std::unique_ptr<SCHEDULED_GAME> game, int32_t *free_from);
    // A game belongs to a league by its own league id or by the league of
    // its home or away team.
    bool game_belongs_to_league(const SCHEDULED_GAME &game, int32_t league_id) const;
    // Empties the list (it does not own its games) and adds the day's games.
    void get_scheduled_games_on_date(PTRARRAY *list, int32_t league_id,
                                     const CALENDAR_DATE &date) const;
    int16_t count_games_on_date(int32_t league_id, const CALENDAR_DATE &date) const;
    bool team_plays_on(const CALENDAR_DATE &date, int32_t team_id) const;
    bool league_has_games(int32_t league_id) const;
    SCHEDULED_GAME *find_league_game_of_type_4(int32_t league_id) const;
    // keep_regular: only spring, playoff and extra games go.
    void delete_league_games(int32_t league_id, bool keep_regular);
    void delete_league_games_of_type_2(int32_t league_id);
    CALENDAR_DATE get_first_game_date(int32_t league_id) const;   // unset: none
    // The opponent's id, 0 when none; home_flag 1 when the team is at home.
    int32_t find_opponent_on_date(const CALENDAR_DATE &date, int32_t team_id,
                                  int *home_flag) const;
    int count_played_games_on_date(const CALENDAR_DATE &date, int32_t team_id) const;
    // The opponent of the newest game of the ten days before today.
    int32_t find_previous_opponent(int32_t team_id, int *home_flag) const;
    // game_type -1 any; side -1 any, 1 home, 0 away.
    int16_t count_team_games(int32_t team_id, int game_type, int side) const;
    // The series the team begins today with its games over the next days.
    void get_new_series(int32_t team_id, SCHEDULE_SERIES *series) const;
    // A new schedule for the league: its default file, else the generator.
    // A game type other than the regular season keeps the existing games
    // and calendar; strict refuses inter-league and unbalanced schedules.
    bool generate_schedule(int32_t league_id, int32_t games_per_team,
                           const CALENDAR_DATE &start_date, int32_t typical_series,
                           bool balanced, bool inter_league, int16_t game_type, bool strict);
    // The team's league through the database; 0 for an unknown team.
    int32_t get_team_league_id(int32_t team_id) const;
    bool is_known_team(int32_t team_id) const;
    // ---- end of the calendar and schedule block

    // ---- Roster upkeep (world_ai_rosters.cpp): the computer managers'
    // roster management for every team of the database but the All-Star
    // teams and teams frozen against moves.
    void manage_all_ai_rosters(int mode, int option);
    // ---- end of the roster upkeep

    // ---- The day's world updates around the date change (world_day_events.cpp,
    // world_season_states.cpp, world_daily_updates.cpp,
    // world_periodic_updates.cpp). Each walks the active leagues or the
    // database's tables and leaves deleted records alone.
    // Before the date advances: the drafts, awards and signings of today.
    void complete_due_events();
    // After it advanced: the league events whose day is the new date.
    void start_events_of_day();
    void update_teams_daily();
    // Season end, the playoffs and the offseason.
    void update_season_states();
    // A seventh of the active players develop each day; all get their
    // daily update.
    void develop_players();
    // Notes the season judgement's inputs as they stand now; false when
    // this is not the loaded world (whose leagues, teams and parks the
    // judgement reads).
    bool note_season_judgement_inputs();
    // Unemployed human managers hear from each team that would hire them;
    // the count of offers.
    int32_t make_job_offers();
    void run_computer_managers();
    void update_staff();
    void update_power_rankings();   // Mondays
    void send_weekly_stats_news();  // Mondays
    void run_monthly_scouting();    // the first of a month
    // The league passes of the day, then apart the computer trades.
    void process_waivers_and_ai();
    void run_ai_trades();
    // 1 January: the league-wide scouting, service time, experience and
    // the year's retirements.
    void run_ksa_scouting_update();
    // Empties the list (it owns nothing) and adds the team's games of active
    // leagues since its league's last offseason began (1 January without
    // one).
    void get_team_games_since_offseason(PTRARRAY *list, int32_t team_id) const;
    // The day the team's league's offseason began: its latest offseason
    // event dated today or before, else 1 January of this year.
    CALENDAR_DATE get_team_offseason_start(int32_t team_id) const;
    // Empties the list (it owns nothing) and adds, from every league's log in
    // league and logged order, the transactions since that day whose team
    // or other team is the team.
    void get_team_offseason_transactions(PTRARRAY *list, int32_t team_id) const;
    // ---- end of the day's world updates

    // ---- Yearly retirements of players and staff (world_retirements.cpp,
    // world_staff_retirements.cpp). League 0 is the whole world: then only
    // free agents, hidden players and the career-ending injured may retire
    // (of the staff only free agents); a league id takes that league's
    // people and those of its minor leagues. Retiring players leave every
    // roster and their human organisations hear of them; each retiring
    // staff member is followed by a new one of his kind.
    void retire_players(int32_t league_id);
    // retiree_list becomes the retired players of 35 to 59 who have not
    // turned coach, their ages brought up to the world's date.
    void collect_coach_candidates();
    void retire_coaches(int32_t league_id);
    // ---- end of the retirements block

    // ---- School choice and associations (school_choice.cpp, associations.cpp).
    // A school of the kind (0 high school) for a player born in the city of
    // the nation, near home or in the league's nation; null when none has
    // any weight.
    SCHOOL *pick_school(int32_t city_id, int32_t kind, int32_t league_id, int32_t nation_id);
    // A new association of the leagues, the strongest first; its id is the
    // list's count plus one.
    int32_t create_association_from_leagues(std::vector<LEAGUE *> members);
    // Flags it deleted and detaches its leagues; an unknown id does nothing.
    void dissolve_association(int32_t association_id);
    // ---- end of the school choice and associations block

    // ---- Real-time simulation of the day's games (world_real_time.cpp,
    // world_real_time_io.cpp). While a game is watched on the live game
    // screen the day's other games run on a common clock that moves with
    // the wall clock times the speed; games_in_progress holds them.
    // True when real-time games were started; false when some already run
    // or none could be started.
    bool start_real_time_simulation(SCHEDULED_GAME *watched);
    // The per-frame step of every page; always false.
    bool real_time_simulation_step();
    // Moves the clock and brings every game but the watched one up to it.
    void set_real_time_clock(int32_t seconds);
    // Brings every game but the watched one up to the clock (seconds since
    // midnight), finishing those that end, and resets the wall-clock marks.
    void advance_real_time_games(int32_t clock_seconds);
    // Plays every real-time game to its end, finishes and deletes it, and
    // leaves real time; the day's unstarted games stay for the day step.
    void finish_real_time_games();
    // The day step's end of real time: the real-time games as above, then
    // the day's other games without a progress dialog (the live game's
    // teams still left out), the broadcast, and no live game.
    void finish_real_time_simulation();
    void add_new_real_time_games();
    bool is_game_blocked_for_real_time(const SCHEDULED_GAME &game) const;
    bool is_game_in_real_time(const SCHEDULED_GAME &game) const;
    GAME *get_current_team_real_time_game() const;
    SCHEDULED_GAME *get_current_team_finished_game() const;
    int32_t count_score_updates(int32_t league_id) const;
    bool broadcast_real_time_report(bool final);
    // The state's stored form, inside games_in_progress.dat. Reading
    // refuses the whole state, changing nothing, when an entry names no
    // schedule entry; a restored state starts paused. After a complete
    // write the games let their per-game state go only when release_games
    // is set (the league closes): a save that leaves the league open keeps
    // them playing on from memory.
    bool put_real_time_state(DATA_DEVICE *device, bool release_games = true);
    bool get_real_time_state(DATA_DEVICE *device);
    // The games in progress let their per-game state go, as after a complete
    // write with release_games: for a league closing once its save is whole.
    void release_games_after_save();

    uint8_t real_time_running = 0;
    int32_t real_time_speed = 0;         // game seconds per second; 0 paused
    int32_t real_time_saved_speed = 0;   // resumed with after a pause
    int32_t real_time_clock = 0;         // seconds since midnight of today
    uint64_t real_time_last_step_ms = 0;   // wall-clock marks (get_tick_count_ms)
    uint64_t real_time_last_ticker_ms = 0;
    uint64_t real_time_last_broadcast_ms = 0;
    int32_t real_time_stored_value = 0;   // the live simulation menu's; only stored
    SCHEDULED_GAME *watched_game = nullptr;   // the live game screen's; never played here
    CALENDAR_DATE real_time_until_date;   // days go on while it lies ahead
    uint8_t real_time_clock_jumped = 0;   // the clock was moved to a start time today
    // Run time, cleared by the day step: the real-time day has ended (cleared
    // once the day's gates pass) and a game was started today.
    uint8_t real_time_day_over = 0;
    uint8_t game_started = 0;
    // ---- end of the real-time block

    // ---- Day gates (world_day_gates.cpp).
    // Plays today's open games; the average milliseconds per game, or -1
    // when none was left.
    int32_t sim_remaining_games_of_day(bool show_progress);
    // True when the day may advance; otherwise the first open human
    // decision raised the simulation interrupt (or a game is still open).
    bool check_pending_human_decisions();
    bool is_regular_season_over(int32_t league_id) const;
    // For each given league, whether its regular season is still open (not
    // is_regular_season_over), from one walk of the schedule.
    std::vector<bool> regular_seasons_open(const std::vector<int32_t> &league_ids) const;
    // ---- end of the day gates block

    // ---- Last simulated date (world_date_simulated.cpp). The day step
    // writes the world's date into the settings folder's
    // "last_date_simulated.dat"; a league loaded with an older database
    // date asks to cut every news text-file line dated after it.
    void write_last_date_simulated() const;
    void check_date_simulated(CALENDAR_DATE database_date);
    // Cuts the text file from its first line dated after the database date
    // on; a file without such a line is only read. False when the file was
    // to be cut and could not be.
    bool delete_inconsistent_data(const FOLDER &folder, const char *file_name, CALENDAR_DATE database_date) const;
    // ---- end of the last simulated date block

    // Owned lists, their grow steps and first sizes set by the constructor.
    OWNED_PTRARRAY<WORLD_LANGUAGE> languages;
    OWNED_PTRARRAY<CONTINENT> continents;
    OWNED_PTRARRAY<NATION> nations;
    OWNED_PTRARRAY<STATE> states;
    OWNED_PTRARRAY<CITY> cities;
    OWNED_PTRARRAY<REGION> regions;
    OWNED_PTRARRAY<SCHOOL> schools;
    OWNED_PTRARRAY<PERSON_ETHNICITY> ethnicities;
    OWNED_PTRARRAY<LEAGUE> leagues;
    OWNED_PTRARRAY<SCHEDULED_GAME> schedule;
    OWNED_PTRARRAY<LEAGUE_EVENT> league_events;
    OWNED_PTRARRAY<ASSOCIATION> associations;
    PTRARRAY retiree_list;   // persons the retirement step collected; not owned
    OWNED_PTRARRAY<GAME_IN_PROGRESS> games_in_progress;
    OWNED_PTRARRAY<SCORE_UPDATE> score_updates;

    // Identity, calendar and references.
    DATABASE *database;
    CALENDAR_DATE current_date;
    CALENDAR_DATE reference_date;
    CALENDAR_DATE date_at_load;
    CALENDAR_DATE world_date_a;
    CALENDAR_DATE world_date_b;
    int32_t start_year = 2012;
    VOND_STRING world_id;
    SCRAMBLED_FORMS scrambled_forms;   // of the world id, the pass key and the online texts as read; not stored
    VOND_STRING pass_key;       // made with a new game; enciphers nothing
    VOND_STRING commish_pass;   // "$argon2id$..." or empty
    // Run time, never saved (false after a load): the commissioner password
    // was entered correctly since. Raised by the const check_password.
    mutable bool pass_accepted = false;
    int32_t current_manager_id = 0;
    uint8_t just_created = 0;
    uint8_t auto_play_confirmed = 0;
    STORYLINE_ENGINE_BASE *storyline_engine = nullptr;   // set by the world's reader and writer callers
    int32_t report_upload_mode = 0;
    uint8_t free_agents_decide_later = 0;   // not stored
    // Set by the world-data export and cleared by the day step; a save in
    // between leaves out the consistency pass. Not stored.
    uint8_t world_data_exported = 0;

    // World settings.
    uint8_t use_scouts = 1;
    int16_t scouting_accuracy = 0;
    uint8_t use_coaches = 1;
    // No human manager is ever fired; older worlds read it off.
    uint8_t humans_cannot_be_fired = 0;
    // Run time until stored: international scouting, and minor-league
    // signings spread over the organization's affiliates.
    uint8_t use_international_scouting = 1;
    uint8_t organization_minor_leagues = 1;
    double batter_development_speed = 1.0;
    double batter_aging_speed = 1.0;
    double pitcher_development_speed = 1.0;
    double pitcher_aging_speed = 1.0;
    double financial_coefficient = 1.0;
    uint8_t talent_change_randomness = 100;
    uint8_t disable_player_development = 0;
    uint8_t spare_player_option = 0;
    uint8_t hidden_players = 1;
    uint8_t personality_ratings = 1;
    uint8_t morale_system = 1;
    uint8_t keep_career_splits = 1;
    uint8_t keep_career_fielding = 1;
    uint8_t keep_career_postseason = 1;
    uint8_t delete_never_majors = 0;
    uint8_t injuries_enabled = 1;
    int32_t injury_frequency = 0;
    uint8_t delayed_injury_diagnosis = 1;
    uint8_t hide_injury_rating = 0;
    uint8_t suspensions_enabled = 1;
    int32_t suspension_frequency = 0;
    uint8_t drug_suspensions_enabled = 1;
    int32_t position_player_fatigue = 2;
    uint8_t lineup_selection = 1;
    uint8_t eval_current_year_weight = 50;
    uint8_t eval_previous_year_weight = 15;
    uint8_t eval_two_years_ago_weight = 5;
    uint8_t eval_ratings_weight = 30;
    int32_t ai_trading_frequency = 0;
    int32_t trading_difficulty = 0;
    int32_t trading_preference = 0;
    uint8_t player_ratings_scale = 4;
    uint8_t potential_ratings_scale = 4;
    uint8_t other_ratings_scale = 4;
    uint8_t coach_ratings_scale = 4;
    uint8_t show_ratings_above_max = 1;
    uint8_t show_potential_below_actual = 0;
    uint8_t overall_rating_display = 0;
    uint8_t overall_by_ai_evaluation = 0;
    uint8_t overall_vs_all_players = 0;
    uint8_t top_prospect_list = 0;
    uint8_t preseason_predictions = 0;
    uint8_t auto_save = 1;
    uint8_t save_box_scores_from = 4;
    uint8_t save_game_logs_from = 4;
    uint8_t save_replays_from = 3;
    uint8_t keep_news_logs = 0;
    uint8_t keep_injury_logs = 0;
    uint8_t keep_transaction_logs = 0;
    uint8_t db_monthly_dump_csv = 0;
    uint8_t db_monthly_dump_access = 0;
    uint8_t db_monthly_dump_mysql = 0;
    uint8_t db_yearly_dump_csv = 0;
    uint8_t db_yearly_dump_access = 0;
    uint8_t db_yearly_dump_mysql = 0;
    uint8_t archive_html_reports = 0;
    int32_t player_pictures_for = 2;
    int32_t create_player_pictures = 0;
    int32_t update_player_pictures = 1;
    int32_t coach_pictures_for = 1;
    int32_t facegen_color_mode = 0;
    int32_t facegen_background_mode = 1;
    int16_t no_beard_share = 70;
    uint8_t beards_enabled = 1;   // derived, not stored
    int16_t historical_adjust_hitters_ab = 250;
    int16_t historical_weaken_hitters_ab = 50;
    int16_t historical_adjust_pitchers_ip = 25;
    int16_t historical_weaken_pitchers_ip = 10;
    uint8_t historical_draft_pool = 1;
    uint32_t last_backup_time = 0;
    uint8_t online_league = 0;
    uint8_t online_world_registered = 0;
    VOND_STRING online_world_name;
    VOND_STRING online_world_key;
    int32_t online_world_id = 0;
    VOND_STRING online_league_file_name;
    VOND_STRING online_league_files_url;
    uint8_t open_for_gm_requests = 0;
    VOND_STRING online_league_name;
    VOND_STRING online_league_logo_url;
    VOND_STRING online_league_website_url;
    VOND_STRING online_league_export_deadlines;
    VOND_STRING online_league_description;
    int16_t online_league_format = 0;
    int16_t online_league_players = 0;
    int16_t online_runs_per_week = 0;
    int16_t online_game_days_per_sim = 0;
    uint8_t automator_options[AUTOMATOR_OPTION_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int32_t automator_numbers[2] = {3, 3};
    int32_t team_files_after_import = 0;
    // The start of the next result e-mails' period; unset before the first
    // Automator run.
    CALENDAR_DATE last_sim_email_date;
    uint8_t prefer_html = 0;
    int32_t force_ftp_mode = 0;
    uint8_t rts_broadcast = 0;
    int32_t broadcast_interval = 60;
    uint8_t broadcast_box_scores = 1;
    uint8_t broadcast_game_logs = 0;
    VOND_STRING broadcast_target_path;

    // Transfer, mail and MySQL settings, stored in the account data files.
    FTP_SETTINGS league_file_upload;
    FTP_SETTINGS league_file_download;
    FTP_SETTINGS report_upload;
    FTP_SETTINGS team_file_transfer;
    VOND_STRING email_user_name;
    VOND_STRING email_password;
    VOND_STRING sender_email_address;
    VOND_STRING smtp_server;
    VOND_STRING sender_name;
    int32_t smtp_port = 25;
    uint8_t smtp_use_ssl = 0;
    VOND_STRING mysql_database_name;
    VOND_STRING mysql_host;
    VOND_STRING mysql_port;
    VOND_STRING mysql_user;
    VOND_STRING mysql_password;
    VOND_STRING mysql_reports_url;
    VOND_STRING mysql_reports_path;
    VOND_STRING mysql_reports_table;

    // Lookup caches (world_lookups.cpp).
    LEAGUE *league_cache[LEAGUE_CACHE_SIZE] = {};
    // The leagues list's revision at which no league had id 0: a free
    // agent's league is asked for over a million times a year. Any add,
    // remove or clear moves the revision; a listed league's id is never
    // set to 0 in place.
    uint32_t no_league_zero_revision = 0;
    // Not stored: what the players' daily season judgement reads beside
    // their own lines (season_performance.cpp), as note_season_judgement_inputs
    // last found it. The leagues' list, the teams' parks and the parks'
    // factors have one revision, moved (from 0, never back to it) whenever
    // a note finds them changed; each league's season, rules and totals
    // have one of their own, by its slot in leagues, which only grows while
    // the list stands. league_judgement_slots gives a league id's slot
    // (NO_JUDGEMENT_LEAGUE when no league has it, UNHELD_JUDGEMENT_LEAGUE
    // when two share it or its slot is past those a judgement holds).
    static constexpr uint8_t NO_JUDGEMENT_LEAGUE = 255;
    static constexpr uint8_t UNHELD_JUDGEMENT_LEAGUE = 254;
    std::vector<uint64_t> season_judgement_inputs;
    std::vector<uint64_t> league_judgement_inputs;
    std::vector<uint32_t> league_judgement_revisions;
    std::vector<uint8_t> league_judgement_slots;
    uint32_t season_judgement_revision = 0;
    uint8_t league_judgement_slot(int32_t league_id) const
    {
        return league_id >= 0 && static_cast<size_t>(league_id) < league_judgement_slots.size()
                   ? league_judgement_slots[static_cast<size_t>(league_id)]
                   : NO_JUDGEMENT_LEAGUE;
    }
    uint8_t no_league_zero_known = 0;
    uint8_t nations_sorted_by_id = 0;   // descending ids
    uint8_t states_sorted_by_id = 0;    // ascending ids
    std::vector<NATION *> nation_index;   // found by name, at most 20; not owned
    uint8_t usa_seeded = 0;
    uint8_t usa_found = 0;

private:
    // get_league past its cache: the walk of the list, which fills it.
    LEAGUE *find_league(int32_t league_id);

    // Today's open events while a TODAYS_EVENTS_HELD is held, found on
    // held_events_date, in list order; none found yet when that date is unset.
    struct OPEN_EVENT {
        int32_t type = 0;
        int32_t league_id = 0;
    };
    OPENING_DAYS find_opening_days_today() const;
    void find_held_events_today() const;
    void renew_held_events() { held_events_date = CALENDAR_DATE(); }
    mutable std::vector<OPEN_EVENT> held_open_events;
    // Every event of today, done and deleted ones too, as the queries that
    // count those read them: their answer follows only the events' dates,
    // types and leagues, which no change but an add or delete touches.
    mutable std::vector<OPEN_EVENT> held_events_of_today;
    mutable OPENING_DAYS held_opening_days;
    mutable CALENDAR_DATE held_events_date;
    mutable bool events_held = false;

    // Finishes and deletes the real-time game at index when it is over.
    bool remove_finished_real_time_game(int32_t index);
    void start_broadcast_engine();
    // The gate's rules on league events, on leagues and on players.
    bool check_league_events_gate();
    bool check_leagues_gate();
    bool check_players_gate(const LEAGUE &league);

    // The schools of a kind (0 high school) and nation in the list's order,
    // for the school choice of every created player: each group is found
    // when first asked for and kept until the list's revision moves. A
    // school's kind and nation are set before it is added.
    const std::vector<SCHOOL *> &schools_of(int32_t kind, int32_t nation_id);
    struct SCHOOL_GROUPS {
        bool known = false;
        uint32_t revision = 0;
        std::map<std::pair<int32_t, int32_t>, std::vector<SCHOOL *>> groups;   // by kind, nation
    };
    SCHOOL_GROUPS school_groups;
    // The schools' places in the list by id, for get_school (the draft and
    // every created player ask it): made when first asked and again once the
    // list's revision moves, as a school's id is set before it is added. An
    // id's lowest place sorts first, the one the walk of the list found.
    struct SCHOOL_INDEX {
        bool known = false;
        uint32_t revision = 0;
        std::vector<std::pair<int32_t, int32_t>> places;   // id, place
    };
    mutable SCHOOL_INDEX school_index;

    void make_world_id();
    void add_default_languages();
    void set_transfer_defaults(const char *saved_game_name);
    void release_lists();
};

// The players a day develops, as indexes first..last of the active list
// (none when last < first): a seventh each day, Saturday also the rest, so
// a week covers everyone. weekday 1 is Sunday.
struct DEVELOPMENT_SLICE {
    int32_t first = 0;
    int32_t last = -1;
};
DEVELOPMENT_SLICE development_slice(int32_t player_count, int weekday);

// The per-frame real-time step of the loaded league's world, which the
// program installs as the pages' world-step hook; nothing without one.
void step_loaded_world_real_time();

// The world whose record is being read, for nested readers (a city finds its
// nation and state through it); null outside a read.
WORLD *get_world_being_loaded();
void set_world_being_loaded(WORLD *world);

// The league the league pages use when none is given: stored with the
// world record, one for the process; 0 for none.
int32_t get_selected_league_id();
void set_selected_league_id(int32_t league_id);

// Publishes a world as the one being loaded for a scope, then restores the
// one before it.
class WORLD_BEING_LOADED_SCOPE {
public:
    explicit WORLD_BEING_LOADED_SCOPE(WORLD *world) : previous(get_world_being_loaded())
    {
        set_world_being_loaded(world);
    }
    ~WORLD_BEING_LOADED_SCOPE() { set_world_being_loaded(previous); }
    WORLD_BEING_LOADED_SCOPE(const WORLD_BEING_LOADED_SCOPE &) = delete;
    WORLD_BEING_LOADED_SCOPE &operator=(const WORLD_BEING_LOADED_SCOPE &) = delete;

private:
    WORLD *previous;
};

// Whether the computer makes the team's expansion protection list: not for
// a team barring moves, an affiliate whose parent keeps its moves, a team
// of a league replaying real transactions, nor a human team whose manager
// keeps roster decisions.
class TEAM;
bool computer_makes_protection_list(const DATABASE &database, WORLD &world, const TEAM &team);
