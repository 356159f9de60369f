// league.h - LEAGUE, one league of the world: its place in the hierarchy,
// its structure, season state and calendar, its rules and options, its
// statistics, drafts, record books, histories and logs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/leagues/career_record_book.h"
#include "model/leagues/draft.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/league_rules.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/league_trans.h"
#include "model/leagues/player_league_leader.h"
#include "model/leagues/record_book.h"
#include "model/leagues/rule5_draft.h"
#include "model/leagues/season_events.h"
#include "model/leagues/service_time.h"
#include "model/leagues/signing_eligibility.h"
#include "model/people/involvement_cache.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

// league_state values.
constexpr uint8_t LEAGUE_STATE_PRESEASON = 0;
constexpr uint8_t LEAGUE_STATE_SPRING_TRAINING = 1;
constexpr uint8_t LEAGUE_STATE_REGULAR_SEASON = 2;
constexpr uint8_t LEAGUE_STATE_PLAYOFFS = 3;
constexpr uint8_t LEAGUE_STATE_OFFSEASON = 4;

// league_level values.
constexpr uint8_t LEAGUE_LEVEL_MAJOR = 1;
constexpr uint8_t LEAGUE_LEVEL_TRIPLE_A = 2;
constexpr uint8_t LEAGUE_LEVEL_DOUBLE_A = 3;
constexpr uint8_t LEAGUE_LEVEL_SINGLE_A = 4;
constexpr uint8_t LEAGUE_LEVEL_SHORT_SEASON_A = 5;
constexpr uint8_t LEAGUE_LEVEL_ROOKIE = 6;
constexpr uint8_t LEAGUE_LEVEL_INTERNATIONAL = 7;
constexpr uint8_t LEAGUE_LEVEL_WINTER = 8;
constexpr uint8_t LEAGUE_LEVEL_COLLEGE = 9;
constexpr uint8_t LEAGUE_LEVEL_HIGH_SCHOOL = 10;

// The levels whose players count as top-level: major and international.
inline bool is_top_league_level(int level) { return level == LEAGUE_LEVEL_MAJOR || level == LEAGUE_LEVEL_INTERNATIONAL; }

// League record versions that added fields, or whose absence the reader
// repairs; the writer writes LEAGUE (the record version table's entry).
constexpr int LEAGUE_VERSION_CUSTOM_PLAYOFFS = 6;       // custom structure; 11 qualifier rows in 6
constexpr int LEAGUE_VERSION_POSITION_MODIFIERS = 14;   // error and range modifiers by position
constexpr int LEAGUE_VERSION_TEN_FIVE_RULE = 37;
constexpr int LEAGUE_VERSION_AVERAGE_REVENUES = 42;     // local media, development, merchandising
constexpr int LEAGUE_VERSION_HIDDEN_VALUES = 46;        // drawn afresh before
constexpr int LEAGUE_VERSION_PAIRING_EMPTY_SLOT = 54;
constexpr int LEAGUE_VERSION_EXPANSION_LIMITS = 55;

constexpr int LEAGUE_EVOLUTION_ITEMS = 29;
constexpr int LEAGUE_VALUE_TABLE_SIZE = 14;
constexpr int LEAGUE_HIDDEN_RANDOM_VALUES = 5;
constexpr int32_t LEAGUE_HIDDEN_RANDOM_MAX = 10000000;
constexpr int LEAGUE_BATTING_LINES = 13;
constexpr int LEAGUE_FIELDING_POSITIONS = 10;

class LEAGUE;
class PLAYER;
struct BATTING_RATING_SET;
class PLAYER_CONTRACT;
class TEAM;
class SCHEDULED_GAME;
class ID_CHANGE_TABLE;
class IMAGE;
class FOLDER;
class SQLDB_TABLE_OBJECT;
struct VALUE_GRADE;
struct TEAM_SEASON_ENTRY;
class TEAM;

// ---- Historical database check on reading (league_historical_check.cpp):
// on unless the world's setting turns it off or a world template is being
// read; whoever reads those switches it here. On by default.
void set_historical_database_check(bool enabled);
// ---- end of the historical database check switch

// A league is built once on the heap and owned by the world. Its large
// tables (the playoff pairings) live on the heap behind it.
class WORLD;

class LEAGUE : public DATA_DEVICE_CLIENT, public LEAGUE_RULES, public PLAYOFF_FORMAT {
public:
    LEAGUE();
    ~LEAGUE() override;
    LEAGUE(const LEAGUE &) = delete;
    LEAGUE &operator=(const LEAGUE &) = delete;

    // The stored form inside "world.dat" (league_io.cpp), read with the
    // league record version of the world's table; writing always writes
    // the current one. A failed read keeps what was read so far.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Reading a historical league that imports rookies checks that its
    // historical database can be opened, and raises the simulation
    // interrupt with a message when not (league_historical_check.cpp).
    void check_historical_database();

    // Null when the index is negative or not below the count.
    SUB_LEAGUE *get_sub_league(int32_t index) const { return sub_leagues.get(index); }
    DIVISION *get_division(int32_t sub_league_index, int32_t division_index) const;
    int32_t sub_league_count() const { return sub_leagues.count(); }
    // The first history of that season year in list order; null when none.
    LEAGUE_HISTORY *find_league_history(int32_t year) const;

    // Season dates (season_calendar.cpp).
    // The default dates of the league for a year, by league level; a
    // negative year counts as 0.
    void set_season_dates(int16_t year);
    // The last day of a regular-season game of the league in the world's
    // schedule, or opening day when none lies after it.
    CALENDAR_DATE get_season_end_date() const;
    // Opening day from the preferred one (moved to the forced weekday) and,
    // in the preseason, a renewed spring-training event.
    void create_spring_training_event();

    // ---- Schedule selection (schedule_selection.cpp): imports the schedule
    // file that fits the league; true when one was imported.
    bool load_default_schedule(bool called_by_alter_schedule);
    // ---- end of schedule selection

    // ---- Season turnover (league_offseason.cpp, league_prospects.cpp,
    // league_season_end.cpp, league_new_season.cpp).
    // The league's own steps when its offseason starts.
    void run_offseason_pass();
    // The agency's scouting report on every player of the league, when the
    // world uses scouts.
    void update_agency_scouting();
    // Opening day: ranks the prospects of the league's system.
    void name_top_prospects();
    // 1-based place of the organization's farm system among the league's
    // teams; 0 when the team is not one of them.
    int32_t get_farm_system_rank(const TEAM *team) const;
    // Players of the season just finished may be optioned again.
    void clear_option_used_flags();
    // The season-end pass, with the developer log when developer tools are on.
    void write_league_dev_log();
    // Yearly counters, season records and logs, before season_year moves on.
    void reset_for_new_season();
    // ---- end of the season turnover

