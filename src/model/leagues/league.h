// league.h - LEAGUE, one league of the world: its place in the hierarchy,
// its structure, season state and calendar, its rules and options, its
// statistics, drafts, record books, histories and logs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/leagues/career_record_book.h"
#include "model/leagues/draft.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/league_trans.h"
#include "model/leagues/player_league_leader.h"
#include "model/leagues/record_book.h"
#include "model/leagues/rule5_draft.h"
#include "model/leagues/season_events.h"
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

constexpr int LEAGUE_MAX_SUB_LEAGUES = 2;
constexpr int LEAGUE_PLAYOFF_ROUNDS = 50;            // best_of, round_names, ...
constexpr int LEAGUE_STORED_PLAYOFF_ROUNDS = 46;     // best_of entries the file holds
constexpr int LEAGUE_QUALIFIER_ROWS = 51;            // 50 divisions and the wild-card row
constexpr int LEAGUE_PAIRING_PAIRS = 512;
constexpr int LEAGUE_PAIRING_ROUNDS = 10;
constexpr int LEAGUE_EVOLUTION_ITEMS = 29;
constexpr int LEAGUE_VALUE_TABLE_SIZE = 14;
constexpr int LEAGUE_HIDDEN_RANDOM_VALUES = 5;
constexpr int32_t LEAGUE_HIDDEN_RANDOM_MAX = 10000000;
constexpr int LEAGUE_BATTING_LINES = 13;
constexpr int LEAGUE_FIELDING_POSITIONS = 10;

// One slot of the custom playoff structure's pairing table.
struct PLAYOFF_PAIRING_SLOT {
    int16_t value = 0;
    uint8_t sub_league = 0;
    uint8_t division = 0;
    uint8_t position = 0;
    uint8_t wild_card = 0;
    uint8_t empty_slot = 0;
};

class LEAGUE;
class PLAYER;
struct VALUE_GRADE;

// ---- Season archive: the teams' totals. A team's season batting,
// pitching and fielding totals with its sub-league index, as the archive
// sums them. Until the team record exists the league takes them from a
// source installed here (none: no team totals); tests install their own.
struct SEASON_TEAM_TOTALS {
    int32_t sub_league = 0;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
};
using SEASON_TEAM_TOTALS_SOURCE = std::vector<SEASON_TEAM_TOTALS> (*)(const LEAGUE &league);
void set_season_team_totals_source(SEASON_TEAM_TOTALS_SOURCE source);   // null: none
// ---- end of the season archive's team totals

// A league is built once on the heap and owned by the world. Its large
// tables (the playoff pairings) live on the heap behind it.
class WORLD;

class LEAGUE : public DATA_DEVICE_CLIENT {
public:
    LEAGUE();
    ~LEAGUE() override;
    LEAGUE(const LEAGUE &) = delete;
    LEAGUE &operator=(const LEAGUE &) = delete;

    // The stored form comes with the league file; until then nothing is
    // read and nothing is written.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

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

    // ---- Season archive (season_history.cpp).
    // Closes the season into a new history of season_year: the structure,
    // the playoffs, the sub-leagues' team totals (a team whose sub-league
    // index is not 0 or 1 is skipped) and the per-position fielding
    // totals. The league owns it; null when it could not be added.
    LEAGUE_HISTORY *add_season_history();
    // Enters the players' award winners of this league and season into the
    // season's history; at most 30 All-Stars per sub-league, a later award
    // of a kind overwrites an earlier one. Null without that history.
    LEAGUE_HISTORY *record_season_awards_in_history(const std::vector<PLAYER *> &players);
    // ---- end of the season archive

    // Five fresh draws of 1..10,000,000 from the game generator.
    void draw_hidden_random_values();

    // ---- Value grades (model/ratings/value_grades.cpp): a value graded
    // against the league's current (or talent) values of a position class,
    // class 13 counting as 12; an unknown league gives grade 4, fine 10.
    static VALUE_GRADE get_value_grade(int32_t league_id, int value, int position_class);
    static VALUE_GRADE get_potential_grade(int32_t league_id, int talent_value, int position_class);
    // ---- end of the value grades

    // The pairing of one pair, round and side (0 or 1) of the custom
    // playoff structure.
    PLAYOFF_PAIRING_SLOT &playoff_pairing(int pair, int pairing_round, int side)
    {
        return playoff_pairings[(pair * LEAGUE_PAIRING_ROUNDS + pairing_round) * 2 + side];
    }
    void clear_playoff_pairings();