    // ---- Season archive (season_history.cpp).
    // Closes the season into a new history of season_year: the structure,
    // the playoffs, the season totals of the league's teams summed by sub
    // league (a team whose sub-league index is not 0 or 1 is skipped) and
    // the per-position fielding totals. The league owns it; null when it
    // could not be added.
    LEAGUE_HISTORY *add_season_history();
    // Enters the award winners of this league and season, from every player
    // of the main database, into the season's history; at most 30 All-Stars
    // per sub-league, a later award of a kind overwrites an earlier one.
    // Null without that history.
    LEAGUE_HISTORY *record_season_awards_in_history();
    // ---- end of the season archive

    // Five fresh draws of 1..10,000,000 from the game generator.
    void draw_hidden_random_values();

    // ---- Value grades (model/ratings/value_grades.cpp): a value graded
    // against the league's current (or talent) values of a position class,
    // class 13 counting as 12; an unknown league gives grade 4, fine 10.
    static VALUE_GRADE get_value_grade(int32_t league_id, int value, int position_class);
    static VALUE_GRADE get_potential_grade(int32_t league_id, int talent_value, int position_class);
    // ---- end of the value grades

    // ---- Team queries (league_teams.cpp). Team ids resolve through the
    // main DATABASE; ids that name no team are skipped. Lists are in
    // structure order (sub leagues, divisions, their team ids) and own
    // nothing.
    void get_teams(PTRARRAY *list, bool clear) const;
    // The same teams as a list of their own.
    std::vector<TEAM *> get_team_list() const;
    // The nation of a team drawn at random; 0 for a league without teams.
    int32_t get_random_team_nation_id() const;
    // Empties the list first; through the new-game database.
    void get_teams_in_new_game(PTRARRAY *list) const;
    // Empties the list first; -1 for every sub league.
    void get_sub_league_teams(PTRARRAY *list, int32_t sub_league_index) const;
    // Empties the list first; nothing for an index out of range.
    void get_division_teams(int32_t sub_league_index, PTRARRAY *list, int32_t division_index) const;
    // Team ids of the sub league's divisions (-1: all), resolved or not.
    int32_t count_teams(int32_t sub_league_index) const;
    // 0 also for a team no division of the sub league lists.
    int32_t get_team_division_index(int32_t sub_league_index, int32_t team_id) const;
    // The division's name, else its sub league's; "" out of range. Each
    // text stays valid for three more calls.
    const char *get_division_name(int32_t sub_league_index, int32_t division_index) const;
    const char *get_team_division_label(int32_t team_id) const;
    bool sub_league_uses_dh(int32_t sub_league_id) const;
    // An active league of the world hangs below this one (not a feeder).
    bool has_child_leagues() const;
    bool has_child_leagues_in_new_game() const;
    bool is_fed_by_another_league() const;
    // The most games a team has played, in whole percent of the schedule;
    // 0 for a schedule of 0 games.
    int32_t get_season_progress_percent() const;
    // Empties the list first; players whose last name begins with the
    // letter, accent-folded and case ignored; every player for an empty one.
    // With the league's involvement cache (a report run) only the players
    // with lines in the league, else every player of the database.
    void get_players_by_initial(const char *initial, PTRARRAY *list) const;
    // The team plays in a series of playoff_fixtures, finished ones too.
    bool is_team_in_playoffs(int32_t team_id) const;
    // ---- end of the team queries

    // ---- Standings and playoff seeding (league_standings.cpp). Everything
    // is recomputed from the teams' records; team ids that name no team are
    // skipped. Lookups take 0-based sub league and division indexes and
    // 1-based places, wild-card and seed numbers, and give null out of range.
    void compute_standings();
    void compute_playoff_standings();
    void update_standings(bool clinched_only, bool clear_announced);
    void compute_spring_training_standings();
    void compute_standings_up_to_date(const CALENDAR_DATE *date);
    void compute_predicted_standings();
    TEAM *get_split_season_half_winner(int32_t division_index, int32_t sub_league_index, int half) const;
    TEAM *get_team_at_division_position(int32_t sub_league_index, int32_t division_index, int32_t place) const;
    TEAM *get_wild_card_team(int32_t sub_league_index, int32_t wild_card_number) const;
    TEAM *get_seeded_qualifier(int32_t sub_league_index, int32_t seed) const;
    TEAM *get_team_by_wins_rank(int32_t rank) const;
    // The set qualifier places of one sub league, or of both for -1.
    int32_t count_playoff_qualifiers(int32_t sub_league_index = -1) const;
    double get_wild_card_cutoff_pct(int32_t sub_league_index) const;
    // The custom structure's first round: its pairs (the qualifiers and the
    // byes that fill their bracket), and the team of a pair's side, telling
    // whether a wild-card slot gave it; null for an empty slot or no team.
    int32_t count_first_round_pairs() const;
    TEAM *resolve_first_round_slot(int32_t pair, int side, bool *wild_card) const;
    // ---- end of the standings

    // ---- The league's games in the world's schedule (league_season_games.cpp).
    // A game is the league's by its own league id or by its teams' league.
    bool owns_game(const SCHEDULED_GAME &game) const;
    // Deletes the spring-training, playoff and added games, then resets and
    // deletes the regular-season and All-Star games; for a sub league index
    // of 0 or more only those of games with a team of that sub league.
    void clear_regular_schedule(int32_t sub_league_index);
    // Deletes every fixture of the last postseason; no champion.
    void clear_playoff_fixtures();
    // ---- end of the league's games

    // ---- Playoffs (league_playoffs.cpp; the start in league_playoff_start.cpp,
    // the tie-breakers in league_tiebreakers.cpp). Team 1 of a series has
    // home-field advantage.
    // max_round, num_wild_cards and, where needed, play_off_mode and
    // split_season from the structure.
    void setup_playoff_rounds();
    // True when tie-breaker games were added today.
    bool schedule_tiebreakers();
    // Starts the postseason; false without playoffs, with tie-breakers
    // pending or a custom structure without qualifiers.
    bool run_playoff_round();
    // 0 while a series of the round is open; else pairs the next round or
    // crowns the champion, and 1.
    int advance_playoffs();
    void create_playoff_series(int32_t team_id0, int32_t team_id1);
    void add_playoff_game(const CALENDAR_DATE &date, int32_t away_team_id, int32_t home_team_id);
    void add_tiebreaker_game(const CALENDAR_DATE &date, int32_t away_team_id, int32_t home_team_id);
    // Finishes a won series and deletes its remaining games; true then.
    bool check_series_decided(PLAYOFF_FIXTURE *fixture);
    void delete_remaining_series_games(int32_t team_a, int32_t team_b);
    // The league's series between the two, else its association's; null.
    PLAYOFF_FIXTURE *find_playoff_series(int32_t team_a, int32_t team_b) const;
    // Only among the league's own series.
    PLAYOFF_FIXTURE *find_own_playoff_series(int32_t team_a, int32_t team_b) const;
    // Deletes the playoff games, or with playoffs_only clear also the
    // spring-training and added games, resetting the regular season's.
    void clear_season_games(bool playoffs_only);
    // Under post-season roster rules: the players who may be on a playoff
    // roster, and those who may replace an injured one.
    void mark_playoff_eligible_players();
    // ---- end of the playoffs

    // ---- Spring training, the release of every player, contract options
    // and incentive bonuses (league_spring_training.cpp,
    // league_contract_options.cpp).
    void schedule_spring_training();   // 24 games a team, type 2
    void release_all_players(bool make_draft_eligible);
    // Season end, for a top league with finances only.
    void decide_contract_options();
    void pay_incentive_bonuses();
    // ---- end of the spring training and contract options block

    // ---- Id changes (league_id_changes.cpp): every league, nation, team and
    // player id the league's records hold, through the table, which must be
    // given.
    void apply_id_changes(const ID_CHANGE_TABLE *table);
    // ---- end of the id changes

    // ---- History queries (league_history_queries.cpp).
    // Into work_batting_stats, work_pitching_stats[0] and work_fielding_stats:
    // this season the sub league's teams' totals, another year the sub
    // league's lines of that year's histories.
    void compute_sub_league_totals(int32_t year, int32_t sub_league_index);
    // The team ids of that year's champion and of the finalist of the sub
    // league; 0 for none.
    int32_t get_champion(int32_t year) const;
    int32_t get_sub_league_champion(int32_t year, int32_t sub_league_index) const;
    // The first archived season, else this one.
    int32_t get_first_history_year() const;
    // ---- end of the history queries

    // ---- Transaction log and text-file lines (league_transactions.cpp).
    // Appends a LEAGUE_TRANS dated with the world's date and time; the human
    // manager of team_id gets a copy (other_side 0) and, unless the type is
    // 0, the human manager of other_team_id too (other_side 1).
    void add_transaction(int32_t player_id, int32_t team_id, uint8_t trans_type,
                         int32_t other_team_id, const char *text);
    void clear_transactions();
    // Into the league's text files 4 and 5 dated with the world's day, and
    // the draft log (8) undated; a null text writes nothing. Always true.
    bool add_transactions_txt_line(const char *text);
    bool add_all_transactions_txt_line(const char *text);
    bool add_draft_log_txt_line(const char *text);
    // ---- end of the transaction log

    // Identity and hierarchy.
    int32_t nation_id = 0;
    int32_t region_id = 0;
    int32_t language_id = 0;
    int32_t association_id = 0;   // 0 none
    int32_t gender = 0;
    uint8_t historical_league = 0;
    uint8_t league_inactive = 0;   // takes no part in the world
    uint8_t structure_changed = 0;
    VOND_STRING name;
    VOND_STRING abbr;
    VOND_STRING logo_file;      // run time
    VOND_STRING players_path;   // run time
    CALENDAR_DATE start_date;   // opening day
    CALENDAR_DATE preferred_start_date;
    uint32_t league_value_v16_a = 0;
    uint32_t league_value_v16_b = 0;

    // Award names.
    VOND_STRING pitcher_award_name;
    VOND_STRING hitter_award_name;
    VOND_STRING rookie_award_name;
    VOND_STRING defense_award_name;
    VOND_STRING custom_award_name;

    // Season flags.
    uint8_t fictional_players = 0;   // run time
    uint8_t start_fantasy_draft = 0;
    uint8_t trading_deadline = 0;    // the deadline of this season has passed
    uint8_t winter_meetings = 0;
    uint8_t arbitration_offering = 0;
    uint8_t show_draft_pool = 0;
    uint8_t rosters_expanded = 0;
    uint8_t season_end_contracts_done = 0;
    uint8_t season_awards_chosen = 0;
    uint8_t draft_signing_flag = 0;
    uint8_t broadcast_real_time_sim = 0;


    // Team strategy tendencies: one block, copied whole to the child
    // leagues when the preseason begins.
    struct STRATEGY_TENDENCIES {
        int16_t strategy_relievers = 2;
        int16_t strategy_closers = 2;
        int16_t strategy_pitcher_stamina = -1;
        int16_t strategy_pinch_hit_pitchers = 2;
        int16_t strategy_pinch_hit_position_players = -1;
        int16_t strategy_stealing = 0;
        int16_t strategy_hit_and_run = -1;
        int16_t strategy_bunting = -1;
        int16_t strategy_defensive_subs = 0;
        int16_t strategy_tendency_a = 0;
        int16_t strategy_tendency_b = 0;
        int16_t strategy_rotation_size = 5;
        int16_t strategy_rotation_mode = 0;
    };
    STRATEGY_TENDENCIES strategy;