    // ---- Team queries (league_teams.cpp). Team ids resolve through the
    // main DATABASE; ids that name no team are skipped. Lists are in
    // structure order (sub leagues, divisions, their team ids) and own
    // nothing.
    void get_teams(PTRARRAY *list, bool clear) const;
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
    void get_players_by_initial(const char *initial, PTRARRAY *list) const;
    // The team plays in a series of playoff_fixtures, finished ones too.
    bool is_team_in_playoffs(int32_t team_id) const;
    // ---- end of the team queries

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

    // Rules, rules_rule_5 .. cba_2012_rules.
    uint8_t rules_rule_5 = 1;
    uint8_t rules_minor_league_options = 1;
    uint8_t rules_trading = 1;
    uint8_t rules_draft_pick_trading = 0;
    uint8_t rules_financials = 1;
    uint8_t rules_amateur_draft = 1;
    uint8_t rules_fa_compensation = 1;
    uint8_t rules_schedule_balanced = 0;
    uint8_t rules_schedule_inter_league = 0;
    uint8_t rules_schedule_force_start_day = 0;
    uint8_t rules_trades_other_leagues = 1;
    uint8_t rules_free_agents_from_other_leagues = 1;
    uint8_t rules_free_agents_leave_other_leagues = 1;
    uint8_t league_option_a = 0;
    uint8_t rules_spring_training = 0;
    uint8_t draft_feeding_mode = 0;
    uint16_t rules_active_roster_limit = 25;
    uint16_t rules_secondary_roster_limit = 40;
    uint16_t rules_expanded_roster_limit = 40;
    uint16_t rules_reserve_roster_limit = 0;
    uint16_t rules_min_service_days = 172;
    uint16_t rules_waiver_period_length = 3;
    uint16_t rules_dfa_period_length = 10;
    uint16_t rules_fa_minimum_years = 6;
    uint16_t rules_salary_arbitration_minimum_years = 3;
    uint16_t rules_minor_league_fa_minimum_years = 6;
    uint16_t rules_foreigner_pitcher_limit = 0;
    uint16_t rules_foreigner_hitter_limit = 0;
    uint16_t rules_schedule_games_per_team = 0;
    uint16_t rules_schedule_typical_series = 0;
    uint16_t rules_schedule_preferred_start_day = 2;   // 1 Sunday .. 7 Saturday
    uint16_t rules_amateur_draft_rounds = 0;
    uint8_t draft_generate_rounds = 0;
    uint8_t rules_disabled_list_length = 15;
    int16_t rules_foreigner_limit = 0;   // 0 no limit, -1 none allowed
    int32_t rules_minimum_salary = 480000;
    int32_t rules_salary_cap = 0;
    int32_t rules_player_salary[8] = {750000,  1000000, 2500000,  4000000,
                                      6000000, 9000000, 13000000, 16000000};
    int32_t rules_average_coach_salary = 200000;
    int32_t average_scouting_budget = 4000000;
    int32_t average_player_development_budget = 8000000;
    int32_t average_merchandising_revenue = 10000000;
    int32_t rules_average_attendance = 30000;
    int32_t average_local_media_contract = 25000000;
    int32_t rules_average_national_media_contract = 20000000;
    int32_t rules_cash_maximum = 10000000;
    double rules_average_ticket_price = 25.0;
    uint8_t rules_national_media_contract_fixed = 0;
    uint8_t rules_owner_decides_budget = 1;
    uint8_t rules_schedule_auto_adjust_dates = 1;
    uint8_t disable_playoffs = 0;
    uint8_t rules_historical_import_rookies = 0;
    uint8_t import_historical_league_totals = 0;
    uint8_t import_historical_creation_modifiers = 0;
    uint8_t auto_adjust_totals_modifiers = 0;
    uint8_t allow_ghost_players = 0;
    uint8_t block_fictional_players = 0;
    uint8_t recalc_ratings_from_stats = 0;
    uint8_t use_historical_transactions = 0;
    uint8_t auto_expand_league = 0;
    uint8_t expansion_mode = 0;
    uint8_t auto_adjust_league_strategy = 0;
    uint8_t import_financial_settings_yearly = 0;
    uint8_t ratings_base = 0;
    uint8_t roles_base = 0;
    uint8_t double_weight_current_year = 0;
    uint8_t allow_trading_recent_draftees = 0;
    uint8_t use_historical_lineups = 0;
    uint8_t potential_ratings_base = 0;
    uint8_t import_rookies_as_free_agents = 0;
    uint8_t expansion_protected_players = 25;
    uint8_t expansion_pick_limit_per_team = 0;
    uint8_t expansion_auto_protect_years = 3;
    uint8_t created_age_min = 0;
    uint8_t created_age_max = 0;
    uint8_t age_maximum = 0;
    uint8_t age_minimum = 0;
    uint8_t ratings_recalc_years = 0;
    uint8_t draft_pool_reveal_days = 30;
    uint8_t visiting_gate_share = 20;
    uint8_t rules_revenue_sharing = 1;
    uint8_t soft_cap_percent = 120;
    uint8_t revenue_share_percent = 20;
    uint8_t rookie_fielding_ratings_base = 1;
    uint8_t pitcher_stamina_base = 1;
    uint8_t random_rookies_all_eras = 0;
    uint8_t no_refuse_minor_assignment = 0;
    uint8_t retire_per_history = 0;
    uint8_t miss_seasons_per_history = 0;
    uint8_t foreigner_limit_by_team_nation = 1;
    uint8_t inaugural_draft_salaries = 0;
    int32_t draft_pool_allowance = 0;
    uint8_t predefined_draft_values = 0;
    uint8_t advanced_draftee_signing = 1;
    int32_t slot_bonus_baseline = 1500000;
    uint8_t skip_potential_recalc = 0;
    uint8_t ten_five_rule = 1;
    uint8_t league_option_v38 = 0;
    uint8_t reserve_clause_era = 0;
    uint8_t cut_salary_owed = 0;
    uint8_t multi_year_contracts = 0;
    uint8_t guaranteed_contracts = 0;
    uint8_t international_free_agents = 2;
    uint8_t postseason_roster_rules = 1;
    uint8_t cba_2012_rules = 0;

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