    // Player-creation and game-engine modifiers, 1.0 the modern level.
    double player_creation_modifier_contact = 1.0;
    double player_creation_modifier_gap = 1.0;
    double player_creation_modifier_power = 1.0;
    double player_creation_modifier_eye = 1.0;
    double player_creation_modifier_strikeouts = 1.0;
    double player_creation_modifier_stuff = 1.0;
    double player_creation_modifier_movement = 1.0;
    double player_creation_modifier_control = 1.0;
    double player_creation_modifier_speed = 1.0;
    double player_creation_modifier_fielding = 1.0;
    double player_creation_modifier_stamina = 1.0;
    double ml_equivalencies_avg = 1.0;
    double ml_equivalencies_hr = 1.0;
    double ml_equivalencies_eb = 1.0;
    double ml_equivalencies_bb = 1.0;
    double ml_equivalencies_k = 1.0;
    double ml_equivalencies_hp = 1.0;
    double league_totals_mod_h = 1.0;
    double league_totals_mod_d = 1.0;
    double league_totals_mod_t = 1.0;
    double league_totals_mod_hr = 1.0;
    double league_totals_mod_bb = 1.0;
    double league_totals_mod_hp = 1.0;
    double league_totals_mod_k = 1.0;
    double league_totals_mod_babip = 1.0;
    double league_errors_modifier = 1.0;
    double engine_mod_sp_stamina = 1.0;
    double engine_mod_rp_stamina = 1.0;
    double engine_mod_groundballs = 1.0;
    double engine_mod_wild_pitches = 1.0;
    double engine_mod_passed_balls = 1.0;
    double engine_mod_balks = 1.0;
    double engine_mod_sac_bunts = 1.0;
    double engine_mod_sac_flies = 1.0;
    double engine_mod_sb_attempts = 1.0;
    double engine_mod_sb_success = 1.0;
    double engine_mod_grounder_dp = 1.0;
    double engine_mod_outfield_assists = 1.0;
    double engine_mod_line_drive_dp = 1.0;
    double position_range_modifiers[LEAGUE_FIELDING_POSITIONS] = {1.0, 1.0, 1.0, 1.0, 1.0,
                                                                  1.0, 1.0, 1.0, 1.0, 1.0};
    double position_error_modifiers[LEAGUE_FIELDING_POSITIONS] = {1.0, 1.0, 1.0, 1.0, 1.0,
                                                                  1.0, 1.0, 1.0, 1.0, 1.0};
    uint8_t auto_control_engine_totals = 0;

    // League totals the engine modifiers are measured against;
    // league_totals_pa = ab + bb + hp.
    int32_t league_totals_ab = 0;
    int32_t league_totals_h = 0;
    int32_t league_totals_d = 0;
    int32_t league_totals_t = 0;
    int32_t league_totals_hr = 0;
    int32_t league_totals_bb = 0;
    int32_t league_totals_hp = 0;
    int32_t league_totals_k = 0;
    int32_t league_totals_pa = 0;
    double league_totals_babip = 0;


    // Calendar of the season.
    CALENDAR_DATE draft_date;
    CALENDAR_DATE rule_5_draft_date;
    CALENDAR_DATE roster_expand_date;
    CALENDAR_DATE trade_deadline_date;
    CALENDAR_DATE allstar_date;
    int32_t days_until_deadline = -1;   // -1 none
    int32_t next_draft_type = 0;

    // Drafts and record books.
    DRAFT inaugural_draft;           // also the expansion draft
    DRAFT first_year_player_draft;
    RULE5_DRAFT rule_5_draft;
    RECORD_BOOK record_books[2];
    CAREER_RECORD_BOOK career_record_book;

    // Hall of Fame thresholds for automatic induction.
    int16_t hof_hits = 3000;
    int16_t hof_homeruns = 500;
    int16_t hof_wins = 250;
    int16_t hof_saves = 500;
    int16_t hof_vorp = 700;
    int16_t hof_era_wins = 200;
    int16_t hof_avg_hits = 2000;
    int16_t hof_waiting_years = 5;
    double hof_era = 4.0;
    double hof_avg = 0.3;
    uint8_t hof_disabled = 0;

    // Salary level and the rounding unit of money (run time).
    double salary_market_factor = 1.0;
    int32_t salary_step = 100;
    // The step a read gives: the money unit of the minimum salary. A league
    // made in play takes it before its first day, or it would round its
    // money otherwise until it is saved and loaded again.
    void derive_salary_step();
    // Run time until stored: one-year demands kept as they are in the later
    // season.
    uint8_t keep_one_year_demands = 0;

    // Average ratings and value tables.
    int32_t avg_rating_contact = 0;
    int32_t avg_rating_gap = 0;
    int32_t avg_rating_power = 0;
    int32_t avg_rating_eye = 0;
    int32_t avg_rating_strikeouts = 0;
    int32_t avg_rating_stuff = 0;
    int32_t avg_rating_movement = 0;
    int32_t avg_rating_control = 0;
    int32_t avg_rating_fielding[LEAGUE_FIELDING_POSITIONS] = {};
    int32_t avg_rating_overall = 0;
    double avg_rating_age = 0;
    double league_average_a = 0;
    double league_average_b = 0;
    uint8_t avg_rating_babip = 0;
    int32_t saved_avg_rating_power = 0;
    int32_t saved_avg_rating_movement = 0;
    int16_t value_grade_table[LEAGUE_VALUE_TABLE_SIZE] = {};
    int16_t value_table_b[LEAGUE_VALUE_TABLE_SIZE] = {};
    int16_t potential_grade_table[LEAGUE_VALUE_TABLE_SIZE] = {};
    int16_t position_overall_values[LEAGUE_VALUE_TABLE_SIZE] = {};   // run time, positions 1..13

    // Dynamic league evolution.
    uint8_t evolution_enabled = 0;
    uint8_t evolution_flags[LEAGUE_EVOLUTION_ITEMS] = {};
    int32_t evolution_values[LEAGUE_EVOLUTION_ITEMS] = {};
    void enable_all_evolution();

    // Statistics kept in the league, and run-time work lines. A game adds
    // to the batting and pitching totals several times a plate appearance
    // through add_to_batting_totals and add_to_pitching_totals, which sum
    // the counts at once and leave the rates (derived from the counts) for
    // settle_total_rates: the game settles them at the end of each step,
    // and a reader inside a step settles them first. Mutable: settling
    // changes only what the counts already determine.
    mutable BATTING_STATS league_batting_stats[LEAGUE_BATTING_LINES];
    mutable PITCHING_STATS league_pitching_stats;
    void add_to_batting_totals(int line, const BASIC_BATTING_STATS &added);
    void add_to_pitching_totals(const BASIC_PITCHING_STATS &added);
    void add_out_to_pitching_totals();   // of a line holding one out alone
    // Of a plate appearance's close, through add_close_counts.
    void add_close_to_batting_totals(int line, const BASIC_BATTING_STATS &close);
    void add_close_to_pitching_totals(const BASIC_PITCHING_STATS &close);
    // Of a plate appearance's outcome, through add_outcome_counts.
    void add_outcome_to_batting_totals(int line, const BASIC_BATTING_STATS &outcome);
    void add_outcome_to_pitching_totals(const BASIC_PITCHING_STATS &outcome);
    void settle_total_rates() const;
    // One line's rates alone, for a reader of that line: the others wait
    // for their own readers or the step's end.
    void settle_total_batting_rates(int line) const;
    void settle_total_pitching_rates() const;
    void forget_unsettled_totals() { unsettled_totals = 0; }   // the lines were replaced
    FIELDING_STATS league_fielding_stats[LEAGUE_FIELDING_POSITIONS];
    BATTING_STATS work_batting_stats;
    PITCHING_STATS work_pitching_stats[2];
    FIELDING_STATS work_fielding_stats;
    FIELDING_STATS work_fielding_groups[2][LEAGUE_FIELDING_POSITIONS];
    BATTING_STATS work_batting_stats_b;
    // The engine's season tallies (run time): fielding totals of exhibition
    // games by position, their outfield assists, and the double plays,
    // triple plays and doubled-off runners of regular-season games.
    FIELDING_STATS exhibition_fielding_stats[LEAGUE_FIELDING_POSITIONS];
    int32_t exhibition_outfield_assists = 0;
    int32_t season_double_plays = 0;
    int32_t season_triple_plays = 0;
    int32_t season_doubled_off_runners = 0;

    // Hierarchy and season state.
    int32_t league_running_total = 0;
    int32_t parent_league_id = 0;   // 0 for a top league
    int16_t feeder_for_league_id = 0;
    int16_t fed_league_id = 0;   // the second league reference beside the parent
    uint8_t league_state = LEAGUE_STATE_PRESEASON;
    int32_t season_year = 0;
    int16_t historical_year = 2012;
    uint8_t league_level = 0;
    int32_t stats_detail = 3;
    VOND_STRING historical_import_path;
    int16_t foreigner_percentage = 30;
    int32_t hidden_random_values[LEAGUE_HIDDEN_RANDOM_VALUES] = {};
    uint8_t was_kvrn6 = 0;
    uint8_t was_65 = 0;
    uint8_t schedule_rebuild_pending = 0;
    uint8_t needs_new_schedule = 0;
    // The last first-year player draft had a supplemental round, so the
    // slot bonuses have a sixth round; set when that draft ends.
    uint8_t had_supplemental_round = 0;
    uint8_t allstar_game = 1;
    uint8_t auto_schedule_allstar = 1;
    int32_t allstar_team_id0 = 0;
    int32_t allstar_team_id1 = 0;
    VOND_STRING schedule_file_1;
    VOND_STRING schedule_file_2;
    int32_t league_id = 0;   // slot in the world's league list plus one
    WORLD *world = nullptr;  // run time: the world whose list holds the league

    // Run time: two further strings, the sorted ids of the players with
    // statistics in the league (built on demand), and the daily passes'
    // work pools, which do not own their elements.
    VOND_STRING run_time_text_a;
    VOND_STRING run_time_text_b;
    std::unique_ptr<std::vector<int32_t>> players_with_stats;
    PTRARRAY waiver_wire{500, 0};
    PTRARRAY free_agent_pool{1000, 0};

    // Lists the league owns.
    OWNED_PTRARRAY<SUB_LEAGUE> sub_leagues;
    OWNED_PTRARRAY<LEAGUE_HISTORY> histories;   // one per archived season
    OWNED_PTRARRAY<PLAYOFF_FIXTURE> playoff_fixtures;
    OWNED_PTRARRAY<LEAGUE_ACCOMPLISHMENT> accomplishments;
    OWNED_PTRARRAY<LEAGUE_VALUE> league_values{1000, 0};
    OWNED_PTRARRAY<LEAGUE_VALUE> league_potential_values{1000, 0};
    // Each value list's entries by grading class in ascending order, made
    // by the grades (value_grades.cpp) when first asked and made again once
    // the list's revision moves: a grade is asked inside every ability
    // rating, and a walk of the whole list per grade cost a share of the
    // year. Run time only.
    struct SORTED_VALUES {
        bool made = false;
        uint32_t revision = 0;
        std::vector<std::vector<int32_t>> of_class;
    };
    mutable SORTED_VALUES sorted_values;
    mutable SORTED_VALUES sorted_potential_values;
    // Which league object this is, never reused in a run: a copy kept of
    // the value lists' revisions tells a league made anew, perhaps at the
    // old one's address, from the one it was taken of. Run time only.
    const uint64_t instance_number;
    OWNED_PTRARRAY<LEAGUE_NOTE> league_notes;
    OWNED_PTRARRAY<LEAGUE_TRANS> transactions;
    OWNED_PTRARRAY<LEAGUE_HISTORICAL_TRANSACTION> historical_transactions;
    OWNED_PTRARRAY<LEAGUE_HISTORICAL_LINEUP> historical_lineups;

    // ---- Schedule files (schedule/schedule_key.cpp): the structure key,
    // for a sub league or -1 for the whole league, such as
    // ILY_BGN_G162_SL1D3T5T5T5SL2D3T5T5T5; separators put "_" after every
    // number, the per-division form numbers the divisions (SL1D1T5D2T5...).
    VOND_STRING get_schedule_key(int32_t sub_league_index, bool with_separators, bool per_division) const;
    // ---- end of the schedule files' block

    // ---- Statistics queries: the players who played in the league, built
    // before the report set is written; not stored, null when none.
    std::unique_ptr<PLAYER_INVOLVEMENT_CACHE> player_involvement_cache;
    // ---- end of the statistics queries' block

    // ---- Service time and free-agency status (service_time.cpp). Players
    // by id through the main DATABASE; an id naming no player is "no
    // player". A = rules_salary_arbitration_minimum_years, F =
    // rules_fa_minimum_years, Y = his mlb_service_years.
    bool is_under_team_control(int32_t player_id) const;
    bool is_free_agent_eligible(int32_t player_id) const;
    bool is_arbitration_eligible(int32_t player_id) const;
    // Of the group one year short of arbitration: the top share of the
    // class by service days, and every player tied with the last of it.
    // Only from the offseason start to the free-agency filing event unless
    // forced. The class and its cutoff are kept for the world's date (and
    // this season, A and the share); whoever changes service days or adds
    // this season's first line of a player on the same day calls
    // forget_super_two_class.
    bool is_super_two(int32_t player_id, bool force) const;
    // The same answer by the full walk and sort of the active players.
    bool is_super_two_by_walk(int32_t player_id, bool force) const;
    void forget_super_two_class() const;
    bool is_free_agent_at_season_end(int32_t player_id) const;
    // FA_COMPENSATION_NONE, _TYPE_B, _TYPE_A or _ELIGIBLE.
    int get_free_agent_compensation_type(int32_t player_id) const;
    // ---- end of the service time block