    // Playoff format.
    uint16_t play_off_mode = 0;   // 0 division winners, 1 with wild cards
    uint16_t round = 0;           // round in progress
    uint16_t max_round = 0;
    uint16_t num_wild_cards = 0;
    uint16_t best_of[LEAGUE_PLAYOFF_ROUNDS] = {};
    uint16_t playoff_home_pattern[LEAGUE_PLAYOFF_ROUNDS] = {};
    uint16_t playoff_first_round_seeding[LEAGUE_PLAYOFF_ROUNDS] = {};
    VOND_STRING round_names[LEAGUE_PLAYOFF_ROUNDS];
    uint8_t split_season = 0;
    uint8_t allstar_winner_homefield = 0;
    int32_t winner = 0;           // team id of the last champion
    int32_t allstar_winner = 0;   // sub-league index
    uint8_t custom_playoffs = 0;
    uint8_t playoff_qualifiers[LEAGUE_MAX_SUB_LEAGUES][LEAGUE_QUALIFIER_ROWS][LEAGUE_PLAYOFF_ROUNDS] = {};
    std::unique_ptr<PLAYOFF_PAIRING_SLOT[]> playoff_pairings;   // 512 x 10 x 2
    int32_t playoff_reseed = 0;
    uint8_t playoff_wildcards_seeded_lowest = 0;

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

    // Statistics kept in the league, and run-time work lines.
    BATTING_STATS league_batting_stats[LEAGUE_BATTING_LINES];
    PITCHING_STATS league_pitching_stats;
    FIELDING_STATS league_fielding_stats[LEAGUE_FIELDING_POSITIONS];
    BATTING_STATS work_batting_stats;
    PITCHING_STATS work_pitching_stats[2];
    FIELDING_STATS work_fielding_stats;
    FIELDING_STATS work_fielding_groups[2][LEAGUE_FIELDING_POSITIONS];
    BATTING_STATS work_batting_stats_b;

    // Hierarchy and season state.
    int32_t league_running_total = 0;
    int32_t parent_league_id = 0;   // 0 for a top league
    int16_t feeder_for_league_id = 0;
    int16_t fed_league_id = 0;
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
    uint8_t slot_bonus_later_rounds = 0;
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
    PTRARRAY free_agent_staff_pool{500, 0};

    // Lists the league owns.
    OWNED_PTRARRAY<SUB_LEAGUE> sub_leagues;
    OWNED_PTRARRAY<LEAGUE_HISTORY> histories;   // one per archived season
    OWNED_PTRARRAY<PLAYOFF_FIXTURE> playoff_fixtures;
    OWNED_PTRARRAY<LEAGUE_ACCOMPLISHMENT> accomplishments;
    OWNED_PTRARRAY<LEAGUE_VALUE> league_values{1000, 0};
    OWNED_PTRARRAY<LEAGUE_VALUE> league_potential_values{1000, 0};
    OWNED_PTRARRAY<LEAGUE_NOTE> league_notes;
    OWNED_PTRARRAY<LEAGUE_TRANS> transactions;
    OWNED_PTRARRAY<LEAGUE_HISTORICAL_TRANSACTION> historical_transactions;
    OWNED_PTRARRAY<LEAGUE_HISTORICAL_LINEUP> historical_lineups;

    // ---- Statistics queries: the players who played in the league, built
    // before the report set is written; not stored, null when none.
    std::unique_ptr<PLAYER_INVOLVEMENT_CACHE> player_involvement_cache;
    // ---- end of the statistics queries' block
};