    // ---- Signing eligibility and foreigner limits (signing_eligibility.cpp).
    // The rules block in force: the association's when the league belongs
    // to one, else its own.
    const LEAGUE_RULES &get_signing_rules() const;
    // Domestic by the team's nation when the rules say so (a player is
    // domestic when no team is given then), else by the league's nation or
    // the nations of its region.
    bool is_domestic_player(const PLAYER &player, const TEAM *team) const;
    // The existing players among the ids, and the foreigners among them.
    FOREIGNER_COUNTS count_foreign_players(const int32_t *player_ids, int count, const TEAM *team) const;
    // team_id 0: no particular team.
    bool can_sign_player(int32_t player_id, int32_t team_id, bool check_foreigner_count, bool skip_age) const;
    bool check_active_roster_foreigners(int32_t team_id) const;
    // ---- end of the signing eligibility block

    // ---- Average ratings and value tables (league_averages.cpp). Rebuilds
    // the value lists, the four per-group tables, the average true ratings
    // and the average age from the league's best players by role, up to a
    // quota per group scaled by its number of teams; passes until they
    // settle, the values read again between them.
    void compute_average_ratings();
    void compute_average_ratings_once();   // one pass of it
    void clear_value_lists();   // deletes the entries of both value lists
    // Per value group, the rounded average stats_value (run time).
    int16_t stats_value_table[LEAGUE_VALUE_TABLE_SIZE] = {};
    // ---- end of the average ratings' block

    // ---- Readiness (league_readiness.cpp). The level (1 = major league)
    // whose players the player's value matches, this league being his
    // organisation's; uncertain when he only just reaches it. A pitcher is
    // measured by his pitching value and gets evaluation position
    // (roster_slot) 1, the others by their overall value at their
    // evaluation position. Without ghost players the step is one level from
    // his own league's (50 without one), never above the major league.
    int get_readiness_level(PLAYER &player, bool *uncertain) const;
    // ---- end of the readiness block

    // ---- Team lists and ranks (league_team_lists.cpp). The lists hold
    // TEAMs they do not own. The teams of a sub league (-1 all) sorted by a
    // team-list code; codes without a team figure sort by sort_value as the
    // caller left it.
    void build_team_list(PTRARRAY *list, int code, int32_t sub_league_index) const;
    // 1-based, strongest first by TEAM::get_positional_strength; 0 when the
    // team is not in the league. tied: it shares the rank of the team before.
    int get_positional_strength_rank(int32_t team_id, int mode, int position, bool *tied) const;
    // ---- end of the team lists' block

    // ---- Structure editing and league notes (league_structure_editing.cpp).
    // Each structure change ends with reset_playoff_structure. Indexes out
    // of range change nothing but that reset. Teams by id through the main
    // DATABASE.
    void add_dated_note(const char *text, uint8_t change_kind, uint8_t change_value);
    void delete_note(std::unique_ptr<LEAGUE_NOTE> note);   // taken out of the list first
    // Histories, accomplishments, notes and transactions; the structure stays.
    void clear_history();
    // Clears the custom pairings, then recomputes rounds and byes.
    void reset_playoff_structure();
    // Out of every division, affiliates, roster and staff released, out of
    // its parent's slots, marked deleted; the draft order is redrawn.
    void remove_team(int32_t team_id);
    // Into a division of the target league (of the world), whose level it
    // takes; a move below a parent league drops its affiliates.
    void move_team(int32_t team_id, int32_t target_league_id, int32_t sub_league_index,
                   int32_t division_index);
    // A division id is its sub league's division count + 1, named "Division N".
    void add_division(int32_t sub_league_index);
    void remove_division(int32_t sub_league_index, int32_t division_index);
    void add_second_sub_league();   // only while the league has one
    void remove_sub_league(int32_t sub_league_index);
    void remove_team_from_divisions(int32_t team_id);
    // ---- end of the structure editing

    // ---- New teams, free agents and affiliates (league_new_teams.cpp,
    // league_free_agents.cpp). New teams get a random park and a default
    // staff; null for a division that is not there.
    TEAM *add_team(int32_t sub_league_index, int32_t division_index, int32_t parent_team_id);
    TEAM *create_expansion_team(const EXPANSION_TEAM_ENTRY &entry);
    // The new teams (in the entries' order) get the established teams'
    // average number of affiliates, one per minor level first; the minor
    // leagues that took one are rescheduled now (preseason and offseason
    // only) or marked for the next season.
    void regenerate_schedules(const PTRARRAY &new_teams, const std::vector<EXPANSION_TEAM_ENTRY> &entries,
                              bool regenerate_now);
    // 2 a team without minor leagues, 5 per level with them.
    int get_free_agents_per_team() const;
    void create_free_agents();
    // New unattached free agents, each with the agency's report, until the
    // league's free agents number wanted.
    void top_up_free_agents(int32_t wanted);
    // ---- The expansion (league_expansion.cpp). Two new teams placed, the
    // free agents topped up to 30 per team for the league and each child
    // league times two, a new schedule, then the expansion draft; true.
    bool expand_by_two_teams();
    // The two new teams' places (sub-league index * 100 + division index):
    // the smaller of the first two sub-leagues (the first on a tie) takes
    // both, one each when its count is odd; the fewest-team divisions first.
    void get_expansion_team_places(int32_t *first, int32_t *second) const;
    // The protection deadline (the day after free-agency filing when that
    // is ahead, else today) and the draft the day after it (one more when
    // the first-year draft falls then), the computer's protection lists and
    // the draft record; the draft log goes.
    void run_expansion_draft();
    // The yearly count of a top league's setting (a random spread from 4 on).
    int get_international_free_agent_count() const;
    void create_international_free_agents();
    // In the pending (future-dated) historical transactions only.
    void rename_team_in_historical_transactions(const char *old_name, const char *old_nickname,
                                                const char *new_text);
    // ---- end of the new teams

    // ---- Ratings from statistics (league_ratings_from_stats.cpp). Players
    // through the main DATABASE; Y is each player's ratings_stats_year.
    void advance_ratings_stats_year();
    // The totals from the league's players' lines of their year Y (the year
    // before added below 1,000 at-bats), scaled to 550 at-bats, and the best
    // range factors; then the player steps for the given players, else for
    // the league's.
    void compute_league_totals(PTRARRAY *players = nullptr);
    void compute_pitcher_role_from_stats(PLAYER *player);
    void compute_potential_ratings_from_stats(PLAYER *player);
    void compute_current_ratings_from_stats(PLAYER *player);
    // Speed, stealing, base running and the sacrifice value, then proneness.
    void compute_running_ratings_from_stats(PLAYER *player);
    void compute_proneness_from_stats(PLAYER *player) const;
    // The best range table of the last run: slot 0 the average of the three.
    static double get_best_range(int position, int slot);
    BATTING_STATS league_batting_totals;   // run time
    FIELDING_STATS league_position_fielding[LEAGUE_FIELDING_POSITIONS];   // run time
    // ---- end of the ratings from statistics

    // ---- Contracts, finances and owners (league_initial_contracts.cpp,
    // league_season_contracts.cpp, league_arbitration.cpp,
    // league_market_factor.cpp, league_owner_expectations.cpp,
    // league_fan_interest.cpp, league_opening_finances.cpp,
    // league_financial_projection.cpp, league_finance_formulas.cpp,
    // league_season_end_finances.cpp, league_owners.cpp). Only a top league
    // with rules_financials makes contracts or keeps books unless a line
    // says otherwise. Money is in the league's base currency, summed in 64
    // bits; every draw is the game generator's.
    // Every organization player of the team (null: of every team) gets a
    // contract, with league_state 4 and the initial-contracts flag raised
    // while they are made.
    void create_initial_contracts(TEAM *team, bool use_draft_salaries);
    void create_coach_contracts();
    // A one-year contract for next season into contract; with arbitration
    // the player's arbitration figure.
    void compute_one_year_contract(PLAYER *player, PLAYER_CONTRACT *contract, bool arbitration) const;
    // Of the current year's salaries of the major-league contracts; 0
    // when none counts.
    int32_t get_average_player_salary() const;
    // The offseason start: compensation classes, the human teams' default
    // offers (team_id 0 every team, else only that team's human part) and
    // the computer teams' own offers.
    void prepare_arbitration_offers(int32_t team_id);
    // A child league, or a minor league without finances: minor-league
    // extensions take over and long-serving players become free agents.
    void process_minor_league_contracts();
    // Settles the contracts of arbitration-eligible players that end.
    void hold_arbitration_hearings();
    // The filing day: every contract ages a year; the ones that run out are
    // renewed, extended or ended, then the salary market factor is set.
    void process_expiring_contracts();
    // Opening day: every team's owner_expectation (0..5) from its ranks in
    // its sub league by last season, payroll and roster strength, adjusted
    // by its owner; human managers are told.
    void set_owner_expectations();
    // A regular-season day: fan interest follows the standings, the league
    // average is held at 75, tickets are repriced and the fan modifier
    // decays, for teams past 20 games; every team reviews its focus.
    void update_fan_interest();
    // The attendance per game a fan interest (level) draws; 60 draws the
    // league's rules_average_attendance.
    int32_t get_attendance_per_game(int level) const;
    // The first of the 21 bands of spending around the average that holds
    // the amount; 20 when none does.
    static int get_market_band(int64_t average, int64_t amount);
    // Market, fans, prices, media, budgets and a made-up last season that
    // gives the opening cash, for every team (null) or the one given;
    // new_team when that one is added to a league.
    void compute_team_budgets(TEAM *team, bool use_draft_payroll, bool new_team);
    // Kind 0 the average team revenue, 1 expenses without players, 2
    // player payroll; rounded down to ten salary steps.
    int32_t get_financial_projection(int kind) const;
    // The offseason start: owners, revenue sharing, the books rolled over,
    // owners' cash, market and loyalty drift, media contracts and next
    // season's budgets. A child or finance-free league only moves its
    // attendance to last season.
    void close_season_finances();
    // Every team of this league, not deleted, archives its season and hears
    // its score, in the league's team order.
    void send_season_end_messages();
    // The teams' staff reviews, and the free-agent coach pool topped up to
    // half the number of teams for every kind but the scouting director.
    void review_league_staff();
    // A daily chance that an old owner passes on and an heir takes over.
    void check_owner_successions();
    // ---- end of the contracts and finances

    // The dump's leagues table, type 0 its only one (league_sql.cpp). The
    // row takes the world's date, start year and coefficient, the same for
    // every league; the caller brings the standings up to date first.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type);
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type) const;

    // ---- Logo and colours (league_logos.cpp). The two stored colours are
    // ARGB values: league_value_v16_a the background, _b the text.
    uint32_t get_background_color() const { return league_value_v16_a; }
    uint32_t get_text_color() const { return league_value_v16_b; }

    // The name without dots, blanks as "_", made a valid file name, in small
    // letters; ".png" appended with the flag.
    void make_logo_file_name(VOND_STRING *result, bool with_extension) const;
    // The cached logo of that size, else the sized file of the league logos
    // folder, made from the 150 x 150 logo when missing; null when none.
    // The league owns the image.
    IMAGE *get_logo_image(int16_t width, int16_t height);
    // The stored logo (logo_file, the canonical name when empty) into the
    // cache and its sized files written; when it does not load and generate
    // is set, a supplied one is found or one is generated.
    void create_logo(const FOLDER &folder, bool generate);
    // Replaces a cached image of the same size; empty images are ignored.
    void add_logo_image(std::unique_ptr<IMAGE> image);
    // Once the logo file and all its sized copies stand in the league logos
    // folder, the cache is emptied and each size read from its file when
    // next asked for: a new league keeps no pictures from its making on.
    // False, the cache kept, otherwise.
    bool leave_logo_on_disk();
    OWNED_PTRARRAY<IMAGE> logo_images;   // run time, at most one per size
    bool logo_waits_on_disk = false;     // run time: logo_file holds the 150 x 150 picture, not read yet
    // ---- end of the logo block

    // ---- Level factors, budgets, lists and the daily passes
    // (league_level_factors.cpp, league_budgets.cpp, league_lists.cpp,
    // league_daily_passes.cpp, league_draft_signing.cpp). Teams and people
    // through the main DATABASE.
    // The league totals by league_level; the totals and engine modifiers 1.0.
    void set_default_modifiers();
    // The six equivalency factors from the parent league (found in the
    // world) by level, or from the nation's baseball quality for
    // international and winter leagues.
    void set_ml_equivalencies(const WORLD &in_world);
    void update_team_budgets();
    // TEAM::scout_all_players for every human-run team.
    void scout_all_players();
    // The inaugural draft's pool (league_inaugural_draft.cpp): every free
    // agent eligible for this league's draft gets his values computed (his
    // draft value is his overall value); the order puts them into the
    // inaugural draft's pool, best overall value first, and marks the pool
    // made (an empty pool stays unmade).
    void setup_inaugural_draft_values();
    void order_inaugural_draft_pool();
    // Empties the list; the free agents the league's teams may sign, in
    // value order (best_position stored on each).
    void get_free_agents(PTRARRAY *list) const;
    // Whether a signing reads the league's free-agent list: that of the
    // top-level teams of it a league's pass visits, and that of the teams
    // whose top league it is (it has no loaded parent, or theirs is it).
    // An affiliate league whose teams all sign from the parent's list is
    // read by none.
    bool free_agent_list_is_read() const;
    // What get_free_agents writes into the free agents, without the list:
    // the draft league that is gone forgotten, the best position stored.
    void note_free_agents_unlisted() const;
    // Empties the list; free, not retired, not deleted coaches of the
    // database in table order.
    static void get_free_agent_coaches(PTRARRAY *list);
    // With waivers: empties the list, then the players on waivers with days
    // left in the league's (or its association's) organizations. Without
    // waivers the list is left as it is.
    void get_waiver_wire(PTRARRAY *list) const;
    void update_development_budgets();
    void update_draft_bonus_demands();
    void update_draft_budgets();
    // One day of draft-pick signing for every team; the deadline's failures.
    void sign_team_draft_picks();
    void release_unsigned_draft_picks();
    // The daily chain's passes, in their order.
    void process_waivers();
    void settle_waiver_trades();
    void run_signing_pass();
    void list_free_agents_for_signings();
    void run_staff_pass();
    void run_computer_trades();
    // The rounds of today's computer trade search, drawn on the game
    // generator where the distance to the deadline leaves a chance; reads
    // days_until_deadline.
    int count_trade_search_rounds() const;
    // From 7 days before the trade deadline through the deadline day.
    bool is_trade_deadline_near() const;
    // TEAM::manage_roster for every team in structure order.
    void run_team_roster_ai(bool respect_human_control);
    // ---- end of the level factors, budgets, lists and daily passes

    // ---- Leader lists, season leaders, awards, the Hall of Fame, the
    // All-Star teams and the record-book rebuild (league_leader_lists.cpp,
    // league_spring_leaders.cpp, league_season_leaders.cpp,
    // league_awards.cpp, league_hall_of_fame.cpp, league_allstars.cpp,
    // league_record_book_rebuild.cpp). Players through the main DATABASE.
    // The player lists hold players they do not own, with the code's figure
    // left in each player's cached totals; each builder empties its list.
    // Year 0 is the current season; split 1 the overall lines, 19 spring
    // training; codes 800..809 rank the best streaks of kind code - 800.
    void build_leader_list(PTRARRAY *list, int code, int32_t sub_league, int position, int kind, int32_t year,
                           bool projected, int split);
    // The lists of several batting codes (no streak codes) of one request,
    // each as build_leader_list makes it, each player's season summed once.
    void build_batting_leader_lists(std::span<const int> codes, std::span<PTRARRAY> lists, int32_t sub_league,
                                    int position, int kind, int32_t year, bool projected, int split);
    // The lists of several batting and pitching codes (no streak codes) of
    // one request, left in the candidates' order for the reader to sort,
    // each player's batting and pitching seasons summed once; false, with
    // nothing gathered, when no database or no list is given.
    bool gather_leader_lists(std::span<const int> codes, std::span<PTRARRAY> lists, int32_t sub_league,
                             int position, int kind, int32_t year, bool projected, int split);
    // Type 1 batting, 2 pitching (each with a playing-time minimum), any
    // other type none; left unsorted.
    void build_player_stats_list(PTRARRAY *list, int type, bool rookies_only, int32_t sub_league);
    // Over the per-game lines of spring-training games; no fielding codes.
    void build_spring_leader_list(PTRARRAY *list, int code, int position, int kind);
    // The entries carry the player id in league_id, the season in year and
    // the sub league 255.
    void build_single_season_list(OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> *list, int code, int position);
    void build_career_list(PTRARRAY *list, int code, int position, bool current_players);
    // The best list owns the entries, the worst list points at them.
    void build_team_season_lists(std::vector<std::unique_ptr<TEAM_SEASON_ENTRY>> *best,
                                 std::vector<const TEAM_SEASON_ENTRY *> *worst, int code,
                                 int32_t sub_league) const;
    // The season's top ten of every sub league and category into the
    // players' leader lists, with the triple crowns and their news.
    void record_season_leaders();
    // One winner or none per sub league each.
    void choose_player_of_the_week();
    void choose_pitcher_of_the_month();
    void choose_batter_of_the_month();
    void choose_rookie_of_the_month();
    void choose_hitter_award();
    void choose_pitcher_award();
    void choose_rookie_award();
    void choose_defense_awards();
    void choose_manager_of_the_year();
    // Leaves the player's career totals in this league in his cached totals
    // once he has statistics here.
    bool is_hall_of_fame_worthy(PLAYER *player);
    void run_hall_of_fame_election();
    // A league of one sub league with an odd number of divisions cannot hold
    // the game: each of these switches allstar_game off there.
    void create_allstar_teams();
    void schedule_allstar_game();
    void select_allstar_teams(bool announce);
    void clear_allstar_rosters();
    // The All-Star team a club sends its players to (0: the club is on
    // neither side); a game line of the game names his club, not this team.
    int32_t allstar_team_of_club(int32_t club_id) const;
    // The two sides' announced rosters, one line a player; run time.
    VOND_STRING allstar_selection_texts[2];
    // Empties the career record book and fills it from the list builders.
    void rebuild_history_lists();
    // ---- end of the leader lists, awards and All-Star block

private:
    mutable std::unique_ptr<SUPER_TWO_CLASS> super_two_class;
    // A bit for each total line whose rates wait for settle_total_rates:
    // the batting lines by index, then the pitching line.
    mutable uint32_t unsettled_totals = 0;
    void choose_position_from_stats(PLAYER *player) const;
    // The batting set rated from his lines, when the import gives a rate set.
    bool rate_from_stats(PLAYER *player, BATTING_RATING_SET *ratings);
};

// The league's draft log file goes, when there is one (league_expansion.cpp).
void delete_league_draft_log(int32_t league_id);

// ---- The standings' record order (league_standings.cpp), for PTRARRAY::sort
// of TEAMs: higher pct, more wins, more games, the greater name (a missing
// one smallest), the higher id first.
int16_t compare_teams_by_record(const void *element_a, const void *element_b, intptr_t user_value);
// The playoff seed order: the higher seed_key first.
int16_t compare_teams_by_seed_key(const void *element_a, const void *element_b, intptr_t user_value);
// ---- end of the record order

// ---- A team's rank in a list that build_team_list sorted by the same code
// (league_team_lists.cpp): each team's sort_value is set to the code's
// figure first. 0 when the team is not listed; tied when another team of
// the list has its figure.
int get_team_stat_rank(const PTRARRAY &list, int32_t team_id, int code, bool *tied);
// ---- end of the team rank
